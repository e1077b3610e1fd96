/*
 * Draws the pause list and holds the data for the pause screens: sprite frames, tip strips and the
 * button prompt bar. GetPauseItems decides from the level, lives, mode and map availability which
 * items exist; cursor movement, layout and row order work from that mask or its count. Sprites are
 * placed in 640 x 480 units and queued as late draws, while strips and prompts are screen quads in
 * a 920 x 690 frame. LoadPauseSprites must have run before DrawPauseList; the pictures are loaded
 * by the first drawn list and held until ReleasePauseScreens.
 */
#include "Advertise/pausemenu.h"

#include "Advertise/gamestatus.h"
#include "Advertise/pausemap.h"
#include "collection/picturefile.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/trig.h"
#include "mainloop.h"
#include "modedispatch.h"
#include "orv/AppMain.h"
#include "orv/ControllerManager.h"
#include "render/draw3d.h"
#include "render/quads.h"
#include "render/texlist.h"
#include "render/tippictures.h"
#include "vy/vy_primitives.h"

#include <iterator>

namespace {

constexpr int32_t kPauseSpriteCount = 54;
constexpr const char* kPauseSpriteArchive = "ava_pause";

// Frames of the pause sprites.
constexpr int32_t kFramePlate = 0;
constexpr int32_t kFrameBacking = 1;
constexpr int32_t kFrameGlow = 2;
constexpr int32_t kFrameTitle = 3;
constexpr int32_t kFrameBox = 8;
constexpr int32_t kFrameTitleMenuStage = 43;
constexpr int32_t kFrameTitleMission = 44;

// The sizes of the frames, in 640 x 480 units: plates and their backing and glow, the titles, the
// window box (a small square scaled up) and the labels. Every frame uses its own whole texture.
constexpr int16_t kPlateWidth = 128, kPlateHeight = 32;
constexpr int16_t kTitleWidth = 256, kTitleHeight = 32;
constexpr int16_t kBoxSide = 16;
constexpr int16_t kLabelWidth = 128, kLabelHeight = 24;

constexpr SpriteAnimEntry Frame(int16_t width, int16_t height, int16_t texture) {
    return {width, height, 0, 0, 0, 0, 255, 255, texture};
}

struct FrameTable {
    SpriteAnimEntry frames[kPauseSpriteCount] = {};
    // Every frame first gets the label size, then the plates, titles and box overwrite theirs, so
    // the order of these steps matters. The frame number is also the texture number.
    constexpr FrameTable() {
        for (int16_t i = 0; i < kPauseSpriteCount; ++i)
            frames[i] = Frame(kLabelWidth, kLabelHeight, i);
        for (int32_t f : {kFramePlate, kFrameBacking, kFrameGlow})
            frames[f] = Frame(kPlateWidth, kPlateHeight, static_cast<int16_t>(f));
        for (int32_t f : {kFrameTitle, kFrameTitleMenuStage, kFrameTitleMission})
            frames[f] = Frame(kTitleWidth, kTitleHeight, static_cast<int16_t>(f));
        frames[kFrameBox] = Frame(kBoxSide, kBoxSide, kFrameBox);
    }
};
constinit FrameTable g_frames;

TEXNAME g_spriteNames[kPauseSpriteCount] = {};
TEXLIST g_sprites = {g_spriteNames, kPauseSpriteCount};

// The pause sprites are drawn in the layer above the scene.
constexpr float kPauseSpriteDepth = 22046.9999f;
constexpr int32_t kPauseSpriteAttr = 0x22;
constexpr int32_t kPauseSpriteQueue = 4;

constexpr int32_t kItemCount = 8;
constexpr uint16_t kAlwaysPresent = 1u << PauseItemContinue | 1u << PauseItemQuit | 1u << PauseItemOptions;
constexpr int32_t kFirstDrawnItem = 4;
constexpr int32_t kItemStep = 40;
constexpr int32_t kListItemX = 240;
constexpr float kTitleX = 192.0f, kTitleY = 72.0f;

// Indexed by item, giving the sprite frame of its label. Items 2 and 5 have -1, which
// DrawPauseSprite ignores as out of range.
constexpr int32_t kLabels[kItemCount] = {5, 4, -1, 6, 13, -1, 14, 15};

bool InRange(int32_t v, int32_t lo, int32_t hi) {
    return v >= lo && v <= hi;
}

uint16_t CurrentMask() {
    uint16_t mask = 0;
    GetPauseItems(&mask);
    return mask;
}

void White() {
    SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
}

void NormalBlend() {
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
}

// The screen quads' 920 x 690 frame.
constexpr float kFrameWidth = 920.0f, kFrameHeight = 690.0f;
float FrameX() {
    return static_cast<float>(GetScreenSettings().backBufferWidth) / kFrameWidth;
}
float FrameY() {
    return static_cast<float>(GetScreenSettings().backBufferHeight) / kFrameHeight;
}

// Tips ------------------------------------------------------------------------------------------------

constexpr float kAtlasSide = 1024.0f;
constexpr float kStripWidth = 920.0f, kStripHeight = 52.0f;
constexpr float kQuadDepth = 0.01f;
constexpr uint32_t kOpaqueWhite = 0xFFFFFFFFu;
constexpr int32_t kListStripTop = 500, kSettingsStripTop = 393;

RenderTexture* g_atlases[2] = {};

// One band of a tips atlas, 920 x 52 texels from row top. The bands start at multiples of 56,
// which leaves 4 texels between neighbours.
struct StripRow {
    int32_t item;
    int32_t atlas;
    int32_t top; // texel row of the band
    bool full;
};
constexpr StripRow kListStrips[] = {{0, PauseTipsAtlas, 56, true},  {1, PauseTipsAtlas, 0, true},
                                    {3, PauseTipsAtlas, 504, true}, {4, PauseTipsAtlas, 168, true},
                                    {6, PauseTipsAtlas, 224, true}, {7, PauseTipsAtlas, 280, true}};
constexpr StripRow kOptionStrips[] = {{0, PauseTipsAtlas, 112, true},
                                      {1, OptionTipsAtlas, 56, false},
                                      {2, OptionTipsAtlas, 112, false},
                                      {3, OptionTipsAtlas, 168, false},
                                      {4, OptionTipsAtlas, 224, false}};
constexpr StripRow kSettingsStrips[] = {
    {0, PauseTipsAtlas, 560, true}, {1, PauseTipsAtlas, 616, false}, {2, OptionTipsAtlas, 224, false}};

// Indexed by language 0 to 5, in the same order as kOptionTipsFiles and kPromptWords; a change of
// order must be made in all three.
constexpr const char* kPauseTipsFiles[6] = {
    "system\\Tips_DDS\\PauseTips_J.dds", "system\\Tips_DDS\\PauseTips.dds",
    "system\\Tips_DDS\\PauseTips_F.dds", "system\\Tips_DDS\\PauseTips_S.dds",
    "system\\Tips_DDS\\PauseTips_G.dds", "system\\Tips_DDS\\PauseTips_I.dds"};
constexpr const char* kOptionTipsFiles[6] = {"system\\Tips_DDS\\Tips_J.dds", "system\\Tips_DDS\\Tips.dds",
                                             "system\\Tips_DDS\\Tips_F.dds", "system\\Tips_DDS\\Tips_S.dds",
                                             "system\\Tips_DDS\\Tips_G.dds", "system\\Tips_DDS\\Tips_I.dds"};

// Prompt bar ------------------------------------------------------------------------------------------

// The four pieces of the language's button picture the bar shows, as the menus' bar cuts them.
struct PromptWords {
    float decide, back;
};
constexpr PromptWords kPromptWords[6] = {{45, 43}, {54, 52}, {136, 74}, {127, 60}, {117, 77}, {79, 64}};
constexpr int32_t kItalian = 5;
constexpr float kPromptLefts[4] = {334.0f, 374.0f, 490.0f, 530.0f};
constexpr float kPromptTop = 619.0f;

int32_t g_promptLanguage = -1; // no table selected yet
// The list's pictures have been asked for since the pause screens were last released: a file that does
// not read is left out, not read again each paused frame.
bool g_picturesAsked = false;

int32_t StartupLanguage() {
    const int32_t language = GetScreenSettings().language;
    return InRange(language, 0, 5) ? language : 1;
}

} // namespace

