/*
 * Builds the park's set objects as small node trees of coloured boxes, plus a motion for the
 * catapult and a measured path for the coaster. OffsetBoxModel shapes a part around its pivot,
 * Node places that pivot, and child and sibling links join the parts so that a turned node carries
 * its children along. The getters build on their first call into function-local statics and hand
 * out the same pointers afterwards. A change made through such a pointer is therefore seen by all
 * its holders.
 */
#include "content/pompellart.h"

#include "content/modelkit.h"
#include "content/registration.h"

#include <cmath>

namespace {

// A box model whose centre lies at `centre` in its node's space (its points shifted there).
MODEL* OffsetBoxModel(VECTOR centre, VECTOR half, uint32_t colour) {
    MODEL* m = BuildBoxModel(half, colour);
    // Moving the points rather than the node leaves the node's origin free to act as a hinge or a
    // foot. The model's centre has to move by the same amount, or it would no longer describe the
    // shifted points.
    for (uint32_t i = 0; i < m->pointCount; ++i) {
        m->points[i].x += centre.x;
        m->points[i].y += centre.y;
        m->points[i].z += centre.z;
    }
    m->centre = centre;
    return m;
}

// The braces zero the rest of the node, so it starts with no child, no sibling and no rotation.
// Scale must then be set to 1, as a zero scale would collapse the model.
OBJECT* Node(VECTOR pos, MODEL* model) {
    auto* o = new OBJECT{};
    o->model = model;
    o->pos = pos;
    o->scl = {1.0f, 1.0f, 1.0f};
    return o;
}

constexpr uint32_t kDoorColour = 0xFF9A3A3Au;
constexpr uint32_t kFrameColour = 0xFF5A4A3Au;

} // namespace

OBJECT* GetPompellDoorLeaf(int32_t kind) {
    static OBJECT* leaves[2] = {
        Node({0.0f, 0.0f, 0.0f}, OffsetBoxModel({0.0f, 19.5f, 0.0f}, {1.5f, 19.5f, 24.5f}, kDoorColour)),
        Node({0.0f, 0.0f, 0.0f}, OffsetBoxModel({25.0f, 20.0f, 0.0f}, {24.5f, 20.0f, 1.5f}, kDoorColour)),
    };
    // Both leaves exist by now, whatever kind was asked for; another kind gives null.
    return kind == 0 || kind == 1 ? leaves[kind] : nullptr;
}

OBJECT* GetPompellDoubleDoor() {
    static OBJECT* frame = [] {
        OBJECT* f = Node({0.0f, 0.0f, 0.0f},
                         OffsetBoxModel({0.0f, 67.66f, -2.5f}, {40.0f, 12.35f, 3.75f}, kFrameColour));
        // Each wing's model is offset by half its width, so turning the node about y swings it on
        // its outer edge. This one covers x 40 - 40 = 0 to 40 and the second -40 to 0, so they
        // meet mid-doorway. Their tops at 55.32 reach the lintel's underside at 67.66 - 12.35 =
        // 55.31.
        OBJECT* first = Node({40.0f, 0.0f, -2.5f},
                             OffsetBoxModel({-20.0f, 27.66f, 0.0f}, {20.0f, 27.66f, 3.0f}, kDoorColour));
        OBJECT* second = Node({-40.0f, 0.0f, -2.5f},
                              OffsetBoxModel({20.0f, 27.66f, 0.0f}, {20.0f, 27.66f, 3.0f}, kDoorColour));
        f->child = first;
        first->sibling = second;
        return f;
    }();
    return frame;
}

OBJECT* GetPompellPlatform(int32_t kind) {
    // Kinds 1 to 3 have their top face at the node's own height (-3 + 3 = 0), so the node's y is
    // the standing height. The roof's top lies 153 above its node.
    static OBJECT* platforms[4] = {
        // The roof: a wide round top 153 high on its post.
        Node({0.0f, 0.0f, 0.0f}, OffsetBoxModel({0.0f, 150.0f, 0.0f}, {130.0f, 3.0f, 130.0f}, 0xFFB04070u)),
        Node({0.0f, 0.0f, 0.0f}, OffsetBoxModel({0.0f, -2.0f, 0.0f}, {20.0f, 2.0f, 20.0f}, 0xFF8A6A40u)),
        Node({0.0f, 0.0f, 0.0f}, OffsetBoxModel({0.0f, -3.0f, 0.0f}, {30.0f, 3.0f, 30.0f}, 0xFF506090u)),
        Node({0.0f, 0.0f, 0.0f}, OffsetBoxModel({0.0f, -3.0f, 0.0f}, {38.0f, 3.0f, 38.0f}, 0xFF607050u)),
    };
    return kind >= 0 && kind < 4 ? platforms[kind] : nullptr;
}

