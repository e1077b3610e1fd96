/*
 * Runs the fixed furniture of the fortress, each piece as its own task: land pieces, a pool with
 * its door, a bed, a rocking seat, a slot machine, a washer and a gun sight. A piece sets itself
 * up on the first call that gets past its range check, if it has one, and then steps a small state
 * machine kept in its TaskWork, whose general-purpose fields mean something different for each
 * piece. State and collision go on while drawing is skipped. The pieces are mostly independent,
 * but the pool water and the pool door both read the drain event flag.
 */
#include "fields/fortress/fkfurniture.h"

#include "characters/brudo.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "collision/hitquery.h"
#include "content/fortress.h"
#include "fields/fieldshape.h"
#include "fields/fortress/fkdata.h"
#include "fields/landdestructors.h"
#include "gamestate.h"
#include "host/random.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "modedispatch.h"
#include "objects/puffs.h"
#include "objects/switches.h"
#include "player/player.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t kCollisionKind = 4;
enum : uint8_t { kSetup = 0, kStanding = 1 };

// A rand() result from 0 to 32767 gives a value from 0 up to, but not including, 1; the washer's
// random ranges build on that.
float Random() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

void SetLandActive(TaskWork* w, bool on) {
    if (on)
        w->flags |= kTaskWorkLandActive;
    else
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
}

// The matrix of a prop: its position, turned by its heading.
void PushProp(const TaskWork* w) {
    // Leaves one matrix pushed, so a caller must end with exactly one hxPopMatrix1, however many
    // transforms it adds on top.
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
}

void DrawPropObject(const TaskWork* w, const OBJECT* object) {
    // The early return comes before the push, so the matrix stack stays balanced when nothing is
    // drawn.
    if (DrawsSkipped() || object == nullptr) return;
    SetLevelTexList();
    PushProp(w);
    DrawObjectClip(object, 1.0f);
    hxPopMatrix1();
}

// A node's model at the node's offset, after `turn` (which may push no rotation).
void DrawNodeModel(const OBJECT* node) {
    if (node != nullptr && node->model != nullptr) DrawModelClip(node->model, 1.0f);
}

// The palm base.
constexpr int32_t kPalmBaseModel = 46;
constexpr float kPalmBaseLandRaise = 5.0f, kPalmBaseReach = 40.0f, kPalmSwitchRaise = 2.0f;
constexpr uint32_t kPalmBaseLandFlags = 0x40000100u;
constexpr int32_t kBrudo = 3, kDiggingOut = 2;
constexpr float kPalmSwitchNumber = 36.0f;
constexpr uint8_t kSwitchMade = 1;

// The pool.
constexpr int32_t kWaterModel = 51, kWaterLand = 52, kPoolDoorModel = 7;
constexpr uint32_t kWaterLandFlags = 3, kSkipChildren = 0x10;
constexpr uint16_t kWaterPresent = 0x400;
constexpr int32_t kDrainFlag = 269, kPoolFrames = 14, kPoolFrameSteps = 4, kWaterMaterials = 3;
constexpr int32_t kMissionCharacter = kCharacterDunmo;
constexpr float kWaterReach = 200.0f, kWaterDepthOffset = -17952.0f;
constexpr int32_t kLateFlags = 0;
constexpr float kPoolDoorOpen = 20.0f, kPoolDoorRangeSq = 1000000.0f;
const CollisionShape kPoolDoorShape = SolidFieldShape(ShapeBox, {-3.25f, 15.0f, 0.0f}, 3.25f, 15.0f, 10.0f);

// The folding bed.
constexpr int32_t kBedModel = 8, kBedSwitch = 1;
// Angles count 65536 to a full turn, so 0x4000 is a quarter turn and the top step of 512 is about
// 2.8 degrees a call.
constexpr int32_t kBedUpright = 0x4000, kBedFallStep = 16, kBedTopStep = 512;
const CollisionShape kBedUprightShape = SolidFieldShape(ShapeBox, {30.0f, 5.0f, 0.0f}, 10.0f, 30.0f, 24.0f);
const CollisionShape kBedLyingShape = SolidFieldShape(ShapeBox, {15.0f, 5.0f, 0.0f}, 15.0f, 5.0f, 12.0f);

