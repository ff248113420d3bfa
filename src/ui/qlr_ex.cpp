#include "qlr_ex.h"

#include <QCloseEvent>
#include <QShowEvent>
#include <optional>
#include <string>

#include "qlr_app.h"
#include "qlr_focus.h"
#include "qlr_prompts.h"
#include "qlr_scale.h"
#include "ui_qlr_ex.h"

namespace qlr {

namespace {

// The groups of boxes, each of which needs one box checked, as the error box
// names them, in the order of TChoiceGroup.
constexpr std::array<const char*, 4> GroupNames = {"the verbs!", "the moods!", "the forms!", "the genders!"};

// The default set is what a new selection holds; the other boxes are the optional set.
bool InDefaultSet(const TChoice& Choice)
{
    return IsChosen(TExerciseSelection{}, Choice);
}

} // namespace

TfSelectEx::TfSelectEx(QWidget* Parent) : QDialog(Parent), ui(std::make_unique<Ui::TfSelectEx>())
{
    ui->setupUi(this);
    // A dialog border without any title-bar button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_QuitOnClose, false);
    Boxes = {{{ui->cbRegular, TVerbGroup::Regular},
              {ui->cbIrregular, TVerbGroup::Irregular},
              {ui->cbSemiIrregular, TVerbGroup::SemiIrregular},
              {ui->cbInd, TMood::Indicative},
              {ui->cbSubj, TMood::Subjunctive},
              {ui->cbImp, TMood::Imperative},
              {ui->cbPart, TMood::Participle},
              {ui->cbAff, TForm::Affirmative},
              {ui->cbNeg, TForm::Negative},
              {ui->cbMasc, TGender::Masculine},
              {ui->cbFem, TGender::Feminine}}};
    FormShow();
    NameCheckBoxesByCaption(this);

    const auto Connect = [this](QPushButton* Button, void (TfSelectEx::*Handler)()) {
        ConnectGuarded(Button, &QPushButton::clicked, this, Handler);
    };
    Connect(ui->btDefaults, &TfSelectEx::btDefaultsClick);
    Connect(ui->btAll, &TfSelectEx::btAllClick);
    Connect(ui->btNone, &TfSelectEx::btNoneClick);
    Connect(ui->btOK, &TfSelectEx::btOKClick);
    Connect(ui->btCancel, &TfSelectEx::btCancelClick);
}

TfSelectEx::~TfSelectEx() = default;

// All checks every box; Defaults alone checks the default set and clears the rest; with both false
// V is false too, so every box is cleared.
void TfSelectEx::SetAllChoices(bool All, bool Defaults)
{
    const bool V = All || Defaults;
    for (const TChoiceBox& B : Boxes)
        B.Box->setChecked(InDefaultSet(B.Choice) ? V : All);
}

// The result of exec is dropped: after Cancel the boxes are already restored, so the caller simply
// gets the earlier choice again.
TExerciseSelection TfSelectEx::SelectExercise()
{
    exec();
    return Selection();
}

TExerciseSelection TfSelectEx::Selection() const
{
    TExerciseSelection S;
    for (const TChoiceBox& B : Boxes)
        SetChosen(S, B.Choice, B.Box->isChecked());
    return S;
}

void TfSelectEx::reject() {}

void TfSelectEx::closeEvent(QCloseEvent* Event)
{
    // The window manager's close acts as Cancel, the one way out that keeps
    // an accepted choice.
    if (isVisible()) btCancelClick();
    QDialog::closeEvent(Event);
}

void TfSelectEx::showEvent(QShowEvent* Event)
{
    if (ScaleDesignedWindow(this)) FitToScreen(this, TOverflow::Scroll);
    QDialog::showEvent(Event);
    // Recorded once per opening: the dialog is activated again whenever an
    // error box over it closes, and that must not overwrite the states.
    if (!Event->spontaneous()) FormShow();
}

void TfSelectEx::FormShow()
{
    for (std::size_t I = 0; I < Boxes.size(); ++I)
        SavedChoices[I] = Boxes[I].Box->isChecked();
}

void TfSelectEx::btDefaultsClick()
{
    SetAllChoices(false, true);
}

void TfSelectEx::btAllClick()
{
    SetAllChoices(true, false);
}

void TfSelectEx::btNoneClick()
{
    SetAllChoices(false, false);
}

void TfSelectEx::btOKClick()
{
    if (const std::optional<TChoiceGroup> Missing = MissingChoice(Selection())) {
        ShowMessage("Invalid selection",
                    std::string("You have forgotten to select ") +
                        GroupNames[static_cast<std::size_t>(*Missing)],
                    TMessageKind::Error);
        return;
    }
    done(QDialog::Accepted);
}

void TfSelectEx::btCancelClick()
{
    // The boxes are restored before the dialog closes, because SelectExercise reads them as soon
    // as exec returns.
    for (std::size_t I = 0; I < Boxes.size(); ++I)
        Boxes[I].Box->setChecked(SavedChoices[I]);
    // Calls done directly, since reject is overridden to do nothing.
    done(QDialog::Rejected);
}

} // namespace qlr
