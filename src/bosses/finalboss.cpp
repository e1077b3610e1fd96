/*
 * Runs the final boss's body as one task and owns its attacks and effects. Each frame the body
 * steps its mode's script, takes over a requested mode, advances the motion, caches the posed
 * positions of its mouth, glow and attach nodes, draws itself and last runs its child tasks, which
 * aim from those positions. A script works through numbered steps in subMode and ends by
 * requesting the next mode. BossState carries the requests, while Nyru7BattleBlock carries the
 * phase, arena and beam settings. Beam, spears and orbs report a hit through the one shared
 * knock-back routine.
 */
#include "bosses/finalboss.h"

#include "Advertise/bitmaptext.h"
#include "angleutil.h"
#include "bosses/bossstate.h"
#include "bosses/finalbattle.h"
#include "bosses/finalcity.h"
#include "bosses/nyrumelt.h"
#include "bosses/nyruservices.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/hitquery.h"
#include "content/finalbattleart.h"
#include "content/finalbattletex.h"
#include "content/modelkit.h"
#include "editmode.h"
#include "event/event.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "host/random.h"
#include "lib3d/action.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/motionmatrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/sortdraw.h"
#include "lib3d/trig.h"
#include "pad.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playervelocity.h"
#include "player/playerwork.h"
#include "render/stagelights.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"
#include "taskhandle.h"
#include "vibration.h"
#include "vy/vy_primitives.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr uint8_t kFormIndex = 4;
// A bit in the task work's flags that keeps the roar sound to one play per roar; ModeRoar clears
// it in its first step and sets it when the sound starts.
constexpr uint16_t kRoarPlayed = 0x100;
constexpr uint32_t kNodeHidden = 0x8;
constexpr int32_t kHeadNode = 21, kMouthNode = 15, kGlowNode = 13;
// Given in the glow node's own space and transformed by its posed matrix, so the glow point turns
// and tilts with the node.
constexpr VECTOR kGlowOffset{-100.0f, -150.0f, 0.0f};
// The launch points of the seven spears: entry 0 is for the spear that follows the player, entries
// 1 to 6 are for the fan around it.
constexpr int32_t kAttachNodes[7] = {16, 10, 9, 12, 11, 4, 6};
// These nodes stay hidden in normal play. ShowAll also uncovers them, so each call of it here is
// followed by hiding this list again.
constexpr int32_t kHiddenNodes[4] = {30, 31, 29, 28};
constexpr int32_t kAlphaNodes[8] = {1, 2, 3, 5, 7, 8, 13, 14};
constexpr int32_t kSpinNodes[4] = {33, 34, 35, 36};
// Added to the four spin nodes' y angles each frame, with 65536 to a turn: 3276 takes about 20
// frames for a full turn, 1638 about 40, and the second node stands still.
constexpr int32_t kSpinSteps[4] = {3276, 0, 1638, 1638};
constexpr float kSpinSortDistance = -6000.0f;
constexpr int32_t kBodyLighting = 6;

// The values index the table built by Actions, which takes the motions in this same order from the
// art, so neither can be reordered alone.
enum : uint16_t {
    kMotionIdle = 0,
    MotionStand = 1,
    kMotionRoar = 2,
    kMotionRoar2 = 3,
    kMotionSpearsUp = 4,
    kMotionSpearsThrow = 5,
    kMotionSpearsBack = 6,
    kMotionOrbs = 7,
    kMotionBeam = 8,
    kMotionCutsceneBeam = 9,
    kMotionLaunched = 10,
};

// The roar frames are frames of the motion, not game frames; ModeRoar compares them with the
// motion's current frame.
constexpr int32_t kRoarSound = 446, kRoarFrame = 40, kRoar2Frame = 16;
constexpr int32_t kLaunchedSound = 447, kRideSound = 449, kRideRenew = 2;
constexpr int32_t kNearSound = 1047, kNearSoundFrames = 10;
constexpr float kNearSoundRange = 400.0f;
constexpr int32_t kRiseSound = 452, kRiseSoundVolume = 320;
// At 0.5 a frame the way from 0 to 119 takes 238 frames; ModeSink runs the same range backwards.
constexpr float kRiseStep = 0.5f, kRiseTop = 119.0f;
constexpr int32_t kRiseFadeFrames = 120;
constexpr int32_t kBeamTurn = 18;
// The breath list's frames: the beam's (1 onwards), the break particles' (9), the rings' (19) and the
// mouth glow's (35), the spear glow's (51).
constexpr uint32_t kBreathBeamFirst = 1, kBreathBreakFirst = 9, kBreathRingFirst = 19, kBreathGlowFirst = 35,
                   kBreathSpearGlowFirst = 51, kBreathBeamCapFirst = 5;
constexpr int32_t kGlowSound = 430, kBeamSound = 439;
// Motion frames at which ModeBeam takes its next step: mouth glow, rings, beam, dissolve. They
// must rise in this order, because each step waits only for its own frame. The line below holds
// the cutscene's set.
constexpr float kBeamGlowFrame = 12.0f, kBeamRingFrame = 28.0f, kBeamStartFrame = 36.0f,
                kBeamEndFrame = 86.0f;
constexpr float kCutGlowFrame = 92.0f, kCutRingFrame = 102.0f, kCutBeamFrame = 110.0f, kCutEndFrame = 160.0f;
constexpr float kBeamGrowth = 15.0f, kBeamHeight = 100.0f, kBeamOver = 1.05f;
constexpr int32_t kWhirlEvery = 4;
constexpr int32_t kWhirlFrame = kNyru7FlashFirst;
constexpr float kBubbleBrightness = 0.3f;
constexpr int32_t kSpearWait = 180;
// Motion frames at which orbs 0, 1 and 2 leave. ModeOrbs indexes this by the number already
// released, so the values must rise.
constexpr float kOrbFrames[3] = {31.0f, 56.0f, 81.0f};
constexpr int32_t kHitSound = 447, kHitVolume = 127, kHitSoundA = 445, kHitSoundB = 450;
constexpr float kKnockSpeed = 3.5f, kKnockUp = 1.0f;
constexpr int16_t kPhase2Countdown = 60, kPhase2CountdownLow = 30;
constexpr int16_t kNoInputFrames = 30;

// The hit table: node, wait, bursts, sparks, burst radius, burst scale, flags (1 sound 445, 2 sound 450,
// 4 vibration).
struct HitRow {
    // A negative node ends the table and sends the boss to its broken mode.
    int8_t node;
    // The wait is counted in frames from this row to the next. Rows with wait 0 run in the same
    // frame as the row after them, which makes several pieces break off together.
    uint8_t wait, bursts, sparks;
    float radius, scale;
    uint8_t flags;
};
// The first three rows run in one frame, since only the third has a wait. Fourteen rows wait 8
// frames each, so the end row is reached 112 frames after the first row. The body nodes vanish in
// this order, and the row for node 7 is the big one with 8 bursts and 30 sparks.
constexpr HitRow kHitRows[kNyru7HitRows] = {
    {15, 0, 1, 6, 0, 1, 2},     {19, 0, 0, 0, 0, 1, 0},     {17, 8, 0, 0, 0, 1, 4},
    {18, 0, 0, 0, 0, 1, 0},     {20, 0, 0, 0, 0, 1, 0},     {21, 8, 1, 6, 0, 1, 1},
    {22, 0, 1, 6, 0, 1, 0},     {23, 0, 0, 0, 0, 1, 0},     {24, 8, 1, 6, 0, 1, 0},
    {25, 0, 0, 0, 0, 1, 0},     {26, 8, 1, 6, 0, 1, 0},     {27, 0, 0, 0, 0, 1, 0},
    {13, 8, 1, 6, 0, 1, 2},     {14, 0, 0, 0, 0, 1, 0},     {1, 8, 2, 6, 50, 1, 0},
    {2, 0, 2, 0, 50, 1, 0},     {16, 0, 1, 6, 0, 1, 0},     {3, 0, 0, 0, 0, 1, 0},
    {5, 0, 0, 0, 0, 1, 0},      {4, 8, 1, 0, 0, 1, 1},      {6, 0, 1, 0, 0, 1, 0},
    {9, 0, 1, 0, 0, 1, 0},      {10, 0, 1, 0, 0, 1, 0},     {11, 8, 1, 0, 0, 1, 0},
    {12, 0, 1, 0, 0, 1, 0},     {7, 8, 8, 30, 300, 2, 2},   {8, 0, 0, 0, 0, 2, 4},
    {36, 8, 1, 0, 0, 0.75f, 0}, {41, 0, 1, 0, 0, 0.75f, 0}, {35, 8, 1, 0, 0, 0.75f, 0},
    {40, 0, 1, 0, 0, 0.75f, 0}, {34, 8, 1, 0, 0, 0.75f, 0}, {39, 0, 1, 0, 0, 0.75f, 0},
    {33, 8, 1, 0, 0, 0.75f, 0}, {38, 0, 1, 0, 0, 0.75f, 0}, {32, 8, 1, 0, 0, 0.75f, 2},
    {37, 0, 1, 0, 0, 0.75f, 0}, {-1, 0, 0, 0, 0, 0, 0},
};

// The streets between the arena positions: a closed route; each arena index uses a stretch of it.
constexpr int32_t kRoutePoints = 24;
// The last entry repeats the first and closes the loop. It also gives point 23 a successor, which
// the knock-back search needs because it reads the point after the nearest one.
constexpr float kRoute[kRoutePoints + 1][2] = {
    {98.0f, -8852.0f},   {95.4f, -8833.7f},   {57.9f, -8569.2f},   {42.0f, -8414.6f},   {33.0f, -8010.4f},
    {33.0f, -846.9f},    {60.8f, -297.3f},    {511.1f, -5.1f},     {1081.6f, 19.0f},    {2825.6f, 19.0f},
    {3387.9f, -118.6f},  {4326.7f, -822.1f},  {4695.6f, -1273.7f}, {4763.3f, -1833.7f}, {4728.4f, -6238.8f},
    {4644.1f, -6729.6f}, {4355.4f, -7116.8f}, {4016.1f, -7421.4f}, {3573.4f, -7496.2f}, {2326.7f, -7522.6f},
    {1966.9f, -7613.1f}, {1687.8f, -7817.3f}, {510.7f, -8827.8f},  {380.9f, -8891.1f},  {98.0f, -8852.0f},
};
// First and last point of each arena's stretch, both included. A last point may be 23 at most,
// since the segment that starts there ends at entry 24.
constexpr int32_t kRouteRanges[kNyru7ArenaCount][2] = {{0, 7}, {13, 23}, {6, 13}};
// Distance from the route's centre line within which a position counts as being in the street.
constexpr float kStreetHalfWidth = 120.0f;

// Attacks.
constexpr CollisionShape kBeamShape{0,     ShapeTube, 119,  162,  0x600,    {0.0f, 0.0f, 0.0f},
                                    40.0f, 0.0f,      0.0f, 0.0f, {0, 0, 0}};
constexpr CollisionShape kSpearShape{0,     ShapeTube, 119,  162,  0x600,    {0.0f, 0.0f, 0.0f},
                                     36.0f, 300.0f,    0.0f, 0.0f, {0, 0, 0}};
constexpr CollisionShape kOrbShape{0,     ShapeCylinder, 119,  162,  0x400,    {0.0f, 0.0f, 0.0f},
                                   75.0f, 200.0f,        0.0f, 0.0f, {0, 0, 0}};
