/*
 * Landing points travel through the jumpTargets array of each PlayerWork: AddPlayerJumpTarget
 * appends them with the distance at that moment, and PlayerJumpAimAssist later ranks them,
 * predicts the fall and bends the motion's push and the heading. The voice code maps a level and a
 * character to a row of a constant table and falls back to one default clip per character. The
 * other functions are short tests or corrections on a TaskWork that leave early when a
 * precondition fails. This code keeps no state of its own between calls; what lasts lives in the
 * works, the game state and the prompt array.
 */
#include "player/charservices.h"

#include "Advertise/gamestatus.h"
#include "angleutil.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/hitquery.h"
#include "event/event.h"
#include "gamestate.h"
#include "host/random.h"
#include "leveltables.h"
#include "lib3d/matrix.h"
#include "lib3d/trig.h"
#include "music.h"
#include "pad.h"
#include "player/objectcontact.h"
#include "player/player.h"
#include "player/playeraccel.h"
#include "player/playerinput.h"
#include "player/playertables.h"
#include "player/playervelocity.h"
#include "player/playerwork.h"
#include "sebank.h"
#include "soundqueue.h"
#include "task.h"

#include <cmath>
#include <initializer_list>

namespace {

constexpr float kTargetReach = 120.0f;
// Angles count 65536 to a full turn, so 0x1800 allows 33.75 degrees to either side.
constexpr int32_t kAimCone = 0x1800;
constexpr int32_t kTurnCone = 0x1000;
// About 1.4 degrees, the largest turn towards the landing point in one call.
constexpr int32_t kAimTurnStep = 256;
constexpr int32_t kAimFrames = 120;

constexpr uint32_t kGardenActionButton = 0x200;
constexpr int32_t kGrabKey = 146;
// An eighth of a turn, 45 degrees.
constexpr int32_t kGrabHalfWidth = 8192;
constexpr float kGrabHeight = 1.499f;

// One character's list of a level's voices.
struct VoiceList {
    int16_t level; // -1 ends the table
    int16_t character;
    std::initializer_list<int16_t> voices;
};

// The table's character column is compared with the result of CharacterIdOf, so these values must
// agree with the character ids.
enum : int16_t { T = 0, Ki = 2, B = 3, L = 5, Q = 6, D = 7 };

// clang-format off
const VoiceList kLevelVoices[] = {
    {0, L, {347}},
    {1, T, {227, 229}}, {1, Q, {228}}, {1, D, {230}},
    {2, T, {231, 233, 234}}, {2, Q, {232}}, {2, Ki, {235}},
    {3, T, {244, 245}}, {3, D, {246}}, {3, L, {247}},
    {4, T, {248, 250, 251}}, {4, Ki, {249}}, {4, B, {252}},
    {5, T, {253, 254}}, {5, Q, {255}}, {5, B, {256}},
    {6, T, {257, 259, 260}}, {6, Ki, {258}}, {6, B, {261}},
    {7, T, {262, 263}}, {7, B, {264}},
    {8, T, {239, 240, 242}}, {8, D, {241}}, {8, Ki, {243}},
    {9, T, {236, 238}}, {9, B, {237}},
    {10, T, {265, 267, 268}}, {10, L, {266}}, {10, Q, {269}},
    {12, L, {270, 272}}, {12, D, {271}}, {12, Q, {273}},
    {15, T, {368}}, {16, B, {380}},
    {17, T, {373}}, {17, Ki, {377}}, {17, B, {382}},
    {18, T, {373}}, {18, B, {383}},
    {19, T, {388}}, {20, T, {369}}, {20, Ki, {375}}, {21, Ki, {379}}, {22, T, {374}},
    {23, L, {384}}, {24, Q, {385}}, {25, Q, {387}},
    {26, T, {274, 280, 286, 288, 294, 300}}, {26, Ki, {275, 281, 281, 289, 295, 301}},
    {26, B, {276, 282, 282, 290, 296, 302}}, {26, L, {277, 283, 283, 291, 297, 303}},
    {26, Q, {279, 285, 285, 293, 299, 305}}, {26, D, {278, 284, 287, 292, 298, 304}},
    {29, T, {333}}, {29, Ki, {334}}, {29, B, {335}}, {29, L, {336}}, {29, Q, {337}}, {29, D, {338}},
    {32, T, {339}}, {32, Ki, {340}}, {32, B, {341}}, {32, L, {342}}, {32, Q, {343}}, {32, D, {344}},
    {33, T, {306, 312, 315, 321}}, {33, Ki, {307, 307, 316, 322}}, {33, B, {308, 313, 317, 323}},
    {33, L, {309, 309, 318, 324}}, {33, Q, {311, 314, 320, 325}}, {33, D, {310, 310, 319, 319}},
    {34, T, {331, 331, 331}}, {34, Ki, {326, 326, 326}}, {34, B, {327, 327, 332}},
    {34, L, {328, 328, 328}}, {34, Q, {330, 330, 330}}, {34, D, {329, 329, 329}},
    {38, T, {345}}, {38, Ki, {346}},
    // Levels 39 to 41 share one list (stored under 39).
    {39, T, {348, 349, 350}}, {39, Ki, {351, 352, 353}}, {39, B, {354, 355, 356}},
    {39, L, {357, 358, 359, 360}}, {39, Q, {361, 362, 363}}, {39, D, {364, 365, 366, 367}},
};
// clang-format on

bool LevelHasList(int32_t level) {
    // The array's own bounds end the walk, so rows may stand in any order.
    for (const VoiceList& v : kLevelVoices)
        if (v.level == level) return true;
    return false;
}

// The result points into the constant table and is not to be freed. If a level and character had
// two rows, the first would win.
const VoiceList* FindVoices(int32_t level, int32_t character) {
    for (const VoiceList& v : kLevelVoices)
        if (v.level == level && v.character == character) return &v;
    return nullptr;
}

// An unknown character yields 0, which the caller hands to PlayVoice like any other number.
int32_t DefaultVoice(int32_t character, int32_t level) {
    switch (character) {
    case T:
        return level == 19 ? 396 : 390;
    case Ki:
        return 391;
    case B:
        return 392;
    case L:
        return 393;
    case Q:
        return 394;
    case D:
        return 395;
    default:
        return 0;
    }
}

// A draw of 16384 gives 0.5.
float Random01() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

int32_t Heading(const TaskWork* work) {
    return work->angle.y;
}

// Zero points along +x and a quarter turn along +z, which is why the aim assist turns a direction
// back into x with hxCos and z with hxSin. The mask keeps the result in 0 to 65535.
int32_t DirectionTo(float dx, float dz) {
    return ToAngle16(std::atan2(dz, dx)) & 0xFFFF;
}

} // namespace

