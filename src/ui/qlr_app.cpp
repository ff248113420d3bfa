#include "qlr_app.h"

#include "qlr_prompts.h"

#include <QFont>
#include <QIcon>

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
    // Every window's font is 18 pixels high. Given to the application before
    // any window exists, each widget is born with it instead of being laid
    // out anew when its window's font changes.
    QFont Font = font();
    Font.setPixelSize(18);
    setFont(Font);
    // Every window, and so the task bar, shows the program's icon.
    setWindowIcon(QIcon(":/quellar.svg"));
}

bool TApplication::notify(QObject* Receiver, QEvent* Event)
{
    bool Result = false;
    Guard([&] { Result = QApplication::notify(Receiver, Event); });
    return Result;
}