// The rocking seat.
constexpr int32_t kMoveSeatModel = 42, kRockStep = 1024, kRockFrames = 192;
constexpr uint16_t kRocking = 0x2;
const CollisionShape kMoveSeatShapes[2] = {
    SolidFieldShape(ShapeBox, {0.0f, 2.0f, 0.0f}, 15.0f, 4.0f, 10.0f, 0x2000),
    SolidFieldShape(ShapeSphere, {0.0f, 15.0f, 0.0f}, 8.0f, 0.0f, 0.0f, 0x2000)};

// The slot machine.
constexpr int32_t kSlotBody = 13, kSlotReel = 14, kSlotLever = 15;
constexpr int32_t kPullFrames = 16, kReelStart = 4096, kReelSpeed = 6144, kReelBrake = 16,
                  kReelSettleAt = 272;
constexpr int32_t kSettleStep = 256, kReelRest = 4096, kReelRestPeriod = 8192;
constexpr int32_t kPullTurn = 2048, kBackTurn = 1792, kLeverCentre = 8192, kLeverSwing = 4096;
constexpr int32_t kLeverRest = 4096, kSpringKick = -269, kSpringFrames = 80, kWaitAfterSpring = 16;
constexpr float kSpringDamp = 0.83f;
constexpr VECTOR kReelAt{0.5f, 48.0f, 13.0f}, kLeverAt{0.0f, 31.0f, 0.0f};
const CollisionShape kSlotShapes[2] = {SolidFieldShape(ShapeBox, {2.5f, 39.5f, 3.0f}, 20.75f, 20.0f, 15.0f),
                                       SolidFieldShape(ShapeCylinder, {0.0f, 10.0f, 0.0f}, 12.0f, 10.0f)};

// The washer.
constexpr int32_t kWasherModel = 63;
constexpr int32_t kWashStep = 2048, kSlowFrom = 2048, kSlowBrake = 32, kSlowFloor = 512;
constexpr int32_t kStopAbove = 32254, kStopAtMost = 512;
constexpr float kWobbleReach = 7.461281f, kTwoPi = 6.2831853f;
const CollisionShape kWasherShape = SolidFieldShape(ShapeCapsule, {0.0f, 19.0f, 0.0f}, 11.0f, 21.0f);

// The gun sight.
constexpr int32_t kSightModel = 29, kSightAction = 3;
// Idle lets a near player raise the sight. kIdleUntilLeft is set once it has been lowered and
// blocks another rise until the player has gone beyond kSightFar.
enum : uint8_t { Raising = 0, Lowering = 1, Idle = 2, kIdleUntilLeft = 3 };
constexpr int32_t kSightUpFrames = 800, kStrikeGap = 10;
constexpr float kSightNear = 40.0f, kSightFar = 50.0f, kSightRaiseFrames = 18.0f;
constexpr float kSwingStrike = -6.0f, kSwingBias = 0.1f, kSwingSpring = 28.0f, kSwingBounce = -0.55f;
// About 182 angle units to a degree. The swing and the pose are kept in degrees and converted only
// for shapes and matrices.
constexpr float kDegrees = 65536.0f / 360.0f;
constexpr int32_t kQuarter = 0x4000;
const CollisionShape kSightShapes[2] = {
    SolidFieldShape(ShapeCapsule, {-0.145f, 0.465f, 0.0f}, 3.2f, 8.485f, 0.0f, 0, {0, 0, kQuarter}),
    SolidFieldShape(ShapeCapsule, {0.0f, 0.0f, 0.0f}, 2.25f, 1.75f, 0.0f, 0, {kQuarter, 0, 0})};

// Gives the index of the last frame, not the count. A null action, a missing motion or a single
// frame gives 0, which makes a gun sight move finish on its first call.
int32_t ActionLastFrame(const ACTION* a) {
    return a != nullptr && a->motion != nullptr && a->motion->frameCount > 1
               ? static_cast<int32_t>(a->motion->frameCount) - 1
               : 0;
}

} // namespace

