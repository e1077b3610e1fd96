/*
 * Runs the city's clock, animated signs, lamps, shop and elevator signs, signals, planet mobile
 * and heavy lid. Each loader prepares its task's work, then installs an exec and a display
 * function; the exec stops when the range check reports the task out of range, updates what moves,
 * registers any collision and draws. Models are fetched by kind and not by task, so draw functions
 * write the texture or attributes they need into the material just before drawing. Matrix pushes
 * must stay paired with pops, and depth, blend and control settings are put back after use. The
 * lid is a small state machine that also holds land and the player's control.
 */
#include "fields/city/cityprops.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "collision/objphysics.h"
#include "content/cityprops.h"
#include "content/effectsprites.h"
#include "fenwold/debugtext.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/types.h"
#include "pad.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/RenderStates.h"
#include "setmanager.h"
#include "task.h"

#include <algorithm>

namespace {

// The clock has its own range check distance, given as a square, in place of the plain
// CheckRangeOut used by the other props.
constexpr float kClockRangeSq = 9610000.0f; // 3100 squared
constexpr int32_t kMinutesPerHour = 60, kHours = 12;
// A full turn is 65536 angle units, so one degree is about 182.04 and 90 degrees are 16384.
constexpr float kDegree = 65536.0f / 360.0f;
constexpr float kMinuteDegrees = 6.0f, kHourDegrees = 30.0f, kHourPerMinuteDegrees = 0.5f;
constexpr int32_t kSignFrames = 3;
constexpr uint8_t kKartFirst = 4, kKartLast = 6, kParkFirst = 7, kParkLast = 9;
constexpr int32_t kSignMaterial = 2;
constexpr int32_t kNoticeColumn = 10, kNoticeRow = 8;
constexpr float kPropRadius = 20.0f;

// The column goes in the upper half and the row in the lower: column 10, row 8 gives 655368.
constexpr int32_t Cell(int32_t column, int32_t row) {
    return column << 16 | row;
}

// 0 kart sign, 1 park sign (the task's value).
int32_t SignKind(const TaskWork* w) {
    return w->value == 0 ? 0 : 1;
}

// Outside the sign area only the notice is printed and exec is left alone, so the task does not
// become a sign. Inside it, the animation starts at the first texture of its kind.
void SignLoad(Task* task, int32_t kind) {
    if ((GetGameState().act & 0xFF) != kSignArea) {
        DebugPrintString(Cell(kNoticeColumn, kNoticeRow), "ACT POMPELL ONLY !");
        return;
    }
    TaskWork* w = task->work;
    w->value = static_cast<uint32_t>(kind);
    w->userByte = kind == 0 ? kKartFirst : kParkFirst;
    w->userWord = 0;
    task->exec = QMSignExec;
    task->display = QMSignDraw;
}

void DrawAt(const TaskWork* w, OBJECT* object) {
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    DrawObjectClip(object, 1.0f);
    hxPopMatrix1();
}

} // namespace

// The time lives only in the task: userWord counts frames, id minutes and subMode hours. A clock
// that is loaded again starts over at kClockStartHour with minute 0.
void QMClockLoad(Task* task) {
    TaskWork* w = task->work;
    w->userWord = 0;
    w->id = 0;
    w->subMode = kClockStartHour;
    task->exec = QMClockExec;
    task->display = QMClockDraw;
}

void QMClockExec(Task* task) {
    if (CheckRangeOutDist(task, kClockRangeSq) != 0) return;
    TaskWork* w = task->work;
    // Each counter carries into the next: after 11:59 the minute returns to 0 and the hour to 0,
    // which draws the hand in the 12 o'clock position.
    if (++w->userWord >= kClockMinuteFrames) {
        w->userWord = 0;
        if (++w->id >= kMinutesPerHour) {
            w->id = 0;
            if (++w->subMode >= kHours) w->subMode = 0;
        }
    }
    QMClockDraw(task);
}

