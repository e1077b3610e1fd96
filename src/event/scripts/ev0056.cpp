// Event 0x056 in the city: out of a white overlay Kipo and Torvo stand together; Kipo says goodbye before
// he sets off on his own. Play resumes with Kipo where he stands.
#include "event/scripts/ev0056.h"

#include "characters/players.h"
#include "event/eventoverlay.h"
#include "event/scripts/kiposcenes.h"

using namespace kiposcenes;

namespace {

constexpr int32_t kTorvoStand = 1;
constexpr float kOverlayOpaque = 1.0f, kOverlayStartAlpha = 0.1f, kOverlayClears = -1.0f / 60.0f;
constexpr const char* kDazedLips = "VVVVVVVVVVVVVVVVVV";

constexpr Pose kKipoStart = {-526.0f, -2.0f, 941.0f, 0, 61952, 0};
constexpr Pose kKipoResume = {-527.3f, -2.0f, 944.7f, 0, 61952, 0};
constexpr Pose kTorvoStart = {-535.4f, -2.0f, 944.5f, 0, 64038, 0};
constexpr Pose kShot1 = {-520.753f, 6.2f, 951.515f, 59622, 5809, 0};
constexpr Pose kShot1End = {-520.58f, 10.5f, 959.357f, 59878, 5041, 0};
constexpr Pose kShot2 = {-519.9f, 0.5177f, 951.47f, 3302, 10161, 65280};
constexpr Pose kShot2End = {-524.7646f, 0.4634f, 956.17f, 3302, 4785, 65280};
constexpr Pose kShot3 = {-523.9f, -2.0f, 959.0f, 4326, 3249, 65280};
constexpr Pose kShot3End = {-526.1435f, 0.67f, 952.03f, 4326, 3249, 65280};

const char* const kJapanese[] = {"\007Torvo, boku wa koko de wakareru yo.", "\007E? Nande da yo, Kipo?",
                                 "\007...Sou ka.", "\007Boku mo jibun no chikara de tatakaitai nda.",
                                 "\007Mata aou ne, Torvo!"};
const char* const kEnglish[] = {"\007Torvo, this is where we part.", "\007Huh? Why, Kipo?", "\007...I see.",
                                "\007I want to fight with my own strength too.", "\007See you again, Torvo!"};
const char* const kFrench[] = {"\007Torvo, c'est ici qu'on se separe.", "\007Hein ? Pourquoi, Kipo ?",
                               "\007...Je vois.", "\007Moi aussi, je veux me battre par mes propres moyens.",
                               "\007A bientot, Torvo !"};
const char* const kSpanish[] = {"\007Torvo, aqui nos separamos.", "\007Eh? Por que, Kipo?", "\007...Ya veo.",
                                "\007Yo tambien quiero luchar con mis propias fuerzas.",
                                "\007Hasta pronto, Torvo!"};
const char* const kGerman[] = {"\007Torvo, hier trennen sich unsere Wege.", "\007Hae? Warum, Kipo?",
                               "\007...Verstehe.", "\007Ich will auch aus eigener Kraft kaempfen.",
                               "\007Bis bald, Torvo!"};
const Subtitles kLines = {{kJapanese, kEnglish, kFrench, kSpanish, kGerman, nullptr}, 5};

TEXNAME g_torvoTextures[16];
TEXLIST g_torvoList = {g_torvoTextures, 16};
const EventTexlistEntry kTexlists[] = {{"TORVO", &g_torvoList}, {nullptr, nullptr}};

// Slot variables.
TaskHandle g_overlay;

Task* Torvo() {
    return EV_GetCharacter(kTorvoSlot);
}
void Line(int32_t n) {
    EV_ShowMsg(LineOf(kLines, n));
}
void SetKipo(ACTION* action, float speed, uint32_t mode, int32_t link) {
    SetAction(KipoTask(), action, KipoTexList(), speed, mode, link);
}
void QueueKipo(ACTION* action, float speed, uint32_t mode, int32_t link) {
    EV_QueueAction(KipoTask(), action, KipoTexList(), speed, mode, link);
}
void SetTorvo(ACTION* action, float speed, uint32_t mode, int32_t link) {
    SetAction(Torvo(), action, TorvoTexList(), speed, mode, link);
}
void QueueTorvo(ACTION* action, float speed, uint32_t mode, int32_t link) {
    EV_QueueAction(Torvo(), action, TorvoTexList(), speed, mode, link);
}

void Play() {
    g_overlay = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kKipo);
    Place(KipoTask(), kKipoStart);
    EV_ResetCharacter(kKipo);
    EV_CreateCharacter(kTorvoSlot, TorvoMain, kTorvoStart.x, kTorvoStart.y, kTorvoStart.z, kTorvoStart.ax,
                       kTorvoStart.ay, kTorvoStart.az);
    Keep(&g_overlay, EV_CreateFade(kOverlayOpaque, kOverlayStartAlpha, 1.0f, 1.0f, 1.0f));
    EV_CameraPerspective(kEased, 1, 10923);
    EV_Wait(1);

