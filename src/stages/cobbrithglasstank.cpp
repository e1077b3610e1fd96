/*
 * Runs a breakable water tank as a small state machine and spawns the bubbles, glass shards and
 * water gush that go with it. KowareSuisouInit fills the work words, adds the collision and hands
 * over to KowareSuisouExec, which goes from whole to bursting on a hit and from bursting to broken
 * one run later. The hit stores the push in the tank's scale.x and scale.z, and Burst reads it on
 * that next run. Bubbles and shards are children stepped through RunChildTasks, while the gush is
 * a separate task that ends itself.
 */
#include "stages/cobbrithglasstank.h"

#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/cobbrithtankart.h"
#include "gamedraw.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "render/draw3d.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/levelstate.h"
#include "stages/topplerocks.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kRangeSq = 1000000.0f;
constexpr uint32_t kTankKind = 4;
constexpr uint16_t kChildFlags = kTaskFlagMotionWork | kTaskFlagTaskWork;
constexpr int32_t kBurstSound = 309;
constexpr float kPushLength = 0.7f, kBrokenStep = 5.19f, kShrink = 0.05f;
constexpr int32_t kPhaseStep = 100;
constexpr float kBob = 6.0f, kFloatHeight = 35.0f;
constexpr int32_t kBubbleWait = 60;
constexpr float kBubbleSpread = 26.0f, kBubbleRiseFrom = 9.0f, kBubbleTop = 60.0f;
constexpr float kBubbleSpeed = 0.2f, kBubbleSpeedRange = 0.5f, kBubbleWaitRange = 100.0f;
constexpr int32_t kBubbleSpriteFlags = 50;
constexpr float kShardFall = 0.14f, kShardLift = 0.5f, kShardFade = 0.05f;
constexpr float kShardSpinY = 1800.0f, kShardSpinX = 3000.0f;
constexpr int32_t kShardRest = 30;
constexpr float kGushHeight = 40.0f, kGushSpeed = -1.0f, kGushFall = 0.8f, kGushGrow = 0.04f,
                kGushFade = 0.1f;
constexpr int32_t kGushGrowAfter = 10, kGushFadeAfter = 20, kGushTicks = 3, kGushNodes = 4;

enum : uint8_t { kShardFlying = 3, kShardFalling, kShardResting, kShardFading };
enum : uint8_t { kGushRising = 0, kGushPlaying = 1 };

// Tank word use: the bubble timer in userWord, the frame in user0.f, the frame step in user1.f, the
// figure's height in scale.y, its heading in angle.x, the phase in value, the pushes in scale.x and
// scale.z, the figure's size in the MotionWork's speed.x.

float Unit() {
    return StageRandomUnit();
}

// Gives 0 when the action or its motion is missing, and both callers rely on it: the tank then
// skips its frame wrap, and the gush compares its frame with -1 and ends on its first playing
// step.
int32_t MotionFrames(const ACTION* action) {
    return action != nullptr && action->motion != nullptr ? static_cast<int32_t>(action->motion->frameCount)
                                                          : 0;
}

// A shard: alpha in user1.f, the floor in scale.y, the node in user0, the counter in value; the velocity
// and spins in the MotionWork (spins in words 0 and 1).
void ShardExec(Task* task);

void ShardDisplay(Task* task) {
    const TaskWork* w = task->work;
    const auto* node = static_cast<const OBJECT*>(w->user0.p);
    if (DrawsSkipped() || node == nullptr) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateX(nullptr, w->angle.x);
    hxRotateY(nullptr, w->angle.y);
    // The first value is 0 for a new shard and sinks to -1 as it fades, so 0 is the unfaded end of
    // the range here.
    SetMaterialARGB(w->user1.f, 0.0f, 0.0f, 0.0f);
    LateDrawModelClip(node->model, 0, 1.0f);
    ResetMaterialColor();
    hxPopMatrix1();
}