constexpr uint32_t kAttackKind = 4;
// Steps of the beam's width per frame: it opens to 4 in about 30 frames and closes in about 10.
constexpr float kBeamWiden = 0.133333f, kBeamShrink = 0.4f, kBeamFullWidth = 4.0f;
constexpr float kBeamSizeB = 0.45f, kBeamCentre = -0.9f;
// Segments are modelled short and stretched by 4 along x, so one covers kBeamSpacing world units.
// Offsets applied under that scale have to be divided by 4 again.
constexpr float kBeamScaleX = 4.0f, kBeamSpacing = kNyru7BeamSegment * kBeamScaleX, kBeamCapBack = 45.0f;
constexpr int32_t kBeamMaxSegments = 256;
constexpr uint32_t kEndFrames = 8;
constexpr float kBreakSpacing = 10.0f, kBreakFrames = 10.0f;
constexpr int32_t kBreakMost = 1024;
constexpr int32_t kBeamScroll = 70, kBeamScrollWrap = 255 * 64;
constexpr float kBeamRadius = 1000000.0f;
// A spear starts slow, gains a push of 1.4 towards its target each frame and is then set to a
// speed of 20. The stop distance is squared: 160000 is 400 units.
constexpr float kSpearStart = 1.4f, kSpearGain = 1.4f, kSpearSpeed = 20.0f, kSpearStopSq = 160000.0f;
constexpr float kSpearTip = 60.0f, kSpearWater = -30.0f;
constexpr int32_t kSpearSound = 440, kSpearSplashSound = 443;
constexpr float kSpearRangeSq = 7010.0f * 7010.0f;
constexpr float kOrbGrowth = 6.0f, kOrbWobble = 120.0f, kOrbScaleStep = 1.0f / 15.0f, kOrbFullScale = 2.0f;
// A wobble step of 910 in 65536 gives one full swing about every 72 frames.
constexpr int32_t kOrbLife = 600, kOrbWobbleStep = 910, kOrbSound = 441;
constexpr float kWhirlShrink = 1.2f, kWhirlMinRadius = 50.0f, kWhirlTravel = 5.0f, kWhirlEnd = 530.0f;
constexpr float kWhirlAhead = 200.0f, kWhirlScaleStep = 1.0f / 30.0f;

struct Battle {
    TaskHandle body;
    // One slot more than there are nodes, for the null that closes the list.
    OBJECT* nodes[kNyru7BodyNodes + 1];
    // The eight fading nodes and a closing null, the form in which the alpha calls take them.
    OBJECT* alpha[9];
};
// Shared by the body's helpers and refilled by each body set-up, so it describes the body that was
// set up last.
Battle g = {};

// Built on the first call, because the motions come from the loaded art; later calls return the
// same table, which the body's motion control keeps pointing to.
ActionEntry* Actions() {
    static ActionEntry table[kNyru7Motions] = {};
    static bool made = false;
    if (!made) {
        struct Row {
            uint8_t play, next;
        };
        // Each row says how a motion plays and which one comes next. Motion 4, the spears' raise,
        // plays once and goes on to motion 5, the throw, which then returns to 0; ModeSpears
        // relies on this and never requests the throw itself. The other single motions fall back
        // to idle, which ModeRoar uses as its end signal.
        constexpr Row kRows[kNyru7Motions] = {{kCtrlLoop, 0}, {kCtrlLoop, 1}, {kCtrlOnce, 0}, {kCtrlOnce, 0},
                                              {kCtrlOnce, 5}, {kCtrlOnce, 0}, {kCtrlOnce, 0}, {kCtrlOnce, 0},
                                              {kCtrlOnce, 0}, {kCtrlOnce, 0}, {kCtrlLoop, 10}};
        const Nyru7Art* art = GetNyru7Art();
        for (int32_t i = 0; i < kNyru7Motions; ++i)
            table[i] = ActionEntry{art->motions[i],
                                   static_cast<uint8_t>(kNyru7BodyNodes),
                                   static_cast<uint8_t>(kRows[i].play),
                                   kRows[i].next,
                                   0,
                                   1.0f,
                                   1.0f};
        made = true;
    }
    return table;
}

// Gives a value from 0 up to but not including 1, as long as the source stays within 0 to 32767.
// Scaled by 65536 it gives an angle anywhere on the circle.
float Random() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

// Direction from the first point to the second in the ground plane, with 65536 to a turn, measured
// from +x towards +z: straight along +z gives 16384. The result can be negative, so callers that
// need 0 to 65535 mask it.
int32_t Bearing(float x0, float z0, float x1, float z1) {
    return static_cast<int32_t>(std::atan2(z1 - z0, x1 - x0) * 65536.0f / 6.283184f);
}

TaskWork* Player() {
    return PlayerTaskWorks[0];
}

Nyru7Body* Rec(const Task* task) {
    return GetNyru7Body(task);
}

// Only files a request. The current motion changes when the motion control is updated later in the
// frame, and not at all while the body is frozen, which is why the scripts have a step that waits
// with MotionIs.
void SetMotion(Nyru7Body* r, uint16_t m) {
    r->body.motion.requested = m;
}
bool MotionIs(const Nyru7Body* r, uint16_t m) {
    return r->body.motion.current == m;
}
float Frame(const Nyru7Body* r) {
    return r->body.motion.frame;
}

// An index outside the body gives null, so hit rows and lists can pass node numbers without a
// check of their own.
OBJECT* Node(int32_t i) {
    return i >= 0 && i < kNyru7BodyNodes ? g.nodes[i] : nullptr;
}
// The flag is set on the model's own nodes, so it outlasts the mode that set it and has to be
// undone explicitly.
void Hide(int32_t i, bool hide) {
    if (OBJECT* n = Node(i)) n->flags = hide ? n->flags | kNodeHidden : n->flags & ~kNodeHidden;
}
void ShowAll() {
    for (int32_t i = 0; i < kNyru7BodyNodes; ++i)
        Hide(i, false);
}
void HideList(const int32_t* list, int32_t n, bool hide) {
    for (int32_t i = 0; i < n; ++i)
        Hide(list[i], hide);
}

// Done: the script's last step and, unless already idle, the mode that follows.
void Done(TaskWork* w, uint8_t next) {
    // The exit step stops the script from acting again. The mode itself is changed by the body
    // exec, which compares the requested mode with the running one after the script returns.
    w->subMode = kNyru7StepExit;
    if (w->mode != kNyru7ModeIdle) BossRequestMode(next);
}

// Sets every material of the model's tree to texture `texture` of `list` and makes that list current: the
// breath effects run through the frames of the breath list, the end effects through their own list
// (their models are drawn at once, so each draw sees its own frame).
void UseListFrame(OBJECT* model, TEXLIST* list, uint32_t texture) {
    SetTexList(list);
    SetNyru7TreeTexture(model, texture);
}

void UseBreathFrame(OBJECT* model, uint32_t texture) {
    UseListFrame(model, GetNyru7Art()->breath, texture);
}

// Small effects -------------------------------------------------------------------------------------------

// The additive sprites of the water-burst list (puff, flash and bubble frames) and of the breath list (the
// beam's break): one frame entry per texture of the longer list.
constexpr uint32_t kEffectFrames = std::max(kNyru7WaterExpTextures, kNyru7BreathTextures);
// Filled by the first sprite drawn. Entry i shows texture i, so a frame number is directly a
// texture number of whichever list is set.
SpriteAnimEntry g_effectFrames[kEffectFrames] = {};
// One record serves all effect sprites; list and size are overwritten before each draw and hold no
// state between calls.
SpriteRecord g_effectSprite{{0.0f, 0.0f, 0.0f}, 1.0f, 1.0f, 0, nullptr, g_effectFrames};
constexpr int32_t kEffectSpriteFlags = 0x22; // translucent, tinted by the material colour
constexpr int16_t kEffectSpriteSize = 32;
constexpr float kPuffStep = 1.0f / 3.0f;
constexpr int32_t kFlashEvery = 4, kFlashFrameTime = 4;
constexpr float kSparkGravity = 0.027222f;

void DrawListSprite(TEXLIST* list, uint32_t textures, const VECTOR& at, int32_t frame, float size,
                    float brightness) {
    if (DrawsSkipped()) return;
    // A width of 0 means the table has not been filled yet; once written, the entries are never
    // changed.
    if (g_effectFrames[0].width == 0)
        for (int16_t i = 0; i < static_cast<int16_t>(kEffectFrames); ++i)
            g_effectFrames[i] = SpriteAnimEntry{kEffectSpriteSize,
                                                kEffectSpriteSize,
                                                kEffectSpriteSize / 2,
                                                kEffectSpriteSize / 2,
                                                0,
                                                0,
                                                255,
                                                255,
                                                i};
    g_effectSprite.texList = list;
    g_effectSprite.sx = g_effectSprite.sy = size;
    // Both blend factors are changed for this sprite and set back to 8 and 6 below, together with
    // the material colour, so that later draws are not affected.
    SetBlendMode(0, 10);
    SetBlendMode(1, 10);
    SetMaterialARGB(brightness, brightness, brightness, brightness);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, at.x, at.y, at.z);
    // The clamp keeps a frame that has run past its animation on the last texture instead of
    // reading beyond the list.
    DrawSprite3D(&g_effectSprite, std::clamp<int32_t>(frame, 0, int32_t(textures) - 1), kEffectSpriteFlags);
    hxPopMatrix1();
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    ResetMaterialColor();
}

void DrawEffectSprite(const VECTOR& at, int32_t frame, float size, float brightness) {
    DrawListSprite(GetNyru7Art()->waterExp, kNyru7WaterExpTextures, at, frame, size, brightness);
}

// A puff of a burst: the 16 frames once, a third of a frame each frame.
void PuffExec(Task* task) {
    TaskWork* w = task->work;
    // A third of a frame at a time makes the 16 frames last about 48 game frames.
    w->user0.f += kPuffStep;
    if (w->user0.f >= static_cast<float>(kNyru7PuffFrames)) {
        FreeTask(task);
        return;
    }
    DrawEffectSprite(w->position, static_cast<int32_t>(w->user0.f), w->scale.x, 1.0f);
}

void Puff(const VECTOR& at, float scale) {
    if (Task* t = CreateTask(kTaskFlagTaskWork, 3, PuffExec)) {
        // Position and size travel in the task's work, since the exec gets nothing else. If no
        // task can be had, the puff is simply left out.
        t->work->position = at;
        t->work->scale.x = scale;
    }
}

// A spark's flash: frames 16 to 23, four frames each, where the spark dropped it.
void FlashExec(Task* task) {
    TaskWork* w = task->work;
    const int32_t frame = w->user0.i++ / kFlashFrameTime;
    if (frame >= kNyru7FlashFrames) {
        FreeTask(task);
        return;
    }
    DrawEffectSprite(w->position, kNyru7FlashFirst + frame, w->scale.x, 1.0f);
}

// A spark of the hit sequence: thrown up and out, falling, dropping a flash every fourth frame.
void SparkExec(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    // The first frame picks the throw: a speed of 2 to 4, a climb of 30 to 75 degrees and any
    // direction around. The spark flies in the same frame, so it is never seen resting at its
    // start.
    if (w->mode == kNyru7SparkStart) {
        const float speed = 2.0f + 2.0f * Random();
        const int32_t z = static_cast<int32_t>((30.0f + 45.0f * Random()) * 65536.0f / 360.0f);
        const int32_t y = static_cast<int32_t>(Random() * 65536.0f);
        m->speed = VECTOR{hxCos(z) * hxCos(y) * speed, hxSin(z) * speed, hxCos(z) * hxSin(y) * speed};
        w->scale.x = 0.5f + Random();
        w->mode = kNyru7SparkFly;
    }
    m->speed.y -= kSparkGravity;
    w->position = VECTOR{w->position.x + m->speed.x, w->position.y + m->speed.y, w->position.z + m->speed.z};
    // The counter is tested before it is raised, so the first flash falls at once. A spark with a
    // life of 180 drops 45 flashes, at counts 0, 4 and so on up to 176. Each flash takes over the
    // spark's size.
    if (w->user0.i % kFlashEvery == 0)
        if (Task* f = CreateTask(kTaskFlagTaskWork, 3, FlashExec)) {
            f->work->position = w->position;
            f->work->scale.x = w->scale.x;
        }
    if (++w->user0.i >= static_cast<int32_t>(w->value)) FreeTask(task);
}

