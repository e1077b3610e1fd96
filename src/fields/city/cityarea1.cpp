// Area 1's signs and lamps: the night blink and scroll of the signs, the lamp chase, and the day look.
#include "content/city.h"
#include "data/moduletables.h"
#include "fenwold/display.h"
#include "fields/city/cityscenery.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/types.h"
#include "orv/DataModule.h"
#include "render/RenderStates.h"
#include "render/texlist.h"
#include "task.h"

#include <cstring>

namespace {

constexpr int32_t kNight = 2;
constexpr int32_t kArea1List = 1;
constexpr int32_t kLightsTaskLevel = 3;
constexpr int32_t kDepthLessEqual = 3;
constexpr uint32_t kUnlit = kMaterialUnlit;

// The night task: blinking for 360 frames (the sign dark for the last 30 of every 60), then scrolling.
enum : uint8_t { kNightBlinking = 0, kNightScrolling = 1 };
constexpr int32_t kPhaseFrames = 360;
constexpr int32_t kBlinkPeriod = 60, kBlinkLit = 29;
// The lamp chase: every third lamp for 800 frames, a step every 10; then the sweep, a lamp every 6.
enum : uint8_t { kChaseThirds = 0, kChaseSweep = 1 };
constexpr int32_t kThirdsFrames = 800, kThirdsStep = 10, kSweepStep = 6;
enum : uint8_t { kSweepOnUp = 0, kSweepOffUp = 1, kSweepOnDown = 2, kSweepOffDown = 3 };
constexpr int32_t kLastLamp = kQMLamps - 1;

// One entry per lamp, 1 for lit and 0 for dark. The chase step writes it and the chase draw reads
// it; being static, it outlives the task.
uint8_t g_lamps[kQMLamps] = {};

// Packs level and act into one word, so level 2, act 1 gives 0x0201. The tasks compare it with the
// word stored at their start to notice that the player has left the area.
int16_t Place() {
    const GameStateWords& gs = GetGameState();
    return static_cast<int16_t>((gs.level & 0xFF) << 8 | (gs.act & 0xFF));
}

void SetArea1TexList() {
    if (TEXLIST* list =
            BoundAs<TEXLIST>(BoundTables.KUV00_TEXLISTS, "kuv00models", "___KUV00_TEXLISTS", kArea1List))
        SetTexList(list);
}

// Draws with the unlit bit forced on or off through the basic-model material masks.
void DrawForcedUnlit(const OBJECT* object, bool lit, uint32_t savedFlags) {
    // The masks act at draw time, so the model's own material flags stay as they are. The caller
    // has to put back both the control flags and the masks afterwards.
    hxSetControlFlags(savedFlags | kCtrlBasicMaterialMasks);
    if (lit)
        hxSetMaterialAttrMask(0xFFFFFFFFu, kUnlit);
    else
        hxSetMaterialAttrMask(~kUnlit, 0);
    DrawObject(object);
}

void DrawSigns(const CityArea1Scenery& s) {
    // Less-or-equal lets a sign pass where its depth equals what is already in the depth buffer.
    SetDepthCompare(kDepthLessEqual);
    for (OBJECT* sign : s.signs)
        DrawObject(sign);
    ResetDepthCompare();
}

void QMArea1NightDraw(Task* task) {
    if (DrawsSkipped()) return;
    const CityArea1Scenery& s = GetCityArea1Scenery();
    SetArea1TexList();
    // Flags and masks are global draw state, so they are saved before the forced draw and restored
    // before the ordinary signs are drawn.
    const uint32_t flags = hxGetControlFlags();
    const uint32_t andMask = hxGetMaterialAndMask(), orMask = hxGetMaterialOrMask();
    DrawForcedUnlit(s.blinkSign, task->work->userByte == 0, flags);
    hxSetMaterialAttrMask(andMask, orMask);
    hxSetControlFlags(flags);
    DrawSigns(s);
}

// The lamp chase is a child of the night task and has to go with it.
void NightDestructor(Task* task) {
    FreeChildTasks(task);
}

void QMLampChaseDraw(Task*) {
    if (DrawsSkipped()) return;
    const OBJECT* frame = GetCityArea1Scenery().lampFrame;
    SetArea1TexList();
    const uint32_t flags = hxGetControlFlags();
    const uint32_t andMask = hxGetMaterialAndMask(), orMask = hxGetMaterialOrMask();
    // The frame's translation stays on the matrix stack while the lamps are drawn, because lamp
    // positions are relative to the frame.
    hxPushCurrentMatrix();
    hxTranslate(nullptr, frame->pos.x, frame->pos.y, frame->pos.z);
    DrawModel(frame->model);
    int32_t n = 0;
    // The count bound keeps n inside g_lamps even if the model has more lamps than the table; a
    // shorter chain simply ends early.
    for (const OBJECT* lamp = frame->child; lamp != nullptr && n < kQMLamps; lamp = lamp->sibling, ++n) {
        hxSetControlFlags(flags | kCtrlBasicMaterialMasks);
        if (g_lamps[n] != 0)
            hxSetMaterialAttrMask(0xFFFFFFFFu, kUnlit);
        else
            hxSetMaterialAttrMask(~kUnlit, 0);
        hxPushCurrentMatrix();
        hxTranslate(nullptr, lamp->pos.x, lamp->pos.y, lamp->pos.z);
        if (lamp->ang.y != 0) hxRotateY(nullptr, lamp->ang.y);
        DrawModel(lamp->model);
        hxPopMatrix1();
    }
    hxPopMatrix1();
    hxSetMaterialAttrMask(andMask, orMask);
    hxSetControlFlags(flags);
}

// One step of the every-third pattern: lamp i is on when (step mod 3 + i) mod 3 is 0.
void LightEveryThird(int32_t step) {
    // Step 1 lights lamps 2, 5, 8, step 2 lights 1, 4, 7, and step 3 lights 0, 3, 6, so the
    // pattern moves one lamp down with each step.
    for (int32_t i = 0; i < kQMLamps; ++i)
        g_lamps[i] = (step % 3 + i) % 3 == 0 ? 1 : 0;
}

// Changes one lamp per call through four passes: on going up, off going up, on going down, off
// going down. user1 is the lamp index and stays within 0 and kLastLamp between calls. The whole
// sweep takes 4 * kQMLamps calls.
void SweepStep(TaskWork* w) {
    int32_t& step = w->user1.i;
    switch (w->subMode) {
    case kSweepOnUp:
    case kSweepOffUp:
        g_lamps[step] = w->subMode == kSweepOnUp ? 1 : 0;
        if (++step > kLastLamp) {
            // The off pass starts again at lamp 0, while the pass after it runs downward and so
            // starts at the last lamp.
            step = w->subMode == kSweepOnUp ? 0 : kLastLamp;
            w->subMode = w->subMode == kSweepOnUp ? kSweepOffUp : kSweepOnDown;
        }
        break;
    case kSweepOnDown:
        g_lamps[step] = 1;
        if (--step < 0) {
            step = kLastLamp;
            w->subMode = kSweepOffDown;
        }
        break;
    default:
        g_lamps[step] = 0;
        if (--step < 0) {
            // Both counters go back to zero because the thirds pattern reuses them as its frame
            // count and step number. All lamps are dark at this point.
            w->user0.i = 0;
            step = 0;
            w->mode = kChaseThirds;
        }
        break;
    }
}

void DayExec(Task* task) {
    if (task->work->userWord != Place()) {
        DestroyTask(task);
        return;
    }
    QMArea1DayDraw(task);
}

} // namespace

