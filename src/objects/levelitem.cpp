#include "objects/levelitem.h"

#include "Advertise/msgwindow.h"
#include "Advertise/savedata.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/effectsprites.h"
#include "content/levelitemart.h"
#include "data/stagetables.h"
#include "event/event.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/airitembox.h"
#include "objects/spriteeffects.h"
#include "objects/spritepool.h"
#include "orv/AppMain.h"
#include "pad.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"

#include <cmath>

namespace {

enum : uint8_t {
    kItemSetUp = 0,
    kItemWaiting = 1,
    kItemCollected = 2,
    kItemEnding = 3,
    kItemIdle = 4,
    kItemRemove = 5,
};

enum : uint8_t { kNoticeStart = 0, kNoticeShow = 1, kNoticeWait = 2 };

enum FieldClass : int32_t { kFieldCity = 0, kFieldJungle = 1, kFieldOther = 2, kFieldNone = 3 };

struct UpgradeItemRow {
    int32_t character;
    int32_t fieldClass;
    int32_t storyFlag; // -1: a lure item (its flag depends on the place)
    int32_t event;     // -1: none
};

constexpr UpgradeItemRow UpgradeItemTable[kLevelItemCount] = {
    {0, kFieldCity, 142, 357},   {0, kFieldCity, 141, 358},   {0, kFieldJungle, 159, 359},
    {2, kFieldCity, 205, 360},   {2, kFieldJungle, 219, 361}, {3, kFieldJungle, 282, 362},
    {3, kFieldJungle, 281, 363}, {5, kFieldOther, 350, 364},  {5, kFieldJungle, 338, 365},
    {6, kFieldOther, 394, 366},  {6, kFieldOther, 393, 367},  {7, kFieldJungle, 465, 368},
    {7, kFieldJungle, 464, 369}, {7, kFieldNone, -1, -1},     {7, kFieldNone, -1, -1},
    {7, kFieldNone, -1, -1},     {7, kFieldNone, -1, -1},     {7, kFieldNone, -1, -1},
};

// The lure flags by place, and the one set elsewhere that also counts.
constexpr int32_t kLureFlagLevel32 = 478;
constexpr int32_t kLureFlagLevel8 = 479;
constexpr int32_t kLureFlagCity = 480;
constexpr int32_t kLureFlagLevel33 = 481;
constexpr int32_t kLureFlagElsewhere = 482;
constexpr int32_t kCountedLureFlags[] = {kLureFlagCity, kLureFlagLevel33, kLureFlagLevel32,
                                         kLureFlagElsewhere};
constexpr int32_t kMaxLureCount = 4;

constexpr int32_t kNoSprites = 2; // the item drawn as sprites
constexpr int32_t kSoundTouch = 11;
constexpr uint32_t kPlayerKind = 0;
constexpr uint32_t kItemKind = 4;
constexpr float kHover = 10.0f;
constexpr int32_t kTurnPerFrame = 546;
constexpr float kLookDistance = 40.0f;
constexpr float kSparkleChance = 0.1f;
constexpr float kSparkleSpread = 3.0f;
constexpr int32_t kWalkFrames = 90;
constexpr int32_t kPickupFrame = 90;
constexpr int32_t kPickupEnd = 180;
constexpr int32_t kEndNoticeAfter = 90;
constexpr int32_t kEndAfter = 180;
constexpr int32_t kNoticeLevel = 6;
constexpr uint8_t kNoticeDelay = 10;
constexpr int32_t kGlowFirstTexture = 78;
constexpr int32_t kGlowTextures = 8;
constexpr int32_t kRingFirstTexture = 87;
constexpr int32_t kLureRingFirstTexture = 91;
constexpr int32_t kRingTextures = 4;
constexpr float kRingStep = 0.5f;
constexpr float kRingFadeFrames = 6.0f;
constexpr uint32_t kRingAttrCleared = 0x18000u;
constexpr float kViewRadius = 20.0f;
constexpr int32_t kLateFlags = 4;
constexpr uint32_t kModelControlFlags = 16;
constexpr int32_t kSpriteFrames = 8;
constexpr int32_t kSpriteAttributes = 48;
constexpr float kOrbitRadius = 8.0f;
constexpr int32_t kSparkleType = 7;
constexpr int32_t kAdditiveSource = 8;
constexpr int32_t kAdditiveDest = 10;
constexpr int32_t kNormalDest = 6;
constexpr int32_t kEighthTurn = 0x2000;

const CollisionShape kItemShape = {0, ShapeSphere, 0xB0, 0x00, 0, {0, 0, 0}, 4.0f, 0, 0, 0, {0, 0, 0}};

int32_t g_lureCount = 1;

float Random01() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

int32_t ClampItem(float parameter) {
    const auto n = static_cast<int32_t>(parameter);
    if (n < 0) return kLevelItemCount - 1;
    if (n >= kLevelItemCount) return 0;
    return n;
}

int32_t FieldClassOf(int32_t level) {
    if (level >= 26 && level <= 28) return kFieldCity;
    if (level == 33 || level == 34) return kFieldJungle;
    if (level >= 29 && level <= 32) return kFieldOther;
    return kFieldNone;
}

// The lure flag of the place, or -1 where lures carry none.
int32_t LureFlagOf(int32_t level) {
    if (level == 32) return kLureFlagLevel32;
    if (level == 8) return kLureFlagLevel8;
    if (level >= 26 && level <= 28) return kLureFlagCity;
    if (level == 33) return kLureFlagLevel33;
    return -1;
}

bool FlagSet(int32_t flag) {
    return flag >= 0 && GetEventFlag(flag) != 0;
}

bool IsLure(int32_t item) {
    return item >= kFirstLureItem;
}

bool FitsPlace(int32_t item, int32_t character, int32_t fieldClass) {
    const UpgradeItemRow& row = UpgradeItemTable[item];
    return row.character == character && (IsLure(item) || row.fieldClass == fieldClass);
}

// The first item of the character that is a lure or of the field class; -1 when the character owns none.
int32_t FindLevelItem(int32_t character, int32_t fieldClass) {
    for (int32_t i = 0; i < kLevelItemCount; ++i)
        if (FitsPlace(i, character, fieldClass)) return i;
    return -1;
}

// The item's model and texture list; the start-up table counts items from 1.
const UpgradeItemModel& ModelOf(int32_t item) {
    return UpgradeItemModels[item + 1];
}

OBJECT* RingObject() {
    return GetLevelItemRingAction()->object;
}

float RingLastFrame() {
    const MOTION* motion = GetLevelItemRingAction()->motion;
    return static_cast<float>(motion->frameCount) - 1.0f;
}

void SetModelTexture(OBJECT* object, int32_t texture) {
    if (object == nullptr || object->model == nullptr) return;
    MODEL* m = object->model;
    for (uint16_t i = 0; i < m->materialCount; ++i)
        m->materials[i].texture = (m->materials[i].texture & 0xFFFF0000u) | static_cast<uint16_t>(texture);
}

uint32_t FrameCount() {
    return GetGameState().playTime;
}

void InitLevelItemOrbits(LevelItemRecord* r) {
    for (int32_t i = 0; i < 4; ++i) {
        LevelItemOrbit& o = r->orbits[i];
        o = LevelItemOrbit{};
        o.angleX = i * kEighthTurn;
        o.turnX = static_cast<int32_t>((Random01() * 2.0f + 3.0f) * 65536.0f / 360.0f);
        if (Random01() < 0.5f) o.turnX = -o.turnX;
        o.frameSpeed = 1.0f / (Random01() * 5.0f + 1.0f);
    }
}

void ClearLook(LevelItemRecord* r) {
    if ((r->flags & LevelItemLookedAt) != 0) ClearPlayerLookAt(0);
    r->flags &= ~LevelItemLookedAt;
}

void LevelItemLookAt(LevelItemRecord* r) {
    const TaskWork* p0 = PlayerTaskWorks[0];
    const VECTOR at = p0 != nullptr ? p0->position : VECTOR{0, 0, 0};
    const float dx = at.x - r->position.x, dy = at.y - r->position.y, dz = at.z - r->position.z;
    if (std::sqrt(dx * dx + dy * dy + dz * dz) < kLookDistance) {
        if ((r->flags & LevelItemLookedAt) == 0) SetPlayerLookAtPoint(0, &r->position);
        r->flags |= LevelItemLookedAt;
    } else {
        ClearLook(r);
    }
}

void LevelItemCheckTouch(TaskWork* w) {
    const CollisionInfo* info = w->collision;
    if (info != nullptr && (info->flags & CollisionHitNow) != 0 && info->lastPartner != nullptr &&
        info->lastPartner->kind == kPlayerKind) {
        PlaySE(kSoundTouch, nullptr, 1, 0);
        w->mode = kItemCollected;
    }
    RegisterCollision(w);
}

void LevelItemSparkle(const TaskWork* w, LevelItemRecord* r) {
    r->angles.y += kTurnPerFrame;
    r->position.y = w->position.y + kHover;
    if (Random01() >= kSparkleChance) return;
    const VECTOR at{r->position.x + (Random01() * 2.0f - 1.0f) * kSparkleSpread,
                    r->position.y + (Random01() * 2.0f - 1.0f) * kSparkleSpread,
                    r->position.z + (Random01() * 2.0f - 1.0f) * kSparkleSpread};
    const float scale = Random01() * 0.25f + 0.1f;
    CreateFlashEffect(&at, scale, Random01() + 0.5f);
}

void SetLevelItemFlag(int32_t item) {
    if (IsLure(item)) {
        const int32_t flag = LureFlagOf(CurrentLevel);
        if (flag >= 0) SetEventFlag(flag);
        return;
    }
    SetEventFlag(UpgradeItemTable[item].storyFlag);
}

void LevelItemPickup(const TaskWork* w, LevelItemRecord* r, uint8_t* mode) {
    const int32_t counter = r->counter++;
    const bool upgrade = !IsLure(r->item);
    if (counter == 0) {
        for (int32_t i = 0; i < 3; ++i) {
            r->ringPhase[i] = RingLastFrame() * static_cast<float>(i) / 3.0f;
            r->ringAlpha[i] = -1.0f;
        }
    }
    if (counter < kWalkFrames && upgrade) SetPlayerAutoMove(0, w->position.x, w->position.z);
    if (counter == kPickupFrame) {
        if (upgrade) {
            if (PlayerWorks[0] != nullptr) PlayerWorks[0]->upgrades |= static_cast<uint16_t>(1u << r->item);
            EndPlayerAutoControl(0);
            EV_Load(UpgradeItemTable[r->item].event);
            EV_Start();
        } else if (g_lureCount < kMaxLureCount) {
            ++g_lureCount;
        }
        SetLevelItemFlag(r->item);
        r->flags &= ~LevelItemModelShown;
        if (SaveFlags.savingEnabled != 0)
            PackSaveData();
        else
            SaveFlags.savePending = 1;
    }
    if (counter == kPickupEnd) *mode = kItemEnding;
}

void LureNoticeExec(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kNoticeStart:
        DisableControl();
        if (++w->userByte > kNoticeDelay) w->mode = kNoticeShow;
        break;
    case kNoticeShow:
        StartMessageSequence(GetLureNoticePages(GetScreenSettings().language));
        w->mode = kNoticeWait;
        break;
    default:
        if (IsMessageSequenceRunning() == 0) {
            EnableControl();
            FreeTask(task);
        }
        break;
    }
}

