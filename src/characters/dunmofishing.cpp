// Dunmo's fishing actions: readying the rod, the cast in one of five directions, waiting while the lure
// fishes, landing a catch, giving up and being dragged into the water, on land and afloat, with the
// fishing camera they switch.
#include "characters/dunmo.h"
#include "characters/dunmostate.h"
#include "characters/fishing.h"
#include "collision/camera.h"
#include "collision/camerainstalled.h"
#include "collision/camerastate.h"
#include "collision/collisionpass.h"
#include "data/chartables.h"
#include "gamestate.h"
#include "leveltables.h"
#include "music.h"
#include "objects/checkpoint.h"
#include "player/playerframe.h"
#include "player/supporttasks.h"
#include "soundqueue.h"
#include "stageclear.h"

#include <cmath>

using namespace dunmo;

namespace {

// Runs the fishing as a chain of action codes in work->mode: rod ready, aimed, waiting, casting
// and landing, with branches for refusal, putting away and being dragged in. Two start checks
// enter the chain, and DunmoFishingActions then picks one handler per call by the current mode.
// Land and water share the handlers through an afloat argument that selects action codes and
// animation numbers. FishingWork links this to the fish: its flags report a landed catch or too
// much tension, while PULL_STANCE goes the other way. Bits behind Requests carry a release, a cast
// or an ended attempt from one call to the next.
constexpr int32_t kHubFieldClass = 1;
constexpr int32_t kCameraHubFishingRow = 8;
constexpr int32_t kCameraHubFishingAdjust = 5;
constexpr int32_t kCameraFishingAdjust = 3;
// Counted down in work->userByte, so the value has to fit in eight bits.
constexpr uint8_t kCatchFrames = 120;
constexpr int32_t kNoRestartLevel = 8;
constexpr float kRodReach = 50.0f;

constexpr int32_t kSoundCatch = 1413;
constexpr int32_t kVoiceCatch = 1402;
constexpr int32_t kVoiceCatchBoss = 1405;
constexpr int32_t kBossFishingLevel = 18;
constexpr int32_t kMusicCatch = 44;
constexpr int32_t kSoundDragged = 848;
constexpr int32_t kSoundDraggedB = 1322;

// The five cast sectors on land and afloat (the stick relative to the camera).
constexpr uint16_t kLandCasts[5] = {58, 56, 55, 57, 59};
// CastActions recognises a cast by the range first to first + 4, so each table must stay a
// permutation of five consecutive numbers, 55 to 59 and 69 to 73.
constexpr uint16_t kFloatCasts[5] = {72, 70, 69, 71, 73};

uint32_t& Requests(PlayerWork* player) {
    return DunmoScratchOf(player).charRequests;
}

// Gives 0 when the entry has no action or motion; WaitActions then compares against -3 and accepts
// a cast at once.
float MotionFrames(int32_t entry) {
    const ACTION* a = DunmoAnimTable[entry].action;
    return a != nullptr && a->motion != nullptr ? static_cast<float>(a->motion->frameCount) : 0.0f;
}

// Both bits are needed: a landed flag without a hooked fish does not count as a catch.
bool CatchLanded() {
    return (FishingWork.fishingFlags & (FISH_LANDED | FISH_HOOKED)) == (FISH_LANDED | FISH_HOOKED);
}

bool HookedCreature() {
    return FishingWork.fish != nullptr && (FishingWork.fishingFlags & FISH_HOOKED);
}

// The sector of the stick: 0 to 4, or -1 for no cast.
int32_t CastSector(TaskWork* work) {
    int32_t angle = 0;
    if (GetPlayerAnalog(work, &angle, nullptr) == 0) return -1;
    const int32_t cameraY = CameraTaskWork != nullptr ? CameraTaskWork->angle.y : 0;
    // Adding the camera's y angle makes the sectors follow the view. A stick angle of 0x3000 with
    // the camera at 0x1000 gives 0x8000, which is sector 2. Without a camera the result is 0,
    // which the next test turns into no cast.
    const int32_t a = CameraTaskWork != nullptr ? (angle + 0x4000 + cameraY) & 0xFFFF : 0;
    // Just the half turn from 0x4001 to 0xC000 casts. The middle sector is 0x2000 wide and the
    // other four are 0x1800 each.
    if (a <= 0x4000 || a > 0xC000) return -1;
    if (a <= 0x5800) return 0;
    if (a <= 0x7000) return 1;
    if (a <= 0x9000) return 2;
    if (a <= 0xA800) return 3;
    return 4;
}

// Ends an attempt either in the landing action or back in the plain stand or float. The landing
// path returns with DunmoRequestOver still set, and LandingActions clears it when the display
// ends.
void AttemptOver(TaskWork* w, MotionWork* m, PlayerWork* p, bool afloat) {
    if (CatchLanded()) {
        if (GetGameState().level != kNoRestartLevel) {
            const ANGLE3 none{0, 0, 0};
            SetRestartPoint(&w->position, &none);
        }
        w->mode = afloat ? kDunmoActFloatLanding : kDunmoActLanding;
        w->userByte = kCatchFrames;
        // 62 is the animation used if no fish is recorded; otherwise DunmoCatchStart replaces it
        // by size class.
        DunmoCatchStart(w, p, 62);
        return;
    }
    DunmoFishingCameraOff();
    if (afloat)
        Act(w, p, kDunmoActFloat, 92);
    else
        DunmoStand(w, m, p);
    Requests(p) &= ~DunmoRequestOver;
}

// Decides between aiming and putting the rod away once the readying animation has ended. A release
// before that is latched in Requests, because ActionReleased is asked afresh on each call and an
// early release would otherwise be lost.
void ReadyingActions(TaskWork* w, MotionWork* m, PlayerWork* p, bool afloat) {
    if (DunmoForcedAction(w, m, p)) return;
    uint32_t& r = Requests(p);
    if (ActionReleased(w)) r |= DunmoRequestReleased;
    if (!AnimEnded(p)) return;
    // The button was held through the whole animation, so the aim begins and the fishing camera
    // takes over.
    if (!(r & DunmoRequestReleased)) {
        r |= DunmoRequestCursor;
        w->mode = afloat ? kDunmoActFloatRodAimed : kDunmoActRodAimed;
        DunmoFishingCameraOn();
    } else {
        Act(w, p, afloat ? kDunmoActFloatRodAway : kDunmoActRodAway, afloat ? 68 : 54);
        Set(w, kDunmoFlagRodStance);
    }
    // The latch is dropped on both paths so that the next readying starts without an old release.
    r &= ~DunmoRequestReleased;
}

// Holds the aim until the button is released, which makes the cast. On land the aim is abandoned,
// camera included, if the head goes under water; afloat that test is skipped.
void AimedActions(TaskWork* w, MotionWork* m, PlayerWork* p, bool afloat) {
    if (DunmoForcedAction(w, m, p)) return;
    if (!afloat && !DunmoHeadAboveWater(w, p)) {
        DunmoFishingCameraOff();
        DunmoStand(w, m, p);
        return;
    }
    if (!ActionReleased(w)) return;
    Act(w, p, afloat ? kDunmoActFloatRodWait : kDunmoActRodWait, afloat ? 67 : 53);
    // DunmoRequestOver is cleared together with setting the cast, since a leftover bit would make
    // WaitActions end the new attempt on its first call.
    Requests(p) = (Requests(p) | DunmoRequestCast) & ~DunmoRequestOver;
}

void AwayActions(TaskWork* w, MotionWork* m, PlayerWork* p, uint16_t anim) {
    if (DunmoForcedAction(w, m, p)) return;
    if (AnimIs(p, anim)) return;
    w->mode = kDunmoActStand;
    Clear(w, kDunmoFlagRodStance);
    p->charTimer = 0;
}

// The order of tests matters: a forced action wins, then an ended attempt, then tension, and the
// stick is read last. An attempt that has ended therefore cannot also drag him in during the same
// call.
void WaitActions(TaskWork* w, MotionWork* m, PlayerWork* p, bool afloat) {
    if (DunmoForcedAction(w, m, p)) return;
    if (!afloat && !DunmoHeadAboveWater(w, p)) {
        Requests(p) |= DunmoRequestOver;
        // The hooked fish reads LINE_TOO_LONG in its own states and lets go; without a hooked fish
        // there is nobody to tell.
        if (HookedCreature()) FishingWork.fishingFlags |= LINE_TOO_LONG;
    }
    if (Requests(p) & DunmoRequestOver) {
        AttemptOver(w, m, p, afloat);
        return;
    }
    if (FishingWork.fishingFlags & TENSION_MAXED) {
        DunmoDraggedIn(w, p);
        return;
    }
    // A new cast is accepted from three frames before the end of the motion at table entry 0. With
    // 60 frames that is from frame 57.
    if (p->anim.frame < MotionFrames(0) - 3.0f) return;
    const int32_t sector = CastSector(w);
    if (sector < 0) return;
    Act(w, p, afloat ? kDunmoActFloatCast : kDunmoActCast, (afloat ? kFloatCasts : kLandCasts)[sector]);
}

// Watches a cast animation play and tells the fish when it counts as a pull. The action ends when
// the requested animation leaves the cast range, not by a timer.
void CastActions(TaskWork* w, MotionWork* m, PlayerWork* p, bool afloat) {
    if (DunmoForcedAction(w, m, p)) return;
    if (Requests(p) & DunmoRequestOver) {
        AttemptOver(w, m, p, afloat);
        return;
    }
    if (FishingWork.fishingFlags & TENSION_MAXED) {
        DunmoDraggedIn(w, p);
        return;
    }
    const float last = afloat ? 20.0f : 30.0f;
    const float f = p->anim.frame;
    // The pull counts from frame 10 to 30 on land and to 20 afloat, both ends included. FishExec
    // tests PULL_STANCE on a bitten fish to start the fight, so the bit must go off again outside
    // this window.
    if (f >= 10.0f && f <= last)
        FishingWork.fishingFlags |= PULL_STANCE;
    else
        FishingWork.fishingFlags &= static_cast<uint16_t>(~PULL_STANCE);
    const uint16_t first = afloat ? 69 : 55;
    const uint16_t a = p->anim.reqAnim;
    if (a < first || a > first + 4) {
        w->mode = afloat ? kDunmoActFloatRodWait : kDunmoActRodWait;
        // Cleared again here because the frame test above may just have set it for an animation
        // that is no longer a cast.
        FishingWork.fishingFlags &= static_cast<uint16_t>(~PULL_STANCE);
    }
}

void LandingActions(TaskWork* w, MotionWork* m, PlayerWork* p, bool afloat) {
    if (FishingWork.lure != nullptr) SetCameraPointAhead(FishingWork.lure);
    uint8_t& wait = w->userByte; // the catch display countdown
    // Testing for zero before the decrement keeps the unsigned byte from wrapping to 255. Starting
    // at 120, the display ends on the 120th call unless a press ends it sooner.
    const bool done = ActionPressed(w) || wait == 0 || --wait == 0;
    if (done) {
        FishingWork.fish = nullptr;
        CameraRestore();
        if (afloat) {
            Act(w, p, kDunmoActFloat, 92);
        } else {
            w->mode = kDunmoActStand;
            // STAGE_TARGET_CAUGHT has to be read before fishingFlags is zeroed below. A stage
            // clear leaves the requested animation alone; otherwise it goes back to 0.
            if (FishingWork.fishingFlags & STAGE_TARGET_CAUGHT) {
                BeginStageClear();
            } else {
                p->anim.reqAnim = 0;
            }
        }
        Requests(p) &= ~DunmoRequestOver;
        FishingWork.fishingFlags = 0;
    }
    if (!afloat) p->charTimer = 0;
    // Asked last, so a forced action overrides the mode chosen above.
    DunmoForcedAction(w, m, p);
}

} // namespace

