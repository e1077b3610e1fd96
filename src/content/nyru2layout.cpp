/*
 * Places the hall's objects from a fixed table, with the rings computed around a circle, and
 * writes them as the act's layout file through the same image builder and set writer as the other
 * layouts.
 */
#include "content/nyru2layout.h"

#include "content/layoutfile.h"
#include "content/nyru2art.h"
#include "content/registration.h"

#include <cmath>
#include <vector>

namespace {

constexpr int32_t kRings = 6;
constexpr float kRingRadius = 50.0f, kRingHeight = 5.0f;

LayoutRow Row(const char* name, VECTOR at, int16_t angleY = 0) {
    return LayoutRow{name, 0, angleY, 0, at.x, at.y, at.z, 0.0f, 0.0f, 0.0f};
}

std::vector<LayoutRow> Rows() {
    std::vector<LayoutRow> rows;
    for (int32_t i = 0; i < kRings; ++i) {
        // Steps of 60 degrees about the hall's centre: ring 0 is at (50, 5, 0), ring 1 at about
        // (25, 5, 43.3).
        const float a = 6.2831853f * float(i) / float(kRings);
        rows.push_back(Row("RING___", {std::cos(a) * kRingRadius, kRingHeight, std::sin(a) * kRingRadius}));
    }
    // The two tables mirror each other across x = 0, so their turns are opposite too.
    rows.push_back(Row("TABLE__", {-60.0f, 0.0f, -30.0f}, 0x2000));
    rows.push_back(Row("TABLE__", {60.0f, 0.0f, -30.0f}, -0x2000));
    // High enough that the boss walking beneath it does not touch it.
    rows.push_back(Row("CHAND__", {30.0f, 55.0f, -30.0f}));
    return rows;
}

} // namespace

bool WriteNyru2Layouts(const std::string& folder) {
    return WriteActSetFile(folder, kNyru2Level, 0, "TO", BuildLayoutImage(GetNyru2ObjectList(), Rows()));
}
