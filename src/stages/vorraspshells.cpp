/*
 * Flies shells from an origin toward a target and shows what happens when they land. Launch
 * creates a task with a heap ShellRecord in user0 and the velocity in the work's scale;
 * ShellSetUpExec gives it a collision, then ShellExec turns, draws, tests and moves it each frame
 * until LandShell makes a blast and leaves a short flash. A blast is a separate task whose timer
 * drives its phase, swell, drawing and collision radius. The large blast also throws spark lines,
 * kept in one global linked list that a single shared task draws, moves and frees.
 */
#include "stages/vorraspshells.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/shadow.h"
#include "content/vorrasp.h"
#include "content/vorrasparms.h"
#include "gameheap.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/explosions.h"
#include "objects/spriteeffects.h"
#include "render/draw3d.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/levelstate.h"
#include "task.h"

#include <cmath>
#include <cstring>

namespace {

// Declared ahead because BlastStep calls it before its definition further down.
void DrawShellBlastLarge(Task* task);

constexpr int32_t kEffectLevel = 3;
constexpr uint32_t kHitKind = 4;
constexpr float kShellRadius = 6.0f;
constexpr uint8_t kHarmful = 0xE2, kHarmlessDamage = 0xE0;
constexpr CollisionShape kShellShape{0,    ShapeSphere, 0x77, kHarmful, 0, {0.0f, 0.0f, 0.0f}, kShellRadius,
                                     0.0f, 0.0f,        0.0f, {0, 0, 0}};
// Stands in for the ground when none is probed or found: with the floor this far under the shell,
// an ordinary fall never counts as touching it.
constexpr float kNoGroundBelow = 10000.0f;
constexpr float kLandProbeLift = 3.0f;
constexpr int32_t kLandSound = 170, kLandVolume = 96;
constexpr int32_t kLandedFrames = 8;
constexpr float kTrailGap = 5.0f;
// Compared as a squared distance, so it means roughly 1500 units.
constexpr float kRangeOutSq = 2250100.0f;
// Integer division gives 182 angle units, so 360 of these make 65520, 16 short of a full turn.
// That is close enough for the spins drawn here.
constexpr int32_t kDegree = 65536 / 360;

constexpr float kLargeRadius = 20.0f, kSmallRadius = 10.0f;
constexpr CollisionShape kBlastShape{
    0,    ShapeSphere, 0x77, 0x12,     ShapeDamageable, {0.0f, 0.0f, 0.0f}, kLargeRadius,
    0.0f, 0.0f,        0.0f, {0, 0, 0}};
constexpr float kBlastViewScale = 100.0f;

constexpr uint32_t kSparkHead = 0xFFEFDFDFu, kSparkTail = 0xFFDFDFDFu;
constexpr float kSparkDrag = 0.97f, kSparkFall = 0.4f, kSparkBounce = 0.6f, kSparkMinBounce = 4.0f;

// ---- drawing helpers

void DrawFaded(const OBJECT* object, float alphaOffset) {
    const uint32_t flags = hxGetControlFlags();
    float colour[4];
    // The colour is copied out before it is replaced, so the restore below writes back the old
    // values and later draws are unaffected.
    std::memcpy(colour, hxGetMaterialColor(), sizeof colour);
    // Alpha comes first in the colour. The flag makes this an addition to the object's own colour,
    // so 0 leaves it as it is and -1 takes away full alpha.
    const float offset[4] = {alphaOffset, 0.0f, 0.0f, 0.0f};
    hxSetMaterialColor(offset);
    hxSetControlFlags(flags | kCtrlAddConstantColor);
    DrawObjectClip(object, 1.0f);
    hxSetControlFlags(flags);
    hxSetMaterialColor(colour);
}

float HorizontalLength(float x, float z) {
    return std::sqrt(x * x + z * z);
}

ShellRecord* Record(Task* task) {
    return static_cast<ShellRecord*>(task->work->user0.p);
}

// A 16-bit view of the work's userWord, returned by reference so callers can count it up or reset
// it. Shells and blasts both keep their frame count here.
uint16_t& Timer(TaskWork* w) {
    return reinterpret_cast<uint16_t&>(w->userWord);
}

// Destructor for the shell task. The pointer is cleared after the free because ShellExec and
// DrawShell both test the record for null.
void FreeShellRecord(Task* task) {
    GameFree(task->work->user0.p);
    task->work->user0.p = nullptr;
}

// Keeps the trail as a ring: trailStart is the oldest point, trailCount the number in use, and the
// slot just past the newest takes the next point.
void AddTrailPoint(ShellRecord* s, const VECTOR& p) {
    const int32_t slot = (s->trailStart + s->trailCount) % kShellTrail;
    if (s->trailCount == 0) {
        s->trail[slot] = p;
        s->trailCount = 1;
        return;
    }
    const VECTOR& newest = s->trail[(s->trailStart + s->trailCount - 1) % kShellTrail];
    const float dx = p.x - newest.x, dy = p.y - newest.y, dz = p.z - newest.z;
    // Spacing grows with the shell: at size 2 a point must be more than 10 units from the newest
    // one to be added.
    const bool kept = std::sqrt(dx * dx + dy * dy + dz * dz) > kTrailGap * s->descriptor->size;
    // With the ring full, the slot is the oldest point's, so writing there must also move
    // trailStart on by one. Otherwise the order from old to new would break.
    if (kept) {
        s->trail[slot] = p;
        if (s->trailCount < kShellTrail)
            ++s->trailCount;
        else
            s->trailStart = (s->trailStart + 1) % kShellTrail;
    } else if (s->trailCount < kShellTrail) {
        // A point too close is stored without being counted, so drawing does not see it. On a full
        // ring this slot still holds a live point, so nothing is written.
        s->trail[slot] = p;
    }
}

// One ribbon segment from a (the newer end) to b, each end framed along the segment.
void DrawRibbonSegment(const VECTOR& a, const VECTOR& b, float size, float alphaOffset) {
    MODEL* ribbon = GetVorraspArmsArt().ribbon;
    static VECTOR base[kRibbonPoints];
    static bool copied = false;
    // The model's points are overwritten for every segment, so its rest shape is saved on the
    // first call, before anything has changed it.
    if (!copied) {
        for (int32_t i = 0; i < kRibbonPoints; ++i)
            base[i] = ribbon->points[i];
        copied = true;
    }
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    // Yaw and pitch turn the model's +Z axis to point from b toward a. Pitch is negated so that a
    // rising segment tilts upward.
    const int32_t yaw = hxRadiansToAngle(std::atan2(dx, dz));
    const int32_t pitch = hxRadiansToAngle(-std::atan2(dy, HorizontalLength(dx, dz)));
    MATRIX frame;
    hxUnitMatrix(&frame);
    hxRotateY(&frame, yaw);
    hxRotateX(&frame, pitch);
    const float s = 1.3f * size;
    hxScale(&frame, s, s, s);
    for (int32_t i = 0; i < kRibbonPoints; ++i) {
        // Points with z above -3 belong to the newer end. The others are moved by 6 along z so
        // that they too are laid out around their own end before being placed at b.
        const bool first = base[i].z > -3.0f;
        const VECTOR local{base[i].x, base[i].y, first ? base[i].z : base[i].z + 6.0f};
        VECTOR out;
        hxTransformVector(&frame, &local, &out);
        const VECTOR& end = first ? a : b;
        // Points are written in world space, so the ribbon has to be drawn before DrawShell
        // applies the shell's own translation.
        ribbon->points[i] = {end.x + out.x, end.y + out.y, end.z + out.z};
    }
    const uint32_t flags = hxGetControlFlags();
    float colour[4];
    std::memcpy(colour, hxGetMaterialColor(), sizeof colour);
    const float offset[4] = {alphaOffset, 0.0f, 0.0f, 0.0f};
    hxSetMaterialColor(offset);
    hxSetControlFlags(flags | kCtrlAddConstantColor);
    DrawModelClip(ribbon, 1.0f);
    hxSetControlFlags(flags);
    hxSetMaterialColor(colour);
}

// Draws the target marker, the trail and then the shell or its landing flash. The timer counts
// flight frames while flying and frames since impact once landed, so the same t drives different
// effects.
void DrawShell(Task* task) {
    TaskWork* w = task->work;
    ShellRecord* s = Record(task);
    if (s == nullptr || DrawsSkipped()) return;
    const VorraspArmsArt& art = GetVorraspArmsArt();
    const float size = s->descriptor->size;
    const int32_t t = Timer(w);
    SetTexList(GetVorraspArt().objectTexList);
    if (w->mode == ShellFlying && (s->descriptor->flags & ShellMarker) != 0) {
        const float c = s->flightTime > 0 ? float(t) / float(s->flightTime) : 0.0f;
        // The marker widens with the cube of flight progress, slowly at first: 1 times size at
        // launch, 1.325 halfway and 3.6 on arrival. A zero flight time holds it at 1.
        const float m = size * (2.6f * c * c * c + 1.0f);
        hxPushCurrentMatrix();
        hxTranslate(nullptr, s->target.x, s->target.y + 1.0f, s->target.z);
        hxScale(nullptr, m, 1.0f, m);
        DrawObjectClip(art.marker, 1.0f);
        hxPopMatrix1();
    }
    if (GetPendingLogicSteps() == 0 && s->trailCount > 1) {
        // Walks from newest to oldest, starting at an offset of -0.78 and sinking toward -1, so
        // the tail is faintest. After landing the whole trail loses another eighth per frame.
        float alpha = w->mode == ShellLanded ? -0.78f - float(t) / 8.0f : -0.78f;
        const float step = (1.0f + -0.78f) / float(kShellTrail);
        for (int32_t k = s->trailCount - 1; k > 0; --k) {
            const VECTOR& a = s->trail[(s->trailStart + k) % kShellTrail];
            const VECTOR& b = s->trail[(s->trailStart + k - 1) % kShellTrail];
            DrawRibbonSegment(a, b, size, alpha);
            alpha -= step;
        }
    }
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    hxRotateY(nullptr, s->yaw);
    hxRotateX(nullptr, s->pitch);
    hxScale(nullptr, size, size, size);
    if (w->mode == ShellFlying) {
        // The ring grows from nothing to full size over the first 20 frames.
        const float ring = std::fmin(float(t) / 20.0f, 1.0f);
        hxPushCurrentMatrix();
        hxRotateZ(nullptr, t * 15 * kDegree);
        hxScale(nullptr, ring, ring, ring);
        DrawObjectClip(art.shellRing, 1.0f);
        hxPopMatrix1();
        DrawObjectClip(art.shell, 1.0f);
        // The flame lengthens to full size by frame 50, then at half that rate: frame 100 gives
        // 1.5.
        const float flame = t < 50 ? float(t) / 50.0f : 1.0f + (float(t) / 50.0f - 1.0f) * 0.5f;
        hxPushCurrentMatrix();
        hxRotateZ(nullptr, t * 12 * kDegree);
        hxScale(nullptr, 1.0f, 1.0f, flame);
        DrawObjectClip(art.shellFlame, 1.0f);
        hxPopMatrix1();
    } else {
        // The flash swells as it fades: the scale is 0.81 at t = 0 and about 1.9 at t = 8, where
        // the alpha offset reaches -1.
        const float f = (0.06f * float(t) + 0.9f) * (0.06f * float(t) + 0.9f);
        hxScale(nullptr, f, f, f);
        DrawFaded(art.shellFlash, -float(t) / 8.0f);
    }
    hxPopMatrix1();
}

// Ends the flight with a blast and switches to the landed state. Only a landing by time snaps to
// the target and runs the descriptor's landing callback; striking ground or an object gives a
// small blast where the shell is.
void LandShell(Task* task, bool byTime) {
    TaskWork* w = task->work;
    ShellRecord* s = Record(task);
    const ShellDescriptor* d = s->descriptor;
    if (byTime) {
        // Flight time is truncated to whole frames, so the shell is seldom exactly on target by
        // now. The callback gets pointers to position and velocity and may change them before the
        // blast is placed.
        w->position = s->target;
        if (d->landing != nullptr) d->landing(s->entry, &w->position, &w->scale);
        if ((d->flags & ShellSmallBlast) != 0) {
            CreateShellBlastSmall(&w->position, d->size);
        } else {
            LandSixQuery probe{};
            // The probe starts a little above the landing point, so land level with the target is
            // still beneath it.
            probe.point = {w->position.x, w->position.y + kLandProbeLift, w->position.z};
            int32_t angleZ = 0, angleX = 0;
            if (ProbeLandAround(&probe) != 0 && probe.side[2].hit != 0 &&
                w->scale.y >= std::fabs(probe.side[2].coordinate - w->position.y)) {
                angleZ = probe.side[2].angleZ;
                angleX = probe.side[2].angleX;
            }
            CreateShellBlast(&w->position, d->size, angleZ, angleX);
        }
    } else {
        CreateShellBlastSmall(&w->position, d->size);
    }
    // The frames actually flown must be saved before the timer is reset to count the landed state.
    s->flightTime = Timer(w);
    PlaySE3D(kLandSound, nullptr, 0, kLandVolume, w->position.x, w->position.y, w->position.z);
    w->mode = ShellLanded;
    Timer(w) = 0;
}

// Runs once as the task's first exec, then hands over to ShellExec. The shared shape is copied so
// that the damage value can differ per shell.
void ShellSetUpExec(Task* task) {
    TaskWork* w = task->work;
    const ShellDescriptor* d = Record(task)->descriptor;
    CollisionShape shape = kShellShape;
    shape.damage = (d->flags & ShellHarmless) != 0 ? kHarmlessDamage : kHarmful;
    CreateCollision(task, &shape, 1, kHitKind);
    task->exec = ShellExec;
    task->display = DrawShell;
    task->destructor = FreeShellRecord;
    w->mode = ShellFlying;
    Timer(w) = 0;
}

// Builds the task and its record together; if either allocation fails, nothing is left behind and
// null is returned. The descriptor and entry are kept as pointers, so both must outlive the shell.
Task* Launch(const VECTOR* origin, const VECTOR* target, const VECTOR* velocity, LinkEntry* entry,
             const ShellDescriptor* descriptor) {
    Task* task = CreateTask(kTaskFlagTaskWork, kEffectLevel, ShellSetUpExec);
    if (task == nullptr) return nullptr;
    auto* s = static_cast<ShellRecord*>(GameCalloc(1, sizeof(ShellRecord)));
    if (s == nullptr) {
        FreeTask(task);
        return nullptr;
    }
    s->descriptor = descriptor;
    s->entry = entry;
    s->target = *target;
    s->flightTime = ShellFlightTime(origin, target, velocity);
    task->work->user0.p = s;
    // Set here as well as in ShellSetUpExec, so the record is freed even if the task ends before
    // its first exec.
    task->destructor = FreeShellRecord;
    task->work->position = *origin;
    // The shell keeps its velocity in the work's scale field, which ShellExec and LandShell read
    // back as such.
    task->work->scale = *velocity;
    return task;
}

// ---- blasts

float& Phase(TaskWork* w) {
    // Blasts keep their phase in user1 and use scale.x for size and scale.y for the current swell.
    return w->user1.f;
}

// One frame of either blast. Phase and swell are stored first because the large blast's drawing
// reads them, and the shape is resized before it is registered.
void BlastStep(Task* task, bool large) {
    TaskWork* w = task->work;
    if (CheckRangeOutDist(task, kRangeOutSq) != 0) return;
    const int32_t t = Timer(w);
    Phase(w) = BlastPhase(t);
    w->scale.y = BlastSwell(t);
    const float size = w->scale.x;
    if (large) DrawShellBlastLarge(task);
    if (CollisionShape* shape = GetCollisionShape(w, 0)) {
        shape->a = w->scale.y * (large ? kLargeRadius : kSmallRadius);
        // The sphere's centre rises by half its radius as it grows, so most of it stays above the
        // landing point.
        shape->offset.y = shape->a * 0.5f;
    }
    RegisterCollision(w);
    // The explosion effects start once, on the blast's first frame.
    if (t == 0) {
        if (large) {
            CreateExplosion(w->position.x, w->position.y, w->position.z, size * 7.0f);
        } else {
            CreateExplosionSprite(&w->position, size);
            CreateExplosion(w->position.x, w->position.y, w->position.z, size * 4.0f);
        }
    }
    if (t > kBlastFrames) {
        DestroyTask(task);
        return;
    }
    ++Timer(w);
}

// Shared set-up for both blasts. The radius given here is only a starting value, since BlastStep
// sets it from the swell each frame.
Task* MakeBlast(const VECTOR* position, float size, TaskFunc exec, float radius) {
    Task* task = CreateTask(kTaskFlagTaskWork, kEffectLevel, exec);
    if (task == nullptr) return nullptr;
    TaskWork* w = task->work;
    w->mode = 1;
    w->position = *position;
    w->scale.x = size;
    CollisionShape shape = kBlastShape;
    shape.a = radius;
    CreateCollision(task, &shape, 1, kHitKind);
    return task;
}

// ---- spark lines

struct SparkGroup {
    float* points;      // two points of three floats per line
    uint32_t* colours;  // two per line
    VECTOR* velocities; // one per line
    int32_t count;
    // Height at which fast lines bounce; the large blast passes its own y.
    float floor;
    // Steps left. The group is freed when this drops below zero, so it lives one step more than
    // the starting value.
    int32_t life;
    SparkGroup* previous;
    SparkGroup* next;
};

SparkGroup* g_sparks = nullptr;
Task* g_sparkTask = nullptr;

// Also called for a group whose buffers were not all allocated; the group itself comes zeroed, so
// the missing ones are null.
void FreeGroup(SparkGroup* g) {
    GameFree(g->points);
    GameFree(g->colours);
    GameFree(g->velocities);
    GameFree(g);
}

// Frees every remaining group when the spark task ends. The check keeps a task that is not the
// current spark task from clearing the shared list.
void SparkDestroy(Task* task) {
    if (g_sparkTask != task) return;
    for (SparkGroup* g = g_sparks; g != nullptr;) {
        SparkGroup* next = g->next;
        FreeGroup(g);
        g = next;
    }
    g_sparks = nullptr;
    g_sparkTask = nullptr;
}

// Moves one line a step: drag and fall first, then a bounce, then the move, and last the tail
// point is laid out again along the velocity.
void MoveSparkLine(SparkGroup* g, int32_t i) {
    VECTOR& v = g->velocities[i];
    float* start = g->points + i * 6;
    float* end = start + 3;
    v = {v.x * kSparkDrag, v.y * kSparkDrag - kSparkFall, v.z * kSparkDrag};
    const float y0 = start[1], y1 = start[1] + v.y;
    // Bounces only when the step would cross the floor faster than 4; slower lines sink through. A
    // speed of -10 becomes -10.1, then bounces to 6.06.
    if (((y0 >= g->floor) != (y1 >= g->floor)) && std::fabs(v.y) > kSparkMinBounce) {
        v.y = -v.y * kSparkBounce;
        // Starts the line a hair off the floor on the side it now moves toward, so the bounce does
        // not count as another crossing.
        start[1] = g->floor + v.y * 0.0001f;
    }
    start[0] += v.x;
    start[1] += v.y;
    start[2] += v.z;
    const float len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // Gives the line a fixed length of 1.3 whatever its speed. Near rest it avoids dividing by a
    // tiny length and lets the line shrink to almost nothing.
    const float k = len > 0.1f ? 1.3f / len : len;
    end[0] = start[0] + v.x * k;
    end[1] = start[1] + v.y * k;
    end[2] = start[2] + v.z * k;
}

void SparkExec(Task* task) {
    for (SparkGroup* g = g_sparks; g != nullptr;) {
        // The next pointer is read before the group can be freed below.
        SparkGroup* next = g->next;
        // Only drawing is skipped; the lines still move and age, so their lifetime does not depend
        // on the draw rate.
        if (!DrawsSkipped())
            for (int32_t i = 0; i < g->count; ++i) {
                const PolygonRecord line{g->points + i * 6, g->colours + i * 2, nullptr, 2};
                DrawLines3D(&line, 1, 0);
            }
        for (int32_t i = 0; i < g->count; ++i)
            MoveSparkLine(g, i);
        if (--g->life < 0) {
            if (g->previous != nullptr) g->previous->next = g->next;
            if (g->next != nullptr) g->next->previous = g->previous;
            if (g_sparks == g) g_sparks = g->next;
            FreeGroup(g);
        }
        g = next;
    }
    if (g_sparks == nullptr) DestroyTask(task);
}

} // namespace

