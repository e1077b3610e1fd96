/*
 * Works the ways out of the deck and the doors on it: trigger volumes, boat and raft, sliding
 * doors, an elevator panel and the sky-stage door. Each exec first asks whether its object is out
 * of range and then steps a mode kept in the task work. Exits set the entrance before they request
 * the level, and then enter a spent mode so that the request is made once. The panel and the
 * sliding doors are joined only by two flag bytes: the panel writes them, and doors of the
 * matching kind read them as their opening condition.
 */
#include "fields/fortress/fkexits.h"

#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "content/city.h"
#include "fields/city/cityexits.h"
#include "fields/fieldshape.h"
#include "fields/fortress/fkdata.h"
#include "fields/fortress/fkfield.h"
#include "fields/landdestructors.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"

#include <algorithm>

namespace {

constexpr uint32_t kCollisionKind = 4;
// These are values of the high half of a placed code byte whose low half is the entrance.
constexpr int32_t kOnlyTransformed = 0x10, kOnlyFirstShape = 0x20;
constexpr int32_t kSkyStage = 256;
constexpr int32_t kSkyLevel = 6;

// Boats.
constexpr float kBoatRadius = 10.0f, kBoatHeight = 20.0f, kRaftRadius = 15.0f, kRaftHeight = 5.0f;
// The player must stay aboard for 16 frames in a row.
constexpr int16_t kBoardFrames = 16;
constexpr float kBroadRadius = 30.0f;
constexpr int32_t kRaftModel = 31;

// The set objects' boxes are solid: they push every kind and cannot be pushed (the doors hold a player
// back while shut, the boat's deck and the raft carry him).
constexpr uint8_t kSolidPush = 0x77, kSolidDamage = 0xE0;

CollisionShape Box(VECTOR at, float a, float b, float c) {
    return FieldShape(ShapeBox, at, a, b, c, kSolidPush, kSolidDamage, 0);
}
const CollisionShape kBoatShapes[3] = {Box({-1.0f, 1.5f, 0.0f}, 16.5f, 0.5f, 9.0f),
                                       Box({-12.0f, 5.0f, 0.0f}, 5.5f, 3.0f, 9.0f),
                                       Box({11.0f, 4.5f, 0.0f}, 2.5f, 3.5f, 9.0f)};
const CollisionShape kRaftShape = Box({0.0f, 0.0f, 0.0f}, 24.0f, 1.0f, 18.0f);

// Doors.
constexpr float kDoorReach = 50.0f, kDoorTravel = 15.0f, kDoorAccel = 0.1f, kDoorTopSpeed = 2.0f;
constexpr int32_t kDoorSound = 577;
// The shut bit records whether the leaves block; the framed bit selects the two-shape collision
// and the extra frame model.
constexpr uint16_t kDoorShut = 0x200, kDoorFramed = 0x400;
constexpr int32_t kDoorModel = 28, kDoorFrame = 27;
constexpr int32_t kKindCharacters = 1, kKindFlagA = 2, kKindFlagB = 3;
const CollisionShape kPlainDoorShape = Box({0.0f, 20.0f, 0.0f}, 15.0f, 20.0f, 5.0f);
// The order matters: index 0 is the closed door and index 1 the part above the opening, addressed
// through kLeaves and kLintel.
const CollisionShape kFramedDoorShapes[2] = {Box({0.0f, 27.5f, 0.0f}, 15.0f, 27.5f, 6.0f),
                                             Box({0.0f, 45.0f, 0.0f}, 15.0f, 10.0f, 6.0f)};
constexpr int32_t kLeaves = 0, kLintel = 1;

// The elevator panel.
constexpr int32_t kPanelModel = 26;
// The button moves 4 units at 0.5 a frame, so 8 frames in and 8 out.
constexpr float kPanelScale = 0.5f, kButtonStep = 0.5f, kButtonDepth = -4.0f;
constexpr int16_t kPanelHold = 240;
constexpr uint16_t kLampTwo = 0x100, kLampOne = 0x200;
const CollisionShape kPanelShape = Box({0.0f, 15.0f, 0.25f}, 10.0f, 15.0f, 0.25f);

// The sky-stage door.
constexpr int32_t kSkyDoorAction = 6, kSkyDoorLand = 59;
constexpr uint32_t kSkyDoorLandFlags = 0x40000001u;
constexpr int32_t kSkyDoorSound = 561;
constexpr float kSkyDoorReach = 50.0f, kSkyDoorLandReach = 40.0f;
// Opening takes 58 frames and closing 37, since the closing step is larger.
constexpr float kSkyDoorOpen = 28.99f, kSkyDoorOpenStep = 0.5f, kSkyDoorCloseStep = 0.8f;
const CollisionShape kSkyDoorShape = Box({0.0f, 20.0f, 0.0f}, 20.0f, 20.0f, 5.0f);
// By act and character: the flag that opens the door once its gate flag is set (the door stands open
// while the gate flag is clear).
struct SkyDoorRule {
    int32_t act, character, gate, opens;
};
// In act 1, for character 0, the door stands open while flag 173 is clear; once 173 is set it also
// needs 174. An act and character without a row never open the door.
constexpr SkyDoorRule kSkyDoorRules[] = {{1, 0, 173, 174}, {1, 2, 229, 227}, {5, 3, 294, 74}};

int32_t CurrentAct() {
    return GetGameState().act & 0xFF;
}

bool SceneConditionHolds(int32_t condition) {
    const int32_t flag = FKStoryFlagNumber(FKStoryFlag::kTransformedDeck, GetCurrentCharacter());
    if (flag < 0) return true; // a character without the flag passes both
    const bool transformed = GetEventFlag(flag) != 0;
    if (condition == kOnlyTransformed) return transformed;
    if (condition == kOnlyFirstShape) return !transformed;
    // Reached with no condition, and also with both bits set, since 0x30 equals neither value.
    return true;
}

// Boat and raft work: mode, userWord the boarding counter, userByte 1 for the raft.
bool InService(const TaskWork* w) {
    const int32_t character = GetPlayerCharacter(0);
    if (w->userByte == 0) return IsBoatInService(character) != 0;
    const int32_t flag = FKStoryFlagNumber(FKStoryFlag::kRaftOpen, character);
    return flag >= 0 && GetEventFlag(flag) != 0;
}

// Shape 0 follows the switch for everybody, while the boat's shapes 1 and 2 stay off for Q408 and
// Dunmo. The raft has a single shape, so the count must follow userByte.
void SetBoatShapes(TaskWork* w, bool on) {
    const int32_t character = GetPlayerCharacter(0);
    const int32_t shapes = w->userByte == 0 ? 3 : 1;
    for (int32_t n = 0; n < shapes; ++n) {
        const bool shapeOn = on && !(w->userByte == 0 && n > 0 &&
                                     (character == kCharacterQ408 || character == kCharacterDunmo));
        (shapeOn ? EnableCollisionShape : DisableCollisionShape)(w, n);
    }
}

void DrawVessel(Task* task) {
    if (DrawsSkipped() || FKFieldIsDown() == 0) return;
    const TaskWork* w = task->work;
    OBJECT* model = w->userByte == 0 ? GetCityBoatObject() : FKObject(kRaftModel);
    if (model == nullptr) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawObjectClip(model, 1.0f);
    hxPopMatrix1();
}

void VesselLoad(Task* task, bool raft) {
    TaskWork* w = task->work;
    // Set first, because InService and SetBoatShapes both read it.
    w->userByte = raft ? 1 : 0;
    if (raft)
        CreateCollision(task, &kRaftShape, 1, kCollisionKind);
    else
        CreateCollision(task, kBoatShapes, 3, kCollisionKind);
    if (w->collision != nullptr) SetCollisionRadius(w->collision, kBroadRadius);
    const bool serving = InService(w);
    w->mode = serving ? FKBoatInService : FKBoatAbsent;
    task->display = serving ? DrawVessel : nullptr;
    SetBoatShapes(w, serving);
    task->exec = raft ? FKRaftExec : FKBoatExec;
}

void VesselExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    if (FKFieldIsDown() == 0) return; // nothing at all while the fortress flies
    // Service can begin in the middle of an act, so an absent vessel asks again on each frame.
    // There is no way back: one in service is not withdrawn here.
    if (w->mode == FKBoatAbsent && InService(w)) {
        w->mode = FKBoatInService;
        task->display = DrawVessel;
        SetBoatShapes(w, true);
    }
    if (w->mode == FKBoatInService) {
        const bool raft = w->userByte != 0;
        if (IsPlayerInCylinder(&w->position, raft ? kRaftRadius : kBoatRadius,
                               raft ? kRaftHeight : kBoatHeight) != 0) {
            // Testing for equality fires once, on the 16th frame aboard, and stepping off earlier
            // starts the count again. The boat leads to level 26, act 3, by entrance 6; the raft
            // to level 33, act 0, by entrance 7.
            if (++w->userWord == kBoardFrames) {
                SetEntrance(raft ? 7 : 6);
                StoryGoToLevelAct(raft ? 33 : 26, raft ? 0 : 3);
                w->mode = FKBoatDeparted;
            }
        } else {
            w->userWord = 0;
        }
    }
    // A departed vessel is still drawn and solid, so the player keeps his footing until the level
    // changes.
    if (w->mode == FKBoatInService || w->mode == FKBoatDeparted) {
        RegisterCollision(w);
        DrawVessel(task);
    }
}

