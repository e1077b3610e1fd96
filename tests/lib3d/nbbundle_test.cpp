/*
 * Builds small bundle files in memory and checks what ParseNbBundle makes of them: native object,
 * model and motion trees for good input, null for input it refuses. Writer lays out the chunks,
 * ModelBundle and MotionBundle use it to make complete files, and the tests either read the parsed
 * result back or first patch a few bytes of a good file. Two kinds of offset meet here: those
 * stored in the records are relative to a chunk's data, while objectAt, modelAt and motionAt,
 * which the lookup functions take, count from the start of the file.
 */
#include "lib3d/nbbundle.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Builds bundle files chunk by chunk.
class Writer {
  public:
    // The chunk chain starts at offset 8, after eight bytes left zero here, so the first chunk's
    // size field is at offset 12.
    Writer() { bytes.resize(8, 0); }
    size_t Here() const { return bytes.size(); }
    void U16(uint16_t v) { Put(&v, 2); }
    void U32(uint32_t v) { Put(&v, 4); }
    void F32(float v) { Put(&v, 4); }
    // Opens a chunk; returns the offset of its header.
    size_t Open(uint16_t type) {
        // Callers keep this offset and not a pointer, because a growing vector may move its
        // storage.
        size_t at = Here();
        U16(type);
        U16(0);
        U32(0);
        return at;
    }
    // Closes a chunk: stores its data size and pads to the next 4-byte boundary.
    void Close(size_t at) {
        // The 8 is the header, and the size is taken before padding: five data bytes store 5,
        // although the next chunk starts 16 bytes after this header.
        uint32_t size = static_cast<uint32_t>(Here() - at - 8);
        std::memcpy(&bytes[at + 4], &size, 4);
        while (Here() % 4)
            bytes.push_back(0xEE);
    }
    void End() { Open(0); }
    std::vector<uint8_t> bytes;

  private:
    void Put(const void* p, size_t n) {
        auto* b = static_cast<const uint8_t*>(p);
        bytes.insert(bytes.end(), b, b + n);
    }
};

// Null means the file was refused. The bundle must not depend on the input bytes afterwards, since
// some tests pass a temporary vector that is gone once the calling statement ends.
NbBundlePtr Parse(const std::vector<uint8_t>& b) {
    return ParseNbBundle(b.data(), b.size());
}

// A terminator straight after the leading eight bytes makes a valid, empty file, so the result is
// a bundle with zero counts and not null.
TEST(NbBundle, FirstChunkOfTypeZeroParsesToNothing) {
    Writer w;
    w.End();
    auto b = Parse(w.bytes);
    ASSERT_NE(b, nullptr);
    NbBundleCounts c = NbBundleCount(*b);
    EXPECT_EQ(c.objects + c.models + c.motions, 0);
}

TEST(NbBundle, NextChunkFollowsThePaddedSize) {
    Writer w;
    size_t at = w.Open(9); // a skipped type
    for (int i = 0; i < 5; ++i)
        w.bytes.push_back(0xAB);
    w.Close(at);
    ASSERT_EQ(w.Here(), at + 16); // (5 + 11) & ~3
    w.End();
    EXPECT_NE(Parse(w.bytes), nullptr);
}

