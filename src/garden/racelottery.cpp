// The toy lottery that deals the course's toys to the lanes, the popped things' resting places and the
// zone query of a racer's collision.
#include "garden/racelottery.h"

#include "collision/collision.h"
#include "garden/racetoys.h"
#include "objects/placedobject.h"
#include "task.h"

#include <cstring>

namespace {

constexpr int32_t kLotteryEntries = 20;
constexpr int32_t kLanes = 8;
constexpr float kNearZoneScale = 10.0f;

struct LotteryEntry {
    Task* toy;
    PomiToyDeal deal;
    uint8_t kind;
};

struct Lottery {
    LotteryEntry entries[kLotteryEntries];
    uint8_t count;
    uint8_t state;
    uint8_t enabled;
    Task* task;
};
Lottery g_lottery{};
// Kept apart from the lottery, so destroying the lottery leaves these positions as they are. A
// lane not yet set reads as zero.
VECTOR g_popped[kLanes];

// Waits for a first toy, then deals once, as the state change stops later runs. Three toys are
// padded with five blanks, and the shuffle scatters those over the lanes; of twelve toys, the
// first eight after the shuffle get lanes.
void LotteryExec(Task*) {
    if (g_lottery.state != kLotteryOpen || g_lottery.count == 0) return;
    for (int32_t i = g_lottery.count; i < kLanes; ++i)
        g_lottery.entries[i] = LotteryEntry{};
    if (g_lottery.count < kLanes) g_lottery.count = kLanes;
    g_lottery.state = kLotteryDealt;
    ShuffleRecords(g_lottery.entries, g_lottery.count, sizeof(LotteryEntry));
}

void LotteryDestroy(Task*) {
    // Zeroing also sets the state to closed, so a new lottery can be created.
    g_lottery = Lottery{};
}

} // namespace

void al_createtoylottery(int32_t enabled) {
    if (g_lottery.state != kLotteryClosed) return;
    g_lottery = Lottery{};
    // A disabled lottery still opens, so that registering toys are told to go instead of waiting.
    g_lottery.enabled = enabled != 0 ? 1 : 0;
    Task* t = CreateTask(0, 1, LotteryExec);
    if (t == nullptr) return;
    t->destructor = LotteryDestroy;
    g_lottery.task = t;
    g_lottery.state = kLotteryOpen;
}

int32_t al_toylotteryregister(Task* toy, PomiToyDeal deal, int32_t kind) {
    if (toy == nullptr) return kToyDestroy;
    // Tested before the enabled flag, which is also 0 while no lottery exists.
    if (g_lottery.state == kLotteryClosed) return kToyWait;
    if (g_lottery.enabled == 0 || g_lottery.state != kLotteryOpen || g_lottery.count >= kLotteryEntries)
        return kToyDestroy;
    g_lottery.entries[g_lottery.count++] = LotteryEntry{toy, deal, static_cast<uint8_t>(kind)};
    return kToyRegistered;
}

int32_t al_toylotterystate() {
    return g_lottery.state;
}

int32_t al_gettoyposition(VECTOR* out, int32_t lane) {
    if (out == nullptr || lane < 0 || lane >= kLanes || g_lottery.state != kLotteryDealt) return 0;
    const LotteryEntry& e = g_lottery.entries[lane];
    if (e.toy == nullptr || e.toy->work == nullptr) return 0;
    *out = e.toy->work->position;
    // Runs on every successful query, after the position was copied, so a callback that moves the
    // toy does not change the answer.
    if (e.deal != nullptr) e.deal(e.toy, lane);
    return 1;
}

void al_setpoppedposition(int32_t lane, const VECTOR* position) {
    if (lane >= 0 && lane < kLanes && position != nullptr) g_popped[lane] = *position;
}

int32_t al_getpoppedposition(VECTOR* out, int32_t lane) {
    if (out == nullptr || lane < 0 || lane >= kLanes) return 0;
    *out = g_popped[lane];
    return 1;
}

// Looks at the first hit alone and answers 0 for no zone, 1 for a zone with a z scale up to 10 and
// 2 for a larger one.
int32_t al_racerinzone(const CollisionInfo* collision) {
    if (collision == nullptr || (collision->flags & CollisionHitNow) == 0) return 0;
    const CollisionHit& hit = collision->hits[0];
    if (hit.partnerShape == kCollisionFreeEntry || hit.partner == nullptr ||
        hit.partner->collision == nullptr)
        return 0;
    const Task* owner = hit.partner->collision->owner;
    // A zone is the set object whose destructor is the empty routine.
    if (owner == nullptr || owner->destructor != EmptyFunction) return 0;
    return hit.partner->scale.z <= kNearZoneScale ? 1 : 2;
}
