/*
 * Builds a model bundle whose records must sit at fixed file offsets, and writes it to disk.
 * BuildKessikBundle fills one model chunk and then one motion chunk, moving forward through the
 * file: single trees, box geometry, model records, node trees, then the motions. Builder pads up
 * to each fixed offset, notes where data landed so that later records can point to it, and stores
 * pointers relative to their chunk. A record that misses its place clears a flag that is checked
 * once at the end, and the result is then empty.
 */
#include "content/kessikbundle.h"

#include "content/nbwriter.h"
#include "host/fileio.h"
#include "lib3d/types.h"

#include <array>
#include <cmath>

namespace {

constexpr uint16_t kModelChunk = 1, kMotionChunk = 3;
constexpr uint16_t kTrackBlocks = 3, kMotionRecords = 4, kMeshsetRecords = 5, kModelRecords = 6,
                   kObjectRecords = 7, kKeyData = 9;
constexpr uint32_t kModelBytes = 40;
// Each track has a position slot and an angle slot, in that order.
constexpr uint32_t kSlots = 2;

// The models, in record order from the left hand's offset: the right hand's record falls at its own
// offset seven records later.
enum Model : int32_t {
    kLeftHand,
    Torso,
    Segment,
    Flame,
    Ring,
    Link,
    Post,
    kRightHand,
    Sphere,
    Ray,
    Column,
    Head,
    kModels
};
// Half sizes along each axis: Geometry puts corners at plus and minus these values, so the Ray
// with 30 in y is 60 high.
struct BoxLook {
    float x, y, z;
    uint32_t colour;
};
constexpr BoxLook kLooks[kModels] = {
    {2.5f, 2.5f, 2.5f, 0xFFC0C0C8u},     // LeftHand
    {7.0f, 6.0f, 5.0f, 0xFF8088A0u},     // Torso
    {1.5f, 1.5f, 1.5f, 0xFF687080u},     // Segment
    {2.0f, 4.0f, 2.0f, 0xFFFFA040u},     // Flame
    {5.0f, 0.5f, 5.0f, 0xFF80C0FFu},     // Ring
    {5.0f, 0.6f, 0.6f, 0xFF505868u},     // Link
    {1.0f, 11.0f, 1.0f, 0xFF909098u},    // Post
    {2.5f, 2.5f, 2.5f, 0xFFC0C0C8u},     // RightHand
    {63.0f, 63.0f, 63.0f, 0xFFFFE0A0u},  // Sphere
    {1.0f, 30.0f, 1.0f, 0xFFFFFFC0u},    // Ray
    {10.0f, 100.0f, 10.0f, 0xFFFFF0C0u}, // Column
    {3.0f, 3.0f, 3.0f, 0xFF9098B0u},     // Head
};
// The right hand's record has a fixed offset of its own: 33832 + 7 * 40 = 34112. Adding or
// removing an entry ahead of kRightHand, or changing the record size, stops the build here.
static_assert(kKessikHandModelAt[0] + kRightHand * kModelBytes == kKessikHandModelAt[1]);

// Two triangles per face. A corner's number holds its signs in its bits, so 0 to 3 form the face
// at negative z and 4 to 7 the one at positive z.
constexpr uint16_t kBoxIndices[36] = {0, 1, 2, 2, 1, 3, 4, 6, 5, 5, 6, 7, 0, 2, 4, 4, 2, 6,
                                      1, 5, 3, 3, 5, 7, 0, 4, 1, 1, 4, 5, 2, 3, 6, 6, 3, 7};
constexpr uint16_t kBoxTriangles = 12;

// A chain of body records (by record index) hung under a parent record; chains under one parent are
// siblings in the order listed.
struct Chain {
    int32_t parent;
    // Places left out of an initializer become 0, which is a valid record, so a chain shorter than
    // twelve needs its -1; a full one ends at the array's size. A longer chain goes on in a second
    // Chain hung under the twelfth record, as the variant's 1 to 17 do.
    std::array<int32_t, 12> records; // -1 ends the chain
    float x, y, z;                   // the first record's offset from the parent
    float dx, dy, dz;                // each further record's offset from the one before
};
// The body: root (47), hips (46), the upper body (38) under the hips, the head (30..37), the right arm
// (21..29, hand tree 28), the left arm (6..17, hand tree 16) under the upper body, two legs under the
// hips. In depth-first order the eye record 37 is node 10, the right hand 28 node 18, the left hand 16
// node 30.
constexpr Chain kBodyChains[] = {
    {47, {46, -1}, 0.0f, 14.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    {46, {38, -1}, 0.0f, 6.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    {38, {30, 31, 32, 33, 34, 35, 36, 37, -1}, 0.0f, 6.0f, 0.0f, 0.0f, 0.6f, -0.2f},
    {38, {21, 22, 23, 24, 25, 26, 27, 28, 29, -1}, 0.0f, 4.0f, 8.0f, 0.0f, -0.8f, 0.6f},
    {38, {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}, 0.0f, 4.0f, -8.0f, 0.0f, -0.8f, -0.6f},
    {46, {0, 1, 2, 3, 4, 5, 18, 19, -1}, 0.0f, -2.0f, 4.0f, 0.0f, -1.8f, 0.0f},
    {46, {20, 39, 40, 41, 42, 43, 44, 45, -1}, 0.0f, -2.0f, -4.0f, 0.0f, -1.8f, 0.0f},
};
// The variant: root (54), torso (0), three chains under it.
constexpr Chain kVariantChains[] = {
    {54, {0, -1}, 0.0f, 8.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    {0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 0.0f, 3.0f, 0.0f, 0.0f, 0.8f, 0.0f},
    {12, {13, 14, 15, 16, 17, -1}, 0.0f, 0.8f, 0.0f, 0.0f, 0.8f, 0.0f},
    {0, {18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29}, 0.0f, 0.0f, 6.0f, 0.0f, -0.5f, 0.5f},
    {29, {30, 31, 32, 33, 34, 35, -1}, 0.0f, -0.5f, 0.5f, 0.0f, -0.5f, 0.5f},
    {0, {36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47}, 0.0f, 0.0f, -6.0f, 0.0f, -0.5f, -0.5f},
    {47, {48, 49, 50, 51, 52, 53, -1}, 0.0f, -0.5f, -0.5f, 0.0f, -0.5f, -0.5f},
};

// -1 stands for no link or no model, since 0 is a valid index for both.
struct Node {
    int32_t child = -1, sibling = -1, model = -1;
    float x = 0.0f, y = 0.0f, z = 0.0f;
};

// Turns chains into child and sibling links between record indices. Inside a chain each record
// overwrites the child link of the one before, so a chain hung under a record in the middle of
// another must be listed after it. A record in no chain, such as the root, keeps the defaults.
template <size_t N, size_t C> std::array<Node, N> Layout(const Chain (&chains)[C]) {
    std::array<Node, N> nodes{};
    for (const Chain& c : chains) {
        int32_t previous = -1;
        for (size_t i = 0; i < c.records.size() && c.records[i] >= 0; ++i) {
            const int32_t r = c.records[i];
            Node& n = nodes[size_t(r)];
            n.x = i == 0 ? c.x : c.dx;
            n.y = i == 0 ? c.y : c.dy;
            n.z = i == 0 ? c.z : c.dz;
            n.model = Segment;
            if (i == 0) {
                // Appended as the last sibling under the parent.
                int32_t* link = &nodes[size_t(c.parent)].child;
                // Record 46 of the body gets 38 as its child, then 0 as the sibling of 38 and 20
                // as the sibling of 0.
                while (*link >= 0)
                    link = &nodes[size_t(*link)].sibling;
                *link = r;
            } else {
                nodes[size_t(previous)].child = r;
            }
            previous = r;
        }
    }
    return nodes;
}

struct MotionLook {
    uint32_t frames;
    int32_t swing;
    uint32_t tracks;
};
// Frame counts by action; the battle waits on the motion ends and reads frame 12 of action 2.
constexpr uint32_t kActionFrames[kKessikActions] = {30, 20, 20, 20, 30, 20, 30, 20, 30, 20,
                                                    30, 20, 40, 40, 60, 16, 40, 40, 40, 40};
// These count nodes depth first, not by record. In the body, 2 is the upper body (record 38), 11
// and 20 are the first records of the right and left arm, and 32 and 40 the tops of the two legs.
constexpr int32_t kAnimatedBody[] = {2, 11, 20, 32, 40};

struct Builder {
    NbWriter w;
    uint32_t modelBase = 0;
    uint32_t pointsAt[kModels] = {}, indicesAt = 0, materialsAt[kModels] = {}, meshsetsAt[kModels] = {};
    uint32_t modelAt[kModels] = {};
    bool ok = true;

    // Turns a file offset into the stored form, counted from the start of the model chunk's
    // content. It holds only for positions inside that chunk; the motions use their own base.
    uint32_t Rel(uint32_t at) const { return at - modelBase; }
    // After the first failure no more padding is tried, but writing goes on; BuildKessikBundle
    // drops the bytes.
    void Pad(uint32_t at) { ok = ok && w.PadTo(at); }

    // Thirteen words, 52 bytes. Child and sibling come in as file offsets, with 0 for none. The
    // order of the fields fixes where a single word is found: the y angle is at byte 24, so body
    // record 38, at 36416, has it at kKessikUpperAngleAt, 36440.
    void Object(int32_t model, float x, float y, float z, uint32_t child, uint32_t sibling) {
        w.U32(0);
        w.U32(model < 0 ? 0 : Rel(modelAt[model]));
        w.F32(x), w.F32(y), w.F32(z);
        w.U32(0), w.U32(0), w.U32(0);
        w.F32(1.0f), w.F32(1.0f), w.F32(1.0f);
        w.U32(child == 0 ? 0 : Rel(child));
        w.U32(sibling == 0 ? 0 : Rel(sibling));
    }
    void Single(uint32_t at, int32_t model) {
        Pad(at);
        const uint32_t s = w.Open(kObjectRecords);
        // The fixed offset is that of the record itself, not of the chunk around it, so the check
        // has to follow Open.
        ok = ok && w.Here() == at;
        Object(model, 0.0f, 0.0f, 0.0f, 0, 0);
        w.Close(s);
    }

    // Must run before Models, which stores the positions noted here. Each box has its own points
    // and material, but one index list serves them all because their corners are numbered alike.
    void Geometry() {
        const uint32_t raw = w.Open(NbWriter::kFillerType);
        for (int32_t m = 0; m < kModels; ++m) {
            pointsAt[m] = w.Here();
            const BoxLook& b = kLooks[m];
            // Bit 0 of the corner number picks the sign of x, bit 1 that of y, bit 2 that of z:
            // corner 5 is (+x, -y, +z).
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
    }

    void Models() {
        Pad(kKessikHandModelAt[0]);
        const uint32_t models = w.Open(kModelRecords);
        for (int32_t m = 0; m < kModels; ++m) {
            const BoxLook& b = kLooks[m];
            // The single trees already point at these places, so each record must land exactly
            // where it was predicted.
            ok = ok && w.Here() == modelAt[m];
            w.U32(Rel(pointsAt[m])), w.U32(0), w.U32(8), w.U32(Rel(meshsetsAt[m])),
                w.U32(Rel(materialsAt[m]));
            w.U16(1), w.U16(1);
            // The box is centred on its origin, so its radius is the half diagonal: for Torso
            // sqrt(49 + 36 + 25), about 10.5.
            w.F32(0.0f), w.F32(0.0f), w.F32(0.0f), w.F32(std::sqrt(b.x * b.x + b.y * b.y + b.z * b.z));
        }
        w.Close(models);
    }

    // Nodes are written in index order, so record r lies at `at` + r * 52 and a link can be stored
    // before its target is written. Body record 16 falls at 34440 + 832 = 35272, the left hand's
    // tree.
    template <size_t N> void Tree(uint32_t at, const std::array<Node, N>& nodes) {
        Pad(at);
        const uint32_t s = w.Open(kObjectRecords);
        ok = ok && w.Here() == at;
        auto off = [&](int32_t r) { return r < 0 ? 0u : at + uint32_t(r) * kKessikObjectBytes; };
        for (const Node& n : nodes)
            Object(n.model, n.x, n.y, n.z, off(n.child), off(n.sibling));
        w.Close(s);
    }

    void Trees() {
        std::array<Node, kKessikBodyParts> body = Layout<kKessikBodyParts>(kBodyChains);
        // Layout gave the chained records the Segment model; the ones that show something else,
        // and the root that shows nothing, are set here.
        body[47].model = -1;
        body[46].model = Torso;
        body[38].model = Torso;
        body[37].model = Head;
        body[16].model = kLeftHand;
        body[28].model = kRightHand;
        Tree(kKessikBodyPartsAt, body);
        std::array<Node, kKessikVariantParts> variant = Layout<kKessikVariantParts>(kVariantChains);
        variant[54].model = -1;
        variant[0].model = Torso;
        Tree(kKessikVariantPartsAt, variant);
        // The post: its root (the last record) over the other two.
        std::array<Node, 3> post{};
        // The box reaches 11 up and down from its centre, so lifted by 11 it stands on y 0, with
        // the Segment at its top, 22.
        post[0] = Node{-1, 1, Post, 0.0f, 11.0f, 0.0f};
        post[1] = Node{-1, -1, Segment, 0.0f, 22.0f, 0.0f};
        post[2] = Node{0, -1, -1, 0.0f, 0.0f, 0.0f};
        Tree(kKessikPostRecordsAt[0], post);
        // Only the tree at the head of each 1336-byte record is written, and padding covers the
        // rest. Record 10, the column, starts at 77064 + 13360 = 90424.
        for (uint32_t r = 0; r < kKessikBlastRecords; ++r)
            Single(kKessikBlastAt + r * kKessikBlastRecordBytes, r == 0                         ? Sphere
                                                                 : r + 1 == kKessikBlastRecords ? Column
                                                                                                : Ray);
    }

    // Writes keys, then tracks, then the motion record for each action, because each points back
    // to the one before. Keys and tracks must fit in the gap ahead of the action's fixed offset,
    // or the record misses its place.
    void Motions() {
        const uint32_t chunk = w.Open(kMotionChunk);
        const uint32_t base = w.Here();
        for (int32_t a = 0; a < kKessikActions; ++a) {
            const bool variant = a >= kKessikFirstVariantAction && a <= kKessikLastVariantAction;
            const MotionLook m{kActionFrames[a], (a % 2 == 0 ? 0x1800 : -0x1800),
                               variant ? uint32_t(kKessikVariantNodes) : uint32_t(kKessikBodyNodes)};
            const uint32_t keys = w.Open(kKeyData);
            const uint32_t keysAt = w.Here();
            // The three keys need three different frames, so an action must last at least 3; 16
            // frames give 0, 8 and 15.
            const uint32_t last = m.frames - 1, mid = m.frames / 2;
            for (uint32_t frame : {0u, mid, last}) {
                w.U32(frame);
                // Only the third angle moves. It is 0 at both ends, which matches the zero angles
                // in the trees.
                w.U32(0), w.U32(0), w.U32(static_cast<uint32_t>(frame == mid ? m.swing : 0));
            }
            w.Close(keys);
            const uint32_t block = w.Open(kTrackBlocks);
            // Size of the tracks in words, an offset and a count per slot: 2 * 2 * 48 = 192 for
            // the body, 220 for the variant.
            w.U32(2 * kSlots * m.tracks), w.U32(kSlots);
            const uint32_t tracksAt = w.Here();
            for (uint32_t t = 0; t < m.tracks; ++t) {
                bool animated = false;
                for (int32_t n : kAnimatedBody)
                    animated = animated || int32_t(t) == n;
                // Both slots' key offsets come first, then both key counts. The position slot
                // stays empty, and a track that is not animated has no keys at all.
                w.U32(0), w.U32(animated ? keysAt - base : 0);
                w.U32(0), w.U32(animated ? 3 : 0);
            }
            w.Close(block);
            Pad(kKessikActionMotionAt[a]);
            const uint32_t record = w.Open(kMotionRecords);
            ok = ok && w.Here() == kKessikActionMotionAt[a];
            // The 8 bytes taken off are the two words written ahead of the tracks, so counted from
            // base this names the start of the block's content.
            w.U32(tracksAt - (base + 8)), w.U32(m.frames), w.U16(kMotionPosition | kMotionAngles),
                w.U16(kSlots);
            w.Close(record);
        }
        w.Close(chunk);
    }
};

} // namespace

std::vector<uint8_t> BuildKessikBundle() {
    Builder b;
    const uint32_t chunk = b.w.Open(kModelChunk);
    b.modelBase = b.w.Here();
    // Filled in ahead, because the single trees from 3920 on refer to models written later, from
    // 33832 on: Flame, number 3, will be at 33952.
    for (int32_t m = 0; m < kModels; ++m)
        b.modelAt[m] = kKessikHandModelAt[0] + static_cast<uint32_t>(m) * kModelBytes;
    b.Single(kKessikFlameAt, Flame);
    b.Single(kKessikRingAt, Ring);
    b.Single(kKessikLinkAt, Link);
    b.Geometry();
    b.Models();
    b.Trees();
    b.w.Close(chunk);
    b.Motions();
    b.w.End();
    // An empty result is the only sign of failure. The size limit is 302080 - 31 = 302049 bytes.
    if (!b.ok || b.w.Bytes().size() > kKessikBundleMaxBytes) return {};
    return b.w.Bytes();
}

// A failed build returns false before the folder is made or a file already there is touched.
bool WriteKessikBundle(const std::string& systemDir) {
    const std::vector<uint8_t> bytes = BuildKessikBundle();
    const std::string folder = systemDir + "/LittleEndian";
    return !bytes.empty() && host::MakeFolders(folder) &&
           host::WriteFileAtomic(folder + "/" + kKessikBundleFile, bytes.data(), bytes.size());
}
