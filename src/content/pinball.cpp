#include "content/pinball.h"

#include "content/modelkit.h"

#include <cmath>

namespace {

constexpr float kTurnRadians = 6.283185f;
constexpr uint32_t kFlipperColour = 0xFFE0E0F0u;
constexpr uint32_t kSlingColour = 0xFFC03030u, kSlingLitColour = 0xFFFF9090u;
constexpr uint32_t kBumperColour = 0xFF3050D0u, kBumperLitColour = 0xFFA0C0FFu;
constexpr uint32_t kPostColour = 0xFF808080u, kPostLitColour = 0xFFF0F060u;
constexpr uint32_t kStopperColour = 0xFF606060u, kStopperLitColour = 0xFF60F060u;

// A box model whose points sit about `centre` instead of the origin.
MODEL* BoxAt(VECTOR centre, VECTOR half, uint32_t colour) {
    MODEL* m = BuildBoxModel(half, colour);
    for (uint32_t i = 0; i < m->pointCount; ++i) {
        m->points[i].x += centre.x;
        m->points[i].y += centre.y;
        m->points[i].z += centre.z;
    }
    m->centre.x += centre.x;
    m->centre.y += centre.y;
    m->centre.z += centre.z;
    return m;
}

// A flipper blade: a box from the pivot along +x, turned about y by the rest angle.
MODEL* Blade(int32_t restAngle) {
    MODEL* m = BoxAt({14.0f, 1.5f, 0.0f}, {14.0f, 1.5f, 2.5f}, kFlipperColour);
    const float a = float(restAngle) * kTurnRadians / 65536.0f;
    const float c = std::cos(a), s = std::sin(a);
    auto turn = [c, s](VECTOR& p) { p = {p.x * c + p.z * s, p.y, p.z * c - p.x * s}; };
    for (uint32_t i = 0; i < m->pointCount; ++i)
        turn(m->points[i]);
    turn(m->centre);
    return m;
}

// The sling's wedge: a block beside the kicking face, on the side away from the table's middle.
constexpr VECTOR kSlingHalf{6.0f, 5.0f, 8.0f};
constexpr float kSlingOffsetX = 4.0f;

PinballArt Build() {
    PinballArt a{};
    a.flippers[PinballLeft] = Blade(kFlipperRestLeft);
    a.flippers[PinballRight] = Blade(kFlipperRestRight);
    for (int32_t side = 0; side < 2; ++side) {
        const VECTOR c{side == PinballLeft ? -kSlingOffsetX : kSlingOffsetX, kSlingHalf.y, 0.0f};
        a.slings[side][PinballUnlit] = BoxAt(c, kSlingHalf, kSlingColour);
        a.slings[side][PinballLit] = BoxAt(c, kSlingHalf, kSlingLitColour);
        a.slingLand[side] = BuildBoxObject(c, kSlingHalf, kSlingColour);
    }
    a.bumpers[PinballUnlit] = BoxAt({0.0f, 2.0f, 0.0f}, {10.0f, 2.0f, 10.0f}, kBumperColour);
    a.bumpers[PinballLit] = BoxAt({0.0f, 2.0f, 0.0f}, {10.0f, 2.0f, 10.0f}, kBumperLitColour);
    a.postBase[PinballUnlit] = BoxAt({0.0f, 0.25f, 0.0f}, {12.0f, 0.25f, 12.0f}, kPostColour);
    a.postBase[PinballLit] = BoxAt({0.0f, 0.25f, 0.0f}, {12.0f, 0.25f, 12.0f}, kPostLitColour);
    a.post = BoxAt({0.0f, 4.0f, 0.0f}, {4.0f, 4.0f, 4.0f}, kPostColour);
    a.stopperFrames[PinballUnlit] = BoxAt({0.0f, 2.5f, -10.0f}, {3.0f, 2.5f, 0.5f}, kStopperColour);
    a.stopperFrames[PinballLit] = BoxAt({0.0f, 2.5f, -10.0f}, {3.0f, 2.5f, 0.5f}, kStopperLitColour);
    a.stopperFlaps[PinballUnlit] = BoxAt({0.0f, 2.5f, 0.0f}, {2.5f, 2.5f, 0.2f}, kStopperColour);
    a.stopperFlaps[PinballLit] = BoxAt({0.0f, 2.5f, 0.0f}, {2.5f, 2.5f, 0.2f}, kStopperLitColour);
    return a;
}

} // namespace

const PinballArt& GetPinballArt() {
    static const PinballArt art = Build();
    return art;
}
