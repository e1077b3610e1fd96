// Every hub-field area started from the debug stage select (Torvo), or from a saved story where the
// select has no entry, with the stick held forward for a minute, read back from the frame trace: the
// player never falls out of the land, and the walk ends standing on it or through a door; the doors on
// the way take him where their placements say. Walks from saved stories with the story flags set take
// the exits those flags put in service (boats, raft, train, elevators, scene changers) where they lead.
#include "Advertise/savedata.h"
#include "programrun.h"
#include "stageharness.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using stageharness::TraceFrame;

constexpr int kHoldFrames = 3600;
constexpr int kSelectColumn = 28;
// Below every field's lowest ground (the jungle's, about -401): a player this low has fallen out.
constexpr float kFallen = -1000.0f;
// Standing: the settled pull of gravity on a player at rest on the ground.
constexpr float kStandingFall = 0.1f;
// Where the fortress's back rooms (level 29 act 5) place the sky door.
constexpr float kSkyDoorZ = -60.0f;
// The back rooms' doors of kinds 2 and 3 (their leaves 15 either side of x, 6 either side of z) and the
// height of the raised floor they stand on.
constexpr float kDoorTwoX = 70.0f, kDoorThreeX = -20.0f, kDoorZ = 25.0f;
constexpr float kDoorHalfWidth = 11.0f, kDoorHalfDepth = 6.0f, kRaisedFloor = 5.0f;
// The sea's surface about the fortress once it is down.
constexpr float kSeaSurface = 415.0f;
// The menus' frames from the first frame to the story's start (the character select's decide).
constexpr int kMenuFrames = 748;
// From the story's start to the walk: just past the first frame of the player's control in the area.
constexpr int kToControl = 400, kBrudoToControl = 460;
constexpr uint16_t kNoDestination = 0xFFFF;
constexpr int kCityAreas = 6;
constexpr int kFieldholdRunTorvo = 0, kFieldholdRunBrudo = 3;
// Steps of the two characters' stories in the past.
constexpr int kTorvoPastStep = 13, kBrudoPastStep = 8;

struct Place {
    int level, act;
};
// One start: the select entry and the areas the walk passes, in order, from the one it starts in.
struct Walk {
    int entry;
    std::vector<Place> route;
};

// A story resumed from a save file: the character's record placed at an entrance of a field area, on a
// step of his story whose scenes belong to the past (so no scene of the area runs), with the story flags
// that put the area's exits in service.
struct SavedStory {
    int character;
    int step;
    int level, act, entrance;
    std::vector<int> flags;
};
// An exit walked from a saved story: the walk (pad lines from the first frame of control), the areas it
// passes and where the player arrives (no check where `arrival` is NaN).
struct SavedExit {
    const char* what;
    SavedStory story;
    std::string walk;
    std::vector<Place> route;
    float arrival[3];
};
constexpr float kAnywhere = NAN;

class FieldHoldRun : public ProgramRun {
  protected:
    // Once the select's fade has ended: right to the entry's column, down to its row, decide; then the
    // title card and the fade, and the stick held forward.
    static int SelectFrames(int entry, int turns = 0) {
        return 80 + 11 * (entry / kSelectColumn + entry % kSelectColumn + turns) + 1 + 200;
    }
    // `turns` presses of B step the select's character on (0, 2, 3, 7, 5, 6).
    static std::string SelectPads(int entry, int turns = 0) {
        std::string pads = "80 0\n";
        for (int i = 0; i < entry / kSelectColumn; ++i)
            pads += "1 80\n10 0\n";
        for (int i = 0; i < entry % kSelectColumn; ++i)
            pads += "1 20\n10 0\n";
        for (int i = 0; i < turns; ++i)
            pads += "1 2\n10 0\n";
        return pads + "1 8\n200 0\n";
    }
    static std::string Pads(int entry) {
        return SelectPads(entry) + std::to_string(kHoldFrames) + " 0 0 -128\n";
    }

    void Hold(const Walk& walk) {
        HoldFrom(walk, Pads(walk.entry), "BRAKMOOR_START_MODE=3 ", SelectFrames(walk.entry) + kHoldFrames);
    }

