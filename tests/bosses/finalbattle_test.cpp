// The final battle on the flooded city (level 19) played headless as Torvo from the debug select's entry:
// the opening to the fight, the ring drain, the attacks in front of the boss, a fast launch from the live
// path into the head and a slow one that costs nothing, the sinking floor once the final form is lost,
// the hit sequence, a mode left mid-script, the knock-back route and the city's panel and waterfall.
#include "bossharness.h"
#include "stageharness.h"

#include "Advertise/debugselect.h"
#include "Advertise/gamestatus.h"
#include "bosses/altformeffects.h"
#include "bosses/bossevents.h"
#include "bosses/bossstate.h"
#include "bosses/finalbattle.h"
#include "bosses/finalbattlepaths.h"
#include "bosses/finalboss.h"
#include "bosses/finalcity.h"
#include "content/finalbattleart.h"
#include "content/finalbattletex.h"
#include "content/modelkit.h"
#include "lib3d/drawstate.h"
#include "objects/pathsample.h"
#include "player/player.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "render/drawbackend.h"
#include "task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int32_t kFinalbattleEntry = 42;
constexpr int32_t kFinalbattleTorvo = 0;
constexpr char kStickForward[] = "30 0\n20000 0 0 -127\n";

class FinalBattle : public ::testing::Test {
  protected:
    void Start(const char* pads = "", int32_t act = 0) {
        const DebugStageEntry& entry = GetDebugStageEntry(kFinalbattleEntry);
        ASSERT_EQ(entry.level, kNyru7Level);
        stageharness::StageSetup setup;
        setup.level = entry.level;
        setup.act = act;
        setup.character = kFinalbattleTorvo;
        setup.pads = pads;
        stage_ = std::make_unique<stageharness::Stage>(setup);
        ASSERT_TRUE(stage_->Ready());
    }
    void Step(int32_t frames) { bossharness::StepAtLogicSteps(*stage_, frames, 1); }
    bool StepUntil(const std::function<bool()>& done, int32_t limit) {
        for (int32_t i = 0; i < limit; ++i) {
            if (done()) return true;
            Step(1);
        }
        return done();
    }
    static int32_t State() {
        const Task* d = GetNyru7Director();
        return d != nullptr ? d->work->mode : -1;
    }
    static Nyru7Body* Body() { return GetNyru7Body(GetNyru7BodyTask()); }
    static TaskWork* BossWork() {
        Task* t = GetNyru7BodyTask();
        return t != nullptr ? t->work : nullptr;
    }
    void ToFight() {
        ASSERT_TRUE(StepUntil([] { return State() == kNyru7DirFight; }, 1500));
    }
    // Keeps player 1 out of the attacks: far behind the boss.
    static void Behind() {
        const TaskWork* b = BossWork();
        bossharness::PlacePlayer1({b->position.x, 0.0f, b->position.z - 600.0f});
    }
    static const PathRecord* Path(int32_t k) { return GetNyru7ActPaths(0)[k]; }
    // Puts player 1 at the first point of path k with the forward speed.
    static void AtPathStart(int32_t k, float speed) {
        const VECTOR& first = Path(k)->points[0].position;
        bossharness::PlacePlayer1({first.x, 0.0f, first.z + 20.0f});
        if (PlayerWork* pw = GetPlayerWork(0)) pw->localSpeed = VECTOR{speed, 0.0f, 0.0f};
    }

    std::unique_ptr<stageharness::Stage> stage_;
};

