// Event 511, our own: a short scene that exercises the engine end to end. The play phase takes control,
// shows a subtitle, sends an actor along x one unit a frame, moves player 0 100 units along x at waited
// frame 60, lets a sound fade out and waits 180 frames in all; the end phase gives everything back.
#include "event/event.h"
#include "orv/AppMain.h"
#include "player/playertables.h"
#include "task.h"

namespace {

constexpr int32_t kShiftFrame = 60;
constexpr int32_t kSceneFrames = 180;
constexpr float kPlayerShift = 100.0f;
constexpr int32_t kRampSound = 738;
constexpr int32_t kRampTarget = -100;
constexpr int32_t kRampFrames = 60;
constexpr int32_t kLanguageCount = 5;

const char* const kLine[kLanguageCount] = {
    "\007TEST EVENT",
    "\007This is the test event.",
    "\007Voici l'evenement de test.",
    "\007Este es el evento de prueba.",
    "\007Das ist das Testereignis.",
};

const char* Line() {
    const int32_t language = GetScreenSettings().language;
    return kLine[language >= 0 && language < kLanguageCount ? language : 1];
}

// The actor: moves one unit along x a frame from player 0's place.
void ActorExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == 0) {
        w->mode = 1;
        if (PlayerTaskWorks[0] != nullptr) w->position = PlayerTaskWorks[0]->position;
    }
    w->position.x += 1.0f;
}

void TestEventMain(int32_t phase) {
    if (phase == kEventPhasePlay) {
        EV_CameraStart();
        EV_ControlOff();
        EV_SetPlayThread();
        EV_Wait(1);
        CreateTask(TaskFlagTaskWork, 2, ActorExec);
        EV_AllocSoundSlots(1);
        EV_PlaySoundSlot(0, kRampSound, kSceneFrames);
        EV_SoundSlotVolume(0, kRampTarget, kRampFrames);
        EV_ShowMsgWait(kShiftFrame - 1, Line());
        if (PlayerTaskWorks[0] != nullptr) PlayerTaskWorks[0]->position.x += kPlayerShift;
        EV_Wait(kSceneFrames - kShiftFrame);
    } else if (phase == kEventPhaseEnd) {
        EV_FreeSoundSlots();
        EV_CameraEnd();
        EV_ControlOn();
    }
}

constexpr EventTexlistEntry kNoTexlists[] = {{nullptr, nullptr}};

} // namespace

extern const EventHeader TestEventHeader;
const EventHeader TestEventHeader = {TestEventMain, kNoTexlists};
