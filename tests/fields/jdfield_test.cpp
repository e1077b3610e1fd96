// The jungle field's tables and rules: entrances (with the spill into the next act's list), fog by act,
// detail and time of day, light angles and skies, the sliding and swinging doors, the pyramid's rise and
// rocks, the scene-change destinations, the sound emitters, key kinds, lock and cage flags, the message
// file names and the walker path file; the field's own land and path file.
#include "collision/landtable.h"
#include "content/jungle.h"
#include "fenwold/debugtext.h"
#include "fields/jungle/jdchangers.h"
#include "fields/jungle/jdfield.h"
#include "fields/jungle/jdkeys.h"
#include "fields/jungle/jdpeople.h"
#include "fields/jungle/jdprops.h"
#include "fields/jungle/jdscenery.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/levelfog.h"
#include "lib3d/types.h"
#include "stageload.h"
#include "task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Story mode with a record of its own, so that the time of day can be set.
class StoryTime {
  public:
    // GetStoryProgress().current is global, so this object lends it a record for one scope. The
    // destructor puts the old pointer back even when a failed ASSERT leaves the test early, so no
    // later test sees a pointer to a dead record.
    StoryTime() {
        saved_ = GetStoryProgress().current;
        GetStoryProgress().current = &record_;
    }
    ~StoryTime() { GetStoryProgress().current = saved_; }

  private:
    // Value-initialised, so each test starts from an all-zero record whatever earlier tests wrote
    // to theirs.
    StoryRecord record_{};
    StoryRecord* saved_;
};

TEST(JDField, EntranceStartReadsTheActsListAndSpillsIntoTheNextInsideTheTable) {
    struct Row {
        int32_t act, entrance;
        float x, y, z;
        int32_t angleY;
        bool logged;
    };
    // An entrance counts from the start of the act's own list and may run on into the following
    // lists. Act 0 owns 0 to 7, so its entrance 8 is act 1's first; act 1 owns three, so its
    // entrance 3 is act 2's first. Past the last act there is nothing to run into, which is the
    // logged fallback.
    const Row rows[] = {
        {0, 0, -9.0f, 213.0f, 1200.0f, 0x9000, false},   {0, 7, -64.0f, -400.0f, 1256.0f, 0x6000, false},
        {0, 8, -15.0f, 7.0f, -11.0f, 0x7800, false},     // act 1 entrance 0
        {1, 3, -1094.0f, 353.0f, 369.0f, 0xE000, false}, // act 2 entrance 0
        {2, 4, 70.0f, 0.0f, -1642.0f, 0x4000, false},    {3, 3, 0.0f, 0.0f, -146.0f, 0x4000, false},
        {3, 4, 0.0f, 108.0f, 143.0f, 0xC000, true}, // past the table: entrance 0
    };
    for (const Row& r : rows) {
        SetLevelAct(kJDLevel, r.act);
        SetEntrance(r.entrance);
        // Leaves a known last message. If it is still "-" after the call, the start logged
        // nothing.
        DebugPrintf("-");
        TaskWork work{};
        // Non-zero on purpose: the zero checks on x and z below then show that the call clears
        // those angles instead of leaving them alone.
        work.angle = {7, 7, 7};
        JDFieldEntranceStart(&work);
        EXPECT_FLOAT_EQ(work.position.x, r.x) << r.act << "/" << r.entrance;
        EXPECT_FLOAT_EQ(work.position.y, r.y) << r.act << "/" << r.entrance;
        EXPECT_FLOAT_EQ(work.position.z, r.z) << r.act << "/" << r.entrance;
        // Only the low 16 bits count as the angle, so 0x9000 matches whether it is stored as a
        // positive or a sign-extended value.
        EXPECT_EQ(work.angle.y & 0xFFFF, r.angleY) << r.act << "/" << r.entrance;
        EXPECT_EQ(work.angle.x, 0);
        EXPECT_EQ(work.angle.z, 0);
        EXPECT_EQ(std::strcmp(DebugPrintLastMessage(), "-") != 0, r.logged) << DebugPrintLastMessage();
    }
    SetEntrance(0);
}

