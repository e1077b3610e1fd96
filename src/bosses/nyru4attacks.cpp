/*
 * Runs the boss's four attacks (leap, tail slam, tail whip and split) and the slam object,
 * shockwaves, blobs and droplets they set loose. Each attack is a step machine on the boss's
 * subMode, moved on by its state function and ended by a request for the swim mode. The slam state
 * spawns an animated object that in turn spawns the shockwaves. In the split, boss and blobs talk
 * through that same subMode: the boss idles until the last blob writes it, and the other blobs
 * watch it to know when to burst. The whip swaps the body's tail for a spring chain in the boss's
 * extra record, which the state function resets, Nyru4DrawTail steps and Nyru4TailPoints reads to
 * place hit shapes.
 */
#include "bosses/nyru4attacks.h"

#include "Advertise/bitmaptext.h"
#include "bosses/bossstate.h"
#include "bosses/nyru4.h"
#include "bosses/nyru4boss.h"
#include "bosses/nyru4lake.h"
#include "bosses/nyrueffects.h"
#include "bosses/nyruservices.h"
#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/nyru4art.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "host/random.h"
#include "lib3d/action.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/sortdraw.h"
#include "lib3d/trig.h"
#include "player/playertables.h"
#include "soundqueue.h"
#include "task.h"
#include "vibration.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kEffectLevel = 3;
constexpr float kTwoPi = 6.283184f;

// Leap.
constexpr float kLeapFrame = 9.1f, kLeapSpeed = 2.68f;
constexpr float kFirstWaveSpeed = 4.0f, kExtraWaveSpeed = 2.0f, kExtraWaveSpread = 10.0f;
constexpr float kExtraWaveChance = 0.2f;
constexpr int8_t kExtraWaves = 4;
constexpr int32_t kLeapSound = 373, kSplashSound = 366, kSlamSound = 357;

// Slam and shockwave.
constexpr float kSlamHeight = 24.859f;
constexpr int32_t kSlamHeldSound = 374, kSecondWaveDelay = 45;
constexpr int32_t kShockwaveKind = 4, kShockwaveBoxes = 5;
// Offsets from the wave's yaw in 16-bit angle units: 3094 is about 17 degrees and 6188 about 34,
// so the five boxes span an arc of about 68 degrees.
constexpr int32_t kRingAngles[kShockwaveBoxes] = {0, 3094, -3094, 6188, -6188};
// Growing by 0.01 a frame up to 1.3, a wave lasts about 130 frames, and its boxes end about 250
// units out (192 * 1.3).
constexpr float kRingRadius = 192.0f, kBoxLength = 26.0f, kShockGrow = 0.01f, kShockEnd = 1.3f;
constexpr float kShockBroad = 10000.0f;
constexpr CollisionShape kBoxShape{0,         ShapeBox, 0x70, 0xE1,  ShapeDamageable | ShapeWorldOffset,
                                   {0, 0, 0}, 26.0f,    5.0f, 10.0f, 0.0f,
                                   {0, 0, 0}};
enum : uint8_t { kSlamPlay = 0, kSlamSecond = 1 };

// Tail whip.
constexpr int32_t kWhipRise = 30, kWhipSound = 372, kWhipSoundLife = 120, kWhipSoundVolume = 128;
constexpr float kWhipLift = 1.0f;
// In 16-bit angle units a frame: -910 is about 5 degrees, 546 about 3 and 1820 about 10.
constexpr int32_t kWhipSwing = -910, kWhipReturn = 546, kKick = 1820, kKickFrames = 4;
// Growing from 1 to 3 takes 134 frames (2 / 0.015, rounded up); shrinking back is three times as
// fast and takes about 45.
constexpr float kTailGrow = 0.015f, kTailShrink = 0.045f, kTailLongest = 3.0f, kTailShortest = 1.0f;
constexpr float kTrailChance = 0.7f;
constexpr int32_t kDrawMount[3] = {0xFA60, 0x2154, 0xFBC8};  // Z, X, Y
constexpr int32_t kShapeMount[3] = {0xFBC8, 0x2154, 0xFA60}; // Z, X, Y
constexpr int32_t kMountPoint = 7;
constexpr int32_t kTailShapeA = 4, kTailShapeB = 5;

// Split, blobs and droplets.
constexpr int32_t kSplitHold = 120, kSplitWait = 90, kSplitGrow = 150;
// This is 1 / kSplitGrow, so 150 steps bring the scale from 0 to 1; change the two together.
constexpr float kSplitGrowStep = 0.006666667f;
constexpr int32_t kBlobs = 4, kBlobApart = 60, kDroplets = 32;
constexpr VECTOR kBlobStart[kBlobs] = {{1, 3, 0}, {-1, 3, 0}, {0, 3, 1}, {0, 3, -1}};
constexpr CollisionShape kBlobShape{0,    ShapeSphere, 0x77, 0x22, ShapeDamageable, {0, 0, 0},
                                    8.0f, 0.0f,        0.0f, 0.0f, {0, 0, 0}};
