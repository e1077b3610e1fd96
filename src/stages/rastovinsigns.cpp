/*
 * Runs two breakable pieces of street scenery, a tank and a sign board, each of which takes three
 * hits from character 3. TankExec and SignBoardExec are mode machines: the first frame builds
 * collision and child parts, a hit starts an eight-frame shake, and the third hit breaks the
 * object. The parent keeps state flags and shake offsets in its own work, and the parts read them
 * there when RunChildTasks runs them, so the mode step has to come first in a frame. Parts draw
 * themselves and, once their flag is set, fall with a velocity kept in their third work.
 */
#include "stages/rastovinsigns.h"

#include "characters/hunt.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/rastovin.h"
#include "content/rastovinstreet.h"
#include "fenwold/display.h"
#include "gamedraw.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/explosions.h"
#include "objects/placedobject.h"
#include "objects/spriteeffects.h"
#include "player/player.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/rastovinstreetkit.h"
#include "stages/topplerocks.h"
#include "task.h"
#include "taskmode.h"

#include <cmath>

namespace {

constexpr uint32_t kKind = 4;
constexpr int32_t kHunter = 3;
constexpr uint16_t kHunterMask = 8; // character 3's bit for the tint
constexpr int32_t kDepthLessEqual = 3, kDepthLess = 1;
constexpr uint8_t kShakeEnd = 8;
// Factors for shake frames 0 to 7, applied to the distance from the player: with the object 10
// units from the player along x, frame 3 shifts it by 2.5.
const float kShake[kShakeEnd] = {0.1f, 0.2f, 0.2f, 0.25f, 0.25f, 0.2f, 0.2f, 0.1f};

CollisionShape Shape(uint8_t form, VECTOR at, float a, float b, float c, uint8_t damage, uint32_t flags) {
    return CollisionShape{0, form, 0x77, damage, flags, at, a, b, c, 0.0f, {0, 0, 0}};
}

// A hit by character 3: the damage contact, on the object's shape 0, from a partner of character 3.
bool HitByHunter(const TaskWork* w) {
    // The collision pointer may be null, so it is tested before the hit list is read. The loop
    // also stops at kCollisionHitSlots, so a larger hitCount cannot carry it past that many
    // entries.
    if ((w->flags & CollisionWorkDamaged) == 0 || w->collision == nullptr) return false;
    const CollisionInfo* info = w->collision;
    for (int32_t i = 0; i < info->hitCount && i < kCollisionHitSlots; ++i) {
        const TaskWork* partner = info->hits[i].partner;
        if (info->hits[i].ownShape == 0 && partner != nullptr && CharacterIdOf(partner) == kHunter)
            return true;
    }
    return false;
}

// The shake offsets of a frame (the object-to-player offset times the table's factor) into user0/user1.
void ShakeOffsets(TaskWork* w, uint8_t frame) {
    const TaskWork* p = PlayerTaskWorks[0];
    const float f = frame < kShakeEnd ? kShake[frame] : 0.0f;
    // Object minus player, so the shift points away from player 0. Without a player, or past the
    // end of the table, both offsets become zero.
    w->user0.f = p != nullptr ? f * (w->position.x - p->position.x) : 0.0f;
    w->user1.f = p != nullptr ? f * (w->position.z - p->position.z) : 0.0f;
}

// A part of a tank or sign: user0 its model tree, scale its draw scale, value its part kind, mode 0 idle
// and 1 flying or falling, the velocity in the first three words of its third work.
VECTOR Velocity(const Task* part) {
    // The part must have been created with kTaskFlagWork3, as AddPart and AddSignPart do, because
    // work3 is read directly.
    const TaskWord* v = part->work3->block[0].words;
    return {v[0].f, v[1].f, v[2].f};
}

void SetVelocity(Task* part, const VECTOR& v) {
    TaskWord* words = part->work3->block[0].words;
    words[0].f = v.x;
    words[1].f = v.y;
    words[2].f = v.z;
}

void DrawPart(const TaskWork* w, const OBJECT* tree, float dx, float dz, bool tint, bool late = false) {
    // Leaves before any draw state is touched; from here on, the depth compare and the tint are
    // changed and must be put back at the end, or later draws would inherit them.
    if (DrawsSkipped() || tree == nullptr) return;
    SetDefaultDepthCompare(kDepthLessEqual);
    ResetDepthCompare();
    if (tint) SetColorIfPlayerNear(w, kHunterMask);
    SetTexList(GetRastovinObjectArt().list);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x + dx, w->position.y, w->position.z + dz);
    RotateAnglesZXY(&w->angle);
    hxScale(nullptr, w->scale.x, w->scale.y, w->scale.z);
    if (late)
        LateDrawObject(tree, 0);
    else
        DrawObject(tree);
    hxPopMatrix1();
    if (tint) ResetStreetColour();
    SetDefaultDepthCompare(kDepthLess);
    ResetDepthCompare();
}

