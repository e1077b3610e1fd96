/*
 * Runs the screen that follows a stage, as one task that steps a state machine once per frame.
 * ResultScreenDispatch picks the screen function from the level, act and mode on each frame, and
 * all of them keep their state in the single record R, so those words must not change while the
 * task lives. A screen banks the rings and loads its textures, reveals its lines one by one,
 * counts up the totals, may award an emblem, then releases its textures and destroys the task.
 * State numbers mean different things per screen, except 19 (leaving) and 20 (end), which all
 * share.
 */
#include "Advertise/results.h"

#include "Advertise/emblems.h"
#include "Advertise/frontend.h"
#include "Advertise/gamestatus.h"
#include "Advertise/hud.h"
#include "Advertise/missioncard.h"
#include "Advertise/records.h"
#include "Advertise/savedata.h"
#include "Advertise/stageui.h"
#include "Advertise/unlocknotice.h"
#include "characters/fishing.h"
#include "collision/camerastate.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "minigames/cartrace.h"
#include "minigames/hammer.h"
#include "modedispatch.h"
#include "music.h"
#include "objects/timebonus.h"
#include "orv/AppMain.h"
#include "pad.h"
#include "player/player.h"
#include "render/draw3d.h"
#include "render/texlist.h"
#include "render/texture.h"
#include "soundqueue.h"
#include "stagemode.h"
#include "task.h"
#include "vy/vy_primitives.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int32_t kResultFieldOfView = 12743;
constexpr uint32_t kSkipButtons = 0x60e;
constexpr int32_t kLineSound = 5;
constexpr int32_t kStepA = 46, kStepB = 83, kStepC = 7;
constexpr int32_t kRingStep = 7;
constexpr int32_t kAwardDelay = 20;
constexpr int32_t kBossBonus = 1000;
constexpr int32_t kFirstBoss = 15, kLastBoss = 25;
constexpr int32_t kLastActionLevel = 14;
constexpr int32_t kNoRingLevel = 9;
constexpr int32_t kRaceWonResult = 1;
constexpr int32_t kRaceLostEnd = 5;
constexpr int32_t kCountdownCharacterId = 6;
constexpr int32_t kFisherCharacterId = kCharacterDunmo;
constexpr int32_t kRaceCharacterId = kCharacterKipo;
constexpr int32_t kBonusWaitFrames = 600;
constexpr int32_t kMetalVoice = 2044;
constexpr int32_t kFullTimeBonus = 5000;
constexpr float kLabelDepth = -1.01f;
constexpr float kWindowDepth = -1.5f;
constexpr uint16_t kLabelAttr = 0x21;
constexpr int16_t kSeparatorGlyph = 10;

// Screen states of the action-stage tally.
enum : uint8_t {
    kStateStart = 0,
    kStateWait = 1,
    kStateRecords = 2,
    // From here to kStateTally the order matters: the screen advances with ++R.state, and
    // ActionStageLines compares states with >= to decide which lines are already visible.
    kStateWindows = 3,
    kStateClock = 4,
    kStateRings = 5,
    kStateBonusA = 6,
    kStateBonusB = 7,
    kStateBonusC = 8,
    kStateTally = 9,
    kStateRingTotal = 10,
    kStateMission = 11,
    kStateAward = 12,
    // EmblemAwardStep writes this value whichever screen called it, so the other screens keep
    // their own states below 19 and handle 19 and 20 the same way.
    kStateLeaving = 19,
    kStateEnd = 20,
};

// The emblem award's steps.
enum : uint8_t {
    kAwardChoose = 0,
    kAwardShowing = 1,
    kAwardWon = 2,
    kAwardHold = 3,
    kAwardNothing = 4,
    kAwardDone = 5,
};

// The result record.
struct ResultRecord {
    Task* task = nullptr;
    uint8_t state = 0;
    uint8_t character = 0;
    uint8_t awardStep = 0;
    int16_t awardCounter = 0;
    // Frames left in the current state. The skip checks also read it, to ignore a held button near
    // the start or end of a state.
    int32_t timer = 0;
    // While a tally runs, shownTotal plus remainingTotal stays constant: each step takes from one
    // what it gives to the other. The boss trial uses the pair differently, with the total in
    // frames here and the sum of hundredths in remainingTotal.
    float shownTotal = 0.0f;
    float remainingTotal = 0.0f;
    int32_t shownRingTotal = 0;
    int32_t ringsToAdd = 0;
    // Counts up to kAwardDelay once per task, before the first award step.
    int32_t startDelay = 0;
    // 1 or 0; it only affects which voice ChooseGrade plays.
    float newRecord = 0.0f;
    // The values of the screen's lines, emptied by the tally as they move into the total. Their
    // meaning depends on the screen: the hammer game keeps a deduction in C, and the shooting game
    // a percentage in B.
    float bonusA = 0.0f, bonusB = 0.0f, bonusC = 0.0f;
    int32_t bonusWait = 0;
    int32_t grade = 0;
    bool attempted = false;
    bool achieved = false;
};
// The one record all screens share. CreateResultTask resets it, so only one result task can be in
// use at a time.
ResultRecord R;

// Texture lists: window pieces, the emblem award, the action-stage labels.
TEXNAME g_backNames[4] = {};
TEXLIST g_back = {g_backNames, 4};
TEXNAME g_resultNames[6] = {};
TEXLIST g_result = {g_resultNames, 6};
TEXNAME g_actNames[7] = {};
TEXLIST g_act = {g_actNames, 7};
TEXNAME g_bossNames[11] = {};
TEXLIST g_boss = {g_bossNames, 11};
// The mini-game screens' label lists (one loaded at a time).
TEXNAME g_gameNames[4] = {};
TEXLIST g_game = {g_gameNames, 4};

// Puts the anchor in the middle of the sprite, so that DrawResultWindow can turn and stretch a
// piece around its own centre.
constexpr SpriteAnimEntry Centred(int16_t w, int16_t h, int16_t texture) {
    return {w, h, static_cast<int16_t>(w / 2), static_cast<int16_t>(h / 2), 0, 0, 255, 255, texture};
}
// Labels: anchored at their left edge, half their height above the given y.
constexpr SpriteAnimEntry Label(int16_t w, int16_t texture) {
    return {w, 32, 0, 16, 0, 0, 255, 255, texture};
}
SpriteAnimEntry g_backSprites[4] = {Centred(8, 8, 0), Centred(32, 32, 1), Centred(32, 32, 2),
                                    Centred(64, 32, 3)};
SpriteAnimEntry g_resultSprites[6] = {Label(128, 0), Label(32, 1), Label(32, 2),
                                      Label(32, 3),  Label(64, 4), Label(128, 5)};
SpriteAnimEntry g_actSprites[7] = {Label(128, 0), Label(128, 1), Label(256, 2), Label(256, 3),
                                   Label(256, 4), Label(256, 5), Label(128, 6)};
SpriteAnimEntry g_bossSprites[11] = {Label(128, 0), Label(256, 1), Label(128, 2), Label(128, 3),
                                     Label(256, 4), Label(256, 5), Label(128, 6), Label(128, 7),
                                     Label(256, 8), Label(256, 9), Label(256, 10)};
SpriteAnimEntry g_moleSprites[4] = {Label(128, 0), Label(256, 1), Label(128, 2), Label(256, 3)};
SpriteAnimEntry g_boardSprites[4] = {Label(128, 0), Label(256, 1), Label(256, 2), Label(256, 3)};
SpriteAnimEntry g_shootSprites[3] = {Label(256, 0), Label(128, 1), Label(32, 2)};
SpriteAnimEntry g_cartSprites[4] = {Label(128, 0), Label(128, 1), Label(128, 2), Label(256, 3)};

float Sx() {
    return RenderScreenScaleX();
}
float Sy() {
    return RenderScreenScaleY();
}
// Keeps the 640-wide layout at its size and centres it on a wider screen. At a scale of 1.5 the
// middle, 320, goes to 480, and a label at 96 goes to 256. CY does the same around 240.
float CX(float x) {
    return x - 320.0f + 320.0f * Sx();
}
float CY(float y) {
    return y - 240.0f + 240.0f * Sy();
}

bool Japanese() {
    return GetScreenSettings().language == 0;
}

void LoadLists() {
    FreeBGMTask();
    LoadPvm(Japanese() ? "SCORE_ACT" : "SCORE_ACT_E", &g_act);
    LoadPvm(Japanese() ? "SCORE_RESULT" : "SCORE_RESULT_E", &g_result);
    LoadPvm("SCORE_BACK", &g_back);
    CreateBGMTask();
}

void ReleaseLists() {
    ReleaseTexList(&g_act);
    ReleaseTexList(&g_result);
    ReleaseTexList(&g_back);
}

void Blend() {
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
}

