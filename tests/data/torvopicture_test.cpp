// Character 0's tree, posed by the first row of his animation table, drawn on a real OpenGL device the way
// the game draws a character: it reaches the back buffer.
#include "../vy/backend_fixture.h"

#include "data/chartables.h"
#include "data/startup.h"
#include "lib3d/drawstate.h"
#include "lib3d/motiondraw.h"

namespace vytest {
namespace {

using CharacterPicture = BackendTest;

constexpr uint32_t kClear = 0xFF202020u;

TEST_F(CharacterPicture, TorvoPosedByHisFirstRowColoursPixels) {
    if (device_->GetNativeDevice()->IsNull()) GTEST_SKIP() << "no OpenGL context on this machine";
    static StartupExitList exits;
    RunStartupSequence(exits);
    const ACTION* action = TorvoAnimTable[0].action;
    ASSERT_NE(action, nullptr);

    // His figure is untextured: any list that stands loaded lets the motion draw run.
    int texel = 0;
    TEXNAME name = {const_cast<char*>("t"), 0, &texel};
    TEXLIST list = {&name, 1};
    SetTexList(&list);
    SetPerspectiveProjection(1.0f, 1.0f, 1000.0f);
    device_->Clear(1 | 2, kClear, 1.0f, 0);
    device_->BeginScene();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, 0.0f, -8.0f, 30.0f); // 30 units in front of the unit view
    DrawAction(const_cast<ACTION*>(action), 0.0f);
    hxPopMatrix1();
    device_->EndScene();
    SetTexList(nullptr);

    EXPECT_FALSE(Draws().empty());
    host::gfx::Surface* bb = nullptr;
    ASSERT_EQ(device_->GetNativeDevice()->GetBackBuffer(&bb), host::gfx::kOk);
    std::vector<uint32_t> px;
    uint32_t width = 0;
    ASSERT_EQ(host::gfx::ReadSurfacePixels(bb, &px, &width, nullptr), host::gfx::kOk);
    bb->Release();
    int coloured = 0;
    for (uint32_t p : px)
        coloured += (p & 0xFFFFFFu) != (kClear & 0xFFFFFFu);
    EXPECT_GT(coloured, 500) << "of " << px.size();
}

} // namespace
} // namespace vytest
