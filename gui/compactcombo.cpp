/*
 * Draws a combo box whose closed face shows, in order of preference, the full item text, its short
 * form from ShortTextRole, or an elided text, whichever fits the edit field first. The popup list
 * is widened so that every full text shows whole.
 */
#include "gui/compactcombo.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <algorithm>

namespace gui {

int CompactComboBox::textRoom() const {
    QStyleOptionComboBox o;
    initStyleOption(&o);
    return style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, this).width();
}

QString CompactComboBox::shownText(int index) const {
    const QString whole = itemText(index);
    const QFontMetrics fm(font());
    const int room = textRoom();
    // For example, with 80 pixels of room, a 120-pixel name whose short form is 40 pixels shows
    // the short form; with no short form, it is elided.
    if (fm.horizontalAdvance(whole) <= room) return whole;
    const QString brief = itemData(index, ShortTextRole).toString();
    if (!brief.isEmpty() && fm.horizontalAdvance(brief) <= room) return brief;
    return fm.elidedText(whole, Qt::ElideRight, room);
}

void CompactComboBox::showPopup() {
    int widest = 0;
    const QFontMetrics fm(view()->font());
    for (int i = 0; i < count(); ++i) widest = std::max(widest, fm.horizontalAdvance(itemText(i)));
    // The item's own margins and the list's frame and scroll bar.
    view()->setMinimumWidth(widest + 4 * fm.averageCharWidth() + view()->frameWidth() * 2);
    QComboBox::showPopup();
}

void CompactComboBox::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    p.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox o;
    initStyleOption(&o);
    p.drawComplexControl(QStyle::CC_ComboBox, o);
    // Only the label changes here; the frame and arrow were already drawn from the unmodified
    // option above.
    if (currentIndex() >= 0) {
        o.currentText = shownText(currentIndex());
    } else if (!placeholderText().isEmpty()) {
        o.palette.setBrush(QPalette::ButtonText, o.palette.placeholderText());
        o.currentText = placeholderText();
    }
    p.drawControl(QStyle::CE_ComboBoxLabel, o);
}

QString ShownText(const QComboBox* box, int index) {
    if (auto* compact = dynamic_cast<const CompactComboBox*>(box)) return compact->shownText(index);
    return box->itemText(index);
}

}  // namespace gui
