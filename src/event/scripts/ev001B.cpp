// Event 0x01B on the flying ship's deck: Torvo charges at Q408 until Lirra stands between them; the ship
// shakes and sinks; Torvo sends Kipo off with Lirra and runs after Grauvik. For one beat Torvo's figure
// shows an event-only part; play resumes where the scene puts him.
#include "event/event.h"

#include "characters/players.h"
#include "content/torvoeventart.h"
#include "content/torvoflightart.h"
#include "event/eventparticles.h"
#include "event/scripts/torvoscenes.h"
#include "lib3d/types.h"
#include "orv/DataModule.h"
#include "sebank.h"
#include "soundqueue.h"
#include "vibration.h"

using namespace torvoscenes;

namespace {

constexpr int32_t kEv001BSEBankRow = 81;
// Slots are handed to EV_CreateCharacter, EV_GetCharacter and EV_DeleteCharacter. They are a
// separate numbering from the character ids just below, which pick action and texture lists: 2 is
// Lirra as a slot but Kipo as a character id, so the two must not be swapped.
constexpr int32_t kEv001BLirraSlot = 2, kEv001BKipoSlot = 3, kEv001BQ408Slot = 4;
constexpr int32_t kEv001BKipo = 2, kEv001BLirra = 5, kEv001BQ408 = 6;
constexpr int32_t kEv001BPlayerPort = 0;
constexpr int32_t kTorvosTheme = 94;
constexpr int32_t kEv001BTorvoStand = 1, kEv001BTorvoDash = 5, kTorvoSkid = 7, kEv001BTorvoWatch = 123;
constexpr int32_t kEv001BLirraRun = 44, kEv001BLirraHold = 69;
constexpr int32_t kEv001BFigure = 0;
// Bases for the second argument of the event action getters. The helpers add the frame count to
// them, so Lirra's 25-frame action asks for 9780 + 25 = 9805, and changing a frame count changes
// that number too.
constexpr int32_t kEv001BTorvoVariant = 9760, kEv001BKipoVariant = 9770, kEv001BLirraVariant = 9780,
                  kQ408Variant = 9790;
constexpr int32_t kClusterEffects = 4;
constexpr int32_t kEv001BStep = 1334, kPower = 1335, kEv001BRumble = 1333, kEv001BHit = 18,
                  kEv001BCreak = 1325;
// Torvo's objects: node 6's sibling heads the part the event node stands in for.
constexpr int32_t kEv001BPartNode = 6, kEv001BTorvoObjects = 150;
// Distances along z from Torvo's mark. The short dash ends at 3300 + 60 = 3360, well before Q408
// at 3420; the long one ends at 3380, which leaves room for Lirra in between.
constexpr float kEv001BDash = 60.0f, kLongDash = 80.0f;

// Deck height shared by the actors' marks and the far sound point, so a change here moves them
// together. The camera heights below are written out separately and would not follow.
constexpr float kEv001BDeck = 1525.69f;
// Torvo and Q408 stand on the same x, 120 units apart in z, with script angles half a turn apart.
// The dashes therefore add to z alone.
constexpr Pose kTorvoMark = {-40.0f, kEv001BDeck, 3300.0f, 0, 0x0000, 0};
// Where Ev001BEnd leaves Torvo for play. It does not depend on where his last run got to.
constexpr Pose kEv001BTorvoResume = {-42.46f, kEv001BDeck, 3240.8f, 0, 0x8D17, 0};
constexpr Pose kEv001BQ408At = {-40.0f, kEv001BDeck, 3420.0f, 0, 0x8000, 0};
constexpr Pose kEv001BLirraStart = {-70.0f, kEv001BDeck, 3380.0f, 0, 0x4000, 0};
constexpr Pose kEv001BKipoStart = {-80.0f, kEv001BDeck, 3310.0f, 0, 0x1000, 0};
// Source of the later rumbles, past Q408 in z. They are played from here at volumes 100, 80, 80
// and then 50, while the first two rumbles come from Q408's position at 120.
constexpr VECTOR kFarDeck = {80.0f, kEv001BDeck, 3600.0f};
// Shots refer to these entries by index, so inserting or removing one shifts the cuts after it.
// Several entries serve more than one shot: 15 opens three of them, and 8 is used as a turn, a cut
// and a point to return to.
constexpr Pose kEv001BCamera[] = {
    {-20.0f, 1545.0f, 3260.0f, 0xF800, 0x1800, 0}, // 0 the deck
    {-25.0f, 1547.0f, 3270.0f, 0, 0, 0},           // 1
    {-10.0f, 1535.0f, 3410.0f, 0xFC00, 0xC000, 0}, // 2 Q408 powers up
    {-15.0f, 1538.0f, 3400.0f, 0xFC00, 0xC400, 0}, // 3
    {-20.0f, 1540.0f, 3390.0f, 0xFA00, 0xC800, 0}, // 4
    {-40.0f, 1530.0f, 3270.0f, 0xFE00, 0x0000, 0}, // 5 the charge
    {-42.0f, 1532.0f, 3275.0f, 0xFE00, 0x0200, 0}, // 6
    {-60.0f, 1535.0f, 3340.0f, 0xFC00, 0x4000, 0}, // 7
    {-58.0f, 1537.0f, 3345.0f, 0xFC00, 0x4400, 0}, // 8
    {-56.0f, 1539.0f, 3350.0f, 0xFC00, 0x4800, 0}, // 9
    {-40.0f, 1535.0f, 3360.0f, 0xFC00, 0x8000, 0}, // 10 Lirra steps in
    {-42.0f, 1537.0f, 3355.0f, 0, 0, 0},           // 11
    {-45.0f, 1539.0f, 3350.0f, 0, 0, 0},           // 12
    {-20.0f, 1540.0f, 3320.0f, 0xFA00, 0xD000, 0}, // 13
    {-22.0f, 1542.0f, 3325.0f, 0xFA00, 0xD400, 0}, // 14
    {-60.0f, 1535.0f, 3300.0f, 0xFC00, 0x3000, 0}, // 15 Torvo gives in
    {-62.0f, 1537.0f, 3305.0f, 0, 0, 0},           // 16
    {-40.0f, 1550.0f, 3250.0f, 0x1280, 0x0000, 0}, // 17 the shaking
    {-40.0f, 1552.0f, 3245.0f, 0, 0, 0},           // 18
    {-20.0f, 1540.0f, 3260.0f, 0xF780, 0x1000, 0}, // 19
    {-22.0f, 1542.0f, 3258.0f, 0, 0, 0},           // 20
    {-50.0f, 1540.0f, 3280.0f, 0xFA00, 0x2000, 0}, // 21
    {-80.0f, 1535.0f, 3330.0f, 0xFC00, 0x5000, 0}, // 22 Lirra asks
    {-60.0f, 1538.0f, 3260.0f, 0xF800, 0x1000, 0}, // 23 off he goes
    {-62.0f, 1545.0f, 3250.0f, 0xF400, 0x1400, 0}, // 24
};

// Subtitles.
const char* const kEv001BJapanese[] = {"\007Yamete, Torvo-kun!",
                                       "\007Doke yo, Lirra!",
                                       "\007Kono ko wa warui ko ja nai no!",
                                       "\007Onegai, kowasanaide!",
                                       "\007...Wakatta yo.",
                                       "\007Omae ga sou iu nara, shikata nai.",
                                       "\007Fune ga shizumu yo!",
                                       "\007Kipo, Lirra wo tsurete nigero!",
                                       "\007Torvo-kun wa?",
                                       "\007Ore wa Grauvik wo oikakeru!",
                                       "\007Saki ni itte ro!"};
// The five language arrays run in parallel: one index must give the same sentence in each. Index
// 6, for example, is the sinking ship everywhere.
const char* const kEv001BEnglish[] = {"\007Stop it, Torvo!",
                                      "\007Get out of the way, Lirra!",
                                      "\007He's not a bad robot!",
                                      "\007Please, don't hurt him!",
                                      "\007...Fine.",
                                      "\007If that's what you want, I'll leave him be.",
                                      "\007The ship is sinking!",
                                      "\007Kipo, get Lirra out of here!",
                                      "\007What about you, Torvo?",
                                      "\007I'm going after Grauvik!",
                                      "\007Go on ahead!"};
// The leading control character is written with three octal digits because an octal escape ends
// there. A hex escape would go on reading, and would take the A of the first line here as another
// digit.
const char* const kEv001BFrench[] = {"\007Arrete, Torvo !",
                                     "\007Pousse-toi, Lirra !",
                                     "\007Ce n'est pas un mechant robot !",
                                     "\007S'il te plait, ne lui fais pas de mal !",
                                     "\007...D'accord.",
                                     "\007Si c'est ce que tu veux, je le laisse.",
                                     "\007Le vaisseau coule !",
                                     "\007Kipo, emmene Lirra loin d'ici !",
                                     "\007Et toi, Torvo ?",
                                     "\007Je pars a la poursuite de Grauvik !",
                                     "\007Partez devant !"};
const char* const kEv001BSpanish[] = {"\007Para, Torvo!",
                                      "\007Apartate, Lirra!",
                                      "\007No es un robot malo!",
                                      "\007Por favor, no le hagas dano!",
                                      "\007...Vale.",
                                      "\007Si eso es lo que quieres, lo dejare.",
                                      "\007La nave se hunde!",
                                      "\007Kipo, saca a Lirra de aqui!",
                                      "\007Y tu, Torvo?",
                                      "\007Voy a por Grauvik!",
                                      "\007Id delante!"};
const char* const kEv001BGerman[] = {"\007Hoer auf, Torvo!",
                                     "\007Geh aus dem Weg, Lirra!",
                                     "\007Er ist kein boeser Roboter!",
                                     "\007Bitte tu ihm nichts!",
                                     "\007...Na gut.",
                                     "\007Wenn du es so willst, lasse ich ihn.",
                                     "\007Das Schiff sinkt!",
                                     "\007Kipo, bring Lirra hier weg!",
                                     "\007Und du, Torvo?",
                                     "\007Ich jage Grauvik hinterher!",
                                     "\007Geht schon vor!"};
// Languages in the order Japanese, English, French, Spanish, German, with the sixth place empty.
// The count of 11 has to match the length of the five arrays; the scenes use indices 0 to 10.
const EventSubtitleTable kEv001BSubtitles = {
    {kEv001BJapanese, kEv001BEnglish, kEv001BFrench, kEv001BSpanish, kEv001BGerman, nullptr}, 11};

// Storage behind the three texture lists. Each list gives the same constant as its count, so array
// size and list length have to change together.
TEXNAME g_ev001BLirraTextures[kTorvoEventArchiveTextures];
TEXNAME g_ev001BKipoTextures[kTorvoEventArchiveTextures];
TEXNAME g_ev001BQ408Textures[kTorvoEventArchiveTextures];
TEXLIST g_ev001BLirraList = {g_ev001BLirraTextures, kTorvoEventArchiveTextures};
TEXLIST g_ev001BKipoList = {g_ev001BKipoTextures, kTorvoEventArchiveTextures};
TEXLIST g_ev001BQ408List = {g_ev001BQ408Textures, kTorvoEventArchiveTextures};
// Pairs an archive name with the list that goes with it. The pair of null pointers ends the table,
// so new entries go before it.
const EventTexlistEntry kEv001BTexlists[] = {{"LIRRA", &g_ev001BLirraList},
                                             {"KIPO", &g_ev001BKipoList},
                                             {"Q408", &g_ev001BQ408List},
                                             {nullptr, nullptr}};

// Node 6 of Torvo's objects and its sibling link as the figure was linked (saved before the first change,
// and again should the table be linked anew).
OBJECT* g_ev001BPartNode = nullptr;
OBJECT* g_ev001BPartLink = nullptr;

// Shows line n and returns without a wait of its own, so the caller times the line with EV_Wait
// and ends it with EV_MsgClose.
void Ev001BLine(int32_t n) {
    EV_ShowMsg(EV_SubtitleLine(&kEv001BSubtitles, n));
}
// Takes the display time as its first argument. Callers still use EV_MsgClose afterwards, except
// between the last two lines, which follow each other directly.
void Ev001BLineFor(int32_t frames, int32_t n) {
    EV_ShowMsgWait(frames, EV_SubtitleLine(&kEv001BSubtitles, n));
}
// The three getters look the actor up by slot on each call instead of keeping a pointer. TheCharge
// fills the slots and Ev001BEnd empties them, so they are meant for use between those two.
Task* Ev001BLirra() {
    return EV_GetCharacter(kEv001BLirraSlot);
}
Task* Ev001BKipo() {
    return EV_GetCharacter(kEv001BKipoSlot);
}
Task* Ev001BQ408() {
    return EV_GetCharacter(kEv001BQ408Slot);
}
ACTION* Ev001BTorvoEvent(int32_t frames) {
    return GetTorvoEventAction(frames, kEv001BTorvoVariant + frames);
}
ACTION* Ev001BKipoEvent(int32_t frames) {
    return GetCharacterEventAction(kEv001BKipo, frames, kEv001BKipoVariant + frames);
}
// Lirra and Q408 have their event actions built on entry 0 of their own action list, whereas Torvo
// and Kipo go through getters of their own.
ACTION* Ev001BLirraEvent(int32_t frames) {
    return GetEventActionOn(CharacterActionListEntry(kEv001BLirra, kEv001BFigure), frames,
                            kEv001BLirraVariant + frames);
}
ACTION* Q408Event(int32_t frames) {
    return GetEventActionOn(CharacterActionListEntry(kEv001BQ408, kEv001BFigure), frames,
                            kQ408Variant + frames);
}
// Fixes the actor and its texture list, so that an action for Lirra cannot be paired with another
// character's textures by mistake. The Q408 version below does the same.
void Ev001BSetLirra(ACTION* action, float speed, uint32_t mode, int32_t link) {
    SetAction(Ev001BLirra(), action, GetCharacterTexList(kEv001BLirra), speed, mode, link);
}
void Ev001BSetQ408(ACTION* action, float speed, uint32_t mode, int32_t link) {
    SetAction(Ev001BQ408(), action, GetCharacterTexList(kEv001BQ408), speed, mode, link);
}
// Turns a stored heading back into the angle that EV_SetAngle is given here: a heading of 0x4000
// gives 0, and a heading of 0 gives 0x4000. An entity that is null or has no work data yields 0,
// so callers get a usable angle but cannot tell that case from a real 0.
int32_t FacingOf(Task* entity) {
    // The script angle of the entity's heading.
    return entity != nullptr && entity->work != nullptr ? 0x4000 - entity->work->angle.y : 0;
}
// The mouth is stopped first so that the new letters do not start on top of a text still running
// from an earlier line.
void Ev001BLips(Task* who, const char* letters) {
    EV_StopMouth(who);
    EV_SetMouthText(who, letters);
}
// For lines whose mouth letters differ between the Japanese and the English voices. One stop comes
// before both calls; a stop between them would undo the first.
void Ev001BLipsByVoice(Task* who, const char* japanese, const char* english) {
    EV_StopMouth(who);
    LipsFor(kJapaneseVoices, who, japanese);
    LipsFor(kEnglishVoices, who, english);
}
// Plays at a fixed point with no entity attached, so the sound does not follow an actor who moves
// afterwards.
void Ev001BSoundAt(int32_t id, const VECTOR& at, int32_t volume) {
    PlaySE3D(id, nullptr, 0, volume, at.x, at.y, at.z);
}
// Finds the node and records its link as a side effect. ShowEventPart and Ev001BRestoreFigure both
// come through here, so the link is stored before either of them writes to it. Later calls with
// the same node skip the save; otherwise the event part itself would be stored as the link to go
// back to. A missing table or node gives null, and both callers then do nothing.
OBJECT* Ev001BPartNode() {
    auto** objects = static_cast<OBJECT**>(BoundTables.TORVO_OBJECTS);
    if (objects == nullptr || kEv001BPartNode >= kEv001BTorvoObjects) return nullptr;
    OBJECT* node = objects[kEv001BPartNode];
    if (node != nullptr && node != g_ev001BPartNode) {
        g_ev001BPartNode = node;
        g_ev001BPartLink = node->sibling;
    }
    return node;
}
// Changes one pointer in Torvo's shared object table, which outlives the scene, so each use needs
// a matching Ev001BRestoreFigure.
void ShowEventPart() {
    if (OBJECT* node = Ev001BPartNode()) node->sibling = GetTorvoEventPart();
}
// Back to the link the figure was built with (node 5 where the figure links it there).
void Ev001BRestoreFigure() {
    // Can be called when no part was shown: the first lookup stores the current link and this
    // writes the same value back. Calling it twice is harmless for the same reason.
    if (OBJECT* node = Ev001BPartNode()) node->sibling = g_ev001BPartLink;
}
// The camera's pitch swings between two values, one eased turn of `frames` frames every `gap` frames.
void Ev001BSwing(int32_t turns, int32_t frames, int32_t gap, int32_t pitchA, int32_t pitchB, int32_t yaw) {
    // The wait is `gap`, not `frames`: with 5-frame turns and a gap of 3, the next turn is asked
    // for before the last has run its length, which keeps the camera jerking. The call lasts turns
    // * gap frames, so 14 turns take 42. Even steps go to pitchA, so an even number of turns ends
    // on pitchB and a following call carries on the alternation.
    for (int32_t i = 0; i < turns; ++i) {
        EV_CameraTurn(kLinear, frames, i % 2 == 0 ? pitchA : pitchB, yaw, 0);
        EV_Wait(gap);
    }
}

// Sets up the scene for the later beats: it takes camera and control, loads the sound bank and
// creates the three actors that the other functions fetch by slot. Ev001BEnd gives camera and
// control back.
void TheCharge() {
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kTorvo);
    LoadSEBank(kEv001BSEBankRow);
    CameraCut(kEased, kEv001BCamera[0]);
    CameraMoveTo(kLinear, 120, kEv001BCamera[1]);
    Task* torvo = TorvoTask();
    Place(torvo, kTorvoMark);
    EV_Wait(1);