    void HoldFrom(const Walk& walk, const std::string& pads, const std::string& env, int frames) {
        // A walk whose run writes no trace must not be read from the last walk's.
        trace_.clear();
        std::filesystem::remove(dir_ + "/trace.txt");
        Write("pads.txt", pads);
        ASSERT_EQ(Run(env + "BRAKMOOR_PADS='" + dir_ + "/pads.txt' BRAKMOOR_TRACE='" + dir_ + "/trace.txt'",
                      frames),
                  0)
            << Read("err.txt");
        std::vector<TraceFrame>& t = trace_;
        std::istringstream trace(Read("trace.txt"));
        for (std::string line; std::getline(trace, line);) {
            TraceFrame f;
            if (stageharness::ParseTraceLine(line, &f)) t.push_back(f);
        }
        ASSERT_FALSE(t.empty());
        size_t step = 0;
        bool begun = false; // the menus before play may show a player of their own
        for (const TraceFrame& f : t) {
            if (!f.player) continue;
            begun = begun || (f.level == walk.route[0].level && f.act == walk.route[0].act);
            if (!begun) continue;
            EXPECT_GT(f.pos[1], kFallen) << "entry " << walk.entry << " fell: " << f.text;
            if (f.pos[1] <= kFallen) return;
            if (step + 1 < walk.route.size() && f.level == walk.route[step + 1].level &&
                f.act == walk.route[step + 1].act)
                ++step;
            if (step == 0 && f.level == walk.route[0].level && f.act == walk.route[0].act) continue;
            ASSERT_TRUE(f.level == walk.route[step].level && f.act == walk.route[step].act)
                << "entry " << walk.entry << " left the way at step " << step << ": " << f.text;
        }
        ASSERT_TRUE(begun) << "entry " << walk.entry << " never began: " << t.back().text;
        EXPECT_EQ(step + 1, walk.route.size()) << "entry " << walk.entry << " ended early: " << t.back().text;
        const TraceFrame& last = t.back();
        ASSERT_TRUE(last.player) << last.text;
        EXPECT_LT(-last.speed[1], kStandingFall)
            << "entry " << walk.entry << " is not standing: " << last.text;
    }

    // A scripted walk from the select entry: the select's pads, then `walk` (pad script lines).
    void WalkFrom(const Walk& route, const std::string& walk, int walkFrames, int turns = 0) {
        HoldFrom(route, SelectPads(route.entry, turns) + walk, "BRAKMOOR_START_MODE=3 ",
                 SelectFrames(route.entry, turns) + walkFrames);
    }

