/*
 * Sets up, draws and animates the level's small scenery. The fence, plant, candle and flag loaders
 * note the variant in the task's work, put the exec in their own place and run it in the same
 * frame; from then on the exec checks range, steps any counters and draws. What an object needs
 * between frames sits in its own work, while models, the flag motion and the flame sprite are
 * shared, so the sprite's size is written before use and each matrix push is popped.
 */
#include "stages/pompellscenery.h"

#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/scenery.h"
#include "content/pompellgameart.h"
#include "gamestate.h"
#include "host/random.h"
#include "leveltables.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "player/playertables.h"
#include "render/RenderStates.h"
#include "render/draw3d.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "task.h"
#include "taskmode.h"

#include <cmath>
#include <initializer_list>

namespace {

constexpr uint32_t kObjectKind = 4;
constexpr uint8_t kSolidPush = 119;

// The fence and plant table.
struct FencePlantRow {
    // The radius is put on the collision after it is created from the shape; rangeOut is a squared
    // distance, 372100 for 610 and 168100 for 410.
    CollisionShape shape;
    float radius;
    float rangeOut;
};
// The index is the variant: 0 and 1 are fences, 2 to 7 plants. The plants come in pairs with equal
// rows, which differ only in the model picked by the same index.
constexpr FencePlantRow kFencePlants[8] = {
    {{0, ShapeBox, kSolidPush, 0, 0, {0.0f, 23.7f, 0.0f}, 2.12f, 23.7f, 50.0f, 0.0f, {0, 0, 0}},
     56.0f,
     372100.0f},
    {{0, ShapeBox, kSolidPush, 0, 0, {0.0f, 23.7f, -4.5f}, 3.62f, 23.7f, 4.5f, 0.0f, {0, 0, 0}},
     50.0f,
     372100.0f},
    {{0, ShapeTube, kSolidPush, 0, 0, {0.0f, 4.0f, 0.0f}, 8.0f, 4.0f, 0.0f, 0.0f, {0, 0, 0}},
     6.0f,
     168100.0f},
    {{0, ShapeTube, kSolidPush, 0, 0, {0.0f, 4.0f, 0.0f}, 8.0f, 4.0f, 0.0f, 0.0f, {0, 0, 0}},
     6.0f,
     168100.0f},
    {{0, ShapeTube, kSolidPush, 0, 0, {0.0f, 3.0f, 0.0f}, 6.0f, 3.0f, 0.0f, 0.0f, {0, 0, 0}},
     7.0f,
     168100.0f},
    {{0, ShapeTube, kSolidPush, 0, 0, {0.0f, 3.0f, 0.0f}, 6.0f, 3.0f, 0.0f, 0.0f, {0, 0, 0}},
     7.0f,
     168100.0f},
    {{0, ShapeSlope, kSolidPush, 0, 0, {0.0f, 4.0f, 0.0f}, 10.0f, 4.0f, 4.0f, 0.0f, {0, 0, 0}},
     12.0f,
     168100.0f},
    {{0, ShapeSlope, kSolidPush, 0, 0, {0.0f, 4.0f, 0.0f}, 10.0f, 4.0f, 4.0f, 0.0f, {0, 0, 0}},
     12.0f,
     168100.0f},
};

void LoadFencePlant(Task* task, uint8_t variant) {
    task->work->userByte = variant;
    // The loader is replaced so that it runs once, and the exec is called at once so that the
    // object is solid and drawn in its first frame.
    task->exec = FencePlantExec;
    FencePlantExec(task);
}

// Camera-facing parts.
int32_t CameraAngleY() {
    return CameraTaskWork != nullptr ? CameraTaskWork->angle.y : 0;
}
int32_t CameraAngleX() {
    return CameraTaskWork != nullptr ? CameraTaskWork->angle.x : 0;
}

void TurnToCamera(const TaskWork* w, int32_t cameraY, bool withX) {
    // The matrix already holds the object's own y turn, so that is undone before the camera's is
    // applied; otherwise a turned object's part would miss the camera by that angle.
    if (w->angle.y != 0) hxRotateY(nullptr, -w->angle.y);
    if (cameraY != 0) hxRotateY(nullptr, cameraY);
    if (withX && CameraAngleX() != 0) hxRotateX(nullptr, CameraAngleX());
}

constexpr float kLampRangeOut = 656100.0f;
constexpr int32_t kLateSorted = 0;

// Candles: the flame size in user0, the three counters in scale (the candle takes no parameters).
constexpr int32_t kCandleLevel = 3, kCandleAct = 2;
constexpr float kFlameSizes[2] = {0.4f, 0.3f};
constexpr VECTOR kFlames[2][3] = {
    {{3.5f, 16.0f, 6.0f}, {7.0f, 18.0f, 0.0f}, {3.5f, 16.0f, -6.0f}},
    {{3.0f, 11.5f, 5.0f}, {5.0f, 13.0f, 0.0f}, {3.0f, 11.5f, -5.0f}},
};
constexpr int32_t kFlameSpriteAttribute = 49;
constexpr float kFlameColour[4] = {-1.0f, 1.0f, 1.0f, 1.0f};
constexpr int32_t kQuarterTurn = 0x4000, kHalfTurn = 0x8000;

bool InTheHall() {
    const GameStateWords& gs = GetGameState();
    return gs.level == kCandleLevel && gs.act == kCandleAct;
}

// Flags: the speed in user0, the animate distance in user1, the frame in scale y (the second parameter
// is read once at set-up), the kind in userByte (0, 1, or 2 the flag with lamps).
constexpr float kFlagSpeed = 0.4f;
constexpr float kFlagDistance[3] = {300.0f, 400.0f, 200.0f};
constexpr float kFlagRangeOut = 2280100.0f;
constexpr VECTOR kFlagLamps[3] = {{-5.97f, 54.0f, 3.5f}, {0.0f, 54.0f, -7.0f}, {5.97f, 54.0f, 3.5f}};

void LoadFlag(Task* task, uint8_t kind) {
    TaskWork* w = task->work;
    w->userByte = kind;
    // The order matters: scale x and y arrive as parameters, and y is reused as the motion frame
    // once its value is in user1. With both 0, kind 0 steps 0.4 a frame and animates within 300.
    w->user0.f = w->scale.x + kFlagSpeed;
    w->user1.f = w->scale.y + kFlagDistance[kind];
    w->scale.y = 0.0f;
    task->exec = kind == 2 ? FlagWithLampExec : FlagExec;
    task->display = kind == 2 ? DrawFlagWithLamp : DrawFlag;
    // For kind 2 this goes back into FlagWithLampExec, which must already be in running mode.
    task->exec(task);
}

void AdvanceFlag(TaskWork* w) {
    if (IsGamePaused() != 0) return;
    const MOTION* m = GetPompellFlagMotion();
    w->scale.y += w->user0.f;
    // Goes back to 0 and drops the remainder: with 20 frames, 19.8 + 0.4 starts again at 0, not at
    // 0.2.
    if (m != nullptr && w->scale.y >= static_cast<float>(m->frameCount)) w->scale.y = 0.0f;
}

bool PlayerNear(const TaskWork* w, float distance) {
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return false;
    const float dx = p->position.x - w->position.x, dy = p->position.y - w->position.y,
                dz = p->position.z - w->position.z;
    return dx * dx + dy * dy + dz * dz < distance * distance;
}

void DrawFlagTree(const TaskWork* w) {
    OBJECT* tree = GetPompellFlag(w->userByte);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    // Beyond its distance the flag is drawn without the motion, but its frame goes on counting in
    // AdvanceFlag, so it comes back in mid-wave.
    if (PlayerNear(w, w->user1.f))
        DrawMotion(tree, GetPompellFlagMotion(), w->scale.y);
    else
        DrawObject(tree);
    hxPopMatrix1();
}

} // namespace

