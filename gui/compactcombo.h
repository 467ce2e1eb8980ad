// A drop-down for a narrow place: its closed box shows an item's short form
// (ShortTextRole, such as a catalogue number) when the whole text does not
// fit, and its list is wide enough for every text whole. Screen readers read
// the whole text.
#pragma once

#include <QComboBox>

namespace gui {

constexpr int ShortTextRole = Qt::UserRole + 1;

class CompactComboBox : public QComboBox {
public:
    using QComboBox::QComboBox;

    // Width the closed box gives the text, in pixels.
    int textRoom() const;
    // What the closed box shows when item `index` is chosen: the whole text
    // when it fits, else its short form when that fits, else the text cut
    // with an ellipsis.
    QString shownText(int index) const;

    void showPopup() override;

protected:
    void paintEvent(QPaintEvent*) override;
};

// The text a closed drop-down shows for item `index` (a CompactComboBox's
// choice, any other box's item text).
QString ShownText(const QComboBox* box, int index);

}  // namespace gui
