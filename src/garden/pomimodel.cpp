/*
 * Builds a private copy of a creature's model tree and changes that copy's parts, colours,
 * textures and vertex weights, so the source trees stay as they are. al_buildmodel copies the tree
 * for the record's type, lists its nodes in walk order, prepares the vertices and then runs the
 * shaping steps. The body work holds the root and the flat node array, whose indices are the node
 * numbers in the tables here. The record keeps type, part variants and tint, so these can be
 * applied again after al_freemodel has dropped the tree.
 */
#include "garden/pomimodel.h"

#include <cmath>
#include <cstring>

#include "gameheap.h"
#include "garden/pomibody.h"
#include "garden/pomiface.h"
#include "garden/pomiicon.h"
#include "garden/pomipose.h"
#include "garden/pomirecord.h"
#include "garden/pomishape.h"
#include "garden/pomisight.h"
#include "garden/pomitask.h"
#include "host/debuglog.h"
#include "lib3d/matrix.h"

namespace {

constexpr int32_t kWorkBlockBytes = 64;
constexpr uint32_t kVertexEnd = 0xFF;
constexpr int32_t kPolyEnd = 0xFF;
constexpr int32_t kTextureChunk = 8;
constexpr int32_t kStripFirst = 64;
// A texture word keeps its top two bits as flags and its low 13 bits as the number; bit 0x2000
// belongs to neither mask and is cleared on writing.
constexpr uint16_t kTexNumberMask = 0x1FFF;
constexpr uint16_t kTexFlagMask = 0xC000;
constexpr uint16_t kStripFlag = 0x4000;
// The copy's spare room (16-bit words) behind the measured list.
constexpr uint32_t kPlistSpare = 23;
// The longest list a walk of the content's data may take (words).
constexpr uint32_t kMaxListWords = 1u << 20;
// Three floats of position, then three of normal.
constexpr int32_t kVertexRecordFloats = 6;

// The part slots: two node numbers and two part columns each (-1: none).
struct PartSlot {
    const char* caption;
    int8_t nodes[2];
    int8_t columns[2];
};
// A column indexes the variant's row in the part model tables: slot 0 puts column 0 on node 3 and
// column 1 on node 10. The order must match the part bytes in the record, which are addressed by
// slot.
constexpr PartSlot kPartSlotTable[kPartSlots] = {
    {"ARM", {3, 10}, {0, 1}},     {"EAR", {24, 26}, {2, 3}},    {"FRHD", {29, -1}, {4, -1}},
    {"HORN", {30, 31}, {5, 6}},   {"REG", {6, 13}, {7, 8}},     {"TAIL", {8, -1}, {9, -1}},
    {"WING", {37, 39}, {10, 11}}, {"TONG", {28, -1}, {12, -1}},
};

// Words of alpha, red, green and blue from the top byte down. Entry 0 is opaque white and is the
// fallback for a tint out of range.
constexpr uint32_t kMaterialTintTable[kMaterialTints] = {
    0xFFFFFFFF, 0xFF3F3F3F, 0xFF7F7F7F, 0xFFFFFFFF, 0xFF7F7FFF, 0xFF7FFF7F, 0xFFFF7F7F,
    0xFFFF0000, 0xFF007FFF, 0xFF00C84C, 0xFFFF00C8, 0xFFFFC800, 0xFF00C8FF, 0xFFB080FF};

// Vertices of these nodes are carried through the joint into an ancestor's space before their
// distance is measured.
constexpr int8_t kFollowParent[] = {3, 6, 8, 10, 13, 18, 21, 23, 24, 25, 26, 27, 37, 39};
// These nodes take the tint and have their textures reset; kTexturedExtra has its textures reset
// but takes no tint.
constexpr int8_t kTexturedNodes[] = {1, 3, 6, 8, 10, 13, 16, 19, 22, 23, 24, 25, 26, 30, 31};
constexpr int8_t kTexturedExtra[] = {37, 39};
constexpr int32_t kWeightRefNode = 27;

bool InList(const int8_t* list, size_t n, int32_t v) {
    for (size_t i = 0; i < n; ++i)
        if (list[i] == v) return true;
    return false;
}

// The number of words a polygon chunk takes (0: the walk ends here: the end word, or a type without a
// size rule).
uint32_t ChunkWords(const int16_t* p, uint32_t left) {
    // The low byte of the first word is the type; the high byte holds flags and must not take part
    // in the comparison.
    const int32_t type = static_cast<uint16_t>(p[0]) & 0xFF;
    uint32_t words = 0;
    if (type == kPolyEnd) return 0;
    if (type < 8)
        words = 1;
    else if (type <= 16 || (type >= 24 && type <= 31))
        words = 2;
    else if (type == 17 || type == 18 || type == 20)
        words = 4;
    else if (type == 19 || type == 21 || type == 22)
        words = 6;
    else if (type == 23)
        words = 8;
    else if (type >= kStripFirst) {
        // The length sits in the second word, which may be read only if it lies inside the list. A
        // value of 10 makes 12 words with the two head words; the unsigned cast keeps large
        // lengths positive.
        if (left < 2) return 0;
        words = 2u + static_cast<uint16_t>(p[1]);
    } else
        return 0;
    // A chunk that would run past the remaining words counts as the end, so a walk cannot leave
    // the list.
    return words <= left ? words : 0;
}

// Visits every chunk of the copy's list until its end, an unknown type or the stored length.
template <typename Visit> void WalkChunks(PomiModelCopy* m, Visit visit) {
    if (m == nullptr || m->cnk.plist == nullptr) return;
    int16_t* p = m->cnk.plist;
    uint32_t left = m->plistWords;
    while (left > 0) {
        // The size is taken before the visitor runs, so a visitor may rewrite the chunk's words
        // without upsetting the step to the next one. A visitor that returns false stops the walk.
        const uint32_t n = ChunkWords(p, left);
        if (n == 0) return;
        if (!visit(p)) return;
        p += n;
        left -= n;
    }
}

int32_t ChunkType(const int16_t* p) {
    return static_cast<uint16_t>(p[0]) & 0xFF;
}

void SetTextureWord(int16_t* p, int32_t number) {
    // With an old word of 0x6005 and number 18 the result is 0x4012: flag 0x4000 stays, 0x2000
    // goes and the number is replaced.
    const uint16_t old = static_cast<uint16_t>(p[1]);
    p[1] = static_cast<int16_t>((old & kTexFlagMask) | (static_cast<uint32_t>(number) & kTexNumberMask));
}

// The measured size of a source list (the strips' room as the copy wants it) and its real length; false
// for a list without an end inside the walk's limit.
bool MeasureList(const int16_t* p, uint32_t* measured, uint32_t* real) {
    // m is the room the copy needs and r the position in the source; they drift apart at strip
    // chunks.
    uint32_t m = 0, r = 0;
    while (r < kMaxListWords) {
        const int32_t type = ChunkType(p + r);
        if (type == kPolyEnd) {
            *measured = m + 1;
            *real = r + 1;
            return true;
        }
        const uint32_t n = ChunkWords(p + r, kMaxListWords - r);
        // real leaves out any end word here, so CopyModel must add its own.
        if (n == 0) {
            // A chunk without a size rule: the copy ends before it.
            *measured = m + 1;
            *real = r;
            return true;
        }
        m += n;
        if (type >= kStripFirst) {
            const uint32_t length = static_cast<uint16_t>(p[r + 1]);
            // The third word belongs to the chunk only if n is above 2. Its low 14 bits are the
            // strip count.
            const uint32_t strips = n > 2 ? static_cast<uint16_t>(p[r + 2]) & 0x3FFFu : 0;
            // For length 10 and 2 strips the chunk itself takes 12 words and this adds (10 + 4 -
            // 1) / 3 + 5 = 9, which makes 21.
            m += (length + 2 * strips - 1) / 3 + 5;
        }
        r += n;
    }
    return false;
}

// The vertex list's length up to and including its end word; 0 when none is found inside the limit.
uint32_t VertexListWords(const int32_t* v) {
    uint32_t at = 0;
    while (at < kMaxListWords) {
        const uint32_t word = static_cast<uint32_t>(v[at]);
        if ((word & 0xFF) == kVertexEnd) return at + 1;
        // The head's upper half counts the words behind it, so a head with 13 at position 0 leads
        // to the next head at 14.
        at += 1 + (word >> 16);
    }
    return 0;
}

// Also used on half-built copies, whose missing buffers are still null. m->vertices points into
// vlist and has no block of its own to free.
void FreeModelCopy(PomiModelCopy* m) {
    if (m == nullptr) return;
    GameFree(m->cnk.vlist);
    GameFree(m->cnk.plist);
    GameFree(m->restPos);
    GameFree(m->restNrm);
    GameFree(m->work);
    GameFree(m);
}

void FreeNode(PomiNode* n) {
    // Siblings are taken in a loop and children by recursion, so the call depth follows the depth
    // of the tree and not its width.
    while (n != nullptr) {
        // The casts from OBJECT to PomiNode hold only while obj is the first member of PomiNode.
        FreeNode(reinterpret_cast<PomiNode*>(n->obj.child));
        // The sibling must be read before the node that holds it is freed.
        PomiNode* next = reinterpret_cast<PomiNode*>(n->obj.sibling);
        FreeModelCopy(n->model);
        GameFree(n->workBlock);
        GameFree(n);
        n = next;
    }
}

// Shared by all levels of the recursion: the node total guards the fixed arrays, rows selects the
// table row for the next model with vertices, and failed stops every level.
struct CopyState {
    int32_t nodes;
    int32_t rows;
    bool failed;
};

// Returns a copy with its own vertex and polygon lists, or null with all its memory released.
// Either list may be absent in the source.
PomiModelCopy* CopyModel(const CNK_MODEL* src, CopyState* st) {
    auto* m = static_cast<PomiModelCopy*>(GameCalloc(1, sizeof(PomiModelCopy)));
    if (m == nullptr) return nullptr;
    m->cnk.centre = src->centre;
    m->cnk.radius = 0.0f;
    // -1 marks a slot whose texture number has not been saved; al_patchtexture and
    // al_restoretextures rely on it.
    for (int16_t& t : m->texNo)
        t = -1;
    if (src->vlist != nullptr) {
        const uint32_t words = VertexListWords(src->vlist);
        if (words == 0) {
            FreeModelCopy(m);
            return nullptr;
        }
        m->cnk.vlist = static_cast<int32_t*>(GameCalloc(words, sizeof(int32_t)));
        if (m->cnk.vlist == nullptr) {
            FreeModelCopy(m);
            return nullptr;
        }
        std::memcpy(m->cnk.vlist, src->vlist, words * sizeof(int32_t));
        const PomiModelTables* t = GetPomiModelTables();
        // Only models with a vertex list use up a row, and the count stops at the table's size.
        if (st->rows < t->nodeRowCount) ++st->rows;
    }
    if (src->plist != nullptr) {
        uint32_t measured = 0, real = 0;
        if (!MeasureList(src->plist, &measured, &real)) {
            FreeModelCopy(m);
            return nullptr;
        }
        // Sized by the measured length, which allows for more strip data than the source holds,
        // plus spare words.
        m->cnk.plist = static_cast<int16_t*>(GameCalloc(measured + kPlistSpare, sizeof(int16_t)));
        if (m->cnk.plist == nullptr) {
            FreeModelCopy(m);
            return nullptr;
        }
        std::memcpy(m->cnk.plist, src->plist, real * sizeof(int16_t));
        // Written even if the source's end word was copied too, so the list is closed in both
        // cases that MeasureList accepts. plistWords counts this word.
        m->cnk.plist[real] = static_cast<int16_t>(kPolyEnd);
        m->plistWords = real + 1;
    }
    return m;
}

// Copies a node, its subtree and its following siblings, and returns the first of them. ref is
// walked in step with the source and may run out earlier; rel then stays zero.
PomiNode* CopyNode(const OBJECT* src, const OBJECT* ref, PomiNode* parent, CopyState* st) {
    PomiNode* first = nullptr;
    PomiNode* prev = nullptr;
    for (; src != nullptr && !st->failed; src = src->sibling, ref = ref != nullptr ? ref->sibling : nullptr) {
        // Tested before allocating, because al_buildmodel lists the nodes into arrays of exactly
        // this size.
        if (st->nodes >= kPomiNodeCount) {
            host::OutputDebugFormat("creature tree: more than %d nodes, refused\n", kPomiNodeCount);
            st->failed = true;
            break;
        }
        auto* n = static_cast<PomiNode*>(GameCalloc(1, sizeof(PomiNode)));
        if (n == nullptr) {
            st->failed = true;
            break;
        }
        ++st->nodes;
        // The node is linked in before anything else can fail, so after a failure it is still
        // reachable from the root and al_freemodel can release it.
        if (prev != nullptr)
            prev->obj.sibling = &n->obj;
        else
            first = n;
        prev = n;
        n->workBlock = static_cast<uint8_t*>(GameCalloc(1, kWorkBlockBytes));
        n->obj = *src;
        // The struct copy brought in links to the source tree. They must be cleared, or FreeNode
        // would walk into the source and free it.
        n->obj.child = nullptr;
        n->obj.sibling = nullptr;
        n->obj.chunkModel = nullptr;
        n->parent = parent;
        n->rest = src->pos;
        if (ref != nullptr)
            n->rel = VECTOR{src->pos.x - ref->pos.x, src->pos.y - ref->pos.y, src->pos.z - ref->pos.z};
        if (n->workBlock == nullptr) {
            st->failed = true;
            break;
        }
        if (hxIsReference(src->chunkModel)) {
            const PomiModelTables* t = GetPomiModelTables();
            // Read before CopyModel, which advances the count. If the second of three models has
            // no vertices, the first takes row 0, the second none and the third row 1.
            const int32_t row = st->rows;
            n->model = CopyModel(src->chunkModel, st);
            if (n->model == nullptr) {
                st->failed = true;
                break;
            }
            n->obj.chunkModel = &n->model->cnk;
            if (n->model->cnk.vlist != nullptr && row < t->nodeRowCount) n->row = &t->nodeRows[row];
        }
        // Children are copied before the next sibling, so rows are handed out in the same order in
        // which al_listnodes later numbers the nodes.
        if (src->child != nullptr) {
            PomiNode* c = CopyNode(src->child, ref != nullptr ? ref->child : nullptr, n, st);
            n->obj.child = c != nullptr ? &c->obj : nullptr;
        }
    }
    return first;
}

// Points vertices at the first chunk's floats and stores their rest values, which later shaping
// starts from. A missing or empty list is fine; false means bad counts or no memory, and the
// caller then frees the whole tree.
bool PrepVertices(PomiModelCopy* m) {
    int32_t* v = m->cnk.vlist;
    if (v == nullptr) return true;
    if ((static_cast<uint32_t>(v[0]) & 0xFF) == kVertexEnd) return true;
    const uint32_t size = static_cast<uint32_t>(v[0]) >> 16;
    const uint32_t count = static_cast<uint32_t>(v[1]) >> 16;
    // size includes the word that holds the count, so size - 1 words are left for floats: 10
    // vertices need 60, hence a size of at least 61. Testing size < 1 first keeps the subtraction
    // from wrapping, and the 64-bit product cannot overflow.
    if (size < 1 || static_cast<uint64_t>(count) * kVertexRecordFloats > size - 1) {
        host::OutputDebugFormat("creature tree: %u vertices do not fit their chunk\n", count);
        return false;
    }
    m->vertexCount = count;
    m->vertices = reinterpret_cast<float*>(v + 2);
    // One extra element keeps the request above zero for a chunk without vertices.
    m->restPos = static_cast<VECTOR*>(GameCalloc(count + 1, sizeof(VECTOR)));
    m->restNrm = static_cast<VECTOR*>(GameCalloc(count + 1, sizeof(VECTOR)));
    m->work = static_cast<float(*)[6]>(GameCalloc(count + 1, sizeof(float[6])));
    if (m->restPos == nullptr || m->restNrm == nullptr || m->work == nullptr) return false;
    for (uint32_t i = 0; i < count; ++i) {
        const float* r = m->vertices + i * kVertexRecordFloats;
        m->restPos[i] = VECTOR{r[0], r[1], r[2]};
        m->restNrm[i] = VECTOR{r[3], r[4], r[5]};
    }
    return true;
}

float Distance(const VECTOR& a, const VECTOR& b) {
    const float x = a.x - b.x, y = a.y - b.y, z = a.z - b.z;
    return std::sqrt(x * x + y * y + z * z);
}

// A weight that is flat up to a start distance and then rises or falls in a straight line. A node
// whose parent has a row continues the parent's line from the joint, so the two parts fit
// together.
float NodeWeight(const PomiNode* n, float d) {
    const PomiNodeRow* r = n->row;
    if (r == nullptr) return 0.0f;
    float start = r->startWeight, dstart = r->distanceStart, slope = r->slope;
    const PomiNode* p = n->parent;
    if (p != nullptr && p->row != nullptr) {
        const float offset = std::sqrt(n->rest.x * n->rest.x + n->rest.y * n->rest.y + n->rest.z * n->rest.z);
        const PomiNodeRow* pr = p->row;
        // The parent's line is evaluated at the joint's distance: start weight 0.2, distance start
        // 1, slope 0.5 and an offset of 3 give 0.2 + 2 * 0.5 = 1.2.
        start = offset < pr->distanceStart ? pr->startWeight
                                           : pr->startWeight + (offset - pr->distanceStart) * pr->slope;
        slope = pr->slope;
        if (d < r->distanceStart) return start;
        // Past its own start distance the node counts from zero: with the start of 1.2 above,
        // slope 0.5 and d = 2 the weight is 2.2.
        dstart = 0.0f;
    }
    return d < dstart ? start : start + (d - dstart) * slope;
}

float NodeWeightRef(const PomiNode* n, float d) {
    // Uses one row alone, the node's own or else its parent's, without joining the two lines as
    // NodeWeight does.
    const PomiNodeRow* r = n->row != nullptr ? n->row : n->parent != nullptr ? n->parent->row : nullptr;
    if (r == nullptr) return 0.0f;
    const float dstart = n->row != nullptr ? n->row->distanceStart : r->distanceStart;
    return d < dstart ? r->startWeight : r->startWeight + (d - dstart) * r->slope;
}

// Adds the joint to the matrix it is given, so for a chain the parent's call must come before the
// child's.
void NodeMatrix(const PomiNode* n, MATRIX* m) {
    hxTranslate(m, n->obj.pos.x, n->obj.pos.y, n->obj.pos.z);
    hxRotateXYZ(m, n->obj.ang.x, n->obj.ang.y, n->obj.ang.z);
}

// Gives null for a missing body or an index out of range, so callers can pass the -1 entries of
// the tables directly.
PomiNode* NodeAt(const PomiBodyWork* b, int32_t i) {
    return b != nullptr && i >= 0 && i < b->nodeCount ? b->node[i] : nullptr;
}

// Stores the variant in the record and hangs the matching models on the slot's nodes. Without a
// body the record is still updated, and al_applyparts can carry it over to a tree built later.
void SetSlotParts(Task* task, int32_t slot, int32_t variant) {
    PomiWork* w = al_getpomiwork(task);
    PomiBodyWork* b = al_getbodywork(task);
    if (w == nullptr || slot < 0 || slot >= kPartSlots) return;
    const bool valid = variant >= 0 && variant < kPomiPartVariants;
    // A variant out of range is stored as kNoPartVariant, and the nodes' part models are cleared
    // below.
    PomiPutU8(w->record, kPomiPartZr + uint32_t(slot), valid ? uint8_t(variant) : kNoPartVariant);
    const PomiModelTables* t = GetPomiModelTables();
    const bool child = PomiGetU8(w->record, kPomiType) == kPomiTypeChild;
    const PartSlot& s = kPartSlotTable[slot];
    for (int k = 0; k < 2; ++k) {
        PomiNode* n = NodeAt(b, s.nodes[k]);
        if (n == nullptr) continue;
        n->partModel = valid && s.columns[k] >= 0
                           ? (child ? t->partChild : t->partAdult)[variant][s.columns[k]]
                           : nullptr;
    }
    // The flag stays up until al_resettextures clears it.
    w->shapeFlags |= kShapePartsDirty;
}

void SetOverlay(Task* task, int32_t k, const OBJECT* source, const TEXLIST* data) {
    // The whole record is replaced, so its two numbers start over even when the same source is set
    // again.
    if (PomiBodyWork* b = al_getbodywork(task)) b->overlay[k] = PomiHandOverlay{source, data, 0.0f, 1.0f};
}

} // namespace

