/*
 * Tests two shapes for touch, reports the contact, sets the resting and side flags and moves the
 * works apart. CollideShapes and CollidePartShape pick a pair test by the two forms, going through
 * Swapped where a sphere test needs its arguments turned round. The cylinder and box tests try a
 * landing first, then contact from below, then the side. Tube and capsule share the axis setup and
 * the side test and differ at the ends. Moves go straight into the work's position, so a later
 * test that reads it sees the moved place.
 */
#include "collision/shapetests.h"

#include <cmath>

#include "collision/bodytests.h"
#include "collision/collision.h"
#include "collision/contactrules.h"
#include "collision/shapemath.h"
#include "lib3d/geometry.h"
#include "task.h"

using namespace shapemath;

namespace {

// Heights of the landing windows: the share of the partner's top (cylinders) or of the own height (boxes).
constexpr float kSphereOnCylinderTop = 0.8f;
constexpr float kCylinderOnCylinderTop = 0.7f;
// Weights A's own bottom, so the landing window is the lowest 40% of its height: with A from 0 to
// 10, a box top above 0 and below 4 is a landing.
constexpr float kBoxLandingLow = 0.6f;
constexpr float kBoxHeadWindow = 2.0f;
constexpr float kSideShare = 0.45f;
constexpr float kEndGap = 0.1f;
// The sweep's first start point lies this far beside its position.
constexpr float kSweepFirstStep = 0.001f;

VECTOR Centre(const TaskWork* w, const CollisionShape* s) {
    VECTOR c;
    GetShapeWorldCentre(w, s, &c);
    return c;
}

void MoveA(TaskWork* a, CollisionShape* sa, TaskWork* b, CollisionShape* sb, const VECTOR& v) {
    if (CanPushShape(a->collision, sa, b->collision, sb)) a->position = Add(a->position, v);
}
void MoveB(TaskWork* a, CollisionShape* sa, TaskWork* b, CollisionShape* sb, const VECTOR& v) {
    if (CanPushShape(b->collision, sb, a->collision, sa)) b->position = Sub(b->position, v);
}

void Contact(TaskWork* a, CollisionShape* sa, TaskWork* b, CollisionShape* sb) {
    RecordShapeHit(a, sa, b, sb);
    ApplyShapeDamage(a, sa, b, sb);
}

// A round upright shape A (a sphere, half-height = radius, or a cylinder) against an upright cylinder B.
struct RoundOnCylinder {
    VECTOR centreA;
    float halfA;
    float topShare;   // the landing window's weight of the partner's top
    // A landing leaves A's bottom this far below the partner's top, while a lift puts the
    // partner's bottom this far above A's top.
    float landingGap; // kept between the faces after a landing or lift
};

void CollideRoundCylinder(TaskWork* a, CollisionShape* sa, TaskWork* b, CollisionShape* sb,
                          const RoundOnCylinder& p) {
    const VECTOR ca = p.centreA;
    const VECTOR cb = Centre(b, sb);
    const float rA = sa->a, rB = sb->a;
    const VECTOR h = Horizontal(Sub(ca, cb));
    const float h2 = LengthSq(h);
    const float reach = rA + rB;
    // Circles that just touch are no contact, and the negated form also turns away a NaN distance.
    if (!(h2 < reach * reach)) return;
    const float sTop = ca.y + p.halfA, sBot = ca.y - p.halfA;
    const float cTop = cb.y + sb->b, cBot = cb.y - sb->b;
    const float low = 1.0f - p.topShare;
    // With B from 0 to 10 and a share of 0.8, a bottom above 8 and below 10 is a landing; at 7 the
    // lift and side cases get their turn.
    if (cTop > sBot && sBot > p.topShare * cTop + low * cBot) {
        RecordShapeHit(a, sa, b, sb);
        a->collision->flags |= CollisionRestsOn;
        b->collision->flags |= CollisionRestedOn;
        ApplyShapeDamage(a, sa, b, sb);
        if (CanPushShape(a->collision, sa, b->collision, sb)) {
            SetLandingWorkFlags(a, b);
            a->position.y += cTop - p.landingGap - sBot;
        }
        MarkLandingHit(a, sa, b, sb);
        return;
    }
    // The mirror case, with B's bottom in the top part of A. B is lifted rather than A lowered, so
    // CanPushShape is asked about B.
    if (cBot < sTop && cBot > p.topShare * sTop + low * sBot) {
        RecordShapeHit(a, sa, b, sb);
        a->collision->flags |= CollisionRestedOn;
        b->collision->flags |= CollisionRestsOn;
        ApplyShapeDamage(a, sa, b, sb);
        if (CanPushShape(b->collision, sb, a->collision, sa)) {
            SetStruckFromBelowFlags(a, b);
            b->position.y += sTop + p.landingGap - cBot;
        }
        return;
    }
    if (!(cTop > sBot && cBot < sTop)) return;
    Contact(a, sa, b, sb);
    const VECTOR v = PushDirection(h);
    // Radii 2 and 3 with centres 4 apart overlap by 1, so A moves 0.45. On a shared axis
    // PushDirection gives 0.1 along z, and a reach of 5 then moves A by 0.1 x 5 x 0.45 = 0.225.
    const VECTOR push = Scale(v, (reach - std::sqrt(h2)) * kSideShare);
    a->collision->flags |= CollisionSide;
    b->collision->flags |= CollisionSide;
    a->collision->pushDir.x = v.x;
    a->collision->pushDir.z = v.z;
    MoveA(a, sa, b, sb, push);
    // The partner steps back along the unit direction itself.
    MoveB(a, sa, b, sb, v);
}

// A round upright shape A against a box B (always turned by the work's angle).
void CollideRoundBox(TaskWork* a, CollisionShape* sa, TaskWork* b, CollisionShape* sb, float halfA) {
    const VECTOR c = Centre(a, sa);
    const VECTOR m = Centre(b, sb);
    const int32_t yaw = b->angle.y + sb->rot.y;
    // Turning by minus the yaw puts A's centre in the box's own frame, where the sides run along x
    // and z and plain comparisons are enough.
    VECTOR q = TurnAboutUp(Sub(c, m), -yaw);
    const float rA = sa->a;
    // Widening the box by A's radius lets A be treated as a point. The corners stay square, so the
    // reach is longer there than a round outline would give.
    const float wx = rA + sb->a, wz = rA + sb->c;
    const bool footprint = std::fabs(q.x) < wx && std::fabs(q.z) < wz;
    if (!footprint) return;
    const float sTop = c.y + halfA, sBot = c.y - halfA;
    const float bTop = m.y + sb->b, bBot = m.y - sb->b;
    if (bTop > sBot && bTop < kBoxLandingLow * sBot + (1.0f - kBoxLandingLow) * sTop) {
        Contact(a, sa, b, sb);
        a->collision->flags |= CollisionRestsOn;
        b->collision->flags |= CollisionRestedOn;
        if (CanPushShape(a->collision, sa, b->collision, sb)) {
            SetLandingWorkFlags(a, b);
            // Leaves the bottom 0.01 inside the box, so the strict bTop > sBot can hold again on
            // the next call and the landing is not lost.
            a->position.y += bTop - 0.01f - sBot;
        }
        MarkLandingHit(a, sa, b, sb);
        return;
    }
    if (sTop > bBot && sTop < bBot + kBoxHeadWindow) {
        Contact(a, sa, b, sb);
        a->collision->flags |= CollisionRestedOn;
        b->collision->flags |= CollisionRestsOn;
        if (CanPushShape(a->collision, sa, b->collision, sb)) {
            SetStruckFromBelowFlags(a, b);
            a->position.y += bBot + 0.01f - sTop;
        }
        return;
    }
    if (!(sTop > bBot && bTop > sBot)) return;
    Contact(a, sa, b, sb);
    a->collision->flags |= CollisionSide;
    b->collision->flags |= CollisionSide;
    // The normal points from the chosen face into the box. A's centre goes 0.001 inside the
    // widened edge, so that the footprint test can still pass next time.
    VECTOR normal{0.0f, 0.0f, 0.0f};
    switch (NearestBoxFace(q.x, q.z, wx, wz)) {
    case 0:
        q.x = -wx + 0.001f;
        normal.x = 1.0f;
        break;
    case 1:
        q.x = wx - 0.001f;
        normal.x = -1.0f;
        break;
    case 2:
        q.z = -wz + 0.001f;
        normal.z = 1.0f;
        break;
    default:
        q.z = wz - 0.001f;
        normal.z = -1.0f;
        break;
    }
    if (CanPushShape(a->collision, sa, b->collision, sb)) {
        // The difference of the centres is added, not the target itself, because the shape's
        // centre may lie away from the work's position. Height is left alone.
        const VECTOR target = Add(m, TurnAboutUp(q, yaw));
        a->position.x += target.x - c.x;
        a->position.z += target.z - c.z;
        a->collision->pushDir = TurnAboutUp(normal, yaw);
    }
}

// The foot point r of c on the line through `from` along u, and the distance.
float FootOnLine(const VECTOR& c, const VECTOR& from, const VECTOR& u, VECTOR* r) {
    const PLANE line{from, u};
    return hxDistancePointLine(&c, &line, r);
}

// Steps 1 to 3 shared by the tube and the capsule: true when the contact along the side was handled.
struct AxisSegment {
    // c is A's centre, top and bottom are the ends of B's axis, and foot is the point nearest c on
    // the endless axis line, so it may lie beyond an end.
    VECTOR c, top, bottom, foot;
    float dist;
};

// True means only that A is near the endless axis line; it may still be far past an end, which
// SideOfSegment and the callers' end tests settle.
bool SegmentSetup(TaskWork* a, CollisionShape* sa, TaskWork* b, CollisionShape* sb, AxisSegment* seg) {
    VECTOR u;
    GetShapeAxis(b, sb, &u);
    const VECTOR m = Centre(b, sb);
    seg->c = Centre(a, sa);
    seg->top = Add(m, Scale(u, sb->b));
    seg->bottom = Sub(m, Scale(u, sb->b));
    seg->dist = FootOnLine(seg->c, seg->bottom, u, &seg->foot);
    return seg->dist < sa->a + sb->a;
}

bool SideOfSegment(TaskWork* a, CollisionShape* sa, TaskWork* b, CollisionShape* sb, const AxisSegment& seg) {
    // The dot product is negative when the foot lies between the ends. On an axis from -5 to 5 a
    // foot at 2 gives 3 x -7 = -21, and a foot at 7 gives -2 x -12 = 24. Exactly on an end it is
    // 0, which goes to the end tests.
    if (!(Dot(Sub(seg.top, seg.foot), Sub(seg.bottom, seg.foot)) < 0.0f)) return false;
    Contact(a, sa, b, sb);
    b->collision->flags |= CollisionSide;
    // Aims to leave 0.1 of overlap when one work moves: a reach of 5 at distance 4 gives 0.9. At
    // distance 4.95 the length is -0.05 and draws them together.
    const VECTOR v = Scale(PushDirection(Sub(seg.c, seg.foot)), sa->a + sb->a - seg.dist - kEndGap);
    MoveA(a, sa, b, sb, v);
    MoveB(a, sa, b, sb, v);
    return true;
}

// The roles follow the arguments: inside the test b is the first record, so the +v push and
// pushDir go to b.
void Swapped(void (*test)(TaskWork*, CollisionShape*, TaskWork*, CollisionShape*), TaskWork* a,
             CollisionShape* sa, TaskWork* b, CollisionShape* sb) {
    test(b, sb, a, sa);
}

} // namespace

