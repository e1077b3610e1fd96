// The fish and the fish generators.
#include "characters/fish.h"

#include "Advertise/fishingservices.h"
#include "angleutil.h"
#include "characters/carryturn.h"
#include "characters/creatures.h"
#include "characters/dunmo.h"
#include "characters/fishing.h"
#include "collision/collision.h"
#include "collision/landsweep.h"
#include "content/fishart.h"
#include "gameheap.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "soundqueue.h"
#include "task.h"
#include "vibration.h"

#include <cmath>

namespace {

// Spawns fish near player 0 and runs each as a state machine, from swimming through bite and fight
// to being held or sent home. A generator links to its fish through a user slot, becomes ready
// again when FishDestruct clears it, and rests after a landed catch. FishInit rolls kind, scale,
// size class and weight in that order, then FishExec handles one state per call. A hooked fish
// takes its position from the lure and trades flags with the fishing actions through FishingWork.
// Generator and fish point at each other, so each destructor clears the other's pointer.
struct KindRow {
    float length;
    float smallest;
    float largest;
    float baseWeight;
};
// Indexed by kind; row 0 also serves kinds outside 0 to 15. smallest and largest are scale factors
// on length: kind 1 runs from 7.5 * 0.8 = 6 to 7.5 * 2.1333, about 16. baseWeight is 100 times the
// length in each row.
constexpr KindRow kKinds[16] = {
    {5.0f, 1.0f, 1.0f, 500.0f},         {7.5f, 0.8f, 2.1333f, 750.0f},
    {8.5f, 0.7059f, 1.8824f, 850.0f},   {10.5f, 0.7619f, 1.9048f, 1050.0f},
    {8.0f, 0.75f, 2.0f, 800.0f},        {8.0f, 0.75f, 2.0f, 800.0f},
    {11.0f, 0.7273f, 1.8182f, 1100.0f}, {7.0f, 0.8571f, 2.5714f, 700.0f},
    {12.0f, 0.5f, 1.3333f, 1200.0f},    {9.0f, 0.6667f, 1.7778f, 900.0f},
    {13.0f, 0.6154f, 1.5385f, 1300.0f}, {13.0f, 0.6154f, 1.5385f, 1300.0f},
    {10.0f, 0.6f, 1.6f, 1000.0f},       {15.5f, 0.3871f, 1.0323f, 1550.0f},
    {16.0f, 0.375f, 1.0f, 1600.0f},     {14.0f, 0.5714f, 1.4286f, 1400.0f},
};

// The order matters in these lists: generators name an entry by its 1-based place, and
// FishPickKind holds back the last entry until the lure level reaches 4.
constexpr int16_t kLevel1Kinds[] = {1, 14, 4, 5, 10, 11, 12, 6};
constexpr int16_t kLevel3Kinds[] = {2, 9, 12};
constexpr int16_t kLevel8Kinds[] = {2, 10, 11, 13, 12, 7};
constexpr int16_t kOtherKinds[] = {15, 8, 14, 10, 11, 3};
constexpr float kLureFactors[5] = {1.0f, 1.1f, 1.05f, 1.15f, 1.2f};
constexpr int32_t kAllUpgrades = 4;

enum : uint8_t { kGeneratorSetUp = 0, kGeneratorReady = 1, kGeneratorLinked = 2, kGeneratorResting = 3 };
constexpr int32_t kMaxLiveFish = 4; // more than this many live: no spawn
constexpr float kSpawnRange = 400.0f;
// A roll above this skips the frame, so a generator that passes its other tests spawns on roughly
// three frames in ten.
constexpr float kSpawnSkip = 0.3f;
constexpr int32_t kRestFrames = 18000;
constexpr int32_t kLevel12 = 12;
constexpr int32_t kFightLevel = 8;
constexpr int32_t kTrophyLevel = 3;
constexpr int16_t kTrophyLevelKind = 12;
constexpr float kTrophyLevelLargest = 2.0f;
constexpr int32_t kRecordRoll = 2350;

constexpr float kFishRange = 400.0f;
constexpr int16_t kStrikeWindow = 45;
constexpr int16_t kDragFrames = 120;
constexpr int32_t kTurnStep = 128;
constexpr int32_t kFacingSlack = 4096;
constexpr float kFishRadius = 5.5f;
constexpr float kMoveSpeed = 0.4f;
constexpr float kBelowSurface = 0.1f;
constexpr float kHome = 3.0f;
constexpr float kLongLineFight = 100.0f;
constexpr int32_t kSettleAbove = 79;
constexpr int32_t kSettleBelow = 128;
constexpr int32_t kSoundStrike = 1414;
constexpr int32_t kSoundSplash = 846;
constexpr float kDisplayRadius = 5.0f;
constexpr uint32_t kFishCollisionKind = 4;
const CollisionShape kFishShape = {0,    ShapeSphere, 0x77, 0,    0,        {0.0f, 0.0f, 0.0f},
                                   3.0f, 0.0f,        0.0f, 0.0f, {0, 0, 0}};

// The level/act code the generators were set up in (one for all of them).
int32_t g_generatorLevelAct = -1;

float Random() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

// Packs level and act into one number, so level 3 act 1 is 0x301. Generators and fish compare it
// to notice that the stage has changed.
int32_t LevelAct() {
    const GameStateWords& gs = GetGameState();
    return gs.level << 8 | gs.act;
}

uint16_t& Flags() {
    return FishingWork.fishingFlags;
}

void ClearFlags(uint16_t bits) {
    Flags() &= static_cast<uint16_t>(~bits);
}

float Distance(const VECTOR& a, const VECTOR& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The shortest signed turn from b to a, right across zero: 0x0100 against 0xFF00 gives 512, not
// -65024.
int32_t SignedDiff(int32_t a, int32_t b) {
    return static_cast<int16_t>((a - b) & 0xFFFF);
}

VECTOR TurnY(const VECTOR& v, int32_t y) {
    MATRIX m;
    hxUnitMatrix(&m);
    hxRotateY(&m, y);
    VECTOR out{};
    hxTransformVector(&m, &v, &out);
    return out;
}

const TaskWork* Player0() {
    return PlayerTasks[0] != nullptr ? PlayerTaskWorks[0] : nullptr;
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

int32_t LureHeading() {
    Task* lure = FishingWork.lure;
    return lure != nullptr && lure->motionWork != nullptr ? lure->motionWork->words[LureWordHeading].i : 0;
}

void KindList(const int16_t** list, int32_t* count) {
    switch (GetGameState().level) {
    case 1:
        *list = kLevel1Kinds;
        *count = 8;
        break;
    case 3:
        *list = kLevel3Kinds;
        *count = 3;
        break;
    case 8:
        *list = kLevel8Kinds;
        *count = 6;
        break;
    default:
        *list = kOtherKinds;
        *count = 6;
        break;
    }
}

// Also stores the variant in subMode, which FishDisplay uses to pick the extra part of kind 8.
void SetMotion(Task* fish, FishMotion which, uint8_t variant) {
    CreatureWork& c = CreatureWorkOf(fish);
    const FishKindArt* art = GetFishKindArt(c.kind);
    fish->work->subMode = variant;
    CreatureSetAction(fish, ACTION{art != nullptr ? art->model : nullptr, GetFishMotion(c.kind, which)});
}

void FishAnimStep(Task* fish) {
    CreatureWork& c = CreatureWorkOf(fish);
    // Motions play at half a frame per call and start over from 0 at their end.
    c.frame += 0.5f;
    if (c.action.motion != nullptr && c.frame >= static_cast<float>(c.action.motion->frameCount))
        c.frame = 0.0f;
}

// Sweeps `d` from the fish's position with the fish radius; 1 on a land contact (d is what is left).
int32_t Sweep(Task* fish, VECTOR* d) {
    // Works on a copy of the position, so the sweep changes the caller's displacement but does not
    // move the fish.
    VECTOR pos = fish->work->position;
    ANGLE3 slope{};
    return SweepSphereOnLand(&pos, d, &slope, kFishRadius);
}

// Takes one step toward the target. 1 means carry on, including when the fish is still turning and
// has not moved; 0 means there is no target or land is in the way.
int32_t FishMoveToward(Task* fish, const VECTOR* target) {
    if (target == nullptr) return 0;
    TaskWork* w = fish->work;
    // More than 4096 units (22.5 degrees) off the wanted heading, the fish waits for its turn to
    // catch up.
    if (std::abs(SignedDiff(w->angle.y, Wanted(fish))) > kFacingSlack) return 1;
    VECTOR dir{target->x - w->position.x, target->y - w->position.y, target->z - w->position.z};
    const float len = std::sqrt(dir.x * dir.x + dir.y * dir.y + dir.z * dir.z);
    VECTOR& v = fish->motionWork->speed;
    v = len > 0.0f ? VECTOR{dir.x / len * kMoveSpeed, dir.y / len * kMoveSpeed, dir.z / len * kMoveSpeed}
                   : VECTOR{0.0f, 0.0f, 0.0f};
    if (Sweep(fish, &v) != 0) return 0;
    // The sweep covers the full 0.4, but the fish moves half of what is left, at most 0.2 per
    // call.
    v = {v.x * 0.5f, v.y * 0.5f, v.z * 0.5f};
    w->position = {w->position.x + v.x, w->position.y + v.y, w->position.z + v.z};
    // Holds the fish at least 0.1 below the surface height stored when it went for the lure.
    const float top = SurfaceY(fish) - kBelowSurface;
    if (w->position.y > top) w->position.y = top;
    return 1;
}

// Headings here point along the fish's local -x, which is why 0xC000 is added. A target straight
// along +x gives atan2 of -90 degrees, -0x4000, and so 0x8000: half a turn from -x.
int32_t AngleToward(const VECTOR& from, const VECTOR& to) {
    constexpr float kUnits = 65536.0f / 6.283184f;
    return (static_cast<int32_t>(std::atan2(from.x - to.x, from.z - to.z) * kUnits) + 0xC000) & 0xFFFF;
}

// Steps the shorter way round: from 0xFF00 to 0x0100 the difference is 0xFE00, above 0x8000, so
// the angle goes up through zero. It does not stop at the wanted angle, so callers need a
// tolerance to settle.
int32_t TurnBy(int32_t y, int32_t wanted, int32_t step) {
    const bool up = ((y - wanted) & 0xFFFF) > 0x8000;
    return (y + (up ? step : -step)) & 0xFFFF;
}

// The y angle stepped toward the wanted heading by comparing them as plain numbers.
int32_t StepPlain(int32_t y, int32_t wanted, int32_t step) {
    return (y < wanted ? y + step : y - step) & 0xFFFF;
}

Task* Generator(Task* fish) {
    FishSpawnRecord* s = CreatureWorkOf(fish).spawn;
    return s != nullptr ? s->generator : nullptr;
}

int32_t FishReturnHome(Task* fish) {
    Task* g = Generator(fish);
    // A fish whose generator is gone counts as home where it is.
    if (g == nullptr || g->work == nullptr) return 1;
    TaskWork* w = fish->work;
    const VECTOR home = g->work->position;
    Wanted(fish) = AngleToward(w->position, home);
    w->angle.y = TurnBy(w->angle.y, Wanted(fish), kTurnStep);
    fish->motionWork->speed = {0.0f, 0.0f, 0.0f};
    // Measured before the move, so the fish snaps to its home on the call after it has come within
    // 3 units. The wanted angle then becomes the generator's own, which FishTurningHome turns to.
    const bool near = Distance(w->position, home) < kHome;
    FishMoveToward(fish, &home);
    if (!near) return 0;
    w->position = home;
    Wanted(fish) = g->work->angle.y & 0xFFFF;
    return 1;
}

// Does nothing unless this fish holds the hook, since clearing the shared flags would otherwise
// free another fish.
void ReleaseHook(Task* fish) {
    if (FishingWork.fish != fish) return;
    ClearFlags(FISH_HOOKED | LINE_TOO_LONG | FISH_DRAGS_LURE);
    FishingWork.fish = nullptr;
}

// Back to the swim; 1 when the fish was destroyed (it was above the surface).
bool FishReset(Task* fish) {
    fish->work->mode = FishSwimming;
    ReleaseHook(fish);
    // Each loss costs one point of interest, but a value of 1 or less is left as it is.
    if (Interest(fish) > 1.0f) Interest(fish) -= 1.0f;
    SetMotion(fish, FishMotion::kSwim, 0);
    if (fish->work->position.y > SurfaceY(fish)) {
        DestroyTask(fish);
        return true;
    }
    return false;
}

// Unlike FishReset this sends the fish back to its generator first; FishReset follows once it has
// turned into place there.
void FishLoseHook(Task* fish) {
    fish->work->mode = FishGoingHome;
    ReleaseHook(fish);
    if (Interest(fish) > 1.0f) Interest(fish) -= 1.0f;
    SetMotion(fish, FishMotion::kSwim, 0);
}

// Moves a hooked fish for one frame: it sets a pull speed, reacts to land and then copies the
// lure's position. It also runs the shared userWord countdown, the strike window while bitten and
// the drag time in a fight.
void FishHookedDrift(Task* fish) {
    TaskWork* w = fish->work;
    const bool drags = (Flags() & FISH_DRAGS_LURE) != 0;
    VECTOR& v = fish->motionWork->speed;
    // While dragging, about half the calls use the stronger pull of 0.8, which makes the drag
    // uneven.
    v = TurnY(VECTOR{drags && Random() < 0.5f ? -0.8f : -0.4f, -0.002f, 0.0f}, w->angle.y);
    // A land contact that leaves an upward speed turns the fish round for 64 frames. Only a
    // fighting fish changes state; a bitten one keeps waiting for the strike.
    if (Sweep(fish, &v) != 0 && v.y > 0.0f) {
        CreatureWorkOf(fish).turnTimer = 64;
        Wanted(fish) = (Wanted(fish) + 0x8000) & 0xFFFF;
        if (w->mode == FishFighting) w->mode = FishTurnedAround;
        ClearFlags(FISH_DRAGS_LURE);
        v = {0.0f, 0.0f, 0.0f};
    }
    v = {v.x * 0.5f, v.y * 0.5f, v.z * 0.5f};
    // The lure decides where the fish is; the speed computed above is not added to the position
    // here.
    GetLurePosition(&w->position);
    if (w->userWord != 0) --w->userWord;
    // Uses the drag flag as it was on entry, so a bitten fish whose window runs out without
    // dragging keeps its motion.
    if (w->userWord == 0 && drags) {
        ClearFlags(FISH_DRAGS_LURE);
        SetMotion(fish, FishMotion::kPull, 2);
    }
}

// The chance grows with weight and is 0.2 higher in the first 900 fight frames. A weight of 1400
// gives 0.1, or 0.3 early on; below 600 the base is negative, so late in a fight such a fish
// starts no more drags.
float DragChance(Task* fish) {
    float p = (fish->motionWork->weight - 600.0f) / 8000.0f;
    if (FishingWork.fightFrames <= 899) p += 0.2f;
    return p;
}

// userWord holds the drag's 120 frames, and FishHookedDrift counts it down and clears the flag.
// The sound is given the same length.
void StartDrag(Task* fish) {
    fish->work->userWord = kDragFrames;
    Flags() |= FISH_DRAGS_LURE;
    SetMotion(fish, FishMotion::kPull, 2);
    PlaySEFollow(kSoundSplash, fish->work, 1, 0, kDragFrames, fish->work);
    StartVibration(0, 4);
}

int32_t NewTurnFrames() {
    return static_cast<int32_t>(60.0f + 60.0f * Random());
}

// Three sixteenths of a turn, 67.5 degrees, to either side with about equal chance.
int32_t SideStep() {
    return Random() < 0.5f ? 0x3000 : -0x3000;
}

// Steers toward the wanted heading until turnTimer runs out, then picks a new one to either side
// of the lure's heading and rolls for a drag. Each leg lasts about 60 to 120 frames.
void FishFightTurn(Task* fish) {
    TaskWork* w = fish->work;
    CreatureWork& c = CreatureWorkOf(fish);
    if (--c.turnTimer > 0) {
        if (Flags() & FISH_DRAGS_LURE) CreatureAvoidPlayer(fish, &w->position);
        w->angle.y = StepPlain(w->angle.y, Wanted(fish), 256);
        return;
    }
    if (w->mode == FishTurnedAround) w->mode = FishFighting;
    c.turnTimer = static_cast<int16_t>(NewTurnFrames());
    Wanted(fish) = (LureHeading() + SideStep()) & 0xFFFF;
    if (DragChance(fish) > Random()) {
        // A drag still counting down is left to finish instead of being started afresh.
        if (w->userWord == 0) StartDrag(fish);
    } else {
        StartVibration(0, 5);
    }
}

// Runs after land turned the fish round. It turns at twice the fighting rate until the timer ends,
// then returns to fighting with a heading on the far side of the lure's and a fresh roll for a
// drag.
void FishFightRun(Task* fish) {
    TaskWork* w = fish->work;
    CreatureWork& c = CreatureWorkOf(fish);
    if (--c.turnTimer <= 0) {
        w->mode = FishFighting;
        c.turnTimer = static_cast<int16_t>(NewTurnFrames());
        Wanted(fish) = (LureHeading() + 0x8000 + SideStep()) & 0xFFFF;
        if (DragChance(fish) > Random()) {
            StartDrag(fish);
        } else {
            ClearFlags(FISH_DRAGS_LURE);
            StartVibration(0, 5);
            SetMotion(fish, FishMotion::kPull, 2);
        }
    }
    w->angle.y = StepPlain(w->angle.y, Wanted(fish), 512);
    GetLurePosition(&w->position);
    fish->motionWork->speed = {0.0f, 0.0f, 0.0f};
}

// Returns 1 when the run should end, on a land contact or when the line is long enough. That
// length depends on size class: 130, 160 or 190.
int32_t FishRunOut(Task* fish) {
    TaskWork* w = fish->work;
    VECTOR& v = fish->motionWork->speed;
    v = TurnY(VECTOR{-0.3f, 0.0f, 0.0f}, w->angle.y);
    const int32_t hit = Sweep(fish, &v);
    GetLurePosition(&w->position);
    if (GetLineLength() > 130.0f + 30.0f * CreatureWorkOf(fish).sizeClass) return 1;
    return hit != 0 ? 1 : 0;
}

void FishInHands(Task* fish) {
    const TaskWork* p = Player0();
    const PlayerWork* player = PlayerWorks[0];
    if (p == nullptr || player == nullptr) return;
    CreatureWork& c = CreatureWorkOf(fish);
    const FishKindArt* art = GetFishKindArt(c.kind);
    // The same size split as the catch poses in DunmoCatchStart, so the hand offset fits the
    // animation being played.
    const int32_t size = c.sizeClass <= 0.0f ? 0 : c.sizeClass <= 1.0f ? 1 : 2;
    const VECTOR off = art != nullptr ? art->handOffset[size] : VECTOR{0.0f, 0.0f, 0.0f};
    const VECTOR& hand = player->nodePos[0];
    const VECTOR local{hand.x + off.x, hand.y + off.y + player->params.centreHeight, hand.z + off.z};
    const VECTOR out = CarrierTurnedPoint(p, local);
    TaskWork* w = fish->work;
    w->position = {p->position.x + out.x, p->position.y + out.y, p->position.z + out.z};
    // The smallest fish hangs with a quarter turn in z. FishDisplay applies y, then z, then x, so
    // after that quarter turn the player's heading has to go into x instead of y.
    if (size == 0)
        w->angle = {(0x4000 - p->angle.y) & 0xFFFF, w->angle.y, 0x4000};
    else
        w->angle = {0, (0x4000 - p->angle.y) & 0xFFFF, 0};
}

void Land(Task* fish) {
    fish->work->mode = FishLandedState;
    fish->work->angle = {0, 0, 0x4000};
    SetMotion(fish, FishMotion::kSwim, 0);
}

// The checks every fight state makes first; true when they decided the frame.
bool FightChecks(Task* fish) {
    CountFightFrames();
    // Landed is tested before the two losing flags, so a catch stands even if the line gave out in
    // the same frame.
    if (Flags() & FISH_LANDED) {
        Land(fish);
        return true;
    }
    if (Flags() & (LINE_TOO_LONG | TENSION_MAXED)) {
        FishLoseHook(fish);
        return true;
    }
    return false;
}

// Starts the fight. With more than 100 of line out, or on level 8, the fish fights at once;
// otherwise it first runs out, dragging the lure.
void Strike(Task* fish) {
    TaskWork* w = fish->work;
    // DragChance reads this count, so zeroing it gives each new fight its early bonus.
    FishingWork.fightFrames = 0;
    if (GetLineLength() > kLongLineFight || GetGameState().level == kFightLevel) {
        w->mode = FishFighting;
    } else {
        w->mode = FishRunningOut;
        Flags() |= FISH_DRAGS_LURE;
    }
    PlaySE(kSoundStrike, w, 1, 0);
    VibrateBySizeClass(fish);
    ShowSlideInBanner();
    SetMotion(fish, FishMotion::kPull, 2);
}

} // namespace

// The generator ---------------------------------------------------------------------------------------------

Task*& GeneratorFishSlot(Task* generator) {
    return *reinterpret_cast<Task**>(&generator->work->user1.p);
}

// Keeps at most one linked fish per generator: ready spawns one, linked waits for it, and resting
// delays the next after a catch.
void FishGeneratorExec(Task* generator) {
    TaskWork* w = generator->work;
    switch (w->mode) {
    case kGeneratorSetUp:
        generator->destructor = [](Task* g) {
            // Its fish must not write into the record of a task that is gone.
            Task* fish = GeneratorFishSlot(g);
            if (fish != nullptr && fish->work3 != nullptr && CreatureWorkOf(fish).spawn != nullptr)
                CreatureWorkOf(fish).spawn->generator = nullptr;
        };
        w->mode = kGeneratorReady;
        GeneratorFishSlot(generator) = nullptr;
        // Shared by the generators, and each setup overwrites it. A ready generator stops spawning
        // as soon as the current level and act differ.
        g_generatorLevelAct = LevelAct();
        break;
    case kGeneratorReady: {
        const TaskWork* p = Player0();
        // The cheap gates come first: same stage, no more than four fish live, player 0 within 400
        // and nothing on the hook.
        if (LevelAct() != g_generatorLevelAct || FishingWork.liveFishCount > kMaxLiveFish || p == nullptr ||
            Distance(p->position, w->position) > kSpawnRange || (Flags() & FISH_HOOKED))
            break;
        if (Random() > kSpawnSkip) break;
        // On level 12 a generator with a nonzero scale.y stays idle until level12Enable is set.
        // The scale fields are settings here, not sizes.
        if (GetGameState().level == kLevel12 && w->scale.y != 0.0f && FishingWork.level12Enable == 0) break;
        // A failed spawn leaves the generator ready, so it tries again on a later frame.
        if (Task* fish = FishSpawn(generator)) {
            GeneratorFishSlot(generator) = fish;
            w->mode = kGeneratorLinked;
            ++FishingWork.liveFishCount;
        }
        break;
    }
    case kGeneratorLinked: {
        Task* fish = GeneratorFishSlot(generator);
        // FishDestruct empties the slot, so a fish that was lost or went out of range frees the
        // generator without the long rest.
        if (fish == nullptr) {
            w->mode = kGeneratorReady;
        } else if (fish == FishingWork.fish && (Flags() & FISH_HOOKED) && (Flags() & FISH_LANDED)) {
            w->mode = kGeneratorResting;
            w->user0.i = kRestFrames;
        }
        break;
    }
    case kGeneratorResting:
        if (--w->user0.i <= 0) w->mode = kGeneratorReady;
        break;
    default:
        break;
    }
}

void FishGeneratorExecB(Task* generator) {
    FishGeneratorExec(generator);
}

// Builds a fish at the generator's place and gives it a heap-allocated spawn record, which the
// fish owns and FishDestruct frees. Returns null with nothing left behind if either allocation
// fails.
Task* FishSpawn(Task* generator) {
    Task* fish = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork | kTaskFlagWork3, 3, FishInit);
    if (fish == nullptr) return nullptr;
    const TaskWork* g = generator->work;
    fish->work->position = g->position;
    fish->work->angle = g->angle;
    CreatureWorkOf(fish) = CreatureWork{};
    auto* spawn = static_cast<FishSpawnRecord*>(GameCalloc(1, sizeof(FishSpawnRecord)));
    if (spawn == nullptr) {
        FreeTask(fish);
        return nullptr;
    }
    *spawn = FishSpawnRecord{generator, LevelAct()};
    CreatureWork& c = CreatureWorkOf(fish);
    c.spawn = spawn;
    // A nonzero scale.x names the kind by its place in the level's list. At 0 the kind is left to
    // FishInit.
    if (g->scale.x != 0.0f) FishPickKind(static_cast<int32_t>(g->scale.x), fish);
    c.trophyFish = g->scale.z != 0.0f ? 1 : 0;
    fish->destructor = FishDestruct;
    return fish;
}

// n counts from 1, so on level 3 a value of 2 gives kind 9. Anything outside the list gives a
// random entry.
void FishPickKind(int32_t n, Task* fish) {
    const int16_t* list = nullptr;
    int32_t count = 0;
    KindList(&list, &count);
    int16_t kind;
    if (n >= 1 && n <= count) {
        kind = list[n - 1];
    } else {
        // Below lure level 4 the last entry is left out of the roll; on level 3 that leaves kinds
        // 2 and 9. A generator that names the entry directly can still produce it.
        const int32_t pool = GetLureLevel() >= kAllUpgrades ? count : count - 1;
        int32_t i = static_cast<int32_t>(Random() * static_cast<float>(pool));
        // Keeps the index inside the list even if the product rounds up to the pool size.
        if (i >= pool) i = pool - 1;
        kind = list[i];
    }
    CreatureWorkOf(fish).kind = kind;
}

void FishRollScale(Task* fish) {
    CreatureWork& c = CreatureWorkOf(fish);
    const KindRow& k = kKinds[c.kind >= 0 && c.kind <= 15 ? c.kind : 0];
    const float s0 = k.smallest;
    float s1 = k.largest;
    if (GetGameState().level == kTrophyLevel && c.kind == kTrophyLevelKind) s1 = kTrophyLevelLargest;
    float scale;
    // An ordinary fish is below or above scale 1 with equal chance, however lopsided the range.
    // For kind 1 that is 0.8 to 1 or 1 to 2.1333, while a trophy fish starts at twice the
    // smallest, 1.6.
    if (c.trophyFish == 0) {
        if (Random() < 0.5f)
            scale = s0 + Random() * (1.0f - s0);
        else
            scale = 1.0f + Random() * (s1 - 1.0f);
    } else {
        scale = 2.0f * s0 + Random() * (s1 - 2.0f * s0);
    }
    int32_t level = GetLureLevel();
    // The clamp keeps the index within the five lure factors.
    if (level < 0) level = 0;
    if (level > 4) level = 4;
    c.scale = scale * kLureFactors[level];
}

void FishSizeClass(Task* fish) {
    CreatureWork& c = CreatureWorkOf(fish);
    const float length = kKinds[c.kind >= 0 && c.kind <= 15 ? c.kind : 0].length * c.scale;
    // Kind 1 at scale 1.5 is 7.5 * 1.5 = 11.25 long and so class 1. The class decides the hand
    // pose, the length of a run and whether a strike needs a pull.
    c.sizeClass = length < 10.0f ? 0.0f : length < 14.0f ? 1.0f : 2.0f;
}

void FishRollWeight(Task* fish) {
    CreatureWork& c = CreatureWorkOf(fish);
    const KindRow& k = kKinds[c.kind >= 0 && c.kind <= 15 ? c.kind : 0];
    // Rounds up to a multiple of 10: 750 * 1.5 = 1125 becomes 1130.
    float w = 10.0f * std::ceil(k.baseWeight * c.scale * 0.1f);
    // The heaviest this kind can normally be, with 1.2 as the largest lure factor.
    const float top = 10.0f * std::ceil(k.largest * k.baseWeight * 1.2f * 0.1f);
    const int32_t best = FishingWork.bestWeight;
    // Once the best weight is 2350 or more, a roll that heavy is made again between this kind's
    // top and 20 above the best, so a record stays within reach.
    if (best >= kRecordRoll && w >= static_cast<float>(kRecordRoll))
        w = 10.0f * std::ceil((top + Random() * (static_cast<float>(best) + 20.0f - top)) * 0.1f);
    fish->motionWork->weight = w;
}

void FishInit(Task* fish) {
    fish->exec = FishExec;
    fish->display = FishDisplay;
    fish->destructor = FishDestruct;
    CreatureWork& c = CreatureWorkOf(fish);
    // Kind 0 is rolled again too, so a fish whose generator named no kind gets a random one here.
    if (c.kind < 1 || c.kind > 15) FishPickKind(0, fish);
    FishRollScale(fish);
    FishSizeClass(fish);
    FishRollWeight(fish);
    SetMotion(fish, FishMotion::kSwim, 0);
}

void FishExec(Task* fish) {
    TaskWork* w = fish->work;
    CreatureWork& c = CreatureWorkOf(fish);
    // A fish from another level or act is removed before anything else touches the stage's state.
    if (c.spawn != nullptr && c.spawn->levelAct != LevelAct()) {
        DestroyTask(fish);
        return;
    }
    const uint8_t state = w->mode;
    if (Task* lure = FishingWork.lure) {
        // With a lure out, a fish that is not yet after it goes when it is over 400 away or when
        // another fish is hooked.
        if (state <= FishTurningHome && (Distance(w->position, lure->work->position) > kFishRange ||
                                         ((Flags() & FISH_HOOKED) && FishingWork.fish != fish))) {
            DestroyTask(fish);
            return;
        }
    } else {
        const TaskWork* p = Player0();
        if ((state == FishSwimming && (p == nullptr || Distance(w->position, p->position) > kFishRange)) ||
            state >= FishGoingHome) {
            DestroyTask(fish);
            return;
        }
    }
    if (state == FishLandedState) {
        FishInHands(fish);
        FishAnimStep(fish);
        FishDisplay(fish);
        if (DunmoNotFishing(nullptr)) DestroyTask(fish);
        return;
    }
    if (state > FishLandedState) return;
    FishAnimStep(fish);
    FishDisplay(fish);
    switch (state) {
    case FishSetUp:
        CreateCollision(fish, &kFishShape, 1, kFishCollisionKind);
        w->mode = FishSwimming;
        break;
    case FishSwimming:
        if (FishingWork.lure != nullptr && CreatureClaimHook(fish) == 1 && CreatureBiteTest(fish) == 1) {
            w->mode = FishGoingForLure;
            // The surface height is taken once here, and FishMoveToward and FishReset rely on it
            // afterwards.
            SurfaceY(fish) = GetWaterHeight();
        }
        CreatureTurnTimer(fish);
        CreatureSwim(fish);
        break;
    case FishGoingHome:
        if (FishReturnHome(fish)) w->mode = FishTurningHome;
        break;
    case FishTurningHome: {
        w->angle.y = TurnBy(w->angle.y, Wanted(fish), kTurnStep);
        fish->motionWork->speed = {0.0f, 0.0f, 0.0f};
        // The y angle and the wanted heading compared as a signed 16-bit difference, so that headings
        // of 0x8000 and above settle too.
        const int32_t d = SignedDiff(w->angle.y, Wanted(fish));
        // TurnBy moves 128 at a time and can step past the heading, so a difference from -127 to
        // 79 counts as arrived and is snapped to it.
        if (d <= kSettleAbove && d > -kSettleBelow) {
            w->angle.y = Wanted(fish) & 0xFFFF;
            // This may destroy the fish, so nothing after it in this call may use the task.
            FishReset(fish);
        }
        break;
    }
    case FishGoingForLure:
        // The claim is asked for again on each frame; losing it, or being stopped by land in
        // FishMoveToward, sends the fish home.
        if (CreatureClaimHook(fish) == 1) {
            if (CreatureAtLure(fish)) {
                Flags() |= FISH_HOOKED;
                w->mode = FishBitten;
                Wanted(fish) = (LureHeading() - 0x8000) & 0xFFFF;
                VibrateBySizeClass(fish);
                SetMotion(fish, FishMotion::kBite, 1);
                // Starts the 45-frame strike window, which FishHookedDrift counts down while the
                // fish is bitten.
                w->userWord = kStrikeWindow;
                fish->motionWork->speed = {0.0f, 0.0f, 0.0f};
                break;
            }
            CreatureTurnToLure(fish);
            const Task* lure = FishingWork.lure;
            if (lure != nullptr && FishMoveToward(fish, &lure->work->position) == 1) break;
        }
        FishLoseHook(fish);
        break;
    case FishBitten:
        if (Flags() & FISH_LANDED) {
            Land(fish);
            break;
        }
        if ((Flags() & (LINE_TOO_LONG | TENSION_MAXED)) || w->userWord == 0) {
            FishLoseHook(fish);
            break;
        }
        // A class 0 fish strikes by itself; larger ones need the player's pull within the window.
        if ((Flags() & PULL_STANCE) || c.sizeClass == 0.0f) Strike(fish);
        FishHookedDrift(fish);
        break;
    case FishFighting:
        if (FightChecks(fish)) break;
        FishFightTurn(fish);
        FishHookedDrift(fish);
        break;
    case FishTurnedAround:
        if (FightChecks(fish)) break;
        FishFightRun(fish);
        break;
    case FishRunningOut:
        if (FightChecks(fish)) break;
        w->angle.y = StepPlain(w->angle.y, Wanted(fish), 256);
        if (FishRunOut(fish) == 1) w->mode = FishFighting;
        break;
    default:
        break;
    }
}

void FishDisplay(Task* fish) {
    if (DrawsSkipped()) return;
    const TaskWork* w = fish->work;
    if (!IsSphereVisible(&w->position, kDisplayRadius)) return;
    CreatureWork& c = CreatureWorkOf(fish);
    const FishKindArt* art = GetFishKindArt(c.kind);
    if (art == nullptr || c.action.object == nullptr || c.action.motion == nullptr) return;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxScale(nullptr, c.scale, c.scale, c.scale);
    // The extra half turn makes the model face along the heading used for movement.
    hxRotateY(nullptr, w->angle.y + 0x8000);
    hxRotateZ(nullptr, w->angle.z);
    hxRotateX(nullptr, w->angle.x);
    hxTranslate(nullptr, art->drawOffset.x, art->drawOffset.y, art->drawOffset.z);
    if (art->texList != nullptr) SetTexList(art->texList);
    DrawAction(&c.action, c.frame);
    if (c.kind == 8) {
        if (TEXLIST* list = GetFishExtraTexList()) SetTexList(list);
        DrawObject(GetFishExtraPart(w->subMode));
    }
    hxPopMatrix1();
}

void FishDestruct(Task* fish) {
    if (fish->work3 == nullptr) return;
    CreatureWork& c = CreatureWorkOf(fish);
    if (FishingWork.fish == fish) FishingWork.fish = nullptr;
    FishSpawnRecord* spawn = c.spawn;
    if (spawn == nullptr) return;
    // The slot is emptied only if it still names this fish, since the generator may have spawned
    // another after its rest.
    if (spawn->levelAct == LevelAct() && spawn->generator != nullptr && spawn->generator->work != nullptr &&
        GeneratorFishSlot(spawn->generator) == fish)
        GeneratorFishSlot(spawn->generator) = nullptr;
    // Reached only by fish with a spawn record, matching the count the generator raised for them.
    if (FishingWork.liveFishCount > 0) --FishingWork.liveFishCount;
    GameFree(spawn);
    // With the pointer cleared, a second run returns early instead of freeing the record twice.
    c.spawn = nullptr;
}
