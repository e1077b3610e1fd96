/*
 * A box task steps through its modes each frame: it grows in, waits to be hit, pays out its item
 * and is swapped for its base. On a hit, the item's table row supplies the effect to run and the
 * icon to show. The icon row, the last random ring amount and the item explosion share one static
 * block, which a separate row task advances. Order matters at a hit: the grant reads the box's
 * last collision partner and leaves the ring amount that the icon then copies, so it must come
 * before the icon is added and the collision replaced.
 */
#include "objects/itembox.h"

#include <cmath>
#include <cstring>

#include "Advertise/gamestatus.h"
#include "Advertise/mission.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/itemboxart.h"
#include "enemies/enemy.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "modedispatch.h"
#include "music.h"
#include "objects/puffs.h"
#include "orv/AppMain.h"
#include "player/charservices.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/draw3d.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/mirror.h"
#include "task.h"

namespace {

// Items -------------------------------------------------------------------------------------------------

enum : int32_t {
    kItemSpeedUp = 0,
    kItemInvincibility = 1,
    kItemFiveRings = 2,
    kItemTenRings = 3,
    kItemBarrier = 5,
    kItemExplosion = 7,
    kItemThunderBarrier = 8,
};

constexpr int32_t kSoundItem = 11;
constexpr int32_t kVoiceSpeedUpQ408 = 1307;
constexpr int32_t kVoiceItemQ408 = 1306;
// The mirror hall, where a box also shows in the mirrors.
constexpr int32_t kMirrorLevel = 3;
constexpr int32_t kMirrorAct = 2;
// The factor 6.0 in GrantRandomRings is the length of this array, so the two must change together.
constexpr int32_t kRandomRingAmounts[] = {1, 5, 10, 15, 20, 40};
// Indexed by character number, 0 to 8. SetLifeIcon copies the entry into the extra life's table
// row; character 8, for example, gets icon 24.
constexpr int32_t kLifeIconByCharacter[] = {31, 0, 4, 0, 0, 1, 3, 2, 24};

// A grant gets the box, for an effect that starts at its position, and the breaker's player
// number, for an effect on that one player.
struct ItemRow {
    const char* name;
    int32_t icon;
    void (*grant)(TaskWork* box, int32_t breaker);
};

void GrantSpeedUp(TaskWork*, int32_t breaker) {
    StartPlayerSpeedUp(breaker);
}
void GrantInvincibility(TaskWork*, int32_t) {
    GivePlayerInvincibility(0);
}
void GrantFiveRings(TaskWork*, int32_t) {
    AddRings(5);
}
void GrantTenRings(TaskWork*, int32_t) {
    AddRings(10);
}
void GrantRandomRings(TaskWork*, int32_t);
void GrantBarrier(TaskWork*, int32_t) {
    GivePlayerShieldA(0);
}
void GrantLife(TaskWork*, int32_t) {
    AddLives(1);
}
void GrantExplosion(TaskWork* box, int32_t) {
    StartItemExplosion(&box->position);
}
void GrantThunderBarrier(TaskWork*, int32_t) {
    GivePlayerShieldB(0);
}

// The index is the item number, so the order must stay in step with the item constants. The table
// is not const because SetLifeIcon rewrites the icon of row 6.
ItemRow ItemTable[ItemCount] = {
    {"HAYAASI", 35, GrantSpeedUp},
    {"MUTEKI", 72, GrantInvincibility},
    {"5RING", 33, GrantFiveRings},
    {"10RING", 32, GrantTenRings},
    {"RANDOMRING", 34, GrantRandomRings},
    {"BARIA", 71, GrantBarrier},
    {"1UP", 31, GrantLife},
    {"EKUSUPUROSYON", 73, GrantExplosion},
    {"ITEM_TH_BARIA", 70, GrantThunderBarrier},
};

// The icon row ------------------------------------------------------------------------------------------

enum : int32_t { kRowIdle = 0, kRowSliding = 1, kRowHolding = 2, kRowShrinking = 3 };

constexpr float kIconStartX = -60.0f;
constexpr float kIconStartScale = 2.0f;
constexpr float kIconSlideStep = 30.0f;
constexpr float kIconCentreX = 320.0f;
constexpr float kIconHalfSpacing = 40.0f;
constexpr float kIconGrowStep = 0.2f;
constexpr int32_t kHoldFrames = 60;
constexpr float kIconY = 370.0f;
constexpr float kOverlayY = 372.0f;
constexpr float kIconDepth = -1.002f + 22048.0f;
constexpr int32_t kIconAttr = 0x22;
constexpr int32_t kIconQueueFlags = 4;
constexpr int32_t kBlendSource = 8;
constexpr int32_t kBlendAlpha = 6;
constexpr int32_t kMissionPlayMode = 10;
constexpr float kExplosionStart = 10.0f;
constexpr float kExplosionStep = 10.0f;
constexpr float kExplosionEnd = 500.0f;
constexpr int32_t kRowLevel = 3;

struct ItemIcon {
    int32_t item;
    float x;
    float scale;
    // Copied when the icon is added, so a later random grant does not change icons already
    // showing.
    int32_t amount;
};

struct ItemIconRowBlock {
    // Negative means that no explosion is active.
    float explosionRadius;
    int32_t state;
    int32_t count;
    // Counts up while the row holds and down while it shrinks. The hold leaves it at 60, which is
    // where the shrink begins.
    int32_t timer;
    ItemIcon icons[kItemIconRowCapacity];
    VECTOR explosionCentre;
    int32_t lastRandomAmount;
};

ItemIconRowBlock Row = {-1.0f, kRowIdle, 0, 0, {}, {0, 0, 0}, 0};

void GrantRandomRings(TaskWork*, int32_t) {
    const float r = static_cast<float>(host::rand()) / 32768.0f;
    // With generator values of 0 to 32767, r stays below 1 and the index within 0 to 5. A value of
    // 16384 gives r = 0.5, index 3 and so 15 rings.
    const int32_t amount = kRandomRingAmounts[static_cast<int32_t>(r * 6.0f)];
    // Kept for AddItemIcon, which runs after the grant and stores the amount with the icon.
    Row.lastRandomAmount = amount;
    AddRings(amount);
}

// Called before icons are drawn, so the extra life follows a change of character. A character
// number outside the array leaves the previous icon in place.
void SetLifeIcon() {
    const int32_t c = GetCurrentCharacter();
    if (c >= 0 && c < static_cast<int32_t>(sizeof kLifeIconByCharacter / sizeof kLifeIconByCharacter[0]))
        ItemTable[kItemExtraLife].icon = kLifeIconByCharacter[c];
}

// A new icon already starts at the full scale of 2. This step serves icons that were shrinking
// when another arrived: they regain 0.2 a frame, so one at 1.0 needs about five frames.
void GrowIcon(ItemIcon& icon) {
    icon.scale += kIconGrowStep;
    if (icon.scale > kIconStartScale) icon.scale = kIconStartScale;
}

// Spaces the icons 80 apart around x 320, the oldest furthest right: one icon goes to 320, two go
// to 360 and 280. Each added icon moves the earlier targets 40 to the right, so icons that had
// settled slide on.
void SlideItemIcons() {
    const int32_t n = Row.count;
    int32_t arrived = 0;
    for (int32_t i = 0; i < n; ++i) {
        ItemIcon& icon = Row.icons[i];
        const float target = kIconCentreX + static_cast<float>(n - 1) * kIconHalfSpacing -
                             2.0f * kIconHalfSpacing * static_cast<float>(i);
        if (icon.x < target) icon.x += kIconSlideStep;
        // The last step can overshoot, so x is set to the target exactly. From -60 in steps of 30,
        // the thirteenth step reaches 330 and is pulled back to 320.
        if (icon.x >= target) {
            icon.x = target;
            ++arrived;
        }
        GrowIcon(icon);
    }
    // The hold begins only when all icons are in place. Its timer restarts here, so a late icon
    // gives the whole row a new full hold.
    if (arrived == n) {
        Row.state = kRowHolding;
        Row.timer = 0;
    }
}

void HoldItemIcons() {
    for (int32_t i = 0; i < Row.count; ++i)
        GrowIcon(Row.icons[i]);
    // Sixty calls keep holding; the 61st resets the timer to 60 and hands over to the shrink.
    if (++Row.timer > kHoldFrames) {
        Row.timer = kHoldFrames;
        Row.state = kRowShrinking;
    }
}

// The scale follows the timer: 2.0 at 60, 1.0 at 30. The call that brings the timer to 0 also
// empties the row, so the last scale set here is never drawn.
void ShrinkItemIcons() {
    for (int32_t i = 0; i < Row.count; ++i)
        Row.icons[i].scale = static_cast<float>(Row.timer) * 2.0f / static_cast<float>(kHoldFrames);
    if (--Row.timer <= 0) {
        Row.count = 0;
        Row.state = kRowIdle;
    }
}

void UpdateItemExplosion() {
    if (Row.explosionRadius < 0.0f) return;
    Row.explosionRadius += kExplosionStep;
    // A radius of 500 is still active and the next step ends it, so an explosion started at 10
    // ends on its 50th update.
    if (Row.explosionRadius > kExplosionEnd) Row.explosionRadius = -1.0f;
}

void DrawItemIcon(int32_t item, float x, float scale, int32_t amount) {
    int32_t icon = ItemTable[item].icon;
    bool overlay = false;
    // Random amounts of 5 and 10 borrow the icons of the fixed ring items. Other amounts keep the
    // random-ring icon and get a second sprite on top that shows the amount.
    if (item == kItemRandomRings) {
        if (amount == 5)
            icon = ItemTable[kItemFiveRings].icon;
        else if (amount == 10)
            icon = ItemTable[kItemTenRings].icon;
        else
            overlay = true;
    }
    if (ModeWord == kMissionPlayMode && IsMissionCardActive()) return;
    const ScreenSettings& screen = GetScreenSettings();
    // The same sprite record serves both draws: the overlay rewrites only its position and keeps
    // the scale set here.
    SpriteRecord* sprite = GetItemIconSprite();
    sprite->pos = VECTOR{x * screen.scaleX, kIconY * screen.scaleY, 0.0f};
    sprite->sx = scale * screen.scaleX;
    sprite->sy = scale * screen.scaleY;
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendAlpha);
    SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
    LateDrawSprite(sprite, icon, kIconDepth, kIconAttr, kIconQueueFlags);
    if (!overlay) return;
    sprite->pos = VECTOR{(x - 1.0f) * screen.scaleX, kOverlayY * screen.scaleY, 0.0f};
    LateDrawSprite(sprite, kItemIconOverlayFirst + ItemIconOverlayQuarter(amount), kIconDepth, kIconAttr,
                   kIconQueueFlags);
}

