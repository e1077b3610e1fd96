// Character 5's companion bird, carry object, handle link and pursuer link.
#include "player/lirrasupport.h"

#include "angleutil.h"
#include "characters/lirra.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/shadow.h"
#include "content/modules.h"
#include "enemies/pursuer.h"
#include "event/event.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "modedispatch.h"
#include "orv/DataModule.h"
#include "pad.h"
#include "player/playertables.h"
#include "render/stagelights.h"
#include "render/texlist.h"
#include "stages/mirror.h"
#include "task.h"

#include <cmath>

namespace {

constexpr int32_t kCarryLevel = 6;
constexpr int32_t kBirdLevel = 3;
constexpr uint32_t kCarryKind = 4;
// The range is squared so that the distance test needs no square root; an object exactly 400 units
// away still counts as in range.
constexpr float kCarryRangeSq = 400.0f * 400.0f;
constexpr float kCarryHeight = 2.0f;
constexpr int32_t kCarryCone = 0x2000; // 45 degrees
// This is 15000 squared, compared with stick values already multiplied by 256. Along one axis 58
// gives 14848 and is ignored, while 59 gives 15104 and counts.
constexpr int32_t kStickDeadSq = 225000000;
constexpr int32_t kHandleClass = 4;
constexpr int32_t kHideClass = 1;
// This ends the key tables below. Searches test for it before comparing keys, so every table must
// finish with it or the loop runs off the end.
constexpr int32_t kKeyEnd = 0x7FFF;
constexpr int32_t kFieldKeyFirst = 0x1A00;
constexpr int32_t kFieldKeyLast = 0x22FF;
constexpr int32_t kStageKeyLimit = 0x0F00;
constexpr int32_t kMirrorLevel = 3;
constexpr int32_t kNoKlonketLevel = 23;
constexpr int32_t kKlonketKey = 0x0A00;
constexpr float kBirdRise = 12.0f;
constexpr int32_t kBirdTurn = 0x400;
// Angles use 65536 units per turn, so 16 per frame takes the bird once around her in 4096 frames,
// and the 1024 of the bob gives one rise and fall in 64.
constexpr int32_t kOrbitStep = 16;
constexpr int32_t kBobStep = 1024;
constexpr float kOrbitRadius = 3.0f;
constexpr float kBirdJump = 200.0f;
constexpr float kBirdShadow = 0.4f;

Task* Pursuer = nullptr;
Task* g_carryTarget = nullptr;
HandleLink Handle;

const CollisionShape kCarryShapes[2] = {
    {0, ShapeCylinder, 0x27, 0xEC, 0, {0, 5, 0}, 4.0f, 5.0f, 0, 0, {0, 0, 0}},
    {0, ShapeCylinder, 0xB0, 0xEC, 0, {0, 5, 0}, 11.5f, 5.0f, 0, 0, {0, 0, 0}},
};

struct CarryRow {
    int16_t key;
    int16_t count;
    const VECTOR* positions;
};
constexpr VECTOR kCarry0301[] = {{510, 100, 480}};
constexpr VECTOR kCarry0A00[] = {{1485, 167, -1570}, {2278, 5238, -2276}};
// Rows are matched on level and act together. Both acts of level 3 share one position array, and
// count must not exceed the length of the array it goes with.
constexpr CarryRow kCarryRows[] = {
    {0x0301, 1, kCarry0301}, {0x0302, 1, kCarry0301}, {0x0A00, 2, kCarry0A00}, {kKeyEnd, 0, nullptr}};
constexpr int16_t kBirdStages[] = {0x0301, 0x0302, 0x0A00, 0x0C00, 0x0C01, kKeyEnd};

// The bird's seams: node 6 onto 7 and node 8 onto 9, two point pairs each.
constexpr JointPair kBirdPairs[2] = {{0, 0}, {1, 1}};
const JointEntry kBirdJoins[3] = {{2, 6, 7, kBirdPairs}, {2, 8, 9, kBirdPairs}, {0, 0, 0, nullptr}};

// This runs before a task is stored in either pointer, so it is called repeatedly with the same
// two addresses.
void KeepPointers() {
    KeepTaskPointer(&Pursuer);
    KeepTaskPointer(&g_carryTarget);
}

// The level goes in the high byte and the act in the low one: level 3, act 1 gives 0x0301. An act
// above 255 would spill into the level.
int32_t Key() {
    const GameStateWords& g = GetGameState();
    return g.level << 8 | g.act;
}

TEXLIST* BodyList() {
    return GetCharacterTexList(kCharacterLirra);
}

MODEL* CarryModel() {
    auto** table = static_cast<MODEL**>(BoundTables.LIRRA_MODELS);
    return table != nullptr ? table[0] : nullptr;
}

void CarryObjectInit(Task* task) {
    CreateCollision(task, kCarryShapes, 2, kCarryKind);
    task->exec = LirraCarryObjectExec;
    task->display = LirraCarryObjectDisp;
}

// The heading is negated on a copy, because the bird's own angle.y carries over from frame to
// frame and must not flip. The copy is shallow, so whatever its pointers refer to is still shared.
void BirdShadow(Task* task) {
    TaskWork shadow = *task->work;
    shadow.angle.y = -shadow.angle.y;
    DrawShadow(&shadow, kBirdShadow);
}

float Distance(const VECTOR& a, const VECTOR& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

} // namespace

void LirraCarryObjectDisp(Task* task) {
    if (DrawsSkipped()) return;
    MODEL* model = CarryModel();
    if (model == nullptr) return;
    SetTexList(BodyList());
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &task->work->position);
    DrawModel(model);
    hxPopMatrix1();
}

