/*
 * Draws a chunk model in two stages: the vertex chunks are transformed into entries of the shared
 * vertex cache, then the polygon chunks are walked, sending blend, texture and material state and
 * drawing strips whose indices point into that cache. RenderChunkModel runs both, with the
 * matrices computed before the decode and the constant-colour pass between decode and drawing. The
 * cache and the file's globals outlive a call, so a weighted vertex can be summed over several
 * lists and a polygon list can draw vertices decoded earlier. The backend flags tell the strip
 * code what the last decoded vertices carry.
 */
#include "vy/vy_chunkmodel.h"

#include <cstring>

#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "render/RenderStates.h"
#include "render/Renderer.h"
#include "render/draw3d.h"
#include "render/modeldraw.h"
#include "render/shaderconst.h"
#include "render/texture.h"
#include "vy/vy_backend.h"
#include "vy/vy_vertexstream.h"

namespace {

// Vertex chunk types.
constexpr uint32_t kVertexEnd = 0xFF;
constexpr uint32_t kVertexColour = 35;       // x, y, z, ARGB
constexpr uint32_t kVertexNormal = 41;       // x, y, z, nx, ny, nz
constexpr uint32_t kVertexNormalColour = 42; // x, y, z, nx, ny, nz, ARGB
// The last word holds the index in its low half, counted from the chunk's offset, and the weight
// in its high half, where 255 stands for 1.
constexpr uint32_t kVertexWeighted = 44;     // x, y, z, nx, ny, nz, index and weight
// A bit of the header's second byte. Without it the chunk restarts the high water at 0, so the
// colour passes then cover only what is decoded from there on.
constexpr uint32_t kVertexKeepHighWater = 0x80;

// Polygon chunk types.
constexpr int32_t kPolyEnd = 0xFF;
constexpr int32_t kPolyBlend = 1;
constexpr int32_t kPolyCacheList = 4;
// Lists 4 and 5 work as a pair: 4 stores the rest of its list in a slot without drawing it, 5 runs
// a stored list in place.
constexpr int32_t kPolyReplayList = 5;
constexpr int32_t kPolyTextureFirst = 8, kPolyTextureLast = 15;
// The type minus 16 is a bit set of the colours that follow: 19 is 16 + 3, so diffuse and ambient.
// Types 16 and 24 to 31 send only their blend codes.
constexpr int32_t kPolyMaterialFirst = 16, kPolyMaterialLast = 31;
// Only 64 to 66 are drawn; 67 to 75 are stepped over by their size.
constexpr int32_t kPolyStrip = 64, kPolyStripUV = 65, kPolyStripUVFine = 66, kPolyStripLast = 75;

// Material chunk type bits (above 16) and the colours an absent entry takes.
constexpr int32_t kMaterialDiffuse = 1, kMaterialAmbient = 2, kMaterialSpecular = 4;
constexpr uint32_t kAbsentColour = 0xFFFFFFFFu;

// Strip flags (the header word).
constexpr uint32_t kStripIgnoreLight = 0x100;
constexpr uint32_t kStripNoSpecular = 0x200;
constexpr uint32_t kStripDoubleSided = 0x1000;
constexpr uint32_t kStripEnvironment = 0x4000;

// Texture chunk address flags (the header's high byte).
constexpr uint32_t kTexMirrorU = 0x80, kTexMirrorV = 0x40, kTexClampU = 0x20, kTexClampV = 0x10;
constexpr uint32_t kAddressWrap = 0, kAddressMirror = 1, kAddressClamp = 2;

// The chunk blend codes as the wrapper's blend factors: zero, one, destination colour, its inverse,
// source alpha, its inverse, destination alpha, its inverse.
constexpr BlendFactor kChunkBlend[8] = {
    BlendFactor::kZero,     BlendFactor::kOne,         BlendFactor::kDestColour, BlendFactor::kInvDestColour,
    BlendFactor::kSrcAlpha, BlendFactor::kInvSrcAlpha, BlendFactor::kDestAlpha,  BlendFactor::kInvDestAlpha};

// Pointers into the polygon lists themselves, not copies: a list must stay in memory for as long
// as its slot may be replayed.
const int16_t* g_slots[kCachedListSlots] = {};
// Set by the decode and the colour passes, read when strips are drawn. It carries over from model
// to model until CustomTreeDrawEnd or ResetBackendFlags clears it.
uint32_t g_backendFlags = 0;
// Written into the vertices of unlit strips that have no vertex colours. It keeps the last
// material's value across lists until another material chunk comes.
uint32_t g_chunkDiffuse = kAbsentColour;
// One past the highest cache entry counted by the decode; the colour passes run from entry 0 up to
// it.
int32_t g_highWater = 0;

// Copied bytewise because a colour in a list of 16-bit words need not lie on a 4-byte boundary.
uint32_t Read32(const int16_t* p) {
    uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Takes the word's bits as a float; a cast would convert the integer value instead.
float WordFloat(const int32_t* p) {
    float f;
    std::memcpy(&f, p, sizeof f);
    return f;
}

// Row vector times matrix, with the translation in row 3. A w of 1 moves a point; a w of 0 drops
// the translation, as normals need. Nothing is normalised, so a scaling matrix also scales the
// normals.
void TransformPoint(VECTOR* out, float x, float y, float z, const MATRIX& m, float w) {
    out->x = x * m.m[0][0] + y * m.m[1][0] + z * m.m[2][0] + w * m.m[3][0];
    out->y = x * m.m[0][1] + y * m.m[1][1] + z * m.m[2][1] + w * m.m[3][1];
    out->z = x * m.m[0][2] + y * m.m[1][2] + z * m.m[2][2] + w * m.m[3][2];
}

// Vertex chunks --------------------------------------------------------------------------------------

// Bytes per vertex of the decoded types; 0 for the others (skipped by size).
uint32_t VertexBytes(uint32_t type) {
    switch (type) {
    case kVertexColour:
        return 16;
    case kVertexNormal:
        return 24;
    case kVertexNormalColour:
    case kVertexWeighted:
        return 28;
    default:
        return 0;
    }
}

void DecodePlain(uint32_t type, const int32_t* v, uint32_t offset, uint32_t count, VertexCacheEntry* cache) {
    const MATRIX& world = BackendModelWorld();
    const uint32_t words = VertexBytes(type) / 4;
    for (uint32_t i = 0; i < count; ++i, v += words) {
        const uint32_t index = offset + i;
        // The indices rise one by one here, so the first one past the cache ends the chunk.
        if (index >= uint32_t(kVertexCacheEntries)) break;
        VertexCacheEntry& e = cache[index];
        TransformPoint(&e.position, WordFloat(v), WordFloat(v + 1), WordFloat(v + 2), world, 1.0f);
        if (type == kVertexColour) {
            // Clearing the mark lets AddVertexColors add to this fresh colour. The entry's normal
            // is left as it was; the decode sets kBackendColoursNoNormals for such chunks, so
            // their strips are drawn unlit.
            e.mark = 0;
            e.colour = static_cast<uint32_t>(v[3]);
            continue;
        }
        TransformPoint(&e.normal, WordFloat(v + 3), WordFloat(v + 4), WordFloat(v + 5), world, 0.0f);
        if (type == kVertexNormalColour) {
            e.colour = static_cast<uint32_t>(v[6]);
        } else if ((e.mark & kVertexCacheMarkAdded) == 0) {
            // A vertex without a colour keeps an entry whose colour the colour pass has already added to
            // (so the constant colour is added once, not on every redraw); any other entry becomes white,
            // so that the colour pass starts from it and not from whatever an earlier model left there.
            e.colour = kAbsentColour;
        }
    }
}

// Sums each vertex over several chunks: pass 0 overwrites the entry, later passes add to it, and
// pass 2 adds and then finishes it. A vertex therefore needs its pass 0 record first, or it adds
// to old contents, and a pass 2 record last, or it never gets the tree base matrix.
void DecodeWeighted(const int32_t* v, uint32_t offset, uint32_t count, uint32_t pass,
                    VertexCacheEntry* cache) {
    const MATRIX& relative = BackendWeightRelative();
    const MATRIX& base = BackendTreeBaseWorld();
    for (uint32_t i = 0; i < count; ++i, v += 7) {
        const uint32_t word = static_cast<uint32_t>(v[6]);
        const uint32_t index = offset + (word & 0xFFFFu);
        // Weighted records name their entries in any order, so one bad index drops that record
        // alone.
        if (index >= uint32_t(kVertexCacheEntries)) continue;
        // Weights of 204 and 51 give 0.8 and 0.2, which sum to 1. There is no clamp: the data must
        // make the weights of a vertex add up to 255.
        const float w = static_cast<float>(word >> 16) / 255.0f;
        VECTOR p, n;
        TransformPoint(&p, WordFloat(v), WordFloat(v + 1), WordFloat(v + 2), relative, 1.0f);
        TransformPoint(&n, WordFloat(v + 3), WordFloat(v + 4), WordFloat(v + 5), relative, 0.0f);
        VertexCacheEntry& e = cache[index];
        const VECTOR pw{p.x * w, p.y * w, p.z * w};
        const VECTOR nw{n.x * w, n.y * w, n.z * w};
        if (pass == 0) {
            e.position = pw;
            e.normal = nw;
            continue;
        }
        e.position = VECTOR{e.position.x + pw.x, e.position.y + pw.y, e.position.z + pw.z};
        e.normal = VECTOR{e.normal.x + nw.x, e.normal.y + nw.y, e.normal.z + nw.z};
        // The sum is still relative to the tree base, and only the complete sum is taken to the
        // world. Mark and colour are reset here so that a colour pass starts from white.
        if (pass == 2) {
            const VECTOR sp = e.position, sn = e.normal;
            TransformPoint(&e.position, sp.x, sp.y, sp.z, base, 1.0f);
            TransformPoint(&e.normal, sn.x, sn.y, sn.z, base, 0.0f);
            e.mark = 0;
            e.colour = 0xFFFFFFFFu;
        }
    }
}

void ReplaceVertexColors(VertexCacheEntry* cache) {
    const uint32_t c = ConstantMaterialArgb();
    for (int32_t i = 0; i < g_highWater; ++i)
        cache[i].colour = c;
}

// Adds the constant colour to each channel and clamps to 0..255. With an old value of 200, a
// constant of 0.5 adds 127 and gives 255, while -0.25 adds -63 and gives 137.
void AddVertexColors(VertexCacheEntry* cache) {
    const float* k = hxGetMaterialColor(); // alpha, red, green, blue
    // The shifts stand in the same order as the constants: alpha, red, green, blue.
    const int shifts[4] = {24, 16, 8, 0};
    for (int32_t i = 0; i < g_highWater; ++i) {
        VertexCacheEntry& e = cache[i];
        if ((e.mark & kVertexCacheMarkAdded) != 0) continue;
        uint32_t out = 0;
        for (int ch = 0; ch < 4; ++ch) {
            const int32_t old = static_cast<int32_t>((e.colour >> shifts[ch]) & 0xFFu);
            const float add = k[ch] * 255.0f;
            // Converting a float outside the int range is undefined, so such a value adds 0; NaN
            // fails both comparisons and does the same.
            int32_t sum = old + (add > -2147483648.0f && add < 2147483648.0f ? static_cast<int32_t>(add) : 0);
            sum = sum < 0 ? 0 : (sum > 255 ? 255 : sum);
            out |= static_cast<uint32_t>(sum) << shifts[ch];
        }
        e.colour = out;
        // Entries can outlive one draw, and the mark keeps a redraw from adding the colour a
        // second time.
        e.mark |= kVertexCacheMarkAdded;
    }
}

// Polygon chunks -------------------------------------------------------------------------------------

void SendBlend(uint32_t header) {
    // Bits 11 to 13 choose the first factor and bits 8 to 10 the second. A high byte of 0x25 is 4
    // * 8 + 5: source alpha, then inverse source alpha.
    SetBackendBlend(static_cast<uint32_t>(kChunkBlend[(header >> 11) & 7]),
                    static_cast<uint32_t>(kChunkBlend[(header >> 8) & 7]));
}

// Puts switch 1 back to what the decoded vertices call for: 0 when the program is to read vertex
// colours, 1 when not.
void RenewSwitch1() {
    const bool coloured = (g_backendFlags & (kBackendVertexColours | kBackendColourPass)) != 0;
    SetShaderSwitch25(1, coloured ? 0 : 1);
}

float ByteFloat(uint32_t argb, int shift) {
    return static_cast<float>((argb >> shift) & 0xFFu) / 255.0f;
}

// Reorders ARGB into red, green, blue, alpha: 0x80FF0000 becomes 1, 0, 0 and about 0.5.
void FillColour(float* out, uint32_t argb) {
    out[0] = ByteFloat(argb, 16);
    out[1] = ByteFloat(argb, 8);
    out[2] = ByteFloat(argb, 0);
    out[3] = ByteFloat(argb, 24);
}

void ApplyChunkMaterial(uint32_t ambient, uint32_t diffuse, uint32_t specular) {
    MaterialBlock block{};
    FillColour(block.colors[0], diffuse);
    FillColour(block.colors[1], ambient);
    FillColour(block.colors[2], specular);
    block.pixelValue24 = 1.0f;
    // The constant colour replaces the diffuse in the block only; g_chunkDiffuse below still gets
    // the chunk's own value. The indices shift because the constant has alpha first and the block
    // has it last.
    if ((hxGetControlFlags() & kCtrlConstantColor) != 0) {
        const float* k = hxGetMaterialColor(); // alpha, red, green, blue
        block.colors[0][0] = k[1];
        block.colors[0][1] = k[2];
        block.colors[0][2] = k[3];
        block.colors[0][3] = k[0];
    }
    if (Renderer* renderer = GetRenderer()) renderer->SetMaterialBlock(&block);
    g_chunkDiffuse = diffuse;
}

// The colours present are packed without gaps, two 16-bit words each, so `at` moves only past
// those found. Type 21 is 16 + 5: diffuse in words 0 and 1, specular in words 2 and 3, ambient
// white. An absent specular becomes 0, not white. The caller checks that the chunk is long enough.
void MaterialChunk(int32_t type, const int16_t* colours) {
    const int32_t present = type - kPolyMaterialFirst;
    uint32_t diffuse = kAbsentColour, ambient = kAbsentColour, specular = 0;
    int32_t at = 0;
    if ((present & kMaterialDiffuse) != 0) diffuse = Read32(colours + 2 * at++);
    if ((present & kMaterialAmbient) != 0) ambient = Read32(colours + 2 * at++);
    if ((present & kMaterialSpecular) != 0) specular = Read32(colours + 2 * at++);
    ApplyChunkMaterial(ambient, diffuse, specular);
}

void SetChunkTextureAddress(uint32_t header) {
    const uint32_t flags = (header >> 8) & 0xFFu;
    // Clamp wins over mirror: flags of 0xA0 hold both for U, which clamps, and neither for V,
    // which wraps.
    auto mode = [&](uint32_t clamp, uint32_t mirror) {
        return (flags & clamp) != 0 ? kAddressClamp : ((flags & mirror) != 0 ? kAddressMirror : kAddressWrap);
    };
    SetBackendSampler(1, mode(kTexClampU, kTexMirrorU));
    SetBackendSampler(2, mode(kTexClampV, kTexMirrorV));
}

// How a strip chunk's vertices are written.
struct StripWriter {
    int32_t stream;
    bool normal;
    bool cachedColour; // the cache entry's colour, else the last material diffuse (when a colour is written)
    bool colour;
    bool uv;
    bool clearTexture;
    bool environment;
};

// The stream's vertex layout must match the fields chosen here, since DrawStrips writes position,
// normal, colour and texture coordinates one after another by these flags.
StripWriter ChooseWriter(bool coloured, bool environment, bool lit, bool textured) {
    StripWriter w{};
    w.environment = environment;
    if (environment) {
        // The picture follows the normals; an unlit strip keeps its material colour under it.
        w.colour = coloured || !lit;
        w.cachedColour = coloured;
        w.stream = w.colour ? kStreamNormalColour : kStreamNormal;
        w.normal = true;
        return w;
    }
    w.uv = textured;
    w.clearTexture = !textured;
    // An unlit strip without vertex colours still writes a colour, the material diffuse; a lit one
    // leaves the colour to the material block.
    w.colour = coloured || !lit;
    w.cachedColour = coloured;
    w.normal = lit;
    if (lit)
        w.stream = coloured ? (textured ? kStreamNormalColourUV : kStreamNormalColour)
                            : (textured ? kStreamNormalUV : kStreamNormal);
    else
        w.stream = textured ? kStreamColourUV : kStreamColour;
    return w;
}

float* PutVector(float* out, const VECTOR& v) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
    return out + 3;
}

// Writes and draws the strips of one chunk; `p` points at the strip word, `end` past the chunk.
void DrawStrips(int32_t type, uint32_t flags, const int16_t* p, const int16_t* end) {
    VertexCacheEntry* cache = GetVertexCache();
    // Returns before any shader or texture state is touched, so nothing needs restoring.
    if (cache == nullptr || p >= end) return;
    const uint32_t stripWord = static_cast<uint16_t>(*p++);
    // The low 14 bits count the strips and the top 2 give the user words per triangle: 0x4003
    // means 3 strips with 1 user word each.
    const uint32_t strips = stripWord & 0x3FFFu;
    const uint32_t userWords = stripWord >> 14;
    const bool textured = type == kPolyStripUV || type == kPolyStripUVFine;
    const bool coloured = (g_backendFlags & (kBackendVertexColours | kBackendColourPass)) != 0;
    const bool environment = (flags & kStripEnvironment) != 0;
    // Vertices decoded without normals are unlit whatever the strip's flags say.
    const bool lit = (flags & kStripIgnoreLight) == 0 && (g_backendFlags & kBackendColoursNoNormals) == 0;
    SetShaderFlag35(lit);
    const StripWriter w = ChooseWriter(coloured, environment, lit, textured);
    VertexStream* stream = GetVertexStream(w.stream);
    // Coordinates are signed integers: 255 is one full texture width in the coarse form, 1024 in
    // the fine one.
    const float uvScale = type == kPolyStripUVFine ? 1.0f / 1024.0f : 1.0f / 255.0f;
    // Depends on the chunk type, not on the writer: an environment strip with texture coordinates
    // ignores them but must still step over them.
    const int32_t entryWords = textured ? 3 : 1;
    if (w.clearTexture) ClearCurrentTexture();
    if (environment) SetShaderConst13(1);
    // An unlit strip carries the material diffuse in its vertex colours: the program must read them,
    // or the strip shows white.
    if (w.colour && !w.cachedColour) SetShaderSwitch25(1, 0);
    // Under a mirroring matrix (a reflection: determinant below 0) every strip's winding turns round.
    const bool mirrored = hxDeterminant(hxCurrentMatrix()) < 0.0f;
    for (uint32_t s = 0; s < strips && p < end; ++s) {
        // The sign gives the winding and the size the vertex count. Widening to 32 bits first lets
        // even -32768 be negated.
        const int32_t length = *p++;
        const uint32_t n = static_cast<uint32_t>(length < 0 ? -length : length);
        // Entries of this strip: the first two without the user words.
        const int64_t words = int64_t(n) * entryWords + (n > 2 ? int64_t(n - 2) * userWords : 0);
        // A strip running past the chunk also hides where the next one starts, so the rest of the
        // chunk is given up.
        if (words > end - p) break;
        const int16_t* entries = p;
        // Moved on before the index check, so that a refused strip is skipped and the next one is
        // still read correctly.
        p += words;
        // A strip naming an index past the cache is refused whole.
        bool inCache = true;
        for (uint32_t i = 0, at = 0; i < n; at += uint32_t(entryWords) + (i >= 2 ? userWords : 0), ++i)
            inCache = inCache && static_cast<uint16_t>(entries[at]) < uint32_t(kVertexCacheEntries);
        if (!inCache) continue;
        // A positive length gives clockwise culling under a normal matrix and counter-clockwise
        // under a mirroring one; a negative length gives the reverse.
        const uint32_t cull = (g_backendFlags & kBackendDoubleSided) != 0 ? kCullNone
                              : (length >= 0) != mirrored                 ? kCullClockwise
                                                                          : kCullCounterClockwise;
        auto* out = static_cast<float*>(VertexStreamLockStrip(stream, n, cull));
        if (out != nullptr) {
            const int16_t* e = entries;
            for (uint32_t i = 0; i < n; ++i) {
                const uint32_t index = static_cast<uint16_t>(e[0]);
                const VertexCacheEntry& c = cache[index];
                out = PutVector(out, c.position);
                if (w.normal) out = PutVector(out, c.normal);
                if (w.colour) {
                    const uint32_t argb = w.cachedColour ? c.colour : g_chunkDiffuse;
                    // The colour's bits go into a float-sized slot unchanged; an assignment would
                    // convert the number.
                    std::memcpy(out++, &argb, sizeof argb);
                }
                if (w.uv) {
                    *out++ = static_cast<float>(e[1]) * uvScale;
                    *out++ = static_cast<float>(e[2]) * uvScale;
                }
                // Must step exactly as the index check above does, or the checked indices are not
                // the ones used.
                e += entryWords + (i >= 2 ? userWords : 0);
            }
        }
        VertexStreamUnlock(stream);
    }
    // Flushed before the environment constant and switch 1 are put back, so that the strips are
    // drawn under this chunk's settings.
    VertexStreamFlushStrips(stream);
    if (environment) SetShaderConst13(0);
    if (w.colour && !w.cachedColour) RenewSwitch1();
}

// Walks one list to its end mark. Chunks below type 8 take one word, texture chunks two, and the
// others a header, a size and a body. The depth limit stops a stored list that replays itself,
// directly or through another.
void Interpret(const int16_t* p, int32_t depth) {
    if (p == nullptr || depth > kMaxReplayDepth) return;
    const uint32_t control = hxGetControlFlags();
    const bool blendOverride = (control & kCtrlBlendOverride) != 0;
    const bool masks = (control & kCtrlChunkMaterialMasks) != 0;
    const uint32_t andMask = masks ? hxGetMaterialAndMask() : 0xFFFFFFFFu;
    const uint32_t orMask = masks ? hxGetMaterialOrMask() : 0u;
    for (;;) {
        const uint32_t header = static_cast<uint16_t>(*p);
        const int32_t type = static_cast<int32_t>(header & 0xFFu);
        const int32_t slot = static_cast<int32_t>(header >> 8);
        if (type == kPolyEnd) return;
        if (type < kPolyTextureFirst) {
            if (type == kPolyBlend && !blendOverride) SendBlend(header);
            // A header of 0x0304 stores everything after it in slot 3. The walk ends here even
            // when the slot number is out of range.
            if (type == kPolyCacheList) {
                if (slot < kCachedListSlots) g_slots[slot] = p + 1;
                return;
            }
            // An empty slot is null and returns at once. Texture, blend and material set by the
            // replayed list stay in force when this list goes on.
            if (type == kPolyReplayList && slot < kCachedListSlots) Interpret(g_slots[slot], depth + 1);
            p += 1;
            continue;
        }
        if (type <= kPolyTextureLast) {
            hxBindTextureOfList(static_cast<uint16_t>(p[1]) & 0x1FFF);
            SetChunkTextureAddress(header);
            p += 2;
            continue;
        }
        // Counted in 16-bit words after the size word itself, so unknown types can be skipped as
        // well.
        const uint32_t size = static_cast<uint16_t>(p[1]);
        const int16_t* body = p + 2;
        const int16_t* next = body + size;
        if (type <= kPolyMaterialLast) {
            if (!blendOverride) SendBlend(header);
            const int32_t present = type - kPolyMaterialFirst;
            // Two words for each colour present: type 23 has all three and needs 6. A shorter
            // chunk keeps its blend but its colours are not read.
            const uint32_t needed =
                2u * static_cast<uint32_t>(((present & 1) + ((present >> 1) & 1) + ((present >> 2) & 1)));
            if (type > kPolyMaterialFirst && type < kPolyMaterialFirst + 8 && needed <= size)
                MaterialChunk(type, body);
            RenewSwitch1();
        } else if (type >= kPolyStrip && type <= kPolyStripLast) {
            // The header is sign-extended, so bit 15 fills the upper half: 0x8140 becomes
            // 0xFFFF8140. The OR mask comes last and wins over the AND mask. The chunk type was
            // taken from the raw header, so the masks cannot change it.
            const uint32_t flags =
                (static_cast<uint32_t>(static_cast<int32_t>(static_cast<int16_t>(header))) & andMask) |
                orMask;
            if (type <= kPolyStripUVFine) {
                const bool noSpecular = (flags & kStripNoSpecular) != 0;
                if (noSpecular) SetShaderFlag18(false);
                // Passed to DrawStrips through the shared flags and cleared straight after, so the
                // next strip chunk is culled normally again.
                if ((flags & kStripDoubleSided) != 0) g_backendFlags |= kBackendDoubleSided;
                DrawStrips(type, flags, body, next);
                g_backendFlags &= ~kBackendDoubleSided;
                if (noSpecular) SetShaderFlag18(true);
            }
        }
        p = next;
    }
}

} // namespace

