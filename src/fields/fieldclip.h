// A hub field's clip row for one area or act and clip setting: the fog, the backdrop's near and far
// distances and scale, and the view's near and far distances (stored negative, as SetNearFarClip takes
// them).
//
// Determinism: game thread only.
#pragma once

#include "lib3d/levelfog.h"
#include "lib3d/types.h"

struct FieldClipEntry {
    LevelFogRecord fog;
    float backdropNear, backdropFar;
    float viewNear, viewFar;
    VECTOR backdropScale;
};

// Makes the row the stage's fog and view settings; the backdrop's far distance is reduced by `farMargin`.
void ApplyFieldClip(const FieldClipEntry& e, float farMargin);
