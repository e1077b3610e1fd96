// Level 7 through the stage harness: the act exits and music, the texture animators, act 1's switch
// window, the dark room's fog and the light puzzle's mirrors and darkness switch, the panels' own looks,
// the floor switches' settings and blink, the traps, their spray and the boulder, the pool's wave, the
// slide and the turning cube.
#include "stages/teshvan.h"

#include "angleutil.h"
#include "collision/camera.h"
#include "collision/collision.h"
#include "content/effectsprites.h"
#include "content/teshvan.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/levelfog.h"
#include "mainloop.h"
#include "music.h"
#include "objects/spritepool.h"
#include "objects/switches.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/draw3d.h"
#include "render/drawbackend.h"
#include "stageharness.h"
#include "stages/teshvanbreakables.h"
#include "stages/teshvanchain.h"
#include "stages/teshvanlight.h"
#include "stages/teshvanpanels.h"
#include "stages/teshvanrides.h"
#include "stages/teshvanscenery.h"
#include "stages/teshvanswitches.h"
#include "stages/teshvantraps.h"
#include "stages/teshvanwater.h"
#include "task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kTeshvanWait = 220; // the title card and the fade

Task* FindIn(Task* t, TaskFunc exec) {
    for (; t != nullptr; t = t->next) {
        if (t->exec == exec) return t;
        if (Task* c = FindIn(t->child, exec)) return c;
    }
    return nullptr;
}

Task* FindTaskTeshvan(TaskFunc exec) {
    for (int level = 0; level <= 8; ++level)
        if (Task* t = FindIn(FirstTaskOfLevel(level), exec)) return t;
    return nullptr;
}

int CountIn(Task* t, TaskFunc exec) {
    int n = 0;
    for (; t != nullptr; t = t->next)
        n += (t->exec == exec ? 1 : 0) + CountIn(t->child, exec);
    return n;
}

int CountTasksTeshvan(TaskFunc exec) {
    int n = 0;
    for (int level = 0; level <= 8; ++level)
        n += CountIn(FirstTaskOfLevel(level), exec);
    return n;
}

uint8_t MasterMode() {
    const Task* master = GetGameState().levelTask;
    return master != nullptr ? master->work->mode : 0xFF;
}

void OneLogicStep(Stage& stage) {
    GetFrameEndState().logicFramesDue = 0;
    stage.Step(1);
}

void PlaceTeshvan(const VECTOR& at) {
    SetPlayerPosition(0, at.x, at.y, at.z);
}

// A placed object made as the layout manager makes it: its loader, its place and its SET parameters.
Task* SpawnTeshvan(TaskFunc loader, const VECTOR& at, const VECTOR& params = {},
                   uint16_t flags = kTaskFlagTaskWork, int16_t yaw = 0) {
    Task* t = CreateTask(flags, 3, loader);
    if (t == nullptr) return nullptr;
    t->work->position = at;
    t->work->scale = params;
    t->work->angle.y = yaw;
    return t;
}

std::unique_ptr<Stage> EnterAct(int32_t act, int32_t character = 0) {
    auto stage =
        std::make_unique<Stage>(StageSetup{.level = kTeshvanLevel, .act = act, .character = character});
    if (!stage->Ready()) return nullptr;
    stage->Step(kTeshvanWait);
    return stage;
}

TEST(TeshvanStage, EachActPlaysItsTrackAndBrudoHearsTheThirdInTheHalls) {
    struct Case {
        int32_t act, character, track;
        uint8_t mode;
    };
    const Case cases[] = {{0, 0, 63, kTeshvanCourtyard},
                          {1, 0, 64, kTeshvanHalls},
                          {1, 3, 65, kTeshvanHalls},
                          {2, 0, 65, kTeshvanTerrace}};
    for (const Case& c : cases) {
        auto stage = EnterAct(c.act, c.character);
        ASSERT_NE(stage, nullptr);
        EXPECT_EQ(MasterMode(), c.mode) << c.act;
        EXPECT_EQ(GetRequestedBGM(), c.track) << c.act << " " << c.character;
    }
}

// The animators of acts 0 and 1 step the water strips that lead the act's land through their 14 textures,
// one a frame.
TEST(TeshvanStage, TheAnimatorsStepTheWaterStripsThroughTheirTextures) {
    struct Case {
        int32_t act, groups;
        uint32_t first;
    };
    for (const Case c : {Case{0, kTeshvanAct0AnimGroups, kTeshvanAct0FirstTexture},
                         Case{1, kTeshvanAct1AnimGroups, kTeshvanAct1FirstTexture}}) {
        auto stage = EnterAct(c.act);
        ASSERT_NE(stage, nullptr);
        const LANDTABLE* land = BuildTeshvanLand(c.act);
        std::vector<uint32_t> seen;
        for (int i = 0; i < kTeshvanAnimTextures; ++i) {
            OneLogicStep(*stage);
            const uint32_t t = land->entries[0].object->model->materials[0].texture;
            for (int g = 1; g < c.groups; ++g)
                EXPECT_EQ(land->entries[g].object->model->materials[0].texture, t) << c.act << " " << g;
            EXPECT_GE(t, c.first);
            EXPECT_LT(t, c.first + uint32_t(kTeshvanAnimTextures));
            seen.push_back(t);
        }
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(std::unique(seen.begin(), seen.end()) - seen.begin(), kTeshvanAnimTextures) << c.act;
    }
}

