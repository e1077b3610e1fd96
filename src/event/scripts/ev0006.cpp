// Event 0x006 at the biplane's wreck in the city's area 4: Torvo and Kipo meet again, Kipo shows the purple
// gem he means to power his plane with and invites Torvo to his workshop in the jungle, by train. Play
// resumes where the end phase puts Torvo.
#include "event/event.h"

#include "characters/players.h"
#include "content/torvoeventart.h"
#include "event/eventoverlay.h"
#include "event/scripts/torvoscenes.h"

using namespace torvoscenes;

namespace {

constexpr int32_t kKipoSlot = 3;
constexpr int32_t kKipo = 2;
constexpr int32_t kKipoTheme = 93;
constexpr int32_t kWalkLoop = 3;
constexpr int32_t kStandLoop = 1;
constexpr int32_t kKipoStand = 80;
constexpr int32_t kGemShine = 743;
constexpr float kKipoSideX = -20.0f, kKipoSideZ = 10.0f;
constexpr float kLookHeight = 6.0f;
constexpr int32_t kTorvoVariant = 8610, kKipoVariant = 8620;
constexpr float kFadeStep = 1.0f / 60.0f;

constexpr Pose kTorvoStart = {-440.0f, 0.0f, 1920.0f, 0, 0x4000, 0};
constexpr VECTOR kTorvoMeet = {-446.0f, 0.0f, 1924.0f};
constexpr VECTOR kKipoMeet = {-454.0f, 0.0f, 1928.0f};
constexpr int32_t kTorvoFacesKipo = 0x5800, kKipoFacesTorvo = 0xD800;
constexpr VECTOR kKipoAway = {-470.0f, 0.0f, 1950.0f};
constexpr VECTOR kKipoFar = {-500.0f, 0.0f, 1990.0f};
constexpr int32_t kTurnStart1 = 0xCA00, kTurnEnd1 = 47104, kTurnStart2 = 46080, kTurnEnd2 = 39424;
constexpr int32_t kTurnStep = 512;
constexpr int32_t kTurnLast = 0x9800;
constexpr Pose kTorvoResume = {-450.67f, 0.01f, 1901.05f, 0, 0x9800, 0};
constexpr Pose kCamera[] = {
    {-420.0f, 14.0f, 1890.0f, 0xFABA, 0x6321, 0}, // 0 the meeting
    {-430.0f, 12.0f, 1900.0f, 0xFB71, 0x64DE, 0}, // 1
    {-455.0f, 10.0f, 1905.0f, 0xFC23, 0x9206, 0}, // 2 over Kipo's shoulder
    {-470.0f, 12.0f, 1915.0f, 0xFB7B, 0xB549, 0}, // 3 the gem shown
    {-462.0f, 9.0f, 1920.0f, 0xFA47, 0xA000, 0},  // 4 close on the gem
    {-458.0f, 11.0f, 1912.0f, 0xF789, 0x8D1C, 0}, // 5
    {-425.0f, 10.0f, 1935.0f, 0xFE15, 0x2000, 0}, // 6 Torvo
    {-420.0f, 30.0f, 1880.0f, 0xEEFC, 0x680B, 0}, // 7 both from above
    {-415.0f, 16.0f, 1895.0f, 0xF74C, 0x5CDF, 0}, // 8
    {-430.0f, 12.0f, 1880.0f, 0xFC5E, 0x6D1C, 0}, // 9 Kipo walks off
};

constexpr const char* kLipsKipo = "ToruboOi";
constexpr const char* kLipsTorvo = "KipoYokatta";
constexpr const char* kLipsKipoJa = "MiteKoreSugoi";
constexpr const char* kLipsKipoEn = "LookAtThis";

// Subtitles.
const char* const kJapanese[] = {"\007Torvo!",
                                 "\007Kipo! Buji de yokatta.",
                                 "\007Ittai nani ga atta n da?",
                                 "\007Sora de abarete ita zo.",
                                 "\007Atarashii enjin no tesuto o",
                                 "\007shite ita n da kedo...",
                                 "\007Shibaraku wa furui hikouki de ii n ja nai ka?",
                                 "\007Dame dame! Kore o mite,",
                                 "\007atarashii pawaa gen da yo!",
                                 "\007Sore wa... chikara no houseki da!",
                                 "\007Janguru de mitsuketa n da.",
                                 "\007Furui ki no ne moto de hikatte ita.",
                                 "\007Kore de hikouki o ugokaseba",
                                 "\007motto tooku made toberu!",
                                 "\007Boku no kouba ni oide yo.",
                                 "\007Zenbu misete ageru!",
                                 "\007Eki kara kisha ni notte,",
                                 "\007janguru made ikeru yo."};
const char* const kEnglish[] = {"\007Torvo!",
                                "\007Kipo! Glad you're in one piece.",
                                "\007So what happened up there?",
                                "\007You were all over the sky!",
                                "\007I was testing a new engine,",
                                "\007but the old plane couldn't take it.",
                                "\007Maybe stick with the old engine for a while?",
                                "\007No way! Look what I found -",
                                "\007a brand new power source!",
                                "\007Hey, that's a gem of power!",
                                "\007I found it in the jungle,",
                                "\007shining in the roots of an old tree.",
                                "\007With this I can power my plane",
                                "\007and fly farther than ever!",
                                "\007Come and see my workshop,",
                                "\007I'll show you everything!",
                                "\007Take the train from the station,",
                                "\007it goes all the way to the jungle."};
const char* const kFrench[] = {"\007Torvo !",
                               "\007Kipo ! Content que tu sois entier.",
                               "\007Qu'est-ce qui s'est passe la-haut ?",
                               "\007Tu zigzaguais dans tout le ciel !",
                               "\007J'essayais un nouveau moteur,",
                               "\007mais le vieil avion n'a pas tenu.",
                               "\007Garde l'ancien moteur pour l'instant ?",
                               "\007Pas question ! Regarde ce que j'ai trouve :",
                               "\007une toute nouvelle source d'energie !",
                               "\007He, c'est une gemme de pouvoir !",
                               "\007Je l'ai trouvee dans la jungle,",
                               "\007qui brillait sous un vieil arbre.",
                               "\007Avec elle, mon avion volera",
                               "\007plus loin que jamais !",
                               "\007Viens voir mon atelier,",
                               "\007je te montrerai tout !",
                               "\007Prends le train a la gare,",
                               "\007il va jusqu'a la jungle."};
const char* const kSpanish[] = {"\007Torvo!",
                                "\007Kipo! Me alegra verte entero.",
                                "\007Que paso ahi arriba?",
                                "\007Ibas por todo el cielo!",
                                "\007Probaba un motor nuevo,",
                                "\007pero el viejo avion no lo aguanto.",
                                "\007Y si sigues con el motor viejo?",
                                "\007Ni hablar! Mira lo que encontre:",
                                "\007una fuente de energia nueva!",
                                "\007Eh, es una gema de poder!",
                                "\007La encontre en la jungla,",
                                "\007brillando bajo un arbol viejo.",
                                "\007Con ella movere mi avion",
                                "\007y volare mas lejos que nunca!",
                                "\007Ven a ver mi taller,",
                                "\007te lo ensenare todo!",
                                "\007Toma el tren en la estacion,",
                                "\007llega hasta la jungla."};
const char* const kGerman[] = {"\007Torvo!",
                               "\007Kipo! Schoen, dass dir nichts passiert ist.",
                               "\007Was war denn da oben los?",
                               "\007Du warst ueberall am Himmel!",
                               "\007Ich habe einen neuen Motor getestet,",
                               "\007aber das alte Flugzeug hat das nicht ausgehalten.",
                               "\007Bleib doch erst mal beim alten Motor?",
                               "\007Auf keinen Fall! Schau, was ich gefunden habe:",
                               "\007eine ganz neue Energiequelle!",
                               "\007He, das ist ein Kraftjuwel!",
                               "\007Ich habe es im Dschungel gefunden,",
                               "\007es leuchtete unter einem alten Baum.",
                               "\007Damit treibe ich mein Flugzeug an",
                               "\007und fliege weiter als je zuvor!",
                               "\007Komm in meine Werkstatt,",
                               "\007ich zeige dir alles!",
                               "\007Nimm den Zug am Bahnhof,",
                               "\007er faehrt bis in den Dschungel."};
const EventSubtitleTable kSubtitles = {{kJapanese, kEnglish, kFrench, kSpanish, kGerman, nullptr}, 18};

TEXNAME g_kipoTextures[kTorvoEventArchiveTextures];
TEXNAME g_gemTextures[kTorvoEventArchiveTextures];
TEXLIST g_kipoList = {g_kipoTextures, kTorvoEventArchiveTextures};
TEXLIST g_gemList = {g_gemTextures, kTorvoEventArchiveTextures};
const EventTexlistEntry kTexlists[] = {
    {"KIPO", &g_kipoList}, {"M_JQ_PURPLE", &g_gemList}, {nullptr, nullptr}};

// Slot variables.
TaskHandle g_gem;
TaskHandle g_fade;

void Line(int32_t n) {
    EV_ShowMsg(EV_SubtitleLine(&kSubtitles, n));
}
void LineFor(int32_t frames, int32_t n) {
    EV_ShowMsgWait(frames, EV_SubtitleLine(&kSubtitles, n));
}

// Lips, the voice and its line, then the lips stop once the voice has played.
void Says(Task* who, const char* lips, int32_t voice, int32_t line) {
    EV_SetMouthText(who, lips);
    EV_PlayVoice(voice);
    Line(line);
    EV_Wait(1);
    EV_WaitVoice();
}

void LipsByVoice(Task* who) {
    LipsFor(kJapaneseVoices, who, kLipsKipoJa);
    LipsFor(kEnglishVoices, who, kLipsKipoEn);
}
void LipsOffByVoice(Task* who) {
    LipsOffFor(kJapaneseVoices, who);
    LipsOffFor(kEnglishVoices, who);
}

ACTION* KipoAction(int32_t entry) {
    return CharacterActionListEntry(kKipo, entry);
}

void Meet() {
    g_gem = g_fade = {};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kTorvo);
    Task* torvo = TorvoTask();
    Place(torvo, kTorvoStart);
    SetAction(torvo, TorvoAction(kWalkLoop), TorvoTexList(), 1.0f, kLoop, 0);
    EV_CreateCharacter(kKipoSlot, KipoMain, kTorvoStart.x + kKipoSideX, kTorvoStart.y,
                       kTorvoStart.z + kKipoSideZ, kTorvoStart.ax, kTorvoStart.ay, kTorvoStart.az);
    EV_Wait(1);
    Task* kipo = EV_GetCharacter(kKipoSlot);
    TEXLIST* kipoList = GetCharacterTexList(kKipo);
    SetAction(kipo, KipoAction(kKipoStand), kipoList, 1.0f, kLoop, 0);
    const TaskWork* k = kipo != nullptr ? kipo->work : nullptr;
    const VECTOR at =
        k != nullptr ? k->position : VECTOR{kTorvoStart.x + kKipoSideX, 0.0f, kTorvoStart.z + kKipoSideZ};
    const ANGLE3 turned = k != nullptr ? k->angle : ANGLE3{};
    EV_CreateObject(&g_gem, at.x, at.y, at.z, turned.x, turned.y, turned.z);
    CameraCut(kEased, kCamera[0]);
    EV_Wait(1);

