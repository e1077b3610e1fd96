// The built-in look of level 5's mine lamps: the two lamp models and the glow sprite they share. Built
// once on first use and kept for the process; no random numbers.
#pragma once

#include "lib3d/types.h"

struct SpriteRecord;

struct KaldrethLampArt {
    OBJECT* lamp1;      // "O LAMP1"
    OBJECT* lamp2;      // "O LAMP2"
    SpriteRecord* glow; // one soft disc of unit scale over the flare pictures
};
const KaldrethLampArt& GetKaldrethLampArt();
