#include "qlr_main.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLayout>
#include <QLocale>
#include <QPalette>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <stdexcept>
#include <vector>

#include "qlr_app.h"
#include "qlr_colour.h"
#include "qlr_conj.h"
#include "qlr_conj_render.h"
#include "qlr_ex.h"
#include "qlr_focus.h"
#include "qlr_fonts.h"
#include "qlr_help.h"
#include "qlr_main_data.h"
#include "qlr_prompts.h"
#include "ui_qlr_ex.h"
#include "ui_qlr_main.h"

TfQuellar* fQuellar = nullptr;

namespace {

const std::string AppCaption = "Spanish grammar";

const std::array<std::string, 6> AccentLetters = {"\xC3\xA1", "\xC3\xA9", "\xC3\xAD",
                                                  "\xC3\xB3", "\xC3\xBA", "\xC3\xB1"};

constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clLime = 0x00FF00;

// Beyond this many draws that all give "n/a" the selection is taken to have
// no askable form at all.
constexpr int MaxQuestionDraws = 1000;

QString Q(const std::string& S)
{
    return QString::fromStdString(S);
}

// Colours and the control's normal colour (clDefault) at the window edge.
void SetRoleColour(QWidget* Control, QPalette::ColorRole Role, TColor Colour)
{
    QPalette Palette = Control->palette();
    if (Colour == clDefault) {
        const QPalette Normal = QApplication::palette(Control);
        for (auto Group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            Palette.setBrush(Group, Role, Normal.brush(Group, Role));
    } else {
        Palette.setColor(Role, ToQColor(Colour));
    }
    Control->setPalette(Palette);
}

// Labels size themselves to their caption; the designed width is the least.
void FitLabel(QLabel* Label, int DesignedWidth)
{
    Label->resize(std::max(DesignedWidth, Label->sizeHint().width()), Label->height());
}

void SetQuestionCaption(QLabel* Label, const QString& Caption)
{
    Label->setText(Caption);
    FitLabel(Label, 71);
}

int StrToInt(const std::string& Text)
{
    const auto Fail = [&] { throw std::invalid_argument("\"" + Text + "\" is not a valid integer."); };
    const std::size_t Begin = Text.find_first_not_of(' ');
    if (Begin == std::string::npos) Fail();
    const std::size_t End = Text.find_last_not_of(' ') + 1;
    const char* First = Text.data() + Begin;
    const char* Last = Text.data() + End;
    if (*First == '+') {
        ++First;
        if (First == Last || *First < '0' || *First > '9') Fail();
    }
    int Value = 0;
    const auto [Ptr, Error] = std::from_chars(First, Last, Value);
    if (Error != std::errc() || Ptr != Last) Fail();
    return Value;
}

} // namespace

TfQuellar::TfQuellar(QWidget* Parent) : QMainWindow(Parent), ui(std::make_unique<Ui::TfQuellar>())
{
    fQuellar = this;
    ui->setupUi(this);
    ApplyDesignedFonts(this);
    // System menu, minimise and close; a fixed size, so no maximise.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    for (QLabel* Label : {ui->laQuestion, ui->Label2, ui->Label3, ui->Label4, ui->Label5})
        FitLabel(Label, Label->width());

    const auto OnClick = [this](QPushButton* Button, void (TfQuellar::*Handler)()) {
        connect(Button, &QPushButton::clicked, this, [this, Handler] { Guard([&] { (this->*Handler)(); }); });
    };
    const auto OnTrigger = [this](QAction* Action, void (TfQuellar::*Handler)()) {
        connect(Action, &QAction::triggered, this, [this, Handler] { Guard([&] { (this->*Handler)(); }); });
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
    OnTrigger(ui->mConjConj, &TfQuellar::mConjConjClick);
    OnTrigger(ui->mConjExit, &TfQuellar::mConjExitClick);
    OnTrigger(ui->mOptionsQuestions, &TfQuellar::mOptionsQuestionsClick);
    OnTrigger(ui->mOptionsDisplayConjSep, &TfQuellar::mOptionsDisplayConjSepClick);
    OnTrigger(ui->mOptionsDisplayConjColorIrreg, &TfQuellar::mOptionsDisplayConjColorIrregClick);
    OnTrigger(ui->mOptionsUseImpPron, &TfQuellar::mOptionsUseImpPronClick);
    OnTrigger(ui->mHelpGrammar, &TfQuellar::mHelpGrammarClick);
    OnTrigger(ui->mHelpHelp, &TfQuellar::mHelpHelpClick);
    OnTrigger(ui->mHelpAbout, &TfQuellar::mHelpAboutClick);
    FocusReturns = std::make_unique<TFocusReturns>(this, [](const QWidget* Window) {
        return Window == fConj || Window == fHelp || Window == fSelectEx || IsInputBox(Window);
    });

    FormCreate();
}

TfQuellar::~TfQuellar()
{
    if (fQuellar == this) fQuellar = nullptr;
}

TExDisplayOptions TfQuellar::ExDisplayOptions() const
{
    return {ui->mOptionsDisplayExNoInd->isChecked(), ui->mOptionsDisplayExNoAff->isChecked()};
}

void TfQuellar::FormCreate()
{
    // An unreadable list is reported, and the window carries on without verbs:
    // the settings below still get their defaults.
    try {
        LoadVerbList(St.Verbs, St.NumVerbs);
        St.VerbListError.clear();
    } catch (const std::exception& E) {
        St.NumVerbs = 0;
        St.VerbListError = E.what();
        ShowUnhandledError(E.what());
    }
    ClearModelFileCache();
    St.QuestionsSetting = 20;
    St.VerbSelector = "er_all";
    St.SelInd = true;
    St.SelSubj = true;
    St.SelImp = false;
    St.SelPart = false;
    St.SelAff = true;
    St.SelNeg = false;
    St.SelMasc = true;
    St.SelFem = false;
    St.UseImpPron = false;
    const auto Ticks = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    SeedRandom(static_cast<std::uint32_t>(Ticks.count()));
}

void TfQuellar::changeEvent(QEvent* Event)
{
    QMainWindow::changeEvent(Event);
    if (Event->type() == QEvent::ActivationChange && isActiveWindow()) Guard([this] { FormActivate(); });
}

void TfQuellar::showEvent(QShowEvent* Event)
{
    QMainWindow::showEvent(Event);
    // The first showing resets the exercise even where no window manager
    // activates the window; the activation that usually follows resets again.
    if (!Event->spontaneous() && !Shown) {
        Shown = true;
        Guard([this] { ResetExercise(St.QuestionsSetting); });
    }
}

void TfQuellar::FormActivate()
{
    // Only a return from the program's own windows ends the exercise; coming
    // back from another application or from a message box keeps it. The first
    // activation sets the panel up.
    const bool FromOwnWindow = FocusReturns->TakeCountedReturn();
    if (Activated && !FromOwnWindow) return;
    Activated = true;
    ResetExercise(St.QuestionsSetting);
}

// --- exercise panel ------------------------------------------------------------

void ResetExercise(int Questions)
{
    TfQuellar* W = fQuellar;
    if (!W) return;
    Ui::TfQuellar* ui = W->ui.get();
    W->St.QuestionsTotal = Questions;
    W->St.QuestionNo = 0;
    W->St.CorrectCount = 0;
    W->St.FalseCount = 0;
    SetQuestionCaption(ui->laQuestion, "Question:");
    ui->edExercise->clear();
    ui->edAnswer->clear();
    ui->edEvaluation->clear();
    SetRoleColour(ui->edEvaluation, QPalette::Text, clDefault);
    ui->edQuestion->clear();
    ui->edCorrect->clear();
    ui->edFalse->clear();
    ui->edSuccess->clear();
    SetRoleColour(ui->edSuccess, QPalette::Base, clDefault);
    ui->btQuestion->setEnabled(true);
    ui->btAnswer->setEnabled(false);
}

void ShowSuccessRate(int Asked, int Correct)
{
    TfQuellar* W = fQuellar;
    if (!W) return;
    const double Rate = SuccessRate(Asked, Correct);
    // QLocale() is the system's locale unless a default has been set.
    W->ui->edSuccess->setText(QLocale().toString(Rate, 'g', 15) + "%");
    SetRoleColour(W->ui->edSuccess, QPalette::Base, Rate < 50 ? clRed : Rate < 60 ? clYellow : clLime);
}

void EndExercise()
{
    TfQuellar* W = fQuellar;
    if (!W) return;
    W->ui->btQuestion->setEnabled(false);
    W->ui->btAnswer->setEnabled(false);
    ShowMessage("End of exercise", "All exercise questions have been done.", TMessageKind::Information);
}

void AppendLetter(int Index)
{
    TfQuellar* W = fQuellar;
    if (!W || Index < 1 || Index > 6) return;
    QLineEdit* Answer = W->ui->edAnswer;
    // The letter goes to the end and typing goes on after it; insert, unlike
    // setText, keeps the answer's undo history.
    Answer->end(false);
    Answer->insert(Q(AccentLetters[Index - 1]));
    Answer->setFocus(Qt::OtherFocusReason);
}

void TfQuellar::ShowScore()
{
    ui->edQuestion->setText(QString::number(St.QuestionNo));
    ui->edCorrect->setText(QString::number(St.CorrectCount));
    St.FalseCount = St.QuestionNo - St.CorrectCount;
    ui->edFalse->setText(QString::number(St.FalseCount));
    ShowSuccessRate(St.QuestionNo, St.CorrectCount);
}

bool TfQuellar::DrawQuestion(std::string& MissingModelFile)
{
    for (int Draw = 0; Draw < MaxQuestionDraws; ++Draw) {
        PickExerciseVerb(St.NumVerbs, St.Verbs, St.VerbSelector, St.SelInd, St.SelSubj, St.SelImp, St.SelPart,
                         St.SelMasc, St.SelFem, St.SelAff, St.SelNeg, St.UseImpPron, ExDisplayOptions(),
                         St.CurVerb, St.QuestionText, St.ExpectedAnswer);
        if (St.ExpectedAnswer != "n/a") return true;
        // Named when no question can be drawn: a missing file is the likely cause.
        if (ModelFile && ModelFile->SectionHeads().empty() && !ModelFileName.empty())
            MissingModelFile = ModelFileName;
    }
    return false;
}

void TfQuellar::btQuestionClick()
{
    if (!St.VerbListError.empty()) {
        ShowMessage(AppCaption,
                    "No verb list is loaded (verbs.txt could not be read), so no question can be asked.",
                    TMessageKind::Error);
        return;
    }
    if (St.NumVerbs == 0) {
        ShowMessage(AppCaption, "The verb list verbs.txt holds no verbs, so no question can be asked.",
                    TMessageKind::Information);
        return;
    }
    if (!AnyVerbAdmitted(St.NumVerbs, St.Verbs, St.VerbSelector)) {
        ShowMessage(AppCaption,
                    "None of the listed verbs belongs to the verb classes selected for the exercise, "
                    "so no question can be asked.",
                    TMessageKind::Information);
        return;
    }
    if (St.QuestionNo > 0) ShowScore();
    ++St.QuestionNo;
    if (St.QuestionNo > St.QuestionsTotal) {
        EndExercise();
        return;
    }
    SetQuestionCaption(ui->laQuestion, QString("Question %1/%2:").arg(St.QuestionNo).arg(St.QuestionsTotal));
    bool Drawn = false;
    std::string MissingModelFile; // met by the draws, the likely cause when none succeeds
    try {
        Drawn = DrawQuestion(MissingModelFile);
    } catch (...) {
        // A failed draw (an unreadable model file) must not leave a half-posed question.
        ResetExercise(St.QuestionsSetting);
        throw;
    }
    if (!Drawn) {
        ResetExercise(St.QuestionsSetting);
        std::string Text =
            "No question could be drawn: none of the forms drawn for the selected verbs, moods, "
            "forms and genders exists.";
        if (!MissingModelFile.empty())
            Text += " The model form file \"" + MissingModelFile + "\" is missing or empty.";
        ShowMessage(AppCaption, Text, TMessageKind::Information);
        return;
    }
    ui->edExercise->setText(Q(St.QuestionText));
    ui->edAnswer->clear();
    ui->edEvaluation->clear();
    ui->btAnswer->setEnabled(true);
    ui->edAnswer->setFocus();
}

void TfQuellar::btAnswerClick()
{
    St.TypedAnswer = ui->edAnswer->text().toStdString();
    if (St.TypedAnswer == St.ExpectedAnswer) {
        ++St.CorrectCount;
        ui->edEvaluation->setText("Correct answer!");
        SetRoleColour(ui->edEvaluation, QPalette::Text, clLime);
    } else {
        ui->edEvaluation->setText("False! Correct answer is: " + Q(St.ExpectedAnswer));
        SetRoleColour(ui->edEvaluation, QPalette::Text, clRed);
    }
    ShowScore();
    if (St.QuestionNo < St.QuestionsTotal) {
        ui->btAnswer->setEnabled(false);
        ui->btQuestion->setFocus();
    } else {
        EndExercise();
    }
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
    // The result does not matter: after Cancel the boxes are back as they were.
    fSelectEx->exec();
    const Ui::TfSelectEx* Ex = fSelectEx->Form();
    St.VerbSelector = BuildVerbSelector(Ex->cbRegular->isChecked(), Ex->cbIrregular->isChecked(),
                                        Ex->cbSemiIrregular->isChecked());
    St.SelInd = Ex->cbInd->isChecked();
    St.SelSubj = Ex->cbSubj->isChecked();
    St.SelImp = Ex->cbImp->isChecked();
    St.SelPart = Ex->cbPart->isChecked();
    St.SelAff = Ex->cbAff->isChecked();
    St.SelNeg = Ex->cbNeg->isChecked();
    St.SelMasc = Ex->cbMasc->isChecked();
    St.SelFem = Ex->cbFem->isChecked();
    ResetExercise(St.QuestionsSetting);
}

namespace {

// The listed infinitives in list order, each once: the completions offered
// while a verb for the table is typed.
std::vector<std::string> ListedInfinitives(const TVerbs& Verbs, int NumVerbs)
{
    std::vector<std::string> Infinitives;
    for (int I = 0; I < NumVerbs && I < static_cast<int>(Verbs.size()); ++I) {
        const std::string& Infinitive = Verbs[I].Infinitive;
        if (!Infinitive.empty() &&
            std::find(Infinitives.begin(), Infinitives.end(), Infinitive) == Infinitives.end())
            Infinitives.push_back(Infinitive);
    }
    return Infinitives;
}

} // namespace

void TfQuellar::mConjConjClick()
{
    if (!St.VerbListError.empty()) {
        ShowMessage(
            AppCaption,
            "No verb list is loaded (verbs.txt could not be read), so no conjugation table can be shown.",
            TMessageKind::Error);
        return;
    }
    const std::string Text =
        InputBox(AppCaption, "Enter verb to be conjugated", "", ListedInfinitives(St.Verbs, St.NumVerbs));
    if (Text.empty()) return;
    if (Text.size() < 2 || Text.compare(Text.size() - 2, 2, "er") != 0) {
        ShowMessage("Invalid verb", "This application only conjuagtes verbs in -er!", TMessageKind::Error);
        return;
    }
    St.CurVerb = FindVerb(Text, St.Verbs, St.NumVerbs);
    if (St.CurVerb.ClassLetter == '?') {
        ShowMessage("Unknown verb", "This application only conjuagtes the 100 verbs in the list!",
                    TMessageKind::Error);
        return;
    }
    St.ModelVerb = GetModelVerb(St.Verbs, St.NumVerbs, St.CurVerb);
    if (St.ModelVerb.Infinitive.empty()) {
        ShowMessage("Unknown verb", "Could not determine conjugation type for " + St.CurVerb.Infinitive,
                    TMessageKind::Error);
        return;
    }
    OpenModelFile(St.ModelVerb);
    if (ModelFile->SectionHeads().empty()) {
        // A table of bare pronouns would only puzzle the learner.
        ShowMessage("Unknown verb",
                    "The forms of " + St.CurVerb.Infinitive + " cannot be shown: its model form file \"" +
                        ModelFileName + "\" is missing or empty.",
                    TMessageKind::Error);
        return;
    }
    TConjOptions Options;
    Options.UseImpPron = St.UseImpPron;
    Options.ConjSep = ui->mOptionsDisplayConjSep->isChecked();
    Options.ConjSep2 = ui->mOptionsDisplayConjSep2->isChecked();
    Options.ConjColorIrreg = ui->mOptionsDisplayConjColorIrreg->isChecked();
    Options.ConjColorSame = ui->mOptionsDisplayConjColorSame->isChecked();
    fConj->SetTable(St.CurVerb, St.ModelVerb, Options);
    // A table already on screen is not brought forward; it refills when activated.
    if (!fConj->isVisible()) fConj->show();
}

void TfQuellar::mConjExitClick()
{
    close();
}

void TfQuellar::mOptionsQuestionsClick()
{
    const std::string Text =
        InputBox(AppCaption, "Number of conjugation exercises", std::to_string(St.QuestionsSetting));
    if (Text.empty()) return;
    St.QuestionsSetting = std::max(StrToInt(Text), 10);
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
    St.UseImpPron = ui->mOptionsUseImpPron->isChecked();
}

void TfQuellar::mHelpGrammarClick()
{
    ShowHelpText("conj");
}

void TfQuellar::mHelpHelpClick()
{
    ShowHelpText("help");
}

void TfQuellar::mHelpAboutClick()
{
    ShowMessage("About \"Quellar\"",
                "Spanish grammar:\r\nConjugation of verbs in -er.\r\n\r\nVersion 1.0, December 2026",
                TMessageKind::Information);
}
