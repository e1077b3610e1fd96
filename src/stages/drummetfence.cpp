/*
 * Simulates an elastic fence: two posts and a band that bends under a player, pulls back and can
 * throw the player off. The frame step draws the last state, looks for a player on the band, and
 * has RubberFenceContact turn the position into a deflection and side offset in the fence's own
 * frame. It then moves the band's shape and registers the collision. While touched, the band pulls
 * and may throw; left alone, it swings back to rest. Numbered fences also stand in a shared list,
 * so that a throw can be aimed at the next number.
 */
#include "stages/drummetfence.h"

#include "angleutil.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/drummet.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "stages/elasticband.h"
#include "task.h"

#include <cmath>

namespace {

constexpr uint32_t kCollisionKind = 4;
// Index of the band in kShapes. The contact search and the moving of the shape rely on the posts
// being entries 0 and 1.
constexpr int32_t kBandShape = 2;
constexpr float kBandY = 3.6f, kBandHalf = 6.75f, kBandRest = 13.5f;
constexpr float kBroadExtra = 8.0f + 1.25f;
constexpr uint32_t kBandShapeFlags = 0x2000;
// The counter is stored as 1 after a frame with contact, so 1 means still held. It reaches 2 after
// one frame without contact, and the next touch is then a new one.
constexpr int32_t kNewContact = 2; // frames since contact at which a contact counts as new
constexpr int32_t kSinceMax = 0x7fff;
constexpr float kReachScale = 0.9f;
constexpr float kRest = 0.1f;
constexpr float kForceScale = 0.02f;
constexpr float kThrowDeflection = 2.0f;
constexpr float kThrowScale = 1.1f, kThrowBase = 1.5f;
// Keeps two bits of the angle, so the result is one of 0, 0x2000, 0x4000 and 0x6000: 0x5A00
// becomes 0x4000.
constexpr int32_t kSteps45Mask = 0x6000;
constexpr int32_t kHalfTurn = 0x8000, kQuarterTurn = 0x4000;
constexpr float kSideDrag = 0.92f, kSwingPull = 0.5f, kSwingDrag = 0.95f;
// Shifts the model so that its middle lies on the fence's position: a band x of about 2.777 times
// the draw scale of 2.7 is about 7.498.
constexpr float kDrawShift = -7.498397f;
constexpr VECTOR kBandDrawScale{2.7f, 1.0f, -1.0f};
constexpr float kBandPressScale = 1.0f / 3.0f;
constexpr float kMiddleLow = 1.57f, kMiddleHigh = 3.99f;

const CollisionShape kShapes[3] = {
    {0, ShapeCapsule, 0x77, 0, 0, {0.0f, 3.0f, -8.0f}, 1.5f, 2.0f, 0.0f, 0.0f, {0, 0, 0}},
    {0, ShapeCapsule, 0x77, 0, 0, {0.0f, 3.0f, 8.0f}, 1.5f, 2.0f, 0.0f, 0.0f, {0, 0, 0}},
    {0,
     ShapeCylinder,
     0x70,
     0xE0,
     kBandShapeFlags,
     {0.0f, kBandY, 0.0f},
     kBandHalf,
     2.0f,
     0.0f,
     0.0f,
     {0, 0, 0}},
};

// The numbered fences, and the live ones counted.
Task* g_fenceList[kRubberFenceSlots] = {};
// Counts unnumbered fences as well, which g_fenceList does not hold.
int32_t g_fenceCount = 0;

// The fence's work: the player in contact in userByte, the chain id in subMode, the frames since the last
// contact in userWord, the mode bits in value's low half and the throw angle in its high half, the
// deflection in user0, the side offset in user1 and the deflection speed in scale z.
float& Deflection(TaskWork* w) {
    return w->user0.f;
}
float& Side(TaskWork* w) {
    return w->user1.f;
}
float& Speed(TaskWork* w) {
    return w->scale.z;
}
uint16_t Modes(const TaskWork* w) {
    return static_cast<uint16_t>(w->value & 0xFFFFu);
}
int32_t ThrowAngle(const TaskWork* w) {
    return static_cast<int32_t>(w->value >> 16);
}
// Leaves the mode bits alone. The angle is cut to 16 bits, so -0x4000 is stored as 0xC000 and read
// back as that.
void SetThrowAngle(TaskWork* w, int32_t a) {
    w->value = (w->value & 0xFFFFu) | (static_cast<uint32_t>(a) & 0xFFFFu) << 16;
}

// A vector of the fence's frame turned into the world's and back (about y by the fence's angle).
VECTOR TurnOut(int32_t angle, const VECTOR& v) {
    const float s = hxSin(angle), c = hxCos(angle);
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}
VECTOR TurnIn(int32_t angle, const VECTOR& v) {
    const float s = hxSin(angle), c = hxCos(angle);
    return {v.x * c - v.z * s, v.y, v.x * s + v.z * c};
}

int32_t Angle(float y, float x) {
    return ToAngle16(std::atan2(y, x));
}

// The player that touches the band shape, or -1.
const TaskWork* BandPartner(const TaskWork* w) {
    const CollisionInfo* info = w->collision;
    if (info == nullptr || (info->flags & CollisionHitNow) == 0) return nullptr;
    // Only contacts made by the band itself count; touching a post does not bend the fence. The
    // loop also stops at the slot limit, in case hitCount is larger than the array.
    for (int32_t i = 0; i < info->hitCount && i < kCollisionHitSlots; ++i)
        if (info->hits[i].ownShape == kBandShape && info->hits[i].partnerShape != kCollisionFreeEntry)
            return info->hits[i].partner;
    return nullptr;
}

// Pushes the player towards the point at `reach` from the fence's middle, on the side the player
// came from. A negative deflection means the player is on the positive local x side, hence the
// sign choice. Call only with a usable player number.
void Pull(Task* task, int32_t n, float reach, float deflection, float side) {
    TaskWork* w = task->work;
    const PlayerWork* pw = PlayerWorks[n];
    const TaskWork* p = PlayerTaskWorks[n];
    // Distances from the contact point to the band's two ends along local z. Both bent halves
    // together, less the rest length of 13.5, give the stretch: with deflection 3 and side 0 that
    // is 2 * 7.387 - 13.5 = 1.273.
    const float a = kBandHalf - side, b = -kBandHalf - side;
    const float stretch =
        std::sqrt(deflection * deflection + a * a) + std::sqrt(deflection * deflection + b * b) - kBandRest;
    // For a stretch of 1.273 the linear force is about 0.025 and the squared one about 0.032.
    // Below a stretch of 1 the squared mode is the weaker of the two.
    const float force =
        (Modes(w) & RubberStretchString) != 0 ? kForceScale * stretch * stretch : kForceScale * stretch;
    const VECTOR local = TurnOut(w->angle.y, {deflection < 0.0f ? reach : -reach, 0.0f, 0.0f});
    const float dx = w->position.x + local.x - p->position.x, dz = w->position.z + local.z - p->position.z;
    const float len = std::sqrt(dx * dx + dz * dz);
    // A player exactly on the target point has no direction to be pushed in, and the test avoids a
    // division by zero.
    if (len > 0.0f) SetPlayerPushByWeight(n, dx / len * force, 0.0f, dz / len * force);
    // Once the band pulls harder than gravity, an upward push of gravity's size is added.
    if (pw->params.gravity < force && PlayerMotionWorks[n] != nullptr)
        PlayerMotionWorks[n]->push.y += pw->params.gravity;
}

// Sends the player back like a ball off a wall: the speed through the fence is reversed, the speed
// along it keeps its sign, and the vertical part becomes 0. A local speed of (3, 4) in x and z has
// length 5, so the throw is 1.1 * 5 + 1.5 = 7 and leaves as (-4.2, 5.6), before the limit.
void Throw(Task* task, int32_t n) {
    TaskWork* w = task->work;
    const VECTOR& sp = PlayerMotionWorks[n]->speed;
    const float v = std::sqrt(sp.x * sp.x + sp.y * sp.y + sp.z * sp.z);
    if (!(v > kRubberThrowMinSpeed)) return;
    // The value is negative because it is applied along the stored arrival angle. fmax therefore
    // limits the size of the throw to kRubberThrowMax.
    const float speed = std::fmax(-(kThrowScale * v + kThrowBase), -kRubberThrowMax);
    int32_t a = ThrowAngle(w);
    if ((Modes(w) & RubberSteps45) != 0) a &= kSteps45Mask;
    if (w->subMode != 0) {
        if (const Task* next = FindRubberFence(w->subMode + 1)) {
            const TaskWork* p = PlayerTaskWorks[n];
            const VECTOR& f = next->work->position;
            // The throw leaves at half a turn minus the total angle, so this solves for the angle
            // that points at the next fence. It is used only within the cone around the planned
            // angle, and that angle has already been cut to 45 degree steps if the mode asks for
            // it.
            const int32_t toward =
                (kHalfTurn - Angle(f.z - p->position.z, f.x - p->position.x) - w->angle.y) & 0xFFFF;
            if (DiffAngleAbs(toward, a) <= kRubberChainCone) a = toward;
        }
    }
    const VECTOR out = TurnOut(w->angle.y + a, {speed, 0.0f, 0.0f});
    const TaskWork* p = PlayerTaskWorks[n];
    SetPlayerAngle(n, p->angle.x, kQuarterTurn - Angle(out.z, out.x), p->angle.z);
    BouncePlayer(n, out.x, out.y, out.z);
}

// A damped spring for the untouched band. From deflection 2 at speed 0, the speed becomes -1 *
// 0.95 = -0.95 and the deflection 1.05. The next frame gives about -1.40 and -0.35, so the band
// swings through the middle before it calms down.
void Settle(TaskWork* w) {
    float& side = Side(w);
    float& speed = Speed(w);
    if (std::fabs(side) < kRest) side = 0.0f;
    if (std::fabs(speed) < kRest) speed = 0.0f;
    side *= kSideDrag;
    speed = (speed - kSwingPull * Deflection(w)) * kSwingDrag;
    Deflection(w) += speed;
}

// The three player tables are tested together, because the contact step, Pull and Throw read them
// without further checks.
bool Usable(int32_t n) {
    return n >= 0 && n < 2 && PlayerTaskWorks[n] != nullptr && PlayerMotionWorks[n] != nullptr &&
           PlayerWorks[n] != nullptr;
}

} // namespace

