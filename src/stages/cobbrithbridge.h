// Level 12's turning bridge "O BRIDGE": a deck at the fixed pivot (0, 68, -1810) that, each time switch 6
// comes on, pulls back, turns 16320 angle units about the pivot, pushes out on the other side and turns
// switch 6 off; players on it are carried. Its children: the turning end piece, the fixed base and two
// invisible side rails. Game thread only; no random draws, no clock.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

// The bridge's modes (the table's numbers: 1 and 5 the rests, 2 and 6 pulling back, 4 and 8 turning,
// 3 and 7 pushing out).
enum : uint8_t {
    kBridgeSetup = 0,
    kBridgeHome = 1,
    kBridgePullBack = 2,
    kBridgePushOut = 3,
    kBridgeTurnOut = 4,
    kBridgeTurned = 5,
    kBridgePullBackReturn = 6,
    kBridgePushOutReturn = 7,
    kBridgeTurnBack = 8,
};

inline constexpr VECTOR kBridgePivot{0.0f, 68.0f, -1810.0f};
inline constexpr int32_t kBridgeSwitch = 6;
inline constexpr float kBridgeTurnSpeed = 68.0f, kBridgeStartOffset = 39.0f;
inline constexpr int16_t kBridgeSlideFrames = 120, kBridgeTurnFrames = 240;

// The object-list routine and exec (mode 0 runs BridgeInit), the display, the deck's two movements.
void BridgeExec(Task* task);
void BridgeInit(Task* task);
void BridgeDisplay(Task* task);
void BridgeTurnStep(Task* task);
void BridgeSlideStep(Task* task);
// The children's execs (mode 0 their set-up); the end piece's carries the stage prefix, since level 1's
// bridge has one of the same name.
void CobbrithBridgeEndExec(Task* task);
void BridgeBaseExec(Task* task);
void BridgeRailExec(Task* task);
