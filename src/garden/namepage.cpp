#include "garden/namepage.h"

#include "content/gardenadart.h"
#include "content/modules.h"
#include "content/odekakeart.h"
#include "content/pomitextures.h"
#include "gameheap.h"
#include "garden/draw2d.h"
#include "garden/gardenfile.h"
#include "garden/gardengauges.h"
#include "garden/gardenpanels.h"
#include "garden/linkmanager.h"
#include "garden/odekake.h"
#include "garden/pomirecord.h"
#include "lib3d/drawstate.h"
#include "pad.h"
#include "render/draw3d.h"
#include "render/namedvalues.h"
#include "render/texlist.h"
#include "soundqueue.h"

#include <cstring>

namespace {

constexpr uint32_t kPadUp = 0x10;
constexpr uint32_t kPadDown = 0x20;
constexpr uint32_t kPadLeft = 0x40;
constexpr uint32_t kPadRight = 0x80;
constexpr uint32_t kPadConfirm = 0x4 | 0x8;
constexpr uint32_t kPadDelete = 0x2;
constexpr int32_t kSeMove = 1;
constexpr int32_t kSeConfirm = 607;
constexpr int32_t kSeDelete = 610;
constexpr int32_t kSeRefuse = 29;
constexpr int16_t kBlinkCycle = 40;
constexpr int16_t kBlinkOn = 20;
constexpr int16_t kStartRow = 7;
constexpr uint8_t kKanaFirst = 0xA0;
constexpr uint8_t kKanaLast = 0xFD;
constexpr int32_t kKanaRows = 5;

// The voicing mark's changes: {from, to}.
constexpr uint8_t kVoiced[][2] = {
    {0xA5, 0xFE}, {0xAA, 0xAB}, {0xAC, 0xAD}, {0xAE, 0xAF}, {0xB0, 0xB1}, {0xB2, 0xB3}, {0xB4, 0xB5},
    {0xB6, 0xB7}, {0xB8, 0xB9}, {0xBA, 0xBB}, {0xBC, 0xBD}, {0xBE, 0xBF}, {0xC0, 0xC1}, {0xC2, 0xC4},
    {0xC5, 0xC6}, {0xC7, 0xC8}, {0xCE, 0xCF}, {0xD1, 0xD2}, {0xD4, 0xD5}, {0xD7, 0xD8}, {0xDA, 0xDB},
};
constexpr uint8_t kSemiVoiced[][2] = {{0xCE, 0xD0}, {0xD1, 0xD3}, {0xD4, 0xD6}, {0xD7, 0xD9}, {0xDA, 0xDC}};

// The grid: the kana without their voiced forms (the marks make those), then the blank and codes 1-15,
// then codes 16-159.
struct Grid {
    uint8_t cells[kNameGridRows][kNameGridColumns];
    Grid() {
        std::memset(cells, kNameBlank, sizeof cells);
        int32_t at = 0;
        for (int32_t c = kKanaFirst; c <= kKanaLast && at < kKanaRows * kNameGridColumns; ++c) {
            bool derived = false;
            for (const auto& v : kVoiced)
                derived = derived || (v[1] == c && v[1] <= kKanaLast);
            for (const auto& v : kSemiVoiced)
                derived = derived || v[1] == c;
            if (derived) continue;
            cells[at / kNameGridColumns][at % kNameGridColumns] = static_cast<uint8_t>(c);
            ++at;
        }
        cells[5][0] = kNameBlank;
        for (int32_t c = 1; c < kNameGridColumns; ++c)
            cells[5][c] = static_cast<uint8_t>(c);
        for (int32_t r = 6; r < kNameGridRows; ++r)
            for (int32_t c = 0; c < kNameGridColumns; ++c)
                cells[r][c] = static_cast<uint8_t>(16 * (r - 6) + 16 + c);
    }
};

const Grid& TheGrid() {
    static const Grid grid;
    return grid;
}

NameRecord* g_record = nullptr;

void Play(int32_t id) {
    PlaySE(id, nullptr, 0, 0);
}

void Refuse() {
    StopSE(kSeRefuse);
    Play(kSeRefuse);
}

uint32_t Pressed(uint32_t mask) {
    return CheckPadPressed(0, mask);
}

// The changed code, or 0 when the character has no such form.
uint8_t Mark(uint8_t c, uint8_t mark) {
    if (mark == kVoicingMark) {
        for (const auto& v : kVoiced)
            if (v[0] == c) return v[1];
    } else {
        for (const auto& v : kSemiVoiced)
            if (v[0] == c) return v[1];
    }
    return 0;
}

void Moved(NameRecord* r) {
    Play(kSeMove);
    r->blinkA = 0;
}

bool InButtons(const NameRecord* r) {
    return r->column >= kNameButtonColumn;
}

void Delete(NameRecord* r) {
    if (r->cursor > 0) --r->cursor;
    if (r->length == 0) {
        Refuse();
        return;
    }
    for (int32_t i = r->cursor; i < kNameLength; ++i)
        r->buffer[i] = r->buffer[i + 1];
    --r->length;
    r->buffer[r->length] = '\0';
    Play(kSeDelete);
}

// A confirm on the button column; false when refused with the refusal sound.
bool ConfirmButton(NameRecord* r) {
    switch (r->button) {
    case NameButtonEnd: {
        while (r->length > 0 && static_cast<uint8_t>(r->buffer[r->length - 1]) == kNameBlank)
            --r->length;
        r->buffer[r->length] = '\0';
        if (r->length > 0) {
            al_namewrite(r);
            r->result = NameResultWritten;
        } else {
            r->result = NameResultLeft;
        }
        r->active = 0;
        break;
    }
    case NameButtonCancel:
        r->result = NameResultLeft;
        r->active = 0;
        break;
    default:
        if (r->column == kNameButtonColumn) {
            if (r->cursor > 0) --r->cursor;
        } else if (r->cursor < kNameLength) {
            ++r->cursor;
            while (r->length < r->cursor)
                r->buffer[r->length++] = static_cast<char>(kNameBlank);
            r->buffer[r->length] = '\0';
        }
        r->blinkB = 0;
        break;
    }
    return true;
}

bool ConfirmCell(NameRecord* r) {
    const uint8_t d = al_namegridcode(r->row, r->column);
    if (d == kVoicingMark || d == kSemiVoicingMark) {
        if (r->cursor == 0) return true;
        char& c = r->buffer[r->cursor - 1];
        const uint8_t changed = Mark(static_cast<uint8_t>(c), d);
        if (changed == 0) {
            Refuse();
            return false;
        }
        c = static_cast<char>(changed);
        return true;
    }
    if (r->cursor < kNameLength) {
        r->buffer[r->cursor++] = static_cast<char>(d);
        if (r->length < r->cursor) r->length = r->cursor;
        r->buffer[r->length] = '\0';
    }
    return true;
}

// The glyph cell of a code, or -1 for the codes that draw nothing.
int32_t GlyphCell(uint8_t code) {
    if (code >= 1 && code <= 94) return code - 1;
    if (code >= 96 && code <= 254) return code - 2;
    return -1;
}

void DrawGlyph(uint8_t code, float x, float y, int32_t colour) {
    const int32_t cell = GlyphCell(code);
    if (cell < 0) return;
    const SpriteRect r{static_cast<int16_t>(x),
                       static_cast<int16_t>((x + 22.0f)),
                       static_cast<int16_t>(y),
                       static_cast<int16_t>((y + 22.0f)),
                       static_cast<int16_t>(176 * (cell % 23) + 4),
                       static_cast<int16_t>(176 * (cell % 23) + 172),
                       static_cast<int16_t>(352 * (cell / 23) + 8),
                       static_cast<int16_t>(352 * (cell / 23) + 344)};
    al_drawspriterect(&r, colour);
}

void FreeRecord() {
    GameFree(g_record);
    g_record = nullptr;
}

} // namespace

