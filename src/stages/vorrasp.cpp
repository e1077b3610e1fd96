/*
 * Drives a level set on a flying ship above a cloud layer: its motion, tilt, wind, sky, clouds and
 * act changes. The level task sets up an act, loads its draw settings and watches for the act
 * number to change. The background task advances the ship, tilts gravity with it, applies the wind
 * and places the clouds, then draws them and runs the puffs and wind streaks. Both work through
 * the shared VorraspState, so order matters: the cloud base is built from the ship's motion and
 * must be ready before the sheets and puffs use it.
 */
#include "stages/vorrasp.h"

#include "angleutil.h"
#include "collision/camera.h"
#include "collision/camerastate.h"
#include "collision/gravity.h"
#include "collision/landtable.h"
#include "collision/shadow.h"
#include "content/vorrasp.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "music.h"
#include "objects/switches.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/supporttasks.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stageload.h"
#include "stages/levelstate.h"
#include "stages/vorraspcollapse.h"
#include "stages/vorraspstreaks.h"
#include "task.h"
#include "taskmode.h"

#include <cmath>
#include <cstring>

// Outlives the tasks that use it. No single routine clears it whole: act set-up, the background
// task and CloudWaveTask each reset the parts they work with.
VorraspStateBlock VorraspState = {};

namespace {

constexpr int32_t kMusicDelay = 10;
constexpr int32_t kAmbiencePriority = 8;

// The ship's motion.
constexpr float kCloudOffsetStart = 120.0f;
constexpr float kShipClimb = 1.2f;
constexpr int32_t kPitchLow = 0x4000, kPitchHigh = 0xC000, kPitchTurn = 0x80, kPitchRun = 0x40;
constexpr int32_t kBobPhase = 128, kBobRate = 64;
constexpr float kBobHeight = 40.0f;
constexpr int32_t kScheduleWrap = 10500, kFramesPerSecond = 60;
constexpr int32_t kSoundSink = 167, kSoundClimb = 978, kShipSoundOwner = 65, kShipSoundFrames = 180;
constexpr int32_t kDeckSoundSink = 190, kDeckSoundClimb = 189;
constexpr int32_t kSchedule[2][8] = {{20, 30, 60, 80, 110, 120, 150, 170},
                                     {10, 25, 50, 70, 100, 115, 140, 160}};

// Act 2's roll.
constexpr float kRollLeftX = -500.0f, kRollMidX = -200.0f, kRollTipX = 225.0f, kRightedY = -25.0f;
constexpr int32_t kRollStep = 16, kTipStep = 64, kRightStep = 0x40;

// The deck wind.
constexpr float kWindSpan = 200.0f, kWindFarZ = -3100.0f, kWindProbe = 2.5f, kWindNearGround = 200.0f;
constexpr float kWindHigh = 40.0f, kWindDriftBase = 100.0f;
constexpr int32_t kWindMax = 90, kWindDrop = 4;

// The sky and the cloud sheets.
constexpr float kBlendSpan = 150.0f, kSkyGrey = 180.0f;
constexpr float kSheetA = 1350.0f, kSheetB = 1450.0f, kSheetFade = 40.0f;
constexpr float kSheetStep = 100.0f, kUnderSheets = 600.0f;
constexpr VECTOR kSheetScale{1.7f, 1.0f, 1.7f};
constexpr int32_t kScrollWrap = 0x2000, kScrollStepA = 2, kScrollStepB = 4;
constexpr uint32_t kBgControlBit = 0x20;
constexpr float kLateBias = -7952.0f;

// Puffs.
constexpr int32_t kPuffEvery = 5;
constexpr float kPuffBehind = 3000.0f, kPuffSpread = 500.0f, kPuffWidth = 6000.0f, kPuffDrift = 30.0f;
constexpr float kPuffRadius = 100.0f, kPuffFadeFrom = 2000.0f, kPuffFadeSpan = 1000.0f, kPuffShade = 0.2f;
constexpr int32_t kPuffPhaseStep = 0x200;
constexpr VECTOR kPuffScale{10.0f, 4.5f, 10.0f};
constexpr float kPuffClip = 10.0f;
constexpr uint32_t kPuffControlBit = 0x40;

// The cloud waves.
constexpr float kWaveOrigin = 2000.0f, kBumpRadius = 150.0f;
constexpr int32_t kWaveLife = 200, kWaveGap = 20;

// Act 0's land groups.
constexpr float kGroupOneX = 211.0f, kGroupOneZ = 3570.0f;

// The draw rows per act and detail level.
struct ClipPair {
    float nearClip, farClip;
};
constexpr float kBackgroundFarMargin = 1000.0f;
constexpr LevelFogRecord kFog[kVorraspActs][3] = {
    {{1.0f, 6000.0f, 0xFFCEECFFu, 1}, {1.0f, 5500.0f, 0xFFCEECFFu, 1}, {1.0f, 5000.0f, 0xFFCEECFFu, 1}},
    {{-1000.0f, -6000.0f, 0xFFA0B6EEu, 1},
     {-1000.0f, -5000.0f, 0xFFA0B6EEu, 1},
     {-1000.0f, -4000.0f, 0xFFA0B6EEu, 1}},
    {{200.0f, 9000.0f, 0xFF96F2EBu, 1}, {200.0f, 7000.0f, 0xFF96F2EBu, 1}, {200.0f, 5000.0f, 0xFF96F2EBu, 1}},
};
constexpr ClipPair kClip[kVorraspActs][3] = {
    {{-1.0f, -2900.0f}, {-1.0f, -2200.0f}, {-1.0f, -1600.0f}},
    {{-1.0f, -3200.0f}, {-1.0f, -2600.0f}, {-1.0f, -2000.0f}},
    {{-1.0f, -2400.0f}, {-1.0f, -2400.0f}, {-1.0f, -2000.0f}},
};
constexpr ClipPair kBackgroundClip[kVorraspActs] = {
    {-1.0f, -40000.0f}, {-1.0f, -40000.0f}, {-1.0f, -38812.0f}};
constexpr VECTOR kBackgroundScale[kVorraspActs] = {
    {1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}, {0.87f, 3.4699979f, 0.87f}};
constexpr VECTOR kCloudBase[kVorraspActs] = {
    {0.0f, 600.0f, 2500.0f}, {0.0f, 1050.0f, -2500.0f}, {0.0f, 750.0f, 0.0f}};

// An act outside the table falls back to row 0, so the result can index the per-act tables. Code
// that must do nothing for an unknown act reads the game state directly instead.
int32_t Act() {
    const int32_t act = GetGameState().act;
    return act >= 0 && act < kVorraspActs ? act : 0;
}

int32_t Detail() {
    return ClipLevel < 0 ? 0 : ClipLevel > 2 ? 2 : ClipLevel;
}

float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : v > hi ? hi : v;
}

