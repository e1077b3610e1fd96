/*
 * Runs the fight with one boss and the stage round it: rain, fog and clipping, background, hints
 * and camera. In a boss frame the current mode runs first and may ask for another through
 * BossState.requestedMode; the attack chooser may ask too, and ApplyRequest then makes the switch
 * with the old mode's exit step. After that the motion is advanced, the tracked points and the arm
 * are worked out from the new pose, and drawing, sounds and collision follow. The battle edits
 * loaded models, textures and the land table in place, so the destructors put the changed texture
 * and head points back.
 */
#include "bosses/nyru0.h"
#include "bosses/nyru0modes.h"

#include "Advertise/bitmaptext.h"
#include "Advertise/gamestatus.h"
#include "Advertise/hints.h"
#include "bosses/bossstate.h"
#include "bosses/nyrudrip.h"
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
#include "content/modelkit.h"
#include "content/nyruart.h"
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
#include "stageclear.h"
#include "stageload.h"
#include "task.h"

#include <algorithm>
#include <cmath>
#include <cstring>

Nyru0Block Nyru0BattleBlock = {};

namespace {

// Level ------------------------------------------------------------------------------------------------
constexpr int32_t kRainPerFrame = 4;
constexpr float kRainFallBase = 4.0f, kRainFallRange = 2.0f, kRainRadius = 150.0f, kRainTop = 120.0f;
constexpr float kRainSectorStart = -30.0f, kRainSector = 120.0f;
constexpr float kRainProbe = 5.0f, kRainFloor = 0.1f, kRainSplashAbove = 60.0f;
// About a thirtieth, so a splash lasts some 30 frames while its size and alpha shrink together.
constexpr float kSplashFade = 0.033333335f, kSplashScale = 0.25f;
constexpr int32_t kRainLevel = 3, kSpawnerLevel = 2;
constexpr int32_t kHeldSound = 1026;
constexpr int32_t kBlendSource = 8, kBlendDest = 6;
constexpr int32_t kFlat = 0x4000;
constexpr int32_t kSplashAttr = 34;
constexpr LevelFogRecord kFog{620.0f, 1287.0f, 0xFF3E4247u, 1};
constexpr Nyru0Clip kBackgroundClip{-1.0f, -1000.0f};
constexpr Nyru0Clip kLevelClips[3] = {{-1.0f, -1000.0f}, {-1.0f, -700.0f}, {-1.0f, -700.0f}};
constexpr float kBackgroundFarMargin = 1000.0f;
// Hints.
constexpr int32_t kHintLongFight = 3600, kHintCoolDown = 600;
constexpr float kHintHitPoints = 3.0f;
constexpr int32_t kHintVoices[2] = {179, 180};
constexpr uint32_t kHintFrames = 180;

// Boss ---------------------------------------------------------------------------------------------------
constexpr uint32_t kBossKind = 2;
constexpr float kBroadRadius = 300.0f;
constexpr int32_t kBossLevel = 2;
constexpr int32_t kShapeCount = 5;
constexpr float kHighAbove = 60.0f;
constexpr int32_t kGroundCamera = 50, kHighCamera = 51, kOrbitCamera = 52;
constexpr VECTOR kHighCameraOffset{0.0f, 15.0f, 20.0f};
constexpr float kOrbitHeight = 15.0f, kOrbitDistance = 60.0f;
constexpr int32_t kOrbitFrames = 180;
constexpr int32_t kTitleFrames = 60;
constexpr float kTitleX = -1.0f, kTitleY = 240.0f;
constexpr int32_t kViewAngle = 12743;
constexpr int32_t kMusic = 20, kMusicDelay = 60;
constexpr VECTOR kArenaPoint{270.0f, 13.0f, 315.0f};
// The arena's radius is the battle's own choice: it keeps the roofs and the square's middle in reach.
constexpr float kArenaRadius = 200.0f;
constexpr float kBodyLift = 9.5f;
constexpr float kFootprintStep = 5.0f, kFootprintLife = 0.8f;
constexpr int32_t kFootprintLevel = 5;
constexpr float kShadowSize = 0.8f;
constexpr float kSoundNear = 60.0f;
constexpr int32_t kBossSound = 1020, kHeliSound = 1022, kRainSound = 1024, kSoundLife = 10;
constexpr VECTOR kHeliSoundAt{171.39f, 167.0f, 442.65f}, kRainSoundAt{151.56f, 1.0f, 393.29f};
constexpr VECTOR kBounce{-2.0f, 2.0f, 0.0f};
constexpr int32_t kCtrlAddColour = 0x20;
constexpr uint32_t kMaskOff = 0x80000;
constexpr uint32_t kSeeThrough = 0x100000, kNotSeeThrough = 0x400000;
constexpr uint32_t kObjFlagged = 0x1;
constexpr float kMeltAlphaFrom = 0.7f, kMeltAlphaSpan = 0.3f;
constexpr int32_t kMotionNodes = 72;
constexpr int32_t kArmPointA = 34, kArmPointB = 23;
constexpr int32_t kTwistStep = 0x1000;
constexpr float kTwistDecay = 0.98f, kTwistFloor = 0.1f, kTwistMax = 2.0f, kTwistKeep = 0.6f;
constexpr int32_t kMeshSorted = 2;
constexpr uint32_t kLandDrawnBit = 0x80000000u;
constexpr int32_t kDripPartsHidden[] = {3, 4, 5, 6, 7, 8, 15, 18};

// The form-0 motion table: action, play mode, next, link speed, frame speed.
struct MotionRow {
    uint8_t action, play, next;
    float link, speed;
};
// The row number is the motion number that requested and next refer to, while action picks the
// animation in the art. Rows 3, 4 and 5 name each other as next and form a loop; row 7 leads to
// row 8, which names itself.
constexpr MotionRow kMotionRows[kNyru0Motions] = {
    {15, 3, 0, 1.0f, 0.3f},     {13, 3, 1, 1.0f, 1.0f},      {16, 3, 2, 1.0f, 0.3f},
    {0, 4, 4, 1.0f, 2.0f},      {1, 4, 5, 1.0f, 2.0f},       {2, 4, 3, 1.0f, 2.0f},
    {6, 3, 6, 0.125f, 0.5f},    {7, 4, 8, 0.125f, 1.0f},     {8, 3, 8, 0.125f, 0.5f},
    {9, 4, 0, 0.125f, 1.0f},    {12, 15, 1, 0.0625f, 1.0f},  {3, 10, 11, 0.25f, 1.0f},
    {10, 4, 13, 0.0625f, 1.0f}, {11, 3, 13, 0.0625f, 1.0f},  {4, 15, 15, 0.25f, 1.0f},
    {5, 4, 0, 0.25f, 1.0f},     {14, 15, 16, 0.0625f, 1.0f},
};

// The points the battle tracks: the brain and the two hands.
const NyruBodyPointSpec kBodyPoints[] = {
    {int8_t(kNyru0BrainNode), 1, {0, 0}, {0.0f, 0.0f, 0.0f}},
    {int8_t(kArmPointB), 0, {0, 0}, {0.0f, 0.0f, 0.0f}},
    {int8_t(kArmPointA), 0, {0, 0}, {0.0f, 0.0f, 0.0f}},
    {-1, 0, {0, 0}, {0.0f, 0.0f, 0.0f}},
};
constexpr float kHaloOffset[3] = {0.0f, 1.0f, 5.0f};

constexpr CollisionShape Sphere(VECTOR at, float r, uint8_t damage, uint32_t flags) {
    return CollisionShape{0, ShapeSphere, 0x77, damage, flags, at, r, 0.0f, 0.0f, 0.0f, {0, 0, 0}};
}
// The columns of kShapeSets follow the order of this table, so a shape added or moved here needs
// the same change there.
const CollisionShape kShapes[kShapeCount] = {
    Sphere({0.0f, 15.0f, 0.0f}, 4.0f, 0x21, ShapeDamageable),
    Sphere({0.0f, 7.5f, 0.0f}, 5.0f, 0x29, ShapeDamageable),
    Sphere({0.0f, 12.5f, 0.0f}, 13.0f, 0x04, ShapeDamageable),
    Sphere({0.0f, 0.0f, 0.0f}, 5.0f, 0x26, ShapeDamageable | ShapeWorldOffset),
    CollisionShape{
        0, ShapeCylinder, 0x77, 0x26, ShapeDamageable, {0, 0, 0}, 0.0f, 0.0f, 0.0f, 0.0f, {0, 0, 0}},
};
constexpr uint8_t kShapeSets[7][kShapeCount] = {
    {1, 1, 0, 0, 0}, {1, 1, 0, 1, 0}, {1, 1, 0, 0, 1}, {0, 1, 1, 0, 0},
    {0, 0, 0, 0, 1}, {0, 1, 0, 0, 0}, {0, 0, 0, 0, 0},
};

// The hints: the homing jump (jump, then jump again in the air), and the weak spot on the head.
const StageHintPage kHomingJapanese[] = {{"Jump shite, kuuchuu de mou ichido jump da!", kHintFrames},
                                         {nullptr, 0}};
const StageHintPage kHomingEnglish[] = {
    {"Jump, then press jump again in the air to home in on it!", kHintFrames}, {nullptr, 0}};
const StageHintPage kHomingFrench[] = {
    {"Saute, puis saute encore en l'air pour foncer sur lui !", kHintFrames}, {nullptr, 0}};
const StageHintPage kHomingSpanish[] = {
    {"Salta y vuelve a saltar en el aire para lanzarte hacia el.", kHintFrames}, {nullptr, 0}};
const StageHintPage kHomingGerman[] = {
    {"Spring und spring in der Luft noch einmal, um ihn anzugreifen!", kHintFrames}, {nullptr, 0}};
const StageHintPage kHeadJapanese[] = {{"Atama no jakuten wo nerau no da!", kHintFrames}, {nullptr, 0}};
const StageHintPage kHeadEnglish[] = {{"Aim for the weak spot on its head!", kHintFrames}, {nullptr, 0}};
const StageHintPage kHeadFrench[] = {{"Vise le point faible sur sa tete !", kHintFrames}, {nullptr, 0}};
const StageHintPage kHeadSpanish[] = {{"Apunta al punto debil de su cabeza.", kHintFrames}, {nullptr, 0}};
const StageHintPage kHeadGerman[] = {{"Ziel auf die Schwachstelle an seinem Kopf!", kHintFrames},
                                     {nullptr, 0}};
// First index 0 is the hint for a retry and 1 the one for a long fight. The sixth language shows
// the English text, and a page list ends at a null text.
const BossHint kHints[2][kBossTextLanguages] = {
    {{kHomingJapanese, kHintVoices[0]},
     {kHomingEnglish, kHintVoices[0]},
     {kHomingFrench, kHintVoices[0]},
     {kHomingSpanish, kHintVoices[0]},
     {kHomingGerman, kHintVoices[0]},
     {kHomingEnglish, kHintVoices[0]}},
    {{kHeadJapanese, kHintVoices[1]},
     {kHeadEnglish, kHintVoices[1]},
     {kHeadFrench, kHintVoices[1]},
     {kHeadSpanish, kHintVoices[1]},
     {kHeadGerman, kHintVoices[1]},
     {kHeadEnglish, kHintVoices[1]}},
};

Task* g_boss = nullptr;
Nyru0Clip g_backgroundClip = kBackgroundClip;
Nyru0Clip g_levelClip = kLevelClips[0];
int32_t g_lastShapeSet = Nyru0ShapesNone;

float Random() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

TaskWork* Player1() {
    return PlayerTaskWorks[0];
}

// The static table is filled again at each call, so its action pointers follow the art loaded at
// that time. The art has to be there before the call.
ActionEntry* MotionTable() {
    static ActionEntry table[kNyru0Motions] = {};
    const NyruArt* art = GetNyruArt();
    for (int32_t i = 0; i < kNyru0Motions; ++i) {
        const MotionRow& r = kMotionRows[i];
        table[i] =
            ActionEntry{art->motions[r.action], uint8_t(kMotionNodes), r.play, r.next, 0, r.link, r.speed};
    }
    return table;
}

void RegisterTaskPointers() {
    static bool kept = false;
    if (kept) return;
    KeepTaskPointer(&g_boss);
    KeepTaskPointer(&Nyru0BattleBlock.rain);
    KeepTaskPointer(&Nyru0BattleBlock.headTwist);
    KeepTaskPointer(&Nyru0BattleBlock.arenaLimit);
    kept = true;
}

// Rain ---------------------------------------------------------------------------------------------------

enum : uint8_t { kDropStart = 0, kDropFall = 1, kDropSplash = 2 };

void DrawStreak(const TaskWork* w) {
    static float points[6] = {0.0f, 0.0f, 0.0f, 0.0f, 6.0f, 0.0f};
    static uint32_t colours[2] = {0xFF808080u, 0xFF808080u};
    static PolygonRecord streak{points, colours, nullptr, 2};
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    DrawLines3D(&streak, 1, 1);
    hxPopMatrix1();
    ResetMaterialColor();
}

void DrawSplash(const TaskWork* w) {
    // One value drives both looks: at 0.5 the mark has half its alpha and a scale of 0.125.
    const float fade = w->user0.f;
    SetMaterialARGB(fade, 1.0f, 1.0f, 1.0f);
    SetTexList(GetNyruArt()->effects);
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendDest);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateX(nullptr, kFlat);
    const float s = fade * kSplashScale;
    hxScale(nullptr, s, s, s);
    DrawSprite3D(NyruMarkSprite(), 0, kSplashAttr);
    hxPopMatrix1();
    ResetMaterialColor();
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendDest);
}