int32_t al_listnodes(const OBJECT* root, const OBJECT** out, int32_t max) {
    int32_t n = 0;
    // An explicit stack keeps the walk order: a node, its child's subtree, then its siblings.
    const OBJECT* stack[kPomiNodeCount * 2];
    int32_t top = 0;
    if (root != nullptr) stack[top++] = root;
    while (top > 0 && n < max) {
        const OBJECT* o = stack[--top];
        out[n++] = o;
        // The sibling goes on the stack first, so the child comes off first and its subtree is
        // listed before the sibling. A root A with child B, whose sibling is C, gives A, B, C.
        if (o->sibling != nullptr && top < kPomiNodeCount * 2) stack[top++] = o->sibling;
        if (o->child != nullptr && top < kPomiNodeCount * 2) stack[top++] = o->child;
    }
    return n;
}

// Builds the body for the record's type and returns 1, or 0 after releasing what was made. An
// existing tree is freed first, so calling it again rebuilds.
int32_t al_buildmodel(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    PomiBodyWork* b = al_newbodywork(task);
    if (w == nullptr || b == nullptr) return 0;
    if (b->root != nullptr) al_freemodel(task);
    b = al_newbodywork(task);
    if (b == nullptr) return 0;
    const int32_t type = PomiGetU8(w->record, kPomiType);
    if (type < 0 || type >= kPomiTypeCount) return 0;
    const PomiModelTables* t = GetPomiModelTables();
    CopyState st{};
    PomiNode* root = CopyNode(t->trees[type][0], t->childReference, nullptr, &st);
    // Stored before the failure test, because al_freemodel finds a partly copied tree through
    // b->root.
    b->root = root;
    if (st.failed || root == nullptr) {
        al_freemodel(task);
        return 0;
    }
    const OBJECT* list[kPomiNodeCount];
    b->nodeCount = al_listnodes(&root->obj, list, kPomiNodeCount);
    for (int32_t i = 0; i < b->nodeCount; ++i)
        b->node[i] = reinterpret_cast<PomiNode*>(const_cast<OBJECT*>(list[i]));
    // The blend sets: the base set is the type's own six trees.
    OBJECT* const* sets[3] = {t->trees[type], t->heroTrees, t->darkTrees};
    // Each tree gets its own run of kPomiNodeCount entries, so node i of a tree is at tree *
    // kPomiNodeCount + i.
    for (int s = 0; s < 3; ++s)
        for (int tree = 0; tree < kPomiTreeCount; ++tree)
            al_listnodes(sets[s][tree], &b->sets[s][tree * kPomiNodeCount], kPomiNodeCount);
    for (int32_t i = 0; i < b->nodeCount; ++i)
        if (b->node[i]->model != nullptr && !PrepVertices(b->node[i]->model)) {
            al_freemodel(task);
            return 0;
        }
    // The rest values must exist by now: al_shapevertices measures from restPos and reads the
    // joints' positions and angles, so changes to those belong before it.
    al_shapeblend(task);
    al_restposematrices(task);
    al_resetvertices(task);
    al_shapevertices(task);
    al_applytint(task);
    return 1;
}

