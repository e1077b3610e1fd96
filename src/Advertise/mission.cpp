/*
 * Runs the missions of a stage: counts the targets and enemies taken, keeps the mission timer and
 * counter display, shows the text window and plays the clear sequence and banners. A taken object
 * reaches TakeMissionTarget or CollectMissionTarget, which read its mission and kind from its
 * parameters; the one that completes the mission starts a task that records the clear, saves,
 * shows banner and text and gives play back. They share g_mission, which holds one current
 * mission, one timer and one text window. MissionLogicStep advances timer, counter and text, while
 * banners and the clear sequence run as tasks.
 */
#include "Advertise/mission.h"

#include "Advertise/frontend.h"
#include "Advertise/gamestatus.h"
#include "Advertise/hud.h"
#include "Advertise/l_edit.h"
#include "Advertise/missionlayout.h"
#include "Advertise/msgwindow.h"
#include "Advertise/savedata.h"
#include "Advertise/unlocknotice.h"
#include "fenwold/vz_maloc.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/trig.h"
#include "modedispatch.h"
#include "music.h"
#include "objects/switches.h"
#include "orv/AppMain.h"
#include "orv/SteamStats.h"
#include "pad.h"
#include "player/player.h"
#include "player/playertables.h"
#include "render/draw3d.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "stagemode.h"
#include "sysroutines.h"
#include "task.h"
#include "vy/vy_primitives.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

constexpr int32_t kAllMissionsAchievement = 14;
constexpr int32_t kClearSaveStep = 20;
constexpr int32_t kClearLastStep = 30;
constexpr int32_t kClearTextHold = 160;
constexpr int32_t kTimerExpiryFrames = 60;
constexpr int32_t kActionLevelClass = 2;
constexpr int32_t kBannerTaskLevel = 3;
constexpr int32_t kClearTaskLevel = 6;
constexpr int32_t kMusicMissionClear = 111;
constexpr int32_t kMusicMissionStart = 110;
constexpr int32_t kClearBannerHold = 100;
constexpr int32_t kStartBannerHold = 120;
constexpr int32_t kTimeOverHold = 60;
constexpr uint16_t kLateAttr = 0x22;
constexpr float kBannerDepth = 22046.998f;
constexpr float kTimerDepth = -1.001f;
constexpr uint8_t kMissionCardWindowKind = 3;

// Mission play machine states in which the text window lives (fading in, playing, paused).
constexpr int32_t kMissionFadeIn = 4;
constexpr int32_t kMissionPlaying = 15;
constexpr int32_t kMissionPaused = 16;

// Buttons that end a held text window (player 1's new presses).
constexpr uint32_t kTextCloseButtons = 0x400 | 0x04 | 0x02;

// The card marker of each mission: 0 Torvo, 1 Kipo, 2 Brudo, 3 Lirra, 4 Dunmo, 5 Q408.
enum : uint8_t { T = 0, K = 1, B = 2, L = 3, D = 4, Q = 5 };
constexpr uint8_t kMarkers[kMissionCount] = {T, T, T, K, B, L, Q, D, T, K, T, B, T, D, T, K, T, L, L, T,
                                             Q, D, T, K, B, B, T, T, D, T, K, B, T, T, D, T, K, B, Q, T,
                                             T, Q, L, D, T, T, K, B, T, L, Q, D, T, K, T, B, T, T, B, D};

// The right-hand count of the counter display (shown mission number -> count; 10 for the rest).
constexpr uint8_t TargetCountOf(int32_t shown) {
    // The cases are shown numbers, one above the mission index: GetMissionTargetCount(3) looks up
    // case 4 and gives 51.
    switch (shown) {
    case 4:
        return 51;
    case 15:
    case 17:
    case 37:
    case 39:
        return 5;
    case 16:
    case 55:
        return 8;
    case 20:
    case 54:
        return 13;
    case 49:
        return 31;
    case 52:
        return 3;
    case 58:
        return 36;
    default:
        return 10;
    }
}

// The text window record.
struct MissionTextWindow {
    void* glyphs = nullptr;
    size_t glyphBytes = 0;
    bool ownBuffer = false;
    MessageWindow window = {};
    uint16_t state = 0;
    // Counts the frames of the hold state up to holdTime. The two are compared as unsigned 16-bit
    // values, so a holdTime of -1 would mean 65535 frames.
    uint16_t holdCounter = 0;
    int16_t holdTime = 0;
    uint16_t text = 0;
};

struct MissionState {
    uint8_t* progress = MissionProgressBytes;
    uint8_t clearedCount = 0;
    // The one mission whose progress is being counted, or kNoMission. The three counters that
    // follow belong to it: targets taken in order, targets taken in any order, and enemies.
    uint8_t currentMission = kNoMission;
    uint8_t orderCounter = 0;
    uint8_t takenCount = 0;
    uint8_t enemyCount = 0;
    uint8_t clearing = 0;
    uint8_t timerState = 0;
    int8_t timerMinutes = 0, timerSeconds = 0, timerFrames = 0;
    uint8_t timerExpiryCount = 0;
    // The switch number given to BeginTimedMission; StopMissionTimer turns that switch off.
    uint8_t timerSwitch = 0;
    uint8_t counterState = 0, counterValue = 0, counterTimer = 0, counterMission = 0;
    MissionTextWindow* textWindow = nullptr;
};

MissionState g_mission;

// Counter display states.
constexpr uint8_t kCounterOff = 0;
constexpr uint8_t kCounterHold = 2;
constexpr uint8_t kCounterFade = 3;

float Sx() {
    return RenderScreenScaleX();
}
float Sy() {
    return RenderScreenScaleY();
}

void Blend() {
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
}

int32_t TextLanguage() {
    return GetScreenSettings().language;
}

// Timer -------------------------------------------------------------------------------------------

