#pragma once
// In-tree path of the installed header horadial/propertybag.h.
#include "horadial/propertybag.h"
