// Temporary bodies for boss calls whose module is not built yet.
#include "bosses/bossload.h"