    SetBGM(kKipoTheme);
    EV_LookAtEntity(torvo, kipo, 0.0f, kLookHeight, 0.0f);
    EV_LookAtEntity(kipo, torvo, 0.0f, kLookHeight, 0.0f);
    EV_Wait(1);
    EV_MoveToPointEx(torvo, kTorvoMeet.x, kTorvoMeet.y, kTorvoMeet.z, 0.58f, 0.06f);
    EV_MoveToPointEx(kipo, kKipoMeet.x, kKipoMeet.y, kKipoMeet.z, 0.56f, 0.06f);
    EV_Wait(60);
    CameraGo(kLinear, 30, kCamera[1]);
    EV_Wait(30);

    EV_ClearActions(torvo);
    EV_ClearActions(kipo);
    Says(kipo, kLipsKipo, 417, 0);
    EV_StopMouth(kipo);
    EV_MsgClose();
    Says(torvo, kLipsTorvo, 418, 1);
    EV_StopMouth(torvo);
    EV_MsgTextOut();
    EV_Wait(30);

    EV_SetAngle(kipo, 0, kKipoFacesTorvo, 0);
    EV_SetAngle(torvo, 0, kTorvoFacesKipo, 0);
    SetAction(torvo, TorvoAction(kStandLoop), TorvoTexList(), 1.0f, kLoop, 8);
    EV_LookOff(torvo);
    CameraCut(kLinear, kCamera[2]);
    EV_CameraTurn(kLinear, 60, kCamera[2].ax, kCamera[2].ay + 0x0800, 0);
    EV_Wait(40);
    Says(torvo, kLipsTorvo, 419, 2);
    EV_PlayVoice(420);
    Line(3);
    EV_Wait(1);
    EV_WaitVoice();
    EV_StopMouth(torvo);
    EV_MsgClose();
    EV_Wait(5);

