/*
 * Turns the two font files of each page into glyph records, and queued text into screen quads.
 * LoadFonts builds the one font set, in which both pages fill a single "ASCII" face. DrawStringW
 * then copies text into a shared buffer and records a run for it, and DrawQueuedText draws the
 * runs in order and empties both. The queue needs no fonts to accept text, but drawing and
 * measuring look glyphs up in the set, so LoadFonts has to come first.
 */
#include "render/font.h"

#include <cstring>

#include "host/debuglog.h"
#include "host/fileio.h"
#include "orv/ORVFileStream.h"
#include "render/Renderer.h"
#include "render/bytebuffer.h"
#include "render/pathops.h"
#include "render/quads.h"
#include "render/rendererstate.h"
#include "vy/vy_direct3d_texture.h"

namespace {

// Also bounds LeadingNumber: seven digits give at most 9999999, which fits an int32_t.
constexpr size_t kTokenMax = 7;
constexpr int32_t kTextBufferSize = 1024;
const FontKey kAsciiKey{"ASCII", 0, 0};

// One queued string. It holds indices into g_textBuffer, from first up to but not including end,
// so it is valid only until g_textUsed goes back to 0.
struct TextRunRecord {
    int32_t x, y;
    int32_t first, end;
    uint32_t colour;
    float scale;
    float depth;
};

FontSet* g_fontSet = nullptr;
// Characters of all queued strings back to back, without terminators; only the runs know where one
// string stops.
uint16_t g_textBuffer[kTextBufferSize];
int32_t g_textUsed = 0;
std::vector<TextRunRecord> g_runs;

bool IsSeparator(uint32_t c) {
    return c == 10 || c == 13 || c == 32;
}

// Stops at the first character that is not a digit, so "12a" gives 12 and "-5" gives 0.
int32_t LeadingNumber(const std::vector<uint32_t>& token) {
    int32_t value = 0;
    for (uint32_t c : token) {
        if (c < '0' || c > '9') break;
        value = value * 10 + static_cast<int32_t>(c - '0');
    }
    return value;
}

size_t TextLength(const uint16_t* text) {
    size_t n = 0;
    while (text[n] != 0)
        ++n;
    return n;
}

// The file readers name every refusal but a missing file; a font file is needed, so its absence is said.
void SayIfMissing(const std::string& path) {
    if (!host::FileExists(NormalizePath(path)))
        host::OutputDebugFormat("LoadFonts: %s is missing; its page draws no text\n", path.c_str());
}

} // namespace

void UnscrambleFileBytes(uint8_t* buffer, size_t length) {
    if (buffer == nullptr) return;
    for (size_t i = 0; i < length; ++i) {
        const uint8_t b = buffer[i];
        // Swaps the two halves of the byte, then flips bits with a mask whose halves are equal;
        // that equality makes the transform its own inverse. 0x12 becomes 0x21, then 0xB8; 0xB8
        // becomes 0x8B, then 0x12 again.
        buffer[i] = static_cast<uint8_t>(((b << 4) | (b >> 4)) ^ 0x99);
    }
}

