/*
 * Runs four families of city door as per-frame state machines built the same way: a load routine
 * resets the work, builds the collision and, if that succeeds, installs the exec and display
 * routines. The exec first lets the range check end the frame, then advances the state in mode and
 * the door value in user0.f, places and registers the collision from that value, and draws.
 * Collision and drawing both derive from user0.f, so they have to come after the state step. Story
 * flags decide whether the gated doors start locked; the player's position or touch drives the
 * rest.
 */
#include "fields/city/cityshopdoors.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "collision/hitquery.h"
#include "content/citydoors.h"
#include "fields/fieldshape.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "lib3d/types.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"

#include <cmath>

namespace {

constexpr uint32_t kKind = 4;
constexpr int32_t kDoorSound = 530;
// Angles count 0x10000 to the full turn, so this is 90 degrees and the 2 * kQuarterTurn used for
// mirrored leaves is 180.
constexpr int32_t kQuarterTurn = 0x4000;
constexpr int32_t kTorvo = 0, kKipo = 2, kBrudo = 3, kLirra = 5, kQ408 = 6, kDunmo = 7;
// 35 steps of 0.2 reach 7 (and 0 again) only within the rounding of single precision.
constexpr float kStepSlack = 0.001f;

bool Flag(int32_t n) {
    return GetEventFlag(n) != 0;
}

// The flag alone does not tell who touched the door, so the last partner's kind must also be 0.
// Both pointers are tested before they are followed.
bool TouchedByPlayer(TaskWork* w) {
    return (w->flags & CollisionWorkTouched) != 0 && w->collision != nullptr &&
           w->collision->lastPartner != nullptr && w->collision->lastPartner->kind == 0;
}

void ClearTouch(TaskWork* w) {
    w->flags = static_cast<uint16_t>(w->flags & ~CollisionWorkTouched);
}

// Player 1's offset from the door along the door's local x and z.
void PlayerLocal(const TaskWork* w, float* x, float* z) {
    VECTOR p{};
    GetPlayerHistory(0, 0, &p, nullptr);
    const float dx = p.x - w->position.x, dz = p.z - w->position.z;
    // Turns the world offset back by the door's angle. For a door at 0x4000 the cosine is 0 and
    // the sine 1, so a player 10 along world x comes out at local x 0, z 10.
    const float c = hxCos(w->angle.y), s = hxSin(w->angle.y);
    *x = c * dx - s * dz;
    *z = s * dx + c * dz;
}

// Leaves one matrix pushed, so the caller has to pop it once when its drawing is done.
void PushPlaced(const TaskWork* w) {
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
}

// ---- Sliding doors ----

constexpr float kSlideStep = 0.2f;
// Indexed by door id, from SlideWzb to SlideKart; an id past the table takes the first entry.
constexpr float kSlideRadius[4] = {20.0f, 30.0f, 15.0f, 20.0f};
// Shapes 0 and 1 are the leaves. Shapes 2 to 4, the block across the doorway and its two posts,
// are created only where HasDoorway holds.
constexpr int32_t kLeaves = 2, kSlideDoorway = 2, kSlideShapes = 5;
// The three sizes act as half extents: a leaf centred at 6.875 with 6.875 along the slide covers 0
// to 13.75, so two shut leaves meet at 0.
constexpr CollisionShape SlideBox(VECTOR at, float a, float b, float c) {
    return CollisionShape{0, ShapeBox, 0x77, 0xE0, 0, at, a, b, c, 0, {0, 0, 0}};
}
constexpr CollisionShape SlidePost(VECTOR at) {
    return CollisionShape{0, ShapeCylinder, 0x77, 0xE0, 0, at, 5.0f, 15.5f, 0.0f, 0, {0, 0, 0}};
}
// Leaves along local z (the park doors) and along local x (the kart door).
const CollisionShape kParkShapes[kSlideShapes] = {
    SlideBox({0.0f, 15.5f, 6.875f}, 1.0f, 15.5f, 6.875f),
    SlideBox({0.0f, 15.5f, -6.875f}, 1.0f, 15.5f, 6.875f), SlideBox({0.0f, 15.5f, 0.0f}, 1.0f, 15.5f, 13.75f),
    SlidePost({0.0f, 15.5f, 27.5f}), SlidePost({0.0f, 15.5f, -27.5f})};
const CollisionShape kKartShapes[kSlideShapes] = {
    SlideBox({6.875f, 15.5f, 0.0f}, 6.875f, 15.5f, 0.5f),
    SlideBox({-6.875f, 15.5f, 0.0f}, 6.875f, 15.5f, 0.5f), SlideBox({0.0f, 15.5f, 0.0f}, 13.75f, 15.5f, 1.0f),
    SlidePost({27.5f, 15.5f, 0.0f}), SlidePost({-27.5f, 15.5f, 0.0f})};

bool HasDoorway(int32_t which) {
    return which == SlideWzin || which == SlideKart;
}

// Any other character number gives -1, which SlidingDoorWorks tests before it reads a flag.
int32_t KartDoorFlag(int32_t character) {
    switch (character) {
    case kTorvo:
        return 138;
    case kKipo:
        return 200;
    case kBrudo:
        return 262;
    case kLirra:
        return 325;
    case kQ408:
        return 388;
    case kDunmo:
        return 451;
    default:
        return -1;
    }
}

// Where there is a doorway, its shapes and the leaves get opposite switches: while shut, one block
// and two posts stand in for the leaves, and once the door moves the leaves take over. Doors
// without a doorway keep both leaves switched on in every state.
void SlideCollision(TaskWork* w) {
    const bool closed = w->mode == kSlideClosed || w->mode == kSlideLocked;
    const bool doorway = HasDoorway(w->id);
    for (int32_t n = 0; n < kLeaves; ++n)
        SwitchFieldShape(w, n, !(closed && doorway));
    for (int32_t n = kSlideDoorway; doorway && n < kSlideShapes; ++n)
        SwitchFieldShape(w, n, closed);
    const float s = SlidingLeafOffset(w->user0.f);
    for (int32_t n = 0; n < kLeaves; ++n) {
        CollisionShape* shape = GetCollisionShape(w, n);
        if (shape == nullptr) continue;
        const float at = n == 0 ? s : -s;
        if (w->id == SlideKart)
            shape->offset.x = at;
        else
            shape->offset.z = at;
    }
    RegisterCollision(w);
}

void SlideDraw(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    ACTION* action = GetCitySlidingDoorAction();
    if (action == nullptr) return;
    SetLevelTexList();
    PushPlaced(w);
    if (w->id != SlideKart) hxRotateY(nullptr, kQuarterTurn); // the park doors slide along local z
    DrawActionSortedEx(action, w->user0.f, 0, 0);
    hxPopMatrix1();
}

void SlideLoad(Task* task, int32_t which) {
    TaskWork* w = task->work;
    w->id = static_cast<uint8_t>(which);
    w->user0.f = 0.0f;
    w->userByte = 0;
    const bool kart = which == SlideKart;
    if (!MakeFieldCollision(task, kart ? kKartShapes : kParkShapes,
                            HasDoorway(which) ? kSlideShapes : kLeaves, kKind))
        return;
    // The lock is decided for the character in play at load time. A door that fails the test
    // starts locked, and SlidingDoorExec offers a way out of that state to the kart door alone.
    w->mode = SlidingDoorWorks(which, GetPlayerCharacter(0)) != 0 ? kSlideClosed : kSlideLocked;
    task->exec = SlidingDoorExec;
    task->display = SlideDraw;
}

// ---- The swing door ----

constexpr float kSwingStep = 0.2f;
constexpr uint8_t kSwingHold = 90;
const CollisionShape kSwingLeafShape = {0,    ShapeBox, 0x77, 0xE0, 0,        {0.0f, 10.0f, 5.0f},
                                        0.5f, 10.0f,    5.0f, 0,    {0, 0, 0}};

// Frame 7 gives 0x4000, a quarter turn; frame 3.5 gives 0x2000, 45 degrees.
int32_t SwingAngle(float frame) {
    return static_cast<int32_t>(frame * kQuarterTurn / kSlideOpenFrame);
}

// The leaf centre circles the point 5 along local z at a distance of 5, and the box turns by the
// same angle. At angle 0 the centre is at x 0, z 0; after a quarter turn it is at x -5, z 5.
void SwingFollow(TaskWork* w) {
    const int32_t a = SwingAngle(w->user0.f);
    if (CollisionShape* s = GetCollisionShape(w, 0)) {
        s->offset.x = -5.0f * hxSin(a);
        s->offset.z = 5.0f - 5.0f * hxCos(a);
        s->rot.y = a;
    }
    RegisterCollision(w);
}

void SwingDraw(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    SetLevelTexList();
    PushPlaced(w);
    const int32_t a = SwingAngle(w->user0.f);
    if (a != 0) hxRotateY(nullptr, a);
    DrawObjectClip(GetCitySwingLeaf(), 1.0f);
    hxPopMatrix1();
}

// ---- Double swing doors ----

constexpr float kShopSwing = 0.125f, kShopReturn = 0.03125f;
// A hold starts at 75, while a new call lifts the count back to no more than 60, so the 15 counts
// above 60 pass once per full swing.
constexpr uint8_t kShopCountdown = 75, kShopRehold = 60;
constexpr float kShopHeldBack = 0.025f, kShudderScale = 600.0f;
constexpr float kShopAngle = 29127.0f / 2.0f; // 80 degrees per unit of the door value
// Distance from a leaf's hinge to its centre, SHOP1 first. The hinges stand at twice this on
// either side of the door's middle.
constexpr float kShopK[2] = {7.5f, 8.875f};
constexpr int32_t kShopSound[2] = {529, 528};
constexpr float kShop2Radius = 20.0f;
constexpr int32_t kShop2Doorway = 2, kShop2Shapes = 5;
constexpr uint32_t kShopLandFlags = 0x68000001u, kShopNodeFlags = 0x34u;
const CollisionShape kShopShapes[kShop2Shapes] = {
    SlideBox({0.0f, 13.75f, 7.5f}, 1.0f, 13.75f, 7.5f), SlideBox({0.0f, 13.75f, -7.5f}, 1.0f, 13.75f, 7.5f),
    SlideBox({0.0f, 30.0f, 0.0f}, 1.0f, 30.0f, 20.0f), SlidePost({0.0f, 15.5f, 20.0f}),
    SlidePost({0.0f, 15.5f, -20.0f})};

bool Shop2(const TaskWork* w) {
    return w->id == 1;
}

// SHOP1: touched by a player; SHOP2: an egg on the stand and a player within 20.
bool ShopCalled(TaskWork* w) {
    if (!Shop2(w)) return TouchedByPlayer(w);
    // The egg flag matters during the hold too: once it is cleared, the count runs out and the
    // doors return even with a player close by.
    return Flag(kEggFlag) && IsPlayerInSphere(&w->position, kShop2Radius) != 0;
}

void ShopFollow(TaskWork* w) {
    const float k = kShopK[Shop2(w) ? 1 : 0];
    // The door value is 1 at rest: the leaves turn by the value's distance from rest.
    const int32_t a = static_cast<int32_t>((w->user0.f - 1.0f) * kShopAngle);
    // Position of the second leaf's centre; the first takes the same x and the opposite z. For
    // SHOP1 (k = 7.5) that is x 0, z -7.5 at rest, and about x -7.39, z -13.70 at door value 2,
    // where the turn is 80 degrees.
    const float x = -k * hxSin(a), z = k * hxCos(a) - 2.0f * k;
    if (CollisionShape* s = GetCollisionShape(w, 0)) {
        s->offset.x = x;
        s->offset.z = -z;
        s->rot.y = a;
    }
    if (CollisionShape* s = GetCollisionShape(w, 1)) {
        s->offset.x = x;
        s->offset.z = z;
        s->rot.y = -a;
    }
    if (Shop2(w)) {
        // At rest the land node is active and both leaf shapes are off; while the leaves move, the
        // land is inactive and the shapes follow them. Changing one side without the other would
        // leave both or neither in force.
        const bool rest = w->mode == kShopRest;
        SwitchFieldShape(w, 0, !rest);
        SwitchFieldShape(w, 1, !rest);
        SwitchFieldShape(w, kShop2Doorway, false);
        if (rest)
            w->flags |= kTaskWorkLandActive;
        else
            w->flags = static_cast<uint16_t>(w->flags & ~kTaskWorkLandActive);
    }
    RegisterCollision(w);
}

void ShopDraw(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const float k = kShopK[Shop2(w) ? 1 : 0];
    const int32_t a = static_cast<int32_t>((w->user0.f - 1.0f) * kShopAngle);
    SetLevelTexList();
    PushPlaced(w);
    for (int32_t n = 0; n < 2; ++n) {
        // Each leaf gets its own matrix on top of the door's, so the second starts from the door's
        // placement and not from the first leaf's hinge.
        hxPushCurrentMatrix();
        hxTranslate(nullptr, 0.0f, 0.0f, n == 0 ? 2.0f * k : -2.0f * k);
        // One leaf model serves both sides: the half turn faces it the other way for the second
        // hinge, and the negated angle mirrors the swing.
        if (n == 1) hxRotateY(nullptr, 2 * kQuarterTurn);
        const int32_t turn = n == 0 ? a : -a;
        if (turn != 0) hxRotateY(nullptr, turn);
        DrawObjectClip(GetCityShopLeaf(), 1.0f);
        hxPopMatrix1();
    }
    hxPopMatrix1();
}

void ShopLoad(Task* task, uint8_t which) {
    TaskWork* w = task->work;
    w->id = which;
    w->user0.f = 1.0f;
    w->scale.x = 1.0f;
    w->userByte = 0;
    w->mode = kShopRest;
    w->user1.p = nullptr;
    if (!MakeFieldCollision(task, kShopShapes, which == 1 ? kShop2Shapes : 2, kKind)) return;
    if (which == 1) {
        OBJECT* land = AddObjectDynamicLand(GetCityShopLeaf(), task, kShopLandFlags);
        // The node can come back null; it is then left unfilled and user1.p stays null.
        if (land != nullptr) {
            land->flags = kShopNodeFlags;
            land->scl = {1.0f, 1.0f, 1.0f};
        }
        w->user1.p = land;
    }
    task->exec = ShopDoorExec;
    task->display = ShopDraw;
}

// A player at local x of 0 or more gives direction +1, so the door value climbs to 2 and the leaf
// centres move towards negative x, away from that player. The direction stays in scale.x for the
// hold and the return.
void ShopSwingStart(TaskWork* w) {
    float x = 0.0f, z = 0.0f;
    PlayerLocal(w, &x, &z);
    w->scale.x = x >= 0.0f ? 1.0f : -1.0f;
    w->mode = kShopSwinging;
}

// ---- The station gate ----

constexpr float kGateSpeed = 0.02f;
constexpr float kGateRadius = 15.0f, kGateHalfHeight = 20.0f;
constexpr uint8_t kGateHold = 30;
constexpr float kGateAngle = 21845.0f; // 120 degrees at full swing
// Shape 0 is the wall across the shut gate, 1 and 2 the posts, 3 and 4 the moving leaves, 5 and 6
// the fixed panels beside them, and 7 the strip above.
constexpr int32_t kGateShapes = 8, kGateWall = 0, kGateLeafA = 3, kGateLeafB = 4;
const CollisionShape kGateShapeTable[kGateShapes] = {
    SlideBox({0.0f, 30.0f, 0.0f}, 55.0f, 30.0f, 2.0f),
    {0, ShapeCylinder, 0x77, 0xE0, 0, {55.0f, 30.0f, 0.0f}, 5.0f, 30.0f, 0.0f, 0, {0, 0, 0}},
    {0, ShapeCylinder, 0x77, 0xE0, 0, {-55.0f, 30.0f, 0.0f}, 5.0f, 30.0f, 0.0f, 0, {0, 0, 0}},
    SlideBox({8.0f, 15.0f, 0.0f}, 10.0f, 15.0f, 0.5f),
    SlideBox({-8.0f, 15.0f, 0.0f}, 10.0f, 15.0f, 0.5f),
    SlideBox({35.5f, 15.0f, 0.0f}, 19.0f, 15.0f, 0.5f),
    SlideBox({-35.5f, 15.0f, 0.0f}, 19.0f, 15.0f, 0.5f),
    SlideBox({0.0f, 40.5f, 0.0f}, 55.0f, 10.5f, 0.5f)};

bool InGateCylinder(const TaskWork* w) {
    return IsPlayerInCylinder(&w->position, kGateRadius, kGateHalfHeight) != 0;
}

// While shut, shapes 0 to 2 are on; otherwise 1 to 7 are. The posts stay in both cases, and the
// wall gives way to the leaves, side panels and top strip.
void GateCollision(TaskWork* w) {
    const bool shut = w->mode == kGateClosed || w->mode == kGateLocked;
    for (int32_t n = 0; n < kGateShapes; ++n)
        SwitchFieldShape(w, n, shut ? n <= 2 : n != kGateWall);
    // The leaf shapes are off while shut, so they need no placing then. Otherwise each centre
    // circles its hinge at x 16 or -16 at a distance of 8: at 120 degrees the first is at x 20, z
    // about 6.93.
    if (!shut) {
        const int32_t a = static_cast<int32_t>(w->user0.f * kGateAngle);
        const float c = hxCos(a), s = hxSin(a);
        if (CollisionShape* leaf = GetCollisionShape(w, kGateLeafA)) {
            leaf->offset = {16.0f - 8.0f * c, leaf->offset.y, 8.0f * s};
            leaf->rot.y = a;
        }
        if (CollisionShape* leaf = GetCollisionShape(w, kGateLeafB)) {
            leaf->offset = {8.0f * c - 16.0f, leaf->offset.y, 8.0f * s};
            leaf->rot.y = -a;
        }
    }
    RegisterCollision(w);
}

void GateDraw(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const int32_t a = static_cast<int32_t>(w->user0.f * kGateAngle);
    SetLevelTexList();
    PushPlaced(w);
    DrawObjectClip(GetCityGateFrame(), 1.0f);
    // Each leaf hinged at its post side: the first at x = -16 turned by -a, the second at +16 by +a.
    for (int32_t n = 0; n < 2; ++n) {
        hxPushCurrentMatrix();
        hxTranslate(nullptr, n == 0 ? -16.0f : 16.0f, 0.0f, 0.0f);
        if (n == 1) hxRotateY(nullptr, 2 * kQuarterTurn);
        const int32_t turn = n == 0 ? -a : a;
        if (turn != 0) hxRotateY(nullptr, turn);
        DrawObjectClip(GetCityGateLeaf(), 1.0f);
        hxPopMatrix1();
    }
    hxPopMatrix1();
}

} // namespace

