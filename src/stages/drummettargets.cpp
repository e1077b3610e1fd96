/*
 * Runs the targets as small task trees: a pop-up stand owns a figure task, while a rolling target
 * owns a board task that owns a figure. Each step the parent updates its own motion first and then
 * runs its children, so a figure follows the placement just worked out. A destroyed figure reports
 * back by writing its owner's mode and setting the done bit. Figures have no display routine; the
 * owner finds its figure by exec function and draws it. The shared work fields change meaning with
 * the kind of task, so check the kind before reusing one.
 */
#include "stages/drummettargets.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/drummet.h"
#include "content/effectsprites.h"
#include "enemies/enemy.h"
#include "gameheap.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/explosions.h"
#include "objects/spritepool.h"
#include "objects/timebonus.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stageclear.h"
#include "stages/drummet.h"
#include "stages/levelstate.h"
#include "sysroutines.h"
#include "task.h"

#include <cmath>

namespace {

constexpr uint32_t kStandKind = 4, kFigureKind = 2;
constexpr int32_t kStandSound = 283, kRailSound = 284, kHitSound = 285;
constexpr int32_t kSoundFrames = 120, kRailSoundFrames = 400;
constexpr int32_t kOpenFrames = 7, kRiseFrames = 12;
constexpr float kLidStep = 0.12857142f, kRiseStep = 2.5f;
// With 65536 units to a turn this gives 64 frames a turn, for the lamp's spin and for the sway
// phase.
constexpr int32_t kSpinStep = 0x400;
constexpr float kRailStep = 0.5f;
// Wheel turns per unit of travel: one turn each 26.7 units, the circumference of a wheel of radius
// 4.25.
constexpr float kWheelFactor = 0.037448227f;
// Full amplitude sways 8192 units, or 45 degrees; the decay leaves about 53 percent of it after
// one 64-frame swing.
constexpr float kSwayDecay = 0.99f, kSwayScale = 8192.0f;
constexpr int32_t kFigureFallTurn = 0x38E;
constexpr float kFigureFallGravity = 0.027222222f;
constexpr int32_t kFigureFallFrames = 120;
constexpr float kBurstRate = 0.4f, kBurstScale = 0.8f;
constexpr VECTOR kBurstOffset{-4.5f, -10.0f, 5.0f};
// As 16-bit angles the two agree: subtracting 0x4000 for the figure's collision is the same turn
// as adding 0xC000 when it is drawn.
constexpr int32_t kBoardFigureTurn = 0x4000, kBoardDrawTurn = 0xC000;
constexpr int32_t kFigureFlags = kTaskFlagTaskWork | kTaskFlagMotionWork;
constexpr int32_t kBurstType = 0;
// The knock-off pairs of the board's figure, by hit.
constexpr int32_t kKnockOff[2][2] = {{3, 7}, {5, 8}};
// The node array is allocated at this size while Collect stops at the figure's entry in
// kDrummetFigureNodes, so no entry there may exceed it.
constexpr int32_t kMaxNodes = 11;

// Per-node draw codes: 0 none, 1 lid scale, 2 rise, 3 the figure, 4 the wheel turn.
constexpr uint8_t kStandCodes[8] = {0, 1, 1, 2, 0, 3, 0, 0};
// No code 3 here: BoardDisplay draws the figure itself after the tree, because it needs an extra
// turn and double scale.
constexpr uint8_t kBoardCodes[4] = {0, 0, 4, 0};
constexpr VECTOR kStandLamp{0.0f, 36.5f, -6.5f}, kBoardLamp{9.1f, 15.5f, -0.018f};
constexpr float kLampColour[4] = {0.4f, 1.0f, 0.2f, 0.4f};

const CollisionShape kStandShape{0,    ShapeTube, 0x77,  0,    0,        {-0.5f, 5.0f, -0.5f},
                                 8.0f, 5.0f,      12.5f, 0.0f, {0, 0, 0}};
const CollisionShape kFigureShape{0,    ShapeCapsule, 0, 0x20, 0x600,    {0.0f, 0.0f, 3.0f},
                                  5.0f, 6.0f,         0, 0.0f, {0, 0, 0}};

// One piece of a figure, flattened out of the model tree so that it can fall on its own. The
// position is relative to the figure, not the world, and the timer counts the frames left to fall.
struct FigureNode {
    MODEL* model;
    VECTOR position;
    VECTOR velocity;
    ANGLE3 angles;
    uint8_t state;
    int32_t timer;
};

// Owner kinds of a figure (its id).
enum : uint8_t { kOwnerStand = 0, kOwnerBoard = 1 };

// Stand work: rise in user0, lid scale in user1, the lamp's spin in value, the counter in userWord, the
// figure choice in id. Rolling work: fraction in user0, sway amplitude in user1, sway phase in value, the
// sway angle in angle.z, the countdown in userWord; the rail length in scale x. Board work: the wheel angle
// in angle.x, the sway angle in angle.z, the lamp's spin in value, its figure choice in id. Figure work:
// hits in userByte, owner kind in id, node count in value, node array in user0.

int32_t Rand3() {
    // Truncation gives 0, 1 or 2 while the unit stays below 1; CreateFigure turns any other choice
    // into 0.
    return static_cast<int32_t>(StageRandomUnit() * 3.0f);
}

// Fills the node array from the figure's tree, walked from the identity.
void Collect(OBJECT* node, VECTOR at, FigureNode* out, int32_t* n, int32_t max) {
    // Numbers the nodes parent first, then children, then siblings. kKnockOff picks its pieces by
    // these numbers, so another walking order would drop other parts.
    for (; node != nullptr && *n < max; node = node->sibling) {
        // Only offsets add up; a parent's angles do not turn its children's positions.
        const VECTOR p{at.x + node->pos.x, at.y + node->pos.y, at.z + node->pos.z};
        FigureNode& f = out[(*n)++];
        // The velocity waits unused until the piece falls. It points outward from the figure's
        // origin with an extra push toward negative z: a piece at (0, 10, 0) leaves at (0, 3, -1).
        f = FigureNode{node->model,         p, {0.3f * p.x, 0.3f * p.y, 0.3f * p.z - 1.0f}, node->ang,
                       kFigureNodeAttached, 0};
        Collect(node->child, p, out, n, max);
    }
}

FigureNode* Nodes(const TaskWork* w) {
    return static_cast<FigureNode*>(w->user0.p);
}

Task* Owner(const Task* figure) {
    return figure->parent;
}

// The task whose done bit a destroyed figure sets: the stand, or the board's rolling target.
Task* StatusOwner(const Task* figure) {
    // The board is created by code, so the done bit belongs one level up, on the rolling target
    // whose RollingTargetInit reads it back.
    Task* owner = Owner(figure);
    if (owner == nullptr) return nullptr;
    return figure->work->id == kOwnerBoard ? owner->parent : owner;
}

void FigureFree(Task* task) {
    TaskWork* w = task->work;
    if (w == nullptr) return;
    GameFree(w->user0.p);
    w->user0.p = nullptr;
}

void StartFalling(FigureNode& n) {
    // The last hit calls this for all pieces; without the check, those knocked off earlier would
    // restart their timers or reappear.
    if (n.state != kFigureNodeAttached) return;
    n.state = kFigureNodeFalling;
    n.timer = kFigureFallFrames;
}

// A hit this frame by a partner whose shape attribute is 0 or 1.
bool TakeHit(TaskWork* w) {
    if ((w->flags & CollisionWorkDamaged) == 0 || w->collision == nullptr) return false;
    const CollisionInfo* info = w->collision;
    bool counted = false;
    // Bounded by both numbers, so a hit count above the slot count cannot read past the array.
    for (int32_t i = 0; i < info->hitCount && i < kCollisionHitSlots; ++i) {
        const CollisionHit& h = info->hits[i];
        if (h.partner == nullptr || h.partner->collision == nullptr) continue;
        const CollisionInfo* p = h.partner->collision;
        if (h.partnerShape < p->shapeCount && p->shapes[h.partnerShape].attr <= 1) counted = true;
    }
    // The flag is cleared only for a counted hit; damage from partners with higher attributes
    // leaves it set.
    if (counted) w->flags &= static_cast<uint16_t>(~CollisionWorkDamaged);
    return counted;
}

void DrawFigureParts(const TaskWork* figure) {
    const FigureNode* nodes = Nodes(figure);
    if (nodes == nullptr) return;
    for (uint32_t i = 0; i < figure->value; ++i) {
        const FigureNode& n = nodes[i];
        if (n.state == kFigureNodeGone || n.model == nullptr) continue;
        hxPushCurrentMatrix();
        // The sway turns about the figure's origin, so it must come before the translation.
        // Falling pieces skip it and no longer swing with the board.
        if (n.state == kFigureNodeAttached && figure->angle.z != 0) hxRotateZ(nullptr, figure->angle.z);
        hxTranslateV(nullptr, &n.position);
        hxRotateXYZ(nullptr, n.angles.x, n.angles.y, n.angles.z);
        DrawModel(n.model);
        hxPopMatrix1();
    }
}

// Draws a tree node by node with the codes' routines.
void DrawTree(const Task* task, const OBJECT* node, const uint8_t* codes, int32_t codeCount,
              int32_t* counter) {
    for (; node != nullptr; node = node->sibling) {
        // The counter is shared through the recursion and also counts nodes without a model, so a
        // node added to the tree shifts the codes of those after it.
        const int32_t index = (*counter)++;
        const uint8_t code = index < codeCount ? codes[index] : 0;
        const TaskWork* w = task->work;
        hxPushCurrentMatrix();
        hxTranslateV(nullptr, &node->pos);
        switch (code) {
        case 1:
            // The children are drawn inside this matrix, so a code's scale, rise or turn carries
            // down to them.
            hxScale(nullptr, 1.0f, 1.0f, w->user1.f);
            break;
        case 2:
            hxTranslate(nullptr, 0.0f, w->user0.f, 0.0f);
            break;
        case 3:
            if (const Task* figure = GetTargetFigure(task)) DrawFigureParts(figure->work);
            break;
        case 4:
            hxRotateX(nullptr, w->angle.x);
            break;
        default:
            break;
        }
        if (node->model != nullptr) DrawModelClip(node->model, 1.0f);
        DrawTree(task, node->child, codes, codeCount, counter);
        hxPopMatrix1();
    }
}

void DrawTargetLamp(const TaskWork* w, const VECTOR& offset, int32_t spin) {
    // The glare takes a world position, so the offset is turned about Y by hand. At angle 0x4000
    // the board's offset (9.1, 15.5, -0.018) becomes about (-0.018, 15.5, -9.1).
    const float c = hxCos(w->angle.y), s = hxSin(w->angle.y);
    const VECTOR at{w->position.x + offset.x * c + offset.z * s, w->position.y + offset.y,
                    w->position.z - offset.x * s + offset.z * c};
    const int32_t turn = w->angle.y + spin;
    const VECTOR dir{hxSin(turn), 0.0f, hxCos(turn)};
    DrawLightGlare(&at, &dir, 1.0f, kLampColour);
}

void CreateFigure(Task* owner, uint8_t ownerKind, int32_t choice) {
    Task* figure = CreateChildTask(kFigureFlags, FigureExec, owner);
    if (figure == nullptr) return;
    TaskWork* w = figure->work;
    w->position = owner->work->position;
    w->angle = owner->work->angle;
    w->id = ownerKind;
    if (InitEnemyWork(figure) == nullptr) return;
    // Works on a copy, because the board's figure needs the radius and height doubled to match its
    // double-size drawing.
    CollisionShape shape = kFigureShape;
    if (ownerKind == kOwnerBoard) {
        w->angle.y -= kBoardFigureTurn;
        shape.a *= 2.0f;
        shape.b *= 2.0f;
        w->userByte = 3;
    } else {
        w->angle.x = w->angle.z = 0;
        w->userByte = 1;
    }
    CreateCollision(figure, &shape, 1, kFigureKind);
    const int32_t f = choice >= 0 && choice < 3 ? choice : 0;
    auto* nodes = static_cast<FigureNode*>(GameCalloc(size_t(kMaxNodes), sizeof(FigureNode)));
    if (nodes != nullptr) {
        int32_t n = 0;
        Collect(GetDrummetArt().figures[f], {0.0f, 0.0f, 0.0f}, nodes, &n, kDrummetFigureNodes[f]);
        w->value = static_cast<uint32_t>(n);
    }
    // A failed allocation stores null: the figure can still be hit and destroyed, but it draws
    // nothing and has no pieces to drop.
    w->user0.p = nodes;
    figure->display = nullptr;
    figure->destructor = FigureFree;
}

void BurstUpdate(SpriteTask* burst, SpritePool* pool) {
    // A missing pool or type counts as zero frames, which frees the burst on its first update.
    const int32_t count = pool != nullptr && pool->type != nullptr ? pool->type->frameCount : 0;
    const int32_t index = static_cast<int32_t>(burst->framePosition);
    if (index >= count) {
        // The frame is held at the last valid index before the sprite is released.
        burst->frame = static_cast<int16_t>(count > 0 ? count - 1 : 0);
        FreeSpriteTask(burst);
        return;
    }
    burst->frame = static_cast<int16_t>(index);
    // Two or three updates for each frame: positions 0, 0.4 and 0.8 show frame 0, then 1.2 and 1.6
    // show frame 1.
    burst->framePosition += kBurstRate;
}

void StandDisplay(Task* task) {
    PopUpTargetDisplay(task);
}

// Installed as the destructor, so a target removed in mid-run does not leave the rail sound
// playing.
void RollingStopSound(Task*) {
    StopSE(kRailSound);
}

void BoardDisplay(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped()) return;
    const DrummetArt& art = GetDrummetArt();
    SetTexList(art.objectTexList);
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    int32_t counter = 0;
    DrawTree(task, art.boardTree, kBoardCodes, 4, &counter);
    // This also finds a figure that is falling apart, so the pieces stay visible after the board
    // is marked destroyed.
    if (const Task* figure = GetTargetFigure(task)) {
        hxRotateY(nullptr, kBoardDrawTurn);
        hxScale(nullptr, 2.0f, 2.0f, 2.0f);
        DrawFigureParts(figure->work);
    }
    hxPopMatrix1();
    if (w->mode != kBoardDestroyed) DrawTargetLamp(w, kBoardLamp, static_cast<int32_t>(w->value));
}

