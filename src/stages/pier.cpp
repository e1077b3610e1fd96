/*
 * Runs a section of walkable pier from standing through broken to done, and the planks it bursts
 * into. While it stands, it switches its dynamic land on or off by the player's distance, then
 * measures how far it is from the chaser position in TolviskWork. Within reach, Smash turns the
 * land off, stores a burst velocity in the section's scale x and z, and creates the planks as
 * children. Each plank reads that velocity from its parent when it starts, so it must be stored
 * before they run. The section then runs its planks for a fixed time and frees them.
 */
#include "stages/pier.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "content/tolviskcourseart.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/placedobject.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/chaserpush.h"
#include "stages/thimbraywhirlwind.h"
#include "stages/tolvisk.h"
#include "task.h"

namespace {

constexpr uint16_t kPlankFlags = kTaskFlagTaskWork | kTaskFlagMotionWork;
constexpr uint32_t kLandAttributes = 0x68000001u;
constexpr uint32_t kLandNodeFlags = 16;
constexpr uint32_t kCollisionKind = 4;
constexpr float kRangeSq = 250000.0f;
constexpr float kPlayerNear = 50.0f;
constexpr float kChaserReachSq = 5625.0f; // 75
constexpr float kSideBurst = 2.9f, kAwayBurst = 1.2f;
constexpr float kThrowSpeed = 8.0f, kThrowLift = 2.0f;
constexpr int32_t kCrashSound = 42;
constexpr int32_t kCrashSoundEvery = 2; // sections broken without the sound after one with it
constexpr int32_t kPlanksRun = 300;
constexpr float kStartAtOnce = 0.6f;
constexpr int16_t kPlankDelay = 5;
constexpr float kBurstSpread = 1.8f, kPlankRise = 1.5f, kPlankRiseBase = 2.5f;
constexpr float kSpinY = 1800.0f, kSpinX = 3000.0f;
constexpr float kGravity = 0.1f, kSeaLevel = -1.5f, kSinkSpeed = -0.7f, kSinkDrag = 0.93f;
constexpr int16_t kSinkFrames = 120;

constexpr CollisionShape Rail(float z) {
    return CollisionShape{0, ShapeBox, 0x77, 0, 0, {0.0f, 4.0f, z}, 25.0f, 3.0f, 1.0f, 0.0f, {0, 0, 0}};
}
const CollisionShape kRails[2] = {Rail(19.0f), Rail(-19.0f)};

OBJECT* LandOf(const TaskWork* w) {
    return static_cast<OBJECT*>(w->user0.p);
}
int32_t KindOf(const TaskWork* w) {
    // Only the lowest bit of the truncated value counts, so 2.0 gives kind 0 and 3.7 gives kind 1.
    // Smash leaves scale y alone, so the kind can still be read after the burst.
    return static_cast<int32_t>(w->scale.y) & 1;
}

int32_t& SpinY(Task* task) {
    return task->motionWork->words[0].i;
}
int32_t& SpinX(Task* task) {
    return task->motionWork->words[1].i;
}

// Throws player 0 standing on the section along it, the way the chaser runs.
void ThrowPlayer(Task* task, const VECTOR& heading) {
    if (IsPlayerStandingOn(0, task) == 0) return;
    const TaskWork* w = task->work;
    float hx = hxSin(w->angle.y), hz = hxCos(w->angle.y);
    // The section's yaw may point against the chaser, so a negative dot product turns the
    // direction round: with yaw 0 and a heading of (0, 0, -1), the player gets the velocity (0, 2,
    // -8).
    if (hx * heading.x + hz * heading.z < 0.0f) {
        hx = -hx;
        hz = -hz;
    }
    SetPlayerVelocity(0, hx * kThrowSpeed, kThrowLift, hz * kThrowSpeed);
}

void Smash(Task* task) {
    TaskWork* w = task->work;
    const VECTOR& heading = TolviskWork.chaserHeading;
    const ChaserPush p = GetChaserPush(w->position, TolviskWork.chaserPosition, heading);
    w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
    w->mode = PierBroken;
    w->userWord = 0;
    // The burst mixes the sideways and away directions: a side of (1, 0, 0) and an away of (0, 0,
    // 1) give 2.9 in x and 1.2 in z. This overwrites the placement's own scale x and z.
    w->scale.x = p.side.x * kSideBurst + p.away.x * kAwayBurst;
    w->scale.z = p.side.z * kSideBurst + p.away.z * kAwayBurst;
    ThrowPlayer(task, heading);
    int32_t count = 0;
    const CoursePart* planks = GetPierPlanks(KindOf(w), &count);
    const float s = hxSin(w->angle.y), c = hxCos(w->angle.y);
    for (int32_t i = 1; i < count; ++i) {
        Task* plank = CreateChildTask(kPlankFlags, InitPierPlank, task);
        if (plank == nullptr) break;
        // The plank's offset turned with the section, so a turned pier bursts from its own boards.
        const VECTOR& o = planks[i].offset;
        // A quarter turn (sine 1, cosine 0) takes an offset of (10, 0, 0) to (0, 0, -10).
        plank->work->position = {w->position.x + o.x * c + o.z * s, w->position.y + o.y,
                                 w->position.z - o.x * s + o.z * c};
        plank->work->angle = {0, w->angle.y, 0};
        plank->work->user0.p = planks[i].object;
    }
    // At zero the sound plays and the count becomes 2; the next two smashes only count down,
    // whichever sections they belong to.
    if (TolviskWork.pierSoundCountdown > 0) {
        --TolviskWork.pierSoundCountdown;
    } else {
        PlaySE(kCrashSound, nullptr, 0, 0);
        TolviskWork.pierSoundCountdown = kCrashSoundEvery;
    }
}

void MovePlank(Task* task) {
    TaskWork* w = task->work;
    VECTOR& v = task->motionWork->speed;
    w->angle.x += SpinX(task);
    w->angle.y += SpinY(task);
    v.y -= kGravity;
    w->position.x += v.x;
    w->position.y += v.y;
    w->position.z += v.z;
}

} // namespace