// The standing box ---------------------------------------------------------------------------------------

enum : uint8_t {
    // The order of the modes matters to DisplayItemBoxAny: up to waiting it draws the whole box,
    // for breaking and broken the base, and beyond that nothing.
    kBoxSetUp = 0,
    kBoxGrowing = 1,
    kBoxWaiting = 2,
    kBoxBreaking = 3,
    kBoxBroken = 4,
    kBoxResting = 5,
    kBoxReset = 6,
};

constexpr uint32_t kBoxKind = 2;
constexpr uint32_t kBaseKind = 4;
constexpr int32_t kTopShape = 1;
constexpr float kGrowStep = 0.11f;
constexpr float kGrowFull = 5.0f;
constexpr float kIconTurn = 3.0f;
constexpr float kBounceSpeed = 2.0f;
constexpr float kJumpTargetRadius = 3.0f;
constexpr float kViewRadius = 20.0f;
constexpr float kIconHeight = 7.5f;
constexpr float kLateBias = -17952.0f;
constexpr int32_t kPartFlags = 5;
constexpr int16_t kBrokenMemory = 4;
constexpr int32_t kMemorySlots = 7;
constexpr int32_t kMemoryCharacters = 8;
constexpr uint8_t kLateFlag = 1;
constexpr uint16_t kMaxIconMaterials = 8;

