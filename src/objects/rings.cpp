/*
 * Runs placed rings (ObjectRing) and dropped rings (DroppedRingExec) as small mode machines that
 * share the collision kind, the ring count and the sparkle. A frame first looks at the hit flag,
 * then moves the ring and registers its collision again; a touch switches it to the sparkle, whose
 * drawing also decides when the ring ends. Losing rings empties the player's count and creates
 * dropped rings, and a placed ring whose floor disappears turns into one as well. TaskWork fields
 * change meaning between modes, so the order in which they are read and overwritten matters.
 */
#include "objects/rings.h"

#include <bit>
#include <cmath>

#include "Advertise/gamestatus.h"
#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/hitquery.h"
#include "collision/shadow.h"
#include "content/objectmodels.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "host/random.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/effects.h"
#include "objects/gameshared.h"
#include "objects/objectmath.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "player/supporttasks.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"
#include "vy/vy_primitives.h"

namespace {

constexpr uint32_t kRingCollisionKind = 7;
// About 2 degrees, with 65536 units to a turn: a full turn takes some 180 frames.
constexpr int32_t kRingTurnStep = 364;
constexpr int32_t kGroundPhases = 9;
// Kept in the unsigned subMode byte as 255, which is why RingWait casts the byte back to int8_t
// before comparing.
constexpr int8_t kNoGroundPhase = -1;
constexpr float kFollowLimit = 8.0f;
// The square of 400, compared with a squared distance to save the root.
constexpr float kCameraNearSq = 160000.0f;
constexpr float kDropBelowRing = 10.0f;
constexpr uint8_t kShadowByteLimit = 50;

constexpr int32_t kSoundCollect = 7;
constexpr int32_t kSoundRingsLost = 0;
constexpr int32_t kSoundDeath = 23;
constexpr int32_t kSoundDeathQ408 = 1431;
constexpr int32_t kMaxDropped = 20;

constexpr uint16_t kStatusThunderBarrier = 0x0002;
constexpr uint16_t kStatusDead = 0x4000;

// Dropped-ring flight.
constexpr int32_t kDroppedRingLevel = 2;
// Work4 is required: its first word holds the ground height and its second the countdown to the
// next ground check.
constexpr uint16_t kDroppedRingFlags = kTaskFlagTaskWork | kTaskFlagWork4;
constexpr float kDropLift = 10.0f;
constexpr float kDropUpSpeed = 4.6f;
constexpr float kDropUpLoss = 0.28f;
constexpr float kDropSpeedLoss = 0.04f;
constexpr float kDropStopFactor = 0.2f;
constexpr float kDropStopStep = 0.08f;
constexpr float kDropDirection = 0.3f;
constexpr float kDropCentre = 3.44f;
constexpr float kDropProbeLift = 6.88f;
constexpr float kDropNoGroundDepth = 100.0f;
constexpr float kSteepSlopeUp = 0.7f;
constexpr uint8_t kDropAgeCollectable = kDroppedRingUntouchable + 1;
constexpr int16_t kRestFrames = 99;
constexpr float kSpinStep = 5.0f;

// Sparkle: three counters 2.5 frames apart, each showing frames 0..6.
constexpr float kSparkleStep = 0.8f;
constexpr int32_t kSparkleFrames = 7;
constexpr int32_t kSparkleSpriteFrames = 8;
constexpr int32_t kSparkleSpriteFlags = 0x29;

// Thunder-barrier pull.
constexpr float kPullStartDistance = 50.0f;
constexpr float kPullStepScale = 1.3f;
constexpr float kPullMinStep = 0.85f;
constexpr float kPullMaxStep = 5.0f;
constexpr float kPullTargetHeight = 7.0f;

constexpr float kLateRingSortBias = 32.0f;
constexpr uint32_t kNoLightAttr = 0x80000;

const CollisionShape kRingShape = {0, ShapeSphere, 0xB0, 0, 0, {0, 0, 0}, 5.0f, 0, 0, 0, {0, 0, 0}};
const CollisionShape kDroppedRingShape = {0,    ShapeSphere, 0xB0, 0, 0,        {0, kDropCentre, 0},
                                          5.0f, 0,           0,    0, {0, 0, 0}};

// Hands out start phases 0 to 8 in turn, so that rings made together do their ground checks on
// different frames. Dropped rings draw from the same counter.
int32_t RingGroundPhase = 0;

SpriteAnimEntry g_ringSparkleFrames[kSparkleSpriteFrames] = {};
SpriteRecord RingSparkleSprite = {};

// The first 32-bit word of a ring's work holds a float (the first sparkle counter, a dropped ring's spin).
float WordF(const TaskWork* w) {
    return std::bit_cast<float>(w->value);
}
void SetWordF(TaskWork* w, float f) {
    w->value = std::bit_cast<uint32_t>(f);
}

float Random01() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

bool PlayerZeroDead() {
    const PlayerWork* p = PlayerWorks[0];
    // A missing player 0 counts as not dead.
    return p != nullptr && (p->itemFlags & kStatusDead) != 0;
}

void Collect() {
    AddRings(1);
    PlaySE(kSoundCollect, nullptr, 1, 0);
}

// The three counters sit in the first work word, scale.x and scale.z, and overwrite a dropped
// ring's spin and direction. scale.y is left alone.
void StartSparkle(TaskWork* w) {
    SetWordF(w, 0.0f);
    w->scale.x = -2.0f;
    w->scale.z = -4.0f;
    InitRingSparkleSprite();
}

Task* CreateDroppedRing(float x, float y, float z, int32_t heading) {
    Task* t = CreateTask(kDroppedRingFlags, kDroppedRingLevel, DroppedRingExec);
    if (t == nullptr) return nullptr;
    t->work->position = VECTOR{x, y, z};
    t->work->angle.y = heading;
    return t;
}

// count rings around the point, headings spread evenly from the base angle (degrees).
void SpreadRings(float x, float y, float z, int32_t count, float baseDegrees) {
    for (int32_t i = 0; i < count; ++i) {
        // Multiplying before dividing keeps the integer result useful: 20 rings stand 18 degrees
        // apart, while i / count would be 0 throughout. A count of 0 never enters the loop, so it
        // cannot divide by zero.
        const float degrees = static_cast<float>(i * 360 / count) + baseDegrees;
        CreateDroppedRing(x, y, z, static_cast<int32_t>(degrees * 65536.0f / 360.0f));
    }
}

// Placed ring, mode 1.
void RingWait(Task* task) {
    TaskWork* w = task->work;
    CollisionInfo* info = w->collision;
    // Any touch uses the ring up and starts the sparkle; the tests below only decide whether it is
    // also counted. With player 0 dead it vanishes uncounted.
    if (info != nullptr && (info->flags & CollisionHitNow) != 0) {
        w->mode = kPlacedRingCollected;
        task->display = DrawRingSparkleTask;
        if (!PlayerZeroDead()) {
            const Task* partner = info->lastPartner != nullptr ? info->lastPartner->owner : nullptr;
            const TaskWork* p1 = PlayerTaskWorks[1];
            if (partner != nullptr && (partner == PlayerTasks[0] ||
                                       (partner == PlayerTasks[1] && p1 != nullptr &&
                                        CharacterIdOf(p1) == kCharacterKipo && PlayerNumberOf(p1) == 1)))
                Collect();
            // A shot keeps the TaskWork of the player who fired it in its word user0.
            if (GetCurrentCharacter() == kCharacterQ408 && partner != nullptr && partner->work != nullptr &&
                partner->work->user0.p != nullptr && partner->work->user0.p == PlayerTaskWorks[0])
                Collect();
            const TaskWork* p0 = PlayerTaskWorks[0];
            if (p0 != nullptr && CharacterIdOf(p0) == kCharacterDunmo && GetHitWorkKind1(w) != nullptr)
                Collect();
        }
        StartSparkle(w);
        return;
    }
    // On a nonzero result RingMagnetPull has registered the collision itself, so the ring is
    // registered once a frame either way.
    if (RingMagnetPull(w) == 0) {
        RegisterCollision(w);
        w->angle.y += kRingTurnStep;
    }
    auto phase = static_cast<int8_t>(w->subMode);
    if (phase != kNoGroundPhase) {
        --phase;
        // Resetting to 8 makes the ground check come round every ninth frame. If the camera is
        // missing or too far away, the check is passed over until the next round.
        if (phase < 0) {
            phase = kGroundPhases - 1;
            const TaskWork* cam = CameraTaskWork;
            if (cam != nullptr) {
                const float dx = cam->position.x - w->position.x, dy = cam->position.y - w->position.y,
                            dz = cam->position.z - w->position.z;
                if (dx * dx + dy * dy + dz * dz < kCameraNearSq) {
                    const float h = GetGroundHeight(w->position.x, w->position.y, w->position.z, &w->angle);
                    if (std::fabs(h - w->scale.y) < kFollowLimit) {
                        // Moving by the change in floor height keeps the ring's clearance: a ring
                        // at 15 over a floor at 10 goes to 17 when the floor rises to 12.
                        w->position.y += h - w->scale.y;
                        w->scale.y = h;
                    } else {
                        // The floor has gone from under the ring: it falls as a dropped ring.
                        w->mode = kPlacedRingEnd;
                        // DroppedRingExec lifts a new ring by 10 in its set-up, so starting 10
                        // lower makes the fall begin at the placed ring's height.
                        CreateDroppedRing(w->position.x, w->position.y - kDropBelowRing, w->position.z,
                                          static_cast<int32_t>(Random01() * 65536.0f));
                    }
                }
            }
        }
        w->subMode = static_cast<uint8_t>(phase);
    }
    DisplayRing(task);
}

void SetUpRing(Task* task) {
    TaskWork* w = task->work;
    CreateCollision(task, &kRingShape, 1, kRingCollisionKind);
    // scale.x arrives as the ground setting and becomes the second sparkle counter below, so it
    // has to be read first.
    const float p1 = w->scale.x;
    w->subMode = static_cast<uint8_t>(p1 == kRingFollowsGround ? TakeRingGroundPhase() : kNoGroundPhase);
    // kNoGround in scale.y also tells DisplayRing to leave out the shadow.
    w->scale.y = p1 == kRingHasNoGround
                     ? kNoGround
                     : GetGroundHeight(w->position.x, w->position.y, w->position.z, &w->angle);
    SetWordF(w, 0.0f);
    w->scale.x = -2.0f;
    w->scale.z = -4.0f;
    w->id = kRingKindMark;
    task->destructor = nullptr;
    task->display = DisplayRing;
    InitRingSparkleSprite();
    w->mode = kPlacedRingWaiting;
}

void DrawRingModel(const TaskWork* w, int32_t angleY) {
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (angleY) hxRotateY(nullptr, angleY);
    const OBJECT* ring = GetSetObjectModel(SetObjectModel::kRing);
    if (LateRingSwitch == 1) {
        // The bias lives in the shared draw state; it goes back to 0 after the call so that later
        // draws do not inherit it.
        GetDrawState().sortBias = kLateRingSortBias;
        LateDrawObject(ring, kLateWritesDepth);
        GetDrawState().sortBias = 0.0f;
    } else {
        DrawObject(ring);
    }
    hxPopMatrix1();
}

void DroppedRingDisplayFlying(Task* task) {
    DrawDroppedRing(task, task->work4->words[0].f);
}

// A resting ring blinks: two frames on, two off.
void DroppedRingDisplayResting(Task* task) {
    if (GetPlayFrames() & 2) DrawDroppedRing(task, task->work->user1.f);
}

// Dropped ring, mode 1 without a touch.
void DroppedRingFly(Task* task) {
    TaskWork* w = task->work;
    TaskWord* words = task->work4->words;
    float& ground = words[0].f;
    float& countdown = words[1].f;
    countdown -= 1.0f;
    // The floor is probed every ninth frame, from a little above the ring's position. With no
    // floor found, the ground is set 100 below the ring, so it goes on falling.
    if (countdown < 0.0f) {
        countdown = kGroundPhases - 1;
        const float h =
            GetGroundHeight(w->position.x, w->position.y + kDropProbeLift, w->position.z, &w->angle);
        ground = h == kNoGround ? w->position.y - kDropNoGroundDepth : h;
    }
    ++w->userWord;
    const float kx = hxSin(w->angle.y) * kDropDirection;
    const float kz = hxCos(w->angle.y) * kDropDirection;
    w->scale.x = kx;
    w->scale.z = kz;
    MATRIX slope;
    hxUnitMatrix(&slope);
    if (w->angle.z) hxRotateZ(&slope, w->angle.z);
    if (w->angle.x) hxRotateX(&slope, w->angle.x);
    float& stop = w->user0.f;
    float& factor = w->user1.f;
    // The speed factor starts at 1 and loses 0.04 per landing, so the ring comes to rest after
    // about twenty. One last, shorter step is taken first.
    if (factor < kDropStopFactor) {
        stop += kDropStopStep;
        w->position.x += kx * kDropDirection / stop;
        w->position.z += kz * kDropDirection / stop;
        factor = ground; // from now on the rest height
        w->mode = kDroppedRingResting;
        task->display = DroppedRingDisplayResting;
        return;
    }
    w->position.x += kx * factor;
    w->position.z += kz * factor;
    float& up = w->scale.y;
    // Once the upward speed is used up the ring stays on the ground. That counts as a landing each
    // frame, so the factor then runs down quickly.
    if (up < 0.0f)
        w->position.y = ground;
    else
        w->position.y += (up - static_cast<float>(w->userWord) / 3.0f) / 3.0f;
    // A landing restarts the fall timer and weakens the next bounce. At the first speed of 4.6 the
    // ring rises for 13 frames, until userWord / 3 exceeds it; after 17 landings at 0.28 each the
    // speed is negative.
    if (w->position.y <= ground) {
        factor -= kDropSpeedLoss;
        up -= kDropUpLoss;
        w->userWord = 0;
    }
    const VECTOR upAxis{0.0f, 1.0f, 0.0f};
    VECTOR turnedUp;
    hxTransformPoint(&slope, &upAxis, &turnedUp);
    // A turned up axis below 0.7 means a slope of more than about 45 degrees. The heading is then
    // taken from the tilted direction vector, which leans downhill, so the ring veers down the
    // slope.
    if (turnedUp.y < kSteepSlopeUp) {
        const VECTOR d{kx, 1.0f, kz};
        VECTOR turned;
        hxTransformPoint(&slope, &d, &turned);
        w->angle.y = hxRadiansToAngle(std::atan2(turned.x, turned.z));
    }
    // Until this age is reached no collision is registered, so fresh rings cannot be picked up at
    // once. The cap keeps the byte from wrapping round and making the ring untouchable again.
    if (w->subMode < kDropAgeCollectable) ++w->subMode;
    if (w->subMode >= kDropAgeCollectable) RegisterCollision(w);
    DrawDroppedRing(task, ground);
    task->display = DroppedRingDisplayFlying;
}

void DroppedRingTaken(Task* task, bool anyPartner) {
    TaskWork* w = task->work;
    CollisionInfo* info = w->collision;
    info->flags &= static_cast<uint16_t>(~CollisionHitNow);
    StartSparkle(w);
    // A dropped ring is drawn 3.44 above its position, while the sparkle is drawn at the position
    // itself, so the position moves up to the ring's centre.
    w->position.y += kDropCentre;
    w->mode = kDroppedRingCollected;
    task->display = DrawRingSparkleTask;
    if (PlayerZeroDead()) return;
    const Task* partner = info->lastPartner != nullptr ? info->lastPartner->owner : nullptr;
    // A flying ring counts only for player 0; a resting one counts whoever touched it. In both
    // cases the ring is already on its way out.
    if (anyPartner || (partner != nullptr && partner == PlayerTasks[0])) Collect();
}

} // namespace

