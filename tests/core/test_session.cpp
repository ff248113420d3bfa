// The exercise session without any window: counters, numbering, the draw
// again while the answer is "n/a", the check, the end of the round and the
// reason when no question can be asked.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "core_fixtures.h"
#include "qlr_session.h"

using namespace qlr;

namespace fs = std::filesystem;

namespace {

using coretest::FixturePath;
using coretest::TWorkingDir;

// comer and tener, whose model files the exercise fixture holds, and beber
// whose model is vender too.
const TVerbList List{{"vender", "", 'T'}, {"comer", "", 'R'}, {"tener", "", 'I'}};

class Session : public ::testing::Test {
protected:
    void SetUp() override { S.Random().SeedRandom(20240611u); }
    TQuestionOutcome Next(const TExerciseSelection& Selection = {})
    {
        return S.NextQuestion(List, Selection, {}, Cache);
    }

    TWorkingDir Dir{FixturePath("exercise")};
    TModelFileCache Cache;
    TExerciseSession S;
};

TEST_F(Session, ARoundCountsAnswersAndEndsAfterItsLastQuestion)
{
    S.ResetExercise(3);
    EXPECT_EQ(S.QuestionNo(), 0);
    EXPECT_EQ(S.State(), TSessionState::Ready);
    ASSERT_EQ(Next(), TQuestionOutcome::Asked);
    EXPECT_EQ(S.State(), TSessionState::Asking);
    EXPECT_EQ(S.QuestionNo(), 1);
    EXPECT_TRUE(S.CheckAnswer(S.Current().ExpectedAnswer));
    EXPECT_EQ(S.State(), TSessionState::Ready);
    ASSERT_EQ(Next(), TQuestionOutcome::Asked);
    EXPECT_FALSE(S.CheckAnswer(S.Current().ExpectedAnswer + "x"));
    EXPECT_EQ(S.TypedAnswer(), S.Current().ExpectedAnswer + "x");
    EXPECT_EQ(S.CorrectCount(), 1);
    EXPECT_EQ(S.FalseCount(), 1);
    EXPECT_EQ(S.Score(), 50.0);
    EXPECT_FALSE(S.LastQuestion());
    ASSERT_EQ(Next(), TQuestionOutcome::Asked);
    EXPECT_TRUE(S.LastQuestion());
    // The third question was never answered: the next press counts it as false.
    EXPECT_EQ(Next(), TQuestionOutcome::ExerciseEnded);
    EXPECT_EQ(S.State(), TSessionState::Ended);
    EXPECT_EQ(S.FalseCount(), 2);
    EXPECT_EQ(S.CorrectCount(), 1);

    S.ResetExercise(10);
    EXPECT_EQ(S.State(), TSessionState::Ready);
    EXPECT_EQ(S.QuestionNo(), 0);
    EXPECT_EQ(S.CorrectCount(), 0);
    EXPECT_EQ(S.FalseCount(), 0);
    EXPECT_EQ(S.QuestionsTotal(), 10);
}

TEST_F(Session, EveryQuestionHasAFormAndComesFromItsModelsFile)
{
    TExerciseSelection Everything;
    Everything.SelImp = Everything.SelPart = Everything.SelNeg = Everything.SelFem = true;
    S.ResetExercise(500);
    for (int I = 0; I < 500; ++I) {
        ASSERT_EQ(Next(Everything), TQuestionOutcome::Asked);
        const TQuestion& Q = S.Current();
        EXPECT_NE(Q.ExpectedAnswer, "n/a") << Q.QuestionText;
        EXPECT_EQ(Q.ModelFileState, TModelFileState::Forms);
        EXPECT_EQ(Cache.ModelFileName(), "./verbs/" + Q.Verb.ModelVerb.Infinitive + ".ini");
        EXPECT_EQ(Q.QuestionText.rfind(Q.Verb.Verb.Infinitive + ",", 0), 0u) << Q.QuestionText;
    }
}

TEST_F(Session, TheSameSeedGivesTheSameQuestionsAsTheDrawItself)
{
    S.ResetExercise(50);
    TRandom Random;
    Random.SeedRandom(20240611u);
    TModelFileCache Own;
    for (int I = 0; I < 50; ++I) {
        ASSERT_EQ(Next(), TQuestionOutcome::Asked);
        TQuestion Direct;
        do
            Direct = PickExerciseVerb(List, {}, {}, Own, Random);
        while (Direct.ExpectedAnswer == "n/a");
        EXPECT_EQ(S.Current().QuestionText, Direct.QuestionText);
        EXPECT_EQ(S.Current().ExpectedAnswer, Direct.ExpectedAnswer);
    }
}

TEST_F(Session, NoAdmittedVerbCountsNothing)
{
    TExerciseSelection OnlySemi;
    OnlySemi.Regular = OnlySemi.Irregular = false;
    S.ResetExercise(5);
    EXPECT_EQ(Next(OnlySemi), TQuestionOutcome::NoAdmittedVerb);
    EXPECT_EQ(S.QuestionNo(), 0);
}

TEST(SessionWithoutForms, GivesUpNamingTheModelFileThatIsMissing)
{
    const fs::path Folder = fs::temp_directory_path() / ("quellar-session-" + std::to_string(::getpid()));
    fs::remove_all(Folder);
    fs::create_directories(Folder / "verbs");
    {
        TWorkingDir Dir(Folder);
        const TVerbList Verbs{{"tener", "", 'I'}};
        TModelFileCache Cache;
        TExerciseSession S;
        S.ResetExercise(5);
        EXPECT_EQ(S.NextQuestion(Verbs, {}, {}, Cache), TQuestionOutcome::NoAskableForm);
        EXPECT_EQ(S.NoFormsReason(), "the model form file \"./verbs/tener.ini\" is missing");

        // One form only: the draw goes on until it is that one.
        std::ofstream("verbs/tener.ini") << "[indicative_present]\nP11=ten-g--o#\n";
        S.ResetExercise(5);
        EXPECT_EQ(S.NextQuestion(Verbs, {}, {}, Cache), TQuestionOutcome::Asked);
        EXPECT_EQ(S.Current().ExpectedAnswer, "yo tengo");
        EXPECT_EQ(S.NoFormsReason(), "");
    }
    fs::remove_all(Folder);
}

} // namespace

