/*
 * Runs the level around the Nyru 4 fight: the master task, the sky, three boss cameras and a
 * one-time hint. The master waits a frame, sets everything up once, then idles while its display
 * handler draws the sky, until Nyru4EndLevel switches it to its closing mode. The cameras share
 * Nyru4Camera, and each start function resets the fields its camera needs before installing it.
 * The boss's position reaches them through a pointer given to Nyru4SetCameraBoss.
 */
#include "bosses/nyru4.h"

#include "Advertise/bitmaptext.h"
#include "Advertise/gamestatus.h"
#include "Advertise/hints.h"
#include "bosses/bossstate.h"
#include "bosses/nyru4attacks.h"
#include "bosses/nyru4boss.h"
#include "bosses/nyru4lake.h"
#include "bosses/nyrubody.h"
#include "bosses/nyrueffects.h"
#include "bosses/nyruservices.h"
#include "collision/camerastate.h"
#include "collision/landcollision.h"
#include "collision/landprobe.h"
#include "content/nyru4art.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/sortdraw.h"
#include "lib3d/trig.h"
#include "music.h"
#include "objects/rings.h"
#include "orv/AppMain.h"
#include "player/playertables.h"
#include "setmanager.h"
#include "stageload.h"
#include "stages/levelstate.h"
#include "task.h"

#include <cmath>
#include <cstdlib>

// Shared by all cameras here. The boss position, boss scale and one-time look point are borrowed
// pointers, so their owners must keep them valid while they are set.
Nyru4CameraBlock Nyru4Camera = {};

