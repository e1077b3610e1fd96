/*
 * Turns a message into positioned glyphs in stages: bytes become 16-bit codes, marked button
 * letters are swapped, and the layout wraps and places what can be drawn. A glyph refers to a cell
 * of a shared texture, and cells count their uses, so a code that appears in many texts takes one
 * cell. A filled text has to go through al_freetext before it is filled again, because the layout
 * overwrites it without giving back its glyphs or cells.
 */
#include "garden/text.h"

#include "garden/glyphfont.h"
#include "garden/message.h"
#include "host/debuglog.h"

#include <cstdlib>
#include <vector>

namespace {

constexpr uint8_t kTwoByteOn = 14;
constexpr uint8_t kTwoByteOff = 15;
constexpr uint16_t kLineBreak = 10;
constexpr uint16_t kSpace = 32;
constexpr uint16_t kFirstGlyph = 33;
// Codes from here up take no glyph; the colour codes lie in this range and act on the glyphs after
// them.
constexpr uint16_t kInvisible = 0xFF00;
constexpr uint16_t kColourFirst = 0xFF10;
constexpr uint16_t kColourLast = 0xFF1F;
constexpr uint16_t kButtonIcons[] = {0xFE41, 0xFE42, 0xFE58, 0xFE59};
constexpr uint16_t kNoBreakBefore[] = {0x8141, 0x8142, 0x8148, 0x8149, 0x8169, 0x8175};
constexpr int32_t kBlankWidth = 18;
constexpr int32_t kIconWidth = 24;

// Widths of the single-byte font, codes 32..127: space 10, capitals 14, small letters 12, digits 12,
// narrow letters and marks 6, other signs 10.
constexpr int32_t AsciiWidth(int32_t code) {
    switch (code) {
    case ' ':
        return 10;
    case 'I':
    case 'i':
    case 'l':
    case 'j':
    case '!':
    case '.':
    case ',':
    case ':':
    case ';':
    case '\'':
    case '|':
        return 6;
    case 'M':
    case 'W':
    case 'm':
    case 'w':
        return 16;
    default:
        break;
    }
    if (code >= 'A' && code <= 'Z') return 14;
    if (code >= 'a' && code <= 'z') return 12;
    if (code >= '0' && code <= '9') return 12;
    return 10;
}

// A cell with a code but no uses is idle: its image can be used again at once, or the cell can be
// taken for another code.
struct GlyphCell {
    uint16_t code; // 0 free
    uint8_t width;
    uint8_t uses;
};
GlyphCell g_cells[kGlyphCellCount];

int32_t g_letterSpacing = 2;
int32_t g_lineSpacing = 2;
int32_t g_spaceWidth = 8;

bool IsButtonIcon(uint16_t code) {
    for (uint16_t c : kButtonIcons)
        if (c == code) return true;
    return false;
}

// Single-byte text normally wraps at spaces, while a two-byte glyph may start a line unless it is
// on the list.
bool BreaksBefore(uint16_t code) {
    if (code <= 0xFF) return false;
    for (uint16_t c : kNoBreakBefore)
        if (c == code) return false;
    return true;
}

bool IsGlyphCode(uint16_t code) {
    return code >= kFirstGlyph && code < kInvisible;
}

constexpr int32_t kCellSide = 24;
constexpr int32_t kCellsPerRow = 21;
constexpr int32_t kClearRows = 25;
constexpr int32_t kClearColumns = 26;

void FillCell(int32_t cell, uint16_t code) {
    al_drawglyph(code, cell);
    g_cells[cell].uses = 0;
}

int32_t FirstFreeCell() {
    for (int32_t i = 0; i < kGlyphCellCount; ++i)
        if (g_cells[i].code == 0) return i;
    return -1;
}

} // namespace

