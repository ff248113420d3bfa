#pragma once
// The program's real message and input boxes for a test that must see them:
// the boxes are modal, so the test works each one from a queued call while it
// runs its own event loop.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "qlr_prompts.h"

// The tests speak the program's own names.
using namespace qlr;

// The real boxes for the lifetime of the object; the prompts before come back after.
class TScopedRealPrompts {
public:
    TScopedRealPrompts() : Previous(SetPrompts(nullptr)) {}
    ~TScopedRealPrompts() { SetPrompts(std::move(Previous)); }
    TScopedRealPrompts(const TScopedRealPrompts&) = delete;
    TScopedRealPrompts& operator=(const TScopedRealPrompts&) = delete;

private:
    std::unique_ptr<TPrompts> Previous;
};

// Runs Open, which opens a modal box of type TBox, and Learner on that box once
// it has the keyboard focus; Learner must close it. Returns whether the box came.
template <class TBox>
bool WorkModalBox(const std::function<void()>& Open, const std::function<void(TBox&)>& Learner)
{
    bool Came = false;
    QTimer Timer; // dies with the call when no box came
    Timer.setSingleShot(true);
    QObject::connect(&Timer, &QTimer::timeout, qApp, [&] {
        TBox* Box = qobject_cast<TBox*>(QApplication::activeModalWidget());
        if (!Box) return;
        Came = true;
        // A box counts as active as soon as the window below it is; the
        // keyboard only comes once the box is the focus window.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == Box->windowHandle(); }));
        Learner(*Box);
        if (Box->isVisible()) {
            ADD_FAILURE() << "the box was left open";
            Box->reject();
        }
    });
    Timer.start(0);
    Open();
    return Came;
}