void TimerSwitchOff() {
    SetSwitchState(g_mission.timerSwitch, 0);
}

// Sets the timer idle at once, which also takes it off the screen, since UpdateMissionTimer draws
// nothing in that state. SetMissionTimer accepts a new time only after the timer has gone idle.
void StopMissionTimer() {
    g_mission.timerState = MissionTimerIdle;
    TimerSwitchOff();
}

// The digit sprites: 0-10 the in-game display's digits and colon, 11 its slash, 12 and 13 the label
// halves on the mission object list.
SpriteAnimEntry DigitEntry(int16_t texture) {
    return {16, 16, 0, 0, 0, 0, 255, 255, texture};
}

constexpr int16_t kColonSprite = 10;
constexpr int16_t kSlashTexture = 102;

// The queued sprite keeps a pointer to its frame entry until the frame's late draw, so the entry lives in
// the late-draw arena with it; when the arena is full the sprite is drawn at once and the copy on the
// stack serves.
void DrawLate(TEXLIST* list, const SpriteAnimEntry& entry, float x, float y, float scale, float depth) {
    SpriteAnimEntry local = entry;
    auto* table = static_cast<SpriteAnimEntry*>(late_alloca(sizeof(SpriteAnimEntry)));
    if (table != nullptr) *table = entry;
    SpriteRecord record{};
    record.pos = {x, y, 0.0f};
    record.sx = scale;
    record.sy = scale;
    record.texList = list;
    record.anim = table != nullptr ? table : &local;
    Blend();
    LateDrawSprite(&record, 0, depth, kLateAttr, 0);
}

void DrawTimer() {
    if (HudDigitTexList == nullptr) return;
    const float cx = 320.0f * Sx();
    const float by = 480.0f * Sy();
    SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
    if (TEXLIST* label = GetMissionObjectTexList()) {
        // The two halves of the label meet at cx + 40: the first starts at cx - 88 and is 128
        // wide.
        DrawLate(label, {128, 32, 0, 0, 0, 0, 255, 255, 20}, cx - 88.0f, by - 88.0f, 1.0f, kTimerDepth);
        DrawLate(label, {64, 32, 0, 0, 0, 0, 255, 255, 19}, cx + 40.0f, by - 88.0f, 1.0f, kTimerDepth);
    }
    const MissionState& m = g_mission;
    const uint32_t c = MissionTimerColour(m.timerMinutes, m.timerSeconds, m.timerFrames);
    SetMaterialARGB(static_cast<float>(c >> 24) / 255.0f, static_cast<float>((c >> 16) & 0xFF) / 255.0f,
                    static_cast<float>((c >> 8) & 0xFF) / 255.0f, static_cast<float>(c & 0xFF) / 255.0f);
    // Turns the 0 to 59 frames of a second into hundredths with whole numbers: 30 gives 50 and 59
    // gives 98.
    const int32_t hundredths = m.timerFrames * 100 / 60;
    const int16_t glyphs[8] = {
        static_cast<int16_t>(m.timerMinutes / 10), static_cast<int16_t>(m.timerMinutes % 10), kColonSprite,
        static_cast<int16_t>(m.timerSeconds / 10), static_cast<int16_t>(m.timerSeconds % 10), kColonSprite,
        static_cast<int16_t>(hundredths / 10),     static_cast<int16_t>(hundredths % 10)};
    // Eight glyphs of 16 pixels make 128, so a start 64 left of the middle centres the row.
    float x = cx - 64.0f;
    for (int16_t g : glyphs) {
        DrawLate(HudDigitTexList, DigitEntry(g), x, by - 80.0f, 1.0f, kTimerDepth);
        x += 16.0f;
    }
    SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
}

void UpdateMissionTimer() {
    MissionState& m = g_mission;
    switch (m.timerState) {
    // The first step after the start only moves on to counting; nothing is subtracted or drawn in
    // that frame.
    case MissionTimerStarted:
        m.timerState = MissionTimerCounting;
        return;
    case MissionTimerCounting:
        // Counts down one frame and borrows from the next larger unit: 1:00 with 0 frames becomes
        // 0:59 with 59 frames. When the minutes have nothing left to lend, all three go back to
        // zero, so that the expired timer shows zeros and not the borrowed 59s.
        if (--m.timerFrames < 0) {
            m.timerFrames = 59;
            if (--m.timerSeconds < 0) {
                m.timerSeconds = 59;
                if (--m.timerMinutes < 0) {
                    m.timerMinutes = m.timerSeconds = m.timerFrames = 0;
                    m.timerState = MissionTimerExpired;
                    m.timerExpiryCount = kTimerExpiryFrames;
                }
            }
        }
        break;
    case MissionTimerPaused:
        break;
    case MissionTimerExpired:
        // An expired timer stays on screen for 60 frames, counting the one in which it ran out,
        // and then goes idle.
        if (--m.timerExpiryCount == 0) {
            m.timerState = MissionTimerIdle;
            return;
        }
        break;
    default:
        return;
    }
    DrawTimer();
}

// Counter -----------------------------------------------------------------------------------------