// The layout measures with this, and al_drawglyph stores a cell's width by the same rules, so a
// change to one belongs in both.
int32_t al_glyphdrawnwidth(uint16_t code) {
    if (IsButtonIcon(code)) return kIconWidth;
    if (code > 0xFF) {
        // Without the two-byte font's metrics (or outside its table) a glyph takes the blank width.
        int32_t w = kBlankWidth, o = 0;
        al_glyphmetrics(code, &w, &o);
        return w - o;
    }
    if (code < 32 || code > 127) return kBlankWidth;
    return AsciiWidth(code);
}

void al_drawglyph(uint16_t code, int32_t cell) {
    if (cell < 0 || cell >= kGlyphCellCount) return;
    g_cells[cell].code = code;
    int32_t w = kBlankWidth, o = 0;
    if (IsButtonIcon(code)) {
        w = kIconWidth;
    } else if (code <= 0xFF) {
        w = code >= 32 && code <= 127 ? AsciiWidth(code) : kBlankWidth;
    } else {
        al_glyphmetrics(code, &w, &o);
    }
    // o is the number of left columns skipped in the image, and the width is stored before o is
    // reduced: w 20 with o 3 stores 17, then copying starts at column 2. Code and width are
    // recorded even when there is no texture to draw into.
    g_cells[cell].width = static_cast<uint8_t>(w - o);
    uint16_t* texels = al_glyphtexels();
    if (texels == nullptr) return;
    if (w > kBlankWidth && o > 0) --o;
    // Cell 45 is column 3 of row 2, so its corner lies at x 72, y 48.
    const int32_t left = (cell % kCellsPerRow) * kCellSide;
    const int32_t top = (cell / kCellsPerRow) * kCellSide;
    for (int32_t y = 0; y < kClearRows; ++y)
        for (int32_t x = 0; x < kClearColumns; ++x)
            texels[(top + y) * kGlyphTextureWidth + left + x] = kGlyphBlankTexel;
    if (const uint8_t* image = al_glyphimage(code)) {
        for (int32_t y = 0; y < kGlyphImageSide; ++y)
            for (int32_t x = o; x < kGlyphImageSide; ++x) {
                const uint8_t* t = image + (y * kGlyphImageSide + x) * 2;
                texels[(top + y) * kGlyphTextureWidth + left + x - o] =
                    static_cast<uint16_t>(t[0] | t[1] << 8);
            }
    }
    al_reloadglyphtexture();
}

// The buffer has to hold kTextCodeMax codes. In two-byte mode a byte with its top bit set joins
// the next one, so 14, 0x82, 0xA0, 'A' gives the codes 0x82A0 and 'A'. A null message gives 0.
int32_t al_decodetext(uint16_t* out, const char* message, int32_t twobyte) {
    int32_t n = 0;
    bool wide = twobyte != 0;
    const auto* p = reinterpret_cast<const uint8_t*>(message);
    while (p != nullptr && *p != 0 && n < kTextCodeMax) {
        const uint8_t b = *p++;
        if (b == kTwoByteOn) {
            wide = true;
            continue;
        }
        if (b == kTwoByteOff) {
            wide = false;
            continue;
        }
        if (wide && (b & 0x80) != 0) {
            if (*p == 0) break; // a lead byte without its second byte ends the text
            out[n++] = static_cast<uint16_t>(b << 8 | *p++);
            continue;
        }
        out[n++] = b;
    }
    return n;
}

// Works in place and keeps the count: in -(X)- the four marks become 0xFF00 and the X becomes A,
// so only the A is drawn. A code is switched once, so that A does not go on to become S. An
// opening mark that is never closed changes nothing.
void al_fixbuttonletters(uint16_t* codes, int32_t count) {
    int32_t start = -1;
    for (int32_t i = 0; i + 1 < count; ++i) {
        if (codes[i] == '-' && codes[i + 1] == '(') {
            start = i;
            continue;
        }
        if (start < 0 || codes[i] != ')' || codes[i + 1] != '-') continue;
        for (int32_t k = start + 2; k < i; ++k) {
            switch (codes[k]) {
            case 'A':
                codes[k] = 'S';
                break;
            case 'B':
                codes[k] = 'D';
                break;
            case 'X':
                codes[k] = 'A';
                break;
            case 'Y':
                codes[k] = 'W';
                break;
            default:
                break;
            }
        }
        codes[start] = codes[start + 1] = kInvisible;
        codes[i] = codes[i + 1] = kInvisible;
        start = -1;
        ++i;
    }
}

