// The conjugation request's input box offers the listed verbs while the
// learner types: those that begin with the typed text, letter case counting,
// in the order of the list. A verb that is not listed is still refused.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <string>
#include <vector>

#include "quellar_windows.h"
#include "real_prompts.h"

using namespace qlr;
using namespace Qt::StringLiterals;

namespace {

// Where the keyboard goes in the input box: to the list of offers while it
// is open (it takes the keyboard), else to the edit.
QWidget* KeyboardTarget(QLineEdit& Edit)
{
    // The list can open or close with any keystroke, so the target has to be looked up again for
    // each key. The edit must have a completer; RequestTable asserts that before it hands the edit
    // on.
    QAbstractItemView* Offers = Edit.completer()->popup();
    return Offers->isVisible() ? static_cast<QWidget*>(Offers) : &Edit;
}

void Type(QLineEdit& Edit, const QString& Text)
{
    // One click per character, because a character may open the list and the next one must then go
    // there. In "tener" the "t" goes to the edit and the "e" to the list, whose completer passes
    // it on to the edit.
    for (const QChar C : Text)
        QTest::keyClicks(KeyboardTarget(Edit), QString(C));
}

void Key(QLineEdit& Edit, Qt::Key Key)
{
    QTest::keyClick(KeyboardTarget(Edit), Key);
}

// The real input box, the scripted message boxes.
class TRealInputBox final : public TPrompts {
public:
    // Scripted is held by reference and must outlive this object.
    explicit TRealInputBox(TFakePrompts& Scripted) : Fake(Scripted)
    {
        // SetPrompts hands back what it replaces: here a real set of boxes.
        std::unique_ptr<TPrompts> Previous = SetPrompts(nullptr);
        // Puts the earlier prompts back and keeps the set that stood in for them, so the installed
        // prompts are the same after construction as before. The fixture installs this object in a
        // step of its own.
        Real = SetPrompts(std::move(Previous));
    }
    void Message(const std::string& Caption, const std::string& Text, TMessageKind Kind) override
    {
        // Messages go to the scripted boxes, where they are recorded for the tests and no real
        // message box waits for an answer.
        Fake.Message(Caption, Text, Kind);
    }
    std::string Input(const std::string& Caption, const std::string& Prompt, const std::string& Default,
                      const std::vector<std::string>& Completions) override
    {
        // The completions must be passed on with the rest, since the offers under test are made
        // from them.
        return Real->Input(Caption, Prompt, Default, Completions);
    }

private:
    TFakePrompts& Fake;
    std::unique_ptr<TPrompts> Real;
};

QStringList Offered(const QCompleter& Completer)
{
    QStringList Texts;
    // The completion model can still hold the matches of the last prefix after the list has
    // closed, so a hidden list counts as no offers.
    if (!Completer.popup()->isVisible()) return Texts;
    const QAbstractItemModel* Model = Completer.completionModel();
    // The completion model holds only the rows that match the typed prefix, in the order of the
    // source list, so the result shows both the choice and the order.
    for (int Row = 0; Row < Model->rowCount(); ++Row)
        Texts << Model->index(Row, 0).data().toString();
    return Texts;
}

class Completion : public ::testing::Test {
protected:
    Completion() : Windows(QUELLAR_DATA_DIR), Fake(*Windows.Prompts)
    {
        Previous = SetPrompts(std::make_unique<TRealInputBox>(Fake));
        Windows.Quellar.show();
        // The input box can only take the keyboard focus that RequestTable asserts if the
        // application is active, so the main window must be active first.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Windows.Quellar));
    }
    ~Completion() override
    {
        // Destroys the wrapper while the scripted prompts it refers to are still alive; the
        // members go only after this body.
        SetPrompts(std::move(Previous));
        Windows.Conj.hide();
        Windows.Quellar.hide();
    }

