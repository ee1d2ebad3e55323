#pragma once
// A file-size limit for the tests of writes that fail half-way.

#include "platform/files/WriteSignals.h"

#include <csignal>
#include <sys/resource.h>

namespace testsupport {

// While alive, no file of this process may grow past `bytes`: a write beyond
// fails (EFBIG) as on a full disk.  It works for every user, root included.
// The file-size signal is caught as the programs catch it.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        sigaction(SIGXFSZ, nullptr, &previousAction_);
        platform::catchFileSizeSignal();
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        sigaction(SIGXFSZ, &previousAction_, nullptr);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    struct sigaction previousAction_ {};
};

} // namespace testsupport