// 2D depths of the overlay range go late in the frame, as the in-game display's do.
float Raise(float depth) {
    // Both depths used here move by the same amount (-1.01 to 22046.99, -1.5 to 22046.5), so
    // labels and windows keep their order.
    return depth >= -3.0f && depth <= 12048.0f ? depth + 22048.0f : depth;
}

void Sprite(TEXLIST* list, SpriteAnimEntry* table, int32_t n, float x, float y, float sx, float sy,
            int32_t angle, float depth) {
    SpriteRecord s{};
    s.pos = {x, y, 0.0f};
    s.sx = sx;
    s.sy = sy;
    s.ang = angle;
    s.texList = list;
    s.anim = table;
    Blend();
    LateDrawSprite(&s, n, Raise(depth), kLabelAttr, 0);
}

void DrawLabel(int32_t n, float x, float y) {
    Sprite(&g_act, g_actSprites, n, CX(x), CY(y), 1.0f, 1.0f, 0, kLabelDepth);
}

HudNumber ValueRecord(uint32_t value, float x, float y) {
    // The defaults for a value line; callers override the maximum, layout or colour on the
    // returned copy.
    return {kHudNumberScaled | kHudNumberClamp, 0x80, 1000000, value, x, y, 2.0f, 0xFFFFFFFFu};
}

void DrawValue(float value, float x, float y) {
    // A negative float must not reach the cast, because converting it to an unsigned integer is
    // undefined.
    const HudNumber n = ValueRecord(static_cast<uint32_t>(std::max(0.0f, value)), CX(x), CY(y));
    DrawHudNumber(&n);
}

bool SkipHeld() {
    const PadRecord* pad = PortPadPointers[0];
    // Tests held buttons, not new presses, so a button kept down counts on every frame. The
    // screens rely on their timer checks to stop it from racing through all the states.
    return pad != nullptr && (pad->held & kSkipButtons) != 0;
}

bool MissionMode() {
    return ModeWord == kTopModeMission;
}

// One step of a count-up from `from` into the shown total; false when `from` is used up.
bool Move(float& from, float step) {
    // With 100 left and a step of 46, three calls move 46, 46 and 8 and return true; the fourth
    // returns false. The caller can then try the next line within the same frame.
    if (from <= 0.0f) return false;
    const float d = std::min(from, step);
    from -= d;
    R.shownTotal += d;
    R.remainingTotal -= d;
    return true;
}

void ActionStageLines(uint8_t upTo);

int32_t DigitCount(int32_t v) {
    // Starts at 1, so 0 counts as one digit; 9 gives 1, 10 gives 2 and 1234 gives 4.
    int32_t n = 1;
    for (; v >= 10; v /= 10)
        ++n;
    return n;
}

} // namespace

// Shared parts -------------------------------------------------------------------------------------

void AddTotalRings() {
    // Each screen calls this once, in its start state. The full sum is stored at once and only the
    // display counts up later, so skipping the count loses no rings.
    R.shownRingTotal = static_cast<int32_t>(GetTotalRings());
    R.ringsToAdd = GetGameState().level == kNoRingLevel ? 0 : std::max(0, GetRings());
    // Added in 64 bits so that the comparison cannot overflow; a sum above the maximum cuts the
    // rings to add down to what still fits.
    if (static_cast<int64_t>(R.shownRingTotal) + R.ringsToAdd > static_cast<int64_t>(kMaxTotalRings))
        R.ringsToAdd = static_cast<int32_t>(kMaxTotalRings) - R.shownRingTotal;
    SetTotalRings(static_cast<uint32_t>(R.shownRingTotal + R.ringsToAdd));
}

void DrawResultWindow(float cx, float cy, float w, float h) {
    if (DrawsSkipped()) return;
    // The window is built from one filler, one corner and one edge piece, with the last two turned
    // in quarter steps (0x4000 each). For w = 15 the filler is 8 * 60 = 480 pixels wide and the
    // corner centres lie 256 from the middle, so the frame spans 544 pixels. With h = 0 the filler
    // has no height, but the edges and corners still make a band 64 pixels high.
    const float gx = (w + 1.0f) * 16.0f, gy = (h + 1.0f) * 16.0f;
    const float x = CX(cx), y = CY(cy);
    SetMaterialARGB(-1.0f, 1.0f, 1.0f, 1.0f);
    Sprite(&g_back, g_backSprites, 0, x, y, 4.0f * w, 4.0f * h, 0, kWindowDepth);
    Sprite(&g_back, g_backSprites, 1, x + gx, y + gy, 1.0f, 1.0f, 0, kWindowDepth);
    Sprite(&g_back, g_backSprites, 1, x - gx, y + gy, 1.0f, 1.0f, 0x4000, kWindowDepth);
    Sprite(&g_back, g_backSprites, 1, x - gx, y - gy, 1.0f, 1.0f, 0x8000, kWindowDepth);
    Sprite(&g_back, g_backSprites, 1, x + gx, y - gy, 1.0f, 1.0f, 0xC000, kWindowDepth);
    Sprite(&g_back, g_backSprites, 2, x, y + gy, w, 1.0f, 0, kWindowDepth);
    // The side edges are stretched by h along their own length before the quarter turn makes them
    // vertical, hence h in the x scale.
    Sprite(&g_back, g_backSprites, 2, x - gx, y, h, 1.0f, 0x4000, kWindowDepth);
    Sprite(&g_back, g_backSprites, 2, x, y - gy, w, 1.0f, 0x8000, kWindowDepth);
    Sprite(&g_back, g_backSprites, 2, x + gx, y, h, 1.0f, 0xC000, kWindowDepth);
    ResetMaterialColor();
}

void DrawResultTime(int32_t minutes, int32_t seconds, int32_t hundredths, float x, float y) {
    // x and y are screen positions: callers apply CX and CY first, and the offsets below are added
    // unscaled.
    HudNumber n = ValueRecord(static_cast<uint32_t>(std::max(0, minutes)), x, y);
    n.maximum = 99;
    DrawHudNumber(&n);
    // Copied before the leading-zero flag is set below, so neither the minutes nor the separators
    // get it. A time reads 1, 02, 03 and not 01, 02, 03.
    HudNumber sep = n;
    sep.flags |= kHudNumberAllSeparators;
    sep.maximum = 9;
    sep.value = 0;
    sep.x = x + 64.0f;
    DrawHudNumber(&sep);
    n.flags |= kHudNumberLeadingZeros;
    n.value = static_cast<uint32_t>(std::max(0, seconds));
    n.x = x + 96.0f;
    DrawHudNumber(&n);
    sep.x = x + 160.0f;
    DrawHudNumber(&sep);
    n.value = static_cast<uint32_t>(std::clamp(hundredths, 0, 99));
    n.x = x + 192.0f;
    DrawHudNumber(&n);
    static_cast<void>(kSeparatorGlyph);
}

void DrawClockResultTime(float x, float y) {
    int32_t m = 0, s = 0, f = 0;
    GetTimeFull(&m, &s, &f);
    // Frames become hundredths rounded down: 30 gives 50 and 59 gives 98. A clock standing at its
    // end, 99:59:59, is shown with 99 instead of 98.
    const int32_t hundredths = m == 99 && s == 59 && f == 59 ? 99 : f * 100 / 60;
    DrawResultTime(m, s, hundredths, x, y);
}

void DrawRingTotal() {
    // Counts the digits of the final total, which stays the same while the shown part rises, so
    // the window does not grow during the count. For 1234, n is 4, the window is 10 wide and half
    // is 80, which puts the ring picture at 224 and the number at 384.
    const int32_t n = DigitCount(R.shownRingTotal + R.ringsToAdd);
    const float half = 8.0f * static_cast<float>(n + 6);
    DrawResultWindow(320.0f, 228.0f, static_cast<float>(n + 6), 1.0f);
    if (!DrawsSkipped())
        Sprite(&g_back, g_backSprites, 3, CX(320.0f - half - 16.0f), CY(228.0f), 1.0f, 1.0f, 0, kLabelDepth);
    HudNumber v = ValueRecord(static_cast<uint32_t>(R.shownRingTotal), CX(320.0f + half - 16.0f), CY(228.0f));
    v.maximum = static_cast<int32_t>(kMaxTotalRings);
    v.layout = 0x40;
    DrawHudNumber(&v);
}

int32_t CalcTimeBonus() {
    int32_t m = 0, s = 0;
    GetTimeMinSec(&m, &s);
    // For this character more time on the clock is better: 25 points a second below three minutes,
    // so 2:30 gives 3750, and the full bonus from 3:00 on.
    if (GetGameState().character == kCountdownCharacterId) return m < 3 ? (m * 60 + s) * 25 : kFullTimeBonus;
    if (m == 0) return kFullTimeBonus;
    // Everyone else loses 10 points a second from the first full minute on: 0:59 still gives 5000,
    // 1:00 gives 4400, 1:40 gives 4000, and from 8:20 on nothing is left.
    return std::max(0, kFullTimeBonus - (m * 60 + s) * 10);
}

