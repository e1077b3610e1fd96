/*
 * Runs the light board as one task that counts frames, walks a pattern table and redraws the board
 * with its lamps. The exec step copies the current pattern byte into the task's work; the draw
 * step turns its bits into picture numbers and writes them into the lamp models' materials. Those
 * models are fetched by lamp number and do not belong to the task, so the lamps are set ahead of
 * each draw.
 */
#include "garden/raceboard.h"

#include "collision/camera.h"
#include "content/raceprops.h"
#include "garden/racecourse.h"
#include "garden/racetoys.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "objects/gameutil.h"
#include "objects/placedobject.h"
#include "setmanager.h"
#include "task.h"

namespace {

constexpr uint8_t kPatterns[kRaceBoardPatterns] = {
    0,  24,  36, 66,  129, 0,   24, 36,  90,  165, 90,  165, 90,  165, 0,   128, 64, 160,
    80, 168, 84, 170, 85,  170, 85, 170, 85,  170, 0,   128, 64,  32,  16,  8,   4,  2,
    1,  129, 65, 33,  17,  9,   5,  3,   131, 67,  35,  19,  11,  7,   135, 71,  39, 23,
    15, 143, 79, 47,  31,  159, 95, 63,  191, 127, 255, 0,   255, 0,   255, 0,   255};
// The lit and dark numbers are not a fixed step apart: lamp 0 has 19 and 20, lamp 1 has 21 and 18.
// The dark picture has to be looked up, not computed from the lit one.
constexpr uint32_t kLampOn[kRaceLamps] = {19, 21, 22, 24, 26, 28, 30, 32};
constexpr uint32_t kLampOff[kRaceLamps] = {20, 18, 23, 25, 27, 29, 31, 33};
constexpr VECTOR kBoardAt = {60.0f, 60.5f, 25.0f};
constexpr int32_t kBoardHeading = 0x8000;

struct Board {
    int32_t step;
    int32_t frames;
    uint8_t pattern;
};

// Declared early because its body compares against BoardExec, which is defined after the first
// use.
Board* BoardOf(const Task* task);

// Each lamp takes its picture's number and, since our lamps carry no texture coordinates, the picture's
// colour.
void SetLamps(uint8_t pattern) {
    for (int32_t i = 0; i < kRaceLamps; ++i) {
        OBJECT* lamp = RaceLampObject(i);
        if (lamp == nullptr || lamp->model == nullptr) continue;
        const uint32_t texture = al_racelamptexture(i, pattern);
        for (uint16_t m = 0; m < lamp->model->materialCount; ++m) {
            MATERIAL& mat = lamp->model->materials[m];
            // The picture number replaces the low 16 bits; the upper half of the word is kept.
            mat.texture = (mat.texture & 0xFFFF0000u) | texture;
            mat.diffuse = RaceStadiumPictureColour(texture);
        }
    }
}

void BoardDisplay(Task* task) {
    const Board* b = BoardOf(task);
    if (b == nullptr || DrawsSkipped()) return;
    // Without a camera the range test is left out and the board is drawn.
    if (CameraTaskWork != nullptr && CheckRangeOutCamera(task) != 0) return;
    SetLamps(b->pattern);
    const TaskWork* w = task->work;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    SetTexListOrLevel(nullptr);
    DrawObject(RaceBoardObject());
    for (int32_t i = 0; i < kRaceLamps; ++i)
        DrawObject(RaceLampObject(i));
    hxPopMatrix1();
}

void BoardExec(Task* task) {
    Board* b = BoardOf(task);
    if (b == nullptr) return;
    // The step moves on every tenth call, so a full round takes 710 frames. It keeps running while
    // the board is out of view, since BoardDisplay does its own skipping.
    if (++b->frames >= kRaceBoardStepFrames) {
        b->frames = 0;
        b->step = (b->step + 1) % kRaceBoardPatterns;
    }
    b->pattern = kPatterns[b->step];
    BoardDisplay(task);
}

void BoardInit(Task* task, void*) {
    Board* b = reinterpret_cast<Board*>(task->motionWork);
    if (task->work == nullptr || b == nullptr) return;
    al_raceinitobjectwork(task->work, &kBoardAt);
    task->work->angle.y = kBoardHeading;
    *b = Board{0, 0, kPatterns[0]};
}

const TaskInfo kBoardInfo = {sizeof(Board), kTaskFlagTaskWork, BoardInit, BoardExec, nullptr, nullptr};

Board* BoardOf(const Task* task) {
    return task != nullptr && task->exec == BoardExec ? reinterpret_cast<Board*>(task->motionWork) : nullptr;
}

} // namespace

uint8_t al_raceboardpattern(int32_t n) {
    return n >= 0 && n < kRaceBoardPatterns ? kPatterns[n] : 0;
}

uint32_t al_racelamptexture(int32_t lamp, uint8_t pattern) {
    if (lamp < 0 || lamp >= kRaceLamps) return 0;
    // Lamp 0 reads the top bit. For pattern 24 (binary 00011000) lamp 3 shifts by 4, finds 1 and
    // shows picture 24; lamp 2 shifts by 5, finds 0 and shows 23.
    return (pattern >> (7 - lamp) & 1) != 0 ? kLampOn[lamp] : kLampOff[lamp];
}

Task* al_racecreatelightboard() {
    return al_racecreateobject(&kBoardInfo, nullptr);
}

int32_t al_raceboardstep(const Task* task) {
    const Board* b = BoardOf(task);
    return b != nullptr ? b->step : -1;
}

void al_racecoursesetup() {
    al_racecreatelightboard();
}