uint8_t al_namegridcode(int32_t row, int32_t column) {
    if (row < 0 || row >= kNameGridRows || column < 0 || column >= kNameGridColumns) return kNameBlank;
    return TheGrid().cells[row][column];
}

void al_nameinit(NameRecord* r, uint8_t* creature) {
    r->creature = creature;
    std::memset(r->buffer, 0, sizeof r->buffer);
    if (creature != nullptr) std::memcpy(r->buffer, creature + PomiName, kNameLength);
    r->active = 1;
    r->result = NameResultNone;
    r->length = static_cast<int8_t>(std::strlen(r->buffer));
    r->cursor = r->length;
    r->button = NameButtonCancel;
    r->row = kStartRow;
    r->column = kNameButtonColumn;
    r->blinkA = 0;
    r->blinkB = 0;
}

void al_namewrite(NameRecord* r) {
    if (r->creature == nullptr) return;
    std::memset(r->creature + PomiName, 0, kNameLength);
    std::memcpy(r->creature + PomiName, r->buffer, std::strlen(r->buffer));
}

void al_nameinput(NameRecord* r) {
    if (r->active == 0) return;
    r->blinkA = static_cast<int16_t>((r->blinkA + 1) % kBlinkCycle);
    r->blinkB = static_cast<int16_t>((r->blinkB + 1) % kBlinkCycle);
    if (Pressed(kPadUp) != 0) {
        if (InButtons(r))
            r->button = static_cast<int16_t>(r->button == 0 ? NameButtonCancel : r->button - 1);
        else
            r->row = static_cast<int16_t>(r->row == 0 ? kNameGridRows - 1 : r->row - 1);
        Moved(r);
    } else if (Pressed(kPadDown) != 0) {
        if (InButtons(r))
            r->button = static_cast<int16_t>(r->button == NameButtonCancel ? 0 : r->button + 1);
        else
            r->row = static_cast<int16_t>(r->row == kNameGridRows - 1 ? 0 : r->row + 1);
        Moved(r);
    }
    if (Pressed(kPadLeft) != 0) {
        r->column = static_cast<int16_t>(r->column == 0 ? kNameLastColumn : r->column - 1);
        if (r->column == kNameButtonColumn && r->button != NameButtonArrows)
            r->column = kNameButtonColumn - 1;
        Moved(r);
    } else if (Pressed(kPadRight) != 0) {
        r->column = static_cast<int16_t>(r->column == kNameLastColumn ? 0 : r->column + 1);
        if (r->column == kNameLastColumn && r->button != NameButtonArrows) r->column = 0;
        Moved(r);
    }
    if (Pressed(kPadConfirm) == 0) {
        if (Pressed(kPadDelete) != 0) Delete(r);
        return;
    }
    const bool accepted = InButtons(r) ? ConfirmButton(r) : ConfirmCell(r);
    if (accepted) Play(kSeConfirm);
}

