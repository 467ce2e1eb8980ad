#pragma once
// Export macros of the Horadial libraries and the library version.
#include <QtCore/qglobal.h>

#define HORADIAL_VERSION_MAJOR 1
#define HORADIAL_VERSION_MINOR 0
#define HORADIAL_VERSION_PATCH 0

// libHoradial: the control and its property page.
#if defined(HORADIAL_LIBRARY)
#define HORADIAL_EXPORT Q_DECL_EXPORT
#else
#define HORADIAL_EXPORT Q_DECL_IMPORT
#endif

// libHoradialLoader: creates controls by ProgID; empty when the loader is
// linked statically.
#if defined(HORADIAL_LOADER_STATIC)
#define HORADIAL_LOADER_EXPORT
#elif defined(HORADIAL_LOADER_LIBRARY)
#define HORADIAL_LOADER_EXPORT Q_DECL_EXPORT
#else
#define HORADIAL_LOADER_EXPORT Q_DECL_IMPORT
#endif
