/*
 * Three tasks carry the battle. VaskorMaster creates the boss, title, music and sea once, and
 * VaskorBgExec sets up the view and then draws the sky and queues the sea. VaskorBossExec advances
 * one mode byte from intro to stage clear and calls the flight machine, the hit check or the
 * defeat steps as that mode demands. The boss's state lives in a heap record hung on its task,
 * while g_battle and the hint and camera blocks are shared by the functions here. The record is
 * reached through GetVaskorWork, which yields null for other tasks, so the helpers that use it do
 * nothing without a live boss.
 */
#include "bosses/vaskor.h"

#include "Advertise/bitmaptext.h"
#include "Advertise/hints.h"
#include "bosses/bossstate.h"
#include "bosses/vaskoreffects.h"
#include "bosses/vaskorflight.h"
#include "collision/camera.h"
#include "collision/camerainstalled.h"
#include "collision/cameraspecial.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/shadow.h"
#include "content/vaskorart.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/motionmatrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "mainloop.h"
#include "music.h"
#include "objects/hintorb.h"
#include "objects/placedobject.h"
#include "objects/specialdraw.h"
#include "orv/AppMain.h"
#include "pad.h"
#include "player/playercontrol.h"
#include "player/playerframe.h"
#include "player/playertables.h"
#include "player/supporttasks.h"
#include "render/stagelights.h"
#include "render/texlist.h"
#include "soundqueue.h"
#include "stageclear.h"
#include "stageload.h"
#include "task.h"

#include <algorithm>
#include <cmath>

// The jet's flicker ------------------------------------------------------------------------------------

namespace {

constexpr int32_t kFlickerFrames = 3;

// Counts before it compares, so a period of 0 or 1 steps on each call. With period 3 the counter
// reads 1, 2, then 3, which resets it to 0 and moves the frame on. It is a template because the
// model frames are 32-bit and the sprite frames 16-bit.
template <typename Frame> void Step(int32_t* counter, int32_t period, Frame* frame) {
    if (++*counter < period) return;
    *counter = 0;
    *frame = static_cast<Frame>((*frame + 1) % kFlickerFrames);
}

} // namespace

void VaskorJetFlicker(VaskorJet* jet) {
    if (jet == nullptr) return;
    for (int i = 0; i < kVaskorFlameModels; ++i)
        Step(&jet->modelCounters[i], jet->modelPeriods[i], &jet->modelFrames[i]);
    for (int i = 0; i < kVaskorGlowSprites; ++i)
        Step(&jet->spriteCounters[i], jet->spritePeriods[i], &jet->spriteFrames[i]);
}

// The battle -------------------------------------------------------------------------------------------

VaskorHints VaskorHintBlock = {};
VaskorCamera VaskorCamPreset = {};

