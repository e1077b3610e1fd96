/*
 * Runs the fortress battle as a state machine, along with the weak point, turrets, bullets, blasts
 * and charge glow that belong to it, and two camera scenes. The fortress steps its mode first and
 * runs its children last, so they act on the mode and the cannonReady flag of the same frame.
 * Damage comes back through ShootState: the weak point lowers weakPointHits, and the fortress
 * finds it at zero on its next step and goes into defeat. fortressPhase works in both directions,
 * since a value other than zero asks for the battle and -1 reports that it is over.
 */
#include "minigames/shootfortress.h"

#include "Advertise/bitmaptext.h"
#include "angleutil.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/shootart.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "minigames/shootaim.h"
#include "minigames/shootgeom.h"
#include "minigames/shootstate.h"
#include "objects/spriteeffects.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "soundqueue.h"
#include "task.h"
#include "taskmode.h"

#include <cmath>

namespace {

// Sub-mode of the fortress: set once its weak points are all broken.
enum FortressDefeatSubMode : uint8_t { kFortressStanding = 0, kFortressDefeated = 1 };

constexpr int32_t kAct1Level = 36;
constexpr VECTOR kWeakPointAt{0.0f, -324.0f, -1849.0f};
constexpr VECTOR kGlowAt{0.0f, -648.0f, -3698.0f};
constexpr VECTOR kSmokeAt{0.0f, -324.0f, -1964.0f};
constexpr VECTOR kTurretPoints[6] = {{69.5f, 133.0f, -1529.8f},   {-69.5f, 133.0f, -1529.8f},
                                     {331.1f, -156.9f, -1118.0f}, {-331.1f, -156.9f, -1118.0f},
                                     {647.3f, -699.9f, -330.4f},  {-647.3f, -699.9f, -330.4f}};
// Halves the points in the turret table: an x of 647.3 puts the turret 323.65 from the fortress's
// centre line.
constexpr float kTurretSpread = 0.5f;
constexpr float kHatchOpen = 29.0f, kHatchStep = 0.5f, kHatchSinkStep = 0.125f;
constexpr int32_t kHatchTurnPerFrame = 0x300;
constexpr float kPhaseStep = 0.5f, kPhaseWrap = 30.0f;
constexpr int16_t kBattleStartFrames = 120, kClosedFrames = 120, kChargeFrames = 220, kDefeatFrames = 360;
constexpr int16_t kSettleFrames = 20;
constexpr int32_t kWeakPointFlash = 20;
constexpr int32_t kHumSound = 713, kHatchSound = 724, kHatchStopSound = 725, kChargeSound = 726,
                  kFireSound = 727;
constexpr int32_t kExplodeSound = 711, kFinalSound = 721, kTurretFireSound = 714;
constexpr int32_t kHumLoud = 64, kHumQuiet = 32, kHumLife = 10;
// This is 7000 squared, compared with a squared distance so that no root is needed.
constexpr float kTurretRangeSq = 49000000.0f;
constexpr float kTurretBulletSpeed = 30.0f;
constexpr int16_t kTurretBulletFrames = 240, kBlastFrames = 120;
constexpr float kBlastPush = -90.0f;
constexpr float kGlowEnd = 99.0f;
constexpr int32_t kWeakPointScore = 100, kTurretScore = 50, kBulletScore = 5;

constexpr uint8_t kHarmPlane = 0x20;
constexpr uint8_t kEnemyPush = 112;
// Defence bits put into the weak point's shape while the hatch is shut.
constexpr uint8_t kDefenceShut = 3 << ShapeDefenceShift;
const CollisionShape kWeakPointShape = {
    0,    ShapeSphere, kEnemyPush, uint8_t(1 | kHarmPlane), ShapeDamageable, {0, 0, 0}, 70.0f, 0.0f,
    0.0f, 0.0f,        {0, 0, 0}};
const CollisionShape kTurretShape = {0,     ShapeSphere, kEnemyPush, 0,    ShapeDamageable, {0, 0, 0},
                                     20.0f, 0.0f,        0.0f,       0.0f, {0, 0, 0}};
const CollisionShape kBulletShape = {
    0,    ShapeSphere, 0,        uint8_t(1 | kHarmPlane), ShapeDamageable, {0, 0, 0}, 30.0f, 0.0f,
    0.0f, 0.0f,        {0, 0, 0}};
const CollisionShape kBlastShape = {
    0,    ShapeSphere, 0, uint8_t(2 | kHarmPlane | (2 << ShapeDefenceShift)), 0, {0, 0, 0}, 35.0f, 0.0f, 0.0f,
    0.0f, {0, 0, 0}};
constexpr float kBlastReach = 180.0f;

// Fortress work: mode, userWord the timer, scale.x the hatch frame, scale.y the animation phase, userByte
// the flash counter, subMode the defeated flag, value bit 0 the battle's hatch model.
enum : uint32_t { kBattleLook = 1 };

enum TurretMode : uint8_t { kTurretStart = 0, kTurretArmed = 1, kTurretHarmless = 2, kTurretWrecked = 3 };
enum SceneMode : uint8_t { kSceneStart = 0, kScenePhase1 = 1, kScenePhase2 = 2, kSceneHold = 3 };
enum WeakPointMode : uint8_t { kWeakPointStart = 0, kWeakPointWatching = 1, kWeakPointEnded = 2 };

// Lets the turrets ask about the defeat without going through their parent. It is null until the
// fortress has run its start mode, and FortressDefeated then answers false.
Task* g_fortress = nullptr;

float Uniform() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

bool FortressDefeated() {
    return g_fortress != nullptr && g_fortress->work != nullptr &&
           g_fortress->work->subMode != kFortressStanding;
}

// Turns the offset by the fortress's angle before adding its position. No scale is applied, so the
// result fits a fortress drawn at scale 1.
VECTOR FortressPoint(const TaskWork* f, const VECTOR& offset) {
    const VECTOR t = ShootTurn(offset, f->angle);
    return {f->position.x + t.x, f->position.y + t.y, f->position.z + t.z};
}

// The modes in which the weak point can be hit and is drawn. The hatch need not be fully open: the
// first frame of opening counts, and so does the whole of closing.
bool OpenMode(int32_t mode) {
    return mode == kShootFortressOpening || mode == kShootFortressCharging || mode == kShootFortressClosing;
}

void DrawFortress(const TaskWork* w, float scale) {
    if (DrawsSkipped()) return;
    const ShootArt& art = GetShootArt();
    SuspendFog();
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    hxRotateYXZ(nullptr, w->angle.x, w->angle.y, w->angle.z);
    hxScale(nullptr, scale, scale, scale);
    DrawObjectClip(art.fortress, scale);
    // Before the battle the hatch is left out at full size; any other scale, such as the 0.5 of
    // the transfer scene, draws it regardless of the battle bit.
    if ((w->value & kBattleLook) != 0 || scale != 1.0f) {
        hxTranslateV(nullptr, &kWeakPointAt);
        // The hatch hangs in the fortress's matrix, so it inherits position, turn and scale. Fully
        // open at 29 it has turned 29 x 768 = 22272 units, about 122 degrees.
        hxRotateX(nullptr, static_cast<int32_t>(w->scale.x * static_cast<float>(kHatchTurnPerFrame)));
        DrawObject(art.hatch);
    }
    hxPopMatrix1();
}

void FortressDisplay(Task* task) {
    if (task->work->mode != kShootFortressHidden) DrawFortress(task->work, 1.0f);
}

void Hum(Task* task) {
    const int32_t f = ShootState.pathFrame;
    bool loud = f >= 3001 && f <= 4299;
    if (GetGameState().level != kAct1Level && f >= 7001 && f <= 8999) loud = true;
    PlaySETimed(kHumSound, task, 1, loud ? kHumLoud : kHumQuiet, kHumLife);
}

// Ends the battle once the hits are exactly 0, which works because whoever lowers them stores a
// clean 0. Call it only from the fighting modes: from the defeated mode it would load the 360
// frame timer again on each call, and the defeat would never finish.
void Watch(TaskWork* w) {
    if (w->userByte > 0) --w->userByte;
    if (ShootState.weakPointHits == 0.0f) {
        w->subMode = kFortressDefeated;
        w->userWord = kDefeatFrames;
        w->mode = kShootFortressDefeated;
    }
}

// Running out of time sets the hits to 0 and changes the mode, but leaves subMode and the timer
// alone. The caller must therefore run Watch afterwards, which sees the 0 and fills in both.
void BattleClock(TaskWork* w) {
    if (++ShootState.bossTime > kShootBattleFrames && w->subMode == kFortressStanding) {
        ShootState.weakPointHits = 0.0f;
        w->mode = kShootFortressDefeated;
    }
}

void StartBattle(Task* task) {
    TaskWork* w = task->work;
    // Turret positions are worked out once, here, and the turrets do not update them later. A
    // turret whose task can't be created is left out.
    for (const VECTOR& p : kTurretPoints) {
        Task* t = CreateChildTask(kTaskFlagTaskWork, ShootTurretExec, task);
        if (t != nullptr)
            t->work->position =
                FortressPoint(w, VECTOR{p.x * kTurretSpread, p.y * kTurretSpread, p.z * kTurretSpread});
    }
    w->mode = kShootFortressBattleStart;
    // Takes back the request that started the battle, so that the field can report the end later.
    ShootState.fortressPhase = 0;
    w->userWord = kBattleStartFrames;
    GetBossGauge().value = ShootState.weakPointHits;
    CreateBossGaugeChild(0.0f, 0.0f, static_cast<int32_t>(kShootWeakPointHits), task);
    // From here on the hatch is drawn and the gauge gets the current hits each frame.
    w->value |= kBattleLook;
}

void SpawnAt(Task* parent, TaskFunc exec, const VECTOR& at) {
    if (Task* t = CreateChildTask(kTaskFlagTaskWork, exec, parent)) t->work->position = at;
}

void Smoke(const VECTOR& at, float rise, float size) {
    const VECTOR v{0.0f, rise, 0.0f};
    CreateSmoke(&at, &v, size);
}

void DrawPiece(OBJECT* object, const VECTOR& at, float scale) {
    if (DrawsSkipped()) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &at);
    hxScale(nullptr, scale, scale, scale);
    DrawObjectClip(object, scale);
    hxPopMatrix1();
}

