/*
 * Runs one child task per entry of a constant table, each with a small work block that records its
 * table entry, the motion in play and the position within it. An Exec call advances that position,
 * picks a new motion once the end is reached, and then draws. The block hangs on the task's work3,
 * the destructor frees it, and a null there makes both updating and drawing do nothing.
 */
#include "garden/shopscenery.h"

#include "content/marketscenery.h"
#include "content/modules.h"
#include "gameheap.h"
#include "garden/gardenfile.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "render/draw3d.h"
#include "render/texlist.h"
#include "task.h"

namespace {

struct MotionChoice {
    int32_t percent; // the share of the draws that pick it (the last takes the rest)
    int32_t motion;
    float speed;
    int32_t frames;
};

struct Piece {
    int32_t model;
    VECTOR at;
    MotionChoice choices[3];
    int32_t choiceCount;
};

// The last choice of an entry is also its starting motion. Speed is in motion frames per Exec
// call, so 16 frames at 0.3 last about 54 calls.
constexpr Piece kPieces[MarketSceneryCount] = {
    {MarketKeeper, {-5.4f, 0.0f, -11.5f}, {{40, 0, 0.3f, 16}, {40, 1, 0.15f, 8}, {20, 2, 0.1f, 16}}, 3},
    {MarketStand, {0.0f, 0.0f, -11.9f}, {{5, 1, 0.1f, 18}, {5, 2, 0.35f, 16}, {90, 0, 0.2f, 8}}, 3},
    {MarketLamp, {-2.4f, 3.4f, -9.0f}, {{100, 0, 0.7f, 4}}, 1},
};

struct SceneryWork {
    const Piece* piece;
    MotionChoice now;
    float frame;
};

// Walks down the shares, subtracting each one missed: for the stand, a draw of 7 misses the first
// 5, leaves 2 and picks the second choice, while 50 falls through to the last. A single choice
// returns before a number is taken from the generator.
MotionChoice Choose(const Piece& p) {
    if (p.choiceCount == 1) return p.choices[0];
    int32_t r = host::rand() % 100;
    for (int32_t i = 0; i < p.choiceCount - 1; ++i) {
        if (r < p.choices[i].percent) return p.choices[i];
        r -= p.choices[i].percent;
    }
    return p.choices[p.choiceCount - 1];
}

SceneryWork* WorkOf(Task* task) {
    return reinterpret_cast<SceneryWork*>(task->work3);
}

void Display(Task* task) {
    SceneryWork* w = WorkOf(task);
    if (w == nullptr || DrawsSkipped()) return;
    TEXLIST* list = GetLinkedTexList(kMarketObjectArchive);
    if (list == nullptr || TexListNotReady(list) != 0) list = al_commontexlist();
    if (list == nullptr || TexListNotReady(list) != 0) return;
    MOTION* motion = MarketSceneryMotion(w->piece->model, w->now.motion, w->now.frames);
    OBJECT* model = MarketSceneryModel(w->piece->model);
    if (motion == nullptr || model == nullptr) return;
    SetTexList(list);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->piece->at.x, w->piece->at.y, w->piece->at.z);
    DrawMotion(model, motion, w->frame);
    hxPopMatrix1();
}

void Exec(Task* task) {
    SceneryWork* w = WorkOf(task);
    if (w == nullptr) return;
    w->frame += w->now.speed;
    if (w->frame >= static_cast<float>(w->now.frames)) {
        // The new motion may be shorter than the old one, so the position restarts at 0 with it.
        w->frame = 0.0f;
        w->now = Choose(*w->piece);
    }
    Display(task);
}

void Destroy(Task* task) {
    GameFree(task->work3);
    task->work3 = nullptr;
}

} // namespace

void al_createshopscenery(Task* parent) {
    for (const Piece& p : kPieces) {
        auto* w = static_cast<SceneryWork*>(GameCalloc(1, sizeof(SceneryWork)));
        if (w == nullptr) return;
        Task* task = CreateChildTask(0, Exec, parent);
        if (task == nullptr) {
            GameFree(w);
            return;
        }
        w->piece = &p;
        w->now = p.choices[p.choiceCount - 1];
        task->work3 = reinterpret_cast<TaskWork3*>(w);
        task->display = Display;
        task->destructor = Destroy;
    }
}
