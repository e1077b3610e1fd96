// Temporary bodies until the button-prompt images are built: none are drawn.
#include "orv/KeyCaps.h"

void KeyCapFontsStartup() {}
void KeyCapFontsShutdown() {}
void BuildKeyCaps() {}
void FreeKeyCapImages() {}
