// The star catalogue noxdata.dat: fixed 210-byte records, numbered from 1.
//
// A record holds 13 values one after the other, each a 16-bit little-endian
// type code followed by its data: 0 empty (no data), 2 int16, 3 int32,
// 4 float, 5 double, 7 date (double), 8 text (16-bit length, then that many
// single-byte characters). Bytes after the 13th value are padding. Texts are
// UTF-8, or Windows-1252 when their bytes are not valid UTF-8; decoded texts
// are always UTF-8.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "astro/state.h"

namespace astro {

inline constexpr int kStarRecordBytes = 210;
using StarRecordBytes = std::array<std::uint8_t, kStarRecordBytes>;

// Decodes one record. Returns false, with `rec` cleared, when the bytes are
// fewer than a record, a value would run past the record's end or a value
// carries another type code; nothing beyond the record is read.
bool DecodeStarRecord(std::span<const std::uint8_t> bytes, StarRecord& rec);

// Encodes one record, zero padded. Returns false when the values do not fit
// in a record or a number does not fit its integer kind.
bool EncodeStarRecord(const StarRecord& rec, StarRecordBytes& out);

enum class StarRead { Ok, NoFile, NoRecord, BadRecord };

// Reads record k (1-based) of the catalogue at `path` into `rec`; only that
// record's bytes are read. NoFile also for a path that is not a regular file
// (a folder, a FIFO), with the reason in `error`.
StarRead ReadStarRecord(const std::string& path, int k, StarRecord& rec, std::string* error = nullptr);

struct StarIndexCounts {
    int records = 0;  // whole records in the file
    int indexed = 0;  // stars entered into StarGrid
    int skipped = 0;  // records among 1..2343 that were malformed or off the grid
};

// Clears StarGrid and enters records 1..2343 of the catalogue image: each
// star goes to cell (floor(RA in degrees), floor(Dec in degrees) + 90), a
// later record replacing an earlier one. A catalogue of fewer than 2343
// records leaves the index empty. StarRec keeps the last record read.
StarIndexCounts BuildStarIndex(State& st, std::span<const std::uint8_t> file);

// BuildStarIndex on the first 2343 records of the file at `path`; a missing
// or unreadable file, or one that is not a regular file, gives an empty index.
StarIndexCounts LoadStarIndex(State& st, const std::string& path);

}  // namespace astro
