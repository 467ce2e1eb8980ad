// The user's files written from a window, one box per cause, the kit kept
// apart from the run's items, and the note on entries that cannot be used.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utility>

#include "gui/equipment.h"
#include "gui/message.h"
#include "gui/savefile.h"
#include "gui/settings.h"
#include "gui/settingsnote.h"

namespace {

// Returns a marker rather than an empty array on failure, so a missing file never matches empty
// expected content.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

}  // namespace

TEST(Messages, ARepeatedCauseShowsNoSecondBoxWhileTheFirstIsOpen) {
    QStringList shown;
    bool first = true;
    // The box's event loop runs other events: here the same trigger again,
    // and another cause, while the first box is open.
    const gui::MessageHandler old = gui::SetMessageHandler([&](const QString&, const QString& text, gui::MessageKind) {
        // Each call that reaches the handler counts as a shown box. std::exchange lets only the
        // first call make the nested calls, as if other events ran inside the first box's event
        // loop.
        shown << text;
        if (std::exchange(first, false)) {
            // All 300 repeats of the open cause must be dropped, a different cause still shows,
            // and a Note with the same text counts as the same cause.
            for (int i = 0; i < 300; ++i) gui::Warn(nullptr, "No Video Capture Device found!");
            gui::Warn(nullptr, "Another cause");
            gui::Note(nullptr, "No Video Capture Device found!");  // the same cause, any kind of box
        }
    });
    const int before = gui::MessagesShown();
    gui::Warn(nullptr, "No Video Capture Device found!");
    EXPECT_EQ(shown, QStringList({"No Video Capture Device found!", "Another cause"}));
    // Of the 303 calls in all, two boxes are shown, and MessagesShown counts the boxes.
    EXPECT_EQ(gui::MessagesShown() - before, 2);
    // Once the box is closed the cause may show again.
    gui::Warn(nullptr, "No Video Capture Device found!");
    // With the first box closed, the same cause shows again, making three.
    EXPECT_EQ(shown.size(), 3);
    gui::Note(nullptr, QString());  // nothing to say: no box
    EXPECT_EQ(shown.size(), 3);
    // Restored so that a handler capturing this test's locals by reference does not outlive them.
    gui::SetMessageHandler(old);
}

TEST(SaveUserFile, AReadOnlyFileIsReplacedOnlyWhenTheUserSaysSo) {
    QTemporaryDir dir;
    const QString path = dir.filePath("night.ics");
    writeFile(path, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
    QStringList asked;
    bool answer = false;
    const gui::ConfirmHandler old = gui::SetConfirmHandler([&](const QString& text) {
        asked << text;
        return answer;
    });
    // Starts non-empty, so the test proves that a refusal by the user clears it.
    QString why = "x";
    EXPECT_FALSE(gui::SaveUserFile(nullptr, path, "new", &why));
    EXPECT_TRUE(why.isEmpty());  // the user's own choice: no message
    EXPECT_EQ(readAll(path), "old");
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].contains("is read-only")) << asked[0].toStdString();
    answer = true;
    EXPECT_TRUE(gui::SaveUserFile(nullptr, path, "new", &why)) << why.toStdString();
    EXPECT_EQ(readAll(path), "new");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    // Replaced with the user's consent, the file keeps its read-only mode 0444.
    EXPECT_EQ(st.st_mode & 0777, 0444u);
    // Nothing else is asked about: a FIFO and a link are refused with the reason.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("fifo")).constData(), 0644), 0);
    ASSERT_TRUE(QFile::link(path, dir.filePath("link")));
    asked.clear();
    EXPECT_FALSE(gui::SaveUserFile(nullptr, dir.filePath("fifo"), "new", &why));
    EXPECT_TRUE(why.contains("not a regular file")) << why.toStdString();
    EXPECT_FALSE(gui::SaveUserFile(nullptr, dir.filePath("link"), "other", &why));
    EXPECT_TRUE(why.contains("symbolic link")) << why.toStdString();
    // Neither refusal asked the user; in this test only the read-only regular file led to a
    // question.
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(readAll(path), "new");
    gui::SetConfirmHandler(old);
}

