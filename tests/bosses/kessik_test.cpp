// The KESSIK battle (level 23) played headless as character 5 from the debug select's entry: the
// bundle the master loads, the intro into the first beam, the landing and the attack choice, the hit
// rules, the hands and their cables, the lightning, the shockwave, the blast and the defeat's clear, the
// one death call, and an oversized bundle that leaves the level.
#include "bossharness.h"
#include "contentfolder.h"
#include "stageharness.h"

#include "Advertise/debugselect.h"
#include "Advertise/gamestatus.h"
#include "bosses/bossbundle.h"
#include "bosses/kessikarms.h"
#include "bosses/kessikbattle.h"
#include "bosses/kessikbeam.h"
#include "bosses/kessikblast.h"
#include "bosses/kessikboss.h"
#include "bosses/kessikeffects.h"
#include "bosses/kessikfence.h"
#include "bosses/q407mk2.h"
#include "collision/collision.h"
#include "content/kessikart.h"
#include "content/kessikbundle.h"
#include "content/modules.h"
#include "content/objectlists.h"
#include "fenwold/display.h"
#include "gamestate.h"
#include "lib3d/action.h"
#include "lib3d/drawstate.h"
#include "objects/hintorb.h"
#include "objects/specialdraw.h"
#include "player/playertables.h"
#include "player/supporttasks.h"
#include "render/draw3d.h"
#include "render/drawbackend.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "stagemode.h"
#include "task.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int32_t kKessikEntry = 46;
constexpr int32_t kLirra = 5;

Task* FindBoss() {
    for (Task* t = FirstTaskOfLevel(2); t != nullptr; t = t->next)
        if (t->exec == KessikBossExec) return t;
    return nullptr;
}

class KessikBattleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const DebugStageEntry& entry = GetDebugStageEntry(kKessikEntry);
        ASSERT_EQ(entry.level, kKessikLevel);
        stage_ = bossharness::StartBossLevel(entry.level, kLirra, entry.act);
        ASSERT_TRUE(stage_->Ready());
        ASSERT_TRUE(StepUntil([] { return FindBoss() != nullptr; }, 30)) << "the master makes the boss";
        boss_ = FindBoss();
        work_ = GetKessikWork(boss_);
        ASSERT_NE(work_, nullptr);
    }
    void TearDown() override { GetGameState().retryCount = 0; }

    bool StepUntil(const std::function<bool()>& done, int32_t limit, bool unhurt = false) {
        return bossharness::StepUntil(*stage_, done, limit, unhurt);
    }
    uint8_t State() const { return boss_->work->mode; }
    void PastIntro() {
        ASSERT_TRUE(StepUntil([this] { return State() != KessikStateIntro; }, 600, true));
    }
    // Enters a state as the boss's own request does, at the end of its next frame.
    void Enter(int32_t state) {
        work_->nextState = state;
        stage_->Step(1);
        ASSERT_EQ(State(), state);
    }
    // A hit on the body shape as the collision pass records it, by a partner of the given record.
    void Hit(const CollisionInfo* partner) {
        ASSERT_TRUE(bossharness::SetBossShapeDamaged(boss_->work, 0));
        boss_->work->collision->lastPartner = const_cast<CollisionInfo*>(partner);
    }
    const CollisionInfo* PlayerRecord() const {
        return PlayerTaskWorks[0] != nullptr ? PlayerTaskWorks[0]->collision : nullptr;
    }

    std::unique_ptr<stageharness::Stage> stage_;
    Task* boss_ = nullptr;
    KessikWork* work_ = nullptr;
};

