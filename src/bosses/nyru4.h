// The lake battle of level 17 against the water creature's swimming form: the level's master and
// background tasks, its fog and clip, the sky, the three cameras of the fight (the opening's rise and
// orbit, and the follow camera that keeps the boss in view and turns away from the lake's wall) and the
// spoken hint (on the first frame of the swim after a retry, else after 60 seconds while the boss is
// unhurt).
//
// Angles are 16-bit units in 32-bit words. Nothing reads the clock. Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct ObjectList;
struct Task;

inline constexpr int32_t kNyru4Level = 17;

// Level tasks.
// Modes of the level's background task.
enum Nyru4BackgroundMode : uint8_t {
    kNyru4BackgroundSetUp = 0,
    kNyru4BackgroundDraw = 1,
    kNyru4BackgroundReset = 2
};
void Nyru4MasterExec(Task* task);
void Nyru4BackgroundExec(Task* task);
// The level's object list, which the layout manager binds when the act starts: the common ring.
const ObjectList* GetNyru4ObjectList();

// The level ends (player 1 is lost): the level's master leaves the battle for its end mode (music off,
// draw preset and fog back to plain). Nothing happens when another level's master runs.
void Nyru4EndLevel();

// The camera block.
struct Nyru4CameraBlock {
    VECTOR focus;
    VECTOR previous;
    VECTOR step;
    int32_t yaw;
    int32_t snap;
    int32_t wallFlag;
    int32_t wallSide;
    int32_t moving;
    const VECTOR* lookOnce;
    float rise;
    int32_t orbitAngle;
    const VECTOR* bossPosition;
    const VECTOR* bossScale;
    int32_t finished; // the opening's camera is done (the fight may start)
};
extern Nyru4CameraBlock Nyru4Camera;

// The boss's position and scale the cameras follow.
void Nyru4SetCameraBoss(const VECTOR* position, const VECTOR* scale);
void Nyru4StartRiseCamera();
void Nyru4StartOrbitCamera();
void Nyru4StartFollowCamera();
// The follow camera looks toward the point for its next frame instead of the boss.
void Nyru4CameraLookOnce(const VECTOR* point);
// 1 when level geometry (other than the lake's own surface) lies within r of the point along x or z.
int32_t Nyru4IsWallNear(const VECTOR& point, float r);
// 1 clears the shown flag; 0 (every swim frame) shows the hint when it is due.
void Nyru4HintCheck(int32_t reset);
