/*
 * Drives the placed objects of the sand-board course: gate, jump, land obstacles, pillars, cacti
 * and frog. A load function picks a model or record, often by the task's value, and hands it with
 * a TaskInfo to SetupTaskFromInfo; the init stores it in the work and the exec then moves, draws
 * and tests the object each frame. Objects that react to touch read the hit flag first and
 * register their collision again afterwards, while obstacles and pillars are land objects whose
 * node must be removed by their destructor. Gates feed SandTrickScore, and large pillars use the
 * dust and the vibration shared with the rest of the course.
 */
#include "minigames/sandcourse.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/scenery.h"
#include "content/modules.h"
#include "content/sandboardart.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "minigames/sandboard.h"
#include "minigames/sandroll.h"
#include "objects/gameutil.h"
#include "objects/placedobject.h"
#include "objects/spriteeffects.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/goalfigures.h"
#include "task.h"
#include "taskmode.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint8_t kKindObject = 4;
constexpr uint32_t kObstacleLand = 0x1;
constexpr uint32_t kMovingLand = 0x8000001;
constexpr float kTwoPi = 6.283184f;

constexpr int32_t kGateSound = 21;
constexpr int32_t kRumbleSound = 732, kPillarStopSound = 733, kBurstSound = 734;
constexpr float kPillarReach = 800.0f, kPillarSpeed = 2.0f, kLargePillar = 10.0f, kShakeReach = 500.0f;

constexpr int32_t kPieces = 5;
constexpr int16_t kPieceFrames = 120;
constexpr float kPieceFade = 0.01f, kPieceFall = 0.027222224f, kPieceLift = 0.92f, kPieceCarry = 1.5f;
constexpr float kPieceSpin = 182.0f;
constexpr float kBurstRaise = 10.0f, kBurstSize = 1.0f;

constexpr int32_t kSwayFull = 5461;
constexpr float kSwaySpeed = 1.84f;
constexpr int32_t kSwayPhaseStep = 910, kSwayDecay = 18;

constexpr int32_t kFrogHiddenFlag = 230;
constexpr float kFrogRaise = 10.0f, kFrogBob = 2.5f;
constexpr uint8_t kFrogStart = 0, kFrogWatching = 2;

// Stays below 1 as long as host::rand() stays below 32768. PieceInit draws from the same sequence
// ten times for each piece, so adding or dropping a call shifts the values that follow.
float Random01() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

// A negative scale.z carries the size in tenths: -25 gives 2.5 and -10 gives 1. Zero or above
// means the plain size of 1.
float ObstacleScale(const TaskWork* w) {
    return w->scale.z >= 0.0f ? 1.0f : w->scale.z * -0.1f;
}

float DistanceSq(const VECTOR& a, const VECTOR& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

void DrawAt(const OBJECT* object, const VECTOR& at, const ANGLE3& angles, float scale, TEXLIST* list) {
    if (object == nullptr || DrawsSkipped()) return;
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &at);
    RotateAnglesZXY(&angles);
    if (scale != 1.0f) hxScaleUniform(scale);
    SetTexListOrLevel(list);
    DrawObject(object);
    hxPopMatrix1();
}

// `v` turned as a draw turns the model: Z, then X, then Y.
VECTOR TurnZXY(const VECTOR& v, const ANGLE3& a) {
    MATRIX m;
    hxUnitMatrix(&m);
    if (a.z != 0) hxRotateZ(&m, a.z);
    if (a.x != 0) hxRotateX(&m, a.x);
    if (a.y != 0) hxRotateY(&m, a.y);
    VECTOR out{};
    hxTransformVector(&m, &v, &out);
    return out;
}

// Writes the land's vertical step of this frame into each block. The pillar calls it every frame,
// with 0 while it stands, because the last step would otherwise stay in the blocks. A task without
// work3 is passed over.
void SetLandPush(Task* task, float dy) {
    if (task->work3 == nullptr) return;
    for (TaskWork3Block& b : task->work3->block) {
        b.words[4].f = 0.0f;
        b.words[5].f = dy;
        b.words[6].f = 0.0f;
    }
}

