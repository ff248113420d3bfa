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

// Name must be the object name of a QPushButton somewhere below Conj. findChild gives null for any
// other name, and the callers use the result at once without a check.
QPushButton* Button(const TfConj& Conj, const char* Name)
{
    return Conj.findChild<QPushButton*>(QLatin1StringView(Name));
}

// Reads the Text role, which colours a line edit's characters. Callers compare it with
// NormalColour where a row says clDefault and with ShownAsText where it names a colour.
QColor CellColour(const TfConj& Conj, const char* Name)
{
    return RoleColour(Conj.findChild<QLineEdit*>(QLatin1StringView(Name)), QPalette::Text);
}

// One input that must be refused, with the error box it must raise. Two tests walk the same rows,
// once with the table hidden and once with it on screen.
struct TRefusal {
    const char* Typed;
    const char* Caption;
    const char* Text;
};

// The ending is tested first and exactly: "comer " with its trailing blank, upper-case "COMER" and
// the single letter "r" all fail it. "er" and "Comer" do end in -er and so reach the second
// refusal, where the capital C counts as a difference. "toser" gets a text of its own, about its
// conjugation type. Captions and texts are compared whole, so they must match the application's to
// the letter.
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
    // All rows share one fixture, so a row that left something behind in the table would also show
    // up in the rows after it.
    for (const TRefusal& R : Refusals) {
        SCOPED_TRACE(std::string("\"") + R.Typed + "\"");
        // Emptied for each row, so that the counts of exactly one prompt and one box below belong
        // to this request alone.
        Fake.Messages.clear();
        Fake.Inputs.clear();
        RequestTable(R.Typed);
        // An assertion, not an expectation, because the next lines index element 0.
        ASSERT_EQ(Fake.Inputs.size(), 1u);
        EXPECT_EQ(Fake.Inputs[0].Caption, "Spanish grammar");
        EXPECT_EQ(Fake.Inputs[0].Prompt, "Enter verb to be conjugated");
        EXPECT_EQ(Fake.Inputs[0].Default, "");
        ASSERT_EQ(Fake.Messages.size(), 1u);
        EXPECT_EQ(Fake.Messages[0].Caption, R.Caption);
        EXPECT_EQ(Fake.Messages[0].Text, R.Text);
        EXPECT_EQ(Fake.Messages[0].Kind, TMessageKind::Error);
        EXPECT_FALSE(Conj.isVisible());
        EXPECT_TRUE(TableMeaning(Conj).isEmpty()) << TableMeaning(Conj).toStdString();
        EXPECT_EQ(TitleWhenShown(Conj), u"Conjugation."_s);
        // Checked again because the title was just read as it would be when shown. The table has
        // to be hidden once more before the next row.
        EXPECT_FALSE(Conj.isVisible());
    }
    // The model file name is still empty after all the rows, so even "toser", the row refused for
    // its conjugation type, opened no model file.
    EXPECT_TRUE(Windows.ModelFileCache.ModelFileName().empty())
        << "a refused request opened " << Windows.ModelFileCache.ModelFileName();
}

TEST_F(ConjRequest, RefusalsLeaveAShownTableAsItWas)
{
    // The main window has to be on screen because the loop below moves the activation between it
    // and the table.
    ShowMain();
    RequestTable("comer");
    ASSERT_TRUE(Conj.isVisible());
    ActivateAndWait(Conj);
    const QString Title = TableTitle(Conj);
    ASSERT_EQ(Title, u"Conjugation of the verb \"comer\"."_s);
    // Moves the table away from the state a new request starts with. A refusal that reset the form
    // to affirmative would otherwise go unnoticed.
    Button(Conj, "btNegative")->click();
    for (const TRefusal& R : Refusals) {
        SCOPED_TRACE(std::string("\"") + R.Typed + "\"");
        RequestTable(R.Typed);
        EXPECT_TRUE(Conj.isVisible());
        EXPECT_EQ(TableMeaning(Conj), u"to eat"_s);
        // "comer" is conjugated after the model vender, so this is the file its own request
        // opened.
        EXPECT_EQ(Windows.ModelFileCache.ModelFileName(), "./verbs/vender.ini");
        // Refilled, it still shows comer's negative forms from vender's file.
        ActivateAndWait(W);
        ActivateAndWait(Conj);
        EXPECT_EQ(TableTitle(Conj), u"Conjugation of the verb \"comer\" (negative form)."_s);
        EXPECT_EQ(TableCell(Conj, "edIndPres11"), u"yo no com-o"_s);
        EXPECT_TRUE(Button(Conj, "btNegative")->font().bold());
    }
    Conj.hide();
    W.hide();
}

