// What the main window teaches beyond the verdict: the diagnosis line under
// it, the round that asks the missed questions again, leaving out vosotros;
// and the verb's meaning in the table window. Driven by keys and clicks.

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "qlr_scale.h"
#include "quellar_windows.h"
#include "ui_qlr_conj.h"

using namespace qlr;
using namespace Qt::StringLiterals;

namespace {

// Plays a learner at the main window, with keys and mouse clicks where the path matters, and reads
// the result from the labels, fields and menu entries. The Trainer fixture types answers, clicks
// "Question" and opens menus by mnemonic; the expected answer is taken from the window's state,
// since questions are drawn and not fixed. Tests on missed questions depend on order: a round must
// end or be reset before its misses can be repeated. The last fixture writes its own verb list
// before the windows are built, to control the meanings shown.
constexpr bool Y = true;
constexpr bool N = false;

// Shared helpers of the tests below. An ASSERT inside one of them returns from that helper alone,
// so the calling test goes on after the failure.
class Trainer : public QuellarWindowsTest {
protected:
    // Types Text into the answer box key by key and clicks "Answer".
    void TypeAnswer(const std::string& Text)
    {
        F()->edAnswer->setFocus();
        // One key event per character, an accented letter as its text.
        for (const QChar C : QString::fromStdString(Text)) {
            // The o of "teno" (0x6F) goes out as a plain key. An ñ (0xF1) lies above ASCII, so its
            // event has an unknown key code and the character as its text.
            if (C.unicode() < 0x80)
                QTest::keyClick(F()->edAnswer, static_cast<char>(C.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, F()->edAnswer, Qt::Key_unknown, QString(C), Qt::NoModifier);
        }
        // Checks that each character arrived. A lost key would otherwise look like a false answer
        // and blame the verdict or the diagnosis.
        ASSERT_EQ(F()->edAnswer->text().toStdString(), Text);
        QTest::mouseClick(F()->btAnswer, Qt::LeftButton);
    }
    void ClickQuestion() { QTest::mouseClick(F()->btQuestion, Qt::LeftButton); }

    // Chooses an entry of the Conjugation or Options menu by its mnemonic.
    void ChooseByKeys(Qt::Key Title, QMenu* Menu, Qt::Key Entry)
    {
        QTest::keyClick(&W, Title, Qt::AltModifier);
        // The entry's mnemonic works without Alt, but just in an open menu, so the key waits until
        // the menu is visible. The helper returns after the menu has closed again.
        ASSERT_TRUE(QTest::qWaitFor([&] { return Menu->isVisible(); }));
        QTest::keyClick(Menu, Entry);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !Menu->isVisible(); }));
    }

    QString Diagnosis() const { return F()->laDiagnosis->text(); }
};

// ---------------------------------------------------------------- the diagnosis line

TEST_F(Trainer, DiagnosisLineStandsInTheFreeBandAboveTheLetterButtons)
{
    QLabel* L = F()->laDiagnosis;
    EXPECT_EQ(L->geometry(), DesignRect(QRect(10, 222, 694, 30)));
    // The geometry above is relative to the parent, so it holds for the window's layout just with
    // this parent.
    EXPECT_EQ(L->parentWidget(), W.centralWidget());
    EXPECT_DOUBLE_EQ(L->font().pointSizeF(), DesignPt(15));
    EXPECT_FALSE(L->font().bold());
    EXPECT_EQ(RoleColour(L, QPalette::WindowText), NormalColour(L, QPalette::WindowText));
    EXPECT_TRUE(L->text().isEmpty());
    // The window keeps its size.
    EXPECT_EQ(W.centralWidget()->size(), QSize(706, 238));
}

