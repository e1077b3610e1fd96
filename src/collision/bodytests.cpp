/*
 * Moves a body, the first shape of each pair, out of or onto a second shape and notes how the two
 * touched. CollideBodyShape picks a test by the second shape's form, while other callers reach the
 * remaining tests directly. Tests against solids follow one path: find the kind of touch (landing,
 * head or side), call Contact, set the touch flags on both records, then shift a work if MayMove
 * agrees. BodySweep supplies in-between positions so that a long step is tested along its way, and
 * StoreBodyPosition puts a corrected position back into the player history that such tests start
 * from. The two invisible walls skip contacts and flags and change the position alone.
 */
#include "collision/bodytests.h"

#include <cmath>
#include <utility>

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/contactrules.h"
#include "collision/hitquery.h"
#include "collision/shapemath.h"
#include "collision/shapetests.h"
#include "lib3d/geometry.h"
#include "lib3d/trig.h"
#include "player/player.h"
#include "task.h"

using namespace shapemath;

namespace {

// Distance between two samples of a sweep. It has to stay below the landing depths: a body falling
// straight down advances 2.5 per sample and so cannot step over the 4-deep window of a box or the
// 3-deep one of a slope.
constexpr float kSweepSpacing = 2.5f;
// A body standing still counts this far as moved, so it is tested once, at its position.
constexpr float kStillDistance = 0.01f;
// How far below a box's or slope's top the feet may be and still land (the step-up window).
constexpr float kBoxLandingDepth = 4.0f;
// How far the top of the body may reach above the underside of a box or cylinder and still count
// as a head bump instead of a side touch.
constexpr float kHeadWindow = 2.0f;
// Share of the overlap that each of two bodies takes. When both may move, 0.98 of it is resolved
// and a sliver of overlap stays.
constexpr float kBodyShare = 0.49f;
// Depth of the contact window on both faces of a slope: below the top face for the feet, above the
// underside for the head.
constexpr float kSlopeLandingDepth = 3.0f;
// Part of the full sideways push applied per contact, so a body leaves a slope's side over several
// calls instead of in one jump.
constexpr float kSlopeSideShare = 0.3f;
// Depth of the zone in front of a soft wall, measured from the near side of the body, in which it
// is eased away.
constexpr float kSoftWallReach = 50.0f;
// Share of the way still left to the far edge of that zone that one call covers, so the push
// weakens with distance from the wall.
constexpr float kSoftWallEase = 0.06f;
// Share of the excess beyond a ring wall that one call takes back.
constexpr float kRingWallEase = 0.7f;
// Slope of a tube's surface from which a body on it counts as standing.
constexpr float kTubeStandingSlope = 0.65f;
// Characters 0 and 2 never push each other.
constexpr int32_t kNoPushCharA = 0;
constexpr int32_t kNoPushCharB = 2;

// The work's value packs the player number into the low byte and the character into the next one:
// 0x0201 is player 1 with character 2.
int32_t PlayerNumberOf(const TaskWork* w) {
    return static_cast<int32_t>(w->value & 0xFF);
}
int32_t CharacterOf(const TaskWork* w) {
    return static_cast<int32_t>((w->value >> 8) & 0xFF);
}

VECTOR Centre(const TaskWork* w, const CollisionShape* s) {
    VECTOR c;
    GetShapeWorldCentre(w, s, &c);
    return c;
}

// The tests call this before they move either work and whether or not MayMove then allows a move,
// so a contact is recorded for immovable pairs too.
void Contact(TaskWork* a, CollisionShape* sa, TaskWork* b, CollisionShape* sb) {
    RecordShapeHit(a, sa, b, sb);
    ApplyShapeDamage(a, sa, b, sb);
}

// Asks whether the first work gives way to the second. The order of the arguments matters:
// CollideBodyBody asks twice with the sides swapped, so one, both or neither may move.
bool MayMove(TaskWork* a, CollisionShape* sa, TaskWork* b, CollisionShape* sb) {
    return CanPushShape(a->collision, sa, b->collision, sb) != 0;
}

// The kind-0 rule: a player-like record that has a kind 4 or 5 partner on the shared hit iterator.
bool StandsOnObject(TaskWork* w) {
    return w->collision->kind == 0 && GetHitWorkKind4or5(w) != nullptr;
}

// The positions a swept test looks at: 2.5 units apart from the previous position to the current one,
// the current one last, never more than BodySweepMaxSamples (a longer step keeps its last stretch).
class BodySweep {
  public:
    // Splits the step into samples. A step of 6 units gives ceil(6 / 2.5) = 3 samples, at 2.5, 5
    // and 6 units from the start.
    BodySweep(const TaskWork* work, const CollisionInfo* info) {
        end_ = work->position;
        GetBodyPrevPosition(work, info, &start_);
        const VECTOR d = Sub(end_, start_);
        float dist = Length(d);
        // A NaN or infinite length would spoil the step vector, and converting it to an integer
        // count has no defined result, so the sweep shrinks to the current position.
        if (!std::isfinite(dist)) {
            start_ = end_;
            dist = 0.0f;
        }
        // The division needs a length above zero. A still body takes the other branch, where
        // ceil(0.01 / 2.5) yields one sample.
        if (dist > 0.0f) {
            step_ = Scale(d, kSweepSpacing / dist);
        } else {
            dist = kStillDistance;
            step_ = {0.0f, 0.0f, 0.0f};
        }
        count_ = static_cast<int32_t>(std::ceil(dist / kSweepSpacing));
        if (count_ > BodySweepMaxSamples) {
            count_ = BodySweepMaxSamples;
            // Moves the start up to 64 steps, or 160 units, before the end. Of a 200-unit step the
            // first 40 units are therefore not looked at.
            start_ = Sub(end_, Scale(step_, static_cast<float>(count_)));
        }
        if (count_ < 1) count_ = 1;
    }
    int32_t Count() const { return count_; }
    VECTOR Sample(int32_t k) const { // k = 1 .. Count(); the last is the current position
        // Returns the stored end instead of a multiple of the step, which would overshoot: the
        // third multiple of a 6-unit step lies at 7.5.
        if (k >= count_) return end_;
        return Add(start_, Scale(step_, static_cast<float>(k)));
    }

