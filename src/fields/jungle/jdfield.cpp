/*
 * Two tasks run the field as state machines over TaskWork.mode: the master builds and frees the
 * act's scenery tasks, the background task sets lights and fog and draws the sky and the act's
 * effects. Both remember the act they last set up, the master in userWord and the background in
 * userByte, and when JDAct() differs they pass through kFieldActChanged back to kFieldActSetup.
 * The scenery tasks sit in g_actTasks, which has to be freed before the next set-up clears it. The
 * sea strip and act 2's late models are not drawn in line but by callbacks handed to
 * LateDrawCallback.
 */
#include "fields/jungle/jdfield.h"

#include "collision/camera.h"
#include "collision/camerastate.h"
#include "data/fieldtables.h"
#include "event/event.h"
#include "fenwold/debugtext.h"
#include "fenwold/display.h"
#include "fields/fieldclip.h"
#include "fields/jungle/jdchangers.h"
#include "fields/jungle/jdcommon.h"
#include "fields/jungle/jdkeys.h"
#include "fields/jungle/jdlocks.h"
#include "fields/jungle/jdpeople.h"
#include "fields/jungle/jdscenery.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "lib3d/types.h"
#include "mainloop.h"
#include "music.h"
#include "objects/puffs.h"
#include "objects/specialdraw.h"
#include "objects/spritepool.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "render/RenderStates.h"
#include "render/draw3d.h"
#include "render/stagelights.h"
#include "stageload.h"
#include "stagemode.h"
#include "task.h"