    SetTorvoAction(TorvoAction(kEv001BTorvoWatch), 0.5f, kLoop, 0);
    // Each of the three actors gets one frame between its creation and the first Place or
    // SetAction on it. Keep that wait when reordering the setup.
    EV_CreateCharacter(kEv001BQ408Slot, Q408Main, kEv001BQ408At.x, kEv001BQ408At.y, kEv001BQ408At.z,
                       kEv001BQ408At.ax, kEv001BQ408At.ay, kEv001BQ408At.az);
    EV_Wait(1);
    Task* q408 = Ev001BQ408();
    Place(q408, kEv001BQ408At);
    EV_CreateEffectCluster(kEv001BQ408At.x, kEv001BQ408At.y, kEv001BQ408At.z, kClusterEffects);
    Ev001BSetQ408(Q408Event(60), 1.0f, kLoop, 16);
    EV_CreateCharacter(kEv001BLirraSlot, LirraMain, kEv001BLirraStart.x, kEv001BLirraStart.y,
                       kEv001BLirraStart.z, kEv001BLirraStart.ax, kEv001BLirraStart.ay, kEv001BLirraStart.az);
    EV_Wait(1);
    Place(Ev001BLirra(), kEv001BLirraStart);
    Ev001BSetLirra(CharacterActionListEntry(kEv001BLirra, kEv001BLirraHold), 1.0f, kLoop, 0);
    EV_CreateCharacter(kEv001BKipoSlot, KipoMain, kEv001BKipoStart.x, kEv001BKipoStart.y, kEv001BKipoStart.z,
                       kEv001BKipoStart.ax, kEv001BKipoStart.ay, kEv001BKipoStart.az);
    EV_Wait(1);
    Place(Ev001BKipo(), kEv001BKipoStart);
    SetAction(Ev001BKipo(), Ev001BKipoEvent(30), GetCharacterTexList(kEv001BKipo), 1.0f, kLoop, 0);
    SetBGM(kTorvosTheme);
    EV_LookAtEntity(Ev001BKipo(), q408, 0.0f, 6.0f, 0.0f);
    EV_Wait(60);