TEST_F(FinalBattle, TheOpeningRunsStates1To7AndTheRingsFallOneEvery60Frames) {
    Start(kStickForward);
    ToFight();
    std::vector<int32_t> states;
    for (const stageharness::TraceFrame& t : stage_->Trace())
        if (t.boss && (states.empty() || states.back() != t.bossWord)) states.push_back(t.bossWord);
    const std::vector<int32_t> want{kNyru7DirTitle, kNyru7DirIntro, kNyru7DirHold, kNyru7DirFight};
    EXPECT_TRUE(std::search(states.begin(), states.end(), want.begin(), want.end()) != states.end());
    EXPECT_EQ(stage_->Last().rings, 50);
    EXPECT_EQ(stage_->Last().bossGauge, 6.0f);
    const PlayerWork* pw = GetPlayerWork(0);
    ASSERT_NE(pw, nullptr);
    EXPECT_NE(pw->upgrades & kUpgradeAlternateForm, 0) << "the fight is fought in the final form";
    // Running at the boss in front of it: the rings drain and its attacks come.
    bool attacked[6] = {};
    for (int32_t i = 0; i < 600; ++i) {
        Step(1);
        const stageharness::TraceFrame& t = stage_->Last();
        if (t.bossMode >= kNyru7ModeBeam && t.bossMode <= kNyru7ModeOrbs) attacked[t.bossMode] = true;
    }
    EXPECT_EQ(stage_->Last().rings, 40);
    EXPECT_TRUE(attacked[kNyru7ModeBeam] || attacked[kNyru7ModeSpears] || attacked[kNyru7ModeOrbs]);
}

TEST_F(FinalBattle, ItsListsAreLoadedAndTheBodysFourSlotsRunTheirFrameTables) {
    Start();
    ToFight();
    const Nyru7Art* art = GetNyru7Art();
    EXPECT_EQ(TexListNotReady(art->objectList), 0) << "the level's list";
    EXPECT_EQ(TexListNotReady(art->bodyList), 0) << "the body's list";
    EXPECT_EQ(TexListNotReady(art->wakeList), 0) << "the final form's list";
    for (const TEXLIST* list : {art->breath, art->waterExpPatch, art->waterExp, art->deadPatch})
        EXPECT_EQ(TexListNotReady(list), 0) << "the fight's lists";
    const TEXLIST* list = art->bodyList;
    auto frame = [list](int32_t k, int32_t f) {
        return list->textures[kNyru7BodyFrameTables + k * kNyru7BodyAnimFrames + f].texaddr;
    };
    std::vector<int32_t> seen;
    for (int32_t i = 0; i < 16; ++i) {
        Step(1);
        const Nyru7Body* r = Body();
        ASSERT_NE(r, nullptr);
        for (int32_t k = 0; k < 4; ++k) {
            EXPECT_EQ(list->textures[kNyru7BodyAnimSlots[k]].texaddr, frame(k, r->body.textureImage));
            // The opening body gave the slots their own textures back before this one kept them.
            for (int32_t f = 0; f < kNyru7BodyAnimFrames; ++f)
                EXPECT_NE(r->savedSlots[k], frame(k, f));
        }
        if (seen.empty() || seen.back() != r->body.textureImage) seen.push_back(r->body.textureImage);
    }
    EXPECT_GE(seen.size(), 4u) << "a frame every fourth frame";
}

// Records the models drawn while it is the back end (passing every call on). A sorted draw reaches the
// back end from the late queue as copies of the model that hold one polygon set (or one polygon) each and
// share its points: a model counts as drawn when it or such a copy is.
class ModelDraws final : public DrawBackEnd {
  public:
    ModelDraws() : next_(SetDrawBackEnd(this)) {}
    ~ModelDraws() override { SetDrawBackEnd(next_); }
    ModelDraws(const ModelDraws&) = delete;
    ModelDraws& operator=(const ModelDraws&) = delete;
    void Submit(const DrawCall& call) override {
        if (call.op == DrawOp::Model && call.object != nullptr) {
            const auto* m = static_cast<const MODEL*>(call.object);
            models_.push_back(m);
            points_.push_back(m->points);
            if (m->meshsetCount == 1 && m->meshsets != nullptr && m->meshsets[0].count == 1)
                singles_.push_back(m->points);
        }
        if (next_ != nullptr) next_->Submit(call);
    }
    bool Drew(const MODEL* model) const {
        return std::find(models_.begin(), models_.end(), model) != models_.end() ||
               std::find(points_.begin(), points_.end(), model->points) != points_.end();
    }
    // Drawn from the late queue as a copy, never as the model itself.
    bool DrewOnlyCopies(const MODEL* model) const {
        return Drew(model) && std::find(models_.begin(), models_.end(), model) == models_.end();
    }
    // Copies of one polygon each.
    int32_t SinglePolygons(const MODEL* model) const {
        return int32_t(std::count(singles_.begin(), singles_.end(), model->points));
    }

