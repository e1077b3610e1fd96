/*
 * Runs the second-form Nyru battle: its level tasks (master, background, hall fader, hints), its
 * camera and the boss task itself. The boss exec runs the current mode's handler, picks an attack,
 * applies any mode request, then updates motion, body points, drawing and collision in that order.
 * Modes never switch directly: they write a request into BossState, and the switch gives the old
 * mode one ending pass before the new one starts at sub-mode 0. Nyru2BattleBlock holds what the
 * tasks share, and the boss's own record hangs from user0 of its work. That record exists only
 * after the first successful set-up, so helpers look it up and cope with null.
 */
#include "bosses/nyru2.h"
#include "bosses/nyru2ball.h"
#include "bosses/nyru2foot.h"
#include "bosses/nyru2rain.h"

#include "Advertise/bitmaptext.h"
#include "Advertise/gamestatus.h"
#include "Advertise/hints.h"
#include "angleutil.h"
#include "bosses/bossstate.h"
#include "bosses/nyrudrip.h"
#include "bosses/nyrueffects.h"
#include "bosses/nyrumelt.h"
#include "bosses/nyruservices.h"
#include "characters/brudo.h"
#include "collision/camera.h"
#include "collision/camerainstalled.h"
#include "collision/cameraspecial.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/landtable.h"
#include "content/modelkit.h"
#include "content/nyruart.h"
#include "editmode.h"
#include "event/event.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "host/random.h"
#include "leveltables.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/motion.h"
#include "lib3d/motionmatrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/sortdraw.h"
#include "lib3d/trig.h"
#include "music.h"
#include "orv/AppMain.h"
#include "pad.h"
#include "player/playercontrol.h"
#include "player/playerframe.h"
#include "player/playertables.h"
#include "render/draw3d.h"
#include "render/texlist.h"
#include "soundqueue.h"
#include "stageload.h"
#include "task.h"
#include "vibration.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// State shared between the tasks of this battle. It outlives any one boss task, which is why the
// hint flags survive a retry, and why the destructor has to clear the pointers it holds.
Nyru2Block Nyru2BattleBlock = {};