void LevelItemEndTiming(LevelItemRecord* r, uint8_t* mode) {
    ++r->endCounter;
    if (r->endState == 0) {
        if (r->endCounter > kEndNoticeAfter) {
            r->endState = 1;
            if (IsLure(r->item)) CreateTask(kTaskFlagTaskWork, kNoticeLevel, LureNoticeExec);
        }
    } else if (r->endCounter > kEndAfter) {
        *mode = kItemRemove;
        r->flags &= ~LevelItemChildrenRun;
    }
}

float RingAlpha(float phase, float last) {
    if (phase < kRingFadeFrames) return phase / kRingFadeFrames - 1.0f;
    if (phase > last - kRingFadeFrames) return (last - phase) / kRingFadeFrames - 1.0f;
    return 0.0f;
}

void AnimateLevelItem(uint8_t mode, LevelItemRecord* r) {
    const uint32_t frame = FrameCount();
    if (mode == kItemWaiting)
        SetModelTexture(GetLevelItemArt(LevelItemArt::kGlow),
                        kGlowFirstTexture + static_cast<int32_t>(frame % kGlowTextures));
    if (mode == kItemCollected) {
        const int32_t first = IsLure(r->item) ? kLureRingFirstTexture : kRingFirstTexture;
        SetModelTexture(RingObject(), first + static_cast<int32_t>(frame % kRingTextures));
        const float last = RingLastFrame();
        for (int32_t i = 0; i < 3; ++i) {
            r->ringPhase[i] += kRingStep;
            if (r->ringPhase[i] >= last) r->ringPhase[i] = 0.0f;
            r->ringAlpha[i] = RingAlpha(r->ringPhase[i], last);
        }
    }
    for (LevelItemOrbit& o : r->orbits) {
        o.angleX += o.turnX;
        o.angleY += o.turnY;
        o.frame += o.frameSpeed;
    }
}