// Splits the rectangle by 45-degree lines from its corners, which leaves a middle band to the two
// long faces. With half sizes 10 and 4, the point (-8, 1) has 1 < 2 and gets face 0, while (0, 1)
// lies in the band and gets face 3.
int32_t NearestBoxFace(float px, float pz, float hx, float hz) {
    if (hz < hx) {
        if (std::fabs(pz) < -(px + hx - hz)) return 0;
        if (std::fabs(pz) < px - (hx - hz)) return 1;
        return pz < 0.0f ? 2 : 3;
    }
    // The same split with the axes exchanged. A square comes here too, and a point exactly on its
    // diagonal gets an x face.
    if (std::fabs(px) < -(pz + hz - hx)) return 2;
    if (std::fabs(px) < pz - (hz - hx)) return 3;
    return px < 0.0f ? 0 : 1;
}

// The test uses the full distance but the push is flat, so the spheres keep their heights. One
// straight above the other has no horizontal direction, so an overlap of 1 moves it just 0.1 along
// z.
void CollideSphereSphere(TaskWork* a, CollisionShape* sa, TaskWork* b, CollisionShape* sb) {
    const VECTOR d = Sub(Centre(a, sa), Centre(b, sb));
    const float d2 = LengthSq(d);
    const float reach = sa->a + sb->a;
    if (!(d2 < reach * reach)) return;
    Contact(a, sa, b, sb);
    const VECTOR v = PushDirection(Horizontal(d));
    const VECTOR push = Scale(v, reach - std::sqrt(d2));
    a->collision->pushDir.x = v.x;
    a->collision->pushDir.z = v.z;
    MoveA(a, sa, b, sb, push);
    MoveB(a, sa, b, sb, push);
}

