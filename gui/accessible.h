// What assistive technology (screen readers, through AT-SPI) sees of a drawing
// surface: the surface as a canvas whose children are its child widgets and
// then the texts it drew, each a static text with its name and rectangle.
#pragma once

namespace gui {

// Registers the interfaces with Qt's accessibility; repeated calls do nothing.
void InstallAccessibleFactory();

}  // namespace gui