void Spark(const VECTOR& at, int32_t life) {
    if (Task* t = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, 3, SparkExec)) {
        t->work->position = at;
        t->work->value = static_cast<uint32_t>(life);
    }
}

void BurstExec(Task* task) {
    // The value word holds the puffs still to come and userWord the pause before the next. A pause
    // of 8 makes the puffs 9 frames apart, and the task goes only after the last pause has run
    // out.
    TaskWork* w = task->work;
    if (w->userWord > 0) {
        --w->userWord;
        return;
    }
    if (w->value == 0) {
        FreeTask(task);
        return;
    }
    --w->value;
    w->userWord = 8;
    const int32_t z = static_cast<int32_t>(Random() * 65536.0f),
                  y = static_cast<int32_t>(Random() * 65536.0f);
    // Each puff lies between half and all of the radius from the centre: 150 to 300 units for a
    // radius of 300, and exactly on the centre for a radius of 0.
    const float r = (0.5f + 0.5f * Random()) * w->user0.f;
    Puff(VECTOR{w->position.x + hxCos(z) * hxCos(y) * r, w->position.y + hxSin(z) * r,
                w->position.z + hxCos(z) * hxSin(y) * r},
         w->scale.x);
}

// The body's nodes --------------------------------------------------------------------------------------

void NodeOrigin(int32_t node, VECTOR* out, VECTOR* axisX) {
    MATRIX m;
    // The outputs stay untouched when the node has no matrix. Callers depend on this: the cached
    // points keep their last values and the hit rows keep the boss's position as a fallback.
    if (GetMotionNodeMatrix(node, &m) == 0) return;
    *out = VECTOR{m.m[3][0], m.m[3][1], m.m[3][2]};
    if (axisX != nullptr) {
        *axisX = VECTOR{m.m[0][0], m.m[0][1], m.m[0][2]};
        // The axis is brought to length 1 because a posed matrix can carry scale, and callers
        // multiply the axis by distances.
        NormalizeVector(axisX);
    }
}

// Builds the same placement as BodyDisplay, in the same order of turns, so that the cached points
// lie on the body as drawn. A change to one has to be made in the other too.
void StoreMatrices(TaskWork* w, Nyru7Body* r) {
    MATRIX base;
    hxUnitMatrix(&base);
    hxTranslate(&base, w->position.x, w->position.y, w->position.z);
    hxRotateZ(&base, w->angle.z);
    hxRotateX(&base, w->angle.x);
    // At 0x8000 the turn would be exactly one full circle, so it is left out.
    if (w->angle.y != 0x8000) hxRotateY(&base, -w->angle.y - 0x8000);
    ACTION* action = NyruPosedAction(&r->body);
    // Without an action no pose can be worked out, and the points of the last frame remain in use.
    if (action == nullptr) return;
    CalcMotionMatrices(&base, action, r->body.motion.frame, kNyru7BodyNodes - 1, nullptr);
    NodeOrigin(kHeadNode, &r->head, nullptr);
    NodeOrigin(kMouthNode, &r->mouth, &r->mouthX);
    MATRIX glow;
    if (GetMotionNodeMatrix(kGlowNode, &glow) != 0) hxTransformPoint(&glow, &kGlowOffset, &r->glow);
    for (int32_t i = 0; i < 7; ++i)
        NodeOrigin(kAttachNodes[i], &r->attach[i], nullptr);
}

// Attacks -------------------------------------------------------------------------------------------------

void AttackHitsPlayer(TaskWork* w) {
    // The second test matters when there is no player: both pointers could then be null and would
    // compare equal.
    if (GetHitPlayerWork(w) == PlayerTaskWorks[0] && PlayerTaskWorks[0] != nullptr) Nyru7PlayerHit();
}

// The scale comes last and so acts along the model's own axes, after yaw and pitch. That lets a
// spear be stretched along its length whatever way it points.
void DrawModelAt(const OBJECT* model, const VECTOR& at, int32_t yaw, int32_t pitch, VECTOR scale) {
    if (DrawsSkipped() || model == nullptr) return;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, at.x, at.y, at.z);
    hxRotateY(nullptr, yaw);
    hxRotateZ(nullptr, pitch);
    hxScale(nullptr, scale.x, scale.y, scale.z);
    DrawObject(model);
    hxPopMatrix1();
}

// The bearing is negated because the y rotation runs the other way round from bearings: a
// direction along +z has bearing 16384 and yaw -16384.
int32_t YawOf(const VECTOR& d) {
    return -Bearing(0.0f, 0.0f, d.x, d.z);
}
// Angle above the ground plane: equal parts forward and up give 8192, an eighth of a turn.
// Downward directions come out negative.
int32_t ElevationOf(const VECTOR& d) {
    return static_cast<int32_t>(std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * 65536.0f / 6.283184f);
}

// A short effect at the mouth (the glow: 32 frames) or a ring that passes its count on.
void GlowExec(Task* task) {
    TaskWork* w = task->work;
    const Nyru7Body* r = Rec(GetNyru7BodyTask());
    // The glow stays on the mouth while the body moves; if the body is gone, it plays on where it
    // was last.
    if (r != nullptr) w->position = r->glow;
    if (++w->user0.i >= 32) {
        FreeTask(task);
        return;
    }
    // Counts 1 to 31 halved give textures 0 to 15 of the glow, which end just before the spear
    // glow's range.
    if (!DrawsSkipped()) UseBreathFrame(GetNyru7Art()->glow, kBreathGlowFirst + uint32_t(w->user0.i / 2));
    DrawModelAt(GetNyru7Art()->glow, w->position, 0, 0, VECTOR{5.0f, 5.0f, 5.0f});
}

void RingChainExec(Task* task) {
    TaskWork* w = task->work;
    const Nyru7Body* r = Rec(GetNyru7BodyTask());
    if (r == nullptr) {
        FreeTask(task);
        return;
    }
    ++w->user0.i;
    // The value word says how many rings are still to follow. A ring started with 2 makes one with
    // 1 at its 21st frame, and that makes one with 0, so three rings overlap. Clearing the value
    // leaves the job to the new ring.
    if (w->value > 0 && w->user0.i == 21) {
        if (Task* next = CreateTask(kTaskFlagTaskWork, 3, RingChainExec)) next->work->value = w->value - 1;
        w->value = 0;
    }
    // The x scale serves as the animation frame here, not as a size: the ring is drawn at a fixed
    // scale of 2. Ending at 16 keeps the texture inside the ring's 16 frames.
    w->scale.x += 1.0f / 3.0f;
    if (w->scale.x >= 16.0f) {
        FreeTask(task);
        return;
    }
    const VECTOR at{r->mouth.x + r->mouthX.x * 280.0f, r->mouth.y + r->mouthX.y * 280.0f,
                    r->mouth.z + r->mouthX.z * 280.0f};
    if (!DrawsSkipped()) UseBreathFrame(GetNyru7Art()->ring, kBreathRingFirst + uint32_t(w->scale.x));
    DrawModelAt(GetNyru7Art()->ring, at, YawOf(r->mouthX), 0x8E00 - ElevationOf(r->mouthX),
                VECTOR{2.0f, 2.0f, 2.0f});
}

// The beam's break: particles every kBreakSpacing units along it, each off the axis at a random angle,
// running frames 0 to 10 of the break (breath list 9 onwards) at its own speed, drawn as additive sprites.
struct BreakParticle {
    VECTOR at;
    // The speed lies between 0.2 and 0.3 animation frames per game frame, so a particle needs
    // roughly 34 to 50 game frames.
    float frame, speed;
};

void BeamBreakExec(Task* task) {
    TaskWork* w = task->work;
    auto* particles = static_cast<BreakParticle*>(w->user1.p);
    bool advanced = false;
    for (uint32_t k = 0; particles != nullptr && k < w->value; ++k)
        if (particles[k].frame < kBreakFrames) {
            particles[k].frame += particles[k].speed;
            advanced = true;
        }
    if (!advanced) {
        FreeTask(task);
        return;
    }
    // Skipped drawing returns only after the particles were stepped, so the break lasts equally
    // long whether it is drawn or not.
    if (DrawsSkipped()) return;
    // Finished particles are held on the last frame and stay visible until the slowest one is
    // done.
    for (uint32_t k = 0; k < w->value; ++k) {
        const BreakParticle& p = particles[k];
        DrawListSprite(GetNyru7Art()->breath, kNyru7BreathTextures, p.at,
                       int32_t(kBreathBreakFirst) +
                           static_cast<int32_t>(std::min(p.frame, kBreakFrames - 1.0f)),
                       1.0f, 1.0f);
    }
}

void BeamBreakDestructor(Task* task) {
    GameFree(task->work->user1.p);
    task->work->user1.p = nullptr;
}

// n = length / kBreakSpacing particles (at most kBreakMost) in one cleared heap block; the task frees
// itself when the block cannot be had.
void CreateBeamBreak(const TaskWork* beam, float length) {
    // This is a task of its own and not a child of the beam, so the break can play on after the
    // beam is gone.
    Task* t = CreateTask(kTaskFlagTaskWork, 3, BeamBreakExec);
    if (t == nullptr) return;
    // A beam 1500 units long gets 150 particles. Below 10 units the count is 0, no block is
    // requested and the task is given up below.
    const auto n = static_cast<uint32_t>(std::clamp(length / kBreakSpacing, 0.0f, float(kBreakMost)));
    auto* particles = n > 0 ? static_cast<BreakParticle*>(GameCalloc(n, sizeof(BreakParticle))) : nullptr;
    if (particles == nullptr) {
        FreeTask(t);
        return;
    }
    t->work->user1.p = particles;
    t->work->value = n;
    // Set only once the block belongs to the task; from here on the destructor gives it back.
    t->destructor = BeamBreakDestructor;
    MATRIX m;
    hxUnitMatrix(&m);
    hxTranslate(&m, beam->position.x, beam->position.y, beam->position.z);
    hxRotateY(&m, beam->angle.y);
    hxRotateZ(&m, beam->angle.z);
    // Doubled outside phase 0 in step with the beam's own thickness, so the particles appear
    // around the beam as it was seen.
    const float spread = Nyru7BattleBlock.phase != 0 ? 2.0f : 1.0f;
    for (uint32_t k = 0; k < n; ++k) {
        const int32_t a = static_cast<int32_t>(Random() * 65536.0f);
        const float off = (30.0f + 20.0f * Random()) * spread;
        // The beam runs along its local x axis, so x is the distance from the mouth and y and z
        // form a circle around it. The first particle sits at 10 units, and the matrix turns all
        // of them into world positions once.
        const VECTOR local{kBreakSpacing * float(k + 1), hxCos(a) * off, hxSin(a) * off};
        hxTransformPoint(&m, &local, &particles[k].at);
        particles[k].speed = (2.0f + Random()) / 10.0f;
    }
}