// Only the value 1 selects the late draw, and only for placed rings; DrawDroppedRing does not look
// at it.
int32_t LateRingSwitch = 0;

void ResetRingGroundPhase() {
    RingGroundPhase = 0;
}

int32_t TakeRingGroundPhase() {
    const int32_t phase = RingGroundPhase;
    RingGroundPhase = phase + 1 >= kGroundPhases ? 0 : phase + 1;
    return phase;
}

void InitRingSparkleSprite() {
    TEXLIST* list = GetRingSparkleTexList();
    // At least 1, because the loop below takes the frame number modulo this count. With 4 textures
    // the eight entries run 0 to 3 twice.
    const int32_t textures =
        list != nullptr && list->nbTexture > 0 ? static_cast<int32_t>(list->nbTexture) : 1;
    for (int32_t i = 0; i < kSparkleSpriteFrames; ++i)
        g_ringSparkleFrames[i] =
            SpriteAnimEntry{32, 32, 16, 16, 0, 0, 255, 255, static_cast<int16_t>(i % textures)};
    RingSparkleSprite = SpriteRecord{{0.0f, 0.0f, 0.0f}, 1.0f, 1.0f, 0, list, g_ringSparkleFrames};
}

void ObjectRing(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    switch (w->mode) {
    // A ring that starts in the idle mode is set up on its third call and tests for a touch from
    // the fourth, so its position and parameters must be in place by then.
    case kPlacedRingIdle:
        w->mode = kPlacedRingIdle2;
        break;
    case kPlacedRingIdle2:
        w->mode = kPlacedRingSetUp;
        break;
    case kPlacedRingSetUp:
        SetUpRing(task);
        break;
    case kPlacedRingWaiting:
        RingWait(task);
        break;
    case kPlacedRingCollected:
        DrawRingSparkle(w);
        break;
    case kPlacedRingEnd:
        // A ring with a set status entry has to leave through the set manager; one created without
        // an entry is simply destroyed.
        if (task->setStatus != nullptr)
            DeleteSetObject(task);
        else
            DestroyTask(task);
        break;
    default:
        break;
    }
}

