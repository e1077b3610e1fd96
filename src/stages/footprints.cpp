/*
 * Watches one player's feet, and keeps and draws the prints they leave in sand. InitFootprints
 * waits for the player, allocates the buffer and hands over to FootprintExec, which draws the
 * stored prints, gets the world pose of both feet and passes each foot to a running or a walking
 * rule. Both rules go through PlaceFootprint, which looks for sand below and stores the print with
 * AddFootprint. The buffer also holds the last foot points, and the task's value word the foot
 * flags, so feet are judged by their change between calls.
 */
#include "stages/footprints.h"

#include "collision/collision.h"
#include "collision/landprobe.h"
#include "collision/shadow.h"
#include "content/tolvisk.h"
#include "gameheap.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "player/player.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "render/texlist.h"
#include "task.h"

#include <cstring>

namespace {

constexpr int32_t kFootprintTaskLevel = 3;
constexpr int32_t kPlayers = 8;
constexpr int32_t kFootA = 2, kFootB = 3; // the foot slots of the player's node points
constexpr int32_t kRunAction = 31;
constexpr uint32_t kSand = kLandSand;
enum : uint32_t { kFootADown = 0x1, kFootBDown = 0x2, kOffGround = 0x4 };
constexpr int32_t kHalfTurn = 0x8000;
constexpr float kMergeReach = 16.0f; // a run print this close to the newest gets one between them
constexpr float kPrintLift = 0.05f, kPrintJitter = 0.01f;
constexpr float kProbeRaise = 1.0f;
constexpr int32_t kProbeDown = 2; // LandSixQuery sides: -x, +x, -y, +y, -z, +z
constexpr float kFirstAlpha = -0.05f, kAlphaStep = 0.0095f;
constexpr float kPrintSortBias = -37952.0f;

constexpr int32_t kKindPlain = 0, KindCharacter7 = 1, KindCharacter6 = 2, KindCount = 3;
constexpr int32_t kCharacter6 = 6, kCharacter7 = 7;

// Limits and shift for one kind. liftHeight is compared with the foot point's y in the player's
// frame, so it can be negative; spacing is the distance that must be exceeded before another
// print.
struct FootprintKind {
    bool runPrints;
    float spacing;
    float liftHeight;
    VECTOR offset;
};
constexpr FootprintKind kKinds[KindCount] = {
    {false, 4.0f, 5.0f, {0.0f, 0.0f, 0.0f}},
    {false, 5.0f, 7.0f, {0.0f, 0.0f, 0.0f}},
    {true, 6.0f, -8.3f, {-7.0f, 0.0f, 0.0f}},
};

// The task's words: kind in the id byte, the player in the user byte, the level and act in the user
// word, the foot flags in the value and the buffer in the main work pointer.
int32_t LevelActWord() {
    const GameStateWords& gs = GetGameState();
    return (gs.level & 0xFF) << 8 | (gs.act & 0xFF);
}

FootprintBuffer* Buffer(const Task* task) {
    return static_cast<FootprintBuffer*>(task->work->user0.p);
}

float Distance(const VECTOR& a, const VECTOR& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return hxSignedSqrt(dx * dx + dy * dy + dz * dz);
}

const Footprint* Newest(const FootprintBuffer* b) {
    if (b->count == 0) return nullptr;
    return &b->prints[(b->start + b->count - 1) % kFootprintRing];
}

MODEL* KindModel(int32_t kind, int32_t index) {
    return GetTolviskFootprintModel(kind, index);
}

// One running foot: a print at the point when the foot is low on sand and both it and the player have
// moved on; a print halfway first when the newest lies close.
void RunFoot(Task* task, const FootprintKind& k, float height, const VECTOR& local, const VECTOR& previous,
             const VECTOR& world, const ANGLE3& angles, bool onSand, const VECTOR& playerAt, MODEL* model) {
    // lastPrintPlayer is shared by both feet: once one foot places a print, the other fails the
    // player distance test in the same frame.
    FootprintBuffer* b = Buffer(task);
    if (height >= k.liftHeight || !onSand) return;
    // Both foot points are player-local here: the move since the last frame in the player's frame.
    if (Distance(local, previous) <= k.spacing || Distance(playerAt, b->lastPrintPlayer) <= k.spacing) return;
    if (const Footprint* n = Newest(b)) {
        const float d = Distance(n->position, world);
        // With a spacing of 6 the limit is 12; the merge reach takes over only for a spacing above
        // 8. The halfway print goes in first so the ring stays in order along the path.
        if (d < 2.0f * k.spacing && d < kMergeReach) {
            const VECTOR mid{(n->position.x + world.x) * 0.5f, (n->position.y + world.y) * 0.5f,
                             (n->position.z + world.z) * 0.5f};
            const ANGLE3 midAngles{(n->angleX + angles.x) / 2, (n->angleY + angles.y) / 2,
                                   (n->angleZ + angles.z) / 2};
            PlaceFootprint(task, &mid, &midAngles, model);
        }
    }
    PlaceFootprint(task, &world, &angles, model);
    // Set even when PlaceFootprint found no sand, so the next try also waits for the spacing.
    b->lastPrintPlayer = playerAt;
}

// One walking foot: going down sets its flag; rising again on sand with its flag set and the other's
// clear places a print unless the newest lies within the spacing.
void WalkFoot(Task* task, const FootprintKind& k, float height, float previous, float other, uint32_t own,
              uint32_t otherFlag, const VECTOR& world, const ANGLE3& angles, bool onSand,
              const VECTOR& playerAt, MODEL* model) {
    // Example with a lift height of 5: a foot going from 6 to 4, and not above the other, sets its
    // flag; rising to 4.5 on the next call it may print if the other flag is clear. The flag is
    // dropped on any rise, so one step gives at most one print, and an unchanged height alters
    // nothing.
    FootprintBuffer* b = Buffer(task);
    uint32_t& flags = task->work->value;
    if (height < k.liftHeight && height < previous && height <= other) {
        flags |= own;
    } else if (height > previous) {
        if (onSand && (flags & own) != 0 && (flags & otherFlag) == 0) {
            const Footprint* n = Newest(b);
            if (n == nullptr || Distance(n->position, world) > k.spacing) {
                PlaceFootprint(task, &world, &angles, model);
                b->lastPrintPlayer = playerAt;
            }
        }
        flags &= ~own;
    }
}

} // namespace