namespace {

constexpr uint32_t kBossKind = 2;
// Must match the rows of kShapes and the columns of kShapeSets, since one index runs through both.
constexpr int32_t kShapeCount = 7;
constexpr VECTOR kStartPosition{832.0f, 185.0f, 1000.0f};
constexpr int8_t kStartHitPoints = 3;
constexpr int32_t kInvulnerableFrames = 60;
constexpr uint16_t kFightFramesTop = 65535;
constexpr uint16_t kHintFrame = 5400; // 90 seconds
constexpr float kDeathHeight = 90.0f;
constexpr int32_t kBattleMusic = 8;
constexpr int32_t kMusicRuns = 3;
constexpr int32_t kHintVoice = 1577;
constexpr uint32_t kHintFrames = 250;
constexpr int32_t kVoiceOnePointLeft = 176, kVoiceHit = 172;
constexpr int32_t kHitSound = 463, kBreakSound = 464, kEngineSound = 457;
constexpr int32_t kEngineSoundVolume = 120, kEngineSoundFrames = 7;
// A bit mask and not a period: the sound is renewed when the low three bits of the frame counter
// are 0, which is one frame in eight. The 8-bit counter wraps at 256, a multiple of 8, so the
// rhythm holds across the wrap.
constexpr uint8_t kEngineEvery = 7;
constexpr VECTOR kBounce{-2.0f, 2.0f, 0.0f};
constexpr int32_t kOrbitCamera = 52, kFightCamera = 53;
constexpr float kOrbitHeight = 25.0f, kOrbitDistance = 55.0f;
constexpr int32_t kOrbitFrames = 180;
constexpr float kTitleX = -1.0f, kTitleY = 240.0f;
constexpr int32_t kTitleDelay = 120;
constexpr int32_t kGaugeUnits = 3;
constexpr float kFollowX = 2.5f, kFollowY = 1.5f;
// The shake's envelope is half a sine wave. From phase 1 two fast steps reach 16387, just past the
// peak at 0x4000, and the slow step of 728 then lets it die away over 23 more frames until it
// passes 0x8000 and is set to 0.
constexpr int32_t kShakeFast = 0x2001, kShakeSlow = 0x2D8, kShakeTurnover = 0x4000, kShakeEnd = 0x8000;
// 4369 units of a 65536-unit turn, so one swing takes about 15 frames.
constexpr int32_t kShakeAngleStep = 0x1111;
constexpr float kShakeSize = 2184.0f;
// 546 units a frame, so one full bob takes about 120 frames.
constexpr int32_t kHoverStep = 0x222;
constexpr float kHoverSize = 10.0f;
constexpr int32_t kAngleMask = 0xFFFF;
constexpr float kCraftScale = 2.0f;
constexpr float kPilotDrop = -0.73f;
constexpr float kPodShift = 38.16f, kPodClip = 2.0f;
constexpr uint32_t kBodyControlFlags = 16;
constexpr int32_t kSortedFlag = 1;
constexpr float kShadowSize = 3.0f;
constexpr int32_t kDefeatTimerStart = 600, kDefeatWaitFrames = 180, kDefeatRepeats = 3, kPodHoverFrames = 180;
constexpr int32_t kBreakSpin = 1456, kBreakStagger = 12;
constexpr float kBreakSpeed = 1.0f;

// The sky, the sea and the view of act 0, one row per detail setting.
struct ViewRow {
    VECTOR skyScale;
    float skyNear, skyFar;
    float clipNear, clipFar;
    LevelFogRecord fog;
};
constexpr LevelFogRecord kFog{-50.0f, -8000.0f, 0xFF3A5253u, 1};
// Indexed by the clamped ClipLevel. Only the far clip differs between the rows, coming nearer from
// -3500 to -2000.
constexpr ViewRow kViewRows[3] = {
    {{1.0f, 1.0f, 1.0f}, -1.0f, -6500.0f, -1.0f, -3500.0f, kFog},
    {{1.0f, 1.0f, 1.0f}, -1.0f, -6500.0f, -1.0f, -2500.0f, kFog},
    {{1.0f, 1.0f, 1.0f}, -1.0f, -6500.0f, -1.0f, -2000.0f, kFog},
};
// Depths are negative here, so subtracting the margin moves the sky's far plane outward: -6500
// becomes -7500.
constexpr float kSkyFarMargin = 1000.0f;
constexpr int32_t kSeaStrip = 0;
constexpr VECTOR kSeaOrigin{-4000.0f, -418.5f, 0.0f};
constexpr uint8_t kSeaRows = 90, kSeaNodes = 20;
constexpr float kSeaSpacing = 256.0f, kSeaSway = 100.0f;
constexpr float kSeaDepth = -7952.0f;
constexpr int32_t kSeaSwayRate = 64;
constexpr float kSeaLowerDrop = -40.0f;
constexpr int32_t kSeaLowerTexture = 100, kSeaUpperTexture = 101;
constexpr int32_t kBlendSource = 8, kBlendAdd = 10;

constexpr CollisionShape Sphere(VECTOR at, float r, uint8_t damage) {
    return CollisionShape{0, ShapeSphere, 0x77, damage, ShapeDamageable, at, r, 0.0f, 0.0f, 0.0f, {0, 0, 0}};
}
const CollisionShape kShapes[kShapeCount] = {
    Sphere({0.0f, 0.0f, 0.0f}, 22.0f, 0x20),     Sphere({28.0f, 0.0f, 0.0f}, 16.0f, 0x2C),
    Sphere({-28.0f, 0.0f, 0.0f}, 16.0f, 0x2C),   Sphere({0.0f, 0.0f, 0.0f}, 24.0f, 0x26),
    Sphere({0.0f, 0.0f, -88.0f}, 24.0f, 0x2C),   Sphere({28.0f, 4.0f, -58.0f}, 18.0f, 0x2C),
    Sphere({-28.0f, 4.0f, -58.0f}, 18.0f, 0x2C),
};
// Rows are indexed by VaskorShapesNone, VaskorShapesFlight and VaskorShapesCrashed, columns by the
// shapes above. In flight only the 24-unit spheres at the centre and at z -88 are on; once
// crashed, the centre one gives way to three smaller spheres side by side and the two at z -58
// join in.
constexpr uint8_t kShapeSets[3][kShapeCount] = {
    {0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 1, 1, 0, 0},
    {1, 1, 1, 0, 1, 1, 1},
};

// Rows follow VaskorCamStart, VaskorCamTurn, VaskorCamDive and VaskorCamCrash. The factor scales
// the follow limits in VaskorCameraUpdate: 100 gives 250 by 150, while 1 gives 2.5 by 1.5.
constexpr VaskorCamera kCamPresets[4] = {
    {100.0f, {0.0f, 10.0f, 40.0f}},
    {4.0f, {0.0f, 10.0f, 40.0f}},
    {1.0f, {0.0f, 40.0f, 100.0f}},
    {1.0f, {0.0f, 10.0f, 40.0f}},
};

// The hint: attack the pilot's vehicle when it comes close. Six text languages, the sixth repeating
// the second.
const StageHintPage kHintJapanese[] = {{"Norimono ga chikaku ni kitara kougeki suru no da!", kHintFrames},
                                       {nullptr, 0}};
const StageHintPage kHintEnglish[] = {{"Attack his vehicle when it comes close to you!", kHintFrames},
                                      {nullptr, 0}};
const StageHintPage kHintFrench[] = {{"Attaque son engin quand il s'approche de toi !", kHintFrames},
                                     {nullptr, 0}};
const StageHintPage kHintSpanish[] = {{"Ataca su vehiculo cuando se acerque a ti.", kHintFrames},
                                      {nullptr, 0}};
const StageHintPage kHintGerman[] = {{"Greif sein Fahrzeug an, wenn es dir nahe kommt!", kHintFrames},
                                     {nullptr, 0}};
const BossHint kHints[kBossTextLanguages] = {{kHintJapanese, kHintVoice}, {kHintEnglish, kHintVoice},
                                             {kHintFrench, kHintVoice},   {kHintSpanish, kHintVoice},
                                             {kHintGerman, kHintVoice},   {kHintEnglish, kHintVoice}};

// The boss task's creation and destruction maintain the two task pointers. The view is a copy of
// the chosen row with its sky far plane already moved out, written by VaskorBgSetup and read at
// each sky draw.
struct BattleBlock {
    Task* boss;
    Task* jet;
    ViewRow view;
};
BattleBlock g_battle = {};

// Filled on the first call and kept from then on, so the art must already hold its motions when
// the first boss is created. The boss's motion controller keeps a pointer to this table, which is
// why it is static.
ActionEntry* ActionTable() {
    static ActionEntry table[kVaskorMotions] = {};
    static bool made = false;
    if (!made) {
        struct Row {
            uint8_t play, next;
            float speed;
        };
        // The next column of rows 3, 5, 7 and 9 names the row itself, and that of the others names
        // hover. VaskorDefeat depends on the crash row leading to hover, because it counts its
        // repeats when hover is current.
        constexpr Row kRows[kVaskorMotions] = {{4, 0, 0.5f}, {4, 0, 0.5f},  {4, 0, 0.5f}, {15, 3, 0.5f},
                                               {6, 0, 0.5f}, {15, 5, 0.5f}, {6, 0, 2.0f}, {15, 7, 0.5f},
                                               {6, 0, 0.5f}, {15, 9, 0.5f}, {6, 0, 0.5f}, {4, 0, 0.5f}};
        const VaskorArt* art = GetVaskorArt();
        for (int32_t i = 0; i < kVaskorMotions; ++i)
            table[i] = ActionEntry{
                art->motions[i], static_cast<uint8_t>(kVaskorNodes), kRows[i].play, kRows[i].next, 0, 1.0f,
                kRows[i].speed};
        made = true;
    }
    return table;
}

VaskorWork* Work(const Task* task) {
    return GetVaskorWork(task);
}

TaskWork* Player() {
    return PlayerTaskWorks[0];
}

// Any one bit of the ground mask is enough. Without a player the answer is false, so the defeat
// steps that wait for a landing keep waiting.
bool PlayerOnGround() {
    const TaskWork* p = Player();
    return p != nullptr && (p->flags & kTaskWorkGroundMask) != 0;
}

// Music ------------------------------------------------------------------------------------------------

void MusicExec(Task* task) {
    // The task's own user word counts its runs. The run that brings it to 3 starts the music and
    // removes the task, so the music is set once.
    if (++task->work->user0.i < kMusicRuns) return;
    SetBGM(kBattleMusic);
    DestroyTask(task);
}

void VaskorMusicStart() {
    CreateBGMTask();
    CreateTask(kTaskFlagTaskWork, 4, MusicExec);
}

// Sky and sea ------------------------------------------------------------------------------------------

void VaskorSeaInit() {
    InitBossSea(kSeaStrip, kSeaOrigin, kSeaRows, kSeaNodes, kSeaSpacing, kSeaSway);
}

void VaskorDrawSea(void* argument) {
    // The late-draw queue calls this after VaskorBgDisplay has returned, so the level is checked
    // again before the strip is touched.
    if (GetGameState().level != kVaskorLevel || argument == nullptr) return;
    const auto& h = *static_cast<const QuadStripHeader*>(argument);
    SuspendFog();
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendAdd);
    SetLevelTexList();
    // The phase gains 64 units a frame, so a full sway takes 1024 frames. The product is unsigned
    // and may wrap: 2 to the 32nd is a whole number of 65536-unit turns, so the sway does not
    // jump.
    const float s =
        hxSin(static_cast<int32_t>(GetMainLoopBlock().frameCounter * static_cast<uint32_t>(kSeaSwayRate))) *
        h.userFloat;
    hxPushCurrentMatrix();
    DrawBossSeaCopies(h, s, kSeaLowerDrop, kSeaLowerTexture, kSeaUpperTexture);
    hxPopMatrix1();
    RestoreFog();
}

