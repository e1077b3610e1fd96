/*
 * A switch builds a row of ice blocks, which later crumble and fall. IceBarLoad sets up once and
 * then runs IceBarControl every frame: it reads the switch, sends flashes along the bar, creates
 * the blocks as child tasks, passes crumbling from neighbour to neighbour and clears the switch
 * when all blocks are gone. Each block runs its own timeline in IceBlockCrumble and throws chips
 * into a pool owned by the bar, so chips outlive their block. Flashes are independent tasks that
 * end by themselves.
 */
#include "stages/yorrelicebars.h"

#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/yorrel.h"
#include "content/yorrelmechanisms.h"
#include "fenwold/debugtext.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/puffs.h"
#include "objects/switches.h"
#include "render/texlist.h"
#include "stages/footprints.h"
#include "task.h"
#include "taskmode.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t kKindObject = 4;
constexpr CollisionShape kBlockShape{0,     ShapeSlope, 0x77,  0,    0,        {0.0f, -10.0f, -0.7f},
                                     15.0f, 10.0f,      14.0f, 0.0f, {0, 0, 0}};
// Blocks stand 30 apart and flashes come at odd multiples of 15, so each flash sits on an edge
// between blocks or at an end of the bar.
constexpr float kFlashStep = 15.0f, kBlockStep = 30.0f;
constexpr int32_t kFlashTurn = 8192;
constexpr float kFlashScale = 4.0f;
constexpr int32_t kBuildLead = 8, kBuildTail = 50;
constexpr int16_t kChainAfter = 130;
constexpr int16_t kStandFrames = 899;
// These are frames of a block's crumbling: chips up to 39, puffs up to 99, shaking up to 149, the
// drop at 150, tumbling up to 199 and gone at 200.
constexpr int16_t kChipFrames = 40, kPuffFrames = 100, kShakeEnd = 150, kGoneAt = 200;
constexpr float kPuffChance = 0.05f;
constexpr int32_t kShakeBase = 6600, kShakeRange = 14000;
constexpr float kDropAtFall = 2.0f, kFallAccel = 0.2f;
constexpr int32_t kTumbleSpin = 1024;
constexpr int32_t kShortageCell = (3 << 16) | 7;
constexpr int32_t kChipAge = 60;
constexpr float kChipGravity = 0.10888889f, kChipDrag = 0.86f, kChipWander = 0.1f;
constexpr int32_t kChipSpin = 2048;
constexpr float kGlowAhead = 100.0f, kGlowScale = 4.0f;
constexpr int32_t kGlowTurn = -512;
constexpr int32_t kSpriteMode = 35, kGlowLateFlags = 4;
constexpr int32_t kSpriteFrames = 8;
constexpr float kFlashLastFrame = 7.0f, kFlashFrameStep = 0.5f, kFlashFade = 0.5f;
constexpr int16_t kFlashFadeFrames = 20;
constexpr int32_t kFlashLevel = 6;
enum : uint8_t { kFlashStart = 0, kFlashRunning = 1, kFlashFading = 4, kFlashDone = 5 };

// The blocks' puff; its scale is set again for every puff.
PuffParams g_blockPuff = {0.04f, 0.07f, 0.2f, 0.2f, -0.15f, {}, {}, 0.35f, 1.0f, 1.0f, 1.0f};

// Chips are linked by index rather than by pointer. A chip sits in one of the pool's two lists,
// live or free, and next serves whichever list that is.
struct Chip {
    VECTOR position, velocity;
    int32_t angleX, angleY, angleZ;
    int32_t spinX, spinY, spinZ;
    float scale;
    int16_t next; // -1 ends a list
    uint16_t age;
};
struct ChipPool {
    int16_t live, free;
    Chip chips[kIceBarChips];
};

// Zeroed when allocated, so the fall starts from rest and unturned. The spins are chosen when the
// block drops.
struct BlockTumble {
    float fallSpeed;
    int32_t angleX, angleY, angleZ;
    int32_t spinX, spinY, spinZ;
};

float Random01() {
    return static_cast<float>(host::rand()) / 32768.0f;
}
float RandomSigned() {
    return 2.0f * Random01() - 1.0f;
}
int32_t RandomAngle() {
    return static_cast<int32_t>(Random01() * 65536.0f);
}

