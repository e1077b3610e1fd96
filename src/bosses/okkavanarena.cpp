/*
 * Runs the level around the battle and holds the state that its tasks share in Okkavan. The level
 * master advances one mode at a time: it resets that state, lays the floor, plays the opening
 * event if it has not been seen, then creates the boss parts and starts the music. The floor is
 * two strips of eight tiles, each with a task, a collision node and a presence byte that floor
 * queries read. Breaking a tile clears the byte at once and leaves the tile's own task to turn
 * itself into four flying pieces. The battle manager handles falls, explosions, the light pulse
 * and the scrolling rings.
 */
#include "bosses/okkavanarena.h"

#include "bosses/okkavanboss.h"
#include "bosses/okkavanmotion.h"
#include "bosses/okkavanparts.h"
#include "collision/camerastate.h"
#include "collision/dynamicland.h"
#include "content/okkavanart.h"
#include "enemies/enemy.h"
#include "event/event.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "host/random.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "music.h"
#include "objects/spriteeffects.h"
#include "pad.h"
#include "player/player.h"
#include "player/playertables.h"
#include "player/supporttasks.h"
#include "soundqueue.h"
#include "stageload.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// Shared by the battle and the cutscene machine, which use the same boss, disc and tail fields.
// OkkavanResetGlobals wipes all of it, task pointers included.
OkkavanGlobals Okkavan = {};