uint8_t GetPauseItems(uint16_t* mask) {
    const GameStateWords& gs = GetGameState();
    uint16_t m = kAlwaysPresent;
    // Restart needs a level outside 26-34 and the map needs one inside it, so the two never appear
    // together. With the three fixed items and the mission card, the count therefore stays within
    // 3 to 5, the counts GetPauseListLayout knows.
    if (!InRange(gs.level, 26, 34) && !InRange(gs.level, 39, 41) && GetLives() >= 1)
        m |= 1u << PauseItemRestart;
    if (IsPauseMapAvailable() != 0) m |= 1u << PauseItemMap;
    if (ModeWord == kTopModeMission) m |= 1u << PauseItemMissionCard;
    if (mask != nullptr) *mask = m;
    uint8_t count = 0;
    // Each pass clears the lowest set bit, so the loop runs once per item: 0b1011 goes to 0b1010,
    // 0b1000 and 0, a count of 3.
    for (uint16_t b = m; b != 0; b &= static_cast<uint16_t>(b - 1))
        ++count;
    return count;
}

// Searches upwards from the item after the cursor, then wraps to the lowest present one. The
// cursor itself may be absent or out of range: -1 finds the first present item, and the i >= 0
// test keeps the shift valid for lower values.
int32_t NextPauseItem(int32_t item) {
    const uint16_t mask = CurrentMask();
    for (int32_t i = item + 1; i < kItemCount; ++i)
        if (i >= 0 && (mask >> i & 1) != 0) return i;
    for (int32_t i = 0; i < kItemCount; ++i)
        if ((mask >> i & 1) != 0) return i;
    return item;
}