// The bird's scale.x is not a size but the current frame of its motion. The seams are joined at
// that same frame before the action is drawn, so both calls must get the same value.
void LirraBirdDisp(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    ACTION* bird = GetLinkedBirdAction();
    JoinObjectVertexes(bird->object, bird->motion, w->scale.x, kBirdJoins);
    SetTexList(BodyList());
    const float tint[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    SetMaterialColor(tint);
    SetupLighting(2);
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawAction(bird, w->scale.x);
    hxPopMatrix1();
    ResetMaterialColor();
    SetupLighting(0);
    // While the bird runs, LirraBirdExec draws the shadow itself after calling this function; this
    // line supplies it when the display is called during a pause.
    if (IsGamePaused()) BirdShadow(task);
}

void LirraBirdInit(Task* task) {
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) {
        DestroyTask(task);
        return;
    }
    TaskWork* w = task->work;
    w->position = {p->position.x, p->position.y + kBirdRise, p->position.z};
    // Her heading is mirrored and turned by half a circle: 0 becomes 0x8000, and 0x4000 stays
    // 0x4000. The follow branch of LirraBirdExec steers toward the same value, so the bird starts
    // without a turn.
    w->angle.y = 0x8000 - p->angle.y;
    task->display = LirraBirdDisp;
    if (GetGameState().level == kMirrorLevel) CreateMirrorReflection(task);
    task->exec = LirraBirdExec;
}

// Only the pointer is dropped; a robot task that still exists is not destroyed.
// DestroyPursuerRobot is the one that ends the task.
void ClearPursuerRobot() {
    KeepPointers();
    Pursuer = nullptr;
}

void LoadPursuerRobotTexList() {
    ClearPursuerRobot();
    // Key 0x0A00 loads the list even during an event. Other keys load it unless the level is 23 or
    // an event is playing, and the pointer has been forgotten by then in either case.
    if (Key() != kKlonketKey && (GetGameState().level == kNoKlonketLevel || EV_IsPlaying())) return;
    // Nothing releases the list between stages: a list still loaded gives its textures back first, so
    // that loading it again does not keep a second reference to each.
    TEXLIST* list = GetLinkedTexList("KLONKET");
    ReleaseTexList(list);
    LoadPvm("KLONKET", list);
}

int32_t CreatePursuerRobot(const PursuerStartRecord* record) {
    // The old robot goes before the new one is requested, so a failed spawn leaves none at all,
    // and Pursuer is null.
    DestroyPursuerRobot();
    KeepPointers();
    Pursuer = SpawnPursuerRobotTask(record);
    return Pursuer != nullptr ? 1 : 0;
}

int32_t DestroyPursuerRobot() {
    if (Pursuer == nullptr) return 0;
    DestroyTask(Pursuer);
    Pursuer = nullptr;
    return 1;
}

int32_t StopPursuerRobot() {
    if (Pursuer == nullptr) return 0;
    if (Pursuer->work != nullptr) {
        // The task is only marked here and the pointer is kept, so the robot's position can still
        // be read after a stop request.
        Pursuer->work->userByte |= 1;
        return 1;
    }
    DestroyPursuerRobot();
    return 0;
}

int32_t GetPursuerRobotPosition(VECTOR* out) {
    if (Pursuer == nullptr || out == nullptr) return 0;
    if (Pursuer->work == nullptr) {
        // A task without a work record has no position to give, so it is deleted, and out keeps
        // its former contents.
        DestroyPursuerRobot();
        return 0;
    }
    *out = Pursuer->work->position;
    return 1;
}

