#include "qlr_conj.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QShowEvent>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "qlr_app.h"
#include "qlr_cell_kind.h"
#include "qlr_cell_style.h"
#include "qlr_colour.h"
#include "qlr_conj_render.h"
#include "qlr_focus.h"
#include "qlr_model_file.h"
#include "qlr_scale.h"
#include "qlr_style.h"
#include "ui_qlr_conj.h"

using namespace Qt::StringLiterals;

namespace qlr {

namespace {

// The chosen button of a pair is bold; it is also checked, so that a screen
// reader tells which one is chosen.
void SetBold(QPushButton* Button, bool Bold)
{
    QFont F = Button->font();
    F.setBold(Bold);
    Button->setFont(F);
    Button->setChecked(Bold);
}

std::string TableTitle(const std::string& Infinitive, TForm Form, TGender Gender)
{
    std::string Title = "Conjugation of the verb \"" + Infinitive + "\"";
    if (Form != TForm::Affirmative) {
        Title.append(" (").append(Word(Form)).append(" form");
        if (Gender == TGender::Masculine) Title += ")";
    }
    if (Gender == TGender::Feminine)
        Title.append(Form == TForm::Affirmative ? " (" : "; ").append(Word(Gender)).append(")");
    return Title + ".";
}

} // namespace

QString ConjCellName(const TSlot& Slot)
{
    switch (Slot.Tense) {
    case TTense::Infinitive:
        return u"edInfinitive"_s;
    case TTense::Gerund:
        return u"edGerund"_s;
    case TTense::PastParticiple:
        return u"edParticiple"_s;
    default:
        break;
    }
    QString Name = u"ed"_s;
    switch (Slot.Mood) {
    case TMood::Indicative:
        Name += u"Ind"_s;
        break;
    case TMood::Subjunctive:
        Name += u"Subj"_s;
        break;
    default:
        Name += u"Imperative"_s;
        break;
    }
    switch (Slot.Tense) {
    case TTense::Present:
        Name += u"Pres"_s;
        break;
    case TTense::Imperfect:
        Name += u"Impf"_s;
        break;
    case TTense::Preterite:
        Name += u"Pret"_s;
        break;
    case TTense::Future:
        Name += u"Fut"_s;
        break;
    case TTense::Conditional:
        Name += u"Cond"_s;
        break;
    default:
        break;
    }
    return Name + QString::number(NumberIndex(Slot.Number)) + QString::number(PersonIndex(Slot.Person));
}

TfConj::TfConj(TModelFileCache& ModelFileCache, QWidget* Parent)
    : QWidget(Parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TfConj>()), FModelFileCache(ModelFileCache)
{
    // Before the form, which may have a reader ask for the window already.
    TellAsWindow(this);
    ui->setupUi(this);
    // Closing the main window ends the program even while the table is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    QPalette P = palette();
    P.setColor(QPalette::Window, P.color(QPalette::Base));
    setPalette(P);
    setAutoFillBackground(true);

    // Each slot's cell by its name in the form; a form without one is a broken build.
    for (const TSlot& Slot : SlotsInFillOrder()) {
        QLineEdit* Cell = findChild<QLineEdit*>(ConjCellName(Slot));
        if (!Cell) throw std::logic_error("The table has no cell " + ConjCellName(Slot).toStdString() + ".");
        SlotCells[FillIndex(Slot)] = Cell;
    }

    ConnectGuarded(ui->btAffirmative, &QPushButton::clicked, this, &TfConj::btAffirmativeClick);
    ConnectGuarded(ui->btNegative, &QPushButton::clicked, this, &TfConj::btNegativeClick);
    ConnectGuarded(ui->btMasculine, &QPushButton::clicked, this, &TfConj::btMasculineClick);
    ConnectGuarded(ui->btFeminine, &QPushButton::clicked, this, &TfConj::btFeminineClick);
    ConnectGuarded(ui->btClose, &QPushButton::clicked, this, &TfConj::btCloseClick);
    CloseOnEscape(ui->btClose);
}

TfConj::~TfConj() = default;

void TfConj::SetTable(const TResolvedVerb& Verb, const TConjOptions& Options)
{
    FVerb = Verb;
    FForm = TForm::Affirmative;
    FGender = TGender::Masculine;
    SetBold(ui->btAffirmative, true);
    SetBold(ui->btNegative, false);
    SetBold(ui->btMasculine, true);
    SetBold(ui->btFeminine, false);
    FOptions = Options;
    FLastFillError.clear();
    FLegendShown = false;
    ShowMeaning();
}

void TfConj::ShowMeaning()
{
    const QString Meaning = QString::fromStdString(FVerb.Verb.Note);
    QLabel* Label = ui->stMeaning;
    // A meaning wider than the window (a long note in verbs.txt) is cut on
    // screen; the tooltip and the screen reader have it whole.
    Label->setText(Label->fontMetrics().elidedText(Meaning, Qt::ElideRight, Label->contentsRect().width()));
    Label->setToolTip(Label->text() == Meaning ? QString() : Meaning);
    Label->setAccessibleName(Meaning);
}

void TfConj::ShowLegend(const TIniFile& ModelFile)
{
    const std::vector<TLegendLine> Lines = ConjLegend(FVerb, FOptions, ModelFile);
    QLabel* Labels[] = {ui->laLegend1, ui->laLegend2, ui->laLegend3, ui->laLegend4};
    for (std::size_t I = 0; I < std::size(Labels); ++I) {
        QLabel* Label = Labels[I];
        const bool Used = I < Lines.size();
        Label->setVisible(Used);
        Label->setText(Used ? QString::fromStdString(Lines[I].Meaning) : QString());
        SetTextColour(Label, QPalette::WindowText, QPalette::Window, Used ? Lines[I].Colour : clDefault,
                      FShades);
    }
}

void TfConj::FillConjTable(const TResolvedVerb& Verb, TForm Form, TGender Gender, const TConjOptions& Options,
                           const TIniFile& ModelFile)
{
    ui->stTitle->setText(QString::fromStdString(TableTitle(Verb.Verb.Infinitive, Form, Gender)));
    const std::vector<TConjCell> Cells = ComposeConjTable(Verb, Form, Gender, Options, ModelFile);
    for (const TConjCell& C : Cells) {
        if (IsUnusedSlot(C.Slot)) continue; // its cell stands empty and disabled
        QLineEdit* Cell = CellOf(C.Slot);
        const QString Text = QString::fromStdString(C.Text);
        if (Cell->text() != Text) Cell->setText(Text);
        ShowIrregularityKind(Cell, C.Kind);
        // A new palette makes a cell resolve its colours and repaint anew,
        // and most cells keep their colour from one fill to the next.
        const auto Known = CellColours.find(Cell);
        if (Known != CellColours.end() && *Known == C.Colour) continue;
        // A coloured form in the shade of its colour that reads on the theme's base.
        SetTextColour(Cell, QPalette::Text, QPalette::Base, C.Colour, FShades);
        CellColours.insert(Cell, C.Colour);
    }
}

void TfConj::Refill()
{
    if (FVerb.Verb.Infinitive.empty()) return; // no table requested yet
    ShowMeaning();                             // at the size the window is now drawn at
    std::string Problem;
    try {
        const TModelFileState State = FModelFileCache.OpenModelFile(FVerb.ModelVerb);
        if (State != TModelFileState::Forms)
            Problem = "The forms of " + FVerb.Verb.Infinitive +
                      " cannot be shown: " + ModelFileProblem(State, FModelFileCache.ModelFileName()) + ".";
    } catch (const std::exception& E) {
        Problem = E.what();
    }
    if (Problem.empty()) {
        FLastFillError.clear();
        // The legend tells what any fill of this verb and options can show.
        if (!FLegendShown) ShowLegend(FModelFileCache.ModelFile());
        FLegendShown = true;
        FillConjTable(FVerb, FForm, FGender, FOptions, FModelFileCache.ModelFile());
        return;
    }
    // The model's file went missing or unreadable after the request. Show the
    // table without forms (bare pronouns would teach nothing), and report it
    // once: every closing of the error box activates the table again, which
    // would report it again, for ever.
    ui->stTitle->setText(QString::fromStdString(TableTitle(FVerb.Verb.Infinitive, FForm, FGender)));
    for (QLineEdit* Cell : findChildren<QLineEdit*>()) {
        Cell->clear();
        ShowIrregularityKind(Cell, "");
    }
    ShowLegend(TIniFile());
    FLegendShown = false;
    const bool Repeated = Problem == FLastFillError;
    FLastFillError = Problem;
    if (!Repeated) throw std::runtime_error(Problem);
}

void TfConj::changeEvent(QEvent* Event)
{
    QWidget::changeEvent(Event);
    if (Event->type() == QEvent::ActivationChange && isActiveWindow()) Guard([this] { FormActivate(); });
}

void TfConj::showEvent(QShowEvent* Event)
{
    if (ScaleDesignedWindow(this)) FitToScreen(this, TOverflow::Scroll);
    UseCellStyle();
    QWidget::showEvent(Event);
    // Not every window manager activates a window it maps; a table that is
    // shown must never stand empty until the learner clicks into it.
    if (!Event->spontaneous()) Guard([this] { Refill(); });
}

void TfConj::UseCellStyle()
{
    // At the first showing, not at start-up, where the window is built hidden.
    // Only Fusion's look is known to depend on nothing but what the copies are
    // keyed on (no animations); under any other style the cells draw as usual.
    if (CellStyle || AppStyleName().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) return;
    CellStyle = new TCellStyle;
    CellStyle->setParent(this); // deleted with the window, after the cells made before it
    for (QLineEdit* Cell : findChildren<QLineEdit*>())
        Cell->setStyle(CellStyle);
}

void TfConj::FormActivate()
{
    Refill();
}

void TfConj::SetForm(TForm Form)
{
    SetBold(ui->btAffirmative, Form == TForm::Affirmative);
    SetBold(ui->btNegative, Form == TForm::Negative);
    FForm = Form;
    Refill();
}

void TfConj::SetGender(TGender Gender)
{
    SetBold(ui->btMasculine, Gender == TGender::Masculine);
    SetBold(ui->btFeminine, Gender == TGender::Feminine);
    FGender = Gender;
    Refill();
}

void TfConj::btAffirmativeClick()
{
    SetForm(TForm::Affirmative);
}

void TfConj::btNegativeClick()
{
    SetForm(TForm::Negative);
}

void TfConj::btMasculineClick()
{
    SetGender(TGender::Masculine);
}

void TfConj::btFeminineClick()
{
    SetGender(TGender::Feminine);
}

void TfConj::btCloseClick()
{
    close();
}

} // namespace qlr
