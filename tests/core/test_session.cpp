// The exercise session without any window: counters, numbering, the draw
// again while the answer is "n/a", the check, the end of the round and the
// reason when no question can be asked.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "core_fixtures.h"
#include "qlr_session.h"

using namespace qlr;

namespace fs = std::filesystem;

namespace {

using coretest::FixturePath;
using coretest::TWorkingDir;

// Fills only the moods, forms and genders; the other fields, such as Classes, keep their defaults.
// Tests that pass it draw from a wider range than those that pass an empty selection.
TExerciseSelection EverythingSelected()
{
    TExerciseSelection S;
    S.Moods = {TMood::Indicative, TMood::Subjunctive, TMood::Imperative, TMood::Participle};
    S.Forms = {TForm::Affirmative, TForm::Negative};
    S.Genders = {TGender::Masculine, TGender::Feminine};
    return S;
}

// comer and tener, whose model files the exercise fixture holds, and beber
// whose model is vender too.
const TVerbList List{{"vender", "", 'T'}, {"comer", "", 'R'}, {"tener", "", 'I'}};

class Session : public ::testing::Test {
protected:
    // The fixture object is built anew for each test, so each starts from this seed with an empty
    // cache and a new session. TheSameSeedGivesTheSameQuestionsAsTheDrawItself repeats the number
    // and has to change with it.
    void SetUp() override { S.Random().SeedRandom(20240611u); }
    // Draws from List with default options. Called without an argument it passes an empty
    // selection, which still lets verbs through.
    TQuestionOutcome Next(const TExerciseSelection& Selection = {})
    {
        return S.NextQuestion(List, Selection, {}, Cache);
    }

    // Model files are looked up by relative names such as "./verbs/tener.ini", so the working
    // directory has to be the fixture folder while questions are drawn. Members are built in the
    // order declared, which puts Dir ahead of the cache and the session.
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
    // A right answer returns true and moves the state from Asking back to Ready, because two
    // questions are still to come.
    EXPECT_TRUE(S.CheckAnswer(S.Current().ExpectedAnswer));
    EXPECT_EQ(S.State(), TSessionState::Ready);
    ASSERT_EQ(Next(), TQuestionOutcome::Asked);
    // Appending a letter to the expected answer makes it wrong whichever question was drawn.
    EXPECT_FALSE(S.CheckAnswer(S.Current().ExpectedAnswer + "x"));
    EXPECT_EQ(S.TypedAnswer(), S.Current().ExpectedAnswer + "x");
    EXPECT_EQ(S.CorrectCount(), 1);
    EXPECT_EQ(S.FalseCount(), 1);
    // One right answer out of the two asked so far: 1/2 gives 50. Measured against the round's
    // three questions it would be 33.33.
    EXPECT_EQ(S.Score(), 50.0);
    EXPECT_FALSE(S.LastQuestion());
    ASSERT_EQ(Next(), TQuestionOutcome::Asked);
    EXPECT_TRUE(S.LastQuestion());
    // The third question was never answered: the next press counts it as false.
    EXPECT_EQ(Next(), TQuestionOutcome::ExerciseEnded);
    // The fourth press asks nothing. It books the open third question as false, which takes
    // FalseCount from 1 to 2, and closes the round.
    EXPECT_EQ(S.State(), TSessionState::Ended);
    EXPECT_EQ(S.FalseCount(), 2);
    EXPECT_EQ(S.CorrectCount(), 1);

