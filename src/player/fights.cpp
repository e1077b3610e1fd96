// Character fights: start by type, the opponent, the record, the arena, the fall guard, the clash, the hit
// counter and the fight camera.
#include "player/fights.h"

#include "Advertise/fightresult.h"
#include "Advertise/gamestatus.h"
#include "Advertise/hud.h"
#include "Advertise/sprite2d.h"
#include "angleutil.h"
#include "characters/players.h"
#include "characters/q408.h"
#include "collision/camera.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "content/modules.h"
#include "enemies/enemy.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/trig.h"
#include "objects/arena.h"
#include "objects/rings.h"
#include "player/fightcontrol.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "player/q408shots.h"
#include "render/rendererstate.h"
#include "task.h"
#include "taskmode.h"

#include <cmath>
#include <new>

namespace {

// Starts a fight from a start record: a controller task at level 0 gets a FightRecord through
// CreateFight, one of three builders fills in the tuning values, places the opponent and calls
// FinishFight, and StartRivalFight then adds rings and boundary. The opponent has to exist before
// that, because Fill copies its pointers into the record once. The helpers further down work on
// that record or on the global player slots, where slot 0 is the human and slot 1 the opponent.
// The camera keeps its own state in g_fightCam, and the fight task's destructor takes the arena
// pieces down and reports the end.
constexpr int32_t kControllerLevel = 0;
constexpr int32_t kOpponentLevel = 1;
constexpr int32_t kBoundaryLevel = 2;
constexpr int32_t kGroupLevel = 3;
constexpr int32_t kTargetLevel = 3;
constexpr int32_t kFloorLevel = 6;
// A fighter exactly this far below the arena point is still left alone; the guard acts beyond it.
constexpr float kFallMargin = 5.0f;
// The sixth call of the group's exec switches it to running and still returns, so the rings first
// run on the seventh.
constexpr int32_t kGroupWaitFrames = 6;
constexpr float kFightCamNear = 50.0f;
constexpr float kFightCamFar = 70.0f;
// Angles are 16-bit with 0x10000 for a full turn, so 256 is about 1.4 degrees per camera frame and
// a half turn takes 128 frames.
constexpr int32_t kCamStep = 256;
constexpr int32_t kCamLevel29 = 29;
constexpr float kCamZMin = 3180.0f;
constexpr float kCamZMax = 3560.0f;
constexpr uint32_t kFloorLandFlags = 0x18000001u;

// Both are bits of a fighter's TaskWork flags. A clash needs this one on both fighters, and the
// lock-on target reads it to choose between deflecting a shot and taking damage.
constexpr uint16_t kAttackingFlag = 0x0400;
constexpr uint16_t kTouchedFlag = 0x0008;

// The digit's record, queued for the late-draw pass.
struct HudDigit {
    // Position before screen scaling; DrawFightHudDigit multiplies x and y by the screen scale
    // when it draws.
    float x, y, depth;
    int32_t value;
};

// Lives across camera frames because yaw and pitch are eased from their last values; eye and look
// are rebuilt from the fighters' positions each time the camera runs.
struct FightCamRecord {
    uint8_t mode = 0;
    VECTOR eye = {};
    VECTOR look = {};
    VECTOR offset = {};
    int32_t pitch = 0, yaw = 0, third = 0;
    int32_t pitchStep = 0, yawStep = 0;
    VECTOR previousEye = {};
    int32_t previousAngles[3] = {};
    Task* fight = nullptr;
    TaskWork* player0 = nullptr;
    TaskWork* player1 = nullptr;
};

FightCamRecord g_fightCam;
float FightCamDistance = kFightCamNear;
Task* g_fightFloorTask = nullptr;

// Parameters by controller (types 0/1, 2/3, 4/5).
constexpr uint8_t kTorvoAttacks[2][3] = {{8, 10, 15}, {8, 18, 15}};
// One row serves types 2 and 3 alike, whereas Torvo has a row for each of his types.
constexpr uint8_t kBrudoAttacks[3] = {8, 10, 12};
constexpr uint8_t kQ408Attacks[3] = {8, 10, 14};

struct ArenaStart {
    // Level in the high byte and act in the low one, as LevelActKey builds it.
    int32_t key;
    VECTOR point;
};
constexpr ArenaStart kArenaStarts[] = {
    {0x0000, {72.0f, -56.0f, -144.0f}},
    {0x1D02, {0.0f, 1525.696f, 3345.0f}},
    {0x2100, {73.0f, 72.0f, 158.0f}},
};

// Level 29, act 2 gives 0x1D02. The act must stay below 256 or it would spill into the level's
// bits.
int32_t LevelActKey() {
    const GameStateWords& g = GetGameState();
    return g.level << 8 | g.act;
}

float HorizontalDistance(const VECTOR& a, const VECTOR& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// (x, z) of the vector scaled to unit horizontal length; zero stays zero.
VECTOR NormalizeXZ(VECTOR v) {
    // y passes through unscaled, so callers must use x and z alone as the direction.
    const float l = std::sqrt(v.x * v.x + v.z * v.z);
    if (l > 0.0f) {
        v.x /= l;
        v.z /= l;
    }
    return v;
}

// Copies the pointers as they are at this moment, and nothing here refreshes them later. A missing
// task or motion work turns the pointers behind it into null instead of being followed, so users
// of the record test each pointer they need.
void Fill(FightRecord* r, const FightStartRecord* start) {
    r->type = static_cast<uint8_t>(start->type);
    r->startArg = start->argument;
    r->onEnd = start->onEnd;
    r->rivalTask = start->opponent;
    r->rivalWork = start->opponent != nullptr ? start->opponent->work : nullptr;
    r->rivalMotion = start->opponent != nullptr ? start->opponent->motionWork : nullptr;
    r->rivalPlayer = r->rivalMotion != nullptr ? r->rivalMotion->playerWork : nullptr;
    r->playerTask = start->player;
    r->playerWork = start->player != nullptr ? start->player->work : nullptr;
    r->playerMotion = start->player != nullptr ? start->player->motionWork : nullptr;
    r->playerPlayer = r->playerMotion != nullptr ? r->playerMotion->playerWork : nullptr;
}

// The arena pieces go first and their fields are cleared, so onEnd runs with the record still
// attached but without pointers to destroyed tasks. A task without a record ends with no callback.
void FightTaskDestroy(Task* task) {
    FightRecord* r = FightRecordOf(task);
    if (r == nullptr) return;
    if (r->ringGroup != nullptr) DestroyTask(r->ringGroup);
    if (r->boundary != nullptr) DestroyTask(r->boundary);
    r->ringGroup = nullptr;
    r->boundary = nullptr;
    if (r->onEnd != nullptr) r->onEnd(task);
}

// Serves both Torvo types. Type 0 has no target task, so for it this amounts to the shared
// cleanup. The target goes first because the shared part ends by calling onEnd.
void TorvoFightDestroy(Task* task) {
    if (FightRecord* r = FightRecordOf(task); r != nullptr && r->targetTask != nullptr) {
        FreeTask(r->targetTask);
        r->targetTask = nullptr;
    }
    FightTaskDestroy(task);
}

// The controller task with its record filled; null (nothing left behind) when either cannot be made.
Task* CreateFight(const FightStartRecord* start, TaskFunc exec) {
    Task* task = CreateTask(kTaskFlagTaskWork | kTaskFlagWork4, kControllerLevel, exec);
    if (task == nullptr) return nullptr;
    void* block = GameCalloc(1, sizeof(FightRecord));
    if (block == nullptr) {
        // The fight destructor is attached later, in FinishFight, so giving the task back here
        // does not run onEnd for a fight that never began.
        FreeTask(task);
        return nullptr;
    }
    // Constructing in place applies the record's member defaults before Fill overwrites the fields
    // taken from the start record.
    auto* r = new (block) FightRecord();
    task->work4->words[0].p = r;
    Fill(r, start);
    return task;
}

// The last common step of the builders. It has to follow Fill, since FightCameraStart reads the
// type from the record to choose the camera distance.
void FinishFight(Task* task, TaskFunc destructor) {
    task->display = FightHud;
    task->destructor = destructor;
    SetRivalFightResult(0);
    FightCameraStart(task);
}

Task* CreateTorvoFight(const FightStartRecord* start) {
    Q408StageFlag = 0;
    Task* task = CreateFight(start, TorvoFightExec);
    if (task == nullptr) return nullptr;
    FightRecord* r = FightRecordOf(task);
    // Selects the attack row and the timings: type 1 approaches for 30 and charges for 30, type 0
    // approaches for 60 with no charge.
    const int v = r->type == 1 ? 1 : 0;
    r->attackTable = kTorvoAttacks[v];
    r->range1 = 70.0f;
    r->range2 = 50.0f;
    r->range3 = 100.0f;
    r->startDelay = 0;
    r->approachTime = v ? 30 : 60;
    r->chargeTime = v ? 30 : 0;
    r->attackTime = 180;
    r->blinkMask = 1;
    // Needs the record's opponent work and stores the arena point that the fall guard measures
    // against, so it comes before the fight is handed over.
    FightPlaceRival(r);
    if (r->type == 1) {
        Task* t = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork | kTaskFlagWork3, kTargetLevel,
                             FightTargetExec);
        // Failing to get this task is tolerated: the fight goes on without a lock-on target, and
        // targetTask stays null for the destructor.
        if (t != nullptr) {
            // FightTargetExec looks for the lock-on marker in the enemy work, so the target needs
            // one although it is no ordinary enemy.
            InitEnemyWork(t);
            const CollisionShape shape{0,    ShapeSphere, 0x50, 0xE0, ShapeDamageable, {0.0f, 1.0f, 0.0f},
                                       4.0f, 0,           0,    0.0f, {0, 0, 0}};
            CreateCollision(t, &shape, 1, 2);
            // The target follows this task and checks it against player slot 1 each time it runs,
            // so it goes idle once another task holds the slot.
            t->work->user1.p = r->rivalTask;
            r->targetTask = t;
        }
        Q408StageFlag = 0;
    }
    FinishFight(task, TorvoFightDestroy);
    return task;
}

Task* CreateBrudoFight(const FightStartRecord* start) {
    Task* task = CreateFight(start, BrudoFightExec);
    if (task == nullptr) return nullptr;
    FightRecord* r = FightRecordOf(task);
    r->attackTable = kBrudoAttacks;
    // Types 2 and 3 share all of these values; the stored type is the only difference made here.
    r->range1 = r->range2 = r->range3 = 50.0f;
    r->startDelay = 120;
    r->approachTime = 60;
    r->chargeTime = 0;
    r->attackTime = 120;
    r->blinkMask = 1;
    FightPlaceRival(r);
    FinishFight(task, FightTaskDestroy);
    return task;
}

Task* CreateQ408Fight(const FightStartRecord* start) {
    Q408StageFlag = 0;
    Task* task = CreateFight(start, Q408FightExec);
    if (task == nullptr) return nullptr;
    FightRecord* r = FightRecordOf(task);
    r->attackTable = kQ408Attacks;
    r->range1 = r->range2 = 100.0f;
    r->range3 = 0.0f;
    r->startDelay = 0;
    r->approachTime = 60;
    r->chargeTime = 60;
    r->attackTime = 0;
    r->blinkMask = 0;
    FightPlaceRival(r);
    FinishFight(task, FightTaskDestroy);
    KeepTaskPointer(&g_fightFloorTask);
    // Created after the record and camera are ready. The fight is returned even if no floor task
    // could be made; the stored pointer is then null.
    g_fightFloorTask = CreateTask(kTaskFlagTaskWork, kFloorLevel, Q408FightFloorInit);
    return task;
}

// `count` rings evenly around the centre at the radius, `raise` above its height.
void RingCircle(Task* group, VECTOR centre, float radius, int32_t count, float raise) {
    for (int32_t i = 0; i < count; ++i) {
        // Integer division gives the angle between rings: 16 rings are 4096 units (22.5 degrees)
        // apart, 4 rings 16384 (90 degrees). Ring 0 lies on the +z side. With centre (72, -56,
        // -144), radius 50 and raise 5, ring 0 is at (72, -51, -94) and ring 4 at (122, -51,
        // -144). A count of zero never reaches the division.
        const int32_t a = i * (0x10000 / count);
        Task* ring = CreateChildTask(kTaskFlagTaskWork, ObjectRing, group);
        // A ring that cannot be created leaves a gap; the others keep their places because the
        // angle comes from the index.
        if (ring == nullptr) continue;
        ring->work->position = {centre.x + radius * hxSin(a), centre.y + raise, centre.z + radius * hxCos(a)};
        ring->work->angle = {};
    }
}

Task* Boundary(VECTOR at, float width) {
    Task* b = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork | kTaskFlagWork3 | kTaskFlagWork4,
                         kBoundaryLevel, ArenaBoundaryExec);
    if (b == nullptr) return nullptr;
    b->work->position = at;
    b->work->scale.x = width;
    // Added to the height the task already has, while the width above replaces the old value.
    b->work->scale.y += 1000.0f;
    return b;
}

