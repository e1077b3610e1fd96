/*
 * Implements a set of scenery kinds that share one pattern: an Init function range-checks the
 * task, stores model, table and settings in its work fields, and installs an exec and a display,
 * for some kinds also a destructor. The execs check the range, draw, then advance animation and
 * register collision or refresh dynamic land. Texture coordinates, textures and material flags are
 * patched on the models just around a draw and put back afterwards. Fields such as user0,
 * userWord, mode and scale carry a different meaning in each kind, so check a kind's Init and exec
 * together before reusing one.
 */
#include "stages/lumbriokit.h"

#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "content/lumbrio.h"
#include "gameheap.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "objects/placedobject.h"
#include "objects/spriteeffects.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/RenderStates.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/lumbrioshared.h"
#include "stages/vorraspparts.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

// A full turn is 65536 angle units, so 90 degrees becomes 16384.
constexpr float kDegreesToAngle = 65536.0f / 360.0f;
constexpr float kCullMargin = 16.0f;
constexpr float kLandMargin = 20.0f;
constexpr int32_t kDepthLessEqual = 3, kDepthDefault = 4;
constexpr uint32_t kIgnoreLight = 0x2000000u;
constexpr int32_t kSortedFlags = 4;
constexpr float kPushIn = 0.2f;
constexpr uint16_t kCollisionKind = 4;
constexpr uint16_t kMaskCoordinate = 0xfff;
constexpr int32_t kTickMask = 0x3ff;
constexpr int32_t kScrollPriority = 1, kScrollVolume = -40, kScrollFrames = 10;
constexpr int32_t kLateSortedFlags = 1;
constexpr float kCurrentDepth = -100000.0f;
constexpr int32_t kLateFlags = 0;
constexpr int32_t kKnockFrames = 60;
constexpr float kKnockLift = 1.0f;
constexpr float kTurnRadians = 6.283184f;

// Land size classes by reach + 16.
struct SizeClass {
    float upTo;
    uint32_t bits;
};
// Rows must stay in ascending order, because AddLumbrioDynamicLand takes the first one whose limit
// is not below the size. A size of 66 picks the 100 row; anything above 200 falls through to
// kSizeLargest.
constexpr SizeClass kSizeClasses[] = {{30.0f, 0x60000001u}, {100.0f, 0x40000001u}, {200.0f, 0x20000001u}};
constexpr uint32_t kSizeLargest = 1u;

// The work fields of a kit object.
OBJECT* ModelOf(const Task* task) {
    // The work4 block may be absent. The getters then return null and the setters do nothing, so
    // callers need no check of their own.
    return task->work4 != nullptr ? static_cast<OBJECT*>(task->work4->words[0].p) : nullptr;
}
void SetModel(Task* task, OBJECT* model) {
    if (task->work4 != nullptr) task->work4->words[0].p = model;
}
void* TableOf(const Task* task) {
    return task->work4 != nullptr ? task->work4->words[1].p : nullptr;
}
void SetTable(Task* task, void* table) {
    if (task->work4 != nullptr) task->work4->words[1].p = table;
}
TaskWord& ThirdWord(Task* task) {
    // Without work4 the caller still gets a writable word, but it is one static word common to all
    // such tasks.
    static TaskWord none{};
    return task->work4 != nullptr ? task->work4->words[2] : none;
}

float RootRadius(const OBJECT* model) {
    return model != nullptr && model->model != nullptr ? model->model->radius : 0.0f;
}