    // "Conjugation table" in the real input box, worked by Learner.
    void RequestTable(const std::function<void(QInputDialog&, QLineEdit&, QCompleter&)>& Learner)
    {
        // The first function opens the box and the second works it while it is open. The result
        // tells whether a box of this type came at all.
        const bool Came = WorkModalBox<QInputDialog>([this] { Windows.Quellar.Form()->mConjConj->trigger(); },
                                                     [&](QInputDialog& Box) {
                                                         QLineEdit* Edit = Box.findChild<QLineEdit*>();
                                                         // A failed ASSERT leaves only this inner function,
                                                         // so Learner is called just when the edit exists,
                                                         // has the focus and has a completer.
                                                         ASSERT_NE(Edit, nullptr);
                                                         ASSERT_EQ(QApplication::focusWidget(), Edit);
                                                         ASSERT_NE(Edit->completer(), nullptr);
                                                         Learner(Box, *Edit, *Edit->completer());
                                                     });
        EXPECT_TRUE(Came) << "no input box";
    }

    // Declaration order matters here: Fake is bound to something reached through Windows, so
    // Windows must be built first.
    TQuellarWindows Windows;
    TFakePrompts& Fake;
    std::unique_ptr<TPrompts> Previous;
};

TEST_F(Completion, TypedBeginningOffersTheListedVerbsInListOrder)
{
    RequestTable([](QInputDialog& Box, QLineEdit& Edit, QCompleter& Completer) {
        struct TStep {
            const char* Typed;
            QStringList Offered;
        };
        // The keys add up, so the steps stand for "t", "te" and "ten". The "e" drops toser, traer
        // and torcer, and the "n" then drops temer.
        const TStep Steps[] = {
            {"t", {u"temer"_s, u"toser"_s, u"tener"_s, u"traer"_s, u"tender"_s, u"torcer"_s}},
            {"e", {u"temer"_s, u"tener"_s, u"tender"_s}}, // the list's order, not the alphabet's
            {"n", {u"tener"_s, u"tender"_s}},
        };
        for (const TStep& Step : Steps) {
            SCOPED_TRACE(Step.Typed);
            Type(Edit, QString::fromUtf8(Step.Typed));
            EXPECT_EQ(Offered(Completer), Step.Offered);
        }
        // The first Down selects "tener", the second "tender". With an offer selected, Return goes
        // to the list and only fills the edit.
        Key(Edit, Qt::Key_Down);
        Key(Edit, Qt::Key_Down);
        Key(Edit, Qt::Key_Return); // takes the offer, the box stays
        EXPECT_EQ(Edit.text(), u"tender"_s);
        EXPECT_TRUE(Box.isVisible());
        // The list has closed by now, so this Return reaches the edit and ends the box with
        // "tender".
        Key(Edit, Qt::Key_Return);
    });
    EXPECT_TRUE(Fake.Messages.empty());
    EXPECT_EQ(TableTitle(Windows.Conj), u"Conjugation of the verb \"tender\"."_s);
    EXPECT_TRUE(Windows.Conj.isVisible());
}

// A click as the window system delivers it: to the list while it is open.
void ClickOnScreen(QInputDialog& Box, QWidget* Target)
{
    // The click goes to the box's native window at the place of Target's centre, so Qt routes it
    // past an open list as it does a real click. Sent straight to the button, it would bypass the
    // list and prove nothing.
    QTest::mouseClick(Box.windowHandle(), Qt::LeftButton, {}, Target->mapTo(&Box, Target->rect().center()));
}

QAbstractButton* BoxButton(QInputDialog& Box, QDialogButtonBox::StandardButton Which)
{
    return Box.findChild<QDialogButtonBox*>()->button(Which);
}

TEST_F(Completion, AVerbTypedInFullOpensItsTableWithOneReturnWhileOffersShow)
{
    for (const char* Verb : {"tener", "ver"}) { // "ver" is offered with "verter" and more
        SCOPED_TRACE(Verb);
        // Hidden first, so that the visible table at the end of the round was opened by this verb
        // and not by the one before.
        Windows.Conj.hide();
        RequestTable([&](QInputDialog& Box, QLineEdit& Edit, QCompleter& Completer) {
            Type(Edit, QString::fromUtf8(Verb));
            // Makes sure the list is open and holds the verb itself, so the Return below is really
            // sent to the list. No offer has been selected with the arrow keys, so that one key
            // must end the box.
            ASSERT_TRUE(Offered(Completer).contains(QString::fromUtf8(Verb)));
            Key(Edit, Qt::Key_Return);
            EXPECT_FALSE(Box.isVisible()) << "the first Return only closed the offers";
        });
        EXPECT_TRUE(Fake.Messages.empty());
        EXPECT_EQ(TableTitle(Windows.Conj),
                  u"Conjugation of the verb \""_s + QString::fromUtf8(Verb) + u"\"."_s);
        EXPECT_TRUE(Windows.Conj.isVisible());
    }
}

TEST_F(Completion, OneClickOnOkOrCancelActsWhateverTheOffersShow)
{
    RequestTable([](QInputDialog& Box, QLineEdit& Edit, QCompleter& Completer) {
        Type(Edit, u"tener"_s);
        ASSERT_TRUE(Completer.popup()->isVisible());
        ClickOnScreen(Box, BoxButton(Box, QDialogButtonBox::Ok));
        // The click arrives through the window's event handling, so the end of the box is waited
        // for and not read off at once.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !Box.isVisible(); }))
            << "one click on OK did not end the box";
    });
    EXPECT_EQ(TableTitle(Windows.Conj), u"Conjugation of the verb \"tener\"."_s);
    EXPECT_TRUE(Windows.Conj.isVisible());
    // Cleared away so that the last check can tell that Cancel opened no table.
    Windows.Conj.hide();

    RequestTable([](QInputDialog& Box, QLineEdit& Edit, QCompleter& Completer) {
        Type(Edit, u"t"_s);
        ASSERT_TRUE(Completer.popup()->isVisible());
        ClickOnScreen(Box, BoxButton(Box, QDialogButtonBox::Cancel));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !Box.isVisible(); }));
    });
    EXPECT_TRUE(Fake.Messages.empty());
    EXPECT_FALSE(Windows.Conj.isVisible());
}