// Mirror of NextPauseItem. For a cursor above 7, the i < kItemCount test passes over the indices
// that have no item.
int32_t PrevPauseItem(int32_t item) {
    const uint16_t mask = CurrentMask();
    for (int32_t i = item - 1; i >= 0; --i)
        if (i < kItemCount && (mask >> i & 1) != 0) return i;
    for (int32_t i = kItemCount - 1; i >= 0; --i)
        if ((mask >> i & 1) != 0) return i;
    return item;
}

// The window is the 16-unit box frame scaled up: 14 by 9.5 gives 224 x 152 units for three items,
// 14 by 14 gives 224 x 224 for five. Any other count returns false with out unwritten, and
// DrawPauseList then skips the window, title and items.
bool GetPauseListLayout(int32_t count, PauseListLayout* out) {
    switch (count) {
    case 3:
        *out = {208.0f, 87.0f, 14.0f, 9.5f, 35, 112};
        return true;
    case 4:
        *out = {208.0f, 117.0f, 14.0f, 11.5f, 59, 137};
        return true;
    case 5:
        *out = {208.0f, 85.0f, 14.0f, 14.0f, 21, 98};
        return true;
    default:
        return false;
    }
}

// Lists the present items from 4 to 7 and then from 0 to 3. This is a rotation of the numeric
// order, so NextPauseItem still moves one row down and wraps from the last row to the first. With
// items 0, 1, 4, 6 and 7 the rows are 4, 6, 7, 0, 1. The caller's array needs room for 8 entries.
int32_t PauseListOrder(uint16_t mask, int32_t* items) {
    int32_t n = 0;
    for (int32_t k = 0; k < kItemCount; ++k) {
        const int32_t item = (kFirstDrawnItem + k) % kItemCount;
        if ((mask >> item & 1) != 0) items[n++] = item;
    }
    return n;
}