void VaskorBgSetup() {
    // The clamp keeps an out-of-range detail setting inside the three rows.
    const ViewRow& row = kViewRows[std::clamp(ClipLevel, 0, 2)];
    g_battle.view = row;
    g_battle.view.skyFar = row.skyFar - kSkyFarMargin;
    LevelFog = row.fog;
    StageViewSettings.clipNear = row.clipNear;
    StageViewSettings.clipFar = row.clipFar;
    StageViewSettings.skyClipNear = row.skyNear;
    StageViewSettings.skyClipFar = g_battle.view.skyFar;
    StageViewSettings.skyScale = row.skyScale;
}

void VaskorBgDisplay(Task*) {
    if (DrawsSkipped()) return;
    const ViewRow& v = g_battle.view;
    // The sky lies beyond the stage's far plane, so it gets its own clip range and no fog. Both
    // are put back below before the sea is queued; otherwise what is drawn next would use the
    // sky's settings.
    SetNearFarClip(v.skyNear, v.skyFar);
    SuspendFog();
    const VaskorArt* art = GetVaskorArt();
    if (const TaskWork* cam = CameraTaskWork) {
        SetTexList(art->skyList);
        hxPushCurrentMatrix();
        // The sky follows the camera in x and z, so the player can never fly nearer to it. Its
        // height stays at 0, so it does not rise or sink with the camera.
        hxTranslate(nullptr, cam->position.x, 0.0f, cam->position.z);
        hxScale(nullptr, v.skyScale.x, v.skyScale.y, v.skyScale.z);
        DrawObjectClip(art->sky, std::max({v.skyScale.x, v.skyScale.y, v.skyScale.z}));
        hxPopMatrix1();
    }
    RestoreFog();
    SetNearFarClip(v.clipNear, v.clipFar);
    // Queued even when there is no camera and the sky was left out. The strip header must have
    // been filled by VaskorSeaInit, which the master runs in its start mode.
    LateDrawCallback(VaskorDrawSea, &GetQuadStripTable().header[kSeaStrip], kSeaDepth, 1);
}

