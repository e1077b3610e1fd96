/*
 * Runs a boss fight as one task that, once a frame, steps its current mode, picks the next attack,
 * applies mode changes, poses and draws the body, and registers collision. Modes change in two
 * stages: Nyru6Request records the wish in BossState, then ApplyRequest gives the old mode an exit
 * step and starts the new one. In the frozen mode a hit costs hit points; in other modes it raises
 * a ripple task, limited by a cooldown. Nyru6Battle and BossState hold what modes and helper tasks
 * share, while the body block hangs on the task's work from set-up until the destructor frees it.
 */
#include "bosses/nyru6.h"

#include "Advertise/bitmaptext.h"
#include "Advertise/gamestatus.h"
#include "bosses/bossstate.h"
#include "bosses/nyru6attacks.h"
#include "bosses/nyru6bombs.h"
#include "bosses/nyru6frog.h"
#include "bosses/nyru6level.h"
#include "bosses/nyru6moves.h"
#include "bosses/nyrueffects.h"
#include "bosses/nyrumelt.h"
#include "bosses/nyruservices.h"
#include "collision/camera.h"
#include "collision/camerainstalled.h"
#include "collision/cameraspecial.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/landtable.h"
#include "collision/shadow.h"
#include "content/nyru6art.h"
#include "content/nyruart.h"
#include "editmode.h"
#include "event/event.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "gamestate.h"
#include "host/random.h"
#include "leveltables.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/motion.h"
#include "lib3d/motionmatrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/sortdraw.h"
#include "lib3d/trig.h"
#include "music.h"
#include "orv/AppMain.h"
#include "pad.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playerframe.h"
#include "player/playertables.h"
#include "render/draw3d.h"
#include "render/stagelights.h"
#include "render/texlist.h"
#include "soundqueue.h"
#include "stageclear.h"
#include "stageload.h"
#include "task.h"
#include "vibration.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// Lives longer than any one boss task, so BossSetUp puts back the fields that must start fresh,
// such as battleStarted, alternate and freezeLevel.
Nyru6BattleBlock Nyru6Battle = {};

