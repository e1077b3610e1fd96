/*
 * Runs the stage's fixed props, one exec function for each kind of task. An exec first asks a
 * range check and stops for the frame when it answers nonzero; in mode kTaskSetUp it creates its
 * collision or record, hooks its display and moves on to kTaskRunning. Then it draws itself, does
 * its moving or aiming, and the ones with a collision shape register it again. State lives in
 * spare fields of TaskWork whose meaning changes from fixture to fixture, so user0, user1, scale
 * and angle must be read with the owning exec in mind.
 */
#include "stages/drummetfixtures.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "content/drummet.h"
#include "gameheap.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/explosions.h"
#include "objects/placedobject.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"
#include "taskmode.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t kBoxKind = 4;
constexpr float kRangeSq = 250000.0f;
// 576 is 24 squared and is compared with a squared distance on the ground plane.
constexpr float kFanBelow = 3.0f, kFanReachSq = 576.0f, kFanLift = 0.6f, kFanFade = 0.02f;
constexpr int32_t kFanSound = 289, kFanSoundFrames = 20;
// A full turn has 65536 units, so this factor takes radians to 16-bit angles.
constexpr float kLensOffset = 3.35f, kAngleUnits = 65536.0f / 6.283184f;
constexpr VECTOR kCameraHead{0.0f, 8.0f, 0.0f};
constexpr VECTOR kMisplacedStep{2083.0f, 198.0f, -1343.0f};
constexpr float kStepFixedY = 198.1f;
constexpr int32_t kLateViewTest = 4;
constexpr uint32_t kUkishimaLandFlags = 0x8000000u;
constexpr float kWhite[4] = {1.0f, 1.0f, 1.0f, 1.0f};
constexpr VECTOR kLampHead{0.0f, 41.0f, 30.0f}, kLampGlare{0.0f, 1.06f, 22.7f};
constexpr VECTOR kLampGlareDirections[3] = {{0.0f, 0.0f, 1.0f}, {0.5f, 0.0f, 0.87f}, {-0.5f, 0.0f, 0.87f}};
constexpr float kLampGlareSize = 2.0f;
constexpr float kLampGlareColour[4] = {12.0f, 0.5f, 0.4f, 0.7f};

CollisionShape Box(VECTOR at, float a, float b, float c) {
    return CollisionShape{0, ShapeBox, 0x77, 0, 0, at, a, b, c, 0.0f, {0, 0, 0}};
}

// Changes the current matrix, so callers push before it and pop after it.
void Place(const TaskWork* w) {
    hxTranslateV(nullptr, &w->position);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
}

// A box fixture's set-up: the duct's box, the display.
void BoxSetUp(Task* task, TaskFunc display) {
    // The lamp and both ducts share this box.
    const CollisionShape box = Box({0.0f, 6.0f, 0.0f}, 6.0f, 6.0f, 8.0f);
    CreateCollision(task, &box, 1, kBoxKind);
    task->display = display;
    task->work->mode = kTaskRunning;
}