  private:
    DrawBackEnd* next_;
    std::vector<const void*> models_;
    std::vector<const VECTOR*> points_;
    std::vector<const VECTOR*> singles_;
};

TEST_F(FinalBattle, InTheFightTheBodyDrawsItsRoundedNodesAndTheSeaIsDrawn) {
    Start(kStickForward);
    ToFight();
    ModelDraws draws;
    Step(2);
    const Nyru7Art* art = GetNyru7Art();
    int32_t drawn = 0, sorted = 0, nodes = 0;
    for (int32_t i = 0; i < kNyru7BodyNodeCount; ++i)
        if (const OBJECT* n = TreeNodeAt(art->body, i); n != nullptr && n->model != nullptr) {
            ++nodes;
            EXPECT_EQ(n->model->materialCount, 1) << "node " << i << " is rounded, not a box";
            if (draws.Drew(n->model)) ++drawn;
            if (draws.DrewOnlyCopies(n->model)) ++sorted;
        }
    EXPECT_EQ(nodes, kNyru7BodyNodeCount);
    EXPECT_GE(drawn, kNyru7BodyNodeCount - 4) << "all but the hidden nodes";
    EXPECT_EQ(sorted, drawn) << "the body goes through the late queue, sorted by polygon set";
    // The first spinning part (node 33) is drawn once more, one late entry per polygon.
    const MODEL* spinning = TreeNodeAt(art->body, 33)->model;
    EXPECT_GT(draws.SinglePolygons(spinning), 8) << "the spinning part, sorted by polygon";
    EXPECT_TRUE(draws.Drew(art->sea->child->model)) << "the sea";
}

TEST_F(FinalBattle, FromBehindTheBossNeverAttacksAndInPhaseOneItDecidesEvery60Frames) {
    Start();
    ToFight();
    for (int32_t i = 0; i < 200; ++i) {
        Behind();
        Step(1);
        ASSERT_EQ(BossWork()->mode, kNyru7ModeIdle) << stage_->Last().text;
    }
    // In front, 3000 to 4000 away: the countdown runs from 60 each time it fires.
    TaskWork* b = BossWork();
    Nyru7Body* r = Body();
    r->attackCountdown = 1;
    bossharness::PlacePlayer1({b->position.x, 0.0f, b->position.z + 3500.0f});
    Nyru7ChooseAttack();
    EXPECT_EQ(r->attackCountdown, 60);
    EXPECT_NE(BossState.requestedMode, kNyru7ModeIdle);
    Nyru7BattleBlock.phase = 1;
    r->attackCountdown = 1;
    BossState.requestedMode = kNyru7ModeIdle;
    Nyru7ChooseAttack();
    EXPECT_EQ(r->attackCountdown, 0) << "the second phase decides on every idle frame";
}

TEST_F(FinalBattle, AFastLaunchFromTheLivePathFliesIntoTheHeadAndCostsTwoPoints) {
    Start(kStickForward);
    ToFight();
    // A path launches only after 300 live frames; the other paths are never live at this position.
    EXPECT_EQ(Nyru7IsPathActive(0), 1);
    EXPECT_EQ(Nyru7IsPathActive(1), 0);
    for (int32_t i = 0; i < 290; ++i) {
        Behind();
        Step(1);
    }
    // As fast as an acceleration panel sends him (the ride climbs against gravity without control).
    AtPathStart(1, 25.0f);
    Step(2);
    EXPECT_EQ(State(), kNyru7DirFight) << "not yet live for 300 frames";
    Step(10);
    AtPathStart(1, 25.0f);
    ASSERT_TRUE(StepUntil([] { return State() == kNyru7DirRide; }, 30));
    float top = 0.0f;
    ASSERT_TRUE(StepUntil(
        [&top] {
            top = std::max(top, PlayerTaskWorks[0]->position.y);
            return State() == kNyru7DirFly;
        },
        900))
        << stage_->Last().text;
    EXPECT_GT(top, 600.0f) << "he rode up path 1";
    ASSERT_TRUE(StepUntil([] { return State() == kNyru7DirHitCameraA; }, 300)) << stage_->Last().text;
    Step(1);
    EXPECT_EQ(stage_->Last().bossGauge, 4.0f);
    EXPECT_EQ(BossWork()->mode, kNyru7ModeHit);
}

