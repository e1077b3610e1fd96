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

// Plays one fixed shot: a light model with looping motion is carried across the sky over a steady
// hum, while the camera glides past player 1, who is stood on a set spot. The play phase sets fog,
// sounds and model slot up before the camera moves; the end phase gives control back, frees them
// and puts the player at his resume point.
constexpr int32_t kEv0180BankRow = 78;
constexpr int32_t kEv0180LightSlot = 0;
constexpr float kEv0180LightScale = 0.1f;
constexpr VECTOR kEv0180LightAt = {-3857.7f, 2400.6f, -2000.0f};
constexpr VECTOR kCarryFrom = {-1283.7f, 1020.6f, 240.4f};
constexpr VECTOR kCarryTo = {-1478.5f, 1200.5f, -1035.68f};
constexpr int32_t kEv0180CarryFrames = 500;
constexpr int32_t kHumSe = 1344, kHumVolume = 106, kEv0180LongSound = 1800;
constexpr VECTOR kEv0180Stand = {-45.0f, 643.0f, 503.0f};
constexpr VECTOR kEv0180Resume = {18.0f, 38.0f, 636.0f};
constexpr int32_t kEv0180ShotFrames = 400, kEv0180ShotWait = 420;

void Ev0180Play() {
    SetActFogEntry(0);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    LoadSEBank(kEv0180BankRow);
    EV_AllocSoundSlots(4);
    ACTION* light = GetFortressLightAction();
    // The action may be null, so its object is read through a check; the same action then drives
    // the slot's motion.
    EV_CreateModelSlotAlt(kEv0180LightAt.x, kEv0180LightAt.y, kEv0180LightAt.z, 0, 4096, 0, kEv0180LightScale,
                          kEv0180LightScale, kEv0180LightScale, light != nullptr ? light->object : nullptr,
                          &StoryEndLists[kEndListLight], kEv0180LightSlot);
    EV_SetModelSlotMotion(kEv0180LightSlot, light, 0);
    EV_PlayModelSlotMotion(kEv0180LightSlot, 0, 1.0f, kEventRepeatEndless);
    // The carry takes 500 frames but the shot waits 420, so the light is still moving when play
    // ends. Ev0180End has to stop the movers itself.
    EV_MoveEntity(EV_GetModelSlot(kEv0180LightSlot), kCarryFrom.x, kCarryFrom.y, kCarryFrom.z, kCarryTo.x,
                  kCarryTo.y, kCarryTo.z, kEv0180CarryFrames);
    EV_PlaySoundSlot(1, kHumSe, kEv0180LongSound);
    EV_SoundSlotVolume(1, kHumVolume, 0);
    EV_Wait(1);

    Task* player = EV_GetCharacter(0);
    EV_SetPosition(player, kEv0180Stand.x, kEv0180Stand.y, kEv0180Stand.z);
    EV_SetAngle(player, 0, 0, 0);
    EV_CameraMove(0, 0, -184.0f, 510.6f, 699.6f);
    EV_CameraTurn(0, 0, 4062, 10277, 0);
    EV_CameraMove(0, kEv0180ShotFrames, -33.0f, 672.6f, 589.6f);
    // Move and turn take 400 of the 420 frames, which leaves the view at rest for the last 20.
    EV_CameraTurn(0, kEv0180ShotFrames, 2270, 10021, 0);
    EV_Wait(kEv0180ShotWait);
}

void Ev0180End() {
    EV_CameraEnd();
    EV_ControlOn();
    EV_FreeSoundSlots();
    EV_ResetCharacter(0);
    // The mover goes before the model slot it is carrying.
    EV_StopMovers();
    EV_DeleteModelSlot(kEv0180LightSlot);
    Task* player = EV_GetCharacter(0);
    EV_SetPosition(player, kEv0180Resume.x, kEv0180Resume.y, kEv0180Resume.z);
    EV_SetAngle(player, 0, 0, 0);
    EV_Wait(1);
    ApplyActFogForDetail();
}

void ev0180(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev0180Play();
    else if (phase == kEventPhaseEnd)
        Ev0180End();
}

const EventTexlistEntry kEv0180Lists[] = {{"FK_LIGHT", &StoryEndLists[kEndListLight]}, {nullptr, nullptr}};

} // namespace

// A const at namespace scope has internal linkage in C++; this extern declaration makes the header
// visible to other files.
extern const EventHeader Ev0180Header;
const EventHeader Ev0180Header = {ev0180, kEv0180Lists};
