// The fishing game's shared record and the lure task: on the rod, the cast delay, the flight with its
// landing tests, the settle (and the item roll that replaces fishing in hub fields and gardens), fishing
// with the quit test, the fish fight and the two retrieves; and the entry points the character, the
// creatures and the mission mode call.
#include "characters/fishing.h"

#include "Advertise/gamestatus.h"
#include "characters/dunmo.h"
#include "collision/camera.h"
#include "collision/camerainstalled.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "gameheap.h"
#include "gamestate.h"
#include "host/random.h"
#include "leveltables.h"
#include "lib3d/matrix.h"
#include "modedispatch.h"
#include "music.h"
#include "objects/itembox.h"
#include "pad.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"

#include <cmath>
#include <new>

// Runs a cast as a state machine: LureExec looks at the lure task's mode once per call and the
// steps move it on, from rod to delay, flight, landing, fishing and back by a retrieve.
// FishingWork is the state shared with the other fishing code; its flags carry the cast request,
// the hooked fish and the quit from one step to another. A cast needs its cursor task first, whose
// position becomes the target that Launch and FlightLandingTests use. FinishRetrieve and ResetLure
// put the lure back on the rod for the next cast.
FishingWorkRecord FishingWork = {};
Task* FishingLureTarget = nullptr;

// Both records are laid over the task's work4 bytes, so a field added to either must still fit
// there.
static_assert(sizeof(LureWork) <= sizeof(TaskWork4));
static_assert(sizeof(CastCursorWork) <= sizeof(TaskWork4));

// Valid only for a task created with kTaskFlagWork4; work4 is not tested here, which is why
// LureDestruct tests it before calling.
LureWork& LureWorkOf(Task* lure) {
    return *std::launder(reinterpret_cast<LureWork*>(lure->work4));
}

CastCursorWork& CastCursorWorkOf(Task* cursor) {
    return *std::launder(reinterpret_cast<CastCursorWork*>(cursor->work4));
}