namespace {

// Level ------------------------------------------------------------------------------------------------
constexpr LevelFogRecord kFog{198.0f, 1676.0f, 0xFFF5EAB7u, 1};
// Clip distances are negative. The background far plane works out at -1000 - 1000 = -2000, twice
// as deep as the plane used for the rest of the level.
constexpr float kClipNear = -1.0f, kClipFar = -1000.0f, kBackgroundFarMargin = 1000.0f;
constexpr uint32_t kBackgroundColours[3] = {0xFF001040u, 0xFF401074u, 0xFF807474u};
// Hints.
constexpr int32_t kHintLongFight = 3600, kHintCoolDown = 600;
// Indexed by hint number, in the same order as the rows of kHints: head, core, bubbles.
constexpr int32_t kHintVoices[3] = {181, 1957, 182};
constexpr uint32_t kHintFrames = 180;
// Hall fader.
constexpr float kFadeStep = 0.1f, kFadeLow = 0.5f, kFadeNear = 15.0f, kFadeFar = 5.0f;
constexpr uint32_t kFadeControl = 16, kAlphaEnable = 0x100000;

// Boss ---------------------------------------------------------------------------------------------------
constexpr uint32_t kBossKind = 3;
constexpr float kBroadRadius = 300.0f;
constexpr int32_t kBossLevel = 2;
constexpr int32_t kOrbitCamera = 52, kDebugCamera = 53;
constexpr float kOrbitHeight = 10.0f, kOrbitDistance = 30.0f;
constexpr int32_t kOrbitFrames = 240;
constexpr int32_t kTitleFrames = 60;
constexpr float kTitleX = -1.0f, kTitleY = 240.0f;
// In 16-bit angle units this is 70 degrees.
constexpr int32_t kViewAngle = 12743;
constexpr int32_t kMusic = 20, kMusicDelay = 1;
constexpr float kCameraBossBelow = 30.0f, kCameraTop = 35.0f, kCameraNear = 35.0f, kCameraFar = 60.0f;
constexpr float kCameraRise = 15.0f, kCameraEase = 0.2f;
constexpr int32_t kCameraFuncKind = 3;
constexpr float kSoundNear = 60.0f;
constexpr int32_t kBossSound = 1020, kSoundLife = 10;
constexpr int32_t kHitSound = 339, kPushSound = 338;
// Given in a local frame that Nyru2PushPlayerAway turns toward the boss: negative x is away from
// the boss and positive y is up.
constexpr VECTOR kPush{-1.2f, 1.2f, 0.0f};
constexpr float kGuardRange = 70.0f;
// 45 degrees to either side of the boss's facing.
constexpr int32_t kGuardAngle = 8192;
constexpr int32_t kBrudoGuardClass = 4;
constexpr uint16_t kPlayerAttacking = 0x100;
constexpr uint32_t kDebugButton = 0x4;
constexpr uint32_t kCtrlAddColour = 0x20, kCtrlNoFog = 0x10;
constexpr uint32_t kSeeThrough = 0x100000, kMaskA = 0x80000, kMaskB = 0x400000;
constexpr uint32_t kObjFlagged = 0x1;
constexpr int32_t kMeshSorted = 2;
// The rate is 1 / 0.3, so the added alpha goes from 0 at a melt of 0.7 to -1 at a full melt of
// 1.0.
constexpr float kMeltAlphaFrom = 0.7f, kMeltAlphaRate = 3.3333333f;
constexpr float kShadeBody = 7.0f, kShadeHeight = 0.25f, kShadeFade = 0.02f, kShadeScale = 0.12f;
// One node number serves two trees of uses here: the motion node whose place is saved as the
// brain's base, and a body node whose material is flagged for blinking.
constexpr int32_t kBrainNode = 69;
constexpr int32_t kDripPartsHidden[] = {2, 3, 4, 5};
constexpr VECTOR kBarrierOffset{-8.0f, 5.0f, 0.0f};
constexpr float kBarrierScale = 1.5f;
constexpr uint8_t kDefenceBits = 0x0c;
constexpr int32_t kLockedCodes[2] = {0x40, 0x4C};

// The motion list rows: which action of the set each entry plays (entry 13 is the landing again).
constexpr int32_t kEntryActions[kNyru2MotionCount] = {0, 1, 0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 11};

// The points the battle tracks.
const NyruBodyPointSpec kBodyPoints[] = {
    {76, 0, {0, 0}, {-2.0f, -2.0f, 0.0f}}, {29, 0, {0, 0}, {0.0f, 0.0f, 0.0f}},
    {71, 0, {0, 0}, {0.0f, 0.0f, 0.0f}},   {50, 0, {0, 0}, {0.0f, 0.0f, 0.0f}},
    {69, 0, {0, 0}, {0.0f, 0.0f, 0.0f}},   {48, 0, {0, 0}, {0.0f, 0.0f, 0.0f}},
    {56, 0, {0, 0}, {0.0f, 0.0f, 0.0f}},   {35, 0, {0, 0}, {0.0f, 0.0f, 0.0f}},
    {60, 0, {0, 0}, {0.0f, 0.0f, 0.0f}},   {39, 0, {0, 0}, {0.0f, 0.0f, 0.0f}},
    {66, 0, {0, 0}, {3.0f, 0.0f, 0.0f}},   {45, 0, {0, 0}, {3.0f, 0.0f, 0.0f}},
    {78, 0, {0, 0}, {3.0f, 0.0f, 0.0f}},   {-1, 0, {0, 0}, {0.0f, 0.0f, 0.0f}},
};
constexpr float kHaloOffset[3] = {0.0f, 1.0f, 1.0f};
constexpr int32_t kHaloPoint = 12;
constexpr float kHaloSize = 1.5f;

constexpr CollisionShape Sphere(float r, uint8_t damage, uint32_t flags) {
    return CollisionShape{0, ShapeSphere, 0x77, damage, flags, {0, 0, 0}, r, 0.0f, 0.0f, 0.0f, {0, 0, 0}};
}
// These shapes carry a world-space offset, which Nyru2UpdateShapes rewrites from the body points
// each frame; the zero offset in the table is just a start value.
constexpr uint32_t kPointShape = ShapeDamageable | ShapeWorldOffset;
// Order matters. Entries 0 to 10 sit on body points through kShapePoints, and the last three are
// chosen by their shape numbers in Nyru2SetCollisionSet. The last two start with zero radius, so
// they need Nyru2SetShapeSize or an equal step before they can cover anything.
const CollisionShape kShapes[kNyru2Shapes] = {
    Sphere(5.0f, 0x21, kPointShape),
    Sphere(5.0f, 0x21, kPointShape),
    Sphere(5.0f, 0x21, kPointShape),
    Sphere(3.0f, 0x2d, kPointShape),
    Sphere(3.0f, 0x2d, kPointShape),
    Sphere(3.0f, 0x2d, kPointShape),
    Sphere(7.0f, 0x2d, kPointShape),
    Sphere(3.0f, 0x2d, kPointShape),
    Sphere(3.0f, 0x2d, kPointShape),
    Sphere(3.0f, 0x2d, kPointShape),
    Sphere(7.0f, 0x2d, kPointShape),
    CollisionShape{0, ShapeSphere, 0x77, 0x0c, ShapeDamageable, {0, 12.5f, 0}, 18.0f, 0, 0, 0, {0, 0, 0}},
    CollisionShape{0, ShapeCylinder, 0x77, 0x2f, ShapeDamageable, {0, 0, 0}, 0.0f, 3.0f, 0, 0, {0, 0, 0}},
    Sphere(0.0f, 0x2d, ShapeDamageable),
};
// The body point each of shapes 0 to 10 sits on, and its height offset.
constexpr int32_t kShapePoints[11] = {0, 1, 1, 3, 5, 7, 11, 2, 4, 6, 10};
// Shapes 1 and 2 share body point 1, so one is raised by 5 and the other lowered by 5 to cover it
// from both sides.
constexpr float kShapeRaise[11] = {0.0f, 5.0f, -5.0f, 0, 0, 0, 0, 0, 0, 0, 0};

// The hints: aim for the head when it is off guard; glide or spin to reach the core; punch the bubbles.
const StageHintPage kHeadJapanese[] = {{"Suki wo mite atama wo nerae!", kHintFrames}, {nullptr, 0}};
// Page lists end with a null text, so a list can grow by adding pages before that last entry.
const StageHintPage kHeadEnglish[] = {{"Aim for its head when it is off guard!", kHintFrames}, {nullptr, 0}};
const StageHintPage kHeadFrench[] = {{"Vise sa tete quand il baisse sa garde !", kHintFrames}, {nullptr, 0}};
const StageHintPage kHeadSpanish[] = {{"Apunta a su cabeza cuando baje la guardia.", kHintFrames},
                                      {nullptr, 0}};
const StageHintPage kHeadGerman[] = {{"Ziel auf seinen Kopf, wenn er ungeschuetzt ist!", kHintFrames},
                                     {nullptr, 0}};
const StageHintPage kCoreJapanese[] = {{"Panchi de wa naku, kakkuu ka supin de koa wo nerae!", kHintFrames},
                                       {nullptr, 0}};
const StageHintPage kCoreEnglish[] = {
    {"Glide or use the spin attack instead of punching to hit the core!", kHintFrames}, {nullptr, 0}};
const StageHintPage kCoreFrench[] = {
    {"Plane ou fais une attaque tournoyante plutot que de frapper pour toucher le noyau !", kHintFrames},
    {nullptr, 0}};
const StageHintPage kCoreSpanish[] = {
    {"Planea o usa el ataque giratorio en vez de golpear para alcanzar el nucleo.", kHintFrames},
    {nullptr, 0}};
const StageHintPage kCoreGerman[] = {
    {"Gleite oder nutze die Drehattacke statt zu schlagen, um den Kern zu treffen!", kHintFrames},
    {nullptr, 0}};
const StageHintPage kBubbleJapanese[] = {{"Chiisana mizu no tama wa panchi de kaeseru zo!", kHintFrames},
                                         {nullptr, 0}};
const StageHintPage kBubbleEnglish[] = {{"You can punch the small water bubbles!", kHintFrames},
                                        {nullptr, 0}};
const StageHintPage kBubbleFrench[] = {{"Tu peux frapper les petites bulles d'eau !", kHintFrames},
                                       {nullptr, 0}};
const StageHintPage kBubbleSpanish[] = {{"Puedes golpear las pequenas burbujas de agua.", kHintFrames},
                                        {nullptr, 0}};
const StageHintPage kBubbleGerman[] = {{"Du kannst die kleinen Wasserblasen schlagen!", kHintFrames},
                                       {nullptr, 0}};
// Six text languages: the Italian row repeats the English one.
const BossHint kHints[3][kBossTextLanguages] = {
    {{kHeadJapanese, kHintVoices[0]},
     {kHeadEnglish, kHintVoices[0]},
     {kHeadFrench, kHintVoices[0]},
     {kHeadSpanish, kHintVoices[0]},
     {kHeadGerman, kHintVoices[0]},
     {kHeadEnglish, kHintVoices[0]}},
    {{kCoreJapanese, kHintVoices[1]},
     {kCoreEnglish, kHintVoices[1]},
     {kCoreFrench, kHintVoices[1]},
     {kCoreSpanish, kHintVoices[1]},
     {kCoreGerman, kHintVoices[1]},
     {kCoreEnglish, kHintVoices[1]}},
    {{kBubbleJapanese, kHintVoices[2]},
     {kBubbleEnglish, kHintVoices[2]},
     {kBubbleFrench, kHintVoices[2]},
     {kBubbleSpanish, kHintVoices[2]},
     {kBubbleGerman, kHintVoices[2]},
     {kBubbleEnglish, kHintVoices[2]}},
};

// Set when the task is created and cleared by its destructor. Code that runs after a mode handler
// compares against it to learn whether the boss has gone.
Task* g_boss = nullptr;
float g_backgroundFar = kClipFar - kBackgroundFarMargin;
// One slot longer than the node count, so a null entry can always close the list;
// Nyru2SetBodyAlpha walks until it meets that null.
OBJECT* g_bodyNodes[kNyru2BodyNodes + 1] = {};
OBJECT* g_brainNodes[kNyru2BrainNodes + 1] = {};

// Refills the shared list from the art record at each set-up. Several entries may play the same
// action: entries 0 and 2 both use action 0, and 11 and 13 both use action 11.
ActionEntry* MotionList() {
    const Nyru2Art* art = GetNyru2Art();
    for (int32_t i = 0; i < kNyru2MotionCount; ++i) {
        Nyru2MotionList[i].action = art->motions[kEntryActions[i]];
        Nyru2MotionList[i].nodeCount = uint8_t(kNyru2BodyNodes);
    }
    return Nyru2MotionList;
}

// Both the master and Nyru2CreateBoss call this, in either order, so a static flag makes the
// registration happen once.
void RegisterTaskPointers() {
    static bool kept = false;
    if (kept) return;
    KeepTaskPointer(&g_boss);
    KeepTaskPointer(&Nyru2BattleBlock.hint);
    KeepTaskPointer(&Nyru2BattleBlock.arenaLimit);
    kept = true;
}

float Distance(const VECTOR& a, const VECTOR& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The hall fader's alpha of one piece for this frame.
float FadeStep(const LANDENTRY* piece) {
    // Returns the change in alpha, not the alpha itself: negative to fade a piece out, positive to
    // bring it back. Nyru2HallFadeDraw adds the result and clamps it.
    const Nyru2Block& b = Nyru2BattleBlock;
    const TaskWork* cam = CameraTaskWork;
    const TaskWork* p = Nyru2Player1();
    // With the fader off, or without a camera, player or piece, the answer is to fade back in, so
    // nothing stays half transparent.
    if (b.fadeEnable == 0 || cam == nullptr || p == nullptr || piece == nullptr) return kFadeStep;
    const float D = Distance(cam->position, p->position);
    const float d = Distance(cam->position, piece->centre);
    // A piece whose centre is within 15 units of the camera fades wherever it appears on the
    // screen.
    if (d < kFadeNear) return -kFadeStep;
    // A piece no nearer than the player cannot stand in front of them. The zero tests also guard
    // the divisions below.
    if (d >= D || d <= 0.0f || D <= 0.0f) return kFadeStep;
    VECTOR2 at{}, player{};
    hxProjectScreen(nullptr, &piece->centre, &at);
    hxProjectScreen(nullptr, &p->position, &player);
    const VECTOR2 c = hxGetScreenCentre();
    const float s = hxGetProjectionScale();
    // Compares horizontal screen distances only. A 15-unit half-width for the piece and a 5-unit
    // one for the player are projected at their own depths: with s = 500, d = 25 and D = 50 the
    // limit is 300 + 50 = 350. If both lie near enough to the screen centre, the piece is taken to
    // hide the player.
    if (std::fabs(at.x - c.x) + std::fabs(player.x - c.x) < s * kFadeNear / d + s * kFadeFar / D)
        return -kFadeStep;
    return kFadeStep;
}

// Boss helpers -------------------------------------------------------------------------------------------

void ShapeFlag(TaskWork* w, int32_t shape, bool on) {
    if (on)
        EnableCollisionShape(w, shape);
    else
        DisableCollisionShape(w, shape);
}

void SetupBodyMaterials() {
    const Nyru2Art* art = GetNyru2Art();
    NyruListModelTree(art->tree, g_bodyNodes, kNyru2BodyNodes);
    NyruListModelTree(art->brain, g_brainNodes, kNyru2BrainNodes);
    // The two node lists must be filled before this call, since it walks them.
    Nyru2SetBodyAlphaAll();
    // The two nodes that blink white after a hit.
    for (int32_t n : {kBrainNode, 1}) {
        OBJECT* o = TreeNodeAt(art->tree, n);
        // Nodes without a model or without materials are passed over, as there is no first
        // material to flag.
        if (o == nullptr || o->model == nullptr || o->model->materialCount == 0) continue;
        o->model->materials[0].attrFlags |= 1u;
        o->flags |= kObjFlagged;
    }
}

// Builds the boss on its first turn. The order counts: the record is allocated first, the form is
// set before the opacity and attack interval are read from it, and the motion is updated once
// before the vertexes are joined.
void BossSetUp(Task* task) {
    TaskWork* w = task->work;
    const Nyru2Art* art = GetNyru2Art();
    Nyru2BattleBlock.hint = nullptr;
    // The motion control is allocated with room for the whole boss record, and the cast relies on
    // the motion data standing at the record's start.
    auto* r = reinterpret_cast<Nyru2Body*>(InitMotionCtrl(w, sizeof(Nyru2Body)));
    if (r == nullptr) return; // retried next frame
    NyruBody& body = r->body;
    if (CreateCollision(task, kShapes, kNyru2Shapes, kBossKind) != 0 && w->collision != nullptr)
        SetCollisionRadius(w->collision, kBroadRadius);
    // All shapes start disabled; the opening must neither hurt the player nor take hits.
    Nyru2SetCollisionSet(w, Nyru2SetNone);
    body.motion.actions = MotionList();
    body.motion.requested = 0;
    // From here GetNyru2Body can find the record. Nyru2BossExec also uses this pointer to tell
    // that set-up is done.
    w->user0.p = r;
    BossState.trackedBoss = w;
    BossState.body = &body;
    task->display = Nyru2BossDisplay;
    task->destructor = Nyru2BossDestroy;
    NyruDripInit(w, &body, art->drips);
    body.texList = art->bodyList;
    NyruBossSetForm(w, &body, 1);
    NyruSetLight();
    SetupBodyMaterials();
    w->mode = kNyru2ModeOpening;
    // Mode and request start out equal, so ApplyRequest sees nothing to switch.
    BossState.requestedMode = kNyru2ModeOpening;
    BossState.introFlag = 1;
    UpdateMotionCtrl(task, &body.motion);
    r->attackTimer = int16_t(BossState.form->attackInterval);
    r->ballFloor = 2.0f;
    JoinModelVertexes(task, &body.motion);
    Nyru2BattleBlock.deform = NyruBodyDeformCreate(art->tree);
    NyruStartNodePulse(TreeNodeAt(art->brain, 1));
    NyruStartHalo(task, kHaloSize, NyruBodyPoints[kHaloPoint].position, kHaloOffset);
    BossState.followUpMode = 0;
    RegisterBossTrace(task, &r->traceWord);
}

// The mode switch of the request protocol.
void ApplyRequest(Task* task) {
    TaskWork* w = task->work;
    // Equal values mean that no change is pending.
    if (BossState.requestedMode == w->mode) return;
    // The old mode gets one pass with the ending sub-mode to undo its effects, unless it has
    // already had it.
    if (w->subMode != kNyru2SubEnding) Nyru2EndMode(task);
    // Tested again because the ending pass may itself change the request, even back to the current
    // mode.
    if (BossState.requestedMode == w->mode) return;
    BossState.previousMode = w->mode;
    w->mode = BossState.requestedMode;
    // Handlers take sub-mode 0 as their start, so this also wipes the ending mark left by
    // Nyru2EndMode.
    w->subMode = 0;
}

void WaitForCamera(Task* task) {
    TaskWork* w = task->work;
    Nyru2SetCollisionSet(w, Nyru2SetNone);
    // The follow-up test makes the lines below run once. The request made there brings an ending
    // pass through this same handler later in the frame, and without the test a second gauge and
    // hint task would be created.
    if (CameraOrbitDone() == 0 || BossState.followUpMode == kNyru2ModeBounce) return;
    CreateBossGauge(0.0f, 0.0f, int32_t(BossState.form->hitPoints));
    CameraSetFunc(Nyru2CameraFunc, 0, kCameraFuncKind);
    Nyru2RequestWithFollowUp(w, kNyru2ModeIntoBall, kNyru2ModeBounce);
    StartTimer();
    // Undoes the DisablePlayerControl and StopTimer calls of Nyru2StartFight, now that the camera
    // has finished its circle.
    EnablePlayerControl(0);
    EnableControl();
    Nyru2BattleBlock.hint = CreateTask(kTaskFlagTaskWork, 2, Nyru2HintExec);
}

void DebugHook(TaskWork* w) {
    if (!BossDebugHooksEnabled()) return;
    // Needs the debug hooks, a fresh press of the button and the editor to be off.
    if ((PlayerPads[0].pressed & kDebugButton) == 0 || IsEditMode() != 0) return;
    Nyru2Request(w, kNyru2ModeWalk);
    CameraSetMode(kDebugCamera, 0);
    BossState.motionFlags = 0;
}

void DrawGroundShade(const TaskWork* w, const NyruBody& body, Nyru2Body* r) {
    float size = 0.0f;
    if ((body.displayFlags & (Nyru2DisplayBody | Nyru2DisplayMorph)) != 0) {
        size = kShadeBody;
        // Done even when nothing is drawn, so the ball's floor height is back at its default
        // whenever the body or morph is shown.
        r->ballFloor = 2.0f;
    } else if ((body.displayFlags & Nyru2DisplayBall) != 0) {
        size = body.scale[0] * kNyru2BallHeight;
    }
    // The mark shrinks with height and vanishes at y = 50. For the standing body the scale is 7 *
    // 0.12 = 0.84 on the ground and 0.42 at y = 25.
    const float s = (1.0f - w->position.y * kShadeFade) * size * kShadeScale;
    if (size <= 0.0f || s <= 0.0f || DrawsSkipped()) return;
    SetMaterialARGB(0.8f, 1.0f, 1.0f, 1.0f);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, kShadeHeight, w->position.z);
    // A quarter turn lays the upright sprite flat on the floor.
    hxRotateX(nullptr, 0x4000);
    hxScale(nullptr, s, s, s);
    SetTexList(GetNyruArt()->effects);
    DrawSprite3D(NyruMarkSprite(), 0, 0x20);
    hxPopMatrix1();
    ResetMaterialColor();
}

void PlayAmbient(TaskWork* w) {
    // The sound is requested again each frame while player 1 is within 60 units, and runs out
    // through its short life once they leave.
    if (Nyru2DistanceToPlayer(w) < kSoundNear)
        PlaySE3DTimed(kBossSound, w, 1, 0, kSoundLife, w->position.x, w->position.y, w->position.z);
}

// The brain's base: motion node 69 of this frame's pose, in the body's own space.
void SaveBrainBase(const NyruBody& body) {
    VECTOR& base = Nyru2BattleBlock.brainBase;
    // Written first so that a failed pose leaves the origin here instead of last frame's position.
    base = VECTOR{0.0f, 0.0f, 0.0f};
    MATRIX node{};
    if (!NyruPoseBody(&body, kBrainNode) || GetMotionNodeMatrix(kBrainNode, &node) == 0) return;
    const VECTOR origin{0.0f, 0.0f, 0.0f};
    hxTransformPoint(&node, &origin, &base);
}

// Leaves a locked camera setting the opening left (its mode codes 0x40 and 0x4C).
void CameraReleaseLocked() {
    const int32_t code = CameraGetModeIndex();
    if (code == kLockedCodes[0] || code == kLockedCodes[1]) CameraRestoreLocked();
}

// Declared early because Nyru2EndMode and Nyru2RunMode, outside this namespace, use it before its
// body appears.
void RunHandler(Task* task);

} // namespace