// Hints --------------------------------------------------------------------------------------------------

void ShowHint(int32_t n) {
    ShowBossHint(kHints[n], GetScreenSettings().language);
}

// Boss helpers -------------------------------------------------------------------------------------------

Nyru0Body* Record(const Task* task) {
    return GetNyru0Body(task);
}

OBJECT* Node(int32_t n) {
    return TreeNodeAt(GetNyruArt()->tree, n);
}

OBJECT* ArmNode(int32_t n) {
    return TreeNodeAt(GetNyruArt()->arm, n);
}

// The boss's world matrix of the body's pose: its place, turned by 0x8000 minus the heading, raised.
MATRIX BodyMatrix(const TaskWork* w) {
    // These steps have to stay the same as those in Nyru0BossDisplay, order included, or the
    // tracked points and the arm tip shape would leave the drawn body.
    MATRIX m{};
    hxUnitMatrix(&m);
    hxTranslate(&m, w->position.x, w->position.y, w->position.z);
    if (w->angle.z != 0) hxRotateZ(&m, w->angle.z);
    if (w->angle.x != 0) hxRotateX(&m, w->angle.x);
    hxRotateY(&m, 0x8000 - w->angle.y);
    hxTranslate(&m, 0.0f, kBodyLift, 0.0f);
    hxScale(&m, w->scale.x, w->scale.y, w->scale.z);
    return m;
}