// Entry points --------------------------------------------------------------------------------------------

void RenderChunkModel(int32_t* vlist, int16_t* plist) {
    // Comes first because the vertex decode reads the backend's matrices.
    ComputeModelMatrices();
    // Without a vertex list the cache, the high water and the colour-pass flag stay as the
    // previous call left them, and the polygon list draws from those entries.
    if (vlist != nullptr) {
        DecodeVertexChunks(vlist);
        const uint32_t control = hxGetControlFlags();
        VertexCacheEntry* cache = GetVertexCache();
        if ((control & kCtrlConstantColor) != 0) {
            if (cache != nullptr) ReplaceVertexColors(cache);
            // Makes the strips take their colour from the cache even when the vertex chunks had
            // none. When both control flags are set, replacing wins over adding.
            g_backendFlags |= kBackendColourPass;
        } else if ((control & kCtrlAddConstantColor) != 0) {
            if (cache != nullptr) AddVertexColors(cache);
            g_backendFlags |= kBackendColourPass;
        } else {
            g_backendFlags &= ~kBackendColourPass;
        }
    }
    if (plist != nullptr) DrawPolygonChunks(plist);
}

void CustomModelDraw(CNK_MODEL* model) {
    if (hxIsReference(model)) RenderChunkModel(model->vlist, model->plist);
}

