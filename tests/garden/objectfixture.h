// The city garden (stage 4) with a new garden block, a flat floor at height 0 and an optional stand-in for
// player 1 (a bare work record), for the tests of the garden's loose objects.
#pragma once
#include "gardenfixture.h"

#include "garden/gardendata.h"
#include "garden/gardenstage.h"
#include "garden/texgroups.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "realland.h"

class ObjectFixture : public GardenFixture {
  protected:
    void SetUp() override {
        GardenFixture::SetUp();
        ClearPlayerTables();
        realland::Clear();
        realland::AddFloor(0.0f);
        realland::Build();
        al_resetslots();
        al_setnextstage(kGardenStageQM);
        al_commitstage();
        al_newgardendata();
        al_buildareagrids();
    }
    void TearDown() override {
        ClearPlayerTables();
        realland::Clear();
        GardenFixture::TearDown();
    }
    // Player 1 as a bare work record of character c at the position; mode is its action mode byte.
    void MakePlayer(VECTOR pos, int32_t character, uint8_t mode = 0) {
        player_ = TaskWork{};
        player_.position = pos;
        player_.value = static_cast<uint32_t>(character) << 8;
        player_.mode = mode;
        PlayerTaskWorks[0] = &player_;
    }
    // Runs every task's exec n times.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i)
            TaskExecAll();
    }
    TaskWork player_{};
};