void FireAtPlayer(Task* parent, const VECTOR& from) {
    const TaskWork* player = PlayerTaskWorks[0];
    if (player == nullptr) return;
    // The bullet is a task of its own, not a child, so it isn't run by RunChildTasks of the turret
    // or the fortress.
    Task* b = CreateTask(kTaskFlagTaskWork, 3, ShootTurretBulletExec);
    if (b == nullptr) return;
    TaskWork* w = b->work;
    w->position = from;
    const VECTOR d{player->position.x - from.x, player->position.y - from.y, player->position.z - from.z};
    const float l = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // The work's scale holds the velocity. It aims at where the player is now, without leading: an
    // offset of (0, 0, 300) gives (0, 0, 30). At zero distance there is no direction to divide
    // out, so the bullet goes along +z.
    w->scale = l > 0.0f ? VECTOR{d.x / l * kTurretBulletSpeed, d.y / l * kTurretBulletSpeed,
                                 d.z / l * kTurretBulletSpeed}
                        : VECTOR{0.0f, 0.0f, kTurretBulletSpeed};
    ShootAimAngles(d, &w->angle.x, &w->angle.y);
    w->userWord = kTurretBulletFrames;
    (void)parent;
}

// Scenes: the camera motion in work user0, the frame in scale.x, the hold counter in userWord.
void HoldCamera(ACTION* camera, float frame) {
    if (camera != nullptr) CameraHoldForObject(camera, frame);
}