// Palm base work: userByte the switch-made mark; user0 the land.
void FKPalmBaseExec(Task* task) {
    // A non-zero result ends the call before set-up, so no land or switch is made and nothing is
    // drawn while it holds.
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == kSetup) {
        if (OBJECT* piece = GetFortressPalmBaseLand()) {
            OBJECT* node = FKAddLand(piece, task, kPalmBaseLandFlags);
            // Raises the land node alone; the palm model below is still drawn at the work's own
            // position.
            if (node != nullptr) node->pos.y += kPalmBaseLandRaise;
            w->user0.p = node;
        }
        task->destructor = FreeObjectLandAndChildren;
        w->mode = kStanding;
    }
    // The digging action can last many calls, so the bit in userByte limits the base to one
    // switch.
    if ((w->userByte & kSwitchMade) == 0 && GetPlayerCharacter(0) == kBrudo &&
        GetBrudoActionClass(0) == kDiggingOut) {
        w->userByte |= kSwitchMade;
        if (Task* s = CreateChildTask(kTaskFlagTaskWork | kTaskFlagWork3, ObjectSwitch, task)) {
            // The position is shifted from where the child's work starts, while angle and scale
            // are replaced outright; scale.y carries the switch number, 36.
            s->work->position.y += kPalmSwitchRaise;
            s->work->angle = {0, 0, 0};
            s->work->scale = {0.0f, kPalmSwitchNumber, 0.0f};
        }
    }
    // Worked out again on each call, so the land is active only while the player is within 40
    // units of the base.
    SetLandActive(w, IsPlayerInSphere(&w->position, kPalmBaseReach) == 1);
    RunChildTasks(task);
    DrawPropObject(w, FKObject(kPalmBaseModel));
}

// Pool water work: mode; flags 0x400 water present; userWord the step counter; user1 the texture frame;
// user0 the land.
void FKPoolWaterExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kSetup) {
        if (const OBJECT* model = FKObject(kWaterLand)) {
            OBJECT* node = FKAddLand(model, task, kWaterLandFlags);
            if (node != nullptr) {
                node->flags |= kSkipChildren;
                node->pos = model->pos; // the water's land lies where its model says
            }
            w->user0.p = node;
        }
        task->destructor = FreeObjectLand;
        w->flags |= kWaterPresent;
        w->user1.i = 0;
        w->userWord = kPoolFrameSteps;
        w->mode = FKPoolFull;
    }
    // In mission mode with kMissionCharacter the pool stays full even when the drain flag is set.
    const bool missionKeeps = ModeWord == kTopModeMission && GetCurrentCharacter() == kMissionCharacter;
    const bool drained = GetEventFlag(kDrainFlag) != 0 && !missionKeeps;
    if (w->mode == FKPoolFull) {
        // The texture moves on every fourth call while the pool is full, so the 14 frames repeat
        // after 56 calls.
        if (--w->userWord <= 0) {
            w->userWord = kPoolFrameSteps;
            w->user1.i = (w->user1.i + 1) % kPoolFrames;
        }
        if (drained) {
            w->flags &= static_cast<uint16_t>(~kWaterPresent);
            w->mode = FKPoolDrained;
        }
    } else if (!drained) {
        // Draining is not final: once the condition no longer holds, the water returns and the
        // animation resumes from the texture frame it had reached.
        w->flags |= kWaterPresent;
        w->mode = FKPoolFull;
    }
    // Reached in the same call that drains the pool, so land and picture vanish together. The land
    // must be switched off here because the distance test below is skipped.
    if ((w->flags & kWaterPresent) == 0) {
        SetLandActive(w, false);
        return;
    }
    const auto* land = static_cast<const OBJECT*>(w->user0.p);
    // Distance is measured from the land node, which was placed by its model and need not lie at
    // the work's position.
    SetLandActive(w, land != nullptr && IsPlayerInSphere(&land->pos, kWaterReach) == 1);
    OBJECT* water = FKObject(kWaterModel);
    if (DrawsSkipped() || water == nullptr || water->model == nullptr) return;
    MODEL* m = water->model;
    // Only the low 16 bits of each material's texture word are replaced by the frame number; the
    // high bits are kept. The count check covers models with fewer than three materials.
    for (int32_t i = 0; i < kWaterMaterials && i < m->materialCount; ++i)
        m->materials[i].texture = (m->materials[i].texture & 0xFFFF0000u) | static_cast<uint32_t>(w->user1.i);
    SetLevelTexList();
    PushProp(w);
    hxTranslateV(nullptr, &water->pos);
    DrawState& ds = GetDrawState();
    const float bias = ds.sortBias;
    // The bias belongs to the shared draw state, so it is put back right after the call; otherwise
    // later draws would be sorted with the water's offset.
    ds.sortBias = kWaterDepthOffset;
    LateDrawModelClip(m, kLateFlags, 1.0f);
    ds.sortBias = bias;
    hxPopMatrix1();
}