constexpr int32_t kBlobKind = 4;
constexpr float kBlobJump = 3.0f, kBlobBounce = 1.5f, kBlobAim = 2.5f, kBlobSteer = 0.3f;
constexpr float kBlobDeep = -20.0f, kBlobSprayAbove = 19.0f, kBlobSpray = 5.0f;
// Counts the last hit too: a blob bounces on hits 1 to 3 and dives on hit 4.
constexpr int32_t kBlobBounces = 4;
constexpr float kWobbleKeep = 0.996f, kWobblePull = 0.318f, kWobbleKick = 0.05f;
constexpr float kBlobTrailChance = 0.3f;
constexpr float kDropletSpeed = 5.0f, kDropletKeep = 0.93f, kDropletPull = 0.001f;
constexpr int32_t kDropletLife = 150;
constexpr float kDropletLifeSpread = 0.5f * 60.0f;
constexpr int32_t kSpriteAttr = 34, kSpriteFlags = 4, kBlendAdd = 10, kBlendSource = 8, kBlendRestore = 6;
constexpr float kDropletShade = 0.5f;
constexpr float kDrawBias = 100.0f;

// Shockwaves spawned since the last Nyru4ResetAttacks; a spawn that fails is not counted.
int32_t g_shockwaves = 0;

// Gives 0 up to but not including 1, provided host::rand stays within 0 to 32767.
float Random() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

// May be null, so callers test it before reading a position.
const TaskWork* Player1() {
    return PlayerTaskWorks[0];
}

// False while the motion is still being linked in, so a state waiting on this acts only once the
// motion itself plays, not during the blend into it.
bool MotionRuns(const NyruBody& body, uint16_t m) {
    return body.motion.current == m && body.motion.mode != kCtrlLink;
}

// Returns 0 when the entry, its action or its motion is missing. The whip waits while the frame is
// below this value, so a missing motion lets it go on rather than hold it forever.
float MotionLastFrame(const NyruBody& body) {
    const ActionEntry* e =
        body.motion.actions != nullptr ? &body.motion.actions[body.motion.current] : nullptr;
    if (e == nullptr || e->action == nullptr || e->action->motion == nullptr) return 0.0f;
    return static_cast<float>(e->action->motion->frameCount) - 1.0f;
}

void RequestSwim(TaskWork* w) {
    Nyru4Request(w, kNyru4ModeSwim);
}

// A wave at the point travelling away from the boss at the speed.
void WaveAwayFrom(const VECTOR& boss, const VECTOR& at, float speed) {
    float dx = at.x - boss.x, dz = at.z - boss.z;
    const float l = std::sqrt(dx * dx + dz * dz);
    // A point straight above or below the boss gives no direction: the division is skipped, dx and
    // dz stay 0 and the wave is spawned with no velocity.
    if (l > 0.0f) {
        dx /= l;
        dz /= l;
    }
    const VECTOR v{dx * speed, 0.0f, dz * speed};
    Nyru4SpawnWave(VECTOR{at.x, kNyru4Surface, at.z}, &v);
}

// Tail chain -----------------------------------------------------------------------------------------------

// The six node matrices of the chain for the mount's rotation (Z, X, Y).
void ChainMatrices(const Task* task, const Nyru4BossExtra* x, const int32_t mount[3],
                   MATRIX out[kNyru4TailNodes]) {
    const TaskWork* w = task->work;
    const float* at = NyruBodyPoints[kMountPoint].position;
    MATRIX m{};
    hxUnitMatrix(&m);
    hxTranslate(&m, at[0], at[1], at[2]);
    hxRotateZ(&m, w->angle.z);
    hxRotateX(&m, w->angle.x);
    hxRotateY(&m, 0x8000 - w->angle.y);
    hxRotateZ(&m, mount[0]);
    hxRotateX(&m, mount[1]);
    hxRotateY(&m, mount[2]);
    // Scaling x once at the root, before the walk, stretches the whole chain, because every later
    // node offset goes through this matrix.
    hxScale(&m, x->tailLength, 1.0f, 1.0f);
    const OBJECT* node = GetNyru4Art()->tail;
    for (int32_t i = 0; i < kNyru4TailNodes && node != nullptr; ++i, node = node->child) {
        // A node past the last segment falls back to segment 0, which keeps the index in range; it
        // turns by that segment's speed instead of its angle.
        const Nyru4TailSegment& s = x->tail[i < kNyru4TailSegments ? i : 0];
        const int32_t* add = i < kNyru4TailSegments ? s.angle : s.speed;
        hxTranslate(&m, node->pos.x, node->pos.y, node->pos.z);
        hxRotateZ(&m, node->ang.z + add[2]);
        hxRotateX(&m, node->ang.x + add[0]);
        hxRotateY(&m, node->ang.y + add[1]);
        hxScale(&m, node->scl.x, node->scl.y, node->scl.z);
        out[i] = m;
    }
}

