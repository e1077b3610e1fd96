/*
 * Runs five kinds of jungle scenery: a gate opened by a lamp puzzle, a wall that crumbles, a
 * statue that slides aside, the great gem and the small gems. A load function prepares the task's
 * state, collision or land and then installs an exec, which checks the range, steps the state and
 * draws. Progress passes through story flags and the altar byte, so other code can start or follow
 * a change. The lamp row and the small gem count are shared by the whole file, while the rest of
 * the state hangs on each task's work.
 */
#include "fields/jungle/jdshrines.h"

#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "event/event.h"
#include "fenwold/debugtext.h"
#include "fields/jungle/jdcommon.h"
#include "fields/jungle/jdkeys.h"
#include "fields/landdestructors.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "lib3d/types.h"
#include "objects/spriteeffects.h"
#include "player/playertables.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint16_t kNearFlag = 0x100;
constexpr uint32_t kObjectCollisionKind = 4;
constexpr int32_t kTexList = 21;
enum : int32_t { Torvo = 0, Brudo = 3, Lirra = 5, Q408 = 6 };

// Truncates toward zero, so a spin of 0.9 or -0.9 adds nothing to a piece's angle.
int32_t Trunc(float v) {
    return static_cast<int32_t>(v);
}

// A land piece of `model` at the work's position and Y angle, kept in user0; nothing without a model or
// a pool record.
void AddLand(Task* task, MODEL* model, uint32_t attribute) {
    TaskWork* w = task->work;
    OBJECT* land = model != nullptr ? AllocDynamicLand() : nullptr;
    // On this return user0 is not written, and SetLandModel later finds no land to change if user0
    // was null.
    if (land == nullptr) return;
    land->flags = 16;
    land->model = model;
    land->scl = {1.0f, 1.0f, 1.0f};
    land->ang = {0, w->angle.y, 0};
    land->pos = w->position;
    AddDynamicLand(attribute, task, land);
    w->user0.p = land;
}

// Swaps the shape alone; position and angle stay as AddLand set them. When the new model is
// missing the old one stays in place, so the land never ends up without a shape.
void SetLandModel(TaskWork* w, MODEL* model) {
    if (auto* land = static_cast<OBJECT*>(w->user0.p); land != nullptr && model != nullptr)
        land->model = model;
}

MODEL* ModelOf(int32_t object) {
    const OBJECT* o = JDObject(object);
    return o != nullptr ? o->model : nullptr;
}

