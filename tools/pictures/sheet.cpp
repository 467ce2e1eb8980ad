// The contact sheet: every picture of the program, labelled, grouped as the generator wrote them.
#include "common.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace pics {
namespace {

constexpr int kWidth = 1400, kMargin = 12, kGap = 8, kLabel = 13, kHeading = 22;

struct Cell {
    const Output::Entry* e;
    QRect rect;
    QString label;
};
struct Block {
    QString title;
    QSize size;
    std::vector<Cell> cells;
};  // cells relative to the block

// Pictures wider than 400 pixels, and those of the large sets, are shown at half size; their
// label says so.
QSize shownSize(const QImage& img, size_t setSize) {
    return img.width() > 400 || (setSize >= 30 && img.width() >= 100) ? img.size() / 2 : img.size();
}

Block layoutGroup(const QString& title, const std::vector<const Output::Entry*>& entries, const QFontMetrics& fm) {
    Block b{title, {}, {}};
    const int maxW = kWidth - 2 * kMargin;
    int x = 0, y = kHeading, rowH = 0, usedW = fm.horizontalAdvance(title) + 60;
    for (const auto* e : entries) {
        const QSize s = shownSize(e->img, entries.size());
        QString label = QFileInfo(e->rel).completeBaseName();
        if (s != e->img.size()) label += " (½)";
        const int cellW = std::max(s.width(), fm.horizontalAdvance(label) + 2);
        if (x > 0 && x + cellW > maxW) {
            x = 0;
            y += rowH + kGap;
            rowH = 0;
        }
        b.cells.push_back({e, QRect(QPoint(x, y), s), label});
        x += cellW + kGap;
        usedW = std::max(usedW, x - kGap);
        rowH = std::max(rowH, s.height() + kLabel);
    }
    b.size = QSize(usedW, y + rowH);
    return b;
}

}  // namespace

QImage contactSheet(const Output& out) {
    const QFont labelFont = uiFont(10), headingFont = uiFont(14, true);
    const QFontMetrics fm(labelFont);

    // Groups in the order of their first picture, pictures of a group in the order written.
    std::vector<QString> groups;
    for (const auto& e : out.entries())
        if (std::find(groups.begin(), groups.end(), e.group) == groups.end()) groups.push_back(e.group);
    std::vector<Block> blocks;
    for (const auto& g : groups) {
        std::vector<const Output::Entry*> members;
        for (const auto& e : out.entries())
            if (e.group == g) members.push_back(&e);
        blocks.push_back(layoutGroup(g, members, fm));
    }

    // Blocks side by side on shelves, a new shelf when the next one does not fit.
    std::vector<QPoint> at;
    int x = kMargin, y = kMargin, shelfH = 0;
    for (const auto& b : blocks) {
        if (x > kMargin && x + b.size.width() > kWidth - kMargin) {
            x = kMargin;
            y += shelfH + 2 * kGap;
            shelfH = 0;
        }
        at.emplace_back(x, y);
        x += b.size.width() + 3 * kGap;
        shelfH = std::max(shelfH, b.size.height());
    }

    QImage sheet(kWidth, y + shelfH + kMargin, QImage::Format_RGB32);
    sheet.fill(QColor(40, 40, 46));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    for (size_t i = 0; i < blocks.size(); ++i) {
        const QPoint o = at[i];
        p.setFont(headingFont);
        p.setPen(QColor(240, 240, 240));
        p.drawText(o + QPoint(0, 16), blocks[i].title);
        p.setFont(labelFont);
        p.setPen(QColor(200, 200, 200));
        for (const auto& c : blocks[i].cells) {
            const QRect r = c.rect.translated(o);
            p.drawImage(r, c.e->img);
            p.drawText(QPoint(r.left(), r.bottom() + kLabel), c.label);
        }
    }
    return sheet;
}

}  // namespace pics
