// KESSIK's hands on cables: the left hand fired at the beam's mark and pulled back, or both hands
// swung out around the spinning boss. Each cable is a chain of sixteen nodes (spring physics while a
// hand flies, a laid-out spiral in the spin); a 32-sphere collider follows the spin cables and
// lightning grows along them. Game thread only; random numbers from the game generator.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

enum : int32_t {
    KessikArmsIdle = 0,
    KessikArmsFire = 1,
    KessikArmsSwingOut = 2,
    KessikArmsPullIn = 3,
    KessikArmsFlying = 4,
    KessikArmsReturning = 5,
    KessikArmsSpinningOut = 6,
    KessikArmsHeld = 7,
    KessikArmsBeforePull = 8,
    KessikArmsComingBack = 9,
};
inline constexpr int32_t kKessikCableNodes = 16;

void KessikSetArmState(int32_t state);
int32_t KessikGetArmState();
// From the boss's creation: the arms idle, the cable collider and the cable lightning tasks.
void CreateKessikArms();
void KessikArmsUpdate();
void KessikArmsDisplay();

// What the battle and its tests read.
VECTOR KessikHandPosition(int32_t hand);
VECTOR KessikCableNode(int32_t hand, int32_t node);
int32_t KessikCableSparkCount();
bool KessikCableColliderActive();
