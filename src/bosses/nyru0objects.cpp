/*
 * Loads, runs and draws the objects listed in kEntries. A load routine stores its state in the
 * task's work words and sets the task's callbacks; the exec then advances the state, draws and,
 * for the pole and the clock, registers collision. The clock does both jobs in one routine, split
 * by its mode. Draw routines read the work words without writing them, so they can serve both as
 * the exec's draw call and as the display callback. Models, actions and texture lists come from
 * the shared art record, while the police car also owns a dynamic land object that its destructor
 * must take back.
 */
#include "bosses/nyru0objects.h"

#include "bosses/nyru0.h"
#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "collision/landtable.h"
#include "collision/objphysics.h"
#include "content/nyruart.h"
#include "event/event.h"
#include "fenwold/display.h"
#include "gamedraw.h"
#include "host/random.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/explosions.h"
#include "objects/placedobject.h"
#include "objects/rings.h"
#include "player/player.h"
#include "render/draw3d.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"
#include "taskmode.h"
#include "vy/vy_primitives.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint8_t kWork = kTaskFlagTaskWork;
// The car needs motion work as well, because its exec and draw routine keep the animation frame in
// motionWork->words[0].
constexpr uint8_t kCarWork = kTaskFlagTaskWork | kTaskFlagMotionWork | kTaskFlagWork3;
constexpr uint32_t kObjectKind = 4;
constexpr uint16_t kNearFlag = 0x100;
constexpr uint16_t kClockFlag = 0x100;
constexpr int32_t kHighCamera = 51;
constexpr int32_t kGrassSlots[4] = {66, 67, 68, 69};
constexpr float kCarNear = 20.0f, kCarFrameStep = 0.4f;
constexpr int32_t kSirenStep = 0x600;
constexpr int32_t kHeliSound = 1022, kHeliSoundLife = 10, kHeliSoundParameter = 5;
constexpr float kHeliSoundRange = 200.0f, kHeliFrames = 8.0f, kHeliBob = 10.0f;
constexpr int32_t kSearchlightTilt = 0x2AAA;
constexpr uint16_t kClockFramesPerMinute = 360;
constexpr int32_t kMinutesPerHour = 60, kHoursPerTurn = 12, kStartHour = 10;
// Integer division gives 182 units per degree, slightly under the exact 182.04, so 30 minutes
// turns the minute hand by 30 * 6 * 182 = 32760 units rather than 32768.
constexpr int32_t kDegree = 65536 / 360;
constexpr int32_t kBlendSource = 8, kBlendDest = 6, kBlendAdd = 10, kBlendSiren = 7;
constexpr float kFlareSize = 0.2f;
constexpr int32_t kFlareAttr = 34, kLateFlags = 4;
constexpr float kLampToCamera = 16.0f, kSirenToCamera = 6.0f;
constexpr uint32_t kHeliControl = 0x10;

const CollisionShape kPoleShape{0,    ShapeCylinder, 0x77, 0,    0,        {0.0f, 65.0f, 0.0f},
                                1.0f, 65.0f,         0.0f, 0.0f, {0, 0, 0}};
const CollisionShape kClockShape{0,     ShapeBox, 0x77,  0,    0,        {0.0f, 0.0f, 3.75f},
                                 17.5f, 17.5f,    3.75f, 0.0f, {0, 0, 0}};

const ObjectListEntry kEntries[] = {
    {kWork, 3, 0, 0.0f, 0, ObjectRing, "RING   "},
    {kWork, 3, 0, 0.0f, 0, Nyru0GrassLoad, "O GRAS0"},
    {kWork, 3, 0, 0.0f, 1, Nyru0GrassLoad, "O GRAS1"},
    {kWork, 3, 0, 0.0f, 2, Nyru0GrassLoad, "O GRAS2"},
    {kWork, 3, 0, 0.0f, 3, Nyru0GrassLoad, "O GRAS3"},
    {kWork, 6, 0, 0.0f, 0, Nyru0HeliLoad, "O HELI0"},
    {kCarWork, 3, 0, 0.0f, 0, Nyru0PatrolCarLoad, "O PATO0"},
    {kWork, 3, 0, 0.0f, 0, Nyru0PoleLoad, "O_POLE"},
    {kWork, 3, kObjectSpawnOwnDistance, 4000000.0f, 0, Nyru0ClockExec, "O BCLOCK"},
};
// The count is taken from the array, so a row added to kEntries needs no second edit.
const ObjectList kList = {int16_t(sizeof kEntries / sizeof kEntries[0]), kEntries};