void DrawMissionCounter() {
    MissionState& m = g_mission;
    if (m.counterState == kCounterOff) return;
    const int32_t target = GetMissionTargetCount(m.counterMission);
    if (target == 0) return;
    float alpha = 1.0f;
    // The counter holds at full alpha for 60 frames and then spends 30 in the fade. Each new
    // ShowMissionCounter starts the hold again, even from the middle of a fade.
    if (m.counterState == kCounterHold) {
        if (++m.counterTimer >= 60) {
            m.counterState = kCounterFade;
            m.counterTimer = 0;
        }
    } else {
        // The alpha falls by 0.05 a frame and reaches zero at timer 20, so the last ten frames of
        // the fade show nothing.
        alpha = std::max(0.0f, 1.0f - 0.05f * static_cast<float>(m.counterTimer));
        if (++m.counterTimer >= 30) m.counterState = kCounterOff;
    }
    // The test comes after the timing, so the counter still runs out while the digit textures are
    // absent.
    if (HudDigitTexList == nullptr) return;
    SetMaterialARGB(alpha, 1.0f, 1.0f, 1.0f);
    const int32_t v = m.counterValue;
    // Both numbers are written with three digits and leading zeros, with -1 marking the slash: 3
    // of 10 reads 003/010.
    const int16_t glyphs[7] = {static_cast<int16_t>(v / 100 % 10),
                               static_cast<int16_t>(v / 10 % 10),
                               static_cast<int16_t>(v % 10),
                               -1,
                               static_cast<int16_t>(target / 100 % 10),
                               static_cast<int16_t>(target / 10 % 10),
                               static_cast<int16_t>(target % 10)};
    float x = 192.0f * Sx();
    const float scale = 2.0f;
    for (int16_t g : glyphs) {
        const SpriteAnimEntry e = g < 0 ? DigitEntry(kSlashTexture) : DigitEntry(g);
        DrawLate(HudDigitTexList, e, x, 100.0f * Sy(), scale, kBannerDepth);
        x += 16.0f * scale;
    }
    SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
}

// Text window -------------------------------------------------------------------------------------

int32_t CountLines(const char* text) {
    int32_t lines = 1;
    for (const char* p = text; *p != 0; ++p)
        if (*p == '\n') ++lines;
    return lines;
}

void WriteText(MissionTextWindow* w) {
    ClearMessageWindow(&w->window);
    MSGC_PutString(&w->window, GetMissionText(TextLanguage(), w->text));
    MSGC_BuildTexture(&w->window);
}

// Replaces the top byte of both colours and leaves their lower 24 bits as they were. The alphas
// must lie in 0 to 255, since higher bits are lost in the shift.
void SetWindowAlphas(MissionTextWindow* w, int32_t windowAlpha, int32_t textAlpha) {
    w->window.windowColour = (w->window.windowColour & 0x00FFFFFFu) | static_cast<uint32_t>(windowAlpha)
                                                                          << 24;
    w->window.textColour = (w->window.textColour & 0x00FFFFFFu) | static_cast<uint32_t>(textAlpha) << 24;
}
int32_t WindowAlpha(const MissionTextWindow* w) {
    return static_cast<int32_t>(w->window.windowColour >> 24);
}
int32_t TextAlpha(const MissionTextWindow* w) {
    return static_cast<int32_t>(w->window.textColour >> 24);
}

bool TextWindowLives() {
    const int32_t state = GetGameState().stageMode;
    return state == kMissionFadeIn || state == kMissionPlaying || state == kMissionPaused;
}

void StepMissionText() {
    MissionTextWindow* w = g_mission.textWindow;
    if (w == nullptr) return;
    // The window is closed without a fade as soon as the stage leaves the three play states, so it
    // does not outlast the play it belongs to.
    if (!TextWindowLives()) {
        CloseMissionText();
        return;
    }
    switch (w->state) {
    case MissionTextBuild:
        WriteText(w);
        w->state = MissionTextFadeIn;
        break;
    // Takes 16 frames from zero: the window alpha goes up by 8 to 128 and the text alpha by 15 to
    // 240. The test uses the alpha from before the step, so the change to hold comes in the frame
    // that sets 128.
    case MissionTextFadeIn: {
        const int32_t before = WindowAlpha(w);
        SetWindowAlphas(w, before + 8, TextAlpha(w) + 15);
        if (before >= 120) w->state = MissionTextHold;
        break;
    }
    case MissionTextHold:
        // The buttons are not read until the hold time has passed, so an early press does nothing.
        // After that the window waits for a new press for as long as it takes; it does not close
        // by itself.
        if (w->holdCounter != static_cast<uint16_t>(w->holdTime)) {
            ++w->holdCounter;
        } else if (PortPads[0].pressed & kTextCloseButtons) {
            w->state = MissionTextFadeOut;
        }
        break;
    // Mirrors the fade-in, from 128 and 240 down to zero in 16 frames. The last step closes the
    // window and returns, because w is freed by then and must not reach the display call below.
    case MissionTextFadeOut: {
        const int32_t before = WindowAlpha(w);
        SetWindowAlphas(w, std::max(0, before - 8), std::max(0, TextAlpha(w) - 15));
        if (before <= 8) {
            CloseMissionText();
            // The closed state is what waiting code reads from now on.
            return;
        }
        break;
    }
    default:
        break;
    }
    MSGC_Display(&w->window);
}

// Clear sequence ----------------------------------------------------------------------------------

enum : uint8_t {
    kClearCounting = 0,
    kClearBanner = 1,
    kClearWaitText = 2,
    kClearWaitNotice = 3,
};

// Takes control away once the player has a ground flag set, so a player in the air can still steer
// until landing. With Dunmo control goes at once. MissionClearTask calls this in each frame of the
// text wait to catch the landing.
void ControlRule() {
    const TaskWork* p1 = PlayerTaskWorks[0];
    if ((p1 != nullptr && (p1->flags & kTaskWorkGroundMask) != 0) ||
        GetGameState().character == kCharacterDunmo)
        DisableControl();
}

bool AllCleared() {
    for (int32_t i = 0; i < kMissionCount; ++i)
        if ((g_mission.progress[i] & kMissionCleared) == 0) return false;
    return true;
}

