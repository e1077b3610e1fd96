/*
 * Writes a binary bundle of box models, object trees and motions whose records must land on fixed
 * offsets. Builder emits geometry first and remembers where it went, then writes the models, body
 * and extras that point back to it, all inside one model chunk; the motion chunk follows with its
 * own offset base. A missed offset clears a shared flag, and BuildQ407Mk2Bundle then returns
 * nothing, so no partial bundle reaches the disk.
 */
#include "content/q407mk2bundle.h"

#include "content/nbwriter.h"
#include "host/fileio.h"
#include "lib3d/types.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr uint16_t kModelChunk = 1, kMotionChunk = 3;
constexpr uint16_t kTrackBlocks = 3, kMotionRecords = 4, kMeshsetRecords = 5, kModelRecords = 6,
                   kObjectRecords = 7, kKeyData = 9;
constexpr uint32_t kModelBytes = 40;
constexpr uint32_t kSlots = 2;

// The models, in record order from the first part model's offset: the second part object's model
// comes first and the first part object's seventh, so that both sit at their offsets.
enum Model : int32_t { kPartB, Torso, Segment, Shell, Shot, Sky, kPartA, Dome, kModels };
struct BoxLook {
    float x, y, z;
    uint32_t colour;
};
constexpr BoxLook kLooks[kModels] = {
    {1.6f, 1.6f, 3.0f, 0xFFB0C8E0u},    // PartB
    {6.0f, 7.0f, 4.0f, 0xFF8890A8u},    // Torso
    {1.2f, 1.2f, 1.2f, 0xFF6C7488u},    // Segment
    {7.0f, 8.0f, 5.0f, 0xFF80E0FFu},    // Shell
    {1.5f, 1.5f, 2.5f, 0xFFFFB060u},    // Shot
    {60.0f, 30.0f, 60.0f, 0xFF6593BBu}, // Sky
    {1.6f, 1.6f, 3.0f, 0xFFB0C8E0u},    // PartA
    {63.0f, 63.0f, 63.0f, 0xFFFFE0A0u}, // Dome
};
static_assert(kQ407Mk2PartModelAt[0] + kPartA * kModelBytes == kQ407Mk2PartModelAt[1]);

// Two triangles per side over corners numbered by sign bits: bit 0 is +x, bit 1 is +y and bit 2 is
// +z, so corner 5 is (+x, -y, +z). Geometry must write its points in the same order.
constexpr uint16_t kBoxIndices[36] = {0, 1, 2, 2, 1, 3, 4, 6, 5, 5, 6, 7, 0, 2, 4, 4, 2, 6,
                                      1, 5, 3, 3, 5, 7, 0, 4, 1, 1, 4, 5, 2, 3, 6, 6, 3, 7};
constexpr uint16_t kBoxTriangles = 12;

// The body: the root, then three limbs of chained parts under the torso (part 0). Depth-first node
// n >= 1 is part n - 1.
struct Limb {
    uint32_t first, last; // parts
    float x, y, z;        // the first part's offset from the torso
    float dx, dy, dz;     // each further part's offset from the one before
};
// The part ranges must be contiguous and start at 1, or the node numbering breaks. The limbs hold
// 12 + 11 + 27 = 50 parts.
constexpr Limb kLimbs[3] = {
    {1, 12, 7.0f, 4.0f, 0.0f, 1.8f, -0.9f, 0.0f},
    {13, 23, 0.0f, 8.0f, 0.0f, 0.0f, 1.1f, 0.3f},
    {24, 50, -7.0f, 4.0f, 0.0f, -0.9f, -0.6f, 0.4f},
};
constexpr uint32_t kStandalonePartB = 51, kStandalonePartA = 52;
static_assert(kLimbs[2].last + 2 == kQ407Mk2BodyNodes, "52 nodes: the root, the torso and 50 limb parts");