// Leaves one matrix pushed, which the caller must pop once it has drawn.
void PushAt(const TaskWork* w) {
    JDSetTexList(kTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
}

// ---- Hidden gate ---------------------------------------------------------------------------------------
// mode the state, user1.f the motion frame, userByte the contact latch, id the identifier (rotation x).

constexpr float kGateRangeSq = 360000.0f;
constexpr float kGateRadius = 150.0f, kGateNear = 150.0f;
constexpr float kGateStep = 0.2f;
constexpr uint32_t kGateLand = 0x48000000u;
constexpr int32_t kGateAction = 35;
constexpr int32_t kGateShutObject = 42, kGateOpenObject = 43, kGateLampTree = 44, kLampObject = 9;
// Shapes 0 to 5 are the lamps' spheres in lamp order, and 6 is the box of the gate itself.
// StepGateSwitches passes the shape number straight on as the lamp number, so the order of
// kGateShapes must not change.
constexpr int32_t kGateShapeIndex = 6;
constexpr uint32_t kGateOpenShape = 0x10;
constexpr int32_t kGateSounds[2] = {584, 744};
constexpr uint32_t kLampLit = 0xFFFFFFFFu, kLampOff = 0x05050505u;
// From this row the puzzle is solved by striking lamps 1, 2, 3 and 4 once each: 010010 becomes
// 101010, 110110, 111000 and then 111111. The order of the strikes does not matter, as each one is
// an exclusive or.
constexpr uint8_t kInitialLamps[kJDLamps] = {0, 1, 0, 0, 1, 0};
// A strike can turn the gate round in mid-motion: opening goes to closing and back without passing
// through the open or shut state.
enum : uint8_t { kGateOpening = 0, kGateOpen = 1, kGateClosing = 2, kGateShut = 3 };

// The spheres' centres are zero here because JDHiddenGateLoad fills in each lamp's place from the
// model tree.
const CollisionShape kGateShapes[7] = {
    {0, ShapeSphere, 0x77, 0x00, 0, {0.0f, 0.0f, 0.0f}, 5.0f, 0.0f, 0.0f, 0.0f, {0, 0, 0}},
    {0, ShapeSphere, 0x77, 0x00, 0, {0.0f, 0.0f, 0.0f}, 5.0f, 0.0f, 0.0f, 0.0f, {0, 0, 0}},
    {0, ShapeSphere, 0x77, 0x00, 0, {0.0f, 0.0f, 0.0f}, 5.0f, 0.0f, 0.0f, 0.0f, {0, 0, 0}},
    {0, ShapeSphere, 0x77, 0x00, 0, {0.0f, 0.0f, 0.0f}, 5.0f, 0.0f, 0.0f, 0.0f, {0, 0, 0}},
    {0, ShapeSphere, 0x77, 0x00, 0, {0.0f, 0.0f, 0.0f}, 5.0f, 0.0f, 0.0f, 0.0f, {0, 0, 0}},
    {0, ShapeSphere, 0x77, 0x00, 0, {0.0f, 0.0f, 0.0f}, 5.0f, 0.0f, 0.0f, 0.0f, {0, 0, 0}},
    {0, ShapeBox, 0x77, 0x00, 0, {0.0f, 30.0f, 0.0f}, 40.0f, 30.0f, 4.0f, 0.0f, {0, 0, 0}}};

// One row serves the whole file, and loading a gate resets it, so two gates alive at once would
// share their lamps.
uint8_t g_lamps[kJDLamps] = {};

// Indexed by character, with -1 for those without a gate flag: Torvo has 160 and Lirra 337.
constexpr JDCharacterFlags kGateFlags{{160, -1, -1, -1, -1, 337, -1, -1}};

// The story test of the gate: a later story step needs its own flag first.
bool GateStoryAllows() {
    switch (JDCharacter()) {
    case Torvo:
        // With flag 175 set and 72 clear the gate refuses to open even with all the lamps lit, and
        // a fresh contact then closes it if it is open.
        return GetEventFlag(175) == 0 || GetEventFlag(72) != 0;
    case Lirra:
        return GetEventFlag(344) == 0 || GetEventFlag(75) != 0;
    default:
        return true;
    }
}

bool GateStartsOpen() {
    switch (GetCurrentCharacter()) {
    case Torvo:
        return GetEventFlag(160) != 0 && (GetEventFlag(175) == 0 || GetEventFlag(72) != 0);
    case Lirra:
        return GetEventFlag(337) != 0 && (GetEventFlag(344) == 0 || GetEventFlag(75) != 0);
    default:
        return false;
    }
}

void SetGateFlag(bool on) {
    const int32_t flag = JDFlagFor(kGateFlags);
    if (flag < 0) return;
    if (on)
        SetEventFlag(flag);
    else
        ClearEventFlag(flag);
}

// Lamp i's node: the gate node, the lamp node and the lamp's child node, all in the gate's frame.
bool LampAt(int32_t i, VECTOR* out) {
    const OBJECT* gate = JDObject(kGateLampTree);
    const OBJECT* node = gate != nullptr ? gate->child : nullptr;
    const OBJECT* lamp = node != nullptr ? node->child : nullptr;
    // Lamps are the siblings in the chain below the gate's first child, so lamp 2 is two steps
    // along. A chain that is too short gives false and leaves the output untouched.
    for (int32_t k = 0; k < i && lamp != nullptr; ++k)
        lamp = lamp->sibling;
    if (lamp == nullptr) return false;
    // Only positions are added up; rotation or scale on these nodes would not move the lamp's
    // place.
    VECTOR p = {gate->pos.x + node->pos.x + lamp->pos.x, gate->pos.y + node->pos.y + lamp->pos.y,
                gate->pos.z + node->pos.z + lamp->pos.z};
    if (const OBJECT* c = lamp->child) {
        p.x += c->pos.x;
        p.y += c->pos.y;
        p.z += c->pos.z;
    }
    *out = p;
    return true;
}

// A strike flips the lamp and its neighbours, without wrapping round at the ends: lamp 0 flips 0
// and 1, lamp 3 flips 2 to 4, and lamp 5 flips 4 and 5.
void ToggleLamps(int32_t k) {
    int32_t first = k - 1, last = k + 1;
    if (k == 0) first = 0;
    if (k == kJDLamps - 1) last = kJDLamps - 1;
    if (k < 0 || k >= kJDLamps) return;
    for (int32_t i = first; i <= last; ++i)
        g_lamps[i] = static_cast<uint8_t>(g_lamps[i] ^ 1);
}

void GateDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    PushAt(w);
    if (ACTION* a = JDAction(kGateAction)) DrawAction(a, w->user1.f);
    MODEL* lamp = ModelOf(kLampObject);
    for (int32_t i = 0; i < kJDLamps && lamp != nullptr; ++i) {
        VECTOR at;
        if (!LampAt(i, &at)) break;
        const uint32_t colour = g_lamps[i] != 0 ? kLampLit : kLampOff;
        for (uint16_t m = 0; m < lamp->materialCount; ++m) {
            // The six lamps are drawn with one model, so its materials must be recoloured just
            // before each draw. The model keeps the last lamp's colour afterwards.
            lamp->materials[m].diffuse = colour;
            lamp->materials[m].specular = colour;
        }
        hxPushCurrentMatrix();
        hxTranslate(nullptr, at.x, at.y, at.z);
        DrawModel(lamp);
        hxPopMatrix1();
    }
    hxPopMatrix1();
}

