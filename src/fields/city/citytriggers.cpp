/*
 * Runs the city's box triggers, sliding door and solid props as set objects. Each Load routine
 * turns the placement's angle and scale into working values and installs an Exec routine, which
 * does nothing on a frame where CheckRangeOut answers nonzero. The kart trigger tests player 1's
 * position and leaves the level, while the light trigger and the door are small state machines
 * held in mode. The door and the props create their collision shapes once at load and register
 * them again from Exec; the door also switches and shifts its shapes as it moves.
 */
#include "fields/city/citytriggers.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/citydoors.h"
#include "fenwold/debugtext.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "lib3d/types.h"
#include "objects/switches.h"
#include "player/player.h"
#include "render/colorramp.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "task.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr uint32_t kKind = 4;
constexpr float kBoxUnit = 5.0f;
constexpr float kFeetLift = 5.0f;
constexpr int32_t kKartAct = 0, kKartEntrance = 0;

constexpr int32_t kRampTarget = 0, kRampOut = 4, kRampIn = 5;
constexpr float kBlendStep = 0.02f;

constexpr int32_t kDoorShapes = 4;
constexpr int32_t kLeftLeaf = 0, kRightLeaf = 1, kSill = 2, kDoorway = 3;
constexpr float kLeafCentre = 7.5f, kLeafNode = 15.0f;
constexpr float kOpenStep = 1.0f, kCloseStep = 0.1f;

constexpr int32_t kContainerCharacter = kCharacterDunmo;

constexpr CollisionShape Box(float x, float y, float a, float b, float c) {
    return CollisionShape{0, ShapeBox, 0x77, 0xE0, 0, {x, y, 0.0f}, a, b, c, 0, {0, 0, 0}};
}
// The order must match kLeftLeaf, kRightLeaf, kSill and kDoorway, because the shapes are later
// switched by index.
const CollisionShape kDoorShapeTable[kDoorShapes] = {
    Box(-7.5f, 13.5f, 7.5f, 13.5f, 0.5f), Box(7.5f, 13.5f, 7.5f, 13.5f, 0.5f),
    Box(0.0f, -1.0f, 15.0f, 1.0f, 1.0f), Box(0.0f, 13.5f, 30.0f, 13.5f, 1.0f)};
const CollisionShape kPowerBoxShape = {0,    ShapeCylinder, 0x77, 0xE0, 0,        {0.0f, 1.0f, 0.0f},
                                       4.0f, 1.0f,          0.0f, 0,    {0, 0, 0}};
const CollisionShape kContainerShapes[2] = {Box(0.0f, 20.0f, 20.0f, 20.0f, 15.0f),  // every other character
                                            Box(0.0f, 15.0f, 15.0f, 15.0f, 15.0f)}; // character 7

void NoDestructor(Task*) {}

float& Opening(TaskWork* w) {
    return w->user0.f;
}

void ClosedCollision(TaskWork* w) {
    DisableCollisionShape(w, kLeftLeaf);
    DisableCollisionShape(w, kRightLeaf);
    EnableCollisionShape(w, kSill);
    EnableCollisionShape(w, kDoorway);
}

// Shifts the leaf boxes out with the drawn leaves, so it must run again whenever the opening
// changes while they are on. At opening 15 the left offset is -7.5 - 15 = -22.5 and the right one
// 22.5. The doorway box has to be off here, or it would still block the gap.
void OpenCollision(TaskWork* w) {
    EnableCollisionShape(w, kLeftLeaf);
    EnableCollisionShape(w, kRightLeaf);
    EnableCollisionShape(w, kSill);
    DisableCollisionShape(w, kDoorway);
    CollisionShape* left = GetCollisionShape(w, kLeftLeaf);
    CollisionShape* right = GetCollisionShape(w, kRightLeaf);
    if (left != nullptr) left->offset.x = -kLeafCentre - Opening(w);
    if (right != nullptr) right->offset.x = kLeafCentre + Opening(w);
}

// Draws a leaf node's box at (x, the node's height, the node's depth) in the door's frame.
void DrawLeaf(const OBJECT* leaf, float x) {
    if (leaf == nullptr || leaf->child == nullptr) return;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, x, leaf->pos.y, leaf->pos.z);
    DrawObjectClip(leaf->child, 1.0f);
    hxPopMatrix1();
}