void EmptyDestructor(Task*) {}

// Hint -------------------------------------------------------------------------------------------------

void HintTimerExec(Task* task) {
    if (--task->work->user0.i <= 0) FreeTask(task);
}
void HintTimerDestroy(Task*) {
    // Clearing the word in the destructor lets the voices return when the timer task is destroyed,
    // and not only when its 250 frames have run down.
    VaskorHintBlock.speaking = 0;
}

void VaskorShowHint() {
    if (Task* timer = CreateTask(kTaskFlagTaskWork, 1, HintTimerExec)) {
        timer->work->user0.i = static_cast<int32_t>(kHintFrames);
        timer->destructor = HintTimerDestroy;
    }
    VaskorHintBlock.speaking = 1;
    ShowBossHint(kHints, GetScreenSettings().language);
}

void VaskorCheckHint(VaskorWork* r) {
    // The hint needs at least one retry, 5400 counted frames, no earlier hint in this try and no
    // contact with the craft so far. The frame count includes the intro, because VaskorBossExec
    // counts in all modes.
    if (GetRetryCount() <= 0 || r->fightFrames < kHintFrame || r->hintShown != 0 ||
        VaskorHintBlock.notWanted != 0)
        return;
    VaskorHintBlock.notWanted = 1;
    r->hintShown = 1;
    VaskorShowHint();
}

// Boss -------------------------------------------------------------------------------------------------

void VaskorCameraUpdate(const TaskWork* w) {
    const TaskWork* p = Player();
    if (p == nullptr) return;
    // Half the way from craft to player, so adding it to the craft's position gives the midpoint.
    // With the craft at x 832 and the player at 1000 the offset is 84 and the midpoint 916.
    const VECTOR half{(p->position.x - w->position.x) * 0.5f, (p->position.y - w->position.y) * 0.5f,
                      (p->position.z - w->position.z) * 0.5f};
    CameraSetTargetOffset(&half, &VaskorCamPreset.offset);
    const float clamp[3] = {kFollowX * VaskorCamPreset.k, kFollowY * VaskorCamPreset.k, 0.0f};
    CameraSetFollowVectors(nullptr, nullptr, clamp);
}

void VaskorWaitStart(Task* task) {
    // The craft has no active shapes and the player no control until the orbit is done; then
    // shapes, gauge, camera and control all change in this one frame.
    if (CameraOrbitDone() == 0) return;
    task->work->mode = kVaskorModeFight;
    VaskorShapesSetMode(task, VaskorShapesFlight);
    CreateBossGauge(0.0f, 0.0f, kGaugeUnits);
    CameraSetMode(kFightCamera, 0);
    EnableControl();
}