// The fan: its frame in user1.
void UpdraftFanDisplay(Task* task) {
    if (DrawsSkipped()) return;
    TaskWork* w = task->work;
    SetTexList(GetDrummetArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    hxRotateXYZ(nullptr, w->angle.x, w->angle.y, w->angle.z);
    DrawActionEx(GetDrummetArt().updraftFan, float(w->user1.i), 1);
    hxPopMatrix1();
}

void UpdraftFanLift(Task* task) {
    TaskWork* w = task->work;
    // The push goes to player 0 alone. The height test has no upper end because UpdraftLift itself
    // falls to zero from 30 above.
    if (const TaskWork* p = PlayerTaskWorks[0]) {
        const float dx = p->position.x - w->position.x, dz = p->position.z - w->position.z;
        if (p->position.y > w->position.y - kFanBelow && dx * dx + dz * dz <= kFanReachSq)
            ForcePlayerPush(0, 0.0f, UpdraftLift(p->position.y - w->position.y), 0.0f);
    }
    // Tested before the counter advances, so the sound is asked for once per loop of the
    // animation, on frame 0.
    if (w->user1.i == 0) PlaySETimed(kFanSound, task, 1, 0, kFanSoundFrames);
    const auto frames = static_cast<int32_t>(GetDrummetArt().updraftFan->motion->frameCount);
    if (++w->user1.i >= frames) w->user1.i = 0;
    RegisterCollision(w);
}

// The watching fittings: the yaw in user0, the pitch in user1.
void WatchDisplay(Task* task, const OBJECT* base, const OBJECT* head, bool offsetHead, int32_t how) {
    if (DrawsSkipped()) return;
    TaskWork* w = task->work;
    SetTexList(GetDrummetArt().objectTexList);
    hxPushCurrentMatrix();
    Place(w);
    DrawObjectClip(base, 1.0f);
    // The camera head pivots 8 above the base, so this shift has to come before the two turns.
    if (offsetHead) hxTranslateV(nullptr, &kCameraHead);
    // user0 holds a world yaw, while Place has already turned the matrix by the fixture's own yaw,
    // so that is taken off again. A fitting placed at 0x4000 that watches 0x6000 turns its head by
    // 0x2000.
    hxRotateY(nullptr, w->user0.i - w->angle.y);
    hxRotateX(nullptr, w->user1.i);
    if (how == 0)
        DrawObjectClip(head, 1.0f);
    else
        LateDrawObjectClip(head, kLateViewTest, 1.0f);
    hxPopMatrix1();
}

void BlueLightDisplay(Task* task) {
    WatchDisplay(task, GetDrummetArt().watchBase, GetDrummetArt().watchHead, false, 0);
}
void LightCameraDisplay(Task* task) {
    WatchDisplay(task, GetDrummetArt().watchBase, GetDrummetArt().cameraHead, true, 0);
}
void PursuitCameraDisplay(Task* task) {
    WatchDisplay(task, GetDrummetArt().watchBase, GetDrummetArt().cameraHead, true, 1);
}

// Shared by the three fittings, which differ just in the display passed in. The drawing comes
// before the aiming, so a frame shows the angles reached on the frame before.
void WatchExec(Task* task, TaskFunc display) {
    if (CheckRangeOutDist(task, kRangeSq) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        w->user0.i = w->user1.i = 0;
        task->display = display;
        w->mode = kTaskRunning;
    }
    display(task);
    const int32_t n = GetNearestPlayer(&w->position);
    const TaskWork* p = PlayerTaskWorks[n];
    if (p == nullptr) return;
    // The aim goes for the player's position raised by its height; without a player record the
    // position itself is the target.
    const float height = PlayerWorks[n] != nullptr ? PlayerWorks[n]->params.height : 0.0f;
    WatchAim(w, WatchTargets(w->position, {p->position.x, p->position.y + height, p->position.z}));
}

// The cast wraps the difference into half a turn either way, so the head takes the shorter way
// round. From 65500 to 400 the raw -65100 becomes 436, and the result is 65700, which WatchAim
// masks to 164.
int32_t TurnToward(int32_t now, int32_t target) {
    const auto diff = static_cast<int16_t>(target - now);
    if (diff > kWatchTurn) return now + kWatchTurn;
    if (diff < -kWatchTurn) return now - kWatchTurn;
    return target;
}

void StepDisplay(Task* task) {
    if (DrawsSkipped()) return;
    TaskWork* w = task->work;
    SetTexList(GetDrummetArt().objectTexList);
    hxPushCurrentMatrix();
    Place(w);
    DrawModelClip(GetDrummetArt().setStep->model, 1.0f);
    hxPopMatrix1();
}

void ContainerDisplay(Task* task) {
    if (DrawsSkipped()) return;
    TaskWork* w = task->work;
    SetTexList(GetDrummetArt().objectTexList);
    hxPushCurrentMatrix();
    Place(w);
    // The scale worked out at set-up serves all three axes; scale.x still holds the raw parameter.
    hxScale(nullptr, w->scale.y, w->scale.y, w->scale.y);
    DrawModelClip(GetDrummetArt().container->model, w->scale.y);
    hxPopMatrix1();
}

void DuctOutDisplay(Task* task) {
    if (DrawsSkipped()) return;
    SetTexList(GetDrummetArt().objectTexList);
    hxPushCurrentMatrix();
    Place(task->work);
    DrawObjectPolySortedClip(GetDrummetArt().ductOut, 0, 1.0f);
    hxPopMatrix1();
}

void DuctInDisplay(Task* task) {
    if (DrawsSkipped()) return;
    SetTexList(GetDrummetArt().objectTexList);
    hxPushCurrentMatrix();
    Place(task->work);
    DrawObjectClip(GetDrummetArt().ductIn, 1.0f);
    hxPopMatrix1();
}

// The platform: its record in user0 (the base position and the land node).
struct Ukishima {
    // The centre of the swing. UkishimaMove works each position out from it rather than from the
    // last one, so no rounding error builds up.
    VECTOR base;
    // Owned by the record; null when its allocation failed, and the platform then swings without
    // land.
    OBJECT* land;
};

// The land leaves the dynamic list before it is freed, so the list keeps no pointer to freed
// memory. The record goes last because it holds the land pointer.
void UkishimaFree(Task* task) {
    auto* u = static_cast<Ukishima*>(task->work->user0.p);
    if (u == nullptr) return;
    if (u->land != nullptr) {
        RemoveDynamicLand(task, u->land);
        FreeDynamicLand(u->land);
    }
    GameFree(u);
    task->work->user0.p = nullptr;
}

void UkishimaDisplay(Task* task) {
    if (DrawsSkipped()) return;
    TaskWork* w = task->work;
    // Control flags and material colour are shared drawing state, so both are saved here and put
    // back after the draw.
    const uint32_t flags = hxGetControlFlags();
    const ARGBColor colour = GetDrawState().materialColor;
    SetMaterialColor(kWhite);
    hxSetControlFlags(flags | kCtrlConstantColor);
    SetTexList(GetDrummetArt().objectTexList);
    hxPushCurrentMatrix();
    Place(w);
    DrawObjectClip(GetDrummetArt().ukishima, 1.0f);
    hxPopMatrix1();
    hxSetControlFlags(flags);
    const float back[4] = {colour.a, colour.r, colour.g, colour.b};
    SetMaterialColor(back);
}

void UkishimaSetup(Task* task) {
    TaskWork* w = task->work;
    task->display = UkishimaDisplay;
    // Set before the allocations, so the set-up runs once even when one of them fails.
    w->mode = kTaskRunning;
    auto* u = static_cast<Ukishima*>(GameMalloc(sizeof(Ukishima)));
    if (u == nullptr) return;
    u->base = w->position;
    u->land = AllocDynamicLand();
    w->user0.p = u;
    // Hooked before the land is checked, so the record is freed even when there is no land.
    task->destructor = UkishimaFree;
    if (u->land == nullptr) return;
    const OBJECT* from = GetDrummetArt().ukishima;
    // These bits are cleared because the land's position, angle and scale are filled in below,
    // whatever the art object's own flags say.
    u->land->flags = from->flags & ~(kObjNoTranslate | kObjNoRotate | kObjNoScale);
    u->land->model = from->model;
    u->land->scl = {1.0f, 1.0f, 1.0f};
    u->land->ang = {0, w->angle.y, 0};
    u->land->pos = w->position;
    AddDynamicLand(kUkishimaLandFlags, task, u->land);
}

// The phase is in angle.x, the heading in angle.y, the reach along the heading in scale.z and the
// height in scale.y. At phase 0x4000 the sine is 1, so with heading 0, scale.y 5 and scale.z 20
// the platform stands 5 above its base and 20 along z; half a turn later it is as far on the other
// side.
void UkishimaMove(Task* task, const Ukishima& u) {
    TaskWork* w = task->work;
    const VECTOR before = w->position;
    const float s = hxSin(w->angle.x);
    const float side = s * w->scale.z;
    w->position = {u.base.x + side * hxSin(w->angle.y), u.base.y + s * w->scale.y,
                   u.base.z + side * hxCos(w->angle.y)};
    // Riders get the step just made, measured against the position saved before the move.
    SetRiderMotion(task, {w->position.x - before.x, w->position.y - before.y, w->position.z - before.z});
    w->flags |= kTaskWorkLandActive;
    if (u.land != nullptr) {
        u.land->pos = w->position;
        u.land->ang = {0, w->angle.y, 0};
    }
}

} // namespace

