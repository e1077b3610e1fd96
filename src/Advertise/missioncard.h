// The stage mission card: a picture naming the current character's next mission of an action stage (the
// first of the stage's emblems not yet won). At the start of an action stage it opens across, then down,
// in the lower middle of the screen, holds and fades; the result screen shows the next one at the centre.
// It counts by the frame step, so it keeps its speed when frames are dropped, and it pauses while the
// in-game display is hidden. No clock; game thread only.
#pragma once
#include <cstdint>

struct Task;

// The card of a character id and level: 0-50, or -1 when slot 0 (the hardest task) is won.
int32_t GetMissionCardIndex(int32_t character, int32_t level);

// The stage-start card (no card on level 0 or above 14, for character 2 on levels 1 and 5, nor on level 8
// entered from the trials' sub-games). Called by the stage and field machines after each set-up.
void ShowStageMissionCard();
// The result screen's card, at the centre, held 72 frame steps.
void ShowResultMissionCard();

// The card task's frame and its stage-start exec (which queues the frame in the late-draw queue with the
// fog off); the destructor releases the card's texture.
void MissionCardExec(Task* task);
void MissionCardLateExec(Task* task);
void MissionCardDestructor(Task* task);

// The card task's state for tests: mode (0 start .. 4 fading, -1 without a card task), scale x, scale y,
// alpha and hold counter.
struct MissionCardView {
    int32_t mode = -1;
    float scaleX = 0.0f, scaleY = 0.0f, alpha = 0.0f;
    int32_t hold = 0;
    float x = 0.0f, y = 0.0f;
};
MissionCardView GetMissionCardView();
// The texture name the card list was last filled with ("" before any card).
const char* GetMissionCardTextureName();
