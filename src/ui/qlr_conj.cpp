#include "qlr_conj.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QPushButton>
#include <QShowEvent>
#include <QStyleFactory>
#include <QStyleOption>
#include <stdexcept>

#include "qlr_app.h"
#include "qlr_colour.h"
#include "qlr_conj_render.h"
#include "qlr_main_data.h"
#include "qlr_scale.h"
#include "ui_qlr_conj.h"

TfConj* fConj = nullptr;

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

std::string TableTitle(const std::string& Infinitive, const std::string& FormWord,
                       const std::string& GenderWord)
{
    std::string Title = "Conjugation of the verb \"" + Infinitive + "\"";
    if (FormWord != "affirmative") {
        Title += " (" + FormWord + " form";
        if (GenderWord == "masculine") Title += ")";
    }
    if (GenderWord == "feminine") Title += FormWord == "affirmative" ? " (feminine)" : "; feminine)";
    return Title + ".";
}

// Fusion draws a line edit's frame and inner shadow antialiased, pixel by
// pixel, and that is most of what a fill costs: every fill repaints all its
// cells. The cells share a handful of looks (size, colours, state), so each
// look is drawn once by Fusion itself and then copied. Where a copy could
// differ from drawing in place (a fractional position on the device, another
// opacity or composition, a brush that is not a plain colour) Fusion draws.
class TCellStyle : public QProxyStyle {
public:
    TCellStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawPrimitive(PrimitiveElement Element, const QStyleOption* Option, QPainter* Painter,
                       const QWidget* Widget) const override
    {
        const auto* Panel = qstyleoption_cast<const QStyleOptionFrame*>(Option);
        if (Element != PE_PanelLineEdit || !Panel || !Painter || !Copyable(*Option, *Painter)) {
            QProxyStyle::drawPrimitive(Element, Option, Painter, Widget);
            return;
        }
        const qreal Dpr = Painter->deviceTransform().m11();
        const QPalette& P = Option->palette;
        const QString Key = QString::asprintf(
            "qlr-cell-%dx%d@%g-%x-%x-%x-%x-%d-%d-%x-%d", Option->rect.width(), Option->rect.height(), Dpr,
            static_cast<unsigned>(Option->state), P.base().color().rgba(), P.window().color().rgba(),
            P.highlight().color().rgba(), Panel->lineWidth, Panel->midLineWidth,
            static_cast<unsigned>(Panel->features), static_cast<int>(Option->direction));
        QPixmap Look;
        if (!QPixmapCache::find(Key, &Look)) {
            Look = QPixmap(qRound(Option->rect.width() * Dpr), qRound(Option->rect.height() * Dpr));
            Look.setDevicePixelRatio(Dpr);
            Look.fill(Qt::transparent);
            QStyleOptionFrame AtOrigin = *Panel;
            AtOrigin.rect.moveTopLeft(QPoint(0, 0));
            QPainter LookPainter(&Look);
            QProxyStyle::drawPrimitive(Element, &AtOrigin, &LookPainter, Widget);
            LookPainter.end();
            QPixmapCache::insert(Key, Look);
        }
        Painter->drawPixmap(Option->rect.topLeft(), Look);
    }

private:
    static bool Copyable(const QStyleOption& Option, const QPainter& Painter)
    {
        const QTransform T = Painter.deviceTransform();
        if (T.type() > QTransform::TxScale || T.m11() <= 0 || T.m11() != T.m22()) return false;
        const QPointF Origin = T.map(QPointF(Option.rect.topLeft()));
        const QPointF Size = QPointF(Option.rect.width(), Option.rect.height()) * T.m11();
        const auto Whole = [](QPointF V) { return V == QPointF(qRound(V.x()), qRound(V.y())); };
        const QPalette& P = Option.palette;
        return Whole(Origin) && Whole(Size) && Painter.opacity() == 1.0 &&
               Painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
               P.base().style() == Qt::SolidPattern && P.window().style() == Qt::SolidPattern &&
               P.highlight().style() == Qt::SolidPattern;
    }
};

} // namespace