TEST(JDField, FogFollowsTheActTheDetailAndTheTimeOfDay) {
    StoryTime story;
    // ClipLevel is the detail setting and is global too, but StoryTime does not cover it, so it is
    // saved here and put back after the rows.
    const int32_t savedClip = ClipLevel;
    struct Row {
        int32_t act, detail, time;
        float fogNear, fogFar;
        uint32_t colour;
        float viewFar, skyFar;
        float scaleZ;
    };
    const Row rows[] = {
        {0, 1, 0, -50.0f, 8000.0f, 0xFF3A5253u, -2500.0f, -9700.0f, 1.0f},
        {2, 0, 0, -47.0f, -10000.0f, 0xFF497EC8u, -5050.0f, -11000.0f, 2.21f},
        {1, 2, 0, 486.0f, 5894.0f, 0xFF36384Au, -2400.0f, -10000.0f, 1.0f},
        // The evening record is the same in every act.
        {0, 0, 1, 179.0f, 4229.0f, 0xFF151304u, -4000.0f, -9700.0f, 1.0f},
        {3, 2, 1, 179.0f, 4229.0f, 0xFF151304u, -1000.0f, -4500.0f, 1.0f},
        // At night act 0's fog is short, the others' long.
        {0, 2, 2, 1114.0f, 1355.0f, 0xFF0D0F10u, -2000.0f, -9700.0f, 1.0f},
        {2, 1, 2, 60.0f, 4397.0f, 0xFF19172Bu, -3050.0f, -10400.0f, 2.0f},
    };
    // Act, time of day and detail must all be set before JDFieldRestoreFog, which takes no
    // arguments and works its results out from them.
    for (const Row& r : rows) {
        SetLevelAct(kJDLevel, r.act);
        SetTimeOfDay(r.time);
        ClipLevel = r.detail;
        JDFieldRestoreFog();
        EXPECT_FLOAT_EQ(LevelFog.nearZ, r.fogNear) << r.act << " " << r.detail << " " << r.time;
        EXPECT_FLOAT_EQ(LevelFog.farZ, r.fogFar) << r.act << " " << r.detail << " " << r.time;
        EXPECT_EQ(LevelFog.colour, r.colour) << r.act << " " << r.detail << " " << r.time;
        EXPECT_EQ(LevelFog.enabled, 1u);
        EXPECT_FLOAT_EQ(StageViewSettings.clipFar, r.viewFar) << r.act << " " << r.detail;
        EXPECT_FLOAT_EQ(StageViewSettings.skyClipFar, r.skyFar) << "applied 3000 farther";
        EXPECT_FLOAT_EQ(StageViewSettings.skyScale.z, r.scaleZ);
    }
    ClipLevel = savedClip;
}

TEST(JDField, LightAnglesAndSkiesByActAndTimeOfDay) {
    int32_t y = 0, z = 0;
    ASSERT_TRUE(JDLightAngles(2, 1, &y, &z));
    // y is compared by its low 16 bits only, while z must match as a whole.
    EXPECT_EQ(y & 0xFFFF, 0xBC00);
    EXPECT_EQ(z, 0x2C00);
    ASSERT_TRUE(JDLightAngles(0, 0, &y, &z));
    EXPECT_EQ(y & 0xFFFF, 0xD200);
    EXPECT_FALSE(JDLightAngles(3, 0, &y, &z)) << "act 3 sets no light angles";
    EXPECT_EQ(JDSkyObjectIndex(0, 0), 119);
    // The three skies checked fit 119 + 3 * act + time: act 1 at time 2 is 124, and act 2 at time
    // 2 is 119 + 6 + 2 = 127.
    EXPECT_EQ(JDSkyObjectIndex(1, 2), 119 + 3 + 2);
    EXPECT_EQ(JDSkyObjectIndex(2, 2), 127);
    EXPECT_LT(JDSkyObjectIndex(3, 0), 0) << "act 3 has no sky";
}

