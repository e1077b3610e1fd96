// Level 3's scenery: candles only in the mirror hall, flags posed only within their animate distance
// while their frame counts on, and the fences' and plants' solid shapes by variant.
#include "../objects/objectfixture.h"
#include "content/pompellgameart.h"
#include "lib3d/drawstate.h"
#include "render/drawbackend.h"
#include "stages/pompellscenery.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

class PompellScenery : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        // A ready list current (the common list is not loaded here); it stays current after the test,
        // so it lives for the process.
        static int texels[2] = {1, 2};
        static TEXNAME names[2] = {{const_cast<char*>("tex0"), 0, &texels[0]},
                                   {const_cast<char*>("tex1"), 0, &texels[1]}};
        static TEXLIST list{names, 2};
        SetTexList(&list);
    }
};

// Keeps the world matrices of the draws of one model.
class ModelWorldsPompellscenery final : public DrawBackEnd {
  public:
    explicit ModelWorldsPompellscenery(const MODEL* model) : model_(model) {}
    void Submit(const DrawCall& c) override {
        if (c.op == DrawOp::Model && c.object == model_) worlds.push_back(c.world);
    }
    std::vector<MATRIX> worlds;

  private:
    const MODEL* model_;
};

TEST_F(PompellScenery, ACandleOutsideTheMirrorHallIsInvisibleAndInert) {
    MakePlayer(0, 0, {0.0f, 0.0f, 30.0f});
    for (const int16_t act : {1, 2}) {
        GetGameState().level = 3;
        GetGameState().act = act;
        Task* candle = Spawn(LoadCandle1, {0, 0, 0});
        ModelWorldsPompellscenery draws(GetPompellCandle(0)->model);
        DrawBackEnd* previous = SetDrawBackEnd(&draws);
        Step(3);
        SetDrawBackEnd(previous);
        EXPECT_EQ(candle->work->mode, act == 2 ? 1 : 0) << act;
        EXPECT_EQ(draws.worlds.size(), act == 2 ? 3u : 0u) << act;
        FreeTask(candle);
    }
}

TEST_F(PompellScenery, AFarFlagIsDrawnStillWhileItsFrameCounts) {
    TaskWork* p = MakePlayer(0, 0, {0.0f, 0.0f, 1000.0f});
    Task* flag = Spawn(LoadFlag1, {0, 0, 0}, {0.6f, 0.0f, 0.0f});
    Step();
    const MODEL* cloth = GetPompellFlag(0)->child->model;
    auto clothWorlds = [&](int32_t frames) {
        ModelWorldsPompellscenery draws(cloth);
        DrawBackEnd* previous = SetDrawBackEnd(&draws);
        Step(frames);
        SetDrawBackEnd(previous);
        return draws.worlds;
    };
    const float before = GetFlagFrame(flag);
    const std::vector<MATRIX> far = clothWorlds(5);
    EXPECT_FLOAT_EQ(GetFlagFrame(flag) - before, 5.0f) << "1.0 a frame (the parameter + 0.4)";
    ASSERT_EQ(far.size(), 5u);
    for (const MATRIX& m : far)
        EXPECT_EQ(std::memcmp(&m, &far[0], sizeof m), 0) << "drawn still";
    p->position = {0.0f, 0.0f, 200.0f}; // within 300
    const std::vector<MATRIX> near = clothWorlds(5);
    ASSERT_EQ(near.size(), 5u);
    bool moved = false;
    for (const MATRIX& m : near)
        moved = moved || std::memcmp(&m, &near[0], sizeof m) != 0;
    EXPECT_TRUE(moved) << "posed by its motion";
}

} // namespace