TEST_F(KessikBattleTest, TheBundleGivesTwentyActionsAndBothHandsAndTheIntroLeadsToTheBeam) {
    ASSERT_TRUE(KessikBattleBlock.loaded);
    for (const ACTION& a : KessikBattleBlock.actions) {
        EXPECT_NE(a.object, nullptr);
        EXPECT_NE(a.motion, nullptr);
    }
    EXPECT_EQ(KessikBattleBlock.actions[16].object, BossBundleObject(kKessikVariantAt));
    EXPECT_EQ(KessikBattleBlock.actions[19].object, BossBundleObject(kKessikBodyAt));
    for (int32_t h = 0; h < 2; ++h) {
        EXPECT_EQ(KessikBattleBlock.handRoots[h].model, BossBundleModel(kKessikHandModelAt[h])) << h;
        EXPECT_EQ(KessikBattleBlock.handRoots[h].child, BossBundleObject(kKessikHandTreeAt[h])) << h;
    }
    EXPECT_EQ(stage_->Last().bossGauge, 3.0f);
    bool idle = false, beam = false;
    for (int32_t frame = 0; frame < 900 && !beam; ++frame) {
        stage_->Step(1);
        bossharness::KeepPlayer1Unhurt();
        const stageharness::TraceFrame& t = stage_->Last();
        ASSERT_TRUE(t.boss) << t.text;
        idle = idle || t.bossMode == KessikStateIdle;
        beam = idle && t.bossMode == KessikStateBeam;
        EXPECT_EQ(t.bossGauge, 3.0f) << t.text;
    }
    EXPECT_TRUE(beam) << "the first attack at full health is the beam: " << stage_->Last().text;
    EXPECT_NEAR(boss_->work->position.y, 754.09f, 1e-3f) << "standing on the flat deck";
}

// The level loads the boss's own list: 71 named textures, the lightning frames at global numbers
// 406950-406955 and the spark streak's eight at 406965-406972; the cable sparks take list entries 36-41.
TEST_F(KessikBattleTest, TheLevelLoadsTheSeventyOneTextureBossList) {
    TEXLIST* list = GetLinkedTexList(kKessikArchive);
    ASSERT_EQ(list->nbTexture, 71u);
    const struct {
        uint32_t entry;
        const char* name;
    } names[] = {{0, "00_mpoliexp01"},    {8, "08_lpoliexp02"},        {9, "09bthunder01"},
                 {17, "17_kessik_kan01"}, {33, "33_kessik_thunder06"}, {36, "36_kessik_spark01"},
                 {42, "42_ertx_metal0"},  {70, "70_ertx_32x3"}};
    for (const auto& n : names)
        EXPECT_STREQ(static_cast<const char*>(list->textures[n.entry].filename), n.name);
    for (uint32_t i = 0; i < list->nbTexture; ++i)
        EXPECT_NE(list->textures[i].texaddr, nullptr) << "entry " << i << " loaded with the level";
    for (int32_t n = 406950; n <= 406955; ++n)
        EXPECT_EQ(hxSetTextureByGlobalIndex(n), 1) << n;
    for (int32_t n = 406965; n <= 406972; ++n)
        EXPECT_EQ(hxSetTextureByGlobalIndex(n), 1) << n;
}

TEST_F(KessikBattleTest, ALandingAtMinusPointTwoBouncesAndSlowerLands) {
    PastIntro();
    Enter(KessikStateIdle);
    stage_->Step(1);
    struct Case {
        float speed;
        uint32_t flag;
    } cases[] = {{-0.2f, KessikBounced}, {-0.19f, KessikLanded}};
    for (const Case& c : cases) {
        work_->gravity = 0.0f; // the speed arrives unchanged
        work_->flags |= KessikGravity;
        boss_->work->position.y = work_->floorY + 0.1f;
        work_->velocity.y = c.speed;
        stage_->Step(1);
        EXPECT_NE(work_->flags & c.flag, 0u) << c.speed;
        EXPECT_EQ(work_->flags & (KessikBounced | KessikLanded), c.flag) << c.speed;
    }
}

