// Event 0x01C on entering level 18 as Torvo: he meets Dunmo and the frog; Grauvik gloats from his hover
// vehicle and sets the creature on them. The stage goes on from its own start, so no position is set.
#include "event/event.h"

#include "characters/players.h"
#include "content/kipoeventart.h"
#include "content/torvoeventart.h"
#include "event/eventfrog.h"
#include "event/eventhovercraft.h"
#include "event/eventoverlay.h"
#include "event/scripts/torvoscenes.h"

using namespace torvoscenes;

namespace {

// The scene refers to Dunmo by this slot number: Ev001CTheMeeting creates him in it, Dunmo() looks
// him up by it, and both GrauvikGloats and Ev001CEnd delete by it.
constexpr int32_t kEv001CDunmoSlot = 2;
// Index passed to CharacterActionListEntry to pick Dunmo's action list. It is separate from the
// slot he occupies, so the two numbers need not match.
constexpr int32_t kEv001CDunmo = 7;
constexpr int32_t kEv001CBattleTheme = 37;
constexpr int32_t kEv001CTorvoWatch = 123;
// Bases for the ids of this event's own actions, with a label added on top. They lie 10 apart, so
// labels have to stay below 10 to keep the ids distinct: Torvo's label 11 would give 9931, which
// is Dunmo's label 1. The frog has a single action and uses its base as it stands.
constexpr int32_t kEv001CTorvoVariant = 9920, kDunmoVariant = 9930, kEv001CCraftVariant = 9940,
                  kFrogVariant = 9950;
constexpr int32_t kEv001CFigure = 0;
constexpr int32_t kFrogBothLayers = 2;
constexpr int32_t kEv001CHover = 0;
constexpr int32_t kEv001CTrackedTurnStep = 910;

// Scene data as offsets from where the stage's start puts Torvo.
constexpr Pose kEv001CTorvoStart = {0.0f, 0.0f, 0.0f, 0, 0x8000, 0};
// The y and z angles here are final headings and are not relative to Torvo; Ev001CAt offsets only
// the position.
constexpr Pose kEv001CDunmoStart = {20.0f, 0.0f, 40.0f, 0, 0x8000, 0};
constexpr Pose kEv001CFrogAt = {30.0f, 0.0f, 30.0f, 0, 0x8000, 0};
constexpr Pose kTracked = {0.0f, -40.0f, -150.0f, 0, 0x0000, 0};
constexpr Pose kEv001CCraft = {0.0f, 60.0f, -100.0f, 0, 0x0000, 0};
// Dunmo's two walking targets. From his start at (20, 0, 40) the first takes him past the frog's
// side to (25, 0, 20), and the second sends him out to (40, 0, 60), farther from Torvo than where
// he began.
constexpr VECTOR kDunmoCalls = {25.0f, 0.0f, 20.0f};
constexpr VECTOR kDunmoBack = {40.0f, 0.0f, 60.0f};
// Torvo's heading for the end of the first scene, 0x1000 less than the 0x8000 he starts with. It
// is set directly and does not pass through Ev001CAt.
constexpr int32_t kEv001CTorvoTurned = 0x7000;
// Mostly used in pairs, the even entry opening a shot and the odd one being where the camera
// drifts to. Entries 5 and 7 are only given to CameraMoveTo and carry zero angles; the rest have
// angles that are used. The scenes index this table by number, so inserting a row in the middle
// shifts the later shots.
constexpr Pose kEv001CCamera[] = {
    {60.0f, 20.0f, 120.0f, 0xF800, 0x3000, 0}, // 0 the arrival
    {40.0f, 18.0f, 100.0f, 0xF800, 0x2C00, 0}, // 1
    {20.0f, 16.0f, 90.0f, 0xF800, 0x2000, 0},  // 2
    {0.0f, 14.0f, 85.0f, 0xF800, 0x0000, 0},   // 3
    {-20.0f, 12.0f, 80.0f, 0xFA00, 0xE000, 0}, // 4 Torvo's dismay
    {-15.0f, 12.0f, 78.0f, 0, 0, 0},           // 5
    {10.0f, 40.0f, 40.0f, 0x0800, 0x8000, 0},  // 6 the creature
    {12.0f, 42.0f, 35.0f, 0, 0, 0},            // 7
    {-30.0f, 30.0f, 20.0f, 0x0800, 0x9000, 0}, // 8 Grauvik
    {-28.0f, 32.0f, 15.0f, 0x0800, 0x9400, 0}, // 9
    {40.0f, 10.0f, 60.0f, 0xFC00, 0x4000, 0},  // 10 Dunmo
    {42.0f, 11.0f, 58.0f, 0xFC00, 0x4400, 0},  // 11
    {-10.0f, 12.0f, 90.0f, 0xFA00, 0x1000, 0}, // 12 Torvo's help
    {-12.0f, 13.0f, 92.0f, 0xFA00, 0x1400, 0}, // 13
    {0.0f, 40.0f, 0.0f, 0x1000, 0x8000, 0},    // 14 the vehicle
    {5.0f, 45.0f, -10.0f, 0x1000, 0x8400, 0},  // 15
    {-5.0f, 14.0f, 80.0f, 0xF800, 0x0800, 0},  // 16 the defiance
    {-6.0f, 15.0f, 84.0f, 0xF800, 0x0C00, 0},  // 17
    {10.0f, 50.0f, -20.0f, 0x1400, 0x8000, 0}, // 18 the order
    {12.0f, 52.0f, -25.0f, 0x1400, 0x8400, 0}, // 19
};

// Subtitles.
const char* const kEv001CJapanese[] = {"\007Uwa, nanda koko wa!?",
                                       "\007Are wa... mizu no kaibutsu!",
                                       "\007Wahahaha!",
                                       "\007Yuke, kaibutsu! Yatsura wo yattsukero!",
                                       "\007Kaeru-chan, kocchi ni oide!",
                                       "\007Kaeru-chan ga abunai!",
                                       "\007Makasero, ore ga tasukete yaru!",
                                       "\007Ore ni makasetoke!",
                                       "\007Wahahaha!",
                                       "\007Houseki wa mou kore dake atsumatta zo!",
                                       "\007Nokori mo sugu ni te ni ireru!",
                                       "\007Kono kaibutsu wa mou dare ni mo tomerarenu!",
                                       "\007Sou wa sasenee!",
                                       "\007Namaiki na!",
                                       "\007Kaibutsu no chikara wo omoishiru ga ii!",
                                       "\007Yare! Tataki tsubuse!"};
const char* const kEv001CEnglish[] = {"\007Whoa, what is this place!?",
                                      "\007That's... the water creature!",
                                      "\007Mwahahaha!",
                                      "\007Go, creature! Get them!",
                                      "\007Froggy, come here!",
                                      "\007Froggy's in danger!",
                                      "\007Leave it to me, I'll help!",
                                      "\007I can handle this!",
                                      "\007Mwahahaha!",
                                      "\007Look how many gems I have already!",
                                      "\007The rest will soon be mine!",
                                      "\007No one can stop this creature now!",
                                      "\007We'll see about that!",
                                      "\007Insolent brat!",
                                      "\007Feel the creature's power!",
                                      "\007Now! Crush them!"};
const char* const kEv001CFrench[] = {"\007Oh, quel est cet endroit !?",
                                     "\007C'est... la creature d'eau !",
                                     "\007Mouahahaha !",
                                     "\007Va, creature ! Attrape-les !",
                                     "\007Grenouille, viens ici !",
                                     "\007Grenouille est en danger !",
                                     "\007Laisse-moi faire, je vais t'aider !",
                                     "\007Je m'en occupe !",
                                     "\007Mouahahaha !",
                                     "\007Regardez toutes les gemmes que j'ai deja !",
                                     "\007Les autres seront bientot a moi !",
                                     "\007Plus personne ne peut arreter cette creature !",
                                     "\007C'est ce qu'on va voir !",
                                     "\007Insolent !",
                                     "\007Gouttez a la puissance de la creature !",
                                     "\007Allez ! Ecrase-les !"};
const char* const kEv001CSpanish[] = {"\007Vaya, que sitio es este!?",
                                      "\007Eso es... la criatura de agua!",
                                      "\007Muajajaja!",
                                      "\007Ve, criatura! A por ellos!",
                                      "\007Ranita, ven aqui!",
                                      "\007Ranita esta en peligro!",
                                      "\007Dejamelo a mi, te ayudare!",
                                      "\007Yo me encargo!",
                                      "\007Muajajaja!",
                                      "\007Mirad cuantas gemas tengo ya!",
                                      "\007Las demas pronto seran mias!",
                                      "\007Ya nadie puede detener a esta criatura!",
                                      "\007Eso ya lo veremos!",
                                      "\007Insolente!",
                                      "\007Sentid el poder de la criatura!",
                                      "\007Ahora! Aplastalos!"};
const char* const kEv001CGerman[] = {"\007Wow, was ist das hier!?",
                                     "\007Das ist... die Wasserkreatur!",
                                     "\007Muahahaha!",
                                     "\007Los, Kreatur! Schnapp sie dir!",
                                     "\007Froeschchen, komm her!",
                                     "\007Froeschchen ist in Gefahr!",
                                     "\007Ueberlass das mir, ich helfe dir!",
                                     "\007Ich schaffe das!",
                                     "\007Muahahaha!",
                                     "\007Seht nur, wie viele Steine ich schon habe!",
                                     "\007Den Rest hole ich mir bald!",
                                     "\007Niemand kann diese Kreatur noch aufhalten!",
                                     "\007Das werden wir ja sehen!",
                                     "\007Frecher Bengel!",
                                     "\007Spuert die Kraft der Kreatur!",
                                     "\007Jetzt! Zerquetsch sie!"};
// The 16 is the number of lines in each language array, valid line numbers being 0 to 15. Adding a
// line means extending all five arrays and this count together. The sixth language entry is left
// null.
const EventSubtitleTable kEv001CSubtitles = {
    {kEv001CJapanese, kEv001CEnglish, kEv001CFrench, kEv001CSpanish, kEv001CGerman, nullptr}, 16};

// Storage behind the three texture lists below. Each list is declared with the full
// kTorvoEventArchiveTextures entries, so the array and the count in its TEXLIST must change
// together.
TEXNAME g_ev001CCraftTextures[kTorvoEventArchiveTextures];
TEXNAME g_ev001CFrogTextures[kTorvoEventArchiveTextures];
TEXNAME g_ev001CDunmoTextures[kTorvoEventArchiveTextures];
TEXLIST g_ev001CCraftList = {g_ev001CCraftTextures, kTorvoEventArchiveTextures};
TEXLIST g_ev001CFrogList = {g_ev001CFrogTextures, kTorvoEventArchiveTextures};
TEXLIST g_ev001CDunmoList = {g_ev001CDunmoTextures, kTorvoEventArchiveTextures};
// Pairs each archive name with the list that the actions are later queued with. The table goes
// into the event header and ends with a null pair, which must stay last.
const EventTexlistEntry kEv001CTexlists[] = {{"EV_HOVRIK0", &g_ev001CCraftList},
                                             {"SHAPE_FROG", &g_ev001CFrogList},
                                             {"DUNMO", &g_ev001CDunmoList},
                                             {nullptr, nullptr}};

// Slot variables.
TaskHandle g_ev001CFrog;
// World position that all the scene's offsets are added to. Ev001CTheMeeting sets it once from
// Torvo's position, and the later scenes rely on it staying unchanged even if he moves.
VECTOR g_ev001CAt = {};

// Plain addition along the world axes, with no rotation by Torvo's heading. With the origin at
// (100, 0, 50), the offset (25, 0, 20) becomes (125, 0, 70).
VECTOR Ev001CAt(const VECTOR& d) {
    return {g_ev001CAt.x + d.x, g_ev001CAt.y + d.y, g_ev001CAt.z + d.z};
}
// Only the position is shifted; the three angles are copied through, so headings in the scene data
// are absolute.
Pose Ev001CAt(const Pose& d) {
    return {g_ev001CAt.x + d.x, g_ev001CAt.y + d.y, g_ev001CAt.z + d.z, d.ax, d.ay, d.az};
}

void Ev001CLine(int32_t n) {
    EV_ShowMsg(EV_SubtitleLine(&kEv001CSubtitles, n));
}
// Looked up anew by slot instead of being kept in a global. GrauvikGloats deletes the character,
// so nothing after that point may count on this lookup.
Task* Dunmo() {
    return EV_GetCharacter(kEv001CDunmoSlot);
}
// The caller gives the length along with the label, so each label should go with the length
// written for it: label 4 is used with 30 and label 5 with 31.
ACTION* Ev001CT(int32_t label, int32_t frames) {
    return GetTorvoEventAction(frames, kEv001CTorvoVariant + label);
}
ACTION* D(int32_t label, int32_t frames) {
    return GetEventActionOn(CharacterActionListEntry(kEv001CDunmo, kEv001CFigure), frames,
                            kDunmoVariant + label);
}
// The vehicle's actions H1-H7 by label, with their lengths.
ACTION* Ev001CH(int32_t label) {
    // Indexed directly by label; the leading 0 only fills the place of label 0, which is not used.
    // The label is not range checked and must be 1 to 7. Label 6, for example, gives length 14 and
    // id 9946.
    static constexpr int32_t kFrames[] = {0, 15, 60, 30, 60, 30, 14, 50};
    return GetEventActionOn(EV_HovercraftAction(), kFrames[label], kEv001CCraftVariant + label);
}
void QueueDunmo(ACTION* action, float speed, uint32_t mode, int32_t link) {
    EV_QueueAction(Dunmo(), action, &g_ev001CDunmoList, speed, mode, link);
}
void QueueCraft(int32_t label, float speed, uint32_t mode, int32_t link) {
    EV_QueueAction(EV_GetHovercraft(), Ev001CH(label), &g_ev001CCraftList, speed, mode, link);
}
void VoiceLine(int32_t voice, int32_t line) {
    EV_PlayVoice(voice);
    Ev001CLine(line);
}
void ToTheEnd(int32_t voice, int32_t line) {
    VoiceLine(voice, line);
    EV_Wait(1);
    EV_WaitVoice();
}

// Sets up everything the other two scenes use: the origin, Dunmo, the frog, the tracked mover and
// the vehicle. It must therefore run first, and whatever it creates has to be released in
// Ev001CEnd.
void Ev001CTheMeeting() {
    g_ev001CFrog = {};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kTorvo);
    EV_CameraPerspective(kEased, 1, 10012);
    Task* torvo = TorvoTask();
    // Read before Torvo is placed and before any call to Ev001CAt. If he has no task or no work
    // data, the origin is zero and the offsets serve as world coordinates.
    g_ev001CAt = torvo != nullptr && torvo->work != nullptr ? torvo->work->position : VECTOR{};
    const Pose start = Ev001CAt(kEv001CTorvoStart), dunmoAt = Ev001CAt(kEv001CDunmoStart),
               frogAt = Ev001CAt(kEv001CFrogAt), tracked = Ev001CAt(kTracked),
               craftAt = Ev001CAt(kEv001CCraft);
    Place(torvo, start);
    EV_ResetCharacter(kTorvo);
    SetAction(torvo, TorvoAction(kEv001CTorvoWatch), TorvoTexList(), 0.7f, kLoop, 16);
    EV_CreateCharacter(kEv001CDunmoSlot, DunmoMain, dunmoAt.x, dunmoAt.y, dunmoAt.z, dunmoAt.ax, dunmoAt.ay,
                       dunmoAt.az);
    EV_CreateObjectFunc(&g_ev001CFrog, EV_CreateFrog, frogAt.x, frogAt.y, frogAt.z, frogAt.ax, frogAt.ay,
                        frogAt.az);
    EV_CreateTrackedMover(tracked.x, tracked.y, tracked.z, tracked.ax, tracked.ay, tracked.az,
                          kEv001CTrackedTurnStep);
    EV_CreateHovercraft(craftAt.x, craftAt.y, craftAt.z, craftAt.ax, craftAt.ay, craftAt.az);
    EV_Wait(1);

