#pragma once
// System calls that fail as the system fails them on a failing disk, a full
// one, or a system or file system without some feature, for the tests of
// code that must tell such a failure or go another way round it.  The kernel
// fails them (a seccomp filter), so the code under test runs as it stands.
// A filter cannot be undone, so a test sets it in a child process (see
// ChildRun.h); each function is false where it cannot be set up.

#include <cerrno>
#include <cstddef>
#include <fcntl.h>
#include <initializer_list>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <vector>

namespace testsupport {

// One call that fails: system call `call` whose argument `argument` (its low
// 32 bits) equals `value` or, with `anyBit`, has any bit of `value` set,
// fails with `error`.
struct FailingCall {
    unsigned call;
    unsigned argument;
    unsigned value;
    bool anyBit;
    int error;
};

// From now on the calls of this thread (and of the threads it starts) that
// `rules` name fail; nothing else changes.
inline bool failCalls(std::initializer_list<FailingCall> rules) {
#if defined(__x86_64__)
    constexpr unsigned kArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
    constexpr unsigned kArch = AUDIT_ARCH_AARCH64;
#else
    constexpr unsigned kArch = 0;
    if (kArch == 0) return false;
#endif
    std::vector<sock_filter> filter = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArch, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    for (const FailingCall& rule : rules) {
        const std::vector<sock_filter> test = {
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, rule.call, 0, 3),
            // The argument's low half (both machines here are little-endian).
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, unsigned(offsetof(seccomp_data, args) + 8 * rule.argument)),
            BPF_JUMP(BPF_JMP | (rule.anyBit ? BPF_JSET : BPF_JEQ) | BPF_K, rule.value, 0, 1),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | unsigned(rule.error)),
        };
        filter.insert(filter.end(), test.begin(), test.end());
    }
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// Every read() that asks for exactly `bytes` bytes fails with EIO, as on a
// failing disk or a dropped network share.  (A count of 4 GiB and more is no
// count here.)
inline bool failReadsOfSize(unsigned bytes) { return failCalls({{__NR_read, 2, bytes, false, EIO}}); }

// Every write() of exactly `bytes` bytes fails with `error` (ENOSPC: a full disk).
inline bool failWritesOfSize(unsigned bytes, int error) { return failCalls({{__NR_write, 2, bytes, false, error}}); }

// The file system makes no file without a name: an opening with O_TMPFILE
// fails as where it is not supported, or with the `error` given.
inline bool failUnnamedFiles(int error = EOPNOTSUPP) {
    return failCalls({{__NR_openat, 2, unsigned(O_TMPFILE & ~O_DIRECTORY), true, error}});
}

// A file open by its descriptor cannot be linked by it (AT_EMPTY_PATH), as a
// user without the privilege finds on older systems; with `noProc` not by its
// path under /proc either (a system without /proc).
inline bool failLinksByDescriptor(bool noProc) {
    if (!noProc) return failCalls({{__NR_linkat, 4, AT_EMPTY_PATH, true, ENOENT}});
    return failCalls(
        {{__NR_linkat, 4, AT_EMPTY_PATH, true, ENOENT}, {__NR_linkat, 4, AT_SYMLINK_FOLLOW, true, ENOENT}});
}

} // namespace testsupport
