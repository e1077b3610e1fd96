#include "enemies/spinna.h"

#include "Advertise/gamestatus.h"
#include "Advertise/mission.h"
#include "Advertise/missionlayout.h"
#include "characters/hunt.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/enemyfamilyart.h"
#include "enemies/enemy.h"
#include "enemies/missionenemies.h"
#include "gamedraw.h"
#include "host/random.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "modedispatch.h"
#include "objects/explosions.h"
#include "player/player.h"
#include "player/playertables.h"
#include "render/stagelights.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"

#include <cmath>

namespace {

constexpr uint32_t kSpinnaKind = 2;
constexpr float kSearchRange = 6400.0f; // 80 units
constexpr int32_t kViewHalfAngle = 29127;
constexpr float kNearRange = 400.0f; // 20 units
constexpr int32_t kTurnStep = 384;
constexpr float kSpeedMin = 0.1f, kSpeedMax = 0.4f;
constexpr float kLeashMargin = 60.0f;
constexpr float kHoverAbove = 6.0f, kHoverStep = 0.2f, kHoverReach = 20.0f;
constexpr float kBobHeight = 1.6f;
constexpr int32_t kBobStep = 640;
constexpr float kSoundRangeSq = 57600.0f; // 240 units
constexpr float kSparkSoundRangeSq = 14400.0f;
constexpr float kSoundRange = 200.0f;
constexpr int32_t kSoundHover = 859, kSoundSpark = 860;
constexpr int32_t kSparkFrames = 120, kQuietFrames = 180;
constexpr int32_t kBolts = 16;
constexpr float kVisibleRadius = 20.0f, kSparkVisibleRadius = 30.0f;
constexpr int32_t kWobbleSteps[3] = {832, 576, 768};
constexpr int32_t kRotorStep = 0x3000;
constexpr int32_t kTilt = 1456; // 8 degrees
constexpr float kDrawScale = 1.5f;
constexpr float kRaise = 5.0f;
constexpr int32_t kLightingEnemy = 6;
constexpr uint32_t kMaterialControl = 16;
constexpr int32_t kAnimalArgument = 5;
constexpr int32_t kActionStageClass = 2;

// Enemy flags of the drone's own.
constexpr uint16_t kFlagLeash = 0x100;
constexpr uint16_t kFlagSeen = 0x200;

// The drone's EnemyWork: speed x and z kind A's forward and sideways speeds, itemIndex the hunt piece,
// familyFloat the hover height, familyAngle the sweep phase; words1 below.
enum : int32_t { WRotor = 0, WWobble0 = 1, WWobble1 = 2, WWobble2 = 3, WBob = 4 };

enum : uint8_t { KindA = 0, KindB = 1, KindC = 2 };

const CollisionShape kShapes[3] = {
    {0, ShapeCylinder, 0x01, 0x21, 0x8400, {0.0f, 5.5f, 0.0f}, 11.2f, 0.7f, 0, 0, {0, 0, 0}},
    {0, ShapeCylinder, 0x07, 0x21, 0x8400, {0.0f, 7.5f, 0.0f}, 6.0f, 6.0f, 0, 0, {0, 0, 0}},
    {0, ShapeSphere, 0x01, 0x2A, 0x8410, {0.0f, 5.0f, 0.0f}, 20.0f, 0, 0, 0, {0, 0, 0}},
};

float RandomUnit() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

int32_t DegreesToAngle(float degrees) {
    return static_cast<int32_t>(degrees * 65536.0f / 360.0f);
}

bool InMission() {
    return ModeWord == kTopModeMission;
}

float PlayerDistSq(const TaskWork* w) {
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return INFINITY;
    const float dx = p->position.x - w->position.x, dy = p->position.y - w->position.y,
                dz = p->position.z - w->position.z;
    return dx * dx + dy * dy + dz * dz;
}

void InitSpinna(Task* task) {
    TaskWork* w = task->work;
    CreateCollision(task, kShapes, 3, kSpinnaKind);
    EnemyWork* ew = InitEnemyWork(task);
    if (ew == nullptr) return;
    w->subMode = SpinnaSparking;
    w->userWord = 0;
    ew->itemIndex = static_cast<int16_t>(w->angle.z & 0xFF);
    w->angle.z >>= 8;
    ew->searchRange = kSearchRange;
    ew->viewHalfAngle = kViewHalfAngle;
    ew->nearRange = kNearRange;
    ew->turnStep = kTurnStep;
    ew->speed.x = kSpeedMax;
    ew->words1[WRotor].i = DegreesToAngle(RandomUnit() * 360.0f);
    ew->familyAngle = static_cast<int32_t>(GetPlayFrames() * static_cast<uint32_t>(w->angle.z)) + w->angle.x;
    ew->familyFloat = w->position.y;
    EnemySetHomePosition(w, ew);
    w->mode = SpinnaActive;
    HuntPieceSetPos(ew->itemIndex, &w->position);
    task->display = SpinnaDisplay;
}

void SpinnaSearch(const TaskWork* w, EnemyWork* ew) {
    if (EnemySearchPlayer(w, ew))
        ew->flags |= kFlagSeen;
    else
        ew->flags &= static_cast<uint16_t>(~kFlagSeen);
}

void SpinnaCheckLeash(const TaskWork* w, EnemyWork* ew) {
    const float leash = w->scale.x + kLeashMargin;
    if (EnemyHomeDistSq(w, ew) > leash * leash)
        ew->flags |= kFlagLeash;
    else
        ew->flags &= static_cast<uint16_t>(~kFlagLeash);
}

void SpinnaTurn(TaskWork* w, EnemyWork* ew) {
    if (ew->flags & kFlagLeash)
        EnemyTurnToHome(w, ew);
    else if (ew->flags & kFlagSeen)
        EnemyTurnToPlayer(w, ew, 0);
}

void SpinnaAMove(TaskWork* w, EnemyWork* ew) {
    ew->speed.x += ew->accel.x;
    if (ew->speed.x < kSpeedMin) ew->speed.x = kSpeedMin;
    if (ew->speed.x > kSpeedMax) ew->speed.x = kSpeedMax;
    ew->speed.z += ew->accel.z;
    float& hover = ew->familyFloat;
    if (const TaskWork* p = PlayerTaskWorks[0]) {
        const float want = p->position.y + kHoverAbove;
        if (hover < want)
            hover = std::fmin(hover + kHoverStep, want);
        else
            hover = std::fmax(hover - kHoverStep, want);
    }
    hover = std::fmax(ew->home.y - kHoverReach, std::fmin(ew->home.y + kHoverReach, hover));
    const float s = hxSin(w->angle.y), c = hxCos(w->angle.y);
    w->position.x += s * ew->speed.z + c * ew->speed.x;
    w->position.z += c * ew->speed.z - s * ew->speed.x;
    w->position.y = hover + kBobHeight * hxSin(ew->words1[WBob].i);
    ew->words1[WBob].i += kBobStep;
}

void Sweep(TaskWork* w, const EnemyWork* ew, float s) {
    w->position.x = ew->home.x + s * w->scale.x;
    w->position.y = ew->home.y + s * w->scale.y;
    w->position.z = ew->home.z + s * w->scale.z;
}

void SpinnaBSwing(TaskWork* w, const EnemyWork* ew) {
    const uint32_t phase =
        GetPlayFrames() * static_cast<uint32_t>(w->angle.z) + static_cast<uint32_t>(w->angle.x);
    Sweep(w, ew, hxSin(static_cast<int32_t>(phase)));
}

void SpinnaCSwing(TaskWork* w, EnemyWork* ew) {
    Sweep(w, ew, hxSin(ew->familyAngle));
    ew->familyAngle += w->angle.z;
}

void SpinnaCheckHit(TaskWork* w, EnemyWork* ew) {
    if (EnemyCheckHit(w, ew) != 1) return;
    ew->previousMode = w->mode;
    w->mode = SpinnaDestroyed;
    w->userWord = 0;
    ew->home = w->position;
}

void DrawBody(const TaskWork* w, const EnemyWork* ew) {
    const SpinnaArt* art = GetSpinnaArt();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != -0x4000) hxRotateY(nullptr, w->angle.y + 0x4000);
    hxTranslate(nullptr, 0.0f, hxSin(ew->words1[WWobble2].i) * 2.0f + kRaise, 0.0f);
    hxRotateZ(nullptr, DegreesToAngle(hxSin(ew->words1[WWobble0].i) * 8.0f));
    hxRotateX(nullptr, DegreesToAngle(hxSin(ew->words1[WWobble1].i) * 8.0f));
    hxTranslate(nullptr, 0.0f, -kRaise, 0.0f);
    hxScale(nullptr, kDrawScale, kDrawScale, kDrawScale);
    DrawObjectClip(art->body, kDrawScale);
    hxTranslate(nullptr, 0.0f, kRaise, 0.0f);
    hxRotateX(nullptr, kTilt);
    hxRotateY(nullptr, ew->words1[WRotor].i);
    DrawObject(art->rotor);
    hxPopMatrix1();
}