void QMClockDraw(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    if (IsSphereVisible(&w->position, kPropRadius) == 0) return;
    const CityClockParts& c = GetCityClockParts();
    const float minute = static_cast<float>(w->id), hour = static_cast<float>(w->subMode);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    DrawObjectClip(c.dial, 1.0f);
    hxPushCurrentMatrix();
    // The angle is negated to turn the hand the other way about z. Minute 15 is 90 degrees and
    // gives -16384.
    hxRotateZ(nullptr, static_cast<int32_t>(-(minute * kMinuteDegrees) * kDegree));
    DrawObjectClip(c.minuteHand, 1.0f);
    // The pop removes the minute hand's turn, so the hour hand is turned from the dial and not
    // from the other hand.
    hxPopMatrix1();
    // The hour hand creeps with the minutes: at 3:30 it stands at 90 + 15 = 105 degrees, which
    // gives -19114 after the cast.
    hxRotateZ(nullptr,
              static_cast<int32_t>(-(minute * kHourPerMinuteDegrees + hour * kHourDegrees) * kDegree));
    DrawObjectClip(c.hourHand, 1.0f);
    hxPopMatrix1();
}

void QMKartSignLoad(Task* task) {
    SignLoad(task, 0);
}

void QMParkSignLoad(Task* task) {
    SignLoad(task, 1);
}

void QMSignExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    // A texture stays for three frames. The kart sign runs 4, 5, 6 and back to 4, the park sign 7,
    // 8, 9 and back to 7, so a round takes nine frames.
    if (++w->userWord >= kSignFrames) {
        w->userWord = 0;
        const uint8_t first = SignKind(w) == 0 ? kKartFirst : kParkFirst;
        const uint8_t last = SignKind(w) == 0 ? kKartLast : kParkLast;
        w->userByte = w->userByte >= last ? first : static_cast<uint8_t>(w->userByte + 1);
    }
    QMSignDraw(task);
}

void QMSignDraw(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    OBJECT* sign = GetCityAnimatedSign(SignKind(w));
    if (sign == nullptr || IsSphereVisible(&w->position, kPropRadius) == 0) return;
    MODEL* m = sign->model;
    // Only the low 16 bits hold the texture number: 0x12340004 with userByte 5 becomes 0x12340005.
    // The count test keeps a model with fewer than three materials from being written past its
    // end.
    if (m != nullptr && m->materialCount > kSignMaterial)
        m->materials[kSignMaterial].texture =
            (m->materials[kSignMaterial].texture & 0xFFFF0000u) | w->userByte;
    DrawAt(w, sign);
}

