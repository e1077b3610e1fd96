/*
 * Runs the deaths of a player and the effects around him: splash, ripples, board spray and hit
 * sparks. A death by request, zone or boss fight creates a countdown task that ends the stage;
 * drowning has its own counter and ends the stage itself. Player state is changed by writing a
 * request code and a pending flag into the player's TaskWork, while ItemDying marks a death
 * already under way. A zone fall runs its countdown as a child of the zone task, so that child and
 * flag 0x0004 on the zone's work keep the same fall from being counted again.
 */
#include "player/supporttasks.h"

#include "Advertise/hud.h"
#include "collision/camerainstalled.h"
#include "collision/camerastate.h"
#include "collision/landprobe.h"
#include "content/deathzones.h"
#include "editmode.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/trig.h"
#include "minigames/sandspray.h"
#include "music.h"
#include "objects/effects.h"
#include "objects/gameutil.h"
#include "objects/puffs.h"
#include "player/player.h"
#include "player/playerframe.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "soundqueue.h"
#include "stagemode.h"
#include "stages/groundburst.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kSparksLevel = 6;
constexpr int32_t kCountdownLevel = 0;
constexpr float kSparksHeight = 5.0f;

constexpr uint8_t kRequestDie = 50;
constexpr uint8_t kRequestDrown = 39;
constexpr uint8_t kRequestRelease = 24;
constexpr int32_t kStageEndDeath = 2;
constexpr int32_t kCountdownWait = 121;

constexpr int32_t kDrownDigitsFrom = 420;
constexpr int32_t kDrownFrame = 780;
constexpr int32_t kDrownStageEnd = 1020;
constexpr int16_t kSurfacedFrames = 60;
constexpr int32_t kDrownMusic = 96;
constexpr float kDigitRaise = 96.0f;

constexpr int kSplashPuffs = 20;
constexpr float kSplashPuffSize = 0.2f;
constexpr int32_t kSoundSplash = 756;
constexpr float kRippleChanceMoving = 0.8f;
constexpr float kRippleChanceStill = 0.9f;
constexpr float kRippleGrowth = 0.03f;
constexpr float kRippleGrowthBySpeed = 0.005f;
constexpr float kRippleMaxRadius = 1.5f;
constexpr float kRippleStartRadius = 0.1f;

// The board spray: puffs on surfaces with flag 0x8, sand spray on 0x10; the rolling sounds on 0x4/0x8
// and 0x10 in the board's riding mode.
constexpr uint32_t kSurfaceSnow = 0x4;
constexpr uint32_t kSurfacePuffs = 0x8;
constexpr uint32_t kSurfaceSand = 0x10;
constexpr int16_t kAnimModeBoard = 12;
constexpr int32_t kSoundBoardSnow = 237;
constexpr int32_t kSoundBoardSand = 730;
// The spray limits are compared with the squared speed, so 3 means a speed of about 1.73 and 4 a
// speed of 2.
constexpr float kSprayFast = 3.0f;
constexpr float kSprayFaster = 4.0f;
constexpr float kBurstChance = 0.95f;
constexpr float kTailChance = 0.1f;
constexpr float kSideChance = 0.25f;
constexpr float kTailBehind = 0.4f;
constexpr float kSprayVelocity = 0.2f;

PuffParams g_sprayPuffs{1.0f, 0.038f, 0.19f, 0.06f, 0.04f, {}, {}, 0.8f, 0.4f, 0.4f, 0.4f};
PuffParams g_spraySand{1.0f, 0.038f, 0.19f, 0.06f, 0.04f, {}, {}, 1.0f, 1.0f, 1.0f, 1.0f};

// A 15-bit random number gives a result from 0 to just under 1.
float Random01() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

bool ValidPlayer(int32_t n) {
    return n >= 0 && n < kPlayerSlotCount;
}

PlayerWork* PlayerOf(const TaskWork* work) {
    const int32_t n = PlayerNumberOf(work);
    return ValidPlayer(n) ? PlayerWorks[n] : nullptr;
}