// Undoes what the clear sequence stopped: the stage timer, control and pause. The mission's set
// objects are reset and the counters return to zero, so that the next target taken starts from a
// clean count. The task is handed to FreeTask and must not be stepped again as a clear.
void ResumePlay(Task* task) {
    MissionState& m = g_mission;
    if (GetLevelClass() == kActionLevelClass) StartTimer();
    EnableControl();
    ResetMissionSet(task->work->id, true);
    task->exec = FreeTask;
    m.currentMission = kNoMission;
    m.orderCounter = 0;
    m.takenCount = 0;
    m.enemyCount = 0;
    ClearPlayerLookAt(0);
    m.clearing = 0;
    EnablePause();
}

void MissionClearTask(Task* task) {
    TaskWork* w = task->work;
    MissionState& m = g_mission;
    const uint8_t mission = w->id;
    switch (w->mode) {
    case kClearCounting:
        // The clear is recorded and saved on the 21st frame, ahead of the banner, so it is already
        // in the save file if the player leaves during the banner or text. The running bit goes in
        // the same write.
        if (w->user0.i == kClearSaveStep) {
            m.progress[mission] =
                static_cast<uint8_t>((m.progress[mission] & ~kMissionRunning) | kMissionCleared);
            WriteSaveFile();
        }
        if (w->user0.i++ == kClearLastStep) w->mode = kClearBanner;
        break;
    case kClearBanner:
        DisablePause();
        if (GetLevelClass() == kActionLevelClass) StopTimer();
        CreateMissionBanner(mission + 1, 1);
        ControlRule();
        OpenMissionText(kMissionClearText, kClearTextHold);
        w->mode = kClearWaitText;
        break;
    case kClearWaitText:
        DisablePause();
        ControlRule();
        // GetMissionTextState also answers closed when there is no window, so a text that could
        // not be allocated does not hold the sequence up. The mission timer, paused since
        // StartMissionClear, stays on screen until this point.
        if (GetMissionTextState() != MissionTextClosed) break;
        StopMissionTimer();
        // userByte is 1 for a mission that had been cleared before, and such a repeat does not
        // raise the count.
        if (w->userByte == 0 && m.clearedCount < kMissionCount) ++m.clearedCount;
        if (AllCleared()) {
            if (STEAM::StatsAchievementsManager* s = GetStatsAchievementsManager())
                s->SetAchievement(kAllMissionsAchievement);
        }
        // The order of the tests matters: the count above is already raised when the unlock check
        // runs, and the notice is started only if that check says there is one. A repeated clear
        // skips both and goes straight back to play.
        if (w->userByte != 0 || CheckMissionUnlockNotice() == 0 || StartUnlockNotice() == 0) {
            ResumePlay(task);
        } else {
            w->mode = kClearWaitNotice;
        }
        break;
    case kClearWaitNotice:
        if (IsUnlockNoticeShowing() == 0) ResumePlay(task);
        break;
    default:
        break;
    }
}

// Covers a task that is destroyed in mid-sequence: without it the text would stay open and
// IsMissionClearFlagSet would go on answering true.
void MissionClearDestruct(Task*) {
    CloseMissionText();
    g_mission.clearing = 0;
}

// The mission change when a target of another mission is taken.
void SwitchToMission(uint8_t mission) {
    // The old mission's set is reset while currentMission still names it, and only then is the new
    // number stored. The callers zero the counter they use themselves.
    MissionState& m = g_mission;
    if (m.currentMission == mission) return;
    StopMissionTimer();
    if (m.currentMission != kNoMission) ResetMissionSet(m.currentMission, true);
    m.currentMission = mission;
}

// Unlinks a mission enemy from its entry and deletes it; with a respawn delay it may spawn again.
void DropEnemy(Task* task, const uint8_t* p) {
    SetStatus* s = task->setStatus;
    task->exec = FreeTask;
    if (s == nullptr) return;
    // The link is cut on both sides, so that neither the set entry nor the dying task points at
    // the other. A nonzero delay parameter then goes into the entry's id and only the can-spawn
    // flag is left set; with zero, both spawn flags are cleared and the entry's other flags stay.
    s->task = nullptr;
    task->setStatus = nullptr;
    if (p[MissionParamDelay] != 0) {
        s->id = p[MissionParamDelay];
        s->flags = kSetStatusCanSpawn;
    } else {
        s->flags = static_cast<int16_t>(s->flags & ~(kSetStatusCanSpawn | kSetStatusSpawned));
    }
}

// Banners -----------------------------------------------------------------------------------------

TEXNAME g_bannerNames[15] = {};
TEXLIST g_bannerList = {g_bannerNames, 15};
TEXNAME g_timeOverNames[1] = {};
TEXLIST g_timeOverList = {g_timeOverNames, 1};

// Sprite 0 is the middle piece, 1 and 2 follow it on a start banner and 3 and 4 on a clear banner.
// Sprites 5 to 14 are the digits 0 to 9, so digit d is sprite 5 + d, although their texture
// numbers run downwards from 14 to 5.
const SpriteAnimEntry kBannerSprites[15] = {
    {256, 128, 124, 48, 0, 0, 255, 255, 2}, {128, 64, 0, 28, 0, 0, 255, 255, 0},
    {64, 64, 0, 28, 0, 0, 255, 255, 1},     {128, 64, 0, 28, 0, 0, 255, 255, 3},
    {64, 64, 0, 28, 0, 0, 255, 255, 4},     {32, 64, 16, 24, 0, 0, 255, 255, 14},
    {32, 64, 16, 24, 0, 0, 255, 255, 13},   {32, 64, 16, 24, 0, 0, 255, 255, 12},
    {32, 64, 16, 24, 0, 0, 255, 255, 11},   {32, 64, 16, 24, 0, 0, 255, 255, 10},
    {32, 64, 16, 24, 0, 0, 255, 255, 9},    {32, 64, 16, 24, 0, 0, 255, 255, 8},
    {32, 64, 16, 24, 0, 0, 255, 255, 7},    {32, 64, 16, 24, 0, 0, 255, 255, 6},
    {32, 64, 16, 24, 0, 0, 255, 255, 5}};
