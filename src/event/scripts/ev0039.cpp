// Event 0x039 in the jungle field: Kipo and Brudo run at each other and both drop their gems; the capture
// beam of Grauvik's hover vehicle takes them, Grauvik summons the water creature and feeds it the gems,
// and it changes form. The end phase deletes the creature's forms, the gems, the vehicle, the beam, the
// smoke, the rays and the fades, switches the collision of Kipo and Brudo back on, deletes Brudo and Torvo
// and gives the camera and the controls back.
#include "event/scripts/ev0039.h"

#include "characters/players.h"
#include "event/eventhovercraft.h"
#include "event/eventnyru.h"
#include "event/eventoverlay.h"
#include "event/eventparticles.h"
#include "event/eventprops.h"
#include "event/eventscene.h"
#include "event/scripts/kiposcenes.h"
#include "sebank.h"
#include "soundqueue.h"
#include "vibration.h"

using namespace kiposcenes;

namespace {

constexpr int32_t kBrudoSlot = 2;
constexpr int32_t kTorvoAt = 3;
constexpr int32_t kSEBankRow = 77;
constexpr int32_t kGrauvikTheme = 33, kSummonTheme = 37;
constexpr int32_t kPriority = 1;
constexpr uint8_t kCarried = 5;
constexpr int32_t kKipoDash = 48, kBrudoDash = 56, kBrudoStand = 82, kTorvoPant = 123, kTorvoStand = 1;
constexpr int32_t kFollow = 9102, kClash = 7282;
constexpr float kGemShadow = 0.3f, kHoverShadow = 1.35f;
constexpr int32_t kNyruHeading = 21760;
constexpr uint32_t kRays[2] = {0xB4FFFF91u, 0x00FFFF32u};

constexpr Pose kKipoStart = {73.0f, 72.0f, 170.0f, 63780, 0, 0};
constexpr Pose kBrudoStart = {73.0f, 73.05f, 380.6f, 65430, 32768, 18};
constexpr Pose kTorvoStart = {-104.07f, 75.46f, 349.37f, 0, 28019, 0};
constexpr Pose kHover = {85.0f, 40.0f, 80.0f, 0, 15104, 0};
constexpr VECTOR kBeamAt = {77.0f, 72.05f, 185.0f};
constexpr VECTOR kKipoMeets = {73.0f, 72.2f, 230.0f};
constexpr VECTOR kBrudoMeets = {73.0f, 73.05f, 320.6f};
constexpr VECTOR kMeeting = {73.0f, 72.35f, 275.0f};
constexpr VECTOR kBlueRests = {81.0f, 72.05f, 180.0f};
constexpr VECTOR kGreenRests = {73.0f, 72.05f, 190.0f};
constexpr VECTOR kKipoThrown = {73.0f, 72.0f, 230.0f};
constexpr VECTOR kBrudoThrown = {73.0f, 72.0f, 320.6f};
constexpr VECTOR kSmokeTo[2] = {{73.0f, 72.0f, 230.0f}, {73.0f, 72.0f, 320.0f}};
constexpr VECTOR kNyruAt = {26.83f, 69.8f, 159.98f};
constexpr VECTOR kNyruNewAt = {26.83f, 60.0f, 159.98f};

constexpr VECTOR kRunView = {40.0f, 82.0f, 200.0f};
constexpr VECTOR kGemView = {60.0f, 80.0f, 215.0f};
constexpr VECTOR kHoverView = {40.0f, 78.0f, 230.0f};
constexpr VECTOR kNyruView = {60.0f, 80.0f, 200.0f};

constexpr int32_t kLineCount = 17;
const char* const kJapanese[kLineCount] = {
    "\007A! Houseki ga!",
    "\007Fufufu, go-kurou datta na.",
    "\007Sono houseki wa itadaku zo.",
    "\007Shimatta!",
    "\007Omae ga houseki wo nusunda yatsu ka!",
    "\007Kaese! Sore wa shima no houseki da!",
    "\007Kaese to itte iru nda!",
    "\007Fufufu, kaesu mono ka.",
    "\007Nani wo suru ki da!?",
    "\007Ima ni wakaru.",
    "\007Houseki wa Nyru no esa nano da.",
    "\007Esa...!?",
    "\007Yamero!",
    "\007Dete koi, Nyru!",
    "\007Saa, kurau ga ii!",
    "\007Sugata ga... kawatta!?",
    "\007Nyru, yatte shimae!",
};
const char* const kEnglish[kLineCount] = {
    "\007Ah! The gems!",
    "\007Ho ho, thank you for your trouble.",
    "\007I'll be taking those gems.",
    "\007Oh no!",
    "\007So you're the one who stole the gem!",
    "\007Give it back! It belongs to the island!",
    "\007I said give it back!",
    "\007Ho ho, as if I would.",
    "\007What are you up to!?",
    "\007You'll see soon enough.",
    "\007The gems are food for Nyru.",
    "\007Food...!?",
    "\007Stop!",
    "\007Come forth, Nyru!",
    "\007Now, eat!",
    "\007It's... changing!?",
    "\007Nyru, destroy them!",
};
const char* const kFrench[kLineCount] = {
    "\007Ah ! Les pierres !",
    "\007Ho ho, merci pour votre peine.",
    "\007Je prends ces pierres.",
    "\007Oh non !",
    "\007C'est donc toi qui as vole la pierre !",
    "\007Rends-la ! Elle appartient a l'ile !",
    "\007Je t'ai dit de la rendre !",
    "\007Ho ho, certainement pas.",
    "\007Qu'est-ce que tu mijotes !?",
    "\007Vous verrez bien.",
    "\007Les pierres nourrissent Nyru.",
    "\007Nourrissent...!?",
    "\007Arrete !",
    "\007Viens, Nyru !",
    "\007Allez, mange !",
    "\007Il... change !?",
    "\007Nyru, detruis-les !",
};
const char* const kSpanish[kLineCount] = {
    "\007Ah! Las gemas!",
    "\007Jo jo, gracias por la molestia.",
    "\007Me llevare esas gemas.",
    "\007Oh, no!",
    "\007Asi que tu robaste la gema!",
    "\007Devuelvela! Es de la isla!",
    "\007He dicho que la devuelvas!",
    "\007Jo jo, ni hablar.",
    "\007Que tramas!?",
    "\007Pronto lo veras.",
    "\007Las gemas son el alimento de Nyru.",
    "\007Alimento...!?",
    "\007Para!",
    "\007Ven, Nyru!",
    "\007Vamos, come!",
    "\007Esta... cambiando!?",
    "\007Nyru, acaba con ellos!",
};
const char* const kGerman[kLineCount] = {
    "\007Ah! Die Edelsteine!",
    "\007Ho ho, danke fuer eure Muehe.",
    "\007Die Edelsteine nehme ich.",
    "\007Oh nein!",
    "\007Du hast also den Edelstein gestohlen!",
    "\007Gib ihn zurueck! Er gehoert der Insel!",
    "\007Ich sagte, gib ihn zurueck!",
    "\007Ho ho, wohl kaum.",
    "\007Was hast du vor!?",
    "\007Das werdet ihr gleich sehen.",
    "\007Die Edelsteine sind Nyrus Futter.",
    "\007Futter...!?",
    "\007Hoer auf!",
    "\007Komm hervor, Nyru!",
    "\007Nun friss!",
    "\007Es... verwandelt sich!?",
    "\007Nyru, vernichte sie!",
};
constexpr Subtitles kSubtitles = {{kJapanese, kEnglish, kFrench, kSpanish, kGerman, nullptr}, kLineCount};

TEXNAME g_hoverTextures[35];
TEXNAME g_beamTextures[1];
TEXNAME g_blueTextures[1];
TEXNAME g_greenTextures[1];
TEXNAME g_torvoTextures[16];
TEXNAME g_brudoTextures[14];
TEXNAME g_nyruTextures[9];
TEXNAME g_nyruCommonTextures[9];
TEXNAME g_manjuTextures[1];
TEXNAME g_surfaceTextures[6];
TEXLIST g_hoverList = {g_hoverTextures, 35};
TEXLIST g_beamList = {g_beamTextures, 1};
TEXLIST g_blueList = {g_blueTextures, 1};
TEXLIST g_greenList = {g_greenTextures, 1};
TEXLIST g_torvoList = {g_torvoTextures, 16};
TEXLIST g_brudoList = {g_brudoTextures, 14};
TEXLIST g_nyruList = {g_nyruTextures, 9};
TEXLIST g_nyruCommonList = {g_nyruCommonTextures, 9};
TEXLIST g_manjuList = {g_manjuTextures, 1};
TEXLIST g_surfaceList = {g_surfaceTextures, 6};
const EventTexlistEntry kTexlists[] = {
    {"EV_HOVRIK0", &g_hoverList},
    {"CAPTUREBEAM", &g_beamList},
    {"M_JQ_BLUE", &g_blueList},
    {"M_JQ_GREEN", &g_greenList},
    {"TORVO", &g_torvoList},
    {"BRUDO", &g_brudoList},
    {"NYRU2", &g_nyruList},
    {"NYRU4_COMMON", &g_nyruCommonList},
    {"EV_NYRU0_MANJU", &g_manjuList},
    {"NYRU_SURFACE", &g_surfaceList},
    {nullptr, nullptr},
};

TaskHandle g_gem[2]; // blue, green
TaskHandle g_smoke[2];
TaskHandle g_beam;
TaskHandle g_fade[2];

Task* Gem(int32_t n) {
    return EV_ObjectOf(&g_gem[n]);
}
TEXLIST* GemList(int32_t n) {
    return n == 0 ? &g_blueList : &g_greenList;
}
// The gems share the white gem's stone, tinted by their lists.
void GemAction(int32_t n, int32_t frames, float speed, uint32_t mode, bool clear) {
    if (clear) EV_ClearActions(Gem(n));
    EV_QueueAction(Gem(n), GetKipoGemAction(KipoGemWhite, frames), GemList(n), speed, mode, 0);
}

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

void SmokeEvery(int16_t frames) {
    for (TaskHandle& h : g_smoke)
        if (Task* smoke = TaskFromHandle(h)) smoke->work->angle.x = smoke->work->angle.y = frames;
}

void Shadows(float gems, float hover) {
    EV_SetShadowSize(Gem(0), gems);
    EV_SetShadowSize(Gem(1), gems);
    EV_SetShadowSize(EV_GetHovercraft(), hover);
}

void MoveFromHere(Task* entity, const VECTOR& to, int32_t frames) {
    if (entity == nullptr) return;
    const VECTOR at = entity->work->position;
    EV_MoveEntity(entity, at.x, at.y, at.z, to.x, to.y, to.z, frames);
}

void Heading(Task* entity, int32_t heading) {
    if (entity != nullptr) entity->work->angle.y = heading;
}

void Play() {
    for (TaskHandle* h : {&g_gem[0], &g_gem[1], &g_smoke[0], &g_smoke[1], &g_beam, &g_fade[0], &g_fade[1]})
        *h = TaskHandle{};
    LoadSEBank(kSEBankRow);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kKipo);
    Task* kipo = KipoTask();
    Place(kipo, kKipoStart);
    SetAction(kipo, KipoGameAction(kKipoDash), KipoTexList(), 2.0f, kLoop, 0);
    Task* brudo = EV_CreateCharacter(kBrudoSlot, BrudoMain, kBrudoStart.x, kBrudoStart.y, kBrudoStart.z,
                                     kBrudoStart.ax, kBrudoStart.ay, kBrudoStart.az);
    Task* torvo = EV_CreateCharacter(kTorvoAt, TorvoMain, kTorvoStart.x, kTorvoStart.y, kTorvoStart.z,
                                     kTorvoStart.ax, kTorvoStart.ay, kTorvoStart.az);
    EV_CreateHovercraft(kHover.x, kHover.y, kHover.z, kHover.ax, kHover.ay, kHover.az);
    SetAction(EV_GetHovercraft(), HoverMotion(32), &g_hoverList, 1.0f, kLoop, 0);
    EV_HovercraftSetBob(0.5f, 256);
    EV_HovercraftSetMode(kCarried);
    Task* beam = EV_CreateCaptureBeam(kBeamAt.x, kBeamAt.y, kBeamAt.z, 0, 0, 0);
    Keep(&g_beam, beam);
    EV_SetCaptureBeamParams(beam, 0.1f, 5.0f, 0.1f, 0.001f, 0.001f, 0);
    for (TaskHandle& h : g_smoke)
        if (TaskFromHandle(h) == nullptr) Keep(&h, EV_CreateSmokeEmitter());
    EV_Wait(1);
    SetAction(brudo, BrudoGameAction(kBrudoDash), BrudoTexList(), 2.0f, kLoop, 0);
    SetAction(torvo, TorvoGameAction(kTorvoPant), TorvoTexList(), 1.0f, kLoop, 0);
    EV_Wait(4);

