/*
 * Turns a vector of the given length along z by two random angles and creates an explosion sprite
 * at the point it reaches from the given position.
 */
#include "bosses/kessik.h"

#include "host/random.h"
#include "lib3d/matrix.h"
#include "objects/spriteeffects.h"

namespace {

constexpr float kRandomScale = 1.0f / 32768.0f;
constexpr float kFullTurn = 65536.0f;

int32_t RandomAngle() {
    return static_cast<int32_t>(static_cast<float>(host::rand()) * kRandomScale * kFullTurn);
}

} // namespace

SpriteTask* CreateExplosionAround(const VECTOR* position, float distance, float size) {
    MATRIX m;
    hxUnitMatrix(&m);
    // Two separate statements fix which random draw goes to which axis.
    const int32_t y = RandomAngle();
    const int32_t x = RandomAngle();
    hxRotateY(&m, y);
    hxRotateX(&m, x);
    const VECTOR out = {0.0f, 0.0f, distance};
    VECTOR offset;
    hxTransformPoint(&m, &out, &offset);
    const VECTOR at = {position->x + offset.x, position->y + offset.y, position->z + offset.z};
    return CreateExplosionSprite(&at, size); // null: a full pool leaves the explosion out
}
