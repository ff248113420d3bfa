/*
 * Runs a round of questions as a small state machine: a reset gives Ready, a successful draw
 * Asking, and an answer leads back to Ready or, on the last question, to Ended. FAsked and
 * FAnsweredRight grow together, one entry per question asked, and FinishRound turns them into
 * FMissed, from which StartRepeatRound fills its queue. Question numbers start at 1; 0 means
 * nothing asked yet.
 */
#include "qlr_session.h"

#include <cmath>

#include "qlr_derive.h"

namespace qlr {

double SuccessRate(int Asked, int Correct)
{
    // The cast keeps this out of integer division. With 2 of 3 correct, P is 66.666..., 100 * P is
    // cut to 6666 and the result is 66.66.
    const double P = static_cast<double>(Correct) / Asked * 100;
    return std::trunc(100 * P) / 100;
}

void TExerciseSession::ResetExercise(int Questions)
{
    FQuestionsTotal = Questions;
    FQuestionNo = 0;
    FCorrectCount = 0;
    FFalseCount = 0;
    FNoFormsReason.clear();
    FState = TSessionState::Ready;
    FRepeatRound = false;
    FRepeatQueue.clear();
    FAsked.clear();
    FAnsweredRight.clear();
}

bool TExerciseSession::StartRepeatRound()
{
    if (FMissed.empty()) return false;
    // A copy, because FMissed has to stay until FinishRound replaces it. The repeat fields are set
    // after ResetExercise, which clears them.
    std::vector<TQuestion> Queue = FMissed;
    ResetExercise(static_cast<int>(Queue.size()));
    FRepeatRound = true;
    FRepeatQueue = std::move(Queue);
    return true;
}

bool TExerciseSession::CanRepeat() const
{
    // Ready also holds between two questions, so only a question number of 0 tells that nothing
    // has begun.
    const bool Idle = FState == TSessionState::Ended || (FState == TSessionState::Ready && FQuestionNo == 0);
    return Idle && !FMissed.empty();
}

void TExerciseSession::FinishRound()
{
    // CheckAnswer on the last question already ends the round; without this return a later
    // NextQuestion would refill FMissed even after DropMissedQuestions.
    if (FState == TSessionState::Ended) return;
    FState = TSessionState::Ended;
    FMissed.clear();
    for (std::size_t I = 0; I < FAsked.size(); ++I)
        if (!FAnsweredRight[I]) FMissed.push_back(FAsked[I]);
}

TQuestionOutcome TExerciseSession::NextRepeatQuestion(const TQuestionOptions& Options, TModelFileCache& Cache)
{
    // With three queued and the second now without a form, its entry is erased and the total drops
    // to 2, so the former third is tried next as question 2.
    while (FQuestionNo <= FQuestionsTotal) {
        const TQuestion& Missed = FRepeatQueue[static_cast<std::size_t>(FQuestionNo - 1)];
        Cache.OpenModelFile(Missed.Verb.ModelVerb);
        TQuestion Again =
            MakeQuestionFor(Missed.Verb, Missed.Slot, Missed.Form, Missed.Gender, Options, Cache.ModelFile());
        if (Again.ExpectedAnswer != NotAvailable) {
            Again.ModelFileState = Cache.State();
            FCurrent = std::move(Again);
            FAsked.push_back(FCurrent);
            FAnsweredRight.push_back(false);
            FState = TSessionState::Asking;
            return TQuestionOutcome::Asked;
        }
        // Its model file has lost the form since it was asked.
        FRepeatQueue.erase(FRepeatQueue.begin() + (FQuestionNo - 1));
        --FQuestionsTotal;
    }
    FinishRound();
    return TQuestionOutcome::ExerciseEnded;
}

TQuestionOutcome TExerciseSession::NextQuestion(const TVerbList& Verbs, const TExerciseSelection& Selection,
                                                const TQuestionOptions& Options, TModelFileCache& Cache)
{
    if (!FRepeatRound && !Verbs.AnyAdmitted(Selection)) return TQuestionOutcome::NoAdmittedVerb;
    // Recounted before the number rises, so a question left unanswered turns into a false one: 4
    // asked and 3 right gives 1.
    if (FQuestionNo > 0) FFalseCount = FQuestionNo - FCorrectCount;
    ++FQuestionNo;
    if (FState != TSessionState::Ended) FState = TSessionState::Ready;
    if (FQuestionNo > FQuestionsTotal) {
        FinishRound();
        return TQuestionOutcome::ExerciseEnded;
    }
    if (FRepeatRound) return NextRepeatQuestion(Options, Cache);
    FNoFormsReason.clear();
    for (int Draw = 0; Draw < MaxQuestionDraws; ++Draw) {
        FCurrent = PickExerciseVerb(Verbs, Selection, Options, Cache, FRandom);
        if (FCurrent.ExpectedAnswer != NotAvailable) {
            FAsked.push_back(FCurrent);
            FAnsweredRight.push_back(false);
            FState = TSessionState::Asking;
            return TQuestionOutcome::Asked;
        }
        // Named when no question can be drawn: a file without forms is the likely cause.
        const std::string Problem = ModelFileProblem(FCurrent.ModelFileState, Cache.ModelFileName());
        if (!Problem.empty()) FNoFormsReason = Problem;
    }
    return TQuestionOutcome::NoAskableForm;
}

bool TExerciseSession::CheckAnswer(const std::string& TypedAnswer)
{
    FTypedAnswer = TypedAnswer;
    const bool Correct = TypedAnswer == FCurrent.ExpectedAnswer;
    if (Correct) ++FCorrectCount;
    // Has to happen before FinishRound, or a right last answer would be listed as missed.
    if (Correct && !FAnsweredRight.empty()) FAnsweredRight.back() = true;
    FFalseCount = FQuestionNo - FCorrectCount;
    if (LastQuestion())
        FinishRound();
    else
        FState = TSessionState::Ready;
    return Correct;
}

} // namespace qlr