int32_t CreateLirraCarryObject(const VECTOR* position) {
    if (position == nullptr) return 0;
    Task* t = CreateTask(kTaskFlagTaskWork, kCarryLevel, CarryObjectInit);
    if (t == nullptr) return 0;
    // The position is copied, so the caller's vector may be temporary.
    t->work->position = *position;
    return 1;
}

// The touch examined here comes from an earlier collision pass, because the object registers
// itself only at the end. Out of range it returns before both drawing and registering, so a
// distant object is neither drawn by this exec nor offered for collision.
void LirraCarryObjectExec(Task* task) {
    TaskWork* w = task->work;
    const TaskWork* p0 = PlayerTaskWorks[0];
    if (p0 == nullptr) {
        DestroyTask(task);
        return;
    }
    const float dx = w->position.x - p0->position.x, dy = w->position.y - p0->position.y,
                dz = w->position.z - p0->position.z;
    if (dx * dx + dy * dy + dz * dz > kCarryRangeSq) return;
    const CollisionInfo* partner = w->collision != nullptr ? w->collision->lastPartner : nullptr;
    if ((w->flags & CollisionWorkTouched) && partner != nullptr && partner->kind == 0 &&
        partner->owner != nullptr && partner->owner->work != nullptr) {
        const TaskWork* toucher = partner->owner->work;
        const VECTOR d{w->position.x - toucher->position.x, w->position.y - toucher->position.y,
                       w->position.z - toucher->position.z};
        // She must be nearly level with the object and face it to within 45 degrees on either
        // side. For an object straight along +x the direction is 0, so a heading of 0x1FFF passes
        // and 0x2000 fails.
        if (std::fabs(d.y) < kCarryHeight &&
            DiffAngleAbs(toucher->angle.y, ToAngle16(std::atan2(d.z, d.x))) < kCarryCone) {
            KeepPointers();
            // If several objects pass in one frame, the last one to run is the target.
            g_carryTarget = task;
        }
    }
    LirraCarryObjectDisp(task);
    RegisterCollision(w);
}

int32_t CreateLirraStageCarryObjects() {
    if (GetCurrentCharacter() != kCharacterLirra) return 0;
    const int32_t key = Key();
    const CarryRow* row = kCarryRows;
    while (row->key != kKeyEnd && row->key != key)
        ++row;
    if (row->key == kKeyEnd) return 0;
    // A failure part way returns 0 but leaves the objects made so far in place, and the target is
    // then not reset.
    for (int16_t i = 0; i < row->count; ++i)
        if (CreateLirraCarryObject(&row->positions[i]) == 0) return 0;
    g_carryTarget = nullptr;
    return 1;
}

Task* GetLirraCarryTarget() {
    return g_carryTarget;
}

void ClearLirraCarryTarget() {
    g_carryTarget = nullptr;
}

int32_t GetRawStickAngle(int32_t* out) {
    const int32_t b = PlayerPads[0].stickX * 256;
    const int32_t c = -(PlayerPads[0].stickY * 256);
    // The squares are summed in 64 bits because two axes at -128 would give 2 to the power of 31,
    // one more than a signed 32-bit value can hold.
    if (static_cast<int64_t>(b) * b + static_cast<int64_t>(c) * c <= kStickDeadSq) return 0;
    // With stickX positive and stickY zero the angle is 0x4000; with stickY negative and stickX
    // zero it is 0.
    if (out != nullptr) *out = ToAngle16(std::atan2(static_cast<float>(b), static_cast<float>(c)));
    return 1;
}

HandleLink* QueryLirraHandle(const VECTOR* position, int32_t handleAngle) {
    if (IsLirraPlayerActive() == nullptr) return nullptr;
    if (position != nullptr) Handle.handlePosition = *position;
    Handle.handleAngle = handleAngle;
    // Both flags start at zero on each call, so a push from an earlier frame cannot linger.
    // stickAngle is not reset and means something only while stickPushed is 1.
    Handle.inHandleAction = 0;
    Handle.stickPushed = 0;
    if (GetLirraActionClass(0) == kHandleClass) {
        Handle.inHandleAction = 1;
        int32_t angle = 0;
        if (GetRawStickAngle(&angle)) {
            Handle.stickPushed = 1;
            Handle.stickAngle = angle;
        }
    }
    // The request is marked after the link is filled. If that fails, the flags are withdrawn, but
    // the handle's position and angle stay as just written.
    if (MarkLirraHandleRequest() != 0) return &Handle;
    Handle.inHandleAction = 0;
    Handle.stickPushed = 0;
    return nullptr;
}

HandleLink* GetLirraHandleLink() {
    return &Handle;
}