// On a bar user0.p is the block table, on a block it is the tumble record. Table and Pool may
// therefore be used only on bars, and Tumble only on blocks.
Task** Table(const Task* bar) {
    return static_cast<Task**>(bar->work->user0.p);
}
ChipPool* Pool(const Task* bar) {
    return static_cast<ChipPool*>(bar->work->user1.p);
}
BlockTumble* Tumble(const Task* block) {
    return static_cast<BlockTumble*>(block->work->user0.p);
}

// The point (or, with `direction`, the vector) of the work's own frame in the world: turned about y,
// then z, then x, as the bar and its blocks are drawn.
VECTOR ToWorld(const TaskWork* w, const VECTOR& local, bool direction = false) {
    MATRIX m;
    hxUnitMatrix(&m);
    hxRotateY(&m, w->angle.y);
    hxRotateZ(&m, w->angle.z);
    hxRotateX(&m, w->angle.x);
    VECTOR out{};
    hxTransformVector(&m, &local, &out);
    if (!direction) out = {out.x + w->position.x, out.y + w->position.y, out.z + w->position.z};
    return out;
}

// Entries are set to null after freeing, because IceBarControl builds only into null entries and
// the bar may be built again.
void FreeBlocks(Task* bar) {
    Task** table = Table(bar);
    if (table == nullptr) return;
    for (int32_t i = 0; i < bar->work->userByte; ++i)
        if (table[i] != nullptr) {
            FreeTask(table[i]);
            table[i] = nullptr;
        }
}

void AddChip(Task* bar, const VECTOR& position, const VECTOR& velocity, float scale) {
    ChipPool* pool = Pool(bar);
    if (pool == nullptr || pool->free < 0) return; // the pool is used up: this chip is skipped
    const int16_t n = pool->free;
    Chip& c = pool->chips[n];
    // The free list must move on before the chip is overwritten, since the new contents replace
    // next with the head of the live list.
    pool->free = c.next;
    c = Chip{position,
             velocity,
             RandomAngle(),
             RandomAngle(),
             RandomAngle(),
             RandomAngle() % kChipSpin,
             RandomAngle() % kChipSpin,
             RandomAngle() % kChipSpin,
             scale,
             pool->live,
             0};
    pool->live = n;
}

// The loop holds a pointer to the index that leads to the current chip, either pool->live or the
// previous chip's next, so unlinking needs no special case for the first chip.
void UpdateChips(Task* bar) {
    ChipPool* pool = Pool(bar);
    if (pool == nullptr) return;
    int16_t* link = &pool->live;
    while (*link >= 0) {
        Chip& c = pool->chips[*link];
        // A chip moves in 60 updates and is returned to the free list in the 61st.
        if (++c.age > kChipAge) {
            const int16_t n = *link;
            *link = c.next;
            c.next = pool->free;
            pool->free = n;
            // The link already leads to the following chip, so it must not be advanced here.
            continue;
        }
        c.position = {c.position.x + c.velocity.x, c.position.y + c.velocity.y, c.position.z + c.velocity.z};
        c.velocity.y -= kChipGravity;
        // Sideways speed gets a random push of up to 0.1 either way and then loses 14 percent.
        // With the same drag, the falling speed settles near 0.67 a frame.
        c.velocity.x = (c.velocity.x + kChipWander - 2.0f * kChipWander * Random01()) * kChipDrag;
        c.velocity.y *= kChipDrag;
        c.velocity.z = (c.velocity.z + kChipWander - 2.0f * kChipWander * Random01()) * kChipDrag;
        c.angleX += c.spinX;
        c.angleY += c.spinY;
        c.angleZ += c.spinZ;
        c.spinX = RandomAngle() % kChipSpin;
        c.spinY = RandomAngle() % kChipSpin;
        c.spinZ = RandomAngle() % kChipSpin;
        link = &c.next;
    }
}

// A block that is gone has left the standing mode, so it no longer counts and cannot set off its
// neighbours.
bool Crumbling(const Task* block) {
    return block != nullptr && block->work->mode == kIceBarBlockStanding && block->work->userByte != 0;
}

// From here userWord counts crumbling frames instead of standing frames, so it has to restart at
// 0.
void StartCrumbling(TaskWork* w) {
    w->userByte = 1;
    w->userWord = 0;
}