// The node matrices come from the pose made last, so NyruPoseBody has to succeed first. The node's
// origin goes through the node matrix and then the world matrix; a node without a matrix yields
// the body's own origin.
VECTOR NodePoint(const MATRIX& world, int32_t node) {
    MATRIX n{};
    if (GetMotionNodeMatrix(node, &n) == 0) hxUnitMatrix(&n);
    const VECTOR origin{0.0f, 0.0f, 0.0f};
    VECTOR local{}, out{};
    hxTransformPoint(&n, &origin, &local);
    hxTransformPoint(&world, &local, &out);
    return out;
}

// The arm's matrix: at the shoulder, turned about z by the punch pitch.
MATRIX ArmMatrix(const MATRIX& world, const Nyru0Body* r) {
    MATRIX shoulder{};
    if (GetMotionNodeMatrix(kNyru0ShoulderNode, &shoulder) == 0) hxUnitMatrix(&shoulder);
    MATRIX m = world;
    // Only the shoulder's place is taken from the pose, not its turn, so the arm points where the
    // body and the punch pitch say.
    hxTranslate(&m, shoulder.m[3][0], shoulder.m[3][1], shoulder.m[3][2]);
    if (r->punchPitch != 0) hxRotateZ(&m, r->punchPitch);
    return m;
}

bool ArmStretched(const NyruBody* b) {
    return (b->displayFlags & Nyru0DisplayBody) != 0 && (b->displayFlags & Nyru0DisplayArm) != 0;
}

// The stretched arm's scale along its length from the ratio and the punch distance.
void SetArmStretch(const Nyru0Body* r) {
    // With a ratio of 1 and a punch distance of 24, s is 4: node 2 grows to four times its length
    // and node 3, which hangs below it, takes 1/4, so the end of the arm keeps its size.
    const float s = r->body.motion.manual * r->punchDistance * 0.125f + 1.0f;
    ArmNode(2)->scl.x = s;
    ArmNode(1)->scl.x = 1.0f / s;
    ArmNode(3)->scl.x = 1.0f / s;
}

// Arm points A and B (and the arm tip shape) from this step's pose.
void UpdateArmPoints(Task* task, Nyru0Body* r) {
    Nyru0Block& b = Nyru0BattleBlock;
    TaskWork* w = task->work;
    // Saved ahead of the pose test, so that after a failed pose the previous and current points
    // are equal and show no movement.
    b.armAPrevious = b.armA;
    b.armBPrevious = b.armB;
    if (!NyruPoseBody(&r->body, kMotionNodes - 1)) return;
    const MATRIX world = BodyMatrix(w);
    b.armA = NodePoint(world, kArmPointA);
    if (!ArmStretched(&r->body)) {
        // Without the stretched arm there is no tip to hit with, and point B comes from the body's
        // own hand node.
        DisableCollisionShape(w, Nyru0ShapeArmTip);
        b.armB = NodePoint(world, kArmPointB);
        return;
    }
    const MATRIX arm = ArmMatrix(world, r);
    SetArmStretch(r);
    // The tip: node 7 of the arm through its chain (root, segment, lower end, tip).
    MATRIX m = arm;
    // The arm is not part of the posed tree, so its chain is walked by hand; places and scales are
    // applied and node turns are not.
    for (int32_t n : {0, 2, 3, 7}) {
        const OBJECT* o = ArmNode(n);
        hxTranslate(&m, o->pos.x, o->pos.y, o->pos.z);
        hxScale(&m, o->scl.x, o->scl.y, o->scl.z);
    }
    b.armB = VECTOR{m.m[3][0], m.m[3][1], m.m[3][2]};
    EnableCollisionShape(w, Nyru0ShapeArmTip);
    if (CollisionInfo* info = w->collision; info != nullptr && info->shapeCount > Nyru0ShapeArmTip)
        info->shapes[Nyru0ShapeArmTip].offset = b.armB;
}

void ShowRoofEntries(bool shown) {
    LANDTABLE* land = GetCurrentLandTable();
    if (land == nullptr || land->entries == nullptr) return;
    for (int16_t i = 0; i < land->entryCount; ++i) {
        // Changes the land table itself, and touches just the drawn bit of entries that carry
        // kNyru0RoofFlag. BossSetUp calls this with true, which undoes what a fight that ended
        // under the high camera left hidden.
        LANDENTRY& e = land->entries[i];
        if ((e.attributes & kNyru0RoofFlag) == 0) continue;
        e.attributes = shown ? e.attributes | kLandDrawnBit : e.attributes & ~kLandDrawnBit;
    }
}

void SetHeadBlend(NyruBody* body, int32_t v) {
    Nyru0BattleBlock.headBlend = v;
    body->flashByte = v != 0 ? 1 : 0;
}

// Head twist ---------------------------------------------------------------------------------------------

struct TwistRecord {
    // The head's points as they were before the twist. The twist is worked out from these at each
    // step, so rounding does not build up, and the destructor copies them back into the shared
    // model.
    VECTOR* saved;
    int32_t* radius;
    MODEL* model;
};

void HeadTwistDestroy(Task* task) {
    auto* t = static_cast<TwistRecord*>(task->work->user0.p);
    if (t == nullptr) return;
    if (t->saved != nullptr && t->model != nullptr)
        std::memcpy(t->model->points, t->saved, sizeof(VECTOR) * t->model->pointCount);
    if (t->saved != nullptr) GameFree(t->saved);
    if (t->radius != nullptr) GameFree(t->radius);
    GameFree(t);
    task->work->user0.p = nullptr;
    if (Nyru0BattleBlock.headTwist == task) Nyru0BattleBlock.headTwist = nullptr;
}

void HeadTwistExec(Task* task) {
    Nyru0Block& b = Nyru0BattleBlock;
    const int16_t* list = GetNyruArt()->twistPoints;
    MODEL* model = Node(kNyru0HeadNode)->model;
    if (model == nullptr || list == nullptr) return;
    auto* t = static_cast<TwistRecord*>(task->work->user0.p);
    // The record is made on the first run that finds the model and the point list; the radii are
    // measured once, from the untouched points.
    if (t == nullptr) {
        t = static_cast<TwistRecord*>(GameCalloc(1, sizeof(TwistRecord)));
        if (t == nullptr) return;
        task->work->user0.p = t;
        task->destructor = HeadTwistDestroy;
        t->model = model;
        t->saved = static_cast<VECTOR*>(GameCalloc(model->pointCount, sizeof(VECTOR)));
        t->radius = static_cast<int32_t*>(GameCalloc(kNyru0TwistPoints, sizeof(int32_t)));
        if (t->saved == nullptr || t->radius == nullptr) return;
        std::memcpy(t->saved, model->points, sizeof(VECTOR) * model->pointCount);
        for (int32_t i = 0; i < kNyru0TwistPoints && list[i] >= 0; ++i) {
            const VECTOR& p = t->saved[list[i]];
            // Distance from the z axis, the axis of the twist, cut to a whole number.
            t->radius[i] = static_cast<int32_t>(std::sqrt(p.x * p.x + p.y * p.y));
        }
    }
    if (t->saved == nullptr || t->radius == nullptr) return;
    // Loses 2 percent a frame and snaps to 0 at 0.1 or less; from 1.2, the most Nyru0AddHeadWobble
    // leaves, that takes about 123 frames. The phase makes a full turn in 16 frames.
    b.twistAmplitude *= kTwistDecay;
    if (std::fabs(b.twistAmplitude) <= kTwistFloor) b.twistAmplitude = 0.0f;
    b.twistPhase += kTwistStep;
    const int32_t twist = static_cast<int32_t>(hxSin(b.twistPhase) * b.twistAmplitude);
    for (int32_t i = 0; i < kNyru0TwistPoints && list[i] >= 0; ++i) {
        if (static_cast<uint32_t>(list[i]) >= model->pointCount) continue;
        const VECTOR& p = t->saved[list[i]];
        // The angle grows with the distance from the axis: radius 0 gets the twist itself and
        // radius 8192 twice as much.
        const int32_t a = ((t->radius[i] + 0x2000) * twist) >> 13;
        const float c = hxCos(a), s = hxSin(a);
        model->points[list[i]] = VECTOR{p.x * c - p.y * s, p.x * s + p.y * c, p.z};
    }
}