float CameraY() {
    return CameraTaskWork != nullptr ? CameraTaskWork->position.y : 0.0f;
}

// The sheets and the sky of the side of the cloud layer the camera is on.
const OBJECT* Sheet(float below) {
    const VorraspArt& art = GetVorraspArt();
    return CameraY() < VorraspState.cloudBase.y - below ? art.sheetBelow : art.sheetAbove;
}

// Writes the shifted copy into the state and leaves the art's own UVs untouched, so scrolls do not
// add up. The sum wraps at 16 bits: 0xF000 plus 0x1800 becomes 0x0800.
void FillSheetUVs(VorraspUV* out, int32_t scroll) {
    const MESHSET_UV* source = GetVorraspArt().sheetUVs;
    for (int32_t i = 0; i < 4; ++i) {
        out[i].u = static_cast<uint16_t>(static_cast<uint16_t>(source[i].u) + scroll);
        out[i].v = source[i].v;
    }
}

// Counts down and wraps by adding, so no step is lost: 1 less 2 becomes 0x1FFF. Steps of 2 and 4
// bring the two sheets round in 4096 and 2048 frames.
int32_t Scroll(int32_t counter, int32_t step) {
    counter -= step;
    return counter < 0 ? counter + kScrollWrap : counter;
}

void UpdateLandMask() {
    if (GetGameState().act != 0 || CameraTaskWork == nullptr) return;
    const VECTOR& c = CameraTaskWork->position;
    LandGroupMask = c.x > kGroupOneX && c.z < kGroupOneZ ? 0 : 1;
}

// From 5 the countdown passes 4, 3, 2, 1 and 0 and creates a puff at -1, so puffs come six frames
// apart. At the limit it stands still. The count rises just for a puff that was really created, as
// its destructor takes one off again.
void SpawnPuffs(Task* task) {
    VorraspStateBlock& s = VorraspState;
    if (s.puffCount >= kCloudPuffsMax) return;
    if (--s.puffCountdown >= 0) return;
    s.puffCountdown = kPuffEvery;
    Task* puff = CreateChildTask(kTaskFlagTaskWork, CloudPuffExec, task);
    if (puff == nullptr) return;
    ++s.puffCount;
    puff->destructor = CloudPuffDestroy;
}

// Streaks advance and draw three times per frame, against a player position that is set once
// beforehand.
void StreakPass(Task* task) {
    const TaskWork* p = PlayerTaskWorks[0];
    if (p != nullptr) SetStreakObstacle(task, StreakSphere, p->position, kPlayerStreakRadius);
    for (int32_t i = 0; i < 3; ++i) {
        UpdateWindStreaks();
        DrawWindStreaks();
    }
}

