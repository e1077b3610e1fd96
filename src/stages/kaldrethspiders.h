// Level 5's harmless spiders. "Mtn SpiderA" hangs on its thread under a ceiling and now and then climbs
// or lets itself down between the thread's top and a bottom height; "Mtn SpiderB" crawls over walls and
// ceilings, clinging to the surface under its feet, turning at random and back at a surface's edge.
// Neither has collision. The loaders are declared in stages/kaldrethobjects.h. Random values come from
// the stage generator; nothing reads the clock.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;
struct OBJECT;

// The modes of both spiders (0 is the set-up).
enum : uint8_t { kSpiderSetUp = 0, kSpiderResting = 1, kSpiderMoving = 2 };

// A spider's own state, kept on the game heap (user0.p) and freed by its destructor.
struct SpiderState {
    float scale;      // 0.06 when placed with 0
    float frame;      // of the walk motion
    float timer;      // frames left of the mode
    float top;        // SpiderA: where the thread starts
    float bottom;     // SpiderA: the lowest it goes
    float step;       // SpiderA: height change per frame while moving
    float bodyHeight; // SpiderB: the walk motion's root height times the scale
    float speed;      // SpiderB: 0.2 to 0.6 per frame
    OBJECT* lastLand; // SpiderB: the land object last stood on (the next probe's hint)
    VECTOR anchor;    // SpiderB: where it was placed
    float thread[6];  // SpiderA: the upper and the lower vertex of its thread
    uint32_t threadColours[2];
};

// The state of a spider task, or null before its set-up (or when the heap had no room).
const SpiderState* GetSpiderState(const Task* task);

void InitSpiderA(Task* task);
void DrawSpiderA(Task* task);
void InitSpiderB(Task* task);
void SpiderCrawlStep(Task* task);
void DrawSpiderB(Task* task);
// The destructor of both: frees the state (and with it SpiderA's thread).
void FreeMainWorkBlockIfSet(Task* task);