// Segments every kBeamSpacing units (kNyru7BeamSegment model units at the x scale of 4) while the
// covered length is below the beam's, then the end cap, placed back by (45 + overshoot / 4) model units
// and turned half a turn. The segments show frame 1 + frame of the breath list, the cap 5 + frame.
void DrawBeam(const TaskWork* w, float length, float f, uint32_t frame) {
    const Nyru7Art* art = GetNyru7Art();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    hxRotateZ(nullptr, w->angle.z);
    hxScale(nullptr, kBeamScaleX, f, f);
    UseBreathFrame(art->beam, kBreathBeamFirst + frame);
    float covered = 0.0f;
    int32_t segments = 0;
    // Segments are laid whole, so the last one may reach past the beam's end; the overshoot then
    // pulls the cap back. The count limit bounds the work for an extreme length.
    for (; covered < length && segments < kBeamMaxSegments; ++segments, covered += kBeamSpacing) {
        hxPushCurrentMatrix();
        hxTranslate(nullptr, covered / kBeamScaleX, 0.0f, 0.0f);
        DrawObject(art->beam);
        hxPopMatrix1();
    }
    const float overshoot = covered - length;
    UseBreathFrame(art->beamCap, kBreathBeamCapFirst + frame);
    hxTranslate(nullptr, covered / kBeamScaleX - (kBeamCapBack + overshoot / 4.0f), 0.0f, 0.0f);
    hxRotateZ(nullptr, 0x8000);
    DrawObject(art->beamCap);
    hxPopMatrix1();
}

// The beam model's texture scrolls by -70 a frame; whole pictures (255 units) are taken back before the
// coordinates run out of range, all corners at once.
void ScrollBeamTexture() {
    MODEL* m = GetNyru7Art()->beam->model;
    if (m == nullptr || m->meshsetCount == 0 || m->meshsets[0].uvs == nullptr) return;
    // Only the first corner is tested and all corners move by the same amount, so the picture's
    // layout on the model is kept. With that corner at -16300, the step would give -16370, below
    // -16320, so 16320 is added and it lands at -50.
    const bool wrap = m->meshsets[0].uvs[0].u - kBeamScroll < -kBeamScrollWrap;
    for (uint16_t i = 0; i < m->meshsetCount; ++i) {
        MESHSET& set = m->meshsets[i];
        // Only plain triangle sets are scrolled, because the corner count of three per triangle
        // holds just for them.
        if (set.uvs == nullptr || (set.typeMat & kMeshKindMask) != kMeshTriangles) continue;
        const int32_t corners = int32_t(set.count) * 3;
        for (int32_t c = 0; c < corners; ++c)
            set.uvs[c].u = static_cast<int16_t>(set.uvs[c].u - kBeamScroll + (wrap ? kBeamScrollWrap : 0));
    }
}

void BeamExec(Task* task) {
    TaskWork* w = task->work;
    Nyru7Beam* beam = GetNyru7Beam(task);
    const Nyru7Body* r = Rec(GetNyru7BodyTask());
    // The beam record is reached through a check on the task's exec, and the exec does nothing
    // without one.
    if (beam == nullptr) return;
    // Edit mode holds the beam's state, but placing, drawing and texture scroll below go on.
    if (IsEditMode() == 0) {
        switch (beam->state) {
        case Nyru7BeamWiden:
            beam->width += kBeamWiden;
            if (beam->width >= kBeamFullWidth) beam->state = Nyru7BeamSteady;
            break;
        case Nyru7BeamSteady:
            // The hit shape follows the length only in the steady state. The length is raised by
            // ModeBeam, so the shape has to be stretched again each frame.
            if (CollisionShape* s = GetCollisionShape(w, 0)) {
                s->offset = VECTOR{0.0f, kBeamCentre * beam->length, 0.0f};
                s->b = kBeamSizeB * beam->length;
            }
            break;
        case Nyru7BeamDissolve:
            // The break copies the beam's place, so it has to be made before the beam shrinks.
            // This state lasts a single frame, which is why only one break is made.
            if (r != nullptr) CreateBeamBreak(w, beam->length);
            StopSE(kBeamSound);
            beam->state = Nyru7BeamShrink;
            break;
        case Nyru7BeamShrink:
            beam->width -= kBeamShrink;
            if (beam->width <= 0.0f) {
                beam->width = 0.0f;
                beam->state = Nyru7BeamGone;
            }
            break;
        default:
            break;
        }
    }
    // Taken from the mouth after the body has stored this frame's pose, as children run last; the
    // beam therefore stays attached while the head turns.
    if (r != nullptr) {
        w->position = r->mouth;
        w->angle.y = YawOf(r->mouthX);
        w->angle.z = 0x8E00 - ElevationOf(r->mouthX) + 0x4000;
    }
    AttackHitsPlayer(w);
    RegisterCollision(w);
    ScrollBeamTexture();
    // Its two texture frames cycle 0..3 every second frame.
    w->userWord = static_cast<int16_t>((w->userWord + 1) & 7);
    const float f = Nyru7BattleBlock.beamThickness * beam->width;
    // A width of 0 draws nothing, which covers the beam that has finished shrinking.
    if (f > 0.0f && !DrawsSkipped()) DrawBeam(w, beam->length, f, uint32_t(w->userWord / 2));
}

void BeamDestructor(Task* task) {
    // Stopped here as well as at the dissolve, so a beam destroyed halfway does not leave its
    // sound running.
    StopSE(kBeamSound);
    GameFree(task->work->user1.p);
    task->work->user1.p = nullptr;
}

// Returns null if the task, its record or its collision cannot be had, and the half-made task is
// freed. ModeBeam then ends its attack instead of waiting for a beam.
Task* CreateBeam(Task* parent) {
    Task* t = CreateChildTask(kTaskFlagTaskWork, BeamExec, parent);
    if (t == nullptr) return nullptr;
    t->work->user1.p = GameCalloc(1, sizeof(Nyru7Beam));
    if (t->work->user1.p == nullptr) {
        FreeTask(t);
        return nullptr;
    }
    t->destructor = BeamDestructor;
    // Outside phase 0 the beam is twice as thick. The factor goes into the shape here and into the
    // drawing each frame, so both must come from the same value.
    Nyru7BattleBlock.beamThickness = Nyru7BattleBlock.phase != 0 ? 2.0f : 1.0f;
    // A copy, since the size is changed per beam and the shared table has to stay as it is.
    CollisionShape shape = kBeamShape;
    shape.a *= Nyru7BattleBlock.beamThickness;
    if (CreateCollision(t, &shape, 1, kAttackKind) == 0) {
        FreeTask(t);
        return nullptr;
    }
    SetCollisionRadius(t->work->collision, kBeamRadius);
    PlaySEHeld(kBeamSound, t->work, 0, 320);
    return t;
}

void SpearExec(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    // The work's scale holds the spear's target, not a size. It is copied before a following spear
    // updates it, so such a spear steers at where the player was one frame earlier.
    const VECTOR target = w->scale;
    switch (w->mode) {
    case kNyru7SpearStart:
        w->mode = kNyru7SpearRaise;
        w->user0.f = 1.0f;
        [[fallthrough]];
    case kNyru7SpearRaise:
        // The length scale grows from 1 to 6 in about 30 frames; the spear hangs at its launch
        // point until then.
        w->user0.f += 1.0f / 6.0f;
        if (w->user0.f >= 6.0f) {
            PlaySE(kSpearSound, nullptr, 0, 320);
            w->mode = kNyru7SpearFly;
        }
        break;
    case kNyru7SpearFly: {
        if (w->userByte != 0)
            if (const TaskWork* p = Player()) w->scale = p->position;
        VECTOR d{target.x - w->position.x, target.y - w->position.y, target.z - w->position.z};
        const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        // The push towards the target is added to the old speed, and the sum is then set to a
        // length of 20. At full speed a push of 1.4 bends the path by about 4 degrees a frame at
        // most, so a spear curves after the player and can be dodged. The length test avoids
        // dividing by 0 on the target itself.
        if (len > 0.0f)
            m->speed = VECTOR{m->speed.x + d.x * kSpearGain / len, m->speed.y + d.y * kSpearGain / len,
                              m->speed.z + d.z * kSpearGain / len};
        NormalizeVector(&m->speed);
        m->speed = VECTOR{m->speed.x * kSpearSpeed, m->speed.y * kSpearSpeed, m->speed.z * kSpearSpeed};
        // Within 400 units on the ground plane the spear stops steering and flies straight on.
        if (d.x * d.x + d.z * d.z < kSpearStopSq) w->mode = kNyru7SpearSpent;
        break;
    }
    default:
        break;
    }
    // Relies on the order of the spear's modes: all from flying onwards move, those before it
    // stand still.
    if (w->mode >= kNyru7SpearFly)
        w->position =
            VECTOR{w->position.x + m->speed.x, w->position.y + m->speed.y, w->position.z + m->speed.z};
    AttackHitsPlayer(w);
    VECTOR dir = m->speed;
    NormalizeVector(&dir);
    // The water is tested at the point 60 units ahead of the position, so the splash appears where
    // the point enters. A spear that is still being raised is exempt.
    const VECTOR tip{w->position.x + dir.x * kSpearTip, w->position.y + dir.y * kSpearTip,
                     w->position.z + dir.z * kSpearTip};
    if (w->mode >= kNyru7SpearFly && tip.y < kSpearWater) {
        Nyru7SplashCreate(tip);
        PlaySE3D(kSpearSplashSound, nullptr, 0, 120, tip.x, tip.y, tip.z);
        FreeTask(task);
        return;
    }
    // A spear that has left the range is finished with for this frame and must not be registered
    // or drawn afterwards.
    if (CheckRangeOutDist(task, kSpearRangeSq) != 0) return;
    w->angle.y = YawOf(m->speed);
    w->angle.z = ElevationOf(m->speed);
    RegisterCollision(w);
    // The glow's frame cycles 0..3 every third frame.
    w->userWord = static_cast<int16_t>((w->userWord + 1) % 12);
    if (!DrawsSkipped())
        UseBreathFrame(GetNyru7Art()->spear, kBreathSpearGlowFirst + uint32_t(w->userWord / 3));
    DrawModelAt(GetNyru7Art()->spear, w->position, w->angle.y, w->angle.z, VECTOR{w->user0.f, 6.0f, 6.0f});
}

void CreateSpear(Task* parent, const VECTOR& from, const VECTOR& target, bool follow) {
    Task* t = CreateChildTask(kTaskFlagTaskWork | kTaskFlagMotionWork, SpearExec, parent);
    if (t == nullptr) return;
    if (CreateCollision(t, &kSpearShape, 1, kAttackKind) == 0) {
        FreeTask(t);
        return;
    }
    t->work->position = from;
    t->work->scale = target;
    // Only the first spear of a throw is made with this set; the others keep the spot they were
    // given.
    t->work->userByte = follow ? 1 : 0;
    const int32_t a = Bearing(from.x, from.z, target.x, target.z);
    // A level start speed towards the target. It does not move the spear while it is raised, but
    // the exec takes the yaw from it, so the spear already points the right way.
    t->motionWork->speed = VECTOR{hxCos(a) * kSpearStart, 0.0f, hxSin(a) * kSpearStart};
}

// Orb record: origin, radius, wobble phase, animation frame; kind (0 straight, 1 wobbling) in userByte.
struct Orb {
    VECTOR origin;
    // Distance travelled from the origin along the orb's bearing; the position is worked out anew
    // from it each frame.
    float radius;
    int32_t phase;
    int32_t frame;
};