void AddPlayerJumpTarget(float x, float y, float z, float radius) {
    for (int32_t n = 0; n < 2; ++n) {
        TaskWork* work = PlayerTaskWorks[n];
        PlayerWork* player = PlayerWorks[n];
        if (work == nullptr || player == nullptr || player->jumpTargets == nullptr) continue;
        // A point level with the player still counts; only a higher one is refused.
        if (y > work->position.y) continue;
        const float dx = x - work->position.x;
        const float dy = y - work->position.y;
        const float dz = z - work->position.z;
        const float d = std::sqrt(dx * dx + dy * dy + dz * dz);
        // The limit is to the edge of the sphere: with radius 10 a point up to 130 away is
        // accepted.
        if (d > radius + kTargetReach) continue;
        // A full list passes the point on to the next player instead of dropping it at once.
        if (player->jumpTargetCount >= kJumpTargetCapacity) continue;
        // The distance to the sphere's edge is stored now and is negative inside it. The aim
        // assist ranks by this stored value, but works out the direction and horizontal distance
        // afresh from the player's position at that time.
        player->jumpTargets[player->jumpTargetCount++] = JumpTarget{x, y, z, radius, d - radius, 0.0f, 0, 0};
        return;
    }
}

int32_t PlayerJumpAimAssist(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (player->jumpTargets == nullptr) return 0;
    JumpTarget* chosen = nullptr;
    for (int32_t i = 0; i < player->jumpTargetCount; ++i) {
        JumpTarget& t = player->jumpTargets[i];
        if (t.y > work->position.y) continue;
        const float dx = t.x - work->position.x;
        const float dz = t.z - work->position.z;
        const int32_t direction = DirectionTo(dx, dz);
        const int32_t diff = DiffAngle(Heading(work), direction);
        // Being horizontally within the radius also admits a point, since the direction to
        // something almost underfoot means little.
        const bool inCone = std::abs(diff) <= kAimCone || std::sqrt(dx * dx + dz * dz) <= t.radius;
        // On equal distances the later entry replaces the earlier one.
        if (!inCone || (chosen != nullptr && t.distanceOut > chosen->distanceOut)) continue;
        t.angleDiff = diff;
        t.direction = direction;
        chosen = &t;
    }
    // A point admitted by its radius alone can win the ranking and still fail the cone here; no
    // second choice is tried then. A player already inside the chosen sphere gets no assist
    // either.
    if (chosen == nullptr || std::abs(chosen->angleDiff) > kAimCone || chosen->distanceOut < 0.0f) return 0;

    // What the stick asks for, without turning the player.
    const int32_t heading = work->angle.y;
    const int32_t wanted = motion->words[kMotionWordWantedHeading].i;
    const VECTOR local = player->localSpeed;
    // Run only to learn the heading the stick wants. The heading, the wanted heading and the local
    // speed are put back right after, or the test itself would steer the player.
    PlayerRunControl(work, motion, player);
    const int32_t stickHeading = motion->words[kMotionWordWantedHeading].i;
    work->angle.y = heading;
    motion->words[kMotionWordWantedHeading].i = wanted;
    player->localSpeed = local;
    if (DiffAngleAbs(stickHeading, chosen->direction) >= kAimCone + 1) return 0;

    const PhysicsParams& p = player->params;
    const float dx = chosen->x - work->position.x;
    const float dz = chosen->z - work->position.z;
    chosen->distanceXZ = std::sqrt(dx * dx + dz * dz);
    // The fall is simulated on a copy, so motion->speed stays as it is.
    VECTOR v = motion->speed;
    float h = work->position.y;
    float travelX = 0.0f;
    float travelZ = 0.0f;
    int32_t k = 0;
    bool reached = false;
    while (k < kAimFrames) {
        ++k;
        // Drag is added as a share of the speed, so a coefficient of -0.1 leaves nine tenths of it
        // each frame.
        v.x += v.x * p.airDragX;
        v.y += v.y * p.dragY - p.gravity;
        if (v.y < -p.maxSpeedY) v.y = -p.maxSpeedY;
        v.z += v.z * p.dragZ;
        h += v.y;
        travelX += v.x;
        travelZ += v.z;
        // Tested after the step, so k is at least 1 when the division below uses it. A rising jump
        // simply runs on until it comes down to the point's height.
        if (h <= chosen->y) {
            reached = true;
            break;
        }
    }
    // No landing within 120 simulated frames means no assist, and nothing has been pushed or
    // turned yet.
    if (!reached) return 0;

    const float T = std::sqrt(travelX * travelX + travelZ * travelZ);
    const float D = chosen->distanceXZ;
    const float R = chosen->radius;
    float c = 0.0f;
    // The correction c is the wanted travel minus the predicted one. With D 40, R 8 and T 50 it is
    // 40 - 6 - 50 = -16, a pull back; with T 30 the last case gives 40 - 4 - 30 = 6, a push on.
    if (D < T)
        c = D - 0.75f * R - T;
    else if (T > D - 0.75f * R)
        c = v.x * v.x + v.z * v.z > p.jogSpeed ? D - R - T : 0.0f;
    else
        c = D - 0.5f * R - T;
    // Each axis is limited on its own, so a diagonal push may exceed runAccel in total length.
    auto clamp = [&](float x) { return x > p.runAccel ? p.runAccel : x < -p.runAccel ? -p.runAccel : x; };
    // The correction is spread over the predicted frames: c 6 with k 20 asks for 0.3 per frame
    // along the direction.
    motion->push.x += clamp(hxCos(chosen->direction) * c / static_cast<float>(k));
    motion->push.z += clamp(hxSin(chosen->direction) * c / static_cast<float>(k));
    if (std::abs(chosen->angleDiff) < kTurnCone)
        work->angle.y = AdjustAngle(work->angle.y, chosen->direction, kAimTurnStep);
    // Must follow the push and the turn so that it sees both. The result 1 tells the caller that
    // this step has already run for the frame; on the 0 paths it has not.
    PlayerAccelSlide(work, motion, player);
    return 1;
}

