#include "qlr_main.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLayout>
#include <QLocale>
#include <QPalette>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <algorithm>
#include <array>
#include <chrono>
#include <stdexcept>
#include <vector>

#include "number_text.h"
#include "qlr_app.h"
#include "qlr_captions.h"
#include "qlr_colour.h"
#include "qlr_conj.h"
#include "qlr_conj_render.h"
#include "qlr_ex.h"
#include "qlr_focus.h"
#include "qlr_help.h"
#include "qlr_model_file.h"
#include "qlr_prompts.h"
#include "qlr_scale.h"
#include "qlr_verb_list.h"
#include "qlr_version.h"
#include "ui_qlr_main.h"

namespace qlr {

const std::string AppCaption = "Spanish grammar";

namespace {

const std::array<std::string, 6> AccentLetters = {"\xC3\xA1", "\xC3\xA9", "\xC3\xAD",
                                                  "\xC3\xB3", "\xC3\xBA", "\xC3\xB1"};

} // namespace

// The question label grows to the right, where nothing stands beside it; the
// designed width is the least.
void SetQuestionCaption(QLabel* Label, const QString& Caption)
{
    Label->setText(Caption);
    GrowToText(Label, DesignPx(71));
}

TfQuellar::TfQuellar(TModelFileCache& ModelFileCache, const TOtherWindows& Others, QWidget* Parent)
    : QMainWindow(Parent), ui(std::make_unique<Ui::TfQuellar>()), FModelFileCache(ModelFileCache),
      FOthers(Others)
{
    ui->setupUi(this);
    ScaleDesignedWindow(this);
    // System menu, minimise and close; a fixed size, so no maximise.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The labels before the score boxes grow away from their boxes, keeping
    // the gap the design leaves before the box of "Questions".
    const int Gap = DesignPx(6);
    GrowBefore(ui->Label2, ui->edQuestion, Gap);
    GrowBefore(ui->Label3, ui->edCorrect, Gap);
    GrowBefore(ui->Label4, ui->edFalse, Gap);
    GrowBefore(ui->Label5, ui->edSuccess, Gap);
    GrowToText(ui->laQuestion, DesignPx(71));

    const auto OnClick = [this](QPushButton* Button, void (TfQuellar::*Handler)()) {
        ConnectGuarded(Button, &QPushButton::clicked, this, Handler);
    };
    const auto OnTrigger = [this](QAction* Action, void (TfQuellar::*Handler)()) {
        ConnectGuarded(Action, &QAction::triggered, this, Handler);
    };
    OnClick(ui->btQuestion, &TfQuellar::btQuestionClick);
    OnClick(ui->btAnswer, &TfQuellar::btAnswerClick);
    OnClick(ui->btLetter1, &TfQuellar::btLetter1Click);
    OnClick(ui->btLetter2, &TfQuellar::btLetter2Click);
    OnClick(ui->btLetter3, &TfQuellar::btLetter3Click);
    OnClick(ui->btLetter4, &TfQuellar::btLetter4Click);
    OnClick(ui->btLetter5, &TfQuellar::btLetter5Click);
    OnClick(ui->btLetter6, &TfQuellar::btLetter6Click);
    OnTrigger(ui->mConjExercise, &TfQuellar::mConjExerciseClick);
    OnTrigger(ui->mConjRepeat, &TfQuellar::mConjRepeatClick);
    OnTrigger(ui->mConjConj, &TfQuellar::mConjConjClick);
    OnTrigger(ui->mConjExit, &TfQuellar::mConjExitClick);
    OnTrigger(ui->mOptionsQuestions, &TfQuellar::mOptionsQuestionsClick);
    OnTrigger(ui->mOptionsDisplayConjSep, &TfQuellar::mOptionsDisplayConjSepClick);
    OnTrigger(ui->mOptionsDisplayConjColorIrreg, &TfQuellar::mOptionsDisplayConjColorIrregClick);
    OnTrigger(ui->mOptionsUseImpPron, &TfQuellar::mOptionsUseImpPronClick);
    OnTrigger(ui->mHelpGrammar, &TfQuellar::mHelpGrammarClick);
    OnTrigger(ui->mHelpHelp, &TfQuellar::mHelpHelpClick);
    OnTrigger(ui->mHelpAbout, &TfQuellar::mHelpAboutClick);
    // F10 opens the first menu, as on most desktops; it belongs to the menu
    // bar, not to an entry, and no entry has a shortcut.
    auto* MenuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    QObject::connect(MenuKey, &QShortcut::activated, this,
                     [this] { ui->mMenu->setActiveAction(ui->mConj->menuAction()); });
    FocusReturns = std::make_unique<TFocusReturns>(this, [Others](const QWidget* Window) {
        return Window == &Others.Conj || Window == &Others.Help || Window == &Others.SelectEx ||
               IsInputBox(Window);
    });
    SetUpKeyboard();

    FormCreate();
}

TfQuellar::~TfQuellar() = default;

TExDisplayOptions TfQuellar::ExDisplayOptions() const
{
    return {ui->mOptionsDisplayExNoInd->isChecked(), ui->mOptionsDisplayExNoAff->isChecked()};
}

void TfQuellar::FormCreate()
{
    // An unreadable list is reported, and the window carries on without verbs:
    // the settings below still get their defaults.
    try {
        FSettings.Verbs = LoadVerbList();
        FSettings.VerbListError.clear();
    } catch (const std::exception& E) {
        FSettings.Verbs = {};
        FSettings.VerbListError = E.what();
        ShowUnhandledError(E.what());
    }
    FModelFileCache.Clear();
    FSettings.QuestionsSetting = 20;
    FSettings.Selection = TExerciseSelection{};
    FSettings.UseImpPron = false;
    const auto Ticks = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    FSession.Random().SeedRandom(static_cast<std::uint32_t>(Ticks.count()));
}

void TfQuellar::changeEvent(QEvent* Event)
{
    QMainWindow::changeEvent(Event);
    if (Event->type() == QEvent::ActivationChange && isActiveWindow()) Guard([this] { FormActivate(); });
}

void TfQuellar::showEvent(QShowEvent* Event)
{
    if (!Shown) {
        // The fixed size of the designed layout, menu bar included.
        layout()->activate();
        FitToScreen(this, TOverflow::Scroll);
        // Built by now, unlike at this window's construction.
        ReturnFocusOnHide(this, {&FOthers.Conj, &FOthers.Help, &FOthers.SelectEx});
    }
    QMainWindow::showEvent(Event);
    // The first showing resets the exercise even where no window manager
    // activates the window; the activation that may follow much later then
    // has nothing of its own to reset.
    if (!Event->spontaneous() && !Shown) {
        Shown = true;
        Guard([this] { ResetExercise(FSettings.QuestionsSetting); });
    }
}

void TfQuellar::FormActivate()
{
    // Only a return from the program's own windows ends the exercise; coming
    // back from another application or from a message box keeps it. The first
    // showing set the panel up already, so the first activation keeps what
    // the learner did before it arrived (without a window manager it comes
    // with the first click).
    const bool FromOwnWindow = FocusReturns->TakeCountedReturn();
    const bool SetUp = Activated || Shown;
    Activated = true;
    if (SetUp && !FromOwnWindow) return;
    ResetExercise(FSettings.QuestionsSetting);
}

// --- exercise panel ------------------------------------------------------------

void TfQuellar::ResetExercise(int Questions)
{
    FSession.ResetExercise(Questions);
    ResetPanel();
}

void TfQuellar::ResetPanel()
{
    SetQuestionCaption(ui->laQuestion, QStringLiteral("Question:"));
    ui->edExercise->clear();
    ui->edAnswer->setText(QString()); // with an empty undo history
    ui->edEvaluation->clear();
    SetColourPair(ui->edEvaluation, QPalette::Text, clDefault, QPalette::Base, clDefault);
    ShowDiagnosis("");
    ui->edQuestion->clear();
    ui->edCorrect->clear();
    ui->edFalse->clear();
    ui->edSuccess->clear();
    SetColourPair(ui->edSuccess, QPalette::Base, clDefault, QPalette::Text, clDefault);
    ui->btQuestion->setEnabled(true);
    ui->btAnswer->setEnabled(false);
    UpdateRepeatEntry();
    SetTabStop(ui->edAnswer, false);
    for (QWidget* Spoken : {static_cast<QWidget*>(ui->edAnswer), static_cast<QWidget*>(ui->btQuestion),
                            static_cast<QWidget*>(ui->edEvaluation)})
        Spoken->setAccessibleDescription(QString());
}

void TfQuellar::ShowSuccessRate(int Asked, int Correct)
{
    const double Rate = SuccessRate(Asked, Correct);
    // QLocale() is the system's locale unless a default has been set.
    ui->edSuccess->setText(QLocale().toString(Rate, 'g', 15) + u'%');
    // Black on the rate's colour, whatever the theme's text colour.
    SetColourPair(ui->edSuccess, QPalette::Base,
                  Rate < 50   ? clRed
                  : Rate < 60 ? clYellow
                              : clLime,
                  QPalette::Text, clBlack);
}

void TfQuellar::EndExercise(const QString& Spoken)
{
    // The verdict box takes the focus before the buttons go grey, so that no
    // other control gets it on the way, and has it again after the box.
    FocusSaying(ui->edEvaluation, Spoken);
    SetTabStop(ui->edAnswer, false);
    ui->btQuestion->setEnabled(false);
    ui->btAnswer->setEnabled(false);
    UpdateRepeatEntry();
    ShowMessage("End of exercise",
                FSession.RepeatRound() ? "All missed questions have been asked again."
                                       : "All exercise questions have been done.",
                TMessageKind::Information);
}

void TfQuellar::AppendLetter(int Index)
{
    if (Index < 1 || Index > 6) return;
    AppendLetterAtEnd(Index);
    ui->edAnswer->setFocus(Qt::OtherFocusReason);
}

void TfQuellar::AppendLetterAtEnd(int Index)
{
    if (Index < 1 || Index > 6) return;
    QLineEdit* Answer = ui->edAnswer;
    // The letter goes to the end and typing goes on after it; insert, unlike
    // setText, keeps the answer's undo history.
    Answer->end(false);
    Answer->insert(QString::fromStdString(AccentLetters[Index - 1]));
}

void TfQuellar::btLetter1Click()
{
    AppendLetter(1);
}
void TfQuellar::btLetter2Click()
{
    AppendLetter(2);
}
void TfQuellar::btLetter3Click()
{
    AppendLetter(3);
}
void TfQuellar::btLetter4Click()
{
    AppendLetter(4);
}
void TfQuellar::btLetter5Click()
{
    AppendLetter(5);
}
void TfQuellar::btLetter6Click()
{
    AppendLetter(6);
}

// --- menu ------------------------------------------------------------------------

void TfQuellar::mConjExerciseClick()
{
    // The result does not matter: after Cancel the choice is the one before.
    const TExerciseSelection Chosen = FOthers.SelectEx.SelectExercise();
    // Missed questions of another selection are not this exercise's to repeat.
    if (!(Chosen == FSettings.Selection)) FSession.DropMissedQuestions();
    FSettings.Selection = Chosen;
    ResetExercise(FSettings.QuestionsSetting);
}

void TfQuellar::mConjRepeatClick()
{
    if (!FSession.CanRepeat() || !FSession.StartRepeatRound()) return;
    ResetPanel();
    btQuestionClick();
}

void TfQuellar::mConjConjClick()
{
    if (!FSettings.VerbListError.empty()) {
        ShowMessage(
            AppCaption,
            "No verb list is loaded (verbs.txt could not be read), so no conjugation table can be shown.",
            TMessageKind::Error);
        return;
    }
    const std::string Text =
        InputBox(AppCaption, "Enter verb to be conjugated", "", FSettings.Verbs.Infinitives());
    if (Text.empty()) return;
    if (!EndsInEr(Text)) {
        ShowMessage("Invalid verb", "This application only conjuagtes verbs in -er!", TMessageKind::Error);
        return;
    }
    // A record of the class letter NotListedLetter counts as not listed.
    const TVerb* Listed = FSettings.Verbs.Find(Text);
    if (!Listed || Listed->ClassLetter == NotListedLetter) {
        ShowMessage("Unknown verb", "This application only conjuagtes the 100 verbs in the list!",
                    TMessageKind::Error);
        return;
    }
    const TResolvedVerb Verb = FSettings.Verbs.Resolve(*Listed);
    if (Verb.ModelVerb.Infinitive.empty()) {
        ShowMessage("Unknown verb", "Could not determine conjugation type for " + Listed->Infinitive,
                    TMessageKind::Error);
        return;
    }
    const TModelFileState State = FModelFileCache.OpenModelFile(Verb.ModelVerb);
    if (State != TModelFileState::Forms) {
        // A table of bare pronouns would only puzzle the learner.
        ShowMessage("Unknown verb",
                    "The forms of " + Listed->Infinitive +
                        " cannot be shown: " + ModelFileProblem(State, FModelFileCache.ModelFileName()) + ".",
                    TMessageKind::Error);
        return;
    }
    TConjOptions Options;
    Options.UseImpPron = FSettings.UseImpPron;
    Options.ConjSep = ui->mOptionsDisplayConjSep->isChecked();
    Options.ConjSep2 = ui->mOptionsDisplayConjSep2->isChecked();
    Options.ConjColorIrreg = ui->mOptionsDisplayConjColorIrreg->isChecked();
    Options.ConjColorSame = ui->mOptionsDisplayConjColorSame->isChecked();
    FOthers.Conj.SetTable(Verb, Options);
    // A table already on screen is not brought forward; it refills when
    // activated. A new one asks for the keyboard, which without a window
    // manager no one else gives it.
    if (!FOthers.Conj.isVisible()) {
        FOthers.Conj.show();
        FOthers.Conj.activateWindow();
    }
}

void TfQuellar::mConjExitClick()
{
    close();
}

void TfQuellar::mOptionsQuestionsClick()
{
    const std::string Text =
        InputBox(AppCaption, "Number of conjugation exercises", std::to_string(FSettings.QuestionsSetting));
    if (Text.empty()) return;
    FSettings.QuestionsSetting = std::max(StrToInt(Text), 10);
}

// Qt toggles a checkable entry before it reports the trigger, so the handlers
// below see the new check mark, and the entries that only invert their own
// check mark ("Separation between root and rest of stem", "Use same color for
// all irregularities" and the two exercise display options) need no handler.

void TfQuellar::mOptionsDisplayConjSepClick()
{
    const bool On = ui->mOptionsDisplayConjSep->isChecked();
    ui->mOptionsDisplayConjSep2->setChecked(false);
    ui->mOptionsDisplayConjSep2->setEnabled(On);
}

void TfQuellar::mOptionsDisplayConjColorIrregClick()
{
    const bool On = ui->mOptionsDisplayConjColorIrreg->isChecked();
    ui->mOptionsDisplayConjColorSame->setChecked(false);
    ui->mOptionsDisplayConjColorSame->setEnabled(On);
}

void TfQuellar::mOptionsUseImpPronClick()
{
    FSettings.UseImpPron = ui->mOptionsUseImpPron->isChecked();
}

void TfQuellar::mHelpGrammarClick()
{
    FOthers.Help.ShowHelpText("conj");
}

void TfQuellar::mHelpHelpClick()
{
    FOthers.Help.ShowHelpText("help");
}

void TfQuellar::mHelpAboutClick()
{
    ShowMessage("About \"Quellar\"",
                "Spanish grammar:\r\nConjugation of verbs in -er.\r\n\r\n" QUELLAR_VERSION_LINE,
                TMessageKind::Information);
}

} // namespace qlr