// Reads the level and act, not the fight type, so the same opponent gets whatever arena the
// current stage has. Where no case matches, the group exists but stays empty.
void FightArenaSetup(Task* fight) {
    FightRecord* r = FightRecordOf(fight);
    if (r == nullptr) return;
    Task* group = CreateTask(kTaskFlagTaskWork, kGroupLevel, FightRingGroupExec);
    r->ringGroup = group;
    // Without a group there is nothing to hang rings on, and the boundary is not created either;
    // the fight itself still runs.
    if (group == nullptr) return;
    switch (LevelActKey()) {
    case 0x0000:
        RingCircle(group, {72.0f, -56.0f, -144.0f}, 50.0f, 16, 5.0f);
        break;
    case 0x1D02:
        // Three circles of four rings each, 12 in all, at the height given in the centre because
        // the raise is 0.
        for (const VECTOR c : {VECTOR{-88, 1533, 3335}, VECTOR{104, 1533, 3342}, VECTOR{-2, 1533, 3249}})
            RingCircle(group, c, 10.0f, 4, 0.0f);
        r->boundary = Boundary({-13.0f, 1525.0f, 3368.0f}, 150.0f);
        break;
    case 0x2100:
        for (const VECTOR c : {VECTOR{105, 81, 330}, VECTOR{13, 81, 281}, VECTOR{104, 81, 194}})
            RingCircle(group, c, 10.0f, 4, 0.0f);
        r->boundary = Boundary({80.0f, 79.0f, 254.0f}, 100.0f);
        break;
    default:
        break;
    }
}

