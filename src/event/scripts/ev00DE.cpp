// Event 0x0DE, the frog seized: the antagonist arrives over the lake in his hovercraft, the water creature
// rises and draws the Glinders out of Gribbo, transforms, and carries the frog off; Torvo runs up and
// promises Dunmo to get the frog back. It has no story start of its own; whatever starts it gives the
// pads back afterwards, since its end leaves them off and leaves Dunmo where the scene put him.
#include "characters/players.h"
#include "content/dunmoeventart.h"
#include "content/modules.h"
#include "data/chartables.h"
#include "event/event.h"
#include "event/eventfrog.h"
#include "event/eventhovercraft.h"
#include "event/eventmover.h"
#include "event/eventnyru.h"
#include "event/eventoverlay.h"
#include "event/eventprops.h"
#include "event/eventscript.h"
#include "gamestate.h"
#include "lib3d/types.h"
#include "music.h"
#include "render/texlist.h"
#include "sebank.h"
#include "task.h"
#include "taskhandle.h"

namespace {

constexpr int32_t kEv00DEDunmo = 7;
constexpr int32_t kEv00DEStance = 23;
// Torvo's slot for this scene. Creation, the speaker table and the cleanup list share it, so a
// change here carries through to them.
constexpr int32_t kEv00DETorvoSlot = 5;
constexpr int32_t kCleanedSlots[] = {3, 4, kEv00DETorvoSlot};
constexpr int32_t kEv00DESoundBankRow = 112;
constexpr int32_t kEv00DESoundSlots = 4;
constexpr int32_t kEv00DESpeakers = -1; // the antagonist, from his craft: no mouth is drawn
// The view the scene comes back to after a close-up. Ev00DEFinish sets it as well, so ending in
// the middle of a close-up does not leave the narrow view behind.
constexpr int32_t kEv00DENormalView = 12743;
// Where the frog sits until it is carried off. The Glinder's departure, the first light rays and
// the frog's own last move start from this point too, so moving it moves them together.
constexpr VECTOR kEv00DEFrogAt = {51.2f, 748.5f, -463.0f};
constexpr VECTOR kDunmoAt = {62.5f, 747.5f, -456.6f};
constexpr VECTOR kEv00DECraftAt = {77.4f, 825.8f, -429.1f};
constexpr VECTOR kCreatureAt = {5.3f, 745.0f, -500.7f};
constexpr VECTOR kEv00DERays = {-35.4f, 791.2f, -523.9f};
constexpr uint32_t kEv00DERayColours[2] = {0xFFFFFFE0u, 0x60C0E0FFu};

const char* const kEv00DEJapanese[] = {
    "\aFuhahaha! Mitsuketa zo, Glinder!",
    "\aSono kaeru no naka ni aru no wa wakatte iru.",
    "\aSaa, Nyru yo! Sono kaeru kara Glinder o ubae!",
    "\aMiro! Kore ga Nyru no atarashii sugata da!",
    "\aGlinder no chikara wa subete watashi no mono!",
    "\aSono kaeru mo moratte iku zo!",
    "\aOi, daijoobu ka!?",
    "\aGuribo ga... Guribo ga tsurete ikareta...",
    "\aAitsu no shiwaza ka... yurusenee.",
    "\aOra no taisetsu na tomodachi na n da...",
    "\aShinpai suru na. Ore ga torikaeshite kuru.",
    "\aHontoo ka!?",
    "\aAa, yakusoku da.",
    "\aTanomu... Guribo o tasukete kure!",
    "\aMakasetoke!",
    "\aJaa na, sugu modoru kara!",
};
const char* const kEv00DEEnglish[] = {
    "\aHa ha ha! At last, the Glinders!",
    "\aI know they're inside that frog.",
    "\aNow, Nyru! Take the Glinders from that frog!",
    "\aBehold! This is Nyru's new form!",
    "\aThe Glinders' power is all mine!",
    "\aAnd I'll take that frog too!",
    "\aHey, are you all right!?",
    "\aGribbo... they took Gribbo...",
    "\aSo this is his doing... I won't forgive him.",
    "\aHe's my dearest friend...",
    "\aDon't worry. I'll get him back.",
    "\aReally!?",
    "\aYeah, I promise.",
    "\aPlease... save Gribbo!",
    "\aLeave it to me!",
    "\aSee you, I'll be right back!",
};
const char* const kEv00DEFrench[] = {
    "\aHa ha ha ! Enfin, les Glinders !",
    "\aJe sais qu'ils sont dans cette grenouille.",
    "\aAllez, Nyru ! Prends-lui les Glinders !",
    "\aContemplez la nouvelle forme de Nyru !",
    "\aLe pouvoir des Glinders est a moi !",
    "\aEt j'emporte aussi la grenouille !",
    "\aHe, ca va !?",
    "\aGribbo... ils ont emmene Gribbo...",
    "\aC'est donc lui... je ne lui pardonnerai pas.",
    "\aC'est mon meilleur ami...",
    "\aNe t'en fais pas. Je vais le ramener.",
    "\aC'est vrai !?",
    "\aOui, promis.",
    "\aJe t'en prie... sauve Gribbo !",
    "\aCompte sur moi !",
    "\aA plus, je reviens vite !",
};
const char* const kEv00DESpanish[] = {
    "\aJa, ja, ja! Por fin, los Glinders!",
    "\aSe que estan dentro de esa rana.",
    "\aVamos, Nyru! Quitale los Glinders!",
    "\aContemplad la nueva forma de Nyru!",
    "\aEl poder de los Glinders es mio!",
    "\aY tambien me llevo a la rana!",
    "\aEh, estas bien!?",
    "\aGribbo... se han llevado a Gribbo...",
    "\aAsi que ha sido el... no se lo perdonare.",
    "\aEs mi mejor amigo...",
    "\aNo te preocupes. Yo lo traere de vuelta.",
    "\aDe verdad!?",
    "\aSi, te lo prometo.",
    "\aPor favor... salva a Gribbo!",
    "\aDejamelo a mi!",
    "\aHasta luego, vuelvo enseguida!",
};
const char* const kEv00DEGerman[] = {
    "\aHa ha ha! Endlich, die Glinder!",
    "\aIch weiss, dass sie in dem Frosch stecken.",
    "\aLos, Nyru! Nimm dem Frosch die Glinder ab!",
    "\aSeht her! Das ist Nyrus neue Gestalt!",
    "\aDie Macht der Glinder gehoert mir!",
    "\aUnd den Frosch nehme ich auch mit!",
    "\aHe, alles in Ordnung!?",
    "\aGribbo... sie haben Gribbo mitgenommen...",
    "\aDas war also er... das verzeihe ich ihm nie.",
    "\aEr ist mein bester Freund...",
    "\aKeine Sorge. Ich hole ihn zurueck.",
    "\aWirklich!?",
    "\aJa, versprochen.",
    "\aBitte... rette Gribbo!",
    "\aVerlass dich auf mich!",
    "\aBis gleich, ich bin bald zurueck!",
};
constexpr int32_t kEv00DELines = 16;
constexpr EventSubtitleTable kEv00DESubtitles = {
    {kEv00DEJapanese, kEv00DEEnglish, kEv00DEFrench, kEv00DESpanish, kEv00DEGerman, nullptr}, kEv00DELines};
// The clip of each line: the exulting lines 3 and 4 have each other's clip numbers (1371 plays first).
constexpr int32_t kEv00DEClips[kEv00DELines] = {1367, 1368, 1369, 1371, 1370, 1372, 1373, 1374,
                                                1375, 1376, 1377, 1378, 1379, 1380, 1381, 1382};
constexpr int32_t kSpeaker[kEv00DELines] = {kEv00DESpeakers,  kEv00DESpeakers,
                                            kEv00DESpeakers,  kEv00DESpeakers,
                                            kEv00DESpeakers,  kEv00DESpeakers,
                                            kEv00DETorvoSlot, 0,
                                            kEv00DETorvoSlot, 0,
                                            kEv00DETorvoSlot, 0,
                                            kEv00DETorvoSlot, 0,
                                            kEv00DETorvoSlot, kEv00DETorvoSlot};
// The null entries match the negative speakers. Ev00DESpeak tests this table alone before using
// both, so a line must be null in both mouth tables or in neither.
constexpr const char* kEv00DEMouthJa[kEv00DELines] = {
    nullptr,         nullptr,          nullptr,          nullptr,
    nullptr,         nullptr,          "Oi0aiooua",      "Uioa0Uioaueeiaea",
    "Aiuoiaaa0uuee", "Oaoaieuaooaiaa", "Iaiuua0oeaoiae", "Ooa",
    "Aa0auoua",      "Aou0Uioouaeeue", "Aaeoe",          "Jaa0uuoouaa"};
constexpr const char* kEv00DEMouthEn[kEv00DELines] = {
    nullptr,       nullptr,    nullptr,     nullptr, nullptr,  nullptr,   "Eaeooaii", "Io0eoioo",
    "Oiiioi0aoii", "Eiaeeeeo", "Ooo0aeiaa", "Eai",   "Ea0aoi", "Ee0aeio", "Eeiooe",   "Eeu0aieaa"};

// Room for four textures in each of the five lists below; the same constant sizes the arrays and
// fills in the counts, which keeps the two in step.
constexpr uint32_t kEv00DEListTextures = 4;
TEXNAME g_yellowTextures[kEv00DEListTextures] = {};
TEXLIST g_yellowTexList = {g_yellowTextures, kEv00DEListTextures};
TEXNAME g_ev00DESkyTextures[kEv00DEListTextures] = {};
TEXLIST g_skyTexList = {g_ev00DESkyTextures, kEv00DEListTextures};
// The scene's calls do not pass this list or the creature's. They are tied to their texture names
// through g_ev00DETexlists.
TEXNAME g_ev00DECraftTextures[kEv00DEListTextures] = {};
TEXLIST g_craftTexList = {g_ev00DECraftTextures, kEv00DEListTextures};
TEXNAME g_creatureTextures[kEv00DEListTextures] = {};
TEXLIST g_creatureTexList = {g_creatureTextures, kEv00DEListTextures};
TEXNAME g_ev00DEShapeFrogTextures[kEv00DEListTextures] = {};
TEXLIST g_ev00DEShapeFrogTexList = {g_ev00DEShapeFrogTextures, kEv00DEListTextures};

// Play fills these handles and Ev00DEFinish releases them. They live at file scope because the two
// phases are separate calls and share no locals.
TaskHandle g_ev00DEFrog;
TaskHandle g_yellow;
TaskHandle g_ev00DESky;
TaskHandle g_ev00DEFade;

void Ev00DESpeak(int32_t line, int32_t hold) {
    Task* speaker = kSpeaker[line] >= 0 ? EV_GetCharacter(kSpeaker[line]) : nullptr;
    if (kEv00DEMouthJa[line] != nullptr)
        EV_SetMouthText(speaker, EV_PickMouth(kEv00DEMouthJa[line], kEv00DEMouthEn[line]));
    EV_PlayVoice(kEv00DEClips[line]);
    EV_ShowMsgWait(hold, EV_SubtitleLine(kEv00DESubtitles, line));
    EV_WaitVoice();
    EV_StopMouth(speaker);
}

// Jumps the camera to a new place and angle with zero durations. The old aim is switched off
// first, since an aim still following something would work against the angles given here. The view
// set by EV_CameraPerspective is left as it was.
void Ev00DECut(float x, float y, float z, int32_t ax, int32_t ay) {
    EV_CameraAimOff();
    EV_CameraMove(0, 0, x, y, z);
    EV_CameraTurn(0, 0, ax, ay, 0);
}

// Shows the rays for the given number of frames and holds up the scene meanwhile. Movements
// started before the call carry on during it. EV_DeleteLightRays takes no argument, so there is no
// choosing between two sets of rays.
void Ev00DERays(const VECTOR& at, int32_t frames) {
    EV_CreateLightRays(at.x, at.y, at.z, 3, 10, 0.4f, 2.0f, kEv00DERayColours, 0);
    EV_Wait(frames);
    EV_DeleteLightRays();
}

// Plays the six stages in order, with the waits as the only timing between them. Most movements
// are started and left running, so a wait usually has to match the duration given to the call
// before it. Characters, props and craft are made in stage 1 and reused later.
void Ev00DEPlay() {
    g_ev00DEFrog = TaskHandle{};
    g_yellow = TaskHandle{};
    g_ev00DESky = TaskHandle{};
    g_ev00DEFade = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    LoadSEBank(kEv00DESoundBankRow);
    EV_AllocSoundSlots(kEv00DESoundSlots);

    // 1. The shore of the lake: Dunmo and his frog; Torvo parked out of sight; the craft overhead.
    EV_ResetCharacter(0);
    Task* dunmo = EV_GetCharacter(0);
    TEXLIST* dunmoTex = GetLinkedTexList("DUNMO");
    // Torvo is made now, although he first appears in stage 6. After one frame he is moved to a
    // parking place, and stage 6 merely has to position him.
    Task* torvo = EV_CreateCharacter(kEv00DETorvoSlot, TorvoMain, 185.0f, 766.0f, -199.0f, 0, 0, 0);
    EV_Wait(1);
    EV_SetPosition(torvo, -169.7f, 594.0f, -809.4f);
    EV_CreateObject(&g_yellow, 4.8f, 740.5f, -440.6f, 0, 0, 0);
    EV_CreateObject(&g_ev00DESky, 2.8f, 740.5f, -440.6f, 0, 0, 0);
    // Made through EV_CreateFrog, unlike the two Glinders, because the scene later uses
    // EV_FrogModel and EV_FrogSetMode, which take no task and work on this frog.
    EV_CreateObjectFunc(&g_ev00DEFrog, EV_CreateFrog, kEv00DEFrogAt.x, kEv00DEFrogAt.y, kEv00DEFrogAt.z, 0, 0,
                        0);
    EV_Wait(1);
    Task* frog = EV_ObjectOf(&g_ev00DEFrog);
    Task* yellow = EV_ObjectOf(&g_yellow);
    Task* sky = EV_ObjectOf(&g_ev00DESky);
    // The frog and both Glinders are moved by explicit heights, the frog up to 773 in stage 5, so
    // their ground mode is set to 0 before any of that starts.
    EV_SetGroundMode(frog, 0);
    EV_SetShadowSize(frog, 0.6f);
    EV_SetGroundMode(yellow, 0);
    EV_SetGroundMode(sky, 0);
    EV_QueueAction(yellow, GetGlinderAction(), &g_yellowTexList, 1.0f, 1, 0);
    EV_QueueAction(sky, GetGlinderAction(), &g_skyTexList, 1.0f, 1, 0);
    PlaceFacing(dunmo, kDunmoAt, 0xC000);
    EV_QueueAction(dunmo, CharacterActionListEntry(kEv00DEDunmo, kEv00DEStance), dunmoTex, 1.0f, 1, 0);
    EV_CreateHovercraft(kEv00DECraftAt.x, kEv00DECraftAt.y, kEv00DECraftAt.z, 0, 0, 0);
    EV_Wait(3);
    EV_CreateNyruB(kCreatureAt.x, kCreatureAt.y, kCreatureAt.z, 0, 26624, 0, 80);
    EV_CreateTrackedMover(-321.0f, 592.5f, -289.85f, 0, 0, 0, 0);
    EV_TrackedObjectMode8();
    SetBGM(40);
    // Slot 1 holds this sound at volume 20 until stage 3 gives the same slot to 1333 at 110. Slot
    // 2 is kept for the carrying off.
    EV_PlaySoundSlot(1, 1337, 0);
    EV_SoundSlotVolume(1, 20, 0);
    EV_SoundSlotPan(1, 20, 0);

    Ev00DECut(110.0f, 770.0f, -400.0f, 63000, 0xA000);
    // A glide of 150 followed by a wait of 150, so the next cut comes just as the camera arrives.
    EV_CameraMove(1, 150, 90.0f, 760.0f, -420.0f);
    EV_Wait(150);
    Ev00DECut(70.0f, 752.0f, -440.0f, 64000, 0x9000);
    EV_CameraAimEntity(0, 0, frog, 0.0f, 2.0f, 0.0f, 0);
    EV_Wait(120);
    EV_CameraAimEntity(0, 60, EV_GetHovercraft(), 0.0f, 0.0f, 0.0f, 0);
    EV_Wait(90);
    Ev00DECut(20.0f, 760.0f, -470.0f, 63500, 0x6000);
    // No task for the creature is kept here, so the camera aims at a fixed point 8 above the spot
    // where it was made.
    EV_CameraAimPoint(0, 0, kCreatureAt.x, kCreatureAt.y + 8.0f, kCreatureAt.z, 0);
    EV_Wait(90);

    // 2. The antagonist speaks while his craft comes down and turns.
    EV_HovercraftMoveTurn(11.0f, 765.0f, -411.0f, 0, -22016, 0, 100, 0);
    EV_CameraAimEntity(0, 30, EV_GetHovercraft(), 0.0f, 0.0f, 0.0f, 0);
    Ev00DESpeak(0, 60);
    EV_Wait(10);
    EV_HovercraftSetMode(5);
    EV_CameraAimEntity(0, 30, frog, 0.0f, 2.0f, 0.0f, 0);
    Ev00DESpeak(1, 60);
    // Puts the second Glinder near the craft's stopping point, 16 above it, ready for the path it
    // takes in stage 3.
    EV_SetPosition(sky, 18.5f, 781.0f, -415.4f);
    Ev00DESpeak(2, 60);
    EV_MsgTextOut();

    // 3. The frog grows restless; the Glinders leave it; the creature transforms.
    OBJECT* frogModel = EV_FrogModel();
    MOTION* hop = GetFrogHopMotion(frogModel);
    // The same hop three times, faster each time, for 20 frames apiece. Without the clear, the new
    // speed would queue up behind the hop already playing instead of replacing it.
    for (float speed : {1.8f, 3.3f, 4.0f}) {
        EV_ClearActions(frog);
        EV_QueueMotion(frog, frogModel, hop, &g_ev00DEShapeFrogTexList, speed, 0, 0);
        EV_Wait(20);
    }
    // Three frog modes of 20 frames each. The last one, 0, stays in force until stage 5 sets mode
    // 2.
    for (int32_t kind : {1, 6, 0}) {
        EV_FrogSetMode(kind);
        EV_Wait(20);
    }
    // The Glinder has been waiting elsewhere, so it is first put exactly on the frog. It then
    // drifts less than 4 units in 110 frames while the rays shine for the same 110, and its path
    // is queued once both are done.
    EV_SetPosition(yellow, kEv00DEFrogAt.x, kEv00DEFrogAt.y, kEv00DEFrogAt.z);
    EV_MoveEntity(yellow, kEv00DEFrogAt.x, kEv00DEFrogAt.y, kEv00DEFrogAt.z, 49.11f, 748.35f, -466.0f, 110);
    Ev00DERays({kEv00DEFrogAt.x, kEv00DEFrogAt.y + 2.0f, kEv00DEFrogAt.z}, 110);
    EV_QueuePath(yellow, GetGlinderPath(0), 0.08f, 0);
    EV_CameraAimEntity(0, 20, yellow, 0.0f, 0.0f, 0.0f, 0);
    EV_Wait(60);
    EV_QueuePath(sky, GetGlinderPath(1), 0.25f, 0);
    EV_CameraAimEntity(0, 20, sky, 0.0f, 0.0f, 0.0f, 0);
    EV_Wait(60);
    EV_PlaySoundSlot(1, 1333, 0);
    EV_SoundSlotVolume(1, 110, 0);
    EV_SoundSlotPan(1, -30, 0);
    SetBGM(37);
    Ev00DERays(kCreatureAt, 30);
    EV_Wait(10);
    Ev00DERays(kCreatureAt, 30);
    // The step is so small that the white tint practically stays at 0.3: 40 frames add 0.0008. It
    // lies over the picture while the Glinders and the first creature are removed and the new
    // shape is put in place.
    g_ev00DEFade = MakeTaskHandle(EV_CreateFade(0.00002f, 0.3f, 1.0f, 1.0f, 1.0f));
    EV_Wait(40);
    EV_FreeObject(&g_yellow);
    EV_FreeObject(&g_ev00DESky);
    EV_DeleteNyruB();
    // The x is negated, so the new shape stands at -5.3 where the first creature stood at 5.3. The
    // camera aim at the start of stage 4 negates it too; the two must be changed together.
    EV_TrackedMoverSetPosition(-kCreatureAt.x, kCreatureAt.y, kCreatureAt.z);
    EV_TrackedObjectMode9();
    // Thirty steps of -0.01 take the tint from 0.3 to 0. The step is then set to 0 so that it
    // rests there, and the same fade is used again in stage 5.
    EV_SetFadeStep(TaskFromHandle(g_ev00DEFade), -0.01f);
    EV_Wait(30);
    EV_SetFadeStep(TaskFromHandle(g_ev00DEFade), 0.0f);

    // 4. The antagonist exults; Dunmo reacts.
    Ev00DECut(40.0f, 770.0f, -440.0f, 62000, 0x7000);
    EV_CameraAimPoint(0, 0, -kCreatureAt.x, kCreatureAt.y + 10.0f, kCreatureAt.z, 0);
    Ev00DESpeak(3, 60);
    Ev00DESpeak(4, 60);
    Ev00DESpeak(5, 60);
    EV_MsgTextOut();
    EV_CameraAimEntity(0, 20, dunmo, 0.0f, 5.0f, 0.0f, 0);
    EV_QueueAction(dunmo, GetDunmoEventAction(DunmoGesture::kDespair), dunmoTex, 0.5f, 0, 16);
    EV_QueueAction(dunmo, CharacterActionListEntry(kEv00DEDunmo, kEv00DEStance), dunmoTex, 1.0f, 1, 16);
    // Narrows the view over the same 100 frames that are waited for. Stage 5 has to restore it by
    // hand before it turns to the frog.
    EV_CameraPerspective(0, 100, 9466);
    EV_Wait(100);

    // 5. The frog is carried off.
    EV_CameraPerspective(0, 0, kEv00DENormalView);
    EV_CameraAimEntity(0, 10, frog, 0.0f, 2.0f, 0.0f, 0);
    EV_MoveEntity(frog, kEv00DEFrogAt.x, kEv00DEFrogAt.y, kEv00DEFrogAt.z, 2.8f, 773.0f, -486.0f, 130);
    EV_Wait(130);
    EV_ClearActions(frog);
    EV_QueueMotion(frog, frogModel, hop, &g_ev00DEShapeFrogTexList, 0.5f, 1, 10);
    EV_FrogSetMode(2);
    EV_PlaySE(6, 60, 0, 0);
    EV_Wait(20);
    EV_PlaySE(6, 90, 0, 0);
    Task* fade = TaskFromHandle(g_ev00DEFade);
    EV_SetFadeColor(fade, 0.6f, 0.6f, 1.0f);
    EV_SetFadeAlpha(fade, 0.3f);
    // Created directly and not through Ev00DERays, because the sound, the tint and the frog's
    // removal all have to happen while these rays are up.
    EV_CreateLightRays(kEv00DERays.x, kEv00DERays.y, kEv00DERays.z, 3, 10, 0.4f, 2.0f, kEv00DERayColours, 0);
    EV_PlaySoundSlot(2, 1334, 0);
    EV_SoundSlotVolume(2, 128, 0);
    EV_SoundSlotPan(2, 20, 0);
    EV_Wait(40);
    EV_SetFadeColor(fade, 1.0f, 1.0f, 0.95f);
    // From 0.3, 45 steps of 0.015 bring the tint to 0.975. The frog and the rays are removed
    // behind it, then 20 steps of -0.05 are enough to clear the screen.
    EV_SetFadeStep(fade, 0.015f);
    EV_Wait(45);
    // The local frog pointer must not be used after this point.
    EV_FreeObject(&g_ev00DEFrog);
    EV_DeleteLightRays();
    EV_SetFadeStep(fade, -0.05f);
    EV_Wait(20);

    // 6. Torvo arrives and promises to get the frog back.
    Ev00DECut(90.0f, 756.0f, -440.0f, 64000, 0xB000);
    EV_SetPosition(torvo, 171.6f, 747.0f, -397.4f);
    EV_CameraAimEntity(0, 0, torvo, 0.0f, 5.0f, 0.0f, 0);
    SetBGM(94);
    EV_QueueAction(torvo, CharacterActionListEntry(kCharacterTorvo, 1), GetCharacterTexList(kCharacterTorvo),
                   1.0f, 1, 10);
    EV_MoveToPointEx(torvo, 70.6f, 747.0f, -477.0f, 1.6f, 0.1f);
    // A fixed wait, after which the move is cleared whether or not Torvo has reached the point. A
    // change to his start, his target or the 1.6 calls for a new look at the 70.
    EV_Wait(70);
    EV_PlaySE(18, 100, 0, 0);
    EV_ClearMove(torvo);
    EV_LookAtEntity(torvo, dunmo, 0.0f, 4.0f, 0.0f);
    EV_LookAtEntity(dunmo, torvo, 0.0f, 4.0f, 0.0f);
    constexpr int32_t kViews[] = {
        7282, 9648, 10923, 12561, 9648, 10923, 7282, 12561, 9648, 10923, kEv00DENormalView};
    // These lines all have a real slot as speaker, so the camera can aim at whoever is talking.
    // The antagonist's lines could not go through this loop.
    for (int32_t line = 6; line <= 14; ++line) {
        EV_CameraPerspective(0, 0, kViews[line - 6]);
        EV_CameraAimEntity(0, 0, EV_GetCharacter(kSpeaker[line]), 0.0f, 5.0f, 0.0f, 0);
        Ev00DESpeak(line, 40);
    }
    EV_CameraPerspective(0, 0, kViews[9]);
    EV_LookOff(torvo);
    EV_MoveToPoint(torvo, -89.5f, 766.5f, -520.3f);
    Ev00DESpeak(15, 40);
    EV_CameraPerspective(0, 0, kViews[10]);
    EV_MsgClose();
    EV_Wait(60);
    EV_LookOff(dunmo);
}

// Control stays off and Dunmo stays where the scene left him: what starts the scene decides what follows.
void Ev00DEFinish() {
    // Controls are cleared before the slot is deleted, while there is still a character to clear
    // them from.
    for (int32_t slot : kCleanedSlots) {
        EV_ClearAllControls(EV_GetCharacter(slot));
        EV_DeleteCharacter(slot);
    }
    EV_StopMovers();
    EV_FreeObject(&g_ev00DEFrog);
    EV_FreeObject(&g_yellow);
    EV_FreeObject(&g_ev00DESky);
    EV_DeleteHovercraft();
    // Play deletes the rays and the first creature itself along the way. Repeating those calls
    // here means the cleanup does not depend on how far Play got.
    EV_DeleteLightRays();
    if (Task* fade = TaskFromHandle(g_ev00DEFade)) DestroyTask(fade);
    g_ev00DEFade = TaskHandle{};
    EV_DeleteTrackedMover();
    EV_DeleteNyruB();
    EV_FreeSoundSlots();
    EV_ResetCharacter(0);
    EV_StopVoice();
    EV_CameraAimOff();
    EV_CameraPerspective(0, 0, kEv00DENormalView);
    EV_CameraEnd();
    EV_Wait(1);
}

// Entry point named in the header: play runs the six stages, end runs the cleanup, and other
// phases are ignored.
void ev00DE(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev00DEPlay();
    else if (phase == kEventPhaseEnd)
        Ev00DEFinish();
}

// Pairs each texture name with the list that receives it; the null pair marks the end and must
// stay last.
EventTexlistEntry g_ev00DETexlists[] = {
    {"M_JQ_YELLOW", &g_yellowTexList},         {"M_JQ_SKY", &g_skyTexList},
    {"EV_HOVRIK0", &g_craftTexList},           {"NYRU4_COMMON", &g_creatureTexList},
    {"SHAPE_FROG", &g_ev00DEShapeFrogTexList}, {nullptr, nullptr}};

} // namespace

// Gives the const header external linkage, without which it would be visible in this file alone.
extern const EventHeader Ev00DEHeader;
const EventHeader Ev00DEHeader = {ev00DE, g_ev00DETexlists};
