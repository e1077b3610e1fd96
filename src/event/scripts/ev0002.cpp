// Event 0x002, after Torvo's win over the water creature in its first battle (level 15 act 0): the
// defeated creature slides away across the square as a blob and fades, and Grauvik, standing on a roof,
// answers Torvo's taunt and laughs.
#include "event/scripts/ev0002.h"

#include "characters/grauvik.h"
#include "content/nyruart.h"
#include "content/torvoeventart.h"
#include "event/event.h"
#include "event/eventoverlay.h"
#include "event/scripts/torvoscenes.h"
#include "gameheap.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "sebank.h"

#include <cmath>

using namespace torvoscenes;

namespace {

// Plays a staged scene from one blocking routine and runs a separate task for the blob seen in it.
// ev0002_Main picks the phase: Ev0002Play issues the camera, sound, character and subtitle calls
// and lets frames pass with EV_Wait, while Ev0002End takes down what the play phase set up. The
// scene steers the blob through g_blob, setting a mode and step sizes in its TaskWork and
// BlobFadeRecord; ev0002_BlobExec advances them on each call and draws through ev0002_BlobDisplay.
// Drawing changes the shared body material, so its colour is saved at creation and put back by the
// destructor.
constexpr int32_t kEv0002SEBankRow = 73;
constexpr int32_t kEv0002SoundSlots = 5;
constexpr int32_t kEv0002GrauvikSlot = 2;
constexpr int32_t kEv0002GrinLoop = 123;
constexpr int32_t kRunLoop = 5;
constexpr int32_t kEv0002WalkLoop = 3;
constexpr int32_t kGrauvikNodes = 24;
constexpr int32_t kLaughFrames = 31;
constexpr int32_t kGrauvikVariant = 8120;
constexpr int32_t kEv0002TorvoVariant = 8110;
constexpr int32_t kSlime = 1345;
constexpr int32_t kVoiceTaunt = 411, kEv0002VoiceName = 412, kVoiceLaugh = 413;
constexpr const char* kLipsTaunt = "HeiKoraMate";
constexpr float kEv0002StartScale = 0.8f;
constexpr float kWobbleStep = 6.0f, kFadeWobbleStep = 18.0f;
constexpr float kWobble = 0.125f;
constexpr float kSlideStretch = 1.5f, kSlideWobble = 0.5f;
// The trig calls count 65536 units to a full turn, so one degree is about 182.04 units and 90
// degrees come to 16384.
constexpr float kDegreesToAngle = 65536.0f / 360.0f;
constexpr uint32_t kBlobDrawFlags = 1;
constexpr float kEv0002FadeStep = 1.0f / 60.0f;
constexpr float kEv0002FadeStart = 0.1f;

// Scene data (the square of level 15).
constexpr Pose kTorvoPlace = {270.0f, 0.0f, 260.0f, 0, 0x4000, 0};
constexpr Pose kGrauvikStart = {215.0f, 0.0f, 420.0f, 0, 0xC000, 0};
// The height 65 serves both Grauvik's place and, through kGrauvikRoof.y, the floor made for him,
// so a change here moves the two together.
constexpr Pose kGrauvikRoof = {220.0f, 65.0f, 440.0f, 0, 0xC000, 0};
constexpr VECTOR kBlobStart = {290.0f, 0.0f, 300.0f};
constexpr VECTOR kBlobAway = {330.0f, 0.0f, 420.0f};
constexpr VECTOR kEv0002TorvoChase = {300.0f, 0.0f, 350.0f};
constexpr VECTOR kEv0002TorvoStop = {310.0f, 0.0f, 380.0f};
constexpr VECTOR kEv0002TorvoLooksAt = {330.0f, 0.0f, 420.0f};
constexpr int32_t kEv0002TorvoTurn = 60160;
// Ev0002Play picks shots by index, so a row inserted in the middle shifts the shots after it. Row
// 10 serves twice: the camera travels to it during the roof shot and cuts to it again for the
// laugh.
constexpr Pose kEv0002Camera[] = {
    {250.0f, 20.0f, 200.0f, 0xF85C, 0x8D1C, 0}, // 0 the opening
    {240.0f, 30.0f, 230.0f, 0xF47A, 0x9945, 0}, // 1
    {230.0f, 40.0f, 250.0f, 0xF951, 0x9162, 0}, // 2
    {240.0f, 14.0f, 250.0f, 0xF882, 0xA6BB, 0}, // 3 the chase
    {255.0f, 16.0f, 265.0f, 0xF74C, 0x9CDF, 0}, // 4
    {300.0f, 18.0f, 300.0f, 0xFA92, 0x8BE0, 0}, // 5
    {340.0f, 10.0f, 360.0f, 0xFAAC, 0x7945, 0}, // 6 the empty ground
    {350.0f, 14.0f, 380.0f, 0xF552, 0x6D1C, 0}, // 7
    {320.0f, 20.0f, 400.0f, 0xE935, 0x12E4, 0}, // 8
    {260.0f, 60.0f, 380.0f, 0x059D, 0x680B, 0}, // 9 up to the roof
    {240.0f, 70.0f, 400.0f, 0x01D2, 0x6D1C, 0}, // 10
    {235.0f, 74.0f, 415.0f, 0xFD36, 0x69FB, 0}, // 11 the laugh
};

// Subtitles.
const char* const kEv0002Japanese[] = {"\007Nanda, mou nigeru no ka?",
                                       "\007Hohoho! Sore wa watashi no Nyru da.\nOboete oke!",
                                       "\007Hohohohoho!"};
const char* const kEv0002English[] = {
    "\007Running away already? Come back here!",
    "\007Ho ho! That was only Nyru, my water creature.\nYou have not seen the last of it!",
    "\007Ho ho ho ho ho!"};
const char* const kEv0002French[] = {"\007Tu t'enfuis deja ? Reviens ici !",
                                     "\007Ho ho ! Ce n'etait que Nyru, ma creature d'eau.\nTu la reverras !",
                                     "\007Ho ho ho ho ho !"};
const char* const kEv0002Spanish[] = {"\007Ya huyes? Vuelve aqui!",
                                      "\007Jo jo! Solo era Nyru, mi criatura de agua.\nVolveras a verla!",
                                      "\007Jo jo jo jo jo!"};
const char* const kEv0002German[] = {"\007Du haust schon ab? Komm zurueck!",
                                     "\007Ho ho! Das war nur Nyru, mein Wasserwesen.\nDu siehst es wieder!",
                                     "\007Ho ho ho ho ho!"};
// Ev0002Line passes a line number and no language, so the language arrays must hold the same three
// lines in the same order.
const EventSubtitleTable kEv0002Subtitles = {
    {kEv0002Japanese, kEv0002English, kEv0002French, kEv0002Spanish, kEv0002German, nullptr}, 3};

TEXNAME g_blobTextures[kTorvoEventArchiveTextures];
TEXNAME g_ev0002SurfaceTextures[kTorvoEventArchiveTextures];
TEXLIST g_blobList = {g_blobTextures, kTorvoEventArchiveTextures};
TEXLIST g_ev0002SurfaceList = {g_ev0002SurfaceTextures, kTorvoEventArchiveTextures};
// The null pair closes the table, so new entries go before it.
const EventTexlistEntry kEv0002Texlists[] = {
    {"EV_NYRU0_MANJU", &g_blobList}, {"NYRU_SURFACE", &g_ev0002SurfaceList}, {nullptr, nullptr}};

// Slot variables.
TaskHandle g_blob;
TaskHandle g_grauvikFloor;
TaskHandle g_ev0002Fade;
// The body material's colour before the blob's fade wrote into it.
uint32_t g_bodyColour = 0;

// Gives null when the body, its model or its materials are absent. Saving, changing and restoring
// the colour all go through here, so they touch the same material or skip it together.
MATERIAL* BodyMaterial() {
    const OBJECT* body = GetNyruArt()->body;
    return body != nullptr && body->model != nullptr && body->model->materialCount > 0
               ? &body->model->materials[0]
               : nullptr;
}

float CosDeg(float degrees) {
    return hxCos(static_cast<int32_t>(degrees * kDegreesToAngle));
}
float SinDeg(float degrees) {
    return hxSin(static_cast<int32_t>(degrees * kDegreesToAngle));
}

// X and y follow the cosine and z the sine, so the blob flattens one way while it swells the
// other. Phase 0 gives (1.125, 1.125, 1.0) and phase 90 gives (1.0, 1.0, 1.125).
void WobbleScale(TaskWork* w) {
    const float phase = w->user0.f;
    w->scale = VECTOR{1.0f + kWobble * CosDeg(phase), 1.0f + kWobble * CosDeg(phase),
                      1.0f + kWobble * SinDeg(phase)};
}

// The material belongs to the shared model and outlives the task, so without this write the model
// would keep the last alpha that the fade left in it.
void BlobDestroy(Task* task) {
    if (MATERIAL* m = BodyMaterial()) m->diffuse = g_bodyColour;
    EV_FreeSlotRecord(task);
}

void Ev0002Line(int32_t n) {
    EV_ShowMsg(EV_SubtitleLine(&kEv0002Subtitles, n));
}

// Runs straight through the scene; each EV_Wait lets the other tasks, the blob among them, go on.
// Effects started here run on by themselves, so each wait is matched by hand to the camera moves
// and fades before it.
void Ev0002Play() {
    // The handles are emptied before anything is created, so nothing left from an earlier run of
    // the scene can be taken for this run's tasks.
    g_blob = g_grauvikFloor = g_ev0002Fade = {};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kTorvo);
    LoadSEBank(kEv0002SEBankRow);
    EV_AllocSoundSlots(kEv0002SoundSlots);
    EV_CameraPerspective(kLinear, 1, 11833);
    EV_CreateCharacter(kEv0002GrauvikSlot, GrauvikExec, kGrauvikStart.x, kGrauvikStart.y, kGrauvikStart.z, 0,
                       kGrauvikStart.ay, 0);
    Task* torvo = TorvoTask();
    Place(torvo, kTorvoPlace);
    EV_ResetCharacter(kTorvo);
    SetAction(torvo, TorvoAction(kEv0002GrinLoop), TorvoTexList(), 1.0f, kLoop, 0);
    CameraCut(kEased, kEv0002Camera[0]);
    EV_Wait(30);

