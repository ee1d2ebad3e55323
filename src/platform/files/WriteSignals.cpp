/*
 * On POSIX systems this installs an empty handler for SIGXFSZ and SIGPIPE; on Windows both calls
 * do nothing.
 */
#include "platform/files/WriteSignals.h"

#include <QtGlobal>

#ifndef Q_OS_WIN
#include <csignal>
#endif

namespace platform {

#ifdef Q_OS_WIN

void catchFileSizeSignal() {}

void catchBrokenPipeSignal() {}

#else

namespace {

void onWriteSignal(int) {}

void catchWriteSignal(int number) {
    struct sigaction action {};
    action.sa_handler = onWriteSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART resumes the calls the signal interrupts rather than failing them with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(number, &action, nullptr);
}

} // namespace

void catchFileSizeSignal() { catchWriteSignal(SIGXFSZ); }

void catchBrokenPipeSignal() { catchWriteSignal(SIGPIPE); }

#endif

} // namespace platform
