/*
 * Animates, collides and draws level 5's machines. Most loaders build collision first and delete
 * the set object when that fails; then they put a second routine into task->exec or hand the task,
 * with its model in user0.p, to the shared scenery code. State between frames lives in the work's
 * user words, whose meaning changes from machine to machine. The fan is the exception: it keeps
 * one exec routine, switches on mode, and also needs work3 and work4 to carry a rider. The draw
 * routines leave the matrix stack as they found it.
 */
#include "stages/kaldrethmachines.h"

#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "collision/scenery.h"
#include "content/kaldreth.h"
#include "content/kaldrethmachineart.h"
#include "fields/landdestructors.h"
#include "gamedraw.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/placedobject.h"
#include "objects/spriteeffects.h"
#include "player/player.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/kaldrethobjects.h"
#include "task.h"

#include <cmath>

namespace {

constexpr uint32_t kHitKind = 4;
constexpr uint8_t kPush = 119;
constexpr uint32_t kControlFlags = 16;

// Machine.
constexpr float kOglFrameStep = 0.5f;
// At half a frame per update the loop lasts 118 updates.
constexpr float kOglLastFrame = 59.0f;
constexpr int32_t kOglSound = 133;
constexpr const CollisionShape kOglShapes[] = {
    {0, ShapeBox, kPush, 0, 0, {0.0f, 9.0f, 0.0f}, 12.0f, 13.0f, 12.0f, 0.0f, {0, 0, 0}},
    {0, ShapeBox, kPush, 0, 0, {0.0f, 47.0f, -10.0f}, 5.0f, 5.0f, 18.0f, 0.0f, {0, 0, 0}},
    {0, ShapeCapsule, kPush, 0, 0, {15.0f, 37.0f, 0.0f}, 8.0f, 5.0f, 0.0f, 0.0f, {0, 0, 0}},
    {0, ShapeBox, kPush, 0, 0, {-11.0f, 23.0f, 0.0f}, 1.3f, 4.0f, 7.0f, 0.0f, {0, 0, 0}},
    {0, ShapeCapsule, kPush, 0, 0, {-2.5f, 5.0f, -16.0f}, 13.4f, 3.0f, 0.0f, 0.0f, {0, 0, 0}},
};
constexpr float kOglRadius = 200.0f;

// Beacon, lamp, vent.
constexpr const CollisionShape kBeaconShape{0,    ShapeCylinder, kPush, 0,    0,        {0.0f, 0.0f, 0.0f},
                                            5.0f, 7.0f,          0.0f,  0.0f, {0, 0, 0}};
constexpr const CollisionShape kLampBShape{0,    ShapeCylinder, kPush, 0,    0,        {0.0f, 10.0f, 0.0f},
                                           5.0f, 7.0f,          0.0f,  0.0f, {0, 0, 0}};
constexpr const CollisionShape kVentShape{0,    ShapeCylinder, kPush, 0,    0,        {0.0f, 0.0f, 0.0f},
                                          5.0f, 5.0f,          0.0f,  0.0f, {0, 0, 0}};
constexpr uint16_t kLampBDrawBits = 0xA000;
constexpr float kSmallRadius = 50.0f;
constexpr float kVentPuffSize = 0.02f;
constexpr float kBeaconClipScale = 4.0f;

// Pipes.
constexpr const CollisionShape kPipeIShape{0,    ShapeCapsule, kPush, 0,    0,        {0.0f, 18.0f, 0.0f},
                                           3.0f, 18.0f,        0.0f,  0.0f, {0, 0, 0}};
constexpr const CollisionShape kPipeBoxShape{0,     ShapeBox, kPush, 0,    0,        {0.0f, 0.0f, 0.0f},
                                             10.0f, 21.0f,    6.0f,  0.0f, {0, 0, 0}};
constexpr const CollisionShape kPipeLShapes[] = {
    {0, ShapeCapsule, kPush, 0, 0, {0.0f, 10.0f, 0.0f}, 3.0f, 5.0f, 0.0f, 0.0f, {0, 0, 0}},
    {0, ShapeSphere, kPush, 0, 0, {5.0f, 17.0f, 0.0f}, 2.5f, 0.0f, 0.0f, 0.0f, {0, 0, 0}},
};

// Fan.
constexpr uint8_t kPropellerSetUp = 0, PropellerRunning = 1;
// A grid of 20 angle units (about 0.11 degrees) shared by the placed fan speed and the rider's
// angle, so a carried rider goes from one grid angle to another.
constexpr int32_t kFanStep = 20;
constexpr float kRiderMargin = 16.0f;
// This close to the hub the rider's direction is too unsteady to turn by, so no carry is worked
// out.
constexpr float kNoCarryDistance = 1.0f;
constexpr float kAngleUnitsPerRadian = 65536.0f / 6.283184f;
constexpr float kCarryStep = 0.8f;
constexpr uint32_t kFanLandFlags = 0x8000000;
constexpr float kFanDrawRadius = 150.0f;
// The square of 250 units, compared with a squared distance to spare the root.
constexpr float kFanNearSq = 62500.0f;
constexpr const CollisionShape kFanShapes[] = {
    {0, ShapeCylinder, kPush, 0, 0, {0.0f, 0.0f, 0.0f}, 23.0f, 4.0f, 0.0f, 0.0f, {0, 0, 0}},
    {0, ShapeCylinder, kPush, 0, 0, {0.0f, 4.3f, 0.0f}, 2.8f, 18.3f, 0.0f, 0.0f, {0, 0, 0}},
};

// Sign, relay, gear.
constexpr const CollisionShape kSignShape{0,    ShapeBox, kPush, 0,    0,        {0.0f, 0.0f, 0.5f},
                                          5.8f, 5.8f,     0.6f,  0.0f, {0, 0, 0}};
constexpr float kSignRadius = 100.0f;
constexpr float kRelayFrames = 60.0f;
constexpr float kRelaySpeed = 1.0f;
constexpr float kGearRangeSq = 1000000.0f;
constexpr float kGearRadius = 1500.0f;
constexpr float kGearFrameStep = 0.5f;
constexpr float kGearFrames = 49.0f;
constexpr float kChimneyPuffSize = 1.2f;
// Relative to the gear: two rows of four, all 254 up. GearChimneySmoke turns them with the gear's
// yaw.
constexpr VECTOR kChimneys[] = {{17, 254, -66}, {17, 254, -81},  {17, 254, -102}, {17, 254, -120},
                                {-27, 254, 97}, {-27, 254, 114}, {-27, 254, 142}, {-27, 254, 161}};
constexpr VECTOR kChimneyDrift{-1.0f, 0.5f, 0.0f};

constexpr int32_t DegreesToAngle(int32_t degrees) {
    return degrees * 0x10000 / 360;
}

// Multiplies onto the current matrix, so callers push before and pop after. The translation comes
// first so that the model turns about its own origin.
void PlaceZXY(const TaskWork* w) {
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    RotateAnglesZXY(&w->angle);
}

// Registers the work's collision and clears its contacts, as every solid machine does each frame.
void RegisterSolid(TaskWork* w) {
    if (w->collision == nullptr) return;
    RegisterCollision(w);
    ClearCollisionHits(w);
}

// Callers test this before they push a matrix or change a flag, so their early return has nothing
// to restore.
bool Visible(const TaskWork* w, float radius) {
    return !DrawsSkipped() && IsSphereVisible(&w->position, radius) != 0;
}

void UseObjectTexList() {
    SetTexList(GetKaldrethArt().objectTexList);
}

void OglExec2(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    RegisterSolid(w);
    OglDisplay(task);
    // Advanced after the draw, so frame 0 is shown first. From 58.5 the sum is 59.0, which wraps
    // to 0, so frame 59 itself is not reached.
    w->user0.f += kOglFrameStep;
    if (w->user0.f >= kOglLastFrame) w->user0.f = 0.0f;
    PlaySE3DTimed(kOglSound, w, 1, 0, 10, w->position.x, w->position.y, w->position.z);
}

void BeaconExec2(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    RegisterSolid(w);
    w->user0.u = (w->user0.u + kBeaconTurnDegrees) & 0xFFFF;
    BeaconDisplay(task);
}

void VentExec2(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    const VECTOR still{0.0f, 0.0f, 0.0f};
    // Made before the visibility test in VentDisplay, so a vent that is in range smokes even while
    // it is off screen. The zero drift gives the puff no motion of its own.
    CreateSmoke(&w->position, &still, kVentPuffSize);
    RegisterSolid(w);
    VentDisplay(task);
}

// Pipes: the shapes scaled by 1 + the placement's scale, then the scaled scenery takes over.
void InitPipe(Task* task, const CollisionShape* shapes, int32_t count, OBJECT* model) {
    if (CreateCollision(task, shapes, count, kHitKind) == 0) {
        DeleteSetObject(task);
        return;
    }
    // The order matters: the overall radius comes from the shapes, so it is worked out after they
    // are scaled, and the model must be in user0.p before the scenery code takes the task.
    ScaleCollisionShapes(task->work);
    CalcCollisionRadius(task->work);
    task->work->user0.p = model;
    task->work->user1.p = nullptr;
    InitScaledSceneryObjectHit(task);
}

void SignboardExec2(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    RegisterSolid(task->work);
    DrawSignboard(task);
}

void GearExec2(Task* task) {
    if (CheckRangeOutDist(task, kGearRangeSq) != 0) return;
    GearChimneySmoke(task);
    DrawGear(task);
}

TaskWork4* FanWords(Task* task) {
    return task->work4;
}

} // namespace

void OglExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    // The count is written by hand; a shape added to kOglShapes is ignored until the 5 is raised
    // too.
    if (CreateCollision(task, kOglShapes, 5, kHitKind) == 0) {
        DeleteSetObject(task);
        return;
    }
    task->work->user0.f = 0.0f;
    task->exec = OglExec2;
    task->display = OglDisplay;
    task->destructor = nullptr;
}

void OglDisplay(Task* task) {
    const TaskWork* w = task->work;
    if (!Visible(w, kOglRadius)) return;
    UseObjectTexList();
    // The control flags are global drawing state, so the old value is kept and put back after the
    // model; otherwise later draws would inherit this setting.
    const uint32_t saved = hxGetControlFlags();
    hxSetControlFlags(kControlFlags);
    SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
    hxPushCurrentMatrix();
    PlaceZXY(w);
    DrawActionEx(GetKaldrethMachineArt().ogl, w->user0.f, 1);
    hxPopMatrix1();
    ResetMaterialColor();
    hxSetControlFlags(saved);
}

void BeaconExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    if (CreateCollision(task, &kBeaconShape, 1, kHitKind) == 0) {
        DeleteSetObject(task);
        return;
    }
    task->work->user0.u = 0;
    task->exec = BeaconExec2;
    task->display = BeaconDisplay;
}

