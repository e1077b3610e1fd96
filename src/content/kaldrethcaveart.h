// The built-in look of level 5's cave objects: the two mine lamps with the glow sprite they share, the
// bat with its wing motion and the spider with its walk. Built once on first use and kept for the process; no
// random numbers.
#pragma once

#include "lib3d/types.h"

struct SpriteRecord;

struct KaldrethCaveArt {
    OBJECT* lamp1;      // "O LAMP1"
    OBJECT* lamp2;      // "O LAMP2"
    SpriteRecord* glow; // one soft disc of unit scale over the flare pictures
    ACTION* bat;        // 30 frames: wing beats over 0-15, the hanging twitch over 25-30
    ACTION* spider;     // both spiders' body and legs with the walk motion, about 25 high unscaled
};
const KaldrethCaveArt& GetKaldrethCaveArt();
