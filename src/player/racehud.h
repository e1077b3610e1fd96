// What the two races of character 2 show and say: a voice comment when the standings change, the progress
// bar with a marker per side, and the zooming result banner after the race. The standings are the race
// work's (kiporace.h); the commentary record is the race task's fourth work. Game thread only; no clock.
#pragma once
#include <cstdint>

struct Task;

// Comment numbers.
enum : int32_t {
    CommentRivalClosing = 0, // the rival has closed to one waypoint behind the player
    CommentPlayerClosing = 1,
    CommentPlayerLeads = 2,
    CommentRivalLeads = 3,
    CommentRivalFarAhead = 4,
    CommentStart = 7,
};

// Once per race step with the new indices (player, rival), before they are stored: plays the comment the
// change of standings calls for.
void RaceCommentary(Task* race, int32_t playerIndex, int32_t rivalIndex);
// Plays comment n unless it was the last one or the cooldown runs; the voice alternates within its pair.
void RacePlayComment(Task* race, int32_t n);
// The voice of comment n (0-7) for the level and the toggle: the second of the pair when set.
int32_t RaceCommentVoice(int32_t n, int32_t level, bool second);

// The race task's display: queues the progress bar (nothing while the HUD is hidden).
void QueueRaceHud(Task* race);

// The result banner task (main work, level 3): "you win" or "you lose" zooming from 0.5 to 4.0 and back to
// 2.0 by 0.25 a frame, then held. Created by character 2's stage end.
void RaceResultBannerExec(Task* task);
void DrawRaceResultBanner(Task* task);
// The banner's first sprite (3 won, 7 lost) and scale, for the task's display; 0 and 0 for another task.
float RaceBannerScale(const Task* task);
int32_t RaceBannerFirstSprite(const Task* task);
