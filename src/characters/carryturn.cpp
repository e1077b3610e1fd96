/*
 * Turns an offset in the carrier's own axes into world axes with a rotation built anew on each
 * call from the carrier's angles; its position is not added, so the result stays relative to the
 * carrier.
 */
#include "characters/carryturn.h"

#include "lib3d/matrix.h"
#include "task.h"

namespace {

constexpr int32_t kHalfTurn = 0x8000;

MATRIX CarrierMatrix(const TaskWork* carrier) {
    MATRIX m;
    hxUnitMatrix(&m);
    hxRotateZ(&m, carrier->angle.z);
    hxRotateX(&m, carrier->angle.x);
    hxRotateY(&m, kHalfTurn - carrier->angle.y);
    return m;
}

} // namespace

VECTOR CarrierTurnedPoint(const TaskWork* carrier, const VECTOR& local) {
    const MATRIX m = CarrierMatrix(carrier);
    VECTOR turned{};
    hxTransformPoint(&m, &local, &turned);
    return turned;
}

VECTOR CarrierTurnedVector(const TaskWork* carrier, const VECTOR& local) {
    const MATRIX m = CarrierMatrix(carrier);
    VECTOR turned{};
    hxTransformVector(&m, &local, &turned);
    return turned;
}
