// The program's icon: the desktop entry's SVG, drawn beforehand at the sizes
// title and task bars ask for and built in as plain pixels, so that every
// window shows it without loading an SVG engine or an image decoder; and the
// desktop entry's name, by which desktops match the windows to the entry.

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <cstdlib>

#include "qlr_icon.h"
#include "qlr_version.h"
#include "quellar_windows.h"

using namespace qlr;

namespace {

using WindowIcon = QuellarWindowsTest;

TEST_F(WindowIcon, IsBuiltInAsPlainPixelsAtTheSizesTitleAndTaskBarsAsk)
{
    const QIcon Icon = QApplication::windowIcon();
    ASSERT_FALSE(Icon.isNull());
    EXPECT_EQ(Icon.availableSizes().size(), static_cast<qsizetype>(std::size(WindowIconSizes)));
    for (int Size : WindowIconSizes) {
        SCOPED_TRACE(Size);
        EXPECT_EQ(WindowIconImage(Size).size(), QSize(Size, Size));
        const QImage Image = Icon.pixmap(QSize(Size, Size)).toImage();
        ASSERT_FALSE(Image.isNull());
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

// The built-in pixels are the desktop entry's SVG at their sizes: drawn anew
// by Qt's SVG engine, no pixel differs by more than a rounding.
TEST_F(WindowIcon, IsTheDesktopEntrysSvgDrawnAtEachSize)
{
    const QIcon Svg(QStringLiteral(QUELLAR_DATA_DIR "/../packaging/" QUELLAR_APP_ID ".svg"));
    for (int Size : WindowIconSizes) {
        SCOPED_TRACE(Size);
        const QImage Drawn = Svg.pixmap(QSize(Size, Size)).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(Drawn.size(), QSize(Size, Size))
            << "the SVG cannot be drawn (is the SVG icon engine installed?)";
        const QImage Built = WindowIconImage(Size).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(Built.size(), Drawn.size());
        int Worst = 0;
        for (int Y = 0; Y < Size; ++Y)
            for (int X = 0; X < Size; ++X) {
                const QRgb A = Drawn.pixel(X, Y), B = Built.pixel(X, Y);
                Worst = std::max({Worst, std::abs(qRed(A) - qRed(B)), std::abs(qGreen(A) - qGreen(B)),
                                  std::abs(qBlue(A) - qBlue(B)), std::abs(qAlpha(A) - qAlpha(B))});
            }
        EXPECT_LE(Worst, 2);
    }
}

TEST_F(WindowIcon, TheApplicationNamesTheDesktopEntryOfTheSameId)
{
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral(QUELLAR_APP_ID));
}

// Under X a dock ties a window to its entry by the window's class, which Qt
// makes of the application's name.
TEST_F(WindowIcon, TheDesktopEntrysWindowClassIsTheApplicationsName)
{
    QFile Entry(QStringLiteral(QUELLAR_DATA_DIR "/../packaging/" QUELLAR_APP_ID ".desktop.in"));
    ASSERT_TRUE(Entry.open(QIODevice::ReadOnly | QIODevice::Text));
    QString WmClass;
    for (const QByteArray& Line : Entry.readAll().split('\n'))
        if (Line.startsWith("StartupWMClass=")) WmClass = QString::fromUtf8(Line.mid(15));
    EXPECT_EQ(WmClass, QStringLiteral("quellar"));
    EXPECT_EQ(QCoreApplication::applicationName(), WmClass);
}

} // namespace
