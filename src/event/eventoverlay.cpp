// Event screen overlays, the effect group, the fixed prop and the tracked-object holders.
#include "event/eventoverlay.h"

#include "bosses/bossevents.h"
#include "bosses/bossstate.h"
#include "collision/dynamicland.h"
#include "content/modules.h"
#include "event/event.h"
#include "event/eventprops.h"
#include "fenwold/debugtext.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "render/draw3d.h"
#include "render/texlist.h"
#include "task.h"
#include "taskhandle.h"

#include <algorithm>
#include <new>

namespace {

// Script calls here create tasks and edit the records hung from them; the execs read those records
// once a frame to queue 2D drawing, place the group's members or move a floor. Calls that take no
// task pointer find their task through a file-wide TaskHandle, which gives null once the task has
// gone. Calls that do take one check its exec first, because that is what proves the record's
// type. The holders work differently: their calls write straight to BossState.trackedBoss and
// their exec does nothing. A create call has to come first, since the other calls then log, do
// nothing or return a default.
constexpr int32_t kFadeLevel = 6;
constexpr int32_t kOverlayLevel = 5;
constexpr int32_t kPropLevel = 0;
constexpr float kScreenWidth = 640.0f;
constexpr float kScreenHeight = 480.0f;
constexpr float kFadeDepth = 22048.0f;
constexpr float kFlashDepth = 22047.0f;
constexpr float kScanlineDepth = 22048.0f;
constexpr int32_t kBlendSourceAlpha = 8;
constexpr int32_t kBlendInverseSourceAlpha = 6;
constexpr int32_t kFull = 255;
constexpr uint32_t kWhiteRgb = 0x00ffffff;
constexpr int32_t kFixedPropVariant = 0;

// Side 0 is the source factor and side 1 the destination. The sprite draws change both, so they
// call this afterwards to hand the usual alpha blend back.
void NormalBlend() {
    SetBlendMode(0, kBlendSourceAlpha);
    SetBlendMode(1, kBlendInverseSourceAlpha);
}

// The 640 by 480 layout is stretched by the render scale, so the fill covers the whole screen at
// other resolutions.
void FullScreenRect(float depth, uint32_t argb) {
    NormalBlend();
    LateDrawRect2D(0.0f, 0.0f, kScreenWidth * RenderScreenScaleX(), kScreenHeight * RenderScreenScaleY(),
                   depth, argb, kLatePlain);
}

// The cast is unchecked: T must be the type the task was created with. Null passes through at each
// stage, so the result of TaskFromHandle can be handed in directly.
template <typename T> T* RecordOf(Task* task) {
    return task != nullptr && task->work != nullptr ? static_cast<T*>(task->work->user0.p) : nullptr;
}

// Serves as the task destructor. The work word is cleared after the free, so a later RecordOf on
// the same task gives null instead of freed memory.
template <typename T> void FreeRecord(Task* task) {
    if (task->work == nullptr) return;
    T* r = static_cast<T*>(task->work->user0.p);
    if (r != nullptr) r->~T();
    GameFree(r);
    task->work->user0.p = nullptr;
}

// A task with a cleared record of type T in its first work word; null when either cannot be had.
template <typename T> Task* CreateWithRecord(int32_t level, TaskFunc exec, const char* what) {
    Task* task = CreateTask(kTaskFlagTaskWork, level, exec);
    if (task == nullptr) return nullptr;
    void* r = GameCalloc(1, sizeof(T));
    if (r == nullptr) {
        DebugPrintf("%s: no record\n", what);
        FreeTask(task);
        return nullptr;
    }
    // The value initialisation matters as much as the memory: GroupRecord's armed and scattered
    // and HolderRecord's saved are relied on to start false.
    task->work->user0.p = new (r) T{};
    task->destructor = FreeRecord<T>;
    return task;
}

// Colour fade -------------------------------------------------------------------------------------------

struct FadeRecord {
    float red, green, blue, alpha, step, depth;
};

// The step is added before drawing, so a fade created at alpha 0 with step 0.1 first shows at 0.1.
// The clamp stops it at either end, where it stays until the step or alpha is changed; the task
// does not end itself.
void FadeExec(Task* task) {
    FadeRecord* r = RecordOf<FadeRecord>(task);
    if (r == nullptr) return;
    r->alpha = std::clamp(r->alpha + r->step, 0.0f, 1.0f);
    // Truncates: alpha 0.5 gives 127, and anything under 1/255 gives 0 and draws nothing.
    const auto byte = static_cast<uint32_t>(r->alpha * kFull);
    if (byte == 0 || DrawsSkipped()) return;
    // Colour parts are expected in 0 to 1. Unlike alpha they are not clamped, and a larger value
    // would run into the neighbouring byte.
    const uint32_t argb = byte << 24 | static_cast<uint32_t>(r->red * kFull) << 16 |
                          static_cast<uint32_t>(r->green * kFull) << 8 |
                          static_cast<uint32_t>(r->blue * kFull);
    // A depth below -1 is taken as it stands; any other is an offset from kFadeDepth. The default
    // of -1 therefore lands at 22047, while -2 stays -2.
    FullScreenRect(r->depth < -1.0f ? r->depth : r->depth + kFadeDepth, argb);
}

// Liveness is tested before exec is read, and the exec comparison is what makes the cast to
// FadeRecord valid for a pointer kept by a script.
FadeRecord* LiveFade(Task* fade, const char* what) {
    if (fade != nullptr && IsTaskLive(fade) != 0 && fade->exec == FadeExec) return RecordOf<FadeRecord>(fade);
    DebugPrintf("%s: no fade\n", what);
    return nullptr;
}

// Screen sprite -----------------------------------------------------------------------------------------

constexpr int32_t kScreenSpriteFlags = 34;
constexpr uint8_t kLateQueue = 1;

// The sprite is held by pointer and read at each draw, so it has to outlive the task. Mind the two
// similar names: frames counts down the alpha change, while frame selects the sprite's picture.
struct ScreenSpriteRecord {
    const SpriteRecord* sprite;
    uint8_t source, dest, late;
    int32_t frames;
    int32_t frame;
    int32_t attributes;
    float alpha, target, depth;
    float red, green, blue;
};

// What a late-draw callback draws: a copy in the frame's arena, so the task may go before the flush.
struct ScreenSpriteDraw {
    SpriteRecord sprite;
    int32_t frame, attributes;
    float depth;
    // Ordered alpha, red, green, blue, as SetMaterialColor is given it.
    float colour[4];
    uint8_t source, dest;
};

// Runs when the late queue is flushed, long after the exec returned, so it has to set colour and
// blend itself and put both back for whatever is drawn next.
void DrawScreenSpriteNow(void* argument) {
    const auto* d = static_cast<const ScreenSpriteDraw*>(argument);
    SetMaterialColor(d->colour);
    SetBlendMode(0, d->source);
    SetBlendMode(1, d->dest);
    DrawSprite(&d->sprite, d->frame, d->depth, d->attributes);
    ResetMaterialColor();
    NormalBlend();
}

// Both the exec and the display callback come here. The sprite is copied first, so the changes to
// position and scale below never reach the caller's SpriteRecord.
void DrawScreenSprite(const ScreenSpriteRecord& r) {
    if (DrawsSkipped() || r.sprite == nullptr) return;
    auto* d = static_cast<ScreenSpriteDraw*>(late_alloca(sizeof(ScreenSpriteDraw)));
    if (d == nullptr) return;
    const float sx = RenderScreenScaleX(), sy = RenderScreenScaleY();
    *d = ScreenSpriteDraw{*r.sprite, r.frame, r.attributes, r.depth, {r.alpha, r.red, r.green, r.blue},
                          r.source,  r.dest};
    // The sprite's own position is discarded: it is put at the screen centre, 320 by 240 in layout
    // units, and its scale follows the render scale.
    d->sprite.pos = {kScreenWidth / 2 * sx, kScreenHeight / 2 * sy, 0.0f};
    d->sprite.sx *= sx;
    d->sprite.sy *= sy;
    // Two routes to the late queue. With late equal to 1 the sprite itself is queued, with colour
    // and blend set around the queueing call; any other value queues a callback that sets them at
    // draw time.
    if (r.late == kLateQueue) {
        SetMaterialColor(d->colour);
        SetBlendMode(0, d->source);
        SetBlendMode(1, d->dest);
        LateDrawSprite(&d->sprite, d->frame, d->depth, d->attributes, kLatePlain);
        ResetMaterialColor();
        NormalBlend();
    } else {
        LateDrawCallback(DrawScreenSpriteNow, d, d->depth, kLatePlain);
    }
}

void ScreenSpriteExec(Task* task) {
    ScreenSpriteRecord* r = RecordOf<ScreenSpriteRecord>(task);
    if (r == nullptr) return;
    if (r->frames > 0) {
        const auto f = static_cast<float>(r->frames);
        // Moves alpha by an equal share of the remaining distance, and lands exactly on the target
        // because the old alpha has weight 0 when f is 1. From 0 to 1 in 4 frames: 0.25, 0.5,
        // 0.75, 1.
        r->alpha = ((f - 1.0f) * r->alpha + r->target) / f;
        --r->frames;
    }
    DrawScreenSprite(*r);
}

// Draws the current state without advancing the alpha change, so an extra display call does not
// speed the fade up.
void ScreenSpriteDisplay(Task* task) {
    if (const ScreenSpriteRecord* r = RecordOf<ScreenSpriteRecord>(task)) DrawScreenSprite(*r);
}

ScreenSpriteRecord* LiveScreenSprite(Task* sprite, const char* what) {
    if (sprite != nullptr && IsTaskLive(sprite) != 0 && sprite->exec == ScreenSpriteExec)
        return RecordOf<ScreenSpriteRecord>(sprite);
    DebugPrintf("%s: no screen sprite\n", what);
    return nullptr;
}

// Scan lines --------------------------------------------------------------------------------------------

struct ScanlineRecord {
    uint32_t color;
    int32_t spacing;
};

TaskHandle g_scanlines;
int32_t g_scanPhase = 0;

// Any mode other than 0 freezes and hides the lines without deleting the task.
void ScanlineExec(Task* task) {
    ScanlineRecord* r = RecordOf<ScanlineRecord>(task);
    if (r == nullptr || task->work->mode != 0) return;
    // The phase moves even on frames whose drawing is skipped, so the scroll keeps pace with the
    // game. With spacing 3 it runs 1, 2, 0, 1 and so on.
    if (++g_scanPhase >= r->spacing) g_scanPhase = 0;
    if (DrawsSkipped()) return;
    NormalBlend();
    const float width = kScreenWidth * RenderScreenScaleX();
    const float height = kScreenHeight * RenderScreenScaleY();
    // The stride is spacing + 1, so spacing 0 still advances by one row and the loop ends. With
    // spacing 3 and phase 1 the lines start at rows 1, 5, 9.
    for (float y = static_cast<float>(g_scanPhase); y < height; y += static_cast<float>(r->spacing + 1))
        LateDrawRect2D(0.0f, y, width, y + 1.0f, kScanlineDepth, r->color, kLatePlain);
}

// White flash -------------------------------------------------------------------------------------------

enum : uint8_t { kFlashIdle = 0, kFlashIn = 1, kFlashHold = 2, kFlashOut = 3 };

struct FlashRecord {
    int32_t inStep, outStep, hold, counter, alpha;
};

TaskHandle g_flash;

// The mode byte drives it from idle through in and hold to out. Idle draws nothing because alpha
// is still 0; EV_CreateScreenFlash moves it on once the record is filled.
void FlashExec(Task* task) {
    FlashRecord* r = RecordOf<FlashRecord>(task);
    if (r == nullptr) return;
    uint8_t& mode = task->work->mode;
    if (mode == kFlashIn) {
        r->alpha += r->inStep;
        // Snaps to full when less than another whole step remains, which absorbs the rounding of
        // the step. With fadeIn 10 the step is 25: the ninth frame has 225, below 230, and the
        // tenth has 250 and becomes 255.
        if (r->alpha >= kFull - r->inStep) {
            r->alpha = kFull;
            mode = kFlashHold;
        }
    } else if (mode == kFlashHold) {
        // Alpha is untouched on the frame that switches to out, so full white lasts hold + 2
        // frames counting the one that reached it: hold 0 gives two, hold 3 gives five.
        if (++r->counter > r->hold) mode = kFlashOut;
    } else if (mode == kFlashOut) {
        // Compared before subtracting, so alpha never goes negative. An out step of 0 never gets
        // here from 255, and the screen stays white until EV_DeleteScreenFlash.
        if (r->outStep >= r->alpha) {
            // A later flash may have taken g_flash over by now, so the handle is cleared only
            // while it still names this task. The return is needed because the record goes with
            // the task.
            if (TaskFromHandle(g_flash) == task) g_flash = TaskHandle{};
            DestroyTask(task);
            return;
        }
        r->alpha -= r->outStep;
    }
    if (!DrawsSkipped() && r->alpha > 0)
        FullScreenRect(kFlashDepth, static_cast<uint32_t>(r->alpha) << 24 | kWhiteRgb);
}

// A step of 255 / frames; 0 frames: the whole way at once.
int32_t StepOf(int32_t frames) {
    return frames > 0 ? kFull / frames : kFull;
}

// Effect group ------------------------------------------------------------------------------------------

constexpr int32_t kMemberAngles[kEffectGroupMembers] = {0, 0x2492, 0x4924, 0x6db6, 0x9249, 0xb6db, 0xdb6d};

struct GroupRecord {
    VECTOR centre;
    float radius;
    int32_t speed;
    // Held as handles because the group does not own its members; one that ends by itself simply
    // reads as null.
    TaskHandle members[kEffectGroupMembers];
    VECTOR velocity[kEffectGroupMembers];
    int32_t phase;
    bool armed;
    bool scattered;
};

TaskHandle g_group;

void GroupExec(Task* task) {
    GroupRecord* r = RecordOf<GroupRecord>(task);
    if (r == nullptr) return;
    // The first exec only arms the group, so the members keep their own positions for that frame
    // and the ring starts on the next.
    if (!r->armed) {
        r->armed = true;
        return;
    }
    r->phase += r->speed;
    for (int32_t i = 0; i < kEffectGroupMembers; ++i) {
        Task* member = TaskFromHandle(r->members[i]);
        // A missing member is skipped but keeps its angle, so the ring shows a gap and the others
        // do not close up.
        if (member == nullptr || member->work == nullptr) continue;
        VECTOR& p = member->work->position;
        // Once scattered, the group ignores centre, radius and phase, and nothing turns the flag
        // back. Before that, positions are computed afresh from the phase, so moves made to a
        // member elsewhere are overwritten on x, y and z.
        if (r->scattered) {
            p = {p.x + r->velocity[i].x, p.y + r->velocity[i].y, p.z + r->velocity[i].z};
        } else {
            const int32_t angle = kMemberAngles[i] + r->phase;
            p = {r->centre.x + hxCos(angle) * r->radius, r->centre.y, r->centre.z + hxSin(angle) * r->radius};
        }
    }
}

GroupRecord* Group(const char* what) {
    GroupRecord* r = RecordOf<GroupRecord>(TaskFromHandle(g_group));
    if (r == nullptr) DebugPrintf("%s: no effect group\n", what);
    return r;
}

// Scripts number members from 1 while the handles and the effect slots count from 0, hence n - 1
// here and in the callers. Null also covers a member that has ended, and that case is not logged.
Task* GroupMember(int32_t n, const char* what) {
    GroupRecord* r = Group(what);
    if (r == nullptr) return nullptr;
    if (n < 1 || n > kEffectGroupMembers) {
        DebugPrintf("%s: member %d out of range\n", what, n);
        return nullptr;
    }
    return TaskFromHandle(r->members[n - 1]);
}

// Entity floor ------------------------------------------------------------------------------------------

constexpr int32_t kFloorLevel = 3;
constexpr uint32_t kFloorLandFlags = 0x68000001u;

struct FloorRecord {
    TaskHandle entity;
    float height;
    OBJECT* land;
};

// Follows the entity on x and z only; the height set at creation stays, so a jump does not lift
// the floor. When the entity has gone the floor remains where it last was.
void FloorExec(Task* task) {
    FloorRecord* r = RecordOf<FloorRecord>(task);
    if (r == nullptr || r->land == nullptr) return;
    if (Task* entity = TaskFromHandle(r->entity); entity != nullptr && entity->work != nullptr) {
        r->land->pos.x = entity->work->position.x;
        r->land->pos.z = entity->work->position.z;
    }
}

// The order matters: the land is taken out of the collision list before it is freed, and the
// record goes last because it holds the land pointer.
void FloorDestructor(Task* task) {
    if (FloorRecord* r = RecordOf<FloorRecord>(task); r != nullptr && r->land != nullptr) {
        RemoveDynamicLand(task, r->land);
        FreeDynamicLand(r->land);
        r->land = nullptr;
    }
    FreeRecord<FloorRecord>(task);
}

// Fixed prop --------------------------------------------------------------------------------------------

TaskHandle g_prop;

// This task has no record and draws at its work position, so whoever gets it from EV_GetFixedProp
// can move it there. The push and pop keep the translation from leaking into later draws.
void FixedPropExec(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    SetCommonTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    DrawObjectClip(GetLinkedObject(kFixedPropVariant), 1.0f);
    hxPopMatrix1();
}

void FixedPropDestructor(Task* task) {
    // Clears the handle only if it still names this task, so a prop shown since then is not lost.
    if (TaskFromHandle(g_prop) == task) g_prop = TaskHandle{};
}

// Tracked-object holders --------------------------------------------------------------------------------

struct HolderRecord {
    VECTOR savedPosition;
    ANGLE3 savedAngles;
    bool saved;
    int32_t value;
};

TaskHandle g_holderA, g_holderB, g_holderC, g_holderD;

// Deliberately idle: the task exists to keep the holder's state, and the boss moves only when a
// setter is called, not each frame.
void HolderExec(Task*) {}

// All holders steer the same BossState.trackedBoss, so their saved poses nest. If A is made and
// then B, B saves the pose A set; deleting B and then A brings the first pose back, while deleting
// A first ends on A's pose.
void CreateHolder(TaskHandle* slot, float x, float y, float z, int32_t ax, int32_t ay, int32_t az,
                  int32_t value) {
    Task* task = CreateWithRecord<HolderRecord>(kOverlayLevel, HolderExec, "EV_CreateTrackedMover");
    if (task == nullptr) return;
    HolderRecord* r = RecordOf<HolderRecord>(task);
    r->value = value;
    if (TaskWork* tracked = BossState.trackedBoss) {
        r->savedPosition = tracked->position;
        r->savedAngles = tracked->angle;
        r->saved = true;
        tracked->position = {x, y, z};
        tracked->angle = {ax, ay, az};
    }
    task->work->position = {x, y, z};
    task->work->angle = {ax, ay, az};
    *slot = MakeTaskHandle(task);
}

Task* Holder(const TaskHandle& slot, const char* what) {
    Task* task = TaskFromHandle(slot);
    if (task == nullptr) DebugPrintf("%s: no holder\n", what);
    return task;
}

// Updates the holder and the boss together; without a tracked boss the holder alone keeps the
// position.
void HolderPosition(const TaskHandle& slot, float x, float y, float z) {
    Task* task = Holder(slot, "EV_TrackedMoverSetPosition");
    if (task == nullptr) return;
    task->work->position = {x, y, z};
    if (BossState.trackedBoss != nullptr) BossState.trackedBoss->position = {x, y, z};
}

void HolderAngles(const TaskHandle& slot, int32_t x, int32_t y, int32_t z) {
    Task* task = Holder(slot, "EV_TrackedMoverSetAngles");
    if (task == nullptr) return;
    task->work->angle = {x, y, z};
    if (BossState.trackedBoss != nullptr) BossState.trackedBoss->angle = {x, y, z};
}

// An empty slot returns early, so in that case release has no effect either. The pose goes to
// whichever boss is tracked now, and it is put back before ReleaseTrackedObject because it needs
// that pointer.
void DeleteHolder(TaskHandle* slot, bool release) {
    Task* task = Holder(*slot, "EV_DeleteTrackedMover");
    if (task == nullptr) return;
    const HolderRecord* r = RecordOf<HolderRecord>(task);
    if (r != nullptr && r->saved && BossState.trackedBoss != nullptr) {
        BossState.trackedBoss->position = r->savedPosition;
        BossState.trackedBoss->angle = r->savedAngles;
    }
    FreeTask(task);
    *slot = TaskHandle{};
    if (release) ReleaseTrackedObject();
}

} // namespace