// Moves the tail on by one step. Each segment is a damped spring pulled back to angle 0, and a
// kick travels down the chain from segment to segment.
void StepChain(Nyru4BossExtra* x) {
    for (Nyru4TailSegment& s : x->tail)
        for (int32_t a = 0; a < 3; ++a) {
            // The new speed is worked out before the angle moves, so the angle uses it in the same
            // step. The cast drops the fraction toward zero, which lets small speeds die out
            // completely.
            s.speed[a] = static_cast<int32_t>(static_cast<float>(s.speed[a]) * x->tailDamping -
                                              static_cast<float>(s.angle[a]) * x->tailSpring);
            s.angle[a] += s.speed[a];
        }
    if (x->kickIndex >= kNyru4TailSegments) return;
    // The kick waits for the timer to go below zero: from 4, four steps return at 3, 2, 1 and 0
    // and the fifth kicks, so kicks come five steps apart.
    if (--x->kickTimer >= 0) return;
    ++x->kickIndex;
    x->kickTimer = kKickFrames;
    // The index was raised just above, so it is tested again before use; once it reaches
    // kNyru4TailSegments the kicks are over.
    if (x->kickIndex < kNyru4TailSegments) x->tail[x->kickIndex].speed[1] += kKick;
}

// Shockwave ------------------------------------------------------------------------------------------------

void Nyru4ShockwaveShapes(TaskWork* w) {
    CollisionInfo* info = w->collision;
    if (info == nullptr) return;
    const float s = w->scale.x;
    for (int32_t i = 0; i < kShockwaveBoxes && i < info->shapeCount; ++i) {
        const int32_t a = w->angle.y + kRingAngles[i];
        CollisionShape& box = info->shapes[i];
        box.offset = VECTOR{w->position.x + hxCos(a) * s * kRingRadius, w->position.y,
                            w->position.z + hxSin(a) * s * kRingRadius};
        box.rot = ANGLE3{0, 0x8000 - a, 0};
        box.a = s * kBoxLength;
    }
    // The boxes move up to about 250 units away from the task's position, so the overall radius is
    // kept far larger than that.
    info->radius = kShockBroad;
}

void Nyru4DrawShockwave(const TaskWork* w) {
    if (DrawsSkipped()) return;
    const float s = w->scale.x;
    float r, g, b;
    // Both colour formulas give 0 at scale 1, so there is no jump between them. Below 1, red and
    // green start negative and blue at 1, all closing on 0; above 1, the three fall together, to
    // -0.5 at scale 1.15 and -1 at 1.3.
    if (s > 1.0f) {
        r = g = b = (kShockEnd - s) / 0.3f - 1.0f;
    } else {
        r = -0.14453125f * (1.0f - s);
        g = -(1.0f - s);
        b = 1.0f - s;
    }
    SetMaterialARGB(0.0f, r, g, b);
    SetTexList(GetNyru4Art()->columnList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, 0x8000 - w->angle.y);
    hxScale(nullptr, s, 1.0f, s);
    LateDrawObjectClip(GetNyru4Art()->shockwave, 0, std::max(s, 1.0f));
    hxPopMatrix1();
    ResetMaterialColor();
}

void Nyru4ShockwaveExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kNyru4EffectSetUp) {
        StartVibration(0, 1);
        // The bearing is taken once, on the first frame, so the wave keeps its direction however
        // the player moves afterwards. Without a player the yaw stays as it was.
        if (const TaskWork* p = Player1())
            w->angle.y = NyruBearing(p->position.x, p->position.z, w->position.x, w->position.z);
        w->scale.x = 0.0f;
        w->mode = kNyru4EffectRun;
    }
    w->scale.x += kShockGrow;
    if (w->scale.x >= kShockEnd) {
        FreeTask(task);
        return;
    }
    // The boxes are placed before they are registered so that the collision pass gets this frame's
    // size and not the last one's.
    Nyru4ShockwaveShapes(w);
    RegisterCollision(w);
    Nyru4DrawShockwave(w);
}

// Tail-slam object -------------------------------------------------------------------------------------

float SlamLastFrame() {
    const ACTION* a = GetNyru4Art()->slam[0];
    return a->motion != nullptr ? static_cast<float>(a->motion->frameCount) - 1.0f : 0.0f;
}

void Nyru4DrawSlam(const TaskWork* w) {
    if (DrawsSkipped()) return;
    SetTexList(GetNyru4Art()->tailList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    for (ACTION* a : GetNyru4Art()->slam)
        DrawActionMeshSortedEx(a, w->scale.x, 1, 0);
    hxPopMatrix1();
}

// Plays the slam animation, with scale.x serving as the frame counter, and spawns a shockwave when
// it ends. With the boss's gauge at 1 or less the object stays on its last frame and sends a
// second wave.
void Nyru4SlamExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kSlamPlay) {
        // The length of the first action decides the end for all the actions drawn, since they
        // share one frame counter.
        if (w->scale.x < SlamLastFrame()) {
            w->scale.x += 1.0f;
            Nyru4DrawSlam(w);
            return;
        }
        PlaySEHeld(kSlamHeldSound, nullptr, 3, 0);
        Nyru4SpawnShockwave(&w->position.x);
        if (GetBossGauge().value <= 1.0f) {
            w->mode = kSlamSecond;
            w->userWord = kSecondWaveDelay;
            Nyru4DrawSlam(w);
            return;
        }
    } else {
        // Counting down from 45, the second wave comes on the 45th call after the first one.
        if (--w->userWord > 0) {
            Nyru4DrawSlam(w);
            return;
        }
        Nyru4SpawnShockwave(&w->position.x);
    }
    StopSE(kSlamHeldSound);
    FreeTask(task);
}

