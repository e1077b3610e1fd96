#include "content/missionlayouts.h"

#include "content/tolvisk.h"
#include "content/tolvisklayout.h"
#include "host/fileio.h"
#include "setmanager.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace {

// Mission object list indexes, and the lists a parameter entry names.
enum : uint16_t { Card = 0, Goal = 1, Balloon = 2, Flag = 3, Timer = 10 };
constexpr uint8_t kMissionList = 1;
constexpr uint8_t kLevelList = 0;
// Appear kinds: only before the mission runs, only while it runs.
constexpr uint8_t kBefore = 0;
constexpr uint8_t kWhile = 1;
// Target kinds: counted, ordered; goal kind: reach it.
constexpr uint8_t kCounted = 1;
constexpr uint8_t kOrdered = 2;
constexpr uint8_t kReach = 1;
constexpr uint8_t kNone = 0xFF; // the high and low bytes of "no reference"

constexpr int32_t kTorvo = 0;
const char* const kSuffixes[8] = {"TO", "GR", "KI", "BR", "OA", "LI", "QF", "DU"};

struct Row {
    uint16_t object; // index in the list that param[2] names
    float x, y, z;
    float scaleX, scaleY, scaleZ;
    uint8_t param[12];
};

void Put16(std::vector<uint8_t>& b, size_t at, uint16_t v) {
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}
void PutF32(std::vector<uint8_t>& b, size_t at, float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    for (int i = 0; i < 4; ++i)
        b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(u >> (8 * i));
}

MissionActLayout Images(int32_t level, int32_t act, int32_t character, const std::vector<Row>& rows) {
    MissionActLayout out{level, act, character, std::vector<uint8_t>(32 + 32 * rows.size(), 0),
                         std::vector<uint8_t>(32 + 12 * rows.size(), 0)};
    Put16(out.set, 0, static_cast<uint16_t>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        const size_t at = 32 + 32 * i;
        Put16(out.set, at, r.object);
        PutF32(out.set, at + 8, r.x);
        PutF32(out.set, at + 12, r.y);
        PutF32(out.set, at + 16, r.z);
        PutF32(out.set, at + 20, r.scaleX);
        PutF32(out.set, at + 24, r.scaleY);
        PutF32(out.set, at + 28, r.scaleZ);
        std::memcpy(&out.params[32 + 12 * i], r.param, 12);
    }
    return out;
}

uint16_t EntryOf(const ObjectList* list, const char* name) {
    for (int16_t i = 0; i < list->count; ++i)
        if (list->entries[i].name != nullptr && std::strcmp(list->entries[i].name, name) == 0)
            return static_cast<uint16_t>(i);
    std::fprintf(stderr, "content: the level's object list has no entry \"%s\"\n", name);
    return 0xFFFF;
}

// Level 1, act 0 (Torvo): the cards stand side by side on the sand a little way along the beach, the
// first on the run itself; the targets follow the beach toward the act's end.
MissionActLayout Tolvisk0() {
    constexpr int32_t kAct = 0;
    const auto at = [](float along, float across, float up) {
        return TolviskCoursePoint(kAct, along, across, up);
    };
    std::vector<Row> rows;
    const auto add = [&rows](uint16_t object, VECTOR p, std::initializer_list<uint8_t> param, float sx = 1.0f,
                             float sy = 1.0f, float sz = 1.0f) {
        Row r{object, p.x, p.y, p.z, sx, sy, sz, {}};
        size_t i = 0;
        for (uint8_t b : param)
            r.param[i++] = b;
        rows.push_back(r);
    };
    constexpr float kCardsAlong = 60.0f;
    // Mission 1 (0): ten balloons down the middle of the beach, the tenth clears.
    constexpr uint8_t m1 = 0;
    add(Card, at(kCardsAlong, 0.0f, 0.0f), {m1, kBefore, kMissionList, 0});
    for (int32_t i = 0; i < 10; ++i)
        add(Balloon, at(130.0f + 60.0f * static_cast<float>(i), i % 2 == 0 ? -15.0f : 15.0f, 0.0f),
            {m1, kWhile, kMissionList, 0, kCounted, 10, 0, 0, kNone, kNone});
    // Mission 2 (1): ten flags on the sea side of the beach, taken from the nearest to the farthest.
    constexpr uint8_t m2 = 1;
    add(Card, at(kCardsAlong, -55.0f, 0.0f), {m2, kBefore, kMissionList, 0});
    for (uint8_t i = 0; i < 10; ++i)
        add(Flag, at(120.0f + 62.0f * static_cast<float>(i), -60.0f, 0.0f),
            {m2, kWhile, kMissionList, 0, kOrdered, i, static_cast<uint8_t>(i == 9 ? 1 : 0), 0, i});
    // Mission 3 (2): the switch beside its card starts forty seconds on the clock; the goal stands at the
    // far end of the beach.
    constexpr uint8_t m3 = 2;
    constexpr uint8_t kSwitch = 32;
    const ObjectList* list = GetTolviskObjectList();
    add(Card, at(kCardsAlong, 55.0f, 0.0f), {m3, kBefore, kMissionList, 0});
    add(Timer, at(kCardsAlong, 55.0f, 0.0f), {m3, kWhile, kMissionList, 0, kSwitch - 32, 0, 40, 0});
    add(EntryOf(list, "O SWITCH"), at(kCardsAlong + 30.0f, 55.0f, 0.0f), {m3, kWhile, kLevelList, 0}, 0.0f,
        static_cast<float>(kSwitch), 0.0f);
    add(Goal, at(kTolviskAct0Run - 60.0f, 0.0f, 0.0f), {m3, kWhile, kMissionList, 0, kReach, 0, kNone, kNone},
        2.0f);
    return Images(kTolviskLevel, kAct, kTorvo, rows);
}

} // namespace

const char* MissionLayoutSuffix(int32_t character) {
    return character >= 0 && character < 8 ? kSuffixes[character] : kSuffixes[0];
}

std::vector<MissionActLayout> BuildMissionLayouts() {
    std::vector<MissionActLayout> out;
    out.push_back(Tolvisk0());
    return out;
}

bool WriteMissionLayouts(const std::string& folder) {
    if (!host::MakeFolders(folder)) return false;
    for (const MissionActLayout& l : BuildMissionLayouts()) {
        char stem[32];
        std::snprintf(stem, sizeof stem, "Mi%02d%02d%s.bin", l.level, l.act,
                      MissionLayoutSuffix(l.character));
        if (!host::WriteFileAtomic(folder + "/Set" + stem, l.set.data(), l.set.size()) ||
            !host::WriteFileAtomic(folder + "/Prm" + stem, l.params.data(), l.params.size()))
            return false;
    }
    return true;
}
