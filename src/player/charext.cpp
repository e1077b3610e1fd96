// The character extension record: allocation and release, the scripted action and move queues, the
// scripted move along recorded paths, the drawing of scripted actions and the generic event actor.
#include "player/charext.h"

#include "Advertise/sprite2d.h"
#include "angleutil.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/shadow.h"
#include "gameheap.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/shapemotion.h"
#include "lib3d/vertexjoin.h"
#include "player/mouth.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "render/stagelights.h"
#include "task.h"

#include <cmath>

namespace {

// Put sets the actor's height to the ground, Tilt takes its x and z angles from the slope. Both
// act only where ground was found.
constexpr uint8_t GroundPut = 0x1;
constexpr uint8_t GroundTilt = 0x2;
constexpr uint8_t kGroundBoth = GroundPut | GroundTilt;
constexpr int32_t kDefaultLighting = 2;
constexpr int32_t DrawFlagBits = 0x0D;
constexpr int32_t HalfTurn = 0x8000;
// Recorded path angles are 8-bit, 256 to a full turn, so a factor of 256 brings them to the 16-bit
// angles of the tasks.
constexpr int32_t kPathAngleUnit = 256;
constexpr uint8_t kPlayerId = 1;

constexpr int32_t kEventActorLevel = 5;
constexpr uint32_t kEventActorCollisionKind = 4;
constexpr float kActorProbeLift = 1.0f;
constexpr float ShadowLift = 0.3f;

// Walks the links themselves rather than the nodes, so an empty list needs no special case. The
// new node's `next` must be null, which the zeroed allocation of the callers provides.
template <typename Node> void Append(Node*& head, Node* node) {
    Node** at = &head;
    while (*at)
        at = &(*at)->next;
    *at = node;
}

template <typename Node> void FreeChain(Node* node) {
    while (node) {
        Node* next = node->next;
        GameFree(node);
        node = next;
    }
}

// The offset added to every path point: with the flag the path is relative to where the character
// stands, without it the points are world positions.
VECTOR PositionOrZero(const TaskWork* work, uint32_t flags) {
    return flags & ScriptPathKeepPosition ? work->position : VECTOR{0.0f, 0.0f, 0.0f};
}

// The player number of the work when it is one of the player tasks' works, else -1.
int32_t PlayerOf(const TaskWork* work) {
    for (int32_t n = 0; n < 8; ++n)
        if (PlayerTaskWorks[n] == work) return n;
    return -1;
}

// Node flag bits 4, 6 and 7 become draw flag bits 0, 2 and 3, and bit 5 is dropped: 0xF0 gives
// 0x0D.
int32_t DrawFlags(const ScriptActionNode* node) {
    return (node->flags >> 4) & DrawFlagBits;
}

float FrameCountOf(const MOTION* motion) {
    return motion ? static_cast<float>(motion->frameCount) : 0.0f;
}

float FrameStep() {
    return static_cast<float>(GetFrameStep());
}

// The motion's end frame as the blend out of it sees it.
void MoveOn(CharExtWork* ext, ScriptActionNode* cur, float& frame) {
    GameFree(ext->actionPrev);
    ext->actionQueue = cur->next;
    cur->next = nullptr;
    ext->actionPrev = cur;
    frame = 0.0f;
}

void DrawLinkPhase(TaskWork* work, CharExtWork* ext, ScriptActionNode* cur, float& frame) {
    ScriptActionNode* prev = ext->actionPrev;
    MotionLink link{prev->action.motion, cur->action.motion, ScriptActionEndFrame(prev), 0.0f};
    ActionLink action{cur->action.object, &link};
    // The ratio never reaches 0 or 1, as those poses belong to the motions on either side: 4 link
    // frames at a step of 1 give 0.2, 0.4, 0.6 and 0.8.
    const float ratio = (frame + 1.0f) / (static_cast<float>(cur->linkFrames) + 1.0f);
    const int32_t player = PlayerOf(work);
    if (player >= 0) {
        // The joints follow the old motion's end pose in the first half of the blend and the new
        // motion's start in the second: with 4 link frames, frames 0 and 1 use the old, 2 and 3
        // the new.
        if (static_cast<float>(cur->linkFrames) > 2.0f * std::floor(frame))
            EPJoinVertexes(player, cur->action.object, prev->action.motion, ScriptActionEndFrame(prev));
        else
            EPJoinVertexes(player, cur->action.object, cur->action.motion, 0.0f);
    }
    if (cur->flags & ScriptActionDepthSorted)
        DrawMotionLinkMeshSorted(&action, ratio, DrawFlags(cur));
    else if (cur->flags & ScriptActionLate)
        DrawMotionLinkLate(&action, ratio, DrawFlags(cur));
    else
        DrawMotionLinkSorted(&action, ratio, DrawFlags(cur));
    frame += FrameStep();
    if (std::floor(frame) >= static_cast<float>(cur->linkFrames)) {
        // Dropping the previous node is what switches the next draw from blending to playing,
        // starting at frame 0.
        GameFree(ext->actionPrev);
        ext->actionPrev = nullptr;
        frame = 0.0f;
    }
}

void DrawPlayPhase(TaskWork* work, CharExtWork* ext, ScriptActionNode* cur, float& frame) {
    const int32_t player = PlayerOf(work);
    if (player >= 0) EPJoinVertexes(player, cur->action.object, cur->action.motion, frame);
    if (cur->flags & ScriptActionDepthSorted)
        DrawActionPolySorted(&cur->action, frame, DrawFlags(cur));
    else if (cur->flags & ScriptActionLate)
        DrawActionLate(&cur->action, frame, DrawFlags(cur));
    else
        DrawActionSorted(&cur->action, frame, DrawFlags(cur));
    // The frame advances after the draw, so a motion shows its frame 0 first.
    frame += FrameStep() * cur->speed;
    const float count = FrameCountOf(cur->action.motion);
    if (cur->flags & ScriptActionLoop) {
        // A looping motion yields to a queued successor only at the end of a round. Without one it
        // wraps by subtraction, which keeps the fraction: 30.5 of 30 frames continues at 0.5.
        if (frame < count) return;
        if (cur->next)
            MoveOn(ext, cur, frame);
        else
            frame -= count;
    } else if (frame >= count - 1.0f) {
        MoveOn(ext, cur, frame);
    }
}

// The head path's point i, clamped into the path.
const ScriptMovePoint& PointAt(const ScriptMovePath* path, int32_t i) {
    if (i < 0) i = 0;
    if (i >= path->count) i = path->count - 1;
    return path->points[i];
}

int32_t PathAngle(int8_t a0, int8_t a1, float t) {
    // The 8-bit wrap of the difference picks the short way round: from 120 to -120 it is 16, not
    // -240, so halfway gives 128 * 256 = 32768, a half turn.
    const int8_t d = static_cast<int8_t>(a1 - a0);
    return static_cast<int32_t>((static_cast<float>(a0) + static_cast<float>(d) * t) * kPathAngleUnit + 0.5f);
}

void EndPathNode(TaskWork* work, CharExtWork* ext, ScriptPathNode* node, float& pos) {
    ext->pathQueue = node->next;
    pos = 0.0f;
    // The finished node's flag decides the offset for the path that follows, so it must be read
    // before the node is freed.
    ext->pathOffset = PositionOrZero(work, node->flags);
    GameFree(node);
}

// The path moves the actor before the ground is probed, so height, tilt and shadow belong to the
// new position. An actor without a queued action still moves along its path, but gets no shadow,
// drawing or collision.
void EventActorExec(Task* task) {
    TaskWork* work = task->work;
    CharExtWork* ext = work->extension;
    if (!ext) return;
    CharExtStepMouth(work);
    if (ext->pathQueue) UpdateScriptedMove(work);
    if (!ext->actionQueue) return;

    ANGLE3 slope{0, 0, 0};
    // An actor that is put on the ground is probed from 1 higher, so ground slightly above its
    // present height can still be found.
    const float from = ext->groundFlags & GroundPut ? work->position.y + kActorProbeLift : work->position.y;
    const float ground = GetGroundHeight(work->position.x, from, work->position.z, &slope);
    const bool found = ground != kNoGround;
    if (found && (ext->groundFlags & GroundPut)) work->position.y = ground;
    if (found && (ext->groundFlags & GroundTilt)) {
        work->angle.x = slope.x;
        work->angle.z = slope.z;
    }
    if (ext->shadowSize > 0.0f && found) {
        // The shadow lies 0.3 above the ground to keep it clear of the surface, and at ground
        // height even when the actor itself is in the air.
        const VECTOR at{work->position.x, ground + ShadowLift, work->position.z};
        DrawShadowAt(&slope, &at, ext->shadowSize);
    }

    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &work->position);
    if (work->angle.z) hxRotateZ(nullptr, work->angle.z);
    if (work->angle.x) hxRotateX(nullptr, work->angle.x);
    if (HalfTurn - work->angle.y) hxRotateY(nullptr, HalfTurn - work->angle.y);
    // Applied after the rotations, so the offset turns with the actor.
    hxTranslateV(nullptr, &ext->drawOffset);
    DrawCharScriptedAction(work);
    hxPopMatrix1();

