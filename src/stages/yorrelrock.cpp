/*
 * Drives a pushable ice rock, breakable ice lids and bundles of falling spark lines, all as task
 * callbacks run once a frame. The rock draws itself first and then runs its physics, which sweeps
 * a sphere over the land, moves the rock and throws puffs and sparks when it scrapes. A lid keeps
 * a heap record and a land node in its task's user pointers until its destructor frees them, and
 * goes from whole to breaking to broken. Rock and lid meet through collision hits, where the lid
 * checks the rock's shape index, id and speed. Spark bundles form one list served by a single
 * task, which ends itself when the list runs empty.
 */
#include "stages/yorrelrock.h"

#include "angleutil.h"
#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "collision/hitquery.h"
#include "collision/landsweep.h"
#include "collision/objphysics.h"
#include "content/yorrel.h"
#include "content/yorrelmechanisms.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/puffs.h"
#include "player/player.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "render/draw3d.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"

#include <cmath>

namespace {

constexpr uint32_t kKindRock = 5;
// The same number is handed to InitMoveObject for a rock and looked for by YorrelLidBreakTest in a
// hit partner's id, so both uses must change together.
constexpr int32_t kRockType = 6;
constexpr float kLidRangeSq = 1000100.0f;
// The order matters. Shape 1, the sphere, is the one asked about for rock-on-rock contact and the
// one a lid accepts as the striking shape; shape 0 gives the height below which player 0 counts as
// standing lower.
constexpr CollisionShape kRockShapes[2] = {
    {0, ShapeCylinder, 0x70, 0, 0, {0.0f, 8.4f, 0.0f}, 54.0f, 20.64f, 0.0f, 0.0f, {0, 0, 0}},
    {0, ShapeSphere, 0x77, 0, 0, {0.0f, 12.4f, 0.0f}, 18.0f, 0.0f, 0.0f, 0.0f, {0, 0, 0}}};
constexpr uint8_t kAddedPush = 0x70;
constexpr uint16_t kNearMaskAll = 0xFFFF;
constexpr float kDrawRadius = 50.0f;
// Radians to angle units of 65536 a turn: a quarter turn of 1.5708 becomes about 16384.
constexpr float kTurnScale = 65536.0f / 6.283184f;
// Lift and radius are equal, so the bottom of the swept sphere lies exactly at the rock's
// position.
constexpr float kSweepLift = 14.5f, kSweepRadius = 14.5f;
constexpr uint32_t kSweepMask = 2;
// The counter stops at 6 and the effects need more than 5. After a reset to 0 the sixth pass is
// thus the earliest that can scrape again.
constexpr uint8_t kScrapeMax = 6, kScrapeReady = 5;
constexpr float kScrapeSpeed = 3.0f;
constexpr float kPuffReach = 26.0f;
constexpr int32_t kSparkLines = 70;
constexpr float kSparkRadius = 15.0f;
constexpr int32_t kSoundScrape = 216, kSoundLidBroken = 224;
constexpr float kLowerPart = 0.7f;
constexpr float kBelowReach = 100.0f;
constexpr float kFlat = 0.9f;
constexpr float kFriction = 0.83f;
constexpr float kSlideOff = 0.99f, kSlideMin = 0.01f;
constexpr float kBounceAir = 7.0f;
constexpr float kRebound = -0.15f, kReboundMax = 0.5f;
constexpr float kRollCircumference = 94.2f, kRollGround = 0.9f, kRollAir = 0.4f;

// g turns velocity into distance per pass, c is the horizontal speed given when the rock rolls or
// slides off something, k scales friction and landing speed, and f is both the fall added per pass
// in the air and the threshold under which motion counts as nothing.
struct RockConstants {
    float g, c, k, f;
};
constexpr RockConstants kOnLand{2.0f, 2.0f, 1.0f, 0.5f};
constexpr RockConstants kUnderWater{1.0f, 1.0f, 0.9f, 0.25f};

constexpr uint32_t kKindLid = 5;
constexpr float kLidShapeShare = 0.6f, kLidHeight = 8.0f;
constexpr CollisionShape kLidShape{0,    ShapeCylinder, 0x70, 0xE0, 0x2000,   {0.0f, 0.0f, 0.0f},
                                   0.0f, kLidHeight,    0.0f, 0.0f, {0, 0, 0}};
constexpr float kLidMargin = 16.0f;
constexpr int32_t kLidKicker = 7;
constexpr float kRockStill = 0.1f;
constexpr float kJumpIn = 1.5f, kAboveBy = 3.0f;
constexpr int16_t kLidIdleOff = 9, kLidIdleHeld = 10;
constexpr float kPieceGone = -200.0f, kPieceSlow = -20.0f;
constexpr float kPieceDrag = 0.91f, kPieceFall = 0.08f;

constexpr int32_t kSparkLife = 70;
constexpr int32_t kSparkTaskLevel = 3;
constexpr uint32_t kSparkStart = 0xFFEFDFDFu, kSparkEnd = 0xFFDFDFDFu;
constexpr float kSparkDrag = 0.955f, kSparkFall = 0.35f, kSparkTail = 0.15f;
constexpr int32_t kLineAttr = 2;

float Random01() {
    return static_cast<float>(host::rand()) / 32768.0f;
}
float Length(const VECTOR& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}
float Flat(const VECTOR& v) {
    return std::sqrt(v.x * v.x + v.z * v.z);
}

// Only player 0 is asked, so the rock's constants switch with the player's state and not with the
// rock's own depth.
bool PlayerUnderWater() {
    const PlayerWork* pw = PlayerWorks[0];
    return pw != nullptr && pw->underwaterFrames > 0;
}

// Also sets the up vector upright again, so a rock that is held is drawn without any tilt.
void StopRock(TaskWork* w, MotionWork* m) {
    m->speed = {0.0f, 0.0f, 0.0f};
    m->push = {0.0f, 0.0f, 0.0f};
    w->scale = {0.0f, 1.0f, 0.0f};
    w->userByte = 0;
    w->userWord = 0;
}

// Turns the up vector about y by -e, about x by a and about y by e.
void RollUp(TaskWork* w, int32_t heading, int32_t roll) {
    MATRIX m;
    hxUnitMatrix(&m);
    hxRotateY(&m, heading);
    hxRotateX(&m, roll);
    hxRotateY(&m, -heading);
    VECTOR up = w->scale, out{};
    hxTransformVector(&m, &up, &out);
    // Normalising after each turn keeps rounding from building up in the stored vector, and a zero
    // length falls back to upright instead of dividing by zero.
    const float l = Length(out);
    w->scale = l > 0.0f ? VECTOR{out.x / l, out.y / l, out.z / l} : VECTOR{0.0f, 1.0f, 0.0f};
}

// Sets the horizontal part of v to length `to` along its own direction, or along (dx, dz) when it is
// (nearly) still.
void SetFlatSpeed(VECTOR& v, float to, float dx, float dz) {
    float x = v.x, z = v.z;
    float l = std::sqrt(x * x + z * z);
    if (l <= 0.001f) {
        x = dx;
        z = dz;
        l = std::sqrt(x * x + z * z);
    }
    // With no motion and no fallback direction there is nothing to scale, so v stays as it was.
    // The vertical part is untouched in either case.
    if (l <= 0.0f) return;
    v.x = x / l * to;
    v.z = z / l * to;
}

// Shifts the puff along the line to the camera so that it appears in front of the rock. With the
// camera 100 away and a distance of 26 the point moves 26% of the way; a camera nearer than the
// distance leaves it in place, so it can't end up behind the viewer.
void PuffTowardCamera(const VECTOR& velocity, VECTOR point, float scale, float distance) {
    if (CameraTaskWork != nullptr) {
        const VECTOR& c = CameraTaskWork->position;
        const VECTOR d{c.x - point.x, c.y - point.y, c.z - point.z};
        const float l = Length(d);
        if (l > distance)
            point = {point.x + d.x / l * distance, point.y + d.y / l * distance,
                     point.z + d.z / l * distance};
    }
    CreatePuff(&point, &velocity, scale);
}

// Position is an offset from the piece's own debris node, in the lid's axes, so zeroed memory
// means the piece sits where the model has it. Angles and spins count 65536 to a turn.
struct LidPiece {
    VECTOR position, velocity;
    int32_t angleX, angleY, angleZ;
    int32_t spinX, spinY, spinZ;
};
// The record owns the pieces array, which is null until the lid breaks and again once the last
// piece has fallen away. The lid and debris pointers refer to shared art and are not freed with
// it.
struct LidRecord {
    LidPiece* pieces;
    int32_t count;
    MODEL* lid;
    OBJECT* debris;
};

LidRecord* RecordOf(const Task* task) {
    return static_cast<LidRecord*>(task->work->user1.p);
}
OBJECT* LandOf(const Task* task) {
    return static_cast<OBJECT*>(task->work->user0.p);
}

// Picks the first class whose limit covers the model's reach from its origin plus a margin. A
// centre 5 off the origin and a radius of 60 give 5 + 60 + 16 = 81, hence the second class.
uint32_t LidSizeClass(const MODEL* model) {
    const float reach = Length(model->centre) + model->radius + kLidMargin;
    if (reach <= 30.0f) return 0x68000005u;
    if (reach <= 100.0f) return 0x48000005u;
    if (reach <= 200.0f) return 0x28000005u;
    return 0x08000005u;
}

void LidLoad(Task* task, MODEL* lid, OBJECT* debris, int32_t count) {
    if (CheckRangeOutDist(task, kLidRangeSq) != 0) return;
    TaskWork* w = task->work;
    auto* record = static_cast<LidRecord*>(GameCalloc(1, sizeof(LidRecord)));
    OBJECT* node = AllocDynamicLand();
    // Either allocation can fail alone, so both are tested together and the one that succeeded is
    // given back before the object is dropped.
    if (record == nullptr || node == nullptr) {
        GameFree(record);
        if (node != nullptr) FreeDynamicLand(node);
        DeleteSetObject(task); // no room for the lid: it is left out of the act
        return;
    }
    *record = LidRecord{nullptr, count, lid, debris};
    w->user1.p = record;
    node->flags = 0;
    node->model = lid;
    node->scl = {1.0f, 1.0f, 1.0f};
    node->ang = {0, w->angle.y, 0};
    node->pos = w->position;
    node->child = nullptr;
    node->sibling = nullptr;
    w->user0.p = node;
    AddDynamicLand(LidSizeClass(lid), task, node);
    // The land starts inactive; YorrelLidExec switches it on when a player comes near.
    w->flags = static_cast<uint16_t>(w->flags & ~kTaskWorkLandActive);
    if (CreateCollision(task, &kLidShape, 1, kKindLid) != 0) {
        // The table leaves the cylinder radius at zero because it depends on the model: a lid of
        // radius 50 gets 30. The overall collision radius has to be worked out again after that
        // change.
        w->collision->shapes[0].a = kLidShapeShare * lid->radius;
        CalcCollisionRadiusFromInfo(w->collision);
    }
    w->mode = LidWhole;
    w->userWord = 0;
    task->exec = YorrelLidExec;
    task->display = YorrelLidDisplay;
    task->destructor = YorrelLidDestructor;
}

// Turns the lid into pieces that fly away from the push point, and gives off one puff for each
// debris node plus a larger one at the middle.
void BreakLid(Task* task, const VECTOR& push) {
    TaskWork* w = task->work;
    LidRecord* r = RecordOf(task);
    r->pieces = static_cast<LidPiece*>(GameCalloc(static_cast<size_t>(r->count), sizeof(LidPiece)));
    if (r->pieces == nullptr) return; // no room for the pieces: the lid stays whole
    // The mode changes only once the array exists, since MovePieces reads it without a test.
    w->mode = LidBreaking;
    const float radius = r->lid->radius > 0.0f ? r->lid->radius : 1.0f;
    const float c = hxCos(w->angle.y), s = hxSin(w->angle.y);
    int32_t i = 0;
    // Both the node list and the piece count bound the loop. Entries past the last node stay
    // zeroed but still fall in MovePieces, so they don't keep the lid from finishing.
    for (const OBJECT* node = r->debris->child; node != nullptr && i < r->count; node = node->sibling, ++i) {
        LidPiece& p = r->pieces[i];
        const VECTOR centre = node->model != nullptr ? node->model->centre : VECTOR{0.0f, 0.0f, 0.0f};
        const float fx = centre.x + node->pos.x - push.x, fz = centre.z + node->pos.z - push.z;
        // k grows with the distance from the push point and then multiplies that same offset, so
        // the speed rises with its square. With radius 50, an offset of (30, 40) gives k = 0.1 and
        // a velocity of (3, 4); half that offset gives k = 0.05 and only (0.75, 1).
        const float k = std::sqrt(fx * fx + fz * fz) / radius * 0.1f;
        p.velocity = {k * fx, 0.3f * (4.0f * Random01() - 0.1f), k * fz};
        // Each spin is at most about one degree a frame either way, 65536 / 360 being 182 units.
        p.spinX = static_cast<int32_t>((2.0f * Random01() - 1.0f) * 65536.0f / 360.0f);
        p.spinY = static_cast<int32_t>((2.0f * Random01() - 1.0f) * 65536.0f / 360.0f);
        p.spinZ = static_cast<int32_t>((2.0f * Random01() - 1.0f) * 65536.0f / 360.0f);
        const float b = 0.9f + 0.2f * Random01();
        const VECTOR local{b * k * fx, b * 0.1f, b * k * fz};
        // Puffs move in world space, so their offset and velocity are turned by the lid's heading
        // here. The pieces keep lid axes, because YorrelLidDisplay applies that rotation when it
        // draws them.
        const VECTOR v{local.x * c + local.z * s, local.y, -local.x * s + local.z * c};
        const VECTOR lx{centre.x + node->pos.x, centre.y + node->pos.y, centre.z + node->pos.z};
        const VECTOR at{w->position.x + lx.x * c + lx.z * s, w->position.y + lx.y,
                        w->position.z - lx.x * s + lx.z * c};
        CreatePuff(&at, &v, 1.0f);
    }
    PlaySE(kSoundLidBroken, nullptr, 0, 0);
    const VECTOR up{0.0f, (0.6f + 0.2f * Random01()) * 0.1f, 0.0f};
    CreatePuff(&w->position, &up, 1.2f);
}

void MovePieces(Task* task) {
    TaskWork* w = task->work;
    LidRecord* r = RecordOf(task);
    bool allGone = true;
    for (int32_t i = 0; i < r->count; ++i) {
        LidPiece& p = r->pieces[i];
        // Sideways motion is held back until a piece has dropped clear: none above its starting
        // height, a quarter at 5 below, and all of it from 20 below. The velocity decays
        // meanwhile, even while it is held back.
        const float e = p.position.y < kPieceSlow ? 1.0f
                        : p.position.y > 0.0f     ? 0.0f
                                                  : p.position.y / kPieceSlow;
        p.angleX += p.spinX;
        p.angleY += p.spinY;
        p.angleZ += p.spinZ;
        p.position = {p.position.x + p.velocity.x * e, p.position.y + p.velocity.y,
                      p.position.z + p.velocity.z * e};
        p.velocity.x *= kPieceDrag;
        p.velocity.z *= kPieceDrag;
        // Fall and drag balance at about -0.81 a frame, since (-0.81 - 0.08) * 0.91 is again
        // -0.81.
        p.velocity.y = (p.velocity.y - kPieceFall) * kPieceDrag;
        // The cast cuts toward zero, so a spin really ends: 1 * 0.91 becomes 0.
        p.spinX = static_cast<int32_t>(float(p.spinX) * kPieceDrag);
        p.spinY = static_cast<int32_t>(float(p.spinY) * kPieceDrag);
        p.spinZ = static_cast<int32_t>(float(p.spinZ) * kPieceDrag);
        allGone = allGone && p.position.y < kPieceGone;
    }
    // One piece still above the limit keeps the whole array. Once it is freed, the null pointer
    // tells YorrelLidDisplay to draw only the remaining debris model.
    if (allGone) {
        GameFree(r->pieces);
        r->pieces = nullptr;
        w->mode = LidBroken;
    }
}

// Compares squares to avoid a root, and counts a player exactly on the boundary as outside.
bool PlayerWithin(const VECTOR& centre, float radius) {
    for (const TaskWork* p : PlayerTaskWorks) {
        if (p == nullptr) continue;
        const float dx = p->position.x - centre.x, dy = p->position.y - centre.y,
                    dz = p->position.z - centre.z;
        if (dx * dx + dy * dy + dz * dz < radius * radius) return true;
    }
    return false;
}

// The spark-line bundles, one heap block each, and the task that draws and moves them all.
struct SparkLine {
    VECTOR start, end, velocity;
};
// Header and lines share one heap block: lines is declared with one element and runs on past it
// for count elements, so a bundle can't be copied by value.
struct SparkBundle {
    SparkBundle* next;
    int32_t count;
    int32_t life;
    SparkLine lines[1];
};
SparkBundle* Bundles = nullptr;
// Null means no task is running, and then Bundles must not be followed, because its memory may
// already be gone.
Task* SparkTask = nullptr;

void SparkLinesExec(Task* task) {
    // Walks by the address of the link instead of the node, so removing the first bundle works the
    // same as removing one further down.
    SparkBundle** link = &Bundles;
    while (*link != nullptr) {
        SparkBundle* b = *link;
        // Only drawing is skipped; the lines still move and age, so their lifetime doesn't depend
        // on how many frames are drawn.
        if (!DrawsSkipped()) {
            for (int32_t i = 0; i < b->count; ++i) {
                float points[6] = {b->lines[i].start.x, b->lines[i].start.y, b->lines[i].start.z,
                                   b->lines[i].end.x,   b->lines[i].end.y,   b->lines[i].end.z};
                uint32_t colours[2] = {kSparkStart, kSparkEnd};
                const PolygonRecord line{points, colours, nullptr, 2};
                DrawLines3D(&line, 1, kLineAttr);
            }
        }
        for (int32_t i = 0; i < b->count; ++i) {
            SparkLine& l = b->lines[i];
            l.velocity = {kSparkDrag * l.velocity.x, kSparkDrag * l.velocity.y - kSparkFall,
                          kSparkDrag * l.velocity.z};
            l.start = {l.start.x + l.velocity.x, l.start.y + l.velocity.y, l.start.z + l.velocity.z};
            const float v = Length(l.velocity);
            // The end is placed 0.15 ahead of the start along the motion, whatever the speed: at
            // speed 3, t is 0.05. A line that is almost still keeps its old end, which avoids
            // dividing by nearly nothing.
            if (v > 0.01f) {
                const float t = kSparkTail / v;
                l.end = {l.start.x + l.velocity.x * t, l.start.y + l.velocity.y * t,
                         l.start.z + l.velocity.z * t};
            }
        }
        // Life drops after drawing, so a bundle is handled for 70 passes. On removal the link
        // already points at the next bundle and must not be advanced.
        if (--b->life <= 0) {
            *link = b->next;
            GameFree(b);
            continue;
        }
        link = &b->next;
    }
    if (Bundles == nullptr) DestroyTask(task);
}

void SparkLinesDestructor(Task* task) {
    // Needed when the task is destroyed while bundles are still alive; after a normal end the list
    // is already empty.
    while (Bundles != nullptr) {
        SparkBundle* b = Bundles;
        Bundles = b->next;
        GameFree(b);
    }
    if (SparkTask == task) SparkTask = nullptr;
}

} // namespace