uint16_t DecodeRubberModes(const Task* task) {
    return SetBandModeFlags(task->work->scale.x, task->work->scale.y);
}

void RubberFenceLoad(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    RubberFenceInit(task);
}

void RubberFenceInit(Task* task) {
    TaskWork* w = task->work;
    // On failure the task ends before the count goes up and before the destructor is set, so the
    // count stays balanced.
    if (CreateCollision(task, kShapes, 3, kCollisionKind) == 0) {
        DestroyTask(task);
        return;
    }
    w->value = DecodeRubberModes(task);
    // Scale z must be read before it is cleared below, because it serves as the deflection speed
    // afterwards. Numbers from 1 to 255 fit subMode; anything else becomes 0, an unnumbered fence.
    const float chain = w->scale.z;
    w->subMode = chain >= 1.0f && chain < 256.0f ? static_cast<uint8_t>(chain) : 0;
    w->userByte = 0;
    // Starts the counter at the value of a new contact, so the first touch picks a player and
    // stores a throw angle.
    w->userWord = kNewContact;
    Deflection(w) = Side(w) = Speed(w) = 0.0f;
    // The first live fence empties the list, so no entry from an earlier set is left in it.
    if (g_fenceCount == 0)
        for (Task*& slot : g_fenceList)
            slot = nullptr;
    ++g_fenceCount;
    // When the list is full the fence still works, but FindRubberFence cannot return it as a
    // target.
    if (w->subMode != 0)
        for (Task*& slot : g_fenceList)
            if (slot == nullptr) {
                slot = task;
                break;
            }
    task->exec = RubberFenceExec;
    task->display = RubberFenceDisplay;
    task->destructor = RubberFenceFree;
}

