/*
 * Builds spline tables from small control lists and compares the records with values worked out by
 * hand, then does the same for the two helpers: the record format parser and the polyline lookup.
 * A descriptor carries the control records, their count, a format string, the step in t, the
 * output buffer and a last field that picks the curve: 1 for the B-spline, 0 for the Lagrange
 * curve. Both curves are closed, so the neighbours of the first and last records wrap round. The
 * caller owns the output and must size it before the build.
 */
#include "objects/splinetable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Must match the format "FFF": three packed floats, 12 bytes, since the builder writes its records
// straight into an array of these.
struct Vec {
    float x, y, z;
};

// The height climbs by 6 per corner, so y tells which records were blended; only the closing
// segment descends.
const Vec Square[] = {{0, 0, 0}, {60, 6, 0}, {60, 12, 60}, {0, 18, 60}};

TEST(SplineTable, AClosedBSplineOfFourPointsGivesSixteenRecordsStartingNearTheFirst) {
    // Room for five samples per segment, the nominal count at step 0.2, though four are written.
    std::vector<Vec> out(4 * 5);
    const SplineTableDesc desc{Square, 4, "FFF", 0.2f, out.data(), 1};
    ASSERT_EQ(BuildSplineTable(&desc), 16);
    // The B-spline passes near its control records, not through them: the first y is (18 + 4 * 0 +
    // 6) / 6 = 4, not 0.
    const auto near = [](float a, float b, float c) { return (a + 4.0f * b + c) / 6.0f; };
    EXPECT_FLOAT_EQ(out[0].x, near(Square[3].x, Square[0].x, Square[1].x));
    EXPECT_FLOAT_EQ(out[0].y, near(Square[3].y, Square[0].y, Square[1].y));
    EXPECT_FLOAT_EQ(out[0].z, near(Square[3].z, Square[0].z, Square[1].z));
    // Records 12 to 15 close the loop from the last point back to the first.
    EXPECT_FLOAT_EQ(out[12].y, near(Square[2].y, Square[3].y, Square[0].y));
    // The closing segment runs down from y = 14 towards the 4 of record 0.
    EXPECT_LT(out[15].y, out[12].y);
}

TEST(SplineTable, TheLagrangeCurveStartsEverySegmentOnItsControlRecord) {
    std::vector<Vec> out(4 * 5);
    const SplineTableDesc desc{Square, 4, "FFF", 0.2f, out.data(), 0};
    ASSERT_EQ(BuildSplineTable(&desc), 16);
    for (int s = 0; s < 4; ++s) {
        // Exact equality holds because at t = 0 the Lagrange weights are 1 for the segment's own
        // record and 0 for the other three.
        EXPECT_EQ(out[s * 4].x, Square[s].x) << s;
        EXPECT_EQ(out[s * 4].y, Square[s].y) << s;
        EXPECT_EQ(out[s * 4].z, Square[s].z) << s;
    }
}

// The accumulated single-precision t overshoots 1 - step for the steps in use, so the last nominal
// sample is dropped; an exact binary fraction keeps all of them.
TEST(SplineTable, RecordsPerSegmentFollowTheSinglePrecisionStep) {
    const struct {
        float step;
        int32_t perSegment;
    } cases[] = {{0.2f, 4}, {0.25f, 4}, {1.0f / 14, 13}, {1.0f / 15, 14}, {1.0f / 30, 29}, {0.05f, 19}};
    for (const auto& c : cases) {
        // 32 records per segment cover the smallest step, 1/30, even if no sample were dropped.
        std::vector<Vec> out(3 * 32);
        const SplineTableDesc desc{Square, 3, "FFF", c.step, out.data(), 1};
        EXPECT_EQ(BuildSplineTable(&desc), 3 * c.perSegment) << c.step;
    }
}

// At t = 0 the B-spline weighs the records around segment s as (P[s-1] + 4 P[s] + P[s+1]) / 6, so records
// whose weighted sum is not whole show how each letter stores it (toward 0, not floor or rounding).
TEST(SplineTable, IntegerFieldsAreTruncatedTowardZero) {
    struct Rec {
        int16_t s;
        uint8_t c;
        int8_t sc;
        float f;
    };
    // Segment 0 blends records 2, 0 and 1, so the first field sums to -2 - 12 - 3 = -17.
    const Rec control[] = {{-3, 251, -1, 1.5f}, {-3, 250, -1, 1.5f}, {-2, 250, -4, 1.5f}};
    std::vector<Rec> out(3 * 5);
    const SplineTableDesc desc{control, 3, "ScCF", 0.25f, out.data(), 1};
    ASSERT_EQ(BuildSplineTable(&desc), 12);
    // Floor or rounding would give -3 here; the next field tells truncation from rounding, which
    // would give 251.
    EXPECT_EQ(out[0].s, -2);  // -17 / 6 = -2.83
    EXPECT_EQ(out[0].c, 250); // 1504 / 6 = 250.67
    EXPECT_EQ(out[0].sc, -1); // -9 / 6 = -1.5
    EXPECT_FLOAT_EQ(out[0].f, 1.5f);
}