TEST(TeshvanStage, TheExitsOpenOnlyWithinTheirReach) {
    struct Case {
        int32_t act;
        VECTOR exit;
        float reach;
    };
    for (const Case& c : {Case{0, kTeshvanExitAct0, 40.0f}, Case{1, kTeshvanExitAct1, 50.0f}}) {
        auto stage = EnterAct(c.act);
        ASSERT_NE(stage, nullptr);
        for (int i = 0; i < 3; ++i) {
            PlaceTeshvan({c.exit.x + c.reach + 8.0f, c.exit.y, c.exit.z});
            OneLogicStep(*stage);
        }
        EXPECT_EQ(GetGameState().act, c.act) << "just outside the reach";
        for (int i = 0; i < 3 && GetGameState().act == c.act; ++i) {
            PlaceTeshvan({c.exit.x + c.reach - 15.0f, c.exit.y, c.exit.z});
            OneLogicStep(*stage);
        }
        EXPECT_EQ(GetGameState().act, c.act + 1);
        EXPECT_EQ(MasterMode(), kTeshvanSetup);
    }
}

TEST(TeshvanStage, TheSwitchWindowPulsesSwitch3ForOneFrameOrClosesAfter600) {
    for (bool reach : {true, false}) {
        auto stage = EnterAct(1);
        ASSERT_NE(stage, nullptr);
        const VECTOR at =
            reach ? kTeshvanStartAct1 : VECTOR{7650.0f, kTeshvanStartAct1.y, kTeshvanStartAct1.z};
        SetSwitchState(2, 1);
        int framesOn = 0;
        for (int i = 0; i < 620; ++i) {
            PlaceTeshvan(at);
            OneLogicStep(*stage);
            framesOn += GetSwitchState(3) != 0 ? 1 : 0;
            // Switch 2 goes off once the window has been used, so that it does not open again.
            if (TeshvanSwitchWindow.state == TeshvanWindowUsed) SetSwitchState(2, 0);
            if (!reach && i == 590) {
                EXPECT_EQ(TeshvanSwitchWindow.state, TeshvanWindowOpen);
                SetSwitchState(2, 0);
            }
        }
        EXPECT_EQ(framesOn, reach ? 1 : 0);
        if (!reach) {
            EXPECT_EQ(TeshvanSwitchWindow.state, TeshvanWindowIdle);
        }
    }
}

class kTeshvanHalls : public ::testing::Test {
  protected:
    void SetUp() override {
        stage_ = EnterAct(1);
        ASSERT_NE(stage_, nullptr);
        ASSERT_NE(FindTaskTeshvan(TeshvanDarkRoom), nullptr);
    }
    void StepAt(const VECTOR& at, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            PlaceTeshvan(at);
            OneLogicStep(*stage_);
        }
    }
    std::unique_ptr<Stage> stage_;
};

TEST_F(kTeshvanHalls, WithTheDarknessSwitchOnTheFogIsHeldAtItsCapUntilMirror5IsDone) {
    const VECTOR inside = kTeshvanDarkHallCentre;
    ASSERT_EQ(TeshvanPuzzle.fogSwitch, 1);
    StepAt(inside, 20);
    EXPECT_FLOAT_EQ(LevelFog.farZ, 320.0f);
    EXPECT_EQ(TeshvanFogOverride, 1);
    // Mirror 5 is grabbed (player 0 touches it), aimed (a large mirror says so) and done.
    const VECTOR mirrorAt{inside.x + 200.0f, inside.y + 8.0f, inside.z};
    Task* mirror = SpawnTeshvan(TeshvanMirrorLoad, mirrorAt, {5.0f, 9.0f, 0.0f});
    ASSERT_NE(mirror, nullptr);
    PlaceTeshvan({mirrorAt.x, inside.y, mirrorAt.z});
    for (int i = 0; i < 10 && mirror->work->mode != 2; ++i)
        OneLogicStep(*stage_);
    ASSERT_EQ(mirror->work->mode, 2);
    OneLogicStep(*stage_);
    EXPECT_EQ(TeshvanPuzzle.turning, 1);
    EXPECT_EQ(TeshvanPuzzle.turnedId, 5);
    TeshvanPuzzle.aimed = 1;
    StepAt(inside, 30);
    EXPECT_EQ(mirror->work->mode, 1);
    EXPECT_EQ(mirror->work->subMode, 1);
    EXPECT_FLOAT_EQ(LevelFog.farZ, 385.0f);
    // A done mirror ignores touches.
    PlaceTeshvan({mirrorAt.x, inside.y, mirrorAt.z});
    stage_->Step(10);
    EXPECT_EQ(mirror->work->mode, 1);
    EXPECT_EQ(TeshvanPuzzle.turning, 0);
    // Out of the halls the act's own fog returns.
    StepAt({inside.x + 1200.0f, inside.y, inside.z});
    EXPECT_FLOAT_EQ(LevelFog.farZ, -1300.0f);
    EXPECT_EQ(TeshvanFogOverride, 0);
}

// The large mirror's draws: the depth compare of its models and the glare sprites of the frame.
class MirrorDraws final : public DrawBackEnd {
  public:
    explicit MirrorDraws(const OBJECT* tree) { Collect(tree); }
    void Submit(const DrawCall& c) override {
        if (c.op == DrawOp::Model)
            for (const MODEL* m : models_)
                if (c.object == m) mirrorCompares.push_back(c.state.device[kRsDepthCompare]);
        if (c.op == DrawOp::Sprite3D &&
            static_cast<const SpriteRecord*>(c.object)->texList == GetLightGlareSprite()->texList)
            glareBlends.push_back(c.state.blendMode[1]);
    }
    std::vector<int32_t> mirrorCompares, glareBlends;

  private:
    void Collect(const OBJECT* o) {
        for (; o != nullptr; o = o->sibling) {
            if (o->model != nullptr) models_.push_back(o->model);
            Collect(o->child);
        }
    }
    std::vector<const MODEL*> models_;
};

