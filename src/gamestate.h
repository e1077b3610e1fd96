// The game state: who is played and where, what the stage machine is doing, and how far each story has
// come (event flags, clear counts, story-progress records). The story sequence that drives the hub fields
// and the story cutscenes started from them works on these records (objects/storysequence.h).
//
// The state lives for the whole process. ResetGameState (level control) starts a new game; loading a save
// restores the stored parts through the front end's unpacking, which reads and writes GetStoryProgress().
// Game thread only; no clock.
#pragma once
#include <cstdint>

struct Task;

struct StartPosition;

// The character ids.
enum : uint16_t {
    kCharacterTorvo = 0,
    kCharacterKipo = 2,
    kCharacterBrudo = 3,
    kCharacterLirra = 5,
    kCharacterQ408 = 6,
    kCharacterDunmo = 7,
};

// The in-stage and level words of the game state.
struct GameStateWords {
    uint16_t character; // kCharacter...
    int16_t level, act;
    int16_t previousLevel, previousAct;
    int16_t nextLevel, nextAct;
    int16_t loadLevel, loadAct; // copied at every stage load; a continue after a game over goes back there
    int16_t entrance;           // low byte significant
    int16_t stageMode;          // the stage machine's state (StageMode... in stagemode.h)
    int16_t exitRequest;        // the level-exit request (StageEnd... in stagemode.h)
    int16_t retryCount;
    int16_t gameOverChoice; // 0 continue, 1 quit
    int16_t gameOverCountdown;
    int32_t afterClearEvent; // an after-clear cutscene ran
    int32_t movieRequest;    // 0 none, else a movie number
    int32_t transition;      // 1 while a screen transition covers the game, 2 set by other screens
    int32_t demoPlaying;
    int32_t demoNumber;
    int32_t demoSkip;
    int32_t replayMode;                // 0 none, 1 recording, 2 replaying
    const StartPosition* pendingEntry; // the field-return row the next start uses, or null
    Task* levelTask;                   // the level's master task
    int32_t pauseSelection;
    uint32_t playTime; // frames of play, advanced by the mode machine
};

// One story's progress (saved with the game).
struct StoryRecord {
    int8_t timeOfDay; // 0 day, 1 evening, 2 night
    int16_t scene;    // scene counter
    int16_t step;     // step index, -1 when the story is complete
    int16_t entrance;
    int16_t savedPosition;      // level * 256 + act
    int16_t pendingDestination; // level * 256 + act, or -1
    int8_t mark = 0;            // set to 2 by some story scenes of the hub fields; not saved
};

// A story scene: set-up and scene routines of the hub-field story code.
struct StoryScenario {
    void (*setup)();
    void (*scene)(int16_t sceneCounter);
};

// A row of a story's scenario table.
struct StoryRow {
    const StoryScenario* scenario;
    uint8_t level, act, entrance;
};

// A row of a character's clear-flag table: the event flag set when the level is cleared. Ends with
// level -1.
struct ClearFlagRow {
    int16_t level;
    int16_t flag;
};

inline constexpr int kEventFlagCount = 512;
inline constexpr int kStorySlots = 9;

// The story flags and records (what the save record stores).
struct StoryProgress {
    uint8_t eventFlags[kEventFlagCount];
    uint8_t clearCounts[8][43]; // per character and level
    uint8_t stateBlock[96];     // story state kept with the save
    uint8_t extra96[96];
    uint8_t extra512a[512];
    uint8_t extra512b[512];
    uint8_t extra344[344];
    StoryRecord records[kStorySlots];
    StoryRecord* current; // null outside the story mode
    const StoryRow* rows; // the current story's scenario table
    int32_t rowCount;
    const StoryScenario* scenario; // the scene bound for this field
    uint8_t storyMode;
    uint8_t lastStory; // set while the last story is played
    int16_t slot;
    int32_t fieldFrames;       // frames of the current field
    int32_t pendingEventCount; // counts down to a fade-first event start
    int32_t pendingEvent;
    int32_t pendingChoice; // -1 none
    int32_t choiceIndex;
    uint8_t storyComplete; // set by the field step when the story ended
};

// 1 while a save of the game or the garden is being written: the garden's save task sets it and waits for
// WriteSaveFile, which clears it on every return.
extern int32_t SaveInProgress;

// The current character id; the character, level and act setters are in leveltables.h.
int32_t GetCurrentCharacter();

// The process-wide records. Callers: every game-core module, the front end's save packing.
GameStateWords& GetGameState();
StoryProgress& GetStoryProgress();

// Event flags (n must be 0-511): set and clear return n; get returns 0 or 1.
int32_t SetEventFlag(int32_t n);
int32_t ClearEventFlag(int32_t n);
int32_t GetEventFlag(int32_t n);

// The unlock-notice flag (65-70) of character 0, 2, 3, 5, 6 or 7; other ids read 0 and set nothing.
int32_t GetCharacterNoticeFlag(int32_t character);
void SetCharacterNoticeFlag(int32_t character);

// The story-done flag of the current character (8: the last story).
int32_t CheckCharacterStoryFlag();

// The current character's clear count of level n as 0/1 (0 for a level outside 0-42).
int32_t GetCharacterFlag(int32_t level);

// Sets the event flag the current character's clear-flag table gives for the level (first row).
void MarkLevelCleared(int32_t level);

// Play time, advanced once per frame by the mode machine by the frame-rate value.
void AddPlayTime(int32_t frames);

// Clears the previous and next level/act pairs (the full game-system reset).
void ResetProgressWords();

// The current level, 0..42: the game state's level word under the name the sound banks read.
extern int16_t& CurrentLevel;

// The lead character's alternate-form flag (a byte kept in the save record); selects the alternate
// player sound bank.
extern uint8_t AlternateFormFlag;

// The front end's mini-game flag (1 while the menus run their mini-game mode): the character and race
// code read it under this name, the menus set it as their sub-game trial flag; the board trick score
// counts only while it is 1 in top-level mode 9.
extern uint8_t MiniGameFlag;

// The game clock: game time in milliseconds, 1000 / 60 for each logic step. The mode machine advances it
// once per main-loop frame by the steps that frame stands for (one, plus the frames due), so it follows
// real time in paced play and the frames alone in a scripted run; it never reads a real clock. Timed
// screens (press start, the title card, the character select's waits) measure against it.
int32_t GetGameClockMs();
void AdvanceGameClock(int32_t steps);

// Story mode and position.
void SetStoryMode();
void ClearStoryMode();
int32_t IsStoryMode();
void AdvanceStoryScene();
StoryRecord* SetTimeOfDay(int32_t time);
int32_t GetTimeOfDay();
int32_t StoryRequestLevelAct(int32_t level, int32_t act);
int32_t IsAtLevelAct(int32_t level, int32_t act);
void StoryGoToLevelAct(int32_t level, int32_t act);
