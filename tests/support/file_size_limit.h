#pragma once

#include <signal.h>
#include <sys/resource.h>

namespace testing_support {

// A full disk without privileges: writing a file beyond `bytes` fails. The soft limit may go
// down and back up to the hard one; the signal that would end the process instead is ignored,
// which a started program inherits. Only system calls, so it may run between fork and exec.
// Whether the limit is in effect.
inline bool limitFileSize(rlim_t bytes) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    rlimit limit{};
    if (sigaction(SIGXFSZ, &ignore, nullptr) != 0 || getrlimit(RLIMIT_FSIZE, &limit) != 0)
        return false;
    limit.rlim_cur = bytes;
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// The limit for the life of the object; the limit and the signal's handling that were there
// come back whatever happens in between.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        saved_ =
            getrlimit(RLIMIT_FSIZE, &limit_) == 0 && sigaction(SIGXFSZ, nullptr, &signal_) == 0;
        inEffect_ = saved_ && limitFileSize(bytes);
    }
    ~FileSizeLimit() {
        if (!saved_) return;
        setrlimit(RLIMIT_FSIZE, &limit_);
        sigaction(SIGXFSZ, &signal_, nullptr);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool inEffect() const { return inEffect_; }

private:
    rlimit limit_{};
    struct sigaction signal_ {};
    bool saved_ = false;
    bool inEffect_ = false;
};

}  // namespace testing_support