// Blobs and droplets --------------------------------------------------------------------------------------

struct BlobRecord {
    VECTOR velocity;
    int32_t number;
    int32_t bounces;
    // Offset from scale 1 on each axis: 0.05 draws the blob 5 percent larger along that axis.
    float wobble[3];
    float wobbleSpeed[3];
    int32_t timer;
};

struct DropletRecord {
    VECTOR velocity;
    int32_t life;
};

// Task destructor shared by blobs and droplets. It releases the record held in user0, so the exec
// functions need only free their task.
void FreeRecord(Task* task) {
    GameFree(task->work->user0.p);
    task->work->user0.p = nullptr;
}

void Nyru4DrawDroplet(const TaskWork* w) {
    if (DrawsSkipped()) return;
    Nyru4BeginGlow(w, kDropletShade);
    LateDrawSprite3D(Nyru4SparkleSprite(), 0, kSpriteAttr, kSpriteFlags);
    Nyru4EndGlow();
}

void Nyru4DropletExec(Task* task) {
    TaskWork* w = task->work;
    auto* r = static_cast<DropletRecord*>(w->user0.p);
    const Task* boss = GetNyru4Boss();
    if (r == nullptr || boss == nullptr) {
        FreeTask(task);
        return;
    }
    // The random start is drawn here, on the droplet's first run, and not at the spawn.
    if (w->mode == kNyru4EffectSetUp) {
        const float s = Random() * kDropletSpeed;
        const int32_t a = static_cast<int32_t>(Random() * 65536.0f),
                      b = static_cast<int32_t>(Random() * 65536.0f);
        // Angle a is the elevation and b the heading, which together make a unit vector, so the
        // speed is s whatever the direction: 0 up to 5.
        r->velocity = VECTOR{hxSin(b) * hxCos(a) * s, hxSin(a) * s, hxCos(b) * hxCos(a) * s};
        // The random part is 0 to 29 after the cast, so a life is 121 to 150 frames.
        r->life = kDropletLife - static_cast<int32_t>(Random() * kDropletLifeSpread);
        w->mode = kNyru4EffectRun;
    }
    const VECTOR& at = boss->work->position;
    VECTOR& v = r->velocity;
    // Drag keeps 93 percent of the speed, while a pull that grows with distance draws the droplet
    // to the boss: 100 units away adds 0.1 a frame. The boss's position is read every frame, so
    // droplets follow it.
    v = VECTOR{v.x * kDropletKeep + (at.x - w->position.x) * kDropletPull,
               v.y * kDropletKeep + (at.y - w->position.y) * kDropletPull,
               v.z * kDropletKeep + (at.z - w->position.z) * kDropletPull};
    w->position = VECTOR{w->position.x + v.x, w->position.y + v.y, w->position.z + v.z};
    if (--r->life <= 0) {
        FreeTask(task);
        return;
    }
    Nyru4DrawDroplet(w);
}

void Nyru4SpawnDroplet(const VECTOR& at) {
    Task* t = CreateTask(kTaskFlagTaskWork, kEffectLevel, Nyru4DropletExec);
    if (t == nullptr) return;
    auto* r = static_cast<DropletRecord*>(GameCalloc(1, sizeof(DropletRecord)));
    if (r == nullptr) {
        FreeTask(t);
        return;
    }
    t->work->user0.p = r;
    // Attached only once the record is in user0; a failure before this point frees a task that
    // owns nothing.
    t->destructor = FreeRecord;
    t->work->position = at;
}

// Steps a lightly damped spring on each axis; with these constants one swing takes about 11
// frames.
void Nyru4BlobWobble(BlobRecord* r) {
    for (int32_t i = 0; i < 3; ++i) {
        r->wobbleSpeed[i] = r->wobbleSpeed[i] * kWobbleKeep - r->wobble[i] * kWobblePull;
        r->wobble[i] += r->wobbleSpeed[i];
    }
}

void Nyru4DrawBlob(const TaskWork* w, const BlobRecord* r) {
    if (DrawsSkipped()) return;
    SetTexList(GetNyru4Art()->bodyList);
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendAdd);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, 0x8000 - w->angle.y);
    hxScale(nullptr, 1.0f + r->wobble[0], 1.0f + r->wobble[1], 1.0f + r->wobble[2]);
    DrawState& ds = GetDrawState();
    // The bias and the blend modes are shared draw state, so both are put back after the draw to
    // keep them off whatever is drawn next.
    ds.sortBias = kDrawBias;
    DrawObjectMeshSortedPreset(GetNyru4Art()->blob);
    ds.sortBias = 0.0f;
    hxPopMatrix1();
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendRestore);
}

// Turns the horizontal direction into angle units, with +x as 0: a blob thrown along -x has an
// atan2 of pi and gets 32768, half a turn.
int32_t HeadingOf(const VECTOR& v) {
    return v.x == 0.0f ? 0 : static_cast<int32_t>(std::atan2(v.z, v.x) * 65536.0f / kTwoPi);
}

