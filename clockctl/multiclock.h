#pragma once
// In-tree path of the installed header horadial/multiclock.h.
#include "horadial/multiclock.h"

// In-tree callers written before the namespace still name the class unqualified.
using horadial::MultiClock;
