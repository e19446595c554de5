// Loaded before the C library, it makes the system seem not to know unnamed files, or with REFUSE_NAMING, not to let
// one be named, so that the tests that run under it reach the ways that outputs take on such a system.
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstring>

namespace {

int OpenFile(const char* path, int flags, va_list arguments) {
    if ((flags & O_TMPFILE) == O_TMPFILE && !REFUSE_NAMING) {
        errno = EOPNOTSUPP;
        return -1;
    }
    const mode_t mode = (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(arguments, mode_t) : 0;
    return static_cast<int>(syscall(SYS_openat, AT_FDCWD, path, flags, mode));
}

}  // namespace

extern "C" int open(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const int descriptor = OpenFile(path, flags, arguments);
    va_end(arguments);
    return descriptor;
}

extern "C" int open64(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const int descriptor = OpenFile(path, flags, arguments);
    va_end(arguments);
    return descriptor;
}

extern "C" int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
    if (REFUSE_NAMING && std::strncmp(from, "/proc/self/fd/", 14) == 0) {
        errno = EPERM;
        return -1;
    }
    return static_cast<int>(syscall(SYS_linkat, fromFolder, from, toFolder, to, flags));
}