Task* EV_CreateFade(float step, float alpha, float red, float green, float blue) {
    Task* task = CreateWithRecord<FadeRecord>(kFadeLevel, FadeExec, "EV_CreateFade");
    if (task != nullptr) *RecordOf<FadeRecord>(task) = FadeRecord{red, green, blue, alpha, step, -1.0f};
    return task;
}

void EV_SetFadeStep(Task* fade, float step) {
    if (FadeRecord* r = LiveFade(fade, "EV_SetFadeStep")) r->step = step;
}

void EV_SetFadeAlpha(Task* fade, float alpha) {
    if (FadeRecord* r = LiveFade(fade, "EV_SetFadeAlpha")) r->alpha = alpha;
}

void EV_SetFadeColor(Task* fade, float red, float green, float blue) {
    if (FadeRecord* r = LiveFade(fade, "EV_SetFadeColor")) {
        r->red = red;
        r->green = green;
        r->blue = blue;
    }
}

void EV_SetFadeDepth(Task* fade, float depth) {
    if (FadeRecord* r = LiveFade(fade, "EV_SetFadeDepth")) r->depth = depth;
}

// A missing fade also reads as 0, the same as one that is fully clear.
float EV_FadeAlpha(Task* fade) {
    const FadeRecord* r = LiveFade(fade, "EV_FadeAlpha");
    return r != nullptr ? r->alpha : 0.0f;
}