const SpriteAnimEntry kTimeOverSprite[1] = {{512, 128, 256, 64, 0, 0, 255, 255, 0}};

void DrawBannerSprite(TEXLIST* list, const SpriteAnimEntry* table, int32_t sprite, float x, float y,
                      float scale, float alpha) {
    SpriteRecord record{};
    record.pos = {x, y, 0.0f};
    record.sx = scale;
    record.sy = scale;
    record.texList = list;
    // The frame table must outlive this call, because the queued sprite points into it until the
    // late draw. Both tables passed here are static, so no arena copy is needed as in DrawLate.
    record.anim = const_cast<SpriteAnimEntry*>(table);
    Blend();
    SetMaterialARGB(std::clamp(alpha, 0.0f, 1.0f), 1.0f, 1.0f, 1.0f);
    LateDrawSprite(&record, sprite, kBannerDepth, kLateAttr, 0);
    SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
}

enum : uint8_t {
    kBannerLoad = 0,
    kBannerGrow = 1,
    kBannerDigits = 2,
    kBannerSlide = 3,
    kBannerOut = 4,
    kBannerEnd = 5,
};

// Banner work: mode the state, id the shown number, userByte the clear flag, userWord the hold,
// scale.x t, scale.y the slide.
void DrawBannerWords(const TaskWork* w, float s, float alpha) {
    const float cx = 320.0f * Sx();
    const float cy = 240.0f * Sy();
    const float slide = w->scale.y;
    // Offsets are multiplied by s, so the banner grows about the screen centre. As the slide goes
    // from 0 to 64, the middle piece and number move left and the words right: at 64 they stand at
    // -64 for the middle piece, 0 and 24 for two digits, and 40 and 168 for the words. A single
    // digit takes the place halfway between two, at 12.
    const int32_t first = w->userByte != 0 ? 3 : 1;
    const int32_t number = w->id;
    DrawBannerSprite(&g_bannerList, kBannerSprites, first, cx + s * (slide - 24.0f), cy, s, alpha);
    DrawBannerSprite(&g_bannerList, kBannerSprites, first + 1, cx + s * (slide + 104.0f), cy, s, alpha);
    DrawBannerSprite(&g_bannerList, kBannerSprites, 0, cx - s * slide, cy, s, alpha);
    if (number / 10 != 0) {
        DrawBannerSprite(&g_bannerList, kBannerSprites, 5 + number / 10, cx + s * (64.0f - slide), cy, s,
                         alpha);
        DrawBannerSprite(&g_bannerList, kBannerSprites, 5 + number % 10, cx + s * (88.0f - slide), cy, s,
                         alpha);
    } else {
        DrawBannerSprite(&g_bannerList, kBannerSprites, 5 + number % 10, cx + s * (76.0f - slide), cy, s,
                         alpha);
    }
}

void MissionBannerDestruct(Task*) {
    ReleaseTexList(&g_bannerList);
}

void MissionBannerTask(Task* task) {
    TaskWork* w = task->work;
    const float cx = 320.0f * Sx();
    const float cy = 240.0f * Sy();
    float& t = w->scale.x;
    switch (w->mode) {
    case kBannerLoad:
        // The destructor is set together with the load, so a banner destroyed early still releases
        // its textures. One destroyed before this state has none to release.
        LoadPvm("mis_p", &g_bannerList);
        task->destructor = MissionBannerDestruct;
        t = 0.0f;
        w->scale.y = 0.0f;
        w->mode = kBannerGrow;
        break;
    case kBannerGrow:
        // t serves as both scale and alpha, so the middle piece grows out of nothing in about 20
        // frames. It is zeroed again at the end, because the digits use the same t for their
        // fade-in.
        t += 0.05f;
        DrawBannerSprite(&g_bannerList, kBannerSprites, 0, cx, cy, t, t);
        if (t >= 1.0f) {
            t = 0.0f;
            w->userWord = static_cast<int16_t>(w->userByte != 0 ? kClearBannerHold : kStartBannerHold);
            PlayBGMOnce(w->userByte != 0 ? kMusicMissionClear : kMusicMissionStart);
            w->mode = kBannerDigits;
        }
        break;
    case kBannerDigits: {
        DrawBannerSprite(&g_bannerList, kBannerSprites, 0, cx, cy, 1.0f, 1.0f);
        const int32_t number = w->id;
        if (number / 10 != 0) {
            DrawBannerSprite(&g_bannerList, kBannerSprites, 5 + number / 10, cx + 64.0f, cy, 1.0f, t);
            DrawBannerSprite(&g_bannerList, kBannerSprites, 5 + number % 10, cx + 88.0f, cy, 1.0f, t);
        } else {
            DrawBannerSprite(&g_bannerList, kBannerSprites, 5 + number % 10, cx + 76.0f, cy, 1.0f, t);
        }
        t += 0.05f;
        if (t >= 1.0f) w->mode = kBannerSlide;
        break;
    }
    case kBannerSlide:
        // Moves 1.6 a frame, about 40 frames for the whole 64. The digits begin where the previous
        // state drew them (64 and 88, or 76), so there is no jump when DrawBannerWords takes over.
        w->scale.y += 1.6f;
        if (w->scale.y >= 64.0f) {
            w->scale.y = 64.0f;
            t = 0.0f;
            w->mode = kBannerOut;
        }
        DrawBannerWords(w, 1.0f, 1.0f);
        break;
    case kBannerOut:
        // Holds for the 100 or 120 frames set at the end of the growth. Then t runs to 1 in 13
        // frames, and the banner swells to twice its size while its alpha falls to zero.
        if (w->userWord > 0) {
            --w->userWord;
        } else {
            t += 0.08f;
            if (t >= 1.0f) {
                t = 1.0f;
                w->mode = kBannerEnd;
            }
        }
        DrawBannerWords(w, 1.0f + t, 1.0f - t);
        break;
    default:
        ReleaseTexList(&g_bannerList);
        // The textures have just been released, so the destructor is removed to keep them from
        // being released a second time.
        task->destructor = nullptr;
        task->exec = FreeTask;
        break;
    }
}

