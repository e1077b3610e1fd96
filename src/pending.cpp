// Temporary bodies for game-core calls whose modules are not built yet.
#include "gamedraw.h"

void ResetMaterialColor() {}

#include "itemicons.h"
#include "stageload.h"

void ResetItemIconRow() {}
void ClearLevelChangeByte() {}