TfConj::TfConj(TModelFileCache& ModelFiles, QWidget* Parent)
    : QWidget(Parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TfConj>()), ModelFiles(ModelFiles)
{
    ui->setupUi(this);
    // Closing the main window ends the program even while the table is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    QPalette P = palette();
    P.setColor(QPalette::Window, P.color(QPalette::Base));
    setPalette(P);
    setAutoFillBackground(true);

    TenseCells = {
        ui->edIndPres11,    ui->edIndPres12,    ui->edIndPres13,    ui->edIndPres21,    ui->edIndPres22,
        ui->edIndPres23,    ui->edIndImpf11,    ui->edIndImpf12,    ui->edIndImpf13,    ui->edIndImpf21,
        ui->edIndImpf22,    ui->edIndImpf23,    ui->edIndPret11,    ui->edIndPret12,    ui->edIndPret13,
        ui->edIndPret21,    ui->edIndPret22,    ui->edIndPret23,    ui->edIndFut11,     ui->edIndFut12,
        ui->edIndFut13,     ui->edIndFut21,     ui->edIndFut22,     ui->edIndFut23,     ui->edIndCond11,
        ui->edIndCond12,    ui->edIndCond13,    ui->edIndCond21,    ui->edIndCond22,    ui->edIndCond23,
        ui->edSubjPres11,   ui->edSubjPres12,   ui->edSubjPres13,   ui->edSubjPres21,   ui->edSubjPres22,
        ui->edSubjPres23,   ui->edSubjImpf11,   ui->edSubjImpf12,   ui->edSubjImpf13,   ui->edSubjImpf21,
        ui->edSubjImpf22,   ui->edSubjImpf23,   ui->edImperative11, ui->edImperative12, ui->edImperative13,
        ui->edImperative21, ui->edImperative22, ui->edImperative23};

    ConnectGuarded(ui->btAffirmative, &QPushButton::clicked, this, &TfConj::btAffirmativeClick);
    ConnectGuarded(ui->btNegative, &QPushButton::clicked, this, &TfConj::btNegativeClick);
    ConnectGuarded(ui->btMasculine, &QPushButton::clicked, this, &TfConj::btMasculineClick);
    ConnectGuarded(ui->btFeminine, &QPushButton::clicked, this, &TfConj::btFeminineClick);
    ConnectGuarded(ui->btClose, &QPushButton::clicked, this, &TfConj::btCloseClick);

    fConj = this;
}

TfConj::~TfConj()
{
    if (fConj == this) fConj = nullptr;
}

void TfConj::SetTable(const TVerb& Verb, const TVerb& ModelVerb, const TConjOptions& Options)
{
    FVerb = Verb;
    FModelVerb = ModelVerb;
    FFormWord = "affirmative";
    FGenderWord = "masculine";
    SetBold(ui->btAffirmative, true);
    SetBold(ui->btNegative, false);
    SetBold(ui->btMasculine, true);
    SetBold(ui->btFeminine, false);
    FOptions = Options;
    FLastFillError.clear();
}

