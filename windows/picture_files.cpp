/*
 * Turns pictures into PNG bytes and back through the Windows Imaging Component, writes byte blocks
 * to disk by way of a temporary file, and exchanges pictures with the clipboard as
 * device-independent bitmaps. The PNG functions report failure by throwing from check, while
 * replaceFile and copyToClipboard return the system's message, empty for success, and
 * pictureOnClipboard answers a 0 by 0 picture when it finds nothing it can take. Both outgoing
 * pixel paths share bgrRows and paddedStride, and differ in row order: PNG takes the top row
 * first, the clipboard bitmap the bottom row first.
 */
#include "picture_files.h"

#include "image_files/indexed_picture.h"

#include <objidl.h>
#include <wincodec.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace windows {

namespace {

// A COM interface released when it goes.
template <class Interface> class Com {
public:
    Com() = default;
    ~Com() {
        if (p_ != nullptr) {
            p_->Release();
        }
    }
    Com(const Com&) = delete;
    Com& operator=(const Com&) = delete;
    Interface* operator->() const { return p_; }
    Interface* get() const { return p_; }
    // For a holder that is still empty: the callee writes straight over the pointer, so an
    // interface already held would not be released.
    Interface** put() { return &p_; }

private:
    Interface* p_ = nullptr;
};

// Ends the caller's work by exception when a COM call fails. The word passed in completes the
// sentence: E_FAIL with "read" gives "The picture could not be read (0x80004005)".
void check(HRESULT result, const char* what) {
    if (FAILED(result)) {
        char code[16];
        std::snprintf(code, sizeof code, "0x%08lx", static_cast<unsigned long>(result));
        throw std::runtime_error(std::string("The picture could not be ") + what + " (" + code +
                                 ")");
    }
}

// COM for the thread while this lives; the window's thread has it already where it was started.
class ComScope {
public:
    ComScope() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ~ComScope() {
        // Only a successful CoInitializeEx is balanced, and S_FALSE, for a thread that already had
        // COM, counts as one. Where the thread runs under another threading model the call fails,
        // and uninitialising would undo somebody else's start.
        if (SUCCEEDED(result_)) {
            CoUninitialize();
        }
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;

private:
    HRESULT result_;
};

void makeFactory(Com<IWICImagingFactory>& factory) {
    check(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                           IID_PPV_ARGS(factory.put())),
          "coded: no imaging component");
}

// Copies the stream's contents out, since the memory behind it still belongs to the stream and
// goes when the stream is released.
std::vector<std::uint8_t> streamBytes(IStream* stream) {
    HGLOBAL memory = nullptr;
    check(GetHGlobalFromStream(stream, &memory), "kept");
    // The length comes from the stream, because the memory block may be larger than what was
    // written to it.
    STATSTG status{};
    check(stream->Stat(&status, STATFLAG_NONAME), "kept");
    const auto size = static_cast<std::size_t>(status.cbSize.QuadPart);
    const auto* data = static_cast<const std::uint8_t*>(GlobalLock(memory));
    if (data == nullptr) {
        throw std::runtime_error("The picture could not be kept in memory");
    }
    std::vector<std::uint8_t> bytes(data, data + size);
    GlobalUnlock(memory);
    return bytes;
}

// Rows of 24-bit pixels in the order blue, green, red, each row padded to four bytes.
std::vector<std::uint8_t> bgrRows(const drawing::Image& picture, UINT stride, bool bottomUp) {
    // The vector starts as zeros, so the padding bytes that the loop steps over stay zero.
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(stride) * picture.height());
    for (int y = 0; y < picture.height(); ++y) {
        // With three rows and bottomUp set, picture row 0 is written to row 2 of the buffer and
        // row 2 to row 0.
        const int row = bottomUp ? picture.height() - 1 - y : y;
        std::uint8_t* out = rows.data() + static_cast<std::size_t>(row) * stride;
        const drawing::Color* in = picture.row(y);
        for (int x = 0; x < picture.width(); ++x) {
            *out++ = in[x].b;
            *out++ = in[x].g;
            *out++ = in[x].r;
        }
    }
    return rows;
}

// Bytes in a row rounded up to a multiple of four: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32
// is 3, times 4 gives 12 bytes for 9 bytes of colour.
UINT paddedStride(int width, int bitsPerPixel) {
    return static_cast<UINT>((width * bitsPerPixel + 31) / 32 * 4);
}

} // namespace

