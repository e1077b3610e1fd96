// Temporary bodies for the playable characters, until they are built.
#include "characters/players.h"
#include "collision/collisionpass.h"
#include "task.h"

#include <cmath>

// No character searches for targets yet.
TaskWork* FindAttackTarget(TaskWork*, PlayerWork*) {
    return nullptr;
}

#include "characters/lirra.h"

// Character 5's action code is not built yet: she has no actions, so every class and her state byte are 0.
int32_t GetLirraActionClass(int32_t) {
    return 0;
}
int32_t GetLirraStateByte(int32_t) {
    return 0;
}

#include "collision/collision.h"
#include "player/lirrasupport.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "render/texlist.h"

// Until character 5's own code exists, her main is the least that carries her support objects: the player
// record and body with her texture lists, at creation the bird, the pursuer cleared and the stage's carry
// objects, and at the end of each frame the carry target and her request byte cleared.
namespace {

constexpr int32_t kLirra = 5;
const CollisionShape kLirraBodyShape{0,         ShapeBody, 0x06, 0xE0,  ShapeWorldOffset | ShapeDamageable,
                                     {0, 0, 0}, 3.5f,      5.0f, 0.65f, 0.0f,
                                     {0, 0, 0}};

// Her request byte (bit 0: a stage handle is at hand).
uint8_t LirraRequestByte = 0;

void LirraStandInDestruct(Task* task) {
    PlayerFree(PlayerNumberOf(task->work));
    ReleaseCharacterTexLists(kLirra);
}

bool LirraStandInCreate(Task* task) {
    TaskWork* work = task->work;
    PlayerInit(PlayerNumberOf(work), task);
    PlayerWork* player = task->motionWork->playerWork;
    if (player == nullptr) return false;
    if (CreateCollision(task, &kLirraBodyShape, 1, 0) != 0)
        work->collision->shapes[0].a = player->params.radius;
    LoadCharacterTexLists(kLirra);
    task->destructor = LirraStandInDestruct;
    work->mode = 1;
    CreateLirraBird();
    ClearPursuerRobot();
    CreateLirraStageCarryObjects();
    return true;
}

} // namespace

int32_t MarkLirraHandleRequest() {
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr || CharacterIdOf(p) != kLirra) return 0;
    LirraRequestByte |= 1;
    return 1;
}

void LirraMain(Task* task) {
    TaskWork* work = task->work;
    MotionWork* motion = task->motionWork;
    if (work == nullptr || motion == nullptr) return;
    if (motion->playerWork == nullptr && !LirraStandInCreate(task)) return;
    PlayerWork* player = motion->playerWork;
    if (work->collision != nullptr)
        work->collision->shapes[0].offset = {work->position.x, work->position.y + player->params.centreHeight,
                                             work->position.z};
    RegisterCollision(work);
    ClearLirraCarryTarget();
    LirraRequestByte = 0;
    PlayerFrameBegin(work, motion, player);
}