// Small services ---------------------------------------------------------------------------------------

TaskWork* Nyru2Player1() {
    // Can be null, so callers test the result before using it.
    return PlayerTaskWorks[0];
}

float Nyru2Random() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

// A missing boss or player reads as very far away, which makes the range tests for sound and
// guarding fail without checks of their own.
float Nyru2DistanceToPlayer(const TaskWork* work) {
    const TaskWork* p = Nyru2Player1();
    if (work == nullptr || p == nullptr) return 1.0e9f;
    return Distance(work->position, p->position);
}

// Null while there is no boss, and also until set-up has stored the record.
Nyru2Body* Nyru2Record() {
    return GetNyru2Body(g_boss);
}

MotionWork* Nyru2BossMotion() {
    return g_boss != nullptr ? g_boss->motionWork : nullptr;
}

// Level tasks ------------------------------------------------------------------------------------------

void Nyru2SetFogAndClip() {
    LevelFog = kFog;
    // The background task reads this value each frame, so it has to agree with the sky far plane
    // set below.
    g_backgroundFar = kClipFar - kBackgroundFarMargin;
    StageViewSettings.clipNear = kClipNear;
    StageViewSettings.clipFar = kClipFar;
    StageViewSettings.skyClipNear = kClipNear;
    StageViewSettings.skyClipFar = g_backgroundFar;
    StageViewSettings.skyScale = VECTOR{1.0f, 1.0f, 1.0f};
}