// Door work: mode; flags 0x200 shut, 0x400 framed; userByte the kind; userWord the sound word; user0 the
// opening; user1 the opening speed.
bool DoorConditionHolds(const TaskWork* w) {
    if (GetStoryProgress().pendingEventCount != 0) return false;
    const int32_t n = GetNearestPlayer(&w->position);
    const TaskWork* p = PlayerTaskWorks[n];
    if (p == nullptr) return false;
    const float dx = p->position.x - w->position.x, dy = p->position.y - w->position.y,
                dz = p->position.z - w->position.z;
    if (dx * dx + dy * dy + dz * dz > kDoorReach * kDoorReach) return false;
    switch (w->userByte) {
    case kKindCharacters: {
        const int32_t c = GetPlayerCharacter(n);
        // Tests the nearest player's own character, and in act 2 this kind never opens.
        return CurrentAct() != 2 && (c == kCharacterTorvo || c == kCharacterKipo);
    }
    case kKindFlagA:
        return GetEventFlag(kFKFlagDoorA) != 0;
    case kKindFlagB:
        return GetEventFlag(kFKFlagDoorB) != 0;
    default:
        return true;
    }
}

void DrawDoor(Task* task) {
    if (DrawsSkipped()) return;
    TaskWork* w = task->work;
    OBJECT* door = FKObject(kDoorModel);
    if (door == nullptr) return;
    const float opening = w->user0.f;
    OBJECT* left = door->child;
    OBJECT* right = left != nullptr ? left->sibling : nullptr;
    // The model comes from the shared table, so the leaves' positions are saved, shifted for this
    // one draw and put back. Otherwise each draw would push the leaves further apart. At the full
    // opening of 15 the gap between them has grown by 30.
    const VECTOR leftAt = left != nullptr ? left->pos : VECTOR{};
    const VECTOR rightAt = right != nullptr ? right->pos : VECTOR{};
    if (left != nullptr) left->pos.x -= opening;
    if (right != nullptr) right->pos.x += opening;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawObjectClip(door, 1.0f);
    if ((w->flags & kDoorFramed) != 0)
        if (OBJECT* frame = FKObject(kDoorFrame)) DrawObjectClip(frame, 1.0f);
    hxPopMatrix1();
    if (left != nullptr) left->pos = leftAt;
    if (right != nullptr) right->pos = rightAt;
}

