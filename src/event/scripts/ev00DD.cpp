// Event 0x0DD, out of a dangerous place in the fortress: the hall shakes and rumbles around Dunmo and the
// frog; he picks himself up, calls the frog and they hurry off as the screen darkens.
#include "content/dunmoeventart.h"
#include "content/fishart.h"
#include "content/modules.h"
#include "data/chartables.h"
#include "event/event.h"
#include "event/eventoverlay.h"
#include "event/eventscript.h"
#include "lib3d/types.h"
#include "sebank.h"
#include "soundqueue.h"
#include "task.h"
#include "taskhandle.h"
#include "vibration.h"

#include <iterator>

namespace {

// Dunmo's number in the character action lists. It is not his slot: the EV_ calls below reach him
// through slot 0.
constexpr int32_t kEv00DDDunmo = 7;
constexpr int32_t kEv00DDStance = 23;
constexpr int32_t kEv00DDGait = 16;
constexpr int32_t kEv00DDSoundBankRow = 81;
constexpr int32_t kRumbleSound = 6;
constexpr int32_t kRumbleVolume = 100;
constexpr int32_t kRumblePriority = 1;
constexpr int32_t kEv00DDVibration = 3;
constexpr VECTOR kEv00DDFrogBeside = {8.0f, 1.5f, 6.0f};
constexpr VECTOR kEv00DDCamera = {14.0f, 16.0f, 40.0f};
constexpr VECTOR kEv00DDFace = {0.0f, 6.0f, 0.0f};
// The rumbles, around him: offsets from where he stands.
constexpr VECTOR kRumbles[] = {{-40.0f, 30.0f, 0.0f},  {40.0f, 20.0f, -20.0f}, {0.0f, 40.0f, -50.0f},
                               {-30.0f, 10.0f, 30.0f}, {30.0f, 35.0f, 30.0f},  {0.0f, 50.0f, 0.0f}};
// Read with the same index as kRumbles, so the two arrays must stay the same length. The loop
// divides by 256: 0x200 gives +2.0 and lifts the aim from 6.0 to 8.0, while -0x180 gives -1.5 and
// drops it to 4.5.
constexpr int32_t kEv00DDShake[] = {0x200, -0x180, 0x160, -0x200, 0x120, -0x100};

const char* const kEv00DDJapanese[] = {"\aUwa! Nanda!?", "\aKoko wa abunai!", "\aGuribo, ike!",
                                       "\aHayaku deru zo!"};
const char* const kEv00DDEnglish[] = {"\aWhoa! What was that!?", "\aIt's dangerous here!", "\aGo, Gribbo!",
                                      "\aLet's get out of here, quick!"};
const char* const kEv00DDFrench[] = {"\aOuah ! C'etait quoi ?!", "\aC'est dangereux ici !",
                                     "\aVas-y, Gribbo !", "\aSortons d'ici, vite !"};
const char* const kEv00DDSpanish[] = {"\aUoh! Que ha sido eso!?", "\aAqui es peligroso!", "\aVamos, Gribbo!",
                                      "\aSalgamos de aqui, rapido!"};
const char* const kEv00DDGerman[] = {"\aWoah! Was war das!?", "\aHier ist es gefaehrlich!", "\aLos, Gribbo!",
                                     "\aNichts wie raus hier!"};
// Sizes the clip and mouth arrays, and is the count given with the subtitles. The text arrays take
// their length from their own contents, so the compiler will not notice a language that is one
// line short.
constexpr int32_t kEv00DDLines = 4;
constexpr EventSubtitleTable kEv00DDSubtitles = {
    {kEv00DDJapanese, kEv00DDEnglish, kEv00DDFrench, kEv00DDSpanish, kEv00DDGerman, nullptr}, kEv00DDLines};
constexpr int32_t kEv00DDClips[kEv00DDLines] = {1363, 1364, 1365, 1366};
constexpr const char* kEv00DDMouthJa[kEv00DDLines] = {"Ua0Aa0a", "Ooaauai0", "Uioie0", "Aaueuo0"};
constexpr const char* kEv00DDMouthEn[kEv00DDLines] = {"Oa0Ao0ao", "Iaeeiee0", "Oio0", "Eeoouoee0i"};

constexpr uint32_t kEv00DDFrogTextures = 4;
TEXNAME g_ev00DDFrogTextures[kEv00DDFrogTextures] = {};
TEXLIST g_ev00DDFrogTexList = {g_ev00DDFrogTextures, kEv00DDFrogTextures};

TaskHandle g_ev00DDFrog;
TaskHandle g_ev00DDFade;
// Its address is what PlaySE3D receives; the value is neither read nor changed here. The six
// rumbles share the one key.
int32_t g_soundOwner = 0; // the rumbles' owner key

void Ev00DDSpeak(Task* dunmo, int32_t line) {
    SpeakSubtitleLine(dunmo, kEv00DDMouthJa[line], kEv00DDMouthEn[line], kEv00DDClips[line], 50,
                      kEv00DDSubtitles, line);
}

// Runs the scene from start to end, pausing in the EV_Wait calls. The handles are emptied first so
// that Ev00DDFinish cannot pick up a task from an earlier run, and the sound bank is loaded well
// before the first rumble needs it.
void Ev00DDPlay() {
    g_ev00DDFrog = TaskHandle{};
    g_ev00DDFade = TaskHandle{};
    LoadSEBank(kEv00DDSoundBankRow);
    EV_AllocSoundSlots(1);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(0);
    Task* dunmo = EV_GetCharacter(0);
    TEXLIST* dunmoTex = GetLinkedTexList("DUNMO");
    // A copy of where he stands at the start, or the origin if there is no Dunmo. Rumbles, frog
    // and exit are measured from this copy, so they do not shift once he walks.
    const VECTOR at = dunmo != nullptr ? dunmo->work->position : VECTOR{0.0f, 0.0f, 0.0f};
    EV_QueueAction(dunmo, CharacterActionListEntry(kEv00DDDunmo, kEv00DDStance), dunmoTex, 1.0f, 1, 0);

    EV_CreateObject(&g_ev00DDFrog, at.x + kEv00DDFrogBeside.x, at.y + kEv00DDFrogBeside.y,
                    at.z + kEv00DDFrogBeside.z, 0, 0, 0);
    EV_Wait(1);
    Task* frog = EV_ObjectOf(&g_ev00DDFrog);
    EV_SetGroundMode(frog, 0);
    EV_QueueAction(frog, GetFrogAction(false), &g_ev00DDFrogTexList, 1.0f, 1, 0);

    EV_CameraMoveRelative(0, 0, dunmo, kEv00DDCamera.x, kEv00DDCamera.y, kEv00DDCamera.z);
    EV_CameraAimEntity(0, 0, dunmo, kEv00DDFace.x, kEv00DDFace.y, kEv00DDFace.z, 0);
    EV_Wait(20);

    // The hall shakes: a rumble at each point, the camera jolted to and fro, the pad buzzing.
    StartVibration(0, kEv00DDVibration);
    for (size_t i = 0; i < std::size(kRumbles); ++i) {
        const VECTOR& r = kRumbles[i];
        PlaySE3D(kRumbleSound, &g_soundOwner, kRumblePriority, kRumbleVolume, at.x + r.x, at.y + r.y,
                 at.z + r.z);
        EV_CameraAimEntity(0, 3, dunmo, kEv00DDFace.x, kEv00DDFace.y + kEv00DDShake[i] / 256.0f,
                           kEv00DDFace.z, kEv00DDShake[i]);
        // The waits alternate 4, 5, 4, 5, 4, 5, which makes 27 frames of shaking besides the
        // spoken line. That line starts after the second rumble, with four still to come.
        EV_Wait(4 + static_cast<int32_t>(i % 2));
        if (i == 1) Ev00DDSpeak(dunmo, 0);
    }
    EV_CameraAimEntity(0, 5, dunmo, kEv00DDFace.x, kEv00DDFace.y, kEv00DDFace.z, 0);
    EV_QueueAction(dunmo, GetDunmoEventAction(DunmoGesture::kDespair), dunmoTex, 0.5f, 0, 10);
    EV_QueueAction(dunmo, CharacterActionListEntry(kEv00DDDunmo, kEv00DDStance), dunmoTex, 1.0f, 1, 16);
    Ev00DDSpeak(dunmo, 1);
    EV_MsgTextOut();
    EV_LookAtEntity(dunmo, frog, 0.0f, 3.0f, 0.0f);
    Ev00DDSpeak(dunmo, 2);
    EV_LookOff(dunmo);

    // The stance queued above was meant to run on, so the queue is emptied before the walk goes
    // in.
    EV_ClearActions(dunmo);
    EV_QueueAction(dunmo, CharacterActionListEntry(kEv00DDDunmo, kEv00DDGait), dunmoTex, 1.0f, 1, 16);
    // Dunmo and the frog both cover 60 units along x and keep their spacing. With at.x = 100 he
    // goes from 100 to 40 and the frog from 108 to 48.
    EV_MoveToPoint(dunmo, at.x - 60.0f, at.y, at.z);
    EV_MoveEntity(frog, at.x + kEv00DDFrogBeside.x, at.y + kEv00DDFrogBeside.y, at.z + kEv00DDFrogBeside.z,
                  at.x - 52.0f, at.y + kEv00DDFrogBeside.y, at.z + kEv00DDFrogBeside.z, 90);
    Ev00DDSpeak(dunmo, 3);
    EV_MsgClose();
    // Forty steps of 1/40 add up to a full fade; the wait of 50 leaves ten frames over.
    g_ev00DDFade = MakeTaskHandle(EV_CreateFade(1.0f / 40.0f, 0.0f, 0.0f, 0.0f, 0.0f));
    EV_Wait(50);
    EV_ClearMove(dunmo);
}

// Undoes what Ev00DDPlay set up. The fade is destroyed only if its handle still leads to a task,
// and Dunmo is reset a frame before the camera and control are given back.
void Ev00DDFinish() {
    StopAllSE();
    EV_StopMovers();
    EV_FreeObject(&g_ev00DDFrog);
    if (Task* fade = TaskFromHandle(g_ev00DDFade)) DestroyTask(fade);
    g_ev00DDFade = TaskHandle{};
    EV_FreeSoundSlots();
    EV_StopVoice();
    EV_ResetCharacter(0);
    EV_Wait(1);
    EV_CameraAimOff();
    EV_CameraEnd();
    EV_ControlOn();
}

// Entry point named in the header. A phase other than play or end does nothing.
void ev00DD(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev00DDPlay();
    else if (phase == kEventPhaseEnd)
        Ev00DDFinish();
}

EventTexlistEntry g_ev00DDTexlists[] = {{"FROG", &g_ev00DDFrogTexList}, {nullptr, nullptr}};

} // namespace

// A const object at namespace scope is private to its file in C++ unless it is first declared
// extern, so this line is what lets other files link to the header.
extern const EventHeader Ev00DDHeader;
const EventHeader Ev00DDHeader = {ev00DD, g_ev00DDTexlists};