// There is one slot for the code, so a second request made before the first is taken replaces it.
void Request(TaskWork* work, uint8_t code) {
    work->subMode = code;
    work->flags |= kTaskWorkRequestPending;
}

// The frame counter is the first word of the fourth work record. With a parent the countdown runs
// only when the parent runs its children, and StageEndCountdownExec can mark the parent when it
// finishes.
Task* CreateCountdown(Task* parent) {
    Task* t = parent != nullptr ? CreateChildTask(kTaskFlagWork4, StageEndCountdownExec, parent)
                                : CreateTask(kTaskFlagWork4, kCountdownLevel, StageEndCountdownExec);
    if (t != nullptr && parent != nullptr) t->destructor = EmptyFunction;
    return t;
}

int32_t DrownPlayer(const Task* task) {
    return static_cast<int32_t>(task->work4->words[0].u & 0xFF);
}
int32_t& DrownCounter(Task* task) {
    return task->work4->words[1].i;
}

void DrownCountdownEnd(Task*) {
    RestoreBGM();
}

void DrownCountdownDisplay(Task* task) {
    const int32_t t = DrownCounter(task) - kDrownDigitsFrom;
    // Nothing before the first digit's second: integer division alone would show the 5 from frame 361.
    if (t < 0 || t / 60 > 4) return;
    const int32_t n = DrownPlayer(task);
    TaskWork* work = ValidPlayer(n) ? PlayerTaskWorks[n] : nullptr;
    if (work == nullptr) return;
    VECTOR2 screen{};
    hxProjectScreen(nullptr, &work->position, &screen);
    HudNumber digit{0x09, 0, 5, 0, 0.0f, 0.0f, 1.0f, 0xFFFFFF60u};
    digit.value = static_cast<uint32_t>(5 - t / 60);
    digit.x = screen.x;
    digit.y = screen.y - kDigitRaise;
    // Each digit grows from scale 2.0 to 2.6 during its first 18 frames and then holds, as 18 / 60
    // reaches the 0.3 limit.
    digit.scale = 2.0f * (1.0f + std::min(static_cast<float>(t % 60) / 60.0f, 0.3f));
    SuspendFog();
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    DrawHudNumber(&digit);
    RestoreFog();
}

// A result of 0 means the character has no drowning voice here, and the caller then plays nothing.
int32_t DrownVoice(int32_t character) {
    switch (character) {
    case kCharacterTorvo:
        return 1506;
    case kCharacterKipo:
        return 1468;
    case kCharacterBrudo:
        return 1452;
    case kCharacterLirra:
        return 1397;
    case kCharacterDunmo:
        return 1417;
    default:
        return 0;
    }
}

// How far above the player a zone surface may lie for the player to have fallen through it.
constexpr float kZoneReach = 30.0f;

// The fixed heights below which player 0 dies.
struct ZoneHeight {
    int16_t level, act;
    float y;
};
constexpr ZoneHeight kZoneHeights[] = {
    {33, 0, -432.07904f}, {2, 2, -11050.0f}, {4, 0, -3176.0f}, {4, 2, -100.0f}};

} // namespace

void CreatePlayerHitSparks(TaskWork* work) {
    if (work == nullptr) return;
    Task* t = CreateTask(kTaskFlagTaskWork, kSparksLevel, PlayerBurstExec);
    if (t == nullptr) return;
    t->work->value = work->value & 0xFF;
    // The offset is turned by the player's own orientation before it is added, so on a slope the
    // sparks appear along his up axis and not straight above him.
    VECTOR up{0.0f, kSparksHeight, 0.0f};
    LocalToWorldVector(work, &up);
    t->work->position = {work->position.x + up.x, work->position.y + up.y, work->position.z + up.z};
}

void SplashOnWaterEntry(TaskWork* work) {
    if (work == nullptr) return;
    const PlayerWork* player = PlayerOf(work);
    // The puffs rise at half the vertical speed whatever its sign: falling at -3 gives 1.5 upward.
    // The sideways parts are random between -1 and 1.
    const float up = player != nullptr ? std::fabs(player->localSpeed.y) * 0.5f : 0.0f;
    for (int i = 0; i < kSplashPuffs; ++i) {
        const float r1 = Random01();
        const float r2 = Random01();
        const VECTOR v{(0.5f - r1) * 2.0f, up, (0.5f - r2) * 2.0f};
        CreatePuff(&work->position, &v, kSplashPuffSize);
    }
    PlaySE(kSoundSplash, work, 1, 0);
}

