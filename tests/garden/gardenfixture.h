// A private documents folder (BRAKMOOR_HOME) and a fresh heap and task pool for the garden's file and task
// tests, with the garden file's paths on disk.
#pragma once
#include "gameheap.h"
#include "gamestate.h"
#include "garden/gardendata.h"
#include "garden/gardenfile.h"
#include "garden/gardenstage.h"
#include "host/clock.h"
#include "host/random.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cstring>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The counter every garden test runs on (microseconds): it moves on by GardenCounterStep at every reading,
// so that a write "takes" the step. Installed before anything makes the indicator clock.
inline uint64_t GardenCounterNow = 1000000;
inline uint64_t GardenCounterStep = 0;
inline uint64_t SteppingCounter() {
    GardenCounterNow += GardenCounterStep;
    return GardenCounterNow;
}

class GardenFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        host::SetCounterSource({SteppingCounter, 1000000, nullptr});
        GardenCounterStep = 0;
        char pattern[] = "/tmp/brakmoor-garden-XXXXXX";
        const char* dir = ::mkdtemp(pattern);
        ASSERT_NE(dir, nullptr);
        home_ = dir;
        ::setenv("BRAKMOOR_HOME", dir, 1);
        folder_ = home_ / "Valdrin" / "Brakmoor" / "SAVEDATA";
        file_ = folder_ / "BrakmoorPomiGarden.wuq";
        backup_ = folder_ / "BrakmoorPomiGarden.wuq.bak";
        GameHeapInit();
        TaskPoolInit();
        GetGameState() = GameStateWords{};
        host::srand(1);
        al_resetgardenfilestate();
        al_resetstagewords();
        al_clearopentasks();
    }
    void TearDown() override {
        // The test's tasks go with their destructors, which give back what they hold outside the heap.
        TaskKillAll();
        host::SetCounterSource({nullptr, 0, nullptr});
        std::error_code ec;
        std::filesystem::permissions(file_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(home_, ec);
    }

    // A good sealed garden block as file bytes.
    static std::vector<uint8_t> GoodBlock() {
        al_newgardendata();
        al_sealgardendata();
        const GardenData* b = al_getgardendata();
        return std::vector<uint8_t>(b->bytes, b->bytes + kGardenDataSize);
    }
    void WriteFile(const std::filesystem::path& p, const std::vector<uint8_t>& bytes) {
        std::filesystem::create_directories(p.parent_path());
        std::ofstream out(p, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    static std::vector<uint8_t> ReadFile(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Names in the save folder that start with the given prefix.
    std::vector<std::string> FilesStartingWith(const std::string& prefix) const {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(folder_, ec)) {
            std::string name = e.path().filename().string();
            if (name.rfind(prefix, 0) == 0) names.push_back(name);
        }
        return names;
    }
    // Runs the load task to its end (a bounded number of frames).
    void RunLoad() {
        al_startgardenload();
        for (int i = 0; i < 20 && al_isgardenloading() != 0; ++i)
            TaskExecAll();
        ASSERT_EQ(al_isgardenloading(), 0);
    }

    std::filesystem::path home_, folder_, file_, backup_;
};