float Length(const VECTOR& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

// The corner count of a polygon set: what its texture point array holds.
int32_t MeshsetCorners(const MESHSET* set) {
    if (set == nullptr || set->uvs == nullptr) return 0;
    switch (set->typeMat & kMeshKindMask) {
    case kMeshTriangles:
        return set->count * 3;
    case kMeshQuads:
        return set->count * 4;
    default: {
        int32_t corners = 0;
        const int16_t* p = set->indices;
        if (p == nullptr) return 0;
        for (int32_t i = 0; i < set->count; ++i) {
            // Each strip is a header word, whose low 14 bits give its corner count, followed by
            // that many indices. With a count of 2 and headers 0x8004 and 0x0003, the pointer
            // moves by 5 and then 4, and the result is 7.
            const int32_t n = static_cast<uint16_t>(*p) & 0x3fff;
            corners += n;
            p += 1 + n;
        }
        return corners;
    }
    }
}

// Limits a table's stated point count to what the mesh really holds, so loops over its texture
// points stay in bounds. A stated 30 on a set of 5 quads gives 20; a negative count, a null set or
// a set without texture points gives 0.
int32_t EntryPoints(int16_t stated, const MESHSET* set) {
    return std::clamp<int32_t>(stated, 0, MeshsetCorners(set));
}

// Leaves one matrix pushed, which the caller must pop. Just the y angle is applied, so the x and z
// angles have no effect on anything drawn through here.
void PushAtWork(const TaskWork* w) {
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
}

// The range test runs first, so it still happens on frames whose drawing is skipped. On true the
// caller must return without drawing.
bool GoneOrSkipped(Task* task, float range) {
    if (CheckRangeOutDist(task, range) != 0) return true;
    return DrawsSkipped();
}

void DrawPlain(Task* task, float range) {
    if (GoneOrSkipped(task, range)) return;
    SetLumbrioTexList(kLumbrioHallList);
    PushAtWork(task->work);
    DrawObjectClip(ModelOf(task), 1.0f);
    hxPopMatrix1();
}

void MakeCollision(Task* task, const CollisionShape* shapes, int32_t count) {
    if (shapes == nullptr || count <= 0) return;
    // Clears the two angles that PushAtWork does not draw, so the collision is created with the y
    // turn alone. Work without shapes returns earlier and keeps its angles.
    task->work->angle.x = task->work->angle.z = 0;
    CreateCollision(task, shapes, count, kCollisionKind);
}

void Register(Task* task) {
    // MakeCollision creates nothing for a kind loaded without shapes, so this test lets the same
    // exec serve scenery with and without collision.
    if (task->work->collision != nullptr) RegisterCollision(task->work);
}

// --- plain, light-switch and scaled scenery ---

void LumbrioSceneryDisplay(Task* task) {
    // PlainLoader put the range into user1, so the display and the exec test the same distance.
    DrawPlain(task, task->work->user1.f);
}
void LumbrioSceneryExec(Task* task) {
    if (CheckRangeOutDist(task, task->work->user1.f) != 0) return;
    LumbrioSceneryDisplay(task);
    Register(task);
}

// Forces the ignore-light flag off (subMode 1) or on (otherwise) for one draw. The flags belong to
// the model's materials, which other tasks may draw too, so they are saved first and written back
// after the draw.
void LumbrioLightIgnoreDisplay(Task* task) {
    TaskWork* w = task->work;
    if (GoneOrSkipped(task, w->user1.f)) return;
    OBJECT* model = ModelOf(task);
    MODEL* m = model != nullptr ? model->model : nullptr;
    // Capped at the size of the saved array; materials past the cap are drawn with their own
    // flags. A null model gives 0 and both loops do nothing.
    const int32_t n = m != nullptr ? std::min<int32_t>(m->materialCount, kLumbrioLightMaterials) : 0;
    uint32_t saved[kLumbrioLightMaterials];
    for (int32_t i = 0; i < n; ++i) {
        saved[i] = m->materials[i].attrFlags;
        if (w->subMode == 1)
            m->materials[i].attrFlags &= ~kIgnoreLight;
        else
            m->materials[i].attrFlags |= kIgnoreLight;
    }
    SetLumbrioTexList(kLumbrioHallList);
    PushAtWork(w);
    DrawObjectClip(model, 1.0f);
    hxPopMatrix1();
    for (int32_t i = 0; i < n; ++i)
        m->materials[i].attrFlags = saved[i];
}
void LumbrioLightIgnoreExec(Task* task) {
    if (CheckRangeOutDist(task, task->work->user1.f) != 0) return;
    LumbrioLightIgnoreDisplay(task);
    Register(task);
}

float GetMaxAbs(float a, float b, float c) {
    return std::max({std::fabs(a), std::fabs(b), std::fabs(c)});
}

void LumbrioScaledSceneryDisplay(Task* task) {
    TaskWork* w = task->work;
    if (GoneOrSkipped(task, w->user1.f)) return;
    // The scale fields hold the difference from natural size: 0 draws at 1, 1 at double size, and
    // -1 collapses the axis.
    const VECTOR f{1.0f + w->scale.x, 1.0f + w->scale.y, 1.0f + w->scale.z};
    SetLumbrioTexList(kLumbrioHallList);
    PushAtWork(w);
    hxScale(nullptr, f.x, f.y, f.z);
    // The clip test gets the largest factor of the three axes so that it covers the stretched
    // model: factors 2, 0.5 and 1.25 pass 2.
    DrawObjectClip(ModelOf(task), GetMaxAbs(f.x, f.y, f.z));
    hxPopMatrix1();
}
void LumbrioScaledSceneryExec(Task* task) {
    if (CheckRangeOutDist(task, task->work->user1.f) != 0) return;
    LumbrioScaledSceneryDisplay(task);
    Register(task);
}

// Fits the collision to the drawn size. The clamp comes before the null test because the display
// reads the same scale fields, and at -1 or more the factor 1 + scale cannot go negative.
void ScaleShapesBySetScale(TaskWork* w) {
    w->scale.x = std::max(w->scale.x, -1.0f);
    w->scale.y = std::max(w->scale.y, -1.0f);
    w->scale.z = std::max(w->scale.z, -1.0f);
    CollisionInfo* c = w->collision;
    if (c == nullptr) return;
    const VECTOR f{1.0f + w->scale.x, 1.0f + w->scale.y, 1.0f + w->scale.z};
    // The shapes are multiplied in place, so this may run just once per load: with a factor of 2,
    // a size of 10 becomes 20, and a second run would make it 40.
    for (int32_t i = 0; i < c->shapeCount; ++i) {
        CollisionShape& s = c->shapes[i];
        s.a *= f.x;
        s.b *= f.y;
        s.c *= f.z;
        s.offset = {s.offset.x * f.x, s.offset.y * f.y, s.offset.z * f.z};
    }
    // Has to follow the loop, since the overall radius depends on the resized shapes.
    CalcCollisionRadiusFromInfo(c);
}

void PlainLoader(Task* task, float range, OBJECT* model, const CollisionShape* shapes, int32_t count,
                 TaskFunc exec, TaskFunc display) {
    // On this early return exec is left alone. The Init functions with extra setup compare
    // task->exec afterwards to learn whether the load went through.
    if (CheckRangeOutDist(task, range) != 0) return;
    task->work->user1.f = range;
    MakeCollision(task, shapes, count);
    task->exec = exec;
    task->display = display;
    SetModel(task, model);
}

// --- light fitting ---

void LumbrioLightDisplay(Task* task) {
    TaskWork* w = task->work;
    if (GoneOrSkipped(task, kLumbrioKitRange)) return;
    SetLumbrioTexList(kLumbrioHallList);
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    // Unlike PushAtWork this applies all three angles, so a fitting can be tilted.
    RotateAnglesZXY(&w->angle);
    const VECTOR f{1.0f + w->scale.x, 1.0f + w->scale.y, 1.0f + w->scale.z};
    hxScale(nullptr, f.x, f.y, f.z);
    DrawObjectSortedClip(ModelOf(task), kSortedFlags, std::max({f.x, f.y, f.z}));
    hxPopMatrix1();
}

// --- land scenery ---

void LumbrioLandSceneryDisplay(Task* task) {
    DrawPlain(task, kLumbrioKitRange);
}
void LumbrioLandSceneryExec(Task* task) {
    if (CheckRangeOutDist(task, kLumbrioKitRange) != 0) return;
    LumbrioLandSceneryDisplay(task);
    // userWord holds the reach that InitLumbrioLandScenery computed from the model.
    UpdateLumbrioDynamicLand(task, task->work->userWord);
}

// --- spinning scenery ---

uint16_t SpinOf(const TaskWork* w) {
    // user0 packs two values for this kind: the low half is the current spin angle, the high half
    // the signed step per run.
    return static_cast<uint16_t>(w->user0.u & 0xffff);
}

void LumbrioSpinDisplay(Task* task) {
    TaskWork* w = task->work;
    if (GoneOrSkipped(task, kLumbrioKitRange)) return;
    SetLumbrioTexList(kLumbrioHallList);
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    // The placed angle and the spin are added and wrapped to one turn, which leaves angle.y itself
    // untouched.
    const int32_t a = (SpinOf(w) + w->angle.y) & 0xffff;
    if (a != 0) hxRotateY(nullptr, a);
    DrawObjectClip(ModelOf(task), 1.0f);
    hxPopMatrix1();
}
void LumbrioSpinExec(Task* task) {
    TaskWork* w = task->work;
    if (CheckRangeOutDist(task, kLumbrioKitRange) != 0) return;
    LumbrioSpinDisplay(task);
    // The cast to 16 bits restores the sign, so a stored 0xff00 is a step of -256 and turns the
    // other way.
    const int32_t step = static_cast<int16_t>(w->user0.u >> 16);
    // scale.x adds degrees per run on top of the step. With 1.5 degrees this is 273; together with
    // a step of 256 the spin moves by 529.
    const int32_t extra = static_cast<int32_t>(w->scale.x * 65536.0f / 360.0f);
    const uint16_t spin = static_cast<uint16_t>(SpinOf(w) + step + extra);
    // Only the low half is replaced; the step in the high half must survive for the next run.
    w->user0.u = (w->user0.u & 0xffff0000u) | spin;
}

// --- touch-animated scenery ---

ACTION* ActionOf(Task* task) {
    return static_cast<ACTION*>(ThirdWord(task).p);
}

void DrawTouch(Task* task) {
    TaskWork* w = task->work;
    SetLumbrioTexList(kLumbrioHallList);
    PushAtWork(w);
    // Frame 0 stands for being at rest, and then the plain model is drawn in place of the action.
    if (w->user0.f == 0.0f || ActionOf(task) == nullptr)
        DrawObjectClip(ModelOf(task), 1.0f);
    else
        DrawActionEx(ActionOf(task), w->user0.f, 0);
    hxPopMatrix1();
}

void LumbrioTouchAnimDisplay(Task* task) {
    if (GoneOrSkipped(task, kLumbrioKitRange)) return;
    DrawTouch(task);
}

// Tells whether player 0 is moving into the object, as opposed to merely touching it. It needs a
// current hit with that player and a distance to the object that has shrunk by more than kPushIn
// since the position taken from the player history.
bool PlayerPushesIn(const TaskWork* w) {
    const CollisionInfo* c = w->collision;
    const TaskWork* p = PlayerTaskWorks[0];
    if (c == nullptr || p == nullptr || (c->flags & CollisionHitNow) == 0) return false;
    bool touched = false;
    // Entries marked free are passed over, so their partner pointer is not taken for a hit.
    for (const CollisionHit& h : c->hits)
        touched |= h.partnerShape != kCollisionFreeEntry && h.partner == p;
    if (!touched) return false;
    // A player who is held up by an object and not by the ground does not count as pushing.
    if ((p->flags & kTaskWorkOnGround) == 0 && (p->flags & kTaskWorkOnObject) != 0) return false;
    VECTOR before{};
    if (GetPlayerHistory(0, 2, &before, nullptr) == 0) return false;
    const VECTOR now{p->position.x - w->position.x, p->position.y - w->position.y,
                     p->position.z - w->position.z};
    const VECTOR old{before.x - w->position.x, before.y - w->position.y, before.z - w->position.z};
    // If the distance was 10.0 and is now 9.7, the 0.3 gained is enough; at 9.9 it is not.
    return Length(old) - Length(now) > kPushIn;
}

void LumbrioTouchAnimExec(Task* task) {
    TaskWork* w = task->work;
    if (CheckRangeOutDist(task, kLumbrioKitRange) != 0) return;
    // The range was checked just above, so this draws directly and avoids the second check inside
    // the display.
    if (!DrawsSkipped()) DrawTouch(task);
    const float speed = std::fabs(w->scale.x);
    const ACTION* action = ActionOf(task);
    // The last frame index, so 31 frames give 30. With no action or motion it is 0, and the wrap
    // below puts the counter back to rest in the same run.
    const float last =
        action != nullptr && action->motion != nullptr ? float(action->motion->frameCount) - 1.0f : 0.0f;
    // A running animation advances whether or not the player still touches; from rest it takes a
    // push to start. With speed 0.5 and a last frame of 30 it plays 0.5 to 29.5, then returns to 0
    // and can be started again. A speed of 0 never leaves rest.
    if (w->user0.f != 0.0f) w->user0.f += speed;
    if (w->user0.f == 0.0f && PlayerPushesIn(w)) w->user0.f += speed;
    if (w->user0.f >= last) w->user0.f = 0.0f;
    Register(task);
}

// --- scrolling scenery ---

void LumbrioScrollDraw(void* argument) {
    auto* task = static_cast<Task*>(argument);
    // Leaving here is possible because nothing has been patched yet. After ScrollUvs the function
    // must reach the restore.
    if (DrawsSkipped()) return;
    auto* entries = static_cast<UvScrollEntry*>(TableOf(task));
    // ScrollUvs makes the meshes point into this stack buffer. RestoreScrollUvs has to run before
    // the function returns, or the model would keep pointers to memory that is gone.
    MESHSET_UV buffer[kLumbrioScrollPoints];
    ScrollUvs(entries, task->work->subMode, buffer, kLumbrioScrollPoints, task->work->userWord);
    SetLumbrioTexList(kLumbrioHallList);
    PushAtWork(task->work);
    LateDrawObjectClip(ModelOf(task), kLateFlags, 1.0f);
    hxPopMatrix1();
    RestoreScrollUvs(entries, task->work->subMode);
}

// Queues a routine that draws the task later. The routine receives just the task and pushes the
// object's matrix itself, so the push here covers the queueing call alone.
void QueueLate(Task* task, LateDrawRoutine routine) {
    TaskWork* w = task->work;
    if (GoneOrSkipped(task, kLumbrioKitRange)) return;
    // The test sphere sits at the work position, with the root model's radius widened by 16, so
    // objects near the edge of view are kept.
    if (IsSphereCulled(&w->position, RootRadius(ModelOf(task)) + kCullMargin)) return;
    PushAtWork(w);
    LateDrawCallback(routine, task, kCurrentDepth, kLateFlags);
    hxPopMatrix1();
}

void LumbrioScrollDisplay(Task* task) {
    QueueLate(task, LumbrioScrollDraw);
}
void LumbrioScrollExec(Task* task) {
    TaskWork* w = task->work;
    if (CheckRangeOutDist(task, kLumbrioKitRange) != 0) return;
    LumbrioScrollDisplay(task);
    // scale.z sets the speed in whole ticks, its fraction being dropped. The 16-bit wrap does not
    // show, because ScrollUvs uses just the low 10 bits.
    w->userWord = static_cast<int16_t>(w->userWord + static_cast<int32_t>(w->scale.z));
    if (!DrawsSkipped())
        PlaySE3DTimed(ThirdWord(task).i, w, kScrollPriority, kScrollVolume, kScrollFrames, w->position.x,
                      w->position.y, w->position.z);
}

// --- flip-books ---

UvFrameEntry* PictureEntries(Task* task) {
    auto* entries = static_cast<UvFrameEntry*>(TableOf(task));
    const TaskWork* w = task->work;
    // Mode 0 is the model's own coordinates and has no entries in the table, so there is nothing
    // to apply or restore.
    if (entries == nullptr || w->mode == 0) return nullptr;
    // Pictures from 1 up own consecutive blocks of userByte entries: with 3 per picture, mode 2
    // starts at entry 3.
    return entries + (w->mode - 1) * w->userByte;
}

// Draws the current picture, at once or through the late path. The depth comparison and the mesh
// coordinate pointers outlive the call unless reset, so both are put back before returning.
void DrawFlipBook(Task* task, bool late) {
    UvFrameEntry* picture = PictureEntries(task);
    const int32_t n = task->work->userByte;
    if (picture != nullptr) ApplyUvFrame(picture, n);
    SetDepthCompare(kDepthLessEqual);
    SetLumbrioTexList(kLumbrioHallList);
    PushAtWork(task->work);
    if (late)
        LateDrawObjectClip(ModelOf(task), kLateSortedFlags, 1.0f);
    else
        DrawObjectClip(ModelOf(task), 1.0f);
    hxPopMatrix1();
    SetDepthCompare(kDepthDefault);
    if (picture != nullptr) RestoreUvFrame(picture, n);
}

void LumbrioUvAnimDisplay(Task* task) {
    TaskWork* w = task->work;
    if (GoneOrSkipped(task, kLumbrioKitRange)) return;
    if (IsSphereVisible(&w->position, RootRadius(ModelOf(task)) + kCullMargin) == 0) return;
    DrawFlipBook(task, false);
}

void LumbrioUvAnimLateDraw(void* argument) {
    DrawFlipBook(static_cast<Task*>(argument), true);
}
void LumbrioUvAnimLateDisplay(Task* task) {
    QueueLate(task, LumbrioUvAnimLateDraw);
}

// The picture advance; a flip-book whose copies were refused stays on picture 0.
void AdvanceFlipBook(TaskWork* w, int16_t* counter, bool live) {
    // subMode counts the shifted pictures and is passed as the last index, because picture 0 is
    // extra. With subMode 2 the sequence is 0, 1, 2, 0.
    const int32_t picture = AdvanceUvPicture(w->mode, counter, static_cast<int32_t>(w->scale.z), w->subMode);
    w->mode = static_cast<uint8_t>(live ? picture : 0);
}

void LumbrioUvAnimExec(Task* task) {
    if (CheckRangeOutDist(task, kLumbrioKitRange) != 0) return;
    task->display(task);
    AdvanceFlipBook(task->work, &task->work->userWord, FlipBookLive(task->work));
}
void LumbrioUvAnimHitExec(Task* task) {
    if (CheckRangeOutDist(task, kLumbrioKitRange) != 0) return;
    LumbrioUvAnimDisplay(task);
    AdvanceFlipBook(task->work, &task->work->userWord, FlipBookLive(task->work));
    Register(task);
}
void LumbrioUvAnimLateExec(Task* task) {
    if (CheckRangeOutDist(task, kLumbrioKitRange) != 0) return;
    LumbrioUvAnimLateDisplay(task);
    AdvanceFlipBook(task->work, &task->work->userWord, FlipBookLive(task->work));
}

// The land variant counts in its x angle (its reach is in userWord).
void LumbrioUvAnimLandExec(Task* task) {
    TaskWork* w = task->work;
    if (CheckRangeOutDist(task, kLumbrioKitRange) != 0) return;
    LumbrioUvAnimDisplay(task);
    // angle.x can serve as the counter because neither PushAtWork nor the land update reads it.
    // The local copy supplies the 16-bit variable that the advance takes by pointer.
    int16_t counter = static_cast<int16_t>(w->angle.x);
    AdvanceFlipBook(w, &counter, FlipBookLive(task->work));
    w->angle.x = counter;
    UpdateLumbrioDynamicLand(task, w->userWord);
}

void LumbrioUvAnimDestroy(Task* task) {
    // When the copies were refused, CreateUvFrames has already given back its counts. Releasing
    // again would take counts that belong to other tasks using the same entries.
    if (FlipBookLive(task->work))
        ReleaseUvFrames(static_cast<UvFrameEntry*>(TableOf(task)),
                        task->work->userByte * task->work->subMode);
}

void LumbrioUvAnimLandDestroy(Task* task) {
    LumbrioUvAnimDestroy(task);
    ReleaseWorkDynamicLand(task);
    if (task->work4 != nullptr) {
        // Frees the root copy made by InitLumbrioUvAnimLand, after the land has been released.
        // Clearing the pointer keeps a repeated call from freeing it twice.
        GameFree(task->work4->words[3].p);
        task->work4->words[3].p = nullptr;
    }
}

// Common setup of the flip-book kinds; the callers have done the range check. It resets userWord,
// so a kind that stores something else there must do so after this call.
void FlipBookLoader(Task* task, OBJECT* model, UvFrameEntry* entries, int32_t perPicture, int32_t pictures,
                    TaskFunc exec, TaskFunc display, TaskFunc destructor) {
    TaskWork* w = task->work;
    w->userWord = 0;
    w->mode = 0;
    // Both counts are kept in bytes and so must not exceed 255. LumbrioUvAnimDestroy multiplies
    // them to get the number of entries to release, which has to match the number created here.
    w->userByte = static_cast<uint8_t>(perPicture);
    w->subMode = static_cast<uint8_t>(pictures);
    SetTable(task, entries);
    SetModel(task, model);
    // On failure the task still runs and draws, but AdvanceFlipBook holds it on picture 0.
    if (!CreateUvFrames(entries, perPicture * pictures)) w->flags |= kNoFlipBook;
    task->exec = exec;
    task->display = display;
    task->destructor = destructor;
}

// --- texture-swap turntable ---

void LumbrioTexSpinDisplay(Task* task) {
    TaskWork* w = task->work;
    if (GoneOrSkipped(task, kLumbrioKitRange)) return;
    if (IsSphereVisible(&w->position, RootRadius(ModelOf(task)) + kCullMargin) == 0) return;
    auto* entries = static_cast<TexSwapEntry*>(TableOf(task));
    // Here picture 0 has a block of its own, unlike the flip-books, so the index is not reduced by
    // one: mode 2 with 3 entries per picture starts at entry 6.
    TexSwapEntry* picture = entries != nullptr ? entries + w->mode * w->userByte : nullptr;
    if (picture != nullptr) ApplySwapTextures(picture, w->userByte);
    SetDepthCompare(kDepthLessEqual);
    SetLumbrioTexList(kLumbrioHallList);
    PushAtWork(w);
    DrawObjectClip(ModelOf(task), 1.0f);
    hxPopMatrix1();
    SetDepthCompare(kDepthDefault);
    if (picture != nullptr) RestoreSwapTextures(picture, w->userByte);
}

void LumbrioTexSpinExec(Task* task) {
    TaskWork* w = task->work;
    if (CheckRangeOutDist(task, kLumbrioKitRange) != 0) return;
    LumbrioTexSpinDisplay(task);
    const int32_t picture =
        AdvanceUvPicture(w->mode, &w->userWord, static_cast<int32_t>(w->scale.z), w->subMode - 1);
    w->mode = static_cast<uint8_t>(picture);
    // scale.y is degrees per run; 2 degrees add 364 units. The turn comes first because it stores
    // the new angle.y, which the update then copies to the land node.
    TurnLumbrioDynamicLand(task, nullptr, w->angle.y + static_cast<int32_t>(w->scale.y * kDegreesToAngle));
    UpdateLumbrioDynamicLand(task, LumbrioLandReach(ModelOf(task)));
}

} // namespace