TEST_F(KessikBattleTest, TheChoiceAlternatesAtFullHealthAndGivesTheSpinNearTheCentreAtOnePoint) {
    PastIntro();
    auto choose = [this] {
        work_->decide = 1;
        Enter(KessikStateWalk);
        Enter(KessikStateIdle); // sub 0 chooses
        return work_->pattern;
    };
    work_->attackCount = 100;
    std::vector<int32_t> patterns;
    for (int32_t i = 0; i < 4; ++i)
        patterns.push_back(choose());
    EXPECT_EQ(patterns, (std::vector<int32_t>{1, 2, 1, 2}));
    // The hit that leaves one point sets the count to 50.
    work_->hitPoints = 2.0f;
    Enter(KessikStateHurt);
    stage_->Step(1);
    Enter(KessikStateIdle);
    EXPECT_EQ(work_->attackCount, 50);
    boss_->work->position =
        VECTOR{kKessikArenaCentre.x + 100.0f, boss_->work->position.y, kKessikArenaCentre.z};
    work_->attackCount = 50;
    EXPECT_EQ(choose(), 2) << "beyond 90 of the centre";
    boss_->work->position =
        VECTOR{kKessikArenaCentre.x + 80.0f, boss_->work->position.y, kKessikArenaCentre.z};
    EXPECT_EQ(choose(), 3);
}

TEST_F(KessikBattleTest, HitRules) {
    PastIntro();
    Enter(KessikStateWalk);
    // A player hit while neither exposed nor allowed to hop does nothing.
    work_->flags &= ~(KessikExposed | KessikHopOnHit);
    Hit(PlayerRecord());
    stage_->Step(1);
    EXPECT_EQ(State(), KessikStateWalk);
    // With the hop allowed the boss hops away.
    work_->flags |= KessikHopOnHit;
    Hit(PlayerRecord());
    stage_->Step(1);
    EXPECT_EQ(State(), KessikStateHop);
    // The fence (not a player) always shocks it, even while exposed.
    work_->flags |= KessikExposed;
    Hit(nullptr);
    stage_->Step(1);
    EXPECT_EQ(State(), KessikStateShocked);
    // Exposed, a player hit costs a point.
    ASSERT_TRUE(StepUntil([this] { return (work_->flags & KessikExposed) != 0; }, 200, true));
    EXPECT_EQ(stage_->Last().bossWord & 2, 2) << "the trace's battle word shows it exposed";
    Hit(PlayerRecord());
    stage_->Step(1);
    EXPECT_EQ(State(), KessikStateHurt);
    stage_->Step(1);
    EXPECT_EQ(stage_->Last().bossGauge, 2.0f);
}

TEST_F(KessikBattleTest, TheDefeatRunsSevenHundredThirtyFramesToTheClearAndTheBlastGrows) {
    PastIntro();
    work_->hitPoints = 1.0f;
    Enter(KessikStateHurt);
    stage_->Step(1);
    ASSERT_EQ(State(), KessikStateDefeat);
    int32_t frames = 0;
    std::vector<float> radii; // from the frame the blast starts
    while (boss_->work->subMode != kKessikDefeatDone && frames < 1000) {
        bossharness::StepAtLogicSteps(*stage_, 1, 1);
        bossharness::KeepPlayer1Unhurt();
        ++frames;
        if (boss_->work->subMode >= kKessikDefeatBlast) radii.push_back(KessikBlastRadius());
    }
    EXPECT_NEAR(frames, 730, 1) << "200 of sparks, 330 of the blast, 200 more, then the clear";
    ASSERT_GT(radii.size(), 330u);
    size_t grown = 0;
    while (grown < radii.size() && radii[grown] == 0.0f)
        ++grown;
    EXPECT_NEAR(static_cast<float>(grown), 200.0f, 1.0f) << "the radius is 0 until frame 200";
    EXPECT_NEAR(radii[grown + 49], 30.0f, 0.7f) << "30 at frame 250";
    float top = 0.0f;
    for (float r : radii)
        top = std::max(top, r);
    EXPECT_NEAR(top, 48.0f, 1.0f) << "about 48 at 330";
    EXPECT_TRUE(StepUntil([this] { return stage_->Last().state != kStageModePlay; }, 900, true))
        << stage_->Last().text;
    EXPECT_EQ(stage_->Last().state, kStageModeClear) << stage_->Last().text;
}

