// The shader set: which program a draw gets, the program's bindings, and reloading the set.
#include "renderer_fixture.h"

#include "gamestate.h"
#include "render/shaderconst.h"
#include "render/shaders.h"

#include <filesystem>

namespace rendertest {
namespace {

// Puts back the level, the act and the four shader flags after each test. They are set through
// free functions and outlive the fixture object, so a value left over would steer the program
// choice in a later test.
class ProgramChoice : public RendererTest {
  protected:
    void TearDown() override {
        GetGameState().level = 0;
        GetGameState().act = 0;
        for (auto set : {SetShaderFlag36, SetShaderFlag38, SetShaderFlag39, SetShaderFlag42})
            set(false);
        // The base teardown comes last, so the resets above run before the fixture they build on
        // is taken down.
        RendererTest::TearDown();
    }
};

// Each row sets all six inputs of the choice, so no row depends on the one before it.
TEST_F(ProgramChoice, OverrideLevelAndFeaturesChooseTheProgram) {
    struct Case {
        int32_t override;
        int16_t level, act;
        bool fog, palette, flag36;
        int expected;
    };
    // With override -1 or 3 the level and features decide; 0, 1, 2 and 4 each force a program.
    // Forcing beats both other inputs: override 0 gives the full program on unlit level 2, and
    // override 1 gives the simple one with fog on. The act matters too, as level 7 is unlit in act
    // 0 but simple in act 1.
    const Case cases[] = {
        {-1, 2, 1, true, false, false, kProgramUnlit}, // the unlit levels win over fog
        {-1, 2, 0, false, false, false, kProgramUnlit},
        {-1, 6, 1, false, true, false, kProgramUnlit},
        {-1, 7, 0, false, false, false, kProgramUnlit},
        {-1, 7, 1, false, false, false, kProgramSimple},
        {-1, 1, 0, false, false, false, kProgramSimple}, // every feature off
        {-1, 1, 0, true, false, false, kProgramFull},
        {-1, 1, 0, false, true, false, kProgramFull},
        {-1, 1, 0, false, false, true, kProgramFull},
        {3, 2, 1, false, false, false, kProgramUnlit}, // 3 behaves like -1
        {3, 1, 0, false, false, false, kProgramSimple},
        {0, 2, 1, false, false, false, kProgramFull},
        {1, 1, 0, true, false, false, kProgramSimple},
        {2, 1, 0, false, false, false, kProgramUnlit},
        {4, 1, 0, false, false, false, kProgramAntiAlias},
    };
    for (const Case& c : cases) {
        renderer_->SetProgramOverride(c.override);
        GetGameState().level = c.level;
        GetGameState().act = c.act;
        renderer_->SetFogEnable(c.fog);
        renderer_->SetPaletteMode(c.palette ? 1 : 0);
        SetShaderFlag36(c.flag36);
        EXPECT_EQ(ChooseProgram(false), c.expected)
            << "override " << c.override << " level " << c.level << " act " << c.act;
        // A true argument yields the UI program whatever the override, level and features of the
        // row are.
        EXPECT_EQ(ChooseProgram(true), kProgramUi);
    }
}

TEST_F(ProgramChoice, EachOfTheFlagsThatNeedTheFullShaderChoosesIt) {
    // Level 1 is not an unlit level, so a flag can show its effect here.
    GetGameState().level = 1;
    for (auto set : {SetShaderFlag38, SetShaderFlag39, SetShaderFlag42}) {
        set(true);
        EXPECT_EQ(ChooseProgram(false), kProgramFull);
        set(false);
        // Falling back to the simple program shows that the flag alone made the choice, and leaves
        // a clean start for the next flag.
        EXPECT_EQ(ChooseProgram(false), kProgramSimple);
    }
}

TEST_F(RendererTest, TheEightShadersPairIntoTheFivePrograms) {
    // Row p describes program p, so the order of the rows must match the program constants. Three
    // programs share the main vertex shader, which is how ten places are filled by eight shaders.
    const int pairs[kProgramCount][2] = {{kShaderMainVS, kShaderMainPS},
                                         {kShaderMainVS, kShaderSimplePS},
                                         {kShaderMainVS, kShaderUnlitPS},
                                         {kShaderUiVS, kShaderUiPS},
                                         {kShaderAntiAliasVS, kShaderAntiAliasPS}};
    for (int p = 0; p < kProgramCount; ++p) {
        // A missing program ends the test here instead of being dereferenced below.
        ASSERT_NE(GetProgram(p), nullptr);
        EXPECT_EQ(GetProgram(p)->VertexShader(), GetShaderSlot(pairs[p][0]));
        EXPECT_EQ(GetProgram(p)->PixelShader(), GetShaderSlot(pairs[p][1]));
    }
    for (int s = 0; s < kShaderSlotCount; ++s) {
        ASSERT_NE(GetShaderSlot(s), nullptr) << ShaderFileName(s);
        // Compiling needs a context; the pairing above is checked without one.
        if (HasGl()) {
            EXPECT_TRUE(GetShaderSlot(s)->IsValid()) << ShaderFileName(s) << " does not compile";
        }
    }
}

TEST_F(RendererTest, ReloadingReplacesEveryShaderAndProgram) {
    if (!HasGl()) GTEST_SKIP() << "no OpenGL context on this machine";
    // Marks on the old objects: emptied shaders, a binding in every program.
    for (int slot = 0; slot < kShaderSlotCount; ++slot)
        GetShaderSlot(slot)->Release();
    // Stage 1 is the pixel stage. The mark is gone after the reload only if the program or its
    // bindings were replaced.
    for (int p = 0; p < kProgramCount; ++p)
        GetProgram(p)->AddSamplerBinding(1, "mark", new SamplerBinding());
    renderer_->LoadShaders();
    for (int slot = 0; slot < kShaderSlotCount; ++slot)
        EXPECT_TRUE(GetShaderSlot(slot)->IsValid()) << slot;
    for (int p = 0; p < kProgramCount; ++p)
        EXPECT_EQ(GetProgram(p)->BindingCount(1, kSamplerCategory), 0u) << p;
}

// Reloads from a folder that lacks one shader file. File names are resolved against the working
// directory, so changing that directory is enough to redirect the load.
TEST_F(RendererTest, AShaderFileThatCannotBeReadKeepsItsSlot) {
    const auto home = std::filesystem::current_path();
    const auto dir = std::filesystem::temp_directory_path() / "brakmoor_shaders_test";
    std::filesystem::remove_all(dir);
    // copy_file creates no folders, so the target must exist first.
    std::filesystem::create_directories(dir / "Shader");
    for (int slot = 0; slot < kShaderSlotCount; ++slot) {
        if (slot != kShaderSimplePS)
            std::filesystem::copy_file(home / ShaderFileName(slot), dir / ShaderFileName(slot));
    }
    ShaderResource* kept = GetShaderSlot(kShaderSimplePS);
    // Emptied beforehand, so a shader that is still invalid after the load proves that nothing was
    // read into it.
    kept->Release();
    std::filesystem::current_path(dir);
    renderer_->LoadShaders();
    // Restored before the checks and before the folder is removed, because later tests use
    // relative paths as well.
    std::filesystem::current_path(home);
    std::filesystem::remove_all(dir);
    EXPECT_EQ(GetShaderSlot(kShaderSimplePS), kept);
    EXPECT_FALSE(kept->IsValid());
    EXPECT_EQ(GetProgram(kProgramSimple)->PixelShader(), kept);
}

TEST_F(RendererTest, ReplacingAStageShaderEmptiesOnlyThatStagesBindings) {
    ShaderProgram program;
    VertexShaderResource vs, other;
    PixelShaderResource ps;
    program.SetShaders(&vs, &ps);
    ASSERT_TRUE(program.AddSamplerBinding(0, "vtex", new SamplerBinding()));
    ASSERT_TRUE(program.AddSamplerBinding(1, "ptex", new SamplerBinding()));
    // Setting the same pair again must keep the bindings; the next call changes the vertex shader
    // alone and may empty stage 0 but not stage 1.
    program.SetShaders(&vs, &ps);
    EXPECT_EQ(program.BindingCount(0, kSamplerCategory), 1u);
    program.SetShaders(&other, &ps);
    EXPECT_EQ(program.BindingCount(0, kSamplerCategory), 0u);
    EXPECT_EQ(program.BindingCount(1, kSamplerCategory), 1u);
}

// One name is a prefix of the other, so an entry must be able to sit in the middle of a path. "te"
// is on that path but has no entry and finds null. The empty name and the non-ASCII bytes are
// refused and leave the count at 2.
TEST(LookupTrie, NamesFindTheirEntriesUntilCleared) {
    LookupTrie trie;
    int a = 1, b = 2;
    EXPECT_TRUE(trie.Insert("tex", &a));
    EXPECT_TRUE(trie.Insert("texture", &b));
    EXPECT_FALSE(trie.Insert("", &a));
    EXPECT_FALSE(trie.Insert("\xC3\xA9", &a));
    EXPECT_EQ(trie.Find("tex"), &a);
    EXPECT_EQ(trie.Find("texture"), &b);
    EXPECT_EQ(trie.Find("te"), nullptr);
    EXPECT_EQ(trie.Count(), 2u);
    trie.Clear();
    EXPECT_EQ(trie.Find("tex"), nullptr);
    EXPECT_EQ(trie.Count(), 0u);
}

} // namespace
} // namespace rendertest