bool FlipBookLive(const TaskWork* w) {
    return (w->flags & kNoFlipBook) == 0;
}

void InitLumbrioScenery(Task* task, float range, OBJECT* model, const CollisionShape* shapes, int32_t count) {
    // The range is stored and checked one unit larger than the one passed in, whereas scaled
    // scenery uses it unchanged.
    PlainLoader(task, range + 1.0f, model, shapes, count, LumbrioSceneryExec, LumbrioSceneryDisplay);
}

void InitLumbrioLightIgnore(Task* task, float range, OBJECT* model, const CollisionShape* shapes,
                            int32_t count) {
    PlainLoader(task, range + 1.0f, model, shapes, count, LumbrioLightIgnoreExec, LumbrioLightIgnoreDisplay);
    // Bit 0 of the truncated scale.x selects the light mode: 3.7 becomes 3 and gives 1, which
    // clears the flag when drawing, while 2.0 gives 0 and sets it.
    if (task->exec == LumbrioLightIgnoreExec)
        task->work->subMode = static_cast<int32_t>(task->work->scale.x) & 1;
}

void InitLumbrioScaledScenery(Task* task, float range, OBJECT* model, const CollisionShape* shapes,
                              int32_t count) {
    PlainLoader(task, range, model, shapes, count, LumbrioScaledSceneryExec, LumbrioScaledSceneryDisplay);
    if (task->exec == LumbrioScaledSceneryExec) ScaleShapesBySetScale(task->work);
}