    // Read once, because Q408 stays where he was placed; the step and power-up sounds share this
    // point.
    const VECTOR feet = PositionOf(q408);
    // Uneven pauses between the five steps, 80 frames in total. The camera move starts with the
    // fourth step, after 35 + 15 + 10 = 60 frames. It is given 160 frames, but the waits up to the
    // next cut add up to 15 + 5 + 40 + 80 = 140, so the cut comes before it ends.
    constexpr int32_t kStepWaits[] = {35, 15, 10, 15, 5};
    for (int32_t i = 0; i < 5; ++i) {
        Ev001BSoundAt(kEv001BStep, feet, 100);
        if (i == 3) CameraMoveTo(kLinear, 160, kEv001BCamera[2]);
        EV_Wait(kStepWaits[i]);
    }

    // The queue is emptied first so that the looping action set earlier gives way to one pass of
    // the 60-frame action, followed by the 30-frame loop.
    EV_ClearActions(q408);
    EV_QueueAction(q408, Q408Event(60), GetCharacterTexList(kEv001BQ408), 1.0f, kOnce, 16);
    EV_QueueAction(q408, Q408Event(30), GetCharacterTexList(kEv001BQ408), 1.0f, kLoop, 0);
    EV_Wait(40);
    Ev001BSoundAt(kPower, feet, 120);
    EV_Wait(80);
    EV_DeleteEffectCluster();