namespace {

// The master and background tasks' modes.
enum : uint8_t { kFieldSetup = 0, kFieldActSetup = 1, kFieldRunning = 2, kFieldActChanged = 3 };

constexpr int32_t kCameraStartArea = 4;
constexpr int32_t kSettleAction = 24;
constexpr int32_t kSceneryLevel = 3;
constexpr int32_t kMusicTaskLevel = 0;
constexpr int16_t kMusicDelay = 10;
constexpr int32_t kNoPendingEvent = -1;
constexpr int32_t kDetailRows = 3;
constexpr int32_t kAct3 = 3;
constexpr float kSkyFarMargin = 3000.0f;
constexpr uint32_t kSkyCtrlSet = 0x2, kSkyCtrlClear = 0x40;
constexpr int32_t kEvening = 1, kNight = 2;

// Carried items at entry.
constexpr int32_t kCarryKey0 = 1;
constexpr int32_t kKeptCarryTypes[] = {2, 7, 8, 9};
constexpr int16_t kKeyDelay = 5;
constexpr int32_t kKeyTaskLevel = 3;

// Entrances: the four lists back to back.
constexpr int32_t A(uint32_t a) {
    // Angles are written as unsigned 16-bit hex but kept signed: values from 0x8000 up turn
    // negative, so 0xDC00 (56320) becomes -9216, while 0x7800 stays as it is.
    return static_cast<int16_t>(static_cast<uint16_t>(a));
}
constexpr JDEntrance kEntrances[] = {
    {-9.0f, 213.0f, 1200.0f, A(0x9000)},  {-630.0f, 220.0f, 780.0f, A(0x2000)},
    {-144.0f, 66.0f, 22.0f, A(0x3000)},   {645.0f, 250.0f, -155.0f, A(0x6000)},
    {1614.0f, 0.0f, -57.0f, A(0x8000)},   {28.0f, 80.0f, 220.0f, A(0xDC00)},
    {-108.0f, 65.0f, 1143.0f, A(0x8000)}, {-64.0f, -400.0f, 1256.0f, A(0x6000)},
    {-15.0f, 7.0f, -11.0f, A(0x7800)},    {-1900.0f, -354.0f, 1628.0f, 0},
    {-1297.0f, 27.0f, 312.0f, A(0xDE00)}, {-1094.0f, 353.0f, 369.0f, A(0xE000)},
    {-517.0f, 0.0f, -909.0f, A(0x4000)},  {-508.0f, 15.0f, -1450.0f, A(0xBB00)},
    {-1514.0f, 40.0f, -70.0f, 0},         {70.0f, 0.0f, -1642.0f, A(0x4000)},
    {0.0f, 108.0f, 143.0f, A(0xC000)},    {0.0f, 108.0f, -146.0f, A(0x4000)},
    {142.0f, 108.0f, -15.0f, A(0x8000)},  {0.0f, 0.0f, -146.0f, A(0x4000)},
};
constexpr int32_t kEntranceTotal = static_cast<int32_t>(sizeof kEntrances / sizeof kEntrances[0]);
// Running sums of kActCount (0, 8, 8 + 3 = 11, 11 + 5 = 16). An entrance added to one act moves
// the first index of the acts after it, so both tables change together with kEntrances.
constexpr int32_t kActFirst[kJDActs] = {0, 8, 11, 16};
constexpr int32_t kActCount[kJDActs] = {8, 3, 5, 4};

// Fog and clips: per act and detail setting.
constexpr VECTOR kUnit{1.0f, 1.0f, 1.0f};
constexpr FieldClipEntry Row(float fogNear, float fogFar, uint32_t colour, float viewFar, float skyFar,
                             VECTOR scale = kUnit) {
    // The parameters come as view far, then sky far, but the record takes the sky pair first and
    // the view pair second; swapping them would still compile.
    return FieldClipEntry{{fogNear, fogFar, colour, 1}, -1.0f, skyFar, -1.0f, viewFar, scale};
}
// Within acts 0 to 2 a higher row brings the view's far clip nearer: act 0 goes from -4000 to
// -2500 to -2000. Act 3 has the same values in its three rows, so the detail setting changes
// nothing there.
constexpr FieldClipEntry kFog[kJDActs][kDetailRows] = {
    {Row(-50.0f, -8000.0f, 0xFF3A5253u, -4000.0f, -6700.0f),
     Row(-50.0f, 8000.0f, 0xFF3A5253u, -2500.0f, -6700.0f),
     Row(-50.0f, -8000.0f, 0xFF3A5253u, -2000.0f, -6700.0f)},
    {Row(486.0f, 5894.0f, 0xFF36384Au, -4800.0f, -7000.0f),
     Row(486.0f, 5894.0f, 0xFF36384Au, -3000.0f, -7000.0f),
     Row(486.0f, 5894.0f, 0xFF36384Au, -2400.0f, -7000.0f)},
    {Row(-47.0f, -10000.0f, 0xFF497EC8u, -5050.0f, -8000.0f, {2.0f, 2.0f, 2.21f}),
     Row(-47.0f, -10000.0f, 0xFF497EC8u, -3050.0f, -7400.0f, {1.95f, 1.95f, 2.0f}),
     Row(-47.0f, -9000.0f, 0xFF497EC8u, -2050.0f, -7400.0f, {1.95f, 1.95f, 2.0f})},
    {Row(-460.0f, 6819.0f, 0xFF25301Eu, -1000.0f, -1500.0f),
     Row(-460.0f, 6819.0f, 0xFF25301Eu, -1000.0f, -1500.0f),
     Row(-460.0f, 6819.0f, 0xFF25301Eu, -1000.0f, -1500.0f)},
};
constexpr LevelFogRecord kEveningFog{179.0f, 4229.0f, 0xFF151304u, 1};
constexpr LevelFogRecord kNightFogAct0{1114.0f, 1355.0f, 0xFF0D0F10u, 1};
constexpr LevelFogRecord kNightFog{60.0f, 4397.0f, 0xFF19172Bu, 1};

// Light angles (Y, Z) per act 0-2 and time of day.
constexpr int32_t kLightAngles[3][3][2] = {
    {{A(0xD200), A(0xF800)}, {0x5600, 0x2000}, {0x5600, 0x0020}},
    {{0x2A00, A(0xFC00)}, {0x5600, 0x2000}, {0x5600, 0x0020}},
    {{0x7C00, A(0xFC00)}, {A(0xBC00), 0x2C00}, {A(0x8200), A(0xFF00)}},
};

constexpr int32_t kSkyFirst = 119;
constexpr int32_t kSkyTexLists[3] = {9, 10, 11};

// The waterfalls of act 0: object, meshsets, pairs per meshset, V change.
struct Waterfall {
    int32_t object;
    int32_t meshsets;
    // The scroll loop limits `meshsets` by the model's own count but uses this number as it
    // stands, so it must not exceed the UV pairs in any of the meshsets scrolled.
    int32_t pairs;
    int16_t step;
};
constexpr Waterfall kWaterfalls[] = {{224, 2, 40, 10}, {223, 2, 54, 10}, {220, 9, 10, -8},
                                     {221, 9, 10, -8}, {222, 9, 10, -8}, {226, 2, 52, 10}};

// The steam of act 0: three puffs per frame remainder 0-2 at y -20.
constexpr float kSteamY = -20.0f, kSteamScale = 1.5f, kSteamBias = 12048.0f;
constexpr float kSteam[3][3][2] = {{{9.3f, -280.0f}, {12.3f, -275.0f}, {15.3f, -270.0f}},
                                   {{23.3f, -267.0f}, {31.3f, -268.5f}, {37.3f, -269.5f}},
                                   {{43.3f, -270.0f}, {42.5f, -275.0f}, {48.3f, -280.0f}}};

// The sea strip of act 0.
constexpr VECTOR kSeaBase{-4174.0f, -418.5f, -2166.0f};
constexpr uint8_t kSeaNodes = 30, kSeaSegments = 60;
constexpr float kSeaSpacing = 256.0f, kSeaSway = 50.0f;
constexpr float kSeaDepth = -7952.0f;
constexpr int32_t kSeaSwayRate = 64;
constexpr int32_t kSeaTexList = 38, kSeaLower = 127, kSeaUpper = 128;
constexpr int32_t kBlendSource = 8, kBlendDest = 10, kBlendOpaqueDest = 6;
constexpr int32_t kDepthLess = 1;

// Act 2's late models and its cave mouth.
constexpr int32_t kLateObjects[] = {118, 119, 135, 136, 137, 138, 139};
constexpr int32_t kLateCount = static_cast<int32_t>(sizeof kLateObjects / sizeof kLateObjects[0]);
constexpr float kLateDepth = -30952.0f;
constexpr int32_t kLateTexList = 40;
constexpr int32_t kSceneryTexListNone = -1;

// The texture animations of acts 0 and 1 and the UV scroll of act 2.
constexpr int32_t kAct0AnimBase = 0, kAct0AnimLength = 5, kAct0AnimSteps = 15;
constexpr int32_t kAct1AnimBase = 27, kAct1AnimLength = 2, kAct1AnimSteps = 1;
constexpr int16_t kUvScrollWrap = 256;
constexpr int32_t kUvScrollModels = 5;

// Holds tasks only between JDFieldSetupAct and JDFieldFreeActTasks. Slot numbers follow the order
// of creation within the act, so JDFieldActTask(n) means a different task in each act, and
// reordering the set-up changes what its callers get.
Task* g_actTasks[kJDActTaskSlots] = {};
OBJECT* g_lateObjects[kLateCount] = {};
bool g_lateListed = false;

int32_t DetailRow() {
    return ClipLevel < 0 ? 0 : ClipLevel >= kDetailRows ? kDetailRows - 1 : ClipLevel;
}

// KeepTaskPointer receives the address of the slot and not the task, so the slot has to be storage
// that stays in place, as this static array does. A failed creation leaves the slot null but still
// uses up its number, which keeps the later slots where callers expect them.
void Keep(int32_t slot, Task* task) {
    g_actTasks[slot] = task;
    if (task != nullptr) KeepTaskPointer(&g_actTasks[slot]);
}

// Runs when the master task ends, so the act's scenery tasks do not outlive the field that made
// them.
void MasterDestroy(Task*) {
    JDFieldFreeActTasks();
    SuspendFog();
}

// The task that hands player 1 a new kind-0 key a few frames after entry.
void KeyHandOverExec(Task* task) {
    TaskWork* w = task->work;
    // Counts executions from the 0 set in JDFieldCheckCarriedItem: the first four return here and
    // the fifth makes the key.
    if (++w->userWord < kKeyDelay) return;
    Task* key = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, kKeyTaskLevel, JDHandyKeyLoad);
    if (key != nullptr) {
        // Scale and position are written before the load routine is called below, so the key
        // already has zero size and player 1's place when that routine runs. Without a player 1
        // the position is left as created.
        key->work->scale = {0.0f, 0.0f, 0.0f};
        if (const TaskWork* p = GetPlayerTask(0) != nullptr ? GetPlayerTask(0)->work : nullptr)
            key->work->position = p->position;
        JDHandyKeyLoad(key); // set up at once, so that it is the kind's key from this frame
        ForcePlayerAction37(0, key);
    }
    // Reached whether or not the key could be made, so the hand-over is tried once and not
    // repeated.
    DestroyTask(task);
}