Task* CreateFootprintTask(int32_t player) {
    Task* t = CreateTask(kTaskFlagTaskWork, kFootprintTaskLevel, InitFootprints);
    if (t != nullptr) t->work->scale.x = static_cast<float>(player);
    return t;
}

void InitFootprints(Task* task) {
    TaskWork* w = task->work;
    // Truncation takes anything above -1 and below 1 to player 0, so -0.5 passes; a NaN fails the
    // comparison and the task goes.
    const float given = w->scale.x;
    // A layout's number outside the player slots is ignored: the entry goes.
    if (!(given > -1.0f && given < static_cast<float>(kPlayers))) {
        DestroyTask(task);
        return;
    }
    const int32_t player = static_cast<int32_t>(given);
    // Nothing has been changed yet, so the task can try again on a later run, until the player
    // exists.
    if (PlayerTaskWorks[player] == nullptr) return;
    auto* b = static_cast<FootprintBuffer*>(GameCalloc(1, sizeof(FootprintBuffer)));
    if (b == nullptr) {
        DestroyTask(task);
        return;
    }
    w->userByte = static_cast<uint8_t>(player);
    w->userWord = static_cast<int16_t>(LevelActWord());
    w->value = 0;
    w->user0.p = b;
    const int32_t character = GetPlayerCharacter(player);
    w->id = character == kCharacter6   ? KindCharacter6
            : character == kCharacter7 ? KindCharacter7
                                       : kKindPlain;
    task->exec = FootprintExec;
    task->display = DrawFootprints;
    task->destructor = FreeMainWorkBlock;
}

// Fits a task whose user0 is a single game heap block or null; clearing the pointer makes a second
// call do nothing.
void FreeMainWorkBlock(Task* task) {
    if (task->work->user0.p != nullptr) GameFree(task->work->user0.p);
    task->work->user0.p = nullptr;
}

// Takes x and z of the feet from the node points but puts both as far below the shape centre as
// the player's position is from it: with a centre 5 away, y becomes -5. Without a shape the centre
// is the position itself and y is 0.
void GetFootPose(VECTOR* feet, ANGLE3* angles, int32_t player, const VECTOR* offset) {
    const TaskWork* w = PlayerTaskWorks[player];
    const PlayerWork* pw = GetPlayerWork(player);
    VECTOR centre = w->position;
    if (w->collision != nullptr && w->collision->shapeCount > 0 && w->collision->shapes != nullptr)
        GetShapeWorldCentre(w, &w->collision->shapes[0], &centre);
    const float down = -Distance(centre, w->position);
    VECTOR a = pw->nodePos[kFootA], b = pw->nodePos[kFootB];
    a.y = down;
    b.y = down;
    MATRIX m;
    hxUnitMatrix(&m);
    hxTranslateV(&m, &centre);
    hxRotateZ(&m, w->angle.z);
    hxRotateX(&m, w->angle.x);
    // This turn and the yaw returned in angles differ by a full 0x10000, so they are the same
    // direction: for angle y 0x1000 they are -0x9000 and 0x7000.
    hxRotateY(&m, -w->angle.y - kHalfTurn);
    hxTranslateV(&m, offset);
    hxTransformPoint(&m, &a, &feet[0]);
    hxTransformPoint(&m, &b, &feet[1]);
    *angles = ANGLE3{w->angle.x, kHalfTurn - w->angle.y, w->angle.z};
}