    CameraCut(kLinear, kEv001BCamera[2]);
    CameraGo(kLinear, 70, kEv001BCamera[3]);
    EV_Wait(70);
    CameraGo(kLinear, 150, kEv001BCamera[4]);
    EV_Wait(50);

    EV_CameraPerspective(kEased, 0, 7282);
    CameraCut(kLinear, kEv001BCamera[5]);
    EV_Wait(20);
    CameraGo(kLinear, 45, kEv001BCamera[6]);
    EV_Wait(10);

    SetTorvoAction(TorvoAction(kEv001BTorvoDash), 3.5f, kLoop, 8);
    EV_MoveToPoint(torvo, kTorvoMark.x, kTorvoMark.y, kTorvoMark.z + kEv001BDash);
    EV_Wait(30);

    // The same dash is shown from three angles. At each change of shot Torvo goes back to his mark
    // and is sent again towards z = 3360, so he does not creep closer to Q408 from shot to shot.
    Place(torvo, kTorvoMark);
    SetTorvoAction(TorvoAction(kEv001BTorvoDash), 3.5f, kLoop, 0);
    EV_MoveToPoint(torvo, kTorvoMark.x, kTorvoMark.y, kTorvoMark.z + kEv001BDash);
    EV_CameraPerspective(kEased, 0, 12561);
    CameraCut(kLinear, kEv001BCamera[7]);
    EV_CameraTurn(kLinear, 30, kEv001BCamera[8].ax, kEv001BCamera[8].ay, kEv001BCamera[8].az);
    EV_Wait(25);