    // They run at each other.
    for (TaskHandle& h : g_gem)
        EV_CreateObject(&h, kipo->work->position.x, kipo->work->position.y, kipo->work->position.z, 0, 0, 0);
    CameraLook(kLinear, 0, kRunView, kipo->work->position);
    EV_CameraFollow(kipo);
    EV_CameraPerspective(kLinear, 30, kFollow);
    EV_MoveEntity(kipo, kKipoStart.x, kKipoStart.y, kKipoStart.z, kKipoMeets.x, kKipoMeets.y, kKipoMeets.z,
                  30);
    EV_MoveEntity(brudo, kBrudoStart.x, kBrudoStart.y, kBrudoStart.z, kBrudoMeets.x, kBrudoMeets.y,
                  kBrudoMeets.z, 30);
    EV_Wait(15);
    EV_SetGroundMode(Gem(0), 0);
    EV_SetGroundMode(Gem(1), 0);
    EV_Wait(15);

    // The collision.
    EV_SetPosition(Gem(0), kBlueRests.x, kBlueRests.y, kBlueRests.z);
    EV_SetPosition(Gem(1), kGreenRests.x, kGreenRests.y, kGreenRests.z);
    Heading(Gem(1), 24576);
    if (Task* smoke = TaskFromHandle(g_smoke[0])) {
        EV_SetPosition(smoke, kSmokeTo[0].x, kSmokeTo[0].y, kSmokeTo[0].z);
        EV_SetPosition(smoke, kSmokeTo[1].x, kSmokeTo[1].y, kSmokeTo[1].z);
    }
    EV_StopEntityMovers(kipo);
    EV_StopEntityMovers(brudo);
    EV_DisableCollision(kipo);
    EV_DisableCollision(brudo);
    EV_CameraFollowOff();
    EV_CameraAimOff();
    EV_CameraPerspective(kLinear, 0, kClash);
    SetAction(kipo, KipoMotion(60), KipoTexList(), 1.0f, kOnce, 0);
    EV_QueueAction(kipo, KipoMotion(15), KipoTexList(), 1.0f, kOnce, 0);
    EV_QueueAction(kipo, KipoMotion(15, 1), KipoTexList(), 1.0f, kLoop, 0);
    SetAction(brudo, BrudoMotion(60), BrudoTexList(), 1.0f, kOnce, 0);
    EV_QueueAction(brudo, BrudoMotion(15), BrudoTexList(), 1.0f, kOnce, 0);
    EV_QueueAction(brudo, BrudoMotion(15, 1), BrudoTexList(), 1.0f, kLoop, 0);
    MoveFromHere(kipo, {kipo->work->position.x, 72.35f, kipo->work->position.z + 48.0f}, 15);
    MoveFromHere(brudo, {brudo->work->position.x, 72.35f, brudo->work->position.z - 48.0f}, 15);
    EV_Wait(11);
    PlaySE3D(1338, &g_beam, kPriority, 0, kMeeting.x, kMeeting.y, kMeeting.z);
    EV_Wait(5);
    Shadows(kGemShadow, kHoverShadow);
    StartVibration(0, 1);
    EV_Wait(5);

