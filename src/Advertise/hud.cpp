/*
 * Draws the ring and life counters, the clock or board score, and caller-described numbers as
 * late-drawn sprites taken from one sprite table and two texture lists. LoadHudTexLists fills
 * those lists, so it has to run before the drawing functions. The counters, clock and score place
 * their sprites in 640 x 480 coordinates through DrawHudSprite, while DrawHudNumber builds its own
 * sprite record and works in unscaled positions. DrawRingsLivesHud rewrites RingDisplayFlag after
 * drawing and DrawScoreTimeHud tests that flag, so the order of the two calls affects what
 * appears.
 */
#include "Advertise/hud.h"

#include "gamedraw.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "modedispatch.h"
#include "orv/AppMain.h"
#include "render/draw3d.h"
#include "render/texlist.h"
#include "render/texture.h"
#include "vy/vy_primitives.h"

#include <algorithm>
#include <cmath>

namespace {

// Must exceed the highest texture index used in kHudTable, which is 101.
constexpr uint32_t kConRegularTextures = 103;
constexpr int32_t kHudSprites = 25;
// These are indices into kHudTable, not texture numbers. Digits occupy 0 to 9, so a digit's value
// is also its sprite index.
constexpr int16_t kSeparator = 10;
constexpr int16_t kRingIcon = 11;
constexpr int16_t kFirstFace = 12;
constexpr int16_t kCroppedRing = 25;
constexpr int16_t kScoreLabel = 26;

constexpr uint16_t kIconAttr = 0x20;
constexpr uint16_t kDigitAttr = 0x22;
// Added by Raise to overlay depths.
constexpr float kOverlayRaise = 22048.0f;
constexpr float kDigitStep = 16.0f;
constexpr int32_t kRingPulseStep = 1024;
constexpr int32_t kCartRaceLevel = 35;
constexpr int32_t kMenuStageMode = 9;
constexpr int32_t kNoHudCharacter = kCharacterDunmo;
constexpr int32_t kCountdownCharacter = 6;

// "CON_REGULAR": the digits, separator, ring icon and faces (entry 101 the metal face); "BOARD_SCORE": the
// board stages' label.
TEXNAME g_conNames[kConRegularTextures] = {};
TEXLIST g_conRegular = {g_conNames, kConRegularTextures};
TEXNAME g_boardNames[1] = {};
TEXLIST g_boardScore = {g_boardNames, 1};

constexpr SpriteAnimEntry Full(int16_t size, int16_t texture) {
    return {size, size, 0, 0, 0, 0, 255, 255, texture};
}

// The HUD table, then the cropped ring icon (texture rows 68/256 to the bottom) and the board label.
const SpriteAnimEntry kHudTable[kHudSprites + 2] = {Full(16, 0),
                                                    Full(16, 1),
                                                    Full(16, 2),
                                                    Full(16, 3),
                                                    Full(16, 4),
                                                    Full(16, 5),
                                                    Full(16, 6),
                                                    Full(16, 7),
                                                    Full(16, 8),
                                                    Full(16, 9),
                                                    Full(16, 10),
                                                    Full(64, 11),
                                                    Full(32, 12),
                                                    Full(32, 13),
                                                    Full(32, 14),
                                                    Full(32, 15),
                                                    Full(32, 16),
                                                    Full(32, 17),
                                                    Full(32, 18),
                                                    Full(32, 19),
                                                    Full(16, 20),
                                                    Full(16, 21),
                                                    Full(16, 22),
                                                    Full(16, 23),
                                                    Full(32, 101),
                                                    {64, 47, 0, 0, 0, 68, 255, 255, 11},
                                                    {64, 32, 0, 0, 0, 0, 255, 255, 0}};

// Pulse angle in units of 65536 to a turn. It keeps its value between draws, so the pulse resumes
// where it stopped.
int32_t g_ringPhase = 0;

float Sx() {
    return RenderScreenScaleX();
}
float Sy() {
    return RenderScreenScaleY();
}

// Shifts depths from -3 to 12048 by the overlay offset, so -1.5 becomes 22046.5; depths outside
// that range pass through unchanged.
float Raise(float depth) {
    return depth >= -3.0f && depth <= 12048.0f ? depth + kOverlayRaise : depth;
}

void Blend() {
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
}

// One sprite of the HUD table at a 640 x 480 position, scaled by the screen.
void DrawHudSprite(const TEXLIST* list, int16_t sprite, float x, float y, float depth, uint16_t attr) {
    SpriteRecord record{};
    record.pos = {x * Sx(), y * Sy(), 0.0f};
    record.sx = Sx();
    record.sy = Sy();
    record.texList = const_cast<TEXLIST*>(list);
    record.anim = const_cast<SpriteAnimEntry*>(kHudTable);
    Blend();
    LateDrawSprite(&record, sprite, Raise(depth), attr, 0);
}

void SetColour(float a, float r, float g, float b) {
    SetMaterialARGB(a, r, g, b);
}

bool IsSubGameTrialBoard() {
    return IsBoardScoreStage() != 0 && SubGameTrialFlag != 0;
}

// `count` digits with leading zeros from (x, y), the value clamped to what they can show.
void DrawHudDigits(float x, float y, int32_t value, int32_t count) {
    if (HudVisibility < 0) return;
    static constexpr float kDepths[5] = {-1.5f, -1.501f, -1.502f, -1.503f, -1.504f};
    // Keeps the kDepths index below within 0 to 4.
    count = std::clamp(count, 1, 5);
    int32_t largest = 1;
    for (int32_t i = 0; i < count; ++i)
        largest *= 10;
    value = std::clamp(value, 0, 99999);
    // Caps the value at all nines for the width: 1234 in three digits shows 999, and 7 shows 007.
    value = std::min(value, largest - 1);
    int32_t divisor = largest / 10;
    for (int32_t i = 0; i < count; ++i) {
        const int16_t digit = static_cast<int16_t>(value / divisor % 10);
        // The depth index is aligned to the last digit, so the units digit gets -1.504 at every
        // width; three digits use -1.502, -1.503 and -1.504.
        DrawHudSprite(&g_conRegular, digit, x + kDigitStep * static_cast<float>(i), y, kDepths[5 - count + i],
                      kDigitAttr);
        divisor /= 10;
    }
}

void DrawRingCounter() {
    const GameStateWords& gs = GetGameState();
    // Tested before the level ranges, so a trial board gets the label and its own icon height
    // whatever its level number. Only the icons depend on DrawsSkipped here; the digits below are
    // drawn in every case.
    if (IsSubGameTrialBoard()) {
        if (!DrawsSkipped()) {
            DrawHudSprite(&g_boardScore, kScoreLabel, 43.0f, 30.0f, -1.501f, kIconAttr);
            DrawHudSprite(&g_conRegular, kCroppedRing, 51.0f, 62.0f, -1.5f, kIconAttr);
        }
    } else if ((gs.level >= 26 && gs.level <= 34) || (gs.level >= 39 && gs.level <= 42)) {
        DrawHudSprite(&g_conRegular, kCroppedRing, 51.0f, 58.0f, -1.501f, kIconAttr);
    } else {
        DrawHudSprite(&g_conRegular, kRingIcon, 51.0f, 42.0f, -1.501f, kIconAttr);
    }
    if (GetRings() > 0) {
        SetColour(1.0f, 1.0f, 1.0f, 1.0f);
    } else {
        // The phase holds still during a pause, which freezes the tint.
        if (IsGamePaused() == 0) g_ringPhase += kRingPulseStep;
        const float s = std::sin(static_cast<float>(g_ringPhase) * 6.2831853f / 65536.0f);
        // This is the squared cosine, so it stays within 0 to 1 and repeats every half turn. At
        // 1024 a draw, the digits go from white to red and back in 32 draws: phase 16384 gives c =
        // 0, full red.
        const float c = 1.0f - s * s;
        SetColour(1.0f, 1.0f, c, c);
    }
    DrawHudDigits(81.0f, 62.0f, GetRings(), 3);
    // Restores the material colour so the pulse doesn't tint whatever is drawn next.
    ResetMaterialColor();
}

void DrawLivesCounter() {
    SetTexList(&g_conRegular);
    const int32_t character = GetGameState().character;
    // The clamp keeps the index on the eight faces at 12 to 19; character 9 would show the last
    // one.
    DrawHudSprite(&g_conRegular, static_cast<int16_t>(kFirstFace + std::clamp(character, 0, 7)), 51.0f,
                  406.0f, -1.501f, kIconAttr);
    SetColour(1.0f, 1.0f, 1.0f, 1.0f);
    DrawHudDigits(84.0f, 414.0f, GetLives(), 2);
    ResetMaterialColor();
}

void DrawClockPanel(float x, float y) {
    SetTexList(&g_conRegular);
    int32_t minutes = 0;
    int32_t seconds = 0;
    int32_t frames = 0;
    GetTimeFull(&minutes, &seconds, &frames);
    int16_t glyphs[8];
    // The last representable time is written out as 99, 59, 99, because the conversion below turns
    // frame 59 into 98 hundredths.
    if (minutes == 99 && seconds == 59 && frames == 59) {
        SetColour(1.0f, 1.0f, 1.0f, 1.0f);
        const int16_t top[8] = {9, 9, kSeparator, 5, 9, kSeparator, 9, 9};
        std::copy(top, top + 8, glyphs);
    } else {
        const int32_t total = minutes * 3600 + seconds * 60 + frames;
        // Each frame adds 6 degrees, so the absolute sine peaks at frames 15 and 45 and is zero at
        // 0 and 30, giving two flashes a second.
        const float f = std::fabs(std::sin(static_cast<float>(frames) * 6.0f * 3.14159265f / 180.0f));
        // Only kCountdownCharacter gets warning colours. Below 30 seconds (1800 frames) the digits
        // flash between yellow and white, and below 15 seconds (900 frames) between red and
        // yellow.
        if (GetGameState().character != kCountdownCharacter || total >= 30 * 60)
            SetColour(1.0f, 1.0f, 1.0f, 1.0f);
        else if (total >= 15 * 60)
            SetColour(1.0f, 1.0f, 1.0f, f);
        else
            SetColour(1.0f, 1.0f, f, 0.0f);
        // Multiplying first keeps the integer division precise: frame 30 gives 50.
        const int32_t hundredths = frames * 100 / 60;
        const int16_t time[8] = {
            static_cast<int16_t>(minutes / 10 % 10),    static_cast<int16_t>(minutes % 10),   kSeparator,
            static_cast<int16_t>(seconds / 10 % 10),    static_cast<int16_t>(seconds % 10),   kSeparator,
            static_cast<int16_t>(hundredths / 10 % 10), static_cast<int16_t>(hundredths % 10)};
        std::copy(time, time + 8, glyphs);
    }
    for (int i = 0; i < 8; ++i)
        DrawHudSprite(&g_conRegular, glyphs[i], x + kDigitStep * static_cast<float>(i), y, -1.501f,
                      kDigitAttr);
    ResetMaterialColor();
}

void DrawBoardScore(int32_t score) {
    if (DrawsSkipped()) return;
    SetColour(1.0f, 1.0f, 1.0f, 1.0f);
    // Five digits are always drawn with leading zeros, so the score is held to what they can show:
    // 420 appears as 00420.
    int32_t value = std::clamp(score, 0, 99999);
    int32_t divisor = 10000;
    for (int i = 0; i < 5; ++i) {
        DrawHudSprite(&g_conRegular, static_cast<int16_t>(value / divisor % 10),
                      127.0f + kDigitStep * static_cast<float>(i), 43.0f, i % 2 == 0 ? -2.001f : -2.0f,
                      kDigitAttr);
        divisor /= 10;
    }
    ResetMaterialColor();
}

} // namespace