// Whole frames needed to cover the horizontal distance; height plays no part. 100 units at speed 3
// give 33, so the shell moves on timers 0 to 33 and lands by time at 34.
int32_t ShellFlightTime(const VECTOR* origin, const VECTOR* target, const VECTOR* velocity) {
    const float speed = HorizontalLength(velocity->x, velocity->z);
    // Written as a negated test so that NaN is caught along with zero; a shell with no horizontal
    // speed gets the endless time.
    if (!(speed > 0.0f)) return kShellEndless;
    const float frames = hxTruncate(HorizontalLength(target->x - origin->x, target->z - origin->z) / speed);
    if (!(frames >= 0.0f)) return 0;
    // The cap is applied before the cast, since converting a float too large for the integer is
    // undefined.
    return frames < float(kShellEndless) ? static_cast<int32_t>(frames) : kShellEndless;
}

Task* LaunchCannonShell(const VECTOR* origin, const VECTOR* target, const VECTOR* velocity,
                        const ShellDescriptor* descriptor) {
    // Plain shells carry no link entry, so a descriptor with a landing callback, which would be
    // given that entry, is refused. LaunchLinkedCannonShell takes just those.
    if (descriptor == nullptr || descriptor->landing != nullptr) return nullptr;
    return Launch(origin, target, velocity, nullptr, descriptor);
}