// Reads and clears the hit flag together, so one hit is acted on once and not again on the next
// frame. A task without collision never reports a touch.
bool TakeTouch(TaskWork* w) {
    if (w->collision == nullptr || (w->collision->flags & CollisionHitNow) == 0) return false;
    w->collision->flags = static_cast<uint16_t>(w->collision->flags & ~CollisionHitNow);
    return true;
}

// Records: a model and what the object collides with.
struct ShapeRecord {
    const OBJECT* model;
    CollisionShapeList shapes;
};

constexpr CollisionShape kGateShape{0,     ShapeBox, 0x70, 0, 0,        {0.0f, 44.0f, 0.0f},
                                    30.0f, 44.0f,    0.1f, 0, {0, 0, 0}};
constexpr CollisionShape kSmallCactusShapes[2] = {
    {0, ShapeTube, 0x70, 0, 0, {0.0f, 16.0f, 0.0f}, 10.0f, 16.0f, 0.0f, 0, {0, 0, 0}},
    {0, ShapeTube, 0x70, 0, 0, {0.0f, 11.0f, 0.0f}, 9.0f, 11.0f, 0.0f, 0, {0, 0, 0}}};
constexpr CollisionShape kLargeCactusShapes[3] = {
    {0, ShapeTube, 0x70, 0, 0, {0.0f, 71.0f, 0.0f}, 8.0f, 71.0f, 0.0f, 0, {0, 0, 0}},
    {0, ShapeTube, 0x70, 0, 0, {0.0f, 71.0f, 0.0f}, 8.0f, 71.0f, 0.0f, 0, {0, 0, 0}},
    {0, ShapeTube, 0x70, 0, 0, {0.0f, 71.0f, 0.0f}, 9.0f, 71.0f, 0.0f, 0, {0, 0, 0}}};

// A value outside the range falls back to the first variant: with a count of 3, both 3 and -1 give
// 0. The result is therefore a valid index for the tables used here.
int32_t Variant(const TaskWork* w, int32_t count) {
    const int32_t v = static_cast<int32_t>(w->value);
    return v >= 0 && v < count ? v : 0;
}

// The gate.
void GateInit(Task* task, void* arg) {
    const auto* r = static_cast<const ShapeRecord*>(arg);
    CollisionInitFromList(task, &r->shapes, &kKindObject);
    task->work->user0.p = const_cast<OBJECT*>(r->model);
    task->work->userByte = 0; // not scored yet
}

// The gate and the large cacti draw their model (user0) as placed; the small cacti only while whole.
void DrawPlaced(Task* task) {
    const TaskWork* w = task->work;
    DrawAt(static_cast<const OBJECT*>(w->user0.p), w->position, w->angle, 1.0f, nullptr);
}

void DrawSmallCactus(Task* task) {
    if (task->work->mode == 0) DrawPlaced(task);
}

const TaskInfo kGateInfo = {0, kTaskFlagTaskWork, GateInit, SandGateExec, DrawPlaced, nullptr};

// The land obstacles: the land node in user0, the near radius in user1; the model by the variant.
const OBJECT* ObstacleModel(const TaskWork* w) {
    // The load function picks the land model with this and DrawObstacle asks again each frame, so
    // the task's value must not change while the obstacle lives, or the drawn and the solid shapes
    // would differ.
    const SandArt& a = GetSandArt();
    const OBJECT* const models[3] = {a.statue, a.rock, a.rockyHead};
    return models[Variant(w, 3)];
}

void ObstacleDestructor(Task* task) {
    RemoveLandObject(task, static_cast<OBJECT*>(task->work->user0.p));
    task->work->user0.p = nullptr;
}

void ObstacleInit(Task* task, void* arg) {
    TaskWork* w = task->work;
    const auto* model = static_cast<const OBJECT*>(arg);
    OBJECT* node = model != nullptr ? CreateLandObjectNode(model) : nullptr;
    if (node == nullptr) {
        // The destructor is taken off first, because it would hand the missing node to
        // RemoveLandObject.
        task->destructor = nullptr;
        DestroyTask(task);
        return;
    }
    const float s = ObstacleScale(w);
    SetLandObjectTransform(node, w, s);
    AddLandObject(task, node, kObstacleLand, s);
    w->user0.p = node;
    // user1 keeps twice the model's radius without the scale; the exec multiplies it by the scale.
    // A radius of 50 with scale.z at -20 gives 100 here and a near radius of 200 there. A node
    // without a model gets 0.
    w->user1.f = model->model != nullptr ? 2.0f * model->model->radius : 0.0f;
}

