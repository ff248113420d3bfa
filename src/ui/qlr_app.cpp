#include "qlr_app.h"

#include "qlr_icon.h"
#include "qlr_prompts.h"
#include "qlr_scale.h"
#include "qlr_style.h"
#include "qlr_version.h"

namespace qlr {

void ShowUnhandledError(const std::string& Text)
{
    try {
        ShowMessage("Error", Text, TMessageKind::Error);
    } catch (...) {
        // Showing the error failed too; there is nothing left to tell.
    }
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setFont(DesignedAppFont());
    setStyle(new TAppStyle(style()));
    // Every window, and so the task bar, shows the program's icon.
    setWindowIcon(WindowIcon());
    // Desktops match the windows to the desktop entry by this name, and
    // under X by the window class made of the application's name, whatever
    // the file the program was started from is called.
    setDesktopFileName(QStringLiteral(QUELLAR_APP_ID));
    setApplicationName(QStringLiteral("quellar"));
}

bool TApplication::notify(QObject* Receiver, QEvent* Event)
{
    bool Result = false;
    Guard([&] { Result = QApplication::notify(Receiver, Event); });
    return Result;
}

} // namespace qlr
