// Temporary bodies for the playable characters, until they are built.
#include "characters/players.h"
#include "collision/collisionpass.h"
#include "task.h"

#include <cmath>

void LirraMain(Task*) {}

// No character searches for targets yet.
TaskWork* FindAttackTarget(TaskWork*, PlayerWork*) {
    return nullptr;
}

#include "characters/lirra.h"

// Character 5 is not built yet: no player is ever she, so every class is 0.
int32_t GetLirraActionClass(int32_t) {
    return 0;
}

#include "characters/q408.h"
#include "collision/collision.h"
#include "event/event.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/trig.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "player/q408effects.h"
#include "player/q408shots.h"
#include "player/q408weapon.h"
#include "render/texlist.h"

uint8_t Q408StageFlag = 0;

int32_t Q408CanFire(const TaskWork* work) {
    if (work == nullptr) return 0;
    const uint8_t m = work->mode;
    return m <= 9 || (m >= 11 && m <= 14) || m == 29 || m == 31 || m == 33 || m == 35 || m == 37 || m == 39 ||
                   m == 40 || m == 59
               ? 1
               : 0;
}

// Until character 6's own code exists, its main is the least that carries the weapon: the player record,
// the weapon record with its marker cubes and spark pool, and each frame the aim and muzzle taken from the
// body's place and heading, then the lock and fire controls, in the order the character's main calls them.
namespace {

constexpr int32_t kQ408TexSet = 6;
const CollisionShape kQ408BodyShape{0,         ShapeBody, 0x06,  0xE0,  ShapeWorldOffset | ShapeDamageable,
                                    {0, 0, 0}, 4.0f,      10.0f, 0.65f, 0.0f,
                                    {0, 0, 0}};
constexpr float kMuzzleAhead = 6.0f;
constexpr int32_t kFirstFieldLevel = 26;
constexpr float kFootSparkSpeed = 3.5f;
constexpr float kVentSide = 3.0f;

void Q408StandInDestruct(Task* task) {
    TaskWork* work = task->work;
    PlayerWork* player = task->motionWork != nullptr ? task->motionWork->playerWork : nullptr;
    if (Q408WeaponWork* weapon = GetQ408Weapon(player)) {
        FreeLockOnMarkerModels(weapon->markerModels);
        if (GetCurrentQ408Weapon() == weapon) SetCurrentQ408Weapon(nullptr);
    }
    PlayerFree(PlayerNumberOf(work));
    ReleaseCharacterTexLists(kQ408TexSet);
}

// The aim from the body: origin at the body centre, along the heading (toward the latest marker while a
// lock is fresh), the muzzle ahead of it and the vents beside it.
void Q408StandInAim(TaskWork* work, PlayerWork* player, Q408WeaponWork* weapon) {
    const float c = hxCos(work->angle.y), s = hxSin(work->angle.y);
    weapon->aimOrigin = {work->position.x, work->position.y + player->params.centreHeight, work->position.z};
    weapon->aimDir = {c, 0.0f, s};
    if (weapon->lockInterval > 0 && weapon->lastMarker != nullptr && weapon->lastMarker->work != nullptr) {
        const VECTOR& m = weapon->lastMarker->work->position;
        VECTOR d{m.x - weapon->aimOrigin.x, m.y - weapon->aimOrigin.y, m.z - weapon->aimOrigin.z};
        const float l = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        if (l > 0.0f) weapon->aimDir = {d.x / l, d.y / l, d.z / l};
        if (!IsGamePaused()) --weapon->lockInterval;
    }
    weapon->muzzleDir = weapon->aimDir;
    weapon->muzzlePos = {weapon->aimOrigin.x + weapon->aimDir.x * kMuzzleAhead, weapon->aimOrigin.y,
                         weapon->aimOrigin.z + weapon->aimDir.z * kMuzzleAhead};
    weapon->ventPos[0] = {weapon->aimOrigin.x - s * kVentSide, weapon->aimOrigin.y,
                          weapon->aimOrigin.z + c * kVentSide};
    weapon->ventPos[1] = {weapon->aimOrigin.x + s * kVentSide, weapon->aimOrigin.y,
                          weapon->aimOrigin.z - c * kVentSide};
}

bool Q408StandInCreate(Task* task) {
    TaskWork* work = task->work;
    PlayerInit(PlayerNumberOf(work), task);
    PlayerWork* player = task->motionWork->playerWork;
    if (player == nullptr) return false;
    Q408WeaponWork* weapon = AllocQ408Weapon(player);
    if (weapon != nullptr) BuildLockOnMarkerModels(weapon->markerModels);
    CreateQ408SparkPool();
    if (CreateCollision(task, &kQ408BodyShape, 1, 0) != 0)
        work->collision->shapes[0].a = player->params.radius;
    LoadCharacterTexLists(kQ408TexSet);
    if (work->id == 1 && !EV_IsPlaying() && GetGameState().level < kFirstFieldLevel)
        CreateChildTask(TaskFlagTaskWork, Q408LastSecondsExec, task);
    task->destructor = Q408StandInDestruct;
    work->mode = 1;
    return true;
}

} // namespace