namespace {

// The set manager's lure query.
bool IsLureCast() {
    // Settle hands this function over as the query. It reads the flag at each call, so clearing
    // LURE_FISHING is enough to turn the answer to false.
    return (FishingWork.fishingFlags & LURE_FISHING) != 0;
}

constexpr int32_t kLureTaskLevel = 2;
constexpr int32_t kCastDelay = 10;
constexpr float kFlightSpeed = 3.0f;
constexpr float kFlightGravity = 0.02f;
constexpr float kFarFlight = 500.0f;
constexpr float kOnTarget = 3.0f;
// Larger than kFarFlight, so the first flight frame can never count as moving away from the
// target.
constexpr float kNoFlight = 99999.0f;
constexpr float kLureDepth = 0.6f;
constexpr float kSettleDrop = 0.5001f;
constexpr float kItemRollStep = 20.0f;
constexpr float kNearPlayer = 20.0f;
constexpr float kDeepPen = 10.0f;
constexpr float kSlowLandingRange = 50.0f;
constexpr float kFastRetrieve = 10.0f;
constexpr float kSlowRetrieve = 2.0f;
constexpr float kArrival = 5.0f;
constexpr float kSettleDamping = 0.25f;
constexpr uint32_t kQuitButtons = 0x10000 | 0x20000;
constexpr int32_t kHubFieldClass = 1;
constexpr int32_t kSpecialLevel = 12;
constexpr int32_t kPenLevel = 8;
constexpr int32_t kPenAct = 3;
constexpr int32_t kPondLevel = 26;
constexpr int32_t kPondAct = 3;
// QuitTest compares a fish's position with these values for exact equality, so they must match the
// fish's coordinates to the bit.
constexpr VECTOR kSpecialSpot = {750.0f, 75.5f, -650.0f};
constexpr int32_t kLureUpgradeFlags[4] = {478, 479, 480, 481};

constexpr int32_t kSoundCast = 842;
constexpr int32_t kSoundCastB = 1318;
constexpr int32_t kSoundSplash = 843;
constexpr int32_t kSoundMiss = 844;
constexpr int32_t kSoundReel = 845;
constexpr int32_t kSoundRetrieve = 855;
constexpr int32_t kSoundRings = 7;

const CollisionShape kLureShape = {0,    ShapeSphere, 0xF0, 0x4E, 0x400,    {2.0f, -1.0f, 0.0f},
                                   5.0f, 0.0f,        0.0f, 0.0f, {0, 0, 0}};
constexpr int32_t kLureCollisionKind = 1;

// The item table of a cast in hub fields: running sums of the weights.
struct ItemRow {
    float sum;
    int32_t item;
};
// The sums must rise, as the first row whose sum is not below the roll wins. A roll of 0.12 passes
// 0.10 and stops at 0.15, giving item 3; a roll of 0.5 falls to the last row, -1, which gives
// nothing.
constexpr ItemRow kItemRows[] = {{0.10f, 2}, {0.15f, 3}, {0.18f, 4}, {0.19f, 6}, {10.18f, -1}};
constexpr int32_t kRandomRingAmounts[] = {1, 5, 10, 15, 20, 40};

float Random() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

// Null when there is no player 0, so callers must test the result before reading a position.
TaskWork* Player0() {
    return PlayerTasks[0] != nullptr ? PlayerTaskWorks[0] : nullptr;
}

float Distance(const VECTOR& a, const VECTOR& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

float DistanceXZ(const VECTOR& a, const VECTOR& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// The complement is computed as an int; the cast brings it back to the 16 bits of the flags.
void ClearFlags(uint16_t bits) {
    FishingWork.fishingFlags &= static_cast<uint16_t>(~bits);
}

bool PenAct() {
    const GameStateWords& gs = GetGameState();
    return gs.level == kPenLevel && gs.act == kPenAct;
}

// Hub fields outside mission play, and the gardens: the lure never fishes there.
bool NoFishingPlace() {
    // Mission play lifts the ban for hub fields only; a garden is refused in every mode.
    return (GetLevelClass() == kHubFieldClass && ModeWord != kTopModeMission) || IsGardenLevel() != 0;
}

// One word with two uses: it counts the cast delay down to 0, then counts the flight's frames up
// from there.
int32_t& Counter(Task* lure) {
    return lure->work->user0.i;
}

// The line's values are kept first: the drawing of the frame shows them, and it may be skipped.
void Draw(Task* lure) {
    FollowLineLength(lure);
    DrawLureAndLine(lure);
}

// Moves the line's ends to the rod tip and to the lure's line point. Callers pass taut as 0 in
// flight and on settling, 1 in the water and during a retrieve.
void LineStep(Task* lure, const VECTOR& rodTip, int32_t taut) {
    LureWork& w = LureWorkOf(lure);
    if (w.line == nullptr) return;
    VECTOR point{};
    GetLureLinePoint(&point);
    UpdateFishingLine(w.line, &rodTip, &point, taut);
}

// Ends a cast that found no water. It overwrites the mode, so it may follow LandAt in the same
// frame and still win.
void Miss(Task* lure) {
    if (FishingWork.lure != nullptr) ClearFlags(LURE_FISHING);
    lure->work->mode = kLureFastRetrieve;
    PlaySE(kSoundMiss, lure->work, 1, 0);
}

// Sets a ballistic throw at the target: the horizontal distance at 3 units a frame gives the
// flight time, and the vertical speed is chosen to meet the water height at that time. A target 60
// units away on the lure's own level takes 20 frames, with a rise of 20 / 2 * 0.02 = 0.2 a frame
// at the start.
void Launch(Task* lure, const VECTOR& rodTip) {
    TaskWork* w = lure->work;
    const CastTarget& t = *LureWorkOf(lure).target;
    const VECTOR g{t.x - w->position.x, 0.0f, t.z - w->position.z};
    const float h = std::sqrt(g.x * g.x + g.z * g.z);
    float frames = h / kFlightSpeed;
    // A target right under the lure would give 0 frames and a division by zero below; with at
    // least one frame the horizontal speed is simply 0.
    if (frames < 1.0f) frames = 1.0f;
    // The collision is made on the first cast and kept for later ones.
    if (w->collision == nullptr) CreateCollision(lure, &kLureShape, 1, kLureCollisionKind);
    FishingWork.lastFlightDistance = kNoFlight;
    lure->motionWork->speed = {g.x / frames,
                               (t.waterHeight - w->position.y) / frames + frames / 2.0f * kFlightGravity,
                               g.z / frames};
    lure->motionWork->words[LureWordSwing].i = 0;
    w->angle.z = 0;
    if (FishingLine* line = LureWorkOf(lure).line) {
        VECTOR point{};
        GetLureLinePoint(&point);
        InitFishingLine(line, &rodTip, &point);
    }
    PlaySE(kSoundCast, w, 1, 0);
    PlaySE(kSoundCastB, w, 1, 0);
}

void LandAt(Task* lure, float x, float y, float z) {
    lure->work->mode = kLureLanded;
    lure->work->position = {x, y, z};
}

// Decides each flight frame whether the lure lands, misses or flies on. A contact is settled by
// the surface probe alone; without one, the distance to the target decides. It must run after
// LureFlightStep, since it judges the position just reached.
void FlightLandingTests(Task* lure, int32_t contact) {
    TaskWork* w = lure->work;
    const CastTarget& t = *LureWorkOf(lure).target;
    SurfaceProbe probe{};
    if (contact != 0) {
        ProbeSurfacesAtLure(lure, 0, &probe);
        // A contact with water puts the lure at the target's x and z, not at the point of contact,
        // and 0.6 below the probed surface.
        if (IsWaterLanding(lure, &probe))
            LandAt(lure, t.x, probe.waterY - kLureDepth, t.z);
        else
            Miss(lure);
        return;
    }
    const VECTOR target{t.x, t.waterHeight, t.z};
    FishingWork.flightDistance = Distance(w->position, target);
    if (FishingWork.flightDistance < kOnTarget) {
        // The lure is moved onto the target before the probe, so that the surfaces are looked up
        // from there and not from a point up to 3 units off.
        LandAt(lure, t.x, t.waterHeight, t.z);
        ProbeSurfacesAtLure(lure, 0, &probe);
        // Being near the target is not enough: without the shallow water bit above or below, the
        // landing just set is turned into a miss.
        if ((probe.aboveAttr | probe.belowAttr) & WaterShallow)
            w->position.y = probe.waterY - kLureDepth;
        else
            Miss(lure);
    } else if (FishingWork.flightDistance > kFarFlight ||
               FishingWork.flightDistance > FishingWork.lastFlightDistance) {
        // A growing distance means the lure has passed its target: 4.0 last frame and 5.5 now is a
        // miss, as is anything beyond 500.
        Miss(lure);
    }
    FishingWork.lastFlightDistance = FishingWork.flightDistance;
}

// Puts the lure back on the rod once the character is no longer fishing. On true the caller must
// stop, or its later steps would overwrite the mode ResetLure has set.
bool NotFishingResets(Task* lure) {
    if (DunmoNotFishing(nullptr) != 1) return false;
    ResetLure(lure);
    return true;
}

// Handles the single frame after landing. Where fishing is not allowed it may roll an item and
// sends the lure back; elsewhere it starts fishing, unless the character has stopped or the lure
// lies too near.
void Settle(Task* lure, const VECTOR& rodTip) {
    TaskWork* w = lure->work;
    // In places without fishing, refPoint keeps the player's position at the last winning roll, so
    // it must not be overwritten with the lure's here.
    if (!NoFishingPlace()) FishingWork.refPoint = w->position;
    w->position.y -= kSettleDrop;
    w->mode = kLureFishing;
    UpdateFishingCameraPoints(lure);
    LureWaterStep(lure);
    LineStep(lure, rodTip, 0);
    Draw(lure);
    if (NoFishingPlace()) {
        const TaskWork* p = Player0();
        // After a win the player must move more than 20 units before another roll. A losing roll
        // leaves refPoint alone, so the next cast from the same place rolls again.
        if (p != nullptr && Distance(p->position, FishingWork.refPoint) > kItemRollStep) {
            const int32_t item = RollCastItem();
            if (item > 0) {
                // RollCastItem has already given the rings or the life; this only adds the icon.
                AddItemIcon(item);
                FishingWork.refPoint = p->position;
            }
        }
        ClearFlags(LURE_FISHING);
        w->mode = kLureFastRetrieve;
        CameraRestore();
        return;
    }
    if (NotFishingResets(lure)) return;
    if (IsLureNearPlayer(&rodTip, &w->position)) {
        ClearFlags(LURE_FISHING);
        w->mode = kLureFastRetrieve;
        return;
    }
    // The mode was set to fishing above, before the water step ran. If it has changed since, that
    // change stands and fishing is not started.
    if (w->mode != kLureFishing) return;
    FishingWork.fishingFlags |= LURE_FISHING;
    SetLureCastQuery(IsLureCast); // set objects spawn around the camera while the lure lies cast
    FishingWork.refPoint = w->position;
    FishingWork.linePaidOut = FishingWork.lineLength;
    VECTOR& v = lure->motionWork->speed;
    v = {v.x * kSettleDamping, v.y * kSettleDamping, v.z * kSettleDamping};
    w->angle.x = 0;
    PlaySETimed(kSoundSplash, w, 1, 0, 27);
    CameraRestore();
    // This camera is set locked, so leaving the water goes through CameraRestoreLocked, as
    // QuitTest and EndLureInWater do.
    CameraSetFuncLocked(CameraFishingFight, 0, kCameraPoseLookAt);
}

void RetrieveCamera(Task* lure) {
    if (GetGameState().level == kSpecialLevel) {
        CameraSetFunc(CameraFishingLookAtPoint, 0, kCameraPoseLookAt);
        SetCameraPointAhead(lure);
    } else {
        CameraSetFunc(CameraFuncBehindToPoint, 0, kCameraPoseLookAt);
        SetCameraPointBeyondLure(lure);
    }
}

// Runs only while fishing with no fish on. It gathers the reasons to quit, then lets a hooked fish
// override them by setting the mode last.
void QuitTest(Task* lure) {
    TaskWork* w = lure->work;
    const GameStateWords& gs = GetGameState();
    const bool hooked = (FishingWork.fishingFlags & FISH_HOOKED) != 0;
    // Both buttons must be held together, and a hooked fish blocks the quit.
    if ((PortPads[0].held & kQuitButtons) == kQuitButtons && !hooked) {
        FishingWork.fishingFlags |= QUIT_REQUESTED;
        CameraRestoreLocked();
        RetrieveCamera(lure);
        if (gs.level == kPondLevel && gs.act == kPondAct && IsDunmoFishingSpot() == 1) {
            CameraRestore();
            CameraResetFrameCount();
        }
    }
    // The flag is set below when the fish from the special spot is hooked. Once that fish is off
    // the hook and the lure is back in fishing mode, this ends the fishing instead of waiting for
    // another bite.
    if ((FishingWork.fishingFlags & SPECIAL_SPOT_FISH) && gs.level == kSpecialLevel && !hooked) {
        FishingWork.fishingFlags |= QUIT_REQUESTED;
        CameraRestoreLocked();
        CameraSetFunc(CameraFishingLookAtPoint, 0, kCameraPoseLookAt);
        SetCameraPointAhead(lure);
        ClearFlags(SPECIAL_SPOT_FISH);
    }
    // The request stays set until the next cast clears all flags.
    if (FishingWork.fishingFlags & QUIT_REQUESTED) {
        if (FishingWork.lure != nullptr) ClearFlags(LURE_FISHING);
        w->mode = kLureFastRetrieve;
        StopSE(kSoundReel);
    }
    if (NotFishingResets(lure)) return;
    if (FishingWork.lure != nullptr && (FishingWork.fishingFlags & FISH_HOOKED)) {
        w->mode = kLureFishOn;
        const Task* fish = FishingWork.fish;
        if (gs.level == kSpecialLevel && fish != nullptr && fish->work != nullptr) {
            const VECTOR& p = fish->work->position;
            if (p.x == kSpecialSpot.x && p.y == kSpecialSpot.y && p.z == kSpecialSpot.z)
                FishingWork.fishingFlags |= SPECIAL_SPOT_FISH;
        }
    }
}

void WaterFrame(Task* lure, const VECTOR& rodTip) {
    UpdateFishingCameraPoints(lure);
    LureWaterStep(lure);
    TurnLureToPlayer(lure);
    TurnLureYaw(lure);
    TurnLurePitch(lure);
    LineStep(lure, rodTip, 1);
    Draw(lure);
}

// Toward the rod tip at `speed`; 1 once the tip lies within 5 of the lure on every axis.
int32_t LureRetrieveStep(Task* lure, const VECTOR& rodTip, float speed) {
    TaskWork* w = lure->work;
    VECTOR d{rodTip.x - w->position.x, rodTip.y - w->position.y, rodTip.z - w->position.z};
    const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // A lure exactly at the rod tip has no direction; the zero vector avoids dividing by zero, and
    // the arrival test below then succeeds.
    d = len > 0.0f ? VECTOR{d.x / len, d.y / len, d.z / len} : VECTOR{0.0f, 0.0f, 0.0f};
    // Stores the unit direction, not the distance moved in the frame; the step's length comes from
    // the speed argument.
    lure->motionWork->speed = d;
    w->position = {w->position.x + d.x * speed, w->position.y + d.y * speed, w->position.z + d.z * speed};
    // Tested after the move. From 12 units away a fast step of 10 leaves 2, and from 8 away it
    // overshoots by 2; both count as arrived.
    return std::fabs(rodTip.x - w->position.x) <= kArrival &&
                   std::fabs(rodTip.y - w->position.y) <= kArrival &&
                   std::fabs(rodTip.z - w->position.z) <= kArrival
               ? 1
               : 0;
}

void Retrieve(Task* lure, const VECTOR& rodTip, float speed) {
    StopSE(kSoundRetrieve);
    const int32_t arrived = LureRetrieveStep(lure, rodTip, speed);
    LineStep(lure, rodTip, 1);
    Draw(lure);
    // Must come last, as ResetLure zeroes the line's length and tension, which this frame's
    // drawing still uses.
    if (arrived) FinishRetrieve(lure);
}

} // namespace

// Makes the lure with its line and target records, which the lure then owns and LureDestruct
// frees. It does not store the task in FishingWork.lure, and it returns null if any allocation
// fails.
Task* CreateLureTask(Task* character) {
    Task* lure =
        CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork | kTaskFlagWork4, kLureTaskLevel, LureExec);
    if (lure == nullptr) return nullptr;
    FishingLine* line = AllocFishingLine();
    auto* target = static_cast<CastTarget*>(GameCalloc(1, sizeof(CastTarget)));
    if (line == nullptr || target == nullptr) {
        // Without both records the lure cannot cast: none is made, so every fishing entry point stays off.
        FreeFishingLine(line);
        if (target != nullptr) GameFree(target);
        // LureDestruct is only installed by the first LureExec call, so the records had to be
        // freed by hand before this.
        FreeTask(lure);
        return nullptr;
    }
    LureWork& w = LureWorkOf(lure);
    w = LureWork{0, 0, line, target};
    if (character != nullptr && character->work != nullptr) {
        lure->work->position = character->work->position;
        lure->work->angle = character->work->angle;
    }
    if (FishingWork.lure != nullptr) {
        FishingWork.fishingFlags = 0;
        FishingWork.reelAngle = 0;
    }
    return lure;
}

void LureExec(Task* lure) {
    TaskWork* w = lure->work;
    VECTOR rodTip{};
    GetRodTipPosition(lure, &rodTip);
    if (w->mode >= kLureOnRod) AnimateLureModel(lure);
    // These two flags last one frame: they are dropped before the mode's step runs and must be set
    // again while they still hold.
    if (FishingWork.lure != nullptr) ClearFlags(REEL_PRESSED | LURE_ON_BOTTOM);
    switch (w->mode) {
    case kLureInit:
        lure->destructor = LureDestruct;
        lure->display = LureDisplay;
        ResetLure(lure);
        break;
    case kLureOnRod:
        LureFollowRod(lure, &rodTip);
        Draw(lure);
        if ((FishingWork.fishingFlags & CAST_REQUESTED) && FishingWork.lure != nullptr) {
            ClearFlags(CAST_REQUESTED);
            PlayerWork* player = PlayerWorks[0];
            Task* cursor = player != nullptr ? DunmoScratchOf(player).castTask : nullptr;
            CastTarget& t = *LureWorkOf(lure).target;
            if (cursor != nullptr && cursor->work != nullptr && cursor->work4 != nullptr) {
                // The cursor's values are copied before DestroyTask, and the player's pointer to
                // it is cleared afterwards so that nothing reads the dead task.
                t = CastTarget{cursor->work->position.x, CastCursorWorkOf(cursor).waterHeight,
                               cursor->work->position.z};
                DestroyTask(cursor);
            } else {
                // No cursor to read: the cast lands where the lure hangs, which misses at once.
                t = CastTarget{w->position.x, w->position.y, w->position.z};
            }
            if (player != nullptr) DunmoScratchOf(player).castTask = nullptr;
            Counter(lure) = kCastDelay;
            // Wipes what the last cast left behind, such as QUIT_REQUESTED or FISH_LANDED, which
            // would otherwise act on this one.
            FishingWork.fishingFlags = 0;
            w->mode = kLureCastDelay;
        }
        break;
    case kLureCastDelay:
        LureFollowRod(lure, &rodTip);
        Draw(lure);
        // With a delay of 10 the throw happens on the tenth call in this mode.
        if (--Counter(lure) <= 0) {
            Launch(lure, rodTip);
            w->mode = kLureFlight;
        }
        break;
    case kLureFlight: {
        ++Counter(lure);
        const int32_t contact = LureFlightStep(lure);
        FlightLandingTests(lure, contact);
        LineStep(lure, rodTip, 0);
        Draw(lure);
        RegisterCollision(w);
        break;
    }
    case kLureLanded:
        Settle(lure, rodTip);
        break;
    case kLureFishing:
        WaterFrame(lure, rodTip);
        // WaterFrame may have changed the mode; the quit test must not then put its own in place.
        if (w->mode == kLureFishing) QuitTest(lure);
        break;
    case kLureFishOn:
        WaterFrame(lure, rodTip);
        if (NotFishingResets(lure)) break;
        // The fish has got away: the lure stays in the water and fishing goes on, with the normal
        // music back.
        if (FishingWork.lure != nullptr && !(FishingWork.fishingFlags & FISH_HOOKED) &&
            w->mode == kLureFishOn) {
            w->mode = kLureFishing;
            RestoreBGM();
        }
        break;
    case kLureFastRetrieve:
        Retrieve(lure, rodTip, kFastRetrieve);
        break;
    case kLureSlowRetrieve:
        Retrieve(lure, rodTip, kSlowRetrieve);
        break;
    default:
        break;
    }
}

// Near means under 20 units from the rod tip, height ignored. In level 8 act 3 the lure must also
// be less than 10 below the water: with the water at 0, a lure at -12 is not near however close it
// is.
int32_t IsLureNearPlayer(const VECTOR* rodTip, const VECTOR* lurePosition) {
    if (DistanceXZ(*rodTip, *lurePosition) >= kNearPlayer) return 0;
    return !PenAct() || lurePosition->y > FishingWork.waterHeight - kDeepPen ? 1 : 0;
}

void LureDestruct(Task* lure) {
    StopSE(kSoundReel);
    if (lure->work4 != nullptr) {
        LureWork& w = LureWorkOf(lure);
        if (w.target != nullptr) GameFree(w.target);
        FreeFishingLine(w.line);
        w.target = nullptr;
        w.line = nullptr;
    }
    // Cleared only if it still points at this lure, so destroying an old one does not unregister
    // its successor.
    if (FishingWork.lure == lure) FishingWork.lure = nullptr;
}

// Puts the lure on the rod and zeroes the line's values. It leaves the fishing flags as they are,
// so FISH_HOOKED survives it.
void ResetLure(Task* lure) {
    lure->work->mode = kLureOnRod;
    LureWork& w = LureWorkOf(lure);
    w.wobble = 0;
    w.tilt = 0;
    FishingWork.lineLength = 0.0f;
    FishingWork.linePaidOut = 0.0f;
    FishingWork.tension = 0.0f;
    FishingWork.tensionTarget = 0.0f;
    FishingWork.reelAngle = 0;
    if (FishingWork.fishingFlags & FISH_HOOKED) RestoreBGM();
    StopSE(kSoundReel);
}

// Reports the end of the cast to the character and resets the lure. If a fish is still hooked it
// counts as landed, which is why EndLureInWater keeps FISH_HOOKED for the slow retrieve.
void FinishRetrieve(Task* lure) {
    if (PlayerWork* p = PlayerWorks[0]) DunmoScratchOf(p).charRequests |= DunmoRequestOver;
    if (FishingWork.lure != nullptr) {
        ClearFlags(LURE_FISHING);
        if (FishingWork.fish != nullptr && (FishingWork.fishingFlags & FISH_HOOKED)) {
            CameraRestore();
            CameraSetFunc(CameraFishingLookAtPoint, 0, kCameraPoseLookAt);
            FishingWork.fishingFlags |= FISH_LANDED;
            SetCameraPointAhead(lure);
        }
    }
    ResetLure(lure);
}

void EndLureInWater(Task* lure) {
    // In these places Settle has already restored the camera and started the retrieve.
    if (NoFishingPlace()) return;
    StopSE(kSoundReel);
    if (FishingWork.lure == nullptr) return;
    TaskWork* w = lure->work;
    ClearFlags(LURE_FISHING);
    // The locked fishing camera is set while settling, so only modes past landing have it to undo.
    // The comparison depends on the numeric order of the modes.
    if (w->mode > kLureLanded)
        CameraRestoreLocked();
    else
        CameraRestore();
    if (FishingWork.fishingFlags & FISH_HOOKED) {
        RestoreBGM();
        const TaskWork* p = Player0();
        // Within 50 units of the player the fish is drawn in slowly and landed. Farther off, or
        // with no player, it is destroyed and its flags are cleared, so the fast retrieve brings
        // back an empty lure.
        if (p != nullptr && Distance(w->position, p->position) <= kSlowLandingRange) {
            w->mode = kLureSlowRetrieve;
            CameraSetFunc(CameraFishingLookAtPoint, 0, kCameraPoseLookAt);
            SetCameraPointAhead(lure);
            return;
        }
        w->mode = kLureFastRetrieve;
        if (FishingWork.fish != nullptr) DestroyTask(FishingWork.fish);
        FishingWork.fish = nullptr;
        ClearFlags(FISH_HOOKED | LINE_TOO_LONG | FISH_DRAGS_LURE);
    } else {
        w->mode = kLureFastRetrieve;
    }
    RetrieveCamera(lure);
}

// Places the cursor 20 units ahead of the character and 20 above it. Without a character the
// cursor is still returned, but not placed; the result is null if no task could be made.
Task* CreateCastCursor(Task* character) {
    Task* cursor =
        CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork | kTaskFlagWork4, kLureTaskLevel, CastCursorExec);
    if (cursor == nullptr || character == nullptr || character->work == nullptr) return cursor;
    const TaskWork* c = character->work;
    TaskWork* w = cursor->work;
    w->angle = c->angle;
    CastCursorWork& cw = CastCursorWorkOf(cursor);
    cw.facing = static_cast<int16_t>(c->angle.y & 0xFFFF);
    cw.distance = kNearPlayer;
    // A full turn is 65536 units, so an angle of 16384 is a quarter turn and puts the cursor 20
    // units along +z.
    const float a = static_cast<float>(c->angle.y) * 6.283184f / 65536.0f;
    w->position = {c->position.x + std::cos(a) * kNearPlayer, c->position.y + kNearPlayer,
                   c->position.z + std::sin(a) * kNearPlayer};
    return cursor;
}