void InitLumbrioLight(Task* task, OBJECT* model) {
    if (CheckRangeOutDist(task, kLumbrioKitRange) != 0) return;
    // The same function serves as exec and display, since a fitting has no animation to advance
    // and no collision to register; the range check happens inside it.
    task->exec = LumbrioLightDisplay;
    task->display = LumbrioLightDisplay;
    SetModel(task, model);
}

void InitLumbrioLandScenery(Task* task, OBJECT* model) {
    if (CheckRangeOutDist(task, kLumbrioKitRange) != 0) return;
    const int32_t reach = LumbrioLandReach(model);
    task->work->userWord = static_cast<int16_t>(reach);
    SetModel(task, model);
    AddLumbrioDynamicLand(task, model, reach, 0);
    task->exec = LumbrioLandSceneryExec;
    task->display = LumbrioLandSceneryDisplay;
    task->destructor = ReleaseWorkDynamicLand;
}

void InitLumbrioSpin(Task* task, OBJECT* model, int32_t step) {
    if (CheckRangeOutDist(task, kLumbrioKitRange) != 0) return;
    SetModel(task, model);
    // Packs the step into the high half and starts the spin at 0. A step of -256 is stored as
    // 0xff000000 and read back as -256 by the exec.
    task->work->user0.u = static_cast<uint32_t>(step & 0xffff) << 16;
    task->exec = LumbrioSpinExec;
    task->display = LumbrioSpinDisplay;
}