void DrawFightHudDigit(void* argument) {
    const auto* d = static_cast<const HudDigit*>(argument);
    // Tested at draw time, when this callback runs, and not when the digit was queued; without the
    // texture list or the animation nothing is drawn.
    if (d == nullptr || HudDigitTexList == nullptr || HudDigitAnim == nullptr) return;
    ResetSprite2DState();
    SetTexList(HudDigitTexList);
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    const SpriteRecord sprite{
        {d->x * ScreenScaleX(), d->y * ScreenScaleY(), 0.0f}, 1.0f, 1.0f, 0, HudDigitTexList, HudDigitAnim};
    DrawSprite(&sprite, d->value, d->depth, 0);
}

// The smoothing of the fight camera: yaw and pitch turn toward the eye's direction by at most their
// steps, and the eye and look-at are laid out again around player 0 along the turned yaw.
void FightCameraSmooth(const VECTOR& p0, const VECTOR& p1) {
    FightCamRecord& c = g_fightCam;
    c.previousEye = c.eye;
    c.previousAngles[0] = c.pitch;
    c.previousAngles[1] = c.yaw;
    c.previousAngles[2] = c.third;
    // The direction runs from the look-at point to the eye, so the layout below can add it for the
    // eye and subtract it for the look-at.
    const int32_t yawTarget = ToAngle16(std::atan2(c.eye.x - c.look.x, c.eye.z - c.look.z));
    const int32_t pitchTarget = ToAngle16(std::atan2(c.look.y - c.eye.y, HorizontalDistance(c.eye, c.look)));
    // Limits the swing to yawStep per call, so the camera glides round when the fighters change
    // sides instead of jumping.
    c.yaw = AdjustAngle(c.yaw, yawTarget, c.yawStep);
    c.pitch = AdjustAngle(c.pitch, pitchTarget, c.pitchStep);
    // Both distances use the eye FightCamera has just computed and must be taken before it is
    // overwritten. With player 0 at z 0, player 1 at z -40 and distance 50, the eye comes in at z
    // 10, so g is 10 and f is 50; at yaw 0 the eye stays at 10 and the look-at moves from the
    // midpoint -20 to -50.
    const float g = HorizontalDistance(c.eye, p0);
    const float f = HorizontalDistance(c.eye, p1);
    const float s = hxSin(c.yaw);
    const float k = hxCos(c.yaw);
    // Only x and z are laid out again; the heights of eye and look-at stay as FightCamera set
    // them.
    c.eye.x = p0.x + s * g;
    c.eye.z = p0.z + k * g;
    c.look.x = p0.x - s * f;
    c.look.z = p0.z - k * f;
}