void WaterSurfaceRipple(int32_t n, const VECTOR* point) {
    if (!ValidPlayer(n) || point == nullptr) return;
    const TaskWork* work = PlayerTaskWorks[n];
    const PlayerWork* player = PlayerWorks[n];
    if (work == nullptr || player == nullptr) return;
    // No rings while the head is under the surface.
    if (point->y > work->position.y + player->params.height) return;
    const VECTOR& v = player->localSpeed;
    const bool moving = v.x != 0.0f || v.y != 0.0f || v.z != 0.0f;
    // A ring appears only when the random number exceeds the limit, so about one call in five
    // makes one while moving and one in ten while still.
    if (Random01() <= (moving ? kRippleChanceMoving : kRippleChanceStill)) return;
    // The first component is the growth, faster with vertical speed (a v.y of 2 gives 0.03 + 0.01
    // = 0.04), and the second the largest radius.
    const VECTOR rates{kRippleGrowth + kRippleGrowthBySpeed * std::fabs(v.y), kRippleMaxRadius, 0.0f};
    CreateRingWaveEffect(point, &rates, player->params.radius * kRippleStartRadius);
}

void PlayerBoardSprayStep(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (work == nullptr || motion == nullptr || player == nullptr) return;
    const VECTOR& v = motion->speed;
    const float a = v.x * v.x + v.y * v.y + v.z * v.z;
    const bool riding = player->anim.mode == kAnimModeBoard;
    const uint32_t surface = player->surfaceFlags;
    if (a > kSprayFast && riding) {
        // Snow with 0x4 alone gets the sound and the occasional burst but no spray, since the
        // choice of effect below returns for it.
        if (surface & (kSurfaceSnow | kSurfacePuffs)) {
            if (Random01() > kBurstChance) CreatePlayerGroundBurst(PlayerNumberOf(work));
            PlaySETimed(kSoundBoardSnow, work, 1, 0, 2);
        } else if (surface & kSurfaceSand) {
            PlaySETimed(kSoundBoardSand, work, 1, 0, 2);
        }
    }
    // The chosen parameter record is shared by every call: both blocks below overwrite its
    // position, scale and velocity and leave its other fields as they are. A surface with both
    // flags uses puffs.
    PuffParams* effect = nullptr;
    void (*spawn)(const PuffParams*) = nullptr;
    if (surface & kSurfacePuffs) {
        effect = &g_sprayPuffs;
        spawn = CreatePuffEx;
    } else if (surface & kSurfaceSand) {
        effect = &g_spraySand;
        spawn = CreateSprayParticleB;
    } else {
        return;
    }
    const VECTOR& p = work->position;
    if (a > kSprayFast && Random01() <= kTailChance) {
        // The tail spray starts 0.4 of the player's height behind him along his own x axis, raised
        // by 1.
        VECTOR tail{-player->params.height * kTailBehind, 0.0f, 0.0f};
        LocalToWorldVector(work, &tail);
        effect->position = {p.x + tail.x, p.y + tail.y + 1.0f, p.z + tail.z};
        // The size follows the squared speed: at a = 10 it lies between 0.02 and 0.03.
        effect->scale = Random01() * 0.01f + a * 0.002f;
        effect->velocity = {v.x * kSprayVelocity, v.y * kSprayVelocity, v.z * kSprayVelocity};
        spawn(effect);
    }
    // In the riding mode the side spray can appear at any speed; in other modes the squared speed
    // must reach 4.
    if (a < kSprayFaster && !riding) return;
    if (Random01() <= kSideChance) {
        // The drive word sets both how far to the side the spray starts and, added to the velocity
        // below, how fast it leaves that way. A negative value throws it to the other side.
        VECTOR o{0.0f, 0.0f, -motion->words[kMotionWordDrive].f};
        LocalToWorldVector(work, &o);
        effect->position = {p.x + o.x + v.x, p.y + o.y + v.y + 1.0f, p.z + o.z + v.z};
        effect->scale = Random01() * 0.01f + a * 0.002f;
        effect->velocity = {v.x * kSprayVelocity + o.x, v.y * kSprayVelocity + o.y,
                            v.z * kSprayVelocity + o.z};
        spawn(effect);
    }
}

