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

constexpr int32_t kDunmo = 7;
constexpr int32_t kStance = 23;
constexpr int32_t kMusic = 90;
constexpr VECTOR kFrogBeside = {-6.0f, 1.5f, 3.0f};
constexpr float kOrbitHeight = 8.0f;
constexpr float kFadeStep = 1.0f / 60.0f;

const char* const kJapanese[] = {
    "\aNanda, kono kikai wa?",
    "\aBotan ga takusan aru na.",
    "\aGuribo, doo omou?",
    "\aYoshi, tameshite miru ka!",
};
const char* const kEnglish[] = {
    "\aWhat's this machine?",
    "\aLots of buttons on it.",
    "\aWhat do you think, Gribbo?",
    "\aAlright, let's give it a try!",
};
const char* const kFrench[] = {
    "\aQu'est-ce que c'est que cette machine ?",
    "\aIl y a plein de boutons.",
    "\aQu'en penses-tu, Gribbo ?",
    "\aBon, essayons-la !",
};
const char* const kSpanish[] = {
    "\aQue es esta maquina?",
    "\aTiene un monton de botones.",
    "\aQue te parece, Gribbo?",
    "\aVenga, vamos a probarla!",
};
const char* const kGerman[] = {
    "\aWas ist das fuer eine Maschine?",
    "\aDa sind ja lauter Knoepfe dran.",
    "\aWas meinst du, Gribbo?",
    "\aGut, probieren wir sie aus!",
};
constexpr int32_t kLines = 4;
constexpr EventSubtitleTable kSubtitles = {{kJapanese, kEnglish, kFrench, kSpanish, kGerman, nullptr},
                                           kLines};
constexpr int32_t kClips[kLines] = {1388, 1389, 1390, 1391};
constexpr const char* kMouthJa[kLines] = {"Aa0oiaiwa", "Oaaauaau0a", "Uio0oooo", "Ooi0aeieiua"};
constexpr const char* kMouthEn[] = {"Aiiaie0", "Ooouoo0i", "Aouiu0Io", "Oai0eiiay"};

constexpr uint32_t kFrogTextures = 4;
TEXNAME g_frogTextures[kFrogTextures] = {};
TEXLIST g_frogTexList = {g_frogTextures, kFrogTextures};

TaskHandle g_frog;
TaskHandle g_fade;

void Speak(Task* dunmo, int32_t line) {
    EV_SetMouthText(dunmo, EV_PickMouth(kMouthJa[line], kMouthEn[line]));
    EV_PlayVoice(kClips[line]);
    EV_ShowMsgWait(60, EV_SubtitleLine(kSubtitles, line));
    EV_WaitVoice();
    EV_StopMouth(dunmo);
}

void Play() {
    g_frog = TaskHandle{};
    g_fade = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(0);
    SetBGM(kMusic);
    Task* dunmo = EV_GetCharacter(0);
    TEXLIST* dunmoTex = GetLinkedTexList("DUNMO");
    EV_QueueAction(dunmo, CharacterActionListEntry(kDunmo, kStance), dunmoTex, 1.0f, 1, 0);
    const VECTOR at = dunmo != nullptr ? dunmo->work->position : VECTOR{0.0f, 0.0f, 0.0f};

    EV_CreateObject(&g_frog, at.x + kFrogBeside.x, at.y + kFrogBeside.y, at.z + kFrogBeside.z, 0, 0, 0);
    EV_Wait(1);
    Task* frog = EV_ObjectOf(&g_frog);
    EV_SetGroundMode(frog, 0);
    EV_QueueAction(frog, GetFrogAction(false), &g_frogTexList, 1.0f, 1, 0);
    EV_CarryEntity(frog, kFrogBeside.x, kFrogBeside.y, kFrogBeside.z, kEventMoverEndless, dunmo);

    // Round him and the machine: half a turn out from close by.
    EV_CameraOrbit(1, 400, dunmo, kOrbitHeight, 0xF000, 0x0000, 0, 30.0f, 0xF400, 0x8000, 0, 45.0f);
    for (int32_t line = 0; line < 3; ++line) {
        Speak(dunmo, line);
        EV_MsgTextOut();
        EV_Wait(30);
    }
    EV_QueueAction(dunmo, GetDunmoEventAction(DunmoGesture::Point), dunmoTex, 0.5f, 0, 16);
    EV_QueueAction(dunmo, CharacterActionListEntry(kDunmo, kStance), dunmoTex, 1.0f, 1, 16);
    Speak(dunmo, 3);
    EV_MsgClose();
    g_fade = MakeTaskHandle(EV_CreateFade(kFadeStep, 0.0f, 0.0f, 0.0f, 0.0f));
    EV_Wait(70);
}

void Finish() {
    EV_CameraFollowOff();
    EV_StopMovers();
    EV_FreeObject(&g_frog);
    if (Task* fade = TaskFromHandle(g_fade)) DestroyTask(fade);
    g_fade = TaskHandle{};
    EV_StopVoice();
    EV_ResetCharacter(0);
    EV_Wait(1);
    EV_CameraEnd();
    EV_ControlOn();
}

void ev00E0(int32_t phase) {
    if (phase == kEventPhasePlay)
        Play();
    else if (phase == kEventPhaseEnd)
        Finish();
}

EventTexlistEntry g_texlists[] = {{"FROG", &g_frogTexList}, {nullptr, nullptr}};

} // namespace

extern const EventHeader Ev00E0Header;
const EventHeader Ev00E0Header = {ev00E0, g_texlists};