Task* LaunchLinkedCannonShell(const VECTOR* origin, const VECTOR* target, const VECTOR* velocity,
                              LinkEntry* entry, const ShellDescriptor* descriptor) {
    if (descriptor == nullptr || descriptor->landing == nullptr) return nullptr;
    return Launch(origin, target, velocity, entry, descriptor);
}

void ShellExec(Task* task) {
    TaskWork* w = task->work;
    ShellRecord* s = Record(task);
    if (s == nullptr) {
        DestroyTask(task);
        return;
    }
    const ShellDescriptor* d = s->descriptor;
    VECTOR& v = w->scale;
    s->yaw = hxRadiansToAngle(std::atan2(v.x, v.z));
    s->pitch = hxRadiansToAngle(-std::atan2(v.y, HorizontalLength(v.x, v.z)));
    // Drawn before the move, with yaw and pitch just taken from the velocity, so the picture
    // matches the position tested this frame.
    DrawShell(task);
    if (w->mode == ShellFlying) {
        float ground = w->position.y - kNoGroundBelow;
        if ((d->flags & ShellGround) != 0) {
            LandSixQuery probe{};
            probe.point = w->position;
            if (ProbeLandAround(&probe) != 0 && probe.side[2].hit != 0) {
                const ANGLE3 tilt{probe.side[2].angleX, 0, probe.side[2].angleZ};
                const VECTOR at{w->position.x, probe.side[2].coordinate, w->position.z};
                DrawShadowAt(&tilt, &at, d->size);
                ground = probe.side[2].coordinate;
            }
        }
        // Harmless shells ignore contact and end only by ground or time.
        const bool hit = (d->flags & ShellHarmless) == 0 && w->collision != nullptr &&
                         (w->collision->flags & CollisionHitNow) != 0;
        // Looks one step ahead, so the shell bursts at its present position and not beneath the
        // surface.
        const bool byGround = w->position.y + v.y <= ground;
        const bool byTime = int32_t(Timer(w)) > s->flightTime;
        // Ground and contact come before time, so a shell blocked on its last frame does not jump
        // to the target.
        if (byGround || hit) {
            LandShell(task, false);
        } else if (byTime) {
            LandShell(task, true);
        } else {
            w->position = {w->position.x + v.x, w->position.y + v.y, w->position.z + v.z};
            // Gravity is added after the move and so first shows in the next step. It is a signed
            // amount: a negative value pulls the shell down.
            v.y += d->gravity;
            if (CollisionShape* shape = GetCollisionShape(w, 0)) shape->a = kShellRadius * d->size;
        }
    } else if (w->mode == ShellLanded && Timer(w) > kLandedFrames) {
        DestroyTask(task);
        return;
    }
    AddTrailPoint(s, w->position);
    RegisterCollision(w);
    ++Timer(w);
}