struct MotionLook {
    uint32_t at;
    uint32_t frames;
    int32_t swing; // the hands' swing at mid-motion
};
// Frame counts the battle waits on: the laser strike reaches 99, the recovery 45, the bombs 60, the
// damage 64.
constexpr MotionLook kMotions[] = {
    {66136, 40, 0x2000},   {75148, 40, -0x2000},
    {90904, 70, 0x0800},   {103444, 60, 0x1000},
    {120496, 90, -0x1800}, {130924, 60, 0x0400},
    {161416, 120, 0x3000}, {174836, 80, 0x2400},
    {180128, 60, 0x1400},  {kQ407Mk2ShotMotionAt, 10, 0x4000},
};
// These are depth-first node numbers with the root as 0, because Motions compares them with track
// indices.
constexpr int32_t kAnimatedNodes[] = {kQ407Mk2NodeArmA, kQ407Mk2NodeLaser, kQ407Mk2NodeHandA,
                                      kQ407Mk2NodeHandB};

struct Builder {
    NbWriter w;
    uint32_t modelBase = 0;
    uint32_t pointsAt[kModels] = {}, indicesAt = 0, materialsAt[kModels] = {}, meshsetsAt[kModels] = {};
    uint32_t modelAt[kModels] = {};
    // Stays false once any padding or position check fails, so a single test at the end covers the
    // whole build.
    bool ok = true;

    // Turns a file position into an offset from the start of the model chunk's contents; modelBase
    // must be set before the first call.
    uint32_t Rel(uint32_t at) const { return at - modelBase; }
    void Pad(uint32_t at) { ok = ok && w.PadTo(at); }

    // Writes one 52-byte record: flags, model, position, angles, scale, child and sibling. A
    // negative model or a zero child or sibling means none and is stored as 0, bypassing Rel,
    // whose subtraction would wrap. PartAt steps by kQ407Mk2ObjectBytes, so that constant has to
    // match this layout.
    void Object(uint32_t flags, int32_t model, float x, float y, float z, uint32_t child, uint32_t sibling) {
        w.U32(flags);
        w.U32(model < 0 ? 0 : Rel(modelAt[model]));
        w.F32(x), w.F32(y), w.F32(z);
        w.U32(0), w.U32(0), w.U32(0);
        w.F32(1.0f), w.F32(1.0f), w.F32(1.0f);
        w.U32(child == 0 ? 0 : Rel(child));
        w.U32(sibling == 0 ? 0 : Rel(sibling));
    }

    // Writes each box's eight corners and its material, then one index list that all the boxes
    // share, then a mesh set per box. It also works out modelAt ahead of the records themselves,
    // so Models can check its positions against it.
    void Geometry() {
        const uint32_t raw = w.Open(NbWriter::kFillerType);
        for (int32_t m = 0; m < kModels; ++m) {
            pointsAt[m] = w.Here();
            const BoxLook& b = kLooks[m];
            // The looks hold half sizes: the Torso's x of 6 puts its corners at -6 and +6.
            for (int32_t i = 0; i < 8; ++i) {
                w.F32(i & 1 ? b.x : -b.x);
                w.F32(i & 2 ? b.y : -b.y);
                w.F32(i & 4 ? b.z : -b.z);
            }
            materialsAt[m] = w.Here();
            w.U32(b.colour), w.U32(0xFFFFFFFFu), w.F32(8.0f), w.U32(0), w.U32(0);
        }
        indicesAt = w.Here();
        for (uint16_t i : kBoxIndices)
            w.U16(i);
        w.Close(raw);
        const uint32_t sets = w.Open(kMeshsetRecords);
        for (int32_t m = 0; m < kModels; ++m) {
            meshsetsAt[m] = w.Here();
            w.U16(kMeshTriangles), w.U16(kBoxTriangles), w.U32(Rel(indicesAt));
            w.U32(0), w.U32(0), w.U32(0), w.U32(0);
        }
        w.Close(sets);
        // The model records themselves follow at their fixed offsets.
        for (int32_t m = 0; m < kModels; ++m)
            modelAt[m] = kQ407Mk2PartModelAt[0] + static_cast<uint32_t>(m) * kModelBytes;
    }

