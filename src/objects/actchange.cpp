/*
 * Moves a running stage between acts and restarts or halts single players, finding their records
 * in shared tables by slot number. Only slots 0 to 7 are looked up; for other numbers the tables
 * stay unread.
 */
#include "objects/actchange.h"

#include "collision/camera.h"
#include "collision/landtable.h"
#include "leveltables.h"
#include "objects/gameutil.h"
#include "pad.h"
#include "player/player.h"
#include "player/playertables.h"
#include "player/playervelocity.h"
#include "setmanager.h"

namespace {

constexpr int32_t kPlayerSlots = 8;

bool IsPlayerNumber(int32_t player) {
    return player >= 0 && player < kPlayerSlots;
}

} // namespace

void RestartPlayerAtStart(int32_t player) {
    if (!IsPlayerNumber(player) || PlayerTaskWorks[player] == nullptr) return;
    SetPlayerStartPosition(PlayerTaskWorks[player]);
}

void StopPlayer(int32_t player) {
    DisablePlayerControl(player);
    if (!IsPlayerNumber(player)) return;
    ResetPlayerVelocity(PlayerMotionWorks[player], GetPlayerWork(player));
}

void ChangeStageAct(int16_t actStep, int32_t music) {
    CancelDelayedBGM();
    ChangeLandTableAct(actStep);
    AdvanceSetLayoutAct(actStep);
    CameraChangeAct(actStep);
    ChangeAct(actStep);
    // The fallback start depends on the act, so this has to follow ChangeAct.
    RestartPlayerAtStart(0);
    if (music >= 0) SwitchBGMNow(music);
}
