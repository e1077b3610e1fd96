// Chunk models drawn through RenderChunkModel as the 3D library calls it: which stream, layout and cull
// state each strip reaches the device with, what the cache and replay chunks do, and how the interpreter
// treats data it cannot use.
#include "backend_fixture.h"

#include <cstring>

namespace vytest {
namespace {

// Builds chunk lists word by word.
struct VertexList {
    // The chunk words in order. Floats are stored as their bit patterns, so positions and packed
    // colours share one integer array.
    std::vector<int32_t> w;
    static int32_t Bits(float f) {
        int32_t i;
        std::memcpy(&i, &f, 4);
        return i;
    }
    // A chunk of `type` with vertices given as rows of words.
    VertexList& Chunk(uint32_t type, uint32_t flags, uint16_t offset,
                      const std::vector<std::vector<int32_t>>& v) {
        // Starts at 1 because the size field counts the offset/count word below, but not the
        // header itself. Three PosColour rows of 4 words give 1 + 12 = 13; three PosNormal rows
        // give 1 + 18 = 19.
        uint32_t words = 1;
        for (const auto& row : v)
            words += uint32_t(row.size());
        // Type in bits 0-7, flags in bits 8-15, size in words from bit 16. Flags above 0xFF would
        // run into the size.
        w.push_back(int32_t(type | flags << 8 | words << 16));
        // First cache entry in the low half, vertex count in the high half: offset 3 with 3
        // vertices is 0x00030003.
        w.push_back(int32_t(offset | uint32_t(v.size()) << 16));
        for (const auto& row : v)
            w.insert(w.end(), row.begin(), row.end());
        // Returns a reference so that chunks can be chained. The tests chain on a temporary and
        // copy the result into a named list, which then owns the words.
        return *this;
    }
    // Appends the end marker and hands out the vector's own storage. The pointer holds only while
    // the list lives and nothing more is appended, so a test that draws the list twice keeps the
    // pointer instead of calling End again.
    int32_t* End() {
        w.push_back(0xFF);
        return w.data();
    }
};

std::vector<int32_t> PosColour(float x, float y, float z, uint32_t argb) {
    // Four words: position in 0-2 and the packed colour in 3.
    return {VertexList::Bits(x), VertexList::Bits(y), VertexList::Bits(z), int32_t(argb)};
}
std::vector<int32_t> PosNormal(float x, float y, float z) {
    // Six words: position in 0-2, then the normal (0, 0, 1). The integer zeros have the same bits
    // as 0.0f.
    return {VertexList::Bits(x), VertexList::Bits(y), VertexList::Bits(z), 0, 0, VertexList::Bits(1.0f)};
}

// Builds the polygon side of a model in 16-bit words, next to the 32-bit words of VertexList.
// Methods chain in the same way, and End has the same pointer lifetime.
struct PolyList {
    std::vector<int16_t> w;
    PolyList& Word(uint32_t v) {
        // Keeps the low 16 bits. Going through uint16_t preserves the pattern of values above
        // 0x7FFF, such as 0xC804 for a cache chunk with slot 200.
        w.push_back(int16_t(uint16_t(v)));
        return *this;
    }
    // A sized chunk: header, size, body.
    PolyList& Sized(uint32_t type, uint32_t flags, const std::vector<uint16_t>& body) {
        // The size counts the body's 16-bit words and leaves out the header and the size word
        // itself.
        Word(type | flags << 8).Word(uint32_t(body.size()));
        for (uint16_t b : body)
            Word(b);
        return *this;
    }
    // One strip chunk of plain indices (type 64) or with texture coordinates (65); flags are header bits.
    PolyList& Strip(uint32_t type, uint32_t flags, const std::vector<std::vector<int16_t>>& strips) {
        // The body opens with the number of strips, followed by each strip's length and its words.
        // The single strip {3, 0, 1, 2} becomes 1, 3, 0, 1, 2, a size of 5.
        std::vector<uint16_t> body{uint16_t(strips.size())};
        for (const auto& s : strips) {
            // The first element is the signed length and must be present; a negative one reverses
            // the winding, and -3 is stored as 0xFFFD. It counts vertices, not words, and is not
            // checked against the row, so the caller has to keep the two in step.
            const int16_t length = s[0];
            body.push_back(uint16_t(length));
            for (size_t i = 1; i < s.size(); ++i)
                body.push_back(uint16_t(s[i]));
        }
        // Sized shifts its flags up by 8 again, so flags given here as header bits come out in
        // place: 0x1000 becomes 0x10 and then the header 0x1040 for type 64. Bits below 0x100 are
        // dropped.
        return Sized(type, flags >> 8, body);
    }
    PolyList& Material(uint32_t type, const std::vector<uint32_t>& colours) {
        std::vector<uint16_t> body;
        for (uint32_t c : colours) {
            // Low half first, then high half: 0x80FF0000 is written as 0x0000, 0x80FF. Each colour
            // therefore adds 2 to the chunk size.
            body.push_back(uint16_t(c));
            body.push_back(uint16_t(c >> 16));
        }
        return Sized(type, 0, body);
    }
    int16_t* End() {
        Word(0xFF);
        return w.data();
    }
};

class ChunkModel : public BackendTest {
  protected:
    // Three coloured vertices at 0-2, three with normals at 3-5.
    void DecodeBoth() {
        vlist_ = VertexList{}
                     .Chunk(35, 0, 0,
                            {PosColour(0, 0, 0, 0xFF112233u), PosColour(1, 0, 0, 0xFF445566u),
                             PosColour(0, 1, 0, 0xFF778899u)})
                     .Chunk(41, 0x80, 3, {PosNormal(0, 0, 5), PosNormal(1, 0, 5), PosNormal(0, 1, 5)});
    }
    VertexList vlist_;
};

TEST_F(ChunkModel, ACacheChunkEndsItsListAndAReplayOfTheSlotDrawsTheRest) {
    VertexList v = VertexList{}.Chunk(41, 0, 0, {PosNormal(0, 0, 0), PosNormal(1, 0, 0), PosNormal(0, 1, 0)});
    // The slot number sits in the header's upper byte, so slot 7 gives 0x0704. This chunk is one
    // word with no size, hence Word and not Sized.
    PolyList first = PolyList{}.Word(4 | 7 << 8).Strip(64, 0, {{3, 0, 1, 2}});
    RenderChunkModel(v.End(), first.End());
    EXPECT_TRUE(Draws().empty()) << "the strip after the cache chunk is remembered, not drawn";
    EXPECT_NE(CachedListSlot(7), nullptr);
    PolyList replay = PolyList{}.Word(5 | 7 << 8);
    // No vertex list is passed: the replayed strip takes its indices 0-2 from the vertices that
    // the first call left in the cache.
    RenderChunkModel(nullptr, replay.End());
    ASSERT_EQ(Draws().size(), 1u);
    EXPECT_EQ(Draws()[0].count, 3u);
}

TEST_F(ChunkModel, BadSlotsIndicesAndReplayLoopsAreRefused) {
    VertexList v = VertexList{}.Chunk(41, 0, 0, {PosNormal(0, 0, 0), PosNormal(1, 0, 0), PosNormal(0, 1, 0)});
    // The pointer is kept so that the end marker is appended once.
    int32_t* vl = v.End();
    // A cache chunk with slot 200 stores nothing anywhere.
    PolyList high = PolyList{}.Word(4 | 200u << 8).Strip(64, 0, {{3, 0, 1, 2}});
    RenderChunkModel(vl, high.End());
    for (int32_t s = 0; s < kCachedListSlots; ++s)
        EXPECT_EQ(CachedListSlot(s), nullptr) << s;
    // A strip naming index 40000 is not drawn; its neighbour is.
    PolyList far = PolyList{}.Strip(64, 0, {{3, 0, 1, int16_t(40000 - 65536)}, {3, 0, 1, 2}});
    RenderChunkModel(nullptr, far.End());
    ASSERT_EQ(Draws().size(), 1u);
    // A list that replays its own slot stops after the depth cap.
    device_->draws.clear();
    // Slot 3 will hold everything behind the cache chunk: one strip, then a replay of slot 3
    // itself.
    PolyList loop = PolyList{}.Word(4 | 3u << 8).Strip(64, 0, {{3, 0, 1, 2}}).Word(5 | 3u << 8);
    // This call only fills the slot, as the list ends at its cache chunk. Draws are not cleared
    // afterwards, so a strip drawn here would make the final count one too high.
    RenderChunkModel(nullptr, loop.End());
    PolyList start = PolyList{}.Word(5 | 3u << 8);
    RenderChunkModel(nullptr, start.End());
    EXPECT_EQ(Draws().size(), size_t(kMaxReplayDepth)) << "one strip per replay level, then stop";
}

TEST_F(ChunkModel, TextureAddressModesClampWinsOverMirror) {
    // Bits 0x80 and 0x40 select mode 1 for u and v. Adding 0x20 or 0x10 turns the same axis into
    // mode 2: 0xA0 gives u = 2, not 1, and 0xF0 gives 2 on both axes.
    struct Case {
        uint32_t flags, u, v;
    } cases[] = {{0x00, 0, 0}, {0x80, 1, 0}, {0x40, 0, 1}, {0xA0, 2, 0}, {0x50, 0, 2}, {0xF0, 2, 2}};
    for (const Case& c : cases) {
        PolyList p = PolyList{}.Word(8 | c.flags << 8).Word(3);
        // No strip is needed: the chunk changes the renderer's sampler state by itself, which is
        // read back directly.
        RenderChunkModel(nullptr, p.End());
        EXPECT_EQ(renderer_->samplerStates.addressU, c.u) << c.flags;
        EXPECT_EQ(renderer_->samplerStates.addressV, c.v) << c.flags;
    }
}

TEST_F(ChunkModel, MaterialChunksTakeTheirColoursInOrder) {
    // The low three bits of the type say which colours follow: 1 diffuse, 2 ambient, 4 specular.
    // So 19 = 16 + 1 + 2 carries diffuse then ambient. Colours that a chunk lacks are expected at
    // their defaults, white for diffuse and ambient and 0 for specular. The order of the cases
    // matters here: 17 follows 19, so a green ambient left over from 19 would fail it.
    struct Case {
        uint32_t type;
        std::vector<uint32_t> words;
        uint32_t diffuse, ambient, specular;
    } cases[] = {
        {19, {0xFF0000FFu, 0xFF00FF00u}, 0xFF0000FFu, 0xFF00FF00u, 0},
        {17, {0x80FF0000u}, 0x80FF0000u, 0xFFFFFFFFu, 0},
        {20, {0xFF102030u}, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFF102030u},
        {23, {1, 2, 3}, 1, 2, 3},
    };
    // Splits off red, green and blue as 0..1 and leaves out alpha: 0x80FF0000 becomes 1, 0, 0.
    // Alpha is covered by the GetChunkDiffuse check, which compares the whole word.
    auto rgb = [](uint32_t c) {
        return std::vector<float>{((c >> 16) & 0xFF) / 255.0f, ((c >> 8) & 0xFF) / 255.0f,
                                  (c & 0xFF) / 255.0f};
    };
    for (const Case& c : cases) {
        PolyList p = PolyList{}.Material(c.type, c.words);
        RenderChunkModel(nullptr, p.End());
        // In the order of the renderer's materialColors rows: 0 diffuse, 1 ambient, 2 specular.
        const uint32_t expected[3] = {c.diffuse, c.ambient, c.specular};
        for (int k = 0; k < 3; ++k) {
            const std::vector<float> e = rgb(expected[k]);
            for (int ch = 0; ch < 3; ++ch)
                EXPECT_FLOAT_EQ(renderer_->materialColors[k][ch], e[size_t(ch)]) << c.type << " colour " << k;
        }
        EXPECT_EQ(GetChunkDiffuse(), c.diffuse);
    }
}

TEST_F(ChunkModel, StripsReachTheStreamOfTheirLightingAndColours) {
    // The format is a sum of parts: 0x2 position, 0x10 normal, 0x40 colour, 0x100 texture
    // coordinates. Header flag 0x100 makes a strip unlit, which replaces the normal by a colour
    // (0x12 becomes 0x42). Flag 0x4000 drops the coordinates, although the type 65 strip supplies
    // them.
    struct Case {
        const char* what;
        uint32_t vertexType, type, flags;
        uint32_t format;
        bool colourWord; // a colour is in the layout at word 3 (unlit) or 6 (lit)
    } cases[] = {
        {"lit, no colours", 41, 64, 0, 0x12, false},
        {"lit, no colours, textured", 41, 65, 0, 0x112, false},
        {"unlit, no colours", 41, 64, 0x100, 0x42, true},
        {"unlit, no colours, textured", 41, 65, 0x100, 0x142, true},
        {"colours without normals: unlit", 35, 64, 0, 0x42, true},
        {"environment mapped", 41, 65, 0x4000, 0x12, false},
    };
    for (const Case& c : cases) {
        // One device serves all cases, so its record is emptied to let each case expect exactly
        // one draw.
        device_->draws.clear();
        VertexList v;
        if (c.vertexType == 35)
            v.Chunk(35, 0, 0,
                    {PosColour(0, 0, 0, 0xFF0000FFu), PosColour(1, 0, 0, 0xFF0000FFu),
                     PosColour(0, 1, 0, 0xFF0000FFu)});
        else
            v.Chunk(41, 0, 0, {PosNormal(0, 0, 0), PosNormal(1, 0, 0), PosNormal(0, 1, 0)});
        // Green for the material against blue in the coloured vertices, so the colour found in the
        // stream tells which source it came from.
        PolyList p = PolyList{}.Material(17, {0xFF00FF00u});
        // Type 65 has three words per vertex, the index and then two texture coordinates, so the
        // length 3 is followed by nine words.
        if (c.type == 65)
            p.Strip(65, c.flags, {{3, 0, 255, 0, 1, 0, 255, 2, 255, 255}});
        else
            p.Strip(64, c.flags, {{3, 0, 1, 2}});
        RenderChunkModel(v.End(), p.End());
        ASSERT_EQ(Draws().size(), 1u) << c.what;
        const DrawRecord& d = Draws()[0];
        EXPECT_EQ(d.format, c.format) << c.what;
        EXPECT_NE(d.declaration, nullptr) << c.what << ": a declaration exists, so the strip appears";
        EXPECT_EQ(d.kind, PrimitiveKind::kTriangleStrip) << c.what;
        if (c.colourWord) {
            // Vertices with normals have no colour of their own, so the unlit strip takes the
            // material's green; coloured vertices keep their blue in spite of the material.
            const uint32_t expected = c.vertexType == 41 ? 0xFF00FF00u : 0xFF0000FFu;
            EXPECT_EQ(U(d, 0, 3), expected) << c.what << ": last material diffuse, or the cached colour";
            EXPECT_EQ(d.switch1, 0) << c.what << ": the program reads the colours written";
        }
    }
}

TEST_F(ChunkModel, AnUnlitEnvironmentStripKeepsItsMaterialColourUnderThePicture) {
    VertexList v = VertexList{}.Chunk(41, 0, 0, {PosNormal(0, 0, 0), PosNormal(1, 0, 0), PosNormal(0, 1, 0)});
    PolyList p = PolyList{}.Material(17, {0xFF00FF00u});
    // 0x4100 joins the environment flag 0x4000 with the unlit flag 0x100. Unlit alone gives 0x42
    // without a normal; here the normal has to stay beside the colour, which moves the colour from
    // word 3 to word 6.
    p.Strip(64, 0x4100, {{3, 0, 1, 2}});
    RenderChunkModel(v.End(), p.End());
    ASSERT_EQ(Draws().size(), 1u);
    const DrawRecord& d = Draws()[0];
    EXPECT_EQ(d.format, 0x52u) << "position, normal and colour";
    EXPECT_FLOAT_EQ(F(d, 0, 4), 0.0f);
    EXPECT_FLOAT_EQ(F(d, 0, 5), 1.0f) << "the normal the picture follows";
    EXPECT_EQ(U(d, 0, 6), 0xFF00FF00u) << "the material diffuse, not white";
    EXPECT_EQ(d.switch1, 0) << "the program reads the colours written";
}

TEST_F(ChunkModel, StripWindingAndDoubleSidedPickTheCullState) {
    VertexList v = VertexList{}.Chunk(41, 0, 0, {PosNormal(0, 0, 0), PosNormal(1, 0, 0), PosNormal(0, 1, 0)});
    // The first chunk holds two strips that differ only in the sign of their length, and each must
    // become its own draw because the cull state differs. The last strip is reversed too, to show
    // that the double-sided flag 0x1000 overrides the sign.
    PolyList p = PolyList{}.Strip(64, 0, {{3, 0, 1, 2}, {-3, 0, 1, 2}}).Strip(64, 0x1000, {{-3, 0, 1, 2}});
    RenderChunkModel(v.End(), p.End());
    ASSERT_EQ(Draws().size(), 3u);
    EXPECT_EQ(Draws()[0].cull, CullMode::kClockwise);
    EXPECT_EQ(Draws()[1].cull, CullMode::kCounterClockwise);
    EXPECT_EQ(Draws()[2].cull, CullMode::kNone) << "double-sided";
}

TEST_F(ChunkModel, AMirroringMatrixTurnsTheCullStateRound) {
    // A plane through the origin facing along x. Mirroring in it negates x, which reverses the
    // order in which a triangle's corners run.
    const PLANE wall{{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}};
    hxMirrorMatrix(nullptr, &wall);
    VertexList v = VertexList{}.Chunk(41, 0, 0, {PosNormal(0, 0, 0), PosNormal(1, 0, 0), PosNormal(0, 1, 0)});
    PolyList p = PolyList{}.Strip(64, 0, {{3, 0, 1, 2}, {-3, 0, 1, 2}}).Strip(64, 0x1000, {{-3, 0, 1, 2}});
    RenderChunkModel(v.End(), p.End());
    ASSERT_EQ(Draws().size(), 3u);
    // The opposite of the unmirrored test for both signs. A strip without culling has nothing to
    // turn round.
    EXPECT_EQ(Draws()[0].cull, CullMode::kCounterClockwise);
    EXPECT_EQ(Draws()[1].cull, CullMode::kClockwise);
    EXPECT_EQ(Draws()[2].cull, CullMode::kNone) << "double-sided";
}

TEST_F(ChunkModel, VerticesAreInWorldSpaceUnderTheModelMatrix) {
    // Must come before the draw: the vertices are transformed on their way into the stream, so the
    // device already receives x = 1 + 10 = 11 for vertex 1.
    hxTranslate(nullptr, 10.0f, 0.0f, 0.0f);
    VertexList v = VertexList{}.Chunk(41, 0, 0, {PosNormal(0, 0, 0), PosNormal(1, 0, 0), PosNormal(0, 1, 0)});
    PolyList p = PolyList{}.Strip(64, 0, {{3, 0, 1, 2}});
    RenderChunkModel(v.End(), p.End());
    ASSERT_EQ(Draws().size(), 1u);
    EXPECT_FLOAT_EQ(F(Draws()[0], 1, 0), 11.0f);
    // Word 5 is the normal's z; a translation must leave it at 1.
    EXPECT_FLOAT_EQ(F(Draws()[0], 1, 5), 1.0f) << "the normal";
}

TEST_F(ChunkModel, AddedConstantColourMarksAVertexOnce) {
    // Element 1 is added to red. 0.1 * 255 = 25.5 is cut to 25, hence 0x19 in the red byte below.
    const float add[4] = {0.0f, 0.1f, 0.0f, 0.0f};
    hxSetMaterialColor(add);
    hxSetControlFlags(kCtrlAddConstantColor);
    VertexList v = VertexList{}.Chunk(35, 0, 0, {PosColour(0, 0, 0, 0xFF000000u)});
    int32_t* vl = v.End();
    // Without a polygon list nothing is drawn; decoding the vertices is enough to add the colour
    // to the cache.
    RenderChunkModel(vl, nullptr);
    const uint32_t once = cache_[0].colour;
    EXPECT_EQ(once, 0xFF190000u);
    // A colourless vertex list keeps the mark; the colour is not added again.
    VertexList n = VertexList{}.Chunk(41, 0x80, 1, {PosNormal(0, 0, 0)});
    RenderChunkModel(n.End(), nullptr);
    EXPECT_EQ(cache_[0].colour, once);
    // Flags and constant colour are set through global calls, so both are put back. The checks
    // above are EXPECTs, which do not leave the test early and so cannot skip this.
    hxSetControlFlags(0);
    const float none[4] = {};
    hxSetMaterialColor(none);
}

TEST_F(ChunkModel, AColourlessChunkKeepsAnAddedColourAndItsMark) {
    const float add[4] = {0.0f, 0.25f, 0.0f, 0.0f};
    hxSetMaterialColor(add);
    hxSetControlFlags(kCtrlAddConstantColor);
    VertexList coloured = VertexList{}.Chunk(35, 0, 0, {PosColour(0, 0, 0, 0xFF408080u)});
    RenderChunkModel(coloured.End(), nullptr);
    const uint32_t added = cache_[0].colour;
    // 0.25 * 255 is cut to 63 (0x3F), and 0x40 + 0x3F = 0x7F in red; the other channels stay. A
    // second addition would show as 0xBE.
    EXPECT_EQ(added, 0xFF7F8080u);
    // The same entry rewritten without colours, drawn twice: the colour is added once in all.
    VertexList colourless = VertexList{}.Chunk(41, 0, 0, {PosNormal(0, 0, 0)});
    int32_t* list = colourless.End();
    for (int pass = 0; pass < 2; ++pass) {
        RenderChunkModel(list, nullptr);
        EXPECT_EQ(cache_[0].colour, added) << "pass " << pass;
        // Bit 0x8 is the mark that goes with an added colour. It has to survive the rewrite, or
        // the next pass would add the constant again.
        EXPECT_NE(cache_[0].mark & 0x8u, 0u) << "pass " << pass;
    }
    hxSetControlFlags(0);
    const float none[4] = {};
    hxSetMaterialColor(none);
}

TEST_F(ChunkModel, VerticesWithoutColoursAreWhiteInTheColourPassNotWhatAnEarlierModelLeft) {
    // An earlier model leaves a dark colour in entries 0-2.
    VertexList earlier = VertexList{}.Chunk(
        35, 0, 0,
        {PosColour(0, 0, 0, 0xFF102030u), PosColour(1, 0, 0, 0xFF102030u), PosColour(0, 1, 0, 0xFF102030u)});
    // Decoded before the flag is set, so no constant is added to these colours. That is the
    // difference from the test above, where an added colour outlives a colourless rewrite.
    RenderChunkModel(earlier.End(), nullptr);
    // The game's usual draw settings add the (here zero) constant colour: the colour pass.
    hxSetControlFlags(kCtrlAddConstantColor);
    VertexList v = VertexList{}.Chunk(41, 0, 0, {PosNormal(0, 0, 0), PosNormal(1, 0, 0), PosNormal(0, 1, 0)});
    // Magenta, so that a material colour in the stream could not pass for the expected white.
    PolyList p = PolyList{}.Material(17, {0xFFFF00FFu}).Strip(64, 0, {{3, 0, 1, 2}});
    RenderChunkModel(v.End(), p.End());
    // Cleared before the ASSERT below, which would leave the test on failure and keep the flag
    // set.
    hxSetControlFlags(0);
    ASSERT_EQ(Draws().size(), 1u);
    const DrawRecord& d = Draws()[0];
    // The same strip without the flag is 0x12, as in the table of streams above; the colour pass
    // adds 0x40.
    EXPECT_EQ(d.format, 0x52u) << "lit, with the colour pass's colours";
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(U(d, i, 6), 0xFFFFFFFFu) << i;
}

} // namespace
} // namespace vytest