void BeaconDisplay(Task* task) {
    const TaskWork* w = task->work;
    if (!Visible(w, kSmallRadius)) return;
    const KaldrethMachineArt& art = GetKaldrethMachineArt();
    UseObjectTexList();
    hxPushCurrentMatrix();
    PlaceZXY(w);
    LateDrawModelClip(art.beaconBase, 0, kBeaconClipScale);
    // A second push holds the spin, so that the head and lamp turn while the base and top keep the
    // placed angle.
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &art.beaconHeadOffset);
    const int32_t turn = DegreesToAngle(static_cast<int32_t>(w->user0.u));
    if (turn != 0) hxRotateY(nullptr, turn);
    DrawModelClip(art.beaconHead, 1.0f);
    // Added to the head's turn: half a turn more, so the lamp model is always drawn opposite the
    // head's heading.
    hxRotateY(nullptr, 0x8000);
    DrawModelClip(art.beaconLamp, 1.0f);
    // Drops the head's offset and spin; the top's offset is therefore measured from the beacon's
    // origin.
    hxPopMatrix1();
    hxTranslateV(nullptr, &art.beaconTopOffset);
    DrawModelClip(art.beaconTop, 1.0f);
    hxPopMatrix1();
}

// Sets no exec or display routine itself: the scenery code gets the task once the model and draw
// bits are in the work.
void LampBInit(Task* task) {
    if (CreateCollision(task, &kLampBShape, 1, kHitKind) == 0) {
        DeleteSetObject(task);
        return;
    }
    TaskWork* w = task->work;
    w->user0.p = GetKaldrethMachineArt().lampB;
    w->user1.p = nullptr;
    w->flags |= kLampBDrawBits;
    InitSceneryObjectHit(task);
}

void VentExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    if (CreateCollision(task, &kVentShape, 1, kHitKind) == 0) {
        DeleteSetObject(task);
        return;
    }
    task->exec = VentExec2;
    task->display = VentDisplay;
}

void VentDisplay(Task* task) {
    const TaskWork* w = task->work;
    if (!Visible(w, kSmallRadius)) return;
    UseObjectTexList();
    hxPushCurrentMatrix();
    PlaceZXY(w);
    DrawModelClip(GetKaldrethMachineArt().vent, 1.0f);
    hxPopMatrix1();
}

void PipeIInit(Task* task) {
    InitPipe(task, &kPipeIShape, 1, GetKaldrethMachineArt().pipeI);
}
void PipeBoxInit(Task* task) {
    InitPipe(task, &kPipeBoxShape, 1, GetKaldrethMachineArt().pipeBox);
}
void PipeLInit(Task* task) {
    InitPipe(task, kPipeLShapes, 2, GetKaldrethMachineArt().pipeL);
}

// ---- the fan ----

int16_t PropellerFanSpeed(float placed) {
    return static_cast<int16_t>(std::floor(placed / float(kFanStep)) * kFanStep);
}

int16_t GetPropellerFanSpeed(const Task* task) {
    return task != nullptr && task->work4 != nullptr ? static_cast<int16_t>(task->work4->words[0].i) : 0;
}

// Stays installed for the fan's whole life. The set-up pass only prepares the fan; turning and
// carrying begin with the next call.
void PropellerExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    if (task->work->mode == kPropellerSetUp)
        InitPropeller(task);
    else
        UpdatePropeller(task);
}

void InitPropeller(Task* task) {
    TaskWork* w = task->work;
    TaskWork4* f = FanWords(task);
    if (task->work3 == nullptr || f == nullptr) {
        DeleteSetObject(task); // placed without its carry record: it cannot carry anyone
        return;
    }
    // The placed height is saved because position.y is overwritten with the bob on each update;
    // without it the bob would have no fixed centre.
    f->words[1].f = w->position.y;
    w->mode = PropellerRunning;
    w->user1.u = 0;
    w->userWord = 0;
    // DrawPropeller and the land node use only the yaw, so a tilt in the placement is dropped here
    // to keep the collision shapes in line with them.
    w->angle.x = 0;
    w->angle.z = 0;
    f->words[0].i = PropellerFanSpeed(w->scale.x);
    *task->work3 = TaskWork3{};
    task->display = DrawPropeller;
    task->destructor = FreePropellerLand;
    CreatePropellerLand(task);
}

// Gives the fan its solid shapes and a floor to stand on. The node copies the deck's pointers and
// shares its model data, while its position and angle are its own, so several fans can use the one
// deck.
void CreatePropellerLand(Task* task) {
    TaskWork* w = task->work;
    if (CreateCollision(task, kFanShapes, 2, kHitKind) == 0) return;
    OBJECT* node = AllocDynamicLand();
    if (node == nullptr) return; // no land record left: the fan still turns but cannot be stood on
    const OBJECT* deck = GetKaldrethMachineArt().propellerDeck;
    // With these two bits left set, the node's own position and angle would be skipped and the
    // floor would not follow the fan.
    node->flags = deck->flags & ~(kObjNoTranslate | kObjNoRotate);
    node->model = deck->model;
    node->child = deck->child;
    node->sibling = deck->sibling;
    node->scl = {1.0f, 1.0f, 1.0f};
    node->ang = {0, w->angle.y, 0};
    node->pos = w->position;
    w->user0.p = node;
    AddDynamicLand(kFanLandFlags, task, node);
}

