#pragma once
// The general error handler: every handler runs inside Guard, so whatever it
// throws is shown in an error box and the event loop goes on. TApplication
// also catches what escapes an event handler, so nothing unwinds through Qt.

#include <QApplication>
#include <exception>
#include <string>

void ShowUnhandledError(const std::string& Text);

template <class THandler> void Guard(THandler&& Handler) noexcept
{
    try {
        Handler();
    } catch (const std::exception& E) {
        ShowUnhandledError(E.what());
    } catch (...) {
        ShowUnhandledError("An unknown error occurred.");
    }
}

class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* Receiver, QEvent* Event) override;
};