namespace {

// The row read from both NyruFormTable and NyruFormTextureSlots; the two tables have to agree on
// it.
constexpr int32_t kFormRow = 3;
constexpr uint32_t kBossKind = 3;
constexpr float kBroadRadius = 400.0f;
constexpr int32_t kBossLevel = 2;
constexpr float kBodyHeight = 10.0f;
constexpr float kDeck = 744.0f;
// At or below the fall line player 1 is killed. Below 730 he is lifted to 740 at the end of the
// frame, above the rescue line, so the lift doesn't trigger itself again.
constexpr float kFallLine = 600.0f, kDeckRescue = 730.0f, kDeckRescueTo = 740.0f;
constexpr float kSoundNear = 60.0f, kHurtNear = 40.0f;
constexpr int32_t kBossSound = 1020, kSoundLife = 10;
constexpr int32_t kRippleCooldown = 60;
// Shortest wait between attacks, in frames spent walking; Nyru6AttackDue adds up to about as much
// again at random.
constexpr int32_t kAttackBase = 480;
constexpr float kLeapBackDistance = 210.0f;
constexpr float kBandNear = 100.0f, kBandMid = 150.0f;
constexpr float kRestChance = 0.65f;
constexpr int32_t kOrbitCamera = 52, kBattleCamera = 53;
constexpr float kOrbitHeight = 30.0f, kOrbitDistance = 90.0f;
constexpr int32_t kOrbitFrames = 240;
constexpr int32_t kTitleFrames = 120;
constexpr float kTitleX = -1.0f, kTitleY = 240.0f;
constexpr int32_t kViewAngleIntro = 0x31C7, kViewAngleBattle = 0x38E3;
constexpr int32_t kFreezeMotion = 16, kHitMotion = 17;
constexpr float kFreezeStep = 0.033333335f;
constexpr int32_t kFrozenFrames = 300, kDefeatFrames = 180;
constexpr int32_t kFreezeVoice = 177, kFreezeSound = 398, kThawSound = 401, kBreakSound = 386;
constexpr int32_t kCaughtAction = 24;
constexpr VECTOR kBounce{-2.0f, 2.0f, 0.0f};
constexpr int32_t kDefeatShards = 50, kHitShards = 40;
constexpr int32_t kStrongAttack = 2;
constexpr uint16_t kHoldingObject = 0x800;
constexpr uint32_t kDebugButton = 0x4;
constexpr int32_t kCtrlAddColour = 0x20;
// The scale is 1 / (1 - 0.7), so the fade covers the last 0.3 of the melt: at 0.85 it gives (0.7 -
// 0.85) * 3.333 = -0.5, and at 1.0 it gives -1.
constexpr float kMeltAlphaFrom = 0.7f, kMeltAlphaScale = 3.3333333f;
constexpr float kIceScale = 1.01f;
constexpr float kBlobFadeBelow = 0.2f;
constexpr int32_t kRippleImages = 10, kRippleFirstImage = 20;
constexpr float kRippleReach = 38.0f, kRippleFade = 0.05f, kRippleScale = 1.5f;
constexpr int32_t kRippleLevel = 2;
constexpr uint32_t kSeeThrough = 0x100000, kSeeThroughClear = 0x480000;
constexpr uint16_t kObjHide = 0x8;
constexpr uint32_t kAlphaEnable = 0x100000;
constexpr int32_t kRngScale = 32768;

constexpr CollisionShape Sphere(VECTOR at, float r, uint8_t damage, uint32_t flags) {
    return CollisionShape{0, ShapeSphere, 0x77, damage, flags, at, r, 0.0f, 0.0f, 0.0f, {0, 0, 0}};
}
// The second sphere alone carries ShapeWorldOffset: its zero offset is a starting value, and
// PlaceShapePoint writes a body point's position into the Nyru6ShapePoint offset every frame.
const CollisionShape kShapes[kNyru6ShapeCount] = {
    Sphere({0.0f, 30.0f, 0.0f}, 35.0f, 0x21, ShapeDamageable),
    Sphere({0.0f, 0.0f, 0.0f}, 18.0f, 0x21, ShapeDamageable | ShapeWorldOffset),
    Sphere({0.0f, 25.0f, 0.0f}, 25.0f, 0x21, ShapeDamageable),
    Sphere({0.0f, 30.0f, 0.0f}, 45.0f, 0x20, ShapeDamageable),
};
// One row per shape set, one column per sphere of kShapes. Rows 1 and 2 turn on the first two
// spheres, row 5 (the frozen boss) the large fourth one alone, and the other rows turn everything
// off.
constexpr uint8_t kShapeRows[kNyru6ShapeRows][kNyru6ShapeCount] = {
    {0, 0, 0, 0}, {1, 1, 0, 0}, {1, 1, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 1}, {0, 0, 0, 0},
};

// The body points: normally the mouth and the limb tip; with the mouth on node 35, the mouth alone.
const NyruBodyPointSpec kNormalPoints[] = {
    {38, 0, {0, 0}, {0.0f, -15.0f, 7.0f}},
    {112, 0, {0, 0}, {0.0f, 0.0f, 0.0f}},
    {-1, 0, {0, 0}, {0.0f, 0.0f, 0.0f}},
};
// Order matters in both lists: PlaceShapePoint takes index 1, the limb tip, from the normal list
// and index 0, the mouth, from this one.
const NyruBodyPointSpec kMouthNodePoints[] = {
    {35, 0, {0, 0}, {20.0f, 0.0f, 0.0f}},
    {-1, 0, {0, 0}, {0.0f, 0.0f, 0.0f}},
};
// Must stay the node used in kMouthNodePoints, or mouthMatrix and the mouth's body point would
// come from different nodes.
constexpr int32_t kMouthNode = 35;

// Set by Nyru6CreateBoss and cleared by the destructor; Nyru6BossExec compares it with its own
// task to notice that it was freed in mid-frame.
Task* g_boss = nullptr;

// The static flag lets each address be registered once, however many bosses are created. The
// pointers are globals, so the addresses stay valid.
void RegisterTaskPointers() {
    static bool kept = false;
    if (kept) return;
    KeepTaskPointer(&g_boss);
    KeepTaskPointer(&Nyru6Battle.arenaLimit);
    KeepTaskPointer(&Nyru6Battle.spikeField);
    kept = true;
}

float Distance3(const VECTOR& a, const VECTOR& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

const float* ArenaCentre() {
    return NyruFormTable[kFormRow].second;
}

// Carries out a recorded mode change. It does nothing while the requested and current modes agree;
// otherwise the old mode gets one exit step before the switch.
void ApplyRequest(Task* task) {
    TaskWork* w = task->work;
    if (BossState.requestedMode == w->mode) return;
    // A mode that has already set kNyru6SubExit itself, as the frozen one does when it ends, is
    // not stepped a second time.
    if (w->subMode != kNyru6SubExit) {
        w->subMode = kNyru6SubExit;
        Nyru6ModeDispatch(task);
    }
    // Compared again because the exit step may replace the request: StandState does so, turning
    // whatever was asked for into walk.
    if (BossState.requestedMode == w->mode) return;
    BossState.previousMode = w->mode;
    w->mode = BossState.requestedMode;
    // The new mode's first step runs at the next frame's dispatch, not here.
    w->subMode = kNyru6SubStart;
}

// Builds the body block and all that hangs on it. Until the block exists, user0.p stays null and
// the mode unchanged, which is what makes Nyru6BossExec call this again.
void BossSetUp(Task* task) {
    TaskWork* w = task->work;
    Nyru6BattleBlock& b = Nyru6Battle;
    const Nyru6Art* art = GetNyru6Art();
    b.battleStarted = 0;
    // The block is allocated at the size of Nyru6Body, not NyruBody, because the attack timer and
    // floor height live behind the shared body. The destructor frees it.
    auto* r = reinterpret_cast<Nyru6Body*>(InitMotionCtrl(w, sizeof(Nyru6Body)));
    if (r == nullptr) return; // retried next frame
    NyruBody& body = r->body;
    if (CreateCollision(task, kShapes, kNyru6ShapeCount, kBossKind) != 0 && w->collision != nullptr)
        SetCollisionRadius(w->collision, kBroadRadius);
    Nyru6UseMotionSet(&body, 0);
    body.motion.requested = 0;
    // Wait is set directly so that the intro request below differs from the current mode;
    // ApplyRequest then switches later in the same frame.
    w->mode = kNyru6ModeWait;
    w->user0.p = r;
    BossState.trackedBoss = w;
    BossState.body = &body;
    task->destructor = Nyru6BossDestroy;
    body.texList = art->bossList;
    NyruBossSetForm(w, &body, kFormRow);
    NyruSetEffectSizes(2.5f, 2.5f, 2.5f, 0.7f);
    NyruSetLight();
    Nyru6InitBodyAlpha();
    UpdateMotionCtrl(task, &body.motion);
    r->attackTimer = static_cast<int16_t>(NyruFormTable[kFormRow].attackInterval);
    b.bodyHeight = kBodyHeight;
    JoinModelVertexes(task, &body.motion);
    // A deform block still held from before is used again rather than replaced, which would lose
    // the old one.
    if (b.deform == nullptr) b.deform = NyruBodyDeformCreate(art->tree);
    Nyru6SaveInhaleUVs();
    task->display = Nyru6BossDisplay;
    Nyru6Request(w, kNyru6ModeIntro);
    // While this is set, Nyru6BossExec chooses no attacks and waits for the opening event to end;
    // Nyru6StartBattle clears it.
    BossState.introFlag = 1;
    NyruBossPlaceAtStart(w);
    b.alternate = 1;
    b.freezeLevel = 0.0f;
    b.traceWord = 0;
    RegisterBossTrace(task, &b.traceWord);
}

// Keeps the boss harmless, with all shapes off, until the camera's orbit is done, then hands
// control back to the player and sends the boss walking.
void WaitForCamera(Task* task) {
    Nyru6Body* r = GetNyru6Body(task);
    if (r == nullptr) return;
    r->body.displayFlags = Nyru6DisplayBody;
    Nyru6SetShapeRow(task->work, 0);
    if (CameraOrbitDone() == 0) return;
    Nyru6Request(task->work, kNyru6ModeWalk);
    StartTimer();
    EnablePlayerControl(0);
    EnableControl();
    Nyru6BattleBlock& b = Nyru6Battle;
    // The wait mode can be entered again, so this flag keeps the camera change, the gauge and the
    // hint task to once per set-up.
    if (b.battleStarted == 0) {
        b.battleStarted = 1;
        // Dunmo's battle gets its camera through the area mode and makes no boss gauge here.
        if (GetCurrentCharacter() == kCharacterDunmo) {
            CameraRestore();
            CameraSetAreaMode(kBattleCamera, 0);
        } else {
            CameraSetMode(kBattleCamera, 0);
            CreateBossGauge(0.0f, 0.0f, static_cast<int32_t>(NyruFormTable[kFormRow].hitPoints));
        }
        CreateChildTask(kTaskFlagTaskWork, Nyru6HintExec, task);
    }
    r->body.frameCounter = 0;
}

// Stands until some other mode is requested. Its exit step then asks for walk, so standing is left
// for walk whatever the request was.
void StandState(TaskWork* w, NyruBody* body) {
    if (w->subMode == kNyru6StandStart) {
        body->motion.requested = 0;
        w->subMode = kNyru6StandIdle;
    } else if (w->subMode == kNyru6SubExit && w->mode != kNyru6ModeWalk) {
        Nyru6Request(w, kNyru6ModeWalk);
    }
}

void ButtonWaitState(TaskWork* w) {
    // A debug hook: it only listens while the battles' debug switch is on.
    if (w->subMode == kNyru6SubExit || !BossDebugHooksEnabled()) return;
    if ((PlayerPads[0].held & kDebugButton) == 0 || IsEditMode() != 0) return;
    Nyru6Request(w, kNyru6ModeWalk);
    CameraSetMode(kBattleCamera, 0);
    // Also drops bit 0x2, which holds the motion still, so the boss is animated again when it
    // walks.
    BossState.motionFlags = 0;
}

// The attack level of player 1's first collision shape.
int32_t PlayerAttackLevel() {
    // No player, or one without shapes, reads as level 0, which Nyru6FrozenState counts as an
    // ordinary hit of one point.
    const TaskWork* p = Nyru6Player1();
    if (p == nullptr || p->collision == nullptr || p->collision->shapeCount < 1) return 0;
    return p->collision->shapes[0].damage & ShapeAttackMask;
}

// Needs this frame's pose, so it follows UpdateMotionCtrl and comes before PlaceShapePoint, which
// reads the points it calculates.
void UpdateBodyPoints(TaskWork* w, NyruBody* body) {
    Nyru6BattleBlock& b = Nyru6Battle;
    if ((body->displayFlags & Nyru6DisplayMouthNode) == 0) {
        NyruCalcBodyPoints(w, kNormalPoints, b.bodyHeight);
        return;
    }
    NyruCalcBodyPoints(w, kMouthNodePoints, b.bodyHeight);
    MATRIX node{};
    // Copied on success alone, so a failed lookup leaves the last good matrix in place.
    if (GetMotionNodeMatrix(kMouthNode, &node) != 0) b.mouthMatrix = node;
}

// Moves the point sphere onto the limb tip, or onto the mouth while the mouth node is in use. It
// has to run before RegisterCollision, or the sphere would trail the drawn pose by a frame.
void PlaceShapePoint(TaskWork* w, const NyruBody* body) {
    if (w->collision == nullptr || w->collision->shapeCount <= Nyru6ShapePoint) return;
    const NyruBodyPoint& p = NyruBodyPoints[(body->displayFlags & Nyru6DisplayMouthNode) != 0 ? 0 : 1];
    w->collision->shapes[Nyru6ShapePoint].offset = VECTOR{p.position[0], p.position[1], p.position[2]};
}

// With Dunmo the body sphere is turned off each frame, since Nyru6SetShapeRow may have turned it
// on again. A plain distance test replaces it: closer than 40 the player is marked as damaged, and
// a boss that isn't busy backs off.
void FishingProximity(TaskWork* w) {
    DisableCollisionShape(w, Nyru6ShapeBody);
    TaskWork* p = Nyru6Player1();
    if (p == nullptr || Distance3(p->position, w->position) >= kHurtNear) return;
    p->flags |= CollisionWorkDamaged;
    if (!Nyru6BossBusy() && w->mode != kNyru6ModeBackOff) Nyru6Request(w, kNyru6ModeBackOff);
}

// Draws relative to the matrix Nyru6BossDisplay has already moved to the boss. Each push here
// needs its pop, or the caller's own pop would restore the wrong matrix.
void DrawBody(TaskWork* w, NyruBody& body) {
    const Nyru6Art* art = GetNyru6Art();
    hxPushCurrentMatrix();
    SetMaterialColor(body.colour);
    if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    hxRotateY(nullptr, 0x4000 - w->angle.y);
    hxTranslate(nullptr, 0.0f, Nyru6Battle.bodyHeight, 0.0f);
    // Late in the melt colour[0] goes from 0 toward minus form6Alpha. This has to come before the
    // SetMaterialColor below, which passes the new value on to the body.
    if ((body.displayFlags & Nyru6DisplayMelt) != 0 && Nyru6Battle.deform != nullptr) {
        NyruBodyDeform(Nyru6Battle.deform);
        if (body.motion.manual > kMeltAlphaFrom)
            body.colour[0] =
                (kMeltAlphaFrom - body.motion.manual) * kMeltAlphaScale * NyruFormTable[kFormRow].form6Alpha;
    }
    SetMaterialColor(body.colour);
    if ((body.displayFlags & Nyru6DisplayBody) != 0) {
        if (ACTION* action = NyruPosedAction(&body)) DrawActionMeshSortedPreset(action, body.motion.frame);
    }
    if ((body.displayFlags & Nyru6DisplaySpread) != 0)
        DrawShapeMotionBiased(art->spreadTree, art->spreadMotion, art->spreadShape, body.motion.frame);
    if ((body.displayFlags & Nyru6DisplayIce) != 0) {
        // Lighting is set up again for the shell; Nyru6BossDisplay does the same once more after
        // the whole boss is drawn.
        SetupLighting(0);
        hxPushCurrentMatrix();
        hxScale(nullptr, kIceScale, kIceScale, kIceScale);
        DrawObjectMeshSortedPreset(art->iceShell);
        hxPopMatrix1();
    }
    hxPopMatrix1();
}

} // namespace

// Shared helpers ---------------------------------------------------------------------------------------

TaskWork* Nyru6Player1() {
    // Can be null, and callers here check for that before using it.
    return PlayerTaskWorks[0];
}

// Gives 0 up to just under 1 as long as the generator stays within 0 to 32767; 16384 gives 0.5.
float Nyru6Random() {
    return static_cast<float>(host::rand()) / static_cast<float>(kRngScale);
}

// Height is ignored. Callers pass the address of a position's x, so x, y and z must lie next to
// each other as floats.
float DistanceXZ(const float a[3], const float b[3]) {
    const float dx = a[0] - b[0], dz = a[2] - b[2];
    return std::sqrt(dx * dx + dz * dz);
}

// Records a wish and changes no mode itself. Asking for the current mode is ignored, so it can't
// cancel a different request that is still pending. Of several requests in one frame, the last one
// recorded wins.
void Nyru6Request(TaskWork* work, uint8_t m) {
    if (work == nullptr || work->mode == m) return;
    BossState.requestedMode = m;
    BossState.previousMode = work->mode;
}

// The usual battle view, aimed by the shared targetOffset. Nyru6AttackCamera uses the same speeds
// and clamps with its own height and distance, so keep the two in step.
void Nyru6BattleCamera() {
    const VECTOR offset = Nyru6Battle.targetOffset;
    const VECTOR follow{0.0f, 20.0f, 50.0f};
    CameraSetTargetOffset(&offset, &follow);
    const int32_t speed[3] = {1527, 1527, 1527};
    const float clamp[3] = {10.0f, 6.0f, 0.0f};
    CameraSetFollowVectors(nullptr, speed, clamp);
}

void Nyru6AttackCamera(float y, float back) {
    const VECTOR offset{0.0f, y, 0.0f};
    const VECTOR follow{0.0f, 20.0f, back};
    CameraSetTargetOffset(&offset, &follow);
    const int32_t speed[3] = {1527, 1527, 1527};
    const float clamp[3] = {10.0f, 6.0f, 0.0f};
    CameraSetFollowVectors(nullptr, speed, clamp);
}

// Out-of-range rows are clamped to the first or last one, and the row is stored even when there is
// no collision to change. The loop stops at whichever is smaller, the table's width or the shapes
// present.
void Nyru6SetShapeRow(TaskWork* work, int32_t row) {
    row = std::clamp(row, 0, kNyru6ShapeRows - 1);
    Nyru6Battle.shapeRow = static_cast<uint8_t>(row);
    if (work == nullptr || work->collision == nullptr) return;
    for (int32_t i = 0; i < kNyru6ShapeCount && i < work->collision->shapeCount; ++i) {
        if (kShapeRows[row][i] != 0)
            EnableCollisionShape(work, i);
        else
            DisableCollisionShape(work, i);
    }
}

// Takes a null-terminated list and changes the first material of each model that has one. Keep
// percent within 0 to 100: 50 gives 127 and 100 gives 255, but 101 gives 257, which the byte mask
// turns into 1, almost invisible.
void SetObjectListAlpha(int32_t percent, OBJECT** list) {
    if (list == nullptr) return;
    const uint32_t alpha = static_cast<uint32_t>(percent) * 255u / 100u;
    for (OBJECT** o = list; *o != nullptr; ++o) {
        MODEL* m = (*o)->model;
        if (m == nullptr || m->materials == nullptr || m->materialCount == 0) continue;
        MATERIAL& first = m->materials[0];
        // The two cleared bits don't overlap the one being set, so running this twice on the same
        // material gives the same flags.
        first.attrFlags = (first.attrFlags & ~kSeeThroughClear) | kSeeThrough;
        first.diffuse = (first.diffuse & 0x00FFFFFFu) | (alpha & 0xFFu) << 24;
    }
}

void Nyru6InitBodyAlpha() {
    const Nyru6Art* art = GetNyru6Art();
    OBJECT* blob[2] = {GetNyruArt()->body, nullptr};
    SetObjectListAlpha(NyruFormTable[kFormRow].bodyOpacity, blob);
    // One slot more than the node limit, all zeroed, so the list still ends in null when every
    // node slot is filled.
    OBJECT* tree[kNyru6Nodes + 1] = {};
    NyruListModelTree(art->spreadTree, tree, kNyru6Nodes);
    for (OBJECT** o = tree; *o != nullptr; ++o)
        (*o)->flags &= ~uint32_t(kObjHide);
    NyruSetModelAlpha(const_cast<OBJECT**>(art->bodyNodes), 1.0f);
}

// The boss task -----------------------------------------------------------------------------------------

Task* GetNyru6Boss() {
    return g_boss;
}

// Null for any task not running Nyru6BossExec, and for the boss itself until set-up has succeeded;
// callers must check.
Nyru6Body* GetNyru6Body(const Task* task) {
    if (task == nullptr || task->work == nullptr || task->exec != Nyru6BossExec) return nullptr;
    return static_cast<Nyru6Body*>(task->work->user0.p);
}

// Pointers are registered before the boss pointer is first filled. The task's first frames do the
// real set-up.
Task* Nyru6CreateBoss() {
    RegisterTaskPointers();
    g_boss = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, kBossLevel, Nyru6BossExec);
    return g_boss;
}