    SetBGM(kEv001CBattleTheme);
    // The frog is reached through the handle that was passed to EV_CreateObjectFunc, so this
    // lookup has to come after its creation.
    Task* frog = EV_ObjectOf(&g_ev001CFrog);
    EV_SetGroundMode(frog, 0);
    Place(frog, Ev001CAt(kEv001CFrogAt));
    EV_QueueAction(frog, GetKipoSceneAction(EV_FrogModel(), 30, kFrogVariant), &g_ev001CFrogList, 0.2f, kLoop,
                   0);
    QueueDunmo(D(1, 30), 0.7f, kLoop, 16);
    EV_FrogSetMode(kFrogBothLayers);
    const VECTOR from = Ev001CAt(VECTOR{kEv001CCamera[0].x, kEv001CCamera[0].y, kEv001CCamera[0].z});
    EV_CameraMove(kEased, 0, from.x, from.y, from.z);
    EV_CameraTurn(kLinear, 0, kEv001CCamera[0].ax, kEv001CCamera[0].ay, kEv001CCamera[0].az);
    EV_Wait(10);

    EV_HovercraftSetMode(kEv001CHover);
    // The arrival is one sweep in three legs. The first two waits are one short of their moves,
    // 129 against 130 and 49 against 50, so the next leg is issued just before the last is due to
    // end. The third waits its full 55 because a cut follows.
    CameraGo(kLinear, 130, Ev001CAt(kEv001CCamera[1]));
    EV_CameraPerspective(kLinear, 130, 12743);
    EV_Wait(129);
    CameraGo(kLinear, 50, Ev001CAt(kEv001CCamera[2]));
    EV_Wait(49);
    CameraGo(kLinear, 55, Ev001CAt(kEv001CCamera[3]));
    EV_Wait(55);

