/*
 * Reads the program's data files through POSIX descriptors and turns their text into UTF-8.
 * RegularFile opens a path, rejects anything but a regular file and records the size seen at open;
 * ReadFileHead and ReadFileAt each open one, read a range with pread and close it on return.
 * IsValidUtf8 decides whether ToUtf8 can return the text unchanged or must rebuild it byte by byte
 * as Windows-1252.
 */
#include "astro/datafile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace astro {
namespace {

// An open descriptor of a regular file, or -1 with the reason.
class RegularFile {
public:
    RegularFile(const std::string& path, FileRead& state, std::string& error) {
        // O_NONBLOCK: opening a FIFO must not wait for a writer; it has no
        // effect on reading a regular file.
        fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd_ < 0) {
            // ENOTDIR, a path that passes through a plain file, counts as missing like ENOENT.
            state = errno == ENOENT || errno == ENOTDIR ? FileRead::Missing : FileRead::Failed;
            error = std::strerror(errno);
            return;
        }
        struct stat st {};
        if (::fstat(fd_, &st) != 0) {
            state = FileRead::Failed;
            error = std::strerror(errno);
        } else if (S_ISDIR(st.st_mode)) {
            // A folder opens read-only without error, so it is caught here by its mode.
            state = FileRead::Failed;
            error = "is a folder";
        } else if (!S_ISREG(st.st_mode)) {
            state = FileRead::Failed;
            error = "is not a regular file";
        } else {
            state = FileRead::Ok;
            size_ = static_cast<std::uint64_t>(st.st_size);
            return;
        }
        ::close(fd_);
        // Only the fstat failure and the non-regular cases reach here; fd_ is reset so the
        // destructor does not close it again.
        fd_ = -1;
    }
    ~RegularFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    std::uint64_t size() const { return size_; }

    // Reads up to `count` bytes at `offset`; false with the reason on a read error.
    bool read(std::uint64_t offset, std::size_t count, std::vector<std::uint8_t>& out, std::string& error) const {
        out.clear();
        // An offset at or past the size seen at open gives an empty result, not an error.
        if (offset >= size_) return true;
        // The size may grow while reading; never read past what was asked.
        out.resize(static_cast<std::size_t>(std::min<std::uint64_t>(count, size_ - offset)));
        std::size_t got = 0;
        while (got < out.size()) {
            // pread may return fewer bytes than asked, so the loop continues from where it got;
            // EINTR repeats the same request.
            const ssize_t n = ::pread(fd_, out.data() + got, out.size() - got, static_cast<off_t>(offset + got));
            if (n < 0) {
                if (errno == EINTR) continue;
                error = std::strerror(errno);
                out.clear();
                return false;
            }
            // A zero return means the file got shorter after open; the vector is shrunk to what
            // arrived rather than keeping zero bytes.
            if (n == 0) break;
            got += static_cast<std::size_t>(n);
        }
        out.resize(got);
        return true;
    }

private:
    int fd_ = -1;
    std::uint64_t size_ = 0;
};

// Windows-1252 bytes 0x80..0x9F as code points; the undefined ones map to
// the control character of the same number.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Writes one to three bytes: every code point passed in, a byte below 0x100 or a table entry, is
// below 0x10000; 0xE9, for example, becomes C3 A9.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

FileRead ReadFileHead(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& out, std::string& error,
                      std::uint64_t* size) {
    out.clear();
    // The size is zeroed first, so a caller sees 0 after any failure to open.
    if (size) *size = 0;
    FileRead state = FileRead::Failed;
    const RegularFile file(path, state, error);
    if (state != FileRead::Ok) return state;
    // The full size, even when only maxBytes of it are read.
    if (size) *size = file.size();
    return file.read(0, maxBytes, out, error) ? FileRead::Ok : FileRead::Failed;
}

FileRead ReadFileAt(const std::string& path, std::uint64_t offset, std::size_t count, std::vector<std::uint8_t>& out,
                    std::string& error) {
    out.clear();
    FileRead state = FileRead::Failed;
    const RegularFile file(path, state, error);
    if (state != FileRead::Ok) return state;
    return file.read(offset, count, out, error) ? FileRead::Ok : FileRead::Failed;
}

bool IsValidUtf8(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t len = 0;
        char32_t cp = 0, min = 0;
        // The lead byte gives the length and its payload bits; 0x80..0xBF as a lead byte and 0xF8
        // and above fall into the else branch.
        if ((c & 0xE0) == 0xC0) {
            len = 2, cp = c & 0x1F, min = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3, cp = c & 0x0F, min = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4, cp = c & 0x07, min = 0x10000;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is invalid.
        if (i + len > n) return false;
        for (std::size_t k = 1; k < len; ++k) {
            if ((p[i + k] & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        // Overlong forms, UTF-16 surrogates and code points past U+10FFFF are invalid.
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += len;
    }
    return true;
}

std::string ToUtf8(std::string_view text) {
    if (IsValidUtf8(text)) return std::string(text);
    std::string out;
    // Bytes from 0x80 up grow to two or three bytes, so the output is usually longer than the
    // input; the reserve is an estimate only.
    out.reserve(text.size() + text.size() / 2);
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        // Bytes 0xA0..0xFF map to the code point of the same number; only 0x80..0x9F need the
        // table, indexed by the byte minus 0x80.
        if (c >= 0x80 && c <= 0x9F)
            appendUtf8(out, kCp1252High[c - 0x80]);
        else
            appendUtf8(out, c);
    }
    return out;
}

}  // namespace astro