  private:
    VECTOR start_{}, end_{}, step_{};
    int32_t count_ = 1;
};

// The turn of the work counts when neither flag is set; with either of them the shape's own turn
// stands alone.
int32_t BoxYaw(const TaskWork* b, const CollisionShape* sb) {
    int32_t yaw = sb->rot.y;
    if (!(sb->flags & (ShapeWorldOffset | ShapeOffsetUnturned))) yaw += b->angle.y;
    return yaw;
}

// This and FromBoxFrame undo each other when given the same angle. The callers pass -yaw to both,
// which turns by -yaw on the way in and by +yaw on the way out.
VECTOR ToBoxFrame(const VECTOR& p, const VECTOR& m, int32_t angle) {
    return TurnAboutUp(Sub(p, m), angle);
}
VECTOR FromBoxFrame(const VECTOR& q, const VECTOR& m, int32_t angle) {
    return Add(TurnAboutUp(q, -angle), m);
}

// Checks on which side of each edge of the turned rectangle the point lies, after widening the
// rectangle by the margin. Height is ignored.
bool IsInBoxFootprint(const VECTOR& s, const VECTOR& m, int32_t yaw, const CollisionShape* sb, float margin) {
    const float x = sb->a + margin, z = sb->c + margin;
    // The corners must run round the rectangle in this order. Reversed, the products below would
    // turn negative for inside points and the test would reject them.
    const VECTOR corners[4] = {{x, 0.0f, z}, {x, 0.0f, -z}, {-x, 0.0f, -z}, {-x, 0.0f, z}};
    VECTOR world[4];
    for (int i = 0; i < 4; ++i)
        world[i] = Add(TurnAboutUp(corners[i], yaw), m);
    for (int i = 0; i < 4; ++i) {
        const VECTOR& corner = world[i];
        const VECTOR& next = world[(i + 1) % 4];
        const float ax = s.x - next.x, az = s.z - next.z;
        const float bx = corner.x - s.x, bz = corner.z - s.z;
        // A point exactly on an edge gives zero and counts as outside. Written as a negated
        // comparison, the test also rejects NaN coordinates.
        if (!(az * bx - ax * bz > 0.0f)) return false;
    }
    return true;
}

// Puts the centre of the body just inside the nearest side of the box widened by the body's
// radius. The factor 0.999 keeps a slight overlap, so a body that stays there touches again on the
// next call. Its height is left alone.
void PushBodyOutOfBox(TaskWork* a, const CollisionShape* sa, const TaskWork* b, const CollisionShape* sb,
                      const VECTOR& s, const VECTOR& m) {
    const int32_t yaw = BoxYaw(b, sb);
    VECTOR q = ToBoxFrame(s, m, -yaw);
    const float rx = sb->a + sa->a, rz = sb->c + sa->a;
    const float w = rx * q.z, x = rz * q.x;
    // The signs of w - x and w + x tell which of the four triangles between the diagonals holds
    // the point. With rx = 10, rz = 5 and q at x = 8, z = 1, w is 10 and x is 40, so the +x side
    // wins and q.x becomes 9.99.
    if (w - x > 0.0f) {
        if (w + x > 0.0f)
            q.z = rz * 0.999f;
        else
            q.x = -rx * 0.999f;
    } else {
        if (w + x > 0.0f)
            q.x = rx * 0.999f;
        else
            q.z = -rz * 0.999f;
    }
    const VECTOR r = FromBoxFrame(q, m, -yaw);
    a->position.x = r.x;
    a->position.z = r.z;
}

// The side-face push in a box frame by the diagonal split, shared by the slope.
VECTOR SlopeSidePush(const VECTOR& k, float rx, float rz) {
    // Returns a displacement instead of a position, so the caller can turn and scale it. With rx =
    // 10, rz = 5 and k at x = 8, z = 1 the result is 1.99 along x. A point at the very centre
    // leaves through the +x side.
    const float w = rx * k.z, x = rz * k.x;
    if (w - x > 0.0f) {
        if (w + x > 0.0f) return {0.0f, 0.0f, rz * 0.999f - k.z};
        return {-rx * 0.999f - k.x, 0.0f, 0.0f};
    }
    if (w + x < 0.0f) return {0.0f, 0.0f, -rz * 0.999f - k.z};
    return {rx * 0.999f - k.x, 0.0f, 0.0f};
}

// Local (side1, up, side2) coordinates of the aligned box for the up axis, and back.
VECTOR ToUpFrame(const VECTOR& v, uint32_t axis) {
    // Axes 0 and 1 run along x, 2 and 3 along y, 4 and 5 along z. For even ones up points the
    // negative way, and the sign makes the local up coordinate grow upwards all the same.
    const float sign = (axis % 2 == 0) ? -1.0f : 1.0f;
    if (axis <= 1) return {v.z, sign * v.x, v.y};
    if (axis >= 4) return {v.y, sign * v.z, v.x};
    return {v.x, sign * v.y, v.z};
}
// Restores the order of the coordinates but not the sign, so for an even axis the caller has to
// negate the up part first.
VECTOR FromUpFrame(const VECTOR& l, uint32_t axis) {
    if (axis <= 1) return {l.y, l.z, l.x};
    if (axis >= 4) return {l.z, l.x, l.y};
    return l;
}
// Same reordering as ToUpFrame, without the sign because these are half-extents.
VECTOR ExtentsForAxis(const CollisionShape* sb, uint32_t axis) {
    if (axis <= 1) return {sb->c, sb->a, sb->b};
    if (axis >= 4) return {sb->b, sb->c, sb->a};
    return {sb->a, sb->b, sb->c};
}

} // namespace

