// Event 0x04E in the city: the hover vehicle Kipo crash-landed in smokes on the street; it lifts off and
// drifts away while Kipo, left behind, makes up his mind to go on alone. The scene fades to black; the story
// flag of the crash landing is set before its first frame, so a skip keeps it.
#include "event/eventoverlay.h"
#include "event/eventpad.h"
#include "event/eventparticles.h"
#include "event/scripts/kiposcenes.h"
#include "gamestate.h"
#include "objects/spriteeffects.h"
#include "sebank.h"

using namespace kiposcenes;

namespace {

constexpr int32_t kSEBankRow = 92;
constexpr int32_t kSoundSlots = 5;
constexpr int32_t kSlotLong = 1800;
constexpr int32_t kEventTheme = 37;
constexpr int32_t kCrashLandedFlag = 198;
constexpr int32_t kClank = 1333, kJetHum = 1338;
constexpr int32_t kFirstVoice = 804;
constexpr int32_t kWide = 8192, kNormal = 12561;

constexpr Pose kHoverStart = {316.96f, 10.01f, 1374.82f, 0, 30720, 0};
constexpr Pose kKipoStart = {340.01f, 0.01f, 1650.25f, 0, 30720, 0};
constexpr VECTOR kHoverSlide = {443.071f, 21.999f, 1371.18f};
constexpr VECTOR kHoverAway = {615.606f, 17.837f, 1382.19f};
constexpr VECTOR kKipoWalkTo = {341.37f, 0.0f, 1372.9f};
constexpr Pose kKipoStands = {342.37f, 0.0f, 1371.9f, 0, 16384, 0};
constexpr VECTOR kKipoLeaves = {443.47f, 11.99f, 1371.18f};
constexpr VECTOR kSmokeA = {370.555f, 1.045f, 1360.72f};
constexpr VECTOR kSmokeB = {340.74f, 11.38f, 1371.89f};
constexpr VECTOR kStreet = {312.21f, 13.23f, 1587.09f};
constexpr VECTOR kStreetTo = {328.81f, 7.01f, 1575.93f};
constexpr VECTOR kCrash = {308.97f, 11.38f, 1328.77f};
constexpr VECTOR kCrashTo = {330.21f, 8.65f, 1358.93f};
constexpr VECTOR kFaceA = {351.26f, 0.36f, 1382.4f};
constexpr VECTOR kFaceB = {352.5f, 0.13f, 1361.89f};
constexpr VECTOR kBack = {306.8f, 7.06f, 1374.22f};
constexpr VECTOR kBackTo = {208.78f, 6.27f, 1374.22f};

// Kipo's steps up the street towards the crash: the stick forward at half tilt, then let go.
struct StepsRecord {
    EventPadEntry entries[40];
    constexpr StepsRecord() : entries{} {
        for (int i = 0; i < 40; ++i)
            entries[i] = EventPadEntry{0, 0, static_cast<uint8_t>(i < 30 ? 64 : 0)};
    }
};
constexpr StepsRecord kSteps;
constexpr EventPadRecord kStepsRecord = {kSteps.entries, 40};

constexpr int32_t kLineCount = 7;
const char* const kJapanese[kLineCount] = {"\007Ah! Matte!",
                                           "\007...Itte shimatta.",
                                           "\007Lirra wo tasukerareru no wa\n\007mou boku shika inai.",
                                           "\007Yoshi...",
                                           "\007Torvo ni mo Brudo ni mo\n\007tayoranai.",
                                           "\007Boku hitori no chikara de\n\007Grauvik wo tomeru nda!",
                                           "\007Iku zo!"};
const char* const kEnglish[kLineCount] = {"\007Hey! Wait!",
                                          "\007...It's gone.",
                                          "\007I'm the only one left\n\007who can save Lirra.",
                                          "\007All right...",
                                          "\007No Torvo, no Brudo\n\007to lean on this time.",
                                          "\007I'll stop Grauvik\n\007with my own strength!",
                                          "\007Let's go!"};
const char* const kFrench[kLineCount] = {"\007Eh ! Attends !",
                                         "\007...Il est parti.",
                                         "\007Je suis le seul qui\n\007puisse sauver Lirra.",
                                         "\007Bon...",
                                         "\007Ni Torvo ni Brudo\n\007pour m'aider cette fois.",
                                         "\007J'arreterai Grauvik\n\007par mes propres forces !",
                                         "\007En avant !"};
const char* const kSpanish[kLineCount] = {"\007Eh! Espera!",
                                          "\007...Se ha ido.",
                                          "\007Solo quedo yo\n\007para salvar a Lirra.",
                                          "\007Muy bien...",
                                          "\007Esta vez no tengo\n\007ni a Torvo ni a Brudo.",
                                          "\007Detendre a Grauvik\n\007con mis propias fuerzas!",
                                          "\007Vamos!"};
const char* const kGerman[kLineCount] = {"\007He! Warte!",
                                         "\007...Weg ist es.",
                                         "\007Nur ich kann\n\007Lirra jetzt noch retten.",
                                         "\007Also gut...",
                                         "\007Kein Torvo, kein Brudo\n\007diesmal an meiner Seite.",
                                         "\007Ich halte Grauvik\n\007aus eigener Kraft auf!",
                                         "\007Los geht's!"};
constexpr Subtitles kSubtitles = {{kJapanese, kEnglish, kFrench, kSpanish, kGerman, nullptr}, kLineCount};

TEXNAME g_hoverTextures[35];
TEXLIST g_hoverList = {g_hoverTextures, 35};
const EventTexlistEntry kTexlists[] = {{"EV_HOVRIK0", &g_hoverList}, {nullptr, nullptr}};

TaskHandle g_smoke[2];
TaskHandle g_fade;

Task* Held(const TaskHandle& word) {
    return TaskFromHandle(word);
}

void Line(int32_t n) {
    EV_ShowMsg(LineOf(kSubtitles, n));
}
void Say(int32_t n) {
    EV_PlayVoice(kFirstVoice + n);
    Line(n);
}

void Smoke(TaskHandle* word, float scale, int16_t interval, const VECTOR& velocity) {
    Keep(word, EV_CreateSmokeEmitter());
    Task* emitter = Held(*word);
    SpriteEffectParams* puff = EV_SmokeEmitterParams(emitter);
    if (puff == nullptr) return;
    puff->scale = scale;
    puff->velocity = velocity;
    emitter->work->angle.x = interval;
    emitter->work->angle.y = interval;
}
void SmokeAt(const TaskHandle& word, const VECTOR& at) {
    EV_SetPosition(Held(word), at.x, at.y, at.z);
}
void SmokeEvery(int16_t interval) {
    for (const TaskHandle& word : g_smoke) {
        if (Task* emitter = Held(word)) emitter->work->angle.y = interval;
    }
}

void Opening() {
    g_smoke[0] = g_smoke[1] = g_fade = TaskHandle{};
    EV_ResetCharacter(kKipo);
    LoadSEBank(kSEBankRow);
    EV_AllocSoundSlots(kSoundSlots);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    SetEventFlag(kCrashLandedFlag);
    SetBGM(kEventTheme);
}

void TheLiftOff() {
    EV_CreateHovercraft(kHoverStart.x, kHoverStart.y, kHoverStart.z, kHoverStart.ax, kHoverStart.ay,
                        kHoverStart.az);
    Task* kipo = KipoTask();
    Place(kipo, kKipoStart);
    EV_PlayPadRecord(kKipo, &kStepsRecord);
    Smoke(&g_smoke[0], 10.0f, 5, {-30.0f, 0.0f, 0.0f});
    Smoke(&g_smoke[1], 20.0f, 10, {0.0f, 0.0f, 0.0f});
    SmokeAt(g_smoke[0], kSmokeA);
    SmokeAt(g_smoke[1], kSmokeB);

    CameraLook(kLinear, 0, kStreet, VECTOR{kHoverStart.x, kHoverStart.y, kHoverStart.z});
    EV_Wait(80);
    EV_CameraMove(kLinear, 80, kStreetTo.x, kStreetTo.y, kStreetTo.z);
    EV_CameraPerspective(kLinear, 80, kWide);
    EV_Wait(80);

    EV_PlaySE(kClank, 0, 0, 0);
    Say(0);
    EV_Wait(60);
    EV_HovercraftSetJets(1);
    EV_PlaySoundSlot(0, kJetHum, kSlotLong);
    EV_SoundSlotVolume(0, -10, 100);
    EV_HovercraftMoveTo(kHoverSlide.x, kHoverSlide.y, kHoverSlide.z, 60);
    EV_MoveToPointEx(kipo, kKipoWalkTo.x, kKipoWalkTo.y, kKipoWalkTo.z, 0.0f, 0.0f);
    EV_CameraPerspective(kLinear, 0, kNormal);
    CameraLook(kLinear, 0, kCrash, kSmokeB);
    EV_CameraMove(kEased, 60, kCrashTo.x, kCrashTo.y, kCrashTo.z);
    EV_Wait(60);
    EV_HovercraftMoveTo(kHoverAway.x, kHoverAway.y, kHoverAway.z, 60);
    SmokeEvery(60);
    EV_Wait(60);
    EV_MsgClose();
}

void TheResolve() {
    Task* kipo = KipoTask();
    WaitMoveAtMost(kipo, 600);
    SetAction(kipo, KipoMotion(20), KipoTexList(), 2.0f, kOnce, 0);
    WaitActionsAtMost(kipo, 300);
    EV_StopSoundSlot(0);
    SmokeEvery(0);
    Place(kipo, kKipoStands);
    SetAction(kipo, KipoMotion(32), KipoTexList(), 1.0f, kLoop, 8);

    const VECTOR at = kipo->work->position;
    EV_LookAtPoint(kipo, at.x + 20.0f, at.y, at.z);
    Say(1);
    EV_Wait(60);
    Say(2);
    EV_Wait(60);
    EV_LookAtPoint(kipo, at.x + 10.0f, at.y, at.z);
    Say(3);
    EV_Wait(1);
    EV_WaitVoice();
    SetAction(kipo, KipoMotion(19), KipoTexList(), 0.4f, kOnce, 20);
    EV_SetMouthText(kipo, "R");
    CameraLook(kLinear, 0, kFaceA, at);
    EV_CameraMove(kLinear, 200, kFaceA.x + 4.0f, kFaceA.y + 2.0f, kFaceA.z + 4.0f);
    Say(4);
    EV_Wait(90);
    CameraLook(kLinear, 0, kFaceB, at);
    EV_CameraMove(kLinear, 200, kFaceB.x + 4.0f, kFaceB.y + 2.0f, kFaceB.z - 4.0f);
    LipsFor(kJapaneseVoices, kipo, "CAED");
    LipsFor(kEnglishVoices, kipo, "CE");
    Say(5);
    EV_Wait(90);
    Say(6);
    EV_Wait(1);
    EV_WaitVoice();
    EV_MsgClose();
    EV_LookOff(kipo);

    CameraLook(kLinear, 0, kBack, at);
    EV_CameraMove(kEased, 300, kBackTo.x, kBackTo.y, kBackTo.z);
    EV_ClearActions(kipo);
    EV_MoveToPointEx(kipo, kKipoLeaves.x, kKipoLeaves.y, kKipoLeaves.z, 0.0f, 0.0f);
    EV_Wait(40);
    Keep(&g_fade, EV_CreateFade(1.0f / 60.0f, 0.0f, 0.0f, 0.0f, 0.0f));
    EV_Wait(60);
}

void End() {
    EV_CameraEnd();
    EV_ControlOn();
    EV_FreeSoundSlots();
    EV_ResetCharacter(kKipo);
    Drop(&g_smoke[0]);
    Drop(&g_smoke[1]);
    EV_DeleteHovercraft();
    Drop(&g_fade);
}

} // namespace

void ev004E_main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        Opening();
        TheLiftOff();
        TheResolve();
    } else if (phase == kEventPhaseEnd) {
        End();
    }
}

extern const EventHeader Event004EHeader;
const EventHeader Event004EHeader = {ev004E_main, kTexlists};
