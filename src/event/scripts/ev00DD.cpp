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

constexpr int32_t kDunmo = 7;
constexpr int32_t kStance = 23;
constexpr int32_t kGait = 16;
constexpr int32_t kSoundBankRow = 81;
constexpr int32_t kRumbleSound = 6;
constexpr int32_t kRumbleVolume = 100;
constexpr int32_t kRumblePriority = 1;
constexpr int32_t kVibration = 3;
constexpr VECTOR kFrogBeside = {8.0f, 1.5f, 6.0f};
constexpr VECTOR kCamera = {14.0f, 16.0f, 40.0f};
constexpr VECTOR kFace = {0.0f, 6.0f, 0.0f};
// The rumbles, around him: offsets from where he stands.
constexpr VECTOR kRumbles[] = {{-40.0f, 30.0f, 0.0f},  {40.0f, 20.0f, -20.0f}, {0.0f, 40.0f, -50.0f},
                               {-30.0f, 10.0f, 30.0f}, {30.0f, 35.0f, 30.0f},  {0.0f, 50.0f, 0.0f}};
constexpr int32_t kShake[] = {0x200, -0x180, 0x160, -0x200, 0x120, -0x100};

const char* const kJapanese[] = {"\aUwa! Nanda!?", "\aKoko wa abunai!", "\aGuribo, ike!",
                                 "\aHayaku deru zo!"};
const char* const kEnglish[] = {"\aWhoa! What was that!?", "\aIt's dangerous here!", "\aGo, Gribbo!",
                                "\aLet's get out of here, quick!"};
const char* const kFrench[] = {"\aOuah ! C'etait quoi ?!", "\aC'est dangereux ici !", "\aVas-y, Gribbo !",
                               "\aSortons d'ici, vite !"};
const char* const kSpanish[] = {"\aUoh! Que ha sido eso!?", "\aAqui es peligroso!", "\aVamos, Gribbo!",
                                "\aSalgamos de aqui, rapido!"};
const char* const kGerman[] = {"\aWoah! Was war das!?", "\aHier ist es gefaehrlich!", "\aLos, Gribbo!",
                               "\aNichts wie raus hier!"};
constexpr int32_t kLines = 4;
constexpr EventSubtitleTable kSubtitles = {{kJapanese, kEnglish, kFrench, kSpanish, kGerman, nullptr},
                                           kLines};
constexpr int32_t kClips[kLines] = {1363, 1364, 1365, 1366};
constexpr const char* kMouthJa[kLines] = {"Ua0Aa0a", "Ooaauai0", "Uioie0", "Aaueuo0"};
constexpr const char* kMouthEn[kLines] = {"Oa0Ao0ao", "Iaeeiee0", "Oio0", "Eeoouoee0i"};

constexpr uint32_t kFrogTextures = 4;
TEXNAME g_frogTextures[kFrogTextures] = {};
TEXLIST g_frogTexList = {g_frogTextures, kFrogTextures};

TaskHandle g_frog;
TaskHandle g_fade;
int32_t g_soundOwner = 0; // the rumbles' owner key

void Speak(Task* dunmo, int32_t line) {
    EV_SetMouthText(dunmo, EV_PickMouth(kMouthJa[line], kMouthEn[line]));
    EV_PlayVoice(kClips[line]);
    EV_ShowMsgWait(50, EV_SubtitleLine(kSubtitles, line));
    EV_WaitVoice();
    EV_StopMouth(dunmo);
}

