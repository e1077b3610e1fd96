/*
 * Turns a chunked binary file image into linked objects, models and motions that live in one
 * NbBundle. Parser::Run walks the top-level chunks and copies records and their lists into the
 * bundle, noting object links and motion track references as file offsets. Once the chain has
 * ended, LinkObjects turns the object offsets into pointers and refuses loops, and BuildMotions
 * expands the track blocks into key slots. Reads are unchecked in the small accessors, so a range
 * test has to come before them. Any failure logs a reason and drops the whole bundle; the lookup
 * functions then find records by their offset in the file.
 */
#include "lib3d/nbbundle.h"

#include "host/debuglog.h"

#include <cstring>
#include <deque>
#include <map>
#include <unordered_map>
#include <vector>

// Owns the parsed data. Deques are used because appending to them does not move existing elements,
// so pointers to objects, models, motions and inner lists stay valid while parsing goes on. The
// maps are keyed by a record's offset from the start of the file, not from its chunk.
struct NbBundle {
    std::deque<OBJECT> objects;
    std::deque<MODEL> models;
    std::deque<std::vector<VECTOR>> vectors;
    std::deque<std::vector<MESHSET>> meshsetArrays;
    std::deque<std::vector<MATERIAL>> materialArrays;
    std::deque<std::vector<int16_t>> indexLists;
    std::deque<std::vector<uint32_t>> wordLists;
    std::deque<std::vector<MESHSET_UV>> uvLists;
    std::deque<MOTION> motions;
    std::deque<std::vector<MOTION_KEYS>> trackArrays;
    std::deque<std::vector<KEY_VECTOR>> vectorKeys;
    std::deque<std::vector<KEY_ANGLE>> angleKeys;
    std::deque<std::vector<KEY_QUAT>> quatKeys;
    std::deque<std::vector<KEY_ONE>> oneKeys;
    std::map<uint32_t, OBJECT*> objectAt;
    std::map<uint32_t, MODEL*> modelAt;
    std::map<uint32_t, MOTION*> motionAt;
    int meshsetCount = 0;
    int trackCount = 0;
};

void NbBundleDeleter::operator()(NbBundle* bundle) const {
    // Deleting needs the complete type, which is defined in this file.
    delete bundle;
}

namespace {

constexpr uint32_t kChunkHeader = 8;
constexpr uint32_t kMeshsetRecord = 24;
constexpr uint32_t kModelRecord = 40;
constexpr uint32_t kObjectRecord = 52;
constexpr uint32_t kMotionRecord = 12;
constexpr uint32_t kMaterialRecord = 20;

// A byte range of the file: [begin, end).
struct Range {
    uint32_t begin, end;
    // Testing at <= end first keeps end - at from wrapping. For the range 100 to 120, offset 112
    // holds 8 bytes but not 9, and offset 120 holds an empty list.
    bool Holds(uint64_t at, uint64_t bytes) const { return at >= begin && at <= end && bytes <= end - at; }
};

// A run of tracks with the same layout. One track is K key-list offsets followed by K key counts,
// hence 2K words.
struct TrackBlock {
    uint32_t tracksBegin; // file offset of the first track
    uint32_t trackWords;  // 2K
    uint32_t trackCount;
    uint32_t kinds; // K
};

// Links of one object as read from the file. They stay offsets until the chunks have been read,
// because a record may name one that comes later.
struct ObjectLinks {
    OBJECT* object;
    uint32_t at; // file offset of the record
    uint32_t base, model, child, sibling;
};

// A motion waiting for its tracks, which BuildMotions looks up after the chunk walk, so the track
// block may follow the record in the file.
struct MotionRecord {
    MOTION* motion;
    uint32_t chunkBase; // data of the motion chunk
    uint32_t tracks;    // offset relative to chunkBase + 8
};

class Parser {
  public:
    // The narrowing loses nothing because ParseNbBundle refuses sizes above 0x7fffffff; the same
    // limit keeps sums of checked offsets within 32 bits.
    Parser(const uint8_t* data, size_t size) : data_(data), size_(static_cast<uint32_t>(size)) {}

