/*
 * Drives the webcam window end to end against a test camera, checking its readouts, menus, clip
 * recording, frame snapshots, saved settings and failure messages. VideoFixture gives each test a
 * pinned session, an empty temporary clip folder and a handler that collects each message instead
 * of showing it. open() builds the window and waits for its first frame. Clips are judged the way
 * another program would read them: ReadAvi checks the RIFF header and decodes the frames with a
 * GStreamer pipeline, counting frames and repeats and reading the size. Several tests reach into
 * the GStreamer capture component to count the camera's own frames or to post errors as if from
 * its source.
 */
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QFileInfo>
#include <QApplication>
#include <QInputDialog>
#include <QSpinBox>
#include <QStyleOptionSpinBox>
#include <QTimer>
#include <cmath>
#include <QtEndian>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <QTest>
#include <gst/gst.h>
#include <gtest/gtest.h>

#include "accessory/capture.h"
#include "accessory/frmvideo.h"
#include "accessory/gstcapture.h"
#include "gui/message.h"
#include "gui/settings.h"
#include "tests/common/windowfixture.h"

namespace {

using accessory::frmVideo;

// Title and text of one message routed through the fixture's handler, kept in the order shown.
struct Message {
    QString title, text;
};

// The defaults mean nothing was learned: riff stays false and decodedFrames stays -1 unless the
// pipeline runs to the end of the file.
struct AviInfo {
    bool riff = false;         // "RIFF" .... "AVI "
    quint32 headerFrames = 0;  // total frames of the main header
    int decodedFrames = -1;    // frames GStreamer decodes from the file
    int width = 0, height = 0;
    int repeated = 0;  // frames equal to the frame before them
    // Hash of the previous decoded frame, kept so the probe can compare each frame with the one
    // before it.
    size_t lastHash = 0;
};

// Reads a clip the way another program would: its RIFF header, then every
// frame through avidemux and jpegdec.
AviInfo ReadAvi(const QString& path) {
    AviInfo info;
    QFile f(path);
    // An unreadable file returns the defaults, so tests see riff false and decodedFrames -1.
    if (!f.open(QIODevice::ReadOnly)) return info;
    const QByteArray head = f.read(64);
    // The 64 bytes cover the RIFF header, the hdrl list header and the start of the main AVI
    // header: "RIFF" at 0, "AVI " at 8, "avih" at 24, with its data starting at 32.
    info.riff = head.size() == 64 && head.startsWith("RIFF") && head.mid(8, 4) == "AVI " && head.mid(24, 4) == "avih";
    // Offset 48 is 16 bytes into the avih data, the main header's little-endian total-frames
    // field.
    if (info.riff) info.headerFrames = qFromLittleEndian<quint32>(head.constData() + 48);

    // sync=false lets fakesink take frames as fast as they decode rather than at their timestamps,
    // so a clip reads in far less time than it lasts.
    const QByteArray launch =
        "filesrc location=\"" + QFile::encodeName(path) + "\" ! avidemux ! jpegdec ! fakesink name=out sync=false";
    GError* err = nullptr;
    GstElement* pipeline = gst_parse_launch(launch.constData(), &err);
    // A pipeline that cannot be built leaves decodedFrames at -1, which tests read as a failed
    // decode.
    if (!pipeline) {
        g_clear_error(&err);
        return info;
    }
    // Both lookups return new references, which are dropped at the end after the pipeline has
    // stopped.
    GstElement* out = gst_bin_get_by_name(GST_BIN(pipeline), "out");
    GstPad* pad = gst_element_get_static_pad(out, "sink");
    // From here 0 means the pipeline was built; the probe counts up from it.
    info.decodedFrames = 0;
    // The probe runs on the streaming thread for each decoded buffer reaching fakesink and writes
    // into info through the data pointer.
    gst_pad_add_probe(
        pad, GST_PAD_PROBE_TYPE_BUFFER,
        [](GstPad* p, GstPadProbeInfo* info, gpointer data) -> GstPadProbeReturn {
            auto* i = static_cast<AviInfo*>(data);
            GstBuffer* buffer = GST_PAD_PROBE_INFO_BUFFER(info);
            GstMapInfo map;
            if (gst_buffer_map(buffer, &map, GST_MAP_READ)) {
                const size_t hash = qHashBits(map.data, map.size);
                // The first frame has nothing before it, so it is never counted; decoded frames A,
                // A, B give repeated = 1.
                if (i->decodedFrames > 0 && hash == i->lastHash) ++i->repeated;
                i->lastHash = hash;
                gst_buffer_unmap(buffer, &map);
            }
            // The post-increment lets only the first buffer read the caps, which carry the decoded
            // width and height.
            if (i->decodedFrames++ == 0) {
                GstCaps* caps = gst_pad_get_current_caps(p);
                GstStructure* s = gst_caps_get_structure(caps, 0);
                gst_structure_get_int(s, "width", &i->width);
                gst_structure_get_int(s, "height", &i->height);
                gst_caps_unref(caps);
            }
            return GST_PAD_PROBE_OK;
        },
        &info, nullptr);
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    GstBus* bus = gst_element_get_bus(pipeline);
    // Waits up to ten seconds for end of file or an error; other message types stay on the bus.
    GstMessage* msg =
        gst_bus_timed_pop_filtered(bus, 10 * GST_SECOND, GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    // A timeout (null message) or an error marks the whole decode as failed, even if some frames
    // were counted.
    if (!msg || GST_MESSAGE_TYPE(msg) == GST_MESSAGE_ERROR) info.decodedFrames = -1;
    if (msg) gst_message_unref(msg);
    // Stopping the pipeline first ends the streaming thread, so no probe call can touch info after
    // it goes out of scope.
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(bus);
    gst_object_unref(pad);
    gst_object_unref(out);
    gst_object_unref(pipeline);
    return info;
}

struct VideoFixture : ::testing::Test {
    void SetUp() override {
        // A fixed locale makes the panels use a point as decimal mark, matching the expected
        // strings.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Standard locations resolve to a test area instead of the user's own.
        QStandardPaths::setTestModeEnabled(true);
        messages.clear();
        // The handler captures this, so TearDown must remove it before the fixture is destroyed.
        gui::SetMessageHandler([this](const QString& title, const QString& text, gui::MessageKind) {
            messages.push_back({title, text});
        });
        // The tests rely on this camera giving a 640 by 480 picture.
        session.start.camera = QStringLiteral("test");
    }
    void TearDown() override { gui::SetMessageHandler({}); }

    // An open window on the test picture, its first frame shown.
    std::unique_ptr<frmVideo> open() {
        auto w = std::make_unique<frmVideo>(session);
        w->setClipFolder(clips.path());
        w->show();
        // Capture and preview are running before any test acts; EXPECT rather than ASSERT because
        // this helper returns a value.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !w->capture()->frame().isNull(); }, 5000));
        return w;
    }
    QString panel(frmVideo& w, const char* name) { return noxtest::Find<QLabel>(w, name)->text(); }
    QAction* action(frmVideo& w, const char* name) { return noxtest::Find<QAction>(w, name); }
    // Waits for the clip under way to be closed.
    bool waitEnd(frmVideo& w) {
        // Ten seconds leaves room for a one-second time limit plus closing and writing the file.
        return QTest::qWaitFor([&] { return !w.capture()->isCapturing(); }, 10000);
    }
    QString clip(int n) { return QDir(clips.path()).filePath(QStringLiteral("CAPTURE_%1.AVI").arg(n)); }
    // Waits for clip n to hold frames: data past the start of its movie list.
    bool waitFramesWritten(int n) {
        return QTest::qWaitFor(
            [&] {
                QFile f(clip(n));
                if (!f.open(QIODevice::ReadOnly)) return false;
                const QByteArray bytes = f.readAll();
                // The movi list holds the frames; more than 1024 bytes past its tag means frame
                // data, not just headers, has reached the file.
                const qsizetype movi = bytes.indexOf("movi");
                return movi > 0 && bytes.size() > movi + 1024;
            },
            10000);
    }

    // Declared before session, which is built from folder.path(); members are constructed in
    // declaration order.
    noxtest::FixtureFolder folder;
    noxtest::PinnedSession session{folder.path(), noxtest::Serial(2024, 6, 21, 21, 0)};
    QTemporaryDir clips;
    std::vector<Message> messages;
};

TEST_F(VideoFixture, FieldOfViewForPresetsAndFocalLengths) {
    auto w = open();
    struct Case {
        int preset, focal;
        const char* fov;
    };
    // The field of view falls as focal length rises: preset 0 gives 44.69 x 33 at 500 and 74.47 x
    // 55 at 300, about 5/3 as much (33 x 5/3 = 55).
    for (auto [preset, focal, fov] :
         {Case{0, 500, "FOV: 44.69 x 33 arc min  "}, Case{2, 800, "FOV: 21.06 x 15.9 arc min  "},
          Case{3, 1000, "FOV: 12.38 x 9.28 arc min  "}, Case{1, 2000, "FOV: 6.34 x 4.76 arc min  "},
          Case{0, 300, "FOV: 74.47 x 55 arc min  "}}) {
        noxtest::Find<QComboBox>(*w, "cmbCam")->setCurrentIndex(preset);
        noxtest::Find<QScrollBar>(*w, "hscFL")->setValue(focal);
        // Called directly so each case's readout is recomputed before it is read.
        w->UpdateFov();
        EXPECT_EQ(panel(*w, "Panel2").toStdString(), fov);
        EXPECT_EQ(panel(*w, "labFL"), QStringLiteral("FL = %1").arg(focal));
    }
    // 44.69 arc minutes over the test picture's 640 pixels.
    noxtest::Find<QComboBox>(*w, "cmbCam")->setCurrentIndex(0);
    noxtest::Find<QScrollBar>(*w, "hscFL")->setValue(500);
    // No UpdateFov call here, so the scale must follow the scroll bar by itself: 44.69 x 60 / 640
    // ≈ 4.19 seconds of arc per pixel.
    EXPECT_EQ(panel(*w, "Panel3").toStdString(), "Scale: 4.19\"/pixel  ");
}

TEST_F(VideoFixture, OpensWithPreviewAndMenusThenFrameRateItemSetsBothRates) {
    auto w = open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Webcam Monitor"));
    EXPECT_EQ(panel(*w, "Panel1"), QStringLiteral("Preview ON (5fps)  "));
    EXPECT_EQ(noxtest::Find<QComboBox>(*w, "cmbCam")->itemText(3), QStringLiteral("Philips ToUCam"));
    EXPECT_EQ(action(*w, "M_CameraControl")->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(action(*w, "M_CaptureFrame")->shortcut(), QKeySequence(Qt::Key_F7));
    EXPECT_TRUE(action(*w, "M_VideoCompression")->isEnabled());
    EXPECT_FALSE(action(*w, "M_VideoFormat")->isEnabled());
    EXPECT_TRUE(action(*w, "M_Rate5")->isChecked());
    EXPECT_EQ(action(*w, "M_Rate1")->text(), QStringLiteral(" 1 f/s"));

    // One rate item sets both preview and capture rates; the panel then shows the rate without
    // "ON".
    action(*w, "M_Rate10")->trigger();
    EXPECT_EQ(w->capture()->previewRate(), 10);
    EXPECT_EQ(w->capture()->captureRate(), 10);
    EXPECT_EQ(panel(*w, "Panel1"), QStringLiteral("Preview (10fps)  "));
    int checked = 0;
    // The eleven rate items act as one exclusive group, so exactly one is checked after the
    // change.
    for (int rate : {1, 2, 3, 4, 5, 10, 15, 20, 25, 30, 60})
        checked += action(*w, QStringLiteral("M_Rate%1").arg(rate).toLatin1().constData())->isChecked();
    EXPECT_EQ(checked, 1);
    EXPECT_TRUE(action(*w, "M_Rate10")->isChecked());

    action(*w, "M_Stretch")->trigger();
    EXPECT_TRUE(w->capture()->stretchPreview());
    EXPECT_TRUE(action(*w, "M_Stretch")->isChecked());

    action(*w, "M_Info")->trigger();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, QStringLiteral("Starglass Companion"));
    const QStringList lines = messages[0].text.split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 7);
    EXPECT_EQ(lines[0], QStringLiteral("Webcam monitor for Starglass Companion"));
    EXPECT_EQ(lines[2].count(QStringLiteral("GStreamer")), 1) << lines[2].toStdString();
    EXPECT_EQ(lines[3], QString());
    EXPECT_EQ(lines[4], QStringLiteral("Installed Video Capture Devices:"));
    EXPECT_EQ(lines[5], QStringLiteral("1. Test picture"));
    EXPECT_TRUE(lines[6].startsWith(QStringLiteral("    GStreamer")));
}

TEST_F(VideoFixture, ClipsAreRealAviFilesThatNeverReplaceAnEarlierOne) {
    {
        // A file already at clip 1 must stay untouched, so recording has to start at clip 2.
        QFile earlier(clip(1));
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("an earlier clip");
    }
    auto w = open();
    action(*w, "M_Rate10")->trigger();
    w->capture()->setTimeLimit(1);  // seconds: 10 frames at 10 frames per second

    QElapsedTimer clock;
    clock.start();
    w->RecordClip();
    EXPECT_EQ(panel(*w, "Panel1"), QStringLiteral("Capturing video to ") + QDir::toNativeSeparators(clip(2)) +
                                       QStringLiteral(" ...press Esc to stop.  "));
    ASSERT_TRUE(waitEnd(*w));
    // Ten frames at ten a second are a second of the camera's time, not frames
    // made up for the time before the clip began.
    EXPECT_GE(clock.elapsed(), 900);
    EXPECT_EQ(panel(*w, "Panel1"), QStringLiteral("Preview (10fps)  "));
    const AviInfo a = ReadAvi(clip(2));
    EXPECT_TRUE(a.riff);
    // Header count, decoded count and the set limit agree at 10 frames.
    EXPECT_EQ(a.headerFrames, 10u);
    EXPECT_EQ(a.decodedFrames, 10);
    EXPECT_EQ(a.repeated, 0);  // frames of the live picture, none made up to fill time
    EXPECT_EQ(a.width, 640);
    EXPECT_EQ(a.height, 480);

    clock.start();
    // A second recording moves on to clip 3, again leaving clip 1 as it was.
    w->RecordClip();
    ASSERT_TRUE(waitEnd(*w));
    EXPECT_GE(clock.elapsed(), 900);
    EXPECT_EQ(ReadAvi(clip(3)).decodedFrames, 10);
    QFile earlier(clip(1));
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), QByteArray("an earlier clip"));
    EXPECT_TRUE(messages.empty());
}