TaskWork* NearestThrowTarget(const TaskWork* work) {
    int32_t count = 0;
    // Any player number other than 0 reads list 1. The list ends at its count or at the first
    // entry without a partner.
    const NearTarget* list = GetNearTargets(PlayerNumberOf(work) == 0 ? 0 : 1, false, &count);
    const NearTarget* best = nullptr;
    for (int32_t i = 0; list != nullptr && i < count && list[i].partner != nullptr; ++i)
        if (best == nullptr || list[i].distSq < best->distSq) best = &list[i];
    return best != nullptr ? best->partner : nullptr;
}

bool AimThrowAt(const TaskWork* work, const TaskWork* target, float speed, VECTOR* aim) {
    VECTOR d = target->position;
    if (target->collision != nullptr && target->collision->shapeCount > 0 &&
        target->collision->shapes != nullptr) {
        // The offset is added unrotated, whatever way the target faces.
        const VECTOR& o = target->collision->shapes[0].offset;
        d = {d.x + o.x, d.y + o.y, d.z + o.z};
    }
    d = {d.x - work->position.x, d.y - work->position.y, d.z - work->position.z};
    // Folding x and z into one length drops the heading, so the aim fits only a thrower turned
    // towards the target. Differences 3, 12, 4 give (5, 12), length 13; at speed 2.6 the aim is
    // (1, 2.4, 0).
    const VECTOR v{std::sqrt(d.x * d.x + d.z * d.z), d.y, 0.0f};
    const float len = std::sqrt(v.x * v.x + v.y * v.y);
    if (len <= 0.0f) {
        *aim = {0.0f, 0.0f, 0.0f};
        return false;
    }
    *aim = {v.x / len * speed, v.y / len * speed, 0.0f};
    return true;
}