void al_freemodel(Task* task) {
    PomiBodyWork* b = al_getbodywork(task);
    if (b == nullptr) return;
    // Everything cleared below points into this tree or describes it; the body work and the record
    // stay.
    FreeNode(b->root);
    b->root = nullptr;
    b->nodeCount = 0;
    std::memset(b->node, 0, sizeof b->node);
    std::memset(b->sets, 0, sizeof b->sets);
    std::memset(b->paletteBuf, 0, sizeof b->paletteBuf);
}

int32_t al_changetype(Task* task, int32_t type) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return 0;
    // Types between the child and the first adult are refused before the old tree is touched.
    if (type != kPomiTypeChild && (type < kPomiTypeFirstAdult || type >= kPomiTypeCount)) return 0;
    al_freemodel(task);
    // The type must be in the record before the build, which reads it from there.
    PomiPutU8(w->record, kPomiType, static_cast<uint8_t>(type));
    const int32_t built = al_buildmodel(task);
    al_initface(task);
    al_iconinit(task);
    // The part pointers were lost with the old nodes, and child and adult use different part
    // tables, so the variants are looked up again. These steps run even if the build failed; the
    // result reports that.
    al_applyparts(task);
    al_initsight(task);
    return built;
}

void al_setpartvariant(Task* task, int32_t slot, int32_t variant) {
    SetSlotParts(task, slot, variant);
}

