// The Moon calendar's cell texts fit their cells, its PDF is drawn (text and
// pictures, not one raster of the window) and is proposed under the month's
// name in the documents folder.
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "astro/nametables.h"
#include "astro/observer.h"
#include "gui/drawsurface.h"
#include "moonwin/frmmoondata.h"
#include "tests/common/windowfixture.h"

namespace {

using noxtest::Find;

TEST(CalendarPrint, TextsFitTheirCellsAndThePdfIsDrawn) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    noxtest::FixtureFolder folder;
    for (int k = 1; k <= 30; ++k) {
        QImage icon(50, 50, QImage::Format_RGB32);
        icon.fill(Qt::black);
        QPainter(&icon).fillRect(25, 0, 25, 50, noxtest::PhaseColour(k));
        const QString n = QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
        folder.writePicture(QStringLiteral("images/moon/phase50_%1.png").arg(n), icon);
    }
    noxtest::PinnedSession session(folder.path(), noxtest::Serial(2026, 12, 10, 12), english);
    astro::FillNameTables(session.st);
    astro::SetObserver(session.st, -0.1278, 51.5074, 0, 0);
    session.st.RealTime = true;
    session.st.MoonSimMode = true;  // opens the calendar
    moonwin::frmMoonData w(session);
    w.show();

    // Every text within its room: the left column to the right column at
    // x + 47, the right column to the cell's border at x + 75.
    const QFontMetricsF m(w.cellFont());
    bool negative = false;
    for (int day = 1; day <= 31; ++day) {
        const QStringList texts = w.cellTexts(day);
        ASSERT_EQ(texts.size(), 4);
        negative = negative || texts[1].startsWith('-');
        EXPECT_LE(m.horizontalAdvance(texts[0]), 42) << texts[0].toStdString();
        EXPECT_LE(m.horizontalAdvance(texts[2]), 42) << texts[2].toStdString();
        EXPECT_LE(m.horizontalAdvance(texts[1]), 26) << texts[1].toStdString();
        EXPECT_LE(m.horizontalAdvance(texts[3]), 26) << texts[3].toStdString();
    }
    EXPECT_TRUE(negative);  // the widest altitudes are among them
    // Nothing but the black ground beside the cells' right borders, where the
    // right column's texts end (December 2026 starts on a Tuesday: x 155).
    const QImage img = Find<gui::DrawSurface>(w, "picM")->Image();
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 7; ++col) {
            const int x = 5 + 75 * col, y = 10 + 75 * row;
            for (int dy : {2, 5, 8, 65, 68, 71})
                EXPECT_EQ(img.pixelColor(x + 74, y + dy), QColor(Qt::black)) << col << "," << row << " +" << dy;
        }

    EXPECT_EQ(w.DefaultPdfPath(),
              QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).isEmpty()
                       ? QDir::homePath()
                       : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                  .filePath("Moon calendar December 2026.pdf"));

    QTemporaryDir dir;
    const QString path = dir.filePath("december.pdf");
    ASSERT_TRUE(w.SaveCalendarPdf(path));
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.contains("/Type /Font")) << "no text";
    // One picture per phase shown, not one picture of the whole grid.
    EXPECT_GT(bytes.count("/Subtype /Image"), 10);
}

}  // namespace