// ---- Sliding doors ----

float SlidingLeafOffset(float frame) {
    // Runs from 6.875 at frame 0 to 20.625 at frame 7, a travel of 13.75, which is one leaf's full
    // width.
    return frame * 13.75f / kSlideOpenFrame + 6.875f;
}

int32_t SlidingDoorWorks(int32_t which, int32_t character) {
    switch (which) {
    case SlideWzin:
        // For these three characters the door is locked just between two story flags: with 169 set
        // and 170 clear the result is 0, with neither or both set it is 1. Other characters get 0.
        if (character == kTorvo) return !(Flag(169) && !Flag(170)) ? 1 : 0;
        if (character == kLirra) return !(Flag(342) && !Flag(343)) ? 1 : 0;
        if (character == kDunmo) return !(Flag(471) && !Flag(472)) ? 1 : 0;
        return 0;
    case SlideKart: {
        const int32_t flag = KartDoorFlag(character);
        return flag >= 0 && Flag(flag) ? 1 : 0;
    }
    default:
        return 1;
    }
}

void WzbDoorLoad(Task* task) {
    SlideLoad(task, SlideWzb);
}

void WzaDoorLoad(Task* task) {
    SlideLoad(task, SlideWza);
}

void WzinDoorLoad(Task* task) {
    SlideLoad(task, SlideWzin);
}