void InitLumbrioTouchAnim(Task* task, OBJECT* model, const CollisionShape* shapes, ACTION* action) {
    if (CheckRangeOutDist(task, kLumbrioKitRange) != 0) return;
    MakeCollision(task, shapes, 1);
    task->work->user0.f = 0.0f;
    SetModel(task, model);
    ThirdWord(task).p = action;
    task->exec = LumbrioTouchAnimExec;
    task->display = LumbrioTouchAnimDisplay;
}

void InitLumbrioScroll(Task* task, OBJECT* model, UvScrollEntry* entries, int32_t count, int32_t sound) {
    if (CheckRangeOutDist(task, kLumbrioKitRange) != 0) return;
    TaskWork* w = task->work;
    w->userWord = 0;
    w->subMode = static_cast<uint8_t>(count);
    SetModel(task, model);
    SetTable(task, entries);
    ThirdWord(task).i = sound;
    // The original pointers must be recorded before the first draw, because ScrollUvs reads from
    // them and RestoreScrollUvs puts them back.
    if (count >= 1) SaveScrollUvs(entries, count);
    task->exec = LumbrioScrollExec;
    task->display = LumbrioScrollDisplay;
}

void InitLumbrioUvAnim(Task* task, OBJECT* model, UvFrameEntry* entries, int32_t perPicture,
                       int32_t pictures) {
    if (CheckRangeOutDist(task, kLumbrioKitRange) != 0) return;
    FlipBookLoader(task, model, entries, perPicture, pictures, LumbrioUvAnimExec, LumbrioUvAnimDisplay,
                   LumbrioUvAnimDestroy);
}