namespace {

constexpr int32_t kBattleMusic = 34;
// Each strip is 120 wide, centred on x = -260 or 260 and reaching from 200 to 320 on its side.
constexpr float kStripX = 260.0f, kStripInner = 200.0f, kStripOuter = 320.0f;
// Eight tiles of 120 cover z from -480 to 480. These values, kTileZ and kOkkavanStripTiles have to
// change together.
constexpr float kArenaZ = 480.0f, kTileLength = 120.0f;
constexpr uint32_t kTileLandObjectFlags = 0x14;
constexpr uint32_t kTileLandFlags = 0x28000001u;
// Written to a tile's work id by OkkavanBreakFloorTile and looked for by the tile's exec.
constexpr uint8_t kBreakRequest = 2;
constexpr float kPlayerNear = 16.0f;
constexpr int32_t kBreakSound = 502, kExplosionSound = 505;
constexpr int32_t kTileDrawFlags = 16;
constexpr int32_t kPulseTop = 255, kPulseStep = 16;
constexpr int32_t kDyingEvery = 5, kBurstSprites = 15;
// Turned by random angles, this puts explosions on a sphere of radius 50 about the boss.
constexpr VECTOR kDyingOffset{0.0f, 0.0f, 50.0f};
// Pairs of u and v steps: the first ring layer moves in both directions, the second in v alone.
constexpr int16_t kScrollSteps[4] = {1, 1, 0, 1};
constexpr float kRingY = -170.0f, kRingRise = 10.0f;
constexpr uint32_t kBlack = 0xFF000000u;
constexpr float kSmokeSize = 10.0f;
constexpr int32_t kSmokeEvery = 4;

// The floor tile table, by index within a strip.
constexpr float kTileZ[kOkkavanStripTiles] = {-420.0f, -300.0f, -180.0f, -60.0f,
                                              60.0f,   180.0f,  300.0f,  420.0f};
// The two ends of a strip, 0 and 7, use the end model; 1 to 6 are plain.
int32_t TileKind(int32_t i) {
    return i == 0 || i == kOkkavanStripTiles - 1 ? OkkavanTileEnd : OkkavanTilePlain;
}
// Half a turn for the first tile, so one end model serves both ends of the strip.
int32_t TileAngle(int32_t i) {
    return i == 0 ? 0x8000 : 0;
}

struct DebrisRow {
    VECTOR velocity;
    ANGLE3 spin;
};
// One row per piece. The signs of x and z differ from row to row, so the four pieces fly apart,
// and the spin is added to the angles every turn.
constexpr DebrisRow kDebris[4] = {
    {{2.0f, 4.0f, 1.0f}, {1024, 512, 2368}},
    {{2.0f, 4.0f, -1.0f}, {-1472, 1536, 320}},
    {{-2.0f, 4.0f, 1.0f}, {-2048, 1024, -1152}},
    {{-2.0f, 4.0f, -1.0f}, {384, -448, -640}},
};

// The draw settings of act 0 (the same for every detail setting).
constexpr LevelFogRecord kFog{-330.0f, 3500.0f, kBlack, 1};
constexpr float kClipNear = -1.0f, kClipFar = -3000.0f, kLandClipNear = -1.0f, kLandClipFar = -4000.0f;
constexpr float kFarLowering = 1000.0f;

// The tile task's fourth record.
struct TileRecord {
    // Has to stay the first member: work4 points at it and Tile() casts that pointer back to the
    // whole record.
    TaskWork4 head;
    // Belongs to the art and is only borrowed, whereas land is allocated for the tile and released
    // by FloorTileDestroy.
    const OBJECT* drawn;
    OBJECT* land;
    int32_t kind;
};
// The debris piece's fourth record.
struct DebrisRecord {
    // First member for the same reason as in TileRecord.
    TaskWork4 head;
    int32_t kindWord; // piece | kind << 4
    VECTOR velocity;
    ANGLE3 spin;
    int32_t frames;
};

// Scales a 15-bit random number to the range from 0 up to, but not including, 1.
float Random() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

// Null also for a tile whose record could not be allocated, so callers test the result.
TileRecord* Tile(const Task* task) {
    return task != nullptr ? reinterpret_cast<TileRecord*>(task->work4) : nullptr;
}

void FloorTileDisplay(Task* task) {
    const TileRecord* r = Tile(task);
    if (DrawsSkipped() || r == nullptr) return;
    const TaskWork* w = task->work;
    SetTexList(GetOkkavanArt()->modelList);
    // The control flags are saved here and put back after drawing, so the extra flag applies to
    // this tile alone.
    const uint32_t flags = hxGetControlFlags();
    constexpr float kWhite[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    hxSetMaterialColor(kWhite);
    hxSetControlFlags(flags | kTileDrawFlags);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawObject(r->drawn);
    hxPopMatrix1();
    hxSetControlFlags(flags);
    ResetMaterialColor();
}

// The node leaves the land list before it is freed, so the list does not keep a dangling entry.
// Clearing r->land makes a second call harmless.
void FloorTileDestroy(Task* task) {
    TileRecord* r = Tile(task);
    if (r == nullptr || r->land == nullptr) return;
    RemoveDynamicLand(task, r->land);
    FreeDynamicLand(r->land);
    r->land = nullptr;
}

void DebrisDisplay(Task* task) {
    const auto* r = reinterpret_cast<const DebrisRecord*>(task->work4);
    if (DrawsSkipped() || r == nullptr) return;
    const TaskWork* w = task->work;
    // Unpacks the word built in BreakTile: 0x13 is piece 3 of kind 1.
    const int32_t piece = r->kindWord & 0xF, kind = (r->kindWord >> 4) & 0xF;
    const OBJECT* tree =
        GetOkkavanArt()->tileBreak[kind == OkkavanTileEnd ? OkkavanTileEnd : OkkavanTilePlain];
    const OBJECT* model = tree->child;
    // The pieces are the root's children in sibling order, so piece 2 is two siblings after the
    // first child. A shorter tree ends in null and nothing is drawn.
    for (int32_t i = 0; i < piece && model != nullptr; ++i)
        model = model->sibling;
    if (model == nullptr) return;
    SetTexList(GetOkkavanArt()->modelList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateZ(nullptr, w->angle.z);
    hxRotateY(nullptr, w->angle.y);
    hxRotateX(nullptr, w->angle.x);
    DrawModel(model->model);
    hxPopMatrix1();
}

// Replaces a standing tile with its pieces. The broken model's node matrices go into
// Okkavan.debris, where each piece reads its starting pose on its first turn.
void BreakTile(Task* task, TileRecord* r) {
    const TaskWork* w = task->work;
    // Starting from a unit matrix keeps the current matrix out of the stored ones, so the pieces
    // start in world coordinates.
    MATRIX unit{};
    hxUnitMatrix(&unit);
    hxPushMatrix(&unit);
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    OkkavanStoreNodeMatrices(GetOkkavanArt()->tileBreak[r->kind], Okkavan.debris, kOkkavanTileNodes);
    hxPopMatrix1();
    for (int32_t p = 0; p < 4; ++p) {
        Task* piece = CreateTask(kTaskFlagTaskWork, 3, OkkavanTileDebris);
        // A piece that cannot be created is left out; the tile breaks all the same.
        if (piece == nullptr) continue;
        auto* d = static_cast<DebrisRecord*>(GameCalloc(1, sizeof(DebrisRecord)));
        if (d == nullptr) {
            FreeTask(piece);
            continue;
        }
        d->kindWord = p | r->kind << 4;
        piece->work4 = &d->head;
    }
    PlaySE(kBreakSound, nullptr, 0, 0);
    // Comes last because w and r belong to this task and are read above.
    DestroyTask(task);
}

void ManagerDisplay(Task*) {
    if (DrawsSkipped()) return;
    const OkkavanArt* art = GetOkkavanArt();
    SuspendFog();
    SetTexList(art->modelList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, 0.0f, kRingY, 0.0f);
    for (int32_t i = 0; i < 2; ++i) {
        // Packs the layer's u and v offsets into one word, u low and v high, to add both at once.
        // For example, u 250, v 10 with offsets 3 and 5 gives 253 and 15.
        const uint32_t add = static_cast<uint32_t>(static_cast<uint16_t>(Okkavan.scroll[i * 2])) |
                             static_cast<uint32_t>(static_cast<uint16_t>(Okkavan.scroll[i * 2 + 1])) << 16;
        for (int32_t k = 0; k < kOkkavanRingUvWords; ++k) {
            // Built from the saved copy and not from the art's current values, so offsets do not
            // pile up from draw to draw.
            const uint32_t word = Okkavan.ringUv[k] + add;
            art->ringUvs[k] =
                MESHSET_UV{static_cast<int16_t>(word & 0xFFFF), static_cast<int16_t>(word >> 16)};
        }
        // The moves add up: 0 for the first layer and 10 for the second, which puts them at y =
        // -170 and -160.
        hxTranslate(nullptr, 0.0f, kRingRise * static_cast<float>(i), 0.0f);
        DrawObjectClip(art->ring, 1.0f);
    }
    hxPopMatrix1();
    RestoreFog();
}

// ManagerDisplay writes into the art's own coordinates, so the manager's destructor puts the saved
// ones back for the next use of the model.
void RestoreScrollUv(Task*) {
    const OkkavanArt* art = GetOkkavanArt();
    for (int32_t k = 0; k < kOkkavanRingUvWords; ++k)
        art->ringUvs[k] = MESHSET_UV{static_cast<int16_t>(Okkavan.ringUv[k] & 0xFFFF),
                                     static_cast<int16_t>(Okkavan.ringUv[k] >> 16)};
}

// Rotates a fixed offset by two random angles and adds the boss's position, giving a random point
// around it.
void ExplosionAboutBoss(const TaskWork* boss) {
    MATRIX m{};
    hxUnitMatrix(&m);
    hxRotateX(&m, static_cast<int32_t>(Random() * 65535.0f));
    hxRotateY(&m, static_cast<int32_t>(Random() * 65535.0f));
    VECTOR at{};
    hxTransformPoint(&m, &kDyingOffset, &at);
    at.x += boss->position.x;
    at.y += boss->position.y;
    at.z += boss->position.z;
    CreateExplosionSprite(&at, 1.0f);
}

void ControlLockExec(Task* task) {
    // Repeated every turn, so control stays off even if something else enables it during the lock.
    DisableControl();
    // Counts before testing: 3 lasts three turns, and 0 or less ends on the first.
    if (--task->work->user0.i <= 0) DestroyTask(task);
}

// Sits in the destructor so that control also comes back when the lock task is destroyed early.
void ControlLockEnd(Task*) {
    EnableControl();
}

// Clears the table entry of a destroyed tile, so that OkkavanBreakFloorTile does not write to its
// work.
void ClearTilePointer(Task* task) {
    for (Task*& t : Okkavan.tiles)
        if (t == task) t = nullptr;
}

} // namespace

void OkkavanResetGlobals() {
    Okkavan = OkkavanGlobals{};
    // The pulse starts at the top and moves down first.
    Okkavan.pulse = kPulseTop;
    Okkavan.pulseStep = -kPulseStep;
    Okkavan.backExposure = kOkkavanBackExposure;
}

// Valid for tasks that got their record from OkkavanAttachExtra; tiles and debris keep records of
// another layout in work4.
OkkavanExtraWork* OkkavanExtra(const Task* task) {
    return task != nullptr ? reinterpret_cast<OkkavanExtraWork*>(task->work4) : nullptr;
}

// On failure the task is destroyed here, so a caller that gets null must drop its own pointer to
// it.
OkkavanExtraWork* OkkavanAttachExtra(Task* task) {
    if (task == nullptr) return nullptr;
    auto* extra = static_cast<OkkavanExtraWork*>(GameCalloc(1, sizeof(OkkavanExtraWork)));
    if (extra == nullptr) {
        DestroyTask(task);
        return nullptr;
    }
    task->work4 = &extra->head;
    return extra;
}

// Level tasks ---------------------------------------------------------------------------------------------

void OkkavanLevelMaster(Task* task) {
    CameraAllowFree(0);
    TaskWork* w = task->work;
    switch (w->mode) {
    case kOkkavanMasterStart:
        // Has to come before the floor is laid, since it would wipe the tile pointers and the
        // presence bytes.
        OkkavanResetGlobals();
        w->mode = kOkkavanMasterFloor;
        break;
    case kOkkavanMasterFloor:
        SuspendFog();
        OkkavanCreateFloorTiles();
        // An opening event that was already seen is skipped and the battle follows directly.
        w->mode = EV_CheckSeen(kOkkavanOpeningEvent) != 0 ? kOkkavanMasterPause : kOkkavanMasterEvent;
        break;
    case kOkkavanMasterEvent:
        EV_Load(kOkkavanOpeningEvent);
        EV_Start();
        w->mode = kOkkavanMasterEventWait;
        break;
    case kOkkavanMasterEventWait:
        if (EV_IsPlaying() == 0) w->mode = kOkkavanMasterPause;
        break;
    case kOkkavanMasterPause:
        // Leaves one turn between the end of the event and the creation of the battle's tasks.
        w->mode = kOkkavanMasterBoss;
        break;
    case kOkkavanMasterBoss:
        OkkavanCreateBossTasks();
        w->mode = kOkkavanMasterMusic;
        break;
    case kOkkavanMasterMusic:
        SetBGM(kBattleMusic);
        w->mode = kOkkavanMasterIdle;
        break;
    case kOkkavanMasterRelease:
        // The mode does not change here, so this is repeated each turn for as long as the master
        // stays in it.
        FreeBGMTask();
        SuspendFog();
        break;
    default:
        break;
    }
}

namespace {

void OkkavanApplyDrawSettings() {
    LevelFog = kFog;
    StageViewSettings.skyClipNear = kClipNear;
    // -3000 - 1000 gives -4000, the same far distance as the land's.
    StageViewSettings.skyClipFar = kClipFar - kFarLowering;
    StageViewSettings.clipNear = kLandClipNear;
    StageViewSettings.clipFar = kLandClipFar;
    StageViewSettings.skyScale = VECTOR{1.0f, 1.0f, 1.0f};
}

} // namespace

void OkkavanBackground(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kOkkavanBackgroundStart) {
        OkkavanApplyDrawSettings();
        SetBackgroundColor(static_cast<int32_t>(kBlack), static_cast<int32_t>(kBlack),
                           static_cast<int32_t>(kBlack));
        w->mode = kOkkavanBackgroundShown;
    } else if (w->mode == kOkkavanBackgroundReset) {
        // Going back to the start mode makes the next turn apply the fog, clip and background
        // settings again.
        w->mode = kOkkavanBackgroundStart;
    }
    // Set every turn, and after the start branch, so the first turn already uses this level's
    // distances.
    SetNearFarClip(StageViewSettings.clipNear, StageViewSettings.clipFar);
}

// The floor -----------------------------------------------------------------------------------------------

void OkkavanCreateFloorTiles() {
    const OkkavanArt* art = GetOkkavanArt();
    for (int32_t strip = 0; strip < 2; ++strip)
        for (int32_t i = 0; i < kOkkavanStripTiles; ++i) {
            // Index into both tiles and tilePresent: strip 1, tile 2 is entry 10.
            const int32_t n = strip * kOkkavanStripTiles + i;
            Task* task = CreateTask(kTaskFlagTaskWork | kTaskFlagWork3, 3, OkkavanFloorTile);
            Okkavan.tiles[n] = task;
            KeepTaskPointer(&Okkavan.tiles[n]);
            if (task == nullptr) continue;
            TaskWork* w = task->work;
            w->position = VECTOR{strip == 0 ? -kStripX : kStripX, 0.0f, kTileZ[i]};
            w->angle = ANGLE3{0, TileAngle(i), 0};
            auto* r = static_cast<TileRecord*>(GameCalloc(1, sizeof(TileRecord)));
            if (r == nullptr) continue; // drawn by nothing; the tile still counts as present
            r->kind = TileKind(i);
            r->drawn = art->tileDrawn[r->kind];
            task->work4 = &r->head;
            // Without a node the tile is still drawn but has no collision; r->land then stays null
            // from the zeroed allocation.
            if (OBJECT* node = AllocDynamicLand()) {
                node->flags = kTileLandObjectFlags;
                node->scl = VECTOR{1.0f, 1.0f, 1.0f};
                // Copied once, which is enough because a standing tile does not move.
                node->pos = w->position;
                node->ang = w->angle;
                node->model = art->tileCollision[r->kind]->model;
                node->child = nullptr;
                node->sibling = nullptr;
                r->land = node;
                AddDynamicLand(kTileLandFlags, task, node);
            }
        }
    // Marks all sixteen as present, including any whose task or record could not be made.
    std::fill(std::begin(Okkavan.tilePresent), std::end(Okkavan.tilePresent), uint8_t{1});
}

void OkkavanFloorTile(Task* task) {
    TaskWork* w = task->work;
    TileRecord* r = Tile(task);
    switch (w->mode) {
    case kOkkavanTileStart:
        task->display = FloorTileDisplay;
        // Destroying a tile has to undo two things: its collision node and its entry in
        // Okkavan.tiles.
        task->destructor = [](Task* t) {
            FloorTileDestroy(t);
            ClearTilePointer(t);
        };
        w->mode = kOkkavanTileStanding;
        // The first turn goes on as a standing tile, so its collision is switched on without a
        // turn's delay.
        [[fallthrough]];
    case kOkkavanTileStanding: {
        // Collision is active only while a player is within the model's radius plus 16: a radius
        // of 80 gives 96. Without a record the radius counts as 0.
        const float radius = r != nullptr ? GetOkkavanArt()->tileCollision[r->kind]->model->radius : 0.0f;
        if (IsPlayerInSphere(&w->position, radius + kPlayerNear) != 0)
            w->flags |= kTaskWorkLandActive;
        else
            w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
        // Only the mode changes here; the tile stands and is drawn for this turn and breaks on the
        // next.
        if (w->id == kBreakRequest) w->mode = kOkkavanTileBreak;
        break;
    }
    case kOkkavanTileBreak:
        if (r != nullptr)
            BreakTile(task, r);
        else
            DestroyTask(task);
        w->mode = kOkkavanTileGone;
        // Returns before the draw call at the end, as the tile has been replaced by its pieces.
        return;
    default:
        return;
    }
    FloorTileDisplay(task);
}

void OkkavanTileDebris(Task* task) {
    TaskWork* w = task->work;
    auto* r = reinterpret_cast<DebrisRecord*>(task->work4);
    if (r == nullptr) {
        DestroyTask(task);
        return;
    }
    const int32_t p = r->kindWord & 0x3;
    if (w->mode == kOkkavanDebrisStart) {
        // Entry 0 is the root of the broken model, so piece p starts from entry p + 1.
        const MATRIX& m = Okkavan.debris[p + 1];
        hxGetTranslation(&m, &w->position);
        w->angle.x = OkkavanAngleOf(std::atan2(m.m[1][1], m.m[1][2]));
        // Rounding can push the matrix element slightly past 1, where asin gives NaN; the clamp
        // prevents that.
        w->angle.y = OkkavanAngleOf(-std::asin(std::clamp(m.m[0][1], -1.0f, 1.0f)));
        w->angle.z = OkkavanAngleOf(std::atan2(m.m[0][1], m.m[0][0]));
        const VECTOR& v = kDebris[p].velocity;
        // Each component is scaled by its own factor from 1 to just under 1.5, so an upward speed
        // of 4 becomes 4 to 6.
        r->velocity.x = v.x * (1.0f + 0.5f * Random());
        r->velocity.y = v.y * (1.0f + 0.5f * Random());
        r->velocity.z = v.z * (1.0f + 0.5f * Random());
        // Adds 0 to 1023, so a base of -1472 ends up between -1472 and -449.
        r->spin.x = kDebris[p].spin.x + static_cast<int32_t>(Random() * 1024.0f);
        r->spin.y = kDebris[p].spin.y + static_cast<int32_t>(Random() * 1024.0f);
        r->spin.z = kDebris[p].spin.z + static_cast<int32_t>(Random() * 1024.0f);
        task->display = DebrisDisplay;
        w->mode = kOkkavanDebrisFly;
    }
    r->velocity.y -= kOkkavanGravity;
    w->position.x += r->velocity.x;
    w->position.y += r->velocity.y;
    w->position.z += r->velocity.z;
    // The mask keeps angles in 0 to 65535 for negative spins too: 100 - 1152 = -1052 becomes
    // 64484.
    w->angle.x = (w->angle.x + r->spin.x) & 0xFFFF;
    w->angle.y = (w->angle.y + r->spin.y) & 0xFFFF;
    w->angle.z = (w->angle.z + r->spin.z) & 0xFFFF;
    // The counter goes up first, so puffs come on turns 4, 8, 12 and so on.
    if (++r->frames % kSmokeEvery == 0) {
        const VECTOR still{0.0f, 0.0f, 0.0f};
        CreateSmoke(&w->position, &still, kSmokeSize);
    }
    // The same height at which the manager counts player 1 as fallen.
    if (w->position.y < kOkkavanFallY) {
        DestroyTask(task);
        return;
    }
    DebrisDisplay(task);
}

// Tells whether floor is left under a point and records which tile it was. For x = 250, z = -100,
// strip 1 and (-100 + 480) / 120 = 3.17 give index 3, entry 11. Points exactly on a strip's edge,
// such as x = 200, count as outside.
int32_t OkkavanFloorTileAt(float x, float z) {
    int32_t strip = -1;
    if (x > -kStripOuter && x < -kStripInner) strip = 0;
    if (x > kStripInner && x < kStripOuter) strip = 1;
    if (strip < 0) return 0;
    // floor(), so that a point beyond the -z end finds no tile (truncation would give index 0).
    const float cell = std::floor((z + kArenaZ) / kTileLength);
    // z = 480 gives cell 8 and is rejected, so the index stays within the strip.
    if (cell < 0.0f || cell >= static_cast<float>(kOkkavanStripTiles)) return 0;
    const int32_t index = static_cast<int32_t>(cell);
    // Written even when the tile is already broken, and left unchanged when the point is off the
    // strips. Callers have to read the pair before the next query.
    Okkavan.lastStrip = strip;
    Okkavan.lastIndex = index;
    return Okkavan.tilePresent[strip * kOkkavanStripTiles + index];
}

int32_t OkkavanBreakFloorTile(float x, float z) {
    if (OkkavanFloorTileAt(x, z) == 0) return 0;
    const int32_t n = Okkavan.lastStrip * kOkkavanStripTiles + Okkavan.lastIndex;
    // Just a request: the tile's task does the breaking on its own turns.
    if (Task* tile = Okkavan.tiles[n]; tile != nullptr && tile->work != nullptr)
        tile->work->id = kBreakRequest;
    // Cleared at once, so queries see the hole before the tile has visibly broken.
    Okkavan.tilePresent[n] = 0;
    return n;
}

float OkkavanFindFloorMiddle(float x) {
    // Finds the first standing tile from each end of the strip at x and averages the two z values.
    // The first scan samples the tiles' -z edges, the second their centres, so a full strip gives
    // (-480 + 420) / 2 = -30. Both scans overwrite lastStrip and lastIndex.
    float z0 = kOkkavanNoFloor, z1 = kOkkavanNoFloor;
    for (float z = -kArenaZ; z <= kArenaZ - kTileLength; z += kTileLength)
        if (OkkavanFloorTileAt(x, z) != 0) {
            z0 = z;
            break;
        }
    // Reached with no tile left or with x off both strips. Past this point the second scan is sure
    // to find a tile, because it covers the same eight.
    if (z0 == kOkkavanNoFloor) return kOkkavanNoFloor;
    for (float z = kArenaZ - kTileLength / 2.0f; z >= -kArenaZ + kTileLength / 2.0f; z -= kTileLength)
        if (OkkavanFloorTileAt(x, z) != 0) {
            z1 = z;
            break;
        }
    return (z0 + z1) / 2.0f;
}

// The battle manager --------------------------------------------------------------------------------------

void OkkavanBattleManager(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kOkkavanManagerStart) {
        task->display = ManagerDisplay;
        task->destructor = RestoreScrollUv;
        const OkkavanArt* art = GetOkkavanArt();
        // The original coordinates are saved before ManagerDisplay first overwrites them at the
        // end of this turn.
        for (int32_t k = 0; k < kOkkavanRingUvWords; ++k)
            Okkavan.ringUv[k] = static_cast<uint32_t>(static_cast<uint16_t>(art->ringUvs[k].u)) |
                                static_cast<uint32_t>(static_cast<uint16_t>(art->ringUvs[k].v)) << 16;
        std::fill(std::begin(Okkavan.scroll), std::end(Okkavan.scroll), int16_t{0});
        w->mode = kOkkavanManagerWatch;
    }
    // One death call per attempt: the fall is seen once, however long player 1 stays below.
    if (w->mode == kOkkavanManagerWatch) {
        const TaskWork* p = PlayerTaskWorks[0];
        if (p != nullptr && p->position.y < kOkkavanFallY) {
            KillPlayer(0);
            w->mode = kOkkavanManagerFallen;
        }
    }
    // The boss is shown again on the turn after the timer reaches 0: from 3, the turns give 2, 1,
    // 0 and then visible.
    if (Okkavan.recoveryTimer > 0)
        --Okkavan.recoveryTimer;
    else
        Okkavan.bossVisible = 1;
    // Runs 255, 239, down to 15, then -1 is clamped to 0; upwards 240 + 16 is clamped to 255. A
    // full cycle takes 32 turns.
    Okkavan.pulse += Okkavan.pulseStep;
    if (Okkavan.pulse > kPulseTop - 1) {
        Okkavan.pulse = kPulseTop;
        Okkavan.pulseStep = -kPulseStep;
    } else if (Okkavan.pulse < 1) {
        Okkavan.pulse = 0;
        Okkavan.pulseStep = kPulseStep;
    }
    const Task* boss = Okkavan.boss;
    const OkkavanExtraWork* be = OkkavanExtra(boss);
    // From the moment the hit points run out until the boss has blown up, explosions keep going
    // off around it.
    if (boss != nullptr && be != nullptr && Okkavan.hitPoints <= 0 && (be->flags & OkkavanBlownUp) == 0) {
        // Exceeding 5 takes six counts, so there is one explosion every sixth turn.
        if (++Okkavan.dyingCounter > kDyingEvery) {
            Okkavan.dyingCounter = 0;
            ExplosionAboutBoss(boss->work);
            PlaySE(kExplosionSound, nullptr, 0, 0);
        }
    }
    // A one-shot flag, cleared before it is served: fifteen sprites but a single sound.
    if (Okkavan.burstRequest != 0) {
        Okkavan.burstRequest = 0;
        if (boss != nullptr)
            for (int32_t i = 0; i < kBurstSprites; ++i)
                ExplosionAboutBoss(boss->work);
        PlaySE(kExplosionSound, nullptr, 0, 0);
    }
    for (int32_t i = 0; i < 4; ++i) {
        Okkavan.scroll[i] = static_cast<int16_t>(Okkavan.scroll[i] + kScrollSteps[i]);
        // Keeps each offset in 0 to 255, so it cannot outgrow its 16 bits: 255 + 1 goes back to 0.
        if (Okkavan.scroll[i] > 255) Okkavan.scroll[i] = static_cast<int16_t>(Okkavan.scroll[i] - 256);
    }
    ManagerDisplay(task);
}