// The cylinder is the damageable body and the sphere above it is the top that breaks on contact.
// ItemBoxCheckBreak tells them apart by index, so kTopShape must stay the sphere's place in this
// list.
const CollisionShape kIntactShapes[] = {
    {0, ShapeCylinder, 0x77, 0xE0, ShapeDamageable | 0x800000u, {0, 5, 0}, 5.0f, 5.0f, 0, 0, {0, 0, 0}},
    {0, ShapeSphere, 0x77, 0xE0, 0, {0, 10, 0}, 5.0f, 0, 0, 0, {0, 0, 0}},
};
const CollisionShape kBaseShapes[] = {
    {0, ShapeCylinder, 0x77, 0xE0, 0, {0, 1.5f, 0}, 6.0f, 1.5f, 0, 0, {0, 0, 0}},
    {0, ShapeCylinder, 0x77, 0xE0, 0, {0, 1.8f, 0}, 2.0f, 1.8f, 0, 0, {0, 0, 0}},
};

// The box keeps its item in scale x, the icon's angle (degrees) in scale y, the grow-in value in scale
// z, the late flag in the fourth byte and its EnemyWork in user1.
float& IconAngle(TaskWork* w) {
    return w->scale.y;
}
float& GrowIn(TaskWork* w) {
    return w->scale.z;
}

