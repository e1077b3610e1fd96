/*
 * Moves objects and creatures between the garden block's fixed tables of records and the live
 * tasks of the current garden stage. On the way in, each record whose garden number matches the
 * stage is turned back into a task; on the way out, al_recordallobjects writes the live objects'
 * state into their records, so it has to run while those tasks still exist. What the player
 * carries is tracked apart, as a record pointer: the placing passes skip that record, and
 * al_placecarriedpomi or al_placecarrieditem makes its task instead. The pointers handed out lead
 * straight into the block or its copies, so they own nothing and last only as long as that memory.
 */
#include "garden/population.h"

#include "collision/collision.h"
#include "fenwold/debugtext.h"
#include "garden/eggs.h"
#include "garden/gardenanimals.h"
#include "garden/gardendata.h"
#include "garden/gardenstage.h"
#include "garden/genes.h"
#include "garden/items.h"
#include "garden/linkmanager.h"
#include "garden/pomichoice.h"
#include "garden/pomirecord.h"
#include "garden/pomitask.h"
#include "garden/texgroups.h"
#include "garden/trees.h"
#include "itemicons.h"
#include "lib3d/trig.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "task.h"

#include <cstring>

namespace {

constexpr int32_t kObjectSpawnChoices = 15;
constexpr int32_t kPomiSpawnChoices = 16;
constexpr int32_t kGardenCount = 3;
constexpr int32_t kPomiSlotCount = 8;
constexpr uint16_t kHeldByPlayer = 0x1000;
constexpr uint8_t kAwayHere = 0xFF;
constexpr float kLowestHeight = -100.0f;
constexpr float kFrontDistance = 3.0f;
constexpr int32_t kTreeFruitBigEnough = 40;
// Each tree takes 8 bytes in the block, with its fruit bytes starting at byte 4. The fruit of tree
// t therefore begins at t * 8 + 4, so tree 2 has its first at byte 20.
constexpr int32_t kTreeBytes = 8;
constexpr int32_t kTreeFruitByte = 4;

// Kind and record belong together and are set and cleared as a pair. While g_carriedData is set,
// al_createobjects makes no task from that record.
int32_t g_carriedKind = -1;
ObjectRecord* g_carriedData = nullptr;
PomiRecord* g_heldPomi = nullptr;
// Zero makes al_placecarriedpomi add 0x8000, half a turn, to the creature's angle; any other value
// leaves the angle as computed.
int32_t g_heldPomiFacing = 0;
PomiRecord* g_pomiSlots[kPomiSlotCount] = {};
// Indexed by garden copy, then garden counted from kGardenStageQM, then position in the list. The
// entries point into the copies, so al_listgardenpomi must run again once a copy's contents
// change.
PomiRecord* g_gardenLists[2][kGardenCount][kMostPomiPerGarden] = {};

bool IsGarden(int32_t s) {
    return s >= kGardenStageQM && s <= kGardenStageJD;
}

// An offset of 0 doubles as "this kind has no table", and callers test for it. No object table may
// therefore be placed at the very start of the block.
size_t TableOffset(int32_t kind) {
    switch (kind) {
    case kGardenAnimalKind:
        return kGardenSmallAnimalRecords;
    case kItemFruit:
        return kGardenFruitRecords;
    case kItemHat:
        return kGardenHatRecords;
    default:
        return 0;
    }
}

int32_t TableSize(int32_t kind) {
    return kind == kGardenAnimalKind ? kSmallAnimalRecordCount : al_getitemtablesize(kind);
}

PomiRecord* Slot(GardenData* block, int32_t i) {
    return reinterpret_cast<PomiRecord*>(al_pomirecord(block, i));
}

// The random factor is scaled and cut to a whole index: 0.5 with 15 choices gives 7. The choice
// count must not exceed the points that GardenSpawnPoint knows for the stage.
VECTOR SpawnPoint(int32_t stage, int32_t choices) {
    return GardenSpawnPoint(stage, static_cast<int32_t>(al_random() * float(choices)));
}

int32_t RandomAngle() {
    return static_cast<int32_t>(al_random() * 65536.0f);
}

// True only when all four state bytes hold 0xFF; one differing byte is enough to count the
// creature as away.
bool AwayAllHere(const PomiRecord* r) {
    for (uint32_t i = 0; i < 4; ++i)
        if (PomiGetU8(r, kPomiAwayState + i) != kAwayHere) return false;
    return true;
}

// Makes the object of a record (kind 2 only for animal kinds 0..14); null when none is made.
Task* CreateFromRecord(int32_t kind, ObjectRecord* r, const VECTOR& at, int32_t angle) {
    const int32_t id = ObjectGet(r, kObjectId);
    switch (kind) {
    case kGardenAnimalKind:
        if (id < 0 || id >= kAnimalKinds) return nullptr;
        return al_createanimal(id, &at, angle, nullptr, r);
    case kItemFruit:
        // A fruit without bites left is used up, so its record is freed here for
        // al_findfreeitemslot rather than made into an object. Callers must expect null even for a
        // record that was valid before the call.
        if (ObjectGet(r, kObjectBites) == 0) {
            al_clearobjectrecord(r);
            return nullptr;
        }
        return al_createfruit(id, &at, angle, nullptr, r);
    case kItemHat:
        return al_createhat(id, &at, angle, nullptr, r);
    default:
        return nullptr;
    }
}

// A record whose id has no row in its kind's table is cleared rather than looked up.
bool HasRow(int32_t kind, const ObjectRecord* r) {
    // For animals only the upper bound is tested, so the caller has to sort out negative ids
    // first, as al_createobjects does.
    const int32_t id = ObjectGet(r, kObjectId);
    if (kind == kGardenAnimalKind) return id < kAnimalKinds;
    return al_getitemdata(kind, id) != nullptr;
}

void ShapeSwitch(Task* task, int32_t n, bool on) {
    if (task == nullptr || task->work == nullptr || task->work->collision == nullptr) return;
    if (on)
        EnableCollisionShape(task->work, n);
    else
        DisableCollisionShape(task->work, n);
}

CollisionShape* Shape1(Task* task) {
    return task != nullptr && task->work != nullptr ? GetCollisionShape(task->work, 1) : nullptr;
}

} // namespace

