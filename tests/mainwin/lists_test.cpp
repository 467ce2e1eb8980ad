// The deep-sky drop-down and the webcam's camera list show light text on a
// dark ground, whichever role the style paints the list with.
#include <QAbstractItemView>
#include <QComboBox>
#include <gtest/gtest.h>

#include "accessory/register.h"
#include "gui/message.h"
#include "gui/windowregistry.h"
#include "mainwin/frmmain.h"
#include "tests/common/messagehandler.h"
#include "tests/common/windowfixture.h"

namespace {

int Lightness(QColor c) { return c.lightness(); }

// The list's text must be over 120 lighter than its ground (lightness runs 0 to 255) under both
// Base and Window, since either role may paint the ground; a chosen row needs only 80 over its
// highlight.
void ExpectReadable(QComboBox* box) {
    ASSERT_NE(box, nullptr);
    const QPalette pal = box->view()->palette();
    for (QPalette::ColorRole ground : {QPalette::Base, QPalette::Window})
        EXPECT_GT(Lightness(pal.color(QPalette::Text)) - Lightness(pal.color(ground)), 120)
            << box->objectName().toStdString() << " ground role " << int(ground);
    // For example, highlighted text at 230 on a highlight at 140 gives 90, which passes.
    EXPECT_GT(Lightness(pal.color(QPalette::HighlightedText)) - Lightness(pal.color(QPalette::Highlight)), 80);
}

TEST(Lists, DeepSkyAndCameraListsAreReadable) {
    noxtest::FixtureFolder folder;
    noxtest::PinnedSession session(folder.path(), noxtest::Serial(2024, 6, 21, 21, 0));
    session.systemZoneId = "UTC";
    session.start.camera = QStringLiteral("test");
    accessory::RegisterWindows(session.windows());
    // Every message goes to a handler that ignores it, so loading carries on without a user.
    const noxtest::ScopedMessageHandler handler([](const QString&, const QString&, gui::MessageKind) {});
    mainwin::frmMain w(session);
    ASSERT_TRUE(w.Load());
    ExpectReadable(noxtest::Find<QComboBox>(w, "cmbDeepSky"));
    // The webcam window is made from the registry for w and deleted here by hand once checked.
    QWidget* video = session.windows().create(QStringLiteral("frmVideo"), session, &w);
    ASSERT_NE(video, nullptr);
    ExpectReadable(noxtest::Find<QComboBox>(*video, "cmbCam"));
    delete video;
}

}  // namespace