// Flips the ship between low and high at set seconds: entry 20 fires at clock 1200. Both rows hold
// eight flips, the last at 10200 and 9600, before the wrap at 10500, so a full cycle ends in the
// state it began with.
void ScheduleStep(int32_t act) {
    VorraspStateBlock& s = VorraspState;
    if (++s.scheduleClock > kScheduleWrap) s.scheduleClock = 0;
    for (int32_t entry : kSchedule[act]) {
        if (entry <= 0) break;
        if (s.scheduleClock != entry * kFramesPerSecond) continue;
        s.shipState = s.shipState == VorraspShipLow ? VorraspShipHigh : VorraspShipLow;
        const bool high = s.shipState == VorraspShipHigh;
        // The owner is a plain number dressed as a pointer; it must not be dereferenced.
        PlaySETimed(high ? kSoundClimb : kSoundSink, reinterpret_cast<const void*>(intptr_t{kShipSoundOwner}),
                    1, 0, kShipSoundFrames);
        const TaskWork* p = PlayerTaskWorks[0];
        if (act == 1 && p != nullptr && p->position.z > 0.0f)
            PlaySE(high ? kDeckSoundClimb : kDeckSoundSink, nullptr, 1, 0);
        break;
    }
}

// The last step is cut to land exactly on the target, which is what lets the float comparison end
// the motion. A plain step of 1.2 could overshoot and swing about the target for good.
void DeckMotion() {
    VorraspStateBlock& s = VorraspState;
    const float target = s.shipState == VorraspShipHigh ? kVorraspShipTop : 0.0f;
    if (s.shipHeight != target) {
        s.shipHeight = s.shipHeight < target ? std::fmin(s.shipHeight + kShipClimb, target)
                                             : std::fmax(s.shipHeight - kShipClimb, target);
        // While the ship moves, the phase is drawn to a fixed end of the sine: 0xC000 gives -1
        // when climbing and 0x4000 gives +1 when sinking.
        s.pitchPhase =
            AdjustAngle(s.pitchPhase, s.shipState == VorraspShipHigh ? kPitchHigh : kPitchLow, kPitchTurn);
    } else {
        // At rest the phase runs on from where it stopped, so the rocking resumes without a jump;
        // a full swing takes 1024 frames.
        s.pitchPhase = (s.pitchPhase + kPitchRun) & 0xFFFF;
    }
    s.tiltZ = static_cast<int32_t>(hxSin(s.pitchPhase) * static_cast<float>(kVorraspPitchSwing));
    // The clouds take the ship's height plus a slow bob: at height 0 the offset moves between 80
    // and 160.
    s.cloudOffset =
        s.shipHeight + kCloudOffsetStart - hxSin((s.bobClock - kBobPhase) * kBobRate) * kBobHeight;
    VorraspApplyTilt();
}

void HullMotion() {
    VorraspStateBlock& s = VorraspState;
    CameraAllowFree(0);
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return;
    // fellFlag makes the fall count once. It stays set until VorraspResetGlobals clears it in the
    // next act set-up.
    if (p->position.x < kVorraspFallX && s.fellFlag == 0) {
        s.fellFlag = 1;
        KillPlayerInBoss(0);
    }
    // For this character the tilt and gravity are left as they are.
    if (GetPlayerCharacter(0) == kCharacterBrudo) return;
    // With switch 0 off the hull follows the player's position. With it on, both tilts return to
    // level until the player is beyond x 225 and below y -25, which turns the switch off and hands
    // control back to the roll.
    if (GetSwitchState(0) == 0) {
        VorraspRollStep(p->position.x);
    } else {
        s.tiltX = AdjustAngle(s.tiltX, 0, kRightStep);
        s.tiltZ = AdjustAngle(s.tiltZ, 0, kRightStep);
        if (p->position.x > kRollTipX && p->position.y < kRightedY) SetSwitchState(0, 0);
    }
    VorraspApplyTilt();
}

// The puff's words: user1 its shade, value its phase.
float PuffShade(const TaskWork* w) {
    return w->user1.f;
}

} // namespace

// The mode field carries the music number and userWord the wait. A wait of 10 returns ten times,
// with 9 down to 0, and starts the music on the eleventh run.
void DelayedBGMExec(Task* task) {
    TaskWork* w = task->work;
    if (--w->userWord >= 0) return;
    CreateBGMTask();
    SetBGM(w->mode);
    DestroyTask(task);
}

// Leaves the wind counter, the waves, the bumps and the puff count alone; their own set-ups deal
// with them.
void VorraspResetGlobals() {
    VorraspStateBlock& s = VorraspState;
    s.cloudOffset = kCloudOffsetStart;
    s.tiltX = s.tiltZ = 0;
    s.pitchPhase = 0;
    s.shipState = VorraspShipLow;
    s.shipHeight = 0.0f;
    s.bobClock = s.scheduleClock = 0;
    s.rollState = 0;
    s.fellFlag = 0;
    s.windCover = 0;
    s.scrollA = s.scrollB = 0;
    s.skyBlend = 0.0f;
}