void KillPlayer(int32_t player) {
    if (!ValidPlayer(player)) return;
    TaskWork* work = PlayerTaskWorks[player];
    if (work == nullptr || PlayerNumberOf(work) == 1 || IsEditMode()) return;
    Request(work, kRequestDie);
    // The dying bit makes a later PlayerDefeatCamera call skip its voice and its release request.
    if (PlayerWorks[player] != nullptr) PlayerWorks[player]->itemFlags |= ItemDying;
    CreateCountdown(nullptr);
}

void StageEndCountdownExec(Task* task) {
    // The old values 0 to 120 wait, so the stage ends on the 122nd run. Edit mode cancels the
    // countdown only during the wait.
    const int32_t old = task->work4->words[0].i++;
    if (old < kCountdownWait) {
        if (IsEditMode()) DestroyTask(task);
        return;
    }
    RequestStageEnd(kStageEndDeath);
    // This marks a zone task as finished. DeathZoneExec tests the bit, so it starts no second
    // death once this child is gone.
    if (task->parent != nullptr && task->parent->work != nullptr) task->parent->work->flags |= 0x0004;
    StopAllSE();
    DestroyTask(task);
}

void KillPlayerInBoss(int32_t player) {
    CreateCountdown(nullptr);
    PlayerDefeatCamera(player);
}

void PlayerDefeatCamera(int32_t player) {
    // The camera stays where it is and turns to keep the player in view as he goes down.
    CameraSetFunc(CameraFuncLookAtTarget, 0, kCameraPoseNone);
    if (!ValidPlayer(player) || PlayerWorks[player] == nullptr || PlayerTaskWorks[player] == nullptr) return;
    // The camera has been set by now even for an empty player slot; only the voice and the release
    // request depend on a living player.
    if (PlayerWorks[player]->itemFlags & ItemDying) return;
    TaskWork* work = PlayerTaskWorks[player];
    TaskWork* first = PlayerTaskWorks[0];
    switch (CharacterIdOf(work)) {
    case kCharacterTorvo:
        if (AlternateFormFlag != 0)
            PlayVoice(2046);
        else
            PlaySE(1503, work, 1, 0);
        break;
    case kCharacterKipo:
    case kCharacterBrudo:
        PlaySE(CharacterIdOf(work) == kCharacterKipo ? 1465 : 1453, work, 1, 0);
        // The release request goes to player 0, whichever player was defeated.
        if (first != nullptr) Request(first, kRequestRelease);
        break;
    case kCharacterLirra:
        PlaySE(1396, work, 1, 0);
        break;
    case kCharacterQ408:
        PlaySE(1433, work, 1, 0);
        break;
    case kCharacterDunmo:
        PlaySE(1412, work, 1, 0);
        break;
    default:
        break;
    }
}

void KillPlayerByZone(Task* zone, int32_t player) {
    // The zone's work remembers the act of the fall (its userByte).
    if (zone != nullptr && zone->work != nullptr)
        zone->work->userByte = static_cast<uint8_t>(GetGameState().act);
    CreateCountdown(zone);
    PlayerDefeatCamera(player);
}

