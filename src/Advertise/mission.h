// The mission mode: 60 missions, each started by touching its card in a stage or field and cleared by
// reaching its goal. This module keeps the missions' progress bytes (in the game status, carried by the
// save record), the running mission's targets, its clear sequence, the countdown timer with its digits,
// the target counter, the mission's text window, the start, clear and time-over banners and the card
// viewer of the pause menu. The mission layout (missionlayout.h) places the cards, goals and targets.
//
// Progress byte bits: 0x01 running, 0x40 card found, 0x80 cleared; a change of bit 0 or 7 writes the
// save file at once. Everything counts logic steps, never the clock. Game thread only.
#pragma once
#include <cstdint>

struct Task;

// Modes of the time-over banner: loading, growing in, held, fading out, done.
enum TimeOverMode : uint8_t {
    kTimeOverLoad = 0,
    kTimeOverGrow = 1,
    kTimeOverShown = 2,
    kTimeOverFade = 3,
    kTimeOverDone = 4
};
struct SetStatus;
struct CamFile;

inline constexpr int32_t kMissionCount = 60;
inline constexpr uint8_t kMissionRunning = 0x01;
inline constexpr uint8_t kMissionCardFound = 0x40;
inline constexpr uint8_t kMissionCleared = 0x80;
inline constexpr uint8_t kNoMission = 255;

// Timer states.
enum : uint8_t {
    MissionTimerIdle = 0,
    MissionTimerStarted = 1,
    MissionTimerCounting = 2,
    MissionTimerPaused = 3,
    MissionTimerExpired = 4,
};

// Text window states (GetMissionTextState).
enum : uint16_t {
    MissionTextBuild = 0,
    MissionTextFadeIn = 1,
    MissionTextHold = 2,
    MissionTextStatic = 3,
    MissionTextFadeOut = 4,
    MissionTextClosed = 5,
};

// The text slots besides the 60 descriptions.
inline constexpr int32_t kMissionClearText = 60;
inline constexpr int32_t kMissionUnknownText = 61;

// What tests and the mission objects read of the mission state.
struct MissionStateView {
    uint8_t clearedCount = 0;
    uint8_t currentMission = kNoMission;
    uint8_t orderCounter = 0;
    uint8_t takenCount = 0;
    uint8_t enemyCount = 0;
    uint8_t clearing = 0;
    uint8_t timerState = 0;
    int8_t timerMinutes = 0, timerSeconds = 0, timerFrames = 0;
    uint8_t timerExpiryCount = 0;
    uint8_t timerSwitch = 0;
    uint8_t counterState = 0, counterValue = 0, counterTimer = 0, counterMission = 0;
};
MissionStateView GetMissionStateView();

// Stage set-up, play and release in mode 10 (the mission play machine) -------------------------------

// The progress bytes of the game status; clearedCount := the bytes with bit 7. After StageStart.
void InitMissionProgress();
// Loads the act's mission layout, then the timer goes idle and its switch off.
void LoadMissionLayout();
// No current mission, counters 0, timer idle, its switch off, the text window closed. After every
// set-up, on death, on an act change, on quitting and by the time-over sequence.
void MissionResetTarget();
// The stage machine's calls: the set-up after StageStart (InitMissionProgress, LoadMissionLayout), the
// per-logic-step step (MissionLogicStep), the layout reload of an act change and leaving the level.
void MissionStageStart();
void MissionStep();
void ReadMissionData();
void MissionLeave();
// Once per logic step before the task pass: spawning, timer, counter, text window.
void MissionLogicStep();
// Releases the mission layout (before a stage is released in mode 10).
void ReleaseMissionData();
// True from StartMissionClear until the clear task ends (stage objects that would end a stage wait).
bool IsMissionClearFlagSet();

// Called by the mission objects ----------------------------------------------------------------------

