/*
 * Writes and flushes in one condition, because text that fwrite only buffered can still fail to
 * get out at the flush.
 */
#include "standard_output.h"

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <system_error>

namespace cli {

int printAnswer(std::string_view program, std::string_view text) {
    // Cleared so that an older error is not reported; EIO stands in when the failed call sets
    // none.
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size() &&
                         std::fflush(stdout) == 0;
    if (written) {
        return 0;
    }
    const int error = errno != 0 ? errno : EIO;
    std::cerr << program << ": cannot write to standard output: "
              << std::generic_category().message(error) << '\n';
    return 1;
}

} // namespace cli
