/*
 * Runs a stage's scenery pieces as tasks, most of them through one shared routine driven by the
 * kMembers table. Each short exec function passes its member id to SceneryExec, which leaves early
 * if the range check says so, sets the task up on its first pass, and on later passes steps its
 * animation, draws it and registers its collision. The display functions see only the task, so
 * setup stores the member id in the work for them to look up the same table row. The land block
 * has its own setup, drawing and exec, because it also owns a dynamic land record that must be
 * kept in step with its position and angle.
 */
#include "stages/cobbrithscenery.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "content/cobbrithsceneryart.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/spriteeffects.h"
#include "player/player.h"
#include "render/draw3d.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "stages/cobbrithgears.h"
#include "task.h"

namespace {

constexpr uint32_t kCollisionKind = 4;
constexpr uint8_t kPush = 0x77;
constexpr int32_t kBlendSource = 8, kBlendAdd = 10, kBlendNormal = 6;
constexpr int32_t kSparkAttributes = 49;
constexpr int32_t kSortedFlags = 4;
constexpr VECTOR kSmokeOffset{0.0f, 171.81044f, -43.439468f};
constexpr VECTOR kSmokeVelocity{0.0f, 0.0f, -3.0f};
constexpr float kSmokeSize = 5.0f;
// Setup runs only when a work's mode starts at 0; a task in any mode other than these two does
// nothing.
enum : uint8_t { kSetup = 0, kRunning = 1 };

enum class Draw : uint8_t { kClip, kSorted, kPolySorted, kPropeller, kSpark };
enum class Bias : uint8_t { kNone, kAlways, kLight1 };

// One table row per scenery piece. drawFlags is read only by the two sorted draw kinds, and solid
// decides both whether a collision is created and whether it is registered on each running pass.
struct Member {
    int32_t model; // CobbrithSceneryModel; the propeller draws its action
    Draw draw;
    int32_t drawFlags;
    Bias bias;
    bool solid;
    CollisionShape shape;
};

constexpr CollisionShape Cylinder(float r, float h, VECTOR centre) {
    return {0, ShapeCylinder, kPush, 0, 0, centre, r, h, 0.0f, 0.0f, {}};
}
// Fills the shape of members that are not solid; it never reaches CreateCollision.
constexpr CollisionShape kNoShape{};

// These values index kMembers directly, so a new id needs its row at the same place in the table.
enum MemberId : int32_t {
    MSyoumei,
    MKazari2,
    MKazari1,
    MDrum,
    MPropeller,
    MHatch,
    MSasaeA,
    MSasaeB,
    MSasaeC,
    MSasaeD,
    MBiribiri,
    MLight3,
    MLight2,
    MLight1,
    MEntotsu,
    kMemberCount
};
const Member kMembers[kMemberCount] = {
    {SceneryLamp, Draw::kClip, 0, Bias::kNone, false, kNoShape},
    {SceneryOrnament2, Draw::kSorted, 4, Bias::kAlways, true, Cylinder(8.0f, 14.5f, {0.0f, 14.5f, 0.0f})},
    {SceneryOrnament1, Draw::kPolySorted, 0, Bias::kAlways, true, Cylinder(9.0f, 14.5f, {0.0f, 14.5f, 0.0f})},
    {SceneryDrum, Draw::kClip, 0, Bias::kNone, true, Cylinder(8.5f, 8.5f, {0.0f, 8.0f, 0.0f})},
    {0, Draw::kPropeller, 0, Bias::kNone, false, kNoShape},
    {SceneryHatch,
     Draw::kClip,
     0,
     Bias::kNone,
     true,
     {0, ShapeBox, kPush, 0, 0, {0.0f, -3.0f, 0.0f}, 6.0f, 6.0f, 1.0f, 0.0f, {}}},
    {ScenerySupportA, Draw::kClip, 0, Bias::kNone, true, Cylinder(17.0f, 1.5f, {})},
    {ScenerySupportB, Draw::kClip, 0, Bias::kNone, true, Cylinder(17.0f, 1.5f, {})},
    {ScenerySupportC, Draw::kClip, 0, Bias::kNone, true, Cylinder(17.0f, 1.5f, {})},
    {ScenerySupportD, Draw::kClip, 0, Bias::kNone, true, Cylinder(17.0f, 1.5f, {})},
    {ScenerySparkBody, Draw::kSpark, 0, Bias::kNone, true, Cylinder(3.0f, 2.0f, {2.0f, 2.0f, 0.0f})},
    {SceneryLight3, Draw::kSorted, kSortedFlags, Bias::kNone, false, kNoShape},
    {SceneryLight2, Draw::kSorted, kSortedFlags, Bias::kNone, false, kNoShape},
    {SceneryLight1, Draw::kPolySorted, kSortedFlags, Bias::kLight1, true,
     Cylinder(8.0f, 2.5f, {0.0f, 2.5f, 0.0f})},
    {SceneryChimney, Draw::kClip, 0, Bias::kNone, false, kNoShape},
};

// Word use: userWord the member; user1 the propeller's frame; userByte the spark's frame or the
// chimney's counter.

const Member& MemberOf(const TaskWork* w) {
    // An index outside the table falls back to row 0, so the lookup stays within bounds.
    return kMembers[w->userWord >= 0 && w->userWord < kMemberCount ? w->userWord : 0];
}

bool BiasOn(const Member& m, const TaskWork* w) {
    switch (m.bias) {
    case Bias::kAlways:
        return true;
    case Bias::kLight1:
        return Light1Biased(GetGameState().act, w->position);
    default:
        return false;
    }
}

void DrawModelOf(const Member& m, const TaskWork* w) {
    const CobbrithSceneryArt& art = GetCobbrithSceneryArt();
    // This lookup runs for the propeller too, although its case ignores the result, so its table
    // entry 0 must still be a valid index.
    const OBJECT* model = art.models[m.model];
    const bool biased = BiasOn(m, w);
    if (biased) GetDrawState().sortBias = kScenerySortBias;
    switch (m.draw) {
    case Draw::kSorted:
        DrawObjectSortedClip(model, m.drawFlags, 1.0f);
        break;
    case Draw::kPolySorted:
        DrawObjectPolySortedClip(model, m.drawFlags, 1.0f);
        break;
    case Draw::kPropeller:
        DrawActionEx(art.propeller, w->user1.f, 0);
        break;
    case Draw::kSpark:
        DrawObjectClip(model, 1.0f);
        // The spark sprite is blended additively over its solid body. Afterwards the modes are set
        // to the fixed 8 and 6 pair, not to whatever was in force before.
        SetBlendMode(0, kBlendSource);
        SetBlendMode(1, kBlendAdd);
        DrawSprite3D(art.spark, w->userByte, kSparkAttributes);
        SetBlendMode(0, kBlendSource);
        SetBlendMode(1, kBlendNormal);
        break;
    default:
        DrawObjectClip(model, 1.0f);
        break;
    }
    // The bias is shared draw state, so it goes back to zero or later objects would be sorted with
    // it too.
    if (biased) GetDrawState().sortBias = 0.0f;
}

void SceneryDisplay(Task* task) {
    const TaskWork* w = task->work;
    // Leaving before the matrix push keeps push and pop balanced.
    if (DrawsSkipped()) return;
    const Member& m = MemberOf(w);
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    // Only the propeller uses its X angle, applied after the Y turn and so about the already
    // turned axis. An X angle on other members has no effect.
    if (m.draw == Draw::kPropeller && w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    DrawModelOf(m, w);
    hxPopMatrix1();
}

// Turns a vector about Y to match a piece's heading. With a quarter turn (cosine 0, sine 1), the
// smoke velocity {0, 0, -3} becomes {-3, 0, 0}.
VECTOR TurnedByY(const VECTOR& v, int32_t angleY) {
    const float c = hxCos(angleY), s = hxSin(angleY);
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

void ChimneySmoke(TaskWork* w) {
    // The test uses the value before the increment, so the first running pass, at 0, already
    // puffs. The byte wraps from 255 to 0, so the spacing stays even across the wrap only if
    // kChimneyPuffEvery divides 256.
    const uint8_t counter = w->userByte;
    w->userByte = static_cast<uint8_t>(counter + 1);
    if (counter % kChimneyPuffEvery != 0) return;
    const VECTOR off = TurnedByY(kSmokeOffset, w->angle.y);
    const VECTOR at{w->position.x + off.x, w->position.y + off.y, w->position.z + off.z};
    const VECTOR velocity = TurnedByY(kSmokeVelocity, w->angle.y);
    CreateSmoke(&at, &velocity, kSmokeSize);
}

void SceneryExec(Task* task, MemberId id) {
    // A nonzero result ends the pass before the work is touched.
    if (CheckRangeOutDist(task, kSceneryRangeSq) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == kSetup) {
        w->userWord = static_cast<int16_t>(id);
        task->display = SceneryDisplay;
        // The shape is passed by address; the table has static lifetime, so the pointer stays
        // valid as long as the task.
        if (kMembers[id].solid) CreateCollision(task, &kMembers[id].shape, 1, kCollisionKind);
        w->user1.f = 0.0f;
        w->userByte = 0;
        w->mode = kRunning;
        return;
    }
    if (w->mode != kRunning) return;
    if (id == MPropeller) {
        w->user1.f += 1.0f;
        // Frames run from 0 to kPropellerFrames - 1. The step comes before the draw, so the first
        // running pass shows frame 1 when there is more than one.
        if (w->user1.f >= static_cast<float>(kPropellerFrames)) w->user1.f = 0.0f;
    } else if (id == MBiribiri) {
        // The sum is computed as int, so the comparison sees the true next frame before the result
        // is narrowed to a byte.
        w->userByte = static_cast<uint8_t>(w->userByte + 1 >= kSparkFrames ? 0 : w->userByte + 1);
    }
    SceneryDisplay(task);
    // Smoke is made outside the display function, so puffs continue on passes where drawing is
    // skipped.
    if (id == MEntotsu) ChimneySmoke(w);
    if (kMembers[id].solid) RegisterCollision(w);
}

// The land block: its own texture list, both parts turned by Y.
void BanjiDisplay(Task* task) {
    const TaskWork* w = task->work;
    const CobbrithSceneryArt& art = GetCobbrithSceneryArt();
    if (DrawsSkipped()) return;
    SetTexList(art.blockTextures);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawObjectClip(art.blockA, 1.0f);
    DrawObjectClip(art.blockB, 1.0f);
    hxPopMatrix1();
}

// The land record follows the block: at its position plus part B's node offset, turned by Y only.
void PlaceBlockLand(const TaskWork* w, OBJECT* land) {
    const VECTOR& off = GetCobbrithSceneryArt().blockB->pos;
    land->pos = {w->position.x + off.x, w->position.y + off.y, w->position.z + off.z};
    land->ang = {0, w->angle.y, 0};
}

// The land record takes its flags and model from part B and is filled in and placed before it is
// added to the land list. If none can be allocated, the block still runs and is drawn, without
// land.
void BanjiSetup(Task* task) {
    TaskWork* w = task->work;
    task->display = BanjiDisplay;
    task->destructor = ReleaseWorkDynamicLand16;
    const OBJECT* node = GetCobbrithSceneryArt().blockB;
    if (OBJECT* land = AllocDynamicLand()) {
        land->flags = node->flags;
        land->model = node->model;
        land->scl = {1.0f, 1.0f, 1.0f};
        PlaceBlockLand(w, land);
        w->user0.p = land;
        AddDynamicLand(0, task, land);
    }
    w->mode = kRunning;
}

} // namespace

void BanjiExec(Task* task) {
    if (CheckRangeOutDist(task, kSceneryRangeSq) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == kSetup) {
        BanjiSetup(task);
        return;
    }
    if (w->mode != kRunning) return;
    BanjiDisplay(task);
    // The land flag is decided again on each running pass, so it drops as soon as the player
    // leaves the sphere.
    if (IsPlayerInSphere(&w->position, kBlockNear) != 0)
        w->flags |= kTaskWorkLandActive;
    else
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
    // Placing the record again on each pass makes the land follow a block that has moved or
    // turned.
    if (auto* land = static_cast<OBJECT*>(w->user0.p)) PlaceBlockLand(w, land);
}

// Act 2 is always biased, and acts other than 0 and 2 never are. In act 0 the light is biased only
// outside a circle on the ground plane; height is ignored. Squared distances are compared, so
// offsets of 3 and 4 give 25 and need no square root.
bool Light1Biased(int32_t act, const VECTOR& position) {
    if (act == 2) return true;
    if (act != 0) return false;
    const float dx = position.x - kLight1PlainX, dz = position.z - kLight1PlainZ;
    return dx * dx + dz * dz > kLight1PlainDistSq;
}

// The exec functions from here on take only a task, so each one supplies the member id that
// SceneryExec needs.
void SyoumeiExec(Task* task) {
    SceneryExec(task, MSyoumei);
}
void Kazari2Exec(Task* task) {
    SceneryExec(task, MKazari2);
}
void Kazari1Exec(Task* task) {
    SceneryExec(task, MKazari1);
}
void DrumcanExec(Task* task) {
    SceneryExec(task, MDrum);
}
void ShipPropellerExec(Task* task) {
    SceneryExec(task, MPropeller);
}
void TukikouExec(Task* task) {
    SceneryExec(task, MHatch);
}
void Sasae1aExec(Task* task) {
    SceneryExec(task, MSasaeA);
}
void Sasae1bExec(Task* task) {
    SceneryExec(task, MSasaeB);
}
void Sasae1cExec(Task* task) {
    SceneryExec(task, MSasaeC);
}
void Sasae1dExec(Task* task) {
    SceneryExec(task, MSasaeD);
}
void BiribiriExec(Task* task) {
    SceneryExec(task, MBiribiri);
}
void Light3Exec(Task* task) {
    SceneryExec(task, MLight3);
}
void Light2Exec(Task* task) {
    SceneryExec(task, MLight2);
}
void Light1Exec(Task* task) {
    SceneryExec(task, MLight1);
}
void EntotsuExec(Task* task) {
    SceneryExec(task, MEntotsu);
}
