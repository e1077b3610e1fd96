// The result screens: when a stage, boss or mini-game is cleared one result task shows the tally of the
// run, turns the bonuses into the final score, puts the run into the best records, adds the stage's
// rings to the lifetime ring total, offers the stage's next emblem and then asks the game to leave the
// stage. This module holds the machinery all result screens share (dispatch, skipping, windows, time
// lines, the ring-total count-up, the emblem award, the exit) and the screen of action stages and story
// bosses. CreateResultTask (stageui.h) starts it.
//
// Layout positions are on the 640 x 480 screen, drawn re-centred: (x - 320 + 320 sx, y - 240 + 240 sy).
// Everything advances by logic frames and the status counters; no clock. Game thread only.
#pragma once
#include <cstdint>

struct Task;

// The result task's exec (list level 5): the screen of the current level and act with the result field
// of view, the camera's put back afterwards. Nothing for a task without a work record.
void ResultScreenExec(Task* task);

// Shared parts of the screens, called from their states:
// the first frame's ring sums (the shown lifetime total, this stage's rings, cut so the saved total stays
// at most 9,999,999, and the saved total raised at once);
void AddTotalRings();
// a window of nine "SCORE_BACK" pieces around a layout point, w x h in 32-pixel cells;
void DrawResultWindow(float cx, float cy, float w, float h);
// a time line minutes:seconds:hundredths at back-buffer (x, y), and the stage clock's in that form;
void DrawResultTime(int32_t minutes, int32_t seconds, int32_t hundredths, float x, float y);
void DrawClockResultTime(float x, float y);
// the lifetime ring total in its window;
void DrawRingTotal();
// one frame of the emblem award (the next grade not won is tried, voiced, shown and, when met, won).
void EmblemAwardStep();

// The time bonus of the clock: character 6 (counting down) (minutes x 60 + seconds) x 25 below 3 minutes,
// else 5000; others 5000 under a minute, else 5000 - (minutes x 60 + seconds) x 10, not below 0.
int32_t CalcTimeBonus();

// Whether the run meets the condition of a stage emblem grade (2 clearing, 1 the second task, 0 the
// hardest) or of a mini-game emblem grade (1 playing to the end, 0 the score task).
int32_t CheckStageEmblem(int32_t character, int32_t level, int32_t grade);
int32_t CheckMiniGameEmblem(int32_t character, int32_t level, int32_t grade);

// The destruction ratio in percent the shooting game's result screen shows (the game writes it).
extern float ResultPercentValue;

// The result screen's state number, or -1 while no result task runs (tests and the trace read it).
int32_t GetResultScreenState();
// The numbers of the screen's bonus lines as they stand (A, B, C: the hammer game's C is its deduction,
// shown in red) and the shown total; the tally moves the bonuses into the total (tests read them).
struct ResultScreenLines {
    int32_t a, b, c, shownTotal;
};
ResultScreenLines GetResultScreenLines();