void FixtureDraw(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    OBJECT* model = GetCityFixture(static_cast<int32_t>(w->value));
    if (model == nullptr) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawObjectClip(model, 1.0f);
    hxPopMatrix1();
}

// The which index is kept in value so that FixtureDraw can look up the same model on later frames.
// If no collision can be created, the object deletes itself and gets no routines.
void FixtureSetUp(Task* task, int32_t which, const CollisionShape* shape) {
    TaskWork* w = task->work;
    w->angle.x = 0;
    w->angle.z = 0;
    w->value = static_cast<uint32_t>(which);
    if (CreateCollision(task, shape, 1, kKind) == 0) {
        DeleteSetObject(task);
        return;
    }
    CalcCollisionRadius(w);
    task->exec = FixtureExec;
    task->display = FixtureDraw;
}

} // namespace

// The box stands on the object's position, so its centre is hy higher, and the feet are raised by
// 5 before the height test. The horizontal offset is turned by minus the box's angle, which lets
// the sides be tested as if the box were unrotated. A point exactly on a face counts as inside.
bool IsInKartChangerBox(const Task* task, float x, float y, float z) {
    const TaskWork* w = task->work;
    const float hx = w->scale.x, hy = w->scale.y, hz = w->scale.z;
    if (std::fabs(y + kFeetLift - (w->position.y + hy)) > hy) return false;
    const float qx = x - w->position.x, qz = z - w->position.z;
    const float s = hxSin(-w->angle.y), c = hxCos(-w->angle.y);
    return std::fabs(s * qz + c * qx) <= hx && std::fabs(c * qz - s * qx) <= hz;
}

void KartChangerLoad(Task* task) {
    TaskWork* w = task->work;
    // A placement scale of 3 gives a half size of (3 + 1) * 5 = 20, and 0 still gives 5. Scale is
    // overwritten in place, so this must run only once per object.
    w->scale = {(w->scale.x + 1.0f) * kBoxUnit, (w->scale.y + 1.0f) * kBoxUnit,
                (w->scale.z + 1.0f) * kBoxUnit};
    task->exec = KartChangerExec;
    task->destructor = NoDestructor;
}

void KartChangerExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    VECTOR p{};
    if (GetPlayerHistory(0, 0, &p, nullptr) == 0) return;
    if (!IsInKartChangerBox(task, p.x, p.y, p.z)) return;
    SetEntrance(kKartEntrance);
    StoryGoToLevelAct(kKartLevel, kKartAct);
    DeleteSetObject(task);
}

void LightChangerLoad(Task* task) {
    TaskWork* w = task->work;
    // Only the parity of the angle's size counts, so -3 and 3 both give kind 1.
    w->id = static_cast<uint8_t>(std::abs(static_cast<int16_t>(w->angle.x)) & 1);
    w->scale = {(std::fabs(w->scale.x) + 1.0f) * kBoxUnit, (std::fabs(w->scale.y) + 1.0f) * kBoxUnit,
                (std::fabs(w->scale.z) + 1.0f) * kBoxUnit};
    w->mode = LightWatching;
    Opening(w) = 0.0f;
    task->exec = LightChangerExec;
}

void LightChangerExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    const float hx = w->scale.x, hy = w->scale.y, hz = w->scale.z;
    if (!DrawsSkipped()) {
        hxPushCurrentMatrix();
        hxTranslate(nullptr, w->position.x, w->position.y + hy, w->position.z);
        if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
        hxScale(nullptr, hx / kBoxUnit, hy / kBoxUnit, hz / kBoxUnit);
        LateDrawObjectClip(GetCityLightCube(), 0, std::max({hx, hy, hz}) / kBoxUnit);
        hxPopMatrix1();
    }
    float& t = w->user0.f;
    if (w->mode == LightWatching) {
        // Fires only while the flag differs from this trigger's kind, so coming back does nothing
        // until the flag has changed again. The test is a sphere of radius hy about the object's
        // position, not the drawn box.
        if (GetEventFlag(kLightFlag) != w->id && IsPlayerInSphere(&w->position, hy) != 0) {
            if (w->id != 0)
                SetEventFlag(kLightFlag);
            else
                ClearEventFlag(kLightFlag);
            t = 0.0f;
            w->mode = LightBlending;
        }
        return;
    }
    // The blend takes about 50 frames. Watching resumes before the last blend call, so the ramps
    // still get one call with t at exactly 1.
    t += kBlendStep;
    if (t > 1.0f) {
        t = 1.0f;
        w->mode = LightWatching;
    }
    if (w->id == 0)
        BlendColorRamps(kRampTarget, kRampOut, kRampIn, t);
    else
        BlendColorRamps(kRampTarget, kRampIn, kRampOut, t);
}