void al_clearpartvariant(Task* task, int32_t slot) {
    SetSlotParts(task, slot, kNoPartVariant);
}

void al_applyparts(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return;
    for (int32_t s = 0; s < kPartSlots; ++s)
        al_setpartvariant(task, s, PomiGetU8(w->record, kPomiPartZr + uint32_t(s)));
    // Drops part objects set through al_setnodepart; the part models chosen just above are
    // separate fields and stay.
    al_clearallnodeparts(task);
}

void al_clearparts(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return;
    std::memset(w->record->bytes + kPomiPartYzo, kNoPartVariant, kPartSlots);
    std::memset(w->record->bytes + kPomiPartZr, kNoPartVariant, kPartSlots);
    if (PomiBodyWork* b = al_getbodywork(task))
        for (int32_t i = 0; i < b->nodeCount; ++i)
            b->node[i]->partModel = nullptr;
}

int32_t al_partmodelzr(int32_t variant, int32_t slot) {
    if (variant < 0 || variant >= kPomiPartVariants || slot < 0 || slot >= kPartSlots) return 0;
    // Looks at the slot's first column alone, so a paired slot is judged by its first side, and at
    // the adult table whatever the creature's type.
    return GetPomiModelTables()->partAdult[variant][kPartSlotTable[slot].columns[0]] != nullptr ? 1 : 0;
}

