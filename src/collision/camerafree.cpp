/*
 * Runs the camera that the player steers: CameraFreeUpdate, when MayRun agrees, works out a point
 * round player 1 and sweeps a sphere toward it. Turn changes the angles from the pad, WantedPoint
 * makes a point from angles and trial distance, and the sweep decides how much of the move is
 * kept. Angles and distance are then read back from the point reached, so a wall that deflects the
 * camera also changes what the next frame aims for. All this lives in g_free between calls;
 * Restart and WalkOut rebuild it when their flags in Camera.flags are set.
 */
#include "collision/camerafree.h"

#include "angleutil.h"
#include "collision/camerastate.h"
#include "collision/landcollision.h"
#include "collision/landsweep.h"
#include "gamestate.h"
#include "leveltables.h"
#include "pad.h"
#include "player/player.h"
#include "player/playerwork.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kLookRaise = 10.5f;
// Growth of the distance per step of the walk out and per frame without contact: 20 becomes 24,
// then 28.8, until the maximum caps it.
constexpr float kGrowth = 1.2f;
constexpr int32_t kWalkOutSteps = 60;
constexpr int32_t kFarFrames = 20;
// Turn takes the decay off before it adds the step, so a held stick gains 32 a frame: 64, 96, 128
// and on to 256. From there the decay gives 224, which is under the limit, and the step makes 288;
// the next frame decays to 256 and adds nothing. The top speed thus swings between 256 and 288.
constexpr int32_t kSpeedDecay = 32;
constexpr int32_t kSpeedStep = 64;
constexpr int32_t kSpeedLimit = 256;
// Angles count 65536 to the full turn and a negative pitch lies above the look point, so these
// limits keep the aimed direction between about 3 and 67 degrees above player 1.
constexpr int32_t kPitchLowest = -0x2fff;
constexpr int32_t kPitchHighest = -0x201;
constexpr uint16_t kTriggerPressed = 128;
constexpr uint16_t kTaskWorkNoFreeCamera = 0x2000;
constexpr float kProbeRadius = 200.0f;

// trial is the distance WantedPoint works with, distance the one settled on, which the update
// copies back into trial on the next frame. position is where the sweeps left the camera, wanted
// where it would be with no land in the way.
struct FreeCamera {
    float minimum, maximum;
    float distance, trial;
    int32_t pitch, yaw, roll;
    VECTOR wanted;
    VECTOR position;
    int32_t farFrames;
    int32_t pitchSpeed, yawSpeed;
    float spare;
    VECTOR move;
    VECTOR computed;
};
FreeCamera g_free = {};
int32_t g_skipProbe = 0;

struct NoFreeBox {
    int16_t level, act;
    float x1, y1, z1, x2, y2, z2;
};

