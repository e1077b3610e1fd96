// The built-in look of level 5's graveyard and lava-pool objects: the flame jet with its opening motion,
// the scaled decoration "o_komokosu", the floating rock, the tomb and the stone seat, the grave marker
// with its lantern, the skull and the skull-topped stick. Built once on first use
// and kept for the process; no random numbers.
#pragma once

#include "lib3d/types.h"

// One kind of skull-topped stick: where its skull sits (the flame burns at the skull height).
struct BoneStickKind {
    float skullHeight;
    VECTOR skullOffset;
    ANGLE3 skullAngle;
};

struct KaldrethGraveArt {
    ACTION* flameJet; // frames 0 (shut) to 14 (open)
    OBJECT* komokosu;
    OBJECT* floatingRock; // a flat rock 50 across, its top at 0
    OBJECT* haka;         // the tomb "O HAKA"
    OBJECT* chair;        // the stone seat "O CHAIR"
    OBJECT* grave;        // the marker stone "O GRAVE", its foot at 0
    // The grave's lantern: the lantern node at its offset and angles from the grave, and its inner light
    // and top, placed from the lantern node. Each draws on its own (no children).
    OBJECT* lantern;
    OBJECT* lanternInner;
    OBJECT* lanternTop;
    OBJECT* skull;     // "O BONEHEAD", also the sticks' skull
    OBJECT* boneStick; // the stick of "O BONESTICK", its foot at 0
    BoneStickKind stickKinds[2];
};
const KaldrethGraveArt& GetKaldrethGraveArt();
