/*
 * Returns the version text built into the library at compile time.
 */
#include "horadial/version.h"

namespace horadial {

const char* version() noexcept { return HORADIAL_VERSION_STRING; }

}  // namespace horadial