void PushObjectOutOfPlayer(TaskWork* player, TaskWork* object, PlayerWork* playerWork) {
    if (player == nullptr || object == nullptr || playerWork == nullptr || object->collision == nullptr ||
        object->collision->shapeCount < 2)
        return;
    const CollisionShape* shapes = object->collision->shapes;
    float q = shapes[1].a;
    const GameStateWords& gs = GetGameState();
    const bool lirraCourse = gs.level == 12 && gs.act == 1 && GetPlayerCharacter(0) == kCharacterLirra;
    // Widens a small second shape to just under the first: sizes 3 and 1 give 2.5, while 1.2 and 1
    // keep 1.
    if (!lirraCourse && q <= shapes[0].a) q = std::fmax(q, shapes[0].a - 0.5f);
    const float reach = playerWork->params.radius + q;
    const float dx = object->position.x - player->position.x;
    const float dz = object->position.z - player->position.z;
    const float dy = object->position.y - player->position.y;
    // Height counts in this test but not in the push, so an object far enough above or below is
    // left alone.
    if (std::sqrt(dx * dx + dy * dy + dz * dz) >= reach) return;
    const float len = std::sqrt(dx * dx + dz * dz);
    // Straight above or below there is no direction to push in, and dividing by the length would
    // fail.
    if (len == 0.0f) return;
    // The offset is stretched to the full reach: 3 and 4 with reach 10 become 6 and 8. The height
    // is not changed.
    object->position.x = player->position.x + reach * dx / len;
    object->position.z = player->position.z + reach * dz / len;
}

