/*
 * Gives three carried items one loader, one exec and one draw function, told apart by the item
 * number in the work's value. Load decides whether the item lies ready, waits unseen for its story
 * step or stays inert; KeyItemExec then follows the physics' held bit between lying, carried and
 * dropped. While an item is carried, DeliverySpots compares its position with fixed places and
 * sets story flags, which IsKeyItemAvailable reads in turn to end the item's availability. The ice
 * key also keeps a module-wide mark, raised in Load and lowered by its destructor.
 */
#include "fields/city/citykeyitems.h"

#include "Advertise/hints.h"
#include "collision/collision.h"
#include "collision/objphysics.h"
#include "content/cityitems.h"
#include "fields/city/citycarried.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/types.h"
#include "music.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "task.h"

namespace {

constexpr uint32_t kKind = 4;
constexpr int32_t kPhysicsType = 4;
constexpr uint16_t kFloorOnly = 0x02, kHeld = 0x1000;
constexpr uint32_t kPickFlags = 0x2400, kPartFlags = 0x2000;
constexpr uint8_t kPickPush = 0x70;
constexpr int32_t kPickupPageFrames = 180;
constexpr int32_t kPassSpin = 0x400;
constexpr float kIceKeyStep = 0.5f, kIceKeyFrames = 40.0f;
constexpr float kCardStep = 0.1f, kCardLoopAt = 15.0f, kCardLoopTo = -0.8f;
constexpr int32_t kTorvo = 0, kKipo = 2, kBrudo = 3, kQ408 = 6, kDunmo = 7;
constexpr uint32_t kFadeAttr = 0x100000u;

// Indexed by item number, so the order must stay pass, ice key, card.
constexpr int32_t kCarryTypes[3] = {kCarryKartPass, kCarryIceKey, kCarryCard};

int32_t g_iceKeyMark = 0;

constexpr CollisionShape Pick(float r, float b) {
    return CollisionShape{0, ShapeCylinder, kPickPush, 0,        kPickFlags, {0.0f, b, 0.0f}, r,
                          b, 0.0f,          0,         {0, 0, 0}};
}
constexpr CollisionShape Part(float r, float b) {
    return CollisionShape{0, ShapeCylinder, 0, 0, kPartFlags, {0.0f, b, 0.0f}, r, b, 0.0f, 0, {0, 0, 0}};
}
const CollisionShape kFlatShapes[2] = {Pick(5.5f, 3.0f), Part(2.0f, 3.0f)};
const CollisionShape kIceKeyShapes[2] = {Pick(3.6f, 6.0f), Part(0.1f, 6.0f)};

// The one-page messages (the same text in every language).
const char* const kPassText = "The kart pass. Show it at the kart track.";
const char* const kIceKeyText = "The ice key.";
const char* const kCardText = "The card. Take it to the gate of the station.";
const char* const kPassPages[2] = {kPassText, nullptr};
const char* const kIceKeyPages[2] = {kIceKeyText, nullptr};
const char* const kCardPages[2] = {kCardText, nullptr};

const char* const* PagesFor(int32_t which) {
    switch (which) {
    case ItemKartPass:
        return kPassPages;
    case ItemIceKey:
        return kIceKeyPages;
    default:
        return kCardPages;
    }
}

// The item (ItemKartPass, ItemIceKey, ItemCard); kept in the value word, as the physics owns the id.
int32_t Which(const TaskWork* w) {
    return static_cast<int32_t>(w->value);
}

bool Flag(int32_t n) {
    return GetEventFlag(n) != 0;
}

int32_t Area() {
    return GetGameState().act & 0xFF;
}

void ItemDraw(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const CityItemArt& art = GetCityItemArt();
    // An inert pass or card is not drawn, but an inert ice key is. The next test leaves out the
    // card, which is drawn whatever CityPlayerRuns says.
    if (Which(w) != ItemIceKey && w->mode == kKeyItemInert) return;
    if (Which(w) != ItemCard && !CityPlayerRuns()) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    switch (Which(w)) {
    case ItemKartPass:
        hxScale(nullptr, 1.0f, w->scale.y, 1.0f);
        SaveMaterialAttr();
        EnableMaterialAttr(0, kFadeAttr);
        SetMaterialARGB(w->user1.f, 0.0f, 0.0f, 0.0f);
        // The clip scale does not go below 1: a pass flattened to 0.5 still passes 1, one
        // stretched to 1.5 passes 1.5.
        DrawObjectClip(art.kartPass, w->scale.y > 1.0f ? w->scale.y : 1.0f);
        ResetMaterialColor();
        RestoreMaterialAttr();
        break;
    case ItemIceKey:
        DrawActionSortedEx(art.iceKey, w->user0.f, 0, 0);
        break;
    default:
        DrawActionSortedEx(art.card, w->user0.f, 0, 0);
        break;
    }
    hxPopMatrix1();
}

void IceKeyEnd(Task* task) {
    CityClearKeep(task);
    g_iceKeyMark = 0;
}

void Load(Task* task, int32_t which) {
    TaskWork* w = task->work;
    // The refused task has not been given IceKeyEnd yet, so destroying it leaves the living key's
    // mark raised.
    if (which == ItemIceKey && g_iceKeyMark != 0) {
        DestroyTask(task); // a second ice key
        return;
    }
    const bool available = IsKeyItemAvailable(which, GetPlayerCharacter(0), Area()) != 0;
    // Returning before task->exec is replaced keeps the loader in place for the next try.
    if (which == ItemIceKey && !available) return; // tried again next frame
    w->value = static_cast<uint32_t>(which);
    w->scale.y = 1.0f;
    w->user1.f = 0.0f;
    w->user0.f = 0.0f;
    w->userWord = 0;
    if (CreateCollision(task, which == ItemIceKey ? kIceKeyShapes : kFlatShapes, 2, kKind) == 0 ||
        InitMoveObject(w, task->motionWork, kPhysicsType) == 0) {
        DeleteSetObject(task);
        return;
    }
    CalcCollisionRadius(w);
    w->flags |= kFloorOnly;
    // If player 1 already carries this kind of item, the newly placed one stays inert: the exec
    // gives it no physics, so it cannot be picked up.
    w->mode = GetPlayerCarryType(0) == kCarryTypes[which] ? kKeyItemInert : kKeyItemLying;
    task->exec = KeyItemExec;
    task->display = ItemDraw;
    task->destructor = CityClearKeep;
    // The mark and the destructor that lowers it are set together, after the steps that can fail;
    // a mark raised earlier would outlive a failed load and block later ice keys.
    if (which == ItemIceKey) {
        g_iceKeyMark = 1;
        task->destructor = IceKeyEnd;
    }
    // Waiting replaces the mode chosen above, inert included. Only the pass and the card get here,
    // as an unavailable ice key has already returned.
    if (!available) {
        w->mode = which == ItemKartPass ? kKeyItemPassWaiting : kKeyItemCardWaiting;
        task->display = nullptr;
    }
}

// Height is ignored, and a point exactly on the radius is outside.
bool Near(const TaskWork* w, float x, float z, float radius) {
    const float dx = w->position.x - x, dz = w->position.z - z;
    return dx * dx + dz * dz < radius * radius;
}

// A delivery spot: the character's flag (or -1), set when the carried item is within the radius.
bool Deliver(const TaskWork* w, int32_t flag, float x, float z, float radius) {
    // Refusing a flag that is already set keeps the jingle to one playing, though the spots are
    // tested in every carried frame. Character 2 with the pass in area 5 at x 765, z 1750 is 8 and
    // 10 away from the spot; 164 is less than 225, so flag 200 is set.
    if (flag < 0 || Flag(flag) || !Near(w, x, z, radius)) return false;
    SetEventFlag(flag);
    PlayBGMOnce(kKeyItemJingle);
    return true;
}

// Characters without a pass errand get -1, which Deliver refuses.
int32_t PassFlag(int32_t character, int32_t kipo, int32_t brudo, int32_t q408) {
    return character == kKipo ? kipo : character == kBrudo ? brudo : character == kQ408 ? q408 : -1;
}

void DeliverySpots(TaskWork* w) {
    const int32_t character = GetPlayerCharacter(0);
    const int32_t area = Area();
    if (Which(w) == ItemKartPass && area == 5) {
        if (Deliver(w, PassFlag(character, 200, 262, 388), 757.0f, 1740.0f, 15.0f)) {
            ShowMessagePages(PagesFor(ItemKartPass));
            w->userWord = 0;
        }
    } else if (Which(w) == ItemKartPass && area == 3) {
        Deliver(w, PassFlag(character, 199, 261, 387), 356.0f, 1607.0f, 20.0f);
    } else if (Which(w) == ItemCard && area == 3 && character == kTorvo) {
        // The circles are 40 apart with radius 35, so they overlap into one strip along z; at z
        // 1340 the item is inside two of them, and the first one ends the loop.
        for (float z : {1320.0f, 1360.0f, 1400.0f}) {
            if (Deliver(w, 140, 369.0f, z, 35.0f)) {
                w->user1.f = 0.0f;
                ShowMessagePages(PagesFor(ItemCard));
                w->userWord = 0;
                break;
            }
        }
    }
}

// The pass turns once in 64 frames (0x10000 / 0x400) and the ice key's motion repeats every 80.
// The card starts at 0 but wraps to -0.8, so its later rounds are slightly longer than the first.
void Animate(TaskWork* w) {
    if (Which(w) == ItemKartPass) {
        w->angle.y += kPassSpin;
    } else if (Which(w) == ItemIceKey) {
        w->user0.f += kIceKeyStep;
        if (w->user0.f >= kIceKeyFrames) w->user0.f = 0.0f;
    } else {
        w->user0.f += kCardStep;
        if (w->user0.f >= kCardLoopAt) w->user0.f = kCardLoopTo;
    }
}

} // namespace

