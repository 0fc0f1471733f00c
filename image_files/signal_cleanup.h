#pragma once

#include <sys/types.h>

namespace image_files {

// From the call on, SIGINT, SIGTERM and SIGHUP first remove the temporary file of a write in
// progress and then end the process as they would have without it, so that the shell still sees
// the signal. A signal the process ignores (under nohup, say) stays ignored. A program calls
// this once, early; without it a signal ends the process at once and may leave a hidden
// temporary file beside the target.
void removeTemporaryFileOnSignals();

// The one temporary file of this process, as the handler sees it. Each operation runs with the
// three signals blocked, so that the handler finds the file either not yet created or recorded,
// and either recorded or already renamed or removed. One write at a time per process.
namespace temporary_file {

// openat(directory, name) with O_CREAT | O_EXCL | O_NOFOLLOW, recorded on success. The
// descriptor, or -1 with errno set.
int create(int directory, const char* name, mode_t mode);

// renameat over `target` in the same directory; forgotten on success. 0, or errno.
int renameTo(int directory, const char* name, const char* target);

// Removed and forgotten.
void remove(int directory, const char* name);

} // namespace temporary_file

} // namespace image_files