// Fields are stored as unsigned 16-bit words and read back signed, which is what lets 0xFFFF come
// back as the -1 that marks a free record.
int16_t ObjectGet(const ObjectRecord* r, uint32_t field) {
    return static_cast<int16_t>(GardenGetU16(r->bytes, field));
}
void ObjectPut(ObjectRecord* r, uint32_t field, int16_t v) {
    GardenPutU16(r->bytes, field, static_cast<uint16_t>(v));
}
VECTOR ObjectGetPos(const ObjectRecord* r) {
    VECTOR p;
    // Copied byte by byte because the record is a plain byte array with no promise of float
    // alignment.
    std::memcpy(&p.x, r->bytes + kObjectPos, 4);
    std::memcpy(&p.y, r->bytes + kObjectPos + 4, 4);
    std::memcpy(&p.z, r->bytes + kObjectPos + 8, 4);
    return p;
}
void ObjectPutPos(ObjectRecord* r, const VECTOR& p) {
    std::memcpy(r->bytes + kObjectPos, &p.x, 4);
    std::memcpy(r->bytes + kObjectPos + 4, &p.y, 4);
    std::memcpy(r->bytes + kObjectPos + 8, &p.z, 4);
}

// Returns null for a kind without a table and for an index out of range, so a caller looping past
// the end gets null rather than a neighbouring table's bytes.
ObjectRecord* al_objectrecord(int32_t kind, int32_t n) {
    if (TableOffset(kind) == 0 || n < 0 || n >= TableSize(kind)) return nullptr;
    return reinterpret_cast<ObjectRecord*>(al_getgardendata()->bytes + TableOffset(kind) +
                                           size_t(n) * kObjectRecordSize);
}