    bool Run(NbBundle& out);

  private:
    // Copies bytes instead of casting the pointer, so the offset need not be aligned. There is no
    // bounds check here: the caller must have tested the range.
    uint32_t U32(uint32_t at) const {
        uint32_t v;
        std::memcpy(&v, data_ + at, 4);
        return v;
    }
    uint16_t U16(uint32_t at) const { return static_cast<uint16_t>(data_[at] | data_[at + 1] << 8); }
    int32_t S32(uint32_t at) const { return static_cast<int32_t>(U32(at)); }
    float F32(uint32_t at) const {
        float v;
        std::memcpy(&v, data_ + at, 4);
        return v;
    }
    VECTOR Vec(uint32_t at) const { return {F32(at), F32(at + 4), F32(at + 8)}; }

    // Returns false so that a caller can log and give up in one return statement.
    bool Fail(const char* why, uint32_t at) {
        host::OutputDebugFormat("ParseNbBundle: %s at byte %u\n", why, at);
        return false;
    }
    // Walks the sub-chunks of a parent's data range, calling visit(type, dataRange) for each.
    template <typename Visit> bool ForEachSub(Range parent, Visit visit);

    bool ModelChunk(Range data);
    bool MotionChunk(Range data, uint16_t type);
    bool ReadModel(uint32_t at, uint32_t base, Range chunk);
    bool ReadMeshsets(MODEL& model, uint32_t offset, uint32_t base, Range chunk);
    template <typename T>
    T* CopyList(std::deque<std::vector<T>>& store, uint32_t at, uint32_t count, uint32_t stride, Range chunk,
                T (Parser::*read)(uint32_t) const);
    bool LinkObjects();
    bool CheckObjectLoops();
    bool BuildMotions();
    bool CopyKeys(uint32_t kind, uint32_t at, uint32_t count, Range chunk, MOTION_KEYS& out);

    KEY_VECTOR KeyVector(uint32_t at) const { return {U32(at), F32(at + 4), F32(at + 8), F32(at + 12)}; }
    KEY_ANGLE KeyAngle(uint32_t at) const { return {U32(at), S32(at + 4), S32(at + 8), S32(at + 12)}; }
    KEY_QUAT KeyQuat(uint32_t at) const {
        return {U32(at), F32(at + 4), F32(at + 8), F32(at + 12), F32(at + 16)};
    }
    KEY_ONE KeyOne(uint32_t at) const { return {U32(at), S32(at + 4)}; }
    VECTOR VecAt(uint32_t at) const { return Vec(at); }
    int16_t S16At(uint32_t at) const { return static_cast<int16_t>(U16(at)); }
    uint32_t U32At(uint32_t at) const { return U32(at); }
    MESHSET_UV UvAt(uint32_t at) const {
        return {static_cast<int16_t>(U16(at)), static_cast<int16_t>(U16(at + 2))};
    }