void TimeOverDestruct(Task*) {
    ReleaseTexList(&g_timeOverList);
}

void TimeOverTask(Task* task) {
    TaskWork* w = task->work;
    const float cx = 320.0f * Sx();
    const float cy = 240.0f * Sy();
    float& a = w->scale.x;
    switch (w->mode) {
    case kTimeOverLoad:
        LoadPvm("timeover", &g_timeOverList);
        task->destructor = TimeOverDestruct;
        a = 0.0f;
        w->mode = kTimeOverGrow;
        break;
    case kTimeOverGrow:
        a += 0.05f;
        // The picture shrinks from double to normal size while it fades in: at a = 0.5 it has
        // scale 1.5 and half alpha. The scale stops at 1 even if a steps past it, and
        // DrawBannerSprite limits the alpha.
        DrawBannerSprite(&g_timeOverList, kTimeOverSprite, 0, cx, cy, 2.0f - std::min(a, 1.0f), a);
        if (a >= 1.0f) {
            w->userWord = kTimeOverHold;
            w->mode = kTimeOverShown;
        }
        break;
    case kTimeOverShown:
        DrawBannerSprite(&g_timeOverList, kTimeOverSprite, 0, cx, cy, 1.0f, 1.0f);
        if (--w->userWord <= 0) {
            w->scale.y = 0.0f;
            w->mode = kTimeOverFade;
        }
        break;
    case kTimeOverFade:
        w->scale.y += 0.02f;
        DrawBannerSprite(&g_timeOverList, kTimeOverSprite, 0, cx, cy, 1.0f, 1.0f - w->scale.y);
        if (w->scale.y >= 1.0f) w->mode = kTimeOverDone;
        break;
    default:
        ReleaseTexList(&g_timeOverList);
        task->destructor = nullptr;
        task->exec = FreeTask;
        break;
    }
}

} // namespace

// Gives a copy of the state at this moment; changing it does not affect the mission. The progress
// bytes and the text window are left out.
MissionStateView GetMissionStateView() {
    const MissionState& m = g_mission;
    MissionStateView v;
    v.clearedCount = m.clearedCount;
    v.currentMission = m.currentMission;
    v.orderCounter = m.orderCounter;
    v.takenCount = m.takenCount;
    v.enemyCount = m.enemyCount;
    v.clearing = m.clearing;
    v.timerState = m.timerState;
    v.timerMinutes = m.timerMinutes;
    v.timerSeconds = m.timerSeconds;
    v.timerFrames = m.timerFrames;
    v.timerExpiryCount = m.timerExpiryCount;
    v.timerSwitch = m.timerSwitch;
    v.counterState = m.counterState;
    v.counterValue = m.counterValue;
    v.counterTimer = m.counterTimer;
    v.counterMission = m.counterMission;
    return v;
}

// Counts the clears from the progress bytes, so it has to run again after these are changed from
// elsewhere, such as by a loaded save. From then on MissionClearTask keeps the count up to date.
void InitMissionProgress() {
    g_mission.progress = MissionProgressBytes;
    int32_t n = 0;
    for (int32_t i = 0; i < kMissionCount; ++i)
        if (g_mission.progress[i] & kMissionCleared) ++n;
    g_mission.clearedCount = static_cast<uint8_t>(n);
}

void ClearMissionResults() {
    for (uint8_t& progress : MissionProgressBytes)
        progress = 0;
    g_mission.clearedCount = 0;
    MissionResetTarget();
}

void LoadMissionLayout() {
    LoadMissionFiles();
    StopMissionTimer();
}

// Forgets the current mission and its counts but does not reset its set objects, unlike
// SwitchToMission and BeginTimedMission.
void MissionResetTarget() {
    MissionState& m = g_mission;
    m.currentMission = kNoMission;
    m.orderCounter = 0;
    m.takenCount = 0;
    m.enemyCount = 0;
    StopMissionTimer();
    CloseMissionText();
}

void MissionStageStart() {
    InitMissionProgress();
    LoadMissionLayout();
}

void MissionStep() {
    MissionLogicStep();
}

void ReadMissionData() {
    LoadMissionLayout();
}

void MissionLeave() {
    MissionResetTarget();
}

void MissionLogicStep() {
    SpawnMissionObjects();
    UpdateMissionTimer();
    DrawMissionCounter();
    UpdateMissionText();
}

void ReleaseMissionData() {
    ReleaseMissionLayout();
}

bool IsMissionClearFlagSet() {
    return g_mission.clearing != 0;
}

// Kind 0 clears the mission with a single target, kind 1 with a number of targets in any order,
// and kind 2 with targets in a fixed order. A target of another mission first makes that mission
// the current one. Tasks without parameters or with a mission number out of range are ignored.
void TakeMissionTarget(Task* task) {
    const uint8_t* p = GetMissionParams(task);
    if (p == nullptr || p[MissionParamMission] >= kMissionCount) return;
    MissionState& m = g_mission;
    const uint8_t mission = p[MissionParamMission];
    if (m.currentMission != mission) {
        SwitchToMission(mission);
        m.takenCount = 0;
    }
    switch (p[MissionParamKind]) {
    case 0:
        StartMissionClear(task);
        break;
    case 1:
        ++m.takenCount;
        ShowMissionCounter(mission, m.takenCount);
        // The test is for equality, so the clear starts once, at the exact number, and targets
        // taken beyond it do not start another.
        if (m.takenCount == p[MissionParamCount]) StartMissionClear(task);
        break;
    case 2:
        // Here the count parameter is the target's place in the order, from 0. Taking places 0 and
        // 1 brings the counter to 2, and place 2 is then the only right one. A wrong target sets
        // the counter back to 0 and is not itself counted, even if it is the first in the order.
        if (m.orderCounter != p[MissionParamCount]) {
            m.orderCounter = 0;
            break;
        }
        ++m.orderCounter;
        ShowMissionCounter(mission, m.orderCounter);
        if (p[MissionParamLast] != 0) StartMissionClear(task);
        break;
    default:
        break;
    }
}

