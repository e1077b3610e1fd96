// Event 0x035 in the city: Kipo and Torvo run for the white gem, Grauvik's hover vehicle swoops down, the
// capture beam lifts the gem out of Kipo's reach, Kipo is knocked down and the scene fades to white. The
// end phase frees the gem, the beam, the vehicle, the fade and Torvo and gives the camera and the
// controls back.
#include "event/scripts/ev0035.h"

#include "characters/players.h"
#include "event/eventhovercraft.h"
#include "event/eventoverlay.h"
#include "event/eventscene.h"
#include "event/scripts/kiposcenes.h"
#include "sebank.h"

using namespace kiposcenes;

namespace {

constexpr int32_t kSEBankRow = 77;
constexpr int32_t kSoundSlots = 5;
constexpr int32_t kGrauvikTheme = 33;
constexpr int32_t kHoverSound = 1333, kSwoop = 1337, kDrop = 1334, kHit = 1335, kBeamSound = 1336;
constexpr int32_t kSlotFrames = 1800;
constexpr int32_t kNarrow = 5461, kBack = 12561;
constexpr float kFadeStep = 1.0f / 60.0f;
constexpr int32_t kKipoStand = 79, kKipoRun = 47, kKipoStumble = 67;
constexpr int32_t kTorvoStand = 1, kTorvoRun = 4, kTorvoStop = 20, kTorvoPant = 123;

constexpr Pose kKipoStart = {-626.334f, 0.0f, 905.68f, 0, 8092, 0};
constexpr Pose kTorvoStart = {-615.5f, 0.0f, 897.256f, 0, 8264, 0};
constexpr Pose kHover = {-409.0f, 285.0f, 1091.1f, 65536 - 5376, 65536 - 1280, 13568};
constexpr VECTOR kGemStart = {-550.33f, 1.5f, 973.9f};
constexpr VECTOR kKipoRunTo = {-577.35f, -2.5f, 953.7f};
constexpr VECTOR kTorvoRunTo = {-560.11f, -2.5f, 952.784f};
constexpr VECTOR kBeamAt = {-584.0f, -134.0f, 958.01f};
constexpr VECTOR kHoverLow = {-406.05f, 17.53f, 1078.7f};
constexpr VECTOR kHoverSwoop = {-619.5f, 15.5f, 936.417f};
constexpr VECTOR kTorvoChase = {-541.85f, 3.53f, 945.2f};
constexpr Pose kKipoDown = {-531.367f, -2.46f, 982.258f, 0, 44800, 0};
constexpr Pose kTorvoDown = {-520.66f, 0.5f, 947.218f, 0, 52992, 0};
constexpr VECTOR kKipoWalk = {-558.78f, -2.5f, 969.6f};
constexpr VECTOR kTorvoWalk = {-549.3f, -2.5f, 957.44f};
constexpr VECTOR kHoverOverBeam = {-584.0f, 13.0f, 958.01f};
constexpr VECTOR kGemInBeam = {-584.0f, -2.5f, 958.01f};
constexpr VECTOR kGemLifted = {-584.0f, 16.0f, 958.01f};
constexpr VECTOR kHoverSlide = {-564.4f, 11.5f, 966.65f};
constexpr VECTOR kHoverAway = {-255.7f, 279.0f, 1051.0f};
constexpr VECTOR kLookUp = {-300.0f, 253.4f, 986.0f};

constexpr VECTOR kWide = {-650.0f, 12.0f, 880.0f};
constexpr VECTOR kGemView = {-590.0f, 8.0f, 935.0f};
constexpr VECTOR kSkyView = {-560.0f, 6.0f, 930.0f};
constexpr VECTOR kKipoView = {-540.0f, 6.0f, 1000.0f};
constexpr VECTOR kBeamView = {-610.0f, 10.0f, 985.0f};
constexpr VECTOR kAwayView = {-545.0f, 4.0f, 995.0f};

// Kipo's attempt to grab the gem: a moment still, the jump button held, then still.
struct GrabRecord {
    EventPadEntry entries[72];
    constexpr GrabRecord() : entries{} {
        for (int i = 4; i < 26; ++i)
            entries[i] = EventPadEntry{0x04, 0, 0};
    }
};
constexpr GrabRecord kGrab;
constexpr EventPadRecord kGrabRecord = {kGrab.entries, 72};

constexpr int32_t kLineCount = 6;
const char* const kJapanese[kLineCount] = {
    "\007Atta! Shiroi houseki da!", "\007Kipo, ue da!",   "\007Fufufu, kore wa itadaiteiku.", "\007Uwaa!",
    "\007Saraba da, shokun!",       "\007Ma... matte...",
};
const char* const kEnglish[kLineCount] = {
    "\007There it is! The white gem!",     "\007Kipo, above you!",
    "\007Ho ho, I'll be taking this one.", "\007Whoa!",
    "\007Farewell, my young friends!",     "\007W... wait...",
};
const char* const kFrench[kLineCount] = {
    "\007La voila ! La pierre blanche !", "\007Kipo, au-dessus de toi !",
    "\007Ho ho, je prends celle-ci.",     "\007Waah !",
    "\007Adieu, mes jeunes amis !",       "\007A... attends...",
};
const char* const kSpanish[kLineCount] = {
    "\007Ahi esta! La gema blanca!", "\007Kipo, arriba!",   "\007Jo jo, esta me la llevo.", "\007Aaah!",
    "\007Adios, jovencitos!",        "\007Es... espera...",
};
const char* const kGerman[kLineCount] = {
    "\007Da ist er! Der weisse Edelstein!", "\007Kipo, ueber dir!",
    "\007Ho ho, den nehme ich mit.",        "\007Waah!",
    "\007Lebt wohl, meine jungen Freunde!", "\007W... warte...",
};
constexpr Subtitles kSubtitles = {{kJapanese, kEnglish, kFrench, kSpanish, kGerman, nullptr}, kLineCount};

TEXNAME g_hoverTextures[35];
TEXNAME g_gemTextures[1];
TEXNAME g_torvoTextures[16];
TEXNAME g_beamTextures[1];
TEXLIST g_hoverList = {g_hoverTextures, 35};
TEXLIST g_gemList = {g_gemTextures, 1};
TEXLIST g_torvoList = {g_torvoTextures, 16};
TEXLIST g_beamList = {g_beamTextures, 1};
const EventTexlistEntry kTexlists[] = {
    {"EV_HOVRIK0", &g_hoverList}, {"M_JQ_WHITE", &g_gemList}, {"TORVO", &g_torvoList},
    {"CAPTUREBEAM", &g_beamList}, {nullptr, nullptr},
};

TaskHandle g_gem;
TaskHandle g_beam;
TaskHandle g_fade;

Task* Gem() {
    return EV_ObjectOf(&g_gem);
}

void Line(int32_t n) {
    EV_ShowMsg(LineOf(kSubtitles, n));
}

void GemAction(int32_t frames, float speed, uint32_t mode) {
    EV_QueueAction(Gem(), GetKipoGemAction(KipoGemWhite, frames), &g_gemList, speed, mode, 0);
}

void Play() {
    g_gem = g_beam = g_fade = TaskHandle{};
    LoadSEBank(kSEBankRow);
    EV_AllocSoundSlots(kSoundSlots);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kKipo);
    SetBGM(kGrauvikTheme);
    Task* kipo = KipoTask();
    Place(kipo, kKipoStart);
    SetAction(kipo, KipoGameAction(kKipoStand), KipoTexList(), 1.0f, kLoop, 0);
    Task* torvo = EV_CreateCharacter(kTorvoSlot, TorvoMain, kTorvoStart.x, kTorvoStart.y, kTorvoStart.z,
                                     kTorvoStart.ax, kTorvoStart.ay, kTorvoStart.az);
    EV_CreateHovercraft(kHover.x, kHover.y, kHover.z, kHover.ax, kHover.ay, kHover.az);
    EV_CreateObject(&g_gem, kGemStart.x, kGemStart.y, kGemStart.z, 0, 0, 0);
    CameraLook(kLinear, 0, kWide, kGemStart);
    EV_Wait(1);
    EV_SetGroundMode(Gem(), 0);
    SetAction(torvo, TorvoGameAction(kTorvoStand), TorvoTexList(), 1.0f, kLoop, 0);
    EV_Wait(1);
    EV_HovercraftSetMode(HovercraftHover);
    EV_Wait(2);

