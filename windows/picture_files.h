#pragma once

#include "drawing/image.h"

#include <windows.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace windows {

// A picture as a PNG file through the Windows Imaging Component: a palette image where it has at
// most 256 colours (the palette and indices the command's PNG holds), else 24-bit colour.
// std::runtime_error with the system's code where the codec refuses.
std::vector<std::uint8_t> encodePng(const drawing::Image& picture);

// A PNG file read back through the same component, for checking what was written.
drawing::Image decodePng(std::span<const std::uint8_t> bytes);

// Puts `bytes` at `path` so that the path never names a partial file: written in full to a new
// temporary file beside it, flushed and moved over it. On failure the temporary file is removed,
// whatever was at the path stays, and the system's words for the failure come back; empty when
// the file was written.
std::wstring replaceFile(const std::wstring& path, std::span<const std::uint8_t> bytes);

// The picture on the clipboard as a device-independent bitmap (CF_DIB, 24-bit), which every
// program that pastes pictures takes. The system's words where it would not take it, else empty.
std::wstring copyToClipboard(HWND owner, const drawing::Image& picture);

// The clipboard's device-independent bitmap (24 or 32 bits a pixel, uncompressed), or an empty
// picture where it holds none.
drawing::Image pictureOnClipboard(HWND owner);

// The system's message for an error code.
std::wstring systemMessage(DWORD code);

} // namespace windows