TEST_F(ConjRequest, EmptyInputOrCancelDoesNothing)
{
    RequestTable("");
    F()->mConjConj->trigger(); // Cancel gives back the empty default
    // Two recorded prompts show that both requests did ask, so the silence checked below is the
    // answer to an empty input and not to a missing prompt.
    EXPECT_EQ(Fake.Inputs.size(), 2u);
    EXPECT_TRUE(Fake.Messages.empty());
    EXPECT_FALSE(Conj.isVisible());
    EXPECT_TRUE(TableMeaning(Conj).isEmpty());
    EXPECT_EQ(TitleWhenShown(Conj), u"Conjugation."_s);
    EXPECT_TRUE(Windows.ModelFileCache.ModelFileName().empty());
}

TEST_F(ConjRequest, AcceptedVerbGoesToTheTableWithItsModelAndTheMenuOptions)
{
    // One cell per verb shows its model's forms, its class's colours and the
    // menu's designed options: separation hyphens, added consonants apart and
    // in their own colour, no imperative pronoun.
    struct TRow {
        const char* Typed;
        const char* Meaning;
        const char* Model;
        const char* CellName;
        const char* Text;
        TColor Colour;
    };
    // Cells follow from the model: vender's "vend-" gives way to "com-" for "yo com-o", and
    // detener puts "de" before tener's forms, with the added g between its own hyphens as in
    // "deten-g-o". For soler the changed stem "uel" is set apart and blue.
    const TRow Rows[] = {
        {"comer", "to eat", "vender", "edIndPres11", "yo com-o", clDefault},
        {"detener", "to stop", "tener", "edIndPres11", "yo deten-g-o", clDeepPink},
        {"tener", "to have", "tener", "edImperative13", "ten-g-a", clDeepPink},
        {"vender", "model of the regular verbs", "vender", "edImperative13", "vend-a", clDefault},
        {"soler", "to be used to, no imperative", "soler", "edIndPres11", "yo s-uel-o", clBlue},
    };
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.Typed);
        RequestTable(Row.Typed);
        // The messages are not cleared between rows, so this also covers the requests of the rows
        // before.
        EXPECT_TRUE(Fake.Messages.empty());
        EXPECT_TRUE(Conj.isVisible());
        // The file is named after the model, not the typed verb: "detener" must give
        // "./verbs/tener.ini".
        EXPECT_EQ(Windows.ModelFileCache.ModelFileName(), std::string("./verbs/") + Row.Model + ".ini");
        EXPECT_EQ(TableTitle(Conj),
                  u"Conjugation of the verb \""_s + QString::fromUtf8(Row.Typed) + u"\"."_s);
        EXPECT_EQ(TableMeaning(Conj), QString::fromUtf8(Row.Meaning));
        EXPECT_EQ(TableCell(Conj, Row.CellName), QString::fromUtf8(Row.Text));
        // clDefault is no fixed colour here. It stands for the table's normal text colour, which
        // is therefore asked from the window itself.
        const QColor Default = NormalColour(&Conj, QPalette::Text);
        EXPECT_EQ(CellColour(Conj, Row.CellName),
                  Row.Colour == clDefault ? Default : ShownAsText(Row.Colour));
        // The bold font marks the chosen button of each pair.
        EXPECT_TRUE(Button(Conj, "btAffirmative")->font().bold());
        EXPECT_TRUE(Button(Conj, "btMasculine")->font().bold());
        Conj.hide(); // the next request shows and fills it anew
    }
}

TEST_F(ConjRequest, RequestStartsAffirmativeAndMasculineWhateverTheTableShowed)
{
    ShowMain();
    RequestTable("comer");
    ActivateAndWait(Conj);
    Button(Conj, "btNegative")->click();
    Button(Conj, "btFeminine")->click();
    // Confirms that both choices differ from the starting ones before the next request, since
    // otherwise the resets below would prove nothing.
    ASSERT_EQ(TableTitle(Conj), u"Conjugation of the verb \"comer\" (negative form; feminine)."_s);
    RequestTable("tener");
    // The buttons are checked before the table is activated again: they change with the request
    // itself, while title and cells are read only after the refill.
    EXPECT_TRUE(Button(Conj, "btAffirmative")->font().bold());
    EXPECT_FALSE(Button(Conj, "btNegative")->font().bold());
    EXPECT_TRUE(Button(Conj, "btMasculine")->font().bold());
    EXPECT_FALSE(Button(Conj, "btFeminine")->font().bold());
    ActivateAndWait(W);
    ActivateAndWait(Conj);
    EXPECT_EQ(TableTitle(Conj), u"Conjugation of the verb \"tener\"."_s);
    EXPECT_EQ(TableCell(Conj, "edIndPres11"), u"yo ten-g-o"_s);
    EXPECT_EQ(TableCell(Conj, "edIndPres13"), u"él tien-e"_s);
    Conj.hide();
    W.hide();
}