TEST_F(Trainer, AFalseAnswerIsDiagnosedUnderTheUnchangedVerdictAndReadOutAsItsText)
{
    ChooseExercise({Y, Y, Y, Y, N, N, N, Y, N, Y, N}); // the indicative only: every answer has a pronoun
    ShowMain();
    ClickQuestion();
    const std::string Expected = S().ExpectedAnswer;
    // Splits pronoun and verb at the first blank. With "yo tengo" Blank is 2: substr(3) types
    // "tengo", and substr(0, 2) puts "yo" into the expected sentence.
    const std::size_t Blank = Expected.find(' ');
    ASSERT_NE(Blank, std::string::npos) << Expected;
    TypeAnswer(Expected.substr(Blank + 1));
    EXPECT_EQ(F()->edEvaluation->text().toStdString(), "False! Correct answer is: " + Expected);
    EXPECT_EQ(RoleColour(F()->edEvaluation, QPalette::Text), ShownAsText(clRed));
    const QString Sentence =
        u"The subject pronoun is missing: "_s + QString::fromStdString(Expected.substr(0, Blank)) + u"."_s;
    EXPECT_EQ(Diagnosis(), Sentence);
    // A screen reader takes the accessible name, so it must change together with the visible text
    // and be emptied with it below.
    EXPECT_EQ(F()->laDiagnosis->accessibleName(), Sentence);

    // The next question empties it with the verdict.
    ClickQuestion();
    EXPECT_TRUE(F()->edEvaluation->text().isEmpty());
    EXPECT_TRUE(Diagnosis().isEmpty());
    EXPECT_TRUE(F()->laDiagnosis->accessibleName().isEmpty());

    // Only the blanks wrong.
    TypeAnswer(" " + S().ExpectedAnswer);
    // The answer was right but for one blank in front; the verdict is still false, and the line
    // says why.
    EXPECT_EQ(Diagnosis(), u"Only the blanks are wrong."_s);

    // Nothing said where no rule fits, nor after a right answer.
    ClickQuestion();
    // Shares nothing with a Spanish form, so the verdict stands alone and the line stays empty.
    TypeAnswer("xyz");
    EXPECT_EQ(F()->edEvaluation->text().toStdString(), "False! Correct answer is: " + S().ExpectedAnswer);
    EXPECT_TRUE(Diagnosis().isEmpty());
    ClickQuestion();
    TypeAnswer(S().ExpectedAnswer);
    EXPECT_EQ(F()->edEvaluation->text(), u"Correct answer!"_s);
    EXPECT_TRUE(Diagnosis().isEmpty());

    // And the reset empties it.
    ClickQuestion();
    // A false answer just before the reset, so that NewRound has a verdict to clear.
    TypeAnswer("Z" + S().ExpectedAnswer);
    NewRound();
    EXPECT_TRUE(Diagnosis().isEmpty());
    W.hide();
}

TEST_F(Trainer, TheRegularFormOfAnIrregularVerbIsNamedWithItsMark)
{
    ShowMain();
    W.ResetExercise(1000);
    // Draw until tener's first person singular present comes up.
    bool Found = false;
    // The draw cannot be steered, so questions are skipped until the wanted one is open. Found
    // ends the loop before another click replaces it, and the bound keeps a question that does not
    // come up from hanging the test.
    for (int I = 0; I < 3000 && !Found; ++I) {
        ClickQuestion();
        Found = S().QuestionText == "tener, present, 1st pers sg";
    }
    ASSERT_TRUE(Found);
    // The regular pattern takes the stem ten- and adds -o, giving "teno". The right form "tengo"
    // has a g added, which is the mark the diagnosis names.
    TypeAnswer("yo teno");
    EXPECT_EQ(Diagnosis(), u"That is the regular form; here tener has added consonants."_s);
    W.hide();
}

// ---------------------------------------------------------------- the repeat round

