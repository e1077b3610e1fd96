/*
 * Runs the city's sliding doors, its two cabins and the lift as state machines kept in task work.
 * A Load function builds the collision shapes and the land, then picks the Exec function that
 * steps the state, draws and registers collision. The doors and the IN cabin open for a player who
 * comes near, shut again, and change the level when the player is inside; the lift turns a move
 * counter into a height. Story flags and player 1's character decide whether a door or the lift
 * works. The user fields hold different things for doors, cabins and the lift, so helpers must not
 * be mixed between them.
 */
#include "fields/city/cityelevators.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "collision/hitquery.h"
#include "content/citydoors.h"
#include "fields/landdestructors.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "lib3d/types.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/topplerocks.h"
#include "task.h"

#include <cmath>

namespace {

constexpr uint32_t kKind = 4;
constexpr uint16_t kFloorTaskFlags = kTaskFlagTaskWork | kTaskFlagWork3;
constexpr uint32_t kFloorLandFlags = 0x60000001u, kFloorNodeFlags = 0x34u;
constexpr uint32_t kCabinLandFlags = 0x40000001u, kCabinNodeFlags = 0x10u;
constexpr uint32_t kLiftLandFlags = 0x68000001u, kLiftNodeFlags = 0x10u;
constexpr int32_t kHalfTurn = 0x8000;
constexpr float kLandReach = 20.0f;
constexpr int32_t kDoorSound = 531;

// Doors.
constexpr int32_t kDoorShapes = 5;
// These index the door shape tables: two sliding leaves, then one box across the whole doorway.
// The two posts follow it, so the table order must match.
constexpr int32_t kInnerA = 0, kInnerB = 1, kDoorway = 2;
constexpr float kDoorOpen = 5.0f, kDoorStep = 0.1f, kInnerRest = 5.0f;
// Leaving takes a larger radius than calling, so a player standing between 20 and 30 neither opens
// a closed door nor lets an open one shut.
constexpr float kCallRadius = 20.0f, kLeaveRadius = 30.0f;
constexpr int16_t kHoldFrames = 111;
constexpr float kInsideAhead = 18.0f, kInsideRadius = 10.0f;
constexpr int32_t kRideAction = 12, kStandAction = 24;
// Indexed by door id, so the order must match the kCityElevator values.
constexpr int32_t kDestinations[3] = {39, 16, 4};
constexpr int32_t kTorvo = 0, kKipo = 2, kBrudo = 3, kDunmo = 7;

constexpr CollisionShape DoorBox(float x, float z, float a, float b, float y) {
    return CollisionShape{0, ShapeBox, 0x77, 0xE0, 0, {x, y, z}, a, b, 1.0f, 0, {0, 0, 0}};
}
constexpr CollisionShape DoorPost(float x, float r, float b) {
    return CollisionShape{0, ShapeCylinder, 0x77, 0xE0, 0, {x, b, 0.0f}, r, b, 0.0f, 0, {0, 0, 0}};
}
const CollisionShape kLowDoorShapes[kDoorShapes] = {
    DoorBox(5.0f, 0.0f, 4.5f, 12.5f, 12.5f), DoorBox(-5.0f, 0.0f, 4.5f, 12.5f, 12.5f),
    DoorBox(0.0f, -0.5f, 12.0f, 12.5f, 12.5f), DoorPost(12.0f, 2.25f, 12.5f), DoorPost(-12.0f, 2.25f, 12.5f)};
const CollisionShape kHighDoorShapes[kDoorShapes] = {
    DoorBox(5.0f, 0.0f, 5.0f, 20.0f, 20.0f), DoorBox(-5.0f, 0.0f, 5.0f, 20.0f, 20.0f),
    DoorBox(0.0f, -0.5f, 10.0f, 20.0f, 20.0f), DoorPost(10.0f, 3.0f, 20.0f), DoorPost(-10.0f, 3.0f, 20.0f)};

// Cabins.
constexpr float kCabinFullOpen = 7.0f, kCabinStep = 0.2f;
constexpr float kCabinRadius = 30.0f, kCabinHalfHeight = 22.0f;
// A shut leaf is 5 in half width with its centre 5 from the middle, so its outer edge lies at 10,
// the span that CabinDoorStep holds fixed.
constexpr float kLeafFull = 5.0f, kLeafSpan = 10.0f;
constexpr uint8_t kLeaveCountdown = 4;
constexpr int32_t kDunmoSound = 1312, kDunmoHeadingLow = 0x3600, kDunmoHeadingHigh = 0x4A00;
constexpr int32_t kCityLevel = 26, kReturnAct = 3, kReturnEntrance = 2;
constexpr CollisionShape kCabinInShapes[2] = {
    {0, ShapeBox, 0x77, 0xE0, 0, {-5.0f, 11.0f, 0.0f}, 5.0f, 11.0f, 0.5f, 0, {0, 0, 0}},
    {0, ShapeBox, 0x77, 0xE0, 0, {5.0f, 11.0f, 0.0f}, 5.0f, 11.0f, 0.5f, 0, {0, 0, 0}}};
// One box closes the whole front, with a post on either side; CabinDoorStep leaves these shapes
// alone.
constexpr CollisionShape kCabinOutShapes[3] = {
    {0, ShapeBox, 0x77, 0xE0, 0, {0.0f, 16.0f, 0.0f}, 10.0f, 16.0f, 0.5f, 0, {0, 0, 0}},
    {0, ShapeCylinder, 0x77, 0xE0, 0, {10.0f, 16.0f, 0.0f}, 4.0f, 16.0f, 0.0f, 0, {0, 0, 0}},
    {0, ShapeCylinder, 0x77, 0xE0, 0, {-10.0f, 16.0f, 0.0f}, 4.0f, 16.0f, 0.0f, 0, {0, 0, 0}}};

// The lift.
constexpr float kLiftHalfTravel = 23.5f;
constexpr int32_t kLiftAngleStep = 341;
constexpr uint8_t kLiftWait = 60;
constexpr int32_t kLiftSound = 537;
constexpr float kCallDownRadius = 50.0f, kCallDownHalfHeight = 1.0f;
constexpr float kStayRadius = 50.0f, kStayHalfHeight = 28.0f, kStayRaise = 20.0f;
constexpr float kUnderRadius = 10.0f;
constexpr uint32_t kLiftMaterialBit = 0x800000u;
constexpr uint8_t kGoTop = 1, kGoBottom = 2, kResume = 3;
const CollisionShape kLiftShape = {0,     ShapeCylinder, 0x77, 0xE0, 0,        {0.0f, 0.0f, 0.0f},
                                   26.0f, 0.5f,          0.0f, 0,    {0, 0, 0}};

// The high door has its own model tree; the other two doors share tree 0.
int32_t TreeOf(int32_t which) {
    return which == kCityElevatorHigh ? 1 : 0;
}

void Sound(const TaskWork* w, int32_t id) {
    PlaySE(id, w, 0, 0);
}

bool PlayerGrounded() {
    const TaskWork* p = PlayerTaskWorks[0];
    return p != nullptr && (p->flags & kTaskWorkOnGround) != 0;
}

// The land switch of a solid object: its land takes part while a player is near the model.
void LandSwitch(TaskWork* w, const OBJECT* land) {
    // Without a land node the flag keeps its earlier value.
    if (land == nullptr) return;
    // The reach grows with the model: a radius of 30 gives 50, so the land is active before the
    // player arrives at its edge.
    const float reach = land->model != nullptr ? land->model->radius + kLandReach : kLandReach;
    if (IsPlayerInSphere(&w->position, reach) != 0)
        w->flags |= kTaskWorkLandActive;
    else
        w->flags = static_cast<uint16_t>(w->flags & ~kTaskWorkLandActive);
}

// A land node copying the template's model only (no child or sibling unless asked), with node flags.
OBJECT* AddLand(const OBJECT* tree, Task* task, uint32_t landFlags, uint32_t nodeFlags, bool withChildren) {
    if (tree == nullptr) return nullptr;
    OBJECT* node = AddObjectDynamicLand(tree, task, landFlags);
    if (node == nullptr) return nullptr;
    if (!withChildren) {
        node->child = nullptr;
        node->sibling = nullptr;
    }
    node->flags = nodeFlags;
    node->scl = {1.0f, 1.0f, 1.0f};
    return node;
}

// ---- Elevator doors ----

float& Opening(TaskWork* w) {
    // The door's opening lives in user0, the slot where cabins and the lift keep their land node;
    // a door's land therefore belongs to a child task.
    return w->user0.f;
}

// The floor task has no work per step; it exists to hold the land node and free it through its
// destructor.
void FloorExec(Task*) {}

void FollowMode(TaskWork* w) {
    // A closed door is one solid box plus the posts. The leaf boxes are switched off, as the
    // doorway box already covers them.
    if (w->mode == kCityElevatorClosed) {
        DisableCollisionShape(w, kInnerA);
        DisableCollisionShape(w, kInnerB);
        for (int32_t n = kDoorway; n < kDoorShapes; ++n)
            EnableCollisionShape(w, n);
        return;
    }
    // While the door is not closed the doorway box must be off, or the player could not pass
    // between the leaves.
    DisableCollisionShape(w, kDoorway);
    for (int32_t n = 0; n < kDoorShapes; ++n)
        if (n != kDoorway) EnableCollisionShape(w, n);
    // The boxes follow the inner leaves, which DoorDraw slides by twice the opening. At opening 0
    // the centres are at 5 and -5, at opening 5 they are at 15 and -15.
    const float x = 2.0f * Opening(w) + kInnerRest;
    if (CollisionShape* a = GetCollisionShape(w, kInnerA)) a->offset.x = x;
    if (CollisionShape* b = GetCollisionShape(w, kInnerB)) b->offset.x = -x;
}

void DoorDraw(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const OBJECT* tree = GetCityElevatorTree(TreeOf(w->id));
    if (tree == nullptr) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    // Draws the root model by itself, because the leaves below need offsets of their own.
    DrawModelClip(tree->model, 1.0f);
    const OBJECT* outer = tree->child;
    const OBJECT* inner = outer != nullptr ? outer->sibling : nullptr;
    for (int32_t side = 0; side < 2; ++side) {
        hxPushCurrentMatrix();
        // The second pass is turned by half a turn, so the same positive slide moves its leaves
        // the other way.
        if (side == 1) hxRotateY(nullptr, kHalfTurn);
        if (outer != nullptr) {
            hxPushCurrentMatrix();
            hxTranslate(nullptr, Opening(task->work), 0.0f, 0.0f);
            DrawObjectClip(outer, 1.0f);
            hxPopMatrix1();
        }
        if (inner != nullptr) {
            hxPushCurrentMatrix();
            hxTranslate(nullptr, 2.0f * Opening(task->work), 0.0f, 0.0f);
            DrawObjectClip(inner, 1.0f);
            hxPopMatrix1();
        }
        hxPopMatrix1();
    }
    hxPopMatrix1();
}

void ElevatorLoad(Task* task, int32_t which) {
    TaskWork* w = task->work;
    w->angle.x = 0;
    w->angle.z = 0;
    w->id = static_cast<uint8_t>(which);
    Opening(w) = 0.0f;
    w->mode = kCityElevatorClosed;
    w->userWord = 0;
    w->user1.i = 0;
    if (CreateCollision(task, which == kCityElevatorHigh ? kHighDoorShapes : kLowDoorShapes, kDoorShapes,
                        kKind) == 0) {
        DeleteSetObject(task);
        return;
    }
    CalcCollisionRadius(w);
    // The floor stays active for as long as the door exists, unlike the land of the cabins and the
    // lift, which LandSwitch turns on and off by distance.
    if (Task* floor = CreateChildTask(kFloorTaskFlags, FloorExec, task)) {
        floor->work->user0.p =
            AddLand(GetCityElevatorTree(TreeOf(which)), floor, kFloorLandFlags, kFloorNodeFlags, false);
        floor->work->flags |= kTaskWorkLandActive;
        floor->destructor = FreeObjectLand;
    }
    task->destructor = FreeChildTasksStub;
    task->display = DoorDraw;
    task->exec =
        IsElevatorInService(which, GetPlayerCharacter(0)) != 0 ? ElevatorDoorExec : ElevatorDoorWaitExec;
}

} // namespace

