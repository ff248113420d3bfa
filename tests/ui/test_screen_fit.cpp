// Every window on every screen: where its designed size fits the screen's
// available area, title bar included, it opens as designed; where it does
// not, it opens at the size that fits and its designed content scrolls, so
// that every control can still be reached. The rule is tried on the geometry
// computed for common screens and scales; the windows themselves on the
// screen the test runs on (ctest runs these tests again on a 1366 × 768
// laptop screen at a desktop scale of 125 %, and on a 1280 × 720 screen at
// 200 %, where the main window and the selection dialog are too wide but not
// too high).

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <cmath>
#include <string>

#include "qlr_scale.h"
#include "quellar_windows.h"

using namespace Qt::StringLiterals;

namespace {

struct TScreen {
    const char* Name;
    QSize Size;
};
const TScreen Screens[] = {{"1280x720", {1280, 720}},
                           {"1366x768", {1366, 768}},
                           {"1920x1080", {1920, 1080}},
                           {"2560x1440", {2560, 1440}}};
const qreal Scales[] = {1.0, 1.25, 1.5, 2.0};

struct TDesignedWindow {
    const char* Name;
    QSize Client; // Qt pixels, as designed
};
// The designed client areas (design pixels × 0.8), the main window's with its menu bar.
const TDesignedWindow Designed[] = {{"main window", {706, 238 + 25}},
                                    {"table window", {1194, 608}},
                                    {"selection dialog", {710, 318}},
                                    {"help window", {1038, 568}}};

// A task bar at the bottom and a window manager's frame, in device pixels.
const int TaskBar = 40;
const QMargins Frame(4, 36, 4, 4);
const int ScrollBar = 15;

TEST(FitWindow, EveryWindowFitsEveryScreenAtEveryScaleAndKeepsItsDesignWhereItFits)
{
    for (const TScreen& Screen : Screens)
        for (const qreal Scale : Scales)
            for (const TDesignedWindow& Window : Designed) {
                SCOPED_TRACE(std::string(Window.Name) + " on " + Screen.Name + " at " +
                             std::to_string(Scale));
                const QRect Available(0, 0, Screen.Size.width(), Screen.Size.height() - TaskBar);
                const TWindowFit Fit = FitWindow(Window.Client, Scale, Available, Frame, ScrollBar);
                const bool Fits =
                    Window.Client.width() * Scale + Frame.left() + Frame.right() <= Available.width() &&
                    Window.Client.height() * Scale + Frame.top() + Frame.bottom() <= Available.height();
                EXPECT_EQ(Fit.Scrolls, !Fits);
                if (!Fit.Scrolls) {
                    EXPECT_EQ(Fit.Client, Window.Client) << "a window that fits changed";
                    continue;
                }
                // The whole window, frame included, in device pixels, inside the available area.
                const QRectF Outer(Fit.TopLeft.x() * Scale - Frame.left(),
                                   Fit.TopLeft.y() * Scale - Frame.top(),
                                   Fit.Client.width() * Scale + Frame.left() + Frame.right(),
                                   Fit.Client.height() * Scale + Frame.top() + Frame.bottom());
                EXPECT_TRUE(QRectF(Available).contains(Outer))
                    << Outer.x() << "," << Outer.y() << " " << Outer.width() << "x" << Outer.height();
                // Never larger than designed with its scroll bars, never smaller than needed.
                EXPECT_LE(Fit.Client.width(), Window.Client.width() + ScrollBar);
                EXPECT_LE(Fit.Client.height(), Window.Client.height() + ScrollBar);
                EXPECT_GT(Fit.Client.width(), 0);
                EXPECT_GT(Fit.Client.height(), 0);
                // The side that fits keeps room for the other side's scroll bar.
                if (Window.Client.width() * Scale + Frame.left() + Frame.right() + ScrollBar * Scale <=
                    Available.width()) {
                    EXPECT_EQ(Fit.Client.width(), Window.Client.width() + ScrollBar);
                }
            }
}

TEST(FitWindow, ALaptopAt125PercentScrollsTheTableAndTheHelpButNotTheMainWindow)
{
    const QRect Laptop(0, 0, 1366, 768 - TaskBar);
    EXPECT_TRUE(FitWindow({1194, 608}, 1.25, Laptop, Frame, ScrollBar).Scrolls);
    EXPECT_TRUE(FitWindow({1038, 568}, 1.25, Laptop, Frame, ScrollBar).Scrolls);
    EXPECT_FALSE(FitWindow({706, 263}, 1.25, Laptop, Frame, ScrollBar).Scrolls);
    EXPECT_FALSE(FitWindow({710, 318}, 1.25, Laptop, Frame, ScrollBar).Scrolls);
    // At 100 % all four fit, as before.
    for (const TDesignedWindow& Window : Designed)
        EXPECT_FALSE(FitWindow(Window.Client, 1.0, Laptop, Frame, ScrollBar).Scrolls) << Window.Name;
}

// A scroll bar takes room from the other side: where that side then no longer
// fits, it needs a scroll bar too. Scale 1 and no frame, so the room is the
// available area itself.
TEST(FitWindow, OneScrollBarMakesTheOtherNeededWhereItTakesTheLastRoom)
{
    struct TCase {
        const char* Name;
        QSize Designed, Room;
        bool Across, Down;
        QSize Client;
    };
    const TCase Cases[] = {
        {"too high, the vertical bar leaves too little width",
         {100, 200},
         {110, 150},
         true,
         true,
         {110, 150}},
        {"too wide, the horizontal bar leaves too little height",
         {200, 100},
         {150, 110},
         true,
         true,
         {150, 110}},
        {"too high, the vertical bar fits beside", {100, 200}, {115, 150}, false, true, {115, 150}},
        {"too wide, the horizontal bar fits below", {200, 100}, {150, 115}, true, false, {150, 115}},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const TWindowFit Fit =
            FitWindow(Case.Designed, 1.0, QRect(QPoint(0, 0), Case.Room), QMargins(), ScrollBar);
        EXPECT_TRUE(Fit.Scrolls);
        EXPECT_EQ(Fit.Across, Case.Across);
        EXPECT_EQ(Fit.Down, Case.Down);
        EXPECT_EQ(Fit.Client, Case.Client);
    }
}

// ---------------------------------------------------------------- the windows on this screen

class ScreenFit : public QuellarWindowsTest {
protected:
    ScreenFit() : QuellarWindowsTest("ui_main") {}
    ~ScreenFit() override
    {
        for (QWidget* Window : QApplication::topLevelWidgets())
            Window->hide();
    }

