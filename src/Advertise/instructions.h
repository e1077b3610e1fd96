// The instruction screen: before a story or the mission mode starts, a picture of the character's game
// and, in a blue window in front of it, pages of illustrated text the player turns with the pad; each
// page folds shut and open from top to bottom, locked pages are passed over, the picture cross-fades
// where the pages change from the common controls to the character's own game, and a narrator voice and
// the character's music play. In the mission mode the screen shows three text pages, each over six
// picture tiles. The mode machine runs it as its own modes (entry, then one step a frame).
//
// Determinism: fades and folds advance by the frame step; pages are chosen from the story event flags.
// No clock. Game thread only.
#pragma once
#include <cstdint>

struct SpriteGroup;
struct TEXLIST;

inline constexpr int32_t kInstructionStories = 6; // menu character indexes 0-5
inline constexpr uint16_t kPageAlwaysOpen = 0xFFFF;

struct InstructionPage {
    uint16_t x = 0, y = 0;          // the page window on the 640 x 480 screen
    uint16_t unlock = 0;            // a story event flag; kPageAlwaysOpen for none
    uint16_t width = 0, height = 0; // the window at full fold
    const SpriteGroup* common = nullptr;
    const SpriteGroup* own = nullptr;
};
struct InstructionPageSet {
    uint16_t count = 0;
    uint16_t split = 0; // pages before it explain the common controls
    const InstructionPage* pages = nullptr;
    const char* commonName = nullptr; // page-sprite archives; null for none
    const char* ownName = nullptr;
};
// The page set of a text language (0 Japanese ... 4 German; 5 and unknown ones read English) and story
// 0-5; the mission mode's set for story 6. An empty set for a story outside them.
InstructionPageSet GetInstructionPageSet(int32_t language, int32_t story);

// The mission mode's page texts: `lines` lines of the page (0-2) in a text language (as above).
const char* const* GetMissionInstructionLines(int32_t language, int32_t page, int32_t* lines);

// Turns from the current page by `direction` (-1 or +1) to the next page that is open (unlock flag
// kPageAlwaysOpen or set); none: the page stays and the edge mark is set (1 before the first page,
// 2 after the last). Returns the page.
int32_t StepInstructionPage(int32_t direction);

// Modes 19 and 43: loads the screen and makes its tasks. Returns 1.
int32_t InstructionScreenInit();
// Modes 20 and 44, once a frame (kind 2 viewing only, 1 the kind that can lead on): 0 while running,
// 1 to go on (the mission mode or the story), -1 to leave.
int32_t InstructionScreenStep(int32_t kind);
// Kills the screen's tasks and releases what it loaded.
void InstructionScreenRelease();

// The pause's instruction return: true (and the saved top-level mode) when the screen was opened from
// play; the flag is cleared.
bool TakePauseReturn(int32_t* savedMode);

// What the screen shows (tests): its state (0-4), the overlay alpha, the control task's state (0 start,
// 1 reading, 2 turning, 4 dialog), the current page, the fold scale, the picture shown (0 common, 1 own),
// whether the picture is fading, the last edge mark (1 first page, 2 last page) and the voice clip last
// asked for (-1 none).
struct InstructionView {
    int32_t state = 0;
    float overlayAlpha = 0.0f;
    int32_t controlState = 0;
    int32_t page = 0;
    float fold = 0.0f;
    int32_t picture = 0;
    bool fading = false;
    int32_t edge = 0;
    int32_t voice = -1;
    bool textDrawn = false; // the mission page's text was drawn this frame
};
InstructionView GetInstructionView();
