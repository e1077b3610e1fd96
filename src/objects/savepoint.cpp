/*
 * Runs a gate that player 1 triggers once by touching it. The start mode allocates the record,
 * creates two child tasks for the posts and attaches the collision box; later modes draw first and
 * then test for contact, so a pass shows from the next frame on. The contact stores the restart
 * point and turns the runner's speed into spin, which SavePointSpin wears down while the posts tip
 * over. Drawing goes through model callbacks that receive only a node, so the record is handed to
 * them in Current.
 */
#include "objects/savepoint.h"

#include "angleutil.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "objects/airitembox.h"
#include "objects/checkpoint.h"
#include "objects/effects.h"
#include "objects/gameshared.h"
#include "objects/placedobject.h"
#include "objects/spriteeffects.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "render/rendererstate.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>

namespace {

constexpr int32_t kUpright = 0x4000;
constexpr int32_t kStartSpin = -0x4000;
constexpr int32_t kShowTimeFrames = 300;
constexpr int32_t kSparkleCount = 3;
// Just under 20 degrees a frame (3640 x 360 / 65536); the posts stay upright while they spin at
// least this fast.
constexpr int32_t kSpinSlow = 3640;
constexpr int32_t kTiltFrom = 8192, kTiltBase = 18386;
constexpr int32_t kPassSound = 10;
constexpr float kViewRadius = 20.0f;
constexpr uint32_t kLampWaiting = 59, kLampPassed = 60;
constexpr int32_t kPostTaskFlags = kTaskFlagTaskWork;
constexpr VECTOR kPostOffsetA = {-15.0f, 9.8f, 0.0f}, kPostOffsetB = {15.0f, 9.8f, 0.0f};

// The record of the save point that runs or draws now (the post drawing reads it).
SavePointWork* Current = nullptr;

int32_t S16(int32_t v) {
    return static_cast<int16_t>(v);
}

// The rotation of the save point (about z, then x, then y, by its non-0 angles).
void TurnBy(const TaskWork* w, const VECTOR* v, VECTOR* out) {
    MATRIX m;
    hxUnitMatrix(&m);
    if (w->angle.z != 0) hxRotateZ(&m, w->angle.z);
    if (w->angle.x != 0) hxRotateX(&m, w->angle.x);
    if (w->angle.y != 0) hxRotateY(&m, w->angle.y);
    // Turned by the matrix's upper part (hxTransformVector would normalise while the stack does).
    out->x = v->x * m.m[0][0] + v->y * m.m[1][0] + v->z * m.m[2][0];
    out->y = v->x * m.m[0][1] + v->y * m.m[1][1] + v->z * m.m[2][1];
    out->z = v->x * m.m[0][2] + v->y * m.m[1][2] + v->z * m.m[2][2];
}

// Adds the turned offsets to the positions the posts already have, so it must run only once, at
// start-up: a second call would move each post another 15 units outwards.
void SavePointPlacePosts(Task* task, SavePointWork* sp) {
    VECTOR a, b;
    TurnBy(task->work, &kPostOffsetA, &a);
    TurnBy(task->work, &kPostOffsetB, &b);
    VECTOR& pa = sp->postA->work->position;
    VECTOR& pb = sp->postB->work->position;
    pa = {pa.x + a.x, pa.y + a.y, pa.z + a.z};
    pb = {pb.x + b.x, pb.y + b.y, pb.z + b.z};
}

// Player 1's full speed, vertical part included, negative when the player runs through against the
// gate's facing. 0x4000 minus the player's Y angle puts both headings on the same zero: a player
// at angle 0 counts as 0x4000, so a gate at 0x4000 gives a positive speed and one at 0xC000 a
// negative one. Without a player the speed is 0.
float SavePointPassSpeed(const Task* task) {
    const TaskWork* player = PlayerTaskWorks[0];
    const PlayerWork* pw = PlayerWorks[0];
    if (GetPlayerTask(0) == nullptr || player == nullptr || pw == nullptr) return 0.0f;
    const VECTOR& v = pw->localSpeed;
    const float s = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return std::abs(DiffAngle(0x4000 - player->angle.y, task->work->angle.y)) > 0x4000 ? -s : s;
}

void SavePointRun(Task* task, SavePointWork* sp) {
    TaskWork* w = task->work;
    sp->postA->work->angle = {w->angle.x + sp->tilt, w->angle.y - sp->spin, w->angle.z + sp->angleZ};
    sp->postB->work->angle = {w->angle.x + sp->tilt, w->angle.y + sp->spin, w->angle.z + sp->angleZ};
    const CollisionInfo* c = w->collision;
    // Only the waiting mode reacts, so the restart point, the status and the sound are set once
    // per gate. Other objects and other players touching the box are ignored.
    if (w->mode == kSavePointWaiting && c != nullptr && (c->flags & CollisionHitNow) != 0 &&
        c->lastPartner != nullptr && GetPlayerTask(0) != nullptr &&
        c->lastPartner->owner == GetPlayerTask(0)) {
        w->mode = kSavePointSpinning;
        // 10 degrees of spin a frame for each unit of speed: speed 3 gives 30 degrees, or 5461
        // angle units. The sign carries over, so the posts spin the other way for a runner from
        // behind.
        sp->spinSpeed = static_cast<int32_t>(SavePointPassSpeed(task) * 10.0f * 65536.0f / 360.0f);
        sp->showTime = kShowTimeFrames;
        if (const TaskWork* player = PlayerTaskWorks[0]) SetRestartPoint(&player->position, &player->angle);
        if (task->setStatus != nullptr) SetObjectStatusDone(task);
        PlaySE(kPassSound, nullptr, 0, 0);
    }
    if (c != nullptr) RegisterCollision(w);
}

void SavePointSpin(Task* task, SavePointWork* sp) {
    const TaskWork* player = PlayerTaskWorks[0];
    if (GetPlayerTask(0) == nullptr || player == nullptr) return;
    int32_t tilt = S16(sp->tilt + sp->tiltSpeed);
    const int32_t spin = S16(sp->spin + sp->spinSpeed);
    // The cast cuts towards 0, so even a speed of 1 becomes 0 and the spin really ends instead of
    // creeping on. From 5461 it takes about 80 frames to fall below kSpinSlow.
    const int32_t spinSpeed = S16(static_cast<int32_t>(static_cast<float>(S16(sp->spinSpeed)) * 0.995f));
    int32_t tiltSpeed = S16(sp->tiltSpeed);
    const int32_t g = std::abs(spinSpeed);
    if (g < kSpinSlow) {
        // The tipping starts gently, is fastest halfway and eases out. With the spin at rest, a
        // tilt of 16384 gives h = 2002 and a speed of -88, 8192 gives -363 or so, and the speed
        // shrinks with the tilt from there. A faster spin weakens the pull through kSpinSlow - g.
        const int32_t h = tilt > kTiltFrom ? kTiltBase - tilt : tilt;
        tiltSpeed = S16(-static_cast<int32_t>(static_cast<float>(h) * 0.1f *
                                              static_cast<float>(kSpinSlow - g) / 8192.0f));
    }
    sp->tilt = tilt;
    sp->spin = spin;
    sp->spinSpeed = spinSpeed;
    sp->tiltSpeed = tiltSpeed;
    // Both speeds must be 0. The tilt speed is cut to 0 once the tilt is 22 or less, so the posts
    // come to rest almost flat, not at exactly 0.
    if (tiltSpeed == 0 && spinSpeed == 0) {
        task->work->mode = kSavePointPassed;
        return;
    }
    // One sparkle a frame on the first three frames of the spin, from 4 units above the player's
    // position.
    if (sp->sparkles < kSparkleCount) {
        const VECTOR at{player->position.x, player->position.y + 4.0f, player->position.z};
        const VECTOR down{0.0f, -0.3f, 0.0f};
        CreateSparkle(&at, &down, 0.1f, 910);
        ++sp->sparkles;
    }
}

void SavePointShowTime(SavePointWork* sp) {
    static NumberLayout layout = {};
    static bool placed = false;
    // The layout is worked out on the first call, from the screen scale at that moment, and then
    // shared by all save points.
    if (!placed) {
        const float sx = ScreenScaleX(), sy = ScreenScaleY();
        layout = {450.0f * sx, 400.0f * sy, sx, sy, 30.0f * sx, 0.0f};
        placed = true;
    }
    if (sp->showTime <= 0) return;
    --sp->showTime;
    // Tens of frames since the pass. Frames 1 to 9 show the time, 10 to 19 hide it, and so on up
    // to 110 to 119; from 120 on it stays until the count reaches 0.
    const int32_t e = (kShowTimeFrames - sp->showTime) / 10;
    if (e <= 11 && (e & 1) != 0) return; // blinks for the first 120 frames
    const RestartPoint& p = GetRestartPoint();
    DrawColonNumberPair(&layout, p.minutes, p.seconds);
}

// Called back for the two post nodes while the model tree is drawn. Current must be set before
// that, which SavePointDisplay does itself because it is also installed as the task's display
// function.
void SavePointDrawPost(OBJECT* node) {
    const SavePointWork* sp = Current;
    if (sp == nullptr) return;
    SetMaterialARGB(1.0f, 0.0f, 0.0f, 0.0f);
    hxTranslateCurrentV(&node->pos);
    const bool a = node == GetCommonModel(CommonModel::kSavePostA);
    const int32_t spin = a ? sp->spin : -sp->spin;
    if (spin != 0) hxRotateY(nullptr, spin);
    if (sp->tilt != 0) hxRotateX(nullptr, sp->tilt);
    DrawModelClip(node->model, 1.0f);
    ResetMaterialColor();
}

void SavePointDisplay(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped() || IsSphereVisible(&w->position, kViewRadius) == 0) return;
    SavePointWork* sp = GetSavePointWork(task);
    if (sp == nullptr) return;
    Current = sp;
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    RotateAnglesZXY(&w->angle);
    SetCommonTexList();
    const uint32_t lamp = w->mode == kSavePointWaiting ? kLampWaiting : kLampPassed;
    for (CommonModel post : {CommonModel::kSavePostA, CommonModel::kSavePostB}) {
        MATERIAL* m = GetCommonModel(post)->model->materials;
        // The post models are shared by all save points, so the lamp texture is set again before
        // each draw. Only the low 16 bits are replaced; the upper ones are kept.
        m->texture = (m->texture & 0xFFFF0000u) | lamp;
    }
    const NodeOverride overrides[] = {
        {const_cast<OBJECT*>(GetCommonModel(CommonModel::kSavePostA)), SavePointDrawPost},
        {const_cast<OBJECT*>(GetCommonModel(CommonModel::kSavePostB)), SavePointDrawPost},
        {nullptr, nullptr}};
    DrawObjectTreeOverride(const_cast<OBJECT*>(GetCommonModel(CommonModel::kSavePoint)), overrides);
    hxPopMatrix1();
}

