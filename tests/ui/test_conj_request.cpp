// "Conjugation table" from the main window: the three refusals, what an
// accepted request hands to the table window, and when the table shows it.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "quellar_windows.h"

using namespace qlr;
using namespace Qt::StringLiterals;

namespace {

using ConjRequest = QuellarWindowsTest;

QString TableTitle(const TfConj& Conj)
{
    return Conj.findChild<QLabel*>(u"stTitle"_s)->text();
}

QPushButton* Button(const TfConj& Conj, const char* Name)
{
    return Conj.findChild<QPushButton*>(QLatin1StringView(Name));
}

bool SameOptions(const TConjOptions& A, const TConjOptions& B)
{
    return A.UseImpPron == B.UseImpPron && A.ConjSep == B.ConjSep && A.ConjSep2 == B.ConjSep2 &&
           A.ConjColorIrreg == B.ConjColorIrreg && A.ConjColorSame == B.ConjColorSame;
}

struct TRefusal {
    const char* Typed;
    const char* Caption;
    const char* Text;
};

const TRefusal Refusals[] = {
    {"hablar", "Invalid verb", "This application only conjuagtes verbs in -er!"},
    {"comer ", "Invalid verb", "This application only conjuagtes verbs in -er!"},
    {"COMER", "Invalid verb", "This application only conjuagtes verbs in -er!"},
    {"r", "Invalid verb", "This application only conjuagtes verbs in -er!"},
    {"er", "Unknown verb", "This application only conjuagtes the 100 verbs in the list!"},
    {"Comer", "Unknown verb", "This application only conjuagtes the 100 verbs in the list!"},
    {"beber", "Unknown verb", "This application only conjuagtes the 100 verbs in the list!"},
    {"toser", "Unknown verb", "Could not determine conjugation type for toser"},
};

TEST_F(ConjRequest, RefusalsShowTheirErrorBoxAndLeaveTheHiddenTableAlone)
{
    for (const TRefusal& R : Refusals) {
        SCOPED_TRACE(std::string("\"") + R.Typed + "\"");
        Fake.Messages.clear();
        Fake.Inputs.clear();
        RequestTable(R.Typed);
        ASSERT_EQ(Fake.Inputs.size(), 1u);
        EXPECT_EQ(Fake.Inputs[0].Caption, "Spanish grammar");
        EXPECT_EQ(Fake.Inputs[0].Prompt, "Enter verb to be conjugated");
        EXPECT_EQ(Fake.Inputs[0].Default, "");
        ASSERT_EQ(Fake.Messages.size(), 1u);
        EXPECT_EQ(Fake.Messages[0].Caption, R.Caption);
        EXPECT_EQ(Fake.Messages[0].Text, R.Text);
        EXPECT_EQ(Fake.Messages[0].Kind, TMessageKind::Error);
        EXPECT_FALSE(Conj.isVisible());
        EXPECT_TRUE(Conj.CurrentVerb().Infinitive.empty());
        EXPECT_EQ(TableTitle(Conj), u"Conjugation."_s);
    }
    EXPECT_TRUE(Windows.ModelFileCache.ModelFileName().empty())
        << "a refused request opened " << Windows.ModelFileCache.ModelFileName();
}

TEST_F(ConjRequest, RefusalsLeaveAShownTableAsItWas)
{
    ShowMain();
    RequestTable("comer");
    ASSERT_TRUE(Conj.isVisible());
    ActivateAndWait(Conj);
    const QString Title = TableTitle(Conj);
    ASSERT_EQ(Title, u"Conjugation of the verb \"comer\"."_s);
    Button(Conj, "btNegative")->click();
    for (const TRefusal& R : Refusals) {
        SCOPED_TRACE(std::string("\"") + R.Typed + "\"");
        RequestTable(R.Typed);
        EXPECT_TRUE(Conj.isVisible());
        EXPECT_EQ(Conj.CurrentVerb().Infinitive, "comer");
        EXPECT_EQ(Conj.CurrentModelVerb().Infinitive, "vender");
        EXPECT_EQ(Conj.CurrentForm(), TForm::Negative);
        EXPECT_EQ(Windows.ModelFileCache.ModelFileName(), "./verbs/vender.ini");
    }
    ActivateAndWait(W);
    ActivateAndWait(Conj);
    EXPECT_EQ(TableTitle(Conj), u"Conjugation of the verb \"comer\" (negative form)."_s);
    Conj.hide();
    W.hide();
}

TEST_F(ConjRequest, EmptyInputOrCancelDoesNothing)
{
    RequestTable("");
    F()->mConjConj->trigger(); // Cancel gives back the empty default
    EXPECT_EQ(Fake.Inputs.size(), 2u);
    EXPECT_TRUE(Fake.Messages.empty());
    EXPECT_FALSE(Conj.isVisible());
    EXPECT_TRUE(Conj.CurrentVerb().Infinitive.empty());
    EXPECT_TRUE(Windows.ModelFileCache.ModelFileName().empty());
}

TEST_F(ConjRequest, AcceptedVerbGoesToTheTableWithItsModelAndTheMenuOptions)
{
    struct TRow {
        const char* Typed;
        char Class;
        const char* Model;
    };
    const TRow Rows[] = {{"comer", 'R', "vender"},
                         {"detener", 'i', "tener"},
                         {"tener", 'I', "tener"},
                         {"vender", 'T', "vender"},
                         {"soler", 'S', "soler"}};
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.Typed);
        RequestTable(Row.Typed);
        EXPECT_TRUE(Fake.Messages.empty());
        EXPECT_TRUE(Conj.isVisible());
        EXPECT_EQ(Conj.CurrentVerb().Infinitive, Row.Typed);
        EXPECT_EQ(Conj.CurrentVerb().ClassLetter, Row.Class);
        EXPECT_EQ(Conj.CurrentModelVerb().Infinitive, Row.Model);
        EXPECT_EQ(Windows.ModelFileCache.ModelFileName(), std::string("./verbs/") + Row.Model + ".ini");
        EXPECT_EQ(Conj.CurrentForm(), TForm::Affirmative);
        EXPECT_EQ(Conj.CurrentGender(), TGender::Masculine);
        EXPECT_TRUE(SameOptions(Conj.CurrentOptions(), TConjOptions{false, true, true, true, false}));
    }
    Conj.hide();
}