void DeathZoneExec(Task* task) {
    const GameStateWords& gs = GetGameState();
    // A fall's countdown that an act change overtakes ends there: the change has put the player at the
    // next act's start, and a life lost there for a fall out of the act before would be a wrong result.
    if (task->child != nullptr && task->work->userByte != static_cast<uint8_t>(gs.act))
        for (Task* t = task->child; t != nullptr; t = t->next)
            DestroyTask(t);
    // The countdown runs before the tests below, so an ending made in this frame is already
    // visible as flag 0x0004.
    RunChildTasks(task);
    TaskWork* player = PlayerTaskWorks[0];
    // A child means a fall is already counting down, and the flag means one has finished; in both
    // cases no zone is tested.
    if (player == nullptr || task->child != nullptr || (task->work->flags & 0x0004)) return;
    // A zone model the player has fallen through: nothing of it below, its surface above within reach.
    if (const DeathZoneEntry* list = GetDeathZoneList(gs.level, gs.act)) {
        // Each model applies only to the characters whose bit is set in its mask, and the list
        // ends at the first null model.
        const uint32_t bit = 1u << (GetCurrentCharacter() & 31);
        for (const DeathZoneEntry* e = list; e->model != nullptr; ++e) {
            if (!(e->characterMask & bit)) continue;
            LandVerticalQuery q{};
            q.point = player->position;
            ProbeLandModelVertical(&q, e->model);
            // With the player at y -50, a surface at -25 is 25 above and kills; one at 0 is 50
            // above and is ignored, as is one that still has something below him.
            if (!q.below.hit && q.above.hit && q.above.coordinate - player->position.y <= kZoneReach)
                KillPlayerByZone(task, 0);
        }
    }
    for (const ZoneHeight& z : kZoneHeights)
        if (gs.level == z.level && gs.act == z.act && player->position.y < z.y) KillPlayerByZone(task, 0);
}

void CreatePlayerSupportTask() {
    CreateTask(kTaskFlagTaskWork, kCountdownLevel, DeathZoneExec);
}

// The support pair: two words of the player support block that every stage starts cleared.
namespace {
void* g_supportPair[2] = {nullptr, nullptr};
} // namespace

void ClearPlayerSupportPair() {
    g_supportPair[0] = nullptr;
    g_supportPair[1] = nullptr;
}

// The player's facing direction on the ground plane (unit length): a swept camera target more than a
// little behind it is not taken.
VECTOR PlayerExtensionVector(int32_t player) {
    if (!ValidPlayer(player) || PlayerTaskWorks[player] == nullptr) return {0.0f, 0.0f, 0.0f};
    const int32_t heading = PlayerTaskWorks[player]->angle.y;
    return {hxCos(heading), 0.0f, hxSin(heading)};
}

void DrownCountdownExec(Task* task) {
    const int32_t n = DrownPlayer(task);
    PlayerWork* player = ValidPlayer(n) ? PlayerWorks[n] : nullptr;
    TaskWork* work = ValidPlayer(n) ? PlayerTaskWorks[n] : nullptr;
    if (player == nullptr || work == nullptr) {
        DestroyTask(task);
        return;
    }
    const int32_t c = DrownCounter(task)++;
    // Surfacing counts only before frame 780. From then on the drowning runs to its end even if
    // underwaterFrames falls below 60.
    if (c < kDrownFrame && player->underwaterFrames < kSurfacedFrames) {
        DestroyTask(task);
        return;
    }
    if (c == kDrownFrame) {
        if (n == 0) {
            Request(work, kRequestDrown);
            if (AlternateFormFlag != 0)
                PlayVoice(2046);
            else if (const int32_t v = DrownVoice(CharacterIdOf(work)); v != 0)
                PlaySE(v, work, 1, 0);
            StopBGM();
        } else {
            // Other players are only flagged and their countdown ends here, so just player 0's
            // drowning reaches the stage end at 1020.
            work->flags |= 0x0004;
            DestroyTask(task);
        }
        return;
    }
    if (c == kDrownStageEnd) {
        RequestStageEnd(kStageEndDeath);
        DestroyTask(task);
        return;
    }
    if (IsEditMode()) {
        DestroyTask(task);
        player->underwaterFrames = 0;
        return;
    }
    if (c < 2) {
        task->display = DrownCountdownDisplay;
        // The destructor is set only after the surfacing and edit mode tests pass, so a countdown
        // dropped on its first frame does not restore music it never changed.
        task->destructor = DrownCountdownEnd;
        if (n == 0) PlayBGMOnce(kDrownMusic);
    }
    DrownCountdownDisplay(task);
}