int32_t IsElevatorInService(int32_t which, int32_t character) {
    switch (which) {
    case kCityElevatorHotel:
        return 1;
    case kCityElevatorTenbou:
        // Needs flag 300 set and flag 291 still clear, and serves this one character.
        return character == kBrudo && GetEventFlag(300) != 0 && GetEventFlag(291) == 0 ? 1 : 0;
    case kCityElevatorHigh:
        // Flag 140 opens the service, flag 170 suspends it and flag 171 restores it: with 140 and
        // 170 set the answer is 0, with 171 set as well it is 1. The next character follows the
        // same pattern with flags 198, 227 and 73.
        if (character == kTorvo)
            return GetEventFlag(140) != 0 && !(GetEventFlag(170) != 0 && GetEventFlag(171) == 0) ? 1 : 0;
        if (character == kKipo)
            return GetEventFlag(198) != 0 && !(GetEventFlag(227) != 0 && GetEventFlag(73) == 0) ? 1 : 0;
        return 0;
    default:
        return 0;
    }
}

void HotelElevatorLoad(Task* task) {
    ElevatorLoad(task, kCityElevatorHotel);
}

void TenbouElevatorLoad(Task* task) {
    ElevatorLoad(task, kCityElevatorTenbou);
}

void HighElevatorLoad(Task* task) {
    ElevatorLoad(task, kCityElevatorHigh);
}

void ElevatorDoorWaitExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    DoorDraw(task);
    RegisterCollision(w);
    RunChildTasks(task);
    // The change is one way: ElevatorDoorExec does not ask about service again, so a flag that
    // changes later leaves a running door in use.
    if (IsElevatorInService(w->id, GetPlayerCharacter(0)) != 0) {
        w->mode = kCityElevatorClosed;
        task->exec = ElevatorDoorExec;
    }
}

void ElevatorDoorExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    DoorDraw(task);
    switch (w->mode) {
    case kCityElevatorClosed:
        if (IsPlayerInCylinder(&w->position, kCallRadius, kCallRadius) != 0) {
            w->mode = kCityElevatorOpening;
            Sound(w, kDoorSound);
        }
        break;
    case kCityElevatorOpening:
        // About 50 steps of 0.1 take the door from 0 to 5; the clamp removes the overshoot, so
        // closing starts from an exact value.
        Opening(w) += kDoorStep;
        if (Opening(w) > kDoorOpen) {
            Opening(w) = kDoorOpen;
            w->userWord = 0;
            w->user1.i = 0;
            w->mode = kCityElevatorOpen;
        }
        // Runs after the state change so that the shapes match the new state and opening in this
        // same step.
        FollowMode(w);
        break;
    case kCityElevatorOpen: {
        // The door stays open for 111 steps whatever the player does; after that each step tests
        // whether the player has gone beyond the leave radius.
        if (w->userWord < kHoldFrames) {
            ++w->userWord;
        } else if (IsPlayerInCylinder(&w->position, kLeaveRadius, kLeaveRadius) == 0) {
            w->userWord = 0;
            w->mode = kCityElevatorClosing;
            Sound(w, kDoorSound);
            break;
        }
        // The point lies 18 units from the door, opposite to its facing direction: with an angle
        // of 0 it is at z - 18 and the same x.
        const VECTOR point{w->position.x - kInsideAhead * hxSin(w->angle.y), w->position.y,
                           w->position.z - kInsideAhead * hxCos(w->angle.y)};
        if (IsPlayerInCylinder(&point, kInsideRadius, kInsideRadius) == 0) {
            // The count must be unbroken, so one step away from the point starts it again from 0.
            w->user1.i = 0;
            break;
        }
        ++w->user1.i;
        // The action is forced only on the ground, so a player still in the air can land first.
        if (PlayerGrounded()) ForcePlayerAction(0, kRideAction);
        // The test is strict, so the door starts to shut on the 51st step in a row.
        if (w->user1.i > kElevatorInsideFrames) {
            w->mode = kCityElevatorClosingInside;
            Sound(w, kDoorSound);
            ForcePlayerAction(0, kRideAction);
            SetPlayerHeading(0, w->angle.y);
        }
        break;
    }
    case kCityElevatorClosing:
        Opening(w) -= kDoorStep;
        if (Opening(w) < 0.0f) {
            Opening(w) = 0.0f;
            w->userWord = 0;
            w->mode = kCityElevatorClosed;
        }
        // On the last step the state is already Closed, so this call swaps the leaf boxes for the
        // solid doorway box.
        FollowMode(w);
        break;
    // The player is not looked at again from here: once this state begins, the level change
    // follows when the leaves meet.
    case kCityElevatorClosingInside:
        Opening(w) -= kDoorStep;
        if (Opening(w) < 0.0f) {
            Opening(w) = 0.0f;
            w->userWord = 0;
            ForcePlayerAction(0, kStandAction);
            SetEntrance(0);
            // Doors 0, 1 and 2 lead to levels 39, 16 and 4; an id beyond the table falls back to
            // entry 0.
            GoToLevelAct(kDestinations[w->id < 3 ? w->id : 0], 0);
            // This state has no case in the switch, so the level change is requested once.
            w->mode = kCityElevatorLeaving;
        }
        break;
    default:
        break;
    }
    RegisterCollision(w);
    RunChildTasks(task);
}