    // Both are thrown back and drop their gems.
    EV_StopEntityMovers(kipo);
    EV_StopEntityMovers(brudo);
    MoveFromHere(kipo, kKipoThrown, 30);
    MoveFromHere(brudo, kBrudoThrown, 30);
    for (int32_t n = 0; n < 2; ++n)
        MoveFromHere(TaskFromHandle(g_smoke[n]), kSmokeTo[n], 35);
    SmokeEvery(5);
    EV_PlayVoice(684);
    EV_Wait(10);
    EV_SetPosition(Gem(0), 73.0f, 75.0f, 250.0f);
    GemAction(0, 65, 1.0f, kOnce, true);
    GemAction(0, 2, 1.0f, kLoop, false);
    EV_MoveEntity(Gem(0), 73.0f, 75.0f, 250.0f, kBlueRests.x, kBlueRests.y, kBlueRests.z, 30);
    EV_PlaySE(1334, 0, 0, 0);
    EV_Wait(15);
    GemAction(1, 65, 1.0f, kOnce, true);
    GemAction(1, 2, 1.0f, kLoop, false);
    EV_MoveEntity(Gem(1), 73.0f, 75.0f, 235.0f, kGreenRests.x, kGreenRests.y, kGreenRests.z, 30);
    EV_PlaySE(1334, 0, 0, 0);
    EV_LookAtEntity(kipo, Gem(0), 0.0f, 0.0f, 0.0f);
    EV_Wait(5);