void ScrollMeshUV(UvScrollRecord* record) {
    if (record == nullptr) return;
    // The move happens once in interval + 1 calls, so an interval of 0 moves the mesh on every
    // call.
    if (++record->counter <= record->interval) return;
    int32_t change = record->step;
    record->offset = static_cast<uint16_t>(record->offset + record->step);
    // Wrapping takes 256 off both the running offset and this move, which keeps the mesh's
    // coordinates from growing without end. With offset 250 and step 10, the offset becomes 4 and
    // the change is 10 - 256 = -246. One subtraction is enough for steps from 0 to 256.
    if (record->offset > 255) {
        record->offset = static_cast<uint16_t>(record->offset - 256);
        change -= 256;
    }
    // The sign is turned after the wrap, so a minus scroll moves by -10 as a rule and by +246 on
    // the wrapping move of the same example.
    if ((record->flags & kUvScrollPlus) == 0) change = -change;
    for (int16_t l = 0; l < record->listCount; ++l) {
        const UvScrollList& list = record->lists[l];
        for (int16_t i = 0; i < list.count; ++i) {
            MESHSET_UV& uv = list.pairs[i];
            if ((record->flags & kUvScrollU) != 0) uv.u = static_cast<int16_t>(uv.u + change);
            if ((record->flags & kUvScrollV) != 0) uv.v = static_cast<int16_t>(uv.v + change);
        }
    }
    record->counter = 0;
}

void QMArea1LightsStart() {
    Task* t = CreateTask(kTaskFlagTaskWork, kLightsTaskLevel, QMArea1LightsInit);
    // The place is recorded at creation, so a change of area before the first run is still noticed
    // by the later comparison.
    if (t != nullptr) t->work->userWord = Place();
}

