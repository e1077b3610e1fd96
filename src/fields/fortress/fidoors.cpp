/*
 * Runs five fittings of the fortress as task routines: floor switch, shutter door, hammer switch,
 * egg door and batten. Each leaves early when CheckRangeOut answers nonzero; otherwise it sets
 * itself up in its first mode and runs on into its normal step in the same call. The floor switch
 * and the shutter door meet only through a link byte among the story event flags, which the switch
 * writes and the door polls. The hammer switch sets an entry of the switch table, which some egg
 * door rules read.
 */
#include "fields/fortress/fidoors.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "event/event.h"
#include "fenwold/debugtext.h"
#include "fields/fieldshape.h"
#include "fields/fortress/fidata.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/spriteeffects.h"
#include "objects/switches.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"

#include <cmath>

namespace {

constexpr uint32_t kCollisionKind = 4;
// The remote press is tested as a bit, while pressed is stored and compared as the whole byte, so
// a byte holding 5 does not open the door.
constexpr uint8_t kLinkPressed = 1, kLinkRemotePress = 4;
constexpr int32_t kNoLink = -1;

// Floor switch.
constexpr float kButtonStep = 0.4f, kButtonBottom = -3.0f, kButtonCentre = 5.0f;
constexpr int32_t kSwitchBase = 27, kSwitchButton = 26;

// Shutter door.
constexpr int32_t kShakeStep = 13107, kShakeEnd = 0x60000;
constexpr float kDoorRise = 0.5f, kDoorTop = 37.0f, kDoorCentre = 25.0f, kDoorShake = 0.5f;
constexpr int32_t kDoorObject = 28, kDoorStartSound = 16, kDoorMoveSound = 15;

// The hammer switch's and the batten's modes: set up on the first frame, then standing.
enum : uint8_t { kFIFittingSetUp = 0, kFIFittingStanding = 1 };

// Hammer switch.
constexpr float kHammerOffHeight = 1.75f, kHammerOnHeight = -1.02f, kHammerButtonDrop = 2.77f;
constexpr int32_t kHammerBase = 31, kHammerButton = 30;
constexpr int32_t kWeightCharacter = 7, kHammerCharacter = 5;

// Egg door.
constexpr float kEggDoorReach = 50.0f, kEggDoorLastFrame = 13.99f;
constexpr int32_t kEggDoorAction = 6;
constexpr int32_t kLeaf = 0, kPostA = 1, kPostB = 2;

// Batten.
constexpr uint16_t kBattenMark = 0x200;

const CollisionShape kSwitchShape =
    FieldShape(ShapeCylinder, {0.0f, 5.0f, 15.0f}, 5.0f, 5.0f, 0.0f, 0x77, 0xE0, ShapeDamageable);
const CollisionShape kDoorShape =
    FieldShape(ShapeBox, {0.0f, 25.0f, 0.0f}, 55.0f, 25.0f, 2.0f, 0x07, 0xE0, 0);
const CollisionShape kHammerShape =
    FieldShape(ShapeCylinder, {0.0f, 1.75f, 0.0f}, 3.54f, 1.75f, 0.0f, 0x77, 0, ShapeDamageable);
const CollisionShape kEggDoorShapes[4] = {
    FieldShape(ShapeBox, {0.0f, 20.0f, 2.0f}, 20.2f, 20.2f, 5.2f, 0x77, 0, 0),
    FieldShape(ShapeBox, {-17.5f, 20.0f, 2.0f}, 2.7f, 20.2f, 5.2f, 0x77, 0, 0),
    FieldShape(ShapeBox, {17.5f, 20.0f, 2.0f}, 2.7f, 20.2f, 5.2f, 0x77, 0, 0),
    FieldShape(ShapeCapsule, {0.0f, 32.0f, 4.0f}, 6.0f, 11.0f, 0.0f, 0x77, 0, 0, {0, 0, 0x4000}),
};
const CollisionShape kBattenShape = FieldShape(ShapeBox, {0.0f, 20.0f, 5.0f}, 16.0f, 10.0f, 2.0f, 0, 0, 0);

// Link work: userWord the link byte number (kNoLink when out of range); user0 the depth or height;
// user1 the shake phase.
int32_t LinkOf(TaskWork* w, const char* name) {
    // The placement carries the link number in the low byte of its x angle; the angle is cleared
    // once read, so that it is not left behind as a rotation.
    const int32_t n = w->angle.x & 0xFF;
    w->angle.x = 0;
    if (kFILinkFirst + n > kFILinkLast) {
        DebugPrintf("%s: link %d lies beyond the visit flags; no link\n", name, static_cast<int>(n));
        return kNoLink;
    }
    return kFILinkFirst + n;
}

uint8_t& LinkByte(int32_t link) {
    return GetStoryProgress().eventFlags[link];
}

void SetShapeHeight(TaskWork* w, float y) {
    if (CollisionShape* s = GetCollisionShape(w, 0)) s->offset.y = y;
}

void DrawAt(const TaskWork* w, float lift, OBJECT* object) {
    if (object == nullptr) return;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y + lift, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawObjectClip(object, 1.0f);
    hxPopMatrix1();
}

void DrawModelAt(const TaskWork* w, float lift, MODEL* model) {
    if (model == nullptr) return;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y + lift, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawModelClip(model, 1.0f);
    hxPopMatrix1();
}

void SwitchDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    SetLevelTexList();
    DrawAt(w, 0.0f, FIObject(kSwitchBase));
    DrawAt(w, w->user0.f, FIObject(kSwitchButton));
}

void DoorDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    SetLevelTexList();
    DrawAt(w, w->user0.f + kDoorShake * hxSin(w->user1.i), FIObject(kDoorObject));
}

// Hammer work: userWord the switch number (-1 none).
void HammerDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const bool on = w->userWord >= 0 && GetSwitchState(w->userWord) != 0;
    SetLevelTexList();
    DrawModelAt(w, 0.0f, FIModel(kHammerBase));
    // The drop of 2.77 equals the shape's move from 1.75 to -1.02, which keeps the drawn button
    // and its collision together.
    DrawModelAt(w, on ? -kHammerButtonDrop : 0.0f, FIModel(kHammerButton));
}

// Egg door work: userByte the variant; user0 the frame.
void EggDoorDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    ACTION* action = FIAction(kEggDoorAction);
    if (action == nullptr) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawAction(action, w->user0.f);
    hxPopMatrix1();
}

// Returns the work itself merely as a non-null sign of success; kind and owner are written only
// then, so callers must test the result before they read either.
const TaskWork* LastPartnerOf(const TaskWork* w, uint32_t* kind, const Task** owner) {
    const CollisionInfo* info = w->collision;
    if (info == nullptr || info->lastPartner == nullptr) return nullptr;
    *kind = info->lastPartner->kind;
    *owner = info->lastPartner->owner;
    return w;
}

int32_t NearestCharacter(const TaskWork* w, float* distance) {
    const int32_t n = GetNearestPlayer(&w->position);
    const TaskWork* p = PlayerTaskWorks[n];
    // Without a player the distance of 1.0e9 fails the egg door's reach test, so a shut door stays
    // shut and an open one closes.
    if (p == nullptr) {
        *distance = 1.0e9f;
        return -1;
    }
    const float dx = p->position.x - w->position.x, dy = p->position.y - w->position.y,
                dz = p->position.z - w->position.z;
    *distance = std::sqrt(dx * dx + dy * dy + dz * dz);
    return GetPlayerTaskCharacter(PlayerTasks[n]);
}

int32_t Player1Character() {
    return PlayerTasks[0] != nullptr ? GetPlayerTaskCharacter(PlayerTasks[0]) : -1;
}

} // namespace

void ObjectJSwitch(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == FISwitchSetUp) {
        w->userWord = static_cast<int16_t>(LinkOf(w, "O JSWITCH"));
        CreateCollision(task, &kSwitchShape, 1, kCollisionKind);
        task->display = SwitchDisplay;
        w->user0.f = 0.0f;
        w->mode = FISwitchUp;
    }
    const int32_t link = w->userWord;
    switch (w->mode) {
    case FISwitchUp: {
        uint32_t kind = 0;
        const Task* owner = nullptr;
        // LastPartnerOf has to stand before the kind test, since it fills kind; the initial 0
        // would otherwise pass as a match.
        const bool stepped = (w->flags & CollisionWorkTouchedAbove) != 0 &&
                             LastPartnerOf(w, &kind, &owner) != nullptr && kind == 0;
        const bool remote = link != kNoLink && (LinkByte(link) & kLinkRemotePress) != 0;
        // Clears just the request bit, so one remote press is taken once and the byte's other bits
        // are kept.
        if (remote) LinkByte(link) = static_cast<uint8_t>(LinkByte(link) & ~kLinkRemotePress);
        if (stepped || remote) w->mode = FISwitchGoingDown;
        break;
    }
    case FISwitchGoingDown:
        w->user0.f -= kButtonStep;
        // With steps of 0.4 the seventh leaves -2.8 and the eighth reaches -3.2, which is clamped
        // to -3; only then is the link byte written, so the door does not react before the button
        // is down.
        if (w->user0.f < kButtonBottom) {
            w->user0.f = kButtonBottom;
            w->mode = FISwitchDown;
            if (link != kNoLink) LinkByte(link) = kLinkPressed;
        }
        break;
    default:
        break;
    }
    SetShapeHeight(w, w->user0.f + kButtonCentre);
    SwitchDisplay(task);
    RegisterCollision(w);
}