TEST_F(FinalBattle, ASlowLaunchCostsNothingAndTheBossRisesAtTheNextPosition) {
    Start();
    ToFight();
    for (int32_t i = 0; i < 300; ++i) {
        Behind();
        Step(1);
    }
    AtPathStart(1, 0.0f);
    ASSERT_TRUE(StepUntil([] { return State() == kNyru7DirRide; }, 30));
    // The speed that decides is the one he entered with (0 + 5), however fast he is at the top.
    ASSERT_TRUE(StepUntil([] { return State() == kNyru7DirSlow; }, 3000)) << stage_->Last().text;
    ASSERT_TRUE(StepUntil([] { return State() == kNyru7DirAppear || State() == kNyru7DirRise; }, 2000))
        << stage_->Last().text;
    EXPECT_EQ(Nyru7BattleBlock.arenaIndex, 1);
    EXPECT_EQ(Body()->body.hitPoints, 6.0f);
    Step(3);
    EXPECT_EQ(BossWork()->position.x, Nyru7BossPosition(1).x);
}

TEST_F(FinalBattle, AtNoRingsTheFormEndsOnceAndTheFloorSinksUntilOneDeath) {
    Start();
    ToFight();
    Behind();
    ResetRings();
    Step(1);
    EXPECT_EQ(Nyru7BattleBlock.ringsOut, 1);
    Task* floor = nullptr;
    for (Task* t = FirstTaskOfLevel(0); t != nullptr; t = t->next)
        if (t->exec == Nyru7WaterFloorExec) floor = t;
    ASSERT_NE(floor, nullptr);
    ASSERT_TRUE(StepUntil([floor] { return floor->work->mode == kNyru7FloorSink; }, 200))
        << stage_->Last().text;
    const float y0 = floor->work->position.y;
    Step(10);
    EXPECT_NEAR(floor->work->position.y, y0 - 1.0f, 0.2f);
    ASSERT_TRUE(StepUntil([floor] { return floor->work->position.y < -10.0f; }, 200));
    Step(30);
    EXPECT_EQ(Nyru7BattleBlock.floorKilled, 1);
}

TEST_F(FinalBattle, ActOneHasNeitherFloorNorBoss) {
    Start("", 1);
    Step(60);
    EXPECT_EQ(GetNyru7BodyTask(), nullptr);
    EXPECT_EQ(CountTasksWithExec(Nyru7WaterFloorExec), 0);
    EXPECT_EQ(GetNyru7Director(), nullptr);
}

TEST_F(FinalBattle, HitRowsWithWaitZeroRunInTheFrameOfTheRowBefore) {
    Start();
    ToFight();
    Behind();
    const OBJECT* body = GetNyru7Art()->body;
    auto hidden = [body](int32_t node) {
        const OBJECT* n = body;
        // Depth-first walk to node `node`.
        std::vector<const OBJECT*> stack{body};
        int32_t i = 0;
        while (!stack.empty()) {
            n = stack.back();
            stack.pop_back();
            if (i++ == node) return (n->flags & 0x8) != 0;
            if (n->sibling != nullptr) stack.push_back(n->sibling);
            if (n->child != nullptr) stack.push_back(n->child);
        }
        return false;
    };
    BossRequestMode(kNyru7ModeHit);
    Step(2); // the request applies at the end of the body's frame, then the first rows run
    EXPECT_TRUE(hidden(15) && hidden(19) && hidden(17)) << "rows 0 to 2 in one frame";
    EXPECT_FALSE(hidden(18));
    Step(7);
    EXPECT_FALSE(hidden(18));
    Step(1);
    EXPECT_TRUE(hidden(18) && hidden(20) && hidden(21)) << "rows 3 to 5 after the wait of 8";
    ASSERT_TRUE(StepUntil([] { return BossWork()->mode == kNyru7ModeBroken; }, 400));
}

