/*
 * Moves figures round an ellipse until they are hit, then smashes them on the spot or throws them
 * spinning through the air until they break. The four loaders differ only in the variant index
 * they give to Load, which hands the task to WalkingFigureExec; that draws first and then runs
 * Walk or Fly by mode. A hit in Walk leads to BreakWalkingFigure or TakeOff, and Fly ends in
 * BreakWalkingFigure. The heap record in user0.p holds offset and velocity in the frame of the
 * placed position and angle, so both must be turned by baseAngle before use in the world.
 */
#include "stages/lumbriofigures.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/shadow.h"
#include "content/lumbriodecor.h"
#include "gameheap.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "objects/effects.h"
#include "objects/explosions.h"
#include "player/playertables.h"
#include "setmanager.h"
#include "stages/levelstate.h"
#include "stages/lumbriodebris.h"
#include "stages/lumbriokit.h"
#include "stages/lumbrioshared.h"
#include "task.h"

#include <cmath>

namespace {

constexpr float kRange = 62510.0f;
constexpr uint32_t kKind = 2;
constexpr uint8_t kDamage = 0xE1;
constexpr float kTurnRadians = 6.283184f;
constexpr float kMotionPerUnit = 1.1f, kGravity = -0.3f, kViewRadius = 15.0f, kShadowSize = 0.9f;
constexpr float kExplosionScale = 5.0f;

// The copies in a and b must change together with the shape: the explosion height and
// WalkingFigureLift read them, while hits use the shape.
struct Variant {
    CollisionShape shape;
    float damping;
    float a, b; // the shape's centre height and size b
};
// The index comes from the loaders and also picks the art in GetLumbrioDecorArt().figures, so the
// order of entries matters.
const Variant kVariants[kWalkingFigures] = {
    {{0, ShapeCapsule, 0x77, 0, ShapeDamageable, {0.05f, 11.0f, 1.0f}, 5.5f, 3.2f, 0.0f, 0.0f, {}},
     0.95f,
     11.0f,
     3.2f},
    {{0, ShapeCapsule, 0x77, 0, ShapeDamageable, {0.05f, 11.0f, 1.0f}, 5.5f, 3.2f, 0.0f, 0.0f, {}},
     0.95f,
     11.0f,
     3.2f},
    {{0, ShapeCapsule, 0x77, 0, ShapeDamageable, {0.05f, 11.0f, 1.0f}, 2.8f, 3.5f, 0.0f, 0.0f, {}},
     0.96f,
     11.0f,
     3.5f},
    {{0, ShapeCapsule, 0x77, 0, ShapeDamageable, {0.05f, 6.0f, 1.0f}, 2.8f, 3.2f, 0.0f, 0.0f, {}},
     0.95f,
     6.0f,
     3.2f},
};

int32_t VariantOf(const TaskWork* w) {
    return w->userByte < kWalkingFigures ? w->userByte : 0;
}

// user1 packs two 16-bit angles, phase in the low half and heading in the high half.
// SetPhaseHeading masks both, so they wrap at a full turn of 65536, and 0x8000 reads back as
// -32768, the same direction.
int32_t Phase(const TaskWork* w) {
    return static_cast<int16_t>(w->user1.u & 0xFFFF);
}

int32_t Heading(const TaskWork* w) {
    return static_cast<int16_t>(w->user1.u >> 16);
}

void SetPhaseHeading(TaskWork* w, int32_t phase, int32_t heading) {
    w->user1.u =
        (static_cast<uint32_t>(phase) & 0xFFFFu) | ((static_cast<uint32_t>(heading) & 0xFFFFu) << 16);
}

float Radians(int32_t angle) {
    return static_cast<float>(angle) * kTurnRadians / 65536.0f;
}

VECTOR EllipsePoint(const TaskWork* w, int32_t phase) {
    const float a = Radians(phase);
    return {std::cos(a) * w->scale.y * (w->scale.z + 1.0f), 0.0f, std::sin(a) * w->scale.y};
}

VECTOR TurnY(int32_t angle, const VECTOR& v) {
    MATRIX m;
    hxUnitMatrix(&m);
    hxRotateY(&m, angle);
    VECTOR out;
    hxTransformVector(&m, &v, &out);
    return out;
}

float Random() {
    return StageRandomUnit();
}

void Load(Task* task, int32_t variant) {
    if (CheckRangeOutDist(task, kRange) != 0) return;
    TaskWork* w = task->work;
    // Without its record the figure cannot walk: the loader stays and tries again next frame.
    auto* f = static_cast<WalkingFigure*>(GameCalloc(1, sizeof(WalkingFigure)));
    if (f == nullptr) return;
    w->userByte = static_cast<uint8_t>(variant);
    // A figure whose collision could not be made still walks. Walk then skips registering it.
    if (CreateCollision(task, &kVariants[variant].shape, 1, kKind) != 0 && w->collision != nullptr) {
        w->collision->shapes[0].damage = kDamage;
        SetCollisionRadius(w->collision, w->scale.y + 10.0f);
    }
    // The placed position is kept as the ellipse's centre because Walk overwrites w->position
    // every frame.
    f->base = w->position;
    f->baseAngle = w->angle.y;
    f->frame = 0.0f;
    w->user0.p = f;
    w->userWord = 0;
    w->mode = FigureWalking;
    SetPhaseHeading(w, 0, 0);
    // Starting on the path makes the first step 0. From a zero offset, Walk would take the whole
    // radius for one step and jump the motion ahead.
    f->offset = EllipsePoint(w, 0);
    task->exec = WalkingFigureExec;
    task->display = WalkingFigureDisplay;
    task->destructor = [](Task* self) {
        if (self->work->user0.p != nullptr) GameFree(self->work->user0.p);
        self->work->user0.p = nullptr;
    };
}

void TakeOff(TaskWork* w, WalkingFigure* f) {
    const TaskWork* p = PlayerTaskWorks[0];
    const float up = 4.0f + (Random() - 0.5f) * 2.0f * 3.0f;
    const float forward = 6.0f + (Random() - 0.5f) * 2.0f * 4.0f;
    // The throw follows the player's angle, less baseAngle because velocity is kept in the
    // figure's own frame. For draws from 0 to 1, up is 1 to 7 and forward 2 to 10.
    f->velocity = TurnY((p != nullptr ? p->angle.y : 0) - f->baseAngle, VECTOR{0.0f, up, forward});
    int32_t* spin = &f->spin.x;
    for (int32_t i = 0; i < 3; ++i)
        spin[i] = static_cast<int32_t>((Random() - 0.5f) * 10.0f * 2.0f * 65536.0f / 360.0f);
    ScatterRingsAt(w->position.x, w->position.y + 1.0f, w->position.z, kFigureRings);
    w->mode = FigureFlying;
    // The frame count restarts so that Fly measures the flight alone, not the walk before it.
    w->userWord = 0;
}

void Walk(Task* task, TaskWork* w, WalkingFigure* f) {
    const VECTOR next = EllipsePoint(w, Phase(w));
    f->velocity = {next.x - f->offset.x, 0.0f, next.z - f->offset.z};
    f->offset = next;
    const float step = std::sqrt(f->velocity.x * f->velocity.x + f->velocity.z * f->velocity.z);
    int32_t heading = Heading(w);
    // A zero step has no direction, so the old heading stays. Otherwise a step along +x gives
    // 16384, a quarter turn, and one along +z gives 0.
    if (step > 0.0f)
        heading = static_cast<int32_t>(std::atan2(f->velocity.x, f->velocity.z) * 65536.0f / kTurnRadians);
    const ACTION* walk = GetLumbrioDecorArt().figures[VariantOf(w)].walk;
    // The motion advances with distance, not time, which keeps the feet in step with the ground: a
    // step of 0.5 plays 0.55 of a frame.
    f->frame += kMotionPerUnit * step;
    if (f->frame >= static_cast<float>(walk->motion->frameCount)) {
        f->frame = 0.0f;
        w->userWord = 0;
    }
    // scale.x is the speed in degrees a frame: 1 adds 182 units, a lap in about 360 frames. The
    // new phase is used from the next frame on.
    const int32_t phase = Phase(w) + static_cast<int32_t>(w->scale.x * 65536.0f / 360.0f);
    SetPhaseHeading(w, phase, heading);
    const VECTOR turned = TurnY(f->baseAngle, f->offset);
    w->position = {f->base.x + turned.x, f->base.y + turned.y, f->base.z + turned.z};
    w->angle.y = static_cast<int16_t>(heading) + f->baseAngle;
    if ((w->flags & CollisionWorkDamaged) != 0) {
        w->flags &= static_cast<uint16_t>(~CollisionWorkDamaged);
        const TaskWork* p = PlayerTaskWorks[0];
        bool smash = true;
        if (p != nullptr) {
            const VECTOR d{p->position.x - w->position.x, p->position.y - w->position.y,
                           p->position.z - w->position.z};
            const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
            // A player at least kFigureSmashHeight above or below breaks the figure at once, as
            // does one at the same spot or no player at all. Other hits throw it, and only then
            // are rings scattered.
            smash = length <= 0.01f || std::fabs(d.y) >= kFigureSmashHeight;
        }
        CreateExplosion(w->position.x, w->position.y + kVariants[VariantOf(w)].a, w->position.z,
                        kExplosionScale);
        KnockPlayerAway(w);
        if (smash) {
            BreakWalkingFigure(task);
            return;
        }
        TakeOff(w, f);
        return;
    }
    // Registration happens only here, on frames without a hit, so a flying figure can't be struck
    // again.
    if (w->collision != nullptr) RegisterCollision(w);
}

void Fly(Task* task, TaskWork* w, WalkingFigure* f) {
    const float damping = kVariants[VariantOf(w)].damping;
    f->offset = {f->offset.x + f->velocity.x, f->offset.y + f->velocity.y, f->offset.z + f->velocity.z};
    f->velocity = {f->velocity.x * damping, f->velocity.y * damping, f->velocity.z * damping};
    if (f->offset.y >= 0.0f) {
        f->velocity.y += kGravity;
    } else {
        // Below the base height the vertical speed is turned round and the height set to exactly
        // 0, which the landing test below compares against. The speed was already damped, so each
        // bounce is lower.
        f->velocity.y = -f->velocity.y;
        f->offset.y = 0.0f;
    }
    if (w->userWord > kFigureLongestFlight) {
        BreakWalkingFigure(task);
        return;
    }
    const float horizontal = std::sqrt(f->velocity.x * f->velocity.x + f->velocity.z * f->velocity.z);
    // It flies on while airborne, or when it touches down with enough horizontal speed left. A
    // slow touchdown breaks it.
    if (f->offset.y != 0.0f || horizontal >= kFigureKeepFlying) {
        f->flight = {f->flight.x + f->spin.x, f->flight.y + f->spin.y, f->flight.z + f->spin.z};
    } else {
        BreakWalkingFigure(task);
    }
}

} // namespace