// Tanks. Work: mode, userByte the shake frame, subMode the state flags, angle z the hunt piece.
enum : uint8_t { kTankSetup = 0, kTankReady = 1, kTankShaking = 2, kTankDents = 3, kTankDestroyed = 4 };
// The low three bits name the type and are written as 1 << type, so type 2 gives 4. The others
// record progress: the end of the first shake sets kTankHitOnce, of the second kTankHitTwice, of
// the third kTankGone.
enum : uint8_t {
    kTankTypeA = 1,
    kTankTypeB = 2,
    kTankTypeC = 4,
    kTankShakingFlag = 8,
    kTankHitOnce = 0x10,
    kTankHitTwice = 0x20,
    kTankGone = 0x40
};
constexpr int32_t kSoundTankHit = 111;
// The kind decides how a part ends: the cap is destroyed once kTankHitOnce is set, the body stays
// and keeps drawing, and the side, top and dents fly off once kTankGone is set.
enum : uint32_t { kPartBody, kPartCap, kPartSide, kPartTop, kPartDent };

int32_t TankType(const TaskWork* w) {
    // The placed scale x is a type code, not a size: 5 gives type 0, 15 type 1 and 25 type 2.
    // Parts get their own draw scale in AddPart.
    return w->scale.x < 10.0f ? 0 : w->scale.x < 20.0f ? 1 : 2;
}

// Replaces the tank's collision, freeing the old one first. The order of the shapes matters, since
// HitByHunter counts contacts on shape 0 alone. The stump gets a single shape with damage byte
// 0xEC, a whole tank two or three with 0xE0.
void TankCollision(Task* task, int32_t type, bool stump) {
    FreeCollision(task->work);
    if (stump) {
        const CollisionShape s[3] = {
            Shape(ShapeCylinder, {0.0f, 2.5f, 0.0f}, 5.0f, 2.5f, 0.0f, 0xEC, 0x2000),
            Shape(ShapeCylinder, {0.0f, 3.25f, 0.0f}, 6.75f, 3.25f, 0.0f, 0xEC, 0x2000),
            Shape(ShapeCylinder, {0.0f, 1.74f, 0.0f}, 4.58f, 1.74f, 0.0f, 0xEC, 0x2000)};
        CreateCollision(task, &s[type], 1, kKind);
        return;
    }
    constexpr uint32_t f = 0x2400;
    switch (type) {
    case 0: {
        const CollisionShape s[2] = {Shape(ShapeCylinder, {0.0f, 8.12f, 0.0f}, 5.0f, 8.12f, 0.0f, 0xE0, f),
                                     Shape(ShapeCylinder, {0.0f, 9.0f, 0.0f}, 2.0f, 9.0f, 0.0f, 0xE0, f)};
        CreateCollision(task, s, 2, kKind);
        break;
    }
    case 1: {
        const CollisionShape s[2] = {Shape(ShapeSphere, {0.0f, 11.0f, 0.0f}, 9.0f, 0.0f, 0.0f, 0xE0, f),
                                     Shape(ShapeCylinder, {0.0f, 3.25f, 0.0f}, 6.75f, 3.25f, 0.0f, 0xE0, f)};
        CreateCollision(task, s, 2, kKind);
        break;
    }
    default: {
        const CollisionShape s[3] = {Shape(ShapeCylinder, {0.0f, 9.75f, 0.0f}, 6.0f, 9.75f, 0.0f, 0xE0, f),
                                     Shape(ShapeCylinder, {0.0f, 10.5f, 0.0f}, 3.0f, 10.5f, 0.0f, 0xE0, f),
                                     Shape(ShapeCylinder, {8.0f, 6.5f, 0.0f}, 0.8f, 6.5f, 0.0f, 0xE0, f)};
        CreateCollision(task, s, 3, kKind);
        break;
    }
    }
}

