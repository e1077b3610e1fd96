#include "stages/pinballdecor.h"

#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/lumbrio.h"
#include "content/pinball.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "objects/pathsample.h"
#include "stages/lumbrio.h"
#include "stages/lumbriokit.h"
#include "stages/lumbrioshared.h"
#include "task.h"

#include <algorithm>

namespace {

constexpr uint16_t kCollisionKind = 4;
constexpr uint32_t kGateOpen = 0x4000u;
constexpr float kEggAnimStep = 0.1f, kEggAnimFrames = 19.0f;
constexpr int32_t kSortedFlags = 4;

const CollisionShape kGateBox{0,     ShapeBox, 0x77, 0,    0,        {0.0f, 40.0f, 10.0f},
                              30.0f, 42.0f,    1.0f, 0.0f, {0, 0, 0}};

// Neon work: kind in userByte, state in subMode, frame count in userWord; SET parameter 1 the scale,
// parameter 3 the frames per state.
int32_t KindFromParameter(float p, int32_t first) {
    const int32_t v = static_cast<int32_t>(p);
    return first + (v == 0 ? 0 : v == 1 ? 1 : 2);
}

MODEL* NeonModel(int32_t kind) {
    const PinballArt& art = GetPinballArt();
    return art.neons[kind == 0 ? 0 : kind <= 3 ? 1 : 2];
}

void NeonDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const int32_t kind = w->userByte, state = w->subMode;
    MODEL* model = NeonModel(kind);
    // The state picks the lit faces' textures.
    if (kind == 0) {
        model->materials[0].texture = static_cast<uint32_t>(state);
    } else if (kind <= 3) {
        model->materials[0].texture = static_cast<uint32_t>(state + 2 * kind);
    } else {
        const int32_t base = (3 * kind - 12 + state) * 2;
        model->materials[0].texture = static_cast<uint32_t>(base + 9);
        model->materials[1].texture = static_cast<uint32_t>(base + 8);
    }
    SetLumbrioTexList(kLumbrioTableList);
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    hxRotateZ(nullptr, w->angle.z);
    hxRotateX(nullptr, w->angle.x);
    hxRotateY(nullptr, w->angle.y);
    const float s = w->scale.x != 0.0f ? w->scale.x : 1.0f;
    hxScale(nullptr, s, s, s);
    DrawModelSortedClip(model, kSortedFlags, 1.0f);
    hxPopMatrix1();
}

void NeonExec(Task* task) {
    TaskWork* w = task->work;
    if (float(w->userWord) <= w->scale.z) {
        ++w->userWord;
    } else {
        w->userWord = 0;
        const int32_t states = w->userByte <= 3 ? 2 : 3;
        w->subMode = static_cast<uint8_t>((w->subMode + 1) % states);
    }
    NeonDisplay(task);
}

void LoadNeonKind(Task* task, int32_t kind) {
    task->work->userByte = static_cast<uint8_t>(kind);
    task->work->subMode = 0;
    task->work->userWord = 0;
    task->exec = NeonExec;
    task->display = NeonDisplay;
}

// Egg work: the loop in userByte, distance in user1, frame in user0.
const PathRecord* EggLoop(const TaskWork* w) {
    return GetPinballPath(w->userByte != 0 ? PinballPath::EggUpper : PinballPath::EggLower);
}

void EggDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    SetLumbrioTexList(kLumbrioTableList);
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    if (CameraTaskWork != nullptr) hxRotateY(nullptr, CameraTaskWork->angle.y);
    DrawModelSortedClip(GetPinballArt().walkingEgg, kSortedFlags, 1.0f);
    hxPopMatrix1();
}

void EggExec(Task* task) {
    TaskWork* w = task->work;
    w->user1.f += 1.0f;
    if (w->user1.f >= kEggLoopLengths[w->userByte]) w->user1.f = 0.0f;
    PathSample s;
    s.distance = std::min(w->user1.f, EggLoop(w)->total);
    if (GetPathPointAtDistance(EggLoop(w), &s) != 0) w->position = s.position;
    w->user0.f += kEggAnimStep;
    if (w->user0.f >= kEggAnimFrames) w->user0.f = 0.0f;
    EggDisplay(task);
}

void LoadEgg(Task* task, uint8_t upper) {
    TaskWork* w = task->work;
    w->userByte = upper;
    w->user1.f = 0.0f;
    w->user0.f = 0.0f;
    task->exec = EggExec;
    task->display = EggDisplay;
}

// The gate: its height is the work's y.
void GateDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    SetLumbrioTexList(kLumbrioTableList);
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    hxRotateY(nullptr, w->angle.y);
    DrawModelSortedClip(GetPinballArt().gate, kSortedFlags, 1.0f);
    hxPopMatrix1();
}

void GateExec(Task* task) {
    TaskWork* w = task->work;
    if ((PinballState.flags & kGateOpen) != 0)
        w->position.y = std::max(w->position.y - kGateStep, kGateDown);
    else
        w->position.y = std::min(w->position.y + kGateStep, kGateUp);
    if (w->collision != nullptr) RegisterCollision(w);
    GateDisplay(task);
}

// --- the scrolling strips: one tick for all seven ---

int32_t g_cardStripTick = 0;
constexpr int32_t kStripCount = 7, kTickMask = 0xFFF;
// The shifted texture points of the strip being drawn.
MESHSET_UV g_stripUvs[kLumbrioScrollPoints];

void CardStripsDisplay(Task*) {
    if (DrawsSkipped()) return;
    const PinballArt& art = GetPinballArt();
    SetLumbrioTexList(kLumbrioTableList);
    for (int32_t i = 0; i < kStripCount; ++i) {
        UvScrollEntry* e = &art.cardStripScroll[i];
        ScrollUvs(e, 1, g_stripUvs, kLumbrioScrollPoints, g_cardStripTick);
        hxPushCurrentMatrix();
        hxTranslateCurrentV(&kCardStrips[i].position);
        LateDrawObjectClip(art.cardStrips[i], 0, 1.0f);
        hxPopMatrix1();
        RestoreScrollUvs(e, 1);
    }
}

void CardStripsExec(Task* task) {
    g_cardStripTick = (g_cardStripTick + 1) & kTickMask;
    CardStripsDisplay(task);
}

} // namespace

void LoadCardStrips(Task* task) {
    g_cardStripTick = 0;
    SaveScrollUvs(GetPinballArt().cardStripScroll, kStripCount);
    task->exec = CardStripsExec;
    task->display = CardStripsDisplay;
}

int32_t CardStripTick() {
    return g_cardStripTick;
}

void LoadStarNeon(Task* task) {
    LoadNeonKind(task, 0);
}
void LoadArrowNeon(Task* task) {
    LoadNeonKind(task, KindFromParameter(task->work->scale.y, 1));
}
void LoadLampNeon(Task* task) {
    LoadNeonKind(task, KindFromParameter(task->work->scale.y, 4));
}
void LoadLowerEgg(Task* task) {
    LoadEgg(task, 0);
}
void LoadUpperEgg(Task* task) {
    LoadEgg(task, 1);
}

void LoadGate(Task* task) {
    PinballState.flags &= ~kGateOpen;
    CreateCollision(task, &kGateBox, 1, kCollisionKind);
    task->exec = GateExec;
    task->display = GateDisplay;
}

int32_t NeonKind(const Task* neon) {
    return neon->work->userByte;
}
int32_t NeonState(const Task* neon) {
    return neon->work->subMode;
}
float EggDistance(const Task* egg) {
    return egg->work->user1.f;
}
