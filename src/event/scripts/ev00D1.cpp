// Event 0x0D1, Dunmo calls for his frog (Quembry hub field): he walks down the street by his recorded
// input with the camera following and calls out three times. Play continues where the street bends.
#include "content/dunmoeventart.h"
#include "event/event.h"
#include "event/eventscript.h"
#include "music.h"

namespace {

// Lets the recording steer and the script talk: Ev00D1Play ties the camera to Dunmo, starts the
// pad record and then runs a loop that only times the three lines. The loop never looks at his
// position, so walk and speech keep together by their lengths alone. For the end phase ev00D1
// calls Ev00D1Finish, which repeats the camera release and sets Dunmo on fixed coordinates,
// whatever part of the recording has run.
constexpr int32_t kEv00D1Music = 76;
constexpr VECTOR kCameraBehind = {0.0f, 14.0f, 40.0f};
constexpr VECTOR kEv00D1LookHeight = {0.0f, 6.0f, 0.0f};
constexpr VECTOR kEv00D1EndAt = {78.388f, 0.0f, 1467.23f};
constexpr int32_t kEv00D1EndAngleY = 2780;

const char* const kEv00D1Japanese[] = {
    "\aGuribo-! Doko da-!",
    "\aOi, Guribo! Henji o shiro!",
    "\aKono hen ni iru hazu nan da ga...",
};
const char* const kEv00D1English[] = {
    "\aGribbo! Where are you?",
    "\aHey, Gribbo! Answer me!",
    "\aHe has to be around here somewhere...",
};
const char* const kEv00D1French[] = {
    "\aGribbo ! Ou es-tu ?",
    "\aHe, Gribbo ! Reponds-moi !",
    "\aIl doit etre quelque part par ici...",
};
const char* const kEv00D1Spanish[] = {
    "\aGribbo! Donde estas?",
    "\aEh, Gribbo! Contestame!",
    "\aTiene que estar por aqui...",
};
const char* const kEv00D1German[] = {
    "\aGribbo! Wo bist du?",
    "\aHe, Gribbo! Antworte mir!",
    "\aEr muss hier irgendwo sein...",
};
constexpr EventSubtitleTable kEv00D1Subtitles = {
    {kEv00D1Japanese, kEv00D1English, kEv00D1French, kEv00D1Spanish, kEv00D1German, nullptr}, 3};

constexpr const char* kEv00D1MouthJa[] = {"Uioo0Ooa0", "Oi0Uio0Eioio0", "Ooeiiuau0a0a"};
constexpr const char* kEv00D1MouthEn[] = {"Iao0eaeou0", "Eiao0Aeee0", "Eaoeaouee0ee"};

constexpr int32_t kEv00D1Clips[] = {1323, 1324, 1325};
// Frames to wait after each line's text is taken down; the last is 0 because a wait of 30 follows
// the loop.
constexpr int32_t kPauses[] = {90, 80, 0};

void Ev00D1Play() {
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(0);
    SetBGM(kEv00D1Music);
    Task* dunmo = EV_GetCharacter(0);

    // A time of 0 puts the camera at its offset straight away, so that following starts from the
    // finished framing.
    EV_CameraMoveRelative(0, 0, dunmo, kCameraBehind.x, kCameraBehind.y, kCameraBehind.z);
    EV_CameraAimEntity(0, 0, dunmo, kEv00D1LookHeight.x, kEv00D1LookHeight.y, kEv00D1LookHeight.z, 0);
    EV_CameraFollow(dunmo);
    EV_PlayPadRecord(0, GetDunmoEventPadRecord(0));

    // The subtitle table repeats this 3; a further line needs both raised and an entry in each
    // array indexed by line.
    for (int32_t line = 0; line < 3; ++line) {
        SpeakSubtitleLine(dunmo, kEv00D1MouthJa[line], kEv00D1MouthEn[line], kEv00D1Clips[line], 60,
                          kEv00D1Subtitles, line);
        EV_MsgTextOut();
        EV_Wait(kPauses[line]);
    }
    EV_MsgClose();
    EV_Wait(30);
    EV_CameraFollowOff();
    EV_CameraAimOff();
}

void Ev00D1Finish() {
    EV_CameraFollowOff();
    EV_CameraAimOff();
    EV_CameraEnd();
    EV_ControlOn();
    // The reset comes before the placing, so the end position has the last word on where Dunmo
    // stands.
    EV_ResetCharacter(0);
    EV_StopVoice();
    Task* dunmo = EV_GetCharacter(0);
    PlaceFacing(dunmo, kEv00D1EndAt, kEv00D1EndAngleY);
    EV_Wait(1);
}

void ev00D1(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev00D1Play();
    else if (phase == kEventPhaseEnd)
        Ev00D1Finish();
}

// The header still takes a table when a scene loads no textures, so this one holds just the
// closing null pair.
constexpr EventTexlistEntry kEv00D1NoTexlists[] = {{nullptr, nullptr}};

} // namespace

extern const EventHeader Ev00D1Header;
const EventHeader Ev00D1Header = {ev00D1, kEv00D1NoTexlists};