void IceRockLoad(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    // The physics needs motion work throughout, so a task without it gets no callbacks here.
    if (m == nullptr || CheckRangeOut(task) != 0) return;
    CollisionShape shapes[2] = {kRockShapes[0], kRockShapes[1]};
    for (CollisionShape& s : shapes)
        s.push |= kAddedPush;
    CreateCollision(task, shapes, 2, kKindRock);
    InitMoveObject(w, m, kRockType);
    // The scale field serves as the up vector, so it is set after InitMoveObject to start the rock
    // upright.
    w->scale = {0.0f, 1.0f, 0.0f};
    w->userByte = 0;
    w->userWord = 0;
    w->mode = 0;
    task->exec = IceRockExec;
    task->display = IceRockDisplay;
}

void IceRockExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    SetColorIfPlayerNear(task->work, kNearMaskAll);
    // Drawn before the physics, so the picture shows the position left by the previous pass. The
    // material colour is reset straight after, so that the tint doesn't reach other models.
    IceRockDisplay(task);
    ResetMaterialColor();
    IceRockPhysics(task);
}

void IceRockDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    if (IsSphereVisible(&w->position, kDrawRadius) == 0) return;
    MODEL* rock = GetYorrelMechanismArt().rock;
    const VECTOR& up = w->scale;
    SetTexList(GetYorrelArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    // Moves the pivot to the model's centre and back again after the turns, so the rock rolls
    // about its middle.
    hxTranslate(nullptr, rock->centre.x, rock->centre.y, rock->centre.z);
    // Heading and tilt are recovered from the up vector: (0, 1, 0) gives no turn at all, while (1,
    // 0, 0) gives heading 0 and a quarter-turn tilt of 16384.
    hxRotateY(nullptr, static_cast<int32_t>(std::atan2(up.z, up.x) * kTurnScale));
    hxRotateX(nullptr, static_cast<int32_t>(std::atan2(Flat(up), up.y) * kTurnScale));
    hxTranslate(nullptr, -rock->centre.x, -rock->centre.y, -rock->centre.z);
    DrawModelClip(rock, 1.0f);
    hxPopMatrix1();
}