// Starts at alpha 0, so nothing is visible until EV_SetScreenSpriteAlpha is called. Colour starts
// white and the blend is the usual alpha one.
Task* EV_CreateScreenSprite(const SpriteRecord* sprite, int32_t late) {
    Task* task =
        CreateWithRecord<ScreenSpriteRecord>(kOverlayLevel, ScreenSpriteExec, "EV_CreateScreenSprite");
    if (task == nullptr) return nullptr;
    *RecordOf<ScreenSpriteRecord>(task) = ScreenSpriteRecord{sprite,
                                                             kBlendSourceAlpha,
                                                             kBlendInverseSourceAlpha,
                                                             static_cast<uint8_t>(late),
                                                             0,
                                                             0,
                                                             kScreenSpriteFlags,
                                                             0.0f,
                                                             0.0f,
                                                             -1.0f,
                                                             1.0f,
                                                             1.0f,
                                                             1.0f};
    task->display = ScreenSpriteDisplay;
    return task;
}

// A new call in the middle of a change starts from the alpha reached so far, so there is no jump.
// With frames 0 or less the target applies at once.
void EV_SetScreenSpriteAlpha(Task* sprite, float target, int32_t frames) {
    ScreenSpriteRecord* r = LiveScreenSprite(sprite, "EV_SetScreenSpriteAlpha");
    if (r == nullptr) return;
    r->target = target;
    r->frames = frames > 0 ? frames : 0;
    if (frames <= 0) r->alpha = target;
}

