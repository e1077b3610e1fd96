/*
 * Places a train's cars and steps its doors and travel, one step per call. The closing, departure,
 * arrival and opening steps return 1 when they are complete, and the caller keeps the door and
 * displacement values between calls. The train's userWord is a shared counter: closing runs it
 * down to 0, departure counts up and leaves 80, and arrival counts that down. Closing suspends
 * player 1 and arrival resumes the player.
 */
#include "fields/traincar.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "leveltables.h"
#include "lib3d/trig.h"
#include "lib3d/types.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "soundqueue.h"
#include "task.h"

#include <cmath>

namespace {

constexpr float kInsideHalfLength = 48.0f, kInsideHeight = 24.0f, kInsideHalfWidth = 10.0f;

constexpr int32_t kLeafShapes = 4;
// The leaves stand in pairs, 4.25 to either side of the doorway centres at 40 and -40. The signs
// in kLeafSign push each leaf away from its centre: a slide of 8 takes 35.75 to 27.75 and 44.25 to
// 52.25.
constexpr float kLeafX[kLeafShapes] = {35.75f, 44.25f, -35.75f, -44.25f};
constexpr float kLeafSign[kLeafShapes] = {-1.0f, 1.0f, 1.0f, -1.0f};

constexpr CollisionShape Leaf(float x) {
    return CollisionShape{0, ShapeBox, 0x77, 0xE0, 0, {x, 20.5f, 14.01f}, 4.25f, 9.0f, 0.5f, 0, {0, 0, 0}};
}
constexpr CollisionShape Doorway(float x) {
    return CollisionShape{0, ShapeBox, 0x77, 0xE0, 0, {x, 20.5f, 14.01f}, 9.0f, 9.0f, 0.5f, 0, {0, 0, 0}};
}
constexpr CollisionShape Post(float x) {
    return CollisionShape{0,    ShapeCylinder, 0x77, 0xE0, 0,        {x, 20.5f, 14.01f},
                          3.0f, 9.0f,          0.0f, 0,    {0, 0, 0}};
}
// The four leaves must come first, in the order of kLeafX: SetTrainCarDoorShapes tells them from
// the doorways and posts by index.
const CollisionShape kCarShapeTable[kTrainCarShapes] = {
    Leaf(kLeafX[0]), Leaf(kLeafX[1]), Leaf(kLeafX[2]), Leaf(kLeafX[3]), Doorway(40.0f),
    Doorway(-40.0f), Post(51.0f),     Post(28.0f),     Post(-51.0f),    Post(-28.0f),
};

constexpr int32_t kCloseStep = 3;
constexpr float kFastClose = 0.5f, kSlowClose = 0.1f, kSlowBelow = 2.0f, kOpenStep = 0.5f;
constexpr int32_t kCounterMax = 288, kAccelFrom = 32;
constexpr float kAccel = 0.0000390625f, kGoneAt = -15.0f;
constexpr int32_t kArriveCount = 80, kArriveEase = 16;
constexpr float kArriveScale = 0.0001953125f;
constexpr int32_t kQ408 = 6, kQ408Sound = 835;

} // namespace

int32_t TrainCarIndex(const Task* car) {
    return static_cast<int8_t>(car->work->id);
}

void PlaceTrainCar(Task* car, const TaskWork* train, float displacement) {
    TaskWork* w = car->work;
    // Kept before the overwrite because work3 receives the distance moved since the last
    // placement.
    const VECTOR old = w->position;
    // The displacement is in car lengths: car 1 at -0.5 stands half a length along the train's
    // axis from its origin.
    const float along = (static_cast<float>(TrainCarIndex(car)) + displacement) * kTrainCarLength;
    const int32_t h = train->angle.y;
    w->position = {train->position.x + hxCos(h) * along, train->position.y,
                   train->position.z - hxSin(h) * along};
    w->angle = train->angle;
    if (car->work3 != nullptr) {
        TaskWork3Block& b = car->work3->block[0];
        b.words[0].f = w->position.x - old.x;
        b.words[1].f = w->position.y - old.y;
        b.words[2].f = w->position.z - old.z;
    }
}