// Fences and plants ----------------------------------------------------------------------------------

void LoadFence1(Task* task) {
    LoadFencePlant(task, 0);
}
void LoadFence2(Task* task) {
    LoadFencePlant(task, 1);
}
void LoadPlant1(Task* task) {
    LoadFencePlant(task, 2);
}
void LoadPlant2(Task* task) {
    LoadFencePlant(task, 3);
}
void LoadPlant3(Task* task) {
    LoadFencePlant(task, 4);
}
void LoadPlant4(Task* task) {
    LoadFencePlant(task, 5);
}
void LoadPlant5(Task* task) {
    LoadFencePlant(task, 6);
}
void LoadPlant6(Task* task) {
    LoadFencePlant(task, 7);
}

void FencePlantExec(Task* task) {
    TaskWork* w = task->work;
    const FencePlantRow& row = kFencePlants[w->userByte & 7];
    if (CheckRangeOutDist(task, row.rangeOut) != 0) return;
    if (w->mode == kTaskSetUp) {
        // Kept in user0 for the draw, which skips a null tree; the collision is registered all the
        // same.
        w->user0.p = GetPompellFencePlant(w->userByte & 7);
        if (CreateCollision(task, &row.shape, 1, kObjectKind) != 0)
            SetCollisionRadius(w->collision, row.radius);
        task->display = DrawFencePlant;
        task->destructor = EmptyFunction;
        w->mode = kTaskRunning;
    }
    RegisterCollision(w);
    DrawFencePlant(task);
}