float MotionEnd(const ACTION* a) {
    // Gives the last frame's index, so 100 frames end at 99. A missing action or motion gives 0,
    // and a scene that waits for it moves on after one step.
    return a != nullptr && a->motion != nullptr ? static_cast<float>(a->motion->frameCount) - 1.0f : 0.0f;
}

void DrawActor(ACTION* actor, const VECTOR& at, float frame, float scale) {
    if (DrawsSkipped() || actor == nullptr) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &at);
    hxScale(nullptr, scale, scale, scale);
    DrawActionSorted(actor, frame, 0);
    hxPopMatrix1();
}

} // namespace

void ShootFortressExec(Task* task) {
    TaskWork* w = task->work;
    ShootStateRecord& s = ShootState;
    // Tested ahead of the switch so that hiding takes effect in the same frame. Resuming goes back
    // to cruising whatever mode the fortress was hidden in.
    if (s.mode == kShootMasterEndingScene || s.mode == kShootMasterTransferScene) {
        task->display = nullptr;
        w->mode = kShootFortressHidden;
    } else if (s.mode == kShootMasterResume && w->mode == kShootFortressHidden) {
        task->display = FortressDisplay;
        w->mode = kShootFortressCruising;
    }
    switch (w->mode) {
    case kShootFortressStart:
        g_fortress = task;
        KeepTaskPointer(&g_fortress);
        task->destructor = nullptr;
        task->display = FortressDisplay;
        w->position = {};
        w->angle = {};
        s.weakPointHits = kShootWeakPointHits;
        w->scale = {};
        w->userByte = 0;
        w->subMode = kFortressStanding;
        s.bossTime = 0;
        // The weak point is made once, before any battle, and follows the fortress from then on;
        // the turrets come only with the battle.
        CreateChildTask(kTaskFlagTaskWork, ShootWeakPointExec, task);
        w->mode = kShootFortressCruising;
        break;
    case kShootFortressCruising:
        FortressDisplay(task);
        if (s.fortressPhase != 0) StartBattle(task);
        Hum(task);
        // Turrets fire only while this is set. It stays 0 through cruising, the battle's start and
        // the charge, and is 1 while the hatch is shut or moving.
        s.cannonReady = 0;
        break;
    case kShootFortressBattleStart:
        FortressDisplay(task);
        if (--w->userWord <= 0) {
            w->mode = kShootFortressClosed;
            w->userWord = kClosedFrames;
        }
        break;
    case kShootFortressClosed:
        FortressDisplay(task);
        // Time also counts while the hatch is shut or opening, but the limit is tested only in
        // charging and closing, so a battle can't time out here.
        ++s.bossTime;
        w->scale.x = 0.0f;
        if (--w->userWord <= 0) w->mode = kShootFortressOpening;
        s.cannonReady = 1;
        Watch(w);
        break;
    case kShootFortressOpening:
        FortressDisplay(task);
        ++s.bossTime;
        w->scale.x += kHatchStep;
        PlaySETimed(kHatchSound, task, 1, 0, 2);
        // At half a frame per step the hatch needs 59 steps: the 58th gives 29.0, which isn't
        // above the limit, and the 59th gives 29.5 and is cut back to 29.
        if (w->scale.x > kHatchOpen) {
            w->scale.x = kHatchOpen;
            w->userWord = kChargeFrames;
            SpawnAt(task, ShootChargeGlowExec, FortressPoint(w, kGlowAt));
            PlaySE(kHatchStopSound, task, 1, 0);
            w->mode = kShootFortressCharging;
        }
        s.cannonReady = 1;
        Watch(w);
        break;
    case kShootFortressCharging:
        FortressDisplay(task);
        BattleClock(w);
        // The clock may just have ended the battle. Watch then completes the defeat, and leaving
        // at once keeps the charge steps from touching the timer it has loaded.
        if (w->mode != kShootFortressCharging) {
            Watch(w);
            break;
        }
        w->scale.x = kHatchOpen;
        if (--w->userWord <= 0) {
            w->mode = kShootFortressClosing;
            BattleClock(w);
        }
        if (w->userWord > 100) PlaySETimed(kChargeSound, task, 1, 0, 2);
        if (w->userWord == 85) PlaySE(kFireSound, task, 1, 0);
        // The timer runs down, so blasts leave at 120, 116, 112, 108, 104 and 100: six in all, the
        // first one 100 frames into the charge.
        if (w->userWord > 99 && w->userWord <= 120 && w->userWord % 4 == 0)
            SpawnAt(task, ShootBlastExec, FortressPoint(w, kWeakPointAt));
        s.cannonReady = 0;
        Watch(w);
        break;
    case kShootFortressClosing:
        FortressDisplay(task);
        BattleClock(w);
        if (w->mode != kShootFortressClosing) {
            Watch(w);
            break;
        }
        w->scale.x -= kHatchStep;
        PlaySETimed(kHatchSound, task, 1, 0, 2);
        if (w->scale.x <= 0.0f) {
            w->scale.x = 0.0f;
            // Later shut spells last 240 frames plus a random part of up to 300, against a fixed
            // 120 for the first.
            w->userWord = static_cast<int16_t>(240.0f + Uniform() * 300.0f);
            PlaySE(kHatchStopSound, task, 1, 0);
            w->mode = kShootFortressClosed;
        }
        s.cannonReady = 1;
        Watch(w);
        break;
    case kShootFortressDefeated: {
        FortressDisplay(task);
        const VECTOR at = FortressPoint(w, kSmokeAt);
        // Watch loaded 360. Explosions come at multiples of 16 from 352 down to 128, then smoke at
        // multiples of 8 from 112 down to 0, fifteen of each.
        --w->userWord;
        if (w->userWord < 120) {
            if ((w->userWord & 7) == 0) Smoke(at, 8.0f, 30.0f);
        } else if ((w->userWord & 15) == 0) {
            CreateExplosionSprite(&at, 6.0f);
            PlaySE(kExplodeSound, task, 1, 0);
        }
        if (w->userWord <= 0) w->mode = kShootFortressSinking;
        break;
    }
    case kShootFortressSinking:
        FortressDisplay(task);
        // Here the battle time only paces the smoke, one puff every fourth frame. The time bonus
        // was worked out when the weak point broke, so this counting can't change it.
        ++s.bossTime;
        // A hatch that was fully open takes 29 / 0.125 = 232 frames to shut; one caught partly
        // open takes fewer.
        w->scale.x -= kHatchSinkStep;
        PlaySETimed(kHatchSound, task, 1, 0, 2);
        if ((s.bossTime & 3) == 0) Smoke(FortressPoint(w, kSmokeAt), 8.0f, 50.0f);
        if (w->scale.x <= 0.0f) {
            w->scale.x = 0.0f;
            w->userWord = kSettleFrames;
            PlaySE(kHatchStopSound, task, 1, 0);
            w->mode = kShootFortressSettling;
        }
        break;
    case kShootFortressSettling:
        FortressDisplay(task);
        if (--w->userWord <= 0) w->mode = kShootFortressEnded;
        break;
    case kShootFortressEnded:
        FortressDisplay(task);
        s.fortressPhase = -1;
        break;
    default:
        break;
    }
    // Written before the children run, so a hit the weak point takes in this frame shows on the
    // gauge in the next.
    if ((w->value & kBattleLook) != 0) GetBossGauge().value = s.weakPointHits;
    w->scale.y += kPhaseStep;
    if (w->scale.y >= kPhaseWrap) w->scale.y = 0.0f;
    RunChildTasks(task);
}