void PlaceBoard(Task* rolling, const VECTOR& p, Task* board, int32_t wheel, int32_t sway) {
    if (board == nullptr) return;
    // The rail learns of the destruction here and acts on it in its next step, when RollingRail
    // sees kRailDestroyed. The board stays where it was.
    if (board->work->mode == kBoardDestroyed) {
        rolling->work->mode = kRailDestroyed;
        return;
    }
    board->work->position = p;
    board->work->angle.x = wheel;
    board->work->angle.y = rolling->work->angle.y;
    // The sway is what DrawFigureParts applies to attached pieces; the position moves the figure's
    // collision along with the board.
    if (Task* figure = GetTargetFigure(board)) {
        figure->work->angle.z = sway;
        figure->work->position = p;
    }
}

// Cycles through out, turn back, back and turn out, with the fraction kept within 0..1. On a rail
// of length 100 each frame adds 0.005, about 200 frames one way.
void RollingRail(Task* task) {
    TaskWork* w = task->work;
    float& f = w->user0.f;
    float& a = w->user1.f;
    const int32_t s = static_cast<int32_t>(w->value & 0xFFFF);
    // A zero or negative length would divide by zero or run the fraction the wrong way.
    const float length = w->scale.x > 0.0f ? w->scale.x : 1.0f;
    switch (w->mode) {
    case kRailOut:
        f += kRailStep / length;
        if (f > 1.0f) {
            StopSE(kRailSound);
            f = 1.0f;
            w->mode = kRailTurnBack;
        }
        break;
    case kRailTurnBack:
        // Waits for the sway phase to pass just above zero, where the sine is small, so resetting
        // the amplitude to 1 causes no large jump. The window must stay wider than kSpinStep or
        // the phase could step over it.
        if (s > 0 && s < 0x800) {
            PlaySEFollowTimed(kRailSound, task, 1, 0, kRailSoundFrames, w);
            a = 1.0f;
            w->mode = kRailBack;
        }
        break;
    case kRailBack:
        f -= kRailStep / length;
        if (f < 0.0f) {
            StopSE(kRailSound);
            f = 0.0f;
            w->mode = kRailTurnOut;
        }
        break;
    case kRailTurnOut:
        // The same wait half a turn later, where the sine is again near zero but heading negative.
        if (s > 0x8000 && s < 0x8800) {
            PlaySEFollowTimed(kRailSound, task, 1, 0, kRailSoundFrames, w);
            a = 1.0f;
            w->mode = kRailOut;
        }
        break;
    case kRailDestroyed:
        w->userWord = kTargetClearFrames;
        StopSE(kRailSound);
        // From the next step the countdown replaces the rail motion; returning here also leaves
        // the sway angle as it is.
        task->exec = TargetClearCountdown;
        return;
    default:
        break;
    }
    w->value = (w->value + kSpinStep) & 0xFFFF;
    // The mask wraps a negative sway into a 16-bit angle: at full amplitude phase 0x4000 gives
    // 0x2000, and phase 0xC000 gives 0xE000.
    w->angle.z = static_cast<int32_t>(a * hxSin(static_cast<int32_t>(w->value)) * kSwayScale) & 0xFFFF;
    a *= kSwayDecay;
}