// A part thrown off by the blast: a random velocity on its first frame, then spinning and falling.
void TankPartFly(Task* task) {
    TaskWork* w = task->work;
    // The mode test makes the random start happen once. The upward speed begins between 0.4 and
    // 1.4 and loses 0.06 before each move, so a part starting at 0.4 rises 0.34 on its first frame
    // and is sinking by the seventh.
    if (w->mode == kTaskSetUp) {
        w->mode = kTaskRunning;
        SetVelocity(task, {StreetRandom01() - 0.5f, StreetRandom01() + 0.4f, StreetRandom01() - 0.5f});
    }
    if (CheckRangeOut(task)) return;
    w->angle.x += 1280;
    w->angle.y += 1280;
    w->angle.z += 1280;
    VECTOR v = Velocity(task);
    v.y -= 0.06f;
    SetVelocity(task, v);
    w->position = {w->position.x + v.x, w->position.y + v.y, w->position.z + v.z};
}

void TankPartExec(Task* task) {
    TaskWork* w = task->work;
    const Task* tank = task->parent;
    if (tank == nullptr) return;
    const TaskWork* t = tank->work;
    const uint8_t state = t->subMode;
    const auto* tree = static_cast<const OBJECT*>(w->user0.p);
    const uint32_t kind = w->value;
    if (kind == kPartCap && (state & kTankHitOnce) != 0) {
        DestroyTask(task);
        return;
    }
    if (kind == kPartBody) {
        // The body stays in place once the tank is gone. The tint is on in kTankReady, the one
        // mode in which TankExec accepts a hit.
        const bool shaking = (state & kTankShakingFlag) != 0 && (state & kTankGone) == 0;
        DrawPart(w, tree, shaking ? t->user0.f : 0.0f, shaking ? t->user1.f : 0.0f, t->mode == kTankReady);
        return;
    }
    if ((state & kTankGone) != 0 && kind != kPartCap) {
        TankPartFly(task);
        DrawPart(w, tree, 0.0f, 0.0f, false);
        return;
    }
    const bool shaking = (state & kTankShakingFlag) != 0;
    DrawPart(w, tree, shaking ? t->user0.f : 0.0f, shaking ? t->user1.f : 0.0f, t->mode == kTankReady);
}

// Creates a part at an offset turned by the tank's current angles. The world position is computed
// once, so a later change of the tank's angle does not move the part. Its own angle is left to the
// caller, and null comes back when no task could be made.
Task* AddPart(Task* tank, const OBJECT* tree, uint32_t kind, VECTOR offset, float scale = 1.0f) {
    Task* p = CreateChildTask(kTaskFlagTaskWork | kTaskFlagWork3, TankPartExec, tank);
    if (p == nullptr) return nullptr;
    const VECTOR o = TurnByAnglesZXY(offset, tank->work->angle);
    p->work->position = {tank->work->position.x + o.x, tank->work->position.y + o.y,
                         tank->work->position.z + o.z};
    p->work->user0.p = const_cast<OBJECT*>(tree);
    p->work->value = kind;
    p->work->scale = {scale, scale, scale};
    return p;
}

const VECTOR kSides[3] = {{6.0f, 8.0f, 0.0f}, {9.0f, 8.0f, 0.0f}, {-7.0f, 8.0f, 0.0f}};
const VECTOR kDents[3][4] = {
    {{2.0f, 7.0f, 3.0f}, {-3.0f, 12.0f, 3.0f}, {-4.0f, 10.0f, -2.0f}, {4.0f, 12.0f, 0.0f}},
    {{2.0f, 11.0f, 3.0f}, {4.0f, 16.0f, 1.0f}, {0.0f, 11.0f, -5.0f}, {-6.0f, 12.0f, 0.0f}},
    {{-3.0f, 7.0f, 3.0f}, {2.0f, 15.0f, 3.0f}, {4.0f, 9.0f, -2.0f}, {-4.0f, 13.0f, -2.0f}}};

