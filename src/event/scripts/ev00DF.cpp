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

constexpr int32_t kEv00DFDunmo = 7;
constexpr int32_t kEv00DFStance = 23;
// Torvo has slot 2 in this scene. The speaker table and the cleanup use the same constant.
constexpr int32_t kEv00DFTorvoSlot = 2;
constexpr int32_t kEv00DFMusic = 90;
// Added to Dunmo's position when Torvo is created: with Dunmo at z = 0, Torvo stands at z = -25 on
// the same x and height.
constexpr VECTOR kTorvoFromDunmo = {0.0f, 0.0f, -25.0f};
// This offset and the next are distances from whoever is carrying the frog, not places in the hall
// or on the shore, so they hold wherever Dunmo happens to stand.
constexpr VECTOR kFrogFromTorvo = {0.0f, 8.0f, 4.0f};
constexpr VECTOR kFrogInArms = {0.0f, 7.0f, -4.0f};
constexpr VECTOR kEv00DFCamera = {30.0f, 14.0f, -12.0f};

const char* const kEv00DFJapanese[] = {"\aHora, omae no kaeru da yo.", "\aGuribo! Yokatta...!",
                                       "\aArigatoo, arigatoo na!", "\aMoo nigasu n ja nai zo.",
                                       "\aSaa, kaerou, Guribo."};
const char* const kEv00DFEnglish[] = {"\aHere, this is your frog.", "\aGribbo! Thank goodness...!",
                                      "\aThank you, thank you so much!", "\aDon't let him get away again.",
                                      "\aCome on, let's go home, Gribbo."};
const char* const kEv00DFFrench[] = {"\aTiens, voici ta grenouille.", "\aGribbo ! Quel soulagement... !",
                                     "\aMerci, merci beaucoup !", "\aNe le laisse plus s'echapper.",
                                     "\aAllez, on rentre, Gribbo."};
const char* const kEv00DFSpanish[] = {"\aToma, aqui tienes tu rana.", "\aGribbo! Menos mal...!",
                                      "\aGracias, muchisimas gracias!", "\aNo dejes que se escape otra vez.",
                                      "\aVamos, volvamos a casa, Gribbo."};
const char* const kEv00DFGerman[] = {"\aHier, das ist dein Frosch.", "\aGribbo! Gott sei Dank...!",
                                     "\aDanke, vielen Dank!", "\aLass ihn nicht wieder entwischen.",
                                     "\aKomm, wir gehen nach Hause, Gribbo."};
// The clips need no table here: they run on from 1383 in line order. Inserting a line therefore
// shifts the clip of every line after it.
constexpr int32_t kEv00DFLines = 5;
constexpr EventSubtitleTable kEv00DFSubtitles = {
    {kEv00DFJapanese, kEv00DFEnglish, kEv00DFFrench, kEv00DFSpanish, kEv00DFGerman, nullptr}, kEv00DFLines};
// Every entry is a slot that is filled during the scene, so the speaker can be fetched without the
// negative case.
constexpr int32_t kEv00DFSpeakers[kEv00DFLines] = {kEv00DFTorvoSlot, 0, 0, kEv00DFTorvoSlot, 0};
constexpr const char* kEv00DFMouthJa[kEv00DFLines] = {"Oa0oaeoaeuaa", "Uio0Ooaa", "Aiaoo0aiaoo", "Ooiau0aie",
                                                      "Aa0aeoo"};
constexpr const char* kEv00DFMouthEn[kEv00DFLines] = {"Ee0iiouo", "Io0Aoue", "Aeu0aeuoou", "Oeieeaaa",
                                                      "Ouo0eoo"};

constexpr uint32_t kEv00DFFrogTextures = 4;
TEXNAME g_ev00DFFrogTextures[kEv00DFFrogTextures] = {};
TEXLIST g_ev00DFFrogTexList = {g_ev00DFFrogTextures, kEv00DFFrogTextures};

TaskHandle g_ev00DFFrog;
TaskHandle g_ev00DFFade;

void Ev00DFSpeak(int32_t line) {
    Task* speaker = EV_GetCharacter(kEv00DFSpeakers[line]);
    SpeakSubtitleLine(speaker, kEv00DFMouthJa[line], kEv00DFMouthEn[line], 1383 + line, 50, kEv00DFSubtitles,
                      line);
}

