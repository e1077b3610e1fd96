// Level 5's lava: the lava lake "o_yougan" whose height follows the master's magma record (rising from a
// "MagmaCnt" touch up to the top it sets, bobbing at rest), the triggers "MagmaCnt", the pools
// "O MYOUGAN", character 6's lava field "O YQ408", all hazards showing the animated lava texture, and
// the lid "O Futa" whose two halves slide open when touched. Every writer of the magma record checks it
// for null. No random draws, no clock.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

// The lake's modes (1 following or rising, 3 resting) and the triggers'.
enum : uint8_t { kLavaLakeSetup = 0, kLavaLakeRising = 1, kLavaLakeResting = 3 };
enum : uint8_t { kMagmaTriggerSetup = 0, kMagmaTriggerArmed = 1, kMagmaTriggerSpent = 2 };
// The lid's modes, which its halves follow: closed, touched (the halves slide apart), open.
enum LidMode : uint8_t { kLavaLidSetUp = 0, kLavaLidClosed = 1, kLavaLidOpening = 2, kLavaLidOpen = 3 };
inline constexpr float kLavaLakeX = -1468.0f, kLavaLakeZ = 1559.0f;
inline constexpr float kLavaLakeHeight = 130.0f, kLavaLakeHeightQ408 = 28.0f;
// Above this height character 0 does not see the lake (it still hurts).
inline constexpr float kLavaLakeHideAbove = 880.0f;

// The lake (its base height in user0, frame counter in userWord).
void LavaLakeExec(Task* task);
void DrawLavaLake(Task* task);
void LavaPoolExec(Task* task);
void DrawLavaPool(Task* task);
void LavaFieldExec(Task* task);
void DrawLavaField(Task* task);
// The trigger: parameters scale.x the size minus 10, scale.y "MAX YPOS", scale.z "UP SPEED".
void MagmaTriggerExec(Task* task);
// The lid and its halves (index in value, remaining travel in user0).
void LidExec(Task* task);
void LidHalfExec(Task* task);
void DrawLidHalf(Task* task);