void al_clearobjectrecord(ObjectRecord* r) {
    if (r == nullptr) return;
    // Zeroing alone would leave id 0 and garden 0, and id 0 is a valid kind. The two -1 writes
    // must follow the memset to mark the record as free.
    std::memset(r->bytes, 0, sizeof r->bytes);
    ObjectPut(r, kObjectId, -1);
    ObjectPut(r, kObjectGarden, -1);
}

int32_t al_getitemtablesize(int32_t kind) {
    return kind == kItemFruit ? kFruitRecordCount : kind == kItemHat ? kHatRecordCount : 0;
}

// Returns the last record cleared. For a kind without a table nothing is cleared and the start of
// the block is returned, so the result is no sign of success.
ObjectRecord* al_clearobjectrecords(int32_t kind) {
    if (TableOffset(kind) == 0) return reinterpret_cast<ObjectRecord*>(al_getgardendata()->bytes);
    ObjectRecord* last = nullptr;
    for (int32_t i = 0; i < TableSize(kind); ++i) {
        last = al_objectrecord(kind, i);
        al_clearobjectrecord(last);
    }
    return last;
}

// Only an id of exactly -1 counts as free. The slot is not reserved: until the caller writes an
// id, a second call returns the same record. A full table gives null.
ObjectRecord* al_findfreeitemslot(int32_t kind) {
    for (int32_t i = 0; i < TableSize(kind); ++i) {
        ObjectRecord* r = al_objectrecord(kind, i);
        if (ObjectGet(r, kObjectId) == -1) return r;
    }
    return nullptr;
}

void al_releaseobjectrecord(Task* task) {
    // Cuts the link only and leaves the record's contents alone. From then on al_recordobjects
    // passes over this object, since its entry has no data.
    if (GardenSlot* s = al_getslotentry(task)) s->data = nullptr;
}

// Counts records of all gardens, not just the current one, and for fruit also adds those still on
// the trees of every garden.
int32_t al_countgardenitems(int32_t kind) {
    if (kind != kItemFruit && kind != kItemHat) return 0;
    int32_t n = 0;
    for (int32_t i = 0; i < al_getitemtablesize(kind); ++i)
        if (ObjectGet(al_objectrecord(kind, i), kObjectId) != -1) ++n;
    if (kind == kItemFruit) {
        const uint8_t* trees = al_getgardendata()->bytes + kGardenTrees;
        for (int32_t t = 0; t < kGardenCount * kTreesPerGarden; ++t)
            for (int32_t f = 0; f < kTreeFruitCount; ++f)
                if (static_cast<int8_t>(trees[t * kTreeBytes + kTreeFruitByte + f]) > kTreeFruitBigEnough)
                    ++n;
    }
    return n;
}

int32_t al_countlivefruit() {
    return al_getobjectcount(kItemFruit);
}