// The level is the number of upgrade flags set, 0 to 4, in whatever order they were gained.
int32_t GetLureLevel() {
    int32_t n = 0;
    for (int32_t flag : kLureUpgradeFlags)
        if (GetEventFlag(flag) != 0) ++n;
    return n;
}

// Gives a point fixed to the lure's body, not its centre: with all angles 0 it is the position
// plus (0.6, -0.45, 0). Without a lure it gives the origin, which a caller cannot tell from a real
// position.
void GetLurePosition(VECTOR* out) {
    Task* lure = FishingWork.lure;
    if (lure == nullptr || lure->work == nullptr) {
        *out = {0.0f, 0.0f, 0.0f};
        return;
    }
    const TaskWork* w = lure->work;
    MATRIX m;
    hxUnitMatrix(&m);
    // The rotations do not commute, so the order Z, X, Y and the negated yaw must stay as they are
    // for the point to follow the body.
    hxRotateZ(&m, w->angle.z);
    hxRotateX(&m, w->angle.x);
    hxRotateY(&m, -w->angle.y);
    const VECTOR hook{0.6f, -0.45f, 0.0f};
    VECTOR p{};
    hxTransformPoint(&m, &hook, &p);
    *out = {p.x + w->position.x, p.y + w->position.y, p.z + w->position.z};
}

float GetWaterHeight() {
    return FishingWork.waterHeight;
}

float GetLineLength() {
    return FishingWork.lineLength;
}

// Rolls once, gives the reward itself and returns the item number, or -1 for nothing.
int32_t RollCastItem() {
    const float r = Random();
    for (const ItemRow& row : kItemRows) {
        if (r > row.sum) continue;
        switch (row.item) {
        case 2:
            AddRings(5);
            PlaySE(kSoundRings, nullptr, 1, 0);
            break;
        case 3:
            AddRings(10);
            PlaySE(kSoundRings, nullptr, 1, 0);
            break;
        case 4:
            // The product is cut down to an index from 0 to 5: a second roll of 0.5 gives 3, which
            // is 15 rings.
            AddRings(kRandomRingAmounts[static_cast<int32_t>(Random() * 6.0f)]);
            PlaySE(kSoundRings, nullptr, 1, 0);
            break;
        case 6:
            AddLives(1);
            break;
        default:
            break;
        }
        return row.item;
    }
    return -1;
}