    CameraLook(kLinear, 0, kGemView, kBlueRests);
    EV_CameraAimEntity(kLinear, 30, Gem(0), 0.0f, 0.0f, 0.0f, 0);
    EV_PlayVoice(685);
    Line(0);
    SmokeEvery(0);
    EV_Wait(5);
    Drop(&g_smoke[0]);
    Drop(&g_smoke[1]);
    EV_EnableCollision(kipo);
    EV_EnableCollision(brudo);
    EV_Wait(35);
    EV_MsgClose();
    EV_Wait(15);
    SetBGM(kGrauvikTheme);
    EV_Wait(15);

    // Grauvik comes down and the beam takes the gems.
    EV_CameraAimOff();
    CameraLook(kLinear, 0, kHoverView, {85.0f, 80.0f, 80.0f});
    EV_HovercraftSlideTo(85.0f, 80.0f, 80.0f, 50);
    PlaySE3DTimed(1337, &g_beam, kPriority, 0, 70, kHover.x, kHover.y, kHover.z);
    EV_Wait(30);
    SayFor(nullptr, 686, 1, nullptr, 0);
    EV_HovercraftSetMode(kCarried);
    EV_Wait(85);
    EV_HovercraftSetMode(HovercraftHover);
    EV_Wait(45);
    EV_HovercraftSlideTo(80.0f, 80.0f, 160.0f, 45);
    EV_HovercraftSetJets(HovercraftJetsAll);
    EV_PlaySE(1341, 0, 0, 0);
    EV_Wait(45);
    SayFor(nullptr, 687, 2, nullptr, 15);
    if (Task* hover = EV_GetHovercraft()) hover->work->angle = {0, 0, 18};
    PlaySETimed(1336, &g_beam, kPriority, 0, 60);
    EV_Wait(10);
    EV_SetCaptureBeamMode(TaskFromHandle(g_beam), CaptureBeamOpen);
    EV_Wait(10);
    MoveFromHere(Gem(0), {kBlueRests.x, kBlueRests.y + 10.0f, kBlueRests.z}, 30);
    MoveFromHere(Gem(1), {kGreenRests.x, kGreenRests.y + 10.0f, kGreenRests.z}, 35);
    EV_Wait(20);
    SayFor(kipo, 688, 3, "CD", 10);
    EV_HovercraftSetJets(HovercraftJetsOff);
    EV_HovercraftSetMode(kCarried);
    EV_Wait(5);
    EV_SetCaptureBeamMode(TaskFromHandle(g_beam), CaptureBeamClose);
    StopSE(1336);
    EV_Wait(5);
    GemAction(0, 32, 1.0f, kLoop, true);
    GemAction(1, 32, 1.0f, kLoop, true);
    SetAction(EV_GetHovercraft(), HoverMotion(32), &g_hoverList, 1.0f, kLoop, 0);
    EV_Wait(10);