// Wait, walk, lash and zigzag count as free and every other mode, the intro included, as busy.
// Without a tracked boss the answer is false.
bool Nyru6BossBusy() {
    const TaskWork* w = BossState.trackedBoss;
    if (w == nullptr) return false;
    return w->mode != kNyru6ModeWait && w->mode != kNyru6ModeWalk && w->mode != kNyru6ModeLash &&
           w->mode != kNyru6ModeZigzag;
}

// The order of a frame matters: mode step, hit handling, attack choice, mode change, pose, body
// points, drawing, collision, then child tasks. Later steps read what earlier ones left, so moving
// one can make it work with last frame's values.
void Nyru6BossExec(Task* task) {
    TaskWork* w = task->work;
    Nyru6BattleBlock& b = Nyru6Battle;
    b.landed = 0;
    // The frame that completes set-up skips the mode step; a failed set-up ends the frame, as
    // nothing below can work without the body.
    if (w->mode == kNyru6ModeSetUp && w->user0.p == nullptr) {
        BossSetUp(task);
        if (w->user0.p == nullptr) return;
    } else {
        Nyru6ModeDispatch(task);
    }
    Nyru6Body* r = GetNyru6Body(task);
    if (r == nullptr) return;
    NyruBody& body = r->body;
    TaskWork* p = Nyru6Player1();
    // The guard ripple.
    if (b.rippleCooldown > 0) {
        // Hits during the countdown raise no further ripple; the flag is still cleared below, so
        // they aren't saved up for later.
        --b.rippleCooldown;
    } else if (w->mode != kNyru6ModeFrozen && (w->flags & CollisionWorkDamaged) != 0) {
        Nyru6StartRipple();
        b.rippleCooldown = kRippleCooldown;
    }
    // Cleared after the mode step and the ripple test, so both see the hit and it counts for a
    // single frame.
    w->flags = static_cast<uint16_t>(w->flags & ~CollisionWorkDamaged);
    if (BossState.introFlag == 0) {
        if (GetCurrentCharacter() == kCharacterDunmo)
            Nyru6ChooseAttackFishing(w);
        else
            Nyru6ChooseAttack(&body, w);
        if (p != nullptr && p->position.y <= kFallLine) BossKillPlayerOnce(0);
    } else if (body.frameCounter > 1 && EV_IsPlaying() == 0) {
        Nyru6StartBattle(task);
    }
    // Steps above can end the boss, and the destructor frees the block that body refers to.
    // Touching it past this point would then be a use of freed memory.
    if (g_boss != task) return; // being freed
    if (w->collision != nullptr) {
        // The boss is offered as a near target while player 1 holds something or while it is
        // frozen; otherwise the flag is taken away again.
        const bool offer = (p != nullptr && (p->flags & kHoldingObject) != 0) || w->mode == kNyru6ModeFrozen;
        if (offer)
            w->collision->flags |= CollisionNearTarget;
        else
            w->collision->flags = static_cast<uint16_t>(w->collision->flags & ~CollisionNearTarget);
    }
    // Placed after both the mode step and the attack choice, so a request from either takes effect
    // in the same frame.
    ApplyRequest(task);
    // Bit 0x2 freezes the pose: while it is set the motion doesn't advance, though the body is
    // still joined and drawn.
    if ((BossState.motionFlags & 0x2) == 0) UpdateMotionCtrl(task, &body.motion);
    JoinModelVertexes(task, &body.motion);
    UpdateBodyPoints(w, &body);
    NyruAnimateBodyTexture(&body);
    Nyru6BossDisplay(task);
    PlaceShapePoint(w, &body);
    // The probe starts 4 above the boss's feet, and the result never drops below the deck, even
    // where no higher ground is found.
    r->floorHeight =
        std::max(GetGroundHeight(w->position.x, w->position.y + 4.0f, w->position.z, nullptr), kDeck);
    ++body.frameCounter;
    GetBossGauge().value = body.hitPoints;
    if (p != nullptr && Distance3(p->position, w->position) < kSoundNear)
        PlaySETimed(kBossSound, w, 1, 0, kSoundLife);
    if (GetCurrentCharacter() == kCharacterDunmo) FishingProximity(w);
    RegisterCollision(w);
    RunChildTasks(task);
    // Left off while an event plays. It runs after the fall-line test, so that test sees the
    // height before any lift.
    if (p != nullptr && EV_IsPlaying() == 0 && p->position.y < kDeckRescue) p->position.y = kDeckRescueTo;
    // The freeze level as a whole percentage for the registered trace: 0.5 becomes 50.
    b.traceWord = static_cast<int32_t>(b.freezeLevel * 100.0f);
}