void al_recordobjects(int32_t kind) {
    const int32_t s = al_getstage();
    if (!IsGarden(s)) return;
    for (int32_t n = al_getobjectcount(kind) - 1; n >= 0; --n) {
        GardenSlot* e = al_getobjectentry(kind, n);
        if (e == nullptr || e->task == nullptr || e->data == nullptr || e->task->work == nullptr) continue;
        auto* r = static_cast<ObjectRecord*>(e->data);
        Task* t = e->task;
        if (kind == kItemFruit) ObjectPut(r, kObjectBites, static_cast<int16_t>(al_getfruitbites(t)));
        // A held object has no resting place of its own, so it is recorded at a random spawn
        // point. A held fruit does not age in this pass either.
        if ((t->work->flags & kHeldByPlayer) != 0) {
            ObjectPutPos(r, SpawnPoint(s, kObjectSpawnChoices));
        } else {
            if (kind == kItemFruit) {
                const int16_t age = ObjectGet(r, kObjectAge);
                ObjectPut(r, kObjectAge, static_cast<int16_t>(age + 1));
                // The age before the increment is tested. A fruit at kFruitMaxAge - 1 is stored at
                // kFruitMaxAge and survives this call; the next one clears its record, and the
                // continue keeps position and garden from being written into it.
                if (age >= kFruitMaxAge) {
                    al_clearobjectrecord(r);
                    continue;
                }
            }
            const int32_t code = al_getareacode(&t->work->position);
            // Only area codes 1 and 9 keep the object's own position; elsewhere it is moved to a
            // spawn point, so that it does not come back in a spot with another code. The height
            // test after this catches positions below -100 that passed.
            ObjectPutPos(r, code == 1 || code == 9 ? t->work->position : SpawnPoint(s, kObjectSpawnChoices));
            if (ObjectGetPos(r).y < kLowestHeight) ObjectPutPos(r, SpawnPoint(s, kObjectSpawnChoices));
        }
        // Stamping the stage is what makes al_createobjects bring the object back in this garden
        // and not in another.
        ObjectPut(r, kObjectGarden, static_cast<int16_t>(s));
    }
}

void al_recordallobjects() {
    al_recordobjects(kGardenAnimalKind);
    al_recordobjects(kItemFruit);
    al_recordobjects(kItemHat);
}

void al_createobjects(int32_t kind) {
    const int32_t s = al_getstage();
    if (!IsGarden(s) || TableOffset(kind) == 0) return;
    // With item icon rows present no animals are made, and the whole animal table is wiped,
    // including the records of the other gardens.
    if (kind == kGardenAnimalKind && ItemIconRowCount() > 0) {
        al_clearobjectrecords(kind);
        return;
    }
    for (int32_t i = 0; i < TableSize(kind); ++i) {
        ObjectRecord* r = al_objectrecord(kind, i);
        const int16_t garden = ObjectGet(r, kObjectGarden);
        // The order of these tests matters: negative ids go first because HasRow does not look for
        // them. A record of another garden matches no branch and stays untouched, as does the
        // carried one when it belongs to this garden.
        if (ObjectGet(r, kObjectId) < 0) {
            al_clearobjectrecord(r);
        } else if (!HasRow(kind, r)) {
            DebugPrintf("garden object record %d/%d has no table row: cleared\n", kind, i);
            al_clearobjectrecord(r);
        } else if (garden == s && r != g_carriedData) {
            CreateFromRecord(kind, r, ObjectGetPos(r), RandomAngle());
        } else if (!IsGarden(garden)) {
            al_clearobjectrecord(r);
        }
    }
}

void al_placegardenobjects() {
    if (!IsGarden(al_getstage())) return;
    al_createtrees();
    al_createobjects(kGardenAnimalKind);
    al_createobjects(kItemFruit);
    al_createobjects(kItemHat);
}

void al_clearcarrieditem() {
    g_carriedKind = -1;
    g_carriedData = nullptr;
}
void al_setcarrieditem(int32_t kind, ObjectRecord* data) {
    g_carriedKind = kind;
    g_carriedData = data;
}
int32_t al_getcarrieditemkind() {
    return g_carriedKind;
}
ObjectRecord* al_getcarrieditemdata() {
    return g_carriedData;
}
int32_t al_getcarrieditemid() {
    return g_carriedData != nullptr ? ObjectGet(g_carriedData, kObjectId) : -1;
}

PomiRecord* al_getheldpomi() {
    return g_heldPomi;
}
void al_clearheldpomi() {
    g_heldPomi = nullptr;
}
void al_holdpomitask(Task* task) {
    if (task == nullptr) {
        g_heldPomi = nullptr;
        return;
    }
    g_heldPomi = al_getrecord(task);
    g_heldPomiFacing = 1;
}
void al_holdpomirecord(Task* task) {
    if (task == nullptr) {
        g_heldPomi = nullptr;
        return;
    }
    g_heldPomi = al_geteggrecord(task);
}

