// Course 0's balls, one per lane, and the handshake by which a course object and a racer agree who is
// doing what.
#include "garden/raceballs.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/racecelebration.h"
#include "garden/raceboxes.h"
#include "garden/racecourse.h"
#include "garden/racer.h"
#include "garden/racetoyobjects.h"
#include "garden/racetoys.h"
#include "garden/racework.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "objects/gameutil.h"
#include "objects/placedobject.h"
#include "task.h"

#include <cstdint>

namespace {

constexpr int32_t kLanes = 8;
constexpr uint32_t kObjectCollisionKind = 4;
constexpr uint32_t kRacerCollisionKind = 9;
constexpr float kBallX = 145.0f;
constexpr float kBallY = 62.7f;
constexpr float kBallScale = 1.8f;
constexpr float kRollPerUnit = -3863.1038f;

// Handshake commands a ball takes, and what it tells its racer.
enum : int32_t {
    kCmdRelease = 0,
    kCmdTakeBall = 5,
    kCmdLetGo = 6,
    kNotifyBall = 4,
};
constexpr int32_t kBallSub = 2;

// A ball goes through these in order and never back; each step needs the racer's acceptance or
// command.
enum : uint8_t { kBallWaiting = 0, kBallTaken = 1, kBallPushed = 2, kBallLeft = 3 };

struct Ball {
    uint8_t state;
    uint8_t lane;
    Task* racer;
    // Ball position minus racer position at the moment of taking, added back in each frame while
    // the ball is pushed.
    VECTOR offset;
};

constexpr CollisionShape kBallShape = {0,    ShapeSphere, 0,    0,    0,        {0.0f, 1.0f, 0.0f},
                                       1.8f, 0.0f,        0.0f, 0.0f, {0, 0, 0}};

// Does not check which exec the task runs, so BallCommand makes that check itself before calling
// it.
Ball* BallOf(const Task* task) {
    return task != nullptr ? reinterpret_cast<Ball*>(task->motionWork) : nullptr;
}

void BallInit(Task* task, void* arg) {
    Ball* b = BallOf(task);
    if (b == nullptr || task->work == nullptr) return;
    // The lane travels in the pointer value itself, so a null argument is simply lane 0; the mask
    // keeps the result within 0 to 7.
    b->lane = static_cast<uint8_t>(reinterpret_cast<intptr_t>(arg) & 7);
    // Lanes lie 10 units apart along z: lane 0 at -3, lane 2 at -23, lane 7 at -73.
    const VECTOR at = {kBallX, kBallY, -3.0f - 10.0f * static_cast<float>(b->lane)};
    al_raceinitobjectwork(task->work, &at);
    CreateCollision(task, &kBallShape, 1, kObjectCollisionKind);
}

void BallDisplay(Task* task) {
    const TaskWork* w = task->work;
    if (w == nullptr) return;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    hxScaleUniform(kBallScale);
    DrawObject(RaceBallObject());
    hxPopMatrix1();
}

void BallExec(Task* task) {
    Ball* b = BallOf(task);
    TaskWork* w = task->work;
    if (b == nullptr || w == nullptr) return;
    switch (b->state) {
    case kBallWaiting:
        // The ball accepts its own lane's racer alone, and only once that racer agrees. A refusal
        // leaves the state unchanged, so the offer is repeated while the contact lasts. The racer
        // is stored after it agrees, so a command sent back from inside al_racernotify would still
        // be refused.
        if (Task* racer = al_gettouchingracer(w->collision);
            racer != nullptr && al_racefindlane(racer) == b->lane &&
            al_racernotify(racer, task, kNotifyBall, kBallSub) == 1) {
            b->racer = racer;
            b->state = kBallTaken;
        }
        RegisterCollision(w);
        break;
    case kBallTaken:
        RegisterCollision(w);
        break;
    // A pushed ball follows the racer at the stored offset and no longer registers its collision.
    // Without a racer work it stays where it is.
    case kBallPushed:
        if (b->racer != nullptr && b->racer->work != nullptr) {
            const float before = w->position.x;
            const VECTOR& p = b->racer->work->position;
            w->position = VECTOR{p.x + b->offset.x, p.y + b->offset.y, p.z + b->offset.z};
            w->angle.z = static_cast<int32_t>(w->position.x * kRollPerUnit - before);
        }
        break;
    default:
        break;
    }
    BallDisplay(task);
}

// Tells a racer that is still linked to drop the ball; a ball already let go has no racer and
// sends nothing.
void BallDestroy(Task* task) {
    Ball* b = BallOf(task);
    if (b != nullptr && b->racer != nullptr) al_racernotify(b->racer, task, kCmdRelease, kBallSub);
}

const TaskInfo kBallInfo = {sizeof(Ball), kTaskFlagTaskWork, BallInit, BallExec, nullptr, BallDestroy};

// The racer's half of the handshake. A command counts only from the stored racer and, apart from
// the release, only in the state that expects it; 0 means nothing changed.
int32_t BallCommand(Task* ball, Task* racer, int32_t code) {
    Ball* b = ball != nullptr && ball->exec == BallExec ? BallOf(ball) : nullptr;
    if (b == nullptr || racer == nullptr || b->racer != racer) return 0;
    switch (code) {
    case kCmdRelease:
        b->racer = nullptr;
        return 1;
    case kCmdTakeBall:
        if (b->state != kBallTaken || ball->work == nullptr || racer->work == nullptr) return 0;
        // With the ball at x 145 and the racer at x 147 the offset is -2, so a racer at x 140 puts
        // the ball at 138.
        b->offset = VECTOR{ball->work->position.x - racer->work->position.x,
                           ball->work->position.y - racer->work->position.y,
                           ball->work->position.z - racer->work->position.z};
        b->state = kBallPushed;
        return 1;
    case kCmdLetGo:
        if (b->state != kBallPushed) return 0;
        b->state = kBallLeft;
        // With the link gone, later commands are refused and BallDestroy stays silent.
        b->racer = nullptr;
        return 1;
    default:
        return 0;
    }
}

} // namespace

