/*
 * Turns calls from outside the boss task into changes of the shared boss state and of the body's
 * motion controller, with no effect when the boss or body they need is absent; the vector blend
 * uses no shared state.
 */
#include "bosses/bossevents.h"

#include "bosses/bossstate.h"
#include "bosses/nyrubody.h"
#include "task.h"

#include <cstring>

namespace {

constexpr uint8_t kHoldBit = 0x02;

void RequestWithFollowUp(uint8_t mode, uint8_t followUp) {
    if (BossState.trackedBoss == nullptr) return;
    BossRequestMode(mode);
    BossState.followUpMode = followUp;
}

} // namespace

void EventBossSetMode8Act19() {
    RequestWithFollowUp(8, 19);
}
void EventBossSetMode8Act18() {
    RequestWithFollowUp(8, 18);
}
void EventBossSetMode9Act18() {
    RequestWithFollowUp(9, 18);
}
void EventBossSetMode9Act17() {
    RequestWithFollowUp(9, 17);
}
void EventBossSetMode13() {
    BossRequestMode(13);
}

void EventBossSetMode16(float v) {
    TaskWork* boss = BossState.trackedBoss;
    // Repeats the test inside BossRequestMode so that v is stored only along with a request.
    if (boss == nullptr || boss->mode == 16) return;
    BossRequestMode(16);
    std::memcpy(&boss->value, &v, sizeof v);
}

void EventNyruMotion13(float v) {
    if (BossState.body == nullptr) return;
    BossState.body->motion.requested = kNyru2CutsceneLanding;
    BossState.motionFlags = static_cast<uint8_t>(BossState.motionFlags & ~kHoldBit);
    // The shared list entry itself is changed, so the speed outlasts this call.
    Nyru2MotionList[kNyru2CutsceneLanding].playSpeed = v;
}

void EventNyruSetValue(float v) {
    if (BossState.body == nullptr) return;
    BossState.body->motion.manual = v;
}

void LerpVector(const VECTOR record[2], VECTOR* out, const void*, float t) {
    const VECTOR& a = record[0];
    const VECTOR& b = record[1];
    // t is not clamped: 10 and 20 at 0.25 give 7.5 + 5 = 12.5.
    out->x = a.x * (1.0f - t) + b.x * t;
    out->y = a.y * (1.0f - t) + b.y * t;
    out->z = a.z * (1.0f - t) + b.z * t;
}