namespace {

constexpr uint32_t kPropKind = 4;
constexpr uint8_t kPropPush = 0x77, kPropDamage = 0xE0, kLidPush = 0x70;
constexpr uint32_t kLidShapeFlags = 0x2400;
constexpr CollisionShape kPlanetShape = {
    0,    ShapeSphere, kPropPush, kPropDamage, ShapeOffsetUnturned, {0.0f, 30.0f, 0.0f}, 30.0f,
    0.0f, 0.0f,        0,         {}};
constexpr CollisionShape kLampShape = {
    0,     ShapeCylinder, kPropPush, kPropDamage, ShapeOffsetUnturned, {0.0f, 20.5f, 0.0f}, 1.5f,
    20.5f, 0.0f,          0,         {}};
constexpr CollisionShape kShopSignShape = {0,     ShapeBox, kPropPush, kPropDamage, 0, {6.57f, -6.25f, 0.0f},
                                           6.57f, 4.0f,     1.02f,     0,           {}};
constexpr CollisionShape kSignalShape = {0,    ShapeCylinder, kPropPush, kPropDamage, 0, {0.0f, 22.0f, 0.0f},
                                         1.0f, 22.0f,         0.0f,      0,           {}};
constexpr CollisionShape kLidShape = {
    0, ShapeCylinder, kLidPush, kPropDamage, kLidShapeFlags, {0.0f, 0.0f, 0.0f}, 20.0f, 6.0f, 0.0f, 0, {}};

constexpr uint32_t kLampHeadAttr = 0x84100000u, kLitAttr = 0x2000000u;
constexpr uint32_t kShopLampDayAttr = 0x97218400u, kShopLampNightAttr = 0x95218400u;
constexpr uint32_t kTextureMask = 0xFFFFu;
constexpr int32_t kDay = 0, kNight = 2;
constexpr int32_t kBlendSource = 8, kBlendAdd = 10, kBlendInverse = 6;
constexpr float kGlowDepthOffset = -3.0f, kGlowAlpha = 0.7f;
constexpr float kLampGlowHeight = 42.0f, kShopLampGlowDrop = 2.2f;
constexpr int32_t kDepthCompareSigns = 3, kDepthCompareDefault = 1;
constexpr uint32_t kLitControlFlag = 4;
constexpr int32_t kLidMaterial = 2;
constexpr uint8_t kLidTexture = 6;
constexpr int32_t kLidPhysics = 6;
constexpr float kLidLandSide = 13.0f;
constexpr uint32_t kLidLandFlags = 0x60000001u, kLidNodeFlags = 0x10;
constexpr int32_t kLidCharacter = 7, kLidFlag = 131;
constexpr float kPropRange = 40.0f;

// Replaces the texture number and keeps the upper 16 bits. A missing object, model or material is
// passed over.
void SetMaterialTexture(OBJECT* o, int32_t n, uint32_t texture) {
    if (o == nullptr || o->model == nullptr || o->model->materialCount <= n) return;
    MATERIAL& m = o->model->materials[n];
    m.texture = (m.texture & ~kTextureMask) | (texture & kTextureMask);
}

MATERIAL* Material(OBJECT* o, int32_t n) {
    if (o == nullptr || o->model == nullptr || o->model->materialCount <= n) return nullptr;
    return &o->model->materials[n];
}

// Makes the prop's collision or removes a prop that cannot have one.
bool MakeCollision(Task* task, const CollisionShape& shape) {
    // On false the object has already been given up for deletion, so a loader must return at once
    // without installing an exec or deleting it again.
    if (CreateCollision(task, &shape, 1, kPropKind) == 0) {
        DeleteSetObject(task);
        return false;
    }
    return true;
}

// Changes the current matrix, so the caller has to push before and pop after. The turn follows the
// translation and so spins the prop about its own position.
void PlaceAt(const TaskWork* w) {
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
}

// Draws the light sprite `height` above the current origin, with additive blending. Afterwards the
// blend factors are set to the fixed pair 8 and 6, not to whatever was in force before.
void DrawGlow(float alpha, float red, float green, float blue, float height) {
    SpriteRecord* glow = GetLightGlareSprite();
    SetSpriteDepthOffset(kGlowDepthOffset);
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendAdd);
    SetMaterialARGB(alpha, red, green, blue);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, 0.0f, height, 0.0f);
    LateDrawSprite3DOffset(glow, 0, 0);
    hxPopMatrix1();
    ResetMaterialColor();
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendInverse);
}

bool Visible(const TaskWork* w) {
    return !DrawsSkipped() && IsSphereVisible(&w->position, kPropRange) != 0;
}

// Only the loaders call this, so a prop keeps the time of day it was loaded with until it is
// loaded again.
void ReadTime(TaskWork* w) {
    w->userByte = static_cast<uint8_t>(GetTimeOfDay());
}

// Planet mobile -------------------------------------------------------------------------------------