// An item is available between two flags, one that opens its step and one that closes it: the card
// for character 0 needs 139 set and 140 clear. Only the ice key looks at the area.
int32_t IsKeyItemAvailable(int32_t which, int32_t character, int32_t area) {
    switch (which) {
    case ItemKartPass:
        // This query also writes flags, and does so before the character is looked at, so a call
        // for any character opens the step for all three.
        if (Flag(169) && Flag(342) && Flag(471)) {
            SetEventFlag(201);
            SetEventFlag(263);
            SetEventFlag(389);
        }
        if (character == kKipo) return Flag(201) && !Flag(200) ? 1 : 0;
        if (character == kBrudo) return Flag(263) && !Flag(262) ? 1 : 0;
        if (character == kQ408) return Flag(389) && !Flag(388) ? 1 : 0;
        return 0;
    case ItemIceKey:
        if (area == 1 && character == kTorvo) return Flag(133) && !Flag(151) ? 1 : 0;
        if (area == 1 && character == kKipo) return Flag(196) && !Flag(214) ? 1 : 0;
        if (area == 3 && character == kDunmo) return Flag(453) && !Flag(461) ? 1 : 0;
        return 0;
    case ItemCard:
        return character == kTorvo && Flag(139) && !Flag(140) ? 1 : 0;
    default:
        return 0;
    }
}

