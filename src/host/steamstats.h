// A local stand-in for the platform's statistics service: the same calls the game makes (start-up, callback
// pump, logged-on user, achievements by API name, store), kept in a statistics file in the user's data
// folder ($XDG_DATA_HOME/Valdrin/Brakmoor/stats.ini). No network. Results arrive as callbacks, queued by the
// requests and delivered on the calling (game) thread inside SteamAPI_RunCallbacks, in request order.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace host {

constexpr int kUserStatsReceivedId = 1101;
constexpr int kUserStatsStoredId = 1102;
constexpr int kUserAchievementStoredId = 1103;
constexpr int32_t kResultOK = 1;
constexpr int32_t kResultFail = 2;

struct UserStatsReceived_t {
    uint64_t gameId;
    int32_t result;
};
struct UserStatsStored_t {
    uint64_t gameId;
    int32_t result;
};
struct UserAchievementStored_t {
    uint64_t gameId;
    bool groupAchievement;
    char achievementName[128];
};

// A registered callback receiver: Run gets a pointer to the record of its id.
class SteamCallbackBase {
  public:
    virtual ~SteamCallbackBase() = default;
    virtual void Run(const void* record) = 0;
};

// The statistics file's text: "NAME=1" lines mark an achievement as earned, "NAME=<anything else>" as not
// (a CR before the line feed is allowed; the last line for a name wins; lines without "=" are ignored).
std::map<std::string, bool> ParseStatsText(std::string_view text);

// Opens the statistics store; true when it is usable (its folder exists or could be made). Removes what
// interrupted writes left beside the statistics file.
bool SteamAPI_Init();
// Closes the store and drops undelivered callbacks.
void SteamAPI_Shutdown();
// Delivers the queued callbacks to the receivers registered for their ids.
void SteamAPI_RunCallbacks();
void SteamAPI_RegisterCallback(SteamCallbackBase* receiver, int id);
void SteamAPI_UnregisterCallback(SteamCallbackBase* receiver);

class ISteamUtils {
  public:
    // The fixed application id of the local store.
    uint32_t GetAppID() const;
};
class ISteamUser {
  public:
    // True while the store is open.
    bool BLoggedOn() const;
};
class ISteamUserStats {
  public:
    // Queues UserStatsReceived_t (OK, or Fail when the statistics file cannot be read).
    bool RequestCurrentStats();
    // Marks the achievement set; false for an unknown name.
    bool SetAchievement(const char* apiName);
    // Writes the file atomically (never over a file that could not be read); queues UserAchievementStored_t
    // for each achievement newly stored and UserStatsStored_t with the result. False when the write failed.
    bool StoreStats();
    uint32_t GetNumAchievements() const;
    // API name of achievement i ("" outside the list).
    const char* GetAchievementName(uint32_t i) const;
    // "name" and "desc" attributes; "" for anything else.
    const char* GetAchievementDisplayAttribute(const char* apiName, const char* key) const;
    int GetAchievementIcon(const char* apiName) const;
    // False for an unknown name; else *achieved is its state.
    bool GetAchievementAndUnlockTime(const char* apiName, bool* achieved, uint32_t* unlockTime) const;
};

// Null while the store is not open.
ISteamUtils* SteamUtils();
ISteamUser* SteamUser();
ISteamUserStats* SteamUserStats();

// The statistics file's path.
std::string SteamStatsFilePath();

} // namespace host
