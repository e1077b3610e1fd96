/*
 * Runs three hazards: a bed of spikes that rises and sinks, a pivot that swings one or two iron
 * balls on chains, and an iron ball that bounces on the spot. An init function turns the placed
 * angles and scale into settings and then hands over to a per-frame exec. The swinging hazard is a
 * tree of tasks, pivot, balls, then links, run from the top down so that a child places itself
 * from its parent's current values. General task fields such as userByte, subMode, user0 and
 * userWord mean something different in each hazard, so check the init before reusing one.
 */
#include "objects/hazards.h"

#include <cmath>

#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "collision/objphysics.h"
#include "collision/shadow.h"
#include "content/objectmodels.h"
#include "fenwold/display.h"
#include "gamedraw.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/objectmath.h"
#include "objects/rings.h"
#include "objects/spriteeffects.h"
#include "player/player.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"

namespace {

constexpr uint32_t kHazardKind = 4;
constexpr uint32_t kNoLightAttr = 0x80000;

// Spikes.
enum : uint8_t { kSpikesDown = 0, kSpikesRising = 1, kSpikesUp = 2, kSpikesSinking = 3 };
constexpr float kCell = 15.0f;
constexpr float kHalfCell = 7.5f;
constexpr int16_t kRestFrames = 60;
constexpr int16_t kMoveFrames = 10;
// Ten frames of 0.6 make the full height of 6.0, so kMoveFrames, kMoveStep and kSpikeTop have to
// change together.
constexpr float kMoveStep = 0.6f;
constexpr float kSpikeTop = 6.0f;
constexpr int32_t kPointsShape = 1;
constexpr int32_t kUpright = 0x4000;
constexpr int32_t kQuarterMask = 0xC000;

// Shape 0 is the bed and shape 1 the points. Their half sizes are zero here because InitSpikes
// fills them in on a local copy for each bed's own size.
const CollisionShape kSpikeShapes[2] = {
    {0, ShapeBox, 0x27, 0xE0, 0, {0, 0, 0}, 0, 0, 0, 0, {0, 0, 0}},
    {0, ShapeBox, 0x01, 0x2E, 0x610, {0, 5, 0}, 0, 0, 0, 0, {0, 0, 0}},
};

// Iron balls.
constexpr uint16_t kIronBallTaskFlags = kTaskFlagTaskWork;
enum : uint8_t {
    kBallOne = 0x1,      // one ball instead of two on opposite sides
    kBallNoShadow = 0x2, // no ground probe, no shadow
    kBallNoChain = 0x4,  // the chain is neither run nor drawn
    kBallHeavy = 0x10,   // the ground is probed every frame
};
constexpr int32_t kSwingLimit = 4096;
constexpr float kArmMin = -5.0f;
constexpr float kArmMax = 50.0f;
constexpr int32_t kBobStep = 512;
constexpr int32_t kBobBase = 256;
// Ball distance is 4 * arm + 40, so the clamped arm of -5 to 50 gives 20 to 240. The links start
// at 6, are 4 apart and number arm + 7: an arm of 0 has seven, at 6 to 30, with the ball at 40.
// For whole arm values the last link sits 10 short of the ball's centre.
constexpr float kArmReach = 40.0f;
constexpr float kArmPerLink = 4.0f;
constexpr float kFirstLink = 6.0f;
constexpr float kExtraLinks = 7.0f;
constexpr int16_t kProbeEvery = 40;
constexpr float kNearPivot = 20.0f;
constexpr uint32_t kPivotLandFlags = 0x40000001;
constexpr uint32_t kPivotNodeFlags = 16;
constexpr int32_t kSoundSwing = 739;
constexpr float kBallShadow = 1.2f;

const CollisionShape kBallShape = {0, ShapeSphere, 0x77, 0xE2, 0x400, {0, 0, 0}, 8.0f, 0, 0, 0, {0, 0, 0}};
const CollisionShape kLinkShape = {0, ShapeSphere, 0x77, 0x00, 0, {0, 2, 0}, 2.0f, 0, 0, 0, {0, 0, 0}};

// Bouncing ball.
enum : uint8_t { kBounceRising = 0, kBounceTop = 1, kBounceFalling = 2, kBounceLanded = 3 };
// The ball's modes once it fell off its cycle: its first frame, then bouncing away.
enum : uint8_t { kFallOffStart = 0, kFallOffBouncing = 1 };
constexpr int16_t kBounceWait = 32;
constexpr float kFallAccel = 0.1f;
constexpr float kFallMax = 4.0f;
constexpr int32_t kGroundPhases = 9;
// The square of 400 units, so the distance test needs no square root.
constexpr float kCameraNearSq = 160000.0f;
constexpr float kProbeLift = 10.0f;
constexpr float kFollowLimit = 8.0f;
constexpr int32_t kSoundLanding = 740;
constexpr int32_t kLandingSoundFrames = 120;
constexpr float kSmokeRadius = 12.0f;
constexpr int32_t kSmokePuffs = 16;
constexpr int16_t kFallOffFrames = 120;
constexpr float kFallOffUp = 2.4f;
constexpr float kFallOffGravity = 0.12f;
constexpr float kFallOffSpeed = 2.0f;
constexpr int32_t kFallOffSpin = 1092;
constexpr float kFallOffBounce = -0.8f;

// The negated test also sends a NaN to the minimum, and the limits are checked as floats so that a
// huge value is never cast to an integer.
int32_t SpikeCount(float v) {
    const float t = std::trunc(v);
    if (!(t >= static_cast<float>(kSpikesMin))) return kSpikesMin;
    if (t > static_cast<float>(kSpikesMax)) return kSpikesMax;
    return static_cast<int32_t>(t);
}

// Saves the material attributes; a caller must end with RestoreMaterialAttr, and must test
// DrawsSkipped before calling so that the two stay paired.
void BeginHazardDraw() {
    SaveMaterialAttr();
    DisableMaterialAttr(kNoLightAttr, kNoLightAttr);
    SetCommonTexList();
}

// The pivot keeps its base height and bob phase in the third work record.
float& PivotBase(Task* pivot) {
    return pivot->work3->block[0].words[0].f;
}
int32_t& PivotPhase(Task* pivot) {
    return pivot->work3->block[0].words[1].i;
}
uint8_t PivotFlags(const Task* pivot) {
    return pivot->work->subMode;
}

// A position on the swing circle: the pivot's z and x tilt, then the ball's
// heading.
VECTOR OnSwing(const Task* pivot, int32_t ballAngleY, float distance) {
    // The arm points along z before turning. A ball and its links pass the same heading and differ
    // only in distance, which keeps the chain in one straight line.
    const ANGLE3 a{pivot->work->angle.x, ballAngleY, pivot->work->angle.z};
    const VECTOR r = TurnByAngles(a, VECTOR{0.0f, 0.0f, distance});
    const VECTOR& p = pivot->work->position;
    return VECTOR{p.x + r.x, p.y + r.y, p.z + r.z};
}

// Tilts by the pivot's z and x first and by the heading last, so the ball leans with the plane it
// swings in.
void DrawBallModel(const TaskWork* w, const TaskWork* pivot, int32_t angleY, SetObjectModel model) {
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (pivot->angle.z) hxRotateZ(nullptr, pivot->angle.z);
    if (pivot->angle.x) hxRotateX(nullptr, pivot->angle.x);
    if (angleY) hxRotateY(nullptr, angleY);
    DrawObjectClip(GetSetObjectModel(model), 1.0f);
    hxPopMatrix1();
}

} // namespace

