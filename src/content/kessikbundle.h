// The model bundle of the KESSIK battle (level 23), "klonket_GC.nb" in the LittleEndian folder: the
// file offsets the battle reads its records at, and the built-in bundle the content step writes there.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

inline constexpr char kKessikBundleFile[] = "klonket_GC.nb";

inline constexpr uint32_t kKessikObjectBytes = 52;
// Single trees: the jet flame, the landing shockwave ring, one cable link.
inline constexpr uint32_t kKessikFlameAt = 3920;
inline constexpr uint32_t kKessikRingAt = 5104;
inline constexpr uint32_t kKessikLinkAt = 5660;
// The MODEL records of the left and right hand.
inline constexpr uint32_t kKessikHandModelAt[2] = {33832, 34112};
// 48 OBJECT records of the body, the last its root.
inline constexpr uint32_t kKessikBodyPartsAt = 34440;
inline constexpr uint32_t kKessikBodyParts = 48;
inline constexpr uint32_t kKessikBodyAt = 36884;
// The hand trees (left, right) and the four body records of each hand.
inline constexpr uint32_t kKessikHandTreeAt[2] = {35272, 35896};
inline constexpr uint32_t kKessikHandNodesAt[2][4] = {{35168, 35220, 35272, 35324},
                                                      {35792, 35844, 35896, 35948}};
// The y rotation word of the upper-body node that leads a turn.
inline constexpr uint32_t kKessikUpperAngleAt = 36440;
// The body's motion nodes the battle follows: the hands and the eye.
inline constexpr int32_t kKessikBodyNodes = 48;
inline constexpr int32_t kKessikNodeLeftHand = 30;
inline constexpr int32_t kKessikNodeRightHand = 18;
inline constexpr int32_t kKessikNodeEye = 10;
// 55 OBJECT records of the body variant, the last its root.
inline constexpr uint32_t kKessikVariantPartsAt = 69604;
inline constexpr uint32_t kKessikVariantParts = 55;
inline constexpr uint32_t kKessikVariantAt = 72412;
inline constexpr int32_t kKessikVariantNodes = 55;
// The fence post: three records, the tree at the last.
inline constexpr uint32_t kKessikPostRecordsAt[3] = {74608, 74660, 74712};
inline constexpr uint32_t kKessikPostAt = 74712;
// Eleven records of 1336 bytes, each beginning with an OBJECT tree: the blast's sphere, nine rays, the
// column.
inline constexpr uint32_t kKessikBlastAt = 77064;
inline constexpr uint32_t kKessikBlastRecords = 11;
inline constexpr uint32_t kKessikBlastRecordBytes = 1336;
// The motions of the battle's twenty actions.
inline constexpr int32_t kKessikActions = 20;
inline constexpr uint32_t kKessikActionMotionAt[kKessikActions] = {
    94228,  106456, 111780, 117368, 120916, 136552, 146092, 168512, 178044, 189288,
    206908, 218816, 227252, 233032, 237692, 241192, 252388, 265848, 284196, 295136};
// Actions 16 to 18 use the body variant.
inline constexpr int32_t kKessikFirstVariantAction = 16, kKessikLastVariantAction = 18;
// The longest file the battle's work area takes.
inline constexpr uint32_t kKessikWorkAreaBytes = 302080;
inline constexpr uint32_t kKessikBundleMaxBytes = kKessikWorkAreaBytes - 31;

// The built-in bundle: every record above at its offset, of plain box models.
std::vector<uint8_t> BuildKessikBundle();
// Writes it to <systemDir>/LittleEndian/klonket_GC.nb; false when the file cannot be written.
bool WriteKessikBundle(const std::string& systemDir);