// Moves the motion by 0.2 a frame from wherever it stands, so a span of 10 motion frames takes
// about 50 game frames. The land is swapped only at either end: the shut shape stays solid during
// the whole opening, and the open shape stays during the closing.
void StepGateMotion(TaskWork* w) {
    float& f = w->user1.f;
    if (w->mode == kGateOpening) {
        const float last = JDLastFrame(JDAction(kGateAction));
        f = std::fmin(f + kGateStep, last);
        if (f >= last) {
            SetLandModel(w, ModelOf(kGateOpenObject));
            if (w->id == 0) SetGateFlag(true);
            w->mode = kGateOpen;
        }
    } else if (w->mode == kGateClosing) {
        f = std::fmax(f - kGateStep, 0.0f);
        if (f <= 0.0f) {
            SetLandModel(w, ModelOf(kGateShutObject));
            w->mode = kGateShut;
        }
    }
}

void StepGateSwitches(TaskWork* w) {
    const CollisionInfo* c = w->collision;
    const bool hit = c != nullptr && (c->flags & CollisionHitNow) != 0 && c->lastPartner != nullptr;
    // The latch lets one contact count once. It is released only in a frame without a hit;
    // otherwise standing on a lamp would flip it every frame.
    if (!hit) {
        w->userByte = 0;
        return;
    }
    if (w->userByte != 0) return;
    // Touching the gate's own box flips nothing, but the row is still judged below, so the gate
    // can react to story flags that have changed since the last strike.
    if (c->lastOwnShape != kGateShapeIndex) ToggleLamps(c->lastOwnShape);
    const bool allLit = std::all_of(g_lamps, g_lamps + kJDLamps, [](uint8_t l) { return l != 0; });
    if (allLit && GateStoryAllows()) {
        if (w->mode == kGateClosing || w->mode == kGateShut) {
            for (int32_t s : kGateSounds)
                PlaySE3D(s, w, 0, 0, w->position.x, w->position.y, w->position.z);
            w->mode = kGateOpening;
        }
    } else if (w->mode == kGateOpening || w->mode == kGateOpen) {
        w->mode = kGateClosing;
    }
    w->userByte = 1;
}

void GateExec(Task* task) {
    if (CheckRangeOutDist(task, kGateRangeSq)) return;
    TaskWork* w = task->work;
    StepGateMotion(w);
    StepGateSwitches(w);
    JDMarkPlayerNear(w, kGateNear, kNearFlag);
    CollisionInfo* c = w->collision;
    // Only the gate with identifier 0 drives the story flag. The flag follows the state rather
    // than the motion: it is set as soon as opening starts and cleared as soon as closing starts,
    // in each frame the gate is in range.
    if (w->id == 0) {
        const bool open = w->mode == kGateOpening || w->mode == kGateOpen;
        if (c != nullptr && c->shapeCount > kGateShapeIndex) {
            if (open)
                c->shapes[kGateShapeIndex].flags |= kGateOpenShape;
            else
                c->shapes[kGateShapeIndex].flags &= ~kGateOpenShape;
        }
        SetGateFlag(open);
    }
    RegisterCollision(w);
    GateDisplay(task);
}

// ---- Block wall ----------------------------------------------------------------------------------------