void OrbDestructor(Task* task) {
    GameFree(task->work->user1.p);
    task->work->user1.p = nullptr;
}

void OrbExec(Task* task) {
    TaskWork* w = task->work;
    auto* o = static_cast<Orb*>(w->user1.p);
    if (o == nullptr) {
        FreeTask(task);
        return;
    }
    // The size runs up to 2 in about 30 frames, holds for 600 and runs down again in about 30.
    // This clock goes on in edit mode, while movement, sound and collision below stop.
    if (w->mode == kNyru7OrbGrow) {
        w->user0.f += kOrbScaleStep;
        if (w->user0.f >= kOrbFullScale) {
            w->user0.f = kOrbFullScale;
            w->mode = kNyru7OrbHold;
        }
    } else if (w->mode == kNyru7OrbHold) {
        if (++w->value >= static_cast<uint32_t>(kOrbLife)) w->mode = kNyru7OrbShrink;
    } else {
        w->user0.f -= kOrbScaleStep;
        if (w->user0.f <= 0.0f) {
            FreeTask(task);
            return;
        }
    }
    if (IsEditMode() == 0) {
        o->radius += kOrbGrowth;
        const int32_t a = w->angle.y;
        w->position =
            VECTOR{o->origin.x + hxCos(a) * o->radius, o->origin.y, o->origin.z + hxSin(a) * o->radius};
        if (w->userByte != 0) {
            // The sway is added at a right angle to the path, up to 120 units to each side. It
            // never enters the radius, so a wobbling orb moves outwards as fast as a straight one.
            const float s = hxSin(o->phase) * kOrbWobble;
            w->position.x += hxCos(a + 0x4000) * s;
            w->position.z += hxSin(a + 0x4000) * s;
            o->phase = (o->phase + kOrbWobbleStep) & 0xFFFF;
        }
        o->frame = (o->frame + 1) % 30;
        PlaySE3DTimed(kOrbSound, w, 1, 127, 4, w->position.x, w->position.y, w->position.z);
        AttackHitsPlayer(w);
        RegisterCollision(w);
    }
    // One step is added so that the size drawn is above 0 even in the last frame of shrinking,
    // capped at full size.
    const float s = std::min(w->user0.f + kOrbScaleStep, kOrbFullScale);
    if (!DrawsSkipped()) UseBreathFrame(GetNyru7Art()->orb, kBreathGlowFirst);
    DrawModelAt(GetNyru7Art()->orb, w->position, 0, 0, VECTOR{s, s, s});
}

void CreateOrb(Task* body, int32_t angle, bool wobble) {
    Task* t = CreateChildTask(kTaskFlagTaskWork, OrbExec, body);
    if (t == nullptr) return;
    auto* o = static_cast<Orb*>(GameCalloc(1, sizeof(Orb)));
    // If the record is missing, no collision is made. In either failure the record is freed by
    // hand, as the destructor is not set yet.
    if (o == nullptr || CreateCollision(t, &kOrbShape, 1, kAttackKind) == 0) {
        GameFree(o);
        FreeTask(t);
        return;
    }
    o->origin = body->work->position;
    t->work->user1.p = o;
    t->destructor = OrbDestructor;
    t->work->angle.y = angle;
    t->work->position = o->origin;
    t->work->userByte = wobble ? 1 : 0;
}

void WhirlExec(Task* task) {
    // The work's scale is used as three separate values: x is the radius of the whirl, y its clock
    // and z its size. The value word is the speed of its pulse.
    TaskWork* w = task->work;
    const TaskWork* boss = task->parent != nullptr ? task->parent->work : nullptr;
    if (boss == nullptr) {
        FreeTask(task);
        return;
    }
    if (w->mode == kNyru7WhirlGrow) {
        w->user0.f = std::min(w->user0.f + kWhirlScaleStep, 1.0f);
        if (w->user0.f >= 1.0f) w->mode = kNyru7WhirlTurn;
    } else if (w->mode == kNyru7WhirlTurn) {
        w->userWord = static_cast<int16_t>(w->userWord + static_cast<int16_t>(w->value));
        // The size pulses between half and one and a half times its own while the whirl is in this
        // mode.
        w->user0.f = hxSin(w->userWord) * 0.5f + 1.0f;
        // The clock rises by 5 a frame, so 530 is reached after 106 frames, counted from the
        // whirl's start.
        if (w->scale.y >= kWhirlEnd) w->mode = kNyru7WhirlShrink;
    } else {
        w->user0.f -= kWhirlScaleStep;
        if (w->user0.f <= 0.0f) {
            FreeTask(task);
            return;
        }
    }
    w->scale.y += kWhirlTravel;
    // The bearing stays fixed and only the radius falls, so the sprite slides inwards and stops 50
    // units from the centre.
    w->scale.x = std::max(w->scale.x - kWhirlShrink, kWhirlMinRadius);
    const TaskWork* p = Player();
    // The centre lies 200 units from the boss towards the player and is found again each frame, so
    // the whirls swing round with the player. Without a player it lies along +x.
    const int32_t a =
        p != nullptr ? Bearing(boss->position.x, boss->position.z, p->position.x, p->position.z) : 0;
    const VECTOR c{boss->position.x + hxCos(a) * kWhirlAhead, boss->position.y,
                   boss->position.z + hxSin(a) * kWhirlAhead};
    w->position = VECTOR{c.x + hxCos(w->angle.y) * w->scale.x, c.y + w->scale.y * 0.0f,
                         c.z + hxSin(w->angle.y) * w->scale.x};
    DrawEffectSprite(w->position, kWhirlFrame, w->user0.f * w->scale.z, 1.0f);
}

void CreateWhirl(Task* body) {
    Task* t = CreateChildTask(kTaskFlagTaskWork, WhirlExec, body);
    if (t == nullptr) return;
    t->work->scale = VECTOR{150.0f + 50.0f * Random(), 0.0f, 0.5f + Random()};
    // A pulse step of 4096 to 8191 gives one pulse every 8 to 16 frames.
    t->work->value = static_cast<uint32_t>(4096.0f + 4096.0f * Random());
    t->work->angle.y = static_cast<int32_t>(Random() * 65536.0f);
}

// End effects: A and B grow in and hold, C plays twice and ends.
void EndEffectExec(Task* task) {
    TaskWork* w = task->work;
    const float alphaStep = w->userByte == 0 ? 0.125f : 0.25f;
    w->user0.f = std::min(w->user0.f + alphaStep, 1.0f);
    // Bytes 0 and 1 are the two lasting effects: they reach full size after about 60 frames and
    // stay until something else removes them.
    if (w->userByte < 2) {
        w->user1.f = std::min(w->user1.f + 0.516667f, 31.0f);
    } else {
        w->user1.f += 0.258333f;
        w->angle.y = (w->angle.y + 256) & 0xFFFF;
        if (w->user1.f >= 31.0f) {
            w->user1.f = 0.0f;
            // One pass takes about 120 frames, so after two passes the third effect destroys
            // itself. A pointer to it kept by the caller is of no use after that.
            if (++w->value >= 2) {
                DestroyTask(task);
                return;
            }
        }
        // C fades in over its first 8 frames and out after frame 20.
        const float f = w->user1.f;
        // Replaces the general fade set above for the third effect. At 4 the strength is 0.5, from
        // 8 to 20 it is 1, and at 25.5 it is back to 0.5.
        w->user0.f = f < 8.0f ? f / 8.0f : f <= 20.0f ? 1.0f : (31.0f - f) / 11.0f;
    }
    // Eight frames of the end effects' list each, A from 0, B from 8, C from 16, one every second frame.
    w->userWord = static_cast<int16_t>((w->userWord + 1) % (2 * kEndFrames));
    if (!DrawsSkipped())
        UseListFrame(GetNyru7Art()->glow, GetNyru7Art()->deadPatch,
                     uint32_t(w->userByte) * kEndFrames + uint32_t(w->userWord / 2));
    const float tint[4] = {std::clamp(w->user0.f, 0.0f, 1.0f), 1.0f, 1.0f, 1.0f};
    if (!DrawsSkipped()) SetMaterialColor(tint);
    DrawModelAt(GetNyru7Art()->glow, w->position, w->angle.y, 0,
                VECTOR{w->user1.f * 0.5f, w->user1.f * 0.5f, w->user1.f * 0.5f});
    if (!DrawsSkipped()) ResetMaterialColor();
}

// Modes --------------------------------------------------------------------------------------------------

void ModeBeam(Task* task, bool cutscene) {
    TaskWork* w = task->work;
    Nyru7Body* r = Rec(task);
    // The attack and the cutscene share the script and differ in the motion, these four frames,
    // the aim, the length and the way it ends.
    const float glowAt = cutscene ? kCutGlowFrame : kBeamGlowFrame;
    const float ringAt = cutscene ? kCutRingFrame : kBeamRingFrame;
    const float beamAt = cutscene ? kCutBeamFrame : kBeamStartFrame;
    const float endAt = cutscene ? kCutEndFrame : kBeamEndFrame;
    // Clears up after a beam that is cut short: the beam goes, the bubbles may return, and in
    // battle the boss faces the way he did before. The cutscene leaves the angle alone.
    if (w->subMode == kNyru7StepExit) {
        if (r->beam != nullptr) {
            DestroyTask(r->beam);
            r->beam = nullptr;
        }
        if (!cutscene) w->angle.y = Nyru7BattleBlock.savedAngleY;
        Nyru7BattleBlock.bubblesOn = 1;
        return;
    }
    // The boss follows the player slowly, by steps of 18 in 65536, about a tenth of a degree, and
    // only until the beam dissolves. The comparison needs the beam's steps to be numbered in their
    // order of play.
    if (!cutscene && w->subMode <= kNyru7BeamGrow)
        if (const TaskWork* p = Player())
            w->angle.y = AdjustAngle(
                w->angle.y, Bearing(w->position.x, w->position.z, p->position.x, p->position.z), kBeamTurn);
    // Gives null if the stored task is not a beam, so the later steps need only this one test.
    Nyru7Beam* beam = GetNyru7Beam(r->beam);
    switch (w->subMode) {
    case kNyru7BeamStart:
        SetMotion(r, cutscene ? kMotionCutsceneBeam : kMotionBeam);
        Nyru7BattleBlock.bubblesOn = 0;
        r->beam = nullptr;
        w->subMode = kNyru7BeamAwaitMotion;
        break;
    case kNyru7BeamAwaitMotion:
        // The motion's frame belongs to the old motion until the change has happened; comparing
        // frames earlier could start the glow at once.
        if (MotionIs(r, cutscene ? kMotionCutsceneBeam : kMotionBeam)) w->subMode = kNyru7BeamGlow;
        break;
    case kNyru7BeamGlow:
        if (Frame(r) < glowAt) break;
        if (Task* glow = CreateTask(kTaskFlagTaskWork, 3, GlowExec)) glow->work->position = r->glow;
        PlaySE(kGlowSound, nullptr, 0, 0);
        w->subMode = kNyru7BeamRing;
        break;
    case kNyru7BeamRing:
        if (Frame(r) < ringAt) break;
        // A count of 2 gives three rings in all.
        if (Task* ring = CreateTask(kTaskFlagTaskWork, 3, RingChainExec)) ring->work->value = 2;
        w->subMode = kNyru7BeamFire;
        break;
    case kNyru7BeamFire:
        if (Frame(r) < beamAt) break;
        r->beam = CreateBeam(task);
        if (r->beam != nullptr) {
            PlaySE(kBeamSound, nullptr, 0, 0);
            w->subMode = kNyru7BeamGrow;
        } else {
            Done(w, kNyru7ModeIdle);
        }
        break;
    case kNyru7BeamGrow: {
        if (beam == nullptr) {
            Done(w, kNyru7ModeIdle);
            break;
        }
        // The cutscene uses the length left in the boss's work. In battle this is replaced just
        // below.
        float want = Nyru7BeamLimit(w);
        if (!cutscene) {
            const int32_t pitch = 0x8E00 - ElevationOf(r->mouthX) + 0x4000;
            const float s = hxSin(pitch - 0x4000);
            // The length at which the slanted beam comes down to height 100, plus 5 percent. With
            // the mouth at 400 and a sine of 0.5 it is 300 / 0.5 = 600, then 630. A level beam has
            // a sine of 0 and keeps its length.
            want = s != 0.0f ? std::fabs((r->mouth.y - kBeamHeight) / s) * kBeamOver : beam->length;
        }
        // Grows by 15 a frame, so 630 units take 42 frames. If the mouth tips down and the wanted
        // length falls, the beam shortens at once.
        beam->length = std::min(want, beam->length + kBeamGrowth);
        if (Frame(r) >= endAt) {
            beam->state = Nyru7BeamDissolve;
            w->subMode = kNyru7BeamEnd;
        }
        break;
    }
    case kNyru7BeamEnd:
        // The battle goes on immediately, while the cutscene waits until its motion has played out
        // and returned to idle.
        if (!cutscene || MotionIs(r, kMotionIdle)) Done(w, kNyru7ModeIdle);
        break;
    default:
        break;
    }
}

