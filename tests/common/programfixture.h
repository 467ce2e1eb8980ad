// For tests that open every window as a user would: the built program's
// pictures and catalogues beside the fixture's city list, and the main window
// with every tool window registered, at 2024-06-21 21:00 on a computer on UTC.
#pragma once

#include <QDir>
#include <QDirIterator>

#include "accessory/register.h"
#include "mainwin/frmmain.h"
#include "mainwin/register.h"
#include "moonwin/register.h"
#include "skywin/register.h"
#include "tests/common/windowfixture.h"

namespace noxtest {

struct FullFolder : FixtureFolder {
    FullFolder() {
        const QDir program(QStringLiteral(NOX_PROGRAM_DIR));
        for (const char* sub : {"images", "planets"}) {
            QDirIterator it(program.filePath(QString::fromLatin1(sub)), QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) copyFromProgram(program.relativeFilePath(it.next()));
        }
        for (const char* file : {"noxdata.dat", "stars.dat", "deepsky.txt"}) copyFromProgram(QString::fromLatin1(file));
    }
};

struct Program {
    PinnedSession session;
    mainwin::frmMain w;
    // `equipment`: the main window's own tool window (Equipment) is registered too.
    explicit Program(const QString& folder, bool equipment = true)
        : session(folder, Serial(2024, 6, 21, 21, 0)), w((prepare(session, equipment), session)) {
        w.setSaveOnClose(false);
    }
    static void prepare(gui::Session& s, bool equipment) {
        s.systemZoneId = "UTC";
        s.start.camera = QStringLiteral("test");
        moonwin::RegisterWindows(s.windows());
        skywin::RegisterWindows(s.windows());
        accessory::RegisterWindows(s.windows());
        if (equipment) mainwin::RegisterWindows(s.windows());
    }
};

}  // namespace noxtest