// Records the 3D sprites drawn from one texture list: the frame of each and whether it was added.
class SpriteDraws final : public DrawBackEnd {
  public:
    explicit SpriteDraws(const TEXLIST* list) : list_(list), next_(SetDrawBackEnd(this)) {}
    ~SpriteDraws() override { SetDrawBackEnd(next_); }
    SpriteDraws(const SpriteDraws&) = delete;
    SpriteDraws& operator=(const SpriteDraws&) = delete;
    void Submit(const DrawCall& call) override {
        if (call.op == DrawOp::Sprite3D && call.object != nullptr &&
            static_cast<const SpriteRecord*>(call.object)->texList == list_) {
            frames_.push_back(call.args[0]);
            if (call.state.blendMode[0] != 10 || call.state.blendMode[1] != 10) ++notAdded_;
        }
        if (next_ != nullptr) next_->Submit(call);
    }
    bool Any(int32_t first, int32_t end) const {
        return std::any_of(frames_.begin(), frames_.end(), [&](int32_t f) { return f >= first && f < end; });
    }
    int32_t notAdded() const { return notAdded_; }

  private:
    const TEXLIST* list_;
    DrawBackEnd* next_;
    std::vector<int32_t> frames_;
    int32_t notAdded_ = 0;
};

TEST_F(FinalBattle, TheHitsPuffsSparkFlashesAndTheAmbientBubblesAreAdditiveSprites) {
    Start();
    ToFight();
    Behind();
    SpriteDraws sprites(GetNyru7Art()->waterExp);
    Nyru7BattleBlock.bubblesOn = 1;
    BossRequestMode(kNyru7ModeHit);
    Step(90);
    EXPECT_TRUE(sprites.Any(0, kNyru7PuffFrames)) << "the bursts' puffs";
    EXPECT_TRUE(sprites.Any(kNyru7FlashFirst, kNyru7FlashFirst + kNyru7FlashFrames)) << "the sparks' flashes";
    EXPECT_TRUE(sprites.Any(kNyru7BubbleFirst, kNyru7BubbleFirst + kNyru7BubbleLooks)) << "the bubbles";
    EXPECT_EQ(sprites.notAdded(), 0) << "every one drawn with blend 10, 10";
}

// Counts, display frame by display frame, the 3D sprites drawn from one texture list with frames in a range.
class SpriteFrames final : public DrawBackEnd {
  public:
    SpriteFrames(const TEXLIST* list, int32_t first, int32_t end)
        : list_(list), first_(first), end_(end), next_(SetDrawBackEnd(this)) {}
    ~SpriteFrames() override { SetDrawBackEnd(next_); }
    SpriteFrames(const SpriteFrames&) = delete;
    SpriteFrames& operator=(const SpriteFrames&) = delete;
    void Submit(const DrawCall& call) override {
        if (call.op == DrawOp::ClearTargets) counts_.push_back(0);
        if (call.op == DrawOp::Sprite3D && call.object != nullptr &&
            static_cast<const SpriteRecord*>(call.object)->texList == list_) {
            if (call.args[0] < first_ || call.args[0] >= end_) ++outside_;
            if (call.state.blendMode[0] != 10 || call.state.blendMode[1] != 10) ++notAdded_;
            if (counts_.empty()) counts_.push_back(0);
            ++counts_.back();
        }
        if (next_ != nullptr) next_->Submit(call);
    }
    const std::vector<int32_t>& counts() const { return counts_; }
    int32_t outside() const { return outside_; }
    int32_t notAdded() const { return notAdded_; }

  private:
    const TEXLIST* list_;
    int32_t first_, end_;
    DrawBackEnd* next_;
    std::vector<int32_t> counts_;
    int32_t outside_ = 0, notAdded_ = 0;
};

