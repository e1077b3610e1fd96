// The renderer's bookkeeping: what its setters send and when, the palette banks, the quad queue and
// ring, the loading screen, device loss and the window/full-screen switch.
#include "renderer_fixture.h"

#include "render/quads.h"
#include "render/shaderconst.h"

namespace rendertest {
namespace {

// Equal only to a register that was really sent as zeros, because Recorded() gives an empty vector
// for one that was not.
const std::vector<float> kZero{0.0f, 0.0f, 0.0f, 0.0f};

TEST_F(RendererTest, TheSamplerIsBoundAgainOnlyAfterItsTextureOrStatesChange) {
    // The palette textures serve here simply as textures that need no picture files.
    renderer_->CreatePaletteTextures();
    RenderTexture* texture = renderer_->paletteTextures[0];
    renderer_->SetTexture(texture);
    renderer_->SetTexture(texture);
    renderer_->ApplyDrawStates();
    renderer_->ApplyDrawStates();
    // Two SetTexture calls and two draws' worth of states make one bind: the first ApplyDrawStates
    // uses up the change and the second finds none.
    EXPECT_EQ(device_->pixelSampler0Binds, 1);
    // The setter does not compare with the value it holds, so even this call leads to another
    // bind.
    renderer_->SetSamplerState(6, renderer_->samplerStates.minFilter); // unchanged value
    renderer_->ApplyDrawStates();
    EXPECT_EQ(device_->pixelSampler0Binds, 2);
    // The texture-present register goes out once for a run of textured draws.
    const int sends = device_->vectorSends[kPixelStage][34];
    renderer_->SetSamplerState(5, 1);
    renderer_->ApplyDrawStates();
    renderer_->SetTexture(renderer_->paletteTextures[1]);
    renderer_->ApplyDrawStates();
    // A new sampler state and a swap from one texture to another both keep the draw textured, so
    // register 34 still holds 1 and is not sent again.
    EXPECT_EQ(device_->vectorSends[kPixelStage][34], sends);
    EXPECT_EQ(Recorded(kPixelStage, 34)[0], 1.0f);
}

TEST_F(RendererTest, LightZeroOffSendsZerosWhateverLightOneDoes) {
    LightRecord light{};
    for (float& f : light.diffuse)
        f = 1.0f;
    for (float& f : light.ambient)
        f = 0.5f;
    // Length 2 on purpose: the shader must receive (1, 0, 0), not the raw direction.
    light.direction[0] = 2.0f;
    renderer_->SetLight(0, &light);
    renderer_->SetLight(1, &light);
    renderer_->EnableLight(0, true);
    renderer_->EnableLight(1, true);
    renderer_->ApplyDrawStates();
    EXPECT_EQ(Recorded(kVertexStage, 50), (std::vector<float>{1.0f, 0.0f, 0.0f, 0.0f})); // normalised
    EXPECT_EQ(Recorded(kVertexStage, 51), (std::vector<float>{1.0f, 1.0f, 1.0f, 0.5f})); // light 1 adds in
    // Switching light 0 off reaches the shader at the next draw without a new SetLight.
    renderer_->EnableLight(0, false);
    renderer_->ApplyDrawStates();
    for (uint32_t reg : {50u, 51u, 52u})
        EXPECT_EQ(Recorded(kVertexStage, reg), kZero) << reg;
    EXPECT_EQ(Recorded(kPixelStage, 53), kZero);
}

TEST_F(RendererTest, FogValuesReachTheShaderOnlyThroughSetFogEnable) {
    renderer_->SetFogEnable(true);
    // The setter only stores the start distance; register 28 keeps its 0 until the next
    // SetFogEnable sends it.
    renderer_->SetFogStart(10.0f);
    EXPECT_EQ(Recorded(kPixelStage, 28)[0], 0.0f);
    renderer_->SetFogMode(3);
    renderer_->SetFogEnable(true);
    EXPECT_EQ(Recorded(kPixelStage, 28)[0], 10.0f);
    EXPECT_EQ(Recorded(kPixelStage, 31)[0], 3.0f);
    const int colourSends = device_->vectorSends[kPixelStage][27];
    // Switching off sends mode 0 to register 31 and leaves the colour in register 27 alone, which
    // the unchanged send count shows.
    renderer_->SetFogEnable(false);
    EXPECT_EQ(Recorded(kPixelStage, 31)[0], 0.0f);
    EXPECT_EQ(device_->vectorSends[kPixelStage][27], colourSends);
}

TEST_F(RendererTest, ColoursAreSentInTheirRegistersOrder) {
    renderer_->SetPixelColor9(0x80FF0000u);
    // Register 9 takes alpha first: 0x80FF0000 becomes alpha 128/255, then red 1, green 0, blue 0.
    EXPECT_EQ(Recorded(kPixelStage, 9), (std::vector<float>{128.0f / 255.0f, 1.0f, 0.0f, 0.0f}));
    renderer_->SetMaterialColor2(0x00FF8000u);
    // Register 21 takes red, green, blue, and its last value is 1 although the colour's alpha byte
    // is 0.
    EXPECT_EQ(Recorded(kVertexStage, 21), (std::vector<float>{1.0f, 128.0f / 255.0f, 0.0f, 1.0f}));
    SetShaderColor37(0x8000FF00u);
    // Register 37 also starts with red but carries the real alpha at the end.
    EXPECT_EQ(Recorded(kPixelStage, 37), (std::vector<float>{0.0f, 1.0f, 0.0f, 128.0f / 255.0f}));
    // The first argument picks the component and the second is its value, so 7 lands in the third
    // place.
    SetShaderSwitch25(2, 7);
    EXPECT_EQ(Recorded(kPixelStage, 25), (std::vector<float>{0.0f, 0.0f, 7.0f, 0.0f}));
}

TEST_F(RendererTest, PaletteBanksUploadOnlyWhatChangedAndStayInBounds) {
    std::vector<uint32_t> colours(256);
    for (uint32_t i = 0; i < 256; ++i)
        colours[i] = 0xFF000000u | i;
    // Before the palette textures exist the lock fails and nothing is cached.
    renderer_->SetPaletteBank(5, colours.data(), 16);
    EXPECT_EQ(renderer_->paletteSlots[5].count, 0);
    renderer_->CreatePaletteTextures();
    const int locks = device_->textureLocks;
    // The same colours as in the failed call must upload now. Had that call been remembered, this
    // one would be taken for unchanged and the bank would stay empty.
    renderer_->SetPaletteBank(5, colours.data(), 16);
    EXPECT_EQ(device_->textureLocks, locks + 1);
    EXPECT_EQ(renderer_->paletteSlots[5].count, 16);
    renderer_->SetPaletteBank(5, colours.data(), 16); // the same colours: no upload
    renderer_->SetPaletteBank(5, colours.data(), 0);
    EXPECT_EQ(device_->textureLocks, locks + 1);
    renderer_->SetPaletteBank(6, colours.data(), 256); // a whole 256-colour bank fits one slot
    EXPECT_EQ(renderer_->paletteSlots[6].count, 256);
    const int before = device_->textureLocks;
    // Bank numbers 128 and -1 and a count of 257 are each refused before any lock, so neither the
    // texture nor the slot records are touched.
    renderer_->SetPaletteBank(128, colours.data(), 16);
    renderer_->SetPaletteBank(-1, colours.data(), 16);
    renderer_->SetPaletteBank(7, colours.data(), 257);
    EXPECT_EQ(device_->textureLocks, before);
    EXPECT_EQ(renderer_->paletteSlots[7].count, 0);
}

TEST_F(RendererTest, TheQuadRingAdvancesAQuadAtATimeAndWrapsAfterAThousand) {
    renderer_->BeginScene();
    EXPECT_EQ(QuadRingOffset(), 0u);
    DrawScreenQuad(0, 0, 1, 1, 0.0f, nullptr, 0, 0, 1, 1, 0);
    EXPECT_EQ(QuadRingOffset(), 112u);
    // Starts at 1 because one quad is already in the ring. Each quad moves the offset by 112, so
    // the thousandth brings it to 112000, where it returns to 0.
    for (int i = 1; i < 1000; ++i)
        DrawScreenQuad(0, 0, 1, 1, 0.0f, nullptr, 0, 0, 1, 1, 0);
    EXPECT_EQ(QuadRingOffset(), 0u);
    // Moves the offset off 0 again; without this quad the check after BeginScene would hold even
    // if BeginScene did nothing.
    DrawScreenQuad(0, 0, 1, 1, 0.0f, nullptr, 0, 0, 1, 1, 0);
    renderer_->BeginScene();
    EXPECT_EQ(QuadRingOffset(), 0u);
}

TEST_F(RendererTest, AQueuedQuadWhoseTextureIsUnboundDrawsUntextured) {
    renderer_->CreatePaletteTextures();
    RenderTexture* texture = renderer_->paletteTextures[2];
    QueueScreenQuad(0, 0, 8, 8, 0.5f, texture, 0, 0, 1, 1, 0xFFFFFFFFu);
    QueueScreenQuad(8, 0, 8, 8, 0.5f, renderer_->paletteTextures[3], 0, 0, 1, 1, 0xFFFFFFFFu);
    // The queue keeps texture pointers until the 2D pass, so a texture that goes away must be
    // taken out of it. The quad itself stays queued, and entries with other textures are
    // untouched.
    UnbindQueuedQuadTexture(texture);
    ASSERT_EQ(QueuedQuadCount(), 2u);
    EXPECT_EQ(QueuedQuad(0)->texture, nullptr);
    EXPECT_EQ(QueuedQuad(1)->texture, renderer_->paletteTextures[3]);
    renderer_->BeginScene();
    renderer_->Draw2DPass();
    EXPECT_EQ(QueuedQuadCount(), 0u);
}

TEST_F(RendererTest, TheLoadingScreenShowsForItsFramesWithTheAnimation) {
    if (!HasGl()) GTEST_SKIP() << "no OpenGL context on this machine";
    DisplaySetUp();
    // Draws one frame and returns how many pixels of the caption's 256 x 64 area have a blue value
    // above 0x80.
    auto frameWithPicture = [&] {
        renderer_->BeginScene();
        // A dot of the frame's own, away from the pictures, so that the scene target holds a drawn frame.
        DrawScreenQuad(0, 0, 1, 1, 0.0f, nullptr, 0, 0, 1, 1, 0xFFFFFFFFu);
        renderer_->Draw2DPass();
        uint32_t w = 0;
        std::vector<uint32_t> px = TexturePixels(GetRendererState().sceneTarget, &w);
        // The caption picture sits at (570, 585) to (826, 649) of the 720-line frame.
        int lit = 0;
        for (uint32_t y = 585; y < 649; ++y) {
            for (uint32_t x = 570; x < 826; ++x)
                lit += (px[size_t(y) * w + x] & 0xFF) > 0x80;
        }
        return lit;
    };
    // Asks for one frame: the first call of the lambda shows the caption and uses the frame up,
    // and the second must find the area dark.
    ShowLoadingScreen(1);
    EXPECT_GT(frameWithPicture(), 0);
    EXPECT_EQ(renderer_->loadingFrames, 0);
    EXPECT_EQ(frameWithPicture(), 0);
}

TEST_F(RendererTest, ALostDeviceIsResetWithTheRenderersObjectsMadeAgain) {
    renderer_->CreateRenderTargets();
    renderer_->BeginScene();
    renderer_->Draw2DPass();
    // Set before the loss so that the last check can show the constant is still on record after
    // the reset.
    renderer_->SetPixelColor9(0xFF102030u);
    // The 2 stands for two failing checks; the third CheckDevice does the reset and reports true.
    device_->GetNativeDevice()->SimulateDeviceLoss(2);
    EXPECT_FALSE(renderer_->CheckDevice());
    EXPECT_FALSE(renderer_->CheckDevice());
    EXPECT_TRUE(renderer_->CheckDevice()); // "not reset": the reset runs through the renderer
    EXPECT_TRUE(GetRendererState().sceneTarget->IsValid());
    EXPECT_TRUE(GetRendererState().quadRing->IsValid());
    EXPECT_GT(QuadRingOffset(), 0u); // the ring starts again only with the next frame
    renderer_->BeginScene();
    EXPECT_EQ(QuadRingOffset(), 0u);
    // Alpha comes first in register 9, so index 3 is blue: 0x30 of 0xFF102030.
    EXPECT_EQ(Recorded(kPixelStage, 9)[3], float(0x30) / 255.0f);
}

TEST_F(RendererTest, TheRequestedSwitchRunsOnceAtTheNextPresent) {
    ASSERT_EQ(GetDisplayState().windowed, 1);
    EXPECT_FALSE(renderer_->ResetIfRequested()); // nothing requested: nothing happens
    EXPECT_EQ(GetDisplayState().windowed, 1);
    renderer_->RequestReset();
    // The result is false even when the switch is carried out, so the test reads the windowed flag
    // to see what happened.
    EXPECT_FALSE(renderer_->ResetIfRequested());
    EXPECT_EQ(GetDisplayState().windowed, 0);
    EXPECT_FALSE(renderer_->ResetIfRequested()); // the request was used up
    EXPECT_EQ(GetDisplayState().windowed, 0);
    // Each request flips the mode, so a second one brings the window back.
    renderer_->RequestReset();
    renderer_->ResetIfRequested();
    EXPECT_EQ(GetDisplayState().windowed, 1);
}

TEST(RendererVectors, NormalisingATinyVectorGivesZeros) {
    float v[4] = {3.0f, 0.0f, 4.0f, 0.0f};
    // The return value is the length before scaling: 3 and 4 give 5, and 3 / 5 = 0.6.
    EXPECT_EQ(Vector4Normalize(v), 5.0f);
    EXPECT_EQ(v[0], 0.6f);
    float tiny[4] = {1e-8f, 0.0f, 0.0f, 0.0f};
    // A length of 1e-8 counts as zero: the vector is cleared and 0 returned, instead of a tiny
    // value being scaled up to length 1.
    EXPECT_EQ(Vector4Normalize(tiny), 0.0f);
    EXPECT_EQ(tiny[0], 0.0f);
}

} // namespace
} // namespace rendertest
