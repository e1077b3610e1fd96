/*
 * Picks a title picture by the current level and, for action stages, the character, then loads it
 * and draws it until its time is up. StartStageTitleCard sets up rendering, fills g_card and loads
 * the texture, and UpdateStageTitleCard then counts frames, draws, and frees the texture when it
 * ends. Both work on the one g_card and the one texture list, so a single card can exist at a time
 * and a start has to succeed before updates run.
 */
#include "Advertise/titlecard.h"

#include "Advertise/sprite2d.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/levelfog.h"
#include "mainloop.h"
#include "music.h"
#include "orv/AppMain.h"
#include "stageload.h"

#include <cstdio>
#include <cstring>

namespace {

struct CardPair {
    uint8_t level;
    const char* picture; // without the "_e" ending
};
struct CardList {
    int32_t count;
    const CardPair* pairs;
};

// The built-in test level (11) shows level 1's card, so its play starts as a stage's does.
constexpr uint8_t kTestLevelCard = 11;
// Entries stand in picture order, not level order: level 9 is third and gets "o_stage03". The
// lookup compares levels, so a position carries no meaning.
constexpr CardPair kTorvo[] = {{1, "o_stage01"},
                               {2, "o_stage02"},
                               {9, "o_stage03"},
                               {8, "o_stage04"},
                               {3, "o_stage05"},
                               {4, "o_stage06"},
                               {5, "o_stage07"},
                               {6, "o_stage08"},
                               {7, "o_stage09"},
                               {10, "o_stage10"},
                               {kTestLevelCard, "o_stage01"}};
constexpr CardPair kKipo[] = {
    {2, "p_stage01"}, {9, "p_stage02"}, {8, "p_stage03"}, {6, "p_stage04"}, {4, "p_stage05"}};
constexpr CardPair kBrudo[] = {
    {4, "u_stage01"}, {9, "u_stage02"}, {5, "u_stage03"}, {7, "u_stage04"}, {6, "u_stage05"}};
constexpr CardPair kLirra[] = {{3, "r_stage01"}, {12, "r_stage02"}, {10, "r_stage03"}};
constexpr CardPair kDunmo[] = {
    {3, "d_stage01"}, {8, "d_stage02"}, {1, "d_stage03"}, {12, "d_stage04"}, {kTestLevelCard, "d_stage03"}};
constexpr CardPair kQ408[] = {{10, "q_stage01"}, {1, "q_stage02"},  {2, "q_stage03"},
                              {5, "q_stage04"},  {12, "q_stage05"}, {kTestLevelCard, "q_stage02"}};
constexpr CardPair kFields[] = {{26, "t_quembry"}, {27, "t_quembry"}, {28, "t_quembry"},
                                {29, "t_fosskar"}, {30, "t_fosskar"}, {31, "t_fosskar"},
                                {32, "t_fosskar"}, {33, "t_jundrel"}, {34, "t_jundrel"}};
constexpr CardPair kMiniGames[] = {
    {35, "vy_stage03"}, {36, "vy_stage01"}, {37, "vy_stage02"}, {38, "vy_stage04"}, {0, "vy_stage05"}};

// N is deduced from the array, so a list's count follows its table when entries are added or
// removed.
template <size_t N> constexpr CardList List(const CardPair (&pairs)[N]) {
    return {static_cast<int32_t>(N), pairs};
}
// The order is a contract: CharacterList returns 0 to 5 as indices into this array, and kFieldList
// and kMiniGameList name the last two.
constexpr CardList kLists[8] = {List(kTorvo), List(kKipo), List(kBrudo),  List(kLirra),
                                List(kDunmo), List(kQ408), List(kFields), List(kMiniGames)};
constexpr int32_t kFieldList = 6;
constexpr int32_t kMiniGameList = 7;

constexpr int32_t kDefaultFrames = 180;
constexpr int32_t kMinimumFrames = 120;
// The end of the card is marked by duration + 1, so 254 is the largest duration whose marker, 255,
// still fits.
constexpr int32_t kMaximumFrames = 254; // the frame count is 8 bits wide
constexpr float kMsPerStep = 1000.0f / 60.0f;
constexpr float kNearClip = -1.0f;
constexpr float kFarClip = -3000.0f;

// The list of an action stage's character, -1 for characters without one (1, 4 and 8).
int32_t CharacterList(int32_t character) {
    switch (character) {
    case kCharacterTorvo:
    case 9:
        return 0;
    case kCharacterKipo:
        return 1;
    case kCharacterBrudo:
        return 2;
    case kCharacterLirra:
        return 3;
    case kCharacterDunmo:
        return 4;
    case kCharacterQ408:
        return 5;
    case 8:
        // StageTitleCardPicture asks only for levels 1 to 12, and the field list holds 26 to 34,
        // so this character still ends up without a picture there.
        return kFieldList;
    default:
        return -1;
    }
}

StageTitleCard g_card = {0, 0, 0, 0, 0};
// g_cardName points into this buffer, so it has to stay in place while the texture list is in use.
char g_pictureName[32] = {};
TEXNAME g_cardName = {g_pictureName, 0, nullptr};
TEXLIST g_cardList = {&g_cardName, 1};

} // namespace