    void Models() {
        Pad(kQ407Mk2PartModelAt[0]);
        const uint32_t models = w.Open(kModelRecords);
        for (int32_t m = 0; m < kModels; ++m) {
            const BoxLook& b = kLooks[m];
            ok = ok && w.Here() == modelAt[m];
            w.U32(Rel(pointsAt[m])), w.U32(0), w.U32(8), w.U32(Rel(meshsetsAt[m])),
                w.U32(Rel(materialsAt[m]));
            w.U16(1), w.U16(1);
            // The sphere around the origin reaches the box's corners: for the Shell, sqrt(49 + 64
            // + 25) is about 11.75.
            w.F32(0.0f), w.F32(0.0f), w.F32(0.0f), w.F32(std::sqrt(b.x * b.x + b.y * b.y + b.z * b.z));
        }
        w.Close(models);
    }

    static uint32_t PartAt(uint32_t part) { return kQ407Mk2PartsAt + part * kQ407Mk2ObjectBytes; }

    // Chains each limb through child links and joins the limb heads as siblings under the torso.
    // Part 1 has child 2 and sibling 13, part 12 has no child, and part 24 has no sibling. Child
    // before sibling gives the depth-first order that the motion tracks rely on.
    void Body() {
        Pad(kQ407Mk2PartsAt);
        const uint32_t parts = w.Open(kObjectRecords);
        // Part 0, the torso: the first limb under it.
        Object(0, Torso, 0.0f, 0.0f, 0.0f, PartAt(kLimbs[0].first), 0);
        for (size_t l = 0; l < 3; ++l) {
            const Limb& limb = kLimbs[l];
            for (uint32_t p = limb.first; p <= limb.last; ++p) {
                const bool head = p == limb.first;
                const uint32_t child = p < limb.last ? PartAt(p + 1) : 0;
                const uint32_t sibling = head && l + 1 < 3 ? PartAt(kLimbs[l + 1].first) : 0;
                Object(0, Segment, head ? limb.x : limb.dx, head ? limb.y : limb.dy, head ? limb.z : limb.dz,
                       child, sibling);
            }
        }
        // These parts hang outside the tree: 51 and 52 carry the two part models, and any further
        // ones are fillers without a model that keep the root at its offset.
        for (uint32_t p = kLimbs[2].last + 1; p < kQ407Mk2Parts; ++p)
            Object(0,
                   p == kStandalonePartB   ? kPartB
                   : p == kStandalonePartA ? kPartA
                                           : -1,
                   0.0f, 0.0f, 0.0f, 0, 0);
        // The root.
        ok = ok && w.Here() == kQ407Mk2BodyAt;
        // The root draws nothing; it is node 0, which moves the torso to node 1 and part n to node
        // n + 1.
        Object(0, -1, 0.0f, 0.0f, 0.0f, PartAt(0), 0);
        w.Close(parts);
    }

    void Extras() {
        Pad(kQ407Mk2ExtrasAt);
        const uint32_t extras = w.Open(kObjectRecords);
        for (uint32_t e = 0; e < kQ407Mk2Extras; ++e)
            Object(0,
                   e == kQ407Mk2SkyExtra    ? Sky
                   : e == kQ407Mk2ShotExtra ? Shot
                                            : Segment,
                   0.0f, 0.0f, 0.0f, 0, 0);
        w.Close(extras);
        Pad(kQ407Mk2ShellAt);
        const uint32_t shell = w.Open(kObjectRecords);
        Object(0, Shell, 0.0f, 0.0f, 0.0f, 0, 0);
        w.Close(shell);
        // Every record gets its own padding and chunk because the records sit kQ407Mk2RecordBytes
        // apart rather than back to back.
        for (uint32_t r = 0; r < kQ407Mk2Records; ++r) {
            Pad(kQ407Mk2RecordsAt + r * kQ407Mk2RecordBytes);
            const uint32_t record = w.Open(kObjectRecords);
            Object(0, r == 0 ? Dome : Segment, 0.0f, 0.0f, 0.0f, 0, 0);
            w.Close(record);
        }
    }

