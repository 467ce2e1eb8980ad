// Safe reading of the program's data files and the text encodings they come in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace astro {

enum class FileRead { Ok, Missing, Failed };

// Reads at most `maxBytes` bytes from the start of the file at `path` into
// `out`. Only a regular file is read: a folder, a FIFO or a device gives
// Failed at once, without waiting for a writer. `error` tells why on Missing
// and Failed ("is a folder", "Permission denied", ...). `size` receives the
// file's full size.
FileRead ReadFileHead(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& out, std::string& error,
                      std::uint64_t* size = nullptr);

// Reads `count` bytes at `offset` of the regular file at `path`; fewer when the
// file ends before. Failed and Missing as for ReadFileHead.
FileRead ReadFileAt(const std::string& path, std::uint64_t offset, std::size_t count, std::vector<std::uint8_t>& out,
                    std::string& error);

bool IsValidUtf8(std::string_view text);

// The text as UTF-8: unchanged when it is valid UTF-8, else read as
// Windows-1252 (the five bytes that code page leaves undefined become the
// control characters of the same number).
std::string ToUtf8(std::string_view text);

}  // namespace astro
