// Event 0x0E0, the machine in the fortress: Dunmo, the frog at his side, walks round a machine he has
// found, wonders what it does and decides to try it. The screen fades out at the end; he stays where he
// stood.
#include "content/dunmoeventart.h"
#include "content/fishart.h"
#include "content/modules.h"
#include "data/chartables.h"
#include "event/event.h"
#include "event/eventoverlay.h"
#include "event/eventscript.h"
#include "lib3d/types.h"
#include "music.h"
#include "task.h"
#include "taskhandle.h"

namespace {

// Plays one talking scene in two phases, with ev00E0 choosing the phase. The play phase takes the
// camera and the controls, places the frog by Dunmo and ties it to him, then runs four spoken
// lines and starts a fade to black. The frog and the fade are kept as task handles in globals,
// because the end phase is a separate call and has to find them again to remove them before it
// returns camera and control.
constexpr int32_t kEv00E0Dunmo = 7;
constexpr int32_t kEv00E0Stance = 23;
constexpr int32_t kEv00E0Music = 90;
// Used both as the frog's starting offset from Dunmo and as the offset at which it is carried. The
// two must agree, or the frog would jump when the carrying starts.
constexpr VECTOR kEv00E0FrogBeside = {-6.0f, 1.5f, 3.0f};
constexpr float kEv00E0OrbitHeight = 8.0f;
// At 1/60 a frame the fade is full after 60 frames. The last wait of the play phase is 70, so
// about 10 frames of full black remain.
constexpr float kEv00E0FadeStep = 1.0f / 60.0f;

const char* const kEv00E0Japanese[] = {
    "\aNanda, kono kikai wa?",
    "\aBotan ga takusan aru na.",
    "\aGuribo, doo omou?",
    "\aYoshi, tameshite miru ka!",
};
const char* const kEv00E0English[] = {
    "\aWhat's this machine?",
    "\aLots of buttons on it.",
    "\aWhat do you think, Gribbo?",
    "\aAlright, let's give it a try!",
};
const char* const kEv00E0French[] = {
    "\aQu'est-ce que c'est que cette machine ?",
    "\aIl y a plein de boutons.",
    "\aQu'en penses-tu, Gribbo ?",
    "\aBon, essayons-la !",
};
const char* const kEv00E0Spanish[] = {
    "\aQue es esta maquina?",
    "\aTiene un monton de botones.",
    "\aQue te parece, Gribbo?",
    "\aVenga, vamos a probarla!",
};
const char* const kEv00E0German[] = {
    "\aWas ist das fuer eine Maschine?",
    "\aDa sind ja lauter Knoepfe dran.",
    "\aWas meinst du, Gribbo?",
    "\aGut, probieren wir sie aus!",
};
// Subtitles, voice clips and both mouth tables are all indexed by the same line number. A fifth
// line needs an entry in each language and in each of those tables.
constexpr int32_t kEv00E0Lines = 4;
constexpr EventSubtitleTable kEv00E0Subtitles = {
    {kEv00E0Japanese, kEv00E0English, kEv00E0French, kEv00E0Spanish, kEv00E0German, nullptr}, kEv00E0Lines};
constexpr int32_t kEv00E0Clips[kEv00E0Lines] = {1388, 1389, 1390, 1391};
constexpr const char* kEv00E0MouthJa[kEv00E0Lines] = {"Aa0oiaiwa", "Oaaauaau0a", "Uio0oooo", "Ooi0aeieiua"};
constexpr const char* kEv00E0MouthEn[] = {"Aiiaie0", "Ooouoo0i", "Aouiu0Io", "Oai0eiiay"};

constexpr uint32_t kEv00E0FrogTextures = 4;
TEXNAME g_ev00E0FrogTextures[kEv00E0FrogTextures] = {};
TEXLIST g_ev00E0FrogTexList = {g_ev00E0FrogTextures, kEv00E0FrogTextures};

TaskHandle g_ev00E0Frog;
TaskHandle g_ev00E0Fade;

void Ev00E0Speak(Task* dunmo, int32_t line) {
    SpeakSubtitleLine(dunmo, kEv00E0MouthJa[line], kEv00E0MouthEn[line], kEv00E0Clips[line], 60,
                      kEv00E0Subtitles, line);
}

void Ev00E0Play() {
    // The globals outlive a run of the scene, so handles from an earlier run are dropped before
    // the end phase could act on them.
    g_ev00E0Frog = TaskHandle{};
    g_ev00E0Fade = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(0);
    SetBGM(kEv00E0Music);
    Task* dunmo = EV_GetCharacter(0);
    TEXLIST* dunmoTex = GetLinkedTexList("DUNMO");
    EV_QueueAction(dunmo, CharacterActionListEntry(kEv00E0Dunmo, kEv00E0Stance), dunmoTex, 1.0f, 1, 0);
    // A copy of where he stands now, with the origin as the fallback if there is no character.
    const VECTOR at = dunmo != nullptr ? dunmo->work->position : VECTOR{0.0f, 0.0f, 0.0f};

    EV_CreateObject(&g_ev00E0Frog, at.x + kEv00E0FrogBeside.x, at.y + kEv00E0FrogBeside.y,
                    at.z + kEv00E0FrogBeside.z, 0, 0, 0);
    EV_Wait(1);
    Task* frog = EV_ObjectOf(&g_ev00E0Frog);
    EV_SetGroundMode(frog, 0);
    EV_QueueAction(frog, GetFrogAction(false), &g_ev00E0FrogTexList, 1.0f, 1, 0);
    EV_CarryEntity(frog, kEv00E0FrogBeside.x, kEv00E0FrogBeside.y, kEv00E0FrogBeside.z, kEventMoverEndless,
                   dunmo);

    // Round him and the machine: half a turn out from close by.
    EV_CameraOrbit(1, 400, dunmo, kEv00E0OrbitHeight, 0xF000, 0x0000, 0, 30.0f, 0xF400, 0x8000, 0, 45.0f);
    // Only the first three lines are spoken here, each followed by a pause of 30 frames. The
    // fourth comes after the loop because it goes with the pointing gesture.
    for (int32_t line = 0; line < 3; ++line) {
        Ev00E0Speak(dunmo, line);
        EV_MsgTextOut();
        EV_Wait(30);
    }
    EV_QueueAction(dunmo, GetDunmoEventAction(DunmoGesture::kPoint), dunmoTex, 0.5f, 0, 16);
    // Queued behind the gesture, so that he falls back into his stance after pointing.
    EV_QueueAction(dunmo, CharacterActionListEntry(kEv00E0Dunmo, kEv00E0Stance), dunmoTex, 1.0f, 1, 16);
    Ev00E0Speak(dunmo, 3);
    EV_MsgClose();
    g_ev00E0Fade = MakeTaskHandle(EV_CreateFade(kEv00E0FadeStep, 0.0f, 0.0f, 0.0f, 0.0f));
    EV_Wait(70);
}

void Ev00E0Finish() {
    EV_CameraFollowOff();
    EV_StopMovers();
    EV_FreeObject(&g_ev00E0Frog);
    // If play ended before the fade was made, the handle is still the empty one set at the start
    // and there is nothing to destroy.
    if (Task* fade = TaskFromHandle(g_ev00E0Fade)) DestroyTask(fade);
    g_ev00E0Fade = TaskHandle{};
    EV_StopVoice();
    EV_ResetCharacter(0);
    EV_Wait(1);
    EV_CameraEnd();
    EV_ControlOn();
}

void ev00E0(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev00E0Play();
    else if (phase == kEventPhaseEnd)
        Ev00E0Finish();
}

EventTexlistEntry g_ev00E0Texlists[] = {{"FROG", &g_ev00E0FrogTexList}, {nullptr, nullptr}};

} // namespace

// A const object at namespace scope has internal linkage in C++. This extern declaration ahead of
// the definition lets other source files refer to the header.
extern const EventHeader Ev00E0Header;
const EventHeader Ev00E0Header = {ev00E0, g_ev00E0Texlists};