    // Each motion's key list and track block go into the space before its fixed record offset. A
    // body motion needs 48 bytes of keys and 8 + 52 * 16 = 840 bytes of block, besides the chunk
    // overhead, so moving two records close together can leave too little room.
    void Motions() {
        const uint32_t chunk = w.Open(kMotionChunk);
        const uint32_t base = w.Here();
        for (const MotionLook& m : kMotions) {
            const bool shot = m.at == kQ407Mk2ShotMotionAt;
            const uint32_t tracks = shot ? 1 : kQ407Mk2BodyNodes;
            // The key lists first, then the block that names them.
            const uint32_t keys = w.Open(kKeyData);
            const uint32_t keysAt = w.Here();
            // Keys sit at the start, middle and final frame: 40 frames give 0, 20 and 39. The
            // swing peaks in the middle and returns to zero, so the motion ends in the pose it
            // started from.
            const uint32_t last = m.frames - 1, mid = m.frames / 2;
            for (uint32_t frame : {0u, mid, last}) {
                w.U32(frame);
                w.U32(0), w.U32(0), w.U32(static_cast<uint32_t>(frame == mid ? m.swing : 0));
            }
            w.Close(keys);
            // Two slots a track, position (never keyed: the nodes keep their offsets) and angles.
            const uint32_t block = w.Open(kTrackBlocks);
            // Counts the 32-bit words of the track table: two key offsets and two key counts per
            // track, so 208 for 52 tracks and 4 for the shot.
            w.U32(2 * kSlots * tracks), w.U32(kSlots);
            const uint32_t tracksAt = w.Here();
            for (uint32_t t = 0; t < tracks; ++t) {
                const bool animated = shot || std::find(std::begin(kAnimatedNodes), std::end(kAnimatedNodes),
                                                        static_cast<int32_t>(t)) != std::end(kAnimatedNodes);
                // All animated tracks of a motion share one key list; the others have zero offsets
                // and counts. Offsets for both slots come first, then the counts.
                w.U32(0), w.U32(animated ? keysAt - base : 0);
                w.U32(0), w.U32(animated ? 3 : 0);
            }
            w.Close(block);
            Pad(m.at);
            const uint32_t record = w.Open(kMotionRecords);
            // The track table's offset is measured from 8 bytes past the chunk's base, while the
            // key offsets above are measured from the base itself; the two must not be mixed.
            w.U32(tracksAt - (base + 8)), w.U32(m.frames), w.U16(kMotionPosition | kMotionAngles),
                w.U16(kSlots);
            w.Close(record);
        }
        w.Close(chunk);
    }
};

} // namespace

// The order of calls matters: modelBase comes before any Rel, Geometry fills the offsets that the
// later steps store, and Motions runs after the model chunk is closed because it opens a chunk of
// its own.
std::vector<uint8_t> BuildQ407Mk2Bundle() {
    Builder b;
    const uint32_t chunk = b.w.Open(kModelChunk);
    b.modelBase = b.w.Here();
    b.Geometry();
    b.Models();
    b.Body();
    b.Extras();
    b.w.Close(chunk);
    b.Motions();
    b.w.End();
    if (!b.ok || b.w.Bytes().size() > kQ407Mk2BundleMaxBytes) return {};
    return b.w.Bytes();
}

// An empty build stops the chain before any folder is made, and the result is true only if the
// folder and the file both succeed.
bool WriteQ407Mk2Bundle(const std::string& systemDir) {
    const std::vector<uint8_t> bytes = BuildQ407Mk2Bundle();
    const std::string folder = systemDir + "/LittleEndian";
    return !bytes.empty() && host::MakeFolders(folder) &&
           host::WriteFileAtomic(folder + "/" + kQ407Mk2BundleFile, bytes.data(), bytes.size());
}