// Sets the three figures up around Dunmo's position, then tells the scene as a handover: the frog
// is attached first to Torvo and then to Dunmo, with the camera following from one to the other.
void Ev00DFPlay() {
    g_ev00DFFrog = TaskHandle{};
    g_ev00DFFade = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(0);
    SetBGM(kEv00DFMusic);
    Task* dunmo = EV_GetCharacter(0);
    TEXLIST* dunmoTex = GetLinkedTexList("DUNMO");
    // Falls back to the origin when there is no Dunmo. Torvo and the frog are both placed from
    // this copy.
    const VECTOR at = dunmo != nullptr ? dunmo->work->position : VECTOR{0.0f, 0.0f, 0.0f};
    EV_QueueAction(dunmo, CharacterActionListEntry(kEv00DFDunmo, kEv00DFStance), dunmoTex, 1.0f, 1, 0);
    Task* torvo = EV_CreateCharacter(kEv00DFTorvoSlot, TorvoMain, at.x + kTorvoFromDunmo.x,
                                     at.y + kTorvoFromDunmo.y, at.z + kTorvoFromDunmo.z, 0, 0, 0);
    EV_Wait(1);
    EV_LookAtEntity(torvo, dunmo, 0.0f, 4.0f, 0.0f);

    // Created at Dunmo's position, but that is just a start: once the handle can be resolved after
    // a frame, the carry below puts it with Torvo.
    EV_CreateObjectFunc(&g_ev00DFFrog, EV_CreateFrog, at.x, at.y, at.z, 0, 0, 0);
    EV_Wait(1);
    Task* frog = EV_ObjectOf(&g_ev00DFFrog);
    EV_SetGroundMode(frog, 0);
    // An endless carry has no duration to run out. It holds until the second EV_CarryEntity gives
    // the frog to Dunmo, and that one holds until EV_StopMovers in the cleanup.
    EV_CarryEntity(frog, kFrogFromTorvo.x, kFrogFromTorvo.y, kFrogFromTorvo.z, kEventMoverEndless, torvo);
    EV_QueueMotion(frog, EV_FrogModel(), GetFrogHopMotion(EV_FrogModel()), &g_ev00DFFrogTexList, 1.0f, 1, 0);

    // The camera is placed once, relative to Dunmo, and stays there. Later shots merely turn it,
    // over 20 frames, between him and Torvo.
    EV_CameraMoveRelative(0, 0, dunmo, kEv00DFCamera.x, kEv00DFCamera.y, kEv00DFCamera.z);
    EV_CameraAimEntity(0, 0, torvo, 0.0f, 6.0f, 0.0f, 0);
    Ev00DFSpeak(0);
    EV_MsgTextOut();
    // The frog hops over into Dunmo's arms.
    EV_CarryEntity(frog, kFrogInArms.x, kFrogInArms.y, kFrogInArms.z, kEventMoverEndless, dunmo);
    EV_FrogSetMode(2);
    EV_CameraAimEntity(0, 20, dunmo, 0.0f, 6.0f, 0.0f, 0);
    Ev00DFSpeak(1);
    EV_QueueAction(dunmo, GetDunmoEventAction(DunmoGesture::kPoint), dunmoTex, 0.5f, 0, 16);
    // Queued behind the gesture so that Dunmo goes back to his stance when it has played, while
    // his next line is already being spoken.
    EV_QueueAction(dunmo, CharacterActionListEntry(kEv00DFDunmo, kEv00DFStance), dunmoTex, 1.0f, 1, 16);
    Ev00DFSpeak(2);
    EV_MsgTextOut();
    EV_CameraAimEntity(0, 20, torvo, 0.0f, 6.0f, 0.0f, 0);
    Ev00DFSpeak(3);
    EV_FrogSetMode(7);
    Ev00DFSpeak(4);
    EV_MsgClose();
    // Sixty steps of 1/60 make the full fade, and the wait of 70 lets it finish before the scene
    // ends.
    g_ev00DFFade = MakeTaskHandle(EV_CreateFade(1.0f / 60.0f, 0.0f, 0.0f, 0.0f, 0.0f));
    EV_Wait(70);
}

// The movers are stopped before the frog is freed, because its carry would otherwise still be
// running on a removed object. Torvo is reset and then deleted, and Dunmo gets a frame after his
// own reset before the camera and control return to the player.
void Ev00DFFinish() {
    EV_CameraAimOff();
    EV_StopMovers();
    EV_FreeObject(&g_ev00DFFrog);
    if (Task* fade = TaskFromHandle(g_ev00DFFade)) DestroyTask(fade);
    g_ev00DFFade = TaskHandle{};
    EV_ResetCharacter(kEv00DFTorvoSlot);
    EV_DeleteCharacter(kEv00DFTorvoSlot);
    EV_StopVoice();
    EV_ResetCharacter(0);
    EV_Wait(1);
    EV_CameraEnd();
    EV_ControlOn();
}

// Entry point named in the header. Play and end are handled; another phase passes through without
// effect.
void ev00DF(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev00DFPlay();
    else if (phase == kEventPhaseEnd)
        Ev00DFFinish();
}

// "TORVO" and "SHAPE_FROG" are character 0's and the frog model's own lists.
EventTexlistEntry g_ev00DFTexlists[] = {{"FROG", &g_ev00DFFrogTexList}, {nullptr, nullptr}};

} // namespace

// Declared extern first so that the const definition below can be linked from other files.
extern const EventHeader Ev00DFHeader;
const EventHeader Ev00DFHeader = {ev00DF, g_ev00DFTexlists};