void DrawObstacle(Task* task) {
    const TaskWork* w = task->work;
    DrawAt(ObstacleModel(w), w->position, w->angle, ObstacleScale(w), nullptr);
}

const TaskInfo kObstacleInfo = {0,       kTaskFlagTaskWork, ObstacleInit, SandLandObstacleExec,
                                nullptr, ObstacleDestructor};

// The pillars.
struct PillarRecord {
    const OBJECT* model;
    SandDustLook dust;
};
// The pillar's travel. base is the placed position and stays fixed; offset runs from 0 to target
// in steps of speed, and both target and speed carry the sign of the direction. record points into
// the records that live for the process. done is handed to the dust by address and becomes 1 on
// arrival, so it has to stay in this work for the pillar's whole life.
struct PillarWork {
    OBJECT* node;
    const PillarRecord* record;
    VECTOR base;
    float offset, target, speed, scale, radius;
    uint8_t done, large;
};
constexpr VECTOR kPillarDust[7] = {{0, 4, 0},   {40, 2, 0},    {20, 3, 35}, {-20, 3, 35},
                                   {-40, 2, 0}, {-20, 3, -35}, {20, 3, -35}};

PillarWork* PillarOf(Task* task) {
    return reinterpret_cast<PillarWork*>(task->motionWork);
}

// Rebuilds the position from base each time, so no rounding error gathers over the travel. The
// shift runs along the pillar's own turned Y axis and starts at scale.x: upright, with base.y at
// 100 and scale.x at -60, the pillar stands at 40 for offset 0 and at 100 for offset 60.
void PillarPlace(Task* task) {
    TaskWork* w = task->work;
    const PillarWork* p = PillarOf(task);
    const VECTOR up = TurnZXY(VECTOR{0.0f, w->scale.x + p->offset, 0.0f}, w->angle);
    w->position = {p->base.x + up.x, p->base.y + up.y, p->base.z + up.z};
}

// The sound goes first, since the rumble may still be running if the pillar is removed on its way;
// then the land node is withdrawn.
void PillarDestructor(Task* task) {
    PillarWork* p = PillarOf(task);
    if (p == nullptr) return;
    StopOwnerSE(task);
    RemoveLandObject(task, p->node);
    p->node = nullptr;
}

void PillarInit(Task* task, void* arg) {
    TaskWork* w = task->work;
    PillarWork* p = PillarOf(task);
    p->record = static_cast<const PillarRecord*>(arg);
    p->node = p->record->model != nullptr ? CreateLandObjectNode(p->record->model) : nullptr;
    if (p->node == nullptr) {
        task->destructor = nullptr;
        DestroyTask(task);
        return;
    }
    // Saved before PillarPlace, which overwrites the position it was read from.
    p->base = w->position;
    p->offset = 0.0f;
    p->scale = ObstacleScale(w);
    p->radius = p->record->model->model != nullptr ? 2.0f * p->record->model->model->radius : 0.0f;
    // A travel of at least 10 in either direction counts as large; only such pillars get the dust,
    // the sounds and the vibration.
    p->large = std::fabs(w->scale.y) >= kLargePillar ? 1 : 0;
    PillarPlace(task);
    SetLandObjectTransform(p->node, w, p->scale);
    AddLandObject(task, p->node, kMovingLand, p->scale);
    w->mode = static_cast<uint8_t>(SandPillarMode::kWaiting);
}

void DrawPillar(Task* task) {
    const TaskWork* w = task->work;
    const PillarWork* p = PillarOf(task);
    DrawAt(p->record->model, w->position, w->angle, p->scale, nullptr);
}

const TaskInfo kPillarInfo = {sizeof(PillarWork), kTaskFlagTaskWork | kTaskFlagWork3,
                              PillarInit,         SandPillarExec,
                              DrawPillar,         PillarDestructor};