    const VECTOR t = torvo != nullptr ? torvo->work->position : kTorvoMeet;
    EV_MoveToPointEx(kipo, t.x - 8.0f, t.y, t.z + 8.0f, 0.56f, 0.06f);
    EV_CameraTurn(kLinear, 30, kCamera[2].ax, kCamera[2].ay, 0);
    EV_Wait(30);
    EV_SetMouthText(kipo, kLipsKipo);
    EV_PlayVoice(421);
    LineFor(75, 4);
    LineFor(35, 5);
    EV_Wait(1);
    EV_WaitVoice();
    EV_StopMouth(kipo);
    EV_MsgClose();

    Says(torvo, kLipsTorvo, 422, 6);
    EV_StopMouth(torvo);
    EV_MsgClose();
}

void Gem() {
    Task* torvo = TorvoTask();
    Task* kipo = EV_GetCharacter(kKipoSlot);
    Task* gem = EV_ObjectOf(&g_gem);
    CameraCut(kLinear, kCamera[3]);
    if (kipo != nullptr) {
        EV_SetPosition(gem, kipo->work->position.x, kipo->work->position.y, kipo->work->position.z);
        if (gem != nullptr) gem->work->angle = kipo->work->angle;
    }
    LipsByVoice(kipo);
    EV_PlayVoice(423);
    Line(7);
    EV_Wait(1);
    EV_WaitVoice();
    EV_PlayVoice(424);
    Line(8);
    EV_Wait(1);
    EV_WaitVoice();
    LipsOffByVoice(kipo);
    EV_MsgClose();

    EV_PlaySE(kGemShine, 0, 0, 0);
    CameraCut(kLinear, kCamera[4]);
    SetAction(kipo, GetCharacterEventAction(kKipo, 44, kKipoVariant), GetCharacterTexList(kKipo), 1.0f, kLoop,
              0);
    SetAction(gem, GetGemAction(GemPurple, 44), &g_gemList, 1.0f, kLoop, 0);
    EV_Wait(1);
    CameraGo(kLinear, 30, kCamera[5]);
    EV_Wait(90);
    EV_MsgClose();

    EV_CameraTurn(kLinear, 0, kCamera[6].ax, kCamera[6].ay, 0);
    SetAction(torvo, GetTorvoEventAction(15, kTorvoVariant), TorvoTexList(), 0.3f, kLoop, 8);
    EV_SetMouthText(torvo, kLipsTorvo);
    EV_PlayVoice(425);
    Line(9);
    EV_Wait(46);
    EV_MsgClose();
    SetAction(torvo, TorvoAction(kStandLoop), TorvoTexList(), 1.0f, kLoop, 8);
    CameraCut(kLinear, kCamera[6]);
    CameraGo(kLinear, 240, kCamera[7]);
    EV_Wait(1);
    EV_StopMouth(torvo);
    EV_Wait(30);

    LipsByVoice(kipo);
    EV_PlayVoice(426);
    LineFor(70, 10);
    LineFor(30, 11);
    EV_Wait(1);
    EV_WaitVoice();
    LipsOffFor(kEnglishVoices, kipo);
    EV_Wait(20);
    EV_PlayVoice(427);
    Line(12);
    LipsFor(kEnglishVoices, kipo, kLipsKipoEn);
    EV_Wait(1);
    EV_WaitVoice();
    LipsOffFor(kEnglishVoices, kipo);
    EV_PlayVoice(428);
    Line(13);
    LipsFor(kEnglishVoices, kipo, kLipsKipoEn);
    EV_Wait(1);
    EV_WaitVoice();
    LipsOffByVoice(kipo);
    EV_MsgTextOut();
    EV_Wait(45);

    LipsByVoice(kipo);
    EV_PlayVoice(429);
    LineFor(60, 14);
    LineFor(60, 15);
    EV_Wait(1);
    EV_WaitVoice();
    LipsOffByVoice(kipo);
}