float UpdraftLift(float above) {
    return std::max(0.0f, kFanLift - above * kFanFade);
}

float DrummetContainerScale(float parameter) {
    // A parameter of 25 gives 2.5, 0 is raised to 1 and 200 is held at 15.
    const float s = parameter / 10.0f;
    // Checked first because std::clamp hands a NaN back unchanged.
    if (std::isnan(s)) return kContainerMinScale;
    return std::clamp(s, kContainerMinScale, kContainerMaxScale);
}

ANGLE3 WatchTargets(const VECTOR& from, const VECTOR& to) {
    const VECTOR v{to.x - from.x, to.y - from.y, to.z - from.z};
    const float d = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // The negated test also catches a NaN distance. Past this point kLensOffset / d is below 1,
    // within what asin accepts.
    if (!(d > kLensOffset)) return {0, 0, 0};
    const auto yaw = static_cast<int32_t>(std::atan2(v.x, v.z) * kAngleUnits);
    // A target level with the fitting at distance 6.7 gives asin(0.5), 30 degrees or 5461 units.
    // One 3.35 higher at the same distance adds 30 degrees more, 10922 in all, and is held at
    // 6144.
    const auto pitch = static_cast<int32_t>((std::asin(kLensOffset / d) - std::asin(-v.y / d)) * kAngleUnits);
    return {std::clamp(pitch, -kWatchPitchLimit, kWatchPitchLimit), yaw, 0};
}

