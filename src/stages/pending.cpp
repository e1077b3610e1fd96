// Temporary bodies for action-stage calls whose modules are not built yet.
#include "stages/levelstate.h"

void ResetLevel6State() {}
void ResetLevel9State() {}
void ResetLevel12State() {}
void ClearLevel9TableState() {}

#include "stages/mirror.h"

// Level 3's mirror hall is not built yet: there are no mirror planes, so no reflection is made.
Task* CreateMirrorReflection(Task*) {
    return nullptr;
}
