/*
 * Builds and runs the deck's scaffold: columns with pole children, plain ledges, ledges that a
 * shell can break, and sliding containers. A load routine makes a dynamic land record, kept in
 * user0, and hands over to an exec routine that moves the record and switches it active near a
 * player. A breakable ledge also owns a LedgeState in user1 with its link entry, climbing path and
 * flying pieces. A shell landing reaches BreakLedge through that entry; BreakableExec then flies
 * the pieces and marks the ledge gone. Containers use user1 for their model instead.
 */
#include "stages/vorraspledges.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "collision/gravity.h"
#include "collision/landtable.h"
#include "content/vorrasp.h"
#include "content/vorraspfittings.h"
#include "fields/landdestructors.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/pathsample.h"
#include "objects/pathtags.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "stages/levelstate.h"
#include "stages/vorraspcollapse.h"
#include "stages/vorraspdebris.h"
#include "stages/vorrasplinks.h"
#include "stages/vorraspparts.h"
#include "stages/vorrasppoles.h"
#include "task.h"

#include <cmath>

namespace {

constexpr uint32_t kObjectKind = 4;
constexpr uint32_t kColumnLandAttr = 0x20000001u, kLedgeLandAttr = 0x40000001u;
constexpr uint32_t kContainerLandAttr = 0x48000000u, kDeckContainerLandAttr = 0x40000001u;
constexpr uint32_t kShownGroup = 0x1;
constexpr uint16_t kChildPoleFlags = kTaskFlagMotionWork | kTaskFlagTaskWork;
constexpr uint16_t kTagFlags = kTaskFlagTaskWork;

// Part kinds of the pieces.
constexpr int32_t kKindCyl0 = 11, kKindCyl1 = 13, kKindCyl2 = 14, kKindTalap1 = 10;
constexpr int32_t kKindEdge1 = 12, kKindConnect0 = 7, kKindTalap0 = 3;

// The breaking.
constexpr float kHitScale = 0.2f, kSpreadBase = 1.5f, kSpreadRandom = 0.3f;
// Spins cover a range of 2048 starting at -1024, so both directions are about equally likely.
constexpr int32_t kSpinRange = 2048, kSpinLow = 1024;
constexpr float kPieceFall = 0.07f, kPieceDrag = 0.98f;
constexpr float kBurstSpread = 3.0f, kBurstGravity = -0.1f;
constexpr int32_t kBurstCount = 10;
// The land-active reach about the collision model's centre (squared).
constexpr float kEdgeNearSq = 10016.0f, kWideNearSq = 40016.0f;

// The two boxes of "CONNECT_0" and "TALAP_0".
constexpr CollisionShape kConnectBoxes[2] = {
    {0, ShapeBox, 0x77, 0xE0, 0x2000, {0.0f, 22.5f, 16.0f}, 20.0f, 7.5f, 7.5f, 0.0f, {0, 0, 0}},
    {0, ShapeBox, 0x77, 0xE0, 0x2000, {0.0f, 22.5f, -16.0f}, 20.0f, 7.5f, 7.5f, 0.0f, {0, 0, 0}},
};
constexpr CollisionShape kTalapBoxes[2] = {
    {0, ShapeBox, 0x77, 0xE0, 0x2000, {0.0f, 22.5f, 16.0f}, 100.0f, 7.5f, 7.5f, 0.0f, {0, 0, 0}},
    {0, ShapeBox, 0x77, 0xE0, 0x2000, {0.0f, 22.5f, -16.0f}, 100.0f, 7.5f, 7.5f, 0.0f, {0, 0, 0}},
};
constexpr float kTalapBroad = 115.0f;

// "EDGE_1"'s climbing path.
constexpr int32_t kClimbPoints = 41;
// The 41 points have 40 gaps of 3, which gives the length 120; heights run from 9 to 129. Change
// count, step and length together.
constexpr float kClimbX = 110.0f, kClimbY0 = 9.0f, kClimbStep = 3.0f, kClimbLength = 120.0f;
constexpr int32_t kClimbPointTurn = 0xE000, kClimbTagTurn = 0x6000;

// The containers.
constexpr CollisionShape kContainerBoxes[4] = {
    {0, ShapeBox, 0x77, 0, 0, {35.0f, 25.0f, 13.0f}, 17.0f, 24.0f, 6.0f, 0.0f, {0, 0x2E00, 0}},
    {0, ShapeBox, 0x77, 0, 0, {-35.0f, 25.0f, 13.0f}, 17.0f, 24.0f, 6.0f, 0.0f, {0, -0x2E00, 0}},
    {0, ShapeBox, 0x77, 0, 0, {35.0f, 25.0f, -13.0f}, 17.0f, 24.0f, 6.0f, 0.0f, {0, -0x2E00, 0}},
    {0, ShapeBox, 0x77, 0, 0, {-35.0f, 25.0f, -13.0f}, 17.0f, 24.0f, 6.0f, 0.0f, {0, 0x2E00, 0}},
};
constexpr float kContainerNear = 70.0f;
constexpr int32_t kZSpeedWord = 6;
constexpr int32_t kCarryTurn = 0x20;
constexpr float kCarryRise = 0.4f, kCarryDrift = 1.8f;
enum : uint8_t { kContainerRunning = 1 };

// Record and points share one allocation because the record points into the array beside it; one
// free releases both, and the block must outlive the tag that reads it.
struct ClimbPath {
    PathRecord record;
    PathPoint points[kClimbPoints];
};

// Null when the state could not be allocated or has been destroyed, so callers test it. Valid for
// breakable ledges only, since containers keep a model in the same word.
LedgeState* State(const TaskWork* w) {
    return static_cast<LedgeState*>(w->user1.p);
}

const VorraspPieceList& Pieces(int32_t object) {
    const VorraspFittingsArt& a = GetVorraspFittingsArt();
    return object == LedgeEdge1 ? a.edgePieces : object == LedgeConnect0 ? a.connectPieces : a.talapPieces;
}

// subMode holds the part kind; a value outside the table falls back to part 0.
const OBJECT* CollisionModel(const TaskWork* w) {
    return GetVorraspArt().parts[w->subMode < kVorraspPartKinds ? w->subMode : 0].collision;
}

// Where the land record of the model stands: the work's place and the model node's own offset, turned by
// the y angle (so that the land lies where the model is drawn).
VECTOR LandPosition(const TaskWork* w, const OBJECT* model) {
    if (model == nullptr) return w->position;
    MATRIX m;
    hxUnitMatrix(&m);
    if (w->angle.y != 0) hxRotateY(&m, w->angle.y);
    VECTOR o{};
    hxTransformVector(&m, &model->pos, &o);
    return {w->position.x + o.x, w->position.y + o.y, w->position.z + o.z};
}

// One land record from the model at the work's place, turned by its y angle only; none (and the piece
// landless) when the pool is used up.
void MakeLand(Task* task, const OBJECT* model, uint32_t attr) {
    TaskWork* w = task->work;
    // Cleared first, so that an early return leaves no stale record for the code that later moves
    // the land through user0.
    w->user0.p = nullptr;
    w->flags |= kTaskWorkLandActive;
    if (model == nullptr) return;
    OBJECT* node = AllocDynamicLand();
    if (node == nullptr) return;
    node->flags = 0;
    node->scl = {1.0f, 1.0f, 1.0f};
    node->ang = {0, w->angle.y, 0};
    node->pos = LandPosition(w, model);
    // The record borrows the model and child pointers from the art and owns no geometry. It is
    // registered last, once its place and angles are filled in.
    node->model = model->model;
    node->child = model->child;
    w->user0.p = node;
    AddDynamicLand(attr, task, node);
}

void SetUpPiece(Task* task, int32_t kind, uint32_t attr) {
    TaskWork* w = task->work;
    w->subMode = static_cast<uint8_t>(kind);
    MakeLand(task, CollisionModel(w), attr);
}

void ScaffoldDestroy(Task* task) {
    TaskWork* w = task->work;
    // The land goes first, then the link entry, then the memory: the entry holds BreakLedge as its
    // routine and must not outlive the state that routine works on.
    ReleaseWorkDynamicLand(task);
    if (LedgeState* s = w != nullptr ? State(w) : nullptr) {
        ClearLinkEntry(s->link);
        GameFree(s->fragments);
        GameFree(s->path);
        GameFree(s);
        // Clearing the pointer makes State return null, so a second call frees nothing again.
        w->user1.p = nullptr;
    }
}

// A column has no LedgeState or link entry, so shells cannot break it; what sets it apart from a
// plain ledge is the pole child that ColumnExec runs.
void LoadColumn(Task* task, int32_t kind) {
    if (CheckRangeOutDist(task, kScaffoldRangeSq) != 0) return;
    SetUpPiece(task, kind, kColumnLandAttr);
    task->exec = ColumnExec;
    task->display = DrawPartAtY;
    task->destructor = ReleaseWorkDynamicLand;
    CreatePoleSpinChild(task, kChildPoleFlags);
}

void BuildClimbPath(Task* task, LedgeState* s) {
    TaskWork* w = task->work;
    auto* path = static_cast<ClimbPath*>(GameMalloc(sizeof(ClimbPath)));
    if (path == nullptr) return;
    MATRIX m;
    hxUnitMatrix(&m);
    // Adding 0xE000 is an eighth of a turn backwards, so the climbing line stands 110 out from the
    // centre at 45 degrees from the ledge's yaw.
    const int32_t turn = (w->angle.y + kClimbPointTurn) & 0xFFFF;
    if (turn != 0) hxRotateY(&m, turn);
    for (int32_t i = 0; i < kClimbPoints; ++i) {
        const VECTOR local{kClimbX, kClimbY0 + kClimbStep * float(i), 0.0f};
        VECTOR p{};
        hxTransformVector(&m, &local, &p);
        path->points[i] = PathPoint{static_cast<int16_t>(w->angle.x),
                                    static_cast<int16_t>(w->angle.z),
                                    kClimbStep,
                                    {p.x + w->position.x, p.y + w->position.y, p.z + w->position.z}};
    }
    path->record = PathRecord{PathOpen, 0, kClimbPoints, kClimbLength, path->points, PathTagCatchPlayerMove};
    // Stored before the tag is created, so the path is still freed with the state when no tag can
    // be had.
    s->path = path;
    Task* tag = CreateChildTask(kTagFlags, PathTagCatchPlayerMove, task);
    if (tag == nullptr) return;
    const GameStateWords& gs = GetGameState();
    tag->work->user0.p = &path->record;
    // Level goes in the high byte and act in the low one: level 6, act 1 gives 0x0601.
    tag->work->value = static_cast<uint32_t>((gs.level & 0xFF) << 8 | (gs.act & 0xFF));
    tag->work->angle = {w->angle.x, (w->angle.y - kClimbTagTurn) & 0xFFFF, w->angle.z};
}

void LoadBreakable(Task* task, int32_t object) {
    static constexpr int32_t kKinds[] = {kKindEdge1, kKindConnect0, kKindTalap0};
    static constexpr uint32_t kAttrs[] = {kLedgeLandAttr, kColumnLandAttr, kColumnLandAttr};
    if (CheckRangeOutDist(task, kScaffoldRangeSq) != 0) return;
    TaskWork* w = task->work;
    // object indexes both tables, so their order has to follow the enum: edge, connect, talap.
    SetUpPiece(task, kKinds[object], kAttrs[object]);
    w->mode = LedgeWhole;
    auto* s = static_cast<LedgeState*>(GameCalloc(1, sizeof(LedgeState)));
    w->user1.p = s;
    task->exec = BreakableExec;
    // Nothing is drawn until BreakableExec installs the display on its first frame that passes the
    // range and visibility tests.
    task->display = nullptr;
    task->destructor = ScaffoldDestroy;
    // The edge gets no collision shape, only land and its climbing path. The talap's two long
    // boxes also get an explicit overall radius.
    if (object == LedgeConnect0)
        CreateCollision(task, kConnectBoxes, 2, kObjectKind);
    else if (object == LedgeTalap0 && CreateCollision(task, kTalapBoxes, 2, kObjectKind) != 0)
        SetCollisionRadius(w->collision, kTalapBroad);
    if (s == nullptr) return; // no room for its state: it stands unbreakable
    s->object = object;
    if (LinkEntry* e = RegisterLinkEntry(w)) {
        // The parameter's whole part becomes the id if it fits a byte: 12.7 gives 12, while 0.5,
        // negative values and 300 give 0.
        const float id = hxTruncate(w->scale.x);
        e->id = id > 0.0f && id < 256.0f ? static_cast<uint8_t>(id) : 0;
        e->kind = object == LedgeEdge1 ? kLedgeLinkKindEdge : kLinkTarget;
        // This is how a landing shell breaks the ledge. Without an entry, when registration fails,
        // the ledge works normally but stays whole.
        e->routine = BreakLedge;
        s->link = e;
    }
    if (object == LedgeEdge1) BuildClimbPath(task, s);
}

// A random value of 0 gives -1024, 0.5 gives 0, and values near 1 approach 1024.
int32_t RandomSpin() {
    return static_cast<int32_t>(StageRandomUnit() * float(kSpinRange)) - kSpinLow;
}

void DrawPieces(const TaskWork* w, const LedgeState& s) {
    if (DrawsSkipped()) return;
    const VorraspPieceList& list = Pieces(s.object);
    SetTexList(GetVorraspArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    // Piece positions are in the ledge's frame, under the place and yaw set above, so they need no
    // turning of their own. Fragment i belongs to piece i of the list, and the order of both must
    // match.
    for (int32_t i = 0; i < s.fragmentCount && i < list.count; ++i) {
        const LedgeFragment& f = s.fragments[i];
        const OBJECT* piece = list.pieces[i];
        if (f.state != 0 || piece == nullptr || piece->model == nullptr) continue;
        hxPushCurrentMatrix();
        hxTranslate(nullptr, f.position.x, f.position.y, f.position.z);
        if (f.angleZ != 0) hxRotateZ(nullptr, f.angleZ);
        if (f.angleX != 0) hxRotateX(nullptr, f.angleX);
        DrawModelClip(piece->model, 1.0f);
        hxPopMatrix1();
    }
    hxPopMatrix1();
}

void DrawBreakable(Task* task) {
    const TaskWork* w = task->work;
    const LedgeState* s = State(w);
    // The gone test comes first: by then the fragments are freed, and the checks below would take
    // the ledge for whole and draw it again.
    if (w->mode == LedgeGone) return;
    if (s != nullptr && s->fragments != nullptr) {
        DrawPieces(w, *s);
        return;
    }
    DrawPartAtY(task);
    if (s != nullptr && s->object == LedgeConnect0)
        DrawPartShadow(task, GetVorraspArt().parts[kKindConnect0].shadow);
}

// The flying pieces' frame; 1 while any flies.
bool MovePieces(LedgeState& s) {
    bool flying = false;
    for (int32_t i = 0; i < s.fragmentCount; ++i) {
        LedgeFragment& f = s.fragments[i];
        // A nonzero state means the piece has left the reach; it is neither moved nor drawn again.
        if (f.state != 0) continue;
        f.position = {f.position.x + f.velocity.x, f.position.y + f.velocity.y, f.position.z + f.velocity.z};
        // The fall adds up without a limit, so every piece leaves the reach sooner or later and
        // the ledge is sure to end as gone. From rest, ten frames give a downward speed of 0.7.
        f.velocity.y -= kPieceFall;
        f.velocity.x *= kPieceDrag;
        f.angleX = (f.angleX + f.spinX) & 0xFFFF;
        f.angleZ = (f.angleZ + f.spinZ) & 0xFFFF;
        const VECTOR& p = f.position;
        // Compared as squares and measured from the ledge's origin, since the positions are local
        // to it.
        if (p.x * p.x + p.y * p.y + p.z * p.z > kFragmentReach * kFragmentReach)
            f.state = 1;
        else
            flying = true;
    }
    return flying;
}

// The centre of the collision model, turned and moved with the piece.
VECTOR LandCentre(const TaskWork* w) {
    // Uses the model's own centre plus its node offset, because a part's geometry may lie well
    // away from the work's position.
    const OBJECT* model = CollisionModel(w);
    if (model == nullptr || model->model == nullptr) return w->position;
    MATRIX m;
    hxUnitMatrix(&m);
    if (w->angle.y != 0) hxRotateY(&m, w->angle.y);
    const VECTOR local{model->model->centre.x + model->pos.x, model->model->centre.y + model->pos.y,
                       model->model->centre.z + model->pos.z};
    VECTOR c{};
    hxTransformVector(&m, &local, &c);
    return {c.x + w->position.x, c.y + w->position.y, c.z + w->position.z};
}

void ContainerSetUp(Task* task, uint32_t attr) {
    TaskWork* w = task->work;
    const OBJECT* model = GetVorraspFittingsArt().container;
    MakeLand(task, model, attr);
    // A container keeps its model here, where a ledge keeps its state; State must not be called on
    // it.
    w->user1.p = const_cast<OBJECT*>(model);
    w->userWord = 0;
    task->display = DrawObjectModelY;
    task->destructor = FreeObjectLand;
    w->mode = kContainerRunning;
}

void ContainerLandFollows(Task* task) {
    TaskWork* w = task->work;
    if (auto* node = static_cast<OBJECT*>(w->user0.p)) {
        node->pos = LandPosition(w, GetVorraspFittingsArt().container);
        // The z angle is passed on as well because the deck container rolls about z while it is
        // carried off.
        node->ang = {0, w->angle.y, w->angle.z};
    }
    // Land is active only while a player is within 70, which keeps distant containers out of the
    // land tests.
    if (IsPlayerInSphere(&w->position, kContainerNear) != 0)
        w->flags |= kTaskWorkLandActive;
    else
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
}

// Publishes the z movement of this frame to every block of the third work record; a task without
// that record is left alone.
void SetCarrySpeed(Task* task, float dz) {
    if (task->work3 == nullptr) return;
    for (TaskWork3Block& b : task->work3->block)
        b.words[kZSpeedWord].f = dz;
}

} // namespace

void LoadColumn0(Task* task) {
    LoadColumn(task, kKindCyl0);
}
void LoadColumn1(Task* task) {
    LoadColumn(task, kKindCyl1);
}
void LoadColumn2(Task* task) {
    LoadColumn(task, kKindCyl2);
}

// Like the breakable ledges but without state, link entry or collision shapes, so nothing can
// break it.
void LoadLedgeTalap1(Task* task) {
    if (CheckRangeOutDist(task, kScaffoldRangeSq) != 0) return;
    SetUpPiece(task, kKindTalap1, kLedgeLandAttr);
    task->exec = LedgeExec;
    task->display = DrawPartAtY;
    task->destructor = ReleaseWorkDynamicLand;
}

void LoadLedgeEdge1(Task* task) {
    LoadBreakable(task, LedgeEdge1);
}
void LoadLedgeConnect0(Task* task) {
    LoadBreakable(task, LedgeConnect0);
}
void LoadLedgeTalap0(Task* task) {
    LoadBreakable(task, LedgeTalap0);
}

void ColumnExec(Task* task) {
    if (VorraspRangeOut(task) != 0) return;
    // Leaving here also skips the children, so the pole rests while the column's land group is
    // hidden.
    if ((LandGroupMask & kShownGroup) == 0) return;
    DrawPartAtY(task);
    RunChildTasks(task);
}

void LedgeExec(Task* task) {
    if (VorraspRangeOut(task) != 0) return;
    if ((LandGroupMask & kShownGroup) != 0) DrawPartAtY(task);
}

void BreakableExec(Task* task) {
    if (VorraspRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    LedgeState* s = State(w);
    // The group test covers the edge alone; the connect and talap pieces carry on whichever group
    // is shown.
    if (s != nullptr && s->object == LedgeEdge1 && (LandGroupMask & kShownGroup) == 0) return;
    task->display = DrawBreakable;
    DrawBreakable(task);
    RunChildTasks(task);
    if (s == nullptr) return;
    if (s->fragments != nullptr) {
        // Once the pieces fly there is nothing left to stand on, so the land goes on the first
        // frame after the hit rather than when the last piece is out.
        ReleaseWorkDynamicLand(task);
        if (!MovePieces(*s)) {
            // Mode and fragments change together: LedgeGone stops the drawing, and the null
            // pointer ends the flight. The flag on the link entry tells users of the registry.
            w->mode = LedgeGone;
            GameFree(s->fragments);
            s->fragments = nullptr;
            s->fragmentCount = 0;
            if (s->link != nullptr) s->link->flags |= kLedgeGone;
        }
    }
    if (s->object != LedgeEdge1 && s->link != nullptr) {
        // Tracks player 0 alone and is refreshed each frame, so the flag drops as soon as the
        // player steps off.
        if (IsPlayerStandingOn(0, task) != 0)
            s->link->flags |= kLedgeStoodOn;
        else
            s->link->flags &= static_cast<uint8_t>(~kLedgeStoodOn);
    }
    if (w->mode == LedgeGone) {
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
        return;
    }
    // The boxes count only while the ledge is whole; once it has broken they are no longer
    // registered and stop blocking.
    if (s->fragments == nullptr && w->collision != nullptr) RegisterCollision(w);
    if (auto* node = static_cast<OBJECT*>(w->user0.p)) {
        node->pos = LandPosition(w, CollisionModel(w));
        node->ang = {0, w->angle.y, 0};
    }
    const VECTOR c = LandCentre(w);
    // The constants are squares, so the reach is about 100 for the edge and about 200 for the two
    // wider pieces.
    const float reach = std::sqrt(s->object == LedgeEdge1 ? kEdgeNearSq : kWideNearSq);
    if (IsPlayerInSphere(&c, reach) != 0)
        w->flags |= kTaskWorkLandActive;
    else
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
}

void BreakLedge(const VECTOR* position, const VECTOR* velocity, TaskWork* owner) {
    if (owner == nullptr || position == nullptr || velocity == nullptr) return;
    LedgeState* s = State(owner);
    // The mode stays LedgeWhole while the pieces fly, so the fragment test is what turns away a
    // second shell; without it the first set would leak and the flight restart.
    if (s == nullptr || owner->mode != LedgeWhole || s->fragments != nullptr) return;
    const VorraspPieceList& list = Pieces(s->object);
    auto* pieces = static_cast<LedgeFragment*>(GameCalloc(size_t(list.count), sizeof(LedgeFragment)));
    if (pieces == nullptr) return; // no room for the pieces: the ledge holds
    // The shell's velocity in the ledge's frame, and the hit point relative to it.
    MATRIX m;
    hxUnitMatrix(&m);
    // Turning by the negative yaw takes the shell's world velocity into the ledge's frame, where
    // the pieces move. A fifth of it is kept: a shell at speed 10 gives each piece 2.
    hxRotateY(&m, -owner->angle.y);
    const VECTOR scaled{velocity->x * kHitScale, velocity->y * kHitScale, velocity->z * kHitScale};
    VECTOR u{};
    hxTransformVector(&m, &scaled, &u);
    const VECTOR h{position->x - owner->position.x, position->y - owner->position.y,
                   position->z - owner->position.z};
    for (int32_t i = 0; i < list.count; ++i) {
        const VECTOR p = list.pieces[i] != nullptr ? list.pieces[i]->pos : VECTOR{};
        const VECTOR d{p.x - h.x, p.y - h.y, p.z - h.z};
        const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        const float spread = kSpreadBase + kSpreadRandom * StageRandomUnit();
        LedgeFragment& f = pieces[i];
        // Both spins are drawn before the branch, so each piece takes three random numbers
        // whichever way it goes, and the generator's sequence does not depend on distance.
        const int32_t sx = RandomSpin(), sz = RandomSpin();
        // Far pieces leave at exactly the spread speed: 30 away with spread 1.5 gives a factor of
        // 0.05. Nearer ones use their offset as the speed and scale the spin to match, so 0.75
        // away gives half the spin. Dividing by spread, at least 1.5, also covers a distance of 0.
        if (len >= spread) {
            const float k = spread / len;
            f.velocity = {u.x + d.x * k, u.y + d.y * k, u.z + d.z * k};
            f.spinX = sx;
            f.spinZ = sz;
        } else {
            f.velocity = {u.x + d.x, u.y + d.y, u.z + d.z};
            f.spinX = static_cast<int32_t>(float(sx) * len / spread);
            f.spinZ = static_cast<int32_t>(float(sz) * len / spread);
        }
        // Pieces start where they sit in the whole ledge, so the change from one model to many
        // shows no jump.
        f.position = p;
        f.angleX = f.angleZ = 0;
        f.state = 0;
    }
    // A non-null pointer is what switches drawing and exec over to the flight, so it is set after
    // every piece has been filled in.
    s->fragments = pieces;
    s->fragmentCount = list.count;
    CreateFragmentBurst(&owner->position, kBurstSpread, kBurstGravity, kBurstCount);
    if (s->link != nullptr) s->link->flags |= kLedgeHit;
}

const LedgeState* GetLedgeState(const Task* task) {
    // The exec test comes before State because user1 holds something else in other tasks, such as
    // the containers.
    if (task == nullptr || task->work == nullptr || task->exec != BreakableExec) return nullptr;
    return State(task->work);
}

// The parameter picks one of three tracks: below 10 the container moves only forward of its start,
// from 10 up to 20 only back, and from 20 both ways. A value of 15 allows 210 back at factor 5.
ContainerTrack GetContainerTrack(float parameter1) {
    if (parameter1 < 10.0f) return {0.0f, 210.0f, 15.0f};
    if (parameter1 < 20.0f) return {-210.0f, 0.0f, 5.0f};
    return {-245.0f, 245.0f, 10.0f};
}

void LoadContainer(Task* task) {
    if (CheckRangeOutDist(task, kContainerRangeSq) != 0) return;
    TaskWork* w = task->work;
    ContainerSetUp(task, kContainerLandAttr);
    CreateCollision(task, kContainerBoxes, 4, kObjectKind);
    // The start z and the track's parameter (the parameters are not read again).
    w->scale.y = w->position.z;
    // From here scale.x still selects the track, while scale.y no longer holds a parameter but the
    // start z that the track's limits are measured from.
    task->exec = ConExec;
}

void LoadDeckContainer(Task* task) {
    if (CheckRangeOutDist(task, kContainerRangeSq) != 0) return;
    ContainerSetUp(task, kDeckContainerLandAttr);
    task->exec = DConExec;
}

void ConExec(Task* task) {
    if (CheckRangeOutDist(task, kContainerRangeSq) != 0) return;
    TaskWork* w = task->work;
    const ContainerTrack t = GetContainerTrack(w->scale.x);
    const float start = w->scale.y;
    // Speed follows the tilt directly, with no momentum. With factor 15 a gravity z of 0.1 moves
    // it 1.5 a frame; from 209 past the start that would reach 210.5, so it stops at 210.
    float dz = GravityVector.z * t.factor;
    float z = w->position.z + dz;
    if (z < start + t.low) {
        z = start + t.low;
        // At a stop the published speed is 0 as well, so the carry speed does not go on while the
        // container stands still.
        dz = 0.0f;
    } else if (z > start + t.high) {
        z = start + t.high;
        dz = 0.0f;
    }
    w->position.z = z;
    SetCarrySpeed(task, dz);
    // Follows the move, so land, drawing and collision agree on this frame's position.
    ContainerLandFollows(task);
    DrawObjectModelY(task);
    if (w->collision != nullptr) RegisterCollision(w);
}

void DConExec(Task* task) {
    TaskWork* w = task->work;
    // Worked out before the range test, because a container that leaves the range inside the
    // collapse area is deleted for good, while one outside it just waits to come back into range.
    const bool carried = IsInCollapseArea(w->position.x, w->position.y, w->position.z) != 0;
    if (CheckRangeOutDist(task, kContainerRangeSq) != 0) {
        if (carried) DeleteSetObject(task);
        return;
    }
    ContainerLandFollows(task);
    if (carried) {
        // The drift builds up frame by frame: after 60 frames the container has risen 24, moved
        // 108 along x and rolled 0x780, about 10 degrees.
        w->angle.z = (w->angle.z + kCarryTurn) & 0xFFFF;
        w->position.y += kCarryRise;
        w->position.x += kCarryDrift;
    }
    DrawObjectModelY(task);
}
