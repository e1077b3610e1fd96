// Event 0x0DB, Dunmo wakes in the past (past field): the white of the frog's light fades off him with its
// hum, he gets up and wonders where he is. He stays where he woke.
#include "content/dunmoeventart.h"
#include "content/modules.h"
#include "data/chartables.h"
#include "event/event.h"
#include "event/eventoverlay.h"
#include "event/eventscript.h"

namespace {

constexpr int32_t kEv00DBDunmo = 7;
constexpr int32_t kEv00DBStance = 23;
constexpr int32_t kEv00DBGlowSound = 760;
constexpr int32_t kEv00DBGlowFrames = 240;
// The volume the hum is faded to.
constexpr int32_t kSilent = -127;
// The wide offset is this one scaled by 2.5 (8 to 20, 22 to 55), so the camera draws straight back
// from Dunmo without changing its angle.
constexpr VECTOR kCloseUp = {0.0f, 8.0f, 22.0f};
constexpr VECTOR kEv00DBWide = {0.0f, 20.0f, 55.0f};
constexpr VECTOR kEv00DBFace = {0.0f, 6.0f, 0.0f};

const char* const kEv00DBJapanese[] = {"\aU... koko wa... doko da?", "\aGuribo wa doko e itta n da?"};
const char* const kEv00DBEnglish[] = {"\aUgh... where... where am I?", "\aWhere did Gribbo go?"};
const char* const kEv00DBFrench[] = {"\aOuh... ou... ou suis-je ?", "\aOu est passe Gribbo ?"};
const char* const kEv00DBSpanish[] = {"\aUf... donde... donde estoy?", "\aAdonde se ha ido Gribbo?"};
const char* const kEv00DBGerman[] = {"\aUff... wo... wo bin ich?", "\aWo ist Gribbo hin?"};
constexpr EventSubtitleTable kEv00DBSubtitles = {
    {kEv00DBJapanese, kEv00DBEnglish, kEv00DBFrench, kEv00DBSpanish, kEv00DBGerman, nullptr}, 2};

constexpr const char* kEv00DBMouthJa[] = {"U0Oo0a0Oa0a", "Uioaoeia0a"};
constexpr const char* kEv00DBMouthEn[] = {"U0ee0eeaI0", "Eeiioo0"};

// The line picks text and mouth strings and must be 0 or 1. The clip is passed separately and has
// to match it.
void Ev00DBSpeak(Task* dunmo, int32_t line, int32_t clip) {
    SpeakSubtitleLine(dunmo, kEv00DBMouthJa[line], kEv00DBMouthEn[line], clip, 60, kEv00DBSubtitles, line);
}

// Built around one stretch of 90 frames in which the white, the hum and the waking gesture run
// together; the talking starts after it.
void Ev00DBPlay() {
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(0);
    EV_AllocSoundSlots(1);
    Task* dunmo = EV_GetCharacter(0);
    TEXLIST* dunmoTex = GetLinkedTexList("DUNMO");

    EV_CameraMoveRelative(0, 0, dunmo, kCloseUp.x, kCloseUp.y, kCloseUp.z);
    EV_CameraAimEntity(0, 0, dunmo, kEv00DBFace.x, kEv00DBFace.y, kEv00DBFace.z, 0);
    EV_PlaySoundSlot(0, kEv00DBGlowSound, kEv00DBGlowFrames);
    // No fade in, so the screen is white from the first frame. It holds for 30 frames and clears
    // over 60, done after 90.
    EV_CreateScreenFlash(0, 30, 60);
    // Fades the hum over the same 90 frames as the white. The 240 frames it was started with are
    // longer than that, so it does not run out during the fade.
    EV_SoundSlotVolume(0, kSilent, 90);
    EV_QueueAction(dunmo, GetDunmoEventAction(DunmoGesture::kWakeUp), dunmoTex, 0.5f, 0, 0);
    // Follows the waking gesture in the queue, so he stands in his stance once he is up.
    EV_QueueAction(dunmo, CharacterActionListEntry(kEv00DBDunmo, kEv00DBStance), dunmoTex, 1.0f, 1, 20);
    EV_Wait(90);
    // The slot is stopped after the fade has reached its end; stopping it sooner would cut the hum
    // off.
    EV_StopSoundSlot(0);

    Ev00DBSpeak(dunmo, 0, 1350);
    EV_MsgTextOut();
    EV_CameraMoveRelative(1, 120, dunmo, kEv00DBWide.x, kEv00DBWide.y, kEv00DBWide.z);
    EV_Wait(40);
    Ev00DBSpeak(dunmo, 1, 1351);
    EV_MsgClose();
    EV_Wait(60);
}

// Removes the flash and the sound slot as well, since the play may end while the screen is still
// white. Dunmo is reset but not moved, as Play never gave him a new place.
void Ev00DBFinish() {
    EV_DeleteScreenFlash();
    EV_FreeSoundSlots();
    EV_StopVoice();
    EV_CameraAimOff();
    EV_ResetCharacter(0);
    EV_CameraEnd();
    EV_ControlOn();
}

void ev00DB(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev00DBPlay();
    else if (phase == kEventPhaseEnd)
        Ev00DBFinish();
}

constexpr EventTexlistEntry kEv00DBNoTexlists[] = {{nullptr, nullptr}};

} // namespace

// This declaration comes first so that the const header below gets external linkage.
extern const EventHeader Ev00DBHeader;
const EventHeader Ev00DBHeader = {ev00DB, kEv00DBNoTexlists};