// The small cacti and their pieces.
struct PieceWork {
    VECTOR velocity;
    ANGLE3 spin;
    float alpha;
    int16_t timer;
};

PieceWork* PieceOf(Task* task) {
    return reinterpret_cast<PieceWork*>(task->motionWork);
}

// Starts a piece at player 1, not at the cactus, and lets it fly on with 1.5 times the player's
// speed. Without a player it keeps the position it was created with, and without motion work the
// speed counts as 0.
void PieceInit(Task* task, void*) {
    TaskWork* w = task->work;
    PieceWork* p = PieceOf(task);
    p->alpha = 1.0f;
    p->timer = kPieceFrames;
    VECTOR speed{0.0f, 0.0f, 0.0f};
    if (PlayerMotionWorks[0] != nullptr) speed = PlayerMotionWorks[0]->speed;
    const TaskWork* player = PlayerTaskWorks[0];
    if (player != nullptr) {
        w->position = player->position;
        if (player->collision != nullptr && player->collision->shapeCount > 0) {
            const CollisionShape& s = player->collision->shapes[0];
            const float length = std::sqrt(speed.x * speed.x + speed.y * speed.y + speed.z * speed.z);
            // Moves the start from the centre of the player's first shape along the direction of
            // travel by the shape's a. Speed (3, 0, 4) has length 5; with a at 10, k is 2 and the
            // shift is (6, 0, 8). Standing still gives k = 0 and avoids the division by zero.
            const float k = length > 0.0f ? s.a / length : 0.0f;
            w->position = {player->position.x + s.offset.x + speed.x * k,
                           player->position.y + s.offset.y + speed.y * k,
                           player->position.z + s.offset.z + speed.z * k};
        }
    }
    w->angle = {static_cast<int32_t>(Random01() * 65536.0f), static_cast<int32_t>(Random01() * 65536.0f),
                static_cast<int32_t>(Random01() * 65536.0f)};
    VECTOR u{Random01(), Random01(), Random01()};
    const float ul = std::sqrt(u.x * u.x + u.y * u.y + u.z * u.z);
    if (ul > 0.0f) u = {u.x / ul, u.y / ul, u.z / ul};
    // g lies between -0.5 and 0.5 and scales the unit vector u, so it sets both the strength and
    // the sign of the scatter. The added lift of 0.92 alone is used up by the fall of about 0.0272
    // a frame after some 34 frames.
    const float g = Random01() - 0.5f;
    p->velocity = {g * u.x + kPieceCarry * speed.x, g * u.y + kPieceCarry * speed.y + kPieceLift,
                   g * u.z + kPieceCarry * speed.z};
    p->spin = {static_cast<int32_t>(Random01() * kPieceSpin), static_cast<int32_t>(Random01() * kPieceSpin),
               static_cast<int32_t>(Random01() * kPieceSpin)};
}

void DrawPiece(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    // Fog is off and blending is on while the piece fades by its alpha; the material colour and
    // the fog are put back afterwards, so that what is drawn next does not inherit them.
    SuspendFog();
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    SetMaterialARGB(PieceOf(task)->alpha, 1.0f, 1.0f, 1.0f);
    DrawAt(GetSandArt().cactusPiece, w->position, w->angle, 1.0f, nullptr);
    ResetMaterialColor();
    RestoreFog();
}

const TaskInfo kPieceInfo = {sizeof(PieceWork),   kTaskFlagTaskWork, PieceInit,
                             SandCactusPieceExec, DrawPiece,         nullptr};

// The large cacti: the sway in the second work.
struct SwayWork {
    // baseX is the placed tilt, kept because the exec overwrites angle.x each frame. phase and
    // amplitude are angles with 65536 to the full turn.
    int32_t baseX, phase, amplitude;
};

SwayWork* SwayOf(Task* task) {
    return reinterpret_cast<SwayWork*>(task->motionWork);
}

void SmallCactusInit(Task* task, void* arg) {
    const auto* r = static_cast<const ShapeRecord*>(arg);
    CollisionInitFromList(task, &r->shapes, &kKindObject);
    task->work->user0.p = const_cast<OBJECT*>(r->model);
    task->work->mode = 0;
}