// Packs the animation into the work for JDTextureAnimExec: the object list in user0, the first
// texture in user1, the frames per texture in id and the number of textures in userByte. The last
// two are stored in 8 bits, so neither may exceed 255.
Task* MakeTextureAnim(OBJECT** list, int32_t base, int32_t length, int32_t steps) {
    Task* t = CreateTask(kTaskFlagTaskWork, kSceneryLevel, JDTextureAnimExec);
    if (t == nullptr) return nullptr;
    TaskWork* w = t->work;
    w->user0.p = list;
    w->user1.i = base;
    w->id = static_cast<uint8_t>(length);
    w->userByte = static_cast<uint8_t>(steps);
    return t;
}

// Adds `amount` to V in the first meshset of each scroll model, with the sign turned for records
// whose flag is set. Because the change is a plain sum, calling it again with the negated amount
// puts the coordinates back, which is what UvScrollDestroy relies on.
void UvScrollApply(int32_t amount) {
    for (int32_t i = 0; i < kUvScrollModels; ++i) {
        const JungleModelRecord& r = JungleModels[i];
        if (r.model == nullptr || r.model->meshsetCount == 0 || r.model->meshsets[0].uvs == nullptr) continue;
        MESHSET_UV* uv = r.model->meshsets[0].uvs;
        const int32_t signedAmount = r.flag != 0 ? -amount : amount;
        for (uint32_t k = 0; k < r.value; ++k)
            uv[k].v = static_cast<int16_t>(uv[k].v + signedAmount);
    }
}