TEST_F(VideoFixture, EscapeStopsARecordingAndClosingIsRefusedMeanwhile) {
    auto w = open();
    QTest::keyClick(w.get(), Qt::Key_Escape);  // the cancel key, not a close key
    EXPECT_TRUE(w->isVisible());
    w->RecordClip();
    ASSERT_TRUE(w->capture()->isCapturing());
    // The clip holds frame data before the close is tried.
    ASSERT_TRUE(waitFramesWritten(1));

    // close() returns false when the close is refused; the recording goes on and one message says
    // why.
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("Please stop recording before closing the webcam."));
    EXPECT_TRUE(w->capture()->isCapturing());

    // While recording, the same key stops the clip instead.
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible());
    ASSERT_TRUE(waitEnd(*w));
    const AviInfo a = ReadAvi(clip(1));
    EXPECT_TRUE(a.riff);
    EXPECT_GT(a.decodedFrames, 0);
    // On stop the header's total is rewritten to equal the frames actually in the file.
    EXPECT_EQ(quint32(a.decodedFrames), a.headerFrames);

    EXPECT_TRUE(w->close());
}

TEST_F(VideoFixture, ClipIsClosedWhenTheWindowGoesWhileRecording) {
    auto w = open();
    w->RecordClip();
    ASSERT_TRUE(waitFramesWritten(1));
    w.reset();  // the program ends with the clip under way
    // After destruction the clip must already be finalised: readable, with header and decoded
    // counts equal.
    const AviInfo a = ReadAvi(clip(1));
    EXPECT_TRUE(a.riff);
    EXPECT_GT(a.decodedFrames, 0);
    EXPECT_EQ(quint32(a.decodedFrames), a.headerFrames);
}