// The hit flag is cleared once the shapes are registered; IceBlockCrumble reads it on its next
// run, before it registers again.
void Register(TaskWork* w) {
    if (w->collision == nullptr) return;
    RegisterCollision(w);
    w->collision->flags = static_cast<uint16_t>(w->collision->flags & ~CollisionHitNow);
}

// The phase jumps by 6600 to just under 20600 of 65536 a frame, so the cosine taken from it in the
// display jitters instead of swinging evenly.
void Shake(TaskWork* w) {
    w->value += static_cast<uint32_t>(static_cast<int32_t>(kShakeRange * Random01() + kShakeBase));
    w->value &= 0xFFFF;
}

} // namespace

void IceBarLoad(Task* task) {
    TaskWork* w = task->work;
    // The first run only sets up; drawing and control begin with the run after it.
    if (w->mode == kTaskSetUp) {
        task->display = IceBarParticleDraw;
        task->destructor = IceBarDestructor;
        IceBarInit(task);
        w->mode = kTaskRunning;
        return;
    }
    IceBarParticleDraw(task);
    IceBarControl(task);
}

void IceBarInit(Task* task) {
    TaskWork* w = task->work;
    // The fraction is dropped and the result held between 1 and kIceBarMaxBlocks: 0.4 becomes 1,
    // and 4.7 becomes 4 if the maximum allows it. The count is kept in userByte, so the maximum
    // must fit a byte.
    const float wanted = std::trunc(w->scale.x);
    w->userByte = static_cast<uint8_t>(wanted < 1.0f                      ? 1
                                       : wanted > float(kIceBarMaxBlocks) ? kIceBarMaxBlocks
                                                                          : int32_t(wanted));
    w->subMode = IceBarIdle;
    w->userWord = 0;
    // The zeroed table means no block built yet. If this allocation fails, building is skipped
    // because IceBarControl tests for a null table.
    w->user0.p = GameCalloc(w->userByte, sizeof(Task*));
    auto* pool = static_cast<ChipPool*>(GameCalloc(1, sizeof(ChipPool)));
    // At the start all chips are chained into the free list, 0 to 1 to 2 and so on, with -1 at the
    // end. Without a pool the bar still works but shows no chips.
    if (pool != nullptr) {
        pool->live = -1;
        pool->free = 0;
        for (int16_t i = 0; i < kIceBarChips; ++i)
            pool->chips[i].next = static_cast<int16_t>(i + 1 < kIceBarChips ? i + 1 : -1);
    }
    w->user1.p = pool;
    RunChildTasks(task);
}

void IceBarControl(Task* task) {
    TaskWork* w = task->work;
    const int32_t n = static_cast<int32_t>(w->value);
    const int32_t count = w->userByte;
    Task** table = Table(task);
    const bool on = GetSwitchState(n) != 0;
    if (on && w->subMode == IceBarIdle) {
        w->subMode = IceBarBuilding;
        w->userWord = 0;
    } else if (!on && w->subMode != IceBarIdle) {
        FreeBlocks(task);
        w->subMode = IceBarIdle;
    }
    if (w->subMode == IceBarBuilding && table != nullptr) {
        const int32_t t = w->userWord;
        // With three blocks, flashes come at t 1, 3 and 5, at 15, 45 and 75 along the bar, the
        // last being its far end.
        if ((t & 1) != 0 && t <= 2 * count) {
            const VECTOR at = ToWorld(w, {kFlashStep * float(t), 0.0f, 0.0f});
            FlashSpriteCreate(&at, t * kFlashTurn, kFlashScale);
        }
        if (t >= kBuildLead) {
            // Each block gets two frames: t 8 and 9 belong to block 0, t 10 and 11 to block 1. If
            // the task could not be created on the first, the second tries again.
            const int32_t i = (t - kBuildLead) / 2;
            if (i < count && table[i] == nullptr) {
                Task* block = CreateChildTask(kTaskFlagTaskWork, IceBarBlockExec, task);
                if (block != nullptr) {
                    block->work->position = ToWorld(w, {kBlockStep * float(i), 0.0f, 0.0f});
                    block->work->angle = w->angle;
                    table[i] = block;
                }
            }
        }
        // The counter stops 50 frames after the last flash slot, well after the last block's turn,
        // so it cannot overflow while the bar stands.
        if (t < 2 * count + kBuildTail) ++w->userWord;
        for (int32_t i = 0; i < count; ++i) {
            Task* b = table[i];
            if (b == nullptr || b->work->mode != kIceBarBlockStanding || b->work->userByte != 0) continue;
            // An intact block starts once a neighbour has crumbled for more than 130 frames.
            // Starting sets its own count to 0, so one pass cannot run through the whole bar;
            // crumbling spreads one block at a time to either side.
            for (int32_t j : {i - 1, i + 1}) {
                if (j < 0 || j >= count || !Crumbling(table[j]) || table[j]->work->userWord <= kChainAfter)
                    continue;
                StartCrumbling(b->work);
                break;
            }
        }
        bool allGone = true;
        // An entry not yet built counts as not gone, so a bar still under construction is never
        // taken for finished.
        for (int32_t i = 0; i < count && allGone; ++i)
            allGone = table[i] != nullptr && table[i]->work->mode == kIceBarBlockGone;
        // The blocks are not freed here. Clearing the switch lets the next run see it off and take
        // the same path as an outside switch-off.
        if (allGone) SetSwitchState(n, 0);
    }
    // Runs in the idle state too, so chips in the air finish their fall after the blocks have been
    // freed.
    UpdateChips(task);
    RunChildTasks(task);
}