// The UVs belong to the linked model data and outlive the task, so the offset still applied is
// taken out here; otherwise the next visit would start from shifted coordinates.
void UvScrollDestroy(Task* task) {
    UvScrollApply(-task->work->userWord);
}

// Fills strip header 0 before InitNodeStrip(0) is called on it. JDFieldBgDisplay later passes this
// same header to SeaStripDraw, so header 0 has to stay the sea's while act 0 is current.
void SetupSea() {
    QuadStripHeader& h = GetQuadStripTable().header[0];
    h.origin = kSeaBase;
    h.count = kSeaNodes;
    h.userByte = kSeaSegments;
    h.size = kSeaSpacing;
    h.userFloat = kSeaSway;
    InitNodeStrip(0);
}

void SeaStripDraw(void* header) {
    // The strip is queued in JDFieldBgDisplay and drawn later, so the level and act are tested
    // again here and not taken from the time of queueing.
    if (GetGameState().level != kJDLevel || JDAct() != 0 || header == nullptr) return;
    const auto& h = *static_cast<const QuadStripHeader*>(header);
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendDest);
    JDSetTexList(kSeaTexList);
    SetDepthCompare(kDepthLess);
    SetZWriteByte(0);
    // The product is taken in unsigned arithmetic, so a large frame counter wraps round instead of
    // overflowing a signed integer. The result lies between -userFloat and +userFloat, here -50 to
    // 50.
    const float s =
        hxSin(static_cast<int32_t>(GetMainLoopBlock().frameCounter2 * static_cast<uint32_t>(kSeaSwayRate))) *
        h.userFloat;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, h.origin.x + s, h.origin.y, h.origin.z + s);
    // The inner push keeps the lower layer's extra half sway away from the upper one. With s = 50
    // the lower layer is moved 75 in X and Z, while the upper is moved 50 and raised by 1, so the
    // two slide against each other.
    hxPushCurrentMatrix();
    hxTranslate(nullptr, s * 0.5f, 0.0f, s * 0.5f);
    SetTexture(kSeaLower);
    DrawNodeStripCopies(h);
    hxPopMatrix1();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, 0.0f, 1.0f, 0.0f);
    SetTexture(kSeaUpper);
    DrawNodeStripCopies(h);
    hxPopMatrix1();
    hxPopMatrix1();
    // Depth compare and depth writing are put back after both layers, because what is drawn next
    // would otherwise inherit the sea's settings.
    ResetDepthCompare();
    SetZWriteByte(1);
}

// Places each model by its object's own position and angles and draws that model alone, without
// child objects. Objects missing from the act's table are null in the list and are skipped.
void LateModelsDraw(void*) {
    JDSetTexList(kLateTexList);
    for (OBJECT* o : g_lateObjects) {
        if (o == nullptr || o->model == nullptr) continue;
        hxPushCurrentMatrix();
        hxTranslate(nullptr, o->pos.x, o->pos.y, o->pos.z);
        hxRotateXYZ(nullptr, o->ang.x, o->ang.y, o->ang.z);
        DrawModel(o->model);
        hxPopMatrix1();
    }
}