    Task* kipo = KipoTask();
    Task* torvo = Torvo();
    SetKipo(KipoMotion(5), 1.0f, kLoop, 0);
    EV_SetMouthText(kipo, kDazedLips);
    SetTorvo(TorvoMotion(30), 0.8f, kLoop, 0);
    EV_SetMouthText(torvo, kDazedLips);
    EV_Wait(30);

    CameraCut(kShot1);
    if (Task* overlay = TaskFromHandle(g_overlay)) EV_SetFadeStep(overlay, kOverlayClears);
    EV_Wait(30);

    CameraGo(kLinear, 100, kShot1End);
    EV_Wait(100);

    EV_SetMouthText(torvo, "XW");
    EV_Wait(5);
    EV_SetMouthText(kipo, "XW");
    EV_Wait(27);

    SetTorvo(TorvoMotion(20), 1.0f, kOnce, 0);
    QueueTorvo(TorvoGameAction(kTorvoStand), 1.0f, kLoop, 8);
    EV_Wait(5);

    SetKipo(KipoMotion(40), 1.0f, kOnce, 0);
    EV_WaitActions(kipo);

    EV_SetPosition(kipo, kKipoResume.x, kKipoResume.y, kKipoResume.z);
    SetKipo(KipoMotion(32), 1.0f, kLoop, 0);
    EV_Wait(10);

    CameraCut(kShot2);
    SetKipo(KipoMotion(20), 1.0f, kOnce, 8);
    QueueKipo(KipoMotion(5, 1), 1.3f, kLoop, 0);
    EV_LookAtEntity(kipo, torvo, 0.0f, 3.0f, 0.0f);
    EV_LookAtEntity(torvo, kipo, 0.0f, 3.0f, 0.0f);

    EV_StopMouth(kipo);
    EV_PlayVoice(674);
    EV_SetMouthText(kipo, "CD");
    Line(0);
    EV_Wait(60);
    EV_MsgClose();

    CameraGo(kLinear, 350, kShot2End);
    SetTorvo(TorvoMotion(15), 0.8f, kOnce, 8);
    EV_WaitActions(torvo);
    SetTorvo(TorvoMotion(15, 1), 0.3f, kLoop, 16);
    EV_SetMouthText(torvo, "CECD");
    EV_PlayVoice(675);
    Line(1);
    EV_Wait(1);
    EV_WaitVoice();
    EV_StopMouth(torvo);

    EV_Wait(10);
    EV_PlayVoice(676);
    EV_SetMouthText(torvo, "EC");
    Line(2);
    EV_Wait(1);
    EV_WaitVoice();
    EV_StopMouth(torvo);
    EV_MsgClose();

    EV_LookOff(kipo);
    EV_StopMouth(kipo);
    EV_SetMouthText(kipo, "ECDAACDF");
    EV_PlayVoice(677);
    Line(3);
    EV_Wait(1);
    EV_WaitVoice();
    EV_StopMouth(kipo);

    CameraCut(kShot3);
    CameraGo(kLinear, 90, kShot3End);

    SetKipo(KipoMotion(30), 1.0f, kLoop, 8);
    EV_PlayVoice(678);
    EV_SetMouthText(kipo, "FED");
    Line(4);
    EV_Wait(1);
    EV_WaitVoice();
    EV_StopMouth(kipo);
    EV_MsgClose();
    EV_Wait(10);
}

void Release() {
    Place(KipoTask(), kKipoResume);
    EV_ResetCharacter(kKipo);
    EV_DeleteCharacter(kTorvoSlot);
    if (Task* overlay = TaskFromHandle(g_overlay)) DestroyTask(overlay);
    g_overlay = TaskHandle{};
    EV_CameraEnd();
    EV_ControlOn();
}

} // namespace

void ev0056_main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Play();
    else if (phase == kEventPhaseEnd)
        Release();
}

Task* ev0056_GetOverlay() {
    return TaskFromHandle(g_overlay);
}

extern const EventHeader Event0056Header;
const EventHeader Event0056Header = {ev0056_main, kTexlists};