void FKPoolDoorExec(Task* task) {
    // The limit is a squared distance: 1000000 stands for 1000 units.
    if (CheckRangeOutDist(task, kPoolDoorRangeSq) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == kSetup) {
        CreateCollision(task, &kPoolDoorShape, 1, kCollisionKind);
        w->mode = kStanding;
    }
    RegisterCollision(w);
    // The opening is derived anew on each call and not stored, so the door jumps between 0 and 20
    // with no movement in between.
    const float open =
        GetCurrentCharacter() == kBrudo && GetEventFlag(kDrainFlag) != 0 ? kPoolDoorOpen : 0.0f;
    // The shape takes the same 20 units along z as the drawn door, so what blocks the player
    // matches what is seen.
    if (CollisionShape* s = GetCollisionShape(w, 0)) s->offset.z = open;
    MODEL* door = FKModel(kPoolDoorModel);
    if (DrawsSkipped() || door == nullptr) return;
    SetLevelTexList();
    PushProp(w);
    hxTranslate(nullptr, 0.0f, 0.0f, open);
    DrawModelClip(door, 1.0f);
    hxPopMatrix1();
}

// Folding bed work: mode; userWord the fall step; angle.z the bed's turn.
void FKFoldingBedExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    switch (w->mode) {
    case kSetup:
        w->angle.z = kBedUpright;
        w->userWord = 0;
        CreateCollision(task, &kBedUprightShape, 1, kCollisionKind);
        w->mode = FKBedUpright;
        break;
    case FKBedUpright:
        if (GetSwitchState(kBedSwitch) != 0) w->mode = FKBedFalling;
        break;
    case FKBedFalling:
        // The fall speeds up by 16 units a call to at most 512. The first 32 calls turn the bed by
        // 8448 units, and 16 more at full step cover the remaining 7936, so it lies flat on the
        // 48th call.
        w->userWord = static_cast<int16_t>(std::min(w->userWord + kBedFallStep, kBedTopStep));
        w->angle.z -= w->userWord;
        if (w->angle.z <= 0) {
            w->angle.z = 0;
            w->mode = FKBedLying;
            // The upright shape must be released before the lying one is made, so that the bed has
            // a single shape matching its new pose. No case leads out of the lying state.
            FreeCollision(w);
            CreateCollision(task, &kBedLyingShape, 1, kCollisionKind);
        }
        break;
    default:
        break;
    }
    if (OBJECT* bed = FKObject(kBedModel); bed != nullptr && !DrawsSkipped()) {
        SetLevelTexList();
        hxPushCurrentMatrix();
        hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
        if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z); // its heading is not applied
        DrawObjectClip(bed, 1.0f);
        hxPopMatrix1();
    }
    RegisterCollision(w);
}

// Rocking seat work: mode; flags 0x2 rocking; userWord the rock frames; user0 the rock angle.
void FKRockingSeatExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == kSetup) {
        CreateCollision(task, kMoveSeatShapes, 2, kCollisionKind);
        w->mode = FKSeatStill;
    }
    if (w->mode == FKSeatStill) {
        // Only contact with shape 1, the sphere above the seat, starts the rocking; the box, shape
        // 0, does not. While it rocks contact is not tested, so a second touch neither restarts
        // nor prolongs it.
        if (GetHitWorkByOwnShape(w, 1) != nullptr) {
            w->flags |= kRocking;
            w->user0.i = 0;
            w->userWord = 0;
            w->mode = FKSeatRocking;
        }
    } else if (w->mode == FKSeatRocking) {
        w->user0.i += kRockStep;
        // 192 calls of 1024 units make exactly three full turns of the angle, so resetting it to 0
        // causes no visible jump.
        if (++w->userWord >= kRockFrames) {
            w->flags &= static_cast<uint16_t>(~kRocking);
            w->user0.i = 0;
            w->mode = FKSeatStill;
        }
    }
    const OBJECT* base = FKObject(kMoveSeatModel);
    if (base != nullptr && !DrawsSkipped()) {
        const OBJECT* seat = base->child;
        const OBJECT* back = seat != nullptr ? seat->sibling : nullptr;
        const int32_t a = w->user0.i;
        SetLevelTexList();
        PushProp(w);
        DrawNodeModel(base);
        if (seat != nullptr) {
            hxPushCurrentMatrix();
            hxTranslateV(nullptr, &seat->pos);
            DrawNodeModel(seat);
            hxPopMatrix1();
        }
        if (back != nullptr) {
            hxPushCurrentMatrix();
            // At angle 0 the back sits 1 unit above its offset; at half a turn it is 2 units
            // below. The tilt reaches 4096 units, or 22.5 degrees, to either side.
            hxTranslate(nullptr, back->pos.x, back->pos.y + (hxCos(a) - 1.0f) * 1.5f + 1.0f, back->pos.z);
            const int32_t tilt = static_cast<int32_t>(hxSin(a) * 4096.0f);
            if (tilt != 0) hxRotateZ(nullptr, tilt);
            DrawNodeModel(back);
            hxPopMatrix1();
        }
        hxPopMatrix1();
    }
    RegisterCollision(w);
}