void FixedDraw(Task* task) {
    const TaskWork* w = task->work;
    const OBJECT* base = GetDrummetArt().fixedTarget;
    if (DrawsSkipped() || base == nullptr) return;
    SetTexList(GetDrummetArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    if (base->model != nullptr) DrawModelClip(base->model, 1.0f);
    // Draws the root and its direct children only; deeper nodes would not appear.
    for (const OBJECT* part = base->child; part != nullptr; part = part->sibling) {
        hxPushCurrentMatrix();
        hxTranslateV(nullptr, &part->pos);
        if (part->model != nullptr) DrawModelClip(part->model, 1.0f);
        hxPopMatrix1();
    }
    hxPopMatrix1();
}

} // namespace

int32_t PopUpTargetFigure(float parameter) {
    if (parameter >= 1.0f && parameter < 4.0f) return static_cast<int32_t>(parameter) - 1;
    return Rand3();
}

// Both exec functions must be accepted, since the figure switches to FigureFall when destroyed and
// still has to be drawn.
Task* GetTargetFigure(const Task* owner) {
    if (owner == nullptr) return nullptr;
    for (Task* c = owner->child; c != nullptr; c = c->next)
        if (c->exec == FigureExec || c->exec == FigureFall) return c;
    return nullptr;
}