// Draws and places the floor from the old state, then steps the spin and bob, then writes the
// carry that takes the rider from the old state to the new one. Moving the step earlier would put
// floor, picture and carry out of agreement.
void UpdatePropeller(Task* task) {
    TaskWork* w = task->work;
    TaskWork4* f = FanWords(task);
    const int16_t speed = static_cast<int16_t>(f->words[0].i);
    // Height before the step; the rider's vertical carry is the new height minus this.
    const float h0 = w->position.y;
    DrawPropeller(task);
    const float r = kPropellerDeckRadius + kRiderMargin;
    OBJECT* node = static_cast<OBJECT*>(w->user0.p);
    const auto step = [&] {
        w->user1.u = (w->user1.u + static_cast<uint32_t>(speed)) & 0xFFFF;
        // The fraction of scale.z is cut off, so a value below 1 gives no bob. The 16-bit wrap is
        // a whole turn and does not break the sine: at 256 a full bob takes 256 updates.
        w->userWord = static_cast<int16_t>(w->userWord + static_cast<int32_t>(w->scale.z));
        w->position.y = f->words[1].f + hxSin(w->userWord) * w->scale.y;
    };
    // With no player near, the floor is switched off and its node left behind, but the fan goes on
    // stepping, so it is in the right phase when someone returns.
    if (IsPlayerInSphere(&w->position, r) == 0) {
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
        step();
    } else {
        w->flags |= kTaskWorkLandActive;
        if (node != nullptr) {
            // The spin is subtracted, just as DrawPropeller negates it, so the floor turns with
            // the visible blades.
            node->ang.y = w->angle.y - static_cast<int32_t>(w->user1.u);
            node->pos.y = w->position.y;
        }
        step();
        VECTOR p{};
        TaskWord* carry = task->work3->block[0].words;
        if (GetPlayerHistory(0, 0, &p, nullptr) != 0) {
            const float ox = p.x - w->position.x, oz = p.z - w->position.z;
            const float d = std::sqrt(ox * ox + oz * oz);
            // Cleared first, so a rider within kNoCarryDistance of the hub gets zeros, the height
            // change included.
            for (int32_t i = 0; i < 7; ++i)
                carry[i].i = 0;
            if (d >= kNoCarryDistance) {
                const int32_t a = static_cast<int32_t>(std::atan2(oz, ox) * kAngleUnitsPerRadian);
                // Rounds to the nearest multiple of 20: 16384 gives floor(819.7) = 819, so 16380;
                // -15 gives -20.
                const int32_t t = kFanStep * static_cast<int32_t>(std::floor((a + 10) / float(kFanStep)));
                // Rounds the distance to the nearest 0.8: 11 gives trunc(14.25) = 14, so 11.2.
                // Snapping radius and angle to a grid keeps rounding errors from adding up into a
                // drift over many updates.
                const float dq = std::trunc(d / kCarryStep + 0.5f) * kCarryStep;
                // Where the rider should be after the turn, minus where he is, both relative to
                // the hub. With offset (0, 11) and speed 40 the goal angle is 16420 at radius
                // 11.2, a carry of about (-0.04, 0.2).
                carry[4].f = hxCos(t + speed) * dq - ox;
                carry[5].f = w->position.y - h0;
                carry[6].f = hxSin(t + speed) * dq - oz;
                // The rider is turned by the same amount as the deck, so he keeps facing the same
                // way relative to it.
                carry[2].i = speed;
            }
        }
    }
    // Registered after the step, so the solid shapes stand at the new height.
    RegisterCollision(w);
}

