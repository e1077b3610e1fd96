// Event 0x180: the lights of the flying fortress cross the sky, seen from the deck; the fog of the act's
// first entry stays while the shot lasts and the act's own comes back after it.
#include "content/storyendart.h"
#include "content/upgradeart.h"
#include "event/event.h"
#include "event/eventmover.h"
#include "event/eventprops.h"
#include "lib3d/types.h"
#include "sebank.h"
#include "stages/kaldreth.h"
#include "task.h"

namespace {

constexpr int32_t kBankRow = 78;
constexpr int32_t kLightSlot = 0;
constexpr float kLightScale = 0.1f;
constexpr VECTOR kLightAt = {-3857.7f, 2400.6f, -2000.0f};
constexpr VECTOR kCarryFrom = {-1283.7f, 1020.6f, 240.4f};
constexpr VECTOR kCarryTo = {-1478.5f, 1200.5f, -1035.68f};
constexpr int32_t kCarryFrames = 500;
constexpr int32_t kHumSe = 1344, kHumVolume = 106, kLongSound = 1800;
constexpr VECTOR kStand = {-45.0f, 643.0f, 503.0f};
constexpr VECTOR kResume = {18.0f, 38.0f, 636.0f};
constexpr int32_t kShotFrames = 400, kShotWait = 420;

void Play() {
    SetActFogEntry(0);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    LoadSEBank(kBankRow);
    EV_AllocSoundSlots(4);
    ACTION* light = GetFortressLightAction();
    EV_CreateModelSlotAlt(kLightAt.x, kLightAt.y, kLightAt.z, 0, 4096, 0, kLightScale, kLightScale,
                          kLightScale, light != nullptr ? light->object : nullptr,
                          &StoryEndLists[kEndListLight], kLightSlot);
    EV_SetModelSlotMotion(kLightSlot, light, 0);
    EV_PlayModelSlotMotion(kLightSlot, 0, 1.0f, kEventRepeatEndless);
    EV_MoveEntity(EV_GetModelSlot(kLightSlot), kCarryFrom.x, kCarryFrom.y, kCarryFrom.z, kCarryTo.x,
                  kCarryTo.y, kCarryTo.z, kCarryFrames);
    EV_PlaySoundSlot(1, kHumSe, kLongSound);
    EV_SoundSlotVolume(1, kHumVolume, 0);
    EV_Wait(1);

    Task* player = EV_GetCharacter(0);
    EV_SetPosition(player, kStand.x, kStand.y, kStand.z);
    EV_SetAngle(player, 0, 0, 0);
    EV_CameraMove(0, 0, -184.0f, 510.6f, 699.6f);
    EV_CameraTurn(0, 0, 4062, 10277, 0);
    EV_CameraMove(0, kShotFrames, -33.0f, 672.6f, 589.6f);
    EV_CameraTurn(0, kShotFrames, 2270, 10021, 0);
    EV_Wait(kShotWait);
}

void End() {
    EV_CameraEnd();
    EV_ControlOn();
    EV_FreeSoundSlots();
    EV_ResetCharacter(0);
    EV_StopMovers();
    EV_DeleteModelSlot(kLightSlot);
    Task* player = EV_GetCharacter(0);
    EV_SetPosition(player, kResume.x, kResume.y, kResume.z);
    EV_SetAngle(player, 0, 0, 0);
    EV_Wait(1);
    ApplyActFogForDetail();
}

void ev0180(int32_t phase) {
    if (phase == kEventPhasePlay)
        Play();
    else if (phase == kEventPhaseEnd)
        End();
}

const EventTexlistEntry kLists[] = {{"FK_LIGHT", &StoryEndLists[kEndListLight]}, {nullptr, nullptr}};

} // namespace

extern const EventHeader Ev0180Header;
const EventHeader Ev0180Header = {ev0180, kLists};