void DisplayRing(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped() || !IsSphereVisible(&w->position, 20.0f)) return;
    if (w->userByte < kShadowByteLimit && w->scale.y != kNoGround) DrawShadowBlob(w, w->scale.y);
    SaveMaterialAttr();
    DisableMaterialAttr(kNoLightAttr, kNoLightAttr);
    SetCommonTexList();
    DrawRingModel(w, w->angle.y);
    RestoreMaterialAttr();
}

void DrawRingSparkle(TaskWork* w) {
    // The counters stand still during a pause, so repeated drawing does not use up the sparkle.
    if (!IsGamePaused()) {
        SetWordF(w, WordF(w) + kSparkleStep);
        w->scale.x += kSparkleStep;
        w->scale.z += kSparkleStep;
    }
    // Skipped draws also skip the end test at the bottom. The counters have moved on by then, and
    // the next drawn frame still finds them past the limit.
    if (DrawsSkipped()) return;
    ResetMaterialColor();
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    SetTexList(RingSparkleSprite.texList);
    const float counters[3] = {WordF(w), w->scale.x, w->scale.z};
    const TaskWork* cam = CameraTaskWork;
    for (int32_t i = 0; i < 3; ++i) {
        // The cast cuts towards zero, so a counter of -0.4 gives frame 0. That frame has scale 0,
        // so nothing shows early.
        const auto n = static_cast<int32_t>(counters[i]);
        if (n < 0 || n >= kSparkleFrames) continue;
        hxPushCurrentMatrix();
        hxTranslate(nullptr, w->position.x - 2.0f * float(i), w->position.y - 0.15f * float(n),
                    w->position.z - 2.0f * float(i));
        // Turning by the camera's y and then x angle makes the flat sprite face the camera.
        if (cam != nullptr) {
            if (cam->angle.y) hxRotateY(nullptr, cam->angle.y);
            if (cam->angle.x) hxRotateX(nullptr, cam->angle.x);
        }
        const float s = 0.05f * float(n);
        hxScale(nullptr, s, s, s);
        DrawSprite3D(&RingSparkleSprite, n, kSparkleSpriteFlags);
        hxPopMatrix1();
    }
    // The third counter starts last, at -4, so it decides the end, after about 15 frames. Dropped
    // rings come through here too and get the placed rings' end value in their mode byte, so the
    // two mode lists must agree on it.
    if (static_cast<int32_t>(w->scale.z) > kSparkleFrames) w->mode = kPlacedRingEnd;
}

