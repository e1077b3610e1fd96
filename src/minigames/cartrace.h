// The cart race (level 35): the level master, the race timer with its rules (intro, countdown, lap
// counting through the trigger zones, the finish), the start dash, the time units and their packed form
// that the result screens and the records read, and the race end with its retry-or-quit menu.
//
// Times are frames at 60 per second in the game and hundredths of a second where they are shown or
// stored. Game thread only; the race counts logic frames and never reads the clock.
#pragma once

#include <cstdint>

struct Task;

// The race timer's modes.
enum CartRaceMode : uint8_t {
    kCartRaceIntro = 1,
    kCartRaceCountdown = 2,
    kCartRaceRacing = 3,
    kCartRaceLapShown = 4,
    kCartRaceFinishing = 5,
    kCartRaceFinished = 6,
};

inline constexpr int32_t kCartRaceFrameCap = 360000;

// The timer's record (the timer task's second work).
struct CartRaceTimer {
    uint8_t mode;
    int8_t lapsDone; // goal crossings; -1 before the first
    uint8_t lap;     // lap being driven, 0-2
    int8_t dial;     // 0 before the countdown, 1-3 countdown, 4 go, 5-7 the approach of lap 1-3
    uint8_t lastZone;
    int16_t counter;
    int32_t totalFrames;
    int32_t lapFrames[3];
    int32_t splits[3]; // hundredths at the end of each lap
    int32_t bestTotal;
    int32_t recordSplits[3];
};

// The timer task, or null when there is none.
extern Task* CartRaceTimerTask;
// The timer's record, or null.
CartRaceTimer* GetCartRaceTimer();

// Level 35's master task (level table).
void CartRaceMasterExec(Task* task);
// A task that starts the music task and requests track after delay frames (the race's and the hammer
// game's opening music), then ends itself.
Task* CreateMusicStarter(int32_t track, int16_t delay);
// The trigger zones' loaders ("GOAL ZONE", "PREVIOUS ZONE", "NEXT ZONE").
void CartRaceGoalZone(Task* task);
void CartRacePreviousZone(Task* task);
void CartRaceNextZone(Task* task);
// A zone of the type (0 goal, 1 previous, 2 next) was touched by a player; nothing without a timer.
void CartRaceZoneHit(int32_t type);

// f x 1000 / 600 in integers, a half rounding up by the next digit.
int32_t FramesToHundredths(int32_t frames);
// {sign, minutes, seconds, hundredths} from the lowest byte; 99:59:99 from 100 minutes on.
uint32_t PackRaceTime(int32_t hundredths);
// The last race's results, packed (n = 0..2).
uint32_t GetCartSplitTime(int32_t n);
uint32_t GetCartLapTime(int32_t n);
uint32_t GetCartTotalTime();
// The course record as hundredths: n = 2 the best total, 0 and 1 the best run's lap-1 and lap-2 splits.
int32_t GetCartRecordTime(int32_t n);
int32_t GetCartBestTotal();
// The result screen was left.
void CartRaceResultsClosed();
// The timer's mode and dial, 0 without a timer.
int32_t GetCartRaceMode();
int32_t GetCartRaceDial();
// The race-end menu's choice (0 retry, 1 quit).
int32_t GetCartRaceEndChoice();