void TfConj::FillConjTable(const TVerb& Verb, const TVerb& ModelVerb, const std::string& FormWord,
                           const std::string& GenderWord, const TConjOptions& Options,
                           const TIniFile& ModelFile)
{
    ui->stTitle->setText(QString::fromStdString(TableTitle(Verb.Infinitive, FormWord, GenderWord)));

    auto Write = [&](QLineEdit* Cell, const std::string& Mood, const std::string& Tense,
                     const std::string& Number, const std::string& Person) {
        const std::string Form = ComposeForm(Verb, ModelVerb, Mood, Tense, FormWord, Number, Person,
                                             GenderWord, Options.UseImpPron, ModelFile);
        std::string Text = Form;
        ApplySeparation(Text, Options.ConjSep, Options.ConjSep2);
        const QString CellText = QString::fromStdString(Text);
        if (Cell->text() != CellText) Cell->setText(CellText);
        const TColor Colour =
            IrregularityColour(Verb, Form, Options.ConjColorIrreg, Options.ConjColorSame, Options.ConjSep2);
        // A new palette makes a cell resolve its colours and repaint anew,
        // and most cells keep their colour from one fill to the next.
        const auto Known = CellColours.find(Cell);
        if (Known != CellColours.end() && *Known == Colour) return;
        // A coloured form on the white it was chosen for; the default colour is the theme's.
        SetColourPair(Cell, QPalette::Text, Colour, QPalette::Base, clWhite);
        CellColours.insert(Cell, Colour);
    };

    for (std::size_t m = 0; m < Moods.size(); ++m) {
        const std::string& Mood = Moods[m];
        for (int t = 0; t < TenseCounts[m]; ++t) {
            const std::string& Tense = Tenses[m][t];
            if (Mood == "infinitive" || Mood == "participle") {
                QLineEdit* Cell = Mood == "infinitive" ? ui->edInfinitive
                                  : Tense == "gerund"  ? ui->edGerund
                                                       : ui->edParticiple;
                Write(Cell, Mood, Tense, "-", "-");
                continue;
            }
            for (std::size_t n = 0; n < Numbers.size(); ++n) {
                for (std::size_t p = 0; p < Persons.size(); ++p) {
                    const std::size_t k = n * 3 + p + 1;
                    std::size_t Entry; // 1-based TenseCells entry
                    if (Mood == "imperative") {
                        if (k == 1) continue; // no imperative of the 1st person singular
                        Entry = 42 + k;
                    } else if (Mood == "indicative") {
                        Entry = 6 * t + k;
                    } else {
                        Entry = 30 + 6 * t + k;
                    }
                    Write(TenseCells[Entry - 1], Mood, Tense, Numbers[n], Persons[p]);
                }
            }
        }
    }
    ui->edImperative11->clear();
    ui->edImperative11->setEnabled(false);
}

void TfConj::Refill()
{
    if (FVerb.Infinitive.empty()) return; // no table requested yet
    static const TIniFile NoForms;
    try {
        ModelFiles.OpenModelFile(FModelVerb);
    } catch (const std::exception& E) {
        // The model's file became unreadable after the request. Show the table
        // without forms, and report it once: every closing of the error box
        // activates the table again, which would report it again, for ever.
        FillConjTable(FVerb, FModelVerb, FFormWord, FGenderWord, FOptions, NoForms);
        const bool Repeated = E.what() == FLastFillError;
        FLastFillError = E.what();
        if (!Repeated) throw;
        return;
    }
    FLastFillError.clear();
    FillConjTable(FVerb, FModelVerb, FFormWord, FGenderWord, FOptions, ModelFiles.ModelFile());
}

void TfConj::changeEvent(QEvent* Event)
{
    QWidget::changeEvent(Event);
    if (Event->type() == QEvent::ActivationChange && isActiveWindow()) Guard([this] { FormActivate(); });
}

void TfConj::showEvent(QShowEvent* Event)
{
    ScaleDesignedWindow(this);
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
    if (CellStyle || QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        return;
    CellStyle = new TCellStyle;
    CellStyle->setParent(this); // deleted with the window, after the cells made before it
    for (QLineEdit* Cell : findChildren<QLineEdit*>())
        Cell->setStyle(CellStyle);
}

void TfConj::FormActivate()
{
    Refill();
}

void TfConj::SetFormWord(const std::string& Word)
{
    SetBold(ui->btAffirmative, Word == "affirmative");
    SetBold(ui->btNegative, Word == "negative");
    FFormWord = Word;
    Refill();
}

void TfConj::SetGenderWord(const std::string& Word)
{
    SetBold(ui->btMasculine, Word == "masculine");
    SetBold(ui->btFeminine, Word == "feminine");
    FGenderWord = Word;
    Refill();
}

void TfConj::btAffirmativeClick()
{
    SetFormWord("affirmative");
}

void TfConj::btNegativeClick()
{
    SetFormWord("negative");
}

void TfConj::btMasculineClick()
{
    SetGenderWord("masculine");
}

void TfConj::btFeminineClick()
{
    SetGenderWord("feminine");
}

void TfConj::btCloseClick()
{
    close();
}