    const CollisionInfo* c = work->collision;
    // A sphere of radius 0 is not registered, so an actor takes no part in collision until it is
    // given a size.
    if (c && c->shapeCount > 0 && c->shapes && c->shapes[0].a > 0.0f) RegisterCollision(work);
}

} // namespace

// Answers 1 also when the record already exists, so it can be called repeatedly. The zeroed record
// starts with empty queues and both ground flags set.
int32_t AllocCharExtWork(TaskWork* work) {
    if (!work) return 0;
    if (work->extension) return 1;
    auto* ext = static_cast<CharExtWork*>(GameCalloc(1, sizeof(CharExtWork)));
    if (!ext) return 0;
    ext->groundFlags = kGroundBoth;
    work->extension = ext;
    SetExtensionFreeHook(CharExtFree); // a task's end frees its record
    return 1;
}

// The queues go first, because their nodes can be reached only through the record. Clearing the
// pointer makes a second call do nothing and lets AllocCharExtWork attach a new record.
void CharExtFree(TaskWork* work) {
    if (!work || !work->extension) return;
    CharExtClearActions(work);
    CharExtClearPaths(work);
    GameFree(work->extension);
    work->extension = nullptr;
}

void CharExtClearActions(TaskWork* work) {
    CharExtWork* ext = work ? work->extension : nullptr;
    if (!ext) return;
    FreeChain(ext->actionQueue);
    // The retired node is no longer linked to the queue, so freeing the chain does not reach it.
    GameFree(ext->actionPrev);
    ext->actionQueue = nullptr;
    ext->actionPrev = nullptr;
    ext->actionFrame = 0.0f;
}