void ShootWeakPointExec(Task* task) {
    TaskWork* w = task->work;
    Task* fortress = task->parent;
    if (fortress == nullptr || fortress->work == nullptr) return;
    ShootStateRecord& s = ShootState;
    // Worked out again each frame, so the point stays on a moving or turning fortress.
    w->position = FortressPoint(fortress->work, kWeakPointAt);
    switch (w->mode) {
    case kWeakPointStart:
        CreateCollision(task, &kWeakPointShape, 1, 2);
        w->mode = kWeakPointWatching;
        break;
    case kWeakPointWatching:
        // For 20 frames after a hit the point isn't registered and any damage flag is thrown away,
        // so one burst can't take several hits at once.
        if (w->userByte >= 1) {
            w->flags &= static_cast<uint16_t>(~CollisionWorkDamaged);
            --w->userByte;
            break;
        }
        if ((w->flags & CollisionWorkDamaged) != 0) {
            w->flags &= static_cast<uint16_t>(~CollisionWorkDamaged);
            w->userByte = kWeakPointFlash;
            fortress->work->userByte = kWeakPointFlash;
            ShootAddKillScore(kWeakPointScore, task);
            // A target with a marker can't be picked again, so the marker is freed to let the
            // player lock the point for the next hit.
            ShootDetachLock(task);
            PlaySEFollowTimed(kExplodeSound, task, 1, 0, 120, w);
            const VECTOR at{w->position.x, w->position.y, w->position.z - 115.0f};
            CreateExplosionSprite(&at, 6.0f);
            s.weakPointHits -= 1.0f;
            if (s.weakPointHits <= 0.0f) {
                // Stored as an exact 0 because Watch compares for equality.
                s.weakPointHits = 0.0f;
                PlaySEFollowTimed(kFinalSound, task, 1, 0, 120, w);
                w->mode = kWeakPointEnded;
                // Paid only when a shot breaks the point; a battle that ends on the clock doesn't
                // come through here.
                ShootAddTimeBonus(s.bossTime);
            }
            break;
        }
        if (w->collision == nullptr) break;
        if (OpenMode(fortress->work->mode)) {
            // Undoes the shut defence that the other branch may have written into the shape.
            w->collision->shapes[0].damage = kWeakPointShape.damage;
            RegisterCollision(w);
        } else {
            // While shut the point isn't registered, loses its lock and drops stray damage, so
            // nothing carries over to the next opening. The damage test above comes first, so a
            // hit from the last open frame still counts.
            w->collision->shapes[0].damage = uint8_t(kWeakPointShape.damage | kDefenceShut);
            ShootDetachLock(task);
            w->flags &= static_cast<uint16_t>(~CollisionWorkDamaged);
        }
        break;
    default:
        DestroyTask(task);
        return;
    }
    if (!DrawsSkipped() && w->mode == kWeakPointWatching && OpenMode(fortress->work->mode))
        DrawPiece(GetShootArt().weakPoint, w->position, 1.0f);
}

