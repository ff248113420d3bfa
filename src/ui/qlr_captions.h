#pragma once
// The main window's captions, which both its source files write (qlr_main.cpp:
// the window, its menu and the exercise panel; qlr_main_cycle.cpp: the
// question cycle): the program's caption on its boxes, and the question label.

#include <QString>
#include <string>

class QLabel;

namespace qlr {

extern const std::string AppCaption; // "Spanish grammar"

// The caption left of the question, its label sized to fit.
void SetQuestionCaption(QLabel* Label, const QString& Caption);

} // namespace qlr