TEST_F(VideoFixture, PreviewKeepsToItsRateAndFunctionKeysWork) {
    // Atomic because the probe increments it on the streaming thread while the test reads it on
    // the main thread.
    std::atomic<int> cameraFrames{0};
    auto w = open();
    // The camera's own frames are the clock: thirty a second.
    ASSERT_TRUE(w->capture()->inherits("accessory::GstCapture"));
    // The source's src pad sees every frame the camera produces, before any dropping to the chosen
    // rate.
    GstPad* out = gst_element_get_static_pad(static_cast<accessory::GstCapture*>(w->capture())->sourceElement(), "src");
    ASSERT_NE(out, nullptr);
    gst_pad_add_probe(
        out, GST_PAD_PROBE_TYPE_BUFFER,
        [](GstPad*, GstPadProbeInfo*, gpointer n) {
            ++*static_cast<std::atomic<int>*>(n);
            return GST_PAD_PROBE_OK;
        },
        &cameraFrames, nullptr);
    // Only the reference taken above is dropped; the element keeps its pad and the probe stays
    // installed.
    gst_object_unref(out);
    action(*w, "M_Rate2")->trigger();
    // Frames of the rate before pass first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return cameraFrames >= 10; }, 5000));
    int frames = 0;
    // Connected after settling so only frames at the new rate are counted.
    QObject::connect(w->capture(), &accessory::CaptureComponent::frameShown, [&] { ++frames; });
    const int from = cameraFrames;
    // Requiring one shown frame keeps a preview that shows nothing from passing; the upper bound
    // below is the real check.
    ASSERT_TRUE(QTest::qWaitFor([&] { return cameraFrames >= from + 60 && frames >= 1; }, 10000));
    EXPECT_LE(frames, 5);  // two a second for two seconds of the camera's, against its thirty

    const QString saved = QDir(clips.path()).filePath(QStringLiteral("f7.BMP"));
    // The chooser takes the place of the save dialog and returns a fixed path.
    w->setFileChooser([&] { return saved; });
    w->activateWindow();
    // Key clicks go to the active window, so activation is awaited before F7 and F6.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QTest::keyClick(w.get(), Qt::Key_F7);
    EXPECT_TRUE(QFile::exists(saved));
    w->capture()->setTimeLimit(1);
    QTest::keyClick(w.get(), Qt::Key_F6);
    EXPECT_TRUE(w->capture()->isCapturing());
    ASSERT_TRUE(waitEnd(*w));
    // One second at the capture rate of 2 set above gives 2 frames.
    EXPECT_EQ(ReadAvi(clip(1)).decodedFrames, 2);
}

