// Reeling and the line tension: the slow and fast reel, the pull stance against a hooked fish, the
// line paid out, and the tension that follows a target from the fish's weight and run and the angler's
// pull; at full tension the fish gets away.
#include "Advertise/hud.h"
#include "characters/fishing.h"
#include "characters/players.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/matrix.h"
#include "lib3d/trig.h"
#include "music.h"
#include "pad.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "soundqueue.h"
#include "task.h"

#include <cmath>

namespace {

// Button masks (PadButtonMasks indices): the jump buttons reel slowly, the action button fast.
constexpr int kJumpMask = 1;
constexpr int kActionMask = 4;

constexpr int32_t kSoundReel = 845;
constexpr int32_t kSoundWarning = 855;
constexpr int32_t kMusicGotAway = 46;
constexpr int32_t kGotAway = 999;
constexpr float kWeightUnit = 5000.0f;
constexpr float kNoWeight = 1000.0f;
// How far linePaidOut may exceed the straight distance before UpdateLineLength cuts it back, in
// the same unit as positions.
constexpr float kSlack = 5.0f;
constexpr int32_t kPenLevel = 8;
constexpr int32_t kPenAct = 3;
constexpr float kWarnTension = 0.8f;
constexpr int32_t kWarnFrames = 120;
// Both steps are smaller than the gap that selects them (about 0.0118 against 0.02, 0.0012 against
// 0.002), so the tension never overshoots its target.
constexpr float kBigStep = 3.0f / 255.0f;
constexpr float kSmallStep = 0.3f / 255.0f;
constexpr float kBigGap = 0.02f;
constexpr float kSmallGap = 0.002f;
constexpr int32_t kLongFight = 1800;
constexpr float kPullStanceFrame = 15.0f;

struct ReelSpeeds {
    // Taken off linePaidOut on each call. The spin below is in 65536ths of a turn, so 1820 is
    // about 10 degrees and 4551 about 25.
    float paidOut;
    int32_t spin;
    float pull;
    float rise;
    // Replaces rise in the one level and act that Reel tests for; three times as fast in both
    // tables.
    float penRise;
    int mask;
};
constexpr ReelSpeeds kSlow = {0.1f, 1820, 0.08f, 0.02f, 0.06f, kJumpMask};
constexpr ReelSpeeds kFast = {0.2f, 4551, 0.2f, 0.06f, 0.18f, kActionMask};

bool Held(int mask) {
    return (PlayerPads[0].held & PadButtonMasks[mask]) != 0;
}

bool Pressed(int mask) {
    return (PlayerPads[0].pressed & PadButtonMasks[mask]) != 0;
}

float Random() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

bool Hooked() {
    return FishingWork.fish != nullptr && (FishingWork.fishingFlags & FISH_HOOKED) != 0;
}

// Never returns 0: a missing fish, a missing motionWork or a weight of 0 all count as 1000, so the
// pull factor and the tension always have a weight to work with.
float FishWeight() {
    const Task* fish = FishingWork.fish;
    const float w = fish != nullptr && fish->motionWork != nullptr ? fish->motionWork->weight : 0.0f;
    return w == 0.0f ? kNoWeight : w;
}

// A zero vector comes back as zero instead of dividing by its length, as when the lure is exactly
// at the rod tip.
VECTOR Normalised(const VECTOR& v) {
    const float l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return l > 0.0f ? VECTOR{v.x / l, v.y / l, v.z / l} : VECTOR{0.0f, 0.0f, 0.0f};
}

int32_t& Heading(Task* lure) {
    return lure->motionWork->words[LureWordHeading].i;
}

int32_t Pitch(Task* lure) {
    return lure->motionWork->words[LureWordPitch].i;
}

void Reel(Task* lure, const VECTOR* rodTip, const ReelSpeeds& s) {
    if (FishingWork.lure == nullptr) return;
    // A hooked fish slows the horizontal pull by its weight: 5000 gives 0.5, the fallback 1000
    // gives about 0.83, and an empty hook keeps 1. The rise is not scaled.
    const float a = Hooked() ? kWeightUnit / (FishWeight() + kWeightUnit) : 1.0f;
    FishingWork.linePaidOut -= s.paidOut;
    const int32_t before = FishingWork.reelAngle;
    FishingWork.reelAngle += s.spin;
    // Bit 15 flips every half turn, which restarts the sound about every 18 calls when slow and
    // every 7 when fast.
    if (((before ^ FishingWork.reelAngle) & 0x8000) != 0) {
        StopSE(kSoundReel);
        PlaySE(kSoundReel, nullptr, 1, 0);
    }
    // Slack has to be wound in before the lure is pulled. With the full 5.0 of slack and a still
    // lure, that takes about 50 slow calls or 25 fast ones, and until then the lure only drifts.
    if (FishingWork.linePaidOut >= FishingWork.lineLength) {
        LureDrift(lure);
        return;
    }
    TaskWork* w = lure->work;
    VECTOR& v = lure->motionWork->speed;
    v.x = rodTip->x - w->position.x;
    v.z = rodTip->z - w->position.z;
    if (IsLureNearPlayer(rodTip, &w->position)) EndLureInWater(lure);
    const VECTOR n = Normalised(v);
    const GameStateWords& gs = GetGameState();
    const bool pen = gs.level == kPenLevel && gs.act == kPenAct;
    v = {n.x * a * s.pull, pen ? s.penRise : s.rise, n.z * a * s.pull};
    w->angle.z = Pitch(lure) + 8192;
    if (Pressed(s.mask)) FishingWork.fishingFlags |= REEL_PRESSED;
}

void Slack(Task* lure) {
    // Only the upward speed is capped; a sinking lure keeps its speed.
    VECTOR& v = lure->motionWork->speed;
    if (v.y > 0.02f) v.y = 0.02f;
    LureDrift(lure);
}

} // namespace