// Spikes
// -----------------------------------------------------------------------------------------------

// The bed keeps its counts in the fourth and second bytes, the frame counter in
// the 16-bit word and the points' height in user0.
void InitSpikes(Task* task) {
    TaskWork* w = task->work;
    const int32_t nx = SpikeCount(w->scale.x), nz = SpikeCount(w->scale.z);
    w->userByte = static_cast<uint8_t>(nx);
    w->subMode = static_cast<uint8_t>(nz);
    // Rounds down to a quarter turn and drops higher bits: 0x7000 becomes 0x4000. The test for a
    // bed on its side below compares exact values and relies on this.
    w->angle.x &= kQuarterMask;
    w->angle.z = 0;
    CollisionShape shapes[2] = {kSpikeShapes[0], kSpikeShapes[1]};
    const float sx = kHalfCell * float(nx), sz = kHalfCell * float(nz);
    const bool onSide = w->angle.x == kUpright || w->angle.x == (kUpright | 0x8000);
    // Half sizes: three cells give 22.5 for the bed and 21.5 for the points, which are drawn in by
    // 1 at the edges. On its side, a bed's depth goes into b and its thickness into c; otherwise
    // the two swap.
    shapes[0].a = sx;
    shapes[1].a = sx - 1.0f;
    if (onSide) {
        shapes[0].b = sz;
        shapes[0].c = 3.5f;
        shapes[1].b = sz - 1.0f;
        shapes[1].c = 2.0f;
    } else {
        shapes[0].b = 3.5f;
        shapes[0].c = sz;
        shapes[1].b = 2.0f;
        shapes[1].c = sz - 1.0f;
    }
    CreateCollision(task, shapes, 2, kHazardKind);
    w->user0.f = 0.0f;
    w->userWord = 0;
    w->mode = kSpikesDown;
    task->exec = ObjectSpikes;
    task->display = DrawSpikes;
}

