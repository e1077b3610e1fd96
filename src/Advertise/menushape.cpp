/*
 * Shared pieces that the menu screens are built from: fade stepping, the tiled title background,
 * the prompt bar, and the save and language sync. A screen starts a fade with BeginScreenFade and
 * then steps it once per frame; the fade state, progress and tint stay in the caller's variables.
 * StepMenuScreenFade adds the reports to the menu root and answers whether the screen may run its
 * logic. The two drawing functions scale fixed layouts to the current screen size and keep nothing
 * between calls.
 */
#include "Advertise/menushape.h"

#include "Advertise/dialog.h"
#include "Advertise/menuscreen.h"
#include "Advertise/savedata.h"
#include "Advertise/sprite2d.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "orv/AppMain.h"
#include "render/LogoSequence.h"
#include "render/draw3d.h"
#include "render/quads.h"
#include "render/tippictures.h"

uint8_t TrialKindByte = 0;
uint8_t MenuPromptsHidden = 0;
int32_t MenuHelpStripWord = 3;

namespace {

// The eight background tiles of "ava_title_back", 640 x 480 units.
struct TilePlace {
    float x, y;
};
constexpr uint32_t kTitleTileCount = 8;
// The index is also the sprite number, so the order must match the texture list. The first two
// columns step 256 units down, the third 128 (110 to 238).
constexpr TilePlace kTitleTiles[kTitleTileCount] = {{0, -18},   {0, 238},   {256, -18}, {256, 238},
                                                    {512, -18}, {512, 110}, {512, 238}, {512, 366}};

// The prompt bar's frame and picture.
constexpr float kPromptFrameWidth = 920.0f;
constexpr float kPromptFrameHeight = 690.0f;
constexpr float kPromptPictureSize = 512.0f;
constexpr float kPromptLine = 653.0f;
constexpr float kPromptDepth = 0.01f;
constexpr int32_t kPromptIndent = 14; // not scaled

// A rectangle of the button picture, in its pixels.
struct PictureRect {
    float u, v, width, height;
};

// Widths of the words for decide and back by language (0 Japanese ... 5 Italian).
struct PromptWords {
    float decide, back;
};
constexpr PromptWords kPromptWords[6] = {{45, 43}, {54, 52}, {136, 74}, {127, 60}, {117, 77}, {79, 64}};
constexpr int32_t kLanguageEnglish = 1;
constexpr int32_t kLanguageItalian = 5;

// Keeps the index inside kPromptWords; a value outside 0 to 5 falls back to English.
int32_t PromptLanguage(int32_t language) {
    return language >= 0 && language <= kLanguageItalian ? language : kLanguageEnglish;
}

} // namespace

// The tint is taken before progress moves, so a fade's first frame uses progress 0. With a step of
// 0.25, a fade-out gives alphas of about 191, 127, 63 and 0, and the fourth call returns true. The
// state then still says fading out: the caller must change it, or every later call returns true
// again.
bool AdvanceScreenFade(int32_t& state, float& progress, uint32_t& tint, float step) {
    switch (state) {
    case kScreenIdle:
        tint = 0;
        return false;
    case kScreenFadingIn:
        tint = MenuFadeInColor(progress);
        progress += step;
        if (progress >= 1.0f) state = kScreenRunning;
        return false;
    case kScreenRunning:
        tint = kMenuShownTint;
        return false;
    case kScreenFadingOut:
        tint = MenuFadeOutColor(progress);
        progress += step;
        return progress >= 1.0f;
    default:
        return false;
    }
}

// Both directions count up from 0, so progress must be reset here, even when a fade-in is cut
// short.
void BeginScreenFade(int32_t& state, float& progress, int32_t fade) {
    progress = 0.0f;
    state = fade;
}

bool StepMenuScreenFade(int32_t screen, int32_t& state, float& progress, uint32_t& tint) {
    // The state before the step decides the answer: the frame that completes the fade-in still
    // returns false, and logic starts one frame later with the full tint.
    const int32_t before = state;
    if (AdvanceScreenFade(state, progress, tint, kMenuFadeStep)) {
        LoadTipsForMenuChoice();
        MenuSetFadeDone(1);
        state = kScreenIdle;
        return false;
    }
    if (before != kScreenRunning) return false;
    MenuSetReentryScreen(screen);
    return true;
}

void DrawTitleBackTiles(float depth) {
    const float sx = RenderScreenScaleX(), sy = RenderScreenScaleY();
    SetTexList(GetMenuTexList("ava_title_back"));
    for (uint32_t i = 0; i < kTitleTileCount; ++i)
        DrawSprite2D(SpriteId(i, 0), kTitleTiles[i].x * sx, kTitleTiles[i].y * sy, depth, sx, sy);
}

// The rise is in back-buffer pixels, unscaled, and a positive value lifts the bar. At 1840 x 1380
// both scales are 2, so the decide button lands at x 654, y 1306 minus the rise, 60 pixels square.
void DrawMenuPromptBar(int32_t rise) {
    RenderTexture* picture = GetTipPicture(kTipPictureButtons);
    if (picture == nullptr) return;
    const ScreenSettings& s = GetScreenSettings();
    const float fx = static_cast<float>(s.backBufferWidth) / kPromptFrameWidth;
    const float fy = static_cast<float>(s.backBufferHeight) / kPromptFrameHeight;
    const int32_t language = PromptLanguage(s.language);
    // For Italian, only the two button rectangles are read one pixel further right; the words stay
    // put.
    const float shift = language == kLanguageItalian ? 1.0f : 0.0f;
    const PromptWords& words = kPromptWords[language];
    const PictureRect pieces[4] = {
        {0.0f + shift, 0, 30, 30},   // the decide button
        {0, 44, words.decide, 30},   // its word
        {112.0f + shift, 0, 30, 30}, // the cancel button
        {256, 220, words.back, 30},  // the word for back
    };
    const float lefts[4] = {320.0f * fx + kPromptIndent, 360.0f * fx + kPromptIndent, 490.0f * fx,
                            530.0f * fx};
    const float top = kPromptLine * fy - static_cast<float>(rise);
    for (int32_t i = 0; i < 4; ++i) {
        const PictureRect& r = pieces[i];
        QueueScreenQuad(static_cast<int32_t>(lefts[i]), static_cast<int32_t>(top),
                        static_cast<int32_t>(r.width * fx), static_cast<int32_t>(r.height * fy), kPromptDepth,
                        picture, r.u / kPromptPictureSize, r.v / kPromptPictureSize,
                        (r.u + r.width) / kPromptPictureSize, (r.v + r.height) / kPromptPictureSize,
                        kMenuShownTint);
    }
}

void RevertFromSaveRecord() {
    SaveData& save = GetSaveData();
    // Set before the copy below, so the second image carries this character too.
    save.character = kCharacterTorvo;
    ApplySaveData();
    GetMenuSecondSaveImage() = save;
}

// Returns true only when the text language changed; a new voice language is applied but not
// reported. The comparison must come before SetMenuLanguages overwrites the current value.
bool SyncMenuLanguages() {
    const int32_t text = GetSavedTextLanguage();
    const bool changed = text != MenuTextLanguage();
    SetMenuLanguages(text, GetSavedVoiceLanguage());
    return changed;
}