// Clearing the pointer makes a second call harmless, which matters because both AllocEnemyWork and
// the destructor come through here.
void FreeEnemyWork(TaskWork* w) {
    if (w->user1.p != nullptr) GameFree(w->user1.p);
    w->user1.p = nullptr;
}

void AllocEnemyWork(TaskWork* w) {
    FreeEnemyWork(w);
    w->user1.p = GameCalloc(1, sizeof(EnemyWork));
}

// Follows the last collision partner to its owning task and takes the low byte of that task's
// value word. A gap in this chain gives 0, the first player. The answer is useful only while the
// box still has the collision that was hit.
int32_t BreakerNumber(const TaskWork* box) {
    const CollisionInfo* partner = box->collision != nullptr ? box->collision->lastPartner : nullptr;
    const Task* owner = partner != nullptr ? partner->owner : nullptr;
    return owner != nullptr && owner->work != nullptr ? static_cast<int32_t>(owner->work->value & 0xFF) : 0;
}

void RecordBrokenBox(Task* task) {
    const SetStatus* status = task->setStatus;
    if (status == nullptr || status->id == 0) return;
    const uint8_t mode = task->work->mode;
    // The mode is tested as well as the done flag because, between the hit and the next frame's
    // ItemBoxBreak, only the mode shows that the box is broken.
    if ((status->flags & kSetStatusDone) == 0 && mode != kBoxBreaking && mode != kBoxBroken) return;
    const int32_t c = GetCurrentCharacter();
    // The id is a running number; only the first seven boxes of a character are remembered.
    if (c < 0 || c >= kMemoryCharacters || status->id > kMemorySlots) return;
    ItemBoxMemory[c][status->id - 1] = kBrokenMemory;
}

void ItemBoxPuff(const TaskWork* w) {
    const VECTOR at{w->position.x, w->position.y + 5.0f, w->position.z};
    const VECTOR up{0.0f, 1.0f, 0.0f};
    CreatePuff(&at, &up, 1.0f);
}

void DisplayItemBoxParts(Task* task, bool late) {
    TaskWork* w = task->work;
    if (DrawsSkipped()) return;
    SetLifeIcon();
    if (!IsSphereVisible(&w->position, kViewRadius)) return;
    SetCommonTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    // Grow-in values from 0 to 5 become scales from 0 to 1, so 2.5 draws at half size. A waiting
    // box must skip this: its value has been set to 1.0, which would draw it at a fifth.
    if (w->mode != kBoxWaiting) {
        const float s = GrowIn(w) / kGrowFull;
        hxScale(nullptr, s, s, s);
    }
    // The icon: a copy of the plate with its materials showing the item's texture, drawn at once.
    const OBJECT* plate = GetItemBoxArt(ItemBoxArt::kIcon);
    // The plate is shared art, so the item's texture goes into copies. The copied materials live
    // on the stack and end with this function, so this model must not be given to a queue that
    // keeps the pointer.
    MODEL icon = *plate->model;
    MATERIAL materials[kMaxIconMaterials];
    const uint16_t count = icon.materialCount < kMaxIconMaterials ? icon.materialCount : kMaxIconMaterials;
    std::memcpy(materials, icon.materials, sizeof(MATERIAL) * count);
    const int32_t item = ClampItemNumber(w->scale.x);
    // The icon number replaces only the low 16 bits of each texture word; the upper 16 are kept.
    for (uint16_t i = 0; i < count; ++i)
        materials[i].texture =
            (materials[i].texture & 0xFFFF0000u) | static_cast<uint16_t>(GetItemIcon(item));
    icon.materials = materials;
    icon.materialCount = count;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, 0.0f, kIconHeight, 0.0f);
    // Degrees become units of 65536 to a turn, so 90 gives 16384.
    hxRotateY(nullptr, static_cast<int32_t>(IconAngle(w) * 65536.0f / 360.0f));
    DrawModel(&icon);
    hxPopMatrix1();
    // The bias is shared draw state, so it is set only around the three box parts and returned to
    // 0 for whatever is drawn next.
    if (late) GetDrawState().sortBias = kLateBias;
    for (ItemBoxArt part : {ItemBoxArt::kBoxPartA, ItemBoxArt::kBoxPartB, ItemBoxArt::kBoxPartC}) {
        const OBJECT* node = GetItemBoxArt(part);
        hxPushCurrentMatrix();
        hxTranslate(nullptr, node->pos.x, node->pos.y, node->pos.z);
        LateDrawModel(node->model, kPartFlags);
        hxPopMatrix1();
    }
    if (late) GetDrawState().sortBias = 0.0f;
    hxPopMatrix1();
}