TEST_F(KessikBattleTest, TheHintComesOnlyOnARetryAtFullHealthAfterSixtySeconds) {
    PastIntro();
    Enter(KessikStateWalk);
    struct Case {
        int16_t retries;
        float hitPoints;
        int32_t ago; // hundredths since the boss entered
        bool shown;
    } cases[] = {
        {0, 3.0f, 7000, false},
        {1, 3.0f, 6000, false},
        {1, 2.0f, 7000, false},
        {1, 3.0f, 6001, true},
    };
    for (const Case& c : cases) {
        EndFollowSparkle();
        stage_->Step(1);
        KessikBattleBlock.hintDone = 0;
        GetGameState().retryCount = c.retries;
        work_->hitPoints = c.hitPoints;
        int32_t m = 0, s = 0, f = 0;
        GetTimeFull(&m, &s, &f);
        KessikBattleBlock.startTime = (m * 60 + s) * 100 + f - c.ago;
        KessikBossExec(boss_);
        EXPECT_EQ(GetFollowSparkle() != nullptr, c.shown) << c.retries << " " << c.hitPoints << " " << c.ago;
        EXPECT_EQ(KessikBattleBlock.hintDone != 0, c.shown || c.hitPoints < 3.0f);
        work_->hitPoints = 3.0f;
    }
}

TEST_F(KessikBattleTest, AFallUnderTheDeckMakesOneDeathCall) {
    PastIntro();
    for (int32_t i = 0; i < 10; ++i) {
        ASSERT_TRUE(bossharness::PlacePlayer1({0.0f, 380.0f, -385.89f}));
        stage_->Step(1);
    }
    EXPECT_EQ(CountTasksWithExec(StageEndCountdownExec), 1);
}

TEST_F(KessikBattleTest, AHandFiredAtAFarMarkTurnsBackTwoHundredFromItsBodyPoint) {
    PastIntro();
    Enter(KessikStateHurt); // the boss stands while the hand flies
    // Boss and player 300 apart across the fenced deck.
    boss_->work->position = VECTOR{0.0f, boss_->work->position.y, -385.89f - 150.0f};
    CreateKessikMark();
    ASSERT_TRUE(bossharness::PlacePlayer1({0.0f, 760.0f, -385.89f + 150.0f}));
    bossharness::StepAtLogicSteps(*stage_, 2, 1);
    KessikMarkMiss(); // locked where it is
    KessikSetArmState(KessikArmsFire);
    bossharness::StepAtLogicSteps(*stage_, 1, 1);
    ASSERT_EQ(KessikGetArmState(), KessikArmsFlying);
    float reach = 0.0f;
    for (int32_t i = 0; i < 200 && KessikGetArmState() == KessikArmsFlying; ++i) {
        bossharness::StepAtLogicSteps(*stage_, 1, 1);
        VECTOR body{};
        KessikGetHandPoint(0, &body);
        const VECTOR h = KessikHandPosition(0);
        reach = std::max(reach, std::sqrt((h.x - body.x) * (h.x - body.x) + (h.y - body.y) * (h.y - body.y) +
                                          (h.z - body.z) * (h.z - body.z)));
    }
    EXPECT_EQ(KessikGetArmState(), KessikArmsReturning);
    EXPECT_NEAR(reach, 200.0f, 5.0f);
    EXPECT_TRUE(StepUntil([] { return KessikGetArmState() == KessikArmsIdle; }, 600, true))
        << "and comes back";
}