bool SetUp(Task* task) {
    TaskWork* w = task->work;
    w->mode = kItemWaiting;
    if (task->work4 == nullptr) {
        // Without its fourth work record the item has nowhere to keep its state.
        w->mode = kItemRemove;
        return false;
    }
    TaskFreeWork4Data(task);
    auto* r = static_cast<LevelItemRecord*>(GameCalloc(1, sizeof(LevelItemRecord)));
    if (r == nullptr) {
        w->mode = kItemRemove;
        return false;
    }
    task->work4->words[0].p = r;
    task->destructor = TaskFreeWork4Data;
    CreateCollision(task, &kItemShape, 1, kItemKind);
    MODEL* ring = RingObject()->model;
    for (uint16_t i = 0; ring != nullptr && i < ring->materialCount; ++i)
        ring->materials[i].attrFlags &= ~kRingAttrCleared;
    r->position = w->position;
    r->angles = w->angle;
    r->counter = 0;
    r->flags = LevelItemModelShown;
    InitLevelItemOrbits(r);
    for (int32_t i = 0; i < 3; ++i) {
        r->ringPhase[i] = 0.0f;
        r->ringAlpha[i] = -1.0f;
    }
    r->item = ResolveLevelItem(ClampItem(w->scale.x), GetCurrentCharacter(), CurrentLevel);
    if (r->item < 0) {
        r->item = ClampItem(w->scale.x);
        w->mode = kItemRemove;
    }
    return true;
}