TEST_F(kTeshvanHalls, ALargeMirrorDrawsOverEqualDepthAndGlaresOnceLit) {
    const VECTOR at = kTeshvanDarkHallCentre;
    Task* big = SpawnTeshvan(TeshvanBigMirrorLoad, at, {0.0f, 7.0f, 0.0f});
    ASSERT_NE(big, nullptr);
    StepAt(at);
    for (const bool lit : {false, true}) {
        big->work->subMode = lit ? 1 : 0;
        MirrorDraws draws(GetTeshvanArt().bigMirror);
        DrawBackEnd* previous = SetDrawBackEnd(&draws);
        StepAt(at, 3);
        SetDrawBackEnd(previous);
        ASSERT_FALSE(draws.mirrorCompares.empty()) << lit;
        for (const int32_t compare : draws.mirrorCompares)
            EXPECT_EQ(compare, 3) << "less-or-equal";
        EXPECT_EQ(draws.glareBlends.size(), lit ? 3u : 0u);
        for (const int32_t blend : draws.glareBlends)
            EXPECT_EQ(blend, 10) << "additive";
    }
}

// The world matrices of one model's draws.
// The draws of a model, or of copies of it made for one frame (its polygon sets shared).
class ModelWorldsTeshvan final : public DrawBackEnd {
  public:
    explicit ModelWorldsTeshvan(const MODEL* model) : model_(model) {}
    void Submit(const DrawCall& c) override {
        if (c.op != DrawOp::Model || c.object == nullptr) return;
        const auto* m = static_cast<const MODEL*>(c.object);
        if (m == model_ || (model_ != nullptr && m->meshsets == model_->meshsets)) {
            worlds.push_back(c.world);
            textures.push_back(m->materialCount > 1 ? m->materials[1].texture : 0);
        }
    }
    std::vector<uint32_t> textures; // the second material's, by draw
    std::vector<MATRIX> worlds;

  private:
    const MODEL* model_;
};

TEST_F(kTeshvanHalls, WhileAMirrorTurnsItsFaceLeansBackAgainstTheCameraPitch) {
    const TeshvanArt& art = GetTeshvanArt();
    ASSERT_NE(art.mirrorFace, nullptr);
    Task* mirror = SpawnTeshvan(TeshvanMirrorLoad, kTeshvanDarkHallCentre, {3.0f, 4.0f, 0.0f});
    ASSERT_NE(mirror, nullptr);
    StepAt(kTeshvanDarkHallCentre);
    ASSERT_NE(CameraTaskWork, nullptr);
    const int32_t pitch = 0x1000; // 22.5 degrees
    struct Case {
        uint8_t turning;
        float cosine; // of the face's up axis against the stand's
    };
    for (const Case c : {Case{0, 1.0f}, Case{1, std::cos(3.14159265f / 8.0f)}}) {
        TeshvanPuzzle.turning = c.turning;
        const ANGLE3 kept = CameraTaskWork->angle;
        CameraTaskWork->angle.x = pitch;
        CameraTaskWork->angle.z = 0;
        ModelWorldsTeshvan stand(art.mirrorStand), face(art.mirrorFace);
        // Drawn as in a frame without pending logic steps, over the level's object textures.
        SetPendingLogicSteps(0);
        SetTexList(art.objectTexList);
        DrawBackEnd* previous = SetDrawBackEnd(&stand);
        mirror->display(mirror);
        SetDrawBackEnd(&face);
        mirror->display(mirror);
        FlushLateDraw();
        SetDrawBackEnd(previous);
        CameraTaskWork->angle = kept;
        ASSERT_EQ(stand.worlds.size(), 1u);
        ASSERT_EQ(face.worlds.size(), 1u) << "late or not, the face is drawn once";
        const MATRIX& s = stand.worlds[0];
        const MATRIX& f = face.worlds[0];
        float dot = 0.0f, len = 0.0f;
        for (int k = 0; k < 3; ++k) {
            dot += f.m[1][k] * s.m[1][k];
            len += s.m[1][k] * s.m[1][k];
        }
        EXPECT_NEAR(dot / len, c.cosine, 1e-4f) << int(c.turning);
    }
    TeshvanPuzzle.turning = 0;
}

// The 3D sprites of one texture list: their blend pair and material colour.
class SpriteDraws final : public DrawBackEnd {
  public:
    SpriteDraws(const TEXLIST* list, const SpriteAnimEntry* frames, float size)
        : list_(list), frames_(frames), size_(size) {}
    void Submit(const DrawCall& c) override {
        if (c.op != DrawOp::Sprite3D) return;
        const auto* sprite = static_cast<const SpriteRecord*>(c.object);
        if (sprite->texList != list_ || sprite->anim != frames_ || sprite->sx != size_) return;
        blends.push_back({c.state.blendMode[0], c.state.blendMode[1]});
        colours.push_back({c.materialColor[0], c.materialColor[1], c.materialColor[2], c.materialColor[3]});
    }
    std::vector<std::vector<int32_t>> blends;
    std::vector<std::vector<float>> colours;

  private:
    const TEXLIST* list_;
    const SpriteAnimEntry* frames_;
    float size_;
};

TEST_F(kTeshvanHalls, AFlameGlowsRedOverTheScene) {
    const SpriteTypeDef* glow = GetCommonSpriteType(6);
    ASSERT_NE(glow, nullptr);
    const VECTOR at = kTeshvanDarkHallCentre;
    Task* fire = SpawnTeshvan(TeshvanFireLoad, at);
    ASSERT_NE(fire, nullptr);
    StepAt(at, 2);
    ASSERT_NE(fire->display, nullptr);
    SpriteDraws draws(glow->texList, glow->frames, 0.35f);
    DrawBackEnd* previous = SetDrawBackEnd(&draws);
    SetPendingLogicSteps(0);
    for (int i = 0; i < 3; ++i)
        fire->display(fire);
    FlushLateDraw();
    SetDrawBackEnd(previous);
    ASSERT_EQ(draws.blends.size(), 3u);
    for (size_t i = 0; i < draws.blends.size(); ++i) {
        EXPECT_EQ(draws.blends[i], (std::vector<int32_t>{10, 10})) << "additive on both sides";
        EXPECT_EQ(draws.colours[i], (std::vector<float>{1.0f, 0.14f, 0.11f, 0.0f}));
    }
}

