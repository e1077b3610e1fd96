/*
 * Moves and draws the ship, satellite, rocket, arches and pole placed along the course. Each exec
 * function checks the level and the range, fetches its record from the first word of work4,
 * advances the motion and then calls its own display function. The record is created on the first
 * frame that gets that far, and Begin installs the display and destructor with it. The display
 * functions only read the record. The placement's scale does not size the models: the ship, arches
 * and pole take their settings from it.
 */
#include "minigames/cartscenery.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/cartcourse.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/airitembox.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

namespace {

// Squared distances, as CheckRangeOutDist takes them: 3010 here and 1010 for the rocket.
constexpr float kRangeOutSq = 9060100.0f;
constexpr float kRocketRangeSq = 1020100.0f;
constexpr float kPoleRangeSq = 3510.0f * 3510.0f;
constexpr float kWatchRange = 1000.0f;

bool ActsHere() {
    const GameStateWords& gs = GetGameState();
    return gs.level == 35 || (gs.level == 3 && gs.act == 0);
}

// A full turn is 65536, so 90 degrees gives 16384; fractions are cut off.
int32_t Degrees(float d) {
    return int32_t(d * 65536.0f / 360.0f);
}

void Destructor(Task* task) {
    TaskFreeWork4Data(task);
}

// The first frame: the scenery's record; false when it cannot be had (the object then stays idle).
CartSceneryWork* Begin(Task* task, TaskFunc display) {
    // A null result makes the caller return without a record, so it tries again on its next frame.
    if (task->work4 == nullptr) return nullptr;
    if (CartSceneryWork* s = CartSceneryOf(task)) return s;
    void* mem = GameCalloc(1, sizeof(CartSceneryWork));
    if (mem == nullptr) return nullptr;
    auto* s = new (mem) CartSceneryWork{};
    task->work4->words[0].p = s;
    task->destructor = Destructor;
    task->display = display;
    return s;
}

// Multiplies onto the current matrix, so the caller pushes before it and pops afterwards.
void Place(const TaskWork* w) {
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateZ(nullptr, w->angle.z);
    hxRotateX(nullptr, w->angle.x);
    hxRotateY(nullptr, w->angle.y);
}

bool Drawable(const Task* task) {
    return ActsHere() && !DrawsSkipped() && task->work != nullptr;
}

float PlayerDistanceXZ(const TaskWork* w) {
    const TaskWork* p = PlayerTaskWorks[0];
    // With no first player the distance is larger than any limit it is compared with, so the ship
    // neither turns nor advances. Height is ignored.
    if (p == nullptr) return 1e30f;
    return std::hypot(p->position.x - w->position.x, p->position.z - w->position.z);
}

int32_t Scroll(int32_t v, int32_t step) {
    v += step;
    // Restarts at 0 and does not carry the excess over: 250 + 10 gives 0, not 4.
    return v > 255 ? 0 : v;
}

// Ship ----------------------------------------------------------------------------------------------------

void ShipDisplay(Task* task) {
    const CartSceneryWork* s = CartSceneryOf(task);
    if (s == nullptr || !Drawable(task)) return;
    const CartArt& art = GetCartArt();
    SetTexList(art.texList);
    hxPushCurrentMatrix();
    Place(task->work);
    DrawObject(art.ship);
    hxPopMatrix(1);
}

} // namespace

CartSceneryWork* CartSceneryOf(Task* task) {
    return task != nullptr && task->work4 != nullptr ? static_cast<CartSceneryWork*>(task->work4->words[0].p)
                                                     : nullptr;
}

void CartShipExec(Task* task) {
    TaskWork* w = task->work;
    if (!ActsHere() || CheckRangeOutDist(task, kRangeOutSq) != 0) return;
    CartSceneryWork* s = CartSceneryOf(task);
    if (s == nullptr) {
        if ((s = Begin(task, ShipDisplay)) == nullptr) return;
        // A scale.y of 0 therefore still moves the ship by 2 units a frame.
        s->speed = w->scale.y + 2.0f;
        // The distance at which the ship starts to move; a value of zero or below, or one over
        // 3000, becomes 3000.
        s->startCue = w->scale.z <= 0.0f || w->scale.z > 3000.0f ? 3000.0f : w->scale.z;
        s->rock = 1;
    }
    const float distance = PlayerDistanceXZ(w);
    // A positive scale.x is the length of a back-and-forth run. With length 100 and speed 2 the
    // offset climbs to 102, the speed flips, and it falls to -2 before flipping again. Otherwise
    // the ship turns toward the player.
    if (w->scale.x > 0.0f) {
        s->offset += s->speed;
        if (s->offset > w->scale.x || s->offset < 0.0f) s->speed = -s->speed;
    } else if (distance < kWatchRange && PlayerTaskWorks[0] != nullptr) {
        const VECTOR& p = PlayerTaskWorks[0]->position;
        const int32_t heading =
            int32_t(std::atan2(w->position.x - p.x, w->position.z - p.z) * 65536.0f / 6.283184f);
        // The 16-bit wrap picks the shorter way round: heading 1000 against yaw 65000 is -64000,
        // which becomes 1536, so the ship turns forward across zero.
        const int32_t error = int32_t(int16_t(uint16_t(heading - w->angle.y)));
        // Errors up to 255, about 1.4 degrees, are left alone so that the ship does not jitter
        // around the heading; the turn is at most 16 a frame.
        if (std::abs(error) > 255) w->angle.y += std::clamp(error, -16, 16);
    }
    if (distance < s->startCue) {
        // The signed speed carries the ship back on the return leg. When following the player it
        // is made positive, so the ship keeps to its heading.
        const float step = w->scale.x > 0.0f ? s->speed : std::fabs(s->speed);
        w->position.x -= hxCos(w->angle.y) * step;
        w->position.z += hxSin(w->angle.y) * step;
    }
    w->angle.z += 128 * s->rock;
    // From level, the roll takes 32 frames to reach 4096, which is 22.5 degrees, and then swings
    // back.
    if (w->angle.z >= 4096 || w->angle.z <= -4096) s->rock = -s->rock;
    if (GetGameState().level == 3) PlaySEFollowTimed(89, task, 1, 0, 2, w);
    ShipDisplay(task);
}