void IceRockPhysics(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    // While logic steps are pending the rock doesn't move, but a free one still registers its
    // collision, so that others can touch it.
    if (GetPendingLogicSteps() != 0) {
        if ((w->flags & kIceRockHeld) == 0) {
            if (w->collision != nullptr) RegisterCollision(w);
            ClearObjectHitFlags(w, m);
        } else {
            StopRock(w, m);
        }
        return;
    }
    const RockConstants& k = PlayerUnderWater() ? kUnderWater : kOnLand;
    // Contact is found afresh on each pass; a bit left over from the last one would keep a rock in
    // the air on the ground branch.
    w->flags = static_cast<uint16_t>(w->flags & ~(kIceRockOnGround | kIceRockOnRock));
    w->angle = {0, 0, 0};
    VECTOR& v = m->speed;
    if ((w->flags & kIceRockHeld) != 0) {
        StopRock(w, m);
    } else {
        if (TaskWork* other = GetHitWorkKind4or5ByShape(w, 1))
            if (GetCollisionKind(other) == static_cast<int32_t>(kKindRock)) w->flags |= kIceRockOnRock;
        ResetHitIterator();
        // Land: a sphere swept from the rock's middle by twice the velocity.
        float n = 1.0f;
        VECTOR from{w->position.x, w->position.y + kSweepLift, w->position.z};
        VECTOR move{2.0f * v.x, 2.0f * v.y, 2.0f * v.z};
        const float wantedY = move.y;
        ANGLE3 slope{};
        if (SweepSphereOnLandMasked(&from, &move, &slope, kSweepMask, kSweepRadius) != 0) {
            n = hxCos(slope.x) * hxCos(slope.z);
            // The sweep may change both start and move, so the end point is built from the two and
            // lowered by the lift again.
            const VECTOR end{from.x + move.x, from.y + move.y - kSweepLift, from.z + move.z};
            if (move.y != wantedY) w->flags |= kIceRockOnGround;
            // Halving undoes the doubled sweep. A velocity of (1, -0.5, 0) sweeps (2, -1, 0); if
            // land cuts that to (2, 0, 0), the velocity becomes (1, 0, 0) and the changed y marks
            // ground contact.
            v = {(end.x - w->position.x) / 2.0f, (end.y - w->position.y) / 2.0f,
                 (end.z - w->position.z) / 2.0f};
        }
        if (w->userByte < kScrapeMax) ++w->userByte;
        const bool onRock = (w->flags & kIceRockOnRock) != 0;
        const bool onGround = (w->flags & kIceRockOnGround) != 0;
        if (!onRock && !onGround) {
            w->position = {w->position.x + k.g * v.x, w->position.y + k.g * v.y, w->position.z + k.g * v.z};
            v.y -= k.f;
        } else {
            const float speed = Length(v);
            // Needs contact, speed above 3, a dry player and a full counter. Puff size, spark
            // spread and the sound's argument all grow with speed.
            if (w->userByte > kScrapeReady && speed > kScrapeSpeed && !PlayerUnderWater()) {
                const CollisionShape& top = kRockShapes[1];
                const VECTOR at{w->position.x + top.offset.x, w->position.y + 0.6f * top.offset.y,
                                w->position.z + top.offset.z};
                PuffTowardCamera({0.3f * v.x, 0.1f * v.y, 0.3f * v.z}, at, 0.15f * speed, kPuffReach);
                const VECTOR dir{0.3f * v.x, 0.8f * speed, 0.3f * v.z};
                SparkLinesCreate(&w->position, &dir, 0.32f * speed, kSparkLines, kSparkRadius);
                PlaySE3D(kSoundScrape, task, 0, static_cast<int32_t>(speed), w->position.x, w->position.y,
                         w->position.z);
                w->userByte = 0;
            }
            const CollisionShape& low = kRockShapes[0];
            // Comes to 8.4 - 0.7 * 20.64, about 6 below the rock's position, and is taken before
            // the move on the next line.
            const float h = w->position.y + low.offset.y - kLowerPart * low.b;
            w->position = {w->position.x + k.g * v.x, w->position.y + k.g * v.y, w->position.z + k.g * v.z};
            const TaskWork* p = PlayerTaskWorks[0];
            const bool playerBelow = p != nullptr && p->position.y < h;
            const float dx = p != nullptr ? p->position.x - w->position.x : 0.0f;
            const float dz = p != nullptr ? p->position.z - w->position.z : 0.0f;
            if (!onRock) {
                const float r = Flat(v);
                // A slow rock starts rolling only on land tilted more than about 26 degrees
                // (cosine under 0.9), with the player less than 100 below that height. Otherwise
                // it loses 17% of its speed per pass on land.
                if (playerBelow && h - p->position.y < kBelowReach && r < k.c && n < kFlat)
                    SetFlatSpeed(v, k.c, dx, dz); // rolls off toward the player below
                else
                    v = {v.x * kFriction * k.k, v.y * kFriction * k.k, v.z * kFriction * k.k};
            }
            // Removes small vertical speeds so that a resting rock doesn't go through the landing
            // code on every pass.
            if (std::fabs(v.y) < k.f) v.y = 0.0f;
            if (v.y < 0.0f) {
                const float r = Flat(v);
                // Resting on another rock, it is kept moving at 0.99 * c so that it slides off. A
                // rock that has some drift keeps its direction; one below 0.02 on land heads for
                // player 0.
                if (onRock && r <= k.c) {
                    if (r >= kSlideMin * k.c)
                        SetFlatSpeed(v, kSlideOff * k.c, 0.0f, 0.0f);
                    else
                        SetFlatSpeed(v, kSlideOff * k.c, dx, dz);
                } else if (!onRock && r <= k.f && onGround) {
                    v.x = v.z = 0.0f;
                } else if (r > 0.0f) {
                    // Part of the fall turns into horizontal speed. On land, falling at 2 while
                    // moving at 4 gives q = 0.425 and b = 1.387; the damped factor 1.324 makes the
                    // speed about 5.3. With the player below, the undamped factor applies.
                    const float q = std::fabs(0.85f * v.y / r);
                    const float b = 0.91f * k.k * q + 1.0f;
                    const float by =
                        (!onGround && r <= kBounceAir * k.f) || playerBelow ? b : 0.955f * b * k.k;
                    v.x *= by;
                    v.z *= by;
                }
                // Bounces back with 15% of the fall speed, capped at 0.5: -2 becomes 0.3, and the
                // cap is reached from about -3.3. The position is raised at once by the same
                // motion.
                v.y = std::fmin(kRebound * v.y, kReboundMax);
                w->position.y += k.g * v.y;
            }
            if (w->collision != nullptr) RegisterCollision(w);
        }
    }
    // Rolling: one turn per 94.2 travelled on the ground.
    const VECTOR flat{v.x, 0.0f, v.z};
    const float l = Length(flat);
    if (l > k.f) {
        const bool grounded = (w->flags & (kIceRockOnGround | kIceRockOnRock)) != 0;
        const int32_t e = static_cast<int32_t>(std::atan2(v.z, v.x) * kTurnScale);
        // At speed 3 the step is about 1878 units, or 10 degrees, with contact, and about 835 in
        // the air. A held rock has no speed and skips this.
        const int32_t a =
            static_cast<int32_t>(l / kRollCircumference * (grounded ? kRollGround : kRollAir) * 65536.0f);
        RollUp(w, e, a);
    }
    // Comes last because the rock-contact test above reads this pass's hits.
    ClearObjectHitFlags(w, m);
}