void DrawRingSparkleTask(Task* task) {
    DrawRingSparkle(task->work);
}

// Returns 1 whenever player 0 has the barrier, even for a ring too far away to move, because the
// collision is registered here in that case.
int32_t RingMagnetPull(TaskWork* w) {
    const TaskWork* p0 = PlayerTaskWorks[0];
    const PlayerWork* pw = PlayerWorks[0];
    if (p0 == nullptr || pw == nullptr || (pw->itemFlags & kStatusThunderBarrier) == 0) return 0;
    const float dx = p0->position.x - w->position.x, dy = p0->position.y - w->position.y,
                dz = p0->position.z - w->position.z;
    const float d = hxSignedSqrt(dx * dx + dy * dy + dz * dz);
    // userWord counts the frames of pull, so a ring once caught is followed beyond 50 units for as
    // long as the barrier lasts.
    if (d < kPullStartDistance || w->userWord != 0) {
        // The aim is a point 7 units along the player's own up axis, so it stays right when the
        // player runs on a wall or ceiling.
        const VECTOR lift = TurnByAngles(p0->angle, VECTOR{0.0f, kPullTargetHeight, 0.0f});
        const VECTOR target{p0->position.x + lift.x, p0->position.y + lift.y, p0->position.z + lift.z};
        float step = std::fmin(d, kPullStartDistance) * kPullStepScale / kPullStartDistance;
        step = std::fmin(std::fmax(step, kPullMinStep), kPullMaxStep);
        const VECTOR& v = pw->localSpeed;
        // The player's speed scales the step so that the ring can keep up. At distance 50 the step
        // is 1.3; at speed 4 the factor is 3, which makes it 3.9. Close in, the minimum of 0.85
        // applies before this factor.
        step *= std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z) * 0.5f + 1.0f;
        VECTOR moved;
        GetPointTowards(&w->position, &target, step, &moved);
        w->position = moved;
        ++w->userWord;
    }
    RegisterCollision(w);
    return 1;
}

