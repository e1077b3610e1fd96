// The text ticker.
#include "garden/ticker.h"

#include "gameheap.h"
#include "garden/draw2d.h"
#include "garden/text.h"
#include "render/draw3d.h"

#include <cstring>

namespace {
constexpr float kTickerSpeed = 2.0f;
// Far wider than a hint of ordinary length, which therefore stays on one line instead of wrapping.
constexpr int32_t kTickerWidthLimit = 9999;
} // namespace

void al_tickerinit(PomiTicker* t) {
    std::memset(t, 0, sizeof *t);
    t->texts = static_cast<PomiText*>(GameCalloc(kTickerTexts, sizeof(PomiText)));
    t->speed = kTickerSpeed;
}

void al_tickersetpos(PomiTicker* t, float x, float y, float depth) {
    t->x = x;
    t->y = y;
    t->depth = depth;
}

void al_tickersetsize(PomiTicker* t, float width, float height) {
    t->width = width;
    t->height = height;
}

void al_tickeradd(PomiTicker* t, const char* text, int32_t twobyte) {
    if (t->texts == nullptr || text == nullptr || t->count >= kTickerTexts) return;
    al_settext(&t->texts[t->count], text, twobyte, kTickerWidthLimit);
    ++t->count;
}

void al_tickerclear(PomiTicker* t) {
    if (t->texts != nullptr)
        for (int32_t i = 0; i < t->count; ++i)
            al_freetext(&t->texts[i]);
    t->count = 0;
    t->current = 0;
    t->scroll = 0.0f;
}

void al_tickerreset(PomiTicker* t) {
    al_tickerclear(t);
}

// The texts go first, because al_tickerclear walks the array to give back their glyphs. The null
// pointer then makes later adds, steps and draws return at once.
void al_tickerfree(PomiTicker* t) {
    al_tickerclear(t);
    GameFree(t->texts);
    t->texts = nullptr;
}

void al_tickerstep(PomiTicker* t) {
    if (t->count <= 0 || t->texts == nullptr) return;
    t->scroll += t->speed;
    // A text starts at the band's right edge and moves left by scroll, so it has left the band
    // once scroll reaches both widths together: a 100-wide text in a 200-wide band at speed 2
    // changes after 150 steps.
    if (t->scroll >= static_cast<float>(t->texts[t->current].width) + t->width) {
        t->scroll = 0.0f;
        t->current = static_cast<int16_t>(t->current + 1 >= t->count ? 0 : t->current + 1);
    }
}

void al_tickerdraw(const PomiTicker* t) {
    if (t->count <= 0 || t->texts == nullptr) return;
    al_drawtext(&t->texts[t->current], t->x + t->width - t->scroll, t->y, t->depth, 1.0f);
}