namespace {

// A battle part (flags 2, level 1) with enemy work and the extra record, its number byte set.
Task* MakePart(TaskFunc exec, uint8_t number, bool enemy) {
    Task* task = CreateTask(kTaskFlagTaskWork, 1, exec);
    if (task == nullptr) return nullptr;
    if (enemy && InitEnemyWork(task) == nullptr) return nullptr;
    // The task is already destroyed at this point, so null is returned and not the stale pointer.
    if (OkkavanAttachExtra(task) == nullptr) return nullptr;
    task->work->id = number;
    return task;
}

} // namespace

void OkkavanCreateDiscsAndTail() {
    for (int32_t d = 0; d < kOkkavanDiscs; ++d) {
        Okkavan.discs[d] = MakePart(OkkavanDiscExec, static_cast<uint8_t>(d), true);
        KeepTaskPointer(&Okkavan.discs[d]);
    }
    // Built from the last segment to the first; OkkavanEventRemove takes them down in the same
    // order.
    for (int32_t k = kOkkavanTailSegments - 1; k >= 0; --k) {
        // The id byte carries the segment's index together with its type bits.
        Task* t = MakePart(OkkavanTailExec, static_cast<uint8_t>(k | OkkavanTailType(k)), true);
        Okkavan.tail[k] = t;
        KeepTaskPointer(&Okkavan.tail[k]);
        // These point straight into the segment's work, so they hold only as long as that task
        // lives.
        Okkavan.tailPositions[k] = t != nullptr ? &t->work->position : nullptr;
        Okkavan.tailAngles[k] = t != nullptr ? &t->work->angle : nullptr;
    }
}

void OkkavanCreateBossTasks() {
    OkkavanCreateDiscsAndTail();
    Okkavan.boss = MakePart(OkkavanBossExec, 0, true);
    KeepTaskPointer(&Okkavan.boss);
    CreateTask(kTaskFlagTaskWork, 3, OkkavanBattleManager);
    // A cutscene may have left its own heading here; the battle starts from 0.
    Okkavan.startHeading = 0;
    CreateBGMTask();
}

Task* OkkavanControlLock(int32_t n) {
    Task* task = CreateTask(kTaskFlagTaskWork, 1, ControlLockExec);
    // Without a task nothing would give control back later, so it is not taken away.
    if (task == nullptr) return nullptr;
    task->work->user0.i = n;
    task->destructor = ControlLockEnd;
    // Disabled here as well, so the lock holds before the task's first turn.
    DisableControl();
    return task;
}