TEST_F(VideoFixture, AClipThatCannotBeWrittenSaysWhySoOnceAndThePreviewGoesOn) {
    // A plain file named blocker makes blocker/clips impossible to create, since a path cannot
    // pass through a file.
    const QString blocker = QDir(clips.path()).filePath(QStringLiteral("blocker"));
    {
        QFile f(blocker);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    auto w = open();
    w->setClipFolder(blocker + QStringLiteral("/clips"));
    w->RecordClip();
    EXPECT_FALSE(w->capture()->isCapturing());
    ASSERT_EQ(messages.size(), 1u);
    // The folder and the system's reason, one full stop.
    EXPECT_EQ(messages[0].text, QStringLiteral("Recording could not start: the folder ") +
                                    QDir::toNativeSeparators(blocker + QStringLiteral("/clips")) +
                                    QStringLiteral(" cannot be used (Not a directory)."));
    // The panel shows plain preview again, not capturing.
    EXPECT_EQ(panel(*w, "Panel1"), QStringLiteral("Preview (5fps)  "));
    const QImage before = w->capture()->frame();
    // The picture keeps changing, so the failed start left the preview running.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->capture()->frame() != before; }, 3000));

    // A videos folder that is missing is made.
    messages.clear();
    // Two missing levels, both to be made.
    const QString made = QDir(clips.path()).filePath(QStringLiteral("Videos/nox"));
    w->setClipFolder(made);
    w->capture()->setTimeLimit(1);
    w->RecordClip();
    ASSERT_TRUE(waitEnd(*w));
    EXPECT_TRUE(messages.empty());
    // Numbering in the new folder starts again at 1.
    EXPECT_GT(ReadAvi(QDir(made).filePath(QStringLiteral("CAPTURE_1.AVI"))).decodedFrames, 0);
}

TEST_F(VideoFixture, AClipIsNeverWrittenThroughALink) {
    // A dangling link, and a link to a file that exists, where clips 1 and 2 would go.
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("not-yet"));
    const QString kept = elsewhere.filePath(QStringLiteral("kept"));
    {
        QFile f(kept);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kept");
    }
    // clip(1) becomes a link to a file that does not exist, clip(2) a link to kept.
    ASSERT_TRUE(QFile::link(target, clip(1)));
    ASSERT_TRUE(QFile::link(kept, clip(2)));
    auto w = open();
    w->capture()->setTimeLimit(1);
    w->RecordClip();
    ASSERT_TRUE(waitEnd(*w));
    EXPECT_TRUE(messages.empty());
    // Writing through the dangling link would have created target.
    EXPECT_FALSE(QFileInfo::exists(target));
    QFile f(kept);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("kept"));
    // The clip lands at the next number, as a regular file.
    EXPECT_TRUE(QFileInfo(clip(3)).isFile() && !QFileInfo(clip(3)).isSymLink());
    EXPECT_GT(ReadAvi(clip(3)).decodedFrames, 0);
}