int32_t al_partmodelyzo(int32_t variant, int32_t slot) {
    if (variant < 0 || variant >= kPomiPartVariants || slot < 0 || slot >= kPartSlots) return 0;
    return GetPomiModelTables()->partYzo[variant][kPartSlotTable[slot].columns[0]] != nullptr ? 1 : 0;
}

void al_setnodepart(Task* task, int32_t node, const OBJECT* object, const TEXLIST* data) {
    PomiNode* n = NodeAt(al_getbodywork(task), node);
    if (n == nullptr) return;
    // Setting the same object again keeps the frame, so a caller can repeat the call without
    // restarting the part's animation.
    if (n->partObject != object) n->partFrame = 0;
    n->partObject = object;
    n->partData = data;
    n->partActive = 1;
    n->partOwnTransform = 0;
}

void al_setnodepartfull(Task* task, int32_t node, const PomiPartRecord* part) {
    PomiNode* n = NodeAt(al_getbodywork(task), node);
    if (n == nullptr || part == nullptr) return;
    al_setnodepart(task, node, part->object, part->data);
    for (int k = 0; k < 3; ++k)
        n->partRot[k] = part->rot[k];
    n->partOffset = part->offset;
    // Must follow al_setnodepart, which clears this flag.
    n->partOwnTransform = 1;
}