void VaskorCheckHit(Task* task, VaskorWork* r) {
    TaskWork* w = task->work;
    if ((w->flags & CollisionWorkDamaged) == 0 || r->hitPoints <= 0) return;
    // The flag is cleared even while the craft is invulnerable, so a contact made then cannot
    // count as a hit once the blinking ends.
    w->flags = static_cast<uint16_t>(w->flags & ~CollisionWorkDamaged);
    if (TaskWork* p = Player()) {
        VECTOR v = kBounce;
        // The bounce is given in the player's own axes and turned into world space, so its
        // direction depends on the way the player faces. It comes before the invulnerability test,
        // so a contact that costs no hit point still throws the player off.
        LocalToWorldVector(p, &v);
        SetPlayerVelocity(0, v.x, v.y, v.z);
    }
    VaskorHintBlock.notWanted = 1;
    if (r->invulnerable != 0) return;
    PlaySE(kHitSound, nullptr, 0, 0);
    r->invulnerable = kInvulnerableFrames;
    // Each hit also makes the next sets longer: from 1 volley at the start to 2 after the first
    // hit and 3 after the second.
    ++r->volleysPerSet;
    --r->hitPoints;
    if (r->hitPoints < 1) {
        VaskorJetSetMode(kVaskorJetDieOut);
        VaskorBurnCreate(&w->position);
        // The craft may be in the middle of an arc or a dive, so this mode lets the flight machine
        // finish before the fall begins.
        w->mode = kVaskorModeDefeated;
    }
    VaskorPlayVoice(VaskorHitVoice(r->hitPoints));
}

void VaskorHover(TaskWork* w, VaskorWork* r) {
    // The mask keeps the phase within one turn. The height then moves at most 10 units to either
    // side of hoverBase.
    r->hoverAngle = (r->hoverAngle + kHoverStep) & kAngleMask;
    w->position.y = r->hoverBase - kHoverSize * hxSin(r->hoverAngle);
}

// These steps share flightState with the flight machine. kDefeatStart has to equal VaskorSetStart,
// because the fall begins with the value the flight machine ended on.
enum : int32_t { kDefeatStart, kDefeatMotions, kDefeatWait, kDefeatBreak, kDefeatPodRise, kDefeatPod };

void VaskorDefeat(Task* task, VaskorWork* r) {
    TaskWork* w = task->work;
    switch (r->flightState) {
    case kDefeatStart:
        r->frameTimer = kDefeatRepeats;
        r->defeatTimer = kDefeatTimerStart;
        r->flightState = kDefeatMotions;
        [[fallthrough]];
    case kDefeatMotions:
        // A frame that finds hover current costs one count: 3 to 2 and 2 to 1 ask for the crash
        // motion, and 1 to 0 goes on to the break. On other frames the long timer runs instead, so
        // after 600 of them a player on the ground can also bring the break about.
        if (r->ctrl.current == VaskorMotionHover) {
            if (--r->frameTimer <= 0)
                r->flightState = kDefeatBreak;
            else
                r->ctrl.requested = VaskorMotionCrash;
        } else if (--r->defeatTimer < 1 && PlayerOnGround()) {
            r->defeatTimer = kDefeatWaitFrames;
            r->flightState = kDefeatWait;
        }
        break;
    case kDefeatWait:
        if (--r->defeatTimer <= 0) r->flightState = kDefeatBreak;
        break;
    case kDefeatBreak: {
        const VaskorArt* art = GetVaskorArt();
        VaskorBreakApartCreate(VaskorBreakApartParams{art->bossList, art->craft, &w->position, &w->angle,
                                                      VaskorPieceTrail, kBreakSpin, kBreakSpeed,
                                                      kBreakStagger});
        PlaySE(kBreakSound, nullptr, 0, 0);
        VaskorBurnStop();
        // From here VaskorBossDisplay draws the pod with the still pilot in place of the whole
        // craft. The bob starts at phase 0 around the present height, so the pod does not jump
        // when it takes over.
        r->broken = 1;
        r->frameTimer = 0;
        r->hoverAngle = 0;
        r->hoverBase = w->position.y;
        r->flightState = kDefeatPodRise;
        [[fallthrough]];
    }
    case kDefeatPodRise:
        VaskorHover(w, r);
        // The step changes on the 181st frame. VaskorBossExec waits for kDefeatPod and a player on
        // the ground before it clears the stage.
        if (++r->frameTimer > kPodHoverFrames) r->flightState = kDefeatPod;
        break;
    case kDefeatPod:
        VaskorHover(w, r);
        break;
    default:
        break;
    }
}

void VaskorDrawShadow(Task* task) {
    TaskWork* w = task->work;
    const VECTOR saved = w->position;
    hxPushCurrentMatrix();
    // The unit matrix takes the camera out of the result, so node 0's translation comes out in
    // world coordinates. The work's position is swapped for it during the shadow draw, which takes
    // the work, and must be restored because flight and collision use the same field.
    hxUnitMatrix(nullptr);
    VaskorSetMatrix(task);
    MATRIX m{};
    VaskorNodeMatrix(task, 0, &m);
    hxPopMatrix1();
    w->position = VECTOR{m.m[3][0], m.m[3][1], m.m[3][2]};
    DrawShadow(w, kShadowSize);
    w->position = saved;
}

