#pragma once
// The conjugation table window: every form of one verb, affirmative or
// negative, masculine or feminine. It keeps its own copies of the verb, its
// model and the display options, and refills at every activation.

#include <QWidget>
#include <memory>
#include <string>

#include "qlr_verbs.h"

namespace Ui {
class TfConj;
}

// The display options a table request copies from the main window's menu.
struct TConjOptions {
    bool UseImpPron = false;
    bool ConjSep = true;
    bool ConjSep2 = true;
    bool ConjColorIrreg = true;
    bool ConjColorSame = false;
};

class TfConj : public QWidget {
    Q_OBJECT
public:
    explicit TfConj(QWidget* Parent = nullptr);
    ~TfConj() override;

    // A table request: the new verb and model, affirmative and masculine, and
    // the options of the moment. Does not show the window.
    void SetTable(const TVerb& Verb, const TVerb& ModelVerb, const TConjOptions& Options);

    // Implementation detail lives in qlr_conj.cpp (owned by the table window's code).
};

extern TfConj* fConj;