void GetBodyPrevPosition(const TaskWork* work, const CollisionInfo* info, VECTOR* out) {
    *out = work->position;
    // The output already holds the current position. For other kinds, or without a history entry,
    // the step thus has length zero and a sweep takes one sample.
    if (info->kind != 0) return;
    VECTOR prev;
    if (GetPlayerHistory(PlayerNumberOf(work), 1, &prev, nullptr)) *out = prev;
}

void StoreBodyPosition(const TaskWork* work, const CollisionInfo* info, const VECTOR* pos) {
    // Writes entry 0 and not the entry 1 that GetBodyPrevPosition reads, so a correction leaves
    // the start of the present step as it was.
    if (info->kind == 0) SetPlayerHistory(PlayerNumberOf(work), 0, pos, nullptr);
}

void CollideBodyShape(TaskWork* a, CollisionShape* sa, TaskWork* b, CollisionShape* sb) {
    switch (sb->form) {
    // A body as second shape is handled as a sphere here. CollideBodyBody is not reached from this
    // switch, nor are the aligned box and the two invisible walls.
    case ShapeSphere:
    case ShapeBody:
        CollideSphereSphere(a, sa, b, sb);
        break;
    case ShapeCylinder:
        CollideBodySolidCylinder(a, sa, b, sb);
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
    case ShapeCapsule:
        CollideSphereCapsule(a, sa, b, sb);
        break;
    default:
        break;
    }
}

// Treats both bodies as spheres of radius a about their centres; half-height and foot radius play
// no part. The depth comes from the full distance, but the push is flattened so that neither body
// is lifted. Radii of 2 and 2 with centres 3 apart overlap by 1 and give a push of 0.49 for each.
void CollideBodyBody(TaskWork* a, CollisionShape* sa, TaskWork* b, CollisionShape* sb) {
    const VECTOR d = Sub(Centre(a, sa), Centre(b, sb));
    const float d2 = LengthSq(d);
    const float reach = sa->a + sb->a;
    if (!(d2 < reach * reach)) return;
    Contact(a, sa, b, sb);
    const VECTOR v = PushDirection(Horizontal(d));
    const VECTOR push = Scale(v, (reach - std::sqrt(d2)) * kBodyShare);
    a->collision->pushDir.x = v.x;
    a->collision->pushDir.z = v.z;
    const int32_t ca = CharacterOf(a), cb = CharacterOf(b);
    // The contact and the push direction are already set, so this pair still registers a touch and
    // skips just the movement. Both orders are tested because either character can be the first
    // shape.
    if ((ca == kNoPushCharA && cb == kNoPushCharB) || (ca == kNoPushCharB && cb == kNoPushCharA)) return;
    if (MayMove(a, sa, b, sb)) a->position = Add(a->position, push);
    if (MayMove(b, sb, a, sa)) b->position = Sub(b->position, push);
}