TaskWork* IsLirraPlayerActive() {
    return GetCurrentCharacter() == kCharacterLirra ? PlayerTaskWorks[0] : nullptr;
}

Task* CreateLirraBird() {
    if (GetCurrentCharacter() != kCharacterLirra) return nullptr;
    if (ModeWord != kTopModeStoryStage && ModeWord != kTopModeField && ModeWord != kTopModeMenuStage)
        return nullptr;
    const int32_t key = Key();
    // Low keys must be in the list, so 0x0A00 gets a bird and 0x0A01 does not. Keys from 0x0F00 up
    // must lie in the field range, which rules out 0x1000. Only this second branch looks at
    // events.
    if (key < kStageKeyLimit) {
        const int16_t* k = kBirdStages;
        while (*k != kKeyEnd && *k != key)
            ++k;
        if (*k == kKeyEnd) return nullptr;
    } else if (key < kFieldKeyFirst || key > kFieldKeyLast || EV_IsPlaying()) {
        return nullptr;
    }
    return CreateTask(kTaskFlagTaskWork, kBirdLevel, LirraBirdInit);
}

void LirraBirdExec(Task* task) {
    const TaskWork* p0 = PlayerTaskWorks[0];
    if (p0 == nullptr || PlayerTasks[0] == nullptr || PlayerTasks[0]->exec == nullptr) {
        DestroyTask(task);
        return;
    }
    // During an event the bird neither moves nor draws from here, and its phases and motion frame
    // stay where they were.
    if (EV_IsPlaying()) return;
    TaskWork* w = task->work;
    // The starting point is saved before any branch moves the bird, since the animation speed
    // below is worked out from the distance covered.
    const VECTOR start = w->position;
    if (GetLirraActionClass(0) == kHideClass) {
        MATRIX m;
        hxUnitMatrix(&m);
        if (p0->angle.z != 0) hxRotateZ(&m, p0->angle.z);
        if (p0->angle.x != 0) hxRotateX(&m, p0->angle.x);
        if (p0->angle.y != 0) hxRotateY(&m, -p0->angle.y);
        // The target is 7 units along her local z axis, turned by her angles and then moved to her
        // position. The bird closes a tenth of the gap per frame.
        const VECTOR ahead{0.0f, 0.0f, 7.0f};
        VECTOR t;
        hxTransformPoint(&m, &ahead, &t);
        t = {t.x + p0->position.x, t.y + p0->position.y, t.z + p0->position.z};
        w->angle.y = AdjustAngle(
            w->angle.y, ToAngle16(std::atan2(t.z - w->position.z, -(t.x - w->position.x))), kBirdTurn);
        w->position = {w->position.x + (t.x - w->position.x) * 0.1f,
                       w->position.y + (t.y - w->position.y) * 0.1f,
                       w->position.z + (t.z - w->position.z) * 0.1f};
    } else if (GetLirraStateByte(0) == 1) {
        // Here the bird sits exactly on her and the return skips its drawing, its shadow and its
        // child tasks.
        w->position = p0->position;
        return;
    } else {
        w->angle.y = AdjustAngle(w->angle.y, 0x8000 - p0->angle.y, kBirdTurn);
        // angle.x and angle.z serve as the phases of the orbit and the bob, not as tilts;
        // LirraBirdDisp rotates by angle.y alone.
        w->angle.x += kOrbitStep;
        w->angle.z += kBobStep;
        const VECTOR t{p0->position.x + hxCos(w->angle.x) * kOrbitRadius,
                       p0->position.y + kBirdRise + hxSin(w->angle.z),
                       p0->position.z + hxSin(w->angle.x) * kOrbitRadius};
        // A gap of 200 or more, such as after she is moved elsewhere, is jumped at once. Below
        // that a quarter is closed each frame: a gap of 8 shrinks to 6.
        if (Distance(t, w->position) >= kBirdJump)
            w->position = t;
        else
            w->position = {w->position.x + (t.x - w->position.x) * 0.25f,
                           w->position.y + (t.y - w->position.y) * 0.25f,
                           w->position.z + (t.z - w->position.z) * 0.25f};
    }
    // The wings follow the speed: a still bird advances half a frame, and one that moved 2 units
    // advances 1.5. Passing the end restarts at frame 0, and the excess is dropped.
    w->scale.x += Distance(w->position, start) * 0.5f + 0.5f;
    if (w->scale.x >= static_cast<float>(GetLinkedBirdAction()->motion->frameCount)) w->scale.x = 0.0f;
    LirraBirdDisp(task);
    BirdShadow(task);
    RunChildTasks(task);
}