const TaskInfo kSmallCactusInfo = {
    0, kTaskFlagTaskWork, SmallCactusInit, SandSmallCactusExec, DrawSmallCactus, nullptr};

void LargeCactusInit(Task* task, void* arg) {
    const auto* r = static_cast<const ShapeRecord*>(arg);
    CollisionInitFromList(task, &r->shapes, &kKindObject);
    task->work->user0.p = const_cast<OBJECT*>(r->model);
    SwayWork* s = SwayOf(task);
    *s = SwayWork{task->work->angle.x, 0, 0};
}

const TaskInfo kLargeCactusInfo = {sizeof(SwayWork),    kTaskFlagTaskWork, LargeCactusInit,
                                   SandLargeCactusExec, DrawPlaced,        nullptr};

// The frog: its bob counter (degrees) in userWord.
void FrogInit(Task* task, void*) {
    task->work->mode = kFrogStart;
    task->work->userWord = 0;
}

// Drawn unless story event flag 230 hides it: the body raised by the bob, and its second part turning by
// the bob's angle.
void DrawFrog(Task* task) {
    const TaskWork* w = task->work;
    if (w->mode < kFrogWatching || GetEventFlag(kFrogHiddenFlag) != 0 || DrawsSkipped()) return;
    // Degrees to 65536 a turn: 90 becomes 16384, where the sine is 1 and the bob reaches 2.5. With
    // the fixed raise of 10 the body moves between 7.5 and 12.5 above its position.
    const int32_t turn = w->userWord * 65536 / 360;
    const float bob = kFrogBob * hxSin(turn);
    const SandArt& a = GetSandArt();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y + kFrogRaise + bob, w->position.z);
    RotateAnglesZXY(&w->angle);
    SetTexList(GetLinkedTexList(kSandFrogArchive));
    DrawObject(a.frogBody);
    // Turned inside the body's matrix, so the second part follows the body's place and angles and
    // spins on top of them.
    hxRotateY(nullptr, turn);
    DrawObject(a.frogPart);
    hxPopMatrix1();
}

const TaskInfo kFrogInfo = {0, kTaskFlagTaskWork, FrogInit, SandFrogExec, DrawFrog, nullptr};

// The jump: land scenery that the board reads as a ramp.
constexpr uint8_t kRampId = 9;
void JumpInit(Task* task, void* arg) {
    // The id and the model in user1 are set before InitLandSceneryObject is called, so that it
    // finds them in the work.
    task->work->id = kRampId;
    task->work->user1.p = arg;
    InitLandSceneryObject(task);
}

const TaskInfo kJumpInfo = {0, kTaskFlagTaskWork, JumpInit, nullptr, nullptr, nullptr};

// The records, from the level's models.
struct Records {
    ShapeRecord gate;
    ShapeRecord smallCacti[2];
    ShapeRecord cacti[3];
    PillarRecord pillars[3];
};

const Records& GetRecords() {
    // Built on the first call and kept for the process, because tasks hold pointers into it. The
    // model pointers are copied from GetSandArt() at that moment, so the first object must not be
    // loaded before the art is there.
    static const Records* r = [] {
        const SandArt& a = GetSandArt();
        auto* k = new Records();
        k->gate = {a.gate, {&kGateShape, 1}};
        for (int i = 0; i < 2; ++i)
            k->smallCacti[i] = {a.smallCacti[i], {&kSmallCactusShapes[i], 1}};
        for (int i = 0; i < 3; ++i) {
            k->cacti[i] = {a.cacti[i], {&kLargeCactusShapes[i], 1}};
            k->pillars[i] = {a.pillars[i], {kPillarDust, 7, 10.0f}};
        }
        return k;
    }();
    return *r;
}

} // namespace

void SandGateLoad(Task* task) {
    SetupTaskFromInfo(task, &kGateInfo, const_cast<ShapeRecord*>(&GetRecords().gate));
}

void SandJumpInit(Task* task) {
    SetupTaskFromInfo(task, &kJumpInfo, GetSandArt().jump);
}

void SandLandObstacleLoad(Task* task) {
    SetupTaskFromInfo(task, &kObstacleInfo, const_cast<OBJECT*>(ObstacleModel(task->work)));
}

