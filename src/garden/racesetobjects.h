// The stadium's placed objects: the bowing and cheering creature figures, the start mark, the small
// screen, the islet, the two flowers, the waving flag, the coconut, the palm, the zone sphere the racers
// read and the butterfly. Each loader completes the task the layout manager made for its entry. Game
// thread only; random draws from the game's generator.
#pragma once
#include <cstdint>

struct Task;

void al_loadbowpomi(Task* task);
void al_loadcheerpomi(Task* task);
void al_loadstartmark(Task* task);
void al_loadsmallscreen(Task* task);
void al_loadislet(Task* task);
void al_loadwhiteflower(Task* task);
void al_loadpurpleflower(Task* task);
void al_loadflag(Task* task);
void al_loadcoconut(Task* task);
void al_loadpalm(Task* task);
void al_loadzone(Task* task);
void al_loadbutterfly(Task* task);

// Every flag waves this way, whatever its placement says: a flag's set-up puts it into its work's angle y.
inline constexpr int32_t kRaceFlagHeading = 0x7000;

// What the tests read of a figure, a coconut and a butterfly (null for a task of another kind).
struct RaceBowState {
    uint8_t state;
    float frame;
};
const RaceBowState* al_racebowstate(const Task* task);
// The butterfly's headings a and b and its offset y.
struct RaceButterflyState {
    int32_t headingA, headingB;
    float offsetY;
};
int32_t al_racebutterflystate(const Task* task, RaceButterflyState* out);
