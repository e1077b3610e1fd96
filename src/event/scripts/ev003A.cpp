// Event 0x03A in the jungle field, after the battle with the creature's new form: Grauvik's hover vehicle
// rises into his flying fortress, which leaves; Brudo stays behind while Kipo and Torvo set out after it.
// The end phase puts Kipo where play resumes, deletes Brudo, Torvo, the vehicle, the fortress and the
// beam, gives the camera and the controls back and puts the act's own fog back.
#include "event/scripts/ev003A.h"

#include "characters/players.h"
#include "event/eventhovercraft.h"
#include "event/eventprops.h"
#include "event/eventscene.h"
#include "event/scripts/kiposcenes.h"
#include "fields/jungle/jdfield.h"
#include "sebank.h"
#include "soundqueue.h"

using namespace kiposcenes;

namespace {

constexpr int32_t kBrudoSlot = 2;
constexpr int32_t kTorvoAt = 3;
constexpr int32_t kSEBankRow = 77;
constexpr int32_t kFortressTheme = 31;
constexpr int32_t kFortressSlot = 0;
constexpr int32_t kBeamSound = 1336, kFortressSound = 1341;
constexpr int32_t kSoundPriority = 1;
constexpr uint8_t kCarried = 5;
constexpr int32_t kBrudoStand = 82, kBrudoRun = 56, kTorvoPant = 123, kTorvoStand = 1;

constexpr Pose kKipoStart = {37.3f, 72.02f, 213.32f, 0, 28019, 0};
constexpr Pose kBrudoStart = {102.5f, 72.17f, 212.0f, 65430, 36864, 18};
constexpr Pose kTorvoStart = {73.0f, 72.02f, 232.51f, 0, 0, 0};
constexpr Pose kHover = {80.0f, 80.0f, 160.0f, 0, 15104, 0};
constexpr VECTOR kHoverUp = {235.71f, 807.02f, 643.87f};
constexpr Pose kFortress = {300.0f, 1200.0f, 1000.0f, 0, 32768, 0};
constexpr float kFortressScale = 0.25f;
constexpr VECTOR kFortressFrom = {300.0f, 1200.0f, 1500.0f};
constexpr VECTOR kFortressTo = {1000.0f, 2000.0f, 5000.0f};
constexpr Pose kBeam = {80.0f, 80.0f, 160.0f, 5888, 0, 63376};
constexpr Pose kBrudoStays = {103.96f, 72.47f, 254.33f, 0, 59936, 0};
constexpr Pose kKipoResume = {37.3f, 72.02f, 213.32f, 0, 5376, 0};
constexpr VECTOR kTorvoLooks = {95.0f, 140.0f, 300.0f};
constexpr VECTOR kBrudoGoes = {170.19f, 90.89f, 311.34f};

constexpr VECTOR kLowView = {20.0f, 78.0f, 250.0f};
constexpr VECTOR kSkyView = {40.0f, 75.0f, 260.0f};
constexpr VECTOR kTalkView = {60.0f, 82.0f, 265.0f};

constexpr int32_t kLineCount = 12;
const char* const kJapanese[kLineCount] = {
    "\007Mite iro, kore ga watashi no yousai da!",
    "\007Sora tobu... yousai!?",
    "\007Saraba da!",
    "\007Tsugi wa nokori no houseki wo itadaku!",
    "\007Itte shimatta...",
    "\007Ore wa koko de houseki wo mamoru.",
    "\007Brudo...",
    "\007Boku-tachi wa ano yousai wo ou yo.",
    "\007Kiwotsukete na.",
    "\007Un, Brudo mo ne.",
    "\007Yoshi, iku zo Kipo!",
    "\007Ja na!",
};
const char* const kEnglish[kLineCount] = {
    "\007Behold, my flying fortress!",
    "\007A flying... fortress!?",
    "\007Farewell!",
    "\007Next I'll take the rest of the gems!",
    "\007He's gone...",
    "\007I'll stay here and guard the gems.",
    "\007Brudo...",
    "\007We'll go after that fortress.",
    "\007Take care.",
    "\007You too, Brudo.",
    "\007All right, let's go, Kipo!",
    "\007See you!",
};
const char* const kFrench[kLineCount] = {
    "\007Admirez ma forteresse volante !",
    "\007Une forteresse... volante !?",
    "\007Adieu !",
    "\007Je prendrai bientot les autres pierres !",
    "\007Il est parti...",
    "\007Je reste ici pour garder les pierres.",
    "\007Brudo...",
    "\007Nous, on suit cette forteresse.",
    "\007Faites attention.",
    "\007Toi aussi, Brudo.",
    "\007Allez, on y va, Kipo !",
    "\007A plus !",
};
const char* const kSpanish[kLineCount] = {
    "\007Contemplad mi fortaleza voladora!",
    "\007Una fortaleza... voladora!?",
    "\007Adios!",
    "\007Pronto tendre el resto de las gemas!",
    "\007Se ha ido...",
    "\007Yo me quedo a proteger las gemas.",
    "\007Brudo...",
    "\007Nosotros seguiremos esa fortaleza.",
    "\007Tened cuidado.",
    "\007Tu tambien, Brudo.",
    "\007Vamos, Kipo!",
    "\007Hasta luego!",
};
const char* const kGerman[kLineCount] = {
    "\007Seht her, meine fliegende Festung!",
    "\007Eine fliegende... Festung!?",
    "\007Lebt wohl!",
    "\007Als Naechstes hole ich mir die uebrigen Edelsteine!",
    "\007Er ist weg...",
    "\007Ich bleibe hier und beschuetze die Edelsteine.",
    "\007Brudo...",
    "\007Wir folgen der Festung.",
    "\007Passt auf euch auf.",
    "\007Du auch, Brudo.",
    "\007Also los, Kipo!",
    "\007Bis dann!",
};
constexpr Subtitles kSubtitles = {{kJapanese, kEnglish, kFrench, kSpanish, kGerman, nullptr}, kLineCount};

TEXNAME g_hoverTextures[35];
TEXNAME g_beamTextures[1];
TEXNAME g_lightTextures[21];
TEXNAME g_torvoTextures[16];
TEXNAME g_brudoTextures[14];
TEXLIST g_hoverList = {g_hoverTextures, 35};
TEXLIST g_beamList = {g_beamTextures, 1};
TEXLIST g_lightList = {g_lightTextures, 21};
TEXLIST g_torvoList = {g_torvoTextures, 16};
TEXLIST g_brudoList = {g_brudoTextures, 14};
const EventTexlistEntry kTexlists[] = {
    {"EV_HOVRIK0", &g_hoverList}, {"CAPTUREBEAM", &g_beamList}, {"FK_LIGHT", &g_lightList},
    {"TORVO", &g_torvoList},      {"BRUDO", &g_brudoList},      {nullptr, nullptr},
};

TaskHandle g_beam;

void Line(int32_t n) {
    EV_ShowMsg(LineOf(kSubtitles, n));
}

void SayFor(Task* speaker, int32_t clip, int32_t line, const char* lips, int32_t frames) {
    EV_StopMouth(speaker);
    EV_PlayVoice(clip);
    if (lips != nullptr) EV_SetMouthText(speaker, lips);
    Line(line);
    EV_Wait(frames);
    EV_StopMouth(speaker);
}

void Play() {
    g_beam = TaskHandle{};
    SetFieldFogEntry(0);
    LoadSEBank(kSEBankRow);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kKipo);
    Task* kipo = KipoTask();
    Place(kipo, kKipoStart);
    SetAction(kipo, KipoMotion(30), KipoTexList(), 1.0f, kLoop, 0);
    Task* brudo = EV_CreateCharacter(kBrudoSlot, BrudoMain, kBrudoStart.x, kBrudoStart.y, kBrudoStart.z,
                                     kBrudoStart.ax, kBrudoStart.ay, kBrudoStart.az);
    Task* torvo =
        EV_CreateCharacter(kTorvoAt, TorvoMain, kTorvoStart.x, kTorvoStart.y, kTorvoStart.z, 0, 0, 0);
    EV_CreateHovercraft(kHover.x, kHover.y, kHover.z, kHover.ax, kHover.ay, kHover.az);
    SetAction(EV_GetHovercraft(), HoverMotion(32), &g_hoverList, 1.0f, kLoop, 0);
    EV_HovercraftSetBob(0.5f, 256);
    OBJECT* fortress = GetDistantFortressTree();
    EV_CreateModelSlotAlt(kFortress.x, kFortress.y, kFortress.z, kFortress.ax, kFortress.ay, kFortress.az,
                          kFortressScale, kFortressScale, kFortressScale, fortress, &g_lightList,
                          kFortressSlot);
    EV_SetModelSlotMotion(kFortressSlot, GetKipoSceneAction(fortress, 60, 0), 0);
    EV_PlayModelSlotMotion(kFortressSlot, 0, 1.0f, kEventRepeatEndless);
    Task* beam = EV_CreateCaptureBeam(kBeam.x, kBeam.y, kBeam.z, kBeam.ax, kBeam.ay, kBeam.az);
    Keep(&g_beam, beam);
    EV_SetCaptureBeamParams(beam, 0.3f, 10.0f, 0.3f, 0.001f, 0.001f, 0);
    SetBGM(kFortressTheme);
    CameraLook(kLinear, 0, kLowView, {kHover.x, kHover.y + 20.0f, kHover.z});
    EV_Wait(1);
    SetAction(brudo, BrudoGameAction(kBrudoStand), BrudoTexList(), 1.0f, kLoop, 0);
    SetAction(torvo, TorvoGameAction(kTorvoPant), TorvoTexList(), 1.0f, kLoop, 0);
    EV_Wait(13);

