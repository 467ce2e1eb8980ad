/*
 * Builds a window's title label through Place, then makes its font bold at the given pixel size.
 */
#include "gui/place.h"

namespace gui {

QLabel* Heading(QWidget* parent, const char* name, const QString& text, QRect r, int pixelSize) {
    auto* l = Place<QLabel>(parent, name, r, text);
    l->setAlignment(Qt::AlignCenter);
    QFont bold = l->font();
    bold.setBold(true);
    bold.setPixelSize(pixelSize);
    l->setFont(bold);
    return l;
}

}  // namespace gui