void QMArea1LightsInit(Task* task) {
    TaskWork* w = task->work;
    // The place is the one value that has to survive the clearing of the work area.
    const int16_t place = w->userWord;
    std::memset(static_cast<void*>(w), 0, sizeof *w);
    w->userWord = place;
    w->mode = 1;
    const CityArea1Scenery& s = GetCityArea1Scenery();
    if (GetTimeOfDay() == kNight) {
        CreateChildTask(kTaskFlagTaskWork, QMLampChaseInit, task);
        // The blinking sign's own bit is cleared at night too, since the night draw forces it on
        // or off for each frame.
        AndObjectTreeMaterialFlags(s.blinkSign, ~kUnlit);
        for (OBJECT* neon : s.neon)
            OrObjectTreeMaterialFlags(neon, kUnlit);
        w->mode = kNightBlinking;
        task->exec = QMArea1NightExec;
        task->display = QMArea1NightDraw;
        task->destructor = NightDestructor;
    } else {
        // These flags live in the scenery models, not in the task, so the day branch has to clear
        // what an earlier night may have set.
        AndObjectTreeMaterialFlags(s.blinkSign, ~kUnlit);
        for (OBJECT* neon : s.neon)
            AndObjectTreeMaterialFlags(neon, ~kUnlit);
        task->exec = DayExec;
        task->display = QMArea1DayDraw;
        task->destructor = EmptyFunction;
    }
}

void QMArea1NightExec(Task* task) {
    TaskWork* w = task->work;
    if (w->userWord != Place()) {
        DestroyTask(task);
        return;
    }
    const CityArea1Scenery& s = GetCityArea1Scenery();
    int32_t& counter = w->user0.i;
    if (w->mode == kNightBlinking) {
        // Counts 30 to 59 of each 60 darken the sign. Count 360 gives remainder 0, so the sign is
        // lit when blinking ends and stays lit through the scrolling phase, which does not touch
        // userByte.
        if (++counter < kPhaseFrames + 1) {
            w->userByte = counter % kBlinkPeriod > kBlinkLit ? 1 : 0;
        } else {
            counter = 0;
            w->mode = kNightScrolling;
        }
    } else {
        if (++counter > kPhaseFrames) {
            counter = 0;
            w->mode = kNightBlinking;
        }
        ScrollMeshUV(s.scroll[0]);
        ScrollMeshUV(s.scroll[1]);
    }
    // The third record scrolls in both phases; the first two move only in the scrolling phase.
    ScrollMeshUV(s.scroll[2]);
    QMArea1NightDraw(task);
    // The lamp chase advances from here, after the signs are drawn.
    RunChildTasks(task);
}

void QMArea1DayDraw(Task*) {
    if (DrawsSkipped()) return;
    const CityArea1Scenery& s = GetCityArea1Scenery();
    SetArea1TexList();
    DrawSigns(s);
    DrawObject(s.blinkSign);
    DrawObject(s.lampFrame);
}

// Returns 1 while the night sign is dark and 0 while it is lit.
int32_t QMArea1BlinkFlag(const Task* task) {
    return task->work->userByte;
}

void QMLampChaseInit(Task* task) {
    AndObjectTreeMaterialFlags(GetCityArea1Scenery().lampFrame, ~kUnlit);
    TaskWork* w = task->work;
    w->mode = kChaseThirds;
    w->subMode = kSweepOnUp;
    w->user0.i = 0;
    w->user1.i = 0;
    task->exec = QMLampChaseExec;
    task->display = QMLampChaseDraw;
}

void QMLampChaseExec(Task* task) {
    TaskWork* w = task->work;
    int32_t& counter = w->user0.i;
    ++counter;
    if (w->mode == kChaseThirds) {
        if (counter > kThirdsFrames) {
            // user1 changes meaning here from step number to lamp index. It has reached 80 after
            // 800 frames, so it must be zeroed before SweepStep indexes the lamps with it.
            counter = 0;
            w->user1.i = 0;
            std::memset(g_lamps, 0, sizeof g_lamps);
            w->mode = kChaseSweep;
            w->subMode = kSweepOnUp;
        } else if (counter % kThirdsStep == 0) {
            LightEveryThird(++w->user1.i);
        }
    } else if (counter % kSweepStep == 0) {
        SweepStep(w);
    }
    QMLampChaseDraw(task);
}

// Hands out the live table of kQMLamps entries, so its contents change as the chase runs.
const uint8_t* QMLampStates() {
    return g_lamps;
}