// The switch changes only velocity and mode; the position moves once, after it. Landing and
// surface tests therefore see the position reached on the frame before.
void BlobExec(Task* task) {
    TaskWork* w = task->work;
    auto* r = static_cast<BlobRecord*>(w->user0.p);
    Task* bossTask = GetNyru4Boss();
    if (r == nullptr || bossTask == nullptr) {
        FreeTask(task);
        return;
    }
    VECTOR& v = r->velocity;
    switch (w->mode) {
    case kNyru4BlobSetUp:
        v = kBlobStart[r->number];
        // The blobs fly and land alike, so this wait alone sets them apart: 0, 60, 120 and 180
        // frames. It also makes the highest number the last to dive, on which the hand-over to the
        // boss depends.
        r->timer = r->number * kBlobApart;
        w->mode = kNyru4BlobThrown;
        [[fallthrough]];
    case kNyru4BlobThrown:
        v.y -= kNyru4Gravity;
        w->angle.y = HeadingOf(v);
        // The blob starts at height 0, so the height test alone could end the throw at once; the
        // speed test holds it back until the blob comes down.
        if (w->position.y <= 0.0f && v.y <= 0.0f) {
            w->position.y = 0.0f;
            v = VECTOR{0.0f, 0.0f, 0.0f};
            w->mode = kNyru4BlobWait;
        }
        break;
    case kNyru4BlobWait:
        if (r->timer-- > 0) break;
        v.y = kBlobJump;
        w->mode = kNyru4BlobBounce;
        break;
    case kNyru4BlobBounce:
        // The camera's look lasts for one frame, so it is asked for again on every frame of the
        // bounce.
        Nyru4CameraLookOnce(&w->position);
        if (Random() < kBlobTrailChance) NyruSpawnAttackTrail(&w->position.x, &w->position.x, 1);
        v.y -= kNyru4Gravity;
        w->angle.y = HeadingOf(v);
        // Only a falling blob counts a hit. Without the speed test, one still below the surface on
        // its way up would count another on each frame.
        if (v.y < 0.0f && w->position.y <= kNyru4Surface) {
            PlaySE(kSplashSound, nullptr, 1, 0);
            NyruSpawnSplash(w, 24, 1.5f, 0.0f);
            // The blob widens along x and z and flattens along y. The speeds are set, not added
            // to, so a hit replaces whatever wobble speed was left.
            r->wobbleSpeed[0] = kWobbleKick;
            r->wobbleSpeed[1] = -kWobbleKick;
            r->wobbleSpeed[2] = kWobbleKick;
            ++r->bounces;
            if (r->bounces < kBlobBounces) {
                VECTOR aim{0.0f, 0.0f, 0.0f};
                if (const TaskWork* p = Player1()) {
                    const float dx = p->position.x - w->position.x, dz = p->position.z - w->position.z;
                    const float l = std::sqrt(dx * dx + dz * dz);
                    if (l > 0.0f) aim = VECTOR{dx / l * kBlobAim, 0.0f, dz / l * kBlobAim};
                }
                // The first hit aims straight at the player, dropping the throw's direction. Later
                // hits turn only 30 percent of the way: with v.x 2.5 and aim.x -2.5, v.x becomes
                // 1. With no player, or one exactly above, the aim is 0 and the blob slows down.
                if (r->bounces == 1) {
                    v.x = aim.x;
                    v.z = aim.z;
                } else {
                    v.x += (aim.x - v.x) * kBlobSteer;
                    v.z += (aim.z - v.z) * kBlobSteer;
                }
                v.y = kBlobBounce;
            } else {
                w->mode = kNyru4BlobDive;
            }
        }
        break;
    case kNyru4BlobDive:
        v.y -= kNyru4Gravity;
        if (w->position.y <= kBlobDeep) {
            v = VECTOR{0.0f, 0.0f, 0.0f};
            // Wakes the boss out of its idle step. Only the last blob does this, as the others are
            // under by then.
            if (r->number == kBlobs - 1) bossTask->work->subMode = kNyru4SplitBlobsDone;
            w->mode = kNyru4BlobUnder;
        }
        break;
    case kNyru4BlobUnder:
        // The test is >= and not == because the boss may already have moved on to a later split
        // step when a blob looks. It relies on those steps having higher values than
        // kNyru4SplitBlobsDone. Each blob bursts into 32 droplets, so four make 128.
        if (bossTask->work->subMode >= kNyru4SplitBlobsDone && bossTask->work->subMode != kNyru4SubExit) {
            for (int32_t i = 0; i < kDroplets; ++i)
                Nyru4SpawnDroplet(w->position);
            FreeTask(task);
            return;
        }
        break;
    default:
        break;
    }
    w->position = VECTOR{w->position.x + v.x, w->position.y + v.y, w->position.z + v.z};
    Nyru4BlobWobble(r);
    RegisterCollision(w);
    Nyru4DrawBlob(w, r);
    if (w->position.y >= kBlobSprayAbove)
        Nyru4SpawnSpray(VECTOR{w->position.x + Random() * 2.0f * kBlobSpray - kBlobSpray, kNyru4Surface,
                               w->position.z + Random() * 2.0f * kBlobSpray - kBlobSpray});
}

