/*
 * Reads and writes the fixed-size star records and builds the sky-grid index from them.
 * DecodeStarRecord walks a record's tagged values in order, checking each type code with knownKind
 * and each size with dataSize against the record's end. EncodeStarRecord writes them back the same
 * way with store. ReadStarRecord fetches one record's bytes from a file by its 1-based number.
 * BuildStarIndex decodes the first kCatalogueStars records of a whole image into State's StarGrid,
 * using State's StarRec as scratch, and LoadStarIndex feeds it the head of a file.
 */
#include "astro/catalogue.h"

#include "astro/angles.h"
#include "astro/datafile.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace astro {
namespace {

template <typename T>
T load(const std::uint8_t* p) {
    // memcpy reads the bytes at any alignment without breaking aliasing rules; the assert keeps
    // the native byte order equal to the file's, since no byte swap is done.
    static_assert(std::endian::native == std::endian::little, "catalogue values are little-endian");
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <typename T>
void store(std::uint8_t* p, T v) {
    std::memcpy(p, &v, sizeof v);
}

// Bytes of fixed data after the two-byte type code; for Text only the length prefix, the
// characters being counted by the callers. Callers check knownKind first, so the value after the
// switch is not reached by them.
std::size_t dataSize(StarValue::Kind kind) {
    switch (kind) {
    case StarValue::Empty: return 0;
    case StarValue::Int16: return 2;
    case StarValue::Int32: return 4;
    case StarValue::Single: return 4;
    case StarValue::Double: return 8;
    case StarValue::Date: return 8;
    case StarValue::Text: return 2;  // the length; the characters follow
    }
    return std::numeric_limits<std::size_t>::max();
}

bool knownKind(std::uint16_t code) {
    switch (code) {
    case StarValue::Empty:
    case StarValue::Int16:
    case StarValue::Int32:
    case StarValue::Single:
    case StarValue::Double:
    case StarValue::Date:
    case StarValue::Text: return true;
    }
    return false;
}

// Empties every value, keeping the texts' storage for the next record.
void clear(StarRecord& rec) {
    for (StarValue& v : rec) {
        v.kind = StarValue::Empty;
        v.number = 0;
        v.text.clear();
    }
}

}  // namespace

bool DecodeStarRecord(std::span<const std::uint8_t> bytes, StarRecord& rec) {
    clear(rec);
    if (bytes.size() < kStarRecordBytes) return false;
    const std::uint8_t* p = bytes.data();
    std::size_t pos = 0;
    // pos counts bytes from the record's start, and each step checks pos plus the next read
    // against kStarRecordBytes, so bytes after the record in a longer span are never touched.
    for (StarValue& v : rec) {
        if (pos + 2 > kStarRecordBytes) break;
        const auto code = load<std::uint16_t>(p + pos);
        pos += 2;
        if (!knownKind(code)) break;
        const auto kind = static_cast<StarValue::Kind>(code);
        const std::size_t size = dataSize(kind);
        if (pos + size > kStarRecordBytes) break;
        v.kind = kind;
        switch (kind) {
        case StarValue::Empty: break;
        case StarValue::Int16: v.number = load<std::int16_t>(p + pos); break;
        case StarValue::Int32: v.number = load<std::int32_t>(p + pos); break;
        case StarValue::Single: v.number = load<float>(p + pos); break;
        case StarValue::Double:
        case StarValue::Date: v.number = load<double>(p + pos); break;
        case StarValue::Text: {
            const std::size_t n = load<std::uint16_t>(p + pos);
            // The text length comes from the data and is checked on its own: a text whose length
            // prefix sits at pos 200 with length 12 needs bytes up to 214 and fails.
            if (pos + size + n > kStarRecordBytes) {
                clear(rec);
                return false;
            }
            v.text = ToUtf8(std::string_view(reinterpret_cast<const char*>(p + pos + size), n));
            // pos moves past the characters here and past the length prefix below.
            pos += n;
            break;
        }
        }
        pos += size;
        // Success comes only once the last value is decoded; any break above leaves the loop early
        // and falls through to the clear and false.
        if (&v == &rec.back()) return true;
    }
    clear(rec);
    return false;
}

bool EncodeStarRecord(const StarRecord& rec, StarRecordBytes& out) {
    // Zeroing first makes the bytes after the last value the padding. A value that does not fit
    // returns false with out partly written.
    out.fill(0);
    std::size_t pos = 0;
    for (const StarValue& v : rec) {
        if (!knownKind(v.kind)) return false;
        std::size_t size = dataSize(v.kind) + (v.kind == StarValue::Text ? v.text.size() : 0);
        if (pos + 2 + size > kStarRecordBytes) return false;
        std::uint8_t* p = out.data() + pos;
        store<std::uint16_t>(p, v.kind);
        p += 2;
        switch (v.kind) {
        case StarValue::Empty: break;
        case StarValue::Int16:
            // A fractional number or one outside the int16 range is refused rather than truncated:
            // 3.5 and 40000 both fail, and so does NaN, which compares unequal to its truncation.
            if (v.number != std::trunc(v.number) || v.number < INT16_MIN || v.number > INT16_MAX) return false;
            store(p, static_cast<std::int16_t>(v.number));
            break;
        case StarValue::Int32:
            if (v.number != std::trunc(v.number) || v.number < INT32_MIN || v.number > INT32_MAX) return false;
            store(p, static_cast<std::int32_t>(v.number));
            break;
        case StarValue::Single: store(p, static_cast<float>(v.number)); break;
        case StarValue::Double:
        case StarValue::Date: store(p, v.number); break;
        case StarValue::Text:
            // The size check above keeps the text inside the record, so its length fits the 16-bit
            // prefix.
            store(p, static_cast<std::uint16_t>(v.text.size()));
            std::memcpy(p + 2, v.text.data(), v.text.size());
            break;
        }
        pos += 2 + size;
    }
    return true;
}

StarRead ReadStarRecord(const std::string& path, int k, StarRecord& rec, std::string* error) {
    rec = StarRecord{};
    std::string why;
    std::vector<std::uint8_t> bytes;
    // Record k starts at (k - 1) * 210 bytes, so k = 3 reads bytes 420..629. A k below 1 asks for
    // no bytes, which cannot pass the size check below.
    const std::uint64_t offset = k < 1 ? 0 : static_cast<std::uint64_t>(k - 1) * kStarRecordBytes;
    const FileRead read = ReadFileAt(path, offset, k < 1 ? 0 : kStarRecordBytes, bytes, why);
    if (read != FileRead::Ok) {
        if (error) *error = why;
        return StarRead::NoFile;
    }
    // Fewer bytes than a record, as at the file's end, give NoRecord rather than an error.
    if (bytes.size() < kStarRecordBytes) return StarRead::NoRecord;
    return DecodeStarRecord(bytes, rec) ? StarRead::Ok : StarRead::BadRecord;
}

StarIndexCounts BuildStarIndex(State& st, std::span<const std::uint8_t> file) {
    for (auto& column : st.StarGrid) column.fill(0);
    StarIndexCounts counts;
    counts.records = static_cast<int>(file.size() / kStarRecordBytes);
    // Too short an image leaves the grid cleared, with indexed and skipped both 0.
    if (counts.records < kCatalogueStars) return counts;
    for (int k = 1; k <= kCatalogueStars; ++k) {
        StarRecord& rec = st.StarRec;
        const bool read =
            DecodeStarRecord(file.subspan(static_cast<std::size_t>(k - 1) * kStarRecordBytes, kStarRecordBytes), rec);
        if (!read || !rec[0].isNumber() || !rec[1].isNumber()) {
            ++counts.skipped;
            continue;
        }
        // Compared as doubles first, so that a huge or NaN value never reaches a cast.
        const double c = std::floor(rec[0].number * kDegPerRad);
        const double r = std::floor(rec[1].number * kDegPerRad) + 90;
        if (!(c >= 0 && c < kStarGridCols && r >= 0 && r < kStarGridRows)) {
            ++counts.skipped;
            continue;
        }
        // A later star in the same cell overwrites an earlier one.
        st.StarGrid[static_cast<int>(c)][static_cast<int>(r)] = static_cast<std::int16_t>(k);
        ++counts.indexed;
    }
    return counts;
}

StarIndexCounts LoadStarIndex(State& st, const std::string& path) {
    // Only the records the index uses are read, whatever the file's size.
    std::vector<std::uint8_t> data;
    std::string error;
    constexpr std::size_t kUsed = static_cast<std::size_t>(kCatalogueStars) * kStarRecordBytes;
    // A failed read empties the data, so BuildStarIndex sees zero records and only clears the
    // grid.
    if (ReadFileHead(path, kUsed, data, error) != FileRead::Ok) data.clear();
    return BuildStarIndex(st, data);
}

}  // namespace astro
