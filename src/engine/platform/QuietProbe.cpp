/*
 * Points standard error at /dev/null, and back again through the duplicate kept in standardError_.
 */
#include "engine/platform/QuietProbe.h"

#include <fcntl.h>
#include <unistd.h>

namespace spellbough {

QuietProbe::QuietProbe() : standardError_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    // Without a duplicate there is no way back, so nothing is muted.
    if (standardError_ < 0) return;
    if (const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC); nowhere >= 0) {
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
}

QuietProbe::~QuietProbe() {
    if (standardError_ < 0) return;
    dup2(standardError_, STDERR_FILENO);
    close(standardError_);
}

} // namespace spellbough