// Runs one step of the current mode. Besides the frame's own call, ApplyRequest and the destructor
// call it with kNyru6SubExit, so each handler must cope with an exit step. Modes without a case,
// such as defeated, do nothing.
void Nyru6ModeDispatch(Task* task) {
    TaskWork* w = task->work;
    Nyru6Body* r = GetNyru6Body(task);
    if (r == nullptr) return;
    NyruBody* body = &r->body;
    MotionWork* motion = task->motionWork;
    switch (w->mode) {
    case kNyru6ModeWait:
        // WaitForCamera doesn't look at the sub-mode, so the exit step is kept from it here;
        // otherwise it could start the battle while being left.
        if (w->subMode != kNyru6SubExit) WaitForCamera(task);
        break;
    case kNyru6ModeWalk:
        Nyru6WalkState(body, w, motion);
        break;
    case kNyru6ModeLash:
        Nyru6LashState(task);
        break;
    case kNyru6ModeSpikeField:
        Nyru6SpikeFieldState(w, body);
        break;
    case kNyru6ModeInhale:
        Nyru6InhaleState(task, body);
        break;
    case kNyru6ModeLeap:
        Nyru6LeapState(task, motion, body);
        break;
    case kNyru6ModeReturn:
        Nyru6ReturnState(task, motion, body);
        break;
    case kNyru6ModeSink:
        Nyru6SinkState(w, body);
        break;
    case kNyru6ModeRise:
        Nyru6RiseState(w, body);
        break;
    case kNyru6ModeSpread:
        Nyru6SpreadState(body, task);
        break;
    case kNyru6ModeGather:
        Nyru6GatherState(body, task);
        break;
    case kNyru6ModeFrozen:
        Nyru6FrozenState(task, body);
        break;
    case kNyru6ModeIntro:
    case kNyru6ModeShapesOff:
        Nyru6SetShapeRow(w, 0);
        break;
    case kNyru6ModeZigzag:
        Nyru6ZigzagState(task, motion);
        break;
    case kNyru6ModeStand:
        StandState(w, body);
        break;
    case kNyru6ModeBackOff:
        Nyru6BackOffState(task, body);
        break;
    case kNyru6ModeButtonWait:
        ButtonWaitState(w);
        break;
    default:
        break;
    }
}

