// Event 0x0DF, the frog back after the battle over the lake (after-clear, level 18): Torvo hands Gribbo
// back to Dunmo, who hugs him; Torvo sends him home and the screen fades out.
#include "characters/players.h"
#include "content/dunmoeventart.h"
#include "content/modules.h"
#include "data/chartables.h"
#include "event/event.h"
#include "event/eventfrog.h"
#include "event/eventoverlay.h"
#include "event/eventscript.h"
#include "lib3d/types.h"
#include "music.h"
#include "task.h"
#include "taskhandle.h"

namespace {

constexpr int32_t kDunmo = 7;
constexpr int32_t kStance = 23;
constexpr int32_t kTorvoSlot = 2;
constexpr int32_t kMusic = 90;
constexpr VECTOR kTorvoFromDunmo = {0.0f, 0.0f, -25.0f};
constexpr VECTOR kFrogFromTorvo = {0.0f, 8.0f, 4.0f};
constexpr VECTOR kFrogInArms = {0.0f, 7.0f, -4.0f};
constexpr VECTOR kCamera = {30.0f, 14.0f, -12.0f};

const char* const kJapanese[] = {"\aHora, omae no kaeru da yo.", "\aGuribo! Yokatta...!",
                                 "\aArigatoo, arigatoo na!", "\aMoo nigasu n ja nai zo.",
                                 "\aSaa, kaerou, Guribo."};
const char* const kEnglish[] = {"\aHere, this is your frog.", "\aGribbo! Thank goodness...!",
                                "\aThank you, thank you so much!", "\aDon't let him get away again.",
                                "\aCome on, let's go home, Gribbo."};
const char* const kFrench[] = {"\aTiens, voici ta grenouille.", "\aGribbo ! Quel soulagement... !",
                               "\aMerci, merci beaucoup !", "\aNe le laisse plus s'echapper.",
                               "\aAllez, on rentre, Gribbo."};
const char* const kSpanish[] = {"\aToma, aqui tienes tu rana.", "\aGribbo! Menos mal...!",
                                "\aGracias, muchisimas gracias!", "\aNo dejes que se escape otra vez.",
                                "\aVamos, volvamos a casa, Gribbo."};
const char* const kGerman[] = {"\aHier, das ist dein Frosch.", "\aGribbo! Gott sei Dank...!",
                               "\aDanke, vielen Dank!", "\aLass ihn nicht wieder entwischen.",
                               "\aKomm, wir gehen nach Hause, Gribbo."};
constexpr int32_t kLines = 5;
constexpr EventSubtitleTable kSubtitles = {{kJapanese, kEnglish, kFrench, kSpanish, kGerman, nullptr},
                                           kLines};
constexpr int32_t kSpeakers[kLines] = {kTorvoSlot, 0, 0, kTorvoSlot, 0};
constexpr const char* kMouthJa[kLines] = {"Oa0oaeoaeuaa", "Uio0Ooaa", "Aiaoo0aiaoo", "Ooiau0aie", "Aa0aeoo"};
constexpr const char* kMouthEn[kLines] = {"Ee0iiouo", "Io0Aoue", "Aeu0aeuoou", "Oeieeaaa", "Ouo0eoo"};

constexpr uint32_t kFrogTextures = 4;
TEXNAME g_frogTextures[kFrogTextures] = {};
TEXLIST g_frogTexList = {g_frogTextures, kFrogTextures};

TaskHandle g_frog;
TaskHandle g_fade;

void Speak(int32_t line) {
    Task* speaker = EV_GetCharacter(kSpeakers[line]);
    EV_SetMouthText(speaker, EV_PickMouth(kMouthJa[line], kMouthEn[line]));
    EV_PlayVoice(1383 + line);
    EV_ShowMsgWait(50, EV_SubtitleLine(kSubtitles, line));
    EV_WaitVoice();
    EV_StopMouth(speaker);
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
    const VECTOR at = dunmo != nullptr ? dunmo->work->position : VECTOR{0.0f, 0.0f, 0.0f};
    EV_QueueAction(dunmo, CharacterActionListEntry(kDunmo, kStance), dunmoTex, 1.0f, 1, 0);
    Task* torvo = EV_CreateCharacter(kTorvoSlot, TorvoMain, at.x + kTorvoFromDunmo.x,
                                     at.y + kTorvoFromDunmo.y, at.z + kTorvoFromDunmo.z, 0, 0, 0);
    EV_Wait(1);
    EV_LookAtEntity(torvo, dunmo, 0.0f, 4.0f, 0.0f);

    EV_CreateObjectFunc(&g_frog, EV_CreateFrog, at.x, at.y, at.z, 0, 0, 0);
    EV_Wait(1);
    Task* frog = EV_ObjectOf(&g_frog);
    EV_SetGroundMode(frog, 0);
    EV_CarryEntity(frog, kFrogFromTorvo.x, kFrogFromTorvo.y, kFrogFromTorvo.z, kEventMoverEndless, torvo);
    EV_QueueMotion(frog, EV_FrogModel(), GetFrogHopMotion(EV_FrogModel()), &g_frogTexList, 1.0f, 1, 0);

    EV_CameraMoveRelative(0, 0, dunmo, kCamera.x, kCamera.y, kCamera.z);
    EV_CameraAimEntity(0, 0, torvo, 0.0f, 6.0f, 0.0f, 0);
    Speak(0);
    EV_MsgTextOut();
    // The frog hops over into Dunmo's arms.
    EV_CarryEntity(frog, kFrogInArms.x, kFrogInArms.y, kFrogInArms.z, kEventMoverEndless, dunmo);
    EV_FrogSetMode(2);
    EV_CameraAimEntity(0, 20, dunmo, 0.0f, 6.0f, 0.0f, 0);
    Speak(1);
    EV_QueueAction(dunmo, GetDunmoEventAction(DunmoGesture::Point), dunmoTex, 0.5f, 0, 16);
    EV_QueueAction(dunmo, CharacterActionListEntry(kDunmo, kStance), dunmoTex, 1.0f, 1, 16);
    Speak(2);
    EV_MsgTextOut();
    EV_CameraAimEntity(0, 20, torvo, 0.0f, 6.0f, 0.0f, 0);
    Speak(3);
    EV_FrogSetMode(7);
    Speak(4);
    EV_MsgClose();
    g_fade = MakeTaskHandle(EV_CreateFade(1.0f / 60.0f, 0.0f, 0.0f, 0.0f, 0.0f));
    EV_Wait(70);
}

void Finish() {
    EV_CameraAimOff();
    EV_StopMovers();
    EV_FreeObject(&g_frog);
    if (Task* fade = TaskFromHandle(g_fade)) DestroyTask(fade);
    g_fade = TaskHandle{};
    EV_ResetCharacter(kTorvoSlot);
    EV_DeleteCharacter(kTorvoSlot);
    EV_StopVoice();
    EV_ResetCharacter(0);
    EV_Wait(1);
    EV_CameraEnd();
    EV_ControlOn();
}

void ev00DF(int32_t phase) {
    if (phase == kEventPhasePlay)
        Play();
    else if (phase == kEventPhaseEnd)
        Finish();
}

// "TORVO" and "SHAPE_FROG" are character 0's and the frog model's own lists.
EventTexlistEntry g_texlists[] = {{"FROG", &g_frogTexList}, {nullptr, nullptr}};

} // namespace

extern const EventHeader Ev00DFHeader;
const EventHeader Ev00DFHeader = {ev00DF, g_texlists};
