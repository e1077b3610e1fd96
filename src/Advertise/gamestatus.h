// The game status counters every stage, boss, mini-game and hub field reads and changes: rings, lives,
// score, the enemy and combo bonuses, the hints used, the stage clock with its countdown beeps, and the
// clock readings the boss-trial results keep. Objects and characters change them; the in-game display
// draws them; the save record carries lives and play time.
//
// Determinism: everything advances by logic steps (TickStageClock) or by the calls below, never by a
// clock. Play time is the game core's counter (gamestate.h, AddPlayTime). Game thread only.
#pragma once
#include "gameview.h"

#include <cstdint>

// The status block (one for the process).
struct GameStatus {
    int16_t rings;
    int8_t lives; // at most 127
    int32_t score;
    int32_t enemyBonus;
    int32_t comboBonus; // at most 500
    int32_t comboTimer; // frames in which a further hit extends the combo
    int32_t hintCount;
    int8_t minutes, seconds, frames; // the stage clock
    uint8_t clockRunning;
    int8_t beepTimer; // frames to the next countdown beep; 0 at start and never reset
    int32_t stageFrames;
    int32_t resultTimes[5][3]; // minutes, seconds, frames appended by the boss-trial results
    int32_t resultTimeCount;
};

// The block itself (the display, the results and the tests read it).
GameStatus& GetGameStatus();

// Sound effects of the counters.
inline constexpr int32_t kLifeGainSound = 743;
inline constexpr int32_t kCountdownBeepSound = 824;
inline constexpr int32_t kMaxLives = 127;
inline constexpr int32_t kMaxComboBonus = 500;
inline constexpr int32_t kComboFrames = 120;
// The countdown character and its start time.
inline constexpr int32_t kCountdownCharacter = 6;
inline constexpr int32_t kCountdownMinutes = 3;

// Rings: back to 0 (ResetRingsAndTimes also forgets the result times); added (may be negative; each
// hundred crossed upwards gives a life); read.
void ResetRings();
void ResetRingsAndTimes();
void AddRings(int32_t n);
int32_t GetRings();

// Lives: back to 4; added (a gain plays the life sound, a wrap past 127 stays at 127); read; in top-level
// mode 9 reloaded from the character's slot of the live save record (returns the lives, else 0).
void ResetLives();
void AddLives(int32_t n);
int32_t GetLives();
int32_t SetTrialLives();

// Score and bonuses. AddEnemyBonus runs AddComboScore first; a combo opens with its first hit and grows
// with each hit within 120 logic steps of the last.
void AddScore(int32_t n);
void AddEnemyBonus(int32_t n);
void AddComboScore(int32_t n);
// Score, enemy bonus, combo timer, combo bonus and hint count to 0 (a stage starts).
void ResetStageScore();
// One more hint shown in this stage.
void CountHint();

// Play time: the game core's frame counter (ResetPlayTime also resets the clock); read.
void ResetPlayTime();
uint32_t GetPlayFrames();

// The stage clock: 0:00:00 (3:00:00 for the countdown character) and the frame counter to 0; run and
// stop; once per logic step (counts, beeps, the combo timer); read and set.
void ResetTimer();
void StartTimer();
void StopTimer();
void TickStageClock();
void GetTimeMinSec(int32_t* minutes, int32_t* seconds);
void GetTimeFull(int32_t* minutes, int32_t* seconds, int32_t* frames);
void SetStageTime(int32_t minutes, int32_t seconds);
void SetTimeFull(int32_t minutes, int32_t seconds, int32_t frames);
// Seconds added, carried into minutes, at most 99:59 (frames kept).
void AddTimeSeconds(int32_t n);
// 1 when the clock reads 0:00:00.
int32_t IsTimeUp();

// The result times: appends the clock reading (ignored past five); forgets them all (menu result 100).
void AppendResultTime();
void ClearResultRecords();

// Negative hides the ring or the lives counter (the display sets both after each frame; the display tasks
// of the hub fields show them). HudVisibility, which hides the whole in-game display, is in gameview.h.
extern int8_t RingDisplayFlag;
extern int8_t LivesDisplayFlag;
// Switches the in-game display on or off (a held button combination in play).
void ToggleHudVisibility();