// A model chunk: one model (3 points, one triangle set) and two objects, the first with the model
// and the second as its child.
std::vector<uint8_t> ModelBundle(uint32_t* objectAt, uint32_t* modelAt) {
    Writer w;
    size_t chunk = w.Open(1);
    // The offsets stored in the records below count from here, file offset 16: the eight leading
    // bytes plus this chunk's header.
    const uint32_t base = static_cast<uint32_t>(w.Here());
    size_t points = w.Open(8); // raw data in a sub-chunk of a skipped type
    const uint32_t pointsAt = static_cast<uint32_t>(w.Here()) - base;
    for (int i = 0; i < 9; ++i)
        w.F32(static_cast<float>(i));
    const uint32_t indicesAt = static_cast<uint32_t>(w.Here()) - base;
    // Three indices form the triangle; the fourth value fills up the last 4-byte word.
    w.U16(0), w.U16(1), w.U16(2), w.U16(0);
    w.Close(points);
    size_t sets = w.Open(5);
    const uint32_t setAt = static_cast<uint32_t>(w.Here()) - base;
    // A zero offset stands for null, so the attribute and UV lists must come out as null pointers.
    w.U16(0x0003), w.U16(1), w.U32(indicesAt), w.U32(0), w.U32(0), w.U32(0), w.U32(0);
    w.Close(sets);
    size_t models = w.Open(6);
    *modelAt = static_cast<uint32_t>(w.Here());
    w.U32(pointsAt), w.U32(0), w.U32(3), w.U32(setAt), w.U32(0), w.U16(1), w.U16(0);
    w.F32(1), w.F32(2), w.F32(3), w.F32(10);
    w.Close(models);
    size_t objects = w.Open(7);
    *objectAt = static_cast<uint32_t>(w.Here());
    // An object record takes 52 bytes: with the first at file offset 156 the second starts at 208,
    // which is stored as 192.
    const uint32_t second = *objectAt + 52 - base;
    // Later tests patch this record by position: the model offset is at 4, the child at 44 and the
    // sibling at 48.
    w.U32(0x10), w.U32(*modelAt - base), w.F32(1), w.F32(2), w.F32(3), w.U32(0x4000), w.U32(0), w.U32(0);
    w.F32(1), w.F32(1), w.F32(1), w.U32(second), w.U32(0);
    w.U32(0), w.U32(0), w.F32(0), w.F32(5), w.F32(0), w.U32(0), w.U32(0), w.U32(0);
    w.F32(2), w.F32(2), w.F32(2), w.U32(0), w.U32(0);
    w.Close(objects);
    w.Close(chunk);
    w.End();
    return w.bytes;
}

TEST(NbBundle, ModelTreesComeOutNativeWithNullOffsetsKeptNull) {
    uint32_t objectAt, modelAt;
    auto b = Parse(ModelBundle(&objectAt, &modelAt));
    ASSERT_NE(b, nullptr);
    OBJECT* root = NbBundleObject(*b, objectAt);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->model, NbBundleModel(*b, modelAt));
    EXPECT_EQ(root->ang.x, 0x4000);
    EXPECT_EQ(root->sibling, nullptr);
    ASSERT_NE(root->child, nullptr);
    EXPECT_EQ(root->child->pos.y, 5.0f);
    EXPECT_EQ(root->child->model, nullptr);
    EXPECT_EQ(root->child->child, nullptr);
    MODEL* m = root->model;
    EXPECT_EQ(m->pointCount, 3u);
    // The nine floats were written as 0 to 8, so point 2 is (6, 7, 8).
    EXPECT_EQ(m->points[2].z, 8.0f);
    EXPECT_EQ(m->normals, nullptr);
    EXPECT_EQ(m->radius, 10.0f);
    ASSERT_EQ(m->meshsetCount, 1);
    EXPECT_EQ(m->meshsets[0].indices[2], 2);
    EXPECT_EQ(m->meshsets[0].attrs, nullptr);
    EXPECT_EQ(m->meshsets[0].uvs, nullptr);
}

TEST(NbBundle, ObjectLinksThatLoopAreRefusedWhileSharedSubtreesStay) {
    uint32_t objectAt, modelAt;
    const std::vector<uint8_t> good = ModelBundle(&objectAt, &modelAt);
    uint32_t secondRel;
    std::memcpy(&secondRel, &good[objectAt + 44], 4);
    const uint32_t firstRel = secondRel - 52; // object 0 relative to the chunk's data
    struct Link {
        int object;     // 0 or 1
        uint32_t field; // 44 child, 48 sibling
        uint32_t target;
    };
    // Following child and sibling links from a node must not lead back to it. Reaching object 1
    // twice from object 0, once as child and once as sibling, is no loop and stays accepted.
    struct Case {
        const char* what;
        std::vector<Link> links;
        bool accepted;
    } cases[] = {
        {"object 0 is its own child", {{0, 44, firstRel}}, false},
        {"object 0 is its own sibling", {{0, 48, firstRel}}, false},
        {"object 1 leads back to object 0", {{1, 48, firstRel}}, false},
        {"object 1 is its own child", {{1, 44, secondRel}}, false},
        {"object 1 as both child and sibling of 0", {{0, 48, secondRel}}, true},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so that links patched in an earlier one do not carry over.
        std::vector<uint8_t> bytes = good;
        for (const Link& l : c.links)
            std::memcpy(&bytes[objectAt + 52 * l.object + l.field], &l.target, 4);
        testing::internal::CaptureStderr();
        const bool accepted = Parse(bytes) != nullptr;
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(accepted, c.accepted) << c.what;
        // The log is checked as well, so that a refusal for some other reason does not pass as
        // loop detection.
        if (!c.accepted) {
            EXPECT_NE(log.find("object links form a loop"), std::string::npos) << c.what << ": " << log;
        }
    }
}

