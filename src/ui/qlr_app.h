#pragma once
// The general error handler: every handler runs inside Guard, so whatever it
// throws is shown in an error box and the event loop goes on. TApplication
// also catches what escapes an event handler, so nothing unwinds through Qt.
// Connected handlers are guarded by ConnectGuarded, event overrides call Guard.

#include <QApplication>
#include <exception>
#include <string>

namespace qlr {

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

// The one way a handler is connected: Handler runs inside Guard.
template <class TSender, class TSignal, class TReceiver>
void ConnectGuarded(TSender* Sender, TSignal Signal, TReceiver* Receiver, void (TReceiver::*Handler)())
{
    QObject::connect(Sender, Signal, Receiver,
                     [Receiver, Handler] { Guard([&] { (Receiver->*Handler)(); }); });
}

class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* Receiver, QEvent* Event) override;
};

} // namespace qlr