void ObjectJDoor(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == FIDoorSetUp) {
        w->userWord = static_cast<int16_t>(LinkOf(w, "O JDOOR"));
        CreateCollision(task, &kDoorShape, 1, kCollisionKind);
        task->display = DoorDisplay;
        w->user0.f = 0.0f;
        w->user1.i = 0;
        w->mode = FIDoorShut;
    }
    const int32_t link = w->userWord;
    switch (w->mode) {
    case FIDoorShut:
        // A door without a link stays shut. One set up while its byte already reads pressed starts
        // to shake in the same call.
        if (link != kNoLink && LinkByte(link) == kLinkPressed) {
            w->mode = FIDoorShaking;
            PlaySE(kDoorStartSound, w, 0, 0);
        }
        break;
    case FIDoorShaking:
        w->user1.i += kShakeStep;
        // The phase grows by 13107 per step up to 393216, so thirty steps give smoke (30 x 13107 =
        // 393210) and the thirty-first resets the phase and starts the rise.
        if (w->user1.i <= kShakeEnd) {
            const VECTOR still{0.0f, 0.0f, 0.0f};
            for (int32_t i = 0; i < 3; ++i) {
                // Spreads the puffs along x around the door: a draw of 16384 gives r = 0.5 and an
                // offset of 0.
                const float r = static_cast<float>(host::rand()) / 32768.0f;
                const VECTOR at{w->position.x + 100.0f * r - 50.0f, w->position.y + 1.0f,
                                w->position.z + 2.0f};
                CreateSmoke(&at, &still, 1.0f);
            }
        } else {
            w->user1.i = 0;
            w->mode = FIDoorRising;
        }
        break;
    case FIDoorRising:
        PlaySETimed(kDoorMoveSound, w, 0, 0, 2);
        w->user0.f += kDoorRise;
        // The test is strict: 74 steps of 0.5 reach 37 exactly, and the 75th is clamped back to 37
        // and ends the rise.
        if (w->user0.f > kDoorTop) {
            w->user0.f = kDoorTop;
            w->mode = FIDoorOpen;
        }
        break;
    default:
        break;
    }
    SetShapeHeight(w, w->user0.f + kDoorCentre);
    DoorDisplay(task);
    RegisterCollision(w);
}

void ObjectHammerSw(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == kFIFittingSetUp) {
        // The switch number comes from the placement's x scale, cut to an integer; a number
        // outside the table leaves userWord at -1, and contacts are then ignored.
        const int32_t n = static_cast<int32_t>(w->scale.x);
        if (n < 0 || n >= kSwitchCount) {
            DebugPrintf("O HAMMERSW: switch %d lies outside the switch table; ignored\n",
                        static_cast<int>(n));
            w->userWord = -1;
        } else {
            w->userWord = static_cast<int16_t>(n);
        }
        CreateCollision(task, &kHammerShape, 1, kCollisionKind);
        task->display = HammerDisplay;
        w->mode = kFIFittingStanding;
    }
    const int32_t n = w->userWord;
    uint32_t kind = 0;
    const Task* owner = nullptr;
    if (n >= 0 && LastPartnerOf(w, &kind, &owner) != nullptr) {
        const int32_t c = GetPlayerTaskCharacter(owner);
        // Character 7 has to touch it from above and character 5 has to damage it. The state is
        // set here and not cleared, so leaving the button does not raise it.
        const bool weight = (w->flags & CollisionWorkTouchedAbove) != 0 && c == kWeightCharacter;
        const bool blow = (w->flags & CollisionWorkDamaged) != 0 && c == kHammerCharacter;
        if (weight || blow) SetSwitchState(n, 1);
    }
    SetShapeHeight(w, n >= 0 && GetSwitchState(n) != 0 ? kHammerOnHeight : kHammerOffHeight);
    RegisterCollision(w);
    HammerDisplay(task);
}