// The direction to player 0 relative to the tank's heading, rounded down to sixths of a turn.
int32_t SixthTowardPlayer(const TaskWork* w) {
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return 0;
    // The 16-bit cast wraps a negative difference into 0 to 65535. The limits lie halfway between
    // sixths and are tested from the top down, which picks the nearest sixth: 5000 gives 0, 6000
    // gives 10922 and 20000 gives 21845.
    const auto a = static_cast<uint16_t>(
        hxRadiansToAngle(std::atan2(p->position.x - w->position.x, p->position.z - w->position.z)) -
        w->angle.y);
    if (a > 60074) return 0;
    if (a > 0xC000) return 54613;
    if (a > 38229) return 43690;
    if (a > 27306) return 0x8000;
    if (a > 0x4000) return 21845;
    if (a > 5461) return 10922;
    return 0;
}

VECTOR PieceAt(const TaskWork* w) {
    return w->position;
}

void TankSetupFrame(Task* task) {
    TaskWork* w = task->work;
    const int32_t type = TankType(w);
    const RastovinStreetArt& art = GetRastovinStreetArt();
    w->subMode = static_cast<uint8_t>(1 << type);
    TankCollision(task, type, false);
    task->destructor = FreeChildTasksStub;
    task->display = nullptr;
    // The parts made here first run on the next frame, because TankExec returns straight after
    // setup.
    AddPart(task, art.tankBody[type], kPartBody, {0.0f, 0.0f, 0.0f});
    AddPart(task, art.tankSide[type], kPartSide, kSides[type]);
    if (type == 2) AddPart(task, art.tankTop, kPartTop, {0.0f, 0.0f, 0.0f}, 0.8f);
    AddPart(task, art.tankCap[type], kPartCap, {0.0f, 0.0f, 0.0f});
    const VECTOR at = PieceAt(w);
    HuntPieceSetPos(w->angle.z, &at);
    w->mode = kTankReady;
}

// Puts a spark midway between the tank and player 0, raised by 5, on each shaking frame: heights 0
// and 10 give 10.
void TankSpark(const TaskWork* w) {
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return;
    const VECTOR mid{(w->position.x + p->position.x) * 0.5f, (w->position.y + p->position.y) * 0.5f + 5.0f,
                     (w->position.z + p->position.z) * 0.5f};
    CreateSparkSprite(&mid, 1.0f);
}

// Sign boards. Work: mode, userByte the shake frame, userWord the flags, user0/user1 the offsets while
// shaking, value the poster's list index.
enum : uint8_t { kSignSetup = 0, kSignReady = 1, kSignShaking = 2, kSignBroken = 5 };
// kSignHitOnce switches to the damaged panel, kSignHitTwice drops the bulbs and kSignGone drops
// the panel.
constexpr int16_t kSignShake = 0x100, kSignHitOnce = 0x200, kSignHitTwice = 0x400, kSignGone = 0x800;
constexpr int32_t kSoundSignHit = 113, kSoundSignBreak = 114;
const VECTOR kBulbs[3] = {{-20.0f, 16.5f, 5.0f}, {0.0f, 16.5f, 5.0f}, {20.0f, 16.5f, 5.0f}};
enum : uint32_t { kSignPartPanel, kSignPartBulb };

