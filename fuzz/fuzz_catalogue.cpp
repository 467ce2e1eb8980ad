// Any byte string is decoded record by record and as a whole catalogue;
// decoded texts are valid UTF-8, and a decoded record must encode again to a
// record that decodes the same (unless a Windows-1252 text grew too long for
// the record as UTF-8). The bytes also go through the file reader.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "astro/catalogue.h"
#include "astro/datafile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    astro::StarRecord rec;
    if (astro::DecodeStarRecord(bytes, rec)) {
        for (const astro::StarValue& v : rec)
            if (!astro::IsValidUtf8(v.text)) std::abort();
        astro::StarRecordBytes again{};
        astro::StarRecord back;
        if (astro::EncodeStarRecord(rec, again)) {
            if (!astro::DecodeStarRecord(again, back)) std::abort();
            for (std::size_t i = 0; i < rec.size(); ++i) {
                const bool sameNumber = rec[i].number == back[i].number ||
                                        (rec[i].number != rec[i].number && back[i].number != back[i].number);
                if (rec[i].kind != back[i].kind || rec[i].text != back[i].text || !sameNumber) std::abort();
            }
        }
    }
    // A whole catalogue: the input repeated up to 2343 records, so the index is built.
    static auto st = std::make_unique<astro::State>();
    static std::vector<std::uint8_t> file(static_cast<std::size_t>(astro::kStarRecordBytes) * astro::kCatalogueStars);
    if (size >= 1 && size <= 4 * astro::kStarRecordBytes) {
        for (std::size_t i = 0; i < file.size(); i += size)
            std::memcpy(file.data() + i, data, std::min(size, file.size() - i));
        const astro::StarIndexCounts n = astro::BuildStarIndex(*st, file);
        if (n.indexed + n.skipped != astro::kCatalogueStars) std::abort();
    }
    // The input as it is: usually a short catalogue, which must leave the index empty.
    const astro::StarIndexCounts n = astro::BuildStarIndex(*st, bytes);
    if (n.records < astro::kCatalogueStars && (n.indexed != 0 || n.skipped != 0)) std::abort();
    // The same bytes as a file: the reader gives what decoding them in memory gives.
    static const std::string path = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") +
                                    "/fuzz_catalogue." + std::to_string(getpid()) + ".dat";
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        const bool written = std::fwrite(data, 1, size, f) == size;
        if (std::fclose(f) == 0 && written) {
            const astro::StarIndexCounts fromFile = astro::LoadStarIndex(*st, path);
            if (fromFile.records != n.records || fromFile.indexed != n.indexed) std::abort();
            astro::StarRecord first;
            const astro::StarRead read = astro::ReadStarRecord(path, 1, first);
            const bool whole = size >= static_cast<std::size_t>(astro::kStarRecordBytes);
            if (read == astro::StarRead::NoFile || (read == astro::StarRead::NoRecord) == whole) std::abort();
        }
    }
    return 0;
}
