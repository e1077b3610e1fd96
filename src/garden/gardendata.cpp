/*
 * Holds the garden's state as raw bytes in two static blocks and lets other garden code read,
 * fill, seal and test them. Functions that touch a block without being handed one use the copy
 * al_getgardendata picks. A block starts from al_newgardendata or from a file's bytes, is edited
 * by offset, and is sealed just before it is written. Edits and repairs make the stored check
 * value stale, so a test comes before a repair and a seal after the last edit. The shop state
 * lives apart in g_market and moves only by an explicit load or store.
 */
#include "garden/gardendata.h"

#include "garden/gardenfile.h"
#include "garden/gardenflags.h"
#include "garden/genes.h"
#include "host/clock.h"
#include "host/debuglog.h"
#include "host/random.h"
#include "lib3d/trig.h"

#include <array>
#include <cstring>

namespace {

GardenData g_copies[2];

MarketState g_market;

// The check bytes (zero while the value is computed) and where the value's four bytes go.
constexpr size_t kCheckBytes[] = {51224, 51226, 51227, 51229, 51231};
// The check value covers these bytes, so they must be drawn before it is computed.
constexpr size_t kFillerBytes[] = {51225, 51228, 51230};
// Also listed in kCheckBytes, so the test counts it as zero and it may hold anything once the
// value is stored.
constexpr size_t kLateFiller = 51227;

// Each entry is one byte value pushed through eight shift steps, so the loops below can take a
// byte at a time. Entry 128 shifts down to 1 in seven steps, and the eighth gives 0xEDB88320.
constexpr std::array<uint32_t, 256> MakeCheckTable() {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) != 0 ? (c >> 1) ^ 0xEDB88320u : c >> 1;
        t[i] = c;
    }
    return t;
}
constexpr std::array<uint32_t, 256> kCheckTable = MakeCheckTable();

// r / 32768 x factor, truncated: a random value below the factor's whole part + 1.
int32_t RandomBelow(double factor) {
    return static_cast<int32_t>(static_cast<double>(host::rand()) / 32768.0 * factor);
}
// With host::rand() at 32767 the product is about 255.992, so the result reaches 255 and the cast
// never wraps.
uint8_t RandomByte() {
    return static_cast<uint8_t>(RandomBelow(255.99989));
}

// Works on a copy of the last eight bytes with the check bytes zeroed, which rebuilds what
// al_sealgardenblock computed over without writing to the block. The three fillers keep their
// stored values.
uint32_t TailCheckValue(const GardenData* block) {
    uint8_t tail[8];
    std::memcpy(tail, block->bytes + kGardenCheckTail, sizeof tail);
    for (size_t at : kCheckBytes)
        tail[at - kGardenCheckTail] = 0;
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < kGardenCheckTail; ++i)
        c = (c >> 8) ^ kCheckTable[(c ^ block->bytes[i]) & 0xFF];
    for (uint8_t b : tail)
        c = (c >> 8) ^ kCheckTable[(c ^ b) & 0xFF];
    return c ^ 0xFFFFFFFFu;
}

// Gathers the scattered bytes in the order al_sealgardenblock stores them: 0x12345678 is 78 at
// 51229, 56 at 51224, 34 at 51231 and 12 at 51226. Both functions must change together.
uint32_t StoredCheckValue(const GardenData* block) {
    const uint8_t* b = block->bytes;
    return static_cast<uint32_t>(b[51229]) | static_cast<uint32_t>(b[51224]) << 8 |
           static_cast<uint32_t>(b[51231]) << 16 | static_cast<uint32_t>(b[51226]) << 24;
}

// A free record needs -1 in both halves; RepairObjects counts a record with only one of them as
// damaged.
void ClearObjectRecord(uint8_t* rec) {
    std::memset(rec, 0, kObjectRecordSize);
    GardenPutU16(rec, 0, 0xFFFF);
    GardenPutU16(rec, 2, 0xFFFF);
}

// Repair helpers: each logs the field and where it sits.
int32_t RepairByte(uint8_t* p, size_t offset, uint8_t low, uint8_t high, uint8_t fallback, const char* what,
                   int32_t index) {
    uint8_t v = p[offset];
    // Both bounds are inclusive. The result is 0 or 1 so that callers can add up the changes: a
    // creature Type of 26 against 1..25 becomes 2 and adds 1.
    if (v >= low && v <= high) return 0;
    host::OutputDebugFormat("Garden file: %s of record %d was %u, set to %u\n", what, index, v, fallback);
    p[offset] = fallback;
    return 1;
}
// 255 is a legal value outside the range as well as the fallback, so 14 and 255 stay and 15
// becomes 255.
int32_t RepairPartByte(uint8_t* p, size_t offset, uint8_t high, const char* what, int32_t index) {
    return p[offset] == 255 ? 0 : RepairByte(p, offset, 0, high, 255, what, index);
}