void ReportMissionObject(Task* task) {
    TakeMissionTarget(task);
}

// Counts the enemies of a mission. Those of kind 0 are dropped without being counted. The enemy
// that completes the number goes to StartMissionClear and, unlike the others, is not dropped here.
void CollectMissionTarget(Task* task) {
    const uint8_t* p = GetMissionParams(task);
    if (p == nullptr || p[MissionParamMission] >= kMissionCount) return;
    if (p[MissionParamKind] == 0) {
        DropEnemy(task, p);
        return;
    }
    MissionState& m = g_mission;
    const uint8_t mission = p[MissionParamMission];
    if (m.currentMission != mission) {
        SwitchToMission(mission);
        m.enemyCount = 0;
    }
    ++m.enemyCount;
    if (m.enemyCount == p[MissionParamCount]) {
        StartMissionClear(task);
    } else {
        DropEnemy(task, p);
    }
}

void StartMissionClear(Task* task) {
    const uint8_t* p = GetMissionParams(task);
    if (p == nullptr || p[MissionParamMission] >= kMissionCount) return;
    // The task is created before anything is changed, so a failed creation leaves the timer and
    // the current mission as they were.
    Task* clear = CreateTask(kTaskFlagTaskWork, kClearTaskLevel, MissionClearTask);
    if (clear == nullptr) return;
    clear->destructor = MissionClearDestruct;
    MissionState& m = g_mission;
    if (m.timerState == MissionTimerCounting) m.timerState = MissionTimerPaused;
    TaskWork* w = clear->work;
    const uint8_t mission = p[MissionParamMission];
    w->mode = kClearCounting;
    w->user0.i = 0;
    w->id = mission;
    // Has to be read now: the clear task sets the cleared bit itself at step 20, and after that a
    // first clear could not be told from a repeat.
    w->userByte = (m.progress[mission] & kMissionCleared) != 0 ? 1 : 0;
    m.currentMission = mission;
    m.clearing = 1;
    SetMissionClearTest(IsMissionClearFlagSet);
}

// Resets the set of the mission under way even if it is the same one, so a timed mission can be
// started over. The timer is not started here: SetMissionTimer and then StartMissionTimer follow.
void BeginTimedMission(int32_t mission, int32_t timerSwitch) {
    MissionState& m = g_mission;
    if (m.currentMission != kNoMission) ResetMissionSet(m.currentMission, true);
    m.currentMission = static_cast<uint8_t>(mission);
    m.orderCounter = 0;
    m.takenCount = 0;
    m.enemyCount = 0;
    m.timerSwitch = static_cast<uint8_t>(timerSwitch);
}

void SetMissionTimer(int32_t minutes, int32_t seconds, int32_t frames) {
    MissionState& m = g_mission;
    // A time is taken only while the timer is idle, so a running, paused or expired timer keeps
    // its value. The time must therefore be set before StartMissionTimer.
    if (m.timerState != MissionTimerIdle) return;
    m.timerMinutes = static_cast<int8_t>(minutes);
    m.timerSeconds = static_cast<int8_t>(seconds);
    m.timerFrames = static_cast<int8_t>(frames);
}

void StartMissionTimer() {
    g_mission.timerState = MissionTimerStarted;
}

int32_t GetMissionTimerState() {
    return g_mission.timerState;
}

uint32_t MissionTimerColour(int32_t minutes, int32_t seconds, int32_t frames) {
    if (minutes > 0 || seconds > 29) return 0xFFFFFFFFu;
    // Six degrees a frame gives two pulses a second: zero at frames 0 and 30, full at 15 and 45.
    const float pulse = std::fabs(std::sin(static_cast<float>(frames) * 6.0f * 3.14159265f / 180.0f));
    const auto level = static_cast<uint32_t>(std::lround(pulse * 255.0f));
    // From 29 down to 15 seconds the blue part pulses, between yellow and white. Below 15 the
    // green part does, between red and yellow.
    if (seconds >= 15) return 0xFFFFFF00u | level;
    return 0xFFFF0000u | level << 8;
}

// Replaces any open text. The new window is stored in g_mission only at the end, so a failed
// allocation leaves no window, and GetMissionTextState then answers closed.
void OpenMissionText(int32_t text, int32_t holdTime) {
    CloseMissionText();
    auto* w = static_cast<MissionTextWindow*>(SysMalloc(sizeof(MissionTextWindow)));
    if (w == nullptr) return;
    new (w) MissionTextWindow();
    const int32_t lines = CountLines(GetMissionText(TextLanguage(), text));
    const int32_t h = lines * kGlyphSize + 12;
    // The texture is 512 wide (the window's 500) and h rounded up to a power of two high.
    w->glyphBytes = static_cast<size_t>(h / 256 + 1) * 0x40040;
    w->glyphs = SysMalloc(w->glyphBytes);
    if (w->glyphs == nullptr) {
        SysFree(w);
        return;
    }
    w->ownBuffer = true;
    // The top is set from the height, so the lower edge stays at 428 and longer texts grow
    // upwards.
    MSGC_SetupWindow(&w->window, 70, 428 - h, 500, h, kSubtitleTextureIndex, w->glyphs);
    w->window.scale = 1.0f;
    SetWindowAlphas(w, 0, 0);
    w->state = MissionTextBuild;
    w->holdCounter = 0;
    w->holdTime = static_cast<int16_t>(holdTime);
    w->text = static_cast<uint16_t>(text);
    g_mission.textWindow = w;
}