// The hand shot as the boss plays it: the left hand flies at the locked mark and comes home to the
// swaying hand of the standing body, so the shot ends and the boss goes back to its idle, for a mark
// just beyond the leap's reach (where the whole flight is on the slow last stretch) and a far one.
TEST_F(KessikBattleTest, TheHandShotsHandComesHomeAndTheShotEnds) {
    PastIntro();
    const VECTOR centre = boss_->work->position;
    const struct {
        float distance, angle;
    } marks[] = {{20.7f, 0.5f}, {20.7f, 3.0f}, {24.0f, 1.3f}, {24.0f, 4.3f}, {90.0f, 2.4f}};
    for (const auto& m : marks) {
        SCOPED_TRACE(testing::Message() << m.distance << " at " << m.angle);
        ASSERT_TRUE(bossharness::PlacePlayer1(
            {centre.x + m.distance * std::cos(m.angle), 742.09f, centre.z + m.distance * std::sin(m.angle)}));
        CreateKessikMark();
        bossharness::StepAtLogicSteps(*stage_, 2, 1);
        KessikMarkMiss(); // locked where it is
        Enter(KessikStateArmShot);
        ASSERT_TRUE(bossharness::PlacePlayer1({centre.x, 760.0f, centre.z + 150.0f})); // out of the way
        const bool ended = StepUntil([this] { return State() != KessikStateArmShot; }, 900, true);
        EXPECT_TRUE(ended) << "the shot never ends: arm state " << KessikGetArmState();
        EXPECT_EQ(KessikGetArmState(), KessikArmsIdle);
        if (!ended) {
            work_->nextState = KessikStateIdle;
            KessikSetArmState(KessikArmsIdle);
            stage_->Step(2);
        }
        boss_->work->position = centre;
    }
}

// The launch compares the locked mark with the hand's body point: within 0.01 the mark counts as hit
// (result 1) and the hand still flies, turning back at once; farther off the mark stays locked.
TEST_F(KessikBattleTest, AMarkWithinAHundredthOfTheHandGivesMarkResultOne) {
    PastIntro();
    Enter(KessikStateHurt);
    CreateKessikMark();
    ASSERT_TRUE(bossharness::PlacePlayer1({30.0f, 760.0f, -385.89f + 100.0f}));
    bossharness::StepAtLogicSteps(*stage_, 2, 1);
    KessikMarkMiss();
    bossharness::StepAtLogicSteps(*stage_, 1, 1);
    VECTOR mark{};
    KessikGetMarkPoint(&mark);
    const struct {
        float offset;
        int32_t result;
    } cases[] = {{0.005f, KessikMarkDone}, {0.0099f, KessikMarkDone}, {0.02f, KessikMarkLocked}};
    for (const auto& c : cases) {
        KessikMarkMiss();
        work_->leftHandPoint = VECTOR{mark.x + c.offset, mark.y, mark.z};
        KessikSetArmState(KessikArmsFire);
        KessikArmsUpdate();
        EXPECT_EQ(KessikMarkResult(), c.result) << c.offset;
        EXPECT_EQ(KessikGetArmState(), KessikArmsFlying) << c.offset;
        KessikArmsUpdate();
        EXPECT_EQ(KessikGetArmState(), KessikArmsReturning) << "within 5 of the mark: " << c.offset;
    }
}

// Counts the draw calls that reach the renderer's back end while it lives.
class DrawCounter final : public DrawBackEnd {
  public:
    DrawCounter() : previous_(SetDrawBackEnd(this)) {}
    ~DrawCounter() override { SetDrawBackEnd(previous_); }
    DrawCounter(const DrawCounter&) = delete;
    DrawCounter& operator=(const DrawCounter&) = delete;
    void Submit(const DrawCall& call) override {
        ++count;
        if (previous_ != nullptr) previous_->Submit(call);
    }
    size_t count = 0;

  private:
    DrawBackEnd* previous_;
};