void DrawFencePlant(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const auto* tree = static_cast<const OBJECT*>(w->user0.p);
    if (tree == nullptr) return;
    SetCommonTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawObjectSortedClip(tree, 0, 1.0f);
    hxPopMatrix1();
}

// Plain scenery ---------------------------------------------------------------------------------------

void LoadBowWindow(Task* task) {
    // user0 is filled first, as the set-up takes only the task and is given the tree in no other
    // way.
    task->work->user0.p = GetPompellBowWindow();
    InitSceneryObjectB(task);
}

void LoadGirder(Task* task) {
    task->work->user0.p = GetPompellGirder();
    InitSceneryObject(task);
}

// The lamp post ----------------------------------------------------------------------------------------

void PompellLampExec(Task* task) {
    if (CheckRangeOutDist(task, kLampRangeOut) != 0) return;
    if (task->work->mode == kTaskSetUp) {
        task->display = DrawPompellLamp;
        task->work->mode = kTaskRunning;
    }
    DrawPompellLamp(task);
}

void DrawPompellLamp(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const OBJECT* root = GetPompellLampPost();
    SetCommonTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    // The inner push keeps the root's offset to the post itself; the shades are placed from the
    // lamp's own position.
    hxPushCurrentMatrix();
    hxTranslate(nullptr, root->pos.x, root->pos.y, root->pos.z);
    DrawModel(root->model);
    hxPopMatrix1();
    if (root->child != nullptr) {
        DrawFacingShade(w, root->child);
        if (root->child->sibling != nullptr) DrawFacingShade(w, root->child->sibling);
    }
    hxPopMatrix1();
}

void DrawFacingShade(const TaskWork* work, const OBJECT* node) {
    hxPushCurrentMatrix();
    hxTranslate(nullptr, node->pos.x, node->pos.y, node->pos.z);
    TurnToCamera(work, CameraAngleY(), true);
    LateDrawModel(node->model, kLateSorted);
    hxPopMatrix1();
}

// Candles ------------------------------------------------------------------------------------------------

void LoadCandle1(Task* task) {
    task->work->id = 0;
    task->exec = CandleExec;
    CandleExec(task);
}
void LoadCandle2(Task* task) {
    task->work->id = 1;
    task->exec = CandleExec;
    CandleExec(task);
}

void CandleExec(Task* task) {
    // Outside level 3, act 2 the candle neither sets up nor checks its range, so a new one waits
    // in set-up mode.
    if (!InTheHall()) return;
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        w->user0.f = kFlameSizes[w->id & 1];
        // Each flame starts at its own frame from 0 to 15, so the three need not flicker in step.
        // The braces fix the order of the three random draws: x, y, z.
        w->scale = {static_cast<float>(host::rand() % 16), static_cast<float>(host::rand() % 16),
                    static_cast<float>(host::rand() % 16)};
        task->display = DrawCandle;
        w->mode = kTaskRunning;
    }
    // Sixteen steps, 0 to 15 and back to 0. The values stay whole, so the later cast to an integer
    // is exact.
    for (float* c : {&w->scale.x, &w->scale.y, &w->scale.z})
        *c = *c >= 15.0f ? 0.0f : *c + 1.0f;
    DrawCandle(task);
}

void DrawCandle(Task* task) {
    if (DrawsSkipped() || !InTheHall()) return;
    const TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) return;
    const OBJECT* root = GetPompellCandle(w->id & 1);
    SetCommonTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawModel(root->model);
    for (const OBJECT* shade = root->child; shade != nullptr; shade = shade->sibling)
        DrawCandleShade(w, shade);
    DrawCandleFlames(w);
    hxPopMatrix1();
}

