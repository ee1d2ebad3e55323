/*
 * Installs a do-nothing SIGXFSZ handler on systems other than Windows; on Windows the call does
 * nothing.
 */
#include "platform/FileSizeSignal.h"

#include <QtGlobal>

#ifndef Q_OS_WIN
#include <csignal>
#endif

namespace platform {

#ifdef Q_OS_WIN

void catchFileSizeSignal() {}

#else

namespace {

void onFileSizeSignal(int) {}

} // namespace

void catchFileSizeSignal() {
    struct sigaction action {};
    action.sa_handler = onFileSizeSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART resumes the calls that the signal interrupted.
    action.sa_flags = SA_RESTART;
    sigaction(SIGXFSZ, &action, nullptr);
}

#endif

} // namespace platform