// The two corners of a box come in no fixed order: the first row runs from -879.925 to -1056.05 in
// x. Within sorts each pair, so rows can be added as measured.
const NoFreeBox kNoFreeBoxes[] = {
    {1, 1, -879.925f, 1094.81f, -2744.29f, -1056.05f, 1237.47f, -2942.09f},
    {2, 2, 5375.53f, -8807.62f, 951.63f, 5259.14f, -6145.73f, 747.893f},
    {3, 1, -180.162f, 146.906f, -969.898f, -144.99f, -1.93032f, -1026.29f},
    {3, 1, 654.984f, -11.6452f, -515.704f, 1136.02f, 274.502f, 38.032f},
    {4, 2, -893.189f, 91.785f, -880.01f, -1076.83f, 225.33f, -847.237f},
    {4, 2, -893.035f, 96.0244f, -1308.58f, -1057.2f, 207.002f, -1267.12f},
    {4, 2, 115.499f, 21.8234f, 269.515f, -30.7908f, 115.324f, 166.748f},
    {5, 1, 3.44795f, 935.319f, 1892.65f, -156.744f, 585.771f, 2133.6f},
    {6, 0, 436.991f, -410.254f, 3444.72f, 217.805f, -300.667f, 3502.01f},
    {6, 0, 346.006f, -500.007f, 3933.82f, 633.708f, -198.093f, 3840.4f},
    {7, 1, 266.585f, 70.6787f, -1472.79f, 15.025f, 271.275f, -958.887f},
    {7, 1, -348.383f, 112.685f, -97.5552f, -11.8799f, 218.746f, 35.9088f},
    {7, 1, 380.852f, 440.207f, 2113.55f, 1438.54f, -1337.33f, 1330.91f},
    {7, 1, 6921.44f, -2418.77f, 909.748f, 6636.14f, -2690.91f, 1252.91f},
    {10, 0, 2127.15f, 325.228f, -778.638f, 2420.04f, 561.511f, -392.614f},
    {10, 0, 816.019f, 675.651f, -19.5f, 1923.84f, 81.0341f, 601.687f},
    {10, 0, 1302.73f, 154.903f, -1486.93f, 1219.54f, 236.298f, -1427.68f},
    {10, 0, 1972.15f, 5227.94f, -2252.11f, 2179.02f, 5409.67f, -2427.95f},
    {10, 1, 1063.21f, -862.551f, -1161.94f, 1231.22f, -1020.46f, -986.153f},
    {12, 1, 195.174f, 293.407f, -420.295f, 247.385f, 268.249f, -335.675f},
    {26, 0, 460.064f, -100.0f, 1036.35f, 757.309f, 300.0f, 663.745f},
    {26, 0, 107.397f, -5.6722f, 821.837f, 17.417f, 51.8867f, 706.529f},
    {26, 0, 422.409f, -3.21574f, 591.1f, 491.286f, 55.7703f, 709.141f},
    {26, 0, 488.782f, -2.60864f, 315.176f, 102.512f, 121.677f, 133.525f},
    {26, 0, 646.541f, 348.955f, 327.429f, -67.7385f, 116.896f, 573.549f},
    {26, 0, 85.0084f, -18.3083f, 430.386f, 449.212f, 100.037f, 639.51f},
    {26, 1, -586.464f, -100.0f, 1471.73f, -303.078f, 300.0f, 1618.78f},
    {26, 1, -12.9361f, 123.883f, 1331.54f, 136.48f, 61.6552f, 1531.62f},
    {26, 1, -597.61f, 64.5359f, 1078.38f, -502.761f, 163.104f, 1135.89f},
    {26, 2, 470.056f, -40.8589f, 607.297f, 548.275f, -10.5862f, 668.096f},
    {26, 3, 1029.48f, -100.0f, 1062.48f, 86.4429f, 300.0f, 567.445f},
    {26, 3, 508.999f, -7.48843f, 1149.76f, 643.62f, 111.705f, 964.614f},
    {26, 3, 367.188f, 41.5878f, 1418.9f, 707.678f, 108.803f, 1808.66f},
    {26, 3, 723.966f, 99.1082f, 1228.77f, 641.353f, 11.7168f, 1393.39f},
    {26, 4, -284.795f, -100.0f, 1654.19f, -205.007f, 300.0f, 1744.09f},
    {26, 4, -430.753f, -100.0f, 1642.79f, -220.401f, 300.0f, 1470.93f},
    {29, 5, -97.3188f, -72.2894f, 101.653f, 122.246f, -12.7533f, -99.5117f},
    {33, 0, 1424.43f, 195.657f, 788.085f, 1479.38f, 244.081f, 780.559f},
};

bool Within(float v, float a, float b) {
    return v >= std::min(a, b) && v <= std::max(a, b);
}

VECTOR LookPoint(const TaskWork* player) {
    return {player->position.x, player->position.y + kLookRaise, player->position.z};
}