// Returns 1 for the refusal too, since an action has been started either way. 0 means fishing is
// not allowed here or the button was not pressed.
int32_t DunmoCheckFishingStart(TaskWork* work, MotionWork*, PlayerWork* player) {
    if (DunmoFishingAllowedHere() == 0 || !ActionPressed(work)) return 0;
    if (IsTargetInRodReach(work) || !DunmoHeadAboveWater(work, player)) {
        Act(work, player, kDunmoActFishRefused, 49);
        Set(work, kDunmoFlagRodStance);
    } else {
        Act(work, player, kDunmoActRodReady, 52);
    }
    return 1;
}

// Unlike on land, there is no refusal action: a head under water simply returns 0, and neither the
// allowed-here test nor the rod reach is consulted.
int32_t DunmoCheckFloatFishingStart(TaskWork* work, MotionWork*, PlayerWork* player) {
    if (!DunmoHeadAboveWater(work, player) || !ActionPressed(work)) return 0;
    Act(work, player, kDunmoActFloatRodReady, 66);
    return 1;
}

int32_t DunmoHeadAboveWater(TaskWork* work, PlayerWork* player) {
    if (!(player->ground.aboveFlags & WaterAny)) return 1;
    VECTOR head{0.0f, player->params.eyeHeight, 0.0f};
    LocalToWorldVector(work, &head);
    // The eye height is taken through the player's orientation before it is added to his position.
    // At y 10 with an offset of 6 the head is at 16, above water at 15; a head exactly at the
    // surface counts as under.
    return work->position.y + head.y > player->ground.aboveHeight ? 1 : 0;
}