TEST_F(Trainer, MissedQuestionsAreAskedAgainInTheirOrderAndCanBeRepeatedInTurn)
{
    ShowMain();
    // Four questions make the round: the second is answered falsely, the third skipped, so Missed
    // holds those two in that order.
    W.ResetExercise(4);
    EXPECT_FALSE(F()->mConjRepeat->isEnabled());
    std::vector<std::string> Missed;
    // 1 right, 2 false, 3 skipped, 4 right.
    ClickQuestion();
    EXPECT_FALSE(F()->mConjRepeat->isEnabled()) << "an exercise is under way";
    TypeAnswer(S().ExpectedAnswer);
    EXPECT_FALSE(F()->mConjRepeat->isEnabled());
    ClickQuestion();
    // Noted while the question is open, because the next click replaces QuestionText.
    Missed.push_back(S().QuestionText);
    TypeAnswer("wrong");
    ClickQuestion();
    Missed.push_back(S().QuestionText);
    // Clicking "Question" with the third still unanswered skips it, and a skipped question counts
    // as missed.
    ClickQuestion();
    TypeAnswer(S().ExpectedAnswer);
    ASSERT_EQ(Fake.Messages.size(), 1u);
    EXPECT_EQ(Fake.Messages[0].Text, "All exercise questions have been done.");
    // The entry was disabled during the round although two questions had been missed; the fourth
    // answer ends the round and enables it.
    EXPECT_TRUE(F()->mConjRepeat->isEnabled());

    Fake.Messages.clear();
    ChooseByKeys(Qt::Key_C, F()->mConj, Qt::Key_R);
    EXPECT_EQ(F()->laQuestion->text(), u"Repeat 1/2:"_s);
    EXPECT_EQ(F()->edExercise->text().toStdString(), Missed[0]);
    EXPECT_TRUE(Asking());
    EXPECT_TRUE(F()->edQuestion->text().isEmpty()) << "a new round shows no score yet";
    EXPECT_FALSE(F()->mConjRepeat->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), F()->edAnswer);
    TypeAnswer(S().ExpectedAnswer);
    // The repeat round keeps its own score. One right of one is 100%; after the false second
    // answer it is one of two, 50%.
    EXPECT_EQ(F()->edQuestion->text(), u"1"_s);
    EXPECT_EQ(F()->edSuccess->text(), u"100%"_s);
    ClickQuestion();
    EXPECT_EQ(F()->laQuestion->text(), u"Repeat 2/2:"_s);
    EXPECT_EQ(F()->edExercise->text().toStdString(), Missed[1]);
    TypeAnswer("still wrong");
    ASSERT_EQ(Fake.Messages.size(), 1u);
    EXPECT_EQ(Fake.Messages[0].Caption, "End of exercise");
    EXPECT_EQ(Fake.Messages[0].Text, "All missed questions have been asked again.");
    EXPECT_EQ(Fake.Messages[0].Kind, TMessageKind::Information);
    EXPECT_EQ(F()->edQuestion->text(), u"2"_s);
    EXPECT_EQ(F()->edCorrect->text(), u"1"_s);
    EXPECT_EQ(F()->edFalse->text(), u"1"_s);
    EXPECT_EQ(F()->edSuccess->text(), u"50%"_s);
    EXPECT_FALSE(F()->btQuestion->isEnabled());

    // The one missed again, once more.
    ASSERT_TRUE(F()->mConjRepeat->isEnabled());
    // The misses of the repeat round form the next list: just the second question failed again, so
    // the label counts 1/1.
    F()->mConjRepeat->trigger();
    EXPECT_EQ(F()->laQuestion->text(), u"Repeat 1/1:"_s);
    EXPECT_EQ(F()->edExercise->text().toStdString(), Missed[1]);
    TypeAnswer(S().ExpectedAnswer);
    EXPECT_FALSE(F()->mConjRepeat->isEnabled()) << "nothing was missed";
    W.hide();
}

