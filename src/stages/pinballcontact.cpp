/*
 * Turns the collision record left by the last pass into a once-per-contact answer for table
 * objects, and sets player 0's speed along a y heading.
 */
#include "stages/pinballcontact.h"

#include "collision/collision.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "task.h"

bool PinballBallTouches(const TaskWork* w) {
    const CollisionInfo* c = w->collision;
    const TaskWork* ball = PlayerTaskWorks[0];
    if (c == nullptr || ball == nullptr || (c->flags & CollisionHitNow) == 0) return false;
    // Bounded by the slot count as well as hitCount, so a larger count cannot run past the slots.
    for (int32_t i = 0; i < c->hitCount && i < kCollisionHitSlots; ++i)
        if (c->hits[i].partnerShape != kCollisionFreeEntry && c->hits[i].partner == ball) return true;
    return false;
}

bool PinballNewContact(TaskWork* w) {
    if (!PinballBallTouches(w)) {
        // Cleared only in a call without contact, so a ball resting on the object does not fire
        // again.
        w->flags &= static_cast<uint16_t>(~kPinballContactLatch);
        return false;
    }
    if ((w->flags & kPinballContactLatch) != 0) return false;
    w->flags |= kPinballContactLatch;
    return true;
}

void PinballKick(float speed, int32_t angleY) {
    PinballKick3({speed, 0.0f, 0.0f}, angleY);
}

void PinballKick3(const VECTOR& speed, int32_t angleY) {
    const ANGLE3 angles{0, angleY, 0};
    SetPlayerSpeedAndAngle(0, &speed, &angles, 0);
}