void FootprintExec(Task* task) {
    TaskWork* w = task->work;
    if (w->userWord != static_cast<int16_t>(LevelActWord())) {
        DestroyTask(task);
        return;
    }
    const int32_t player = w->userByte;
    const TaskWork* pt = PlayerTaskWorks[player];
    const PlayerWork* pw = GetPlayerWork(player);
    if (pt == nullptr || pw == nullptr) return;
    FootprintBuffer* b = Buffer(task);
    DrawFootprints(task);
    const FootprintKind& k = kKinds[w->id < KindCount ? w->id : kKindPlain];
    const VECTOR& localA = pw->nodePos[kFootA];
    const VECTOR& localB = pw->nodePos[kFootB];
    if ((pt->flags & kTaskWorkGroundMask) != 0) {
        VECTOR feet[2];
        ANGLE3 angles{};
        GetFootPose(feet, &angles, player, &k.offset);
        const bool onSand = (pw->surfaceFlags & kSand) != 0;
        if (pt->mode == kRunAction && k.runPrints) {
            RunFoot(task, k, localA.y, localA, b->previousFootA, feet[0], angles, onSand, pt->position,
                    KindModel(w->id, 2));
            RunFoot(task, k, localB.y, localB, b->previousFootB, feet[1], angles, onSand, pt->position,
                    KindModel(w->id, 3));
            // A later walk must put a foot down afresh before it can print.
            w->value &= ~static_cast<uint32_t>(kFootADown | kFootBDown);
        } else {
            WalkFoot(task, k, localA.y, b->previousFootA.y, localB.y, kFootADown, kFootBDown, feet[0], angles,
                     onSand, pt->position, KindModel(w->id, 0));
            // Foot B sees the flags as foot A left them, so a foot A that rises in this call no
            // longer blocks B.
            WalkFoot(task, k, localB.y, b->previousFootB.y, localA.y, kFootBDown, kFootADown, feet[1], angles,
                     onSand, pt->position, KindModel(w->id, 1));
        }
        w->value &= ~static_cast<uint32_t>(kOffGround);
    } else {
        // Also drops both foot flags, so a step begun before leaving the ground cannot print after
        // landing.
        w->value = kOffGround;
    }
    // Must follow both feet's tests, which need the previous values, and runs in the air too so
    // that landing compares neighbouring frames.
    b->previousFootA = localA;
    b->previousFootB = localB;
}

void PlaceFootprint(Task* task, const VECTOR* point, const ANGLE3* angles, MODEL* model) {
    LandSixQuery probe{};
    probe.point = {point->x, point->y + kProbeRaise, point->z};
    ProbeLandAround(&probe);
    const LandProbeHit& down = probe.side[kProbeDown];
    // Sand is tested again because this point is not the player's own and can lie on other ground.
    if (down.hit == 0 || (down.flags & kSand) == 0) return;
    const VECTOR at{point->x, down.coordinate, point->z};
    const ANGLE3 onSlope{down.angleX, angles->y, down.angleZ};
    AddFootprint(task, &at, &onSlope, model);
}

void AddFootprint(Task* task, const VECTOR* point, const ANGLE3* angles, MODEL* model) {
    FootprintBuffer* b = Buffer(task);
    if (b == nullptr) return;
    // In a full ring this is the oldest print's slot; moving start on afterwards makes the next
    // one the oldest.
    Footprint& p = b->prints[(b->start + b->count) % kFootprintRing];
    p.position = *point;
    // The small random part keeps overlapping prints from sharing one exact height, where they
    // could flicker.
    p.position.y += kPrintLift + static_cast<float>(host::rand()) / 32768.0f * kPrintJitter;
    p.angleX = angles->x;
    p.angleY = angles->y;
    p.angleZ = angles->z;
    p.model = model;
    if (b->count < kFootprintRing)
        ++b->count;
    else
        b->start = (b->start + 1) % kFootprintRing;
}

// Age 0 gives -0.05, age 10 gives -0.145, and age 100 would reach -1.0.
float FootprintAlpha(int32_t age) {
    return kFirstAlpha - kAlphaStep * static_cast<float>(age);
}

void DrawFootprints(Task* task) {
    const FootprintBuffer* b = Buffer(task);
    if (b == nullptr) return;
    DrawState& ds = GetDrawState();
    const ARGBColor saved = ds.materialColor;
    SetLevelTexList();
    for (int32_t age = 0; age < b->count; ++age) {
        const Footprint& p = b->prints[(b->start + b->count - 1 - age) % kFootprintRing];
        if (p.model == nullptr) continue;
        hxPushCurrentMatrix();
        const float colour[4] = {FootprintAlpha(age), 0.0f, 0.0f, 0.0f};
        SetMaterialColor(colour);
        hxTranslate(nullptr, p.position.x, p.position.y, p.position.z);
        hxRotateZ(nullptr, p.angleZ);
        hxRotateX(nullptr, p.angleX);
        // GetFootPose already turned the yaw by half; the second half turn brings it back to minus
        // the player's angle y.
        hxRotateY(nullptr, p.angleY + kHalfTurn);
        const float bias = ds.sortBias;
        ds.sortBias = kPrintSortBias;
        LateDrawModel(p.model, kLatePlain);
        ds.sortBias = bias;
        hxPopMatrix1();
    }
    const float back[4] = {saved.a, saved.r, saved.g, saved.b};
    SetMaterialColor(back);
}

const FootprintBuffer* GetFootprints(const Task* task) {
    // Until InitFootprints has switched exec, user0 is not yet a print buffer.
    return task->exec == FootprintExec ? Buffer(task) : nullptr;
}
