/*
 * Runs an enemy that hops about near its starting point, swells when player 0 comes level with it,
 * chases that player for a set time and calms down again, until a player's hit destroys it.
 * JellyBlobExec picks the steps by mode: move, land, reshape the collision, answer touches. It
 * then runs five child parts that copy the blob's place, heading and mode and play the matching
 * motion. The body part writes its frame back into the blob, and on the next frame that number
 * times the hops and poses the collision shapes. One part bends a private copy of its model under
 * the player.
 */
#include "enemies/jellyblob.h"

#include "Advertise/gamestatus.h"
#include "angleutil.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/hitquery.h"
#include "content/pompellgameart.h"
#include "enemies/enemy.h"
#include "gameheap.h"
#include "host/random.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motion.h"
#include "lib3d/motiondraw.h"
#include "lib3d/trig.h"
#include "objects/explosions.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"
#include "taskmode.h"
#include "vibration.h"

#include <cmath>
#include <cstring>

namespace {

// The blob's work: the mode before destruction in subMode, a pending bounce in bit 0 of userByte, the
// timer in userWord, the motion frame (written by the body part) in user0, the hop-sound state in
// user1, the heading in angle y, the parts' animation speed in scale x. The bounce's velocity waits in
// the enemy record's target while pending.
constexpr uint8_t kBouncePending = 0x1;
constexpr uint32_t kBlobKind = 3;
constexpr uint8_t kBlobPush = 0x97;
enum : int32_t { kShapeHead = 0, kShapeBase = 1, kShapeTopA = 2, kShapeTopB = 3 };
// The order must match the kShape numbers, since shapes are switched on and off and hits are told
// apart by index. The offsets of the last three are only starting values: UpdateJellyBlobShapes
// rewrites them every frame.
constexpr CollisionShape kBlobShapes[4] = {
    {0,
     ShapeCapsule,
     kBlobPush,
     0x28,
     ShapeDamageable,
     {0.0f, 4.766f, 0.0f},
     4.0f,
     0.0f,
     0.0f,
     0.0f,
     {0, 0, 0}},
    {0,
     ShapeCapsule,
     kBlobPush,
     0x20,
     ShapeDamageable,
     {0.0f, 0.0f, 0.0f},
     4.0f,
     0.0f,
     0.0f,
     0.0f,
     {0, 0, 0}},
    {0,
     ShapeCapsule,
     kBlobPush,
     0x29,
     ShapeDamageable,
     {0.0f, 9.0f, 0.0f},
     3.0f,
     4.0f,
     0.0f,
     0.0f,
     {0, 0, 0}},
    {0,
     ShapeCapsule,
     kBlobPush,
     0x29,
     ShapeDamageable,
     {0.0f, 7.0f, 0.0f},
     2.0f,
     4.0f,
     0.0f,
     0.0f,
     {0, 0, 0}},
};
// Entry i belongs to shape kShapeBase + i and repeats that shape's offset in kBlobShapes. The
// motion is applied to these fixed points, not to the last result, so the offsets never drift.
constexpr VECTOR kShapePoints[3] = {{0.0f, 0.0f, 0.0f}, {0.0f, 9.0f, 0.0f}, {0.0f, 7.0f, 0.0f}};
constexpr float kRestRadius = 30.0f, kSwollenRadius = 50.0f;
constexpr float kRangeOut = 1000000.0f;

// The enemy record's values at rest and swollen.
struct ProbeValues {
    float probeY, headHeight, wallRadius, footOffset;
};
// In both sets footOffset is minus probeY. Change the two together.
constexpr ProbeValues kRestProbe{4.7656f, 10.0f, 5.0f, -4.7656f};
constexpr ProbeValues kSwollenProbe{7.57f, 37.0f, 10.61f, -7.57f};

// The height limit is a plain distance, the range a squared one: 10000 means 100 units.
constexpr float kLevelHeight = 30.0f, kLevelRangeSq = 10000.0f;
constexpr float kTargetSpread = 20.0f;
// Angles have 65536 units to a turn, so 5461 is about 30 degrees and 182 about 1 degree per frame.
constexpr int32_t kViewHalfAngle = 5461, kTurnStep = 182;
constexpr float kSearchRange = 10000.0f, kNearRange = 2500.0f;

// The hops.
constexpr float kHopFrame = 14.0f, kHopEnd = 30.0f;
constexpr float kHopSpeed = 1.6f, kHopLift = 2.0f, kHopSlow = 0.1f, kGravity = 0.3f;
constexpr int32_t kTurnDone = 5461;
constexpr float kChaseTop = 0.21f, kChaseGain = 0.02f, kChaseBrake = 0.2f;
constexpr float kChaseSpeed = 1.5f, kRestSpeed = 1.0f;

// Sounds.
constexpr int32_t kSoundSwell = 78, kSoundCalm = 79, kSoundHop = 80, kSoundBounce = 81;
constexpr int32_t kBounceVibration = 4;

// Destruction.
constexpr float kExplosionScale = 1.4f;
constexpr int32_t kDebris = 8, kBonus = 100;

// Part states, by the blob's mode.
enum : uint8_t { kPartRest = 0, kPartSwell = 1, kPartChase = 2, kPartCalm = 3 };

// Wander and turn share the rest state, so the motion runs on when the blob changes between them.
// Destruction also falls to the default: the swollen parts already vanish in the frame of the hit,
// one frame before the explosion.
uint8_t PartStateOf(uint8_t mode) {
    switch (mode) {
    case kJellySwell:
        return kPartSwell;
    case kJellyChase:
        return kPartChase;
    case kJellyCalm:
        return kPartCalm;
    default:
        return kPartRest;
    }
}

float Random01() {
    return static_cast<float>(host::rand()) / static_cast<float>(host::kRandMax + 1);
}

void SetProbe(EnemyWork* ew, const ProbeValues& v) {
    ew->probeOffset = {0.0f, v.probeY, 0.0f};
    ew->headHeight = v.headHeight;
    ew->wallRadius = v.wallRadius;
    ew->footOffset = v.footOffset;
}

// The heading is measured from +z toward +x, hence x comes first in atan2. MoveJellyBlob advances
// along the same convention.
int32_t AngleTo(const TaskWork* w, const VECTOR& to) {
    return ToAngle16(std::atan2(to.x - w->position.x, to.z - w->position.z));
}

// The player (0 or 1) whose work it is, or -1.
int32_t PlayerSlotOf(const TaskWork* p) {
    // The null test keeps a null work from matching an empty player slot.
    for (int32_t n = 0; n < 2; ++n)
        if (PlayerTaskWorks[n] == p && p != nullptr) return n;
    return -1;
}

// The part table: the body, a second always-drawn part, the jelly surface and two swollen-only parts.
constexpr int32_t kDrawnAtRest = 2;

// The jelly surface's own copy of its model, dented every frame and drawn late.
struct DentCopy {
    // The action points to the node, the node to the model and the model to the points, all inside
    // this one block. The block must therefore stay where it was allocated; a bytewise copy would
    // still point into the old one.
    OBJECT node;
    MODEL model;
    VECTOR points[kJellyGridSide * kJellyGridSide];
    ACTION action;
};
constexpr float kDentDrop = 27.0f;
constexpr float kDentBelow = -1.0f, kDentAbove = 32.84f, kDentReach = 10.61f;
constexpr float kDentTouch = 5.0f, kDentPull = 0.85f;
constexpr VECTOR kDentCentre{0.0f, 13.5f, 0.0f};

// A part's work: its index in value, its state + 1 in mode (0 before set-up), its frame in user0, the
// dent copy in user1 (the jelly surface only).
Task* BlobOf(Task* part) {
    return part->parent;
}

ACTION* PartAction(const Task* part) {
    const int32_t index = static_cast<int32_t>(part->work->value);
    // Before the first RunPart the mode is 0, and mode - 1 would index below the table, so state 0
    // stands in. The part index is not checked here; RunPart deletes parts whose index is out of
    // range.
    const int32_t state = part->work->mode > 0 ? part->work->mode - 1 : 0;
    return GetPompellJellyArt().parts[index][state];
}

void PartDestructor(Task* task) {
    if (task->work != nullptr && task->work->user1.p != nullptr) {
        GameFree(task->work->user1.p);
        task->work->user1.p = nullptr;
    }
}

// The common part step: follows the blob, takes the action of the blob's state, advances the frame.
// Returns the blob's work, or null when the part has no blob.
TaskWork* RunPart(Task* task) {
    TaskWork* w = task->work;
    Task* blob = BlobOf(task);
    // After a null return the task has been destroyed, so callers must leave at once without
    // touching its work.
    if (blob == nullptr || blob->work == nullptr || w->value >= static_cast<uint32_t>(kJellyParts)) {
        DestroyTask(task);
        return nullptr;
    }
    TaskWork* b = blob->work;
    w->position = b->position;
    w->angle = b->angle;
    const uint8_t state = PartStateOf(b->mode);
    const bool alwaysDrawn = static_cast<int32_t>(w->value) < kDrawnAtRest;
    // Each change of state restarts the motion at frame 0. For the swollen-only parts the display
    // pointer doubles as the visibility flag that their execs test before drawing.
    if (w->mode == kTaskSetUp || w->mode - 1 != state) {
        w->mode = static_cast<uint8_t>(state + 1);
        w->user0.f = 0.0f;
        if (!alwaysDrawn) task->display = state == kPartRest ? nullptr : DrawJellyPart;
    }
    // Hidden parts do not advance; they wait at frame 0 for the next swelling.
    if (state != kPartRest || alwaysDrawn) StepJellyPartFrame(task);
    return b;
}

void LowerRow(VECTOR* points, int32_t row) {
    for (int32_t c = 0; c < kJellyGridSide; ++c)
        points[row * kJellyGridSide + c].y -= kDentDrop;
}

float Distance(const VECTOR& a, const VECTOR& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void PullToward(VECTOR& v, const VECTOR& centre, float share) {
    v = {centre.x + (v.x - centre.x) * share, centre.y + (v.y - centre.y) * share,
         centre.z + (v.z - centre.z) * share};
}

// The dent step over rows 1 to 4 in the part's own space, with the player's centre given there.
void DentGrid(VECTOR* points, const VECTOR& player) {
    // Vertices change in place while the loop runs, so a neighbour pulled here may be tested later
    // at its new position and pulled again. Two pulls leave 0.85 * 0.85, about 0.72, of its
    // distance from the centre. Row 0 is not tested itself but can be pulled from row 1.
    for (int32_t r = 1; r <= 4; ++r)
        for (int32_t c = 0; c < kJellyGridSide; ++c) {
            VECTOR& v = points[r * kJellyGridSide + c];
            if (Distance(v, player) >= kDentTouch) continue;
            const float reach = Distance(player, kDentCentre);
            // Within 5 units of the centre the share below would be zero or negative and would
            // turn the surface inside out.
            if (reach <= kDentTouch) continue;
            // The vertex lands on the line from the centre to the player, 5 units short of the
            // player. With the player 10 units from the centre, s is 0.5 and the vertex ends 5
            // units out.
            const float s = (reach - kDentTouch) / reach;
            v = {kDentCentre.x + (player.x - kDentCentre.x) * s,
                 kDentCentre.y + (player.y - kDentCentre.y) * s,
                 kDentCentre.z + (player.z - kDentCentre.z) * s};
            // Columns wrap because the grid closes around the blob: the left neighbour of column 0
            // is the last column. Rows have no such wrap and stop at 0 and 4.
            const int32_t left = (c + kJellyGridSide - 1) % kJellyGridSide, right = (c + 1) % kJellyGridSide;
            PullToward(points[r * kJellyGridSide + left], kDentCentre, kDentPull);
            PullToward(points[r * kJellyGridSide + right], kDentCentre, kDentPull);
            if (r - 1 >= 0) PullToward(points[(r - 1) * kJellyGridSide + c], kDentCentre, kDentPull);
            if (r + 1 <= 4) PullToward(points[(r + 1) * kJellyGridSide + c], kDentCentre, kDentPull);
        }
}

void Explode(TaskWork* w, float above) {
    CreateExplosion(w->position.x, w->position.y + above, w->position.z, kExplosionScale);
}

} // namespace

void JellyBlobExec(Task* task) {
    if (CheckRangeOutDist(task, kRangeOut) != 0) return;
    TaskWork* w = task->work;
    EnemyWork* ew = GetEnemyWork(task);
    if (w->mode == kJellySetup) {
        // On failure the mode stays kJellySetup, so set-up is tried again on the next frame.
        ew = InitEnemyWork(task);
        if (ew == nullptr) return;
        w->mode = kJellyWander;
        w->scale.x = kRestSpeed;
        w->userWord = 0;
        w->user0.f = 0.0f;
        w->user1.i = 0;
        if (CreateCollision(task, kBlobShapes, 4, kBlobKind) != 0)
            SetCollisionRadius(w->collision, kRestRadius);
        DisableCollisionShape(w, kShapeHead);
        DisableCollisionShape(w, kShapeTopA);
        DisableCollisionShape(w, kShapeTopB);
        // The last number of each row is the part's index. It selects the row of the art table,
        // and indices below kDrawnAtRest stay visible at rest, so renumbering changes both. The
        // empty row ends the table.
        const ChildTaskEntry parts[kJellyParts + 1] = {
            {JellyBodyPartExec, kTaskFlagTaskWork, 0, {0, 0, 0}, {0, 0, 0}, 0},
            {JellyPartExec, kTaskFlagTaskWork, 0, {0, 0, 0}, {0, 0, 0}, 1},
            {JellyDentPartExec, kTaskFlagTaskWork, 0, {0, 0, 0}, {0, 0, 0}, kJellyDentPart},
            {JellyPartExec, kTaskFlagTaskWork, 0, {0, 0, 0}, {0, 0, 0}, 3},
            {JellyPartExec, kTaskFlagTaskWork, 0, {0, 0, 0}, {0, 0, 0}, 4},
            {},
        };
        CreateChildTasksFromTable(parts, task);
        task->destructor = JellyBlobDestructor;
        task->display = DrawJellyBlobShadow;
        ew->familyWord = 0.0f;
        ew->viewHalfAngle = kViewHalfAngle;
        ew->searchRange = kSearchRange;
        ew->nearRange = kNearRange;
        ew->turnStep = kTurnStep;
        ew->wallTurn = kTurnStep;
        ew->home = w->position;
        ew->lastPosition = w->position;
        ew->flags |= EnemyShadow;
        SetProbe(ew, kRestProbe);
        ew->stepDown = 31.84f;
        ew->wallRestitution = 0.5f;
        ew->groundBounce = 0.8f;
        ew->shadowSize = 1.0f;
        ew->shadowDepth = 0.8f;
        // This reads the home position, so home must be set first. The blob then starts out facing
        // its target instead of turning to it.
        PickJellyBlobTarget(task);
        w->angle.y = ew->wantedAngle;
        return;
    }
    if (ew == nullptr) return;
    switch (w->mode) {
    case kJellyWander:
    case kJellyTurn:
        MoveJellyBlob(task);
        JellyBlobLandStep(task);
        UpdateJellyBlobShapes(task);
        JellyBlobBounce(task);
        // The mode is tested again because JellyBlobBounce may just have set kJellyDestroyed,
        // which swelling must not overwrite. The later modes guard their timers in the same way.
        if (w->mode <= kJellyTurn && IsPlayerLevelWithBlob(w) != 0) {
            w->mode = kJellySwell;
            // Swelling does not call MoveJellyBlob, so without this the last hop's speed would
            // still be there when the chase begins.
            ew->familyWord = 0.0f;
            w->userWord = 0;
            EnableCollisionShape(w, kShapeTopA);
            EnableCollisionShape(w, kShapeTopB);
            SetCollisionRadius(w->collision, kSwollenRadius);
            SetProbe(ew, kSwollenProbe);
        }
        break;
    case kJellySwell:
        JellyBlobLandStep(task);
        UpdateJellyBlobShapes(task);
        JellyBlobBounce(task);
        if (w->mode == kJellySwell && ++w->userWord >= kJellySwellFrames) {
            w->mode = kJellyChase;
            w->userWord = 0;
            w->scale.x = kChaseSpeed;
            w->user1.i = 0;
        }
        PlaySEFollowTimed(kSoundSwell, w, 1, 0, 2, w);
        break;
    case kJellyChase:
        MoveJellyBlob(task);
        JellyBlobLandStep(task);
        UpdateJellyBlobShapes(task);
        JellyBlobBounce(task);
        // The chase ends by time alone; losing sight of the player or its distance does not
        // shorten it.
        if (w->mode == kJellyChase && ++w->userWord >= kJellyChaseFrames) {
            w->mode = kJellyCalm;
            w->userWord = 0;
            w->scale.x = kRestSpeed;
            ew->familyWord = 0.0f;
            DisableCollisionShape(w, kShapeHead);
            SetCollisionRadius(w->collision, kRestRadius);
            SetProbe(ew, kRestProbe);
        }
        break;
    case kJellyCalm:
        JellyBlobLandStep(task);
        UpdateJellyBlobShapes(task);
        JellyBlobBounce(task);
        if (w->mode == kJellyCalm && ++w->userWord >= kJellyCalmFrames) {
            w->mode = kJellyWander;
            w->userWord = 0;
            PickJellyBlobTarget(task);
        }
        PlaySEFollowTimed(kSoundCalm, w, 1, 0, 2, w);
        break;
    case kJellyDestroyed:
        // JellyBlobBounce saved the mode at the moment of the hit. A blob hit during the chase
        // gets a second, higher explosion and releases its animal at 30 units instead of 15.
        if (w->subMode == kJellyChase) {
            Explode(w, 30.0f);
            SpawnRandomAnimal(0, w->position.x, w->position.y + 30.0f, w->position.z);
        } else {
            SpawnRandomAnimal(0, w->position.x, w->position.y + 15.0f, w->position.z);
        }
        Explode(w, 5.0f);
        ScatterDebris(w, kDebris);
        AddEnemyBonus(kBonus);
        // The return below skips the common tail, which must not run on a task whose children and
        // set object are gone.
        FreeChildTasks(task);
        DeleteSetObject(task);
        return;
    default:
        break;
    }
    // The parts run after the mode switch so that they copy this frame's position and mode. The
    // position is saved last, so a bump on the next frame puts the blob back where this frame
    // ended.
    RunChildTasks(task);
    RegisterCollision(w);
    EnemySaveLastPosition(w, ew);
}

void JellyBlobDestructor(Task* task) {
    FreeChildTasks(task);
}

void DrawJellyBlobShadow(Task* task) {
    if (IsGamePaused() == 0) return;
    if (EnemyWork* ew = GetEnemyWork(task); ew != nullptr) DrawEnemyShadow(task->work, ew);
}

void PickJellyBlobTarget(Task* task) {
    TaskWork* w = task->work;
    EnemyWork* ew = GetEnemyWork(task);
    if (ew == nullptr) return;
    // Each offset lies within about 10 units of home on x and z. Home itself never moves, so
    // repeated picks do not let the blob wander off. The height is the blob's own, as only the
    // heading is used.
    ew->target = {ew->home.x + (Random01() - 0.5f) * kTargetSpread, w->position.y,
                  ew->home.z + (Random01() - 0.5f) * kTargetSpread};
    ew->wantedAngle = AngleTo(w, ew->target);
}

void MoveJellyBlob(Task* task) {
    TaskWork* w = task->work;
    EnemyWork* ew = GetEnemyWork(task);
    float& speed = ew->familyWord;
    const float f = w->user0.f;
    const bool hopping = f >= kHopFrame && f <= kHopEnd;
    switch (w->mode) {
    case kJellyWander:
        // The rest motion advances by whole frames, so this holds on frame 14 only. The slowing
        // starts on that same frame: speed goes 1.5, 1.4 and so on down to 0 at frame 29, which
        // carries the blob about 12 units per hop.
        if (std::fabs(f - kHopFrame) < 1.0f) {
            speed = kHopSpeed;
            ew->speed.y = kHopLift;
        }
        if (hopping) speed = std::fmax(speed - kHopSlow, 0.0f);
        break;
    case kJellyTurn:
        if (std::fabs(f - kHopFrame) < 1.0f) ew->speed.y = kHopLift;
        if (hopping) {
            // Turning happens only in the air, frames 14 to 30, so one hop turns at most 17 * 182
            // = 3094 units, about 17 degrees. The blob goes straight on once it is within 30
            // degrees of the wanted heading.
            w->angle.y = AdjustAngle(w->angle.y, ew->wantedAngle, ew->turnStep);
            if (DiffAngleAbs(w->angle.y, ew->wantedAngle) < kTurnDone) {
                w->mode = kJellyWander;
                speed = 0.0f;
            }
        }
        break;
    case kJellyChase: {
        const TaskWork* p = PlayerTaskWorks[0];
        // Without a player the last target and wanted heading stay in force.
        if (p != nullptr) {
            ew->target = p->position;
            ew->wantedAngle = AngleTo(w, p->position);
        }
        w->angle.y = AdjustAngle(w->angle.y, ew->wantedAngle, ew->turnStep);
        const bool facing = DiffAngleAbs(w->angle.y, ew->wantedAngle) < kViewHalfAngle;
        // The two gaps in the frame ranges make the blob pause twice per motion cycle. From rest
        // it takes 11 frames to reach 0.21; braking from there takes two.
        if (facing && (f < 9.0f || (f >= 15.0f && f <= 39.0f) || f > 45.0f))
            speed = std::fmin(speed + kChaseGain, kChaseTop);
        else
            speed = std::fmax(speed - kChaseBrake, 0.0f);
        int32_t& hop = w->user1.i;
        // The counter gives one sound after frame 9 and one after frame 39 in each cycle. It
        // returns to 0 only when the motion has restarted and the frame is below 39 again.
        if ((hop == 0 && f > 9.0f) || (hop == 1 && f > 39.0f)) {
            PlaySEFollow(kSoundHop, w, 1, 0, 30, w);
            ++hop;
        } else if (hop == 2 && f < 39.0f) {
            hop = 0;
        }
        break;
    }
    default:
        break;
    }
    // With this h, sin h equals the sine of the heading and -cos h its cosine. Heading 0 thus
    // moves toward +z and 0x4000 toward +x, in step with AngleTo.
    const int32_t h = 0x8000 - w->angle.y;
    w->position.x += hxSin(h) * speed;
    w->position.z -= hxCos(h) * speed;
    // Gravity comes off before the height changes, so a lift of 2 gives 1.7 on the first frame
    // and, with no ground contact, a rise of about 5.7 after six.
    ew->speed.y -= kGravity;
    w->position.y += ew->speed.y;
}

void JellyBlobLandStep(Task* task) {
    TaskWork* w = task->work;
    EnemyWork* ew = GetEnemyWork(task);
    EnemyLandCollision(w, ew);
    // Only a wandering blob reacts to bumps; a turning one would otherwise pick a new target on
    // every frame of contact and never finish.
    if (w->mode != kJellyWander) return;
    const bool bumped =
        (w->collision != nullptr && GetHitWorkKind1(w) != nullptr) || (ew->flags & EnemyWall) != 0;
    if (!bumped) return;
    w->mode = kJellyTurn;
    PickJellyBlobTarget(task);
    EnemyRestoreLastPosition(w, ew);
    // The turn mode does not change the speed, so clearing it here makes the blob hop on the spot
    // while it turns.
    ew->familyWord = 0.0f;
}

void UpdateJellyBlobShapes(Task* task) {
    TaskWork* w = task->work;
    if (w->collision == nullptr || w->collision->shapeCount < 4) return;
    const int32_t set = w->mode == kJellySwell ? 1 : w->mode == kJellyChase ? 2 : 0;
    const ACTION* action = GetPompellJellyArt().shapeMotions[set];
    VECTOR position{};
    ANGLE3 angles{};
    VECTOR scale{1.0f, 1.0f, 1.0f};
    const PoseRecord pose{&position, &angles, &scale};
    const MOTION* m = action->motion;
    // A missing or empty motion counts as one frame, which keeps fmod from dividing by zero. The
    // wrap is needed because the frame comes from the body part's motion, whose length may differ
    // from this one's.
    const float frames = m != nullptr && m->frameCount > 0 ? static_cast<float>(m->frameCount) : 1.0f;
    hxCalcMotionPose(action, &pose, std::fmod(std::fmax(w->user0.f, 0.0f), frames));
    MATRIX node;
    hxUnitMatrix(&node);
    hxTranslate(&node, position.x, position.y, position.z);
    if (angles.z != 0) hxRotateZ(&node, angles.z);
    if (angles.y != 0) hxRotateY(&node, angles.y);
    if (angles.x != 0) hxRotateX(&node, angles.x);
    // Shape 0 is left alone. The offsets contain neither the blob's position nor its heading.
    for (int32_t i = 0; i < 3; ++i)
        hxTransformPoint(&node, &kShapePoints[i], &w->collision->shapes[kShapeBase + i].offset);
}

void JellyBlobBounce(Task* task) {
    TaskWork* w = task->work;
    EnemyWork* ew = GetEnemyWork(task);
    CollisionInfo* c = w->collision;
    if (c == nullptr) return;
    TaskWork* toucher = nullptr;
    VECTOR push{};
    // A hit destroys the blob only if a player's work is found for it; otherwise the touch is
    // handled as an ordinary one below. The pending bit is set and cleared within this one call,
    // and the velocity stays in the local push.
    if ((c->flags & CollisionDamaged) != 0 && (toucher = GetHitPlayerWork(w)) != nullptr) {
        w->userByte |= kBouncePending;
        w->subMode = w->mode;
        w->mode = kJellyDestroyed;
        push = {0.0f, 2.0f, 0.0f};
    } else if (w->mode >= kJellySwell && w->mode <= kJellyCalm) {
        // The count is capped at the slot number so that the loop cannot run past the hit array.
        for (int32_t i = 0; i < c->hitCount && i < kCollisionHitSlots; ++i) {
            const CollisionHit& hit = c->hits[i];
            if (hit.partnerShape == kCollisionFreeEntry || hit.partner == nullptr) continue;
            if (hit.ownShape != kShapeTopA && hit.ownShape != kShapeTopB) continue;
            if (hit.partner->collision == nullptr || hit.partner->collision->kind != 0) continue;
            const TaskWork* p1 = PlayerTaskWorks[0];
            if (p1 == nullptr) break;
            VECTOR point;
            GetShapeWorldCentre(w, &c->shapes[hit.ownShape], &point);
            VECTOR d{point.x - p1->position.x, point.y - p1->position.y, point.z - p1->position.z};
            const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
            // At zero distance d stays zero, and the push comes from the blob's own movement
            // alone.
            if (length > 0.0f) d = {d.x / length, d.y / length, d.z / length};
            const int32_t h = 0x8000 - w->angle.y;
            // d points from the player to the shape, so the negative factor throws the player away
            // from it, with the blob's horizontal speed added. A player straight above a still
            // blob has d = (0, -1, 0), giving 2 upward and 4 after the doubling. The absolute
            // value makes the throw go upward even from below.
            push = {d.x * -2.0f + hxSin(h) * ew->familyWord, d.y * -2.0f,
                    d.z * -2.0f - hxCos(h) * ew->familyWord};
            push.y = std::fabs(push.y);
            push = {push.x * 2.0f, push.y * 2.0f, push.z * 2.0f};
            toucher = hit.partner;
            w->userByte |= kBouncePending;
            break;
        }
    }
    if ((w->userByte & kBouncePending) == 0) return;
    w->userByte &= static_cast<uint8_t>(~kBouncePending);
    const int32_t n = PlayerSlotOf(toucher);
    if (n < 0) return;
    SetPlayerVelocity(n, push.x, push.y, push.z);
    PlaySE(kSoundBounce, w, 1, 0);
    StartVibration(n, kBounceVibration);
}

int32_t IsPlayerLevelWithBlob(const TaskWork* work) {
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return 0;
    const float dx = p->position.x - work->position.x, dy = p->position.y - work->position.y,
                dz = p->position.z - work->position.z;
    // A player 25 units higher and 90 away on the ground passes, as 625 + 8100 is under 10000; at
    // 98 away the sum is 10229 and fails.
    return std::fabs(dy) < kLevelHeight && dx * dx + dy * dy + dz * dz < kLevelRangeSq ? 1 : 0;
}

int32_t GetJellyBlobTimer(const Task* task) {
    return task->work->userWord;
}

// The parts --------------------------------------------------------------------------------------------

void StepJellyPartFrame(Task* task) {
    TaskWork* w = task->work;
    const Task* blob = BlobOf(task);
    const float speed = blob != nullptr && blob->work != nullptr ? blob->work->scale.x : 1.0f;
    const ACTION* action = PartAction(task);
    const float frames = action->motion != nullptr && action->motion->frameCount > 0
                             ? static_cast<float>(action->motion->frameCount)
                             : 1.0f;
    w->user0.f += speed;
    // The frame restarts at exactly 0 and the excess is dropped. At speed 1.5 a motion of 10
    // frames goes from 9 to 0, not to 0.5.
    if (w->user0.f >= frames) w->user0.f = 0.0f;
}

void JellyBodyPartExec(Task* task) {
    // This must come before RunPart, which moves the mode on from set-up.
    if (task->work->mode == kTaskSetUp) task->display = DrawJellyPart;
    TaskWork* b = RunPart(task);
    if (b == nullptr) return;
    // The blob has already moved this frame, so MoveJellyBlob and UpdateJellyBlobShapes see this
    // value on the next one.
    b->user0.f = task->work->user0.f;
    DrawJellyPart(task);
}

void JellyPartExec(Task* task) {
    if (task->work->mode == kTaskSetUp && static_cast<int32_t>(task->work->value) < kDrawnAtRest)
        task->display = DrawJellyPart;
    if (RunPart(task) == nullptr) return;
    if (task->display != nullptr) DrawJellyPart(task);
}

void JellyDentPartExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        // The destructor is set before RunPart, which may destroy the task, so the copy is freed
        // in that case too.
        task->destructor = PartDestructor;
        void* memory = GameCalloc(1, sizeof(DentCopy));
        w->user1.p = memory != nullptr ? new (memory) DentCopy{} : nullptr;
    }
    TaskWork* b = RunPart(task);
    if (b == nullptr || w->mode - 1 == kPartRest) return;
    auto* copy = static_cast<DentCopy*>(w->user1.p);
    if (copy == nullptr) return;
    const ACTION* source = PartAction(task);
    const MODEL* model = source->object->model;
    constexpr int32_t kPoints = kJellyGridSide * kJellyGridSide;
    // The copy below reads a full grid of points, so a smaller model would be read past its end.
    if (model == nullptr || model->pointCount < static_cast<uint32_t>(kPoints)) return;
    copy->model = *model;
    // The points are fetched afresh every frame; otherwise dents and lowered rows would pile up,
    // and the shared model must stay unchanged.
    std::memcpy(copy->points, model->points, sizeof copy->points);
    copy->model.points = copy->points;
    copy->node = *source->object;
    copy->node.model = &copy->model;
    copy->action = ACTION{&copy->node, source->motion};
    const float f = w->user0.f;
    const uint8_t state = static_cast<uint8_t>(w->mode - 1);
    // Rows drop one after another while swelling: row 0 alone before frame 40, rows 0 and 1 from
    // 40, rows 0 to 2 from 50. Calming runs it backwards: all three up to frame 20, two up to 25,
    // then row 0 alone. During the chase all three are down.
    const bool early = (state == kPartSwell && f < 40.0f) || (state == kPartCalm && f > 25.0f);
    const bool earlier = (state == kPartSwell && f < 50.0f) || (state == kPartCalm && f > 20.0f);
    LowerRow(copy->points, 0);
    if (!early) LowerRow(copy->points, 1);
    if (!early && !earlier) LowerRow(copy->points, 2);
    const TaskWork* p = PlayerTaskWorks[0];
    if (p != nullptr) {
        const float dy = p->position.y - w->position.y;
        const float dx = p->position.x - w->position.x, dz = p->position.z - w->position.z;
        if (dy >= kDentBelow && dy <= kDentAbove && dx * dx + dz * dz < kDentReach * kDentReach) {
            const float height = PlayerWorks[0] != nullptr ? PlayerWorks[0]->params.height : 0.0f;
            MATRIX toLocal;
            hxUnitMatrix(&toLocal);
            // The grid is in the part's own space, so the heading is turned back out of the
            // player's offset. The offset is already relative to the part, so no translation is
            // needed.
            hxRotateY(&toLocal, -w->angle.y);
            const VECTOR d{dx, dy + height, dz};
            VECTOR local;
            hxTransformVector(&toLocal, &d, &local);
            DentGrid(copy->points, local);
        }
    }
    if (task->display != nullptr) DrawJellyPart(task);
}

void DrawJellyPart(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) return;
    ACTION* action = PartAction(task);
    // If the copy could not be allocated, the jelly surface is drawn from the shared model,
    // without dents.
    const bool dent = w->value == static_cast<uint32_t>(kJellyDentPart) && w->user1.p != nullptr;
    SetTexList(GetPompellJellyArt().texList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    if (dent)
        DrawActionLate(&static_cast<DentCopy*>(w->user1.p)->action, w->user0.f, 0);
    else
        DrawAction(action, w->user0.f);
    hxPopMatrix1();
}