void LoadWalkingFigureS(Task* task) {
    Load(task, 0);
}
void LoadWalkingFigureC(Task* task) {
    Load(task, 1);
}
void LoadWalkingFigureB(Task* task) {
    Load(task, 2);
}
void LoadWalkingFigureA(Task* task) {
    Load(task, 3);
}

WalkingFigure* GetWalkingFigure(Task* task) {
    return static_cast<WalkingFigure*>(task->work->user0.p);
}

void WalkingFigureExec(Task* task) {
    if (CheckRangeOutDist(task, kRange) != 0) return;
    // Frames with skipped drawing also skip movement and the frame count, so the figure pauses
    // rather than jumps.
    if (DrawsSkipped()) return;
    TaskWork* w = task->work;
    WalkingFigure* f = GetWalkingFigure(task);
    if (f == nullptr) return;
    // Holding the count at its maximum stops it wrapping to a negative value, which would defeat
    // the flight limit in Fly.
    if (w->userWord != INT16_MAX) ++w->userWord;
    WalkingFigureDisplay(task);
    if (w->mode == FigureWalking)
        Walk(task, w, f);
    else
        Fly(task, w, f);
}

float WalkingFigureLift(const TaskWork* work) {
    if (work->mode != FigureFlying) return 0.0f;
    const auto* f = static_cast<const WalkingFigure*>(work->user0.p);
    if (f == nullptr) return 0.0f;
    const Variant& v = kVariants[VariantOf(work)];
    MATRIX m;
    hxUnitMatrix(&m);
    hxRotateY(&m, f->baseAngle);
    // These turns must keep the order used in WalkingFigureDisplay, or the lift would belong to
    // another pose.
    hxRotateZ(&m, f->flight.z);
    hxRotateY(&m, f->flight.y);
    hxRotateX(&m, f->flight.x);
    const VECTOR top{0.0f, v.a + v.b, 0.0f};
    VECTOR out;
    hxTransformVector(&m, &top, &out);
    // Raises a tipped figure until its top is 0.8 * b above the offset height. For a = 11 and b =
    // 3.2, upright gives 2.56 - 14.2, so no lift; on its side 2.56; upside down 16.76.
    const float lift = 0.8f * v.b - out.y;
    return lift > 0.0f ? lift : 0.0f;
}

