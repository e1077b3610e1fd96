// Level 12 act 0's jellyfish swarm "O KURAGE": a box of water (parameters 1 to 3 its half sizes, rotation y
// turning it, rotation z's low byte the count) full of small glowing jellyfish drawn as additive sprites.
// Each drifts, bounces off the box's walls, turns toward its travel, wanders, and darts away from player 0
// within 30; far from the camera they stop steering and fewer are shown. Random values come from the game
// generator. Game thread only.
#pragma once
#include <cstdint>

struct Task;

inline constexpr int32_t kJellyfishFrames = 5;

// One jellyfish (positions relative to the object, in its turned frame).
struct Jellyfish {
    float position[3];
    float velocity[3];
    int16_t turn;
    int16_t heading;
    int16_t spin;
    int16_t pitch;
    uint16_t flags; // low 4 bits the sprite frame; kJellyfishDormant
    int16_t timer;
};
static_assert(sizeof(Jellyfish) == 36);
inline constexpr uint16_t kJellyfishDormant = 0x10;

// Object-list routine.
void JellyfishInit(Task* task);

// How many of `count` are shown with the camera `distance` from the box whose largest half size is m.
int32_t JellyfishVisibleCount(int32_t count, float m, float distance);
// A swarm's count, the count shown this frame and its array (null for another task or an empty swarm).
int32_t GetJellyfishCount(const Task* task);
int32_t GetJellyfishVisible(const Task* task);
Jellyfish* GetJellyfish(Task* task);
