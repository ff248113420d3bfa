#include "qlr_scale.h"

#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace qlr {

namespace {

constexpr const char* ScaledMark = "designScaled";

int DesignLength(int Px)
{
    return Px >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : DesignPx(Px);
}

void ScaleFont(QWidget* W)
{
    const QVariant Px = W->property("fontPixelSize");
    const QVariant Family = W->property("fontFamily");
    if (!Px.isValid() && !Family.isValid()) return;
    QFont Font = W->font();
    const QFont Before = Font;
    if (Px.isValid()) Font.setPointSizeF(DesignPt(Px.toInt()));
    if (Family.isValid()) {
        Font.setFamily(Family.toString());
        // A machine without the family still shows a font of its kind.
        if (W->property("fontFixedPitch").toBool()) {
            Font.setStyleHint(QFont::Monospace);
            Font.setFixedPitch(true);
        }
    }
    // The font a widget inherits often is the designed one already; setting
    // it again would only lay the widget out anew.
    if (Font == Before) return;
    W->setFont(Font);
}

void ScaleGeometry(QWidget* W, bool IsWindow)
{
    const QSize Min = W->minimumSize();
    const QSize Max = W->maximumSize();
    if (!Min.isNull()) W->setMinimumSize(DesignLength(Min.width()), DesignLength(Min.height()));
    if (Max != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX))
        W->setMaximumSize(DesignLength(Max.width()), DesignLength(Max.height()));
    if (IsWindow) {
        W->resize(DesignSize(W->size()));
        return;
    }
    // A widget in a layout gets its place from the layout.
    if (W->parentWidget() && W->parentWidget()->layout()) return;
    W->setGeometry(DesignRect(W->geometry()));
}

// Parents before their children, so each font is compared with the one the
// widget inherits. Only plain containers are entered: the inner parts of a
// compound control (a text box's viewport and scroll bars) are its own.
void ScaleTree(QWidget* W, bool IsWindow)
{
    ScaleFont(W);
    ScaleGeometry(W, IsWindow);
    if (!IsWindow && W->metaObject() != &QWidget::staticMetaObject) return;
    for (QObject* Child : W->children()) {
        QWidget* C = qobject_cast<QWidget*>(Child);
        if (C && !C->isWindow()) ScaleTree(C, false);
    }
}

} // namespace

int DesignPx(int Px)
{
    // Integer arithmetic, so every caller rounds alike: Px × 4 / 5.
    return Px >= 0 ? (Px * 4 + 2) / 5 : -((-Px * 4 + 2) / 5);
}

QRect DesignRect(const QRect& Design)
{
    const int Left = DesignPx(Design.x());
    const int Top = DesignPx(Design.y());
    return QRect(Left, Top, DesignPx(Design.x() + Design.width()) - Left,
                 DesignPx(Design.y() + Design.height()) - Top);
}

QSize DesignSize(const QSize& Design)
{
    return QSize(DesignPx(Design.width()), DesignPx(Design.height()));
}

qreal DesignPt(int Px)
{
    return Px * 72 / 120.0;
}

QFont DesignedAppFont()
{
    // Liberation Sans has the metrics of the common sans the forms were drawn
    // with; without it the desktop's sans stands in.
    QFont Font(QStringLiteral("Liberation Sans"));
    Font.setStyleHint(QFont::SansSerif);
    Font.setPointSizeF(DesignPt(18));
    // Unhinted, as Qt draws on every screen above 96 dpi: texts are as wide
    // at every scale, so what fits at one fits at all, and the glyphs of the
    // first frame load at a fraction of the cost.
    Font.setHintingPreference(QFont::PreferNoHinting);
    return Font;
}

bool ScaleDesignedWindow(QWidget* Window)
{
    if (Window->property(ScaledMark).toBool()) return false;
    Window->setProperty(ScaledMark, true);
    ScaleTree(Window, true);
    return true;
}

void GrowToText(QWidget* Control, int LeastWidth)
{
    const int Width = std::max(LeastWidth, Control->sizeHint().width());
    if (Width != Control->width()) Control->resize(Width, Control->height());
}

void GrowBefore(QWidget* Label, const QWidget* Box, int Gap)
{
    const QRect R = Label->geometry();
    const int Width = std::max(R.width(), Label->sizeHint().width());
    const int Left = std::min(R.x(), Box->x() - Gap - Width);
    Label->setGeometry(Left, R.y(), Width, R.height());
}

TWindowFit FitWindow(QSize Designed, qreal Scale, const QRect& Available, const QMargins& Frame,
                     int ScrollBar)
{
    // Qt pixels, rounded inwards, so that the window never passes an edge.
    const int Left = static_cast<int>(std::ceil(Available.x() / Scale));
    const int Top = static_cast<int>(std::ceil(Available.y() / Scale));
    const int Right = static_cast<int>(std::floor((Available.x() + Available.width()) / Scale));
    const int Bottom = static_cast<int>(std::floor((Available.y() + Available.height()) / Scale));
    const auto Up = [Scale](int Px) { return static_cast<int>(std::ceil(Px / Scale)); };
    const QMargins F(Up(Frame.left()), Up(Frame.top()), Up(Frame.right()), Up(Frame.bottom()));
    const QSize Room(std::max(0, Right - Left - F.left() - F.right()),
                     std::max(0, Bottom - Top - F.top() - F.bottom()));
    TWindowFit Fit;
    Fit.Client = Designed;
    if (Designed.width() <= Room.width() && Designed.height() <= Room.height()) return Fit;
    // One scroll bar can make the other one needed.
    bool Across = Designed.width() > Room.width();
    bool Down = Designed.height() > Room.height();
    if (Down && !Across) Across = Designed.width() + ScrollBar > Room.width();
    if (Across && !Down) Down = Designed.height() + ScrollBar > Room.height();
    Fit.Scrolls = true;
    Fit.Across = Across;
    Fit.Down = Down;
    Fit.Client = QSize(std::min(Room.width(), Designed.width() + (Down ? ScrollBar : 0)),
                       std::min(Room.height(), Designed.height() + (Across ? ScrollBar : 0)));
    Fit.TopLeft = QPoint(Left + F.left() + (Room.width() - Fit.Client.width()) / 2,
                         Top + F.top() + (Room.height() - Fit.Client.height()) / 2);
    return Fit;
}