void KartDoorLoad(Task* task) {
    SlideLoad(task, SlideKart);
}

void SlidingDoorExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    const float r = kSlideRadius[w->id < 4 ? w->id : 0];
    const bool near = IsPlayerInSphere(&w->position, r) != 0;
    float& f = w->user0.f;
    switch (w->mode) {
    case kSlideLocked:
        // The kart door tests its flag on each locked frame, so it unlocks in place and can open
        // from the next frame on. A locked WZIN door stays as it was loaded.
        if (w->id == SlideKart && SlidingDoorWorks(SlideKart, GetPlayerCharacter(0)) != 0)
            w->mode = kSlideClosed;
        break;
    case kSlideClosed:
        if (near) {
            w->mode = kSlideOpening;
            PlaySE(kDoorSound, w, 0, 0);
        }
        break;
    case kSlideOpening:
        f += kSlideStep;
        if (f >= kSlideOpenFrame - kStepSlack) {
            f = kSlideOpenFrame;
            w->userByte = kSlideHold;
            w->mode = kSlideOpen;
        }
        break;
    case kSlideOpen:
        // The hold runs down from 90 whether or not a player is near. Once it is 0, the door
        // closes on the first frame with nobody inside the radius.
        if (w->userByte != 0) {
            --w->userByte;
        } else if (!near) {
            w->mode = kSlideClosing;
            PlaySE(kDoorSound, w, 0, 0);
        }
        break;
    case kSlideClosing:
        // Reopens from the frame already reached and without a second sound: turned back at frame
        // 3, the door needs 20 more steps of 0.2.
        if (near) {
            w->mode = kSlideOpening;
        } else {
            f -= kSlideStep;
            if (f <= kStepSlack) {
                f = 0.0f;
                w->mode = kSlideClosed;
            }
        }
        break;
    default:
        break;
    }
    SlideCollision(w);
    SlideDraw(task);
}