void Q408Main(Task* task) {
    TaskWork* work = task->work;
    MotionWork* motion = task->motionWork;
    if (work == nullptr || motion == nullptr) return;
    if (motion->playerWork == nullptr && !Q408StandInCreate(task)) return;
    PlayerWork* player = motion->playerWork;
    Q408WeaponWork* weapon = GetQ408Weapon(player);
    SetCurrentQ408Weapon(weapon);
    if (work->collision != nullptr)
        work->collision->shapes[0].offset = {work->position.x, work->position.y + player->params.centreHeight,
                                             work->position.z};
    const int32_t n = PlayerNumberOf(work);
    if (weapon != nullptr) {
        DelayQ408StickInput(weapon, n, weapon->lockState == LockSweeping);
        RestoreQ408StickInput(weapon, n);
        UpdateQ408DriveAngles(work, player, weapon);
        Q408StandInAim(work, player, weapon);
        Q408LockOnControl(work, player, weapon);
        Q408FireControl(task, player, weapon);
        weapon->groundFlags = GetQ408GroundFlags(work);
    }
    if ((player->anim.reqAnim == 5 || player->anim.reqAnim == 53) && player->localSpeed.x > kFootSparkSpeed)
        CreateQ408FootSparks(work, motion, player);
    RunChildTasks(task);
    RegisterCollision(work);
    PlayerFrameBegin(work, motion, player);
}

#include "characters/dunmo.h"
#include "characters/fishing.h"
#include "gameheap.h"

// Dunmo's head look, mouth and body bounce come with his face animation: the tasks end at once.
int32_t DunmoCreateLookTask(int32_t, OBJECT* const*) {
    return 0;
}
void DunmoMouthInit(Task* task) {
    DestroyTask(task);
}
void DunmoBodyBounceExec(Task* task) {
    DestroyTask(task);
}

// The reel, the drawn line, the fishing display and the catch records come with their own work: the lure
// drifts unreeled, the line is a bare record, nothing is drawn and no catch is recorded.
struct FishingLine {
    VECTOR points[12];
    VECTOR velocities[12];
    VECTOR forces[12];
};
FishingLine* AllocFishingLine() {
    return static_cast<FishingLine*>(GameCalloc(1, sizeof(FishingLine)));
}
void FreeFishingLine(FishingLine* line) {
    if (line != nullptr) GameFree(line);
}
void InitFishingLine(FishingLine*, const VECTOR*, const VECTOR*) {}
void UpdateFishingLine(FishingLine*, const VECTOR*, const VECTOR*, int32_t) {}
void ReelSlow(Task*, const VECTOR*) {}
void ReelFast(Task*, const VECTOR*) {}
void LurePullStance(Task*, const VECTOR*) {}
void UpdateLineTension(Task*, const VECTOR*) {}
int32_t IsLureDraggedByFish() {
    return 0;
}
void LureDisplay(Task*) {}
void FishingHudExec(Task*) {}
void CreateLureImpact(Task*) {}
void ShowSlideInBanner() {
    FishingWork.reelPull = 0.0f;
}
