#pragma once
// The program's four windows, built the way the program builds them at start,
// in a data folder of their own and with scripted prompts.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>
#include <QTest>
#include <QTimer>
#include <array>
#include <filesystem>
#include <functional>

#include "fake_prompts.h"
#include "qlr_colour.h"
#include "qlr_conj.h"
#include "qlr_ex.h"
#include "qlr_exercise.h"
#include "qlr_help.h"
#include "qlr_main.h"
#include "qlr_model_file.h"
#include "qlr_start.h"
#include "qlr_verb_list.h"
#include "ui_qlr_ex.h"
#include "ui_qlr_main.h"

// The tests speak the program's own names.
using namespace qlr;

// What the main window holds and its session counts, as one value to compare.
struct TQuellarState {
    TVerbList Verbs;
    std::string VerbListError;
    int QuestionsTotal = 0;
    int QuestionsSetting = 0;
    int CorrectCount = 0;
    int FalseCount = 0;
    int QuestionNo = 0;
    TExerciseSelection Selection;
    std::string QuestionText;
    std::string ExpectedAnswer;
    std::string TypedAnswer;
    bool UseImpPron = false;
    TVerb QuestionVerb; // the current question's
};

inline TQuellarState StateOf(const TfQuellar& W)
{
    const TQuellarSettings& Set = W.Settings();
    const TExerciseSession& Ses = W.Session();
    return {Set.Verbs,
            Set.VerbListError,
            Ses.QuestionsTotal(),
            Set.QuestionsSetting,
            Ses.CorrectCount(),
            Ses.FalseCount(),
            Ses.QuestionNo(),
            Set.Selection,
            Ses.Current().QuestionText,
            Ses.Current().ExpectedAnswer,
            Ses.TypedAnswer(),
            Set.UseImpPron,
            Ses.Current().Verb.Verb};
}

// Works in Folder for its lifetime.
class TScopedWorkDir {
public:
    explicit TScopedWorkDir(const std::filesystem::path& Folder) : Previous(std::filesystem::current_path())
    {
        std::filesystem::current_path(Folder);
    }
    ~TScopedWorkDir() { std::filesystem::current_path(Previous); }
    TScopedWorkDir(const TScopedWorkDir&) = delete;
    TScopedWorkDir& operator=(const TScopedWorkDir&) = delete;

private:
    std::filesystem::path Previous;
};

// Sets the default locale for its lifetime.
class TScopedLocale {
public:
    explicit TScopedLocale(const QLocale& Locale) { QLocale::setDefault(Locale); }
    ~TScopedLocale() { QLocale::setDefault(Previous); }

private:
    QLocale Previous;
};

// The fakes are installed before the main window loads the verb list, so an
// error at start lands in them too.
struct TQuellarWindows {
    explicit TQuellarWindows(const std::filesystem::path& Folder) : Dir(Folder) {}

    TScopedWorkDir Dir;
    TScopedFakePrompts Prompts;
    TWindows All; // as the program builds them
    TModelFileCache& ModelFileCache = All.ModelFileCache;
    TfQuellar& Quellar = All.Quellar;
    TfConj& Conj = All.Conj;
    TfSelectEx& SelectEx = All.SelectEx;
    TfHelp& Help = All.Help;
};

using TChoices = std::array<bool, 11>; // cbRegular .. cbFem

inline const TChoices DefaultChoices = {true, true, true, true, true, false, false, true, false, true, false};

// The selection's choices in the order of the boxes cbRegular .. cbFem.
inline TChoices ChoicesOf(const TExerciseSelection& Selection)
{
    const std::array<TChoice, 11> Order = {
        TVerbGroup::Regular, TVerbGroup::Irregular, TVerbGroup::SemiIrregular, TMood::Indicative,
        TMood::Subjunctive,  TMood::Imperative,     TMood::Participle,         TForm::Affirmative,
        TForm::Negative,     TGender::Masculine,    TGender::Feminine};
    TChoices States{};
    for (std::size_t I = 0; I < Order.size(); ++I)
        States[I] = IsChosen(Selection, Order[I]);
    return States;
}

inline std::array<QCheckBox*, 11> ChoiceBoxes(const TfSelectEx& Dialog)
{
    const Ui::TfSelectEx* F = Dialog.Form();
    return {F->cbRegular, F->cbIrregular, F->cbSemiIrregular, F->cbInd,  F->cbSubj, F->cbImp,
            F->cbPart,    F->cbAff,       F->cbNeg,           F->cbMasc, F->cbFem};
}

inline TChoices Choices(const TfSelectEx& Dialog)
{
    TChoices States{};
    const auto Boxes = ChoiceBoxes(Dialog);
    for (std::size_t I = 0; I < Boxes.size(); ++I)
        States[I] = Boxes[I]->isChecked();
    return States;
}