    // Resetting an ended round with another length shows that the counters go back to zero and the
    // total is replaced, not added to.
    S.ResetExercise(10);
    EXPECT_EQ(S.State(), TSessionState::Ready);
    EXPECT_EQ(S.QuestionNo(), 0);
    EXPECT_EQ(S.CorrectCount(), 0);
    EXPECT_EQ(S.FalseCount(), 0);
    EXPECT_EQ(S.QuestionsTotal(), 10);
}

TEST_F(Session, EveryQuestionHasAFormAndComesFromItsModelsFile)
{
    const TExerciseSelection Everything = EverythingSelected();
    S.ResetExercise(500);
    // The loop is exactly as long as the round. One more call would return ExerciseEnded instead
    // of Asked.
    for (int I = 0; I < 500; ++I) {
        ASSERT_EQ(Next(Everything), TQuestionOutcome::Asked);
        const TQuestion& Q = S.Current();
        EXPECT_NE(Q.ExpectedAnswer, "n/a") << Q.QuestionText;
        EXPECT_EQ(Q.ModelFileState, TModelFileState::Forms);
        // The cache still holds the file opened for the latest question, so its name has to follow
        // from that question's model verb, which need not be the verb asked.
        EXPECT_EQ(Cache.ModelFileName(), "./verbs/" + Q.Verb.ModelVerb.Infinitive + ".ini");
        // rfind with position 0 can match only at the start, so this is a prefix test. The comma
        // belongs to it: without it a longer infinitive beginning with the same letters would pass
        // too.
        EXPECT_EQ(Q.QuestionText.rfind(Q.Verb.Verb.Infinitive + ",", 0), 0u) << Q.QuestionText;
    }
}

TEST_F(Session, TheSameSeedGivesTheSameQuestionsAsTheDrawItself)
{
    // The session was seeded in SetUp, before this reset. The comparison below therefore also
    // requires that a reset neither draws random numbers nor seeds again.
    S.ResetExercise(50);
    TRandom Random;
    Random.SeedRandom(20240611u);
    // A separate cache keeps the direct draw independent of the files the session has opened. Only
    // the random sequence is shared in value.
    TModelFileCache Own;
    for (int I = 0; I < 50; ++I) {
        ASSERT_EQ(Next(), TQuestionOutcome::Asked);
        TQuestion Direct;
        // A rejected draw uses up random numbers as well. Both sides have to throw away the same
        // draws, or every later question would be shifted against the other side.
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
    // No verb of List falls into this class, so the draw has nothing to choose from.
    OnlySemi.Classes = {TVerbGroup::SemiIrregular};
    S.ResetExercise(5);
    EXPECT_EQ(Next(OnlySemi), TQuestionOutcome::NoAdmittedVerb);
    // A press that finds no verb does not use up a question of the round.
    EXPECT_EQ(S.QuestionNo(), 0);
}

TEST(SessionWithoutForms, GivesUpNamingTheModelFileThatIsMissing)
{
    // The process id keeps test processes running at the same time out of each other's folder.
    const fs::path Folder = fs::temp_directory_path() / ("quellar-session-" + std::to_string(::getpid()));
    // A folder left behind by an aborted run could still hold verbs/tener.ini, and the first half
    // of the test needs that file to be absent.
    fs::remove_all(Folder);
    fs::create_directories(Folder / "verbs");
    {
        // The inner block ends the life of Dir before the folder is removed below.
        TWorkingDir Dir(Folder);
        const TVerbList Verbs{{"tener", "", 'I'}};
        TModelFileCache Cache;
        TExerciseSession S;
        S.ResetExercise(5);
        // The verb itself is admitted, but without its model file it has no form to ask. That is a
        // different outcome from NoAdmittedVerb, and it comes with a reason naming the file.
        EXPECT_EQ(S.NextQuestion(Verbs, {}, {}, Cache), TQuestionOutcome::NoAskableForm);
        EXPECT_EQ(S.NoFormsReason(), "the model form file \"./verbs/tener.ini\" is missing");

        // One form only: the draw goes on until it is that one.
        std::ofstream("verbs/tener.ini") << "[indicative_present]\nP11=ten-g--o#\n";
        // The same cache is used again without Clear, so it must not hold on to the earlier
        // finding that the file was missing.
        S.ResetExercise(5);
        EXPECT_EQ(S.NextQuestion(Verbs, {}, {}, Cache), TQuestionOutcome::Asked);
        // This session is not seeded. The answer is certain only because P11 is the single form in
        // the file; its parts ten, g and o join to "tengo", with the pronoun in front.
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
    // With a round of one, the first question is also the last.
    S.ResetExercise(1);
    ASSERT_EQ(S.NextQuestion(Verbs, {}, {}, Cache), TQuestionOutcome::Asked);
    // An empty text handed to CheckAnswer counts as a false answer, not as a skipped question. It
    // ends the round by itself, without a further press of NextQuestion.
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
    // The doubles are compared exactly, so the order of operations in SuccessRate matters as well
    // as the cut. For 3 of 7 the rate is 42.857..., which is cut to 42.85; rounding would give
    // 42.86.
    for (const TCase& C : Cases)
        EXPECT_EQ(SuccessRate(C.Asked, C.Correct), C.Expected) << C.Correct << "/" << C.Asked;
}

} // namespace

namespace {

// The order of the draws is part of the program: a seed gives these questions
// and no others, so a change to the draw shows here first.
TEST(SessionDraws, AFixedSeedGivesTheseQuestions)
{
    TWorkingDir Dir{FixturePath("exercise")};
    const TVerbList Verbs{TVerb{"vender", "", 'T'}, TVerb{"comer", "", 'R'}, TVerb{"tener", "", 'I'},
                          TVerb{"detener", "", 'i'}, TVerb{"soler", "", 'S'}};
    const TExerciseSelection Everything = EverythingSelected();
    TModelFileCache Cache;
    TExerciseSession S;
    // The sequence depends on this seed together with the verb list, the selection and the options
    // passed below. Changing one of them can change the expected lines.
    S.Random().SeedRandom(7u);
    S.ResetExercise(30);
    std::vector<std::string> Asked;
    for (int I = 0; I < 30; ++I) {
        ASSERT_EQ(S.NextQuestion(Verbs, Everything, {true, {}}, Cache), TQuestionOutcome::Asked);
        // Question and answer go into one string, so a difference shows both sides of the entry.
        Asked.push_back(S.Current().QuestionText + " = " + S.Current().ExpectedAnswer);
    }
    // One line for each of the 30 questions, in the order drawn. The gender is drawn and worded
    // even where the answer does not depend on it, as in "comer, gerund, fem = comiendo".
    const std::vector<std::string> Expected{
        "vender, future, 2nd pers sg, fem (negative) = tú no venderás",
        "vender, imperfect, 2nd pers sg, fem (negative) = tú no vendías",
        "comer, subjunctive imperfect, 1st pers pl = nosotros comiéramos",
        "comer, subjunctive present, 1st pers sg = yo coma",
        "comer, subjunctive present, 3rd pers pl = ellos coman",
        "tener, imperative, 2nd pers sg (negative) = tú no tengas",
        "comer, subjunctive present, 3rd pers sg = él coma",
        "comer, subjunctive present, 2nd pers sg, fem = tú comas",
        "detener, imperative, 3rd pers sg, fem (negative) = usted no detenga",
        "vender, imperative, 2nd pers sg, fem (negative) = tú no vendas",
        "comer, subjunctive imperfect, 3rd pers sg, fem = ella comiera",
        "comer, gerund, fem = comiendo",
        "comer, imperfect, 1st pers pl (negative) = nosotros no comíamos",
        "comer, preterite, 3rd pers pl (negative) = ellos no comieron",
        "tener, imperative, 3rd pers sg (negative) = usted no tenga",
        "comer, gerund (negative) = no comiendo",
        "comer, preterite, 3rd pers sg, fem = ella comió",
        "comer, future, 1st pers sg (negative) = yo no comeré",
        "soler, present, 2nd pers sg, fem (negative) = tú no sueles",
        "soler, present, 1st pers pl (negative) = nosotros no solemos",
        "vender, imperfect, 2nd pers sg, fem = tú vendías",
        "vender, subjunctive imperfect, 2nd pers sg = tú vendieras",
        "vender, subjunctive present, 1st pers sg (negative) = yo no venda",
        "vender, subjunctive present, 2nd pers sg (negative) = tú no vendas",
        "tener, present, 2nd pers pl, fem = vosotras tenéis",
        "comer, conditional, 3rd pers sg (negative) = él no comería",
        "soler, present, 2nd pers pl = vosotros soléis",
        "vender, imperative, 1st pers pl (negative) = nosotros no vendamos",
        "comer, subjunctive imperfect, 1st pers pl (negative) = nosotros no comiéramos",
        "vender, subjunctive present, 1st pers sg, fem = yo venda",
    };
    // The whole round is compared at once. After a change to the draw, the entries from the first
    // changed draw onwards can all differ, not just one.
    EXPECT_EQ(Asked, Expected);
}

} // namespace

namespace {

// --- missed questions and the repeat round ------------------------------------

// A round of Count questions answered by Answer(I) (I from 1): true answers
// right, false answers wrong, nothing skips. The questions asked, in order.
template <typename TAnswer>
std::vector<TQuestion> PlayRound(TExerciseSession& S, const TVerbList& Verbs, TModelFileCache& Cache,
                                 int Count, TAnswer Answer)
{
    // The caller must already have reset the session to Count questions or started a repeat round
    // of that length; this function does not reset anything.
    std::vector<TQuestion> Asked;
    for (int I = 1; I <= Count; ++I) {
        // EXPECT is used because the ASSERT macros return without a value and so cannot stand in a
        // function that returns a vector.
        EXPECT_EQ(S.NextQuestion(Verbs, EverythingSelected(), {}, Cache), TQuestionOutcome::Asked);
        Asked.push_back(S.Current());
        const std::optional<bool> Right = Answer(I);
        // An empty optional leaves the question open. The next call of NextQuestion then counts it
        // as false.
        if (Right) S.CheckAnswer(*Right ? S.Current().ExpectedAnswer : S.Current().ExpectedAnswer + "x");
    }
    // An answer to the last question has already ended the round. A skipped last question needs
    // one more press, which must report the end.
    if (S.State() != TSessionState::Ended) {
        EXPECT_EQ(S.NextQuestion(Verbs, EverythingSelected(), {}, Cache), TQuestionOutcome::ExerciseEnded);
    }
    return Asked;
}

// Compares what was drawn and both texts. The model verb and the state of the model file are left
// out.
bool SameQuestion(const TQuestion& A, const TQuestion& B)
{
    return A.Verb.Verb.Infinitive == B.Verb.Verb.Infinitive && A.Slot.Mood == B.Slot.Mood &&
           A.Slot.Tense == B.Slot.Tense && A.Slot.Number == B.Slot.Number && A.Slot.Person == B.Slot.Person &&
           A.Form == B.Form && A.Gender == B.Gender && A.QuestionText == B.QuestionText &&
           A.ExpectedAnswer == B.ExpectedAnswer;
}

TEST_F(Session, AFinishedRoundKeepsTheQuestionsAnsweredFalseOrSkippedInTheOrderAsked)
{
    S.ResetExercise(6);
    // Before a round has been finished there is nothing to repeat.
    EXPECT_FALSE(S.CanRepeat());
    // 2 and 5 false, 4 skipped, the last one skipped too.
    const std::vector<TQuestion> Asked = PlayRound(S, List, Cache, 6, [](int I) -> std::optional<bool> {
        if (I == 4 || I == 6) return std::nullopt;
        return I != 2 && I != 5;
    });
    ASSERT_EQ(S.State(), TSessionState::Ended);
    const std::vector<TQuestion>& Missed = S.MissedQuestions();
    ASSERT_EQ(Missed.size(), 4u);
    // The array holds zero-based indexes into Asked: 1, 3, 4 and 5 are the questions 2, 4, 5 and
    // 6. Skipped and false ones are mixed in the order asked, not grouped by kind.
    for (std::size_t I = 0; I < 4; ++I)
        EXPECT_TRUE(SameQuestion(Missed[I], Asked[std::array{1, 3, 4, 5}[I]])) << I;
    EXPECT_TRUE(S.CanRepeat());
}

TEST_F(Session, ARoundEndedByItsLastAnswerKeepsItsMissedQuestions)
{
    // Only the third question is missed, and its answer ends the round inside CheckAnswer. The
    // missed questions therefore have to be kept on this path too, not only when NextQuestion ends
    // the round.
    S.ResetExercise(3);
    PlayRound(S, List, Cache, 3, [](int I) -> std::optional<bool> { return I != 3; });
    ASSERT_EQ(S.MissedQuestions().size(), 1u);
    EXPECT_TRUE(S.CanRepeat());
}

TEST_F(Session, TheRepeatRoundAsksTheMissedQuestionsAgainAndCountsLikeAnyRound)
{
    S.ResetExercise(5);
    const std::vector<TQuestion> Asked =
        PlayRound(S, List, Cache, 5, [](int I) -> std::optional<bool> { return I % 2 == 0; });
    ASSERT_EQ(S.MissedQuestions().size(), 3u); // 1, 3 and 5

    // The activation reset keeps them; another model file opened meanwhile does not matter.
    S.ResetExercise(20);
    EXPECT_TRUE(S.CanRepeat());
    Cache.Clear();
    // The repeat round takes its length from the missed questions, so the total becomes 3 in place
    // of the 20 set by the reset.
    ASSERT_TRUE(S.StartRepeatRound());
    EXPECT_TRUE(S.RepeatRound());
    EXPECT_EQ(S.QuestionsTotal(), 3);
    EXPECT_EQ(S.QuestionNo(), 0);
    for (int I = 0; I < 3; ++I) {
        // The verb list and selection passed are not drawn from in a repeat round.
        ASSERT_EQ(S.NextQuestion(TVerbList{}, TExerciseSelection{}, {}, Cache), TQuestionOutcome::Asked);
        EXPECT_EQ(S.QuestionNo(), I + 1);
        // The round missed its odd questions, so I = 0, 1, 2 stands for the indexes 0, 2, 4 in
        // Asked.
        EXPECT_TRUE(SameQuestion(S.Current(), Asked[static_cast<std::size_t>(2 * I)])) << I;
        EXPECT_FALSE(S.CanRepeat());
        // The second is missed again.
        S.CheckAnswer(I == 1 ? "" : S.Current().ExpectedAnswer);
    }
    EXPECT_EQ(S.State(), TSessionState::Ended);
    EXPECT_EQ(S.CorrectCount(), 2);
    EXPECT_EQ(S.FalseCount(), 1);
    // The repeat round's own misses replace the old list. Its second question was the third of the
    // first round, hence Asked[2].
    ASSERT_EQ(S.MissedQuestions().size(), 1u);
    EXPECT_TRUE(SameQuestion(S.MissedQuestions()[0], Asked[2]));

    // Missed again, it can be repeated in turn; all right, nothing is left.
    ASSERT_TRUE(S.StartRepeatRound());
    ASSERT_EQ(S.NextQuestion(TVerbList{}, {}, {}, Cache), TQuestionOutcome::Asked);
    S.CheckAnswer(S.Current().ExpectedAnswer);
    EXPECT_EQ(S.State(), TSessionState::Ended);
    EXPECT_TRUE(S.MissedQuestions().empty());
    EXPECT_FALSE(S.CanRepeat());
    // With no missed question left, the start is refused by returning false.
    EXPECT_FALSE(S.StartRepeatRound());
}

TEST_F(Session, RepeatedQuestionsAreWordedAndComposedWithTheOptionsOfNow)
{
    // Answering all 40 falsely makes the missed list equal to Asked, so the loop below can walk
    // both in step.
    S.ResetExercise(40);
    std::vector<TQuestion> Asked =
        PlayRound(S, List, Cache, 40, [](int) -> std::optional<bool> { return false; });
    ASSERT_TRUE(S.StartRepeatRound());
    // With the last field left at its default, AFixedSeedGivesTheseQuestions words an indicative
    // question as "vender, future". Under these options the mood is expected in the text, which
    // shows that the stored wording is not reused.
    const TQuestionOptions Now{true, {false, false}, false};
    for (const TQuestion& First : Asked) {
        ASSERT_EQ(S.NextQuestion(TVerbList{}, {}, Now, Cache), TQuestionOutcome::Asked);
        const TQuestion& Again = S.Current();
        EXPECT_EQ(Again.Slot.Mood, First.Slot.Mood);
        // Made only after NextQuestion, because that call leaves the model file of the repeated
        // verb in the cache, and the comparison question is composed from it.
        const TQuestion Made =
            MakeQuestionFor(First.Verb, First.Slot, First.Form, First.Gender, Now, Cache.ModelFile());
        EXPECT_EQ(Again.QuestionText, Made.QuestionText);
        EXPECT_EQ(Again.ExpectedAnswer, Made.ExpectedAnswer);
        if (First.Slot.Mood == TMood::Indicative) {
            EXPECT_NE(Again.QuestionText.find(", indicative "), std::string::npos) << Again.QuestionText;
        }
    }
}

TEST_F(Session, ARoundCutShortByAResetKeepsTheMissedQuestionsOfTheRoundBefore)
{
    // The first question is answered falsely and the second rightly, so one miss is kept.
    S.ResetExercise(2);
    const std::vector<TQuestion> Asked =
        PlayRound(S, List, Cache, 2, [](int I) -> std::optional<bool> { return I == 2; });
    S.ResetExercise(5);
    ASSERT_EQ(S.NextQuestion(List, EverythingSelected(), {}, Cache), TQuestionOutcome::Asked);
    S.CheckAnswer("wrong");
    // After this answer the state is Ready, just as after a reset, where CanRepeat may be true. A
    // round with a question already asked therefore has to be told apart from one not yet begun.
    EXPECT_FALSE(S.CanRepeat()) << "an exercise is under way";
    S.ResetExercise(5);
    // The false answer of the unfinished round is not taken over; the single entry is still the
    // one from the finished round.
    ASSERT_EQ(S.MissedQuestions().size(), 1u);
    EXPECT_TRUE(SameQuestion(S.MissedQuestions()[0], Asked[0]));
    S.DropMissedQuestions();
    EXPECT_FALSE(S.CanRepeat());
}

TEST_F(Session, AFinishedRoundWithoutMissesLeavesNothingToRepeat)
{
    S.ResetExercise(2);
    PlayRound(S, List, Cache, 2, [](int) -> std::optional<bool> { return false; });
    ASSERT_TRUE(S.CanRepeat());
    S.ResetExercise(2);
    // Unlike a round cut short, a finished round replaces the kept list even when it has no
    // misses, so the two old entries disappear.
    PlayRound(S, List, Cache, 2, [](int) -> std::optional<bool> { return true; });
    EXPECT_TRUE(S.MissedQuestions().empty());
    EXPECT_FALSE(S.CanRepeat());
}

} // namespace
