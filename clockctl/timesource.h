#pragma once
// In-tree path of the installed header horadial/timesource.h.
#include "horadial/timesource.h"