void InitLumbrioUvAnimHit(Task* task, OBJECT* model, const CollisionShape* shapes, int32_t count,
                          UvFrameEntry* entries, int32_t perPicture, int32_t pictures) {
    if (CheckRangeOutDist(task, kLumbrioKitRange) != 0) return;
    MakeCollision(task, shapes, count);
    FlipBookLoader(task, model, entries, perPicture, pictures, LumbrioUvAnimHitExec, LumbrioUvAnimDisplay,
                   LumbrioUvAnimDestroy);
}

void InitLumbrioUvAnimLate(Task* task, OBJECT* model, UvFrameEntry* entries, int32_t perPicture,
                           int32_t pictures) {
    if (CheckRangeOutDist(task, kLumbrioKitRange) != 0) return;
    FlipBookLoader(task, model, entries, perPicture, pictures, LumbrioUvAnimLateExec,
                   LumbrioUvAnimLateDisplay, LumbrioUvAnimDestroy);
}

void InitLumbrioUvAnimLand(Task* task, OBJECT* model, UvFrameEntry* entries, int32_t perPicture,
                           int32_t pictures) {
    if (CheckRangeOutDist(task, kLumbrioKitRange) != 0) return;
    TaskWork* w = task->work;
    // This kind counts frames in angle.x, so any placed x angle has to be cleared first.
    w->angle.x = 0;
    FlipBookLoader(task, model, entries, perPicture, pictures, LumbrioUvAnimLandExec, LumbrioUvAnimDisplay,
                   LumbrioUvAnimLandDestroy);
    const int32_t reach = LumbrioLandReach(model);
    // Must come after FlipBookLoader, which sets userWord to 0.
    w->userWord = static_cast<int16_t>(reach);
    if (model == nullptr || task->work4 == nullptr) return;
    // Only the root model is land.
    auto* root = static_cast<OBJECT*>(GameMalloc(sizeof(OBJECT)));
    if (root == nullptr) return; // no land without the copy
    *root = *model;
    // AddLumbrioDynamicLand passes the model's child on to the land node. Cutting the links in a
    // private copy keeps the children out of the land without changing the drawn model.
    root->child = root->sibling = nullptr;
    task->work4->words[3].p = root;
    AddLumbrioDynamicLand(task, root, reach, 0);
}

void InitLumbrioTexSpin(Task* task, OBJECT* model, TexSwapEntry* entries, int32_t pictures,
                        int32_t perPicture) {
    if (CheckRangeOutDist(task, kLumbrioKitRange) != 0) return;
    TaskWork* w = task->work;
    w->userWord = 0;
    w->mode = 0;
    w->subMode = static_cast<uint8_t>(pictures);
    w->userByte = static_cast<uint8_t>(perPicture);
    SetTable(task, entries);
    SetModel(task, model);
    // Records the textures before any swap, so that each draw can return the materials to their
    // original state.
    SaveSwapTextures(entries, pictures * perPicture);
    AddLumbrioDynamicLand(task, model, LumbrioLandReach(model), 0);
    task->exec = LumbrioTexSpinExec;
    task->display = LumbrioTexSpinDisplay;
    task->destructor = ReleaseWorkDynamicLand;
}

// Builds the shifted coordinate copies, or joins existing ones. Entries may be used by several
// tasks: the first user allocates the copy, later ones just raise the count. Each success must be
// paired with one ReleaseUvFrames over the same entries.
bool CreateUvFrames(UvFrameEntry* entries, int32_t count) {
    // A null table succeeds only when no entries were asked for.
    if (entries == nullptr) return count <= 0;
    for (int32_t i = 0; i < count; ++i) {
        UvFrameEntry& e = entries[i];
        if (e.users == 0) {
            e.base = e.meshset != nullptr ? e.meshset->uvs : nullptr;
            const int32_t n = EntryPoints(e.uvCount, e.meshset);
            // One point more than needed is allocated, so the size is never zero even when n is 0;
            // the extra point is filled with zeros.
            auto* copy =
                static_cast<MESHSET_UV*>(GameMalloc(sizeof(MESHSET_UV) * static_cast<size_t>(n + 1)));
            if (copy == nullptr) {
                // Entries before i have been counted and are given back; entry i has not been
                // counted yet and must stay out.
                ReleaseUvFrames(entries, i);
                return false;
            }
            // Steps are reduced to 12 bits before being added, so a step of -16 is applied as
            // 4080. A base u of 100 with a step of 512 gives 612.
            for (int32_t k = 0; k < n; ++k)
                copy[k] = MESHSET_UV{static_cast<int16_t>(e.base[k].u + (e.uStep & kMaskCoordinate)),
                                     static_cast<int16_t>(e.base[k].v + (e.vStep & kMaskCoordinate))};
            copy[n] = MESHSET_UV{0, 0};
            e.shifted = copy;
        }
        ++e.users;
    }
    return true;
}

// Just switches the mesh's pointer to the prepared copy, with no points copied. It stays switched
// for every user of the mesh until RestoreUvFrame runs.
void ApplyUvFrame(UvFrameEntry* entries, int32_t count) {
    for (int32_t i = 0; entries != nullptr && i < count; ++i)
        if (entries[i].meshset != nullptr && entries[i].shifted != nullptr)
            entries[i].meshset->uvs = entries[i].shifted;
}