// A real empty routine to put in a callback slot, so the slot holds something callable when there
// is nothing to do.
void Nothing(Task*) {}

// Without a form-0 boss record the answer is false, so the car is drawn normally when that boss
// does not exist.
bool HighCamera() {
    const Nyru0Body* r = GetNyru0Body(GetNyru0Boss());
    return r != nullptr && r->cameraMode == kHighCamera;
}

// Both static records are shared by all flares, and static storage keeps the returned pointer
// valid after the call. The texture list is fetched again on each call, so the sprite follows the
// current art record.
SpriteRecord* Flare() {
    static SpriteAnimEntry entry{16, 16, 8, 8, 0, 0, 255, 255, 0};
    static SpriteRecord sprite{{0, 0, 0}, kFlareSize, kFlareSize, 0, nullptr, &entry};
    sprite.texList = GetNyruArt()->levelLists[1];
    return &sprite;
}

// Turns a vector about the vertical axis and leaves y alone. With heading 0x4000, a quarter turn,
// (1, 0, 0) becomes (0, 0, -1). It must turn the same way as hxRotateY, or the lamps would leave
// the drawn car.
VECTOR Turned(const VECTOR& v, int32_t heading) {
    const float c = hxCos(heading), s = hxSin(heading);
    return VECTOR{v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

float Dot(const VECTOR& a, const VECTOR& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// A zero vector stays zero instead of being divided by its length, so a point exactly at the
// camera gives no NaN.
VECTOR Unit(const VECTOR& v) {
    const float l = std::sqrt(Dot(v, v));
    return l > 0.0f ? VECTOR{v.x / l, v.y / l, v.z / l} : VECTOR{0.0f, 0.0f, 0.0f};
}

// The direction from the camera to a point.
VECTOR ViewTo(const VECTOR& at) {
    const TaskWork* cam = CameraTaskWork;
    // With no camera a fixed direction is returned, so the flare code still gets a unit vector to
    // work with.
    if (cam == nullptr) return VECTOR{0.0f, 0.0f, 1.0f};
    return Unit(VECTOR{at.x - cam->position.x, at.y - cam->position.y, at.z - cam->position.z});
}

// Draws one flare moved toCamera units from its point toward the camera, which brings it in front
// of nearby bodywork. The sprite takes the camera's yaw, and its pitch too when tilt is set, to
// face the viewer. The caller sets material colour and blend modes beforehand.
void DrawFlareAt(const VECTOR& at, const VECTOR& view, float toCamera, float scale, bool tilt) {
    const TaskWork* cam = CameraTaskWork;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, at.x - view.x * toCamera, at.y - view.y * toCamera, at.z - view.z * toCamera);
    if (cam != nullptr && cam->angle.y != 0) hxRotateY(nullptr, cam->angle.y);
    if (tilt && cam != nullptr && cam->angle.x != 0) hxRotateX(nullptr, cam->angle.x);
    hxScale(nullptr, scale, scale, scale);
    LateDrawSprite3D(Flare(), 0, kFlareAttr, kLateFlags);
    hxPopMatrix1();
}

// Takes a point from the car's own space to the world using position and yaw, the same two values
// DrawPatrolCar applies to the model.
VECTOR CarPoint(const TaskWork* w, const VECTOR& local) {
    const VECTOR t = Turned(local, w->angle.y);
    return VECTOR{w->position.x + t.x, w->position.y + t.y, w->position.z + t.z};
}

void DrawCarHeadlights(const TaskWork* w) {
    constexpr VECTOR kLamps[2] = {{-21.51f, 6.6f, 9.0f}, {-21.5f, 6.6f, -9.0f}};
    // The two lamps aim slightly to opposite sides, so they reach full brightness from slightly
    // different directions.
    constexpr float kAim[2] = {0.1f, -0.1f};
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendAdd);
    const VECTOR view = ViewTo(w->position);
    for (int32_t i = 0; i < 2; ++i) {
        const VECTOR forward = Turned(Unit(VECTOR{-1.0f, 0.0f, kAim[i]}), w->angle.y);
        // The view vector runs from camera to car, so the sign is flipped: 1 means the lamp points
        // straight at the camera, and a negative value means it points away and is skipped.
        const float k = -Dot(forward, view);
        if (k < 0.0f) continue;
        const float base = i == 0 ? (k - 0.5f) * 2.0f : (k - 0.2f) * 1.25f;
        // The cube makes the glare rise steeply near head-on. At k = 1 both lamps get base 1,
        // strength 1.1 and flare scale 2.75; lamp 0 at k = 0.5 gets base 0 and strength 0.1.
        const float strength = base * base * base + 0.1f;
        SetMaterialARGB(strength, 1.0f, 1.0f, 0.95f);
        DrawFlareAt(CarPoint(w, kLamps[i]), view, kLampToCamera, strength * 2.5f, false);
    }
    // Colour and blend modes are global draw state, so they go back to plain white and the usual
    // pair before the sirens or another object draws.
    SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendDest);
}