void DisplayItemBoxBase(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped() || !IsSphereVisible(&w->position, kViewRadius)) return;
    SetCommonTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    DrawObject(GetItemBoxArt(ItemBoxArt::kBase));
    hxPopMatrix1();
}

void DisplayItemBoxAny(Task* task) {
    const TaskWork* w = task->work;
    if (w->mode <= kBoxWaiting)
        DisplayItemBoxParts(task, (w->userByte & kLateFlag) != 0);
    else if (w->mode <= kBoxBroken)
        DisplayItemBoxBase(task);
}

// Turns the box into its base. The puff belongs to a fresh break: a box whose status is already
// done when it is set up gets none, while a box without a status puffs each time it comes here.
void ItemBoxBreak(Task* task) {
    TaskWork* w = task->work;
    if (task->setStatus != nullptr) {
        if (!IsObjectStatusDone(task)) {
            SetObjectStatusDone(task);
            ItemBoxPuff(w);
        }
    } else {
        ItemBoxPuff(w);
    }
    ReleaseLockOnMarker(task);
    // The hit collision ends here, so the item must have been granted by now; the grant reads the
    // breaker from it.
    FreeCollision(w);
    CreateCollision(task, kBaseShapes, 2, kBaseKind);
    w->mode = kBoxBroken;
}

void ItemBoxCheckBreak(Task* task) {
    TaskWork* w = task->work;
    if (PlayerTasks[0] == nullptr) return;
    CollisionInfo* info = w->collision;
    const int32_t item = ClampItemNumber(w->scale.x);
    // Only a partner of kind 0 or 1 counts, and only with a hit flagged now. Touching the top
    // sphere is enough to break the box; on the body, the damage flag is needed.
    if (info != nullptr && (info->flags & CollisionHitNow) != 0 && info->lastPartner != nullptr &&
        info->lastPartner->kind <= 1) {
        const Task* breaker = info->lastPartner->owner;
        if (info->lastOwnShape == kTopShape) {
            w->mode = kBoxBreaking;
            const bool airborne = (PlayerTaskWorks[0]->flags & kTaskWorkOnGround) == 0;
            if (breaker == PlayerTasks[0] && airborne)
                SetPlayerVelocity(0, 0.0f, kBounceSpeed, 0.0f);
            else if (breaker == PlayerTasks[1] && airborne)
                SetPlayerVelocity(1, 0.0f, kBounceSpeed, 0.0f);
        }
        if ((w->flags & CollisionWorkDamaged) != 0) w->mode = kBoxBreaking;
        // The box breaks even when its breaker may not take the item. The new mode keeps this
        // method from running again, so the item is paid out once.
        if (w->mode == kBoxBreaking && ItemGrantAllowed(breaker)) {
            GrantItem(w, item);
            AddItemIcon(item);
        }
    }
    // Registration is repeated each frame by waiting and broken boxes; a growing box does not
    // register.
    RegisterCollision(w);
    IconAngle(w) += kIconTurn;
}

