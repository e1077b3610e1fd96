// Event 0x014 in the city: Torvo runs up, stops, notices that Lirra is gone and suspects the pursuer
// robot. Play resumes where he stops.
#include "event/event.h"

#include "content/torvoeventart.h"
#include "event/scripts/torvoscenes.h"

using namespace torvoscenes;

namespace {

constexpr int32_t kEv0014TorvoStand = 1, kEv0014TorvoRun = 4;
// The action variant is this base plus the frame count, so Ev0014TorvoEvent(15) asks for 9685.
// Events 0x015 and 0x016 count from 9680 and 9690, and with the frame counts used no variant is
// shared between the events.
constexpr int32_t kEv0014TorvoVariant = 9670;

constexpr Pose kEv0014TorvoStart = {700.0f, 50.0f, 1740.0f, 0, 0xC345, 0};
// Serves as the target of the run in Gone and as the pose set by Ev0014End, so both must stay one
// constant or Torvo jumps when play resumes.
constexpr Pose kEv0014TorvoResume = {756.76f, 50.0f, 1769.88f, 0, 0xC345, 0};
constexpr Pose kEv0014Camera[] = {
    {690.0f, 60.0f, 1790.0f, 0xF800, 0x9000, 0}, // 0 he runs up
    {730.0f, 58.0f, 1800.0f, 0xFA00, 0x8800, 0}, // 1
    {780.0f, 57.0f, 1790.0f, 0xFC00, 0x5800, 0}, // 2 where is she?
    {774.0f, 56.0f, 1784.0f, 0xFC00, 0x5A00, 0}, // 3
};

// Subtitles.
const char* const kEv0014Japanese[] = {"\007Are? Lirra ga inai...", "\007Masaka, ano robotto ni...!",
                                       "\007Tonikaku, mazu Lirra wo sagasou!"};
// The octal escape ends after three digits. Written in hex, the D of "Don't" would be read as part
// of the escape.
const char* const kEv0014English[] = {"\007Huh? Lirra's gone...", "\007Don't tell me that robot got her...!",
                                      "\007I'd better find her first!"};
const char* const kEv0014French[] = {"\007Hein ? Lirra a disparu...",
                                     "\007Ne me dis pas que ce robot l'a eue... !",
                                     "\007Je dois d'abord la retrouver !"};
const char* const kEv0014Spanish[] = {"\007Eh? Lirra no esta...",
                                      "\007No me digas que ese robot la ha cogido...!",
                                      "\007Primero tengo que encontrarla!"};
const char* const kEv0014German[] = {"\007Hae? Lirra ist weg...",
                                     "\007Hat etwa dieser Roboter sie erwischt...?!",
                                     "\007Ich muss sie zuerst finden!"};
// The 3 is the length of each language's array, so a new line has to go into all five arrays at
// the same index before the count is raised.
const EventSubtitleTable kEv0014Subtitles = {
    {kEv0014Japanese, kEv0014English, kEv0014French, kEv0014Spanish, kEv0014German, nullptr}, 3};

const EventTexlistEntry kEv0014Texlists[] = {{nullptr, nullptr}};

void Ev0014Line(int32_t n) {
    EV_ShowMsg(EV_SubtitleLine(&kEv0014Subtitles, n));
}
ACTION* Ev0014TorvoEvent(int32_t frames) {
    return GetTorvoEventAction(frames, kEv0014TorvoVariant + frames);
}
void Ev0014Lips(Task* who, const char* japanese, const char* english) {
    EV_StopMouth(who);
    LipsFor(kJapaneseVoices, who, japanese);
    LipsFor(kEnglishVoices, who, english);
}

void Gone() {
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kTorvo);
    Task* torvo = TorvoTask();
    Place(torvo, kEv0014TorvoStart);
    EV_Wait(1);

    SetAction(torvo, TorvoAction(kEv0014TorvoRun), TorvoTexList(), 2.5f, kLoop, 0);
    CameraCut(kLinear, kEv0014Camera[0]);
    CameraGo(kLinear, 50, kEv0014Camera[1]);
    // Nothing here waits for arrival: the script goes on after a fixed 60, and Ev0014End sets the
    // final position in any case.
    EV_MoveToPointEx(torvo, kEv0014TorvoResume.x, kEv0014TorvoResume.y, kEv0014TorvoResume.z, 1.75f, 0.06f);
    EV_Wait(60);

    EV_QueueAction(torvo, Ev0014TorvoEvent(15), TorvoTexList(), 0.15f, kLoop, 8);
    EV_Wait(20);

    CameraCut(kLinear, kEv0014Camera[2]);
    // The drift lasts 270, but the waits left in the scene add up to 215 (80+25+40+30+40), so the
    // camera is still moving when Gone returns.
    CameraGo(kLinear, 270, kEv0014Camera[3]);
    Ev0014Lips(torvo, "DD", "DBD");
    EV_PlayVoice(513);
    Ev0014Line(0);
    EV_Wait(80);
    EV_StopMouth(torvo);

    EV_PlayVoice(514);
    EV_SetMouthText(torvo, "DE");
    Ev0014Line(1);
    EV_Wait(25);
    EV_QueueAction(torvo, Ev0014TorvoEvent(15), TorvoTexList(), 0.2f, kOnce, 4);
    EV_Wait(40);

    EV_StopMouth(torvo);
    EV_SetMouthText(torvo, "L");
    EV_QueueAction(torvo, TorvoAction(kEv0014TorvoStand), TorvoTexList(), 0.5f, kOnce, 16);
    EV_Wait(30);

    EV_PlayVoice(515);
    Ev0014Lips(torvo, "D", "DE");
    Ev0014Line(2);
    EV_Wait(40);
    EV_MsgClose();
}

// Undoes what Gone switched, camera and control, and sets the resume pose outright, so the result
// does not depend on how far the run got.
void Ev0014End() {
    Place(TorvoTask(), kEv0014TorvoResume);
    EV_Wait(1);
    EV_ResetCharacter(kTorvo);
    EV_CameraEnd();
    EV_ControlOn();
}

void ev0014_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Gone();
    else if (phase == kEventPhaseEnd)
        Ev0014End();
}

} // namespace

// A const object at namespace scope has internal linkage by default. This declaration gives the
// header external linkage, so other sources can refer to it.
extern const EventHeader Event0014Header;
const EventHeader Event0014Header = {ev0014_Main, kEv0014Texlists};