void VorraspLoadDrawSettings() {
    const int32_t act = Act(), detail = Detail();
    LevelFog = kFog[act][detail];
    StageViewSettings.clipNear = kClip[act][detail].nearClip;
    StageViewSettings.clipFar = kClip[act][detail].farClip;
    StageViewSettings.skyClipNear = kBackgroundClip[act].nearClip;
    // The margin pushes the far plane further out, as distances are negative here: -40000 becomes
    // -41000.
    StageViewSettings.skyClipFar = kBackgroundClip[act].farClip - kBackgroundFarMargin;
    StageViewSettings.skyScale = kBackgroundScale[act];
}

// Children go first, before the state they use is reset. Act 0 then gets the cloud waves and act 1
// the deck collapse; an act other than 0, 1 or 2 resets the state but starts neither music nor
// tasks.
void VorraspSetupAct(Task* master) {
    // The act's children go with it (an act change keeps the task pool): act 1's falling deck pieces
    // must not draw act 1's land in act 2.
    FreeChildTasks(master);
    ResetWindStreaks();
    VorraspResetGlobals();
    VorraspState.windCounter = 0;
    const int32_t act = GetGameState().act;
    switch (act) {
    case 0:
    case 1:
        StartDelayedBGM(kVorraspMusicDeck, kMusicDelay);
        PlaySEHeld(kVorraspAmbience, nullptr, kAmbiencePriority, 0);
        if (act == 0) {
            CreateChildTask(kTaskFlagTaskWork, CloudWaveTask, master);
        } else {
            CollapseSetup();
            CreateChildTask(kTaskFlagTaskWork, DeckCollapseTask, master);
        }
        break;
    case 2:
        StartDelayedBGM(kVorraspMusicHull, kMusicDelay);
        PlaySEHeld(kVorraspAmbience, nullptr, kAmbiencePriority, 0);
        // HullMotion reads this switch as the order to right the ship, so one left on would keep
        // the hull level from the start.
        SetSwitchState(0, 0);
        break;
    default:
        break;
    }
}

void VorraspLevelTask(Task* task) {
    TaskWork* w = task->work;
    VorraspStateBlock& s = VorraspState;
    // Taken before the children run, so a change of act made by one of them is handled in the next
    // frame. The set-up frame runs no children at all.
    const uint8_t act = static_cast<uint8_t>(GetGameState().act);
    if (w->mode == kTaskSetUp) {
        s.master = task;
        s.currentAct = s.previousAct = act;
        w->mode = kTaskRunning;
        VorraspSetupAct(task);
        s.skyBlend = 0.0f;
        VorraspLoadDrawSettings();
        RestoreFog();
    } else {
        RunChildTasks(task);
    }
    if (act != s.previousAct) {
        VorraspSetupAct(task);
        s.previousAct = s.currentAct = act;
        ResetPlayerForAct(0);
        VorraspLoadDrawSettings();
    }
}

// Tilts may arrive as negative numbers or as wrapped 16-bit angles, so the limits are tested on
// the low 16 bits: 0x1000 goes to the upper x limit and -0x1000, seen as 0xF000, to the lower. The
// free range is about 20 degrees either way in x and 89 in z. Gravity is set from the limited
// angles, so a change of tilt takes effect through this call.
void VorraspApplyTilt() {
    VorraspStateBlock& s = VorraspState;
    const uint16_t x = static_cast<uint16_t>(s.tiltX & 0xFFFF), z = static_cast<uint16_t>(s.tiltZ & 0xFFFF);
    if (x >= 0xE39 && x <= 0x7FFF) s.tiltX = kVorraspTiltXMax;
    if (x >= 0x8001 && x <= 0xF1C6) s.tiltX = kVorraspTiltXMin;
    if (z >= 0x3F4A && z <= 0x7FFF) s.tiltZ = kVorraspTiltZMax;
    if (z >= 0x8001 && z <= 0xC0B5) s.tiltZ = kVorraspTiltZMin;
    SetGravityFromAngles(s.tiltX, s.tiltZ);
}

