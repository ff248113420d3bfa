#pragma once
// The table cells' style: Fusion, with each look of a cell's frame drawn once
// and then copied.

#include <QPixmap>
#include <QPointF>
#include <QProxyStyle>
#include <QSize>
#include <vector>

namespace qlr {

// Fusion draws a line edit's frame and inner shadow antialiased, pixel by
// pixel, and that is most of what a table fill costs: every fill repaints all
// its cells. The cells share a handful of looks (size, colours, state), so each
// look is drawn once by Fusion itself, at the cell's offset inside its first
// device pixel, and then copied pixel for pixel. Where a copy could differ
// from drawing in place (a transform that is more than a scale, another
// opacity or composition, a brush that is not a plain colour, the focus ring)
// Fusion draws.
class TCellStyle : public QProxyStyle {
public:
    TCellStyle();
    void drawPrimitive(PrimitiveElement Element, const QStyleOption* Option, QPainter* Painter,
                       const QWidget* Widget) const override;
    // The cells' text is laid out without OpenType shaping (kerning from the
    // font's kern table): Liberation Sans places every lowercase Spanish
    // letter, blank and hyphen exactly as shaped, at a fraction of the cost.
    void polish(QWidget* Widget) override;
    void unpolish(QWidget* Widget) override;
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;

private:
    // What a frame's pixels depend on.
    struct TLookKey {
        QSize Size;
        qreal Dpr;
        QPointF Offset; // of the cell inside its first device pixel
        unsigned State;
        QRgb Base, Window, Highlight;
        int LineWidth, MidLineWidth;
        unsigned Features;
        int Direction;
        bool operator==(const TLookKey&) const = default;
    };
    struct TLook {
        TLookKey Key;
        QPixmap Pixels; // device pixels, at a ratio of 1
    };

    static bool Copyable(const QStyleOption& Option, const QPainter& Painter);
    const QPixmap& Look(const TLookKey& Key, const QStyleOption& Option, const QWidget* Widget) const;

    mutable std::vector<TLook> FLooks;
};

} // namespace qlr