// A clip cut by a full disk: it says so once, in one sentence, and the file
// it leaves is a readable AVI whose sizes and frame counts match its frames.
TEST_F(VideoFixture, AClipCutByAFullDiskIsClosedReadable) {
    const QByteArray where = QFile::encodeName(clips.path());
    // Mounting needs privileges, so the test is skipped where it fails; while mounted the 400 KiB
    // tmpfs covers the clip folder.
    if (mount("tmpfs", where.constData(), "tmpfs", 0, "size=400k") != 0)
        GTEST_SKIP() << "cannot mount a small tmpfs here: " << std::strerror(errno);
    // Unmounts however the test leaves, failed ASSERTs included; MNT_DETACH detaches even if the
    // mount is still busy.
    struct Unmount {
        QByteArray where;
        ~Unmount() { umount2(where.constData(), MNT_DETACH); }
    } unmount{where};
    auto w = open();
    // Thirty frames a second at full quality make large frames that fill 400 KiB quickly.
    action(*w, "M_Rate30")->trigger();
    ASSERT_TRUE(w->capture()->inherits("accessory::GstCapture"));  // from the capture module
    static_cast<accessory::GstCapture*>(w->capture())->setQuality(100);
    w->RecordClip();
    ASSERT_TRUE(waitEnd(*w));
    // The message can arrive after capture ends, so it is awaited on its own.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.empty(); }, 5000));
    ASSERT_EQ(messages.size(), 1u);
    const QString text = messages[0].text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("The clip ") + QDir::toNativeSeparators(clip(1)) +
                                QStringLiteral(" could not be completed: ")))
        << text.toStdString();
    // One sentence: the reason given must not add a second full stop.
    EXPECT_TRUE(text.endsWith(QLatin1Char('.')) && !text.endsWith(QStringLiteral(".."))) << text.toStdString();

    // A frame the source pushed into the failed clip stops the source with a
    // flow error: the camera is fine, nothing more is said and the preview goes on.
    auto* capture = static_cast<accessory::GstCapture*>(w->capture());
    // Posts an error on the source as it would after pushing a frame into the failed clip.
    GST_ELEMENT_ERROR(capture->sourceElement(), STREAM, FAILED, ("Internal data stream error."), (nullptr));
    int frames = 0;
    QObject::connect(capture, &accessory::CaptureComponent::frameShown, [&] { ++frames; });
    // Ten frames shown after the error prove the preview went on.
    EXPECT_TRUE(QTest::qWaitFor([&] { return frames >= 10; }, 5000));
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_TRUE(capture->preview());

    QFile f(clip(1));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    ASSERT_GT(bytes.size(), 12);
    // The RIFF size at offset 4 counts everything after the first 8 bytes, so it must equal the
    // file size minus 8 for the bytes that reached the disk.
    EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 4), quint32(bytes.size() - 8));
    const qsizetype movi = bytes.indexOf("movi");
    ASSERT_GT(movi, 8);
    // The movi list's size field sits 4 bytes before its tag and counts from the tag, so the list
    // must run exactly to the end of the file.
    EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + movi - 4), quint32(bytes.size() - movi));
    const AviInfo a = ReadAvi(clip(1));
    EXPECT_TRUE(a.riff);
    EXPECT_GT(a.decodedFrames, 0);
    EXPECT_EQ(quint32(a.decodedFrames), a.headerFrames);
}

