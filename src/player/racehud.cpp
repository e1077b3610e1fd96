/*
 * Turns the race standings into spoken comments and 2D drawing. RaceCommentary compares the
 * incoming indices with those still stored in the race work and passes a comment number to
 * RacePlayComment. QueueRaceHud only queues DrawRaceHud, which reads the race work when the queue
 * runs it, while RaceResultBannerExec advances the banner and draws it in the same call. Both
 * drawing paths share the one Sprite record and set it up again through UseRaceList before they
 * draw. The commentary keeps its state in words of work4, the banner in its task's mode and two
 * scale fields.
 */
#include "player/racehud.h"

#include "Advertise/gamestatus.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "music.h"
#include "orv/AppMain.h"
#include "player/kiporace.h"
#include "player/player.h"
#include "render/draw3d.h"
#include "task.h"
#include "vy/vy_primitives.h"

namespace {

// The race task's fourth work: the commentary record.
enum : int {
    kCommentState = 0,
    kCommentLast = 1,
    kCommentToggles = 2,
    kCommentCooldown = 3,
};

constexpr int32_t kCooldown = 180;
constexpr int32_t kFarAhead = -8;
constexpr int32_t kVoiceLevel = 4;
constexpr int32_t kCommentCount = 8;
constexpr int32_t kVoices[2][kCommentCount][2] = {
    {{206, 206}, {207, 207}, {208, 209}, {210, 211}, {212, 213}, {214, 214}, {215, 215}, {205, 205}},
    {{217, 217}, {218, 218}, {219, 220}, {221, 222}, {223, 224}, {225, 225}, {226, 226}, {216, 216}},
};

// The race list's sprites (texture n for sprite n): the bar, the two markers, "you win" and "you lose" in
// four pieces each, and the vehicle's marker.
SpriteAnimEntry g_raceSprites[12] = {
    {16, 16, 0, 0, 0, 0, 255, 255, 0},     {64, 64, 34, 32, 0, 0, 255, 255, 1},
    {64, 64, 32, 32, 0, 0, 255, 255, 2},   {32, 32, 64, 16, 4, 2, 255, 255, 3},
    {32, 32, 32, 16, 3, 2, 255, 255, 4},   {32, 32, 0, 16, 2, 0, 255, 255, 5},
    {32, 32, -32, 16, 2, 0, 255, 255, 6},  {32, 32, 64, 16, 0, 0, 255, 255, 7},
    {32, 32, 32, 16, 0, 0, 255, 255, 8},   {32, 32, 0, 16, 0, 0, 255, 255, 9},
    {32, 32, -32, 16, 0, 0, 255, 255, 10}, {64, 64, 32, 32, 0, 0, 255, 255, 11},
};
constexpr int32_t kSpriteAttr = 32;
enum : int32_t {
    kSpriteBar = 0,
    kSpriteRivalMarker = 1,
    kSpritePlayerMarker = 2,
    kSpriteWinFirst = 3,
    kSpriteLoseFirst = 7,
    kSpriteVehicleMarker = 11,
};
constexpr float kBarX = 184.0f, kBarY = 409.0f, kMarkerY = 401.0f, kBarSpan = 255.0f, kBarScale = 16.0f;
constexpr float kBarDepth = -1.104f, kRivalDepth = -1.102f, kPlayerDepth = -1.101f;
constexpr float kHudKey = 22046.5f, kBannerKey = 22046.4f;
constexpr int32_t kHudViewAngle = 0x31C7;
constexpr int32_t kBlendSource = 8, kBlendDest = 6;
constexpr int32_t kBannerQueueFlags = 4;
constexpr float kBannerStart = 0.5f, kBannerTop = 4.0f, kBannerRest = 2.0f, kBannerStep = 0.25f;

// The banner's states.
enum : uint8_t {
    kBannerSetUp = 0,
    kBannerGrowing = 1,
    kBannerShrinking = 2,
    kBannerHeld = 3,
};

SpriteRecord Sprite = {};

// Returns a reference, so callers write through it. It does not test work4; RacePlayComment and
// RaceCommentary do that before their first use.
int32_t& Word(Task* race, int n) {
    return race->work4->words[n].i;
}

void UseRaceList() {
    Sprite.texList = GetRaceTexList();
    Sprite.anim = g_raceSprites;
    Sprite.ang = 0;
    SetTexList(Sprite.texList);
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendDest);
}

void DrawAt(int32_t sprite, float x, float y, float sx, float sy, float depth) {
    const ScreenSettings& screen = GetScreenSettings();
    Sprite.pos = VECTOR{x * screen.scaleX, y * screen.scaleY, 0.0f};
    Sprite.sx = sx * screen.scaleX;
    Sprite.sy = sy * screen.scaleY;
    DrawSprite(&Sprite, sprite, depth, kSpriteAttr);
}

// Index 5 of 10 gives 184 + 25.5 * 5 = 311.5, and index equal to last gives 439. With last at zero
// or below the marker stays at 184 and the division is avoided.
float MarkerX(int32_t index, int32_t last) {
    return kBarX + (last > 0 ? kBarSpan / float(last) * float(index) : 0.0f);
}

void DrawRaceHud(void*) {
    if (HudVisibility < 0) return;
    const RaceWork* race = GetRaceWork();
    // The view angle is shared drawing state, so it is saved here and put back after the last
    // sprite. The early return above leaves before it is touched.
    const int32_t saved = GetPerspective();
    hxSetPerspective(kHudViewAngle);
    UseRaceList();
    DrawAt(kSpriteBar, kBarX, kBarY, kBarScale, 1.0f, kBarDepth);
    const int32_t rivalSprite =
        GetGameState().level == kVoiceLevel ? kSpriteVehicleMarker : kSpriteRivalMarker;
    DrawAt(rivalSprite, MarkerX(race->rivalIndex, race->rivalLast), kMarkerY, 1.0f, 1.0f, kRivalDepth);
    DrawAt(kSpritePlayerMarker, MarkerX(race->playerIndex, race->playerLast), kMarkerY, 1.0f, 1.0f,
           kPlayerDepth);
    hxSetPerspective(saved);
}

} // namespace