    CameraCut(kLinear, Ev001CAt(kEv001CCamera[4]));
    CameraMoveTo(kLinear, 90, Ev001CAt(kEv001CCamera[5]));
    EV_PlayVoice(561);
    // The mouth text differs between the Japanese and English voices, so there is one call for
    // each. EV_StopMouth ends the movement once the voice is over.
    LipsFor(kJapaneseVoices, torvo, "FE");
    LipsFor(kEnglishVoices, torvo, "FBBBD");
    Ev001CLine(0);
    EV_WaitVoice();
    EV_StopMouth(torvo);
    EV_MsgClose();

    CameraCut(kLinear, Ev001CAt(kEv001CCamera[6]));
    CameraMoveTo(kLinear, 110, Ev001CAt(kEv001CCamera[7]));
    EV_Wait(30);
    EV_PlayVoice(565);
    EV_SetMouthText(torvo, "EAADC");
    Ev001CLine(1);
    EV_Wait(50);
    EV_CameraPerspective(kLinear, 1, 9102);
    CameraCut(kLinear, Ev001CAt(kEv001CCamera[8]));
    CameraMoveTo(kLinear, 60, Ev001CAt(kEv001CCamera[9]));
    EV_WaitVoice();
    EV_StopMouth(torvo);
    EV_MsgClose();

