// The front end's counter display: the boss life gauge (the one `CreateBossGauge` makes) of n units, by
// default near the top right. It fills up to n at 1/60 unit a frame, then follows the gauge's value word
// (`GetBossGauge().value`), which its owner rewrites every frame, and frees itself once that is 0 and
// the fill has run out. Game thread only.
#pragma once
#include <cstdint>

struct Task;

// x and y 0 put it at its default place. Null when no task could be had.
Task* CreateCountdownDisplay(int32_t x, int32_t y, int32_t units);
