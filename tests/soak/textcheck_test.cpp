/*
 * Tests soak::TextFault, which returns the kind of fault in a displayed text ("NaN", "infinity" or
 * "negative zero") or an empty string. Through an optional pointer it can also give the index
 * where the fault starts.
 */
#include "tools/soak/textcheck.h"

#include <gtest/gtest.h>

TEST(SoakTextRule, FindsNaNInfinityAndNegativeZerosOnly) {
    struct Case {
        const char* text;
        const char* fault;
    };
    // A lone signed zero such as "-0.0", "-0°" or "−0.00" with U+2212 is a fault. A minus before a
    // zero that heads further fields is not, as in "-00°12'", "-0h 30m" or "-00:00". Words merely
    // containing "inf" or "nan", and hyphens in dates, must not match.
    const Case cases[] = {
        {"Alt: nan\u00B0", "NaN"},
        {"-NaN km", "NaN"},
        {"Distance: inf AU", "infinity"},
        {"1.#INF", "infinity"},
        {"Infinity", "infinity"},
        {"Information, Infrared, Nancy, finance", ""},
        {"-0.0", "negative zero"},
        {"Alt: -0.0\u00B0", "negative zero"},
        {"-00", "negative zero"},
        {"-0\u00B0", "negative zero"},
        {"Dec: -00\u00B000'", ""},
        {"(-0,0)", "negative zero"},
        {"\u22120.00", "negative zero"},
        {"-.0", "negative zero"},
        {"-0h 00m", ""},
        {"-00:00", ""},
        {"-00\u00B012'", ""},
        {"-0h 30m", ""},
        {"-00\u00B0 12'", ""},
        {"E -0.0 08:38", "negative zero"},
        {"-0.1", ""},
        {"-03:00", ""},
        {"UTC-00:00", ""},
        {"2024-06-01 00:00", ""},
        {"01-00-2024", ""},
        {"E-W", ""},
        {"Rise: --:--", ""},
        {"0.0", ""},
        {"- 0", ""},
        {"-0 km, then 5", "negative zero"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(soak::TextFault(QString::fromUtf8(c.text)), QString::fromLatin1(c.fault)) << c.text;
}

TEST(SoakTextRule, TellsWhereTheFaultStarts) {
    struct Case {
        const char* text;
        qsizetype at;
    };
    // Indexes count UTF-16 units: in the first text the degree sign is one unit, so the minus of
    // "-0.0" falls at 14.
    for (auto [text, want] : {Case{"Mercury 24\u00B0 E -0.0 08:38", 14}, Case{"Alt: NaN", 5}, Case{"x inf", 2}}) {
        // Starting at -1 means a call that never writes the index fails the equality below.
        qsizetype at = -1;
        EXPECT_FALSE(soak::TextFault(QString::fromUtf8(text), &at).isEmpty()) << text;
        EXPECT_EQ(at, want) << text;
    }
}