void WalkingFigureDisplay(Task* task) {
    if (task->exec == FreeTask || DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const auto* f = static_cast<const WalkingFigure*>(w->user0.p);
    // w->position is not updated in flight, so visibility is judged from where the figure took
    // off.
    if (f == nullptr || IsSphereVisible(&w->position, kViewRadius) == 0) return;
    const WalkingFigureArt& art = GetLumbrioDecorArt().figures[VariantOf(w)];
    const float lift = WalkingFigureLift(w);
    SetLumbrioTexList(kLumbrioHallList);
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&f->base);
    hxRotateY(nullptr, f->baseAngle);
    const VECTOR at{f->offset.x, f->offset.y + lift, f->offset.z};
    hxTranslateCurrentV(&at);
    if (w->mode == FigureWalking) {
        hxPushCurrentMatrix();
        if (Heading(w) != 0) hxRotateY(nullptr, Heading(w));
        // Frame 0, at the start and whenever the motion wraps, shows the plain model instead of
        // the motion.
        if (f->frame == 0.0f)
            DrawObjectClip(art.model, 1.0f);
        else
            DrawActionEx(art.walk, f->frame, 0);
        hxPopMatrix1();
    } else {
        hxPushCurrentMatrix();
        if (f->flight.z != 0) hxRotateZ(nullptr, f->flight.z);
        if (f->flight.y != 0) hxRotateY(nullptr, f->flight.y);
        if (f->flight.x != 0) hxRotateX(nullptr, f->flight.x);
        DrawObjectClip(art.model, 1.0f);
        hxPopMatrix1();
    }
    hxRotateY(nullptr, 0x4000);
    const ANGLE3 flat{0, 0, 0};
    // Takes back the height and lift already in the matrix, so the shadow stays 0.1 above the
    // base: at height 8 and lift 2.56 this is -10.46.
    const VECTOR ground{0.0f, 0.1f - f->offset.y - lift, 0.0f};
    DrawShadowAt(&flat, &ground, kShadowSize);
    hxPopMatrix1();
}

void BreakWalkingFigure(Task* task) {
    TaskWork* w = task->work;
    WalkingFigure* f = GetWalkingFigure(task);
    if (f != nullptr) {
        // The place is worked out from the offset because w->position is stale in flight. The
        // debris keeps 0.8 of the horizontal speed and none of the vertical.
        const VECTOR turned = TurnY(f->baseAngle, f->offset);
        VECTOR position{f->base.x + turned.x, f->base.y + turned.y + 0.5f, f->base.z + turned.z};
        VECTOR velocity = TurnY(f->baseAngle, f->velocity);
        velocity = {velocity.x * 0.8f, 0.0f, velocity.z * 0.8f};
        const VECTOR still{0.0f, 0.0f, 0.0f};
        SpawnDebris(&position, &f->flight, &velocity, &still, f->base.y,
                    &GetLumbrioDecorArt().figures[VariantOf(w)].debris);
    }
    // The task is given up here, so the callers in Walk and Fly touch neither the work nor the
    // record afterwards.
    if (task->setStatus != nullptr)
        DeleteSetObject(task);
    else
        task->exec = FreeTask;
}
