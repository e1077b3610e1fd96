// The pause list and what every pause screen shares: the item mask and the wrapping cursor, the list's
// box, title, items and button-prompt bar drawn from the pause sprites, and the one-line tips strips cut
// from the two per-language atlases.
//
// Layout is on the 640 x 480 virtual screen (DrawPauseSprite multiplies by the screen scale); strips and
// prompts are screen quads on a 920 x 690 frame. The stage mode machines own the paused state and call
// DrawPauseList once per paused frame. The glow pulse reads the main loop's frame counter, nothing else
// of time. Game thread only.
#pragma once
#include <cstdint>

struct TEXLIST;
class RenderTexture;

// The pause list's item numbers (2 and 5 are never present).
enum : int32_t {
    PauseItemContinue = 0,
    PauseItemRestart = 1,
    PauseItemQuit = 3,
    PauseItemMap = 4,
    PauseItemMissionCard = 6,
    PauseItemOptions = 7,
};

// The item mask (bit n = item n): 0, 3 and 7 always; 1 outside the hub fields (26-34) and garden places
// (39-41) while a life is left; 4 while the pause map is available; 6 in the mission mode. Returns the
// number of items present.
uint8_t GetPauseItems(uint16_t* mask);
// The next present item above `item` (wrapping to the lowest) / below it (wrapping to the highest).
int32_t NextPauseItem(int32_t item);
int32_t PrevPauseItem(int32_t item);

// Where the list sits for a count of items: the box, its scale, the title offset and the first item's y.
struct PauseListLayout {
    float boxX = 0, boxY = 0;
    float boxScaleX = 0, boxScaleY = 0;
    int32_t titleOffset = 0;
    int32_t firstItemY = 0;
};
// False for a count outside 3..5 (the list is then not drawn).
bool GetPauseListLayout(int32_t count, PauseListLayout* out);
// The present items of the mask from the top of the screen down (4, 5, 6, 7, 0, 1, 2, 3); returns their
// number. `items` holds 8.
int32_t PauseListOrder(uint16_t mask, int32_t* items);
// The label frame of a list item (-1 for an item the list never has).
int32_t PauseItemLabel(int32_t item);
// The title frame by the top-level mode (44 in the mission mode, 43 for a stage chosen from the menus,
// else 3) and its y for a title offset.
int32_t PauseTitleFrame();
float PauseTitleY(int32_t offset);

// One paused frame of the list: loads the missing tips atlases, selects the prompt pieces of the start-up
// language, draws the box, title, items, the cursor item's tips strip and the prompt bar.
void DrawPauseList(int32_t cursor);
// One frame of the pause sprites at a 640 x 480 position and scale, in the layer above the scene, tinted
// by the current material colour.
void DrawPauseSprite(int32_t frame, float x, float y, float scaleX, float scaleY);
void DrawPauseTitle(int32_t offset);
// A list or option item: backing, plate, label and, when highlighted, the pulsing glow.
void DrawPauseItem(int32_t label, int32_t x, int32_t y, bool highlighted);
void DrawPauseListItem(int32_t label, int32_t y, bool highlighted);
// The decide and back prompts; nothing before DrawPauseList first selected the language's pieces.
void DrawPausePromptBar();
// The rectangles of the start-up language's button picture (texels of its 512 x 512 table): 0 the decide
// button, 2 the cancel button, 4 the word for decide, 13 the word for back. False for any other number
// and before DrawPauseList first selected the language.
enum : int32_t {
    kPromptRectDecide = 0,
    kPromptRectCancel = 2,
    kPromptRectDecideWord = 4,
    kPromptRectBackWord = 13
};
constexpr float kPausePromptPictureSide = 512.0f;
struct PausePromptRect {
    float u = 0, v = 0, width = 0, height = 0;
};
bool GetPausePromptRect(int32_t rect, PausePromptRect* out);
// The same rectangles for a given language (0 Japanese ... 5 Italian); false for another language or number.
bool GetPromptRectOfLanguage(int32_t language, int32_t rect, PausePromptRect* out);

// The pause sprites (54 textures), loaded with the stage's lists and released with them.
void LoadPauseSprites();
void ReleasePauseSprites();
TEXLIST* GetPauseSpriteList();

// Tips strips. Screens: the pause list, the options screen, the settings screen.
enum : int32_t { PauseTipsAtlas = 0, OptionTipsAtlas = 1 };
enum : int32_t { TipsScreenList = 0, TipsScreenOptions = 1, TipsScreenSettings = 2 };
struct PauseTipsStrip {
    int32_t atlas = 0;
    float topV = 0, bottomV = 0;
    int32_t topEdge = 0;    // on the 690-line frame
    bool fullWidth = false; // false: 920 x the y factor wide, from the left edge
};
// The strip of an item of a screen; false for an item without one.
bool GetPauseTipsStrip(int32_t screen, int32_t item, PauseTipsStrip* out);
// The file of an atlas for a start-up language (1 and any unknown language: the English one).
const char* PauseTipsFile(int32_t atlas, int32_t language);
// Reads each atlas whose slot is empty (a file that does not read leaves it empty, to be tried again).
void LoadPauseTipsAtlases();
// The atlas's picture, or null while its slot is empty (or for an unknown atlas).
RenderTexture* GetPauseTipsAtlas(int32_t atlas);
// Queues the strip of the item; nothing while its atlas is not loaded.
void DrawPauseTipsStrip(int32_t screen, int32_t item);

// Frees both tips atlases (taken off the queued quads first). The stage machines call it when a stage
// ends or is left.
void ReleasePauseScreens();
// Stops port 0's vibration (the pause and the stage-clear sequence).
void StopVibrationPort0();