// Aims from behind player 0: the eye sits on the line from player 1 through player 0,
// FightCamDistance away from player 1. FightCameraSmooth then eases the turn, and the result goes
// to CamWork.
void FightCamera(CameraParam*) {
    const TaskWork* p0 = PlayerTaskWorks[0];
    const TaskWork* p1 = PlayerTaskWorks[1];
    const PlayerWork* pw = PlayerWorks[0];
    // Leaves CamWork as it was when a fighter or the camera is absent, so the last view stands.
    if (CameraTaskWork == nullptr || p0 == nullptr || p1 == nullptr || pw == nullptr) return;
    g_fightCam.player0 = PlayerTaskWorks[0];
    g_fightCam.player1 = PlayerTaskWorks[1];
    float height = pw->params.eyeHeight * 3.0f;
    if (CharacterIdOf(p0) == kCharacterQ408)
        height = CamWork.distance * 3.0f / 50.0f + pw->params.eyeHeight + 10.0f;
    // Zero when both stand on the same x and z; the eye is then straight above player 1.
    const VECTOR d = NormalizeXZ({p0->position.x - p1->position.x, 0.0f, p0->position.z - p1->position.z});
    g_fightCam.eye = {p1->position.x + d.x * FightCamDistance, p1->position.y + height,
                      p1->position.z + d.z * FightCamDistance};
    g_fightCam.look = {(p0->position.x + p1->position.x) * 0.5f, (p0->position.y + p1->position.y) * 0.5f,
                       (p0->position.z + p1->position.z) * 0.5f};
    FightCameraSmooth(p0->position, p1->position);
    // Clamps after the smoothing, which rewrites the eye's z and would undo an earlier limit. The
    // next frame does not inherit the clamped value, since the eye is computed afresh.
    if (GetGameState().level == kCamLevel29)
        g_fightCam.eye.z = std::fmin(std::fmax(g_fightCam.eye.z, kCamZMin), kCamZMax);
    CamWork.position = g_fightCam.eye;
    CamWork.target = g_fightCam.look;
    CamWork.angle = {};
}

} // namespace

