/*
 * Runs the page on which the player spells a creature's name. The first call of the page step
 * allocates the shared record and fills it from the creature; every call then handles input before
 * drawing, so a change shows in the same frame. Input edits only the record's buffer, and the
 * creature's bytes change only when the end button is confirmed with a name that is not all
 * blanks. Ending or cancelling clears the active flag, which makes the step ask for the main page.
 * Drawing and input read the same grid table, so the code shown in a cell is the one entered.
 */
#include "garden/namepage.h"

#include "content/gardenadart.h"
#include "content/modules.h"
#include "content/pomitextures.h"
#include "gameheap.h"
#include "garden/draw2d.h"
#include "garden/gardenfile.h"
#include "garden/gardengauges.h"
#include "garden/gardenpanels.h"
#include "garden/linkmanager.h"
#include "garden/menukeys.h"
#include "garden/odekake.h"
#include "garden/pomirecord.h"
#include "lib3d/drawstate.h"
#include "orv/AppMain.h"
#include "pad.h"
#include "render/draw3d.h"
#include "render/namedvalues.h"
#include "render/texlist.h"
#include "soundqueue.h"
#include "vy/vy_backend.h"

#include <cstring>

namespace {

constexpr uint32_t kPadDelete = kMenuPadCancel;
constexpr int32_t kSeDelete = kMenuSeBack;
// Both blink counters run from 0 to 39; what they control is lit during 0 to 19 and dark during 20
// to 39.
constexpr int16_t kBlinkCycle = 40;
constexpr int16_t kBlinkOn = 20;
// The row is kept while the selection stands on the buttons, so this is where the first step left
// into the grid arrives.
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
// These five plain codes are in the voiced table too, so the mark decides: 0xCE becomes 0xCF with
// one and 0xD0 with the other.
constexpr uint8_t kSemiVoiced[][2] = {{0xCE, 0xD0}, {0xD1, 0xD3}, {0xD4, 0xD6}, {0xD7, 0xD9}, {0xDA, 0xDC}};

// The grid: the kana without their voiced forms (the marks make those), then the blank and codes 1-15,
// then codes 16-159.
struct Grid {
    uint8_t cells[kNameGridRows][kNameGridColumns];
    Grid() {
        // Cells the loops below leave alone stay blank, so every cell holds a code that can be
        // entered.
        std::memset(cells, kNameBlank, sizeof cells);
        int32_t at = 0;
        // The range has 94 codes, of which 25 are marked forms. The other 69 fill four rows and
        // five cells of the fifth, and both marks are among them, so the player picks a mark like
        // any other cell.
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
        // Code 0 would end the buffer's string, so its place in this row holds the blank.
        cells[5][0] = kNameBlank;
        for (int32_t c = 1; c < kNameGridColumns; ++c)
            cells[5][c] = static_cast<uint8_t>(c);
        // Row 6 starts at 16 and row 14 ends at 16 x 8 + 16 + 15 = 159.
        for (int32_t r = 6; r < kNameGridRows; ++r)
            for (int32_t c = 0; c < kNameGridColumns; ++c)
                cells[r][c] = static_cast<uint8_t>(16 * (r - 6) + 16 + c);
    }
};

// The table is built on the first call and never changes afterwards.
const Grid& TheGrid() {
    static const Grid grid;
    return grid;
}

// Null means that no page is open; the page step takes it as the sign to allocate and start a new
// record.
NameRecord* g_record = nullptr;

// The changed code, or 0 when the character has no such form.
uint8_t Mark(uint8_t c, uint8_t mark) {
    // Only plain codes stand in the first column of either table. A character that already has a
    // mark therefore gives 0, and the voicing mark cannot be turned straight into the other one.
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
    PlayMenuSound(kMenuSeMove);
    // Restarting the blink shows the new position lit at once, even when the move came in the dark
    // half.
    r->blinkA = 0;
}

// Covers columns 16 and 17, because the right arrow has a column of its own.
bool InButtons(const NameRecord* r) {
    return r->column >= kNameButtonColumn;
}

// Removes the character before the text cursor: with ABC and the cursor at 2, B goes and the
// cursor ends at 1. With the cursor at 0 the first character goes instead. The edits here and in
// the confirm routines keep 0 <= cursor <= length <= 7, with a 0 at buffer[length].
void Delete(NameRecord* r) {
    if (r->cursor > 0) --r->cursor;
    if (r->length == 0) {
        PlayMenuRefusal();
        return;
    }
    // The last pass reads buffer[7], the final byte of the eight, so the shift stays inside the
    // array.
    for (int32_t i = r->cursor; i < kNameLength; ++i)
        r->buffer[i] = r->buffer[i + 1];
    --r->length;
    r->buffer[r->length] = '\0';
    PlayMenuSound(kSeDelete);
}

// A confirm on the button column; false when refused with the refusal sound.
bool ConfirmButton(NameRecord* r) {
    switch (r->button) {
    case kNameButtonEnd: {
        // Only blanks at the end are cut; those between characters stay in the name. A buffer of
        // nothing but blanks shrinks to length 0 and leaves the creature's old name as it was.
        while (r->length > 0 && static_cast<uint8_t>(r->buffer[r->length - 1]) == kNameBlank)
            --r->length;
        r->buffer[r->length] = '\0';
        if (r->length > 0) {
            al_namewrite(r);
            r->result = kNameResultWritten;
        } else {
            r->result = kNameResultLeft;
        }
        r->active = 0;
        break;
    }
    case kNameButtonCancel:
        r->result = kNameResultLeft;
        r->active = 0;
        break;
    default:
        // Both arrows share button 0, so the column tells them apart: 16 steps left, 17 steps
        // right.
        if (r->column == kNameButtonColumn) {
            if (r->cursor > 0) --r->cursor;
        } else if (r->cursor < kNameLength) {
            ++r->cursor;
            // Stepping right past the end of the text lengthens it by a blank. With length 3 and
            // cursor 3, the cursor becomes 4 and buffer[3] the blank, so no gap is left before the
            // cursor.
            while (r->length < r->cursor)
                r->buffer[r->length++] = static_cast<char>(kNameBlank);
            r->buffer[r->length] = '\0';
        }
        // The text cursor shows lit straight after an arrow press.
        r->blinkB = 0;
        break;
    }
    return true;
}

bool ConfirmCell(NameRecord* r) {
    const uint8_t d = al_namegridcode(r->row, r->column);
    if (d == kVoicingMark || d == kSemiVoicingMark) {
        // A mark works on the character before the cursor. At position 0 there is none, and the
        // index below would be -1; the press still counts as accepted.
        if (r->cursor == 0) return true;
        char& c = r->buffer[r->cursor - 1];
        const uint8_t changed = Mark(static_cast<uint8_t>(c), d);
        if (changed == 0) {
            PlayMenuRefusal();
            return false;
        }
        // The code is replaced in place, so neither length nor cursor moves.
        c = static_cast<char>(changed);
        return true;
    }
    // A character overwrites the one at the cursor and is not inserted: X at cursor 1 turns ABC
    // into AXC. The length grows only at the end of the text, and once the cursor stands at 7 the
    // press changes nothing.
    if (r->cursor < kNameLength) {
        r->buffer[r->cursor++] = static_cast<char>(d);
        if (r->length < r->cursor) r->length = r->cursor;
        r->buffer[r->length] = '\0';
    }
    return true;
}

// The glyph cell of a code, or -1 for the codes that draw nothing.
int32_t GlyphCell(uint8_t code) {
    // The font has no cell for the blank, 95, so later codes move down by one more: 94 is cell 93
    // and 96 is cell 94.
    if (code >= 1 && code <= 94) return code - 1;
    if (code >= 96 && code <= 254) return code - 2;
    return -1;
}

void DrawGlyph(uint8_t code, float x, float y, int32_t colour) {
    const int32_t cell = GlyphCell(code);
    if (cell < 0) return;
    // The font has 23 cells to a row, each 176 x 352 texture units, trimmed by 4 at the sides and
    // 8 at top and bottom. Code 96 is cell 94, column 2 of row 4, which gives 356 to 524 across
    // and 1416 to 1752 down.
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
    // Clearing the pointer makes the next call of the page step start a new record instead of
    // using freed memory.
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
    // The buffer is one byte longer than a name. Clearing all of it first guarantees an ending 0
    // even when the creature's seven bytes have none, and strlen below relies on that. Without a
    // creature the name starts empty.
    std::memset(r->buffer, 0, sizeof r->buffer);
    if (creature != nullptr) std::memcpy(r->buffer, creature + kPomiName, kNameLength);
    r->active = 1;
    r->result = kNameResultNone;
    r->length = static_cast<int8_t>(std::strlen(r->buffer));
    r->cursor = r->length;
    r->button = kNameButtonCancel;
    r->row = kStartRow;
    r->column = kNameButtonColumn;
    r->blinkA = 0;
    r->blinkB = 0;
}

void al_namewrite(NameRecord* r) {
    if (r->creature == nullptr) return;
    // Clearing first removes the tail of a longer old name. A name of seven characters fills the
    // field and is stored without an ending 0.
    std::memset(r->creature + kPomiName, 0, kNameLength);
    std::memcpy(r->creature + kPomiName, r->buffer, std::strlen(r->buffer));
}

void al_nameinput(NameRecord* r) {
    if (r->active == 0) return;
    r->blinkA = static_cast<int16_t>((r->blinkA + 1) % kBlinkCycle);
    r->blinkB = static_cast<int16_t>((r->blinkB + 1) % kBlinkCycle);
    // Up and down change the button in the button columns and the row in the grid, wrapping at
    // both ends. This comes before left and right because the column rules below depend on the
    // button now chosen.
    if (MenuPressed(kMenuPadUp) != 0) {
        if (InButtons(r))
            r->button = static_cast<int16_t>(r->button == 0 ? kNameButtonCancel : r->button - 1);
        else
            r->row = static_cast<int16_t>(r->row == 0 ? kNameGridRows - 1 : r->row - 1);
        Moved(r);
    } else if (MenuPressed(kMenuPadDown) != 0) {
        if (InButtons(r))
            r->button = static_cast<int16_t>(r->button == kNameButtonCancel ? 0 : r->button + 1);
        else
            r->row = static_cast<int16_t>(r->row == kNameGridRows - 1 ? 0 : r->row + 1);
        Moved(r);
    }
    if (MenuPressed(kMenuPadLeft) != 0) {
        r->column = static_cast<int16_t>(r->column == 0 ? kNameLastColumn : r->column - 1);
        // Only the arrows use two columns. On end or cancel, 16 and 17 count as one stop, so a
        // step left from 17 goes on to column 15.
        if (r->column == kNameButtonColumn && r->button != kNameButtonArrows)
            r->column = kNameButtonColumn - 1;
        Moved(r);
    } else if (MenuPressed(kMenuPadRight) != 0) {
        r->column = static_cast<int16_t>(r->column == kNameLastColumn ? 0 : r->column + 1);
        // The same rule going right: from end or cancel in column 16 the next stop is column 0,
        // while the arrows go to 17 first.
        if (r->column == kNameLastColumn && r->button != kNameButtonArrows) r->column = 0;
        Moved(r);
    }
    // Confirm wins when both buttons are pressed in one frame. Delete works wherever the selection
    // stands, on the buttons as well as in the grid.
    if (MenuPressed(kMenuPadConfirm) == 0) {
        if (MenuPressed(kPadDelete) != 0) Delete(r);
        return;
    }
    const bool accepted = InButtons(r) ? ConfirmButton(r) : ConfirmCell(r);
    // A refused press has already played its own sound.
    if (accepted) PlayMenuSound(kMenuSeConfirm);
}

namespace {

// A piece of one of the shop's 2D list's 256 x 256 pictures (texel corners u0, v0 to u1, v1; a piece
// drawn mirrored has them the other way round) at a screen rectangle.
SpriteRect Piece(float x, float y, float w, float h, uint32_t u0, uint32_t v0, uint32_t u1, uint32_t v1) {
    // Texture coordinates count 4096 units across a picture, so on a side of 256 texels each texel
    // is 16 units.
    constexpr int32_t kUnitsPerTexel = 4096 / static_cast<int32_t>(kGardenAdSheetSide);
    return SpriteRect{static_cast<int16_t>(x),
                      static_cast<int16_t>(x + w),
                      static_cast<int16_t>(y),
                      static_cast<int16_t>(y + h),
                      static_cast<int16_t>(static_cast<int32_t>(u0) * kUnitsPerTexel),
                      static_cast<int16_t>(static_cast<int32_t>(u1) * kUnitsPerTexel),
                      static_cast<int16_t>(static_cast<int32_t>(v0) * kUnitsPerTexel),
                      static_cast<int16_t>(static_cast<int32_t>(v1) * kUnitsPerTexel)};
}

SpriteRect SquarePiece(float x, float y, float w, float h, uint32_t u, uint32_t v, uint32_t side) {
    return Piece(x, y, w, h, u, v, u + side, v + side);
}

// The page: 560 x 360 with its rim of 44 pieces (the four corners, 12 pieces along the top and the
// bottom, 8 down each side), the upper band tiled 20 across and the side band 12 down inside the rim,
// and the grid's backing tiled 16 x 15, every second column's texture shifted by "TileU0Offset" so the
// cells' seams alternate, drawn with sharp texels.
constexpr float kPageLeft = 40.0f, kPageRight = 600.0f, kPageTop = 60.0f, kPageBottom = 420.0f;
constexpr int32_t kRimAcross = 12, kRimDown = 8;
constexpr int32_t kRimPieces = 4 + 2 * kRimAcross + 2 * kRimDown;
static_assert(kRimPieces == 44);
constexpr float kRimInset = 6.0f, kBandThickness = 10.0f;
constexpr float kPageGroundInset = 3.0f; // the page's ground stays inside the rim's rounded corners
constexpr int32_t kUpperBandTiles = 20, kSideBandTiles = 12;
constexpr int32_t kGridShift = -6;
// Sixteen cells of 22 reach from 57 to 409 across and fifteen from 76 to 406 down, which keeps the
// grid inside the page and left of the buttons at 433.
constexpr float kGridLeft = 57.0f, kGridTop = 76.0f, kCell = 22.0f;

void DrawPageFrame() {
    const float r = static_cast<float>(kGardenAdRimSide);
    const uint32_t cu = kGardenAdRimCornerX, cv = kGardenAdRimCornerY, tu = kGardenAdRimTopX,
                   tv = kGardenAdRimTopY, lu = kGardenAdRimLeftX, lv = kGardenAdRimLeftY,
                   n = kGardenAdRimSide;
    // The four corners, then two pieces per step of each loop, make 4 + 24 + 16 = 44 and fill the
    // array exactly. A new piece needs a larger count.
    SpriteRect rim[kRimPieces];
    int32_t at = 0;
    rim[at++] = Piece(kPageLeft, kPageTop, r, r, cu, cv, cu + n, cv + n);
    // One corner picture serves all four: swapped u values mirror it for the right side, swapped v
    // values for the bottom.
    rim[at++] = Piece(kPageRight - r, kPageTop, r, r, cu + n, cv, cu, cv + n);
    rim[at++] = Piece(kPageLeft, kPageBottom - r, r, r, cu, cv + n, cu + n, cv);
    rim[at++] = Piece(kPageRight - r, kPageBottom - r, r, r, cu + n, cv + n, cu, cv);
    const float across = (kPageRight - kPageLeft - 2.0f * r) / static_cast<float>(kRimAcross);
    for (int32_t i = 0; i < kRimAcross; ++i) {
        const float x = kPageLeft + r + across * static_cast<float>(i);
        rim[at++] = Piece(x, kPageTop, across, r, tu, tv, tu + n, tv + n);
        rim[at++] = Piece(x, kPageBottom - r, across, r, tu, tv + n, tu + n, tv);
    }
    const float down = (kPageBottom - kPageTop - 2.0f * r) / static_cast<float>(kRimDown);
    for (int32_t i = 0; i < kRimDown; ++i) {
        const float y = kPageTop + r + down * static_cast<float>(i);
        rim[at++] = Piece(kPageLeft, y, r, down, lu, lv, lu + n, lv + n);
        rim[at++] = Piece(kPageRight - r, y, r, down, lu + n, lv, lu, lv + n);
    }
    // This setting is global and outlasts the call, so it is put back to 0 as soon as the rim is
    // drawn.
    PointFilter2D = 1;
    al_drawspriterects(rim, at, -1);
    PointFilter2D = 0;
    const float inLeft = kPageLeft + kRimInset, inTop = kPageTop + kRimInset;
    const float bandWidth = (kPageRight - kPageLeft - 2.0f * kRimInset) / static_cast<float>(kUpperBandTiles);
    // The side band begins under the upper one: from 76 down to 414 there are 338 units for 12
    // tiles.
    const float bandHeight =
        (kPageBottom - inTop - kBandThickness - kRimInset) / static_cast<float>(kSideBandTiles);
    const SpriteRect upper = SquarePiece(inLeft, inTop, bandWidth, kBandThickness, kGardenAdBandX,
                                         kGardenAdBandY, kGardenAdBandSide);
    al_drawtiledrects(&upper, 1, -1, kUpperBandTiles, 1);
    const SpriteRect side = SquarePiece(inLeft, inTop + kBandThickness, kBandThickness, bandHeight,
                                        kGardenAdBandX, kGardenAdBandY, kGardenAdBandSide);
    al_drawtiledrects(&side, 1, -1, 1, kSideBandTiles);
    const SpriteRect cell =
        SquarePiece(kGridLeft, kGridTop, kCell, kCell, kGardenAdCellX, kGardenAdCellY, kGardenAdCellSide);
    PointFilter2D = 1;
    SetNamedValue("TileU0Offset", kGridShift);
    al_drawtiledrects(&cell, 1, -1, kNameGridColumns, kNameGridRows);
    // The shift would carry over to later tiled draws if it were not set back to 0.
    SetNamedValue("TileU0Offset", 0);
    PointFilter2D = 0;
}

// The buttons down the right: the text cursor's two arrows side by side, then end and cancel.
constexpr float kButtonsLeft = 433.0f, kButtonsRight = 580.0f, kButtonsTop = 200.0f, kButtonPitch = 50.0f;
// The pitch of 50 leaves 14 units between buttons of height 36, whose tops lie at 200, 250 and
// 300.
constexpr float kButtonHeight = 36.0f, kArrowGap = 7.0f, kArrowSide = 28.0f;
constexpr int32_t kHighlightColour = static_cast<int32_t>(0xFFC040C0u);

void DrawFace(float x0, float x1, float y, bool lit) {
    const uint32_t u = lit ? kGardenAdFaceLitX : kGardenAdFaceX;
    const SpriteRect face = Piece(x0, y, x1 - x0, kButtonHeight, u, kGardenAdButtonsY,
                                  u + kGardenAdButtonWidth, kGardenAdButtonsY + kGardenAdButtonHeight);
    al_drawspriterect(&face, -1);
}

// Draws the buttons from the sheet; the cancel button's label comes after, from the words picture.
void DrawButtons(const NameRecord* r) {
    // The grid's highlight runs on the same counter, so the column decides which of the two
    // blinks.
    const bool blinkOn = r->blinkA < kBlinkOn && InButtons(r);
    const float mid = (kButtonsLeft + kButtonsRight) / 2.0f;
    const float y0 = kButtonsTop;
    const bool left = blinkOn && r->button == kNameButtonArrows && r->column == kNameButtonColumn;
    const bool right = blinkOn && r->button == kNameButtonArrows && r->column == kNameLastColumn;
    // The middle is 506.5, so the two arrow faces span 433 to 503 and 510 to 580, each 70 wide.
    DrawFace(kButtonsLeft, mid - kArrowGap / 2.0f, y0, left);
    DrawFace(mid + kArrowGap / 2.0f, kButtonsRight, y0, right);
    const float arrowTop = y0 + (kButtonHeight - kArrowSide) / 2.0f;
    const float leftCentre = (kButtonsLeft + mid) / 2.0f, rightCentre = (mid + kButtonsRight) / 2.0f;
    const uint32_t a = kGardenAdCursorArrow, v = kGardenAdButtonsY;
    const SpriteRect arrows[2] = {
        SquarePiece(leftCentre - kArrowSide / 2.0f, arrowTop, kArrowSide, kArrowSide, kGardenAdLeftArrowX, v,
                    a),
        SquarePiece(rightCentre - kArrowSide / 2.0f, arrowTop, kArrowSide, kArrowSide, kGardenAdRightArrowX,
                    v, a),
    };
    al_drawspriterects(arrows, 2, 0x404040FF);
    // The button's number is also its place in the column, so end lands at 250 and cancel at 300.
    for (int32_t b = kNameButtonEnd; b <= kNameButtonCancel; ++b)
        DrawFace(kButtonsLeft, kButtonsRight, y0 + kButtonPitch * static_cast<float>(b),
                 blinkOn && r->button == b);
    const float endTop = y0 + kButtonPitch * static_cast<float>(kNameButtonEnd) + 2.0f;
    const SpriteRect end = Piece(mid - 48.0f, endTop, 96.0f, kButtonHeight - 4.0f, kGardenAdEndX, v,
                                 kGardenAdEndX + kGardenAdButtonWidth, v + kGardenAdButtonHeight);
    al_drawspriterect(&end, 0x404040FF);
}

// A row of the page's words picture (4 for the Japanese text, 5 for the others) centred on (cx, cy).
void DrawWords(int32_t row, float cx, float cy, float w, float h, int32_t colour) {
    const uint32_t v = kGardenAdTitleRow * static_cast<uint32_t>(row);
    const SpriteRect words =
        Piece(cx - w / 2.0f, cy - h / 2.0f, w, h, 0, v, kGardenAdTitleSide, v + kGardenAdTitleRow);
    al_drawspriterect(&words, colour);
}

} // namespace

void al_namedraw(const NameRecord* r) {
    // The call that ends the page has already cleared the flag, so it draws nothing more.
    if (r->active == 0 || DrawsSkipped()) return;
    // The garden's sprite font: the sheet the rest of the garden draws creature names from (byte c in cell
    // c - 1), so a name looks here as it does on the creature's panels.
    TEXLIST* common = al_spritefonttexlist();
    // When the shared font is missing or not ready, the linked archive's font takes its place; it
    // is checked again before the glyphs are drawn.
    if (common == nullptr || TexListNotReady(common) != 0) common = GetLinkedTexList(kPomiSpriteFontArchive);
    al_set2dstates();
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    // The ground goes down first and outside the picture check, so the page still has a backing
    // while its pictures are not ready.
    al_drawrect(kPageLeft + kPageGroundInset, kPageRight - kPageGroundInset, kPageTop + kPageGroundInset,
                kPageBottom - kPageGroundInset, -1.0f, 0x202040E0);
    TEXLIST* ad = al_getadtexlist();
    if (ad != nullptr && TexListNotReady(ad) == 0) {
        SetTexList(ad);
        SetTexture(static_cast<int32_t>(GardenAdSheet));
        DrawPageFrame();
        // Drawn before the glyphs so that the character of the chosen cell stays visible on top.
        if (r->blinkA < kBlinkOn && r->column < kNameGridColumns) {
            const float x = kGridLeft + kCell * static_cast<float>(r->column);
            const float y = kGridTop + kCell * static_cast<float>(r->row);
            const SpriteRect lit =
                SquarePiece(x, y, kCell, kCell, kGardenAdBlockX, kGardenAdBlockY, kGardenAdBlockSide);
            al_drawspriterect(&lit, kHighlightColour);
        }
        // The buttons use the sheet chosen above and must be drawn before the switch to the words
        // picture.
        DrawButtons(r);
        constexpr int32_t kJapanese = 0;
        SetTexture(static_cast<int32_t>(GetScreenSettings().language == kJapanese ? GardenAdNamingJp
                                                                                  : GardenAdNamingEn));
        DrawWords(GardenAdNamingTitle, 180.0f, 32.0f, 224.0f, 56.0f, -1);
        DrawWords(GardenAdNamingField, 506.0f, 112.0f, 128.0f, 32.0f, -1);
        DrawWords(GardenAdNamingHint, 506.0f, 176.0f, 144.0f, 36.0f, -1);
        DrawWords(GardenAdNamingCancel, 506.0f,
                  kButtonsTop + kButtonPitch * static_cast<float>(kNameButtonCancel) + kButtonHeight / 2.0f,
                  112.0f, 28.0f, 0x404040FF);
    }
    // The rectangle call takes left, right, top, bottom. Seven characters of 22 from 433 make the
    // field end at 587.
    al_drawrect(431.0f, (433.0f + 22.0f * kNameLength), 128.0f, 158.0f, -1.0f, 0x000000C0);
    if (common == nullptr || TexListNotReady(common) != 0) return;
    SetTexList(common);
    SetTexture(0);
    for (int32_t row = 0; row < kNameGridRows; ++row)
        for (int32_t col = 0; col < kNameGridColumns; ++col) {
            // With the selection on the buttons the column is 16 or 17 and matches no cell, so no
            // glyph is tinted.
            const bool under = row == r->row && col == r->column;
            DrawGlyph(al_namegridcode(row, col), kGridLeft + kCell * static_cast<float>(col),
                      kGridTop + kCell * static_cast<float>(row),
                      under ? static_cast<int32_t>(0xFFFF00FF) : -1);
        }
    for (int32_t i = 0; i < r->length; ++i)
        DrawGlyph(static_cast<uint8_t>(r->buffer[i]), 433.0f + 22.0f * static_cast<float>(i), 131.0f, -1);
    if (r->blinkB < kBlinkOn) {
        // The bar stands on the left edge of the next character: at cursor 3 it covers 497 to 501,
        // where that glyph starts at 499.
        const float x = 431.0f + 22.0f * static_cast<float>(r->cursor);
        al_drawrect(x, (x + 4.0f), 130.0f, 156.0f, -1.0f, -1);
    }
    al_setdepthless();
}

void al_odekakenamepage() {
    if (g_record == nullptr) {
        g_record = static_cast<NameRecord*>(GameCalloc(1, sizeof(NameRecord)));
        // Without memory for the record the page cannot run, so it goes straight back to the main
        // page.
        if (g_record == nullptr) {
            al_odekakesetnext(kOdekakePageMain);
            al_odekakeswitch();
            return;
        }
        al_nameinit(g_record, HandheldLinkManagerGetPomiRecord());
        al_odekakesetcleanup(FreeRecord);
    }
    al_nameinput(g_record);
    al_namedraw(g_record);
    // The record is not freed here; that is left to the cleanup routine registered when it was
    // made.
    if (g_record->active == 0) {
        al_odekakesetnext(kOdekakePageMain);
        al_odekakeswitch();
    }
}

// The pointer must not be kept past the page's cleanup, which frees the record.
const NameRecord* al_getnamerecord() {
    return g_record;
}