TEST_F(kTeshvanHalls, TheDarknessSwitchTogglesOnlyWhenPlayer0LeavesItsSphere) {
    const VECTOR at{kTeshvanDarkHallCentre.x, kTeshvanDarkHallCentre.y, kTeshvanDarkHallCentre.z - 200.0f};
    Task* sw = SpawnTeshvan(TeshvanFogSwitchLoad, at, {0.0f, 1.0f, 0.0f}); // radius 28
    ASSERT_NE(sw, nullptr);
    const VECTOR away{at.x + 100.0f, at.y, at.z};
    StepAt(away, 3);
    const uint8_t start = TeshvanPuzzle.fogSwitch;
    StepAt(at, 10);
    EXPECT_EQ(TeshvanPuzzle.fogSwitch, start) << "entering changes nothing";
    StepAt(away, 10);
    EXPECT_EQ(TeshvanPuzzle.fogSwitch, start ^ 1);
    StepAt(at, 10);
    StepAt(away, 10);
    EXPECT_EQ(TeshvanPuzzle.fogSwitch, start);
}

const MODEL* FirstModel(const OBJECT* o) {
    for (; o != nullptr; o = o->sibling) {
        if (o->model != nullptr) return o->model;
        if (const MODEL* m = FirstModel(o->child)) return m;
    }
    return nullptr;
}

// Each placed object draws its model in the frames it runs, not only in the frames without logic.
TEST_F(kTeshvanHalls, EachObjectDrawsInTheFramesItRuns) {
    const TeshvanArt& art = GetTeshvanArt();
    const VECTOR at = kTeshvanDarkHallCentre;
    struct Case {
        const char* name;
        TaskFunc loader;
        VECTOR params;
        uint16_t flags;
        const MODEL* model;
        size_t draws;      // a frame
        uint32_t life = 0; // an arrow's lifetime
        float away = 0.0f; // along z, for what the camera's nearness hides
        uint8_t mode = 0;  // set once it runs
    };
    const uint16_t plain = kTaskFlagTaskWork, four = kTaskFlagTaskWork | kTaskFlagWork4,
                   moving = kTaskFlagTaskWork | kTaskFlagMotionWork;
    const Case cases[] = {
        {"floor switch", AokiSwitchLoad, {}, four, art.switchButton, 1},
        {"rune door", TeshvanRuneDoorLoad, {}, plain, art.runeDoor, 1},
        {"its buttons", TeshvanRuneDoorLoad, {}, plain, art.runeButton, 3},
        {"door X", TeshvanDoorXLoad, {}, plain, art.runeDoor, 1},
        {"press switch", TeshvanPressSwitchLoad, {}, plain, art.pressSwitch, 1},
        {"panel", TeshvanPanelLoad, {}, plain, art.panel, 1},
        {"bow", BurningBowLoad, {100.0f, 1000.0f, 1.0f}, plain, art.bow, 1},
        {"arrow", BurningArrowExec, {}, four, art.arrow, 1, 100},
        {"spike block", SpikeBlockLoad, {-20.0f, -1.0f, 0.0f}, plain, art.spikeBlock, 1},
        {"spike block staying down", SpikeBlockDownLoad, {-20.0f, -1.0f, 0.0f}, plain, art.spikeBlock, 1},
        {"gate", TeshvanGateLoad, {}, plain, art.gate, 1},
        {"spikes", TeshvanSpikesLoad, {}, plain, art.spikes, 1},
        {"rising box", RisingBoxLoad, {}, plain, art.switchBase, 1},
        {"harmful rising box", RisingHarmBoxLoad, {}, plain, art.switchBase, 1},
        {"drum", SpikedDrumLoad, {0.0f, 2.0f, 0.0f}, plain, art.drum->model, 1},
        {"drum spikes", SpikedDrumLoad, {0.0f, 2.0f, 0.0f}, plain, art.drumSpikes[0], 2, 0, 300.0f},
        {"breakable block", BreakableBlockLoad, {}, plain, art.blockParts[0], 1},
        {"its pieces", BlockBurstExec, {}, moving, art.blockParts[1], 1},
        {"box", FallingBoxLoad, {}, plain, art.boxPieces[0], 1},
        {"statue", SnakeStatueLoad, {}, plain, art.statue, 1},
        {"broken statue", SnakeStatueLoad, {}, plain, art.statueBase, 1, 0, 0.0f, 1},
        {"snake gate", SnakeGateLoad, {}, plain, FirstModel(art.snakeGate->object), 1},
        {"foothold", TeshvanFootholdLoad, {}, plain, FirstModel(art.footholds[0]), 1},
        {"jump platform", LostJumpdaiLoad, {}, plain, FirstModel(art.jumpPlatform), 1},
        {"turning cube", TurnCubeLoad, {}, plain, art.cube, 1},
        {"grass", TeshvanGrassLoad, {}, plain, FirstModel(art.grass[0]->object), 1},
        {"undergrowth", TeshvanUndergrowthLoad, {}, plain, art.undergrowth, 1},
        {"leaf", TeshvanLeafExec, {3.0f, at.y - 100.0f, 0.0f}, plain, art.leaf, 1},
    };
    // The draws of the model in one played frame, the level's own objects included.
    const auto drawsOf = [&](const MODEL* model) {
        ModelWorldsTeshvan drawn(model);
        DrawBackEnd* previous = SetDrawBackEnd(&drawn);
        StepAt(at);
        FlushLateDraw();
        SetDrawBackEnd(previous);
        return drawn.worlds.size();
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.model, nullptr) << c.name;
        const size_t before = drawsOf(c.model);
        Task* t = SpawnTeshvan(c.loader, {at.x, at.y, at.z + c.away}, c.params, c.flags);
        ASSERT_NE(t, nullptr) << c.name;
        if (c.life != 0) t->work->value = c.life;
        StepAt(at, 2);
        if (c.mode != 0) t->work->mode = c.mode;
        EXPECT_EQ(drawsOf(c.model) - before, c.draws) << c.name;
        FreeTask(t);
        StepAt(at);
    }
}