// The kinds of loose objects and the ids their tables hold: fruit rows 0..26, hats 1..84 (hat models up to
// 15, then shell colours 16 + 0..68), small animals 0..14.
struct ObjectTable {
    size_t offset;
    int32_t count;
    int16_t lowId, highId;
    const char* name;
};
// The three tables lie end to end: 148 + 40 x 20 = 948, 948 + 24 x 20 = 1428, and 1428 + 10 x 20 =
// 1628, where the race state begins. A changed count or record size shifts everything after it.
constexpr ObjectTable kObjectTables[] = {
    {kGardenFruitRecords, kFruitRecordCount, 0, 26, "fruit"},
    {kGardenHatRecords, kHatRecordCount, 1, 84, "hat"},
    {kGardenSmallAnimalRecords, kSmallAnimalRecordCount, 0, 14, "small animal"},
};

int32_t RepairObjects(GardenData* block) {
    int32_t repaired = 0;
    for (const ObjectTable& t : kObjectTables) {
        for (int32_t i = 0; i < t.count; ++i) {
            uint8_t* rec = block->bytes + t.offset + static_cast<size_t>(i) * kObjectRecordSize;
            auto id = static_cast<int16_t>(GardenGetU16(rec, 0));
            auto garden = static_cast<int16_t>(GardenGetU16(rec, 2));
            if (id == -1 && garden == -1) continue;
            if (id < 0 || id < t.lowId || id > t.highId || garden < 4 || garden > 6) {
                // A negative id that is not a proper free record is cleared and counted without a
                // log line.
                if (id >= 0)
                    host::OutputDebugFormat("Garden file: %s record %d (id %d, garden %d) cleared\n", t.name,
                                            i, id, garden);
                ClearObjectRecord(rec);
                ++repaired;
            }
        }
    }
    return repaired;
}

int32_t RepairPomi(uint8_t* rec, int32_t i) {
    // Type 0 marks an empty slot, so its other bytes are left alone. This test also has to come
    // before the Type repair, which would turn an empty slot into a creature of type 2.
    if (rec[kPomiType] == 0) return 0;
    int32_t n = 0;
    n += RepairByte(rec, kPomiType, 1, 25, 2, "Type", i);
    n += RepairByte(rec, kPomiGarden, 4, 6, 4, "Garden", i);
    for (size_t k = 0; k < 8; ++k) {
        n += RepairByte(rec, kPomiSkillGrade + k, 0, 6, 0, "SkillGrade", i);
        n += RepairPartByte(rec, kPomiPartYzo + k, 14, "PartYzo", i);
        n += RepairPartByte(rec, kPomiPartZr + k, 14, "PartZr", i);
    }
    n += RepairByte(rec, kPomiPreference1, 0, 10, 0, "Preference1", i);
    n += RepairByte(rec, kPomiPreference2, 0, 8, 0, "Preference2", i);
    n += RepairByte(rec, kPomiHead, 0, 84, 0, "Head", i);
    n += RepairByte(rec, kPomiMedal, 0, 15, 0, "Medal", i);
    n += RepairByte(rec, kPomiTintColor, 0, 13, 0, "TintColor", i);
    n += RepairByte(rec, kPomiEnvMap, 0, 16, 0, "EnvMap", i);
    n += RepairByte(rec, kPomiEggColor, 0, 68, 0, "EggColor", i);
    n += RepairByte(rec, kPomiBodyForm, 0, 4, 0, "BodyForm", i);
    return n;
}

// Only the second byte of each eight-byte tree record is held to a range.
int32_t RepairTrees(GardenData* block) {
    int32_t n = 0;
    for (int32_t t = 0; t < 15; ++t)
        n += RepairByte(block->bytes, kGardenTrees + static_cast<size_t>(t) * 8 + 1, 0, 5, 0, "TreeState", t);
    return n;
}

int32_t RepairRace(GardenData* block) {
    uint8_t* race = block->bytes + kGardenRaceState;
    int32_t n = 0;
    for (size_t g = 0; g < 3; ++g)
        n += RepairByte(race, g, 0, 3, 0, "CourseGroupState", static_cast<int32_t>(g));
    // Best and cleared levels: -1 (none) or 0..5.
    for (size_t c = 3; c < 13; ++c)
        if (race[c] != 0xFF) n += RepairByte(race, c, 0, 5, 0xFF, "race level", static_cast<int32_t>(c));
    return n;
}

} // namespace