    // Brudo demands his gem back.
    EV_StopMovers();
    if (const Task* hover = EV_GetHovercraft()) {
        const VECTOR h = hover->work->position;
        EV_SetPosition(Gem(1), h.x + 1.0f, h.y - 9.2f, h.z);
        EV_SetPosition(Gem(0), h.x, h.y - 9.2f, h.z);
    }
    EV_SetPosition(torvo, 37.3f, 72.02f, 213.32f);
    SetAction(kipo, KipoMotion(30), KipoTexList(), 1.0f, kLoop, 0);
    Heading(kipo, (-16384 - kipo->work->angle.y) & 0xFFFF);
    Place(brudo, {105.82f, 72.13f, 349.73f, 65430, 36864, 18});
    SetAction(brudo, BrudoGameAction(kBrudoDash), BrudoTexList(), 2.0f, kLoop, 0);
    CameraLook(kLinear, 0, kGemView, brudo->work->position);
    SayFor(brudo, 689, 4, "CDCD", 140);
    EV_MoveEntity(brudo, 107.76f, 72.52f, 258.72f, 102.5f, 72.17f, 220.0f, 30);
    EV_Wait(30);
    SetAction(brudo, BrudoGameAction(kBrudoStand), BrudoTexList(), 1.0f, kLoop, 0);
    EV_LookAtEntity(brudo, EV_GetHovercraft(), 0.0f, 12.0f, 0.0f);
    SayFor(brudo, 690, 5, "CDCD", 90);
    SayFor(brudo, 691, 6, "CDCD", 95);
    Shadows(0.0f, 0.0f);