void al_clearpartanims(Task* task) {
    PomiBodyWork* b = al_getbodywork(task);
    if (b == nullptr) return;
    // Object and frame are kept, so setting the same object again goes on from the stored frame;
    // al_clearallnodeparts forgets them as well.
    for (int32_t i = 0; i < b->nodeCount; ++i)
        b->node[i]->partActive = 0;
    b->overlay[0].target = 0.0f;
    b->overlay[1].target = 0.0f;
}

void al_clearallnodeparts(Task* task) {
    PomiBodyWork* b = al_getbodywork(task);
    if (b == nullptr) return;
    for (int32_t i = 0; i < b->nodeCount; ++i) {
        PomiNode* n = b->node[i];
        n->partObject = nullptr;
        n->partData = nullptr;
        n->partFrame = 0;
        n->partActive = 0;
    }
}

void al_setoverlayA(Task* task, const OBJECT* source, const TEXLIST* data) {
    SetOverlay(task, 0, source, data);
}

void al_setoverlayB(Task* task, const OBJECT* source, const TEXLIST* data) {
    SetOverlay(task, 1, source, data);
}

void al_setheadbyte(Task* task, int32_t value) {
    if (PomiWork* w = al_getpomiwork(task)) PomiPutU8(w->record, kPomiHead, static_cast<uint8_t>(value));
}