void YorrelLidLoadM(Task* task) {
    const YorrelMechanismArt& art = GetYorrelMechanismArt();
    LidLoad(task, art.lids[0], art.lidDebris[0], kYorrelLidPiecesM);
}
// Same whole model as the first medium lid, but it breaks into a different debris set.
void YorrelLidLoadM2(Task* task) {
    const YorrelMechanismArt& art = GetYorrelMechanismArt();
    LidLoad(task, art.lids[0], art.lidDebris[1], kYorrelLidPiecesM);
}
void YorrelLidLoadL(Task* task) {
    const YorrelMechanismArt& art = GetYorrelMechanismArt();
    LidLoad(task, art.lids[1], art.lidDebris[2], kYorrelLidPiecesL);
}

bool YorrelLidBreakTest(Task* task) {
    TaskWork* w = task->work;
    CollisionInfo* info = w->collision;
    if (info == nullptr) return false;
    if ((info->flags & CollisionHitNow) != 0)
        for (const CollisionHit& hit : info->hits) {
            // A hit counts only when it comes from the rock's sphere. The speed belongs to the
            // task's motion work, so it is reached through the partner's collision owner; a rock
            // lying still doesn't break the lid.
            if (hit.partnerShape != 1 || hit.partner == nullptr || hit.partner->id != kRockType) continue;
            const CollisionInfo* other = hit.partner->collision;
            const Task* rock = other != nullptr ? other->owner : nullptr;
            if (rock != nullptr && rock->motionWork != nullptr &&
                Length(rock->motionWork->speed) > kRockStill)
                return true;
        }
    const TaskWork* p = PlayerTaskWorks[0];
    const MotionWork* pm = PlayerMotionWorks[0];
    if (p == nullptr || pm == nullptr || GetPlayerCharacter(0) != kLidKicker) return false;
    const CollisionShape& s = info->shapes[0];
    if (InCylinder(&p->position, &w->position, s.a, s.b) == 0) return false;
    // With the lid at 20 and the player at 15 the gap of 5 means the player is underneath and must
    // be rising faster than 1.5. At 19 the gap is 1, so the player counts as on top and must be
    // falling faster than 1.5.
    if (w->position.y - p->position.y >= kAboveBy) return pm->speed.y > kJumpIn;
    return pm->speed.y < -kJumpIn;
}

