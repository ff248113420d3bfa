/*
 * Serves the window icon through an icon engine that loads nothing until a size is drawn. paint
 * goes through pixmap, which picks a built-in size, fills that size's slot in Loaded from
 * WindowIconImage, and shrinks or restyles a copy for the caller. actualSize and availableSizes
 * answer from the size table alone, so asking about sizes reads no pixels.
 */
#include "qlr_icon.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>

namespace qlr {

namespace {

class TWindowIconEngine final : public QIconEngine {
public:
    QPixmap pixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State) override
    {
        const int Index = NearestAtLeast(std::max(Size.width(), Size.height()));
        QPixmap& Image = Loaded[static_cast<std::size_t>(Index)];
        // A failed load leaves the slot null, so the next request for this size tries the resource
        // again.
        if (Image.isNull()) Image = QPixmap::fromImage(WindowIconImage(WindowIconSizes[Index]));
        QPixmap Shown = Image;
        // A 24x24 request takes the 32 pixel image and shrinks it to 24; a 64x64 request gets the
        // 48 pixel image as it is.
        if (Shown.width() > Size.width() || Shown.height() > Size.height())
            Shown = Shown.scaled(Size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (Mode != QIcon::Normal) {
            QStyleOption Option;
            Option.palette = QApplication::palette();
            Shown = QApplication::style()->generatedIconPixmap(Mode, Shown, &Option);
        }
        return Shown;
    }

    void paint(QPainter* Painter, const QRect& Rect, QIcon::Mode Mode, QIcon::State State) override
    {
        // Rect is in logical units: at ratio 2 a 16x16 rectangle asks for 32 pixels, and the ratio
        // set on P makes them cover 16 units again.
        const qreal Ratio = Painter->device() ? Painter->device()->devicePixelRatio() : 1.0;
        QPixmap P = pixmap(Rect.size() * Ratio, Mode, State);
        P.setDevicePixelRatio(Ratio);
        Painter->drawPixmap(Rect.topLeft(), P);
    }

    QSize actualSize(const QSize& Size, QIcon::Mode, QIcon::State) override
    {
        const int Built = WindowIconSizes[NearestAtLeast(std::max(Size.width(), Size.height()))];
        return QSize(Built, Built).boundedTo(Size);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> Sizes;
        for (int S : WindowIconSizes)
            Sizes << QSize(S, S);
        return Sizes;
    }

    QIconEngine* clone() const override { return new TWindowIconEngine(*this); }
    QString key() const override { return QStringLiteral("TWindowIconEngine"); }

private:
    // The smallest built-in size not below Px, else the largest; drawn down, never up.
    static int NearestAtLeast(int Px)
    {
        // The binary search needs WindowIconSizes in ascending order. 33 finds 48; 100 finds the
        // end and steps back to 48.
        const auto* It = std::lower_bound(std::begin(WindowIconSizes), std::end(WindowIconSizes), Px);
        if (It == std::end(WindowIconSizes)) --It;
        return static_cast<int>(It - std::begin(WindowIconSizes));
    }

    std::array<QPixmap, std::size(WindowIconSizes)> Loaded;
};

} // namespace

QImage WindowIconImage(int Size)
{
    QFile File(QStringLiteral(":/icons/quellar-%1.rgba").arg(Size));
    if (!File.open(QIODevice::ReadOnly)) return QImage();
    const QByteArray Pixels = File.readAll();
    // The exact length, 1024 bytes for size 16, keeps the row copies below within Pixels.
    if (Pixels.size() != static_cast<qsizetype>(Size) * Size * 4) return QImage();
    QImage Image(Size, Size, QImage::Format_RGBA8888);
    for (int Y = 0; Y < Size; ++Y)
        std::memcpy(Image.scanLine(Y), Pixels.constData() + static_cast<qsizetype>(Y) * Size * 4,
                    static_cast<std::size_t>(Size) * 4);
    return Image;
}

QIcon WindowIcon()
{
    // QIcon takes ownership of the engine.
    return QIcon(new TWindowIconEngine);
}

} // namespace qlr
