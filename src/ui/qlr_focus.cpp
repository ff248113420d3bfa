#include "qlr_focus.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include "qlr_prompts.h"

namespace qlr {

namespace {

const QWidget* WidgetOf(const QWindow* Window)
{
    for (const QWidget* W : QApplication::topLevelWidgets())
        if (W->windowHandle() == Window) return W;
    return nullptr;
}

} // namespace

TFocusReturns::TFocusReturns(QWidget* Watched, std::function<bool(const QWidget*)> Counts)
    : FWatched(Watched), FCounts(std::move(Counts))
{
    Connection = QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, Watched,
                                  [this](QWindow* Window) { FocusWindowChanged(Window); });
}

TFocusReturns::~TFocusReturns()
{
    QObject::disconnect(Connection);
}

bool TFocusReturns::TakeCountedReturn()
{
    const bool Counted = FromCounted;
    FromCounted = false;
    return Counted;
}

void TFocusReturns::FocusWindowChanged(QWindow* Window)
{
    // Qt tells the window that the focus goes to while the window that had it
    // still exists, so a box that is destroyed on closing is still known here.
    if (!Window) {
        FromCounted = false; // another application
        return;
    }
    if (Window->type() == Qt::Popup || Window->type() == Qt::ToolTip) return;
    const QWidget* Widget = WidgetOf(Window);
    if (Widget == FWatched) return;
    if (Widget && IsMessageBox(Widget)) return;
    FromCounted = Widget && FCounts(Widget);
}

} // namespace qlr