// Refuses with null while something is already held, so a held record is never replaced. When no
// record can be allocated, the result is null and nothing is held.
uint8_t* al_newheldegg(int32_t colour) {
    if (g_heldPomi != nullptr) return nullptr;
    auto* r = reinterpret_cast<PomiRecord*>(al_allocpomirecord());
    if (r != nullptr) {
        al_randomgenes(PomiGenes(r));
        // Must come after al_randomgenes, which fills the genes and would otherwise overwrite the
        // chosen colour. The colour is cut to one byte.
        PomiGenes(r)[kGeneEggColor] = static_cast<uint8_t>(colour);
        PomiPutU8(r, kPomiType, kPomiTypeEgg);
    }
    g_heldPomi = r;
    return reinterpret_cast<uint8_t*>(r);
}

// Rebuilds the carried state from what player 0 holds at this moment. Both pointers are cleared
// first, so at most one of creature and item is set afterwards, and empty hands leave neither. It
// needs the held task alive, since the record is looked up through it.
void al_handoverheld() {
    g_heldPomi = nullptr;
    al_clearcarrieditem();
    const PlayerWork* p = PlayerWorks[0];
    Task* held = p != nullptr ? p->heldObject : nullptr;
    if (held == nullptr) return;
    // Kind 0 takes its record from the creature's task and kind 1 from the egg's; other kinds from
    // 0 up use the data of their object entry. A negative kind is ignored.
    const int32_t kind = al_getobjectkind(held);
    if (kind == 0)
        al_holdpomitask(held);
    else if (kind == 1)
        al_holdpomirecord(held);
    else if (kind >= 0)
        al_setcarrieditem(kind, static_cast<ObjectRecord*>(al_getobjectdata(held)));
}

PomiRecord* al_setpomislot(int32_t n, PomiRecord* record) {
    if (n < 0 || n >= kPomiSlotCount) return nullptr;
    g_pomiSlots[n] = record;
    return record;
}
PomiRecord* al_getpomislot(int32_t n) {
    return n >= 0 && n < kPomiSlotCount ? g_pomiSlots[n] : nullptr;
}

void al_listgardenpomi(int32_t mode) {
    std::memset(g_gardenLists, 0, sizeof g_gardenLists);
    // Modes 1 to 3 stop after the clearing, so al_getgardenpomi then returns null for every
    // position.
    if (mode >= 1 && mode <= 3) return;
    for (int32_t c = 0; c < 2; ++c) {
        int32_t filled[kGardenCount] = {};
        for (int32_t i = 0; i < kPomiRecordCount; ++i) {
            const PomiRecord* r = Slot(al_getgardencopy(c), i);
            const uint8_t type = PomiGetU8(r, kPomiType);
            const int32_t g = PomiGetU8(r, kPomiGarden) - kGardenStageQM;
            // Eggs and empty records fall outside the type range, and creatures that are away are
            // left out, so a list can be shorter than al_countpomiingarden's figure for the same
            // garden.
            if (type < kPomiTypeChild || type > 25 || g < 0 || g >= kGardenCount || !AwayAllHere(r)) continue;
            if (filled[g] < kMostPomiPerGarden) g_gardenLists[c][g][filled[g]++] = const_cast<PomiRecord*>(r);
        }
    }
}

PomiRecord* al_getgardenpomi(int32_t copy, int32_t garden, int32_t n) {
    // Callers pass the stage number, not a list index; the subtraction turns the first garden's
    // stage into 0. Positions past the end of a shorter list hold null.
    const int32_t g = garden - kGardenStageQM;
    if (copy < 0 || copy > 1 || g < 0 || g >= kGardenCount || n < 0 || n >= kMostPomiPerGarden)
        return nullptr;
    return g_gardenLists[copy][g][n];
}