void WatchAim(TaskWork* w, const ANGLE3& targets) {
    // The mask keeps the yaw in 0 to 65535, also for the negative targets that atan2 gives on the
    // -x side.
    w->user0.i = TurnToward(w->user0.i, targets.y) & 0xFFFF;
    // The pitch targets are clamped far inside half a turn, so they are compared without wrapping.
    const int32_t pitch = w->user1.i;
    w->user1.i = std::abs(targets.x - pitch) <= kWatchTurn
                     ? targets.x
                     : pitch + (targets.x > pitch ? kWatchTurn : -kWatchTurn);
}

void UpdraftFanExec(Task* task) {
    if (CheckRangeOutDist(task, kRangeSq) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        const CollisionShape disc{0,     ShapeCylinder, 0x77, 0,    0,        {0.0f, 0.0f, 0.0f},
                                  17.0f, 1.5f,          0.0f, 0.0f, {0, 0, 0}};
        CreateCollision(task, &disc, 1, kBoxKind);
        task->display = UpdraftFanDisplay;
        w->user1.i = 0;
        w->mode = kTaskRunning;
    }
    UpdraftFanDisplay(task);
    UpdraftFanLift(task);
}

namespace {

void LargeLampDisplay(Task* task) {
    if (DrawsSkipped()) return;
    TaskWork* w = task->work;
    SetTexList(GetDrummetArt().objectTexList);
    hxPushCurrentMatrix();
    Place(w);
    DrawObject(GetDrummetArt().largeLamp);
    hxPopMatrix1();
    // The glares need a world position, so the lamp's transform is built again in a separate
    // matrix. At yaw 0 the origin lies 42.06 above the lamp's position and 52.7 along z.
    MATRIX m;
    hxUnitMatrix(&m);
    hxTranslateV(&m, &w->position);
    hxRotateY(&m, w->angle.y);
    hxTranslateV(&m, &kLampHead);
    VECTOR origin;
    hxTransformPoint(&m, &kLampGlare, &origin);
    const float s = hxSin(w->angle.y), c = hxCos(w->angle.y);
    for (const VECTOR& d : kLampGlareDirections) {
        const VECTOR direction{d.x * c + d.z * s, d.y, -d.x * s + d.z * c};
        DrawLightGlare(&origin, &direction, kLampGlareSize, kLampGlareColour);
    }
}

void LargeLampInit(Task* task) {
    BoxSetUp(task, LargeLampDisplay);
}

} // namespace