    // Grauvik shows his fortress.
    SayFor(nullptr, 702, 0, nullptr, 181);
    EV_SetAngle(torvo, 0, 32768, 0);
    SayFor(torvo, 703, 1, "CDCD", 120);
    EV_PlayVoice(704);
    Line(2);
    EV_Wait(40);
    Line(3);
    EV_Wait(10);
    EV_CameraAimEntity(kLinear, 150, EV_GetHovercraft(), 0.0f, 6.0f, 0.0f, 0);
    EV_Wait(60);

    // The beam lifts the vehicle into the sky.
    EV_SetCaptureBeamMode(TaskFromHandle(g_beam), CaptureBeamOpen);
    PlaySETimed(kBeamSound, &g_beam, kSoundPriority, 0, 185);
    EV_Wait(30);
    EV_HovercraftSetMode(kCarried);
    EV_MoveTurnEntity(EV_GetHovercraft(), kHover.x, kHover.y, kHover.z, kHoverUp.x, kHoverUp.y, kHoverUp.z, 0,
                      15104, 0, 5376, 15104, 0, 180);
    EV_Wait(150);
    EV_StopMovers();
    EV_Wait(5);
    EV_CameraAimOff();
    EV_DeleteHovercraft();
    EV_SetCaptureBeamMode(TaskFromHandle(g_beam), CaptureBeamClose);
    StopSE(kBeamSound);

