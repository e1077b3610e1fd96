/*
 * Settles a cleared stage as won or lost, starts the matching sound or voice and, on race levels,
 * shows a result banner. KipoStageClear writes the race result first and reads it back afterwards,
 * so that order must stay. A win starts camera, sound and music directly, while the losing voice
 * goes through a small task that counts down in its own work words. The two byte tests at the end
 * stand apart from this flow.
 */
#include "characters/kipoclear.h"

#include "Advertise/frontend.h"
#include "characters/players.h"
#include "collision/camerainstalled.h"
#include "content/camerapaths.h"
#include "gamestate.h"
#include "modedispatch.h"
#include "music.h"
#include "objects/sprites.h"
#include "player/kiporace.h"
#include "player/player.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "player/racehud.h"
#include "stageclear.h"
#include "task.h"

namespace {

constexpr int32_t kVoiceDelay = 6;
constexpr int32_t kRaceLevel = 4;
constexpr int32_t kLoseVoiceRace = 214;
constexpr int32_t kLoseVoiceVehicle = 225;
constexpr int32_t kWinSound = 1458;
constexpr int32_t kWinMusic = 75;
constexpr int32_t kWinPathMode = 3;
constexpr int32_t kWinPathFrames = 720;
constexpr int32_t kBoardLevel = 38;
constexpr float kStandingHeight = 9.0f;
constexpr uint8_t kGardenCall = 66;
constexpr uint8_t kPutDown = 22;
constexpr int32_t kBannerLevel = 3;

bool RaceLevel(int32_t level) {
    return level == 2 || level == 6 || level == 8 || level == 9;
}

void WinSequence() {
    const GameStateWords& gs = GetGameState();
    if (const PathRecord* path = GetClearCameraPath(gs.level, gs.act))
        CameraStartPath(path, kWinPathMode, kWinPathFrames);
    DelayedPlaySE(kWinSound);
    DelayedSetBGM(kWinMusic);
}

} // namespace

void KipoStageClear() {
    const int32_t level = GetGameState().level;
    // Without a release object the result is left as it stands and read below. Level 4 is outside
    // RaceLevel, so its result is not set here at all.
    if (RaceLevel(level) && GetReleaseObjectTask() != nullptr) {
        if (GetRaceState() == 1)
            RaceSetLost();
        else
            RaceSetWon();
    }
    if (RaceLevel(level) || level == kRaceLevel) {
        if (RaceGetResult() == RaceWon)
            WinSequence();
        else
            KipoDelayedVoice(level == kRaceLevel ? kLoseVoiceVehicle : kLoseVoiceRace);
        if (!(ModeWord == kTopModeMenuStage && MiniGameFlag != 0))
            CreateTask(kTaskFlagTaskWork, kBannerLevel, RaceResultBannerExec);
        return;
    }
    // Every other level has no loser, so the win is recorded without a test.
    RaceSetWon();
    if (level == kBoardLevel) {
        if (PlayerWork* p = PlayerWorks[0]) {
            p->params.height = kStandingHeight;
            p->params.centreHeight = kStandingHeight * 0.5f;
        }
    }
    WinSequence();
}

void KipoDelayedVoice(int32_t voice) {
    Task* task = CreateTask(kTaskFlagWork4, 1, KipoDelayedVoiceExec);
    if (task == nullptr) return;
    task->work4->words[0].i = kVoiceDelay;
    task->work4->words[1].i = voice;
}

void KipoDelayedVoiceExec(Task* task) {
    TaskWord* w = task->work4->words;
    // With 6 stored, five runs count down from 5 to 1 and return. The sixth reaches 0, plays the
    // voice and frees the task, so it sounds once.
    if (--w[0].i > 0) return;
    PlayVoice(w[1].i);
    FreeTask(task);
}

int32_t IsModeByte66(const uint8_t* work) {
    return work != nullptr && work[0] == kGardenCall ? 1 : 0;
}

int32_t IsModeByte22(const uint8_t* work) {
    return work != nullptr && work[0] == kPutDown ? 1 : 0;
}