    // They run for it.
    SetAction(kipo, KipoGameAction(kKipoRun), KipoTexList(), 1.2f, kLoop, 0);
    EV_MoveToPointEx(kipo, kKipoRunTo.x, kKipoRunTo.y, kKipoRunTo.z, 1.0f, 1.5f);
    SetAction(torvo, TorvoGameAction(kTorvoRun), TorvoTexList(), 1.3f, kLoop, 0);
    EV_MoveToPointEx(torvo, kTorvoRunTo.x, kTorvoRunTo.y, kTorvoRunTo.z, 0.9f, 0.9f);
    CameraLook(kLinear, 35, kGemView, kGemStart);
    EV_Wait(35);
    Task* beam = EV_CreateCaptureBeam(kBeamAt.x, kBeamAt.y, kBeamAt.z, 0, 0, 0);
    Keep(&g_beam, beam);
    EV_SetCaptureBeamParams(beam, 0.04f, 0.0f, 0.04f, 0.0f, 0.0f, 0);
    EV_Wait(1);
    EV_SetCaptureBeamParams(TaskFromHandle(g_beam), 0.0f, 0.0f, 0.0f, 0.005f, 0.0f, 0);
    EV_Wait(1);
    EV_SetCaptureBeamParams(TaskFromHandle(g_beam), 0.0f, 0.0f, 0.0f, 0.0f, 0.005f, 0);
    EV_Wait(20);
    EV_CameraPerspective(kLinear, 100, kNarrow);
    EV_WaitMove(kipo);
    EV_Wait(2);
    SetAction(kipo, KipoGameAction(kKipoStumble), KipoTexList(), 1.5f, kOnce, 4);
    SetAction(torvo, TorvoGameAction(kTorvoStop), TorvoTexList(), 1.0f, kOnce, 4);
    EV_Wait(25);
    SetAction(kipo, KipoMotion(30), KipoTexList(), 1.5f, kLoop, 8);
    SetAction(torvo, TorvoGameAction(kTorvoPant), TorvoTexList(), 1.5f, kLoop, 8);
    EV_Wait(25);