// The first row matching act and character decides alone; later rows are not tried.
bool SkyDoorConditionHolds(const TaskWork* w) {
    if (IsPlayerInSphere(&w->position, kSkyDoorReach) != 1) return false;
    const int32_t act = CurrentAct(), character = GetCurrentCharacter();
    for (const SkyDoorRule& r : kSkyDoorRules)
        if (r.act == act && r.character == character)
            return GetEventFlag(r.gate) == 0 || GetEventFlag(r.opens) != 0;
    return false;
}

} // namespace

void FKSceneChangeExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    if (w->mode != kFKSceneChangeArmed) return;
    // The placed z angle carries the code, the x angle the destination and the scale the trigger's
    // radius and height. A code of 0x15 means transformed deck only, entrance 5.
    const int32_t code = w->angle.z & 0xFF;
    if (IsPlayerInCylinder(&w->position, w->scale.x, w->scale.y) == 0 || !SceneConditionHolds(code & 0xF0))
        return;
    SetEntrance(code & 0x0F);
    const int32_t destination = w->angle.x;
    CameraEnableCollision();
    // 0 to 5 are acts of this same level, 256 is the sky stage with an act chosen by character,
    // and other values lead to level 0, act 0.
    if (destination >= 0 && destination <= 5) {
        StoryGoToLevelAct(kFKLevel, destination);
    } else if (destination == kSkyStage) {
        const int32_t c = GetCurrentCharacter();
        if (c == kCharacterTorvo || c == kCharacterKipo)
            StoryGoToLevelAct(kSkyLevel, 0);
        else if (c == kCharacterBrudo)
            StoryGoToLevelAct(kSkyLevel, 2);
    } else {
        StoryGoToLevelAct(0, 0);
    }
    w->mode = kFKSceneChangeSpent; // also when the character had no destination
}

