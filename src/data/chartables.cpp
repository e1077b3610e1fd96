/*
 * Turns compact constant rows of element numbers into the pointer tables used for character
 * animation, vertex welds, head nodes and model swaps. The kCharacters rows tie an id to its
 * output table, its source rows and its module exports; the small lookup helpers resolve element
 * numbers through BoundTables. FillCharacterTables does the main pass and FillLateCharacterTables
 * adds one weld table, both needing the module tables bound first. The getters at the end return
 * pointers into these global tables, so a change made through one is seen by all their readers.
 */
#include "data/chartables.h"

#include "content/modelkit.h"
#include "content/modules.h"
#include "data/actions.h"
#include "data/moduletables.h"
#include "gamestate.h"
#include "orv/DataModule.h"

#include <utility>
#include <vector>

CharAnimEntry TorvoAnimTable[kTorvoAnimCount];
CharAnimEntry KipoAnimTable[kKipoAnimCount];
CharAnimEntry BrudoAnimTable[kBrudoAnimCount];
CharAnimEntry LirraAnimTable[kLirraAnimCount];
CharAnimEntry Q408AnimTable[kQ408AnimCount];
CharAnimEntry DunmoAnimTable[kDunmoAnimCount];

// A weld table's length is its entries plus one closing entry: here 15 welds, 7 trackers, 14 more
// welds and the end make 37. AddJoins does not check for room, so a count raised in a filler needs
// a longer array too.
JoinVertexEntry TorvoWeldTable[37];
JoinVertexEntry TorvoAltWeldTable[8];
JoinVertexEntry TorvoActorWeldTable[16];
JoinVertexEntry KipoWeldTable[30];
JoinVertexEntry KipoActorWeldTable[25];
JoinVertexEntry BrudoWeldTable[30];
JoinVertexEntry BrudoActorWeldTable[25];
JoinVertexEntry LirraWeldTable[18];
JoinVertexEntry LirraActorWeldTable[13];
JoinVertexEntry Q408WeldTable[5];
JoinVertexEntry DunmoWeldTable[17];
JoinVertexEntry DunmoActorWeldTable[9];

NodeTriple TorvoHeadNodes;
NodeTriple KipoHeadNodes[2];
NodeTriple BrudoHeadNodes;
NodeTriple LirraHeadNodes;
NodeTriple DunmoHeadNodes;
MODEL* TorvoSwapModelsA[4];
MODEL* TorvoSwapModelsB[4];
MODEL* TorvoModelSet[4];
MODEL* BrudoSwapModels[3];
MODEL* DunmoSwapModels[2];
ACTION* TorvoSupportActions[22];
ACTION* KipoSupportActions[20];
OBJECT* Q408HandNodes[10];
ACTION* Q408TargetActions[6];