void EV_SetScreenSpriteDepth(Task* sprite, float depth) {
    if (ScreenSpriteRecord* r = LiveScreenSprite(sprite, "EV_SetScreenSpriteDepth")) r->depth = depth;
}

void EV_SetScreenSpriteFrame(Task* sprite, int32_t frame) {
    if (ScreenSpriteRecord* r = LiveScreenSprite(sprite, "EV_SetScreenSpriteFrame")) r->frame = frame;
}

// Side 0 sets the source factor and side 1 the destination; any other side is ignored.
void EV_SetScreenSpriteBlend(Task* sprite, int32_t side, int32_t mode) {
    ScreenSpriteRecord* r = LiveScreenSprite(sprite, "EV_SetScreenSpriteBlend");
    if (r == nullptr) return;
    if (side == 0)
        r->source = static_cast<uint8_t>(mode);
    else if (side == 1)
        r->dest = static_cast<uint8_t>(mode);
}

float EV_ScreenSpriteAlpha(Task* sprite) {
    const ScreenSpriteRecord* r = LiveScreenSprite(sprite, "EV_ScreenSpriteAlpha");
    return r != nullptr ? r->alpha : 0.0f;
}

// One set of lines at a time: the old task is destroyed before the new one is made. Colour parts
// keep their low eight bits, so 256 becomes 0, not 255.
void EV_CreateScanlines(int32_t alpha, int32_t red, int32_t green, int32_t blue, int32_t spacing) {
    if (Task* old = TaskFromHandle(g_scanlines)) DestroyTask(old);
    Task* task = CreateWithRecord<ScanlineRecord>(kOverlayLevel, ScanlineExec, "EV_CreateScanlines");
    if (task == nullptr) return;
    const auto byte = [](int32_t v) { return static_cast<uint32_t>(v) & 0xffu; };
    *RecordOf<ScanlineRecord>(task) = {byte(alpha) << 24 | byte(red) << 16 | byte(green) << 8 | byte(blue),
                                       std::max(spacing, 0)};
    g_scanPhase = 0;
    g_scanlines = MakeTaskHandle(task);
}

