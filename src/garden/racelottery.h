// The toy lottery: toys of the course register while it is open; on the first frame that finds an entry
// it pads the table to eight, shuffles it, and lane n owns entry n. The race asks for a lane's toy with
// al_gettoyposition (racetoys.h), which tells the toy its lane through its deal callback. Game thread only.
#pragma once
#include "lib3d/types.h"

#include <cstdint>

struct Task;

using PomiToyDeal = void (*)(Task* toy, int32_t lane);

// Lottery states.
enum : int32_t {
    kLotteryClosed = 0,
    kLotteryOpen = 1,
    kLotteryDealt = 2,
};

// What a toy's registration answers.
enum : int32_t {
    kToyWait = 0,       // no lottery yet: try again next frame
    kToyRegistered = 1, // in the table
    kToyDestroy = -1,   // the lottery is disabled, full or already dealt: the toy goes
};

int32_t al_toylotteryregister(Task* toy, PomiToyDeal deal, int32_t kind);
int32_t al_toylotterystate();
// The resting place of lane n's popped thing.
void al_setpoppedposition(int32_t lane, const VECTOR* position);