void DrawWithLighting(const TaskWork* w, const EnemyWork* ew, int32_t lighting) {
    SetupLighting(lighting);
    SetCommonTexList();
    SaveControlFlags();
    EnableControlFlags(kMaterialControl);
    SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
    DrawBody(w, ew);
    ResetMaterialColor();
    RestoreControlFlags();
    SetupLighting(0);
}

void DrawSpinna(const TaskWork* w, EnemyWork* ew) {
    if (DrawsSkipped() || !IsSphereVisible(&w->position, kVisibleRadius)) return;
    for (int32_t i = 0; i < 3; ++i)
        ew->words1[WWobble0 + i].i += kWobbleSteps[i];
    DrawWithLighting(w, ew, 0);
    ew->words1[WRotor].i += kRotorStep;
}

void KeepHoverSound(Task* task) {
    TaskWork* w = task->work;
    if (PlayerDistSq(w) < kSoundRangeSq) PlaySEFollowInRange(kSoundHover, task, 1, 0, 1, kSoundRange, w);
}

// Steps 1 to 3 of every kind: search, leash, turn.
void LookAround(TaskWork* w, EnemyWork* ew) {
    SpinnaSearch(w, ew);
    SpinnaCheckLeash(w, ew);
    SpinnaTurn(w, ew);
}