void FKBoatLoader(Task* task) {
    VesselLoad(task, false);
}

void FKBoatExec(Task* task) {
    VesselExec(task);
}

void FKRaftLoader(Task* task) {
    VesselLoad(task, true);
}

void FKRaftExec(Task* task) {
    VesselExec(task);
}

void FKFramedDoorLoader(Task* task) {
    // The flag must be set before the first exec, whose set-up picks the collision shapes by it.
    task->work->flags |= kDoorFramed;
    task->exec = FKDoorExec;
    FKDoorExec(task);
}

void FKDoorExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    const bool framed = (w->flags & kDoorFramed) != 0;
    float& opening = w->user0.f;
    float& speed = w->user1.f;
    if (w->mode == FKDoorSetUp) {
        // The placed z angle holds the door's kind in its low byte, so it is saved before the
        // angle is cleared.
        w->userByte = static_cast<uint8_t>(w->angle.z & 0xFF);
        w->angle.x = w->angle.z = 0;
        if (framed) {
            if (CreateCollision(task, kFramedDoorShapes, 2, kCollisionKind) != 0)
                DisableCollisionShape(w, kLintel);
        } else {
            CreateCollision(task, &kPlainDoorShape, 1, kCollisionKind);
        }
        w->flags |= kDoorShut;
        w->mode = FKDoorClosed;
    }
    const bool holds = DoorConditionHolds(w);
    switch (w->mode) {
    case FKDoorClosed:
        if (holds) {
            w->flags &= static_cast<uint16_t>(~kDoorShut);
            w->mode = FKDoorOpeningNow;
            // The sound word becomes 2 once a shut door has seen its condition fail. A door whose
            // condition holds from its first frame therefore opens silently, unless the word was
            // already 2.
            if (w->userWord == 2) PlaySE(kDoorSound, nullptr, 0, 0);
        } else {
            w->userWord = 2;
        }
        break;
    case FKDoorOpeningNow:
        // The speed grows by 0.1 a frame, so the opening runs 0.1, 0.3, 0.6 and reaches 15 on the
        // 17th frame, at a speed of 1.7. The condition is not read meanwhile: a door left early
        // opens fully, then closes.
        speed = std::min(speed + kDoorAccel, kDoorTopSpeed);
        opening += speed;
        if (opening >= kDoorTravel) {
            opening = kDoorTravel;
            // The speed must return to 0 here, because closing starts from the same field and
            // would otherwise first carry on opening.
            speed = 0.0f;
            w->mode = FKDoorOpenNow;
        }
        break;
    case FKDoorOpenNow:
        if (holds) {
            w->userWord = 2;
        } else {
            w->mode = FKDoorClosingNow;
            if (w->userWord == 2) PlaySE(kDoorSound, nullptr, 0, 0);
        }
        break;
    case FKDoorClosingNow:
        w->userWord = 2;
        speed = std::max(speed - kDoorAccel, -kDoorTopSpeed);
        opening += speed;
        if (opening <= 0.0f) {
            opening = 0.0f;
            speed = 0.0f;
            // The door counts as shut only when fully closed, so moving leaves do not block. The
            // bit was cleared on the first frame of opening.
            w->flags |= kDoorShut;
            w->mode = FKDoorClosed;
        }
        break;
    default:
        break;
    }
    DrawDoor(task);
    const bool shut = (w->flags & kDoorShut) != 0;
    // A framed door registers at all times and swaps its shapes: the leaves while shut, the lintel
    // otherwise. A plain door has nothing left to hit once it opens, so it registers only while
    // shut.
    if (framed) {
        (shut ? EnableCollisionShape : DisableCollisionShape)(w, kLeaves);
        (shut ? DisableCollisionShape : EnableCollisionShape)(w, kLintel);
        RegisterCollision(w);
    } else if (shut) {
        RegisterCollision(w);
    }
}

