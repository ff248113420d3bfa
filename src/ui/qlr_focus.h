#pragma once
// Where the keyboard focus comes back from. Qt reports every change of the
// application's focus window, so the window that had the focus before is
// known when a window gets it back, however long the learner stayed away.

#include <QMetaObject>
#include <functional>

class QWidget;
class QWindow;

namespace qlr {

class TFocusReturns {
public:
    // Counts tells the windows whose return counts. Plain message boxes and
    // popups (menus, completion lists) only open over a window and give the
    // focus back: they neither count nor hide a window before them that does.
    // Another application (no focus window of this program) does not count.
    TFocusReturns(QWidget* Watched, std::function<bool(const QWidget*)> Counts);
    ~TFocusReturns();
    TFocusReturns(const TFocusReturns&) = delete;
    TFocusReturns& operator=(const TFocusReturns&) = delete;

    // True, once per return, when the focus left Watched last for a window
    // that counts; called when Watched becomes active again.
    bool TakeCountedReturn();

private:
    void FocusWindowChanged(QWindow* Window);

    QWidget* FWatched;
    std::function<bool(const QWidget*)> FCounts;
    bool FromCounted = false;
    QMetaObject::Connection Connection;
};

} // namespace qlr
