// Level 5's solid rocks and moving land: the rocks "O ZAKO" (one of six shapes), the rocks "O ZAKO_B"
// that character 6's dynamite of the key (first parameter) blasts away from the charge's placed position,
// the poles "O BPOLE", the placeholders "Ex Rock" and "O HELI", the falling span "O DEKA" (comes down when
// a player nears it, for character 6 only through its dynamite, then lies as a 200-unit walkway) and the
// swinging plank "O HAGO". Random values come from the game generator (StageRandomUnit), never the clock.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

enum : uint8_t { kBlastRockStanding = 1, kBlastRockFused = 2, kBlastRockFlying = 3 };
enum : uint8_t { kSpanSetUp = 0, kSpanWaiting = 1, kSpanFalling = 2, kSpanDown = 3 };
enum : uint8_t { PlankSwingingUp = 0, PlankSwingingDown = 1 };
// The object-list index of "O DYNAMITE" on level 5's list.
inline constexpr int32_t kKaldrethDynamiteIndex = 21;
inline constexpr float kPlankSwingLimit = 2730.5f;
inline constexpr float kPlankSwingStep = 80.0f;
inline constexpr float kSpanWalkway = 200.0f;

// Rock and pole TaskWork use: mode, userByte the model index, userWord the timer, subMode the spin,
// user0.p the land record, scale the parameters; a blasted rock's velocity is its MotionWork speed.
// Span: mode, user1.f the fall counter, user0.p the land record, scale (key, trigger distance).
// Plank: mode, user1.f the swing angle, user0.p the land record, collision the two rails.
void DrawRock(Task* task);
void CreateRockLand(Task* task);
void UpdateRockLand(Task* task);
void DrawBlastRock(Task* task);
void CreateBlastRockLand(Task* task);
void UpdateBlastRockLand(Task* task);
void DrawPole(Task* task);
void CreatePoleLand(Task* task);
void UpdatePoleLand(Task* task);
// The index of the first entry of the current layout that places an "O DYNAMITE" of the key (its first
// parameter, truncated), writing its position; -1, with nothing written, when there is none.
int32_t FindDynamitePosition(int32_t key, float* x, float* y, float* z);
// The land flags of a rock by its model's bounding radius.
uint32_t RockLandFlags(float radius);

void DrawFallingSpan(Task* task);
void CreateSpanMovingLand(Task* task);
void UpdateSpanMovingLand(Task* task);
void CreateSpanLand(Task* task);
void UpdateSpanLand(Task* task);
// `count` smoke puffs along the line from `from` toward `to`, thrown out to its right side.
void DustLine(const VECTOR* from, const VECTOR* to, float size, int32_t count);
void SwingingPlankExec(Task* task);
void DrawSwingingPlank(Task* task);