    // The vehicle swoops down.
    EV_HovercraftSetJets(HovercraftJetsAll);
    EV_CameraPerspective(kLinear, 0, kBack);
    CameraLook(kLinear, 0, kSkyView, kHoverLow);
    EV_PlaySoundSlot(0, kHoverSound, kSlotFrames);
    EV_HovercraftMoveTo(kHoverLow.x, kHoverLow.y, kHoverLow.z, 80);
    EV_Wait(50);
    EV_SoundSlotVolume(0, -40, 0);
    EV_Wait(32);
    EV_StopSoundSlot(0);
    EV_PlaySoundSlot(1, kSwoop, kSlotFrames);
    EV_SoundSlotVolume(1, -50, 0);
    EV_SoundSlotVolume(1, 0, 30);
    EV_HovercraftTurnBy(5376, 65536 - 5376, 65536 - 12288, 5, 1);
    EV_Wait(5);
    EV_HovercraftMoveTurn(kHoverSwoop.x, kHoverSwoop.y, kHoverSwoop.z, 0, -1280, -1280, 33, 1);
    EV_Wait(7);

    // Kipo reaches for the gem; the vehicle knocks it away.
    EV_PlayPadRecord(0, &kGrabRecord);
    SetAction(torvo, TorvoGameAction(kTorvoRun), TorvoTexList(), 2.0f, kLoop, 0);
    EV_MoveToPointEx(torvo, kTorvoChase.x, kTorvoChase.y, kTorvoChase.z, 1.7f, 1.0f);
    EV_PlayVoice(668);
    Line(0);
    EV_SetPosition(Gem(), -575.35f, 15.0f, 951.7f);
    GemAction(65, 1.0f, kOnce);
    EV_MoveEntity(Gem(), -575.35f, 15.0f, 951.7f, -560.35f, 5.0f, 951.7f, 16);
    EV_Wait(17);
    EV_ClearActions(Gem());
    GemAction(65, 1.5f, kOnce);
    GemAction(2, 1.0f, kLoop);
    EV_SetAngle(Gem(), 0, 65536 - 18688, 0);
    EV_MoveEntity(Gem(), -550.0f, 3.0f, 986.0f, -564.4f, -2.5f, 966.65f, 9);
    EV_Wait(5);
    EV_PlaySE(kDrop, 0, 0, 0);

    Place(kipo, kKipoDown);
    SetAction(kipo, KipoMotion(30), KipoTexList(), 1.0f, kLoop, 0);
    Place(torvo, kTorvoDown);
    SetAction(torvo, TorvoGameAction(kTorvoPant), TorvoTexList(), 1.5f, kLoop, 0);
    CameraLook(kLinear, 0, kKipoView, {kKipoDown.x, 4.0f, kKipoDown.z});
    EV_Wait(80);
    EV_PlayVoice(670);
    EV_SetMouthText(torvo, "CE");
    Line(1);
    EV_HovercraftTurnBy(0, 65536 - 29696, 0, 1, 1);
    EV_Wait(10);
    SetAction(kipo, KipoMotion(32), KipoTexList(), 1.0f, kLoop, 8);
    EV_MoveToPointEx(kipo, kKipoWalk.x, kKipoWalk.y, kKipoWalk.z, 0.6f, 1.1f);
    SetAction(torvo, TorvoGameAction(kTorvoRun), TorvoTexList(), 1.3f, kLoop, 1);
    EV_MoveToPointEx(torvo, kTorvoWalk.x, kTorvoWalk.y, kTorvoWalk.z, 0.7f, 0.0f);
    EV_Wait(8);
    EV_StopMouth(torvo);