// Steps 5 to 7: the hit test, the drawing, the hover sound.
void Finish(Task* task, TaskWork* w, EnemyWork* ew) {
    SpinnaCheckHit(w, ew);
    DrawSpinna(w, ew);
    KeepHoverSound(task);
}

void SpinnaAFly(Task* task, TaskWork* w, EnemyWork* ew) {
    LookAround(w, ew);
    SpinnaAMove(w, ew);
    Finish(task, w, ew);
}

void SpinnaBMove(Task* task, TaskWork* w, EnemyWork* ew) {
    LookAround(w, ew);
    SpinnaBSwing(w, ew);
    Finish(task, w, ew);
}

// One lightning bolt of three segments from `from`.
void DrawBolt(const VECTOR& from) {
    static constexpr float kLengths[3][2] = {{0.5f, 10.0f}, {1.0f, 4.0f}, {1.0f, 2.0f}};
    float a = 0.0f, b = 0.0f;
    VECTOR start = from;
    for (int32_t seg = 0; seg < 3; ++seg) {
        const float r = RandomUnit();
        if (seg == 0) {
            a = (0.5f - r) * 180.0f;
            b = r * 360.0f;
        } else {
            a += (0.5f - r) * 120.0f;
            b += (0.5f - r) * 80.0f;
        }
        const float len = (r + kLengths[seg][0]) * kLengths[seg][1];
        const int32_t aa = DegreesToAngle(a), ba = DegreesToAngle(b);
        const VECTOR end{start.x + hxCos(aa) * hxCos(ba) * len, start.y + hxSin(aa) * len,
                         start.z + hxCos(aa) * hxSin(ba) * len};
        DrawLine3DV(&start, &end);
        start = end;
    }
}