void RubberFenceFree(Task* task) {
    // The test keeps the count from going negative when fences are freed after ResetRubberFences
    // has set it to 0.
    if (g_fenceCount > 0) --g_fenceCount;
    for (Task*& slot : g_fenceList)
        if (slot == task) slot = nullptr;
}

Task* FindRubberFence(int32_t chain) {
    if (chain <= 0) return nullptr;
    // If two fences carry the same number, the one in the lower slot is returned.
    for (Task* t : g_fenceList)
        if (t != nullptr && t->work != nullptr && t->work->subMode == chain) return t;
    return nullptr;
}

int32_t GetRubberFenceCount() {
    return g_fenceCount;
}

void ResetRubberFences() {
    g_fenceCount = 0;
    for (Task*& slot : g_fenceList)
        slot = nullptr;
}

bool RubberFenceContact(Task* fence, const VECTOR* speed, const VECTOR* position, float reach,
                        float* deflection, float* side, int32_t* throwAngle) {
    TaskWork* w = fence->work;
    // Works in the fence's frame: x runs through the band, z along it. The outputs are written
    // only when the result is true, so a caller's values survive a miss.
    const VECTOR p = TurnIn(
        w->angle.y, {position->x - w->position.x, position->y - w->position.y, position->z - w->position.z});
    const VECTOR v = TurnIn(w->angle.y, *speed);
    float d = 0.0f;
    // A held contact stays on the side it began on. With reach 4.5 and a negative deflection, a
    // player at x 1 gives 1 - 4.5 = -3.5, while one at x 5 has left the band and ends the contact.
    if (w->userWord < kNewContact) {
        if (Deflection(w) < 0.0f) {
            if (!(p.x <= reach)) return false;
            d = p.x - reach;
        } else {
            if (!(p.x >= -reach)) return false;
            d = p.x + reach;
        }
    } else {
        // For a new contact the side comes from where the player was one step earlier, x minus the
        // x speed. At x 1 with speed -2 that was 3, the positive side, so reach 4.5 gives a
        // deflection of -3.5. The throw angle is stored only here and keeps the arrival direction
        // while the contact lasts.
        if (p.x <= reach && p.x > v.x)
            d = p.x - reach;
        else if (p.x >= -reach && p.x < v.x)
            d = p.x + reach;
        else
            return false;
        *throwAngle = Angle(v.z, v.x);
    }
    *deflection = d;
    *side = p.z;
    return true;
}

void RubberFenceExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    // Drawn before the update, so the picture shows the deflection of the previous frame.
    RubberFenceDisplay(task);
    const float last = Deflection(w);
    const float lastSpeed = Speed(w);
    float deflection = last, side = Side(w);
    int32_t n = w->userByte;
    int32_t since = w->userWord;
    if (const TaskWork* partner = BandPartner(w)) {
        const bool fresh = since >= kNewContact;
        // While the band is held, only the player who began the contact can go on bending it; the
        // other one is ignored until it has been let go.
        if (fresh || (Usable(n) && partner == PlayerTaskWorks[n])) {
            if (fresh) n = GetNearestPlayer(&w->position);
            if (Usable(n)) {
                int32_t angle = ThrowAngle(w);
                const float reach = kReachScale * PlayerWorks[n]->params.radius;
                if (RubberFenceContact(task, &PlayerMotionWorks[n]->speed, &PlayerTaskWorks[n]->position,
                                       reach, &deflection, &side, &angle)) {
                    since = 0;
                    SetThrowAngle(w, angle);
                }
            }
        }
    }
    // The stored counter is at least 1, so 0 can only come from a contact accepted in this frame.
    // That guarantees a usable n for the pull and the throw below.
    const bool contact = since == 0;
    CollisionShape& band = w->collision->shapes[kBandShape];
    if (contact || deflection > kRest || side > kRest) {
        // The band's shape moves with the bend, and the overall radius grows with it so that the
        // shape stays covered: an offset of 3 and 4 gives 5 + 9.25 = 14.25.
        band.offset = {deflection, kBandY, side};
        SetCollisionRadius(w->collision,
                           std::sqrt(band.offset.x * band.offset.x + band.offset.z * band.offset.z) +
                               kBroadExtra);
    }
    // The posts and the band take their contacts at rest too.
    RegisterCollision(w);
    Deflection(w) = deflection;
    Side(w) = side;
    if (contact) {
        const float reach = kReachScale * PlayerWorks[n]->params.radius;
        if (std::fabs(deflection) > kRest) Pull(task, n, reach, deflection, side);
        // The band has stopped when it was moving one way and no longer gets further that way.
        // With last speed -0.5, a change from -3 to -2.9 counts. A last speed of 0 never does, so
        // a first touch of a still band cannot throw.
        const bool stopped =
            (lastSpeed < 0.0f && deflection >= last) || (lastSpeed > 0.0f && deflection <= last);
        if ((Modes(w) & RubberSpring) != 0 && std::fabs(deflection) > kThrowDeflection && stopped)
            Throw(task, n);
        // Kept for the next frame's turning test, and as the starting speed of the swing once the
        // player lets go.
        Speed(w) = deflection - last;
    } else {
        Settle(w);
    }
    w->userByte = static_cast<uint8_t>(n);
    // The counter stops at its largest value, so a long rest cannot wrap it round into looking
    // like a held contact.
    w->userWord = static_cast<int16_t>(since < kSinceMax ? since + 1 : kSinceMax);
}

