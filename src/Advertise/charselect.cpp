/*
 * Runs the character select screen as two tasks: the screen task with its menu states, fades and
 * 2D drawing, and a scene task that owns a camera and a 3D actor for each slot.
 * CharSelectScreenExec creates the scene on entering and frees it when leaving begins; in between,
 * CharSelectBody turns input into a slot, a dialog answer and a requested screen.
 * MenuCharacterIndex joins the two: the screen writes it after a turn and the scene shows the
 * actor it names. The scene must exist before its selected flag is raised, because creating it
 * clears the flag.
 */
#include "Advertise/charselect.h"

#include "Advertise/dialog.h"
#include "Advertise/frontend.h"
#include "Advertise/menucamera.h"
#include "Advertise/menudraw.h"
#include "Advertise/menuquery.h"
#include "Advertise/menuroot.h"
#include "Advertise/menuscreen.h"
#include "Advertise/menushape.h"
#include "Advertise/sprite2d.h"
#include "characters/players.h"
#include "collision/camera.h"
#include "content/modules.h"
#include "data/chartables.h"
#include "event/event.h"
#include "fenwold/display.h"
#include "gameheap.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "orv/AppMain.h"
#include "pad.h"
#include "player/player.h"
#include "render/LogoSequence.h"
#include "render/RenderStates.h"
#include "render/Renderer.h"
#include "render/draw3d.h"
#include "render/quads.h"
#include "render/shaderconst.h"
#include "render/stagelights.h"
#include "render/texlist.h"
#include "sysroutines.h"
#include "task.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <numbers>

// Outlives the screen's record: SyncCharSelectSlot writes it on each run and
// CreateCharSelectScreen reads it, so a new record starts on the slot last used.
uint8_t RememberedSlotByte = 0;