// Tests the current position alone and takes the cylinder as upright. Landing comes before head
// and side, since a body that has sunk slightly into the top would otherwise be pushed off
// sideways.
void CollideBodySolidCylinder(TaskWork* a, CollisionShape* sa, TaskWork* b, CollisionShape* sb) {
    VECTOR ca;
    GetBodyCentre(&a->position, sa, &ca);
    const VECTOR cb = Centre(b, sb);
    const float rB = sb->a;
    const VECTOR h = Horizontal(Sub(ca, cb));
    const float h2 = LengthSq(h);
    const float cTop = cb.y + sb->b, cBot = cb.y - sb->b;
    const float top = ca.y + sa->b, bottom = ca.y - sa->b;
    // Height 40 percent of the way up the body. With feet at 0 and head at 10 it is 4: a cylinder
    // top at 3 is stepped onto, one at 6 blocks from the side.
    const float mid = 0.6f * bottom + 0.4f * top;
    // Landing uses the foot radius, head and side touches the body radius.
    const float footReach = sa->c + rB;
    if (cTop > bottom && cTop < mid && h2 < footReach * footReach) {
        Contact(a, sa, b, sb);
        a->collision->flags |= CollisionRestsOn;
        b->collision->flags |= CollisionRestedOn;
        if (MayMove(a, sa, b, sb)) {
            SetLandingWorkFlags(a, b);
            // Leaves the feet 0.01 below the top, so the landing condition still holds on the next
            // call and a resting body does not flicker between touching and falling.
            a->position.y += cTop - 0.01f - bottom;
            a->angle.x = 0;
            a->angle.z = 0;
        }
        MarkLandingHit(a, sa, b, sb);
        return;
    }
    const float reach = sa->a + rB;
    if (!(h2 < reach * reach)) return;
    if (top > cBot && top < cBot + kHeadWindow) {
        Contact(a, sa, b, sb);
        a->collision->flags |= CollisionRestedOn;
        b->collision->flags |= CollisionRestsOn;
        if (MayMove(a, sa, b, sb)) {
            SetStruckFromBelowFlags(a, b);
            a->position.y += cBot + 0.01f - top;
        }
        return;
    }
    // A cylinder low enough to step onto, but within reach of the body radius and not of the feet,
    // ends here without a contact.
    if (!(cTop > bottom && top > cBot && cTop > mid)) return;
    Contact(a, sa, b, sb);
    a->collision->flags |= CollisionSide;
    b->collision->flags |= CollisionSide;
    const float gap = Length(h) - sa->a - rB;
    if (gap < 0.0f) {
        const VECTOR v = PushDirection(h);
        a->collision->pushDir.x = v.x;
        a->collision->pushDir.z = v.z;
        if (MayMove(a, sa, b, sb)) {
            // Takes half of the overlap beyond 0.1: a gap of -1.1 moves the body 0.5. Repeated
            // calls settle it at an overlap of 0.1, which keeps the contact alive.
            a->position.x += v.x * (-gap - 0.1f) * 0.5f;
            a->position.z += v.z * (-gap - 0.1f) * 0.5f;
        }
    }
}