void SetupBodyMaterials(NyruBody* body) {
    Nyru0Block& b = Nyru0BattleBlock;
    const NyruArt* art = GetNyruArt();
    NyruListModelTree(art->tree, b.bodyNodes, kMotionNodes);
    // Opacity is a percentage: 70 becomes 70 * 255 / 100 = 178 after the whole-number division.
    const uint32_t alpha = uint32_t(NyruFormTable[0].bodyOpacity) * 255u / 100u;
    auto seeThrough = [alpha](OBJECT* o) {
        if (o == nullptr || o->model == nullptr || o->model->materials == nullptr) return;
        for (uint16_t i = 0; i < o->model->materialCount; ++i) {
            MATERIAL& m = o->model->materials[i];
            m.attrFlags = (m.attrFlags | kSeeThrough) & ~kNotSeeThrough;
            m.diffuse = (m.diffuse & 0x00FFFFFFu) | alpha << 24;
        }
    };
    for (OBJECT** n = b.bodyNodes; *n != nullptr; ++n) {
        seeThrough(*n);
        (*n)->flags |= kObjFlagged;
    }
    seeThrough(art->body);
    seeThrough(art->puddle);
    seeThrough(art->glow);
    if (MODEL* head = Node(kNyru0HeadNode)->model; head != nullptr && head->materialCount > 0)
        head->materials[0].attrFlags = (head->materials[0].attrFlags & ~5u) | 2u;
    (void)body;
}

void InitArmScaleNodes() {
    Nyru0Block& b = Nyru0BattleBlock;
    int32_t i = 0;
    for (OBJECT* o :
         {ArmNode(1), ArmNode(2), ArmNode(3), Node(17), Node(31), Node(16), Node(18), Node(32), Node(0)}) {
        // With the no-scale flag left on, the scales written by SetArmStretch would not count. The
        // null at the end is what Nyru0ResetPartScales stops at.
        o->flags &= ~kObjNoScale;
        b.armNodes[i++] = o;
    }
    b.armNodes[i] = nullptr;
}

void StartIntro(Task* task, Nyru0Body* r) {
    TaskWork* w = task->work;
    Nyru0Block& b = Nyru0BattleBlock;
    // The intro takes the timer, the player's control and the automatic camera away; WaitForCamera
    // gives them back when the orbit is done, so the two functions have to stay in step.
    NyruBossPlaceAtStart(w);
    CreateBitmapText("Nyru 0", kTitleX, kTitleY, kTitleFrames);
    CameraSetTargetOffset(nullptr, nullptr);
    CameraSetOrbit(w, kOrbitHeight, kOrbitDistance, kOrbitFrames);
    CameraSetMode(kOrbitCamera, 0);
    b.cameraAuto = 0;
    StopTimer();
    DisablePlayerControl(0);
    if (TaskWork* p = Player1()) {
        const float centre[3] = {kArenaPoint.x, kArenaPoint.y, kArenaPoint.z};
        // A limit from before is ended first, so that two do not act on the player at once.
        NyruEndArenaLimit(b.arenaLimit);
        b.arenaLimit = NyruStartArenaLimit(&p->position.x, centre, kArenaRadius);
    }
    CameraSetViewAngle(kViewAngle);
    FreeBGMTask();
    if (Task* music = CreateTask(kTaskFlagTaskWork, 0, NyruDelayedMusicExec)) {
        music->work->mode = kMusic;
        music->work->userWord = kMusicDelay;
    }
    BossState.introFlag = 0;
    NyruGlowVisible = 1;
    r->body.bodyFlags = static_cast<uint16_t>(r->body.bodyFlags & ~Nyru0BodyDrawPass);
    r->body.displayFlags = Nyru0DisplayBody;
}

void WaitForCamera(Task* task) {
    Nyru0Body* r = Record(task);
    if (r == nullptr || CameraOrbitDone() == 0) return;
    CreateBossGauge(0.0f, 0.0f, static_cast<int32_t>(NyruFormTable[0].hitPoints));
    Nyru0BattleBlock.cameraAuto = 1;
    Nyru0Request(task->work, kNyru0ModeWalk);
    CameraSetMode(kGroundCamera, 0);
    r->cameraMode = kGroundCamera;
    StartTimer();
    EnablePlayerControl(0);
    // Made at this point, so the hint task's frame count starts with the fight and leaves out the
    // intro.
    CreateChildTask(kTaskFlagTaskWork | kTaskFlagMotionWork, Nyru0HintExec, task);
}

void SelectCamera(const TaskWork* w, Nyru0Body* r) {
    const TaskWork* p = Player1();
    if (Nyru0BattleBlock.cameraAuto == 0 || BossState.introFlag != 0 || p == nullptr) return;
    // The high camera is for a boss more than 60 above the player. The calls below run just when
    // the choice changes, and the roof entries are hidden as long as the high camera is on.
    const int32_t wanted = w->position.y - p->position.y > kHighAbove ? kHighCamera : kGroundCamera;
    if (wanted == r->cameraMode) return;
    r->cameraMode = wanted;
    CameraSetMode(wanted, 0);
    ShowRoofEntries(wanted != kHighCamera);
    if (wanted == kHighCamera)
        CameraSetTargetOffset(&kHighCameraOffset, nullptr);
    else
        CameraSetTargetOffset(nullptr, nullptr);
}

// The mode switch of the request protocol, at the end of the boss's frame.
void ApplyRequest(Task* task) {
    TaskWork* w = task->work;
    if (BossState.requestedMode == w->mode) return;
    // A mode that has already reached kNyru0SubExit by itself is not exited a second time.
    if (w->subMode != kNyru0SubExit) {
        w->subMode = kNyru0SubExit;
        Nyru0ModeExit(task);
    }
    // Tested again because the exit step may have changed the request; if it now names the current
    // mode, no switch takes place.
    if (BossState.requestedMode == w->mode) return;
    BossState.previousMode = w->mode;
    w->mode = BossState.requestedMode;
    w->subMode = 0;
}