// Built from single bytes, so neither the host's byte order nor the alignment of the offset
// matters: 34 then 12 reads as 0x1234.
uint16_t GardenGetU16(const uint8_t* p, size_t offset) {
    return static_cast<uint16_t>(p[offset] | p[offset + 1] << 8);
}
uint32_t GardenGetU32(const uint8_t* p, size_t offset) {
    return static_cast<uint32_t>(p[offset]) | static_cast<uint32_t>(p[offset + 1]) << 8 |
           static_cast<uint32_t>(p[offset + 2]) << 16 | static_cast<uint32_t>(p[offset + 3]) << 24;
}
void GardenPutU16(uint8_t* p, size_t offset, uint16_t value) {
    p[offset] = static_cast<uint8_t>(value);
    p[offset + 1] = static_cast<uint8_t>(value >> 8);
}
void GardenPutU32(uint8_t* p, size_t offset, uint32_t value) {
    for (size_t k = 0; k < 4; ++k)
        p[offset + k] = static_cast<uint8_t>(value >> (8 * k));
}

GardenData* al_getgardendata() {
    return &g_copies[al_iscardmounted() == 1 ? 1 : 0];
}
GardenData* al_getothergardendata() {
    return &g_copies[al_iscardmounted() == 1 ? 0 : 1];
}
GardenData* al_getgardenblock() {
    return al_getgardendata();
}
GardenData* al_getgardencopy(int32_t i) {
    return &g_copies[i == 1 ? 1 : 0];
}
uint8_t* al_getracestateblock() {
    return al_getgardendata()->bytes + kGardenRaceState;
}
int32_t al_getpomirecordcount() {
    return kPomiRecordCount;
}
// Slot 23 starts at 2072 + 23 x 2048 = 49176 and ends at 51224, exactly where the check tail
// begins, so one more record would run into the check bytes.
uint8_t* al_pomirecord(GardenData* block, int32_t i) {
    if (block == nullptr || i < 0 || i >= kPomiRecordCount) return nullptr;
    return block->bytes + kGardenPomiSlots + static_cast<size_t>(i) * kPomiRecordSize;
}

// The slot comes back with Type still 0. Until the caller sets Type, the next call finds the same
// slot free and hands it out again.
uint8_t* al_allocpomirecord() {
    GardenData* block = al_getgardendata();
    for (int32_t i = 0; i < kPomiRecordCount; ++i) {
        uint8_t* record = al_pomirecord(block, i);
        if (record[kPomiType] != 0) continue;
        std::memset(record, 0, kPomiRecordSize);
        return record;
    }
    return nullptr;
}

void al_setgardenevent(uint32_t bits) {
    uint8_t* b = al_getgardendata()->bytes;
    GardenPutU32(b, kGardenEventBits, GardenGetU32(b, kGardenEventBits) | bits);
}

uint32_t al_checkvalue(const uint8_t* data, size_t length) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < length; ++i)
        c = (c >> 8) ^ kCheckTable[(c ^ data[i]) & 0xFF];
    return c ^ 0xFFFFFFFFu;
}

// Run this after the last edit: a later change to any byte but 51227 makes al_verifygardencheck
// fail. Sealing the same data twice gives different bytes, since the fillers are drawn anew.
void al_sealgardenblock(GardenData* block) {
    uint8_t* b = block->bytes;
    for (size_t at : kCheckBytes)
        b[at] = 0;
    for (size_t at : kFillerBytes)
        b[at] = RandomByte();
    // Needs the zeroed check bytes and the final fillers in place, because TailCheckValue computes
    // over exactly that state.
    uint32_t c = al_checkvalue(b, kGardenDataSize);
    b[51224] = static_cast<uint8_t>(c >> 8);
    b[51226] = static_cast<uint8_t>(c >> 24);
    b[51229] = static_cast<uint8_t>(c);
    b[51231] = static_cast<uint8_t>(c >> 16);
    b[kLateFiller] = RandomByte();
}

void al_sealgardendata() {
    al_sealgardenblock(al_getgardendata());
}

int32_t al_verifygardencheck(const GardenData* block) {
    if (block == nullptr) return 0;
    return TailCheckValue(block) == StoredCheckValue(block) ? 1 : 0;
}

int32_t al_verifygardendata() {
    return al_verifygardencheck(al_getgardendata());
}

