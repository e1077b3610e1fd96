// The ice block around a trapped player: it follows the player's body while the player keeps the
// animation it had when the block appeared, then bursts into sixteen pieces that fly off and fall.
#include "player/player.h"

#include "collision/collision.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "orv/DataModule.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "task.h"

namespace {

constexpr int32_t kBlockLevel = 3;
constexpr int32_t kPieceLevel = 6;
constexpr int32_t kPieces = 16;
constexpr int32_t kObjBlock = 72;
constexpr int32_t kObjPiece = 73;
constexpr float kPieceStep = 2.0f;
constexpr float kPieceGravity = 0.1f;
constexpr float kPieceFallMax = -6.0f;
constexpr int32_t kPieceTumble = 256;

// TaskWork of the block and the pieces: value the player number, userWord the recorded animation (the
// block), user0 the model, user1 the texture list, position, angle, scale (a piece's scale y is its
// upward speed).

float R() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

OBJECT* Obj(int32_t n) {
    auto** table = static_cast<OBJECT**>(BoundTables.TORVO_OBJECTS);
    return table != nullptr ? table[n] : nullptr;
}

// The ice pictures come from Torvo's character list.
TEXLIST* IceTexList() {
    return GetCharacterTexList(kCharacterTorvo);
}

const TaskWork* PlayerWorkOf(const TaskWork* w) {
    const uint32_t n = w->value;
    return n < static_cast<uint32_t>(kPlayerSlotCount) ? PlayerTaskWorks[n] : nullptr;
}

void IceBlockDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const auto* model = static_cast<const OBJECT*>(w->user0.p);
    if (model == nullptr) return;
    if (auto* list = static_cast<TEXLIST*>(w->user1.p)) SetTexList(list);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    hxScale(nullptr, w->scale.x, w->scale.y, w->scale.z);
    DrawObject(model);
    hxPopMatrix1();
}

void IcePieceExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    w->position.x += kPieceStep * hxSin(w->angle.y);
    w->position.z += kPieceStep * hxCos(w->angle.y);
    w->position.y += w->scale.y;
    w->scale.y -= kPieceGravity;
    if (w->scale.y < kPieceFallMax) w->scale.y = kPieceFallMax;
    w->angle.x = (w->angle.x + kPieceTumble) & 0xFFFF;
    IceBlockDisplay(task);
}

void IcePieceInit(Task* task) {
    TaskWork* w = task->work;
    const float r1 = R();
    const float r2 = R();
    w->scale.x = r1 + 0.5f;
    w->angle.x = static_cast<int32_t>(r1 * 65536.0f);
    w->scale.z = r2 + 0.5f;
    w->angle.z = static_cast<int32_t>(r2 * 65536.0f);
    w->user0.p = Obj(kObjPiece);
    w->user1.p = IceTexList();
    task->display = IceBlockDisplay;
    task->exec = IcePieceExec;
    task->destructor = EmptyFunction;
}

void ShatterIceBlock(const TaskWork* block) {
    for (int32_t i = 0; i < kPieces; ++i) {
        Task* piece = CreateTask(kTaskFlagTaskWork, kPieceLevel, IcePieceInit);
        if (piece == nullptr) return; // no more tasks: fewer pieces
        TaskWork* w = piece->work;
        w->position = block->position;
        w->angle.y = static_cast<int32_t>(R() * 65536.0f);
        w->scale.y = 2.0f * R();
        w->value = block->value;
    }
}

void IceBlockExec(Task* task) {
    TaskWork* w = task->work;
    const TaskWork* p = PlayerWorkOf(w);
    const PlayerWork* player = p != nullptr ? PlayerWorks[w->value] : nullptr;
    // A block whose player is gone ends with it.
    if (player == nullptr) {
        DestroyTask(task);
        return;
    }
    if (player->anim.reqAnim == static_cast<uint16_t>(w->userWord)) {
        w->position = p->collision != nullptr && p->collision->shapeCount > 0 ? p->collision->shapes[0].offset
                                                                              : p->position;
        IceBlockDisplay(task);
        return;
    }
    ShatterIceBlock(w);
    DestroyTask(task);
}

void IceBlockInit(Task* task) {
    TaskWork* w = task->work;
    const TaskWork* p = PlayerWorkOf(w);
    const PlayerWork* player = p != nullptr ? PlayerWorks[w->value] : nullptr;
    if (player == nullptr) {
        DestroyTask(task);
        return;
    }
    w->userWord = static_cast<int16_t>(player->anim.reqAnim);
    w->scale = {1.0f, 1.0f, 1.0f};
    w->user0.p = Obj(kObjBlock);
    w->user1.p = IceTexList();
    task->display = IceBlockDisplay;
    task->exec = IceBlockExec;
    task->destructor = EmptyFunction;
}

} // namespace

void CreatePlayerAnimEffect(uint8_t player) {
    Task* block = CreateTask(kTaskFlagTaskWork, kBlockLevel, IceBlockInit);
    if (block != nullptr) block->work->value = player;
}