void CustomTreeDrawBegin() {
    RenderSetWorldMatrix(hxCurrentMatrix());
    SetShaderSwitch25(0, 0);
    SetShaderSwitch25(1, 0);
}

// Keeps the last model's vertex colour and colour-pass state from reaching the next tree. The
// cache and the stored lists are left alone.
void CustomTreeDrawEnd() {
    g_backendFlags = 0;
}

void DecodeVertexChunks(const int32_t* vlist) {
    VertexCacheEntry* cache = GetVertexCache();
    if (vlist == nullptr) return;
    for (const int32_t* p = vlist;;) {
        const uint32_t header = static_cast<uint32_t>(*p);
        // Tests the low 16 bits together, so type 0xFF with any flag set does not end the list.
        if ((header & 0xFFFFu) == kVertexEnd) return;
        const uint32_t type = header & 0xFFu;
        const uint32_t flags = (header >> 8) & 0xFFu;
        const uint32_t size = header >> 16;
        // The size counts 32-bit words after the header.
        const int32_t* next = p + 1 + size;
        if ((flags & kVertexKeepHighWater) == 0) g_highWater = 0;
        const uint32_t bytes = VertexBytes(type);
        if (bytes != 0 && size >= 1 && cache != nullptr) {
            const uint32_t word = static_cast<uint32_t>(p[1]);
            const uint32_t offset = word & 0xFFFFu;
            // Never more vertices than the chunk holds.
            uint32_t count = word >> 16;
            // One word of the size is the offset and count word. A size of 13 with 24-byte
            // vertices gives 12 * 4 / 24 = 2, so a stated count of 5 becomes 2.
            const uint32_t fits = (size - 1) * 4 / bytes;
            if (count > fits) count = fits;
            const int32_t* v = p + 2;
            if (type == kVertexWeighted) {
                // Weighted vertices have normals and no colours of their own, so both flags end up
                // clear. The low two flag bits choose the pass.
                g_backendFlags &= ~kBackendVertexColours;
                DecodeWeighted(v, offset, count, flags & 3, cache);
                g_backendFlags &= ~kBackendColoursNoNormals;
            } else {
                DecodePlain(type, v, offset, count, cache);
                if (type == kVertexColour)
                    g_backendFlags |= kBackendVertexColours | kBackendColoursNoNormals;
                else if (type == kVertexNormal)
                    g_backendFlags &= ~(kBackendVertexColours | kBackendColoursNoNormals);
                else
                    g_backendFlags = (g_backendFlags | kBackendVertexColours) & ~kBackendColoursNoNormals;
            }
            // An offset of 100 with 20 vertices raises the high water to 120; it is never lowered
            // here, only by the reset above.
            int64_t top = int64_t(offset) + count;
            if (top > kVertexCacheEntries) top = kVertexCacheEntries;
            if (top > g_highWater) g_highWater = static_cast<int32_t>(top);
        }
        p = next;
    }
}