// Changed bytes no longer match the stored check value, so test the block first and seal it again
// before writing it.
int32_t al_repairgardendata(GardenData* block) {
    int32_t n = 0;
    uint32_t count = GardenGetU32(block->bytes, kGardenMarketStockCount);
    // Compared unsigned, so a count with its top bit set is also cut to 32 instead of passing as
    // negative.
    if (count > static_cast<uint32_t>(kMarketStockMax)) {
        host::OutputDebugFormat("Garden file: MarketStockCount was %u, set to %d\n", count, kMarketStockMax);
        GardenPutU32(block->bytes, kGardenMarketStockCount, kMarketStockMax);
        ++n;
    }
    n += RepairObjects(block);
    for (int32_t i = 0; i < kPomiRecordCount; ++i)
        n += RepairPomi(al_pomirecord(block, i), i);
    n += RepairTrees(block);
    n += RepairRace(block);
    return n;
}

void al_inittrees() {
    uint8_t* b = al_getgardendata()->bytes;
    for (int32_t t = 0; t < 15; ++t) {
        uint8_t* tree = b + kGardenTrees + static_cast<size_t>(t) * 8;
        tree[0] = 8;
        tree[1] = 3;
        tree[2] = 60;
        tree[3] = 112;
        tree[4] = static_cast<uint8_t>(RandomBelow(79.9999));
        tree[5] = static_cast<uint8_t>(RandomBelow(99.9999));
        tree[6] = 246;
        tree[7] = 0;
    }
}

// Wipes all 24 slots, so creatures already in the block are lost.
void al_layeggs() {
    GardenData* block = al_getgardendata();
    std::memset(block->bytes + kGardenPomiSlots, 0, kPomiRecordSize * kPomiRecordCount);
    // Stored low byte first: 0x0501 puts 1 in Type and 5 in the byte after it.
    constexpr uint16_t kEggs[] = {0x0401, 0x0401, 0x0501, 0x0501, 0x0601, 0x0601};
    for (int32_t i = 0; i < 6; ++i) {
        uint8_t* rec = al_pomirecord(block, i);
        GardenPutU16(rec, kPomiType, kEggs[i]);
        if (i == 0)
            al_randomeggtraits(rec + kPomiGenes);
        else
            al_randomgenes(rec + kPomiGenes);
    }
}

void al_newgardendata() {
    GardenData* block = al_getgardendata();
    // Comes first because every later step writes into the cleared block.
    std::memset(block->bytes, 0, kGardenDataSize);
    GardenPutU32(block->bytes, kGardenStampTime, static_cast<uint32_t>(TimerGetCount()));
    GardenPutU32(block->bytes, kGardenStampNoise, static_cast<uint32_t>(NoiseStep()));
    al_inittrees();
    uint8_t* race = block->bytes + kGardenRaceState;
    race[0] = 1;
    race[1] = 0;
    race[2] = 1;
    std::memset(race + 3, 0xFF, 10);
    al_layeggs();
    // Zero bytes do not mean free here: an all-zero record reads as id 0 in garden 0, which
    // RepairObjects would clear and count.
    for (const ObjectTable& t : kObjectTables)
        for (int32_t i = 0; i < t.count; ++i)
            ClearObjectRecord(block->bytes + t.offset + static_cast<size_t>(i) * kObjectRecordSize);
}

MarketState* al_getmarketstate() {
    return &g_market;
}

void al_storemarketstate() {
    uint8_t* b = al_getgardendata()->bytes;
    GardenPutU32(b, kGardenMarketRestockTime, g_market.restockTime);
    GardenPutU32(b, kGardenMarketStockCount, g_market.stockCount);
    // All 32 entries are stored whatever the stock count says. They end at 1996 + 64 = 2060, right
    // where the zeroed words begin.
    for (size_t i = 0; i < kMarketStockMax; ++i)
        GardenPutU16(b, kGardenMarketStock + 2 * i, static_cast<uint16_t>(g_market.stock[i]));
    GardenPutU32(b, kGardenStoredWord0, 0);
    GardenPutU32(b, kGardenStoredWord1, 0);
    GardenPutU16(b, kGardenStoredHalf, 0);
}

void al_loadmarketstate() {
    const uint8_t* b = al_getgardendata()->bytes;
    g_market.restockTime = GardenGetU32(b, kGardenMarketRestockTime);
    uint32_t count = GardenGetU32(b, kGardenMarketStockCount);
    // The limit is applied here too, so g_market stays within its array even when the block has
    // not been through al_repairgardendata.
    g_market.stockCount = count > static_cast<uint32_t>(kMarketStockMax) ? kMarketStockMax : count;
    for (size_t i = 0; i < kMarketStockMax; ++i)
        g_market.stock[i] = static_cast<int16_t>(GardenGetU16(b, kGardenMarketStock + 2 * i));
}

// Copies a fixed 294 bytes, so the run-time race state must be at least that long.
void al_storeracestate() {
    std::memcpy(al_getracestateblock(), al_getracestate(), kRaceStateSize);
}