void DropPlayerRings(int32_t player) {
    // The random number is drawn before the early returns, so each call takes one from the
    // generator whatever happens next. Moving it down would shift the game's random sequence.
    const float base = Random01() * 360.0f;
    if (player != 0) return;
    const int32_t n = GetRings();
    if (n == 0) {
        KillPlayer(0);
        PlaySE(GetCurrentCharacter() == kCharacterQ408 ? kSoundDeathQ408 : kSoundDeath, nullptr, 1, 0);
        return;
    }
    // At most 20 rings fly out, but the whole count is lost: with 57 rings, 20 appear and the
    // counter goes to 0.
    const int32_t count = n < kMaxDropped ? n : kMaxDropped;
    ResetRings();
    const TaskWork* p0 = PlayerTaskWorks[0];
    const VECTOR at = p0 != nullptr ? p0->position : VECTOR{0.0f, 0.0f, 0.0f};
    SpreadRings(at.x, at.y, at.z, count, base);
    PlaySE(kSoundRingsLost, nullptr, 1, 0);
}

void ScatterRingsAt(float x, float y, float z, int32_t count) {
    const float base = Random01() * 360.0f;
    if (count <= 0) return;
    SpreadRings(x, y, z, count, base);
}

void DroppedRingExec(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kDroppedRingSetUp: {
        // Stands in for the floor until the first probe, which comes one to nine frames later
        // depending on the phase. It is taken before the lift below.
        task->work4->words[0].f = w->position.y - kDropNoGroundDepth;
        task->work4->words[1].f = static_cast<float>(TakeRingGroundPhase());
        CreateCollision(task, &kDroppedRingShape, 1, kRingCollisionKind);
        task->destructor = nullptr;
        w->position.y += kDropLift;
        w->scale.y = kDropUpSpeed;
        // user1 is the horizontal speed factor in flight and becomes the rest height once the ring
        // lies still.
        w->user1.f = 1.0f;
        w->user0.f = 1.0f;
        SetWordF(w, Random01() * 65536.0f);
        w->userWord = 0;
        w->subMode = 0;
        w->id = kRingKindMark;
        w->mode = kDroppedRingFlying;
        break;
    }
    case kDroppedRingFlying:
        if (w->collision != nullptr && (w->collision->flags & CollisionHitNow) != 0)
            DroppedRingTaken(task, false);
        else
            DroppedRingFly(task);
        break;
    case kDroppedRingResting:
        if (w->collision != nullptr && (w->collision->flags & CollisionHitNow) != 0) {
            DroppedRingTaken(task, true);
            break;
        }
        RegisterCollision(w);
        // The counter was restarted by the last landing, so the ring lies for about 99 frames. It
        // can be collected on the blinked-off frames as well.
        ++w->userWord;
        DroppedRingDisplayResting(task);
        task->display = DroppedRingDisplayResting;
        if (w->userWord > kRestFrames) w->mode = kDroppedRingEnd;
        break;
    case kDroppedRingEnd:
        FreeTask(task);
        break;
    case kDroppedRingCollected:
        DrawRingSparkle(w);
        break;
    default:
        break;
    }
}