void VaskorShake(VaskorWork* r) {
    // A phase of 0 means no shake: its sine is 0, so pitchShake becomes 0 too. The phase is reset
    // before it is used once it passes half a turn, where the sine would turn negative and flip
    // the shake.
    if (r->shakePhase > 0) {
        r->shakePhase += r->shakePhase < kShakeTurnover ? kShakeFast : kShakeSlow;
        if (r->shakePhase > kShakeEnd) r->shakePhase = 0;
    }
    r->shakeAngle += kShakeAngleStep;
    int32_t s = static_cast<int32_t>(hxSin(r->shakeAngle) * hxSin(r->shakePhase) * kShakeSize);
    // The swing to the negative side is cut to four tenths, so 2184 one way, about 12 degrees, is
    // at most 873 the other way.
    if (s < 0) s = s * 4 / 10;
    r->pitchShake = s;
}

void VaskorEngineSound(Task* task, VaskorWork* r) {
    TaskWork* w = task->work;
    if (w->mode == kVaskorModeFalling || w->mode == kVaskorModeEnd) {
        // Also drops a request made before the fall, so the engine does not sound once more.
        r->engineSound = 0;
    } else {
        if ((r->engineFrames++ & kEngineEvery) == 0) r->engineSound = 1;
    }
    if (r->engineSound == 0) return;
    PlaySEFollowTimed(kEngineSound, task, 1, kEngineSoundVolume, kEngineSoundFrames, w);
    r->engineSound = 0;
}

ACTION* CurrentAction(const VaskorWork* r) {
    // A motion number outside the table falls back to hover, so the lookup stays in range.
    const uint16_t m = r->ctrl.current < kVaskorMotions ? r->ctrl.current : 0;
    return r->ctrl.actions[m].action;
}

void DrawPilot(const VaskorWork* r, bool still) {
    const VaskorArt* art = GetVaskorArt();
    SetTexList(art->pilotList);
    hxPushCurrentMatrix();
    // The matrix already holds the craft's scale of 2, so the drop is 1.46 units in the world.
    hxTranslate(nullptr, 0.0f, kPilotDrop, 0.0f);
    const uint16_t m = r->ctrl.current;
    // The pilot plays his own motion at the craft's frame number, which keeps the two in step. A
    // motion without a pilot version, and the pod after the break, use the still model.
    ACTION* own = !still && m < kVaskorMotions ? art->pilotMotions[m] : nullptr;
    if (own != nullptr)
        DrawActionPolySorted(own, r->ctrl.frame, kSortedFlag);
    else
        DrawObjectPolySorted(art->pilot, kSortedFlag);
    hxPopMatrix1();
}

void VaskorDrawBody(const VaskorWork* r) {
    const VaskorArt* art = GetVaskorArt();
    SetTexList(art->bossList);
    DrawActionPolySorted(CurrentAction(r), r->ctrl.frame, kSortedFlag);
    DrawPilot(r, false);
}

void VaskorDrawPod(const VaskorWork* r) {
    const VaskorArt* art = GetVaskorArt();
    SetTexList(art->bossList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, kPodShift, 0.0f, 0.0f);
    DrawObjectClip(art->pod, kPodClip);
    // Popped before the pilot is drawn, so the sideways shift of the pod does not move him.
    hxPopMatrix1();
    DrawPilot(r, true);
}

} // namespace

// Shared operations ------------------------------------------------------------------------------------

void VaskorSetCamPreset(int32_t preset) {
    VaskorCamPreset = kCamPresets[std::clamp(preset, 0, 3)];
}

void VaskorShapesSetMode(Task* task, int32_t set) {
    if (task == nullptr || task->work == nullptr || task->work->collision == nullptr) return;
    const uint8_t* row = kShapeSets[std::clamp(set, 0, 2)];
    // Bounded by the record's own shape count as well as the table, so a shorter collision record
    // is not overrun.
    for (int32_t i = 0; i < kShapeCount && i < task->work->collision->shapeCount; ++i) {
        if (row[i] != 0)
            EnableCollisionShape(task->work, i);
        else
            DisableCollisionShape(task->work, i);
    }
}

void VaskorFlightStop(Task* task) {
    if (VaskorWork* r = Work(task)) r->flightState = VaskorSetStart;
}

int32_t VaskorIsYXZ(const Task* task) {
    const VaskorWork* r = Work(task);
    if (r == nullptr) return 0;
    const uint8_t mode = task->work->mode;
    return (mode == kVaskorModeFight || mode == kVaskorModeDefeated) && r->flightState > VaskorAim ? 1 : 0;
}

void VaskorSetMatrix(const Task* task) {
    const VaskorWork* r = Work(task);
    if (r == nullptr) return;
    const TaskWork* w = task->work;
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    // VaskorBossExec gives the collision shapes the matching rotation flag from the same test;
    // changing one without the other would turn the shapes away from the drawn craft.
    if (VaskorIsYXZ(task)) {
        hxRotateYXZ(nullptr, w->angle.x, w->angle.y, w->angle.z);
    } else {
        RotateAnglesZXY(&w->angle);
    }
    // Shake and roll come after the craft's own rotation, so they turn about its own axes and not
    // the world's.
    if (r->pitchShake) hxRotateX(nullptr, r->pitchShake);
    if (r->roll) hxRotateZ(nullptr, r->roll);
    hxScale(nullptr, kCraftScale, kCraftScale, kCraftScale);
}

