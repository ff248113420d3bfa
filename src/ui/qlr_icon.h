#pragma once
// The window icon: the desktop entry's SVG drawn beforehand as PNG images at
// the sizes title and task bars ask for, built into the program. Each image
// is read only when a size is first asked for, so a start-up on a platform
// that shows no icon reads none.

#include <QIcon>

// The sizes, in pixels, at which the icon is built in.
inline constexpr int WindowIconSizes[] = {16, 32, 48};

QIcon WindowIcon();
