/*
 * A touched switch writes a group id and a count into TolviskWork, and a waiting dolphin of that
 * group whose number is below the count starts its leap when its own exec next runs. DolphinLeap
 * then moves it and throws water drops as separate tasks until it sinks below its start height and
 * the set object is deleted. One float, the motion frame, drives both the animation and the height
 * of the arc. The drops share a single sprite record and pack their state into spare TaskWork
 * fields, so what a field means depends on the exec that owns the task.
 */
#include "stages/dolphins.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/dolphinart.h"
#include "content/effectsprites.h"
#include "gamedraw.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/shapemotion.h"
#include "lib3d/trig.h"
#include "objects/puffs.h"
#include "objects/spritepool.h"
#include "render/draw3d.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/tolvisk.h"
#include "stages/tolviskcreatures.h"
#include "task.h"

namespace {

enum : uint8_t {
    kSwitchSetUp = 0,
    SwitchRunning = 2,
};
enum : uint8_t {
    kDropSetUp = 0,
    kDropFlying = 1,
    kDropDone = 2,
};

constexpr uint32_t kSwitchKind = 4;
constexpr float kSwitchRadiusUnit = 14.0f;
constexpr uint8_t kSwitchPush = 0x70; // touched, never pushed
constexpr float kDolphinRangeSq = 3240000.0f;
constexpr int32_t kLeapSound = 48, kLeapSoundVolume = 100, kLeapSoundFrames = 120;
// The leap starts at frame 8 and adds kFrameStep on each run. The height gained is kRise * f *
// (kRiseTurn - f), about 2.5 on the first run. Unless the motion wraps, it stays positive until f
// passes 17 on the 51st run, and then the dolphin falls. A change to the start or the step alters
// the arc as well as the animation.
constexpr float kWaitingFrame = 8.0f;
constexpr float kFrameStep = 0.17777778f;
constexpr float kRise = 0.035f, kRiseTurn = 17.0f;
constexpr float kLeapSpeed = 2.7f;
constexpr float kSplashSize = 0.25f;
constexpr float kSplashRing = 4.0f, kSplashLift = 3.0f, kLandingLift = 12.0f;
constexpr int32_t kSplashStepDegrees = 30;
constexpr int32_t kDropFrames = 80;
constexpr float kDropEvery = 3.0f;
constexpr int32_t kDropsAtOnce = 4;
constexpr int32_t kDropLevel = 2;
constexpr float kDropSpread = 10.0f, kDropSpeed = 0.8f;
constexpr int32_t kPuffFirst = 11, kPuffLast = 29;
constexpr VECTOR kDropOffset = {0.0f, 7.0f, 13.0f};
constexpr float kDropFall = 0.04f, kDropShrink = 0.04f, kDropGrow = 1.7f;
constexpr int32_t kDropLife = 60;
constexpr int32_t kPuffAge = 5;
constexpr float kPuffSize = 0.02f;
constexpr float kPuffFrameSpeed = 1.0f;
constexpr float kSprayScale = 0.07f;
constexpr int32_t kSprayType = 6; // the common soft round picture
constexpr int32_t kSprayAttributes = 49;
constexpr uint32_t kDolphinControlFlags = 16;
constexpr int32_t kFullCircle = 0x10000;

// The degrees of a turn as the game's angle.
int32_t Degrees(float d) {
    // The fraction is cut off, so 30 degrees gives 5461.
    return static_cast<int32_t>(d * static_cast<float>(kFullCircle) / 360.0f);
}

float RandomUnit() {
    // For a rand() from 0 to 32767 the result is at least 0 and stays below 1.
    return static_cast<float>(host::rand()) / 32768.0f;
}

// The dolphin's fourth work record: the home position and the drop timer.
VECTOR Home(const Task* task) {
    const TaskWork4* w4 = task->work4;
    return {w4->words[0].f, w4->words[1].f, w4->words[2].f};
}
float& DropTimer(Task* task) {
    // Neither this nor Home checks work4, so callers test it for null first.
    return task->work4->words[3].f;
}
// The TaskWork's userWord is the leap's frame counter; user0 the motion frame.
float& MotionFrame(TaskWork* w) {
    return w->user0.f;
}

// The drops' shared picture (the level block's spray sprite record).
SpriteRecord Spray = {};

void Splash(float x, float y, float z) {
    const VECTOR at{x, y, z};
    CreateWaterSplash(&at, nullptr, kSplashSize);
}

// A drop's TaskWork: position; velocity x and y in user0 and user1, z in scale y; userByte its age,
// userWord its frame counter; scale x its size, scale z its puff marker.
void ThrowDrops(const TaskWork* w, const VECTOR& offset, int32_t counter) {
    for (int32_t i = 0; i < kDropsAtOnce; ++i) {
        Task* drop = CreateTask(kTaskFlagTaskWork, kDropLevel, WaterDropExec);
        // If no task can be made, the rest of this batch is given up and the leap goes on.
        if (drop == nullptr) return;
        TaskWork* d = drop->work;
        // One random value sets the angle, the size and the upward speed together: 0.5 gives 180
        // degrees, a size of 1.5 and a rise of 0.5. A drop further round the circle is therefore
        // also larger and rises faster.
        const float r = RandomUnit();
        const int32_t a = Degrees(r * 360.0f);
        d->position = {w->position.x + offset.x - hxSin(a) * kDropSpread, w->position.y + offset.y,
                       w->position.z + offset.z + hxCos(a) * kDropSpread};
        d->scale.x = r + 1.0f;
        // Only the second drop of a batch can carry the puff mark. With a batch on every fourth
        // run, counters 12, 16, 20, 24 and 28 pass the test, so one leap marks at most five drops.
        d->scale.z = i == 1 && counter > kPuffFirst && counter < kPuffLast ? -1.0f : 0.0f;
        // At heading 0 the velocity points opposite to the drop's offset on the ring, so it flies
        // inward across it. The heading turns the velocity but not the ring.
        d->user0.f = hxSin(w->angle.y + a) * kDropSpeed;
        d->user1.f = r;
        d->scale.y = -hxCos(w->angle.y + a) * kDropSpeed;
    }
}

} // namespace

void DolphinSwitchExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    if (w->mode == kSwitchSetUp) {
        task->destructor = [](Task*) {};
        const CollisionShape sphere{
            0,    ShapeSphere, kSwitchPush, 0,        0, {0.0f, 0.0f, 0.0f}, kSwitchRadiusUnit,
            0.0f, 0.0f,        0.0f,        {0, 0, 0}};
        CreateCollision(task, &sphere, 1, kSwitchKind);
        w->mode = SwitchRunning;
        return;
    }
    if (w->collision == nullptr) return;
    // Worked out on each run, so a change to scale x takes effect: 0 gives 14 and 1.5 gives 35.
    const float radius = (w->scale.x + 1.0f) * kSwitchRadiusUnit;
    w->collision->shapes[0].a = radius;
    SetCollisionRadius(w->collision, radius);
    if (w->collision->flags & CollisionHitNow) {
        // The hit is cleared once read, so the same touch is not handled twice. This path returns
        // before RegisterCollision, so the sphere is not registered on the run that handles a hit.
        w->collision->flags &= static_cast<uint16_t>(~CollisionHitNow);
        // The casts keep the low byte of the whole part: 3.9 gives 3 and -1 gives 255. Nothing
        // here clears the request afterwards, so it stands until it is overwritten.
        TolviskWork.dolphinGroup = static_cast<uint8_t>(static_cast<int32_t>(w->scale.y));
        TolviskWork.dolphinCount = static_cast<float>(static_cast<uint8_t>(static_cast<int32_t>(w->scale.z)));
        return;
    }
    RegisterCollision(w);
}

void DolphinExec(Task* task) {
    if (CheckRangeOutDist(task, kDolphinRangeSq)) return;
    TaskWork* w = task->work;
    switch (w->mode) {
    case kDolphinSetUp:
        task->destructor = [](Task*) {};
        task->display = DrawDolphin;
        // The home must be taken before the leap moves the position, because landing is judged
        // against it.
        if (task->work4 != nullptr) {
            task->work4->words[0].f = w->position.x;
            task->work4->words[1].f = w->position.y;
            task->work4->words[2].f = w->position.z;
            task->work4->words[3].f = 0.0f;
        }
        w->mode = kDolphinWaiting;
        break;
    case kDolphinWaiting: {
        const int32_t number = static_cast<uint8_t>(static_cast<int32_t>(w->scale.x));
        const int8_t group = static_cast<int8_t>(static_cast<int32_t>(w->scale.y));
        // Reset on each waiting run, so the leap begins from frame 8 with its counter at 0.
        MotionFrame(w) = kWaitingFrame;
        w->userWord = 0;
        // The signed group is cast back to a byte, so -1 placed on both switch and dolphin meets
        // as 255. A count of 3 releases numbers 0, 1 and 2; a count of 0 releases none.
        if (static_cast<uint8_t>(group) == TolviskWork.dolphinGroup &&
            TolviskWork.dolphinCount > static_cast<float>(number)) {
            w->mode = kDolphinLeaping;
            PlaySEFollow(kLeapSound, nullptr, 0, kLeapSoundVolume, kLeapSoundFrames, w);
        }
        break;
    }
    case kDolphinLeaping:
        // The move comes first: on the landing run it changes the mode, and DrawDolphin then draws
        // nothing.
        DolphinLeap(task);
        DrawDolphin(task);
        break;
    default:
        DeleteSetObject(task);
        break;
    }
}

