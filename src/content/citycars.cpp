/*
 * Generates the two closed street routes and the four kinds of car from small constant tables. A
 * route is traced as a rounded rectangle, measured, then scaled to the length its constant
 * demands; a car is put together from coloured boxes and paired with a motion. Results are held in
 * function-local statics and handed out as shared pointers, so a change made through a model
 * pointer reaches every user.
 */
#include "content/citycars.h"

#include "content/modelkit.h"
#include "content/registration.h"
#include "lib3d/types.h"

#include <cmath>
#include <vector>

namespace {

// A route: a rounded rectangle about a centre, scaled so that its length is the route's.
struct Loop {
    // The sizes fix only the shape, since BuildLoop rescales them about the centre: route 0
    // measures about 2135.9 as written and is stretched by about 1.104 to reach 2358.94, so its
    // halfX of 330 ends near 364. The corner has to stay below both half sizes, or the straight
    // sides vanish or turn back.
    float cx, cz, halfX, halfZ, corner;
};
constexpr Loop kLoops[2] = {{390.0f, 580.0f, 330.0f, 230.0f, 60.0f},
                            {210.0f, 1390.0f, 560.0f, 560.0f, 90.0f}};
constexpr int32_t kCornerSteps = 6;
constexpr float kQuarter = 1.5707963f;

PathRecord* BuildLoop(const Loop& l, float length) {
    std::vector<VECTOR> at;
    // Corners counter-clockwise seen from above, each an arc of kCornerSteps segments.
    const float cornerX[4] = {l.halfX - l.corner, -(l.halfX - l.corner), -(l.halfX - l.corner),
                              l.halfX - l.corner};
    const float cornerZ[4] = {l.halfZ - l.corner, l.halfZ - l.corner, -(l.halfZ - l.corner),
                              -(l.halfZ - l.corner)};
    // Both ends of each arc are stored, giving 7 points a corner and 28 in all; the straight sides
    // are the gaps between one arc's last point and the next arc's first. For c = 1, s = 3 the
    // angle is 1.5 quarters, 135 degrees, which puts route 0's unscaled point near (-312.4,
    // 212.4).
    for (int32_t c = 0; c < 4; ++c)
        for (int32_t s = 0; s <= kCornerSteps; ++s) {
            const float a = kQuarter * (static_cast<float>(c) + static_cast<float>(s) / kCornerSteps);
            at.push_back({cornerX[c] + l.corner * std::cos(a), 0.0f, cornerZ[c] + l.corner * std::sin(a)});
        }
    float total = 0.0f;
    for (size_t i = 0; i < at.size(); ++i) {
        const VECTOR& a = at[i];
        const VECTOR& b = at[(i + 1) % at.size()];
        total += std::sqrt((b.x - a.x) * (b.x - a.x) + (b.z - a.z) * (b.z - a.z));
    }
    const float scale = length / total;
    auto* points = new PathPoint[at.size()];
    for (size_t i = 0; i < at.size(); ++i)
        points[i].position = {l.cx + at[i].x * scale, 0.0f, l.cz + at[i].z * scale};
    float sum = 0.0f;
    for (size_t i = 0; i < at.size(); ++i) {
        const VECTOR& a = points[i].position;
        const VECTOR& b = points[(i + 1) % at.size()].position;
        points[i].length = std::sqrt((b.x - a.x) * (b.x - a.x) + (b.z - a.z) * (b.z - a.z));
        sum += points[i].length;
    }
    points[at.size() - 1].length += length - sum; // the total is exactly the route's
    return new PathRecord{PathLoop, 0, static_cast<uint16_t>(at.size()), length, points, nullptr};
}

// Per kind: body half length, width and height, and colours of the body and the cabin.
struct CarLook {
    // Length and width are halves but bodyHeight is the full height, so the builders halve it.
    float halfLength, halfWidth, bodyHeight;
    uint32_t body, cabin;
};
constexpr CarLook kLooks[kCityCarKinds] = {{21.0f, 7.5f, 4.5f, 0xFFC03030u, 0xFF303840u},
                                           {24.0f, 8.5f, 5.0f, 0xFF3050B0u, 0xFF303840u},
                                           {21.0f, 6.5f, 3.5f, 0xFFE0C020u, 0xFF202020u},
                                           {24.0f, 8.7f, 5.0f, 0xFFE8E8E8u, 0xFF303840u}};
constexpr float kWheelRadius = 2.5f;

OBJECT* BuildBody(const CarLook& k) {
    OBJECT* hull = BuildBoxObject({0.0f, kWheelRadius + k.bodyHeight * 0.5f, 0.0f},
                                  {k.halfLength, k.bodyHeight * 0.5f, k.halfWidth}, k.body);
    OBJECT* cabin = BuildBoxObject({k.halfLength * 0.15f, k.bodyHeight * 0.5f + 2.5f, 0.0f},
                                   {k.halfLength * 0.5f, 2.5f, k.halfWidth * 0.9f}, k.cabin);
    hull->child = cabin;
    // Holds the address of the last sibling pointer, so each wheel is appended after the cabin.
    OBJECT** link = &cabin->sibling;
    for (int32_t w = 0; w < 4; ++w) {
        const float x = (w < 2 ? -1.0f : 1.0f) * k.halfLength * 0.65f;
        const float z = (w % 2 == 0 ? -1.0f : 1.0f) * k.halfWidth;
        OBJECT* wheel =
            BuildBoxObject({x, -k.bodyHeight * 0.5f, z}, {kWheelRadius, kWheelRadius, 1.0f}, 0xFF181818u);
        *link = wheel;
        link = &wheel->sibling;
    }
    return hull;
}

} // namespace

const PathRecord* GetCityTrafficPath(int32_t route) {
    static const PathRecord* paths[2] = {BuildLoop(kLoops[0], kCityRouteLengths[0]),
                                         BuildLoop(kLoops[1], kCityRouteLengths[1])};
    return route == 0 || route == 1 ? paths[route] : nullptr;
}

OBJECT* GetCityCarLand(int32_t kind) {
    static OBJECT* lands[kCityCarKinds] = {};
    if (kind < 0 || kind >= kCityCarKinds) return nullptr;
    if (lands[kind] == nullptr) {
        const CarLook& k = kLooks[kind];
        // The 5 is the cabin's full height, so the block ends at the roof: for kind 0, 2.5 + 4.5 +
        // 5 = 12, a block from y 0 to 12.
        const float top = kWheelRadius + k.bodyHeight + 5.0f;
        // Body and roof as one block 13 behind the car's origin.
        lands[kind] =
            BuildBoxObject({13.0f, top * 0.5f, 0.0f}, {k.halfLength, top * 0.5f, k.halfWidth}, k.body);
    }
    return lands[kind];
}

ACTION* GetCityCarBody(int32_t kind) {
    static ACTION* bodies[kCityCarKinds] = {};
    if (kind < 0 || kind >= kCityCarKinds) return nullptr;
    if (bodies[kind] == nullptr) {
        OBJECT* body = BuildBody(kLooks[kind]);
        // The node count comes from the finished tree, so new parts belong in BuildBody, before
        // this call.
        bodies[kind] = BuildAction(body, BuildSwayMotion(CountTreeNodes(body), kind, 40));
    }
    return bodies[kind];
}
