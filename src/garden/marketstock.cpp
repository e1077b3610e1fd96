/*
 * Fills, cleans and serves the market's list of goods, kept in the shared market state as packed
 * 16-bit values. al_restock drives it: it drops goods without an item row or a buy price and, once
 * the restock time is reached, has al_makestock rebuild the list from the emblem count and random
 * draws. Eggs go in first, then fruit, hats and one last fruit; a full list refuses more, so that
 * order decides what is lost. Random picks that must not repeat pass through a bit set, which also
 * sorts them by index.
 */
#include "garden/marketstock.h"

#include "Advertise/frontend.h"
#include "Advertise/savedata.h"
#include "garden/gardendata.h"
#include "garden/genes.h"
#include "garden/items.h"

namespace {

constexpr int32_t kEggRows = 10;
constexpr int32_t kRareEggOffset = 27;
constexpr float kRareChance = 0.3f;
constexpr int32_t kMostEggs = 5;
constexpr int32_t kMostHats = 5;
constexpr int32_t kHatPicked = 12;
constexpr int32_t kHatBest = 14;
constexpr int32_t kHatBetter = 13;
constexpr int32_t kFruitPairFirst = 7;

// The emblems field opens a row, rareFrom its rare form, and egg has one column per garden
// variant. With 40 emblems and variant 1, the first five rows give 2, 9, 4, 3 and 7; the first
// three may turn rare, 9 becoming 36.
struct EggRow {
    int16_t emblems;
    int16_t rareFrom;
    uint8_t egg[3];
};
constexpr EggRow kEggTable[kEggRows] = {
    {5, 30, {2, 2, 2}},    {10, 35, {6, 9, 1}},     {15, 40, {12, 4, 5}}, {20, 45, {8, 3, 11}},
    {25, 50, {7, 7, 7}},   {55, 90, {10, 10, 10}},  {60, 100, {9, 1, 6}}, {65, 110, {4, 5, 12}},
    {70, 120, {3, 11, 8}}, {80, 130, {13, 13, 13}},
};

struct ChanceGood {
    int32_t index;
    int32_t percent;
};
constexpr ChanceGood kFruitChances[] = {{5, 70}, {6, 70}, {10, 50}, {11, 50}};

MarketState& Market() {
    return *al_getmarketstate();
}

float R() {
    return al_random();
}

int32_t Percent() {
    return static_cast<int32_t>(R() * 100.0f);
}

bool Full() {
    return Market().stockCount >= static_cast<uint32_t>(kMarketStockMax);
}

// The emblem figure of an item, or a figure nobody reaches for a missing one.
int32_t EmblemsNeeded(int32_t category, int32_t index) {
    const ItemEntry* e = al_getitemdata(category, index);
    return e != nullptr ? e->stockRule : 0x7FFF;
}

bool Reached(int32_t emblems, int32_t category, int32_t index) {
    return emblems >= EmblemsNeeded(category, index);
}

void AddEggs(int32_t emblems) {
    const int32_t variant = al_gardenvariant();
    int32_t list[kEggRows];
    int32_t length = 0;
    for (const EggRow& row : kEggTable) {
        if (emblems < row.emblems) continue;
        int32_t egg = row.egg[variant];
        if (emblems >= row.rareFrom && R() < kRareChance) egg += kRareEggOffset;
        list[length++] = egg;
    }
    // The cast cuts toward zero: a draw of 0.5 makes -2.5, cut to -2, so n is 3. Draws below 1
    // give 1 to 5.
    const int32_t n = 1 - static_cast<int32_t>(R() * -static_cast<float>(kMostEggs));
    if (length <= n) {
        for (int32_t i = 0; i < length; ++i)
            if (!Full()) al_addstock(kItemEgg, list[i]);
        return;
    }
    uint32_t set[kStockBitWords] = {};
    for (int32_t k = 0; k < n && length > 0; ++k) {
        int32_t at = static_cast<int32_t>(R() * static_cast<float>(length));
        if (at >= length) at = length - 1;
        al_bitset(set, list[at]);
        // The last entry fills the gap, so the shortened list holds just the eggs not yet drawn.
        list[at] = list[length - 1];
        --length;
    }
    al_addstockbits(set, kItemEgg);
}

void AddHats(int32_t emblems) {
    int32_t count = 0;
    const ItemEntry* table = GardenItemTable(kItemHat, &count);
    int32_t candidates[256];
    int32_t length = 0;
    for (int32_t i = 0; table != nullptr && i < count && length < 256; ++i) {
        // These two come in only as an upgrade of hat 12 below, so neither is stocked when five
        // candidates or fewer are simply all added.
        if (i == kHatBetter || i == kHatBest) continue;
        if (table[i].buyPrice > 0 && emblems >= table[i].stockRule) candidates[length++] = i;
    }
    if (length <= kMostHats) {
        for (int32_t i = 0; i < length; ++i)
            if (!Full()) al_addstock(kItemHat, candidates[i]);
        return;
    }
    uint32_t set[kStockBitWords] = {};
    int32_t marked = 0;
    // At least six candidates exist here and only one can be hat 12, so five different hats can be
    // found despite repeated draws.
    while (marked < kMostHats) {
        int32_t at = static_cast<int32_t>(R() * static_cast<float>(length));
        if (at >= length) at = length - 1;
        int32_t pick = candidates[at];
        if (pick == kHatPicked) {
            // For draws below 1, u is 0 to 30: 0 to 4 try hat 14, 5 to 14 try hat 13, the rest
            // keep 12. If hat 14 is out of reach the pick stays 12 and does not become 13.
            const int32_t u = static_cast<int32_t>(R() * 31.0f);
            if (u < 5 && Reached(emblems, kItemHat, kHatBest))
                pick = kHatBest;
            else if (u >= 5 && u < 15 && Reached(emblems, kItemHat, kHatBetter))
                pick = kHatBetter;
        }
        if (Reached(emblems, kItemHat, pick) && al_bittest(set, pick) == 0) {
            al_bitset(set, pick);
            ++marked;
        }
    }
    al_addstockbits(set, kItemHat);
}

} // namespace

