// The fortress battle and the placed objects of the shooting game, run on their own tasks.
#include "shootfixture.h"

#include "content/shootart.h"
#include "minigames/shootfortress.h"
#include "minigames/shootobjects.h"

namespace {

// Looks at direct children only and returns the first match, or null when there is none.
Task* ChildWithExec(Task* parent, TaskFunc exec) {
    for (Task* c = parent->child; c != nullptr; c = c->next)
        if (c->exec == exec) return c;
    return nullptr;
}

int32_t CountChildrenWithExec(Task* parent, TaskFunc exec) {
    int32_t n = 0;
    for (Task* c = parent->child; c != nullptr; c = c->next)
        if (c->exec == exec) ++n;
    return n;
}

// Compares collision records by address in the list for kind 2, so the task must already have its
// record. The answer covers only what has registered since the last InitCollisionLists, which is
// why callers clear the lists and then run one frame.
bool IsRegistered(const Task* t) {
    int32_t n = 0;
    CollisionInfo* const* infos = GetRegisteredEnemyInfos(2, &n);
    for (int32_t i = 0; i < n; ++i)
        if (infos[i] == t->work->collision) return true;
    return false;
}

// The hatch counts as open from the start of its opening to the end of its closing, not just while
// the cannon charges.
bool Open(int32_t mode) {
    return mode == kShootFortressOpening || mode == kShootFortressCharging || mode == kShootFortressClosing;
}

int32_t Registered(int32_t kind) {
    int32_t n = 0;
    GetRegisteredEnemyInfos(kind, &n);
    return n;
}

class ShootFortressTest : public ShootTest {
  protected:
    // Brings a fortress to the first frame of its battle. The first run sets it cruising. Writing
    // 1 to fortressPhase is the request to fight, and the next run takes it, puts the word back to
    // 0 and has the six turrets in place. The checks are EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    Task* StartBattle() {
        GetGameState().level = 37;
        Task* fortress = CreateTask(kTaskFlagTaskWork, 5, ShootFortressExec);
        Run(fortress, 1);
        EXPECT_EQ(fortress->work->mode, kShootFortressCruising);
        ShootState.fortressPhase = 1;
        Run(fortress, 1);
        EXPECT_EQ(fortress->work->mode, kShootFortressBattleStart);
        EXPECT_EQ(ShootState.fortressPhase, 0);
        EXPECT_EQ(CountChildrenWithExec(fortress, ShootTurretExec), 6);
        return fortress;
    }
};

// The hits are made by setting the damage flag by hand whenever the weak point is open and not
// flashing. weakPointHits counts down, and the battle is won when it reaches 0.
TEST_F(ShootFortressTest, SixHitsInOneOpenCycleEndTheBattleWithTheTimeBonus) {
    Task* fortress = StartBattle();
    Task* weak = ChildWithExec(fortress, ShootWeakPointExec);
    ASSERT_NE(weak, nullptr);
    int32_t cyclesOpened = 0;
    bool wasOpen = false;
    int32_t frames = 0;
    while (ShootState.weakPointHits > 0.0f && frames++ < 3000) {
        const bool open = Open(fortress->work->mode);
        // Counts changes from closed to open, so a cycle lasting many frames adds one. The final
        // count of 1 shows that all the hits fit into the first opening.
        if (open && !wasOpen) ++cyclesOpened;
        wasOpen = open;
        // A shot lands whenever the weak point can be hit (open hatch, no flash).
        if (open && weak->work->userByte == 0) weak->work->flags |= CollisionWorkDamaged;
        // The mode is kept from before the run so that cannonReady is judged only on frames that
        // both begin and end in charging. The frames that enter or leave that mode are left out.
        const int32_t before = fortress->work->mode;
        InitCollisionLists();
        Run(fortress, 1);
        if (before == kShootFortressCharging && fortress->work->mode == kShootFortressCharging) {
            EXPECT_EQ(ShootState.cannonReady, 0);
        }
    }
    EXPECT_EQ(ShootState.weakPointHits, 0.0f);
    EXPECT_EQ(cyclesOpened, 1);
    EXPECT_LT(ShootState.bossTime, 1800);
    EXPECT_EQ(ShootState.score, 2000); // the hits came from no shot: only the bonus
    for (int32_t i = 0; i < 1000 && ShootState.fortressPhase != -1; ++i)
        Run(fortress, 1);
    EXPECT_EQ(ShootState.fortressPhase, -1);
    EXPECT_EQ(fortress->work->mode, kShootFortressEnded);
    // Turrets go harmless after the defeat.
    for (Task* c = fortress->child; c != nullptr; c = c->next)
        if (c->exec == ShootTurretExec) {
            EXPECT_EQ(c->work->mode, 2);
        }
}