std::wstring systemMessage(DWORD code) {
    wchar_t* text = nullptr;
    // With the allocate flag the system makes the buffer and stores its address in text, hence the
    // cast; LocalFree gives it back, and accepts the null left by a failed lookup.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring message =
        length > 0 ? std::wstring(text, length) : L"error " + std::to_wstring(code);
    LocalFree(text);
    // System messages usually end in a full stop and a line break; these come off so that the text
    // can stand inside other text.
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' ||
                                message.back() == L' ' || message.back() == L'.')) {
        message.pop_back();
    }
    return message;
}

std::vector<std::uint8_t> encodePng(const drawing::Image& picture) {
    // Declared before the COM pointers so that it is destroyed after them: each interface must be
    // released before COM is shut down for the thread.
    const ComScope com;
    Com<IWICImagingFactory> factory;
    makeFactory(factory);
    Com<IStream> stream;
    // TRUE makes the stream free its memory on its last release, so nothing here frees it.
    check(CreateStreamOnHGlobal(nullptr, TRUE, stream.put()), "kept in memory");
    Com<IWICBitmapEncoder> encoder;
    check(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.put()),
          "coded: no PNG encoder");
    check(encoder->Initialize(stream.get(), WICBitmapEncoderNoCache), "coded");
    Com<IWICBitmapFrameEncode> frame;
    check(encoder->CreateNewFrame(frame.put(), nullptr), "coded");
    check(frame->Initialize(nullptr), "coded");
    const UINT width = static_cast<UINT>(picture.width());
    const UINT height = static_cast<UINT>(picture.height());
    check(frame->SetSize(width, height), "coded");

    // A palette image where the picture has one and the encoder takes it; else 24-bit colour.
    const std::optional<image_files::IndexedPicture> indexed = image_files::indexedPicture(picture);
    WICPixelFormatGUID format = GUID_WICPixelFormat8bppIndexed;
    if (indexed) {
        // The encoder replaces format with the nearest one it supports, which is why success alone
        // is not enough and the value is compared afterwards.
        check(frame->SetPixelFormat(&format), "coded");
    }
    if (indexed && format == GUID_WICPixelFormat8bppIndexed) {
        Com<IWICPalette> palette;
        check(factory->CreatePalette(palette.put()), "coded");
        std::vector<WICColor> colours(indexed->colours.begin(), indexed->colours.end());
        check(palette->InitializeCustom(colours.data(), static_cast<UINT>(colours.size())),
              "coded");
        // The palette has to be on the frame before the indexed pixels are written.
        check(frame->SetPalette(palette.get()), "coded");
        std::vector<BYTE> rows(indexed->indices.begin(), indexed->indices.end());
        // One byte per pixel and no padding, so the stride is simply the width.
        check(frame->WritePixels(height, width, static_cast<UINT>(rows.size()), rows.data()),
              "coded");
    } else {
        format = GUID_WICPixelFormat24bppBGR;
        check(frame->SetPixelFormat(&format), "coded");
        if (format != GUID_WICPixelFormat24bppBGR) {
            throw std::runtime_error("The picture could not be coded: no 24-bit PNG encoder");
        }
        const UINT stride = paddedStride(picture.width(), 24);
        std::vector<std::uint8_t> rows = bgrRows(picture, stride, false);
        check(frame->WritePixels(height, stride, static_cast<UINT>(rows.size()), rows.data()),
              "coded");
    }
    // The frame is committed before the encoder, and the stream is read only after both, since the
    // PNG is not complete until then.
    check(frame->Commit(), "coded");
    check(encoder->Commit(), "coded");
    return streamBytes(stream.get());
}

