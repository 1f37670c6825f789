#pragma once
// SIGTERM, SIGINT and SIGHUP (logout, kill, Ctrl+C in a terminal) end the
// designer the way Exit does, only without questions. A signal handler may
// not call Qt, so it only writes the signal's number into a pipe; a
// QSocketNotifier on the other end hands it to the event loop.
#include <QObject>

class QSocketNotifier;

namespace qv {

class ExitSignalWatcher : public QObject {
    Q_OBJECT
public:
    // Installs the handlers. Create it after the main window: Qt WebEngine
    // puts the default handlers back when it starts.
    explicit ExitSignalWatcher(QObject* parent = nullptr);
    ~ExitSignalWatcher() override;

    // The signals watched.
    static const int kSignals[3];

signals:
    void exitRequested(int signalNumber);

private:
    void readSignal();
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace qv