TEST_F(ShootFortressTest, TheClosedHatchTakesNoHitsAndATimeoutGivesNoBonus) {
    Task* fortress = StartBattle();
    Task* weak = ChildWithExec(fortress, ShootWeakPointExec);
    ASSERT_NE(weak, nullptr);
    while (fortress->work->mode != kShootFortressClosed)
        Run(fortress, 1);
    // The frames run while waiting may have left registrations in the lists. Clearing them first
    // makes the next check speak for one closed frame alone.
    InitCollisionLists();
    Run(fortress, 1);
    EXPECT_FALSE(IsRegistered(weak));
    // The shift binds tighter than the mask, so this reads the two-bit defence field of the shape:
    // 3 with the hatch closed, 0 once it is charging.
    EXPECT_EQ(weak->work->collision->shapes[0].damage >> ShapeDefenceShift & 3, 3);
    while (fortress->work->mode != kShootFortressCharging) {
        InitCollisionLists();
        Run(fortress, 1);
    }
    EXPECT_TRUE(IsRegistered(weak));
    EXPECT_EQ(weak->work->collision->shapes[0].damage >> ShapeDefenceShift & 3, 0);
    // Puts the battle clock at its limit with no hit landed. The next run must clear the remaining
    // hits and enter the same defeated mode as a win, but the score stays 0.
    ShootState.bossTime = kShootBattleFrames;
    Run(fortress, 1);
    EXPECT_EQ(ShootState.weakPointHits, 0.0f);
    EXPECT_EQ(fortress->work->mode, kShootFortressDefeated);
    for (int32_t i = 0; i < 1000 && ShootState.fortressPhase != -1; ++i)
        Run(fortress, 1);
    EXPECT_EQ(ShootState.fortressPhase, -1);
    EXPECT_EQ(ShootState.score, 0);
}

TEST_F(ShootTest, ATwinFlyerHitThreeTimesGivesThreeTimesFiftyAndThreeDestructions) {
    Task* twin = CreateTask(kTaskFlagTaskWork, 3, ShootRenzakoExec);
    // The first run lets the flyer set up its collision record. HitByShot writes the shot into
    // that record, so it cannot come earlier.
    Run(twin, 1);
    for (int32_t i = 0; i < 3; ++i) {
        // The flag set below says that a hit landed, while the shot made here as last partner says
        // who landed it, which the scoring needs. Three hits at 50 points each give 150.
        HitByShot(twin);
        ShootState.chain = 1; // before the chain bonus
        twin->work->flags |= CollisionWorkDamaged;
        Run(twin, 1);
    }
    EXPECT_EQ(ShootState.score, 150);
    EXPECT_EQ(ShootState.destroyed, 3.0f);
    EXPECT_EQ(twin->work->mode, kShootObjectDestroyed);
}

