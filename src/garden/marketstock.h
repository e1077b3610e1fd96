// The market's stock: at most 32 goods in the garden's run-time shop state, drawn anew when the
// restock time (in play-time frames) has passed, from what the player's emblems allow and partly by chance.
// Random draws use the garden generator. Game thread only.
#pragma once
#include <cstdint>

inline constexpr int32_t kStockBitWords = 8;
inline constexpr uint32_t kRestockBase = 10800;
inline constexpr float kRestockSpread = 14400.0f;
inline constexpr uint32_t kRestockMostAhead = 25200;

// A 256-bit set of eight words: set, test, and remove and return the lowest set bit (-1 when none).
void al_bitset(uint32_t* set, int32_t n);
int32_t al_bittest(const uint32_t* set, int32_t n);
int32_t al_bitpop(uint32_t* set);

// Appends one good (the caller keeps the count below 32); appends the set bits' indices in ascending order
// as goods of the category, clearing them, while the list has room.
void al_addstock(int32_t category, int32_t index);
void al_addstockbits(uint32_t* set, int32_t category);

// The emblems won on the save record in use, and the garden's egg column (0..2).
int32_t al_countemblemswon();
int32_t al_gardenvariant();

// Draws a new stock into the list.
void al_makestock();
// Drops goods without an item entry or without a price and keeps at most 32; returns how many were dropped.
int32_t al_cleanstock();
// The rule run once per visit: a stock drawn when the restock time has come (returns 1 then), and a new
// restock time 3 to 7 minutes ahead after a restock or when the stored one lies implausibly far ahead.
int32_t al_restock(uint32_t now);

// The list: its count, good i (category low byte, index high byte; 0 outside the list), and removal of
// good i with the ones behind it moving up.
int32_t al_getstockcount();
uint16_t al_getstockgood(int32_t i);
void al_removestockgood(int32_t i);
inline int32_t StockCategory(uint16_t good) {
    return good & 0xFF;
}
inline int32_t StockIndex(uint16_t good) {
    return good >> 8;
}
