/*
 * Runs one state machine for eight sliding gates, with each exec handing its table index to
 * GateExec. The first frame in range sets the gate up. From then on a working gate draws itself,
 * asks NearTest whether to open, lets GateLeafStep change speed and opening, and moves its
 * collision shapes to match. Speed and opening live in the task's work, so drawing, shapes and
 * GetGateOpening share one value. A shut gate skips the test and holds its opening at 0.
 */
#include "stages/drummetgates.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/drummet.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/switches.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "task.h"

#include <algorithm>

namespace {

constexpr uint32_t kGateKind = 4;
constexpr float kBroadRadius = 150.0f;
// 500 squared; GateExec hands it to CheckRangeOutDist before it looks at the mode, so even set-up
// waits for that check.
constexpr float kRangeSq = 250000.0f;
constexpr float kSpeedUp = 0.05f, kBrake = 0.08f, kTopSpeed = 1.5f, kCreep = 0.1f;

// Rows follow the gate enum. Both thresholds are shares of the widest opening, 60% and 40%: 70
// gives 42 and 28, 33 gives 19.8 and 13.2.
constexpr GateForm kForms[GateKinds] = {
    {70.0f, 42.0f, 28.0f},      {33.0f, 19.800001f, 13.2f}, {33.0f, 19.800001f, 13.2f},
    {33.0f, 19.800001f, 13.2f}, {33.0f, 19.800001f, 13.2f}, {33.0f, 19.800001f, 13.2f},
    {33.0f, 19.800001f, 13.2f}, {33.0f, 19.800001f, 13.2f},
};

// A single gate's leaf shapes: centre (-w, y, 0.5) and (w, y, 0.5), sizes w, h, d.
struct SingleShapes {
    float w, y, h, d;
};
// Row 0 stays empty because the double gate builds its shapes from the kDouble constants.
constexpr SingleShapes kSingles[GateKinds] = {
    {},
    {28.0f, 34.6f, 36.0f, 2.5f},
    {19.25f, 29.3f, 30.7f, 2.5f},
    {19.15f, 29.3f, 30.7f, 2.5f},
    {20.25f, 20.8f, 22.225f, 2.49f},
    {22.0f, 20.7f, 22.25f, 2.99f},
    {26.5f, 20.8f, 22.25f, 2.5f},
    {20.0f, 26.5f, 28.0f, 2.5f},
};
constexpr VECTOR kPlaces[GateKinds] = {
    {},
    {79.3f, -3237.86f, -347.0f},
    {2223.88f, -374.98f, -1754.50f},
    {2025.36f, -375.0f, -1754.68f},
    {1807.88f, -288.19f, -1754.71f},
    {1717.46f, -290.57f, -1657.82f},
    {1717.44f, -201.43f, -1457.39f},
    {1072.72f, -411.92f, -1532.16f},
};

// The double gate's shapes: x -24 and 32, z -55 and 55 (closed), sizes 3.05, 46.15, 55.
constexpr float kDoubleX[2] = {-24.0f, 32.0f}, kDoubleZ = 55.0f, kDoubleY = 46.2f;
constexpr float kDoubleA = 3.05f, kDoubleB = 46.15f, kDoubleC = 55.0f;
// Where the double gate's leaves are drawn.
constexpr float kDoubleLeafX[2] = {-27.0f, 29.0f}, kDoubleLeafNear = -104.5f, kDoubleLeafFar = 110.0f;

// The work: speed in user0, opening in user1, the gate kind in value.
float& Speed(TaskWork* w) {
    return w->user0.f;
}
float& Opening(TaskWork* w) {
    return w->user1.f;
}

CollisionShape Box(VECTOR at, float a, float b, float c) {
    return CollisionShape{0, ShapeBox, 0x77, 0, 0, at, a, b, c, 0.0f, {0, 0, 0}};
}

// Offsets are set from the closed place plus the whole opening, not moved by the frame's step, so
// rounding errors cannot build up. With w 28 and an opening of 33 the leaves' centres stand at x
// -61 and 61.
void PlaceShapes(TaskWork* w, int32_t gate, float opening) {
    CollisionInfo* info = w->collision;
    if (info == nullptr) return;
    if (gate == GateDouble) {
        // An even i is the leaf on the negative z side and i / 2 picks the x; Init and Display
        // count the leaves the same way, so the order must stay equal in all three.
        for (int32_t i = 0; i < 4 && i < info->shapeCount; ++i)
            info->shapes[i].offset.z = i % 2 == 0 ? -kDoubleZ - opening : kDoubleZ + opening;
        return;
    }
    const float wd = kSingles[gate].w;
    if (info->shapeCount >= 2) {
        info->shapes[0].offset.x = -wd - opening;
        info->shapes[1].offset.x = wd + opening;
    }
}

void Init(Task* task, int32_t gate) {
    TaskWork* w = task->work;
    // Display receives only the task and reads the gate kind back from here.
    w->value = static_cast<uint32_t>(gate);
    if (gate == GateDouble) {
        CollisionShape shapes[4];
        for (int32_t i = 0; i < 4; ++i)
            shapes[i] = Box({kDoubleX[i / 2], kDoubleY, i % 2 == 0 ? -kDoubleZ : kDoubleZ}, kDoubleA,
                            kDoubleB, kDoubleC);
        CreateCollision(task, shapes, 4, kGateKind);
    } else {
        const SingleShapes& s = kSingles[gate];
        const CollisionShape shapes[2] = {Box({-s.w, s.y, 0.5f}, s.w, s.h, s.d),
                                          Box({s.w, s.y, 0.5f}, s.w, s.h, s.d)};
        CreateCollision(task, shapes, 2, kGateKind);
        w->position = kPlaces[gate];
        w->angle = {0, 0, 0};
    }
    // Must follow CreateCollision, which provides the collision written to here.
    if (w->collision != nullptr) w->collision->radius = kBroadRadius;
    w->subMode = 0;
    Speed(w) = 0.0f;
    Opening(w) = 0.0f;
    // Chosen once at set-up; GateExec never switches between working and shut afterwards.
    w->mode = GetCurrentCharacter() == kCharacterQ408 ? kGateShut : kGateWorking;
}

// Only the distance through the gate counts, not height or sideways distance. Gate G at z -347
// opens for a nearest player from z -427 up to, but not including, -267.
bool NearTest(const TaskWork* w, int32_t gate) {
    if (gate == GateD) return GetSwitchState(kGateDSwitch) != 0;
    const int32_t n = GetNearestPlayer(&w->position);
    const TaskWork* p = n >= 0 && n < 2 ? PlayerTaskWorks[n] : nullptr;
    if (p == nullptr) return false;
    const float dx = p->position.x - w->position.x, dz = p->position.z - w->position.z;
    // Into the gate's frame: turned back by its angle y.
    const float c = hxCos(w->angle.y), s = hxSin(w->angle.y);
    // The double gate is crossed along its own x axis, the single ones along z; at angle 0 this is
    // just dx or dz.
    const float across = gate == GateDouble ? dx * c - dz * s : dx * s + dz * c;
    return across >= -kGatePassage && across < kGatePassage;
}

void Display(Task* task) {
    TaskWork* w = task->work;
    if (DrawsSkipped()) return;
    const int32_t gate = static_cast<int32_t>(w->value);
    if (gate < 0 || gate >= GateKinds) return;
    const DrummetArt& art = GetDrummetArt();
    const float o = Opening(w);
    SetTexList(art.objectTexList);
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    const int32_t leaves = gate == GateDouble ? 4 : 2;
    for (int32_t i = 0; i < leaves; ++i) {
        const OBJECT* leaf = art.gateLeaves[gate][i];
        // Skipping a leaf happens before its matrix push, so pushes and pops stay balanced.
        if (leaf == nullptr || leaf->model == nullptr) continue;
        hxPushCurrentMatrix();
        // A double leaf's place comes wholly from the constants, while a single leaf starts at its
        // object's own position and adds the opening in x.
        if (gate == GateDouble)
            hxTranslate(nullptr, kDoubleLeafX[i / 2], 0.0f,
                        i % 2 == 0 ? kDoubleLeafNear - o : kDoubleLeafFar + o);
        else
            hxTranslate(nullptr, leaf->pos.x + (i == 0 ? -o : o), leaf->pos.y, leaf->pos.z);
        DrawModelClip(leaf->model, 1.0f);
        hxPopMatrix1();
    }
    hxPopMatrix1();
}

void GateExec(Task* task, int32_t gate) {
    if (CheckRangeOutDist(task, kRangeSq) != 0) return;
    TaskWork* w = task->work;
    switch (w->mode) {
    case kGateSetUp:
        Init(task, gate);
        task->display = Display;
        return;
    case kGateWorking: {
        // Drawn before the step, so the picture shows the last frame's opening while the shapes
        // below already take the new one, at most 1.5 units apart.
        Display(task);
        const bool near = NearTest(w, gate);
        w->subMode = near ? 1 : 0;
        GateLeafStep(gate, near, &Speed(w), &Opening(w));
        PlaceShapes(w, gate, Opening(w));
        RegisterCollision(w);
        break;
    }
    case kGateShut:
        Display(task);
        Opening(w) = 0.0f;
        PlaceShapes(w, gate, 0.0f);
        RegisterCollision(w);
        break;
    default:
        break;
    }
}

} // namespace