// Chooses the roll from the player's x. State 0 leans one way, 1 and 2 swap at the tilt limits and
// so rock the hull, 3 levels it and 4 tips it about z. The borders differ by direction: state 4 is
// entered beyond 225 but left below -500, so small steps near a border do not flip it. Later tests
// override earlier ones: in state 1 at x -100 with the tilt at its limit, state 2 comes first and
// 3 a frame later at the soonest.
void VorraspRollStep(float x) {
    VorraspStateBlock& s = VorraspState;
    const uint32_t held = s.rollState;
    uint32_t next = held;
    switch (held) {
    case 0:
        if (x > kRollLeftX) next = 1;
        break;
    case 1:
    case 2:
        if (x < kRollLeftX) next = 0;
        if (x > kRollMidX) next = 3;
        // The turns keep the tilts as 16-bit angles: compared as such.
        if (held == 1 && static_cast<int16_t>(s.tiltX) >= kVorraspTiltXMax) next = 2;
        if (held == 2 && static_cast<int16_t>(s.tiltX) <= kVorraspTiltXMin) next = 1;
        break;
    case 3:
        if (x < kRollMidX) next = 1;
        if (x > kRollTipX) next = 4;
        break;
    case 4:
        if (x < kRollLeftX) next = 3;
        break;
    default:
        next = 0;
        break;
    }
    // Turns by the state held on entry; the new one takes effect in the next call.
    switch (held) {
    case 0:
    case 2:
        s.tiltX = AdjustAngle(s.tiltX, kVorraspTiltXMin, kRollStep);
        s.tiltZ = AdjustAngle(s.tiltZ, 0, kRollStep);
        break;
    case 1:
        s.tiltX = AdjustAngle(s.tiltX, kVorraspTiltXMax, kRollStep);
        s.tiltZ = AdjustAngle(s.tiltZ, 0, kRollStep);
        break;
    case 3:
        s.tiltX = AdjustAngle(s.tiltX, 0, kRollStep);
        s.tiltZ = AdjustAngle(s.tiltZ, 0, kRollStep);
        break;
    case 4:
        s.tiltX = AdjustAngle(s.tiltX, 0, kRollStep);
        s.tiltZ = AdjustAngle(s.tiltZ, kVorraspTiltZMin, kTipStep);
        break;
    default:
        break;
    }
    s.rollState = next;
}

// The schedule runs before the deck moves, so a flip already steers the ship in the same frame.
void VorraspShipMotion(int32_t act) {
    if (act == 0 || act == 1) ScheduleStep(act);
    ++VorraspState.bobClock;
    if (act == 0 || act == 1)
        DeckMotion();
    else if (act == 2)
        HullMotion();
}

// Pushes player 0 in act 1 by how near the cloud layer is. At k 0 the factors peak at 0.0015 for
// lift and 0.005 for drift; at 1 or -1 lift falls to 0.0005 and drift to 0. Leaving that range
// also drops the built-up counter.
void VorraspWindPush(int32_t act) {
    VorraspStateBlock& s = VorraspState;
    if (act != 1) return;
    TaskWork* p = PlayerTaskWorks[0];
    MotionWork* m = PlayerMotionWorks[0];
    if (p == nullptr || m == nullptr) return;
    float k = (s.cloudBase.y - kVorraspCloudDrop) / kWindSpan;
    if (k < -1.0f || k > 1.0f) {
        k = Clamp(k, -1.0f, 1.0f);
        s.windCounter = 0;
    }
    float lift, drift;
    if (k >= 0.0f) {
        lift = 0.0015f - 0.001f * k;
        drift = 0.005f - 0.005f * k;
    } else {
        lift = 0.001f * (k + 1.0f) + 0.0005f;
        drift = 0.005f * (k + 1.0f);
    }
    if (p->position.z > kWindFarZ) {
        lift *= 0.5f;
        drift *= 0.3f;
    }
    const float probeY = p->position.y + kWindProbe;
    float g = GetGroundHeight(p->position.x, probeY, p->position.z, nullptr);
    if (probeY - g < kWindNearGround) g = 0.0f;
    const float h = p->position.y - g;
    // The wind builds by 1 a frame up to 90 and dies by 4, so a full one is gone after 23 frames
    // in cover or high up. At 90 and k 0 the full lift is 0.135.
    if (h > kWindHigh || s.windCover != 0)
        s.windCounter = s.windCounter > kWindDrop ? s.windCounter - kWindDrop : 0;
    else if (s.windCounter < kWindMax)
        ++s.windCounter;
    const float liftPush = static_cast<float>(s.windCounter) * lift;
    // Adds to a weaker push rather than replacing it, and leaves a stronger one alone.
    if (m->push.y < liftPush) m->push.y += liftPush;
    if (s.windCounter != 0) {
        // Drift grows with height: at k 0 and full drift it is 0.5 at ground level and 1.5 from
        // 200 up.
        const float driftPush = (Clamp(h, 0.0f, kWindSpan) + kWindDriftBase) * drift;
        if (m->push.x < driftPush) m->push.x += driftPush;
    }
    // Cover lasts for one pass, so whatever shelters the player must set it again each frame.
    s.windCover = 0;
}

// Gives 1 with the camera level with the cloud line, 0.5 at 75 above or below it and 0 from 150
// on.
float VorraspSkyBlend(float cameraY) {
    const float b = Clamp((VorraspState.cloudBase.y - kVorraspCloudDrop - cameraY) / kBlendSpan, -1.0f, 1.0f);
    return b >= 0.0f ? 1.0f - b : b + 1.0f;
}