TEST_F(FinalBattle, TheBeamBreaksIntoAParticleEveryTenUnitsThatPlaysOnceAsAdditiveSprites) {
    Start();
    ToFight();
    TaskWork* b = BossWork();
    bossharness::PlacePlayer1({b->position.x + 800.0f, 0.0f, b->position.z + 800.0f});
    Nyru7BattleBlock.autoAttack = 0;
    // The break's frames: breath list 9 to 18.
    SpriteFrames breaks(GetNyru7Art()->breath, 9, 19);
    BossRequestMode(kNyru7ModeBeam);
    ASSERT_TRUE(StepUntil([b] { return b->mode == kNyru7ModeBeam && b->subMode == kNyru7BeamEnd; }, 300));
    const Nyru7Beam* beam = GetNyru7Beam(Body()->beam);
    ASSERT_NE(beam, nullptr);
    const auto particles = static_cast<int32_t>(beam->length / 10.0f);
    ASSERT_GT(particles, 10);
    Step(60);
    // Every particle draws in every frame until the last has played its ten frames at 0.2 to 0.3 a frame:
    // 34 to 50 frames, and nothing after.
    const std::vector<int32_t>& counts = breaks.counts();
    const auto first = std::find_if(counts.begin(), counts.end(), [](int32_t n) { return n > 0; });
    ASSERT_NE(first, counts.end()) << "the break is drawn";
    EXPECT_EQ(*first, particles) << "one particle per 10 units of the beam's length";
    const auto last = std::find(first, counts.end(), 0);
    ASSERT_NE(last, counts.end()) << "the break ends";
    EXPECT_TRUE(std::all_of(first, last, [particles](int32_t n) { return n == particles; }));
    EXPECT_GE(last - first, 34);
    EXPECT_LE(last - first, 51);
    EXPECT_TRUE(std::all_of(last, counts.end(), [](int32_t n) { return n == 0; })) << "its task is gone";
    EXPECT_EQ(breaks.outside(), 0) << "frames 9 to 18 of the breath list";
    EXPECT_EQ(breaks.notAdded(), 0) << "added to what is below";
}

TEST_F(FinalBattle, ABeamLeftMidScriptIsDestroyedAndTheArenaAngleComesBack) {
    Start();
    ToFight();
    TaskWork* b = BossWork();
    bossharness::PlacePlayer1({b->position.x + 800.0f, 0.0f, b->position.z + 800.0f});
    Nyru7BattleBlock.autoAttack = 0;
    BossRequestMode(kNyru7ModeBeam);
    ASSERT_TRUE(StepUntil([b] { return b->mode == kNyru7ModeBeam && b->subMode == kNyru7BeamGrow; }, 200));
    Nyru7Body* r = Body();
    ASSERT_NE(r->beam, nullptr);
    EXPECT_NE(b->angle.y, Nyru7BattleBlock.savedAngleY) << "it turned towards the player";
    Task* beam = r->beam;
    BossRequestMode(kNyru7ModeIdle);
    Step(1);
    EXPECT_EQ(b->mode, kNyru7ModeIdle);
    EXPECT_EQ(r->beam, nullptr);
    Step(1);
    EXPECT_FALSE(IsTaskLive(beam) != 0 && GetNyru7Beam(beam) != nullptr) << "the beam task is gone";
    EXPECT_EQ(b->angle.y, Nyru7BattleBlock.savedAngleY);
}

TEST_F(FinalBattle, TheCutsceneBeamGrowsUpToTheLimitItsRequestLeaves) {
    Start();
    ToFight();
    ASSERT_EQ(BossState.trackedBoss, BossWork());
    // From behind the boss makes no request of its own.
    Behind();
    ASSERT_TRUE(StepUntil(
        [] {
            Behind();
            return BossWork()->mode == kNyru7ModeIdle;
        },
        600));
    EventBossSetMode16(120.0f);
    EXPECT_EQ(Nyru7BeamLimit(BossWork()), 120.0f);
    float longest = 0.0f;
    for (int32_t i = 0; i < 400 && (i == 0 || Body()->beam != nullptr || longest == 0.0f); ++i) {
        Behind();
        Step(1);
        if (const Nyru7Beam* beam = GetNyru7Beam(Body()->beam)) longest = std::max(longest, beam->length);
    }
    EXPECT_EQ(longest, 120.0f);
}