// The sea draws its textures 78 and 79 from the level's own list; a list without them (as the
// boss's 71) leaves the sea undrawn and the current list as it was.
TEST_F(KessikBattleTest, TheSeaBindsTheLevelsOwnListOnceItHoldsItsTwoTextures) {
    PastIntro();
    TEXLIST* own = GetLevelFurtherTexList(0);
    ASSERT_EQ(own, GetLinkedTexList(kKessikArchive));
    const QuadStripHeader& strip = GetQuadStripTable().header[0];
    TEXLIST other{};
    SetTexList(&other);
    {
        DrawCounter drawn;
        DrawDeckSea(strip, -1.0f, -9400.0f, -1.0f, -5500.0f);
        EXPECT_GT(drawn.count, 0u) << "the sea is drawn all the same";
    }
    EXPECT_EQ(hxGetCurrentTexList(), &other) << "with the list in use";
    // The same list with room for the sea's two entries.
    std::vector<TEXNAME> entries(80);
    std::copy(own->textures, own->textures + own->nbTexture, entries.begin());
    const TEXLIST kept = *own;
    *own = TEXLIST{entries.data(), 80};
    size_t count = 0;
    {
        DrawCounter drawn;
        DrawDeckSea(strip, -1.0f, -9400.0f, -1.0f, -5500.0f);
        count = drawn.count;
    }
    const TEXLIST* bound = hxGetCurrentTexList();
    *own = kept;
    EXPECT_GT(count, 0u);
    EXPECT_EQ(bound, own);
}

// The battle places no objects: its act has the three-entry list every such level has, so the layout
// manager binds it without complaint (as on the other battles without objects of their own).
TEST_F(KessikBattleTest, TheDeckBindsTheDefaultObjectList) {
    constexpr int32_t kVaskorLevel = 20, kQ407Level = 24;
    for (const int32_t level : {kVaskorLevel, kKessikLevel, kQ407Level, kQ407Mk2Level}) {
        const ObjectList* list = GetObjectListFor(level, 0);
        ASSERT_NE(list, nullptr) << level;
        ASSERT_EQ(list->count, 3) << level;
        EXPECT_STREQ(list->entries[0].name, "RING");
        EXPECT_STREQ(list->entries[1].name, "Minigame Mogura");
        EXPECT_STREQ(list->entries[2].name, "C CUBE");
        EXPECT_EQ(GetObjectListFor(level, 1), nullptr) << level;
    }
    stage_.reset();
    testing::internal::CaptureStderr();
    stage_ = bossharness::StartBossLevel(kKessikLevel, kLirra, 0);
    stage_->Step(5);
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(log.find("Bad STAGE-ACT"), std::string::npos) << log;
    for (const int32_t level : {kVaskorLevel, kQ407Level}) {
        stage_.reset();
        testing::internal::CaptureStderr();
        stage_ = bossharness::StartBossLevel(level, 0, 0);
        stage_->Step(30);
        log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(log.find("ERROR:ProcessStatusTable"), std::string::npos) << level << ": " << log;
    }
}

TEST_F(KessikBattleTest, LightningGrowsEveryThirdFrameAndShrinksEveryFourth) {
    PastIntro();
    Enter(KessikStateHurt);
    KessikSetArmState(KessikArmsSwingOut);
    bossharness::StepAtLogicSteps(*stage_, 1, 1);
    ASSERT_TRUE(KessikCableColliderActive());
    const int32_t start = KessikCableSparkCount();
    bossharness::StepAtLogicSteps(*stage_, 12, 1);
    EXPECT_EQ(KessikCableSparkCount() - start, 4) << "12 frames: four more";
    KessikSetArmState(KessikArmsPullIn);
    ASSERT_TRUE(StepUntil([] { return !KessikCableColliderActive(); }, 60));
    const int32_t top = KessikCableSparkCount();
    bossharness::StepAtLogicSteps(*stage_, 12, 1);
    EXPECT_EQ(top - KessikCableSparkCount(), 3) << "12 frames: three fewer";
}

TEST_F(KessikBattleTest, TheSpinSwingsBothHandsOutOnFullCablesAndPullsThemBack) {
    PastIntro();
    boss_->work->position = VECTOR{kKessikArenaCentre.x, boss_->work->position.y, kKessikArenaCentre.z};
    work_->forwardSpeed = 0.0f;
    Enter(KessikStateSpin);
    ASSERT_TRUE(StepUntil([] { return KessikGetArmState() == KessikArmsHeld; }, 400, true));
    EXPECT_TRUE(KessikCableColliderActive());
    // Laid out from the body: fifteen links of 14.375 at most.
    VECTOR body{};
    KessikGetHandPoint(0, &body);
    const VECTOR hand = KessikHandPosition(0);
    const float reach = std::hypot(hand.x - body.x, hand.z - body.z);
    EXPECT_GT(reach, 150.0f);
    EXPECT_LE(reach, 15.0f * 14.375f + 0.01f);
    ASSERT_TRUE(StepUntil([this] { return State() == KessikStateIdle; }, 1500, true)) << stage_->Last().text;
    EXPECT_EQ(KessikGetArmState(), KessikArmsIdle);
    EXPECT_FALSE(KessikCableColliderActive());
    EXPECT_EQ(work_->pattern, 1) << "the beam follows without a new choice";
}