void DrawPolygonChunks(const int16_t* plist) {
    if (plist == nullptr) return;
    // A strip may come before any material chunk, so switch 1 must already fit the decoded
    // vertices.
    RenewSwitch1();
    if ((hxGetControlFlags() & kCtrlBlendOverride) != 0) {
        // Under the override the draw state's factors are sent once here, and Interpret then
        // ignores the blend codes in the chunks. The low four bits are factor 0 and the high four
        // factor 1: 0x54 gives 4 and 5.
        const uint8_t blend = GetDrawState().blend;
        RenderSetBlendFactor(0, blend & 0xF);
        RenderSetBlendFactor(1, blend >> 4);
    }
    Interpret(plist, 0);
}

// Needed before the memory of a stored polygon list is released or reused, since a later replay
// would read through the old pointer.
void ClearCachedListSlots() {
    for (const int16_t*& slot : g_slots)
        slot = nullptr;
}

// Null means either an empty slot or a number out of range.
const int16_t* CachedListSlot(int32_t slot) {
    return slot >= 0 && slot < kCachedListSlots ? g_slots[slot] : nullptr;
}

uint32_t GetBackendFlags() {
    return g_backendFlags;
}

void ResetBackendFlags() {
    g_backendFlags = 0;
}

uint32_t GetChunkDiffuse() {
    return g_chunkDiffuse;
}

int32_t VertexCacheHighWater() {
    return g_highWater;
}
