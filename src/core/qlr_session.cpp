#include "qlr_session.h"

#include <cmath>

#include "qlr_derive.h"

namespace qlr {

double SuccessRate(int Asked, int Correct)
{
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
}

TQuestionOutcome TExerciseSession::NextQuestion(const TVerbList& Verbs, const TExerciseSelection& Selection,
                                                const TQuestionOptions& Options, TModelFileCache& Cache)
{
    if (!Verbs.AnyAdmitted(Selection)) return TQuestionOutcome::NoAdmittedVerb;
    if (FQuestionNo > 0) FFalseCount = FQuestionNo - FCorrectCount;
    ++FQuestionNo;
    FState = TSessionState::Ready;
    if (FQuestionNo > FQuestionsTotal) {
        FState = TSessionState::Ended;
        return TQuestionOutcome::ExerciseEnded;
    }
    FNoFormsReason.clear();
    for (int Draw = 0; Draw < MaxQuestionDraws; ++Draw) {
        FCurrent = PickExerciseVerb(Verbs, Selection, Options, Cache, FRandom);
        if (FCurrent.ExpectedAnswer != NotAvailable) {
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
    FFalseCount = FQuestionNo - FCorrectCount;
    FState = LastQuestion() ? TSessionState::Ended : TSessionState::Ready;
    return Correct;
}

} // namespace qlr