    // Walks an exit from its saved story, entered through the menus: press start, load the file and
    // answer yes, play, story, the character's turns of the ring, decide, start; then the story's scene
    // load and the area's entry before the walk.
    void WalkSaved(const SavedExit& exit) {
        SCOPED_TRACE(exit.what);
        namespace fs = std::filesystem;
        const SavedStory& story = exit.story;
        SaveData save = DefaultSaveData();
        for (int flag : story.flags)
            save.eventFlags[flag / 8] = static_cast<uint8_t>(save.eventFlags[flag / 8] | 1 << flag % 8);
        SaveStoryRecord& record = save.stories[story.character];
        record.step = static_cast<int16_t>(story.step);
        record.scene = 1;
        record.entrance = static_cast<int16_t>(story.entrance);
        record.position = static_cast<uint16_t>(story.level << 8 | story.act);
        record.pendingDestination = kNoDestination;
        StampSaveCrc(save);
        uint8_t bytes[kSaveDataSize];
        SaveDataToBytes(save, bytes);
        const fs::path saves = fs::path(dir_) / "Valdrin" / "Brakmoor" / "SAVEDATA";
        fs::create_directories(saves);
        std::ofstream(saves / "Brakmoor01.wuq", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes), sizeof bytes);
        std::string pads = "230 0\n1 8\n60 0\n1 4\n60 0\n1 4\n90 0\n1 4\n90 0\n1 4\n90 0\n";
        int frames = kMenuFrames;
        // The ring of the character select holds Torvo, Kipo, Brudo, ... a step to the right each.
        const int turns = story.character == kFieldholdRunBrudo ? 2 : 0;
        pads += "1 0\n";
        for (int i = 0; i < turns; ++i) {
            pads += "30 0\n1 80\n";
            frames += 31;
        }
        // Brudo's story takes longer to load.
        const int toControl = story.character == kFieldholdRunBrudo ? kBrudoToControl : kToControl;
        pads += "60 0\n1 4\n60 0\n1 4\n" + std::to_string(toControl) + " 0\n" + exit.walk;
        std::istringstream walk(exit.walk);
        for (std::string line; std::getline(walk, line);)
            if (!line.empty() && line[0] != '#') frames += std::stoi(line);
        HoldFrom({0, exit.route}, pads, "", frames + toControl);
        if (std::isnan(exit.arrival[0])) return;
        const Place& to = exit.route.back();
        const TraceFrame* in = Arrival(to.level, to.act);
        ASSERT_NE(in, nullptr) << exit.what;
        for (int axis : {0, 2})
            EXPECT_NEAR(in->pos[axis], exit.arrival[axis], 0.01f) << exit.what << ": " << in->text;
        EXPECT_NEAR(in->pos[1], exit.arrival[1], 1.0f) << exit.what << ": " << in->text;
    }

    // Holds the stick forward from entrance 0 of each walk's first area, entered from a saved story.
    void HoldSaved(const std::vector<Walk>& walks) {
        const std::string hold = std::to_string(kHoldFrames) + " 0 0 -128\n";
        for (const Walk& w : walks) {
            const Place& start = w.route[0];
            const std::string what =
                "level " + std::to_string(start.level) + " area " + std::to_string(start.act);
            WalkSaved({what.c_str(),
                       {kFieldholdRunTorvo, kTorvoPastStep, start.level, start.act, 0, {}},
                       hold,
                       w.route,
                       {kAnywhere}});
        }
    }

    // The last trace line, for failure messages (a run that wrote no trace has none).
    std::string Last() const { return trace_.empty() ? std::string("(no trace)") : trace_.back().text; }

    // The first frame with a player at the level and act (null when none).
    const TraceFrame* Arrival(int level, int act) const {
        for (const TraceFrame& f : trace_)
            if (f.player && f.level == level && f.act == act) return &f;
        return nullptr;
    }

    std::vector<TraceFrame> trace_;
};