inline void SetChoices(TfSelectEx& Dialog, const TChoices& States)
{
    const auto Boxes = ChoiceBoxes(Dialog);
    for (std::size_t I = 0; I < Boxes.size(); ++I)
        Boxes[I]->setChecked(States[I]);
}

inline QColor RoleColour(const QWidget* W, QPalette::ColorRole Role)
{
    return W->palette().color(QPalette::Active, Role);
}

inline QColor NormalColour(const QWidget* W, QPalette::ColorRole Role)
{
    return QApplication::palette(W).color(QPalette::Active, Role);
}

// How the windows show Colour as text on the theme's base.
inline QColor ShownAsText(TColor Colour)
{
    return ReadableShade(Colour, QApplication::palette().color(QPalette::Active, QPalette::Base));
}

// What the table shows the learner: its title, the meaning under it, a cell's text.
inline QString TableTitle(const TfConj& Conj)
{
    return Conj.findChild<QLabel*>(QStringLiteral("stTitle"))->text();
}

inline QString TableMeaning(const TfConj& Conj)
{
    return Conj.findChild<QLabel*>(QStringLiteral("stMeaning"))->accessibleName();
}

inline QString TableCell(const TfConj& Conj, const char* Name)
{
    return Conj.findChild<QLineEdit*>(QLatin1StringView(Name))->text();
}

// The title the table shows once it is on screen, which fills it: the start
// title "Conjugation." as long as no request has reached it. A hidden table
// is hidden again.
inline QString TitleWhenShown(TfConj& Conj)
{
    const bool Hidden = !Conj.isVisible();
    Conj.show();
    const QString Title = TableTitle(Conj);
    if (Hidden) Conj.hide();
    return Title;
}

inline const QColor Red(255, 0, 0);
inline const QColor Yellow(255, 255, 0);
inline const QColor BrightGreen(0, 255, 0);

// A test on the four windows in a fixture folder below the fixtures.
class QuellarWindowsTest : public ::testing::Test {
protected:
    explicit QuellarWindowsTest(const char* Folder = "ui_main")
        : Windows(std::filesystem::path(QUELLAR_FIXTURES_DIR) / Folder), W(Windows.Quellar),
          Conj(Windows.Conj), SelectEx(Windows.SelectEx), Fake(*Windows.Prompts)
    {
        // Reproducible draws; the window seeded from the clock.
        W.Random().SeedRandom(20240607u);
    }

    Ui::TfQuellar* F() const { return W.Form(); }
    TQuellarState S() const { return StateOf(W); }

    // Shows the main window and waits until it is the active one, so that no
    // activation (which resets the exercise) is left pending.
    void ShowMain()
    {
        W.show();
        W.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&W));
    }

    void ActivateAndWait(QWidget& Window)
    {
        Window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
    }

    // Resets the exercise as the main window's activation does.
    void NewRound() { W.ResetExercise(S().QuestionsSetting); }

    // "Number of questions ..." answered with Text.
    void SetQuestions(const std::string& Text)
    {
        Fake.Answers.push_back(Text);
        F()->mOptionsQuestions->trigger();
    }

    // "Conjugation table" answered with Text.
    void RequestTable(const std::string& Text)
    {
        Fake.Answers.push_back(Text);
        F()->mConjConj->trigger();
    }

    // Runs "New exercise" while Learner works the modal dialog; Learner must close it.
    void RunNewExercise(const std::function<void(TfSelectEx&)>& Learner)
    {
        bool Ran = false;
        QTimer::singleShot(0, &SelectEx, [&] {
            Ran = true;
            EXPECT_TRUE(SelectEx.isVisible());
            Learner(SelectEx);
            if (SelectEx.isVisible()) {
                ADD_FAILURE() << "the dialog was left open";
                SelectEx.done(QDialog::Rejected);
            }
        });
        F()->mConjExercise->trigger();
        EXPECT_TRUE(Ran) << "the dialog was not shown modally";
    }

    // "New exercise" with the boxes set to States and OK.
    void ChooseExercise(const TChoices& States)
    {
        RunNewExercise([&](TfSelectEx& Dialog) {
            SetChoices(Dialog, States);
            Dialog.Form()->btOK->click();
        });
    }

    bool Ready() const { return F()->btQuestion->isEnabled() && !F()->btAnswer->isEnabled(); }
    bool Asking() const { return F()->btQuestion->isEnabled() && F()->btAnswer->isEnabled(); }

    TQuellarWindows Windows;
    TfQuellar& W;
    TfConj& Conj;
    TfSelectEx& SelectEx;
    TFakePrompts& Fake;
};