void IceBarParticleDraw(Task* task) {
    const ChipPool* pool = Pool(task);
    if (pool == nullptr || DrawsSkipped()) return;
    SetTexList(GetYorrelArt().objectTexList);
    for (int16_t n = pool->live; n >= 0; n = pool->chips[n].next) {
        const Chip& c = pool->chips[n];
        hxPushCurrentMatrix();
        hxTranslate(nullptr, c.position.x, c.position.y, c.position.z);
        hxRotateY(nullptr, c.angleY);
        hxRotateX(nullptr, c.angleX);
        hxRotateZ(nullptr, c.angleZ);
        hxScale(nullptr, c.scale, c.scale, c.scale);
        DrawModelClip(GetYorrelMechanismArt().chip, c.scale);
        hxPopMatrix1();
    }
}

void IceBarDestructor(Task* task) {
    TaskWork* w = task->work;
    // Blocks are freed first because their pointers are kept in the table that is released next.
    FreeBlocks(task);
    GameFree(w->user0.p);
    GameFree(w->user1.p);
    w->user0.p = nullptr;
    w->user1.p = nullptr;
}

int32_t IceBarBlockCount(const Task* bar) {
    return bar != nullptr && bar->work->mode != 0 ? bar->work->userByte : 0;
}

// Gives null for a null bar, an index outside the count and a block not built yet, so callers need
// only the one test.
Task* IceBarBlock(const Task* bar, int32_t i) {
    Task** table = bar != nullptr ? Table(bar) : nullptr;
    return table != nullptr && i >= 0 && i < IceBarBlockCount(bar) ? table[i] : nullptr;
}

int32_t IceBarLiveChips(const Task* bar) {
    const ChipPool* pool = bar != nullptr ? Pool(bar) : nullptr;
    int32_t live = 0;
    for (int16_t n = pool != nullptr ? pool->live : int16_t(-1); n >= 0; n = pool->chips[n].next)
        ++live;
    return live;
}

void IceBarBlockExec(Task* task) {
    switch (task->work->mode) {
    case kIceBarBlockSetUp:
        IceBlockSetup(task);
        break;
    case kIceBarBlockStanding:
        // The draw comes first and so shows the state left by the previous run, before the crumble
        // step changes it.
        IceBarBlockDisplay(task);
        IceBlockCrumble(task);
        break;
    default:
        break;
    }
}

void IceBlockSetup(Task* task) {
    TaskWork* w = task->work;
    auto* tumble = static_cast<BlockTumble*>(GameCalloc(1, sizeof(BlockTumble)));
    // The mode is left unchanged on failure, so the next run comes back here.
    if (tumble == nullptr) {
        DebugPrintString(kShortageCell, "Memory shortage"); // the block stays inert, set-up is tried again
        return;
    }
    w->mode = kIceBarBlockStanding;
    w->userByte = 0;
    w->userWord = 0;
    w->user1.u = 0;
    w->value = 0;
    w->user0.p = tumble;
    task->display = IceBarBlockDisplay;
    task->destructor = FreeMainWorkBlock;
    // The shape is copied because its z rotation has to follow the bar's tilt, and the table entry
    // is constant.
    CollisionShape shape = kBlockShape;
    shape.rot.z = w->angle.z;
    if (CreateCollision(task, &shape, 1, kKindObject) != 0)
        w->collision->flags = static_cast<uint16_t>(w->collision->flags & ~CollisionHitNow);
}

