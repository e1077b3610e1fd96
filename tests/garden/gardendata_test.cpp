/*
 * Checks the garden block in memory, without files or tasks: its check value, the contents of a
 * new block, the handing out of creature slots and the repair of out-of-range fields. Nearly
 * everything works on the one shared block that al_getgardendata returns, so a test that uses it
 * first seeds the random source and builds a new block. Copies are taken where a block is to be
 * compared or damaged apart from the shared one.
 */
#include "garden/gardendata.h"

#include "host/random.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(GardenCheckValue, IsTheStandardCrc32) {
    const char* text = "123456789";
    EXPECT_EQ(al_checkvalue(reinterpret_cast<const uint8_t*>(text), 9), 0xCBF43926u);
}

TEST(GardenCheckValue, ASealedBlockTestsGoodTwiceAndIsLeftAsItWas) {
    host::srand(7);
    al_newgardendata();
    al_sealgardendata();
    // Copied by value before the checks, so the memcmp below shows that verifying twice changed no
    // byte of the shared block.
    GardenData before = *al_getgardendata();
    EXPECT_EQ(al_verifygardendata(), 1);
    EXPECT_EQ(al_verifygardendata(), 1);
    EXPECT_EQ(std::memcmp(before.bytes, al_getgardendata()->bytes, kGardenDataSize), 0);
}

TEST(GardenCheckValue, AChangedByteFailsExceptTheLateFiller) {
    host::srand(3);
    al_newgardendata();
    al_sealgardendata();
    const GardenData sealed = *al_getgardendata();
    struct Case {
        size_t offset;
        int32_t expected;
    };
    // Of these offsets only 51227 may change unnoticed; its neighbours 51226 and 51228 both fail
    // the check.
    const Case cases[] = {{0, 0},     {128 + 2072, 0}, {kGardenRaceState, 0},
                          {51223, 0}, {51224, 0},      {51225, 0},
                          {51226, 0}, {51227, 1},      {51228, 0},
                          {51229, 0}, {51230, 0},      {51231, 0}};
    for (const Case& c : cases) {
        // Each case damages its own copy, so changes do not pile up, and XOR with a nonzero value
        // alters the byte whatever it held.
        GardenData block = sealed;
        block.bytes[c.offset] ^= 0x5A;
        EXPECT_EQ(al_verifygardencheck(&block), c.expected) << "byte " << c.offset;
    }
}

TEST(GardenNewBlock, HoldsSixEggsOpenRacesPlantedTreesAndFreeObjects) {
    host::srand(11);
    al_newgardendata();
    GardenData* b = al_getgardendata();
    // The six eggs are spread two to a garden: slots 0 and 1 in garden 4, 2 and 3 in 5, 4 and 5 in
    // 6. Later slots are free, with type 0.
    const uint8_t gardens[6] = {4, 4, 5, 5, 6, 6};
    for (int32_t i = 0; i < kPomiRecordCount; ++i) {
        const uint8_t* rec = al_pomirecord(b, i);
        EXPECT_EQ(rec[kPomiType], i < 6 ? 1 : 0) << i;
        if (i < 6) {
            EXPECT_EQ(rec[kPomiGarden], gardens[i]) << i;
        }
    }
    const struct {
        size_t offset;
        int32_t count;
    } tables[] = {{kGardenFruitRecords, kFruitRecordCount},
                  {kGardenHatRecords, kHatRecordCount},
                  {kGardenSmallAnimalRecords, kSmallAnimalRecordCount}};
    // A free object record begins with -1. The getter gives the unsigned 0xFFFF, hence the cast to
    // a signed 16-bit value.
    for (const auto& t : tables)
        for (int32_t i = 0; i < t.count; ++i)
            EXPECT_EQ(static_cast<int16_t>(GardenGetU16(b->bytes, t.offset + i * kObjectRecordSize)), -1);
    const uint8_t race[13] = {1, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(std::memcmp(b->bytes + kGardenRaceState, race, sizeof race), 0);
    // Each tree takes eight bytes. Bytes 4 and 5 may vary below their limits; the other six are
    // fixed.
    for (int32_t t = 0; t < 15; ++t) {
        const uint8_t* tree = b->bytes + kGardenTrees + t * 8;
        EXPECT_EQ(tree[0], 8);
        EXPECT_EQ(tree[1], 3);
        EXPECT_EQ(tree[2], 60);
        EXPECT_EQ(tree[3], 112);
        EXPECT_LT(tree[4], 80);
        EXPECT_LT(tree[5], 100);
        EXPECT_EQ(tree[6], 246);
        EXPECT_EQ(tree[7], 0);
    }
    EXPECT_EQ(al_getpomirecordcount(), 24);
}

TEST(GardenNewBlock, ACreatureSlotIsTakenFromTheFirstFreeOneEmptied) {
    host::srand(5);
    al_newgardendata(); // slots 0-5 hold eggs
    GardenData* block = al_getgardendata();
    // A stale byte in the free slot 7 lets the later allocation show that it empties the record it
    // hands out.
    al_pomirecord(block, 7)[kPomiGenes] = 0x33;
    EXPECT_EQ(al_allocpomirecord(), al_pomirecord(block, 6));
    // A nonzero type marks slot 6 as taken, so the next call moves on to slot 7.
    al_pomirecord(block, 6)[kPomiType] = 1;
    uint8_t* seventh = al_allocpomirecord();
    EXPECT_EQ(seventh, al_pomirecord(block, 7));
    EXPECT_EQ(seventh[kPomiGenes], 0) << "emptied";
    for (int32_t i = 7; i < kPomiRecordCount; ++i)
        al_pomirecord(block, i)[kPomiType] = 1;
    EXPECT_EQ(al_allocpomirecord(), nullptr);
}

TEST(GardenRepair, PutsTableIndicesBackInRange) {
    host::srand(5);
    al_newgardendata();
    GardenData block = *al_getgardendata();
    GardenPutU32(block.bytes, kGardenMarketStockCount, 200);
    uint8_t* rec = al_pomirecord(&block, 1);
    rec[kPomiType] = 99;
    rec[kPomiTintColor] = 127;
    rec[kPomiEnvMap] = 127;
    rec[kPomiPartZr + 3] = 40;
    block.bytes[kGardenTrees + 8 + 1] = 9;
    GardenPutU16(block.bytes, kGardenFruitRecords, 300); // fruit id past the item rows
    GardenPutU16(block.bytes, kGardenFruitRecords + 2, 4);
    // The seven repairs are the stock count, four creature bytes, one tree byte and the fruit id.
    EXPECT_EQ(al_repairgardendata(&block), 7);
    EXPECT_EQ(GardenGetU32(block.bytes, kGardenMarketStockCount), 32u);
    EXPECT_LE(rec[kPomiType], 25);
    EXPECT_NE(rec[kPomiType], 0); // the creature is kept
    EXPECT_EQ(rec[kPomiTintColor], 0);
    EXPECT_EQ(rec[kPomiEnvMap], 0);
    EXPECT_EQ(rec[kPomiPartZr + 3], 255);
    EXPECT_EQ(block.bytes[kGardenTrees + 8 + 1], 0);
    EXPECT_EQ(static_cast<int16_t>(GardenGetU16(block.bytes, kGardenFruitRecords)), -1);
    // A second pass finds nothing to do, so the values put in by the first are themselves in
    // range.
    EXPECT_EQ(al_repairgardendata(&block), 0);
}

} // namespace
