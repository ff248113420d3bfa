#pragma once
// The window icon: the desktop entry's SVG drawn beforehand at the sizes title
// and task bars ask for, built into the program as plain pixels, 8-bit red,
// green, blue and alpha, row by row (packaging/icons/quellar-SIZE.rgba).
// Reading an image file would load Qt's image format plugins, all of them;
// plain pixels need no decoder. Each size is read when first asked for, so a
// start-up on a platform that shows no icon reads none.

#include <QIcon>
#include <QImage>

namespace qlr {

// The sizes, in pixels, at which the icon is built in.
inline constexpr int WindowIconSizes[] = {16, 32, 48};

QIcon WindowIcon();

// The built-in pixels of one size; a null image when they are missing.
QImage WindowIconImage(int Size);

} // namespace qlr