    // The beam takes the gem.
    CameraLook(kLinear, 0, kBeamView, kGemInBeam);
    EV_HovercraftMoveTo(kHoverOverBeam.x, kHoverOverBeam.y, kHoverOverBeam.z, 30);
    EV_SetPosition(Gem(), kGemInBeam.x, kGemInBeam.y, kGemInBeam.z);
    EV_ClearActions(torvo);
    EV_PlaySE(kHit, 0, 0, 0);
    EV_HovercraftSetJets(HovercraftSmoke);
    EV_PlayVoice(669);
    EV_Wait(18);
    SetAction(kipo, KipoMotion(48), KipoTexList(), 1.0f, kOnce, 8);
    EV_QueueAction(kipo, KipoMotion(30), KipoTexList(), 1.0f, kLoop, 0);
    Line(2);
    EV_PlayVoice(671);
    Line(3);
    EV_Wait(5);
    SetAction(torvo, TorvoMotion(30), TorvoTexList(), 0.5f, kLoop, 8);
    EV_PlaySoundSlot(2, kBeamSound, kSlotFrames);
    EV_SetCaptureBeamMode(TaskFromHandle(g_beam), CaptureBeamOpen);
    EV_Wait(20);
    SetAction(kipo, KipoMotion(60), KipoTexList(), 0.8f, kLoop, 8);
    EV_HovercraftSetMode(HovercraftHover);
    EV_Wait(15);
    EV_MoveEntity(Gem(), kGemInBeam.x, kGemInBeam.y, kGemInBeam.z, kGemLifted.x, kGemLifted.y, kGemLifted.z,
                  40);
    EV_Wait(30);
    EV_StopMovers();
    EV_FreeObject(&g_gem);
    EV_SetCaptureBeamMode(TaskFromHandle(g_beam), CaptureBeamClose);
    EV_Wait(19);
    EV_StopSoundSlot(2);

    // Grauvik flies off.
    CameraLook(kLinear, 0, kAwayView, kHoverSlide);
    EV_HovercraftSlideTo(kHoverSlide.x, kHoverSlide.y, kHoverSlide.z, 2);
    EV_Wait(2);
    EV_HovercraftTurnBy(0, 0, 512, 10, 1);
    EV_Wait(15);
    EV_HovercraftMoveTurn(kHoverAway.x, kHoverAway.y, kHoverAway.z, 0, 4096, 16384, 200, 1);
    EV_PlaySoundSlot(0, kHoverSound, kSlotFrames);
    EV_SoundSlotVolume(0, -40, 0);
    EV_SoundSlotVolume(0, 0, 25);
    EV_PlayVoice(672);
    Line(4);
    EV_Wait(25);
    EV_HovercraftSetJets(HovercraftJetsAll);
    EV_SoundSlotVolume(0, -40, 0);
    EV_LookAtPoint(kipo, kLookUp.x, kLookUp.y, kLookUp.z);
    EV_LookAtPoint(torvo, kLookUp.x, kLookUp.y, kLookUp.z);
    EV_Wait(1);
    EV_SoundSlotVolume(0, -120, 70);
    EV_PlayVoice(673);
    EV_SetMouthText(kipo, "AADEVVVVVVVVVVVVVVVVVVVV");
    Line(5);
    EV_Wait(15);
    Keep(&g_fade, EV_CreateFade(kFadeStep, 0.1f, 1.0f, 1.0f, 1.0f));
    EV_MsgClose();
    EV_Wait(60);
    for (int32_t slot = 0; slot < 3; ++slot)
        EV_StopSoundSlot(slot);
}

void Release() {
    EV_CameraEnd();
    EV_ControlOn();
    EV_StopMovers();
    EV_ResetCharacter(kKipo);
    EV_DeleteCharacter(kTorvoSlot);
    EV_FreeObject(&g_gem);
    EV_DeleteHovercraft();
    Drop(&g_beam);
    Drop(&g_fade);
    EV_FreeSoundSlots();
}

} // namespace

void ev0035_main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Play();
    else if (phase == kEventPhaseEnd)
        Release();
}

Task* ev0035_GetBeam() {
    return TaskFromHandle(g_beam);
}

extern const EventHeader Event0035Header;
const EventHeader Event0035Header = {ev0035_main, kTexlists};