void Parting() {
    Task* torvo = TorvoTask();
    Task* kipo = EV_GetCharacter(kKipoSlot);
    EV_LookAtEntity(torvo, kipo, 0.0f, kLookHeight, 0.0f);
    EV_LookOff(kipo);
    if (torvo != nullptr)
        EV_LookAtPoint(kipo, torvo->work->position.x, torvo->work->position.y, torvo->work->position.z);
    CameraCut(kLinear, kCamera[8]);
    EV_ClearActions(kipo);
    EV_ClearActions(EV_ObjectOf(&g_gem));
    EV_MoveToPointEx(kipo, kKipoAway.x, kKipoAway.y, kKipoAway.z, 0.46f, 0.05f);
    EV_Wait(10);
    // Torvo turns on the spot to watch him go, a step a frame.
    for (int32_t a = kTurnStart1; a >= kTurnEnd1; a -= kTurnStep) {
        if (torvo != nullptr) torvo->work->angle.y = a;
        EV_Wait(1);
    }
    for (int32_t a = kTurnStart2; a >= kTurnEnd2; a -= kTurnStep) {
        if (torvo != nullptr) torvo->work->angle.y = a;
        EV_Wait(1);
    }
    if (torvo != nullptr) torvo->work->angle.y = kTurnLast;

    EV_SetMouthText(kipo, kLipsKipo);
    EV_PlayVoice(430);
    LineFor(70, 16);
    LineFor(40, 17);
    CameraGo(kLinear, 120, kCamera[9]);
    EV_MoveToPointEx(kipo, kKipoFar.x, kKipoFar.y, kKipoFar.z, 0.46f, 0.05f);
    EV_Wait(120);
    EV_MsgClose();
    EV_StopMouth(kipo);
    Keep(&g_fade, EV_CreateFade(kFadeStep, 0.0f, 0.0f, 0.0f, 0.0f));
    EV_Wait(70);
}

void End() {
    Place(TorvoTask(), kTorvoResume);
    EV_FreeObject(&g_gem);
    EV_DeleteCharacter(kKipoSlot);
    EV_ResetCharacter(kTorvo);
    Drop(&g_fade);
    EV_FreeSoundSlots();
    EV_CameraEnd();
    EV_ControlOn();
}

void ev0006_Main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        Meet();
        Gem();
        Parting();
    } else if (phase == kEventPhaseEnd) {
        End();
    }
}

} // namespace

extern const EventHeader Event0006Header;
const EventHeader Event0006Header = {ev0006_Main, kTexlists};