// Pointers are registered before the tasks that fill them are created, and the boss flags are
// reset before the boss can read them on its first turn.
void Nyru2MasterInit(Task* task) {
    RegisterTaskPointers();
    Nyru2SetFogAndClip();
    NyruBossFlagsInit();
    Nyru2CreateBoss();
    NyruEffectsInit();
    CreateTask(kTaskFlagTaskWork, 1, Nyru2HallFadeInit);
    task->work->mode = kNyru2MasterRun;
    // The shown marks are cleared on the first try only. On a retry they stay, so a hint the
    // player has already had is not repeated.
    if (GetRetryCount() == 0) std::fill(Nyru2BattleBlock.hintShown, Nyru2BattleBlock.hintShown + 3, 0);
}

void Nyru2MasterExec(Task* task) {
    CameraAllowFree(0);
    switch (task->work->mode) {
    case kNyru2MasterSetUp:
        Nyru2MasterInit(task);
        break;
    case kNyru2MasterEnding:
        FreeBGMTask();
        if (!DrawsSkipped()) SuspendFog();
        break;
    default:
        break;
    }
}

void Nyru2BackgroundExec(Task* task) {
    // The deeper clip range is for this task's own drawing; the normal range is put back at the
    // end, whichever mode ran.
    SetNearFarClip(kClipNear, g_backgroundFar);
    switch (task->work->mode) {
    case kNyru2BackgroundSetUp:
        SetBackgroundColor(int32_t(kBackgroundColours[0]), int32_t(kBackgroundColours[1]),
                           int32_t(kBackgroundColours[2]));
        task->work->mode = kNyru2BackgroundDraw;
        break;
    case kNyru2BackgroundDraw:
        if (!DrawsSkipped()) {
            SuspendFog();
            hxPushCurrentMatrix();
            hxPopMatrix1();
            RestoreFog();
        }
        break;
    case kNyru2BackgroundReset:
        // Going back to set-up makes the next turn send the three background colours again.
        task->work->mode = kNyru2BackgroundSetUp;
        break;
    default:
        break;
    }
    SetNearFarClip(kClipNear, kClipFar);
}

// Moves the battle from the opening to the camera circle. The player is held and the timer stopped
// here; WaitForCamera releases both when the orbit ends.
void Nyru2StartFight(Task* boss) {
    TaskWork* w = boss->work;
    Nyru2Block& b = Nyru2BattleBlock;
    Nyru2Body* r = GetNyru2Body(boss);
    if (r == nullptr) return;
    CameraReleaseLocked();
    NyruBossPlaceAtStart(w);
    CreateBitmapText("Nyru 2", kTitleX, kTitleY, kTitleFrames);
    static const VECTOR kOffsetParams{0.0f, 15.0f, 30.0f};
    CameraSetTargetOffset(&b.cameraOffset, &kOffsetParams);
    CameraSetOrbit(w, kOrbitHeight, kOrbitDistance, kOrbitFrames);
    CameraSetMode(kOrbitCamera, 0);
    Nyru2SetCollisionSet(w, Nyru2SetNone);
    StopTimer();
    DisablePlayerControl(0);
    if (TaskWork* p = Nyru2Player1()) {
        const float centre[3] = {kNyru2ArenaCentre.x, kNyru2ArenaCentre.y, kNyru2ArenaCentre.z};
        // Any earlier limit is ended before the new one starts, so two limits never act on the
        // player at once.
        NyruEndArenaLimit(b.arenaLimit);
        // Passes the address of the player's x, used as the first of three position floats, so the
        // limit can act on the live position.
        b.arenaLimit = NyruStartArenaLimit(&p->position.x, centre, kNyru2ArenaRadius);
    }
    FreeBGMTask();
    // The old music is freed first and the new one is started through a small task, which takes
    // the track in its mode and the delay in its word.
    if (Task* music = CreateTask(kTaskFlagTaskWork, 1, NyruDelayedMusicExec)) {
        music->work->mode = kMusic;
        music->work->userWord = kMusicDelay;
    }
    CameraSetViewAngle(kViewAngle);
    // With this at zero, Nyru2BossExec stops waiting for the opening and goes on to choosing
    // attacks.
    BossState.introFlag = 0;
    // The hall pieces start to fade from here; until now FadeStep kept them opaque.
    b.fadeEnable = 1;
    r->body.displayFlags = Nyru2DisplayBody;
    NyruGlowVisible = 1;
    r->body.colour[0] = 0.0f;
    NyruSetDrawOverrides();
    BossState.motionFlags = 0;
    r->body.motion.requested = 0;
    r->body.bodyFlags = uint16_t(r->body.bodyFlags & ~NyruBodyHideDrips);
}