void CollideSphereCylinder(TaskWork* a, CollisionShape* sa, TaskWork* b, CollisionShape* sb) {
    CollideRoundCylinder(a, sa, b, sb, {Centre(a, sa), sa->a, kSphereOnCylinderTop, 0.0f});
}

void CollideCylinderCylinder(TaskWork* a, CollisionShape* sa, TaskWork* b, CollisionShape* sb) {
    VECTOR ca;
    // With attr 2 the offset is turned by a quarter turn (0x4000) minus the work's y angle; B
    // still gets its usual centre.
    if (sa->attr == 2)
        ca = Add(a->position, TurnAboutUp(sa->offset, 0x4000 - a->angle.y));
    else
        ca = Centre(a, sa);
    CollideRoundCylinder(a, sa, b, sb, {ca, sa->b, kCylinderOnCylinderTop, 0.001f});
}

void CollideSphereTube(TaskWork* a, CollisionShape* sa, TaskWork* b, CollisionShape* sb) {
    AxisSegment seg;
    if (!SegmentSetup(a, sa, b, sb, &seg)) return;
    if (SideOfSegment(a, sa, b, sb, seg)) return;
    const float rA = sa->a;
    const VECTOR toTop = Sub(seg.top, seg.foot);
    const VECTOR toBottom = Sub(seg.bottom, seg.foot);
    // The distance to the axis was checked in SegmentSetup, so here the distance along it is held
    // against A's radius alone, which makes the ends flat. With radius 3 and the foot 1 past the
    // top, A moves 3 - 1 - 0.1 = 1.9 outward along the axis.
    if (LengthSq(toTop) < rA * rA) {
        Contact(a, sa, b, sb);
        if (CanPushShape(a->collision, sa, b->collision, sb)) {
            b->collision->flags |= CollisionRestedOn;
            a->position =
                Add(a->position, Scale(PushDirection(Scale(toTop, -1.0f)), rA - Length(toTop) - kEndGap));
        }
    } else if (LengthSq(toBottom) < rA * rA) {
        Contact(a, sa, b, sb);
        if (CanPushShape(a->collision, sa, b->collision, sb)) {
            b->collision->flags |= CollisionRestsOn;
            a->position = Add(a->position,
                              Scale(PushDirection(Scale(toBottom, -1.0f)), rA - Length(toBottom) - kEndGap));
        }
    }
}

