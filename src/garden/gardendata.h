// The garden block: everything the garden keeps between visits and runs (creature records, trees, loose
// objects, race progress, the garden shop) in one 51232-byte little-endian block, two copies of it in
// static memory, its check value, and the making of a new garden.
//
// The block is a byte image of the save file and is read and written field by field through the
// accessors below, never cast to a record. Random bytes come from the game generator (host::rand); the
// stamps of a new garden read the microsecond timer and the garden noise state. Game thread only.
#pragma once
#include <cstddef>
#include <cstdint>

#include "garden/pomirecord.h"

inline constexpr size_t kGardenDataSize = 51232;
inline constexpr int32_t kPomiRecordCount = 24;
inline constexpr size_t kPomiRecordSize = 2048;
inline constexpr size_t kRaceStateSize = 294;
inline constexpr int32_t kMarketStockMax = 32;

// Byte offsets of the block's fields.
inline constexpr size_t kGardenStampTime = 0;
inline constexpr size_t kGardenStampNoise = 4;
inline constexpr size_t kGardenEventBits = 8;
inline constexpr size_t kGardenSerialCounter = 24;
inline constexpr size_t kGardenTrees = 28; // 3 gardens x 5 trees x 8 bytes
inline constexpr size_t kGardenFruitRecords = 148;
inline constexpr size_t kGardenHatRecords = 948;
inline constexpr size_t kGardenSmallAnimalRecords = 1428;
inline constexpr size_t kGardenRaceState = 1628;
inline constexpr size_t kGardenMarketRestockTime = 1984;
inline constexpr size_t kGardenMarketStockCount = 1988;
inline constexpr size_t kGardenMarketStock = 1996;
inline constexpr size_t kGardenStoredWord0 = 2060;
inline constexpr size_t kGardenStoredWord1 = 2064;
inline constexpr size_t kGardenStoredHalf = 2068;
inline constexpr size_t kGardenPomiSlots = 2072;
inline constexpr size_t kGardenCheckTail = 51224;

// Byte offsets inside a creature record: its fields are pomirecord.h's; the gene block starts here.
inline constexpr size_t kPomiGenes = 1080;

// Loose garden objects (ObjectRecord, 20 bytes): s16 Id (-1 free), s16 Garden, s16 Bites, s16 Age, f32 x 3.
inline constexpr size_t kObjectRecordSize = 20;
inline constexpr int32_t kFruitRecordCount = 40;
inline constexpr int32_t kHatRecordCount = 24;
inline constexpr int32_t kSmallAnimalRecordCount = 10;

struct GardenData {
    uint8_t bytes[kGardenDataSize];
};

// Little-endian field access on a block (or any byte image); offsets are the caller's to keep in range.
uint16_t GardenGetU16(const uint8_t* p, size_t offset);
uint32_t GardenGetU32(const uint8_t* p, size_t offset);
void GardenPutU16(uint8_t* p, size_t offset, uint16_t value);
void GardenPutU32(uint8_t* p, size_t offset, uint32_t value);

// The copy in use (copy 0 while no card is mounted, which is always here), the other copy, and copy i
// (0 or 1; any other value gives copy 0). al_getgardenblock is a second accessor of the copy in use.
GardenData* al_getgardendata();
GardenData* al_getothergardendata();
GardenData* al_getgardenblock();
GardenData* al_getgardencopy(int32_t i);
// The copy in use's RaceState bytes.
uint8_t* al_getracestateblock();
// 24 whatever the block holds.
int32_t al_getpomirecordcount();
// Creature record slot i (0..23) of a block, or null outside the range.
uint8_t* al_pomirecord(GardenData* block, int32_t i);

// The first creature slot of the copy in use whose Type is 0, emptied (all 2048 bytes 0); null when every
// slot is taken.
uint8_t* al_allocpomirecord();

// EventBits |= bits in the copy in use.
void al_setgardenevent(uint32_t bits);

// The check value: CRC-32 (reflected polynomial 0xEDB88320, initial and final 0xFFFFFFFF) over the bytes.
uint32_t al_checkvalue(const uint8_t* data, size_t length);

// Seals a block: the five check bytes 0, random fillers at 51225, 51228, 51230, the check value over the
// whole block stored in 51224/51226/51229/51231, then a random byte at 51227.
void al_sealgardenblock(GardenData* block);
// Seals the copy in use.
void al_sealgardendata();

// 1 when the block's check value is right, else 0. The block is left exactly as it was, so a block can be
// tested any number of times.
int32_t al_verifygardencheck(const GardenData* block);
int32_t al_verifygardendata();

// Puts every field that indexes a table back into its range (logging each repair): the stock count, loose
// objects' ids and gardens, creature types, gardens, tints, env maps, heads, medals, body forms, part
// rows, skill grades, preferences, egg colours, tree states and the race bytes. Returns how many fields
// were changed. The load runs it on every block it accepts, before anything looks a value up.
int32_t al_repairgardendata(GardenData* block);

// Makes a new garden in the copy in use: all zero, stamped, trees planted, race state opened, six eggs
// laid, every loose-object record free. Not sealed.
void al_newgardendata();
// The three gardens' tree records of the copy in use: 8, 3, 60, 112, r < 80, r < 100, 246, 0.
void al_inittrees();
// Empties the creature slots of the copy in use and lays the six starting eggs (two per garden).
void al_layeggs();

// The run-time garden shop state to and from the copy in use (the store also zeroes the three words
// after the stock). The load keeps the stock count within 32.
// The run-time garden shop state: the restock time, the stock count and the goods (low byte the
// category, high byte the index).
struct MarketState {
    uint32_t restockTime = 0;
    uint32_t stockCount = 0;
    int16_t stock[kMarketStockMax] = {};
};
MarketState* al_getmarketstate();
void al_storemarketstate();
void al_loadmarketstate();
// The run-time race state's first 294 bytes into the copy in use.
void al_storeracestate();