namespace {

enum : uint8_t { kMasterDelay = 0, kMasterSetUp = 1, kMasterBattle = 2, kMasterEnd = 3 };

constexpr LevelFogRecord kFog{-413.0f, 1869.0f, 0xFF6E7C78u, 1};
constexpr float kBackgroundNear = -1.0f, kBackgroundFar = -2400.0f;
constexpr float kLevelNear = -1.0f, kLevelFar = -1000.0f;
constexpr int32_t kSkyTop = static_cast<int32_t>(0xFF001040u), kSkyMiddle = static_cast<int32_t>(0xFF401074u),
                  kSkyBottom = static_cast<int32_t>(0xFF807474u);
constexpr float kTitleX = -1.0f, kTitleY = 240.0f;
constexpr int32_t kTitleFrames = 120;
constexpr int32_t kMusic = 20, kMusicDelay = 5;

// Cameras.
constexpr int32_t kCameraKind = 2;
// At 2.5 a frame the full rise of 200 takes 80 frames and brings the camera from height 50 to 250.
constexpr float kRiseBelow = 20.0f, kRiseStep = 2.5f, kRiseTop = 200.0f;
constexpr VECTOR kRisePoint{30.0f, 50.0f, 30.0f};
// The orbit starts at 30 degrees and turns half a degree a frame, about 720 frames for a full
// circle.
constexpr int32_t kOrbitStart = 0x1555, kOrbitStep = 0x5B;
constexpr float kOrbitDistance = 50.0f;
constexpr float kMovingAbove = 30.0f, kMovingStep = 0.5f, kNearFocus = 30.0f;
constexpr int32_t kYawBase = 0xC000;
constexpr float kTurnMoving = 0.01f, kTurnStanding = 0.1f;
constexpr float kWallReach = 45.0f, kProbeReach = 30.0f;
constexpr float kCameraBack = 45.0f, kCameraUp = 20.0f, kCameraEase = 0.21f, kLookAhead = 20.0f;
constexpr float kCameraLowest = 30.0f;
constexpr uint32_t kLandSkipped = 0x08000000u;
// A side step is 15 degrees, so the search reaches 75 degrees to either side. kNoFreeStep lies
// beyond that range and stands for a side with no free place, yet it is still used as a turn, of
// 150 degrees.
constexpr int32_t kSideStep = 2730, kSideSteps = 5, kNoFreeStep = 10;
constexpr float kWallTurn = 0.1f;

// The hint.
constexpr int32_t kHintVoice = 183;
constexpr uint32_t kHintFrames = 150;
constexpr float kHintUnhurt = 5.0f;
constexpr int32_t kHintAfter = 6000; // a hundredth of a second per unit
// The entry with a null text ends each page list.
const StageHintPage kHintJapanese[] = {{"Kubi wo mizu kara dashita toki ni kougeki da!", kHintFrames},
                                       {nullptr, 0}};
const StageHintPage kHintEnglish[] = {{"Attack when it lifts its head out of the water!", kHintFrames},
                                      {nullptr, 0}};
const StageHintPage kHintFrench[] = {{"Attaque-le quand il sort la tete de l'eau !", kHintFrames},
                                     {nullptr, 0}};
const StageHintPage kHintSpanish[] = {{"Atacalo cuando saque la cabeza del agua.", kHintFrames},
                                      {nullptr, 0}};
const StageHintPage kHintGerman[] = {{"Greif an, wenn er den Kopf aus dem Wasser hebt!", kHintFrames},
                                     {nullptr, 0}};
// The sixth language (Italian) shows the English text.
const BossHint kHints[kBossTextLanguages] = {
    {kHintJapanese, kHintVoice}, {kHintEnglish, kHintVoice}, {kHintFrench, kHintVoice},
    {kHintSpanish, kHintVoice},  {kHintGerman, kHintVoice},  {kHintEnglish, kHintVoice},
};
// Set once the hint has appeared, and cleared only by Nyru4HintCheck with a nonzero argument.
int32_t g_hintShown = 0;

// Brings an angle difference into the range -32768 to 32767, so that a turn takes the shorter way
// round. For example 0xC000, three quarters of a turn forward, becomes -16384, a quarter turn
// back.
int32_t Wrap(int32_t a) {
    return static_cast<int16_t>(static_cast<uint16_t>(a & 0xFFFF));
}

const TaskWork* Player1() {
    return PlayerTaskWorks[0];
}

// Falls back to the world origin while no boss position is registered, so the cameras can run
// before the boss exists.
VECTOR BossPoint() {
    return Nyru4Camera.bossPosition != nullptr ? *Nyru4Camera.bossPosition : VECTOR{0.0f, 0.0f, 0.0f};
}

void Nyru4SetFogAndClip() {
    LevelFog = kFog;
    StageViewSettings.clipNear = kLevelNear;
    StageViewSettings.clipFar = kLevelFar;
    StageViewSettings.skyClipNear = kBackgroundNear;
    StageViewSettings.skyClipFar = kBackgroundFar;
    StageViewSettings.skyScale = VECTOR{1.0f, 1.0f, 1.0f};
}

void Nyru4DrawSky() {
    if (DrawsSkipped()) return;
    SetTexList(GetNyru4Art()->levelList);
    ResetMaterialColor();
    hxPushCurrentMatrix();
    DrawObject(GetNyru4Art()->sky);
    hxPopMatrix1();
}

// The sky needs its own deeper clip range and no fog. The level's range is put back before the
// skip test, so later drawing finds it even on a frame that draws nothing. Fog returns only if the
// level's record enables it.
void Nyru4MasterDisplay(Task*) {
    SuspendFog();
    SetNearFarClip(kBackgroundNear, kBackgroundFar);
    Nyru4DrawSky();
    SetNearFarClip(kLevelNear, kLevelFar);
    if (DrawsSkipped()) return;
    if (LevelFog.enabled != 0) RestoreFog();
    FogApplied = 1;
}

// Runs once, from the set-up mode, and moves the task on to battle itself. The effect counts and
// attack state are cleared before the boss is created, so that it starts from a clean state.
void Nyru4MasterInit(Task* task) {
    Nyru4SetFogAndClip();
    StopTimer();
    Nyru4ClearEffectCounts();
    Nyru4ResetAttacks();
    NyruBossFlagsInit();
    Nyru4CreateBoss();
    NyruEffectsInit();
    Nyru4InitSprites();
    CreateBitmapText("Nyru 4", kTitleX, kTitleY, kTitleFrames);
    task->work->mode = kMasterBattle;
    StartDelayedBGM(kMusic, kMusicDelay);
    task->display = Nyru4MasterDisplay;
    // Only a first attempt arms the hint again. On a retry the flag keeps its value, so a hint
    // already seen does not come back.
    if (GetRetryCount() == 0) Nyru4HintCheck(1);
}

// Cameras -----------------------------------------------------------------------------------------------

void Nyru4RiseCameraFunc(CameraParam*) {
    Nyru4CameraBlock& c = Nyru4Camera;
    const VECTOR boss = BossPoint();
    // The climb goes on only while the boss is below height 20; after that the camera keeps the
    // height it has reached and only follows with its aim.
    if (boss.y < kRiseBelow) c.rise = std::fmin(c.rise + kRiseStep, kRiseTop);
    CamWork.position = VECTOR{kRisePoint.x, c.rise + kRisePoint.y, kRisePoint.z};
    CamWork.target = boss;
}

void Nyru4OrbitCameraFunc(CameraParam*) {
    Nyru4CameraBlock& c = Nyru4Camera;
    const VECTOR boss = BossPoint();
    c.orbitAngle += kOrbitStep;
    CamWork.position = VECTOR{boss.x + hxSin(c.orbitAngle) * kOrbitDistance, boss.y,
                              boss.z + hxCos(c.orbitAngle) * kOrbitDistance};
    CamWork.target = boss;
}

// Updates the frame's movement and the focus point that the camera is built around. Within 30
// units the focus closes half the gap each frame, for example from 20 to 10. Further away it moves
// by the player's own step, so the gap stays the same instead of jerking shut.
void Nyru4CameraTrackPlayer(const VECTOR& player) {
    Nyru4CameraBlock& c = Nyru4Camera;
    c.step = VECTOR{player.x - c.previous.x, player.y - c.previous.y, player.z - c.previous.z};
    const float moved = std::sqrt(c.step.x * c.step.x + c.step.y * c.step.y + c.step.z * c.step.z);
    // Counts as moving only with the focus above height 30 and a step of at least 0.5. The flag
    // slows the turn toward the boss.
    c.moving = c.focus.y > kMovingAbove && moved >= kMovingStep ? 1 : 0;
    c.previous = player;
    const float dx = player.x - c.focus.x, dy = player.y - c.focus.y, dz = player.z - c.focus.z;
    if (std::sqrt(dx * dx + dy * dy + dz * dz) < kNearFocus) {
        c.focus = VECTOR{c.focus.x + dx * 0.5f, c.focus.y + dy * 0.5f, c.focus.z + dz * 0.5f};
    } else {
        c.focus = VECTOR{c.focus.x + c.step.x, c.focus.y + c.step.y, c.focus.z + c.step.z};
    }
}

void Nyru4CameraTurnToBoss(const VECTOR& player) {
    Nyru4CameraBlock& c = Nyru4Camera;
    VECTOR target = BossPoint();
    // The look point replaces the boss for a single turn and is then dropped.
    if (c.lookOnce != nullptr) {
        target = *c.lookOnce;
        c.lookOnce = nullptr;
    }
    const int32_t a = NyruBearing(player.x, player.z, target.x, target.z);
    if (c.snap != 0) {
        // Puts the camera on the far side of the player from the target. With a bearing measured
        // from x toward z, a target along +x gives yaw 0xC000, whose sine is -1: the camera stands
        // on the -x side and looks toward +x.
        c.yaw = kYawBase - a;
        return;
    }
    const int32_t d = Wrap(kYawBase - a - c.yaw);
    // Turns by 10 percent of the remaining angle, or 1 percent while moving. The cast drops
    // fractions, so the turn stops within 10 units of the goal when standing and within 100 when
    // moving.
    c.yaw += static_cast<int32_t>(static_cast<float>(d) * (c.moving != 0 ? kTurnMoving : kTurnStanding));
}

// Swings the camera round the player to a place away from walls. The angles start from the one
// that puts the camera on the outer side of the player, looking at the arena's centre.
void Nyru4CameraAvoidWalls(const VECTOR& player) {
    Nyru4CameraBlock& c = Nyru4Camera;
    const int32_t base = kYawBase - NyruBearing(player.x, player.z, 0.0f, 0.0f);
    int32_t freeStep[2] = {kNoFreeStep, -kNoFreeStep};
    // Counts down so that the smallest free step on each side is written last and wins. The
    // straight position, step 0, is not tried.
    for (int32_t n = kSideSteps; n >= 1; --n)
        for (int32_t side = 0; side < 2; ++side) {
            const int32_t step = side == 0 ? n : -n;
            const int32_t a = base + step * kSideStep;
            const VECTOR probe{player.x + hxSin(a) * kCameraBack, player.y + kCameraUp,
                               player.z + hxCos(a) * kCameraBack};
            if (Nyru4IsWallNear(probe, kProbeReach) == 0) freeStep[side] = step;
        }
    if (c.wallFlag == 0) {
        c.wallFlag = 1;
        // The side is chosen when the player first comes near a wall and kept until he is clear,
        // so the camera does not swing to and fro. Free steps of 3 and -2 choose side 1 and a goal
        // 30 degrees below base; a tie goes to side 0.
        c.wallSide = std::abs(freeStep[0]) <= std::abs(freeStep[1]) ? 0 : 1;
    }
    const int32_t wanted = base + freeStep[c.wallSide] * kSideStep;
    c.yaw += static_cast<int32_t>(static_cast<float>(Wrap(wanted - c.yaw)) * kWallTurn);
}

// Must run after the focus and yaw are updated, since both the position and the aim are built from
// them.
void Nyru4CameraPlace(const VECTOR& player) {
    Nyru4CameraBlock& c = Nyru4Camera;
    if (Nyru4IsWallNear(player, kWallReach) != 0)
        Nyru4CameraAvoidWalls(player);
    else
        c.wallFlag = 0;
    const float s = hxSin(c.yaw), k = hxCos(c.yaw);
    const VECTOR wanted{c.focus.x + s * kCameraBack, c.focus.y + kCameraUp, c.focus.z + k * kCameraBack};
    if (c.snap != 0) {
        CamWork.position = wanted;
    } else {
        // Covers 21 percent of the remaining way each frame: a gap of 10 shrinks to 7.9, then to
        // 6.2. The aim is not eased, because the focus it follows is already smoothed.
        CamWork.position.x += (wanted.x - CamWork.position.x) * kCameraEase;
        CamWork.position.y += (wanted.y - CamWork.position.y) * kCameraEase;
        CamWork.position.z += (wanted.z - CamWork.position.z) * kCameraEase;
    }
    CamWork.target = VECTOR{c.focus.x - s * kLookAhead, c.focus.y, c.focus.z - k * kLookAhead};
}

void Nyru4FollowCameraFunc(CameraParam*) {
    Nyru4CameraBlock& c = Nyru4Camera;
    const TaskWork* p = Player1();
    if (p == nullptr) return;
    const VECTOR player = p->position;
    Nyru4CameraTrackPlayer(player);
    // wallFlag still holds last frame's result here, so on the first frame near a wall both turns
    // apply. While it is set the boss turn is skipped, and a pending look point waits.
    if (c.wallFlag == 0) Nyru4CameraTurnToBoss(player);
    Nyru4CameraPlace(player);
    // Cleared only after a complete pass. With no player the function has returned earlier, so the
    // jump is kept for the first frame that has one.
    c.snap = 0;
    CamWork.position.y = std::fmax(CamWork.position.y, kCameraLowest);
}

const ObjectListEntry kObjectEntries[] = {{kTaskFlagTaskWork, 3, 0, 0.0f, 0, ObjectRing, "RING___"}};
const ObjectList kObjectList = {int16_t(sizeof kObjectEntries / sizeof kObjectEntries[0]), kObjectEntries};

} // namespace