namespace {

// Doubles from 8 until n fits or the limit is reached: 487 gives 512, 571 gives 1024, and 131 and
// 154 both give 256.
int32_t TextureSide(int32_t n, int32_t limit) {
    int32_t side = 8;
    while (side < n && side < limit)
        side *= 2;
    return side;
}

} // namespace

void OpenMissionCardText(int32_t text) {
    CloseMissionText();
    auto* w = static_cast<MissionTextWindow*>(SysMalloc(sizeof(MissionTextWindow)));
    if (w == nullptr) return;
    new (w) MissionTextWindow();
    const bool japanese = TextLanguage() == 0;
    // A fixed window of the 640 x 480 layout, drawn smaller (the text is laid out for it at any screen
    // size); the buffer holds the texture the window gets.
    const int32_t width = japanese ? 487 : 571;
    const int32_t height = japanese ? 131 : 154;
    // Comes to 512 x 256 x 2 + 32 = 262176 bytes for Japanese and 1024 x 256 x 2 + 32 = 524320 for
    // the other languages.
    w->glyphBytes = static_cast<size_t>(TextureSide(width, 1024)) *
                        static_cast<size_t>(TextureSide(height, 512)) * sizeof(uint16_t) +
                    32;
    w->glyphs = SysMalloc(w->glyphBytes);
    if (w->glyphs == nullptr) {
        SysFree(w);
        return;
    }
    w->ownBuffer = true;
    MSGC_SetupWindow(&w->window, 58, 362, width, height, kSubtitleTextureIndex, w->glyphs);
    w->window.kind = kMissionCardWindowKind;
    w->window.scale = japanese ? 0.82f : 0.7f * Sy();
    // The window itself is fully transparent and the text opaque. The static state has no fade or
    // hold, and StepMissionText just displays it until it is closed.
    SetWindowAlphas(w, 0, 255);
    w->state = MissionTextStatic;
    w->holdCounter = 0;
    w->holdTime = -1;
    w->text = static_cast<uint16_t>(text);
    g_mission.textWindow = w;
    // The text is written here because the static state does not pass through MissionTextBuild,
    // which writes it for the other windows.
    WriteText(w);
}

// Writes another text into the open window without new memory. This works for the card because its
// buffer is sized by the fixed window, whereas OpenMissionText sizes its window by the lines of
// its own text.
void SetMissionCardText(int32_t text) {
    MissionTextWindow* w = g_mission.textWindow;
    if (w == nullptr) return;
    w->text = static_cast<uint16_t>(text);
    WriteText(w);
}

void UpdateMissionText() {
    StepMissionText();
}

int32_t GetMissionTextNumber() {
    return g_mission.textWindow != nullptr ? g_mission.textWindow->text : -1;
}

int32_t GetMissionTextState() {
    return g_mission.textWindow != nullptr ? g_mission.textWindow->state
                                           : static_cast<int32_t>(MissionTextClosed);
}

void CloseMissionText() {
    MissionTextWindow* w = g_mission.textWindow;
    if (w == nullptr) return;
    // The pointer is cleared first, so the state reads closed from here on. The frees come last,
    // glyphs before record, since the window calls in between still take the record.
    g_mission.textWindow = nullptr;
    if (w->ownBuffer) {
        MSGC_CloseDetach(&w->window);
        MSGC_ReleaseTextures();
        SysFree(w->glyphs);
    } else {
        MSGC_Release(&w->window);
        MSGC_ReleaseTextures();
    }
    MSGC_Display(nullptr);
    w->~MissionTextWindow();
    SysFree(w);
}

void ShowMissionCounter(int32_t mission, int32_t value) {
    MissionState& m = g_mission;
    m.counterState = kCounterHold;
    // Kept in one byte, so values above 255 wrap: 256 would show as 000.
    m.counterValue = static_cast<uint8_t>(value);
    m.counterTimer = 0;
    m.counterMission = static_cast<uint8_t>(mission);
}

Task* CreateMissionBanner(int32_t number, int32_t clear) {
    Task* task = CreateTask(kTaskFlagTaskWork, kBannerTaskLevel, MissionBannerTask);
    if (task == nullptr) return nullptr;
    // The number is the shown one, from 1, and is held within the range of missions. The mode is
    // not set here: the banner's first state is 0, so it counts on the new task's work being
    // zeroed.
    task->work->id = static_cast<uint8_t>(std::clamp(number, 1, kMissionCount));
    task->work->userByte = clear != 0 ? 1 : 0;
    return task;
}

Task* CreateTimeOverBanner() {
    return CreateTask(kTaskFlagTaskWork, kClearTaskLevel, TimeOverTask);
}

// An index out of range gives 0, which is also the marker for Torvo, so the answer does not tell a
// bad index from a Torvo mission.
int32_t GetMissionCharacterMarker(int32_t mission) {
    return mission >= 0 && mission < kMissionCount ? kMarkers[mission] : 0;
}

int32_t GetMissionTargetCount(int32_t mission) {
    return mission >= 0 && mission < kMissionCount ? TargetCountOf(mission + 1) : 0;
}

int32_t IsMissionSwitchOn(int32_t n) {
    return n >= 1 ? GetSwitchState(n) : 0;
}

// Gives the running bit as it stands in the byte, not turned into 1, so test it against zero. An
// index out of range gives -1, which also counts as nonzero.
int32_t GetMissionFlagBit(int32_t index) {
    if (index < 0 || index >= kMissionCount) return -1;
    return g_mission.progress[index] & kMissionRunning;
}