TEST_F(VideoFixture, CameraPresetAndFocalLengthKeptInSettings) {
    {
        // Written before the window opens, as an earlier session would have left them.
        gui::Settings ini(session.settingsPath());
        ini.set(QStringLiteral("Webcam"), QStringLiteral("Model"), QStringLiteral("2"));
        ini.set(QStringLiteral("Webcam"), QStringLiteral("Focal"), QStringLiteral("800"));
        ASSERT_TRUE(ini.save());
    }
    auto w = open();
    EXPECT_EQ(noxtest::Find<QComboBox>(*w, "cmbCam")->currentIndex(), 2);
    EXPECT_EQ(noxtest::Find<QScrollBar>(*w, "hscFL")->value(), 800);
    EXPECT_EQ(panel(*w, "labFL"), QStringLiteral("FL = 800"));
    // Preset 2 at 800 gives the same readout as in the field-of-view cases.
    EXPECT_EQ(panel(*w, "Panel2"), QStringLiteral("FOV: 21.06 x 15.9 arc min  "));

    noxtest::Find<QComboBox>(*w, "cmbCam")->setCurrentIndex(3);
    noxtest::Find<QScrollBar>(*w, "hscFL")->setValue(1000);
    // Closing writes the current preset and focal length back to the settings file.
    ASSERT_TRUE(w->close());
    const gui::Settings ini(session.settingsPath());
    EXPECT_EQ(ini.getString(QStringLiteral("Webcam"), QStringLiteral("Model")), QStringLiteral("3"));
    EXPECT_EQ(ini.getString(QStringLiteral("Webcam"), QStringLiteral("Focal")), QStringLiteral("1000"));
}