void PlanetDraw(Task* task) {
    const TaskWork* w = task->work;
    if (!Visible(w)) return;
    const CityPlanetParts& p = GetCityPlanetParts();
    // user0.f is a fraction of a turn: 0.25 gives 16384, a quarter turn.
    const int32_t turn = static_cast<int32_t>(w->user0.f * 65536.0f);
    hxPushCurrentMatrix();
    PlaceAt(w);
    DrawObjectClip(p.base, 1.0f);
    // Every part starts from the base's matrix, so one part's turn does not carry over to the
    // next. Parts 0 and 1 turn about y, parts 2 and 3 about z.
    for (int i = 0; i < 4; ++i) {
        hxPushCurrentMatrix();
        hxTranslate(nullptr, p.nodes[i][0], p.nodes[i][1], p.nodes[i][2]);
        if (i < 2)
            hxRotateY(nullptr, turn);
        else
            hxRotateZ(nullptr, turn);
        DrawObjectClip(p.parts[i], 1.0f);
        hxPopMatrix1();
    }
    hxPopMatrix1();
}

// Street lamp ---------------------------------------------------------------------------------------

void StreetLampDraw(Task* task) {
    const TaskWork* w = task->work;
    if (!Visible(w)) return;
    hxPushCurrentMatrix();
    PlaceAt(w);
    // The glow comes before the head's scale is applied, so its height and size do not depend on
    // that scale.
    if (w->userByte == kNight) DrawGlow(kGlowAlpha, 0.8f, 0.8f, 0.8f, kLampGlowHeight);
    DrawObjectClip(GetCityPropModel(CityLampPost), 1.0f);
    OBJECT* head = GetCityPropModel(CityLampHead);
    // The clip test gets the largest of the three scales: a head scaled 1, 1 and 1.5 is tested
    // with 1.5, so its longest side is covered.
    const float clip = std::max(head->scl.x, std::max(head->scl.y, head->scl.z));
    hxScale(nullptr, head->scl.x, head->scl.y, head->scl.z);
    DrawObjectClip(head, clip);
    hxPopMatrix1();
}

void CollidingExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    RegisterCollision(task->work);
    // The loader must have set display as well as exec, since the drawing goes through that
    // pointer.
    task->display(task);
}

void DrawingExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    task->display(task);
}

// Shop lamp -----------------------------------------------------------------------------------------

void ShopLampDraw(Task* task) {
    const TaskWork* w = task->work;
    if (!Visible(w)) return;
    OBJECT* lamp = GetCityPropModel(CityShopLamp);
    MATERIAL* m = Material(lamp, 1);
    if (m == nullptr) return;
    hxPushCurrentMatrix();
    PlaceAt(w);
    // Only time 0 counts as day; any other value takes texture 2 and the glow. Texture and
    // attributes are written on both paths because another lamp may have left the model in the
    // other state.
    if (w->userByte == kDay) {
        m->texture = (m->texture & ~kTextureMask) | 1u;
        m->attrFlags = kShopLampDayAttr;
        DrawObjectClip(lamp, 1.0f);
    } else {
        m->texture = (m->texture & ~kTextureMask) | 2u;
        m->attrFlags = kShopLampNightAttr;
        DrawGlow(kGlowAlpha, 0.8f, 0.65f, 0.3f, -kShopLampGlowDrop);
        // Adding the bit to 0x95218400 gives 0x97218400, the daytime value, so the lamp itself
        // differs only in its texture and glow.
        m->attrFlags |= kLitAttr;
        DrawObjectClip(lamp, 1.0f);
    }
    hxPopMatrix1();
}

// Elevator sign -------------------------------------------------------------------------------------