namespace {

TEST(SessionEnd, AnsweringTheLastQuestionEndsTheRound)
{
    TWorkingDir Dir{FixturePath("exercise")};
    const TVerbList Verbs{{"comer", "", 'R'}, {"vender", "", 'T'}};
    TModelFileCache Cache;
    TExerciseSession S;
    S.ResetExercise(1);
    ASSERT_EQ(S.NextQuestion(Verbs, {}, {}, Cache), TQuestionOutcome::Asked);
    EXPECT_FALSE(S.CheckAnswer(""));
    EXPECT_EQ(S.State(), TSessionState::Ended);
    EXPECT_EQ(S.Score(), 0.0);
}

// --- success rate --------------------------------------------------------------

TEST(SuccessRate, CutNotRoundedToTwoDecimals)
{
    struct TCase {
        int Asked, Correct;
        double Expected;
    };
    // Division first, then the multiplications: 29/50 and 57/100 fall just
    // below 58 and 57 and are cut there.
    const TCase Cases[] = {
        {2, 1, 50.0},     {3, 2, 66.66}, {3, 1, 33.33},  {5, 3, 60.0},  {12, 7, 58.33}, {50, 29, 57.99},
        {100, 57, 56.99}, {7, 3, 42.85}, {20, 11, 55.0}, {1, 1, 100.0}, {1, 0, 0.0},    {9, 9, 100.0},
    };
    for (const TCase& C : Cases)
        EXPECT_EQ(SuccessRate(C.Asked, C.Correct), C.Expected) << C.Correct << "/" << C.Asked;
}

} // namespace