void DynamicLandObjectDestructorB(Task* task) {
    FreeChildTasks(task);
    if (task->work == nullptr) return;
    RemoveLandObject(task, LandOf(task->work));
    task->work->user0.p = nullptr;
}

void InitPierSection(Task* task) {
    TaskWork* w = task->work;
    w->userByte = static_cast<uint8_t>(KindOf(w));
    w->mode = PierStanding;
    w->userWord = 0;
    OBJECT* section = GetPierSection(w->userByte);
    OBJECT* node = AllocDynamicLand();
    if (node == nullptr || section == nullptr) {
        // The destructor is not installed yet, so a land record taken without a section model must
        // be given back here.
        if (node != nullptr) FreeDynamicLand(node);
        DestroyTask(task);
        return;
    }
    node->flags = kLandNodeFlags;
    node->model = section->model;
    node->scl = {1.0f, 1.0f, 1.0f};
    node->ang = {0, w->angle.y, 0};
    node->pos = w->position;
    w->user0.p = node;
    AddDynamicLand(kLandAttributes, task, node);
    w->flags |= kTaskWorkLandActive;
    CreateCollision(task, kRails, 2, kCollisionKind);
    task->exec = PierSectionExec;
    task->display = DrawPierSection;
    task->destructor = DynamicLandObjectDestructorB;
}

void PierSectionExec(Task* task) {
    if (CheckRangeOutDist(task, kRangeSq) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == PierStanding) {
        if (IsPlayerInSphere(&w->position, kPlayerNear) != 0)
            w->flags |= kTaskWorkLandActive;
        else
            w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
        const VECTOR& c = TolviskWork.chaserPosition;
        const float dx = c.x - w->position.x, dy = c.y - w->position.y, dz = c.z - w->position.z;
        if (dx * dx + dy * dy + dz * dz < kChaserReachSq) {
            Smash(task);
            // The planks are run already on the smash frame, and the return skips the section's
            // own collision and drawing.
            RunChildTasks(task);
            return;
        }
        if (w->collision != nullptr) RegisterCollision(w);
        DrawPierSection(task);
        return;
    }
    if (w->mode == PierBroken) {
        // Runs 1 to 300 after the smash frame move the planks; the next one frees them and sets
        // PierDone, in which neither branch does anything.
        if (++w->userWord <= kPlanksRun) {
            RunChildTasks(task);
        } else {
            w->mode = PierDone;
            FreeChildTasks(task);
        }
    }
}

void DrawPierSection(Task* task) {
    const TaskWork* w = task->work;
    if (w->mode != PierStanding || DrawsSkipped()) return;
    const OBJECT* section = GetPierSection(w->userByte);
    if (section == nullptr) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateZ(nullptr, w->angle.z);
    hxRotateX(nullptr, w->angle.x);
    hxRotateY(nullptr, w->angle.y);
    DrawObjectClip(section, 1.0f);
    hxPopMatrix1();
}

void InitPierPlank(Task* task) {
    TaskWork* w = task->work;
    const TaskWork* section = task->parent != nullptr ? task->parent->work : nullptr;
    const float bx = section != nullptr ? section->scale.x : 0.0f;
    const float bz = section != nullptr ? section->scale.z : 0.0f;
    // A draw of 0.7 starts the plank now; 0.3 makes it wait. The count of 5 includes the run made
    // at the end of this function, so a waiting plank first moves on its sixth run.
    if (CourseRandom() > kStartAtOnce) {
        w->mode = kPlankRising;
    } else {
        w->mode = kPlankWaiting;
        w->userWord = kPlankDelay;
    }
    VECTOR& v = task->motionWork->speed;
    v.x = bx * CourseRandom() * kBurstSpread;
    // A draw of 0.5 gives a rise speed of 3.25; at 0.1 less each move it turns negative on the
    // 33rd, when the plank starts to fall.
    v.y = CourseRandom() * kPlankRise + kPlankRiseBase;
    v.z = bz * CourseRandom() * kBurstSpread;
    SpinY(task) = static_cast<int32_t>((CourseRandom() - 0.5f) * kSpinY);
    SpinX(task) = static_cast<int32_t>((CourseRandom() - 0.5f) * kSpinX);
    task->exec = PierPlankExec;
    task->display = DrawObjectRotXY;
    PierPlankExec(task);
}

void PierPlankExec(Task* task) {
    TaskWork* w = task->work;
    VECTOR& v = task->motionWork->speed;
    switch (w->mode) {
    case kPlankWaiting:
        if (--w->userWord <= 0) w->mode = kPlankRising;
        break;
    case kPlankRising:
        MovePlank(task);
        if (v.y < 0.0f) w->mode = kPlankFalling;
        break;
    case kPlankFalling:
        MovePlank(task);
        if (w->position.y <= kSeaLevel) {
            w->mode = kPlankSinking;
            w->userWord = 0;
            v.y = kSinkSpeed;
        }
        break;
    case kPlankSinking:
        // The plank still moves and draws on the run that sets kPlankGone, its 121st while
        // sinking; later runs return before drawing. Sinking uses a constant downward speed and no
        // spin, and the sideways speed loses 7 percent each run.
        if (++w->userWord > kSinkFrames) w->mode = kPlankGone;
        w->position.x += v.x;
        w->position.z += v.z;
        v.x *= kSinkDrag;
        v.z *= kSinkDrag;
        w->position.y += v.y;
        break;
    default:
        return;
    }
    DrawObjectRotXY(task);
}
