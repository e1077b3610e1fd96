// The built-in models of level 12's cabin fittings: the turntable's node (model and land in one, its pos
// the land's offset from the table's position) and the console's land node and action. Built once, kept
// for the process; no random numbers.
#pragma once

#include "lib3d/types.h"

struct CobbrithCabinArt {
    OBJECT* turntable;
    OBJECT* consoleLand;
    ACTION* console;
};
const CobbrithCabinArt& GetCobbrithCabinArt();