// ---- Cabins ----

namespace {

// The same value serves as the frame of the cabin's motion and as the measure for its collision
// leaves, so picture and collision stay in step.
float& CabinDoor(TaskWork* w) {
    return w->user1.f;
}

void CabinDraw(Task* task) {
    if (DrawsSkipped()) return;
    TaskWork* w = task->work;
    ACTION* action = GetCityCabinAction();
    if (action == nullptr) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawActionSortedEx(action, CabinDoor(w), 0, 0);
    hxPopMatrix1();
}

void CabinDoorStep(TaskWork* w) {
    // The leaves of the IN cabin shrink toward the door posts as the door opens; the OUT cabin's front
    // stays shut.
    if (w->id == 0) {
        // Door 0 gives a half width of 5 centred at 5, door 3.5 gives 2.5 centred at 7.5: the
        // outer edge stays at 10 and the gap grows from the middle.
        const float half = kLeafFull - CabinDoor(w) * kLeafFull / kCabinFullOpen;
        // Fully open, the half width would be 0; the update is skipped and the last thin leaf is
        // kept.
        if (half > 0.0f) {
            for (int32_t n = 0; n < 2; ++n) {
                CollisionShape* s = GetCollisionShape(w, n);
                if (s == nullptr) continue;
                s->a = half;
                s->offset.x = (n == 0 ? -1.0f : 1.0f) * (kLeafSpan - half);
            }
        }
    }
    RegisterCollision(w);
    LandSwitch(w, static_cast<const OBJECT*>(w->user0.p));
}

bool PlayerInCabin(const TaskWork* w) {
    return IsPlayerInCylinder(&w->position, kCabinRadius, kCabinHalfHeight) != 0;
}

void CabinLoad(Task* task, uint8_t kind) {
    TaskWork* w = task->work;
    w->id = kind;
    w->mode = kCabinClosed;
    CabinDoor(w) = 0.0f;
    // Kind 0 gets two movable leaves, the other kind its three fixed shapes; the count passed must
    // match the table chosen.
    const bool in = kind == 0;
    if (CreateCollision(task, in ? kCabinInShapes : kCabinOutShapes, in ? 2 : 3, kKind) == 0) {
        DeleteSetObject(task);
        return;
    }
    CalcCollisionRadius(w);
    // The cabins take their land from the high elevator's tree, root model only.
    w->user0.p = AddLand(GetCityElevatorTree(1), task, kCabinLandFlags, kCabinNodeFlags, false);
    task->destructor = FreeObjectLandNoCheck;
    task->display = CabinDraw;
    task->exec = CabinExec;
}

} // namespace