const ObjectList* GetNyru4ObjectList() {
    return &kObjectList;
}

// The delay mode uses up one call before set-up. The closing mode never changes itself, so its
// steps repeat on each further call while the task lives.
void Nyru4MasterExec(Task* task) {
    CameraAllowFree(0);
    switch (task->work->mode) {
    case kMasterDelay:
        task->work->mode = kMasterSetUp;
        break;
    case kMasterSetUp:
        Nyru4MasterInit(task);
        break;
    case kMasterEnd:
        FreeBGMTask();
        presetBiasOn = 0;
        SetDrawPreset(0);
        NyruFogOff();
        break;
    default:
        break;
    }
}

void Nyru4EndLevel() {
    Task* master = GetGameState().levelTask;
    // The exec test makes sure the level task is this level's master before its mode is changed;
    // otherwise the call does nothing. The closing work itself happens at the master's next step.
    if (master != nullptr && master->exec == Nyru4MasterExec && master->work != nullptr)
        master->work->mode = kMasterEnd;
}

// Draws the sky as a background task. The set-up frame only sets the colours, and a reset passes
// through set-up again, so the sky is missing here for two frames. The level's clip range is
// restored on every path.
void Nyru4BackgroundExec(Task* task) {
    SetNearFarClip(kBackgroundNear, kBackgroundFar);
    switch (task->work->mode) {
    case kNyru4BackgroundSetUp:
        SetBackgroundColor(kSkyTop, kSkyMiddle, kSkyBottom);
        task->work->mode = kNyru4BackgroundDraw;
        break;
    case kNyru4BackgroundDraw:
        SuspendFog();
        Nyru4DrawSky();
        RestoreFog();
        break;
    case kNyru4BackgroundReset:
        task->work->mode = kNyru4BackgroundSetUp;
        break;
    default:
        break;
    }
    SetNearFarClip(kLevelNear, kLevelFar);
}