void HiddenDoorLoad(Task* task) {
    TaskWork* w = task->work;
    w->angle.x = 0;
    w->angle.z = 0;
    Opening(w) = 0.0f;
    w->user1.i = 0;
    // Sign and fraction are dropped, so -2.5 means switch 2. A valid switch is turned off at load,
    // so the door starts shut whatever state the switch was left in.
    const int32_t number = static_cast<uint16_t>(static_cast<int32_t>(std::fabs(w->scale.x)));
    if (number >= kSwitchCount) {
        DebugPrintf("O HIDDENDOOR: switch %d is past the switch table; the door stays shut\n",
                    static_cast<int>(number));
        w->userWord = -1;
    } else {
        w->userWord = static_cast<int16_t>(number);
        SetSwitchState(number, 0);
    }
    w->value = static_cast<uint32_t>(std::fabs(w->scale.y));
    w->mode = kHiddenDoorClosed;
    if (CreateCollision(task, kDoorShapeTable, kDoorShapes, kKind) == 0) {
        DeleteSetObject(task);
        return;
    }
    CalcCollisionRadius(w);
    ClosedCollision(w);
    task->exec = HiddenDoorExec;
    task->display = HiddenDoorDraw;
}

// Opening takes 15 frames, and the doorway box keeps blocking until the leaves are fully apart.
// The door then holds for value frames, where 0 and 1 both give one, and closes over about 150.
// The switch is read only in the closed state, so turning it off does not cut a cycle short, and
// leaving it on starts the next one.
void HiddenDoorExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    HiddenDoorDraw(task);
    switch (w->mode) {
    case kHiddenDoorClosed:
        if (w->userWord >= 0 && GetSwitchState(w->userWord) != 0) w->mode = kHiddenDoorOpening;
        ClosedCollision(w);
        break;
    case kHiddenDoorOpening:
        Opening(w) += kOpenStep;
        if (Opening(w) >= kHiddenDoorOpen) {
            Opening(w) = kHiddenDoorOpen;
            w->user1.i = 0;
            w->mode = HiddenDoorOpen;
            OpenCollision(w);
        }
        break;
    case HiddenDoorOpen:
        if (++w->user1.i >= static_cast<int32_t>(w->value)) {
            w->user1.i = 0;
            w->mode = kHiddenDoorClosing;
        }
        break;
    case kHiddenDoorClosing:
        Opening(w) -= kCloseStep;
        OpenCollision(w);
        if (Opening(w) <= 0.0f) {
            Opening(w) = 0.0f;
            w->mode = kHiddenDoorClosed;
        }
        break;
    default:
        break;
    }
    RegisterCollision(w);
}

void HiddenDoorDraw(Task* task) {
    if (DrawsSkipped()) return;
    TaskWork* w = task->work;
    const OBJECT* root = GetCityHiddenDoorTree();
    if (root == nullptr) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawModelClip(root->model, 1.0f);
    const OBJECT* left = root->child;
    if (left != nullptr) {
        // The second leaf is the first one's sibling. The nodes' own x is not used: fully open,
        // they are drawn at -15 - 15 = -30 and at 30.
        DrawLeaf(left, -kLeafNode - Opening(w));
        DrawLeaf(left->sibling, kLeafNode + Opening(w));
    }
    hxPopMatrix1();
}

void PowerBoxLoad(Task* task) {
    FixtureSetUp(task, 0, &kPowerBoxShape);
}

void ContainerLoad(Task* task) {
    TaskWork* w = task->work;
    const bool dunmo = GetPlayerCharacter(0) == kContainerCharacter;
    // The placement must fit the player: scale.x has to be exactly 1 for kContainerCharacter and 0
    // for the others, or the object deletes itself. The collision shape follows the same choice.
    if (w->scale.x != (dunmo ? 1.0f : 0.0f)) {
        DeleteSetObject(task);
        return;
    }
    FixtureSetUp(task, 1, &kContainerShapes[dunmo ? 1 : 0]);
    task->destructor = NoDestructor;
}

void FixtureExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    RegisterCollision(task->work);
    FixtureDraw(task);
}