void IceBlockCrumble(Task* task) {
    TaskWork* w = task->work;
    BlockTumble* tumble = Tumble(task);
    Task* bar = task->parent;
    if (w->userByte == 0) {
        ++w->userWord;
        const bool hit = w->collision != nullptr && (w->collision->flags & CollisionHitNow) != 0;
        // A standing block gives way on a hit, or by itself on its 900th frame.
        if (hit || w->userWord > kStandFrames) StartCrumbling(w);
    } else {
        const int16_t t = w->userWord;
        if (t < kChipFrames && bar != nullptr) {
            // One chip leaves each side a frame, up to 80 for a block. The z speed is 0.05 to 0.55
            // away from the block on either side, so chips do not fly through it.
            for (float side : {1.0f, -1.0f}) {
                const VECTOR at = ToWorld(w, {15.0f, 8.0f * RandomSigned() - 3.0f, 8.0f * side});
                const VECTOR v = ToWorld(w,
                                         {0.6f * Random01() - 0.3f, 0.7f * Random01() - 0.5f,
                                          0.5f * Random01() + (side > 0 ? 0.05f : -0.55f)},
                                         true);
                AddChip(bar, at, v, 1.0f + Random01());
            }
        }
        if (t < kPuffFrames) {
            // Two tries a frame at 5 percent over 100 frames make about ten puffs for a block.
            for (int32_t k = 0; k < 2; ++k) {
                if (Random01() >= kPuffChance) continue;
                const float x = Random01() < 0.5f ? 15.0f : -15.0f;
                g_blockPuff.position = ToWorld(w, {x, 0.0f, 10.0f * RandomSigned()});
                g_blockPuff.velocity =
                    ToWorld(w, {3.0f * RandomSigned(), 2.0f * RandomSigned(), 3.0f * RandomSigned()}, true);
                g_blockPuff.scale = 0.04f;
                CreatePuffEx(&g_blockPuff);
            }
            Shake(w);
        } else if (t < kShakeEnd) {
            Shake(w);
        } else if (t == kShakeEnd) {
            // The display drew the shaking block 2 units low; from now on it no longer adds that
            // offset, so the position takes it over.
            w->position.y -= kDropAtFall;
            tumble->spinX = static_cast<int32_t>(kTumbleSpin * RandomSigned());
            tumble->spinY = static_cast<int32_t>(kTumbleSpin * RandomSigned());
            tumble->spinZ = static_cast<int32_t>(kTumbleSpin * RandomSigned());
        } else if (t < kGoneAt) {
            // The speed is applied before it grows, so the first of the 49 falling frames does not
            // move the block. In all it drops about 235 units.
            w->position.y += tumble->fallSpeed;
            tumble->angleX += tumble->spinX;
            tumble->angleY += tumble->spinY;
            tumble->angleZ += tumble->spinZ;
            tumble->fallSpeed -= kFallAccel;
        } else {
            // The task stays in the bar's table with this mode, since IceBarControl counts gone
            // blocks before it frees them.
            w->mode = kIceBarBlockGone;
            task->display = nullptr;
        }
        ++w->userWord;
    }
    // Registering comes last, after the hit test above, because it clears the hit flag. A gone
    // block is left out and stops colliding.
    if (w->mode != kIceBarBlockGone) Register(w);
    // Counts frames for the glow. The wrap at 65536 is a whole number of both its 128-frame turn
    // and its 32-frame animation, so it causes no jump.
    w->user1.u = (w->user1.u + 1) & 0xFFFF;
}

void IceBarBlockDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const BlockTumble* tumble = Tumble(task);
    if (tumble == nullptr) return;
    const YorrelMechanismArt& art = GetYorrelMechanismArt();
    SetTexList(GetYorrelArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    hxRotateZ(nullptr, w->angle.z);
    hxRotateX(nullptr, w->angle.x);
    if (w->userByte != 0) {
        const int16_t t = w->userWord;
        const int32_t phase = static_cast<int32_t>(w->value);
        // The block jitters in height and sinks 0.02 a frame, 1.98 by frame 99, which leads
        // smoothly into the fixed 2.0 of the next phase, where the jitter goes sideways.
        if (t < kPuffFrames)
            hxTranslate(nullptr, 0.0f, 0.33f * hxCos(phase) - 0.02f * float(t), 0.0f);
        else if (t < kShakeEnd)
            hxTranslate(nullptr, 0.0f, -2.0f, 0.4f * hxCos(phase));
        else {
            hxRotateY(nullptr, tumble->angleY);
            hxRotateZ(nullptr, tumble->angleZ);
            hxRotateX(nullptr, tumble->angleX);
        }
    }
    LateDrawModelClip(art.barBlock, 0, 1.0f);
    // The block's depth must be read while its matrix is still current. The glow is drawn only
    // when the block is at least 100 ahead of the camera.
    const bool ahead = -hxCurrentMatrix()->m[3][2] >= kGlowAhead;
    hxPopMatrix1();
    if (!ahead || CameraTaskWork == nullptr) return;
    const int32_t frame = static_cast<int32_t>(w->user1.u);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    // Turning by the camera's y and x angles makes the flat sprite face the viewer; the z turn
    // then spins it in its own plane.
    hxRotateY(nullptr, CameraTaskWork->angle.y);
    hxRotateX(nullptr, CameraTaskWork->angle.x);
    hxRotateZ(nullptr, kGlowTurn * frame);
    hxScale(nullptr, kGlowScale, kGlowScale, kGlowScale);
    // Blend modes and material colour are shared draw state, so they are set again after the
    // sprite to keep them off later draws.
    SetBlendMode(0, 8);
    SetBlendMode(1, 10);
    SetMaterialARGB(0.2f, 1.0f, 1.0f, 1.0f);
    LateDrawSprite3D(art.glow, (frame / 4) % kSpriteFrames, kSpriteMode, kGlowLateFlags);
    ResetMaterialColor();
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    hxPopMatrix1();
}

// Only position, turn and size are filled in; the exec sets the rest on its first run, for which
// mode must start at 0. The point is copied, so it may be a local of the caller.
void FlashSpriteCreate(const VECTOR* point, int32_t turn, float scale) {
    Task* task = CreateTask(kTaskFlagTaskWork, kFlashLevel, FlashSpriteExec);
    if (task == nullptr) return;
    TaskWork* w = task->work;
    w->position = *point;
    w->angle.z = turn;
    w->scale.x = scale;
}

void FlashSpriteExec(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kFlashStart:
        w->user1.f = 1.0f;
        w->user0.f = 0.0f;
        task->display = FlashSpriteDisplay;
        w->mode = kFlashRunning;
        break;
    case kFlashRunning:
        // From 0 by 0.5 a run, frame 7.0 is reached after 14 runs and held during the fade.
        w->user0.f += kFlashFrameStep;
        if (w->user0.f >= kFlashLastFrame) {
            w->user0.f = kFlashLastFrame;
            w->mode = kFlashFading;
            w->userWord = 0;
        }
        break;
    case kFlashFading:
        // The fade never goes below nothing (a negative alpha would darken the additive sprite).
        w->user1.f = std::max(0.0f, 1.0f - kFlashFade * float(w->userWord));
        if (++w->userWord >= kFlashFadeFrames) w->mode = kFlashDone;
        break;
    default:
        DestroyTask(task);
        return;
    }
    FlashSpriteDisplay(task);
}

void FlashSpriteDisplay(Task* task) {
    // Before the first exec run alpha and frame are not set, so nothing is drawn in the start
    // mode.
    if (DrawsSkipped() || CameraTaskWork == nullptr || task->work->mode == kFlashStart) return;
    const TaskWork* w = task->work;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, CameraTaskWork->angle.y);
    hxRotateX(nullptr, CameraTaskWork->angle.x);
    hxRotateZ(nullptr, w->angle.z);
    hxScale(nullptr, w->scale.x, w->scale.x, w->scale.x);
    SetBlendMode(0, 8);
    SetBlendMode(1, 10);
    SetMaterialARGB(w->user1.f, 1.0f, 1.0f, 1.0f);
    // The half steps are rounded to whole sprite frames, halves upwards: 0.5 and 1.0 both show
    // frame 1, and the highest is 7.
    LateDrawSprite3D(GetYorrelMechanismArt().flash, static_cast<int32_t>(std::lround(w->user0.f)),
                     kSpriteMode, 0);
    ResetMaterialColor();
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    hxPopMatrix1();
}