void ModeSpears(Task* task) {
    TaskWork* w = task->work;
    Nyru7Body* r = Rec(task);
    if (w->subMode == kNyru7StepExit) return;
    switch (w->subMode) {
    case kNyru7SpearsStart:
        SetMotion(r, kMotionSpearsUp);
        PlaySE(kGlowSound, nullptr, 0, 0);
        w->subMode = kNyru7SpearsThrow;
        break;
    case kNyru7SpearsThrow: {
        if (r->body.frameCounter % kWhirlEvery == 0) CreateWhirl(task);
        // The throw follows the raise by itself through the action table. The spears are made in
        // the first frame it is current, and the step is left in that frame, so one volley is
        // thrown.
        if (!MotionIs(r, kMotionSpearsThrow)) break;
        const TaskWork* p = Player();
        if (p == nullptr) break;
        CreateSpear(task, r->attach[0], p->position, true);
        const float dx = p->position.x - w->position.x, dz = p->position.z - w->position.z;
        const float d = std::sqrt(dx * dx + dz * dz);
        const int32_t a = Bearing(w->position.x, w->position.z, p->position.x, p->position.z);
        for (int32_t k = 0; k < 6; ++k) {
            // The six targets start 151 units to one side of the player's bearing and go on by 303
            // each, about -0.8 to +7.5 degrees. Their distances run from 60 to 75 percent of the
            // player's: 600 to 750 for a player 1000 units away. They land ahead of him at height
            // 0.
            const int32_t ak = a - 151 + 303 * k;
            const float dk = (0.6f + 0.03f * float(k)) * d;
            CreateSpear(task, r->attach[k + 1],
                        VECTOR{w->position.x + hxCos(ak) * dk, 0.0f, w->position.z + hxSin(ak) * dk}, false);
        }
        // Outside phase 0 the attack is over with the throw; in phase 0 the boss stays for 180
        // frames and plays the lowering motion.
        if (Nyru7BattleBlock.phase != 0) {
            Done(w, kNyru7ModeIdle);
        } else {
            r->counter = 0;
            w->subMode = kNyru7SpearsWait;
        }
        break;
    }
    case kNyru7SpearsWait:
        if (++r->counter < kSpearWait) break;
        SetMotion(r, kMotionSpearsBack);
        w->subMode = kNyru7SpearsBack;
        break;
    case kNyru7SpearsBack:
        // Ends as soon as the lowering motion has begun; the motion plays out under the idle
        // mode's first step only if that does not replace it.
        if (MotionIs(r, kMotionSpearsBack)) Done(w, kNyru7ModeIdle);
        break;
    default:
        break;
    }
}

void ModeOrbs(Task* task) {
    TaskWork* w = task->work;
    Nyru7Body* r = Rec(task);
    if (w->subMode == kNyru7StepExit) {
        Nyru7BattleBlock.bubblesOn = 1;
        return;
    }
    switch (w->subMode) {
    case kNyru7OrbsStart:
        SetMotion(r, kMotionOrbs);
        r->orbCount = 0;
        Nyru7BattleBlock.bubblesOn = 0;
        w->subMode = kNyru7OrbsAwait;
        break;
    case kNyru7OrbsAwait:
        if (MotionIs(r, kMotionOrbs) && Frame(r) > kOrbFrames[0]) w->subMode = kNyru7OrbsRelease;
        break;
    case kNyru7OrbsRelease:
        // A loop, so that a motion that jumps past two release frames in one step still gives both
        // orbs.
        while (r->orbCount < 3 && Frame(r) >= kOrbFrames[r->orbCount]) {
            // The middle orb goes straight, the first and third sway. All leave along the way the
            // boss is facing at that moment.
            CreateOrb(task, w->angle.y, r->orbCount != 1);
            ++r->orbCount;
        }
        // The second test ends the attack if the motion has already changed, since its frame would
        // then no longer reach the last value.
        if (Frame(r) > kOrbFrames[2] || !MotionIs(r, kMotionOrbs)) Done(w, kNyru7ModeIdle);
        break;
    default:
        break;
    }
}

void RunHitRows(Task* task, Nyru7Body* r) {
    TaskWork* w = task->work;
    // Frames of the current wait; nothing else happens in them.
    if (r->waitCount > 0) {
        --r->waitCount;
        return;
    }
    while (r->hitRow < kNyru7HitRows) {
        const HitRow& row = kHitRows[r->hitRow++];
        if (row.node < 0) {
            Done(w, kNyru7ModeBroken);
            return;
        }
        r->waitCount = row.wait;
        Hide(row.node, true);
        // The boss's own position is the fallback for a node without a matrix.
        VECTOR at = w->position;
        NodeOrigin(row.node, &at, nullptr);
        if (row.bursts > 0)
            if (Task* b = CreateTask(kTaskFlagTaskWork, 3, BurstExec)) {
                b->work->position = at;
                b->work->value = row.bursts;
                b->work->user0.f = row.radius;
                b->work->scale.x = row.scale;
            }
        for (int32_t i = 0; i < row.sparks; ++i)
            Spark(at, 180);
        if ((row.flags & 1) != 0)
            PlaySE(kHitSoundA, nullptr, 0, kHitVolume);
        else if ((row.flags & 2) != 0)
            PlaySE(kHitSoundB, nullptr, 0, kHitVolume);
        if ((row.flags & 4) != 0) StartVibrationEx(0, 7, 59, 6);
        // This frame already counts as the first of the wait. A wait of 8 leaves 7 frames to sit
        // out, and the next row runs exactly 8 frames after this one.
        if (r->waitCount > 0) {
            --r->waitCount;
            return;
        }
    }
}

void ModeHit(Task* task) {
    TaskWork* w = task->work;
    Nyru7Body* r = Rec(task);
    if (w->subMode == kNyru7StepExit) return;
    if (w->subMode == kNyru7HitStart) {
        // Starts from the whole body, whatever an earlier sequence left hidden, and then takes
        // away the nodes that are not to be seen in the launched pose.
        ShowAll();
        HideList(kHiddenNodes, 4, true);
        HideList(kSpinNodes, 4, true);
        SetMotion(r, kMotionLaunched);
        r->hitRow = 0;
        r->waitCount = 0;
        PlaySE(kHitSound, nullptr, 0, kHitVolume);
        // No return follows, so the first pieces break off in the same frame as the sound.
        w->subMode = kNyru7HitSequence;
    }
    RunHitRows(task, r);
}

void ModeRise(Task* task) {
    TaskWork* w = task->work;
    Nyru7Body* r = Rec(task);
    if (w->subMode == kNyru7StepExit) return;
    switch (w->subMode) {
    case kNyru7RiseStart:
        // Only the shape animation is drawn while the boss rises; the normal body takes over at
        // the top.
        r->body.displayFlags = Nyru7DrawShape;
        r->riseFrame = 0.0f;
        // Stops the motion control, so the motion stands still while the rise counts its own
        // frame.
        r->frozen = 1;
        PlaySEHeld(kRiseSound, w, 1, kRiseSoundVolume);
        w->subMode = kNyru7RiseUp;
        [[fallthrough]];
    case kNyru7RiseUp:
        r->riseFrame += kRiseStep;
        // At the top the motion restarts at frame 0 and the eight alpha nodes fade in over 120
        // frames, which hides the change from the shape to the normal body.
        if (r->riseFrame < kRiseTop) break;
        r->frozen = 0;
        r->body.motion.frame = 0.0f;
        r->body.displayFlags = Nyru7DrawBody;
        SetMotion(r, kMotionIdle);
        HideList(kSpinNodes, 4, false);
        NyruStartAlphaFade(task, g.alpha, 0.0f, 1.0f, kRiseFadeFrames);
        r->counter = kRiseFadeFrames;
        w->subMode = kNyru7RiseFade;
        break;
    // The counter starts at 120 and the step ends when it reaches 0, in time with the fade; the
    // rise sound runs until then.
    case kNyru7RiseFade:
        if (--r->counter > 0) break;
        StopSE(kRiseSound);
        Done(w, kNyru7ModeIdle);
        break;
    default:
        break;
    }
}

void ModeSink(Task* task) {
    TaskWork* w = task->work;
    Nyru7Body* r = Rec(task);
    if (w->subMode == kNyru7StepExit) {
        // A sink that is cut short leaves the boss invisible, as a finished one does.
        if (w->mode == kNyru7ModeSink) r->body.displayFlags = 0;
        return;
    }
    switch (w->subMode) {
    case kNyru7SinkStart:
        SetMotion(r, kMotionIdle);
        r->counter = 0;
        NyruStartAlphaFade(task, g.alpha, 1.0f, 0.0f, kRiseFadeFrames);
        w->subMode = kNyru7SinkFade;
        break;
    case kNyru7SinkFade:
        // Waits for both the end of the fade and the idle motion, since the shape animation takes
        // over from that pose. The order is the rise reversed: fade first, then go down.
        if (++r->counter <= kRiseFadeFrames || !MotionIs(r, kMotionIdle)) break;
        r->body.displayFlags = Nyru7DrawShape;
        r->riseFrame = kRiseTop;
        r->frozen = 1;
        PlaySEHeld(kRiseSound, w, 1, kRiseSoundVolume);
        w->subMode = kNyru7SinkDown;
        break;
    case kNyru7SinkDown:
        r->riseFrame -= kRiseStep;
        if (r->riseFrame > 0.0f) break;
        r->body.displayFlags = 0;
        r->frozen = 0;
        StopSE(kRiseSound);
        Done(w, kNyru7ModeSunk);
        break;
    default:
        break;
    }
}

