// The BREMMOCK battle (level 21): the walking machine in the closed yard. The level master starts the
// music, the boss (bremmockboss.h) and the title, and keeps player 1 inside the yard; the background
// task sets the view (the sky is drawn by the boss). Also the battle's voices, the alarm loop that sounds
// after a leg is destroyed, the two spoken hints (the legs, then the cockpit) and the blinking
// decoration "O KAZARI" of the level's object list with its ten chase lights.
//
// Hints read the stage clock and the retry count; nothing reads the wall clock. Random numbers are not
// used here. Game thread only.
#pragma once
#include <cstdint>

struct Task;

inline constexpr int32_t kBremmockVoices = 5;
enum : int32_t {
    BremmockVoiceStamp = 0,
    BremmockVoiceKnockDown = 1,
    BremmockVoiceCockpitHit = 2,
    BremmockVoiceUnused = 3,
    BremmockVoiceLastPoint = 4,
};

// The battle's shared hint words; the first try resets them, a retry keeps them.
struct BremmockHintState {
    int32_t timer;     // frames before another hint may start
    int32_t legsShown; // the legs hint was shown (or is no longer needed)
    int32_t cockpitShown;
    uint8_t knockDowns; // counted by BremmockCountDown
};
extern BremmockHintState BremmockHints;

// The alarm loop's state.
struct BremmockAlarmState {
    int32_t playing;
    int8_t counter;
};
extern BremmockAlarmState BremmockAlarm;

// Player 1's box in the yard.
inline constexpr float kBremmockBoxX0 = -515.0f, kBremmockBoxX1 = -375.0f;
inline constexpr float kBremmockBoxZ0 = 930.0f, kBremmockBoxZ1 = 1480.0f;
inline constexpr float kBremmockBoxY0 = -3.0f, kBremmockBoxY1 = 45.0f;

// The modes of the level master and of the background task (their work's mode byte).
enum : uint8_t {
    kBremmockMasterStart = 0,
    kBremmockMasterBattle = 1,
    kBremmockMasterClamp = 2,
    kBremmockMasterFog = 3,
};
enum : uint8_t { kBremmockBackgroundStart = 0, kBremmockBackgroundShown = 1, kBremmockBackgroundReset = 2 };

// The decoration's modes (its work's mode byte): it blinks, then stands still, by turns.
enum : uint8_t { kBremmockKazariBlinking = 0, kBremmockKazariStill = 1 };

// The chase lights' modes (their work's mode byte): a chase, then a sweep, by turns.
enum : uint8_t { kBremmockLightsChase = 0, kBremmockLightsSweep = 1 };

// The decoration's sub-mode while it blinks (drawn lit or not), and the chase lights' sub-mode while
// they sweep: on from the first light to the last, off the same way, then on and off back.
enum : uint8_t { kBremmockKazariDark = 0, kBremmockKazariLit = 1 };
enum : uint8_t {
    kBremmockSweepOnUp = 0,
    kBremmockSweepOffUp = 1,
    kBremmockSweepOnDown = 2,
    kBremmockSweepOffDown = 3,
};

// Level tasks (MasterTasks[21], BackgroundTasks[21]).
void BremmockMaster(Task* task);
void BremmockBgExec(Task* task);

// PlayVoice of row n of the voice table (0 to 4); nothing for any other n.
void BremmockPlayVoice(int32_t n);

// The alarm: reset (silent, counter 0), start (60 frames more) and the boss's per-frame step.
void BremmockAlarmReset();
void BremmockAlarmStart();
void BremmockAlarmUpdate();

// The hints: a non-zero argument only resets the hint's state (the cockpit's also clears the knock-down
// count); 0 runs the per-frame check of boss mode 2.
void BremmockHintLegs(int32_t reset);
void BremmockHintCockpit(int32_t reset);
// Knock-down count + 1.
void BremmockCountDown();

// Ends the spoken hint that CreateFollowSparkle started; the boss destructors call it.
void EndBossHint();

// The object-list load routine of "O KAZARI", and its exec (a loaded decoration's own).
void KazariLoad(Task* task);
void KazariExec(Task* task);
