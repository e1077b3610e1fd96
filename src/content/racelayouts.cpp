/*
 * Describes the five race courses as rows of named, placed objects and turns them into layout
 * images. A course's rows are gathered in one vector: first the shared scenery, then eight start
 * marks, then on two courses the toys. The vector goes to BuildLayoutImage with the address of
 * kList, the same list that GetRaceObjectList hands out, so images and list belong together. The
 * first image request builds all five courses; later ones only pick one by number.
 */
#include "content/racelayouts.h"

#include "content/layoutfile.h"
#include "content/registration.h"
#include "setmanager.h"

#include <array>

namespace {

using LE = ObjectListEntry;
constexpr uint8_t kLevel = 3;
constexpr uint8_t kFlags = 2, kButtonFlags = 6;
constexpr int16_t kAnywhere = kObjectSpawnAnywhere;

// Rows use these name strings, so a name has to match in both places to the letter, trailing
// blanks of "RING   " included. The header fixes the array size: an extra entry won't compile, but
// a missing one leaves a zeroed entry that kList still counts.
const LE kEntries[kRaceObjectListEntries] = {
    {kFlags, kLevel, 0, 0.0f, 0, ObjectRing, "RING   "},
    {kButtonFlags, kLevel, 0, 0.0f, 0, al_loadentrybutton, "ENTRY BUTTON"},
    {kFlags, kLevel, kAnywhere, 0.0f, 0, al_loadzone, "ZONE"},
    {kFlags, kLevel, 0, 0.0f, 0, al_loadpalm, "PALM"},
    {kFlags, kLevel, 0, 0.0f, 0, al_loadcoconut, "COCONUT"},
    {kFlags, kLevel, 0, 0.0f, 0, al_loadflag, "FLAG"},
    {kFlags, kLevel, 0, 0.0f, 0, al_loadwhiteflower, "WHITE FLOWER"},
    {kFlags, kLevel, 0, 0.0f, 0, al_loadpurpleflower, "PURPLE FLOWER"},
    {kFlags, kLevel, 0, 0.0f, 0, al_loadstartmark, "START MARK"},
    {kFlags, kLevel, kAnywhere, 0.0f, 0, al_loadwateringcan, "WATERING CAN"},
    {kFlags, kLevel, kAnywhere, 0.0f, 0, al_loadbugle, "BUGLE"},
    {kFlags, kLevel, kAnywhere, 0.0f, 0, al_loadscoop, "SCOOP"},
    {kFlags, kLevel, 0, 0.0f, 0, al_loadsmallscreen, "SMALL SCREEN"},
    {kFlags, kLevel, 0, 0.0f, 0, al_loadislet, "ISLET"},
    {kFlags, kLevel, 0, 0.0f, 0, ObjectHint, "HINT BOX"},
    {kFlags, kLevel, 0, 0.0f, 0, al_loadcheerpomi, "CHEER POMI"},
    {kFlags, kLevel, 0, 0.0f, 0, al_loadbowpomi, "BOW POMI"},
    {kFlags, kLevel, 0, 0.0f, 0, al_loadcracker, "CRACKER"},
    {kFlags, kLevel, 0, 0.0f, 0, al_loadbutterfly, "BUTTERFLY"},
};
const ObjectList kList = {kRaceObjectListEntries, kEntries};

constexpr float kFieldY = 60.5f;
constexpr float kStartAZ[8] = {-3.7f, -13.7f, -24.1f, -33.4f, -44.0f, -54.0f, -64.0f, -74.1f};
constexpr float kStartBZ[8] = {124.0f, 128.0f, 132.0f, 136.0f, 140.0f, 144.0f, 148.0f, 152.0f};
constexpr float kStartC[8][2] = {{290.3f, 248.2f}, {289.4f, 243.4f}, {288.5f, 238.6f}, {287.6f, 233.9f},
                                 {286.7f, 229.1f}, {285.9f, 224.3f}, {285.0f, 219.6f}, {284.1f, 214.8f}};
constexpr int32_t kCheerHint = 83;

LayoutRow Row(const char* name, float x, float y, float z, int16_t angleY = 0, float sx = 0.0f,
              float sy = 0.0f, float sz = 0.0f) {
    return LayoutRow{name, 0, angleY, 0, x, y, z, sx, sy, sz};
}

void CommonRows(std::vector<LayoutRow>& rows) {
    // Palms and their coconuts at the corners of the start field.
    for (float x : {178.0f, -150.0f})
        for (float z : {16.0f, -94.0f}) {
            rows.push_back(Row("PALM", x, kFieldY, z));
            rows.push_back(Row("COCONUT", x + 1.5f, kFieldY + 14.0f, z + 1.0f));
        }
    // Flags along the far side, set at different angles (they all wave one way).
    const int16_t flagAngles[4] = {0, 0x2000, 0x4000, static_cast<int16_t>(0xC000)};
    // The flags stand at x 140, 70, 0 and -70. With 0x10000 as a full turn they are set at 0, 45,
    // 90 and 270 degrees; 0xC000 needs its cast because it exceeds a signed 16-bit value, and
    // becomes -0x4000, the same direction.
    for (int32_t i = 0; i < 4; ++i)
        rows.push_back(Row("FLAG", 140.0f - 70.0f * static_cast<float>(i), kFieldY, 14.0f, flagAngles[i]));
    for (int32_t i = 0; i < 4; ++i) {
        rows.push_back(Row("WHITE FLOWER", 125.0f - 60.0f * static_cast<float>(i), kFieldY, 9.0f));
        rows.push_back(Row("PURPLE FLOWER", 110.0f - 60.0f * static_cast<float>(i), kFieldY, -88.0f));
    }
    rows.push_back(Row("SMALL SCREEN", 40.0f, kFieldY, 26.0f, static_cast<int16_t>(0x8000)));
    rows.push_back(Row("ISLET", 10.0f, kFieldY - 1.0f, -104.0f));
    rows.push_back(Row("ENTRY BUTTON", 190.0f, kFieldY, -40.0f));
    // The hint number travels as a float in the last scale slot; 83 is held exactly.
    rows.push_back(Row("HINT BOX", 188.0f, kFieldY, -70.0f, 0, 0.0f, 0.0f, static_cast<float>(kCheerHint)));
    for (int32_t i = 0; i < 3; ++i)
        rows.push_back(Row("RING   ", 182.0f, kFieldY + 2.0f, -20.0f - 8.0f * static_cast<float>(i)));
    // The crowd: cheering figures beside the lanes, bowing ones at the goal.
    for (int32_t i = 0; i < 6; ++i)
        rows.push_back(Row("CHEER POMI", 130.0f - 45.0f * static_cast<float>(i), kFieldY, 6.0f,
                           static_cast<int16_t>(0x8000)));
    for (float z : {4.0f, -82.0f})
        rows.push_back(Row("BOW POMI", -140.0f, kFieldY, z, 0x4000));
    rows.push_back(Row("BUTTERFLY", 118.0f, kFieldY + 3.0f, 4.0f, 0, 3.0f, 2.0f));
    rows.push_back(Row("BUTTERFLY", 60.0f, kFieldY + 4.0f, -86.0f, 0, 2.0f, 0.0f));
    // The far zone and a cracker by the podium.
    rows.push_back(Row("ZONE", -60.0f, kFieldY, -40.0f, 0, 12.0f, 0.0f, 20.0f));
    rows.push_back(Row("CRACKER", -75.0f, 10.0f, 360.0f));
}

void StartMarks(std::vector<LayoutRow>& rows, int32_t course) {
    for (int32_t lane = 0; lane < 8; ++lane) {
        switch (course) {
        case 2:
            rows.push_back(Row("START MARK", -343.0f, 87.7f, kStartBZ[lane], 0x4000));
            break;
        case 3:
            rows.push_back(Row("START MARK", kStartC[lane][0], 10.7f, kStartC[lane][1], 0x4000));
            break;
        default:
            rows.push_back(Row("START MARK", 163.0f, kFieldY, kStartAZ[lane]));
            break;
        }
    }
}

// Five toys and the near zone around them: on course 1 soon after the start, on course 4 past the boxes
// (x -80) by the goal, so that the racers open their boxes first.
void ToyRows(std::vector<LayoutRow>& rows, float x) {
    const char* const toys[5] = {"WATERING CAN", "BUGLE", "SCOOP", "WATERING CAN", "BUGLE"};
    // z runs -8, -23, -38, -53, -68, so the zone below, at z -38, is centred on the middle toy. It
    // lies 12 further in x, towards the start: toys at 100 put it at 112.
    for (int32_t i = 0; i < 5; ++i)
        rows.push_back(Row(toys[i], x, kFieldY + 0.5f, -8.0f - 15.0f * static_cast<float>(i)));
    rows.push_back(Row("ZONE", x + 12.0f, kFieldY, -38.0f, 0, 30.0f, 0.0f, 5.0f));
}

// Gives 39 common rows plus 8 start marks, 47 in all, or 53 on courses 1 and 4 with their five
// toys and a zone.
std::vector<uint8_t> BuildCourse(int32_t course) {
    std::vector<LayoutRow> rows;
    CommonRows(rows);
    StartMarks(rows, course);
    if (course == 1) ToyRows(rows, 100.0f);
    if (course == 4) ToyRows(rows, -118.0f);
    return BuildLayoutImage(&kList, rows);
}

} // namespace

const ObjectList* GetRaceObjectList() {
    return &kList;
}

const std::vector<uint8_t>& RaceCourseLayoutImage(int32_t course) {
    // Index i has to hold course i. Both statics are set up before the range check, so even a
    // first call with -1 builds all five images and then returns the empty one.
    static const std::array<std::vector<uint8_t>, 5> images = {BuildCourse(0), BuildCourse(1), BuildCourse(2),
                                                               BuildCourse(3), BuildCourse(4)};
    static const std::vector<uint8_t> empty;
    return course >= 0 && course < 5 ? images[static_cast<size_t>(course)] : empty;
}