void YorrelLidExec(Task* task) {
    if (CheckRangeOutDist(task, kLidRangeSq) != 0) return;
    TaskWork* w = task->work;
    LidRecord* r = RecordOf(task);
    YorrelLidDisplay(task);
    // Tested on every frame, also after the break, because a strike holds back the idle count
    // below.
    bool struck = YorrelLidBreakTest(task);
    if (w->mode == LidWhole) {
        VECTOR push{};
        // Being struck isn't enough: the lid breaks only if a push vector can be worked out, since
        // BreakLid aims the pieces by it.
        if (struck && CalcHitPushVector(w, &push)) BreakLid(task, push);
    } else if (w->mode == LidBreaking) {
        MovePieces(task);
    }
    if (w->mode != LidWhole && !struck) ++w->userWord;
    CollisionShape& shape = w->collision->shapes[0];
    // The shape is enabled first and disabled again when the idle count is past its limit. Setting
    // the count back to 10 keeps it from growing without end while still passing the test on the
    // next frame.
    shape.flags &= ~ShapeDisabled;
    OBJECT* land = LandOf(task);
    if (w->mode != LidWhole) {
        // Once broken, the land takes the debris root's model, so what can be stood on matches
        // what is still drawn in place.
        land->model = r->debris->model;
        if (w->userWord > kLidIdleOff) {
            shape.flags |= ShapeDisabled;
            w->userWord = kLidIdleHeld;
        }
    }
    const MODEL* model = land->model;
    const VECTOR centre{w->position.x + model->centre.x, w->position.y + model->centre.y,
                        w->position.z + model->centre.z};
    w->flags = static_cast<uint16_t>(PlayerWithin(centre, model->radius + kLidMargin)
                                         ? w->flags | kTaskWorkLandActive
                                         : w->flags & ~kTaskWorkLandActive);
    RegisterCollision(w);
}