namespace {

struct TimeLimit {
    int8_t level, minutes, seconds;
};
constexpr TimeLimit kTorvoLimits[] = {{1, 2, 0}, {2, 3, 0},  {3, 3, 0}, {4, 2, 30}, {5, 3, 0},
                                      {6, 5, 0}, {7, 4, 30}, {8, 4, 0}, {9, 5, 0},  {10, 4, 30}};
constexpr TimeLimit kBrudoLimits[] = {{4, 1, 0}, {5, 1, 0}, {6, 2, 0}, {7, 1, 0}, {9, 1, 0}};
constexpr TimeLimit kLirraLimits[] = {{3, 2, 0}, {10, 2, 30}, {12, 6, 30}};
constexpr TimeLimit kQ408Limits[] = {{1, 3, 0}, {2, 2, 30}, {5, 3, 0}, {10, 2, 30}, {12, 2, 0}};

// The limit in frames of a table's level, or -1.
template <size_t N> int32_t Limit(const TimeLimit (&table)[N], int32_t level) {
    // A level without an entry yields -1, which the callers test before comparing, so that grade
    // cannot be won there. An entry of 2:30 gives 9000 frames.
    for (const TimeLimit& t : table)
        if (t.level == level) return t.minutes * 3600 + t.seconds * 60;
    return -1;
}

constexpr int32_t kFisherGrade1Grams = 999, kFisherGrade0Grams = 1999;
constexpr int32_t kSecondTaskRings = 50;
constexpr int32_t kCartGrade0Hundredths = 60000; // 10:00.00

} // namespace

// Tells whether the finished run meets the condition of one grade. Grade 2 needs only the clear,
// grade 1 a second task that depends on the character, and grade 0 usually a time. The result is 1
// or 0 and nothing is stored; ChooseGrade does that.
int32_t CheckStageEmblem(int32_t character, int32_t level, int32_t grade) {
    const GameStatus& st = GetGameStatus();
    const int32_t t = st.minutes * 3600 + st.seconds * 60 + st.frames;
    if (grade == 2) return 1;
    if (grade == 1) {
        if (character == kCharacterBrudo) return st.hintCount == 0 ? 1 : 0;
        if (character == kFisherCharacterId) return FishingWork.biggestWeight > kFisherGrade1Grams ? 1 : 0;
        return st.rings >= kSecondTaskRings ? 1 : 0;
    }
    if (grade != 0) return 0;
    int32_t limit = -1;
    switch (character) {
    case kCharacterTorvo:
        limit = Limit(kTorvoLimits, level);
        // This limit must be beaten, while Brudo and Lirra may also equal theirs. On level 1 the
        // limit is 7200 frames: 7199 passes and 7200 does not.
        return limit >= 0 && t < limit ? 1 : 0;
    case kCharacterKipo:
        // No check is needed on the action-stage screen, which leaves during its wait state when
        // the race was not won, so a lost race does not get as far as the award.
        return 1;
    case kCharacterBrudo:
        limit = Limit(kBrudoLimits, level);
        return limit >= 0 && t <= limit ? 1 : 0;
    case kCharacterLirra:
        limit = Limit(kLirraLimits, level);
        return limit >= 0 && t <= limit ? 1 : 0;
    case kCountdownCharacterId:
        limit = Limit(kQ408Limits, level);
        // The comparison is turned round: the clock must still show more than the limit. On level
        // 12 that means over 2:00, or at least 7201 frames.
        return limit >= 0 && t > limit ? 1 : 0;
    case kFisherCharacterId:
        return FishingWork.biggestWeight > kFisherGrade0Grams ? 1 : 0;
    default:
        return 0;
    }
}

// The counterpart of CheckStageEmblem for the levels MiniGameLevel accepts. They have two grades:
// 1 for finishing and 0 for a score or, in the cart race, a time. Grade 2 gives 0 here.
int32_t CheckMiniGameEmblem(int32_t character, int32_t level, int32_t grade) {
    const int32_t score = GetGameStatus().score;
    switch (level) {
    case 0:
        return grade == 1 || (grade == 0 && score >= 3000) ? 1 : 0;
    case 36:
        return grade == 1 || (grade == 0 && score >= 8000) ? 1 : 0;
    case 37:
        return grade == 1 || (grade == 0 && score >= 20000) ? 1 : 0;
    case 38:
        if (character != kCharacterTorvo && character != kRaceCharacterId) return 0;
        return grade == 1 || (grade == 0 && score > 9999) ? 1 : 0;
    case 35: {
        if (character == 1 || character == 4 || character > 7) return 0;
        const uint32_t total = GetCartTotalTime();
        // The total is packed with minutes, seconds and hundredths in bytes 1 to 3. Exactly
        // 10:00.00 gives 60000 and still passes.
        const int32_t hundredths = static_cast<int32_t>(total >> 8 & 0xFF) * 6000 +
                                   static_cast<int32_t>(total >> 16 & 0xFF) * 100 +
                                   static_cast<int32_t>(total >> 24 & 0xFF);
        return grade == 1 || (grade == 0 && hundredths <= kCartGrade0Hundredths) ? 1 : 0;
    }
    default:
        return 0;
    }
}

namespace {

bool MiniGameLevel(int32_t level) {
    return level == 0 || (level >= 35 && level <= 38);
}

struct Voices {
    int32_t record, success, failure;
};
bool VoicesOf(int32_t character, Voices* out) {
    // Characters not listed, among them the one with the countdown clock, return false, and
    // ChooseGrade then plays nothing.
    switch (character) {
    case kCharacterTorvo:
        *out = {1497, 1499, 1496};
        return true;
    case kCharacterKipo:
        *out = {1460, 1462, 1459};
        return true;
    case kCharacterBrudo:
        *out = {1447, 1449, 1446};
        return true;
    case kCharacterLirra:
        *out = {1392, 1391, 1389};
        return true;
    case kCharacterDunmo:
        *out = {1404, 1406, 1403};
        return true;
    default:
        return false;
    }
}

void ChooseGrade() {
    const GameStateWords& gs = GetGameState();
    const SaveData& save = GetSaveData();
    // Walks from the easiest grade down to 0 and stops at the first one not yet won, so one clear
    // can win at most one emblem. If grade 2 is held and grade 1 is not, the run is judged by
    // grade 1 alone, even if it would also meet grade 0.
    const int32_t top = MiniGameLevel(gs.level) ? 1 : 2;
    R.attempted = false;
    R.grade = 0;
    for (int32_t g = top; g >= 0; --g) {
        if (IsEmblemWon(save, gs.character, gs.level, g) == 0) {
            R.attempted = true;
            R.grade = g;
            break;
        }
    }
    R.awardCounter = 0;
    if (!R.attempted) {
        // With every grade already won there is no card and no panel, just a pause.
        R.awardStep = kAwardNothing;
    } else {
        R.awardStep = kAwardShowing;
        ShowResultMissionCard();
        R.achieved = (MiniGameLevel(gs.level) ? CheckMiniGameEmblem(gs.character, gs.level, R.grade)
                                              : CheckStageEmblem(gs.character, gs.level, R.grade)) != 0;
    }
    // On these three levels no voice is played from here.
    if (gs.level != 0 && gs.level != 35 && gs.level != 36) {
        if (MetalTorvoMode != 0) {
            PlayVoice(kMetalVoice);
        } else {
            Voices v{};
            if (VoicesOf(gs.character, &v)) {
                // The record voice is used only when no emblem was left to try. Otherwise an
                // achieved grade, or nothing left to win without a record, gives the success
                // voice, and a missed grade the failure voice.
                const int32_t id = !R.attempted && R.newRecord != 0.0f ? v.record
                                   : R.achieved || !R.attempted        ? v.success
                                                                       : v.failure;
                PlaySE(id, nullptr, 1, 0);
            }
        }
    }
    // The emblem is stored as soon as it is decided, before the panel is shown. The unlock check
    // in EmblemAwardStep comes later and so runs with the emblem already in the save data.
    if (R.attempted && R.achieved) SetEmblemWon(GetSaveData(), gs.character, gs.level, R.grade);
}

void DrawAward() {
    // The mini-games show no panel, but EmblemAwardStep still counts the same 150 frames for them.
    if (MiniGameLevel(GetGameState().level) || DrawsSkipped()) return;
    const float sx = Sx(), sy = Sy();
    // Unlike the tally lines, this panel grows with the screen: positions and sizes are multiplied
    // by the scale instead of being centred by CX and CY.
    DrawResultWindow(320.0f, 240.0f, 10.0f * sx, 7.0f * sy);
    const float markX = Japanese() ? 364.0f : 344.0f;
    Sprite(&g_result, g_resultSprites, 0, 177.0f * sx, 352.0f * sy, sx, sy, 0, kLabelDepth);
    // Sprites 1 to 3 stand for grades 0 to 2, and sprites 4 and 5 for missed and achieved.
    Sprite(&g_result, g_resultSprites, R.grade + 1, 305.0f * sx, 352.0f * sy, sx, sy, 0, kLabelDepth);
    Sprite(&g_result, g_resultSprites, R.achieved ? 5 : 4, markX * sx, 352.0f * sy, sx, sy, 0, kLabelDepth);
}

} // namespace

