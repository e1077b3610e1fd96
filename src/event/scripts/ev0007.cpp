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

constexpr int32_t kEv0007SEBankRow = 75;
// The scenes use slots 1 to 3: 1 for the hover vehicle, 2 for the flying machine, 3 for one sound
// before the swoop. A further sound needs a free slot or a larger count.
constexpr int32_t kEv0007SoundSlots = 4;
// The slot and the character number below happen to be equal but mean different things. The slot
// finds and deletes the task; the number picks actions and textures.
constexpr int32_t kEv0007KipoSlot = 2;
constexpr int32_t kEv0007Kipo = 2;
constexpr int32_t kEv0007GrauvikTheme = 33;
constexpr int32_t kEv0007KipoStep = 48;
// Base numbers of this event's actions. T1 adds 1 to Torvo's (8711) and K4 adds 4 to Kipo's
// (8724); the vehicle's is used as it stands.
constexpr int32_t kEv0007TorvoVariant = 8710, kEv0007KipoVariant = 8720, kEv0007CraftVariant = 8730;
constexpr int32_t kEv0007CraftHeld = 5;
constexpr int32_t kEv0007JetsOn = 1, kEv0007JetsOff = 0;
// The machine rises behind the hill at the first speed and dives at the second, 7.5 times as fast.
// Swoop switches over just before the dive.
constexpr float kMachineCruise = 0.8f, kMachineSwoop = 6.0f;
constexpr int32_t kPerspectiveNear = 10923, kEv0007PerspectiveWide = 12561;
constexpr float kEv0007LookHeight = 8.0f;

