/*
 * Plays a scene of falling ice, eleven icicles and then a great block dropping into water, and
 * lowers a door on two chains once the block is in. Each Load sets its state up and hands the task
 * over to the matching Exec. GreatIcicleExec waits for its jump panel, then steps icicles, block
 * and water in that order and moves the block's land and collision shapes along. SnowDoorExec
 * polls GreatIcicleDone, which reads the task kept in g_greatIcicle. Splashes are short-lived
 * tasks of their own, each with its own motion record.
 */
#include "stages/yorrelicicle.h"

#include "collision/camera.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "content/yorrel.h"
#include "content/yorrelmechanisms.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/jumppanel.h"
#include "objects/puffs.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"

#include <cmath>

namespace {

// Squared distances, as CheckRangeOutDist is handed them: 1690000 is 1300 squared.
constexpr float kIcicleRangeSq = 4410100.0f, kDoorRangeSq = 1690000.0f;
constexpr float kRestBase = 340.1044f - 826.0f;
// The two values cancel out, so at the block's starting height the moving collision shapes sit at
// their table offsets.
constexpr float kBlockStart = -149.19159f, kShapeFollow = 149.1916f;
constexpr float kTriggerBase = -378.0f, kTriggerSpread = 20.0f;
constexpr int32_t kWaterPhaseStep = 2002;
constexpr int32_t kLitPanel = 3;
constexpr uint32_t kBlockLandFlags = 0x28000001u;
constexpr uint32_t kKindObject = 4;
constexpr float kNearMargin = 16.0f;
constexpr uint16_t kFrameHold = 65535;
constexpr uint8_t kAnimFrames = 10;
constexpr float kGravity = 0.8f, kFallLimit = -2000.0f;
constexpr float kIcicleSettle = 0.4f, kSpinSettle = 0.3f;
constexpr int32_t kTiltStop = 36;
constexpr float kIcicleSplashChance = 1.0f / 30.0f;
constexpr float kIcicleHeave = 0.5f, kIcicleHeaveSpread = 0.2f, kBlockHeave = 5.0f;
constexpr float kBlockSplashStep = 27.0f;
constexpr int32_t kBlockSplashes = 6;
constexpr float kRingSmallRadius = 15.0f, kRingLargeRadius = 90.0f, kRingLargeDrop = 50.4f;
constexpr int32_t kRingSmallCount = 3, kRingLargeCount = 8;
constexpr float kSettledSpeed = 0.1f;
constexpr uint32_t kShakeFrames = 200;
constexpr float kWaterBounce = -0.6f, kWaterPull = 0.75f, kWaterDamp = 0.7f, kWaterShake = 0.3f;
constexpr float kWaterQuietOffset = 0.1f, kWaterQuietSpeed = 0.02f;
constexpr float kWaterBelow = 203.8f;
// The keep mask clears every bit that the set mask then turns on, so applying the pair again each
// draw gives the same flags.
constexpr uint32_t kWaterAttrKeep = 0x01EFFFFFu, kWaterAttrSet = 0x86100000u;
constexpr int32_t kSoundSplash = 210, kSoundHeave = 212, kSoundDoorStart = 220, kSoundDoorDown = 221;
constexpr int32_t kHeaveFrames = 180, kDoorSoundFrames = 90;
constexpr int32_t kSplashLevel = 6;
constexpr int32_t kSplashFrames = 8;
constexpr float kSplashFadeAt = 32.0f, kSplashFade = 0.8f;
constexpr int32_t kSplashWobble = 80;
constexpr int32_t kSpriteMode = 35;
constexpr float kDoorLinkStep = 7.6f;
constexpr int32_t kDoorLinkExtra = 5;
constexpr int32_t kDoorSpeedStep = 2;
constexpr float kDoorRadius = 150.0f;

constexpr VECTOR kIcicleShift{8.0f, 826.0f, 0.0f};
// Given in a frame whose origin lies kIcicleShift away from the object's; GreatIcicleInit
// subtracts the shift, so the first place becomes (-85, -35, -15).
constexpr VECTOR kIciclePlaces[kGreatIcicleCount] = {
    {-77, 791, -15}, {43, 732, -71}, {-8, 397, -21}, {26, 436, -23}, {55, 481, -11}, {56, 548, 21},
    {-52, 712, 64},  {22, 636, 79},  {-69, 770, 31}, {-18, 664, 82}, {50, 601, 56}};

constexpr CollisionShape kIcicleShapes[4] = {
    {0, ShapeCylinder, 0x77, 0, 0, {0.0f, -76.2f, 0.0f}, 90.0f, 74.0f, 20.0f, 0.0f, {0, 0, 0}},
    {0, ShapeCylinder, 0x77, 0, 0, {0.0f, -209.2f, 0.0f}, 90.0f, 60.0f, 20.0f, 0.0f, {0, 0, 0}},
    {0, ShapeCylinder, 0x77, 0, 0, {0.0f, -339.2f, 0.0f}, 70.0f, 80.0f, 20.0f, 0.0f, {0, 0, 0}},
    {0, ShapeCylinder, 0x77, 0, 0, {0.0f, -475.2f, 0.0f}, 20.0f, 80.0f, 20.0f, 0.0f, {0, 0, 0}}};
// Shape 0 turns with the door as it comes down. Shape 3 is a thicker slab at nearly the same place
// that counts only while the door is closed. SnowDoorExec addresses both by index, so the order
// matters.
constexpr CollisionShape kDoorShapes[4] = {
    {0, ShapeSlope, 0x07, 0xE0, ShapeRotateYZX, {2.5f, 60.0f, 0.0f}, 2.5f, 60.0f, 30.0f, 0.0f, {0, 32767, 0}},
    {0, ShapeSphere, 0x77, 0, 0, {0.0f, 110.0f, 25.0f}, 5.0f, 0.0f, 0.0f, 0.0f, {0, 0, 0}},
    {0, ShapeSphere, 0x77, 0, 0, {0.0f, 110.0f, -25.0f}, 5.0f, 0.0f, 0.0f, 0.0f, {0, 0, 0}},
    {0,
     ShapeSlope,
     0x07,
     0xE0,
     ShapeRotateYZX,
     {5.0f, 60.0f, 0.0f},
     5.5f,
     60.0f,
     30.0f,
     0.0f,
     {0, 32767, 0}}};

constexpr VECTOR kDoorAnchor{125.0f, 0.0f, 25.0f};
constexpr VECTOR kDoorEnd{110.0f, 0.0f, 25.0f};
constexpr VECTOR kDoorPuffs[5] = {{110, 0, 30}, {110, 0, -30}, {120, 0, 20}, {120, 0, -20}, {120, 0, 0}};

// A splash's parameters.
struct SplashRecord {
    float scale, growth, frameSpeed, drag, gravity;
    VECTOR position, velocity;
    float alpha, red, green, blue;
};
// Working records, not constants: Splash overwrites alpha before each use, so the 0.6 here never
// reaches a sprite.
SplashRecord g_smallSplash = {2.3f, 0.0638f, 0.1267f, 0.14f, -0.8f, {}, {}, 0.6f, 0.7f, 0.7f, 0.75f};
SplashRecord g_largeSplash = {3.0f, 0.0752f, 0.1118f, 0.15f, -0.8f, {}, {}, 0.6f, 0.7f, 0.7f, 0.75f};

// Position and trigger are in the object's frame, angles in 65536ths of a turn. The delay counts
// down to the fall and, once the icicle is in the water, counts the frames since.
struct Icicle {
    int32_t delay;
    float trigger;
    float fallSpeed;
    int32_t spinSpeed, spinAngle, tiltSpeed, tilt;
    uint32_t state;
    VECTOR position;
};

// Kept in user0.p of the cliff's task and freed by its destructor. Heights are relative to the
// task's y. The water model points at the meshset and material inside this same record, so the
// record must not be copied or moved after GreatIcicleInit.
struct IcicleState {
    float waterSpeed, waterOffset;
    int32_t waterPhase;
    float blockSpeed, blockHeight, waterLevel, restHeight;
    int32_t blockTimer;
    uint32_t blockState;
    Icicle icicles[kGreatIcicleCount];
    MODEL water;
    MESHSET waterSet;
    MATERIAL waterMaterial;
    uint32_t iciclesActive, started;
    OBJECT* land;
};

// The first cliff to load, or null. It is only a reference: the destructor clears it, and the door
// and the view functions must cope with null.
Task* g_greatIcicle = nullptr;

// Stays below 1 as long as host::rand stays below 32768; ranges such as 0..9 from 10 * Random01()
// depend on that.
float Random01() {
    return static_cast<float>(host::rand()) / 32768.0f;
}
// Angles run 65536 to the turn and the fraction is cut off: 2.5 degrees gives 455.
int32_t Degrees(float d) {
    return static_cast<int32_t>(d * 65536.0f / 360.0f);
}
// Keeps the sign outside the root, so a negative argument gives a negative result instead of NaN.
float SignedSqrt(float v) {
    return v < 0.0f ? -std::sqrt(-v) : std::sqrt(v);
}

IcicleState* State(const Task* task) {
    return static_cast<IcicleState*>(task->work->user0.p);
}

// Compares squared distances, which saves the root; a player exactly on the radius counts as
// outside. Empty player slots are skipped.
bool PlayerWithin(const VECTOR& centre, float radius) {
    for (const TaskWork* p : PlayerTaskWorks) {
        if (p == nullptr) continue;
        const float dx = p->position.x - centre.x, dy = p->position.y - centre.y,
                    dz = p->position.z - centre.z;
        if (dx * dx + dy * dy + dz * dz < radius * radius) return true;
    }
    return false;
}

// The splash sprite: a level-6 task drawn facing the camera, its motion in a record of the game heap
// (TaskWork user0.p); position, size (scale.x) and turn (angle.z) in the TaskWork.
struct SplashMotion {
    VECTOR velocity;
    // The frame is fractional and cut to a whole picture only when drawn. The stop is a world
    // height, below which a falling splash plays out faster.
    float drag, gravity, growth, frameSpeed, frame, stop;
    float red, green, blue;
    int32_t alpha; // 0..255
};

SplashMotion* Motion(const Task* task) {
    return static_cast<SplashMotion*>(task->work->user0.p);
}

void SplashSpriteDisplay(Task* task) {
    const SplashMotion* m = Motion(task);
    if (m == nullptr || DrawsSkipped() || CameraTaskWork == nullptr) return;
    const TaskWork* w = task->work;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    // Turning by the camera's y and x angles makes the flat sprite face the viewer; the z turn
    // after them then spins it within its own plane.
    hxRotateY(nullptr, CameraTaskWork->angle.y);
    hxRotateX(nullptr, CameraTaskWork->angle.x);
    hxRotateZ(nullptr, w->angle.z);
    hxScale(nullptr, w->scale.x, w->scale.x, w->scale.x);
    SetMaterialARGB(float(m->alpha) / 255.0f, m->red, m->green, m->blue);
    LateDrawSprite3D(GetYorrelMechanismArt().splash, static_cast<int32_t>(m->frame), kSpriteMode, 0);
    ResetMaterialColor();
    hxPopMatrix1();
}

void SplashSpriteExec(Task* task) {
    TaskWork* w = task->work;
    SplashMotion* m = Motion(task);
    if (m == nullptr) {
        DestroyTask(task);
        return;
    }
    const float count = float(kSplashFrames);
    // On the last picture the splash stops moving and only fades. An alpha of 178 goes 142, 113,
    // 90, 72, 57, 45, 36, 28 and the task ends at the eighth step, as 28 is not above 32.
    if (m->frame >= count - 1.0f) {
        m->frame = count - 1.0f;
        m->alpha = static_cast<int32_t>(float(m->alpha) * kSplashFade);
        if (float(m->alpha) <= kSplashFadeAt) {
            DestroyTask(task);
            return;
        }
    } else {
        VECTOR& v = m->velocity;
        v.x -= m->drag * v.x;
        v.z -= m->drag * v.z;
        // Drag acts on gravity too, so the fall levels off: with drag 0.14 and gravity -0.8 the
        // speed tends to about -4.9 a frame.
        v.y = (1.0f - m->drag) * (v.y + m->gravity);
        w->position = {w->position.x + v.x, w->position.y + v.y, w->position.z + v.z};
        w->scale.x += m->growth;
        const bool sinking = w->position.y < m->stop && v.y < 0.0f;
        // Pictures change more slowly as the animation goes on: at frame 4 of 8 the step is 0.7 of
        // frameSpeed. Below the stop height it is five times frameSpeed, which ends the splash
        // soon after it meets the water.
        m->frame += sinking ? 5.0f * m->frameSpeed : (1.0f - 0.6f * m->frame / count) * m->frameSpeed;
    }
    // The sign flips every frame, so the sprite trembles by 80 units to and fro and its turn does
    // not drift.
    w->userWord = static_cast<int16_t>(-w->userWord);
    w->angle.z += w->userWord;
    SplashSpriteDisplay(task);
}

// Clearing the pointer matters because exec and display both take a null record as a sign to do
// nothing more with it.
void FreeSplash(Task* task) {
    GameFree(task->work->user0.p);
    task->work->user0.p = nullptr;
}

void SplashSpriteCreate(const SplashRecord* record, const VECTOR& velocity, const VECTOR& position,
                        float stop) {
    Task* task = CreateTask(kTaskFlagTaskWork, kSplashLevel, SplashSpriteExec);
    if (task == nullptr) return;
    auto* m = static_cast<SplashMotion*>(GameCalloc(1, sizeof(SplashMotion)));
    if (m == nullptr) {
        // The destructor is not installed yet and there is no record to free, so dropping the bare
        // task is enough.
        FreeTask(task);
        return;
    }
    *m = SplashMotion{velocity,
                      record->drag,
                      record->gravity,
                      record->growth,
                      record->frameSpeed,
                      1.0f + 2.0f * Random01(),
                      stop + 10.0f * Random01(),
                      record->red,
                      record->green,
                      record->blue,
                      static_cast<int32_t>(record->alpha * 255.0f)};
    TaskWork* w = task->work;
    w->user0.p = m;
    w->position = position;
    w->scale.x = record->scale;
    // Starts at a random turn between 4096 and 8192 units, that is 22.5 to 45 degrees.
    w->angle.z = static_cast<int32_t>(8192.0f - 4096.0f * Random01());
    w->userWord = kSplashWobble;
    task->display = SplashSpriteDisplay;
    task->destructor = FreeSplash;
}

void Splash(SplashRecord& record, const VECTOR& velocity, const VECTOR& position, float stop) {
    const float r = Random01();
    record.alpha = (1.0f - r * r) * 0.3f + 0.4f;
    SplashSpriteCreate(&record, velocity, position, stop);
}

// From a random start angle, one splash every 360 / n degrees round the point, alternately thrown out
// harder and softer.
void SplashRing(SplashRecord& record, const VECTOR& at, float radius, int32_t n, float c, float stop) {
    const int32_t start = static_cast<int32_t>(65536.0f * Random01());
    for (int32_t i = 0; i < n; ++i) {
        // Multiplying before dividing keeps the spacing even without a running error: for three
        // splashes the offsets are 0, 21845 and 43690.
        const int32_t t = start + i * 0x10000 / n;
        const float out = i % 2 == 0 ? 11.0f * c : 9.0f * c, up = i % 2 == 0 ? 11.2f * c : 9.6f * c;
        const float cx = hxCos(t), sz = hxSin(t);
        Splash(record, {out * cx, up, out * sz}, {at.x + radius * cx, at.y, at.z + radius * sz}, stop);
    }
}

VECTOR Add(const VECTOR& a, const VECTOR& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

// A point of the object's frame (turned about y by its angle) in the world.
VECTOR AtObject(const TaskWork* w, const VECTOR& local) {
    const float c = hxCos(w->angle.y), s = hxSin(w->angle.y);
    // At a quarter turn, the local point (1, 0, 0) lands at (0, 0, -1) from the object.
    return {w->position.x + local.x * c + local.z * s, w->position.y + local.y,
            w->position.z - local.x * s + local.z * c};
}

void GreatIcicleInit(Task* task, IcicleState* s) {
    const TaskWork* w = task->work;
    const float rest = w->scale.y + kRestBase;
    *s = IcicleState{};
    // Everything below builds on the cleared record, the land pointer included, so the land may
    // only be added after this function has run.
    s->blockHeight = kBlockStart;
    // A body falling from the start to the rest height under 0.8 a frame arrives at the root of
    // 1.6 times the drop; the water lies twice that speed above the rest height. With scale.y 0
    // the rest is -485.9, the drop 336.7, the root 23.2 and the water level about -439.5. A rest
    // height above the start puts the water below it instead.
    s->waterLevel = rest + 2.0f * SignedSqrt((rest - kBlockStart) * -1.6f);
    s->restHeight = rest;
    s->blockTimer = static_cast<int32_t>(10.0f * Random01());
    s->blockState = IcicleHanging;
    for (int32_t i = 0; i < kGreatIcicleCount; ++i) {
        Icicle& c = s->icicles[i];
        // The first icicle falls in the first step; the later its index, the longer an icicle may
        // wait, up to just under 200 frames for the last.
        c.delay = i == 0 ? 0 : static_cast<int32_t>(Random01() * float((5 * i + 50) * 2));
        c.trigger = rest + w->scale.z + kTriggerBase + kTriggerSpread * Random01();
        c.spinSpeed = Degrees(5.0f * Random01() - 2.5f);
        c.state = IcicleHanging;
        c.position = {kIciclePlaces[i].x - kIcicleShift.x, kIciclePlaces[i].y - kIcicleShift.y,
                      kIciclePlaces[i].z - kIcicleShift.z};
    }
    const MODEL* lake = GetYorrelMechanismArt().lake;
    // Model, first meshset and first material are copied so that the display can change texture
    // and flags without touching the shared art. The counts are set to 1 because only one of each
    // was copied.
    s->water = *lake;
    s->waterSet = *lake->meshsets;
    s->waterMaterial = *lake->materials;
    s->water.meshsets = &s->waterSet;
    s->water.materials = &s->waterMaterial;
    s->water.meshsetCount = 1;
    s->water.materialCount = 1;
    s->iciclesActive = 1;
    s->started = 0;
}

// Every run of GreatIcicleExec that gets past the range check ends here exactly once, so land and
// collision follow the block and the shapes are registered even before the start and after the
// end.
void GreatIcicleLandUpdate(Task* task) {
    TaskWork* w = task->work;
    IcicleState* s = State(task);
    if (s->land != nullptr) {
        s->land->pos = {w->position.x, w->position.y + s->blockHeight, w->position.z};
        s->land->ang = {0, w->angle.y, 0};
        const MODEL* model = s->land->model;
        VECTOR centre = s->land->pos;
        if (model != nullptr) centre = Add(centre, model->centre);
        const bool near = model != nullptr && PlayerWithin(centre, model->radius + kNearMargin);
        // The land becomes active only when the ice has finished moving and a player is near the
        // block, and is switched off again when either no longer holds.
        w->flags = static_cast<uint16_t>(near && s->iciclesActive == 0 ? w->flags | kTaskWorkLandActive
                                                                       : w->flags & ~kTaskWorkLandActive);
    }
    if (w->collision == nullptr) return;
    CollisionShape* shapes = w->collision->shapes;
    if (s->iciclesActive != 0)
        EnableCollisionShape(w, 1);
    else
        DisableCollisionShape(w, 1);
    // Offsets are rebuilt from the table rather than added to, so no error builds up. Shape 0
    // belongs to the fixed part and stays put. The radius must be worked out again afterwards,
    // since the shapes have moved.
    for (int32_t i = 1; i < 4; ++i)
        shapes[i].offset.y = kIcicleShapes[i].offset.y + s->blockHeight + kShapeFollow;
    CalcCollisionRadius(w);
    RegisterCollision(w);
}

void IciclesStep(Task* task, IcicleState* s) {
    for (Icicle& c : s->icicles) {
        switch (c.state) {
        case IcicleHanging:
            // A delay of 0 or 1 lets go in this very step.
            if (--c.delay > 0) break;
            for (int32_t k = 0; k < 2; ++k) {
                const VECTOR tip = AtObject(task->work, {c.position.x + 5.0f * Random01() - 2.5f,
                                                         c.position.y - (5.0f * Random01() + 25.0f),
                                                         c.position.z + 5.0f * Random01() - 2.5f});
                Splash(g_smallSplash, {0.0f, 0.0f, 0.0f}, tip,
                       task->work->position.y + s->waterLevel + 30.0f * Random01());
            }
            c.state = IcicleFalling;
            break;
        case IcicleFalling:
            // Moves by the old speed before gravity is added, so the first falling frame covers no
            // distance.
            c.position.y += c.fallSpeed;
            c.spinAngle += c.spinSpeed;
            if (c.position.y < c.trigger) {
                const VECTOR at = AtObject(task->work, c.position);
                SplashRing(g_smallSplash, at, kRingSmallRadius, kRingSmallCount, 1.0f,
                           task->work->position.y + s->waterLevel);
                PlaySE(kSoundSplash, nullptr, 0, 0);
                // Each icicle pushes the water by 0.5 to 0.7; WaterStep turns the sum into the
                // camera's heave later in the same run.
                s->waterSpeed += kIcicleHeave + kIcicleHeaveSpread * Random01();
                c.delay = 0;
                c.tiltSpeed = Degrees(15.0f * Random01());
                c.state = IcicleBobbing;
            } else if (Random01() < kIcicleSplashChance) {
                Splash(g_smallSplash, {0.0f, 0.9f * c.fallSpeed, 0.0f}, AtObject(task->work, c.position),
                       task->work->position.y + s->waterLevel);
            }
            c.fallSpeed = std::fmax(c.fallSpeed - kGravity, kFallLimit);
            break;
        // The fall dies out and the tilt swings like a damped spring: 0.7 of the tilt pulls the
        // speed back, then the speed is halved. Below 36 units a frame, about 0.2 degrees, the
        // icicle counts as floating.
        case IcicleBobbing:
            ++c.delay;
            c.fallSpeed *= kIcicleSettle;
            c.position.y += c.fallSpeed;
            c.spinSpeed = static_cast<int32_t>(kSpinSettle * float(c.spinSpeed));
            c.spinAngle += c.spinSpeed;
            c.tilt += c.tiltSpeed;
            c.tiltSpeed =
                static_cast<int32_t>(float(c.tiltSpeed - static_cast<int32_t>(0.7f * float(c.tilt))) * 0.5f);
            if (std::abs(c.tiltSpeed) < kTiltStop) c.state = IcicleFloating;
            break;
        default:
            ++c.delay;
            break;
        }
    }
}

// Called only once all icicles are in the water. It waits, falls, settles, and then in one last
// call closes the whole sequence.
void BlockStep(Task* task, IcicleState* s) {
    TaskWork* w = task->work;
    const float stop = w->position.y + s->waterLevel;
    switch (s->blockState) {
    case IcicleHanging:
        // The timer starts at 0..9; 0 and 1 both release the block on the first call.
        if (--s->blockTimer >= 1) break;
        for (int32_t k = 0; k < kBlockSplashes; ++k)
            Splash(g_largeSplash, {0.0f, 0.0f, 0.0f},
                   AtObject(w, {kRingLargeRadius * 0.5f, s->blockHeight - kBlockSplashStep * float(k), 0.0f}),
                   stop);
        s->blockState = IcicleFalling;
        break;
    case IcicleFalling: {
        // Speed changes before height here, so n frames cover 0.4 * n * (n + 1). With scale.y 0
        // the 290.3 down to the water take 27 frames, arriving at 21.6 a frame.
        s->blockSpeed -= kGravity;
        s->blockHeight += s->blockSpeed;
        if (s->waterLevel > s->blockHeight) {
            s->blockTimer = 0;
            s->blockState = IcicleBobbing;
            // From here GreatIcicleDone reports 1, so the door starts without waiting for the
            // block to settle.
            s->waterSpeed += kBlockHeave;
        } else if (w->user1.u % (12u + static_cast<uint32_t>(7.0f * Random01())) == 0) {
            Splash(g_largeSplash,
                   {15.0f * Random01() - 7.5f, 0.9f * s->blockSpeed, 15.0f * Random01() - 7.5f},
                   AtObject(w, {kRingLargeRadius * 0.5f, s->blockHeight, 0.0f}), stop);
        }
        break;
    }
    case IcicleBobbing:
        // The timer was zeroed on impact, so the ring is thrown exactly once.
        if (s->blockTimer++ == 0)
            SplashRing(g_largeSplash, Add(w->position, {0.0f, s->waterLevel - kRingLargeDrop, 0.0f}),
                       kRingLargeRadius, kRingLargeCount, 1.0f, stop);
        // From 21.6 a frame the speed drops under 0.1 at the sixth step, and the height is then
        // set to the rest height whatever gap remains.
        s->blockSpeed *= kIcicleSettle;
        s->blockHeight += s->blockSpeed;
        // Settled once it has all but stopped, or once it would sink below its floating height.
        if (std::fabs(s->blockSpeed) < kSettledSpeed || s->restHeight > s->blockHeight) {
            s->blockHeight = s->restHeight;
            s->blockState = IcicleFloating;
        }
        break;
    default:
        ++s->blockTimer;
        // Clearing this flag stops the icicle and block steps, so this case runs only once. The
        // frame counter restarts with it because GreatIcicleExec lets the water move on for 200
        // more frames.
        s->iciclesActive = 0;
        w->user1.u = 0;
        break;
    }
}

// A damped spring held at or above zero. A push of 5 from rest gives offset 5 and speed 0.875,
// then 5.875 and -2.47, then 3.40 and -3.52; the next sum is negative, so the offset becomes 0 and
// the speed bounces back to 2.11.
void WaterStep(Task* task, IcicleState* s) {
    const float e = s->waterOffset + s->waterSpeed;
    if (e < 0.0f) {
        s->waterSpeed *= kWaterBounce;
        s->waterOffset = 0.0f;
    } else {
        s->waterOffset = e;
        s->waterSpeed = (s->waterSpeed - kWaterPull * e) * kWaterDamp;
    }
    if (s->waterOffset > kWaterQuietOffset || std::fabs(s->waterSpeed) > kWaterQuietSpeed)
        PlaySETimed(kSoundHeave, task, 1, 0, kHeaveFrames);
    s->waterPhase += kWaterPhaseStep;
    // The sideways shake follows the speed and dies with it, while the vertical shift follows the
    // offset. The phase turns by about 11 degrees a step.
    const float sway = kWaterShake * std::fabs(s->waterSpeed);
    const VECTOR shift{hxSin(s->waterPhase) * sway, -s->waterOffset, hxCos(s->waterPhase) * sway};
    CameraShiftPosition(&shift);
}

// A point of the door's frame turned about z by `a`, then by the door's y angle, at the door.
VECTOR DoorPoint(const TaskWork* w, int32_t a, const VECTOR& local) {
    MATRIX m;
    hxUnitMatrix(&m);
    hxRotateY(&m, w->angle.y);
    hxRotateZ(&m, a);
    VECTOR out{};
    hxTransformVector(&m, &local, &out);
    return Add(out, w->position);
}

} // namespace

void GreatIcicleLoad(Task* task) {
    if (CheckRangeOutDist(task, kIcicleRangeSq) != 0) return;
    auto* s = static_cast<IcicleState*>(GameCalloc(1, sizeof(IcicleState)));
    if (s == nullptr) {
        DeleteSetObject(task); // no room for its record: the cliff waits for the act's next spawn
        return;
    }
    KeepTaskPointer(&g_greatIcicle);
    // A second cliff does not replace the first; the door keeps watching the one already
    // registered.
    if (g_greatIcicle == nullptr) g_greatIcicle = task;
    TaskWork* w = task->work;
    w->user0.p = s;
    task->exec = GreatIcicleExec;
    task->display = GreatIcicleDisplay;
    task->destructor = GreatIcicleDestructor;
    GreatIcicleInit(task, s);
    w->user1.u = 0;
    w->userByte = 0;
    // Must follow GreatIcicleInit, which clears the record and sets the block height used below. A
    // null land is tolerated everywhere else.
    s->land = AddScaledDynamicLand(GetYorrelMechanismArt().block, task, kBlockLandFlags);
    if (s->land != nullptr) {
        s->land->ang = {0, w->angle.y, 0};
        s->land->pos = {w->position.x + kIcicleShift.x, w->position.y + s->blockHeight, w->position.z};
    }
    CreateCollision(task, kIcicleShapes, 4, kKindObject);
}

void GreatIcicleExec(Task* task) {
    if (CheckRangeOutDist(task, kIcicleRangeSq) != 0) return;
    TaskWork* w = task->work;
    IcicleState* s = State(task);
    // Holds at 65535 instead of wrapping, since a wrap would make the settled scene look newly
    // finished and shake again.
    if (w->user1.u < kFrameHold) ++w->user1.u;
    if (GetPendingLogicSteps() == 0) w->userByte = static_cast<uint8_t>((w->userByte + 1) % kAnimFrames);
    // Drawn before stepping, so the picture shows the state left by the previous run.
    GreatIcicleDisplay(task);
    if (s->started == 0) {
        // The run that sees the panel only sets the flag; the ice begins to move on the next one.
        if (GetLastUsedJumpPanel() == kLitPanel) s->started = 1;
        GreatIcicleLandUpdate(task);
        return;
    }
    if (s->iciclesActive == 0 && w->user1.u > kShakeFrames) {
        GreatIcicleLandUpdate(task);
        return;
    }
    if (s->iciclesActive != 0) {
        IciclesStep(task, s);
        // Bobbing is enough: the block need not wait until every icicle floats still.
        bool allDown = true;
        for (const Icicle& c : s->icicles)
            allDown = allDown && (c.state == IcicleBobbing || c.state == IcicleFloating);
        if (allDown) BlockStep(task, s);
    }
    WaterStep(task, s);
    GreatIcicleLandUpdate(task);
}

void GreatIcicleDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    IcicleState* s = State(task);
    if (s == nullptr) return;
    const YorrelMechanismArt& art = GetYorrelMechanismArt();
    SetTexList(GetYorrelArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    for (const Icicle& c : s->icicles) {
        // Icicles are drawn only until they strike the water.
        if (c.state != IcicleHanging && c.state != IcicleFalling) continue;
        hxPushCurrentMatrix();
        hxTranslate(nullptr, c.position.x, c.position.y, c.position.z);
        // Adds half a turn, so the model is drawn upside down at tilt 0; the rotation is skipped
        // only when the sum comes to a full turn.
        const int32_t tilt = (c.tilt + 0x8000) & 0xFFFF;
        if (tilt != 0) hxRotateX(nullptr, tilt);
        hxRotateY(nullptr, c.spinAngle);
        DrawModelPolySortedClip(art.icicle, 0, 1.0f);
        hxPopMatrix1();
    }
    DrawModelClip(art.cliff, 1.0f);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, 0.0f, s->blockHeight, 0.0f);
    DrawObjectClip(art.block, 1.0f);
    hxPopMatrix1();
    if (s->iciclesActive != 0) {
        hxPushCurrentMatrix();
        hxTranslate(nullptr, 0.0f, -kWaterBelow, 0.0f);
        SetTexList(art.waterTexList);
        const uint8_t a = w->userByte;
        // Runs the textures forth and back: counts 0 to 9 give 0, 1, 2, 3, 4, 4, 3, 2, 1, 0.
        s->waterMaterial.texture = a < 5 ? a : 9u - a;
        s->waterMaterial.attrFlags = (s->waterMaterial.attrFlags & kWaterAttrKeep) | kWaterAttrSet;
        SuspendFog();
        DrawModelClip(&s->water, 1.0f);
        RestoreFog();
        hxPopMatrix1();
    }
    hxPopMatrix1();
}