void CollideBodyBox(TaskWork* a, CollisionShape* sa, TaskWork* b, CollisionShape* sb) {
    const VECTOR m = Centre(b, sb);
    const int32_t yaw = b->angle.y + sb->rot.y; // the footprint always turns with the work
    const float bTop = m.y + sb->b, bBot = m.y - sb->b;
    const BodySweep sweep(a, a->collision);
    bool stopped = false;
    // Stops at the first sample that touches, so one call records at most one contact, and it is
    // the earliest along the step.
    for (int32_t k = 1; k <= sweep.Count() && !stopped; ++k) {
        VECTOR s = sweep.Sample(k);
        // The work's position is at the feet; half the height raises the sample to the body's
        // centre.
        s.y += sa->b;
        const float sTop = s.y + sa->b, sBot = s.y - sa->b;
        // With the box top at 10, feet at 7 land on it, while feet at 5 are too deep and fall to
        // the side case.
        if (bTop > sBot && sBot > bTop - kBoxLandingDepth && IsInBoxFootprint(s, m, yaw, sb, sa->c)) {
            Contact(a, sa, b, sb);
            b->flags |= CollisionWorkTouchedAbove;
            a->collision->flags |= CollisionRestsOn;
            b->collision->flags |= CollisionRestedOn;
            if (MayMove(a, sa, b, sb)) {
                // Sets the height alone. The horizontal position stays that of the end of the
                // step, even if an earlier sample made the landing.
                a->position.y = bTop - 0.01f;
                a->angle.x = 0;
                a->angle.z = 0;
                a->flags |= CollisionWorkStanding;
                a->flags &= static_cast<uint16_t>(~CollisionWorkTouched);
            }
            stopped = true;
        } else if (!IsInBoxFootprint(s, m, yaw, sb, sa->a)) {
            continue;
        } else if (bBot < sTop && sTop < bBot + kHeadWindow) {
            Contact(a, sa, b, sb);
            b->flags |= CollisionWorkStanding;
            a->collision->flags |= CollisionRestedOn;
            b->collision->flags |= CollisionRestsOn;
            if (MayMove(a, sa, b, sb)) {
                // The position is at the feet, so the full height is taken off: an underside at 20
                // and a half-height of 5 give 10.01, with the head 0.01 inside the box.
                a->position.y = bBot + 0.01f - 2.0f * sa->b;
                a->flags &= static_cast<uint16_t>(~CollisionWorkTouched);
                a->flags |= CollisionWorkTouchedAbove;
            }
            stopped = true;
        } else if (sBot < bTop - kBoxLandingDepth && bBot < sTop) {
            Contact(a, sa, b, sb);
            a->collision->flags |= CollisionSide;
            b->collision->flags |= CollisionSide;
            // Passes the touching sample instead of the current position, so a fast body is put
            // back on the side where it came in and not on the far one.
            if (MayMove(a, sa, b, sb)) PushBodyOutOfBox(a, sa, b, sb, s, m);
            stopped = true;
        }
    }
    if (stopped) StoreBodyPosition(a, a->collision, &a->position);
}

void CollideBodyTube(TaskWork* a, CollisionShape* sa, TaskWork* b, CollisionShape* sb) {
    VECTOR u;
    GetShapeAxis(b, sb, &u);
    const VECTOR m = Centre(b, sb);
    const VECTOR c = Centre(a, sa);
    const float half = sb->b + sa->b;
    const VECTOR top = Add(m, Scale(u, half));
    const VECTOR bottom = Sub(m, Scale(u, half));
    const PLANE line{bottom, u};
    VECTOR r;
    const float d = hxDistancePointLine(&c, &line, &r);
    // The two vectors point opposite ways just when r lies between the ends, which makes their
    // product negative. The ends were extended by the body's half-height beforehand.
    if (!(d < sa->a + sb->a && Dot(Sub(top, r), Sub(bottom, r)) < 0.0f)) return;
    Contact(a, sa, b, sb);
    b->collision->flags |= CollisionSide;
    const VECTOR along = Sub(m, r);
    // The last 3 units at each end of the extended axis count as the tube's end. Before them the
    // body is pushed away from the axis, within them along it.
    const float inner = half - 3.0f;
    if (LengthSq(along) < inner * inner) {
        // Stops 0.1 short of separation: radii of 2 and 3 at a distance of 4 give a push of 0.9.
        const VECTOR v = Scale(PushDirection(Sub(c, r)), sa->a + sb->a - d - 0.1f);
        if (MayMove(a, sa, b, sb)) a->position = Add(a->position, v);
        if (MayMove(b, sb, a, sa)) b->position = Sub(b->position, v);
    } else if (d < sb->a + sa->c) {
        // Points along the axis from the middle towards the end where the body is, so n.y says how
        // steeply that end faces up. An end that faces down gives a negative value and never
        // counts as standing.
        VECTOR n = Normalised(Sub(r, m));
        if (n.y > kTubeStandingSlope) {
            a->flags |= CollisionWorkStanding;
            b->flags |= CollisionWorkTouchedAbove;
            a->collision->flags |= CollisionRestsOn;
            b->collision->flags |= CollisionRestedOn;
        }
        // Length still missing to the extended end: with that end 10 from the middle and the body
        // at 8, it moves 2 along the axis.
        n = Scale(n, sa->b + sb->b - Length(along));
        MarkLandingHit(a, sa, b, sb);
        if (MayMove(a, sa, b, sb)) {
            a->position = Add(a->position, n);
            a->flags &= static_cast<uint16_t>(~CollisionWorkTouched);
        }
    }
}

