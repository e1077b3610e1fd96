#include "host/steamstats.h"

#include "host/fileio.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <vector>

namespace host {

namespace {

constexpr uint32_t kLocalAppId = 1; // any non-zero id: 0 means "not started"
constexpr int kAchievementCount = 15;
constexpr size_t kStatsFileLimit = 64 * 1024;

struct Achievement {
    std::string apiName;
    std::string displayName;
    bool achieved = false;
    bool stored = false; // achieved state already written to the file
};

struct PendingCallback {
    int id;
    UserStatsReceived_t received;
    UserStatsStored_t stored;
    UserAchievementStored_t achievement;
};

struct StatsState {
    bool open = false;
    bool readable = true;
    std::vector<Achievement> achievements;
    std::deque<PendingCallback> queue;
    std::multimap<int, SteamCallbackBase*> receivers;
};

StatsState& State() {
    static StatsState state;
    return state;
}

ISteamUtils g_utils;
ISteamUser g_user;
ISteamUserStats g_userStats;

Achievement* Find(const char* apiName) {
    if (apiName == nullptr) return nullptr;
    for (Achievement& a : State().achievements)
        if (a.apiName == apiName) return &a;
    return nullptr;
}

uint64_t GameId() {
    return kLocalAppId;
}

void LoadFile() {
    StatsState& s = State();
    std::vector<uint8_t> bytes;
    ReadResult r = ReadFileBytes(SteamStatsFilePath(), bytes, kStatsFileLimit);
    s.readable = r == ReadResult::kOk || r == ReadResult::kMissing;
    const std::map<std::string, bool> marks =
        ParseStatsText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    for (const auto& [name, achieved] : marks) {
        if (Achievement* a = Find(name.c_str())) {
            a->achieved = achieved;
            a->stored = achieved;
        }
    }
}

} // namespace

std::map<std::string, bool> ParseStatsText(std::string_view text) {
    std::map<std::string, bool> marks;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        marks[std::string(line.substr(0, eq))] = line.substr(eq + 1) == "1";
    }
    return marks;
}

std::string SteamStatsFilePath() {
    const char* data = std::getenv("XDG_DATA_HOME");
    std::string base;
    if (data != nullptr && data[0] == '/') {
        base = data;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home != nullptr ? home : "") + "/.local/share";
    }
    return base + "/Valdrin/Brakmoor/stats.ini";
}

bool SteamAPI_Init() {
    StatsState& s = State();
    if (s.open) return true;
    std::string path = SteamStatsFilePath();
    const std::string folder = path.substr(0, path.find_last_of('/'));
    if (!MakeFolders(folder)) return false;
    RemoveStaleTemporaries(folder, path.substr(folder.size() + 1).c_str());
    s.achievements.clear();
    for (int i = 0; i < kAchievementCount; ++i) {
        Achievement a;
        a.apiName = "NEW_ACHIEVEMENT_1_" + std::to_string(i);
        a.displayName = "Achievement " + std::to_string(i + 1);
        s.achievements.push_back(a);
    }
    LoadFile();
    s.open = true;
    return true;
}

void SteamAPI_Shutdown() {
    StatsState& s = State();
    s.open = false;
    s.queue.clear();
}

void SteamAPI_RunCallbacks() {
    StatsState& s = State();
    // Only what was queued before this call is delivered now; handlers may queue more for the next one.
    size_t n = s.queue.size();
    for (size_t i = 0; i < n && !s.queue.empty(); ++i) {
        PendingCallback c = s.queue.front();
        s.queue.pop_front();
        const void* record = c.id == kUserStatsReceivedId ? static_cast<const void*>(&c.received)
                             : c.id == kUserStatsStoredId ? static_cast<const void*>(&c.stored)
                                                          : static_cast<const void*>(&c.achievement);
        std::vector<SteamCallbackBase*> targets;
        auto range = s.receivers.equal_range(c.id);
        for (auto it = range.first; it != range.second; ++it)
            targets.push_back(it->second);
        for (SteamCallbackBase* t : targets)
            t->Run(record);
    }
}

void SteamAPI_RegisterCallback(SteamCallbackBase* receiver, int id) {
    if (receiver != nullptr) State().receivers.emplace(id, receiver);
}

void SteamAPI_UnregisterCallback(SteamCallbackBase* receiver) {
    auto& r = State().receivers;
    for (auto it = r.begin(); it != r.end();)
        it = it->second == receiver ? r.erase(it) : std::next(it);
}

uint32_t ISteamUtils::GetAppID() const {
    return kLocalAppId;
}

bool ISteamUser::BLoggedOn() const {
    return State().open;
}

bool ISteamUserStats::RequestCurrentStats() {
    StatsState& s = State();
    if (!s.open) return false;
    PendingCallback c{};
    c.id = kUserStatsReceivedId;
    c.received = {GameId(), s.readable ? kResultOK : kResultFail};
    s.queue.push_back(c);
    return true;
}

bool ISteamUserStats::SetAchievement(const char* apiName) {
    Achievement* a = State().open ? Find(apiName) : nullptr;
    if (a == nullptr) return false;
    a->achieved = true;
    return true;
}

bool ISteamUserStats::StoreStats() {
    StatsState& s = State();
    if (!s.open) return false;
    std::string text = "[achievements]\n";
    for (const Achievement& a : s.achievements)
        text += a.apiName + "=" + (a.achieved ? "1" : "0") + "\n";
    // A file that could not be read is never replaced: it may hold achievements we do not know about.
    bool ok = s.readable && WriteFileAtomic(SteamStatsFilePath(), text.data(), text.size());
    if (ok) {
        for (Achievement& a : s.achievements) {
            if (!a.achieved || a.stored) continue;
            a.stored = true;
            PendingCallback c{};
            c.id = kUserAchievementStoredId;
            c.achievement.gameId = GameId();
            std::snprintf(c.achievement.achievementName, sizeof c.achievement.achievementName, "%s",
                          a.apiName.c_str());
            s.queue.push_back(c);
        }
    }
    PendingCallback c{};
    c.id = kUserStatsStoredId;
    c.stored = {GameId(), ok ? kResultOK : kResultFail};
    s.queue.push_back(c);
    return ok;
}

uint32_t ISteamUserStats::GetNumAchievements() const {
    return static_cast<uint32_t>(State().achievements.size());
}

const char* ISteamUserStats::GetAchievementName(uint32_t i) const {
    const auto& list = State().achievements;
    return i < list.size() ? list[i].apiName.c_str() : "";
}

const char* ISteamUserStats::GetAchievementDisplayAttribute(const char* apiName, const char* key) const {
    const Achievement* a = Find(apiName);
    if (a == nullptr || key == nullptr) return "";
    if (std::strcmp(key, "name") == 0) return a->displayName.c_str();
    return "";
}

int ISteamUserStats::GetAchievementIcon(const char* apiName) const {
    (void)apiName;
    return 0; // the local store has no icons
}

bool ISteamUserStats::GetAchievementAndUnlockTime(const char* apiName, bool* achieved,
                                                  uint32_t* unlockTime) const {
    const Achievement* a = Find(apiName);
    if (a == nullptr) return false;
    if (achieved != nullptr) *achieved = a->achieved;
    if (unlockTime != nullptr) *unlockTime = 0;
    return true;
}

ISteamUtils* SteamUtils() {
    return State().open ? &g_utils : nullptr;
}
ISteamUser* SteamUser() {
    return State().open ? &g_user : nullptr;
}
ISteamUserStats* SteamUserStats() {
    return State().open ? &g_userStats : nullptr;
}

} // namespace host