// Slot machine work: subMode the state; userWord the counter (the reel speed while it spins); user0 the
// lever angle (low 16 bits) and the lever speed (high 16 bits); user1 the reel angle.
namespace {

uint16_t Lever(const TaskWork* w) {
    return static_cast<uint16_t>(w->user0.u & 0xFFFFu);
}
int16_t LeverSpeed(const TaskWork* w) {
    return static_cast<int16_t>(w->user0.u >> 16);
}
void SetLever(TaskWork* w, int32_t angle, int32_t speed) {
    // Both halves pass through uint16_t so that a negative speed cannot spill its sign into the
    // angle. A speed of -269 is stored as 0xFEF3, and LeverSpeed turns it back into -269.
    w->user0.u = (static_cast<uint32_t>(static_cast<uint16_t>(speed)) << 16) | static_cast<uint16_t>(angle);
}

} // namespace

// Plays by itself, without any input: wait 16 calls, pull 16, spin 368, settle 29, lever back 16,
// spring 80, then again, 525 calls a round. Each state must leave userWord at the value the next
// one expects.
void FKSlotMachineExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kSetup) {
        CreateCollision(task, kSlotShapes, 2, kCollisionKind);
        // scale.x from the placement is the delay before the first pull, in calls; negative values
        // count as 0. Different delays keep several machines out of step.
        w->userWord = static_cast<int16_t>(std::max(0.0f, w->scale.x));
        w->user1.i = kReelStart;
        SetLever(w, kLeverRest, 0);
        w->subMode = FKSlotWait;
        w->mode = kStanding;
    }
    switch (w->subMode) {
    case FKSlotWait:
        if (w->userWord > 0) {
            --w->userWord;
            break;
        }
        // userWord is 0 at this point, which the pull needs as its starting count; the first pull
        // step runs in the same call.
        w->subMode = FKSlotPull;
        [[fallthrough]];
    case FKSlotPull:
        // Half a cosine wave eases the lever from 4096 at count 0 to about 12209 at count 15.
        SetLever(w, static_cast<int32_t>(kLeverCentre - hxCos(w->userWord * kPullTurn) * kLeverSwing),
                 LeverSpeed(w));
        if (++w->userWord >= kPullFrames) {
            w->userWord = kReelSpeed;
            w->subMode = FKSlotSpin;
        }
        break;
    case FKSlotSpin: {
        const int32_t speed = w->userWord;
        w->user1.i = (w->user1.i + speed) & 0xFFFF;
        w->userWord = static_cast<int16_t>(speed - kReelBrake);
        // The test uses the speed just applied, and equality is enough because 6144 - 272 is a
        // multiple of 16. If either speed or the brake changes, that must stay true or the settle
        // state is missed.
        if (speed == kReelSettleAt) w->subMode = FKSlotSettle;
        break;
    }
    case FKSlotSettle: {
        // The forward distance to the next angle of the form 4096 + n * 8192; the second modulo
        // turns a negative remainder positive. A spin from 4096 ends at 4992, so rest is 7296 and
        // the reel stops at 12288, one stop further than before.
        const int32_t rest = ((kReelRest - w->user1.i) % kReelRestPeriod + kReelRestPeriod) % kReelRestPeriod;
        const int32_t step = std::min(kSettleStep, rest);
        w->user1.i = (w->user1.i + step) & 0xFFFF;
        if (step == rest) {
            w->userWord = 0;
            w->subMode = FKSlotLeverBack;
        }
        break;
    }
    case FKSlotLeverBack:
        // The lever returns from 12288 to about 4731, a little short of its rest, and the kick of
        // -269 hands that motion to the spring.
        SetLever(w, static_cast<int32_t>(hxCos(w->userWord * kBackTurn) * kLeverSwing + kLeverCentre),
                 LeverSpeed(w));
        if (++w->userWord >= kPullFrames) {
            SetLever(w, Lever(w), kSpringKick);
            w->userWord = 0;
            w->subMode = FKSlotSpring;
        }
        break;
    case FKSlotSpring: {
        // The 16-bit casts give the signed short way to the rest angle, even across the wrap at
        // 65536. In the first call d is about -635, so v is about -1804 and the lever overshoots
        // to 2927; the damping then makes it swing out.
        const int32_t d = static_cast<int16_t>(static_cast<uint16_t>(kLeverRest - Lever(w)));
        const int32_t v = static_cast<int32_t>(static_cast<int16_t>(d * 3 + LeverSpeed(w)) * kSpringDamp);
        SetLever(w, Lever(w) + v, v);
        if (++w->userWord >= kSpringFrames) {
            w->userWord = kWaitAfterSpring;
            w->subMode = FKSlotWait;
        }
        break;
    }
    default:
        break;
    }
    if (!DrawsSkipped()) {
        SetLevelTexList();
        PushProp(w);
        if (MODEL* body = FKModel(kSlotBody)) DrawModelClip(body, 1.0f);
        if (MODEL* reel = FKModel(kSlotReel)) {
            hxPushCurrentMatrix();
            hxTranslateV(nullptr, &kReelAt);
            hxRotateX(nullptr, w->user1.i);
            DrawModelClip(reel, 1.0f);
            hxPopMatrix1();
        }
        if (MODEL* lever = FKModel(kSlotLever)) {
            hxPushCurrentMatrix();
            hxTranslateV(nullptr, &kLeverAt);
            hxRotateX(nullptr, Lever(w));
            DrawModelClip(lever, 1.0f);
            hxPopMatrix1();
        }
        hxPopMatrix1();
    }
    RegisterCollision(w);
}

