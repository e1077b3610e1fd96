/*
 * Runs the achievements manager against the local statistics service and its file. An achievement
 * is marked in the manager, a tick requests the table and stores, and a later tick delivers the
 * answer by callback. Service and manager outlive a single test, so the fixture shuts the one down
 * and resets the other.
 */
#include "orv/SteamStats.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Every test begins with an empty data folder and a stopped service; those that need it call
// SteamStartup themselves.
class SteamStatsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::path data = fs::path(TestBuildDir()) / "testhome" / "orv-steam";
        fs::remove_all(data);
        setenv("XDG_DATA_HOME", data.c_str(), 1);
        SteamShutdown();
        manager = GetStatsAchievementsManager();
        // The manager is one shared object, so flags and table left by an earlier test are put
        // back by hand.
        manager->requestFlag = true;
        manager->storeFlag = false;
        std::memset(manager->achievements, 0, sizeof manager->achievements);
    }
    void TearDown() override { SteamShutdown(); }

    // One system-tick's worth: callbacks first, then the manager's update, as the tick runs them.
    void Tick() {
        // Callbacks run before the update, so an answer to a request made in one tick arrives in
        // the next. That is why the tests tick twice.
        STEAM::SteamManager::GetInstance()->RunCallbacks();
        manager->Update();
    }

    std::string StatsFile() {
        std::ifstream f(host::SteamStatsFilePath());
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }

    STEAM::StatsAchievementsManager* manager = nullptr;
};

} // namespace

// A refused achievement must not set the store flag either, so the tick writes no file.
TEST_F(SteamStatsTest, WithoutTheServiceNothingIsSet) {
    EXPECT_FALSE(manager->SetAchievement(3));
    EXPECT_FALSE(manager->storeFlag);
    Tick();
    EXPECT_FALSE(fs::exists(host::SteamStatsFilePath()));
}

TEST_F(SteamStatsTest, AnAchievementSetBeforeTheTableArrivesIsKept) {
    SteamStartup();
    ASSERT_TRUE(STEAM::SteamManager::GetInstance()->started);
    EXPECT_TRUE(manager->SetAchievement(3));
    // Index 15 is refused, and the call returns false although the service is running.
    EXPECT_FALSE(manager->SetAchievement(15));
    EXPECT_TRUE(manager->storeFlag);
    Tick(); // requests the statistics and stores
    Tick(); // delivers them
    EXPECT_FALSE(manager->requestFlag);
    EXPECT_FALSE(manager->storeFlag);
    EXPECT_STREQ(manager->achievements[3].apiName, "NEW_ACHIEVEMENT_1_3");
    EXPECT_TRUE(manager->achievements[3].achieved);
    EXPECT_FALSE(manager->achievements[4].achieved);
    EXPECT_NE(StatsFile().find("NEW_ACHIEVEMENT_1_3=1\n"), std::string::npos);
    EXPECT_FALSE(fs::exists(host::SteamStatsFilePath() + ".tmp"));

    // The next run reads it back.
    SteamShutdown();
    SteamStartup();
    // Clearing the table and asking again imitates a new process; the achievement can then only
    // come from the file.
    manager->requestFlag = true;
    std::memset(manager->achievements, 0, sizeof manager->achievements);
    Tick();
    Tick();
    EXPECT_TRUE(manager->achievements[3].achieved);
}

// The handler is called directly, first with a good result for another game id, then with the
// right id and a failed result. An empty first name shows that neither filled the table.
TEST_F(SteamStatsTest, CallbacksForAnotherGameChangeNothing) {
    SteamStartup();
    host::UserStatsReceived_t other{STEAM::SteamManager::GetInstance()->gameId + 1, host::kResultOK};
    manager->OnUserStatsReceived(other);
    EXPECT_EQ(manager->achievements[0].apiName[0], '\0');
    host::UserStatsReceived_t failed{STEAM::SteamManager::GetInstance()->gameId, host::kResultFail};
    manager->OnUserStatsReceived(failed);
    EXPECT_EQ(manager->achievements[0].apiName[0], '\0');
}

TEST_F(SteamStatsTest, AnUnreadableStatisticsFileIsReportedNotOverwritten) {
    std::string path = host::SteamStatsFilePath();
    fs::create_directories(fs::path(path).parent_path());
    // One far larger than any statistics file, and one that is there but does not open (a loop of links
    // stands in for a file without read permission, which the superuser could read).
    for (const bool loop : {false, true}) {
        // Removes the link itself without following it, so the loop can be cleared as well.
        fs::remove(path);
        if (loop)
            fs::create_symlink(path, path);
        else
            std::ofstream(path) << std::string(100 * 1024, 'x');
        SteamShutdown();
        std::memset(manager->achievements, 0, sizeof manager->achievements);
        SteamStartup();
        // Setting still succeeds, because it needs only a started service, not a fetched table.
        EXPECT_TRUE(manager->SetAchievement(2)) << loop;
        Tick();
        Tick();
        EXPECT_EQ(manager->achievements[0].apiName[0], '\0') << loop << ": the failed fetch fills no table";
        if (loop) {
            // Writing a new file over this path would have replaced the link with a regular file.
            EXPECT_TRUE(fs::is_symlink(path)) << "the file is left as it was";
        } else {
            EXPECT_EQ(fs::file_size(path), 100u * 1024) << "the file is left as it was";
        }
    }
    fs::remove(path);
}