// Maps frames to a phase: 0 at frame 3, 0.5 at 36 and 1 at 56. The first three frames are below
// zero, which BlastSwell turns into no swell.
float BlastPhase(int32_t t) {
    if (t > 32) return float(t - 36) / 20.0f * 0.5f + 0.5f;
    return float(t - 3) / 33.0f * 0.5f;
}

// Half a sine over the phase: nothing at the start, 1 at frame 36 and back to zero at 56. It
// scales both the drawn parts and the collision radius.
float BlastSwell(int32_t t) {
    const float p = BlastPhase(t);
    return p >= 0.0f ? std::sin(p * 3.14159265f) : 0.0f;
}

Task* CreateShellBlast(const VECTOR* position, float size, int32_t angleZ, int32_t angleX) {
    Task* task = MakeBlast(position, size, ShellBlastExec, kLargeRadius);
    if (task == nullptr) return nullptr;
    task->work->angle = {angleX, 0, angleZ};
    task->display = DrawShellBlastLarge;
    const VECTOR from{position->x, position->y + size + 2.0f, position->z};
    const VECTOR up{0.0f, 3.0f * size + 3.0f, 0.0f};
    // Spark count and speed grow with size: size 2 gives 40 lines from 4 units up, rising at 9
    // with a spread of 5 either way. The result is ignored, so a blast without sparks still
    // stands.
    CreateSparkLines(&from, &up, 2.5f * size, position->y, static_cast<int32_t>(hxTruncate(20.0f * size)));
    return task;
}