TEST_F(FinalBattle, TheWaterSurfaceRunsItsFrames98To111) {
    Start();
    const OBJECT* tile = GetNyru7Art()->surface;
    while (tile != nullptr && tile->model == nullptr)
        tile = tile->child;
    ASSERT_NE(tile, nullptr);
    const MODEL* surface = tile->model;
    ASSERT_GT(surface->materialCount, 0u);
    Step(5);
    std::vector<uint32_t> frames;
    for (int32_t i = 0; i < 30; ++i) {
        Step(1);
        frames.push_back(surface->materials[0].texture & 0xFFFF);
    }
    for (uint32_t f : frames) {
        EXPECT_GE(f, 98u);
        EXPECT_LE(f, 111u);
    }
    // Each frame the next one, 111 followed by 98.
    for (size_t i = 1; i < frames.size(); ++i)
        EXPECT_EQ(frames[i], frames[i - 1] == 111u ? 98u : frames[i - 1] + 1) << i;
}

TEST(FinalBattleRoute, PlayerOneIsPushedBackAlongTheStreetOrTowardsIt) {
    // On the street x = 33 from z -8010 to -847 (arena index 0 uses points 0 to 7): pushed back along it.
    const int32_t along = Nyru7KnockBackAngle({40.0f, 0.0f, -5000.0f}, 0);
    EXPECT_NEAR(along, 0xC000, 2) << "the street runs towards +z; back along it is -z";
    // 500 off to the side: pushed towards the street (-x).
    const int32_t towards = Nyru7KnockBackAngle({533.0f, 0.0f, -5000.0f}, 0);
    EXPECT_NEAR(towards, 0x8000, 2);
}

TEST(FinalBattleCity, ThePanelsLayoutValuesAreClampedAndNonPositiveOnesGiveNothing) {
    struct Case {
        float scaleX, scaleY, accel, frames;
    };
    const Case cases[] = {
        {0.0f, 0.0f, 10.0f, 60.0f},
        {-10.0f, -60.0f, 0.0f, 0.0f},
        {-25.0f, -100.0f, 0.0f, 0.0f},
        {5.0f, 100000.0f, 15.0f, kNyru7PanelMaxFrames},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Nyru7PanelAcceleration(c.scaleX), c.accel) << c.scaleX;
        EXPECT_EQ(Nyru7PanelDisableTime(c.scaleY), c.frames) << c.scaleY;
    }
}

TEST_F(FinalBattle, AWaterfallWithIntervalNSplashesEveryNPlus2Frames) {
    Start();
    Step(5);
    Task* fall = CreateTask(kTaskFlagTaskWork, 3, Nyru7FallExec);
    ASSERT_NE(fall, nullptr);
    fall->work->position = PlayerTaskWorks[0]->position;
    fall->work->angle.z = 5;
    std::vector<uint32_t> at;
    for (uint32_t frame = 0; frame < 60; ++frame) {
        Step(1);
        if (fall->work->user1.i == -1) at.push_back(frame);
    }
    ASSERT_GE(at.size(), 3u);
    for (size_t i = 1; i < at.size(); ++i)
        EXPECT_EQ(at[i] - at[i - 1], 7u);
}

} // namespace

namespace {

TEST_F(FinalBattle, APanelOnTheStreetSendsPlayerOneOnFasterWithoutInput) {
    Start();
    ToFight();
    Task* panel = nullptr;
    ASSERT_TRUE(StepUntil(
        [&panel] {
            for (int32_t level = 0; level < 8 && panel == nullptr; ++level)
                for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
                    if (t->exec == Nyru7AxelPanelExec) panel = t;
            return panel != nullptr;
        },
        200));
    PlayerWork* pw = GetPlayerWork(0);
    const VECTOR at = panel->work->position;
    ASSERT_TRUE(StepUntil(
        [&] {
            bossharness::PlacePlayer1(at);
            return pw->noInputTimer > 0;
        },
        120))
        << stage_->Last().text;
    EXPECT_GE(pw->localSpeed.x, 14.0f);
    EXPECT_EQ(panel->work->value, 60u) << "the cooldown is the no-input time";
    // It sends him on along the street towards the boss (-z), not off its side.
    const VECTOR from = PlayerTaskWorks[0]->position;
    Step(20);
    const VECTOR to = PlayerTaskWorks[0]->position;
    EXPECT_LT(to.z - from.z, -150.0f) << stage_->Last().text;
    EXPECT_LT(std::fabs(to.x - from.x), 30.0f) << stage_->Last().text;
}

} // namespace