    Place(torvo, kTorvoMark);
    EV_CameraPerspective(kLinear, 0, 15474);
    SetTorvoAction(TorvoAction(kEv001BTorvoDash), 3.5f, kLoop, 10);
    EV_MoveToPoint(torvo, kTorvoMark.x, kTorvoMark.y, kTorvoMark.z + kEv001BDash);
    CameraCut(kLinear, kEv001BCamera[8]);
    CameraGo(kLinear, 35, kEv001BCamera[9]);
    EV_Wait(30);
    // Pulls back to the pose this shot was cut to, so the camera closes in for 30 frames and then
    // retreats for 15.
    CameraGo(kLinear, 15, kEv001BCamera[8]);
    EV_Wait(15);
}

void LirraStepsIn() {
    Task* torvo = TorvoTask();
    Task* lirra = Ev001BLirra();
    Task* q408 = Ev001BQ408();
    const VECTOR q = PositionOf(q408);
    // Starts Lirra 20 units to the side of Q408 and 15 in front. Her run later covers just those
    // 20 units in x and ends directly between him and Torvo.
    EV_SetPosition(lirra, q.x - 20.0f, q.y, q.z - 15.0f);
    CameraCut(kLinear, kEv001BCamera[10]);
    CameraMoveTo(kLinear, 20, kEv001BCamera[11]);
    Ev001BLips(lirra, "FF");
    EV_PlayVoice(548);
    Ev001BLine(0);
    EV_Wait(20);
    CameraMoveTo(kLinear, 50, kEv001BCamera[12]);
    EV_Wait(3);
    // The English mouth stops after 20 + 3 = 23 frames and the Japanese one after 50, when the
    // subtitle closes too. Changing one of these waits shifts both the lips and the text.
    LipsOffFor(kEnglishVoices, lirra);
    EV_Wait(27);
    LipsOffFor(kJapaneseVoices, lirra);
    EV_MsgClose();

    CameraCut(kLinear, kEv001BCamera[13]);
    CameraGo(kLinear, 150, kEv001BCamera[14]);
    Ev001BSetLirra(CharacterActionListEntry(kEv001BLirra, kEv001BLirraRun), 2.5f, kLoop, 0);
    EV_MoveToPoint(lirra, q.x, q.y, q.z - 15.0f);
    Place(torvo, kTorvoMark);
    SetTorvoAction(TorvoAction(kEv001BTorvoDash), 2.5f, kLoop, 0);
    EV_MoveToPoint(torvo, kTorvoMark.x, kTorvoMark.y, kTorvoMark.z + kLongDash);
    EV_Wait(60);

    Ev001BSetLirra(CharacterActionListEntry(kEv001BLirra, kEv001BLirraHold), 1.0f, kLoop, 0);
    // Half a turn from Torvo's facing, which points her straight at him.
    EV_SetAngle(lirra, 0, FacingOf(torvo) + 0x8000, 0);
    // The wait is bounded, so a walk that does not finish cannot hold up the scene. Torvo's
    // position is read after it, not before, because the skid has to start from where he really
    // stopped.
    WaitMoveAtMost(torvo, kLongestWalk);
    PlaySE(kEv001BHit, nullptr, 0, 0);
    SetTorvoAction(TorvoAction(kTorvoSkid), 0.8f, kOnce, 0);
    const VECTOR at = PositionOf(torvo);
    // A full dash ends at z = 3380, so the skid takes him to 3390. Lirra stands at 3420 - 15 =
    // 3405, which leaves 15 units between them.
    EV_MoveToPoint(torvo, at.x, at.y, at.z + 10.0f);
    WaitActionsAtMost(torvo, kLongestActions);
    SetTorvoAction(TorvoAction(kEv001BTorvoWatch), 0.5f, kLoop, 0);
    EV_Wait(30);

    EV_CameraPerspective(kLinear, 0, 12561);
    CameraCut(kLinear, kEv001BCamera[15]);
    EV_LookOff(torvo);
    Ev001BLips(torvo, "F");
    EV_PlayVoice(549);
    Ev001BLine(1);
    QueueTorvoAction(Ev001BTorvoEvent(30), 1.0f, kOnce, 2);
    LipsFor(kEnglishVoices, torvo, "DE");
    EV_Wait(10);
    LipsFor(kJapaneseVoices, torvo, "CD");
    // Comes 10 frames after the action was queued and stays for 25 + 20 = 45 frames, across the
    // change to the looping action. The figure is restored before Torvo returns to his normal
    // action.
    ShowEventPart();
    EV_Wait(25);

    SetTorvoAction(Ev001BTorvoEvent(31), 1.0f, kLoop, 4);
    EV_Wait(20);
    EV_MsgClose();
    EV_StopMouth(torvo);
    Ev001BRestoreFigure();
    SetTorvoAction(TorvoAction(kEv001BTorvoWatch), 0.5f, kLoop, 4);

    CameraCut(kLinear, kEv001BCamera[10]);
    CameraMoveTo(kLinear, 60, kEv001BCamera[11]);
    Ev001BSetLirra(Ev001BLirraEvent(25), 1.0f, kLoop, 16);
    EV_Wait(10);
    EV_SetMouthText(lirra, "F");
    // This voice has no subtitle. Elsewhere the voices follow the order of the lines, so from here
    // on the voice number is the line index plus 549 until the last two lines, which share voice
    // 558.
    EV_PlayVoice(550);
    EV_Wait(20);
    EV_StopMouth(lirra);
    EV_QueueAction(lirra, CharacterActionListEntry(kEv001BLirra, kEv001BLirraHold),
                   GetCharacterTexList(kEv001BLirra), 1.0f, kLoop, 8);
    EV_Wait(10);

    Ev001BLips(lirra, "ECD");
    EV_PlayVoice(551);
    Ev001BLineFor(90, 2);
    EV_MsgClose();
    EV_StopMouth(lirra);
    EV_Wait(20);

    CameraCut(kLinear, kEv001BCamera[12]);
    EV_Wait(4);
    EV_SetMouthText(lirra, "FFF");
    EV_PlayVoice(552);
    Ev001BLine(3);
    EV_Wait(16);
    EV_StopMouth(lirra);
    EV_Wait(14);
    EV_MsgClose();
    EV_Wait(10);
}