// The work and both posts, or the object goes (it may spawn again later).
bool SavePointStartUp(Task* task) {
    static const CollisionShape kShape = {0,     ShapeBox, 0xB0, 0xE0, 0,        {0.0f, 6.0f, 1.0f},
                                          12.0f, 4.0f,     0.5f, 0.0f, {0, 0, 0}};
    TaskWork* w = task->work;
    w->mode = kSavePointWaiting;
    auto* sp = static_cast<SavePointWork*>(GameCalloc(1, sizeof(SavePointWork)));
    if (sp != nullptr) *sp = SavePointWork{};
    task->work4->words[0].p = sp;
    // Installed before the first failure return, so that freeing the task after a failed start
    // also releases the record.
    task->destructor = TaskFreeWork4Data;
    task->display = SavePointDisplay;
    if (sp == nullptr) return false;
    sp->postA = CreateChildTask(kPostTaskFlags, EmptyFunction, task);
    sp->postB = CreateChildTask(kPostTaskFlags, EmptyFunction, task);
    if (sp->postA == nullptr || sp->postB == nullptr) return false;
    CreateCollision(task, &kShape, 1, 4);
    SavePointPlacePosts(task, sp);
    sp->tilt = kUpright;
    sp->spin = kStartSpin;
    if (task->setStatus != nullptr) {
        SetObjectStatusPersist(task);
        // A gate already passed comes back with its posts lying down and in the passed mode, so it
        // neither triggers again nor shows a time. Without a set status this cannot be remembered.
        if (IsObjectStatusDone(task) != 0) {
            sp->tilt = 0;
            w->mode = kSavePointPassed;
        }
    }
    return true;
}

} // namespace

void ObjectSavePoint(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    SavePointWork* sp = GetSavePointWork(task);
    Current = sp;
    switch (task->work->mode) {
    case kSavePointStart:
        if (!SavePointStartUp(task)) FreeTask(task); // the destructor frees the work, the children go with it
        return;
    case kSavePointWaiting:
        SavePointDisplay(task);
        SavePointRun(task, sp);
        break;
    case kSavePointSpinning:
        SavePointDisplay(task);
        SavePointRun(task, sp);
        SavePointSpin(task, sp);
        SavePointShowTime(sp);
        break;
    default:
        SavePointDisplay(task);
        SavePointRun(task, sp);
        SavePointShowTime(sp);
        break;
    }
}

SavePointWork* GetSavePointWork(const Task* task) {
    return task != nullptr && task->work4 != nullptr ? static_cast<SavePointWork*>(task->work4->words[0].p)
                                                     : nullptr;
}