// The point at the trial distance from player 1's look point along the free camera's angles.
VECTOR WantedPoint(const TaskWork* player) {
    VECTOR v{0.0f, 0.0f, g_free.trial};
    CameraTurn(&v, "YXZ", g_free.yaw, g_free.pitch, g_free.roll);
    const VECTOR look = LookPoint(player);
    g_free.computed = {look.x + v.x, look.y + v.y, look.z + v.z};
    return g_free.computed;
}

// Yaw and pitch of the unit direction d seen from the player.
void AnglesOf(const VECTOR& d, int32_t* yaw, int32_t* pitch) {
    *yaw = CameraAtan2(d.x, d.z);
    *pitch = -ToAngle16(std::asin(std::clamp(d.y, -1.0f, 1.0f)));
}

VECTOR Normalised(const VECTOR& v, float* length) {
    *length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // A zero vector has no direction, so +Z is used, and the length of 0 makes Restart fall back
    // to the minimum distance.
    if (*length <= 0.0f) return {0.0f, 0.0f, 1.0f};
    return {v.x / *length, v.y / *length, v.z / *length};
}

// Takes over from where the camera stands, reading direction and distance from its present
// position. The limits are set first because the distance is checked against them.
void Restart(const TaskWork* camera, const TaskWork* player) {
    CameraFreeSetLimits();
    const VECTOR look = LookPoint(player);
    float l = 0.0f;
    const VECTOR d = Normalised(
        {camera->position.x - look.x, camera->position.y - look.y, camera->position.z - look.z}, &l);
    AnglesOf(d, &g_free.yaw, &g_free.pitch);
    g_free.roll = 0;
    // A distance outside the limits is replaced by the minimum, not by the nearer limit: with 16
    // and 70, 50 stays 50 but 90 becomes 16.
    g_free.distance = g_free.trial = l >= g_free.minimum && l <= g_free.maximum ? l : g_free.minimum;
    g_free.position = WantedPoint(player);
    g_free.farFrames = 0;
    g_free.pitchSpeed = g_free.yawSpeed = 0;
    g_free.spare = 0.0f;
    Camera.flags |= CameraFlagFreeWalkOut;
}

void SweepStep(VECTOR* position, const VECTOR& wanted, float radius) {
    VECTOR start = *position;
    VECTOR move{wanted.x - start.x, wanted.y - start.y, wanted.z - start.z};
    g_free.move = move;
    CameraSweep(&start, &move, nullptr, radius);
    *position = {start.x + move.x, start.y + move.y, start.z + move.z};
}

// Moves the camera outward in growing steps, each one swept, so that land on the way is met
// instead of jumped over. From 16 the steps aim at 19.2, 23.04 and so on to 68.8; the ninth would
// be 82.6, so trial is capped at 70 and the loop ends with distance at 68.8.
void WalkOut(const TaskWork* player) {
    if ((Camera.flags & CameraFlagFreeRestart) == 0) {
        CameraFreeSetLimits();
        g_free.farFrames = 0;
        g_free.distance = g_free.trial = g_free.minimum;
        g_free.position = WantedPoint(player);
    }
    for (int32_t i = 0; i < kWalkOutSteps; ++i) {
        g_free.distance = g_free.trial;
        g_free.trial *= kGrowth;
        if (g_free.trial >= g_free.maximum) {
            g_free.trial = g_free.maximum;
            break;
        }
        g_free.wanted = WantedPoint(player);
        SweepStep(&g_free.position, g_free.wanted, 10.0f);
        if (g_free.distance == g_free.trial) break;
    }
    // The restart flag is cleared here and not in Restart, because the test at the top of this
    // function needs it to keep the distance Restart found.
    Camera.flags &= ~(CameraFlagFreeWalkOut | CameraFlagFreeRestart);
}

int32_t Decay(int32_t speed) {
    // Stops at 0: a speed of 20 less 32 would otherwise turn the camera back by 12.
    if (speed > 0) return std::max(0, speed - kSpeedDecay);
    return std::min(0, speed + kSpeedDecay);
}