TEXLIST* HudDigitTexList = &g_conRegular;
SpriteAnimEntry* HudDigitAnim = const_cast<SpriteAnimEntry*>(kHudTable);

void LoadHudTexLists() {
    // The list name is chosen from the language at the time of this call, so a later language
    // change has no effect on the loaded list until this runs again.
    LoadPvm(ConRegularListName(GetScreenSettings().language), &g_conRegular);
    LoadPvm("BOARD_SCORE", &g_boardScore);
}

void ReleaseHudTexLists() {
    ReleaseTexList(&g_conRegular);
    ReleaseTexList(&g_boardScore);
}

// Draws by the flags as they stand on entry, then sets both for later calls. In a field-class
// level they become -1, so the counters stay hidden until other code raises a flag again;
// elsewhere they follow HudVisibility. An early return leaves both flags untouched.
void DrawRingsLivesHud() {
    const GameStateWords& gs = GetGameState();
    if (HudVisibility < 0 || IsCartRaceStage() != 0 || gs.character == kNoHudCharacter) return;
    if (RingDisplayFlag >= 0) DrawRingCounter();
    if (LivesDisplayFlag >= 0) DrawLivesCounter();
    const int8_t shown = GetLevelClass() == kLevelClassField ? static_cast<int8_t>(-1) : HudVisibility;
    RingDisplayFlag = shown;
    LivesDisplayFlag = shown;
}

