/*
 * Packs placed objects and camera areas into byte images and writes them out as an act's set and
 * cam files. The builders work purely in memory: they size a zeroed vector, then store fields at
 * fixed offsets through the Put helpers, so bytes not written stay zero. The writers join folder,
 * prefix, stem and suffix into a name and pass the bytes to host::WriteFileAtomic. The one state
 * kept between calls is the running count of left-out rows.
 */
#include "content/layoutfile.h"

#include "host/fileio.h"
#include "setmanager.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr size_t kHeader = 32, kRow = 32;

// Rows left out by every image built so far in this process.
int32_t RowsLeftOut = 0;

// Stores the low byte first whatever the host's own byte order, so 0x1234 becomes 34 12. The Put
// helpers don't grow the vector: the caller must have sized it past the last byte written.
void Put16(std::vector<uint8_t>& b, size_t at, uint16_t v) {
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}
void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (size_t i = 0; i < 4; ++i)
        b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}
void PutF32(std::vector<uint8_t>& b, size_t at, float f) {
    uint32_t v = 0;
    // Copying the bytes takes the float's bit pattern unchanged, where a cast would convert the
    // value and a pointer cast would break the aliasing rules.
    std::memcpy(&v, &f, sizeof v);
    Put32(b, at, v);
}

// The match is exact, including case, and the first of two equal names wins. The index found is
// what goes into the file, so a layout built before the list was reordered must be built again.
int32_t IndexOf(const ObjectList* list, const char* name) {
    for (int32_t i = 0; i < list->count; ++i)
        if (list->entries[i].name != nullptr && std::strcmp(list->entries[i].name, name) == 0) return i;
    return -1;
}

} // namespace

std::vector<uint8_t> BuildLayoutImage(const ObjectList* list, const std::vector<LayoutRow>& rows) {
    std::vector<uint8_t> b(kHeader, 0);
    uint32_t count = 0;
    for (const LayoutRow& r : rows) {
        // With no list every row counts as unknown, and the result is a bare header with a count
        // of 0.
        const int32_t type = list != nullptr ? IndexOf(list, r.name) : -1;
        if (type < 0) {
            std::fprintf(stderr, "layout: \"%s\" is not in the object list; its row is left out\n", r.name);
            ++RowsLeftOut;
            continue;
        }
        const size_t at = kHeader + kRow * count;
        // Growing only once the type is known means a skipped row leaves no gap. The third row
        // kept starts at 32 + 32 * 2 = 96, whatever was dropped before it.
        b.resize(at + kRow, 0);
        Put16(b, at, static_cast<uint16_t>(type));
        Put16(b, at + 2, static_cast<uint16_t>(r.angleX));
        Put16(b, at + 4, static_cast<uint16_t>(r.angleY));
        Put16(b, at + 6, static_cast<uint16_t>(r.angleZ));
        PutF32(b, at + 8, r.x);
        PutF32(b, at + 12, r.y);
        PutF32(b, at + 16, r.z);
        PutF32(b, at + 20, r.scaleX);
        PutF32(b, at + 24, r.scaleY);
        PutF32(b, at + 28, r.scaleZ);
        ++count;
    }
    // The count goes in last because it covers only the rows kept, not rows.size().
    Put32(b, 0, count);
    return b;
}

int32_t LayoutRowsLeftOut() {
    return RowsLeftOut;
}

namespace {

constexpr uint8_t kFollowCamera = 4;       // the main follow camera
constexpr uint8_t kBehindFollowCamera = 8; // the same, put at the player's back when it starts

// Area 0 holds the follow camera and the boxes come after it in the order given. With two boxes
// there are three areas, the first box starts at 64 + 64 * 1 = 128, and the file is 256 bytes
// long.
std::vector<uint8_t> CamFileWithBoxes(uint8_t followRow, const std::vector<CamBoxRow>& boxes) {
    constexpr uint8_t kBoxShape = 2;
    constexpr size_t kCamHeader = 64, kArea = 64;
    const size_t areas = 1 + boxes.size();
    std::vector<uint8_t> b(kCamHeader + kArea * areas, 0);
    Put32(b, 0, static_cast<uint32_t>(areas));
    b[kCamHeader] = followRow;
    for (size_t i = 0; i < boxes.size(); ++i) {
        const CamBoxRow& r = boxes[i];
        const size_t at = kCamHeader + kArea * (i + 1);
        b[at] = r.modeRow;
        b[at + 3] = kBoxShape;
        PutF32(b, at + 8, r.x);
        PutF32(b, at + 12, r.y);
        PutF32(b, at + 16, r.z);
        PutF32(b, at + 20, r.halfX);
        PutF32(b, at + 24, r.halfY);
        PutF32(b, at + 28, r.halfZ);
    }
    return b;
}

} // namespace

std::vector<uint8_t> BuildFollowCamFile() {
    return BuildCamFile({});
}

std::vector<uint8_t> BuildBehindFollowCamFile() {
    return CamFileWithBoxes(kBehindFollowCamera, {});
}

std::vector<uint8_t> BuildCamFile(const std::vector<CamBoxRow>& boxes) {
    return CamFileWithBoxes(kFollowCamera, boxes);
}

std::vector<uint8_t> BuildBehindCamFile(const std::vector<CamBoxRow>& boxes) {
    return CamFileWithBoxes(kBehindFollowCamera, boxes);
}

bool WriteActCamFile(const std::string& folder, int32_t level, int32_t act, const char* suffix,
                     const std::vector<uint8_t>& cam) {
    char stem[8];
    std::snprintf(stem, sizeof stem, "%02d%02d", level % 100, act % 100);
    // This doesn't make the folder as the layout writers do, so it must be there already.
    return host::WriteFileAtomic(folder + "/cam" + stem + suffix + ".bin", cam.data(), cam.size());
}

bool WriteStemSetFile(const std::string& folder, const char* stem, const char* suffix,
                      const std::vector<uint8_t>& layout) {
    if (!host::MakeFolders(folder)) return false;
    return host::WriteFileAtomic(folder + "/set" + stem + suffix + ".bin", layout.data(), layout.size());
}

bool WriteActSetFile(const std::string& folder, int32_t level, int32_t act, const char* suffix,
                     const std::vector<uint8_t>& layout) {
    char stem[8];
    // The remainders keep each number to two digits, which fits the buffer: level 4 act 1 gives
    // "0401", and with suffix "TO" the file is set0401TO.bin.
    std::snprintf(stem, sizeof stem, "%02d%02d", level % 100, act % 100);
    return WriteStemSetFile(folder, stem, suffix, layout);
}

bool WriteActLayoutFiles(const std::string& folder, int32_t level, int32_t act, const char* suffix,
                         const std::vector<uint8_t>& layout) {
    char stem[8];
    std::snprintf(stem, sizeof stem, "%02d%02d", level % 100, act % 100);
    return WriteStemLayoutFiles(folder, stem, suffix, layout);
}

bool WriteStemLayoutFiles(const std::string& folder, const char* stem, const char* suffix,
                          const std::vector<uint8_t>& layout) {
    if (!host::MakeFolders(folder)) return false;
    const std::string name = std::string(stem) + suffix + ".bin";
    const std::vector<uint8_t> cam = BuildFollowCamFile();
    // The layout is written first, and a failure there skips the camera file. If only the camera
    // write fails, the new layout stays on disk although the result is false.
    return host::WriteFileAtomic(folder + "/set" + name, layout.data(), layout.size()) &&
           host::WriteFileAtomic(folder + "/cam" + name, cam.data(), cam.size());
}
