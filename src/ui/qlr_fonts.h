#pragma once
// uic cannot store pixel font sizes, so the forms carry them in the dynamic
// property "fontPixelSize"; each window applies them right after setupUi.

class QWidget;

// Gives Root and every child that carries "fontPixelSize" a font of that size.
void ApplyDesignedFonts(QWidget* Root);

// For the windows hidden at start, called when they are first shown: laying
// out a window nobody sees yet in its fonts only delays the start. True when
// the fonts were applied now, false when they had been already.
bool ApplyDesignedFontsOnce(QWidget* Root);
