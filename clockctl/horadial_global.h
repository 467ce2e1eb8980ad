/*
 * Defines HORADIAL_EXPORT as export when HORADIAL_LIBRARY is defined, import otherwise.
 */
#pragma once
#include <QtCore/qglobal.h>

#if defined(HORADIAL_LIBRARY)
#define HORADIAL_EXPORT Q_DECL_EXPORT
#else
#define HORADIAL_EXPORT Q_DECL_IMPORT
#endif