// Returns the hint to show, or -1 for none. Later tests overwrite earlier ones, so the highest
// number wins: with one retry, 4000 frames and 4 hit points, hints 0 and 1 both qualify and 1 is
// returned; 0 follows on a later call.
int32_t Nyru2DueHint(int32_t retries, int32_t frames, float hitPoints) {
    const int32_t* shown = Nyru2BattleBlock.hintShown;
    const bool longFight = frames > kHintLongFight && hitPoints >= 4.0f;
    int32_t due = -1;
    if (shown[0] == 0 && (retries >= 1 || longFight)) due = 0;
    if (shown[1] == 0 && retries >= 1 && longFight) due = 1;
    if (shown[2] == 0 && retries >= 1 && hitPoints <= 2.0f) due = 2;
    return due;
}

void Nyru2HintExec(Task* task) {
    TaskWork* w = task->work;
    // The fight's length goes on counting during the cool-down, so a pause between hints does not
    // delay the long-fight condition.
    ++w->user1.i;
    if (w->user0.i != 0) {
        --w->user0.i;
        return;
    }
    const NyruBody* body = BossState.body;
    const int32_t due = Nyru2DueHint(GetRetryCount(), w->user1.i, body != nullptr ? body->hitPoints : 0.0f);
    if (due < 0) return;
    // Marked before the next call can ask, so one hint cannot come up twice in a row.
    Nyru2BattleBlock.hintShown[due] = 1;
    w->user0.i = kHintCoolDown;
    ShowBossHint(kHints[due], GetScreenSettings().language);
}

void Nyru2HallFadeInit(Task* task) {
    Nyru2Block& b = Nyru2BattleBlock;
    const Nyru2Art* art = GetNyru2Art();
    LANDTABLE* land = GetCurrentLandTable();
    // Leaving exec unchanged means this routine simply runs again next frame until the land table
    // is there.
    if (land == nullptr || land->entries == nullptr) return; // the land task selects it on its first turn
    for (int32_t i = 0; i < kNyru2HallPieces; ++i) {
        b.hallPieces[i] = nullptr;
        b.fadeAlpha[i] = 1.0f;
        // A hall piece is matched to its land entry by model pointer, since the two objects need
        // not be the same. The first match wins, and a piece without one stays null and is skipped
        // when drawing.
        for (int16_t e = 0; e < land->entryCount; ++e)
            if (const OBJECT* o = land->entries[e].object;
                o != nullptr && art->hallPieces[i] != nullptr && o->model == art->hallPieces[i]->model) {
                b.hallPieces[i] = &land->entries[e];
                break;
            }
    }
    task->exec = Nyru2HallFadeExec;
    task->display = Nyru2HallFadeDraw;
    b.fadeEnable = 0;
}

void Nyru2HallFadeExec(Task* task) {
    // The alpha steps inside the draw routine, so a frame skipped here also holds the fade still.
    if (!DrawsSkipped()) Nyru2HallFadeDraw(task);
}

void Nyru2HallFadeDraw(Task*) {
    Nyru2Block& b = Nyru2BattleBlock;
    const uint32_t control = hxGetControlFlags();
    // The attribute masks and control flags are global, so they are saved before being changed and
    // restored after the last piece.
    const uint32_t andMask = hxGetMaterialAndMask(), orMask = hxGetMaterialOrMask();
    EnableControlFlags(kFadeControl);
    EnableMaterialAttr(0xFFFFFFFFu, kAlphaEnable);
    SetTexList(GetNyru2Art()->hallList);
    for (int32_t i = 0; i < kNyru2HallPieces; ++i) {
        const LANDENTRY* piece = b.hallPieces[i];
        // A step of 0.1 with a floor of 0.5 takes five frames from opaque to the faintest state,
        // and five back.
        b.fadeAlpha[i] = std::clamp(b.fadeAlpha[i] + FadeStep(piece), kFadeLow, 1.0f);
        if (piece == nullptr || piece->object == nullptr || DrawsSkipped()) continue;
        SetMaterialARGB(b.fadeAlpha[i], 1.0f, 1.0f, 1.0f);
        // See-through pieces go to the late draw so that what lies behind them is drawn first;
        // opaque ones are drawn at once.
        if (b.fadeAlpha[i] < 1.0f)
            LateDrawObjectClip(piece->object, 0, 1.0f);
        else
            DrawObjectClip(piece->object, 1.0f);
    }
    ResetMaterialColor();
    hxSetMaterialAttrMask(andMask, orMask);
    hxSetControlFlags(control);
}

// Runs as the camera's function once WaitForCamera installs it. It eases the look-at point first
// and then places the camera relative to that eased point, so the two move together.
void Nyru2CameraFunc(CameraParam*) {
    const TaskWork* p = Nyru2Player1();
    if (p == nullptr || CameraTaskWork == nullptr) return;
    const TaskWork* boss = BossState.trackedBoss;
    const VECTOR& o = Nyru2BattleBlock.cameraOffset;
    VECTOR at = p->position;
    // The camera looks at the boss while player 1 is below height 30, and at the player from there
    // up.
    if (boss != nullptr && p->position.y < kCameraBossBelow) at = boss->position;
    const VECTOR target{at.x + o.x, at.y + o.y, at.z + o.z};
    // Turn toward the target.
    CamWork.target.x += (target.x - CamWork.target.x) * kCameraEase;
    // Covers a fifth of the remaining gap each frame: 10 units become 8, then 6.4.
    CamWork.target.y += (target.y - CamWork.target.y) * kCameraEase;
    CamWork.target.z += (target.z - CamWork.target.z) * kCameraEase;
    // Place the camera behind player 1 as seen from the target, within its follow distances.
    VECTOR away{p->position.x - CamWork.target.x, 0.0f, p->position.z - CamWork.target.z};
    VECTOR c = CamWork.position;
    VECTOR from{c.x - CamWork.target.x, 0.0f, c.z - CamWork.target.z};
    float l = std::sqrt(from.x * from.x + from.z * from.z);
    // A camera straight above or below the target has no bearing, so the player's side of the
    // target is used, or +z if that is undefined too.
    if (l <= 0.0f) {
        const float la = std::sqrt(away.x * away.x + away.z * away.z);
        from = la > 0.0f ? VECTOR{away.x / la, 0.0f, away.z / la} : VECTOR{0.0f, 0.0f, 1.0f};
        l = 1.0f;
    } else {
        // Otherwise the camera keeps its present bearing around the target, and what changes is
        // the distance.
        from = VECTOR{from.x / l, 0.0f, from.z / l};
    }
    // Held between 35 and 60 units: at 80 it is pulled in to 60, and at 20 pushed out to 35.
    const float d = std::clamp(l, kCameraNear, kCameraFar);
    // Move it.
    c = VECTOR{CamWork.target.x + from.x * d, CamWork.target.y + kCameraRise, CamWork.target.z + from.z * d};
    c.y = std::min(c.y, kCameraTop);
    CamWork.position = c;
}

// The boss task ----------------------------------------------------------------------------------------

Task* GetNyru2Boss() {
    return g_boss;
}

Nyru2Body* GetNyru2Body(const Task* task) {
    // Comparing the exec proves that the task really is this boss before user0 is cast to its
    // record.
    if (task == nullptr || task->work == nullptr || task->exec != Nyru2BossExec) return nullptr;
    return static_cast<Nyru2Body*>(task->work->user0.p);
}

Task* Nyru2CreateBoss() {
    RegisterTaskPointers();
    g_boss = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, kBossLevel, Nyru2BossExec);
    return g_boss;
}