void CollideBodySlope(TaskWork* a, CollisionShape* sa, TaskWork* b, CollisionShape* sb) {
    float ex = sb->a, ey = sb->b;
    const float ez = sb->c;
    int32_t tilt = sb->rot.z;
    // Brings the tilt within an eighth of a turn of level, modulo a full turn, so that the top
    // face is the flatter one and the tangent below stays within about 1. A tilt of 0x5000 gives t
    // = 0x7000: the extents swap and 0x1000 remains.
    const int32_t t = (tilt + 0x2000) & 0xFFFF;
    if (t >= 0x4000 && t < 0x8000) {
        std::swap(ex, ey);
        tilt -= 0x4000;
    } else if (t >= 0x8000 && t < 0xC000) {
        // After half a turn the box covers the same space, so the extents need no swap.
        tilt -= 0x8000;
    } else if (t >= 0xC000) {
        std::swap(ex, ey);
        tilt -= 0xC000;
    }
    const VECTOR m = Centre(b, sb);
    const int32_t yaw = BoxYaw(b, sb);
    const float rise = hxTan(tilt);
    // Upper corners of the tilted profile, lengthened by the foot radius. The box is symmetric
    // about its centre, so the negated points are the corners of the underside.
    const VECTOR pl = TurnAboutZ({-(ex + sa->c), ey, 0.0f}, tilt);
    const VECTOR pr = TurnAboutZ({ex + sa->c, ey, 0.0f}, tilt);
    const BodySweep sweep(a, a->collision);
    bool stopped = false;
    for (int32_t k = 1; k <= sweep.Count() && !stopped; ++k) {
        VECTOR s = sweep.Sample(k);
        s.y += sa->b;
        const VECTOR q = ToBoxFrame(s, m, -yaw);
        if (!(std::fabs(q.z) < ez + sa->a)) continue;
        // Heights of the two faces at the sample's x. Without tilt they are simply ey and -ey.
        const float top = rise * (q.x - pl.x) + pl.y;
        const float under = rise * (q.x + pl.x) - pl.y;
        const float bt = q.y + sa->b, bb = q.y - sa->b;
        if (std::fabs(q.z) < ez + sa->c && pl.x < q.x && q.x < pr.x && top - kSlopeLandingDepth < bb &&
            bb <= top) {
            Contact(a, sa, b, sb);
            b->flags |= CollisionWorkTouchedAbove;
            a->collision->flags |= CollisionRestsOn;
            b->collision->flags |= CollisionRestedOn;
            if (MayMove(a, sa, b, sb)) {
                a->position.y += top - bb - 0.001f;
                a->angle.x = 0;
                a->angle.z = 0;
                a->flags &= static_cast<uint16_t>(~CollisionWorkTouched);
                if (StandsOnObject(a)) a->flags |= CollisionWorkStanding;
            }
            MarkLandingHit(a, sa, b, sb);
            stopped = true;
        } else if (-pr.x < q.x && q.x < -pl.x && under <= bt && bt <= under + kSlopeLandingDepth) {
            Contact(a, sa, b, sb);
            b->flags |= CollisionWorkStanding;
            a->collision->flags |= CollisionRestedOn;
            b->collision->flags |= CollisionRestsOn;
            if (MayMove(a, sa, b, sb)) {
                // A body on the ground is not pressed down, since that would drive it into the
                // floor beneath it.
                if (!(a->flags & kTaskWorkOnGround)) a->position.y += under - q.y - sa->b;
                a->flags &= static_cast<uint16_t>(~CollisionWorkTouched);
                if (StandsOnObject(a)) a->flags |= CollisionWorkTouchedAbove;
            }
            stopped = true;
        } else {
            // Undoes the tilt as well, so the side faces line up with the axes and SlopeSidePush
            // can work on them.
            const VECTOR kq = TurnAboutZ(q, -tilt);
            // The height range is cut by 2 at the bottom and 4 at the top, so that touches close
            // to those faces do not turn into a sideways push.
            if (std::fabs(kq.x) < ex + sa->a && -sa->a - ey + 2.0f < kq.y && kq.y < sa->a + ey - 4.0f) {
                Contact(a, sa, b, sb);
                a->collision->flags |= CollisionSide;
                b->collision->flags |= CollisionSide;
                if (MayMove(a, sa, b, sb)) {
                    const VECTOR push = SlopeSidePush(kq, ex + sa->a, sa->a + ez);
                    // Tilt first, then yaw: the reverse of the order used on the way in.
                    const VECTOR world = TurnAboutUp(TurnAboutZ(push, tilt), yaw);
                    a->position.x += kSlopeSideShare * world.x;
                    if (!(a->flags & kTaskWorkOnGround)) a->position.y += kSlopeSideShare * world.y;
                    a->position.z += kSlopeSideShare * world.z;
                    // A zero push has no direction to normalise; the earlier pushDir then stays.
                    if (LengthSq(world) > 0.0f) a->collision->pushDir = Normalised(world);
                }
                stopped = true;
            }
        }
    }
    if (stopped) StoreBodyPosition(a, a->collision, &a->position);
}