void RestoreUvFrame(UvFrameEntry* entries, int32_t count) {
    for (int32_t i = 0; entries != nullptr && i < count; ++i)
        if (entries[i].meshset != nullptr && entries[i].base != nullptr)
            entries[i].meshset->uvs = entries[i].base;
}

void ReleaseUvFrames(UvFrameEntry* entries, int32_t count) {
    for (int32_t i = 0; entries != nullptr && i < count; ++i) {
        UvFrameEntry& e = entries[i];
        // An entry nobody holds is skipped, which keeps the count from going below zero.
        if (e.users == 0) continue;
        // The copy is freed with its last user, and the null pointer then makes ApplyUvFrame pass
        // the entry over.
        if (--e.users == 0) {
            GameFree(e.shifted);
            e.shifted = nullptr;
        }
    }
}

void SaveScrollUvs(UvScrollEntry* entries, int32_t count) {
    for (int32_t i = 0; entries != nullptr && i < count; ++i)
        if (entries[i].meshset != nullptr) entries[i].base = entries[i].meshset->uvs;
}

void RestoreScrollUvs(UvScrollEntry* entries, int32_t count) {
    for (int32_t i = 0; entries != nullptr && i < count; ++i)
        if (entries[i].meshset != nullptr && entries[i].base != nullptr)
            entries[i].meshset->uvs = entries[i].base;
}

// Writes scrolled coordinates into the caller's buffer and points the meshes at it. The buffer
// must stay alive until RestoreScrollUvs has run.
void ScrollUvs(UvScrollEntry* entries, int32_t count, MESHSET_UV* buffer, int32_t capacity, int32_t tick) {
    if (DrawsSkipped() || entries == nullptr || buffer == nullptr) return;
    // The tick repeats after 1024, so 1030 acts as 6, and a tick of -1 acts as 1023.
    const int32_t t = tick & kTickMask;
    int32_t used = 0;
    for (int32_t i = 0; i < count; ++i) {
        UvScrollEntry& e = entries[i];
        const int32_t n = EntryPoints(e.uvCount, e.meshset);
        // An entry that does not fit is left out whole and keeps its own coordinates, while a
        // smaller one after it may still fit: with room for 100, sizes 60, 50 and 30 scroll the
        // first and the third. A null mesh gives n = 0 and stops here too.
        if (e.base == nullptr || n == 0 || used + n > capacity) continue;
        // The offset wraps at 4096: tick 6 with a step of 700 makes 4200, which becomes 104.
        const uint16_t du = static_cast<uint16_t>((t * e.uStep) & kMaskCoordinate);
        const uint16_t dv = static_cast<uint16_t>((t * e.vStep) & kMaskCoordinate);
        for (int32_t k = 0; k < n; ++k)
            buffer[used + k] =
                MESHSET_UV{static_cast<int16_t>(e.base[k].u + du), static_cast<int16_t>(e.base[k].v + dv)};
        e.meshset->uvs = buffer + used;
        used += n;
    }
}

void SaveSwapTextures(TexSwapEntry* entries, int32_t count) {
    for (int32_t i = 0; entries != nullptr && i < count; ++i)
        if (entries[i].material != nullptr) entries[i].saved = entries[i].material->texture;
}

// Entries are applied in order, so the last one wins if two name the same material. Restoring
// still works, because all saved textures were taken before the first swap.
void ApplySwapTextures(TexSwapEntry* entries, int32_t count) {
    for (int32_t i = 0; entries != nullptr && i < count; ++i)
        if (entries[i].material != nullptr) entries[i].material->texture = entries[i].texture;
}

void RestoreSwapTextures(TexSwapEntry* entries, int32_t count) {
    for (int32_t i = 0; entries != nullptr && i < count; ++i)
        if (entries[i].material != nullptr) entries[i].material->texture = entries[i].saved;
}

int32_t AdvanceUvPicture(int32_t picture, int16_t* counter, int32_t pitch, int32_t last) {
    const int32_t old = *counter;
    *counter = static_cast<int16_t>(old + 1);
    // The picture is held while the old count is at most pitch, so a change comes every pitch + 2
    // calls. With pitch 3 the counts 0 to 3 hold and 4 switches; a negative pitch switches on
    // every call from a count of 0.
    if (old <= pitch) return picture;
    *counter = 0;
    return picture + 1 > last ? 0 : picture + 1;
}

int32_t LumbrioLandReach(const OBJECT* model) {
    if (model == nullptr || model->model == nullptr) return static_cast<int32_t>(kLandMargin);
    // Distance from the origin to the model's centre plus its radius, so the reach holds however
    // the object is turned. A centre of (3, 0, 4) and radius 10 give 5 + 10 + 20 = 35.
    return static_cast<int32_t>(Length(model->model->centre) + model->model->radius + kLandMargin);
}

void AddLumbrioDynamicLand(Task* task, OBJECT* model, int32_t reach, uint32_t attributes) {
    TaskWork* w = task->work;
    // user0 belongs to the land node in these kinds. It is cleared first so that each failure
    // leaves null, which the update and set functions test for.
    w->user0.p = nullptr;
    OBJECT* node = AllocDynamicLand();
    if (node == nullptr || model == nullptr) {
        if (node != nullptr) FreeDynamicLand(node);
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
        return;
    }
    node->flags = 0;
    node->pos = w->position;
    node->ang = {0, w->angle.y, 0};
    node->scl = {1.0f, 1.0f, 1.0f};
    // The node borrows the model's data and children by pointer, so they must outlive the land.
    node->model = model->model;
    node->child = model->child;
    node->sibling = nullptr;
    w->user0.p = node;
    // A reach of 50 gives 66 and selects the second size class.
    const float size = float(reach) + kCullMargin;
    uint32_t bits = kSizeLargest;
    for (const SizeClass& c : kSizeClasses)
        if (size <= c.upTo) {
            bits = c.bits;
            break;
        }
    AddDynamicLand(attributes + bits, task, node);
    // Land starts inactive; UpdateLumbrioDynamicLand switches it on once a player is near.
    w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
}