void ElevatorSignDraw(Task* task) {
    const TaskWork* w = task->work;
    if (!Visible(w)) return;
    OBJECT* sign = GetCityPropModel(CityElevatorSign);
    MATERIAL* m = Material(sign, 0);
    // The sign is lit only at night and only if material 0 exists, so the writes under `lit`
    // cannot go through a null pointer.
    const bool lit = w->userByte == kNight && m != nullptr;
    const uint32_t saved = m != nullptr ? m->attrFlags : 0;
    const uint32_t control = hxGetControlFlags();
    if (lit) {
        hxSetControlFlags(control | kLitControlFlag);
        // The bit is toggled for this one draw. The saved flags have to go back afterwards, or the
        // next draw of the same model would toggle it again.
        m->attrFlags ^= kLitAttr;
    }
    SetDepthCompare(kDepthCompareSigns);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateZ(nullptr, w->angle.z);
    hxRotateY(nullptr, w->angle.y);
    DrawObjectClip(sign, 1.0f);
    hxPopMatrix1();
    SetDepthCompare(kDepthCompareDefault);
    if (lit) {
        m->attrFlags = saved;
        hxSetControlFlags(control);
    }
}

// Shop sign -----------------------------------------------------------------------------------------

void ShopSignDraw(Task* task) {
    const TaskWork* w = task->work;
    if (!Visible(w)) return;
    OBJECT* sign = GetCityPropModel(CityShopSign);
    // Texture 2 is the day picture; every other time of day shows 3. It is set on each draw, since
    // signs loaded at different times use the same model.
    SetMaterialTexture(sign, 2, w->userByte == kDay ? 2u : 3u);
    hxPushCurrentMatrix();
    PlaceAt(w);
    DrawObjectClip(sign, 1.0f);
    hxPopMatrix1();
}

// Traffic signal ------------------------------------------------------------------------------------

void SignalDraw(Task* task) {
    const TaskWork* w = task->work;
    if (!Visible(w)) return;
    // The compare mode applies to this one draw and returns to mode 1 below; a return added in
    // between would leave it on for later objects.
    SetDepthCompare(kDepthCompareSigns);
    hxPushCurrentMatrix();
    PlaceAt(w);
    DrawObjectClip(GetCityPropModel(CitySignal), 1.0f);
    hxPopMatrix1();
    SetDepthCompare(kDepthCompareDefault);
}

// Heavy lid -----------------------------------------------------------------------------------------

void LidDraw(Task* task) {
    const TaskWork* w = task->work;
    if (!Visible(w)) return;
    OBJECT* lid = GetCityPropModel(CityLid);
    SetMaterialTexture(lid, kLidMaterial, kLidTexture);
    hxPushCurrentMatrix();
    PlaceAt(w);
    DrawObjectClip(lid, 1.0f);
    hxPopMatrix1();
}

void LidDestructor(Task* task) {
    auto* node = static_cast<OBJECT*>(task->work->user0.p);
    // QMLidExec calls this when the lid is picked up, and the task's end calls it again. The null
    // test makes the second call harmless.
    if (node == nullptr) return;
    // The land is taken out of the dynamic land before its node is freed, so the collision side is
    // not left holding a freed node.
    RemoveDynamicLand(task, node);
    FreeDynamicLand(node);
    task->work->user0.p = nullptr;
}

// The character sits in bits 8-15: a value of 0x0705 gives 7. Without a player the result is -1,
// which matches no character.
int32_t PlayerOneCharacter() {
    const TaskWork* p = PlayerTaskWorks[0];
    return p != nullptr ? static_cast<int32_t>(p->value >> 8 & 0xFF) : -1;
}

} // namespace

void QMPlanetLoad(Task* task) {
    if (!MakeCollision(task, kPlanetShape)) return;
    task->work->user0.f = 0.0f;
    task->exec = QMPlanetExec;
    task->display = PlanetDraw;
}

void QMPlanetExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    w->user0.f += kPlanetTurnStep;
    // The fraction returns to 0 and not to its remainder, so it stays below 1 and the angle below
    // 65536.
    if (w->user0.f >= 1.0f) w->user0.f = 0.0f;
    RegisterCollision(w);
    PlanetDraw(task);
}

void QMStreetLampLoad(Task* task) {
    if (!MakeCollision(task, kLampShape)) return;
    ReadTime(task->work);
    // The bits are ORed into the head's material, so several lamps doing this to the same model
    // leave the same result as one.
    if (MATERIAL* m = Material(GetCityPropModel(CityLampHead), 0)) m->attrFlags |= kLampHeadAttr;
    task->exec = CollidingExec;
    task->display = StreetLampDraw;
}