void DrawDroppedRing(Task* task, float groundHeight) {
    TaskWork* w = task->work;
    // The shadow shrinks with height: full size on the ground, half at about 33 units above it and
    // a quarter at 100.
    const float s = 1.0f / (std::fabs(w->position.y - groundHeight) * 0.03f + 1.0f);
    SetCommonTexList();
    hxPushCurrentMatrix();
    // Raised 0.4 above the floor so that the shadow does not flicker against it, then tilted by
    // the ring's z and x angles.
    hxTranslate(nullptr, w->position.x, groundHeight + 0.4f, w->position.z);
    if (w->angle.z) hxRotateZ(nullptr, w->angle.z);
    if (w->angle.x) hxRotateX(nullptr, w->angle.x);
    hxScale(nullptr, s, s, s);
    LateDrawObjectClipBias(&DropShadowObject, s);
    hxPopMatrix1();
    SaveMaterialAttr();
    DisableMaterialAttr(kNoLightAttr, kNoLightAttr);
    // The spin, in degrees, advances here and not in the exec, so a blinking ring turns only on
    // the frames it is drawn. At 5 degrees a draw, a turn takes 72 draws.
    if (!IsGamePaused()) SetWordF(w, WordF(w) + kSpinStep);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y + kDropCentre, w->position.z);
    const auto spin = static_cast<int32_t>(WordF(w) * 65536.0f / 360.0f);
    if (spin) hxRotateY(nullptr, spin);
    DrawObject(GetSetObjectModel(SetObjectModel::kRing));
    hxPopMatrix1();
    RestoreMaterialAttr();
}
