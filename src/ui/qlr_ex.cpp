#include "qlr_ex.h"

#include <QShowEvent>
#include <string>

#include "qlr_app.h"
#include "qlr_prompts.h"
#include "qlr_scale.h"
#include "ui_qlr_ex.h"

namespace qlr {

namespace {

// Boxes 1 to 5, 8 and 10 are the default set; 6, 7, 9 and 11 the optional one.
constexpr std::array<bool, 11> InDefaultSet = {true,  true, true,  true, true, false,
                                               false, true, false, true, false};

struct TGroup {
    int First; // 0-based box index
    int Last;
    const char* Name;
};
constexpr std::array<TGroup, 4> Groups = {{
    {0, 2, "the verbs!"},
    {3, 6, "the moods!"},
    {7, 8, "the forms!"},
    {9, 10, "the genders!"},
}};

} // namespace

TfSelectEx::TfSelectEx(QWidget* Parent) : QDialog(Parent), ui(std::make_unique<Ui::TfSelectEx>())
{
    ui->setupUi(this);
    // A dialog border without any title-bar button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_QuitOnClose, false);
    Boxes = {ui->cbRegular, ui->cbIrregular, ui->cbSemiIrregular, ui->cbInd,  ui->cbSubj, ui->cbImp,
             ui->cbPart,    ui->cbAff,       ui->cbNeg,           ui->cbMasc, ui->cbFem};
    for (int I = 0; I < 11; ++I)
        SavedChoices[I] = Boxes[I]->isChecked();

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

void TfSelectEx::SetAllChoices(bool All, bool Defaults)
{
    const bool V = All || Defaults;
    for (int I = 0; I < 11; ++I)
        Boxes[I]->setChecked(InDefaultSet[I] ? V : All);
}

TExerciseSelection TfSelectEx::SelectExercise()
{
    exec();
    return Selection();
}

TExerciseSelection TfSelectEx::Selection() const
{
    TExerciseSelection S;
    S.Regular = ui->cbRegular->isChecked();
    S.Irregular = ui->cbIrregular->isChecked();
    S.SemiIrregular = ui->cbSemiIrregular->isChecked();
    S.SelInd = ui->cbInd->isChecked();
    S.SelSubj = ui->cbSubj->isChecked();
    S.SelImp = ui->cbImp->isChecked();
    S.SelPart = ui->cbPart->isChecked();
    S.SelAff = ui->cbAff->isChecked();
    S.SelNeg = ui->cbNeg->isChecked();
    S.SelMasc = ui->cbMasc->isChecked();
    S.SelFem = ui->cbFem->isChecked();
    return S;
}

void TfSelectEx::reject() {}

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
    for (int I = 0; I < 11; ++I)
        SavedChoices[I] = Boxes[I]->isChecked();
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
    for (const TGroup& G : Groups) {
        bool Any = false;
        for (int I = G.First; I <= G.Last; ++I)
            Any = Any || Boxes[I]->isChecked();
        if (!Any) {
            ShowMessage("Invalid selection", std::string("You have forgotten to select ") + G.Name,
                        TMessageKind::Error);
            return;
        }
    }
    done(QDialog::Accepted);
}

void TfSelectEx::btCancelClick()
{
    for (int I = 0; I < 11; ++I)
        Boxes[I]->setChecked(SavedChoices[I]);
    done(QDialog::Rejected);
}

} // namespace qlr
