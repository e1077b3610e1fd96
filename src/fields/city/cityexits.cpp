/*
 * Takes player 1 out of the city, through an unseen volume or aboard a boat. A loader prepares the
 * task work and hands over to an exec. The volume tests the player's position against its turned
 * box, reads entrance, level and act from the code packed into angle.z, and then deletes itself.
 * The boat is a small state machine kept in mode: it sinks and rises under the player, counts
 * frames in userByte, then boards and leaves. Both set the entrance before they ask for the level.
 */
#include "fields/city/cityexits.h"

#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/city.h"
#include "event/event.h"
#include "fenwold/debugtext.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "setmanager.h"
#include "task.h"

#include <cmath>

namespace {

// The volume: half extents (param + 1) x 5; the height band starts 10 below the base point.
constexpr float kVolumeUnit = 5.0f;
constexpr float kVolumeBandDrop = 10.0f;

// Characters with their own act for a level.
constexpr int32_t kTorvo = 0, kKipo = 2, kBrudo = 3, kLirra = 5, kQ408 = 6, kDunmo = 7;

// The boat: its act, the fortress field it leaves for, its shapes and its motion.
constexpr int32_t kBoatArea = 3;
constexpr int32_t kFortressLevel = 29, kFortressAct = 0, kFortressEntrance = 7;
constexpr uint32_t kBoatKind = 4;
constexpr int32_t kBoatShapes = 4;
constexpr int32_t kBlockerShape = 3;
constexpr float kBoatDip = 1.0f, kBoatStep = 0.2f;
constexpr float kBoardRadius = 5.0f, kBoardHalfHeight = 20.0f;
constexpr uint8_t kBoardFrames = 15;
constexpr uint8_t kLeaveFrame = 41;
constexpr int32_t kBoardAction = 12;
constexpr int32_t kQuarterTurn = 0x4000;
constexpr uint16_t kRestingOn = 0x10; // something rests on the boat this frame
constexpr int32_t kCaptionCell = 10 << 16 | 8;

constexpr CollisionShape BoatBox(VECTOR centre, float a, float b, float c) {
    return CollisionShape{0, ShapeBox, 0x77, 0xE0, 0, centre, a, b, c, 0, {0, 0, 0}};
}
const CollisionShape kBoatShapeTable[kBoatShapes] = {
    BoatBox({-1.0f, 1.5f, 0.0f}, 16.5f, 0.5f, 9.0f),    // deck
    BoatBox({-12.0f, 5.0f, 0.0f}, 5.5f, 3.0f, 9.0f),    // stern block
    BoatBox({11.0f, 4.5f, 0.0f}, 2.5f, 3.5f, 9.0f),     // bow block
    BoatBox({-1.0f, 30.0f, 0.0f}, 16.5f, 30.0f, 12.0f), // blocker while the boat is absent
};

// Story flags that put the boat in service, per character (-1: never).
int32_t BoatFlag(int32_t character) {
    switch (character) {
    case kTorvo:
        return 162;
    case kKipo:
        return 221;
    case kBrudo:
        return 284;
    case kLirra:
        return 340;
    case kQ408:
        return 408;
    case kDunmo:
        return 467;
    default:
        return -1;
    }
}

// Swaps the boat's solid parts for the tall blocker, so that one of the two sets stands at the
// pier. For kQ408 and kDunmo the stern and bow blocks stay off even when the boat is present,
// which leaves the deck alone.
void SetBoatShapes(TaskWork* w, bool present) {
    const int32_t character = GetPlayerCharacter(0);
    const bool walkThrough = character == kQ408 || character == kDunmo;
    for (int32_t n = 0; n < kBlockerShape; ++n) {
        const bool on = present && (n == 0 || !walkThrough);
        if (on)
            EnableCollisionShape(w, n);
        else
            DisableCollisionShape(w, n);
    }
    if (present)
        DisableCollisionShape(w, kBlockerShape);
    else
        EnableCollisionShape(w, kBlockerShape);
}

void BoatDraw(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    OBJECT* boat = GetCityBoatObject();
    if (boat == nullptr) return;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawObject(boat);
    hxPopMatrix1();
}

} // namespace

// Returns the placement's act unless the level and character have an override. With level 3 and
// act 2, kTorvo gets 0, kLirra and kDunmo get 1, and kKipo keeps 2; level 35 gives 0 for everyone.
int32_t SceneChangeAct(int32_t level, int32_t act, int32_t character) {
    switch (level) {
    case 1:
        if (character == kTorvo || character == kQ408) return 0;
        return character == kDunmo ? 2 : act;
    case 3:
        if (character == kTorvo) return 0;
        return character == kLirra || character == kDunmo ? 1 : act;
    case 4:
        if (character == kTorvo || character == kKipo) return 0;
        return character == kBrudo ? 2 : act;
    case 9:
        if (character == kTorvo || character == kBrudo) return 0;
        return character == kKipo ? 1 : act;
    case 35:
        return 0;
    default:
        return act;
    }
}