void TorvoGivesIn() {
    Task* torvo = TorvoTask();
    Task* kipo = Ev001BKipo();
    const VECTOR at = PositionOf(torvo);
    // Kipo is put beside Torvo relative to where the skid ended, and turned an eighth of a turn
    // off Torvo's facing. If the dash or skid distances change, he moves along with them.
    EV_SetPosition(kipo, at.x - 40.0f, at.y, at.z - 10.0f);
    EV_SetAngle(kipo, 0, FacingOf(torvo) + 0x2000, 0);
    EV_LookOff(kipo);
    EV_LookAtEntity(kipo, torvo, 0.0f, 6.0f, 0.0f);
    CameraCut(kLinear, kEv001BCamera[15]);
    CameraMoveTo(kLinear, 45, kEv001BCamera[16]);
    EV_Wait(45);

    Ev001BLipsByVoice(torvo, "EE", "EEDEEE");
    EV_PlayVoice(553);
    Ev001BLineFor(70, 4);
    EV_MsgClose();
    // The English lips end with the 70-frame line. The Japanese ones run on through the next two
    // waits, 120 frames in all, and are stopped just before the letters of the next line are set.
    LipsOffFor(kEnglishVoices, torvo);
    EV_Wait(20);

    SetTorvoAction(TorvoAction(kEv001BTorvoStand), 1.0f, kLoop, 32);
    EV_Wait(30);
    LipsOffFor(kJapaneseVoices, torvo);
    LipsFor(kJapaneseVoices, torvo, "DDE");
    LipsFor(kEnglishVoices, torvo, "EE");
    EV_PlayVoice(554);
    Ev001BLineFor(60, 5);
    LipsOffFor(kEnglishVoices, torvo);
    EV_Wait(15);
    EV_MsgClose();
    LipsOffFor(kJapaneseVoices, torvo);
    EV_Wait(30);
}