TEST_F(ConjRequest, RequestStartsAffirmativeAndMasculineWhateverTheTableShowed)
{
    RequestTable("comer");
    ActivateAndWait(Conj);
    Button(Conj, "btNegative")->click();
    Button(Conj, "btFeminine")->click();
    ASSERT_EQ(Conj.CurrentForm(), TForm::Negative);
    RequestTable("tener");
    EXPECT_EQ(Conj.CurrentForm(), TForm::Affirmative);
    EXPECT_EQ(Conj.CurrentGender(), TGender::Masculine);
    EXPECT_TRUE(Button(Conj, "btAffirmative")->font().bold());
    EXPECT_FALSE(Button(Conj, "btNegative")->font().bold());
    EXPECT_TRUE(Button(Conj, "btMasculine")->font().bold());
    EXPECT_FALSE(Button(Conj, "btFeminine")->font().bold());
    Conj.hide();
}

TEST_F(ConjRequest, OptionsChangedAfterARequestWaitForTheNextRequest)
{
    RequestTable("comer");
    const TConjOptions Designed{false, true, true, true, false};
    ASSERT_TRUE(SameOptions(Conj.CurrentOptions(), Designed));

    F()->mOptionsUseImpPron->trigger();
    F()->mOptionsDisplayConjSep2->trigger();
    F()->mOptionsDisplayConjColorSame->trigger();
    EXPECT_TRUE(SameOptions(Conj.CurrentOptions(), Designed));
    RequestTable("comer");
    EXPECT_TRUE(SameOptions(Conj.CurrentOptions(), TConjOptions{true, true, false, true, true}));

    F()->mOptionsDisplayConjSep->trigger();
    F()->mOptionsDisplayConjColorIrreg->trigger();
    EXPECT_TRUE(SameOptions(Conj.CurrentOptions(), TConjOptions{true, true, false, true, true}));
    RequestTable("tener");
    EXPECT_TRUE(SameOptions(Conj.CurrentOptions(), TConjOptions{true, false, false, false, false}));
    Conj.hide();
}

TEST_F(ConjRequest, TableOnScreenIsNotBroughtForwardAndShowsTheNewVerbWhenActivated)
{
    ShowMain();
    RequestTable("comer");
    ActivateAndWait(Conj);
    EXPECT_EQ(TableTitle(Conj), u"Conjugation of the verb \"comer\"."_s);
    ActivateAndWait(W);

    RequestTable("tener");
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &W);
    EXPECT_TRUE(Conj.isVisible());
    EXPECT_EQ(Conj.CurrentVerb().Infinitive, "tener");
    EXPECT_EQ(TableTitle(Conj), u"Conjugation of the verb \"comer\"."_s);
    ActivateAndWait(Conj);
    EXPECT_EQ(TableTitle(Conj), u"Conjugation of the verb \"tener\"."_s);

    // A closed table is shown again by the next request.
    Button(Conj, "btClose")->click();
    ASSERT_FALSE(Conj.isVisible());
    RequestTable("comer");
    EXPECT_TRUE(Conj.isVisible());
    Conj.hide();
    W.hide();
}

TEST_F(ConjRequest, TableReadsItsOwnModelAfterAQuestionOpenedAnother)
{
    RequestTable("tener");
    ChooseExercise({true, false, false, true, true, false, false, true, false, true,
                    false}); // regular verbs only: vender's file
    F()->btQuestion->click();
    ASSERT_EQ(Windows.ModelFileCache.ModelFileName(), "./verbs/vender.ini");
    ActivateAndWait(Conj);
    EXPECT_EQ(TableTitle(Conj), u"Conjugation of the verb \"tener\"."_s);
    EXPECT_EQ(Conj.findChild<QLineEdit*>(u"edIndPres11"_s)->text(), u"yo ten-g-o"_s);
    Conj.hide();
}

TEST_F(ConjRequest, ReturnFromTheTableEndsTheRunningExercise)
{
    ShowMain();
    F()->btQuestion->click();
    ASSERT_TRUE(Asking());
    RequestTable("comer");
    ActivateAndWait(Conj);
    ActivateAndWait(W);
    EXPECT_TRUE(Ready());
    EXPECT_EQ(S().QuestionNo, 0);
    EXPECT_EQ(F()->laQuestion->text(), u"Question:"_s);
    Conj.hide();
    W.hide();
}

} // namespace