    // The fortress leaves.
    EV_SetAngle(torvo, 0, 0, 0);
    EV_LookAtPoint(torvo, kTorvoLooks.x, kTorvoLooks.y, kTorvoLooks.z);
    Place(brudo, kBrudoStays);
    Place(kipo, kKipoResume);
    CameraLook(kLinear, 0, kSkyView, kFortressFrom);
    EV_Wait(30);
    EV_MoveEntity(EV_GetModelSlot(kFortressSlot), kFortressFrom.x, kFortressFrom.y, kFortressFrom.z,
                  kFortressTo.x, kFortressTo.y, kFortressTo.z, 400);
    PlaySE3D(kFortressSound, &g_beam, kSoundPriority, 0, torvo->work->position.x, torvo->work->position.y,
             torvo->work->position.z);
    EV_Wait(120);
    EV_LookAtEntity(kipo, torvo, 0.0f, 6.0f, 0.0f);
    EV_LookAtEntity(brudo, torvo, 0.0f, 6.0f, 0.0f);
    EV_Wait(5);

    // Brudo stays; Kipo and Torvo set out.
    CameraLook(kLinear, 0, kTalkView, torvo->work->position);
    SayFor(kipo, 705, 4, "CDCD", 45);
    EV_StopEntityMovers(EV_GetModelSlot(kFortressSlot));
    EV_Wait(10);
    EV_DeleteModelSlot(kFortressSlot);
    SetAction(torvo, TorvoMotion(60), TorvoTexList(), 0.4f, kOnce, 4);
    EV_QueueAction(torvo, TorvoGameAction(kTorvoStand), TorvoTexList(), 1.0f, kLoop, 8);
    EV_LookAtEntity(torvo, brudo, 0.0f, 6.0f, 0.0f);
    EV_SetAngle(brudo, 0, 56608, 0);
    SayFor(brudo, 706, 5, "CDCD", 57);
    SayFor(kipo, 707, 6, "CDCD", 57);
    SayFor(torvo, 708, 7, "CDCD", 57);
    SayFor(brudo, 709, 8, "CDCD", 57);
    SayFor(kipo, 710, 9, "CDCD", 57);
    EV_StopMouth(torvo);
    EV_PlayVoice(711);
    LipsFor(kJapaneseVoices, torvo, "CDFEFE");
    LipsFor(kEnglishVoices, torvo, "CDF");
    Line(10);
    EV_Wait(30);
    if (GetVoiceLanguage() == kEnglishVoices) EV_StopMouth(torvo);
    EV_Wait(60);
    EV_StopMouth(torvo);
    EV_Wait(30);

    SetAction(brudo, BrudoGameAction(kBrudoRun), BrudoTexList(), 2.0f, kLoop, 0);
    EV_MoveToPointEx(brudo, kBrudoGoes.x, kBrudoGoes.y, kBrudoGoes.z, 1.5f, 0.06f);
    EV_Wait(10);
    EV_PlayVoice(712);
    Line(11);
    EV_LookOff(torvo);
    EV_SetAngle(torvo, 0, 45056, 0);
    EV_Wait(60);
    EV_MsgClose();
}

void Release() {
    StopAllSE();
    EV_ResetCharacter(kKipo);
    Place(KipoTask(), kKipoResume);
    EV_StopMovers();
    EV_DeleteCharacter(kBrudoSlot);
    EV_DeleteCharacter(kTorvoAt);
    EV_DeleteModelSlot(kFortressSlot);
    EV_DeleteHovercraft();
    Drop(&g_beam);
    EV_CameraEnd();
    EV_ControlOn();
    JDFieldRestoreFog();
}

} // namespace

void ev003A_main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Play();
    else if (phase == kEventPhaseEnd)
        Release();
}

extern const EventHeader Event003AHeader;
const EventHeader Event003AHeader = {ev003A_main, kTexlists};