// FISH_DRAGS_LURE decides first, even in the pull stance. Otherwise a hooked fish drags the lure
// only while the angler neither pulls nor holds a reel button.
int32_t IsLureDraggedByFish() {
    if (FishingWork.lure == nullptr) return 0;
    if (FishingWork.fishingFlags & FISH_DRAGS_LURE) return 1;
    if ((FishingWork.fishingFlags & PULL_STANCE) || !(FishingWork.fishingFlags & FISH_HOOKED)) return 0;
    return !Held(kJumpMask) && !Held(kActionMask) ? 1 : 0;
}

void ReelSlow(Task* lure, const VECTOR* rodTip) {
    Reel(lure, rodTip, kSlow);
}

void ReelFast(Task* lure, const VECTOR* rodTip) {
    Reel(lure, rodTip, kFast);
}

void LurePullStance(Task* lure, const VECTOR* rodTip) {
    if (FishingWork.lure == nullptr) return;
    if (FishingWork.linePaidOut > FishingWork.lineLength + kSlack) {
        Slack(lure);
        return;
    }
    TaskWork* w = lure->work;
    const TaskWork* p = PlayerTasks[0] != nullptr ? PlayerTaskWorks[0] : nullptr;
    const PlayerWork* player = PlayerWorks[0];
    if (p == nullptr || player == nullptr) {
        lure->motionWork->speed.x = lure->motionWork->speed.z = 0.0f;
        Slack(lure);
        return;
    }
    VECTOR v =
        Normalised(VECTOR{rodTip->x - w->position.x, rodTip->y - w->position.y, rodTip->z - w->position.z});
    v = {v.x * 0.5f, v.y * 0.5f, v.z * 0.5f};
    // Angles wrap at 65536, so this is the lure's heading relative to the player. A left lean
    // works unless it lies in 5461..32768, a right lean unless in 32768..60074, which lets either
    // go about 30 degrees past the middle. At 8192 (45 degrees) a left lean only gives slack,
    // while a right lean pulls.
    const int32_t a = (Heading(lure) - p->angle.y) & 0xFFFF;
    const uint16_t anim = player->anim.reqAnim;
    const bool leftLean = anim == 57 || anim == 59 || anim == 71 || anim == 73;
    const bool rightLean = anim == 56 || anim == 58 || anim == 70 || anim == 72;
    // The cast to int16_t makes the difference signed, so the 256-unit turns below stop 8192 (45
    // degrees) to either side of the heading, 32 calls from the middle.
    const int32_t off = static_cast<int16_t>((w->angle.y - Heading(lure)) & 0xFFFF);
    VECTOR side{};
    if (leftLean && !(a > 5460 && a < 32769)) {
        side = {0.0f, 0.0f, 1.0f};
        if (off >= -8191) w->angle.y = (w->angle.y - 256) & 0xFFFF;
    } else if (rightLean && !(a > 32767 && a <= 60074)) {
        side = {0.0f, 0.0f, -1.0f};
        if (off < 8192) w->angle.y = (w->angle.y + 256) & 0xFFFF;
    } else {
        lure->motionWork->speed.x = lure->motionWork->speed.z = 0.0f;
        Slack(lure);
        return;
    }
    MATRIX m;
    hxUnitMatrix(&m);
    // Uses the angle just turned above, so the sideways pull follows the new facing. It has length
    // 1 against 0.5 for the pull to the rod, so sideways dominates.
    hxRotateY(&m, -w->angle.y);
    VECTOR turned{};
    hxTransformVector(&m, &side, &turned);
    v = Normalised(VECTOR{v.x + turned.x, v.y + turned.y, v.z + turned.z});
    lure->motionWork->speed = {v.x * 0.5f, 0.04f, v.z * 0.5f};
    w->angle.z = Pitch(lure) + 4096;
    if (player->anim.frame == kPullStanceFrame) FishingWork.fishingFlags |= REEL_PRESSED;
}