// Valid for tasks made by CreateFight alone: the first word of any other task's work would be
// taken for a record without a check.
FightRecord* FightRecordOf(const Task* fight) {
    if (fight == nullptr || fight->work4 == nullptr) return nullptr;
    return static_cast<FightRecord*>(fight->work4->words[0].p);
}

// Has to run before StartRivalFight with the same start record, because the fight copies the
// opponent's task and work pointers when it is created.
Task* CreateFightRival(FightStartRecord* start) {
    if (start == nullptr) return nullptr;
    TaskFunc main = nullptr;
    int32_t character = kCharacterTorvo;
    switch (start->type) {
    case 0:
    case 1:
        main = TorvoMain;
        break;
    case 2:
    case 3:
        main = BrudoMain;
        character = kCharacterBrudo;
        break;
    case 4:
    case 5:
        main = Q408Main;
        character = kCharacterQ408;
        break;
    default:
        start->opponent = nullptr;
        return nullptr;
    }
    Task* t = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork | kTaskFlagWork3, kOpponentLevel, main);
    // The low byte is the player number, the next byte the character: character id 2 would give
    // 0x0201.
    if (t != nullptr) t->work->value = 1u | static_cast<uint32_t>(character) << 8;
    // Stored on failure too, so the field becomes null rather than keeping an earlier opponent.
    start->opponent = t;
    return t;
}