TEST_F(ShootTest, TheFortressBattleClearsTheSmallFryWithoutPoints) {
    for (TaskFunc exec : {ShootZakoExec, ShootKiraiExec, ShootHodaiExec, ShootArmExec}) {
        Task* t = CreateTask(kTaskFlagTaskWork, 3, exec);
        // Set again for each task, because the previous pass left the mode at the fortress. The
        // first run happens in flight, and the second sees the change and swaps the exec for
        // FreeTask. The task is thus still there to be read and goes on its next turn.
        ShootState.mode = kShootMasterFlight;
        Run(t, 1);
        ShootState.mode = kShootMasterFortress;
        Run(t, 1);
        EXPECT_EQ(t->exec, FreeTask);
    }
    EXPECT_EQ(ShootState.score, 0);
}

TEST_F(ShootTest, TheTurretTakesHitsOnlyWithinThreeThousandAndFiresInItsWindows) {
    Task* player = CreateTask(kTaskFlagTaskWork, 1, EmptyFunction);
    // This fixture makes no player, and the turret measures its range to the entry in this table,
    // so a bare task is put there before the turret first runs.
    PlayerTaskWorks[0] = player->work;
    Task* hodai = CreateTask(kTaskFlagTaskWork, 3, ShootHodaiExec);
    Run(hodai, 1);
    player->work->position = {0.0f, 0.0f, 3100.0f};
    InitCollisionLists();
    Run(hodai, 1);
    EXPECT_EQ(Registered(2), 0);
    player->work->position = {0.0f, 0.0f, 2900.0f};
    // No clearing is needed before this run: the count was 0 just above, so the 1 that follows
    // comes from this frame.
    Run(hodai, 1);
    EXPECT_EQ(Registered(2), 1);
    const struct {
        int32_t index;
        bool fires;
        int32_t start, end;
    } kWindows[] = {{0, true, 0, 30000},      {2, true, 4100, 4490},  {13, true, 3700, 4000},
                    {17, true, 30000, 30000}, {19, true, 6330, 6750}, {20, false, 0, 0},
                    {-1, false, 0, 0}};
    for (const auto& w : kWindows) {
        int32_t start = 0, end = 0;
        EXPECT_EQ(ShootHodaiWindow(w.index, &start, &end), w.fires) << w.index;
        // The bounds are compared only for an index that fires. For 20 and -1 just the false
        // answer is checked, not what is left in start and end.
        if (w.fires) {
            EXPECT_EQ(start, w.start) << w.index;
            EXPECT_EQ(end, w.end) << w.index;
        }
    }
}

// The craft follows the flight path 150 points behind the clock: frame 150 puts it on point 0,
// frame 4000 on point 3850 and frame 8999 on point 8849. Before frame 150 that index would be
// negative.
TEST_F(ShootTest, TheBossCraftShowsOnlyBetweenFrames150And8999) {
    ShootState.path = GetShootActPath(0);
    ShootState.pathLength = kShootAct1PathLength;
    Task* boss = CreateTask(kTaskFlagTaskWork, 3, ShootBossExec);
    const struct {
        int32_t frame;
        int32_t registered;
    } kCases[] = {{100, 0}, {149, 0}, {150, 1}, {4000, 1}, {8999, 1}, {9000, 0}};
    for (const auto& c : kCases) {
        // One task goes through all the frames in order. Being out of the list at 9000 does not
        // end it, since it takes a hit when the clock is set back to 500 afterwards.
        ShootState.pathFrame = c.frame;
        InitCollisionLists();
        Run(boss, 1);
        EXPECT_EQ(Registered(3), c.registered) << c.frame;
        if (c.registered == 1) {
            EXPECT_EQ(boss->work->position.x, ShootState.path[c.frame - 150].x) << c.frame;
            EXPECT_EQ(boss->work->position.z, ShootState.path[c.frame - 150].z) << c.frame;
        }
    }
    // Each hit: 100 points straight onto the score, and it is never destroyed.
    ShootState.pathFrame = 500;
    boss->work->flags |= CollisionWorkDamaged;
    Run(boss, 1);
    EXPECT_EQ(ShootState.score, 100);
    EXPECT_EQ(boss->exec, ShootBossExec);
}

} // namespace
