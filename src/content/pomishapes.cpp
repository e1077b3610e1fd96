#include "content/pomishapes.h"

namespace {

constexpr uint8_t kPomiAttr = 0x40;
// The body that other creatures touch (a suitor finds its caller by it).
constexpr uint8_t kPomiBodyKey = 129;
// The lift key the players' grab looks for; the shape is switched with the creature's liftability and
// its partners record it, so a player standing beside the creature can take it up.
constexpr uint8_t kPomiLiftKey = 146;

const CollisionShape kShapes[kPomiCollisionShapeCount] = {
    {kPomiLiftKey, ShapeCylinder, 0x00, 0x00, 0, {0.0f, 2.5f, 0.0f}, 2.5f, 2.5f, 0.0f, 0.0f, {}},
    {kPomiBodyKey, ShapeCylinder, 0x07, 0x00, 0, {0.0f, 2.5f, 0.0f}, 2.0f, 2.5f, 0.0f, 0.0f, {}},
    {kPomiAttr, ShapeSphere, 0x00, 0x00, ShapeNoPartnerHit, {0.0f, 3.5f, 0.0f}, 4.0f, 0.0f, 0.0f, 0.0f, {}},
    {kPomiAttr, ShapeSphere, 0x00, 0x00, ShapeNoPartnerHit, {0.0f, 5.0f, 0.0f}, 1.5f, 0.0f, 0.0f, 0.0f, {}},
    {kPomiAttr, ShapeSphere, 0x00, 0x00, ShapeNoPartnerHit, {0.0f, 0.8f, 0.0f}, 1.0f, 0.0f, 0.0f, 0.0f, {}},
};

} // namespace

const CollisionShape* PomiCollisionShapes() {
    return kShapes;
}