TEST(JDScenery, SlidingDoorClosesFastThenSlowsForTheLast16) {
    // d is how far the door stands open, 0 to 40, and v its signed speed in units per frame. The
    // speed of each frame is kept, and the cap of 1000 frames ends the loop if the door never
    // shuts. The slow stretch alone takes about 16 / 0.05 = 320 frames.
    float d = 40.0f, v = 0.0f;
    std::vector<float> vs;
    while (d > 0.0f && vs.size() < 1000) {
        JDSlidingDoorStep(1, &d, &v);
        vs.push_back(v);
    }
    ASSERT_FALSE(vs.empty());
    // The door gains 0.03 of speed a frame from rest, so the second frame is at -0.06. At that
    // rate the limit of -0.5 checked below is reached on about the 17th frame.
    EXPECT_NEAR(vs[0], -0.03f, 1e-6f);
    EXPECT_NEAR(vs[1], -0.06f, 1e-6f);
    float fastest = 0.0f;
    for (float x : vs)
        fastest = std::min(fastest, x);
    EXPECT_FLOAT_EQ(fastest, -0.5f);
    EXPECT_FLOAT_EQ(vs.back(), -0.05f) << "the last 16 units close at -0.05";
    // Exactly 0, not a little below: the last step must stop at the shut position and not
    // overshoot it.
    EXPECT_FLOAT_EQ(d, 0.0f);
    // Opening from closed: fast for the first 24 units, 0.05 for the rest; 2 and 0 snap.
    d = 0.0f;
    v = 0.0f;
    while (d < 40.0f)
        JDSlidingDoorStep(3, &d, &v);
    EXPECT_FLOAT_EQ(v, 0.05f);
    // The earlier loop left the door open at 40 and moving at 0.05, so one step has to bring it to
    // 0 at once, and the next one to 40 with no speed left over.
    JDSlidingDoorStep(0, &d, &v);
    EXPECT_FLOAT_EQ(d, 0.0f);
    JDSlidingDoorStep(2, &d, &v);
    EXPECT_FLOAT_EQ(d, 40.0f);
    EXPECT_FLOAT_EQ(v, 0.0f);
}

TEST(JDScenery, SwingDoorOpensNearAPlayerAndFallsBackAlone) {
    float r = 0.0f, s = 0.0f;
    // r is the door's angle, where 16384 is a quarter of a 65536-unit turn, and s is carried from
    // step to step along with it. The frame counts leave time to settle, so the exact comparisons
    // also show that the door comes to rest at both ends.
    for (int i = 0; i < 200; ++i)
        JDSwingDoorStep(true, &r, &s);
    EXPECT_FLOAT_EQ(r, 16384.0f);
    for (int i = 0; i < 400; ++i)
        JDSwingDoorStep(false, &r, &s);
    EXPECT_FLOAT_EQ(r, 0.0f);
}

TEST(JDScenery, PyramidRisesToFortyAtTheThousandthFrame) {
    EXPECT_FLOAT_EQ(JDPyramidRise(0), 0.0f);
    EXPECT_NEAR(JDPyramidRise(1000), 40.0f, 1e-4f);
    // The middle is held only to within 0.6 of 20, so the rise need not be perfectly linear, while
    // its end must be 40 almost exactly.
    EXPECT_NEAR(JDPyramidRise(500), 20.0f, 0.6f);
}

TEST(JDScenery, RockThatMissesEveryFaceFallsAndLeavesBelowFive) {
    JDRockState rock{};
    rock.x = 600.0f; // far beside the pyramid
    rock.y = 20.0f;
    rock.life = 200;
    int32_t frames = 0;
    float vy = 0.0f;
    while (JDRockStep(&rock, 0.0f)) {
        // The rock starts with no speed, so its vy after the first step is exactly one frame of
        // gravity.
        if (frames == 0) vy = rock.vy;
        ++frames;
    }
    EXPECT_NEAR(vy, -0.027222222f, 1e-6f) << "gravity per frame";
    EXPECT_LE(rock.y, -5.0f);
    // Fewer frames than its life of 200 shows that the height ended it. From rest, 25 units at
    // about 0.0272 a frame squared take some 43 frames.
    EXPECT_LT(frames, 200);
    JDRockState old{};
    // High above the height at which rocks leave, so only the spent life can make this step return
    // false.
    old.y = 500.0f;
    old.life = 0;
    EXPECT_FALSE(JDRockStep(&old, 0.0f)) << "a rock whose life is over leaves";
}