// c is the nearest player's character and p is player 1's; they can differ when another player
// stands nearer. Variants outside 0 to 6 open for anyone.
bool FIEggDoorOpenRule(int32_t variant, int32_t c, int32_t p) {
    switch (variant) {
    case 0:
        return c == kCharacterQ408 && EV_CheckSeen(191) != 0;
    case 1:
        return true;
    case 2:
        return c == kCharacterQ408 || GetSwitchState(0) != 0;
    case 3:
        return GetEventFlag(40) != 0;
    case 4:
        return c == kCharacterQ408 || c == kWeightCharacter ||
               (c == kHammerCharacter && GetEventFlag(338) != 0);
    case 5:
        return c == kCharacterQ408 && EV_CheckSeen(190) == 0;
    case 6:
        // The three refusals look at player 1 and come first: with switch 1 set, player 1 as
        // character 5 is still refused while flag 343 is set and flag 344 is clear.
        if (p == kHammerCharacter && GetEventFlag(343) != 0 && GetEventFlag(344) == 0) return false;
        if (p == kCharacterQ408 && GetEventFlag(414) != 0 && GetEventFlag(76) == 0) return false;
        if (p == kWeightCharacter && GetEventFlag(470) != 0 && GetEventFlag(77) == 0) return false;
        return GetSwitchState(1) != 0 || (c == kCharacterQ408 && GetEventFlag(397) != 0);
    default:
        return true;
    }
}

void ObjectEggDoor(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == FIEggDoorSetUp) {
        w->userByte = static_cast<uint8_t>(w->angle.z & 0xFF);
        w->angle.z = 0;
        w->user0.f = 0.0f;
        CreateCollision(task, kEggDoorShapes, 4, kCollisionKind);
        task->display = EggDoorDisplay;
        w->mode = FIEggDoorShut;
    }
    float distance = 0.0f;
    const int32_t c = NearestCharacter(w, &distance);
    switch (w->mode) {
    case FIEggDoorShut:
        // The rule is asked only while the door is shut; once it has opened, distance alone
        // decides when it closes.
        if (distance < kEggDoorReach && FIEggDoorOpenRule(w->userByte, c, Player1Character())) {
            // The leaf's shape gives way to the two posts before the first step of movement, so
            // the doorway clears while the action still plays.
            DisableCollisionShape(w, kLeaf);
            EnableCollisionShape(w, kPostA);
            EnableCollisionShape(w, kPostB);
            w->mode = FIEggDoorOpening;
        }
        break;
    case FIEggDoorOpening:
        w->user0.f += 1.0f;
        // Thirteen steps reach 13 and the fourteenth is clamped from 14 to 13.99, so the action is
        // not asked for frame 14.
        if (w->user0.f >= kEggDoorLastFrame) {
            w->user0.f = kEggDoorLastFrame;
            w->mode = FIEggDoorOpen;
        }
        break;
    case FIEggDoorOpen:
        // A player who comes back while the door closes has to wait until it is shut, as the
        // closing mode does not look at the distance.
        if (distance >= kEggDoorReach) w->mode = FIEggDoorClosing;
        break;
    case FIEggDoorClosing:
        w->user0.f -= 1.0f;
        // From 13.99 the fourteenth step falls below 0. The leaf's shape returns only here, not
        // when the closing starts.
        if (w->user0.f <= 0.0f) {
            w->user0.f = 0.0f;
            EnableCollisionShape(w, kLeaf);
            DisableCollisionShape(w, kPostA);
            DisableCollisionShape(w, kPostB);
            w->mode = FIEggDoorShut;
        }
        break;
    default:
        break;
    }
    EggDoorDisplay(task);
    RegisterCollision(w);
}

void ObjectBatten(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == kFIFittingSetUp) {
        w->userByte = static_cast<uint8_t>(w->angle.z & 0xFF);
        w->angle.z = 0;
        CreateCollision(task, &kBattenShape, 1, kCollisionKind);
        w->mode = kFIFittingStanding;
    }
    float distance = 0.0f;
    // The distance goes unread: what counts is which character the nearest player is, however far
    // away.
    const bool q408 = NearestCharacter(w, &distance) == kCharacterQ408;
    bool mark = false;
    if (q408) {
        if (w->userByte == 0)
            mark = EV_CheckSeen(190) != 0;
        else if (w->userByte == 1)
            mark = EV_CheckSeen(197) == 0;
        else
            mark = true;
    }
    // The bit is settled anew on each step, so it clears as soon as another character is nearest.
    if (mark)
        w->flags |= kBattenMark;
    else
        w->flags &= static_cast<uint16_t>(~kBattenMark);
}

// user0 means something different in each kind of object, so the task must be a floor switch that
// has been set up; the value runs from 0 down to -3.
float FIJSwitchDepth(const Task* task) {
    return task->work->user0.f;
}

// Needs a shutter door that has been set up; runs from 0 up to 37, without the shake that is added
// when drawing.
float FIJDoorHeight(const Task* task) {
    return task->work->user0.f;
}
