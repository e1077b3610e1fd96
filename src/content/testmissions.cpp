/*
 * Turns one fixed table of placements into two parallel binary files, one saying what stands where
 * and the other which mission it belongs to. Row i of the table becomes record i in both files, so
 * a row can be added, moved or removed without touching the builders. The builders only fill byte
 * vectors in memory, and the write function then puts both on disk.
 */
#include "content/testmissions.h"

#include "content/testlevel.h"
#include "host/fileio.h"
#include "setmanager.h"

#include <cstring>

namespace {

// Mission object list indexes and the lists a parameter entry names.
enum : uint16_t { Card = 0, Goal = 1, Balloon = 2, Flag = 3, Timer = 10 };
constexpr uint8_t kMissionList = 1;
constexpr uint8_t kLevelList = 0;
// Appear kinds: only before the mission runs, only while it runs.
constexpr uint8_t kBefore = 0;
constexpr uint8_t kWhile = 1;

struct MissionPlacement {
    uint16_t object;
    float x, y, z;
    // Copied byte for byte into the parameter file, so the order here is the file's order: mission
    // index from 0, appear kind, then the list that the object index counts in.
    uint8_t param[12];
    float params[3];
};

// The level list's floor switch ("O SWITCH"), found by name when the files are built.
constexpr uint16_t kLevelSwitch = 0xFFFF;

constexpr uint8_t N = 0xFF; // no reference

const MissionPlacement kAct0[] = {
    // Mission 1 (0): the card on the start point, three counted balloons, then the goal.
    {Card, 0.0f, 0.0f, 0.0f, {0, kBefore, kMissionList, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 1}},
    {Balloon, -40.0f, 0.0f, -40.0f, {0, kWhile, kMissionList, 0, 1, 3, 0, 0, N, N, 0, 0}, {1, 1, 1}},
    {Balloon, -70.0f, 0.0f, -70.0f, {0, kWhile, kMissionList, 0, 1, 3, 0, 0, N, N, 0, 0}, {1, 1, 1}},
    {Balloon, -100.0f, 0.0f, -100.0f, {0, kWhile, kMissionList, 0, 1, 3, 0, 0, N, N, 0, 0}, {1, 1, 1}},
    {Goal, -140.0f, 0.0f, -140.0f, {0, kWhile, kMissionList, 0, 1, 0, N, N, 0, 0, 0, 0}, {2, 1, 1}},
    // Mission 2 (1): the card, then three flags taken in order.
    {Card, 120.0f, 0.0f, 120.0f, {1, kBefore, kMissionList, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 1}},
    {Flag, 160.0f, 0.0f, 120.0f, {1, kWhile, kMissionList, 0, 2, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 1}},
    {Flag, 200.0f, 0.0f, 120.0f, {1, kWhile, kMissionList, 0, 2, 1, 0, 0, 1, 0, 0, 0}, {1, 1, 1}},
    {Flag, 240.0f, 0.0f, 120.0f, {1, kWhile, kMissionList, 0, 2, 2, 1, 0, 2, 0, 0, 0}, {1, 1, 1}},
    // Mission 3 (2): the card, the timer on switch 32 with 0:10:00, the switch and the goal.
    {Card, -120.0f, 0.0f, 120.0f, {2, kBefore, kMissionList, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 1}},
    {Timer, -120.0f, 0.0f, 120.0f, {2, kWhile, kMissionList, 0, 0, 0, 10, 0, 0, 0, 0, 0}, {1, 1, 1}},
    {kLevelSwitch, -140.0f, 0.0f, 140.0f, {2, kWhile, kLevelList, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 32, 0}},
    {Goal, -300.0f, 0.0f, 300.0f, {2, kWhile, kMissionList, 0, 1, 0, N, N, 0, 0, 0, 0}, {2, 1, 1}},
};

// Low byte first whatever the host's byte order: 0x0120 is stored as 20 01. The caller must have
// sized the buffer, as nothing grows here.
void Put16(std::vector<uint8_t>& b, size_t at, uint16_t v) {
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}
void PutF32(std::vector<uint8_t>& b, size_t at, float f) {
    uint32_t u;
    // Copies the bits, since reading a float through an integer pointer is undefined; 1.0f is
    // 0x3F800000 and goes out as 00 00 80 3F.
    std::memcpy(&u, &f, sizeof u);
    for (int i = 0; i < 4; ++i)
        b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(u >> (8 * i));
}

// Looking the index up by name keeps the layout right when the level's object list is reordered;
// the name must match exactly.
uint16_t SwitchIndex() {
    const ObjectList* list = GetTestObjectList();
    for (int16_t i = 0; i < list->count; ++i)
        if (list->entries[i].name != nullptr && std::strcmp(list->entries[i].name, "O SWITCH") == 0)
            return static_cast<uint16_t>(i);
    return 0xFFFF;
}

constexpr size_t kCount = sizeof kAct0 / sizeof kAct0[0];

} // namespace

std::vector<uint8_t> BuildTestMissionSetFile(int32_t act) {
    if (act != 0) return {};
    // A 32-byte header, then 32 bytes per placement: 13 rows give 448 bytes. Whatever is not
    // written below stays zero, such as bytes 2 to 7 of each record.
    std::vector<uint8_t> b(32 + 32 * kCount, 0);
    Put16(b, 0, static_cast<uint16_t>(kCount));
    for (size_t i = 0; i < kCount; ++i) {
        const MissionPlacement& p = kAct0[i];
        const size_t at = 32 + 32 * i;
        Put16(b, at, p.object == kLevelSwitch ? SwitchIndex() : p.object);
        PutF32(b, at + 8, p.x);
        PutF32(b, at + 12, p.y);
        PutF32(b, at + 16, p.z);
        PutF32(b, at + 20, p.params[0]);
        PutF32(b, at + 24, p.params[1]);
        PutF32(b, at + 28, p.params[2]);
    }
    return b;
}

std::vector<uint8_t> BuildTestMissionParamFile(int32_t act) {
    if (act != 0) return {};
    // Same header size but 12-byte records, so 13 rows give 188 bytes; the header stays zero and
    // holds no count.
    std::vector<uint8_t> b(32 + 12 * kCount, 0);
    for (size_t i = 0; i < kCount; ++i)
        std::memcpy(&b[32 + 12 * i], kAct0[i].param, 12);
    return b;
}

bool WriteTestMissionFiles(const std::string& folder) {
    if (!host::MakeFolders(folder)) return false;
    const std::vector<uint8_t> set = BuildTestMissionSetFile(0);
    const std::vector<uint8_t> prm = BuildTestMissionParamFile(0);
    const std::string stem = "Mi" + std::to_string(kTestLevel) + "00TO.bin";
    // The parameter file is tried only once the set file has been written.
    return host::WriteFileAtomic(folder + "/Set" + stem, set.data(), set.size()) &&
           host::WriteFileAtomic(folder + "/Prm" + stem, prm.data(), prm.size());
}