// Compares ranges of action codes, so the codes from waiting to landing must stay consecutive in
// both the land and the afloat group.
int32_t DunmoIsReeling(const TaskWork* work) {
    const uint8_t a = work->mode;
    return (a >= kDunmoActRodWait && a <= kDunmoActLanding) ||
                   (a >= kDunmoActFloatRodWait && a <= kDunmoActFloatLanding)
               ? 1
               : 0;
}

void DunmoFishingActions(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    switch (work->mode) {
    case kDunmoActFishRefused:
        if (DunmoForcedAction(work, motion, player)) {
            // The refusal set the rod stance flag, and this state will not run again to clear it
            // once a forced action has taken over.
            Clear(work, kDunmoFlagRodStance);
            return;
        }
        if (!AnimIs(player, 49)) {
            Clear(work, kDunmoFlagRodStance);
            DunmoStand(work, motion, player);
        }
        break;
    case kDunmoActRodReady:
    case kDunmoActFloatRodReady:
        ReadyingActions(work, motion, player, work->mode == kDunmoActFloatRodReady);
        break;
    case kDunmoActRodAimed:
    case kDunmoActFloatRodAimed:
        AimedActions(work, motion, player, work->mode == kDunmoActFloatRodAimed);
        break;
    case kDunmoActRodAway:
        AwayActions(work, motion, player, 54);
        break;
    case kDunmoActFloatRodAway:
        AwayActions(work, motion, player, 68);
        break;
    case kDunmoActRodWait:
    case kDunmoActFloatRodWait:
        WaitActions(work, motion, player, work->mode == kDunmoActFloatRodWait);
        break;
    case kDunmoActCast:
    case kDunmoActFloatCast:
        CastActions(work, motion, player, work->mode == kDunmoActFloatCast);
        break;
    case kDunmoActLanding:
    case kDunmoActFloatLanding:
        LandingActions(work, motion, player, work->mode == kDunmoActFloatLanding);
        break;
    case kDunmoActRodRefused:
        if (DunmoForcedAction(work, motion, player)) return;
        if (AnimEnded(player)) DunmoStand(work, motion, player);
        break;
    case kDunmoActDraggedIn:
        if (!AnimIs(player, 63)) KillPlayer(PlayerNumberOf(work));
        break;
    default:
        break;
    }
}