float FKDoorOpeningOf(const Task* door) {
    return door != nullptr ? door->work->user0.f : 0.0f;
}

// Panel work: mode; subMode the state (1 or 0); flags the lamps; userWord the counter; user0 the button
// offset.
void FKElevatorPanelExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    float& offset = w->user0.f;
    // Sets one flag and clears the other, so the panel never has both doors released at once.
    auto setDoors = [](int32_t state) {
        FKSetFlagByte(kFKFlagDoorA, state == kFKPanelDoorA ? 1 : 0);
        FKSetFlagByte(kFKFlagDoorB, state == kFKPanelDoorA ? 0 : 1);
    };
    switch (w->mode) {
    case kFKPanelSetUp:
        CreateCollision(task, &kPanelShape, 1, kCollisionKind);
        // Arriving by entrance 0 starts with door B released, by another entrance with door A.
        w->subMode = (GetEntrance(0) & 0xFF) != 0 ? kFKPanelDoorA : kFKPanelDoorB;
        setDoors(w->subMode);
        w->mode = kFKPanelWaiting;
        break;
    case kFKPanelWaiting:
        if (w->collision != nullptr && (w->collision->flags & CollisionHitNow) != 0) {
            // Both flags are cleared on the touch, so both kinds of door lose their condition.
            // They stay without it for 256 frames: 8 pressing, 8 releasing and 240 lit.
            FKSetFlagByte(kFKFlagDoorA, 0);
            FKSetFlagByte(kFKFlagDoorB, 0);
            w->mode = kFKPanelPressing;
        }
        break;
    case kFKPanelPressing:
        offset = std::max(offset - kButtonStep, kButtonDepth);
        if (offset <= kButtonDepth) {
            // The lamp shows the state being left, since subMode changes only after the hold.
            w->flags |= w->subMode == kFKPanelDoorA ? kLampOne : kLampTwo;
            w->mode = kFKPanelReleasing;
        }
        break;
    case kFKPanelReleasing:
        offset = std::min(offset + kButtonStep, 0.0f);
        if (offset >= 0.0f) {
            w->userWord = 0;
            w->mode = kFKPanelLit;
        }
        break;
    default:
        // This is the lit mode. When the hold ends the lamps go out, the state flips, the other
        // door is released and the panel can be touched again.
        if (++w->userWord >= kPanelHold) {
            w->flags &= static_cast<uint16_t>(~(kLampOne | kLampTwo));
            w->subMode = w->subMode == kFKPanelDoorA ? kFKPanelDoorB : kFKPanelDoorA;
            setDoors(w->subMode);
            w->mode = kFKPanelWaiting;
        }
        break;
    }
    if (!DrawsSkipped()) {
        if (OBJECT* base = FKObject(kPanelModel)) {
            SetLevelTexList();
            hxPushCurrentMatrix();
            hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
            if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
            hxScale(nullptr, kPanelScale, kPanelScale, kPanelScale);
            DrawObjectClip(base, kPanelScale);
            OBJECT* lampOne = base->child;
            OBJECT* lampTwo = lampOne != nullptr ? lampOne->sibling : nullptr;
            const bool oneLit = (w->flags & kLampOne) != 0, twoLit = (w->flags & kLampTwo) != 0;
            if (lampOne != nullptr) {
                oneLit ? SetMaterialARGB(0.0f, 0.6f, 0.6f, 0.0f) : SetMaterialARGB(0.0f, -0.3f, -0.3f, -0.3f);
                hxPushCurrentMatrix();
                // The shift comes after the scale of 0.5, so an offset of -4 moves the lamp 2
                // units in the world.
                hxTranslate(nullptr, 0.0f, 0.0f, offset);
                DrawObjectClip(lampOne, kPanelScale);
                hxPopMatrix1();
            }
            if (lampTwo != nullptr) {
                twoLit ? SetMaterialARGB(0.0f, 0.0f, 0.6f, 0.6f) : SetMaterialARGB(0.0f, -0.3f, -0.3f, -0.3f);
                hxPushCurrentMatrix();
                hxTranslate(nullptr, 0.0f, 0.0f, offset);
                DrawObjectClip(lampTwo, kPanelScale);
                hxPopMatrix1();
            }
            // The lamps' tint is drawing state, so it is reset before anything else is drawn.
            ResetMaterialColor();
            hxPopMatrix1();
        }
    }
    RegisterCollision(w);
}