void ModeRoar(Task* task, uint16_t motion, float soundFrame) {
    TaskWork* w = task->work;
    Nyru7Body* r = Rec(task);
    if (w->subMode == kNyru7StepExit) return;
    if (w->subMode == kNyru7RoarStart) {
        SetMotion(r, motion);
        w->flags = static_cast<uint16_t>(w->flags & ~kRoarPlayed);
        w->subMode = kNyru7RoarAwait;
        return;
    }
    // The sound is tested before the step changes below, so it can still play in the frame in
    // which the motion arrives. Greater or equal catches a motion that steps over the exact frame.
    if (MotionIs(r, motion) && (w->flags & kRoarPlayed) == 0 && Frame(r) >= soundFrame) {
        PlaySE(kRoarSound, nullptr, 0, 0);
        w->flags |= kRoarPlayed;
    }
    if (w->subMode == kNyru7RoarAwait && MotionIs(r, motion)) w->subMode = kNyru7RoarPlay;
    // The roar plays once and the action table returns it to idle, which marks the end. The
    // separate waiting step is needed because idle is also the motion before the roar begins.
    if (w->subMode == kNyru7RoarPlay && MotionIs(r, kMotionIdle)) Done(w, kNyru7ModeIdle);
}

} // namespace

// Body task ---------------------------------------------------------------------------------------------

Nyru7Body* GetNyru7Body(const Task* task) {
    // The exec is compared before the cast, because user1 holds other things in other tasks.
    // Anything that is not a live body gives null.
    if (task == nullptr || task->exec != Nyru7BodyExec || task->work == nullptr) return nullptr;
    return static_cast<Nyru7Body*>(task->work->user1.p);
}

Task* GetNyru7BodyTask() {
    // The body is kept as a handle and looked up each time, so effects that outlive it get null
    // and can end or stay where they are.
    Task* t = TaskFromHandle(g.body);
    return t != nullptr && t->exec == Nyru7BodyExec ? t : nullptr;
}

Nyru7Beam* GetNyru7Beam(const Task* task) {
    if (task == nullptr || task->exec != BeamExec || task->work == nullptr) return nullptr;
    return static_cast<Nyru7Beam*>(task->work->user1.p);
}

// Also called with the exit step set, when a mode is replaced or the body is destroyed. A new mode
// must therefore handle that step first and start nothing in it.
void Nyru7RunMode(Task* task) {
    TaskWork* w = task->work;
    Nyru7Body* r = Rec(task);
    if (r == nullptr) return;
    switch (w->mode) {
    case kNyru7ModeIdle:
        // The pose is requested once and then held, so an idle boss does not ask for his motion
        // again each frame.
        if (w->subMode == kNyru7PoseStart) {
            SetMotion(r, kMotionIdle);
            w->subMode = kNyru7PoseHeld;
        }
        break;
    case kNyru7ModeStand:
        if (w->subMode == kNyru7PoseStart) {
            r->body.displayFlags = Nyru7DrawBody;
            SetMotion(r, MotionStand);
            w->subMode = kNyru7PoseHeld;
        }
        break;
    case kNyru7ModeBeam:
        ModeBeam(task, false);
        break;
    case kNyru7ModeCutsceneBeam:
        ModeBeam(task, true);
        break;
    case kNyru7ModeSpears:
        ModeSpears(task);
        break;
    case kNyru7ModeOrbs:
        ModeOrbs(task);
        break;
    case kNyru7ModeLaunched:
        if (w->subMode == kNyru7StepExit) break;
        if (w->subMode == kNyru7LaunchedStart) {
            SetMotion(r, kMotionLaunched);
            w->subMode = kNyru7LaunchedAwait;
        }
        if (w->subMode == kNyru7LaunchedAwait && MotionIs(r, kMotionLaunched)) {
            PlaySE(kLaunchedSound, nullptr, 0, 0);
            w->subMode = kNyru7LaunchedRide;
        }
        // Called each frame of the mode, so the ride sound is renewed while he flies and runs out
        // after the mode ends.
        PlaySETimed(kRideSound, w, 1, 0, kRideRenew);
        break;
    case kNyru7ModeHit:
        ModeHit(task);
        break;
    case kNyru7ModeBroken:
        // On leaving, the nodes hidden by the hit sequence are shown again. The display itself
        // stays off until the stand or rise mode turns it on; the idle mode does not.
        if (w->subMode == kNyru7StepExit) {
            SetMotion(r, kMotionIdle);
            ShowAll();
            HideList(kHiddenNodes, 4, true);
        } else {
            r->body.displayFlags = 0;
        }
        break;
    case kNyru7ModeRise:
        ModeRise(task);
        break;
    case kNyru7ModeSink:
        ModeSink(task);
        break;
    case kNyru7ModeSunk:
        r->body.displayFlags = 0;
        break;
    case kNyru7ModeRoar:
        ModeRoar(task, kMotionRoar, kRoarFrame);
        break;
    case kNyru7ModeRoar2:
        ModeRoar(task, kMotionRoar2, kRoar2Frame);
        break;
    case kNyru7ModeHold:
        // A debug hold: released by a button only while the battles' debug hooks are on.
        if (BossDebugHooksEnabled() && (PlayerPads[0].held & 0x4) != 0 && IsEditMode() == 0) {
            BossRequestMode(kNyru7ModeIdle);
            r->frozen = 0;
        }
        break;
    default:
        break;
    }
}

namespace {

// The first spinning part drawn once more, polygon by polygon, where the pose put it: a one-node tree
// holding its model under the node's posed matrix.
void DrawSpinningPart(const OBJECT* node) {
    static OBJECT wrapper = {};
    MATRIX pose;
    if (node == nullptr || GetMotionNodeMatrix(kSpinNodes[0], &pose) == 0) return;
    wrapper.model = node->model;
    // The posed matrix already holds move, turn and size, so the wrapper's own are switched off.
    // The hidden flag is copied, so the part vanishes here too when the hit sequence hides it.
    wrapper.flags =
        kObjNoTranslate | kObjNoRotate | kObjNoScale | kObjNoChildren | (node->flags & kObjHidden);
    wrapper.scl = VECTOR{1.0f, 1.0f, 1.0f};
    hxPushCurrentMatrix();
    hxMultiplyMatrix(nullptr, &pose);
    // The fixed distances apply to this one draw and are reset after it.
    SetSortDistances(kSpinSortDistance, kSpinSortDistance, kSpinSortDistance);
    DrawObjectPolySortedClip(&wrapper, 0, 1.0f);
    ResetSortDistances();
    hxPopMatrix1();
}

void BodyDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const Nyru7Body* r = Rec(task);
    if (r == nullptr) return;
    SetupLighting(kBodyLighting);
    SetTexList(r->body.texList);
    // Control flags, material colour and lighting are changed for the body and put back at the
    // end, so nothing between here and there may return early.
    SaveControlFlags();
    hxSetControlFlags(kCtrlConstantColor);
    SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
    ACTION* action = NyruPosedAction(&r->body);
    if (action != nullptr && (r->body.displayFlags & (Nyru7DrawBody | Nyru7DrawShape)) != 0) {
        hxPushCurrentMatrix();
        hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
        hxRotateZ(nullptr, w->angle.z);
        hxRotateX(nullptr, w->angle.x);
        if (w->angle.y != 0x8000) hxRotateY(nullptr, -w->angle.y - 0x8000);
        if ((r->body.displayFlags & Nyru7DrawBody) != 0)
            DrawActionMeshSortedPreset(action, r->body.motion.frame);
        if ((r->body.displayFlags & Nyru7DrawShape) != 0) {
            // The rise and sink: the shape animation at the rise frame, fading in over its first 30 frames;
            // the body also grows out of the water with it.
            const float s = std::max(r->riseFrame / kRiseTop, 0.01f);
            hxScale(nullptr, 1.0f, s, 1.0f);
            // Works out as the rise frame divided by 30: 0.5 at frame 15 and full from frame 30.
            // The sink fades out over the same frames.
            const float alpha[4] = {std::min(1.0f, 1.0f + (r->riseFrame - 30.0f) / 30.0f), 1.0f, 1.0f, 1.0f};
            SetMaterialColor(alpha);
            DrawShapeMotionBiased(action->object, action->motion, GetNyru7Art()->riseShape, r->riseFrame);
        }
        hxPopMatrix1();
        // The spinning part's posed matrix is in world space: it goes on the view as it is.
        if ((r->body.displayFlags & Nyru7DrawBody) != 0) DrawSpinningPart(Node(kSpinNodes[0]));
    }
    ResetMaterialColor();
    RestoreControlFlags();
    SetupLighting(0);
}

// The list holds the four animated slots and their frame tables.
bool HasFrameTables(const TEXLIST* list) {
    // A shorter list has no frame tables, and indexing it would read past its end; all three users
    // of the tables rely on this test.
    return list != nullptr && list->textures != nullptr && list->nbTexture >= kNyru7BodyListTextures;
}

// Slots 3, 2, 9 and 10 show frame `frame` of their tables.
void ShowTextureFrame(Nyru7Body* r) {
    // Only the texture pointers are exchanged. The tables lie one after the other, so for the
    // third slot on frame 1 the source is the table start plus twice the table length plus 1.
    TEXLIST* list = r->body.texList;
    if (!HasFrameTables(list)) return;
    const int32_t frame = r->body.textureImage % kNyru7BodyAnimFrames;
    for (int32_t k = 0; k < 4; ++k)
        list->textures[kNyru7BodyAnimSlots[k]].texaddr =
            list->textures[kNyru7BodyFrameTables + k * kNyru7BodyAnimFrames + frame].texaddr;
}

// Has to run before the first ShowTextureFrame, or a table's picture would be kept as the slot's
// own.
void SaveTextureSlots(Nyru7Body* r) {
    const TEXLIST* list = r->body.texList;
    for (int32_t k = 0; k < 4; ++k)
        r->savedSlots[k] = HasFrameTables(list) ? list->textures[kNyru7BodyAnimSlots[k]].texaddr : nullptr;
}

// The slots get their own textures back, so that the list's release counts each texture once.
void RestoreTextureSlots(Nyru7Body* r) {
    TEXLIST* list = r->body.texList;
    if (!HasFrameTables(list)) return;
    for (int32_t k = 0; k < 4; ++k)
        list->textures[kNyru7BodyAnimSlots[k]].texaddr = r->savedSlots[k];
}

void BodyDestructor(Task* task) {
    Nyru7Body* r = Rec(task);
    if (r == nullptr) return;
    // Runs the mode's exit step, so that a body destroyed in the middle of an attack still clears
    // up after it.
    if (task->work->subMode != kNyru7StepExit) {
        task->work->subMode = kNyru7StepExit;
        Nyru7RunMode(task);
    }
    RestoreTextureSlots(r);
    r->body.motion.mode = kCtrlRelease;
    // Cleared only if it still names this body, so a boss that has taken over in the meantime is
    // left alone.
    if (BossState.trackedBoss == task->work) {
        BossState.trackedBoss = nullptr;
        BossState.body = nullptr;
    }
}