void DrawCarSirens(const TaskWork* w) {
    constexpr VECTOR kLamps[4] = {
        {3.7f, 18.3f, 6.0f}, {3.7f, 17.5f, 3.5f}, {3.7f, 17.5f, -3.5f}, {3.7f, 18.3f, -6.0f}};
    // The lamps of one colour are a quarter turn apart, so one is bright while the other is dim;
    // the second pair lies an eighth of a turn off the first.
    constexpr int32_t kBeams[4] = {0, 0x4000, 0x2000, 0x6000};
    SetBlendMode(0, kBlendSiren);
    SetBlendMode(1, kBlendAdd);
    const VECTOR view = ViewTo(w->position);
    for (int32_t i = 0; i < 4; ++i) {
        const int32_t a = kBeams[i] + w->user1.i;
        const VECTOR beam{hxCos(a), 0.0f, hxSin(a)};
        // The absolute value lets a beam flash when it points at the camera and again when it
        // points directly away, twice per turn. Strength runs from 0.3 side-on to 1.3 in line with
        // the view.
        const float d = std::fabs(Dot(beam, view));
        const float strength = d * d * d + 0.3f;
        if (i < 2)
            SetMaterialARGB(strength, 1.0f, 0.4f, 0.3f);
        else
            SetMaterialARGB(strength, 0.4f, 0.4f, 1.0f);
        DrawFlareAt(CarPoint(w, kLamps[i]), view, kSirenToCamera, strength * 0.6f, true);
    }
    SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendDest);
}

