/*
 * Lowers or raises the process's file-override capabilities through raw capget and capset calls,
 * down in the constructor and up in the destructor.
 */
#include "ObeyedPermissions.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The capabilities that override read, write and search permissions.
constexpr unsigned overrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

bool setEffective(bool withOverrides) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    // Version 3 passes capabilities as two 32-bit halves; both overrides lie in the first.
    __user_cap_data_struct data[2]{};
    if (::syscall(SYS_capget, &header, data) != 0) return false;
    // Raising is masked by the permitted set, since capset refuses effective bits outside it.
    data[0].effective =
        withOverrides ? (data[0].effective | (overrides & data[0].permitted)) : (data[0].effective & ~overrides);
    return ::syscall(SYS_capset, &header, data) == 0;
}

}  // namespace

ObeyedPermissions::ObeyedPermissions() : isRoot(::geteuid() == 0) { isHeld = !isRoot || setEffective(false); }

ObeyedPermissions::~ObeyedPermissions() {
    if (isRoot) (void)setEffective(true);
}