namespace {

constexpr const char* kChr = "chrmodels";

// One row of an animation table: the element of the character's actions table (-1: a placeholder, -2:
// the character's extra action record), the node count, mode, next, blend step and speed.
struct AnimRow {
    int16_t action;
    uint8_t nodes;
    int8_t mode;
    uint16_t next;
    float blendStep;
    float speed;
};

#include "data/animrows.inc"

struct Character {
    int32_t id;
    CharAnimEntry* table;
    const AnimRow* rows;
    int32_t count;
    const char* actions;
    const char* objects;
    const char* models;
    void* BoundTableSet::*actionTable;
    void* BoundTableSet::*objectTable;
    void* BoundTableSet::*modelTable;
};

// The ids have gaps, so a row is found by id and not by index. Character 6 has no models export;
// its null modelTable must not reach Model, which would apply it to BoundTables.
const Character kCharacters[] = {
    {0, TorvoAnimTable, kTorvoRows, kTorvoAnimCount, "___TORVO_ACTIONS", "___TORVO_OBJECTS",
     "___TORVO_MODELS", &BoundTableSet::TORVO_ACTIONS, &BoundTableSet::TORVO_OBJECTS,
     &BoundTableSet::TORVO_MODELS},
    {2, KipoAnimTable, kKipoRows, kKipoAnimCount, "___KIPO_ACTIONS", "___KIPO_OBJECTS", "___KIPO_MODELS",
     &BoundTableSet::KIPO_ACTIONS, &BoundTableSet::KIPO_OBJECTS, &BoundTableSet::KIPO_MODELS},
    {3, BrudoAnimTable, kBrudoRows, kBrudoAnimCount, "___BRUDO_ACTIONS", "___BRUDO_OBJECTS",
     "___BRUDO_MODELS", &BoundTableSet::BRUDO_ACTIONS, &BoundTableSet::BRUDO_OBJECTS,
     &BoundTableSet::BRUDO_MODELS},
    {5, LirraAnimTable, kLirraRows, kLirraAnimCount, "___LIRRA_ACTIONS", "___LIRRA_OBJECTS",
     "___LIRRA_MODELS", &BoundTableSet::LIRRA_ACTIONS, &BoundTableSet::LIRRA_OBJECTS,
     &BoundTableSet::LIRRA_MODELS},
    {6, Q408AnimTable, kQ408Rows, kQ408AnimCount, "___Q408_ACTIONS", "___Q408_OBJECTS", nullptr,
     &BoundTableSet::Q408_ACTIONS, &BoundTableSet::Q408_OBJECTS, nullptr},
    {7, DunmoAnimTable, kDunmoRows, kDunmoAnimCount, "___DUNMO_ACTIONS", "___DUNMO_OBJECTS",
     "___DUNMO_MODELS", &BoundTableSet::DUNMO_ACTIONS, &BoundTableSet::DUNMO_OBJECTS,
     &BoundTableSet::DUNMO_MODELS},
};

// FillAnimTable reads the rows up to the table's count, so a row array of another length must stop
// the build instead of being overrun.
static_assert(sizeof kTorvoRows / sizeof kTorvoRows[0] == kTorvoAnimCount);
static_assert(sizeof kKipoRows / sizeof kKipoRows[0] == kKipoAnimCount);
static_assert(sizeof kBrudoRows / sizeof kBrudoRows[0] == kBrudoAnimCount);
static_assert(sizeof kLirraRows / sizeof kLirraRows[0] == kLirraAnimCount);
static_assert(sizeof kQ408Rows / sizeof kQ408Rows[0] == kQ408AnimCount);
static_assert(sizeof kDunmoRows / sizeof kDunmoRows[0] == kDunmoAnimCount);

const Character* Find(int32_t id) {
    for (const Character& c : kCharacters)
        if (c.id == id) return &c;
    return nullptr;
}

ACTION* Action(const Character& c, int32_t n) {
    return BoundAs<ACTION>(BoundTables.*(c.actionTable), kChr, c.actions, n);
}
OBJECT* Object(const Character& c, int32_t n) {
    return BoundAs<OBJECT>(BoundTables.*(c.objectTable), kChr, c.objects, n);
}
MODEL* Model(const Character& c, int32_t n) {
    return BoundAs<MODEL>(BoundTables.*(c.modelTable), kChr, c.models, n);
}

void FillAnimTable(const Character& c) {
    for (int32_t i = 0; i < c.count; ++i) {
        const AnimRow& r = c.rows[i];
        // Both -1 and a -2 on a character without an extra record, such as 0, end as null. For -2
        // only the record's address is taken, so its contents may be filled in later.
        ACTION* action = r.action >= 0    ? Action(c, r.action)
                         : r.action == -2 ? GetExtraCharacterAction(c.id)
                                          : nullptr;
        c.table[i] = CharAnimEntry{action, r.nodes, r.mode, r.next, r.blendStep, r.speed};
    }
}

// The vertex pairs of every weld: vertex k of node A's box with vertex k of node B's.
constexpr uint16_t kPairs[12] = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
// Four pairs cover the first eight numbers of kPairs; the pairs for vertices 4 and 5 are left out.
constexpr uint8_t kWeldPairs = 4;

// The parent-child joints of a tree, as depth-first indices.
std::vector<std::pair<int32_t, int32_t>> Joints(OBJECT* root) {
    std::vector<std::pair<int32_t, int32_t>> joints;
    const int32_t n = CountTreeNodes(root);
    // Joints come out grouped by parent, siblings in order. If node 0 has children 1 and 3, and
    // node 1 has child 2, the list is (0,1), (0,3), (1,2). The firstJoint argument of AddJoins
    // counts in this order.
    for (int32_t i = 0; i < n; ++i) {
        OBJECT* node = TreeNodeAt(root, i);
        for (OBJECT* c = node->child; c != nullptr; c = c->sibling)
            joints.emplace_back(i, TreeNodeIndex(root, c));
    }
    return joints;
}

// The ends of the tree's chains (the nodes without a child): hands, feet, head.
std::vector<int32_t> Ends(OBJECT* root) {
    std::vector<int32_t> ends;
    const int32_t n = CountTreeNodes(root);
    // Starts at 1 so that a root without children does not count as an end.
    for (int32_t i = 1; i < n; ++i)
        if (TreeNodeAt(root, i)->child == nullptr) ends.push_back(i);
    return ends;
}

// Writes `welds` weld entries of `kind` on the tree, from joint `firstJoint` on, then `trackers` tracker
// entries (slots 0, 1, ... from `firstSlot`); returns the next free entry.
JoinVertexEntry* AddJoins(JoinVertexEntry* at, OBJECT* root, int32_t welds, int8_t kind, int32_t firstJoint,
                          int32_t trackers = 0, int32_t firstSlot = 0) {
    const auto joints = Joints(root);
    for (int32_t i = 0; i < welds; ++i) {
        // Wraps round when more welds are asked for than the tree has joints: with 10 joints,
        // welds 10 to 14 use joints 0 to 4 again. A call with welds therefore needs a tree with at
        // least one joint, or the remainder would divide by zero.
        const auto& j = joints[size_t(firstJoint + i) % joints.size()];
        *at++ = JoinVertexEntry{
            root,  TreeNodeAt(root, j.first), TreeNodeAt(root, j.second), kWeldPairs, kind, 0, 0, nullptr,
            kPairs};
    }
    const auto ends = Ends(root);
    for (int32_t i = 0; i < trackers; ++i) {
        // The ends are reused in the same way when there are fewer ends than trackers. The field
        // that holds the pair count in a weld cycles through 0, 1, 2 here, and the kind cycles
        // through six values, so with firstSlot 0 a seventh tracker has the same kind as the
        // first.
        const int32_t node = ends[size_t(i) % ends.size()];
        *at++ = JoinVertexEntry{root,
                                TreeNodeAt(root, node),
                                nullptr,
                                uint8_t(i % 3),
                                int8_t(kJoinTrackFirst + (firstSlot + i) % 6),
                                0,
                                0,
                                nullptr,
                                nullptr};
    }
    return at;
}

void End(JoinVertexEntry* at) {
    *at = JoinVertexEntry{};
}

void FillWeldTables() {
    // Find cannot give null for the ids used in the fillers, as each has a row in kCharacters.
    const Character& torvo = *Find(0);
    OBJECT* torvoBody = Object(torvo, 0);
    OBJECT* torvoForm = Object(torvo, 22);
    JoinVertexEntry* at = AddJoins(TorvoWeldTable, torvoBody, 15, kJoinBFollowsA, 0, 7);
    // Continues at the returned position, so one list holds welds for two trees; each entry
    // carries its own root to tell them apart.
    at = AddJoins(at, torvoForm, 14, kJoinBFollowsA, 0);
    End(at);
    // With 0 welds the kind argument is not stored anywhere; the table holds trackers only.
    End(AddJoins(TorvoAltWeldTable, torvoBody, 0, kJoinOff, 0, 7));
    End(AddJoins(TorvoActorWeldTable, torvoBody, 15, kJoinBFollowsA, 0));

    OBJECT* kipo = Object(*Find(2), 0);
    End(AddJoins(KipoWeldTable, kipo, 24, kJoinBFollowsA, 0, 5));
    End(AddJoins(KipoActorWeldTable, kipo, 24, kJoinBFollowsA, 0));
    OBJECT* brudo = Object(*Find(3), 0);
    End(AddJoins(BrudoWeldTable, brudo, 24, kJoinBFollowsA, 0, 5));
    End(AddJoins(BrudoActorWeldTable, brudo, 24, kJoinBFollowsA, 0));
    OBJECT* lirra = Object(*Find(5), 0);
    End(AddJoins(LirraWeldTable, lirra, 12, kJoinBFollowsA, 0, 5));
    End(AddJoins(LirraActorWeldTable, lirra, 12, kJoinBFollowsA, 0));
    End(AddJoins(Q408WeldTable, Object(*Find(6), 0), 0, kJoinOff, 0, 4));
    OBJECT* dunmo = Object(*Find(7), 0);
    at = AddJoins(DunmoWeldTable, dunmo, 4, kJoinMidpoint, 0);
    // Starting at joint 4 carries on behind the four midpoint welds, which took joints 0 to 3.
    End(AddJoins(at, dunmo, 6, kJoinBFollowsA, 4, 6));
}

void FillDunmoActorWeldTable() {
    OBJECT* dunmo = Object(*Find(7), 0);
    JoinVertexEntry* at = AddJoins(DunmoActorWeldTable, dunmo, 4, kJoinMidpoint, 0);
    // Shorter than the list in DunmoWeldTable: joints 4 to 7 follow instead of 4 to 9, and there
    // are no trackers.
    End(AddJoins(at, dunmo, 4, kJoinBFollowsA, 4));
}

NodeTriple Triple(const Character& c, int32_t a, int32_t b, int32_t d) {
    // The order of the arguments is kept as the order in the triple, so 50, 52, 51 is not the same
    // as 50, 51, 52.
    return NodeTriple{{Object(c, a), Object(c, b), Object(c, d)}};
}

// N is deduced from the output array and from the element list, so a list of the wrong length does
// not compile.
template <size_t N> void Models(MODEL* (&out)[N], const Character& c, const int32_t (&elements)[N]) {
    for (size_t i = 0; i < N; ++i)
        out[i] = Model(c, elements[i]);
}

template <size_t N> void Actions(ACTION* (&out)[N], const Character& c, const int32_t (&elements)[N]) {
    // A negative element leaves a null hole and keeps later entries in place: in Torvo's list
    // positions 10 to 12 are null and element 83 still lands at 13. A null there is not the end of
    // the list.
    for (size_t i = 0; i < N; ++i)
        out[i] = elements[i] < 0 ? nullptr : Action(c, elements[i]);
}

void FillSupportSets() {
    const Character& torvo = *Find(0);
    TorvoHeadNodes = Triple(torvo, 50, 52, 51);
    Models(TorvoSwapModelsA, torvo, {2, 4, 3, 0});
    Models(TorvoSwapModelsB, torvo, {5, 7, 6, 1});
    Models(TorvoModelSet, torvo, {9, 8, 9, 8});
    Actions(TorvoSupportActions, torvo,
            {77, 78, 80, 79, 73, 74, 75, 76, 81, 82, -1, -1, -1, 83, 84, 112, 112, 85, 110, 111, 86, -1});
    const Character& kipo = *Find(2);
    KipoHeadNodes[0] = Triple(kipo, 6, 9, 8);
    KipoHeadNodes[1] = Triple(kipo, 7, 10, 11);
    Actions(KipoSupportActions, kipo,
            {107, 107, 102, 101, 106, 103, 105, 104, -1, 100, -1, -1, -1, 108, 109, 107, 107, 107, 107, -1});
    const Character& brudo = *Find(3);
    BrudoHeadNodes = Triple(brudo, 51, 53, 52);
    Models(BrudoSwapModels, brudo, {6, 4, 5});
    LirraHeadNodes = Triple(*Find(5), 26, 28, 27);
    const Character& q408 = *Find(6);
    constexpr int32_t hands[9] = {7, 8, 9, 10, 11, 14, 15, 16, 17};
    for (int i = 0; i < 9; ++i)
        Q408HandNodes[i] = Object(q408, hands[i]);
    // Nine nodes fill 0 to 8; the tenth slot closes the list.
    Q408HandNodes[9] = nullptr;
    Actions(Q408TargetActions, q408, {8, 7, 9, 10, 11, 12});
    const Character& dunmo = *Find(7);
    DunmoHeadNodes = Triple(dunmo, 22, 23, 24);
    Models(DunmoSwapModels, dunmo, {1, 0});
}

} // namespace