namespace {

constexpr int32_t kScreenLevel = 3;
constexpr float kScreenDepth = 6000.0f;
constexpr int32_t kSlots = 7;
constexpr int32_t kCharacterSlots = 6;
constexpr int32_t kSeventhSlot = 6;
// Angles count 65536 to a full turn, so 1456 is 8 degrees and the pulse of the highlighted name
// repeats about every 45 steps.
constexpr int32_t kPulsePerStep = 1456;
// In parts of one slot's distance, so a turn takes about 20 steps.
constexpr float kTurnPerStep = 0.05f;
constexpr int32_t kShortWaitMs = 3000; // slots 0 and 6
constexpr int32_t kLongWaitMs = 4000;
constexpr int32_t kLoadingFrames = 6;
constexpr int32_t kViewAngle = 12743; // 70 degrees
constexpr int32_t kStoryOpenFlag = 71;
constexpr int32_t kMusicCharacters = 3;
constexpr int32_t kMusicTrial = 4;
constexpr int32_t kGreetingCharacterSelect = 2;

constexpr uint32_t kPadLeft = 0x40;
constexpr uint32_t kPadRight = 0x80;
constexpr uint32_t kNoAnswer = 0x80;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kGreyed = 0x80C0C0C0u;
constexpr uint32_t kMarkerBlue = 0xFF0000FFu;
constexpr uint32_t kMarkerRed = 0xFFFF0000u;

enum : int32_t { kModeStory = 0, kModeTrial = 1, kModeMission = 2 };

// The order matters. ActionOf uses the distance from kDialog7 as a table row, so the four dialog
// states must stay together in dialog order, and DrawCharSelectRing takes any state from
// kTrialWait on as a choice made.
enum : int32_t {
    kChoosing = 0,
    kTurnPrevious = 1,
    kTurnNext = 2,
    kTrialWait = 3,
    kDialog7 = 4,
    kDialog8 = 5,
    kDialog9 = 6,
    kDialog10 = 7,
    kStartOrCancel = 8,
    kVoiceWait = 9,
    kDone = 10,
};

enum : int32_t { kActionStart = 0, kActionInstructions = 1, kActionStoryEnd = 2, kActionCancel = 3 };

// The slots of the ring and of the 3D scene.
struct SlotDesc {
    // The character picks the texture lists and actions, main is the actor's task function and
    // start its place when shown. The plate width, in 640 x 480 units, decides how far the ring
    // pushes a name outwards.
    int32_t character;
    TaskFunc main;
    VECTOR start;
    float plateWidth;
};
// Declared ahead because the table needs its address; the body follows in a later block of the
// same unnamed namespace.
void CharSelectSpinModel(Task* task);
const SlotDesc kSlotTable[kSlots] = {
    {kCharacterTorvo, TorvoMain, {0.0f, -3.5f, -20.0f}, 143.0f},
    {kCharacterKipo, KipoMain, {0.0f, -4.0f, -20.0f}, 122.0f},
    {kCharacterBrudo, BrudoMain, {0.0f, -3.0f, -20.0f}, 227.0f},
    {kCharacterLirra, LirraMain, {0.0f, -3.0f, -20.0f}, 102.0f},
    {kCharacterDunmo, DunmoMain, {0.0f, -6.0f, -40.0f}, 89.0f},
    {kCharacterQ408, Q408Main, {0.0f, -6.0f, -40.0f}, 209.0f},
    {kCharacterTorvo, CharSelectSpinModel, {0.0f, 0.0f, -35.0f}, 230.0f},
};
// Its x also serves as a mark: GetCharSelectActorInView takes an actor with any other x as the one
// shown, so no start position may use 400.
constexpr VECTOR kOutOfView = {400.0f, 0.0f, -20.0f};

// The story progress tables: (percentage, kind, number), kind 0 a story event flag, 1 an event seen.
struct ProgressPoint {
    uint8_t percent;
    uint8_t seen;
    int16_t number;
};
// Points must stand in rising order of percentage, because GetStoryProgressPercent keeps the last
// one that holds.
constexpr ProgressPoint kProgress0[] = {{5, 0, 176},  {10, 0, 166}, {15, 0, 179}, {20, 0, 167}, {25, 0, 168},
                                        {30, 0, 172}, {35, 0, 165}, {40, 0, 177}, {45, 0, 181}, {50, 0, 169},
                                        {55, 0, 170}, {60, 0, 171}, {65, 0, 182}, {70, 0, 173}, {75, 0, 164},
                                        {80, 0, 178}, {85, 0, 174}, {90, 0, 175}, {100, 0, 72}};
constexpr ProgressPoint kProgress1[] = {{5, 1, 50},   {10, 0, 233}, {20, 0, 225}, {30, 0, 226}, {40, 0, 228},
                                        {45, 0, 224}, {50, 0, 231}, {55, 0, 234}, {60, 0, 230}, {70, 0, 235},
                                        {80, 0, 229}, {85, 0, 223}, {90, 0, 227}, {100, 0, 73}};
constexpr ProgressPoint kProgress2[] = {{10, 1, 130}, {20, 0, 288}, {30, 0, 287}, {40, 0, 291}, {50, 0, 289},
                                        {60, 0, 286}, {70, 0, 293}, {80, 0, 290}, {90, 0, 294}, {100, 0, 74}};
constexpr ProgressPoint kProgress3[] = {{10, 1, 97},  {20, 0, 342}, {30, 0, 331}, {40, 0, 343}, {50, 1, 108},
                                        {60, 1, 109}, {70, 0, 337}, {80, 0, 344}, {90, 1, 126}, {100, 0, 75}};
constexpr ProgressPoint kProgress4[] = {{10, 1, 209}, {20, 0, 450}, {30, 0, 471}, {40, 0, 462},
                                        {50, 0, 472}, {60, 0, 454}, {70, 0, 469}, {80, 0, 470},
                                        {90, 1, 336}, {95, 0, 473}, {100, 0, 77}};
constexpr ProgressPoint kProgress5[] = {{10, 1, 176}, {20, 0, 415}, {30, 0, 416}, {40, 0, 411}, {50, 0, 410},
                                        {60, 0, 401}, {70, 0, 412}, {80, 0, 413}, {90, 0, 414}, {100, 0, 76}};
constexpr ProgressPoint kProgress6[] = {{100, 0, 78}};
struct ProgressTable {
    const ProgressPoint* points;
    int32_t count;
};
// The counts are written by hand and bound the loop over each table, so a point added above needs
// its count raised here.
constexpr ProgressTable kProgress[kSlots] = {
    {kProgress0, 19}, {kProgress1, 14}, {kProgress2, 10}, {kProgress3, 10},
    {kProgress4, 11}, {kProgress5, 10}, {kProgress6, 1},
};

// Link frames of each slot's menu actions, one per action in order (the count is the list's length).
struct LinkList {
    // The first link is not read: action 0 is queued with a fixed link of 0, and the chain after a
    // choice starts at index 1.
    uint8_t links[4];
    int32_t count;
};
constexpr LinkList kLinks[kCharacterSlots] = {{{0, 0, 8, 0}, 4}, {{0, 0, 1, 0}, 4}, {{0, 0, 8, 0}, 4},
                                              {{0, 0, 0, 0}, 4}, {{0, 0, 8, 8}, 4}, {{0, 0, 8, 0}, 3}};
constexpr float kKipoSpeed = 0.5f;
constexpr float kActionSpeed = 0.25f;
constexpr int32_t kMenuPoseAction = 12;
constexpr int32_t kKipoPoseAction = 49;
constexpr uint32_t kKipoPoseBit = 0x20000000u;
constexpr int32_t kSpinPerStep = 728;
constexpr int32_t kSeventhModelNodes = 8;
constexpr int32_t kSeventhModelVariant = 700;
constexpr uint32_t kLoopFlag = 1;

struct CharSelectRecord {
    // state is the fade state of the whole screen, while subState is the menu step and moves on
    // only while the screen is running. The memory is given back with GameFree and no destructor
    // call, so members must not own anything.
    int32_t state = 0;
    int32_t backScreen = 0;
    int32_t nextScreen = 0;
    float depth = 0.0f;
    float progress = 0.0f;
    uint32_t tint = 0;
    int32_t pulseAngle = 0;
    int32_t subState = 0;
    int32_t slot = 0;
    float turnOffset = 0.0f;
    int16_t frameCounter = 0;
    int32_t chosenAction = 0;
    int32_t decideMs = 0; // indicator-clock time of the decide
};

struct ScreenSlot {
    Task* task = nullptr;
    CharSelectRecord* record = nullptr;
} g_screen;

struct SceneState {
    Task* task = nullptr;
    Task* camera = nullptr;
    Task* actors[kSlots] = {};
    uint8_t frameCounter = 0;
    // For each slot: 0 when nothing is queued, 1 once the idle action loops, and after a choice
    // the index of the last action queued. A value above 1 blocks any further queueing until the
    // scene is created anew.
    uint8_t queued[kSlots] = {};
    uint8_t selected = 0;
} g_scene;
VECTOR g_startPositions[kSlots] = {};

float Sx() {
    return RenderScreenScaleX();
}
float Sy() {
    return RenderScreenScaleY();
}

int32_t NowMs() {
    return GetGameClockMs();
}

int32_t FrameSteps() {
    return GetFrameStep();
}

int32_t WaitMsOf(int32_t slot) {
    return slot == 0 || slot == kSeventhSlot ? kShortWaitMs : kLongWaitMs;
}

// A sprite of "ava_chsel" (or another menu list) at a 640 x 480 position with four vertex colours.
void PutColoured(const char* list, uint32_t id, float x, float y, float depth, float scale, uint32_t top,
                 uint32_t bottom) {
    SetTexList(GetMenuTexList(list));
    SetSprite2DColors(top, bottom, top, bottom);
    DrawSprite2D(id, x * Sx(), y * Sy(), depth, scale * Sx(), scale * Sy());
}

// 3D scene ------------------------------------------------------------------------------------------

void ResetCharSelectActors() {
    for (int32_t slot = 0; slot < kSlots; ++slot) {
        Task* actor = g_scene.actors[slot];
        if (actor == nullptr || actor->work == nullptr) continue;
        actor->work->position = kOutOfView;
        actor->work->angle.x = 0;
        actor->work->angle.z = 0;
        // The seventh actor keeps its y angle, since CharSelectSpinModel adds to it on each run;
        // resetting it here would stop the spin.
        if (slot < kCharacterSlots) actor->work->angle.y = 0x4000;
    }
}

// Moves every actor aside before bringing one back, so a change of MenuCharacterIndex is enough to
// swap the model on the next run. An index outside the slots leaves the view empty.
void PlaceSelectedActor() {
    ResetCharSelectActors();
    const int32_t slot = MenuCharacterIndex;
    if (slot < 0 || slot >= kSlots) return;
    Task* actor = g_scene.actors[slot];
    if (actor != nullptr && actor->work != nullptr) actor->work->position = g_startPositions[slot];
}

void QueueCharSelectActions() {
    for (int32_t slot = 0; slot < kCharacterSlots; ++slot) {
        Task* actor = g_scene.actors[slot];
        if (actor == nullptr || actor->work == nullptr) continue;
        ForcePlayerAction(slot, kMenuPoseAction);
        float speed = kActionSpeed;
        // Slot 1 has its own pose and speed, and the bit in its first user word is cleared again
        // on every pass before the pose is forced.
        if (slot == 1) {
            actor->work->user0.u &= ~kKipoPoseBit;
            ForcePlayerAction(1, kKipoPoseAction);
            speed = kKipoSpeed;
        }
        const int32_t character = kSlotTable[slot].character;
        TEXLIST* textures = GetCharacterTexList(character);
        const LinkList& links = kLinks[slot];
        uint8_t& queued = g_scene.queued[slot];
        // The stage moves to 1 even when the character has no first action, so a missing entry is
        // not looked up again each frame.
        if (queued == 0) {
            if (ACTION* first = CharacterActionListEntry(character, 0))
                EV_QueueAction(actor, first, textures, speed, kLoopFlag, 0);
            queued = 1;
        } else if (queued == 1 && g_scene.selected != 0 && slot == MenuCharacterIndex) {
            // Queues the rest of the list behind the idle action, with the loop flag on the last
            // one so that it keeps repeating. For slot 0 these are actions 1, 2 and 3 with link
            // frames 0, 8 and 0, and the stage ends at 3.
            for (int32_t i = 1; i < links.count; ++i) {
                ACTION* action = CharacterActionListEntry(character, i);
                if (action == nullptr) break;
                const uint32_t flags = i == links.count - 1 ? kLoopFlag : 0;
                EV_QueueAction(actor, action, textures, speed, flags, links.links[i]);
                queued = static_cast<uint8_t>(i);
            }
            // Cleared once used, so one choice starts one chain.
            g_scene.selected = 0;
        }
    }
}

void CharSelectSceneExec(Task*) {
    // For its first two runs the scene keeps the actors out of view, and no action is queued until
    // the counter reaches 2. The counter then stays there.
    if (g_scene.frameCounter < 2) {
        ResetCharSelectActors();
        ++g_scene.frameCounter;
        return;
    }
    PlaceSelectedActor();
}

void CharSelectSceneDisplay(Task*) {
    hxSetPerspective(kViewAngle);
    if (g_scene.frameCounter >= 2) QueueCharSelectActions();
}

void FreeCharSelectActors() {
    for (int32_t slot = 0; slot < kSlots; ++slot) {
        if (g_scene.actors[slot] != nullptr) FreeTask(g_scene.actors[slot]);
        g_scene.actors[slot] = nullptr;
        // Stands outside the null test on purpose: CreateCharSelectActors loads these lists before
        // it creates the task, so they have to be released even where no actor came to be. The
        // seventh slot loads none.
        if (slot < kCharacterSlots) ReleaseCharacterTexLists(kSlotTable[slot].character);
    }
}

void CharSelectSceneDestructor(Task*) {
    if (g_scene.camera != nullptr) FreeTask(g_scene.camera);
    g_scene.camera = nullptr;
    FreeCharSelectActors();
    g_scene.task = nullptr;
}

void CreateCharSelectActors() {
    for (int32_t slot = 0; slot < kSlots; ++slot) {
        g_scene.queued[slot] = 0;
        g_startPositions[slot] = kSlotTable[slot].start;
        if (slot < kCharacterSlots) LoadCharacterTexLists(kSlotTable[slot].character);
        Task* actor =
            CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork | kTaskFlagWork3, 1, kSlotTable[slot].main);
        g_scene.actors[slot] = actor;
        if (actor == nullptr) continue;
        KeepTaskPointer(&g_scene.actors[slot]);
        actor->work->angle.y = 0x4000;
        // Packs the slot into the low byte and the character from bit 8 up.
        actor->work->value = static_cast<uint32_t>(slot) | static_cast<uint32_t>(kSlotTable[slot].character)
                                                               << 8;
        if (slot == 5) actor->work->id = 2;
    }
    // Actors are moved aside at once, before their first run could show them at the position they
    // were created with.
    ResetCharSelectActors();
    hxSetPerspective(kViewAngle);
    CameraSetViewAngle(kViewAngle);
}

} // namespace