void DrawCaveMouth() {
    if (DrawsSkipped()) return;
    // A black, fully opaque four-point strip, 30 units high (Y 110 to 140) and running from Z -600
    // to -850. It has no texture coordinates, so its look comes from the vertex colours and the
    // white material alone.
    static float points[12] = {-1400.0f, 140.0f, -600.0f, -1400.0f, 110.0f, -600.0f,
                               -1420.0f, 140.0f, -850.0f, -1420.0f, 110.0f, -850.0f};
    static uint32_t colours[4] = {0xFF000000u, 0xFF000000u, 0xFF000000u, 0xFF000000u};
    const PolygonRecord strip{points, colours, nullptr, 4};
    const float white[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    SetMaterialColor(white);
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendOpaqueDest);
    DrawPolygon(&strip, 4, 0);
}

void DrawSky(int32_t act) {
    OBJECT* sky = JDObject(JDSkyObjectIndex(act, GetTimeOfDay()));
    // In act 3 the index is -1 and JDObject gives null, so the function ends here, before the
    // three-entry texture list table is indexed by act.
    if (sky == nullptr || CameraTaskWork == nullptr) return;
    const uint32_t saved = hxGetControlFlags();
    hxSetControlFlags((saved | kSkyCtrlSet) & ~kSkyCtrlClear);
    SuspendFog();
    const VECTOR& at = CameraTaskWork->position;
    const VECTOR& s = StageViewSettings.skyScale;
    hxPushCurrentMatrix();
    // The sky follows the camera in X and Z but stays at height 0, so walking never brings its
    // edge nearer while height changes still show against it.
    hxTranslate(nullptr, at.x, 0.0f, at.z);
    hxScale(nullptr, s.x, s.y, s.z);
    JDSetTexList(kSkyTexLists[act]);
    // With depth writing off the sky leaves no depth behind, so scenery drawn afterwards is not
    // hidden by it however near the scaled sky model lies. The write is turned on again right
    // after, and the fog and control flags are restored at the end.
    SetZWriteByte(0);
    DrawObject(sky);
    SetZWriteByte(1);
    hxScale(nullptr, 1.0f, 1.0f, 1.0f);
    hxPopMatrix1();
    RestoreFog();
    hxSetControlFlags(saved);
}

void BgSetup(Task* task) {
    const int32_t act = JDAct();
    // Records the act that the lights and fog below belong to; the running mode compares it with
    // JDAct() to notice a change.
    task->work->userByte = static_cast<uint8_t>(act);
    SetStageLightsFor(kJDLevel, act);
    int32_t y = 0, z = 0;
    if (JDLightAngles(act, GetTimeOfDay(), &y, &z)) SetLightBlockAngles(y, z);
    JDFieldRestoreFog();
    task->work->id = 0;
}

} // namespace

const JDEntrance* JDFieldEntranceTable(int32_t act, int32_t* count) {
    if (act < 0 || act >= kJDActs) {
        *count = 0;
        return nullptr;
    }
    *count = kActCount[act];
    return &kEntrances[kActFirst[act]];
}

const JDEntrance& JDFieldEntranceFor(int32_t act, int32_t entrance) {
    if (act < 0 || act >= kJDActs) {
        DebugPrintf("JDFieldEntranceStart: act %d is not in the field; act 0 entrance 0\n",
                    static_cast<int>(act));
        return kEntrances[0];
    }
    // The index is taken in the whole table, so the act's own count is not the limit: act 1
    // entrance 4 gives 8 + 4 = 12, the second record of act 2. Only index 20 and up, or a negative
    // entrance, falls back to the act's first record.
    const int32_t index = kActFirst[act] + entrance;
    if (entrance < 0 || index >= kEntranceTotal) {
        DebugPrintf("JDFieldEntranceStart: act %d has no entrance %d; entrance 0\n", static_cast<int>(act),
                    static_cast<int>(entrance));
        return kEntrances[kActFirst[act]];
    }
    return kEntrances[index];
}

void JDFieldEntranceStart(TaskWork* work) {
    const JDEntrance& e = JDFieldEntranceFor(JDAct(), GetEntrance(0) & 0xFF);
    work->position = {e.x, e.y, e.z};
    work->angle = {0, e.angleY, 0};
}

