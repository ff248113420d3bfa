/*
 * Paints line-edit panels from pixmaps kept in the application-wide QPixmapCache and passes every
 * other primitive to Fusion. drawPrimitive asks Copyable whether a copy would match drawing in
 * place, builds a key from what shapes the look, renders a missing look at the origin, then copies
 * it to the cell's position. The style object keeps no state of its own.
 */
#include "qlr_cell_style.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QStyleOption>

namespace qlr {

TCellStyle::TCellStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void TCellStyle::drawPrimitive(PrimitiveElement Element, const QStyleOption* Option, QPainter* Painter,
                               const QWidget* Widget) const
{
    const auto* Panel = qstyleoption_cast<const QStyleOptionFrame*>(Option);
    // The null tests come before Copyable, which gets both pointers dereferenced.
    if (Element != PE_PanelLineEdit || !Panel || !Painter || !Copyable(*Option, *Painter)) {
        QProxyStyle::drawPrimitive(Element, Option, Painter, Widget);
        return;
    }
    const qreal Dpr = Painter->deviceTransform().m11();
    const QPalette& P = Option->palette;
    // Whatever changes the look must be in this key, or a cell would be given another's frame; the
    // position is left out so that cells can share.
    const QString Key = QString::asprintf(
        "qlr-cell-%dx%d@%g-%x-%x-%x-%x-%d-%d-%x-%d", Option->rect.width(), Option->rect.height(), Dpr,
        static_cast<unsigned>(Option->state), P.base().color().rgba(), P.window().color().rgba(),
        P.highlight().color().rgba(), Panel->lineWidth, Panel->midLineWidth,
        static_cast<unsigned>(Panel->features), static_cast<int>(Option->direction));
    QPixmap Look;
    if (!QPixmapCache::find(Key, &Look)) {
        Look = QPixmap(qRound(Option->rect.width() * Dpr), qRound(Option->rect.height() * Dpr));
        Look.setDevicePixelRatio(Dpr);
        Look.fill(Qt::transparent);
        QStyleOptionFrame AtOrigin = *Panel;
        AtOrigin.rect.moveTopLeft(QPoint(0, 0));
        QPainter LookPainter(&Look);
        QProxyStyle::drawPrimitive(Element, &AtOrigin, &LookPainter, Widget);
        // Painting ends before the cache and this function share the pixmap.
        LookPainter.end();
        QPixmapCache::insert(Key, Look);
    }
    Painter->drawPixmap(Option->rect.topLeft(), Look);
}

bool TCellStyle::Copyable(const QStyleOption& Option, const QPainter& Painter)
{
    const QTransform T = Painter.deviceTransform();
    if (T.type() > QTransform::TxScale || T.m11() <= 0 || T.m11() != T.m22()) return false;
    // At scale 1.25 a cell at x = 4 starts on pixel 5 and may be copied; at x = 5 it would start
    // at 6.25, so Fusion draws it.
    const QPointF Origin = T.map(QPointF(Option.rect.topLeft()));
    const QPointF Size = QPointF(Option.rect.width(), Option.rect.height()) * T.m11();
    const auto Whole = [](QPointF V) { return V == QPointF(qRound(V.x()), qRound(V.y())); };
    const QPalette& P = Option.palette;
    return Whole(Origin) && Whole(Size) && Painter.opacity() == 1.0 &&
           Painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
           P.base().style() == Qt::SolidPattern && P.window().style() == Qt::SolidPattern &&
           P.highlight().style() == Qt::SolidPattern;
}

} // namespace qlr