    // Grauvik's answer.
    CameraLook(kLinear, 0, kHoverView, {80.0f, 80.0f, 160.0f});
    SayFor(nullptr, 692, 7, nullptr, 63);
    SetAction(torvo, TorvoMotion(60), TorvoTexList(), 0.4f, kOnce, 4);
    EV_QueueAction(torvo, TorvoGameAction(kTorvoStand), TorvoTexList(), 1.0f, kLoop, 8);
    SayFor(torvo, 693, 8, "CDC", 63);
    SayFor(nullptr, 694, 9, nullptr, 63);
    SetAction(brudo, BrudoMotion(40), BrudoTexList(), 1.0f, kOnce, 4);
    EV_QueueAction(brudo, BrudoMotion(30), BrudoTexList(), 1.0f, kLoop, 0);
    SayFor(nullptr, 695, 10, nullptr, 63);
    SayFor(kipo, 696, 11, "CD", 63);
    SetAction(torvo, TorvoMotion(15), TorvoTexList(), 0.25f, kOnce, 16);
    EV_QueueAction(torvo, TorvoGameAction(kTorvoStand), TorvoTexList(), 1.0f, kLoop, 0);
    SayFor(brudo, 697, 12, "CDC", 65);
    StopBGM();
    EV_Wait(115);

    // The summons.
    SayFor(nullptr, 698, 13, nullptr, 0);
    SetBGM(kSummonTheme);
    EV_Wait(80);
    CameraLook(kLinear, 0, kNyruView, kNyruAt);
    EV_CreateNyruC(kNyruAt.x, kNyruAt.y, kNyruAt.z, 0, kNyruHeading, 0, 240);
    EV_NyruCStand();
    EV_NyruCSetMotionSpeed(0.5f);
    EV_NyruCMelt();
    EV_Wait(21);
    PlaySETimed(1339, &g_beam, kPriority, 0, 265);
    EV_Wait(90);
    Shadows(kGemShadow, kHoverShadow);
    Heading(EV_GetHovercraft(), 16384);
    Heading(Gem(0), 49152);
    Heading(Gem(1), 49152);
    EV_Wait(130);