// The wind and the sky blend read the cloud base of the previous frame, since the new one is
// written after them. The scrolled UVs must be filled before the display, and the base before the
// puffs run, as both are read straight from the state.
void VorraspBgTask(Task* task) {
    TaskWork* w = task->work;
    VorraspStateBlock& s = VorraspState;
    const int32_t act = GetGameState().act;
    if (w->mode == kTaskSetUp) {
        w->mode = kTaskRunning;
        s.cloudOffset = kCloudOffsetStart;
        task->display = VorraspBgDisplay;
        s.scrollA = s.scrollB = 0;
        s.tiltX = s.tiltZ = 0;
        s.puffCount = s.puffCountdown = 0;
    }
    UpdateLandMask();
    VorraspShipMotion(act);
    VorraspWindPush(act);
    s.skyBlend = VorraspSkyBlend(CameraY());
    const VECTOR& base = kCloudBase[Act()];
    s.cloudBase = {base.x, base.y + s.cloudOffset, base.z};
    s.scrollA = Scroll(s.scrollA, kScrollStepA);
    s.scrollB = Scroll(s.scrollB, kScrollStepB);
    FillSheetUVs(s.uvA, s.scrollA);
    FillSheetUVs(s.uvB, s.scrollB);
    SpawnPuffs(task);
    VorraspBgDisplay(task);
    RunChildTasks(task);
    StreakPass(task);
}

void VorraspBgDisplay(Task*) {
    const VorraspStateBlock& s = VorraspState;
    const VorraspArt& art = GetVorraspArt();
    // Returns before the flags, fog, clip range or matrix are touched, so nothing needs restoring.
    // Past this point the routine must reach its end, where all four are put back.
    if (CameraTaskWork == nullptr) return;
    const float camY = CameraY();
    const uint32_t saved = hxGetControlFlags();
    hxSetControlFlags(saved | kBgControlBit);
    SuspendFog();
    SetNearFarClip(StageViewSettings.skyClipNear, StageViewSettings.skyClipFar);
    hxPushCurrentMatrix();
    // Moves to the cloud base before tilting, so the sky and sheets swing about the layer's centre
    // and not the world origin.
    hxTranslate(nullptr, s.cloudBase.x, s.cloudBase.y, s.cloudBase.z);
    if (s.tiltZ != 0) hxRotateZ(nullptr, s.tiltZ);
    if (s.tiltX != 0) hxRotateX(nullptr, s.tiltX);
    hxScale(nullptr, kSheetScale.x, kSheetScale.y, kSheetScale.z);
    // Blend 0.5 gives grey 90, the colour 0xFF5A5A5A; the brightest grey is 180.
    const int32_t grey = static_cast<int32_t>(s.skyBlend * kSkyGrey);
    const int32_t colour =
        static_cast<int32_t>(0xFF000000u | uint32_t(grey) << 16 | uint32_t(grey) << 8 | grey);
    SetBackgroundColor(colour, colour, colour);
    const VECTOR& scale = StageViewSettings.skyScale;
    if (!DrawsSkipped()) {
        SetTexList(art.objectTexList);
        hxPushCurrentMatrix();
        hxScale(nullptr, scale.x, scale.y, scale.z);
        DrawObject(camY < s.cloudBase.y - kVorraspCloudDrop ? art.skyBelow : art.skyAbove);
        hxPopMatrix1();
    }
    // The value peaks as the camera passes the sheet's height: 0.9 within 4 units, 0.5 at 20 and
    // the floor of 0.05 from 38 on.
    float a = Clamp(1.0f - std::fabs(camY - (s.cloudBase.y - kSheetA)) / kSheetFade, 0.05f, 0.9f);
    SetMaterialARGB(-a, -a, -a, -a);
    LateDrawWithUVs(Sheet(kSheetB), s.uvA, 4);
    a = Clamp(1.0f - std::fabs(camY - (s.cloudBase.y - kSheetB)) / kSheetFade, 0.01f, 0.9f);
    SetMaterialARGB(-a, -a, -a, -a);
    hxTranslate(nullptr, 0.0f, -kSheetStep, 0.0f);
    LateDrawWithUVs(Sheet(kSheetB), s.uvB, 4);
    // With the camera under both heights, a second pair is added further down, with the two UV
    // sets in swapped order.
    if (camY < s.cloudBase.y - kSheetB) {
        SetMaterialARGB(-a - 0.25f, -a, -a, -a);
        hxTranslate(nullptr, 0.0f, -kUnderSheets, 0.0f);
        hxScale(nullptr, scale.x, scale.y, scale.z);
        LateDrawWithUVs(art.sheetBelow, s.uvB, 4);
        hxTranslate(nullptr, 0.0f, -kSheetStep, 0.0f);
        LateDrawWithUVs(art.sheetBelow, s.uvA, 4);
    }
    ResetMaterialColor();
    hxPopMatrix1();
    RestoreFog();
    hxSetControlFlags(saved);
    SetNearFarClip(StageViewSettings.clipNear, StageViewSettings.clipFar);
}