void DrawCandleShade(const TaskWork* work, const OBJECT* node) {
    hxPushCurrentMatrix();
    hxTranslate(nullptr, node->pos.x, node->pos.y, node->pos.z);
    // A quarter turn off the camera's angle and about y only, so the shade stays upright when the
    // camera looks up or down.
    TurnToCamera(work, CameraAngleY() - kQuarterTurn, false);
    DrawModel(node->model);
    hxPopMatrix1();
}

void DrawCandleFlames(const TaskWork* work) {
    SpriteRecord* flame = GetPompellFlameSprite();
    const VECTOR* at = kFlames[work->id & 1];
    const int32_t counters[3] = {static_cast<int32_t>(work->scale.x) & 15,
                                 static_cast<int32_t>(work->scale.y) & 15,
                                 static_cast<int32_t>(work->scale.z) & 15};
    // The third offset with the first counter, the second with the second (turned half round), the
    // first with the third.
    const int32_t order[3][3] = {{2, 0, 0}, {1, 1, kHalfTurn}, {0, 2, 0}};
    const uint32_t flags = hxGetControlFlags();
    const float* saved = hxGetMaterialColor();
    // Copied out before the colour is replaced, so that the restore at the end does not depend on
    // what the pointer then leads to.
    const float colour[4] = {saved[0], saved[1], saved[2], saved[3]};
    hxSetMaterialColor(kFlameColour);
    hxSetControlFlags(flags | kCtrlAddConstantColor);
    SetBlendMode(0, 8);
    SetBlendMode(1, 10);
    // The sprite record is shared by both candle sizes, so the size is written before each
    // candle's flames are drawn.
    flame->sx = work->user0.f;
    flame->sy = work->user0.f;
    for (const auto& o : order) {
        hxPushCurrentMatrix();
        hxTranslate(nullptr, at[o[0]].x, at[o[0]].y, at[o[0]].z);
        // The candle's own turn and the camera's are joined in one rotation. With the camera at
        // 0x6000 and the candle at 0x2000, the outer flames turn 0x4000 and the middle one
        // -0x4000.
        const int32_t turn = CameraAngleY() - work->angle.y - o[2];
        if (turn != 0) hxRotateY(nullptr, turn);
        DrawSprite3D(flame, counters[o[1]], kFlameSpriteAttribute);
        hxPopMatrix1();
    }
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    hxSetControlFlags(flags);
    hxSetMaterialColor(colour);
}

// Flags ----------------------------------------------------------------------------------------------------

void LoadFlag1(Task* task) {
    LoadFlag(task, 0);
}
void LoadFlag2(Task* task) {
    LoadFlag(task, 1);
}

void FlagExec(Task* task) {
    if (CheckRangeOutDist(task, kFlagRangeOut) != 0) return;
    // Drawn before the step, so the first frame shown is frame 0; a paused game goes on drawing
    // the same frame.
    DrawFlag(task);
    AdvanceFlag(task->work);
}

void DrawFlag(Task* task) {
    if (DrawsSkipped()) return;
    SetCommonTexList();
    DrawFlagTree(task->work);
}

void FlagWithLampExec(Task* task) {
    // The mode is set before LoadFlag because LoadFlag calls this exec again; left in set-up mode
    // it would call itself without end. The nested call does the first frame's draw, so nothing is
    // left to do here.
    if (task->work->mode == kTaskSetUp) {
        task->work->mode = kTaskRunning;
        LoadFlag(task, 2);
        return;
    }
    if (CheckRangeOutDist(task, kFlagRangeOut) != 0) return;
    DrawFlagWithLamp(task);
    AdvanceFlag(task->work);
}

void DrawFlagWithLamp(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    SetCommonTexList();
    DrawFlagTree(w);
    const OBJECT* lamp = GetPompellFlagLamp();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    for (const VECTOR& at : kFlagLamps) {
        hxPushCurrentMatrix();
        // The offsets are in the flag's turned space, so the lamps go round with it, and each is
        // then turned to face the camera.
        hxTranslate(nullptr, at.x, at.y, at.z);
        TurnToCamera(w, CameraAngleY(), true);
        DrawModel(lamp->model);
        hxPopMatrix1();
    }
    hxPopMatrix1();
}

// Holds the frame only once LoadFlag has run; before that scale y is still the second parameter.
float GetFlagFrame(const Task* task) {
    return task->work->scale.y;
}