void TheShipShakes() {
    Task* torvo = TorvoTask();
    Task* q408 = Ev001BQ408();
    Task* lirra = Ev001BLirra();
    Task* kipo = Ev001BKipo();
    const VECTOR feet = PositionOf(q408);
    constexpr int32_t kYaw = 0x0000;
    CameraCut(kLinear, kEv001BCamera[17]);
    EV_Wait(20);
    CameraMoveTo(kLinear, 120, kEv001BCamera[18]);
    EV_CameraTurn(kLinear, 5, 0x1280, kYaw, 0);
    EV_Wait(3);

    SetTorvoAction(Ev001BTorvoEvent(15), 1.0f, kLoop, 4);
    Ev001BSetQ408(Q408Event(30), 1.0f, kLoop, 4);
    Ev001BSetLirra(Ev001BLirraEvent(32), 1.0f, kLoop, 8);
    Ev001BSoundAt(kEv001BRumble, feet, 120);
    StartVibration(kEv001BPlayerPort, 3);
    // The shaking dies down in steps: the pitch range is 0x0E00 here, then 0x0500, then 0x0100.
    // These swings last 42 + 24 + 24 + 12 + 12 = 114 frames, which nearly uses up the 120-frame
    // camera move running under them.
    Ev001BSwing(14, 5, 3, 0x0480, 0x1280, kYaw);

    // The same three actions are set again at half speed, so the actors' reactions slow down along
    // with the swings.
    SetTorvoAction(Ev001BTorvoEvent(15), 0.5f, kLoop, 0);
    Ev001BSetQ408(Q408Event(30), 0.5f, kLoop, 0);
    Ev001BSetLirra(Ev001BLirraEvent(32), 0.5f, kLoop, 0);
    Ev001BSwing(8, 4, 3, 0x0480, 0x0980, kYaw);
    Ev001BSwing(8, 4, 3, 0x0480, 0x0980, kYaw);
    Ev001BSwing(4, 4, 3, 0x0480, 0x0580, kYaw);
    StopSE(kEv001BCreak);
    Ev001BSwing(4, 4, 3, 0x0480, 0x0580, kYaw);

    StartVibration(kEv001BPlayerPort, 3);
    Ev001BSoundAt(kEv001BRumble, feet, 120);
    CameraCut(kLinear, kEv001BCamera[19]);
    CameraMoveTo(kLinear, 60, kEv001BCamera[20]);
    EV_CameraTurn(kLinear, 0, 0xF780, 0x1000, 0);
    // A swing written out by hand, since the subtitle and the voice have to start inside it. The
    // checks come after the wait, so the text appears 5 * 3 = 15 frames in and Kipo's voice 21
    // frames in.
    for (int32_t i = 0; i < 14; ++i) {
        EV_CameraTurn(kLinear, 4, i % 2 == 0 ? 0xF680 : 0xF780, 0x1000, 0);
        EV_Wait(3);
        if (i == 4) Ev001BLine(6);
        if (i == 6) {
            EV_PlayVoice(555);
            Ev001BLips(kipo, "EFCD");
        }
    }
    // The loop ends on 0xF780; this zero-frame turn leaves the camera at the other pitch for the
    // 60 frames of stillness.
    EV_CameraTurn(kLinear, 0, 0xF680, 0x1000, 0);
    EV_Wait(60);

    StopSE(kEv001BCreak);
    SetTorvoAction(TorvoAction(kEv001BTorvoStand), 1.0f, kLoop, 0);
    EV_Wait(1);
    SetTorvoAction(Ev001BTorvoEvent(60), 0.4f, kOnce, 4);
    EV_Wait(15);
    Ev001BSoundAt(kEv001BRumble, kFarDeck, 100);
    // Kipo's line began inside the shaking loop. His mouth and subtitle are ended here, before
    // Torvo's answer uses the message display.
    EV_StopMouth(kipo);
    EV_MsgClose();
    CameraGo(kLinear, 30, kEv001BCamera[21]);
    EV_Wait(30);

    Ev001BLipsByVoice(torvo, "FCE", "FDE");
    EV_PlayVoice(556);
    Ev001BLineFor(80, 7);
    EV_MsgClose();
    EV_StopMouth(torvo);

    CameraCut(kLinear, kEv001BCamera[22]);
    Ev001BSetLirra(CharacterActionListEntry(kEv001BLirra, kEv001BLirraHold), 1.0f, kLoop, 8);
    Ev001BSetQ408(Q408Event(30), 1.0f, kLoop, 0);
    Ev001BLips(lirra, "D");
    EV_PlayVoice(557);
    Ev001BLineFor(25, 8);
    EV_MsgClose();
    EV_StopMouth(lirra);
    Ev001BSoundAt(kEv001BRumble, kFarDeck, 80);
    EV_LookOff(torvo);
    EV_Wait(5);
}