TEST_F(Trainer, MissedQuestionsOutliveTheActivationResetButNotAnotherSelection)
{
    ShowMain();
    // A round of one question ends with its first answer, so a single false one enables the entry.
    W.ResetExercise(1);
    ClickQuestion();
    const std::string Missed = S().QuestionText;
    TypeAnswer("wrong");
    ASSERT_TRUE(F()->mConjRepeat->isEnabled());

    // To the table and back: the exercise is reset, the missed question kept.
    RequestTable("comer");
    // The table has to become active first, so that the main window's return is a real activation;
    // that is what resets the exercise.
    ActivateAndWait(Conj);
    Conj.hide();
    ActivateAndWait(W);
    EXPECT_EQ(F()->laQuestion->text(), u"Question:"_s);
    EXPECT_TRUE(F()->mConjRepeat->isEnabled());

    // "New exercise" with the same choice keeps it, and only before the first question.
    RunNewExercise([](TfSelectEx& Dialog) { Dialog.Form()->btCancel->click(); });
    EXPECT_TRUE(F()->mConjRepeat->isEnabled());
    ClickQuestion();
    // Disabled while a question is open, but the list survives: after NewRound the entry is back
    // and still asks the same question.
    EXPECT_FALSE(F()->mConjRepeat->isEnabled());
    NewRound();
    ASSERT_TRUE(F()->mConjRepeat->isEnabled());
    F()->mConjRepeat->trigger();
    EXPECT_EQ(F()->edExercise->text().toStdString(), Missed);
    // Leaves the repeat round with its question unanswered, so it is still missed when the
    // selection changes.
    NewRound();

    // Another choice drops it.
    ChooseExercise({Y, Y, Y, Y, Y, Y, N, Y, N, Y, N});
    EXPECT_FALSE(F()->mConjRepeat->isEnabled());
    W.hide();
}

// ---------------------------------------------------------------- vosotros

TEST_F(Trainer, LeavingOutVosotrosNeverAsksTheSecondPersonPlural)
{
    ShowMain();
    EXPECT_FALSE(F()->mOptionsNoVosotros->isChecked());
    // Starts a round long enough for Count draws, skips through them and counts the questions for
    // the second person plural; each comparison adds 0 or 1.
    const auto Ask = [&](int Count) {
        int Vosotros = 0;
        W.ResetExercise(1000);
        for (int I = 0; I < Count; ++I) {
            ClickQuestion();
            Vosotros += S().QuestionText.find("2nd pers pl") != std::string::npos;
        }
        return Vosotros;
    };
    ChooseByKeys(Qt::Key_O, F()->mOptions, Qt::Key_L);
    EXPECT_TRUE(F()->mOptionsNoVosotros->isChecked());
    EXPECT_EQ(Ask(300), 0);
    // The table keeps every form.
    RequestTable("comer");
    ActivateAndWait(Conj);
    // The option limits the questions, not the table, which still shows comer's vosotros form.
    EXPECT_TRUE(Conj.findChild<QLineEdit*>(u"edIndPres22"_s)->text().startsWith(u"vosotros com"_s));
    Conj.hide();
    F()->mOptionsNoVosotros->trigger();
    EXPECT_FALSE(F()->mOptionsNoVosotros->isChecked());
    // The counter-check: with the option off the same draws do reach this person, so the 0 above
    // was the option's doing.
    EXPECT_GT(Ask(300), 0);
    W.hide();
}

// ---------------------------------------------------------------- the meaning

