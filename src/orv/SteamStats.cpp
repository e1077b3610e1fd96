/*
 * Ties the game to Steam's user statistics: start-up opens the API and notes the app id, and
 * achievements are then set by number. Setting one marks it through the API at once but only
 * raises a flag for the store, which the next update with a logged-on user carries out. Results
 * come back through the callback members bound in the constructor, and each handler drops records
 * whose game id differs from the noted one.
 */
#include "orv/SteamStats.h"

#include "host/debuglog.h"

#include <cstdio>
#include <cstring>

namespace STEAM {

SteamManager* SteamManager::GetInstance() {
    static SteamManager instance;
    return &instance;
}

void SteamManager::RunCallbacks() {
    if (started) host::SteamAPI_RunCallbacks();
}

StatsAchievementsManager::StatsAchievementsManager()
    : received_(this, host::kUserStatsReceivedId), stored_(this, host::kUserStatsStoredId),
      achievementStored_(this, host::kUserAchievementStoredId) {
    std::memset(achievements, 0, sizeof achievements);
}

StatsAchievementsManager::~StatsAchievementsManager() = default;

void StatsAchievementsManager::Update() {
    host::ISteamUserStats* stats = host::SteamUserStats();
    host::ISteamUser* user = host::SteamUser();
    // Returning here leaves both flags raised, so a pending request or store waits for a later
    // update.
    if (stats == nullptr || user == nullptr || !user->BLoggedOn()) return;
    if (requestFlag) {
        stats->RequestCurrentStats();
        requestFlag = false;
    }
    // One store covers all achievements set since the last one.
    if (storeFlag) {
        stats->StoreStats();
        storeFlag = false;
    }
}

bool StatsAchievementsManager::SetAchievement(int32_t n) {
    host::ISteamUserStats* stats = host::SteamUserStats();
    host::ISteamUser* user = host::SteamUser();
    if (stats == nullptr || user == nullptr || !user->BLoggedOn()) return false;
    if (n < 0 || n >= 15) return false;
    // The fixed name, so an achievement earned before the table has arrived is not lost.
    char name[32];
    std::snprintf(name, sizeof name, "NEW_ACHIEVEMENT_1_%d", static_cast<int>(n));
    // The flag is raised only for an accepted name, so a refused one causes no store.
    if (!stats->SetAchievement(name)) return false;
    storeFlag = true;
    return true;
}

void StatsAchievementsManager::OnUserStatsReceived(const host::UserStatsReceived_t& record) {
    host::ISteamUserStats* stats = host::SteamUserStats();
    if (record.gameId != SteamManager::GetInstance()->gameId || stats == nullptr) return;
    if (record.result != host::kResultOK) {
        host::OutputDebugText("Failed to fetch Achievement Data\n");
        return;
    }
    // Cleared first, so an achievement absent from the new list reads as zeros and not as older
    // data.
    std::memset(achievements, 0, sizeof achievements);
    for (uint32_t i = 0; i < stats->GetNumAchievements(); ++i) {
        SteamAchievement a;
        std::memset(&a, 0, sizeof a);
        a.index = static_cast<int32_t>(i);
        std::snprintf(a.apiName, sizeof a.apiName, "%s", stats->GetAchievementName(i));
        std::snprintf(a.displayName, sizeof a.displayName, "%s",
                      stats->GetAchievementDisplayAttribute(a.apiName, "name"));
        std::snprintf(a.description, sizeof a.description, "%s",
                      stats->GetAchievementDisplayAttribute(a.apiName, "desc"));
        a.icon = stats->GetAchievementIcon(a.apiName);
        stats->GetAchievementAndUnlockTime(a.apiName, &a.achieved, nullptr);
        host::OutputDebugText("Added - ");
        host::OutputDebugText(a.displayName);
        host::OutputDebugText("  achievement\n");
        // The table is ordered by the number in the name, not by Steam's index:
        // "NEW_ACHIEVEMENT_1_7" lands in entry 7 whatever i is. Other names are logged but not
        // kept.
        for (int n = 0; n < 15; ++n) {
            char name[32];
            std::snprintf(name, sizeof name, "NEW_ACHIEVEMENT_1_%d", n);
            if (std::strcmp(a.apiName, name) == 0) achievements[n] = a;
        }
    }
}

void StatsAchievementsManager::OnUserStatsStored(const host::UserStatsStored_t& record) {
    if (record.gameId != SteamManager::GetInstance()->gameId) return;
    if (record.result == host::kResultOK) {
        host::OutputDebugText("Stored stats for Steam\n");
    } else {
        char line[128];
        std::snprintf(line, sizeof line, "StatsStored - failed, %d\n", static_cast<int>(record.result));
        host::OutputDebugText(line);
    }
}

void StatsAchievementsManager::OnAchievementStored(const host::UserAchievementStored_t& record) {
    if (record.gameId != SteamManager::GetInstance()->gameId) return;
    // One byte longer than the record's field, so a name that fills the field still gets a
    // terminator.
    char name[sizeof record.achievementName + 1];
    std::memcpy(name, record.achievementName, sizeof record.achievementName);
    name[sizeof record.achievementName] = '\0';
    host::OutputDebugText("Achievement - ");
    host::OutputDebugText(name);
    host::OutputDebugText("   stored\n");
}

} // namespace STEAM

STEAM::StatsAchievementsManager* GetStatsAchievementsManager() {
    static STEAM::StatsAchievementsManager manager;
    return &manager;
}

void SteamStartup() {
    STEAM::SteamManager* steam = STEAM::SteamManager::GetInstance();
    steam->started = host::SteamAPI_Init();
    if (steam->started) steam->gameId = host::SteamUtils()->GetAppID();
    // Called for its side effect: the manager is created on first use, and its callbacks are bound
    // with it, here after the API's start.
    GetStatsAchievementsManager();
}

void SteamShutdown() {
    STEAM::SteamManager* steam = STEAM::SteamManager::GetInstance();
    host::SteamAPI_Shutdown();
    // With this false, RunCallbacks no longer calls into the closed API.
    steam->started = false;
    steam->gameId = 0;
}
