/*
 * Runs a hint orb, a goal object and a scene trigger as small state machines kept in their tasks'
 * work data, and fills one shared table of resampled path points. The orb waits, circles and then
 * guides, with the work's scale and user fields holding its glow, sparkle and timer. The goal
 * object looks up its level's event flag, then either clears the stage or creates a release task.
 * The scene trigger reads its destination from its placement angle and hands it to ChangeScene,
 * which switches act in place or requests the end of the stage.
 */
#include "enemies/stagehelpers.h"

#include "Advertise/gamestatus.h"
#include "Advertise/hints.h"
#include "characters/hunt.h"
#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/hitquery.h"
#include "collision/landtable.h"
#include "content/enemyfamilyart.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/trig.h"
#include "music.h"
#include "objects/releasebox.h"
#include "objects/sparkle.h"
#include "objects/splinetable.h"
#include "orv/AppMain.h"
#include "pad.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stageclear.h"
#include "stagemode.h"
#include "task.h"

#include <cmath>

namespace {

// Hunt orb ----------------------------------------------------------------------------------------------

constexpr int32_t kHuntCharacter = kCharacterBrudo;
// Both ranges are squares, compared with a squared distance so that no root is needed.
constexpr float kGlowSq = 10000.0f; // 100 units
constexpr float kTouchSq = 64.0f;   // 8 units
constexpr float kGlowStep = 0.03f;
constexpr float kPlayerRaise = 5.0f;
constexpr float kSparkleSize = 4.0f;
constexpr int16_t kCircleFrames = 102, kGuideFrames = 180;
constexpr int32_t kCircleStep = 4096;
constexpr float kCircleSpeed = 2.0f;
constexpr float kGuideSpeed = 3.2f;
constexpr int32_t kSoundGuide = 790;

// The orb's fields: mode, userWord its timer, user0 the sparkle, angle.y the circling angle, scale x and
// y the glow intensity and the sparkle size, user1 the hint record.
Task*& Sparkle(Task* task) {
    // Returns a reference to the slot itself, because the loader passes its address to
    // CreateSparkleTask to be filled in.
    return *reinterpret_cast<Task**>(&task->work->user0.p);
}

// Static storage keeps the address given to ShowHint valid after the orb is deleted. There is one
// record, so a later touch overwrites it.
HintRecord g_huntHint;

float DistSqFromPlayer(const TaskWork* w) {
    const TaskWork* p = PlayerTaskWorks[0];
    // Infinity lies beyond both ranges, so without a player the orb fades and cannot be touched.
    if (p == nullptr) return INFINITY;
    const float dx = p->position.x - w->position.x, dy = p->position.y + kPlayerRaise - w->position.y,
                dz = p->position.z - w->position.z;
    return dx * dx + dy * dy + dz * dz;
}

void HintOrbWait(Task* task) {
    TaskWork* w = task->work;
    const float d = DistSqFromPlayer(w);
    float& glow = w->scale.x;
    // The glow moves 0.03 a call and is clamped to 0 to 1, so going from dark to full takes 34
    // calls.
    glow = d > kGlowSq ? std::fmax(glow - kGlowStep, 0.0f) : std::fmin(glow + kGlowStep, 1.0f);
    if (d < kTouchSq) {
        ++GetGameStatus().hintCount;
        g_huntHint = HintRecord{GetHuntHintPages(GetScreenSettings().language), -1, -1};
        ShowHint(&g_huntHint);
        w->userWord = kCircleFrames;
        w->mode = kHuntOrbCircle;
    }
    SetSparkleParams(Sparkle(task), w->scale.y, glow);
    CheckRangeOut(task);
}

void HintOrbCircle(Task* task) {
    TaskWork* w = task->work;
    w->angle.y += kCircleStep;
    w->position.x += kCircleSpeed * hxSin(w->angle.y);
    w->position.z += kCircleSpeed * hxCos(w->angle.y);
    // The move above comes before the countdown, so the call that ends the timer still takes its
    // step.
    if (--w->userWord > 0) return;
    w->mode = kHuntOrbGuide;
    w->userWord = kGuideFrames;
    PlaySE3D(kSoundGuide, task, 1, 0, w->position.x, w->position.y, w->position.z);
    SetPlayerLookAtObject(0, task, nullptr);
}

void HintOrbGuide(Task* task) {
    TaskWork* w = task->work;
    CreateSparkleBurst(Sparkle(task));
    VECTOR piece{};
    float dist = 0.0f;
    // The search is repeated on each call from the orb's present position, so the target may
    // change during the flight.
    if (!GetNearestHuntPiece(&w->position, &piece, &dist)) {
        // Nothing left to point at: the look ends with the orb, so player 1 is not left staring at a
        // task that is gone.
        ClearPlayerLookAt(0);
        DeleteSetObject(task);
        return;
    }
    VectorDirScaled(&w->position, &piece, kGuideSpeed);
    if (--w->userWord > 0) return;
    ClearPlayerLookAt(0);
    DeleteSetObject(task);
}

// Clear object ------------------------------------------------------------------------------------------

struct LevelFlag {
    int32_t level, flag;
};
constexpr LevelFlag kClearFlags[] = {{5, 171}, {7, 174}, {10, 175}};
constexpr float kGoalUnit = 14.0f;
constexpr int32_t kReleaseLevel = 2;

// Levels missing from the table give 0, and the armed state then tests event flag 0.
int32_t ClearFlagOfLevel(int32_t level) {
    for (const LevelFlag& f : kClearFlags)
        if (f.level == level) return f.flag;
    return 0;
}

// Scene changer -----------------------------------------------------------------------------------------

constexpr uint32_t kSceneChangerKind = 6;
constexpr float kBoxUnit = 5.0f;
constexpr int32_t kLastLevel = 42, kLastAct = 7;

// The shared path table.
float g_pathTable[kSixFloatPathMaxRecords * kSixFloatSamplesPerRecord * 6];

} // namespace

