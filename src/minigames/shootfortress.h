// The flying fortress of the shooting game and the game's two scenes. The fortress (at the world's origin)
// is scenery in act 1; at the end of act 2 its battle starts: a hatch under the bow opens and closes in
// cycles, a cannon behind it charges and fires a blast, six turrets fire at the plane, and the weak point
// inside the open hatch takes six hits. The battle ends with the weak point destroyed or after 5400 frames
// of battle time, and the fortress then sets ShootState.fortressPhase to -1 for the master.
//
// Determinism: the game generator only. Game thread only.
#pragma once
#include <cstdint>

struct Task;

enum ShootFortressMode : uint8_t {
    kShootFortressStart = 0,
    kShootFortressCruising = 1,
    kShootFortressBattleStart = 2,
    kShootFortressOpening = 3,
    kShootFortressCharging = 4,
    kShootFortressClosing = 8,
    kShootFortressClosed = 9,
    kShootFortressDefeated = 10,
    kShootFortressSinking = 11,
    kShootFortressHidden = 12,
    kShootFortressSettling = 13,
    kShootFortressEnded = 14,
};

inline constexpr int32_t kShootBattleFrames = 5400;
inline constexpr float kShootWeakPointHits = 6.0f;

// The fortress task (task flags 2, level 5, made at every act start) and its children.
void ShootFortressExec(Task* task);
void ShootWeakPointExec(Task* task);
void ShootTurretExec(Task* task);
void ShootTurretBulletExec(Task* task);
void ShootBlastExec(Task* task);
void ShootChargeGlowExec(Task* task);
// The scene tasks the masters create: the act-1 ending and the act-2 transfer.
void ShootEndingSceneAct1(Task* task);
void ShootTransferScene(Task* task);