// Appends a motion and answers its node, or null without a record or memory. Object, motion and
// texture list are kept as pointers and must outlive the node. The queue owns the node and frees
// it after use, so the answer must not be kept for long.
ScriptActionNode* CharExtQueueMotion(TaskWork* work, OBJECT* object, MOTION* motion, TEXLIST* texlist,
                                     float speed, uint8_t flags, uint8_t linkFrames) {
    CharExtWork* ext = work ? work->extension : nullptr;
    if (!ext) return nullptr;
    auto* node = static_cast<ScriptActionNode*>(GameCalloc(1, sizeof(ScriptActionNode)));
    if (!node) return nullptr;
    node->flags = flags;
    node->linkFrames = linkFrames;
    node->action.object = object;
    node->action.motion = motion;
    node->texlist = texlist;
    node->speed = speed;
    Append(ext->actionQueue, node);
    return node;
}

// Only the object and motion pointers are taken over, so the ACTION itself need not outlive the
// call.
ScriptActionNode* CharExtQueueAction(TaskWork* work, const ACTION* action, TEXLIST* texlist, float speed,
                                     uint8_t flags, uint8_t linkFrames) {
    if (!action) return nullptr;
    return CharExtQueueMotion(work, action->object, action->motion, texlist, speed, flags, linkFrames);
}

