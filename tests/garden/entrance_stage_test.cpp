// The stadium entrance in the running game: the other garden block read and tested once, the menus
// walked from the mode menu through the creature picker to the course menu, the line-up of eight racers
// and the change to the race.
#include "garden/entrance.h"
#include "garden/garden.h"
#include "garden/gardendata.h"
#include "garden/gardenfile.h"
#include "garden/gardenstage.h"
#include "garden/population.h"
#include "garden/raceentry.h"
#include "host/automation_pads.h"
#include "host/pathresolve.h"
#include "modedispatch.h"
#include "stageharness.h"
#include "stagemode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

// A sealed garden with two children at home in the city garden.
std::vector<uint8_t> TwoCreatureGarden() {
    // Built in the live garden block, because sealing works on that block; the bytes returned are
    // a copy that later changes to the garden do not touch.
    al_newgardendata();
    GardenData* b = al_getgardendata();
    for (int32_t i = 0; i < kPomiRecordCount; ++i) {
        uint8_t* r = al_pomirecord(b, i);
        std::memset(r, 0, kPomiRecordSize);
        // Every record is cleared, but only the first two are filled in, so the picker has just
        // these creatures to offer.
        if (i >= 2) continue;
        r[kPomiType] = 2;
        r[kPomiGarden] = 4;
        GardenPutU32(r, 132, 0xFFFFFFFFu);
        // Three letters are enough: the record was zeroed above, so the name is already
        // terminated.
        std::memcpy(r + 18, i == 0 ? "PIP" : "DOT", 3);
    }
    // Sealing comes after the last edit, since any byte changed later would make the entrance's
    // CRC test fail.
    al_sealgardendata();
    return std::vector<uint8_t>(b->bytes, b->bytes + kGardenDataSize);
}