Task* CreateShellBlastSmall(const VECTOR* position, float size) {
    return MakeBlast(position, size, ShellBlastSmallExec, kSmallRadius);
}

void ShellBlastExec(Task* task) {
    BlastStep(task, true);
}

void ShellBlastSmallExec(Task* task) {
    BlastStep(task, false);
}

namespace {

void DrawShellBlastLarge(Task* task) {
    TaskWork* w = task->work;
    const float size = w->scale.x;
    if (DrawsSkipped() || IsSphereVisible(&w->position, kBlastViewScale * size) == 0) return;
    const VorraspArmsArt& art = GetVorraspArmsArt();
    const int32_t t = Timer(w);
    const float p = Phase(w), swell = w->scale.y;
    // Zero for the first half, then falling to -1 at the end of the phase.
    const float fade = p > 0.5f ? (p - 0.5f) * -2.0f : 0.0f;
    SetTexList(GetVorraspArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    hxScale(nullptr, size, size, size);
    if (t < 20) {
        // The ring spreads to 4 times its size within 20 frames; at frame 10 it is at 2.
        const float r = 4.0f * float(t) / 20.0f;
        hxPushCurrentMatrix();
        hxRotateY(nullptr, t * 40 * kDegree);
        hxScale(nullptr, r, r, r);
        DrawFaded(art.blastRing, -float(t) / 20.0f + fade);
        hxPopMatrix1();
    }
    if (t > 3) {
        hxPushCurrentMatrix();
        hxRotateY(nullptr, -t * 10 * kDegree);
        hxScale(nullptr, swell, swell, swell);
        DrawFaded(art.blastDome, fade);
        hxPopMatrix1();
    }
    if (p < 0.5f) {
        hxPushCurrentMatrix();
        hxRotateY(nullptr, -t * 35 * kDegree);
        // The column peaks at phase 0.25 and is flat again by 0.5, when it stops being drawn.
        // While the phase is negative the swell is zero, so it has no width.
        hxScale(nullptr, swell, 1.2f * std::sin(p * 6.2831853f), swell);
        DrawFaded(art.blastColumn, fade);
        hxPopMatrix1();
    }
    hxPushCurrentMatrix();
    hxRotateY(nullptr, -t * 8 * kDegree);
    if (p < 0.5f)
        hxScale(nullptr, swell, swell, swell);
    else
        hxScale(nullptr, 1.0f, (1.0f - p) * 2.0f, 1.0f);
    DrawFaded(art.blastCap, fade);
    hxPopMatrix1();
    hxPopMatrix1();
}

} // namespace

// Adds one group of lines and returns 1, or 0 with nothing kept if the count is not positive or an
// allocation or the task fails.
int32_t CreateSparkLines(const VECTOR* position, const VECTOR* velocity, float spread, float floor,
                         int32_t count) {
    if (count <= 0) return 0;
    auto* g = static_cast<SparkGroup*>(GameCalloc(1, sizeof(SparkGroup)));
    if (g == nullptr) return 0;
    const auto n = static_cast<size_t>(count);
    g->points = static_cast<float*>(GameCalloc(n * 6, sizeof(float)));
    g->colours = static_cast<uint32_t*>(GameCalloc(n * 2, sizeof(uint32_t)));
    g->velocities = static_cast<VECTOR*>(GameCalloc(n, sizeof(VECTOR)));
    if (g->points == nullptr || g->colours == nullptr || g->velocities == nullptr) {
        FreeGroup(g);
        return 0;
    }
    // The shared task is created only when none exists, and only after the buffers are ready, so a
    // failed allocation never leaves an empty task.
    if (g_sparkTask == nullptr) {
        g_sparkTask = CreateTask(0, kEffectLevel, SparkExec);
        if (g_sparkTask == nullptr) {
            FreeGroup(g);
            return 0;
        }
        g_sparkTask->destructor = SparkDestroy;
        KeepTaskPointer(&g_sparkTask);
        g_sparks = nullptr;
    }
    g->count = count;
    g->floor = floor;
    g->life = kSparkLife;
    for (int32_t i = 0; i < count; ++i) {
        VECTOR& v = g->velocities[i];
        // Each axis gets its own random offset within the spread. Every line takes three values
        // from the stage's random sequence, so changing the count or order changes what later
        // callers draw.
        v.x = velocity->x + spread * (2.0f * StageRandomUnit() - 1.0f);
        v.y = velocity->y + spread * (2.0f * StageRandomUnit() - 1.0f);
        v.z = velocity->z + spread * (2.0f * StageRandomUnit() - 1.0f);
        float* p = g->points + i * 6;
        p[0] = position->x;
        p[1] = position->y;
        p[2] = position->z;
        p[3] = position->x + v.x;
        p[4] = position->y + v.y;
        p[5] = position->z + v.z;
        g->colours[i * 2] = kSparkHead;
        g->colours[i * 2 + 1] = kSparkTail;
    }
    // New groups go in at the head. Their previous pointer is already null from the zeroed
    // allocation, as SparkExec's unlinking expects.
    g->next = g_sparks;
    if (g_sparks != nullptr) g_sparks->previous = g;
    g_sparks = g;
    return 1;
}

int32_t CountSparkLines() {
    int32_t n = 0;
    if (g_sparkTask != nullptr)
        for (const SparkGroup* g = g_sparks; g != nullptr; g = g->next)
            n += g->count;
    return n;
}