void VaskorNodeMatrix(const Task* task, int32_t n, MATRIX* out) {
    const VaskorWork* r = Work(task);
    if (r == nullptr || out == nullptr) return;
    // Node matrices build on whatever matrix is current: the caller must apply VaskorSetMatrix
    // first, as the shadow does, to get the node's place on the craft. Without a record the output
    // is left as it was.
    CalcMotionMatrices(nullptr, CurrentAction(r), r->ctrl.frame, kVaskorNodes - 1, nullptr);
    GetMotionNodeMatrix(std::clamp(n, 0, kVaskorNodes - 1), out);
}

void VaskorPlayVoice(int32_t n) {
    if (VaskorHintBlock.speaking == 0) PlayVoice(n);
}

int32_t VaskorHitVoice(int32_t hitPoints) {
    return hitPoints == 1 ? kVoiceOnePointLeft : kVoiceHit;
}

// Level tasks ------------------------------------------------------------------------------------------

void VaskorMaster(Task* task) {
    CameraAllowFree(0);
    TaskWork* w = task->work;
    switch (w->mode) {
    case kVaskorMasterStart:
        VaskorBossCreate();
        CreateBitmapText("VASKOR", kTitleX, kTitleY, kTitleDelay);
        VaskorMusicStart();
        w->mode = kVaskorMasterRun;
        CameraAllowFree(0);
        VaskorSeaInit();
        // Cleared only on the first try, so a hint already started or a contact already made still
        // counts after a retry.
        if (GetRetryCount() == 0) VaskorHintBlock.notWanted = 0;
        break;
    case kVaskorMasterFog:
        SuspendFog();
        break;
    default:
        break;
    }
}

void VaskorBgExec(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kVaskorBackgroundStart:
        VaskorBgSetup();
        task->display = VaskorBgDisplay;
        task->destructor = EmptyDestructor;
        w->mode = kVaskorBackgroundShown;
        // Draws at once, so the frame that sets up the view also shows the sky.
        VaskorBgDisplay(task);
        break;
    case kVaskorBackgroundShown:
        VaskorBgDisplay(task);
        break;
    case kVaskorBackgroundReset:
        // Only rewinds the mode; the setup runs again on the next call.
        w->mode = kVaskorBackgroundStart;
        break;
    default:
        break;
    }
}

// The boss task ----------------------------------------------------------------------------------------

VaskorWork* GetVaskorWork(const Task* task) {
    // The destructor serves as the type tag: only a task carrying this one has a VaskorWork behind
    // its user word. VaskorBossCreate therefore sets it before anything asks for the record.
    if (task == nullptr || task->work == nullptr || task->destructor != VaskorBossDestroy) return nullptr;
    return static_cast<VaskorWork*>(task->work->user0.p);
}

Task* GetVaskorBoss() {
    return g_battle.boss;
}

Task* VaskorBossCreate() {
    Task* task = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, 1, VaskorBossExec);
    if (task == nullptr) return nullptr;
    task->display = VaskorBossDisplay;
    task->destructor = VaskorBossDestroy;
    g_battle.boss = task;
    TaskWork* w = task->work;
    // One block serves as both motion controller and boss record, which works only while ctrl is
    // the first member of VaskorWork.
    auto* r = static_cast<VaskorWork*>(static_cast<void*>(InitMotionCtrl(w, sizeof(VaskorWork))));
    if (r == nullptr) return task; // without its record the boss does nothing
    w->user0.p = r;
    BossState.trackedBoss = w;
    w->position = kStartPosition;
    w->mode = kVaskorModeIntro;
    r->ctrl.actions = ActionTable();
    r->ctrl.frame = 0.0f;
    r->volleysPerSet = 1;
    r->broken = 0;
    r->engineSound = 1;
    r->hitPoints = kStartHitPoints;
    r->playerKilled = 0;
    if (CreateCollision(task, kShapes, kShapeCount, kBossKind) != 0)
        VaskorShapesSetMode(task, VaskorShapesNone);
    VaskorGlowInit(&r->glow);
    r->setCount = -1;
    r->flightState = VaskorSetStart;
    w->angle.y = VaskorFacePlayer(w);
    // The craft turns to the player, and the player gets the negated heading.
    if (TaskWork* p = Player()) p->angle.y = -w->angle.y;
    w->angle.x = 0;
    w->angle.z = 0;
    g_battle.jet = VaskorJetCreate(task);
    CameraSetOrbit(w, kOrbitHeight, kOrbitDistance, kOrbitFrames);
    CameraSetMode(kOrbitCamera, 0);
    VaskorSetCamPreset(VaskorCamStart);
    // Needs the action table and start frame set above, and readies the motion before the first
    // draw.
    UpdateMotionCtrl(task, &r->ctrl);
    r->hintShown = 0;
    r->fightFrames = 0;
    VaskorHintBlock.speaking = 0;
    r->defeatTimer = 0;
    RegisterBossTrace(task, &r->flightState);
    return task;
}