// Called once from the master's first mode. For type 1 the carry type is left as it is while the
// delayed task is pending; for types outside the kept list it is set to 0 at once.
void JDFieldCheckCarriedItem() {
    const int32_t carry = GetPlayerCarryType(0);
    if (carry == kCarryKey0) {
        if (Task* t = CreateTask(kTaskFlagTaskWork, kKeyTaskLevel, KeyHandOverExec)) t->work->userWord = 0;
        return;
    }
    for (int32_t kept : kKeptCarryTypes)
        if (carry == kept) return;
    SetPlayerCarryType(0, 0);
}

void JDFieldMasterExec(Task* task) {
    TaskWork* w = task->work;
    // An act change takes three runs: the running mode notices it, the next run frees the old
    // tasks, and the one after builds the new act. An unknown mode restarts from the first set-up.
    switch (w->mode) {
    case kFieldSetup:
        JDPeopleSetup();
        w->userWord = static_cast<int16_t>(JDAct());
        task->destructor = MasterDestroy;
        JDFieldCheckCarriedItem();
        CameraSetStartArea(kCameraStartArea);
        JDClearKeySlots();
        JDSetupFieldLockState();
        w->mode = kFieldActSetup;
        break;
    case kFieldActSetup:
        JDFieldSetupAct(task);
        w->mode = kFieldRunning;
        break;
    case kFieldRunning:
        if (JDAct() != w->userWord) w->mode = kFieldActChanged;
        break;
    case kFieldActChanged:
        JDFieldFreeActTasks();
        w->mode = kFieldActSetup;
        break;
    default:
        w->mode = kFieldSetup;
        break;
    }
}

void JDFieldSetupAct(Task* task) {
    // Clears the slots without freeing anything, so a caller must have run JDFieldFreeActTasks
    // first; the master does that in kFieldActChanged. Otherwise the old tasks would go on running
    // with nothing left to find them by.
    for (Task*& t : g_actTasks)
        t = nullptr;
    const int32_t act = JDAct();
    // Stored from the same read that picks the scenery, so a change of act between the modes is
    // still caught by the running mode's comparison.
    task->work->userWord = static_cast<int16_t>(act);
    ForcePlayerAction(0, kSettleAction);
    SetPlayerVelocity(0, 0.0f, 0.0f, 0.0f);
    int32_t slot = 0;
    // Slots are handed out without a bounds check. Act 0 uses eight of them (seven here and one
    // for the texture task), which is all of kJDActTaskSlots, so a further task there needs a
    // larger table.
    auto add = [&](uint16_t flags, TaskFunc exec) { Keep(slot++, CreateTask(flags, kSceneryLevel, exec)); };
    constexpr uint16_t kWork = kTaskFlagTaskWork, kWork3 = kTaskFlagTaskWork | kTaskFlagWork3;
    switch (act) {
    case 0:
        add(kWork, JDAct0Structure);
        add(kWork, JDSlidingDoor);
        add(kWork3, JDTopplingStructure);
        add(kWork, JDDayNightModelA);
        add(kWork, JDDayNightModelB);
        add(kWork, JDSwingDoor);
        add(kWork, JDWellShaft);
        Keep(slot++, MakeTextureAnim(JungleActNodes0, kAct0AnimBase, kAct0AnimLength, kAct0AnimSteps));
        SetupSea();
        break;
    case 1:
        add(kWork3, JDAct1Structure);
        Keep(slot++, MakeTextureAnim(JungleActNodes1, kAct1AnimBase, kAct1AnimLength, kAct1AnimSteps));
        break;
    case 2:
        add(kWork3, JDRisingPyramid);
        add(kWork, JDSandEntryLoad);
        add(kWork, JDUvScrollExec);
        break;
    default:
        break;
    }
    // The music task is not put in g_actTasks, so freeing the act's tasks does not stop it; it
    // ends itself once its countdown is over.
    if (Task* music = CreateTask(kTaskFlagTaskWork, kMusicTaskLevel, FieldMusicDelayExec)) {
        music->work->user0.i = act == kAct3 ? kJDBaseMusic : kJDMusic;
        music->work->userWord = kMusicDelay;
    }
}