// Panels drawn in one frame each keep their own look: the active one its lit texture, the other its
// plain one, though both are queued before either is drawn.
TEST_F(kTeshvanHalls, EachPanelDrawsItsOwnTextureInTheSameFrame) {
    const VECTOR at = kTeshvanDarkHallCentre;
    // The textures of the panels drawn in one played frame, sorted.
    const auto textures = [&] {
        ModelWorldsTeshvan drawn(GetTeshvanArt().panel);
        DrawBackEnd* previous = SetDrawBackEnd(&drawn);
        StepAt(at);
        FlushLateDraw();
        SetDrawBackEnd(previous);
        std::sort(drawn.textures.begin(), drawn.textures.end());
        return drawn.textures;
    };
    StepAt(at, 2);
    const std::vector<uint32_t> before = textures();
    Task* lit = SpawnTeshvan(TeshvanPanelLoad, {at.x - 30.0f, at.y + 20.0f, at.z});
    Task* plain = SpawnTeshvan(TeshvanPanelLoad, {at.x + 30.0f, at.y + 20.0f, at.z});
    ASSERT_NE(lit, nullptr);
    ASSERT_NE(plain, nullptr);
    lit->work->angle.x = 0x1;   // slot 0, active in arrangement 0
    plain->work->angle.x = 0x8; // slot 0, active in arrangement 3 only
    StepAt(at, 2);
    ASSERT_EQ(TeshvanPanels.arrangement, 0);
    ASSERT_EQ(TeshvanPanels.moving, 0);
    const std::vector<uint32_t> after = textures();
    std::vector<uint32_t> added;
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(added));
    EXPECT_EQ(added, (std::vector<uint32_t>{0, 1}));
    FreeTask(lit);
    FreeTask(plain);
    StepAt(at);
}

TEST(TeshvanSwitch, SetParametersOutsideTheirRangesAreBroughtIn) {
    struct Case {
        float kind, id, timer;
        AokiSettings want;
    };
    const Case cases[] = {{2.9f, 7.5f, 300.0f, {2, 7, 300}},
                          {9.0f, 40.0f, 4.0f, {4, 31, 5}},
                          {-3.0f, -1.0f, 30001.0f, {0, 0, 5}},
                          {NAN, NAN, NAN, {0, 0, 5}},
                          {4.0f, 31.0f, 30000.0f, {4, 31, 30000}}};
    for (const Case& c : cases) {
        const AokiSettings s = AokiSettingsFromSet(c.kind, c.id, c.timer);
        EXPECT_EQ(s.kind, c.want.kind) << c.kind;
        EXPECT_EQ(s.id, c.want.id) << c.id;
        EXPECT_EQ(s.timer, c.want.timer) << c.timer;
    }
}

TEST(TeshvanSwitch, TheBlinkQuickensAsTheTimeRunsOut) {
    struct Case {
        int32_t left;
        bool lit;
        int32_t interval;
    };
    const Case cases[] = {{40, true, 1},    {40, false, 1}, {1, true, 1},   {300, true, 16},
                          {300, false, 11}, {57, true, 2},  {41, false, 1}, {30000, true, 1798}};
    for (const Case& c : cases)
        EXPECT_EQ(AokiBlinkInterval(c.left, c.lit), c.interval) << c.left << " " << c.lit;
}

TEST(TeshvanTraps, TheBowFiresItsVolleys35FramesApartAndNoneBelowOneArrow) {
    // In act 2, whose layout has no bow.
    for (float arrows : {0.0f, 0.9f, 2.0f}) {
        auto stage = EnterAct(2);
        ASSERT_NE(stage, nullptr);
        const VECTOR at{kTeshvanStartAct2.x - 100.0f, kTeshvanStartAct2.y + 20.0f, kTeshvanStartAct2.z};
        ASSERT_NE(SpawnTeshvan(BurningBowLoad, at, {300.0f, 10.0f, arrows}), nullptr);
        std::vector<int> shots;
        int seen = 0;
        for (int i = 0; i < 200; ++i) {
            PlaceTeshvan(kTeshvanStartAct2);
            OneLogicStep(*stage);
            const int now = CountTasksTeshvan(BurningArrowExec);
            if (now > seen) shots.push_back(i);
            seen = now;
        }
        if (arrows < 1.0f) {
            EXPECT_TRUE(shots.empty()) << arrows;
            continue;
        }
        // The first arrow 35 frames after the delay of 10, the second 35 later; the volley's end takes
        // another 35, then the delay and 35 more come before the next volley's first arrow.
        ASSERT_GE(shots.size(), 3u);
        EXPECT_EQ(shots[0], 10 + kTeshvanVolleyGap);
        EXPECT_EQ(shots[1] - shots[0], kTeshvanVolleyGap);
        EXPECT_EQ(shots[2] - shots[1], 2 * kTeshvanVolleyGap + 10);
    }
}