void GreatIcicleDestructor(Task* task) {
    if (g_greatIcicle == task) g_greatIcicle = nullptr;
    IcicleState* s = State(task);
    if (s == nullptr) return;
    if (s->land != nullptr) {
        // The land goes first, because its only pointer here is in the record freed below.
        RemoveDynamicLand(task, s->land);
        FreeDynamicLand(s->land);
    }
    GameFree(s);
    task->work->user0.p = nullptr;
}

// Also 1 when no cliff is loaded or its record is gone, so a door without a cliff opens by itself.
int32_t GreatIcicleDone() {
    if (g_greatIcicle == nullptr) return 1;
    const IcicleState* s = State(g_greatIcicle);
    if (s == nullptr || s->iciclesActive == 0 || s->blockState == IcicleBobbing ||
        s->blockState == IcicleFloating)
        return 1;
    return 0;
}

Task* GetGreatIcicleTask() {
    return g_greatIcicle;
}

// Copies the state out, so the caller holds nothing that the destructor could free; on false, out
// is left untouched.
bool GetGreatIcicleView(const Task* task, GreatIcicleView* out) {
    const IcicleState* s = task != nullptr && task->work != nullptr ? State(task) : nullptr;
    if (s == nullptr || out == nullptr) return false;
    *out = GreatIcicleView{s->started,    s->iciclesActive, s->blockState,  s->blockHeight,
                           s->restHeight, s->waterLevel,    s->waterOffset, {}};
    for (int32_t i = 0; i < kGreatIcicleCount; ++i)
        out->icicleStates[i] = s->icicles[i].state;
    return true;
}