// The model is drawn first under its own depth compare mode, which is reset before the lamps. The
// lamps place themselves from world positions, so they are drawn after the car's matrix is popped.
void DrawPatrolCar(Task* task) {
    if (DrawsSkipped() || HighCamera()) return;
    const TaskWork* w = task->work;
    const NyruArt* art = GetNyruArt();
    SetDefaultDepthCompare(3);
    SetTexList(art->objectList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawActionEx(art->carAction, task->motionWork->words[0].f, 0);
    hxPopMatrix1();
    ResetDepthCompare();
    DrawCarHeadlights(w);
    DrawCarSirens(w);
    ResetMaterialColor();
}

// The land is taken off the dynamic land list before it is freed, so the list never holds a freed
// object. A null pointer means the load got no land, or that it has already been released.
void PatrolCarDestroy(Task* task) {
    auto* land = static_cast<OBJECT*>(task->work->user0.p);
    if (land == nullptr) return;
    RemoveDynamicLand(task, land);
    FreeDynamicLand(land);
    task->work->user0.p = nullptr;
}

void DrawPole(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    SetTexList(GetNyruArt()->objectList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    DrawObjectClip(GetNyruArt()->pole, 1.0f);
    hxPopMatrix1();
}

// The hand's own node position is its pivot, relative to the clock body whose matrix is current.
// Whole turns are masked out, so an angle of 0 or 65536 skips the rotation.
void DrawHand(const OBJECT* hand, int32_t angle) {
    if (hand == nullptr) return;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, hand->pos.x, hand->pos.y, hand->pos.z);
    if ((angle & 0xFFFF) != 0) hxRotateZ(nullptr, angle);
    DrawObjectClip(hand, 1.0f);
    hxPopMatrix1();
}

void DrawClock(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const auto* body = static_cast<const OBJECT*>(w->user0.p);
    if (body == nullptr) return;
    const Nyru0ClockTime t = Nyru0ClockReading(task);
    SetTexList(GetNyruArt()->objectList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawObjectClip(body, 1.0f);
    // The body's child node is the minute hand and that child's sibling is the hour hand. Angles
    // are negated to turn the hands clockwise. At 10:30 the hour hand gets 10 * 30 * 182 + 30 *
    // 182 / 2 = 57330 units, halfway between ten and eleven.
    DrawHand(body->child, -(t.minutes * 6 * kDegree));
    if (body->child != nullptr)
        DrawHand(body->child->sibling, -(t.hours * 30 * kDegree + t.minutes * kDegree / 2));
    hxPopMatrix1();
}

void ClockDestroy(Task* task) {
    task->work->flags = static_cast<uint16_t>(task->work->flags & ~kClockFlag);
}

void DrawHeli(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const NyruArt* art = GetNyruArt();
    SetTexList(art->objectList);
    // The control flags are replaced as a whole rather than added to, so the old word is saved
    // here and put back at the end.
    const uint32_t control = hxGetControlFlags();
    hxSetControlFlags(kHeliControl);
    SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    RotateAnglesZXY(&w->angle);
    DrawActionSortedEx(art->heliAction, task->work->user1.f, 0, 0);
    hxPopMatrix1();
    MATRIX m{};
    // The searchlight direction is built in a separate matrix, free of the camera and the
    // helicopter's pitch and roll: only its yaw and a fixed tilt count. The tilt of 0x2AAA is
    // 10922 units, about 60 degrees.
    hxUnitMatrix(&m);
    hxRotateY(&m, w->angle.y);
    hxRotateZ(&m, kSearchlightTilt);
    const VECTOR back{-1.0f, 0.0f, 0.0f};
    VECTOR direction{};
    hxTransformVector(&m, &back, &direction);
    // The bob moves the light's height by up to 10 units either way, following the angle that
    // Nyru0HeliExec advances.
    const VECTOR light{w->position.x, w->position.y + kHeliBob * hxSin(w->user0.i), w->position.z};
    DrawLensFlareDir(&light, &direction);
    ResetMaterialColor();
    hxSetControlFlags(control);
}

} // namespace

const ObjectList* GetNyru0ObjectList() {
    return &kList;
}

void Nyru0GrassLoad(Task* task) {
    // Patch numbers above 3 are clamped, because the same index reads both the art array and the
    // four-entry slot table.
    const uint32_t i = std::min<uint32_t>(task->work->value, 3);
    task->work->user0.p = GetNyruArt()->grass[i];
    task->work->user1.i = kGrassSlots[i];
    task->exec = Nothing;
    task->display = Nothing;
}

// Pole ---------------------------------------------------------------------------------------------------

void Nyru0PoleLoad(Task* task) {
    // A nonzero range result ends the load before anything is attached to the task.
    if (CheckRangeOut(task) != 0) return;
    task->destructor = Nothing;
    CreateCollision(task, &kPoleShape, 1, kObjectKind);
    task->exec = Nyru0PoleExec;
    task->display = DrawPole;
}

void Nyru0PoleExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    DrawPole(task);
    // Collision is registered anew on each turn, so the pole stops being solid on a frame where
    // this exec returns early.
    RegisterCollision(task->work);
}

// Clock --------------------------------------------------------------------------------------------------

void Nyru0ClockExec(Task* task) {
    TaskWork* w = task->work;
    // First turn: the hour, minute and frame counters are set and the callbacks attached. Control
    // then falls through, so the clock also counts, registers and draws on this same frame.
    if (w->mode == kTaskSetUp) {
        w->userWord = 0;
        w->user1.i = 0;
        w->userByte = kStartHour;
        w->mode = kTaskRunning;
        // A model already stored in user0 is kept; the stock clock is used when none is set.
        if (w->user0.p == nullptr) w->user0.p = GetNyruArt()->clock;
        w->flags |= kClockFlag;
        CreateCollision(task, &kClockShape, 1, kObjectKind);
        task->display = DrawClock;
        task->destructor = ClockDestroy;
    }
    // Three nested counters: frames in userWord, minutes in user1 and the hour in userByte. The
    // comparison comes after the increment, so the frame counter returns to zero on the call that
    // brings it to 361.
    if (++w->userWord > kClockFramesPerMinute) {
        w->userWord = 0;
        if (++w->user1.i > kMinutesPerHour) {
            w->user1.i = 0;
            if (++w->userByte > kHoursPerTurn) w->userByte = 0;
        }
    }
    RegisterCollision(w);
    DrawClock(task);
}