void AfterGrauvik() {
    Task* torvo = TorvoTask();
    Task* lirra = Ev001BLirra();
    EV_LookAtEntity(torvo, lirra, 0.0f, 8.0f, 0.0f);
    SetTorvoAction(Ev001BTorvoEvent(8), 1.0f, kOnce, 8);
    QueueTorvoAction(Ev001BTorvoEvent(15), 1.0f, kLoop, 0);
    CameraCut(kLinear, kEv001BCamera[15]);
    // The change of view takes 120 frames, the length of the two 60-frame lines below, which are
    // spoken as a single voice. It is set back at once before the next shot.
    EV_CameraPerspective(kLinear, 120, 10012);
    Ev001BLipsByVoice(torvo, "FCEDEC", "FCE");
    EV_PlayVoice(558);
    Ev001BLineFor(60, 9);
    Ev001BLineFor(60, 10);
    EV_MsgClose();
    EV_StopMouth(torvo);
    EV_LookOff(torvo);
    EV_CameraPerspective(kLinear, 0, 12561);
    EV_Wait(1);

    Ev001BSoundAt(kEv001BRumble, kFarDeck, 80);
    CameraCut(kLinear, kEv001BCamera[23]);
    CameraMoveTo(kLinear, 120, kEv001BCamera[24]);
    const VECTOR at = PositionOf(torvo);
    SetTorvoAction(TorvoAction(kEv001BTorvoDash), 2.5f, kLoop, 10);
    // The run is not waited for. The waits below set the length of the shot, 40 + 80 + 22 = 142
    // frames, and the camera move covers the first 120 of them.
    EV_MoveToPoint(torvo, at.x - 80.0f, at.y, at.z - 240.0f);
    EV_LookAtEntity(lirra, torvo, 0.0f, 6.0f, 0.0f);
    EV_Wait(40);
    Ev001BSoundAt(kEv001BRumble, kFarDeck, 50);
    EV_Wait(80);
    StopAllSE();
    EV_Wait(22);
}

// Cleans up without relying on anything the play functions held in local variables: Torvo is
// fetched again and the actors are deleted by slot. It repeats the sound stop, the cluster
// deletion and the figure restore, so that they also happen here. Torvo is reset before he is
// placed; camera and control are handed back last, when the stage is already cleared.
void Ev001BEnd() {
    StopAllSE();
    EV_Wait(29);
    EV_DeleteEffectCluster();
    Ev001BRestoreFigure();
    EV_ResetCharacter(kTorvo);
    Place(TorvoTask(), kEv001BTorvoResume);
    EV_DeleteCharacter(kEv001BLirraSlot);
    EV_DeleteCharacter(kEv001BKipoSlot);
    EV_DeleteCharacter(kEv001BQ408Slot);
    EV_CameraEnd();
    EV_ControlOn();
}

// The five beats must run in this order: the first creates the actors, and the later ones start
// from the positions the earlier ones left. Phases other than play and end do nothing.
void ev001B_Main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        TheCharge();
        LirraStepsIn();
        TorvoGivesIn();
        TheShipShakes();
        AfterGrauvik();
    } else if (phase == kEventPhaseEnd) {
        Ev001BEnd();
    }
}

} // namespace

// A const object at namespace scope is private to its file in C++. This extern declaration gives
// the definition below external linkage, so that other files can refer to it.
extern const EventHeader Event001BHeader;
const EventHeader Event001BHeader = {ev001B_Main, kEv001BTexlists};
