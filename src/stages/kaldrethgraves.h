// Level 5's graveyard and lava-pool objects: the grave marker "O GRAVE" with its swinging lantern and
// two fires, the skull "O BONEHEAD" and the skull-topped stick "O BONESTICK" with their flames, the flame
// jet "o_honoo" (opens, burns three seconds, pauses, closes and stays shut three seconds; it hurts from
// the 60th burning frame until the burning ends) and the scaled decoration "o_komokosu". The loaders are
// declared in stages/kaldrethobjects.h. No random draws, no clock.
#pragma once
#include <cstdint>

struct Task;
struct TaskWork;

// The flame jet's modes (0 is the set-up).
enum : uint8_t {
    kFlameJetSetUp = 0,
    kFlameJetOpening = 1,
    kFlameJetBurning = 2,
    kFlameJetPause = 3,
    kFlameJetClosing = 4,
    kFlameJetClosed = 5,
};

// TaskWork use. Flame jet: userByte the timer of its mode, userWord the opening counter (0-14, also its
// motion frame), user1.f its draw scale (2); placed second parameter 1 keeps it burning. Shape 0 is the
// jet, shape 1 the base.
inline constexpr int32_t kFlameJetHarmFrom = 60;
inline constexpr int32_t kFlameJetBurnFrames = 181;

// Floating rock "O MASIBA": mode 0 set-up, 1 floating; user0.p its land record, user1.f its y speed of the
// frame, angle.x and angle.z its tilts (16-bit units). It takes the magma height at set-up and rides the
// magma's height change while the magma moves; without a magma record it keeps its own height.
enum : uint8_t { FloatingRockSetUp = 0, FloatingRockFloating = 1 };
inline constexpr float kFloatingRockReach = 50.0f;
inline constexpr int32_t kFloatingRockTiltStep = 15;

// Grave: mode 0 set-up, 1 standing; scale.x its scale (-1 or less counts as 0, drawn at 1 + scale),
// scale.z the lantern's swing speed in degrees per frame; userWord the swing counter (degrees, 16 bits),
// user1.i the swing angle of the frame (16-bit units, within 10 degrees either way).
enum : uint8_t { GraveSetUp = 0, GraveStanding = 1 };
// Bone head and stick: mode 0 set-up, 1 standing; scale.x the model scale - 1, scale.y the flame size
// (0.12 x (1 + value)); the stick's scale.z picks its kind (odd: 1, even: 0), kept in userByte.
enum : uint8_t { BoneSetUp = 0, BoneStanding = 1 };

// The installed routines.
void DrawGrave(Task* task);
void DrawBoneHead(Task* task);
void DrawBoneStick(Task* task);
void DrawFlameJet(Task* task);
void DrawKomokosu(Task* task);
void UpdateFloatingRock(Task* task);
// True when player 0's work is horizontally within 50 of the rock and less than 50 x sin 50 degrees
// above or below it.
bool IsPlayerOnFloatingRock(const TaskWork* player, const TaskWork* rock);
void PutFloatingRockLand(Task* task);
void DrawFloatingRock(Task* task);