// A sheet piece of the shop's 2D list (texels of its 256 x 256 sheet) at a screen rectangle.
SpriteRect SheetPiece(float x, float y, float w, float h, uint32_t u, uint32_t v, uint32_t side) {
    constexpr int32_t kUnitsPerTexel = 4096 / static_cast<int32_t>(kGardenAdSheetSide);
    return SpriteRect{static_cast<int16_t>(x),
                      static_cast<int16_t>(x + w),
                      static_cast<int16_t>(y),
                      static_cast<int16_t>(y + h),
                      static_cast<int16_t>(static_cast<int32_t>(u) * kUnitsPerTexel),
                      static_cast<int16_t>(static_cast<int32_t>(u + side) * kUnitsPerTexel),
                      static_cast<int16_t>(static_cast<int32_t>(v) * kUnitsPerTexel),
                      static_cast<int16_t>(static_cast<int32_t>(v + side) * kUnitsPerTexel)};
}

// The page's frame: its rim, the upper band tiled 20 across, the side band tiled 12 down and the grid's
// backing tiled 16 x 15, every second column's texture shifted by "TileU0Offset" so the cells' seams
// alternate.
constexpr int32_t kUpperBandTiles = 20, kSideBandTiles = 12;
constexpr int32_t kGridShift = -6;
constexpr float kPageLeft = 40.0f, kPageRight = 600.0f, kPageTop = 60.0f, kPageBottom = 420.0f;
constexpr float kRim = 4.0f;
void DrawPageFrame() {
    TEXLIST* list = al_getadtexlist();
    if (list == nullptr || TexListNotReady(list) != 0) return;
    SetTexList(list);
    SetTexture(static_cast<int32_t>(GardenAdSheet));
    const uint32_t bx = kGardenAdBlockX, by = kGardenAdBlockY, bs = kGardenAdBlockSide;
    const SpriteRect rim[4] = {
        SheetPiece(kPageLeft - kRim, kPageTop - kRim, kPageRight - kPageLeft + 2.0f * kRim, kRim, bx, by, bs),
        SheetPiece(kPageLeft - kRim, kPageBottom, kPageRight - kPageLeft + 2.0f * kRim, kRim, bx, by, bs),
        SheetPiece(kPageLeft - kRim, kPageTop, kRim, kPageBottom - kPageTop, bx, by, bs),
        SheetPiece(kPageRight, kPageTop, kRim, kPageBottom - kPageTop, bx, by, bs),
    };
    al_drawspriterects(rim, 4, 0x5A98D0FF);
    const float bandWidth = (kPageRight - kPageLeft) / static_cast<float>(kUpperBandTiles);
    const float bandHeight = (kPageBottom - kPageTop) / static_cast<float>(kSideBandTiles);
    const SpriteRect upper =
        SheetPiece(kPageLeft, kPageTop, bandWidth, 12.0f, kGardenAdBandX, kGardenAdBandY, kGardenAdBandSide);
    al_drawtiledrects(&upper, 1, -1, kUpperBandTiles, 1);
    const SpriteRect side =
        SheetPiece(kPageLeft, kPageTop, 12.0f, bandHeight, kGardenAdBandX, kGardenAdBandY, kGardenAdBandSide);
    al_drawtiledrects(&side, 1, -1, 1, kSideBandTiles);
    const SpriteRect cell =
        SheetPiece(57.0f, 76.0f, 22.0f, 22.0f, kGardenAdCellX, kGardenAdCellY, kGardenAdCellSide);
    SetNamedValue("TileU0Offset", kGridShift);
    al_drawtiledrects(&cell, 1, -1, kNameGridColumns, kNameGridRows);
    SetNamedValue("TileU0Offset", 0);
}

