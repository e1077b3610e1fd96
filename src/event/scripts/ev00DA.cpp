// Event 0x0DA, the frog back (after the Cobbrith stage): Gribbo hops back to Dunmo, who holds him up; a
// glitter circles the frog, it glows with its hum and the screen turns white.
#include "content/dunmoeventart.h"
#include "content/fishart.h"
#include "content/modules.h"
#include "data/chartables.h"
#include "event/event.h"
#include "event/eventoverlay.h"
#include "event/eventprops.h"
#include "event/eventscript.h"
#include "lib3d/types.h"
#include "music.h"
#include "player/charext.h"
#include "task.h"
#include "taskhandle.h"

namespace {

constexpr int32_t kEv00DADunmo = 7;
constexpr int32_t kEv00DAStance = 23;
constexpr int32_t kEv00DAMusic = 95;
constexpr int32_t kEv00DAGlowSound = 760;
constexpr VECTOR kEv00DAFrogAt = {0.0f, 7.0f, -5.0f}; // held before his chest
// Where the frog first appears, as an offset from Dunmo. It comes closer in three placings, at z
// -30, -15 and -5, and is raised from 1.5 to 7 with the last.
constexpr VECTOR kFrogHop = {0.0f, 1.5f, -30.0f};
constexpr float kEv00DAOrbitHeight = 6.0f;
constexpr float kGlitterSpeed = 0.03f;

// The glitter's round about the frog (offsets from where it starts).
constexpr ScriptMovePoint kCircle[] = {
    {0, 0, 0, 0, 0.0f, 0.0f, 0.0f},  {0, 0, 0, 0, 4.0f, 1.0f, 4.0f}, {0, 0, 0, 0, 0.0f, 2.0f, 8.0f},
    {0, 0, 0, 0, -4.0f, 3.0f, 4.0f}, {0, 0, 0, 0, 0.0f, 4.0f, 0.0f},
};
// The 5 must equal the number of points in kCircle. They run round a ring of radius 4 whose middle
// lies 4 units along z from the start, rising 1 unit per point, so the glitter ends 4 units above
// where it began.
constexpr ScriptMovePath kCirclePath = {5, kCircle};

const char* const kEv00DAJapanese[] = {"\aGuribo! Modotte kita no ka!", "\aYokatta, yokatta...",
                                       "\aN? Nanda, hikatte iru zo?", "\aUwa-!"};
const char* const kEv00DAEnglish[] = {"\aGribbo! You came back!", "\aThank goodness...",
                                      "\aHm? What's this? You're glowing!", "\aWhoa!"};
const char* const kEv00DAFrench[] = {"\aGribbo ! Tu es revenu !", "\aOuf, quel soulagement...",
                                     "\aHein ? Qu'est-ce que c'est ? Tu brilles !", "\aOuah !"};
const char* const kEv00DASpanish[] = {"\aGribbo! Has vuelto!", "\aMenos mal...",
                                      "\aEh? Que es esto? Estas brillando!", "\aUoh!"};
const char* const kEv00DAGerman[] = {"\aGribbo! Du bist zurueck!", "\aGott sei Dank...",
                                     "\aHm? Was ist das? Du leuchtest ja!", "\aWoah!"};
constexpr int32_t kEv00DALines = 4;
constexpr EventSubtitleTable kEv00DASubtitles = {
    {kEv00DAJapanese, kEv00DAEnglish, kEv00DAFrench, kEv00DASpanish, kEv00DAGerman, nullptr}, kEv00DALines};
// Indexed by line like the texts and the mouth strings, so a new line needs an entry in all of
// them.
constexpr int32_t kEv00DAClips[kEv00DALines] = {1346, 1347, 1348, 1349};
constexpr const char* kEv00DAMouthJa[kEv00DALines] = {"Uio0Ooeiaooa", "Ooaa0ooaa", "N0Aa0iaeiuo", "Ua0"};
constexpr const char* kEv00DAMouthEn[kEv00DALines] = {"Io0Ouaeaa", "Aouee", "M0Ai0Oueoi", "Oa0"};

constexpr uint32_t kEv00DAFrogTextures = 4;
TEXNAME g_ev00DAFrogTextures[kEv00DAFrogTextures] = {};
TEXLIST g_ev00DAFrogTexList = {g_ev00DAFrogTextures, kEv00DAFrogTextures};

TaskHandle g_ev00DAFrog;
// The glitter has a handle of its own because it is a bare task, which Finish destroys itself,
// while the frog is an object released with EV_FreeObject.
TaskHandle g_ev00DAGlitter;

void Ev00DASpeak(Task* dunmo, int32_t line) {
    SpeakSubtitleLine(dunmo, kEv00DAMouthJa[line], kEv00DAMouthEn[line], kEv00DAClips[line], 60,
                      kEv00DASubtitles, line);
}

// The frog put at the offset from Dunmo.
void PutFrog(Task* frog, Task* dunmo, const VECTOR& d) {
    // Without a Dunmo there is nothing to measure from, and the frog stays where it is.
    if (dunmo == nullptr) return;
    const VECTOR& at = dunmo->work->position;
    // Sets the place once and does not tie the frog to Dunmo. The offset is added along the world
    // axes and is not turned by his heading.
    EV_SetPosition(frog, at.x + d.x, at.y + d.y, at.z + d.z);
}

void Ev00DAPlay() {
    g_ev00DAFrog = TaskHandle{};
    g_ev00DAGlitter = TaskHandle{};
    // One sound slot is reserved for the glow. It is slot 0 below, and Finish gives it back.
    EV_AllocSoundSlots(1);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(0);
    SetBGM(kEv00DAMusic);
    Task* dunmo = EV_GetCharacter(0);
    TEXLIST* dunmoTex = GetLinkedTexList("DUNMO");
    EV_QueueAction(dunmo, CharacterActionListEntry(kEv00DADunmo, kEv00DAStance), dunmoTex, 1.0f, 1, 0);

    // Created at the origin and moved to its real place a frame later, once its task can be
    // fetched. Its action is queued after that move.
    EV_CreateObject(&g_ev00DAFrog, 0.0f, 0.0f, 0.0f, 0, 0, 0);
    EV_Wait(1);
    Task* frog = EV_ObjectOf(&g_ev00DAFrog);
    EV_SetGroundMode(frog, 0);
    PutFrog(frog, dunmo, kFrogHop);
    EV_QueueAction(frog, GetFrogAction(true), &g_ev00DAFrogTexList, 1.0f, 1, 0);
    EV_CameraOrbit(0, 300, dunmo, kEv00DAOrbitHeight, 0xF800, 0x0000, 0, 35.0f, 0xF000, 0x6000, 0, 28.0f);
    EV_Wait(40);
    // Half the distance: z goes from -30 to -15 while the height stays at 1.5.
    PutFrog(frog, dunmo, {kFrogHop.x, kFrogHop.y, kFrogHop.z * 0.5f});
    EV_Wait(20);
    PutFrog(frog, dunmo, kEv00DAFrogAt);
    // From here the frog is held, so the action used for hopping, GetFrogAction(true), gives way
    // to the other one.
    EV_QueueAction(frog, GetFrogAction(false), &g_ev00DAFrogTexList, 1.0f, 1, 8);
    Ev00DASpeak(dunmo, 0);
    EV_MsgTextOut();
    EV_QueueAction(dunmo, GetDunmoEventAction(DunmoGesture::kPoint), dunmoTex, 0.5f, 0, 16);
    EV_QueueAction(dunmo, CharacterActionListEntry(kEv00DADunmo, kEv00DAStance), dunmoTex, 1.0f, 1, 16);
    // Puts the frog back before Dunmo's chest after his gesture was queued. PutFrog reads his
    // position afresh, so a shift since the last call is made good.
    PutFrog(frog, dunmo, kEv00DAFrogAt);
    Ev00DASpeak(dunmo, 1);
    EV_MsgTextOut();

    // The frog's position is read below, so a missing frog means no glitter. The handle then stays
    // empty, which Finish allows for.
    if (frog != nullptr) {
        const VECTOR& f = frog->work->position;
        // Starts at the frog's place at this moment. The path is laid from there, so it would not
        // follow the frog if it were moved later.
        g_ev00DAGlitter = MakeTaskHandle(EV_CreateSparklePoint(f.x, f.y, f.z));
        EV_QueuePath(TaskFromHandle(g_ev00DAGlitter), &kCirclePath, kGlitterSpeed, 0);
    }
    EV_PlaySoundSlot(0, kEv00DAGlowSound, 300);
    PutFrog(frog, dunmo, kEv00DAFrogAt);
    Ev00DASpeak(dunmo, 2);
    // White comes up over 60 frames, holds for 30 and has no fade out, so the screen is still
    // white when the hold ends. The last line is spoken while it rises.
    EV_CreateScreenFlash(60, 30, 0);
    Ev00DASpeak(dunmo, 3);
    EV_MsgClose();
    EV_Wait(60);
}

// Releases what Play made, whichever parts it got to. The flash goes before the camera and the
// controls are handed back.
void Ev00DAFinish() {
    EV_CameraFollowOff();
    EV_FreeObject(&g_ev00DAFrog);
    // The handle is turned back into a task first, so a glitter that was never made or is already
    // gone is skipped.
    if (Task* glitter = TaskFromHandle(g_ev00DAGlitter)) DestroyTask(glitter);
    g_ev00DAGlitter = TaskHandle{};
    EV_DeleteScreenFlash();
    EV_FreeSoundSlots();
    EV_StopVoice();
    EV_ResetCharacter(0);
    EV_Wait(1);
    EV_CameraEnd();
    EV_ControlOn();
}

void ev00DA(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev00DAPlay();
    else if (phase == kEventPhaseEnd)
        Ev00DAFinish();
}

// Not const, as it points at a list that is itself writable. The null pair ends it.
EventTexlistEntry g_ev00DATexlists[] = {{"FROG", &g_ev00DAFrogTexList}, {nullptr, nullptr}};

} // namespace

extern const EventHeader Ev00DAHeader;
const EventHeader Ev00DAHeader = {ev00DA, g_ev00DATexlists};
