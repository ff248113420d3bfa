#pragma once
// The conjugation table window: every form of one verb, affirmative or
// negative, masculine or feminine. It keeps its own copies of the verb, its
// model and the display options, and refills at every activation.

#include <QHash>
#include <QWidget>
#include <array>
#include <memory>
#include <string>

#include "qlr_colour.h"
#include "qlr_conj_render.h"
#include "qlr_model_file.h"
#include "qlr_verb.h"

class QLineEdit;
class QShowEvent;
class QStyle;

namespace Ui {
class TfConj;
}

namespace qlr {

// The name in the form of the cell that shows Slot: "edIndPres11" for the
// indicative present's 1st person singular, "edImperative23", "edGerund".
QString ConjCellName(const TSlot& Slot);

class TfConj : public QWidget {
    Q_OBJECT
public:
    explicit TfConj(TModelFileCache& ModelFileCache, QWidget* Parent = nullptr);
    ~TfConj() override;

    // A table request: the new verb and model, affirmative and masculine, and
    // the options of the moment. Does not show the window.
    void SetTable(const TResolvedVerb& Verb, const TConjOptions& Options);

    // Writes the title and every cell for one verb, form and gender, reading
    // the forms from ModelFile, which must be its model verb's.
    void FillConjTable(const TResolvedVerb& Verb, TForm Form, TGender Gender, const TConjOptions& Options,
                       const TIniFile& ModelFile);

protected:
    void changeEvent(QEvent* Event) override;
    void showEvent(QShowEvent* Event) override;

private Q_SLOTS:
    void btAffirmativeClick();
    void btNegativeClick();
    void btMasculineClick();
    void btFeminineClick();
    void btCloseClick();

private:
    // Lets the cells copy their frames instead of drawing each anew.
    void UseCellStyle();
    QLineEdit* CellOf(const TSlot& Slot) const { return SlotCells[FillIndex(Slot)]; }
    void FormActivate();
    // Reopens the model's form file (free when it is still the open one: an
    // exercise question may have replaced it) and fills from the window's state.
    void Refill();
    void SetForm(TForm Form);
    void SetGender(TGender Gender);
    // The meaning of each colour the verb's table can show, in its colour.
    void ShowLegend(const TIniFile& ModelFile);
    // The verb's English meaning under the title.
    void ShowMeaning();

    std::unique_ptr<Ui::TfConj> ui;
    TModelFileCache& FModelFileCache;
    std::array<QLineEdit*, SlotCount> SlotCells{}; // by FillIndex, found by ConjCellName
    TResolvedVerb FVerb;
    TForm FForm = TForm::Affirmative;
    TGender FGender = TGender::Masculine;
    TConjOptions FOptions;
    std::string FLastFillError;                  // the last fill's read error, reported once
    bool FLegendShown = false;                   // for the verb and options of the last request
    QHash<const QLineEdit*, TColor> CellColours; // as each cell shows it
    TShadeCache FShades;                         // the cells' and the legend's, by base
    QStyle* CellStyle = nullptr;                 // the cells', a child of the window
};

} // namespace qlr