constexpr float kWallRangeSq = 250000.0f;
constexpr float kWallRadius = 180.0f;
constexpr int32_t kWallTreeA = 47, kWallTreeB = 48, kWallDust = 49;
// The limits are running totals for the shared array: the first tree may fill up to 14 entries and
// the second continues up to 18. Nodes with a model beyond that are left out.
constexpr int32_t kWallPiecesA = 14, kWallPiecesB = 4, kWallPieces = kWallPiecesA + kWallPiecesB;
constexpr int32_t kCrackFrames = 50, kFallFrames = 360;
constexpr int32_t kWallFlag = 279;
// The dust's fade climbs from -1 to 0 at 0.02 a frame, which takes the 50 frames of the cracking,
// and drops back in 40 frames, long before the 360 frames of the fall are over.
constexpr float kCrackFade = 0.02f, kFallFade = 0.025f;
constexpr float kPuffScale = 0.5f, kPushChance = 0.02f, kPuffChance = 0.013f, kPush = 0.25f;
// Drag limits the fall: the speed settles where v = (v - 0.0272) * 0.93, at about -0.36 a frame.
constexpr float kDragXZ = 0.84f, kGravity = 0.027222222f, kDragY = 0.93f, kSpinDrag = 0.9f;
// A random value of 0.5 gives a delay of 5 + 78 = 83 frames and a spin of -256 + 256 = 0.
constexpr int32_t kDelayMin = 5, kDelaySpan = 156, kSpinSpan = 513, kSpinMin = -256;
constexpr float kDustAlpha = -0.4f;
enum : uint8_t { kWallStanding = 0, kWallCracking = 1, kWallFalling = 2, kWallGone = 3 };

const CollisionShape kWallShape[1] = {
    {0, ShapeBox, 0x77, 0x00, 0, {0.0f, 40.0f, 0.0f}, 60.0f, 40.0f, 10.0f, 0.0f, {0, 0, 0}}};

// One loose block in the wall's frame. The model is borrowed from the object tree, so releasing
// the wall does not free it.
struct Piece {
    int32_t delay;
    VECTOR position, velocity;
    int32_t angle[3];
    float spin[3];
    MODEL* model;
};
// Allocated by JDBlockEntryLoad, kept in user0 and freed by WallRelease.
struct Wall {
    int32_t count;
    float fade;
    Piece pieces[kWallPieces];
};

Wall* WallOf(const TaskWork* w) {
    return static_cast<Wall*>(w->user0.p);
}

// The pieces of one tree: every node with a model, at its place in the tree's (the wall's) frame, until
// the count reaches `end`.
void GatherPieces(const OBJECT* node, const MATRIX& parent, Wall* wall, int32_t end) {
    // Siblings start from the same parent matrix while children start from this node's, so a
    // nested piece ends up at its full place in the wall. The count is tested at each node because
    // the recursion below may have filled the array.
    for (; node != nullptr && wall->count < end; node = node->sibling) {
        MATRIX m = parent;
        hxTranslate(&m, node->pos.x, node->pos.y, node->pos.z);
        hxRotateXYZ(&m, node->ang.x, node->ang.y, node->ang.z);
        if (node->model != nullptr) {
            Piece& p = wall->pieces[wall->count++];
            p = Piece{};
            hxGetTranslation(&m, &p.position);
            p.angle[0] = node->ang.x;
            p.angle[1] = node->ang.y;
            p.angle[2] = node->ang.z;
            p.model = node->model;
        }
        GatherPieces(node->child, m, wall, end);
    }
}

// Also puts a fallen wall back together: the count restarts at zero and each piece is cleared,
// which drops its old delay, velocity and spin.
void PlacePieces(Wall* wall) {
    wall->count = 0;
    MATRIX unit;
    hxUnitMatrix(&unit);
    GatherPieces(JDObject(kWallTreeA), unit, wall, kWallPiecesA);
    GatherPieces(JDObject(kWallTreeB), unit, wall, kWallPieces);
}

// The position is turned from the wall's frame into the world, but the velocity is used as given,
// so it is not turned by the wall's angle.
void WallPuff(const TaskWork* w, const Piece& p, const VECTOR& velocity) {
    MATRIX m;
    hxUnitMatrix(&m);
    hxTranslate(&m, w->position.x, w->position.y, w->position.z);
    hxRotateY(&m, w->angle.y);
    SpriteEffectParams s = SmokeDefaults;
    hxTransformPoint(&m, &p.position, &s.position);
    s.velocity = velocity;
    s.scale = kPuffScale;
    CreateSmokeEx(&s);
}

