#pragma once
// In-tree path of the installed header horadial/loader.h.
#include "horadial/loader.h"