const StageTitleCard& GetStageTitleCard() {
    return g_card;
}

// Returns null for an index outside the table, including the -1 that stands for no list, and for a
// level the list lacks.
const char* FindTitleCardPicture(int32_t list, int32_t level) {
    if (list < 0 || list >= 8) return nullptr;
    const CardList& l = kLists[list];
    for (int32_t i = 0; i < l.count; ++i)
        if (l.pairs[i].level == level) return l.pairs[i].picture;
    return nullptr;
}

// Levels outside the three ranges, such as 20, keep list -1 and yield null. The kind is written
// even then, and may be skipped by passing null.
const char* StageTitleCardPicture(int32_t* kind) {
    const int32_t level = GetGameState().level;
    int32_t list = -1;
    int32_t k = kTitleCardStage;
    if (level == 0 || (level >= 35 && level <= 38)) {
        list = kMiniGameList;
        k = kTitleCardMiniGame;
    } else if (level >= 1 && level <= 12) {
        list = CharacterList(GetGameState().character);
    } else if (level >= 26 && level <= 34) {
        list = kFieldList;
        k = kTitleCardField;
    }
    if (kind != nullptr) *kind = k;
    return FindTitleCardPicture(list, level);
}

// Returns 0 once the texture is loaded, or -1 if there is no picture or the load fails; the render
// setup has been applied by then either way.
int32_t StartStageTitleCard(int32_t frames) {
    FreeBGMTask();
    GetFrameEndState().presentHold = 0;
    ResetSprite2DState();
    SetNormalBlend();
    SetFrameRateMode(1, 1);
    SuspendFog();
    SetBackgroundColor(0, 0, 0);
    SetNearFarClip(kNearClip, kFarClip);

    g_card.frameCount = 0;
    // Zero asks for the default of 180, while other values are clamped: 60 becomes 120 and 300
    // becomes 254.
    int32_t duration = frames == 0 ? kDefaultFrames : frames;
    if (duration < kMinimumFrames) duration = kMinimumFrames;
    if (duration > kMaximumFrames) duration = kMaximumFrames;
    g_card.duration = static_cast<uint16_t>(duration);
    g_card.startMs = GetGameClockMs();
    g_card.level = static_cast<uint8_t>(GetGameState().level);

    int32_t kind = kTitleCardStage;
    const char* picture = StageTitleCardPicture(&kind);
    if (picture == nullptr) return -1;
    g_card.kind = static_cast<uint8_t>(kind);
    const bool japanese = GetScreenSettings().language == 0;
    // Language 0 uses the bare name, as in "o_stage01"; the others load "o_stage01_e".
    std::snprintf(g_pictureName, sizeof g_pictureName, "%s%s", picture, japanese ? "" : "_e");
    g_cardName.texaddr = nullptr;
    if (LoadTexList(&g_cardList) < 0) return -1;
    return 0;
}

// Returns 0 while the card is showing and 1 when it has ended. The texture is released by then, so
// calls must stop until another successful start.
int32_t UpdateStageTitleCard(int32_t) {
    // The card keeps to the game clock when frames are slow: the time the frames already shown took is the
    // clock since the start less this frame's steps (the mode machine counts them in before the modes run).
    // Half a step of margin keeps the clock's whole milliseconds from deciding the frame the card ends on.
    const int32_t due = GetFrameEndState().logicFramesDue;
    // With two logic frames due this makes three steps, or 50 ms.
    const float thisFrameMs = static_cast<float>(1 + (due > 0 ? due : 0)) * kMsPerStep;
    const float shownMs = static_cast<float>(GetGameClockMs() - g_card.startMs) - thisFrameMs;
    // For 180 frames the limit is about 3008 ms. Past it the counter jumps to the end marker, so
    // the check below ends the card in this same call.
    if (shownMs > (static_cast<float>(g_card.duration) + 0.5f) * kMsPerStep)
        g_card.frameCount = static_cast<uint8_t>(g_card.duration + 1);
    const int32_t before = g_card.frameCount;
    g_card.frameCount = static_cast<uint8_t>(before + 1);
    // A nonzero saveState keeps the card up and drawn even after its time has run out.
    if (before > g_card.duration && GetMainLoopBlock().saveState == 0) {
        ReleaseTexList(&g_cardList);
        GetFrameEndState().presentHold = 1;
        return 1;
    }
    static constexpr float kX[3] = {352.0f, 320.0f, 328.0f};
    static constexpr float kDepth[3] = {1.0f, 1.0f, 1000.0f};
    const float sx = RenderScreenScaleX();
    const float sy = RenderScreenScaleY();
    // An out-of-range kind falls back to 0, keeping the index inside both three-entry arrays.
    const int32_t k = g_card.kind < 3 ? g_card.kind : 0;
    SetTexList(&g_cardList);
    DrawSprite2D(SpriteId(0, 4), kX[k] * sx, 240.0f * sy, kDepth[k], sx, sy);
    return 0;
}
