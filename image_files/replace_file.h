#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace image_files {

struct WriteResult {
    bool ok = false;
    // Why the file was not written, as the system words it: "Permission denied", "No such file
    // or directory", "Is a directory". Empty when it was.
    std::string reason;
};

// Writes all the bytes to the open file, going on after partial writes and interruptions. 0, or
// the errno of the write that failed.
int writeAll(int descriptor, std::span<const std::uint8_t> bytes);

// Puts `bytes` at `path` so that the path never names a partial file: they are written in full
// to a new hidden temporary file beside the file they replace, flushed to the disk and renamed
// over it. On any failure the temporary file is removed and whatever was at the path stays as it
// was.
//
// What the user named keeps what they expect of it:
// - A symbolic link stays; the file it leads to (through any chain of links) is replaced, or
//   created when the link dangles. The temporary file goes beside that file, and the rename
//   happens only if the link still leads there.
// - A replaced file keeps its permission bits, and its owner and group as far as the process
//   may give them; a new file gets what the umask gives any new file.
// - A directory, or anything else that is not a regular file (a device, a pipe), is refused,
//   never replaced.
// - A file that the user may not write (a read-only mode) is refused with "Permission denied",
//   as cp refuses it, even where the directory would let it be replaced. Root may write any file.
// POSIX only.
WriteResult replaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// What replaceFile would refuse at `path` now, found without writing anything, so that a name
// that cannot take the file fails before the bytes are made: the directory is missing or does
// not let the user add a file, or what is at the name is a directory, not a regular file or a
// file the user may not write. The same reasons as replaceFile's; it checks all of this again
// when it writes, as anything may have changed meanwhile.
WriteResult checkReplaceable(const std::filesystem::path& path);

} // namespace image_files