// Words 2 and 3 of the list must be the colour of its first chunk. The low half goes first:
// 0xFF7F7FFF is stored as 0x7FFF and then 0xFF7F.
void al_setmaterialcolor(PomiModelCopy* model, uint32_t argb) {
    if (model == nullptr || model->cnk.plist == nullptr || model->plistWords < 4) return;
    model->cnk.plist[2] = static_cast<int16_t>(argb & 0xFFFF);
    model->cnk.plist[3] = static_cast<int16_t>(argb >> 16);
}

void al_settint(Task* task, int32_t tint) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return;
    if (tint < 0 || tint >= kMaterialTints) tint = 0;
    // The record is written even without a body, so al_applytint can colour the next build.
    PomiPutU8(w->record, kPomiTintColor, static_cast<uint8_t>(tint));
    PomiBodyWork* b = al_getbodywork(task);
    for (int8_t n : kTexturedNodes)
        if (PomiNode* node = NodeAt(b, n)) al_setmaterialcolor(node->model, kMaterialTintTable[tint]);
}

void al_applytint(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return;
    const int32_t tint = PomiGetU8(w->record, kPomiTintColor);
    // Tint 0 is skipped, so a fresh copy keeps the colours of its source instead of being painted
    // white.
    if (tint != 0) al_settint(task, tint);
}

void al_patchtexture(PomiModelCopy* model, int32_t number) {
    int32_t k = 0;
    WalkChunks(model, [&](int16_t* p) {
        if (ChunkType(p) == kTextureChunk) {
            // The number is saved only while the slot is -1, so a second patch does not overwrite
            // the first value: 37 patched to 100 and then 200 is still restored to 37. Texture
            // chunks after the fourth are patched without being saved.
            if (k < 4 && model->texNo[k] == -1)
                model->texNo[k] = static_cast<int16_t>(static_cast<uint16_t>(p[1]) & kTexNumberMask);
            ++k;
            SetTextureWord(p, number);
        }
        return true;
    });
}

void al_restoretextures(PomiModelCopy* model) {
    int32_t k = 0;
    WalkChunks(model, [&](int16_t* p) {
        if (ChunkType(p) != kTextureChunk) return true;
        // Stops at the first chunk without a saved number. The saved numbers are kept, so patching
        // and restoring can be repeated.
        if (k >= 4 || model->texNo[k] == -1) return false;
        SetTextureWord(p, model->texNo[k++]);
        return true;
    });
}

// Gives the texture chunks the numbers in order; chunks beyond n keep theirs. Nothing is saved
// here, so al_restoretextures brings back only what al_patchtexture recorded.
void al_settexturelist(PomiModelCopy* model, const int32_t* numbers, int32_t n) {
    int32_t k = 0;
    WalkChunks(model, [&](int16_t* p) {
        if (k >= n) return false;
        if (ChunkType(p) == kTextureChunk) SetTextureWord(p, numbers[k++]);
        return true;
    });
}

void al_setstripflag(PomiModelCopy* model, int32_t on) {
    WalkChunks(model, [&](int16_t* p) {
        if (ChunkType(p) >= kStripFirst) {
            const uint16_t w = static_cast<uint16_t>(p[0]);
            // The flag lies above the type byte, so the chunk stays recognisable: 0x0041 becomes
            // 0x4041 and is still type 65.
            p[0] = static_cast<int16_t>(on != 0 ? (w | kStripFlag) : (w & ~kStripFlag));
        }
        return true;
    });
}