namespace {

// Satellite -----------------------------------------------------------------------------------------------

void SatelliteDisplay(Task* task) {
    if (!Drawable(task) || CartSceneryOf(task) == nullptr) return;
    const CartArt& art = GetCartArt();
    SetTexList(art.texList);
    hxPushCurrentMatrix();
    Place(task->work);
    // The same quarter turn as the capsule's rot.z in MakeSatelliteCollision; change both together
    // or the shape no longer lies along the model.
    hxRotateZ(nullptr, 0x4000);
    DrawObject(art.satellite);
    hxPopMatrix(1);
}

void MakeSatelliteCollision(Task* task) {
    CollisionShape shapes[2] = {};
    shapes[0].form = ShapeSphere;
    shapes[0].push = 0x77;
    shapes[0].a = 45.0f;
    shapes[1].form = ShapeCapsule;
    shapes[1].push = 0x77;
    shapes[1].damage = 0xE0;
    shapes[1].flags = ShapeRotateYZX;
    shapes[1].a = 15.0f;
    shapes[1].b = 140.0f;
    shapes[1].rot.z = 0x4000;
    CreateCollision(task, shapes, 2, 4);
}

// Rocket, arches, pole --------------------------------------------------------------------------------------

void RocketDisplay(Task* task) {
    const CartSceneryWork* s = CartSceneryOf(task);
    if (s == nullptr || !Drawable(task)) return;
    const CartArt& art = GetCartArt();
    SetTexList(art.texList);
    hxPushCurrentMatrix();
    // The bob is added only when drawing; the rocket's own position stays where it was placed.
    hxTranslate(nullptr, task->work->position.x, task->work->position.y + s->offset, task->work->position.z);
    hxRotateY(nullptr, s->spin);
    hxRotateX(nullptr, s->sway);
    DrawObject(art.rocket);
    hxPopMatrix(1);
}

void ArchDisplay(Task* task) {
    const CartSceneryWork* s = CartSceneryOf(task);
    if (s == nullptr || !Drawable(task)) return;
    const CartArt& art = GetCartArt();
    SetTexList(art.texList);
    hxPushCurrentMatrix();
    Place(task->work);
    DrawObject(art.arch);
    // Two lights sit 18 to either side and swing about x, while a single one hangs in the middle
    // and swings about z. Each has its own push and pop, so one light's swing does not carry over
    // to the next.
    for (int32_t i = 0; i < s->lights; ++i) {
        hxPushCurrentMatrix();
        if (s->lights == 2) {
            hxTranslate(nullptr, i == 0 ? 18.0f : -18.0f, 17.5f, 0.0f);
            hxRotateX(nullptr, s->lightAngle[i]);
        } else {
            hxTranslate(nullptr, 0.0f, 17.5f, 0.0f);
            hxRotateZ(nullptr, s->lightAngle[i]);
        }
        LateDrawObject(art.spotlight, 0);
        hxPopMatrix(1);
    }
    hxPopMatrix(1);
}

void PoleDisplay(Task* task) {
    const CartSceneryWork* s = CartSceneryOf(task);
    if (s == nullptr || !Drawable(task)) return;
    const CartArt& art = GetCartArt();
    SetTexList(art.texList);
    hxPushCurrentMatrix();
    Place(task->work);
    DrawObject(art.pole);
    // Moves up the pole first, so the beam turns about a point 80 above the base.
    hxTranslate(nullptr, 0.0f, 80.0f, 0.0f);
    hxRotateX(nullptr, s->beam);
    LateDrawObject(art.beam, 0);
    hxPopMatrix(1);
}

// A swing toward the target by at most 64 a frame; once within 64 the target flips sign.
void Swing(int32_t& angle, int32_t& target) {
    // Taken before the step, so within 64 the angle lands exactly on the target. From 0 toward 100
    // it goes to 64, then 100, and the target becomes -100.
    const int32_t d = target - angle;
    angle += std::clamp(d, -64, 64);
    if (std::abs(d) <= 64) target = -target;
}

void ArchExec(Task* task, bool second) {
    TaskWork* w = task->work;
    if (!ActsHere() || CheckRangeOutDist(task, kRangeOutSq) != 0) return;
    CartSceneryWork* s = CartSceneryOf(task);
    if (s == nullptr) {
        if ((s = Begin(task, ArchDisplay)) == nullptr) return;
        // The mask keeps the step within 0 to 255, so the scroll value cannot run below zero; a
        // scale.x of -1 gives 255.
        s->scrollStep = int32_t(std::floor(w->scale.x)) & 0xFF;
        if (second) {
            // Above 10 gives two lights, above 0 one, otherwise none. Scale.z is the swing in
            // degrees, and the opposite targets make a pair swing in mirror image.
            s->lights = w->scale.y > 10.0f ? 2 : w->scale.y > 0.0f ? 1 : 0;
            const int32_t a = Degrees(w->scale.z);
            s->lightTarget[0] = a;
            s->lightTarget[1] = -a;
        }
    }
    s->scroll = Scroll(s->scroll, s->scrollStep);
    for (int32_t i = 0; i < s->lights; ++i)
        Swing(s->lightAngle[i], s->lightTarget[i]);
    ArchDisplay(task);
}

} // namespace