void DunmoFishingCameraOn() {
    if (GetLevelClass() == kHubFieldClass)
        CameraSetMode(kCameraHubFishingRow, kCameraHubFishingAdjust);
    else
        CameraSetFunc(CameraFuncBehindToPoint, kCameraFishingAdjust, kCameraPoseLookAt);
}

void DunmoFishingCameraOff() {
    if (FishingWork.fishingFlags & LURE_FISHING)
        CameraRestoreLocked();
    else
        CameraRestore();
}

// Plays the sounds, shows the result and picks the pose for a catch. Size classes 0, 1 and 2 give
// animations 60, 61 and 62; the fallback stands if no fish is recorded.
void DunmoCatchStart(TaskWork* work, PlayerWork* player, uint16_t fallbackAnim) {
    uint16_t anim = fallbackAnim;
    if (Task* fish = FishingWork.fish) {
        const int32_t level = GetGameState().level;
        // On levels 3 and 8 a stage target gets no voice line and falls through to the ordinary
        // catch sound, which is for player 0.
        if ((FishingWork.fishingFlags & STAGE_TARGET_CAUGHT) && level != 3 && level != kNoRestartLevel)
            DelayedPlaySE(level == kBossFishingLevel ? kVoiceCatchBoss : kVoiceCatch);
        else if (PlayerNumberOf(work) == 0)
            PlaySE(kSoundCatch, work, 1, 0);
        const int32_t kind = GetCreatureKind(fish);
        if (kind != 0) PlayBGMOnce(kMusicCatch);
        ShowCatchResult(GetCreatureWeight(fish), kind);
        const float size = GetCreatureSizeClass(fish);
        anim = size <= 0.0f ? 60 : size <= 1.0f ? 61 : 62;
    }
    player->anim.reqAnim = anim;
    // Keeps the target bit for LandingActions and the hooked bit, and drops the rest, including
    // the landed and tension flags.
    FishingWork.fishingFlags &= STAGE_TARGET_CAUGHT | FISH_HOOKED;
}

