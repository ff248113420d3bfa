/*
 * Steers the keyboard focus between the program's windows and controls and sets what a screen
 * reader is told about them. Small event filters, owned by the widget they watch, change how a
 * line edit takes Tab focus and reactivate the main window when another hides. Free functions
 * attach these filters or set names, descriptions and focus policies. TFocusReturns keeps one
 * flag, updated at each change of focus window and read once when the watched window is active
 * again.
 */
#include "qlr_focus.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QShortcut>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include "qlr_prompts.h"

namespace qlr {

namespace {

constexpr const char* WindowRoleMark = "accessibleAsWindow";

QAccessibleInterface* WindowRoleFactory(const QString& /*ClassName*/, QObject* Object)
{
    auto* Widget = qobject_cast<QWidget*>(Object);
    // Null leaves the object to the other factories. A widget without the mark gives an invalid
    // property, which reads as false.
    if (!Widget || !Widget->isWindow() || !Widget->property(WindowRoleMark).toBool()) return nullptr;
    return new QAccessibleWidget(Widget, QAccessible::Window);
}

class TTabFocusKeepsText final : public QObject {
public:
    explicit TTabFocusKeepsText(QLineEdit* Edit) : QObject(Edit) { Edit->installEventFilter(this); }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() != QEvent::FocusIn) return false;
        const Qt::FocusReason Reason = static_cast<QFocusEvent*>(Event)->reason();
        if (Reason != Qt::TabFocusReason && Reason != Qt::BacktabFocusReason) return false;
        // A line edit selects all of its text when Tab brings the focus.
        QFocusEvent Plain(QEvent::FocusIn, Qt::OtherFocusReason);
        // The copy passes through this filter again, but its reason is neither Tab nor Backtab, so
        // it reaches the edit and the resending stops there.
        QCoreApplication::sendEvent(Watched, &Plain);
        return true;
    }
};

// Belongs to Window and goes with it; FMain is only borrowed and must outlive every window
// watched.
class TFocusBackOnHide final : public QObject {
public:
    TFocusBackOnHide(QWidget* Main, QWidget* Window) : QObject(Window), FMain(Main)
    {
        Window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*Watched*/, QEvent* Event) override
    {
        // While a modal dialog is open, the keyboard stays with it.
        if (Event->type() == QEvent::Hide && FMain->isVisible() && !QApplication::activeModalWidget())
            FMain->activateWindow();
        return false;
    }

private:
    QWidget* FMain;
};

} // namespace

void ReturnFocusOnHide(QWidget* Main, std::initializer_list<QWidget*> Windows)
{
    for (QWidget* Window : Windows)
        new TFocusBackOnHide(Main, Window);
}

void KeepTextOnTabFocus(QLineEdit* Edit)
{
    new TTabFocusKeepsText(Edit);
}

void FocusSaying(QWidget* Target, const QString& Spoken)
{
    // The description first: the reader asks for it when the focus arrives.
    Target->setAccessibleDescription(Spoken);
    Target->setFocus(Qt::OtherFocusReason);
}

void SetTabStop(QWidget* Control, bool On)
{
    Control->setFocusPolicy(On ? Qt::StrongFocus : Qt::ClickFocus);
}

void CloseOnEscape(QAbstractButton* Close)
{
    // The window is looked up now, so Close must already stand in its final window.
    auto* Key = new QShortcut(QKeySequence(Qt::Key_Escape), Close->window());
    QObject::connect(Key, &QShortcut::activated, Close, &QAbstractButton::click);
}

void TellAsWindow(QWidget* Window)
{
    // Installed once, before the first interface is asked for; the factory
    // answers only for the windows marked here.
    static const bool Installed = [] {
        QAccessible::installFactory(WindowRoleFactory);
        return true;
    }();
    (void)Installed;
    Window->setProperty(WindowRoleMark, true);
}

void NameCheckBoxesByCaption(QWidget* Window)
{
    // The caption on screen keeps its mnemonic: text() returns a copy, and "  &All" is named
    // "All".
    for (QCheckBox* Box : Window->findChildren<QCheckBox*>())
        Box->setAccessibleName(Box->text().remove(QLatin1Char('&')).trimmed());
}

QString SpokenScore(int Correct, int Asked, const QString& Rate)
{
    // Rate goes in last, so its percent sign is never searched for a placeholder.
    return QStringLiteral("%1 of %2, %3").arg(Correct).arg(Asked).arg(Rate);
}

namespace {

// Window must not be null, or a widget that has no native window yet would match.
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
    // The lambda holds this object, which may die before Watched, so the destructor has to
    // disconnect.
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
    // Going from a counted window through a message box to Watched sets true here once; the later
    // two steps return early and keep it.
    FromCounted = Widget && FCounts(Widget);
}

} // namespace qlr