    // The window frame the program assumes before a window manager drew one, in Qt pixels.
    static QMargins AssumedFrame(const QWidget& Window)
    {
        const qreal R = Window.screen()->devicePixelRatio();
        const auto Up = [R](int Px) { return static_cast<int>(std::ceil(Px / R)); };
        return QMargins(Up(4), Up(36), Up(4), Up(4));
    }

    // Shows Window and checks it against the rule; Content is what it shows
    // when it fits (its designed area), Controls what must be reachable.
    void Check(QWidget& Window, QSize DesignedClient)
    {
        SCOPED_TRACE(Window.objectName().toStdString());
        Window.show();
        const QRect Available = Window.screen()->availableGeometry();
        const QMargins F = AssumedFrame(Window);
        const bool Fits = DesignedClient.width() + F.left() + F.right() <= Available.width() &&
                          DesignedClient.height() + F.top() + F.bottom() <= Available.height();
        QScrollArea* Area = Window.findChild<QScrollArea*>(u"saContent"_s);
        if (Fits) {
            EXPECT_EQ(Area, nullptr) << "a window that fits scrolls";
            EXPECT_EQ(Window.size(), DesignedClient);
            return;
        }
        EXPECT_TRUE(Available.contains(Window.geometry().marginsAdded(F)))
            << Window.x() << "," << Window.y() << " " << Window.width() << "x" << Window.height();
        if (&Window == &Windows.Help) {
            // The help text scrolls in its own box, which fills the window above Close.
            const QWidget* Close = Window.findChild<QPushButton*>(u"btClose"_s);
            EXPECT_TRUE(Window.rect().contains(Close->geometry()));
            return;
        }
        ASSERT_NE(Area, nullptr) << "a window too large for the screen does not scroll";
        // A side that fits, with the other side's scroll bar beside it, shows
        // its designed extent whole: no scroll bar, nothing cut off, there.
        const int Bar = Window.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &Window);
        const bool WidthFits = DesignedClient.width() + Bar + F.left() + F.right() <= Available.width();
        const bool HeightFits = DesignedClient.height() + Bar + F.top() + F.bottom() <= Available.height();
        EXPECT_LE(Window.width(), DesignedClient.width() + (WidthFits ? Bar : 0));
        EXPECT_LE(Window.height(), DesignedClient.height() + (HeightFits ? Bar : 0));
        QApplication::processEvents(); // the scroll area lays itself out
        const QScrollBar* Across = Area->horizontalScrollBar();
        const QScrollBar* Down = Area->verticalScrollBar();
        // The content keeps its designed size, the scroll bars reach all of
        // it, and each control fits in the view.
        const QWidget* Content = Area->widget();
        ASSERT_NE(Content, nullptr);
        const QSize ContentSize = &Window == &W ? DesignSize(QSize(882, 298)) : DesignedClient;
        EXPECT_EQ(Content->size(), ContentSize);
        const QSize View = Area->viewport()->size();
        const QRect Reach(0, 0, Across->maximum() + View.width(), Down->maximum() + View.height());
        if (WidthFits) {
            EXPECT_GE(View.width(), Content->width()) << "scrolls across though it fits";
        }
        if (HeightFits) {
            EXPECT_GE(View.height(), Content->height()) << "scrolls down though it fits";
        }
        EXPECT_TRUE(Reach.contains(Content->rect()))
            << "the scroll bars reach " << Reach.width() << "x" << Reach.height();
        for (QWidget* C : Content->findChildren<QWidget*>()) {
            if (!C->isVisibleTo(&Window) ||
                !(qobject_cast<QAbstractButton*>(C) || qobject_cast<QLineEdit*>(C)))
                continue;
            SCOPED_TRACE(C->objectName().toStdString());
            EXPECT_TRUE(Reach.contains(QRect(C->mapTo(Content, QPoint(0, 0)), C->size()))) << "out of reach";
            EXPECT_LE(C->width(), View.width());
            EXPECT_LE(C->height(), View.height());
        }
    }
};