// One cycle takes 140 frames: 60 down, 10 rising, 60 up and 10 sinking. The counter goes up before
// the switch and is reset at every change of mode, so a new mode starts counting from 1.
void ObjectSpikes(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    float& height = w->user0.f;
    ++w->userWord;
    switch (w->mode) {
    case kSpikesDown:
        if (w->userWord >= kRestFrames) {
            w->mode = kSpikesRising;
            w->userWord = 0;
        }
        break;
    case kSpikesRising:
        height += kMoveStep;
        if (w->userWord >= kMoveFrames) {
            // Ten float steps of 0.6 need not add up to exactly 6, so the height is set outright;
            // sinking does the same with 0. This keeps errors from building up over the cycles.
            height = kSpikeTop;
            // The points' shape is switched on only once they are fully up, and off again before
            // they begin to sink.
            EnableCollisionShape(w, kPointsShape);
            w->mode = kSpikesUp;
            w->userWord = 0;
        }
        break;
    case kSpikesUp:
        if (w->userWord >= kRestFrames) {
            DisableCollisionShape(w, kPointsShape);
            w->mode = kSpikesSinking;
            w->userWord = 0;
        }
        break;
    default:
        height -= kMoveStep;
        if (w->userWord >= kMoveFrames) {
            height = 0.0f;
            w->mode = kSpikesDown;
            w->userWord = 0;
        }
        break;
    }
    RegisterCollision(w);
    DrawSpikes(task);
}

void DrawSpikes(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const int32_t nx = w->userByte, nz = w->subMode;
    BeginHazardDraw();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y) hxRotateY(nullptr, w->angle.y);
    if (w->angle.x) hxRotateX(nullptr, w->angle.x);
    // Moves back to the centre of the first cell so that the bed is centred on its position: with
    // nx = 3 the shift is -15 and the cells lie at -15, 0 and 15.
    hxTranslate(nullptr, float(1 - nx) * kHalfCell, 0.0f, float(1 - nz) * kHalfCell);
    SetDefaultDepthCompare(3);
    for (int32_t i = 0; i < nx; ++i) {
        for (int32_t j = 0; j < nz; ++j) {
            hxPushCurrentMatrix();
            hxTranslate(nullptr, kCell * float(i), 0.0f, kCell * float(j));
            DrawObjectClip(GetSetObjectModel(SetObjectModel::kSpikeTile), 1.0f);
            // Added after the tile is drawn, so only the spike moves with the height. The push and
            // pop around each cell keep the shift from carrying over to the next.
            hxTranslate(nullptr, 0.0f, w->user0.f, 0.0f);
            DrawObjectClip(GetSetObjectModel(SetObjectModel::kSpike), 1.0f);
            hxPopMatrix1();
        }
    }
    // Puts back the depth compare changed before the loop, so later draws do not inherit it.
    SetDefaultDepthCompare(1);
    ResetDepthCompare();
    hxPopMatrix1();
    RestoreMaterialAttr();
}

// Swinging iron ball
// -------------------------------------------------------------------------------------