Task* al_gettouchingracer(const CollisionInfo* collision) {
    if (collision == nullptr || (collision->flags & CollisionHitNow) == 0) return nullptr;
    // The first hit entry alone decides: a racer listed in a later entry is not found.
    const CollisionHit& hit = collision->hits[0];
    if (hit.partnerShape == kCollisionFreeEntry || hit.partner == nullptr ||
        hit.partner->collision == nullptr)
        return nullptr;
    const CollisionInfo* partner = hit.partner->collision;
    // The kind sits in the low byte, so the rest of the word is masked off before comparing.
    return (partner->kind & 0xFF) == kRacerCollisionKind ? partner->owner : nullptr;
}

// Finds the racer's record through its lane, so it needs a current race; al_racersettoy then
// decides, and its answer is passed on unchanged.
int32_t al_racernotify(Task* racer, Task* object, int32_t command, int32_t sub) {
    PomiRaceWork* work = al_getracework();
    const int32_t lane = al_racefindlane(racer);
    if (work == nullptr || object == nullptr || lane < 0 || lane >= kLanes) return 0;
    PomiRacer* r = &work->racers[lane];
    if (al_racergetwork(r) == nullptr) return 0;
    return al_racersettoy(r, command, object, sub);
}

int32_t al_toycommand(Task* toy, Task* racer, int32_t code, int32_t kind) {
    // One handler per object kind: box, popped thing, ball, watering can, bugle, scoop.
    using Handler = int32_t (*)(Task*, Task*, int32_t);
    // The order must match the sub numbers the objects pass to al_racernotify: 0 box, 1 popped
    // thing, 2 ball.
    static constexpr Handler kHandlers[] = {
        al_raceboxcommand,       al_racepoppedcommand,    BallCommand,
        al_racetoyobjectcommand, al_racetoyobjectcommand, al_racetoyobjectcommand};
    constexpr int32_t kKinds = static_cast<int32_t>(sizeof kHandlers / sizeof kHandlers[0]);
    // Liveness is tested before the dispatch because the handlers read the toy's fields at once,
    // and a racer's pointer may outlast the task.
    if (toy == nullptr || racer == nullptr || kind < 0 || kind >= kKinds || IsTaskLive(toy) == 0) return 0;
    return kHandlers[kind](toy, racer, code);
}

Task* al_racecreatelensflare(const VECTOR* position) {
    if (position == nullptr) return nullptr;
    // The creation call takes a plain void pointer, so the const position is copied; the copy
    // lasts only until this function returns.
    VECTOR at = *position;
    return al_racecreateobject(&kLensFlareInfo, &at);
}

void al_racecourse0setup() {
    // Passes the lane number itself as the argument, which BallInit casts back.
    for (intptr_t lane = 0; lane < kLanes; ++lane)
        al_racecreateobject(&kBallInfo, reinterpret_cast<void*>(lane));
}
