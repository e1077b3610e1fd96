// The game's draw settings over the 3D library's draw state.
#pragma once

// Applies the default material colour (all 0, no tint). The display pass runs it first.
void ResetMaterialColor();