ScriptPathNode* CharExtQueuePath(TaskWork* work, const ScriptMovePath* path, float speed, uint32_t flags) {
    CharExtWork* ext = work ? work->extension : nullptr;
    if (!ext) return nullptr;
    auto* node = static_cast<ScriptPathNode*>(GameCalloc(1, sizeof(ScriptPathNode)));
    if (!node) return nullptr;
    // Set only when no path is running, since a running one still uses the offset; for later paths
    // EndPathNode sets it. The test must come before the append.
    if (!ext->pathQueue) ext->pathOffset = PositionOrZero(work, flags);
    node->flags = flags;
    node->path = path;
    node->speed = speed;
    Append(ext->pathQueue, node);
    return node;
}

void CharExtClearPaths(TaskWork* work) {
    CharExtWork* ext = work ? work->extension : nullptr;
    if (!ext) return;
    FreeChain(ext->pathQueue);
    ext->pathQueue = nullptr;
    ext->pathPos = 0.0f;
}

// Turns x, y, z path angles into the angles of a z, x, y rotation with the same orientation. The
// tilted up vector gives z and x, with x within a quarter turn either way.
void PathAnglesToTaskAngles(ANGLE3* angles) {
    MATRIX m;
    hxUnitMatrix(&m);
    hxRotateXYZ(&m, angles->x, angles->y, angles->z);
    const VECTOR up{0.0f, 1.0f, 0.0f};
    VECTOR u;
    hxTransformVector(&m, &up, &u);
    const int32_t z = ToAngle16(std::atan2(-u.x, u.y));
    const int32_t x = ToAngle16(std::atan2(u.z, std::sqrt(u.x * u.x + u.y * u.y)));
    // The inverse followed by the z and x turns leaves just the inverse turn about y, so the image
    // of the x axis gives the heading directly.
    hxInvertMatrix(&m);
    if (z) hxRotateZ(&m, z);
    if (x) hxRotateX(&m, x);
    const VECTOR ahead{1.0f, 0.0f, 0.0f};
    VECTOR w;
    hxTransformVector(&m, &ahead, &w);
    angles->x = x;
    angles->y = ToAngle16(std::atan2(w.z, w.x));
    angles->z = z;
}