// One frame of the award sequence, called by a screen as long as it stays in its award state.
// ChooseGrade decides in the first step, the later steps only show and wait, and the last one
// moves the calling screen to kStateLeaving itself.
void EmblemAwardStep() {
    if (R.startDelay < kAwardDelay) {
        ++R.startDelay;
        return;
    }
    switch (R.awardStep) {
    case kAwardChoose:
        ChooseGrade();
        break;
    case kAwardShowing:
        DrawAward();
        if (++R.awardCounter < 150) break;
        R.awardCounter = 0;
        // A missed grade ends here; only an achieved one goes on to the emblem display and the
        // unlock notice.
        if (!R.achieved) {
            R.awardStep = kAwardDone;
            break;
        }
        R.awardStep = kAwardWon;
        FreeBGMTask();
        CreateEmblemGetDisplay();
        CreateBGMTask();
        if (CheckUnlockNotice() != 0) StartUnlockNotice();
        break;
    case kAwardWon:
        // Waits at least 31 frames, and longer while an unlock notice is still up, so the screen
        // does not leave underneath it.
        if (++R.awardCounter > 30 && IsUnlockNoticeShowing() == 0) {
            R.awardStep = kAwardHold;
            R.awardCounter = 0;
        }
        break;
    case kAwardHold:
        if (++R.awardCounter > 90) R.awardStep = kAwardDone;
        break;
    case kAwardNothing:
        if (++R.awardCounter > 121) R.awardStep = kAwardDone;
        break;
    default:
        // Reached with kAwardDone. The screen's state is overwritten directly, so the caller must
        // not set R.state after this call.
        R.state = kStateLeaving;
        R.timer = 2;
        break;
    }
}