namespace {

TEST_F(FinalBattle, LosingTheFinalFormRemovesTheWakeAndItsSound) {
    Start(kStickForward);
    ToFight();
    Task* wake = CreateTask(kTaskFlagTaskWork, 2, Nyru7WakeInit);
    ASSERT_NE(wake, nullptr);
    wake->work->value = 0;
    Step(1);
    const TaskFunc exec = wake->exec;
    ASSERT_NE(exec, &Nyru7WakeInit) << "the initialiser installs the wake's own exec";
    // Running at speed: the wake sound starts.
    ASSERT_TRUE(StepUntil([] { return Nyru7BattleBlock.wakeSound != 0; }, 300));
    GetPlayerWork(0)->upgrades = static_cast<uint16_t>(GetPlayerWork(0)->upgrades & ~kUpgradeAlternateForm);
    Step(2);
    EXPECT_FALSE(IsTaskLive(wake) != 0 && wake->exec == exec);
    EXPECT_EQ(Nyru7BattleBlock.wakeSound, 0);
}

} // namespace

namespace {

// The path that serves the arena index (paths 0, 1, 2 serve indices 2, 0, 1).
int32_t PathFor(int32_t index) {
    return index == 0 ? 1 : index == 1 ? 2 : 0;
}

class FinalBattleDefeat : public FinalBattle {
  protected:
    // From the fight: waits out the live time of the serving path behind the boss, then launches from
    // it fast enough, up to the hit.
    void Launch() {
        ASSERT_TRUE(StepUntil([] { return State() == kNyru7DirFight; }, 3000)) << stage_->Last().text;
        const int32_t k = PathFor(Nyru7BattleBlock.arenaIndex);
        for (int32_t i = 0; i < 310; ++i) {
            Behind();
            Step(1);
        }
        ASSERT_TRUE(StepUntil(
            [k] {
                AtPathStart(k, 25.0f);
                return State() == kNyru7DirRide;
            },
            30));
        ASSERT_TRUE(StepUntil([] { return State() == kNyru7DirHitCameraA; }, 1500)) << stage_->Last().text;
    }
};

TEST_F(FinalBattleDefeat, ThePhaseEndsInTheSecondPhaseAndItsLastHitClearsTheStage) {
    Start(kStickForward);
    ToFight();
    Body()->body.hitPoints = 2.0f;
    Launch();
    EXPECT_EQ(stage_->Last().bossGauge, 0.0f);
    ASSERT_TRUE(StepUntil([] { return State() == kNyru7DirBlack; }, 800)) << stage_->Last().text;
    ASSERT_TRUE(StepUntil([] { return State() == kNyru7DirIntro2; }, 800)) << stage_->Last().text;
    EXPECT_EQ(Nyru7BattleBlock.phase, 1);
    EXPECT_EQ(Nyru7BattleBlock.arenaIndex, 1);
    EXPECT_EQ(Body()->body.hitPoints, 6.0f);
    // The second phase, down to its last hit: the end effects, the white fades and the clear.
    Body()->body.hitPoints = 2.0f;
    Launch();
    ASSERT_TRUE(StepUntil([] { return State() == kNyru7DirHitCameraB; }, 200));
    EXPECT_NE(Nyru7BattleBlock.endEffects[0], nullptr);
    ASSERT_TRUE(StepUntil([] { return GetNyru7Director() == nullptr; }, 1500)) << stage_->Last().text;
    EXPECT_EQ(Nyru7BattleBlock.battleOver, 1);
    EXPECT_TRUE(StepUntil([this] { return stage_->Last().state != 15; }, 900))
        << "the stage clear takes over from play: " << stage_->Last().text;
}

} // namespace