// The pivot keeps its flags in the second mode byte and its land node in user0;
// parameter 0 (the arm length) and the y angle (the swing speed) are clamped in
// place.
void InitIronBall(Task* task) {
    TaskWork* w = task->work;
    // The node may be null; the hazard then still swings and draws, but has no land to stand on.
    // Later uses of user0 test for this.
    OBJECT* node = AddObjectDynamicLand(GetSetObjectModel(SetObjectModel::kIronPivot), task, kPivotLandFlags);
    if (node != nullptr) {
        node->flags = kPivotNodeFlags;
        node->scl = VECTOR{1.0f, 1.0f, 1.0f};
    }
    w->user0.p = node;
    // Has to come before the balls are created and run: kBallOne decides whether there is a
    // second, and InitSwingBall counts its links from the clamped arm length.
    ParseIronBallFlags(task);
    PivotPhase(task) = 0;
    task->exec = ObjectIronBall;
    task->display = DrawIronBallPivot;
    task->destructor = FreeIronBall;
    Task* first = CreateChildTask(kIronBallTaskFlags, InitSwingBall, task);
    if ((w->subMode & kBallOne) == 0) {
        Task* second = CreateChildTask(kIronBallTaskFlags, InitSwingBall, task);
        // Half a turn apart. Both balls add the same swing speed each frame, so they stay
        // opposite.
        if (second != nullptr && first != nullptr) second->work->angle.y = first->work->angle.y + 0x8000;
    }
}

// Reads the last three decimal digits of scale z as switches. 191 means no chain (hundreds), a
// ground probe every frame (tens of 9) and one ball (units); 20 means only no shadow. The sign is
// ignored here, and the thousands are left for the bob speed in ObjectIronBall.
void ParseIronBallFlags(Task* task) {
    TaskWork* w = task->work;
    const auto n = static_cast<int32_t>(w->scale.z);
    const int32_t b = std::abs(n % 1000);
    uint8_t flags = 0;
    if (b / 100 != 0) flags |= kBallNoChain;
    const int32_t tens = b / 10 % 10;
    if (tens >= 1 && tens <= 8) flags |= kBallNoShadow;
    if (tens == 9) flags |= kBallHeavy;
    if (b % 10 != 0) flags |= kBallOne;
    w->subMode = flags;
    // Saved before the bob starts to overwrite position.y; the height is worked out from this base
    // each frame.
    PivotBase(task) = w->position.y;
    w->scale.x = std::fmin(std::fmax(w->scale.x, kArmMin), kArmMax);
    // Taking the low 16 bits as signed lets the placed angle stand for either direction: 0xF800 is
    // -2048. At the limit of 4096 a ball goes round in 16 frames.
    const auto swing = static_cast<int16_t>(w->angle.y);
    w->angle.y = swing < -kSwingLimit ? -kSwingLimit : swing > kSwingLimit ? kSwingLimit : swing;
}

void ObjectIronBall(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    DrawIronBallPivot(task);
    const float range = w->scale.y;
    // Bobs between the base and base + range, starting halfway: with a range of 20, phase 0 gives
    // base + 10.
    w->position.y = hxSin(PivotPhase(task)) * range / 2.0f + range / 2.0f + PivotBase(task);
    // The thousands of scale z set the speed: 2191 gives 2 * 512 + 256 = 1280 per frame, and 0
    // still gives 256, a full bob in 256 frames. The mask keeps the phase within one turn.
    PivotPhase(task) =
        (PivotPhase(task) + static_cast<int32_t>(w->scale.z / 1000.0f) * kBobStep + kBobBase) & 0xFFFF;
    auto* node = static_cast<OBJECT*>(w->user0.p);
    if (node != nullptr) {
        node->pos = w->position;
        node->ang = w->angle;
    }
    // The land flag is set only with the player within the pivot model's radius plus 20, and is
    // cleared again as soon as the player is farther away.
    const OBJECT* pivot = GetSetObjectModel(SetObjectModel::kIronPivot);
    const float reach = (pivot->model != nullptr ? pivot->model->radius : 0.0f) + kNearPivot;
    if (node != nullptr && IsPlayerInSphere(&w->position, reach))
        w->flags |= kTaskWorkLandActive;
    else
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
    // Last, so that balls and links follow this frame's pivot position.
    RunChildTasks(task);
}

void DrawIronBallPivot(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    BeginHazardDraw();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.z) hxRotateZ(nullptr, w->angle.z);
    if (w->angle.x) hxRotateX(nullptr, w->angle.x);
    DrawObjectClip(GetSetObjectModel(SetObjectModel::kIronPivot), 1.0f);
    hxPopMatrix1();
    RestoreMaterialAttr();
}