void SnowDoorLoad(Task* task) {
    if (CheckRangeOutDist(task, kDoorRangeSq) != 0) return;
    TaskWork* w = task->work;
    w->mode = kSnowDoorClosed;
    w->user0.i = 0;
    w->user1.i = 0;
    w->userByte = 0;
    w->userWord = 0;
    w->scale = {0.0f, 0.0f, 0.0f};
    if (CreateCollision(task, kDoorShapes, 4, kKindObject) != 0)
        SetCollisionRadius(w->collision, kDoorRadius);
    task->exec = SnowDoorExec;
    task->display = SnowDoorDisplay;
}

// The modes run one way: closed, lowering, down for a single run that plays the landing sound,
// then resting. user0.i is the angle and user1.i its speed.
void SnowDoorExec(Task* task) {
    if (CheckRangeOutDist(task, kDoorRangeSq) != 0) return;
    TaskWork* w = task->work;
    CollisionShape* door = w->collision != nullptr ? &w->collision->shapes[0] : nullptr;
    switch (w->mode) {
    case kSnowDoorClosed:
        if (door != nullptr) door->rot.z = w->user0.i;
        if (GreatIcicleDone() != 0) {
            PlaySETimed(kSoundDoorStart, task, 1, 0, kDoorSoundFrames);
            w->mode = kSnowDoorLowering;
            DisableCollisionShape(w, 3);
        }
        break;
    case kSnowDoorLowering:
        if (w->user0.i <= kSnowDoorOpen - 1) {
            // The speed grows by 2 a frame, so the angle passes through 2, 6, 12, 20 and is n * (n
            // + 1) after n frames.
            w->user1.i += kDoorSpeedStep;
            w->user0.i += w->user1.i;
            if (door != nullptr) door->rot.z = w->user0.i;
        }
        if (w->user0.i > kSnowDoorOpen - 1 && w->userByte == 0) {
            w->user0.i = kSnowDoorOpen;
            // 1 asks the display for the landing puffs, which answers with 2 so that they appear
            // only once.
            w->userByte = 1;
            w->mode = kSnowDoorDown;
        }
        w->angle.z = -w->user0.i;
        break;
    case kSnowDoorDown:
        PlaySE(kSoundDoorDown, nullptr, 0, 0);
        w->mode = kSnowDoorResting;
        break;
    default:
        break;
    }
    SnowDoorDisplay(task);
    if (w->collision != nullptr) RegisterCollision(w);
}

