#pragma once
// The exercise's question cycle without its controls: counters, the current
// question, the draw (again while the answer is "n/a"), the check and the end,
// the questions a finished round missed and the round that asks them again.
// The main window reads its controls, calls this, and writes its controls.

#include <string>
#include <vector>

#include "qlr_exercise.h"
#include "qlr_model_file.h"

namespace qlr {

// correct / asked * 100, cut (not rounded) to two decimals.
double SuccessRate(int Asked, int Correct);

enum class TQuestionOutcome {
    Asked,          // Current() is the new question
    NoAdmittedVerb, // no listed verb is of a selected class; nothing counted
    ExerciseEnded,  // all questions of the round have been asked
    NoAskableForm,  // every draw gave "n/a"; see NoFormsReason()
};

// Where a round stands: no question open, a question waiting for its answer,
// or all questions done.
enum class TSessionState { Ready, Asking, Ended };

class TExerciseSession {
public:
    // Beyond this many draws that all give "n/a" the selection is taken to have
    // no askable form at all.
    static constexpr int MaxQuestionDraws = 1000;

    TRandom& Random() { return FRandom; }

    // A new exercise of Questions questions, nothing asked yet. It ends a
    // repeat round too; the missed questions of the last finished round stay.
    void ResetExercise(int Questions);

    // Counts the question before (an unanswered one counts as false), numbers
    // the next one and draws it; in a repeat round, the next missed question
    // is asked again instead, its text and answer made anew (a question that
    // now has no form is left out of the round). Throws what the model file
    // cache throws.
    TQuestionOutcome NextQuestion(const TVerbList& Verbs, const TExerciseSelection& Selection,
                                  const TQuestionOptions& Options, TModelFileCache& Cache);

    // Compares byte for byte with the expected answer and counts the result.
    bool CheckAnswer(const std::string& TypedAnswer);

    // A round of the missed questions of the last finished round, in the order
    // they were first asked; false, and nothing changed, without any.
    bool StartRepeatRound();
    bool RepeatRound() const { return FRepeatRound; }
    // Nothing under way (no question asked yet, or the round ended) and the
    // last finished round missed questions.
    bool CanRepeat() const;
    // The questions the last finished round missed (answered false or
    // skipped), in the order asked; replaced whenever a round finishes.
    const std::vector<TQuestion>& MissedQuestions() const { return FMissed; }
    void DropMissedQuestions() { FMissed.clear(); }

    TSessionState State() const { return FState; }
    // The last question of the round has been asked.
    bool LastQuestion() const { return FQuestionNo >= FQuestionsTotal; }

    int QuestionsTotal() const { return FQuestionsTotal; }
    int QuestionNo() const { return FQuestionNo; }
    int CorrectCount() const { return FCorrectCount; }
    int FalseCount() const { return FFalseCount; }
    double Score() const { return SuccessRate(FQuestionNo, FCorrectCount); }
    const TQuestion& Current() const { return FCurrent; }
    const std::string& TypedAnswer() const { return FTypedAnswer; }
    // After NoAskableForm: why the last verb without forms had none (a missing,
    // form-less or refused model file), or empty.
    const std::string& NoFormsReason() const { return FNoFormsReason; }

private:
    // The round has ended: its missed questions replace the kept ones.
    void FinishRound();
    TQuestionOutcome NextRepeatQuestion(const TQuestionOptions& Options, TModelFileCache& Cache);

    TRandom FRandom;
    bool FRepeatRound = false;
    std::vector<TQuestion> FRepeatQueue; // the repeat round's questions
    std::vector<TQuestion> FAsked;       // this round's questions, in the order asked
    std::vector<bool> FAnsweredRight;    // beside FAsked
    std::vector<TQuestion> FMissed;
    TSessionState FState = TSessionState::Ready;
    int FQuestionsTotal = 0;
    int FQuestionNo = 0;
    int FCorrectCount = 0;
    int FFalseCount = 0;
    TQuestion FCurrent;
    std::string FTypedAnswer;
    std::string FNoFormsReason;
};

} // namespace qlr