TEST_F(Completion, OffersNeverCoverOkOrCancelAndTheBoxHoldsItsTextsOnOneLine)
{
    RequestTable([](QInputDialog& Box, QLineEdit& Edit, QCompleter& Completer) {
        EXPECT_GE(Box.width(), 300);
        const QLabel* Prompt = Box.findChild<QLabel*>();
        ASSERT_NE(Prompt, nullptr);
        // The prompt's text must fit the label's width, and the label must be lower than two lines
        // of its font; together they rule out a wrapped prompt.
        EXPECT_LE(QFontMetrics(Prompt->font()).horizontalAdvance(Prompt->text()),
                  Prompt->contentsRect().width());
        EXPECT_LT(Prompt->height(), 2 * QFontMetrics(Prompt->font()).height()) << "the prompt wraps";
        EXPECT_GE(Box.width(), QFontMetrics(Box.font()).horizontalAdvance(Box.windowTitle()) + 100)
            << "no room for the caption beside the title bar's buttons";
        // The offers shrink from six to three to two, so the list's size and place are checked
        // anew after each letter.
        for (const char* Typed : {"t", "e", "n"}) {
            Type(Edit, QString::fromUtf8(Typed));
            const QWidget* List = Completer.popup();
            ASSERT_TRUE(List->isVisible());
            // The list is a window of its own, so it and the buttons are compared in global
            // coordinates.
            const QRect Over(List->mapToGlobal(QPoint(0, 0)), List->size());
            for (auto Which : {QDialogButtonBox::Ok, QDialogButtonBox::Cancel}) {
                const QAbstractButton* B = BoxButton(Box, Which);
                EXPECT_FALSE(Over.intersects(QRect(B->mapToGlobal(QPoint(0, 0)), B->size())))
                    << B->text().toStdString() << " is covered after \"" << Typed << "\"";
            }
            // Nor the prompt, nor the title bar with the caption above it.
            EXPECT_FALSE(Over.intersects(QRect(Prompt->mapToGlobal(QPoint(0, 0)), Prompt->size())))
                << "the prompt is covered after \"" << Typed << "\"";
            EXPECT_GE(Over.top(), Box.frameGeometry().top()) << "the title bar is covered";
        }
        // The first Escape closes the list. The second then goes to the edit and cancels the box.
        Key(Edit, Qt::Key_Escape);
        Key(Edit, Qt::Key_Escape);
    });
}