void SnowDoorDisplay(Task* task) {
    TaskWork* w = task->work;
    const int32_t angle = w->user0.i;
    // The anchor stays fixed while the other chain end swings with the door; both are measured
    // along the lowered door, where the turn is 0.
    const VECTOR a = DoorPoint(w, kSnowDoorOpen, kDoorAnchor);
    const VECTOR b = DoorPoint(w, kSnowDoorOpen - angle, kDoorEnd);
    const VECTOR d{a.x - b.x, a.y - b.y, a.z - b.z};
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // scale holds the chain's unit direction here, not a size; a chain of no length gets a zero
    // direction instead of a division by zero.
    w->scale = length > 0.0f ? VECTOR{d.x / length, d.y / length, d.z / length} : VECTOR{0.0f, 0.0f, 0.0f};
    // When closed, the ends are 15 apart: 15 / 7.6 + 5 is 6.97, so 6 links. The extra links run on
    // past the anchor.
    w->userWord = static_cast<int16_t>(length / kDoorLinkStep + float(kDoorLinkExtra));
    if (DrawsSkipped()) return;
    const YorrelMechanismArt& art = GetYorrelMechanismArt();
    SetTexList(GetYorrelArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    hxRotateZ(nullptr, -angle);
    DrawModelClip(art.door, 1.0f);
    hxPopMatrix1();
    // The second chain mirrors the first in z, so it shares its direction and link count.
    const VECTOR starts[2] = {b, DoorPoint(w, kSnowDoorOpen - angle, {kDoorEnd.x, kDoorEnd.y, -kDoorEnd.z})};
    for (const VECTOR& from : starts)
        for (int32_t i = 0; i < w->userWord; ++i) {
            const float t = kDoorLinkStep * float(i);
            hxPushCurrentMatrix();
            hxTranslate(nullptr, from.x + t * w->scale.x, from.y + t * w->scale.y, from.z + t * w->scale.z);
            hxRotateY(nullptr, w->angle.y);
            hxRotateZ(nullptr, 0x7FFF - angle / 2);
            DrawModelClip(art.chainLink, 1.0f);
            hxPopMatrix1();
        }
    // Reached only when drawing is not skipped; the request stays at 1 until a drawn frame serves
    // it.
    if (w->userByte == 1) {
        for (const VECTOR& p : kDoorPuffs) {
            const VECTOR at = DoorPoint(w, 0, p);
            const VECTOR up{0.0f, 1.0f, 0.0f};
            CreatePuff(&at, &up, 2.0f);
        }
        w->userByte = 2;
    }
}