void ShardExec(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    switch (w->mode) {
    case kShardFlying:
    case kShardFalling: {
        w->angle.y = (w->angle.y + m->words[0].i) & 0xFFFF;
        w->angle.x = (w->angle.x + m->words[1].i) & 0xFFFF;
        // The move uses the speed from before gravity, the landing test the speed after it. With
        // the floor at 0, a falling shard at 1.0 with speed -0.9 tests 1.0 - 1.04 = -0.04, so it
        // comes to rest, and its last move leaves it at 0.1.
        const float vy = m->speed.y;
        m->speed.y -= kShardFall;
        // Landing is tested only once the speed has turned negative, so a rising shard can't come
        // to rest. Both tests can pass in the same run, as the second sees the mode set by the
        // first.
        if (w->mode == kShardFlying && m->speed.y < 0.0f) w->mode = kShardFalling;
        if (w->mode == kShardFalling && w->scale.y >= w->position.y + m->speed.y) w->mode = kShardResting;
        w->position.x += m->speed.x;
        w->position.y += vy;
        w->position.z += m->speed.z;
        break;
    }
    case kShardResting:
        if (++w->value >= static_cast<uint32_t>(kShardRest)) w->mode = kShardFading;
        break;
    case kShardFading:
        w->user1.f -= kShardFade;
        // From 0 at 0.05 a run the fade takes about 20 runs. The return keeps the destroyed task
        // from being drawn below.
        if (w->user1.f <= -1.0f) {
            w->user1.f = -1.0f;
            DestroyTask(task);
            return;
        }
        break;
    default:
        break;
    }
    ShardDisplay(task);
}

// A bubble: the top in scale.y, the speed in scale.x.
void BubbleExec(Task* task) {
    TaskWork* w = task->work;
    // The climb from 9 to 60 above the tank's position is 51 units: about 255 runs at the slowest
    // speed, 0.2, and about 73 at 0.7.
    w->position.y += w->scale.x;
    if (w->position.y > w->scale.y) {
        DestroyTask(task);
        return;
    }
    SpriteRecord* sprite = GetCobbrithTankArt().bubble;
    if (DrawsSkipped() || sprite == nullptr) return;
    // The sprite record belongs to the shared art, so each bubble writes its own position just
    // before drawing.
    sprite->pos = w->position;
    SetBlendMode(0, 8);
    SetBlendMode(1, 10);
    SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
    DrawSprite3D(sprite, 0, kBubbleSpriteFlags);
    ResetMaterialColor();
}

void GlassTankDisplay(Task* task) {
    const TaskWork* w = task->work;
    const CobbrithTankArt& art = GetCobbrithTankArt();
    if (DrawsSkipped()) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    // The inner matrix level keeps the tank's turn, angle.y, away from the figure, which is turned
    // by angle.x after the pop.
    hxPushCurrentMatrix();
    hxRotateY(nullptr, w->angle.y);
    if (art.glassTankBody != nullptr) DrawObject(art.glassTankBody);
    // The run that detects the hit has already set the bursting mode when it draws, so the broken
    // model shows one run before the shards are created.
    if (w->mode == kGlassTankWhole)
        LateDrawObjectClip(art.glassTankGlass, 0, 1.0f);
    else if (art.glassTankBroken != nullptr)
        LateDrawModelClip(art.glassTankBroken->model, 0, 1.0f);
    hxPopMatrix1();
    const float s = task->motionWork->speed.x;
    // A size of 0 or less drops the figure for good, which is how the shrinking in
    // KowareSuisouExec ends.
    if (s > 0.0f && art.glassTankFigure != nullptr) {
        hxTranslate(nullptr, 0.0f, w->scale.y, 0.0f);
        hxRotateY(nullptr, w->angle.x);
        hxScale(nullptr, s, 1.0f, s);
        DrawActionLateEx(art.glassTankFigure, w->user0.f, 0, static_cast<int32_t>(std::max(1.0f, s)));
    }
    hxPopMatrix1();
}

// Turns each node of the shard model's sibling list into a child task and starts the gush. It must
// run after the hit has stored the push, and it leaves the tank in the broken mode, so it runs
// once per tank. A shard or gush that can't be created is skipped.
void Burst(Task* task) {
    TaskWork* w = task->work;
    if (Task* gush = CreateTask(kTaskFlagTaskWork, 3, TankSplashInit)) gush->work->position = w->position;
    for (const OBJECT* n = GetCobbrithTankArt().glassTankShards; n != nullptr; n = n->sibling)
        if (Task* shard = CreateChildTask(kChildFlags, ShardExec, task)) {
            TaskWork* s = shard->work;
            MotionWork* m = shard->motionWork;
            s->position = {w->position.x + n->pos.x, w->position.y + n->pos.y, w->position.z + n->pos.z};
            // Only the direction counts, as the 0.1 cancels in the division: a node at x 3, z 4
            // gives 0.3 and 0.4, length 0.5, so 0.6 and 0.8. A node on the axis gets no outward
            // part and flies with the push alone.
            const float dx = n->pos.x * 0.1f, dz = n->pos.z * 0.1f, l = std::sqrt(dx * dx + dz * dz);
            const float ux = l > 0.0f ? dx / l : 0.0f, uz = l > 0.0f ? dz / l : 0.0f;
            s->scale.y = w->position.y;
            s->user0.p = const_cast<OBJECT*>(n);
            s->user1.f = 0.0f;
            s->mode = kShardFlying;
            // The push of 0.7 adds to an outward speed of 1, so shards on the side facing the
            // hitter leave at about 0.3 and those on the far side at up to 1.7.
            m->speed = {w->scale.x + ux, kShardLift + Unit(), w->scale.z + uz};
            m->words[0].i = static_cast<int32_t>((Unit() - 0.5f) * kShardSpinY);
            m->words[1].i = static_cast<int32_t>((Unit() - 0.5f) * kShardSpinX);
            shard->display = ShardDisplay;
        }
    RunChildTasks(task);
    w->user1.f = kBrokenStep;
    w->mode = kGlassTankBroken;
}