void al_layouttext(PomiText* text, const uint16_t* codes, int32_t count, int32_t limit) {
    *text = PomiText{};
    int32_t glyphs = 0;
    for (int32_t i = 0; i < count; ++i)
        if (IsGlyphCode(codes[i])) ++glyphs;
    text->height = kGlyphHeight;
    // Empty text, like a failed allocation below, leaves no glyphs and a height of one line, and
    // no cell has been taken yet.
    if (glyphs == 0) return;
    text->glyphs = static_cast<PomiGlyph*>(std::calloc(static_cast<size_t>(glyphs), sizeof(PomiGlyph)));
    if (text->glyphs == nullptr) return;
    std::vector<uint16_t> glyphCodes(static_cast<size_t>(glyphs));

    // Spaces and breaks become flags on the next glyph, so a run of either counts once, a space
    // beside a break is dropped, and those at the end of the text vanish.
    uint8_t pending = 0;
    int32_t colour = al_gettextcolor(0);
    int32_t g = 0;
    for (int32_t i = 0; i < count; ++i) {
        const uint16_t c = codes[i];
        if (c == kLineBreak) {
            pending = kPomiGlyphLineBreak;
        } else if (c == kSpace) {
            if ((pending & kPomiGlyphLineBreak) == 0) pending |= kPomiGlyphSpace;
        } else if (c >= kColourFirst && c <= kColourLast) {
            colour = al_gettextcolor(c & 0xF);
        } else if (IsGlyphCode(c)) {
            PomiGlyph& glyph = text->glyphs[g];
            // The cell is -1 when all cells are in use; the glyph still takes up its room in the
            // layout.
            glyph.cell = static_cast<int16_t>(al_useglyph(c));
            glyph.flags = pending;
            glyph.colour = IsButtonIcon(c) ? -1 : colour;
            glyphCodes[static_cast<size_t>(g)] = c;
            pending = 0;
            ++g;
        }
    }
    text->count = static_cast<int16_t>(glyphs);

    // Wrap.
    std::vector<int32_t> startX(static_cast<size_t>(glyphs), 0);
    // startX records where a glyph stands on the line being measured. With the default spacing and
    // limit 60, "AB CD" puts C at 40 and D at 56; 56 + 14 passes the limit, so C gets the break
    // and x drops by 40 to 16, which is D's place on the new line.
    int32_t x = 0;
    int32_t lastBreak = -1;
    for (int32_t j = 0; j < glyphs; ++j) {
        PomiGlyph& glyph = text->glyphs[j];
        const int32_t w = al_glyphdrawnwidth(glyphCodes[static_cast<size_t>(j)]);
        if ((glyph.flags & kPomiGlyphLineBreak) != 0) {
            x = 0;
            lastBreak = j;
        } else if ((glyph.flags & kPomiGlyphSpace) != 0) {
            x += g_spaceWidth;
            lastBreak = j;
        } else if (BreaksBefore(glyphCodes[static_cast<size_t>(j)])) {
            lastBreak = j;
        }
        startX[static_cast<size_t>(j)] = x;
        if (x + w >= limit) {
            // With no earlier place to break, or one that already starts this line, the line is
            // split right at this glyph.
            if (lastBreak <= 0 || (text->glyphs[lastBreak].flags & kPomiGlyphLineBreak) != 0) {
                glyph.flags |= kPomiGlyphLineBreak;
                x = 0;
                lastBreak = j;
            } else {
                text->glyphs[lastBreak].flags |= kPomiGlyphLineBreak;
                x -= startX[static_cast<size_t>(lastBreak)];
            }
        }
        x += g_letterSpacing + w;
    }

    // Place.
    x = 0;
    int32_t y = 0;
    int32_t width = 0;
    for (int32_t j = 0; j < glyphs; ++j) {
        PomiGlyph& glyph = text->glyphs[j];
        const int32_t w = al_glyphdrawnwidth(glyphCodes[static_cast<size_t>(j)]);
        // A break wins over a space, so a glyph that wrapped at a space starts at x 0.
        if ((glyph.flags & kPomiGlyphLineBreak) != 0) {
            x = 0;
            y += kGlyphHeight + g_lineSpacing;
        } else if ((glyph.flags & kPomiGlyphSpace) != 0) {
            x += g_spaceWidth;
        }
        glyph.x = static_cast<int16_t>(x);
        glyph.y = static_cast<int16_t>(y);
        if (x + w > width) width = x + w;
        x += w + g_letterSpacing;
    }
    text->width = static_cast<int16_t>(width);
    text->height = static_cast<int16_t>(y + kGlyphHeight);
}

