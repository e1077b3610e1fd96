// The built-in look of the rival robots: a jointed robot of 46 nodes with its nine motions, the jet pack
// and its flame, the homing missile and the half sphere of the destruction blast. Made on the first
// request and kept for the process (linked data).
#pragma once
#include <cstdint>

#include "lib3d/types.h"

inline constexpr int32_t kRivalRobotMotions = 9;
inline constexpr int32_t kRivalRobotNodes = 46;
// Nodes the robot reads: the body (the jet hangs from it), the two damage points, the two guns, the head.
inline constexpr int32_t kRivalBodyNode = 30;
inline constexpr int32_t kRivalDamageNodeB = 31;
inline constexpr int32_t kRivalGun1Node = 36;
inline constexpr int32_t kRivalDamageNodeA = 40;
inline constexpr int32_t kRivalGun0Node = 45;
inline constexpr int32_t kRivalHeadNode = 2;

struct RivalRobotArt {
    OBJECT* body = nullptr;
    OBJECT* head = nullptr;
    // stand 17 frames, jump, fall, landing, jet flight 16, fire from gun 1 80, fire from gun 0 80,
    // damage reaction 100, collapse 80.
    ACTION* motions[kRivalRobotMotions] = {};
    OBJECT* jet = nullptr;
    OBJECT* flame = nullptr;
    OBJECT* missile = nullptr;
    OBJECT* blastHalfSphere = nullptr; // radius 63, open side down
};

// Never null.
const RivalRobotArt* GetRivalRobotArt();