void BendRubberFenceBand(const VECTOR* rest, const VECTOR* pressed, float deflection, float side,
                         VECTOR* out) {
    // The pressed pose stands for a deflection of -3. At -1.5 the points are halfway to it, and at
    // +3 they are mirrored to the other side.
    const float t = -deflection * kBandPressScale;
    for (int32_t i = 0; i < kDrummetFenceBandPoints; ++i) {
        VECTOR p{rest[i].x + (pressed[i].x - rest[i].x) * t, rest[i].y + (pressed[i].y - rest[i].y) * t,
                 rest[i].z + (pressed[i].z - rest[i].z) * t};
        // Only the middle part of the band slides along with the player; the ends stay at the
        // posts. The side offset is divided by 2.7 because drawing multiplies x by that again.
        if (p.x >= kMiddleLow && p.x <= kMiddleHigh) p.x += side / kBandDrawScale.x;
        out[i] = p;
    }
}

void RubberFenceDisplay(Task* task) {
    if (DrawsSkipped()) return;
    TaskWork* w = task->work;
    const DrummetArt& art = GetDrummetArt();
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    // The models run along x and the fence along its local z, so a quarter turn is taken off. At
    // exactly a quarter turn no rotation is left to apply.
    if (w->angle.y != kQuarterTurn) hxRotateY(nullptr, w->angle.y - kQuarterTurn);
    hxTranslate(nullptr, kDrawShift, 0.0f, 0.0f);
    DrawObjectClip(art.fencePosts, 1.0f);
    hxScale(nullptr, kBandDrawScale.x, kBandDrawScale.y, kBandDrawScale.z);
    MODEL* band = art.fenceBand;
    const float deflection = Deflection(w), side = Side(w);
    if (deflection != 0.0f || side != 0.0f) {
        constexpr size_t kBytes = sizeof(VECTOR) * kDrummetFenceBandPoints;
        VECTOR local[kDrummetFenceBandPoints];
        // The bent points go into late-draw memory, with a local array as the fallback when none
        // is to be had.
        auto* points = static_cast<VECTOR*>(late_alloca(kBytes));
        if (points == nullptr) points = local;
        BendRubberFenceBand(art.fenceBandRest, art.fenceBandPressed, deflection, side, points);
        // The band model is shared art, so its own points are put back straight after the draw, or
        // other fences would be drawn with this one's bend.
        VECTOR* own = band->points;
        band->points = points;
        DrawModel(band);
        band->points = own;
    } else {
        DrawModelClip(band, 1.0f);
    }
    hxPopMatrix1();
}

RubberFenceState GetRubberFenceState(const Task* fence) {
    TaskWork* w = fence->work;
    return {Deflection(w), Side(w), Speed(w), Modes(w), ThrowAngle(w), w->userWord, w->userByte, w->subMode};
}