// A committed walk (tests/fixtures), followed by `still` frames with the pad released.
std::string FixtureWalk(const std::string& name, int still) {
    std::ifstream in(std::string(TestFixturesDir()) + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_FALSE(text.str().empty()) << name;
    return text.str() + std::to_string(still) + " 0\n";
}

// One fixture per field, so the fields' runs go side by side.
class CityHoldRun : public FieldHoldRun {};
class FortressHoldRun : public FieldHoldRun {};
class JungleHoldRun : public FieldHoldRun {};

TEST_F(CityHoldRun, AreasAndTheWayIntoLevelsTwentySevenAndTwentyEight) {
    const Walk walks[] = {
        {49, {{26, 0}, {26, 3}}}, // area 0's volume to the pier of area 3
        {50, {{26, 1}}},
        {51, {{26, 2}}},
        {53, {{26, 4}}},
        {54, {{26, 5}, {27, 5}, {28, 2}}}, // into level 27 at entrance 1, on into level 28's area 2
    };
    for (const Walk& w : walks)
        Hold(w);
}

// Levels 27 and 28 (the city's other two levels, on the same six areas) have no select entry: each area
// is entered from a saved story at its entrance 0, and the stick held forward. The scene-change volumes
// the walks pass lead where their placements say.
TEST_F(CityHoldRun, LevelTwentySevensAreasFromTheirStarts) {
    const std::vector<Walk> walks = {
        {0, {{27, 0}, {26, 3}}}, // area 0's volume to level 26's pier
        {0, {{27, 1}}},          {0, {{27, 2}}}, {0, {{27, 3}}}, {0, {{27, 4}}}, {0, {{27, 5}}},
    };
    HoldSaved(walks);
}

TEST_F(CityHoldRun, LevelTwentyEightsAreasFromTheirStarts) {
    const std::vector<Walk> walks = {
        {0, {{28, 0}, {26, 3}}},          {0, {{28, 1}}}, {0, {{28, 2}}}, {0, {{28, 3}}}, {0, {{28, 4}}},
        {0, {{28, 5}, {27, 5}, {28, 2}}}, // area 5's side volumes, as from level 26's area 5
    };
    HoldSaved(walks);
}

TEST_F(CityHoldRun, FlagGatedExitsFromASavedStory) {
    // Character flags 66 and 67 open Kipo and Brudo in the character select's ring; 74 marks Brudo's
    // introduction as seen.
    const SavedExit exits[] = {
        {"area 3's boat (flag 162) to the fortress, entrance 7",
         {kFieldholdRunTorvo, kTorvoPastStep, 26, 3, 0, {162}},
         FixtureWalk("city_boat_walk.pads", 300),
         {{26, 3}, {29, 0}},
         {306.0f, 570.0f, -722.0f}},
        {"area 3's high elevator (flag 140) to level 4",
         {kFieldholdRunTorvo, kTorvoPastStep, 26, 3, 5, {140}},
         FixtureWalk("city_high_elevator_walk.pads", 400),
         {{26, 3}, {4, 0}},
         {kAnywhere}},
        {"area 1's train (flag 161) to the jungle, entrance 0",
         {kFieldholdRunTorvo, kTorvoPastStep, 26, 1, 1, {161}},
         FixtureWalk("city_train_walk.pads", 500),
         {{26, 1}, {33, 0}},
         {-9.0f, 213.0f, 1200.0f}},
        {"area 3's observation elevator, Brudo's (flag 300), to level 16",
         {kFieldholdRunBrudo, kBrudoPastStep, 26, 3, 5, {66, 67, 74, 300}},
         FixtureWalk("city_observation_elevator_walk.pads", 300),
         {{26, 3}, {16, 0}},
         {kAnywhere}},
    };
    for (const SavedExit& exit : exits)
        WalkSaved(exit);
}

TEST_F(CityHoldRun, TheStorysFirstFieldAfterANewFile) {
    // Past the logos: press start, a new file, the main menu's story, Torvo; the story opens in area 3.
    const std::string pads = "230 0\n1 8\n60 0\n1 4\n60 0\n1 4\n90 0\n1 4\n90 0\n1 4\n90 0\n1 4\n60 0\n1 4\n"
                             "60 0\n1 4\n200 0\n" +
                             std::to_string(kHoldFrames) + " 0 0 -128\n";
    constexpr int kToTheStory = 1050;
    HoldFrom({0, {{26, 3}}}, pads, "", kToTheStory + kHoldFrames);
}

TEST_F(CityHoldRun, TheHotelElevatorOfAreaFourLeadsToTheGarden) {
    // From area 4's entrance 0 round the north of the area's volume to the hotel elevator, into its
    // cabin and standing there: the doors close and the game goes on in the garden (level 39).
    WalkFrom({53, {{26, 4}, {39, 0}}},
             "20 0 0 -128\n100 0 -90 -90\n40 0 0 -128\n40 0 90 -90\n20 0 90 90\n20 0 -90 90\n140 0 0 "
             "-128\n400 0\n",
             780);
}

TEST_F(CityHoldRun, TheHotelsPoolDoorOpensForHimOnTheWayFromAreaFoursStart) {
    // The pool door (always open to Torvo) stands across the way south from entrance 0; its shut
    // doorway spans 30 either side of its middle.
    constexpr float kPoolDoorX = -380.0f, kPoolDoorZ = 1770.0f, kDoorwayHalf = 30.0f, kClear = 6.0f;
    WalkFrom({53, {{26, 4}}}, FixtureWalk("city_hotel_pool_door_walk.pads", 100), 280);
    bool before = false, behind = false;
    for (const TraceFrame& f : trace_) {
        if (!f.player || f.level != 26 || f.act != 4 || std::fabs(f.pos[0] - kPoolDoorX) > kDoorwayHalf)
            continue;
        before = before || f.pos[2] > kPoolDoorZ + kClear;
        behind = behind || (before && f.pos[2] < kPoolDoorZ - kClear);
    }
    EXPECT_TRUE(before && behind) << Last();
}

TEST_F(CityHoldRun, TheHotelsFrontDoorLetsHimThroughOnlyWithItsFlag) {
    // From a saved story at area 4's entrance 1, the walk south through the front door: with Torvo's
    // flag (129) it opens for him and he goes through; without it the door stays locked and holds him.
    constexpr float kFrontX = -280.0f, kFrontZ = 1600.0f, kDoorwayHalf = 30.0f, kClear = 6.0f;
    for (const bool flag : {true, false}) {
        WalkSaved({flag ? "with flag 129" : "without it",
                   {kFieldholdRunTorvo, kTorvoPastStep, 26, 4, 1,
                    flag ? std::vector<int>{129} : std::vector<int>{}},
                   FixtureWalk("city_hotel_front_door_walk.pads", 100),
                   {{26, 4}},
                   {kAnywhere}});
        bool before = false, behind = false;
        for (const TraceFrame& f : trace_) {
            if (!f.player || f.level != 26 || f.act != 4 || std::fabs(f.pos[0] - kFrontX) > kDoorwayHalf)
                continue;
            before = before || f.pos[2] > kFrontZ + kClear;
            behind = behind || (before && f.pos[2] < kFrontZ - kClear);
        }
        EXPECT_TRUE(before) << Last();
        EXPECT_EQ(behind, flag) << Last();
    }
}

TEST_F(CityHoldRun, BrudoGoesInByTheOfficeDoorOnceItsBarricadeIsBroken) {
    // Flag 256 (the barricade broken) keeps the barricade away and makes the office door open for Brudo
    // as he comes near; its leaves swing inward, away from him. Held on, he walks well on past it on the
    // area's floor.
    constexpr float kOfficeX = 400.0f, kOfficeZ = 780.0f, kDoorwayHalf = 20.0f, kClear = 6.0f;
    constexpr float kWellPast = 100.0f;
    WalkSaved({"the office door",
               {kFieldholdRunBrudo, kBrudoPastStep, 26, 2, 0, {66, 67, 74, 256}},
               FixtureWalk("city_office_door_walk.pads", 1) + "120 0 0 -128\n100 0\n",
               {{26, 2}},
               {kAnywhere}});
    bool before = false, behind = false;
    float farthest = kOfficeZ;
    for (const TraceFrame& f : trace_) {
        if (!f.player || f.level != 26 || f.act != 2) continue;
        if (behind) farthest = std::min(farthest, f.pos[2]);
        if (std::fabs(f.pos[0] - kOfficeX) > kDoorwayHalf) continue;
        before = before || f.pos[2] > kOfficeZ + kClear;
        behind = behind || (before && f.pos[2] < kOfficeZ - kClear);
    }
    EXPECT_TRUE(before && behind) << Last();
    EXPECT_LT(farthest, kOfficeZ - kWellPast) << Last();
}

TEST_F(FortressHoldRun, DeckAreas) {
    const Walk walks[] = {
        {55, {{29, 0}}}, {56, {{29, 1}}},
        {57, {{29, 2}}}, {58, {{29, 3}, {29, 6}, {29, 3}}}, // the deck turns over (act 6), then act 3 goes on
        {59, {{29, 4}}}, {60, {{29, 5}}},
    };
    for (const Walk& w : walks)
        Hold(w);
}

TEST_F(FortressHoldRun, InsideAreas) {
    const Walk walks[] = {
        {61, {{32, 0}}}, {62, {{32, 1}, {32, 2}}}, {63, {{32, 2}}},
        {64, {{32, 3}}}, {65, {{32, 4}}},          {66, {{32, 5}}},
    };
    for (const Walk& w : walks)
        Hold(w);
}

TEST_F(FortressHoldRun, BrudoThroughTheBackRoomsSkyDoorToLevelSixActTwo) {
    // Brudo from act 5's entrance 0 along the raised floor to entrance 2, then back (-z) through the
    // sky door (it opens for him while its flag is clear) into the way out behind it: level 6, his act 2.
    const std::string walk = "30 0 90 90\n90 0 127 0\n30 0 90 -90\n30 0 -90 -90\n180 0 0 -128\n300 0\n";
    WalkFrom({60, {{29, 5}, {6, 2}}}, walk, 660, 2);
    bool passed = false;
    for (const TraceFrame& f : trace_)
        passed = passed || (f.player && f.level == 29 && f.pos[1] > 5.0f && f.pos[2] < kSkyDoorZ);
    EXPECT_TRUE(passed) << "the walk passes the door on the raised floor";
}

TEST_F(FortressHoldRun, TheBoatAndTheRaftOfActZeroFromASavedStory) {
    // With the fortress down (flag 147) and the vessels in service (flags 162 and 163): from entrance
    // 7 (6) down the pier's stairs (the pier takes him to its landing) and off the landing onto the boat
    // (the raft), which leaves for the city's area 3, entrance 6 (the jungle's act 0, entrance 7).
    const SavedExit exits[] = {
        {"the boat",
         {kFieldholdRunTorvo, kTorvoPastStep, 29, 0, 7, {147, 162}},
         FixtureWalk("fortress_boat_walk.pads", 500),
         {{29, 0}, {26, 3}},
         {156.0f, 10.0f, 1862.0f}},
        {"the raft",
         {kFieldholdRunTorvo, kTorvoPastStep, 29, 0, 6, {147, 163}},
         FixtureWalk("fortress_raft_walk.pads", 500),
         {{29, 0}, {33, 0}},
         {-64.0f, -400.0f, 1256.0f}},
    };
    for (const SavedExit& exit : exits)
        WalkSaved(exit);
}

TEST_F(FortressHoldRun, TheSeaOffThePierCostsALifeAndTheAreaStartsAgainAtItsEntrance) {
    // With the fortress down (flag 147) but the boat not in service: the boat's walk from entrance 7
    // down the pier's stairs and off the landing goes into the sea, which holds no one. A little under
    // its surface he dies, and the area starts again at the entrance with one life fewer.
    WalkSaved({"into the sea",
               {kFieldholdRunTorvo, kTorvoPastStep, 29, 0, 7, {147}},
               FixtureWalk("fortress_boat_walk.pads", 300),
               {{29, 0}},
               {kAnywhere}});
    const TraceFrame* entrance = Arrival(29, 0);
    ASSERT_NE(entrance, nullptr);
    const int lives = entrance->lives;
    bool inTheSea = false;
    const TraceFrame* again = nullptr;
    for (const TraceFrame& f : trace_) {
        if (!f.player || f.level != 29) continue;
        inTheSea = inTheSea || f.pos[1] < kSeaSurface;
        if (f.lives != lives) {
            again = &f;
            break;
        }
    }
    EXPECT_TRUE(inTheSea);
    ASSERT_NE(again, nullptr) << "no life lost: " << Last();
    EXPECT_EQ(again->lives, lives - 1) << again->text;
    for (int axis : {0, 1, 2})
        EXPECT_NEAR(again->pos[axis], entrance->pos[axis], 0.01f) << again->text;
}

TEST_F(FortressHoldRun, TheBackRoomsDoorsOfKindsTwoAndThreeHoldWhileShut) {
    // The elevator panel starts in state 0 from entrance 0: the door of kind 3 open (flag 42), the one
    // of kind 2 shut; a touch of the panel swaps them after 256 frames. Each walk heads through a door
    // on the raised floor: it passes only an open door.
    struct DoorWalk {
        const char* walk;
        float doorX;
        bool passes;
    };
    const DoorWalk walks[] = {
        {"fortress_door3_walk.pads", kDoorThreeX, true},
        {"fortress_door2_shut_walk.pads", kDoorTwoX, false},
        {"fortress_door2_walk.pads", kDoorTwoX, true},
    };
    for (const DoorWalk& w : walks) {
        WalkSaved({w.walk,
                   {kFieldholdRunTorvo, kTorvoPastStep, 29, 5, 0, {}},
                   FixtureWalk(w.walk, 100),
                   {{29, 5}},
                   {kAnywhere}});
        float nearest = kDoorZ, farthest = kDoorZ;
        bool before = false, behind = false;
        for (const TraceFrame& f : trace_) {
            if (!f.player || f.level != 29 || f.pos[1] < kRaisedFloor ||
                std::fabs(f.pos[0] - w.doorX) > kDoorHalfWidth)
                continue;
            before = before || f.pos[2] < kDoorZ - kDoorHalfDepth;
            behind = behind || f.pos[2] > kDoorZ + kDoorHalfDepth;
            nearest = std::min(nearest, f.pos[2]);
            farthest = std::max(farthest, f.pos[2]);
        }
        EXPECT_EQ(before && behind, w.passes) << w.walk << ": z " << nearest << " to " << farthest;
    }
}

TEST_F(JungleHoldRun, AreasAndThePast) {
    const Walk walks[] = {
        {67, {{33, 0}, {33, 1}}},
        {68, {{33, 1}}},
        {69, {{33, 2}, {34, 0}, {34, 1}}}, // the way into the past and its scene change
        {70, {{33, 3}}},
    };
    for (const Walk& w : walks)
        Hold(w);
}

// The past (level 34) has no select entry: each of its three areas is entered from a saved story at its
// entrance 0, on the step of Torvo's story that sends him there, and the stick held forward. Area 0's
// walk passes its scene change into area 1.
TEST_F(JungleHoldRun, ThePastsAreasFromTheirStarts) {
    HoldSaved({{0, {{34, 0}, {34, 1}}}, {0, {{34, 1}}}, {0, {{34, 2}}}});
}

TEST_F(JungleHoldRun, ActOnesSceneChangeLeadsToActTwosEntranceFour) {
    // From act 1's entrance 0, 60 along +x into the volume of kind 4 (always open for Torvo).
    WalkFrom({68, {{33, 1}, {33, 2}}}, "100 0 127 127\n300 0\n", 400);
    const TraceFrame* in = Arrival(33, 2);
    ASSERT_NE(in, nullptr);
    EXPECT_NEAR(in->pos[0], 70.0f, 0.01f) << in->text;
    EXPECT_NEAR(in->pos[2], -1642.0f, 0.01f) << in->text;
}

TEST_F(JungleHoldRun, ActOnesSecondUpdraftUpItsRampLeadsBackToActZerosEntranceOne) {
    // Down off the start's ground, across the lowest ground to the foot of the ramp up to the raised
    // ground of the second updraft, up the ramp and into the updraft.
    std::ifstream in(std::string(TestFixturesDir()) + "/jungle_updraft2_walk.pads");
    std::stringstream walk;
    walk << in.rdbuf();
    int frames = 0;
    for (std::string line; std::getline(walk, line);)
        if (!line.empty() && line[0] != '#') frames += std::stoi(line);
    ASSERT_GT(frames, 0);
    WalkFrom({68, {{33, 1}, {33, 0}}}, walk.str(), frames);
    const TraceFrame* back = Arrival(33, 0);
    ASSERT_NE(back, nullptr);
    EXPECT_NEAR(back->pos[0], -630.0f, 0.01f) << back->text;
    EXPECT_NEAR(back->pos[2], 780.0f, 0.01f) << back->text;
}

TEST_F(JungleHoldRun, FlagGatedExitsFromASavedStory) {
    const SavedExit exits[] = {
        {"act 0's scene change by entrance 4 (flag 153) to level 5",
         {kFieldholdRunTorvo, kTorvoPastStep, 33, 0, 4, {153}},
         "300 0 0 -128\n300 0\n",
         {{33, 0}, {5, 0}},
         {kAnywhere}},
        {"act 2's scene change (flag 157) to act 3's entrance 0",
         {kFieldholdRunTorvo, kTorvoPastStep, 33, 2, 1, {157}},
         "100 0 -90 90\n300 0\n",
         {{33, 2}, {33, 3}},
         {0.0f, 108.0f, 143.0f}},
        {"act 0's whirlwind by entrance 1 (flag 148, before flag 167) to level 2",
         {kFieldholdRunTorvo, kTorvoPastStep, 33, 0, 1, {148}},
         "60 0 90 90\n300 0\n",
         {{33, 0}, {2, 0}},
         {kAnywhere}},
        {"act 0's raft by entrance 4 (flag 163) to the fortress, entrance 6",
         {kFieldholdRunTorvo, kTorvoPastStep, 33, 0, 4, {163}},
         FixtureWalk("jungle_raft_walk.pads", 500),
         {{33, 0}, {29, 0}},
         {-306.0f, 570.0f, -722.0f}},
        {"act 3's scene change (flag 160) to level 10",
         {kFieldholdRunTorvo, kTorvoPastStep, 33, 3, 3, {160}},
         "100 0 -90 90\n300 0\n",
         {{33, 3}, {10, 0}},
         {kAnywhere}},
    };
    for (const SavedExit& exit : exits)
        WalkSaved(exit);
}

} // namespace