void Turn() {
    const PadRecord& pad = PlayerPads[0];
    g_free.yawSpeed = Decay(g_free.yawSpeed);
    g_free.pitchSpeed = Decay(g_free.pitchSpeed);
    if (pad.stick2X > 0) {
        if (g_free.yawSpeed < kSpeedLimit) g_free.yawSpeed += kSpeedStep;
    } else if (pad.stick2X < 0) {
        if (g_free.yawSpeed > -kSpeedLimit) g_free.yawSpeed -= kSpeedStep;
    } else if (pad.shoulderLevel1 > kTriggerPressed) {
        if (g_free.yawSpeed < kSpeedLimit) g_free.yawSpeed += kSpeedStep;
    } else if (pad.shoulderLevel2 > kTriggerPressed) {
        if (g_free.yawSpeed > -kSpeedLimit) g_free.yawSpeed -= kSpeedStep;
    }
    if (pad.stick2Y > 0) {
        if (g_free.pitchSpeed < kSpeedLimit) g_free.pitchSpeed += kSpeedStep;
    } else if (pad.stick2Y < 0) {
        if (g_free.pitchSpeed > -kSpeedLimit) g_free.pitchSpeed -= kSpeedStep;
    }
    g_free.yaw += g_free.yawSpeed;
    g_free.pitch = std::clamp(g_free.pitch + g_free.pitchSpeed, kPitchLowest, kPitchHighest);
}

// Player 1's speed enlarged by a tenth, axis by axis: 2 gives 2.2, while anything under 1 gives 0,
// so slow movement does not shift the angles.
VECTOR Lead(const TaskWork* player) {
    VECTOR speed = CameraPlayerSpeed();
    if (CharacterIdOf(player) == kCharacterQ408 && player->mode == 31 && std::fabs(speed.y) >= 2.0f &&
        std::fabs(speed.y) <= 4.0f)
        speed.y = 0.0f;
    auto lead = [](float v) { return std::fabs(v) < 1.0f ? 0.0f : v * 1.1f; };
    return {lead(speed.x), lead(speed.y), lead(speed.z)};
}

// While this is false, g_free keeps its old position, and the next allowed frame goes on from
// there unless a restart is flagged.
bool MayRun(const TaskWork* player) {
    const uint32_t f = Camera.flags;
    if ((f & CameraFlagFreeOption) == 0 || (f & CameraFlagFreeAllowed) == 0 || (f & CameraFlagFreeHeld) != 0)
        return false;
    if (player == nullptr || (player->flags & kTaskWorkNoFreeCamera) != 0) return false;
    const int32_t row = Camera.setting.modeRow;
    if (row == 75 || row == -1) return false;
    return CameraIsInNoFreeBox() == 0;
}

} // namespace

int32_t CameraSweep(VECTOR* position, VECTOR* move, ANGLE3* angles, float radius) {
    return SweepSphereOnLandMasked(position, move, angles, kCameraLandMask, radius);
}

void CameraFreeSetLimits() {
    // Starts from 16 and 70 on each call, so no earlier level's limits linger. The frame update
    // does not call this directly: a new act or character counts from the next restart or walk
    // out.
    const int32_t level = Camera.levelNumber;
    g_free.minimum = 16.0f;
    g_free.maximum = 70.0f;
    if (level == 12) {
        g_free.minimum = 15.0f;
        const TaskWork* p = CameraPlayerWork();
        g_free.maximum = p != nullptr && CharacterIdOf(p) == kCharacterLirra ? 30.0f : 50.0f;
    } else if (level == 33 && Camera.act == 2) {
        g_free.maximum = 50.0f;
    }
}