// Box that is never turned, in a world whose up may be any of six directions. It compares the
// step's two ends instead of sampling between them, working in the frame of ToUpFrame and
// converting the correction back at the end.
void CollideBodyAlignedBox(TaskWork* a, CollisionShape* sa, TaskWork* b, CollisionShape* sb) {
    const uint32_t axis = GetCollisionUpAxis();
    VECTOR m;
    GetShapeCentreUnturned(b, sb, &m);
    VECTOR c1, c0, prev;
    GetBodyCentre(&a->position, sa, &c1);
    GetBodyPrevPosition(a, a->collision, &prev);
    GetBodyCentre(&prev, sa, &c0);
    const VECTOR now = ToUpFrame(Sub(c1, m), axis);
    const VECTOR was = ToUpFrame(Sub(c0, m), axis);
    const VECTOR ext = ExtentsForAxis(sb, axis);
    // S, Q, W are the body's centre now and U, V, X its centre one step back, both from the box's
    // centre in the order side, up, side. e1, F, e2 are the half-extents in the same order.
    const float S = now.x, Q = now.y, W = now.z;
    const float U = was.x, V = was.y, X = was.z;
    const float e1 = ext.x, F = ext.y, e2 = ext.z;
    const float ra = sa->a, hb = sa->b, rc = sa->c;
    VECTOR fix{0.0f, 0.0f, 0.0f};   // (I, J, K)
    // Landing and head contacts keep this start value, which then goes into pushDir; the side
    // branch sets its own.
    VECTOR dir{0.0f, 0.0f, 100.0f}; // (M, N, O)
    bool apply = false;
    const bool blocking = sb->flags & ShapeBlocking;
    // True when the feet were at or above the top, with 0.1 to spare, and the body has moved down.
    // This lets a fast fall land: with F = 10, a half-height of 5 and the centre going from 16 to
    // 7, the feet are at 2, too deep for the 40 percent rule.
    const bool falling = F - 0.1f < V - hb && Q < V;
    if (F > Q - hb && (F < 0.6f * (Q - hb) + 0.4f * (Q + hb) || falling) && std::fabs(S) < e1 + rc &&
        std::fabs(W) < e2 + rc) {
        Contact(a, sa, b, sb);
        a->collision->flags |= CollisionRestsOn;
        b->collision->flags |= CollisionRestedOn;
        if (MayMove(a, sa, b, sb)) {
            SetLandingWorkFlags(a, b);
            fix.y = hb + F - 0.001f - Q;
            apply = true;
        }
        MarkLandingHit(a, sa, b, sb);
    } else if (-F < Q + hb && Q + hb < 2.0f - F && std::fabs(S) < ra + e1 && std::fabs(W) < ra + e2) {
        Contact(a, sa, b, sb);
        a->collision->flags |= CollisionRestedOn;
        b->collision->flags |= CollisionRestsOn;
        if (MayMove(a, sa, b, sb)) {
            SetStruckFromBelowFlags(a, b);
            fix.y = -hb - F - Q;
            apply = true;
        }
    } else if (Q + hb > -F && F > Q - hb) {
        const float w1 = ra + e1, w2 = ra + e2;
        const bool wasInside = std::fabs(U) < w1 && std::fabs(X) < w2;
        bool side = false;
        auto sideContact = [&] {
            Contact(a, sa, b, sb);
            a->collision->flags |= CollisionSide;
            b->collision->flags |= CollisionSide;
            side = true;
        };
        // A body that was inside and has left by itself gets no contact.
        if (wasInside && std::fabs(S) < w1 && std::fabs(W) < w2) {
            sideContact();
            // Chosen from the previous position, so the step just made cannot change the side
            // through which the body leaves.
            const int32_t face = NearestBoxFace(U, X, w1, w2);
            dir = {0.0f, 0.0f, 0.0f};
            if (face == 0) {
                // Leaves the centre 0.001 inside the face: with w1 = 10 and S = -7 the shift is
                // -2.999, giving -9.999.
                fix.x = -w1 + 0.001f - S;
                dir.x = -1.0f;
            } else if (face == 1) {
                fix.x = w1 - 0.001f - S;
                dir.x = 1.0f;
            } else if (face == 2) {
                fix.z = -w2 + 0.001f - W;
                dir.z = -1.0f;
            } else {
                fix.z = w2 - 0.001f - W;
                dir.z = 1.0f;
            }
            // A blocking box also takes back the rest of the step, so the body cannot slide along
            // the face or change its height.
            if (blocking) {
                fix.y = V - Q;
                if (face <= 1)
                    fix.z = X - W;
                else
                    fix.x = U - S;
            }
        } else if (!wasInside) {
            // Side1 planes crossed during the step, at a point within the side2 extent.
            const bool plus1 = S > U && U <= -w1 && S >= -w1;
            const bool minus1 = S < U && U >= w1 && S <= w1;
            if (plus1 || minus1) {
                const float plane = plus1 ? -w1 : w1;
                // Fraction of the step at which the face was met; the strict comparisons above
                // rule out a zero divisor. With U = -14, S = -4 and w1 = 10 it is 0.4, and a W of
                // 5 from X = 0 gives x2 = 2. This catches a step that passes right through the
                // box.
                const float t = (plane - U) / (S - U);
                const float x2 = X + t * (W - X);
                if (std::fabs(x2) <= w2) {
                    sideContact();
                    fix.x = plus1 ? -w1 + 0.001f - S : w1 - 0.001f - S;
                    dir = {plus1 ? -1.0f : 1.0f, 0.0f, 0.0f};
                    if (blocking) {
                        // Puts the body back at the height and side position it had when it met
                        // the face. Other boxes leave these alone and let it slide.
                        fix.y = V + t * (Q - V) - Q;
                        fix.z = x2 - W;
                    }
                }
            }
            // The same test for the other pair of faces, with the roles of the side axes swapped.
            const bool plus2 = W > X && X <= -w2 && W >= -w2;
            const bool minus2 = W < X && X >= w2 && W <= w2;
            if (plus2 || minus2) {
                const float plane = plus2 ? -w2 : w2;
                const float t = (plane - X) / (W - X);
                const float x1 = U + t * (S - U);
                if (std::fabs(x1) <= w1) {
                    sideContact();
                    fix.z = plus2 ? -w2 + 0.001f - W : w2 - 0.001f - W;
                    dir = {0.0f, 0.0f, plus2 ? -1.0f : 1.0f};
                    if (blocking) {
                        fix.x = x1 - S;
                        fix.y = V + t * (Q - V) - Q;
                    }
                }
            }
        }
        apply = side && MayMove(a, sa, b, sb);
    }
    if (!apply) return;
    // FromUpFrame does not restore the sign for an even axis. The direction needs no such step, as
    // its up part is zero.
    if (axis % 2 == 0) fix.y = -fix.y;
    a->position = Add(a->position, FromUpFrame(fix, axis));
    a->collision->pushDir = FromUpFrame(dir, axis);
    StoreBodyPosition(a, a->collision, &a->position);
}

