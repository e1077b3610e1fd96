// Event 511, our own: a short scene that exercises the engine end to end through the script interface.
// The play phase takes control and the camera, shows a subtitle, sets an actor going round a looping
// path and Grauvik walking a path beside player 0, moves the camera in and aims it at player 0, carries
// player 0 100 units along x over 60 frames, then feeds port 0 a second of the stick held right; a sound
// fades out meanwhile. The end phase stops the movers and player 0, frees the actor and Grauvik and
// gives everything back.
#include "event/event.h"

#include "characters/grauvik.h"
#include "orv/AppMain.h"
#include "player/charext.h"
#include "player/playertables.h"
#include "task.h"

namespace {

constexpr int32_t kShiftFrame = 60;
constexpr int32_t kShiftFrames = 60;
constexpr int32_t kFeedFrames = 60;
constexpr int32_t kTesteventSettleFrames = 60;
constexpr float kPlayerShift = 100.0f;
constexpr int32_t kRampSound = 738;
constexpr int32_t kRampTarget = -100;
constexpr int32_t kRampFrames = 60;
constexpr int32_t kLanguageCount = 5;
constexpr int32_t kTesteventGrauvikSlot = 2;
constexpr float kGrauvikSide = 30.0f;
constexpr int32_t kCameraEasing = 1;
constexpr int32_t kCameraFrames = 30;
constexpr VECTOR kCameraOffset = {-40.0f, 25.0f, 60.0f};
constexpr float kTesteventAimHeight = 5.0f;
constexpr float kActorSpeed = 0.05f;
constexpr float kGrauvikSpeed = 0.04f;
constexpr uint8_t kStickFull = 255;

const char* const kTesteventLine[kLanguageCount] = {
    "\007TEST EVENT",
    "\007This is the test event.",
    "\007Voici l'evenement de test.",
    "\007Este es el evento de prueba.",
    "\007Das ist das Testereignis.",
};

// The actor's round: a square of side 20, played from where it stands.
constexpr ScriptMovePoint kTesteventSquare[] = {
    {0, 0, 0, 0, 0.0f, 0.0f, 0.0f},
    {64, 0, 0, 0, 20.0f, 0.0f, 0.0f},
    {-128, 0, 0, 0, 20.0f, 0.0f, 20.0f},
    {-64, 0, 0, 0, 0.0f, 0.0f, 20.0f},
};
constexpr ScriptMovePath kSquarePath = {4, kTesteventSquare};

// Grauvik's walk: 40 along x.
constexpr ScriptMovePoint kTesteventWalk[] = {
    {0, 0, 0, 0, 0.0f, 0.0f, 0.0f},
    {0, 0, 0, 0, 20.0f, 0.0f, 0.0f},
    {0, 0, 0, 0, 40.0f, 0.0f, 0.0f},
};
constexpr ScriptMovePath kTesteventWalkPath = {3, kTesteventWalk};

// A second of the stick held right at full strength.
struct StickRight {
    EventPadEntry entries[kFeedFrames];
    constexpr StickRight() : entries{} {
        for (EventPadEntry& e : entries)
            e = EventPadEntry{0, 0, kStickFull};
    }
};
constexpr StickRight kStickRight;
constexpr EventPadRecord kStickRecord = {kStickRight.entries, kFeedFrames};

TaskHandle g_actor;

const char* TesteventLine() {
    const int32_t language = GetScreenSettings().language;
    return kTesteventLine[language >= 0 && language < kLanguageCount ? language : 1];
}

void TesteventPlay() {
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_Wait(1);
    Task* player = EV_GetCharacter(0);
    const VECTOR at = player != nullptr ? player->work->position : VECTOR{0.0f, 0.0f, 0.0f};

    EV_CreateObject(&g_actor, at.x, at.y, at.z, 0, 0, 0);
    EV_QueuePath(EV_ObjectOf(&g_actor), &kSquarePath, kActorSpeed, ScriptPathLoop | ScriptPathKeepPosition);
    Task* grauvik =
        EV_CreateCharacter(kTesteventGrauvikSlot, GrauvikExec, at.x, at.y, at.z + kGrauvikSide, 0, 0, 0);
    EV_QueuePath(grauvik, &kTesteventWalkPath, kGrauvikSpeed, ScriptPathKeepPosition);

    EV_CameraMove(kCameraEasing, kCameraFrames, at.x + kCameraOffset.x, at.y + kCameraOffset.y,
                  at.z + kCameraOffset.z);
    EV_CameraAimEntity(kCameraEasing, kCameraFrames, player, 0.0f, kTesteventAimHeight, 0.0f, 0);

    EV_AllocSoundSlots(1);
    EV_PlaySoundSlot(0, kRampSound, kShiftFrame + kShiftFrames + kFeedFrames + kTesteventSettleFrames);
    EV_SoundSlotVolume(0, kRampTarget, kRampFrames);
    EV_ShowMsgWait(kShiftFrame - 1, TesteventLine());

    // Armed in this step: player 0 moves in the next 60 and stands on the end after the 60th.
    if (player != nullptr) {
        const VECTOR p = player->work->position;
        EV_MoveEntity(player, p.x, p.y, p.z, p.x + kPlayerShift, p.y, p.z, kShiftFrames);
    }
    EV_Wait(kShiftFrames + 1);
    EV_PlayPadRecord(0, &kStickRecord);
    EV_Wait(kFeedFrames + kTesteventSettleFrames);
}

void TestEventMain(int32_t phase) {
    if (phase == kEventPhasePlay) {
        TesteventPlay();
    } else if (phase == kEventPhaseEnd) {
        EV_StopMovers();
        EV_ResetCharacter(0);
        EV_FreeObject(&g_actor);
        EV_DeleteCharacter(kTesteventGrauvikSlot);
        EV_FreeSoundSlots();
        EV_CameraEnd();
        EV_ControlOn();
    }
}

constexpr EventTexlistEntry kTesteventNoTexlists[] = {{nullptr, nullptr}};

} // namespace

extern const EventHeader TestEventHeader;
const EventHeader TestEventHeader = {TestEventMain, kTesteventNoTexlists};