void CollideSphereCapsule(TaskWork* a, CollisionShape* sa, TaskWork* b, CollisionShape* sb) {
    AxisSegment seg;
    if (!SegmentSetup(a, sa, b, sb, &seg)) return;
    if (SideOfSegment(a, sa, b, sb, seg)) return;
    const float reach = sa->a + sb->a;
    const VECTOR fromTop = Sub(seg.c, seg.top);
    const VECTOR fromBottom = Sub(seg.c, seg.bottom);
    // Round ends: the distance runs from A's centre to the end point itself and both radii count,
    // so the push can be slanted. The top is tried first and wins when both ends are in reach.
    if (LengthSq(fromTop) < reach * reach) {
        Contact(a, sa, b, sb);
        if (CanPushShape(a->collision, sa, b->collision, sb)) {
            b->collision->flags |= CollisionRestedOn;
            a->position = Add(a->position, Scale(PushDirection(fromTop), reach - Length(fromTop) - kEndGap));
        }
    } else if (LengthSq(fromBottom) < reach * reach) {
        Contact(a, sa, b, sb);
        if (CanPushShape(a->collision, sa, b->collision, sb)) {
            b->collision->flags |= CollisionRestsOn;
            a->position =
                Add(a->position, Scale(PushDirection(fromBottom), reach - Length(fromBottom) - kEndGap));
        }
    }
}

void CollideSphereBox(TaskWork* a, CollisionShape* sa, TaskWork* b, CollisionShape* sb) {
    CollideRoundBox(a, sa, b, sb, sa->a);
}

void CollideCylinderBox(TaskWork* a, CollisionShape* sa, TaskWork* b, CollisionShape* sb) {
    CollideRoundBox(a, sa, b, sb, sa->b);
}

void CollideSweepSphere(TaskWork* a, CollisionShape* sa, TaskWork* b, CollisionShape* sb) {
    const VECTOR p = a->position;
    VECTOR s;
    if (sa->flags & ShapeSweepStartValid) {
        // In a sweep, offset holds the start point in world space, not a displacement from the
        // work.
        s = sa->offset;
    } else {
        // Starting at p itself would leave the line without a direction, hence the small step in
        // x.
        s = {p.x + kSweepFirstStep, p.y, p.z};
        sa->flags |= ShapeSweepStartValid;
    }
    const VECTOR cb = Centre(b, sb);
    const float reach = sa->a + sb->a;
    VECTOR r;
    const float d = FootOnLine(cb, p, Sub(p, s), &r);
    if (!(d < reach)) return;
    // Sweeping from (0, 0, 0) to (10, 0, 0) past a target at (5, 1, 0) with reach 2, the dot
    // product is 5 x -5 = -25: a hit, though both ends are about 5.1 away. Neither work is moved.
    const bool between = Dot(Sub(p, r), Sub(s, r)) < 0.0f;
    if (between || Length(Sub(p, cb)) < reach || Length(Sub(s, cb)) < reach) Contact(a, sa, b, sb);
}