// DrawClock reads the time through this routine as well, so the hands and any caller agree. A
// missing clock or work reads as 0:00.
Nyru0ClockTime Nyru0ClockReading(const Task* clock) {
    if (clock == nullptr || clock->work == nullptr) return Nyru0ClockTime{0, 0};
    return Nyru0ClockTime{clock->work->userByte, clock->work->user1.i};
}

// Police car ---------------------------------------------------------------------------------------------

void Nyru0PatrolCarLoad(Task* task) {
    TaskWork* w = task->work;
    // If no land can be had, the car is still animated and drawn but is not solid; user0 then
    // stays null and the destructor has nothing to release.
    OBJECT* land = AllocDynamicLand();
    if (land != nullptr) {
        land->flags = 0x10;
        land->scl = VECTOR{1.0f, 1.0f, 1.0f};
        land->ang = w->angle;
        // Angle and position are copied once, before the land is added. Code that moved the car
        // later would have to update the land too.
        land->pos = w->position;
        land->model = GetNyruArt()->car->model;
        land->child = land->sibling = nullptr;
        // Solid, so players stand on the car.
        AddDynamicLand(kLandSolid, task, land);
    }
    w->user0.p = land;
    task->destructor = PatrolCarDestroy;
    task->exec = Nyru0PatrolCarExec;
    task->display = DrawPatrolCar;
}

void Nyru0PatrolCarExec(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    m->speed = VECTOR{0.0f, 0.0f, 0.0f};
    const MODEL* model = GetNyruArt()->car->model;
    // The near flag covers the model's radius plus 20 units and is rewritten each turn, so it
    // drops as soon as the player leaves. A car without a model uses 20 alone.
    if (IsPlayerInSphere(&w->position, (model != nullptr ? model->radius : 0.0f) + kCarNear) != 0)
        w->flags |= kNearFlag;
    else
        w->flags = static_cast<uint16_t>(w->flags & ~kNearFlag);
    const ACTION* action = GetNyruArt()->carAction;
    // With no motion the length counts as one frame, which keeps the wrap below well defined.
    const float frames =
        action != nullptr && action->motion != nullptr ? float(action->motion->frameCount) : 1.0f;
    m->words[0].f += kCarFrameStep;
    // Subtracting the length instead of resetting to zero keeps the fraction: in a 10-frame
    // motion, 9.8 + 0.4 wraps to 0.2.
    if (m->words[0].f >= frames) m->words[0].f -= frames;
    // A step of 0x600 units turns the sirens once in about 43 frames.
    w->user1.i += kSirenStep;
    DrawPatrolCar(task);
}

// Helicopter ---------------------------------------------------------------------------------------------

void Nyru0HeliLoad(Task* task) {
    TaskWork* w = task->work;
    w->user0.i = 0;
    const float r = static_cast<float>(host::rand()) / 32768.0f;
    // A random bob speed keeps several helicopters from moving in step. For example r = 0.5 gives
    // 0.75 * 256 = 192 units a frame, one bob in about 341 frames.
    w->userWord = static_cast<int16_t>((r + r * 0.5f) * 256.0f);
    w->user1.f = 0.0f;
    task->destructor = Nothing;
    task->exec = Nyru0HeliExec;
    task->display = DrawHeli;
}

void Nyru0HeliExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    ClearObjectHitFlags(w, task->motionWork);
    // The rotor sound is requested again each frame with a short life of its own, and not while an
    // event is active.
    if (EV_IsActive() == 0)
        PlaySEFollowInRange(kHeliSound, task, 1, kHeliSoundParameter, kHeliSoundLife, kHeliSoundRange, w);
    w->user0.i += w->userWord;
    w->user1.f += 1.0f;
    if (w->user1.f >= kHeliFrames) w->user1.f -= kHeliFrames;
    DrawHeli(task);
}
