// Event 0x021 in the past field: Torvo arrives out of a white glare and looks about, puzzled. Play resumes
// where the scene puts him.
#include "event/event.h"

#include "content/torvoeventart.h"
#include "event/eventoverlay.h"
#include "event/scripts/torvoscenes.h"

using namespace torvoscenes;

namespace {

constexpr int32_t kSoundSlots = 1;
constexpr int32_t kGlare = 760, kGlareFrames = 90;
constexpr int32_t kTorvoStand = 1;
constexpr int32_t kTorvoVariant = 9800;
constexpr int32_t kLabelT14 = 14, kLabelT15 = 15;
constexpr float kWhiteAtOnce = 1.0f, kClears = -1.0f / 60.0f;

constexpr Pose kTorvoStart = {-0.885f, -71.0f, 1279.62f, 0, 31840, 0};
constexpr Pose kTorvoResume = {-0.885f, -71.0f, 1279.62f, 0, 31840, 0};
constexpr Pose kCamera[] = {
    {-0.885f, -60.0f, 1250.0f, 0xF400, 0x8000, 0}, // 0 the glare
    {-15.0f, -62.0f, 1300.0f, 0xFA00, 0x2000, 0},  // 1 Torvo looks about
    {-12.0f, -63.0f, 1296.0f, 0xFA00, 0x2400, 0},  // 2
    {-8.0f, -64.0f, 1292.0f, 0xFA00, 0x2800, 0},   // 3
    {20.0f, -61.0f, 1295.0f, 0xF800, 0xD000, 0},   // 4
    {10.0f, -55.0f, 1320.0f, 0xF400, 0x0000, 0},   // 5
    {5.0f, -50.0f, 1330.0f, 0xF200, 0x0000, 0},    // 6
};

// Subtitles.
const char* const kJapanese[] = {"\007...Koko wa doko da?", "\007Nanka hen na tokoro da na..."};
const char* const kEnglish[] = {"\007...Where am I?", "\007What a strange place..."};
const char* const kFrench[] = {"\007...Ou suis-je ?", "\007Quel endroit bizarre..."};
const char* const kSpanish[] = {"\007...Donde estoy?", "\007Que sitio tan raro..."};
const char* const kGerman[] = {"\007...Wo bin ich?", "\007Was fuer ein seltsamer Ort..."};
const EventSubtitleTable kSubtitles = {{kJapanese, kEnglish, kFrench, kSpanish, kGerman, nullptr}, 2};

const EventTexlistEntry kTexlists[] = {{nullptr, nullptr}};

// Slot variables (not cleared when the scene begins: a word whose task is gone reads as empty).
TaskHandle g_fade;

void Line(int32_t n) {
    EV_ShowMsg(EV_SubtitleLine(&kSubtitles, n));
}
ACTION* T(int32_t label, int32_t frames) {
    return GetTorvoEventAction(frames, kTorvoVariant + label);
}

void Arrival() {
    EV_ResetCharacter(kTorvo);
    EV_AllocSoundSlots(kSoundSlots);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_PlaySoundSlot(0, kGlare, kGlareFrames);
    Keep(&g_fade, EV_CreateFade(kWhiteAtOnce, 0.0f, 1.0f, 1.0f, 1.0f));
    CameraCut(kEased, kCamera[0]);
    EV_CameraPerspective(kEased, 1, 7282);
    EV_Wait(1);

    Task* torvo = TorvoTask();
    EV_CameraPerspective(kLinear, 90, 12743);
    Place(torvo, kTorvoStart);
    EV_QueueAction(torvo, T(kLabelT14, 16), TorvoTexList(), 0.5f, kLoop, 8);
    if (Task* fade = TaskFromHandle(g_fade)) EV_SetFadeStep(fade, kClears);
    EV_Wait(90);

    CameraCut(kEased, kCamera[1]);
    CameraGo(kEased, 60, kCamera[2]);
    EV_Wait(50);
    CameraGo(kLinear, 60, kCamera[3]);
    EV_Wait(60);

    EV_SetMouthText(torvo, "B");
    EV_QueueAction(torvo, TorvoAction(kTorvoStand), TorvoTexList(), 0.8f, kLoop, 16);
    EV_Wait(30);
    EV_StopMouth(torvo);
    EV_SetMouthText(torvo, "FAAAED");
    EV_PlayVoice(593);
    Line(0);
    EV_QueueAction(torvo, T(kLabelT15, 15), TorvoTexList(), 0.25f, kOnce, 8);
    EV_WaitVoice();
    EV_StopMouth(torvo);

    EV_CameraTurn(kLinear, 0, kCamera[3].ax, kCamera[3].ay, kCamera[3].az);
    EV_CameraTurn(kLinear, 200, kCamera[4].ax, kCamera[4].ay, kCamera[4].az);
    EV_Wait(40);
    EV_SetMouthText(torvo, "DC");
    EV_PlayVoice(594);
    Line(1);
    EV_Wait(50);
    EV_StopMouth(torvo);
    EV_MsgClose();

    CameraCut(kEased, kCamera[5]);
    CameraGo(kLinear, 90, kCamera[6]);
    EV_Wait(100);
}

void End() {
    EV_FreeSoundSlots();
    Place(TorvoTask(), kTorvoResume);
    EV_ResetCharacter(kTorvo);
    if (Task* fade = TaskFromHandle(g_fade)) DestroyTask(fade);
    g_fade = {};
    EV_CameraEnd();
    EV_ControlOn();
}

void ev0021_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Arrival();
    else if (phase == kEventPhaseEnd)
        End();
}

} // namespace

extern const EventHeader Event0021Header;
const EventHeader Event0021Header = {ev0021_Main, kTexlists};