TEST_F(Trainer, TheTableShowsTheVerbsMeaningCentredUnderTheTitle)
{
    const QLabel* Title = Conj.findChild<QLabel*>(u"stTitle"_s);
    const QLabel* Meaning = Conj.findChild<QLabel*>(u"stMeaning"_s);
    ASSERT_TRUE(Meaning);
    ShowMain();
    RequestTable("tener");
    ActivateAndWait(Conj);
    EXPECT_EQ(Meaning->text(), u"to have"_s);
    EXPECT_EQ(Meaning->accessibleName(), u"to have"_s);
    EXPECT_TRUE(Meaning->alignment() & Qt::AlignHCenter);
    // Same left edge and width as the title, together with centred text, put the meaning on the
    // title's axis.
    EXPECT_EQ(Meaning->x(), Title->x());
    EXPECT_EQ(Meaning->width(), Title->width());
    // QRect::bottom() is y + height − 1, so a title at y 10 with height 20 ends at 29 and the
    // meaning may start at 30.
    EXPECT_GE(Meaning->y(), Title->geometry().bottom() + 1);
    EXPECT_DOUBLE_EQ(Meaning->font().pointSizeF(), DesignPt(15));
    // Another verb, another meaning.
    RequestTable("soler");
    // The table is already active from the first request. Going through the main window makes the
    // next wait stand for a new activation.
    ActivateAndWait(W);
    ActivateAndWait(Conj);
    EXPECT_EQ(Meaning->text(), u"to be used to, no imperative"_s);
    Conj.hide();
    W.hide();
}

// A data folder of its own: comer without a meaning, tener with one far
// wider than the window.
class TMeaningFolder {
protected:
    TMeaningFolder()
    {
        const std::filesystem::path Root = Dir.path().toStdString();
        std::filesystem::create_directory(Root / "verbs");
        for (const char* Model : {"vender.ini", "tener.ini"})
            std::filesystem::copy_file(std::filesystem::path(QUELLAR_DATA_DIR) / "verbs" / Model,
                                       Root / "verbs" / Model);
        // The stream is a temporary, closed at the end of this statement, so the list is
        // completely written when the windows read it. The comer line stops after its class letter
        // and so has no meaning.
        std::ofstream(Root / "verbs.txt") << "vender         T to sell\n"
                                             "comer          R\n"
                                             "tener          I "
                                          << LongMeaning.toStdString() << "\n";
    }
    // Sixty times nine characters plus seven gives 547, far more than one line of the table window
    // holds.
    const QString LongMeaning = u"to have, "_s.repeated(60) + u"to hold"_s;
    QTemporaryDir Dir;
};

// The order of the bases matters: TMeaningFolder is built first, so the files exist when
// QuellarWindowsTest loads them, and destroyed last, after the windows.
class TableMeaning : public TMeaningFolder, public QuellarWindowsTest {
protected:
    // The byte array behind constData() is a temporary that lives until the base constructor
    // returns, so the pointer is valid during that call.
    TableMeaning() : QuellarWindowsTest(Dir.path().toUtf8().constData()) {}
};

TEST_F(TableMeaning, IsEmptyWithoutOneAndCutOnScreenOnlyWhenTooWide)
{
    const QLabel* Meaning = Conj.findChild<QLabel*>(u"stMeaning"_s);
    ShowMain();
    RequestTable("tener");
    ActivateAndWait(Conj);
    // Cut to the line, whole for the screen reader and in the tooltip.
    EXPECT_LE(Meaning->fontMetrics().horizontalAdvance(Meaning->text()), Meaning->contentsRect().width());
    // The start of the meaning is kept and the end is cut, while the accessible name and tooltip
    // hold all of it.
    EXPECT_TRUE(Meaning->text().startsWith(u"to have, to have"_s)) << Meaning->text().toStdString();
    EXPECT_NE(Meaning->text(), LongMeaning);
    EXPECT_EQ(Meaning->accessibleName(), LongMeaning);
    EXPECT_EQ(Meaning->toolTip(), LongMeaning);

    // Asked after tener on purpose: text, accessible name and tooltip must be emptied, not left
    // over from the verb before.
    RequestTable("comer");
    ActivateAndWait(W);
    ActivateAndWait(Conj);
    EXPECT_TRUE(Meaning->text().isEmpty());
    EXPECT_TRUE(Meaning->accessibleName().isEmpty());
    EXPECT_TRUE(Meaning->toolTip().isEmpty());
    Conj.hide();
    W.hide();
}

} // namespace