Task* StartRivalFight(FightStartRecord* start) {
    if (start == nullptr) return nullptr;
    // Cleared before the builders run, because Fill copies it into the record.
    start->argument = 0;
    Task* fight = nullptr;
    switch (start->type) {
    case 0:
    case 1:
        fight = CreateTorvoFight(start);
        break;
    case 2:
    case 3:
        fight = CreateBrudoFight(start);
        break;
    case 4:
    case 5:
        fight = CreateQ408Fight(start);
        break;
    default:
        break;
    }
    // The arena follows the builder since it stores its tasks in the finished record; an unknown
    // type gets neither.
    if (fight != nullptr) FightArenaSetup(fight);
    return fight;
}

void RemoveFightRival(FightStartRecord* start) {
    // A start record with no opponent means nothing to do; it does not fall back to player slot 1.
    Task* opponent = start != nullptr ? start->opponent : PlayerTasks[1];
    if (opponent == nullptr || !IsTaskLive(opponent)) return;
    // Swaps the exec instead of destroying the task here, so it ends on its own turn; clearing the
    // display keeps it from being drawn in the meantime.
    opponent->exec = DestroyTaskExec;
    opponent->display = nullptr;
    if (start != nullptr) start->opponent = nullptr;
}

int32_t IsFightPlayerAlive(const Task* fight) {
    const FightRecord* r = FightRecordOf(fight);
    // The comparison with slot 0 comes before the stored work is read, so a replaced player 0
    // counts as not alive and its old work is left untouched.
    if (r == nullptr || r->playerTask == nullptr || PlayerTasks[0] != r->playerTask) return 0;
    return r->playerWork != nullptr && r->playerWork->subMode != PREQ_DIE ? 1 : 0;
}

void FightPlaceRival(FightRecord* r) {
    if (r == nullptr || r->rivalWork == nullptr) return;
    const int32_t key = LevelActKey();
    for (const ArenaStart& a : kArenaStarts)
        if (a.key == key) r->rivalWork->position = a.point;
    // Also done when no start point matches: the opponent's present position then becomes the
    // arena point, so the fall guard has a floor height in any stage.
    r->arenaPoint = r->rivalWork->position;
}

int32_t FightFallGuard(FightRecord* r) {
    if (r == nullptr) return 0;
    const struct {
        TaskWork* work;
        int32_t n;
    } fighters[2] = {{r->rivalWork, 1}, {r->playerWork, 0}};
    for (const auto& f : fighters) {
        // With a floor of 72, a fighter at 67 is left alone and one at 66.9 is lifted to 72. Being
        // above the floor gives a negative difference and passes.
        if (f.work == nullptr || r->arenaPoint.y - f.work->position.y <= kFallMargin) continue;
        f.work->position.y = r->arenaPoint.y;
        SetPlayerHistory(f.n, 0, &r->arenaPoint, nullptr);
        // Both speeds are cleared along with the height; a leftover downward speed would carry the
        // fighter below the floor again.
        SetPlayerVelocity(f.n, 0.0f, 0.0f, 0.0f);
        SetPlayerPush(f.n, 0.0f, 0.0f, 0.0f);
    }
    return 0;
}