    VoiceLine(562, 2);
    QueueTorvoAction(Ev001CT(1, 15), 1.0f, kLoop, 8);
    EV_MsgClose();
    EV_SetAngle(torvo, 0, kEv001CTorvoTurned, 0);
}

// Relies on Torvo, Dunmo and the origin from the first scene. It fetches both tasks again, as no
// task pointers are carried between scenes.
void GrauviksCreature() {
    Task* torvo = TorvoTask();
    Task* dunmo = Dunmo();
    EV_CameraPerspective(kEased, 80, 12743);
    CameraGo(kEased, 60, Ev001CAt(kEv001CCamera[9]));
    VoiceLine(563, 3);
    EV_Wait(60);
    CameraGo(kLinear, 140, Ev001CAt(kEv001CCamera[8]));
    EV_WaitVoice();

    const VECTOR calls = Ev001CAt(kDunmoCalls);
    EV_MoveToPointEx(dunmo, calls.x, calls.y, calls.z, 0.6f, 0.0f);
    ToTheEnd(564, 4);
    EV_MsgClose();

    CameraCut(kLinear, Ev001CAt(kEv001CCamera[10]));
    EV_CameraPerspective(kLinear, 70, 7282);
    CameraMoveTo(kLinear, 70, Ev001CAt(kEv001CCamera[11]));
    VoiceLine(566, 5);
    EV_Wait(60);
    EV_MsgClose();

    // Dunmo's queued actions are dropped before new ones are added. The same is done below before
    // he walks back, since the last action queued for him there is a loop.
    EV_ClearActions(dunmo);
    CameraCut(kLinear, Ev001CAt(kEv001CCamera[12]));
    EV_Wait(1);
    QueueTorvoAction(Ev001CT(2, 15), 0.6f, kLoop, 8);
    EV_PlayVoice(567);
    EV_ShowMsgWait(60, EV_SubtitleLine(&kEv001CSubtitles, 6));
    // A one-time action followed by a looping one: the figure plays the first through and then has
    // something to keep doing until its queue is cleared. Torvo and the vehicle are given actions
    // in the same pattern.
    QueueDunmo(D(2, 40), 0.8f, kOnce, 8);
    QueueDunmo(D(3, 30), 0.8f, kLoop, 0);
    EV_MsgClose();

    CameraGo(kEased, 80, Ev001CAt(kEv001CCamera[13]));
    EV_Wait(20);
    QueueTorvoAction(Ev001CT(3, 15), 0.7f, kOnce, 8);
    QueueTorvoAction(TorvoAction(kEv001CTorvoWatch), 1.0f, kLoop, 8);
    EV_PlayVoice(568);
    EV_SetMouthText(torvo, "FEF");
    Ev001CLine(7);
    EV_Wait(1);
    EV_WaitVoice();
    EV_CameraPerspective(kEased, 40, 12743);
    EV_StopMouth(torvo);
    EV_ClearActions(dunmo);
    const VECTOR back = Ev001CAt(kDunmoBack);
    EV_MoveToPointEx(dunmo, back.x, back.y, back.z, 0.0f, 2.0f);
    EV_MsgClose();
    EV_Wait(10);
}

