/*
 * Breaks a model tree into loose pieces and runs them until they are gone. SpawnDebris makes a
 * task and hands it a Debris, which holds a flat array of pieces and its own copy of the template.
 * Each frame DebrisExec draws, emits effects and moves, in that order; only the move changes the
 * state bits, so the other two see the same pieces. When no piece is left alive the task is
 * destroyed, and DebrisDestroy frees what CreateDebris took.
 */
#include "stages/lumbriodebris.h"

#include "gameheap.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "objects/spriteeffects.h"
#include "soundqueue.h"
#include "stageload.h"
#include "stages/levelstate.h"
#include "task.h"
#include "vibration.h"

#include <cmath>

namespace {

constexpr uint32_t kSkipChildren = 0x10;
constexpr float kLift = 0.1f;
constexpr float kSmokeChance = 0.3f;
constexpr int32_t kBurnFrames = 40;
constexpr int32_t kBreakSound = 26;
constexpr float kFireRise = 1.0f, kFireDrift = 0.2f;

float Length(const VECTOR& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

void RotateZYX(const ANGLE3& a) {
    if (a.z != 0) hxRotateZ(nullptr, a.z);
    if (a.y != 0) hxRotateY(nullptr, a.y);
    if (a.x != 0) hxRotateX(nullptr, a.x);
}

// Two draws make one spin, u for its strength and w for its direction. At s = 0 the largest result
// is 0.5 * 10 * 0.5 = 2.5 degrees a frame, or 455 units; s widens the range for pieces far from
// the centre.
int32_t SpinFor(float s) {
    const float u = StageRandomUnit();
    const float w = StageRandomUnit();
    return static_cast<int32_t>((w - 0.5f) * 10.0f * (0.5f * u + 0.2f * s) * 65536.0f / 360.0f);
}

// Fills the pieces parent first and returns the next free index. The current matrix holds the
// parent's transform on entry and is put back on exit, so siblings don't inherit each other's
// turn.
int32_t InitDebrisPiece(const OBJECT* node, const DebrisPiece* parent, Debris* debris, int32_t index) {
    if (index >= debris->count) return index;
    hxPushCurrentMatrix();
    DebrisPiece& p = debris->pieces[index];
    const DebrisTemplate& t = debris->shape;
    hxTransformPoint(hxCurrentMatrix(), &node->pos, &p.position);
    hxTranslateV(nullptr, &node->pos);
    RotateZYX(node->ang);
    p.model = node->model;
    const ANGLE3& base = parent != nullptr ? parent->angles : t.angles;
    p.angles = {base.x + node->ang.x, base.y + node->ang.y, base.z + node->ang.z};
    // A piece that began under the ground and fell would never cross it, so it could not land.
    // With ground 10, a height of 7 becomes 10.1.
    if (p.position.y - kLift - t.ground < 0.0f) p.position.y = t.ground + kLift;
    VECTOR r{p.position.x - t.centre.x, p.position.y - t.centre.y, p.position.z - t.centre.z};
    // The divisor sets how distance turns into outward speed. With outward 3 and divisor 20, k is
    // 0.3, so a piece 10 from the centre gets 3 outward and s = 0.5. A divisor of 0 switches the
    // outward push off and leaves s as the plain distance.
    const float divisor = t.spinDivisor != 0.0f ? t.spinDivisor : 1.0f;
    const float k = t.spinDivisor != 0.0f ? t.outward * 2.0f / t.spinDivisor : 0.0f;
    const float s = Length(r) / divisor;
    r = {r.x * k, r.y * k, r.z * k};
    p.spin = {SpinFor(s), SpinFor(s), SpinFor(s)};
    const float ux = StageRandomUnit(), uy = StageRandomUnit(), uz = StageRandomUnit();
    p.velocity = {(ux - 0.5f) * t.spread * 2.0f + r.x + t.baseVelocity.x,
                  (uy - 0.5f) * t.spread * 2.0f + r.y + t.baseVelocity.y,
                  (uz - 0.5f) * t.spread * 2.0f + r.z + t.baseVelocity.z};
    p.state = 0;
    int32_t next = index + 1;
    if ((node->flags & kSkipChildren) == 0)
        for (const OBJECT* c = node->child; c != nullptr; c = c->sibling)
            next = InitDebrisPiece(c, &p, debris, next);
    hxPopMatrix1();
    return next;
}

// Must walk by the same rule as InitDebrisPiece, or the array would not match the pieces it fills.
int32_t CountSubtree(const OBJECT* node) {
    int32_t n = 1;
    if ((node->flags & kSkipChildren) == 0)
        for (const OBJECT* c = node->child; c != nullptr; c = c->sibling)
            n += CountSubtree(c);
    return n;
}

Debris* CreateDebris(const VECTOR* position, const ANGLE3* angles, const VECTOR* velocity,
                     const VECTOR* acceleration, float groundOffset, const DebrisTemplate* shape) {
    const int32_t n = CountDebrisNodes(shape->root);
    // Both blocks are taken before the texture list is loaded, so a refusal has only memory to
    // undo.
    auto* debris = static_cast<Debris*>(GameMalloc(sizeof(Debris)));
    if (debris == nullptr) return nullptr;
    auto* pieces =
        static_cast<DebrisPiece*>(GameMalloc(sizeof(DebrisPiece) * static_cast<size_t>(n > 0 ? n : 1)));
    if (pieces == nullptr) {
        GameFree(debris);
        return nullptr;
    }
    debris->count = n;
    debris->pieces = pieces;
    // A copy, so the spawn values below don't build up in the shared template.
    debris->shape = *shape;
    DebrisTemplate& t = debris->shape;
    if (t.archive != nullptr) LoadTexList(t.archive);
    t.ground += groundOffset;
    t.centre = {t.centre.x + position->x, t.centre.y + position->y, t.centre.z + position->z};
    t.angles = {t.angles.x + angles->x, t.angles.y + angles->y, t.angles.z + angles->z};
    t.baseVelocity = {t.baseVelocity.x + velocity->x, t.baseVelocity.y + velocity->y,
                      t.baseVelocity.z + velocity->z};
    t.gravity = {t.gravity.x + acceleration->x, t.gravity.y + acceleration->y, t.gravity.z + acceleration->z};
    MATRIX identity;
    hxUnitMatrix(&identity);
    // Starting from identity makes the piece positions come out in world space, whatever matrix
    // the caller had.
    hxPushMatrix(&identity);
    hxTranslateV(nullptr, &t.centre);
    RotateZYX(t.angles);
    int32_t index = 0;
    for (const OBJECT* node = shape->root; node != nullptr; node = node->sibling)
        index = InitDebrisPiece(node, nullptr, debris, index);
    hxPopMatrix1();
    return debris;
}

int32_t DrawDebris(Debris* debris) {
    const DebrisTemplate& t = debris->shape;
    if (t.texList != nullptr) SetTexList(t.texList);
    int32_t alive = 0;
    for (int32_t i = 0; i < debris->count; ++i) {
        DebrisPiece& p = debris->pieces[i];
        if ((p.state & DebrisDead) != 0) continue;
        alive = 1;
        // A landed piece still counts as alive though its model is no longer drawn; it keeps the
        // task going for its slide.
        if ((p.state & DebrisLanded) != 0 || p.model == nullptr || DrawsSkipped()) continue;
        hxPushCurrentMatrix();
        hxTranslateV(nullptr, &p.position);
        RotateZYX(p.angles);
        DrawModelClip(p.model, 1.0f);
        hxPopMatrix1();
    }
    return alive;
}

int32_t EmitDebrisEffects(Debris* debris) {
    const DebrisTemplate& t = debris->shape;
    int32_t alive = 0;
    for (int32_t i = 0; i < debris->count; ++i) {
        DebrisPiece& p = debris->pieces[i];
        if ((p.state & DebrisDead) != 0) continue;
        alive = 1;
        if (p.model == nullptr) continue;
        if ((p.state & DebrisLanded) == 0) {
            if (StageRandomUnit() >= kSmokeChance) continue;
            const VECTOR& c = p.model->centre;
            const VECTOR at{p.position.x + c.x, p.position.y + c.y, p.position.z + c.z};
            const VECTOR still{0.0f, 0.0f, 0.0f};
            CreateSmoke(&at, &still, StageRandomUnit() * t.smokeBase + p.model->radius * t.sizeFactor);
        } else if (p.spin.x == 0) {
            // spin.x is 0 for just one pass here: MoveDebris clears it on touchdown and counts it
            // up in its next step, which runs after this call. That gives one puff for each landed
            // piece.
            const VECTOR up{kFireDrift * p.velocity.x, kFireRise, kFireDrift * p.velocity.z};
            CreateFire(&p.position, &up, (p.model->radius * t.sizeFactor + t.smokeBase) * 2.0f);
        }
    }
    return alive;
}

void SlideStep(DebrisPiece& p, const DebrisTemplate& t) {
    p.position.x += p.velocity.x;
    p.position.z += p.velocity.z;
    p.velocity.x = (p.velocity.x + t.gravity.x) * t.drag;
    p.velocity.z = (p.velocity.z + t.gravity.z) * t.drag;
}

} // namespace

int32_t CountDebrisNodes(const OBJECT* root) {
    int32_t n = 0;
    for (const OBJECT* node = root; node != nullptr; node = node->sibling)
        n += CountSubtree(node);
    return n;
}

int32_t MoveDebris(Debris* debris) {
    const DebrisTemplate& t = debris->shape;
    int32_t alive = 0;
    for (int32_t i = 0; i < debris->count; ++i) {
        DebrisPiece& p = debris->pieces[i];
        if ((p.state & DebrisDead) != 0) continue;
        alive = 1;
        if ((p.state & DebrisLanded) != 0) {
            SlideStep(p, t);
            // Counts from 1, so the piece dies on its 41st slide step after landing.
            if (++p.spin.x > kBurnFrames) p.state |= DebrisDead;
            continue;
        }
        const float y0 = p.position.y, y1 = p.position.y + p.velocity.y;
        // Catches a crossing in either direction. The height is left as it was before the step,
        // and from here on only x and z change.
        if ((t.ground >= y0 && t.ground <= y1) || (t.ground >= y1 && t.ground <= y0)) {
            SlideStep(p, t);
            p.state |= DebrisLanded;
            p.spin.x = 0;
            continue;
        }
        p.position = {p.position.x + p.velocity.x, p.position.y + p.velocity.y, p.position.z + p.velocity.z};
        p.velocity = {(p.velocity.x + t.gravity.x) * t.drag, (p.velocity.y + t.gravity.y) * t.drag,
                      (p.velocity.z + t.gravity.z) * t.drag};
        p.angles = {p.angles.x + p.spin.x, p.angles.y + p.spin.y, p.angles.z + p.spin.z};
        const VECTOR r{p.position.x - t.centre.x, p.position.y - t.centre.y, p.position.z - t.centre.z};
        if (Length(r) >= t.reach) p.state |= DebrisDead;
    }
    return alive;
}

void DebrisExec(Task* task) {
    auto* debris = static_cast<Debris*>(task->work->user0.p);
    // The calls run left to right and stop at the first 0, so once the last piece is dead the next
    // DrawDebris ends the task.
    if (debris == nullptr || DrawDebris(debris) == 0 || EmitDebrisEffects(debris) == 0 ||
        MoveDebris(debris) == 0)
        DestroyTask(task);
}

void DebrisDestroy(Task* task) {
    auto* debris = static_cast<Debris*>(task->work->user0.p);
    if (debris == nullptr) return;
    if (debris->shape.archive != nullptr) ReleaseTexList(debris->shape.archive);
    GameFree(debris->pieces);
    GameFree(debris);
    task->work->user0.p = nullptr;
}

Task* SpawnDebris(const VECTOR* position, const ANGLE3* angles, const VECTOR* velocity,
                  const VECTOR* acceleration, float groundOffset, const DebrisTemplate* shape) {
    if (shape == nullptr) return nullptr;
    Task* task = CreateTask(kTaskFlagTaskWork, 3, DebrisExec);
    if (task == nullptr) return nullptr;
    task->work->position = *position;
    Debris* debris = CreateDebris(position, angles, velocity, acceleration, groundOffset, shape);
    if (debris == nullptr) {
        // A refused heap leaves nothing to show: the task goes at once.
        FreeTask(task);
        return nullptr;
    }
    task->work->user0.p = debris;
    // Set only once user0 holds the debris; the failed path above frees a task that has nothing to
    // release.
    task->destructor = DebrisDestroy;
    StartVibration(0, 0);
    PlaySE(kBreakSound, nullptr, 0, 0);
    return task;
}
