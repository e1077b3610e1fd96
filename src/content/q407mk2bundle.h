// The model bundle of the Q-407 mk2 battle (level 25), "q407r_GC.nb" in the LittleEndian folder: the
// file offsets the battle reads its records at, and the built-in bundle the content step writes there.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

inline constexpr char kQ407Mk2BundleFile[] = "q407r_GC.nb";

// MODEL records of the two part objects (the first part object takes the second, the second the first).
inline constexpr uint32_t kQ407Mk2PartModelAt[2] = {29736, 29976};
// 64 OBJECT records of 52 bytes: the body's parts; 12 and 23 are the part objects' children, 46 the lean
// node.
inline constexpr uint32_t kQ407Mk2PartsAt = 30944;
inline constexpr uint32_t kQ407Mk2Parts = 64;
inline constexpr uint32_t kQ407Mk2ObjectBytes = 52;
inline constexpr uint32_t kQ407Mk2PartChild[2] = {23, 12};
inline constexpr uint32_t kQ407Mk2LeanPart = 46;
// The body's tree, with the nodes the battle follows.
inline constexpr uint32_t kQ407Mk2BodyAt = 34272;
inline constexpr int32_t kQ407Mk2BodyNodes = 52;
enum : int32_t {
    kQ407Mk2NodeArmA = 8,
    kQ407Mk2NodeLaser = 14,
    kQ407Mk2NodeChest = 18,
    kQ407Mk2NodeEmitterA = 24,
    kQ407Mk2NodeEmitterB = 28,
    kQ407Mk2NodeHandA = 40,
    kQ407Mk2NodeHandB = 51,
};
// Five OBJECT records: 0 the sky, 4 the homing shot.
inline constexpr uint32_t kQ407Mk2ExtrasAt = 39244;
inline constexpr uint32_t kQ407Mk2Extras = 5;
inline constexpr uint32_t kQ407Mk2SkyExtra = 0;
inline constexpr uint32_t kQ407Mk2ShotExtra = 4;
// The glow shell's tree.
inline constexpr uint32_t kQ407Mk2ShellAt = 41372;
// Eleven records of 1336 bytes, each beginning with an OBJECT tree; the first is the blast's dome.
inline constexpr uint32_t kQ407Mk2RecordsAt = 43724;
inline constexpr uint32_t kQ407Mk2Records = 11;
inline constexpr uint32_t kQ407Mk2RecordBytes = 1336;
// The body's nine motions, in the order of the battle's actions 0 to 8, and the shot's charge motion.
inline constexpr uint32_t kQ407Mk2ActionMotionAt[9] = {130924, 161416, 90904,  174836, 66136,
                                                       75148,  103444, 120496, 180128};
inline constexpr uint32_t kQ407Mk2ShotMotionAt = 180900;
// The longest file the battle's work area takes.
inline constexpr uint32_t kQ407Mk2BundleMaxBytes = 0x4b800 - 31;

// The built-in bundle: every record above at its offset, of plain box models.
std::vector<uint8_t> BuildQ407Mk2Bundle();
// Writes it to <systemDir>/LittleEndian/q407r_GC.nb; false when the file cannot be written.
bool WriteQ407Mk2Bundle(const std::string& systemDir);
