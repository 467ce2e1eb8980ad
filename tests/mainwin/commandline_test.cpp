/*
 * Checks the command-line parser and the camera matcher without opening any window. Each test runs
 * an argument list through Parse and reads the returned CommandLine: whether the program is to
 * stop at once (done), with which exit code, the text it prints, and the start place, instant,
 * body, windows and screenshot folder it carries. Help stops with code 0. Every rejected argument
 * stops with code 2, and the printed text names the cause.
 */
#include "mainwin/commandline.h"

#include <gtest/gtest.h>

#include "astro/time.h"

namespace {

// The window names that --open accepts. The help text and the error for an unknown window both
// list them in this order.
const QStringList kWindows{"frmMain", "frmMoonData", "frmChart"};

// Puts a program name in front, as a real argv has one; the usage line then reads "Usage: nox".
mainwin::CommandLine Parse(QStringList args) {
    args.prepend("nox");
    return mainwin::ParseCommandLine(args, kWindows);
}

TEST(CommandLine, HelpListsEveryOption) {
    const mainwin::CommandLine c = Parse({"--help"});
    EXPECT_TRUE(c.done);
    EXPECT_EQ(c.exitCode, 0);
    EXPECT_TRUE(c.output.startsWith("Usage: nox [options]"));
    for (const char* o :
         {"--city", "--dst", "--date", "--time", "--body", "--star", "--open", "--screenshot", "--camera", "--version",
          "--language"})
        EXPECT_TRUE(c.output.contains(QLatin1String(o))) << o;
    EXPECT_TRUE(c.output.contains("frmMoonData"));
}

TEST(CommandLine, APlaceAnInstantABodyAndWindows) {
    const mainwin::CommandLine c =
        Parse({"--city", "Tokyo",    "--dst",        "0",      "--date",   "2024-06-21", "--time",
               "21:00",  "--body",   "Jupiter",      "--open", "frmChart", "--open",     "frmMoonData",
               "--open", "frmChart", "--screenshot", "/tmp/x", "--star",   "2338"});
    ASSERT_FALSE(c.done) << c.output.toStdString();
    EXPECT_EQ(c.start.city, "Tokyo");
    EXPECT_EQ(c.start.dst, 0);
    // Date and time combine into one serial: the day's serial plus the time as a fraction of a
    // day, so 21:00 adds 21/24.
    EXPECT_DOUBLE_EQ(*c.start.date, astro::DateSerial(2024, 6, 21) + astro::TimeSerial(21, 0, 0));
    EXPECT_EQ(c.start.body, "Jupiter");
    EXPECT_EQ(c.start.star, 2338);
    // frmChart is given twice but kept once, in the order of its first mention.
    EXPECT_EQ(c.open, (QStringList{"frmChart", "frmMoonData"}));
    EXPECT_EQ(c.screenshotDir, "/tmp/x");
}

TEST(CommandLine, DaylightSavingOffOnOrAuto) {
    // Any case of auto maps to 2. A plain "2" is refused, as the bad-argument cases show.
    for (const auto& [value, dst] : {std::pair{"0", 0}, {"1", 1}, {"auto", 2}, {"Auto", 2}}) {
        const mainwin::CommandLine c = Parse({"--dst", value});
        ASSERT_FALSE(c.done) << value << ": " << c.output.toStdString();
        EXPECT_EQ(c.start.dst, dst) << value;
    }
}

TEST(CommandLine, LanguageByItsCodeOrTheLocale) {
    // Without --language the field stays empty.
    EXPECT_TRUE(Parse({}).language.isEmpty());
    for (const char* code : {"de", "en", "es", "fr"}) {
        const mainwin::CommandLine c = Parse({"--language", code});
        ASSERT_FALSE(c.done) << code << ": " << c.output.toStdString();
        EXPECT_EQ(c.language, code);
    }
    // A code in capitals is folded to lower case before it is matched.
    EXPECT_EQ(Parse({"--language", "DE"}).language, "de");
}

TEST(CommandLine, ACameraByItsNameOrAPartOfIt) {
    const QStringList cameras{"HD Pro Webcam C920", "Integrated Camera: Integrated C", "USB Camera"};
    QString error;
    // Matching ignores case and accepts either the whole name or any part of it that only one
    // camera contains.
    EXPECT_EQ(mainwin::MatchCamera(cameras, "hd pro webcam c920", &error), 0);
    EXPECT_EQ(mainwin::MatchCamera(cameras, "C920", &error), 0);
    EXPECT_EQ(mainwin::MatchCamera(cameras, "usb camera", &error), 2);
    // "Camera" is part of two names, so the result is -1 and the error says the name is ambiguous
    // rather than missing.
    EXPECT_EQ(mainwin::MatchCamera(cameras, "Camera", &error), -1);  // two hold it
    EXPECT_TRUE(error.startsWith("--camera: more than one camera is called \"Camera\"")) << error.toStdString();
    EXPECT_EQ(mainwin::MatchCamera(cameras, "foo", &error), -1);
    EXPECT_EQ(error, "--camera: no camera \"foo\"; cameras found: HD Pro Webcam C920; Integrated Camera: Integrated C; "
                     "USB Camera");
    // With an empty list the error says no camera was found at all.
    EXPECT_EQ(mainwin::MatchCamera({}, "foo", &error), -1);
    EXPECT_TRUE(error.endsWith("no camera was found")) << error.toStdString();
}

TEST(CommandLine, BadArgumentsExitWithTwoAndSayWhy) {
    struct Case {
        QStringList args;
        const char* says;
    };
    // Each case pairs arguments with a fragment the printed text must contain. The last two show
    // that only the short code is accepted, not a region form such as de_DE.
    for (const auto& [args, says] :
         {Case{{"--open", "frmNone"}, "no window \"frmNone\"; one of frmMain, frmMoonData, frmChart"},
          Case{{"--date", "2024-6-21"}, "is not YYYY-MM-DD"}, Case{{"--date", "2024-02-30"}, "no such day"},
          Case{{"--date", "2101-01-01"}, "between 1900 and 2100"}, Case{{"--time", "21:00"}, "--time needs --date"},
          Case{{"--date", "2024-06-21", "--time", "24:00"}, "is not HH:MM"}, Case{{"--dst", "2"}, "0, 1 or auto"},
          Case{{"--star", "0"}, "from 1 to 2343"}, Case{{"--city", " "}, "empty name"},
          Case{{"--bogus"}, "Unknown option"}, Case{{"stray"}, "unexpected argument"},
          Case{{"--language", "it"}, "no language \"it\"; one of de, en, es, fr"},
          Case{{"--language", "de_DE"}, "no language \"de_DE\""}}) {
        const mainwin::CommandLine c = Parse(args);
        EXPECT_TRUE(c.done) << args.join(' ').toStdString();
        EXPECT_EQ(c.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(c.output.contains(QLatin1String(says))) << c.output.toStdString();
    }
}

}  // namespace