// A blob at the boss; false when no task or record could be had.
bool Nyru4SpawnBlob(const TaskWork* boss, int32_t n) {
    Task* t = CreateTask(kTaskFlagTaskWork, kEffectLevel, Nyru4BlobExec);
    if (t == nullptr) return false;
    auto* r = static_cast<BlobRecord*>(GameCalloc(1, sizeof(BlobRecord)));
    if (r == nullptr || CreateCollision(t, &kBlobShape, 1, kBlobKind) == 0) {
        // The destructor is not attached yet, so the record has to be freed by hand here.
        GameFree(r);
        FreeTask(t);
        return false;
    }
    r->number = n;
    t->work->user0.p = r;
    t->destructor = FreeRecord;
    t->work->position = boss->position;
    return true;
}

} // namespace

// Leap ----------------------------------------------------------------------------------------------------

void Nyru4LeapState(Task* task) {
    TaskWork* w = task->work;
    Nyru4Body* r = GetNyru4Body(task);
    Nyru4BossExtra* x = GetNyru4Extra(task);
    if (r == nullptr || x == nullptr) return;
    switch (w->subMode) {
    case kNyru4LeapStart:
        Nyru4SetShapeSet(w, Nyru4ShapesOn);
        r->body.motion.requested = Nyru4MotionLeap;
        x->velocity = VECTOR{0.0f, 0.0f, 0.0f};
        x->movement = Nyru4MoveHold;
        w->subMode = kNyru4LeapTakeOff;
        break;
    case kNyru4LeapTakeOff: {
        // Both tests are needed: until the leap motion is current and fully linked, the frame
        // belongs to something else.
        if (!MotionRuns(r->body, Nyru4MotionLeap) || r->body.motion.frame < kLeapFrame) break;
        PlaySE(kLeapSound, nullptr, 1, 0);
        Nyru4AddRipple(w->position);
        x->velocity.y = kLeapSpeed;
        x->movement = Nyru4MoveFree | Nyru4MoveBuoyant;
        // The first wave starts halfway to the player and runs on toward them: with the boss at x
        // 0 and the player at x 100 on the same z, it starts at 50 and moves 4 a frame along +x.
        // Without a player the halfway point is the boss itself and the wave stands still.
        const VECTOR p = Player1() != nullptr ? Player1()->position : w->position;
        const VECTOR half{(w->position.x + p.x) * 0.5f, kNyru4Surface, (w->position.z + p.z) * 0.5f};
        WaveAwayFrom(w->position, half, kFirstWaveSpeed);
        x->extraWaves = kExtraWaves;
        w->subMode = kNyru4LeapFlight;
        break;
    }
    case kNyru4LeapFlight:
        // One chance in five per frame, at most four waves in a flight; any left when the boss
        // lands are dropped.
        if (x->extraWaves > 0 && Random() <= kExtraWaveChance) {
            const VECTOR at{w->position.x + Random() * 2.0f * kExtraWaveSpread - kExtraWaveSpread,
                            kNyru4Surface,
                            w->position.z + Random() * 2.0f * kExtraWaveSpread - kExtraWaveSpread};
            WaveAwayFrom(w->position, at, kExtraWaveSpeed);
            --x->extraWaves;
        }
        // The boss may still be under the surface just after take-off, so the landing also needs
        // it to be falling.
        if (x->velocity.y < 0.0f && w->position.y < kNyru4Surface) {
            PlaySE(kSplashSound, nullptr, 1, 0);
            Nyru4AddRipple(w->position);
            w->subMode = kNyru4LeapLanded;
        }
        break;
    case kNyru4LeapLanded:
        // Nothing in this state asks for the swim motion; it waits until that motion is running
        // and only then gives up control.
        if (MotionRuns(r->body, Nyru4MotionSwim)) RequestSwim(w);
        break;
    default:
        break;
    }
}

// Tail slam ----------------------------------------------------------------------------------------------

void Nyru4SlamState(Task* task) {
    TaskWork* w = task->work;
    Nyru4Body* r = GetNyru4Body(task);
    Nyru4BossExtra* x = GetNyru4Extra(task);
    if (r == nullptr || x == nullptr) return;
    switch (w->subMode) {
    case kNyru4SlamStart:
        Nyru4SetShapeSet(w, Nyru4ShapesOff);
        r->body.motion.requested = Nyru4MotionSlam;
        x->velocity = VECTOR{0.0f, 0.0f, 0.0f};
        x->movement = Nyru4MoveHold;
        x->turn = Nyru4TurnPlayer;
        w->subMode = kNyru4SlamStrike;
        break;
    case kNyru4SlamStrike: {
        // The strike comes on the first frame the slam motion plays unlinked, and the step changes
        // at once so that only one slam object is spawned.
        if (!MotionRuns(r->body, Nyru4MotionSlam)) break;
        const float at[3] = {w->position.x, kSlamHeight, w->position.z};
        Nyru4SpawnSlam(at);
        Nyru4AddRipple(w->position);
        PlaySE(kSlamSound, nullptr, 1, 0);
        w->subMode = kNyru4SlamStruck;
        break;
    }
    case kNyru4SlamStruck:
        w->subMode = kNyru4SlamRecover;
        break;
    case kNyru4SlamRecover:
        if (MotionRuns(r->body, Nyru4MotionSwim)) RequestSwim(w);
        break;
    default:
        break;
    }
}