void DolphinLeap(Task* task) {
    TaskWork* w = task->work;
    VECTOR offset = kDropOffset;
    // The offset is turned by the heading on a pushed unit matrix, so the current matrix comes
    // back unchanged. At heading 0 the throw point is 7 above and 13 ahead of the dolphin.
    hxPushCurrentMatrix();
    hxUnitMatrix(nullptr);
    hxRotateY(nullptr, w->angle.y);
    VECTOR turned{};
    hxTransformVector(nullptr, &offset, &turned);
    hxPopMatrix1();
    offset = turned;
    float& f = MotionFrame(w);
    f += kFrameStep;
    w->position.y += kRise * f * (kRiseTurn - f);
    w->position.x += hxSin(w->angle.y) * kLeapSpeed;
    w->position.z += hxCos(w->angle.y) * kLeapSpeed;
    const int32_t counter = ++w->userWord;
    if (counter == 1) {
        // The counter is 1 here, so the angle is 30 degrees and the splash sits 2 along x and
        // about 3.5 along z from the dolphin.
        const int32_t a = Degrees(static_cast<float>(kSplashStepDegrees * counter));
        Splash(w->position.x + hxSin(a) * kSplashRing, w->position.y + kSplashLift,
               w->position.z + hxCos(a) * kSplashRing);
    }
    if (counter < kDropFrames && task->work4 != nullptr) {
        // The timer must exceed 3, so batches come at counters 4, 8 and so on, at the latest 76.
        if (++DropTimer(task) > kDropEvery) {
            ThrowDrops(w, offset, counter);
            DropTimer(task) = 0.0f;
        }
    }
    const VECTOR home = task->work4 != nullptr ? Home(task) : w->position;
    // Tested after the move, so the dolphin is already below its start height. The splash uses the
    // landing spot and must come before the position goes back home.
    if (w->position.y < home.y) {
        Splash(w->position.x, w->position.y + kLandingLift, w->position.z);
        w->position = home;
        w->mode = kDolphinGone;
    }
}

void DrawDolphin(Task* task) {
    TaskWork* w = task->work;
    if (w->mode != kDolphinLeaping) return;
    const DolphinArt& art = GetDolphinArt();
    const bool motionA = w->scale.z < 0.0f;
    MOTION* motion = motionA ? art.leapA : art.leapB;
    float& f = MotionFrame(w);
    // Only motion A loops: one of 30 frames wraps on reaching 29. The wrap stands before the skip
    // test, so the frame is kept in range even when nothing is drawn. DolphinLeap adds to the same
    // value, so its next rise is reckoned from the wrapped frame.
    if (motionA && f >= static_cast<float>(motion->frameCount) - 1.0f) f = 0.0f;
    if (DrawsSkipped()) return;
    SetLevelTexList();
    // The flags and the matrix are restored at the end, so an early return has to stay above this
    // line.
    SaveControlFlags();
    DisableControlFlags(~0u);
    EnableControlFlags(kDolphinControlFlags);
    SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateZ(nullptr, w->angle.z);
    hxRotateX(nullptr, w->angle.x);
    hxRotateY(nullptr, w->angle.y);
    DrawShapeMotion(art.tree, motion, art.shape, f);
    hxPopMatrix1();
    ResetMaterialColor();
    RestoreControlFlags();
}

void WaterDropExec(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kDropSetUp:
        // Each new drop refills the shared record. Without a sprite type the record stays as it
        // was, and DrawWaterDrop skips the picture while its texture list is null.
        if (const SpriteTypeDef* type = GetCommonSpriteType(kSprayType))
            Spray =
                SpriteRecord{{0.0f, 0.0f, 0.0f}, kSprayScale, kSprayScale, 0, type->texList, type->frames};
        task->display = WaterDropDisplay;
        w->mode = kDropFlying;
        break;
    case kDropFlying: {
        ++w->userByte;
        // Read before the counter goes up, so the first flying run uses 0. A drop that starts with
        // a rise of 0.5 begins to fall at t = 13.
        const float t = static_cast<float>(w->userWord);
        w->position.x += w->user0.f;
        w->position.y += w->user1.f - kDropFall * t;
        w->position.z += w->scale.y;
        w->scale.x -= kDropShrink * t;
        // Shrinking speeds up with t: a size of 1.5 is used up at t = 9. Held at 0, the drop is
        // still drawn at kDropGrow, 1.7, for the rest of its flight.
        if (w->scale.x < 0.0f) w->scale.x = 0.0f;
        DrawWaterDrop(w);
        if (++w->userWord > kDropLife) w->mode = kDropDone;
        break;
    }
    default:
        DestroyTask(task);
        break;
    }
}

void DrawWaterDrop(TaskWork* w) {
    if (DrawsSkipped()) return;
    const float size = w->scale.x + kDropGrow;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxScale(nullptr, size, size, size);
    if (Spray.texList != nullptr) DrawSprite3D(&Spray, 0, kSprayAttributes);
    hxPopMatrix1();
    // The puff is made while drawing, so a run with skipped draws makes none though the age goes
    // on rising. The age must pass 5, so a marked drop leaves a puff on every sixth flying run
    // when no draws are skipped.
    if (w->scale.z < 0.0f && w->userByte > kPuffAge) {
        // The puff keeps reading its parameters: one record for all of them, the position read at the start.
        static PuffParams puff;
        puff.scale = kPuffSize;
        puff.frameSpeed = kPuffFrameSpeed;
        puff.alpha = puff.red = puff.green = puff.blue = 1.0f;
        puff.position = w->position;
        CreatePuffEx(&puff);
        w->userByte = 0;
    }
}

void WaterDropDisplay(Task* task) {
    DrawWaterDrop(task->work);
}
