/*
 * Turns a list of object names into layout rows on a flat grid, appending to the caller's vector
 * and leaving earlier rows as they were. The index of a name gives its place in the grid, and an
 * exact match in a constant table gives its height offset and sizes. A name that the table lacks
 * still gets a row, at the origin's height.
 */
#include "content/commonrows.h"

#include <cstring>

namespace {

constexpr float kStep = 30.0f;

struct KindLook {
    const char* name;
    float up, sx, sy, sz;
};
// The kinds that stand off the ground or need sizes; the others stand on it with zero parameters.
constexpr KindLook kLooks[] = {
    {"O ItemBoxAir", 40.0f, 0.0f, 0.0f, 0.0f},
    {"O ITEMBOX AIR", 40.0f, 0.0f, 0.0f, 0.0f},
    {"O BALOON", 30.0f, 0.0f, 0.0f, 0.0f},
    {"CMN_DRING", 60.0f, 0.0f, 0.0f, 0.0f},
    {"O JQO P", 10.0f, 0.0f, 0.0f, 0.0f},
    {"O_GRING", 10.0f, 0.0f, 0.0f, 0.0f},
    {"O GRING", 10.0f, 0.0f, 0.0f, 0.0f},
    {"Rocket H", 20.0f, 0.0f, 0.0f, 0.0f},
    {"Rocket HS", 20.0f, 0.0f, 0.0f, 0.0f},
    {"Rocket V", 20.0f, 0.0f, 0.0f, 0.0f},
    {"Rocket VS", 20.0f, 0.0f, 0.0f, 0.0f},
    {"WALL", 0.0f, 20.0f, 30.0f, 5.0f},
    {"OTTOTTO", 0.0f, 20.0f, 30.0f, 5.0f},
    {"C CUBE", 0.0f, 10.0f, 10.0f, 10.0f},
    {"C CYLINDER", 0.0f, 10.0f, 20.0f, 0.0f},
    {"C SPHERE", 0.0f, 10.0f, 0.0f, 0.0f},
    {"C WALL", 0.0f, 20.0f, 30.0f, 5.0f},
    {"C OTTOTTO", 0.0f, 20.0f, 30.0f, 5.0f},
    {"C NOT UNDER WATER", 0.0f, 10.0f, 10.0f, 10.0f},
    {"O ROCKET H", 20.0f, 0.0f, 0.0f, 0.0f},
    {"O ROCKET HS", 20.0f, 0.0f, 0.0f, 0.0f},
    {"O ROCKET V", 20.0f, 0.0f, 0.0f, 0.0f},
    {"O ROCKET VS", 20.0f, 0.0f, 0.0f, 0.0f},
    {"O GROUP RING", 10.0f, 0.0f, 0.0f, 0.0f},
    {"O LINE RING", 10.0f, 0.0f, 0.0f, 0.0f},
    {"O LINE RING V", 10.0f, 0.0f, 0.0f, 0.0f},
};

// Compares whole names with case, so O GRING and O_GRING need entries of their own.
const KindLook* LookOf(const char* name) {
    for (const KindLook& k : kLooks)
        if (std::strcmp(k.name, name) == 0) return &k;
    return nullptr;
}

} // namespace

void AddCommonObjectBlock(std::vector<LayoutRow>& rows, const std::vector<const char*>& names, VECTOR origin,
                          VECTOR along, VECTOR across, int perRow) {
    // Keeps the remainder and the division below from dividing by zero.
    if (perRow < 1) perRow = 1;
    for (size_t i = 0; i < names.size(); ++i) {
        // With perRow 4, index 5 gives column 1 and row 1, so a and c are both 30.
        const float a = kStep * float(int(i) % perRow), c = kStep * float(int(i) / perRow);
        const KindLook* look = LookOf(names[i]);
        // The directions count only in x and z, so the grid stays level even if they slope.
        rows.push_back({names[i], 0, 0, 0, origin.x + along.x * a + across.x * c,
                        origin.y + (look != nullptr ? look->up : 0.0f), origin.z + along.z * a + across.z * c,
                        look != nullptr ? look->sx : 0.0f, look != nullptr ? look->sy : 0.0f,
                        look != nullptr ? look->sz : 0.0f});
    }
}