// The seventh slot's actor: a model spinning 4 degrees a frame.
namespace {
void CharSelectSpinModel(Task* task) {
    TaskWork* work = task->work;
    if (work == nullptr) return;
    // Runs as the actor's main function and draws from there. The angle grows also while the model
    // is out of view, so it comes back at a different angle from the one it left with.
    work->angle.y += kSpinPerStep * FrameSteps();
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&work->position);
    if (work->angle.z != 0) hxRotateZ(nullptr, work->angle.z);
    if (work->angle.x != 0) hxRotateX(nullptr, work->angle.x);
    if (work->angle.y != 0) hxRotateY(nullptr, -work->angle.y);
    SetShaderFlag18(true);
    SetTexList(GetMenuTexList("ava_chsel"));
    DrawObject(GetLinkedFigure(kSeventhModelNodes, kSeventhModelVariant));
    hxPopMatrix(1);
}
} // namespace

Task* CreateCharSelectScene() {
    if (g_scene.task != nullptr) return g_scene.task;
    Task* task = CreateTask(0, kScreenLevel, CharSelectSceneExec);
    if (task == nullptr) return nullptr;
    // Replacing the whole state drops the stages and pointers of an earlier scene. It comes after
    // the task is created, so a failure leaves the state untouched, and before any pointer in it
    // is registered.
    g_scene = SceneState{};
    g_scene.task = task;
    KeepTaskPointer(&g_scene.task);
    task->display = CharSelectSceneDisplay;
    task->destructor = CharSelectSceneDestructor;
    SetupLighting(2);
    g_scene.camera = CreateMenuCamera();
    if (g_scene.camera != nullptr) KeepTaskPointer(&g_scene.camera);
    CreateCharSelectActors();
    g_scene.frameCounter = 0;
    g_scene.selected = 0;
    return task;
}