// Keeps the pointers, not the values, so the cameras follow the boss without further calls. Pass
// null before the boss's data goes away.
void Nyru4SetCameraBoss(const VECTOR* position, const VECTOR* scale) {
    Nyru4Camera.bossPosition = position;
    Nyru4Camera.bossScale = scale;
}

void Nyru4StartRiseCamera() {
    Nyru4Camera.rise = 0.0f;
    CameraSetFunc(Nyru4RiseCameraFunc, 0, kCameraKind);
}

void Nyru4StartOrbitCamera() {
    Nyru4Camera.orbitAngle = kOrbitStart;
    CameraSetFunc(Nyru4OrbitCameraFunc, 0, kCameraKind);
}

void Nyru4StartFollowCamera() {
    Nyru4CameraBlock& c = Nyru4Camera;
    if (const TaskWork* p = Player1()) {
        c.focus = p->position;
        c.previous = p->position;
    }
    // Makes the first frame jump to its place and angle instead of easing from the previous
    // camera. Setting previous to the player's position above keeps the first step from counting
    // as a leap.
    c.snap = 1;
    c.yaw = 0;
    c.lookOnce = nullptr;
    c.wallFlag = 0;
    CameraSetFunc(Nyru4FollowCameraFunc, 0, kCameraKind);
}