// Sky-stage door work: mode; flags 0x100 land solid; user0 the land; user1 the opening (the frame of
// its action).
void FKSkyDoorExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    float& opening = w->user1.f;
    if (w->mode == FKDoorSetUp) {
        // The land is added once, at set-up, and handed to FreeObjectLand through the destructor.
        if (OBJECT* land = FKObject(kSkyDoorLand)) w->user0.p = FKAddLand(land, task, kSkyDoorLandFlags);
        task->destructor = FreeObjectLand;
        CreateCollision(task, &kSkyDoorShape, 1, kCollisionKind);
        w->mode = FKDoorClosed;
    }
    switch (w->mode) {
    case FKDoorClosed:
        if (SkyDoorConditionHolds(w)) {
            PlaySE(kSkyDoorSound, nullptr, 0, 0);
            // The shape goes off with the first frame of opening and comes back with the first
            // frame of closing, so this door blocks while it closes, unlike the sliding doors.
            DisableCollisionShape(w, 0);
            w->mode = FKDoorOpeningNow;
        }
        break;
    // A started movement runs to its end before the condition is read again, so a player who comes
    // back during closing waits for the door to shut first.
    case FKDoorOpeningNow:
        opening = std::min(opening + kSkyDoorOpenStep, kSkyDoorOpen);
        if (opening >= kSkyDoorOpen) w->mode = FKDoorOpenNow;
        break;
    case FKDoorOpenNow:
        if (!SkyDoorConditionHolds(w)) {
            EnableCollisionShape(w, 0);
            w->mode = FKDoorClosingNow;
        }
        break;
    case FKDoorClosingNow:
        opening = std::max(opening - kSkyDoorCloseStep, 0.0f);
        if (opening <= 0.0f) w->mode = FKDoorClosed;
        break;
    default:
        break;
    }
    // The land is active only with the player within 40 units, less than the 50 that open the
    // door, and independently of the door's mode.
    if (IsPlayerInSphere(&w->position, kSkyDoorLandReach) == 1)
        w->flags |= kTaskWorkLandActive;
    else
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
    if (ACTION* door = FKAction(kSkyDoorAction); door != nullptr && !DrawsSkipped()) {
        SetLevelTexList();
        hxPushCurrentMatrix();
        hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
        if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
        DrawActionEx(door, opening, 0);
        hxPopMatrix1();
    }
    RegisterCollision(w);
}

float FKSkyDoorOpeningOf(const Task* door) {
    return door != nullptr ? door->work->user1.f : 0.0f;
}