namespace {

// A window manager's frame before the window has one to measure: a title bar
// and thin borders, in device pixels (window managers do not scale with Qt).
const QMargins UsualFrame(4, 36, 4, 4);

QMargins FrameOf(const QWidget* Window)
{
    const QWindow* Handle = Window->windowHandle();
    if (Handle && Handle->isVisible() && !Handle->frameMargins().isNull()) {
        const QMargins M = Handle->frameMargins();
        const qreal R = Handle->devicePixelRatio();
        return QMargins(qRound(M.left() * R), qRound(M.top() * R), qRound(M.right() * R),
                        qRound(M.bottom() * R));
    }
    return UsualFrame;
}

// The focus chain among Window's widgets, in order.
QList<QWidget*> FocusChain(QWidget* Window)
{
    QList<QWidget*> Chain;
    for (QWidget* W = Window->nextInFocusChain(); W && W != Window; W = W->nextInFocusChain())
        Chain << W;
    return Chain;
}

} // namespace

bool FitToScreen(QWidget* Window, TOverflow Overflow)
{
    const QScreen* Screen = Window->screen();
    if (!Screen) return false;
    // Qt's own pixels throughout: a scale of 1 on the screen's Qt geometry.
    const qreal Ratio = Screen->devicePixelRatio();
    const QMargins Device = FrameOf(Window);
    const QMargins Frame(qCeil(Device.left() / Ratio), qCeil(Device.top() / Ratio),
                         qCeil(Device.right() / Ratio), qCeil(Device.bottom() / Ratio));
    const int Bar = Window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Window);
    const QSize Designed = Window->size();
    const TWindowFit Fit = FitWindow(Designed, 1.0, Screen->availableGeometry(), Frame, Bar);
    if (!Fit.Scrolls) return false;
    // The client's place, not the frame's: the frame is known only once drawn.
    const QRect Client(Fit.TopLeft, Fit.Client);
    if (Overflow == TOverflow::Shrink) {
        // A least size of the window's own must not push it past the screen.
        Window->setMinimumSize(Window->minimumSize().boundedTo(Fit.Client));
        Window->setGeometry(Client);
        return true;
    }

    auto* Area = new QScrollArea;
    Area->setObjectName(QStringLiteral("saContent"));
    Area->setFrameShape(QFrame::NoFrame);
    Area->setWidgetResizable(false);
    // The area is no stop of its own: the keyboard goes to the controls, as
    // in the window that fits, and the control it goes to comes into view.
    Area->setFocusPolicy(Qt::NoFocus);
    // After the events at hand: the first focus comes before the area has
    // laid out its scroll bars.
    QObject::connect(qApp, &QApplication::focusChanged, Area, [Area](QWidget*, QWidget* Now) {
        if (!Now || !Area->widget() || !Area->widget()->isAncestorOf(Now)) return;
        QMetaObject::invokeMethod(
            Area,
            [Area, Focused = QPointer<QWidget>(Now)] {
                if (Focused && Focused->hasFocus()) Area->ensureWidgetVisible(Focused);
            },
            Qt::QueuedConnection);
    });
    if (auto* Main = qobject_cast<QMainWindow*>(Window)) {
        QWidget* Central = Main->takeCentralWidget();
        Area->setWidget(Central);
        Main->setCentralWidget(Area);
        Main->layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    } else {
        // Every child moves into one widget of the designed size; moving
        // widgets rebuilds the focus chain, so it is put back as it was.
        const QList<QWidget*> Chain = FocusChain(Window);
        auto* Content = new QWidget;
        Content->setObjectName(QStringLiteral("wContent"));
        for (QObject* Child : Window->children()) {
            QWidget* C = qobject_cast<QWidget*>(Child);
            if (!C || C->isWindow()) continue;
            const bool Shown = !C->isHidden();
            C->setParent(Content);
            C->setVisible(Shown);
        }
        Content->resize(Designed);
        Area->setWidget(Content);
        auto* Layout = new QVBoxLayout(Window);
        Layout->setContentsMargins(0, 0, 0, 0);
        Layout->addWidget(Area);
        for (int I = 0; I + 1 < Chain.size(); ++I)
            QWidget::setTabOrder(Chain[I], Chain[I + 1]);
    }
    // Never larger than designed, where the scroll bars go again, but for
    // the room of the one scroll bar that stays: a side that fits must not
    // lose its last lines to the other side's bar and scroll as well.
    Window->setMinimumSize(std::min(Fit.Client.width(), Bar * 8), std::min(Fit.Client.height(), Bar * 8));
    Window->setMaximumSize(Designed + QSize(Fit.Down ? Bar : 0, Fit.Across ? Bar : 0));
    Window->setGeometry(Client);
    return true;
}

} // namespace qlr