// Eggs and creatures that are away count too, because only the type and garden bytes are tested.
int32_t al_countpomiingarden(int32_t garden) {
    int32_t n = 0;
    for (int32_t i = 0; i < kPomiRecordCount; ++i) {
        const PomiRecord* r = Slot(al_getgardendata(), i);
        if (PomiGetU8(r, kPomiType) != kPomiTypeNone && PomiGetU8(r, kPomiGarden) == garden) ++n;
    }
    return n;
}
int32_t al_countpomihere() {
    return al_countpomiingarden(al_getstage());
}
int32_t al_countpomi() {
    int32_t n = 0;
    for (int32_t i = 0; i < kPomiRecordCount; ++i)
        if (PomiGetU8(Slot(al_getgardendata(), i), kPomiType) != kPomiTypeNone) ++n;
    return n;
}

void al_placegardenpomi() {
    const int32_t g = al_getstage();
    if (!IsGarden(g)) return;
    PomiRecord* held = g_heldPomi;
    bool overflow = false;
    int32_t destination = 0;
    int32_t d = -1;
    // Bringing a held creature into a garden that already lists kMostPomiPerGarden would exceed
    // the limit, so one resident has to move out. A held creature that already belongs here is in
    // the count and needs no room.
    if (held != nullptr && PomiGetU8(held, kPomiGarden) != g &&
        al_countpomiingarden(g) > kMostPomiPerGarden - 1) {
        // Row by garden, each naming the stage numbers of the two other gardens.
        constexpr int32_t kNeighbours[kGardenCount][2] = {{5, 6}, {6, 4}, {4, 5}};
        int32_t e = kNeighbours[g - kGardenStageQM][0];
        const int32_t f = kNeighbours[g - kGardenStageQM][1];
        // Zero marks the first neighbour as full. In row {5, 6}: with only 6 free, e becomes 6;
        // with both free, a random value below 0.5 picks 6 and otherwise 5 stays; with both full,
        // e is 0 and the resident gets the garden the held creature came from, which amounts to a
        // swap.
        if (al_countpomiingarden(e) > kMostPomiPerGarden - 1) e = 0;
        if (al_countpomiingarden(f) < kMostPomiPerGarden) {
            if (e != 0) {
                if (al_random() < 0.5f) e = f;
            } else {
                e = f;
            }
        }
        destination = e != 0 ? e : PomiGetU8(held, kPomiGarden);
        d = static_cast<int32_t>(al_random() * float(kMostPomiPerGarden));
        overflow = true;
    }
    const auto* linkRecord = reinterpret_cast<const PomiRecord*>(HandheldLinkManagerGetPomiRecord());
    int32_t i = 0;
    int32_t made = 0;
    for (int32_t n = 0; n < kPomiRecordCount; ++n) {
        PomiRecord* r = Slot(al_getgardendata(), n);
        // The held record is placed by al_placecarriedpomi, so making it here would give one
        // record two tasks. The record in use by the link manager is skipped as well.
        if (PomiGetU8(r, kPomiGarden) != g || r == held || r == linkRecord) continue;
        const uint8_t type = PomiGetU8(r, kPomiType);
        // i counts the matching records from 0, so d = 3 moves the fourth. Only its garden byte
        // changes and no task is made for it here.
        if (overflow && i == d) {
            PomiPutU8(r, kPomiGarden, static_cast<uint8_t>(destination));
            ++i;
            continue;
        }
        ++i;
        if (type == kPomiTypeNone) continue;
        // Eggs are exempt from the away test; for other types the first state byte alone decides.
        if (type != kPomiTypeEgg && PomiGetU8(r, kPomiAwayState) != kAwayHere) continue;
        // A garden holds at most eight: a block that lists more keeps the rest where they are.
        if (made >= kMostPomiPerGarden) continue;
        const VECTOR at = SpawnPoint(g, kPomiSpawnChoices);
        Task* t = CreatePomi(r, 0, &at, RandomAngle());
        if (t == nullptr) continue;
        ++made;
        // Sleep is carried over from the record: a depth above 0 puts the new task straight into
        // the sleep behaviour instead of leaving it awake.
        if (type != kPomiTypeEgg && al_getrecordparam(r, kParamSleepDepth) > 0)
            al_setbehavior(t, al_bhvsleep);
    }
}