void Nyru2BossExec(Task* task) {
    TaskWork* w = task->work;
    // An empty user0 marks the first turn, or a retry after a failed allocation. The mode handler
    // does not run on the turn that does the set-up.
    const bool first = w->user0.p == nullptr;
    if (first) {
        BossSetUp(task);
        if (w->user0.p == nullptr) return;
    }
    Nyru2Body* r = GetNyru2Body(task);
    if (r == nullptr) return;
    NyruBody& body = r->body;
    if (!first) Nyru2RunMode(task);
    // The handler may have ended the boss, so the record must not be touched until this has been
    // checked.
    if (g_boss != task || task->exec != Nyru2BossExec) return; // freed, or to be freed, by its defeat
    if (BossState.introFlag != 0) {
        NyruGlowVisible = 0;
        // The opening lasts until at least two frames have passed and no event is playing.
        if (body.frameCounter > 1 && EV_IsPlaying() == 0) {
            // The opening mode is ended by hand before the fight is set up, so its ending pass
            // cannot undo what Nyru2StartFight sets.
            if (w->subMode != kNyru2SubEnding) Nyru2EndMode(task);
            Nyru2StartFight(task);
            Nyru2Request(w, kNyru2ModeCameraCircle);
        }
    } else {
        Nyru2ChooseAttack(&body, w);
    }
    for (int32_t part : kDripPartsHidden)
        NyruDrips.hidden[part] = w->mode == kNyru2ModeBrainStrike ? 1 : 0;
    // Requests made by the handler or the attack choice above are applied here, so the motion
    // update below already belongs to the new mode.
    ApplyRequest(task);
    // Bit 0x2 of the motion flags holds the animation; the vertexes are still joined for the pose
    // that stands.
    if ((BossState.motionFlags & 0x2) == 0) UpdateMotionCtrl(task, &body.motion);
    JoinModelVertexes(task, &body.motion);
    // Body points come from this frame's pose, so this must follow the motion update and precede
    // Nyru2UpdateShapes, or the hit shapes would trail the body.
    NyruCalcBodyPoints(w, kBodyPoints, BossState.form->bodyHeight);
    if ((body.displayFlags & Nyru2DisplayBody) != 0) NyruDripEmit();
    SaveBrainBase(body);
    NyruAnimateBodyTexture(&body);
    Nyru2BossDisplay(task);
    Nyru2UpdateShapes(w);
    DrawGroundShade(w, body, r);
    ++body.frameCounter;
    GetBossGauge().value = body.hitPoints;
    r->traceWord = r->attackTimer;
    RegisterCollision(w);
    PlayAmbient(w);
    RunChildTasks(task);
    // Keeps player 1 from sinking below height 0, except while an event controls the scene.
    if (TaskWork* p = Nyru2Player1(); p != nullptr && EV_IsPlaying() == 0)
        p->position.y = std::max(p->position.y, 0.0f);
}