int32_t FKSlotReelAngle(const Task* slot) {
    return slot != nullptr ? slot->work->user1.i : 0;
}

// Washer work: subMode the state; userByte 1 while touched (the frame before); userWord the slowing
// speed; user0 the wobble angle; user1 the phase.
void FKWasherExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kSetup) {
        CreateCollision(task, &kWasherShape, 1, kCollisionKind);
        w->subMode = FKWasherRunning;
        w->mode = kStanding;
    }
    const bool touched = IsCollisionHit(w) != 0;
    // Only a new touch counts, so leaning on the washer toggles it once. A touch while it is
    // slowing or stopped sets it running again.
    if (touched && w->userByte == 0) {
        if (w->subMode == FKWasherRunning) {
            w->subMode = FKWasherSlowing;
            w->userWord = kSlowFrom;
        } else {
            w->subMode = FKWasherRunning;
        }
    }
    w->userByte = touched ? 1 : 0;
    int32_t step = 0;
    if (w->subMode == FKWasherRunning) {
        step = kWashStep;
        w->user0.i += kWashStep;
        // The phase moves on by a random 4096 to 12288 units a call, which makes the stretch
        // irregular while the wobble stays even at 32 calls a turn.
        w->user1.i += static_cast<int32_t>(8192.0f * Random() + 4096.0f);
    } else if (w->subMode == FKWasherSlowing) {
        step = w->userWord;
        w->user0.i += w->userWord;
        w->user1.i += static_cast<int32_t>(4.0f * static_cast<float>(w->userWord) * Random());
        if (w->userWord > kSlowFloor) w->userWord = static_cast<int16_t>(w->userWord - kSlowBrake);
        // The mask folds the angle to half a turn, since the tilt is near zero at both 0 and
        // 32768. The two limits accept angles close to either side of that point, so the jump to
        // exactly upright is small. The slowest step, 512, cannot pass over this window.
        const int32_t low = w->user0.i & 0x7FFF;
        if (low > kStopAbove || low <= kStopAtMost) {
            w->subMode = FKWasherStopped;
            // Only the wobble is cleared; the phase stays, so the stretch freezes at its last
            // value.
            w->user0.i = 0;
            step = 0;
        }
    }
    const int32_t wobble = w->user0.i;
    const float stretch = 1.0f + 0.1f * hxSin(w->user1.i);
    const int32_t tilt = static_cast<int32_t>(hxSin(wobble) * 4096.0f);
    // The machine's frame about its position: heading, tilt and stretch.
    MATRIX turn;
    // Must apply heading, tilt and stretch in the same order as the drawing below, or the puffs
    // would leave from a point beside the machine.
    hxUnitMatrix(&turn);
    if (w->angle.y != 0) hxRotateY(&turn, w->angle.y);
    if (tilt != 0) hxRotateZ(&turn, tilt);
    hxScale(&turn, 1.0f, stretch, 1.0f);
    if (step != 0) {
        // The sideways speed follows from the turn per call: at a step of 2048, k is about -1.465.
        // A washer that is slowing down therefore throws weaker puffs.
        const float k = -(static_cast<float>(step) * kTwoPi / 65536.0f) * kWobbleReach;
        const VECTOR from{-10.0f * hxSin(wobble), 17.5f + Random(), 0.5f * Random() - 1.0f};
        const VECTOR by{k * hxCos(wobble - kQuarter), 0.4f * Random(), Random() - 0.5f};
        VECTOR at, velocity;
        hxTransformPoint(&turn, &from, &at);
        at = {at.x + w->position.x, at.y + w->position.y, at.z + w->position.z};
        // The matrix holds no translation, so it can turn a velocity as well as a point; that is
        // also why the position is added by hand above.
        hxTransformPoint(&turn, &by, &velocity);
        CreatePuff(&at, &velocity, 0.1f + 0.9f * Random());
    }
    if (OBJECT* washer = FKObject(kWasherModel); washer != nullptr && !DrawsSkipped()) {
        SetLevelTexList();
        hxPushCurrentMatrix();
        hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
        if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
        if (tilt != 0) hxRotateZ(nullptr, tilt);
        hxScale(nullptr, 1.0f, stretch, 1.0f);
        DrawObjectClip(washer, stretch);
        hxPopMatrix1();
    }
    RegisterCollision(w);
}