void BubbleExec(Task* task) {
    // The four ambient bubbles share the body's bubble alpha; each drifts from a point beside the boss.
    TaskWork* w = task->work;
    const Task* body = task->parent;
    const Nyru7Body* r = Rec(body);
    if (r == nullptr) return;
    // The word is a phase through half a turn. Its sine gives the brightness, from 0 up to full
    // and back to 0.
    w->userWord = static_cast<int16_t>(w->userWord + static_cast<int16_t>(w->value));
    // A value of 0 marks a bubble that has never been placed. Passing 0x8000 ends a round, where
    // the brightness is 0, so the jump to a new place is not seen. A step of 32 to 63 makes a
    // round 521 to 1024 frames long.
    if (w->value == 0 || static_cast<uint16_t>(w->userWord) >= 0x8000) {
        const float side = Random() < 0.5f ? -1.0f : 1.0f;
        const int32_t a = body->work->angle.y;
        // Behind the boss by 500 to 650 units and 400 to 600 to one side, turned with him.
        const float fwd = -500.0f - 150.0f * Random(), across = side * (400.0f + 200.0f * Random());
        w->position =
            VECTOR{body->work->position.x + hxCos(a) * fwd - hxSin(a) * across, 150.0f + 75.0f * Random(),
                   body->work->position.z + hxSin(a) * fwd + hxCos(a) * across};
        w->value = static_cast<uint32_t>((1.0f + Random()) * 32.0f);
        w->userWord = 0;
        w->scale = VECTOR{side * (1.0f + 0.5f * Random()), 1.5f + 0.75f * Random(), 0.0f};
        w->userByte = static_cast<uint8_t>(kNyru7BubbleFirst + static_cast<int32_t>(3.0f * Random()));
    }
    const int32_t a = body->work->angle.y;
    // The drift has the same sign as the side chosen, so bubbles move outwards from the boss.
    w->position.x -= hxSin(a) * w->scale.x;
    w->position.z += hxCos(a) * w->scale.x;
    // The bubble keeps moving while the shared alpha is 0 and is only not drawn.
    if (r->bubbleAlpha <= 0.0f) return;
    DrawEffectSprite(w->position, w->userByte, w->scale.y,
                     kBubbleBrightness * std::fabs(hxSin(w->userWord)) * r->bubbleAlpha);
}

bool BodySetUp(Task* task) {
    TaskWork* w = task->work;
    auto* r = reinterpret_cast<Nyru7Body*>(InitMotionCtrl(w, sizeof(Nyru7Body)));
    // The mode stays at set-up, so the body tries again in its next frame.
    if (r == nullptr) return false;
    w->user1.p = r;
    r->body.motion.actions = Actions();
    // Requested and current are set together, so a script's test for idle holds from the first
    // frame.
    r->body.motion.requested = r->body.motion.current = kMotionIdle;
    // Equal to the mode set below; an older request left here would replace the mode in the first
    // frame.
    BossState.requestedMode = kNyru7ModeIdle;
    w->mode = kNyru7ModeIdle;
    w->subMode = kNyru7FirstStep;
    BossState.trackedBoss = w;
    BossState.body = &r->body;
    BossState.formIndex = kFormIndex;
    r->body.hitPoints = kNyru7HitPoints;
    r->body.textureImage = 0;
    r->body.displayFlags = Nyru7DrawBody;
    r->body.texList = GetNyru7Art()->bodyList;
    SaveTextureSlots(r);
    // Run once here so that the motion control is set up before the first pose is worked out.
    UpdateMotionCtrl(task, &r->body.motion);
    task->display = BodyDisplay;
    task->destructor = BodyDestructor;
    g.body = MakeTaskHandle(task);
    const int32_t n = NyruListModelTree(GetNyru7Art()->body, g.nodes, kNyru7BodyNodes);
    // The null goes after the last node found, or into the spare slot if the body is full.
    g.nodes[std::min(n, kNyru7BodyNodes)] = nullptr;
    for (int32_t i = 0; i < 8; ++i)
        g.alpha[i] = Node(kAlphaNodes[i]);
    g.alpha[8] = nullptr;
    for (int32_t i = 0; i < 4; ++i)
        if (Task* b = CreateChildTask(kTaskFlagTaskWork, BubbleExec, task)) b->work->value = 0;
    Nyru7BattleBlock.bubblesOn = 0;
    HideList(kHiddenNodes, 4, true);
    NyruSetModelAlpha(g.alpha, 1.0f);
    ShowAll();
    HideList(kHiddenNodes, 4, true);
    return true;
}

} // namespace

void Nyru7BodyExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kNyru7ModeSetUp) {
        // A set-up that succeeds goes straight on, so the body is posed and drawn in its first
        // frame.
        if (!BodySetUp(task)) return;
    }
    Nyru7Body* r = Rec(task);
    if (r == nullptr) return;
    // The script runs before the pose is stored, so it sees the points and the motion frame of the
    // frame before.
    Nyru7RunMode(task);
    // Placed after the script, so that a running event keeps the bubbles away even when a mode has
    // just allowed them.
    if (EV_IsPlaying() != 0) Nyru7BattleBlock.bubblesOn = 0;
    if (BossState.trackedBoss == w && BossState.requestedMode != w->mode) {
        // A mode cut short by a request gets its exit step run here. A script that has already set
        // that step is not run again.
        if (w->subMode != kNyru7StepExit) {
            w->subMode = kNyru7StepExit;
            Nyru7RunMode(task);
        }
        BossState.previousMode = w->mode;
        w->mode = BossState.requestedMode;
        // The new mode's first step runs in the next frame, so requests made after this point are
        // still seen before it starts.
        w->subMode = kNyru7FirstStep;
    }
    // The pose has to follow the motion update, and drawing and children have to follow the pose;
    // otherwise the attacks would trail the body by a frame.
    if (r->frozen == 0) UpdateMotionCtrl(task, &r->body.motion);
    StoreMatrices(w, r);
    // The picture changes every fourth frame, so the four pictures take 16 frames.
    if (++r->body.textureCounter > 3) {
        r->body.textureCounter = 0;
        r->body.textureImage = static_cast<uint8_t>((r->body.textureImage + 1) & 3);
    }
    ShowTextureFrame(r);
    for (int32_t i = 0; i < 4; ++i)
        if (OBJECT* n = Node(kSpinNodes[i])) n->ang.y = (n->ang.y + kSpinSteps[i]) & 0xFFFF;
    const float target = Nyru7BattleBlock.bubblesOn != 0 ? 1.0f : 0.0f;
    // The shared bubble alpha moves by 1/30 a frame and is stopped at the target, so it takes
    // about 30 frames to come or go.
    r->bubbleAlpha = r->bubbleAlpha < target ? std::min(target, r->bubbleAlpha + 1.0f / 30.0f)
                                             : std::max(target, r->bubbleAlpha - 1.0f / 30.0f);
    BodyDisplay(task);
    if (const TaskWork* p = Player()) {
        // Measured on the ground plane only, so the height of the player does not matter.
        const float dx = p->position.x - w->position.x, dz = p->position.z - w->position.z;
        if (!DrawsSkipped() && dx * dx + dz * dz < kNearSoundRange * kNearSoundRange)
            PlaySETimed(kNearSound, w, 0, 0, kNearSoundFrames);
    }
    ++r->body.frameCounter;
    if (BossState.trackedBoss == w) GetBossGauge().value = r->body.hitPoints;
    // Last, so that the children work with this frame's points and draw after the body.
    RunChildTasks(task);
}

void Nyru7SetBeamLimit(float limit) {
    // The limit is the float the cutscene's mode-16 request leaves in the boss's work (its value word).
    if (Task* t = GetNyru7BodyTask(); t != nullptr && t->work != nullptr)
        std::memcpy(&t->work->value, &limit, sizeof limit);
}

float Nyru7BeamLimit(const TaskWork* boss) {
    // The word is unsigned, so the float is copied bit by bit; a cast would convert the number
    // instead. Without a boss the limit is 0.
    float limit = 0.0f;
    if (boss != nullptr) std::memcpy(&limit, &boss->value, sizeof limit);
    return limit;
}

// Finds the direction in which to throw a player so that he stays in the streets: along the route
// when he is near its centre line, otherwise towards it.
int32_t Nyru7KnockBackAngle(const VECTOR& p, int32_t index) {
    // An index outside the arenas is taken to the nearest one, so the range table is never left.
    const int32_t k = std::clamp(index, 0, kNyru7ArenaCount - 1);
    const int32_t first = kRouteRanges[k][0], last = kRouteRanges[k][1];
    int32_t nearest = first;
    float best = 9999999.0f;
    // Only the points of this arena's stretch are compared, so a street running close by in
    // another stretch cannot be picked.
    for (int32_t i = first; i <= last; ++i) {
        const float dx = kRoute[i][0] - p.x, dz = kRoute[i][1] - p.z;
        const float d = std::sqrt(dx * dx + dz * dz);
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    const float ax = kRoute[nearest][0], az = kRoute[nearest][1];
    const float bx = kRoute[nearest + 1][0], bz = kRoute[nearest + 1][1];
    const float lx = bx - ax, lz = bz - az;
    const float len2 = lx * lx + lz * lz;
    // The position along the segment, from 0 to 1. A player behind the nearest point gets 0, that
    // is, the point itself, and a segment without length gets 0 instead of a division by 0.
    const float t = len2 > 0.0f ? std::clamp(((p.x - ax) * lx + (p.z - az) * lz) / len2, 0.0f, 1.0f) : 0.0f;
    const float nx = ax + lx * t, nz = az + lz * t;
    const float ox = nx - p.x, oz = nz - p.z;
    // In arena 0 at x 33, z -5000, point 4 is nearest and its segment runs along +z. The player is
    // on the line, so the result is 16384 + 32768 = 49152, back along -z. At x 200 he is 167 units
    // off, more than 120, and is sent along -x with 32768.
    if (ox * ox + oz * oz <= kStreetHalfWidth * kStreetHalfWidth)
        return (Bearing(ax, az, bx, bz) + 0x8000) & 0xFFFF;
    return Bearing(p.x, p.z, nx, nz) & 0xFFFF;
}

namespace {

void HoldAnglesExec(Task* task) {
    TaskWork* w = task->work;
    // The angle is set anew in each of the 30 frames, so nothing else turns the player during the
    // knock-back.
    SetPlayerAngle(0, 0, w->angle.y, 0);
    if (++w->user0.i >= kNoInputFrames) FreeTask(task);
}

} // namespace

void Nyru7PlayerHit() {
    TaskWork* p = Player();
    if (p == nullptr) return;
    const int32_t a = Nyru7KnockBackAngle(p->position, Nyru7BattleBlock.arenaIndex);
    // The old speed is cleared before the push, so every hit throws the player equally far however
    // fast he was moving.
    if (PlayerWork* pw = GetPlayerWork(0)) ResetPlayerVelocity(PlayerMotionWorks[0], pw);
    PlayerForceKnockBack(0, hxCos(a) * kKnockSpeed, kKnockUp, hxSin(a) * kKnockSpeed);
    Nyru7StartFade(180.0f, 0.0f, 255, 60, 90);
    // Outside phase 0 a hit holds back the next attack: a countdown below 30 is raised to 60, a
    // longer one is left alone.
    if (Nyru7BattleBlock.phase != 0)
        if (Nyru7Body* r = GetNyru7Body(GetNyru7BodyTask());
            r != nullptr && r->attackCountdown < kPhase2CountdownLow)
            r->attackCountdown = kPhase2Countdown;
    if (PlayerWork* pw = GetPlayerWork(0)) pw->noInputTimer = kNoInputFrames;
    // The player faces against the direction of the throw, for as long as his input is off.
    if (Task* hold = CreateTask(kTaskFlagTaskWork, 2, HoldAnglesExec))
        hold->work->angle.y = (a + 0x8000) & 0xFFFF;
}

void Nyru7CreateEndEffects(Task* parent, Task* out[3]) {
    const Task* body = GetNyru7BodyTask();
    for (int32_t i = 0; i < 3; ++i) {
        out[i] = CreateChildTask(kTaskFlagTaskWork, EndEffectExec, parent);
        // An entry is null when its task could not be made, so the caller has to test each one.
        // The byte set next decides which of the three effects it is.
        if (out[i] == nullptr) continue;
        out[i]->work->userByte = static_cast<uint8_t>(i);
        if (body != nullptr) out[i]->work->position = body->work->position;
    }
}