void DrawLevelItemBase(const TaskWork* w) {
    if (DrawsSkipped()) return;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateZ(nullptr, w->angle.z);
    hxRotateX(nullptr, w->angle.x);
    hxRotateY(nullptr, w->angle.y);
    SetCommonTexList();
    LateDrawObjectClip(GetLevelItemArt(LevelItemArt::kGlow), 0, 1.0f);
    LateDrawObjectClip(GetLevelItemArt(LevelItemArt::kBase), 0, 1.0f);
    hxPopMatrix1();
}

void DrawLevelItemRings(const TaskWork* w, const LevelItemRecord* r) {
    const float counter = static_cast<float>(r->counter);
    const bool fading = r->counter > kPickupFrame - 1;
    const float c = fading ? (180.0f - counter) / 90.0f : counter / 90.0f;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateZ(nullptr, w->angle.z);
    hxRotateX(nullptr, w->angle.x);
    hxRotateY(nullptr, w->angle.y);
    SetCommonTexList();
    for (int32_t i = 0; i < 3; ++i) {
        SetMaterialARGB((r->ringAlpha[i] + 1.0f) * c - 1.0f, 0.0f, 0.0f, 0.0f);
        DrawActionLate(GetLevelItemRingAction(), r->ringPhase[i], kLateFlags);
    }
    const bool lure = IsLure(r->item);
    const float d = fading ? c : 1.0f;
    SetMaterialARGB(d - 1.0f, 0.0f, lure ? 0.0f : counter / 180.0f, lure ? counter / 180.0f : 0.0f);
    LateDrawObject(GetLevelItemArt(LevelItemArt::kBase), kLateFlags);
    ResetMaterialColor();
    hxPopMatrix1();
}