constexpr Pose kEv0007MarkerStart = {935.0f, 131.5f, 760.0f, 0, 0, 0};
// A small step of (3, 1.5, 10) from the marker's start, enough to make the heads that follow it
// move a little.
constexpr VECTOR kMarkerNext = {938.0f, 133.0f, 770.0f};
constexpr VECTOR kMarkerFar = {940.0f, 140.0f, 1400.0f};
constexpr Pose kEv0007TorvoStart = {952.0f, 123.5f, 722.0f, 0, 0x3E00, 0};
constexpr Pose kEv0007KipoStart = {962.0f, 123.5f, 716.0f, 0, 0x3E00, 0};
// Both pairs of poses keep Kipo at +10 in x and -6 in z from Torvo, so the group looks the same
// after the jump from start to near.
constexpr Pose kEv0007TorvoNear = {950.0f, 123.5f, 728.0f, 0, 0x3E00, 0};
constexpr Pose kEv0007KipoNear = {960.0f, 123.5f, 722.0f, 0, 0x3E00, 0};
constexpr VECTOR kEv0007KipoWalkTo = {956.0f, 123.5f, 734.0f};
// 0x3E00 + 0x8000: half a turn from the near pose, at the same spot. The two stand like this once
// the machine has passed over them.
constexpr Pose kEv0007TorvoTurned = {950.0f, 123.5f, 728.0f, 0, 0xBE00, 0};
constexpr Pose kKipoLast = {958.0f, 123.5f, 736.0f, 0, 0xBE00, 0};
constexpr Pose kEv0007TorvoResume = {952.7f, 123.5f, 726.7f, 0, 0x3E00, 0};
// The ground point right below the vehicle, at the height the characters stand on. kCraftHigh and
// kEv0007CraftLow share its x and z, so the vehicle comes straight down over it, from 180 to 140.
constexpr VECTOR kEv0007UnderCraft = {940.0f, 123.5f, 790.0f};
constexpr VECTOR kCraftHigh = {940.0f, 180.0f, 790.0f};
constexpr VECTOR kEv0007CraftLow = {940.0f, 140.0f, 790.0f};
constexpr VECTOR kEv0007CraftAway = {940.0f, 250.0f, 850.0f};
constexpr VECTOR kEv0007CraftFar = {1300.0f, 250.0f, 1200.0f};
constexpr VECTOR kEv0007CraftFarther = {1600.0f, 260.0f, 1300.0f};
// This pose and the next share x and z: the machine climbs 210 units straight up. The heading
// differs by a quarter turn, which Swoop applies in one go after the climb.
constexpr Pose kMachineBehindHill = {700.0f, 90.0f, 1100.0f, 0, 0x8000, 0};
constexpr Pose kMachineAboveHill = {700.0f, 300.0f, 1100.0f, 0, 0xC000, 0};
constexpr VECTOR kAboveThem = {950.0f, 180.0f, 720.0f};
// Poses are picked by literal index, so append new ones. Poses 6 and 7 stand at the same point and
// differ in pitch alone, which makes the cut between them a tilt upwards in value, from 0x03C6 to
// 0x077B.
constexpr Pose kEv0007Camera[] = {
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

constexpr const char* kEv0007LipsTorvo = "NandaOmae";
constexpr const char* kEv0007LipsTorvoJa = "YatteMiro";
constexpr const char* kEv0007LipsTorvoEn = "BringItOn";
constexpr const char* kEv0007LipsKipoJa = "NaniGaHoshii";
constexpr const char* kEv0007LipsKipoEn = "WhatDoYouWant";

// Subtitles.
const char* const kEv0007Japanese[] = {"\007Oi, soko no aoi no!",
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
const char* const kEv0007English[] = {"\007Hey, you there, the blue one!",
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
const char* const kEv0007French[] = {"\007He, toi la, le bleu !",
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
const char* const kEv0007Spanish[] = {"\007Eh, tu, el azul!",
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
const char* const kEv0007German[] = {"\007He, du da, du Blauer!",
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
// Twelve lines in each of the five arrays, counted by hand. Adding one means the same index in
// every language and a new count here.
const EventSubtitleTable kEv0007Subtitles = {
    {kEv0007Japanese, kEv0007English, kEv0007French, kEv0007Spanish, kEv0007German, nullptr}, 12};

TEXNAME g_ev0007CraftTextures[kTorvoEventArchiveTextures];
TEXNAME g_ev0007JetTextures[kTorvoEventArchiveTextures];
TEXNAME g_jetBackTextures[kTorvoEventArchiveTextures];
TEXNAME g_ev0007MachineTextures[kTorvoEventArchiveTextures];
TEXNAME g_ev0007GrauvikTextures[kTorvoEventArchiveTextures];
TEXNAME g_ev0007KipoTextures[kTorvoEventArchiveTextures];
TEXLIST g_ev0007CraftList = {g_ev0007CraftTextures, kTorvoEventArchiveTextures};
TEXLIST g_ev0007JetList = {g_ev0007JetTextures, kTorvoEventArchiveTextures};
TEXLIST g_jetBackList = {g_jetBackTextures, kTorvoEventArchiveTextures};
TEXLIST g_ev0007MachineList = {g_ev0007MachineTextures, kTorvoEventArchiveTextures};
TEXLIST g_ev0007GrauvikList = {g_ev0007GrauvikTextures, kTorvoEventArchiveTextures};
TEXLIST g_ev0007KipoList = {g_ev0007KipoTextures, kTorvoEventArchiveTextures};
// Closed by a null pair and handed out through Event0007Header. Of these lists the scenes name
// g_ev0007CraftList alone, for the vehicle's action; Kipo's comes from GetCharacterTexList.
const EventTexlistEntry kEv0007Texlists[] = {{"EV_HOVRIK0", &g_ev0007CraftList},
                                             {"jvu1jet", &g_ev0007JetList},
                                             {"jvu1jetb", &g_jetBackList},
                                             {"EV_HOVRIK1", &g_ev0007MachineList},
                                             {"EV_GRAUVIK_BODY", &g_ev0007GrauvikList},
                                             {"KIPO", &g_ev0007KipoList},
                                             {nullptr, nullptr}};

// Slot variables.
TaskHandle g_ev0007Marker;

void Ev0007Line(int32_t n) {
    EV_ShowMsg(EV_SubtitleLine(&kEv0007Subtitles, n));
}
// Takes the line first and the frames second, the reverse of the EV_ShowMsgWait call inside. Both
// are plain int32_t, so swapped arguments would compile without a word.
void Ev0007LineWait(int32_t n, int32_t frames) {
    EV_ShowMsgWait(frames, EV_SubtitleLine(&kEv0007Subtitles, n));
}
Task* Ev0007Kipo() {
    return EV_GetCharacter(kEv0007KipoSlot);
}
// Resolves the handle on each call, so the scenes keep no pointer to the marker across their
// waits.
Task* Ev0007Marker() {
    return EV_ObjectOf(&g_ev0007Marker);
}
TEXLIST* Ev0007KipoTexList() {
    return GetCharacterTexList(kEv0007Kipo);
}
ACTION* K4() {
    return GetCharacterEventAction(kEv0007Kipo, 30, kEv0007KipoVariant + 4);
}
ACTION* T1() {
    return GetTorvoEventAction(15, kEv0007TorvoVariant + 1);
}
// Sets the position and leaves the angles alone, unlike Place, which takes a whole Pose.
void Ev0007PlaceAt(Task* entity, const VECTOR& at) {
    EV_SetPosition(entity, at.x, at.y, at.z);
}
void LooksAtMarker(Task* who) {
    EV_LookAtEntity(who, Ev0007Marker(), 0.0f, kEv0007LookHeight, 0.0f);
}
// The length is fixed by the frames given, not by the voice: the lips stop after that time even if
// the clip runs on, and the message is not closed here.
void Ev0007Says(Task* who, const char* lips, int32_t voice, int32_t line, int32_t frames) {
    EV_SetMouthText(who, lips);
    EV_PlayVoice(voice);
    Ev0007LineWait(line, frames);
    EV_StopMouth(who);
}

// Builds the whole cast, then plays the hail and the vehicle's descent. Sounds come from the bank
// loaded first and the slots allocated here, so both steps must stay ahead of the first
// EV_PlaySoundSlot.
void Ev0007Arrival() {
    g_ev0007Marker = {};
    LoadSEBank(kEv0007SEBankRow);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_AllocSoundSlots(kEv0007SoundSlots);
    EV_ResetCharacter(kTorvo);
    EV_CreateObject(&g_ev0007Marker, kEv0007MarkerStart.x, kEv0007MarkerStart.y, kEv0007MarkerStart.z, 0, 0,
                    0);
    EV_Wait(1);
    // The marker hangs at 131.5, 8 units above the characters' ground. It is placed again after
    // the ground mode is set to 0, so it starts from this height whatever its first frame did.
    EV_SetGroundMode(Ev0007Marker(), 0);
    Place(Ev0007Marker(), kEv0007MarkerStart);
    Task* torvo = TorvoTask();
    Place(torvo, kEv0007TorvoStart);
    LooksAtMarker(torvo);
    EV_CreateCharacter(kEv0007KipoSlot, KipoMain, kEv0007KipoStart.x, kEv0007KipoStart.y, kEv0007KipoStart.z,
                       kEv0007KipoStart.ax, kEv0007KipoStart.ay, kEv0007KipoStart.az);
    EV_Wait(1);
    Task* kipo = Ev0007Kipo();
    LooksAtMarker(kipo);
    Place(kipo, kEv0007KipoStart);
    EV_CreateHovercraft(kCraftHigh.x, kCraftHigh.y, kCraftHigh.z, 0, 0x8000, 0);
    EV_Wait(1);
    EV_QueueAction(EV_GetHovercraft(), GetEventActionOn(EV_HovercraftAction(), 32, kEv0007CraftVariant),
                   &g_ev0007CraftList, 1.0f, kLoop, 0);
    // The flying machine is created this early but waits behind the hill until Swoop. The cruise
    // speed below is set a frame later and holds until the dive.
    EV_CreateHovercraftB(kMachineBehindHill.x, kMachineBehindHill.y, kMachineBehindHill.z,
                         kMachineBehindHill.ax, kMachineBehindHill.ay, kMachineBehindHill.az);
    EV_Wait(1);
    EV_HovercraftBSetSpeed(kMachineCruise);

    CameraCut(kEased, kEv0007Camera[0]);
    CameraGo(kEased, 60, kEv0007Camera[1]);
    EV_PlayVoice(431);
    Ev0007Line(0);
    SetAction(torvo, T1(), TorvoTexList(), 0.5f, kLoop, 0);
    SetAction(kipo, K4(), Ev0007KipoTexList(), 1.0f, kLoop, 8);
    EV_Wait(20);
    // Both characters are looking at the marker, so this short move of 5 frames shifts their gaze.
    EV_MoveEntity(Ev0007Marker(), kEv0007MarkerStart.x, kEv0007MarkerStart.y, kEv0007MarkerStart.z,
                  kMarkerNext.x, kMarkerNext.y, kMarkerNext.z, 5);
    EV_Wait(33);

    // The marker jumps far away and the looks are taken off it in the same frame, with no wait
    // between, so the heads don't swing after it. They get the fixed point under the vehicle
    // instead.
    Ev0007PlaceAt(Ev0007Marker(), kMarkerFar);
    for (Task* who : {torvo, kipo}) {
        EV_LookOff(who);
        EV_LookAtPoint(who, kEv0007UnderCraft.x, kEv0007UnderCraft.y, kEv0007UnderCraft.z);
    }
    SetBGM(kEv0007GrauvikTheme);
    // The vehicle's sound starts in slot 1 at -60 and rises to -50 over 80. Later calls carry the
    // same slot along with the vehicle: up while it is near, down to -90 as it leaves.
    EV_PlaySoundSlot(1, 1333, 1800);
    EV_SoundSlotVolume(1, -60, 0);
    EV_Wait(1);
    EV_SoundSlotVolume(1, -50, 80);
    EV_Wait(30);

    // The two are moved forward in the same frame as the cut, which hides the jump of a few units.
    Place(torvo, kEv0007TorvoNear);
    Place(kipo, kEv0007KipoNear);
    // The descent takes 100 frames, and so does the camera move, but the scene waits for 30. The
    // remaining 70 run on under the start of Introduction.
    EV_HovercraftMoveTo(kEv0007CraftLow.x, kEv0007CraftLow.y, kEv0007CraftLow.z, 100);
    CameraCut(kEased, kEv0007Camera[2]);
    CameraGo(kEased, 100, kEv0007Camera[3]);
    EV_Wait(30);
}

// The dialogue from Torvo's first question to his taunt. It takes over with the vehicle still
// coming down and leaves it high above, at kEv0007CraftAway.
void Introduction() {
    Task* torvo = TorvoTask();
    Task* kipo = Ev0007Kipo();
    CameraCut(kEased, kEv0007Camera[4]);
    Ev0007Says(torvo, kEv0007LipsTorvo, 432, 1, 60);
    CameraCut(kEased, kEv0007Camera[6]);
    CameraMoveTo(kLinear, 50, kEv0007Camera[8]);
    EV_SoundSlotVolume(1, -40, 40);
    EV_PlayVoice(433);
    Ev0007LineWait(2, 50);
    // By now 30 + 60 + 50 = 140 frames have passed since the descent began, more than its 100, so
    // the vehicle has arrived before its mode changes.
    EV_HovercraftSetMode(kEv0007CraftHeld);
    CameraCut(kEased, kEv0007Camera[7]);
    EV_CameraTurn(kLinear, 25, kEv0007Camera[8].ax, kEv0007Camera[8].ay, kEv0007Camera[8].az);
    EV_PlayVoice(434);
    Ev0007Line(3);
    EV_Wait(25);
    CameraGo(kLinear, 75, kEv0007Camera[9]);
    EV_Wait(5);
    Ev0007Line(4);
    EV_Wait(70);
    CameraGo(kLinear, 45, kEv0007Camera[8]);
    EV_Wait(50);

    SetAction(kipo, CharacterActionListEntry(kEv0007Kipo, kEv0007KipoStep), Ev0007KipoTexList(), 1.1f, kLoop,
              8);
    CameraCut(kEased, kEv0007Camera[10]);
    // Position and angles are driven by separate calls so that they can differ: the move is
    // linear, the turn eased, both over 90.
    CameraMoveTo(kLinear, 90, kEv0007Camera[11]);
    EV_CameraTurn(kEased, 90, kEv0007Camera[11].ax, kEv0007Camera[11].ay, kEv0007Camera[11].az);
    // About 150 frames have gone since voice 434 began. Waiting here keeps Torvo's answer from
    // cutting into it.
    EV_WaitVoice();
    EV_SetMouthText(torvo, kEv0007LipsTorvo);
    EV_PlayVoice(435);
    Ev0007LineWait(5, 70);
    EV_StopMouth(torvo);
    CameraGo(kLinear, 180, kEv0007Camera[12]);
    EV_PlayVoice(436);
    Ev0007LineWait(6, 90);
    SetAction(kipo, K4(), Ev0007KipoTexList(), 1.0f, kLoop, 8);
    EV_MoveToPointEx(kipo, kEv0007KipoWalkTo.x, kEv0007KipoWalkTo.y, kEv0007KipoWalkTo.z, 0.9f, 1.0f);
    EV_Wait(20);
    EV_WaitVoice();

    // Any mouth movement is stopped first, then the text for the current voice language is set.
    // The English call comes after EV_PlayVoice, but in the same frame.
    EV_StopMouth(kipo);
    LipsFor(kJapaneseVoices, kipo, kEv0007LipsKipoJa);
    EV_PlayVoice(437);
    LipsFor(kEnglishVoices, kipo, kEv0007LipsKipoEn);
    Ev0007Line(7);
    EV_Wait(80);
    LipsOffFor(kJapaneseVoices, kipo);
    LipsOffFor(kEnglishVoices, kipo);
    CameraCut(kEased, kEv0007Camera[13]);
    CameraGo(kEased, 160, kEv0007Camera[14]);
    EV_SoundSlotVolume(1, -20, 60);
    EV_HovercraftMoveTo(kEv0007CraftAway.x, kEv0007CraftAway.y, kEv0007CraftAway.z, 150);
    EV_PlayVoice(438);
    Ev0007LineWait(8, 60);
    EV_SoundSlotVolume(1, -30, 120);
    EV_PlayVoice(439);
    Ev0007LineWait(9, 120);

    CameraCut(kEased, kEv0007Camera[15]);
    EV_CameraPerspective(kEased, 60, kPerspectiveNear);
    EV_Wait(1);
    // Lets voice 439 finish before Torvo's taunt. The perspective has meanwhile begun to close in
    // on him.
    EV_WaitVoice();
    EV_StopMouth(torvo);
    LipsFor(kJapaneseVoices, torvo, kEv0007LipsTorvoJa);
    LipsFor(kEnglishVoices, torvo, kEv0007LipsTorvoEn);
    EV_PlayVoice(440);
    Ev0007Line(10);
    EV_Wait(48);
    // The two mouth texts end at different times: the English one after 48 frames, the Japanese
    // one after 48 + 12 = 60, when the message closes as well.
    LipsOffFor(kEnglishVoices, torvo);
    EV_Wait(12);
    EV_MsgClose();
    LipsOffFor(kJapaneseVoices, torvo);
}

// Grauvik's last line and his flight away in the vehicle. The perspective is widened a frame
// before the cut, so the new shot begins with it.
void Departure() {
    EV_CameraPerspective(kEased, 1, kEv0007PerspectiveWide);
    EV_Wait(1);
    CameraCut(kEased, kEv0007Camera[16]);
    EV_CameraTurn(kEased, 160, kEv0007Camera[17].ax, kEv0007Camera[17].ay, kEv0007Camera[17].az);
    EV_Wait(5);
    EV_PlayVoice(441);
    Ev0007Line(11);
    EV_SoundSlotVolume(1, 0, 20);
    // Half a turn over 20 frames, matched by the wait below. Until then the vehicle stays in
    // place; the flight starts when it has come round.
    EV_HovercraftTurnBy(0, 0x8000, 0, 20, 0);
    EV_Wait(20);
    EV_SoundSlotVolume(1, -20, 30);
    EV_HovercraftSetJets(kEv0007JetsOn);
    EV_HovercraftMoveTurn(kEv0007CraftFar.x, kEv0007CraftFar.y, kEv0007CraftFar.z, 0, 0, 0, 60,
                          kEv0007JetsOn);
    // Three frames more than the first leg's 60, so the second leg starts from where the first one
    // ends.
    EV_Wait(63);
    EV_SoundSlotVolume(1, -90, 100);
    EV_HovercraftSetJets(kEv0007JetsOff);
    EV_HovercraftMoveTurn(kEv0007CraftFarther.x, kEv0007CraftFarther.y, kEv0007CraftFarther.z, 0, 0x5E00, 0,
                          60, kEv0007JetsOn);
    EV_Wait(30);
    CameraGo(kEased, 140, kEv0007Camera[17]);
    EV_Wait(25);
    // 30 + 25 = 55 frames into the second leg of 60, so the vehicle is removed while still moving,
    // far off. Its sound goes a few frames later.
    EV_DeleteHovercraft();
    EV_Wait(4);
    EV_MsgClose();
    EV_StopSoundSlot(1);
}

// The flying machine rises, opens its pods and dives over the two. It needs the marker and the
// machine that Arrival made, and slot 2 for the machine's sound.
void Swoop() {
    Task* torvo = TorvoTask();
    Task* kipo = Ev0007Kipo();
    // Back to the exact starting pose, which makes the climb independent of what the machine did
    // during the dialogue.
    EV_HovercraftBSetPose(kMachineBehindHill.x, kMachineBehindHill.y, kMachineBehindHill.z,
                          kMachineBehindHill.ax, kMachineBehindHill.ay, kMachineBehindHill.az);
    EV_Wait(2);
    EV_HovercraftBFlyTo(kMachineAboveHill.x, kMachineAboveHill.y, kMachineAboveHill.z);
    EV_PlaySoundSlot(2, 1334, 1800);
    EV_SoundSlotVolume(2, 45, 0);
    EV_Wait(1);
    EV_SoundSlotVolume(2, 60, 94);
    EV_Wait(94);
    // After 94 frames the machine is put at the top outright, however far the climb got, with its
    // new heading. The cut to the hill comes in the same frame.
    EV_HovercraftBSetPose(kMachineAboveHill.x, kMachineAboveHill.y, kMachineAboveHill.z, kMachineAboveHill.ax,
                          kMachineAboveHill.ay, kMachineAboveHill.az);
    EV_SoundSlotVolume(2, 80, 0);
    CameraCut(kEased, kEv0007Camera[18]);
    CameraGo(kLinear, 60, kEv0007Camera[19]);
    EV_Wait(60);
    CameraGo(kLinear, 60, kEv0007Camera[20]);
    EV_Wait(61);

    // The marker is put where the machine hovers, and the camera aims at the marker. Its path can
    // then be timed by EV_MoveEntity, apart from the machine's own flight.
    Ev0007PlaceAt(Ev0007Marker(), {kMachineAboveHill.x, kMachineAboveHill.y, kMachineAboveHill.z});
    CameraCut(kEased, kEv0007Camera[21]);
    CameraMoveTo(kEased, 65, kEv0007Camera[22]);
    EV_CameraAimEntity(kEased, 0, Ev0007Marker(), 0.0f, 0.0f, 0.0f, 0);
    EV_Wait(70);
    // The aim is released before the next cut, so that the angles of poses 21 and 22 take effect.
    EV_CameraAimOff();
    EV_PlaySoundSlot(3, 1335, 1800);
    EV_SoundSlotVolume(2, 90, 0);
    CameraCut(kEased, kEv0007Camera[21]);
    CameraGo(kLinear, 30, kEv0007Camera[22]);
    EV_StopSoundSlot(1);
    EV_Wait(1);
    EV_SoundSlotVolume(2, 100, 10);
    // The pods go through retract, transform, retract and hold, 10 frames apart, while slot 2
    // changes volume with them. The faster speed is set among these steps, ahead of the next
    // EV_HovercraftBFlyTo.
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

    CameraCut(kEased, kEv0007Camera[23]);
    CameraMoveTo(kEased, 50, kEv0007Camera[24]);
    EV_CameraAimEntity(kEased, 0, Ev0007Marker(), 0.0f, 0.0f, 0.0f, 0);
    // Marker and machine leave the hover point together for the spot above the characters. The
    // marker takes 60 frames, and the aiming camera follows it down.
    EV_MoveEntity(Ev0007Marker(), kMachineAboveHill.x, kMachineAboveHill.y, kMachineAboveHill.z, kAboveThem.x,
                  kAboveThem.y, kAboveThem.z, 60);
    EV_HovercraftBFlyTo(kAboveThem.x, kAboveThem.y, kAboveThem.z);
    EV_Wait(20);
    EV_HovercraftBPodsTransform();
    EV_Wait(45);
    // 20 + 45 = 65 frames after the dive began, so the marker has arrived. The two now face the
    // other way, and the cut in the same frame hides their jump.
    Place(torvo, kEv0007TorvoTurned);
    Place(kipo, kKipoLast);
    EV_HovercraftBPodsExtend();
    EV_SoundSlotVolume(2, 10, 30);
    EV_PlaySE(1336, 110, 0, 0);
    EV_CameraAimOff();
    CameraCut(kEased, kEv0007Camera[24]);
    CameraGo(kEased, 140, kEv0007Camera[23]);
    // The camera's way back takes 140 frames, which leaves 40 of stillness before the sound stops
    // and the play phase ends.
    EV_Wait(180);
    EV_StopSoundSlot(2);
    EV_MsgClose();
}

// Takes down what Arrival set up and puts Torvo by the station, with control returned last. The
// vehicle is deleted here as well as in Departure, which covers an end that comes before that
// scene.
void Ev0007End() {
    EV_StopVoice();
    EV_FreeSoundSlots();
    EV_ResetCharacter(kTorvo);
    // Movers are stopped before the marker is freed, since EV_MoveEntity may still be driving it.
    EV_StopMovers();
    Place(TorvoTask(), kEv0007TorvoResume);
    EV_DeleteCharacter(kEv0007KipoSlot);
    EV_FreeObject(&g_ev0007Marker);
    EV_DeleteHovercraft();
    EV_DeleteHovercraftB();
    EV_CameraEnd();
    EV_ControlOn();
}

// The play phase runs the four scenes in order within one call. Arrival has to come first, as it
// creates the marker, Kipo and both craft that the others use. The end phase does the cleaning up;
// other phases do nothing.
void ev0007_Main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        Ev0007Arrival();
        Introduction();
        Departure();
        Swoop();
    } else if (phase == kEventPhaseEnd) {
        Ev0007End();
    }
}

} // namespace

// Without this declaration the const below would have internal linkage and could not be named from
// another source.
extern const EventHeader Event0007Header;
const EventHeader Event0007Header = {ev0007_Main, kEv0007Texlists};
