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

// Plays a timed cutscene as one blocking script: ev000C_Main runs four scene methods in order, and
// each starts moves, turns, voices and subtitles that carry on by themselves while EV_Wait lets
// frames pass. TheShip creates the cast, and the later methods find it again through character
// slots, the model slot, the hovercraft lookup and the beam's handle, so none of them can run
// before it. The end phase, Ev000CEnd, removes the cast and gives back camera, controls and fog,
// so whatever the play phase creates or switches off needs its counterpart there.
constexpr int32_t kEv000CSEBankRow = 77;
constexpr int32_t kEv000CBrudoSlot = 2, kEv000CKipoSlot = 3;
constexpr int32_t kEv000CKipo = 2, kEv000CBrudo = 3;
constexpr int32_t kEv000CShipSlot = 0;
constexpr float kEv000CShipScale = 0.25f;
constexpr int32_t kEv000CShipTheme = 31;
constexpr int32_t kEv000CTorvoStand = 1, kEv000CTorvoWatch = 123;
constexpr int32_t kEv000CBrudoRun = 56, kEv000CBrudoStand = 82;
constexpr int32_t kEv000CTorvoVariant = 9610, kEv000CKipoVariant = 9620, kEv000CCraftVariant = 9630;
constexpr int32_t kEv000CBeamSound = 1336, kEv000CShipSound = 1341;
// Ev000CTheBeam stops this sound by hand 30 + 10 + 150 + 5 = 195 frames after starting it, so the
// 185 frames cover nearly the whole shot. If the waits there grow, this number has to grow with
// them.
constexpr int32_t kEv000CBeamSoundFrames = 185, kEv000CSoundVolume = 120;
constexpr int32_t kBobSpeed = 256;
constexpr float kBobAmplitude = 0.5f;
// Yaw values for Torvo. kFacingOn serves both the last turn in Farewell and kEv000CTorvoResume, so
// he does not jerk round when the end phase places him.
constexpr int32_t kTurnedAway = 0x8000, kFacingShip = 0x0000, kFacingOn = 0xB000;

