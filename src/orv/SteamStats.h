// Statistics and achievements: the game reports fifteen achievements by number. SteamManager starts the
// statistics service and pumps its callbacks once per frame (the system tick); StatsAchievementsManager
// requests the user's statistics once, keeps the table of the fifteen achievements and stores the
// statistics after an achievement is set. Without the service nothing is reported and the game plays on.
// Main thread only.
#pragma once
#include <cstdint>

#include "host/steamstats.h"

namespace STEAM {

class SteamManager {
  public:
    virtual ~SteamManager() = default;
    // The single instance (not started, game id 0), made on first use.
    static SteamManager* GetInstance();
    // Pumps the service's callbacks while started. Called once per frame by the system tick.
    void RunCallbacks();

    bool started = false;
    uint64_t gameId = 0; // application id in the low half while started
};

struct SteamAchievement {
    int32_t index;
    char apiName[256];
    char displayName[128];
    char description[256];
    bool achieved;
    int32_t icon;
};

class StatsAchievementsManager {
  public:
    StatsAchievementsManager();
    virtual ~StatsAchievementsManager();
    // Requests the statistics on the first frame with a logged-on user, and stores them after a set.
    // Called once per frame by the system tick after SteamManager::RunCallbacks.
    void Update();
    // Unlocks achievement n (0..14) under its fixed API name "NEW_ACHIEVEMENT_1_<n>", whether or not the
    // table has arrived; the statistics are stored by the next Update. True when the service accepted it;
    // false without the service, for a number outside 0..14 or when the service refuses the name.
    bool SetAchievement(int32_t n);

    void OnUserStatsReceived(const host::UserStatsReceived_t& record);
    void OnUserStatsStored(const host::UserStatsStored_t& record);
    void OnAchievementStored(const host::UserAchievementStored_t& record);

    // Entry n stands for "NEW_ACHIEVEMENT_1_<n>"; all 0 until the statistics arrive.
    SteamAchievement achievements[15];
    bool requestFlag = true;
    bool storeFlag = false;

  private:
    template <class Record, void (StatsAchievementsManager::*Handler)(const Record&)>
    class Callback final : public host::SteamCallbackBase {
      public:
        Callback(StatsAchievementsManager* owner, int id) : owner_(owner) {
            host::SteamAPI_RegisterCallback(this, id);
        }
        ~Callback() override { host::SteamAPI_UnregisterCallback(this); }
        void Run(const void* record) override { (owner_->*Handler)(*static_cast<const Record*>(record)); }

      private:
        StatsAchievementsManager* owner_;
    };
    Callback<host::UserStatsReceived_t, &StatsAchievementsManager::OnUserStatsReceived> received_;
    Callback<host::UserStatsStored_t, &StatsAchievementsManager::OnUserStatsStored> stored_;
    Callback<host::UserAchievementStored_t, &StatsAchievementsManager::OnAchievementStored>
        achievementStored_;
};

} // namespace STEAM

// The manager, constructed (registering its callbacks) on the first call.
STEAM::StatsAchievementsManager* GetStatsAchievementsManager();

// Main-sequence start-up: starts the service, keeps the application id, makes the statistics manager.
void SteamStartup();

// Main-sequence shut-down: stops the service and clears the SteamManager's state.
void SteamShutdown();