CharAnimEntry* GetCharacterAnimTable(int32_t character, int32_t* count) {
    const Character* c = Find(character);
    // The count is optional, and an unknown character sets it to 0 along with the null result, so
    // a loop over the count does nothing.
    if (count != nullptr) *count = c != nullptr ? c->count : 0;
    return c != nullptr ? c->table : nullptr;
}

JoinVertexEntry* GetCharacterWeldTable(int32_t character, bool alternative) {
    switch (character) {
    case kCharacterTorvo:
        // Only Torvo has a second table; for the other characters the flag changes nothing.
        return alternative ? TorvoAltWeldTable : TorvoWeldTable;
    case kCharacterKipo:
        return KipoWeldTable;
    case kCharacterBrudo:
        return BrudoWeldTable;
    case kCharacterLirra:
        return LirraWeldTable;
    case kCharacterQ408:
        return Q408WeldTable;
    case kCharacterDunmo:
        return DunmoWeldTable;
    default:
        return nullptr;
    }
}

void FillCharacterTables() {
    // The order of these three steps is free: none reads what another has written.
    for (const Character& c : kCharacters)
        FillAnimTable(c);
    FillWeldTables();
    FillSupportSets();
}

void FillLateCharacterTables() {
    FillDunmoActorWeldTable();
}

ACTION** CharacterAnimationActionSlot(int32_t character, int32_t row) {
    const Character* c = Find(character);
    if (c == nullptr || row < 0 || row >= c->count) return nullptr;
    // Gives the address of the table's own field, so storing through it changes the action for
    // that row while node count, mode and speed stay. Running FillCharacterTables again would put
    // the original action back.
    return &c->table[row].action;
}

ACTION* CharacterActionListEntry(int32_t character, int32_t index) {
    const Character* c = Find(character);
    // Unlike the fillers' Action helper, this accepts an unknown character or an unbound table and
    // answers null.
    void* table = c != nullptr ? BoundTables.*(c->actionTable) : nullptr;
    // The index counts elements of the module's actions export, not rows of the animation table: a
    // row whose action is 30 matches index 30 here, whatever its own position. The table test
    // comes first because it also covers a null c, which the count call would dereference.
    if (table == nullptr || index < 0 || index >= GetModuleContentCount(kChr, c->actions)) return nullptr;
    return static_cast<ACTION**>(table)[index];
}