    // It eats the gems and changes.
    SetAction(EV_GetHovercraft(), HoverMotion(49), &g_hoverList, 1.0f, kOnce, 0);
    EV_QueueAction(EV_GetHovercraft(), HoverMotion(32), &g_hoverList, 1.0f, kOnce, 8);
    for (int32_t n = 0; n < 2; ++n) {
        GemAction(n, 49, 1.0f, kLoop, true);
        GemAction(n, 65, 0.3f, kOnce, false);
        GemAction(n, 2, 1.0f, kLoop, false);
    }
    SayFor(nullptr, 699, 14, nullptr, 50);
    EV_MoveEntity(Gem(0), 30.0f, 100.0f, 163.0f, 30.0f, 86.0f, 163.0f, 60);
    EV_MoveEntity(Gem(1), 26.0f, 95.0f, 162.0f, 26.0f, 85.5f, 162.0f, 60);
    EV_SetAngle(kipo, 0, 37888, 0);
    EV_SetAngle(torvo, 0, 33280, 0);
    EV_Wait(100);
    EV_CreateLightRays(kNyruAt.x, 85.5f, kNyruAt.z, 3, 5, 0.2f, 4.0f, kRays, 0);
    EV_Wait(30);
    Keep(&g_fade[0], EV_CreateFade(1.0f / 90.0f, 0.2f, 1.0f, 1.0f, 0.88f));
    EV_Wait(70);
    PlaySE3D(1340, &g_beam, kPriority, 0, kNyruNewAt.x, kNyruNewAt.y, kNyruNewAt.z);
    EV_DeleteNyruC();
    EV_FreeObject(&g_gem[0]);
    EV_FreeObject(&g_gem[1]);
    EV_CreateNyruB(kNyruNewAt.x, kNyruNewAt.y, kNyruNewAt.z, 0, kNyruHeading, 0, 120);
    EV_NyruBSetMotionSpeed(0.5f);
    EV_Wait(11);
    EV_DeleteLightRays();
    EV_SetFadeStep(TaskFromHandle(g_fade[0]), -1.0f / 60.0f);
    EV_Wait(60);
    Drop(&g_fade[0]);
    EV_Wait(10);
    SayFor(kipo, 700, 15, "CDC", 50);
    SayFor(nullptr, 701, 16, nullptr, 100);
    EV_MsgClose();
    Keep(&g_fade[1], EV_CreateFade(1.0f / 60.0f, 0.2f, 0.0f, 0.0f, 0.0f));
    EV_Wait(90);
}

void Release() {
    StopAllSE();
    EV_ResetCharacter(kKipo);
    EV_StopMovers();
    Drop(&g_fade[0]);
    Drop(&g_fade[1]);
    EV_DeleteLightRays();
    EV_EnableCollision(KipoTask());
    EV_EnableCollision(EV_GetCharacter(kBrudoSlot));
    EV_DeleteNyruC();
    EV_DeleteNyruB();
    EV_DeleteCharacter(kBrudoSlot);
    EV_DeleteCharacter(kTorvoAt);
    EV_FreeObject(&g_gem[0]);
    EV_FreeObject(&g_gem[1]);
    EV_DeleteHovercraft();
    Drop(&g_beam);
    Drop(&g_smoke[0]);
    Drop(&g_smoke[1]);
    EV_CameraEnd();
    EV_ControlOn();
}

} // namespace

void ev0039_main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Play();
    else if (phase == kEventPhaseEnd)
        Release();
}

Task* ev0039_GetGem(int32_t n) {
    return n == 0 || n == 1 ? Gem(n) : nullptr;
}

extern const EventHeader Event0039Header;
const EventHeader Event0039Header = {ev0039_main, kTexlists};
