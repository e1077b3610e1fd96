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

CityPlanetParts* BuildPlanet() {
    auto* p = new CityPlanetParts{};
    p->base = BuildBoxObject({0.0f, 55.0f, 0.0f}, {0.5f, 5.0f, 0.5f}, 0xFF808080u);
    const uint32_t colours[4] = {0xFF4060E0u, 0xFFE06040u, 0xFF60C060u, 0xFFE0C040u};
    const float nodes[4][3] = {
        {0.0f, 40.0f, 0.0f}, {0.0f, 25.0f, 0.0f}, {18.0f, 30.0f, 0.0f}, {-18.0f, 30.0f, 0.0f}};
    for (int i = 0; i < 4; ++i) {
        p->parts[i] = BuildBoxObject({8.0f, 0.0f, 0.0f}, {4.0f, 4.0f, 4.0f}, colours[i]);
        for (int k = 0; k < 3; ++k)
            p->nodes[i][k] = nodes[i][k];
    }
    return p;
}

} // namespace

const CityPlanetParts& GetCityPlanetParts() {
    static const CityPlanetParts* parts = BuildPlanet();
    return *parts;
}

OBJECT* GetCityPropModel(int32_t n) {
    static OBJECT* models[CityPropModels] = {
        BuildBoxObject({0.0f, 20.5f, 0.0f}, {1.5f, 20.5f, 1.5f}, 0xFF404850u),    // lamp post
        BuildBoxObject({0.0f, 42.0f, 0.0f}, {3.0f, 1.5f, 3.0f}, 0xFFF0F0D0u),     // lamp head
        BuildBoxObject({0.0f, 0.0f, 0.0f}, {2.0f, 1.2f, 2.0f}, 0xFFF0E0A0u),      // shop lamp
        BuildBoxObject({0.0f, 0.0f, 0.0f}, {10.0f, 3.0f, 0.5f}, 0xFF3060C0u),     // elevator sign
        BuildBoxObject({6.57f, -6.25f, 0.0f}, {6.57f, 4.0f, 1.02f}, 0xFFC04040u), // shop sign
        BuildBoxObject({0.0f, 22.0f, 0.0f}, {1.0f, 22.0f, 1.0f}, 0xFF303030u),    // signal
        BuildBoxObject({0.0f, 0.0f, 0.0f}, {20.0f, 6.0f, 20.0f}, 0xFF606060u),    // lid
    };
    return n >= 0 && n < CityPropModels ? models[n] : nullptr;
}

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
    // Area 0's street furniture.
    if (area == 0) {
        out.push_back({"O WAKUSEI", 0, 0, 0, 420.0f, 0.0f, 300.0f, 0.0f, 0.0f, 0.0f});
        out.push_back({"O GAITOU", 0, 0, 0, 360.0f, 0.0f, 420.0f, 0.0f, 0.0f, 0.0f});
        out.push_back({"O GAITOU", 0, 0, 0, 360.0f, 0.0f, 620.0f, 0.0f, 0.0f, 0.0f});
        out.push_back({"O S1DNTO", 0, 0, 0, 330.0f, 30.0f, 520.0f, 0.0f, 0.0f, 0.0f});
        out.push_back({"O ELEKANBAN", 0, 0x4000, 0, 300.0f, 60.0f, 700.0f, 0.0f, 0.0f, 0.0f});
        out.push_back({"O S1KNBN", 0, 0x4000, 0, 300.0f, 40.0f, 520.0f, 0.0f, 0.0f, 0.0f});
        out.push_back({"O ROTYU", 0, 0, 0, 450.0f, 0.0f, 360.0f, 0.0f, 0.0f, 0.0f});
    }
    // Area 3's crossing has the traffic signal.
    if (area == 3) out.push_back({"O SIGNAL", 0, 0, 0, 120.0f, 0.0f, 1400.0f, 0.0f, 0.0f, 0.0f});
    return out;
}