    ev0002_CreateBlob(kBlobStart.x, kBlobStart.y, kBlobStart.z, 0);
    EV_Wait(1);
    EV_CameraPerspective(kLinear, 90, 12743);
    CameraMoveTo(kEased, 100, kEv0002Camera[1]);
    EV_Wait(93);

    CameraMoveTo(kLinear, 116, kEv0002Camera[2]);
    // Grauvik was created at ground level at the start and is moved up here. The pointer is used
    // again for the laugh; the character stays until Ev0002End deletes it.
    Task* grauvik = EV_GetCharacter(kEv0002GrauvikSlot);
    Place(grauvik, kGrauvikRoof);
    EV_Wait(1);
    Keep(&g_grauvikFloor, EV_CreateEntityFloor(grauvik, kGrauvikRoof.y));
    EV_Wait(145);

    // The slide runs on while Torvo taunts and gives chase. The fixed waits alone give it 10 + 50
    // + 60 = 120 frames before the vanish, more than the 100 it is given.
    ev0002_BlobMoveTo(kBlobAway.x, kBlobAway.y, kBlobAway.z, 100);
    EV_PlaySoundSlot(0, kSlime, 240);
    EV_SoundSlotVolume(0, -30, 0);
    EV_Wait(10);

    CameraCut(kEased, kEv0002Camera[3]);
    CameraGo(kLinear, 100, kEv0002Camera[4]);
    SetAction(torvo, GetTorvoEventAction(15, kEv0002TorvoVariant), TorvoTexList(), 0.9f, kOnce, 4);
    EV_StopMouth(torvo);
    EV_SetMouthText(torvo, kLipsTaunt);
    EV_PlayVoice(kVoiceTaunt);
    Ev0002Line(0);
    EV_WaitActions(torvo);
    EV_QueueAction(torvo, TorvoAction(kRunLoop), TorvoTexList(), 1.7f, kLoop, 1);
    EV_MoveToPointEx(torvo, kEv0002TorvoChase.x, kEv0002TorvoChase.y, kEv0002TorvoChase.z, 1.1f, 0.0f);
    EV_Wait(50);
    EV_MsgClose();