// Advances the figure's heading, frame and bob in every mode, then handles the mode and draws. A
// nonzero range result returns before any of this.
void KowareSuisouExec(Task* task) {
    if (CheckRangeOutDist(task, kRangeSq) != 0) return;
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    if (const TaskWork* camera = CameraTaskWork)
        w->angle.x = hxRadiansToAngle(
            std::atan2(camera->position.x - w->position.x, camera->position.z - w->position.z));
    const int32_t frames = MotionFrames(GetCobbrithTankArt().glassTankFigure);
    w->user0.f += w->user1.f;
    // The wrap subtracts instead of resetting, which keeps the fraction: with 31 frames, 31.5
    // becomes 1.5. The last frame is never shown as such, since reaching it already wraps.
    if (frames > 1 && w->user0.f >= float(frames - 1)) w->user0.f -= float(frames - 1);
    // At 100 units a run a full bob of 65536 takes about 655 runs, and the figure's height swings
    // between 29 and 41.
    w->value = static_cast<uint32_t>((static_cast<int32_t>(w->value) + kPhaseStep) & 0xFFFF);
    w->scale.y = hxSin(static_cast<int32_t>(w->value)) * kBob + kFloatHeight;
    switch (w->mode) {
    case kGlassTankWhole: {
        const CollisionInfo* partner = w->collision != nullptr ? w->collision->lastPartner : nullptr;
        if ((w->flags & CollisionWorkTouched) != 0 && partner != nullptr && partner->kind != 0) {
            // A partner without an owner or work is treated as being at the tank itself, so the
            // push is zero and the shards only spread outward.
            const VECTOR from = partner->owner != nullptr && partner->owner->work != nullptr
                                    ? partner->owner->work->position
                                    : w->position;
            const VECTOR push = GlassTankPush(w->position, from);
            w->scale.x = push.x;
            w->scale.z = push.z;
            w->flags &= static_cast<uint16_t>(~(CollisionWorkDamaged | CollisionWorkTouched));
            w->mode = kGlassTankBursting;
            // Clears the bubbles now, so that the children created by Burst on the next run are
            // the shards alone. This path also returns before RegisterCollision, which is called
            // only while the tank is whole.
            FreeChildTasks(task);
            PlaySE(kBurstSound, task, 1, 0);
            GlassTankDisplay(task);
            return;
        }
        RegisterCollision(w);
        if (w->userWord == 0) {
            if (Task* bubble = CreateChildTask(kTaskFlagTaskWork, BubbleExec, task)) {
                bubble->work->position = {w->position.x + (Unit() - 0.5f) * kBubbleSpread,
                                          w->position.y + kBubbleRiseFrom,
                                          w->position.z + (Unit() - 0.5f) * kBubbleSpread};
                bubble->work->scale.y = w->position.y + kBubbleTop;
                bubble->work->scale.x = kBubbleSpeed + kBubbleSpeedRange * Unit();
            }
            // The wait is drawn anew even if no bubble could be created. It lies between 0 and 100
            // runs, and 0 brings the next bubble on the following run.
            w->userWord = static_cast<int16_t>(std::lround(Unit() * kBubbleWaitRange));
        } else {
            --w->userWord;
        }
        RunChildTasks(task);
        break;
    }
    case kGlassTankBursting:
        Burst(task);
        break;
    default:
        RunChildTasks(task);
        // The size falls from 1 by 0.05 a run, about 20 runs in all, and the test stops it once it
        // is below zero.
        if (m->speed.x >= 0.0f) m->speed.x -= kShrink;
        break;
    }
    GlassTankDisplay(task);
}