void CabinInLoad(Task* task) {
    CabinLoad(task, 0);
}

void CabinOutLoad(Task* task) {
    CabinLoad(task, 1);
}

void CabinExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    CabinDraw(task);
    float& door = CabinDoor(w);
    switch (w->mode) {
    case kCabinClosed:
        // The id test is what keeps the OUT cabin shut for good: no other case moves it out of
        // Closed.
        if (w->id == 0 && PlayerInCabin(w)) {
            w->mode = kCabinOpening;
            Sound(w, kDoorSound);
        }
        break;
    case kCabinOpening:
        // Steps of 0.2 take about 35 steps from 0 to 7.
        door += kCabinStep;
        if (door >= kCabinFullOpen) {
            door = kCabinFullOpen;
            w->mode = kCabinOpen;
        }
        break;
    case kCabinOpen:
        // The door waits while the player is near but not yet on the cabin floor. It starts to
        // close when the player steps onto the floor or leaves the cylinder. The return also skips
        // CabinDoorStep, so nothing is registered on a waiting step.
        if (PlayerInCabin(w) && IsPlayerStandingOn(0, task) == 0) return;
        w->mode = kCabinClosing;
        Sound(w, kDoorSound);
        break;
    case kCabinClosing:
        // A player touched by the closing leaves sends the door back to opening from where it is,
        // before it moves any further.
        if ((w->flags & CollisionWorkTouched) != 0 && GetHitPlayerTask(w) != nullptr) {
            w->mode = kCabinOpening;
            break;
        }
        door -= kCabinStep;
        if (door <= 0.0f) {
            door = 0.0f;
            // Fully shut, the cabin either goes back to Closed with nobody on its floor or starts
            // the trip.
            if (IsPlayerStandingOn(0, task) == 0) {
                w->mode = kCabinClosed;
            } else {
                w->userByte = kLeaveCountdown;
                w->mode = kCabinLeaving;
                const TaskWork* p = PlayerTaskWorks[0];
                // The mask brings the angle into one turn before the comparison: 0x14000 becomes
                // 0x4000, which lies within the range. A missing player gives 0, which lies
                // outside it.
                const int32_t heading = p != nullptr ? p->angle.y & 0xFFFF : 0;
                if (GetPlayerCharacter(0) == kDunmo && heading >= kDunmoHeadingLow &&
                    heading <= kDunmoHeadingHigh)
                    Sound(w, kDunmoSound);
            }
        }
        break;
    case kCabinLeaving:
        // The countdown of 4 reaches 0 on the fourth step in this state. The first test then stops
        // the unsigned byte from wrapping and the request from being repeated.
        if (w->userByte > 0 && --w->userByte == 0) {
            SetEntrance(kReturnEntrance);
            GoToLevelAct(kCityLevel, kReturnAct);
        }
        break;
    default:
        break;
    }
    CabinDoorStep(w);
}