void BossSetUp(Task* task) {
    TaskWork* w = task->work;
    Nyru0Block& b = Nyru0BattleBlock;
    const NyruArt* art = GetNyruArt();
    CamWork.subState = 0;
    // The cast holds as long as the motion control stays at the very start of Nyru0Body.
    auto* r = reinterpret_cast<Nyru0Body*>(InitMotionCtrl(w, sizeof(Nyru0Body)));
    if (r == nullptr) return; // retried next frame
    NyruBody& body = r->body;
    if (CreateCollision(task, kShapes, kShapeCount, kBossKind) != 0 && w->collision != nullptr)
        SetCollisionRadius(w->collision, kBroadRadius);
    body.motion.actions = MotionTable();
    body.motion.requested = 0;
    w->mode = kNyru0ModeWait;
    // Nyru0BossExec takes a set user0.p as the sign that set-up is done, and Nyru0BossDestroy
    // frees the record through it.
    w->user0.p = r;
    BossState.trackedBoss = w;
    BossState.body = &body;
    // Has to come before Nyru0ResetPartScales below, which walks the node list filled here.
    InitArmScaleNodes();
    art->tree->flags &= ~kObjHidden;
    BossState.requestedMode = kNyru0ModeWait;
    std::fill(body.colour, body.colour + 4, 0.0f);
    b.headTwist = CreateTask(kTaskFlagTaskWork, kBossLevel, HeadTwistExec);
    task->destructor = Nyru0BossDestroy;
    Nyru0ResetPartScales();
    NyruDripInit(w, &body, art->drips);
    // This capture call and the restore call in Nyru0BossDestroy are a pair around the use of the
    // puddle model.
    body.wobbleMode = kNyruWobbleCapture;
    NyruBodyWobble(w, &body, art->puddle);
    body.texList = art->form0List;
    NyruBossSetForm(w, &body, 0);
    NyruSetLight();
    SetupBodyMaterials(&body);
    UpdateMotionCtrl(task, &body.motion);
    JoinModelVertexes(task, &body.motion);
    b.deform = NyruBodyDeformCreate(art->tree);
    NyruStartNodePulse(Node(kNyru0BrainNode));
    ShowRoofEntries(true);
    task->display = Nyru0BossDisplay;
    NyruGlowVisible = 0;
    // A request for the current mode is ignored, so mode has to be set above before this call. The
    // switch itself follows later in the frame, in ApplyRequest.
    Nyru0Request(w, kNyru0ModeIntro);
    // Holds the attack chooser back until StartIntro clears it.
    BossState.introFlag = 1;
    NyruStartHalo(task, 1.0f, NyruBodyPoints[0].position, kHaloOffset);
    NyruGlowVisible = 1;
    r->cameraMode = 0;
    RegisterBossTrace(task, &r->cameraMode);
}

void PlaySounds(TaskWork* w) {
    if (const TaskWork* p = Player1()) {
        const float dx = p->position.x - w->position.x, dy = p->position.y - w->position.y,
                    dz = p->position.z - w->position.z;
        // The boss's own sound needs the player within 60, height included; the other two come
        // from fixed places and are asked for whatever the distance.
        if (std::sqrt(dx * dx + dy * dy + dz * dz) < kSoundNear)
            PlaySE3DTimed(kBossSound, w, 1, 0, kSoundLife, w->position.x, w->position.y, w->position.z);
    }
    PlaySE3DTimed(kHeliSound, w, 1, 0, kSoundLife, kHeliSoundAt.x, kHeliSoundAt.y, kHeliSoundAt.z);
    PlaySE3DTimed(kRainSound, w, 1, 0, kSoundLife, kRainSoundAt.x, kRainSoundAt.y, kRainSoundAt.z);
}

} // namespace

// Level tasks ------------------------------------------------------------------------------------------

Nyru0Clip Nyru0LevelClip(int32_t detail) {
    return kLevelClips[std::clamp(detail, 0, 2)];
}

Nyru0Clip Nyru0BackgroundClip(int32_t) {
    // Ignores the detail level: the far plane is -1000 - 1000 = -2000 for all of them.
    return Nyru0Clip{kBackgroundClip.nearClip, kBackgroundClip.farClip - kBackgroundFarMargin};
}

void Nyru0SetFogAndClip() {
    LevelFog = kFog;
    g_backgroundClip = Nyru0BackgroundClip(ClipLevel);
    g_levelClip = Nyru0LevelClip(ClipLevel);
    StageViewSettings.clipNear = g_levelClip.nearClip;
    StageViewSettings.clipFar = g_levelClip.farClip;
    StageViewSettings.skyClipNear = g_backgroundClip.nearClip;
    StageViewSettings.skyClipFar = g_backgroundClip.farClip;
    StageViewSettings.skyScale = VECTOR{1.0f, 1.0f, 1.0f};
}

void Nyru0MasterInit(Task* task) {
    RegisterTaskPointers();
    NyruBossFlagsInit();
    Nyru0CreateBoss();
    NyruEffectsInit();
    Nyru0CreateRainSpawner();
    Nyru0SetFogAndClip();
    // Leaves kNyru0MasterSetUp, so that the set-up above runs once.
    task->work->mode = kNyru0MasterRun;
    PlaySEHeld(kHeldSound, nullptr, 8, 0);
    // Cleared on the first try alone, so a hint already given is not repeated on a retry.
    if (GetRetryCount() == 0) std::fill(Nyru0BattleBlock.hintShown, Nyru0BattleBlock.hintShown + 3, 0);
}

void Nyru0MasterExec(Task* task) {
    CameraAllowFree(0);
    switch (task->work->mode) {
    case kNyru0MasterSetUp:
        Nyru0MasterInit(task);
        break;
    case kNyru0MasterFog:
        FreeBGMTask();
        NyruFogOff();
        break;
    default:
        break;
    }
}

void Nyru0BackgroundExec(Task* task) {
    // The background gets its deeper clip range for this call and the level's range is put back at
    // the end, since the tasks that follow rely on it.
    SetNearFarClip(g_backgroundClip.nearClip, g_backgroundClip.farClip);
    switch (task->work->mode) {
    case kNyru0BackgroundSetUp:
        SetBackgroundColor(static_cast<int32_t>(0xFF000000u), static_cast<int32_t>(0xFF000000u),
                           static_cast<int32_t>(0xFF000000u));
        task->work->mode = kNyru0BackgroundDraw;
        break;
    case kNyru0BackgroundReset:
        task->work->mode = kNyru0BackgroundSetUp;
        break;
    default:
        break;
    }
    SetNearFarClip(g_levelClip.nearClip, g_levelClip.farClip);
}

void Nyru0CreateRainSpawner() {
    Nyru0BattleBlock.rain = CreateTask(kTaskFlagTaskWork, kSpawnerLevel, Nyru0RainSpawnerExec);
}

void Nyru0RainSpawnerExec(Task*) {
    for (int32_t i = 0; i < kRainPerFrame; ++i)
        CreateTask(kTaskFlagTaskWork, kRainLevel, Nyru0RaindropExec);
}

void Nyru0RaindropExec(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kDropStart: {
        const TaskWork* cam = CameraTaskWork;
        const VECTOR c = cam != nullptr ? cam->position : VECTOR{0.0f, 0.0f, 0.0f};
        const float r = Random() * kRainRadius;
        // A sector of 120 degrees, turned with the camera: at a random value of 0.5 the angle is
        // -30 - 60 = -90 degrees, or -16384, less the camera's heading.
        const int32_t angle =
            static_cast<int32_t>((kRainSectorStart - Random() * kRainSector) * 65536.0f / 360.0f) -
            (cam != nullptr ? cam->angle.y : 0);
        w->position = VECTOR{c.x + hxCos(angle) * r, kRainTop, c.z + hxSin(angle) * r};
        w->user1.f = -(Random() * kRainFallRange + kRainFallBase);
        // scale.x holds the height at which the drop ends: the ground, probed from height 5, plus
        // 0.1, and at least 0.1. From 120 at 4 to 6 a frame the fall takes about 20 to 30 frames.
        w->scale.x = std::max(GetGroundHeight(w->position.x, kRainProbe, w->position.z, nullptr) + kRainFloor,
                              kRainFloor);
        w->mode = kDropFall;
        break;
    }
    case kDropFall:
        w->position.y += w->user1.f;
        if (w->scale.x < w->position.y) {
            if (!DrawsSkipped()) DrawStreak(w);
            break;
        }
        // With the boss more than 60 above the player, where SelectCamera picks the high view, the
        // drop ends without a splash.
        if (const TaskWork* boss = BossState.trackedBoss, *p = Player1();
            boss != nullptr && p != nullptr && boss->position.y - p->position.y > kRainSplashAbove) {
            FreeTask(task);
            return;
        }
        w->position.y = w->scale.x;
        w->user0.f = 1.0f;
        w->mode = kDropSplash;
        break;
    case kDropSplash:
        w->user0.f -= kSplashFade;
        if (w->user0.f < 0.0f) {
            FreeTask(task);
            return;
        }
        if (!DrawsSkipped()) DrawSplash(w);
        break;
    default:
        break;
    }
}

