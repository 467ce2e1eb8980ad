#pragma once
// Export macros of the Horadial libraries and the library version.
#include <QtCore/qglobal.h>

// HORADIAL_EXPORT (libHoradial: the control and its property page) and
// HORADIAL_LOADER_EXPORT (libHoradialLoader: creates controls by ProgID;
// empty when the loader is linked statically, HORADIAL_LOADER_STATIC).
#include "horadial/horadial_export.h"
#include "horadial/loader_export.h"
#include "horadial/version.h"