drawing::Image decodePng(std::span<const std::uint8_t> bytes) {
    const ComScope com;
    Com<IWICImagingFactory> factory;
    makeFactory(factory);
    Com<IWICStream> stream;
    check(factory->CreateStream(stream.put()), "read");
    // The stream reads the caller's bytes in place without copying them, so they must last until
    // it is released, here at the end of the function. The cast only satisfies the signature.
    check(stream->InitializeFromMemory(const_cast<BYTE*>(bytes.data()),
                                       static_cast<DWORD>(bytes.size())),
          "read");
    Com<IWICBitmapDecoder> decoder;
    check(factory->CreateDecoder(GUID_ContainerFormatPng, nullptr, decoder.put()), "read");
    check(decoder->Initialize(stream.get(), WICDecodeMetadataCacheOnDemand), "read");
    Com<IWICBitmapFrameDecode> frame;
    check(decoder->GetFrame(0, frame.put()), "read");
    UINT width = 0;
    UINT height = 0;
    check(frame->GetSize(&width, &height), "read");
    Com<IWICBitmapSource> converted;
    // Whatever pixel format the PNG has, the copy below meets a single layout of four bytes per
    // pixel, which also needs no row padding.
    check(WICConvertBitmapSource(GUID_WICPixelFormat32bppBGRA, frame.get(), converted.put()),
          "read");
    const UINT stride = width * 4;
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(stride) * height);
    check(converted->CopyPixels(nullptr, stride, static_cast<UINT>(rows.size()), rows.data()),
          "read");
    drawing::Image picture(static_cast<int>(width), static_cast<int>(height));
    for (UINT y = 0; y < height; ++y) {
        const std::uint8_t* in = rows.data() + static_cast<std::size_t>(y) * stride;
        for (UINT x = 0; x < width; ++x, in += 4) {
            // Bytes lie as blue, green, red, alpha; the colour is given red first and alpha is
            // dropped.
            picture.set(static_cast<int>(x), static_cast<int>(y), {in[2], in[1], in[0]});
        }
    }
    return picture;
}

// Writes a neighbouring temporary file first and then moves it over the path, so the destination
// itself is never opened for writing. Returns an empty string on success.
std::wstring replaceFile(const std::wstring& path, std::span<const std::uint8_t> bytes) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    // Failed attributes usually mean that no file is there yet, which is no obstacle, so both
    // tests apply only to a path that exists.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return systemMessage(ERROR_DIRECTORY);
    }
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        return systemMessage(ERROR_ACCESS_DENIED);
    }
    const std::size_t slash = path.find_last_of(L"\\/");
    // The separator is kept: "C:\a.png" gives "C:\", the root, where "C:" would mean the current
    // folder of that drive. A bare name uses the current folder. Staying in the same folder keeps
    // the final move a rename within one volume.
    const std::wstring folder = slash == std::wstring::npos ? L"." : path.substr(0, slash + 1);
    wchar_t temporary[MAX_PATH + 16];
    // GetTempFileNameW accepts at most MAX_PATH - 14 characters of folder. With 0 as its number it
    // picks an unused name and creates the file, so from here on there is a file to remove on
    // failure.
    if (folder.size() > MAX_PATH - 14 ||
        GetTempFileNameW(folder.c_str(), L"mos", 0, temporary) == 0) {
        return systemMessage(GetLastError());
    }
    const HANDLE file = CreateFileW(temporary, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY, nullptr);
    DWORD error = file == INVALID_HANDLE_VALUE ? GetLastError() : ERROR_SUCCESS;
    std::size_t written = 0;
    // Goes on by the count really written, in pieces of at most 1 MiB: 2.5 MiB takes three full
    // writes. Empty input skips the loop and leaves an empty file.
    while (error == ERROR_SUCCESS && written < bytes.size()) {
        DWORD done = 0;
        const DWORD piece =
            static_cast<DWORD>(std::min<std::size_t>(bytes.size() - written, 1 << 20));
        if (!WriteFile(file, bytes.data() + written, piece, &done, nullptr) || done == 0) {
            error = GetLastError();
            break;
        }
        written += done;
    }
    // The data is pushed to disk before the rename, so that the final name does not come to stand
    // for contents still in the cache.
    if (error == ERROR_SUCCESS && !FlushFileBuffers(file)) {
        error = GetLastError();
    }
    if (file != INVALID_HANDLE_VALUE) {
        // Opened without sharing, the file could not be moved or deleted while this handle is
        // open.
        CloseHandle(file);
    }
    if (error == ERROR_SUCCESS) {
        // Attributes travel with the file, so the hidden and temporary marks are cleared before it
        // takes its final name.
        SetFileAttributesW(temporary, FILE_ATTRIBUTE_NORMAL);
        if (!MoveFileExW(temporary, path.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            error = GetLastError();
        }
    }
    if (error != ERROR_SUCCESS) {
        // Also removes the file that GetTempFileNameW created when opening it failed. The error
        // was stored earlier, so this call cannot overwrite it.
        DeleteFileW(temporary);
        return systemMessage(error == ERROR_SUCCESS ? ERROR_WRITE_FAULT : error);
    }
    return {};
}