namespace {

// What states 3 to 9 draw: the windows and labels, then one more line per state up to `upTo`.
void ActionStageLines(uint8_t upTo) {
    DrawResultWindow(320.0f, 128.0f, 15.0f, 1.5f);
    DrawResultWindow(320.0f, 272.0f, 15.0f, 3.0f);
    DrawResultWindow(320.0f, 384.0f, 15.0f, 0.0f);
    if (!DrawsSkipped()) {
        DrawLabel(0, 96.0f, 104.0f);
        DrawLabel(1, 96.0f, 152.0f);
        DrawLabel(2, 96.0f, 224.0f);
        // The fishing character has another label here, because its second line holds a weight and
        // not a time bonus.
        DrawLabel(GetGameState().character == kFisherCharacterId ? 6 : 3, 96.0f, 274.0f);
        DrawLabel(4, 96.0f, 320.0f);
        DrawLabel(5, 96.0f, 384.0f);
    }
    // Each line appears in its own state and stays for the later ones, so calling this with
    // kStateTally draws everything.
    if (upTo >= kStateClock) DrawClockResultTime(CX(288.0f), CY(96.0f));
    if (upTo >= kStateRings) DrawValue(static_cast<float>(GetRings()), 320.0f, 156.0f);
    if (upTo >= kStateBonusA) DrawValue(R.bonusA, 320.0f, 228.0f);
    if (upTo >= kStateBonusB) DrawValue(R.bonusB, 320.0f, 274.0f);
    if (upTo >= kStateBonusC) DrawValue(R.bonusC, 320.0f, 320.0f);
    if (upTo >= kStateTally) DrawValue(R.shownTotal, 320.0f, 384.0f);
}

bool TorvoTimeStage(int32_t level) {
    return level == 1 || level == 2 || level == 7 || level == 8 || level == 9 || level == 10;
}
bool KipoTimeStage(int32_t level) {
    return level == 2 || level == 8 || level == 9;
}

void StartActionStage() {
    const GameStateWords& gs = GetGameState();
    AddTotalRings();
    R.timer = 180;
    // Boss levels 15 to 25 add a flat 1000 to the enemy bonus.
    R.bonusA = static_cast<float>(GetGameStatus().enemyBonus +
                                  (gs.level >= kFirstBoss && gs.level <= kLastBoss ? kBossBonus : 0));
    const bool timeStage = (gs.character == kCharacterTorvo && TorvoTimeStage(gs.level)) ||
                           (gs.character == kRaceCharacterId && KipoTimeStage(gs.level));
    // Must come before CalcTimeBonus, which reads the clock. It applies only while the clear
    // emblem of this stage is still missing.
    if (timeStage && IsEmblemWon(GetSaveData(), gs.character, gs.level, 2) == 0) AddTimeSeconds(10);
    R.bonusB = gs.character == kFisherCharacterId ? static_cast<float>(FishingWork.stageWeight + 500)
                                                  : static_cast<float>(CalcTimeBonus());
    R.bonusC = static_cast<float>(GetRings() * 10);
    R.remainingTotal = R.bonusA + R.bonusB + R.bonusC + static_cast<float>(GetGameStatus().score);
    // The bonuses go into the status score right away. UpdateStageRecords reads that score two
    // states later and so compares the full total, not only the points made in play.
    GetGameStatus().score = static_cast<int32_t>(R.remainingTotal);
    R.shownTotal = 0.0f;
    // A mission skips the records, the lines and the award, and goes by way of a pause straight to
    // the ring total.
    R.state = MissionMode() ? kStateMission : kStateWait;
    R.bonusWait = kBonusWaitFrames;
    LoadLists();
}

void CountTally(bool skip) {
    // Without skip the body runs once per frame. With skip, continue jumps to the loop condition
    // and runs it again until everything is counted within one frame.
    do {
        if (R.remainingTotal <= 0.0f) break;
        // The lines empty one after another, because Move on the first non-empty one ends the
        // expression. With A = 100, B = 0 and C = 20 this takes three frames for A (46, 46, 8) and
        // three for C (7, 7, 6).
        if (Move(R.bonusA, kStepA) || Move(R.bonusB, kStepB) || Move(R.bonusC, kStepC)) continue;
        // Once the bonuses are used up, what remains is the score from play, which is added in one
        // go.
        R.shownTotal += R.remainingTotal;
        R.remainingTotal = 0.0f;
        R.timer = 180;
        R.state = kStateRingTotal;
        return;
    } while (skip);
    if (R.remainingTotal > 0.0f) return;
    // Reached only when nothing is left, for instance when the score from play was 0: the finished
    // total then stays up until the timer runs out.
    if (--R.timer <= 0) {
        R.timer = 180;
        R.state = kStateRingTotal;
    }
}

// One frame of the ring-total count-up; true once it is done (the timer has run out after it).
bool RingTotalDone(bool skip) {
    // A state entered with 180 holds the old total for 61 frames, then adds 7 rings a frame, then
    // waits another 119. Entering with 60 leaves out the hold and shortens the wait, so the
    // caller's timer sets the pace.
    if (R.timer > 119) {
        --R.timer;
        return false;
    }
    if (R.ringsToAdd > 0) {
        const int32_t d = skip ? R.ringsToAdd : std::min(R.ringsToAdd, kRingStep);
        R.ringsToAdd -= d;
        R.shownRingTotal += d;
        return false;
    }
    return --R.timer <= 0;
}

void CountRingTotal(bool skip) {
    if (!RingTotalDone(skip)) return;
    // There is no award in mission mode.
    if (MissionMode()) {
        R.state = kStateLeaving;
        R.timer = 5;
    } else {
        R.state = kStateAward;
        R.timer = 60;
    }
}

void Finish(Task* task, int32_t code) {
    ReleaseLists();
    RequestStageEnd(code);
    DestroyTask(task);
    // From here on GetResultScreenState reports -1.
    R.task = nullptr;
}

void ActionStageScreen(Task* task) {
    const GameStateWords& gs = GetGameState();
    const bool skip = SkipHeld();
    // A held button jumps from any line state to the ring total. There the timer must first fall
    // from 180 below 170, so the total is visible for at least 11 frames before the same held
    // button can leave it. The last 10 frames of a state ignore the button. The other screens use
    // the same pattern.
    if (skip && R.timer > 10 && R.state >= kStateWindows && R.state <= kStateMission) {
        if (R.state != kStateRingTotal) {
            R.shownTotal = R.remainingTotal;
            R.timer = 180;
            R.state = kStateRingTotal;
        } else if (R.timer < 170) {
            if (MissionMode()) {
                R.timer = 5;
                R.state = kStateLeaving;
            } else {
                R.shownTotal = R.remainingTotal;
                R.timer = 10;
                R.state = kStateAward;
            }
        }
    }
    switch (R.state) {
    case kStateStart:
        StartActionStage();
        break;
    case kStateWait:
        // After the 180 frames, this character's screen also waits for time bonuses that are still
        // live, for at most 600 frames more. If some are left by then they are reset, so the
        // screen cannot hang.
        if (gs.character == kCountdownCharacterId && R.timer <= 0 && GetTimeBonusLiveCount() > 0) {
            if (--R.bonusWait > 0) break;
            ResetTimeBonus();
        }
        if (R.timer > 0 && --R.timer > 0) break;
        if (gs.character == kCountdownCharacterId && GetTimeBonusLiveCount() > 0 && R.bonusWait > 0) break;
        // A lost race ends the screen here with its own end code, before any record is written or
        // any line shown.
        if (gs.character == kRaceCharacterId && RaceGetResult() != kRaceWonResult) {
            ReleaseLists();
            RequestStageEnd(kRaceLostEnd);
            DestroyTask(task);
            R.task = nullptr;
            return;
        }
        R.state = kStateRecords;
        R.timer = 60;
        break;
    case kStateRecords:
        // Takes a single frame. The timer of 60 set by the wait state is not touched and becomes
        // the length of the windows state.
        R.newRecord = UpdateStageRecords() != 0 ? 1.0f : 0.0f;
        R.state = kStateWindows;
        break;
    case kStateWindows:
    case kStateClock:
    case kStateRings:
    case kStateBonusA:
    case kStateBonusB:
    case kStateBonusC:
        ActionStageLines(R.state);
        if (--R.timer > 0) break;
        if (R.state == kStateBonusC) {
            R.state = kStateTally;
            R.timer = 60;
            R.shownTotal = 0.0f;
        } else {
            ++R.state;
            R.timer = 20;
            PlaySE(kLineSound, nullptr, 1, 0);
        }
        break;
    case kStateTally:
        ActionStageLines(kStateTally);
        CountTally(skip);
        break;
    case kStateRingTotal:
        DrawRingTotal();
        CountRingTotal(skip);
        break;
    case kStateMission:
        if (--R.timer > 0) break;
        R.state = kStateRingTotal;
        R.timer = 180;
        break;
    case kStateAward:
        // Boss levels 15 to 25 have no emblem award and leave after 60 frames.
        if (gs.level <= kLastActionLevel || gs.level > kLastBoss) {
            EmblemAwardStep();
        } else {
            R.state = kStateLeaving;
            R.timer = 60;
        }
        break;
    case kStateLeaving:
        if (--R.timer <= 0) R.state = kStateEnd;
        break;
    default:
        // Runs in kStateEnd. The ring counter is cleared only now, because the lines drawn earlier
        // still read it.
        ResetRings();
        Finish(task, kStageEndClear);
        break;
    }
}

// The boss trial ---------------------------------------------------------------------------------------

constexpr int32_t kTrialMusic = 75;
constexpr double kHundredthsPerFrame = 1.6666666; // in double: 30 frames are 49 hundredths, not 50
enum : uint8_t {
    kBossStart = 0,
    kBossWait = 1,
    kBossTotal = 2,
    kBossWindows = 3,
    kBossTotalLine = 14,
    kBossRingTotal = 15,
    kBossLeaving = 19,
    kBossEnd = 20,
};

struct BossLabel {
    int8_t sprite;
    int16_t y;
};
struct BossLine {
    // The screen state that reveals this line. The numbers must differ within one character's list
    // and stay between kBossWindows and kBossTotalLine. They need not rise: character 3 goes
    // through 10, 6 and 7.
    uint8_t state;
    // Index into the status record's resultTimes.
    int8_t entry;
    int16_t y;
};
struct BossTrialRows {
    int32_t character;
    int32_t bosses;
    BossLabel labels[5];
    BossLine lines[5];
};
// Per character: its bosses, label sprites and the line states that add its time lines (y 0 ends a list).
constexpr BossTrialRows kBossTrials[] = {
    {0,
     5,
     {{0, 128}, {1, 176}, {2, 224}, {3, 272}, {4, 320}},
     {{4, 0, 128}, {5, 1, 176}, {6, 2, 224}, {7, 3, 272}, {8, 4, 320}}},
    {2,
     3,
     {{1, 176}, {2, 224}, {5, 272}, {0, 0}, {0, 0}},
     {{5, 0, 176}, {6, 1, 224}, {9, 2, 272}, {0, 0, 0}, {0, 0, 0}}},
    {3,
     3,
     {{6, 176}, {2, 224}, {3, 272}, {0, 0}, {0, 0}},
     {{10, 0, 176}, {6, 1, 224}, {7, 2, 272}, {0, 0, 0}, {0, 0, 0}}},
    {5,
     1,
     {{7, 224}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
     {{11, 0, 224}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
    {6,
     2,
     {{8, 176}, {9, 272}, {0, 0}, {0, 0}, {0, 0}},
     {{12, 0, 176}, {13, 1, 272}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
    {7,
     1,
     {{3, 224}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
     {{7, 0, 224}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
};

const BossTrialRows* TrialRows(int32_t character) {
    // A character without rows gives null, and the screen then ends without showing a table.
    for (const BossTrialRows& r : kBossTrials)
        if (r.character == character) return &r;
    return nullptr;
}

int32_t EntryHundredths(const int32_t* entry) {
    // Rounds down, so 59 frames give 98 hundredths.
    return static_cast<int32_t>(static_cast<double>(entry[2]) * kHundredthsPerFrame);
}

// Everything the screen shows up to line position `shown` (the number of time lines drawn), and the total
// line when `total` is set.
void DrawBossTrial(const BossTrialRows& rows, int32_t shown, bool total) {
    DrawResultWindow(320.0f, 224.0f, 15.0f, 6.0f);
    DrawResultWindow(320.0f, 384.0f, 15.0f, 0.0f);
    if (!DrawsSkipped()) {
        for (const BossLabel& l : rows.labels)
            if (l.y != 0)
                Sprite(&g_boss, g_bossSprites, l.sprite, CX(96.0f), CY(static_cast<float>(l.y)), 1.0f, 1.0f,
                       0, kLabelDepth);
        Sprite(&g_boss, g_bossSprites, 10, CX(96.0f), CY(384.0f), 1.0f, 1.0f, 0, kLabelDepth);
    }
    const GameStatus& st = GetGameStatus();
    for (int32_t i = 0; i < shown && i < 5; ++i) {
        const BossLine& line = rows.lines[i];
        // The first empty row ends the list, so asking for 5 lines is fine for a character with
        // fewer.
        if (line.y == 0) break;
        const int32_t* e = st.resultTimes[line.entry];
        DrawResultTime(e[0], e[1], EntryHundredths(e), CX(288.0f), CY(static_cast<float>(line.y)));
    }
    if (total) {
        // The minutes and seconds come from the total in frames, and the hundredths from the
        // separate sum kept in remainingTotal.
        const int32_t t = static_cast<int32_t>(R.shownTotal);
        DrawResultTime(t / 3600, t % 3600 / 60, static_cast<int32_t>(R.remainingTotal) % 100, CX(288.0f),
                       CY(384.0f));
    }
}

// The line position of a line state of the character's table, or -1.
int32_t LineIndex(const BossTrialRows& rows, uint8_t state) {
    // The y test keeps the empty rows, whose state is 0, from ever matching.
    for (int32_t i = 0; i < 5; ++i)
        if (rows.lines[i].y != 0 && rows.lines[i].state == state) return i;
    return -1;
}

int32_t LineCount(const BossTrialRows& rows) {
    int32_t n = 0;
    for (const BossLine& l : rows.lines)
        n += l.y != 0 ? 1 : 0;
    return n;
}

void BossTrialResultScreen(Task* task) {
    // The character is read from the game state only in the start state and from the record
    // afterwards, so the rows stay the same for the whole screen.
    const BossTrialRows* rows = TrialRows(R.state == kBossStart ? GetGameState().character : R.character);
    const bool skip = SkipHeld();
    if (skip && R.timer > 10 && R.state >= kBossWindows && R.state <= 18) {
        if (R.state != kBossRingTotal) {
            R.state = kBossRingTotal;
            R.timer = 180;
        } else if (R.timer < 170) {
            R.timer = 10;
        }
    }
    switch (R.state) {
    case kBossStart:
        AddTotalRings();
        // Adds the time of the boss just beaten. It has to happen before the wait state compares
        // the number of times with the number of bosses.
        AppendResultTime();
        R.timer = 180;
        R.remainingTotal = 0.0f;
        R.character = static_cast<uint8_t>(GetGameState().character);
        FreeBGMTask();
        LoadPvm(Japanese() ? "SCORE_BOSS" : "SCORE_BOSS_E", &g_boss);
        LoadPvm("SCORE_BACK", &g_back);
        CreateBGMTask();
        R.state = kBossWait;
        break;
    case kBossWait:
        if (--R.timer > 0) break;
        // If not every boss has a time, the screen closes without a table and without touching the
        // records.
        if (rows == nullptr || GetGameStatus().resultTimeCount < rows->bosses) {
            R.state = kBossEnd;
            break;
        }
        SetBGM(kTrialMusic);
        R.state = kBossTotal;
        R.timer = 60;
        break;
    case kBossTotal: {
        const GameStatus& st = GetGameStatus();
        int32_t t = 0, h = 0;
        // Sums the whole array and not just the rows shown, so entries that are not in use must be
        // zero.
        for (const auto& e : st.resultTimes) {
            t += e[0] * 3600 + e[1] * 60 + e[2];
            h += EntryHundredths(e);
        }
        // The frame part is worked out again from the summed hundredths, so that the record agrees
        // with the time shown. Times of 0:10:30 and 0:20:40 give t = 1870 and h = 49 + 66 = 115;
        // the 15 left over becomes 10 frames after rounding up, and 1860 + 10 = 1870 goes into the
        // table. The screen shows 31 seconds and 15 hundredths.
        const double rest = std::ceil(static_cast<double>(h % 100) / kHundredthsPerFrame);
        const int32_t total = t / 60 * 60 + static_cast<int32_t>(rest);
        R.shownTotal = static_cast<float>(total);
        R.remainingTotal = static_cast<float>(h);
        UpdateBossTrialRecord(total);
        R.state = kBossWindows;
        break;
    }
    case kBossRingTotal:
        DrawRingTotal();
        if (RingTotalDone(skip)) {
            R.state = kBossLeaving;
            R.timer = 60;
        }
        break;
    case kBossLeaving:
        if (--R.timer <= 0) R.state = kBossEnd;
        break;
    case kBossEnd:
        ReleaseTexList(&g_boss);
        ReleaseTexList(&g_back);
        ResetRings();
        RequestStageEnd(kStageEndClear);
        DestroyTask(task);
        R.task = nullptr;
        break;
    default: {
        // The windows (state 3), then one line state after another, then the total line (state 14).
        if (rows == nullptr) {
            R.state = kBossEnd;
            break;
        }
        // The number of time lines to draw: none with the bare windows, all of them with the
        // total, otherwise up to and including the line of this state.
        const int32_t at = R.state == kBossWindows     ? 0
                           : R.state == kBossTotalLine ? 5
                                                       : LineIndex(*rows, R.state) + 1;
        DrawBossTrial(*rows, at, R.state == kBossTotalLine);
        if (--R.timer > 0) break;
        if (R.state == kBossTotalLine) {
            R.state = kBossRingTotal;
            R.timer = 180;
            break;
        }
        // at is one more than the current line's position, so it is also the position of the next
        // one. Character 3 goes from the windows to states 10, 6 and 7; then at is 3, equal to its
        // line count, and the total line follows.
        const int32_t next = R.state == kBossWindows ? 0 : at;
        if (next >= LineCount(*rows)) {
            R.state = kBossTotalLine;
            R.timer = 60;
        } else {
            R.state = rows->lines[next].state;
            R.timer = 30;
        }
        PlaySE(kLineSound, nullptr, 1, 0);
        break;
    }
    }
}

bool BossTrialLevel(int32_t level, int32_t act) {
    // Level 18 is a boss level in two acts; the other boss levels count only in act 0.
    if (level == 18) return act == 0 || act == 1;
    return level >= kFirstBoss && level <= kLastBoss && act == 0;
}

// The mini-game screens ----------------------------------------------------------------------------------

constexpr uint32_t kOpaqueRed = 0xFFFF0000u;
constexpr int32_t kShootScoreMax = 99999;
constexpr int32_t kShootPercentMax = 100;
constexpr int32_t kCartLeaveAfter = 30;
constexpr int32_t kHammerLevel = 0;
constexpr int32_t kCartLevel = 35;
constexpr int32_t kShootLevelA = 36, kShootLevelB = 37;
constexpr int32_t kSandLevel = 38;
constexpr int32_t kBoardLevel = 8, kBoardAct = 2;
constexpr int32_t kRaceLostBoardEnd = 2;

// The mini-game's label list with the window pieces, the music task recreated around the loading.
void LoadGameLists(const char* name, bool withAward) {
    // The music task is removed before the textures load and created again after the last one, in
    // the same order as in LoadLists and the boss screen.
    FreeBGMTask();
    char full[32];
    std::snprintf(full, sizeof full, "%s%s", name, Japanese() ? "" : "_E");
    LoadPvm(full, &g_game);
    if (withAward) LoadPvm(Japanese() ? "SCORE_RESULT" : "SCORE_RESULT_E", &g_result);
    LoadPvm("SCORE_BACK", &g_back);
    CreateBGMTask();
}

void ReleaseGameLists() {
    ReleaseTexList(&g_game);
    ReleaseTexList(&g_result);
    ReleaseTexList(&g_back);
}

void GameLabel(SpriteAnimEntry* table, int32_t n, float x, float y) {
    if (!DrawsSkipped()) Sprite(&g_game, table, n, CX(x), CY(y), 1.0f, 1.0f, 0, kLabelDepth);
}

// The two windows and four labels the hammer, board and cart screens share.
void FourLineFrame(SpriteAnimEntry* table) {
    DrawResultWindow(320.0f, 224.0f, 15.0f, 3.0f);
    DrawResultWindow(320.0f, 336.0f, 15.0f, 0.0f);
    static constexpr float kLabelY[4] = {176.0f, 226.0f, 272.0f, 336.0f};
    for (int32_t n = 0; n < 4; ++n)
        GameLabel(table, n, 96.0f, kLabelY[n]);
}

void LineSound() {
    PlaySE(kLineSound, nullptr, 1, 0);
}

// The end every mini-game screen shares: lists released, rings reset, the task gone.
void EndGameScreen(Task* task) {
    // Does not request the end of the stage. The board and shooting screens do that themselves
    // after this call, while the hammer and cart screens report to their mini-game instead.
    ReleaseGameLists();
    ResetRings();
    DestroyTask(task);
    R.task = nullptr;
}

// Hammer game.
enum : uint8_t {
    kHammerStart = 0,
    kHammerWait = 1,
    kHammerWindows = 2,
    kHammerLineA = 3,
    kHammerLineB = 4,
    kHammerLineC = 5,
    kHammerTally = 6,
    kHammerRingTotal = 7,
    kHammerAward = 8,
};

// The third value is what is taken off the sum of the first two, so it is drawn in red.
void HammerLines(uint8_t upTo) {
    FourLineFrame(g_moleSprites);
    if (upTo >= kHammerLineA) DrawValue(R.bonusA, 320.0f, 176.0f);
    if (upTo >= kHammerLineB) DrawValue(R.bonusB, 320.0f, 224.0f);
    if (upTo >= kHammerLineC) {
        HudNumber c = ValueRecord(static_cast<uint32_t>(std::max(0.0f, R.bonusC)), CX(320.0f), CY(272.0f));
        c.colour = kOpaqueRed;
        DrawHudNumber(&c);
    }
    if (upTo >= kHammerTally) DrawValue(R.shownTotal, 320.0f, 336.0f);
}

// One frame of the hammer tally: A, then B into the shown total, then the deduction C taken off it; true
// once everything is counted.
bool HammerTallyStep() {
    // With A = 300, B = 50 and a score of 320, C is 30. A and B raise the shown total to 350 and
    // push the remainder to -30; taking C off then brings them to 320 and 0. The remainder may
    // therefore be negative for a while, which is why C is tested as well.
    if (R.remainingTotal <= 0.0f && R.bonusC <= 0.0f) return true;
    if (Move(R.bonusA, kStepA) || Move(R.bonusB, kStepA)) return false;
    if (R.bonusC > 0.0f) {
        const float d = std::min(R.bonusC, static_cast<float>(kStepA));
        R.bonusC -= d;
        R.shownTotal -= d;
        R.remainingTotal += d;
        return false;
    }
    // Nothing is left to move the rest with: it shows at once.
    R.shownTotal += R.remainingTotal;
    R.remainingTotal = 0.0f;
    return true;
}

void HammerResultScreen(Task* task) {
    if (SkipHeld() && R.timer > 10 && R.state >= kHammerWindows && R.state <= kHammerRingTotal) {
        if (R.state != kHammerRingTotal) {
            // Takes the final score directly, so it does not matter how far the tally had come,
            // and clears the lines so that nothing is counted again.
            R.shownTotal = static_cast<float>(GetGameStatus().score);
            R.remainingTotal = 0.0f;
            R.bonusA = R.bonusB = R.bonusC = 0.0f;
            R.timer = 180;
            R.state = kHammerRingTotal;
        } else if (R.timer < 170) {
            R.state = kHammerAward;
            R.timer = 10;
        }
    }
    switch (R.state) {
    case kHammerStart: {
        AddTotalRings();
        const HammerResultRow hundreds = GetHammerResultRow(1);
        const HammerResultRow fives = GetHammerResultRow(0);
        // Multiplied in 64 bits, so a large number of hits cannot overflow before the conversion
        // to float.
        R.bonusA = static_cast<float>(static_cast<int64_t>(hundreds.hits) * hundreds.points);
        R.bonusB = static_cast<float>(static_cast<int64_t>(fives.hits) * fives.points);
        R.remainingTotal = static_cast<float>(GetGameStatus().score);
        // The deduction is not read from anywhere but worked out as the difference between the hit
        // points and the final score.
        R.bonusC = R.bonusA + R.bonusB - R.remainingTotal;
        R.shownTotal = 0.0f;
        R.timer = 120;
        LoadGameLists("SCORE_MOLE", true);
        R.state = kHammerWait;
        break;
    }
    case kHammerWait:
        if (--R.timer > 0) break;
        R.state = kHammerWindows;
        R.timer = 60;
        break;
    case kHammerWindows:
    case kHammerLineA:
    case kHammerLineB:
    case kHammerLineC:
        HammerLines(R.state);
        if (--R.timer > 0) break;
        if (R.state == kHammerLineC) {
            R.state = kHammerTally;
            R.timer = 180;
            R.shownTotal = 0.0f;
        } else {
            ++R.state;
            R.timer = 20;
            LineSound();
        }
        break;
    case kHammerTally:
        HammerLines(kHammerTally);
        // A deduction that is still open keeps the tally going even when the remainder has already
        // dropped to 0 or below.
        if (R.remainingTotal > 0.0f || R.bonusC > 0.0f) {
            if (HammerTallyStep()) {
                R.state = kHammerRingTotal;
                // 60 frames here make RingTotalDone start adding rings at once; the 180 in the
                // branch below give its hold first.
                R.timer = 60;
            }
        } else if (--R.timer <= 0) {
            R.state = kHammerRingTotal;
            R.timer = 180;
        }
        break;
    case kHammerRingTotal:
        DrawRingTotal();
        if (RingTotalDone(SkipHeld())) {
            R.state = kHammerAward;
            R.timer = 60;
        }
        break;
    case kHammerAward:
        EmblemAwardStep();
        break;
    case kStateLeaving:
        if (--R.timer <= 0) R.state = kStateEnd;
        break;
    default:
        // Tells the hammer game that its results are over; this screen requests no stage end of
        // its own.
        HammerResultsClosed();
        EndGameScreen(task);
        break;
    }
}

// Board descents (level 8 act 2 from the sub-game trial, level 38).
enum : uint8_t {
    kBoardStart = 0,
    kBoardWindows = 1,
    kBoardLineA = 2,
    kBoardLineB = 3,
    kBoardLineC = 4,
    kBoardTally = 5,
    kBoardRingTotal = 6,
    kBoardMission = 7,
    kBoardAward = 8,
};

void BoardLines(uint8_t upTo) {
    FourLineFrame(g_boardSprites);
    if (upTo >= kBoardLineA) DrawValue(R.bonusA, 320.0f, 176.0f);
    if (upTo >= kBoardLineB) DrawValue(R.bonusB, 320.0f, 224.0f);
    if (upTo >= kBoardLineC) DrawValue(R.bonusC, 320.0f, 272.0f);
    if (upTo >= kBoardTally) DrawValue(R.shownTotal, 320.0f, 336.0f);
}

void BoardResultScreen(Task* task) {
    const GameStateWords& gs = GetGameState();
    if (SkipHeld() && R.timer > 10 && R.state >= kBoardWindows && R.state <= kBoardMission) {
        if (R.state != kBoardRingTotal) {
            // The sum of shown and remaining is the full total at any point of the tally, so this
            // is right even halfway through.
            R.shownTotal += R.remainingTotal;
            R.remainingTotal = 0.0f;
            R.timer = 180;
            R.state = kBoardRingTotal;
        } else if (R.timer < 170) {
            if (MissionMode()) {
                R.timer = 5;
                R.state = kStateLeaving;
            } else {
                // The state stays as it is: RingTotalDone then adds all the rings at once while
                // the button is held and leaves some ten frames later.
                R.timer = 10;
                R.shownTotal += R.remainingTotal;
                R.remainingTotal = 0.0f;
            }
        }
    }
    switch (R.state) {
    case kBoardStart: {
        AddTotalRings();
        R.timer = 60;
        R.bonusA = static_cast<float>(GetGameStatus().score);
        R.bonusB = static_cast<float>(CalcTimeBonus());
        R.bonusC = static_cast<float>(GetRings() * 10);
        R.remainingTotal = R.bonusA + R.bonusB + R.bonusC;
        // Has to come before the record updates, which take the score from the status record and
        // so store it with the time and ring bonuses.
        GetGameStatus().score = static_cast<int32_t>(R.remainingTotal);
        const int32_t place = gs.level == kSandLevel ? UpdateSandRecord() : UpdateBoardRecord();
        R.newRecord = place == 0 ? 1.0f : 0.0f;
        R.shownTotal = 0.0f;
        if (MissionMode()) {
            R.state = kBoardMission;
            R.timer = 180;
        } else {
            R.state = kBoardWindows;
        }
        LoadGameLists("SCORE_BOARD", true);
        break;
    }
    case kBoardWindows:
    case kBoardLineA:
    case kBoardLineB:
    case kBoardLineC:
        BoardLines(R.state);
        if (--R.timer > 0) break;
        // Here the sound also plays when the tally begins, unlike on the action-stage and hammer
        // screens.
        LineSound();
        if (R.state == kBoardLineC) {
            R.state = kBoardTally;
            R.timer = 180;
            R.shownTotal = 0.0f;
        } else {
            ++R.state;
            R.timer = 20;
        }
        break;
    case kBoardTally:
        BoardLines(kBoardTally);
        CountTally(SkipHeld());
        // CountTally sets 10, which is no state of this screen. It must be translated in the same
        // frame, or the next one would fall into the default branch and close the screen.
        if (R.state == kStateRingTotal) R.state = kBoardRingTotal; // the shared tally's "done"
        break;
    case kBoardRingTotal:
        DrawRingTotal();
        if (!RingTotalDone(SkipHeld())) break;
        if (MissionMode()) {
            R.timer = 5;
            R.state = kStateLeaving;
        } else {
            R.timer = 60;
            // Only level 38 has an emblem; the descent of level 8 leaves directly.
            R.state = gs.level == kSandLevel ? uint8_t{kBoardAward} : uint8_t{kStateLeaving};
        }
        break;
    case kBoardMission:
        if (--R.timer > 0) break;
        R.state = kBoardRingTotal;
        R.timer = 180;
        break;
    case kBoardAward:
        // The Metal Torvo mode wins no emblems here and only waits five frames.
        if (MetalTorvoMode != 0) {
            R.state = kStateLeaving;
            R.timer = 5;
        } else {
            EmblemAwardStep();
        }
        break;
    case kStateLeaving:
        if (--R.timer <= 0) R.state = kStateEnd;
        break;
    default: {
        // Losing the race on the board gives a different end code from the one the action-stage
        // screen uses.
        const int32_t code = gs.character == kRaceCharacterId && RaceGetResult() != kRaceWonResult
                                 ? kRaceLostBoardEnd
                                 : kStageEndClear;
        EndGameScreen(task);
        RequestStageEnd(code);
        break;
    }
    }
}

// Shooting game.
enum : uint8_t {
    kShootStart = 0,
    kShootWindow = 1,
    kShootLineA = 2,
    kShootLineB = 3,
    kShootRingTotal = 4,
    kShootAward = 5,
};

void ShootLines(uint8_t upTo) {
    DrawResultWindow(320.0f, 224.0f, 15.0f, 4.0f);
    GameLabel(g_shootSprites, 0, 96.0f, 184.0f);
    GameLabel(g_shootSprites, 1, 96.0f, 272.0f);
    GameLabel(g_shootSprites, 2, 480.0f, 272.0f);
    if (upTo >= kShootLineA)
        DrawValue(std::min(R.bonusA, static_cast<float>(kShootScoreMax)), 352.0f, 192.0f);
    if (upTo >= kShootLineB)
        DrawValue(std::min(R.bonusB, static_cast<float>(kShootPercentMax)), 384.0f, 272.0f);
}

void ShootResultScreen(Task* task) {
    if (SkipHeld() && R.timer > 10 && R.state >= kShootWindow && R.state <= kShootRingTotal) {
        if (R.state != kShootRingTotal) {
            R.timer = 180;
            R.shownTotal += R.remainingTotal;
            R.remainingTotal = 0.0f;
            R.state = kShootRingTotal;
        } else if (R.timer <= 169) {
            R.timer = 10;
        }
    }
    switch (R.state) {
    case kShootStart:
        AddTotalRings();
        R.timer = 60;
        R.bonusA = static_cast<float>(GetGameStatus().score);
        // The percentage is set from outside and must be in place before the first frame of this
        // screen; values outside 0 to 100 are clamped.
        R.bonusB = std::clamp(ResultPercentValue, 0.0f, static_cast<float>(kShootPercentMax));
        R.newRecord = UpdateShootingRecord(GetGameStatus().score) == 0 ? 1.0f : 0.0f;
        R.state = kShootWindow;
        LoadGameLists("SCORE_SHOOT", true);
        break;
    case kShootWindow:
    case kShootLineA:
    case kShootLineB:
        ShootLines(R.state);
        if (--R.timer > 0) break;
        if (R.state == kShootLineB) {
            R.state = kShootRingTotal;
            R.timer = 180;
            R.awardStep = kAwardChoose;
        } else {
            R.timer = R.state == kShootWindow ? 20 : 180;
            ++R.state;
            LineSound();
        }
        break;
    case kShootRingTotal:
        DrawRingTotal();
        if (RingTotalDone(SkipHeld())) {
            R.timer = 60;
            R.state = kShootAward;
        }
        break;
    case kShootAward:
        EmblemAwardStep();
        break;
    case kStateLeaving:
        if (--R.timer <= 0) R.state = kStateEnd;
        break;
    default:
        EndGameScreen(task);
        RequestStageEnd(kStageEndClear);
        break;
    }
}

// Cart race.
enum : uint8_t {
    kCartStart = 0,
    kCartWait = 1,
    kCartRecords = 2,
    kCartWindows = 3,
    kCartLap1 = 4,
    kCartLap2 = 5,
    kCartLap3 = 6,
    kCartTotal = 7,
    kCartRingTotal = 8,
    kCartAward = 10,
};

// A packed race time (sign, minutes, seconds, hundredths from the lowest byte) as a record triple.
SaveTime UnpackRaceTime(uint32_t packed) {
    SaveTime t;
    // The lowest byte, the sign, is dropped, and frames receives hundredths, as UpdateCartRecord
    // expects. 0x2D1E0100 unpacks to 1 minute, 30 seconds and 45 hundredths.
    t.minutes = static_cast<int8_t>(packed >> 8 & 0xFF);
    t.seconds = static_cast<int8_t>(packed >> 16 & 0xFF);
    t.frames = static_cast<int8_t>(packed >> 24 & 0xFF);
    return t;
}

void DrawRaceTime(uint32_t packed, float y) {
    const SaveTime t = UnpackRaceTime(packed);
    DrawResultTime(t.minutes, t.seconds, t.frames, CX(288.0f), CY(y));
}

void CartLines(uint8_t upTo) {
    FourLineFrame(g_cartSprites);
    static constexpr float kLapY[3] = {176.0f, 224.0f, 272.0f};
    // Lap n appears in the state kCartLap1 + n, so the three lap states must stay consecutive.
    for (int32_t lap = 0; lap < 3; ++lap)
        if (upTo >= kCartLap1 + lap) DrawRaceTime(GetCartLapTime(lap), kLapY[lap]);
    if (upTo >= kCartTotal) DrawRaceTime(GetCartTotalTime(), 336.0f);
}

void CartResultScreen(Task* task) {
    // Only the course of act 0 can win an emblem; the others leave after the ring total.
    const bool firstCourse = GetGameState().act == 0;
    if (SkipHeld() && R.timer > 10 && R.state >= kCartWindows && R.state <= 9) {
        if (R.state != kCartRingTotal) {
            R.timer = 180;
            R.state = kCartRingTotal;
        } else if (R.timer < 170) {
            R.timer = 10;
            if (!firstCourse) R.state = kStateLeaving;
        }
    }
    switch (R.state) {
    case kCartStart:
        AddTotalRings();
        R.timer = 120;
        LoadGameLists("SCORE_CART", true);
        R.state = kCartWait;
        break;
    case kCartWait:
        if (--R.timer > 0) break;
        R.state = kCartRecords;
        R.timer = 60;
        break;
    case kCartRecords:
        // Place 0 is a new best. Like the action-stage records state, this lasts one frame and
        // hands its timer of 60 on to the windows.
        R.newRecord =
            UpdateCartRecord(UnpackRaceTime(GetCartTotalTime()), UnpackRaceTime(GetCartSplitTime(0)),
                             UnpackRaceTime(GetCartSplitTime(1))) == 0
                ? 1.0f
                : 0.0f;
        R.state = kCartWindows;
        break;
    case kCartWindows:
    case kCartLap1:
    case kCartLap2:
    case kCartLap3:
    case kCartTotal:
        CartLines(R.state);
        if (--R.timer > 0) break;
        if (R.state == kCartTotal) {
            R.state = kCartRingTotal;
            R.timer = 180;
        } else {
            ++R.state;
            // Reads the state after the increment, so the total stays for 180 frames and each lap
            // for 30.
            R.timer = R.state == kCartTotal ? 180 : 30;
            LineSound();
        }
        break;
    case kCartRingTotal:
        DrawRingTotal();
        if (!RingTotalDone(SkipHeld())) break;
        R.timer = 10;
        R.state = firstCourse ? uint8_t{kCartAward} : uint8_t{kStateLeaving};
        break;
    case kCartAward:
        if (MetalTorvoMode != 0) {
            R.state = kStateLeaving;
            R.timer = 5;
        } else {
            EmblemAwardStep();
        }
        break;
    case kStateLeaving:
        // This screen's last state counts up.
        if (R.timer++ > kCartLeaveAfter) {
            R.state = kStateEnd;
            CartRaceResultsClosed();
        }
        break;
    default:
        EndGameScreen(task);
        break;
    }
}

void ResultScreenDispatch(Task* task) {
    const GameStateWords& gs = GetGameState();
    // The order of these tests matters. A boss trial needs the menu-stage mode, and level 8 act 2
    // gets the board screen only when started as a sub-game; any level not matched above ends up
    // on the action-stage screen.
    if (ModeWord == kTopModeMenuStage && BossTrialLevel(gs.level, gs.act)) {
        BossTrialResultScreen(task);
    } else if (gs.level == kHammerLevel && gs.act == 0) {
        HammerResultScreen(task);
    } else if ((gs.level == kBoardLevel && gs.act == kBoardAct && ModeWord == kTopModeMenuStage &&
                SubGameTrialFlag == 1) ||
               (gs.level == kSandLevel && gs.act == 0)) {
        BoardResultScreen(task);
    } else if (gs.level == kCartLevel && gs.act >= 0 && gs.act <= 5) {
        CartResultScreen(task);
    } else if ((gs.level == kShootLevelA || gs.level == kShootLevelB) && gs.act == 0) {
        ShootResultScreen(task);
    } else {
        ActionStageScreen(task);
    }
}
// Set to 1 by the hard races; no result screen of this program reads it back.
int32_t g_timeSlotCounter = 0;

} // namespace

// Read once, when the shooting screen starts.
float ResultPercentValue = 0.0f;

void SetResultTimeSlotCounter(int32_t value) {
    g_timeSlotCounter = value;
}

int32_t ResultTimeSlotCounter() {
    return g_timeSlotCounter;
}

void ResultScreenExec(Task* task) {
    if (task->work == nullptr) return;
    hxSetPerspective(kResultFieldOfView);
    Blend();
    ResultScreenDispatch(task);
    // The field of view is set back for whatever draws next. The task may have destroyed itself
    // during the dispatch, so it is not used after that call.
    hxSetPerspective(Camera.viewAngle);
}

void CreateResultTask() {
    Task* task = CreateTask(kTaskFlagTaskWork, 5, ResultScreenExec);
    if (task == nullptr) return;
    // The record is reset only after the task exists, so a failed creation leaves it as it was.
    // The first frame therefore starts in state 0, which is the start state of every screen.
    R = ResultRecord{};
    R.task = task;
    KeepTaskPointer(&R.task);
}

int32_t GetResultScreenState() {
    // The number must be read together with the kind of screen, since most values are reused
    // between them; -1 means that no result task exists.
    return R.task != nullptr ? R.state : -1;
}

ResultScreenLines GetResultScreenLines() {
    // During a tally these are the amounts not yet moved, cut to whole numbers, so the lines fall
    // while the total rises.
    return {static_cast<int32_t>(R.bonusA), static_cast<int32_t>(R.bonusB), static_cast<int32_t>(R.bonusC),
            static_cast<int32_t>(R.shownTotal)};
}
