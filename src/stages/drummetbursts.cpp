/*
 * Runs four breakable set objects and the debris they throw: the arm wall and the drum break when
 * they take damage, the robot shutter and the robot wall burst when a stage trigger is set. Each
 * exec steps a state in the work's mode, and its burst walks the object's model tree to make a
 * flying piece for each node that holds a model. The drum, shutter and robot wall own their pieces
 * as child tasks and run them from their own exec, while the arm wall's pieces are independent
 * tasks that outlive it. Pieces keep spin, scale and counters in general-purpose work and motion
 * words, which the maker must fill before the piece first runs.
 */
#include "stages/drummetbursts.h"

#include "angleutil.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/shadow.h"
#include "content/drummet.h"
#include "enemies/pursuer.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/shapemotion.h"
#include "lib3d/trig.h"
#include "objects/spriteeffects.h"
#include "objects/spritepool.h"
#include "player/lirrasupport.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/drummet.h"
#include "stages/drummetdebris.h"
#include "stages/levelstate.h"
#include "stages/topplerocks.h"
#include "task.h"

#include <cmath>

namespace {

// Pieces use both a TaskWork and a MotionWork, so the makers below test both pointers before
// filling anything in.
constexpr uint16_t kPieceFlags = kTaskFlagTaskWork | kTaskFlagMotionWork;
constexpr int32_t kPieceLevel = 3;
constexpr uint32_t kArmWallKind = 5, kSolidKind = 4;
constexpr float kArmWallRadius = 100.0f, kShutterRadius = 120.0f;
constexpr int32_t kDrumSound = 290, kRoboWallSound = 292, kShutterSound = 293;
constexpr int32_t kDrumSparks = 8, kDrumShards = 20, kWallPuffs = 40, kRingPuffs = 16, kShardsPerNode = 3;
constexpr int32_t kPieceLife = 200;
constexpr float kPieceDrag = 0.95f, kPieceFall = 0.05f;
constexpr float kSpinKeep = 0.6f;
// The drum's sparks: sixteen frames at 0.4 a frame, slowing by 5% a frame, slightly translucent.
constexpr int32_t kDrumSparkLastFrame = 15;
constexpr float kDrumSparkFrameStep = 0.4f, kDrumSparkDrag = 0.95f, kDrumSparkAlpha = 0.8f;
// The wall's smoke ages 60 frames, then fades by 0.05 a frame.
constexpr uint8_t kPuffAging = 0, kPuffFading = 1;
constexpr int32_t kPuffAge = 60;
// Fading from an alpha of 1 takes about 20 frames, so a puff lasts roughly 80 in all.
constexpr float kPuffFade = 0.05f, kPuffDrag = 0.99f;
// A flying wall piece sparkles on the frames whose count has bits 3 and 0 set, through eight frames.
constexpr int32_t kSparkleBits = 0x9, kSparkleFrames = 8, kSparkleFrameMask = kSparkleFrames - 1;
constexpr float kSparkleScale = 0.3f;
// This bit lives in the same flags word as the collision and debris bits, so it must not overlap a
// bit that the robot wall uses there.
constexpr uint16_t kBrokenLook = 0x200;
constexpr int32_t kWallPartTurn = 256, kWallPartSpinStep = 8, kWallPartRest = 20;
constexpr int32_t kUpright = 0x4000, kUpsideDown = 0xC000;
constexpr float kWallPartSpinKeep = 0.98f;
constexpr uint8_t kTriggerMask = 0xFF;
constexpr VECTOR kWallCentre{0.0f, -50.0f, 0.0f}, kRoboWallCentre{0.0f, 10.0f, 0.0f};

// A debris piece's kind (its id), its spins in motion words 0-2, its scale in word 3, the smoke it has
// made in word 4, its turn target in word 5; the bounce count in userByte.
enum : uint8_t { kPieceDrumPart = 0, kPieceShard = 1, kPieceShutterPart = 2, kPieceWallPart = 3 };
// The words are unions: spins and the turn target are read as integers and the scale as a float,
// so each must be written through the same member it is read by.
constexpr int32_t kSpinWord = 0, kScaleWord = 3, kTargetWord = 5;

float R() {
    return StageRandomUnit();
}

// Angles are 16-bit turns, 65536 to the full circle: a draw of 0.25 gives 16384, a quarter turn.
int32_t RandomTurn() {
    return static_cast<int32_t>(R() * 65536.0f);
}

// Centred on zero so that pieces spin either way: a draw of 0.5 gives 0 and 0.75 gives 1024.
int32_t RandomSpin() {
    return static_cast<int32_t>(4096.0f * R()) - 2048;
}

CollisionShape Shape(uint8_t form, VECTOR at, float a, float b, float c, uint8_t push, uint8_t damage,
                     uint32_t flags) {
    // The values are positional, so their order has to follow the members of CollisionShape; the
    // first field, the fourth size and the three angles stay zero.
    return CollisionShape{0, form, push, damage, flags, at, a, b, c, 0.0f, {0, 0, 0}};
}

// The object's matrix (its place and turn about y), with or without the place.
void ObjectMatrix(const TaskWork* w, bool place, MATRIX* m) {
    hxUnitMatrix(m);
    // The order matches DrawTree, so a piece placed through this matrix starts where the whole
    // model was drawn. A local point is turned about the object's origin first and moved
    // afterwards.
    if (place) hxTranslateV(m, &w->position);
    hxRotateY(m, w->angle.y);
}
VECTOR ToWorld(const TaskWork* w, const VECTOR& local) {
    MATRIX m;
    ObjectMatrix(w, true, &m);
    VECTOR out;
    hxTransformPoint(&m, &local, &out);
    return out;
}
// For velocities and other directions: including the place, as ToWorld does, would add the
// object's world position to the speed.
VECTOR Turned(const TaskWork* w, const VECTOR& local) {
    MATRIX m;
    ObjectMatrix(w, false, &m);
    VECTOR out;
    hxTransformPoint(&m, &local, &out);
    return out;
}

VECTOR Unit(const VECTOR& v) {
    const float l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // A node lying exactly at the centre has no direction, so it gets the zero vector instead of a
    // division by zero; its piece then moves only by the fixed and random parts of its velocity.
    return l > 0.0f ? VECTOR{v.x / l, v.y / l, v.z / l} : VECTOR{0.0f, 0.0f, 0.0f};
}

// Calls f(node, offset from the root, index) for every node below the root that holds a model, depth
// first.
template <typename F> void ForEachPiece(const OBJECT* node, VECTOR at, int32_t* index, F&& f) {
    for (; node != nullptr; node = node->sibling) {
        // Only the nodes' positions are added up; their turns and scales do not enter the offset.
        // The walk starts at the root itself, so a root with a model is passed to f too.
        const VECTOR p{at.x + node->pos.x, at.y + node->pos.y, at.z + node->pos.z};
        if (node->model != nullptr) f(node, p, (*index)++);
        // The index goes down by pointer, so numbering carries on through children and siblings
        // alike and no two nodes of one walk share a number.
        ForEachPiece(node->child, p, index, f);
    }
}
template <typename F> void ForEachPiece(const OBJECT* root, F&& f) {
    int32_t index = 0;
    ForEachPiece(root, VECTOR{0.0f, 0.0f, 0.0f}, &index, f);
}

void Smoke(const VECTOR& at, const VECTOR& velocity, float scale) {
    SpriteEffectParams p = SmokeDefaults;
    p.position = at;
    p.velocity = velocity;
    p.scale = scale;
    CreateDrummetSmoke(&p);
}

void DrawTree(const TaskWork* w, const OBJECT* tree) {
    SetTexList(GetDrummetArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawObjectClip(tree, 1.0f);
    hxPopMatrix1();
}

bool Hit(const TaskWork* w) {
    return (w->flags & CollisionWorkDamaged) != 0;
}

// The debris pieces -----------------------------------------------------------------------------------

int32_t* Spins(MotionWork* m) {
    // Callers index the result from 0 to 2 to reach the three spins, which relies on the words
    // lying one after another at the size of an int32_t. The next word is the scale.
    return &m->words[kSpinWord].i;
}

void PieceDisplay(Task* task) {
    if (DrawsSkipped()) return;
    TaskWork* w = task->work;
    SetTexList(GetDrummetArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    // A shard is drawn from what PickDebrisPiece put in its work, and it alone applies the scale
    // word. The other kinds draw the model their maker stored in user1, and nothing while that is
    // null.
    if (w->id == kPieceShard) {
        hxRotateY(nullptr, w->angle.y);
        hxRotateX(nullptr, w->angle.x);
        hxRotateZ(nullptr, w->angle.z);
        const float s = task->motionWork->words[kScaleWord].f;
        hxScale(nullptr, s, s, s);
        DrawDebrisPiece(w);
    } else {
        hxRotateZ(nullptr, w->angle.z);
        hxRotateX(nullptr, w->angle.x);
        if (auto* model = static_cast<MODEL*>(w->user1.p)) DrawModel(model);
    }
    hxPopMatrix1();
}

// The drum's parts, the shards and the shutter's parts: they fall, bounce three times and rest.
void DebrisPieceExec(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    int32_t* spin = Spins(m);
    // Set-up runs on into the flying step, so a piece already moves on its first frame.
    if (w->mode == kDebrisSetUp) {
        SetDebrisParams(task, nullptr);
        task->display = PieceDisplay;
        w->mode = kDebrisFlying;
    }
    if (w->mode == kDebrisFlying) {
        if ((w->flags & kDebrisOnFloor) != 0) {
            ++w->userByte;
            // The byte counts floor contacts, and the contact that takes it past the limit stops
            // the piece. A resting piece therefore holds one more than kBurstMaxBounces, which
            // GetBurstPieces reports.
            if (w->userByte > kBurstMaxBounces) {
                spin[0] = spin[1] = spin[2] = 0;
                m->speed = {0.0f, 0.0f, 0.0f};
                w->mode = kDebrisResting;
            } else {
                DebrisBounce(w, m);
                // The cast drops the fraction towards zero, so a spin dies out in both directions:
                // 1000 becomes 600, then 360.
                for (int32_t i = 0; i < 3; ++i)
                    spin[i] = static_cast<int32_t>(float(spin[i]) * kSpinKeep);
                // This sits in the bounce branch, so a shutter part puffs once, at its first
                // contact.
                if (w->id == kPieceShutterPart && w->userByte == 1)
                    Smoke(w->position, {R() - 0.5f, 0.2f, R() - 0.5f}, 3.0f);
            }
        }
        // Tested again because the branch above may just have put the piece to rest; without it
        // gravity would set it moving once more.
        if (w->mode == kDebrisFlying) {
            DebrisGravity(w, m);
            DebrisMove(w, m);
            w->angle = {w->angle.x + spin[0], w->angle.y + spin[1], w->angle.z + spin[2]};
            // Unlike the shutter's puff, this runs on each flying frame while the count is 1, so a
            // drum part trails smoke from its first contact to its second.
            if (w->id == kPieceDrumPart && w->userByte == 1) Smoke(w->position, {0.0f, 0.0f, 0.0f}, 2.0f);
        }
    }
    DebrisLand(w, m);
    PieceDisplay(task);
}

// The robot wall's parts: they tip over, land, turn upright or upside down and puff once.
void WallPartExec(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    // References into the motion words, so changes to the spin and the target carry over to the
    // next frame.
    int32_t& spin = Spins(m)[0];
    int32_t& target = m->words[kTargetWord].i;
    switch (w->mode) {
    case kWallPartSetUp:
        SetDebrisParams(task, nullptr);
        task->display = PieceDisplay;
        w->mode = kWallPartFlying;
        break;
    case kWallPartFlying:
        spin = static_cast<int32_t>(float(spin) * kWallPartSpinKeep);
        // The part keeps turning towards the side it already leans to. RoboWallBurst starts it at
        // 256 or -256, and that small lean decides the way it tips; the spin itself is positive.
        w->angle.z += DiffAngle(0, w->angle.z) >= 0 ? spin : -spin;
        DebrisGravity(w, m);
        DebrisMove(w, m);
        if ((w->flags & kDebrisOnFloor) != 0) {
            w->mode = kWallPartTurning;
            m->speed = {0.0f, 0.0f, 0.0f};
            // Picks the nearer of the two rest angles, with a tie going to kUpright. An angle of
            // 0x3000 is 0x1000 from 0x4000 and 0x7000 from 0xC000, so it turns to 0x4000.
            target = DiffAngleAbs(w->angle.z, kUpright) <= DiffAngleAbs(w->angle.z, kUpsideDown)
                         ? kUpright
                         : kUpsideDown;
            // Marks the landing in the byte that GetBurstPieces reads as bounces; a wall part
            // never counts beyond 1.
            w->userByte = 1;
        }
        break;
    case kWallPartTurning:
        // The spin left over from the fall grows by 8 a frame, so the part speeds up as it
        // settles.
        spin += kWallPartSpinStep;
        w->angle.z = AdjustAngle(w->angle.z, target, spin);
        // The test wants an exact match, so it relies on AdjustAngle stopping on the target and
        // not stepping past it. The puff comes once because the mode changes with it.
        if (DiffAngleAbs(w->angle.z, target) == 0) {
            w->mode = kWallPartResting;
            w->userWord = kWallPartRest;
            Smoke(w->position, {R() - 0.5f, 0.1f, R() - 0.5f}, 2.0f);
        }
        break;
    default:
        break;
    }
    DebrisLand(w, m);
    PieceDisplay(task);
}

// Makes a child piece and fills what all kinds share; position, velocity and floor height are in
// world space. It returns null if the task or either work is not there, and callers must test for
// that before adding the model, angles and spin. The mode is not set here, so the execs rely on
// new work starting in their set-up mode.
Task* Piece(Task* parent, TaskFunc exec, uint8_t kind, const VECTOR& at, const VECTOR& velocity,
            float floor) {
    Task* t = CreateChildTask(kPieceFlags, exec, parent);
    if (t == nullptr || t->work == nullptr || t->motionWork == nullptr) return nullptr;
    t->work->id = kind;
    t->work->position = at;
    t->motionWork->speed = velocity;
    t->motionWork->words[kScaleWord].f = 1.0f;
    t->motionWork->words[kDebrisFloorWord].f = floor;
    return t;
}

Task* Shard(Task* parent, const MODEL* source, const VECTOR& at, const VECTOR& velocity, int32_t angleY,
            float floor) {
    Task* t = Piece(parent, DebrisPieceExec, kPieceShard, at, velocity, floor);
    if (t == nullptr) return nullptr;
    // The source model is handed to PickDebrisPiece to choose what the shard looks like. A shard
    // starts at random x and z angles but spins about z only, and its scale replaces the 1 set by
    // Piece: a draw of 0.25 gives 0.75.
    PickDebrisPiece(t->work, source);
    t->work->angle = {RandomTurn(), angleY, RandomTurn()};
    t->motionWork->words[kScaleWord].f = R() + 0.5f;
    Spins(t->motionWork)[2] = RandomSpin();
    return t;
}

// The arm wall -------------------------------------------------------------------------------------------

// A piece of the arm wall (a task of its own): its model in user1, its frame count in userWord, its
// sparkle frame in userByte, its spin in the motion's word 0.
void ArmWallPieceDisplay(Task* task) {
    if (DrawsSkipped()) return;
    TaskWork* w = task->work;
    SetTexList(GetDrummetArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    // The y turn is the wall's heading and the x turn is the tumble, so a piece rolls about the
    // wall's own width whichever way the wall faces.
    hxRotateY(nullptr, w->angle.y);
    hxRotateX(nullptr, w->angle.x);
    if (auto* model = static_cast<MODEL*>(w->user1.p)) DrawModel(model);
    hxPopMatrix1();
}

void ArmWallSparkle(const TaskWork* w) {
    DrawDrummetGlint(kDrummetSparkleSprite, w->position, w->userByte, kSparkleScale);
}

void ArmWallPieceExec(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    if (w->mode == kArmWallPieceSetUp) {
        task->display = ArmWallPieceDisplay;
        w->mode = kArmWallPieceFlying;
    } else if (w->userWord > kPieceLife) {
        // The count starts at 0 to 7, so pieces do not all vanish together: one starting at 0
        // moves for 201 runs, one starting at 7 for 194. The return keeps the ended task's work
        // from being used.
        DestroyTask(task);
        return;
    }
    VECTOR& v = m->speed;
    // Drag slows only x and z; the fall gains 0.05 a frame without limit. No floor is tested, so
    // it is the frame count that ends the piece.
    v = {v.x * kPieceDrag, v.y - kPieceFall, v.z * kPieceDrag};
    w->position = {w->position.x + v.x, w->position.y + v.y, w->position.z + v.z};
    w->angle.x += Spins(m)[0];
    ++w->userWord;
    // In each sixteen counts 9, 11, 13 and 15 pass, giving a burst of four glints and then a
    // pause. The staggered starting counts keep neighbouring pieces from flashing together.
    if ((w->userWord & kSparkleBits) == kSparkleBits) {
        w->userByte = static_cast<uint8_t>((w->userByte + 1) & kSparkleFrameMask);
        ArmWallSparkle(w);
    }
    ArmWallPieceDisplay(task);
}

// A puff of the wall's smoke: it drifts, slowing, for 60 frames, then fades out. Its state in ownerByte,
// its age in owner 0.
void ArmWallSmokeUpdate(SpriteTask* puff, SpritePool*) {
    if (puff->ownerByte == kPuffAging) {
        // The age and the state are set by ArmWallBreak when it makes the puff; the puff still
        // drifts on the frame it switches to fading.
        if (++puff->owner[0].i >= kPuffAge) puff->ownerByte = kPuffFading;
    } else {
        puff->alpha -= kPuffFade;
        if (puff->alpha < 0.0f) {
            FreeSpriteTask(puff);
            return;
        }
    }
    puff->velocity = {puff->velocity.x * kPuffDrag, puff->velocity.y * kPuffDrag,
                      puff->velocity.z * kPuffDrag};
    puff->position = {puff->position.x + puff->velocity.x, puff->position.y + puff->velocity.y,
                      puff->position.z + puff->velocity.z};
}

void ArmWallBreak(Task* task) {
    const TaskWork* w = task->work;
    ForEachPiece(GetDrummetArt().armWall, [&](const OBJECT* node, const VECTOR& at, int32_t index) {
        // These are not child tasks, because the wall deletes itself on its next run and the
        // pieces have to go on without it.
        Task* t = CreateTask(kPieceFlags, kPieceLevel, ArmWallPieceExec);
        // This return leaves only the callback, so the walk still tries the remaining nodes.
        if (t == nullptr || t->work == nullptr || t->motionWork == nullptr) return;
        const VECTOR d = Unit(at);
        t->work->position = ToWorld(w, at);
        // Pieces spread sideways according to their place in the wall, but all are thrown along
        // the wall's own +z, whichever side was struck. With each draw at 0.5 the local velocity
        // is (2 * d.x, 0, 6).
        t->motionWork->speed = Turned(w, {d.x * (2.0f * R() + 1.0f), (R() - 0.5f) * 2.0f, R() * 6.0f + 3.0f});
        t->work->user1.p = node->model;
        t->work->userWord = index & kSparkleFrameMask;
        t->work->userByte = static_cast<uint8_t>(R() * float(kSparkleFrames));
        t->work->angle.y = w->angle.y;
        // Always negative, so all pieces tumble the same way at different rates; a draw of 0.5
        // gives -640.
        Spins(t->motionWork)[0] = -256 - static_cast<int32_t>(R() * 768.0f);
    });
    SpritePool* pool = GetDrummetSpritePool(kDrummetSmokeSprite);
    if (pool == nullptr) return;
    const VECTOR centre = ToWorld(w, kWallCentre);
    for (int32_t i = 0; i < kWallPuffs; ++i) {
        SpriteTask* puff = CreateSpriteTask(pool, ArmWallSmokeUpdate);
        // When no further sprite can be had the remaining puffs are dropped; the wall's pieces
        // have been made by then.
        if (puff == nullptr) return;
        puff->frame = static_cast<int16_t>(R() * 2.0f);
        puff->position = centre;
        puff->velocity = Turned(w, {(R() - 0.5f) * 3.0f, (R() - 0.5f) * 3.0f, R() * 6.0f + 4.0f});
        puff->alpha = puff->red = puff->green = puff->blue = 1.0f;
        puff->scale = R() * 0.2f + 0.2f;
        puff->ownerByte = kPuffAging;
        puff->owner[0].i = 0;
    }
}

void ArmWallDisplay(Task* task) {
    // The comparison relies on the broken state being numbered after set-up and standing;
    // ArmWallExec makes the same assumption.
    if (DrawsSkipped() || task->work->mode >= kArmWallBroken) return;
    DrawTree(task->work, GetDrummetArt().armWall);
}

// The drum ------------------------------------------------------------------------------------------------

void DrumDisplay(Task* task) {
    if (DrawsSkipped() || task->work->mode >= kDrumBroken) return;
    DrawTree(task->work, GetDrummetArt().drumTree);
}

// A spark of the drum: it flies out slowing and plays its sixteen frames at 0.4 a frame, then ends.
void DrumSparkUpdate(SpriteTask* spark, SpritePool*) {
    // The frame is worked out before the position advances, so the spark starts on frame 0.
    // Positions 0, 0.4 and 0.8 show frame 0, then 1.2 and 1.6 show frame 1.
    const int32_t frame = static_cast<int32_t>(std::floor(spark->framePosition));
    if (frame > kDrumSparkLastFrame) {
        FreeSpriteTask(spark);
        return;
    }
    spark->frame = static_cast<int16_t>(frame);
    spark->framePosition += kDrumSparkFrameStep;
    spark->velocity = {spark->velocity.x * kDrumSparkDrag, spark->velocity.y * kDrumSparkDrag,
                       spark->velocity.z * kDrumSparkDrag};
    spark->position = {spark->position.x + spark->velocity.x, spark->position.y + spark->velocity.y,
                       spark->position.z + spark->velocity.z};
}

void DrumSpark(const VECTOR& at) {
    SpritePool* pool = GetDrummetSpritePool(kDrummetSparkSprite);
    if (pool == nullptr) return;
    SpriteTask* spark = CreateSpriteTask(pool, DrumSparkUpdate);
    if (spark == nullptr) return;
    spark->position = at;
    spark->velocity = {(R() - 0.5f) * 4.0f, R() * 2.0f + 1.0f, (R() - 0.5f) * 4.0f};
    spark->scale = R() * 0.1f + 0.3f;
    spark->alpha = kDrumSparkAlpha;
    spark->red = spark->green = spark->blue = 1.0f;
    spark->angle = RandomTurn();
    spark->framePosition = 0.0f;
    spark->frame = 0;
}

void DrumBreak(Task* task) {
    const TaskWork* w = task->work;
    const MODEL* source = nullptr;
    ForEachPiece(GetDrummetArt().drumTree, [&](const OBJECT* node, const VECTOR& at, int32_t) {
        // The first model met in the walk is kept as the source for all the shards made after it.
        if (source == nullptr) source = node->model;
        const float s = R() * 3.0f + 4.0f;
        const VECTOR d = Unit(at);
        // Parts fly outwards from the drum's origin, with the rise cut to 0.6 so that they spread
        // more than they climb: a draw of 0.5 gives a speed of 5.5, or 3.3 for a part straight
        // above.
        const VECTOR v{d.x * s, d.y * s * 0.6f, d.z * s};
        const VECTOR p{w->position.x + at.x, w->position.y + at.y, w->position.z + at.z};
        Task* t = Piece(task, DebrisPieceExec, kPieceDrumPart, p, v, w->position.y + 2.0f);
        if (t == nullptr) return;
        t->work->user1.p = node->model;
        // Turns the heading of flight into a y angle: a part flying along +x gets 0, one along +z
        // gets 0x4000.
        t->work->angle.y = 0x4000 - ToAngle16(std::atan2(v.x, v.z));
        Spins(t->motionWork)[0] = RandomSpin();
        Spins(t->motionWork)[2] = RandomSpin();
    });
    for (int32_t i = 0; i < kDrumShards; ++i) {
        const int32_t a = RandomTurn();
        const float f = R() * 2.0f + 2.0f;
        // The angle serves as both the shard's heading and its y turn: 0 flies along +x, 0x4000
        // along -z.
        Shard(task, source, w->position, {hxCos(a) * f, R() * 1.5f + 1.0f, -hxSin(a) * f}, a, w->position.y);
    }
}

// The robot shutter and the robot wall -----------------------------------------------------------------

void SmokeRing(const TaskWork* w, bool shutter) {
    for (int32_t i = 0; i < kRingPuffs; ++i) {
        // Sixteen steps of 0x1000 make one full circle, laid in the object's own y-z plane around
        // its position.
        const int32_t a = i * 0x1000;
        const float h = R() * 20.0f + 10.0f, f = R() * 0.8f + 0.5f;
        // Smoke drifts along the object's x, the way its pieces go: with a draw of 0.5 the
        // shutter's moves at 2.8 and the wall's at -1.2.
        const float u = shutter ? R() * 4.0f + 0.8f : 0.8f - R() * 4.0f;
        Smoke(ToWorld(w, {0.0f, hxSin(a) * h, hxCos(a) * h}), Turned(w, {u, hxSin(a) * f, hxCos(a) * f}),
              R() * 3.0f + 6.0f);
    }
}

void ReleasePursuer(const TaskWork* w, const VECTOR& from, const VECTOR& to) {
    PursuerStartRecord start;
    start.kind = PursuerSpawnRunIn;
    // Both points are given in the bursting object's own space, so the robot's run follows the way
    // the object faces.
    start.point = ToWorld(w, from);
    start.point2 = ToWorld(w, to);
    CreatePursuerRobot(&start);
}

void RoboShutterBurst(Task* task) {
    const TaskWork* w = task->work;
    ForEachPiece(GetDrummetArt().roboShutter, [&](const OBJECT* node, const VECTOR& at, int32_t) {
        const VECTOR d = Unit(at);
        Task* t = Piece(task, DebrisPieceExec, kPieceShutterPart, ToWorld(w, at),
                        Turned(w, {d.x + R() * 2.5f + 1.0f, d.y, d.z}), w->position.y + 3.0f);
        // A part that could not be made does not end the callback, so its shards are still thrown.
        if (t != nullptr) {
            t->work->user1.p = node->model;
            t->work->angle.y = w->angle.y;
            Spins(t->motionWork)[2] = 1024 + static_cast<int32_t>(1024.0f * R());
        }
        for (int32_t k = 0; k < kShardsPerNode; ++k) {
            // Each shard starts up to 5 units from the node on each axis and takes its direction
            // from that shifted point, so the three of one node separate.
            const VECTOR off{at.x + (R() - 0.5f) * 10.0f, at.y + (R() - 0.5f) * 10.0f,
                             at.z + (R() - 0.5f) * 10.0f};
            const VECTOR e = Unit(off);
            Shard(task, node->model, ToWorld(w, off), Turned(w, {e.x + R() * 2.0f + 2.0f, e.y, e.z}),
                  w->angle.y, w->position.y + 5.0f);
        }
    });
}

void RoboShutterDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const DrummetArt& art = GetDrummetArt();
    switch (w->mode) {
    case kRoboShutterShaking:
        // The pieces buckle by the shake's shape motion at the frame.
        SetTexList(art.objectTexList);
        hxPushCurrentMatrix();
        hxTranslateV(nullptr, &w->position);
        if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
        DrawShapeMotion(art.roboShutter, art.roboShutterStill, art.roboShutterShake, w->user1.f);
        hxPopMatrix1();
        break;
    case kRoboShutterBurst:
    case kRoboShutterOpen:
        DrawTree(w, art.roboShutterBurst);
        break;
    case kRoboShutterSetUp:
    case kRoboShutterClosed:
        DrawTree(w, art.roboShutter);
        break;
    default:
        break;
    }
}

void RoboWallBurst(Task* task) {
    const TaskWork* w = task->work;
    ANGLE3 slope{};
    const VECTOR behind = ToWorld(w, {0.0f, 0.0f, -20.0f});
    // One ground height, taken 20 units behind the wall, serves as the floor for all its parts.
    // The slope is needed for the call only and is not read afterwards.
    const float floor = GetGroundHeight(behind.x, behind.y + kRoboWallCentre.y, behind.z, &slope);
    ForEachPiece(GetDrummetArt().roboWall, [&](const OBJECT* node, const VECTOR& at, int32_t) {
        // Measured from the wall's centre, 10 above its origin, so parts in the upper half rise
        // and those in the lower half drop.
        const VECTOR n = Unit({at.x - kRoboWallCentre.x, at.y - kRoboWallCentre.y, at.z - kRoboWallCentre.z});
        Task* t = Piece(task, WallPartExec, kPieceWallPart, ToWorld(w, at),
                        Turned(w, {-(1.0f + 2.0f * R()), n.y, n.z}), floor);
        if (t == nullptr) return;
        t->work->user1.p = node->model;
        // The starting lean follows the same split: parts at or above the centre tip one way,
        // those below it the other.
        t->work->angle = {0, w->angle.y, n.y >= 0.0f ? kWallPartTurn : -kWallPartTurn};
        Spins(t->motionWork)[0] = 256 + static_cast<int32_t>(512.0f * R());
    });
}

void RoboWallDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    DrawTree(w, (w->flags & kBrokenLook) != 0 ? GetDrummetArt().roboWallBroken : GetDrummetArt().roboWall);
}

} // namespace

void ArmWallExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    switch (w->mode) {
    case kArmWallSetUp: {
        const CollisionShape wall =
            Shape(ShapeBox, kWallCentre, 50.0f, 50.0f, 5.0f, 0x70, 0xE0, ShapeDamageable);
        // The radius is set only when the collision was made, since it is written through the
        // work's collision.
        if (CreateCollision(task, &wall, 1, kArmWallKind) != 0)
            SetCollisionRadius(w->collision, kArmWallRadius);
        task->display = ArmWallDisplay;
        w->mode = kArmWallStanding;
        break;
    }
    case kArmWallStanding:
        if (Hit(w)) {
            ArmWallBreak(task);
            // The new mode also fails the test at the end, so the wall is neither drawn nor
            // registered on the frame it breaks; the next run deletes the set object.
            w->mode = kArmWallBroken;
        }
        break;
    default:
        DeleteSetObject(task);
        return;
    }
    if (w->mode < kArmWallBroken) {
        ArmWallDisplay(task);
        RegisterCollision(w);
    }
}

void DrumExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == kDrumSetUp) {
        task->destructor = FreeChildTasksStub;
        task->display = DrumDisplay;
        const CollisionShape drum =
            Shape(ShapeCylinder, {0.0f, 10.0f, 0.0f}, 5.0f, 10.0f, 0.0f, 0x27, 0x20, ShapeDamageable);
        CreateCollision(task, &drum, 1, kSolidKind);
        w->mode = kDrumStanding;
    } else if (w->mode == kDrumStanding && Hit(w)) {
        PlaySE(kDrumSound, task, 1, 0);
        for (int32_t i = 0; i < kDrumSparks; ++i)
            DrumSpark(w->position);
        DrumBreak(task);
        // Done here because this exec is replaced below and does not run for the drum again.
        DisableObjectRespawn(task);
        w->mode = kDrumBroken;
        // From now on only the pieces run; the drum ends with the last of them.
        task->exec = FreeChildTasks;
    }
    // On the breaking frame this gives the new pieces their first step, while DrumDisplay draws
    // nothing because the mode is already broken.
    RunChildTasks(task);
    DrumDisplay(task);
    RegisterCollision(w);
}

void RoboShutterExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    switch (w->mode) {
    case kRoboShutterSetUp: {
        task->destructor = FreeChildTasksStub;
        task->display = RoboShutterDisplay;
        const CollisionShape panel =
            Shape(ShapeBox, {0.0f, 40.0f, 0.0f}, 2.0f, 40.0f, 62.0f, 0x71, 0xE0, ShapeIgnoreKind2And3);
        if (CreateCollision(task, &panel, 1, kSolidKind) != 0)
            SetCollisionRadius(w->collision, kShutterRadius);
        // A shutter whose status was already recorded as done starts open, with no shaking,
        // pieces, sound or robot.
        w->mode = IsObjectStatusDone(task) != 0 ? kRoboShutterOpen : kRoboShutterClosed;
        break;
    }
    case kRoboShutterClosed:
        if (GetDrummetTrigger(0) != 0) {
            w->mode = kRoboShutterShaking;
            // The shake's frame number must start from zero here: the exec advances it and the
            // display reads it as the motion's frame.
            w->user1.f = 0.0f;
        }
        break;
    case kRoboShutterShaking:
        w->user1.f += 1.0f;
        if (w->user1.f >= kShutterShakeFrames) {
            RoboShutterBurst(task);
            SmokeRing(w, true);
            w->mode = kRoboShutterBurst;
            // The old robot goes on this frame and the new one is made on the next, in the burst
            // state. Swapping the two would remove the robot just released.
            DestroyPursuerRobot();
        }
        break;
    case kRoboShutterBurst:
        PlaySE(kShutterSound, task, 1, 0);
        SetObjectStatusDone(task);
        ReleasePursuer(w, {0.0f, -10.0f, 0.0f}, {0.0f, 40.0f, 1.0f});
        w->mode = kRoboShutterOpen;
        break;
    default:
        break;
    }
    RunChildTasks(task);
    RoboShutterDisplay(task);
    RegisterCollision(w);
}

void RoboWallExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == kRoboWallSetUp) {
        // The low byte of the placed x angle holds the number of the trigger this wall waits for:
        // 0x0102 means trigger 2. It has to be read before the angles are cleared.
        w->userByte = static_cast<uint8_t>(w->angle.x & kTriggerMask);
        w->angle.x = w->angle.z = 0;
        task->destructor = FreeChildTasksStub;
        task->display = RoboWallDisplay;
        const CollisionShape wall =
            Shape(ShapeBox, kRoboWallCentre, 5.0f, 10.0f, 2.0f, 0x01, 0xE0, ShapeIgnoreKind2And3);
        CreateCollision(task, &wall, 1, kSolidKind);
        // A wall already done goes to the bursting state, so the test below gives it the broken
        // look at once, without pieces, smoke, sound or robot.
        w->mode = IsObjectStatusDone(task) != 0 ? kRoboWallBursting : kRoboWallWaiting;
    } else if (w->mode == kRoboWallWaiting && GetDrummetTrigger(w->userByte) != 0) {
        w->mode = kRoboWallBursting;
        SetObjectStatusDone(task);
        ReleasePursuer(w, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -30.0f});
        RoboWallBurst(task);
        SmokeRing(w, false);
        PlaySE(kRoboWallSound, task, 1, 0);
    }
    // Reached in the same run that sets the bursting state, either by set-up or by the trigger, so
    // that state never lasts into another frame.
    if (w->mode == kRoboWallBursting) {
        w->flags |= kBrokenLook;
        w->mode = kRoboWallBroken;
    }
    RoboWallDisplay(task);
    RunChildTasks(task);
    RegisterCollision(w);
}

// Counts the child tasks that have a work and finds the highest contact count among them. A null
// task gives zeros, and so does a broken arm wall, whose pieces are not its children.
BurstPieces GetBurstPieces(const Task* task) {
    BurstPieces out{0, 0};
    if (task == nullptr) return out;
    for (const Task* c = task->child; c != nullptr; c = c->next) {
        if (c->work == nullptr) continue;
        ++out.count;
        if (c->work->userByte > out.mostBounces) out.mostBounces = c->work->userByte;
    }
    return out;
}