void JDFieldFreeActTasks() {
    for (Task*& t : g_actTasks) {
        Task* task = t;
        // The slot is emptied before its task is freed, so a JDFieldActTask call made during the
        // free finds null and not a task that is going away. The live test passes over tasks that
        // have already ended by themselves.
        t = nullptr;
        if (task != nullptr && IsTaskLive(task)) FreeTask(task);
    }
}

Task* JDFieldActTask(int32_t n) {
    return n >= 0 && n < kJDActTaskSlots ? g_actTasks[n] : nullptr;
}

void FieldMusicDelayExec(Task* task) {
    // A pending event holds the countdown where it is without restarting it.
    if (GetStoryProgress().pendingEvent != kNoPendingEvent) return;
    TaskWork* w = task->work;
    // From 10 the counter goes through 9 down to 0 in ten waiting runs; the eleventh makes it -1
    // and goes on to the switch. The task ends then even if the listed-event check keeps the music
    // from changing.
    if (--w->userWord >= 0) return;
    if (EV_CheckListedEvent() != 0) SwitchBGM(w->user0.i);
    DestroyTask(task);
}

const LevelFogRecord* JDTimeOfDayFog(int32_t act, int32_t timeOfDay) {
    if (act < 0 || act >= kJDActs) return nullptr;
    if (timeOfDay == kEvening) return &kEveningFog;
    if (timeOfDay == kNight) return act == 0 ? &kNightFogAct0 : &kNightFog;
    return nullptr;
}

void SetFieldFogEntry(int32_t n) {
    const int32_t act = JDAct();
    if (act >= kJDActs) return;
    // The time-of-day fog is written after the table row, as the row carries a fog of its own that
    // would overwrite it. Only the fog is replaced at evening and night; clips and sky scale stay
    // those of the row. An entry of 5 is clamped to row 2 and a negative one to row 0.
    ApplyFieldClip(kFog[act][n < 0 ? 0 : n >= kDetailRows ? kDetailRows - 1 : n], kSkyFarMargin);
    if (const LevelFogRecord* t = JDTimeOfDayFog(act, GetTimeOfDay())) LevelFog = *t;
}

void ApplyFieldFogEntry() {
    SetFieldFogEntry(ClipLevel);
}

void JDFieldRestoreFog() {
    SetFieldFogEntry(DetailRow());
}

bool JDLightAngles(int32_t act, int32_t timeOfDay, int32_t* y, int32_t* z) {
    // Act 3 is refused here although JDTimeOfDayFog accepts it, so BgSetup leaves the light-block
    // angles alone there. On false, y and z are not written.
    if (act < 0 || act >= kAct3 || timeOfDay < 0 || timeOfDay > kNight) return false;
    *y = kLightAngles[act][timeOfDay][0];
    *z = kLightAngles[act][timeOfDay][1];
    return true;
}

int32_t JDSkyObjectIndex(int32_t act, int32_t timeOfDay) {
    if (act < 0 || act >= kAct3 || timeOfDay < 0 || timeOfDay > kNight) return kSceneryTexListNone;
    // Three objects per act in time-of-day order: act 2 at night is 119 + 2 x 3 + 2 = 127.
    return kSkyFirst + act * 3 + timeOfDay;
}

void JDFieldBgExec(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kFieldSetup:
        task->destructor = EmptyFunction;
        task->display = JDFieldBgDisplay;
        w->mode = kFieldActSetup;
        break;
    case kFieldActSetup:
        BgSetup(task);
        w->mode = kFieldRunning;
        break;
    case kFieldRunning:
        // Nothing is drawn from here on the run that sees the change, nor on the next two.
        // JDFieldBgDisplay reads the current act, so it would otherwise show the new act's sky
        // under the old act's lights and fog.
        if (JDAct() != w->userByte) {
            w->mode = kFieldActChanged;
            break;
        }
        JDFieldBgDisplay(task);
        break;
    case kFieldActChanged:
        w->mode = kFieldActSetup;
        break;
    default:
        w->mode = kFieldSetup;
        break;
    }
}