void Nyru0HintExec(Task* task) {
    TaskWork* w = task->work;
    // This count runs on during the cool-down, which returns below.
    ++w->user1.i;
    if (w->user0.i > 0) {
        --w->user0.i;
        return;
    }
    const NyruBody* body = BossState.body;
    int32_t due = -1;
    // After 3600 frames the head hint wins while the boss still has 3 or more hit points;
    // otherwise a retry calls for the homing hint. hintShown lets each through a single time, and
    // the next one waits 600 frames.
    if (w->user1.i > kHintLongFight && body != nullptr && body->hitPoints >= kHintHitPoints)
        due = 1;
    else if (GetRetryCount() >= 1)
        due = 0;
    if (due < 0 || Nyru0BattleBlock.hintShown[due] != 0) return;
    Nyru0BattleBlock.hintShown[due] = 1;
    w->user0.i = kHintCoolDown;
    ShowHint(due);
}

// The boss task ----------------------------------------------------------------------------------------

Task* GetNyru0Boss() {
    return g_boss;
}

Nyru0Body* GetNyru0Body(const Task* task) {
    // The exec test makes sure that user0 holds a Nyru0Body, since other tasks use that field for
    // other things. The result is null until BossSetUp has made the record.
    if (task == nullptr || task->work == nullptr || task->exec != Nyru0BossExec) return nullptr;
    return static_cast<Nyru0Body*>(task->work->user0.p);
}

Task* Nyru0CreateBoss() {
    RegisterTaskPointers();
    g_boss = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, kBossLevel, Nyru0BossExec);
    return g_boss;
}

void Nyru0BossExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kNyru0ModeSetUp && w->user0.p == nullptr) {
        BossSetUp(task);
        if (w->user0.p == nullptr) return;
    }
    Nyru0Body* r = Record(task);
    if (r == nullptr) return;
    NyruBody& body = r->body;
    Nyru0Block& b = Nyru0BattleBlock;
    Nyru0ModeDispatch(task);
    if (BossState.introFlag == 0) {
        Nyru0ChooseAttack(w, &body);
    } else {
        NyruGlowVisible = 0;
        if (body.frameCounter > 1 && EV_IsPlaying() == 0 && w->mode != kNyru0ModeSetUp) {
            StartIntro(task, r);
            body.motion.requested = 0;
            // The intro mode is exited here, before the request, and the sub-mode mark keeps
            // ApplyRequest from exiting it again when it switches to the wait mode later in this
            // frame.
            if (w->subMode != kNyru0SubExit) {
                w->subMode = kNyru0SubExit;
                Nyru0ModeExit(task);
            }
            Nyru0Request(w, kNyru0ModeWait);
        }
    }
    if (g_boss != task) return; // freed by its defeat
    const bool armsOut = w->mode == kNyru0ModePunch || w->mode == kNyru0ModeSpin;
    // While the boss punches or spins, the drip parts in the list are hidden; the flag is written
    // anew each frame, so no exit step has to bring them back.
    for (int32_t part : kDripPartsHidden)
        NyruDrips.hidden[part] = armsOut ? 1 : 0;
    ApplyRequest(task);
    SelectCamera(w, r);
    // Bit 0x2 freezes the animation; Nyru0CheckHit clears it, so a hit does not leave the boss
    // stuck in a frozen pose.
    if ((BossState.motionFlags & 0x2) == 0) UpdateMotionCtrl(task, &body.motion);
    JoinModelVertexes(task, &body.motion);
    if ((body.displayFlags & Nyru0DisplayBody) != 0) NyruDripEmit();
    // Points and arm come after the motion update and before the drawing, so that shapes and
    // picture agree on one pose.
    NyruCalcBodyPoints(w, kBodyPoints, BossState.form->bodyHeight);
    NyruAnimateBodyTexture(&body);
    UpdateArmPoints(task, r);
    Nyru0BossDisplay(task);
    if ((body.bodyFlags & Nyru0BodyMayAttack) != 0 && BossState.distanceTravelled > kFootprintStep) {
        NyruCreateMark(kFootprintLevel, kFootprintLife);
        BossState.distanceTravelled = 0.0f;
    }
    if ((body.displayFlags & Nyru0DisplayBody) != 0) r->shadow = DrawShadow(w, kShadowSize);
    w->position.y = std::max(w->position.y, 0.0f);
    ++body.frameCounter;
    GetBossGauge().value = body.hitPoints;
    PlaySounds(w);
    RegisterCollision(w);
    RunChildTasks(task);
    // Done a second time because the child tasks have just run and may have moved the boss.
    w->position.y = std::max(w->position.y, 0.0f);
    if (TaskWork* p = Player1(); p != nullptr && EV_IsPlaying() == 0)
        p->position.y = std::max(p->position.y, 0.0f);
    (void)b;
}