// ---- The swing door ----

void SwingDoorLoad(Task* task) {
    TaskWork* w = task->work;
    w->user0.f = 0.0f;
    w->userByte = 0;
    w->mode = kSwingClosed;
    if (!MakeFieldCollision(task, &kSwingLeafShape, 1, kKind)) return;
    task->exec = SwingDoorExec;
    task->display = SwingDraw;
}

void SwingDoorExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    float& f = w->user0.f;
    // In any other act the state and the hold count stand still, but the leaf still registers its
    // collision and is drawn at its present angle.
    if ((GetGameState().act & 0xFF) == kSwingDoorAct) {
        switch (w->mode) {
        case kSwingClosed:
            if (TouchedByPlayer(w)) {
                ClearTouch(w);
                w->mode = kSwingOpening;
            }
            break;
        case kSwingOpening:
            f += kSwingStep;
            if (f >= kSlideOpenFrame - kStepSlack) {
                f = kSlideOpenFrame;
                w->userByte = kSwingHold;
                w->mode = kSwingHeld;
            }
            break;
        case kSwingHeld:
            // This door does not wait for the player to leave: after 90 frames it starts to close,
            // and a touch during closing sends it back to opening from where it is.
            if (w->userByte > 0) --w->userByte;
            if (w->userByte == 0) w->mode = kSwingClosing;
            break;
        case kSwingClosing:
            if (TouchedByPlayer(w)) {
                ClearTouch(w);
                w->mode = kSwingOpening;
                break;
            }
            f -= kSwingStep;
            if (f <= kStepSlack) {
                f = 0.0f;
                w->mode = kSwingClosed;
            }
            break;
        default:
            break;
        }
    }
    SwingFollow(w);
    SwingDraw(task);
}