TEST(TeshvanTraps, SpikeBlocksTriggeredTogetherFallOnTheSameFrame) {
    auto stage = EnterAct(2);
    ASSERT_NE(stage, nullptr);
    const VECTOR base{kTeshvanStartAct2.x, kTeshvanStartAct2.y + 40.0f, kTeshvanStartAct2.z - 150.0f};
    Task* near = SpawnTeshvan(SpikeBlockLoad, base, {-30.0f, -3.0f, 0.0f});
    Task* far = SpawnTeshvan(SpikeBlockDownLoad, {base.x + 30.0f, base.y, base.z}, {-30.0f, -3.0f, 0.0f});
    ASSERT_NE(near, nullptr);
    ASSERT_NE(far, nullptr);
    int fellNear = -1, fellFar = -1;
    for (int i = 0; i < 20; ++i) {
        PlaceTeshvan({base.x + 15.0f, base.y - 40.0f, base.z}); // within 60 of both
        OneLogicStep(*stage);
        if (fellNear < 0 && near->work->mode == kSpikeFalling) fellNear = i;
        if (fellFar < 0 && far->work->mode == kSpikeFalling) fellFar = i;
    }
    ASSERT_GE(fellNear, 0);
    EXPECT_EQ(fellNear, fellFar);
    stage->Step(100);
    EXPECT_EQ(far->work->mode, kSpikeStaysDown);
}

TEST(TeshvanTraps, TheDrumHasOneToSixSpikesPerRingWhateverTheLayoutSays) {
    struct Case {
        float parameter;
        int32_t perRing;
    };
    const Case cases[] = {{4.0f, 4}, {3.2f, 4},  {6.0f, 6}, {40.0f, 6},
                          {0.0f, 1}, {-3.0f, 1}, {NAN, 1},  {1e30f, 6}};
    for (const Case& c : cases)
        EXPECT_EQ(DrumSpikeCount(c.parameter), c.perRing) << c.parameter;
    auto stage = EnterAct(2);
    ASSERT_NE(stage, nullptr);
    for (const Case& c : {cases[0], cases[3], cases[5]}) {
        Task* drum = SpawnTeshvan(SpikedDrumLoad, {kTeshvanStartAct2.x, 60.0f, kTeshvanStartAct2.z - 200.0f},
                                  {0.0f, c.parameter, 1.0f});
        ASSERT_NE(drum, nullptr);
        stage->Step(200);
        int spikes = 0, out = 0;
        for (Task* s = drum->child; s != nullptr; s = s->next) {
            ++spikes;
            out += s->work->user0.i > 0 ? 1 : 0;
        }
        EXPECT_EQ(spikes, 2 * c.perRing) << c.parameter;
        EXPECT_LE(out, 2) << "one spike of each ring juts out at a time";
        DestroyTask(drum);
        OneLogicStep(*stage);
    }
}

// The harmful rising box sprays while it rises and not while it rests; a spray leaves on the camera's
// side of its centre and floats up, slowing sideways.
TEST(TeshvanTraps, TheHarmfulBoxSpraysTowardTheCameraOnlyWhileRising) {
    auto stage = EnterAct(2);
    ASSERT_NE(stage, nullptr);
    const SpritePoolDesc* sparks = GetCommonSpritePoolDesc(8);
    ASSERT_NE(sparks->handle, nullptr);
    const auto sprays = [&] {
        int n = 0;
        for (const SpriteTask* t = sparks->handle->tasks; t != nullptr; t = t->next)
            n += t->exec == TeshvanSprayExec ? 1 : 0;
        return n;
    };
    const VECTOR at{kTeshvanStartAct2.x, kTeshvanStartAct2.y + 10.0f, kTeshvanStartAct2.z - 100.0f};
    Task* box = SpawnTeshvan(RisingHarmBoxLoad, at);
    ASSERT_NE(box, nullptr);
    int risingMost = 0, restingMost = 0;
    for (int frame = 0; frame < 91 + 180; ++frame) {
        PlaceTeshvan(kTeshvanStartAct2);
        OneLogicStep(*stage);
        if (frame < 91)
            risingMost = std::max(risingMost, sprays());
        else if (frame > 91 + 40)
            restingMost = std::max(restingMost, sprays());
    }
    EXPECT_GT(risingMost, 0);
    EXPECT_EQ(restingMost, 0);
    FreeTask(box);
    OneLogicStep(*stage);
    // One spray by hand: 13.3 out toward the camera, within 1024 units of its direction.
    ASSERT_NE(CameraTaskWork, nullptr);
    SpriteTask* s = CreateTeshvanSpray(&at);
    ASSERT_NE(s, nullptr);
    const VECTOR out{s->position.x - at.x, 0.0f, s->position.z - at.z};
    EXPECT_NEAR(std::hypot(out.x, out.z), 13.3f, 1e-3f);
    const VECTOR& cam = CameraTaskWork->position;
    const float toCamera = std::hypot(cam.x - at.x, cam.z - at.z);
    const float cosine = (out.x * (cam.x - at.x) + out.z * (cam.z - at.z)) / (13.3f * toCamera);
    EXPECT_GE(cosine, std::cos(1024.0f * 6.2831853f / 65536.0f) - 1e-4f);
    EXPECT_GE(s->velocity.y, 0.0f);
    EXPECT_LE(s->velocity.y, 0.22f);
    struct Step {
        float vx, vy, frame, scale;
    };
    s->velocity = {1.0f, 0.0f, 0.0f};
    s->framePosition = 0.0f;
    s->scale = 0.3f;
    const Step want[] = {{0.95f, 0.02f, 0.33f, 0.3005f}, {0.9025f, 0.039f, 0.66f, 0.301f}};
    for (const Step& w : want) {
        TeshvanSprayExec(s, sparks->handle);
        EXPECT_FLOAT_EQ(s->velocity.x, w.vx);
        EXPECT_FLOAT_EQ(s->velocity.y, w.vy);
        EXPECT_FLOAT_EQ(s->framePosition, w.frame);
        EXPECT_FLOAT_EQ(s->scale, w.scale);
    }
    // Past the type's last frame it ends.
    s->framePosition = 8.0f;
    TeshvanSprayExec(s, sparks->handle);
    EXPECT_EQ(s->exec, nullptr);
}

