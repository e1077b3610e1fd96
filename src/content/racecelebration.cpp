/*
 * Builds one-colour boxes for the race's jewels, confetti and ball and hands out shared pointers
 * to them. Jewels and confetti go through tables of five slots, each filled at its first request.
 */
#include "content/racecelebration.h"

#include "content/modelkit.h"

namespace {

constexpr int32_t kKinds = 5;
constexpr uint32_t kJewelColours[kKinds] = {0xFFE03030u, 0xFF30A0E0u, 0xFF40D060u, 0xFFE0D040u, 0xFFB050E0u};
constexpr uint32_t kConfettiColours[kKinds] = {0xFFFF4040u, 0xFFFFE040u, 0xFF40C0FFu, 0xFF60E060u,
                                               0xFFFF80E0u};

} // namespace

OBJECT* RaceJewelObject(int32_t course) {
    static OBJECT* jewels[kKinds] = {};
    if (course < 0 || course >= kKinds) return nullptr;
    // Null marks a jewel not built yet; a second call for course 2 skips the build and returns the
    // same pointer.
    if (jewels[course] == nullptr)
        jewels[course] =
            BuildBoxObject(VECTOR{0.0f, 0.0f, 0.0f}, VECTOR{0.5f, 0.7f, 0.5f}, kJewelColours[course]);
    return jewels[course];
}

OBJECT* RaceConfettiObject(int32_t n) {
    static OBJECT* pieces[kKinds] = {};
    if (n < 0 || n >= kKinds) return nullptr;
    if (pieces[n] == nullptr)
        pieces[n] =
            BuildBoxObject(VECTOR{0.0f, 0.0f, 0.0f}, VECTOR{0.25f, 0.02f, 0.18f}, kConfettiColours[n]);
    return pieces[n];
}

OBJECT* RaceBallObject() {
    static OBJECT* ball = BuildBoxObject(VECTOR{0.0f, 1.0f, 0.0f}, VECTOR{1.0f, 1.0f, 1.0f}, 0xFFF0F0F0u);
    return ball;
}