TEST_F(VideoFixture, FrameSavedAsBitmapOrKeptAsInterimWhenCancelled) {
    auto w = open();
    const QString saved = QDir(clips.path()).filePath(QStringLiteral("moon.BMP"));
    w->setFileChooser([&] { return saved; });
    w->SnapFrame();
    const QImage frame(saved, "BMP");
    EXPECT_EQ(frame.size(), QSize(640, 480));
    // A chosen path leaves no interim file, yet the interim image label is still filled.
    EXPECT_FALSE(QFile::exists(frmVideo::InterimPath()));
    EXPECT_FALSE(noxtest::Find<QLabel>(*w, "imgInterim")->pixmap().isNull());

    // An empty path is how the chooser reports a cancel; the frame is then kept at InterimPath.
    w->setFileChooser([] { return QString(); });
    w->SnapFrame();
    EXPECT_EQ(QImage(frmVideo::InterimPath(), "BMP").size(), QSize(640, 480));
    EXPECT_TRUE(w->capture()->preview());
    // Removed so a later test in this process finds no interim file, as the first check above
    // expects.
    QFile::remove(frmVideo::InterimPath());
}

TEST_F(VideoFixture, CameraLostWhileRecordingClosesTheClipAndSaysSo) {
    auto w = open();
    w->RecordClip();
    ASSERT_TRUE(waitFramesWritten(1));
    // The component comes from the capture module.
    ASSERT_TRUE(w->capture()->inherits("accessory::GstCapture"));
    auto* capture = static_cast<accessory::GstCapture*>(w->capture());
    GstElement* src = capture->sourceElement();
    // Posts a read error on the source as an unplugged device would.
    GST_ELEMENT_ERROR(src, RESOURCE, READ, ("Device unplugged."), (nullptr));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.empty(); }, 10000));
    // The message starts with the device's own reason and also says the clip was closed.
    EXPECT_TRUE(messages[0].text.startsWith(QStringLiteral("The video capture device stopped: Device unplugged.")));
    EXPECT_TRUE(messages[0].text.contains(QStringLiteral("was closed")));
    EXPECT_FALSE(w->capture()->isCapturing());
    // Capture and preview both stop, and Panel1 shows preview off.
    EXPECT_FALSE(w->capture()->preview());
    EXPECT_EQ(panel(*w, "Panel1"), QStringLiteral("Preview OFF  "));
    const AviInfo a = ReadAvi(clip(1));
    EXPECT_TRUE(a.riff);
    EXPECT_GT(a.decodedFrames, 0);
    EXPECT_EQ(quint32(a.decodedFrames), a.headerFrames);
    EXPECT_TRUE(w->close());
}