// The node is taken off the land list before it is freed, and the cleared pointer keeps a second
// call from freeing it again.
void FreeIronBall(Task* task) {
    auto* node = static_cast<OBJECT*>(task->work->user0.p);
    if (node != nullptr) {
        RemoveDynamicLand(task, node);
        FreeDynamicLand(node);
        task->work->user0.p = nullptr;
    }
    FreeChildTasks(task);
}

// A ball keeps the probed ground in user0 and its frame counter in the 16-bit
// word.
void InitSwingBall(Task* task) {
    TaskWork* w = task->work;
    CreateCollision(task, &kBallShape, 1, kHazardKind);
    w->user0.f = kNoGround;
    w->userWord = 0;
    const float links = task->parent->work->scale.x + kExtraLinks;
    // Stops at the first failed creation and leaves a shorter chain. Distance and odd bit must be
    // set before the link's first run, which uses both.
    for (int32_t i = 0; static_cast<float>(i) < links; ++i) {
        Task* link = CreateChildTask(kIronBallTaskFlags, InitChainLink, task);
        if (link == nullptr) break;
        link->work->user0.f = kFirstLink + kArmPerLink * float(i);
        link->work->userByte = static_cast<uint8_t>(i & 1);
    }
    task->exec = SwingBall;
    task->display = DrawSwingBall;
    // Runs once straight away, so the ball is placed and drawn in its first frame.
    SwingBall(task);
}

void SwingBall(Task* task) {
    TaskWork* w = task->work;
    Task* pivot = task->parent;
    const uint8_t flags = PivotFlags(pivot);
    w->position = OnSwing(pivot, w->angle.y, kArmPerLink * pivot->work->scale.x + kArmReach);
    if ((flags & kBallNoShadow) == 0) {
        ++w->userWord;
        // A normal ball probes every 40th frame only until it finds ground, then keeps that height
        // for good. A ball with kBallHeavy probes every frame, so its shadow follows uneven
        // ground.
        const bool probe =
            (flags & kBallHeavy) != 0 || (w->user0.f == kNoGround && w->userWord % kProbeEvery == 0);
        if (probe) {
            ANGLE3 slope{};
            w->user0.f = GetGroundHeight(w->position.x, w->position.y, w->position.z, &slope);
        }
    }
    RegisterCollision(w);
    ClearObjectHitFlags(w, nullptr);
    PlaySEFollow(kSoundSwing, w, 1, 0, 2, w);
    DrawSwingBall(task);
    if ((flags & kBallNoChain) == 0) RunChildTasks(task);
    // The heading moves on after the links have run; done earlier, the chain would be one step
    // ahead of its ball.
    w->angle.y += pivot->work->angle.y;
}

void DrawSwingBall(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const Task* pivot = task->parent;
    BeginHazardDraw();
    DrawBallModel(w, pivot->work, w->angle.y + 0x2000, SetObjectModel::kIronBall);
    if ((PivotFlags(pivot) & kBallNoShadow) == 0 && w->user0.f != kNoGround) {
        // The shadow lies at the probed ground height directly below the ball, and is left out
        // until a probe has found ground.
        const VECTOR at{w->position.x, w->user0.f, w->position.z};
        DrawShadowAt(&w->angle, &at, kBallShadow);
    }
    RestoreMaterialAttr();
}

// A link keeps its distance from the pivot in user0; odd links are turned a
// quarter about z.
void InitChainLink(Task* task) {
    CreateCollision(task, &kLinkShape, 1, kHazardKind);
    // A quarter turn about the arm's own axis, so that neighbouring links sit crosswise.
    if (task->work->userByte != 0) task->work->angle.z = 0x4000;
    task->exec = ChainLink;
    task->display = DrawChainLink;
    ChainLink(task);
}

// Takes the tilt from the pivot, two parents up, and the heading from the ball, so it must be run
// as a grandchild of the pivot.
void ChainLink(Task* task) {
    TaskWork* w = task->work;
    const Task* ball = task->parent;
    const Task* pivot = ball->parent;
    w->position = OnSwing(pivot, ball->work->angle.y, w->user0.f);
    RegisterCollision(w);
    ClearObjectHitFlags(w, nullptr);
    DrawChainLink(task);
}

