// The built-in look of level 5's graveyard and lava-pool objects: the flame jet with its opening motion,
// the scaled decoration "o_komokosu", the floating rock, the tomb and the stone seat. Built once on first use
// and kept for the process; no random numbers.
#pragma once

#include "lib3d/types.h"

struct KaldrethGraveArt {
    ACTION* flameJet; // frames 0 (shut) to 14 (open)
    OBJECT* komokosu;
    OBJECT* floatingRock; // a flat rock 50 across, its top at 0
    OBJECT* haka;         // the tomb "O HAKA"
    OBJECT* chair;        // the stone seat "O CHAIR"
};
const KaldrethGraveArt& GetKaldrethGraveArt();
