// "E HEVY": the flying serpent of eleven segments that circles its home point high up (levels 2, 7, 8),
// rising and sinking gently, sending waves of flame down its flanks and now and then a roll along its
// body. Segment 0 leads unseen and cannot be hit; hitting any other segment sets off a chain of
// explosions spreading from it to both ends, three frames a segment, and once all eleven have gone the
// hunt piece it carries (its third angle) is collected.
//
// Random values come from the game generator, never the clock. Game thread only.
#pragma once
#include <cstdint>

struct Task;

// The exec named in the object lists; its first frame sets the serpent up.
void FlyingSerpentExec(Task* task);
// A segment's exec (a child of the serpent, its index in the sub-mode byte).
void SerpentSegmentExec(Task* task);

inline constexpr int32_t kSerpentSegments = 11;

// The serpent's modes, and its segments'.
enum : uint8_t {
    SerpentSetUp = 0,
    SerpentFlying = 1,
    SerpentExploding = 2,
    SerpentDone = 3,
};
enum : uint8_t {
    kSegmentSetUp = 0,
    kSegmentAlive = 1,
    kSegmentDying = 2,
    kSegmentGone = 3,
};
// The serpent's TaskWork flag: a segment was hit this frame.
inline constexpr uint16_t kSerpentSegmentHit = 0x0004;