TEST(TeshvanTraps, TheBoulderChasesButNeverRollsPast5755) {
    auto stage = EnterAct(1);
    ASSERT_NE(stage, nullptr);
    Task* boulder = FindTaskTeshvan(TeshvanBoulderExec);
    ASSERT_NE(boulder, nullptr);
    float x = kTeshvanBoulderStart.x;
    float dustDrift = 0.0f;
    for (int i = 0; i < 2400; ++i) {
        // Player 0 keeps well ahead: the boulder speeds up all the way.
        x = std::fmax(x, boulder->work->position.x + 400.0f);
        PlaceTeshvan({x, kTeshvanBoulderStart.y, kTeshvanBoulderStart.z + 100.0f});
        OneLogicStep(*stage);
        ASSERT_LE(boulder->work->scale.x, kTeshvanBoulderEnd);
        // Its dust drifts off at 1.5 a frame along its angle (the bursts rise at 1).
        if (const SpritePoolDesc* smoke = GetCommonSpritePoolDesc(2); smoke->handle != nullptr)
            for (const SpriteTask* t = smoke->handle->tasks; t != nullptr; t = t->next)
                if (t->exec != nullptr && t->velocity.z == 0.0f)
                    dustDrift = std::fmax(dustDrift, std::hypot(t->velocity.x, t->velocity.y));
    }
    // It is drawn in the frames it rolls.
    ModelWorldsTeshvan drawn(GetTeshvanArt().boulder);
    DrawBackEnd* previous = SetDrawBackEnd(&drawn);
    OneLogicStep(*stage);
    SetDrawBackEnd(previous);
    EXPECT_EQ(drawn.worlds.size(), 1u);
    EXPECT_GT(dustDrift, 1.0f);
    EXPECT_LE(dustDrift, 1.5f);
    EXPECT_GT(boulder->work->scale.x, kTeshvanBoulderEnd - 200.0f);
    int children = 0;
    for (Task* c = boulder->child; c != nullptr; c = c->next)
        ++children;
    EXPECT_EQ(children, 11);
}

TEST(TeshvanWater, TheChainStrings33SegmentsApartAndFollowsTheWater) {
    auto stage = EnterAct(0);
    ASSERT_NE(stage, nullptr);
    Task* chain = FindTaskTeshvan(TeshvanChainExec);
    ASSERT_NE(chain, nullptr);
    // The sampler's steps of 1/30 end just past 29/30: 29 records per control record, 1160 in all.
    EXPECT_EQ(TeshvanChain.count, kTeshvanChainControls * (kTeshvanChainPerSegment - 1));
    const VECTOR near{5207.0f, -2557.0f, 1197.0f};
    for (int i = 0; i < 3; ++i) {
        PlaceTeshvan(near);
        OneLogicStep(*stage);
    }
    std::vector<Task*> segments;
    for (Task* c = chain->child; c != nullptr; c = c->next)
        segments.push_back(c);
    ASSERT_EQ(segments.size(), size_t(kTeshvanChainSegments));
    // The head first; neighbouring segments start 9.375 records apart and keep that.
    EXPECT_EQ(segments[0]->work->subMode, 0);
    EXPECT_NEAR(segments[0]->work->scale.x - segments[1]->work->scale.x, 9.375f, 1e-3f);
    // The water 50 above the chain: it rises 0.8 a frame until within 10 of it.
    TeshvanWaterLevel = TeshvanChain.start + 50.0f;
    for (int i = 0; i < 100; ++i) {
        PlaceTeshvan(near);
        OneLogicStep(*stage);
    }
    EXPECT_NEAR(TeshvanChain.offset, 40.0f, 1e-3f);
}

TEST(TeshvanWater, APlayerOnTheChainRidesByTheMovementOfTheSegmentUnderIt) {
    auto stage = EnterAct(0);
    ASSERT_NE(stage, nullptr);
    Task* chain = FindTaskTeshvan(TeshvanChainExec);
    ASSERT_NE(chain, nullptr);
    const VECTOR near{5207.0f, -2557.0f, 1197.0f};
    for (int i = 0; i < 3; ++i) {
        PlaceTeshvan(near);
        OneLogicStep(*stage);
    }
    Task* head = chain->child;
    ASSERT_NE(head, nullptr);
    ASSERT_NE(head->next, nullptr);
    ASSERT_NE(head->work3, nullptr);
    // Player 0 inside the head's sphere: the next frames mark the head carried, and both riders' records
    // take the head's movement of the frame in the land step's layout.
    bool carried = false;
    for (int i = 0; i < 10 && !carried; ++i) {
        const VECTOR at = head->work->position;
        SetPlayerPosition(0, at.x, at.y + TeshvanChain.offset + 18.0f, at.z);
        OneLogicStep(*stage);
        const VECTOR moved{head->work->position.x - at.x, head->work->position.y - at.y,
                           head->work->position.z - at.z};
        if ((head->work->flags & 0x100) == 0) continue;
        carried = true;
        ASSERT_GT(std::fabs(moved.x) + std::fabs(moved.z), 0.0f);
        for (const TaskWork3Block& rider : head->work3->block) {
            EXPECT_EQ(rider.words[0].p, nullptr);
            EXPECT_FLOAT_EQ(rider.words[4].f, moved.x);
            EXPECT_FLOAT_EQ(rider.words[5].f, moved.y);
            EXPECT_FLOAT_EQ(rider.words[6].f, moved.z);
        }
    }
    EXPECT_TRUE(carried);
    // The others keep no movement of their own.
    for (Task* s = head->next; s != nullptr; s = s->next)
        for (int k = 4; k < 7; ++k)
            EXPECT_FLOAT_EQ(s->work3->block[0].words[k].f, 0.0f);
    // Away from the chain the head's land is left out of the gathering again.
    PlaceTeshvan(near);
    OneLogicStep(*stage);
    OneLogicStep(*stage);
    EXPECT_EQ(head->work->flags & 0x100, 0);
}

