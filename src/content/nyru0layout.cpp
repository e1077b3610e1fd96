/*
 * Turns a fixed table of placements into one act's layout file: Rows lists the objects,
 * BuildLayoutImage combines them with the level's object list, and WriteActSetFile's result goes
 * back to the caller.
 */
#include "content/nyru0layout.h"

#include "content/layoutfile.h"
#include "content/nyruart.h"
#include "content/registration.h"

#include <vector>

namespace {

// Only the Y angle can be set; the other two angles and the three trailing floats stay zero.
LayoutRow Row(const char* name, VECTOR at, int16_t angleY = 0) {
    return LayoutRow{name, 0, angleY, 0, at.x, at.y, at.z, 0.0f, 0.0f, 0.0f};
}

std::vector<LayoutRow> Rows() {
    std::vector<LayoutRow> rows;
    // Five rings in a line along x, 20 apart: 230, 250, 270, 290 and 310.
    for (int32_t i = 0; i < 5; ++i)
        rows.push_back(Row("RING   ", {230.0f + 20.0f * float(i), 5.0f, 300.0f}));
    rows.push_back(Row("O GRAS0", {120.0f, 0.0f, 200.0f}));
    rows.push_back(Row("O GRAS1", {420.0f, 0.0f, 200.0f}));
    rows.push_back(Row("O GRAS2", {120.0f, 0.0f, 520.0f}));
    rows.push_back(Row("O GRAS3", {420.0f, 0.0f, 520.0f}));
    rows.push_back(Row("O HELI0", {171.39f, 167.0f, 442.65f}));
    rows.push_back(Row("O PATO0", {400.0f, 0.0f, 160.0f}, 0x4000));
    rows.push_back(Row("O_POLE", {140.0f, 0.0f, 250.0f}));
    rows.push_back(Row("O BCLOCK", {270.0f, 40.0f, 540.0f}));
    return rows;
}

} // namespace

bool WriteNyru0Layouts(const std::string& folder) {
    return WriteActSetFile(folder, kNyruLevel0, 0, "TO", BuildLayoutImage(GetNyru0ObjectList(), Rows()));
}