void UpdateLineTension(Task* lure, const VECTOR*) {
    const Task* fish = FishingWork.fish;
    const uint16_t flags = FishingWork.fishingFlags;
    const bool pull = (flags & PULL_STANCE) != 0;
    float& reelPull = FishingWork.reelPull;
    float target;
    if (FishingWork.lure == nullptr || fish == nullptr) {
        target = 0.1f;
    } else if (!(flags & FISH_HOOKED)) {
        // With nothing hooked, the strain built up by earlier reeling drains away.
        if (reelPull > 0.0f) reelPull -= 0.001f;
        target = pull ? 0.1f : 0.2f;
    } else {
        const float w = FishWeight() / 10000.0f;
        const bool reeling = Held(kJumpMask) || Held(kActionMask);
        if (reeling)
            reelPull += 0.0005f;
        else if (reelPull > 0.0f)
            reelPull -= 0.001f;
        // The stance outweighs reeling: holding a button in it still nets -0.0005 a call, and
        // letting go drains 0.002.
        if (pull && reelPull > 0.0f) reelPull -= 0.001f;
        const VECTOR& fv = fish->motionWork->speed;
        const float speed = std::sqrt(fv.x * fv.x + fv.y * fv.y + fv.z * fv.z);
        const int32_t lureHeading = lure != nullptr ? Heading(lure) : 0;
        // Fish speed along the lure's heading; negative means it swims the opposite way, which
        // adds tension. For weight 1000 and s = -0.2, the target is 0.1 + 0.4 = 0.5 without
        // FISH_DRAGS_LURE.
        const float s = hxCos(fish->work->angle.y - lureHeading) * speed;
        if (!(flags & FISH_DRAGS_LURE))
            target = s >= 0.0f ? w : w + 2.0f * -s;
        else
            target = s >= 0.0f ? 2.0f * w : 1.1f * w + 2.1f * -s + Random() * (0.24f - w) * 1.2f;
        // Reeling adds tension only below 0.5: with the action button 0.45 becomes 0.95, but 0.5
        // stays. The action button wins if both are held.
        if (target < 0.5f) {
            if (Held(kActionMask))
                target += 0.5f;
            else if (Held(kJumpMask))
                target += 0.3f;
        }
        // Added after the 0.5 test, so the built-up strain cannot switch the button bonus off.
        target += reelPull;
        if ((flags & FISH_DRAGS_LURE) && FishingWork.fightFrames > kLongFight && target > 0.8f)
            target -= 0.1f;
    }
    target += Random() * 0.1f;
    FishingWork.tensionTarget = target;
    // The tension is game state: it steps on every logic frame, drawn or not, so a fight goes the same
    // way whatever the frame rate.
    float& t = FishingWork.tension;
    // Kept so that reaching full tension is handled once per rise, not on every frame spent at 1.
    const float before = t;
    const float gap = target - t;
    if (std::fabs(gap) > kBigGap)
        t += gap > 0.0f ? kBigStep : -kBigStep;
    else if (std::fabs(gap) > kSmallGap)
        t += gap > 0.0f ? kSmallStep : -kSmallStep;
    else
        t = target;
    // The target can exceed 1, so the clamp is what holds the tension at the exact limit tested
    // next.
    if (t < 0.0f) t = 0.0f;
    if (t > 1.0f) t = 1.0f;
    if (t >= 1.0f && before < 1.0f && FishingWork.lure != nullptr) {
        StopSE(kSoundWarning);
        FishingWork.fishingFlags |= TENSION_MAXED;
        PlayBGMOnce(kMusicGotAway);
        if (fish != nullptr) ShowCatchResult(static_cast<int32_t>(FishWeight()), kGotAway);
    }
    // Counts down below the warning level too, so a quick dip under 0.8 silences the warning
    // without letting it replay before its 120 calls are up.
    if (FishingWork.warnFrames > 0) --FishingWork.warnFrames;
    if (t < kWarnTension) {
        StopSE(kSoundWarning);
    } else if (FishingWork.warnFrames == 0) {
        StopSE(kSoundWarning);
        PlaySE(kSoundWarning, nullptr, 1, 0);
        FishingWork.warnFrames = kWarnFrames;
    }
}

void UpdateLineLength(const VECTOR* playerPosition, const VECTOR* linePoint) {
    const float dx = linePoint->x - playerPosition->x, dy = linePoint->y - playerPosition->y,
                dz = linePoint->z - playerPosition->z;
    FishingWork.lineLength = std::sqrt(dx * dx + dy * dy + dz * dz);
    float& paid = FishingWork.linePaidOut;
    // Keeps linePaidOut between the distance and 5 more: at distance 20, 18 becomes 20 and 27
    // becomes 25. Reel's subtraction therefore lasts only as far as there is slack or the lure
    // comes closer.
    if (paid < FishingWork.lineLength) paid = FishingWork.lineLength;
    if (paid > FishingWork.lineLength + kSlack) paid = FishingWork.lineLength + kSlack;
}

void FollowLineLength(const Task* lure) {
    // The length is left alone until the lure's mode is past kLureCastDelay, and unless player
    // slot 0 runs DunmoMain.
    if (FishingWork.lure == nullptr || lure == nullptr || lure->work->mode <= kLureCastDelay) return;
    if (PlayerTasks[0] == nullptr || PlayerTasks[0]->exec != DunmoMain || PlayerTaskWorks[0] == nullptr)
        return;
    VECTOR point{};
    GetLureLinePoint(&point);
    UpdateLineLength(&PlayerTaskWorks[0]->position, &point);
}
