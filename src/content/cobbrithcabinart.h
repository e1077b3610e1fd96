// The built-in models of level 12's cabin fittings: the turntable's node (model and land in one, its pos
// the land's offset from the table's position), the console's land node and action, and the pushable
// stairs' body, land node and wheel tree (a root followed by its two sibling wheels). Built once, kept for
// the process; no random numbers. Also the cubicle door, hinged at its node's origin, the stacking box
// (its base on the node's origin) and the stacking figure: two parts posed by their motions and morphed
// by their shape motions (all kCabinFigureFrames long, part 0's motion the figure's reference), and a body.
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
    OBJECT* box;
    OBJECT* figureParts[2];
    MOTION* figureMotions[2];
    MOTION* figureShapes[2];
    OBJECT* figureBody;
};
inline constexpr int32_t kCabinFigureFrames = 40;
const CobbrithCabinArt& GetCobbrithCabinArt();