void FreeCharSelectScene() {
    if (g_scene.task != nullptr) FreeTask(g_scene.task); // the destructor frees the actors
    g_scene.task = nullptr;
}

void SetCharSelectSceneSelected(uint8_t selected) {
    g_scene.selected = selected;
}

// Gives -1 without a scene and also during its first two runs, when the actors are all set aside.
int32_t GetCharSelectActorInView() {
    if (g_scene.task == nullptr) return -1;
    for (int32_t slot = 0; slot < kSlots; ++slot) {
        const Task* actor = g_scene.actors[slot];
        if (actor != nullptr && actor->work != nullptr && actor->work->position.x != kOutOfView.x)
            return slot;
    }
    return -1;
}

// Queries ---------------------------------------------------------------------------------------------

int32_t GetMenuMode() {
    return MainMenuMode;
}

bool IsSlotAvailable(int32_t slot) {
    switch (GetMenuMode()) {
    case kModeStory:
        return IsMenuCharacterOpen(slot);
    case kModeTrial:
        return IsTrialCharacterOpen(slot);
    case kModeMission:
        return IsCharacterStoryCleared(slot);
    default:
        return false;
    }
}

// The ring wraps at this count and is spaced by it. Mission mode stays at six whatever is open;
// trial and story mode each ask their own condition for the seventh slot.
int32_t GetCharSelectSlotCount() {
    const int32_t mode = GetMenuMode();
    if (mode == kModeMission) return kCharacterSlots;
    const bool seventh = mode == kModeTrial ? IsMetalTorvoOpen() : GetEventFlag(kStoryOpenFlag) != 0;
    return seventh ? kSlots : kCharacterSlots;
}