// The sign's part: mode 0 waiting, 1 falling; velocity in the third work.
enum : uint8_t { kSignPartWaiting = 0, kSignPartFalling = 1 };
void SignPartExec(Task* task) {
    TaskWork* w = task->work;
    const Task* sign = task->parent;
    if (sign == nullptr) return;
    const TaskWork* s = sign->work;
    const int16_t flags = s->userWord;
    const RastovinStreetArt& art = GetRastovinStreetArt();
    const bool panel = w->value == kSignPartPanel;
    const int16_t falls = panel ? kSignGone : kSignHitTwice;
    // Bulbs and panel wait for different flags, and leaving the waiting mode makes the launch
    // happen once.
    if (w->mode == kSignPartWaiting && (flags & falls) != 0) {
        w->mode = kSignPartFalling;
        const TaskWork* p = PlayerTaskWorks[0];
        // The panel is thrown away from player 0 at a quarter of the distance per frame, so 8
        // units along x give a speed of 2. Bulbs get an upward speed from 0 to 1 and no sideways
        // one.
        if (panel) {
            SetVelocity(task, {p != nullptr ? (w->position.x - p->position.x) * 0.25f : 0.0f,
                               2.0f * (StreetRandom01() + 0.4f),
                               p != nullptr ? (w->position.z - p->position.z) * 0.25f : 0.0f});
        } else {
            SetVelocity(task, {0.0f, StreetRandom01(), 0.0f});
        }
        w->angle = {static_cast<int32_t>(StreetRandom01() * 65536.0f),
                    static_cast<int32_t>(StreetRandom01() * 65536.0f),
                    static_cast<int32_t>(StreetRandom01() * 65536.0f)};
    }
    // Runs on the launch frame too, and gravity comes off before the move: a bulb launched at 0.5
    // first rises 0.4.
    if (w->mode == kSignPartFalling) {
        VECTOR v = Velocity(task);
        v.y -= 0.1f;
        SetVelocity(task, v);
        w->position = {w->position.x + v.x, w->position.y + v.y, w->position.z + v.z};
        if (panel) {
            w->angle.x += 4096;
            w->angle.z += 592;
        } else {
            w->angle.x += 1280;
            w->angle.y += 1280;
            w->angle.z += 640;
        }
    }
    // After the first hit a resting bulb is drawn without the tint, while the panel still gets it
    // in kSignReady.
    if (!panel && w->mode == kSignPartWaiting && (flags & kSignHitOnce) != 0 && (flags & kSignShake) == 0) {
        DrawPart(w, art.signBulb, 0.0f, 0.0f, false); // waits for the second hit
        return;
    }
    const bool shaking = w->mode == kSignPartWaiting && (flags & kSignShake) != 0;
    const OBJECT* tree =
        panel ? ((flags & kSignHitOnce) != 0 ? art.signPanelDamaged : art.signPanel) : art.signBulb;
    if (panel) SetTexList(art.posters[s->value % kSignPosters].list);
    DrawPart(w, tree, shaking ? s->user0.f : 0.0f, shaking ? s->user1.f : 0.0f,
             w->mode == kSignPartWaiting && s->mode == kSignReady, panel);
}

Task* AddSignPart(Task* sign, uint32_t kind, VECTOR offset) {
    Task* p = CreateChildTask(kTaskFlagTaskWork | kTaskFlagWork3, SignPartExec, sign);
    if (p == nullptr) return nullptr;
    const VECTOR o = TurnByAnglesZXY(offset, sign->work->angle);
    p->work->position = {sign->work->position.x + o.x, sign->work->position.y + o.y,
                         sign->work->position.z + o.z};
    p->work->value = kind;
    p->work->scale = {1.0f, 1.0f, 1.0f};
    return p;
}

} // namespace

// The poster list index of a sign's scale x (its 10s, the last list also for 50 and above).
uint32_t SelectSignPoster(const Task* task) {
    // A scale of 27 selects list 2; anything below 10, negative values included, selects list 0.
    const float x = task->work->scale.x;
    if (x < 10.0f) return 0;
    if (x < 20.0f) return 1;
    if (x < 30.0f) return 2;
    if (x < 40.0f) return 3;
    return 4;
}

void TankExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    const VECTOR at = PieceAt(w);
    switch (w->mode) {
    case kTankSetup:
        TankSetupFrame(task);
        return;
    case kTankReady:
        // Hits are looked for in this mode alone, so a contact during a shake or in the dent frame
        // does not count towards the three.
        if (HitByHunter(w)) {
            w->subMode |= kTankShakingFlag;
            w->userByte = 0;
            w->mode = kTankShaking;
            PlaySE(kSoundTankHit, nullptr, 0, 0);
        }
        RegisterCollision(w);
        HuntPieceSetPos(w->angle.z, &at);
        break;
    case kTankShaking:
        HuntPieceSetPos(w->angle.z, &at);
        if ((w->subMode & kTankShakingFlag) != 0) {
            ShakeOffsets(w, w->userByte);
            if (++w->userByte >= kShakeEnd) {
                w->subMode = static_cast<uint8_t>(w->subMode & ~kTankShakingFlag);
                w->user0.f = w->user1.f = 0.0f;
                // The later flag is tested first, because kTankHitOnce stays set after the second
                // hit and would hide the third.
                if ((w->subMode & kTankHitTwice) != 0) {
                    w->mode = kTankDestroyed;
                    // Set before RunChildTasks below, so the loose parts start flying in this same
                    // frame. The piece is collected once, and the destroyed mode no longer updates
                    // its position; the stump stays registered for collision.
                    w->subMode |= kTankGone;
                    CreateExplosion(w->position.x, w->position.y + 5.0f, w->position.z, 1.0f);
                    HuntPieceCollect(w->angle.z, &at);
                    TankCollision(task, TankType(w), true);
                } else if ((w->subMode & kTankHitOnce) != 0) {
                    w->mode = kTankReady;
                    w->subMode |= kTankHitTwice;
                } else {
                    w->mode = kTankDents;
                    w->subMode |= kTankHitOnce;
                }
            }
        }
        TankSpark(w);
        RegisterCollision(w);
        break;
    case kTankDents: {
        w->mode = kTankReady;
        const int32_t type = TankType(w);
        const int32_t turn = SixthTowardPlayer(w);
        const int32_t own = w->angle.y;
        // AddPart reads the tank's angle, so the turn goes in before the loop and comes out after
        // it. For a tank at angle 0 and a player at 20000, the dents are placed and turned by
        // 21845.
        w->angle.y = own + turn; // the pieces turn with the sixth; the tank keeps its angle
        for (const VECTOR& d : kDents[type])
            if (Task* p = AddPart(task, GetRastovinStreetArt().tankDent[type], kPartDent, d))
                p->work->angle = {0, w->angle.y, 0};
        w->angle.y = own;
        RegisterCollision(w);
        HuntPieceSetPos(w->angle.z, &at);
        break;
    }
    default:
        RegisterCollision(w);
        break;
    }
    RunChildTasks(task);
}

void SignBoardExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    switch (w->mode) {
    case kSignSetup: {
        w->mode = kSignReady;
        // Cleared before the parts are added, so their offsets turn by the yaw alone. The position
        // shift below adds up and must stay in this one-time mode: a sign placed at height 0 moves
        // to 15, and its bulbs sit at 31.5.
        w->angle.x = w->angle.z = 0;
        w->position.y += 15.0f;
        w->position.z -= 1.5f;
        w->value = SelectSignPoster(task);
        const CollisionShape s = Shape(ShapeBox, {0.0f, 0.0f, -1.5f}, 25.0f, 15.0f, 1.5f, 0xE0, 0x400);
        CreateCollision(task, &s, 1, kKind);
        task->destructor = FreeChildTasksStub;
        AddSignPart(task, kSignPartPanel, {0.0f, 0.0f, 0.0f});
        for (const VECTOR& b : kBulbs)
            AddSignPart(task, kSignPartBulb, b);
        return;
    }
    case kSignReady:
        w->userByte = 0;
        // The first ready frame after a shake clears kSignShake and does not look for a hit.
        if ((w->userWord & (kSignShake | kSignGone)) != 0) {
            w->userWord = static_cast<int16_t>(w->userWord & ~kSignShake);
        } else if (HitByHunter(w)) {
            if ((w->userWord & kSignHitTwice) != 0) {
                w->mode = kSignBroken;
                w->userWord |= kSignGone;
                PlaySE(kSoundSignBreak, nullptr, 0, 0);
            } else {
                w->mode = kSignShaking;
                w->userWord |= kSignShake;
                w->userWord |= (w->userWord & kSignHitOnce) != 0 ? kSignHitTwice : kSignHitOnce;
                PlaySE(kSoundSignHit, nullptr, 0, 0);
            }
        }
        RegisterCollision(w);
        break;
    case kSignShaking:
        ShakeOffsets(w, w->userByte);
        if (++w->userByte >= kShakeEnd) {
            w->mode = kSignReady;
            w->user0.f = w->user1.f = 0.0f;
        }
        RegisterCollision(w);
        break;
    // kSignBroken ends up here: the collision is no longer registered, but the children still run,
    // so the panel goes on falling.
    default:
        break;
    }
    RunChildTasks(task);
}