// Tries both directions because it is enough that one fighter's collision names the other as its
// last partner.
int32_t FightersClash(const Task* a, const Task* b) {
    auto oneWay = [](const Task* x, const Task* y) {
        if (x == nullptr || y == nullptr || x->work == nullptr || y->work == nullptr) return false;
        const uint16_t fx = x->work->flags, fy = y->work->flags;
        // The first fighter must be attacking and touched, the second attacking as well; a blow
        // against someone who is not attacking is a plain hit, not a clash.
        if ((fx & kAttackingFlag) == 0 || (fx & kTouchedFlag) == 0 || (fy & kAttackingFlag) == 0)
            return false;
        const CollisionInfo* c = x->work->collision;
        return c != nullptr && c->lastPartner != nullptr && c->lastPartner->owner == y;
    };
    return oneWay(a, b) || oneWay(b, a) ? 1 : 0;
}

void PushFightersApart(int32_t n, int32_t m, float f) {
    const TaskWork* a = n >= 0 && n < kPlayerSlotCount ? PlayerTaskWorks[n] : nullptr;
    const TaskWork* b = m >= 0 && m < kPlayerSlotCount ? PlayerTaskWorks[m] : nullptr;
    if (a == nullptr || b == nullptr) return;
    // Points from m to n. For n at (3, 0, 4), m at the origin and f 2 it is (0.6, 0, 0.8), so n is
    // knocked by (1.2, 2, 1.6) and m by (-1.2, 2, -1.6). On the same x and z both get the upward 2
    // alone.
    const VECTOR d = NormalizeXZ(
        {a->position.x - b->position.x, a->position.y - b->position.y, a->position.z - b->position.z});
    PlayerForceKnockBack(n, d.x * f, 2.0f, d.z * f);
    PlayerForceKnockBack(m, -d.x * f, 2.0f, -d.z * f);
}

int32_t FightHudValue(int32_t hits) {
    // No hits show 3, two hits show 1, and anything from three on shows 0, so the digit never goes
    // negative.
    return hits >= 3 ? 0 : 3 - hits;
}

void FightHud(Task* fight) {
    // Set before the early return, so the ring and life displays are asked for even in a frame
    // whose drawing is skipped.
    RingDisplayFlag = 1;
    LivesDisplayFlag = 1;
    const FightRecord* r = FightRecordOf(fight);
    if (DrawsSkipped() || r == nullptr) return;
    // The digit is drawn after this function has returned, so its data must come from the
    // late-draw memory and not from the stack.
    auto* digit = static_cast<HudDigit*>(late_alloca(sizeof(HudDigit)));
    if (digit == nullptr) return;
    *digit = {560.0f, 52.0f, 10.0f, FightHudValue(r->hits)};
    LateDrawCallback(DrawFightHudDigit, digit, -1.1f, 0);
}

// Holds its rings back for the first calls, then runs them while both player slots are filled; if
// either fighter is gone the rings stand still.
void FightRingGroupExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        if (++w->userByte >= kGroupWaitFrames) w->mode = kTaskRunning;
        return;
    }
    if (PlayerTaskWorks[0] != nullptr && PlayerTaskWorks[1] != nullptr) RunChildTasks(task);
}