const GateForm& GetGateForm(int32_t gate) {
    return kForms[gate >= 0 && gate < GateKinds ? gate : GateDouble];
}

VECTOR GetGatePlace(int32_t gate) {
    return gate > GateDouble && gate < GateKinds ? kPlaces[gate] : VECTOR{};
}

// From rest a single gate gains 0.05 a frame and passes 19.8 in frame 28, at speed 1.4 and opening
// 20.3. It then brakes by 0.08 a frame to the creep of 0.1, which carries it the last stretch to
// 33.
void GateLeafStep(int32_t gate, bool near, float* speed, float* opening) {
    const GateForm& f = GetGateForm(gate);
    float v = *speed;
    if (near) {
        // The creep floor keeps braking leaves from stopping short of the end. It also turns
        // leaves still closing above the threshold straight round to 0.1.
        v = *opening < f.speedUpBelow ? std::min(v + kSpeedUp, kTopSpeed) : std::max(v - kBrake, kCreep);
    } else {
        // The mirror of opening, with negative speeds. Speed is not cleared at the end stops, so a
        // fully open gate resting at 0.1 needs about two frames to lose it before the leaves move.
        v = *opening > f.brakeAbove ? std::max(v - kSpeedUp, -kTopSpeed) : std::min(v + kBrake, -kCreep);
    }
    *speed = v;
    *opening = std::clamp(*opening + v, 0.0f, f.maxOpening);
}

float GetGateOpening(const Task* task) {
    return task != nullptr && task->work != nullptr ? task->work->user1.f : 0.0f;
}

void DoubleGateExec(Task* task) {
    GateExec(task, GateDouble);
}
void GateGExec(Task* task) {
    GateExec(task, GateG);
}
void GateFExec(Task* task) {
    GateExec(task, GateF);
}
void GateEExec(Task* task) {
    GateExec(task, GateE);
}
void GateDExec(Task* task) {
    GateExec(task, GateD);
}
void GateCExec(Task* task) {
    GateExec(task, GateC);
}
void GateBExec(Task* task) {
    GateExec(task, GateB);
}
void GateAExec(Task* task) {
    GateExec(task, GateA);
}
