// The built-in look of level 3's set objects: the door leaves, the double door's frame and wings, the
// moving platforms, the merry-go-round, the pirate ship, the catapult and the roller coaster. Built once,
// kept for the process.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

// The rising doors' leaves: 0 "O DOOR"'s (standing across the door's x axis, 50 wide along z), 1 the
// two-leaf doors' (50 wide along x from the leaf's origin); each 39 or 40 high from its origin.
OBJECT* GetPompellDoorLeaf(int32_t kind);

// The double door: the frame (the lintel over an 80-wide doorway) with the two wings as its first child
// and that child's sibling. Each wing node sits at its hinge (the first at x = +40, the second at
// x = -40) and its model reaches 40 toward the doorway's middle.
OBJECT* GetPompellDoubleDoor();

// The moving platforms' trees: 0 the turntable roof, 1 the raft, 2 the sinking flyer, 3 the foothold.
enum : int32_t { PompellRoof = 0, PompellFloat = 1, PompellFlyer = 2, PompellFoothold = 3 };
OBJECT* GetPompellPlatform(int32_t kind);

// The merry-go-round: the turntable (its land model), the centre post, one horse and the lamp model
// whose material 2 blinks.
struct PompellCarouselArt {
    OBJECT* turntable;
    MODEL* post;
    MODEL* horse;
    MODEL* lamp;
};
const PompellCarouselArt& GetPompellCarouselArt();

// The catapult: a base whose first child is the first grip (sliding along x) carrying the launch arm as
// its first child; the first grip's sibling is the second grip carrying the arm's twin. With its
// 30-frame motion.
ACTION* GetPompellCatapult();

// The roller coaster: one car, and the track from the station on the park's plaza up round the plaza and
// down to its end beside the entry's end (an open path sampled by distance).
struct PathRecord;
OBJECT* GetPompellCoasterCar();
const PathRecord* GetPompellCoasterTrack();

// The pirate ship's half: the frame, whose first child is the arm (its node at the pivot 335 up; the arm
// reaches 115 down to the boat), the boat as the arm's first child and the arm's sibling reaching up.
OBJECT* GetPompellPirateTree();
