// Swimming: a creature in a garden pond picks a point on the water, paddles toward it in a style set by
// its swim skill (and by an otter it has met), now and then floats on its back, climbs out at a ledge,
// and leaves the water on touching ground or when it is no longer thirsty. The water test al_checkwater
// is declared with the reaction tests (pomireact.h). Game thread only.
#pragma once
#include <cstdint>

struct Task;

// WaterFlags bits (the behaviour block's first word, kept across behaviour resets).
enum : uint16_t {
    kWaterEntered = 0x1,
    kWaterInside = 0x4,
};
// Swim-skill limits of the styles.
inline constexpr int32_t kSwimPaddleBelow = 300;
inline constexpr int32_t kSwimCrawlFrom = 2000;

void al_pickswimtarget(Task* task);
void al_swimstep(Task* task);
void al_floatstep(Task* task);

int32_t al_bhvswimchoose(Task* task);
int32_t al_bhvswimpaddle(Task* task);
int32_t al_bhvswimbreast(Task* task);
int32_t al_bhvswimcrawl(Task* task);
int32_t al_bhvswimotter(Task* task);
int32_t al_bhvfloatback(Task* task);