void ItemBoxSetUp(Task* task) {
    TaskWork* w = task->work;
    if (task->setStatus != nullptr) SetObjectStatusPersist(task);
    task->destructor = ItemBoxDestruct;
    task->display = DisplayItemBoxAny;
    CreateCollision(task, kIntactShapes, 2, kBoxKind);
    w->mode = kBoxGrowing;
    GrowIn(w) = 0.0f;
    AllocEnemyWork(w);
    if (GetGameState().level == kMirrorLevel && GetGameState().act == kMirrorAct)
        CreateMirrorReflection(task);
    // A box that was already broken skips the growing. RunItemBox calls ItemBoxBreak within the
    // same frame, before drawing, so the intact box never appears.
    if (task->setStatus != nullptr && IsObjectStatusDone(task)) w->mode = kBoxBreaking;
}

void RunItemBox(Task* task, bool late) {
    // When this reports true, the frame ends before the task's work is touched.
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    // Stored in the work because the display callback receives only the task and must draw the
    // parts the same way as the exec.
    if (late)
        w->userByte |= kLateFlag;
    else
        w->userByte &= static_cast<uint8_t>(~kLateFlag);
    w->scale.x = static_cast<float>(ClampItemNumber(w->scale.x));
    switch (w->mode) {
    case kBoxSetUp:
        ItemBoxSetUp(task);
        if (w->mode == kBoxBreaking) ItemBoxBreak(task);
        break;
    case kBoxGrowing:
        // At 0.11 a frame, the value passes 5 on the 46th frame.
        GrowIn(w) += kGrowStep;
        if (GrowIn(w) >= kGrowFull) {
            w->mode = kBoxWaiting;
            GrowIn(w) = 1.0f;
        }
        break;
    case kBoxWaiting:
        ItemBoxCheckBreak(task);
        break;
    case kBoxBreaking:
        ItemBoxBreak(task);
        break;
    case kBoxBroken:
    case kBoxResting:
        RegisterCollision(w);
        break;
    case kBoxReset:
        RecordBrokenBox(task);
        w->mode = kBoxSetUp;
        break;
    default:
        w->mode = kBoxSetUp;
        break;
    }
    // Drawn after the mode step, so a box hit in this frame already shows as its base, one frame
    // before ItemBoxBreak swaps the collision.
    DisplayItemBoxAny(task);
    if (w->mode == kBoxWaiting)
        AddPlayerJumpTarget(w->position.x, w->position.y, w->position.z, kJumpTargetRadius);
    RunChildTasks(task);
}

} // namespace

// Numbers out of range go to the opposite end, not the nearest: -1 gives 8 and 9 gives 0. The cut
// toward zero comes first, so -0.5 gives 0 and 8.9 gives 8.
int32_t ClampItemNumber(float value) {
    const float whole = std::trunc(value);
    if (whole < 0.0f) return ItemCount - 1;
    if (whole > static_cast<float>(ItemCount - 1)) return 0;
    return static_cast<int32_t>(whole);
}

// The rules are tried in turn and the first that fits allows the item. A null breaker fails only
// the first, so the character rules can still allow it.
int32_t ItemGrantAllowed(const Task* breaker) {
    if (breaker != nullptr && breaker == PlayerTasks[0]) return 1;
    const int32_t c = GetCurrentCharacter();
    if (c == kCharacterTorvo || c == kCharacterQ408 || c == kCharacterDunmo) return 1;
    const int32_t c0 = GetPlayerCharacter(0);
    if (PlayerTasks[1] != nullptr && GetPlayerCharacter(1) == kCharacterKipo && c0 == kCharacterTorvo)
        return 1;
    if (c0 == kCharacterKipo && GetPlayerCharacter(1) != kCharacterTorvo) return 1;
    return 0;
}

void GrantItem(TaskWork* box, int32_t item) {
    if (item < 0 || item >= ItemCount || ItemTable[item].grant == nullptr) return;
    ItemTable[item].grant(box, BreakerNumber(box));
    if (GetCurrentCharacter() == kCharacterQ408)
        PlayVoice(item == kItemSpeedUp ? kVoiceSpeedUpQ408 : kVoiceItemQ408);
    PlaySE(kSoundItem, nullptr, 1, 0);
}

int32_t GetItemIcon(int32_t item) {
    if (item < 0 || item >= ItemCount) return -1;
    if (item == kItemExtraLife) SetLifeIcon();
    return ItemTable[item].icon;
}

void ItemBoxExec(Task* task) {
    RunItemBox(task, false);
}