TEST(SettingsNote, NamesEachUnusableEntryOnceAndTheFileKeepsThem) {
    struct Case {
        const char* ini;
        const char* note;
    };
    // One usable telescope, put in front of the file written after the cases.
    const char* const kKit = "[Equipment]\r\nTelescopes=1\r\nTelescope1=70;700;Starglass\r\n";
    // SettingsNote sums up the unusable entries in one sentence. Counted items come first, in
    // singular or plural ("1 telescope", "2 eyepieces"), and named entries follow, joined with
    // commas and "and". The verb is "is" or "are" to match, and a file with nothing unusable gives
    // an empty note. In the eyepiece case, two of the three entries (x and -4) cannot be read.
    for (const Case& c : {
             Case{"[Location]\r\nCity=3\r\nDST=1\r\n", ""},
             Case{"[Equipment]\r\nEyepieces=3\r\nEyepiece1=20;52;ok\r\nEyepiece2=x;52;bad\r\nEyepiece3=-4;52;bad\r\n",
                  "2 eyepieces in nox.ini could not be read and are not used"},
             Case{"[Equipment]\r\nBarlows=1\r\nBarlow1=0;none\r\n",
                  "1 Barlow lens or reducer in nox.ini could not be read and is not used"},
             Case{"[Location]\r\nCity=99\r\n", "the city in nox.ini could not be read and is not used"},
             Case{"[Webcam]\r\nModel=3\r\nFocal=300\r\n", ""},
             Case{"[Webcam]\r\nModel=4\r\nFocal=2001\r\n",
                  "the webcam and the webcam's focal length in nox.ini could not be read and are not used"},
             Case{"[Location]\r\nCity=4\r\nDST=7\r\n[Equipment]\r\nTelescopes=1\r\nTelescope1=70;\r\n",
                  "1 telescope, the city and the daylight-saving choice in nox.ini could not be read and are not "
                  "used"},
         }) {
        SCOPED_TRACE(c.ini);
        QTemporaryDir dir;
        const QString path = dir.filePath("nox.ini");
        writeFile(path, c.ini);
        EXPECT_EQ(gui::SettingsNote(gui::Settings(path), 4), QString::fromUtf8(c.note));
    }
    // Written again (a change in the Equipment window), the unusable entries stay.
    QTemporaryDir dir;
    const QString path = dir.filePath("nox.ini");
    // Eyepiece1 cannot be read, so the kit starts with only the 20 mm eyepiece; the 8 mm one is
    // then added as the Equipment window would.
    writeFile(path, QByteArray(kKit) + "Eyepieces=2\r\nEyepiece1=x;52;typo\r\nEyepiece2=20;52;20 mm\r\n");
    astro::EquipmentKit kit = gui::ReadEquipment(gui::Settings(path));
    kit.eyepieces.push_back({"8 mm", 8, 82});
    QString message;
    // Saved with an empty run kit, so every item in kit counts as the user's.
    ASSERT_TRUE(gui::SaveUserKit(path, kit, {}, &message)) << message.toStdString();
    gui::UnusableEntries unusable;
    const astro::EquipmentKit back = gui::ReadEquipment(gui::Settings(path), &unusable);
    EXPECT_EQ(back.eyepieces.size(), 2u);
    // Read back: the two usable eyepieces (20 mm and 8 mm), and the unreadable entry kept with its
    // raw text.
    EXPECT_EQ(unusable.eyepieces, QStringList({"x;52;typo"}));
}

TEST(RunKit, TheRunsItemsAreNeverSavedAndTheUsersAlways) {
    QTemporaryDir dir;
    const QString path = dir.filePath("nox.ini");
    writeFile(path, "[Equipment]\r\nTelescopes=1\r\nTelescope1=70;700;Starglass\r\nEyepieces=2\r\n"
                    "Eyepiece1=20;52;20 mm\r\nEyepiece2=10;52;10 mm\r\nEyepiece=2\r\n");
    astro::EquipmentKit kit = gui::ReadEquipment(gui::Settings(path));
    gui::RunKit run;
    // Adds a telescope and an eyepiece for this run only, with nullopt for the third item, and
    // selects them: the eyepiece becomes index 2 after the file's two, and the telescope index 1
    // after the file's one.
    gui::AddRunItems(kit, run, astro::Telescope{"Telescope 900:90", 90, 900}, astro::Eyepiece{"8 mm", 8, 82},
                     std::nullopt);
    ASSERT_EQ(kit.eyepieces.size(), 3u);
    EXPECT_EQ(kit.eyepiece, 2);
    EXPECT_EQ(kit.telescope, 1);
    EXPECT_TRUE(gui::IsRunEyepiece(kit, run, 2));
    EXPECT_FALSE(gui::IsRunEyepiece(kit, run, 1));
    struct Case {
        int chosenEyepiece;
        int savedChoice;  // counted from 0 in the saved list
    };
    // The run's eyepiece chosen: the file's choice (10 mm) stays; a user's
    // eyepiece chosen: that one is saved.
    for (auto [chosen, saved] : {Case{2, 1}, Case{0, 0}, Case{1, 1}}) {
        kit.eyepiece = chosen;
        QString message;
        ASSERT_TRUE(gui::SaveUserKit(path, kit, run, &message)) << message.toStdString();
        const astro::EquipmentKit back = gui::ReadEquipment(gui::Settings(path));
        ASSERT_EQ(back.eyepieces.size(), 2u) << chosen;
        ASSERT_EQ(back.telescopes.size(), 1u) << chosen;
        EXPECT_EQ(back.eyepiece, saved) << chosen;
        EXPECT_EQ(back.eyepieces[1].name, "10 mm");
    }
}