int32_t GetStoryProgressPercent(int32_t slot) {
    if (slot < 0 || slot >= kSlots) return 0;
    int32_t percent = 0;
    const ProgressTable& table = kProgress[slot];
    for (int32_t i = 0; i < table.count; ++i) {
        const ProgressPoint& p = table.points[i];
        const bool holds = p.seen != 0 ? EV_CheckSeen(p.number) != 0 : GetEventFlag(p.number) != 0;
        // Later points replace earlier ones and gaps do not matter: in the second table, flag 226
        // set without flag 225 still gives 30.
        if (holds) percent = p.percent;
    }
    return percent;
}

// The screen ------------------------------------------------------------------------------------------

namespace {

void SyncCharSelectSlot(CharSelectRecord& r) {
    // MenuCharacterIndex has the last word: it replaces the record's slot on each run, so code
    // that changes the slot must write both, as AfterTurn does.
    r.slot = MenuCharacterIndex;
    RememberedSlotByte = MenuCharacterIndex;
}

void CharSelectEnter(CharSelectRecord& r) {
    SetRendererLoadingFlag(true);
    LoadTips(kMenuScreenCharSelect);
    SetRendererLoadingFlag(false);
    ShowLoadingScreen(kLoadingFrames);
    CreateCharSelectScene();
    MenuPlayBGM(GetMenuMode() == kModeStory ? kMusicCharacters : kMusicTrial);
    MenuPlayGreetingVoice(kGreetingCharacterSelect);
    r.pulseAngle = 0;
    r.turnOffset = 0.0f;
    r.subState = kChoosing;
    // The slot carried over may not exist or be open in this mode, for example the seventh after a
    // change to mission mode. Falling back to 0 has to write MenuCharacterIndex too, or the next
    // sync would bring the old slot back.
    if ((r.slot == kSeventhSlot && GetMenuMode() == kModeMission) || !IsSlotAvailable(r.slot)) {
        r.slot = 0;
        MenuCharacterIndex = 0;
    }
    ReleaseMenuTexList("ava_gtitle0"); // the title logo the top menu may have loaded
}

// Changing the slot and clearing the offset in one go keeps the ring from jumping. With six slots
// and slot 2 turning to the previous one, marker 1 is drawn as n = 5 and ends at 5 + 1 steps, a
// full circle; after the change it is n = 0 at angle 0, the same place.
void AfterTurn(CharSelectRecord& r) {
    MenuCharacterIndex = static_cast<uint8_t>(r.slot);
    // Slots 5 and 6 store 6 and the others 0, so this value alone does not tell the slot.
    GetGameState().character = static_cast<uint16_t>(r.slot == 5 || r.slot == kSeventhSlot ? 6 : 0);
    r.pulseAngle = 0;
    r.turnOffset = 0.0f;
    r.subState = kChoosing;
}

// Restarts the clock that the wait states measure from and raises the scene's selected flag, which
// lets the shown actor leave its idle loop.
void StartVoiceWait(CharSelectRecord& r, int32_t clip) {
    r.decideMs = NowMs();
    r.frameCounter = 0;
    MenuPlayCharacterVoice(clip);
    SetCharSelectSceneSelected(1);
}

void Decide(CharSelectRecord& r) {
    r.decideMs = NowMs();
    r.frameCounter = 0;
    const int32_t mode = GetMenuMode();
    if (mode == kModeTrial) {
        // Clip numbers skip one here: the seventh slot plays clip 7 in trial mode, while the story
        // path in CharSelectBody passes the slot itself, 6.
        StartVoiceWait(r, r.slot + (r.slot == kSeventhSlot ? 1 : 0));
        r.subState = kTrialWait;
        return;
    }
    // The dialog number and the state are chosen together and must match, since ActionOf reads the
    // answer by the state. An uncleared story of slot 3 opens dialog 7, a cleared one dialog 8,
    // and the seventh slot uses 9 and 10 in the same way.
    int32_t dialog = 7;
    if (mode == kModeMission) {
        r.subState = kDialog7;
    } else if (r.slot < kSeventhSlot) {
        const bool cleared = IsCharacterStoryCleared(r.slot);
        dialog = cleared ? 8 : 7;
        r.subState = cleared ? kDialog8 : kDialog7;
    } else {
        const bool cleared = IsCharacterStoryCleared(r.slot);
        dialog = cleared ? 10 : 9;
        r.subState = cleared ? kDialog10 : kDialog9;
    }
    OpenMenuDialogByIndex(dialog, 0, nullptr);
}

// The chosen action of each dialog's answers (dialogs 7, 8, 9, 10); -1 for an answer it does not have.
int32_t ActionOf(int32_t subState, uint32_t answer) {
    // Rows are dialogs and columns are answers. Answer 1 means instructions in dialog 7 but cancel
    // in dialog 9. The state passed in must be one of the four dialog states, as it is not checked
    // here.
    static constexpr int8_t kActions[4][4] = {
        {kActionStart, kActionInstructions, kActionCancel, -1},
        {kActionStart, kActionInstructions, kActionStoryEnd, kActionCancel},
        {kActionStart, kActionCancel, -1, -1},
        {kActionStart, kActionStoryEnd, kActionCancel, -1},
    };
    if (answer > 3) return -1;
    return kActions[subState - kDialog7][answer];
}

void CharSelectBody(CharSelectRecord& r) {
    const int32_t steps = FrameSteps();
    const int32_t count = GetCharSelectSlotCount();
    switch (r.subState) {
    case kChoosing: {
        r.pulseAngle += kPulsePerStep * steps;
        const uint32_t pressed = PublishedMenuPressed[0];
        // One input is acted on per run, in the order left, right, decide, cancel. Decide and
        // cancel also wait for the menu textures, turning does not. A decide on a slot that is not
        // available is used up without effect.
        if ((pressed & kPadLeft) != 0) {
            r.subState = kTurnPrevious;
            MenuPlaySEMove();
        } else if ((pressed & kPadRight) != 0) {
            r.subState = kTurnNext;
            MenuPlaySEMove();
        } else if (IsDecidePressed() != 0 && MenuTexturesReady() == 1) {
            if (IsSlotAvailable(r.slot)) Decide(r);
        } else if (IsCancelPressed() != 0 && MenuTexturesReady() == 1) {
            MenuRequestScreen(r.backScreen);
            MenuPlaySECancel();
            r.subState = kDone;
        }
        break;
    }
    case kTurnPrevious:
        r.turnOffset += kTurnPerStep * static_cast<float>(steps);
        if (r.turnOffset >= 1.0f) {
            // Adding count before the remainder keeps the result from going negative: slot 0 of 6
            // becomes 5.
            r.slot = (r.slot + count - 1) % count;
            AfterTurn(r);
        }
        break;
    case kTurnNext:
        r.turnOffset -= kTurnPerStep * static_cast<float>(steps);
        if (r.turnOffset <= -1.0f) {
            r.slot = (r.slot + 1) % count;
            AfterTurn(r);
        }
        break;
    case kTrialWait:
        // Measured on the game clock and not in frames, so the pause has the same length at any
        // frame step: 3 seconds for slots 0 and 6, 4 for the others.
        if (NowMs() - r.decideMs >= WaitMsOf(r.slot)) {
            MenuRequestScreen(TrialKindByte == 1 ? kMenuScreenSubGameTrial : kMenuScreenStageTrial);
            r.subState = kDone;
        }
        break;
    case kDialog7:
    case kDialog8:
    case kDialog9:
    case kDialog10: {
        const uint32_t answer = GetDialogResult();
        // While this bit is set there is no answer yet. An answer the dialog does not have is
        // ignored as well, and the state stays to read again on the next run.
        if ((answer & kNoAnswer) != 0) break;
        const int32_t action = ActionOf(r.subState, answer);
        if (action < 0) break;
        r.chosenAction = action;
        r.subState = kStartOrCancel;
        break;
    }
    case kStartOrCancel:
        // Cancel goes back to the ring without the voice, so the scene's selected flag is not
        // raised and the actor stays in its idle loop.
        if (r.chosenAction == kActionCancel) {
            r.subState = kChoosing;
            r.pulseAngle = 0;
            r.turnOffset = 0.0f;
            break;
        }
        StartVoiceWait(r, r.slot);
        r.subState = kVoiceWait;
        break;
    case kVoiceWait:
        if (NowMs() - r.decideMs >= WaitMsOf(r.slot)) {
            // Story is the choice unless a test below replaces it. Starting counts as a mission
            // only in mission mode; the other two actions decide by themselves. Cancel does not
            // get this far.
            int32_t choice = kMenuChoiceStory;
            if (r.chosenAction == kActionStart && GetMenuMode() == kModeMission) choice = kMenuChoiceMission;
            if (r.chosenAction == kActionInstructions) choice = kMenuChoiceInstructions;
            if (r.chosenAction == kActionStoryEnd) choice = kMenuChoiceStoryEnd;
            MenuSetResultCode(choice);
            MenuRequestScreen(kMenuScreenLeave);
            r.subState = kDone;
        }
        break;
    default:
        break;
    }
}

// Drawing -------------------------------------------------------------------------------------------

void DrawCharSelectFrame(const CharSelectRecord& r) {
    const float d = r.depth;
    const bool story = GetMenuMode() == kModeStory;
    SetSprite2DColor(kWhite);
    DrawGradientBar(0.0f, 32.0f * Sy(), d - 8.0f, 557.0f * Sx(), 41.0f * Sy());
    const float f = GetScreenSettings().scaleY;
    // The formula does not meet 41 at scale 1, where it would give 34, so that case is kept apart.
    // At 1.5 it gives 1.5 * (41 - 10.5) = 45.75, which PutColoured then scales like any other
    // position.
    const float titleY = f != 1.0f ? f * (41.0f - 7.0f * f) : 41.0f;
    PutColoured("ava_chsel", SpriteId(9, 0), 26.0f, titleY, d - 14.0f, 1.0f, kWhite, kWhite);
    PutColoured("ava_chsel", SpriteId(7, 4), 316.0f, 244.0f, d - 10.0f, 1.0f, kWhite, kWhite);
    PutColoured("ava_chsel", SpriteId(4, 4), 316.0f, 244.0f, d - 8.0f, 1.172f, 0x79FF7A00u, 0x79FFFF00u);
    PutColoured("ava_chsel", SpriteId(6, 7), 316.0f, 244.0f, d - 10.0f, 1.109f, 0xFFE37500u, 0xFFFEC800u);
    PutColoured("ava_chsel", SpriteId(5, 1), 316.0f, 244.0f, d - 10.0f, 1.109f, 0xFFFEC800u, 0xFFE47900u);
    SetDepthCompare(7);
    PutColoured("ava_chsel", SpriteId(3, 1), 316.0f, 312.0f, d - 8.0f, 1.0f, 0xFF0016FFu, 0xFF002EFFu);
    constexpr uint32_t kBaseTop = 0xFF002EFFu, kBaseBottom = 0xFF00CBFFu;
    PutColoured("ava_chsel", SpriteId(0, 1), 316.0f, 386.0f, d - 8.0f, 1.0f, kBaseTop, kBaseBottom);
    const uint32_t tab = story ? 1 : 2;
    PutColoured("ava_chsel", SpriteId(tab, 2), 193.0f, 386.0f, d - 8.0f, 1.0f, kBaseTop, kBaseBottom);
    PutColoured("ava_chsel", SpriteId(tab, 0) | kSpriteFlipH | kSpriteFlipV, 449.0f, 386.0f, d - 8.0f, 1.0f,
                kBaseTop, kBaseBottom);
    PutColoured("ava_chsel", SpriteId(2, 0) | kSpriteFlipH | kSpriteFlipV, 429.0f, 386.0f, d - 8.0f, 1.0f,
                kBaseTop, kBaseBottom);
    ResetDepthCompare();
}

void DrawCharSelectRing(const CharSelectRecord& r) {
    const int32_t count = GetCharSelectSlotCount();
    // Kept as a float because seven slots do not divide 65536 evenly.
    const float step = 65536.0f / static_cast<float>(count);
    const float t = std::clamp(r.turnOffset, -1.0f, 1.0f);
    const bool turning = r.subState == kTurnPrevious || r.subState == kTurnNext;
    const bool chosen = r.subState >= kTrialWait;
    constexpr float kToRadians = 2.0f * std::numbers::pi_v<float> / 65536.0f;
    // Counts down so that n = 0, the current slot, is drawn last.
    for (int32_t n = count - 1; n >= 0; --n) {
        const float angle = (step * t + step * static_cast<float>(n)) * kToRadians;
        const int32_t marker = (n + r.slot) % count;
        // Angle 0 is the bottom of the circle, at (316, 370), and angles grow towards the right.
        // With six slots the next one rests at 60 degrees, about (425, 307), and the previous one
        // opposite it on the left.
        const float x = 316.0f + 126.0f * std::sin(angle);
        const float y = 244.0f + 126.0f * std::cos(angle);
        const bool highlighted = marker == r.slot;
        const uint32_t colour = highlighted ? LerpColor(kMarkerRed, kMarkerBlue, std::fabs(t)) : kMarkerBlue;
        DrawItemHighlight(colour, x * Sx(), y * Sy(), r.depth - 12.0f, 0.75f * Sx(), 0.75f * Sy());
        // Once a choice is made the other markers stay but lose their names.
        if (chosen && !highlighted) continue;
        const bool available = IsSlotAvailable(marker);
        float scale = 0.615f;
        if (highlighted && available) {
            const float pulse = static_cast<float>(r.pulseAngle) * kToRadians;
            // The pulse runs between 0.615 and 0.984. During a turn the name rests at the lower
            // size, so it matches its neighbours, and a chosen one is held at 1.107. A slot that
            // is not available does not pulse.
            scale = chosen ? 1.107f : turning ? 0.615f : 0.615f + 0.369f * (1.0f + std::sin(pulse)) / 2.0f;
        }
        // Half the plate's width times the sine moves a name away from the middle: none at the
        // bottom, and about 98 units for the 227 wide plate at 60 degrees.
        DrawCharacterNameSmall(marker, available ? kWhite : kGreyed,
                               x + kSlotTable[marker].plateWidth / 2.0f * std::sin(angle), y - 28.0f,
                               r.depth - 14.0f, scale, scale);
    }
}

void DrawStoryProgress(const CharSelectRecord& r) {
    SetDepthCompare(7);
    DrawItemHighlight(kMarkerRed, 509.0f * Sx(), 418.0f * Sy(), r.depth - 14.0f, 0.781f * Sx(),
                      0.781f * Sy());
    DrawItemHighlight(kMarkerRed, 133.0f * Sx(), 418.0f * Sy(), r.depth - 14.0f, 0.781f * Sx(),
                      0.781f * Sy());
    PutColoured("ava_suuji", SpriteId(11, 4), 526.5f, 418.8f, r.depth - 14.0f, 1.0f, kWhite, kWhite);
    PutColoured("ava_chsel", SpriteId(8, 0), 538.0f, 394.0f, r.depth - 14.0f, 1.0f, kWhite, kWhite);
    SetSprite2DColor(kWhite);
    DrawDigitsWide(static_cast<uint32_t>(GetStoryProgressPercent(r.slot)), 3, false, 492.0f, 418.8f,
                   r.depth - 14.0f, 0.7f);
    ResetDepthCompare();
}

} // namespace

