#pragma once
// The table cells' style: Fusion, with each look of a cell's frame drawn once
// and then copied.

#include <QProxyStyle>

namespace qlr {

// Fusion draws a line edit's frame and inner shadow antialiased, pixel by
// pixel, and that is most of what a table fill costs: every fill repaints all
// its cells. The cells share a handful of looks (size, colours, state), so each
// look is drawn once by Fusion itself and then copied. Where a copy could
// differ from drawing in place (a fractional position on the device, another
// opacity or composition, a brush that is not a plain colour) Fusion draws.
class TCellStyle : public QProxyStyle {
public:
    TCellStyle();
    void drawPrimitive(PrimitiveElement Element, const QStyleOption* Option, QPainter* Painter,
                       const QWidget* Widget) const override;

private:
    static bool Copyable(const QStyleOption& Option, const QPainter& Painter);
};

} // namespace qlr