Task* Nyru4SpawnSlam(const float point[3]) {
    Task* t = CreateTask(kTaskFlagTaskWork, kEffectLevel, Nyru4SlamExec);
    if (t == nullptr) return nullptr;
    t->work->position = VECTOR{point[0], point[1], point[2]};
    // Also the slam's frame counter, so this starts the animation at frame 0.
    t->work->scale.x = 0.0f;
    return t;
}

Task* Nyru4SpawnShockwave(const float point[3]) {
    Task* t = CreateTask(kTaskFlagTaskWork, kEffectLevel, Nyru4ShockwaveExec);
    if (t == nullptr) return nullptr;
    CollisionShape boxes[kShockwaveBoxes];
    // The boxes start as plain copies with no offset; the wave's first run places them before they
    // are registered.
    std::fill(boxes, boxes + kShockwaveBoxes, kBoxShape);
    if (CreateCollision(t, boxes, kShockwaveBoxes, kShockwaveKind) == 0) {
        FreeTask(t);
        return nullptr;
    }
    t->work->position = VECTOR{point[0], point[1], point[2]};
    ++g_shockwaves;
    return t;
}

// Gives the file-local BlobExec a task function that other files can name.
void Nyru4BlobExec(Task* task) {
    BlobExec(task);
}

int32_t Nyru4ShockwavesMade() {
    return g_shockwaves;
}

void Nyru4ResetAttacks() {
    g_shockwaves = 0;
}

// Tail whip -----------------------------------------------------------------------------------------------

void Nyru4TailWhipState(Task* task) {
    TaskWork* w = task->work;
    Nyru4Body* r = GetNyru4Body(task);
    Nyru4BossExtra* x = GetNyru4Extra(task);
    if (r == nullptr || x == nullptr) return;
    NyruBody& body = r->body;
    switch (w->subMode) {
    case kNyru4WhipStart:
        Nyru4SetShapeSet(w, Nyru4ShapesOn);
        x->turn = Nyru4TurnPlayer;
        body.target[1] = kNyru4Surface;
        // Added to the speed the boss already has, not set, so the rise carries on from the swim's
        // movement.
        x->velocity.y += kWhipLift;
        x->timer = kWhipRise;
        Nyru4AddRipple(w->position);
        PlaySE(kSlamSound, nullptr, 1, 0);
        body.motion.requested = Nyru4MotionStand;
        w->subMode = kNyru4WhipRise;
        break;
    case kNyru4WhipRise:
        if (--x->timer > 0) break;
        body.motion.requested = Nyru4MotionWhip;
        x->velocity = VECTOR{0.0f, 0.0f, 0.0f};
        x->movement = Nyru4MoveHold;
        x->turn = Nyru4TurnNone;
        w->subMode = kNyru4WhipWindUp;
        break;
    case kNyru4WhipWindUp:
        if (MotionRuns(body, Nyru4MotionWhip)) w->subMode = kNyru4WhipSwing;
        break;
    case kNyru4WhipSwing:
        if (!MotionRuns(body, Nyru4MotionWhip) || body.motion.frame < MotionLastFrame(body)) break;
        x->tailLength = kTailShortest;
        // The body's own tail is hidden in the same step that turns the chain on, and the retract
        // step undoes both together; otherwise the boss would show two tails or none.
        Nyru4SetTreeHidden(Nyru4BodyTailNode(), 1);
        x->drawing |= Nyru4DrawTailOut;
        x->turn = Nyru4TurnNone;
        PlaySEFollow(kWhipSound, nullptr, 1, kWhipSoundVolume, kWhipSoundLife, w);
        for (Nyru4TailSegment& s : x->tail) {
            // Clears what is left of an earlier whip before giving every segment the same turn
            // about Y.
            s = Nyru4TailSegment{};
            s.speed[1] = kWhipSwing;
        }
        w->subMode = kNyru4WhipExtend;
        break;
    case kNyru4WhipExtend:
        x->tailLength += kTailGrow;
        if (x->tailLength < kTailLongest) break;
        // The way back adds a turn about Z to the motion the segments still have.
        for (Nyru4TailSegment& s : x->tail)
            s.speed[2] -= kWhipReturn;
        PlaySEFollow(kWhipSound, nullptr, 1, kWhipSoundVolume, kWhipSoundLife, w);
        w->subMode = kNyru4WhipRetract;
        break;
    case kNyru4WhipRetract:
        x->tailLength -= kTailShrink;
        if (x->tailLength > kTailShortest) break;
        x->tailLength = kTailShortest;
        Nyru4SetTreeHidden(Nyru4BodyTailNode(), 0);
        x->drawing = static_cast<uint8_t>(x->drawing & ~Nyru4DrawTailOut);
        BossState.motionFlags = static_cast<uint8_t>(BossState.motionFlags & ~0x2);
        body.motion.requested = Nyru4MotionWhipEnd;
        w->subMode = kNyru4WhipRecover;
        break;
    case kNyru4WhipRecover:
        if (MotionRuns(body, Nyru4MotionSwim)) RequestSwim(w);
        break;
    default:
        break;
    }
    // Tested after the switch, so it sees the new step, and it relies on the steps from rise to
    // retract having rising values. The count test protects the read of shape 5.
    if (w->subMode >= kNyru4WhipRise && w->subMode <= kNyru4WhipRetract && Random() < kTrailChance &&
        w->collision != nullptr && w->collision->shapeCount > kTailShapeB) {
        const VECTOR& c = w->collision->shapes[kTailShapeB].offset;
        NyruSpawnAttackTrail(&c.x, &c.x, 1);
    }
}