void Play() {
    g_frog = TaskHandle{};
    g_fade = TaskHandle{};
    LoadSEBank(kSoundBankRow);
    EV_AllocSoundSlots(1);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(0);
    Task* dunmo = EV_GetCharacter(0);
    TEXLIST* dunmoTex = GetLinkedTexList("DUNMO");
    const VECTOR at = dunmo != nullptr ? dunmo->work->position : VECTOR{0.0f, 0.0f, 0.0f};
    EV_QueueAction(dunmo, CharacterActionListEntry(kDunmo, kStance), dunmoTex, 1.0f, 1, 0);

    EV_CreateObject(&g_frog, at.x + kFrogBeside.x, at.y + kFrogBeside.y, at.z + kFrogBeside.z, 0, 0, 0);
    EV_Wait(1);
    Task* frog = EV_ObjectOf(&g_frog);
    EV_SetGroundMode(frog, 0);
    EV_QueueAction(frog, GetFrogAction(false), &g_frogTexList, 1.0f, 1, 0);

    EV_CameraMoveRelative(0, 0, dunmo, kCamera.x, kCamera.y, kCamera.z);
    EV_CameraAimEntity(0, 0, dunmo, kFace.x, kFace.y, kFace.z, 0);
    EV_Wait(20);

    // The hall shakes: a rumble at each point, the camera jolted to and fro, the pad buzzing.
    StartVibration(0, kVibration);
    for (size_t i = 0; i < std::size(kRumbles); ++i) {
        const VECTOR& r = kRumbles[i];
        PlaySE3D(kRumbleSound, &g_soundOwner, kRumblePriority, kRumbleVolume, at.x + r.x, at.y + r.y,
                 at.z + r.z);
        EV_CameraAimEntity(0, 3, dunmo, kFace.x, kFace.y + kShake[i] / 256.0f, kFace.z, kShake[i]);
        EV_Wait(4 + static_cast<int32_t>(i % 2));
        if (i == 1) Speak(dunmo, 0);
    }
    EV_CameraAimEntity(0, 5, dunmo, kFace.x, kFace.y, kFace.z, 0);
    EV_QueueAction(dunmo, GetDunmoEventAction(DunmoGesture::Despair), dunmoTex, 0.5f, 0, 10);
    EV_QueueAction(dunmo, CharacterActionListEntry(kDunmo, kStance), dunmoTex, 1.0f, 1, 16);
    Speak(dunmo, 1);
    EV_MsgTextOut();
    EV_LookAtEntity(dunmo, frog, 0.0f, 3.0f, 0.0f);
    Speak(dunmo, 2);
    EV_LookOff(dunmo);

    EV_ClearActions(dunmo);
    EV_QueueAction(dunmo, CharacterActionListEntry(kDunmo, kGait), dunmoTex, 1.0f, 1, 16);
    EV_MoveToPoint(dunmo, at.x - 60.0f, at.y, at.z);
    EV_MoveEntity(frog, at.x + kFrogBeside.x, at.y + kFrogBeside.y, at.z + kFrogBeside.z, at.x - 52.0f,
                  at.y + kFrogBeside.y, at.z + kFrogBeside.z, 90);
    Speak(dunmo, 3);
    EV_MsgClose();
    g_fade = MakeTaskHandle(EV_CreateFade(1.0f / 40.0f, 0.0f, 0.0f, 0.0f, 0.0f));
    EV_Wait(50);
    EV_ClearMove(dunmo);
}

void Finish() {
    StopAllSE();
    EV_StopMovers();
    EV_FreeObject(&g_frog);
    if (Task* fade = TaskFromHandle(g_fade)) DestroyTask(fade);
    g_fade = TaskHandle{};
    EV_FreeSoundSlots();
    EV_StopVoice();
    EV_ResetCharacter(0);
    EV_Wait(1);
    EV_CameraAimOff();
    EV_CameraEnd();
    EV_ControlOn();
}

void ev00DD(int32_t phase) {
    if (phase == kEventPhasePlay)
        Play();
    else if (phase == kEventPhaseEnd)
        Finish();
}

EventTexlistEntry g_texlists[] = {{"FROG", &g_frogTexList}, {nullptr, nullptr}};

} // namespace

extern const EventHeader Ev00DDHeader;
const EventHeader Ev00DDHeader = {ev00DD, g_texlists};