void UpdateLumbrioDynamicLand(Task* task, int32_t reach) {
    TaskWork* w = task->work;
    auto* node = static_cast<OBJECT*>(w->user0.p);
    if (node == nullptr) {
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
        return;
    }
    VECTOR centre = node->model != nullptr ? node->model->centre : VECTOR{0.0f, 0.0f, 0.0f};
    const float a = float(w->angle.y) * kTurnRadians / 65536.0f;
    const float c = std::cos(a), s = std::sin(a);
    // Turns the model's centre about y and adds the position. At angle 16384 a centre of (3, 0, 4)
    // ends up at about (4, 0, -3) from the object.
    centre = {w->position.x + centre.x * c + centre.z * s, w->position.y + centre.y,
              w->position.z - centre.x * s + centre.z * c};
    node->pos = w->position;
    node->ang.y = w->angle.y;
    // The flag is decided anew on each call, so land goes inactive again as soon as no player is
    // inside the sphere.
    if (IsPlayerInSphere(&centre, float(reach) + kCullMargin) != 0)
        w->flags |= kTaskWorkLandActive;
    else
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
}

void SetLumbrioDynamicLand(Task* task, int32_t reach, OBJECT* model) {
    auto* node = static_cast<OBJECT*>(task->work->user0.p);
    if (node == nullptr) return;
    if (model == nullptr) {
        // Only the model is taken off. The node stays in user0, so a later call with a model can
        // bring the land back.
        node->model = nullptr;
        task->work->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
        return;
    }
    node->model = model->model;
    UpdateLumbrioDynamicLand(task, reach);
}

void TurnLumbrioDynamicLand(Task* task, const VECTOR* shift, int32_t newAngle) {
    TaskWork* w = task->work;
    // Needs the old angle, so angle.y is not overwritten until the end.
    const int32_t d = newAngle - w->angle.y;
    VECTOR move{0.0f, 0.0f, 0.0f};
    if (const TaskWork* p = PlayerTaskWorks[0]) {
        const VECTOR v{p->position.x - w->position.x, p->position.y - w->position.y,
                       p->position.z - w->position.z};
        const float a = float(d) * kTurnRadians / 65536.0f;
        const float c = std::cos(a), s = std::sin(a);
        // How far the turn carries a player standing at this offset; height is unchanged. An
        // offset of (10, 0, 0) and a quarter turn give about (-10, 0, -10). With no player, just
        // the shift remains.
        move = {v.x * c + v.z * s - v.x, 0.0f, -v.x * s + v.z * c - v.z};
    }
    if (shift != nullptr) move = {move.x + shift->x, move.y + shift->y, move.z + shift->z};
    if (task->work3 != nullptr) {
        TaskWork3Block& r = task->work3->block[0];
        // All seven words are rewritten on each call, so no movement from an earlier turn is left
        // behind. The turn is stored negated.
        r.words[0].p = nullptr;
        r.words[1].i = 0;
        r.words[2].i = -d;
        r.words[3].i = 0;
        r.words[4].f = move.x;
        r.words[5].f = move.y;
        r.words[6].f = move.z;
    }
    w->angle.y = newAngle;
}

void KnockPlayerAwayStrong(TaskWork* work) {
    TaskWork* p = PlayerTaskWorks[0];
    // Acts on player 0 alone, and only when that player is the nearest one.
    if (p == nullptr || GetNearestPlayer(&work->position) != 0) return;
    // The heading points from the object to the player: 0 is along +z and 16384 along +x.
    const int32_t heading =
        static_cast<int32_t>(std::atan2(p->position.x - work->position.x, p->position.z - work->position.z) *
                             65536.0f / kTurnRadians);
    const VECTOR speed{1.5f, 1.5f, 0.0f};
    const ANGLE3 angles{0, heading, 0};
    SetPlayerSpeedAndAngle(0, &speed, &angles, kKnockFrames);
    p->position.y += kKnockLift;
}

void KnockPlayerAway(TaskWork* work) {
    TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr || GetNearestPlayer(&work->position) != 0) return;
    const int32_t heading =
        static_cast<int32_t>(std::atan2(p->position.x - work->position.x, p->position.z - work->position.z) *
                             65536.0f / kTurnRadians);
    // Follows the same steps as KnockPlayerAwayStrong, with 1.0 in place of 1.5 for both speeds.
    const VECTOR speed{1.0f, 1.0f, 0.0f};
    const ANGLE3 angles{0, heading, 0};
    SetPlayerSpeedAndAngle(0, &speed, &angles, kKnockFrames);
    p->position.y += kKnockLift;
}

void CreateSmokeTowardCamera(const VECTOR* point, const VECTOR* velocity, float size, float distance) {
    if (CameraTaskWork == nullptr) return;
    const VECTOR& c = CameraTaskWork->position;
    VECTOR v{point->x - c.x, point->y - c.y, point->z - c.z};
    const float len = Length(v);
    if (len > distance) {
        // Pulls the smoke along the line of sight by the given distance: 100 away with a distance
        // of 30 gives k = 0.7, so it appears 70 from the camera. A nearer point skips this and
        // keeps the smoke at the point itself.
        const float k = (len - distance) / len;
        v = {v.x * k, v.y * k, v.z * k};
    }
    const VECTOR at{c.x + v.x, c.y + v.y, c.z + v.z};
    CreateSmoke(&at, velocity, size);
}

int32_t IsAnyoneAtOrAbove(float height) {
    // A height exactly equal counts, and a missing player or camera is passed over.
    if (PlayerTaskWorks[0] != nullptr && PlayerTaskWorks[0]->position.y >= height) return 1;
    if (PlayerTaskWorks[1] != nullptr && PlayerTaskWorks[1]->position.y >= height) return 1;
    if (CameraTaskWork != nullptr && CameraTaskWork->position.y >= height) return 1;
    return 0;
}

bool IsSphereCulled(const VECTOR* position, float radius) {
    // Also true whenever drawing is skipped, so it answers whether to draw and must not be read as
    // a pure visibility test.
    return DrawsSkipped() || IsSphereVisibleXYZ(position->x, position->y, position->z, radius) == 0;
}
