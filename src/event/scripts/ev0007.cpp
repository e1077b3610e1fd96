// Event 0x007 in the jungle hub field by the station: Grauvik arrives in his hover vehicle, wants all the
// gems and flies off; his flying machine rises behind a hill and swoops over Torvo and Kipo. Play resumes
// by the station.
#include "event/event.h"

#include "characters/players.h"
#include "content/torvoeventart.h"
#include "event/eventhovercraft.h"
#include "event/eventhovercraftb.h"
#include "event/eventmover.h"
#include "event/eventscene.h"
#include "event/scripts/torvoscenes.h"
#include "sebank.h"

using namespace torvoscenes;

namespace {

constexpr int32_t kSEBankRow = 75;
constexpr int32_t kSoundSlots = 4;
constexpr int32_t kKipoSlot = 2;
constexpr int32_t kKipo = 2;
constexpr int32_t kGrauvikTheme = 33;
constexpr int32_t kKipoStep = 48;
constexpr int32_t kTorvoVariant = 8710, kKipoVariant = 8720, kCraftVariant = 8730;
constexpr int32_t kCraftHeld = 5;
constexpr int32_t kJetsOn = 1, kJetsOff = 0;
constexpr float kMachineCruise = 0.8f, kMachineSwoop = 6.0f;
constexpr int32_t kPerspectiveNear = 10923, kPerspectiveWide = 12561;
constexpr float kLookHeight = 8.0f;

constexpr Pose kMarkerStart = {935.0f, 131.5f, 760.0f, 0, 0, 0};
constexpr VECTOR kMarkerNext = {938.0f, 133.0f, 770.0f};
constexpr VECTOR kMarkerFar = {940.0f, 140.0f, 1400.0f};
constexpr Pose kTorvoStart = {952.0f, 123.5f, 722.0f, 0, 0x3E00, 0};
constexpr Pose kKipoStart = {962.0f, 123.5f, 716.0f, 0, 0x3E00, 0};
constexpr Pose kTorvoNear = {950.0f, 123.5f, 728.0f, 0, 0x3E00, 0};
constexpr Pose kKipoNear = {960.0f, 123.5f, 722.0f, 0, 0x3E00, 0};
constexpr VECTOR kKipoWalkTo = {956.0f, 123.5f, 734.0f};
constexpr Pose kTorvoTurned = {950.0f, 123.5f, 728.0f, 0, 0xBE00, 0};
constexpr Pose kKipoLast = {958.0f, 123.5f, 736.0f, 0, 0xBE00, 0};
constexpr Pose kTorvoResume = {952.7f, 123.5f, 726.7f, 0, 0x3E00, 0};
constexpr VECTOR kUnderCraft = {940.0f, 123.5f, 790.0f};
constexpr VECTOR kCraftHigh = {940.0f, 180.0f, 790.0f};
constexpr VECTOR kCraftLow = {940.0f, 140.0f, 790.0f};
constexpr VECTOR kCraftAway = {940.0f, 250.0f, 850.0f};
constexpr VECTOR kCraftFar = {1300.0f, 250.0f, 1200.0f};
constexpr VECTOR kCraftFarther = {1600.0f, 260.0f, 1300.0f};
constexpr Pose kMachineBehindHill = {700.0f, 90.0f, 1100.0f, 0, 0x8000, 0};
constexpr Pose kMachineAboveHill = {700.0f, 300.0f, 1100.0f, 0, 0xC000, 0};
constexpr VECTOR kAboveThem = {950.0f, 180.0f, 720.0f};
constexpr Pose kCamera[] = {
    {975.0f, 132.0f, 700.0f, 0x01B2, 0x680B, 0}, // 0 the hail
    {980.0f, 134.0f, 705.0f, 0x024A, 0x6410, 0}, // 1
    {990.0f, 140.0f, 690.0f, 0x0000, 0x6D1C, 0}, // 2 the vehicle comes down
    {995.0f, 138.0f, 700.0f, 0x00C6, 0x69A6, 0}, // 3
    {945.0f, 130.0f, 700.0f, 0x0000, 0x8C8D, 0}, // 4 Torvo
    {940.0f, 130.0f, 705.0f, 0x0000, 0x990B, 0}, // 5
    {960.0f, 135.0f, 740.0f, 0x03C6, 0x707F, 0}, // 6 Grauvik
    {960.0f, 135.0f, 740.0f, 0x077B, 0x707F, 0}, // 7
    {955.0f, 136.0f, 745.0f, 0x036D, 0x72E4, 0}, // 8
    {950.0f, 137.0f, 750.0f, 0x02F6, 0x7605, 0}, // 9
    {970.0f, 130.0f, 740.0f, 0xFCBF, 0x1A38, 0}, // 10 Kipo
    {972.0f, 131.0f, 742.0f, 0xFB9F, 0x1ACE, 0}, // 11
    {965.0f, 135.0f, 700.0f, 0x022E, 0x74F6, 0}, // 12
    {985.0f, 135.0f, 735.0f, 0xFA70, 0x34A9, 0}, // 13 Kipo asks
    {980.0f, 150.0f, 700.0f, 0x0E5A, 0x73D7, 0}, // 14 the vehicle rises
    {945.0f, 130.0f, 705.0f, 0x0000, 0x8FEA, 0}, // 15 Torvo taunts
    {960.0f, 140.0f, 700.0f, 0x13D0, 0x7A99, 0}, // 16 the threat
    {950.0f, 150.0f, 690.0f, 0x085D, 0x964F, 0}, // 17 it flies off
    {900.0f, 150.0f, 800.0f, 0x0B06, 0x680B, 0}, // 18 the hill
    {890.0f, 160.0f, 820.0f, 0x0FFC, 0x67B5, 0}, // 19
    {880.0f, 170.0f, 840.0f, 0x0FE4, 0x6754, 0}, // 20
    {960.0f, 140.0f, 700.0f, 0x0D2F, 0x6884, 0}, // 21 the machine
    {950.0f, 150.0f, 710.0f, 0x0CC2, 0x68C6, 0}, // 22
    {970.0f, 135.0f, 690.0f, 0x247A, 0x680B, 0}, // 23 the swoop
    {975.0f, 132.0f, 700.0f, 0x14DE, 0x5B7E, 0}, // 24
};

constexpr const char* kLipsTorvo = "NandaOmae";
constexpr const char* kLipsTorvoJa = "YatteMiro";
constexpr const char* kLipsTorvoEn = "BringItOn";
constexpr const char* kLipsKipoJa = "NaniGaHoshii";
constexpr const char* kLipsKipoEn = "WhatDoYouWant";

// Subtitles.
const char* const kJapanese[] = {"\007Oi, soko no aoi no!",
                                 "\007Nanda, ano hen na oyaji wa?",
                                 "\007Hen na oyaji dewa nai!",
                                 "\007Wagahai wa tensai kagakusha,",
                                 "\007Doctor Grauvik de aru!",
                                 "\007Heh, tamago oyaji ka.",
                                 "\007Wagahai no keikaku wa mou hajimatte iru no da.",
                                 "\007Nani ga hoshii no?",
                                 "\007Houseki wo subete itadaku!",
                                 "\007Jama wo suru to itai me wo miru zo!",
                                 "\007Yatte miro yo!",
                                 "\007Naraba chikara zuku de iku made da!"};
const char* const kEnglish[] = {"\007Hey, you there, the blue one!",
                                "\007Who's the funny old guy?",
                                "\007I am no funny old guy!",
                                "\007I am the genius scientist,",
                                "\007Doctor Grauvik!",
                                "\007Heh, more like Doctor Egghead.",
                                "\007My plan is already under way.",
                                "\007What do you want?",
                                "\007I want all of the gems!",
                                "\007Stay out of my way, or you'll be sorry!",
                                "\007Try and make me!",
                                "\007Then I shall take them by force!"};
const char* const kFrench[] = {"\007He, toi la, le bleu !",
                               "\007C'est qui, ce drole de vieux ?",
                               "\007Je ne suis pas un drole de vieux !",
                               "\007Je suis le genial savant,",
                               "\007le Docteur Grauvik !",
                               "\007He, plutot le Docteur Tete-d'oeuf.",
                               "\007Mon plan est deja en marche.",
                               "\007Qu'est-ce que vous voulez ?",
                               "\007Je veux toutes les gemmes !",
                               "\007Ne vous mettez pas en travers de ma route !",
                               "\007Essaie donc !",
                               "\007Alors je les prendrai par la force !"};
const char* const kSpanish[] = {"\007Eh, tu, el azul!",
                                "\007Quien es ese viejo raro?",
                                "\007No soy ningun viejo raro!",
                                "\007Soy el genial cientifico,",
                                "\007el Doctor Grauvik!",
                                "\007Je, mas bien el Doctor Cabeza de Huevo.",
                                "\007Mi plan ya esta en marcha.",
                                "\007Que es lo que quieres?",
                                "\007Quiero todas las gemas!",
                                "\007No te metas en mi camino!",
                                "\007Intentalo!",
                                "\007Entonces las tomare por la fuerza!"};
const char* const kGerman[] = {"\007He, du da, du Blauer!",
                               "\007Wer ist denn der komische Alte?",
                               "\007Ich bin kein komischer Alter!",
                               "\007Ich bin der geniale Wissenschaftler,",
                               "\007Doktor Grauvik!",
                               "\007He, eher Doktor Eierkopf.",
                               "\007Mein Plan laeuft bereits.",
                               "\007Was willst du?",
                               "\007Ich will alle Juwelen!",
                               "\007Kommt mir nicht in die Quere!",
                               "\007Versuch's doch!",
                               "\007Dann hole ich sie mir mit Gewalt!"};
const EventSubtitleTable kSubtitles = {{kJapanese, kEnglish, kFrench, kSpanish, kGerman, nullptr}, 12};

TEXNAME g_craftTextures[kTorvoEventArchiveTextures];
TEXNAME g_jetTextures[kTorvoEventArchiveTextures];
TEXNAME g_jetBackTextures[kTorvoEventArchiveTextures];
TEXNAME g_machineTextures[kTorvoEventArchiveTextures];
TEXNAME g_grauvikTextures[kTorvoEventArchiveTextures];
TEXNAME g_kipoTextures[kTorvoEventArchiveTextures];
TEXLIST g_craftList = {g_craftTextures, kTorvoEventArchiveTextures};
TEXLIST g_jetList = {g_jetTextures, kTorvoEventArchiveTextures};
TEXLIST g_jetBackList = {g_jetBackTextures, kTorvoEventArchiveTextures};
TEXLIST g_machineList = {g_machineTextures, kTorvoEventArchiveTextures};
TEXLIST g_grauvikList = {g_grauvikTextures, kTorvoEventArchiveTextures};
TEXLIST g_kipoList = {g_kipoTextures, kTorvoEventArchiveTextures};
const EventTexlistEntry kTexlists[] = {{"EV_HOVRIK0", &g_craftList},
                                       {"jvu1jet", &g_jetList},
                                       {"jvu1jetb", &g_jetBackList},
                                       {"EV_HOVRIK1", &g_machineList},
                                       {"EV_GRAUVIK_BODY", &g_grauvikList},
                                       {"KIPO", &g_kipoList},
                                       {nullptr, nullptr}};

// Slot variables.
TaskHandle g_marker;

void Line(int32_t n) {
    EV_ShowMsg(EV_SubtitleLine(&kSubtitles, n));
}
void LineWait(int32_t n, int32_t frames) {
    EV_ShowMsgWait(frames, EV_SubtitleLine(&kSubtitles, n));
}
Task* Kipo() {
    return EV_GetCharacter(kKipoSlot);
}
Task* Marker() {
    return EV_ObjectOf(&g_marker);
}
TEXLIST* KipoTexList() {
    return GetCharacterTexList(kKipo);
}
ACTION* K4() {
    return GetCharacterEventAction(kKipo, 30, kKipoVariant + 4);
}
ACTION* T1() {
    return GetTorvoEventAction(15, kTorvoVariant + 1);
}
void PlaceAt(Task* entity, const VECTOR& at) {
    EV_SetPosition(entity, at.x, at.y, at.z);
}
void LooksAtMarker(Task* who) {
    EV_LookAtEntity(who, Marker(), 0.0f, kLookHeight, 0.0f);
}
void Says(Task* who, const char* lips, int32_t voice, int32_t line, int32_t frames) {
    EV_SetMouthText(who, lips);
    EV_PlayVoice(voice);
    LineWait(line, frames);
    EV_StopMouth(who);
}

void Arrival() {
    g_marker = {};
    LoadSEBank(kSEBankRow);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_AllocSoundSlots(kSoundSlots);
    EV_ResetCharacter(kTorvo);
    EV_CreateObject(&g_marker, kMarkerStart.x, kMarkerStart.y, kMarkerStart.z, 0, 0, 0);
    EV_Wait(1);
    EV_SetGroundMode(Marker(), 0);
    Place(Marker(), kMarkerStart);
    Task* torvo = TorvoTask();
    Place(torvo, kTorvoStart);
    LooksAtMarker(torvo);
    EV_CreateCharacter(kKipoSlot, KipoMain, kKipoStart.x, kKipoStart.y, kKipoStart.z, kKipoStart.ax,
                       kKipoStart.ay, kKipoStart.az);
    EV_Wait(1);
    Task* kipo = Kipo();
    LooksAtMarker(kipo);
    Place(kipo, kKipoStart);
    EV_CreateHovercraft(kCraftHigh.x, kCraftHigh.y, kCraftHigh.z, 0, 0x8000, 0);
    EV_Wait(1);
    EV_QueueAction(EV_GetHovercraft(), GetEventActionOn(EV_HovercraftAction(), 32, kCraftVariant),
                   &g_craftList, 1.0f, kLoop, 0);
    EV_CreateHovercraftB(kMachineBehindHill.x, kMachineBehindHill.y, kMachineBehindHill.z,
                         kMachineBehindHill.ax, kMachineBehindHill.ay, kMachineBehindHill.az);
    EV_Wait(1);
    EV_HovercraftBSetSpeed(kMachineCruise);

    CameraCut(kEased, kCamera[0]);
    CameraGo(kEased, 60, kCamera[1]);
    EV_PlayVoice(431);
    Line(0);
    SetAction(torvo, T1(), TorvoTexList(), 0.5f, kLoop, 0);
    SetAction(kipo, K4(), KipoTexList(), 1.0f, kLoop, 8);
    EV_Wait(20);
    EV_MoveEntity(Marker(), kMarkerStart.x, kMarkerStart.y, kMarkerStart.z, kMarkerNext.x, kMarkerNext.y,
                  kMarkerNext.z, 5);
    EV_Wait(33);

    PlaceAt(Marker(), kMarkerFar);
    for (Task* who : {torvo, kipo}) {
        EV_LookOff(who);
        EV_LookAtPoint(who, kUnderCraft.x, kUnderCraft.y, kUnderCraft.z);
    }
    SetBGM(kGrauvikTheme);
    EV_PlaySoundSlot(1, 1333, 1800);
    EV_SoundSlotVolume(1, -60, 0);
    EV_Wait(1);
    EV_SoundSlotVolume(1, -50, 80);
    EV_Wait(30);

    Place(torvo, kTorvoNear);
    Place(kipo, kKipoNear);
    EV_HovercraftMoveTo(kCraftLow.x, kCraftLow.y, kCraftLow.z, 100);
    CameraCut(kEased, kCamera[2]);
    CameraGo(kEased, 100, kCamera[3]);
    EV_Wait(30);
}

void Introduction() {
    Task* torvo = TorvoTask();
    Task* kipo = Kipo();
    CameraCut(kEased, kCamera[4]);
    Says(torvo, kLipsTorvo, 432, 1, 60);
    CameraCut(kEased, kCamera[6]);
    CameraMoveTo(kLinear, 50, kCamera[8]);
    EV_SoundSlotVolume(1, -40, 40);
    EV_PlayVoice(433);
    LineWait(2, 50);
    EV_HovercraftSetMode(kCraftHeld);
    CameraCut(kEased, kCamera[7]);
    EV_CameraTurn(kLinear, 25, kCamera[8].ax, kCamera[8].ay, kCamera[8].az);
    EV_PlayVoice(434);
    Line(3);
    EV_Wait(25);
    CameraGo(kLinear, 75, kCamera[9]);
    EV_Wait(5);
    Line(4);
    EV_Wait(70);
    CameraGo(kLinear, 45, kCamera[8]);
    EV_Wait(50);

    SetAction(kipo, CharacterActionListEntry(kKipo, kKipoStep), KipoTexList(), 1.1f, kLoop, 8);
    CameraCut(kEased, kCamera[10]);
    CameraMoveTo(kLinear, 90, kCamera[11]);
    EV_CameraTurn(kEased, 90, kCamera[11].ax, kCamera[11].ay, kCamera[11].az);
    EV_WaitVoice();
    EV_SetMouthText(torvo, kLipsTorvo);
    EV_PlayVoice(435);
    LineWait(5, 70);
    EV_StopMouth(torvo);
    CameraGo(kLinear, 180, kCamera[12]);
    EV_PlayVoice(436);
    LineWait(6, 90);
    SetAction(kipo, K4(), KipoTexList(), 1.0f, kLoop, 8);
    EV_MoveToPointEx(kipo, kKipoWalkTo.x, kKipoWalkTo.y, kKipoWalkTo.z, 0.9f, 1.0f);
    EV_Wait(20);
    EV_WaitVoice();

    EV_StopMouth(kipo);
    LipsFor(kJapaneseVoices, kipo, kLipsKipoJa);
    EV_PlayVoice(437);
    LipsFor(kEnglishVoices, kipo, kLipsKipoEn);
    Line(7);
    EV_Wait(80);
    LipsOffFor(kJapaneseVoices, kipo);
    LipsOffFor(kEnglishVoices, kipo);
    CameraCut(kEased, kCamera[13]);
    CameraGo(kEased, 160, kCamera[14]);
    EV_SoundSlotVolume(1, -20, 60);
    EV_HovercraftMoveTo(kCraftAway.x, kCraftAway.y, kCraftAway.z, 150);
    EV_PlayVoice(438);
    LineWait(8, 60);
    EV_SoundSlotVolume(1, -30, 120);
    EV_PlayVoice(439);
    LineWait(9, 120);

    CameraCut(kEased, kCamera[15]);
    EV_CameraPerspective(kEased, 60, kPerspectiveNear);
    EV_Wait(1);
    EV_WaitVoice();
    EV_StopMouth(torvo);
    LipsFor(kJapaneseVoices, torvo, kLipsTorvoJa);
    LipsFor(kEnglishVoices, torvo, kLipsTorvoEn);
    EV_PlayVoice(440);
    Line(10);
    EV_Wait(48);
    LipsOffFor(kEnglishVoices, torvo);
    EV_Wait(12);
    EV_MsgClose();
    LipsOffFor(kJapaneseVoices, torvo);
}

void Departure() {
    EV_CameraPerspective(kEased, 1, kPerspectiveWide);
    EV_Wait(1);
    CameraCut(kEased, kCamera[16]);
    EV_CameraTurn(kEased, 160, kCamera[17].ax, kCamera[17].ay, kCamera[17].az);
    EV_Wait(5);
    EV_PlayVoice(441);
    Line(11);
    EV_SoundSlotVolume(1, 0, 20);
    EV_HovercraftTurnBy(0, 0x8000, 0, 20, 0);
    EV_Wait(20);
    EV_SoundSlotVolume(1, -20, 30);
    EV_HovercraftSetJets(kJetsOn);
    EV_HovercraftMoveTurn(kCraftFar.x, kCraftFar.y, kCraftFar.z, 0, 0, 0, 60, kJetsOn);
    EV_Wait(63);
    EV_SoundSlotVolume(1, -90, 100);
    EV_HovercraftSetJets(kJetsOff);
    EV_HovercraftMoveTurn(kCraftFarther.x, kCraftFarther.y, kCraftFarther.z, 0, 0x5E00, 0, 60, kJetsOn);
    EV_Wait(30);
    CameraGo(kEased, 140, kCamera[17]);
    EV_Wait(25);
    EV_DeleteHovercraft();
    EV_Wait(4);
    EV_MsgClose();
    EV_StopSoundSlot(1);
}

void Swoop() {
    Task* torvo = TorvoTask();
    Task* kipo = Kipo();
    EV_HovercraftBSetPose(kMachineBehindHill.x, kMachineBehindHill.y, kMachineBehindHill.z,
                          kMachineBehindHill.ax, kMachineBehindHill.ay, kMachineBehindHill.az);
    EV_Wait(2);
    EV_HovercraftBFlyTo(kMachineAboveHill.x, kMachineAboveHill.y, kMachineAboveHill.z);
    EV_PlaySoundSlot(2, 1334, 1800);
    EV_SoundSlotVolume(2, 45, 0);
    EV_Wait(1);
    EV_SoundSlotVolume(2, 60, 94);
    EV_Wait(94);
    EV_HovercraftBSetPose(kMachineAboveHill.x, kMachineAboveHill.y, kMachineAboveHill.z, kMachineAboveHill.ax,
                          kMachineAboveHill.ay, kMachineAboveHill.az);
    EV_SoundSlotVolume(2, 80, 0);
    CameraCut(kEased, kCamera[18]);
    CameraGo(kLinear, 60, kCamera[19]);
    EV_Wait(60);
    CameraGo(kLinear, 60, kCamera[20]);
    EV_Wait(61);

    PlaceAt(Marker(), {kMachineAboveHill.x, kMachineAboveHill.y, kMachineAboveHill.z});
    CameraCut(kEased, kCamera[21]);
    CameraMoveTo(kEased, 65, kCamera[22]);
    EV_CameraAimEntity(kEased, 0, Marker(), 0.0f, 0.0f, 0.0f, 0);
    EV_Wait(70);
    EV_CameraAimOff();
    EV_PlaySoundSlot(3, 1335, 1800);
    EV_SoundSlotVolume(2, 90, 0);
    CameraCut(kEased, kCamera[21]);
    CameraGo(kLinear, 30, kCamera[22]);
    EV_StopSoundSlot(1);
    EV_Wait(1);
    EV_SoundSlotVolume(2, 100, 10);
    EV_HovercraftBPodsRetract();
    EV_Wait(10);
    EV_SoundSlotVolume(2, 80, 0);
    EV_HovercraftBPodsTransform();
    EV_SoundSlotVolume(2, 90, 10);
    EV_Wait(10);
    EV_SoundSlotVolume(2, 70, 110);
    EV_HovercraftBPodsRetract();
    EV_Wait(10);
    EV_SoundSlotVolume(2, 110, 160);
    EV_HovercraftBSetSpeed(kMachineSwoop);
    EV_HovercraftBPodsHold();
    EV_Wait(10);

    CameraCut(kEased, kCamera[23]);
    CameraMoveTo(kEased, 50, kCamera[24]);
    EV_CameraAimEntity(kEased, 0, Marker(), 0.0f, 0.0f, 0.0f, 0);
    EV_MoveEntity(Marker(), kMachineAboveHill.x, kMachineAboveHill.y, kMachineAboveHill.z, kAboveThem.x,
                  kAboveThem.y, kAboveThem.z, 60);
    EV_HovercraftBFlyTo(kAboveThem.x, kAboveThem.y, kAboveThem.z);
    EV_Wait(20);
    EV_HovercraftBPodsTransform();
    EV_Wait(45);
    Place(torvo, kTorvoTurned);
    Place(kipo, kKipoLast);
    EV_HovercraftBPodsExtend();
    EV_SoundSlotVolume(2, 10, 30);
    EV_PlaySE(1336, 110, 0, 0);
    EV_CameraAimOff();
    CameraCut(kEased, kCamera[24]);
    CameraGo(kEased, 140, kCamera[23]);
    EV_Wait(180);
    EV_StopSoundSlot(2);
    EV_MsgClose();
}

void End() {
    EV_StopVoice();
    EV_FreeSoundSlots();
    EV_ResetCharacter(kTorvo);
    EV_StopMovers();
    Place(TorvoTask(), kTorvoResume);
    EV_DeleteCharacter(kKipoSlot);
    EV_FreeObject(&g_marker);
    EV_DeleteHovercraft();
    EV_DeleteHovercraftB();
    EV_CameraEnd();
    EV_ControlOn();
}

void ev0007_Main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        Arrival();
        Introduction();
        Departure();
        Swoop();
    } else if (phase == kEventPhaseEnd) {
        End();
    }
}

} // namespace

extern const EventHeader Event0007Header;
const EventHeader Event0007Header = {ev0007_Main, kTexlists};
