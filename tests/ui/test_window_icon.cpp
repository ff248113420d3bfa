// The program's icon: built in from the desktop entry's SVG and shown by
// every window, so that task bars and window lists show it; and the desktop
// entry's name, by which desktops match the windows to the entry.

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "qlr_version.h"
#include "quellar_windows.h"

namespace {

using WindowIcon = QuellarWindowsTest;

TEST_F(WindowIcon, IsTheDesktopEntrysIconBuiltIn)
{
    QFile Built(QStringLiteral(":/" QUELLAR_APP_ID ".svg"));
    QFile Shipped(QStringLiteral(QUELLAR_DATA_DIR "/../packaging/" QUELLAR_APP_ID ".svg"));
    ASSERT_TRUE(Built.open(QIODevice::ReadOnly));
    ASSERT_TRUE(Shipped.open(QIODevice::ReadOnly));
    EXPECT_EQ(Built.readAll(), Shipped.readAll());
}

TEST_F(WindowIcon, EveryWindowShowsItDrawnAtTheSizesTaskBarsAsk)
{
    const QIcon Icon = QApplication::windowIcon();
    ASSERT_FALSE(Icon.isNull());
    for (int Size : {16, 32, 48, 64, 128}) {
        SCOPED_TRACE(Size);
        const QImage Image = Icon.pixmap(QSize(Size, Size)).toImage();
        ASSERT_FALSE(Image.isNull()) << "the icon cannot be drawn (is the SVG icon engine installed?)";
        EXPECT_EQ(Image.size(), QSize(Size, Size));
        // The red face, low in its left part, away from the white letter.
        const QColor Face = Image.pixelColor(Size * 20 / 128, Size * 108 / 128);
        EXPECT_GT(Face.red(), 150);
        EXPECT_LT(Face.green(), 90);
        EXPECT_LT(Face.blue(), 90);
        // The corner outside the rounded face is clear.
        EXPECT_EQ(Image.pixelColor(0, 0).alpha(), 0);
    }
    for (QWidget* Window : std::initializer_list<QWidget*>{&W, &Conj, &SelectEx, &Windows.Help}) {
        SCOPED_TRACE(Window->objectName().toStdString());
        EXPECT_EQ(Window->windowIcon().cacheKey(), Icon.cacheKey());
    }
}

TEST_F(WindowIcon, TheApplicationNamesTheDesktopEntryOfTheSameId)
{
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral(QUELLAR_APP_ID));
}

} // namespace
