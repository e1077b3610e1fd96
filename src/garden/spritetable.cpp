/*
 * Hands out sprites by entry number: the low numbers go to the sprite font, the others to a table
 * whose texture coordinates are worked out once, on the first request made while the button-prompt
 * list is ready.
 */
#include "garden/spritetable.h"

#include "content/promptart.h"
#include "garden/gardengauges.h"
#include "garden/gardenplaces.h"
#include "lib3d/drawstate.h"
#include "lib3d/sprite2d.h"

namespace {

constexpr int32_t kDigits = 10;
constexpr uint32_t kSheetTexture = 2;
constexpr uint32_t kTexelCoordinates = 1;

Sprite2D g_sheet[kGardenSpriteEntries];
bool g_made = false;

void MakeSheet() {
    if (g_made) return;
    for (int32_t n = kDigits; n < kGardenSpriteEntries; ++n) {
        const SheetRect* r = PanelSheetRect(n);
        if (r == nullptr) continue;
        const float w = float(kPanelSheetWidth), h = float(kPanelSheetHeight);
        // Texel rectangles become fractions of the sheet: on a sheet 256 wide, x 64 with width 32
        // would span 0.25 to 0.375.
        g_sheet[n] = Sprite2D{kTexelCoordinates,      float(r->w),     float(r->h),
                              float(r->x) / w,        float(r->y) / h, float(r->x + r->w) / w,
                              float(r->y + r->h) / h, nullptr,         kSheetTexture};
    }
    g_made = true;
}

} // namespace

const Sprite2D* al_gardensprite(int32_t n) {
    if (n < 0 || n >= kGardenSpriteEntries) return nullptr;
    if (n < kDigits) return TexListNotReady(al_spritefonttexlist()) != 0 ? nullptr : al_digitsprite(n);
    TEXLIST* list = al_getbuttonprompttexlist();
    if (list == nullptr || TexListNotReady(list) != 0) return nullptr;
    MakeSheet();
    // Set on every call, so that the entry follows the list in use now and not the one present
    // when the table was made.
    g_sheet[n].texList = list;
    return &g_sheet[n];
}