void EV_DeleteScanlines() {
    if (Task* task = TaskFromHandle(g_scanlines)) DestroyTask(task);
    g_scanlines = TaskHandle{};
}

void EV_CreateScreenFlash(int32_t fadeIn, int32_t hold, int32_t fadeOut) {
    Task* task = CreateWithRecord<FlashRecord>(kOverlayLevel, FlashExec, "EV_CreateScreenFlash");
    if (task == nullptr) return;
    // The handle is kept across the wait because the flash may be deleted in that frame; the raw
    // pointer is not used again until the handle has confirmed it. The record is filled only after
    // the wait, and until then the task sits idle.
    const TaskHandle handle = MakeTaskHandle(task);
    g_flash = handle;
    EV_Wait(1);
    task = TaskFromHandle(handle);
    if (task == nullptr) return;
    *RecordOf<FlashRecord>(task) = {StepOf(fadeIn), fadeOut > 0 ? kFull / fadeOut : 0, hold, 0, 0};
    task->work->mode = kFlashIn;
}

void EV_CreateScreenFlashQuick(int32_t fadeIn, int32_t fadeOut) {
    EV_CreateScreenFlash(fadeIn, 0, fadeOut);
}

void EV_DeleteScreenFlash() {
    if (Task* task = TaskFromHandle(g_flash)) DestroyTask(task);
    g_flash = TaskHandle{};
}