// ---- The lift ----

namespace {

// Changes the shared lift model, not a copy held by the task, and touches at most its first two
// materials.
void SetLiftMaterialBit(bool on) {
    const OBJECT* tree = GetCityLiftTree();
    MODEL* m = tree != nullptr ? tree->model : nullptr;
    if (m == nullptr) return;
    for (uint16_t i = 0; i < m->materialCount && i < 2; ++i) {
        if (on)
            m->materials[i].attrFlags |= kLiftMaterialBit;
        else
            m->materials[i].attrFlags &= ~kLiftMaterialBit;
    }
}

float& Bottom(TaskWork* w) {
    return w->user1.f;
}

// The height is derived from the counter and never added up, so no drift builds up over many
// trips. The land node copies position and angle to stay under the drawn platform.
void MoveLift(TaskWork* w) {
    w->position.y = LiftHeight(Bottom(w), w->userWord);
    if (auto* land = static_cast<OBJECT*>(w->user0.p)) {
        land->pos = w->position;
        land->ang = w->angle;
    }
}

void LiftDraw(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const OBJECT* tree = GetCityLiftTree();
    if (tree == nullptr) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawObjectClip(tree, 1.0f);
    hxPopMatrix1();
}

// Both ends of a trip and the two jump commands stop here for 60 steps before the lift answers to
// a player again.
void Wait(TaskWork* w) {
    w->userByte = kLiftWait;
    w->mode = kLiftWaiting;
}

// Runs after the state switch in LiftExec, so a command overrides what that step decided. The
// value is not cleared here: as long as 1 or 2 stays set, the lift is held at that end and its
// wait keeps starting over.
void ObeyCommand(TaskWork* w) {
    switch (GetStoryProgress().eventFlags[kLiftCommandFlag]) {
    case kGoTop:
        w->userWord = 0;
        MoveLift(w);
        Wait(w);
        break;
    case kGoBottom:
        w->userWord = kLiftBottomCount;
        MoveLift(w);
        Wait(w);
        break;
    case kResume:
        // Resuming picks the direction away from the end the lift is at; between the ends the
        // current state is left as it is. It also cuts short a wait.
        if (w->userWord == 0)
            w->mode = kLiftGoingDown;
        else if (w->userWord == kLiftBottomCount)
            w->mode = kLiftGoingUp;
        break;
    default:
        break;
    }
}

} // namespace

float LiftHeight(float bottom, int32_t counter) {
    // The cosine starts and ends the trip gently. Counter 0 gives bottom + 47, counter 48 about
    // bottom + 23.5, and counter 96 an angle of 32736, just short of half a turn at 32768, so the
    // lift is practically at the bottom.
    return bottom + kLiftHalfTravel + kLiftHalfTravel * hxCos(counter * kLiftAngleStep);
}

int32_t IsLiftInService(int32_t character) {
    switch (character) {
    case kCharacterTorvo:
        return GetEventFlag(137);
    case kCharacterKipo:
        return GetEventFlag(199);
    case kCharacterBrudo:
        return GetEventFlag(261);
    case kCharacterLirra:
        return GetEventFlag(324);
    case kCharacterQ408:
        return GetEventFlag(387);
    case kDunmo:
        // This character needs both flags, where the others need one.
        return GetEventFlag(450) != 0 && GetEventFlag(471) != 0 ? 1 : 0;
    default:
        return 0;
    }
}