void JDFieldBgDisplay(Task*) {
    const int32_t act = JDAct();
    // The sky reaches farther than the stage, so it is drawn with its own clip distances; the
    // stage's are put back on the last line.
    SetNearFarClip(StageViewSettings.skyClipNear, StageViewSettings.skyClipFar);
    if (act < kAct3) DrawSky(act);
    if (act == 0) {
        LateDrawCallback(SeaStripDraw, &GetQuadStripTable().header[0], kSeaDepth, 0);
        const int32_t mode = GetGameState().stageMode;
        // Water stands still in the pause state but moves in the other stage modes, while new
        // steam is made in the play state alone. The sea strip is queued in either case.
        if (mode != kStageModePause) JDScrollWaterfalls();
        if (mode == kStageModePlay) JDEmitSteam(GetMainLoopBlock().frameCounter);
    } else if (act == 2) {
        // The pointers are looked up once, at the first act 2 display, and kept for later visits.
        // The numbers index act 2's own object table, so 119 here is not the field object 119 at
        // which the skies start.
        if (!g_lateListed) {
            for (int32_t i = 0; i < kLateCount; ++i)
                g_lateObjects[i] = JDActObject(2, kLateObjects[i]);
            g_lateListed = true;
        }
        LateDrawCallback(LateModelsDraw, nullptr, kLateDepth, 0);
        DrawCaveMouth();
    }
    SetNearFarClip(StageViewSettings.clipNear, StageViewSettings.clipFar);
}

// Adds the step to the stored V on each call, so the speed follows how often the display runs. The
// coordinates are 16-bit and simply run over: 32760 + 10 ends up as -32766.
void JDScrollWaterfalls() {
    for (const Waterfall& f : kWaterfalls) {
        const OBJECT* o = JDActObject(0, f.object);
        MODEL* m = o != nullptr ? o->model : nullptr;
        if (m == nullptr) continue;
        for (int32_t s = 0; s < f.meshsets && s < m->meshsetCount; ++s) {
            MESHSET_UV* uv = m->meshsets[s].uvs;
            if (uv == nullptr) continue;
            for (int32_t k = 0; k < f.pairs; ++k)
                uv[k].v = static_cast<int16_t>(uv[k].v + f.step);
        }
    }
}

int32_t JDEmitSteam(uint32_t frame) {
    const uint32_t row = frame % 4;
    // One frame in four makes no steam; frame 6 uses row 2 and frame 7 returns 0. The early return
    // comes before the depth bias is set, so there is nothing to reset.
    if (row == 3) return 0;
    SetSpriteDepthBias(kSteamBias);
    int32_t made = 0;
    const VECTOR still{0.0f, 0.0f, 0.0f};
    for (const auto& p : kSteam[row]) {
        const VECTOR at{p[0], kSteamY, p[1]};
        made += CreatePuff(&at, &still, kSteamScale) != nullptr ? 1 : 0;
    }
    SetSpriteDepthBias(0.0f);
    return made;
}

void JDTextureAnimExec(Task* task) {
    TaskWork* w = task->work;
    // Each texture is held for `id` runs, then the next one is taken, returning to the first after
    // `userByte` textures. In act 0 that is textures 0 to 14 for 5 runs each, a cycle of 75.
    if (++w->userWord >= w->id) {
        w->userWord = 0;
        if (++w->subMode >= w->userByte) w->subMode = 0;
    }
    const uint32_t texture = static_cast<uint32_t>(w->user1.i + w->subMode);
    // The list has to end with a null pointer, as no count is passed. Only the low 16 bits of the
    // first material's texture word are replaced; the upper half is kept.
    for (OBJECT** o = static_cast<OBJECT**>(w->user0.p); o != nullptr && *o != nullptr; ++o) {
        MODEL* m = (*o)->model;
        if (m == nullptr || m->materialCount == 0) continue;
        m->materials[0].texture = (m->materials[0].texture & 0xFFFF0000u) | (texture & 0xFFFFu);
    }
}

void JDUvScrollExec(Task* task) {
    TaskWork* w = task->work;
    // Set before the first step is applied, so the UVs are never shifted without the undo in
    // place.
    if (task->destructor != UvScrollDestroy) task->destructor = UvScrollDestroy;
    // The offset stays equal to the counter, so the destructor's undo is exact.
    int32_t step = 1;
    // At 256 the whole offset is taken back in one step and the counter returns to 0, so a cycle
    // lasts 257 runs. With the counter at 100 the coordinates are off by 100 (or -100 for flagged
    // models), and UvScrollDestroy would apply -100.
    if (w->userWord >= kUvScrollWrap) {
        step = -kUvScrollWrap;
        w->userWord = 0;
    } else {
        ++w->userWord;
    }
    UvScrollApply(step);
}