void Nyru0BossDisplay(Task* task) {
    Nyru0Body* r = Record(task);
    if (r == nullptr || DrawsSkipped()) return;
    NyruBody& body = r->body;
    TaskWork* w = task->work;
    const NyruArt* art = GetNyruArt();
    NyruSetEffectMatrixAtTask(w);
    // Control flags and material masks are global, so they are saved here, after the early return,
    // and put back at the end.
    const uint32_t control = hxGetControlFlags();
    const uint32_t andMask = hxGetMaterialAndMask(), orMask = hxGetMaterialOrMask();
    hxSetControlFlags(control | kCtrlAddColour);
    hxSetMaterialAttrMask(andMask & ~kMaskOff, orMask & ~kMaskOff);
    SetTexList(body.texList);
    if ((body.displayFlags & (Nyru0DisplayPuddle | 0x4)) != 0)
        body.bodyFlags |= Nyru0BodyDrawPass;
    else
        body.bodyFlags = static_cast<uint16_t>(body.bodyFlags & ~Nyru0BodyDrawPass);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if ((body.displayFlags & Nyru0DisplayPuddle) != 0) {
        // Below a height scale of 0.2 this first colour value falls from 0 towards -1: a scale of
        // 0.1 gives 0.1 / -0.2 = -0.5.
        body.colour[0] = body.scale[1] >= 0.2f ? 0.0f : (0.2f - body.scale[1]) / -0.2f;
        if (body.hitPoints <= 0.0f && EV_IsActive() == 0) {
            NyruDrawPuddlesShrink(0, &body);
        } else {
            NyruBodyWobble(w, &body, art->puddle);
            hxPushCurrentMatrix();
            hxScale(nullptr, body.scale[0], body.scale[1], body.scale[2]);
            SetMeshSortDraw(kMeshSorted);
            DrawObjectMeshSortedPreset(art->puddle);
            SetMeshSortDraw(0);
            hxPopMatrix1();
        }
    }
    if ((body.displayFlags & Nyru0DisplayBody) != 0) {
        hxPushCurrentMatrix();
        SetMaterialColor(body.colour);
        if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
        if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
        hxRotateY(nullptr, 0x8000 - w->angle.y);
        hxTranslate(nullptr, 0.0f, kBodyLift, 0.0f);
        hxScale(nullptr, w->scale.x, w->scale.y, w->scale.z);
        if (ArmStretched(&body)) {
            // The current matrix holds the same body steps as BodyMatrix, so the arm is drawn
            // where UpdateArmPoints placed its tip.
            const MATRIX arm = ArmMatrix(*hxCurrentMatrix(), r);
            hxPushMatrix(&arm);
            SetMeshSortDraw(kMeshSorted);
            DrawObjectMeshSortedPreset(art->arm);
            SetMeshSortDraw(0);
            hxPopMatrix1();
        }
        NyruDeform* deform = Nyru0BattleBlock.deform;
        if (deform != nullptr && deform->mode == kNyruDeformRun) {
            NyruBodyDeform(deform);
            // Far into the melt the body fades through its colour record's alpha.
            if (body.motion.manual > kMeltAlphaFrom) {
                // The colour is added to the material, so this takes opacity away: with an opacity
                // of 70 a ratio of 0.85 gives -0.35, half of it, and 1.0 gives -0.7, which leaves
                // nothing.
                body.colour[0] = float(NyruFormTable[0].bodyOpacity) * (kMeltAlphaFrom - body.motion.manual) /
                                 kMeltAlphaSpan / 100.0f;
                SetMaterialColor(body.colour);
            }
        }
        if (ACTION* action = NyruPosedAction(&body)) {
            // The callback is global, so it is cleared right after the one draw that wants it.
            hxSetMotionNodeCallback(NyruNodeColorCallback);
            DrawActionMeshSortedPreset(action, body.motion.frame);
            hxSetMotionNodeCallback(nullptr);
        }
        if (NyruPoseBody(&body, kMotionNodes - 1)) NyruDrawDripParts();
        hxPopMatrix1();
    }
    hxPopMatrix1();
    ResetMaterialColor();
    hxSetControlFlags(control);
    hxSetMaterialAttrMask(andMask, orMask);
}

void Nyru0BossDestroy(Task* task) {
    Nyru0Body* r = static_cast<Nyru0Body*>(task->work != nullptr ? task->work->user0.p : nullptr);
    if (g_boss == task) g_boss = nullptr;
    if (BossState.trackedBoss == task->work) BossState.trackedBoss = nullptr;
    Nyru0Block& b = Nyru0BattleBlock;
    if (r == nullptr) return;
    NyruBody& body = r->body;
    // A mode cut short still gets its exit step, unless it has already run.
    if (task->work->subMode != kNyru0SubExit) {
        task->work->subMode = kNyru0SubExit;
        Nyru0ModeExit(task);
    }
    // The texture list belongs to the art and outlives the boss, so the slot this form uses gets
    // the saved texture address back.
    if (body.texList != nullptr && NyruFormTextureSlots[0] < int16_t(body.texList->nbTexture))
        body.texList->textures[NyruFormTextureSlots[0]].texaddr = body.savedTexture;
    b.armNodes[0] = nullptr;
    NyruDripRelease();
    NyruClearLight();
    hxSetMotionNodeCallback(nullptr);
    body.wobbleMode = kNyruWobbleRestore;
    NyruBodyWobble(task->work, &body, GetNyruArt()->puddle);
    NyruBodyRelease(task, body, b.deform);
    // Freeing the twist task also puts the head's points back, through HeadTwistDestroy.
    if (b.headTwist != nullptr) FreeTask(b.headTwist);
    b.headTwist = nullptr;
    StopObjectSE(task->work);
    BossState.introFlag = 0;
    NyruEndArenaLimit(b.arenaLimit);
    b.arenaLimit = nullptr;
    Nyru0ResetPartScales();
    // The pointer goes before the record is freed, because the hint task reads the hit points
    // through it.
    if (BossState.body == &body) BossState.body = nullptr;
    task->work->user0.p = nullptr;
    GameFree(r);
}

// Mode machinery -----------------------------------------------------------------------------------------

void Nyru0Request(TaskWork* work, uint8_t m) {
    if (work == nullptr || work->mode == m) return;
    // Just notes the wish; the mode changes in ApplyRequest, and with several requests in a frame
    // the last one wins.
    BossState.requestedMode = m;
    BossState.previousMode = work->mode;
}

void Nyru0RequestWithFollowUp(TaskWork* work, uint8_t m, uint8_t followUp) {
    // Tested here as well, so that an ignored request leaves the follow-up mode as it was.
    if (work == nullptr || work->mode == m) return;
    Nyru0Request(work, m);
    BossState.followUpMode = followUp;
}

void Nyru0SetShapeSet(TaskWork* work, int32_t set) {
    // A negative set brings back the last one. The choice is remembered even when there is no
    // collider to apply it to.
    if (set < 0) set = g_lastShapeSet;
    set = std::clamp(set, 0, int32_t(Nyru0ShapesNone));
    g_lastShapeSet = set;
    if (work == nullptr || work->collision == nullptr) return;
    for (int32_t i = 0; i < kShapeCount && i < work->collision->shapeCount; ++i) {
        if (kShapeSets[set][i] != 0)
            EnableCollisionShape(work, i);
        else
            DisableCollisionShape(work, i);
    }
    CollisionShape* sweep =
        work->collision->shapeCount > Nyru0ShapeSweep ? &work->collision->shapes[Nyru0ShapeSweep] : nullptr;
    if (sweep == nullptr) return;
    if (set == Nyru0ShapesSpin) {
        sweep->offset.y = 5.0f;
        sweep->b = 5.0f;
    } else if (set == Nyru0ShapesJump) {
        sweep->offset.y = 2.0f;
        sweep->a = 5.0f;
        sweep->b = 2.0f;
    }
}

void Nyru0ModeDispatch(Task* task) {
    TaskWork* w = task->work;
    // Hits are answered here for walk, punch and spin, after the mode's own step, so a hit's
    // request replaces one that the step made in the same frame.
    switch (w->mode) {
    case kNyru0ModeWait:
        WaitForCamera(task);
        break;
    case kNyru0ModeWalk:
        Nyru0WalkState(task);
        Nyru0CheckHit(w);
        break;
    case kNyru0ModeJump:
        Nyru0JumpState(task);
        break;
    case kNyru0ModePunch:
        Nyru0PunchState(task);
        Nyru0CheckHit(w);
        break;
    case kNyru0ModeDamage:
        Nyru0DamageState(task);
        break;
    case kNyru0ModeSink:
        Nyru0SinkState(task);
        break;
    case kNyru0ModeSpin:
        Nyru0SpinState(task);
        Nyru0CheckHit(w);
        break;
    case kNyru0ModeRoof:
        Nyru0RoofState(task);
        break;
    case kNyru0ModeMoveToPlayer:
        Nyru0MoveToPlayerState(task);
        break;
    case kNyru0ModeMoveAway:
        Nyru0MoveAwayState(task);
        break;
    case kNyru0ModeKnockDown:
        Nyru0KnockDownState(task);
        break;
    case kNyru0ModeIntro:
    case kNyru0ModeIntro2:
        Nyru0SetShapeSet(w, Nyru0ShapesNone);
        break;
    default:
        break;
    }
}