// Pairs not listed do nothing, and the order counts: a cylinder as A is tested against a box, but
// a box as A is not tested against a cylinder.
void CollideShapes(TaskWork* a, CollisionShape* sa, TaskWork* b, CollisionShape* sb) {
    const uint8_t fb = sb->form;
    switch (sa->form) {
    case ShapeSphere:
        if (fb == ShapeSphere || fb == ShapeBody)
            CollideSphereSphere(a, sa, b, sb);
        else if (fb == ShapeCylinder)
            CollideSphereCylinder(a, sa, b, sb);
        else if (fb == ShapeTube)
            CollideSphereTube(a, sa, b, sb);
        else if (fb == ShapeBox)
            CollideSphereBox(a, sa, b, sb);
        else if (fb == ShapeCapsule)
            CollideSphereCapsule(a, sa, b, sb);
        break;
    case ShapeCylinder:
        if (fb == ShapeSphere)
            Swapped(CollideSphereCylinder, a, sa, b, sb);
        else if (fb == ShapeCylinder)
            CollideCylinderCylinder(a, sa, b, sb);
        else if (fb == ShapeBox)
            CollideCylinderBox(a, sa, b, sb);
        break;
    case ShapeTube:
        if (fb == ShapeSphere) Swapped(CollideSphereTube, a, sa, b, sb);
        break;
    case ShapeBox:
        if (fb == ShapeSphere) Swapped(CollideSphereBox, a, sa, b, sb);
        break;
    case ShapeBody:
        switch (fb) {
        case ShapeSphere:
            CollideSphereSphere(a, sa, b, sb);
            break;
        case ShapeCylinder:
            // Bit 0 of the cylinder's push field selects the solid test; otherwise the body is
            // treated as a sphere of radius a.
            if (sb->push & 1)
                CollideBodySolidCylinder(a, sa, b, sb);
            else
                CollideSphereCylinder(a, sa, b, sb);
            break;
        case ShapeTube:
            CollideBodyTube(a, sa, b, sb);
            break;
        case ShapeBox:
            CollideBodyBox(a, sa, b, sb);
            break;
        case ShapeSlope:
            CollideBodySlope(a, sa, b, sb);
            break;
        case ShapeAlignedBox:
            CollideBodyAlignedBox(a, sa, b, sb);
            break;
        case ShapeCapsule:
            CollideSphereCapsule(a, sa, b, sb);
            break;
        case ShapeBody:
            CollideBodyBody(a, sa, b, sb);
            break;
        default:
            break;
        }
        break;
    case ShapeSweep:
        if (fb == ShapeSphere || fb == ShapeBody) CollideSweepSphere(a, sa, b, sb);
        break;
    default:
        break;
    }
}

// Not a plain subset of CollideShapes: it takes a capsule against a sphere, but no body or sweep
// forms and no cylinder against a box.
void CollidePartShape(TaskWork* a, CollisionShape* sa, TaskWork* b, CollisionShape* sb) {
    const uint8_t fb = sb->form;
    switch (sa->form) {
    case ShapeSphere:
        if (fb == ShapeSphere)
            CollideSphereSphere(a, sa, b, sb);
        else if (fb == ShapeCylinder)
            CollideSphereCylinder(a, sa, b, sb);
        else if (fb == ShapeBox)
            CollideSphereBox(a, sa, b, sb);
        else if (fb == ShapeCapsule)
            CollideSphereCapsule(a, sa, b, sb);
        break;
    case ShapeCylinder:
        if (fb == ShapeSphere)
            Swapped(CollideSphereCylinder, a, sa, b, sb);
        else if (fb == ShapeCylinder)
            CollideCylinderCylinder(a, sa, b, sb);
        break;
    case ShapeTube:
        if (fb == ShapeSphere) Swapped(CollideSphereTube, a, sa, b, sb);
        break;
    case ShapeBox:
        if (fb == ShapeSphere) Swapped(CollideSphereBox, a, sa, b, sb);
        break;
    case ShapeCapsule:
        if (fb == ShapeSphere) Swapped(CollideSphereCapsule, a, sa, b, sb);
        break;
    default:
        break;
    }
}