void al_settext(PomiText* text, const char* message, int32_t twobyte, int32_t limit) {
    uint16_t codes[kTextCodeMax];
    const int32_t n = al_decodetext(codes, message, twobyte);
    al_fixbuttonletters(codes, n);
    al_layouttext(text, codes, n, limit);
}

// Gives back one use per glyph, skipping those without a cell, and leaves the text empty, so a
// second call does nothing.
void al_freetext(PomiText* text) {
    if (text == nullptr) return;
    for (int32_t i = 0; text->glyphs != nullptr && i < text->count; ++i)
        if (text->glyphs[i].cell >= 0) al_releaseglyph(text->glyphs[i].cell);
    std::free(text->glyphs);
    *text = PomiText{};
}

// The code must not be 0, which marks a free cell. When none is free, all idle cells are dropped
// together. The cell returned is not counted as used, so a later miss can take it over;
// al_useglyph holds it.
int32_t al_glyphcell(uint16_t code) {
    for (int32_t i = 0; i < kGlyphCellCount; ++i)
        if (g_cells[i].code == code) return i;
    int32_t cell = FirstFreeCell();
    if (cell < 0) {
        for (GlyphCell& c : g_cells)
            if (c.uses == 0) c = GlyphCell{};
        cell = FirstFreeCell();
    }
    if (cell < 0) return -1;
    FillCell(cell, code);
    return cell;
}

int32_t al_useglyph(uint16_t code) {
    const int32_t cell = al_glyphcell(code);
    // The count stops at 255, since wrapping to 0 would make a used cell look idle.
    if (cell >= 0 && g_cells[cell].uses < 255) ++g_cells[cell].uses;
    return cell;
}

void al_releaseglyph(int32_t cell) {
    if (cell >= 0 && cell < kGlyphCellCount && g_cells[cell].uses > 0) --g_cells[cell].uses;
}

uint16_t al_glyphcode(int32_t cell) {
    return cell >= 0 && cell < kGlyphCellCount ? g_cells[cell].code : 0;
}

int32_t al_glyphwidth(int32_t cell) {
    return cell >= 0 && cell < kGlyphCellCount ? g_cells[cell].width : 0;
}

int32_t al_glyphusecount(int32_t cell) {
    return cell >= 0 && cell < kGlyphCellCount ? g_cells[cell].uses : 0;
}

// Drops the use counts as well, so texts still laid out would name cells that other codes can
// take.
void al_clearglyphcache() {
    for (GlyphCell& c : g_cells)
        c = GlyphCell{};
}

// Applies to texts laid out afterwards; positions already computed stay as they are.
void al_settextspacing(int32_t letter, int32_t line, int32_t space) {
    g_letterSpacing = letter;
    g_lineSpacing = line;
    g_spaceWidth = space;
}
