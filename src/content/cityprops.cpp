#include "content/cityprops.h"

#include "content/layoutfile.h"
#include "content/modelkit.h"
#include "lib3d/types.h"

namespace {

CityClockParts* BuildClock() {
    auto* c = new CityClockParts{};
    c->dial = BuildBoxObject({0.0f, 0.0f, 0.0f}, {6.0f, 6.0f, 0.5f}, 0xFFF0F0E0u);
    // The hands point up from the dial's centre, in front of it.
    c->minuteHand = BuildBoxObject({0.0f, 2.6f, 0.7f}, {0.3f, 2.6f, 0.1f}, 0xFF202020u);
    c->hourHand = BuildBoxObject({0.0f, 1.7f, 0.9f}, {0.45f, 1.7f, 0.1f}, 0xFF202020u);
    return c;
}

} // namespace

const CityClockParts& GetCityClockParts() {
    static const CityClockParts* parts = BuildClock();
    return *parts;
}

OBJECT* GetCityAnimatedSign(int32_t n) {
    static OBJECT* signs[2] = {BuildBoxObject({0.0f, 8.0f, 0.0f}, {12.0f, 6.0f, 0.8f}, 0xFFE0E040u),
                               BuildBoxObject({0.0f, 8.0f, 0.0f}, {12.0f, 6.0f, 0.8f}, 0xFF40E080u)};
    return n == 0 || n == 1 ? signs[n] : nullptr;
}

std::vector<LayoutRow> CityPropRows(int32_t area) {
    std::vector<LayoutRow> out;
    // The clock on a wall by area 0's first entrance.
    if (area == 0) out.push_back({"O BCLOCK", 0, 0x4000, 0, 300.0f, 40.0f, 250.0f, 0.0f, 0.0f, 0.0f});
    // The kart and park signs over area 5's rooms.
    if (area == 5) {
        out.push_back({"O KARTKANBAN", 0, 0, 0, 700.0f, 70.0f, 1740.0f, 0.0f, 0.0f, 0.0f});
        out.push_back({"O WZKANBAN", 0, 0, 0, 770.0f, 70.0f, 1740.0f, 0.0f, 0.0f, 0.0f});
    }
    return out;
}
