#include "app/app/exit_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>

namespace qv {

const int ExitSignalWatcher::kSignals[3] = {SIGTERM, SIGINT, SIGHUP};

namespace {

// Read end [0] and write end [1]; one pipe for the life of the process.
int g_pipe[2] = {-1, -1};

void OnExitSignal(int signalNumber) {
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signalNumber);
    // Non-blocking: should the pipe ever be full, one byte is enough anyway.
    (void)!::write(g_pipe[1], &number, 1);
    errno = savedErrno;
}

bool OpenPipe() {
    if (g_pipe[0] >= 0) return true;
    return ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) == 0;
}

}  // namespace

ExitSignalWatcher::ExitSignalWatcher(QObject* parent) : QObject(parent) {
    if (!OpenPipe()) return;
    notifier_ = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &ExitSignalWatcher::readSignal);
    struct sigaction action {};
    action.sa_handler = OnExitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int s : kSignals) ::sigaction(s, &action, nullptr);
}

ExitSignalWatcher::~ExitSignalWatcher() {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int s : kSignals) ::sigaction(s, &action, nullptr);
}

void ExitSignalWatcher::readSignal() {
    unsigned char number = 0;
    int first = 0;
    // Drain the pipe; a second signal while the first is handled changes nothing.
    while (::read(g_pipe[0], &number, 1) == 1)
        if (!first) first = number;
    if (first) emit exitRequested(first);
}

}  // namespace qv
