// Brudo's digging: the dig check, sinking in and coming out with the dirt they throw up, the draw of the
// find and the odds that depend on where he digs.
#include "angleutil.h"
#include "characters/actionkit.h"
#include "characters/brudostate.h"
#include "characters/hunt.h"
#include "collision/collision.h"
#include "collision/landcollision.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/trig.h"
#include "objects/effects.h"
#include "objects/itembox.h"
#include "pad.h"
#include "player/brudoeffects.h"
#include "player/playerframe.h"
#include "player/playerwork.h"
#include "soundqueue.h"
#include "task.h"
#include "vibration.h"

#include <cmath>
#include <cstdlib>

// Shared between BrudoUpdateDigOdds, which fills it from Brudo's position, and BrudoDigResult,
// which draws from it. While it is still all zero, a draw above 0 ends at outcome 0, which finds
// nothing.
float BrudoDigOdds[kBrudoDigOutcomes] = {};

namespace {

// These two are indexes into PadButtonMasks, not button bits.
constexpr int kAttackMask = 0;
constexpr int kJumpMask = 1;
constexpr uint16_t kUpgradePunch = 0x0020;
constexpr uint16_t kUpgradeDig = 0x0040;
constexpr uint32_t kDiggableObject = 0x2000000;
constexpr uint32_t kDiggable = 0x100;
constexpr uint32_t kUndiggable = 0x8000000;
// Start value for the nearest-hit search; a land hit must be closer than this to count.
constexpr float kFarAway = 1000000.0f;
constexpr int32_t kEffectLevel = 6;

// Dirt needs a count above 25 that is also a multiple of 8, so the first ring flies at 32.
constexpr int16_t kDigInThrowFrom = 25;
constexpr int16_t kDigSinkFrom = 40;
// Sinking takes about fifty calls to pass -20; coming up at 2.0 per call takes about ten.
constexpr float kDigSinkStep = 0.4f;
constexpr float kDigBottom = -20.0f;
constexpr float kDigRiseStep = 2.0f;
constexpr float kLeaveHoleRise = 2.0f;
// The angle between clods in a ring: 65536 / 2048 gives 32 clods going in, 65536 / 8192 gives 8
// coming out.
constexpr int32_t kDigInSpread = 2048;
constexpr int32_t kDigOutSpread = 8192;
constexpr float kDigInThrow = 1.0f;
constexpr float kDigOutThrow = 3.5f;

constexpr float kSpotNothing = 8.0f;
constexpr float kSpotNear = 15.0f;
constexpr float kGridStep = 100.0f;
constexpr float kGridAt = 4.0f;
constexpr float kGridNear = 20.0f;
constexpr float kRingsDrop = 8.0f;
constexpr int16_t kFindSoundDelay = 60;

enum : int32_t {
    kSoundDigIn = 1260,
    kSoundRefused = 1261,
    kSoundNothing = 1262,
    kSoundRings = 1263,
    kSoundTreasure = 1264,
    kSoundDigging = 785,
};

enum : uint16_t { kAnimDigIn = 41, kAnimDigOut = 43, kAnimLeaveHole = 44, kAnimRefused = 45 };

// The odds of outcomes 0 to 6: default, near a grid point, at a grid point.
constexpr float kOddsDefault[kBrudoDigOutcomes] = {0.0f, 0.20f, 0.12f, 0.08f, 0.03f, 0.05f, 0.02f};
// Whatever the entries leave short of 1 goes to outcome 0, here 0.30. Entry 0 itself never changes
// a draw.
constexpr float kOddsNearGrid[kBrudoDigOutcomes] = {0.0f, 0.70f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
constexpr float kOddsAtGrid[kBrudoDigOutcomes] = {0.0f, 0.15f, 0.04f, 0.01f, 0.0f, 0.0f, 0.30f};

constexpr int32_t kBoxItems[] = {0, 1, 5, 6, 7, 8};
// Slightly under the six items, so a unit value below 1 gives an index from 0 to 5.
constexpr float kBoxItemScale = 5.94f;
// Outcome 6 is allowed in these levels only; elsewhere BrudoDigResult turns it into outcome 0.
constexpr int32_t kAnimalLevels[] = {2, 5, 7, 8, 10};

using actionkit::Pad;

// Sounds are for player 0 only.
void Sound(TaskWork* work, int32_t id) {
    if (PlayerNumberOf(work) == 0) PlaySE(id, work, 1, 0);
}

using actionkit::Act;

// 0 is the surface and negative values lie below it. BrudoPlaceBodyCentre reads the same field to
// sink the drawn body, so nothing else may use it during a dig.
float& Depth(TaskWork* work) {
    return work->user1.f;
}

// Looks at the first shape of the last contact partner; no partner or no shapes means no.
bool OnDiggableObject(const TaskWork* work) {
    const CollisionInfo* info = work->collision;
    const CollisionInfo* partner = info != nullptr ? info->lastPartner : nullptr;
    return partner != nullptr && partner->shapeCount > 0 && partner->shapes != nullptr &&
           (partner->shapes[0].flags & kDiggableObject) != 0;
}

// The nearest land hit by a sphere of half the height at the position allows the dig.
bool GroundAllowsDig(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    LandSphereQuery q{};
    q.radius = player->params.height * 0.5f;
    q.centre = work->position;
    q.motion = motion->speed;
    q.up = {0.0f, 1.0f, 0.0f};
    LocalToWorldVector(work, &q.up);
    q.angX = work->angle.x;
    q.angZ = work->angle.z;
    GatherLandPolygons(&q);
    float best = kFarAway;
    // Stays 0 when nothing is hit, which refuses the dig.
    uint32_t flags = 0;
    for (int32_t i = 0; i < LandCollisionList.count; ++i) {
        const LandListEntry& e = LandCollisionList.entries[i];
        if (CollideSphereLandObject(&q, e.object) != 1) continue;
        const float dx = q.contactPoint.x - work->position.x;
        const float dy = q.contactPoint.y - work->position.y;
        const float dz = q.contactPoint.z - work->position.z;
        const float d = std::sqrt(dx * dx + dy * dy + dz * dz);
        // At equal distances the entry found first is kept.
        if (d < best) {
            best = d;
            flags = e.flags;
        }
    }
    // Land with both bits refuses: the undiggable bit overrides the diggable one.
    return (flags & kDiggable) != 0 && (flags & kUndiggable) == 0;
}

// A ring of clods around the position, starting at a random angle, then the chips.
void ThrowDirt(const TaskWork* work, int32_t spread, float rise, float chipRise) {
    const float r = RandomUnit();
    // The random start is below one spread, so the ring is turned differently each time but keeps
    // its number of clods.
    for (int32_t a = static_cast<int32_t>(r * static_cast<float>(spread)); a <= 0xFFFF; a += spread) {
        Task* t = CreateTask(kTaskFlagTaskWork, kEffectLevel, BrudoDirtClodExec);
        // A clod that can't be created is skipped, and the rest of the ring still flies.
        if (t == nullptr) continue;
        t->work->position = work->position;
        const float r1 = RandomUnit();
        const float r2 = RandomUnit();
        const float r3 = RandomUnit();
        // Here scale holds the ring direction at angle a, each sideways part cut by its own random
        // factor, and a rise of up to the given value.
        t->work->scale = {hxSin(a) * r1, r2 * rise, hxCos(a) * r3};
    }
    const VECTOR base{0.0f, chipRise, 0.0f};
    CreateBrudoDirtChips(&work->position, &base);
}

// Hands the wait and the sound number to DelayedSoundExec through userWord and user1. If no task
// can be made, the sound is dropped.
void DelayedSound(int32_t level, int16_t frames, int32_t sound) {
    Task* t = CreateTask(kTaskFlagTaskWork, level, DelayedSoundExec);
    if (t == nullptr) return;
    t->work->userWord = frames;
    t->work->user1.i = sound;
}

bool AnimalLevel(int32_t level) {
    for (int32_t l : kAnimalLevels)
        if (l == level) return true;
    return false;
}

// Runs on counter A, which BrudoCheckDig set to 0: dirt from count 32, sinking from 40, and the
// find at about 90. A request ends the call before the count moves on.
void DigInActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (BrudoCheckRequest(w, m, p)) return;
    int16_t& a = BrudoCounterA(w);
    ++a;
    if (a > kDigInThrowFrom && a % 8 == 0) ThrowDirt(w, kDigInSpread, kDigInThrow, 1.0f);
    if (a < kDigSinkFrom) return;
    Depth(w) -= kDigSinkStep;
    if (a % 8 == 0) {
        // Stopped before it is played, so the digging sound starts afresh on every eighth count.
        StopSE(kSoundDigging);
        Sound(w, kSoundDigging);
        StartVibration(PlayerNumberOf(w), 0);
    }
    if (Depth(w) < kDigBottom) {
        // The draw is made once, at the bottom, just before the mode changes to coming out.
        BrudoDigResult(w, m, p);
        Act(w, p, kBrudoActDigOut, kAnimDigOut);
        StopSE(kSoundDigging);
    }
}

// Raises him by 2.0 per call, with dirt on every eighth count, until the depth is back at 0 or
// above.
void DigOutActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (BrudoCheckRequest(w, m, p)) return;
    Depth(w) += kDigRiseStep;
    if (Depth(w) < 0.0f) {
        int16_t& a = BrudoCounterA(w);
        ++a;
        if (a % 8 == 0) ThrowDirt(w, kDigOutSpread, kDigOutThrow, 2.0f);
        return;
    }
    // Remembering the place makes BrudoUpdateDigOdds lower the odds when he digs close to it
    // again.
    BrudoDigSpot = w->position;
    p->localSpeed.y = kLeaveHoleRise;
    Act(w, p, kBrudoActLeaveHole, kAnimLeaveHole);
}

} // namespace