void PlayCharLevelVoice(TaskWork* work) {
    if (work == nullptr || PlayerNumberOf(work) != 0 || EV_IsPlaying() || GetLives() == 0) return;
    const GameStateWords& gs = GetGameState();
    const int32_t character = CharacterIdOf(work);
    int32_t level = gs.level;
    // Only the local level changes; the default clip is still chosen by gs.level.
    if (character == kCharacterLirra && level == 32 && gs.act == 2) level = 0;
    const bool garden = level >= 39 && level <= 41;
    if (garden) level = 39;
    // The random draw comes first, so it is used up even on a level without rows. About half the
    // calls go straight to the default clip.
    if (Random01() >= 0.5f && LevelHasList(level)) {
        const VoiceList* list = FindVoices(level, character);
        if (list == nullptr) {
            PlayVoice(DefaultVoice(character, gs.level));
            return;
        }
        const int32_t n = static_cast<int32_t>(list->voices.size());
        int32_t i = 0;
        if (n > 1) {
            // Gardens pick at random, other levels by act. The clamp lets later acts reuse the
            // last clip: act 5 in a list of three plays the third.
            i = garden ? static_cast<int32_t>(Random01() * static_cast<float>(n)) : gs.act;
            if (i > n - 1) i = n - 1;
            if (i < 0) i = 0;
        }
        PlayVoice(list->voices.begin()[i]);
        return;
    }
    PlayVoice(DefaultVoice(character, gs.level));
}

int32_t CheckGardenActionInput(TaskWork* work, MotionWork*, PlayerWork* player, uint32_t packed) {
    if (!IsGardenLevel()) return 0;
    // With packed 0x00550201 a work in mode 1 goes to mode 2 and animation 0x55; in any other mode
    // nothing happens.
    if (work->mode != (packed & 0xFF)) return 0;
    const int32_t n = PlayerNumberOf(work);
    // The range check must come before the pad array is indexed.
    if (n < 0 || n >= kPlayerSlotCount || !(PlayerPads[n].pressed & kGardenActionButton)) return 0;
    work->mode = static_cast<uint8_t>(packed >> 8 & 0xFF);
    player->anim.reqAnim = static_cast<uint16_t>(packed >> 16);
    switch (CharacterIdOf(work)) {
    case kCharacterTorvo:
        PlaySE(775, work, 1, 0);
        break;
    case kCharacterKipo:
        PlaySE(776, work, 1, 0);
        break;
    case kCharacterBrudo:
        PlaySE(794, work, 1, 0);
        break;
    case kCharacterLirra:
        PlaySE(820, work, 1, 0);
        break;
    case kCharacterQ408:
        PlayBankSample(1, 93, 0);
        break;
    case kCharacterDunmo:
        PlaySE(856, work, 1, 0);
        break;
    // A character without a case still starts the action, just without a sound.
    default:
        break;
    }
    return 1;
}

// A pure query: it starts no action, and reads the held button where the action test wants a fresh
// press.
int32_t CheckGardenGrabInput(TaskWork* work, MotionWork*, PlayerWork*) {
    if (!IsGardenLevel()) return 0;
    const int32_t n = PlayerNumberOf(work);
    if (n < 0 || n >= kPlayerSlotCount || !(PlayerPads[n].held & kGardenActionButton)) return 0;
    const int32_t load = GetPlayerLoadWeight(work);
    if (load == 0) return 0;
    const int32_t cls = GetHitDirClass(work);
    if (cls < 1 || cls > 4 || !(load & 0x200)) return 0;
    // Subtracting from a quarter turn mirrors the heading into the angle passed to the search: 0
    // becomes 0x4000 and 0x4000 becomes 0.
    TaskWork* hit = GetNearestHitInAngle(work, 0x4000 - work->angle.y, kGrabHalfWidth, kGrabKey);
    return hit != nullptr && std::fabs(hit->position.y - work->position.y) <= kGrabHeight ? 1 : 0;
}

void SetPlayerActionPrompt(int32_t player, int32_t value) {
    if (player >= 0 && player < kPlayerSlotCount) PlayerActionPrompt[player] = value;
}

int32_t GetPlayerActionPrompt(int32_t player) {
    return player >= 0 && player < kPlayerSlotCount ? PlayerActionPrompt[player] : 0;
}