TEST_F(ScreenFit, EveryWindowFitsThisScreenOrScrollsItsDesignedContent)
{
    W.show();
    const QSize MainDesigned = DesignSize(QSize(882, 298)) + QSize(0, W.menuBar()->sizeHint().height());
    W.hide();
    Check(W, MainDesigned);
    RequestTable("comer");
    Check(Conj, DesignSize(QSize(1492, 760)));
    Conj.hide();
    Check(SelectEx, DesignSize(QSize(888, 397)));
    SelectEx.hide();
    Check(Windows.Help, DesignSize(QSize(1298, 710)));
}

// The keyboard goes to the controls as in a window that fits: the same first
// focus, no stop without a name on the way, and the control that has the
// focus in view.
TEST_F(ScreenFit, TheKeyboardGoesToTheControlsAsWhereTheWindowFits)
{
    struct TRow {
        QWidget* Window;
        const char* FirstFocus;
    };
    const TRow Rows[] = {{&W, "btQuestion"}, {&Conj, "btAffirmative"}};
    for (const TRow& Row : Rows) {
        QWidget& Window = *Row.Window;
        SCOPED_TRACE(Window.objectName().toStdString());
        if (&Window == &Conj)
            RequestTable("comer");
        else
            Window.show();
        ActivateAndWait(Window);
        QScrollArea* Area = Window.findChild<QScrollArea*>(u"saContent"_s);
        if (Area) {
            EXPECT_EQ(Area->focusPolicy(), Qt::NoFocus);
        }
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QLatin1StringView(Row.FirstFocus));
        for (int I = 0; I < 8; ++I) {
            QWidget* Focus = QApplication::focusWidget();
            ASSERT_NE(Focus, nullptr);
            SCOPED_TRACE(Focus->objectName().toStdString());
            if (qobject_cast<QScrollArea*>(Focus)) {
                ADD_FAILURE() << "the scroll area takes the focus";
                break;
            }
            QAccessibleInterface* Interface = QAccessible::queryAccessibleInterface(Focus);
            ASSERT_NE(Interface, nullptr);
            EXPECT_FALSE(Interface->text(QAccessible::Name).trimmed().isEmpty()) << "a stop without a name";
            if (Area) {
                QApplication::processEvents(); // the area scrolls once the focus has moved
                const QRect Shown(Focus->mapTo(Area->viewport(), QPoint(0, 0)), Focus->size());
                EXPECT_TRUE(Area->viewport()->rect().contains(Shown)) << "out of view";
            }
            QTest::keyClick(Focus, Qt::Key_Tab);
        }
        Window.hide();
    }
}

// Whatever least size a window keeps for itself, it opens inside the
// screen's available area (ctest tries a 640 × 480 screen at 300 %).
TEST_F(ScreenFit, NoWindowOpensLargerThanTheAvailableArea)
{
    RequestTable("comer");
    Conj.hide();
    for (QWidget* Window : {static_cast<QWidget*>(&W), static_cast<QWidget*>(&Conj),
                            static_cast<QWidget*>(&SelectEx), static_cast<QWidget*>(&Windows.Help)}) {
        SCOPED_TRACE(Window->objectName().toStdString());
        Window->show();
        QApplication::processEvents();
        // A window that fits keeps its place, which is the window system's.
        const QSize Room = Window->screen()->availableGeometry().size();
        const QSize Outer = Window->geometry().marginsAdded(AssumedFrame(*Window)).size();
        EXPECT_LE(Outer.width(), Room.width());
        EXPECT_LE(Outer.height(), Room.height());
        if (const auto* Close = Window->findChild<QPushButton*>(u"btClose"_s)) {
            EXPECT_TRUE(Window->rect().contains(QRect(Close->mapTo(Window, QPoint(0, 0)), Close->size())) ||
                        Window->findChild<QScrollArea*>(u"saContent"_s))
                << "Close off the window";
        }
        Window->hide();
    }
}

} // namespace