// The gush: frame in user0.f, alpha in user1.f, height in scale.y, size in scale.x, speed in scale.z,
// texture ticks in userByte and frame in userWord.
void TankSplashExec(Task* task) {
    TaskWork* w = task->work;
    const CobbrithTankArt& art = GetCobbrithTankArt();
    // In this mode the height drops from 40, starting at speed -1 and gaining 0.8 a run. After
    // nine runs it has fallen 37.8, so the tenth brings it to 0 and starts the motion.
    if (w->mode == kGushRising) {
        w->scale.y += w->scale.z;
        w->scale.z -= kGushFall;
        if (w->scale.y <= 0.0f) {
            w->scale.y = 0.0f;
            w->mode = kGushPlaying;
        }
    } else {
        w->user0.f += 1.0f;
        const int32_t frames = MotionFrames(art.gush);
        if (w->user0.f >= float(frames - 1)) {
            DestroyTask(task);
            return;
        }
        // Widening starts past frame 10 and fading past frame 20, so a long enough motion reaches
        // alpha -1 around frame 30.
        if (w->user0.f > float(kGushGrowAfter)) w->scale.x += kGushGrow;
        if (w->user0.f > float(kGushFadeAfter)) w->user1.f -= kGushFade;
    }
    if (++w->userByte >= kGushTicks) {
        w->userByte = 0;
        w->userWord = static_cast<int16_t>((w->userWord + 1) % kTankFallFrames);
        int32_t k = 0;
        for (OBJECT* n = art.gush != nullptr && art.gush->object != nullptr ? art.gush->object->child
                                                                            : nullptr;
             n != nullptr && k < kGushNodes; n = n->sibling, ++k)
            if (n->model != nullptr && n->model->materialCount != 0) {
                // Only the low 16 bits, the texture index, are replaced, and the high bits are
                // kept. The write goes into the shared model, so gushes alive together overwrite
                // each other's frame.
                uint32_t& t = n->model->materials[0].texture;
                t = (t & 0xFFFF0000u) | static_cast<uint32_t>(w->userWord);
            }
    }
    if (DrawsSkipped() || art.gush == nullptr) return;
    SetTexList(art.waterTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y + w->scale.y, w->position.z);
    hxScale(nullptr, w->scale.x, 1.0f, w->scale.x);
    SetMaterialARGB(w->user1.f, 0.0f, 0.0f, 0.0f);
    DrawActionLateEx(art.gush, w->user0.f, 0, static_cast<int32_t>(std::max(1.0f, w->scale.x)));
    ResetMaterialColor();
    hxPopMatrix1();
}

} // namespace

VECTOR GlassTankPush(const VECTOR& tank, const VECTOR& hitter) {
    const float dx = tank.x - hitter.x, dz = tank.z - hitter.z, l = std::sqrt(dx * dx + dz * dz);
    // Avoids a division by zero. Otherwise a tank 3 and 4 units away from the hitter in x and z,
    // distance 5, gives 0.42 and 0.56.
    if (l == 0.0f) return {0.0f, 0.0f, 0.0f};
    return {dx / l * kPushLength, 0.0f, dz / l * kPushLength};
}

void KowareSuisouInit(Task* task) {
    TaskWork* w = task->work;
    if (task->motionWork == nullptr) {
        DeleteSetObject(task);
        return;
    }
    w->user0.f = 0.0f;
    w->user1.f = 1.0f;
    w->mode = kGlassTankWhole;
    task->motionWork->speed.x = 1.0f;
    w->angle.x = 0;
    w->scale = {0.0f, 0.0f, 0.0f};
    // A random start phase over the full turn lets tanks set up together bob out of step.
    w->value = static_cast<uint32_t>(static_cast<int32_t>(Unit() * 65536.0f));
    w->userWord = kBubbleWait;
    const CollisionShape glass{0,     ShapeCylinder, 0x21, 0,    0x8400,   {0.0f, 35.0f, 0.0f},
                               15.0f, 34.0f,         0.0f, 0.0f, {0, 0, 0}};
    CreateCollision(task, &glass, 1, kTankKind);
    task->exec = KowareSuisouExec;
    task->display = GlassTankDisplay;
    task->destructor = FreeChildTasksStub;
    KowareSuisouExec(task);
}

void TankSplashInit(Task* task) {
    TaskWork* w = task->work;
    w->scale = {1.0f, kGushHeight, kGushSpeed};
    w->user0.f = 0.0f;
    w->user1.f = 0.0f;
    w->userByte = 0;
    w->userWord = 0;
    w->mode = kGushRising;
    task->exec = TankSplashExec;
    TankSplashExec(task);
}