// Gives 0 up to just under 1 as long as host::rand stays below 32768. The item box draw relies on
// that upper limit.
float RandomUnit() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

void DelayedSoundExec(Task* task) {
    TaskWork* w = task->work;
    // The count drops before the test, so a wait of 60 plays on the 60th call.
    if (w == nullptr || --w->userWord > 0) return;
    PlaySE(w->user1.i, nullptr, 0, 0);
    DestroyTask(task);
}

// Starts a dig when attack is held and jump is newly pressed. It also returns 1 when the ground
// refuses, because the refusal is an action of its own.
int32_t BrudoCheckDig(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (!(player->upgrades & kUpgradeDig)) return 0;
    const PadRecord& pad = Pad(work);
    if (!(pad.held & PadButtonMasks[kAttackMask]) || !(pad.pressed & PadButtonMasks[kJumpMask])) return 0;
    // Standing on an object counts only if that object has the diggable bit.
    const bool ground =
        (work->flags & kTaskWorkOnGround) || ((work->flags & kTaskWorkOnObject) && OnDiggableObject(work));
    if (!ground) return 0;
    // A full punch charge keeps the buttons for itself, so no dig starts.
    if ((player->upgrades & kUpgradePunch) && BrudoScratchOf(player).charge == kBrudoChargeFull) return 0;
    if (GroundAllowsDig(work, motion, player)) {
        player->localSpeed = {0.0f, 0.0f, 0.0f};
        // DigInActions counts on both values starting at 0, as nothing in it resets them.
        Depth(work) = 0.0f;
        BrudoCounterA(work) = 0;
        Act(work, player, kBrudoActDigIn, kAnimDigIn);
        Sound(work, kSoundDigIn);
    } else {
        Act(work, player, kBrudoActDigRefused, kAnimRefused);
        Sound(work, kSoundRefused);
    }
    return 1;
}

