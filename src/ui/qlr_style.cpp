/*
 * Answers requests for the two overflow button icons with a placeholder and passes every other
 * request on to QProxyStyle. A placeholder holds just the style and which icon is meant; its
 * drawing and size calls go through Real(), which fetches the icon and keeps it.
 */
#include "qlr_style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>

namespace qlr {

namespace {

// A standard icon of Style, asked of it the first time it is drawn or measured.
class TDeferredIconEngine final : public QIconEngine {
public:
    TDeferredIconEngine(const QStyle* Style, QStyle::StandardPixmap Which) : FStyle(Style), FWhich(Which) {}

    void paint(QPainter* Painter, const QRect& Rect, QIcon::Mode Mode, QIcon::State State) override
    {
        Real().paint(Painter, Rect, Qt::AlignCenter, Mode, State);
    }
    QPixmap pixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State State) override
    {
        return Real().pixmap(Size, Mode, State);
    }
    QSize actualSize(const QSize& Size, QIcon::Mode Mode, QIcon::State State) override
    {
        return Real().actualSize(Size, Mode, State);
    }
    QList<QSize> availableSizes(QIcon::Mode Mode, QIcon::State State) override
    {
        return Real().availableSizes(Mode, State);
    }
    QIconEngine* clone() const override { return new TDeferredIconEngine(*this); }
    QString key() const override { return QStringLiteral("TDeferredIconEngine"); }

private:
    // FStyle turns null when the style is destroyed: an icon not fetched by then stays null, while
    // one already fetched is still returned.
    const QIcon& Real()
    {
        if (Icon.isNull() && FStyle) Icon = FStyle->standardIcon(FWhich);
        return Icon;
    }

    QPointer<const QStyle> FStyle;
    QStyle::StandardPixmap FWhich;
    QIcon Icon;
};

} // namespace

TAppStyle::TAppStyle(QStyle* Base) : QProxyStyle(Base) {}

QIcon TAppStyle::standardIcon(StandardPixmap Which, const QStyleOption* Option, const QWidget* Widget) const
{
    // The engine is given the base style, because this one would answer Real() with another
    // deferred icon, and so on without end.
    if (Which == SP_ToolBarHorizontalExtensionButton || Which == SP_ToolBarVerticalExtensionButton)
        return QIcon(new TDeferredIconEngine(baseStyle(), Which));
    return QProxyStyle::standardIcon(Which, Option, Widget);
}

QString AppStyleName()
{
    const QStyle* Style = QApplication::style();
    // TAppStyle declares no Q_OBJECT, so qobject_cast cannot be used to find it.
    if (const auto* Own = dynamic_cast<const TAppStyle*>(Style)) Style = Own->baseStyle();
    return Style ? Style->name() : QString();
}

} // namespace qlr