void SandPillarLoad(Task* task) {
    SetupTaskFromInfo(task, &kPillarInfo,
                      const_cast<PillarRecord*>(&GetRecords().pillars[Variant(task->work, 3)]));
}

void SandSmallCactusLoad(Task* task) {
    SetupTaskFromInfo(task, &kSmallCactusInfo,
                      const_cast<ShapeRecord*>(&GetRecords().smallCacti[Variant(task->work, 2)]));
}

void SandLargeCactusLoad(Task* task) {
    SetupTaskFromInfo(task, &kLargeCactusInfo,
                      const_cast<ShapeRecord*>(&GetRecords().cacti[Variant(task->work, 3)]));
}

void SandFrogLoad(Task* task) {
    SetupTaskFromInfo(task, &kFrogInfo, nullptr);
}

// Scores once: the touch sets userByte, and from then on the gate is drawn but no longer registers
// its collision. The touch is tested before registering, so it is a hit left by an earlier
// registration.
void SandGateExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    DrawPlaced(task);
    if (w->userByte != 0) return;
    if (TakeTouch(w)) {
        SandTrickScore();
        PlaySE(kGateSound, task, 1, 0);
        w->userByte = 1;
        return;
    }
    RegisterCollision(w);
}

void SandLandObstacleExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    DrawObstacle(task);
    CheckPlayerNear(w, w->user1.f * ObstacleScale(w));
}

// Waits until player 1 is within 800, travels by scale.y at 2 a frame, then stands for good. A
// travel of 60 takes 30 frames; one of 0 ends in the first moving frame. Each mode sets the land
// push, and the shared tail draws the pillar, moves its land shape and runs its children.
void SandPillarExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    PillarWork* p = PillarOf(task);
    switch (static_cast<SandPillarMode>(w->mode)) {
    case SandPillarMode::kWaiting: {
        const TaskWork* player = PlayerTaskWorks[0];
        if (player != nullptr && DistanceSq(player->position, w->position) < kPillarReach * kPillarReach) {
            p->target = w->scale.y;
            p->speed = w->scale.y >= 0.0f ? kPillarSpeed : -kPillarSpeed;
            p->done = 0;
            w->mode = static_cast<uint8_t>(SandPillarMode::kMoving);
            if (p->large != 0) {
                SandStartDust(task, &w->position, &p->record->dust, &p->done);
                PlaySEFollowTimed(kRumbleSound, task, 1, 0, 2, w);
            }
        }
        SetLandPush(task, 0.0f);
        break;
    }
    case SandPillarMode::kMoving: {
        const float before = w->position.y;
        p->offset += p->speed;
        // The test follows the direction of travel, and overshoot is cut back: for a target of 61
        // the offset goes from 60 to 62 and is set to 61, so the pillar stops exactly at its
        // target.
        const bool reached = p->speed >= 0.0f ? p->offset >= p->target : p->offset <= p->target;
        if (reached) {
            p->offset = p->target;
            p->done = 1;
            w->mode = static_cast<uint8_t>(SandPillarMode::kDone);
        }
        PillarPlace(task);
        if (p->large != 0) {
            if (reached) {
                StopOwnerSE(task);
                PlaySE3D(kPillarStopSound, task, 1, 0, w->position.x, w->position.y, w->position.z);
            } else {
                PlaySEFollowTimed(kRumbleSound, task, 1, 0, 2, w);
            }
            SandVibrateNear(&w->position, kShakeReach);
        }
        // Uses the real change of height, not the speed, so a shortened last step or a tilted
        // pillar gives the right value.
        SetLandPush(task, w->position.y - before);
        break;
    }
    case SandPillarMode::kDone:
        SetLandPush(task, 0.0f);
        break;
    }
    DrawPillar(task);
    // Comes after the move, so the solid shape stands where the pillar was just drawn.
    SetLandObjectTransform(p->node, w, p->scale);
    CheckPlayerNear(w, p->radius * p->scale);
    RunChildTasks(task);
}

