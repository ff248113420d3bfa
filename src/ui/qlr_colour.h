#pragma once
// The core's colours (0x00BBGGRR) at the window edge.

#include <QColor>

#include "qlr_conj_render.h"

inline QColor ToQColor(TColor Colour)
{
    return QColor(static_cast<int>(Colour & 0xFF), static_cast<int>((Colour >> 8) & 0xFF),
                  static_cast<int>((Colour >> 16) & 0xFF));
}
