#pragma once
// The exercise selection dialog: verb classes, moods, forms and genders. The
// main window shows it modally with SelectExercise and takes the choice it
// returns; Cancel puts the boxes back as they were when the dialog opened.

#include <QDialog>
#include <array>
#include <memory>

#include "qlr_exercise.h"

class QCheckBox;

namespace Ui {
class TfSelectEx;
}

namespace qlr {

class TfSelectEx : public QDialog {
    Q_OBJECT
public:
    explicit TfSelectEx(QWidget* Parent = nullptr);
    ~TfSelectEx() override;

    Ui::TfSelectEx* Form() const { return ui.get(); }

    // Shows the dialog modally; the choice its boxes hold once it has closed.
    TExerciseSelection SelectExercise();
    // The choice the eleven boxes hold now.
    TExerciseSelection Selection() const;

    // Sets the eleven boxes: the default set when All or Defaults, the
    // optional set only when All.
    void SetAllChoices(bool All, bool Defaults);

    // Escape does nothing: only Cancel, a valid OK and the window manager's
    // close (as Cancel) close the dialog, so the boxes always hold an
    // accepted choice.
    void reject() override;

protected:
    void showEvent(QShowEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

private Q_SLOTS:
    void btDefaultsClick();
    void btAllClick();
    void btNoneClick();
    void btOKClick();
    void btCancelClick();

private:
    void FormShow();

    std::unique_ptr<Ui::TfSelectEx> ui;
    // Each box with the choice it holds, in the order cbRegular .. cbFem.
    struct TChoiceBox {
        QCheckBox* Box;
        TChoice Choice;
    };
    std::array<TChoiceBox, 11> Boxes{};
    std::array<bool, 11> SavedChoices{}; // the boxes as the dialog opened
};

} // namespace qlr