TEST(JDScenery, RockFallingOnAFaceBouncesOff) {
    // Straight down onto the +z face half way up: it bounces away from the pyramid.
    JDRockState rock{};
    rock.z = 85.0f;
    rock.y = 160.0f;
    rock.vy = -3.0f;
    rock.life = 200;
    bool bounced = false;
    // vz starts at 0, so an outward speed above 0.1 can only come from the face. The result is
    // kept once true, because the rock may go on to change course or leave before the 30 frames
    // are up.
    for (int i = 0; i < 30 && JDRockStep(&rock, 0.0f); ++i)
        bounced = bounced || rock.vz > 0.1f;
    EXPECT_TRUE(bounced);
}

TEST(JDChangers, SceneChangeDestinationsByKindCharacterAndFlags) {
    struct Row {
        int32_t kind, character, flag;
        bool has;
        int32_t level, act, entrance;
    };
    // Kind 4 shows all the character cases: 0 and 5 pass without a flag, 6 needs flag 399, and 2
    // is refused even with it. A flag of -1 means that none is set.
    const Row rows[] = {
        {4, 0, -1, true, 33, 2, 4},  {4, 5, -1, true, 33, 2, 4},  {4, 6, -1, false, 0, 0, 0},
        {4, 6, 399, true, 33, 2, 4}, {4, 2, 399, false, 0, 0, 0}, {2, 6, -1, true, 10, 2, -1},
        {1, 0, -1, true, 8, 0, -1}, // flag 172 clear
        {5, 5, 336, true, 33, 3, 0}, {0, 0, -1, false, 0, 0, 0},  {9, 0, 153, false, 0, 0, 0},
    };
    for (const Row& r : rows) {
        // Event flags outlive a row, so each row starts with these clear; otherwise the 399 of one
        // row would open the way for the next.
        for (int32_t f : {153, 336, 399})
            ClearEventFlag(f);
        if (r.flag >= 0) SetEventFlag(r.flag);
        // Start values that no row expects, so an output left unwritten is caught. The entrance
        // starts at -2 because -1 is a real result here.
        int32_t level = -1, act = -1, entrance = -2;
        EXPECT_EQ(JDSceneChangeDestination(r.kind, r.character, &level, &act, &entrance), r.has)
            << "kind " << r.kind << " character " << r.character;
        if (!r.has) continue;
        EXPECT_EQ(level, r.level);
        EXPECT_EQ(act, r.act);
        EXPECT_EQ(entrance, r.entrance);
    }
    for (int32_t f : {153, 336, 399})
        ClearEventFlag(f);
}

TEST(JDProps, EmitterSoundsByKindTimeAndPlace) {
    struct Row {
        int32_t kind, time, level, act, sound;
    };
    // A sound of -1 means silence, as for kind 0 and negative kinds. Time matters to kind 1, which
    // goes from 1102 at time 0 to 1104 at time 2. Kinds 7 and 12 are silent in act 1, while 8 and
    // 40 both give 588 in the acts tried.
    const Row rows[] = {
        {0, 0, 33, 0, -1},  {-4, 0, 33, 0, -1}, {1, 0, 33, 0, 1102}, {1, 2, 33, 0, 1104}, {5, 2, 33, 0, 1112},
        {6, 0, 33, 0, 587}, {7, 0, 33, 1, -1},  {8, 0, 33, 0, 588},  {40, 0, 33, 2, 588}, {12, 0, 33, 1, -1},
    };
    for (const Row& r : rows)
        EXPECT_EQ(JDEmitterSound(r.kind, r.time, r.level, r.act), r.sound) << "kind " << r.kind;
}