std::vector<GlyphDesc> ParseGlyphDescription(const uint8_t* bytes, size_t length) {
    std::vector<GlyphDesc> glyphs;
    if (bytes == nullptr) return glyphs;
    // Characters of the text, after the encoding marker, taken one at a time where they lie.
    bool swapped = length >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF;
    // i ^ 1 exchanges the bytes of each pair, so a swapped file shows the marker FF FE here and
    // takes the same path as an unswapped one.
    auto byteAt = [&](size_t i) -> uint8_t { return swapped ? bytes[i ^ 1] : bytes[i]; };
    const bool wide = length >= 2 && byteAt(0) == 0xFF && byteAt(1) == 0xFE;
    const size_t first = wide ? 2 : 0;
    const size_t step = wide ? 2 : 1;
    auto charAt = [&](size_t i) -> uint32_t {
        return wide ? byteAt(i) | (uint32_t{byteAt(i + 1)} << 8) : uint32_t{bytes[i]};
    };

    std::vector<uint32_t> token;
    bool inToken = false;
    GlyphDesc group{};
    int field = 0;
    // A wide character needs both bytes inside the length, so an odd last byte is left out. Tokens
    // are completed only by a separator, so the last height needs one after it.
    for (size_t i = first; i + step <= length; i += step) {
        const uint32_t c = charAt(i);
        if (!IsSeparator(c)) {
            if (token.size() < kTokenMax) token.push_back(c);
            inToken = true;
            continue;
        }
        // Second and later separators of a run end here; otherwise an empty token would advance
        // the field count and token.front() would have nothing to read.
        if (!inToken) continue;
        switch (field) {
        case 0:
            group.code = token.front();
            break;
        case 1:
            group.x = LeadingNumber(token);
            break;
        case 2:
            group.y = LeadingNumber(token);
            break;
        case 3:
            group.width = LeadingNumber(token);
            break;
        default:
            group.height = LeadingNumber(token);
            break;
        }
        // The fifth token completes a glyph. A group with fewer tokens at the end of the text is
        // never added.
        if (++field == 5) {
            glyphs.push_back(group);
            group = GlyphDesc{};
            field = 0;
        }
        token.clear();
        inToken = false;
    }
    return glyphs;
}

FontSet::FontSet() {
    // Page objects for every slot are made up front and stay empty until ParsePage takes them in
    // order.
    for (RenderTexture*& page : pages_)
        page = new RenderTexture();
}

FontSet::~FontSet() {
    Destroy();
}

// Can run again, as the destructor does after an explicit call: the faces are gone and the page
// slots null by then. ParsePage adds nothing afterwards, because it refuses a null slot.
void FontSet::Destroy() {
    for (FontFace* face : faces_) {
        for (auto& [code, glyph] : face->glyphs)
            delete glyph;
        delete face;
    }
    faces_.clear();
    for (RenderTexture*& page : pages_) {
        if (page == nullptr) continue;
        page->Release();
        delete page;
        page = nullptr;
    }
    pagesUsed_ = 0;
}

void FontSet::AddPage(const uint8_t* description, size_t length, const char* faceName,
                      const std::string& picturePath) {
    // Stops one short of kCapacity: with 5 slots the fourth page is accepted and the fifth
    // refused.
    if (pagesUsed_ + 1 >= kCapacity) return;
    ByteBuffer* picture = nullptr;
    // Without the picture no slot is used up and the description's glyphs are not entered either.
    if (ReadWholeFile(&picture, picturePath, kPictureFileLimit))
        ParsePage(description, length, faceName, picture->Data(), picture->Size());
    else
        SayIfMissing(picturePath);
    DeleteByteBuffer(&picture);
}

void FontSet::ParsePage(const uint8_t* description, size_t length, const char* faceName,
                        const uint8_t* picture, size_t pictureSize) {
    if (pagesUsed_ >= kCapacity || pages_[pagesUsed_] == nullptr) return;
    // The slot counts as used from here on, even when no picture is created in it or the
    // description holds no glyph.
    RenderTexture* page = pages_[pagesUsed_++];
    if (picture != nullptr && pictureSize > 0 && pictureSize <= UINT32_MAX)
        page->Create(picture, TextureKind::kTexture2D, static_cast<uint32_t>(pictureSize),
                     RenderFormat::kUnknown, 1, 0);
    FontFace* face = FaceFor({faceName, 0, 0});
    // A page the device refused still gives glyph sizes; its coordinates are then meaningless.
    const float pw = static_cast<float>(page->GetWidth() > 0 ? page->GetWidth() : 1);
    const float ph = static_cast<float>(page->GetHeight() > 0 ? page->GetHeight() : 1);
    for (const GlyphDesc& g : ParseGlyphDescription(description, length)) {
        // Texel positions become fractions of the page size: x 16 and width 8 on a page 256 wide
        // give leftU 0.0625 and rightU 0.09375. The record only borrows the page; the font set
        // owns both.
        auto* record = new GlyphRecord{g.code,
                                       page,
                                       static_cast<float>(g.x) / pw,
                                       static_cast<float>(g.x + g.width) / pw,
                                       static_cast<float>(g.y) / ph,
                                       static_cast<float>(g.y + g.height) / ph,
                                       g.width,
                                       g.height};
        // A code already in the face is replaced, so a later page wins over an earlier one. For a
        // new code the slot starts null and the delete does nothing.
        GlyphRecord*& slot = face->glyphs[static_cast<int32_t>(g.code)];
        delete slot;
        slot = record;
    }
}

