#pragma once

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testing_support {

// Permission bits as an ordinary user meets them, also where the tests run as root: for the life
// of the object this thread does without root's override of them (its effective capabilities
// lose CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH, and come back after). A thread's own: what
// the test calls on it meets the bits, other threads do not.
class OrdinaryPermissions {
public:
    OrdinaryPermissions() {
        saved_ = ::syscall(SYS_capget, &header_, caps_) == 0;
        if (!saved_) return;
        __user_cap_data_struct ordinary[2] = {caps_[0], caps_[1]};
        ordinary[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        ::syscall(SYS_capset, &header_, ordinary);
    }
    ~OrdinaryPermissions() {
        if (saved_) ::syscall(SYS_capset, &header_, caps_);
    }
    OrdinaryPermissions(const OrdinaryPermissions&) = delete;
    OrdinaryPermissions& operator=(const OrdinaryPermissions&) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct caps_[2]{};
    bool saved_ = false;
};

// Whether this thread may write to a path, by its effective rights.
inline bool mayWrite(const char* path) {
    return ::faccessat(AT_FDCWD, path, W_OK, AT_EACCESS) == 0;
}

}  // namespace testing_support