// Called once the opening event is over: places the boss, starts the orbit camera with player 1's
// control off, and adds the helpers each character needs. WaitForCamera gives control back when
// the orbit ends.
void Nyru6StartBattle(Task* task) {
    TaskWork* w = task->work;
    Nyru6BattleBlock& b = Nyru6Battle;
    Nyru6SetShapeRow(w, 0);
    NyruBossPlaceAtStart(w);
    CreateBitmapText("Nyru 6", kTitleX, kTitleY, kTitleFrames);
    Nyru6BattleCamera();
    CameraSetOrbit(w, kOrbitHeight, kOrbitDistance, kOrbitFrames);
    CameraSetMode(kOrbitCamera, 0);
    Nyru6Request(w, kNyru6ModeWait);
    StopTimer();
    DisablePlayerControl(0);
    NyruBossPlaceAtStart(w);
    switch (GetCurrentCharacter()) {
    case kCharacterTorvo:
        CreateChildTask(kTaskFlagTaskWork | kTaskFlagMotionWork, Nyru6DropperLoad, task);
        break;
    case kCharacterBrudo:
        CreateChildTask(kTaskFlagTaskWork, Nyru6BombRingExec, task);
        CreateChildTask(kTaskFlagTaskWork, Nyru6LiftPlayerExec, task);
        break;
    case kCharacterDunmo:
        // The frog is a task of its own, while the dropper, bomb ring and lift are the boss's
        // children, run by RunChildTasks and ended by FreeChildTasks.
        CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, kBossLevel, Nyru6FrogExec);
        b.frogCaught = 0;
        break;
    default:
        break;
    }
    FreeBGMTask();
    if (Task* music = CreateTask(kTaskFlagTaskWork, 0, Nyru6MusicStartExec)) {
        music->work->mode = kNyru6Music;
        music->work->userWord = kNyru6MusicDelay;
    }
    CameraSetViewAngle(kViewAngleIntro);
    w->angle.x = 0;
    w->angle.z = 0;
    // From the next frame on attacks are chosen, and this start-up isn't reached again.
    BossState.introFlag = 0;
    if (TaskWork* p = Nyru6Player1()) {
        // Any earlier limit is ended before its pointer is overwritten. Without a player no limit
        // is made, as it works on the player's position.
        NyruEndArenaLimit(b.arenaLimit);
        b.arenaLimit = NyruStartArenaLimit(&p->position.x, ArenaCentre(), kNyru6ArenaRadius);
    }
    CameraSetViewAngle(kViewAngleBattle);
    if (Nyru6Body* r = GetNyru6Body(task)) r->body.displayFlags = Nyru6DisplayBody;
}