    // Borrowed from the caller for the length of the parse; the bundle receives copies, not
    // pointers into this buffer.
    const uint8_t* data_;
    uint32_t size_;
    NbBundle* out_ = nullptr;
    std::vector<ObjectLinks> objectLinks_;
    std::vector<TrackBlock> blocks_;
    // Runs parallel to blocks_: the same index names a block and its chunk, so both must be
    // appended together.
    std::vector<Range> blockChunks_; // the motion chunk each block belongs to
    std::vector<MotionRecord> motionRecords_;
    std::vector<Range> motionChunks_;
};

// Adds the 8-byte header and rounds the file offset up to a multiple of 4: a chunk at 8 with 10
// data bytes ends at 26, so the next starts at 28.
uint32_t NextChunk(uint32_t start, uint32_t size) {
    return static_cast<uint32_t>((static_cast<uint64_t>(start) + size + 11) & ~static_cast<uint64_t>(3));
}

// The body runs before any end test, so a parent without a single sub-chunk header is refused.
// When visit returns false the walk stops without a message of its own, so the visitor has to
// report the reason.
template <typename Visit> bool Parser::ForEachSub(Range parent, Visit visit) {
    uint32_t at = parent.begin;
    do {
        if (!parent.Holds(at, kChunkHeader)) return Fail("sub-chunk header outside its chunk", at);
        const uint16_t type = U16(at);
        const uint32_t size = U32(at + 4);
        if (!parent.Holds(at + kChunkHeader, size)) return Fail("sub-chunk data outside its chunk", at);
        if (!visit(type, Range{at + kChunkHeader, at + kChunkHeader + size})) return false;
        // Same rounding as NextChunk, kept in 64 bits until it is compared with the parent's end.
        // Padding may carry it past that end, which finishes the walk normally.
        const uint64_t next = (static_cast<uint64_t>(at) + size + 11) & ~static_cast<uint64_t>(3);
        if (next >= parent.end) break;
        at = static_cast<uint32_t>(next);
    } while (true);
    return true;
}

// Copies count records of stride bytes, decoding each with the given accessor. The stride is the
// size in the file and need not equal sizeof(T). A null result means the list is out of range,
// which is why an empty list must still return a non-null pointer.
template <typename T>
T* Parser::CopyList(std::deque<std::vector<T>>& store, uint32_t at, uint32_t count, uint32_t stride,
                    Range chunk, T (Parser::*read)(uint32_t) const) {
    // The length is multiplied in 64 bits so that a huge count cannot wrap to a small one, and it
    // is tested before anything is allocated.
    if (!chunk.Holds(at, static_cast<uint64_t>(count) * stride)) return nullptr;
    std::vector<T>& list = store.emplace_back();
    list.reserve(count > 0 ? count : 1); // a non-null list even when empty
    for (uint32_t i = 0; i < count; ++i)
        list.push_back((this->*read)(at + i * stride));
    return list.data();
}

bool Parser::Run(NbBundle& out) {
    out_ = &out;
    // The chunk chain starts at byte 8; the bytes before it are not examined.
    uint32_t at = 8;
    Range file{0, size_};
    for (;;) {
        // Only the type word is required at this point, so a terminating zero may be the last two
        // bytes of the file without a full header.
        if (!file.Holds(at, 2)) return Fail("chunk chain runs past the end of the file", at);
        const uint16_t type = U16(at);
        if (type == 0) break;
        if (!file.Holds(at, kChunkHeader)) return Fail("chunk header past the end of the file", at);
        const uint32_t size = U32(at + 4);
        if (!file.Holds(at + kChunkHeader, size)) return Fail("chunk data past the end of the file", at);
        Range data{at + kChunkHeader, at + kChunkHeader + size};
        // Types other than 1, 3 and 4 are stepped over using their size.
        if (type == 1 && !ModelChunk(data)) return false;
        if ((type == 3 || type == 4) && !MotionChunk(data, type)) return false;
        at = NextChunk(at, size);
    }
    // Both steps need the offset maps and track blocks of the whole file, so they cannot run
    // inside the chunk loop.
    return LinkObjects() && BuildMotions();
}

// Offsets in the records count from the start of this chunk's data. ReadModel gets the whole chunk
// as its range, not the sub-chunk, because a model's lists may lie in other sub-chunks.
bool Parser::ModelChunk(Range chunk) {
    const uint32_t base = chunk.begin;
    return ForEachSub(chunk, [&](uint16_t type, Range sub) {
        if (type == 6) {
            // With whole records guaranteed, the loop below can read each one without further
            // range tests.
            if ((sub.end - sub.begin) % kModelRecord != 0)
                return Fail("model records do not fill their chunk", sub.begin);
            for (uint32_t r = sub.begin; r < sub.end; r += kModelRecord)
                if (!ReadModel(r, base, chunk)) return false;
        } else if (type == 7) {
            if ((sub.end - sub.begin) % kObjectRecord != 0)
                return Fail("object records do not fill their chunk", sub.begin);
            for (uint32_t r = sub.begin; r < sub.end; r += kObjectRecord) {
                OBJECT& o = out_->objects.emplace_back();
                o.flags = U32(r);
                o.model = nullptr;
                o.pos = Vec(r + 8);
                o.ang = {S32(r + 20), S32(r + 24), S32(r + 28)};
                o.scl = Vec(r + 32);
                o.child = nullptr;
                o.sibling = nullptr;
                // Keyed by file offset, the form in which LinkObjects resolves child and sibling
                // links. The pointers themselves stay null until then.
                out_->objectAt[r] = &o;
                objectLinks_.push_back({&o, r, base, U32(r + 4), U32(r + 44), U32(r + 48)});
            }
        }
        return true; // polygon sets (5) are read through the models that use them
    });
}

// Reads one 40-byte model record and copies its lists. An offset of 0 means that the list is
// absent and leaves a null pointer; any other offset must lie inside the chunk.
bool Parser::ReadModel(uint32_t r, uint32_t base, Range chunk) {
    MODEL& m = out_->models.emplace_back();
    m = MODEL{};
    const uint32_t points = U32(r), normals = U32(r + 4), meshsets = U32(r + 12), materials = U32(r + 16);
    m.pointCount = U32(r + 8);
    m.meshsetCount = U16(r + 20);
    m.materialCount = U16(r + 22);
    m.centre = Vec(r + 24);
    m.radius = F32(r + 36);
    // If base + points wraps in 32 bits, the sum is below base, where the chunk begins, so
    // CopyList refuses it.
    if (points != 0 &&
        !(m.points = CopyList(out_->vectors, base + points, m.pointCount, 12, chunk, &Parser::VecAt)))
        return Fail("model points outside the chunk", r);
    // Normals share the point count; the record has no separate number for them.
    if (normals != 0 &&
        !(m.normals = CopyList(out_->vectors, base + normals, m.pointCount, 12, chunk, &Parser::VecAt)))
        return Fail("model normals outside the chunk", r);
    if (materials != 0) {
        if (!chunk.Holds(static_cast<uint64_t>(base) + materials,
                         static_cast<uint64_t>(m.materialCount) * kMaterialRecord))
            return Fail("model materials outside the chunk", r);
        std::vector<MATERIAL>& list = out_->materialArrays.emplace_back(m.materialCount);
        for (uint32_t i = 0; i < m.materialCount; ++i) {
            const uint32_t at = base + materials + i * kMaterialRecord;
            list[i] = {U32(at), U32(at + 4), F32(at + 8), U32(at + 12), U32(at + 16)};
        }
        m.materials = list.data();
    }
    if (meshsets != 0 && !ReadMeshsets(m, meshsets, base, chunk)) return false;
    // Registered under its own offset so that objects can name it, whatever the order of the
    // sub-chunks.
    out_->modelAt[r] = &m;
    return true;
}

// Reads the model's polygon sets. The index list comes first, because its corner count gives the
// length of the normal, colour and texture coordinate lists, which the file does not state.
bool Parser::ReadMeshsets(MODEL& model, uint32_t offset, uint32_t base, Range chunk) {
    const uint64_t first = static_cast<uint64_t>(base) + offset;
    if (!chunk.Holds(first, static_cast<uint64_t>(model.meshsetCount) * kMeshsetRecord))
        return Fail("polygon sets outside the chunk", static_cast<uint32_t>(first));
    // Sized once and not grown afterwards, so the references taken in the loop and the pointer
    // stored in the model stay valid.
    std::vector<MESHSET>& sets = out_->meshsetArrays.emplace_back(model.meshsetCount);
    for (uint32_t i = 0; i < model.meshsetCount; ++i) {
        const uint32_t r = static_cast<uint32_t>(first) + i * kMeshsetRecord;
        MESHSET& s = sets[i];
        s = MESHSET{};
        s.typeMat = U16(r);
        s.count = U16(r + 2);
        const uint32_t indices = U32(r + 4), attrs = U32(r + 8), normals = U32(r + 12), colors = U32(r + 16),
                       uvs = U32(r + 20);
        // The index list's length follows from the polygon kind: 3 or 4 corners per polygon, or a count
        // word before each strip.
        uint32_t words = 0, corners = 0;
        const uint16_t kind = s.typeMat & kMeshKindMask;
        if (indices != 0) {
            const uint64_t list = static_cast<uint64_t>(base) + indices;
            if (kind == kMeshTriangles || kind == kMeshQuads) {
                corners = static_cast<uint32_t>(s.count) * (kind == kMeshTriangles ? 3 : 4);
                words = corners;
            } else {
                // Finds the list's length by stepping from one count word to the next. Two strips
                // with counts 5 and 4 give words = 6 + 5 = 11 and corners = 9.
                for (uint32_t p = 0; p < s.count; ++p) {
                    // Each count word is tested before it is read, since the previous strip's
                    // length may have led outside the chunk.
                    if (!chunk.Holds(list + 2ull * words, 2)) return Fail("strip list outside the chunk", r);
                    // The low 14 bits are the strip's length. The upper two are not part of it but
                    // stay in the copied list: 0x8005 counts as 5.
                    const uint32_t n = U16(static_cast<uint32_t>(list + 2ull * words)) & 0x3fff;
                    words += 1 + n;
                    corners += n;
                }
            }
            if (!(s.indices = CopyList(out_->indexLists, static_cast<uint32_t>(list), words, 2, chunk,
                                       &Parser::S16At)))
                return Fail("polygon list outside the chunk", r);
        }
        // Attributes come one per polygon, unlike the lists below, which have one entry per
        // corner. Without an index list corners is 0, so those lists come out empty.
        if (attrs != 0 &&
            !(s.attrs = CopyList(out_->wordLists, base + attrs, s.count, 4, chunk, &Parser::U32At)))
            return Fail("polygon attributes outside the chunk", r);
        if (normals != 0 &&
            !(s.normals = CopyList(out_->vectors, base + normals, corners, 12, chunk, &Parser::VecAt)))
            return Fail("polygon normals outside the chunk", r);
        if (colors != 0 &&
            !(s.colors = CopyList(out_->wordLists, base + colors, corners, 4, chunk, &Parser::U32At)))
            return Fail("vertex colours outside the chunk", r);
        if (uvs != 0 && !(s.uvs = CopyList(out_->uvLists, base + uvs, corners, 4, chunk, &Parser::UvAt)))
            return Fail("texture coordinates outside the chunk", r);
        ++out_->meshsetCount;
    }
    model.meshsets = sets.data();
    return true;
}

// Collects track blocks and motion records without connecting them. Reference records, found in
// chunks of type 4, are range-checked but not stored.
bool Parser::MotionChunk(Range chunk, uint16_t chunkType) {
    const uint32_t base = chunk.begin;
    return ForEachSub(chunk, [&](uint16_t type, Range sub) {
        if (type == 3) {
            uint32_t at = sub.begin;
            // Blocks follow one another without padding, each an 8-byte head and w words.
            while (at < sub.end) {
                if (!sub.Holds(at, 8)) return Fail("track block head outside its chunk", at);
                const uint32_t w = U32(at), k = U32(at + 4);
                // Has to come before the remainder test below, where k = 0 would divide by zero.
                if (k < 1 || k > 4) return Fail("track block with a kind count outside 1 to 4", at);
                if (!sub.Holds(at + 8ull, 4ull * w) || w % (2 * k) != 0)
                    return Fail("track block words do not fit its chunk", at);
                // A block of w = 12 words with k = 2 has 4 words per track and so 3 tracks.
                blocks_.push_back({at + 8, 2 * k, w / (2 * k), k});
                blockChunks_.push_back(chunk);
                at += 8 + 4 * w;
            }
        } else if (type == 4) {
            if ((sub.end - sub.begin) % kMotionRecord != 0)
                return Fail("motion records do not fill their chunk", sub.begin);
            for (uint32_t r = sub.begin; r < sub.end; r += kMotionRecord) {
                MOTION& m = out_->motions.emplace_back();
                // Stays null when the record's track offset is 0; otherwise BuildMotions fills it
                // in.
                m.tracks = nullptr;
                m.frameCount = U32(r + 4);
                m.kinds = U16(r + 8);
                m.slotsMode = U16(r + 10);
                out_->motionAt[r] = &m;
                motionRecords_.push_back({&m, base, U32(r)});
                motionChunks_.push_back(chunk);
            }
        } else if (type == 2 && chunkType == 4) {
            if ((sub.end - sub.begin) % 8 != 0)
                return Fail("reference records do not fill their chunk", sub.begin);
            for (uint32_t r = sub.begin; r < sub.end; r += 8) {
                const uint32_t offset = U32(r + 4);
                if (offset != 0 && !chunk.Holds(static_cast<uint64_t>(base) + offset, 1))
                    return Fail("reference outside its chunk", r);
            }
        }
        return true;
    });
}

// Resolves offsets through the maps, so a link must name the exact start of a record; one that
// points into the middle of a record fails. An offset of 0 leaves the pointer null.
bool Parser::LinkObjects() {
    for (const ObjectLinks& l : objectLinks_) {
        if (l.model != 0) {
            auto it = out_->modelAt.find(l.base + l.model);
            if (it == out_->modelAt.end()) return Fail("object names no model record", l.base + l.model);
            l.object->model = it->second;
        }
        for (auto [offset, slot] :
             {std::pair{l.child, &l.object->child}, std::pair{l.sibling, &l.object->sibling}}) {
            if (offset == 0) continue;
            auto it = out_->objectAt.find(l.base + offset);
            if (it == out_->objectAt.end())
                return Fail("object link names no object record", l.base + offset);
            *slot = it->second;
        }
    }
    // The loop check follows the finished pointers, so it can run only after the links are set.
    return CheckObjectLoops();
}

// The tree walks follow child and sibling links until they meet null, so a loop through them (an object
// that is its own child or sibling, or any longer ring) would never end: such a bundle is refused. Shared
// subtrees are allowed. Depth-first, without recursion, over the objects in file order.
bool Parser::CheckObjectLoops() {
    // kOnPath marks a node whose links are still being followed, so meeting it again closes a
    // loop. kDone marks a finished node; reaching it by another route is a shared subtree and is
    // skipped. If A's child is B and B's sibling is A, A is still kOnPath when B's sibling link is
    // followed, and the bundle is refused.
    enum : uint8_t { kUnseen, kOnPath, kDone };
    const size_t n = objectLinks_.size();
    std::unordered_map<const OBJECT*, size_t> index;
    index.reserve(n);
    for (size_t i = 0; i < n; ++i)
        index.emplace(objectLinks_[i].object, i);
    std::vector<uint8_t> state(n, kUnseen);
    struct Step {
        size_t node;
        int edge; // 0: child next, 1: sibling next, 2: both done
    };
    std::vector<Step> path;
    for (size_t root = 0; root < n; ++root) {
        if (state[root] != kUnseen) continue;
        state[root] = kOnPath;
        path.push_back({root, 0});
        while (!path.empty()) {
            Step& top = path.back();
            if (top.edge == 2) {
                state[top.node] = kDone;
                path.pop_back();
                continue;
            }
            const OBJECT* o = objectLinks_[top.node].object;
            const OBJECT* next = top.edge == 0 ? o->child : o->sibling;
            // Advanced before the push below, which may reallocate path and leave top dangling. It
            // also makes the step resume with its next link when the walk returns to it.
            ++top.edge;
            if (next == nullptr) continue;
            // The lookup cannot miss: links point to objects from objectAt, and each of those was
            // added to objectLinks_ as well.
            const size_t j = index.at(next);
            if (state[j] == kOnPath) return Fail("object links form a loop", objectLinks_[j].at);
            if (state[j] == kUnseen) {
                state[j] = kOnPath;
                path.push_back({j, 0});
            }
        }
    }
    return true;
}

// The kind of each slot of a track: position, angles (or quaternion), scale, then the rest in bit order.
int SlotKinds(uint16_t kinds, uint32_t out[16]) {
    int n = 0;
    uint32_t left = kinds;
    auto take = [&](uint32_t bit) {
        if (left & bit) {
            out[n++] = bit;
            left &= ~bit;
        }
    };
    take(kMotionPosition);
    // When both rotation bits are set, the angles take the second slot and the quaternion is
    // picked up later by the bit loop.
    if (kinds & kMotionAngles)
        take(kMotionAngles);
    else
        take(kMotionQuaternion);
    take(kMotionScale);
    for (uint32_t bit = 1; bit <= 0x8000; bit <<= 1)
        take(bit);
    return n;
}

// Picks the key layout from the slot's kind: a frame word followed by three values (16 bytes),
// four (20 bytes) or one (8 bytes). An empty list succeeds, because CopyList returns null only for
// a bad range.
bool Parser::CopyKeys(uint32_t kind, uint32_t at, uint32_t count, Range chunk, MOTION_KEYS& out) {
    out.count = count;
    switch (kind) {
    case kMotionPosition:
    case kMotionScale:
    case kMotionDirection:
    case kMotionTarget:
        out.keys = CopyList(out_->vectorKeys, at, count, 16, chunk, &Parser::KeyVector);
        break;
    case kMotionAngles:
        out.keys = CopyList(out_->angleKeys, at, count, 16, chunk, &Parser::KeyAngle);
        break;
    case kMotionQuaternion:
        out.keys = CopyList(out_->quatKeys, at, count, 20, chunk, &Parser::KeyQuat);
        break;
    case kMotionRoll:
    case kMotionFieldOfView:
        out.keys = CopyList(out_->oneKeys, at, count, 8, chunk, &Parser::KeyOne);
        break;
    default:
        return Fail("motion kind that a bundle cannot carry", at);
    }
    return out.keys != nullptr || Fail("key list outside its chunk", at);
}

// Finds the track block that each motion's offset falls in and expands the tracks from there into
// MOTION_KEYS slots. Motions that share tracks in the file each get their own copies.
bool Parser::BuildMotions() {
    for (size_t i = 0; i < motionRecords_.size(); ++i) {
        const MotionRecord& rec = motionRecords_[i];
        // A motion without a track offset keeps its null tracks pointer and is not checked against
        // any block.
        if (rec.tracks == 0) continue;
        const uint64_t first = static_cast<uint64_t>(rec.chunkBase) + 8 + rec.tracks;
        const TrackBlock* block = nullptr;
        size_t blockIndex = 0;
        for (size_t b = 0; b < blocks_.size(); ++b) {
            const TrackBlock& tb = blocks_[b];
            const uint64_t end = tb.tracksBegin + 4ull * tb.trackWords * tb.trackCount;
            // The offset may name a later track of a block, but it must fall exactly on a track
            // boundary.
            if (first >= tb.tracksBegin && first < end &&
                (first - tb.tracksBegin) % (4ull * tb.trackWords) == 0) {
                block = &tb;
                blockIndex = b;
                break;
            }
        }
        if (block == nullptr) return Fail("motion names no track", static_cast<uint32_t>(first));
        uint32_t kinds[16];
        const int n = SlotKinds(rec.motion->kinds, kinds);
        // Both the number of kind bits and the slot count in slotsMode must equal the block's K,
        // otherwise the slots below would be read with the wrong stride or key type.
        if (static_cast<uint32_t>(n) != block->kinds ||
            (rec.motion->slotsMode & kMotionSlotMask) != block->kinds)
            return Fail("motion kinds do not match its tracks", static_cast<uint32_t>(first));
        // With K = 3 a track takes 24 bytes, so an offset 48 bytes into the block starts at track
        // 2.
        const uint32_t startTrack =
            static_cast<uint32_t>((first - block->tracksBegin) / (4ull * block->trackWords));
        // The motion record holds no track count, so the motion receives the tracks up to the end
        // of the block: from track 2 of 5, three remain.
        const uint32_t tracks = block->trackCount - startTrack;
        std::vector<MOTION_KEYS>& slots =
            out_->trackArrays.emplace_back(static_cast<size_t>(tracks) * block->kinds);
        const Range chunk = blockChunks_[blockIndex];
        for (uint32_t t = 0; t < tracks; ++t) {
            const uint32_t track = static_cast<uint32_t>(first) + t * 4 * block->trackWords;
            for (uint32_t k = 0; k < block->kinds; ++k) {
                // Offsets fill the first half of the track and counts the second, so slot k's
                // count lies K words after its offset.
                const uint32_t offset = U32(track + 4 * k);
                const uint32_t count = U32(track + 4 * (block->kinds + k));
                MOTION_KEYS& slot = slots[t * block->kinds + k];
                // A zero offset leaves null keys but keeps the count, so a reader must test the
                // pointer too, as HasKeys does in motionmatrix.cpp.
                slot = {nullptr, count};
                if (offset != 0 && !CopyKeys(kinds[k], rec.chunkBase + offset, count, chunk, slot))
                    return false;
            }
        }
        out_->trackCount += static_cast<int>(tracks);
        rec.motion->tracks = slots.data();
    }
    return true;
}

} // namespace