// Anchor of the whole scene: actors, ship, camera and walk targets are all built from it and shift
// together when it changes. The craft's offset of (0, 25, -50), for example, gives x 73, y 97.02,
// z 182.51.
constexpr VECTOR kAt = {73.0f, 72.02f, 232.51f};
// Only the position is relative to the anchor. The angles are passed through as given, so moving
// the scene does not turn it.
constexpr Pose Ev000CAt(float dx, float dy, float dz, int32_t ax = 0, int32_t ay = 0, int32_t az = 0) {
    return Pose{kAt.x + dx, kAt.y + dy, kAt.z + dz, ax, ay, az};
}
constexpr Pose kEv000CTorvoStart = Ev000CAt(0.0f, 0.0f, 0.0f, 0, 0x9000, 0);
constexpr Pose kEv000CTorvoResume = Ev000CAt(0.0f, 0.0f, 0.0f, 0, kFacingOn, 0);
constexpr Pose kEv000CBrudoStart = Ev000CAt(14.0f, 0.0f, -8.0f, 0, 0x8800, 0);
constexpr Pose kEv000CKipoStart = Ev000CAt(-12.0f, 0.0f, -6.0f, 0, 0x7000, 0);
// Same offsets as the two start poses with only the yaw changed, so placing Brudo and Kipo here
// turns them on the spot.
constexpr Pose kBrudoAfter = Ev000CAt(14.0f, 0.0f, -8.0f, 0, 0xC000, 0);
constexpr Pose kEv000CKipoAfter = Ev000CAt(-12.0f, 0.0f, -6.0f, 0, 0x4000, 0);
constexpr int32_t kBrudoTurned = 0xD000;
constexpr Pose kEv000CCraft = Ev000CAt(0.0f, 25.0f, -50.0f, 0, 0x3B00, 0);
constexpr Pose kCraftInShip = Ev000CAt(-400.0f, 200.0f, -700.0f, 0x1500, 0x3B00, 0);
// The ship crosses at a constant z of -667.49 while x runs from -527 to 673 and y climbs by 50.
// Both ends have the same angles, so it slides past without turning.
constexpr Pose kEv000CShipFrom = Ev000CAt(-600.0f, 300.0f, -900.0f, 0, 0x8000, 0);
constexpr Pose kEv000CShipTo = Ev000CAt(600.0f, 350.0f, -900.0f, 0, 0x8000, 0);
constexpr VECTOR kEv000CSky = {kAt.x - 300.0f, kAt.y + 250.0f, kAt.z - 600.0f};
constexpr VECTOR kBrudoOff = {kAt.x + 120.0f, kAt.y, kAt.z + 160.0f};
constexpr int32_t kBeamAX = 0x1700, kBeamAZ = 0xF790;
// Entries 2, 5, 7 and 15 have zero angles because they are handed only to CameraMoveTo, as
// positions. Entry 1 is also used that way, and its angles go to a separate EV_CameraTurn. Give an
// entry real angles before using it for a cut.
constexpr Pose kEv000CCamera[] = {
    Ev000CAt(10.0f, 6.0f, 20.0f, 0xF000, 0xD000, 0),    // 0 the craft before the ship
    Ev000CAt(6.0f, 8.0f, 16.0f, 0xEC00, 0xD400, 0),     // 1
    Ev000CAt(4.0f, 9.0f, 14.0f, 0, 0, 0),               // 2
    Ev000CAt(20.0f, 20.0f, -20.0f, 0xFC00, 0x2000, 0),  // 3 Grauvik boasts
    Ev000CAt(-25.0f, 17.0f, -15.0f, 0xF800, 0xE000, 0), // 4 goodbye
    Ev000CAt(-20.0f, 19.0f, -20.0f, 0, 0, 0),           // 5
    Ev000CAt(0.0f, 4.0f, 20.0f, 0xE800, 0x0000, 0),     // 6 the ship leaves
    Ev000CAt(0.0f, 6.0f, 26.0f, 0, 0, 0),               // 7
    Ev000CAt(10.0f, 6.0f, 14.0f, 0xFC00, 0x2A00, 0),    // 8 the three friends
    Ev000CAt(8.0f, 7.0f, 18.0f, 0xFC00, 0x2600, 0),     // 9
    Ev000CAt(12.0f, 7.0f, 12.0f, 0xFA00, 0x5000, 0),    // 10 Brudo
    Ev000CAt(-8.0f, 7.0f, 14.0f, 0xFC00, 0xE000, 0),    // 11
    Ev000CAt(-6.0f, 7.0f, 10.0f, 0xFC00, 0xE400, 0),    // 12
    Ev000CAt(-10.0f, 7.0f, 12.0f, 0xFC00, 0xD400, 0),   // 13 Torvo answers
    Ev000CAt(12.0f, 8.0f, 10.0f, 0xF800, 0x5800, 0),    // 14 Brudo goes
    Ev000CAt(10.0f, 8.0f, 14.0f, 0, 0, 0),              // 15
};