VECTOR OrbitOffset(const LevelItemOrbit& o) {
    // (0, 0, r) turned about x by the orbit's x angle, then about y by its y angle.
    const float y = -kOrbitRadius * hxSin(o.angleX);
    const float z0 = kOrbitRadius * hxCos(o.angleX);
    return VECTOR{z0 * hxSin(o.angleY), y, z0 * hxCos(o.angleY)};
}

void DrawSpriteItem(const LevelItemRecord* r) {
    const SpriteTypeDef* type = GetCommonSpriteType(kSparkleType);
    if (type == nullptr || type->frameCount <= 0) return;
    const int32_t frames = type->frameCount < kSpriteFrames ? type->frameCount : kSpriteFrames;
    SetBlendMode(0, kAdditiveSource);
    SetBlendMode(1, kAdditiveDest);
    SpriteRecord sprite = {r->position, 1.0f, 1.0f, 0, type->texList, type->frames};
    DrawSprite3D(&sprite, static_cast<int32_t>(FrameCount() % kSpriteFrames) % frames, kSpriteAttributes);
    for (const LevelItemOrbit& o : r->orbits) {
        const VECTOR off = OrbitOffset(o);
        sprite.pos = VECTOR{r->position.x + off.x, r->position.y + off.y, r->position.z + off.z};
        const int32_t frame = (static_cast<int32_t>(o.frame) % kSpriteFrames + kSpriteFrames) % kSpriteFrames;
        DrawSprite3D(&sprite, frame % frames, kSpriteAttributes);
    }
    SetBlendMode(0, kAdditiveSource);
    SetBlendMode(1, kNormalDest);
}

void DrawLevelItemModel(const LevelItemRecord* r) {
    if (r->item < 0 || r->item >= kLevelItemCount || (r->flags & LevelItemModelShown) == 0) return;
    const UpgradeItemModel& m = ModelOf(r->item);
    if (m.object == nullptr) {
        if (r->item == kNoSprites) DrawSpriteItem(r);
        return;
    }
    hxPushCurrentMatrix();
    const uint32_t saved = hxGetControlFlags();
    hxSetControlFlags(kModelControlFlags);
    SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
    hxTranslate(nullptr, r->position.x, r->position.y, r->position.z);
    hxRotateZ(nullptr, r->angles.z);
    hxRotateX(nullptr, r->angles.x);
    hxRotateY(nullptr, r->angles.y);
    SetTexList(m.texList);
    DrawObject(m.object);
    ResetMaterialColor();
    hxSetControlFlags(saved);
    hxPopMatrix1();
}

} // namespace

LevelItemRecord* GetLevelItemRecord(Task* task) {
    if (task == nullptr || task->work4 == nullptr) return nullptr;
    return static_cast<LevelItemRecord*>(task->work4->words[0].p);
}