Task* CreateCharSelectScreen(const int32_t* args) {
    Task* task = CreateTask(0, kScreenLevel, CharSelectScreenExec);
    if (task == nullptr) return nullptr;
    void* memory = GameCalloc(1, sizeof(CharSelectRecord));
    if (memory == nullptr) {
        FreeTask(task);
        return nullptr;
    }
    auto* r = new (memory) CharSelectRecord{};
    // When args is given it must hold two numbers, the screen to go back to and the next one.
    r->backScreen = args != nullptr ? args[0] : 0;
    r->nextScreen = args != nullptr ? args[1] : 0;
    r->depth = kScreenDepth;
    r->slot = RememberedSlotByte;
    // Task and record are set together, after both allocations have succeeded; SetCharSelectNext
    // tests the task alone and relies on this.
    g_screen.task = task;
    g_screen.record = r;
    KeepTaskPointer(&g_screen.task);
    task->display = CharSelectScreenDisplay;
    task->destructor = [](Task* t) {
        // A task that g_screen no longer names must not free the record, which would belong to
        // another screen by then.
        if (g_screen.task != t) return;
        FreeCharSelectScene();
        GameFree(g_screen.record);
        g_screen.task = nullptr;
        g_screen.record = nullptr;
    };
    return task;
}

void FreeCharSelectScreen(const int32_t*) {
    // The task is freed while g_screen still names it, because the destructor does nothing for any
    // other task.
    if (g_screen.task != nullptr) FreeTask(g_screen.task);
    g_screen.task = nullptr;
    g_screen.record = nullptr;
}

