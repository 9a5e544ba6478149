// One country block of the scenario file per nation.
// Not written yet.
#include "scenariosteps.h"
