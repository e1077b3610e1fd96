#include "content/pomishapes.h"

namespace {

constexpr uint8_t kPomiAttr = 0x40;

const CollisionShape kShapes[kPomiCollisionShapeCount] = {
    {kPomiAttr, ShapeSphere, 0x00, 0x00, ShapeNoPartnerHit, {0.0f, 2.5f, 0.0f}, 2.5f, 0.0f, 0.0f, 0.0f, {}},
    {kPomiAttr, ShapeCylinder, 0x07, 0x00, 0, {0.0f, 2.5f, 0.0f}, 2.0f, 2.5f, 0.0f, 0.0f, {}},
    {kPomiAttr, ShapeSphere, 0x00, 0x00, ShapeNoPartnerHit, {0.0f, 3.5f, 0.0f}, 4.0f, 0.0f, 0.0f, 0.0f, {}},
    {kPomiAttr, ShapeSphere, 0x00, 0x00, ShapeNoPartnerHit, {0.0f, 5.0f, 0.0f}, 1.5f, 0.0f, 0.0f, 0.0f, {}},
    {kPomiAttr, ShapeSphere, 0x00, 0x00, ShapeNoPartnerHit, {0.0f, 0.8f, 0.0f}, 1.0f, 0.0f, 0.0f, 0.0f, {}},
};

} // namespace

const CollisionShape* PomiCollisionShapes() {
    return kShapes;
}