// More than a query: each call in walk mode takes one off the timer, so call it at most once a
// frame. When the time is up it draws the next wait and returns true.
bool Nyru6AttackDue(TaskWork* work, NyruBody* body) {
    if (work == nullptr || body == nullptr) return false;
    // A pending change away from walk also stops the countdown, so no attack can replace a request
    // already made.
    if (work->mode != kNyru6ModeWalk || BossState.requestedMode != kNyru6ModeWalk) return false;
    // The cast holds only while the NyruBody is the first member of Nyru6Body and the pointer
    // comes from such a block.
    auto* r = reinterpret_cast<Nyru6Body*>(body);
    if (--r->attackTimer > 0) return false;
    // The negative factor makes this an addition: a draw of 0.5 gives 480 - (-240) = 720 frames.
    r->attackTimer = static_cast<int16_t>(kAttackBase - static_cast<int32_t>(Nyru6Random() * -480.0f));
    return true;
}

// Chooses the next mode from hit points, distance and one random draw. Drifting too far from the
// arena centre comes first and doesn't wait for the timer.
void Nyru6ChooseAttack(NyruBody* body, TaskWork* work) {
    if (body == nullptr || work == nullptr) return;
    Nyru6BattleBlock& b = Nyru6Battle;
    uint8_t followUp = kNyru6ModeWalk;
    const float* c = ArenaCentre();
    if (work->mode == kNyru6ModeWalk) {
        const float dx = work->position.x - c[0], dz = work->position.z - c[2];
        // Squares are compared to save a root: 200 by 100 off centre gives 50000, above 210 * 210
        // = 44100, so the boss goes back.
        if (dx * dx + dz * dz >= kLeapBackDistance * kLeapBackDistance) {
            Nyru6Request(work, kNyru6ModeReturn);
            BossState.followUpMode = kNyru6ModeWalk;
            return;
        }
    }
    if (!Nyru6AttackDue(work, body)) return;
    const float r = Nyru6Random();
    const TaskWork* p = Nyru6Player1();
    // Without a player the distance is 150, which is not below kBandMid and so counts as the far
    // band.
    const float d = p != nullptr ? Distance3(p->position, work->position) : kBandMid;
    const int32_t band = d < kBandNear ? 0 : d < kBandMid ? 1 : 2;
    auto fromBands = [&](uint8_t& mode) {
        static constexpr uint8_t kTable[3][4] = {
            {kNyru6ModeLash, kNyru6ModeLash, kNyru6ModeReturn, kNyru6ModeLeap},
            {kNyru6ModeReturn, kNyru6ModeReturn, kNyru6ModeLeap, kNyru6ModeLeap},
            {kNyru6ModeReturn, kNyru6ModeLeap, kNyru6ModeLeap, kNyru6ModeLeap},
        };
        // The columns take 30, 40, 10 and 20 percent of the draws. At distance 120 with a draw of
        // 0.75, band 1 and column 2 give a leap.
        const int32_t column = r < 0.3f ? 0 : r < 0.7f ? 1 : r < 0.8f ? 2 : 3;
        mode = kTable[band][column];
        // A return chosen as an attack is followed by the spread; one made for straying too far is
        // followed by walk.
        if (mode == kNyru6ModeReturn) followUp = kNyru6ModeSpread;
    };
    uint8_t mode = kNyru6ModeWalk;
    // Fractions are cut off, so 2.5 points count as 2, and anything below 1 leaves the choice at
    // walk.
    const int32_t hp = static_cast<int32_t>(body->hitPoints);
    if (hp >= 3) {
        // Turns alternate between the inhale and the distance table; set-up puts alternate at 1,
        // so the inhale comes first.
        if (b.alternate == 1) {
            mode = kNyru6ModeInhale;
            b.alternate = 0;
        } else {
            fromBands(mode);
            b.alternate = 1;
        }
    } else if (hp >= 1) {
        if (b.alternate == 1) {
            // With one or two points left, about a third of these turns are rests: the walk
            // request is ignored because the boss is walking already. The turn is used up either
            // way.
            mode = r < kRestChance ? kNyru6ModeInhale : kNyru6ModeWalk;
            b.alternate = 0;
        } else {
            fromBands(mode);
            b.alternate = 1;
        }
    }
    Nyru6Request(work, mode);
    BossState.followUpMode = followUp;
}

// Dunmo's version of the choice, by horizontal distance and without hit points or follow-ups.
void Nyru6ChooseAttackFishing(TaskWork* work) {
    if (work == nullptr) return;
    if (Nyru6Battle.frogCaught != 0) {
        // After the catch other modes are left to finish; the boss is stopped once it is back in
        // walk or zigzag.
        if (work->mode == kNyru6ModeWalk || work->mode == kNyru6ModeZigzag)
            Nyru6Request(work, kNyru6ModeStand);
        return;
    }
    if (work->mode != kNyru6ModeWalk || BossState.requestedMode != kNyru6ModeWalk) return;
    if (!Nyru6AttackDue(work, BossState.body)) return;
    const TaskWork* p = Nyru6Player1();
    if (p == nullptr) return;
    const float d = DistanceXZ(&p->position.x, &work->position.x);
    const float r = Nyru6Random();
    uint8_t mode;
    // Near, draws above 0.8 lash, those above 0.3 back off and the rest zigzag: at distance 90 a
    // draw of 0.5 backs off. Farther away it is a leap above 0.8, else the zigzag.
    if (d < kBandNear)
        mode = r > 0.8f ? kNyru6ModeLash : r > 0.3f ? kNyru6ModeBackOff : kNyru6ModeZigzag;
    else
        mode = r > 0.8f ? kNyru6ModeLeap : kNyru6ModeZigzag;
    Nyru6Request(work, mode);
}