TEST_F(Completion, OffersOpenUpwardsInsideTheScreenWhereNoRoomIsLeftBelowTheBox)
{
    RequestTable([](QInputDialog& Box, QLineEdit& Edit, QCompleter& Completer) {
        const QRect Screen = Box.screen()->availableGeometry();
        // Leaves three pixel rows free below the frame. With a screen bottom of 799 and a frame
        // 150 high, the box moves to 647 and its last row is 796.
        Box.move(Box.x(), Screen.bottom() - Box.frameGeometry().height() - 2);
        Type(Edit, u"t"_s);
        const QWidget* List = Completer.popup();
        ASSERT_TRUE(List->isVisible());
        const QRect Over(List->mapToGlobal(QPoint(0, 0)), List->size());
        EXPECT_TRUE(Screen.contains(Over)) << Over.top() << " to " << Over.bottom();
        EXPECT_LT(Over.bottom(), Edit.mapToGlobal(QPoint(0, 0)).y()) << "not above the edit";
        for (auto Which : {QDialogButtonBox::Ok, QDialogButtonBox::Cancel}) {
            const QAbstractButton* B = BoxButton(Box, Which);
            EXPECT_FALSE(Over.intersects(QRect(B->mapToGlobal(QPoint(0, 0)), B->size())))
                << B->text().toStdString() << " is covered";
        }
        Key(Edit, Qt::Key_Escape);
        Key(Edit, Qt::Key_Escape);
    });
}

TEST_F(Completion, LetterCaseCountsLikeTheLookup)
{
    RequestTable([](QInputDialog&, QLineEdit& Edit, QCompleter& Completer) {
        // The list has verbs beginning with "te" but none with "Te". The next letters make it
        // "Tener", which the lookup must refuse just as the offers did.
        Type(Edit, u"Te"_s);
        EXPECT_TRUE(Offered(Completer).isEmpty());
        Type(Edit, u"ner"_s);
        Key(Edit, Qt::Key_Return);
    });
    ASSERT_EQ(Fake.Messages.size(), 1u);
    EXPECT_EQ(Fake.Messages[0].Caption, "Unknown verb");
    EXPECT_EQ(Fake.Messages[0].Text, "This application only conjuagtes the 100 verbs in the list!");
}

TEST_F(Completion, VerbNotListedIsStillRefused)
{
    struct TRow {
        const char* Typed;
        const char* Caption;
    };
    // "tejer" ends in -er but is not listed; "tenerse" does not end in -er. The caption tells the
    // two refusals apart.
    const TRow Rows[] = {{"tejer", "Unknown verb"}, {"tenerse", "Invalid verb"}};
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.Typed);
        // Both rows share one fixture, and the check below expects exactly one message from the
        // current row.
        Fake.Messages.clear();
        RequestTable([&](QInputDialog&, QLineEdit& Edit, QCompleter&) {
            Type(Edit, QString::fromUtf8(Row.Typed));
            // No offer is taken unasked: Return ends the box with the typed text.
            if (Edit.completer()->popup()->isVisible()) Key(Edit, Qt::Key_Escape);
            Key(Edit, Qt::Key_Return);
        });
        ASSERT_EQ(Fake.Messages.size(), 1u);
        EXPECT_EQ(Fake.Messages[0].Caption, Row.Caption);
        EXPECT_FALSE(Windows.Conj.isVisible());
    }
}

TEST_F(Completion, RequestOffersEveryListedVerbOnceAndTheNumberBoxNone)
{
    // Replaces the real input box for this test, so both requests are answered from the script and
    // their arguments can be read afterwards.
    TScopedFakePrompts Scripted; // records what the window asks for
    Windows.Quellar.Form()->mConjConj->trigger();
    Windows.Quellar.Form()->mOptionsQuestions->trigger();
    ASSERT_EQ(Scripted->Inputs.size(), 2u);
    const std::vector<std::string>& Verbs = Scripted->Inputs[0].Completions;
    const TQuellarState S = StateOf(Windows.Quellar);
    // Equal lengths keep the index in the loop below within both lists; comparing place by place
    // then proves the same verbs in the same order, with none left out or added.
    ASSERT_EQ(Verbs.size(), S.Verbs.size());
    for (std::size_t I = 0; I < Verbs.size(); ++I)
        EXPECT_EQ(Verbs[I], S.Verbs[I].Infinitive);
    EXPECT_TRUE(Scripted->Inputs[1].Completions.empty());
}

} // namespace