void al_bitset(uint32_t* set, int32_t n) {
    if (n < 0 || n >= 32 * kStockBitWords) return;
    // Number 40 lands in word 1, bit 8.
    set[n >> 5] |= 1u << (n & 31);
}

int32_t al_bittest(const uint32_t* set, int32_t n) {
    if (n < 0 || n >= 32 * kStockBitWords) return 0;
    return (set[n >> 5] >> (n & 31)) & 1u;
}

// Removes and returns the lowest number, or -1 once the set is empty, so a loop on it runs in
// ascending order and uses the set up.
int32_t al_bitpop(uint32_t* set) {
    for (int32_t w = 0; w < kStockBitWords; ++w) {
        if (set[w] == 0) continue;
        for (int32_t b = 0; b < 32; ++b)
            if ((set[w] >> b) & 1u) {
                set[w] &= ~(1u << b);
                return w * 32 + b;
            }
    }
    return -1;
}

void al_addstock(int32_t category, int32_t index) {
    MarketState& m = Market();
    if (Full()) return;
    // Hat 14 is packed as 0x0E09: index in the high byte, category in the low one. Both are cut to
    // a byte, so indexes must stay within 255.
    m.stock[m.stockCount++] = static_cast<int16_t>((category & 0xFF) | ((index & 0xFF) << 8));
}

void al_addstockbits(uint32_t* set, int32_t category) {
    for (int32_t n = al_bitpop(set); n >= 0; n = al_bitpop(set))
        if (!Full()) al_addstock(category, n);
}

int32_t al_countemblemswon() {
    return CountEmblems(GetSaveData());
}

int32_t al_gardenvariant() {
    const uint8_t* b = al_getgardendata()->bytes;
    const uint32_t sum = GardenGetU32(b, kGardenStampTime) + GardenGetU32(b, kGardenStampNoise);
    // The same stamps give the same egg column every time; the mask clears the top bit of a sum
    // that may have wrapped.
    return static_cast<int32_t>((sum & 0x7FFFFFFFu) % 3u);
}

void al_makestock() {
    const int32_t emblems = al_countemblemswon();
    Market().stockCount = 0;
    AddEggs(emblems);
    for (const ChanceGood& g : kFruitChances)
        if (Percent() < g.percent && !Full()) al_addstock(kItemFruit, g.index);
    uint32_t set[kStockBitWords] = {};
    int32_t marked = 0;
    // Marks two different fruits out of 7, 8 and 9; a repeated draw is not counted.
    while (marked < 2 && !Full()) {
        int32_t pick = kFruitPairFirst + static_cast<int32_t>(R() * 3.0f);
        if (pick > kFruitPairFirst + 2) pick = kFruitPairFirst + 2;
        if (al_bittest(set, pick) == 0) {
            al_bitset(set, pick);
            ++marked;
        }
    }
    al_addstockbits(set, kItemFruit);
    AddHats(emblems);
    if (Percent() < 70) {
        // Before the emblem test this makes 21 percent for fruit 21 and 49 percent for fruit 20. A
        // failed test adds nothing; the other fruit is not tried.
        const int32_t index = Percent() < 30 ? 21 : 20;
        if (Reached(emblems, kItemFruit, index) && !Full()) al_addstock(kItemFruit, index);
    }
}

int32_t al_cleanstock() {
    MarketState& m = Market();
    const uint32_t count =
        m.stockCount > static_cast<uint32_t>(kMarketStockMax) ? kMarketStockMax : m.stockCount;
    uint32_t kept = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const uint16_t good = static_cast<uint16_t>(m.stock[i]);
        const ItemEntry* e = al_getitemdata(StockCategory(good), StockIndex(good));
        if (e == nullptr || e->buyPrice == 0) continue;
        // The kept count never passes i, so packing in place overwrites only entries already read.
        m.stock[kept++] = m.stock[i];
    }
    // Taken from the uncapped count, so entries beyond the cap are reported as dropped too.
    const int32_t dropped = static_cast<int32_t>(m.stockCount - kept);
    m.stockCount = kept;
    return dropped;
}

int32_t al_restock(uint32_t now) {
    MarketState& m = Market();
    al_cleanstock();
    const bool due = now >= m.restockTime;
    if (due) al_makestock();
    // The subtraction runs only while restockTime is above now, so it cannot wrap. A time too far
    // ahead, as after a clock set back, is drawn anew without changing the goods.
    if (due || m.restockTime - now > kRestockMostAhead)
        m.restockTime = now + kRestockBase + static_cast<uint32_t>(R() * kRestockSpread);
    return due ? 1 : 0;
}

int32_t al_getstockcount() {
    return static_cast<int32_t>(Market().stockCount);
}

uint16_t al_getstockgood(int32_t i) {
    if (i < 0 || i >= al_getstockcount()) return 0;
    // The cast undoes the negative sign that an index of 128 or more gives the stored value.
    return static_cast<uint16_t>(Market().stock[i]);
}

void al_removestockgood(int32_t i) {
    MarketState& m = Market();
    const int32_t count = al_getstockcount();
    if (i < 0 || i >= count) return;
    // Later goods move down one place and keep their order, so positions a caller holds beyond i
    // are one too high afterwards.
    for (int32_t k = i; k + 1 < count; ++k)
        m.stock[k] = m.stock[k + 1];
    m.stock[count - 1] = 0;
    --m.stockCount;
}