TEST(SplineTable, AnOvershootingLagrangeCurveKeepsTheLowBits) {
    // Halfway through segment 0 (records 3, 0, 1, 2 = 0, 255, 255, 0) the weights are -1/16, 9/16, 9/16,
    // -1/16: 286.875, stored as 286 & 0xFF.
    const uint8_t control[] = {255, 255, 0, 0};
    uint8_t out[4 * 4] = {};
    const SplineTableDesc desc{control, 4, "c", 0.25f, out, 0};
    ASSERT_EQ(BuildSplineTable(&desc), 16);
    EXPECT_EQ(out[0], 255);
    // Sample 2 is t = 0.5; 286 - 256 leaves 30, where clamping would give 255.
    EXPECT_EQ(out[2], 286 & 0xFF);
}

// The parser returns the field count and puts the record size in the slot after the last offset,
// hence arrays of one more than the maximum. The size is padded to the widest field: "Sc" ends at
// byte 3 but takes 4.
TEST(SplineTable, RecordLayoutAlignsEachFieldToItsWidth) {
    const struct {
        const char* format;
        std::vector<int32_t> offsets; // then the size
    } cases[] = {{"CSc", {0, 2, 4, 6}},  {"SSFFFF", {0, 2, 4, 8, 12, 16, 20}},
                 {"FFF", {0, 4, 8, 12}}, {"cS", {0, 2, 4}},
                 {"Sc", {0, 2, 4}},      {"cC", {0, 1, 2}},
                 {"Ci", {0, 4, 8}}};
    for (const auto& c : cases) {
        int32_t offsets[kSplineMaxFields + 1];
        const int32_t fields = ParseRecordFormat(c.format, offsets);
        ASSERT_EQ(fields + 1, static_cast<int32_t>(c.offsets.size())) << c.format;
        for (int32_t k = 0; k <= fields; ++k)
            EXPECT_EQ(offsets[k], c.offsets[k]) << c.format << " " << k;
    }
}

TEST(SplineTable, AnUnknownFormatLetterStopsTheProgram) {
    int32_t offsets[kSplineMaxFields + 1];
    EXPECT_DEATH(ParseRecordFormat("FFd", offsets), "record format");
    // Every letter here is a known one, so it is the length that stops the program.
    EXPECT_DEATH(ParseRecordFormat("FFFFFFFFFFFFFFFFFFFFF", offsets), "record format");
}

TEST(SplineTable, NothingIsWrittenWithoutRecordsOrWithoutAStep) {
    // The sevens are a marker: they survive only if neither call writes the first record.
    Vec out[4] = {{7, 7, 7}, {7, 7, 7}, {7, 7, 7}, {7, 7, 7}};
    const SplineTableDesc none{Square, 0, "FFF", 0.2f, out, 1};
    EXPECT_EQ(BuildSplineTable(&none), 0);
    const SplineTableDesc still{Square, 4, "FFF", 0.0f, out, 1};
    EXPECT_EQ(BuildSplineTable(&still), 0);
    EXPECT_EQ(out[0].x, 7.0f);
}

TEST(SplineTable, PolylineValueWalksTheTurningPointsAtUnitSpeed) {
    // The -1 ends the list and is no turning point. From 1 up to 30 takes 29 units of x and down
    // to 15 another 15, so x = 31 gives 30 - 2 = 28 and x = 44 reaches the end; outside that range
    // the nearest end value holds.
    const float values[] = {1, 30, 15, -1};
    const struct {
        float x, value;
    } cases[] = {{0, 1}, {10, 11}, {29, 30}, {31, 28}, {44, 15}, {100, 15}, {-5, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(PolylineValueAt(values, c.x), c.value) << c.x;
    const float single[] = {4, -1};
    EXPECT_EQ(PolylineValueAt(single, 3), 4.0f);
}

} // namespace
