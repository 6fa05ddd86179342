#pragma once

// LeakSanitizer's check on demand, in builds that carry it; nothing elsewhere.
#if defined(__SANITIZE_ADDRESS__)
#define KV_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KV_LEAK_CHECK 1
#endif
#endif
#ifdef KV_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace platform {

// The check a normal exit runs: leaks are reported and end the process with the checker's
// exit code.
inline void checkLeaksAsAtExit() {
#ifdef KV_LEAK_CHECK
    __lsan_do_leak_check();
#endif
}

// Whether leaks are there now (reported); the process goes on.
inline bool leaksNow() {
#ifdef KV_LEAK_CHECK
    return __lsan_do_recoverable_leak_check() != 0;
#else
    return false;
#endif
}

}  // namespace platform