TEST_F(VideoFixture, WithoutACameraSaysSoAndCloses) {
    // No camera is named, so the window must look for one itself.
    session.start.camera.clear();
    frmVideo w(session);
    if (w.capture()->deviceCount() >= 0) GTEST_SKIP() << "this computer has a camera";
    w.show();
    // The window hides itself after saying that no device was found.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.isVisible(); }, 2000));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, QStringLiteral("Starglass Companion"));
    EXPECT_EQ(messages[0].text, QStringLiteral("No Video Capture Device found!"));
}

}  // namespace

namespace {

// Luminance contrast of the darkest and the brightest pixel of an area.
double Contrast(const QImage& img, QRect area) {
    // Starting lo at 1 and hi at 0 lets the first pixel set both; luminance lies in 0..1.
    double lo = 1, hi = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            // A 2.2 power turns the gray level into approximate linear light: 128 gives about
            // 0.22.
            const double l = std::pow(qGray(img.pixel(x, y)) / 255.0, 2.2);
            lo = std::min(lo, l);
            hi = std::max(hi, l);
        }
    // Black against white gives 1.05 / 0.05 = 21; gray 128 against black gives about 0.27 / 0.05 ≈
    // 5.4.
    return (hi + 0.05) / (lo + 0.05);
}

}  // namespace

// The compression dialog: its spin box shows up and down arrows that stand out
// from their buttons, every control lies inside the dialog, and OK keeps the value.
TEST_F(VideoFixture, CompressionDialogShowsItsArrowsAndHoldsItsControls) {
    auto w = open();
    ASSERT_TRUE(w->capture()->inherits("accessory::GstCapture"));
    auto* capture = static_cast<accessory::GstCapture*>(w->capture());
    bool seen = false;
    // The menu action opens a modal dialog and returns only when it closes, so a timer on the same
    // event loop polls for it every 20 ms and drives it from inside.
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        // Stopped first so the checks below run only once.
        poll.stop();
        seen = true;
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Video Compression"));
        const QRect inside = dialog->rect();
        for (QWidget* c : dialog->findChildren<QWidget*>()) {
            if (!c->isVisible() || c->isWindow()) continue;
            // Each visible child's rectangle, in dialog coordinates, must fit inside the dialog.
            const QRect r(c->mapTo(dialog, QPoint(0, 0)), c->size());
            EXPECT_TRUE(inside.contains(r)) << c->metaObject()->className();
        }
        for (QLabel* l : dialog->findChildren<QLabel*>())
            EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
        auto* spin = dialog->findChild<QSpinBox*>();
        ASSERT_NE(spin, nullptr);
        EXPECT_EQ(spin->buttonSymbols(), QAbstractSpinBox::UpDownArrows);
        // The dialog starts from the current quality, 85.
        EXPECT_EQ(spin->value(), 85);
        // The option mirrors the spin box so the style reports the same button rectangles it
        // paints.
        QStyleOptionSpinBox opt;
        opt.initFrom(spin);
        opt.subControls = QStyle::SC_All;
        opt.buttonSymbols = spin->buttonSymbols();
        opt.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        opt.frame = true;
        const QImage img = spin->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // A ratio of 1 keeps widget coordinates equal to image pixels.
        ASSERT_EQ(img.devicePixelRatio(), 1.0);
        for (QStyle::SubControl part : {QStyle::SC_SpinBoxUp, QStyle::SC_SpinBoxDown}) {
            const QRect button =
                spin->style()->subControlRect(QStyle::CC_SpinBox, &opt, part, spin).adjusted(2, 1, -2, -1);
            ASSERT_FALSE(button.isEmpty());
            EXPECT_GE(Contrast(img, button), 3.0) << "arrow " << part;
        }
        spin->setValue(42);
        // Accepting closes the dialog, which lets trigger return.
        dialog->accept();
    });
    poll.start();
    action(*w, "M_VideoCompression")->trigger();
    // seen proves the dialog was found and checked; a quality of 42 proves OK applied the new
    // value.
    EXPECT_TRUE(seen);
    EXPECT_EQ(capture->quality(), 42);
}
