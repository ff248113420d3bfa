#pragma once
// What the main window's two source files (qlr_main.cpp: the window, its menu
// and the exercise panel; qlr_main_cycle.cpp: the question cycle) share.

#include <QString>
#include <string>

class QLabel;

extern const std::string AppCaption; // "Spanish grammar"

// The caption left of the question, its label sized to fit.
void SetQuestionCaption(QLabel* Label, const QString& Caption);
