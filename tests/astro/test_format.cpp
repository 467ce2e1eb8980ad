/*
 * Checks the text formatters against fixed strings: right ascension, declination, clock times,
 * durations and plain numbers. Each table-driven loop passes one value to the formatter and
 * streams that value on failure, so a failing row names its input. The optional last argument is a
 * separator pair. Its first element replaces the decimal point, its second the group separator,
 * and the empty pair gives "." and ",".
 */
#include <gtest/gtest.h>

#include <string>

#include "astro/format.h"

using namespace astro;

namespace {
// Degree sign, joined into every expected declination string.
const std::string kDeg = "\u00B0";
}

// 83.8142 deg / 15 = 5.58761 h = 5 h 35.2568 min, which is 35 min 15.4 s, so the full form shows
// 15 s and the short form 35.3 min. The full form drops the fraction of a second (14.999 deg gives
// 59m59s, not a carry into the hour), while the short form rounds to tenths without carrying into
// the hour (00h60.0m, 23h60.0m).
TEST(Format, RightAscension) {
    struct Case {
        double deg;
        const char* full;
        const char* shortText;
    };
    for (auto [deg, full, shortText] : {Case{83.8142, "05h35m15s", "05h35.3m"}, Case{0, "00h00m00s", "00h00.0m"},
                                        Case{359.99999, "23h59m59s", "23h60.0m"}, Case{14.999, "00h59m59s", "00h60.0m"},
                                        Case{180, "12h00m00s", "12h00.0m"}}) {
        EXPECT_EQ(FormatRA(deg), full) << deg;
        EXPECT_EQ(FormatRAShort(deg), shortText) << deg;
    }
    // The comma, as first element of the pair, becomes the decimal mark.
    EXPECT_EQ(FormatRAShort(83.8142, {",", "."}), "05h35,3m");
}

// -5.3903 deg is 5 deg 23' 25.08", and 89.99999 deg is 59' 59.96". Both the seconds and the short
// form's minutes are cut, not rounded, so nothing carries to 60. Negative zero prints with "+",
// while -0.5 keeps its "-" though the degrees are 00.
TEST(Format, Declination) {
    struct Case {
        double deg;
        std::string full, shortText;
    };
    for (const auto& [deg, full, shortText] : {Case{-5.3903, "-05" + kDeg + "23'25\"", "-05" + kDeg + "23'"},
                                               Case{0, "+00" + kDeg + "00'00\"", "+00" + kDeg + "00'"},
                                               Case{-0.0, "+00" + kDeg + "00'00\"", "+00" + kDeg + "00'"},
                                               Case{-0.5, "-00" + kDeg + "30'00\"", "-00" + kDeg + "30'"},
                                               Case{24.1167, "+24" + kDeg + "07'00\"", "+24" + kDeg + "07'"},
                                               Case{89.99999, "+89" + kDeg + "59'59\"", "+89" + kDeg + "59'"}}) {
        EXPECT_EQ(FormatDec(deg), full) << deg;
        EXPECT_EQ(FormatDecShort(deg), shortText) << deg;
    }
}

// A negative time is written from the hour below: -0.25 h is -1 h plus 45 min, giving "-01:45".
// Hours of 24 or more are not wrapped.
TEST(Format, Clock) {
    struct Case {
        double hours;
        const char* text;
    };
    // To the nearest minute: 30.498 min reads 30, 29.502 min reads 30 too, and
    // 6 h 59.94 min reads 07:00 (the hour carries).
    for (auto [h, want] : {Case{6.5, "06:30"}, Case{6.999, "07:00"}, Case{10.5083, "10:30"}, Case{10.4917, "10:30"},
                           Case{10.4910, "10:29"}, Case{12.25, "12:15"}, Case{24.2, "24:12"}, Case{-0.25, "-01:45"},
                           Case{0, "00:00"}, Case{23.99, "23:59"}}) {
        EXPECT_EQ(FormatClock(h), want) << h;
    }
}

// 0.13861 h = 8.3166 min = 8 min 18.996 s, shown as 19.0 s. The separator pair's decimal mark also
// sets the tenths of a second apart.
TEST(Format, Duration) {
    struct Case {
        double hours;
        const char* text;
    };
    for (auto [h, want] : {Case{0.13861, "00:08:19.0"}, Case{0, "00:00:00.0"}, Case{1.5, "01:30:00.0"}})
        EXPECT_EQ(FormatDuration(h), want) << h;
    EXPECT_EQ(FormatDuration(0.13861, {",", "."}), "00:08:19,0");
}

// intDigits pads the integer part with zeros ("07.3", "000,042") but never cuts it (12.34567 with
// intDigits 1). It counts digits only, not group separators ("0,005"). Rounding may carry into the
// integer part (59.96 gives "60.0"), and 1.005 must round up to "1.01".
TEST(Format, NumberPatterns) {
    struct Case {
        double v;
        int intDigits, decimals;
        bool grouped;
        const char* text;
    };
    for (auto [v, i, d, g, want] :
         {Case{7.25, 2, 1, false, "07.3"}, Case{59.96, 2, 1, false, "60.0"}, Case{12.345674, 1, 5, false, "12.34567"},
          Case{-3.25, 1, 1, false, "-3.3"}, Case{1.005, 1, 2, false, "1.01"}, Case{5, 4, 0, true, "0,005"},
          Case{12345.6, 4, 0, true, "12,346"}, Case{384400, 6, 0, true, "384,400"},
          Case{1234567, 6, 0, true, "1,234,567"}, Case{42, 6, 0, true, "000,042"}}) {
        EXPECT_EQ(FormatNumber(v, i, d, {}, g), want) << v;
    }
    // 384400.4 rounds to 384400, and the second element of the pair, ".", separates the groups.
    EXPECT_EQ(FormatGrouped(384400.4, 6, {",", "."}), "384.400");
    EXPECT_EQ(FormatGrouped(1234, 4, {",", "\u00A0"}), "1\u00A0234");
    EXPECT_EQ(FormatNumber(12.5, 1, 2, {",", "."}), "12,50");
}
