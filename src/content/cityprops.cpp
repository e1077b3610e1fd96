/*
 * Supplies box models for the city's fixed and moving props, and the rows that place them by area.
 * Each getter builds its whole set on the first call, whatever number is asked for, and hands out
 * the same shared models from then on. Numbered getters check their range, so a bad number gives a
 * null model instead of a read past the table. The rows refer to props by name only, so placing a
 * prop builds nothing.
 */
#include "content/cityprops.h"

#include "content/layoutfile.h"
#include "content/modelkit.h"
#include "lib3d/types.h"

namespace {

// Sizes are half extents, so the dial is 12 across and its front face lies at z 0.5.
CityClockParts* BuildClock() {
    auto* c = new CityClockParts{};
    c->dial = BuildBoxObject({0.0f, 0.0f, 0.0f}, {6.0f, 6.0f, 0.5f}, 0xFFF0F0E0u);
    // The hands point up from the dial's centre, in front of it.
    c->minuteHand = BuildBoxObject({0.0f, 2.6f, 0.7f}, {0.3f, 2.6f, 0.1f}, 0xFF202020u);
    // Each hand's centre is raised by its own half length, which puts its foot at the dial's
    // centre; the tips reach 3.4 and 5.2, inside the dial's 6. In depth the minute hand fills 0.6
    // to 0.8 and this one 0.8 to 1.0, so neither cuts into the other or the dial.
    c->hourHand = BuildBoxObject({0.0f, 1.7f, 0.9f}, {0.45f, 1.7f, 0.1f}, 0xFF202020u);
    return c;
}

CityPlanetParts* BuildPlanet() {
    auto* p = new CityPlanetParts{};
    p->base = BuildBoxObject({0.0f, 55.0f, 0.0f}, {0.5f, 5.0f, 0.5f}, 0xFF808080u);
    const uint32_t colours[4] = {0xFF4060E0u, 0xFFE06040u, 0xFF60C060u, 0xFFE0C040u};
    // Kept apart from the models, since each part turns about its own node and the drawing code
    // needs that point separately.
    const float nodes[4][3] = {
        {0.0f, 40.0f, 0.0f}, {0.0f, 25.0f, 0.0f}, {18.0f, 30.0f, 0.0f}, {-18.0f, 30.0f, 0.0f}};
    for (int i = 0; i < 4; ++i) {
        // The box sits 8 out along x and spans 4 to 12 from the node, so a turn about y or z
        // carries it round in a circle instead of spinning it on the spot.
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

// The result is shared and must not be freed by the caller.
OBJECT* GetCityPropModel(int32_t n) {
    // The entries must keep the order of the CityPropModel enum, whose last value sizes the array.
    // A new enum value without a box here would compile and leave a null model. The lamp head
    // spans 40.5 to 43.5 and so overlaps the post, which ends at 41, leaving no gap.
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

// Returns a reference for any number, so the caller tests the model for null, not the result
// itself.
const CityStaticArt& GetCityStaticArt(int32_t n) {
    struct Desc {
        VECTOR centre, half;
        uint32_t colour;
        float ox, oy, oz;
    };
    // The index is the prop kind, so reordering rows changes which model a kind gets. Most boxes
    // have a centre height equal to their half height and so stand on y 0. The exit sign is
    // centred on its node instead, and its offset of -1.95 in y, its half height, hangs it from y
    // 0 down to -3.9.
    static const Desc kDescs[kCityStaticArtCount] = {
        {{0, 4, 0}, {2, 4, 2}, 0xFF8B5A2Bu, 0, 0, 0},                    // chair
        {{0, 12, 0}, {13, 0.6f, 13}, 0x80E04040u, 0, 0, 0},              // parasol
        {{0, 1.5f, 0}, {4, 1.5f, 9}, 0xFFE0E0E0u, 0, 0, 0},              // pool chair
        {{0, 4.5f, 0}, {2, 4.5f, 2}, 0xFFD02020u, 0, 0, 0},              // extinguisher
        {{0, 5.5f, 0}, {8, 5.5f, 19}, 0xFFA0A0A0u, 0, 0, 0},             // handrail
        {{0, 65, 0}, {1, 65, 1}, 0xFF707070u, 0, 0, 0},                  // pole
        {{0, 1.175f, 0}, {0.265f, 0.91f, 0.265f}, 0xFF40A040u, 0, 0, 0}, // bottle
        {{0, 0, 0}, {4, 1.95f, 1}, 0xFF20C020u, 0, -1.95f, 1},           // exit sign
        {{0, 2, 0}, {2.41f, 2, 2.5f}, 0xFF6080C0u, 0, 0, 0},             // chair A
        {{0, 2.4f, 0}, {2, 2.4f, 2.35f}, 0xFFC08060u, 0, 0, 0},          // chair B
        {{0, 0, 0}, {3, 0.5f, 3}, 0xFFFFFFE0u, 0, 0, 0},                 // ceiling lamp
        {{0, 1, 0}, {1, 1, 1}, 0xFFC0C040u, 0, 0, 0},                    // small good
        {{0, 1, 0}, {1.5f, 1, 1.5f}, 0xFF40C0C0u, 0, 0, 0},              // shop-1 good
        {{0, 3, 0}, {3, 3, 0.3f}, 0xFF806040u, 0, 0, 0},                 // frame
        {{0, 2, 0}, {1, 2, 1}, 0xFFB0B0B0u, 0, 0, 0},                    // robot
        {{0, 2, 0}, {1, 2, 1}, 0xFF4060E0u, 0, 0, 0},                    // blue robot
        {{0, 2.2f, 0}, {2, 0.2f, 2}, 0xFFC0A060u, 0, 0, 0},              // box lid
        {{0, 1, 0}, {2, 1, 2}, 0xFFC0A060u, 0, 0, 0},                    // box body
        {{0, 1, 0}, {2, 1, 0.8f}, 0xFF303030u, 0, 0, 0},                 // radio
        {{0, 1, 0}, {2.5f, 1, 1.5f}, 0xFFD0C0A0u, 0, 0, 0},              // fossil
    };
    static const CityStaticArt* art = [] {
        // The extra last entry stays zeroed by the braces and is what an out of range number gets;
        // the loop must not fill it.
        auto* a = new CityStaticArt[kCityStaticArtCount + 1]{};
        for (int32_t i = 0; i < kCityStaticArtCount; ++i) {
            const Desc& s = kDescs[i];
            a[i].model = BuildBoxObject(s.centre, s.half, s.colour);
            a[i].offset = {s.ox, s.oy, s.oz};
        }
        return a;
    }();
    return n >= 0 && n < kCityStaticArtCount ? art[n] : art[kCityStaticArtCount];
}

const CityClockParts& GetCityClockParts() {
    static const CityClockParts* parts = BuildClock();
    return *parts;
}

// The two signs have the same size and differ only in colour; both span 2 to 14 in height.
OBJECT* GetCityAnimatedSign(int32_t n) {
    static OBJECT* signs[2] = {BuildBoxObject({0.0f, 8.0f, 0.0f}, {12.0f, 6.0f, 0.8f}, 0xFFE0E040u),
                               BuildBoxObject({0.0f, 8.0f, 0.0f}, {12.0f, 6.0f, 0.8f}, 0xFF40E080u)};
    return n == 0 || n == 1 ? signs[n] : nullptr;
}

// Rows come out in the order they are added: 28 for area 0, one for area 3, two for area 5 and
// none elsewhere.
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
        // The facing 0x4000 is a quarter of the 16-bit full turn 0x10000. The models of the
        // hanging props lie near their own origin, so the row's y gives the height above the
        // street.
        out.push_back({"O ELEKANBAN", 0, 0x4000, 0, 300.0f, 60.0f, 700.0f, 0.0f, 0.0f, 0.0f});
        out.push_back({"O S1KNBN", 0, 0x4000, 0, 300.0f, 40.0f, 520.0f, 0.0f, 0.0f, 0.0f});
        out.push_back({"O ROTYU", 0, 0, 0, 450.0f, 0.0f, 360.0f, 0.0f, 0.0f, 0.0f});
    }
    // Area 0's shop fronts and pool side.
    if (area == 0) {
        // The names follow the order of the static art table, but here the order only decides the
        // place in the line.
        const char* const names[] = {"O S1 CHAIR",   "O PARASOL",    "O POOLCHAIR",     "O SYOUKAKI",
                                     "O WZTESURI",   "O POLE",       "O KOMONOBIN",     "O KOMONOEXIT",
                                     "O KOMONOISUA", "O KOMONOISUB", "O KOMONOKEIKOTO", "O KOMONORMLT",
                                     "O S1SOLT",     "O S2 FRAME",   "O S2 ROBOT",      "O S2 AOROBOT",
                                     "O S2 BOXFUTA", "O S2 BOXMI",   "O S2 RADIO",      "O S2 KASEKI"};
        // One line along x in steps of 6: the first prop stands at 330 and the twentieth at 330 +
        // 19 * 6 = 444. A name added in the middle shifts all those after it.
        float x = 330.0f;
        for (const char* name : names) {
            out.push_back({name, 0, 0, 0, x, 0.0f, 280.0f, 0.0f, 0.0f, 0.0f});
            x += 6.0f;
        }
    }
    // Area 3's crossing has the traffic signal.
    if (area == 3) out.push_back({"O SIGNAL", 0, 0, 0, 120.0f, 0.0f, 1400.0f, 0.0f, 0.0f, 0.0f});
    return out;
}