void Nyru0ModeExit(Task* task) {
    // Works on the mode still in work->mode, so it has to run before the switch. Callers set
    // kNyru0SubExit first, which marks the exit as done.
    switch (task->work->mode) {
    case kNyru0ModePunch:
        Nyru0PunchExit(task);
        break;
    case kNyru0ModeSpin:
        Nyru0SpinExit(task);
        break;
    case kNyru0ModeSink:
        Nyru0SinkExit(task);
        break;
    case kNyru0ModeDamage:
        Nyru0DamageExit(task);
        break;
    case kNyru0ModeKnockDown:
        Nyru0KnockDownExit(task);
        break;
    default:
        break;
    }
}

int32_t Nyru0AttackTrigger(TaskWork* work, NyruBody* body, float range) {
    // Counts calls, not attacks, and goes on counting when the test below fails. An attack within
    // range needs 181 calls since the last such one; a player closer than 30 sets it off at once,
    // which does not reset the count by itself.
    ++BossState.form0Word;
    const TaskWork* p = Player1();
    if (work == nullptr || body == nullptr || p == nullptr || (body->bodyFlags & Nyru0BodyMayAttack) == 0)
        return 0;
    const float dx = p->position.x - work->position.x, dy = p->position.y - work->position.y,
                dz = p->position.z - work->position.z;
    const float d = std::sqrt(dx * dx + dy * dy + dz * dz);
    bool trigger = false;
    if (d < range && BossState.form0Word >= 181) {
        BossState.form0Word = 0;
        trigger = true;
    }
    if (d < 30.0f) trigger = true;
    if (!trigger) return 0;
    Nyru0RequestWithFollowUp(work, kNyru0ModePunch, work->mode);
    return 1;
}

void Nyru0ChooseAttack(TaskWork* work, NyruBody* body) {
    if (work == nullptr || body == nullptr) return;
    // Cut to a whole number: 2.5 counts as 2 and 0.5 as 0, which means no more attacks.
    const int32_t hp = static_cast<int32_t>(body->hitPoints);
    const uint8_t mode = work->mode;
    if (mode == kNyru0ModeWalk) {
        const float range = hp >= 3 ? 80.0f : 120.0f;
        if (hp < 1 || Nyru0AttackTrigger(work, body, range) == 0) return;
        if (hp >= 3) {
            BossState.repeatCounter = 2;
        } else {
            // Replaces the follow-up mode that Nyru0AttackTrigger has just set, so it has to come
            // after that call.
            BossState.followUpMode = kNyru0ModeSpin;
            BossState.repeatCounter = 3;
        }
        return;
    }
    if (mode != kNyru0ModeSpin || work->subMode != kNyru0SubExit || hp < 1 || hp > 2) return;
    bool roof = false;
    // With one hit point left, the spins that bring the count to an even number end in a jump
    // marked 2; the count is not raised at two hit points.
    if (hp == 1) roof = (++Nyru0BattleBlock.spinCount & 1) == 0;
    const TaskWork* p = Player1();
    uint8_t next = kNyru0ModeWalk;
    if (roof) {
        work->userByte = 2;
        next = kNyru0ModeJump;
    } else if (p != nullptr) {
        const float dx = p->position.x - work->position.x, dy = p->position.y - work->position.y,
                    dz = p->position.z - work->position.z;
        if (std::sqrt(dx * dx + dy * dy + dz * dz) < 50.0f) {
            work->userByte = 4;
            next = kNyru0ModeJump;
        }
    }
    Nyru0RequestWithFollowUp(work, next, mode);
}

void Nyru0CheckHit(TaskWork* work) {
    if (work == nullptr || (work->flags & CollisionWorkDamaged) == 0) return;
    // Cleared so that one hit is answered once.
    work->flags = static_cast<uint16_t>(work->flags & ~CollisionWorkDamaged);
    BossState.motionFlags = static_cast<uint8_t>(BossState.motionFlags & ~0x3);
    // High up or in sub-mode 4 the boss is knocked down, with its present mode as the follow-up;
    // otherwise it takes the damage and then moves away.
    if (work->subMode == 4 || work->position.y >= kHighAbove)
        Nyru0RequestWithFollowUp(work, kNyru0ModeKnockDown, work->mode);
    else
        Nyru0RequestWithFollowUp(work, kNyru0ModeDamage, kNyru0ModeMoveAway);
    if (TaskWork* p = Player1()) {
        // The bounce is given in the player's own axes and turned to the world, so its direction
        // follows the player's heading.
        VECTOR v = kBounce;
        LocalToWorldVector(p, &v);
        SetPlayerVelocity(0, v.x, v.y, v.z);
    }
}

void Nyru0AddHeadWobble(float v) {
    // The sum is capped at 2 before the 0.6, so the result is at most 1.2: from 0, adding 1 gives
    // 0.6 and adding 5 gives 1.2.
    Nyru0BattleBlock.twistAmplitude = std::min(Nyru0BattleBlock.twistAmplitude + v, kTwistMax) * kTwistKeep;
}

void Nyru0ResetPartScales() {
    for (OBJECT** n = Nyru0BattleBlock.armNodes; *n != nullptr; ++n)
        (*n)->scl = VECTOR{1.0f, 1.0f, 1.0f};
}

void Nyru0SetHeadBlend(int32_t v) {
    if (BossState.body != nullptr) SetHeadBlend(BossState.body, v);
}

float Nyru0Ground(const TaskWork* work, float x, float z) {
    if (work == nullptr) return 0.0f;
    // Probes from 4 above the boss's own height, and the result is at least 0, the same floor that
    // the frame step keeps.
    return std::max(GetGroundHeight(x, work->position.y + 4.0f, z, nullptr), 0.0f);
}

VECTOR Nyru0PointOppositePlayer(int32_t* angle) {
    const float* c = NyruFormTable[0].second;
    const TaskWork* p = Player1();
    const VECTOR at = p != nullptr ? p->position : VECTOR{c[0], c[1], c[2]};
    // The bearing from the player to the form's second point is carried on 60 units past it, so
    // the result lies on the far side from the player.
    const int32_t a = NyruBearing(at.x, at.z, c[0], c[2]);
    if (angle != nullptr) *angle = a;
    return VECTOR{c[0] + 60.0f * hxCos(a), c[1], c[2] + 60.0f * hxSin(a)};
}

int32_t Nyru0NearestRoofPoint(const VECTOR& from) {
    int32_t best = 0;
    float bestD = 0.0f;
    for (int32_t i = 0; i < 8; ++i) {
        const VECTOR& r = kNyru0RoofPoints[i];
        const float dx = r.x - from.x, dy = r.y - from.y, dz = r.z - from.z;
        // Squared distances are enough for comparing. On a tie the lower index stays.
        const float d = dx * dx + dy * dy + dz * dz;
        if (i == 0 || d < bestD) {
            best = i;
            bestD = d;
        }
    }
    return best;
}

int32_t Nyru0JumpFrames(float peak, float startHeight, float targetHeight) {
    // The numbers fit a fall of g = 0.0272222 a frame squared: 0.054444443 is 2g and 36.734695 is
    // 1/g, so u is the take-off speed for the peak. A peak of 20 between equal heights gives u =
    // 1.0435 and 2 * 1.0435 * 36.73 = 76.6, so 76 frames.
    const float u = std::sqrt(peak * 0.054444443f);
    // A target above the peak would make this negative; at 0 the result is the time up to the
    // peak.
    const float disc = std::max(u * u - (targetHeight - startHeight) * 0.054444443f, 0.0f);
    return std::max(static_cast<int32_t>((u + std::sqrt(disc)) * 36.734695f), 1);
}