// A balloon, flag or coin taken: counts it by its target kind (0 at once, 1 counted, 2 ordered) and may
// start the clear. A target of another mission first discards the running mission's count.
void TakeMissionTarget(Task* task);
// A mission enemy destroyed: counts it when it is a target, else unlinks and deletes it (respawning it
// after its delay).
void CollectMissionTarget(Task* task);
// Starts the clear sequence of the task's mission (nothing when the clear task cannot be made).
void StartMissionClear(Task* task);
// A grass tuft or other object of the mission layout reported as taken: as TakeMissionTarget.
void ReportMissionObject(Task* task);
// Makes `mission` the current one for a timed run started by `timerSwitch`: the previous mission's
// objects are reset and the counters cleared.
void BeginTimedMission(int32_t mission, int32_t timerSwitch);

// The countdown: SetMissionTimer only while idle; StartMissionTimer := started.
void SetMissionTimer(int32_t minutes, int32_t seconds, int32_t frames);
void StartMissionTimer();
int32_t GetMissionTimerState();
// The digits' colour (ARGB) for a countdown value: white at 30 s and above, then pulsing towards yellow
// (blue channel) and below 15 s towards red (green channel, blue 0).
uint32_t MissionTimerColour(int32_t minutes, int32_t seconds, int32_t frames);

// The text window: opens text n of the text language, held at least holdTime steps; its state (5 when
// there is none); closes it.
void OpenMissionText(int32_t text, int32_t holdTime);
int32_t GetMissionTextState();
void CloseMissionText();
// The text number the window shows, -1 when there is none.
int32_t GetMissionTextNumber();
// The card viewer's window: opens it static with text n (fully opaque, no band); rewrites it.
void OpenMissionCardText(int32_t text);
void SetMissionCardText(int32_t text);
// One step of the text window (mission play states 4, 15 and 16 only; it closes in any other): builds,
// fades, holds until a button, fades out; queues it for drawing. A static window only shows.
void UpdateMissionText();
// The mission text n of a text language (Italian reads English); "" outside the table.
const char* GetMissionText(int32_t language, int32_t n);

// The counter display: shows value / the mission's target count for 60 steps, then fades.
void ShowMissionCounter(int32_t mission, int32_t value);

// The banners: start (clear 0) or clear banner with the shown number 1-60; the time-over banner. Null
// when the task pool is full.
Task* CreateMissionBanner(int32_t number, int32_t clear);
Task* CreateTimeOverBanner();

// The character marker of a mission's card (0 Torvo, 1 Kipo, 2 Brudo, 3 Lirra, 4 Dunmo, 5 Q408) and the
// count the counter display shows on its right.
int32_t GetMissionCharacterMarker(int32_t mission);
int32_t GetMissionTargetCount(int32_t mission);

// Progress bytes -----------------------------------------------------------------------------------

// Bit 0 of the mission flag table at the index, or -1 outside the table (which no flag value matches).
int32_t GetMissionFlagBit(int32_t index);
// 1 while mission switch n (1 and up) is on, else 0: bit 0 of entry n of the switch table (so the
// mission layouts' switches 32 to 47 are the ones that matter); 0 and numbers above 47 are never on.
int32_t IsMissionSwitchOn(int32_t n);

// The card viewer of the pause -----------------------------------------------------------------------

// Requests the viewer (closed -> requested); called by the pause menu's mission-card item.
void OpenMissionCardViewer();
// One frame of it: 1 while it holds the paused game, 0 once closed.
int32_t UpdateMissionCardViewer();
// 1 while the viewer is open; 1 while it is requested, open or closing (the 2D item displays hide then).
int32_t IsMissionCardOpen();
int32_t IsMissionCardActive();
// Closes it at once (the dispatcher, when the game is being suspended).
void CloseMissionCardViewer();
// The selected card (0-59).
int32_t GetMissionCardCursor();

// The mission layout's status table as the set objects see it (missionlayout.cpp) ----------------------

// The mission camera file that the mission load bound for the camera, or null outside a mission.
const CamFile* GetMissionCamFile();
// 1 when the placement status entry lies in the mission layout's status table (the mission placed the
// object), else 0.
int32_t IsMissionSetEntry(const SetStatus* entry);
// A mission-placed object's 12 parameter bytes; null for any other entry.
const uint8_t* GetMissionEntryParams(const SetStatus* entry);
