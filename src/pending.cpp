// Temporary bodies for game-core calls whose modules are not built yet.
#include "itemicons.h"
#include "stageload.h"

void ResetItemIconRow() {}
void ClearLevelChangeByte() {}
