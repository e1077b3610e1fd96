// The built-in models of level 12's cabin fittings: the turntable's node (model and land in one, its pos
// the land's offset from the table's position), the console's land node and action, and the pushable
// stairs' body, land node and wheel tree (a root followed by its two sibling wheels). Built once, kept for
// the process; no random numbers. Also the cubicle door, hinged at its node's origin.
#pragma once

#include "lib3d/types.h"

struct CobbrithCabinArt {
    OBJECT* turntable;
    OBJECT* consoleLand;
    ACTION* console;
    OBJECT* stairsBody;
    OBJECT* stairsLand;
    OBJECT* stairsWheels;
    OBJECT* cubicleDoor;
};
const CobbrithCabinArt& GetCobbrithCabinArt();