int32_t RaceCommentVoice(int32_t n, int32_t level, bool second) {
    if (n < 0 || n >= kCommentCount) return -1;
    return kVoices[level == kVoiceLevel ? 1 : 0][n][second ? 1 : 0];
}

void RacePlayComment(Task* race, int32_t n) {
    if (race->work4 == nullptr || n < 0 || n >= kCommentCount) return;
    // A refusal leaves the toggles, the last number and the cooldown as they were. The comment is
    // not kept for later either.
    if (n == Word(race, kCommentLast) || Word(race, kCommentCooldown) >= 1) return;
    Word(race, kCommentCooldown) = kCooldown;
    // The bit is flipped before it is read, so from a cleared word the first playing takes the
    // second voice of the pair: comment 2 on level 4 says 220, and 219 the next time.
    Word(race, kCommentToggles) ^= 1 << n;
    const bool second = (Word(race, kCommentToggles) & (1 << n)) != 0;
    PlayVoice(RaceCommentVoice(n, GetGameState().level, second));
    Word(race, kCommentLast) = n;
}

void RaceCommentary(Task* race, int32_t a, int32_t b) {
    if (race->work4 == nullptr) return;
    // Counts down before the other tests, so it also runs while the standings hold still, and it
    // goes on below zero. A cooldown of 180 reaches 0 on the 180th call, and that call may speak
    // again.
    --Word(race, kCommentCooldown);
    if (Word(race, kCommentState) == 0) {
        if (b > 0) {
            Word(race, kCommentState) = 1;
            RacePlayComment(race, CommentStart);
        }
        return;
    }
    const RaceWork* work = GetRaceWork();
    // Both are the player's lead in waypoints: p from the stored indices, c from the new ones.
    // Storing the new indices before this call would make them equal and silence the comments
    // below.
    const int32_t p = work->playerIndex - work->rivalIndex;
    const int32_t c = a - b;
    if (c == p || RaceGetResult() != RaceUndecided || a == b) return;
    // A lead falling from 3 to 1 says the rival is closing, a change from 0 to 1 says the player
    // leads, and 2 to 3 says nothing.
    if (c >= 1) {
        if (c == 1 && p > 1)
            RacePlayComment(race, CommentRivalClosing);
        else if (p < 1)
            RacePlayComment(race, CommentPlayerLeads);
    } else if (c == -1 && p < -1) {
        RacePlayComment(race, CommentPlayerClosing);
    } else if (p < 0) {
        // The comparison is strict: nine waypoints behind qualifies, eight does not.
        if (c < kFarAhead) RacePlayComment(race, CommentRivalFarAhead);
    } else {
        RacePlayComment(race, CommentRivalLeads);
    }
}

void QueueRaceHud(Task* race) {
    LateDrawCallback(DrawRaceHud, race, kHudKey, 0);
}

void RaceResultBannerExec(Task* task) {
    TaskWork* w = task->work;
    float& first = w->scale.x;
    float& scale = w->scale.y;
    switch (w->mode) {
    case kBannerSetUp:
        // The result is read once, in the set-up frame, and anything but RaceWon selects the
        // losing pieces. The float holds 3 or 7 exactly, so the later cast back to an integer
        // loses nothing.
        first = float(RaceGetResult() == RaceWon ? kSpriteWinFirst : kSpriteLoseFirst);
        scale = kBannerStart;
        task->display = DrawRaceResultBanner;
        w->mode = kBannerGrowing;
        break;
    case kBannerGrowing:
        scale += kBannerStep;
        // Quarter steps are exact in floating point: the top is reached after 14 growing frames,
        // and the resting size after 8 shrinking ones.
        if (scale >= kBannerTop) w->mode = kBannerShrinking;
        break;
    case kBannerShrinking:
        scale -= kBannerStep;
        if (scale <= kBannerRest) {
            scale = kBannerRest;
            w->mode = kBannerHeld;
        }
        break;
    default:
        break;
    }
    DrawRaceResultBanner(task);
}

void DrawRaceResultBanner(Task* task) {
    if (DrawsSkipped()) return;
    const ScreenSettings& screen = GetScreenSettings();
    const float scale = RaceBannerScale(task);
    const int32_t first = RaceBannerFirstSprite(task);
    UseRaceList();
    // The four pieces share this position and one scale; only the sprite number differs between
    // them, so their layout comes from the table's entries.
    Sprite.pos = VECTOR{320.0f * screen.scaleX, 240.0f * screen.scaleY, 0.0f};
    Sprite.sx = scale * screen.scaleX;
    Sprite.sy = scale * screen.scaleY;
    for (int32_t n = first; n < first + 4; ++n)
        LateDrawSprite(&Sprite, n, kBannerKey, kSpriteAttr, kBannerQueueFlags);
}

// The scale fields carry banner values only under this exec, so the exec is compared before they
// are read.
float RaceBannerScale(const Task* task) {
    return task != nullptr && task->work != nullptr && task->exec == RaceResultBannerExec
               ? task->work->scale.y
               : 0.0f;
}

int32_t RaceBannerFirstSprite(const Task* task) {
    return task != nullptr && task->work != nullptr && task->exec == RaceResultBannerExec
               ? static_cast<int32_t>(task->work->scale.x)
               : 0;
}
