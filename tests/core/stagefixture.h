// Shared set-up of the stage-play tests: a fresh heap, task pool, game state and player tables, and a
// private working folder with its own "SYSTEM" data folder when a test writes layout files.
#pragma once

#include "collision/camera.h"
#include "gameheap.h"
#include "gamestate.h"
#include "player/player.h"
#include "stageload.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

inline void ResetStageWorld() {
    GameHeapInit();
    TaskPoolInit();
    ClearPlayerTables();
    CameraTaskWork = nullptr;
    GetGameState() = GameStateWords{};
    for (SetFile*& a : ActSetLayouts)
        a = nullptr;
}

// Runs the test in a temporary working folder (the process's cwd), restored afterwards.
class TempFolder {
  public:
    TempFolder() {
        old_ = std::filesystem::current_path();
        char pattern[] = "/tmp/brakmoor-stage-XXXXXX";
        dir_ = ::mkdtemp(pattern);
        std::filesystem::current_path(dir_);
        std::filesystem::create_directory("SYSTEM");
    }
    ~TempFolder() {
        std::filesystem::current_path(old_);
        std::filesystem::remove_all(dir_);
    }
    void Write(const std::string& name, const std::vector<uint8_t>& bytes) {
        std::ofstream out("SYSTEM/" + name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

  private:
    std::filesystem::path old_;
    std::string dir_;
};

// A layout image of n entries with the given type at the given positions along X.
inline std::vector<uint8_t> SetImage(const std::vector<std::pair<uint16_t, float>>& entries, uint32_t count) {
    std::vector<uint8_t> b(32 + 32 * entries.size(), 0);
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b[at + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    put32(0, count);
    for (size_t i = 0; i < entries.size(); ++i) {
        size_t at = 32 + 32 * i;
        b[at] = static_cast<uint8_t>(entries[i].first);
        b[at + 1] = static_cast<uint8_t>(entries[i].first >> 8);
        uint32_t x;
        std::memcpy(&x, &entries[i].second, 4);
        put32(at + 8, x);
    }
    return b;
}