int32_t FKWasherState(const Task* washer) {
    return washer != nullptr ? washer->work->subMode : 0;
}

// Gun sight work: mode the place (0 set-up); subMode the direction; userWord the frame counter; userByte
// the frames since the last contact (held at 255); user0 the swing angle (degrees); user1 the swing
// speed.
void FKGunSightExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    // References into the work, so the changes below last until the next call.
    float& swing = w->user0.f;
    float& speed = w->user1.f;
    if (w->mode == kSetup) {
        CreateCollision(task, kSightShapes, 2, kCollisionKind);
        w->mode = FKSightStowed;
        w->subMode = Idle;
        w->userWord = 0;
        w->userByte = 255;
    }
    // Set back to 0 at each change of place, so it counts the calls spent in the current one.
    ++w->userWord;
    ACTION* motion = FKAction(kSightAction);
    const int32_t last = ActionLastFrame(motion);
    float frame = 0.0f;
    if (w->mode == FKSightMoving) {
        // The motion advances one frame every two calls: with a last frame of 18, a move takes 36
        // calls. Lowering plays the same motion backwards.
        const float f = static_cast<float>(w->userWord / 2);
        frame = w->subMode == Raising ? f : static_cast<float>(last) - f;
        if (w->userWord / 2 >= last) {
            if (w->subMode == Raising) {
                w->mode = FKSightUp;
                w->subMode = Idle;
                frame = static_cast<float>(last);
            } else {
                w->mode = FKSightStowed;
                w->subMode = kIdleUntilLeft;
                frame = 0.0f;
            }
            // Clears any swing left from before, so the sight stands straight when it next comes
            // up.
            swing = speed = 0.0f;
            w->userWord = 0;
        }
    }
    // After 800 calls the sight goes down even with the player beside it.
    if (w->mode == FKSightUp && w->subMode == Idle && w->userWord > kSightUpFrames) {
        w->mode = FKSightMoving;
        w->subMode = Lowering;
        w->userWord = 0;
    }
    bool lowered = false;
    // Between 40 and 50 units neither branch acts, which keeps a player at the edge from making
    // the sight go up and down repeatedly.
    if (IsPlayerInSphere(&w->position, kSightNear) == 1) {
        if (w->mode == FKSightStowed && w->subMode == Idle) {
            w->mode = FKSightMoving;
            w->subMode = Raising;
            w->userWord = 0;
        }
    } else if (IsPlayerInSphere(&w->position, kSightFar) != 1) {
        if (w->subMode == kIdleUntilLeft) w->subMode = Idle;
        if (w->mode == FKSightUp) {
            w->mode = FKSightMoving;
            w->subMode = Lowering;
            w->userWord = 0;
            lowered = true;
        }
    }
    const bool contact = w->collision != nullptr && w->collision->lastPartner != nullptr;
    if (!lowered && w->mode == FKSightUp && w->subMode == Idle) {
        // userByte still holds the count from earlier calls here. A strike needs at least 11 calls
        // without contact, so a lasting contact pushes the sight once; the initial 255 lets the
        // very first contact count.
        if (contact && w->userByte > kStrikeGap) {
            VECTOR p{};
            CalcHitPushVector(w, &p);
            p.y = 0.0f;
            // A push of 0.4 along z gives a speed of -3 degrees a call; the bias gives a small
            // swing even when the push has no z part.
            speed = (p.z + kSwingBias) * kSwingStrike;
        }
        speed -= swing / kSwingSpring;
        swing += speed;
        // Looks one step ahead: if the sight would swing past 0, it stops there and rebounds with
        // 55 percent of its speed. The swing therefore never ends a call above 0.
        if (swing + speed > 0.0f && speed > 0.0f) {
            speed *= kSwingBounce;
            swing = 0.0f;
        }
    }
    w->userByte = contact ? 0 : static_cast<uint8_t>(std::min(255, w->userByte + 1));
    // The shapes follow the pose.
    float pose = 0.0f; // degrees about z
    if (w->mode == FKSightUp)
        pose = swing;
    else
        pose = (1.0f - (w->mode == FKSightMoving ? frame : 0.0f) / kSightRaiseFrames) * -90.0f;
    if (CollisionShape* upper = GetCollisionShape(w, 0)) {
        // The upper capsule's own rest turn is a quarter, so a stowed pose of -90 degrees gives 0
        // and an upright one gives 0x4000. The y turn is the yaw later given to the topmost node.
        upper->rot.z = kQuarter + static_cast<int32_t>(pose * kDegrees);
        upper->rot.y = w->mode == FKSightUp ? static_cast<int32_t>(swing / 5.0f * kDegrees) : 0;
    }
    if (CollisionShape* lower = GetCollisionShape(w, 1)) lower->rot.z = static_cast<int32_t>(pose * kDegrees);
    // Comes after the shapes are turned and before the drawing exits, so collision is registered
    // with the current pose even when draws are skipped.
    RegisterCollision(w);
    if (DrawsSkipped()) return;
    SetLevelTexList();
    if (w->mode == FKSightUp) {
        const OBJECT* sight = FKObject(kSightModel);
        if (sight == nullptr) return;
        PushProp(w);
        const int32_t turn = static_cast<int32_t>(swing * kDegrees) + w->angle.x;
        if (turn != 0) hxRotateZ(nullptr, turn);
        DrawNodeModel(sight);
        if (const OBJECT* child = sight->child) {
            // Child and grandchild build on the matrix of their parent without a push of their
            // own, so each inherits the swing, and the single pop at the end removes them all.
            hxTranslateV(nullptr, &child->pos);
            DrawNodeModel(child);
            if (const OBJECT* grand = child->child) {
                hxTranslateV(nullptr, &grand->pos);
                const int32_t yaw = static_cast<int32_t>(swing / 5.0f * kDegrees);
                if (yaw != 0) hxRotateY(nullptr, yaw);
                DrawNodeModel(grand);
            }
        }
        hxPopMatrix1();
    } else if (motion != nullptr) {
        PushProp(w);
        DrawActionEx(motion, w->mode == FKSightMoving ? frame : 0.0f, 0);
        hxPopMatrix1();
    }
}

// In degrees, 0 or below while the sight is up, and 0 for a null task.
float FKGunSightSwing(const Task* sight) {
    return sight != nullptr ? sight->work->user0.f : 0.0f;
}