// The options are taken over when a request is made. Each round changes the menu, refills the
// table to see the old forms, then requests tener again to see the new ones.
TEST_F(ConjRequest, OptionsChangedAfterARequestWaitForTheNextRequest)
{
    // tener's table shows every option: the imperative pronoun, both
    // separations and both colour options.
    struct TShown {
        const char* Imperative13;
        const char* IndPres11;
        TColor Colour;
    };
    // Failures in here report the same lines for every call, so each caller sets a SCOPED_TRACE
    // that names its round.
    const auto ExpectShown = [&](const TShown& Shown) {
        EXPECT_EQ(TableCell(Conj, "edImperative13"), QString::fromUtf8(Shown.Imperative13));
        EXPECT_EQ(TableCell(Conj, "edIndPres11"), QString::fromUtf8(Shown.IndPres11));
        EXPECT_EQ(CellColour(Conj, "edIndPres11"), Shown.Colour == clDefault
                                                       ? NormalColour(&Conj, QPalette::Text)
                                                       : ShownAsText(Shown.Colour));
    };
    // The table fills when it becomes active. The main window takes the activation first, because
    // a table that is already active would get no new one.
    const auto Refill = [&] {
        ActivateAndWait(W);
        ActivateAndWait(Conj);
    };
    ShowMain();
    RequestTable("tener");
    Refill();
    const TShown Designed{"ten-g-a", "yo ten-g-o", clDeepPink};
    {
        SCOPED_TRACE("designed options");
        ExpectShown(Designed);
    }

    // Each of the three shows in the next request: the pronoun gives "usted", the second
    // separation joins the g as in "teng-a", and the single colour turns deep pink into red.
    F()->mOptionsUseImpPron->trigger();
    F()->mOptionsDisplayConjSep2->trigger();
    F()->mOptionsDisplayConjColorSame->trigger();
    Refill();
    {
        SCOPED_TRACE("changed before the second request");
        ExpectShown(Designed);
    }
    RequestTable("tener");
    Refill();
    const TShown Second{"usted teng-a", "yo teng-o", clRed};
    {
        SCOPED_TRACE("second request");
        ExpectShown(Second);
    }

    // Now the hyphens go and the colour falls back to the default. The pronoun option is not
    // touched again, so "usted" stays.
    F()->mOptionsDisplayConjSep->trigger();
    F()->mOptionsDisplayConjColorIrreg->trigger();
    Refill();
    {
        SCOPED_TRACE("changed before the third request");
        ExpectShown(Second);
    }
    RequestTable("tener");
    Refill();
    {
        SCOPED_TRACE("third request");
        ExpectShown({"usted tenga", "yo tengo", clDefault});
    }
    Conj.hide();
    W.hide();
}

TEST_F(ConjRequest, TableOnScreenIsNotBroughtForwardAndShowsTheNewVerbWhenActivated)
{
    ShowMain();
    RequestTable("comer");
    ActivateAndWait(Conj);
    EXPECT_EQ(TableTitle(Conj), u"Conjugation of the verb \"comer\"."_s);
    ActivateAndWait(W);

    RequestTable("tener");
    // Lets a pending activation arrive, so that a table brought forward by the request would be
    // noticed in the next check.
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &W);
    EXPECT_TRUE(Conj.isVisible());
    // The meaning changes with the request, but the title still names comer until the table is
    // activated.
    EXPECT_EQ(TableMeaning(Conj), u"to have"_s);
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

// The table and the questions share one ModelFileCache, so a question can replace the model that
// the table was filled from.
TEST_F(ConjRequest, TableReadsItsOwnModelAfterAQuestionOpenedAnother)
{
    RequestTable("tener");
    ChooseExercise({true, false, false, true, true, false, false, true, false, true,
                    false}); // regular verbs only: vender's file
    F()->btQuestion->click();
    // The test depends on this switch: only with vender's file current does the refill have to go
    // back to tener's.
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
    // Makes sure an exercise is running, so that the ready state below is a change and not the
    // starting state.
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