int32_t GetLureCount() {
    return g_lureCount;
}

int32_t ResolveLevelItem(int32_t item, int32_t character, int32_t level) {
    if (item < 0 || item >= kLevelItemCount) return -1;
    const int32_t fieldClass = FieldClassOf(level);
    const int32_t shown =
        FitsPlace(item, character, fieldClass) ? item : FindLevelItem(character, fieldClass);
    if (shown < 0) return -1; // the character owns no item for this place
    const UpgradeItemRow& placed = UpgradeItemTable[item];
    if (!IsLure(shown)) {
        if (FlagSet(placed.storyFlag) || placed.character != character) return -1;
        return shown;
    }
    if (FlagSet(LureFlagOf(level))) return -1;
    g_lureCount = 1;
    for (int32_t flag : kCountedLureFlags)
        if (FlagSet(flag)) ++g_lureCount;
    const int32_t lure = kFirstLureItem + g_lureCount;
    // Past the last row there is no item to show.
    if (lure >= kLevelItemCount) return -1;
    if (UpgradeItemTable[lure].character != character) return -1;
    return lure;
}

void ObjectLevelItem(Task* task) {
    TaskWork* w = task->work;
    if (CheckRangeOutCamera(task)) {
        task->display = nullptr;
        return;
    }
    task->display = DisplayLevelItem;
    if (w->mode == kItemSetUp && !SetUp(task)) {
        DeleteSetObject(task);
        return;
    }
    LevelItemRecord* r = GetLevelItemRecord(task);
    if (r == nullptr) {
        DeleteSetObject(task);
        return;
    }
    switch (w->mode) {
    case kItemWaiting:
        DisplayLevelItem(task);
        LevelItemCheckTouch(w);
        AnimateLevelItem(kItemWaiting, r);
        LevelItemSparkle(w, r);
        LevelItemLookAt(r);
        break;
    case kItemCollected:
        DisplayLevelItem(task);
        LevelItemPickup(w, r, &w->mode);
        AnimateLevelItem(kItemCollected, r);
        LevelItemEndTiming(r, &w->mode);
        break;
    case kItemEnding:
        LevelItemEndTiming(r, &w->mode);
        break;
    case kItemIdle:
        break;
    default:
        break;
    }
    if (w->mode != kItemWaiting) ClearLook(r);
    if (w->mode >= kItemRemove) {
        DeleteSetObject(task);
        return;
    }
    if ((r->flags & LevelItemChildrenRun) != 0) RunChildTasks(task);
}

void DisplayLevelItem(Task* task) {
    const TaskWork* w = task->work;
    const LevelItemRecord* r = GetLevelItemRecord(task);
    if (r == nullptr || (w->mode != kItemWaiting && w->mode != kItemCollected)) return;
    if (IsSphereVisible(&w->position, kViewRadius) == 0) return;
    if (w->mode == kItemWaiting)
        DrawLevelItemBase(w);
    else
        DrawLevelItemRings(w, r);
    DrawLevelItemModel(r);
}

const char* const* GetLureNoticePages(int32_t language) {
    static const char* const kJapanese[] = {
        "\007\203\213\203A\201[\202\252\203p\203\217\201[\203A\203b\203v\202\265\202\275\201I", nullptr};
    static const char* const kEnglish[] = {"\007Your lure has been improved!", nullptr};
    static const char* const kFrench[] = {"\007Ton leurre a \351t\351 am\351lior\351 !", nullptr};
    static const char* const kSpanish[] = {"\007\241Tu se\361uelo ha mejorado!", nullptr};
    static const char* const kGerman[] = {"\007Dein K\366der wurde verbessert!", nullptr};
    switch (language) {
    case 0:
        return kJapanese;
    case 2:
        return kFrench;
    case 3:
        return kSpanish;
    case 4:
        return kGerman;
    default:
        return kEnglish;
    }
}
