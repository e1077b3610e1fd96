/*
 * Helpers that creature routines call on their task, with no state kept here. Successive
 * al_winwish calls compete through the best score their caller holds.
 */
#include "garden/pomiacts.h"

#include "garden/gardenmove.h"
#include "garden/genes.h"
#include "garden/pomiface.h"
#include "garden/pomimotion.h"
#include "lib3d/trig.h"
#include "soundqueue.h"

namespace {

enum : int32_t {
    kPostureSeated = 1,
    kPostureCrawling = 3,
};
constexpr int32_t kBaseMouthRound = 1;

} // namespace

void al_pomisound(Task* task, int32_t id, int32_t volume) {
    if (task == nullptr || task->work == nullptr) return;
    const VECTOR& p = task->work->position;
    PlaySE3D(id, nullptr, 0, volume, p.x, p.y, p.z);
}

int32_t al_randomspan(int32_t lo, int32_t hi) {
    // With lo 3 and hi 5, a draw of 0.5 gives 3 + 1 = 4; the + 1 lets hi come up.
    return lo + static_cast<int32_t>(al_random() * static_cast<float>(hi - lo + 1));
}

void al_pushforward(Task* task, float push) {
    GardenMoveWork* m = al_getmovework(task);
    // Off the ground the old acceleration stays; on it, only x and z are replaced.
    if (m == nullptr || task->work == nullptr || (m->flags & kMoveOnGround) == 0) return;
    const int32_t a = task->work->angle.y;
    m->accel.x = hxSin(a) * push;
    m->accel.z = hxCos(a) * push;
}

int32_t al_crossmouth(const Task* task) {
    return al_getmouthbase(task) == kBaseMouthRound ? 9 : 4;
}

bool al_winwish(Task* task, float* best, float score, PomiRoutine routine, PomiRoutine then) {
    // A tie or a NaN score loses, so the earlier winner keeps its routine.
    if (!(score > *best)) return false;
    al_setbehavior(task, routine);
    if (then != nullptr) al_queuebehavior(task, then);
    al_clearchoice(task);
    *best = score;
    return true;
}

bool al_isupright(const Task* task) {
    const int32_t p = al_getposture(task);
    // Postures 1 to 3 fail; 0, negatives and 4 upward pass.
    return p < kPostureSeated || p > kPostureCrawling;
}
