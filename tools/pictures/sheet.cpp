// The contact sheet: every picture of the program, labelled, grouped as the generator wrote them.
#include "common.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace pics {

QImage contactSheet(const Output& out) {
    constexpr int kWidth = 1400, kMargin = 12, kGap = 8, kLabel = 13, kHeading = 22;
    const QFont labelFont = uiFont(10), headingFont = uiFont(14, true);
    const QFontMetrics fm(labelFont);

    // Pictures wider than half the sheet are shown at half size; the label says so.
    auto shown = [](const QImage& img) { return img.width() > kWidth / 2 ? img.size() / 2 : img.size(); };

    struct Cell { const Output::Entry* e; QRect rect; };
    std::vector<Cell> cells;
    std::vector<std::pair<QString, int>> headings;
    int x = kMargin, y = kMargin, rowH = 0;
    QString group;
    // Groups in the order of their first picture, pictures of a group in the order written.
    std::vector<const Output::Entry*> order;
    std::vector<QString> groups;
    for (const auto& e : out.entries())
        if (std::find(groups.begin(), groups.end(), e.group) == groups.end()) groups.push_back(e.group);
    for (const auto& g : groups)
        for (const auto& e : out.entries())
            if (e.group == g) order.push_back(&e);
    for (const Output::Entry* ep : order) {
        const Output::Entry& e = *ep;
        const QSize s = shown(e.img);
        const int cellW = std::max(s.width(), fm.horizontalAdvance(QFileInfo(e.rel).completeBaseName()) + 2);
        if (e.group != group) {
            y += rowH + (group.isEmpty() ? 0 : kGap * 2);
            headings.emplace_back(e.group, y);
            y += kHeading;
            x = kMargin;
            rowH = 0;
            group = e.group;
        } else if (x + cellW > kWidth - kMargin) {
            x = kMargin;
            y += rowH + kGap;
            rowH = 0;
        }
        cells.push_back({&e, QRect(QPoint(x, y), s)});
        x += cellW + kGap;
        rowH = std::max(rowH, s.height() + kLabel);
    }
    const int height = y + rowH + kMargin;

    QImage sheet(kWidth, height, QImage::Format_RGB32);
    sheet.fill(QColor(40, 40, 46));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(headingFont);
    p.setPen(QColor(240, 240, 240));
    for (const auto& [text, hy] : headings) p.drawText(QPoint(kMargin, hy + 16), text);
    p.setFont(labelFont);
    p.setPen(QColor(200, 200, 200));
    for (const auto& c : cells) {
        p.drawImage(c.rect, c.e->img);
        QString label = QFileInfo(c.e->rel).completeBaseName();
        if (c.rect.size() != c.e->img.size()) label += " (½)";
        p.drawText(QPoint(c.rect.left(), c.rect.bottom() + kLabel), label);
    }
    p.end();
    return sheet;
}

}  // namespace pics