// Compares names by content and creates the face when none matches, so the result is never null;
// the name in the key must not be null.
FontFace* FontSet::FaceFor(const FontKey& key) {
    for (FontFace* face : faces_) {
        if (face->name == key.name && face->key1 == key.key1 && face->key2 == key.key2) return face;
    }
    auto* face = new FontFace{key.name, key.key1, key.key2, {}, this};
    faces_.push_back(face);
    return face;
}

GlyphRecord* FontSet::FindGlyph(uint32_t code, const FontKey& key) {
    FontFace* face = FaceFor(key);
    auto it = face->glyphs.find(static_cast<int32_t>(code));
    return it != face->glyphs.end() ? it->second : nullptr;
}

void FontSet::MeasureString(const uint16_t* text, const FontKey& key, int32_t* width, int32_t* height) {
    int32_t w = 0, h = 0;
    for (const uint16_t* p = text; p != nullptr && *p != 0; ++p) {
        // A space is measured as '-', the same width DrawTextRun advances by. Codes without a
        // glyph add nothing here and are skipped there too.
        const GlyphRecord* glyph = FindGlyph(*p == ' ' ? '-' : *p, key);
        if (glyph == nullptr) continue;
        w += glyph->width;
        if (glyph->height > h) h = glyph->height;
    }
    if (width != nullptr) *width = w;
    if (height != nullptr) *height = h;
}

FontSet* GetFontSet() {
    return g_fontSet;
}

// Drops queued text along with the fonts, so LoadFonts, which starts with this call, also empties
// the queue.
void DestroyFontSet() {
    delete g_fontSet;
    g_fontSet = nullptr;
    g_runs.clear();
    g_textUsed = 0;
}

void Renderer::LoadFonts() {
    DestroyFontSet();
    g_fontSet = new FontSet();
    struct Page {
        const char* description;
        const char* picture;
    };
    for (const Page& page :
         {Page{"Font/ASCII.bin", "Font/ASCII.dds"}, Page{"Font/EASCII.bin", "Font/EASCII.dds"}}) {
        ORVFileStream file;
        std::vector<uint8_t> bytes;
        if (file.Load(page.description, kFontDescriptionLimit)) {
            bytes.assign(file.GetData(), file.GetData() + file.GetSize());
            UnscrambleFileBytes(bytes.data(), bytes.size());
            // This parse only serves the message; ParsePage parses the bytes again to enter the
            // glyphs.
            if (ParseGlyphDescription(bytes.data(), bytes.size()).empty())
                host::OutputDebugFormat("LoadFonts: %s describes no glyph; its page draws no text\n",
                                        page.description);
        } else {
            SayIfMissing(page.description);
        }
        // Runs even when the description did not load: the empty bytes yield no glyphs, but the
        // page still takes its slot.
        g_fontSet->AddPage(bytes.data(), bytes.size(), "ASCII", NormalizePath(page.picture));
    }
}