TEST_F(KessikBattleTest, TheFenceShocksTheBossThatReachesItAndItLiesExposed) {
    PastIntro();
    ASSERT_TRUE(StepUntil([] { return KessikPostState(0) >= 2 && KessikPostState(7) >= 2; }, 300, true));
    EXPECT_TRUE(KessikFenceActive());
    Enter(KessikStateWalk);
    const VECTOR atFence{0.0f, boss_->work->position.y, kKessikArenaCentre.z + 180.0f};
    ASSERT_TRUE(StepUntil(
        [&] {
            boss_->work->position = atFence;
            work_->velocity = VECTOR{};
            return State() == KessikStateShocked;
        },
        5, true));
    ASSERT_TRUE(StepUntil([this] { return (work_->flags & KessikExposed) != 0; }, 200, true));
    EXPECT_EQ(stage_->Last().bossWord & 2, 2) << stage_->Last().text;
}

TEST_F(KessikBattleTest, NothingIsDrawnWhileLogicStepsOfTheFrameArePending) {
    PastIntro();
    boss_->work->position = VECTOR{kKessikArenaCentre.x, boss_->work->position.y, kKessikArenaCentre.z};
    work_->forwardSpeed = 0.0f;
    Enter(KessikStateSpin);
    CreateKessikShockwave(boss_->work);
    KessikStartFinalBlast(&boss_->work->position);
    CreateKessikMark();
    bossharness::PendingDrawRecorder recorder;
    bossharness::StepAtLogicSteps(*stage_, 60, 6);
    EXPECT_EQ(recorder.Count(), 0u);
    EXPECT_GT(recorder.Total(), 0u);
}

TEST_F(KessikBattleTest, TheShockwaveReachesNinetySevenAndAQuarterThenGoes) {
    PastIntro();
    Task* wave = CreateKessikShockwave(boss_->work);
    ASSERT_NE(wave, nullptr);
    const TaskFunc exec = wave->exec;
    for (int32_t i = 0; i < 35; ++i)
        exec(wave);
    EXPECT_FLOAT_EQ(KessikShockwaveRadius(wave), 97.25f);
    const int32_t before = CountTasksWithExec(exec);
    exec(wave);
    EXPECT_EQ(CountTasksWithExec(exec), before - 1) << "removed on its 36th frame";
}

