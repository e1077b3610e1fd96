#include "fields/traincar.h"

#include "lib3d/trig.h"
#include "lib3d/types.h"
#include "player/player.h"
#include "task.h"

#include <cmath>

namespace {

constexpr float kInsideHalfLength = 48.0f, kInsideHeight = 24.0f, kInsideHalfWidth = 10.0f;

} // namespace

int32_t TrainCarIndex(const Task* car) {
    return static_cast<int8_t>(car->work->id);
}

void PlaceTrainCar(Task* car, const TaskWork* train, float displacement) {
    TaskWork* w = car->work;
    const VECTOR old = w->position;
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
    const int32_t r = -w->angle.y;
    const float along = hxCos(r) * px + hxSin(r) * pz;
    const float across = hxCos(r) * pz - hxSin(r) * px;
    return std::fabs(along) < kInsideHalfLength && py > 0.0f && py < kInsideHeight &&
                   std::fabs(across) < kInsideHalfWidth
               ? 1
               : 0;
}