// Needs the vehicle made in the first scene, and ends with it and Torvo both left in looping
// actions.
void GrauvikGloats() {
    Task* torvo = TorvoTask();
    Task* craft = EV_GetHovercraft();
    EV_CameraPerspective(kEased, 1, 12743);
    CameraCut(kEased, Ev001CAt(kEv001CCamera[14]));
    EV_ClearActions(craft);
    QueueCraft(1, 1.0f, kLoop, 0);
    VoiceLine(569, 8);
    // Dunmo is removed after the cut to the vehicle, and no later step in the scene uses him.
    EV_DeleteCharacter(kEv001CDunmoSlot);
    EV_WaitVoice();

    EV_CameraPerspective(kLinear, 260, 10559);
    CameraGo(kLinear, 260, Ev001CAt(kEv001CCamera[15]));
    EV_PlayVoice(570);
    // The three one-time actions have lengths 60, 30 and 30, so 120 in all at speed 1.0, before
    // label 2 comes round again as the loop.
    QueueCraft(2, 1.0f, kOnce, 8);
    QueueCraft(3, 1.0f, kOnce, 8);
    QueueCraft(3, 1.0f, kOnce, 8);
    QueueCraft(2, 1.0f, kLoop, 8);
    Ev001CLine(9);
    EV_Wait(1);
    EV_WaitVoice();

    VoiceLine(571, 10);
    EV_Wait(1);
    QueueCraft(4, 1.0f, kOnce, 16);
    EV_WaitVoice();

    VoiceLine(572, 11);
    EV_Wait(1);
    // Here the shot is held by the vehicle's actions instead of the voice, with kLongestActions as
    // the upper limit on the wait.
    WaitActionsAtMost(craft, kLongestActions);

    CameraCut(kEased, Ev001CAt(kEv001CCamera[16]));
    CameraMoveTo(kLinear, 40, Ev001CAt(kEv001CCamera[17]));
    // The turn takes 30 while the move takes 40, so the camera has its final angle before it
    // reaches its place. After a wait of 20, halfway through the move, it is sent back towards
    // entry 16.
    EV_CameraTurn(kEased, 30, kEv001CCamera[17].ax, kEv001CCamera[17].ay, kEv001CCamera[17].az);
    EV_CameraPerspective(kLinear, 40, 6372);
    EV_PlayVoice(573);
    EV_SetMouthText(torvo, "FEF");
    Ev001CLine(12);
    QueueTorvoAction(Ev001CT(4, 30), 0.8f, kOnce, 4);
    QueueTorvoAction(Ev001CT(5, 31), 0.8f, kLoop, 4);
    EV_Wait(20);
    CameraGo(kLinear, 50, Ev001CAt(kEv001CCamera[16]));
    EV_Wait(45);

    EV_CameraPerspective(kLinear, 1, 10012);
    CameraCut(kEased, Ev001CAt(kEv001CCamera[18]));
    CameraGo(kLinear, 200, Ev001CAt(kEv001CCamera[19]));
    // Clears what is left from the gloating so that the order starts afresh. Label 4 is used again
    // here, at speed 0.4 instead of the earlier 1.0.
    EV_ClearActions(craft);
    QueueCraft(4, 0.4f, kOnce, 8);
    QueueCraft(5, 1.0f, kOnce, 8);
    QueueCraft(6, 1.3f, kLoop, 6);
    ToTheEnd(574, 13);
    EV_PlayVoice(575);
    Ev001CLine(14);
    EV_WaitVoice();
    QueueCraft(7, 1.0f, kOnce, 6);
    QueueCraft(2, 1.0f, kLoop, 8);
    EV_MsgClose();

    QueueTorvoAction(Ev001CT(6, 15), 0.8f, kLoop, 8);
    VoiceLine(576, 15);
    EV_Wait(45);
    CameraGo(kEased, 40, Ev001CAt(kEv001CCamera[18]));
    EV_MsgClose();
    EV_Wait(20);
    // The move takes 50 and the wait is 70, which leaves the last view standing still for 20
    // before the play phase returns.
    CameraGo(kEased, 50, Ev001CAt(kEv001CCamera[19]));
    EV_Wait(70);
}

// Undoes the setup of Ev001CTheMeeting: camera and control are handed back, then the cast is
// released. After a complete play Dunmo has already been deleted by GrauvikGloats, so that call
// then finds his slot emptied. Torvo is reset but not moved.
void Ev001CEnd() {
    EV_CameraEnd();
    EV_ControlOn();
    EV_ResetCharacter(kTorvo);
    EV_DeleteCharacter(kEv001CDunmoSlot);
    EV_FreeObject(&g_ev001CFrog);
    EV_DeleteTrackedMover();
    EV_DeleteHovercraft();
}

// The scenes run one after another within a single call, each pausing through its waits, so the
// play phase returns only when the last is done. Cleanup belongs to the end phase alone, and other
// phases do nothing.
void ev001C_Main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        Ev001CTheMeeting();
        GrauviksCreature();
        GrauvikGloats();
    } else if (phase == kEventPhaseEnd) {
        Ev001CEnd();
    }
}

} // namespace

// A const object at namespace scope has internal linkage in C++. This extern declaration gives the
// header external linkage, so other source files can refer to it by name.
extern const EventHeader Event001CHeader;
const EventHeader Event001CHeader = {ev001C_Main, kEv001CTexlists};