int32_t PauseItemLabel(int32_t item) {
    return InRange(item, 0, kItemCount - 1) ? kLabels[item] : -1;
}

int32_t PauseTitleFrame() {
    if (ModeWord == kTopModeMission) return kFrameTitleMission;
    if (ModeWord == kTopModeMenuStage) return kFrameTitleMenuStage;
    return kFrameTitle;
}

// The offset is measured from a base that depends on the mode: 35 outside the mission and
// menu-stage modes gives 72 + (35 - 55) = 52.
float PauseTitleY(int32_t offset) {
    const int32_t d = ModeWord == kTopModeMission ? 58 : ModeWord == kTopModeMenuStage ? 56 : 55;
    return kTitleY + static_cast<float>(offset - d);
}

// Position and size are both scaled from 640 x 480 units to the screen. There is no colour
// argument, so callers set the material colour first; a frame outside 0 to 53 draws nothing.
void DrawPauseSprite(int32_t frame, float x, float y, float scaleX, float scaleY) {
    if (!InRange(frame, 0, kPauseSpriteCount - 1)) return;
    const float sx = RenderScreenScaleX(), sy = RenderScreenScaleY();
    SpriteRecord record{};
    record.pos = {x * sx, y * sy, 0.0f};
    record.sx = scaleX * sx;
    record.sy = scaleY * sy;
    record.texList = &g_sprites;
    record.anim = g_frames.frames;
    LateDrawSprite(&record, frame, kPauseSpriteDepth, kPauseSpriteAttr, kPauseSpriteQueue);
}