const PompellCarouselArt& GetPompellCarouselArt() {
    static const PompellCarouselArt art = [] {
        PompellCarouselArt a{};
        a.turntable =
            Node({0.0f, 0.0f, 0.0f}, OffsetBoxModel({0.0f, 2.0f, 0.0f}, {165.0f, 2.0f, 165.0f}, 0xFF7A3A6Au));
        a.post = OffsetBoxModel({0.0f, 60.0f, 0.0f}, {8.0f, 60.0f, 8.0f}, 0xFFD0B060u);
        // The horse's offset of 120 from the axis is in its points, so turning it about y makes it
        // circle at that radius, inside the turntable's half width of 165.
        a.horse = OffsetBoxModel({120.0f, 20.0f, 0.0f}, {6.0f, 10.0f, 16.0f}, 0xFFF0F0F0u);
        a.lamp = OffsetBoxModel({0.0f, 125.0f, 0.0f}, {10.0f, 5.0f, 10.0f}, 0xFFFFE080u);
        return a;
    }();
    return art;
}

ACTION* GetPompellCatapult() {
    static ACTION* action = [] {
        // Must equal the number of nodes linked below: the base, two grips and two arms.
        constexpr int32_t kNodes = 5;
        OBJECT* base =
            Node({0.0f, 0.0f, 0.0f}, OffsetBoxModel({0.0f, 2.0f, 0.0f}, {60.0f, 2.0f, 24.0f}, 0xFF6A5030u));
        OBJECT* grip =
            Node({20.0f, 0.0f, 0.0f}, OffsetBoxModel({0.0f, 12.0f, 0.0f}, {3.0f, 12.0f, 20.0f}, 0xFFB08040u));
        OBJECT* arm =
            Node({0.0f, 24.0f, 0.0f}, OffsetBoxModel({0.0f, 0.0f, 15.0f}, {2.0f, 2.0f, 15.0f}, 0xFF905030u));
        OBJECT* second = Node({-20.0f, 0.0f, 0.0f},
                              OffsetBoxModel({0.0f, 12.0f, 0.0f}, {3.0f, 12.0f, 20.0f}, 0xFFB08040u));
        OBJECT* twin =
            Node({0.0f, 24.0f, 0.0f}, OffsetBoxModel({0.0f, 0.0f, 15.0f}, {2.0f, 2.0f, 15.0f}, 0xFF905030u));
        base->child = grip;
        grip->child = arm;
        grip->sibling = second;
        second->child = twin;
        return BuildAction(base, BuildSwayMotion(kNodes, 2, 30));
    }();
    return action;
}

OBJECT* GetPompellCoasterCar() {
    // A car 18 long along its x axis, seat and all.
    static OBJECT* car =
        Node({0.0f, 0.0f, 0.0f}, OffsetBoxModel({0.0f, 6.0f, 0.0f}, {9.0f, 6.0f, 7.0f}, 0xFFD04040u));
    return car;
}

const PathRecord* GetPompellCoasterTrack() {
    static const PathRecord* track = [] {
        constexpr VECTOR kPoints[] = {
            {-280.0f, 153.0f, -1460.0f}, {-280.0f, 153.0f, -1300.0f}, {-450.0f, 350.0f, -1100.0f},
            {-300.0f, 420.0f, -850.0f},  {-145.0f, 250.0f, -850.0f},  {-145.0f, 152.0f, -1000.0f},
        };
        constexpr int32_t n = sizeof kPoints / sizeof kPoints[0];
        auto* points = new PathPoint[n];
        float total = 0.0f;
        for (int32_t i = 0; i < n; ++i) {
            float length = 0.0f;
            // A point stores the straight distance to the next one, so the last keeps 0. The first
            // leg runs from z -1460 to -1300 with x and y unchanged and gets 160. The total is the
            // sum of these lengths, about 1197, and has to be kept in step with them for sampling
            // by distance.
            if (i + 1 < n) {
                const float dx = kPoints[i + 1].x - kPoints[i].x, dy = kPoints[i + 1].y - kPoints[i].y,
                            dz = kPoints[i + 1].z - kPoints[i].z;
                length = std::sqrt(dx * dx + dy * dy + dz * dz);
            }
            points[i] = PathPoint{0, 0, length, kPoints[i]};
            total += length;
        }
        return new PathRecord{PathOpen, 0, static_cast<uint16_t>(n), total, points, nullptr};
    }();
    return track;
}

OBJECT* GetPompellPirateTree() {
    static OBJECT* frame = [] {
        OBJECT* f = Node({0.0f, 0.0f, 0.0f},
                         OffsetBoxModel({0.0f, 167.5f, 0.0f}, {6.0f, 167.5f, 30.0f}, 0xFF604830u));
        OBJECT* arm = Node({0.0f, 335.0f, 0.0f},
                           OffsetBoxModel({0.0f, -57.5f, 0.0f}, {4.0f, 57.5f, 4.0f}, 0xFF8A7A60u));
        OBJECT* boat = Node({0.0f, -115.0f, 0.0f},
                            OffsetBoxModel({0.0f, -6.0f, 0.0f}, {45.0f, 8.0f, 16.0f}, 0xFF8A3A2Au));
        OBJECT* counter =
            Node({0.0f, 335.0f, 0.0f}, OffsetBoxModel({0.0f, 40.0f, 0.0f}, {4.0f, 40.0f, 4.0f}, 0xFF8A7A60u));
        f->child = arm;
        arm->child = boat;
        // The counter arm is a sibling at the same pivot, not a child: turning the arm carries the
        // boat but leaves the counter arm still, so it needs its own turn.
        arm->sibling = counter;
        return f;
    }();
    return frame;
}