// Stores the pointer until the follow camera's next boss turn. That can be many frames later if
// the player is near a wall, so the point must stay valid until then.
void Nyru4CameraLookOnce(const VECTOR* point) {
    Nyru4Camera.lookOnce = point;
}

// Tells whether land lies within r of the point along x or z; height plays no part in the
// distance. Each call rebuilds the shared LandCollisionList, so a list built earlier is lost, and
// the wall search alone makes ten calls a frame.
int32_t Nyru4IsWallNear(const VECTOR& point, float r) {
    MakeLandCollisionList(point.x, point.y, point.z, 1.0f);
    for (int32_t i = 0; i < LandCollisionList.count; ++i) {
        const LandListEntry& e = LandCollisionList.entries[i];
        if ((e.flags & kLandSkipped) != 0 || e.object == nullptr) continue;
        LandSixQuery q{};
        q.point = point;
        if (ProbeLandObject6Dir(&q, e.object) == 0) continue;
        // Sides 0 and 1 are compared along x, 4 and 5 along z. Sides 2 and 3 are left out.
        constexpr int32_t kSidesX[2] = {0, 1}, kSidesZ[2] = {4, 5};
        for (int32_t s : kSidesX)
            if (q.side[s].hit != 0 && std::fabs(q.side[s].coordinate - point.x) <= r) return 1;
        for (int32_t s : kSidesZ)
            if (q.side[s].hit != 0 && std::fabs(q.side[s].coordinate - point.z) <= r) return 1;
    }
    return 0;
}

void Nyru4HintCheck(int32_t reset) {
    if (reset != 0) {
        g_hintShown = 0;
        return;
    }
    if (g_hintShown != 0) return;
    const int32_t clock = BossClock();
    // On a retry the hint appears at the first check. On a first attempt the gauge must still be
    // at 5 or more once a minute has passed: 5 at clock 6001 shows it, 5 at 6000 does not.
    if (GetRetryCount() < 1 && !(GetBossGauge().value >= kHintUnhurt && clock > kHintAfter)) return;
    g_hintShown = 1;
    ShowBossHint(kHints, GetScreenSettings().language);
}