void CartSatelliteExec(Task* task) {
    TaskWork* w = task->work;
    if (!ActsHere() || CheckRangeOutDist(task, kRangeOutSq) != 0) return;
    CartSceneryWork* s = CartSceneryOf(task);
    if (s == nullptr) {
        if ((s = Begin(task, SatelliteDisplay)) == nullptr) return;
        MakeSatelliteCollision(task);
    }
    // The frame runs 0 to 118, so one full turn takes 119 frames. Frame 118 is 357 degrees, and
    // the return to 0 is a step like the others.
    if (++s->frame >= 119) s->frame = 0;
    w->angle.z = Degrees(float(s->frame) * 360.0f / 119.0f);
    if (const CollisionInfo* c = w->collision; c != nullptr && (c->flags & CollisionHitNow)) {
        for (const CollisionHit& h : c->hits) {
            // Entries that are free or whose partner has gone or has no collision must be passed
            // over before the partner's kind is read.
            if (h.partnerShape == kCollisionFreeEntry || h.partner == nullptr ||
                h.partner->collision == nullptr)
                continue;
            if (h.partner->collision->kind != 0) continue;
            // The velocity call needs a player number, so the partner is looked up among the eight
            // players; a partner that is not in the table is left alone.
            for (int32_t n = 0; n < 8; ++n)
                if (PlayerTaskWorks[n] == h.partner) SetPlayerVelocity(n, 0.0f, 2.0f, 0.0f);
        }
    }
    // Comes after the hits have been read, and on each frame that gets past the range check.
    RegisterCollision(w);
    SatelliteDisplay(task);
}

void CartRocketExec(Task* task) {
    if (!ActsHere() || CheckRangeOutDist(task, kRocketRangeSq) != 0) return;
    CartSceneryWork* s = CartSceneryOf(task);
    if (s == nullptr) {
        if ((s = Begin(task, RocketDisplay)) == nullptr) return;
        s->rock = 1;
        s->speed = 0.2f;
    }
    // One turn takes 128 frames.
    s->spin -= 512;
    s->sway += 32 * s->rock;
    // The limit must be passed, not just reached: the sway gets to 2080 before it turns back. The
    // bob below reverses the same way beyond 20 units up or down.
    if (s->sway > 2048 || s->sway < -2048) s->rock = -s->rock;
    s->offset += s->speed;
    if (s->offset > 20.0f || s->offset < -20.0f) s->speed = -s->speed;
    RocketDisplay(task);
}

void CartArch1Exec(Task* task) {
    ArchExec(task, false);
}

void CartArch2Exec(Task* task) {
    ArchExec(task, true);
}

void CartPoleExec(Task* task) {
    TaskWork* w = task->work;
    if (!ActsHere() || CheckRangeOutDist(task, kPoleRangeSq) != 0) return;
    CartSceneryWork* s = CartSceneryOf(task);
    if (s == nullptr) {
        if ((s = Begin(task, PoleDisplay)) == nullptr) return;
        s->scrollStep = int32_t(std::floor(w->scale.x)) & 0xFF;
        // One setting drives both the scroll and the beam, but only the beam's copy changes sign.
        s->beamStep = s->scrollStep;
        s->beamLimit = Degrees(w->scale.y);
    }
    s->beam += s->beamStep;
    if (s->beam > s->beamLimit || s->beam < -s->beamLimit) {
        // An overshoot is cut back to the limit before the turn: with limit 100 and step 64 the
        // beam goes 64, 100, 36, -28, -92, -100.
        s->beam = std::clamp(s->beam, -s->beamLimit, s->beamLimit);
        s->beamStep = -s->beamStep;
    }
    s->scroll = Scroll(s->scroll, s->scrollStep);
    PoleDisplay(task);
}
