#pragma once
// Ends the event loop right after a window has painted its first frame, so a
// whole launch can be timed from outside.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

class TQuitAfterFirstFrame : public QObject {
public:
    explicit TQuitAfterFirstFrame(QObject* Window) { Window->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* Event) override
    {
        if (Event->type() == QEvent::Paint && !Painted) {
            Painted = true;
            // Queued, so the painted frame is flushed to the screen first.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

private:
    bool Painted = false;
};
