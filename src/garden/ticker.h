// The text ticker: a band of text that scrolls from right to left and cycles through up to four texts
// (the stadium entrance's and the going-out menu's hints). The record lives in its owner's task work; its
// texts come from the game heap. Game thread only.
#pragma once
#include <cstdint>

struct PomiText;

inline constexpr int32_t kTickerTexts = 4;

struct PomiTicker {
    float x, y, depth;
    float width, height;
    PomiText* texts; // room for four, from the game heap
    int16_t count;
    int16_t current;
    float speed;
    float scroll;
};

// Room for four texts, speed 2, empty (texts stays null when the heap is out).
void al_tickerinit(PomiTicker* t);
void al_tickersetpos(PomiTicker* t, float x, float y, float depth);
void al_tickersetsize(PomiTicker* t, float width, float height);
// Builds a text from the bytes (language flag 1: two-byte decoding) and appends it; ignored when full.
void al_tickeradd(PomiTicker* t, const char* text, int32_t twobyte);
// Both free the texts and empty the ticker.
void al_tickerclear(PomiTicker* t);
void al_tickerreset(PomiTicker* t);
// Clears and frees the text array.
void al_tickerfree(PomiTicker* t);
void al_tickerstep(PomiTicker* t);
void al_tickerdraw(const PomiTicker* t);