void CollideBodySoftWall(TaskWork* a, CollisionShape* sa, TaskWork* b, CollisionShape* sb) {
    const VECTOR m = Centre(b, sb);
    const int32_t yaw = BoxYaw(b, sb);
    const BodySweep sweep(a, a->collision);
    const float g = sa->a;
    // One sample more than the other sweeps: the current position is looked at twice.
    for (int32_t k = 1; k <= sweep.Count() + 1; ++k) {
        VECTOR s = sweep.Sample(k);
        s.y += sa->b;
        VECTOR q = ToBoxFrame(s, m, -yaw);
        // Checks height and width, widened by the body's size. The depth sb->c plays no part; the
        // z limits follow below.
        if (!(-sb->b < q.y + sa->b && sb->b > q.y - sa->b && -sb->a < q.x + sa->a && sb->a > q.x - sa->a))
            continue;
        const float front = q.z - g;
        if (front >= 0.0f && front < kSoftWallReach) {
            // With a radius of 2 and q.z = 12, the body is 40 short of the far edge at 52 and
            // moves 2.4 outward.
            q.z += (g + kSoftWallReach - q.z) * kSoftWallEase;
            const VECTOR r = FromBoxFrame(q, m, -yaw);
            a->position.x = r.x;
            a->position.z = r.z;
            return;
        }
        // The near side is through the wall, but the centre is at most 0.2 behind it: the body is
        // set 0.1 clear in front. Unlike the gentle push, this stop is stored in the history. A
        // centre further behind is left alone.
        if (front < 0.0f && q.z > -0.2f) {
            q.z = g + 0.1f;
            const VECTOR r = FromBoxFrame(q, m, -yaw);
            a->position.x = r.x;
            a->position.z = r.z;
            StoreBodyPosition(a, a->collision, &a->position);
            return;
        }
    }
}

// Keeps the body within a circle around the second shape, at whatever height it is. A centre 9
// away with radius 2 in a ring of 10 sticks out by 1 and moves (1 + 0.1) * 0.7 = 0.77 inward.
void CollideBodyRingWall(TaskWork* a, CollisionShape* sa, TaskWork* b, CollisionShape* sb) {
    VECTOR c = a->position;
    c.y += sa->b;
    const VECTOR m = Centre(b, sb);
    VECTOR v = Horizontal(Sub(c, m));
    const float outside = Length(v) + sa->a - sb->a;
    if (!(outside > 0.0f)) return;
    v = Normalised(v);
    a->position.x += v.x * (-outside - 0.1f) * kRingWallEase;
    a->position.z += v.z * (-outside - 0.1f) * kRingWallEase;
}