void al_namedraw(const NameRecord* r) {
    if (r->active == 0 || DrawsSkipped()) return;
    // The garden's sprite font: the sheet the rest of the garden draws creature names from (byte c in cell
    // c - 1), so a name looks here as it does on the creature's panels.
    TEXLIST* common = al_spritefonttexlist();
    if (common == nullptr || TexListNotReady(common) != 0) common = GetLinkedTexList(kPomiSpriteFontArchive);
    al_set2dstates();
    SetBlendMode(8, 6);
    al_drawrect(kPageLeft, kPageRight, kPageTop, kPageBottom, -1.0f, 0x202040E0);
    DrawPageFrame();
    if (r->blinkA < kBlinkOn && r->column < kNameGridColumns) {
        const float x = 57.0f + 22.0f * static_cast<float>(r->column);
        const float y = 76.0f + 22.0f * static_cast<float>(r->row);
        al_drawrect(x, (x + 22.0f), y, (y + 22.0f), -1.0f, 0x99282FFF);
    }
    for (int32_t b = 0; b < 3; ++b) {
        const bool on = r->blinkA < kBlinkOn && r->column >= kNameButtonColumn && r->button == b;
        const float y = 200.0f + 50.0f * static_cast<float>(b);
        al_drawrect(433.0f, 580.0f, y, (y + 36.0f), -1.0f, on ? 0xEE6400FF : 0x606060FF);
    }
    // The buttons' labels (the text cursor's arrows, end, cancel) and the page's title above its frame.
    static constexpr uint32_t kLabels[3] = {OdekakeArtArrowsLabel, OdekakeArtEndLabel, OdekakeArtCancelLabel};
    for (int32_t b = 0; b < 3; ++b)
        al_drawodekakesprite(kLabels[b], 506.0f, 218.0f + 50.0f * static_cast<float>(b), 128.0f, 32.0f, -1);
    al_drawodekakesprite(OdekakeArtNamingLabel, 120.0f, 38.0f, 160.0f, 40.0f, -1);
    al_drawrect(431.0f, (433.0f + 22.0f * kNameLength), 128.0f, 158.0f, -1.0f, 0x000000C0);
    if (common == nullptr || TexListNotReady(common) != 0) return;
    SetTexList(common);
    SetTexture(0);
    for (int32_t row = 0; row < kNameGridRows; ++row)
        for (int32_t col = 0; col < kNameGridColumns; ++col) {
            const bool under = row == r->row && col == r->column;
            DrawGlyph(al_namegridcode(row, col), 57.0f + 22.0f * static_cast<float>(col),
                      76.0f + 22.0f * static_cast<float>(row), under ? static_cast<int32_t>(0xFFFF00FF) : -1);
        }
    for (int32_t i = 0; i < r->length; ++i)
        DrawGlyph(static_cast<uint8_t>(r->buffer[i]), 433.0f + 22.0f * static_cast<float>(i), 131.0f, -1);
    if (r->blinkB < kBlinkOn) {
        const float x = 431.0f + 22.0f * static_cast<float>(r->cursor);
        al_drawrect(x, (x + 4.0f), 130.0f, 156.0f, -1.0f, -1);
    }
    al_setdepthless();
}

void al_odekakenamepage() {
    if (g_record == nullptr) {
        g_record = static_cast<NameRecord*>(GameCalloc(1, sizeof(NameRecord)));
        if (g_record == nullptr) {
            al_odekakesetnext(OdekakePageMain);
            al_odekakeswitch();
            return;
        }
        al_nameinit(g_record, HandheldLinkManagerGetPomiRecord());
        al_odekakesetcleanup(FreeRecord);
    }
    al_nameinput(g_record);
    al_namedraw(g_record);
    if (g_record->active == 0) {
        al_odekakesetnext(OdekakePageMain);
        al_odekakeswitch();
    }
}

const NameRecord* al_getnamerecord() {
    return g_record;
}