void StepPiece(const TaskWork* w, Piece& p) {
    // A waiting piece holds still and gives off a puff in the frame its delay runs out; it starts
    // to move in the next one.
    if (p.delay > 0) {
        if (--p.delay == 0) WallPuff(w, p, {0.0f, 1.0f, 0.0f});
        return;
    }
    p.position.x += p.velocity.x;
    p.position.y += p.velocity.y;
    p.position.z += p.velocity.z;
    // The mask keeps angles within a turn of 65536 in both directions: 65530 + 10 becomes 4, and 0
    // - 256 becomes 65280.
    for (int32_t a = 0; a < 3; ++a)
        p.angle[a] = (p.angle[a] + Trunc(p.spin[a])) & 0xFFFF;
    if (Rand01() < kPushChance) {
        p.velocity.x += (Rand01() - 0.5f) * 2.0f * kPush;
        p.velocity.z += (Rand01() - 0.5f) * 2.0f * kPush;
    }
    // Drag comes after the random push, so a full push of 0.25 is already down to 0.21 when it
    // first moves the piece. Spin shrinks by a tenth each step, and even the largest, 256, stops
    // turning the piece after about 53 steps.
    p.velocity.x *= kDragXZ;
    p.velocity.z *= kDragXZ;
    p.velocity.y = (p.velocity.y - kGravity) * kDragY;
    for (float& s : p.spin)
        s *= kSpinDrag;
    if (Rand01() < kPuffChance) WallPuff(w, p, {p.velocity.x, p.velocity.y + 1.0f, p.velocity.z});
}

void WallDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const Wall* wall = WallOf(w);
    if (wall == nullptr || w->mode == kWallGone) return;
    PushAt(w);
    if (w->mode == kWallCracking || w->mode == kWallFalling) {
        if (MODEL* dust = ModelOf(kWallDust)) {
            const float colour[4] = {kDustAlpha, wall->fade, wall->fade, wall->fade};
            SetMaterialColor(colour);
            // The flags are saved and put back around the dust, because the pieces drawn next must
            // not take its constant colour.
            const uint32_t saved = hxGetControlFlags();
            hxSetControlFlags(saved | kCtrlConstantColor);
            hxPushCurrentMatrix();
            hxScale(nullptr, 1.0f, 3.0f, 1.0f);
            LateDrawModelClip(dust, 0, 3.0f);
            hxPopMatrix1();
            hxSetControlFlags(saved);
            ResetMaterialColor();
        }
    }
    for (int32_t i = 0; i < wall->count; ++i) {
        const Piece& p = wall->pieces[i];
        hxPushCurrentMatrix();
        hxTranslate(nullptr, p.position.x, p.position.y, p.position.z);
        hxRotateXYZ(nullptr, p.angle[0], p.angle[1], p.angle[2]);
        DrawModel(p.model);
        hxPopMatrix1();
    }
    hxPopMatrix1();
}

void WallExec(Task* task) {
    if (CheckRangeOutDist(task, kWallRangeSq)) return;
    TaskWork* w = task->work;
    Wall* wall = WallOf(w);
    // Reached when the load could not get memory for the pieces; the task then does nothing.
    if (wall == nullptr) return;
    switch (w->mode) {
    case kWallStanding:
        if (BlockEntryCanBreak() != 0) {
            wall->fade = -1.0f;
            w->userWord = 0;
            w->mode = kWallCracking;
        }
        break;
    case kWallCracking:
        wall->fade = std::fmin(wall->fade + kCrackFade, 0.0f);
        // Falls due on the 50th cracking frame, just as the fade reaches 0. Delays and spins are
        // drawn here, once for each fall.
        if (++w->userWord > kCrackFrames - 1) {
            for (int32_t i = 0; i < wall->count; ++i) {
                Piece& p = wall->pieces[i];
                p.delay = kDelayMin + Trunc(Rand01() * static_cast<float>(kDelaySpan));
                p.velocity = {0.0f, 0.0f, 0.0f};
                for (float& s : p.spin)
                    s = static_cast<float>(kSpinMin + Trunc(Rand01() * static_cast<float>(kSpinSpan)));
            }
            w->userWord = 0;
            w->mode = kWallFalling;
        }
        break;
    case kWallFalling:
        for (int32_t i = 0; i < wall->count; ++i)
            StepPiece(w, wall->pieces[i]);
        wall->fade = std::fmax(wall->fade - kFallFade, -1.0f);
        // Frames are counted only while the wall is in range, so a player who walks off pauses the
        // fall and delays the flag. With delays of up to about 160 frames, the last piece still
        // has some 200 frames to fall.
        if (++w->userWord >= kFallFrames) {
            SetEventFlag(kWallFlag);
            w->mode = kWallGone;
        }
        break;
    default:
        // When the breaking condition no longer holds, the wall is rebuilt and stands again.
        if (BlockEntryCanBreak() == 0) {
            PlacePieces(wall);
            w->mode = kWallStanding;
        }
        break;
    }
    // Collision is registered only while the wall stands, so it stops blocking as soon as the
    // cracking begins, well before the pieces drop.
    if (w->mode == kWallStanding) RegisterCollision(w);
    WallDisplay(task);
}

void WallRelease(Task* task) {
    GameFree(task->work->user0.p);
    task->work->user0.p = nullptr;
}

// ---- Statue --------------------------------------------------------------------------------------------