// Keeps an invisible collision on the opponent for homing shots. It first handles the hit found
// since its last registration, then moves to the opponent and registers again for the next
// collision check.
void FightTargetExec(Task* task) {
    TaskWork* w = task->work;
    Task* opponent = static_cast<Task*>(w->user1.p);
    if (opponent == nullptr || PlayerTasks[1] != opponent || opponent->motionWork == nullptr ||
        opponent->motionWork->playerWork == nullptr)
        return;
    TaskWork* ow = opponent->work;
    CollisionInfo* info = w->collision;
    if (info != nullptr) info->flags &= static_cast<uint16_t>(~CollisionNearTarget);
    const EnemyWork* ew = GetEnemyWork(task);
    const CollisionInfo* partner = info != nullptr ? info->lastPartner : nullptr;
    // Counts a hit only from a partner of kind 1 whose linked object is the marker locked on this
    // very target, so a shot meant for something else passes without effect.
    if (info != nullptr && (info->flags & CollisionHitNow) && partner != nullptr && partner->kind == 1 &&
        ew != nullptr && ew->lockOnMarker != nullptr &&
        GetObjectLinkPtr(partner->owner) == ew->lockOnMarker) {
        // An attacking opponent deflects the shot. With player 0 at 10 along +x from him, u is (1,
        // 0, 0): the opponent is knocked by (-1, 0, 0) and the shot is released with (5, 0, 0),
        // towards player 0.
        if (ow->flags & kAttackingFlag) {
            VECTOR u{};
            if (const TaskWork* p0 = PlayerTaskWorks[0]) {
                u = {p0->position.x - ow->position.x, p0->position.y - ow->position.y,
                     p0->position.z - ow->position.z};
                const float l = std::sqrt(u.x * u.x + u.y * u.y + u.z * u.z);
                // Guards the division when both are practically at the same point; the push and
                // the shot's velocity are then zero.
                u = l > 0.0001f ? VECTOR{u.x / l, u.y / l, u.z / l} : VECTOR{};
            }
            PlayerForceKnockBack(1, -u.x, -u.y, -u.z);
            const VECTOR back{5.0f * u.x, 5.0f * u.y, 5.0f * u.z};
            ReleaseQ408HomingShot(partner->owner, &back);
            ReleaseLockOnMarkerHit(task);
        } else {
            // The damage goes to the opponent's own flags, not the target's, so his character code
            // handles it. The marker is released whether or not the damage bit was set.
            if ((ow->flags & 0x8000) == 0) ow->flags |= CollisionWorkDamaged;
            ReleaseLockOnMarker(task);
        }
    }
    w->position = ow->position;
    // Half the character's height up, so the target sits at the middle of the body and not at the
    // feet.
    w->position.y += opponent->motionWork->playerWork->params.height * 0.5f;
    RegisterCollision(w);
}

// Runs once: it registers the floor as dynamic land, then swaps its exec for an empty one, and the
// task stays alive to own the land.
void Q408FightFloorInit(Task* task) {
    OBJECT* floor = GetLinkedObject(kLinkedFightFloor);
    TaskWork* w = task->work;
    w->position = {1.4925f, 1525.683f, 3462.581f};
    w->scale = {1.0f, 1.0f, 1.0f};
    w->user0.p = floor;
    // The object takes the task's position before it is registered, so the land and the task agree
    // from the start.
    floor->pos = w->position;
    AddDynamicLand(kFloorLandFlags, task, floor);
    // Takes the land out with the same task and object that registered it, which is why user0
    // keeps the object; otherwise the land would outlive its task.
    task->destructor = [](Task* t) { RemoveDynamicLand(t, static_cast<OBJECT*>(t->work->user0.p)); };
    task->exec = EmptyFunction;
}

void FightCameraStart(Task* fight) {
    CameraSetFunc(FightCamera, 0, kCameraPoseLookAt);
    // A full reset, so it must precede the fields set below. Yaw and pitch restart at 0 and ease
    // towards the fighters from there.
    g_fightCam = FightCamRecord{};
    g_fightCam.mode = 2;
    g_fightCam.fight = fight;
    g_fightCam.pitchStep = kCamStep;
    g_fightCam.yawStep = kCamStep;
    if (const PlayerWork* pw = PlayerWorks[0])
        g_fightCam.offset = {0.0f, CamWork.distance * 3.0f / 50.0f + pw->params.eyeHeight, 0.0f};
    else
        g_fightCam.offset = {0.0f, 50.0f, 50.0f};
    const FightRecord* r = FightRecordOf(fight);
    const int32_t type = r != nullptr ? r->type : 0;
    // Types 1, 4 and 5 get 70, the rest 50; a task without a record counts as type 0.
    FightCamDistance = type == 1 || type == 4 || type == 5 ? kFightCamFar : kFightCamNear;
}

Task* GetQ408FightFloor() {
    return g_fightFloorTask;
}

void FightCameraKeep() {
    // Installs the function without touching g_fightCam, so the easing carries on; calling
    // FightCameraStart each frame would throw the yaw back to 0.
    CameraSetFunc(FightCamera, 0, kCameraPoseLookAt);
}

VECTOR FightCameraEye() {
    return g_fightCam.eye;
}

float FightCameraDistance() {
    return FightCamDistance;
}