// Subtitles.
const char* const kEv000CJapanese[] = {"\007Mite kure, kono sora tobu fune wo!",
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
const char* const kEv000CEnglish[] = {"\007Behold my flying ship!",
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
const char* const kEv000CFrench[] = {"\007Admirez mon vaisseau volant !",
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
const char* const kEv000CSpanish[] = {"\007Contemplad mi nave voladora!",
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
const char* const kEv000CGerman[] = {"\007Seht her, mein fliegendes Schiff!",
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
const EventSubtitleTable kEv000CSubtitles = {
    {kEv000CJapanese, kEv000CEnglish, kEv000CFrench, kEv000CSpanish, kEv000CGerman, nullptr}, 12};

TEXNAME g_ev000CCraftTextures[kTorvoEventArchiveTextures];
TEXNAME g_ev000CBeamTextures[kTorvoEventArchiveTextures];
TEXNAME g_ev000CShipTextures[kTorvoEventArchiveTextures];
TEXLIST g_ev000CCraftList = {g_ev000CCraftTextures, kTorvoEventArchiveTextures};
TEXLIST g_ev000CBeamList = {g_ev000CBeamTextures, kTorvoEventArchiveTextures};
TEXLIST g_ev000CShipList = {g_ev000CShipTextures, kTorvoEventArchiveTextures};
// The null pair ends the table, so new archives go in before it.
const EventTexlistEntry kEv000CTexlists[] = {{"EV_HOVRIK0", &g_ev000CCraftList},
                                             {"CAPTUREBEAM", &g_ev000CBeamList},
                                             {"FK_LIGHT", &g_ev000CShipList},
                                             {nullptr, nullptr}};

// Slot variables.
TaskHandle g_ev000CBeam;
// The identity the beam's timed sound is started under.
const char g_ev000CBeamSoundOwner = 0;

void Ev000CLine(int32_t n) {
    EV_ShowMsg(EV_SubtitleLine(&kEv000CSubtitles, n));
}
// Brudo and Kipo are looked up by slot on each use, which lets the scene methods share them
// without passing pointers along.
Task* Ev000CBrudo() {
    return EV_GetCharacter(kEv000CBrudoSlot);
}
Task* Ev000CKipo() {
    return EV_GetCharacter(kEv000CKipoSlot);
}
// Turns the stored handle back into a task on each use; no method keeps the beam's raw pointer
// across waits.
Task* Ev000CBeam() {
    return TaskFromHandle(g_ev000CBeam);
}
// The length is added to the base variant, so each length asks for its own number: 60 frames gives
// 9610 + 60 = 9670.
ACTION* Ev000CTorvoEvent(int32_t frames) {
    return GetTorvoEventAction(frames, kEv000CTorvoVariant + frames);
}
// Ends the mouth pattern that may still be running before setting the new one, so callers can
// change patterns without stopping the old one themselves.
void Ev000CLips(Task* who, const char* letters) {
    EV_StopMouth(who);
    EV_SetMouthText(who, letters);
}

// Sets the stage and plays Grauvik's speech. Creation comes first, then the actions, then the
// motion and beam settings, with a one-frame wait between the stages so that new tasks get a turn
// to run before the next stage works on them. Camera and controls are taken at the start and stay
// taken until Ev000CEnd.
void TheShip() {
    // Clears a handle left from an earlier run before anything can resolve it.
    g_ev000CBeam = {};
    // Ev000CEnd sets this back to ClipLevel.
    SetFieldFogEntry(0);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_Wait(1);

    EV_ResetCharacter(kTorvo);
    // The bank is loaded before any of the scene's sound effects is started.
    LoadSEBank(kEv000CSEBankRow);
    Task* torvo = TorvoTask();
    Place(torvo, kEv000CTorvoStart);
    Task* brudo = EV_CreateCharacter(kEv000CBrudoSlot, BrudoMain, kEv000CBrudoStart.x, kEv000CBrudoStart.y,
                                     kEv000CBrudoStart.z, kEv000CBrudoStart.ax, kEv000CBrudoStart.ay,
                                     kEv000CBrudoStart.az);
    Task* kipo =
        EV_CreateCharacter(kEv000CKipoSlot, KipoMain, kEv000CKipoStart.x, kEv000CKipoStart.y,
                           kEv000CKipoStart.z, kEv000CKipoStart.ax, kEv000CKipoStart.ay, kEv000CKipoStart.az);
    Task* craft = EV_CreateHovercraft(kEv000CCraft.x, kEv000CCraft.y, kEv000CCraft.z, kEv000CCraft.ax,
                                      kEv000CCraft.ay, kEv000CCraft.az);
    ACTION* ship = GetFlyingShipAction();
    // The action supplies the ship's model, and the null test guards that one access: without an
    // action the slot is still created, with a null model. The same scale goes to all three axes,
    // so the ship keeps its proportions.
    EV_CreateModelSlotAlt(kEv000CShipFrom.x, kEv000CShipFrom.y, kEv000CShipFrom.z, kEv000CShipFrom.ax,
                          kEv000CShipFrom.ay, kEv000CShipFrom.az, kEv000CShipScale, kEv000CShipScale,
                          kEv000CShipScale, ship != nullptr ? ship->object : nullptr, &g_ev000CShipList,
                          kEv000CShipSlot);
    EV_SetModelSlotMotion(kEv000CShipSlot, ship, 0);
    // The beam starts at the craft's own position, tilted by kBeamAX and kBeamAZ. Keep stores its
    // handle, through which Ev000CTheBeam opens and closes it and Ev000CEnd drops it.
    Keep(&g_ev000CBeam,
         EV_CreateCaptureBeam(kEv000CCraft.x, kEv000CCraft.y, kEv000CCraft.z, kBeamAX, 0, kBeamAZ));
    EV_Wait(1);

    SetAction(torvo, TorvoAction(kEv000CTorvoWatch), TorvoTexList(), 1.0f, kLoop, 0);
    SetAction(brudo, CharacterActionListEntry(kEv000CBrudo, kEv000CBrudoStand),
              GetCharacterTexList(kEv000CBrudo), 1.0f, kLoop, 0);
    SetAction(kipo, GetCharacterEventAction(kEv000CKipo, 30, kEv000CKipoVariant),
              GetCharacterTexList(kEv000CKipo), 1.0f, kLoop, 0);
    SetAction(craft, GetEventActionOn(EV_HovercraftAction(), 32, kEv000CCraftVariant), &g_ev000CCraftList,
              1.0f, kLoop, 0);
    EV_Wait(1);

    EV_HovercraftSetBob(kBobAmplitude, kBobSpeed);
    EV_PlayModelSlotMotion(kEv000CShipSlot, 0, 1.0f, kEventRepeatEndless);
    // Each of the five float columns gets its non-zero value in just one of these four calls: 0.3
    // in the first and third, 10 in the second, 0.001 in the fourth and fifth. Folding them into
    // one call gives the same result only if a zero leaves the earlier value alone.
    EV_SetCaptureBeamParams(Ev000CBeam(), 0.3f, 0.0f, 0.3f, 0.0f, 0.0f, 0);
    EV_SetCaptureBeamParams(Ev000CBeam(), 0.0f, 10.0f, 0.0f, 0.0f, 0.0f, 0);
    EV_SetCaptureBeamParams(Ev000CBeam(), 0.0f, 0.0f, 0.0f, 0.001f, 0.0f, 0);
    EV_SetCaptureBeamParams(Ev000CBeam(), 0.0f, 0.0f, 0.0f, 0.0f, 0.001f, 0);
    EV_Wait(1);

    SetBGM(kEv000CShipTheme);
    EV_CameraPerspective(kLinear, 0, 12561);
    CameraCut(kLinear, kEv000CCamera[0]);
    // Three camera changes of different length overlap here. The 80-frame move ends just as the
    // next one starts, after 10 + 70 frames, while the 125-frame turn runs on into that second
    // move.
    EV_CameraPerspective(kLinear, 100, 13653);
    CameraMoveTo(kLinear, 80, kEv000CCamera[1]);
    EV_CameraTurn(kLinear, 125, kEv000CCamera[1].ax, kEv000CCamera[1].ay, kEv000CCamera[1].az);
    EV_Wait(10);

    EV_PlayVoice(702);
    Ev000CLine(0);
    EV_Wait(70);
    CameraMoveTo(kLinear, 60, kEv000CCamera[2]);
    EV_Wait(60);
    EV_CameraPerspective(kLinear, 200, 14564);
    EV_Wait(50);

    // Only 50 of the 200 frames of the last perspective change have passed. The zero-frame change
    // replaces it at once, so that the new shot does not inherit a half-finished zoom.
    EV_CameraPerspective(kLinear, 0, 12561);
    CameraCut(kLinear, kEv000CCamera[3]);
    EV_Wait(1);
    EV_CameraPerspective(kLinear, 90, 13653);
    EV_PlayVoice(703);
    EV_SetAngle(torvo, 0, kTurnedAway, 0);
    Ev000CLine(1);
    EV_Wait(90);

    EV_CameraPerspective(kLinear, 120, 9102);
    CameraCut(kLinear, kEv000CCamera[4]);
    // This move outlives the method: 30 + 80 + 35 = 145 of its 200 frames are over on return, and
    // the rest runs while Ev000CTheBeam begins aiming the camera at the craft.
    CameraMoveTo(kLinear, 200, kEv000CCamera[5]);
    EV_Wait(30);
    EV_PlayVoice(704);
    Ev000CLine(2);
    EV_Wait(80);
    // The laugh has no voice call of its own. The subtitle changes 80 frames into voice 704, so
    // retiming that voice means retiming this wait.
    Ev000CLine(3);
    EV_Wait(35);
}

// Lifts the craft away, removes it, then sends the ship across the sky. It relies on TheShip
// having created the craft, the beam and the ship, and it leaves the ship still moving for
// TheFriends to stop.
void Ev000CTheBeam() {
    Task* torvo = TorvoTask();
    Task* craft = EV_GetHovercraft();
    EV_SetCaptureBeamMode(Ev000CBeam(), CaptureBeamOpen);
    // The address of g_ev000CBeamSoundOwner serves as the sound's identity; the variable's value
    // is not used.
    PlaySE3DTimed(kEv000CBeamSound, &g_ev000CBeamSoundOwner, 1, kEv000CSoundVolume, kEv000CBeamSoundFrames,
                  kEv000CCraft.x, kEv000CCraft.y, kEv000CCraft.z);
    EV_CameraAimEntity(kLinear, 150, craft, 0.0f, 6.0f, 0.0f, 0);
    EV_Wait(30);
    EV_MsgClose();
    EV_Wait(10);

    // The wait below lasts 150 of these 180 frames, so the craft is stopped and removed before it
    // reaches kCraftInShip.
    EV_MoveTurnEntity(craft, kEv000CCraft.x, kEv000CCraft.y, kEv000CCraft.z, kCraftInShip.x, kCraftInShip.y,
                      kCraftInShip.z, kEv000CCraft.ax, kEv000CCraft.ay, kEv000CCraft.az, kCraftInShip.ax,
                      kCraftInShip.ay, kCraftInShip.az, 180);
    EV_Wait(150);

    // The movers and the camera's aim both refer to the craft, so both are ended before it is
    // deleted. Deleting it first would leave them working on a task that is gone.
    EV_StopEntityMovers(craft);
    EV_CameraAimOff();
    EV_Wait(5);
    EV_DeleteHovercraft();
    EV_SetCaptureBeamMode(Ev000CBeam(), CaptureBeamClose);
    StopSE(kEv000CBeamSound);
    // Torvo turns round and looks up at kEv000CSky. This look stays on until TheFriends calls
    // EV_LookOff.
    EV_SetAngle(torvo, 0, kFacingShip, 0);
    EV_LookAtPoint(torvo, kEv000CSky.x, kEv000CSky.y, kEv000CSky.z);
    Place(Ev000CBrudo(), kBrudoAfter);
    Place(Ev000CKipo(), kEv000CKipoAfter);
    EV_Wait(30);

    Task* ship = EV_GetModelSlot(kEv000CShipSlot);
    // The flight takes 400 frames but is cut short: 120 pass here and 50 more in TheFriends before
    // its movers are stopped at frame 170.
    EV_MoveTurnEntity(ship, kEv000CShipFrom.x, kEv000CShipFrom.y, kEv000CShipFrom.z, kEv000CShipTo.x,
                      kEv000CShipTo.y, kEv000CShipTo.z, kEv000CShipFrom.ax, kEv000CShipFrom.ay,
                      kEv000CShipFrom.az, kEv000CShipTo.ax, kEv000CShipTo.ay, kEv000CShipTo.az, 400);
    // The sound is placed where Torvo stands, not at the ship, so it does not travel with the
    // flight.
    PlaySE3D(kEv000CShipSound, nullptr, 0, kEv000CSoundVolume, kEv000CTorvoStart.x, kEv000CTorvoStart.y,
             kEv000CTorvoStart.z);
    EV_CameraPerspective(kLinear, 0, 12561);
    CameraCut(kLinear, kEv000CCamera[6]);
    CameraMoveTo(kLinear, 120, kEv000CCamera[7]);
    EV_Wait(120);
}

// Kipo proposes the chase, Torvo agrees and Brudo begins to say he will stay. The ship is still
// flying on entry and is disposed of during Kipo's first line.
void TheFriends() {
    Task* torvo = TorvoTask();
    Task* brudo = Ev000CBrudo();
    Task* kipo = Ev000CKipo();
    EV_CameraPerspective(kLinear, 0, 12561);
    CameraCut(kLinear, kEv000CCamera[8]);
    CameraGo(kLinear, 200, kEv000CCamera[9]);
    EV_LookAtEntity(brudo, torvo, 0.0f, 6.0f, 0.0f);
    EV_LookAtEntity(kipo, torvo, 0.0f, 6.0f, 0.0f);
    Ev000CLips(kipo, "CDCD");
    EV_Wait(5);
    EV_PlayVoice(705);
    Ev000CLine(4);
    EV_Wait(45);
    EV_StopMouth(kipo);
    // The ship's movers stop first and the slot is deleted ten frames later, so no mover is left
    // driving a deleted model.
    EV_StopEntityMovers(EV_GetModelSlot(kEv000CShipSlot));
    EV_Wait(10);

    EV_DeleteModelSlot(kEv000CShipSlot);
    Ev000CLips(kipo, "CDCD");
    EV_Wait(5);
    EV_PlayVoice(706);
    Ev000CLine(5);
    // The fixed wait sets the shortest time for this line, and EV_WaitVoice extends it when the
    // recording runs longer.
    EV_Wait(55);
    EV_WaitVoice();

    // Frees Torvo's head from the point in the sky before he plays his reply.
    EV_LookOff(torvo);
    SetAction(torvo, Ev000CTorvoEvent(60), TorvoTexList(), 0.4f, kOnce, 4);
    EV_StopMouth(torvo);
    EV_Wait(5);
    EV_StopMouth(kipo);
    Ev000CLine(6);
    EV_PlayVoice(707);
    EV_Wait(6);

    // Japanese and English voices get different mouth letters for the same line. The EV_StopMouth
    // 23 frames later ends either one.
    LipsFor(kJapaneseVoices, torvo, "C");
    LipsFor(kEnglishVoices, torvo, "D");
    EV_Wait(23);
    EV_StopMouth(torvo);
    EV_Wait(30);

    EV_PlayVoice(708);
    EV_Wait(10);
    EV_SetAngle(brudo, 0, kBrudoTurned, 0);
    // The 65-frame camera move fits the waits that follow, 10 + 55, so it has just finished when
    // Farewell cuts away.
    CameraGo(kEased, 65, kEv000CCamera[10]);
    Ev000CLine(7);
    EV_Wait(10);

    // The reply plays only once, so 84 frames after its start a looping stand takes over, blended
    // in over 8.
    SetAction(torvo, TorvoAction(kEv000CTorvoStand), TorvoTexList(), 1.0f, kLoop, 8);
    EV_LookAtEntity(torvo, brudo, 0.0f, 6.0f, 0.0f);
    EV_Wait(55);
    EV_MsgClose();
}

// Brudo explains himself, Torvo answers and Brudo runs off. It starts with a cut, so it needs the
// finished camera move and the closed message that TheFriends leaves behind.
void Farewell() {
    Task* torvo = TorvoTask();
    Task* brudo = Ev000CBrudo();
    CameraCut(kLinear, kEv000CCamera[11]);
    CameraGo(kLinear, 160, kEv000CCamera[12]);
    Ev000CLips(brudo, "CDCD");
    EV_Wait(10);
    EV_PlayVoice(709);
    Ev000CLine(8);
    EV_Wait(20);
    EV_WaitVoice();
    EV_StopMouth(brudo);
    EV_Wait(20);

    CameraCut(kLinear, kEv000CCamera[13]);
    Ev000CLips(torvo, "CDCD");
    EV_PlayVoice(710);
    EV_Wait(5);
    Ev000CLine(9);
    EV_StopMouth(torvo);
    EV_Wait(10);

    Ev000CLips(torvo, "CDFE");
    EV_PlayVoice(711);
    EV_Wait(5);
    Ev000CLine(10);
    EV_Wait(35);
    // The English mouth pattern ends 35 frames after the subtitle and the Japanese one 50 frames
    // later, at 85, once Brudo has started to run. Each follows the length of its own recording.
    LipsOffFor(kEnglishVoices, torvo);
    EV_Wait(50);

    SetAction(brudo, CharacterActionListEntry(kEv000CBrudo, kEv000CBrudoRun),
              GetCharacterTexList(kEv000CBrudo), 2.0f, kLoop, 0);
    // Nothing waits for Brudo to arrive. Play ends 10 + 60 = 70 frames later and the end phase
    // deletes him wherever he is.
    EV_MoveToPointEx(brudo, kBrudoOff.x, kBrudoOff.y, kBrudoOff.z, 1.5f, 0.06f);
    LipsOffFor(kJapaneseVoices, torvo);
    EV_Wait(10);

    CameraCut(kLinear, kEv000CCamera[14]);
    CameraMoveTo(kLinear, 60, kEv000CCamera[15]);
    EV_PlayVoice(712);
    Ev000CLine(11);
    // Releases the look at Brudo set in TheFriends before turning Torvo to his resume yaw.
    EV_LookOff(torvo);
    EV_SetAngle(torvo, 0, kFacingOn, 0);
    EV_Wait(60);
}

// Leaves Torvo at his resume pose and takes the scene apart. Movers are stopped before the
// characters they may drive are deleted, and the controls come back only after the cast is gone.
void Ev000CEnd() {
    EV_ResetCharacter(kTorvo);
    Place(TorvoTask(), kEv000CTorvoResume);
    StopSE(kEv000CBeamSound);
    StopSE(kEv000CShipSound);
    EV_StopMovers();
    EV_DeleteCharacter(kEv000CBrudoSlot);
    EV_DeleteCharacter(kEv000CKipoSlot);
    // After a full play phase the ship and the craft are already deleted. Both are deleted again
    // here so that the cleanup does not depend on how far the scene got.
    EV_DeleteModelSlot(kEv000CShipSlot);
    EV_DeleteHovercraft();
    Drop(&g_ev000CBeam);
    EV_CameraEnd();
    EV_ControlOn();
    SetFieldFogEntry(ClipLevel);
}

// The play phase runs all four parts within one call, blocking in their waits. Phases other than
// play and end are ignored.
void ev000C_Main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        TheShip();
        Ev000CTheBeam();
        TheFriends();
        Farewell();
    } else if (phase == kEventPhaseEnd) {
        Ev000CEnd();
    }
}

} // namespace

// A const at namespace scope is local to its file by default. This declaration gives the header
// external linkage, so that other files can refer to it.
extern const EventHeader Event000CHeader;
const EventHeader Event000CHeader = {ev000C_Main, kEv000CTexlists};