int32_t GetFigureHits(const Task* figure) {
    return figure != nullptr && figure->work != nullptr ? figure->work->userByte : 0;
}

void PopUpTargetInit(Task* task) {
    TaskWork* w = task->work;
    CreateCollision(task, &kStandShape, 1, kStandKind);
    task->display = StandDisplay;
    task->exec = PopUpTargetExec;
    // A stand destroyed earlier starts open, fully raised and without a figure, and
    // kTargetStandEmpty keeps its lamp off.
    if (IsObjectStatusDone(task) != 0) {
        w->mode = kTargetStandEmpty;
        w->user0.f = kStandRiseTop;
        w->user1.f = kStandLidOpen;
        return;
    }
    w->mode = kTargetStandClosed;
    w->user0.f = 0.0f;
    w->user1.f = 1.0f;
    if (w->scale.x < 0.1f) w->scale.x = kStandDefaultRange;
    w->id = static_cast<uint8_t>(PopUpTargetFigure(w->scale.y));
    CreateFigure(task, kOwnerStand, w->id);
}

void PopUpTargetExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    switch (w->mode) {
    case kTargetStandClosed: {
        const TaskWork* p = PlayerTaskWorks[0];
        if (p == nullptr) break;
        const float dx = p->position.x - w->position.x, dy = p->position.y - w->position.y,
                    dz = p->position.z - w->position.z;
        // The full 3D distance counts, so a player far above or below does not open the stand.
        if (std::sqrt(dx * dx + dy * dy + dz * dz) < w->scale.x) {
            w->mode = kTargetStandOpening;
            w->userWord = kOpenFrames;
        }
        break;
    }
    case kTargetStandOpening:
        w->user1.f -= kLidStep;
        if (--w->userWord <= 0) {
            w->userWord = kRiseFrames;
            PlaySEFollow(kStandSound, nullptr, 0, 0, kSoundFrames, w);
            w->mode = kTargetStandRising;
        }
        break;
    case kTargetStandRising:
        w->user0.f += kRiseStep;
        // If the figure is broken while still rising, it sets kTargetStandEmpty and the stand
        // stays at the height it had reached.
        if (--w->userWord <= 0) w->mode = kTargetStandUp;
        break;
    case kTargetStandUp:
        w->value = (w->value + kSpinStep) & 0xFFFF;
        break;
    default:
        break;
    }
    // Registered in all modes, so the stand remains an obstacle when closed or empty.
    RegisterCollision(w);
    PopUpTargetDisplay(task);
    RunChildTasks(task);
}