void VaskorBossExec(Task* task) {
    TaskWork* w = task->work;
    VaskorWork* r = Work(task);
    if (r == nullptr) return;
    // Stops at the top value. A wrap to 0 would put the count below the hint's 5400 frames again.
    if (r->fightFrames != kFightFramesTop) ++r->fightFrames;
    VaskorCameraUpdate(w);
    if (r->invulnerable != 0) --r->invulnerable;
    // Blinks two frames on and two off: from 60 the counter drops to 59 and 58, which skip the
    // draw, then 57 and 56, which draw. At 0 the test passes, so the craft shows steadily.
    if ((r->invulnerable & 3) <= 1) VaskorBossDisplay(task);
    UpdateMotionCtrl(task, &r->ctrl);
    switch (w->mode) {
    case kVaskorModeIntro:
        // Repeated on each intro frame and placed before VaskorWaitStart, so that the
        // EnableControl of the last intro frame has the final word.
        DisableControl();
        VaskorWaitStart(task);
        break;
    case kVaskorModeFight:
        VaskorFlight(task, w);
        VaskorCheckHit(task, r);
        VaskorCheckHint(r);
        break;
    case kVaskorModeDefeated:
        VaskorFlight(task, w);
        // The flight machine returns to this state when its sequence is over, which also leaves
        // the defeat at its first step.
        if (r->flightState == VaskorSetStart) {
            VaskorFlightStop(task);
            w->mode = kVaskorModeFalling;
        }
        break;
    case kVaskorModeFalling:
        VaskorDefeat(task, r);
        if (r->flightState == kDefeatPod && PlayerOnGround()) w->mode = kVaskorModeClear;
        break;
    case kVaskorModeClear:
        // The mode moves on in the same frame, so the stage clear is begun once; the defeat step
        // still runs so that the pod keeps bobbing.
        BeginStageClear();
        w->mode = kVaskorModeEnd;
        VaskorDefeat(task, r);
        break;
    case kVaskorModeEnd:
        VaskorDefeat(task, r);
        break;
    default:
        break;
    }
    r->glow.owner = task;
    VaskorGlowUpdate(&r->glow);
    VaskorDrawShadow(task);
    GetBossGauge().value = static_cast<float>(r->hitPoints);
    if (CollisionInfo* info = w->collision) {
        // The rotation order can change from one frame to the next, so the flag is renewed before
        // the shapes are registered for this frame.
        SetAllCollisionShapeFlag(info, ShapeRotateYZX, VaskorIsYXZ(task) != 0);
        RegisterCollision(w);
    }
    // Runs after the draw above, so a new shake angle shows in the next frame.
    VaskorShake(r);
    VaskorEngineSound(task, r);
    // Below height 90 the player has fallen from the arena. The intro is exempt, and playerKilled
    // limits the kill to one for each boss task.
    if (w->mode >= kVaskorModeFight && r->playerKilled == 0) {
        if (const TaskWork* p = Player(); p != nullptr && p->position.y < kDeathHeight) {
            KillPlayer(0);
            r->playerKilled = 1;
        }
    }
}

void VaskorBossDisplay(Task* task) {
    VaskorWork* r = Work(task);
    if (r == nullptr || DrawsSkipped()) return;
    VaskorGlowDraw(&r->glow);
    SetupLighting(0);
    // The control flags are saved before the body's own are switched on and restored at the end,
    // so they do not leak into later draws.
    SaveControlFlags();
    EnableControlFlags(kBodyControlFlags);
    SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
    hxPushCurrentMatrix();
    VaskorSetMatrix(task);
    if (r->broken != 0)
        VaskorDrawPod(r);
    else
        VaskorDrawBody(r);
    hxPopMatrix1();
    SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
    ResetMaterialColor();
    RestoreControlFlags();
    SetupLighting(0);
}

void VaskorBossDestroy(Task* task) {
    TaskWork* w = task->work;
    if (g_battle.boss == task) g_battle.boss = nullptr;
    if (w == nullptr) return;
    StopObjectSE(w);
    VaskorWork* r = static_cast<VaskorWork*>(w->user0.p);
    if (r == nullptr) return;
    // The controller lives inside the record, so it has to release what it holds before the record
    // is freed.
    r->ctrl.mode = kCtrlRelease;
    UpdateMotionCtrl(task, &r->ctrl);
    // The jet keeps a pointer to this task as its owner, so it goes together with the boss.
    if (g_battle.jet != nullptr) {
        VaskorJetDestroyTask();
        g_battle.jet = nullptr;
    }
    w->user0.p = nullptr;
    GameFree(r);
}
