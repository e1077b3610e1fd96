// Event 0x0D1, Dunmo calls for his frog (Quembry hub field): he walks down the street by his recorded
// input with the camera following and calls out three times. Play continues where the street bends.
#include "content/dunmoeventart.h"
#include "event/event.h"
#include "event/eventscript.h"
#include "music.h"

namespace {

constexpr int32_t kMusic = 76;
constexpr VECTOR kCameraBehind = {0.0f, 14.0f, 40.0f};
constexpr VECTOR kLookHeight = {0.0f, 6.0f, 0.0f};
constexpr VECTOR kEndAt = {78.388f, 0.0f, 1467.23f};
constexpr int32_t kEndAngleY = 2780;

const char* const kJapanese[] = {
    "\aGuribo-! Doko da-!",
    "\aOi, Guribo! Henji o shiro!",
    "\aKono hen ni iru hazu nan da ga...",
};
const char* const kEnglish[] = {
    "\aGribbo! Where are you?",
    "\aHey, Gribbo! Answer me!",
    "\aHe has to be around here somewhere...",
};
const char* const kFrench[] = {
    "\aGribbo ! Ou es-tu ?",
    "\aHe, Gribbo ! Reponds-moi !",
    "\aIl doit etre quelque part par ici...",
};
const char* const kSpanish[] = {
    "\aGribbo! Donde estas?",
    "\aEh, Gribbo! Contestame!",
    "\aTiene que estar por aqui...",
};
const char* const kGerman[] = {
    "\aGribbo! Wo bist du?",
    "\aHe, Gribbo! Antworte mir!",
    "\aEr muss hier irgendwo sein...",
};
constexpr EventSubtitleTable kSubtitles = {{kJapanese, kEnglish, kFrench, kSpanish, kGerman, nullptr}, 3};

constexpr const char* kMouthJa[] = {"Uioo0Ooa0", "Oi0Uio0Eioio0", "Ooeiiuau0a0a"};
constexpr const char* kMouthEn[] = {"Iao0eaeou0", "Eiao0Aeee0", "Eaoeaouee0ee"};

constexpr int32_t kClips[] = {1323, 1324, 1325};
constexpr int32_t kPauses[] = {90, 80, 0};

void Play() {
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(0);
    SetBGM(kMusic);
    Task* dunmo = EV_GetCharacter(0);

    EV_CameraMoveRelative(0, 0, dunmo, kCameraBehind.x, kCameraBehind.y, kCameraBehind.z);
    EV_CameraAimEntity(0, 0, dunmo, kLookHeight.x, kLookHeight.y, kLookHeight.z, 0);
    EV_CameraFollow(dunmo);
    EV_PlayPadRecord(0, GetDunmoEventPadRecord(0));

    for (int32_t line = 0; line < 3; ++line) {
        EV_SetMouthText(dunmo, EV_PickMouth(kMouthJa[line], kMouthEn[line]));
        EV_PlayVoice(kClips[line]);
        EV_ShowMsgWait(60, EV_SubtitleLine(kSubtitles, line));
        EV_WaitVoice();
        EV_StopMouth(dunmo);
        EV_MsgTextOut();
        EV_Wait(kPauses[line]);
    }
    EV_MsgClose();
    EV_Wait(30);
    EV_CameraFollowOff();
    EV_CameraAimOff();
}

void Finish() {
    EV_CameraFollowOff();
    EV_CameraAimOff();
    EV_CameraEnd();
    EV_ControlOn();
    EV_ResetCharacter(0);
    EV_StopVoice();
    Task* dunmo = EV_GetCharacter(0);
    EV_SetPosition(dunmo, kEndAt.x, kEndAt.y, kEndAt.z);
    EV_SetAngle(dunmo, 0, kEndAngleY, 0);
    EV_Wait(1);
}

void ev00D1(int32_t phase) {
    if (phase == kEventPhasePlay)
        Play();
    else if (phase == kEventPhaseEnd)
        Finish();
}

constexpr EventTexlistEntry kNoTexlists[] = {{nullptr, nullptr}};

} // namespace

extern const EventHeader Ev00D1Header;
const EventHeader Ev00D1Header = {ev00D1, kNoTexlists};
