// The story summary: before a story under way is resumed, a full-screen picture of the story's
// character and a page of text chosen by how far the story has come scroll up over it while the
// story's theme plays. Run by the mode machine as its own modes (entry, then one step a frame); a story
// not begun or already finished has no summary and starts at once.
//
// Determinism: the scroll advances by the frame step (so at a step of 2 it moves twice as far a
// frame); pages are chosen from the story flags and seen events only. Game thread only; no clock.
#pragma once
#include <cstdint>

inline constexpr int32_t kSummaryStories = 7; // menu character indexes 0-6
inline constexpr int32_t kSummaryLanguages = 6;

// One page: its scroll speed (1.0 in every page) and its lines, each starting with the centring byte 9.
struct SummaryPage {
    float speed = 1.0f;
    uint32_t lineCount = 0;
    const char* const* lines = nullptr;
};
struct SummaryPageList {
    const SummaryPage* pages = nullptr;
    int32_t count = 0; // one per progress point
};
// The pages of a text language (0 Japanese ... 5 Italian, which reads the English pages) for a story;
// an empty list for a language or story outside the tables.
SummaryPageList GetSummaryPages(int32_t language, int32_t story);

// The page index a story has reached: -1 when its finished flag is set; else the last progress point
// whose flag is set (an event-seen flag for points with bit 15) counting down; -1 when none is.
int32_t GetSummaryPage(int32_t story);

// Mode 17: the current language's pages taken; -1 (and nothing else changed) when the current story has
// no page; else the game heap and task pool reset for the screen, the background, the music task and
// the theme's request created, 0.
int32_t StorySummaryInit();
// Mode 18, once a frame: 0 while running, 1 once faded out (all tasks killed).
int32_t StorySummaryStep();

// What the screen shows (tests): its state (0 fading in, 1 showing, 2 fading out, 3 closing, 4 done),
// the overlay alpha, the text's scroll position and whether the text task exists; the background list
// name and whether it loaded.
struct StorySummaryView {
    int32_t state = 0;
    float overlayAlpha = 0.0f;
    float scrollY = 0.0f;
    bool textShown = false;
    const char* background = nullptr;
    bool backgroundLoaded = false;
    int32_t musicTrack = -1;
};
StorySummaryView GetStorySummaryView();