// Queues a draw with its own UVs. One sheet may be queued several times a frame with different
// scrolls, and the queue is drawn later, so each call builds private copies of the object, model,
// first mesh set and UVs. The copies are shallow and share the rest of the art. They come from the
// late-draw memory and are not freed here; if it runs out, the draw is dropped. The count must
// cover the UVs that the first set uses.
void LateDrawWithUVs(const OBJECT* object, const VorraspUV* uvs, int32_t count) {
    if (object == nullptr || object->model == nullptr || object->model->meshsetCount == 0 || count <= 0)
        return;
    auto* o = static_cast<OBJECT*>(late_alloca(sizeof(OBJECT)));
    auto* m = static_cast<MODEL*>(late_alloca(sizeof(MODEL)));
    auto* set = static_cast<MESHSET*>(late_alloca(sizeof(MESHSET)));
    auto* uv = static_cast<MESHSET_UV*>(late_alloca(sizeof(MESHSET_UV) * static_cast<size_t>(count)));
    if (o == nullptr || m == nullptr || set == nullptr || uv == nullptr) return;
    *o = *object;
    *m = *object->model;
    *set = object->model->meshsets[0];
    for (int32_t i = 0; i < count; ++i)
        uv[i] = MESHSET_UV{static_cast<int16_t>(uvs[i].u), uvs[i].v};
    set->uvs = uv;
    m->meshsets = set;
    m->meshsetCount = 1; // only the first set was copied
    o->model = m;
    // Held just around the queueing call and then set to zero, so later draws are not sorted by
    // it.
    GetDrawState().sortBias = kLateBias;
    LateDrawObject(o, 0);
    GetDrawState().sortBias = 0.0f;
}

void CloudPuffExec(Task* task) {
    TaskWork* w = task->work;
    const VorraspStateBlock& s = VorraspState;
    if (CameraTaskWork == nullptr) return;
    const VECTOR& c = CameraTaskWork->position;
    if (w->mode == kTaskSetUp) {
        w->mode = kTaskRunning;
        w->position.x = c.x - (kPuffBehind + kPuffSpread * StageRandomUnit());
        w->position.z = c.z + kPuffWidth * StageRandomUnit() - kPuffBehind;
        w->position.y = s.cloudBase.y - kSheetA;
        w->user1.f = kPuffShade * StageRandomUnit();
        w->value = 0;
        w->angle.y = StageRandomUnit() >= 0.5f ? -0x4000 : 0x4000;
        task->display = CloudPuffDisplay;
    }
    w->position.x += kPuffDrift;
    if (w->position.x > c.x + kPuffBehind) {
        // The bump slot remembers this task by pointer, so it must be emptied before the task
        // goes; a stale pointer could match a later task at the same address. The task is freed by
        // its next run, and its destructor then lowers the puff count.
        ClearCloudBump(task);
        task->exec = FreeTask;
        return;
    }
    CloudPuffDisplay(task);
    SetCloudBump(task);
}

void CloudPuffDisplay(Task* task) {
    TaskWork* w = task->work;
    const VorraspStateBlock& s = VorraspState;
    if (DrawsSkipped() || CameraTaskWork == nullptr) return;
    const VECTOR at{w->position.x, s.cloudBase.y - kSheetA, w->position.z};
    // An unseen puff skips the phase step below, so its shimmer stands still until it is visible
    // again.
    if (IsSphereVisible(&at, kPuffRadius) == 0) return;
    const uint32_t saved = hxGetControlFlags();
    hxSetControlFlags(saved & ~kPuffControlBit);
    SuspendFog();
    const VECTOR& c = CameraTaskWork->position;
    const float d = std::hypot(w->position.x - c.x, w->position.z - c.z);
    w->value = (w->value + kPuffPhaseStep) & 0xFFFF;
    const float shade = PuffShade(w);
    // With shade 0.2 this swings between 0.6 and 0.8, one cycle taking 128 draws.
    const float sv = 1.0f - (1.0f - shade) * 0.5f * (0.25f * hxSin(static_cast<int32_t>(w->value)) + 0.75f);
    // Distance pulls the value towards 1: from 0.7 it becomes 0.85 at 2500 and 1 from 3000 on.
    const float alpha = sv + Clamp(d - kPuffFadeFrom, 0.0f, kPuffFadeSpan) / kPuffFadeSpan * (1.0f - sv);
    SetMaterialARGB(-alpha, 0.0f, 0.0f, 0.0f);
    hxPushCurrentMatrix();
    // Goes to the cloud base, tilts, and then moves out to the puff, so the puff rides the tilted
    // layer instead of turning on the spot.
    hxTranslate(nullptr, s.cloudBase.x, s.cloudBase.y, s.cloudBase.z);
    if (s.tiltZ != 0) hxRotateZ(nullptr, s.tiltZ);
    hxTranslate(nullptr, w->position.x - s.cloudBase.x, -kSheetA, w->position.z - s.cloudBase.z);
    hxRotateY(nullptr, w->angle.y);
    hxScale(nullptr, kPuffScale.x, kPuffScale.y, kPuffScale.z);
    LateDrawObjectClip(GetVorraspArt().puff, 0, kPuffClip);
    hxPopMatrix1();
    RestoreFog();
    ResetMaterialColor();
    hxSetControlFlags(saved);
}

