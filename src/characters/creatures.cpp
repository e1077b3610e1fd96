// The creatures' shared steps and the frog.
#include "characters/creatures.h"

#include "angleutil.h"
#include "characters/carryturn.h"
#include "characters/dunmo.h"
#include "characters/fishing.h"
#include "collision/landsweep.h"
#include "content/fishart.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stageload.h"
#include "task.h"
#include "vibration.h"

#include <cmath>
#include <new>

// Takes a catchable creature from idle swimming to the angler's hands. The frog's exec keeps its
// state in the task's mode: it circles until its interest in the lure is high enough, swims there,
// hangs on for a short strike window, fights, and is carried once landed; letting go leads back to
// swimming. Creatures meet through FishingWork, whose `fish` link names the one entitled to the
// lure and whose flags tell the state of lure, line and rod. The claim on that link comes before
// the bite test, and the turn to the lure before the approach.
static_assert(sizeof(CreatureWork) <= sizeof(TaskWork3));

CreatureWork& CreatureWorkOf(Task* creature) {
    return *std::launder(reinterpret_cast<CreatureWork*>(creature->work3));
}

namespace {

// Angles are 16-bit turns: 65536 is a full circle, 0x4000 a quarter and 0x8000 a half, so masking
// with 0xFFFF wraps them.
constexpr float kAngleUnits = 65536.0f / 6.283184f;
constexpr int32_t kCircleFrames = 3;
constexpr int32_t kCircleStep = 182;
constexpr int32_t kTurnStep = 128;
constexpr int32_t kAvoidSide = 5461;
constexpr int32_t kAvoidSideFar = 60074;
constexpr int32_t kAvoidTurn = 18204;
constexpr float kAvoidNear = 300.0f;
constexpr float kStuckLimit = 1200.0f;
constexpr float kClaimRange = 100.0f;
constexpr float kAtLure = 1.0f;
constexpr float kInterestBite = 3.0f;
constexpr float kNoticeSmall = 100.0f;
constexpr float kNoticeMedium = 60.0f;
constexpr float kNoticeLarge = 30.0f;

// The frog.
enum : uint8_t {
    kFrogSetUp = 0,
    kFrogSwimming = 1,
    kFrogGoing = 2,
    kFrogBitten = 3,
    kFrogFighting = 4,
    kFrogLandedState = 5,
};
constexpr float kFrogWeight = 500.0f;
constexpr float kFrogSizeClass = 2.0f;
constexpr float kFrogRange = 400.0f;
constexpr int32_t kFrogLevel12 = 12;
constexpr int16_t kStrikeWindow = 45;
constexpr int16_t kSplashFrames = 120;
constexpr int16_t kStruggleTurnFrames = 120;
constexpr float kSplashChance = 0.15f;
constexpr int32_t kStruggleTurn = 256;
constexpr float kPlayerTooNear = 50.0f;
constexpr int32_t kFacingSlack = 4096;
constexpr float kBelowSurface = 0.1f;
constexpr int32_t kSoundStrike = 1414;
constexpr int32_t kSoundSplash = 853;
constexpr uint32_t kFrogDrawFlags = 16;

// The blocked frames of every frog together.
int16_t g_frogStuckFrames = 0;

float Random() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

float& SurfaceY(Task* t) {
    return t->motionWork->words[CreatureWordSurfaceY].f;
}
int32_t& Wanted(Task* t) {
    return t->motionWork->words[CreatureWordWantedAngle].i;
}
float& Interest(Task* t) {
    return t->motionWork->words[CreatureWordInterest].f;
}

float Length(const VECTOR& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

float Distance(const VECTOR& a, const VECTOR& b) {
    return Length(VECTOR{a.x - b.x, a.y - b.y, a.z - b.z});
}

VECTOR TurnY(const VECTOR& v, int32_t y) {
    MATRIX m;
    hxUnitMatrix(&m);
    hxRotateY(&m, y);
    VECTOR out{};
    hxTransformVector(&m, &v, &out);
    return out;
}

const VECTOR* LurePosition() {
    Task* lure = FishingWork.lure;
    return lure != nullptr && lure->work != nullptr ? &lure->work->position : nullptr;
}

uint16_t& Flags() {
    return FishingWork.fishingFlags;
}

bool AnyHookBit() {
    return (Flags() & (FISH_HOOKED | FISH_LANDED | LINE_TOO_LONG)) != 0;
}

void ClearFlags(uint16_t bits) {
    Flags() &= static_cast<uint16_t>(~bits);
}

// The shortest way from b to a, across the wrap too: a = 0x0100 and b = 0xFF00 give 512. Exactly
// half a turn comes out negative, as -32768.
int32_t SignedDiff(int32_t a, int32_t b) {
    return static_cast<int16_t>((a - b) & 0xFFFF);
}

// Frog steps ------------------------------------------------------------------------------------------

void FrogFrameStep(Task* t) {
    CreatureWork& c = CreatureWorkOf(t);
    const uint8_t s = t->work->mode;
    c.frame += (s == kFrogBitten || s == kFrogFighting) ? 4.0f : 1.0f;
    const MOTION* m = c.action.motion;
    if (m != nullptr && c.frame >= static_cast<float>(m->frameCount)) c.frame = 0.0f;
}

void FrogSwim(Task* t) {
    CreatureSwim(t, &g_frogStuckFrames);
}

// One frame of the approach: 1 to go on, 0 to give up, which happens when the lure is gone, not
// fishing or on the bottom, when player 0 is within 50, or when land is in the way.
// CreatureTurnToLure must run first, because the heading test below uses the angle it leaves in
// Wanted.
int32_t FrogApproachLure(Task* t) {
    const VECTOR* lure = LurePosition();
    if (lure == nullptr || !(Flags() & LURE_FISHING) || (Flags() & LURE_ON_BOTTOM)) return 0;
    TaskWork* w = t->work;
    if (PlayerTasks[0] != nullptr && PlayerTaskWorks[0] != nullptr &&
        Distance(PlayerTaskWorks[0]->position, w->position) < kPlayerTooNear)
        return 0;
    // More than 22.5 degrees off the lure, the frog only turns. At 128 units a frame, starting
    // half a turn off a still lure takes about 224 frames: (32768 - 4096) / 128.
    if (std::abs(SignedDiff(w->angle.y, Wanted(t))) > kFacingSlack) return 1;
    const float s = CreatureSwimSpeed(t);
    VECTOR dir{lure->x - w->position.x, lure->y - w->position.y, lure->z - w->position.z};
    const float len = Length(dir);
    if (len > 0.0f) dir = {dir.x / len, dir.y / len, dir.z / len};
    // The swim speed is negative, so the minus sign makes this point to the lure. Twice the step
    // is swept and half of it moved, so land is met one step early.
    VECTOR d{-2.0f * s * dir.x, -2.0f * s * dir.y, -2.0f * s * dir.z};
    VECTOR pos = w->position;
    ANGLE3 slope{};
    VECTOR& v = t->motionWork->speed;
    if (SweepSphereOnLand(&pos, &d, &slope, CreatureSweepRadius) != 0) {
        v = {0.0f, 0.0f, 0.0f};
        return 0;
    }
    v = {d.x * 0.5f, d.y * 0.5f, d.z * 0.5f};
    w->position = {w->position.x + v.x, w->position.y + v.y, w->position.z + v.z};
    const float top = SurfaceY(t) - kBelowSurface;
    if (w->position.y > top) w->position.y = top;
    return 1;
}

void FrogStruggle(Task* t) {
    CreatureWork& c = CreatureWorkOf(t);
    TaskWork* w = t->work;
    // The countdown is shared with CreatureTurnTimer, so after a spell of circling the first
    // reversal comes within three frames. A half turn at 256 units a frame would need 128 frames,
    // more than the 120 between reversals, so the frog can sway back before finishing it.
    if (--c.turnTimer <= 0) {
        c.turnTimer = kStruggleTurnFrames;
        Wanted(t) = (Wanted(t) + 0x8000) & 0xFFFF;
        if (Random() < kSplashChance) {
            PlaySE3D(kSoundSplash, w, 1, 0, w->position.x, w->position.y, w->position.z);
            // The same word is the strike window, so a splash before the strike restarts that
            // window at 120 frames.
            w->userWord = kSplashFrames;
            Flags() |= FISH_DRAGS_LURE;
            CreatureSetAction(t, *GetFrogAction(true));
            StartVibration(0, 4);
        }
    }
    w->angle.y = CreatureTurnYToward(w->angle.y, Wanted(t), kStruggleTurn);
}

void FrogPulled(Task* t) {
    TaskWork* w = t->work;
    VECTOR& v = t->motionWork->speed;
    VECTOR d = TurnY(VECTOR{2.0f * CreatureSwimSpeed(t), 0.0f, 0.0f}, w->angle.y);
    VECTOR pos = w->position;
    ANGLE3 slope{};
    if (SweepSphereOnLand(&pos, &d, &slope, CreatureSweepRadius) != 0)
        v = {0.0f, 0.0f, 0.0f};
    else
        v = {d.x * 0.5f, d.y * 0.5f, d.z * 0.5f};
    GetLurePosition(&w->position);
    // Reaching 0 ends a splash: the lure is no longer dragged and the swimming action returns. In
    // the bitten state it also ends the strike window, and FrogExec lets go on the next frame
    // unless the frog was landed.
    if (w->userWord > 0 && --w->userWord == 0) {
        ClearFlags(FISH_DRAGS_LURE);
        CreatureSetAction(t, *GetFrogAction(false));
    }
}

void FrogLetGo(Task* t) {
    t->work->mode = kFrogSwimming;
    // Some interest is kept: a frog that bit at 3 goes back with 2, so one more reeled frame
    // within reach is enough for the next bite.
    if (Interest(t) > 1.0f) Interest(t) -= 1.0f;
    FishingWork.fish = nullptr;
    CreatureSetAction(t, *GetFrogAction(false));
}

void FrogLanded(Task* t) {
    t->work->angle = {0, 0, 0x4000};
    Flags() |= STAGE_TARGET_CAUGHT;
    CreatureSetAction(t, *GetFrogAction(true));
}

void FrogInHands(Task* t) {
    const TaskWork* p = PlayerTasks[0] != nullptr ? PlayerTaskWorks[0] : nullptr;
    const PlayerWork* player = PlayerWorks[0];
    if (p == nullptr || player == nullptr) return;
    const VECTOR& hand = player->nodePos[0];
    const VECTOR local{hand.x, hand.y + player->params.centreHeight, hand.z + 2.0f};
    const VECTOR out = CarrierTurnedPoint(p, local);
    TaskWork* w = t->work;
    w->position = {p->position.x + out.x, p->position.y + out.y, p->position.z + out.z};
    w->angle = {0, (0x4000 - p->angle.y) & 0xFFFF, 0};
}

void LetGoHooked(Task* t) {
    ClearFlags(FISH_HOOKED | FISH_DRAGS_LURE);
    FrogLetGo(t);
}

} // namespace

// Shared steps ---------------------------------------------------------------------------------------------

int32_t CreatureTurnYToward(int32_t y, int32_t wanted, int32_t step) {
    // The step is not shortened near the goal: y = 0, wanted = 100 and step = 256 give 256, then 0
    // again, so the angle hovers around the heading unless the difference is a multiple of the
    // step.
    const int32_t d = SignedDiff(wanted, y);
    if (d == 0) return y & 0xFFFF;
    return (y + (d > 0 ? step : -step)) & 0xFFFF;
}

void CreatureTurnTimer(Task* creature) {
    CreatureWork& c = CreatureWorkOf(creature);
    // Time left over from a struggle, up to 120 frames, has to run out before the circling turns
    // again.
    if (--c.turnTimer > 0) return;
    c.turnTimer = kCircleFrames;
    creature->work->angle.y = (creature->work->angle.y + kCircleStep) & 0xFFFF;
}

void CreatureSetAction(Task* creature, const ACTION& action) {
    CreatureWork& c = CreatureWorkOf(creature);
    if (c.action.object == action.object && c.action.motion == action.motion) return;
    c.action = action;
    c.frame = 0.0f;
}

int32_t CreatureAvoidPlayer(Task* creature, const VECTOR* position) {
    const TaskWork* p = PlayerTasks[0] != nullptr ? PlayerTaskWorks[0] : nullptr;
    if (p == nullptr || position == nullptr) return 0;
    const float u = position->x - p->position.x, w = position->z - p->position.z;
    // The bearing from the player to the creature, 0 along +x: u = 5 and w = 0 make atan2 16384
    // units, so a is 0. With the player's angle at 0xC000, b is then 16384, to one side, and the
    // wanted heading becomes 18204, 100 degrees on from the bearing.
    const int32_t a = 0x4000 - static_cast<int32_t>(std::atan2(u, w) * kAngleUnits);
    const int32_t b = (a - p->angle.y) & 0xFFFF;
    int32_t& wanted = Wanted(creature);
    if (b > kAvoidSide && b < 0x8000) {
        wanted = (a + kAvoidTurn) & 0xFFFF;
    } else if (b > 0x8000 && b < kAvoidSideFar) {
        wanted = (a - kAvoidTurn) & 0xFFFF;
    } else {
        // Reached within 30 degrees of straight ahead, or at exactly half a turn. A near creature
        // keeps its old heading; a farther one gets the opposite of the player's.
        if (std::sqrt(u * u + w * w) <= kAvoidNear) return 1;
        wanted = (p->angle.y + 0x8000) & 0xFFFF;
    }
    return 0;
}

void CreatureTurnToLure(Task* creature) {
    const VECTOR* lure = LurePosition();
    if (lure == nullptr) return;
    TaskWork* w = creature->work;
    // Forward is local -x, hence the 0xC000: a lure straight along -x makes atan2 16384, and 16384
    // + 49152 wraps to 0, the angle at which the creature faces it.
    const int32_t wanted =
        (static_cast<int32_t>(std::atan2(w->position.x - lure->x, w->position.z - lure->z) * kAngleUnits) +
         0xC000) &
        0xFFFF;
    Wanted(creature) = wanted;
    const bool down = ((w->angle.y - wanted) & 0xFFFF) <= 0x8000;
    // A full step is taken even when the heading already matches, so it wavers by 128 units; the
    // frog's approach tolerates 4096.
    w->angle.y = (w->angle.y + (down ? -kTurnStep : kTurnStep)) & 0xFFFF;
}

// Makes the swim pulse. A push of 0.1 loses 0.004 a frame (0.096, 0.092 and so on) until it is no
// longer above 0.05, and then the next push follows. Strictly between animation frames 25 and 45
// the speed is a fixed 0.2. The result is always negative, and callers rely on that for the
// direction.
float CreatureSwimSpeed(Task* creature) {
    const float f = CreatureWorkOf(creature).frame;
    if (f > 25.0f && f < 45.0f) return -0.2f;
    const float len = Length(creature->motionWork->speed);
    return len > 0.05f ? 0.004f - len : -0.1f;
}

void CreatureSwim(Task* creature, int16_t* stuck) {
    TaskWork* w = creature->work;
    VECTOR& v = creature->motionWork->speed;
    VECTOR d = TurnY(VECTOR{2.0f * CreatureSwimSpeed(creature), 0.0f, 0.0f}, w->angle.y);
    VECTOR pos = w->position;
    ANGLE3 slope{};
    if (SweepSphereOnLand(&pos, &d, &slope, CreatureSweepRadius) == 0) {
        v = {d.x * 0.5f, d.y * 0.5f, d.z * 0.5f};
        w->position = {w->position.x + v.x, w->position.y + v.y, w->position.z + v.z};
        return;
    }
    v = {0.0f, 0.0f, 0.0f};
    const SetStatus* status = creature->setStatus;
    if (status == nullptr || status->entry == nullptr) return;
    int16_t& count = stuck != nullptr ? *stuck : CreatureWorkOf(creature).stuckFrames;
    // Blocked frames add up, and a free frame does not clear them. The 1200th puts the creature
    // back at its set entry's position.
    if (++count < kStuckLimit) return;
    w->position = status->entry->position;
    count = 0;
}

int32_t CreatureBiteTest(Task* creature) {
    if (!(Flags() & LURE_FISHING)) return 0;
    const VECTOR* lure = LurePosition();
    if (lure == nullptr) return 0;
    TaskWork* w = creature->work;
    const float size = CreatureWorkOf(creature).sizeClass;
    const float reach = size == 0.0f ? kNoticeSmall : size == 1.0f ? kNoticeMedium : kNoticeLarge;
    const VECTOR to{lure->x - w->position.x, lure->y - w->position.y, lure->z - w->position.z};
    const float dist = Length(to);
    if (dist >= reach) return 0;
    if (Flags() & REEL_PRESSED) {
        const VECTOR forward = TurnY(VECTOR{-1.0f, 0.0f, 0.0f}, w->angle.y);
        const float cosine =
            dist > 0.0f ? (forward.x * to.x + forward.y * to.y + forward.z * to.z) / dist : 0.0f;
        // Interest grows only on frames with the reel pressed: by 2 with the lure in front, by 1
        // beside or behind. From 0 the bite comes on the second such frame (2, 4) or the third (1,
        // 2, 3). A distance of 0, or a cosine rounded above 1, adds 1.
        Interest(creature) += cosine > 0.0f && cosine <= 1.0f ? 2.0f : 1.0f;
    }
    return Interest(creature) >= kInterestBite ? 1 : 0;
}

int32_t CreatureAtLure(Task* creature) {
    const VECTOR* lure = LurePosition();
    if (lure == nullptr || Distance(creature->work->position, *lure) >= kAtLure) return 0;
    SurfaceY(creature) = GetWaterHeight();
    return 1;
}

// Returns 1 while this creature may deal with the lure. A free hook goes to a creature within 100,
// and a nearer one can take it from the holder, say at 30 against 40. While the hooked, landed or
// long-line flag is set, the holder cannot be replaced.
int32_t CreatureClaimHook(Task* creature) {
    if (!(Flags() & (LURE_FISHING | FISH_HOOKED))) {
        FishingWork.fish = nullptr;
        return 0;
    }
    const VECTOR* lure = LurePosition();
    const float mine = lure != nullptr ? Distance(creature->work->position, *lure) : 1e30f;
    Task* holder = FishingWork.fish;
    if (holder == nullptr) {
        if (mine >= kClaimRange) return 0;
        FishingWork.fish = creature;
        return 1;
    }
    if (holder != creature) {
        if (AnyHookBit()) return 0;
        const float theirs =
            lure != nullptr && holder->work != nullptr ? Distance(holder->work->position, *lure) : 1e30f;
        if (mine >= theirs) return 0;
        FishingWork.fish = creature;
        return 1;
    }
    if (AnyHookBit() || mine < kClaimRange) return 1;
    FishingWork.fish = nullptr;
    return 0;
}

// The frog ---------------------------------------------------------------------------------------------

void FrogDisplay(Task* frog) {
    if (DrawsSkipped() || FishingWork.lure == nullptr) return;
    CreatureWork& c = CreatureWorkOf(frog);
    if (c.action.object == nullptr || c.action.motion == nullptr) return;
    const TaskWork* w = frog->work;
    if (TEXLIST* list = GetFrogTexList()) SetTexList(list);
    EnableControlFlags(kFrogDrawFlags);
    SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateZ(nullptr, w->angle.z);
    hxRotateX(nullptr, w->angle.x);
    hxRotateY(nullptr, w->angle.y);
    hxTranslate(nullptr, 2.0f, 0.0f, 0.0f);
    JoinObjectVertexes(c.action.object, c.action.motion, c.frame, GetFrogWeldTable());
    DrawAction(&c.action, c.frame);
    hxPopMatrix1();
    ResetMaterialColor();
    DisableControlFlags(kFrogDrawFlags);
}

void FrogExec(Task* frog) {
    TaskWork* w = frog->work;
    if (frog->motionWork == nullptr || frog->work3 == nullptr) {
        DestroyTask(frog);
        return;
    }
    const VECTOR* lure = LurePosition();
    if (lure == nullptr) return;
    // Only a frog not yet committed is removed here: beyond 400 from the lure, or when another
    // creature is hooked. From the approach on, the states below end the attempt themselves.
    if (w->mode <= kFrogSwimming) {
        if (Distance(w->position, *lure) > kFrogRange ||
            ((Flags() & FISH_HOOKED) && FishingWork.fish != frog)) {
            DestroyTask(frog);
            return;
        }
    }
    if (GetGameState().level == kFrogLevel12 && FishingWork.level12Enable == 0) return;
    switch (w->mode) {
    case kFrogSetUp: {
        w->mode = kFrogSwimming;
        frog->display = FrogDisplay;
        frog->destructor = EmptyFunction;
        // Cleared before CreatureSetAction, which compares with the stored action: against an
        // empty one the frog's first action is taken over and starts at frame 0.
        CreatureWorkOf(frog) = CreatureWork{};
        CreatureSetAction(frog, *GetFrogAction(false));
        frog->motionWork->weight = kFrogWeight;
        CreatureWork& c = CreatureWorkOf(frog);
        c.sizeClass = kFrogSizeClass;
        c.kind = 0;
        FrogDisplay(frog);
        break;
    }
    case kFrogSwimming:
        FrogDisplay(frog);
        // The order matters: the bite test raises interest, so only the creature holding the claim
        // may reach it.
        if (CreatureClaimHook(frog) == 1 && CreatureBiteTest(frog) == 1) {
            w->mode = kFrogGoing;
            SurfaceY(frog) = GetWaterHeight();
        } else {
            CreatureTurnTimer(frog);
            FrogSwim(frog);
            FrogFrameStep(frog);
        }
        break;
    case kFrogGoing:
        FrogDisplay(frog);
        if (CreatureAtLure(frog)) {
            Flags() |= FISH_HOOKED;
            w->mode = kFrogBitten;
            StartVibration(0, 2);
            Wanted(frog) = (FishingWork.lure->work->angle.y + 8192) & 0xFFFF;
            CreatureSetAction(frog, *GetFrogAction(true));
            // Counts down in FrogPulled, which leaves 45 frames in which PULL_STANCE can turn the
            // bite into a fight. On the frame after that the frog lets go, unless a splash has
            // lengthened the count.
            w->userWord = kStrikeWindow;
            break;
        }
        CreatureTurnToLure(frog);
        if (CreatureClaimHook(frog) == 1 && FrogApproachLure(frog) == 1) {
            FrogFrameStep(frog);
        } else {
            ClearFlags(FISH_DRAGS_LURE);
            FrogLetGo(frog);
        }
        break;
    case kFrogBitten:
        FrogDisplay(frog);
        if (Flags() & FISH_LANDED) {
            w->mode = kFrogLandedState;
            FrogLanded(frog);
        } else if (!(Flags() & (LINE_TOO_LONG | TENSION_MAXED)) && w->userWord != 0) {
            if (Flags() & PULL_STANCE) {
                w->mode = kFrogFighting;
                PlaySE(kSoundStrike, w, 1, 0);
                StartVibration(0, 2);
                ShowSlideInBanner();
            } else if (CreatureClaimHook(frog) == 1) {
                FrogStruggle(frog);
                FrogPulled(frog);
                FrogFrameStep(frog);
            } else {
                LetGoHooked(frog);
            }
        } else {
            LetGoHooked(frog);
        }
        break;
    // The fight has no time limit: here userWord only times a splash.
    case kFrogFighting:
        FrogDisplay(frog);
        if (Flags() & FISH_LANDED) {
            w->mode = kFrogLandedState;
            FrogLanded(frog);
        } else if (Flags() & (LINE_TOO_LONG | TENSION_MAXED)) {
            LetGoHooked(frog);
        } else {
            FrogStruggle(frog);
            FrogPulled(frog);
            FrogFrameStep(frog);
        }
        break;
    case kFrogLandedState:
        FrogInHands(frog);
        FrogFrameStep(frog);
        FrogDisplay(frog);
        if (DunmoNotFishing(nullptr)) DestroyTask(frog);
        break;
    default:
        break;
    }
}

// The hooked creature as the fishing game reads it.
int32_t GetCreatureKind(const Task* creature) {
    // A null creature, or one without its third work, reads as kind 0. That is also the frog's
    // kind, so 0 alone does not prove that a frog is there.
    return creature != nullptr && creature->work3 != nullptr
               ? CreatureWorkOf(const_cast<Task*>(creature)).kind
               : 0;
}

float GetCreatureSizeClass(const Task* creature) {
    return creature != nullptr && creature->work3 != nullptr
               ? CreatureWorkOf(const_cast<Task*>(creature)).sizeClass
               : 2.0f;
}

int32_t GetCreatureWeight(const Task* creature) {
    return creature != nullptr && creature->motionWork != nullptr
               ? static_cast<int32_t>(creature->motionWork->weight)
               : 0;
}
