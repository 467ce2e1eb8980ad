#pragma once
// In-tree path of the installed header horadial/clocktime.h.
#include "horadial/clocktime.h"