void DrawPauseTitle(int32_t offset) {
    static constexpr float kWhite[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    SetMaterialColor(kWhite);
    DrawPauseSprite(PauseTitleFrame(), kTitleX, PauseTitleY(offset), 1.0f, 1.0f);
}

// Queues backing, plate, label and, for the highlighted row, the glow, in that order. The
// highlighted plate grows from 160 x 32 to 192 x 48 and moves by -16, -8, which keeps its centre
// at x + 80, y + 16. The backing sits 8 units right of and below the plate in both cases.
void DrawPauseItem(int32_t label, int32_t x, int32_t y, bool highlighted) {
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    const float scaleX = highlighted ? 1.5f : 1.25f, scaleY = highlighted ? 1.5f : 1.0f;
    if (highlighted)
        DrawPauseSprite(kFrameBacking, fx - 8.0f, fy, scaleX, scaleY);
    else
        DrawPauseSprite(kFrameBacking, fx + 8.0f, fy + 8.0f, scaleX, scaleY);
    SetMaterialARGB(1.0f, 0.6f, 0.6f, 1.0f);
    if (highlighted)
        DrawPauseSprite(kFramePlate, fx - 16.0f, fy - 8.0f, scaleX, scaleY);
    else
        DrawPauseSprite(kFramePlate, fx, fy, scaleX, scaleY);
    White();
    if (highlighted)
        DrawPauseSprite(label, fx - 16.0f, fy - 6.0f, 1.5f, 1.5f);
    else
        DrawPauseSprite(label, fx + 16.0f, fy + 2.0f, 1.0f, 1.0f);
    if (highlighted) {
        // A 32-frame pulse of the blue channel (the colour call clamps it to -1..1).
        const uint32_t counter = GetMainLoopBlock().frameCounter;
        // Each frame adds 2048 of the 65536 angle units: counter 8 is a quarter turn with blue 1,
        // counter 16 gives 0. The mask keeps the angle within one turn, and the cycle runs on
        // unbroken when the unsigned product wraps.
        const float blue = hxSin(static_cast<int32_t>((counter * 2048u) & 0xFFFFu));
        SetMaterialARGB(1.0f, 1.0f, 1.0f, blue);
        DrawPauseSprite(kFrameGlow, fx - 16.0f, fy - 8.0f, 1.5f, 1.5f);
    }
    // The next row queues its backing before setting a colour of its own, so white must be
    // restored here.
    White();
}

void DrawPauseListItem(int32_t label, int32_t y, bool highlighted) {
    // y counts from the middle of the 480-unit height: -128 lands on 112.
    DrawPauseItem(label, kListItemX, y + 240, highlighted);
}

bool GetPausePromptRect(int32_t rect, PausePromptRect* out) {
    return GetPromptRectOfLanguage(g_promptLanguage, rect, out);
}

bool GetPromptRectOfLanguage(int32_t language, int32_t rect, PausePromptRect* out) {
    if (language < 0 || language > kItalian) return false;
    // The Italian button cuts start one texel further right, at 1 and 113; the word cuts do not
    // shift.
    const float shift = language == kItalian ? 1.0f : 0.0f;
    const PromptWords& words = kPromptWords[language];
    switch (rect) {
    case kPromptRectDecide:
        *out = {0.0f + shift, 0, 30, 30};
        return true;
    case kPromptRectDecideWord:
        *out = {0, 44, words.decide, 30};
        return true;
    case kPromptRectCancel:
        *out = {112.0f + shift, 0, 30, 30};
        return true;
    case kPromptRectBackWord:
        *out = {256, 220, words.back, 30};
        return true;
    default:
        return false;
    }
}

void DrawPausePromptBar() {
    // The language stays -1 until the first DrawPauseList picks one. Past this test it is 0 to 5,
    // so each rectangle below is found and p is filled.
    if (g_promptLanguage < 0) return;
    RenderTexture* picture = GetTipPicture(kTipPictureButtons);
    if (picture == nullptr) return;
    constexpr int32_t kOrder[4] = {kPromptRectDecide, kPromptRectDecideWord, kPromptRectCancel,
                                   kPromptRectBackWord};
    const float fx = FrameX(), fy = FrameY();
    for (int32_t i = 0; i < 4; ++i) {
        PausePromptRect p;
        GetPausePromptRect(kOrder[i], &p);
        QueueScreenQuad(static_cast<int32_t>(kPromptLefts[i] * fx), static_cast<int32_t>(kPromptTop * fy),
                        static_cast<int32_t>(p.width * fx), static_cast<int32_t>(p.height * fy), kQuadDepth,
                        picture, p.u / kPausePromptPictureSide, p.v / kPausePromptPictureSide,
                        (p.u + p.width) / kPausePromptPictureSide, (p.v + p.height) / kPausePromptPictureSide,
                        kOpaqueWhite);
    }
}

void DrawPauseList(int32_t cursor) {
    // The pictures are read once; a missing one leaves its strip or the bar out.
    if (!g_picturesAsked) {
        g_picturesAsked = true;
        LoadPauseTipsAtlases();
        if (GetTipPicture(kTipPictureButtons) == nullptr) LoadTipPictures();
    }
    g_promptLanguage = StartupLanguage();
    uint16_t mask = 0;
    const int32_t count = GetPauseItems(&mask);
    PauseListLayout layout;
    if (GetPauseListLayout(count, &layout)) {
        NormalBlend();
        SetTexList(&g_sprites);
        SetMaterialARGB(0.5f, 0.0f, 0.0f, 1.0f);
        DrawPauseSprite(kFrameBox, layout.boxX, layout.boxY, layout.boxScaleX, layout.boxScaleY);
        White();
        DrawPauseTitle(layout.titleOffset);
        int32_t items[kItemCount];
        const int32_t n = PauseListOrder(mask, items);
        for (int32_t i = 0; i < n; ++i)
            DrawPauseItem(kLabels[items[i]], kListItemX, layout.firstItemY + kItemStep * i,
                          items[i] == cursor);
    }
    DrawPauseTipsStrip(TipsScreenList, cursor);
    DrawPausePromptBar();
}

void LoadPauseSprites() {
    LoadPvm(kPauseSpriteArchive, &g_sprites);
}

void ReleasePauseSprites() {
    ReleaseTexList(&g_sprites);
}

TEXLIST* GetPauseSpriteList() {
    return &g_sprites;
}

bool GetPauseTipsStrip(int32_t screen, int32_t item, PauseTipsStrip* out) {
    const StripRow* rows = nullptr;
    size_t count = 0;
    int32_t topEdge = kListStripTop;
    switch (screen) {
    case TipsScreenList:
        rows = kListStrips;
        count = std::size(kListStrips);
        break;
    case TipsScreenOptions:
        rows = kOptionStrips;
        count = std::size(kOptionStrips);
        break;
    case TipsScreenSettings:
        rows = kSettingsStrips;
        count = std::size(kSettingsStrips);
        topEdge = kSettingsStripTop;
        break;
    default:
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        if (rows[i].item != item) continue;
        out->atlas = rows[i].atlas;
        // A band at row 504 runs from 504 / 1024 = 0.4922 to 556 / 1024 = 0.5430.
        out->topV = static_cast<float>(rows[i].top) / kAtlasSide;
        out->bottomV = (static_cast<float>(rows[i].top) + kStripHeight) / kAtlasSide;
        out->topEdge = topEdge;
        out->fullWidth = rows[i].full;
        return true;
    }
    return false;
}

const char* PauseTipsFile(int32_t atlas, int32_t language) {
    const int32_t l = InRange(language, 0, 5) ? language : 1;
    return atlas == OptionTipsAtlas ? kOptionTipsFiles[l] : kPauseTipsFiles[l];
}

void LoadPauseTipsAtlases() {
    // A slot already filled is kept, so a changed language shows only once the slot has been
    // emptied and loaded again. A null slot is tried again at each call; g_picturesAsked is what
    // keeps DrawPauseList from doing so every frame.
    for (int32_t atlas : {PauseTipsAtlas, OptionTipsAtlas})
        if (g_atlases[atlas] == nullptr)
            g_atlases[atlas] = LoadPictureFile(PauseTipsFile(atlas, StartupLanguage()));
}

RenderTexture* GetPauseTipsAtlas(int32_t atlas) {
    return InRange(atlas, 0, 1) ? g_atlases[atlas] : nullptr;
}

void DrawPauseTipsStrip(int32_t screen, int32_t item) {
    PauseTipsStrip strip;
    if (!GetPauseTipsStrip(screen, item, &strip)) return;
    RenderTexture* atlas = g_atlases[strip.atlas];
    if (atlas == nullptr) return;
    const float fx = FrameX(), fy = FrameY();
    // A full-width strip stretches with the back buffer's width; the others use the height scale
    // in both directions and so keep their shape. At 1280 x 720 that is about 1280 pixels against
    // 960.
    const float width = kStripWidth * (strip.fullWidth ? fx : fy);
    QueueScreenQuad(0, static_cast<int32_t>(static_cast<float>(strip.topEdge) * fy),
                    static_cast<int32_t>(width), static_cast<int32_t>(kStripHeight * fy), kQuadDepth, atlas,
                    0.0f, strip.topV, kStripWidth / kAtlasSide, strip.bottomV, kOpaqueWhite);
}

void ReleasePauseScreens() {
    for (RenderTexture*& atlas : g_atlases)
        ReleasePicture(atlas);
    // Lets the next DrawPauseList ask for the pictures again. The pause sprites are not released
    // here; ReleasePauseSprites does that.
    g_picturesAsked = false;
}

void StopVibrationPort0() {
    pdVibMxStop(0);
}