// The wave term lifts and lowers the surface's points by at most its size; a still surface stays flat.
TEST(TeshvanWater, TheWaveTermMovesTheSurfacesPointsByAtMostItsSize) {
    auto stage = EnterAct(0);
    ASSERT_NE(stage, nullptr);
    const MODEL* surface = GetTeshvanArt().poolWater;
    for (const float wave : {0.0f, -2.0f, 2.9f}) {
        float most = 0.0f;
        for (uint32_t frame : {0u, 17u, 45u}) {
            const MODEL* m = TeshvanPoolWave(surface, wave, frame);
            ASSERT_NE(m, nullptr);
            ASSERT_EQ(m->pointCount, surface->pointCount);
            for (uint32_t i = 0; i < m->pointCount; ++i) {
                EXPECT_FLOAT_EQ(m->points[i].x, surface->points[i].x);
                most = std::fmax(most, std::fabs(m->points[i].y - surface->points[i].y));
            }
        }
        EXPECT_LE(most, std::fabs(wave) + 1e-4f) << wave;
        if (wave != 0.0f)
            EXPECT_GT(most, 0.0f) << wave;
        else
            EXPECT_EQ(most, 0.0f);
    }
}

TEST(TeshvanWater, ThePoolItsPadsAndTheChainDrawInEveryPlayedFrame) {
    auto stage = EnterAct(0);
    ASSERT_NE(stage, nullptr);
    const TeshvanArt& art = GetTeshvanArt();
    const VECTOR near{5207.0f, -2557.0f, 1197.0f};
    PlaceTeshvan(near);
    OneLogicStep(*stage);
    ModelWorldsTeshvan water(art.poolWater), pads(art.poolPad);
    DrawBackEnd* previous = SetDrawBackEnd(&water);
    PlaceTeshvan(near);
    OneLogicStep(*stage);
    SetDrawBackEnd(&pads);
    PlaceTeshvan(near);
    OneLogicStep(*stage);
    SetDrawBackEnd(previous);
    EXPECT_EQ(water.worlds.size(), 1u);
    // Three pads and the 33 chain segments share the pad model.
    EXPECT_EQ(pads.worlds.size(), size_t(3 + kTeshvanChainSegments));
}

TEST(TeshvanRides, SteeringMovesHalfAUnitAFrameWithin15) {
    struct Case {
        float side;
        int32_t stick;
        float want;
    };
    const Case cases[] = {{0.0f, -128, 0.5f}, {0.0f, 127, -0.5f}, {14.8f, -128, 15.0f}, {-15.0f, 127, -15.0f},
                          {3.0f, -12, 3.0f},  {3.0f, 12, 3.0f},   {3.0f, -13, 3.5f},    {3.0f, 13, 2.5f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(TeshvanSlideSteer(c.side, c.stick), c.want) << c.side << " " << c.stick;
}

TEST(TeshvanRides, TheSlideBoxStartsTheSlideAndItLaunchesAt2521) {
    auto stage = EnterAct(1);
    ASSERT_NE(stage, nullptr);
    Task* slide = FindTaskTeshvan(TeshvanSlideExec);
    ASSERT_NE(slide, nullptr);
    PlaceTeshvan({375.0f, 130.0f, 1700.0f});
    OneLogicStep(*stage);
    ASSERT_EQ(slide->work->mode, kSlideSliding);
    stage->Step(1);
    EXPECT_TRUE(PlayerTaskWorks[0]->mode == kTeshvanSlideAction ||
                PlayerTaskWorks[0]->subMode == kTeshvanSlideAction);
    float last = slide->work->scale.x;
    int frames = 0;
    while (slide->work->mode == kSlideSliding && frames < 2000) {
        OneLogicStep(*stage);
        if (slide->work->mode == kSlideSliding) last = slide->work->scale.x;
        ++frames;
    }
    ASSERT_EQ(slide->work->mode, kSlideLaunch);
    EXPECT_LT(last, kTeshvanSlideLaunchAt);
    EXPECT_GT(last, kTeshvanSlideLaunchAt - 7.0f);
}

TEST(TeshvanScenery, TheTurningCubeSnapsAtEveryQuarterTurnEvenWithoutAStop) {
    struct Case {
        uint16_t angle;
        int16_t speed;
        uint16_t want;
        bool snapped;
    };
    const Case cases[] = {{0x3F00, 0x200, 0x4000, true},   {0x4000, 0x200, 0x4200, false},
                          {0x4000, -0x200, 0x3E00, false}, {0x4100, -0x200, 0x4000, true},
                          {0xFF00, 0x300, 0x0000, true},   {0x1000, 0x200, 0x1200, false}};
    for (const Case& c : cases) {
        bool snapped = false;
        EXPECT_EQ(TeshvanTurnCubeStep(c.angle, c.speed, &snapped), c.want) << c.angle;
        EXPECT_EQ(snapped, c.snapped) << c.angle;
    }
    // A cube with stop time 0 passes every quarter on the frame it reaches it and never pauses.
    auto stage = EnterAct(1);
    ASSERT_NE(stage, nullptr);
    const VECTOR at{kTeshvanDarkHallCentre.x, kTeshvanDarkHallCentre.y + 40.0f, kTeshvanDarkHallCentre.z};
    Task* cube = CreateTask(kTaskFlagTaskWork, 3, TurnCubeLoad);
    ASSERT_NE(cube, nullptr);
    cube->work->position = at;
    cube->work->angle.x = 0x300;
    OneLogicStep(*stage); // the set-up
    int quarters = 0;
    for (int i = 0; i < 200; ++i) {
        PlaceTeshvan({at.x + 300.0f, at.y, at.z});
        OneLogicStep(*stage);
        EXPECT_EQ(cube->work->mode, 0);
        if ((cube->work->user0.u & 0x3FFF) == 0) ++quarters;
    }
    // 21 steps of 0x300 reach 0x3F00; the 22nd crosses the quarter and snaps onto it: one every 22 frames.
    EXPECT_EQ(quarters, 200 / 22);
}

} // namespace