void ItemBoxLateExec(Task* task) {
    RunItemBox(task, true);
}

void ItemBoxDestruct(Task* task) {
    RecordBrokenBox(task);
    FreeEnemyWork(task->work);
}

// Does the set-up itself and starts in the growing mode, so ItemBoxSetUp does not run for this
// box: it gets no persist mark and no mirror reflection here.
Task* SpawnItemBox(const VECTOR* position, int32_t item) {
    Task* task = CreateTask(kTaskFlagTaskWork, 3, ItemBoxExec);
    if (task == nullptr) return nullptr;
    TaskWork* w = task->work;
    w->position = *position;
    w->scale.x = static_cast<float>(ClampItemNumber(static_cast<float>(item)));
    task->destructor = ItemBoxDestruct;
    task->display = DisplayItemBoxAny;
    CreateCollision(task, kIntactShapes, 2, kBoxKind);
    w->mode = kBoxGrowing;
    GrowIn(w) = 0.0f;
    AllocEnemyWork(w);
    return task;
}

void AddItemIcon(int32_t item) {
    if (item < 0 || item >= ItemCount) return;
    // The row has room for 20; further icons are not shown.
    if (Row.count >= kItemIconRowCapacity) return;
    Row.icons[Row.count] = {item, kIconStartX, kIconStartScale, Row.lastRandomAmount};
    ++Row.count;
    // Sliding restarts from whatever state the row was in, so icons that were holding or shrinking
    // stay for another round.
    Row.state = kRowSliding;
}

void CreateItemIconRow() {
    if (Task* task = CreateTask(kTaskFlagTaskWork, kRowLevel, ItemBoxIconRowExec))
        task->display = DrawItemIcons;
    // The reset does not depend on the task having been made, so old icons and a running explosion
    // end here in either case.
    Row.count = 0;
    Row.state = kRowIdle;
    Row.explosionRadius = -1.0f;
}

void ItemBoxIconRowExec(Task* task) {
    switch (Row.state) {
    case kRowSliding:
        SlideItemIcons();
        break;
    case kRowHolding:
        HoldItemIcons();
        break;
    case kRowShrinking:
        ShrinkItemIcons();
        break;
    default:
        break;
    }
    DrawItemIcons(task);
    // Runs in every row state, even with no icons showing. The explosion grows only through this
    // task.
    UpdateItemExplosion();
}

void DrawItemIcons(Task*) {
    if (Row.state < kRowSliding || Row.state > kRowShrinking || DrawsSkipped()) return;
    SetLifeIcon();
    for (int32_t i = 0; i < Row.count; ++i) {
        const ItemIcon& icon = Row.icons[i];
        DrawItemIcon(icon.item, icon.x, icon.scale, icon.amount);
    }
}

int32_t GetItemIconCount() {
    return Row.count;
}

int32_t GetItemIconRowState() {
    return Row.state;
}

float GetItemIconX(int32_t i) {
    return i >= 0 && i < Row.count ? Row.icons[i].x : 0.0f;
}

float GetItemIconScale(int32_t i) {
    return i >= 0 && i < Row.count ? Row.icons[i].scale : 0.0f;
}

int32_t ItemIconOverlayQuarter(int32_t amount) {
    switch (amount) {
    case 15:
        return 0;
    case 20:
        return 1;
    case 40:
        return 2;
    default:
        return 3;
    }
}

// The centre is copied, so the explosion does not depend on the box that started it. There is room
// for one only: a new start replaces a running one.
void StartItemExplosion(const VECTOR* point) {
    Row.explosionCentre = *point;
    Row.explosionRadius = kExplosionStart;
}

int32_t IsInItemExplosion(const VECTOR* point) {
    if (Row.explosionRadius < 0.0f) return 0;
    const float dx = point->x - Row.explosionCentre.x, dy = point->y - Row.explosionCentre.y,
                dz = point->z - Row.explosionCentre.z;
    // Compares squares, which spares the root. The edge itself is outside: with radius 50, a point
    // 30 and 40 away on two axes gives 2500 < 2500 and so 0.
    return dx * dx + dy * dy + dz * dz < Row.explosionRadius * Row.explosionRadius ? 1 : 0;
}

float GetItemExplosionRadius() {
    return Row.explosionRadius;
}