void PopUpTargetDisplay(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped()) return;
    SetTexList(GetDrummetArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    hxRotateY(nullptr, w->angle.y);
    // Y before Z here means a point is turned by Z first and then Y; FigureExec repeats that order
    // to keep the collision on the drawn figure.
    hxRotateZ(nullptr, w->angle.z);
    int32_t counter = 0;
    DrawTree(task, GetDrummetArt().standTree, kStandCodes, 8, &counter);
    hxPopMatrix1();
    if (w->mode == kTargetStandUp) DrawTargetLamp(w, kStandLamp, static_cast<int32_t>(w->value));
}

void RollingTargetInit(Task* task) {
    TaskWork* w = task->work;
    w->mode = kRailOut;
    w->user0.f = 0.0f;
    w->user1.f = 0.0f;
    w->angle.z = 0;
    task->display = nullptr;
    task->destructor = RollingStopSound;
    task->exec = RollingTargetExec;
    // RollingTargetExec takes the task's first child as the board, so nothing else should be
    // created under this task ahead of it.
    Task* board = CreateChildTask(kTaskFlagTaskWork, TargetBoardExec, task);
    if (board == nullptr) return;
    // Must be set before CreateFigure, which copies the owner's position and angle.
    board->work->position = w->position;
    board->work->angle.y = w->angle.y;
    board->display = BoardDisplay;
    // With the done bit set the board starts destroyed and without a figure, and PlaceBoard leads
    // it into the same countdown as a fresh hit.
    if (IsObjectStatusDone(task) != 0) {
        board->work->mode = kBoardDestroyed;
    } else {
        board->work->mode = kBoardLive;
        CreateFigure(board, kOwnerBoard, 0);
    }
}

void RollingTargetExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    RollingRail(task);
    // RollingRail has just handed over to the countdown, so the board is not moved again, but its
    // children still run and the pieces keep falling.
    if (task->exec != RollingTargetExec) {
        RunChildTasks(task);
        return;
    }
    VECTOR p;
    RailPoint(task, w->user0.f, &p);
    // Derived from the distance travelled, so the wheel turns back on the return. At fraction 0.5
    // of a 100-unit rail it is 1.872 turns, or 122710 units.
    const int32_t wheel = static_cast<int32_t>(w->scale.x * w->user0.f * kWheelFactor * 65536.0f);
    // Before the children run, so the board draws at this frame's place.
    PlaceBoard(task, p, task->child, wheel, w->angle.z);
    RunChildTasks(task);
}

void TargetClearCountdown(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    // Reaching zero starts the clear once, as the counter then fails the test above zero. While a
    // mission clear runs the count stands still.
    if (IsMissionClearing() == 0 && w->userWord > 0 && --w->userWord == 0) BeginStageClear();
    RunChildTasks(task);
}

// Angle 0 runs along positive z and 0x4000 along positive x, at constant height. The fraction is
// not clamped here.
void RailPoint(const Task* target, float fraction, VECTOR* out) {
    const TaskWork* w = target->work;
    const float d = w->scale.x * fraction;
    out->x = w->position.x + d * hxSin(w->angle.y);
    out->y = w->position.y;
    out->z = w->position.z + d * hxCos(w->angle.y);
}

void TargetBoardExec(Task* task) {
    TaskWork* w = task->work;
    w->value = (w->value + kSpinStep) & 0xFFFF;
    RunChildTasks(task);
    BoardDisplay(task);
}

