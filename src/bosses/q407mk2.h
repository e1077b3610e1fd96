// The Q-407 mk2 battle (level 25): character 6 against the rebuilt elder robot over the flying ship's
// deck, the sea far below. This module sets the battle up: the level load's work area and the model
// bundle (bossbundle.h) with the battle's action records and part objects, the level master (boss,
// music, hint flag), the background (sky, two-layer sea, fog), and the damped turn the boss and one
// action stage share. The boss is q407mk2boss.h, its camera q407mk2camera.h. Angles are 16-bit units in
// 32-bit words. Game thread only; no clock.
#pragma once

struct QuadStripHeader;
#include <cstdint>

#include "content/q407mk2bundle.h"
#include "lib3d/types.h"

struct BossBundleLayout;
struct Task;

inline constexpr int32_t kQ407Mk2Level = 25;
inline constexpr int32_t kQ407Mk2Actions = 9;
inline constexpr uint32_t kQ407Mk2WorkAreaBytes = 0x4b800;

// The battle's shared words.
struct Q407Mk2Battle {
    bool loaded;                     // the bundle and its records are usable
    ACTION actions[kQ407Mk2Actions]; // (body tree, motion) per action of the boss
    OBJECT partObjects[2];           // the arms' trail models
    int32_t hintDone;                // kept across retries
    int32_t startTime;               // hundredths: minutes x 6000 + seconds x 100 + frames
    Task* boss;                      // the boss task, or null
    int32_t shotCount;               // homing shots alive; -1 after the defeat
};
extern Q407Mk2Battle Q407Mk2BattleBlock;

// What the battle reads from its bundle.
const BossBundleLayout& Q407Mk2BundleLayout();

// Frees an earlier load's copies and buffers, loads the bundle and sets up the action records and part
// objects. False (logged) when the bundle cannot be had; the battle then does not start.
bool Q407Mk2LoadBundle();
// The pending release of level 25: the bundle's copies and buffers, then the work area.
void Q407Mk2Release();

// The level master's modes (its work's mode byte, after the start frames it counts there), and the
// background task's.
enum : uint8_t {
    kQ407Mk2MasterStart = 0,
    kQ407Mk2MasterAwaitScene = 1,
    kQ407Mk2MasterCreate = 2,
    kQ407Mk2MasterRun = 3,
};
enum : uint8_t { kQ407Mk2BackgroundLoad = 0, kQ407Mk2BackgroundShown = 1 };

// The level master and the background of level 25.
void Q407Mk2MasterStart(Task* task);
void Q407Mk2Background(Task* task);
// The sea strip under the ship (strip 0 of the quad-strip table); level 23's background uses it too.
void InitBossSeaStrip();
// The deck battles' sea (this one and level 23's): the strip drawn twice (a lower copy sunk and drifting
// at half the wave), following the camera in x and z, additive, without fog, in the sky's clip range; the
// clip range goes back to near-far afterwards. Its textures 78 and 79 are those of the boss level's own
// list (the first after the level's four slots); without such a list nothing is drawn.
void DrawDeckSea(const QuadStripHeader& strip, float skyNear, float skyFar, float clipNear, float clipFar);

// One eased step of an angle toward a target: rate := trunc((trunc(DiffAngle(angle, target) x gain) +
// rate) x damping) clamped to -max..max; angle += rate; once |angle - target| < 91 and |rate| < 18 the
// angle is the target and the rate 0.
void EaseAngleToTarget(int32_t* angle, int32_t* rate, int32_t target, int32_t max, float gain, float damping);