void DrawScoreTimeHud() {
    const GameStateWords& gs = GetGameState();
    // RingDisplayFlag gates the clock and score too, so a field-class level hides them once
    // DrawRingsLivesHud has reset it.
    if (HudVisibility < 0 || RingDisplayFlag < 0 || gs.character == kNoHudCharacter) return;
    if (gs.level == 36 || gs.level == 37 || IsCartRaceStage() != 0 ||
        (gs.level == 1 && gs.character == kCharacterKipo))
        return;
    if (IsSubGameTrialBoard())
        DrawBoardScore(GetGameStatus().score);
    else
        DrawClockPanel(99.0f, 43.0f);
}

void DrawHudNumber(const HudNumber* number) {
    if (number == nullptr || DrawsSkipped()) return;
    uint32_t value = number->value;
    const bool clamp = (number->flags & kHudNumberClamp) != 0;
    const uint32_t maximum = static_cast<uint32_t>(number->maximum);
    if (clamp && value > maximum) value = maximum;
    int32_t digits = 1;
    // With clamping, the width comes from the maximum rather than the value, so the layout doesn't
    // shift as the value changes: maximum 999 reserves three places even for 7.
    for (uint32_t v = clamp ? maximum : value; v >= 10; v /= 10)
        ++digits;
    // The number's own scale applies only when its flag is set or the screen is wider than the
    // base scale; otherwise digits are drawn at size 1.
    const bool scaled = (number->flags & kHudNumberScaled) != 0 || Sx() > 1.0f;
    const float s = scaled ? number->scale : 1.0f;
    const float n1 = static_cast<float>(digits - 1);
    // x becomes the position of the units digit, since drawing runs right to left. By default the
    // digits spread evenly about the given x: three at scale 1 stand at x + 16, x and x - 16. Bit
    // 0x80 puts the leading place at x instead, and 0x40 fixes the units digit at x + 16 whatever
    // the width.
    float x = number->x + 8.0f * s * n1;
    if (number->layout & 0x80)
        x = number->x + 16.0f * s * n1;
    else if (number->layout & 0x40)
        x = number->x + 16.0f * s;
    float y = number->y;
    // Bit 0x10 leaves y alone and overrides 0x20, which lifts the number by 16 scaled units
    // instead of the default 8.
    if ((number->layout & 0x10) == 0) y += (number->layout & 0x20) != 0 ? -16.0f * s : -8.0f * s;
    const int32_t k = number->layout & 7;
    // Layer 0 means depth -1.5, while 1 to 7 run from -0.001 down to -1.801 in steps of 0.3.
    const float depth = k == 0 ? -1.5f : -0.3f * static_cast<float>(k - 1) - 0.001f;
    SetMaterialARGB(static_cast<float>(number->colour >> 24) / 255.0f,
                    static_cast<float>(number->colour >> 16 & 0xFF) / 255.0f,
                    static_cast<float>(number->colour >> 8 & 0xFF) / 255.0f,
                    static_cast<float>(number->colour & 0xFF) / 255.0f);
    SpriteRecord record{};
    record.sx = s;
    record.sy = s;
    record.texList = &g_conRegular;
    record.anim = const_cast<SpriteAnimEntry*>(kHudTable);
    Blend();
    for (int32_t i = 0; i < digits; ++i) {
        const int16_t digit =
            (number->flags & kHudNumberAllSeparators) != 0 ? kSeparator : static_cast<int16_t>(value % 10);
        // Here value holds the digits still to be drawn, so zero means only leading places remain
        // and they are left blank. Inner zeros survive: 105 still has 10 left at its middle digit.
        // The units place is always drawn, so zero shows as 0.
        if (i == 0 || (number->flags & kHudNumberLeadingZeros) != 0 || value != 0) {
            record.pos = {x, y, 0.0f};
            LateDrawSprite(&record, digit, Raise(depth), kDigitAttr, 0);
        }
        value /= 10;
        x -= 16.0f * s;
    }
    ResetMaterialColor();
}

int32_t IsCartRaceStage() {
    return GetGameState().level == kCartRaceLevel ? 1 : 0;
}

int32_t IsBoardScoreStage() {
    const GameStateWords& gs = GetGameState();
    // The conditional applies to the whole or-expression, so level 38 counts in any act or mode,
    // while level 8 needs act 2 and kMenuStageMode.
    return gs.level == 38 || (gs.level == 8 && gs.act == 2 && ModeWord == kMenuStageMode) ? 1 : 0;
}
