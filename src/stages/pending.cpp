// Temporary bodies for action-stage calls whose modules are not built yet.
#include "stages/levelstate.h"

void ResetLevel6State() {}
void ResetLevel9State() {}
void ResetLevel12State() {}
void ClearLevel9TableState() {}