int32_t IceKeyPresent() {
    return g_iceKeyMark;
}

void KartPassLoad(Task* task) {
    Load(task, ItemKartPass);
}

void IceKeyLoad(Task* task) {
    Load(task, ItemIceKey);
}

void CardLoad(Task* task) {
    Load(task, ItemCard);
}

void KeyItemExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    switch (w->mode) {
    case kKeyItemLying:
    case kKeyItemDropped:
        UpdateObjectPhysics(task);
        Animate(w);
        // The held bit is read after the physics update, so a pick-up made in that update takes
        // effect in the same frame.
        if ((w->flags & kHeld) != 0) {
            SetPlayerCarryType(0, kCarryTypes[Which(w)]);
            w->mode = kKeyItemCarried;
            ShowMessagePagesFor(PagesFor(Which(w)), kPickupPageFrames);
            break;
        }
        // Only a dropped item times out; one still lying where it was placed stays.
        if (w->mode == kKeyItemDropped && ++w->userWord > kDroppedFrames) {
            DestroyTask(task);
            return;
        }
        break;
    case kKeyItemCarried: {
        const TaskWork* p = PlayerTaskWorks[0];
        // Facing follows player 1 with the sign reversed, and the animation rests at frame 0 while
        // carried.
        w->angle.y = p != nullptr ? -p->angle.y : 0;
        w->user0.f = 0.0f;
        UpdateObjectPhysics(task);
        if ((w->flags & kHeld) == 0) {
            SetPlayerCarryType(0, 0);
            w->mode = kKeyItemDropped;
            // Undoes the SetObjectStatusKeep made in each carried frame; another way out of the
            // carried state needs the same call.
            CityClearKeep(task);
            // The pass keeps its count from one drop to the next: after 1000 frames on the ground
            // and a second drop, it has 800 left rather than 1800. A delivery in area 5 sets it
            // back to 0.
            if (Which(w) != ItemKartPass) w->userWord = 0;
            break;
        }
        SetObjectStatusKeep(task);
        DeliverySpots(w);
        break;
    }
    case kKeyItemPassWaiting:
    case kKeyItemCardWaiting:
        if (IsKeyItemAvailable(Which(w), GetPlayerCharacter(0), Area()) != 0) {
            w->mode = kKeyItemLying;
            task->display = ItemDraw;
        }
        break;
    default:
        break;
    }
    // A waiting item has no display, so this test keeps it unseen; the frame that makes it
    // available already draws it.
    if (task->display != nullptr) ItemDraw(task);
}