void QMShopLampLoad(Task* task) {
    ReadTime(task->work);
    task->exec = DrawingExec;
    task->display = ShopLampDraw;
}

void QMElevatorSignLoad(Task* task) {
    ReadTime(task->work);
    task->exec = DrawingExec;
    task->display = ElevatorSignDraw;
}

void QMShopSignLoad(Task* task) {
    if (!MakeCollision(task, kShopSignShape)) return;
    ReadTime(task->work);
    task->exec = CollidingExec;
    task->display = ShopSignDraw;
}

void QMSignalLoad(Task* task) {
    if (!MakeCollision(task, kSignalShape)) return;
    task->exec = CollidingExec;
    task->display = SignalDraw;
}

void QMLidLoad(Task* task) {
    // For this character a set flag 131 means no lid is placed at all.
    if (GetCurrentCharacter() == kCharacterTorvo && GetEventFlag(kLidFlag) != 0) {
        DeleteSetObject(task);
        return;
    }
    if (task->motionWork == nullptr || !MakeCollision(task, kLidShape)) {
        // MakeCollision deletes the object itself when it fails, so only the missing motionWork is
        // handled here. That way the object is not deleted twice.
        if (task->motionWork == nullptr) DeleteSetObject(task);
        return;
    }
    TaskWork* w = task->work;
    InitMoveObject(w, task->motionWork, kLidPhysics);
    OBJECT* node = AllocDynamicLand();
    // Without a free node the lid still works but adds no land. The null is stored in user0.p all
    // the same, and LidDestructor tests for it.
    if (node != nullptr) {
        node->flags = kLidNodeFlags;
        node->model = GetCityPropModel(CityLid)->model;
        node->pos = {w->position.x + kLidLandSide, w->position.y, w->position.z};
        node->ang = w->angle;
        node->scl = {1.0f, 1.0f, 1.0f};
        AddDynamicLand(kLidLandFlags, task, node);
    }
    w->user0.p = node;
    w->mode = kLidWaiting;
    task->destructor = LidDestructor;
    task->exec = QMLidExec;
    task->display = LidDraw;
}

void QMLidExec(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kLidWaiting:
        // A match on the character also proves that player 1 exists, because the helper returns -1
        // otherwise. The uses of PlayerTaskWorks[0] below rely on that.
        if ((w->flags & kLidHeldFlag) != 0 && PlayerOneCharacter() == kLidCharacter) {
            w->mode = kLidLifting;
            // The auto-move target is the player's own position. Together with the disabled
            // control this holds the player in place during the lift.
            SetPlayerAutoMove(0, PlayerTaskWorks[0]->position.x, PlayerTaskWorks[0]->position.z);
            if (IsControlEnabled() != 0) DisableControl();
            DisableCollisionShape(PlayerTaskWorks[0], 0);
            // The land goes as soon as the lid is taken, so it does not stay behind at the old
            // spot while the lid moves.
            LidDestructor(task);
            break;
        }
        // Range is checked only while waiting. If the lift could stop here, the player would be
        // left without control and with collision shape 0 off.
        if (CheckRangeOut(task) != 0) return;
        RegisterCollision(w);
        break;
    case kLidLifting:
        // The lid is clamped to the floor height, and then everything taken at the start of the
        // lift is given back: the shape, the control and the player's hands.
        if (w->position.y <= kLidFloor) {
            w->position.y = kLidFloor;
            EnableCollisionShape(PlayerTaskWorks[0], 0);
            if (IsControlEnabled() == 0) EnableControl();
            DropPlayerHeldObject(0);
            w->mode = kLidDone;
        }
        break;
    // A lid that is done is only drawn. It registers no collision and cannot be lifted again.
    default:
        break;
    }
    LidDraw(task);
}