void SetCharSelectNext(int32_t next) {
    if (g_screen.task != nullptr) g_screen.record->nextScreen = next;
}

void CharSelectScreenExec(Task* task) {
    if (g_screen.task != task || g_screen.record == nullptr) return;
    CharSelectRecord& r = *g_screen.record;
    // Entering needs the idle state, so it happens once per visit: the fade begun here moves the
    // state on, and the test fails on the following runs.
    if (MenuCurrentScreen() == kMenuScreenCharSelect && r.state == kScreenIdle) {
        SetLevelAct(0, 1);
        CharSelectEnter(r);
        BeginScreenFade(r.state, r.progress, kScreenFadingIn);
    }
    if (MenuPreviousScreen() == kMenuScreenCharSelect && r.state == kScreenRunning) {
        // The 3D scene goes as soon as leaving begins; the 2D part is still drawn while it fades
        // out.
        FreeCharSelectScene();
        BeginScreenFade(r.state, r.progress, kScreenFadingOut);
    }
    SyncCharSelectSlot(r);
    // Taken before the fade advances, so input is first handled on the run after the fade-in ends.
    // On the run that begins the fade-out it already holds the new state, which keeps the body
    // from running.
    const int32_t state = r.state;
    if (AdvanceScreenFade(r.state, r.progress, r.tint, kMenuFadeStep * static_cast<float>(FrameSteps()))) {
        MenuSetCharSelectVisible(1);
        LoadTipsForMenuChoice();
        // Finds nothing to free when the fade-out above has already removed the scene. Going back
        // to idle is what allows the screen to be entered again.
        FreeCharSelectScene();
        MenuSetFadeDone(1);
        r.state = kScreenIdle;
    } else if (state == kScreenRunning) {
        MenuSetReentryScreen(kMenuScreenCharSelect);
        MenuSetCharSelectVisible(0);
        CharSelectBody(r);
    }
}

void CharSelectScreenDisplay(Task* task) {
    if (g_screen.task != task || g_screen.record == nullptr) return;
    const CharSelectRecord& r = *g_screen.record;
    // AdvanceScreenFade keeps the tint, and 0 means there is nothing to show. Otherwise the same
    // tint is set for the pieces drawn below, so they fade together.
    if (r.tint == 0) return;
    SetNormalBlend();
    SetSprite2DTint(r.tint);
    DrawMenuBackground(r.depth - 4.0f);
    DrawCharSelectFrame(r);
    SetDepthCompare(7);
    DrawCharacterNamePlate(r.slot, IsSlotAvailable(r.slot) ? kWhite : kGreyed, 163.0f, 390.0f,
                           r.depth - 12.0f);
    ResetDepthCompare();
    DrawCharSelectRing(r);
    if (GetMenuMode() == kModeStory) DrawStoryProgress(r);
}

CharSelectView GetCharSelectView() {
    // Without a screen the caller gets zeros, which look the same as an idle screen on slot 0.
    if (g_screen.task == nullptr || g_screen.record == nullptr) return {};
    const CharSelectRecord& r = *g_screen.record;
    return {r.state, r.subState, r.slot, r.turnOffset, r.chosenAction};
}