// Gives -1 when no flash exists, which scripts can tell from 0, a flash that has not begun to
// brighten.
int32_t EV_ScreenFlashAlpha() {
    const FlashRecord* r = RecordOf<FlashRecord>(TaskFromHandle(g_flash));
    return r != nullptr ? r->alpha : -1;
}

// With members null the handles stay empty and the group runs without moving anything. The member
// tasks have to be created by the caller.
void EV_CreateEffectGroup(float x, float y, float z, float radius, int32_t speed,
                          Task* const members[kEffectGroupMembers]) {
    Task* task = CreateWithRecord<GroupRecord>(kOverlayLevel, GroupExec, "EV_CreateEffectGroup");
    if (task == nullptr) return;
    GroupRecord* r = RecordOf<GroupRecord>(task);
    r->centre = {x, y, z};
    r->radius = radius;
    r->speed = speed;
    for (int32_t i = 0; i < kEffectGroupMembers && members != nullptr; ++i)
        r->members[i] = MakeTaskHandle(members[i]);
    g_group = MakeTaskHandle(task);
}

// Member n uses effect slot n - 1, so the group shares the low event effect slots with any other
// user of them.
void EV_EffectGroupSetMember(int32_t n, const EventSprite* sprite, float size, float alpha, float red,
                             float green, float blue) {
    Task* member = GroupMember(n, "EV_EffectGroupSetMember");
    if (member == nullptr) return;
    if (EV_AttachEffect(member, n - 1, 0.0f, 0.0f, 0.0f, sprite) == nullptr) return;
    EV_SetEffectScale(n - 1, size, size);
    EV_SetEffectColor(n - 1, alpha, red, green, blue);
}

