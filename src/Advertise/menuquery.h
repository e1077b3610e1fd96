// What the menu screens ask before they offer something: which menu characters, trial stages and
// sub-games are open, whether the Metal Torvo mode is unlocked; the accessors of the live save record's
// settings and records; and the save-layer wrappers the file select drives.
//
// Menu character index 0..6 stands for character 0, 2, 3, 5, 7, 6 and (6) character 0 again: the last
// story or, in the trials, the Metal Torvo mode. Everything reads the game state and the live save
// record; nothing keeps state of its own but the bytes below. Game thread only; no clock.
#pragma once
#include <cstdint>

struct SaveTime;

inline constexpr int32_t kMenuCharacters = 7;
inline constexpr int32_t kMenuCharacterLast = 6;
inline constexpr uint8_t kMainMenuTrials = 1; // the main-menu mode of the trial selects

// The menus' bytes of the game state: the current menu character index (set by the character select),
// the main-menu mode (1 the trials) and the Metal Torvo achievement latch (cleared by the main menu when
// its trial submenu opens).
extern uint8_t MenuCharacterIndex;
extern uint8_t MainMenuMode;
extern uint8_t MetalTorvoLatch;

// The character id of a menu character index (index 6 answers character 0; anything else 0).
int32_t MenuCharacterId(int32_t index);

// A list of (level, act) pairs the trial selects offer.
struct StageChoiceList {
    uint8_t pairs[10][2] = {};
    uint8_t count = 0;
};

// Unlock queries.
bool IsMenuCharacterOpen(int32_t index);
bool IsCharacterStoryCleared(int32_t index);
bool IsTrialCharacterOpen(int32_t index);
bool AnyTrialCharacterOpen();
bool AnyStoryCleared();
bool IsEmblemUnlock20();
// Event flag 89, or 130 emblems (then achievement 12 once until the latch is cleared, and flag 89 set).
bool IsMetalTorvoOpen();

// Stage counts and lists of the trial selects (a character has entered a level when its progress byte
// for that level is not 0).
int32_t CountOpenTrialStages(int32_t index);
void BuildTrialStageList(StageChoiceList& out);
int32_t CountOpenSubGames(int32_t index);
void BuildSubGameList(StageChoiceList& out);
uint8_t TotalOpenTrialStages();
uint8_t TotalOpenSubGames();

// Settings of the live save record (settings byte 593). The saved languages answer the current text
// language where none is stored.
bool GetMessageTextOff();
void SetMessageTextOff(bool off);
void SetSavedVoiceLanguage(int32_t voice);
void SetSavedTextLanguage(int32_t language);

// The saved current character as a greeting row (0..8) and as a menu character index; the greeting row
// of the menus set from it.
int32_t GetSavedGreetingRow();
void SetGreetingRowFromSave();
extern int32_t MenuGreetingRow;
int32_t GetSavedMenuCharacter();

// The level a menu character's story stands at (26 once the story is cleared, except index 6), the last
// entered level (low byte) and the play time in minutes.
int32_t GetStoryLevelOf(int32_t index);
int32_t GetLastEnteredLevel();
uint32_t GetPlayMinutes();

// The place of a level in a menu character's course row; the row's count when it is not there.
int32_t FindCourseIndex(int32_t level, int32_t index);
// Course records of the save (the Metal Torvo block while the current menu character index is 6).
int32_t GetCourseBestScore(int32_t index, int32_t level);
void GetCourseBestTime(SaveTime& out, int32_t index, int32_t level);
int32_t GetCourseBestRings(int32_t index, int32_t level);
void GetCartRaceTime(SaveTime& out, int32_t index, int32_t k);   // k 0..4
void GetBossTrialTime(SaveTime& out, int32_t index, int32_t k);  // k 0..2
int32_t GetBestCatchWeight(int32_t level);                       // grams
int32_t GetMiniGameScore(int32_t who, int32_t level, int32_t k); // who 0 character 0, 1 character 2
// 2 the menu character's boss level, 1 the cart race (35), else 0.
int32_t GetCourseKind(int32_t index, int32_t level);

// Save-layer wrappers of the file select.
// A new file: story progress reset and the default record.
void ResetForNewFile();
// Packs the record when saving is off; otherwise asks the main loop to write the file after the frame.
// Returns 0.
int32_t SaveGameNow();
// ReadSaveFile of the selected row (0 read, -1 refused).
int32_t ReadSaveFileStub();
// Always 15.
int32_t GetSaveFreeBlocks();