// The test keeps the count from going negative if the background task's set-up has cleared it
// while puffs still live.
void CloudPuffDestroy(Task*) {
    if (VorraspState.puffCount > 0) --VorraspState.puffCount;
}

// Keeps a pool of waves and starts one about every 20 frames. A slot's life runs from 200 down
// past 0 to -1, and the pass that finds it negative sets it to 0 and offers it for reuse.
void CloudWaveTask(Task* task) {
    TaskWork* w = task->work;
    VorraspStateBlock& s = VorraspState;
    if (w->mode == kTaskSetUp) {
        w->mode = kTaskRunning;
        for (CloudWave& wave : s.waves)
            wave.life = 0;
        for (CloudBump& bump : s.bumps)
            bump.owner = nullptr;
        w->userWord = 0;
    }
    int32_t free = -1;
    for (int32_t i = 0; i < kCloudWaves; ++i) {
        CloudWave& wave = s.waves[i];
        if (wave.life < 0) {
            wave.life = 0;
            free = i;
        } else {
            wave.position += wave.speed;
            --wave.life;
        }
    }
    // When no slot is free the gap is set to 1 and lowered at once, so the next frame tries again.
    // This also happens in the first frame: the fresh slots hold 0, turn to -1 there and can be
    // used from the second frame.
    if (w->userWord == 0) {
        if (free >= 0) {
            CloudWave& wave = s.waves[free];
            wave.life = kWaveLife;
            wave.position = 0.0f;
            wave.height = 20.0f + 20.0f * StageRandomUnit();
            wave.width = 50.0f + 300.0f * StageRandomUnit();
            wave.speed = 15.0f + 30.0f * StageRandomUnit();
            w->userWord = kWaveGap;
        } else {
            w->userWord = 1;
        }
    }
    --w->userWord;
}

// Adds the waves and puff bumps over a point, with the sum capped at kCloudSurfaceMax. Waves start
// at x -2000, which the shift by kWaveOrigin makes their zero.
float GetCloudSurfaceHeight(float x, float z) {
    const VorraspStateBlock& s = VorraspState;
    const float xs = x + kWaveOrigin;
    float sum = 0.0f;
    for (const CloudWave& wave : s.waves) {
        // Both comparisons are strict, so a wave of width 0 cannot pass and the division below is
        // sound.
        if (wave.life == 0 || !(wave.position < xs && xs < wave.position + wave.width)) continue;
        const int32_t t = static_cast<int32_t>((xs - wave.position) * -65536.0f / wave.width);
        // The curve is 0 at both edges and twice the height in the middle, so a wave of height 20
        // crests at 40 and joins the flat surface without a step.
        sum += (hxSin(-0x4000 - t) + 1.0f) * wave.height;
    }
    for (const CloudBump& bump : s.bumps) {
        if (bump.owner == nullptr) continue;
        const float dx = xs - bump.x, dz = z - bump.z;
        const float d2 = dx * dx + dz * dz, r2 = bump.radius * bump.radius;
        // A bump is a sphere's cap pressed to half height: with radius 150 it adds 75 at the
        // centre and 0 at the rim.
        if (d2 < r2) sum += 0.5f * std::sqrt(r2 - d2);
    }
    return std::fmin(sum, kCloudSurfaceMax);
}

// Moves the task's bump, or takes a slot on its first call. The search goes on after a free slot
// is found, because the task's own slot may come later and a second one would count its bump
// twice. With the table full the task simply has no bump.
void SetCloudBump(Task* task) {
    CloudBump* slot = nullptr;
    for (CloudBump& bump : VorraspState.bumps) {
        if (bump.owner == task) {
            slot = &bump;
            break;
        }
        if (slot == nullptr && bump.owner == nullptr) slot = &bump;
    }
    if (slot == nullptr) return;
    slot->owner = task;
    slot->x = task->work->position.x;
    slot->z = task->work->position.z;
    slot->radius = kBumpRadius;
}

// Emptying the owner is enough: GetCloudSurfaceHeight skips such slots, and SetCloudBump
// overwrites the rest when it reuses one.
void ClearCloudBump(Task* task) {
    for (CloudBump& bump : VorraspState.bumps)
        if (bump.owner == task) bump.owner = nullptr;
}
