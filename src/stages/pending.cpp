// Temporary bodies for action-stage calls whose modules are not built yet.
#include "stages/levelstate.h"
