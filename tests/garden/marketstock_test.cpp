// The market's stock: the restock schedule, what the emblems allow, the chance rules' limits and the
// cleaning of a stock read from the block.
#include "garden/marketstock.h"

#include "Advertise/savedata.h"
#include "garden/gardendata.h"
#include "garden/items.h"
#include "host/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>

namespace {

// Rebuilds the emblem bits from nothing, so calls don't add up: the first n bits are set, lowest
// bit of each byte first. For n = 12 byte 0 becomes 0xFF and byte 1 0x0F. n is not checked against
// the size of emblemBits.
void SetEmblems(int32_t n) {
    SaveData& save = GetSaveData();
    std::memset(save.emblemBits, 0, sizeof save.emblemBits);
    for (int32_t i = 0; i < n; ++i)
        save.emblemBits[i / 8] |= static_cast<uint8_t>(1u << (i % 8));
}

// Packs a good as the stock stores it: category in the low byte, index in the high byte. An index
// of 128 or more sets the top bit, so it turns negative in the int16_t stock array while its bits
// stay the same.
uint16_t Good(int32_t category, int32_t index) {
    return static_cast<uint16_t>(category | (index << 8));
}

// A set drops order and merges repeated goods, so a test that cares about the number of entries
// has to compare the count as well.
std::set<uint16_t> Stock() {
    std::set<uint16_t> goods;
    for (int32_t i = 0; i < al_getstockcount(); ++i)
        goods.insert(al_getstockgood(i));
    return goods;
}

class MarketStock : public testing::Test {
  protected:
    void SetUp() override {
        // The zeroed market state gives a restock time of 0, which makes the first al_restock call
        // due.
        al_newgardendata();
        *al_getmarketstate() = MarketState{};
    }
    // The emblem bits sit in the global save data and would otherwise carry over into later tests.
    void TearDown() override { SetEmblems(0); }
};

TEST_F(MarketStock, TheRestockTimeComesThreeToSevenMinutesAheadAndAFarOneIsPulledBack) {
    SetEmblems(20);
    MarketState& m = *al_getmarketstate();
    EXPECT_EQ(al_restock(1000), 1); // a new garden: time 0
    EXPECT_GT(al_getstockcount(), 0);
    // At 60 ticks a second 10800 is three minutes and 14400 four more; the upper bound is
    // exclusive because the draw stays below 1.
    EXPECT_GE(m.restockTime, 1000u + 10800u);
    EXPECT_LT(m.restockTime, 1000u + 10800u + 14400u);

    // m refers to the live state, so the old time has to be copied to be compared.
    const MarketState before = m;
    EXPECT_EQ(al_restock(2000), 0); // not yet due: nothing changes
    EXPECT_EQ(m.restockTime, before.restockTime);

    // 25200 is 10800 + 14400, the first value past what a draw can give; one tick more is the
    // smallest lead that counts as too far.
    m.restockTime = 2000 + 25200; // as far ahead as a visit can leave it: kept
    EXPECT_EQ(al_restock(2000), 0);
    EXPECT_EQ(m.restockTime, 2000u + 25200u);

    m.restockTime = 2000 + 25201; // implausibly far ahead: pulled back by one draw, without new goods
    const std::set<uint16_t> goods = Stock();
    const uint32_t count = m.stockCount;
    // Seeding twice with 77 lets the test take the same draw al_restock will take. This holds only
    // while the restock time uses the first number after the seed.
    host::srand(77);
    const float r = static_cast<float>(host::rand()) / 32768.0f;
    host::srand(77);
    EXPECT_EQ(al_restock(2000), 0);
    EXPECT_EQ(Stock(), goods);
    EXPECT_EQ(m.stockCount, count);
    EXPECT_EQ(m.restockTime, 2000u + 10800u + static_cast<uint32_t>(r * 14400.0f));
}

// By emblems: whether eggs appear, which hats appear, and the hats a pick of 12 can become.
TEST_F(MarketStock, EmblemsDecideEggsAndHats) {
    // The counts sit on both sides of each threshold: 4 and 5 for eggs, 61 and 62 for hat 13, 71
    // and 72 for hat 14.
    struct Case {
        int32_t emblems;
        bool eggs;
        bool better; // 13 ever offered
        bool best;   // 14 ever offered
    } const cases[] = {{4, false, false, false}, {5, true, false, false},  {12, true, false, false},
                       {16, true, false, false}, {61, true, false, false}, {62, true, true, false},
                       {71, true, true, false},  {72, true, true, true}};
    for (const Case& c : cases) {
        SetEmblems(c.emblems);
        bool eggs = false, better = false, best = false;
        // The stock is random, so the three flags gather over 300 seeds: true means seen at least
        // once, false means not seen in any of them.
        for (uint32_t seed = 1; seed <= 300; ++seed) {
            host::srand(seed);
            al_makestock();
            ASSERT_LE(al_getstockcount(), kMarketStockMax);
            std::set<int32_t> hats;
            for (int32_t i = 0; i < al_getstockcount(); ++i) {
                const uint16_t g = al_getstockgood(i);
                const ItemEntry* e = al_getitemdata(StockCategory(g), StockIndex(g));
                ASSERT_NE(e, nullptr);
                EXPECT_GT(e->buyPrice, 0u) << c.emblems;
                if (StockCategory(g) == kItemEgg) eggs = true;
                if (StockCategory(g) == kItemHat) hats.insert(StockIndex(g));
            }
            better = better || hats.count(13) != 0;
            best = best || hats.count(14) != 0;
            // Checked for every seed, not over the whole run: with 12 or 16 emblems each stock
            // holds exactly hats 3 and 6.
            if (c.emblems >= 12 && c.emblems <= 16) {
                EXPECT_EQ(hats, (std::set<int32_t>{3, 6})) << seed;
            }
            if (c.emblems < 7) {
                EXPECT_TRUE(hats.empty());
            }
            const std::set<uint16_t> goods = Stock();
            // Every stock offers exactly two different fruits out of 7, 8 and 9, whatever the
            // emblems.
            int32_t pair = 0;
            for (int32_t i = 7; i <= 9; ++i)
                pair += goods.count(Good(kItemFruit, i)) != 0 ? 1 : 0;
            EXPECT_EQ(pair, 2);
        }
        EXPECT_EQ(eggs, c.eggs) << c.emblems;
        EXPECT_EQ(better, c.better) << c.emblems;
        EXPECT_EQ(best, c.best) << c.emblems;
    }
}

// Repeats of one good are accepted, so 32 of the 40 calls fill the list and the last 8 add
// nothing.
TEST_F(MarketStock, TheListNeverPassesThirtyTwo) {
    for (int32_t i = 0; i < 40; ++i)
        al_addstock(kItemFruit, 5);
    EXPECT_EQ(al_getstockcount(), kMarketStockMax);
    uint32_t set[kStockBitWords] = {};
    al_bitset(set, 7);
    al_addstockbits(set, kItemFruit);
    EXPECT_EQ(al_getstockcount(), kMarketStockMax);
    // The set is emptied even though its good found no room.
    EXPECT_EQ(al_bitpop(set), -1);
}

TEST_F(MarketStock, AStockFromTheBlockIsCutToThirtyTwo) {
    MarketState& m = *al_getmarketstate();
    for (int32_t i = 0; i < kMarketStockMax; ++i)
        m.stock[i] = static_cast<int16_t>(Good(kItemFruit, 5));
    // The count claims 40 entries where only 32 were filled; al_cleanstock returns how many it
    // dropped, 40 - 32 = 8.
    m.stockCount = 40;
    EXPECT_EQ(al_cleanstock(), 8);
    EXPECT_EQ(al_getstockcount(), kMarketStockMax);
    // Time 50 is before the restock time of 100, so the trimmed stock must stay as it is.
    m.restockTime = 100;
    EXPECT_EQ(al_restock(50), 0);
    EXPECT_EQ(al_getstockcount(), kMarketStockMax);
}

// The kept goods close up in their old order: entries 0 and 4 end as 0 and 1, and removing entry 0
// moves the hat down to 0.
TEST_F(MarketStock, AStockFromTheBlockLosesGoodsWithoutEntryOrPrice) {
    MarketState& m = *al_getmarketstate();
    m.stockCount = 5;
    m.stock[0] = static_cast<int16_t>(Good(kItemFruit, 5));   // kept
    m.stock[1] = static_cast<int16_t>(Good(kItemFruit, 200)); // no entry
    m.stock[2] = static_cast<int16_t>(Good(kItemFruit, 24));  // price 0
    m.stock[3] = static_cast<int16_t>(Good(12, 1));           // no table
    m.stock[4] = static_cast<int16_t>(Good(kItemHat, 3));     // kept
    EXPECT_EQ(al_cleanstock(), 3);
    ASSERT_EQ(al_getstockcount(), 2);
    EXPECT_EQ(al_getstockgood(0), Good(kItemFruit, 5));
    EXPECT_EQ(al_getstockgood(1), Good(kItemHat, 3));
    al_removestockgood(0);
    EXPECT_EQ(al_getstockcount(), 1);
    EXPECT_EQ(al_getstockgood(0), Good(kItemHat, 3));
}

// Bits go in unsorted and 3 goes in twice, yet each comes out once in rising order; -1 marks an
// empty set. 255 is the highest index a good's high byte can hold.
TEST(MarketBits, PopReturnsTheLowestBitFirst) {
    uint32_t set[kStockBitWords] = {};
    for (int32_t n : {255, 3, 40, 3})
        al_bitset(set, n);
    EXPECT_EQ(al_bittest(set, 40), 1);
    EXPECT_EQ(al_bittest(set, 41), 0);
    EXPECT_EQ(al_bitpop(set), 3);
    EXPECT_EQ(al_bitpop(set), 40);
    EXPECT_EQ(al_bitpop(set), 255);
    EXPECT_EQ(al_bitpop(set), -1);
}

} // namespace