Task* al_placecarriedpomi() {
    DropPlayerHeldObject(0);
    const TaskWork* p = PlayerTaskWorks[0];
    if (g_heldPomi == nullptr || p == nullptr) return nullptr;
    const int32_t a = 0x4000 - p->angle.y;
    const VECTOR at{p->position.x + kFrontDistance * hxSin(a), p->position.y,
                    p->position.z + kFrontDistance * hxCos(a)};
    Task* t = CreatePomi(g_heldPomi, 0, &at, g_heldPomiFacing != 0 ? a : a + 0x8000);
    // Cleared whether or not a task was made, so a second call returns null instead of placing the
    // same creature twice. The record itself stays in the block.
    g_heldPomi = nullptr;
    if (t != nullptr) ForcePlayerAction37(0, t);
    return t;
}

Task* al_placecarrieditem() {
    const int32_t kind = g_carriedKind;
    ObjectRecord* r = g_carriedData;
    if ((kind != kGardenAnimalKind && kind != kItemFruit && kind != kItemHat) || r == nullptr ||
        ObjectGet(r, kObjectId) < 0)
        return nullptr;
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return nullptr;
    const int32_t h = p->angle.y;
    const VECTOR at{p->position.x + kFrontDistance * hxSin(h), p->position.y,
                    p->position.z + kFrontDistance * hxCos(h)};
    DropPlayerHeldObject(0);
    // The hands are emptied before the new task exists, and they stay empty if creation fails, for
    // instance with a fruit that has no bites left.
    if (PlayerWorks[0] != nullptr) PlayerWorks[0]->heldObject = nullptr;
    Task* t = CreateFromRecord(kind, r, at, h);
    if (t == nullptr) return nullptr;
    // Outside the gardens the record keeps its former garden number. The carried kind and record
    // also stay set after placing; al_clearcarrieditem is what drops them.
    if (IsGarden(al_getstage())) ObjectPut(r, kObjectGarden, static_cast<int16_t>(al_getstage()));
    ForcePlayerAction37(0, t);
    return t;
}

void al_setpushbits7(Task* task) {
    if (CollisionShape* s = Shape1(task)) s->push |= 0x07;
}
void al_setpushbits70(Task* task) {
    if (CollisionShape* s = Shape1(task)) s->push |= 0x70;
}
void al_clearpushbits70(Task* task) {
    // 0x8F is the complement of 0x70 within a byte, so the bits set by al_setpushbits7 survive.
    if (CollisionShape* s = Shape1(task)) s->push &= 0x8F;
}
void al_makeliftable(Task* task) {
    if (task == nullptr || task->work == nullptr) return;
    // The two flag bits, 0x200 and 0x40, go together with shapes 0 and 2. al_makeunliftable undoes
    // the same set, so a change to one must be made in the other.
    task->work->flags |= 0x240;
    ShapeSwitch(task, 0, true);
    ShapeSwitch(task, 2, true);
}
void al_makeunliftable(Task* task) {
    if (task == nullptr || task->work == nullptr) return;
    task->work->flags &= static_cast<uint16_t>(~0x240u);
    ShapeSwitch(task, 0, false);
    ShapeSwitch(task, 2, false);
}
void al_disableshape2(Task* task) {
    ShapeSwitch(task, 2, false);
}
void al_disableallshapes(Task* task) {
    // Tries indices 8 down to 0 and skips those at or above shapeCount: with 3 shapes only 2, 1
    // and 0 are switched off. Shapes past index 8 would not be reached.
    for (int32_t n = 8; n >= 0; --n)
        if (task != nullptr && task->work != nullptr && task->work->collision != nullptr &&
            n < task->work->collision->shapeCount)
            ShapeSwitch(task, n, false);
}