// Builds the whole bitmap, header then pixels, before opening the clipboard, which keeps other
// programs out only briefly. Returns an empty string on success.
std::wstring copyToClipboard(HWND owner, const drawing::Image& picture) {
    const UINT stride = paddedStride(picture.width(), 24);
    const std::vector<std::uint8_t> rows = bgrRows(picture, stride, true);
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = picture.width();
    header.biHeight = picture.height(); // bottom row first, as every reader takes it
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    header.biSizeImage = static_cast<DWORD>(rows.size());
    // SetClipboardData needs movable memory. At 24 bits there is no colour table, so the pixels
    // follow the header directly.
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, sizeof header + rows.size());
    if (memory == nullptr) {
        return systemMessage(GetLastError());
    }
    auto* data = static_cast<std::uint8_t*>(GlobalLock(memory));
    std::memcpy(data, &header, sizeof header);
    std::memcpy(data + sizeof header, rows.data(), rows.size());
    GlobalUnlock(memory);
    if (!OpenClipboard(owner)) {
        const DWORD error = GetLastError();
        GlobalFree(memory);
        return systemMessage(error);
    }
    // Clears every format left by the previous owner and makes the given window the owner.
    EmptyClipboard();
    // Once taken, the memory is the clipboard's.
    const bool taken = SetClipboardData(CF_DIB, memory) != nullptr;
    // Read before CloseClipboard, which could change the last error.
    const DWORD error = taken ? ERROR_SUCCESS : GetLastError();
    CloseClipboard();
    if (!taken) {
        // A refused block still belongs to this function.
        GlobalFree(memory);
        return systemMessage(error);
    }
    return {};
}

drawing::Image pictureOnClipboard(HWND owner) {
    drawing::Image picture(0, 0);
    if (!OpenClipboard(owner)) {
        return picture;
    }
    // The handle remains the clipboard's: it is unlocked but not freed, and the pixels are copied
    // out before the clipboard closes.
    const HANDLE memory = GetClipboardData(CF_DIB);
    const auto* data =
        memory != nullptr ? static_cast<const std::uint8_t*>(GlobalLock(memory)) : nullptr;
    if (data != nullptr) {
        const SIZE_T size = GlobalSize(memory);
        BITMAPINFOHEADER header{};
        // A block too small for a header leaves it all zeros, and its bit count of 0 then fails
        // the test below.
        if (size >= sizeof header) {
            std::memcpy(&header, data, sizeof header);
        }
        const int bits = header.biBitCount;
        const int width = header.biWidth;
        // A negative height marks a bitmap stored top row first; its size is the absolute value.
        const int height = header.biHeight < 0 ? -header.biHeight : header.biHeight;
        const UINT stride = width > 0 ? paddedStride(width, bits) : 0;
        // Pixels start after the header's own stated size, so longer header versions are taken
        // too.
        const std::size_t start = header.biSize;
        // Only uncompressed 24-bit and 32-bit pixels are taken, and the rows must fit in the
        // block: 2 by 2 at 24 bits has a stride of 8, so a 40-byte header needs 56 bytes. The
        // block may be larger, as allocation can round up.
        if ((bits == 24 || bits == 32) && header.biCompression == BI_RGB && width > 0 &&
            height > 0 && start >= sizeof header &&
            start + static_cast<std::size_t>(stride) * height <= size) {
            picture = drawing::Image(width, height);
            for (int y = 0; y < height; ++y) {
                const int row = header.biHeight > 0 ? height - 1 - y : y;
                const std::uint8_t* in = data + start + static_cast<std::size_t>(row) * stride;
                // Steps 3 or 4 bytes; the fourth byte of a 32-bit pixel is ignored.
                for (int x = 0; x < width; ++x, in += bits / 8) {
                    picture.set(x, y, {in[2], in[1], in[0]});
                }
            }
        }
        GlobalUnlock(memory);
    }
    CloseClipboard();
    return picture;
}

} // namespace windows