void LargeLampExec(Task* task) {
    if (CheckRangeOutDist(task, kRangeSq) != 0) return;
    if (task->work->mode == kTaskSetUp) LargeLampInit(task);
    LargeLampDisplay(task);
    RegisterCollision(task->work);
}

void HakidashiExec(Task* task) {
    if (CheckRangeOutDist(task, kRangeSq) != 0) return;
    if (task->work->mode == kTaskSetUp) BoxSetUp(task, DuctOutDisplay);
    DuctOutDisplay(task);
    RegisterCollision(task->work);
}

void BlueLightExec(Task* task) {
    WatchExec(task, BlueLightDisplay);
}
void LightCameraExec(Task* task) {
    WatchExec(task, LightCameraDisplay);
}
void PursuitCameraExec(Task* task) {
    WatchExec(task, PursuitCameraDisplay);
}

void SetStepExec(Task* task) {
    if (CheckRangeOutDist(task, kRangeSq) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        const CollisionShape box = Box({0.0f, -25.5f, 0.0f}, 35.0f, 25.5f, 100.0f);
        CreateCollision(task, &box, 1, kBoxKind);
        task->display = StepDisplay;
        w->mode = kTaskRunning;
    }
    // One placed block is picked out by its position and set to a fixed height before it is drawn
    // and registered. The new height still passes the test, so later frames write the same value.
    if (std::fabs(w->position.x - kMisplacedStep.x) <= 1.0f &&
        std::fabs(w->position.y - kMisplacedStep.y) <= 1.0f &&
        std::fabs(w->position.z - kMisplacedStep.z) <= 1.0f)
        w->position.y = kStepFixedY;
    StepDisplay(task);
    RegisterCollision(w);
}

// The container: its scale in scale.y.
void DrummetContainerExec(Task* task) {
    if (CheckRangeOutDist(task, kRangeSq) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        // The raw parameter arrives in scale.x. A scale of 2.5 gives a box centred 15 up with
        // extents 15, 15 and 20, and a collision radius of 70.
        const float s = DrummetContainerScale(w->scale.x);
        w->scale.y = s;
        const CollisionShape box = Box({0.0f, 6.0f * s, 0.0f}, 6.0f * s, 6.0f * s, 8.0f * s);
        if (CreateCollision(task, &box, 1, kBoxKind) != 0)
            SetCollisionRadius(w->collision, 20.0f * s + 20.0f);
        task->display = ContainerDisplay;
        w->mode = kTaskRunning;
    }
    ContainerDisplay(task);
    RegisterCollision(w);
}

void SuikomiExec(Task* task) {
    if (CheckRangeOutCamera(task) != 0) return;
    if (task->work->mode == kTaskSetUp) BoxSetUp(task, DuctInDisplay);
    DuctInDisplay(task);
    RegisterCollision(task->work);
}

void UkishimaExec(Task* task) {
    if (CheckRangeOutCamera(task) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) UkishimaSetup(task);
    UkishimaDisplay(task);
    // angle.z is the phase step: 256 goes round in 256 frames.
    w->angle.x = (w->angle.x + w->angle.z) & 0xFFFF;
    if (const auto* u = static_cast<const Ukishima*>(w->user0.p)) UkishimaMove(task, *u);
}