void UpdateScriptedMove(TaskWork* work) {
    CharExtWork* ext = work ? work->extension : nullptr;
    if (!ext || !ext->pathQueue) return;
    ScriptPathNode* node = ext->pathQueue;
    const ScriptMovePath* path = node->path;
    float pos = ext->pathPos;
    if (!path || path->count <= 0 || !path->points) {
        // Nothing to follow: the move ends at once.
        EndPathNode(work, ext, node, pos);
        ext->pathPos = pos;
        return;
    }
    const int32_t n = path->count;
    // The position counts in points: 2.25 is a quarter of the way from point 2 to point 3. After
    // the last point the next one is point 0, which closes a loop.
    const int32_t i = static_cast<int32_t>(std::floor(pos));
    const float t = pos - static_cast<float>(i);
    const ScriptMovePoint& p0 = PointAt(path, i);
    const ScriptMovePoint& p1 = i + 1 < n ? PointAt(path, i + 1) : path->points[0];

    work->position = {ext->pathOffset.x + p0.x + (p1.x - p0.x) * t,
                      ext->pathOffset.y + p0.y + (p1.y - p0.y) * t,
                      ext->pathOffset.z + p0.z + (p1.z - p0.z) * t};
    ANGLE3 a{PathAngle(p0.angleX, p1.angleX, t), PathAngle(p0.angleY, p1.angleY, t),
             PathAngle(p0.angleZ, p1.angleZ, t)};
    PathAnglesToTaskAngles(&a);
    // Drawing turns the model by a half turn minus the heading, so this mirrored value brings the
    // path's own y angle back there.
    a.y = HalfTurn - a.y;
    work->angle = a;
    if (work->id == kPlayerId) {
        const int32_t player = PlayerNumberOf(work);
        // A player's wanted heading is kept equal to the path's heading along with the task angle.
        if (player < 8 && PlayerMotionWorks[player])
            PlayerMotionWorks[player]->words[kMotionWordWantedHeading].i = a.y;
    }

    if (ext->groundFlags & kGroundBoth) {
        ANGLE3 slope{0, 0, 0};
        const float ground = GetGroundHeight(work->position.x, work->position.y, work->position.z, &slope);
        // Without ground below the actor keeps the path's height and angles.
        if (ground != kNoGround) {
            if (ext->groundFlags & GroundPut) work->position.y = ground;
            if (ext->groundFlags & GroundTilt) {
                work->angle.x = slope.x;
                work->angle.z = slope.z;
            }
        }
    }

    pos += node->speed;
    // With 10 points a single run ends at 9. A loop ends at 10 and only if another path waits;
    // otherwise it wraps and keeps the fraction.
    const bool ends = node->flags & ScriptPathLoop ? pos >= static_cast<float>(n) && node->next
                                                   : pos >= static_cast<float>(n - 1);
    if (ends)
        EndPathNode(work, ext, node, pos);
    else if ((node->flags & ScriptPathLoop) && pos >= static_cast<float>(n))
        pos -= static_cast<float>(n);
    ext->pathPos = pos;
}

float ScriptActionEndFrame(const ScriptActionNode* node) {
    // A loop is left at the point where it wraps, so its end pose is its frame 0.
    if (node->flags & ScriptActionLoop) return 0.0f;
    return FrameCountOf(node->action.motion) - 1.0f;
}

void DrawCharScriptedAction(TaskWork* work) {
    DrawCharScriptedActionLit(work, kDefaultLighting);
}

// Draws and advances the head of the action queue. The frame lives in a local that the phases
// change by reference and is stored at the end, so a skipped draw also holds the motion still. A
// negative lighting number, or the node's keep-light flag, leaves the current lighting alone.
void DrawCharScriptedActionLit(TaskWork* work, int32_t lighting) {
    CharExtWork* ext = work ? work->extension : nullptr;
    if (DrawsSkipped() || !ext || !ext->actionQueue) return;
    ScriptActionNode* cur = ext->actionQueue;
    float frame = ext->actionFrame;
    if (cur->texlist) SetTexList(cur->texlist);
    const bool lit = lighting >= 0 && !(cur->flags & ScriptActionKeepLight);
    if (lit) SetupLighting(lighting);
    // A link needs both a retired motion and a link length; with 0 link frames the new motion
    // starts at once.
    if (ext->actionPrev && cur->linkFrames > 0)
        DrawLinkPhase(work, ext, cur, frame);
    else
        DrawPlayPhase(work, ext, cur, frame);
    if (lit) SetupLighting(0);
    ext->actionFrame = frame;
}

Task* CreateEventObjectTask() {
    Task* task = CreateTask(kTaskFlagTaskWork, kEventActorLevel, EventActorExec);
    if (!task) return nullptr;
    // An actor cannot work without its record, so the task is given back when the record cannot be
    // allocated.
    if (!AllocCharExtWork(task->work)) {
        FreeTask(task);
        return nullptr;
    }
    // The radius stays 0 here, so EventActorExec does not register the sphere until a size is
    // filled in.
    CollisionShape sphere{};
    sphere.form = ShapeSphere;
    sphere.push = 0x71;
    sphere.damage = 0xE0;
    CreateCollision(task, &sphere, 1, kEventActorCollisionKind);
    return task;
}