// ---- Double swing doors ----

void Shop1DoorLoad(Task* task) {
    ShopLoad(task, 0);
}

void Shop2DoorLoad(Task* task) {
    ShopLoad(task, 1);
}

void ShopDoorExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    float& x = w->user0.f;
    const float d = w->scale.x;
    const int32_t sound = kShopSound[Shop2(w) ? 1 : 0];
    switch (w->mode) {
    case kShopRest:
        if (ShopCalled(w)) ShopSwingStart(w);
        break;
    case kShopSwinging:
        // Steps of 0.125 are exact in binary, so a swing from rest takes 8 frames and lands on 0
        // or 2 with no slack needed. The clamp serves swings resumed from an in-between value
        // during the return.
        x += d * kShopSwing;
        if (x <= 0.0f || x >= 2.0f) {
            x = x <= 0.0f ? 0.0f : 2.0f;
            PlaySE(sound, w, 0, 0);
            w->userByte = kShopCountdown;
            w->mode = kShopHeld;
        }
        break;
    case kShopHeld: {
        // While someone keeps calling, the count is lifted to 60 and drops to 59 on each frame, so
        // the doors stay open and the shudder is not replayed.
        if (w->userByte < kShopRehold && ShopCalled(w)) w->userByte = kShopRehold;
        if (w->userByte > 0) --w->userByte;
        // The first held frame counts 75 down to 74, so j is 14 and x is 1 + d * 0.9983. The next
        // has j 13, odd and so negated, which gives 1 + d * 0.9533. From count 60 down j is 0.
        int32_t j = w->userByte - kShopRehold;
        if (j < 0) j = 0;
        if ((j & 1) != 0) j = -j;
        // A small shudder during the first 15 frames, then held just short of full swing.
        x = 1.0f + d * (1.0f - kShopHeldBack + static_cast<float>(j) / kShudderScale);
        if (w->userByte == 0) w->mode = kShopReturning;
        break;
    }
    case kShopReturning:
        // Swings out again in the stored direction; the player's side is read only when a swing
        // starts from rest.
        if (ShopCalled(w)) {
            w->mode = kShopSwinging;
            break;
        }
        x -= d * kShopReturn;
        // The value nears 1 from above when d is +1 and from below when it is -1, so the test
        // needs the direction. From the held 1.975 the return takes 32 steps of 0.03125.
        if ((d > 0.0f && x <= 1.0f) || (d < 0.0f && x >= 1.0f)) {
            x = 1.0f;
            w->mode = kShopRest;
            PlaySE(sound, w, 0, 0);
        }
        break;
    default:
        break;
    }
    // Done on every frame in every state, before the collision is registered again, so an old
    // touch cannot start a swing later.
    ClearTouch(w);
    ShopFollow(w);
    ShopDraw(task);
}