int32_t IsPlayerInTrainCar(const Task* car) {
    VECTOR p{};
    if (GetPlayerHistory(0, 0, &p, nullptr) == 0) return 0;
    const TaskWork* w = car->work;
    const float px = p.x - w->position.x, py = p.y - w->position.y, pz = p.z - w->position.z;
    // Turning by the negated yaw undoes the turn in PlaceTrainCar: an offset of x = cos h * d, z =
    // -sin h * d gives along d and across 0.
    const int32_t r = -w->angle.y;
    const float along = hxCos(r) * px + hxSin(r) * pz;
    const float across = hxCos(r) * pz - hxSin(r) * px;
    return std::fabs(along) < kInsideHalfLength && py > 0.0f && py < kInsideHeight &&
                   std::fabs(across) < kInsideHalfWidth
               ? 1
               : 0;
}

const CollisionShape* TrainCarShapes() {
    return kCarShapeTable;
}

void SetTrainCarDoorShapes(TaskWork* car, bool shut, float slide) {
    for (int32_t n = 0; n < kTrainCarShapes; ++n) {
        // Shut doors use the doorways and posts, otherwise the leaves; the inequality enables just
        // one of the two groups.
        if ((n < kLeafShapes) != shut)
            EnableCollisionShape(car, n);
        else
            DisableCollisionShape(car, n);
    }
    if (!shut)
        for (int32_t n = 0; n < kLeafShapes; ++n)
            if (CollisionShape* shape = GetCollisionShape(car, n))
                shape->offset.x = kLeafX[n] + kLeafSign[n] * slide;
    RegisterCollision(car);
}

int32_t StepTrainDoorsClosing(TaskWork* train, float* door, int32_t character) {
    // A wait before the door moves: a count of 7 goes to 4, 1 and 0, and the call after that takes
    // the first step off the door.
    if (train->userWord != 0) {
        train->userWord =
            static_cast<int16_t>(train->userWord < kCloseStep ? 0 : train->userWord - kCloseStep);
        return 0;
    }
    *door -= *door > kSlowBelow ? kFastClose : kSlowClose;
    if (*door > 0.0f) return 0;
    if (character == kQ408) StopSE(kQ408Sound);
    SuspendPlayerTask(0);
    *door = 0.0f;
    train->userWord = 0;
    return 1;
}

int32_t StepTrainDoorsOpening(float* door, float open) {
    *door += kOpenStep;
    if (*door < open) return 0;
    *door = open;
    return 1;
}

int32_t StepTrainDeparture(TaskWork* train, float* displacement, int32_t level, int32_t act,
                           int32_t entrance) {
    if (train->userWord < kCounterMax) ++train->userWord;
    if (train->userWord == kTrainLeaveFrame) {
        SetEntrance(entrance);
        GoToLevelAct(level, act);
    }
    // The speed grows by 1/25600 of a car length per frame from count 32; with the count capped at
    // 288 it levels off at 256/25600, or 0.01 per frame.
    if (train->userWord >= kAccelFrom)
        *displacement -= static_cast<float>(train->userWord - kAccelFrom) * kAccel;
    if (*displacement >= kGoneAt) return 0;
    train->userWord = kArriveCount;
    return 1;
}

int32_t StepTrainArrival(TaskWork* train, float* displacement) {
    --train->userWord;
    // From 80 the first call gives count 79 and -(63 * 62) / 5120, about -0.76 car lengths. The
    // displacement reaches 0 at count 17, and the counts below 16 leave it there until the player
    // is resumed.
    if (train->userWord >= kArriveEase)
        *displacement =
            -static_cast<float>((train->userWord - kArriveEase) * (train->userWord - kArriveEase - 1)) *
            kArriveScale;
    if (train->userWord > 0) return 0;
    ResumePlayerTask(0);
    return 1;
}