// Removes the effect only; the member's task stays in the ring and goes on being moved.
void EV_EffectGroupDeleteMember(int32_t n) {
    if (GroupMember(n, "EV_EffectGroupDeleteMember") != nullptr && EV_GetEffectSlot(n - 1) != nullptr)
        EV_DeleteEffectSlot(n - 1);
}

void EV_EffectGroupScatter(float speed) {
    GroupRecord* r = Group("EV_EffectGroupScatter");
    if (r == nullptr) return;
    // A radius of 0 would divide by zero, so 1 stands in for it.
    const float radius = r->radius != 0.0f ? r->radius : 1.0f;
    for (int32_t i = 0; i < kEffectGroupMembers; ++i) {
        Task* member = TaskFromHandle(r->members[i]);
        if (member == nullptr || member->work == nullptr) continue;
        const VECTOR& p = member->work->position;
        // Points outwards from the centre, flat on y. A member on the ring at distance radius
        // leaves at exactly speed: radius 20, offset 20 on x and speed 2 give a velocity of 2 on
        // x. One standing at half the radius gets half.
        r->velocity[i] = {(p.x - r->centre.x) / radius * speed, 0.0f, (p.z - r->centre.z) / radius * speed};
    }
    r->scattered = true;
}

// Clears the low effect slots whether or not the group filled them, and does so even when no group
// is alive. The member tasks themselves are left to their owner.
void EV_DeleteEffectGroup() {
    for (int32_t slot = 0; slot < kEffectGroupMembers; ++slot)
        if (EV_GetEffectSlot(slot) != nullptr) EV_DeleteEffectSlot(slot);
    if (Task* task = TaskFromHandle(g_group)) DestroyTask(task);
    g_group = TaskHandle{};
}

Task* EV_CreateEntityFloor(Task* entity, float height) {
    if (entity == nullptr || entity->work == nullptr) {
        DebugPrintf("EV_CreateEntityFloor: no entity\n");
        return nullptr;
    }
    Task* task = CreateWithRecord<FloorRecord>(kFloorLevel, FloorExec, "EV_CreateEntityFloor");
    if (task == nullptr) return nullptr;
    OBJECT* land = AllocDynamicLand();
    const OBJECT* floor = GetLinkedObject(kLinkedFightFloor);
    if (land == nullptr || floor == nullptr) {
        DebugPrintf("EV_CreateEntityFloor: no land node\n");
        FreeTask(task);
        return nullptr;
    }
    land->flags = floor->flags;
    // The node points at the fight floor's own model, so it has the same shape; only position,
    // angles and scale are its own.
    land->model = floor->model;
    land->pos = {entity->work->position.x, height, entity->work->position.z};
    land->ang = {0, 0, 0};
    land->scl = {1.0f, 1.0f, 1.0f};
    *RecordOf<FloorRecord>(task) = FloorRecord{MakeTaskHandle(entity), height, land};
    // Takes the place of FreeRecord, which FloorDestructor calls itself at the end, so the record
    // is still freed.
    task->destructor = FloorDestructor;
    AddDynamicLand(kFloorLandFlags, task, land);
    task->work->flags |= kTaskWorkLandActive;
    return task;
}

// A second call while the prop is up does nothing, so there is never more than one and its
// position is kept.
void EV_ShowFixedProp() {
    if (TaskFromHandle(g_prop) != nullptr) return;
    Task* task = CreateTask(kTaskFlagTaskWork, kPropLevel, FixedPropExec);
    if (task == nullptr) return;
    task->destructor = FixedPropDestructor;
    g_prop = MakeTaskHandle(task);
}

