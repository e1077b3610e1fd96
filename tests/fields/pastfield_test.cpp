// The past field played headless through the stage harness: the entrances of its acts (an entrance an
// act does not have starts at entrance 0), the scene-change volume from act 0 to act 1 and one of
// another id that vanishes without moving the player, and the little villagers turning their heads.
#include "collision/camera.h"
#include "collision/landtable.h"
#include "content/past.h"
#include "data/fieldtables.h"
#include "fields/fieldentry.h"
#include "fields/past/pastfield.h"
#include "fields/past/pasthints.h"
#include "fields/past/pastprops.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/types.h"
#include "player/playertables.h"
#include "render/drawbackend.h"
#include "stageharness.h"
#include "stagemode.h"
#include "task.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;
using stageharness::TraceFrame;

constexpr int32_t kIntroFrames = 230;

TEST(PastField, EntrancesOfEachActAndUnknownOnesStartAtEntranceZero) {
    struct Case {
        int32_t act, entrance;
        VECTOR at;
        int32_t angleY;
    };
    const Case cases[] = {
        {0, 0, {0.0f, 10.0f, 1400.0f}, -0x4000},    {0, 1, {0.0f, 100.0f, -800.0f}, 0},
        {1, 0, {219.0f, -30.0f, 1777.0f}, -0x4000}, {2, 1, {0.0f, -71.0f, 820.0f}, -0x4000},
        {1, 5, {219.0f, -30.0f, 1777.0f}, -0x4000}, {0, 15, {0.0f, 10.0f, 1400.0f}, -0x4000},
    };
    Stage stage(StageSetup{.level = kPastLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    for (const Case& c : cases) {
        SetLevelAct(kPastLevel, c.act);
        SetEntrance(c.entrance);
        TaskWork w{};
        PastFieldEntranceStart(&w);
        EXPECT_EQ(w.position.x, c.at.x) << "act " << c.act << " entrance " << c.entrance;
        EXPECT_EQ(w.position.y, c.at.y) << "act " << c.act << " entrance " << c.entrance;
        EXPECT_EQ(w.position.z, c.at.z) << "act " << c.act << " entrance " << c.entrance;
        EXPECT_EQ(w.angle.y, c.angleY) << "act " << c.act << " entrance " << c.entrance;
    }
    SetLevelAct(kPastLevel, 0);
    SetEntrance(0);
}

// Walking from act 0's entrance into the scene change of id 0 gives act 1 at its entrance 0.
TEST(PastField, SceneChangeOfIdZeroTakesActZeroToActOne) {
    Stage stage(StageSetup{.level = kPastLevel, .act = 0, .character = 0, .pads = "230 0\n300 0 0 -128\n"});
    ASSERT_TRUE(stage.Ready());
    stage.StepLogicFrames(600);
    const std::vector<TraceFrame>& t = stage.Trace();
    size_t i = 0;
    while (i < t.size() && !t[i].player)
        ++i;
    ASSERT_LT(i, t.size());
    EXPECT_EQ(t[i].act, 0);
    EXPECT_NEAR(t[i].pos[0], 0.0f, 0.01f) << t[i].text;
    EXPECT_NEAR(t[i].pos[1], 10.0f, 0.5f) << t[i].text;
    EXPECT_NEAR(t[i].pos[2], 1400.0f, 0.01f) << t[i].text;
    while (i < t.size() && !(t[i].act == 1 && t[i].player))
        ++i;
    ASSERT_LT(i, t.size()) << "act 1 was never reached: " << t.back().text;
    EXPECT_EQ(t[i].level, kPastLevel);
    EXPECT_NEAR(t[i].pos[0], 219.0f, 0.01f) << t[i].text;
    EXPECT_NEAR(t[i].pos[1], -30.0f, 0.5f) << t[i].text;
    EXPECT_NEAR(t[i].pos[2], 1777.0f, 0.01f) << t[i].text;
}

// A scene change of another id goes on the player's first contact and changes nothing.
TEST(PastField, SceneChangeOfAnotherIdVanishesWithoutMovingThePlayer) {
    Stage stage(StageSetup{.level = kPastLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.StepLogicFrames(kIntroFrames);
    Task* volume = CreateTask(kTaskFlagTaskWork, 3, PastSceneChgLoad);
    ASSERT_NE(volume, nullptr);
    volume->work->position = PlayerTaskWorks[0]->position;
    volume->work->angle.x = 2;
    volume->work->scale = {20.0f, 20.0f, 0.0f};
    const VECTOR before = PlayerTaskWorks[0]->position;
    stage.StepLogicFrames(3);
    EXPECT_FALSE(IsTaskLive(volume)) << "it removed itself";
    stage.StepLogicFrames(60);
    EXPECT_EQ(GetGameState().level, kPastLevel);
    EXPECT_EQ(GetGameState().act & 0xFF, 0);
    EXPECT_EQ(stage.Trace().back().state, kStageModePlay);
    EXPECT_NEAR(PlayerTaskWorks[0]->position.x, before.x, 0.5f);
    EXPECT_NEAR(PlayerTaskWorks[0]->position.z, before.z, 0.5f);
}

// Act 1's water: one task; the first material of each water model steps through 56..69 every 2 frames
// and the sheet's V coordinates move 8 a frame and come back every 64 frames. Act 0 has no water task.
TEST(PastField, ActOneWaterStepsItsTexturesEveryTwoFramesAndItsVEverySixtyFour) {
    {
        Stage stage(StageSetup{.level = kPastLevel, .act = 0, .character = 0});
        ASSERT_TRUE(stage.Ready());
        stage.StepLogicFrames(kIntroFrames);
        EXPECT_EQ(PastFieldActTask(0), nullptr);
    }
    Stage stage(StageSetup{.level = kPastLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.StepLogicFrames(kIntroFrames);
    ASSERT_NE(PastFieldActTask(0), nullptr);
    const OBJECT* water = PastActObject(1, kPastWaterObjects[1]);
    const OBJECT* sheet = PastActObject(1, kPastScrollObject);
    ASSERT_NE(water, nullptr);
    ASSERT_NE(sheet, nullptr);
    std::vector<int32_t> textures, vs;
    for (int i = 0; i < 140; ++i) {
        textures.push_back(static_cast<int32_t>(water->model->materials[0].texture & 0xFFFF));
        vs.push_back(sheet->model->meshsets[0].uvs[5].v);
        stage.StepLogicFrames(1);
    }
    int changes = 0;
    for (size_t i = 1; i < textures.size(); ++i) {
        EXPECT_GE(textures[i], 56);
        EXPECT_LE(textures[i], 69);
        if (textures[i] == textures[i - 1]) continue;
        ++changes;
        EXPECT_EQ(textures[i], textures[i - 1] == 69 ? 56 : textures[i - 1] + 1) << "frame " << i;
        if (i >= 2) {
            EXPECT_EQ(textures[i - 1], textures[i - 2]) << "held 2 frames, frame " << i;
        }
    }
    EXPECT_GE(changes, 69);
    for (size_t i = 1; i + 64 < vs.size(); ++i) {
        EXPECT_EQ(vs[i + 64], vs[i]) << "frame " << i;
        EXPECT_TRUE(vs[i] - vs[i - 1] == -8 || vs[i] - vs[i - 1] == 504) << "frame " << i;
    }
}

// Act 2 lists thirteen villagers: the first twelve in list order live, and a cutscene's start hook
// run twice without an end between leaves one set of them.
TEST(PastField, ActTwoMakesTwelveOfItsThirteenVillagersInListOrder) {
    Stage stage(StageSetup{.level = kPastLevel, .act = 2, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.StepLogicFrames(kIntroFrames);
    int32_t count = 0;
    const PastHintActorEntry* entries = PastHintActorEntries(2, &count);
    ASSERT_EQ(count, 13);
    ASSERT_EQ(PastHintActorCount(), kPastMaxHintActors);
    for (int32_t n = 0; n < kPastMaxHintActors; ++n)
        EXPECT_EQ(PastHintActor(n)->work->position.x, entries[n].x) << "actor " << n;
    std::vector<Task*> first;
    for (int32_t n = 0; n < kPastMaxHintActors; ++n)
        first.push_back(PastHintActor(n));
    PastFieldEventStart();
    PastFieldEventStart();
    EXPECT_EQ(PastHintActorCount(), kPastMaxHintActors);
    stage.StepLogicFrames(2);
    EXPECT_EQ(PastHintActorCount(), kPastMaxHintActors);
    PastFieldEventEnd();
    EXPECT_EQ(PastHintActorCount(), 0);
    for (Task* t : first)
        EXPECT_FALSE(IsTaskLive(t)) << "an actor of the first set outlived the hooks";
}

// The tree falls once a player comes within 20: half a frame of its fall a frame, down on the 58th.
TEST(PastField, FallTreeFallsWhenAPlayerComesNear) {
    Stage stage(StageSetup{.level = kPastLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.StepLogicFrames(kIntroFrames);
    const VECTOR p = PlayerTaskWorks[0]->position;
    Task* tree = CreateTask(kTaskFlagTaskWork, 3, PastFallTreeLoad);
    ASSERT_NE(tree, nullptr);
    tree->work->position = {p.x + 40.0f, p.y, p.z};
    stage.StepLogicFrames(5);
    EXPECT_EQ(tree->work->mode, 1) << "standing while nobody is near";
    tree->work->position = {p.x + 10.0f, p.y, p.z};
    stage.StepLogicFrames(1);
    ASSERT_EQ(tree->work->mode, 2);
    int frames = 0;
    while (tree->work->mode == 2 && frames < 100) {
        stage.StepLogicFrames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 58);
    EXPECT_FLOAT_EQ(tree->work->user1.f, kPastFallenFrame);
    FreeTask(tree);
}

// Keeps the world matrix of every draw of one model.
class ModelWorlds final : public DrawBackEnd {
  public:
    void Submit(const DrawCall& call) override {
        if (call.op == DrawOp::Model && call.object == model) worlds.push_back(call.world);
    }
    const MODEL* model = nullptr;
    std::vector<MATRIX> worlds;
};

// The world matrix of an actor's drawn head under camera angles `camera`, the actor put 100 ahead of
// the view.
std::vector<MATRIX> HeadDraws(Task* actor, const OBJECT* head, ANGLE3 camera) {
    ModelWorlds capture;
    capture.model = head->model;
    DrawBackEnd* previous = SetDrawBackEnd(&capture);
    CameraTaskWork->angle = camera;
    const VECTOR p = actor->work->position;
    hxPushCurrentMatrix();
    hxUnitMatrix(hxCurrentMatrix());
    hxTranslate(nullptr, -p.x, -p.y, 100.0f - p.z);
    actor->display(actor);
    hxPopMatrix1();
    SetDrawBackEnd(previous);
    return capture.worlds;
}

// The little villagers (id -2) turn their head node by the camera's angles: about Y unless the camera's
// Y angle is 0, about X by its X angle + 0x8000 unless that angle is -0x8000. The others' heads stay.
TEST(PastField, LittleVillagersTurnTheirHeadsTowardTheCamera) {
    Stage stage(StageSetup{.level = kPastLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.StepLogicFrames(kIntroFrames);
    Task* little = nullptr;
    for (int32_t n = 0; n < PastHintActorCount() && little == nullptr; ++n)
        if (PastActors[PastHintActor(n)->work->subMode].id == -2) little = PastHintActor(n);
    ASSERT_NE(little, nullptr) << "act 1 places little villagers";
    const OBJECT* head = PastActors[little->work->subMode].headNode;
    ASSERT_NE(head, nullptr);
    ASSERT_NE(CameraTaskWork, nullptr);
    ASSERT_EQ(TexListNotReady(PastActors[little->work->subMode].texList), 0)
        << "the level's texture row loads the villagers' list";
    const ANGLE3 saved = CameraTaskWork->angle;
    const std::vector<MATRIX> still = HeadDraws(little, head, {-0x8000, 0, 0});
    ASSERT_EQ(still.size(), 1u);
    struct Case {
        ANGLE3 camera;
        int32_t turnY, tiltX; // 0: none
    };
    const Case cases[] = {{{-0x8000, 0x2000, 0}, 0x2000, 0},
                          {{0x1000, 0, 0}, 0, 0x9000},
                          {{0x1000, -0x3000, 0}, -0x3000, 0x9000}};
    for (const Case& c : cases) {
        MATRIX want = still[0];
        if (c.turnY != 0) hxRotateY(&want, c.turnY);
        if (c.tiltX != 0) hxRotateX(&want, c.tiltX);
        const std::vector<MATRIX> got = HeadDraws(little, head, c.camera);
        ASSERT_EQ(got.size(), 1u);
        for (int r = 0; r < 4; ++r)
            for (int k = 0; k < 4; ++k)
                EXPECT_NEAR(got[0].m[r][k], want.m[r][k], 1e-4f) << c.camera.x << " " << c.camera.y;
    }
    for (int32_t n = 0; n < PastHintActorCount(); ++n) {
        const PastActorRecord& kind = PastActors[PastHintActor(n)->work->subMode];
        if (kind.id != -2) {
            EXPECT_EQ(kind.headNode, nullptr) << "only the little ones turn";
        }
    }
    CameraTaskWork->angle = saved;
}

// The lands of the jungle's and the past's acts come with their textures loaded.
TEST(PastField, TheFieldsLandsHaveTheirTextures) {
    const int32_t cases[][2] = {{33, 0}, {kPastLevel, 0}, {kPastLevel, 1}, {kPastLevel, 2}};
    for (const auto& c : cases) {
        Stage stage(StageSetup{.level = c[0], .act = c[1], .character = 0});
        ASSERT_TRUE(stage.Ready());
        stage.StepLogicFrames(kIntroFrames);
        const LANDTABLE* land = GetCurrentLandTable();
        ASSERT_NE(land, nullptr) << c[0] << "/" << c[1];
        EXPECT_EQ(TexListNotReady(land->texList), 0) << c[0] << "/" << c[1];
    }
}

TEST(PastField, AmbientTonesClampToTheSeven) {
    const int32_t cases[][2] = {{0, 1100}, {3, 1106}, {6, 1112}, {7, 1112}, {-1, 1100}, {100, 1112}};
    for (const auto& c : cases)
        EXPECT_EQ(PastToneSound(c[0]), c[1]) << "tone " << c[0];
}

TEST(PastField, PauseMapMarkerFollowsEachMapsPlacement) {
    const struct {
        int32_t act;
        float x, z;
        bool shown;
        float screenX, screenY;
    } cases[] = {
        {0, 100.0f, 1000.0f, true, 0.101f * 100.0f + 323.0f, 0.103f * 1000.0f + 227.0f},
        {1, -200.0f, 1500.0f, true, 0.137f * -200.0f + 321.0f, 0.129f * 1500.0f + 195.0f},
        {1, -200.0f, 1600.0f, true, 328.0f, 404.0f}, // the far shore's fixed point
        {2, 0.0f, 0.0f, false, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        float x = 0.0f, y = 0.0f;
        ASSERT_EQ(PastFieldMapMarker(c.act, c.x, c.z, &x, &y), c.shown) << "act " << c.act;
        if (!c.shown) continue;
        EXPECT_FLOAT_EQ(x, c.screenX) << "act " << c.act << " z " << c.z;
        EXPECT_FLOAT_EQ(y, c.screenY) << "act " << c.act << " z " << c.z;
    }
}

TEST(PastField, TheBurningNightHoldsAPlayerWhoKeepsWalking) {
    // Act 2 is entered only from story scenes: its start here, then the stick held forward for a minute.
    Stage stage(StageSetup{.level = kPastLevel, .act = 2, .character = 0, .pads = "220 0\n3600 0 0 -128\n"});
    ASSERT_TRUE(stage.Ready());
    stage.Step(3820);
    for (const TraceFrame& f : stage.Trace()) {
        if (f.player) {
            ASSERT_GT(f.pos[1], -1000.0f) << "fell out of the land: " << f.text;
        }
    }
    ASSERT_TRUE(stage.Last().player);
    EXPECT_EQ(stage.Last().level, kPastLevel) << stage.Last().text;
    EXPECT_LT(-stage.Last().speed[1], 0.1f) << "standing: " << stage.Last().text;
}

} // namespace
