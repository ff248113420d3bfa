#pragma once
// A table cell's kind of irregularity, told without its colour.

#include <string>

class QWidget;

namespace qlr {

// Kind (the legend's words, "other stem") as Cell's accessible description and
// tooltip, for a screen reader and for a learner who cannot tell the colours
// apart; an empty Kind clears both.
void ShowIrregularityKind(QWidget* Cell, const std::string& Kind);

} // namespace qlr
