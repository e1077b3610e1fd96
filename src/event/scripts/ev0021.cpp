// Event 0x021 in the past field: Torvo arrives out of a white glare and looks about, puzzled. Play resumes
// where the scene puts him.
#include "event/event.h"

#include "content/torvoeventart.h"
#include "event/eventoverlay.h"
#include "event/scripts/torvoscenes.h"

using namespace torvoscenes;

namespace {

constexpr int32_t kEv0021SoundSlots = 1;
constexpr int32_t kEv0021Glare = 760, kEv0021GlareFrames = 90;
constexpr int32_t kEv0021TorvoStand = 1;
constexpr int32_t kEv0021TorvoVariant = 9800;
constexpr int32_t kEv0021LabelT14 = 14, kLabelT15 = 15;
// The step is added to the fade's strength frame by frame: 1.0 takes it from clear to full white
// in a single frame, and -1/60 brings it back to clear in 60.
constexpr float kEv0021WhiteAtOnce = 1.0f, kEv0021Clears = -1.0f / 60.0f;

constexpr Pose kEv0021TorvoStart = {-0.885f, -71.0f, 1279.62f, 0, 31840, 0};
// Equal to the start pose, so the end phase leaves him where the play phase stood him; change both
// together.
constexpr Pose kEv0021TorvoResume = {-0.885f, -71.0f, 1279.62f, 0, 31840, 0};
// The scene reads only the angles of entry 4, as the goal of a turn in place.
constexpr Pose kEv0021Camera[] = {
    {-0.885f, -60.0f, 1250.0f, 0xF400, 0x8000, 0}, // 0 the glare
    {-15.0f, -62.0f, 1300.0f, 0xFA00, 0x2000, 0},  // 1 Torvo looks about
    {-12.0f, -63.0f, 1296.0f, 0xFA00, 0x2400, 0},  // 2
    {-8.0f, -64.0f, 1292.0f, 0xFA00, 0x2800, 0},   // 3
    {20.0f, -61.0f, 1295.0f, 0xF800, 0xD000, 0},   // 4
    {10.0f, -55.0f, 1320.0f, 0xF400, 0x0000, 0},   // 5
    {5.0f, -50.0f, 1330.0f, 0xF200, 0x0000, 0},    // 6
};

// Subtitles.
const char* const kEv0021Japanese[] = {"\007...Koko wa doko da?", "\007Nanka hen na tokoro da na..."};
const char* const kEv0021English[] = {"\007...Where am I?", "\007What a strange place..."};
const char* const kEv0021French[] = {"\007...Ou suis-je ?", "\007Quel endroit bizarre..."};
const char* const kEv0021Spanish[] = {"\007...Donde estoy?", "\007Que sitio tan raro..."};
const char* const kEv0021German[] = {"\007...Wo bin ich?", "\007Was fuer ein seltsamer Ort..."};
// The count is the number of lines in each language's array, so a new line needs an entry in all
// five arrays and a higher count here.
const EventSubtitleTable kEv0021Subtitles = {
    {kEv0021Japanese, kEv0021English, kEv0021French, kEv0021Spanish, kEv0021German, nullptr}, 2};

const EventTexlistEntry kEv0021Texlists[] = {{nullptr, nullptr}};

// Slot variables (not cleared when the scene begins: a word whose task is gone reads as empty).
TaskHandle g_ev0021Fade;

void Ev0021Line(int32_t n) {
    EV_ShowMsg(EV_SubtitleLine(&kEv0021Subtitles, n));
}
ACTION* Ev0021T(int32_t label, int32_t frames) {
    return GetTorvoEventAction(frames, kEv0021TorvoVariant + label);
}

// The waits set the timing: moves, motions and fades started before an EV_Wait run on during it
// and may outlast it.
void Ev0021Arrival() {
    EV_ResetCharacter(kTorvo);
    EV_AllocSoundSlots(kEv0021SoundSlots);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_PlaySoundSlot(0, kEv0021Glare, kEv0021GlareFrames);
    Keep(&g_ev0021Fade, EV_CreateFade(kEv0021WhiteAtOnce, 0.0f, 1.0f, 1.0f, 1.0f));
    CameraCut(kEased, kEv0021Camera[0]);
    EV_CameraPerspective(kEased, 1, 7282);
    EV_Wait(1);

    Task* torvo = TorvoTask();
    EV_CameraPerspective(kLinear, 90, 12743);
    Place(torvo, kEv0021TorvoStart);
    EV_QueueAction(torvo, Ev0021T(kEv0021LabelT14, 16), TorvoTexList(), 0.5f, kLoop, 8);
    // The glare has held at full white until now, hiding the camera cut and Torvo's placing. The
    // 60 frames of clearing fit into the 90-frame wait. The handle is looked up afresh because the
    // fade's task may be gone.
    if (Task* fade = TaskFromHandle(g_ev0021Fade)) EV_SetFadeStep(fade, kEv0021Clears);
    EV_Wait(90);

    CameraCut(kEased, kEv0021Camera[1]);
    // This 60-frame glide gets 50 frames before the next one takes over, so the camera does not
    // come to rest between them.
    CameraGo(kEased, 60, kEv0021Camera[2]);
    EV_Wait(50);
    CameraGo(kLinear, 60, kEv0021Camera[3]);
    EV_Wait(60);

    EV_SetMouthText(torvo, "B");
    EV_QueueAction(torvo, TorvoAction(kEv0021TorvoStand), TorvoTexList(), 0.8f, kLoop, 16);
    EV_Wait(30);
    EV_StopMouth(torvo);
    EV_SetMouthText(torvo, "FAAAED");
    EV_PlayVoice(593);
    Ev0021Line(0);
    EV_QueueAction(torvo, Ev0021T(kLabelT15, 15), TorvoTexList(), 0.25f, kOnce, 8);
    EV_WaitVoice();
    EV_StopMouth(torvo);

    // The zero-frame turn sets the angles of pose 3 at once; the next starts a 200-frame turn from
    // there. Only 40 + 50 = 90 of those frames pass before the cut to pose 5, so the shot ends
    // while still turning.
    EV_CameraTurn(kLinear, 0, kEv0021Camera[3].ax, kEv0021Camera[3].ay, kEv0021Camera[3].az);
    EV_CameraTurn(kLinear, 200, kEv0021Camera[4].ax, kEv0021Camera[4].ay, kEv0021Camera[4].az);
    EV_Wait(40);
    EV_SetMouthText(torvo, "DC");
    EV_PlayVoice(594);
    Ev0021Line(1);
    EV_Wait(50);
    EV_StopMouth(torvo);
    EV_MsgClose();

    CameraCut(kEased, kEv0021Camera[5]);
    CameraGo(kLinear, 90, kEv0021Camera[6]);
    EV_Wait(100);
}

// Works from absolute values and a checked handle, so it does not depend on how far the play phase
// got.
void Ev0021End() {
    EV_FreeSoundSlots();
    Place(TorvoTask(), kEv0021TorvoResume);
    EV_ResetCharacter(kTorvo);
    if (Task* fade = TaskFromHandle(g_ev0021Fade)) DestroyTask(fade);
    g_ev0021Fade = {};
    EV_CameraEnd();
    EV_ControlOn();
}

void ev0021_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev0021Arrival();
    else if (phase == kEventPhaseEnd)
        Ev0021End();
}

} // namespace

// A const object at namespace scope has internal linkage by default. This earlier extern
// declaration gives the header external linkage, so other source files can refer to it.
extern const EventHeader Event0021Header;
const EventHeader Event0021Header = {ev0021_Main, kEv0021Texlists};
