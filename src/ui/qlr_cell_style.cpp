#include "qlr_cell_style.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace qlr {

namespace {

// Far more than the looks one table shows (a few sizes, colours and states at
// one or two scales); past it the looks are drawn anew.
constexpr std::size_t MaxLooks = 64;

} // namespace

TCellStyle::TCellStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void TCellStyle::polish(QWidget* Widget)
{
    QProxyStyle::polish(Widget);
    QFont Font = Widget->font();
    Font.setStyleStrategy(QFont::StyleStrategy(Font.styleStrategy() | QFont::PreferNoShaping));
    Widget->setFont(Font);
}

void TCellStyle::unpolish(QWidget* Widget)
{
    QFont Font = Widget->font();
    Font.setStyleStrategy(QFont::StyleStrategy(Font.styleStrategy() & ~QFont::PreferNoShaping));
    Widget->setFont(Font);
    QProxyStyle::unpolish(Widget);
}

void TCellStyle::drawPrimitive(PrimitiveElement Element, const QStyleOption* Option, QPainter* Painter,
                               const QWidget* Widget) const
{
    const auto* Panel = qstyleoption_cast<const QStyleOptionFrame*>(Option);
    if (Element != PE_PanelLineEdit || !Panel || !Painter || !Copyable(*Option, *Painter)) {
        QProxyStyle::drawPrimitive(Element, Option, Painter, Widget);
        return;
    }
    // At a scale such as 125 % a cell starts inside a device pixel. Its look
    // is drawn at that same offset inside its first pixel, so that
    // antialiasing and rounding fall on the same pixels as in place, and
    // copied to the whole pixel it starts in.
    const QTransform Device = Painter->deviceTransform();
    const QPointF Origin = Device.map(QPointF(Option->rect.topLeft()));
    const QPointF Pixel(std::floor(Origin.x()), std::floor(Origin.y()));
    const QPalette& P = Option->palette;
    const TLookKey Key{Option->rect.size(),
                       Device.m11(),
                       Origin - Pixel,
                       static_cast<unsigned>(Option->state),
                       P.base().color().rgba(),
                       P.window().color().rgba(),
                       P.highlight().color().rgba(),
                       Panel->lineWidth,
                       Panel->midLineWidth,
                       static_cast<unsigned>(Panel->features),
                       static_cast<int>(Option->direction)};
    const QPixmap& Pixels = Look(Key, *Option, Widget);
    // A copy at a whole device pixel with no scale is a plain blend of rows;
    // through the painter's scale it would be resampled pixel by pixel.
    const QTransform World = Painter->worldTransform();
    const QTransform AfterWorld = World.inverted() * Device;
    Painter->setWorldTransform(QTransform::fromTranslate(Pixel.x(), Pixel.y()) * AfterWorld.inverted());
    Painter->drawPixmap(QPoint(0, 0), Pixels);
    Painter->setWorldTransform(World);
}

const QPixmap& TCellStyle::Look(const TLookKey& Key, const QStyleOption& Option, const QWidget* Widget) const
{
    const auto Found =
        std::find_if(FLooks.begin(), FLooks.end(), [&](const TLook& L) { return L.Key == Key; });
    if (Found != FLooks.end()) return Found->Pixels;
    if (FLooks.size() >= MaxLooks) FLooks.clear();
    QPixmap Pixels(static_cast<int>(std::ceil(Key.Offset.x() + Key.Size.width() * Key.Dpr)),
                   static_cast<int>(std::ceil(Key.Offset.y() + Key.Size.height() * Key.Dpr)));
    Pixels.setDevicePixelRatio(Key.Dpr);
    Pixels.fill(Qt::transparent);
    QStyleOptionFrame AtOrigin = *qstyleoption_cast<const QStyleOptionFrame*>(&Option);
    AtOrigin.rect.moveTopLeft(QPoint(0, 0));
    QPainter LookPainter(&Pixels);
    LookPainter.translate(Key.Offset / Key.Dpr);
    QProxyStyle::drawPrimitive(PE_PanelLineEdit, &AtOrigin, &LookPainter, Widget);
    LookPainter.end();
    Pixels.setDevicePixelRatio(1);
    FLooks.push_back({Key, Pixels});
    return FLooks.back().Pixels;
}

bool TCellStyle::Copyable(const QStyleOption& Option, const QPainter& Painter)
{
    const QTransform T = Painter.deviceTransform();
    if (T.type() > QTransform::TxScale || T.m11() <= 0 || T.m11() != T.m22()) return false;
    // The focus ring's two strokes overlap on its antialiased edge: blended
    // onto a transparent look and then onto the window, they can round two
    // steps apart from blending onto the window in turn. One cell has it.
    if (Option.state & QStyle::State_HasFocus) return false;
    const QPalette& P = Option.palette;
    return Painter.opacity() == 1.0 && Painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
           P.base().style() == Qt::SolidPattern && P.window().style() == Qt::SolidPattern &&
           P.highlight().style() == Qt::SolidPattern;
}

} // namespace qlr