    CameraGo(kEased, 60, kEv0002Camera[5]);
    EV_Wait(60);
    ev0002_BlobVanish(50);
    EV_SoundSlotVolume(0, -100, 60);
    // Covers both the 50 frames of the vanish and the 60 of the volume change before the scene
    // moves on.
    EV_Wait(65);

    EV_ClearActions(torvo);
    EV_MoveToPointEx(torvo, kEv0002TorvoStop.x, kEv0002TorvoStop.y, kEv0002TorvoStop.z, 0.9f, 0.0f);
    EV_QueueAction(torvo, TorvoAction(kEv0002WalkLoop), TorvoTexList(), 0.9f, kLoop, 1);
    EV_Wait(62);
    EV_ClearActions(torvo);
    EV_TurnBy(torvo, 0, kEv0002TorvoTurn, 0);
    EV_StopMouth(torvo);
    EV_LookAtPoint(torvo, kEv0002TorvoLooksAt.x, kEv0002TorvoLooksAt.y, kEv0002TorvoLooksAt.z);
    EV_Wait(40);

    EV_CameraPerspective(kLinear, 1, 10559);
    CameraCut(kEased, kEv0002Camera[6]);
    EV_Wait(21);
    CameraGo(kEased, 90, kEv0002Camera[7]);
    EV_Wait(120);
    CameraGo(kEased, 85, kEv0002Camera[8]);
    EV_Wait(81);