// Goes through freeze, hold, then thaw, hit or break, using freezeLevel both as the timer of the
// first and third and as the ice's opacity. The mode step comes before the damage flag is cleared,
// which is how a hit reaches it.
void Nyru6FrozenState(Task* task, NyruBody* body) {
    TaskWork* w = task->work;
    Nyru6BattleBlock& b = Nyru6Battle;
    switch (w->subMode) {
    case kNyru6FrozenStart:
        Nyru6SetShapeRow(w, 5);
        b.freezeLevel = 0.0f;
        body->motion.requested = kFreezeMotion;
        w->subMode = kNyru6FrozenWaitMotion;
        ForcePlayerAction(0, kCaughtAction);
        break;
    case kNyru6FrozenWaitMotion:
        // Waits for the freeze motion to be held by bit 0x2 before the ice shows, so the shell
        // appears over a still pose.
        if ((BossState.motionFlags & 0x2) == 0) break;
        body->displayFlags |= Nyru6DisplayIce;
        w->subMode = kNyru6FrozenFreeze;
        if (GetCurrentCharacter() == kCharacterTorvo && b.hintShowing == 0) PlayVoice(kFreezeVoice);
        break;
    case kNyru6FrozenFreeze:
        // Steps of a thirtieth: the ice takes about 30 frames to become solid.
        b.freezeLevel += kFreezeStep;
        PlaySETimed(kFreezeSound, w, 1, 0, 10);
        if (b.freezeLevel >= 1.0f && (BossState.motionFlags & 0x2) != 0) {
            w->user1.i = kFrozenFrames;
            w->subMode = kNyru6FrozenHeld;
        }
        break;
    case kNyru6FrozenHeld:
        if ((w->flags & CollisionWorkDamaged) != 0) {
            w->flags = static_cast<uint16_t>(w->flags & ~CollisionWorkDamaged);
            if (TaskWork* p = Nyru6Player1()) {
                // The bounce is given in the player's own frame, back and up, so it has to be
                // turned into world axes before it becomes a velocity.
                VECTOR v = kBounce;
                LocalToWorldVector(p, &v);
                SetPlayerVelocity(0, v.x, v.y, v.z);
            }
            body->displayFlags = static_cast<uint16_t>(body->displayFlags & ~Nyru6DisplayIce);
            // From 3 points a strong hit leaves 1 and leads to the hit motion; a second one leaves
            // -1, which the test below takes as the end.
            body->hitPoints -= PlayerAttackLevel() >= kStrongAttack ? 2.0f : 1.0f;
            w->subMode = body->hitPoints <= 0.0f ? kNyru6FrozenBreak : kNyru6FrozenHit;
            StartVibrationEx(0, 7, 59, 6);
            break;
        }
        // Counted down before the test, so the thaw starts on the 300th frame without a hit.
        if (--w->user1.i > 0) break;
        // Releases the held motion; without this the boss would stay stuck in its pose after the
        // thaw.
        BossState.motionFlags = static_cast<uint8_t>(BossState.motionFlags & ~0x2);
        PlaySE(kThawSound, nullptr, 1, 0);
        w->subMode = kNyru6FrozenThaw;
        break;
    case kNyru6FrozenThaw:
        b.freezeLevel -= kFreezeStep;
        if (b.freezeLevel <= 0.0f) {
            Nyru6Request(w, kNyru6ModeWalk);
            body->displayFlags = static_cast<uint16_t>(body->displayFlags & ~Nyru6DisplayIce);
            // Marks the exit as done, so ApplyRequest switches to walk without stepping this mode
            // again.
            w->subMode = kNyru6SubExit;
        }
        break;
    case kNyru6FrozenBreak:
        PlaySE(kBreakSound, nullptr, 1, 0);
        BossState.motionFlags = static_cast<uint8_t>(BossState.motionFlags & ~0x2);
        // The body disappears on the frame the shards are made. The case then falls through, so
        // the countdown starts at once.
        body->displayFlags = static_cast<uint16_t>(body->displayFlags & ~Nyru6DisplayBody);
        w->user1.i = kDefeatFrames;
        Nyru6SpawnShards(1, kDefeatShards);
        w->subMode = kNyru6FrozenDefeat;
        [[fallthrough]];
    case kNyru6FrozenDefeat:
        // Counted down after the test, so 180 calls wait and the 181st ends the battle.
        if (w->user1.i-- > 0) break;
        // The defeated mode has no handler and isn't walk, so no further attack is chosen.
        Nyru6Request(w, kNyru6ModeDefeated);
        BeginStageClear();
        if (GetCurrentCharacter() == kCharacterBrudo) {
            // Brudo is set on the higher of the deck and the ground under him, found by a probe
            // from 10 above the deck, but is never moved down.
            if (TaskWork* p = Nyru6Player1())
                p->position.y =
                    std::max(std::max(p->position.y, kDeck),
                             GetGroundHeight(p->position.x, kDeck + 10.0f, p->position.z, nullptr));
        }
        FreeChildTasks(task);
        w->subMode = kNyru6SubExit;
        break;
    case kNyru6FrozenHit:
        PlaySE(kBreakSound, nullptr, 1, 0);
        BossState.motionFlags = static_cast<uint8_t>(BossState.motionFlags & ~0x2);
        body->motion.requested = kHitMotion;
        Nyru6SpawnShards(0, kHitShards);
        w->subMode = kNyru6FrozenHitMotion;
        [[fallthrough]];
    case kNyru6FrozenHitMotion:
        // The hit motion's request has been taken over when the current motion reads 0 again.
        if (body->motion.current == 0 && body->motion.requested == 0) {
            Nyru6Request(w, kNyru6ModeWalk);
            w->subMode = kNyru6SubExit;
        }
        break;
    default:
        break;
    }
    // The last fade step can overshoot either end. A level of 1.01 would give 257, which wraps to
    // an almost clear alpha of 1, and a negative one can't be converted to unsigned reliably.
    b.freezeLevel = std::clamp(b.freezeLevel, 0.0f, 1.0f);
    MODEL* ice = GetNyru6Art()->iceShell->model;
    if (ice != nullptr && ice->materialCount > 0)
        ice->materials[0].diffuse =
            (ice->materials[0].diffuse & 0x00FFFFFFu) | uint32_t(b.freezeLevel * 255.0f) << 24;
}

