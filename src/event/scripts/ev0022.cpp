// Event 0x022 in the past field: Oanu stands among ten creatures that barely move, laments what has
// happened and goes off to stop it; the picture fades to white. The story then sends Torvo on; the scene
// sets no position of its own.
#include "event/event.h"

#include "content/torvoeventart.h"
#include "data/moduletables.h"
#include "event/eventoanu.h"
#include "event/eventoverlay.h"
#include "event/eventspecialactors.h"
#include "event/scripts/brudoscript.h"
#include "event/scripts/torvoscenes.h"
#include "orv/DataModule.h"
#include "sebank.h"
#include "soundqueue.h"

using namespace torvoscenes;

namespace {

constexpr int32_t kSEBankRow = 83;
constexpr int32_t kSoundSlots = 5;
constexpr int32_t kSlotLong = 1800;
constexpr int32_t kOanuSlot = 2;
constexpr int32_t kPastTheme = 40;
constexpr int32_t kTorvoVariant = 9850, kOanuVariant = 9860;
constexpr int32_t kLabelT6 = 6, kLabelT14 = 14;
constexpr int32_t kHushA = 1333, kHushB = 1334, kStir = 1335, kGlare = 760, kGlareFrames = 88;
constexpr int32_t kCreatures = 10;
constexpr float kStill = 0.01f;
// The past field's creatures' actions by slot (entries of the field's action table).
constexpr int32_t kCreatureAction[kCreatures] = {0, 1, 2, 1, 0, 1, 0, 1, 0, 0};

constexpr Pose kTorvoStart = {20.0f, -71.0f, 1240.0f, 0, 0x8000, 0};
constexpr Pose kTorvoAside = {40.0f, -71.0f, 1230.0f, 0, 0x8000, 0};
constexpr Pose kOanuStart = {0.0f, -71.0f, 1200.0f, 0, 0x0000, 0};
constexpr int32_t kOanuTurned = 0x4000;
constexpr Pose kOanuGoes = {-20.0f, -71.0f, 1190.0f, 0, 0xC000, 0};
constexpr VECTOR kOanuAway = {-120.0f, -71.0f, 1180.0f};
constexpr Pose kCreaturePlaces[kCreatures] = {
    {-30.0f, -71.0f, 1170.0f, 0, 0x1000, 0}, {-15.0f, -71.0f, 1160.0f, 0, 0x2000, 0},
    {0.0f, -71.0f, 1155.0f, 0, 0x3000, 0},   {15.0f, -71.0f, 1160.0f, 0, 0x4000, 0},
    {30.0f, -71.0f, 1170.0f, 0, 0x5000, 0},  {-35.0f, -71.0f, 1195.0f, 0, 0x6000, 0},
    {35.0f, -71.0f, 1195.0f, 0, 0x7000, 0},  {-25.0f, -71.0f, 1220.0f, 0, 0x8000, 0},
    {25.0f, -71.0f, 1220.0f, 0, 0x9000, 0},  {0.0f, -71.0f, 1230.0f, 0, 0xA000, 0},
};
constexpr Pose kCamera[] = {
    {60.0f, -40.0f, 1260.0f, 0xF000, 0x2000, 0},  // 0 the creatures
    {40.0f, -50.0f, 1240.0f, 0, 0, 0},            // 1
    {-50.0f, -60.0f, 1180.0f, 0xF800, 0xC000, 0}, // 2
    {-45.0f, -62.0f, 1190.0f, 0, 0, 0},           // 3
    {-40.0f, -63.0f, 1200.0f, 0xF800, 0xC800, 0}, // 4
    {10.0f, -55.0f, 1150.0f, 0xF400, 0x8000, 0},  // 5
    {5.0f, -58.0f, 1160.0f, 0, 0, 0},             // 6
    {0.0f, -60.0f, 1170.0f, 0xF800, 0x8400, 0},   // 7
    {0.0f, -63.0f, 1215.0f, 0xFC00, 0x8000, 0},   // 8 Oanu
    {10.0f, -62.0f, 1210.0f, 0, 0, 0},            // 9
    {-10.0f, -64.0f, 1212.0f, 0xFC00, 0x7000, 0}, // 10
    {-60.0f, -60.0f, 1200.0f, 0xF800, 0xC000, 0}, // 11 she goes
    {50.0f, -55.0f, 1260.0f, 0xF400, 0x1800, 0},  // 12
    {45.0f, -57.0f, 1255.0f, 0, 0, 0},            // 13
};

// Subtitles.
const char* const kJapanese[] = {"\007...Dare ka...", "\007Minna, ugokenaku natte shimatta...",
                                 "\007Konna koto ni naru nante...", "\007Watashi ga tomenakereba!"};
const char* const kEnglish[] = {"\007...Someone...", "\007Everyone has stopped moving...",
                                "\007How could this happen...", "\007I have to stop it!"};
const char* const kFrench[] = {"\007...Quelqu'un...", "\007Plus personne ne bouge...",
                               "\007Comment est-ce arrive...", "\007Je dois l'arreter !"};
const char* const kSpanish[] = {"\007...Alguien...", "\007Nadie puede moverse...",
                                "\007Como ha podido pasar...", "\007Tengo que detenerlo!"};
const char* const kGerman[] = {"\007...Jemand...", "\007Niemand bewegt sich mehr...",
                               "\007Wie konnte das passieren...", "\007Ich muss es aufhalten!"};
const EventSubtitleTable kSubtitles = {{kJapanese, kEnglish, kFrench, kSpanish, kGerman, nullptr}, 4};

TEXNAME g_oanuTextures[kTorvoEventArchiveTextures];
TEXNAME g_lifeTextures[kTorvoEventArchiveTextures];
TEXLIST g_oanuList = {g_oanuTextures, kTorvoEventArchiveTextures};
TEXLIST g_lifeList = {g_lifeTextures, kTorvoEventArchiveTextures};
const EventTexlistEntry kTexlists[] = {{"OANU", &g_oanuList}, {"EV_ALIFE", &g_lifeList}, {nullptr, nullptr}};

// Slot variables.
TaskHandle g_creatures[kCreatures];
TaskHandle g_fade;

void Line(int32_t n) {
    EV_ShowMsg(EV_SubtitleLine(&kSubtitles, n));
}
Task* Oanu() {
    return EV_GetCharacter(kOanuSlot);
}
ACTION* T(int32_t label, int32_t frames) {
    return GetTorvoEventAction(frames, kTorvoVariant + label);
}
// Oanu's event actions O1-O4: her figure with a motion of the label's length.
ACTION* O(int32_t label) {
    static constexpr int32_t kFrames[] = {0, 36, 90, 60, 31};
    return GetEventActionOn(brudoscript::EvAction(brudoscript::Cast::Oanu, 1), kFrames[label],
                            kOanuVariant + label);
}
void QueueOanu(int32_t label, float speed, uint32_t mode, int32_t link) {
    EV_QueueAction(Oanu(), O(label), &g_oanuList, speed, mode, link);
}
void Speak(Task* who, int32_t voice, int32_t line, const char* letters) {
    if (letters != nullptr) EV_SetMouthText(who, letters);
    EV_PlayVoice(voice);
    Line(line);
    EV_Wait(1);
    EV_WaitVoice();
    EV_MsgClose();
}

void TheCreatures() {
    for (TaskHandle& c : g_creatures)
        c = TaskHandle{};
    g_fade = {};
    EV_ResetCharacter(kTorvo);
    LoadSEBank(kSEBankRow);
    EV_AllocSoundSlots(kSoundSlots);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    for (int32_t i = 0; i < kCreatures; ++i) {
        const Pose& p = kCreaturePlaces[i];
        EV_CreateObjectFunc(&g_creatures[i], EV_CreatePastActor, p.x, p.y, p.z, p.ax, p.ay, p.az);
    }
    EV_Wait(1);

    TEXLIST* pastList = BoundAs<TEXLIST>(BoundTables.KUV03_TEXLISTS, "kuv03models", "___KUV03_TEXLISTS", 0);
    for (int32_t i = 0; i < kCreatures; ++i) {
        ACTION* a =
            BoundAs<ACTION>(BoundTables.KUV03_ACTIONS, "kuv03models", "___KUV03_ACTIONS", kCreatureAction[i]);
        EV_QueueAction(EV_ObjectOf(&g_creatures[i]), a, pastList, kStill, kLoop, 4);
    }

    Task* torvo = TorvoTask();
    Place(torvo, kTorvoStart);
    EV_CreateCharacter(kOanuSlot, OanuExec, kOanuStart.x, kOanuStart.y, kOanuStart.z, kOanuStart.ax,
                       kOanuStart.ay, kOanuStart.az);
    EV_Wait(1);
    Place(Oanu(), kOanuStart);
    SetBGM(kPastTheme);
    EV_PlaySoundSlot(0, kHushA, kSlotLong);
    EV_SoundSlotVolume(0, -16, 0);
    EV_PlaySoundSlot(1, kHushB, kSlotLong);
    EV_QueueAction(torvo, T(kLabelT14, 16), TorvoTexList(), 1.0f, kLoop, 4);
    QueueOanu(1, 1.0f, kLoop, 4);

    CameraCut(kEased, kCamera[0]);
    CameraMoveTo(kEased, 200, kCamera[1]);
    EV_Wait(160);
    CameraCut(kEased, kCamera[2]);
    CameraMoveTo(kLinear, 100, kCamera[3]);
    EV_Wait(80);
    CameraGo(kLinear, 100, kCamera[4]);
    EV_Wait(80);
    CameraCut(kEased, kCamera[5]);
    CameraMoveTo(kLinear, 180, kCamera[6]);
    EV_Wait(160);
    CameraGo(kLinear, 160, kCamera[7]);
    EV_Wait(60);
}

void OanusLament() {
    Task* torvo = TorvoTask();
    Task* oanu = Oanu();
    Speak(oanu, 589, 0, nullptr);
    EV_Wait(60);

    QueueOanu(2, 0.8f, kOnce, 4);
    EV_Wait(10);
    Speak(oanu, 590, 1, "CAD");
    EV_StopMouth(oanu);

    EV_SoundSlotVolume(0, -100, 80);
    EV_SoundSlotVolume(1, -100, 80);
    CameraCut(kEased, kCamera[8]);
    EV_ClearActions(oanu);
    CameraMoveTo(kEased, 160, kCamera[9]);
    EV_SetAngle(oanu, 0, kOanuTurned, 0);
    EV_Wait(100);

    CameraCut(kEased, kCamera[9]);
    Speak(oanu, 591, 2, "D");
    EV_StopMouth(oanu);
    EV_PlaySE(kStir, 0, 0, 0);
    EV_Wait(30);

    QueueOanu(3, 0.6f, kOnce, 8);
    EV_SetMouthText(oanu, "FAD");
    EV_PlayVoice(592);
    Line(3);
    EV_CameraTurn(kLinear, 30, kCamera[10].ax, kCamera[10].ay, kCamera[10].az);
    EV_Wait(16);
    EV_WaitVoice();
    EV_StopMouth(oanu);
    EV_MsgClose();

    EV_ClearActions(torvo);
    EV_Wait(1);
    EV_QueueAction(torvo, T(kLabelT6, 15), TorvoTexList(), 0.5f, kLoop, 4);
    EV_ClearActions(oanu);
    QueueOanu(4, 0.8f, kOnce, 0);
    EV_Wait(20);
    EV_ClearActions(oanu);

    CameraCut(kEased, kCamera[11]);
    EV_SetAngle(oanu, kOanuGoes.ax, kOanuGoes.ay, kOanuGoes.az);
    EV_Wait(30);
    EV_MoveToPoint(oanu, kOanuAway.x, kOanuAway.y, kOanuAway.z);
    EV_Wait(20);
    Place(torvo, kTorvoAside);
    EV_Wait(10);

    CameraCut(kEased, kCamera[11]);
    EV_CameraPerspective(kEased, 100, 18204);
    Place(oanu, kOanuGoes);
    EV_CameraFollow(oanu);
    WaitMoveAtMost(oanu, kLongestWalk);
    EV_ClearActions(oanu);
    EV_Wait(30);
    EV_CameraFollowOff();
    EV_Wait(30);

    Place(torvo, kTorvoStart);
    CameraCut(kEased, kCamera[12]);
    CameraMoveTo(kLinear, 120, kCamera[13]);
    EV_CameraPerspective(kLinear, 110, 12743);
    EV_Wait(50);

    EV_StopSoundSlot(0);
    EV_StopSoundSlot(1);
    EV_PlaySoundSlot(0, kGlare, kGlareFrames);
    Keep(&g_fade, EV_CreateFade(1.0f / 60.0f, 0.0f, 1.0f, 1.0f, 1.0f));
    EV_DeleteCharacter(kOanuSlot);
    EV_Wait(90);
}

void End() {
    StopAllSE();
    EV_CameraEnd();
    EV_ControlOn();
    EV_FreeSoundSlots();
    for (TaskHandle& c : g_creatures)
        EV_FreeObject(&c);
    EV_ResetCharacter(kTorvo);
    EV_DeleteCharacter(kOanuSlot);
    if (Task* fade = TaskFromHandle(g_fade)) DestroyTask(fade);
    g_fade = {};
}

void ev0022_Main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        TheCreatures();
        OanusLament();
    } else if (phase == kEventPhaseEnd) {
        End();
    }
}

} // namespace

extern const EventHeader Event0022Header;
const EventHeader Event0022Header = {ev0022_Main, kTexlists};