TEST(JDKeys, KindsClampAndLockAndCageFlagsFollowTheCharacter) {
    EXPECT_EQ(JDKeyKind(-3.0f), 0);
    // The fraction is dropped, not rounded; values outside 0 to 3 go to the nearer end.
    EXPECT_EQ(JDKeyKind(2.7f), 2);
    EXPECT_EQ(JDKeyKind(9.0f), 3);
    EXPECT_EQ(JDLockFlag(0, 0), 151);
    EXPECT_EQ(JDLockFlag(3, 3), 278);
    EXPECT_EQ(JDLockFlag(5, 1), -1) << "Lirra has no locks";
    // IsLockOpen and the cage calls take no character and go by the current one, so it must be set
    // first. For character 3, kind 2 is flag 277 and cage 0 is flag 299.
    SetCurrentCharacter(3);
    ClearEventFlag(277);
    EXPECT_EQ(IsLockOpen(2), 0);
    SetEventFlag(277);
    EXPECT_EQ(IsLockOpen(2), 1);
    EXPECT_EQ(IsLockOpen(0), 0) << "no lock of that kind";
    ClearEventFlag(277);
    ClearEventFlag(299);
    SetCageFlag(0, 1);
    EXPECT_EQ(GetEventFlag(299), 1);
    EXPECT_EQ(IsCageFlagSet(0), 1);
    SetCageFlag(0, 0);
    EXPECT_EQ(IsCageFlagSet(0), 0);
    SetCurrentCharacter(5);
    SetCageFlag(1, 1); // Lirra has no cage: nothing is written
    EXPECT_EQ(IsCageFlagSet(1), 0);
    // The current character is global, so it goes back to 0 for the tests that follow.
    SetCurrentCharacter(0);
}

TEST(JDPeople, MessageFileNamesByCharacterLanguageAndLastStory) {
    struct Row {
        int32_t character, language;
        bool last;
        const char* name;
    };
    // The first letter follows the character and the second the language: 0 gives j, and 5 falls
    // back to e. In the last story character 3 gets x. A null name marks a character without a
    // file, for whom the call must return false.
    const Row rows[] = {{0, 1, false, "jd_mes_t_e.bin"}, {2, 0, false, "jd_mes_k_j.bin"},
                        {7, 4, false, "jd_mes_d_g.bin"}, {6, 5, false, "jd_mes_q_e.bin"},
                        {3, 2, true, "jd_mes_x_f.bin"},  {4, 1, false, nullptr},
                        {1, 1, false, nullptr}};
    for (const Row& r : rows) {
        char name[24] = {};
        EXPECT_EQ(JDPeopleMessageFileName(r.character, r.language, r.last, name, sizeof name),
                  r.name != nullptr);
        if (r.name != nullptr) {
            EXPECT_STREQ(name, r.name);
        }
    }
}

// A path file image: records {offset, count}, then whatever follows.
std::vector<uint8_t> PathFile(const std::vector<std::pair<uint32_t, uint32_t>>& records, size_t points,
                              bool terminated) {
    std::vector<uint8_t> b;
    // Writes a value as four bytes, lowest first: 56 becomes 38 00 00 00 in hex.
    auto put = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    for (const auto& r : records) {
        put(r.first);
        put(r.second);
    }
    if (terminated) {
        put(0);
        put(0);
    }
    // Each point takes 12 bytes, three floats, and all are zero here; a test that needs real
    // values writes them over these.
    b.resize(b.size() + points * 12, 0);
    return b;
}

