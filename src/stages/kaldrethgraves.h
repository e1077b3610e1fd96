// Level 5's lava-pool objects: the flame jet "o_honoo" (opens, burns three seconds, pauses, closes and
// stays shut three seconds; it hurts from the 60th burning frame until the burning ends) and the scaled
// decoration "o_komokosu". The loaders are declared in stages/kaldrethobjects.h. No random draws, no
// clock.
#pragma once
#include <cstdint>

struct Task;

// The flame jet's modes (0 is the set-up).
enum : uint8_t {
    FlameJetSetUp = 0,
    FlameJetOpening = 1,
    FlameJetBurning = 2,
    FlameJetPause = 3,
    FlameJetClosing = 4,
    FlameJetClosed = 5,
};

// TaskWork use. Flame jet: userByte the timer of its mode, userWord the opening counter (0-14, also its
// motion frame), user1.f its draw scale (2); placed second parameter 1 keeps it burning. Shape 0 is the
// jet, shape 1 the base.
inline constexpr int32_t kFlameJetHarmFrom = 60;
inline constexpr int32_t kFlameJetBurnFrames = 181;

// The installed routines.
void DrawFlameJet(Task* task);
void DrawKomokosu(Task* task);