TEST_F(KessikBattleTest, AnOversizedBundleIsRefusedWithALogLineAndTheLevelIsLeft) {
    PastIntro();
    ContentFolder folder("kessikbundle");
    const std::filesystem::path dir = std::filesystem::path(folder.System()) / "LittleEndian";
    std::filesystem::create_directories(dir);
    std::vector<uint8_t> bytes = BuildKessikBundle();
    ASSERT_FALSE(bytes.empty());
    bytes.resize(302050, 0);
    {
        std::ofstream out(dir / kKessikBundleFile, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    Task* master = CreateTask(kTaskFlagTaskWork, 0, KessikMaster);
    ASSERT_NE(master, nullptr);
    testing::internal::CaptureStderr();
    const bool left = StepUntil([this] { return stage_->Last().state != kStageModePlay; }, 60);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(left) << stage_->Last().text;
    EXPECT_EQ(stage_->Last().state, kStageModeLeave) << stage_->Last().text;
    EXPECT_NE(log.find("is larger than 302049 bytes"), std::string::npos) << log;
    EXPECT_NE(log.find("cannot start without its bundle"), std::string::npos) << log;
    EXPECT_FALSE(KessikBattleBlock.loaded);
}

// The committed pad script: a strike on the guarded boss from the fence's inner side makes it hop away
// into the electric fence, which shocks it (state 9, a non-player hit) until it lies exposed, with all
// three hit points. The script is timed from the process's first stage, so it runs in a fresh child.
TEST(KessikScript, AScriptedStrikeFromInsideHopsTheBossIntoTheFenceAndItLiesExposed) {
    std::ifstream in(std::string(TestFixturesDir()) + "/kessik_fence_hop.pads");
    const std::string pads{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(pads.empty());
    ASSERT_TRUE(stageharness::RunInChildProcess([&pads] {
        stageharness::Stage stage({.level = kKessikLevel, .character = kLirra, .pads = pads});
        if (!stage.Ready()) return false;
        bool beam = false, hop = false, shocked = false, exposed = false, full = true;
        for (int32_t frame = 0; frame < 820 && !exposed; ++frame) {
            stage.Step(1);
            const stageharness::TraceFrame& t = stage.Last();
            if (!t.boss) continue;
            full = full && t.bossGauge == 3.0f;
            beam = beam || t.bossMode == KessikStateBeam;
            hop = hop || (beam && t.bossMode == KessikStateHop);
            shocked = shocked || (hop && t.bossMode == KessikStateShocked);
            exposed = shocked && t.bossMode == KessikStateShocked && (t.bossWord & KessikExposed) != 0;
        }
        EXPECT_TRUE(hop) << "the strike on the guard makes it hop: " << stage.Last().text;
        EXPECT_TRUE(shocked) << "into the fence: " << stage.Last().text;
        EXPECT_TRUE(exposed) << stage.Last().text;
        EXPECT_TRUE(full) << "no hit point lost on the guard";
        EXPECT_LT(std::hypot(stage.Last().pos[0], stage.Last().pos[2] - kKessikArenaCentre.z), 170.0f)
            << "Lirra stays inside the fence";
        return hop && shocked && exposed && full;
    }));
}

// Played on from the fence hop: Lirra waits for the shocked boss to come out of the fence towards her and
// brings her hammer down on the weak point on top of it while it lies exposed. The player's hit while
// exposed takes it into state 10, and that state costs it one point: the gauge shows 2.
TEST(KessikScript, AScriptedStrikeOnTheExposedBossCostsItOneHitPoint) {
    std::string pads;
    for (const char* name : {"/kessik_fence_hop.pads", "/kessik_exposed_strike.pads"}) {
        std::ifstream in(std::string(TestFixturesDir()) + name);
        const std::string part{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        ASSERT_FALSE(part.empty()) << name;
        pads += part;
    }
    ASSERT_TRUE(stageharness::RunInChildProcess([&pads] {
        stageharness::Stage stage({.level = kKessikLevel, .character = kLirra, .pads = pads});
        if (!stage.Ready()) return false;
        bool exposed = false, struck = false, earlyLoss = false;
        float gauge = 3.0f;
        for (int32_t frame = 0; frame < 1000 && !(struck && gauge == 2.0f); ++frame) {
            stage.Step(1);
            const stageharness::TraceFrame& t = stage.Last();
            if (!t.boss) continue;
            exposed = exposed || (t.bossMode == KessikStateShocked && (t.bossWord & KessikExposed) != 0);
            struck = struck || (exposed && t.bossMode == KessikStateHurt);
            earlyLoss = earlyLoss || (!struck && t.bossGauge != 3.0f);
            gauge = t.bossGauge;
        }
        EXPECT_TRUE(exposed) << stage.Last().text;
        EXPECT_TRUE(struck) << "the strike on the exposed boss: " << stage.Last().text;
        EXPECT_EQ(gauge, 2.0f) << stage.Last().text;
        EXPECT_FALSE(earlyLoss) << "only the strike costs a point";
        return exposed && struck && gauge == 2.0f && !earlyLoss;
    }));
}

} // namespace