void DrawPropeller(Task* task) {
    const TaskWork* w = task->work;
    if (!Visible(w, kFanDrawRadius)) return;
    const KaldrethMachineArt& art = GetKaldrethMachineArt();
    // Without a camera the fan's own position stands in, which makes the distance 0 and picks the
    // near model.
    const VECTOR eye = CameraTaskWork != nullptr ? CameraTaskWork->position : w->position;
    const float dx = eye.x - w->position.x, dz = eye.z - w->position.z;
    const int32_t lod = dx * dx + dz * dz < kFanNearSq ? 0 : 1;
    hxPushCurrentMatrix();
    UseObjectTexList();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawModelClip(art.propellerStand[lod], 1.0f);
    hxPushCurrentMatrix();
    // Applied on top of the placed yaw and inside its own push, so the stand stays still.
    if ((w->user1.u & 0xFFFF) != 0) hxRotateY(nullptr, -static_cast<int32_t>(w->user1.u));
    DrawModelClip(art.propellerFan[lod], 1.0f);
    hxPopMatrix1();
    hxPopMatrix1();
}

void FreePropellerLand(Task* task) {
    FreeObjectLand(task);
}

// ---- sign, relay, gear ----

void SignboardExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    if (CreateCollision(task, &kSignShape, 1, kHitKind) == 0) {
        DeleteSetObject(task);
        return;
    }
    task->display = DrawSignboard;
    task->destructor = nullptr;
    task->work->mode = 1;
    task->exec = SignboardExec2;
    // Run at once, so the sign is solid and drawn in the same update that sets it up.
    SignboardExec2(task);
}

void DrawSignboard(Task* task) {
    const TaskWork* w = task->work;
    if (!Visible(w, kSignRadius)) return;
    UseObjectTexList();
    hxPushCurrentMatrix();
    PlaceZXY(w);
    DrawObjectClip(GetKaldrethMachineArt().sign, 1.0f);
    hxPopMatrix1();
}

void InitRelay(Task* task) {
    task->work->user0.f = 0.0f;
    task->work->user1.f = kRelayFrames;
    task->exec = RelayExec;
    task->display = DrawRelay;
}

void RelayExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    w->user0.f += kRelaySpeed;
    // Subtracts the length instead of setting 0, so any overshoot is kept and the speed stays
    // even.
    if (w->user0.f >= w->user1.f) w->user0.f -= w->user1.f;
    DrawRelay(task);
}

void DrawRelay(Task* task) {
    const TaskWork* w = task->work;
    if (!Visible(w, kSignRadius)) return;
    UseObjectTexList();
    hxPushCurrentMatrix();
    PlaceZXY(w);
    DrawActionEx(GetKaldrethMachineArt().relay, w->user0.f, 1);
    hxPopMatrix1();
}

void GearExec(Task* task) {
    if (CheckRangeOutDist(task, kGearRangeSq) != 0) return;
    task->work->user0.f = 0.0f;
    task->display = DrawGear;
    task->destructor = nullptr;
    task->work->mode = 1;
    task->exec = GearExec2;
}

// Makes eight puffs per call, seen or not. It builds its own matrix from the same position and yaw
// as DrawGear, so the smoke stays on the chimneys.
void GearChimneySmoke(Task* task) {
    const TaskWork* w = task->work;
    MATRIX m;
    hxUnitMatrix(&m);
    hxTranslate(&m, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(&m, w->angle.y);
    VECTOR drift{};
    // A direction, so it is turned but not moved: at half a turn (-1, 0.5, 0) becomes (1, 0.5, 0).
    hxTransformVector(&m, &kChimneyDrift, &drift);
    for (const VECTOR& c : kChimneys) {
        VECTOR at{};
        hxTransformPoint(&m, &c, &at);
        CreateSmoke(&at, &drift, kChimneyPuffSize);
    }
}

void DrawGear(Task* task) {
    TaskWork* w = task->work;
    if (Visible(w, kGearRadius)) {
        UseObjectTexList();
        hxPushCurrentMatrix();
        hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
        if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
        DrawActionEx(GetKaldrethMachineArt().gear, w->user0.f, 1);
        hxPopMatrix1();
    }
    // The animation advances here and not in GearExec2, even when the gear is not visible, so an
    // added call of DrawGear speeds it up.
    w->user0.f += kGearFrameStep;
    if (w->user0.f >= kGearFrames) w->user0.f -= kGearFrames;
}