    EV_CameraPerspective(kLinear, 140, 12561);
    CameraGo(kLinear, 150, kEv0002Camera[9]);
    EV_Wait(149);
    CameraGo(kLinear, 80, kEv0002Camera[10]);
    EV_Wait(30);
    EV_PlayVoice(kEv0002VoiceName);
    Ev0002Line(1);
    EV_Wait(1);
    EV_WaitVoice();
    EV_MsgClose();

    // Static storage keeps the address given to SetAction valid after this routine returns. The
    // contents are assigned in a separate statement because a static's initializer runs only once,
    // and the model and motion must be fetched anew for each play.
    static ACTION laugh{};
    laugh = ACTION{GrauvikModel(), GetEventMotion(kGrauvikNodes, kLaughFrames, kGrauvikVariant)};
    SetAction(grauvik, &laugh, GetCharacterTexList(1), 1.0f, kLoop, 0);
    CameraCut(kEased, kEv0002Camera[10]);
    CameraGo(kLinear, 50, kEv0002Camera[11]);
    EV_PlayVoice(kVoiceLaugh);
    Ev0002Line(2);
    EV_Wait(70);
    Keep(&g_ev0002Fade, EV_CreateFade(kEv0002FadeStep, kEv0002FadeStart, 0.0f, 0.0f, 0.0f));
    EV_Wait(40);
    EV_MsgClose();
}

// Control returns to the player and the scene's objects go. The floor was made for Grauvik, so it
// is dropped before his character is deleted.
void Ev0002End() {
    EV_CameraEnd();
    EV_ControlOn();
    Drop(&g_grauvikFloor);
    EV_ResetCharacter(kTorvo);
    EV_DeleteCharacter(kEv0002GrauvikSlot);
    Drop(&g_ev0002Fade);
    EV_FreeSoundSlots();
    ev0002_DeleteBlob();
}

void ev0002_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev0002Play();
    else if (phase == kEventPhaseEnd)
        Ev0002End();
}

} // namespace

// The task and its record are obtained first, and only then are the saved colour and g_blob
// touched, so a failure leaves both as they were. The colour must be saved before the first draw
// overwrites its alpha, which is also why a second blob must not be created while one is live.
void ev0002_CreateBlob(float x, float y, float z, int32_t spare) {
    Task* task = CreateTask(kTaskFlagTaskWork, 5, ev0002_BlobInit);
    if (task == nullptr) return;
    auto* record = static_cast<BlobFadeRecord*>(GameMalloc(sizeof(BlobFadeRecord)));
    if (record == nullptr) {
        // Without a record the task would have nothing to animate, so it is given back at once and
        // g_blob is not set.
        FreeTask(task);
        return;
    }
    *record = BlobFadeRecord{};
    if (MATERIAL* m = BodyMaterial()) g_bodyColour = m->diffuse;
    record->alpha = kBlobStartAlpha;
    g_blob = MakeTaskHandle(task);
    TaskWork* w = task->work;
    w->user1.p = record;
    w->position = VECTOR{x, y, z};
    w->angle.x = spare;
    w->mode = kBlobWobble;
    w->scale = VECTOR{kEv0002StartScale, kEv0002StartScale, kEv0002StartScale};
    w->user0.f = 0.0f;
}

void ev0002_BlobInit(Task* task) {
    task->exec = ev0002_BlobExec;
    task->display = ev0002_BlobDisplay;
    task->destructor = BlobDestroy;
}

