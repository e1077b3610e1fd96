// The boss state every battle of levels 15 to 25 shares: the tracked boss (whose work the boss cameras,
// the event objects and the player core read), the mode request, the form index of the water creature
// and the intro flag, with the rule by which a mode is requested from outside the boss task. Also the
// battles' hook into the frame trace, and the small rules every battle keeps alike: hint records in the
// six text languages, the play clock and the hint of a battle fought unhurt, a sea strip's layout, one death
// call per attempt, the debug-hook switch.
//
// Determinism: plain game state; nothing here reads the wall clock or the random generator (the play clock
// is the game's own). Game thread only.
#pragma once
#include "lib3d/types.h"

#include <cstdint>
#include <string>

struct NyruBody;
struct NyruFormParams;
struct QuadStripHeader;
struct Task;
struct TaskWork;

// The shared boss block.
struct BossStateBlock {
    TaskWork* trackedBoss;      // the boss's work record, null without a boss
    uint32_t form0Word;         // the form-0 battle's own word
    uint8_t previousMode;       // the mode that was left at the last mode request
    uint8_t formIndex;          // 0 to 5, the row of the water creature's form table
    uint8_t followUpMode;       // the mode a finished state hands over to
    NyruBody* body;             // the water creature's body record
    const NyruFormParams* form; // the current form's row
    uint8_t requestedMode;      // the mode the boss task enters at the end of its frame
    uint8_t repeatCounter;      // the battle's count of attack repetitions
    // The motion flags are the motion controller's own event bits (lib3d's MotionEventFlags: bit 0 a
    // motion wrapped or ended, bit 1 the hold bit), shared, not a copy.
    uint8_t& motionFlags;
    uint8_t introFlag;       // 1 from level start until the battle's title shows
    uint8_t releaseFlag;     // set by ReleaseTrackedObject; read by no battle
    float distanceTravelled; // walked since the last form set-up
};

extern BossStateBlock BossState;

// Clears the block (no tracked boss, no request), the trace registration and the death latch; every
// stage start (retries too) calls it before the level's master task is made, so nothing of a released
// level is followed.
void ResetBossState();

// A mode request to the tracked boss from outside its task: when its mode byte differs from m, m
// becomes the requested mode and its mode the previous mode; otherwise nothing changes. Nothing
// without a tracked boss.
void BossRequestMode(uint8_t m);

// At level start: intro flag := 1, release flag := 0.
void NyruBossFlagsInit();
// Release flag := 1.
void ReleaseTrackedObject();

// The frame trace's boss fields ----------------------------------------------------------------------

// A battle registers its boss task and one word of its own (kept in storage that lives at least as
// long as the task: its work records or the battle's block) for the trace lines of levels 15 to 25.
// A null word reads as 0. The registration lapses by itself when the task dies.
void RegisterBossTrace(Task* boss, const int32_t* battleWord);

// The trace's boss field without its leading space: "boss=MODE,SUB,GAUGE,WORD" on levels 15 to 25
// while a registered boss task lives (GAUGE is the life gauge's value, 9 significant digits), else
// "boss=-".
std::string FormatBossTraceField(int32_t level);

// Rules every battle keeps alike --------------------------------------------------------------------

// Number of text languages (0 Japanese, 1 English, 2 French, 3 Spanish, 4 German, 5 Italian).
inline constexpr int32_t kBossTextLanguages = 6;

// The hint-table row for a text language: 0 to 4 as they are, 5 (and any value out of range) the
// English row 1, so a table of five languages is never read past its end.
int32_t BossHintLanguageRow(int32_t language);

// A spoken hint: the text record of one language and its voice clip.
struct BossHint {
    const void* texts;
    int32_t voice;
};

// Shows the hint of the text language from a table of kBossTextLanguages records (row as
// BossHintLanguageRow gives it) through CreateFollowSparkle; null when the row has no text or no task
// was free.
Task* ShowBossHint(const BossHint* hints, int32_t language);

// Lays out a sea strip of the quad-strip table: origin, copies drawn side by side, nodes, quad side and
// sway; the strip's other bytes stay as they are.
void InitBossSea(int32_t strip, VECTOR origin, uint8_t copies, uint8_t nodes, float spacing, float sway);

// The sea strip drawn twice from the current matrix moved to its origin plus the sway (in x and z): a
// lower copy sunk by `drop` and drifting at half the sway with texture `lower`, then the strip with
// texture `upper`. The matrix stays moved.
void DrawBossSeaCopies(const QuadStripHeader& h, float sway, float drop, int32_t lower, int32_t upper);

// The play clock in hundredths of a second: (minutes x 60 + seconds) x 100 + frames of GetTimeFull.
int32_t BossClock();

// The hint of a battle that starts unhurt: once the boss has been hurt (`unhurt` false) it is never wanted
// (hintDone becomes 1); on a retry, once the clock is more than `after` hundredths from `startTime`, the
// hint shows in the screen's text language and hintDone becomes 1. Nothing while hintDone is set.
void CheckBossHint(int32_t& hintDone, bool unhurt, int32_t startTime, int32_t after, const BossHint* hints);

// The player's death in a battle, once per attempt: the first call of a stage start calls
// KillPlayerInBoss(player), later calls do nothing until ResetBossState (the next start or retry).
// Returns true when this call made the death.
bool BossKillPlayerOnce(int32_t player);

// The battles' debug hooks (pad buttons that restart or skip a fight) run only while this switch is on;
// it is off by default and no game path turns it on.
void SetBossDebugHooks(bool on);
bool BossDebugHooksEnabled();