// Draws the blob or its puddles, then the body, around the boss's position. Control flags,
// lighting and material colour are put back afterwards so that later drawing doesn't inherit them.
void Nyru6BossDisplay(Task* task) {
    Nyru6Body* r = GetNyru6Body(task);
    if (r == nullptr || DrawsSkipped()) return;
    NyruBody& body = r->body;
    TaskWork* w = task->work;
    const float at[3] = {w->position.x, w->position.y, w->position.z};
    NyruSetEffectMatrixAt(at, -10.0f);
    SaveControlFlags();
    EnableControlFlags(kCtrlAddColour);
    SetTexList(body.texList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if ((body.displayFlags & Nyru6DisplayBlob) != 0) {
        // Below a height scale of 0.2 the blob fades as it flattens: 0.1 gives (0.1 - 0.2) / 0.2 =
        // -0.5, and 0 gives -1.
        body.colour[0] =
            body.scale[1] < kBlobFadeBelow ? (body.scale[1] - kBlobFadeBelow) / kBlobFadeBelow : 0.0f;
        SetMaterialColor(body.colour);
        if (body.hitPoints > 0.0f) {
            hxPushCurrentMatrix();
            hxScale(nullptr, body.scale[0], body.scale[1], body.scale[2]);
            DrawObjectMeshSortedPreset(GetNyruArt()->body);
            hxPopMatrix1();
        } else {
            NyruDrawPuddlesSpread(0, &body, body.motion.manual);
        }
        // Back to no fade, or the body drawn next would take over the blob's.
        body.colour[0] = 0.0f;
    }
    if ((body.displayFlags & (Nyru6DisplayBody | Nyru6DisplaySpread)) != 0) DrawBody(w, body);
    hxPopMatrix1();
    RestoreControlFlags();
    SetupLighting(0);
    ResetMaterialColor();
}

// Undoes BossSetUp. The boss pointer is cleared even if set-up never finished; everything after
// the early return needs the body block.
void Nyru6BossDestroy(Task* task) {
    auto* r = static_cast<Nyru6Body*>(task->work != nullptr ? task->work->user0.p : nullptr);
    if (g_boss == task) g_boss = nullptr;
    Nyru6BattleBlock& b = Nyru6Battle;
    if (r == nullptr) return;
    NyruBody& body = r->body;
    // Lets the current mode clean up. It must come before user0.p is cleared, as the dispatch
    // finds the body through it and would otherwise do nothing.
    if (task->work->subMode != kNyru6SubExit) {
        task->work->subMode = kNyru6SubExit;
        Nyru6ModeDispatch(task);
    }
    if (BossState.trackedBoss == task->work) BossState.trackedBoss = nullptr;
    const int16_t slot = NyruFormTextureSlots[kFormRow];
    // The texture list belongs to the shared art and outlives the boss, so the slot gets its saved
    // address back before the block holding it is freed.
    if (body.texList != nullptr && slot < int16_t(body.texList->nbTexture))
        body.texList->textures[slot].texaddr = body.savedTexture;
    NyruClearLight();
    hxSetMotionNodeCallback(nullptr);
    NyruBodyRelease(task, body, b.deform);
    StopObjectSE(task->work);
    BossState.introFlag = 0;
    NyruEndArenaLimit(b.arenaLimit);
    b.arenaLimit = nullptr;
    // The shared pointers into the block are dropped first, so nothing reached through BossState
    // or the work points at freed memory.
    if (BossState.body == &body) BossState.body = nullptr;
    task->work->user0.p = nullptr;
    GameFree(r);
}

// The guard ripple -------------------------------------------------------------------------------------

Task* Nyru6StartRipple() {
    // The ripple starts at player 1's position, from which Nyru6RippleLoad works out its
    // direction. Returns null if no task could be made.
    const TaskWork* p = Nyru6Player1();
    Task* t = CreateTask(kTaskFlagTaskWork, kRippleLevel, Nyru6RippleLoad);
    if (t != nullptr && p != nullptr) t->work->position = p->position;
    return t;
}

// First frame of a ripple: fixes its bearing from the boss to the player, then swaps in the
// regular exec and runs it at once, so it is already placed and drawn this frame.
void Nyru6RippleLoad(Task* task) {
    TaskWork* w = task->work;
    const TaskWork* boss = BossState.trackedBoss;
    if (boss != nullptr)
        w->angle.y = NyruBearing(boss->position.x, boss->position.z, w->position.x, w->position.z);
    w->scale.x = 0.0f; // alpha
    if (MODEL* m = GetNyru6Art()->ripple->model; m != nullptr && m->materialCount > 0)
        m->materials[0].attrFlags |= kAlphaEnable;
    task->exec = Nyru6RippleExec;
    task->display = Nyru6RippleDisplay;
    Nyru6RippleExec(task);
}

// Keeps the ripple 38 from the boss along the stored bearing, so it follows the boss but not the
// player. With no tracked boss it stays where it is.
void Nyru6RippleExec(Task* task) {
    TaskWork* w = task->work;
    if (const TaskWork* boss = BossState.trackedBoss) {
        w->position.x = boss->position.x + kRippleReach * hxCos(w->angle.y);
        w->position.z = boss->position.z + kRippleReach * hxSin(w->angle.y);
    }
    switch (w->mode) {
    case kNyru6RippleFadeIn:
        // Steps of 0.05, so fading in takes about 20 frames, and fading out about the same.
        w->scale.x += kRippleFade;
        if (w->scale.x >= 1.0f) {
            w->scale.x = 1.0f;
            w->mode = kNyru6RippleImages;
        }
        break;
    case kNyru6RippleImages:
        if (++w->user0.i >= 2) ++w->userByte;
        if (w->userByte > kRippleImages) w->mode = kNyru6RippleFadeOut;
        break;
    default:
        w->scale.x -= kRippleFade;
        if (w->scale.x <= 0.0f) {
            DestroyTask(task);
            // Returns at once so that the destroyed task isn't drawn below.
            return;
        }
        break;
    }
    Nyru6RippleDisplay(task);
}

void Nyru6RippleDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const Nyru6Art* art = GetNyru6Art();
    SaveControlFlags();
    EnableControlFlags(0x10);
    SetTexList(art->bossList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, 0x8000 - w->angle.y);
    hxTranslate(nullptr, -8.0f, 5.0f, 0.0f);
    hxScale(nullptr, kRippleScale, kRippleScale, kRippleScale);
    // The model is shared by all ripples, so its image is set just before each draw: a userByte of
    // 3 selects texture 23.
    if (MODEL* m = art->ripple->model; m != nullptr && m->materialCount > 0)
        m->materials[0].texture = uint32_t(w->userByte + kRippleFirstImage);
    SetMaterialARGB(w->scale.x, 0.0f, 0.0f, 0.0f);
    LateDrawObjectClip(art->ripple, 4, kRippleScale);
    hxPopMatrix1();
    ResetMaterialColor();
    RestoreControlFlags();
}