void DrawChainLink(Task* task) {
    const Task* pivot = task->parent->parent;
    if (DrawsSkipped() || (PivotFlags(pivot) & kBallNoChain) != 0) return;
    const TaskWork* w = task->work;
    BeginHazardDraw();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (pivot->work->angle.z) hxRotateZ(nullptr, pivot->work->angle.z);
    if (pivot->work->angle.x) hxRotateX(nullptr, pivot->work->angle.x);
    if (task->parent->work->angle.y) hxRotateY(nullptr, task->parent->work->angle.y);
    // The link's own turn comes after the other rotations, which makes it a roll along the arm and
    // not a tilt of the chain.
    if (w->angle.z) hxRotateZ(nullptr, w->angle.z);
    DrawObjectClip(GetSetObjectModel(SetObjectModel::kChainLink), 1.0f);
    hxPopMatrix1();
    RestoreMaterialAttr();
}

// Bouncing iron ball
// -------------------------------------------------------------------------------------

// The ball keeps its base height in user0, its jump offset in user1, its frame
// counter in the 16-bit word and its ground-check slot (-1: none) in the second
// mode byte.
void InitBouncingIronBall(Task* task) {
    TaskWork* w = task->work;
    CreateCollision(task, &kBallShape, 1, kHazardKind);
    w->user0.f = w->position.y;
    w->user1.f = 0.0f;
    w->userWord = 0;
    // Only a placed z angle of exactly 1 makes the ball check its ground. The -1 is stored as 255
    // in the unsigned byte and becomes -1 again through the int8_t cast in BouncingIronBall.
    w->subMode = static_cast<uint8_t>(w->angle.z == 1 ? TakeRingGroundPhase() : -1);
    w->mode = kBounceRising;
    task->exec = BouncingIronBall;
    task->display = DrawBouncingIronBall;
}

void BouncingIronBall(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    // Signs are dropped: a negative jump height or speed acts like the positive one.
    const float top = std::fabs(w->scale.x), speed = std::fabs(w->scale.y);
    float& offset = w->user1.f;
    switch (w->mode) {
    case kBounceRising:
        offset += speed;
        if (offset >= top) {
            offset = top;
            w->mode = kBounceTop;
            w->userWord = 0;
        }
        break;
    case kBounceTop:
        if (++w->userWord >= kBounceWait) {
            w->mode = kBounceFalling;
            w->userWord = 0;
        }
        break;
    case kBounceFalling:
        // The step grows by 0.1 per frame from 0 up to 4. A fall from 10 ends on the 15th frame,
        // when 0 + 0.1 + ... + 1.4 = 10.5 has passed it, and the offset is then set to exactly 0.
        offset -= std::fmin(kFallAccel * float(w->userWord), kFallMax);
        ++w->userWord;
        if (offset <= 0.0f) {
            offset = 0.0f;
            const VECTOR at{w->position.x, w->user0.f, w->position.z};
            CreateSmokeRing(&at, kSmokeRadius, 1.0f, kSmokePuffs);
            PlaySEFollow(kSoundLanding, w, 1, 0, kLandingSoundFrames, w);
            w->mode = kBounceLanded;
            w->userWord = 0;
        }
        break;
    default:
        if (++w->userWord >= kBounceWait) {
            w->mode = kBounceRising;
            w->userWord = 0;
        }
        break;
    }
    auto slot = static_cast<int8_t>(w->subMode);
    if (slot >= 0) {
        // Counts down and starts over at 8, so a ball checks the ground every ninth frame. Balls
        // that start from different slots do so in different frames, which spreads the cost of the
        // probes.
        if (--slot < 0) {
            slot = kGroundPhases - 1;
            const TaskWork* cam = CameraTaskWork;
            if (cam != nullptr) {
                const float dx = cam->position.x - w->position.x, dy = cam->position.y - w->position.y,
                            dz = cam->position.z - w->position.z;
                if (dx * dx + dy * dy + dz * dz < kCameraNearSq) {
                    ANGLE3 slope{};
                    const float h =
                        GetGroundHeight(w->position.x, w->position.y + kProbeLift, w->position.z, &slope);
                    // Ground that moved by less than 8 units becomes the new base, and the bounce
                    // carries on from there.
                    if (std::fabs(h - w->user0.f) < kFollowLimit) {
                        w->user0.f = h;
                    } else {
                        // The ground has gone: the ball leaves its cycle and bounces away.
                        task->exec = BouncingIronBallFallOff;
                        // The two execs number their modes separately. Without this reset, a ball
                        // at mode 1 would be taken as already bouncing away and would miss its
                        // set-up.
                        w->mode = kFallOffStart;
                    }
                }
            }
        }
        w->subMode = static_cast<uint8_t>(slot);
    }
    // Base plus offset, worked out before the collision is registered and the ball drawn, so both
    // use this frame's height.
    w->position.y = w->user0.f + offset;
    RegisterCollision(w);
    ClearObjectHitFlags(w, nullptr);
    DrawBouncingIronBall(task);
    RunChildTasks(task);
}