void YorrelLidDisplay(Task* task) {
    if (CheckRangeOutDist(task, kLidRangeSq) != 0 || DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const LidRecord* r = RecordOf(task);
    const OBJECT* land = LandOf(task);
    if (r == nullptr || land == nullptr || land->model == nullptr) return;
    if (IsSphereVisible(&w->position, land->model->radius + kLidMargin) == 0) return;
    SetTexList(GetYorrelArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    if (w->mode == LidWhole) {
        DrawModelClip(r->lid, 1.0f);
    } else {
        DrawModelClip(r->debris->model, 1.0f);
        int32_t i = 0;
        // The null test ends the loop when MovePieces has freed the array, leaving only the root
        // model. Each piece is drawn at its node's position plus its own offset.
        for (const OBJECT* node = r->debris->child; r->pieces != nullptr && node != nullptr && i < r->count;
             node = node->sibling, ++i) {
            const LidPiece& p = r->pieces[i];
            hxPushCurrentMatrix();
            hxTranslate(nullptr, node->pos.x + p.position.x, node->pos.y + p.position.y,
                        node->pos.z + p.position.z);
            hxRotateZ(nullptr, p.angleZ);
            hxRotateX(nullptr, p.angleX);
            hxRotateY(nullptr, p.angleY);
            DrawModelClip(node->model, 1.0f);
            hxPopMatrix1();
        }
    }
    hxPopMatrix1();
}

void YorrelLidDestructor(Task* task) {
    TaskWork* w = task->work;
    if (LidRecord* r = RecordOf(task)) {
        GameFree(r->pieces);
        GameFree(r);
        w->user1.p = nullptr;
    }
    if (OBJECT* land = LandOf(task)) {
        // The node leaves the dynamic land before its memory is released, and clearing the
        // pointers makes a second call harmless.
        RemoveDynamicLand(task, land);
        FreeDynamicLand(land);
        w->user0.p = nullptr;
    }
}

int32_t InCylinder(const VECTOR* point, const VECTOR* centre, float radius, float halfHeight) {
    const float dx = point->x - centre->x, dz = point->z - centre->z;
    return std::fabs(point->y - centre->y) <= halfHeight && dx * dx + dz * dz <= radius * radius ? 1 : 0;
}

int32_t SparkLinesCreate(const VECTOR* origin, const VECTOR* direction, float spread, int32_t count,
                         float radius) {
    if (count < 1) return 0;
    if (SparkTask == nullptr) {
        Bundles = nullptr; // the task went with its bundles (or with the heap they lay in)
        KeepTaskPointer(&SparkTask);
        SparkTask = CreateTask(0, kSparkTaskLevel, SparkLinesExec);
        if (SparkTask == nullptr) return 0;
        SparkTask->destructor = SparkLinesDestructor;
    }
    // The struct already holds one line, so 70 lines need room for 69 more.
    const size_t bytes = sizeof(SparkBundle) + sizeof(SparkLine) * static_cast<size_t>(count - 1);
    auto* b = static_cast<SparkBundle*>(GameCalloc(1, bytes));
    // A task just created for this bundle finds the list empty on its next run and ends itself.
    if (b == nullptr) return 0;
    b->count = count;
    b->life = kSparkLife;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t t = static_cast<int32_t>(65536.0f * Random01());
        SparkLine& l = b->lines[i];
        // Starts lie on a level circle about the origin. The random part of the velocity goes both
        // ways sideways but only upward in y.
        l.start = {origin->x + radius * hxCos(t), origin->y, origin->z + radius * hxSin(t)};
        l.velocity = {direction->x + (2.0f * Random01() - 1.0f) * spread, direction->y + Random01() * spread,
                      direction->z + (2.0f * Random01() - 1.0f) * spread};
        // The first frame draws each line as long as its velocity; SparkLinesExec then shortens it
        // to the fixed tail.
        l.end = {l.start.x + l.velocity.x, l.start.y + l.velocity.y, l.start.z + l.velocity.z};
    }
    b->next = Bundles;
    Bundles = b;
    return 1;
}

int32_t SparkLineBundles() {
    // Without a task the list head may be stale, so it is not walked.
    if (SparkTask == nullptr) return 0;
    int32_t n = 0;
    for (const SparkBundle* b = Bundles; b != nullptr; b = b->next)
        ++n;
    return n;
}