// Advances one step for the current mode, then draws. The counter in value starts at 0 for each
// slide or fade and is raised before it is compared with frames.
void ev0002_BlobExec(Task* task) {
    TaskWork* w = task->work;
    auto* r = static_cast<BlobFadeRecord*>(w->user1.p);
    if (r == nullptr) return;
    switch (w->mode) {
    case kBlobWobble:
        w->user0.f += kWobbleStep;
        WobbleScale(w);
        break;
    case kBlobSlide:
        w->position.x += r->velocity.x;
        w->position.y += r->velocity.y;
        w->position.z += r->velocity.z;
        if (static_cast<int32_t>(++w->value) > r->frames) w->mode = kBlobWobble;
        w->user0.f += kWobbleStep;
        // Only y wobbles during the slide, between 1.0 and 2.0; at 6 degrees a call one swing
        // takes 60 calls. The phase carries on from the wobble mode and is not reset.
        w->scale = VECTOR{1.0f, kSlideStretch + kSlideWobble * CosDeg(w->user0.f), 1.0f};
        break;
    case kBlobFade:
        w->user0.f += kFadeWobbleStep;
        r->fadeScale -= r->fadeStep;
        // With 50 frames the 51st call switches to kBlobHidden. That call also takes fadeScale
        // just below zero, but ev0002_BlobDisplay returns early for the hidden mode, so the
        // inverted shape is not drawn.
        if (static_cast<int32_t>(++w->value) > r->frames) w->mode = kBlobHidden;
        WobbleScale(w);
        // WobbleScale has just rebuilt the scale from 1.0, so multiplying by fadeScale here
        // doesn't build up from call to call.
        w->scale.x *= r->fadeScale;
        w->scale.y *= r->fadeScale;
        w->scale.z *= r->fadeScale;
        r->alpha = static_cast<uint8_t>(r->alpha - r->alphaStep);
        break;
    default:
        return;
    }
    ev0002_BlobDisplay(task);
}

void ev0002_BlobDisplay(Task* task) {
    const TaskWork* w = task->work;
    const auto* r = static_cast<const BlobFadeRecord*>(w->user1.p);
    const OBJECT* body = GetNyruArt()->body;
    if (r == nullptr || w->mode == kBlobHidden || body == nullptr) return;
    // Only the top byte, the alpha, is replaced. With alpha 153 (0x99) a diffuse of 0xFF336699
    // becomes 0x99336699.
    if (MATERIAL* m = BodyMaterial()) m->diffuse = (m->diffuse & 0x00FFFFFFu) | uint32_t(r->alpha) << 24;
    SetTexList(&g_ev0002SurfaceList);
    // The early return stands above this push, so each push meets its pop.
    hxPushMatrix(nullptr);
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxScale(nullptr, w->scale.x, w->scale.y, w->scale.z);
    LateDrawObject(body, kBlobDrawFlags);
    hxPopMatrix1();
}

void ev0002_BlobMoveTo(float x, float y, float z, int32_t frames) {
    Task* task = TaskFromHandle(g_blob);
    BlobFadeRecord* r = ev0002_BlobRecord();
    if (task == nullptr || r == nullptr) return;
    if (frames < 1) frames = 1;
    TaskWork* w = task->work;
    const auto n = static_cast<float>(frames);
    // The distance left is split evenly over the frames. From (290, 0, 300) to (330, 0, 420) in
    // 100 frames gives (0.4, 0, 1.2) a call. Raising frames to at least 1 beforehand keeps the
    // divisor from being zero.
    r->velocity = VECTOR{(x - w->position.x) / n, (y - w->position.y) / n, (z - w->position.z) / n};
    r->frames = frames;
    w->value = 0;
    w->scale = VECTOR{1.0f, 1.0f, 1.0f};
    w->mode = kBlobSlide;
}

void ev0002_BlobVanish(int32_t frames) {
    Task* task = TaskFromHandle(g_blob);
    BlobFadeRecord* r = ev0002_BlobRecord();
    if (task == nullptr || r == nullptr) return;
    if (frames < 1) frames = 1;
    r->fadeScale = 1.0f;
    r->frames = frames;
    r->fadeStep = 1.0f / static_cast<float>(frames);
    // Whole-number division: 153 over 50 frames gives 3 a call, leaving 3 after 50 calls. Rounding
    // down keeps the byte from wrapping below zero while the blob is still drawn; above 153 frames
    // the step is 0 and only the size shrinks.
    r->alphaStep = static_cast<uint8_t>(r->alpha / frames);
    task->work->value = 0;
    task->work->mode = kBlobFade;
}

void ev0002_DeleteBlob() {
    EV_KillTask(TaskFromHandle(g_blob));
    // Emptied at once because the deletion is deferred; later lookups then find no blob even if
    // the task has yet to go.
    g_blob = TaskHandle{};
}

Task* ev0002_GetBlob() {
    return TaskFromHandle(g_blob);
}

// The record belongs to the task and is freed with it, so fetch it when needed and don't keep the
// pointer across a wait.
BlobFadeRecord* ev0002_BlobRecord() {
    Task* task = TaskFromHandle(g_blob);
    return task != nullptr ? static_cast<BlobFadeRecord*>(task->work->user1.p) : nullptr;
}

// A const object at namespace scope is private to its source file by default; this extern
// declaration gives the header external linkage.
extern const EventHeader Event0002Header;
const EventHeader Event0002Header = {ev0002_Main, kEv0002Texlists};