void EV_HideFixedProp() {
    if (Task* task = TaskFromHandle(g_prop)) DestroyTask(task);
    g_prop = TaskHandle{};
}

Task* EV_GetFixedProp() {
    return TaskFromHandle(g_prop);
}

void EV_CreateTrackedMover(float x, float y, float z, int32_t ax, int32_t ay, int32_t az, int32_t value) {
    CreateHolder(&g_holderA, x, y, z, ax, ay, az, value);
}

void EV_CreateTrackedMoverD(float x, float y, float z, int32_t ax, int32_t ay, int32_t az, int32_t value) {
    CreateHolder(&g_holderD, x, y, z, ax, ay, az, value);
}

void EV_TrackedMoverSetPosition(float x, float y, float z) {
    HolderPosition(g_holderA, x, y, z);
}

void EV_TrackedMoverSetAngles(int32_t x, int32_t y, int32_t z) {
    HolderAngles(g_holderA, x, y, z);
}

void EV_TrackedMoverDSetPosition(float x, float y, float z) {
    HolderPosition(g_holderD, x, y, z);
}

void EV_TrackedMoverDSetAngles(int32_t x, int32_t y, int32_t z) {
    HolderAngles(g_holderD, x, y, z);
}

void EV_DeleteTrackedMover() {
    DeleteHolder(&g_holderA, true);
}

// The other holders release the tracked object on deletion; this one lets the script keep it by
// passing 0.
void EV_DeleteTrackedMoverD(int32_t release) {
    DeleteHolder(&g_holderD, release != 0);
}

void EV_CreateTrackedMoverB(float x, float y, float z, int32_t ax, int32_t ay, int32_t az, int32_t value) {
    CreateHolder(&g_holderB, x, y, z, ax, ay, az, value);
}

void EV_CreateTrackedMoverC(float x, float y, float z, int32_t ax, int32_t ay, int32_t az, int32_t value) {
    CreateHolder(&g_holderC, x, y, z, ax, ay, az, value);
}

void EV_TrackedMoverBSetPosition(float x, float y, float z) {
    HolderPosition(g_holderB, x, y, z);
}

void EV_TrackedMoverBSetAngles(int32_t x, int32_t y, int32_t z) {
    HolderAngles(g_holderB, x, y, z);
}

void EV_TrackedMoverCSetPosition(float x, float y, float z) {
    HolderPosition(g_holderC, x, y, z);
}

void EV_TrackedMoverCSetAngles(int32_t x, int32_t y, int32_t z) {
    HolderAngles(g_holderC, x, y, z);
}

void EV_DeleteTrackedMoverB() {
    DeleteHolder(&g_holderB, true);
}

void EV_DeleteTrackedMoverC() {
    DeleteHolder(&g_holderC, true);
}

// Numbers 0 to 3 stand for holders A to D. An empty holder or another number gives null without a
// log line, so this can be used as a test.
Task* EV_GetTrackedMover(int32_t holder) {
    switch (holder) {
    case 0:
        return TaskFromHandle(g_holderA);
    case 1:
        return TaskFromHandle(g_holderB);
    case 2:
        return TaskFromHandle(g_holderC);
    case 3:
        return TaskFromHandle(g_holderD);
    default:
        return nullptr;
    }
}

void EV_NyruBodyRequestState8() {
    EventBossSetMode8Act19();
}

void EV_NyruBodyRequestState9() {
    EventBossSetMode9Act18();
}

void EV_NyruBodySetRate(float rate) {
    EventNyruMotion13(rate);
}

void EV_NyruBodySetValue(float value) {
    EventNyruSetValue(value);
}

void EV_TrackedObjectModeA() {
    EV_NyruBodyRequestState8();
}

void EV_TrackedObjectModeB() {
    EV_NyruBodyRequestState9();
}

void EV_BossSetMode13(float value) {
    EV_NyruBodySetRate(value);
}

void EV_NyruBossSetBodyValue(float value) {
    EV_NyruBodySetValue(value);
}

// Requests the mode directly and passes no value, unlike EV_BossSetMode13, which goes through
// EventNyruMotion13 with a rate.
void EV_TrackedObjectMode13() {
    constexpr uint8_t kMode13 = 13;
    BossRequestMode(kMode13);
}

// Not the same request as EV_TrackedObjectModeA: this calls the Act18 variant of mode 8, that one
// the Act19 variant.
void EV_TrackedObjectMode8() {
    EventBossSetMode8Act18();
}

// Calls the Act17 variant of mode 9, where EV_TrackedObjectModeB calls the Act18 one.
void EV_TrackedObjectMode9() {
    EventBossSetMode9Act17();
}

void EV_TrackedObjectMode16(float value) {
    EventBossSetMode16(value);
}