TEST(JDPeople, PathFileRecordsStopAtFiveOrTheEndAndMustFit) {
    // Header of six records (48 bytes) + terminator: points start at 56.
    std::vector<std::pair<uint32_t, uint32_t>> six;
    // Offsets count from the start of the file, and two points of 12 bytes put each path 24 bytes
    // after the one before.
    for (uint32_t i = 0; i < 6; ++i)
        six.push_back({56 + i * 24, 2});
    struct Row {
        const char* what;
        std::vector<uint8_t> file;
        int32_t paths;
    };
    // The rejected rows each break the fit in another way. With {16, 100} the points would end at
    // 16 + 1200 in a file of 52 bytes. The count 0x40000000 times 12 is 0x300000000, whose low 32
    // bits are 0, so a size worked out in 32 bits would seem to fit.
    const Row rows[] = {
        {"five of six records", PathFile(six, 12, true), 5},
        {"one record", PathFile({{16, 3}}, 3, true), 1},
        {"no terminator: the file's end", PathFile({{8, 1}}, 1, false), 1},
        {"points past the end", PathFile({{16, 100}}, 3, true), 0},
        {"offset past the end", PathFile({{4000, 1}}, 1, true), 0},
        {"count that overflows", PathFile({{16, 0x40000000u}}, 1, true), 0},
        {"empty", {}, 0},
    };
    for (const Row& r : rows) {
        JDWalkerPath paths[kJDWalkers] = {};
        EXPECT_EQ(JDParsePathFile(r.file.data(), r.file.size(), paths), r.paths) << r.what;
    }
    const std::vector<uint8_t> one = PathFile({{16, 1}}, 1, true);
    std::vector<uint8_t> with = one;
    const float p[3] = {1.5f, -2.0f, 30.0f};
    // One record and the terminator take 16 bytes, so the first point lies at 16. Its three values
    // differ, so swapped axes would show.
    std::memcpy(with.data() + 16, p, sizeof p);
    JDWalkerPath paths[kJDWalkers] = {};
    ASSERT_EQ(JDParsePathFile(with.data(), with.size(), paths), 1);
    const VECTOR v = JDPathPoint(with.data(), paths[0], 0);
    EXPECT_FLOAT_EQ(v.x, 1.5f);
    EXPECT_FLOAT_EQ(v.y, -2.0f);
    EXPECT_FLOAT_EQ(v.z, 30.0f);
}

} // namespace

namespace {

// Whether a solid flat entry of the land covers (x, z) at height y.
bool GroundUnder(const LANDTABLE* land, float x, float y, float z) {
    for (int32_t i = 0; i < land->entryCount; ++i) {
        const LANDENTRY& e = land->entries[i];
        const MODEL* m = e.object != nullptr ? e.object->model : nullptr;
        // Empty models must be skipped before the next line, which reads the first point to start
        // the rectangle.
        if (m == nullptr || (e.attributes & kLandSolid) == 0 || m->pointCount == 0) continue;
        float x0 = m->points[0].x, x1 = x0, z0 = m->points[0].z, z1 = z0;
        bool flat = true;
        for (uint32_t k = 0; k < m->pointCount; ++k) {
            x0 = std::min(x0, m->points[k].x);
            x1 = std::max(x1, m->points[k].x);
            z0 = std::min(z0, m->points[k].z);
            z1 = std::max(z1, m->points[k].z);
            flat = flat && std::fabs(m->points[k].y - y) < 0.01f;
        }
        // The test uses the rectangle around the model's points, edges included, and takes those
        // points as world positions; the entry's own placement is not added.
        if (flat && x >= x0 && x <= x1 && z >= z0 && z <= z1) return true;
    }
    return false;
}

TEST(JDContent, EveryEntranceStandsOnItsActsGround) {
    for (int32_t act = 0; act < kJDActs; ++act) {
        const LANDTABLE* land = BuildJungleLand(act);
        // GroundUnder reads the land without a null check, so a missing land has to end the test
        // here.
        ASSERT_NE(land, nullptr);
        int32_t count = 0;
        const JDEntrance* e = JDFieldEntranceTable(act, &count);
        for (int32_t n = 0; n < count; ++n)
            EXPECT_TRUE(GroundUnder(land, e[n].x, e[n].y, e[n].z)) << "act " << act << " entrance " << n;
    }
    EXPECT_TRUE(GroundUnder(BuildJungleLand(0), kJungleCaveX, kJungleCaveY, kJungleCaveZ)) << "the updraft";
    EXPECT_EQ(BuildJungleLand(4), nullptr);
}

TEST(JDContent, ThePathFileHoldsFiveWalkerPaths) {
    const std::vector<uint8_t> file = BuildJunglePathFile();
    JDWalkerPath paths[kJDWalkers] = {};
    ASSERT_EQ(JDParsePathFile(file.data(), file.size(), paths), kJDWalkers);
    // At least two points each, so that every path has a stretch to walk.
    for (const JDWalkerPath& p : paths)
        EXPECT_GT(p.count, 1);
}

} // namespace
