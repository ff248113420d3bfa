#pragma once
// The conjugation table window: every form of one verb, affirmative or
// negative, masculine or feminine. It keeps its own copies of the verb, its
// model and the display options, and refills at every activation.

#include <QHash>
#include <QWidget>
#include <array>
#include <memory>
#include <string>

#include "qlr_conj_render.h"
#include "qlr_main_data.h"
#include "qlr_verbs.h"

class QLineEdit;
class QShowEvent;
class QStyle;

namespace Ui {
class TfConj;
}

class TfConj : public QWidget {
    Q_OBJECT
public:
    explicit TfConj(TModelFileCache& ModelFiles, QWidget* Parent = nullptr);
    ~TfConj() override;

    // A table request: the new verb and model, affirmative and masculine, and
    // the options of the moment. Does not show the window.
    void SetTable(const TVerb& Verb, const TVerb& ModelVerb, const TConjOptions& Options);

    // Writes the title and every cell for one verb, form word and gender word,
    // reading the forms from ModelFile, which must be ModelVerb's.
    void FillConjTable(const TVerb& Verb, const TVerb& ModelVerb, const std::string& FormWord,
                       const std::string& GenderWord, const TConjOptions& Options, const TIniFile& ModelFile);

    // The window's state, as the last request and the buttons left it.
    const TVerb& CurrentVerb() const { return FVerb; }
    const TVerb& CurrentModelVerb() const { return FModelVerb; }
    const std::string& CurrentFormWord() const { return FFormWord; }
    const std::string& CurrentGenderWord() const { return FGenderWord; }
    const TConjOptions& CurrentOptions() const { return FOptions; }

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
    // The cell that shows a slot; none for the imperative's 1st person singular.
    QLineEdit* CellOf(const TSlot& Slot) const;
    void FormActivate();
    // Reopens the model's form file (free when it is still the open one: an
    // exercise question may have replaced it) and fills from the window's state.
    void Refill();
    void SetFormWord(const std::string& Word);
    void SetGenderWord(const std::string& Word);
    // The meaning of each colour the table can show, in its colour.
    void ShowLegend();

    std::unique_ptr<Ui::TfConj> ui;
    TModelFileCache& ModelFiles;
    std::array<QLineEdit*, 48> TenseCells{}; // entry i is the grammar's cell i + 1
    TVerb FVerb;
    TVerb FModelVerb;
    std::string FFormWord = "affirmative";
    std::string FGenderWord = "masculine";
    TConjOptions FOptions;
    std::string FLastFillError;                  // the last fill's read error, reported once
    QHash<const QLineEdit*, TColor> CellColours; // as each cell shows it
    QStyle* CellStyle = nullptr;                 // the cells', a child of the window
};
