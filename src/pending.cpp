// Temporary bodies for game-core calls whose modules are not built yet.
#include "stageload.h"

void ClearLevelChangeByte() {}