// Whole until touched, then only a parent for its pieces. The touch frame makes the burst and the
// five pieces and returns without registering, so the cactus can no longer be hit. From then on it
// runs its children until none is left and only then removes itself; if no piece could be made,
// that happens on the next frame.
void SandSmallCactusExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        DrawSmallCactus(task);
        if (TakeTouch(w)) {
            const VECTOR burst{w->position.x, w->position.y + kBurstRaise, w->position.z};
            CreateExplosionSprite(&burst, kBurstSize);
            for (int32_t i = 0; i < kPieces; ++i)
                CreateChildTaskFromInfo(task, &kPieceInfo, nullptr);
            PlaySE3D(kBurstSound, task, 1, 0, w->position.x, w->position.y, w->position.z);
            w->mode = kTaskRunning;
            return;
        }
        RegisterCollision(w);
        return;
    }
    if (task->child != nullptr) {
        RunChildTasks(task);
        return;
    }
    DeleteSetObject(task);
}

// Draws before moving, so the first picture shows the piece at its start. It flies for 120 frames,
// fades by 0.01 a frame for about 100 more, and is destroyed one run after the alpha reaches 0.
// Falling and spinning go on through the fade.
void SandCactusPieceExec(Task* task) {
    TaskWork* w = task->work;
    PieceWork* p = PieceOf(task);
    DrawPiece(task);
    w->position = {w->position.x + p->velocity.x, w->position.y + p->velocity.y,
                   w->position.z + p->velocity.z};
    w->angle = {(w->angle.x + p->spin.x) & 0xFFFF, (w->angle.y + p->spin.y) & 0xFFFF,
                (w->angle.z + p->spin.z) & 0xFFFF};
    p->velocity.y -= kPieceFall;
    switch (w->mode) {
    case kSandPieceFlying:
        if (--p->timer <= 0) w->mode = kSandPieceFading;
        break;
    case kSandPieceFading:
        p->alpha -= kPieceFade;
        if (p->alpha <= 0.0f) {
            p->alpha = 0.0f;
            w->mode = kSandPieceGone;
        }
        break;
    default:
        DestroyTask(task);
        break;
    }
}

int32_t SandCactusSwayFor(float forwardSpeed) {
    return kSwayFull * static_cast<int32_t>(std::min(std::fabs(forwardSpeed) / kSwaySpeed, 1.0f));
}

// A touch feeds the sway and the decay lets it die out. On a frame with a touch the collision is
// not registered again; it returns on the next frame without one.
void SandLargeCactusExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    SwayWork* s = SwayOf(task);
    DrawPlaced(task);
    if (TakeTouch(w)) {
        const float v = PlayerWorks[0] != nullptr ? PlayerWorks[0]->localSpeed.x : 0.0f;
        // The larger value wins, so a weak second touch cannot cut a strong sway short.
        s->amplitude = std::max(s->amplitude, SandCactusSwayFor(v));
    } else {
        RegisterCollision(w);
    }
    // The product of the sines makes the lean swing between plus and minus the amplitude: at a
    // quarter phase the first sine is 1 and asin gives the amplitude back, about 5461 or 30
    // degrees at the most. The result is in radians and is turned into 65536 a turn, then added to
    // baseX so that leans do not pile up.
    const float lean = std::asin(hxSin(s->phase) * hxSin(s->amplitude));
    w->angle.x = s->baseX + static_cast<int32_t>(lean * 65536.0f / kTwoPi);
    // 910 a frame makes one swing about 72 frames long. The amplitude loses 18 a frame, so a full
    // sway of 5461 is gone after 304 frames; the phase keeps running, but at amplitude 0 the lean
    // is 0.
    s->phase = (s->phase + kSwayPhaseStep) & 0xFFFF;
    s->amplitude = std::max(s->amplitude - kSwayDecay, 0);
}

// The first run only switches to watching and draws nothing. After that the counter rises by one a
// frame and wraps from 359 to 0, so a full bob takes 360 frames and the angle in DrawFrog stays
// within one turn.
void SandFrogExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    if (w->mode == kFrogStart) {
        w->mode = kFrogWatching;
        return;
    }
    if (w->mode == kFrogWatching) FrogTouchClear(task);
    w->userWord = static_cast<int16_t>((w->userWord + 1) % 360);
    DrawFrog(task);
}