void LiftLoad(Task* task) {
    TaskWork* w = task->work;
    if (CreateCollision(task, &kLiftShape, 1, kKind) == 0) {
        DeleteSetObject(task);
        return;
    }
    CalcCollisionRadius(w);
    w->user0.p = AddLand(GetCityLiftTree(), task, kLiftLandFlags, kLiftNodeFlags, true);
    w->userWord = 0;
    w->userByte = 0;
    // The placed height is the top of the travel, which agrees with counter 0 in LiftHeight.
    Bottom(w) = w->position.y - kLiftDrop;
    if (IsLiftInService(GetPlayerCharacter(0)) != 0) {
        w->mode = kLiftIdle;
        // Clears a command left from earlier, so a lift that loads in service starts idle at the
        // top.
        GetStoryProgress().eventFlags[kLiftCommandFlag] = 0;
        SetLiftMaterialBit(false);
    } else {
        w->mode = kLiftOutOfService;
        SetLiftMaterialBit(true);
    }
    task->destructor = FreeObjectLandNoCheck;
    task->display = LiftDraw;
    task->exec = LiftExec;
}

void LiftExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    LiftDraw(task);
    LandSwitch(w, static_cast<const OBJECT*>(w->user0.p));
    // Returns before ObeyCommand, so an out-of-service lift ignores commands but remains solid.
    if (w->mode == kLiftOutOfService) {
        if (IsLiftInService(GetPlayerCharacter(0)) != 0) {
            w->mode = kLiftIdle;
            SetLiftMaterialBit(false);
        }
        RegisterCollision(w);
        return;
    }
    const VECTOR bottom{w->position.x, Bottom(w), w->position.z};
    switch (w->mode) {
    case kLiftIdle:
        if (w->userWord == 0) {
            // At the top the lift goes down for a rider, or to fetch a player near the bottom
            // height. A rider who stays on is carried back up after the wait.
            if (IsPlayerStandingOn(0, task) != 0 ||
                IsPlayerInCylinder(&bottom, kCallDownRadius, kCallDownHalfHeight) != 0)
                w->mode = kLiftGoingDown;
        } else {
            // The cylinder is centred 20 above the bottom with a half height of 28, so it reaches
            // from 8 below the bottom to 48 above it. The lift stays down for a player inside it
            // and goes up once they leave it or step on.
            const VECTOR stay{bottom.x, bottom.y + kStayRaise, bottom.z};
            if (IsPlayerStandingOn(0, task) != 0 ||
                IsPlayerInCylinder(&stay, kStayRadius, kStayHalfHeight) == 0)
                w->mode = kLiftGoingUp;
        }
        break;
    case kLiftGoingDown: {
        // The cylinder fills the space between the bottom and the platform: with a gap of 40 it is
        // centred 20 above the bottom with a half height of 20. A player under the lift turns it
        // upward before it sinks any further.
        const float gap = w->position.y - Bottom(w);
        const VECTOR under{w->position.x, Bottom(w) + gap * 0.5f, w->position.z};
        if (IsPlayerInCylinder(&under, kUnderRadius, gap * 0.5f) != 0) {
            w->mode = kLiftGoingUp;
            break;
        }
        PlaySETimed(kLiftSound, w, 0, 0, 2);
        // A full trip is 96 steps. The counter is kept when the direction changes, so a lift
        // turned back at 30 needs 30 steps to the top.
        if (w->userWord < kLiftBottomCount) ++w->userWord;
        MoveLift(w);
        if (w->userWord >= kLiftBottomCount) Wait(w);
        break;
    }
    case kLiftGoingUp:
        PlaySETimed(kLiftSound, w, 0, 0, 2);
        if (w->userWord > 0) --w->userWord;
        MoveLift(w);
        if (w->userWord == 0) Wait(w);
        break;
    case kLiftWaiting:
        // Testing for zero before the decrement keeps the unsigned byte from wrapping.
        if (w->userByte > 0) --w->userByte;
        if (w->userByte == 0) w->mode = kLiftIdle;
        break;
    default:
        break;
    }
    ObeyCommand(w);
    // Comes last, after the switch and any command have moved the platform, so the shape is
    // registered at this step's final height.
    RegisterCollision(w);
}
