/*
 * Checks the start-up sequence together with the exit list it fills. Plain functions that log
 * their names show the order in which exits run, and the real sequence is then run, repeated and
 * undone through such a list. Two replacement module makers, one hiding an export and one refusing
 * a module, drive the failure cases in child processes. The test that expects two registered exits
 * needs a process in which the sequence has not run yet, since a repeated run registers nothing.
 */
#include "data/startup.h"

#include "collision/landtable.h"
#include "orv/DataModule.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Calls;
void First() {
    Calls.push_back("first");
}
void Second() {
    Calls.push_back("second");
}
void Third() {
    Calls.push_back("third");
}

// The built-in modules, except that the jungle module lacks one export.
class WithoutOneExport final : public IModule {
  public:
    // Takes ownership of the inner module, which the destructor destroys.
    explicit WithoutOneExport(IModule* inner) : inner_(inner) {}
    ~WithoutOneExport() override { DestroyDataModule(inner_); }
    void* Lookup(const std::string& name) override {
        return name == "___KUV02_TEXLISTS" ? nullptr : ModuleGetTable(inner_, name.c_str());
    }

  private:
    IModule* inner_;
};

IModule* MakeWithoutOneExport(const std::string& name) {
    // A null from the built-in maker is passed on, not wrapped, so a module that cannot be made
    // still reads as absent.
    IModule* m = CreateBuiltInDataModule(name);
    return m != nullptr ? new WithoutOneExport(m) : nullptr;
}
IModule* MakeWithoutBoss(const std::string& name) {
    return name == "bossnyru0models" ? nullptr : CreateBuiltInDataModule(name);
}

} // namespace

TEST(StartupExitList, RunsLastRegisteredFirstAndOnce) {
    Calls.clear();
    StartupExitList exits;
    exits.Register("first", First);
    exits.Register("second", Second);
    exits.Register("third", Third);
    ASSERT_EQ(exits.Size(), 3u);
    // NameAt counts in order of registration, the reverse of the order RunAll uses.
    EXPECT_STREQ(exits.NameAt(0), "first");
    exits.RunAll();
    EXPECT_EQ(Calls, (std::vector<std::string>{"third", "second", "first"}));
    exits.RunAll();
    EXPECT_EQ(Calls.size(), 3u);
}

TEST(Startup, LaterModuleLoadsChangeNoSlotAndTheRegistryGoesFirstAtExit) {
    StartupExitList exits;
    RunStartupSequence(exits);
    // Copies by value, to compare with the live tables after the second load.
    const StartupModuleSet modules = StartupModules;
    const BoundTableSet bound = BoundTables;
    LoadModelModulesOnce();
    EXPECT_EQ(GetLoadedModuleTable(), &StartupModules);
    EXPECT_EQ(std::memcmp(&modules, &StartupModules, sizeof modules), 0);
    EXPECT_EQ(std::memcmp(&bound, &BoundTables, sizeof bound), 0);
    EXPECT_EQ(FindMissingModuleExport(), nullptr);

    // The registry object is deleted before the modules are released; the release still happens.
    ASSERT_EQ(exits.Size(), 2u);
    EXPECT_STREQ(exits.NameAt(0), "ReleaseModelModules");
    // Registered last, so it runs first.
    EXPECT_STREQ(exits.NameAt(1), "DeleteDataModuleRegistry");
    GetDataModuleRegistry();
    exits.RunAll();
    EXPECT_EQ(StartupModules.Chrmodels, nullptr);
    EXPECT_EQ(StartupModules.BossNyru0Models, nullptr);
    // The delete has already run by the time the modules are released, so a registry found here
    // was made again during the release.
    EXPECT_TRUE(DataModuleRegistryExists());
    // The content outlives the module objects.
    EXPECT_EQ(bound.LANDTABLEQM, BoundTables.LANDTABLEQM);

    // A second run does nothing.
    StartupExitList again;
    RunStartupSequence(again);
    EXPECT_EQ(again.Size(), 0u);
}

TEST(StartupDeathTest, AMissingExportOrModuleStopsStartupNamingIt) {
    // The threadsafe style starts the test program afresh for each child. A plain fork would
    // inherit a start-up already done by an earlier test, and the sequence would then do nothing
    // instead of exiting.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The maker is replaced inside the statement, so the change stays in the child; the last
    // argument is matched against what the child writes to stderr.
    EXPECT_EXIT(
        {
            SetDataModuleMaker(MakeWithoutOneExport);
            StartupExitList exits;
            RunStartupSequence(exits);
        },
        testing::ExitedWithCode(1), "___KUV02_TEXLISTS");
    EXPECT_EXIT(
        {
            SetDataModuleMaker(MakeWithoutBoss);
            StartupExitList exits;
            RunStartupSequence(exits);
        },
        testing::ExitedWithCode(1), "bossnyru0models");
}