void ShootTurretExec(Task* task) {
    if (IsShootGameClosing() != 0) return;
    TaskWork* w = task->work;
    switch (w->mode) {
    case kTurretStart:
        CreateCollision(task, &kTurretShape, 1, 2);
        w->userByte = 1; // hit points
        w->userWord = static_cast<int16_t>(120.0f + Uniform() * 80.0f);
        w->mode = kTurretArmed;
        break;
    case kTurretArmed: {
        DrawPiece(GetShootArt().turret, w->position, 1.0f);
        // Tested before the damage, so a hit arriving with the defeat neither scores nor wrecks
        // the turret. Harmless and wrecked turrets are still drawn but no longer registered.
        if (FortressDefeated()) {
            w->mode = kTurretHarmless;
            break;
        }
        if ((w->flags & CollisionWorkDamaged) != 0) {
            w->flags &= static_cast<uint16_t>(~CollisionWorkDamaged);
            --w->userByte;
            ShootDetachLock(task);
            ShootAddKillScore(kTurretScore, task);
            ShootCountDestroyed();
            // With one hit point the first hit wrecks the turret; the smaller explosion below is
            // for a turret that has points left.
            if (w->userByte == 0) {
                CreateExplosionSprite(&w->position, 6.0f);
                w->mode = kTurretWrecked;
                break;
            }
            CreateExplosionSprite(&w->position, 3.0f);
        }
        // The delay of 120 to about 200 frames runs only while the turret is on screen. Once at 0
        // it waits there, and the turret fires in the first frame when the cannons are ready and
        // the player is within range.
        if (IsPointOnScreen(w) != 0) {
            if (w->userWord > 0) {
                --w->userWord;
            } else {
                const TaskWork* player = PlayerTaskWorks[0];
                if (ShootState.cannonReady != 0 && player != nullptr &&
                    ShootDistSq(player->position, w->position) < kTurretRangeSq) {
                    PlaySE(kTurretFireSound, task, 1, 0);
                    FireAtPlayer(task, w->position);
                    w->userWord = static_cast<int16_t>(120.0f + Uniform() * 80.0f);
                }
            }
        }
        RegisterCollision(w);
        break;
    }
    case kTurretHarmless:
        DrawPiece(GetShootArt().turret, w->position, 1.0f);
        break;
    case kTurretWrecked:
        DrawPiece(GetShootArt().turret, w->position, 1.0f);
        // After wrecking, value is a frame counter that gives a puff of smoke every fourth frame.
        if ((++w->value & 3) == 0) Smoke(w->position, 6.0f, 9.0f);
        break;
    default:
        break;
    }
}