// A motion chunk with one track block (K = 2, W = 8: two tracks) and one motion using it.
std::vector<uint8_t> MotionBundle(uint32_t k, uint32_t* motionAt) {
    Writer w;
    size_t chunk = w.Open(3);
    const uint32_t base = static_cast<uint32_t>(w.Here());
    size_t blocks = w.Open(3);
    const uint32_t first = static_cast<uint32_t>(w.Here());
    w.U32(8), w.U32(k);
    const uint32_t tracksAt = static_cast<uint32_t>(w.Here());
    // Track 0: position keys at `keys`, no angle keys; track 1: no keys at all.
    const uint32_t keysOffset = tracksAt + 32 + 8 - base; // in the sub-chunk after this one
    // Each track stores its key offsets first and its counts after them: track 0 has offsets
    // (keys, 0) and counts (2, 7). Parsing turns this into pairs, {keys, 2} and {null, 7}.
    w.U32(keysOffset), w.U32(0), w.U32(2), w.U32(7);
    w.U32(0), w.U32(0), w.U32(0), w.U32(0);
    w.Close(blocks);
    size_t keys = w.Open(9);
    for (int i = 0; i < 2; ++i)
        w.U32(i * 10), w.F32(1), w.F32(2), w.F32(3);
    w.Close(keys);
    size_t motions = w.Open(4);
    *motionAt = static_cast<uint32_t>(w.Here());
    // Unlike the key offsets, this one counts from the data of the track block's own sub-chunk. It
    // comes to 8, just past the two leading words.
    w.U32(tracksAt - (base + 8)), w.U32(30), w.U16(kMotionPosition | kMotionAngles), w.U16(2);
    w.Close(motions);
    (void)first;
    w.Close(chunk);
    w.End();
    return w.bytes;
}

TEST(NbBundle, TrackBlockRelocatesKeyListsAndKeepsCounts) {
    uint32_t motionAt;
    auto b = Parse(MotionBundle(2, &motionAt));
    ASSERT_NE(b, nullptr);
    MOTION* m = NbBundleMotion(*b, motionAt);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->frameCount, 30u);
    EXPECT_EQ(NbBundleCount(*b).tracks, 2);
    const MOTION_KEYS* t = m->tracks;
    ASSERT_NE(t[0].keys, nullptr);
    EXPECT_EQ(t[0].count, 2u);
    EXPECT_EQ(static_cast<const KEY_VECTOR*>(t[0].keys)[1].frame, 10u);
    EXPECT_EQ(t[1].keys, nullptr); // the angle slot of track 0 is null
    EXPECT_EQ(t[1].count, 7u);     // but its count is kept
    EXPECT_EQ(t[2].keys, nullptr);
    EXPECT_EQ(t[3].keys, nullptr);
}

TEST(NbBundle, MalformedFilesAreRefused) {
    uint32_t objectAt, modelAt, motionAt;
    const std::vector<uint8_t> model = ModelBundle(&objectAt, &modelAt);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases;
    // Cutting the last 8 bytes removes the terminating chunk and leaves the model chunk whole.
    cases.push_back({"truncated chain", std::vector<uint8_t>(model.begin(), model.end() - 8)});
    {
        auto b = model;
        uint32_t huge = 0x7fff0000;
        std::memcpy(&b[12], &huge, 4); // the model chunk's size
        cases.push_back({"chunk past the end", b});
    }
    {
        auto b = model;
        // The model chunk holds 244 bytes of data, far less than this offset.
        uint32_t far = 0x100000;
        std::memcpy(&b[modelAt], &far, 4); // the model's points offset
        cases.push_back({"offset past the chunk", b});
    }
    {
        auto b = model;
        // The model record sits at 92 in the chunk's data. Offset 4 is inside the chunk too, so a
        // range check alone would let it through.
        uint32_t bad = 4;
        std::memcpy(&b[objectAt + 4], &bad, 4); // model offset that is no model record
        cases.push_back({"object names no model", b});
    }
    // Apart from K this is the file that the track block test accepts, so the count alone must
    // cause the refusal.
    cases.push_back({"kind count 5", MotionBundle(5, &motionAt)});
    cases.push_back({"too short", {1, 2, 3}});
    for (const Case& c : cases)
        EXPECT_EQ(Parse(c.bytes), nullptr) << c.what;
}

} // namespace
