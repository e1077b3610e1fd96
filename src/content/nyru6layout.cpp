/*
 * Lays out five rings and three smoke sources around the deck's centre and writes one identical
 * image for both acts.
 */
#include "content/nyru6layout.h"

#include "content/layoutfile.h"
#include "content/nyru6art.h"
#include "content/registration.h"

#include <vector>

namespace {

// A row with the set object's three parameters (for "SMOKE__": puff size and grey level).
LayoutRow Row(const char* name, VECTOR at, float p0 = 0.0f, float p1 = 0.0f) {
    return LayoutRow{name, 0, 0, 0, at.x, at.y, at.z, p0, p1, 0.0f};
}

std::vector<LayoutRow> Rows() {
    const VECTOR c = kNyru6DeckCentre;
    std::vector<LayoutRow> rows;
    // x runs from -40 to 40 in steps of 20, centred on the deck.
    for (int32_t i = 0; i < 5; ++i)
        rows.push_back(Row("RING___", {c.x - 40.0f + 20.0f * float(i), c.y + 5.0f, c.z + 150.0f}));
    rows.push_back(Row("SMOKE__", {c.x - 200.0f, c.y + 30.0f, c.z + 90.0f}, 3.0f, 0.5f));
    rows.push_back(Row("SMOKE__", {c.x + 200.0f, c.y + 30.0f, c.z + 90.0f}, 3.0f, 0.5f));
    rows.push_back(Row("SMOKE__", {c.x, c.y + 40.0f, c.z - 225.0f}, 4.0f, 0.35f));
    return rows;
}

} // namespace

bool WriteNyru6Layouts(const std::string& folder) {
    const std::vector<uint8_t> image = BuildLayoutImage(GetNyru6ObjectList(), Rows());
    // If act 0 fails, act 1 is not tried; if act 1 fails, act 0's file stays written although the
    // result is false.
    return WriteActSetFile(folder, kNyru6Level, 0, "TO", image) &&
           WriteActSetFile(folder, kNyru6Level, 1, "TO", image);
}