void DrawBouncingIronBall(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    BeginHazardDraw();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y) hxRotateY(nullptr, w->angle.y);
    DrawObjectClip(GetSetObjectModel(SetObjectModel::kIronBall), 1.0f);
    hxPopMatrix1();
    const VECTOR at{w->position.x, w->user0.f + 0.3f, w->position.z};
    // The shadow shrinks as the ball rises: scale 2 on the ground, 1 at about 33 units up and 0.5
    // at 100. It is lifted 0.3 above the ground height.
    DrawShadowAt(&w->angle, &at, 2.0f / (std::fabs(w->position.y - w->user0.f) * 0.03f + 1.0f));
    RestoreMaterialAttr();
}

// While it falls off, the ball keeps its upward speed in scale z and the frames
// left in the 16-bit word.
void BouncingIronBallFallOff(Task* task) {
    // Has no range test and registers no collision: once off its cycle the ball is only moved and
    // drawn, until its 120 frames run out.
    TaskWork* w = task->work;
    if (w->mode == kFallOffStart) {
        // A random heading for the whole flight. The model is turned by the y angle alone, so x is
        // free to hold it.
        w->angle.x = static_cast<int32_t>(static_cast<float>(host::rand()) / 32768.0f * 65536.0f);
        w->scale.z = kFallOffUp;
        w->userWord = kFallOffFrames;
        w->mode = kFallOffBouncing;
        return;
    }
    if (w->userWord % kGroundPhases == 0) {
        ANGLE3 slope{};
        const float h = GetGroundHeight(w->position.x, w->position.y + kProbeLift, w->position.z, &slope);
        // When a probe finds nothing, the last known height stays as the floor to bounce on.
        if (h != kNoGround) w->user0.f = h;
    }
    // Close to one turn in 60 frames, as 60 * 1092 = 65520.
    w->angle.y += kFallOffSpin;
    w->position.x += hxSin(w->angle.x) * kFallOffSpeed;
    w->position.z += hxCos(w->angle.x) * kFallOffSpeed;
    w->scale.z -= kFallOffGravity;
    w->position.y += w->scale.z;
    // Turns the speed round and keeps 80 % of it: falling at 2.0 becomes rising at 1.6.
    if (w->position.y < w->user0.f) w->scale.z *= kFallOffBounce;
    DrawBouncingIronBall(task);
    // Kept last because the task is given up here.
    if (--w->userWord <= 0) DeleteSetObject(task);
}

void CreateSmokeRing(const VECTOR* centre, float radius, float scale, int32_t count) {
    // Also guards the division below against a count of zero.
    if (count <= 0) return;
    const int32_t step = 0x10000 / count;
    int32_t angle = 0, turn = 0;
    for (int32_t i = 0; i < count; ++i) {
        if (i > 0) {
            angle += step;
            // The turn grows by a growing angle, so puffs are not made in order round the ring.
            // With 16 the step is 4096 and the turns are 0, 1, 3, 6, 10... steps, which reach all
            // 16 headings once each. That holds for powers of two; a count of 3 gives 0, 1, 3 and
            // uses the first heading twice.
            turn += angle;
        }
        const ANGLE3 a{0, turn, 0};
        const VECTOR offset = TurnByAngles(a, VECTOR{0.0f, 0.0f, radius});
        // Turned by the same angle as the offset, so each puff moves straight out from the centre
        // at 2 * scale while rising at 0.25 * scale.
        const VECTOR velocity = TurnByAngles(a, VECTOR{0.0f, 0.25f * scale, 2.0f * scale});
        const VECTOR at{centre->x + offset.x, centre->y + offset.y, centre->z + offset.z};
        CreateSmoke(&at, &velocity, scale);
    }
}
