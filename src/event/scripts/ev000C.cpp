// Event 0x00C in the jungle field: Grauvik shows off the flying ship, the capture beam lifts his hover
// vehicle into it and the ship flies away; Kipo and Torvo decide to follow in the biplane and Brudo
// parts from them. Play resumes where Torvo stands at the end.
#include "event/event.h"

#include "characters/players.h"
#include "content/torvoeventart.h"
#include "content/torvoflightart.h"
#include "event/eventhovercraft.h"
#include "event/eventmover.h"
#include "event/eventprops.h"
#include "event/eventscene.h"
#include "event/scripts/torvoscenes.h"
#include "fields/jungle/jdfield.h"
#include "sebank.h"
#include "soundqueue.h"
#include "stageload.h"

using namespace torvoscenes;

namespace {

constexpr int32_t kSEBankRow = 77;
constexpr int32_t kBrudoSlot = 2, kKipoSlot = 3;
constexpr int32_t kKipo = 2, kBrudo = 3;
constexpr int32_t kShipSlot = 0;
constexpr float kShipScale = 0.25f;
constexpr int32_t kShipTheme = 31;
constexpr int32_t kTorvoStand = 1, kTorvoWatch = 123;
constexpr int32_t kBrudoRun = 56, kBrudoStand = 82;
constexpr int32_t kTorvoVariant = 9610, kKipoVariant = 9620, kCraftVariant = 9630;
constexpr int32_t kBeamSound = 1336, kShipSound = 1341;
constexpr int32_t kBeamSoundFrames = 185, kSoundVolume = 120;
constexpr int32_t kBobSpeed = 256;
constexpr float kBobAmplitude = 0.5f;
constexpr int32_t kTurnedAway = 0x8000, kFacingShip = 0x0000, kFacingOn = 0xB000;

constexpr VECTOR kAt = {73.0f, 72.02f, 232.51f};
constexpr Pose At(float dx, float dy, float dz, int32_t ax = 0, int32_t ay = 0, int32_t az = 0) {
    return Pose{kAt.x + dx, kAt.y + dy, kAt.z + dz, ax, ay, az};
}
constexpr Pose kTorvoStart = At(0.0f, 0.0f, 0.0f, 0, 0x9000, 0);
constexpr Pose kTorvoResume = At(0.0f, 0.0f, 0.0f, 0, kFacingOn, 0);
constexpr Pose kBrudoStart = At(14.0f, 0.0f, -8.0f, 0, 0x8800, 0);
constexpr Pose kKipoStart = At(-12.0f, 0.0f, -6.0f, 0, 0x7000, 0);
constexpr Pose kBrudoAfter = At(14.0f, 0.0f, -8.0f, 0, 0xC000, 0);
constexpr Pose kKipoAfter = At(-12.0f, 0.0f, -6.0f, 0, 0x4000, 0);
constexpr int32_t kBrudoTurned = 0xD000;
constexpr Pose kCraft = At(0.0f, 25.0f, -50.0f, 0, 0x3B00, 0);
constexpr Pose kCraftInShip = At(-400.0f, 200.0f, -700.0f, 0x1500, 0x3B00, 0);
constexpr Pose kShipFrom = At(-600.0f, 300.0f, -900.0f, 0, 0x8000, 0);
constexpr Pose kShipTo = At(600.0f, 350.0f, -900.0f, 0, 0x8000, 0);
constexpr VECTOR kSky = {kAt.x - 300.0f, kAt.y + 250.0f, kAt.z - 600.0f};
constexpr VECTOR kBrudoOff = {kAt.x + 120.0f, kAt.y, kAt.z + 160.0f};
constexpr int32_t kBeamAX = 0x1700, kBeamAZ = 0xF790;
constexpr Pose kCamera[] = {
    At(10.0f, 6.0f, 20.0f, 0xF000, 0xD000, 0),    // 0 the craft before the ship
    At(6.0f, 8.0f, 16.0f, 0xEC00, 0xD400, 0),     // 1
    At(4.0f, 9.0f, 14.0f, 0, 0, 0),               // 2
    At(20.0f, 20.0f, -20.0f, 0xFC00, 0x2000, 0),  // 3 Grauvik boasts
    At(-25.0f, 17.0f, -15.0f, 0xF800, 0xE000, 0), // 4 goodbye
    At(-20.0f, 19.0f, -20.0f, 0, 0, 0),           // 5
    At(0.0f, 4.0f, 20.0f, 0xE800, 0x0000, 0),     // 6 the ship leaves
    At(0.0f, 6.0f, 26.0f, 0, 0, 0),               // 7
    At(10.0f, 6.0f, 14.0f, 0xFC00, 0x2A00, 0),    // 8 the three friends
    At(8.0f, 7.0f, 18.0f, 0xFC00, 0x2600, 0),     // 9
    At(12.0f, 7.0f, 12.0f, 0xFA00, 0x5000, 0),    // 10 Brudo
    At(-8.0f, 7.0f, 14.0f, 0xFC00, 0xE000, 0),    // 11
    At(-6.0f, 7.0f, 10.0f, 0xFC00, 0xE400, 0),    // 12
    At(-10.0f, 7.0f, 12.0f, 0xFC00, 0xD400, 0),   // 13 Torvo answers
    At(12.0f, 8.0f, 10.0f, 0xF800, 0x5800, 0),    // 14 Brudo goes
    At(10.0f, 8.0f, 14.0f, 0, 0, 0),              // 15
};

// Subtitles.
const char* const kJapanese[] = {"\007Mite kure, kono sora tobu fune wo!",
                                 "\007Mizu no kaibutsu no chikara wa kono fune no mono da!",
                                 "\007Saraba da, kimitachi!",
                                 "\007Wahahahaha!",
                                 "\007Oikakenakya, Torvo!",
                                 "\007Boku no hikouki de oikakeyou!",
                                 "\007Yosha, ikou ze!",
                                 "\007Saki ni itte kure.",
                                 "\007Ore wa koko ni nokotte, yatsura wo miharu.",
                                 "\007Brudo...",
                                 "\007Shinpai suru na, sugu modotte kuru sa!",
                                 "\007Iku zo, Kipo!"};
const char* const kEnglish[] = {"\007Behold my flying ship!",
                                "\007The water creature's power will be mine!",
                                "\007Farewell, my little friends!",
                                "\007Mwahahahaha!",
                                "\007We have to go after him, Torvo!",
                                "\007Let's follow him in my biplane!",
                                "\007Right, let's go!",
                                "\007You two go on ahead.",
                                "\007I'll stay here and keep watch.",
                                "\007Brudo...",
                                "\007Don't worry, we'll be back soon!",
                                "\007Come on, Kipo!"};
const char* const kFrench[] = {"\007Admirez mon vaisseau volant !",
                               "\007Le pouvoir de la creature d'eau sera a moi !",
                               "\007Adieu, mes petits amis !",
                               "\007Mouahahahaha !",
                               "\007Il faut le poursuivre, Torvo !",
                               "\007Suivons-le avec mon biplan !",
                               "\007D'accord, allons-y !",
                               "\007Partez devant, vous deux.",
                               "\007Je reste ici pour monter la garde.",
                               "\007Brudo...",
                               "\007Ne t'en fais pas, on revient vite !",
                               "\007Allez, Kipo !"};
const char* const kSpanish[] = {"\007Contemplad mi nave voladora!",
                                "\007El poder de la criatura de agua sera mio!",
                                "\007Adios, amiguitos!",
                                "\007Muajajajaja!",
                                "\007Tenemos que seguirle, Torvo!",
                                "\007Sigamosle en mi biplano!",
                                "\007Vale, vamos!",
                                "\007Id vosotros dos delante.",
                                "\007Yo me quedo aqui vigilando.",
                                "\007Brudo...",
                                "\007Tranquilo, volveremos pronto!",
                                "\007Vamos, Kipo!"};
const char* const kGerman[] = {"\007Seht her, mein fliegendes Schiff!",
                               "\007Die Kraft der Wasserkreatur wird mir gehoeren!",
                               "\007Lebt wohl, meine kleinen Freunde!",
                               "\007Muahahahaha!",
                               "\007Wir muessen ihm nach, Torvo!",
                               "\007Folgen wir ihm mit meinem Doppeldecker!",
                               "\007Gut, los geht's!",
                               "\007Geht ihr zwei schon vor.",
                               "\007Ich bleibe hier und halte Wache.",
                               "\007Brudo...",
                               "\007Keine Sorge, wir sind bald zurueck!",
                               "\007Komm, Kipo!"};
const EventSubtitleTable kSubtitles = {{kJapanese, kEnglish, kFrench, kSpanish, kGerman, nullptr}, 12};

TEXNAME g_craftTextures[kTorvoEventArchiveTextures];
TEXNAME g_beamTextures[kTorvoEventArchiveTextures];
TEXNAME g_shipTextures[kTorvoEventArchiveTextures];
TEXLIST g_craftList = {g_craftTextures, kTorvoEventArchiveTextures};
TEXLIST g_beamList = {g_beamTextures, kTorvoEventArchiveTextures};
TEXLIST g_shipList = {g_shipTextures, kTorvoEventArchiveTextures};
const EventTexlistEntry kTexlists[] = {{"EV_HOVRIK0", &g_craftList},
                                       {"CAPTUREBEAM", &g_beamList},
                                       {"FK_LIGHT", &g_shipList},
                                       {nullptr, nullptr}};

// Slot variables.
TaskHandle g_beam;
// The identity the beam's timed sound is started under.
const char g_beamSoundOwner = 0;

void Line(int32_t n) {
    EV_ShowMsg(EV_SubtitleLine(&kSubtitles, n));
}
Task* Brudo() {
    return EV_GetCharacter(kBrudoSlot);
}
Task* Kipo() {
    return EV_GetCharacter(kKipoSlot);
}
Task* Beam() {
    return TaskFromHandle(g_beam);
}
ACTION* TorvoEvent(int32_t frames) {
    return GetTorvoEventAction(frames, kTorvoVariant + frames);
}
void Lips(Task* who, const char* letters) {
    EV_StopMouth(who);
    EV_SetMouthText(who, letters);
}

void TheShip() {
    g_beam = {};
    SetFieldFogEntry(0);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_Wait(1);

    EV_ResetCharacter(kTorvo);
    LoadSEBank(kSEBankRow);
    Task* torvo = TorvoTask();
    Place(torvo, kTorvoStart);
    Task* brudo = EV_CreateCharacter(kBrudoSlot, BrudoMain, kBrudoStart.x, kBrudoStart.y, kBrudoStart.z,
                                     kBrudoStart.ax, kBrudoStart.ay, kBrudoStart.az);
    Task* kipo = EV_CreateCharacter(kKipoSlot, KipoMain, kKipoStart.x, kKipoStart.y, kKipoStart.z,
                                    kKipoStart.ax, kKipoStart.ay, kKipoStart.az);
    Task* craft = EV_CreateHovercraft(kCraft.x, kCraft.y, kCraft.z, kCraft.ax, kCraft.ay, kCraft.az);
    ACTION* ship = GetFlyingShipAction();
    EV_CreateModelSlotAlt(kShipFrom.x, kShipFrom.y, kShipFrom.z, kShipFrom.ax, kShipFrom.ay, kShipFrom.az,
                          kShipScale, kShipScale, kShipScale, ship != nullptr ? ship->object : nullptr,
                          &g_shipList, kShipSlot);
    EV_SetModelSlotMotion(kShipSlot, ship, 0);
    Keep(&g_beam, EV_CreateCaptureBeam(kCraft.x, kCraft.y, kCraft.z, kBeamAX, 0, kBeamAZ));
    EV_Wait(1);

    SetAction(torvo, TorvoAction(kTorvoWatch), TorvoTexList(), 1.0f, kLoop, 0);
    SetAction(brudo, CharacterActionListEntry(kBrudo, kBrudoStand), GetCharacterTexList(kBrudo), 1.0f, kLoop,
              0);
    SetAction(kipo, GetCharacterEventAction(kKipo, 30, kKipoVariant), GetCharacterTexList(kKipo), 1.0f, kLoop,
              0);
    SetAction(craft, GetEventActionOn(EV_HovercraftAction(), 32, kCraftVariant), &g_craftList, 1.0f, kLoop,
              0);
    EV_Wait(1);

    EV_HovercraftSetBob(kBobAmplitude, kBobSpeed);
    EV_PlayModelSlotMotion(kShipSlot, 0, 1.0f, kEventRepeatEndless);
    EV_SetCaptureBeamParams(Beam(), 0.3f, 0.0f, 0.3f, 0.0f, 0.0f, 0);
    EV_SetCaptureBeamParams(Beam(), 0.0f, 10.0f, 0.0f, 0.0f, 0.0f, 0);
    EV_SetCaptureBeamParams(Beam(), 0.0f, 0.0f, 0.0f, 0.001f, 0.0f, 0);
    EV_SetCaptureBeamParams(Beam(), 0.0f, 0.0f, 0.0f, 0.0f, 0.001f, 0);
    EV_Wait(1);

    SetBGM(kShipTheme);
    EV_CameraPerspective(kLinear, 0, 12561);
    CameraCut(kLinear, kCamera[0]);
    EV_CameraPerspective(kLinear, 100, 13653);
    CameraMoveTo(kLinear, 80, kCamera[1]);
    EV_CameraTurn(kLinear, 125, kCamera[1].ax, kCamera[1].ay, kCamera[1].az);
    EV_Wait(10);

    EV_PlayVoice(702);
    Line(0);
    EV_Wait(70);
    CameraMoveTo(kLinear, 60, kCamera[2]);
    EV_Wait(60);
    EV_CameraPerspective(kLinear, 200, 14564);
    EV_Wait(50);

    EV_CameraPerspective(kLinear, 0, 12561);
    CameraCut(kLinear, kCamera[3]);
    EV_Wait(1);
    EV_CameraPerspective(kLinear, 90, 13653);
    EV_PlayVoice(703);
    EV_SetAngle(torvo, 0, kTurnedAway, 0);
    Line(1);
    EV_Wait(90);

    EV_CameraPerspective(kLinear, 120, 9102);
    CameraCut(kLinear, kCamera[4]);
    CameraMoveTo(kLinear, 200, kCamera[5]);
    EV_Wait(30);
    EV_PlayVoice(704);
    Line(2);
    EV_Wait(80);
    Line(3);
    EV_Wait(35);
}

void TheBeam() {
    Task* torvo = TorvoTask();
    Task* craft = EV_GetHovercraft();
    EV_SetCaptureBeamMode(Beam(), CaptureBeamOpen);
    PlaySE3DTimed(kBeamSound, &g_beamSoundOwner, 1, kSoundVolume, kBeamSoundFrames, kCraft.x, kCraft.y,
                  kCraft.z);
    EV_CameraAimEntity(kLinear, 150, craft, 0.0f, 6.0f, 0.0f, 0);
    EV_Wait(30);
    EV_MsgClose();
    EV_Wait(10);

    EV_MoveTurnEntity(craft, kCraft.x, kCraft.y, kCraft.z, kCraftInShip.x, kCraftInShip.y, kCraftInShip.z,
                      kCraft.ax, kCraft.ay, kCraft.az, kCraftInShip.ax, kCraftInShip.ay, kCraftInShip.az,
                      180);
    EV_Wait(150);

    EV_StopEntityMovers(craft);
    EV_CameraAimOff();
    EV_Wait(5);
    EV_DeleteHovercraft();
    EV_SetCaptureBeamMode(Beam(), CaptureBeamClose);
    StopSE(kBeamSound);
    EV_SetAngle(torvo, 0, kFacingShip, 0);
    EV_LookAtPoint(torvo, kSky.x, kSky.y, kSky.z);
    Place(Brudo(), kBrudoAfter);
    Place(Kipo(), kKipoAfter);
    EV_Wait(30);

    Task* ship = EV_GetModelSlot(kShipSlot);
    EV_MoveTurnEntity(ship, kShipFrom.x, kShipFrom.y, kShipFrom.z, kShipTo.x, kShipTo.y, kShipTo.z,
                      kShipFrom.ax, kShipFrom.ay, kShipFrom.az, kShipTo.ax, kShipTo.ay, kShipTo.az, 400);
    PlaySE3D(kShipSound, nullptr, 0, kSoundVolume, kTorvoStart.x, kTorvoStart.y, kTorvoStart.z);
    EV_CameraPerspective(kLinear, 0, 12561);
    CameraCut(kLinear, kCamera[6]);
    CameraMoveTo(kLinear, 120, kCamera[7]);
    EV_Wait(120);
}

void TheFriends() {
    Task* torvo = TorvoTask();
    Task* brudo = Brudo();
    Task* kipo = Kipo();
    EV_CameraPerspective(kLinear, 0, 12561);
    CameraCut(kLinear, kCamera[8]);
    CameraGo(kLinear, 200, kCamera[9]);
    EV_LookAtEntity(brudo, torvo, 0.0f, 6.0f, 0.0f);
    EV_LookAtEntity(kipo, torvo, 0.0f, 6.0f, 0.0f);
    Lips(kipo, "CDCD");
    EV_Wait(5);
    EV_PlayVoice(705);
    Line(4);
    EV_Wait(45);
    EV_StopMouth(kipo);
    EV_StopEntityMovers(EV_GetModelSlot(kShipSlot));
    EV_Wait(10);

    EV_DeleteModelSlot(kShipSlot);
    Lips(kipo, "CDCD");
    EV_Wait(5);
    EV_PlayVoice(706);
    Line(5);
    EV_Wait(55);
    EV_WaitVoice();

    EV_LookOff(torvo);
    SetAction(torvo, TorvoEvent(60), TorvoTexList(), 0.4f, kOnce, 4);
    EV_StopMouth(torvo);
    EV_Wait(5);
    EV_StopMouth(kipo);
    Line(6);
    EV_PlayVoice(707);
    EV_Wait(6);

    LipsFor(kJapaneseVoices, torvo, "C");
    LipsFor(kEnglishVoices, torvo, "D");
    EV_Wait(23);
    EV_StopMouth(torvo);
    EV_Wait(30);

    EV_PlayVoice(708);
    EV_Wait(10);
    EV_SetAngle(brudo, 0, kBrudoTurned, 0);
    CameraGo(kEased, 65, kCamera[10]);
    Line(7);
    EV_Wait(10);

    SetAction(torvo, TorvoAction(kTorvoStand), TorvoTexList(), 1.0f, kLoop, 8);
    EV_LookAtEntity(torvo, brudo, 0.0f, 6.0f, 0.0f);
    EV_Wait(55);
    EV_MsgClose();
}

void Farewell() {
    Task* torvo = TorvoTask();
    Task* brudo = Brudo();
    CameraCut(kLinear, kCamera[11]);
    CameraGo(kLinear, 160, kCamera[12]);
    Lips(brudo, "CDCD");
    EV_Wait(10);
    EV_PlayVoice(709);
    Line(8);
    EV_Wait(20);
    EV_WaitVoice();
    EV_StopMouth(brudo);
    EV_Wait(20);

    CameraCut(kLinear, kCamera[13]);
    Lips(torvo, "CDCD");
    EV_PlayVoice(710);
    EV_Wait(5);
    Line(9);
    EV_StopMouth(torvo);
    EV_Wait(10);

    Lips(torvo, "CDFE");
    EV_PlayVoice(711);
    EV_Wait(5);
    Line(10);
    EV_Wait(35);
    LipsOffFor(kEnglishVoices, torvo);
    EV_Wait(50);

    SetAction(brudo, CharacterActionListEntry(kBrudo, kBrudoRun), GetCharacterTexList(kBrudo), 2.0f, kLoop,
              0);
    EV_MoveToPointEx(brudo, kBrudoOff.x, kBrudoOff.y, kBrudoOff.z, 1.5f, 0.06f);
    LipsOffFor(kJapaneseVoices, torvo);
    EV_Wait(10);

    CameraCut(kLinear, kCamera[14]);
    CameraMoveTo(kLinear, 60, kCamera[15]);
    EV_PlayVoice(712);
    Line(11);
    EV_LookOff(torvo);
    EV_SetAngle(torvo, 0, kFacingOn, 0);
    EV_Wait(60);
}

void End() {
    EV_ResetCharacter(kTorvo);
    Place(TorvoTask(), kTorvoResume);
    StopSE(kBeamSound);
    StopSE(kShipSound);
    EV_StopMovers();
    EV_DeleteCharacter(kBrudoSlot);
    EV_DeleteCharacter(kKipoSlot);
    EV_DeleteModelSlot(kShipSlot);
    EV_DeleteHovercraft();
    Drop(&g_beam);
    EV_CameraEnd();
    EV_ControlOn();
    SetFieldFogEntry(ClipLevel);
}

void ev000C_Main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        TheShip();
        TheBeam();
        TheFriends();
        Farewell();
    } else if (phase == kEventPhaseEnd) {
        End();
    }
}

} // namespace

extern const EventHeader Event000CHeader;
const EventHeader Event000CHeader = {ev000C_Main, kTexlists};