// Returns null when parsing fails, and the partly filled bundle is freed with its pointer. The
// result does not refer to data, so the caller may release the buffer afterwards. A size of 8
// passes the test here but fails in Run, which needs at least a type word at byte 8.
NbBundlePtr ParseNbBundle(const uint8_t* data, size_t size) {
    if (data == nullptr || size < 8 || size > 0x7fffffff) {
        host::OutputDebugText("ParseNbBundle: not a bundle (too short or too large)\n");
        return nullptr;
    }
    NbBundlePtr bundle(new NbBundle);
    Parser parser(data, size);
    if (!parser.Run(*bundle)) return nullptr;
    return bundle;
}

// The offset counts from the start of the file and must be that of the record itself; anything
// else gives null. The bundle keeps ownership, so the pointer is valid only as long as the bundle
// lives.
OBJECT* NbBundleObject(const NbBundle& bundle, uint32_t offset) {
    auto it = bundle.objectAt.find(offset);
    return it == bundle.objectAt.end() ? nullptr : it->second;
}

MODEL* NbBundleModel(const NbBundle& bundle, uint32_t offset) {
    auto it = bundle.modelAt.find(offset);
    return it == bundle.modelAt.end() ? nullptr : it->second;
}

MOTION* NbBundleMotion(const NbBundle& bundle, uint32_t offset) {
    auto it = bundle.motionAt.find(offset);
    return it == bundle.motionAt.end() ? nullptr : it->second;
}

// Tracks are summed per motion, so a track shared by two motions counts twice, and tracks that no
// motion reaches are left out.
NbBundleCounts NbBundleCount(const NbBundle& bundle) {
    return {static_cast<int>(bundle.objects.size()), static_cast<int>(bundle.models.size()),
            bundle.meshsetCount, static_cast<int>(bundle.motions.size()), bundle.trackCount};
}