int32_t CameraIsInNoFreeBox() {
    const TaskWork* p = CameraPlayerWork();
    if (p == nullptr) return 0;
    const VECTOR& v = p->position;
    for (const NoFreeBox& b : kNoFreeBoxes) {
        if (b.level != Camera.levelNumber || b.act != Camera.act) continue;
        if (Within(v.x, b.x1, b.x2) && Within(v.y, b.y1, b.y2) && Within(v.z, b.z1, b.z2)) return 1;
    }
    return 0;
}

int32_t CameraFreeUpdate(TaskWork* camera) {
    int32_t& timer = CameraFreeHoldTimer();
    // The hold runs down even while the free camera may not run. A timer of 1 goes to 0 on this
    // call, and the held flag falls on the next.
    if (timer != 0)
        --timer;
    else
        Camera.flags &= ~CameraFlagFreeHeld;
    const TaskWork* player = CameraPlayerWork();
    if (camera == nullptr || !MayRun(player)) return 0;
    if ((Camera.flags & CameraFlagFreeRestart) != 0) Restart(camera, player);
    if ((Camera.flags & CameraFlagFreeWalkOut) != 0) WalkOut(player);
    Turn();

    g_free.trial = g_free.distance;
    g_free.wanted = WantedPoint(player);
    const VECTOR start = g_free.position;
    VECTOR pos = start;
    VECTOR move{g_free.wanted.x - start.x, g_free.wanted.y - start.y, g_free.wanted.z - start.z};
    g_free.move = move;
    bool contact = CameraSweep(&pos, &move, nullptr, 10.0f) != 0;
    if (contact) {
        // The first sweep has overwritten pos and move, so both are put back before the narrower
        // try. contact stays true whatever the second sweep returns, so the distance does not grow
        // this frame.
        pos = start;
        move = g_free.move;
        CameraSweep(&pos, &move, nullptr, 8.0f);
    }
    g_free.position = {pos.x + move.x, pos.y + move.y, pos.z + move.z};

    const VECTOR lead = Lead(player);
    const VECTOR look = LookPoint(player);
    float l = 0.0f;
    // The lead is taken off for the angles only; the distance below is measured from the plain
    // look point.
    const VECTOR d = Normalised({g_free.position.x - look.x - lead.x, g_free.position.y - look.y - lead.y,
                                 g_free.position.z - look.z - lead.z},
                                &l);
    AnglesOf(d, &g_free.yaw, &g_free.pitch);

    g_free.trial = CameraDistance(look, g_free.position);
    if (g_free.trial > g_free.maximum)
        ++g_free.farFrames;
    else
        g_free.farFrames = 0;
    // On the 21st frame in a row beyond the maximum the camera counts as left behind. The walk out
    // on the next allowed update starts again from the minimum distance.
    if (g_free.farFrames > kFarFrames) Camera.flags |= CameraFlagFreeWalkOut;
    // Without contact the distance creeps out by a fifth. With contact it stays at what was really
    // reached, raised to the minimum if shorter, so the next frame does not aim far behind the
    // wall.
    if (!contact) {
        g_free.trial = std::min(g_free.trial * kGrowth, g_free.maximum);
    } else if (g_free.trial <= g_free.minimum) {
        g_free.trial = g_free.minimum;
    }
    g_free.distance = g_free.trial;
    CamWork.position = g_free.position;
    return 1;
}

void CameraProbeFloor(TaskWork* camera) {
    if (camera == nullptr) return;
    if (IsGamePaused() == 0) {
        // Read and cleared together, so several requests still skip one probe. While paused the
        // flag is left waiting and the list is rebuilt.
        const int32_t skip = g_skipProbe;
        g_skipProbe = 0;
        if (skip != 0) return;
    }
    VECTOR ahead{0.0f, 0.0f, -1.5f};
    CameraTurn(&ahead, "YX", camera->angle.y, camera->angle.x, 0);
    MakeLandCollisionList(camera->position.x + ahead.x, camera->position.y + ahead.y,
                          camera->position.z + ahead.z, kProbeRadius);
}

void CameraSkipFloorProbe() {
    g_skipProbe = 1;
}