// A counted hit is handled first and ends the step, so the figure is not registered for collision
// in that frame. Otherwise it moves with its owner, advances loose pieces and registers again.
void FigureExec(Task* task) {
    TaskWork* w = task->work;
    Task* owner = Owner(task);
    if (owner == nullptr) return;
    if (TakeHit(w)) {
        PlaySEFollow(kHitSound, nullptr, 0, 0, kSoundFrames, w);
        const VECTOR at{w->position.x + kBurstOffset.x, w->position.y + kBurstOffset.y,
                        w->position.z + kBurstOffset.z};
        CreateTargetBurst(&at, kBurstScale);
        if (w->userByte > 0) --w->userByte;
        FigureNode* nodes = Nodes(w);
        if (w->userByte > 0) {
            // A board figure starts with 3 hits: 2 left gives row 0 (pieces 3 and 7), 1 left gives
            // row 1 (pieces 5 and 8).
            const int32_t hit = 2 - w->userByte; // 0 after the first hit of three, 1 after the second
            if (nodes != nullptr && hit >= 0 && hit < 2)
                for (int32_t n : kKnockOff[hit])
                    if (n < static_cast<int32_t>(w->value)) StartFalling(nodes[n]);
            // The early return below skips the usual call, so loose pieces are advanced here.
            FigureFall(task);
        } else {
            owner->work->mode = w->id == kOwnerBoard ? uint8_t{kBoardDestroyed} : uint8_t{kTargetStandEmpty};
            // With FigureFall as its exec the task takes no more hits and frees itself when the
            // last piece is gone.
            task->exec = FigureFall;
            if (nodes != nullptr)
                for (uint32_t i = 0; i < w->value; ++i)
                    StartFalling(nodes[i]);
            // The marker is tested here because it is released further down; after that the hit
            // could no longer be counted.
            if (task->secondWorkKind == kSecondWorkEnemy && task->enemyWork != nullptr &&
                task->enemyWork->lockOnMarker != nullptr)
                AddHitCount();
            if (Task* status = StatusOwner(task)) SetObjectStatusDone(status);
        }
        ReleaseLockOnMarker(task);
        return;
    }
    if (w->id == kOwnerStand) {
        // Behind a closed or opening lid the figure is not registered, so it cannot be hit before
        // the rise begins.
        if (owner->work->mode < kTargetStandRising) return;
        const TaskWork* o = owner->work;
        // (0, rise - 10, 3) turned by the stand's z and then y angle.
        const float ly = o->user0.f - 10.0f, lz = 3.0f;
        const float cz = hxCos(o->angle.z), sz = hxSin(o->angle.z);
        const float x1 = -ly * sz, y1 = ly * cz;
        const float cy = hxCos(o->angle.y), sy = hxSin(o->angle.y);
        w->position = {o->position.x + x1 * cy + lz * sy, o->position.y + y1,
                       o->position.z - x1 * sy + lz * cy};
    }
    FigureFall(task);
    RegisterCollision(w);
}

// Serves as the exec of a destroyed figure and as a helper for a live one that has lost pieces.
// Attached pieces keep the task alive.
void FigureFall(Task* task) {
    TaskWork* w = task->work;
    FigureNode* nodes = Nodes(w);
    if (nodes == nullptr) {
        // A live figure without nodes must survive this call, so it is freed only once destroyed.
        if (task->exec == FigureFall) FreeTask(task);
        return;
    }
    bool allGone = true;
    for (uint32_t i = 0; i < w->value; ++i) {
        FigureNode& n = nodes[i];
        if (n.state == kFigureNodeFalling) {
            n.position.x += n.velocity.x;
            n.position.y += n.velocity.y;
            n.position.z += n.velocity.z;
            n.angles.z += kFigureFallTurn;
            // Lowered after the move, so the first step uses the full launch velocity. Over 120
            // frames gravity adds a drop of about 194 units.
            n.velocity.y -= kFigureFallGravity;
            if (--n.timer <= 0) n.state = kFigureNodeGone;
        }
        if (n.state != kFigureNodeGone) allGone = false;
    }
    if (allGone) FreeTask(task);
}

void FixedTargetInit(Task* task) {
    const CollisionShape box = kStandShape;
    CreateCollision(task, &box, 1, kStandKind);
    task->exec = FixedTargetExec;
    task->display = FixedTargetExec;
}

// Exec and display at once: drawing and collision registration happen in the same call.
void FixedTargetExec(Task* task) {
    if (DrawsSkipped()) return;
    if (CheckRangeOut(task) != 0) return;
    FixedDraw(task);
    RegisterCollision(task->work);
}

void CreateTargetBurst(const VECTOR* position, float scale) {
    SpritePoolDesc* const* list = GetLevelSpritePoolList(kDrummetLevel);
    // The level's list, its entry and the loaded handle can each be absent; the burst is then left
    // out and the hit still counts.
    if (list == nullptr || list[kBurstType] == nullptr || list[kBurstType]->handle == nullptr) return;
    SpriteTask* burst = CreateSpriteTask(list[kBurstType]->handle, BurstUpdate);
    if (burst == nullptr) return;
    burst->position = *position;
    burst->scale = scale;
    burst->angle = 0;
    burst->framePosition = 0.0f;
    burst->frame = 0;
    burst->alpha = burst->red = burst->green = burst->blue = 1.0f;
}