void DrawStringW(int32_t x, int32_t y, const uint16_t* text, uint32_t colour, float scale, float depth) {
    if (text == nullptr) return;
    const size_t length = TextLength(text);
    // All or nothing: with 1000 characters queued, a text of 24 fits exactly and one of 25 is
    // dropped.
    if (static_cast<size_t>(g_textUsed) + length > static_cast<size_t>(kTextBufferSize)) return;
    std::memcpy(g_textBuffer + g_textUsed, text, length * sizeof(uint16_t));
    const auto end = g_textUsed + static_cast<int32_t>(length);
    g_runs.push_back({x, y, g_textUsed, end, colour, scale, depth});
    g_textUsed = end;
}

void DrawStringWNoZ(int32_t x, int32_t y, const uint16_t* text, uint32_t colour, float scale) {
    DrawStringW(x, y, text, colour, scale, 0.0f);
}

// Applies the screen scale only; the scale a caller passes to DrawStringW is not included.
void MeasureText(const uint16_t* text, int32_t* width, int32_t* height) {
    int32_t w = 0, h = 0;
    if (g_fontSet != nullptr) g_fontSet->MeasureString(text, kAsciiKey, &w, &h);
    if (width != nullptr) *width = static_cast<int32_t>(static_cast<float>(w) * ScreenScaleX());
    if (height != nullptr) *height = static_cast<int32_t>(static_cast<float>(h) * ScreenScaleY());
}

void DrawTextRun(int32_t x, int32_t y, const uint16_t* buffer, int32_t first, int32_t end, uint32_t colour,
                 float scale, float depth) {
    Renderer* r = GetRenderer();
    if (g_fontSet == nullptr || r == nullptr || buffer == nullptr) return;
    const float sx = ScreenScaleX(), sy = ScreenScaleY();
    const uint16_t space[2] = {' ', 0};
    int32_t spaceWidth = 0;
    g_fontSet->MeasureString(space, kAsciiKey, &spaceWidth, nullptr);
    // Cut to whole pixels before the run's scale is applied: a width of 9 at screen scale 1.5
    // gives 13, and 26 at scale 2.
    const auto spaceAdvance = static_cast<int32_t>(static_cast<float>(spaceWidth) * sx);
    float pen = static_cast<float>(x);
    for (int32_t i = first; i < end; ++i) {
        if (buffer[i] == ' ') {
            pen += static_cast<float>(spaceAdvance) * scale;
            continue;
        }
        const GlyphRecord* glyph = g_fontSet->FindGlyph(buffer[i], kAsciiKey);
        if (glyph == nullptr) continue;
        r->samplerStates.minFilter = r->samplerStates.magFilter = r->samplerStates.mipFilter = 2;
        GetRendererState().textureStateSent = false;
        const float w = static_cast<float>(glyph->width) * sx * scale;
        const float h = static_cast<float>(glyph->height) * sy * scale;
        // One texel of the page in texture coordinates. The quad below reads one texel more on the
        // left and right while keeping its width.
        const float texel =
            1.0f / static_cast<float>(glyph->page->GetWidth() > 0 ? glyph->page->GetWidth() : 1);
        DrawScreenQuad(static_cast<int32_t>(pen), y, static_cast<int32_t>(w), static_cast<int32_t>(h), depth,
                       glyph->page, glyph->leftU - texel, glyph->topV, glyph->rightU + texel, glyph->bottomV,
                       colour);
        // The pen keeps its fraction and only the quad's position is truncated, so rounding does
        // not add up along the line.
        pen += w;
    }
}

void DrawQueuedText() {
    for (const TextRunRecord& run : g_runs)
        DrawTextRun(run.x, run.y, g_textBuffer, run.first, run.end, run.colour, run.scale, run.depth);
    // Emptied even if DrawTextRun returned early for lack of fonts or renderer, so the next frame
    // has the whole buffer.
    g_runs.clear();
    g_textUsed = 0;
}

int32_t QueuedTextLength() {
    return g_textUsed;
}
