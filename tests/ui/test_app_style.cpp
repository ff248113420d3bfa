// The application's style is the one Qt chose; only the overflow buttons'
// icons are read when first drawn, and then draw as the style's own.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QStyleFactory>
#include <memory>

#include "qlr_style.h"

using namespace qlr;

namespace {

TEST(AppStyle, WrapsTheChosenStyleAndDrawsItsOverflowIconsAsItDoes)
{
    const auto* Own = dynamic_cast<const TAppStyle*>(QApplication::style());
    ASSERT_NE(Own, nullptr) << "the application does not draw with its own style";
    ASSERT_NE(Own->baseStyle(), nullptr);
    EXPECT_EQ(AppStyleName(), Own->baseStyle()->name());
    EXPECT_FALSE(AppStyleName().isEmpty());
    for (auto Which : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
                       QStyle::SP_MessageBoxCritical}) {
        SCOPED_TRACE(static_cast<int>(Which));
        const QIcon Deferred = Own->standardIcon(Which);
        const QIcon Direct = Own->baseStyle()->standardIcon(Which);
        ASSERT_FALSE(Direct.isNull());
        for (int Size : {8, 16, 32}) {
            const QImage A = Deferred.pixmap(QSize(Size, Size)).toImage();
            const QImage B = Direct.pixmap(QSize(Size, Size)).toImage();
            EXPECT_EQ(A, B) << Size;
        }
    }
}

} // namespace