void Nyru2BossDisplay(Task* task) {
    Nyru2Body* r = GetNyru2Body(task);
    if (r == nullptr || DrawsSkipped()) return;
    NyruBody& body = r->body;
    TaskWork* w = task->work;
    const Nyru2Art* art = GetNyru2Art();
    // The node callback is global and is cleared at the end of this routine; left in place it
    // would act on the next model drawn.
    hxSetMotionNodeCallback(NyruNodeColorCallback);
    NyruSetEffectMatrixAt(&w->position.x, -10.0f);
    const uint32_t control = hxGetControlFlags();
    hxSetControlFlags((control & ~kCtrlNoFog) | kCtrlAddColour);
    SetTexList(body.texList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if ((body.displayFlags & Nyru2DisplayPuddle) != 0) {
        // A flat puddle fades out: a height scale of 0.1 gives -0.5 and 0 gives -1, while 0.2 or
        // more adds nothing. In the blob rain mode the colour is left as that mode set it.
        if (w->mode != kNyru2ModeBlobRain)
            body.colour[0] = body.scale[1] < 0.2f ? (body.scale[1] - 0.2f) / 0.2f : 0.0f;
        SetMaterialColor(body.colour);
        if (body.hitPoints > 0.0f) {
            hxPushCurrentMatrix();
            hxScale(nullptr, body.scale[0], body.scale[1], body.scale[2]);
            SetMeshSortDraw(kMeshSorted);
            DrawObjectMeshSortedPreset(GetNyruArt()->body);
            SetMeshSortDraw(0);
            hxPopMatrix1();
        } else {
            NyruDrawPuddlesSpread(0, &body, body.motion.manual);
        }
        // Reset so that the puddle's fade does not carry over to the ball or body drawn below.
        body.colour[0] = 0.0f;
    }
    if ((body.displayFlags & Nyru2DisplayBall) != 0) {
        hxPushCurrentMatrix();
        // The lift comes before the scale, so the ball's centre stays at this height whatever its
        // size.
        hxTranslate(nullptr, 0.0f, kNyru2BallHeight, 0.0f);
        hxScale(nullptr, body.scale[0], body.scale[1], body.scale[2]);
        SetMaterialColor(body.colour);
        SetMeshSortDraw(kMeshSorted);
        DrawObjectMeshSortedPreset(art->ball);
        SetMeshSortDraw(0);
        hxPopMatrix1();
    }
    if ((body.displayFlags & (Nyru2DisplayBody | Nyru2DisplayMorph)) != 0) {
        hxPushCurrentMatrix();
        if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
        if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
        // The model's yaw runs opposite to the task's and is half a turn off, hence the
        // subtraction from 0x8000.
        hxRotateY(nullptr, 0x8000 - w->angle.y);
        hxTranslate(nullptr, 0.0f, BossState.form->bodyHeight, 0.0f);
        // Drawn ahead of the see-through body that surrounds it.
        if ((body.displayFlags & Nyru2DisplayBrain) != 0) Nyru2DrawBrain(w);
        NyruDeform* deform = Nyru2BattleBlock.deform;
        if ((body.displayFlags & Nyru2DisplayMelt) != 0 && deform != nullptr) {
            NyruBodyDeform(deform);
            if (body.motion.manual > kMeltAlphaFrom)
                body.colour[0] = (kMeltAlphaFrom - body.motion.manual) * kMeltAlphaRate;
        }
        SetMaterialColor(body.colour);
        if ((body.displayFlags & Nyru2DisplayMorph) != 0) {
            SetMeshSortDraw(kMeshSorted);
            DrawObjectMeshSortedPreset(art->morph);
            SetMeshSortDraw(0);
        } else if (ACTION* action = NyruPosedAction(&body)) {
            // The drips take their places from the posed nodes, so they are drawn only if posing
            // the body succeeds.
            if ((body.displayFlags & Nyru2DisplayBody) != 0 && NyruPoseBody(&body, kNyru2BodyNodes - 1))
                NyruDrawDripParts();
            DrawActionMeshSortedPreset(action, body.motion.frame);
        }
        if ((body.bodyFlags & Nyru2BodyBarrier) != 0) {
            // The barrier is invisible at a fade value of 1 and at full strength at 0 or 2, so one
            // counter running from 0 to 2 can cover both a fade-out and a fade-in.
            const float c = std::fabs(r->barrierFade - 1.0f);
            hxPushCurrentMatrix();
            hxTranslate(nullptr, kBarrierOffset.x, kBarrierOffset.y, kBarrierOffset.z);
            SetMaterialARGB(c, c, c, c);
            SetTexList(art->barrierList);
            hxScale(nullptr, kBarrierScale, kBarrierScale, kBarrierScale);
            LateDrawObjectClipBias(art->barrier, 1.0f);
            hxPopMatrix1();
            // The barrier switched to its own texture list, so the body's is selected again.
            SetTexList(body.texList);
        }
        hxPopMatrix1();
    }
    hxPopMatrix1();
    hxSetControlFlags(control);
    hxSetMotionNodeCallback(nullptr);
    ResetMaterialColor();
}

void Nyru2BossDestroy(Task* task) {
    auto* r = static_cast<Nyru2Body*>(task->work != nullptr ? task->work->user0.p : nullptr);
    Nyru2Block& b = Nyru2BattleBlock;
    // Set-up never succeeded, so there is nothing to undo except the global pointer.
    if (r == nullptr) {
        if (g_boss == task) g_boss = nullptr;
        return;
    }
    NyruBody& body = r->body;
    // The exit pass of a stage being released skips the stage-level actions (no stage clear).
    b.tearingDown = 1;
    // The current mode gets its ending pass while the record and BossState still point at live
    // data; this has to come before the releases below.
    if (task->work->subMode != kNyru2SubEnding) Nyru2EndMode(task);
    b.tearingDown = 0;
    if (g_boss == task) g_boss = nullptr;
    if (BossState.trackedBoss == task->work) BossState.trackedBoss = nullptr;
    // Puts back the texture address saved in the record. The slot is checked against the list's
    // size first, as a shorter list does not have it.
    if (body.texList != nullptr && NyruFormTextureSlots[1] < int16_t(body.texList->nbTexture))
        body.texList->textures[NyruFormTextureSlots[1]].texaddr = body.savedTexture;
    NyruDripRelease();
    NyruClearLight();
    hxSetMotionNodeCallback(nullptr);
    NyruBodyRelease(task, body, b.deform);
    StopObjectSE(task->work);
    BossState.introFlag = 0;
    if (b.hint != nullptr) FreeTask(b.hint);
    b.hint = nullptr;
    NyruEndArenaLimit(b.arenaLimit);
    b.arenaLimit = nullptr;
    Nyru2ReleaseMorph();
    // Global pointers are cleared only if they still refer to this boss, and the record is freed
    // last because body lives inside it.
    if (BossState.body == &body) BossState.body = nullptr;
    task->work->user0.p = nullptr;
    GameFree(r);
}

// Mode machinery -----------------------------------------------------------------------------------------

void Nyru2Request(TaskWork* work, uint8_t m) {
    // Asking for the mode that is already running does nothing. Otherwise this only records the
    // wish; ApplyRequest does the switch later in the boss's turn.
    if (work == nullptr || work->mode == m) return;
    BossState.requestedMode = m;
    BossState.previousMode = work->mode;
}

void Nyru2RequestWithFollowUp(TaskWork* work, uint8_t m, uint8_t followUp) {
    // The follow-up is left alone when the request would be ignored, so it never belongs to a mode
    // that was not asked for.
    if (work == nullptr || work->mode == m) return;
    Nyru2Request(work, m);
    BossState.followUpMode = followUp;
}

// Runs the current handler once more with the ending sub-mode. The mark stays set, which is how
// callers know not to end the same mode twice.
void Nyru2EndMode(Task* task) {
    task->work->subMode = kNyru2SubEnding;
    RunHandler(task);
}

void Nyru2RunMode(Task* task) {
    TaskWork* w = task->work;
    NyruBody* body = BossState.body;
    if (body == nullptr) return;
    // The busy flag is set before the handler runs and stops Nyru2GuardCheck from raising the
    // barrier. Walking clears it; modes not listed leave it as it was.
    switch (w->mode) {
    case kNyru2ModeCameraCircle:
    case kNyru2ModeHit:
    case kNyru2ModeGather:
    case kNyru2ModeBusy:
    case kNyru2ModeLeap:
    case kNyru2ModeIntoBall:
    case kNyru2ModeOutOfBall:
    case kNyru2ModeBrainStrike:
    case kNyru2ModeArmStrike:
    case kNyru2ModeBounce:
    case kNyru2ModeFlood:
    case kNyru2ModeBlobRain:
        body->bodyFlags |= NyruBodyBusy;
        break;
    case kNyru2ModeWalk:
        body->bodyFlags = uint16_t(body->bodyFlags & ~NyruBodyBusy);
        break;
    default:
        break;
    }
    RunHandler(task);
    switch (w->mode) {
    case kNyru2ModeWalk:
    case kNyru2ModeLeap:
    case kNyru2ModeBrainStrike:
    case kNyru2ModeArmStrike:
        // The handler may have destroyed the boss, so hits are checked only while it is still the
        // current one.
        if (g_boss == task) Nyru2CheckHits(w);
        break;
    default:
        break;
    }
}

namespace {

// Calls one handler for the current mode. It serves the normal turn and the ending pass alike; the
// handler tells them apart by the sub-mode.
void RunHandler(Task* task) {
    TaskWork* w = task->work;
    NyruBody* body = BossState.body;
    if (body == nullptr) return;
    switch (w->mode) {
    case kNyru2ModeCameraCircle:
        WaitForCamera(task);
        break;
    case kNyru2ModeWalk:
        Nyru2WalkState(w, body);
        break;
    case kNyru2ModeHit:
        Nyru2HitState(task, w, body);
        break;
    case kNyru2ModeGather:
        Nyru2GatherState(w, body);
        break;
    case kNyru2ModeLeap:
        Nyru2LeapState(w, body);
        break;
    case kNyru2ModeSink:
        Nyru2SinkState(w, body);
        break;
    case kNyru2ModeRise:
        Nyru2RiseState(w, body);
        break;
    // Both directions of the change share one routine, which can tell them apart by the mode.
    case kNyru2ModeIntoBall:
    case kNyru2ModeOutOfBall:
        Nyru2BallMorphState(w, body);
        break;
    case kNyru2ModeBrainStrike:
        Nyru2BrainStrikeState(w, body);
        break;
    case kNyru2ModeArmStrike:
        Nyru2ArmStrikeState(w, body);
        break;
    case kNyru2ModeBounce:
        Nyru2BounceState(task, w, body);
        break;
    case kNyru2ModeFlood:
        Nyru2FloodState(task, w, body);
        break;
    case kNyru2ModeBlobRain:
        Nyru2BlobRainState(task, w, body);
        break;
    case kNyru2ModeBarrier:
        Nyru2BarrierState(w, body);
        break;
    case kNyru2ModeOpening:
    case kNyru2ModeHold:
        // In these modes the boss can be neither hit nor touched.
        Nyru2SetCollisionSet(w, Nyru2SetNone);
        break;
    case kNyru2ModeDebug:
        DebugHook(w);
        break;
    default:
        break;
    }
}

} // namespace

// Rewrites the state of all shapes, so the sets replace each other rather than add up. A set with
// no case here, such as Nyru2SetNone, turns everything off.
void Nyru2SetCollisionSet(TaskWork* work, int32_t set) {
    if (work == nullptr || work->collision == nullptr) return;
    for (int32_t i = 0; i < kNyru2Shapes && i < work->collision->shapeCount; ++i) {
        bool on = false;
        switch (set) {
        case Nyru2SetBody:
            on = i <= Nyru2ShapeBrainTip;
            break;
        case Nyru2SetPuddle:
            on = i == Nyru2ShapePuddle;
            break;
        case Nyru2SetBall:
            on = i == Nyru2ShapeBall;
            break;
        case Nyru2SetPuddleAndBall:
            on = i == Nyru2ShapePuddle || i == Nyru2ShapeBall;
            break;
        case Nyru2SetBarrier:
            on = i == Nyru2ShapeBarrier;
            break;
        default:
            break;
        }
        ShapeFlag(work, i, on);
    }
    // Shape 0's defence bits are raised for the puddle-and-ball set, which a hit selects, and
    // cleared again by any other set.
    Nyru2SetShapeDefence(work, 0, set == Nyru2SetPuddleAndBall);
}

void Nyru2UpdateShapes(TaskWork* work) {
    if (work == nullptr || work->collision == nullptr) return;
    // The first 11 shapes follow body points; the puddle, ball and barrier shapes keep offsets
    // relative to the boss.
    for (int32_t i = 0; i < 11 && i < work->collision->shapeCount; ++i) {
        const float* p = NyruBodyPoints[kShapePoints[i]].position;
        work->collision->shapes[i].offset = VECTOR{p[0], p[1] + kShapeRaise[i], p[2]};
    }
}

void Nyru2SetShapeAttack(TaskWork* work, int32_t shape, uint8_t level) {
    // Replaces the attack bits and keeps the rest of the byte, which also holds the defence bits.
    if (CollisionShape* s = GetCollisionShape(work, shape))
        s->damage = uint8_t((s->damage & ~ShapeAttackMask) | (level & ShapeAttackMask));
}

void Nyru2SetShapeDefence(TaskWork* work, int32_t shape, bool on) {
    if (CollisionShape* s = GetCollisionShape(work, shape))
        s->damage = on ? uint8_t(s->damage | kDefenceBits) : uint8_t(s->damage & ~kDefenceBits);
}

void Nyru2SetShapeSize(TaskWork* work, int32_t shape, float radius, float height) {
    CollisionShape* s = GetCollisionShape(work, shape);
    if (s == nullptr) return;
    // A negative radius or height means leave that value as it is.
    if (radius >= 0.0f) s->a = radius;
    if (height >= 0.0f) s->offset.y = height;
}

bool Nyru2AttackTimer(TaskWork* work, NyruBody*) {
    Nyru2Body* r = Nyru2Record();
    if (work == nullptr || r == nullptr) return false;
    // The timer runs only while walking with no change pending, so time spent in an attack does
    // not count toward the next one.
    if (work->mode != kNyru2ModeWalk || BossState.requestedMode != kNyru2ModeWalk) return false;
    --r->attackTimer;
    if (r->attackTimer > 0) return false;
    const NyruFormParams& f = *BossState.form;
    // The next wait is the interval plus a random part below the spread: an interval of 120 with a
    // spread of 60 would give 120 to 179 frames.
    r->attackTimer = int16_t(int32_t(Nyru2Random() * float(f.attackSpread)) + f.attackInterval);
    return true;
}

// Raises the barrier when player 1 attacks from close in front. The cheap flag tests come first
// and the bearing last, and a true result means a mode request has been made.
bool Nyru2GuardCheck(NyruBody* body, TaskWork* work) {
    const TaskWork* p = Nyru2Player1();
    if (body == nullptr || work == nullptr || p == nullptr) return false;
    if ((body->bodyFlags & (uint32_t(NyruBodyBusy) | uint32_t(Nyru2BodyBarrier))) != 0) return false;
    if ((p->flags & kPlayerAttacking) == 0 && GetBrudoActionClass(0) != kBrudoGuardClass) return false;
    if (Nyru2DistanceToPlayer(work) >= kGuardRange) return false;
    const int32_t bearing = NyruBearing(work->position.x, work->position.z, p->position.x, p->position.z);
    // DiffAngle takes the difference around the circle, so a boss facing just above 0 and a player
    // just below 65536 count as close.
    if (std::abs(DiffAngle(work->angle.y, bearing)) >= kGuardAngle) return false;
    Nyru2Request(work, kNyru2ModeBarrier);
    return true;
}

void Nyru2ChooseAttack(NyruBody* body, TaskWork* work) {
    if (body == nullptr || work == nullptr) return;
    // Guarding comes first, and on a frame that guards, the attack timer is not counted down.
    if (Nyru2GuardCheck(body, work) || !Nyru2AttackTimer(work, body)) return;
    const float r = Nyru2Random();
    // Fractions are dropped, so 3.9 hit points fall into the row for 3.
    const int32_t h = int32_t(body->hitPoints);
    uint8_t mode = kNyru2ModeBrainStrike, followUp = kNyru2ModeWalk;
    // With 4 or more points a quarter of the attacks become the ball and bounce, and the rest are
    // brain strikes. At 3 it is 60 percent strike and 40 percent flood, both followed by a leap.
    // Below that it is 60 percent strike, 20 percent ball with blob rain and 20 percent flood.
    if (h >= 4) {
        if (r > 0.75f) mode = kNyru2ModeIntoBall, followUp = kNyru2ModeBounce;
    } else if (h == 3) {
        followUp = kNyru2ModeLeap;
        if (r > 0.6f) mode = kNyru2ModeFlood;
    } else if (r > 0.8f) {
        mode = kNyru2ModeFlood;
    } else if (r > 0.6f) {
        mode = kNyru2ModeIntoBall, followUp = kNyru2ModeBlobRain;
    }
    // A brain strike is repeated according to this counter, set to 2 or 3 with even chances.
    if (mode == kNyru2ModeBrainStrike) BossState.repeatCounter = Nyru2Random() < 0.5f ? 2 : 3;
    Nyru2RequestWithFollowUp(work, mode, followUp);
}

void Nyru2CheckHits(TaskWork* work) {
    if (work == nullptr) return;
    // Damage is looked at before touch, so a player who lands a hit is not also pushed away on
    // that frame. The flag is cleared so that one hit is not counted again.
    if ((work->flags & CollisionWorkDamaged) != 0) {
        work->flags = uint16_t(work->flags & ~CollisionWorkDamaged);
        Nyru2Request(work, kNyru2ModeHit);
        Nyru2SetCollisionSet(work, Nyru2SetPuddleAndBall);
        // Written directly because Nyru2Request leaves the follow-up alone, and the one from the
        // interrupted attack must not run after the hit.
        BossState.followUpMode = kNyru2ModeRise;
        PlaySE(kHitSound, work, 1, 0);
    } else if ((work->flags & CollisionWorkTouched) != 0) {
        Nyru2PushPlayerAway(work);
        PlaySE(kPushSound, work, 1, 0);
        StartVibrationEx(0, 7, 59, 6);
    }
}

void Nyru2PushPlayerAway(const TaskWork* work) {
    TaskWork* p = Nyru2Player1();
    if (work == nullptr || p == nullptr) return;
    // The push is taken in player 1's frame turned toward the boss, so that it always points away from
    // the boss: in the player's own facing, a player touched from behind was thrown onto the body.
    TaskWork facing = *p;
    // The turn is made on a copy of the work, so the player's real facing does not change.
    facing.angle.y = NyruBearing(p->position.x, p->position.z, work->position.x, work->position.z);
    VECTOR v = kPush;
    LocalToWorldVector(&facing, &v);
    SetPlayerVelocity(0, v.x, v.y, v.z);
}

// Writes the opacity into the diffuse alpha of the materials in a null-ended node list. The
// percentage is clamped first: 60 gives 60 * 255 / 100 = 153.
void Nyru2SetBodyAlpha(int32_t percent, OBJECT** list) {
    if (list == nullptr) return;
    const uint32_t alpha = uint32_t(std::clamp(percent, 0, 100)) * 255u / 100u;
    for (OBJECT** n = list; *n != nullptr; ++n) {
        MODEL* m = (*n)->model;
        if (m == nullptr || m->materials == nullptr) continue;
        for (uint16_t i = 0; i < m->materialCount; ++i) {
            MATERIAL& mat = m->materials[i];
            mat.diffuse = (mat.diffuse & 0x00FFFFFFu) | alpha << 24;
            mat.attrFlags = (mat.attrFlags | kSeeThrough) & ~(kMaskA | kMaskB);
        }
    }
}

void Nyru2SetBodyAlphaAll() {
    // Before any form is set the opacity falls back to 60.
    const int32_t opacity = BossState.form != nullptr ? BossState.form->bodyOpacity : 60;
    Nyru2SetBodyAlpha(opacity, g_bodyNodes);
    Nyru2SetBodyAlpha(opacity, g_brainNodes);
    // The shared puddle model is wrapped in a one-entry list so that it too ends with the null the
    // walk needs.
    OBJECT* shared[2] = {GetNyruArt()->body, nullptr};
    Nyru2SetBodyAlpha(opacity, shared);
}

void Nyru2SetMelt(float amount) {
    // Without a deform record this does nothing, so a body that cannot melt still plays its modes.
    if (NyruDeform* d = Nyru2BattleBlock.deform) d->amount = amount;
}

void Nyru2StartMelt() {
    // Only sets the mode; the vertexes change when Nyru2BossDisplay next runs the deform with the
    // melt flag on.
    if (NyruDeform* d = Nyru2BattleBlock.deform) d->mode = kNyruDeformRun;
}

void Nyru2RestoreMelt() {
    if (NyruDeform* d = Nyru2BattleBlock.deform) {
        d->mode = kNyruDeformRestore;
        // Run at once rather than left to the display, which deforms only while the melt flag is
        // on and could otherwise leave the body in its melted shape.
        NyruBodyDeform(d);
    }
}
