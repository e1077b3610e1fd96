// The story-end screen (top-level modes 21 and 22): after a character's story ends, the staff roll
// scrolls up over a show of that character's ending pictures while the ending music plays. The first
// time a character's ending is seen its story emblem is awarded at the end, the emblem display and the
// congratulation picture show, the game is saved and the screen returns 1 (on to the logo). An ending
// seen before can be skipped with button 2, 4 or 8: the lines on screen scroll away, the pictures fade to
// black and the screen returns -1 (back to the menus).
//
// The mode machine calls StoryEndScreenInit and StoryEndScreenStep (Advertise/frontend.h). Determinism:
// frame counts and the pads only; no clock. Game thread only.
#pragma once
#include <cstdint>

// One line of the staff roll: its kind (0 section title, 2 role, 3 name, 5 logo picture, 7 a blank
// screen's height; the other kinds size as StaffRollLineHeight says), a parameter (kind 5: the logo's
// sprite; kind 9: its height) and its text.
struct StaffRollLine {
    uint8_t kind = 0;
    uint8_t parameter = 0;
    const char* text = "";
};
struct StaffRollList {
    const StaffRollLine* lines = nullptr;
    int32_t count = 0;
};

// The game's credits: 523 lines of kinds 0, 2, 3 and 7.
inline constexpr int32_t kEndingStaffRollLines = 523;
StaffRollList GetEndingStaffRoll();

// The height a line takes in the roll (the next line's kind counts); 0 for an index outside the list.
int32_t StaffRollLineHeight(const StaffRollList& list, int32_t index);
// The heights of lines 0 to count - 2 added up; StaffRollHeightToBreak stops after the first kind-10
// line. 0 for a list of fewer than two lines.
int32_t StaffRollTotalHeight(const StaffRollList& list);
int32_t StaffRollHeightToBreak(const StaffRollList& list);

// The menu characters' ending: roll length in frames (the 50 Hz display shortens it by 50 / 60), music
// track and story-emblem character id. Characters outside 0..6 read character 0's row.
inline constexpr int32_t kStoryEndCharacters = 7;
int32_t StoryEndRollFrames(int32_t menuCharacter);
int32_t StoryEndMusicTrack(int32_t menuCharacter);
int32_t StoryEndEmblemCharacter(int32_t menuCharacter);

// The screen's states.
enum : int32_t {
    kStoryEndStarting = 0,
    kStoryEndRolling = 1,
    kStoryEndLastPicture = 2,
    kStoryEndLeaving = 3,
    kStoryEndFinished = 4,
    kStoryEndPause = 5,
    kStoryEndCongratulation = 6,
    kStoryEndSaved = 7,
    kStoryEndSkipped = 8,
};

// What the screen is doing (tests): its state and counter, the skip flag and whether skipping is
// allowed, the skip fade (0..300), whether the roll, the picture show and the emblem display exist, the
// roll's length, speed and position, the lines spawned and the lines on screen, the picture show's
// state, picture and alpha, the music track requested (-1 none yet) and whether the pictures loaded.
struct StoryEndView {
    int32_t state = kStoryEndFinished;
    int32_t counter = 0;
    bool skip = false;
    bool skipAllowed = false;
    int32_t skipFade = 0;
    bool rollShown = false;
    bool picturesShown = false;
    int32_t rollFrames = 0;
    float rollSpeed = 0.0f;
    float rollPosition = 0.0f;
    int32_t linesSpawned = 0;
    int32_t linesOnScreen = 0;
    int32_t pictureState = 0;
    int32_t picture = 0;
    float pictureAlpha = 0.0f;
    int32_t musicTrack = -1;
    bool picturesLoaded = false;
};
StoryEndView GetStoryEndView();