// Draws one find and its delayed sound. A hunt piece nearby comes first: then nothing is drawn
// here and no sound is queued.
void BrudoDigResult(TaskWork* work, MotionWork*, PlayerWork*) {
    const VECTOR& pos = work->position;
    if (IsHuntDigPieceNear(&pos) == 1) return;
    const float r = RandomUnit();
    int32_t k = kBrudoDigOutcomes - 1;
    float s = BrudoDigOdds[k];
    // Adds the odds from outcome 6 downwards until the sum reaches the draw. With the default
    // table, 0.06 passes 0.02 and stops at 0.07, outcome 5; 0.4 runs on to 0.50, outcome 1; 0.6
    // exceeds the full sum and ends at 0.
    while (k > 0 && s < r) {
        --k;
        s += BrudoDigOdds[k];
    }
    if (k == 6 && !AnimalLevel(GetGameState().level)) k = 0;
    int32_t sound = kSoundTreasure;
    switch (k) {
    case 1:
    case 2:
    case 3: {
        static constexpr int32_t kRings[] = {1, 5, 10};
        // Outcomes 1, 2 and 3 give 1, 5 and 10 rings, placed 8 below his position.
        ScatterRingsAt(pos.x, pos.y - kRingsDrop, pos.z, kRings[k - 1]);
        sound = kSoundRings;
        break;
    }
    case 4:
        CreateBrudoRingFountain(&pos);
        break;
    case 5: {
        const auto i = static_cast<int32_t>(RandomUnit() * kBoxItemScale);
        SpawnItemBox(&pos, kBoxItems[i]);
        break;
    }
    case 6:
        SpawnSpecialAnimal(pos.x, pos.y, pos.z);
        break;
    default:
        sound = kSoundNothing;
        break;
    }
    DelayedSound(kEffectLevel, kFindSoundDelay, sound);
}

// Close to the last dig the default odds are scaled down and the grid is ignored. Farther away,
// the distance to the nearest grid point picks the table.
void BrudoUpdateDigOdds(TaskWork* work) {
    const VECTOR& p = work->position;
    const float dx = p.x - BrudoDigSpot.x;
    const float dy = p.y - BrudoDigSpot.y;
    const float dz = p.z - BrudoDigSpot.z;
    const float t = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (t < kSpotNear) {
        // Nothing within 8 units, then a rising share: at 12 the factor is 0.5, so the odds for
        // one ring drop from 0.20 to 0.10.
        const float u = t < kSpotNothing ? 0.0f : (t - kSpotNothing) * 0.125f;
        for (int32_t i = 0; i < kBrudoDigOutcomes; ++i)
            BrudoDigOdds[i] = kOddsDefault[i] * u;
        return;
    }
    const float half = kGridStep * 0.5f;
    // Adding half a step before the modulo and taking it off afterwards gives the signed distance
    // to the nearest multiple of 100: x 130 gives 30, x 260 gives -40. Height plays no part.
    const float ox = FloatMod(p.x + half, kGridStep) - half;
    const float oz = FloatMod(p.z + half, kGridStep) - half;
    const float g = std::sqrt(ox * ox + oz * oz);
    // Below 4 units counts as at the point, below 20 as near it.
    const float* table = g < kGridAt ? kOddsAtGrid : g < kGridNear ? kOddsNearGrid : kOddsDefault;
    for (int32_t i = 0; i < kBrudoDigOutcomes; ++i)
        BrudoDigOdds[i] = table[i];
}

void BrudoDigActions(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (work->mode == kBrudoActDigIn)
        DigInActions(work, motion, player);
    else
        DigOutActions(work, motion, player);
}