std::string DiskPath() {
    std::string disk;
    EXPECT_TRUE(host::ResolvePath(GardenFilePath(), disk));
    return disk;
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    // The folder may not exist yet in a fresh run. The file is opened with trunc, so nothing of an
    // earlier garden remains behind the new bytes.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Looks for a piece of text in the latest status line. A field given with a trailing comma, such
// as "garden=1,", matches the whole first number and not just its first digit.
bool Has(const Stage& stage, const std::string& field) {
    return stage.Last().text.find(field) != std::string::npos;
}

// The entrance field's four numbers, or false while there is none.
bool EntranceField(const Stage& stage, int32_t* state, int32_t* page, int32_t* cursor, int32_t* picker) {
    const size_t at = stage.Last().text.find(" entrance=");
    if (at == std::string::npos) return false;
    // Only a result of 4 means that all the numbers were read; the outputs should not be used when
    // this returns false.
    return std::sscanf(stage.Last().text.c_str() + at, " entrance=%d,%d,%d,%d", state, page, cursor,
                       picker) == 4;
}

void Press(uint32_t buttons) {
    host::InstallPadScript({{1, buttons, 0, 0}});
}

// Enters the city garden, lets the file load, then asks for the entrance as the city exit does.
void ToEntrance(Stage& stage) {
    // The stage is asked for only after the city garden reports its file loaded, and the step
    // limit turns a load that never ends into a failed check instead of a hang.
    for (int i = 0; i < 400 && !Has(stage, "garden=4,8,1"); ++i)
        stage.Step(1);
    ASSERT_TRUE(Has(stage, "garden=4,8,1")) << stage.Last().text;
    al_requeststage(kGardenStageEntrance);
    for (int i = 0;
         i < 200 && !Has(stage, " entrance=0,") && !Has(stage, " entrance=1,") && !Has(stage, " entrance=2,");
         ++i)
        stage.Step(1);
}

TEST(GardenEntranceStage, TheMenusLeadToTheLineUpAndTheRace) {
    Stage stage(StageSetup{.level = 39, .mode = kTopModeField});
    ASSERT_TRUE(stage.Ready());
    const std::vector<uint8_t> file = TwoCreatureGarden();
    WriteBytes(DiskPath(), file);
    // Capturing starts before the change of stage, since the messages checked at the end are
    // written while the entrance loads.
    testing::internal::CaptureStderr();
    ToEntrance(stage);

    // The states in the order they were entered, without repeats for the frames spent in one
    // state. A -1 among them marks that the creature has been confirmed.
    std::vector<int32_t> walked;
    int32_t state = -1, page = 0, cursor = 0, picker = 0;
    int32_t lineUpAt = -1, raceAt = -1;
    for (int i = 0; i < 4000; ++i) {
        stage.Step(1);
        if (Has(stage, "garden=1,")) {
            raceAt = i;
            break;
        }
        if (!EntranceField(stage, &state, &page, &cursor, &picker)) continue;
        if (walked.empty() || walked.back() != state) {
            walked.push_back(state);
            // Confirm is pressed only on the frame a state is first seen, so one press cannot
            // carry on into the next menu.
            if (state == kEntranceModeInput || state == kEntranceCourseInput) Press(0x4);
        }
        // The creature page is reached before its picker takes input, so the press waits for
        // picker to be 1. Pushing -1 makes the last entry differ from the state, so the state is
        // recorded again on the next frame; the count of -1 entries is what prevents a second
        // press.
        if (state == kEntranceCreatureInput && picker == 1 && walked.back() == kEntranceCreatureInput &&
            std::count(walked.begin(), walked.end(), -1) == 0) {
            Press(0x4);
            walked.push_back(-1); // pressed once
        }
        if (state == kEntranceLineUp) {
            if (lineUpAt < 0) {
                lineUpAt = i;
                // Lane 0 holds the player's own creature, and the other lanes are filled with
                // generated racers.
                for (int32_t n = 0; n < kRaceLanes; ++n) {
                    EXPECT_EQ(al_getraceentry(n)->lane, n);
                    EXPECT_EQ(al_getraceentry(n)->generated, n == 0 ? 0 : 1) << n;
                }
                // The slot must point at the record inside the garden block itself, not at a copy
                // of it.
                EXPECT_EQ(al_getpomislot(0),
                          reinterpret_cast<PomiRecord*>(al_pomirecord(al_getgardendata(), 0)));
                EXPECT_STREQ(al_getraceentry(0)->name, "PIP");
            }
            // The line-up ignores confirm at first, so it is pressed again every 120 steps,
            // starting 119 steps after the line-up was seen.
            if ((i - lineUpAt) % 120 == 119) Press(0x8);
        }
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("PomiStgEntrance _prolog begin."), std::string::npos);
    EXPECT_NE(err.find("al_entrance: loading done."), std::string::npos);
    EXPECT_NE(err.find("al_entrance: crc ok."), std::string::npos);
    const std::vector<int32_t> path = {kEntranceModeInput, kEntranceCreatureInput, kEntranceCourseInput,
                                       kEntranceLineUp};
    // Matches the expected states in order but allows others between them. For example, page
    // changes, the -1 mark and the repeated creature state are passed over, while a missing or
    // misplaced menu leaves k short of 4.
    size_t k = 0;
    for (int32_t s : walked)
        if (k < path.size() && s == path[k]) ++k;
    EXPECT_EQ(k, path.size()) << stage.Last().text;
    ASSERT_GE(lineUpAt, 0);
    ASSERT_GE(raceAt, 0);
    // The race must not begin during the opening stretch that ignores confirm, nor take longer
    // than 900 steps.
    EXPECT_LE(raceAt - lineUpAt, 900);
    EXPECT_GT(raceAt - lineUpAt, 90);
}

TEST(GardenEntranceStage, ATamperedFileClearsTheOtherBlockOnly) {
    Stage stage(StageSetup{.level = 39, .mode = kTopModeField});
    ASSERT_TRUE(stage.Ready());
    std::vector<uint8_t> file = TwoCreatureGarden();
    WriteBytes(DiskPath(), file);
    std::vector<uint8_t> flipped = file;
    // One flipped bit keeps the file's size and layout, so only the CRC test can tell it from the
    // good one.
    flipped[3000] ^= 0x40;
    for (int i = 0; i < 400 && !Has(stage, "garden=4,8,1"); ++i)
        stage.Step(1);
    ASSERT_TRUE(Has(stage, "garden=4,8,1")) << stage.Last().text;
    testing::internal::CaptureStderr();
    al_requeststage(kGardenStageEntrance);
    // The place change saves the garden file as it leaves the city garden; the tampered copy goes in
    // after that and before the entrance's set-up reads the file on arrival.
    for (int i = 0; i < 20 && Has(stage, "garden=4,8,1"); ++i)
        stage.Step(1);
    // No entrance field yet means that the swap below still comes before the entrance reads the
    // file.
    ASSERT_FALSE(Has(stage, " entrance=")) << stage.Last().text;
    // The block in use as the city garden left it (and saved it).
    const std::vector<uint8_t> inUse(al_getgardendata()->bytes, al_getgardendata()->bytes + kGardenDataSize);
    WriteBytes(DiskPath(), flipped);
    for (int i = 0; i < 200 && !Has(stage, " entrance="); ++i)
        stage.Step(1);
    ASSERT_TRUE(Has(stage, " entrance=")) << stage.Last().text;
    stage.Step(2);
    EXPECT_EQ(al_getentranceloaddone(), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("al_entrance: loading done."), std::string::npos) << err;
    EXPECT_NE(err.find("al_entrance: crc ng."), std::string::npos) << err;
    // The good result must be absent as well, so a second test of the block that passed would also
    // be noticed.
    EXPECT_EQ(err.find("al_entrance: crc ok."), std::string::npos);
    const GardenData* other = al_getothergardendata();
    // The failed block is wiped to zeros, while the block in use must keep every byte it had when
    // the city garden was left.
    EXPECT_TRUE(std::all_of(other->bytes, other->bytes + kGardenDataSize, [](uint8_t b) { return b == 0; }));
    EXPECT_TRUE(std::equal(inUse.begin(), inUse.end(), al_getgardendata()->bytes));
}

} // namespace
