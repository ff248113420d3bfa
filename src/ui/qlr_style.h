#pragma once
// The application's style: the one Qt chose for the desktop, unchanged,
// except that the icons of the tool bar and menu bar overflow buttons are
// drawn only when such a button is. Qt's style reads them from image files
// at once, and reading an image first makes Qt load every image format
// plugin it has; the main window's menu bar builds its overflow button at
// start, but shows it only when the menus do not fit.

#include <QProxyStyle>

namespace qlr {

class TAppStyle : public QProxyStyle {
public:
    explicit TAppStyle(QStyle* Base);
    QIcon standardIcon(StandardPixmap Which, const QStyleOption* Option = nullptr,
                       const QWidget* Widget = nullptr) const override;
};

// The name of the style the application draws with, beneath TAppStyle.
QString AppStyleName();

} // namespace qlr