constexpr int32_t kStatueAction = 36;
constexpr int32_t kStatueStandingObject = 50, kStatueMovedObject = 51;
// At 0.2 a frame, the motion reaches 53.99 in about 270 frames, and std::fmin stops it exactly
// there so that the end test holds.
constexpr float kStatueMoved = 53.99f, kStatueStep = 0.2f, kStatueNear = 100.0f;
constexpr uint32_t kStatueLand = 0x40000001u;
constexpr int32_t kStatueFlag = 156;
enum : uint8_t { kStatueWaiting = 1, kStatueMoving = 2, kStatueAtRest = 3 };

void StatueDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    PushAt(w);
    if (ACTION* a = JDAction(kStatueAction)) DrawAction(a, w->user1.f);
    hxPopMatrix1();
}

void StatueExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    // Polled each frame in range, so a scene that sets the flag while the player is near starts
    // the motion without a reload. The land keeps its standing shape until the motion ends.
    if (w->mode == kStatueWaiting && GetEventFlag(kStatueFlag) != 0) {
        w->mode = kStatueMoving;
    } else if (w->mode == kStatueMoving) {
        w->user1.f = std::fmin(w->user1.f + kStatueStep, kStatueMoved);
        if (w->user1.f >= kStatueMoved) {
            SetLandModel(w, ModelOf(kStatueMovedObject));
            w->mode = kStatueAtRest;
        }
    }
    JDMarkPlayerNear(w, kStatueNear, kNearFlag);
    StatueDisplay(task);
}

// ---- Great gem -----------------------------------------------------------------------------------------
// userByte the look, userWord the frame counter.

constexpr float kMasterRangeSq = 3240000.0f;
constexpr float kMasterRadius = 50.0f;
constexpr int32_t kGemLookObjects = 52; // looks 0-2
constexpr int32_t kGlowObject = 55;
// Angle steps per frame, with 65536 to a turn: the bob repeats after about 328 frames, the turn
// after 410 and the pulse after 218. When the 16-bit counter wraps, each product has gone through
// whole turns, so nothing jumps.
constexpr int32_t kBobStep = 200, kTurnStep = 160, kPulseStep = 300;
constexpr float kGlowHigh = 23.0f, kGlowPush = 28.8f, kGlowScale = 3.3f;
constexpr float kGlowLow = 9.7f, kGlowFlatScale = 6.5f;
constexpr int32_t kFlat = 0xC000;
constexpr int32_t kSortedEvent = 145, kAltarSeenEvent = 130;
constexpr int32_t kBlendSource = 8, kBlendGlow = 10, kBlendDest = 6;

const CollisionShape kMasterShape[1] = {
    {0, ShapeSphere, 0x77, 0x00, 0, {0.0f, 10.0f, 0.0f}, 12.0f, 0.0f, 0.0f, 0.0f, {0, 0, 0}}};

// Hands out a reference into the story record, so a write through it changes the stored progress
// as well as the gem's look.
uint8_t& AltarByte() {
    return GetStoryProgress().eventFlags[kJDAltarFlag];
}

void SetAltarFromStory() {
    uint8_t& altar = AltarByte();
    switch (GetCurrentCharacter()) {
    case Torvo:
        altar = GetEventFlag(88) != 0 ? 0 : 2;
        break;
    case Brudo:
        // While an event plays the byte is left alone, so the set-up does not overwrite a value
        // the event may have chosen. Otherwise flag 74 outranks event 145, and that outranks event
        // 130.
        if (EV_IsPlaying() != 0) break;
        if (GetEventFlag(74) != 0)
            altar = 0;
        else if (EV_CheckSeen(kSortedEvent) != 0)
            altar = 2;
        else
            altar = EV_CheckSeen(kAltarSeenEvent) != 0 ? 1 : 0;
        break;
    case Q408:
        altar = 2;
        break;
    default:
        break;
    }
}

// Turns the current matrix to face the camera from `at`.
void FaceCameraFrom(const VECTOR& at) {
    const TaskWork* cam = CameraTaskWork;
    if (cam == nullptr) return;
    const float dx = cam->position.x - at.x, dy = cam->position.y - at.y, dz = cam->position.z - at.z;
    const float flat = std::sqrt(dx * dx + dz * dz);
    // Yaw is applied before pitch, so the pitch tilts about the turned axis. A camera straight
    // above gives a flat distance of 0, which atan2 handles, and a pitch of a quarter turn.
    hxRotateY(nullptr, hxRadiansToAngle(std::atan2(dx, dz)));
    hxRotateX(nullptr, -hxRadiansToAngle(std::atan2(dy, flat)));
}

void MasterDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const int32_t counter = static_cast<uint16_t>(w->userWord);
    const float bob = hxSin(kBobStep * counter);
    JDSetTexList(kTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y + bob, w->position.z);
    hxPushCurrentMatrix();
    hxRotateY(nullptr, kTurnStep * counter);
    if (MODEL* m = ModelOf(kGemLookObjects + std::min<int32_t>(w->userByte, 2))) {
        if (EV_CurrentEvent() == kSortedEvent)
            DrawModelPolySortedClip(m, 0, 1.0f);
        else
            DrawModelClip(m, 1.0f);
    }
    hxPopMatrix1();
    hxPopMatrix1();
    MODEL* glow = ModelOf(kGlowObject);
    // Leaves before the colour and blend modes are touched, so there is nothing to put back.
    if (glow == nullptr) return;
    const float s = hxSin(kPulseStep * counter);
    // As the sine runs from -1 to 1, the third value moves between 0.6 and 0 and the fourth
    // between 1.0 and 0.8, while the first two stay fixed.
    const float colour[4] = {0.25f, 1.0f, std::fabs(0.3f * s - 0.3f), std::fabs(0.1f * s - 0.9f)};
    SetMaterialColor(colour);
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendGlow);
    const VECTOR high = {w->position.x, w->position.y + bob + kGlowHigh, w->position.z};
    hxPushCurrentMatrix();
    hxTranslate(nullptr, high.x, high.y, high.z);
    FaceCameraFrom(high);
    // After the turn to the camera, the local z axis points at it, so this brings the glow 28.8
    // units nearer to the viewer and in front of the gem.
    hxTranslate(nullptr, 0.0f, 0.0f, kGlowPush);
    hxScale(nullptr, kGlowScale, kGlowScale, kGlowScale);
    LateDrawModelClip(glow, 0, kGlowScale);
    hxPopMatrix1();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y + kGlowLow, w->position.z);
    hxRotateX(nullptr, kFlat);
    hxScale(nullptr, kGlowFlatScale, kGlowFlatScale, kGlowFlatScale);
    LateDrawModelClip(glow, 0, kGlowFlatScale);
    hxPopMatrix1();
    // The destination mode goes from 10 back to 6, so that later drawing does not inherit the
    // glow's blending.
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendDest);
    ResetMaterialColor();
}

void MasterExec(Task* task) {
    if (CheckRangeOutDist(task, kMasterRangeSq)) return;
    TaskWork* w = task->work;
    switch (AltarByte()) {
    case 1:
        w->userByte = 1;
        break;
    case 2:
        w->userByte = 2;
        break;
    case 3:
        w->userByte = 0;
        break;
    // An altar byte of 0 keeps the look already shown: a gem at look 2 stays so when the byte
    // drops to 0, and it takes a 3 to bring back look 0.
    default:
        break;
    }
    RegisterCollision(w);
    w->userWord = static_cast<int16_t>(w->userWord + 1);
    MasterDisplay(task);
}

// ---- Small gems ----------------------------------------------------------------------------------------

constexpr float kSmallRangeSq = 250000.0f;
constexpr float kSmallNear = 30.0f;
constexpr int32_t kSmallGemObjects = 56; // colours 0-6
constexpr int32_t kSmallGemColours = 7;
constexpr uint32_t kSmallGemLand = 0x40000000u;

// Raised in JDSmallGemLoad and lowered in SmallGemRelease, so the count holds only while each
// loaded gem is released through its destructor.
int32_t g_smallGems = 0;

void SmallGemDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    PushAt(w);
    if (MODEL* m = ModelOf(kSmallGemObjects + static_cast<int32_t>(w->id))) DrawModelPolySorted(m, 0);
    hxPopMatrix1();
}

void SmallGemExec(Task* task) {
    if (CheckRangeOutDist(task, kSmallRangeSq)) return;
    JDMarkPlayerNear(task->work, kSmallNear, kNearFlag);
    SmallGemDisplay(task);
}

void SmallGemRelease(Task* task) {
    --g_smallGems;
    FreeObjectLand(task);
}

} // namespace

// Points at the live row, so a caller sees each strike at once and must not treat it as a
// snapshot.
const uint8_t* JDLampRow() {
    return g_lamps;
}

int32_t BlockEntryCanBreak() {
    if (JDCharacter() != Brudo) return 0;
    // Once flag 290 is set the locks no longer count and flag 294 alone decides; before that,
    // locks 2 and 3 must both be open. WallExec asks again while the wall stands or is gone, so
    // the answer may change during play.
    if (GetEventFlag(290) != 0) return GetEventFlag(294) != 0 ? 1 : 0;
    return IsLockOpen(2) != 0 && IsLockOpen(3) != 0 ? 1 : 0;
}