void Nyru4DrawTail(Task* task) {
    Nyru4BossExtra* x = GetNyru4Extra(task);
    if (x == nullptr || (x->drawing & Nyru4DrawTailOut) == 0 || DrawsSkipped()) return;
    // The chain is stepped here and nowhere else, so it stands still on frames whose drawing is
    // skipped. Stepping it in Nyru4TailPoints as well would run the whip at double speed.
    StepChain(x);
    MATRIX m[kNyru4TailNodes];
    ChainMatrices(task, x, kDrawMount, m);
    const OBJECT* node = GetNyru4Art()->tail;
    for (int32_t i = 0; i < kNyru4TailNodes && node != nullptr; ++i, node = node->child) {
        if (node->model == nullptr) continue;
        hxPushMatrix(&m[i]);
        DrawModel(node->model);
        hxPopMatrix1();
    }
}

// Moves two hit shapes to tail nodes 4 and 5 while the chain is out, taking the translation row of
// each matrix. It reads the chain's angles without changing them.
void Nyru4TailPoints(Task* task) {
    Nyru4BossExtra* x = GetNyru4Extra(task);
    TaskWork* w = task->work;
    if (x == nullptr || (x->drawing & Nyru4DrawTailOut) == 0 || w->collision == nullptr ||
        w->collision->shapeCount <= kTailShapeB)
        return;
    MATRIX m[kNyru4TailNodes];
    ChainMatrices(task, x, kShapeMount, m);
    w->collision->shapes[kTailShapeA].offset = VECTOR{m[4].m[3][0], m[4].m[3][1], m[4].m[3][2]};
    w->collision->shapes[kTailShapeB].offset = VECTOR{m[5].m[3][0], m[5].m[3][1], m[5].m[3][2]};
}

// Split ---------------------------------------------------------------------------------------------------

void Nyru4SplitState(Task* task) {
    TaskWork* w = task->work;
    Nyru4Body* r = GetNyru4Body(task);
    Nyru4BossExtra* x = GetNyru4Extra(task);
    if (r == nullptr || x == nullptr) return;
    switch (w->subMode) {
    case kNyru4SplitStart:
        Nyru4SetShapeSet(w, Nyru4ShapesOn);
        r->body.target[1] = kNyru4Surface;
        Nyru4AddRipple(w->position);
        r->body.motion.requested = Nyru4MotionStand;
        x->timer = kSplitHold;
        x->drawing = Nyru4DrawReform;
        w->scale = VECTOR{1.0f, 1.0f, 1.0f};
        Nyru4StartOrbs();
        NyruGlowVisible = 0;
        w->subMode = kNyru4SplitHold;
        break;
    case kNyru4SplitHold:
        if (--x->timer > 0) break;
        x->drawing = static_cast<uint8_t>(x->drawing & ~Nyru4DrawReform);
        // Set before the blobs are spawned, since each one copies this position as its starting
        // point.
        w->position.y = 0.0f;
        Nyru4SetShapeSet(w, Nyru4ShapesOff);
        // The last blob wakes the boss; without it (no task free) the boss re-forms at once.
        w->subMode = kNyru4SplitBlobsDone;
        for (int32_t n = 0; n < kBlobs; ++n)
            if (Nyru4SpawnBlob(w, n) && n == kBlobs - 1) w->subMode = kNyru4SplitBlobsOut;
        break;
    case kNyru4SplitBlobsDone:
        x->timer = kSplitWait;
        w->subMode = kNyru4SplitWait;
        break;
    case kNyru4SplitWait:
        if (--x->timer > 0) break;
        x->drawing |= Nyru4DrawReform;
        // Shrunk to nothing before the shapes come back on, so the boss grows out of a point over
        // the next 150 frames.
        w->scale = VECTOR{0.0f, 0.0f, 0.0f};
        Nyru4SetShapeSet(w, Nyru4ShapesOn);
        x->timer = kSplitGrow;
        NyruReleaseOrbs();
        w->subMode = kNyru4SplitGrow;
        break;
    case kNyru4SplitGrow:
        w->scale =
            VECTOR{w->scale.x + kSplitGrowStep, w->scale.y + kSplitGrowStep, w->scale.z + kSplitGrowStep};
        if (--x->timer > 0) break;
        x->drawing = Nyru4DrawBody;
        NyruGlowVisible = 1;
        RequestSwim(w);
        break;
    // kNyru4SplitBlobsOut ends up here on purpose: the boss does nothing until the last blob
    // changes its subMode.
    default:
        break;
    }
}
