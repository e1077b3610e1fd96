/*
 * Moves a lion statue through a loop of states whose results are three height offsets: pads a and
 * b and centre c. Exec draws, then either counts a pause down or steps the state, and copies the
 * offsets into the collision shapes and the lion's own nodes, which serve both the drawing and the
 * moving land. A finished slam sets off smoke, a gust and a pad spring. The record in user1 holds
 * those nodes, so it must outlive the land entry. The camera shake runs as a separate task with
 * its own state.
 */
#include "stages/lumbriolion.h"

#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "content/lumbrio.h"
#include "gameheap.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "objects/spriteeffects.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/lumbriokit.h"
#include "stages/lumbrioshared.h"
#include "stages/vorraspparts.h"
#include "task.h"
#include "vibration.h"

#include <cmath>
#include <cstring>

namespace {

// A squared distance: 800 squared plus 10.
constexpr float kRange = 640010.0f;
constexpr float kRadians = 6.283184f;
constexpr uint8_t kPush = 0x77;
constexpr uint32_t kCollisionKind = 4;
constexpr float kTrigger = 400.0f, kPadTravel = 30.0f, kCentreTravel = 60.0f;
constexpr int32_t kRise = 90, kSlam = 15, kSink = 30, kCentreRise = 15;
constexpr uint8_t kPauseRise = 15, kPauseSlam = 10, kPauseSink = 150, kPauseCentre = 10;
// Index 0 is pad A's side at negative x, index 1 pad B's at positive x; the slam's side number
// picks between them.
constexpr VECTOR kMouth[2] = {{-120.0f, 5.0f, 210.0f}, {120.0f, 5.0f, 210.0f}};
constexpr int32_t kSmokePuffs = 18;
constexpr float kSmokeSize = 7.0f, kSmokeRadius = 50.0f, kSmokeSpeed = 3.0f, kSmokeLift = 1.0f;
constexpr float kShakeSpeed = 2.0f;
constexpr float kSpringDamping = 0.91f, kSpringStiffness = 0.75f, kSlamImpulse = 3.0f;
constexpr int32_t kFlashPeriod = 8, kFlashWrap = 16;
constexpr int32_t kLandReach = 320;
constexpr uint32_t kLandAttribute = 0x8000080u;
// Both are offsets from the lion's own y: the first gates the start of the cycle, the second keeps
// the land switched on.
constexpr float kStandAbove = -20.0f, kLandBelow = -80.0f;
constexpr float kWindLift = 0.5f;
constexpr int32_t kRoarSound = 276, kGustSound = 277;
constexpr int32_t kPadA = 0, kPadB = 1, kCentre = 2;
constexpr uint8_t kHurt = 0xE2;
constexpr int32_t kShapePadB = 0, kShapePadA = 1, kShapeHead = 2, kShapeBoxB = 3, kShapeBoxA = 4,
                  kShapes = 16;

constexpr CollisionShape S(uint8_t form, VECTOR c, float a, float b = 0.0f, float cc = 0.0f, ANGLE3 rot = {},
                           uint8_t damage = 0, uint32_t flags = 0) {
    return CollisionShape{0, form, kPush, damage, flags, c, a, b, cc, 0.0f, rot};
}
// The first five entries must keep the order of the kShape indices, because exec switches and
// moves them by index. Their y offsets here are also the resting heights from which each frame's
// position is worked out.
const CollisionShape kLionShapes[kShapes] = {
    S(ShapeCylinder, {120.0f, 0.0f, 220.0f}, 50.0f, 2.0f, 0.0f, {}, kHurt, ShapeDamageable | ShapeDisabled),
    S(ShapeCylinder, {-120.0f, 0.0f, 220.0f}, 50.0f, 2.0f, 0.0f, {}, kHurt, ShapeDamageable | ShapeDisabled),
    S(ShapeSphere, {0.0f, 125.0f, 150.0f}, 15.0f, 0.0f, 0.0f, {}, kHurt, ShapeDamageable),
    S(ShapeBox, {109.92f, 20.0f, 196.6f}, 54.0f, 20.0f, 100.0f, {}, 0, ShapeDisabled),
    S(ShapeBox, {-116.08f, 20.0f, 196.6f}, 54.0f, 20.0f, 100.0f, {}, 0, ShapeDisabled),
    S(ShapeCapsule, {2.6f, 150.0f, 13.75f}, 140.0f, 20.0f, 0.0f, {4096, 0, 0}),
    S(ShapeCapsule, {-1.49f, 178.06f, 142.66f}, 50.0f, 20.0f, 0.0f, {20480, 0, 0}),
    S(ShapeSphere, {112.0f, 0.0f, 117.67f}, 80.0f, 0.0f, 0.0f, {0, 15232, 0}),
    S(ShapeSphere, {-112.0f, 0.0f, 117.67f}, 80.0f, 0.0f, 0.0f, {0, 36080, 0}),
    S(ShapeTube, {0.0f, 41.99f, 37.62f}, 70.0f, 149.0f, 0.0f, {0, 0, 0x4000}),
    S(ShapeSphere, {155.0f, 86.0f, 52.01f}, 60.0f),
    S(ShapeSphere, {-155.0f, 86.0f, 52.01f}, 60.0f),
    S(ShapeBox, {140.0f, -13.0f, 169.9f}, 105.0f, 10.0f, 125.0f),
    S(ShapeBox, {-140.0f, -13.0f, 169.9f}, 105.0f, 10.0f, 125.0f),
    S(ShapeTube, {158.0f, 36.67f, 86.63f}, 60.0f, 8.0f, 0.0f, {0, 0, 0x4000}),
    S(ShapeTube, {-158.96f, 38.67f, 85.63f}, 60.0f, 8.0f, 0.0f, {0, 0, 0x4000}),
};

// The camera shake.
constexpr float kRestorePositive = 0.75f, kRestoreNegative = 0.87f, kShakeDamping = 0.86f, kShakeEnd = 0.5f;
constexpr int32_t kShakeLevel = 3;

LionRecord* RecordOf(const Task* t) {
    return static_cast<LionRecord*>(t->work->user1.p);
}
// Reads the signed work field as unsigned, so that the count can run on past 32767 up to 65535.
uint16_t Timer(const TaskWork* w) {
    return static_cast<uint16_t>(w->userWord);
}
// The new mode takes effect at once, but its motion waits until the pause has run out; a pause of
// 0 lets it move in the next exec.
void Enter(TaskWork* w, uint8_t state, uint8_t pause) {
    w->mode = state;
    w->userWord = 0;
    w->subMode = pause;
}
// Quarter of a sine wave, from 0 at f = 0 to 1 at f = 1: fast at first, slow at the end. Callers
// pass 1 - f to get the reverse, a slow start and a fast finish.
float Quarter(float f) {
    return std::sin(f * kRadians / 4.0f);
}

VECTOR ToWorld(const TaskWork* w, const VECTOR& local) {
    MATRIX m;
    hxUnitMatrix(&m);
    hxTranslate(&m, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(&m, w->angle.y);
    VECTOR out;
    hxTransformPoint(&m, &local, &out);
    return out;
}

// Matches player 1's ground contact by node address, which works because the land tree is built
// from the record's own nodes.
bool StandsOn(const LionRecord* r, int32_t node) {
    const PlayerWork* pw = PlayerWorks[0];
    return pw != nullptr && pw->contactEntry == &r->nodes[node];
}

// Hands this frame's height change to the rider carry. The rising states alone pass a change; a
// slamming pad or sinking centre passes none.
void CarryUp(Task* task, float rise) {
    if (task->work3 != nullptr) task->work3->block[0].words[5].f = rise;
}

void ShapeOn(CollisionInfo* c, int32_t i, bool on) {
    if (on)
        c->shapes[i].flags &= ~ShapeDisabled;
    else
        c->shapes[i].flags |= ShapeDisabled;
}

// A damped spring that bounces off 0 and so never leaves the pad below its rest height. From p = 0
// and v = 3 the position goes 3, 3.48, 1.31, then would reach -1.65 and is held at 0 with the
// speed turned upward.
void StepSpring(float& p, float& v) {
    p += v;
    v = v * kSpringDamping - p * kSpringStiffness;
    if (p < 0.0f) {
        p = 0.0f;
        v = -v;
    }
}

void StepState(Task* task) {
    TaskWork* w = task->work;
    LionRecord* r = RecordOf(task);
    const float t = float(Timer(w));
    switch (w->mode) {
    case kLionRest: {
        r->a = r->b = {0.0f, 0.0f, 0.0f};
        r->c = {0.0f, kCentreTravel, 0.0f};
        const int32_t n = GetNearestPlayer(&w->position);
        const TaskWork* p = n >= 0 && n < 2 ? PlayerTaskWorks[n] : nullptr;
        if (p != nullptr) {
            const float dx = p->position.x - w->position.x, dy = p->position.y - w->position.y,
                        dz = p->position.z - w->position.z;
            // The distance is that of the nearest player, but the height test accepts any player,
            // so the two conditions may be met by different ones.
            if (std::sqrt(dx * dx + dy * dy + dz * dz) < kTrigger &&
                IsAnyoneAtOrAbove(w->position.y + kStandAbove) != 0)
                Enter(w, kLionPadARises, 0);
        }
        break;
    }
    case kLionPadARises:
    case kLionPadBRises: {
        VECTOR& pad = w->mode == kLionPadARises ? r->a : r->b;
        if (Timer(w) > kRise) {
            // Adding 1 relies on the order of the state values: each rise is followed by its slam,
            // and pad B's slam by the sinking centre.
            Enter(w, w->mode + 1, kPauseRise);
            break;
        }
        const float before = pad.y;
        // The timer is 1 on the first moving frame and 90 on the last, where the pad reaches its
        // full 30; halfway, at 45, it is already at about 21.2.
        pad.y = Quarter(t / float(kRise)) * kPadTravel;
        if (StandsOn(r, w->mode == kLionPadARises ? kPadA : kPadB)) CarryUp(task, pad.y - before);
        break;
    }
    case kLionPadASlams:
    case kLionPadBSlams: {
        const int32_t side = w->mode == kLionPadASlams ? 0 : 1;
        VECTOR& pad = side == 0 ? r->a : r->b;
        if (Timer(w) > kSlam) {
            Enter(w, w->mode + 1, kPauseSlam);
            const VECTOR mouth = kMouth[side];
            LumbrioLionSmokeRing(task, kSmokePuffs, &mouth, kSmokeRadius, kSmokeSize);
            LumbrioLionGust(task, side);
            (side == 0 ? r->speedA : r->speedB) += kSlamImpulse;
            break;
        }
        // The pad falls slowly, then faster: from 30 it is at about 26 on frame 5, 15 on frame 10
        // and 0 on frame 15.
        pad.y = Quarter(1.0f - t / float(kSlam)) * kPadTravel;
        break;
    }
    case kLionCentreSinks:
        if (Timer(w) > kSink) {
            PlaySE(kRoarSound, w, 0, 0);
            Enter(w, kLionCentreRises, kPauseSink);
            break;
        }
        r->c.y = (1.0f - Quarter(t / float(kSink))) * kCentreTravel;
        break;
    case kLionCentreRises: {
        if (Timer(w) > kCentreRise) {
            Enter(w, kLionRest, kPauseCentre);
            break;
        }
        const float before = r->c.y;
        // The mirror of the sinking curve: about 8 on frame 5, 30 on frame 10 and the full 60 on
        // frame 15, so the centre is fastest as it arrives.
        r->c.y = (1.0f - Quarter(1.0f - t / float(kCentreRise))) * kCentreTravel;
        if (StandsOn(r, kCentre)) CarryUp(task, r->c.y - before);
        break;
    }
    default:
        w->mode = kLionRest;
        break;
    }
}

} // namespace

void LoadLumbrioLion(Task* task) {
    if (CheckRangeOutDist(task, kRange) != 0) return;
    InitLumbrioLion(task);
}

// Builds the lion's private record first: if the heap refuses it, the object is deleted before any
// land, collision or flip-book user exists to be released.
void InitLumbrioLion(Task* task) {
    TaskWork* w = task->work;
    auto* r = static_cast<LionRecord*>(GameCalloc(1, sizeof(LionRecord)));
    if (r == nullptr) {
        DeleteSetObject(task);
        return;
    }
    const LumbrioMechArt& art = GetLumbrioMechArt();
    const OBJECT* source = art.lion;
    // Each lion copies the nodes so it can move its own parts; the models they point to stay
    // shared. Children are dropped and siblings relinked to stay inside the record.
    for (int32_t i = 0; i < kLionNodes && source != nullptr; ++i, source = source->sibling) {
        r->nodes[i] = *source;
        r->nodes[i].child = nullptr;
        r->nodes[i].sibling = i + 1 < kLionNodes ? &r->nodes[i + 1] : nullptr;
    }
    r->c = {0.0f, kCentreTravel, 0.0f};
    r->nodes[kCentre].pos.y = r->c.y;
    r->root.radius = float(kLandReach);
    r->rootNode.model = &r->root;
    // The record starts zeroed, so the scale has to be set or the root would flatten everything
    // under it.
    r->rootNode.scl = {1.0f, 1.0f, 1.0f};
    r->rootNode.child = &r->nodes[0];
    w->user1.p = r;
    // The mouth points and the drawing use the yaw alone, so the other two angles are cleared to
    // keep the land in step with them.
    w->angle.x = w->angle.z = 0;
    AddLumbrioDynamicLand(task, &r->rootNode, kLandReach, kLandAttribute);
    CreateCollision(task, kLionShapes, kShapes, kCollisionKind);
    w->mode = kLionRest;
    w->subMode = 0;
    w->userWord = 0;
    w->userByte = 0;
    if (!CreateUvFrames(art.lionFlash, kLionFlashEntries)) w->flags |= kNoFlipBook;
    task->exec = LumbrioLionExec;
    task->display = LumbrioLionDisplay;
    task->destructor = LumbrioLionDestroy;
}

void LumbrioLionDestroy(Task* task) {
    // The land leaves first because its tree lies inside the record freed next.
    ReleaseWorkDynamicLand(task);
    GameFree(task->work->user1.p);
    task->work->user1.p = nullptr;
    if (FlipBookLive(task->work)) ReleaseUvFrames(GetLumbrioMechArt().lionFlash, kLionFlashEntries);
}

void LumbrioLionExec(Task* task) {
    if (CheckRangeOutDist(task, kRange) != 0) return;
    TaskWork* w = task->work;
    LumbrioLionDisplay(task);
    LionRecord* r = RecordOf(task);
    // Cleared each frame, because a pause skips the state step and would otherwise go on lifting
    // the rider by the last change.
    CarryUp(task, 0.0f);
    if (w->subMode != 0) {
        // The frame counter runs on during a pause, so it is reset here for the motion to begin at
        // 1 in the next exec.
        if (--w->subMode == 0) w->userWord = 0;
    } else {
        StepState(task);
    }
    if (CollisionInfo* c = w->collision) {
        // These follow the mode, which changes before the pause, so a pad's shapes are already on
        // while it waits at the top for 15 frames.
        const bool a = w->mode == kLionPadASlams, b = w->mode == kLionPadBSlams;
        ShapeOn(c, kShapePadA, a);
        ShapeOn(c, kShapeBoxA, a);
        ShapeOn(c, kShapePadB, b);
        ShapeOn(c, kShapeBoxB, b);
        // The head can be hit while the centre is above half its travel, 30 units.
        ShapeOn(c, kShapeHead, r->c.y > kCentreTravel * 0.5f);
        // Worked out from the table rather than added to the current offset, so the movement does
        // not pile up over the frames.
        c->shapes[kShapePadA].offset.y = kLionShapes[kShapePadA].offset.y + r->a.y;
        c->shapes[kShapeBoxA].offset.y = kLionShapes[kShapeBoxA].offset.y + r->a.y;
        c->shapes[kShapePadB].offset.y = kLionShapes[kShapePadB].offset.y + r->b.y;
        c->shapes[kShapeBoxB].offset.y = kLionShapes[kShapeBoxB].offset.y + r->b.y;
        RegisterCollision(w);
    }
    // The spring moves the drawn pad and its land, but not the collision shapes.
    r->nodes[kPadA].pos.y = r->springA + r->a.y;
    r->nodes[kPadB].pos.y = r->springB + r->b.y;
    r->nodes[kCentre].pos.y = r->c.y;
    UpdateLumbrioDynamicLand(task, kLandReach);
    // Must come after the land update, which switches the land on by reach alone; this switches it
    // off again when everyone is far below.
    if (IsAnyoneAtOrAbove(w->position.y + kLandBelow) == 0)
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
    StepSpring(r->springA, r->speedA);
    StepSpring(r->springB, r->speedB);
    // Held at the top value, since a long rest would otherwise wrap the counter to 0.
    if (Timer(w) != 0xFFFF) w->userWord = static_cast<int16_t>(Timer(w) + 1);
    w->userByte = static_cast<uint8_t>((w->userByte + 1) % kFlashWrap);
}

void LumbrioLionDisplay(Task* task) {
    if (CheckRangeOutDist(task, kRange) != 0) return;
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const LionRecord* r = RecordOf(task);
    if (r == nullptr ||
        IsSphereVisibleXYZ(w->position.x, w->position.y, w->position.z, float(kLandReach)) == 0)
        return;
    UvFrameEntry* flash = GetLumbrioMechArt().lionFlash;
    // A lion whose flash copies were refused keeps the model's own texture points.
    if (w->userByte / kFlashPeriod == 1 && FlipBookLive(w)) ApplyUvFrame(flash, kLionFlashEntries);
    SetLumbrioTexList(kLumbrioHallList);
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    // The nodes are drawn one by one with their position alone; a rotation or scale in a node does
    // not reach the picture.
    for (const OBJECT& n : r->nodes) {
        hxPushCurrentMatrix();
        hxTranslateCurrentV(&n.pos);
        DrawModelClip(n.model, 1.0f);
        hxPopMatrix1();
    }
    hxPopMatrix1();
    RestoreUvFrame(flash, kLionFlashEntries);
}

void LumbrioLionSmokeRing(Task* lion, int32_t count, const VECTOR* point, float radius, float size) {
    if (count <= 0) return;
    const TaskWork* w = lion->work;
    const VECTOR at = ToWorld(w, *point);
    // Whole degrees: 18 puffs stand 20 degrees apart, starting from the lion's yaw, where 65536 is
    // a full turn.
    const int32_t step = 360 / count;
    for (int32_t i = 0; i < count; ++i) {
        const float a = float(w->angle.y) * kRadians / 65536.0f + float(i * step) * kRadians / 360.0f;
        const VECTOR p{at.x + std::cos(a) * radius, at.y, at.z + std::sin(a) * radius};
        const VECTOR v{kSmokeSpeed * std::cos(a), kSmokeLift, kSmokeSpeed * std::sin(a)};
        CreateSmoke(&p, &v, size);
    }
}

VECTOR LumbrioLionMouth(const Task* lion, int32_t side) {
    return ToWorld(lion->work, kMouth[side != 0 ? 1 : 0]);
}

void LumbrioLionGust(Task* lion, int32_t side) {
    const VECTOR point = LumbrioLionMouth(lion, side);
    PlaySE(kGustSound, lion->work, 0, 0);
    StartCameraShake(&point, kLionWindReach, kShakeSpeed);
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return;
    const VECTOR d{p->position.x - point.x, p->position.y - point.y, p->position.z - point.z};
    const float distance = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // Beyond reach the strength would turn negative, and a distance of 0 would divide by zero
    // below. The player must also be lower than the mouth point.
    if (distance >= kLionWindReach || distance <= 0.0f || p->position.y >= point.y || (p->flags & 0x3) == 0)
        return;
    // Fades in a line with distance: at 125 of 250 the strength is 1.5, and a player almost level
    // with the mouth gets about 0.75 of lift.
    const float k = (1.0f - distance / kLionWindReach) * kLionWindStrength;
    const VECTOR u{d.x / distance, d.y / distance, d.z / distance};
    SetPlayerPush(0, u.x * k, (u.y + kWindLift) * k, u.z * k);
}

Task* StartCameraShake(const VECTOR* point, float reach, float speed) {
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return nullptr;
    const float dx = p->position.x - point->x, dy = p->position.y - point->y, dz = p->position.z - point->z;
    const float distance = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (distance >= reach) return nullptr;
    Task* t = CreateTask(kTaskFlagTaskWork, kShakeLevel, CameraShakeExec);
    if (t == nullptr) return nullptr;
    t->work->position = {0.0f, speed, 1.0f - distance / reach}; // offset, speed, amplitude
    StartVibration(0, 0);
    return t;
}

// Swings one damped offset around 0, pulled back harder from the negative side, and scales it by
// the amplitude. At distance 200 of 250 the amplitude is 0.2, so a speed of 2 gives a first shift
// of 0.4 and the shake ends after that frame.
void CameraShakeExec(Task* task) {
    VECTOR& s = task->work->position;
    s.x += s.y;
    s.y -= s.x * (s.x >= 0.0f ? kRestorePositive : kRestoreNegative);
    s.y *= kShakeDamping;
    const VECTOR shift{0.0f, s.z * s.x, 0.0f};
    CameraShiftPosition(&shift);
    // Over once both the shift and the motion that would bring it back have died down.
    if (std::fabs(s.z * s.x) < kShakeEnd && std::fabs(s.z * s.y) < kShakeEnd) FreeTask(task);
}