void DunmoDraggedIn(TaskWork* work, PlayerWork* player) {
    CameraRestoreLocked();
    if (CameraTaskWork != nullptr) {
        VECTOR& eye = CameraTaskWork->position;
        const VECTOR& p = work->position;
        // Pulls the eye to 1% of its horizontal distance and 10 above the player: an eye 200 away
        // ends up 2 away, looking nearly straight down on him. It follows the camera restore so
        // that the restore does not come after it.
        eye = {p.x + (eye.x - p.x) * 0.01f, p.y + 10.0f, p.z + (eye.z - p.z) * 0.01f};
    }
    Act(work, player, kDunmoActDraggedIn, 63);
    if (PlayerNumberOf(work) == 0) {
        PlaySE(kSoundDragged, work, 1, 0);
        PlaySE(kSoundDraggedB, work, 1, 0);
    }
}

// Finds the nearest listed target and compares squared distances, so 50 units of reach means
// distSq up to 2500. The list ends at count or at the first entry without a partner, and a best of
// -1 means nothing was found.
int32_t IsTargetInRodReach(TaskWork* character) {
    int32_t count = 0;
    const NearTarget* list = GetNearTargets(PlayerNumberOf(character) == 0 ? 0 : 1, false, &count);
    if (list == nullptr || count <= 0) return 0;
    float best = -1.0f;
    for (int32_t i = 0; i < count && list[i].partner != nullptr; ++i)
        if (best < 0.0f || list[i].distSq < best) best = list[i].distSq;
    return best >= 0.0f && best <= kRodReach * kRodReach ? 1 : 0;
}