void al_setchunkstripflag(CNK_MODEL* model, int32_t on) {
    uint32_t measured = 0, real = 0;
    if (model == nullptr || model->plist == nullptr || !MeasureList(model->plist, &measured, &real)) return;
    // A temporary wrapper that gives the walk a length. It shares the model's list, so the flags
    // change in the model itself, and it owns nothing to free.
    PomiModelCopy view{};
    view.cnk = *model;
    view.plistWords = real;
    al_setstripflag(&view, on);
}

void al_settreestripflag(OBJECT* tree, int32_t on) {
    for (; tree != nullptr; tree = tree->sibling) {
        al_setchunkstripflag(tree->chunkModel, on);
        al_settreestripflag(tree->child, on);
    }
}

// Returns the k-th texture word with its flag bits, or -1 if there are fewer. The const_cast is
// for WalkChunks, which hands out writable pointers; this visitor just reads.
int32_t al_gettextureword(const PomiModelCopy* model, int32_t k) {
    int32_t found = -1, i = 0;
    WalkChunks(const_cast<PomiModelCopy*>(model), [&](int16_t* p) {
        if (ChunkType(p) != kTextureChunk) return true;
        if (i++ == k) {
            found = static_cast<uint16_t>(p[1]);
            return false;
        }
        return true;
    });
    return found;
}

void al_patchnodetexture(PomiNode* node, int32_t number) {
    if (node != nullptr) al_patchtexture(node->model, number);
}
void al_restorenodetextures(PomiNode* node) {
    if (node != nullptr) al_restoretextures(node->model);
}
void al_setnodetexturelist(PomiNode* node, const int32_t* numbers, int32_t n) {
    if (node != nullptr) al_settexturelist(node->model, numbers, n);
}
void al_setnodestripflag(PomiNode* node, int32_t on) {
    if (node != nullptr) al_setstripflag(node->model, on);
}

void al_resettextures(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    PomiBodyWork* b = al_getbodywork(task);
    if (w == nullptr || b == nullptr) return;
    // Answers the request raised by SetSlotParts; the strip flags go off and the saved texture
    // numbers come back.
    w->shapeFlags &= ~kShapePartsDirty;
    auto reset = [b](int32_t n) {
        PomiNode* node = NodeAt(b, n);
        al_setnodestripflag(node, 0);
        al_restorenodetextures(node);
    };
    for (int8_t n : kTexturedNodes)
        reset(n);
    for (int8_t n : kTexturedExtra)
        reset(n);
}

// Fills work[3] to work[5] for each vertex from its distance to a centre and the node's row. Nodes
// without rest vertices or a row are skipped.
void al_shapevertices(Task* task) {
    PomiBodyWork* b = al_getbodywork(task);
    if (b == nullptr) return;
    for (int32_t i = 0; i < b->nodeCount; ++i) {
        PomiNode* n = b->node[i];
        PomiModelCopy* m = n->model;
        if (m == nullptr || m->restPos == nullptr || n->row == nullptr) continue;
        const PomiNodeRow* r = n->row;
        const PomiNode* parent = n->parent;
        MATRIX mx;
        bool follow = InList(kFollowParent, sizeof kFollowParent, i) && parent != nullptr;
        const PomiNode* centreOwner = parent;
        if (follow) {
            hxUnitMatrix(&mx);
            // A parent without a model has no shape to measure from, so its joint is added to the
            // matrix and the grandparent's centre is used instead.
            if (parent->model == nullptr && parent->parent != nullptr) {
                NodeMatrix(parent, &mx);
                centreOwner = parent->parent;
            }
            NodeMatrix(n, &mx);
        }
        for (uint32_t v = 0; v < m->vertexCount; ++v) {
            float d, wgt;
            if (follow) {
                VECTOR p;
                hxTransformPoint(&mx, &m->restPos[v], &p);
                // Without a row there is no centre, and the distance is taken from the origin of
                // that ancestor's space.
                d = centreOwner->row != nullptr ? Distance(p, centreOwner->row->centre) : hxVectorLength(&p);
                wgt = i == kWeightRefNode ? NodeWeightRef(n, d) : NodeWeight(n, d);
            } else {
                d = Distance(r->centre, m->restPos[v]);
                wgt = NodeWeight(n, d);
            }
            float* work = m->work[v];
            work[3] = wgt;
            work[4] = (wgt * r->scaleA + r->offsetA) * 0.75f;
            // Capped just below 1 before the remap in the next line, which shrinks the gap to 1 by
            // 0.6: 0.5 becomes 0.7, and the cap of 0.999 becomes 0.9994.
            const float c = std::fmin(wgt * r->scaleB + r->offsetB, 0.999f);
            work[5] = 1.0f - (1.0f - c) * 0.6f;
        }
    }
}

void al_drawpomi(Task* task) {
    al_drawdisplay(task);
}