// Turns the offset back by the object's heading, so that the box test runs along its own axes. The
// height test includes its limits, the side tests exclude theirs. A placement scale.y of 3 gives
// hy = 20, so the band runs from 10 below the base point to 30 above it.
bool IsInSceneChangeVolume(const Task* task, float x, float y, float z) {
    const TaskWork* w = task->work;
    const float ox = x - w->position.x, oy = y - w->position.y, oz = z - w->position.z;
    const float hx = w->scale.x, hy = w->scale.y, hz = w->scale.z;
    if (std::fabs(oy - hy + kVolumeBandDrop) > hy) return false;
    const int32_t r = -w->angle.y;
    const float localX = oz * hxSin(r) + ox * hxCos(r);
    const float localZ = oz * hxCos(r) - ox * hxSin(r);
    return std::fabs(localX) < hx && std::fabs(localZ) < hz;
}

void SceneChangeLoad(Task* task) {
    TaskWork* w = task->work;
    // The scale parameters are replaced in place by half extents, so this may run once per task: a
    // parameter of 3 becomes 20, and a second pass would make it 105.
    w->scale = {(w->scale.x + 1.0f) * kVolumeUnit, (w->scale.y + 1.0f) * kVolumeUnit,
                (w->scale.z + 1.0f) * kVolumeUnit};
    task->exec = SceneChangeExec;
    SceneChangeExec(task);
}

void SceneChangeExec(Task* task) {
    if (CheckRangeOut(task)) return;
    if (EV_IsPlaying() != 0) return;
    VECTOR at{};
    if (GetPlayerHistory(0, 0, &at, nullptr) == 0) return;
    if (!IsInSceneChangeVolume(task, at.x, at.y, at.z)) return;
    // The rotation z holds a code here, not an angle: 0x1D72 means level 29, entrance 7, act 2.
    const int32_t code = task->work->angle.z & 0xFFFF;
    const int32_t level = code >> 8 & 0xFF, act = code & 0xF;
    // The entrance is stored even when the level is 0 or past the last one; a level of 0 thus
    // changes the entrance alone.
    SetEntrance(code >> 4 & 0xF);
    if (level > kSceneChangeLastLevel) {
        DebugPrintf("SCENE CHANGE: level %d is past the last level; no level change\n",
                    static_cast<int>(level));
    } else if (level != 0) {
        CameraEnableCollision();
        StoryGoToLevelAct(level, SceneChangeAct(level, act, GetCurrentCharacter()));
    }
    DeleteSetObject(task);
}

int32_t IsBoatInService(int32_t character) {
    const int32_t flag = BoatFlag(character);
    return flag >= 0 && GetEventFlag(flag) != 0 ? 1 : 0;
}

void BoatLoad(Task* task) {
    if ((GetGameState().act & 0xFF) != kBoatArea) {
        DebugPrintString(kCaptionCell, "ACT STATION ONLY !");
        return;
    }
    TaskWork* w = task->work;
    // The placed height is kept as the rest height, to which BoatExec lets the boat rise back.
    w->user1.f = w->position.y;
    w->angle.x = 0;
    w->angle.z = 0;
    w->mode = kBoatAfloat;
    w->userByte = 0;
    if (CreateCollision(task, kBoatShapeTable, kBoatShapes, kBoatKind) == 0) {
        DeleteSetObject(task);
        return;
    }
    CalcCollisionRadius(w);
    task->exec = BoatExec;
    task->display = BoatDraw;
    task->destructor = nullptr;
    if (IsBoatInService(GetPlayerCharacter(0)) == 0) {
        w->mode = kBoatAbsent;
        task->display = nullptr;
        SetBoatShapes(w, false);
    } else {
        SetBoatShapes(w, true);
    }
}

void BoatExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    if (w->mode != kBoatAbsent) BoatDraw(task);
    switch (w->mode) {
    case kBoatAfloat: {
        const float rest = w->user1.f;
        // The flag is used up here, so it has to be set anew for the next frame to count as
        // resting.
        if ((w->flags & kRestingOn) != 0) {
            w->flags = static_cast<uint16_t>(w->flags & ~kRestingOn);
            // Sinks by 0.2 a frame until the boat is about 1 below rest, which takes some five
            // frames.
            if (rest - w->position.y < kBoatDip) w->position.y -= kBoatStep;
            if (IsPlayerInCylinder(&w->position, kBoardRadius, kBoardHalfHeight) != 0)
                ++w->userByte;
            else
                w->userByte = 0;
            // The count has to pass 15, so the player must stay in the cylinder for 16 frames in a
            // row; stepping out of it or off the boat starts again from 0.
            if (w->userByte > kBoardFrames) {
                ForcePlayerAction(0, kBoardAction);
                SetPlayerHeading(0, w->angle.y - kQuarterTurn);
                // Cleared because the boarding mode counts its own 41 frames in the same byte.
                w->userByte = 0;
                w->mode = kBoatBoarding;
            }
        } else {
            w->userByte = 0;
            w->position.y += kBoatStep;
            if (w->position.y > rest) w->position.y = rest;
        }
        RegisterCollision(w);
        break;
    }
    case kBoatBoarding:
        if (++w->userByte == kLeaveFrame) {
            SetEntrance(kFortressEntrance);
            StoryGoToLevelAct(kFortressLevel, kFortressAct);
            w->mode = kBoatLeaving;
        }
        break;
    case kBoatAbsent:
        if (IsBoatInService(GetPlayerCharacter(0)) != 0) {
            w->mode = kBoatAfloat;
            SetBoatShapes(w, true);
            task->display = BoatDraw;
        }
        RegisterCollision(w);
        break;
    default:
        break;
    }
}