void ShootTurretBulletExec(Task* task) {
    if (IsShootGameClosing() != 0) return;
    TaskWork* w = task->work;
    if (w->collision == nullptr) CreateCollision(task, &kBulletShape, 1, 3);
    if ((w->flags & CollisionWorkDamaged) != 0) {
        const CollisionInfo* info = w->collision;
        const Task* by = info != nullptr && info->lastPartner != nullptr ? info->lastPartner->owner : nullptr;
        // Only one of the shooting game's own shots destroys the bullet and scores. After damage
        // from something else the flag is cleared and the bullet flies on.
        if (IsShootShotTask(by) != 0) {
            ShootDetachLock(task);
            ShootAddKillScore(kBulletScore, task);
            CreateExplosionSprite(&w->position, 3.0f);
            PlaySE(kExplodeSound, task, 1, 0);
            DestroyTask(task);
            return;
        }
        w->flags &= static_cast<uint16_t>(~CollisionWorkDamaged);
    }
    // The count falls before the move, so 240 frames allow 239 moves of 30, or 7170 units: just
    // beyond the 7000 at which turrets open fire.
    if (--w->userWord <= 0) {
        DestroyTask(task);
        return;
    }
    w->position = {w->position.x + w->scale.x, w->position.y + w->scale.y, w->position.z + w->scale.z};
    DrawPiece(GetShootArt().bullet, w->position, 2.0f);
    RegisterCollision(w);
}

void ShootBlastExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        CreateCollision(task, &kBlastShape, 1, 2);
        if (w->collision != nullptr) w->collision->radius = kBlastReach;
        w->userWord = kBlastFrames;
        w->scale = {};
        w->mode = kTaskRunning;
    }
    if (--w->userWord <= 0) {
        DestroyTask(task);
        return;
    }
    // The push adds to the speed each frame, so the blast accelerates along world -z whichever way
    // the fortress faces: 90 units, then 180, then 270, which makes 4950 after ten frames.
    w->scale.z += kBlastPush;
    w->position = {w->position.x + w->scale.x, w->position.y + w->scale.y, w->position.z + w->scale.z};
    DrawPiece(GetShootArt().blast, w->position, 1.0f);
    RegisterCollision(w);
}

void ShootChargeGlowExec(Task* task) {
    TaskWork* w = task->work;
    // Here scale.x is a clock, not a size. It passes 99 on the 199th step, so the glow is gone
    // before the 220 frame charge ends.
    w->scale.x += 0.5f;
    if (w->scale.x > kGlowEnd) {
        DestroyTask(task);
        return;
    }
    DrawPiece(GetShootArt().glow, w->position, 0.5f);
}

void ShootEndingSceneAct1(Task* task) {
    TaskWork* w = task->work;
    const ShootArt& art = GetShootArt();
    switch (w->mode) {
    case kSceneStart:
        w->scale.x = 0.0f;
        w->mode = kScenePhase1;
        // Falls through so that the scene shows its first frame on the very first call.
        [[fallthrough]];
    case kScenePhase1:
        HoldCamera(art.sceneCameras[0], w->scale.x);
        DrawActor(art.sceneActors[0], VECTOR{0.0f, -648.1f, -3698.0f}, w->scale.x, 1.0f);
        // The camera's motion, not the actor's, decides how long a phase lasts.
        if ((w->scale.x += 1.0f) > MotionEnd(art.sceneCameras[0])) {
            w->scale.x = 0.0f;
            w->mode = kScenePhase2;
        }
        break;
    case kScenePhase2:
        HoldCamera(art.sceneCameras[1], w->scale.x);
        DrawActor(art.sceneActors[1], VECTOR{0.0f, 0.0f, -525.0f}, w->scale.x, 1.0f);
        DrawActor(art.sceneActors[2], VECTOR{60.0f, 20.0f, -560.0f}, w->scale.x, 1.0f);
        // This phase plays at 0.3 of normal speed: a camera motion of 100 frames takes about 330.
        // Overshoot is cut back so that the hold rests on the last frame.
        if ((w->scale.x += 0.3f) > MotionEnd(art.sceneCameras[1])) {
            w->scale.x = MotionEnd(art.sceneCameras[1]);
            w->userWord = 500;
            w->mode = kSceneHold;
        }
        break;
    case kSceneHold:
        // For these 500 frames the camera still has to be set on every call, but the actors are no
        // longer drawn.
        HoldCamera(art.sceneCameras[1], w->scale.x);
        if (--w->userWord <= 0) DestroyTask(task);
        break;
    default:
        break;
    }
}

void ShootTransferScene(Task* task) {
    TaskWork* w = task->work;
    const ShootArt& art = GetShootArt();
    if (w->mode == kSceneStart) {
        w->scale.x = 0.0f;
        w->mode = kScenePhase1;
    }
    HoldCamera(art.sceneCameras[2], w->scale.x);
    // A zeroed work is enough for DrawFortress, so the scene doesn't depend on the fortress task,
    // which is hidden meanwhile. Its scale.x of 0 shows the hatch shut.
    TaskWork at{};
    at.position = {0.0f, 0.0f, 4001.0f};
    DrawFortress(&at, 0.5f);
    if (TEXLIST* sky = GetLevelFurtherTexList(1)) SetTexList(sky);
    // The actor's motion loops every 119 frames while the camera's runs on: at scene frame 120 the
    // actor is back at 1.
    DrawActor(art.sceneActors[2], VECTOR{0.0f, 200.0f, 2500.0f}, std::fmod(w->scale.x, 119.0f), 1.0f);
    if ((w->scale.x += 1.0f) > MotionEnd(art.sceneCameras[2])) DestroyTask(task);
}