void LoadHintOrb(Task* task) {
    if (GetCurrentCharacter() != kHuntCharacter) {
        DeleteSetObject(task);
        return;
    }
    TaskWork* w = task->work;
    w->scale = {0.0f, kSparkleSize, 0.0f};
    CreateSparkleTask(task, &Sparkle(task), &w->position);
    SetSparkleParams(Sparkle(task), kSparkleSize, 0.0f);
    w->mode = kHuntOrbWait;
    w->userWord = 0;
    task->exec = HuntHintOrbExec;
    task->display = nullptr;
    task->destructor = nullptr;
}

void HuntHintOrbExec(Task* task) {
    // Children run first because the mode handlers below can delete the orb.
    RunChildTasks(task);
    switch (task->work->mode) {
    case kHuntOrbWait:
        HintOrbWait(task);
        break;
    case kHuntOrbCircle:
        HintOrbCircle(task);
        break;
    default:
        HintOrbGuide(task);
        break;
    }
}

// The placed scale is added to one: scale 0 gives a radius of 14 and scale 1 gives 28.
int32_t CheckClearObjectGoal(Task* task) {
    const TaskWork* w = task->work;
    return IsPlayerInSphere(&w->position, (w->scale.x + 1.0f) * kGoalUnit) == 1 ? 1 : 0;
}

// The mode is written but not read here, so the caller must stop asking once it is set; otherwise
// the clear begins again while the player stays inside.
int32_t CheckReleaseGoal(Task* task) {
    if (CheckClearObjectGoal(task) == 0) return 0;
    BeginStageClear();
    task->work->mode = kReleaseGoalReached;
    return 1;
}

void ClearObjectExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    switch (w->mode) {
    case kClearObjectStart:
        w->value = static_cast<uint32_t>(ClearFlagOfLevel(GetGameState().level));
        w->mode = kClearObjectArmed;
        break;
    case kClearObjectArmed:
        // The flag is tested on every armed call and before the goal, so a flag set later still
        // leads to the release, and it wins when both hold.
        if (GetEventFlag(static_cast<int32_t>(w->value))) {
            w->mode = kClearObjectRelease;
        } else if (CheckClearObjectGoal(task)) {
            BeginStageClear();
            w->mode = kClearObjectCleared;
        }
        break;
    case kClearObjectRelease:
        if (Task* release = CreateTask(kTaskFlagTaskWork, kReleaseLevel, ObjectRelease))
            release->work->position = w->position;
        // Done follows even if the task could not be created, so the release is tried once.
        w->mode = kClearObjectDone;
        break;
    default:
        break;
    }
}

void LoadSceneChanger(Task* task) {
    TaskWork* w = task->work;
    CollisionShape box{};
    box.form = ShapeBox;
    box.push = 0xB0;
    box.a = (w->scale.x + 1.0f) * kBoxUnit;
    box.b = (w->scale.y + 1.0f) * kBoxUnit;
    box.c = (w->scale.z + 1.0f) * kBoxUnit;
    // The centre is raised by b; at scale y 0 that is 5 units above the object's position.
    box.offset = {0.0f, box.b, 0.0f};
    if (CreateCollision(task, &box, 1, kSceneChangerKind) && w->collision != nullptr)
        SetCollisionRadius(w->collision, box.a * box.a + box.b * box.b + box.c * box.c);
    task->exec = SceneChangerExec;
    task->destructor = nullptr;
}

void SceneChangerExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    // A touch while the controls are off is ignored, but the box is still registered below, so it
    // can trigger on a later call.
    if (IsCollisionHit(w) && IsControlEnabled()) {
        // The low 16 bits of angle z are the code: 0x0512 means level 5, entrance 1, act 2.
        ChangeScene(w->angle.z & 0xFFFF);
        DestroyTask(task);
        return;
    }
    RegisterCollision(w);
}

int32_t ChangeScene(int32_t code) {
    const int32_t level = code >> 8 & 0xFF, entrance = code >> 4 & 0xF, act = code & 0xF;
    if (level > kLastLevel || act > kLastAct) return 0;
    // Set only after the range test, so a refused code leaves the entrance alone.
    SetEntrance(entrance);
    const GameStateWords& gs = GetGameState();
    if (level == gs.level) {
        FreeBGMTask();
        // The act calls take a signed difference: from act 1 to act 3 it is 2, and back again it
        // is -2. gs refers to the live state, so the value is taken once, before any of them runs.
        const int32_t d = act - gs.act;
        ChangeLandTableAct(d);
        AdvanceSetLayoutAct(d);
        CameraChangeAct(d);
        ChangeAct(d);
        if (PlayerTaskWorks[0] != nullptr) SetPlayerStartPosition(PlayerTaskWorks[0]);
        return 1;
    }
    RequestStageEnd(1);
    SetNextLevelAct(level, act);
    return 1;
}

int32_t ResampleSixFloatPath(const float* records, int32_t count) {
    // The upper limit keeps the output inside the table, which holds 128 x 20 x 6 = 15360 floats.
    if (records == nullptr || count < 3 || count > kSixFloatPathMaxRecords) return 0;
    SplineTableDesc desc;
    desc.control = records;
    desc.count = count;
    desc.format = "ffffff";
    desc.step = 0.05f;
    desc.output = g_pathTable;
    desc.basis = 1;
    return BuildSplineTable(&desc);
}

// The address stays the same, but the next successful resample overwrites what it points to.
const float* GetSixFloatPathTable() {
    return g_pathTable;
}