int32_t JDSmallGemCount() {
    return g_smallGems;
}

void JDHiddenGateLoad(Task* task) {
    TaskWork* w = task->work;
    // The x angle carries the identifier in its low byte and is not used as a rotation; drawing
    // and land take only the y angle.
    w->id = static_cast<uint8_t>(w->angle.x & 0xFF);
    task->display = GateDisplay;
    task->destructor = FreeObjectLandNoCheck;
    w->user1.f = 0.0f;
    CreateCollision(task, kGateShapes, 7, kObjectCollisionKind);
    if (CollisionInfo* c = w->collision) {
        c->radius = kGateRadius;
        for (int32_t i = 0; i < kJDLamps && i < c->shapeCount; ++i)
            LampAt(i, &c->shapes[i].offset);
    }
    // The land starts shut even for a gate that starts open. Such a gate begins in the opening
    // state at motion frame 0, so it plays its motion once after loading and gets the open shape
    // at the end.
    AddLand(task, ModelOf(kGateShutObject), kGateLand);
    if (GateStartsOpen()) {
        std::fill(g_lamps, g_lamps + kJDLamps, uint8_t{1});
        w->mode = kGateOpening;
    } else {
        std::copy(kInitialLamps, kInitialLamps + kJDLamps, g_lamps);
        w->mode = kGateShut;
    }
    w->userByte = 0;
    task->exec = GateExec;
}

void JDBlockEntryLoad(Task* task) {
    TaskWork* w = task->work;
    // Installed before the allocation, so a failed one leaves a task whose exec returns early; the
    // display and destructor are set only once there is a wall to draw and free.
    task->exec = WallExec;
    auto* wall = static_cast<Wall*>(GameCalloc(1, sizeof(Wall)));
    if (wall == nullptr) return;
    w->user0.p = wall;
    task->display = WallDisplay;
    task->destructor = WallRelease;
    CreateCollision(task, kWallShape, 1, kObjectCollisionKind);
    if (w->collision != nullptr) w->collision->radius = kWallRadius;
    PlacePieces(wall);
    // If the way is already free at load, the wall skips the cracking and falling and sets its
    // flag at once.
    if (BlockEntryCanBreak() != 0) {
        SetEventFlag(kWallFlag);
        w->mode = kWallGone;
    } else {
        w->mode = kWallStanding;
    }
}

void JDStatueLoad(Task* task) {
    TaskWork* w = task->work;
    // When the flag was set before this load, the statue starts at the end of its motion with the
    // moved land, so the slide is not played again.
    const bool moved = GetCurrentCharacter() == Torvo && GetEventFlag(kStatueFlag) != 0;
    w->user1.f = moved ? kStatueMoved : 0.0f;
    task->display = StatueDisplay;
    task->destructor = FreeObjectLandNoCheck;
    AddLand(task, ModelOf(moved ? kStatueMovedObject : kStatueStandingObject), kStatueLand);
    w->mode = moved ? kStatueAtRest : kStatueWaiting;
    task->exec = StatueExec;
}

void JDMasterGemLoad(Task* task) {
    TaskWork* w = task->work;
    w->angle.x = w->angle.z = 0;
    task->display = MasterDisplay;
    task->destructor = EmptyFunction;
    w->userWord = 0;
    w->userByte = 0;
    CreateCollision(task, kMasterShape, 1, kObjectCollisionKind);
    if (w->collision != nullptr) w->collision->radius = kMasterRadius;
    // Runs before the first exec, so MasterExec reads a byte that already fits the story.
    SetAltarFromStory();
    task->exec = MasterExec;
}

void JDSmallGemLoad(Task* task) {
    TaskWork* w = task->work;
    // The x scale carries the colour rather than a size: 3.7 gives colour 3, while 9 or a negative
    // value is reported and becomes 6. The land and the drawing both use the corrected number.
    int32_t colour = static_cast<int32_t>(static_cast<uint8_t>(Trunc(w->scale.x)));
    if (w->scale.x < 0.0f || colour >= kSmallGemColours) {
        DebugPrintf("O NYRU GLINDER: colour %d outside 0-6; 6 taken\n", static_cast<int>(Trunc(w->scale.x)));
        colour = kSmallGemColours - 1;
    }
    w->id = static_cast<uint8_t>(colour);
    ++g_smallGems;
    task->display = SmallGemDisplay;
    task->destructor = SmallGemRelease;
    AddLand(task, ModelOf(kSmallGemObjects + colour), kSmallGemLand);
    task->exec = SmallGemExec;
}
