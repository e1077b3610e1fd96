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

constexpr int32_t kEv0022SEBankRow = 83;
constexpr int32_t kEv0022SoundSlots = 5;
constexpr int32_t kEv0022SlotLong = 1800;
constexpr int32_t kEv0022OanuSlot = 2;
constexpr int32_t kEv0022PastTheme = 40;
constexpr int32_t kEv0022TorvoVariant = 9850, kOanuVariant = 9860;
constexpr int32_t kEv0022LabelT6 = 6, kEv0022LabelT14 = 14;
// The glare's 88 frames fit just inside the scene's last wait of 90.
constexpr int32_t kHushA = 1333, kHushB = 1334, kEv0022Stir = 1335, kEv0022Glare = 760,
                  kEv0022GlareFrames = 88;
constexpr int32_t kEv0022Creatures = 10;
// A hundredth of the 1.0f used for Torvo's and Oanu's first motions: the creatures' looped motions
// do advance, but too slowly to read as movement.
constexpr float kStill = 0.01f;
// The past field's creatures' actions by slot (entries of the field's action table).
constexpr int32_t kCreatureAction[kEv0022Creatures] = {0, 1, 2, 1, 0, 1, 0, 1, 0, 0};

constexpr Pose kEv0022TorvoStart = {20.0f, -71.0f, 1240.0f, 0, 0x8000, 0};
// He is moved here while Oanu walks off and put back at his start for the closing shot.
constexpr Pose kEv0022TorvoAside = {40.0f, -71.0f, 1230.0f, 0, 0x8000, 0};
constexpr Pose kEv0022OanuStart = {0.0f, -71.0f, 1200.0f, 0, 0x0000, 0};
constexpr int32_t kOanuTurned = 0x4000;
// The angles are used first, to turn her before the walk; the position follows after the next cut,
// when she is placed here.
constexpr Pose kOanuGoes = {-20.0f, -71.0f, 1190.0f, 0, 0xC000, 0};
constexpr VECTOR kOanuAway = {-120.0f, -71.0f, 1180.0f};
// The index ties three arrays together: creature i stands at entry i, plays the action in
// kCreatureAction[i] and is held by g_creatures[i]. The places ring Oanu's start at x 0, z 1200.
constexpr Pose kCreaturePlaces[kEv0022Creatures] = {
    {-30.0f, -71.0f, 1170.0f, 0, 0x1000, 0}, {-15.0f, -71.0f, 1160.0f, 0, 0x2000, 0},
    {0.0f, -71.0f, 1155.0f, 0, 0x3000, 0},   {15.0f, -71.0f, 1160.0f, 0, 0x4000, 0},
    {30.0f, -71.0f, 1170.0f, 0, 0x5000, 0},  {-35.0f, -71.0f, 1195.0f, 0, 0x6000, 0},
    {35.0f, -71.0f, 1195.0f, 0, 0x7000, 0},  {-25.0f, -71.0f, 1220.0f, 0, 0x8000, 0},
    {25.0f, -71.0f, 1220.0f, 0, 0x9000, 0},  {0.0f, -71.0f, 1230.0f, 0, 0xA000, 0},
};
// Entries 1, 3, 6 and 13 have zero angles and are used only as CameraMoveTo targets; give them
// real angles before passing them to CameraCut or CameraGo. Entry 10 lends just its angles, to a
// turn.
constexpr Pose kEv0022Camera[] = {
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
const char* const kEv0022Japanese[] = {"\007...Dare ka...", "\007Minna, ugokenaku natte shimatta...",
                                       "\007Konna koto ni naru nante...", "\007Watashi ga tomenakereba!"};
const char* const kEv0022English[] = {"\007...Someone...", "\007Everyone has stopped moving...",
                                      "\007How could this happen...", "\007I have to stop it!"};
const char* const kEv0022French[] = {"\007...Quelqu'un...", "\007Plus personne ne bouge...",
                                     "\007Comment est-ce arrive...", "\007Je dois l'arreter !"};
const char* const kEv0022Spanish[] = {"\007...Alguien...", "\007Nadie puede moverse...",
                                      "\007Como ha podido pasar...", "\007Tengo que detenerlo!"};
const char* const kEv0022German[] = {"\007...Jemand...", "\007Niemand bewegt sich mehr...",
                                     "\007Wie konnte das passieren...", "\007Ich muss es aufhalten!"};
// Four lines per language, in the same order in all five arrays, since a single index picks the
// sentence whatever the language.
const EventSubtitleTable kEv0022Subtitles = {
    {kEv0022Japanese, kEv0022English, kEv0022French, kEv0022Spanish, kEv0022German, nullptr}, 4};

// The texture lists below point into these arrays, so they need static storage: actions queued
// with a list go on using it after the queueing function has returned.
TEXNAME g_ev0022OanuTextures[kTorvoEventArchiveTextures];
TEXNAME g_lifeTextures[kTorvoEventArchiveTextures];
TEXLIST g_ev0022OanuList = {g_ev0022OanuTextures, kTorvoEventArchiveTextures};
TEXLIST g_lifeList = {g_lifeTextures, kTorvoEventArchiveTextures};
// Pairs an archive name with the list that receives its textures; the null pair ends the table.
const EventTexlistEntry kEv0022Texlists[] = {
    {"OANU", &g_ev0022OanuList}, {"EV_ALIFE", &g_lifeList}, {nullptr, nullptr}};

// Slot variables.
TaskHandle g_creatures[kEv0022Creatures];
TaskHandle g_ev0022Fade;

void Ev0022Line(int32_t n) {
    EV_ShowMsg(EV_SubtitleLine(&kEv0022Subtitles, n));
}
// Looks her up by slot at each call instead of keeping a pointer. There is something to find only
// between EV_CreateCharacter in TheCreatures and EV_DeleteCharacter near the end of OanusLament.
Task* Ev0022Oanu() {
    return EV_GetCharacter(kEv0022OanuSlot);
}
ACTION* Ev0022T(int32_t label, int32_t frames) {
    return GetTorvoEventAction(frames, kEv0022TorvoVariant + label);
}
// Oanu's event actions O1-O4: her figure with a motion of the label's length.
ACTION* O(int32_t label) {
    // Entry 0 is a filler so that labels can start at 1: O(2) asks for 90 frames under variant
    // 9860 + 2 = 9862. The label is not checked, so a fifth one needs a new entry here first.
    static constexpr int32_t kFrames[] = {0, 36, 90, 60, 31};
    return GetEventActionOn(brudoscript::EvAction(brudoscript::Cast::kOanu, 1), kFrames[label],
                            kOanuVariant + label);
}
void QueueOanu(int32_t label, float speed, uint32_t mode, int32_t link) {
    EV_QueueAction(Ev0022Oanu(), O(label), &g_ev0022OanuList, speed, mode, link);
}
// Null letters leave the mouth alone, as for the first line. When letters are given, the caller
// must call EV_StopMouth afterwards, because this function closes the subtitle but does not stop
// the mouth.
void Ev0022Speak(Task* who, int32_t voice, int32_t line, const char* letters) {
    if (letters != nullptr) EV_SetMouthText(who, letters);
    EV_PlayVoice(voice);
    Ev0022Line(line);
    EV_Wait(1);
    EV_WaitVoice();
    EV_MsgClose();
}

// Sets up the shared state that OanusLament takes over: Oanu in her character slot, the two hushes
// in sound slots 0 and 1, and a camera glide that is still running.
void TheCreatures() {
    for (TaskHandle& c : g_creatures)
        c = TaskHandle{};
    // The fade is created only in the last seconds of the scene. Emptying the handle here means
    // that Ev0022End finds no fade if it runs before then.
    g_ev0022Fade = {};
    EV_ResetCharacter(kTorvo);
    LoadSEBank(kEv0022SEBankRow);
    EV_AllocSoundSlots(kEv0022SoundSlots);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    for (int32_t i = 0; i < kEv0022Creatures; ++i) {
        const Pose& p = kCreaturePlaces[i];
        EV_CreateObjectFunc(&g_creatures[i], EV_CreatePastActor, p.x, p.y, p.z, p.ax, p.ay, p.az);
    }
    // Creation and the queueing of actions are separate passes with a frame between them, so the
    // new tasks have had a chance to run before they are given motions.
    EV_Wait(1);

    // The creatures' textures and motions are taken from tables of the field's model module rather
    // than from an event archive; the last argument is the index into the table, here list 0.
    TEXLIST* pastList = BoundAs<TEXLIST>(BoundTables.KUV03_TEXLISTS, "kuv03models", "___KUV03_TEXLISTS", 0);
    for (int32_t i = 0; i < kEv0022Creatures; ++i) {
        ACTION* a =
            BoundAs<ACTION>(BoundTables.KUV03_ACTIONS, "kuv03models", "___KUV03_ACTIONS", kCreatureAction[i]);
        EV_QueueAction(EV_ObjectOf(&g_creatures[i]), a, pastList, kStill, kLoop, 4);
    }

    Task* torvo = TorvoTask();
    Place(torvo, kEv0022TorvoStart);
    EV_CreateCharacter(kEv0022OanuSlot, OanuExec, kEv0022OanuStart.x, kEv0022OanuStart.y, kEv0022OanuStart.z,
                       kEv0022OanuStart.ax, kEv0022OanuStart.ay, kEv0022OanuStart.az);
    EV_Wait(1);
    Place(Ev0022Oanu(), kEv0022OanuStart);
    SetBGM(kEv0022PastTheme);
    EV_PlaySoundSlot(0, kHushA, kEv0022SlotLong);
    // With a time of 0 the volume drops at once; the same call later takes 80 frames to fade both
    // hushes out.
    EV_SoundSlotVolume(0, -16, 0);
    EV_PlaySoundSlot(1, kHushB, kEv0022SlotLong);
    EV_QueueAction(torvo, Ev0022T(kEv0022LabelT14, 16), TorvoTexList(), 1.0f, kLoop, 4);
    QueueOanu(1, 1.0f, kLoop, 4);

    CameraCut(kEased, kEv0022Camera[0]);
    // The waits in this passage are shorter than the moves before them, here 160 frames of 200, so
    // each shot changes while the camera is still moving.
    CameraMoveTo(kEased, 200, kEv0022Camera[1]);
    EV_Wait(160);
    CameraCut(kEased, kEv0022Camera[2]);
    CameraMoveTo(kLinear, 100, kEv0022Camera[3]);
    EV_Wait(80);
    CameraGo(kLinear, 100, kEv0022Camera[4]);
    EV_Wait(80);
    CameraCut(kEased, kEv0022Camera[5]);
    CameraMoveTo(kLinear, 180, kEv0022Camera[6]);
    EV_Wait(160);
    // Only 60 of these 160 frames pass here. The glide carries on beneath Oanu's first line in
    // OanusLament, as no new camera order comes until her close shot.
    CameraGo(kLinear, 160, kEv0022Camera[7]);
    EV_Wait(60);
}

void OanusLament() {
    Task* torvo = TorvoTask();
    Task* oanu = Ev0022Oanu();
    Ev0022Speak(oanu, 589, 0, nullptr);
    EV_Wait(60);

    QueueOanu(2, 0.8f, kOnce, 4);
    EV_Wait(10);
    Ev0022Speak(oanu, 590, 1, "CAD");
    EV_StopMouth(oanu);

    // Both hushes fade over 80 frames, inside the 100-frame wait of the silent close shot that
    // follows.
    EV_SoundSlotVolume(0, -100, 80);
    EV_SoundSlotVolume(1, -100, 80);
    CameraCut(kEased, kEv0022Camera[8]);
    EV_ClearActions(oanu);
    CameraMoveTo(kEased, 160, kEv0022Camera[9]);
    EV_SetAngle(oanu, 0, kOanuTurned, 0);
    EV_Wait(100);

    CameraCut(kEased, kEv0022Camera[9]);
    Ev0022Speak(oanu, 591, 2, "D");
    EV_StopMouth(oanu);
    EV_PlaySE(kEv0022Stir, 0, 0, 0);
    EV_Wait(30);

    QueueOanu(3, 0.6f, kOnce, 8);
    EV_SetMouthText(oanu, "FAD");
    // Done by hand rather than through Ev0022Speak, because the 30-frame camera turn has to start
    // while she is speaking and that helper returns only once the voice has ended.
    EV_PlayVoice(592);
    Ev0022Line(3);
    EV_CameraTurn(kLinear, 30, kEv0022Camera[10].ax, kEv0022Camera[10].ay, kEv0022Camera[10].az);
    EV_Wait(16);
    EV_WaitVoice();
    EV_StopMouth(oanu);
    EV_MsgClose();

    EV_ClearActions(torvo);
    EV_Wait(1);
    EV_QueueAction(torvo, Ev0022T(kEv0022LabelT6, 15), TorvoTexList(), 0.5f, kLoop, 4);
    EV_ClearActions(oanu);
    // Cleared again after 20 frames, so the cut to the next shot comes before this motion has
    // played out.
    QueueOanu(4, 0.8f, kOnce, 0);
    EV_Wait(20);
    EV_ClearActions(oanu);

    CameraCut(kEased, kEv0022Camera[11]);
    EV_SetAngle(oanu, kOanuGoes.ax, kOanuGoes.ay, kOanuGoes.az);
    EV_Wait(30);
    // She sets off 30 frames before the next cut. After it she is put back at the start of the
    // path without a new order, so the later WaitMoveAtMost still waits on this one.
    EV_MoveToPoint(oanu, kOanuAway.x, kOanuAway.y, kOanuAway.z);
    EV_Wait(20);
    Place(torvo, kEv0022TorvoAside);
    EV_Wait(10);

    CameraCut(kEased, kEv0022Camera[11]);
    EV_CameraPerspective(kEased, 100, 18204);
    Place(oanu, kOanuGoes);
    EV_CameraFollow(oanu);
    // The cap keeps the scene from hanging should she fail to arrive.
    WaitMoveAtMost(oanu, kLongestWalk);
    EV_ClearActions(oanu);
    EV_Wait(30);
    EV_CameraFollowOff();
    EV_Wait(30);

    Place(torvo, kEv0022TorvoStart);
    CameraCut(kEased, kEv0022Camera[12]);
    CameraMoveTo(kLinear, 120, kEv0022Camera[13]);
    EV_CameraPerspective(kLinear, 110, 12743);
    EV_Wait(50);

    // Slot 0 is needed for the glare, so its hush has to stop first; slot 1 ends with it.
    EV_StopSoundSlot(0);
    EV_StopSoundSlot(1);
    EV_PlaySoundSlot(0, kEv0022Glare, kEv0022GlareFrames);
    // Starts clear and gains 1/60 a frame, so the picture is fully white after 60 of the 90 frames
    // waited below. The other 30 stay white, and the fade lasts until Ev0022End destroys it.
    Keep(&g_ev0022Fade, EV_CreateFade(1.0f / 60.0f, 0.0f, 1.0f, 1.0f, 1.0f));
    EV_DeleteCharacter(kEv0022OanuSlot);
    EV_Wait(90);
}

// Undoes the whole setup without knowing how far the scene got. Oanu has already been deleted when
// the scene plays to its end, and the second delete covers an earlier finish.
void Ev0022End() {
    StopAllSE();
    EV_CameraEnd();
    EV_ControlOn();
    EV_FreeSoundSlots();
    for (TaskHandle& c : g_creatures)
        EV_FreeObject(&c);
    EV_ResetCharacter(kTorvo);
    EV_DeleteCharacter(kEv0022OanuSlot);
    if (Task* fade = TaskFromHandle(g_ev0022Fade)) DestroyTask(fade);
    g_ev0022Fade = {};
}

void ev0022_Main(int32_t phase) {
    // The order matters: OanusLament relies on the characters, sounds and camera shot that
    // TheCreatures leaves behind.
    if (phase == kEventPhasePlay) {
        TheCreatures();
        OanusLament();
    } else if (phase == kEventPhaseEnd) {
        Ev0022End();
    }
}

} // namespace

// Needed for external linkage, which a const object at namespace scope does not have by default.
extern const EventHeader Event0022Header;
const EventHeader Event0022Header = {ev0022_Main, kEv0022Texlists};
