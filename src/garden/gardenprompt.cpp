#include "garden/gardenprompt.h"

#include "garden/gardendata.h"
#include "garden/gardenstage.h"
#include "garden/population.h"

#include <cstring>

namespace {

constexpr int32_t kCourseGroups = 3;
constexpr int32_t kCourses = 5;
constexpr int32_t kMaxLevel = 5;
constexpr size_t kCourseRecordSize = 56;
constexpr size_t kCourseGroupAt = 0;
constexpr size_t kBestLevelAt = 3;
constexpr size_t kClearedLevelAt = 8;
constexpr size_t kCourseRecordAt = 14;
constexpr size_t kRaceModeAt = 297;
constexpr size_t kRaceCourseAt = 298;
constexpr size_t kRaceEntryAt = 299;
constexpr size_t kRaceCounterAt = 300;
constexpr uint8_t kGroupClosed = 0;
constexpr uint8_t kGroupOpen = 2;
constexpr uint8_t kGroupCleared = 3;
constexpr uint8_t kCountingRaceMode = 2;

uint32_t g_gardenFlags = 0;
uint8_t g_raceState[kRaceStateBlockSize];

bool Group(int32_t n) {
    return n >= 0 && n < kCourseGroups;
}
bool Course(int32_t n) {
    return n >= 0 && n < kCourses;
}
int8_t& Signed(size_t at) {
    return reinterpret_cast<int8_t&>(g_raceState[at]);
}

} // namespace

uint32_t al_setgardenflag(int32_t n) {
    g_gardenFlags |= 1u << (n & 31);
    return g_gardenFlags;
}
uint32_t al_cleargardenflag(int32_t n) {
    g_gardenFlags &= ~(1u << (n & 31));
    return ~(1u << (n & 31));
}
uint32_t al_getgardenflags() {
    return g_gardenFlags;
}

uint8_t* al_getracestate() {
    return g_raceState;
}
void al_loadracestate() {
    std::memset(g_raceState, 0, sizeof g_raceState);
    std::memcpy(g_raceState, al_getracestateblock(), kRaceStateSize);
    if (al_getstage() == GardenStageRace) al_clearcreatureslots();
}

int32_t al_opencoursegroup(int32_t n) {
    if (Group(n) && g_raceState[kCourseGroupAt + n] == kGroupClosed)
        g_raceState[kCourseGroupAt + n] = kGroupOpen;
    return Group(n) ? g_raceState[kCourseGroupAt + n] : 0;
}
int32_t al_clearcoursegroup(int32_t n) {
    if (Group(n)) g_raceState[kCourseGroupAt + n] = kGroupCleared;
    return Group(n) ? kGroupCleared : 0;
}
int32_t al_getcoursegroupstate(int32_t n) {
    return Group(n) ? g_raceState[kCourseGroupAt + n] : 0;
}
void al_setbestlevel(int32_t n, int32_t level) {
    if (!Course(n) || level > kMaxLevel) return;
    if (level > Signed(kBestLevelAt + n)) Signed(kBestLevelAt + n) = static_cast<int8_t>(level);
}
int32_t al_getracecleared(int32_t n) {
    return Course(n) ? Signed(kClearedLevelAt + n) : -1;
}
void al_raiseracecleared(int32_t n) {
    if (Course(n) && Signed(kClearedLevelAt + n) < kMaxLevel) ++Signed(kClearedLevelAt + n);
}
void al_getcourserecord(int32_t n, uint8_t* dst) {
    if (Course(n) && dst != nullptr)
        std::memcpy(dst, g_raceState + kCourseRecordAt + kCourseRecordSize * n, kCourseRecordSize);
}
void al_setcourserecord(int32_t n, const uint8_t* src) {
    if (Course(n) && src != nullptr)
        std::memcpy(g_raceState + kCourseRecordAt + kCourseRecordSize * n, src, kCourseRecordSize);
}
void al_setracemode(int32_t v) {
    g_raceState[kRaceModeAt] = static_cast<uint8_t>(v);
}
int32_t al_getracemode() {
    return g_raceState[kRaceModeAt];
}
void al_setracecourse(int32_t v) {
    g_raceState[kRaceCourseAt] = static_cast<uint8_t>(v);
}
int32_t al_getracecourse() {
    return g_raceState[kRaceCourseAt];
}
void al_setraceentry(int32_t v) {
    g_raceState[kRaceEntryAt] = static_cast<uint8_t>(v);
}
int32_t al_getraceentry() {
    return g_raceState[kRaceEntryAt];
}
int32_t al_resetracecounter() {
    g_raceState[kRaceCounterAt] = 0;
    return 0;
}
int32_t al_nextracecounter() {
    ++g_raceState[kRaceCounterAt];
    return al_getracecounter();
}
int32_t al_getracecounter() {
    return g_raceState[kRaceModeAt] == kCountingRaceMode ? g_raceState[kRaceCounterAt] : 1;
}