void SparkCycle(Task* task, TaskWork* w) {
    if (w->subMode == SpinnaSparking) {
        if (!DrawsSkipped() && IsSphereVisible(&w->position, kSparkVisibleRadius)) {
            const VECTOR from{w->position.x, w->position.y + kRaise, w->position.z};
            for (int32_t i = 0; i < kBolts; ++i)
                DrawBolt(from);
        }
        if (PlayerDistSq(w) < kSparkSoundRangeSq)
            PlaySEFollowInRange(kSoundSpark, task, 1, 0, 1, kSoundRange, w);
        if (w->userWord > kSparkFrames) {
            w->userWord = 0;
            DisableCollisionShape(w, SpinnaShapeField);
            w->subMode = SpinnaQuiet;
        }
    } else if (w->userWord > kQuietFrames) {
        w->userWord = 0;
        EnableCollisionShape(w, SpinnaShapeField);
        w->subMode = SpinnaSparking;
    }
}

void SpinnaCMove(Task* task, TaskWork* w, EnemyWork* ew) {
    LookAround(w, ew);
    SpinnaCSwing(w, ew);
    Finish(task, w, ew);
    if (w->mode == SpinnaActive) SparkCycle(task, w);
}

void SpinnaExplode(TaskWork* w) {
    StopObjectSE(w);
    CreateExplosion(w->position.x, w->position.y + kRaise, w->position.z, 1.4f);
    ScatterDebris(w, 8);
    w->mode = SpinnaRemoved;
}

void SpinnaRemove(Task* task) {
    const VECTOR& p = task->work->position;
    if (GetLevelClass() == kActionStageClass) SpawnRandomAnimal(kAnimalArgument, p.x, p.y, p.z);
    DeleteSetObject(task);
}

void SpinnaExec(Task* task, uint8_t kind) {
    if (InMission() && !IsMissionObjectActive(task)) {
        FreeTask(task);
        return;
    }
    TaskWork* w = task->work;
    if (w->mode == SpinnaSetUp) {
        if (InMission() && !MissionObjectCanAppear(task)) return;
        InitSpinna(task);
        return;
    }
    EnemyWork* ew = GetEnemyWork(task);
    if (ew == nullptr) return;
    if (w->mode == SpinnaDestroyed) {
        SpinnaExplode(w);
        if (InMission() && IsMissionSetEntry(task->setStatus)) {
            CollectMissionTarget(task);
            return;
        }
    }
    if (w->mode == SpinnaRemoved) {
        HuntPieceCollect(ew->itemIndex, &w->position);
        SpinnaRemove(task);
        return;
    }
    if (w->mode != SpinnaActive) return;
    switch (kind) {
    case KindA:
        SpinnaAFly(task, w, ew);
        break;
    case KindB:
        SpinnaBMove(task, w, ew);
        break;
    default:
        SpinnaCMove(task, w, ew);
        break;
    }
    HuntPieceSetPos(ew->itemIndex, &w->position);
    EnemySaveLastPosition(w, ew);
    if (CheckRangeOut(task)) return;
    if (kind == KindA || w->mode == SpinnaActive) RegisterCollision(w);
    if (kind == KindC) ++w->userWord;
}

} // namespace

void SpinnaAExec(Task* task) {
    SpinnaExec(task, KindA);
}

void SpinnaBExec(Task* task) {
    SpinnaExec(task, KindB);
}

void SpinnaCExec(Task* task) {
    SpinnaExec(task, KindC);
}

// The mission layout's drones are the same drones: their execs already wait for the mission, free
// themselves when it no longer wants them and report their destruction.
void Mi_SpinnaA(Task* task) {
    SpinnaAExec(task);
}
void Mi_SpinnaB(Task* task) {
    SpinnaBExec(task);
}
void Mi_SpinnaC(Task* task) {
    SpinnaCExec(task);
}

void SpinnaDisplay(Task* task) {
    const EnemyWork* ew = GetEnemyWork(task);
    if (ew == nullptr || task->work->mode != SpinnaActive || DrawsSkipped()) return;
    DrawWithLighting(task->work, ew, kLightingEnemy);
}
