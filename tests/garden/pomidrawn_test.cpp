// A garden creature's body as it reaches the device: where a held creature is drawn and in which colour
// an egg-shell head is drawn. Each check runs in a fresh child process, where the capturing device can be
// the current one (the garden runs earlier in this program keep theirs).
#include "../vy/backend_fixture.h"
#include "stageharness.h"

#include "content/pomitextures.h"
#include "gameheap.h"
#include "gamestate.h"
#include "garden/garden.h"
#include "garden/gardendata.h"
#include "garden/gardenstage.h"
#include "garden/gardenview.h"
#include "garden/pomibody.h"
#include "garden/pomiicon.h"
#include "garden/pomirecord.h"
#include "garden/pomitask.h"
#include "host/random.h"
#include "lib3d/latedraw.h"
#include "render/texture.h"
#include "task.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

constexpr uint32_t kBodyVisible = 0x200;
constexpr uint32_t kHeldByPlayer = 0x1000;
constexpr uint32_t kIconShown = 0x100000;
constexpr uint32_t kIconListRoom = 64;

// The capturing device and a fresh creature on it.
class Scene : public vytest::BackendTest {
  public:
    void TestBody() override {}
    bool Up() {
        SetUp();
        if (::testing::Test::HasFatalFailure()) return false;
        GameHeapInit();
        TaskPoolInit();
        GetGameState() = GameStateWords{};
        host::srand(1);
        al_resetstagewords();
        al_resetslots();
        al_newgardendata();
        // The icon's pictures, as the garden start loads them.
        std::vector<pvrwrite::ArchiveTexture> icons;
        for (uint32_t i = 0; i < kPomiIconTextures; ++i)
            icons.push_back(PomiPictureTexture(kPomiIconArchive, 0x00E00000u + i, i));
        const pvrwrite::Bytes archive = pvrwrite::Pvm(icons);
        static TextureEntry table[kIconListRoom];
        hxInitTextureTable(table, int32_t(kIconListRoom));
        TEXLIST* list = al_gardentexlist(kGardenListIcon);
        list->nbTexture = kIconListRoom;
        if (ParsePvmArchive(archive.data(), archive.size(), list) != 1) return false;
        task_ = CreatePomi(nullptr, 0, nullptr, 0);
        if (task_ == nullptr) return false;
        al_getpomiwork(task_)->flags |= kBodyVisible;
        return true;
    }
    void Down() {
        if (task_ != nullptr) DestroyTask(task_);
        TearDown();
    }
    // The lowest y of every vertex drawn by one body draw.
    float LowestDrawn() {
        device_->draws.clear();
        al_drawbody(task_);
        float low = std::numeric_limits<float>::max();
        for (const vytest::DrawRecord& d : Draws())
            for (size_t v = 0; d.stride != 0 && v < d.bytes.size() / d.stride; ++v)
                low = std::min(low, vytest::F(d, v, 1));
        return low;
    }
    using BackendTest::device_;
    using BackendTest::Draws;
    Task* task_ = nullptr;
};

// Runs the check on a fresh scene in a child process.
void InChild(void (*check)(Scene&)) {
    EXPECT_TRUE(stageharness::RunInChildProcess([check] {
        Scene s;
        const bool up = s.Up();
        EXPECT_TRUE(up) << "the scene is set up";
        if (up) check(s);
        s.Down();
        return !::testing::Test::HasFailure();
    }));
}

TEST(PomiDrawn, ACreatureHeldByThePlayerIsDrawnHalfAUnitLower) {
    InChild([](Scene& s) {
        const float free = s.LowestDrawn();
        ASSERT_LT(free, std::numeric_limits<float>::max()) << "the body reaches the device";
        al_getpomiwork(s.task_)->head.flags |= kHeldByPlayer;
        EXPECT_NEAR(s.LowestDrawn(), free - 0.5f, 1e-4f);
    });
}

TEST(PomiDrawn, HeadTwentyDrawsTheShellInColourFour) {
    InChild([](Scene& s) {
        PomiPutU8(al_getrecord(s.task_), kPomiHead, 20);
        s.device_->draws.clear();
        al_drawbody(s.task_);
        const uint32_t want = al_tintcolour(4);
        bool tinted = false;
        for (const vytest::DrawRecord& d : s.Draws())
            if (d.pixel36 == 1.0f) {
                tinted = true;
                EXPECT_FLOAT_EQ(d.pixel37[0], float(want >> 16 & 0xFF) / 255.0f);
                EXPECT_FLOAT_EQ(d.pixel37[1], float(want >> 8 & 0xFF) / 255.0f);
                EXPECT_FLOAT_EQ(d.pixel37[2], float(want & 0xFF) / 255.0f);
            }
        EXPECT_TRUE(tinted) << "the shell is drawn tinted";
    });
}

TEST(PomiDrawn, HeadThirteenShowsTheSignButNoMark) {
    InChild([](Scene& s) {
        al_getpomiwork(s.task_)->flags |= kIconShown;
        al_setemotionicon(s.task_, kIconExclaim, 100);
        for (int i = 0; i < 20; ++i)
            al_iconmove(s.task_);
        ASSERT_EQ(al_geticonmode(s.task_), kIconExclaim);
        // Each mark is one textured quad: the draws count the quads.
        size_t draws[2] = {};
        const int32_t heads[2] = {0, 13};
        for (int k = 0; k < 2; ++k) {
            PomiPutU8(al_getrecord(s.task_), kPomiHead, uint8_t(heads[k]));
            s.device_->draws.clear();
            al_queueicon(s.task_);
            CloseLateDraw();
            draws[k] = s.Draws().size();
        }
        ASSERT_GT(draws[1], 0u) << "the sign is drawn";
        EXPECT_EQ(draws[0], 2 * draws[1]) << "the sign and the mark, then the sign alone";
    });
}

} // namespace