// ---- The station gate ----

int32_t StationGateFlag(int32_t character) {
    switch (character) {
    case kTorvo:
        return 130;
    case kKipo:
        return 202;
    case kBrudo:
        return 264;
    case kLirra:
        return 326;
    case kQ408:
        return 386;
    case kDunmo:
        return 452;
    default:
        return -1;
    }
}

void StationGateLoad(Task* task) {
    TaskWork* w = task->work;
    w->user0.f = 0.0f;
    w->user1.f = 0.0f;
    w->userByte = 0;
    if (!MakeFieldCollision(task, kGateShapeTable, kGateShapes, kKind)) return;
    const int32_t flag = StationGateFlag(GetPlayerCharacter(0));
    w->mode = flag >= 0 && Flag(flag) ? kGateClosed : kGateLocked;
    task->exec = StationGateExec;
    task->display = GateDraw;
}

void StationGateExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    float& x = w->user0.f;
    float& v = w->user1.f;
    switch (w->mode) {
    case kGateLocked: {
        const int32_t flag = StationGateFlag(GetPlayerCharacter(0));
        // The gate unlocks in place once the character's flag is set. No state leads back to
        // locked.
        if (flag >= 0 && Flag(flag)) w->mode = kGateClosed;
        break;
    }
    case kGateClosed:
        if (InGateCylinder(w)) {
            float lx = 0.0f, lz = 0.0f;
            PlayerLocal(w, &lx, &lz);
            // A player at negative local z gives a positive speed, and a positive swing value
            // carries the leaves towards positive z, away from that player.
            v = lz < 0.0f ? kGateSpeed : -kGateSpeed;
            w->mode = kGateSwinging;
            PlaySE(kDoorSound, w, 0, 0);
        }
        break;
    case kGateSwinging: {
        const float a = std::fabs(x);
        // Below 0.4 the value moves 0.04 a frame; beyond that it moves 0.016 / a, which is also
        // 0.04 at 0.4 and eases to 0.016 near 1. The test on a also keeps the division away from 0
        // at the start of a swing.
        x += a < 0.4f ? 2.0f * v : 0.8f * v / a;
        if (x > 1.0f || x < -1.0f) {
            x = x > 1.0f ? 1.0f : -1.0f;
            w->userByte = kGateHold;
            w->mode = kGateHeld;
        }
        break;
    }
    case kGateHeld:
        if (w->userByte > 0) --w->userByte;
        if (w->userByte == 0) w->mode = GateOpen;
        break;
    case GateOpen:
        if (!InGateCylinder(w)) {
            w->mode = GateClosing;
            PlaySE(kDoorSound, w, 0, 0);
        }
        break;
    case GateClosing:
        // The speed keeps its sign, so the gate opens again to the same side, from the value it
        // has reached and without a sound.
        if (InGateCylinder(w)) {
            w->mode = kGateSwinging;
            break;
        }
        // Closing runs at an even 0.02 a frame, about 50 frames from full swing. The sign of v
        // tells from which side 0 is approached.
        x -= v;
        if ((v > 0.0f && x <= 0.0f) || (v < 0.0f && x >= 0.0f)) {
            x = 0.0f;
            w->mode = kGateClosed;
        }
        break;
    default:
        break;
    }
    GateCollision(w);
    GateDraw(task);
}
