#pragma once
// The keyboard focus and what a screen reader hears with it. A reader speaks
// the name and the description of the control that gets the focus, and of
// the text changes of other controls mostly nothing; so what the learner must
// hear after a step goes into the description of the control that the step
// gives the focus to.
//
// Also: where the keyboard focus comes back from. Qt reports every change of
// the application's focus window, so the window that had the focus before is
// known when a window gets it back, however long the learner stayed away.

#include <QMetaObject>
#include <QString>
#include <functional>
#include <initializer_list>

class QAbstractButton;
class QLineEdit;
class QWidget;
class QWindow;

namespace qlr {

// Gives Target the focus with Spoken as its description, so that a reader
// speaks it with the control's name.
void FocusSaying(QWidget* Target, const QString& Spoken);

// Puts a control that takes the focus by click into the Tab chain, or takes
// it out again.
void SetTabStop(QWidget* Control, bool On);

// Tab into Edit keeps its text unselected, with the caret where it was:
// typing on must not replace what was typed before.
void KeepTextOnTabFocus(QLineEdit* Edit);

// Escape in Close's window clicks Close.
void CloseOnEscape(QAbstractButton* Close);

// A top-level QWidget is told to a reader as a plain filler; this one is a
// window, as the main window and the dialogs are.
void TellAsWindow(QWidget* Window);

// The check boxes in Window are named by their captions without the blanks
// that the captions begin with.
void NameCheckBoxesByCaption(QWidget* Window);

// The score as spoken after a verdict: "3 of 4, 75%".
QString SpokenScore(int Correct, int Asked, const QString& Rate);

// When one of Windows hides, Main asks for the keyboard: without a window
// manager no window would get it, and with one Main is where it goes anyway.
void ReturnFocusOnHide(QWidget* Main, std::initializer_list<QWidget*> Windows);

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
