// Brudo's piece hunt: the hunt table, the target draw, the target records and their entry points for the
// piece objects, the radar with its beeps, the found-piece, collect and time displays and the clear.
#include "characters/hunt.h"

#include "Advertise/gamestatus.h"
#include "characters/brudostate.h"
#include "collision/collision.h"
#include "collision/shadow.h"
#include "event/event.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/trig.h"
#include "objects/checkpoint.h"
#include "objects/gameshared.h"
#include "objects/huntpiece.h"
#include "pad.h"
#include "player/brudoeffects.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "render/rendererstate.h"
#include "soundqueue.h"
#include "stageclear.h"
#include "sysroutines.h"
#include "task.h"

#include <cmath>
#include <cstdlib>

// Slot 0 gets a group 1 id, slot 1 a group 2 or group 3 id, and slot 2 a group 4 id. The slot
// number also picks the radar position and the pulse byte, so the order matters.
HuntTarget HuntTargets[kHuntTargetCount] = {};
int32_t HuntActive = 0;
int32_t HuntFoundCount = 0;
// Set by HuntPieceCollect on each pickup and read by HuntClearExec, which moves the player there
// before the stage clear starts.
VECTOR HuntLastPiecePos = {0.0f, 0.0f, 0.0f};

namespace {

constexpr int32_t kCharacterId = kCharacterBrudo;
constexpr int32_t kEffectLevel = 6;
constexpr int32_t kHudLevel = 3;

struct HuntRow {
    int8_t a, b, c, d; // candidate places of groups 1 to 4
    int16_t code;      // level x 256 + act
};

// A zero in b marks a stage without group 2 places, and the setup then draws from group 3 alone.
// The row with code -1 ends the search in RowFor.
constexpr HuntRow kHuntTable[] = {
    {6, 6, 6, 3, 0x0502}, {6, 0, 12, 3, 0x0402}, {6, 0, 5, 3, 0x0900},
    {3, 4, 8, 6, 0x0602}, {6, 6, 6, 3, 0x0701},  {0, 0, 0, 0, -1},
};

constexpr int32_t kDemoCode = 0x0502;
constexpr uint32_t kDemoIds[kHuntTargetCount] = {0x13, 0x24, 0x40};
constexpr int32_t kDigUpgradeFlag = 281;
constexpr float kDrawScale = 0.99f;
constexpr uint32_t kFirstId = 16;
constexpr uint32_t kLastId = 79;
constexpr uint32_t kBuriedGroup = 2;
constexpr float kDigPieceReach = 30.0f;
constexpr float kNoGroundHeight = -10000.0f;
constexpr float kGroundProbeRise = 2.5f;

constexpr int32_t kSoundFind = 787;
constexpr int32_t kSoundBeep = 788;
constexpr int32_t kSoundCountBase = 1267;
constexpr int16_t kCountSoundDelay = 60;
constexpr int16_t kLastCountSoundDelay = 12;

constexpr float kRadarRange = 400.0f;
constexpr float kRadarStart = 800.0f;
constexpr int32_t kClearFrames = 61;
constexpr uint8_t kClearPush = 0x70;
constexpr int16_t kCountdownHold = 0x7FF0;
constexpr int32_t kShapes = 5;

// Screen layout (640 x 480 virtual screen).
constexpr float kRadarX = 320.0f;
constexpr float kRadarStep = 35.0f;
constexpr float kRadarY = 62.0f;
constexpr float kIconY = 70.0f;
constexpr float kIconOut = 48.0f;
constexpr float kIconRight = 52.0f;
constexpr float kIconStep = 70.0f;
constexpr int16_t kIconWait = 18;
constexpr float kIconEase = 0.3f;
constexpr float kIconRush = -15.000001f;
constexpr float kIconRushFrom = -50.0f;
constexpr float kIconRest = -0.01f;
constexpr int32_t kIconSpinStep = 2048;
constexpr int32_t kIconSpinEnd = 0x30000;
constexpr int16_t kCollectFrames = 18;
constexpr float kTimeX = 190.0f;
constexpr float kTimeY = 80.0f;
constexpr int16_t kTimeFrames = 180;
constexpr uint32_t kTimeBlink = 0x98;
constexpr float kTimeDigitStep = 30.0f;

enum : int32_t {
    kFrameDim = 2,
    kFramePiece = 3,
};
constexpr int32_t kLevelFrames[6] = {kFrameDim, 5, 4, 1, 7, 0};

int32_t LevelActCode() {
    const GameStateWords& gs = GetGameState();
    // Level 5, act 2 gives 5 << 8 | 2 = 0x0502, the form used in the table.
    return (gs.level & 0xFF) << 8 | (gs.act & 0xFF);
}

const HuntRow* RowFor(int32_t code) {
    for (const HuntRow& r : kHuntTable) {
        if (r.code == -1) break;
        if (r.code == code) return &r;
    }
    return nullptr;
}

bool IsBrudo() {
    return GetGameState().character == kCharacterId;
}

// A draw below count: (int)(r x count x 0.99).
uint32_t Draw(int32_t count) {
    // The 0.99 keeps the result below count even for a random value of exactly 1: with count 6 the
    // product is 5.94, which truncates to 5. The callers need this, since they OR the result into
    // the low four bits of an id.
    return static_cast<uint32_t>(RandomUnit() * static_cast<float>(count) * kDrawScale);
}

// Finds the record of an id through its low byte. A null result covers another character, an
// inactive hunt, an id outside 0x10 to 0x4F and a place that was not drawn, so piece objects at
// undrawn places get 0 from the entry points.
HuntTarget* TargetFor(int32_t id) {
    const auto low = static_cast<uint32_t>(id) & 0xFF;
    if (!IsBrudo() || HuntActive == 0 || low < kFirstId || low > kLastId) return nullptr;
    for (HuntTarget& t : HuntTargets)
        if (t.id == low) return &t;
    return nullptr;
}

uint32_t GroupOf(uint32_t id) {
    // The group sits above the four place bits: 0x24 is group 2, place 4.
    return (id >> 4) & 7;
}

float Distance(const VECTOR& a, const VECTOR& b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

bool HudShown() {
    return HudVisibility >= 0 && EV_IsPlaying() == 0;
}

VECTOR RadarSlot(int32_t i) {
    // Slots 0, 1 and 2 lie 35 units apart around the centre: x is 285, 320 and 355 at a screen
    // scale of 1, with y at 418.
    return {ScreenScaleX() * kRadarX - kRadarStep + kRadarStep * static_cast<float>(i),
            ScreenScaleY() * 480.0f - kRadarY, 0.0f};
}

Task* HudTask(int32_t level, TaskFunc exec) {
    return CreateTask(kTaskFlagTaskWork, level, exec);
}

void DelayedSound(int32_t level, int16_t frames, int32_t sound) {
    Task* t = CreateTask(kTaskFlagTaskWork, level, DelayedSoundExec);
    if (t == nullptr) return;
    t->work->userWord = frames;
    t->work->user1.i = sound;
}

// The radar task's TaskWork: userByte the frame byte, userWord the beep counter, value the three pulse
// bytes, user0 the clear counter.
uint8_t Pulse(const TaskWork* w, int32_t i) {
    return static_cast<uint8_t>(w->value >> (8 * i));
}
void SetPulse(TaskWork* w, int32_t i, int32_t v) {
    const uint32_t shift = 8u * static_cast<uint32_t>(i);
    // The slot's old byte is cleared before the new one goes in, so the other two pulses stay as
    // they are. The mask on v keeps a large or negative value from spilling into them.
    w->value = (w->value & ~(0xFFu << shift)) | (static_cast<uint32_t>(v & 0xFF) << shift);
}

// Turns a distance into a wait in frames, growing with distance. The range of 400 is mapped to 0
// to 1 and split at 200: the near half rises to about 18 frames and never falls below 9, the far
// half climbs from there to about 60. A distance of 300 gives e = 0.75 and about 39 frames.
int32_t BeepInterval(float n) {
    float e = n * 0.0025f;
    if (e < 0.0f) e = 0.0f;
    if (e > 1.0f) e = 1.0f;
    if (e < 0.5f) {
        const auto h = static_cast<int32_t>(e * 0.3f * 2.0f * 60.0f);
        return h > 9 ? h : 9;
    }
    return static_cast<int32_t>(((e - 0.5f) * 2.0f * 0.7f + 0.3f) * 60.0f);
}

void StartClear(Task* task, TaskWork* p0) {
    if (CollisionInfo* info = p0->collision) {
        // The upper four bits of push become 7 and the lower four are kept, so 0x23 turns into
        // 0x73. The loop stops at the shape count or at five, whichever comes first.
        for (int32_t i = 0; i < info->shapeCount && i < kShapes; ++i)
            info->shapes[i].push = static_cast<uint8_t>((info->shapes[i].push & 0x0F) | kClearPush);
    }
    p0->userWord = kCountdownHold;
    DisablePause();
    StopTimer();
    // The radar task itself becomes the clear task, so its counter must start from zero before the
    // switch.
    task->work->user0.i = 0;
    task->exec = HuntClearExec;
}

// Found icons: userWord the frame, user0 the x, user1 the target x, angle.y the spin, userByte rest.
constexpr uint8_t kIconMoving = 0;
constexpr uint8_t kIconResting = 1;

} // namespace

int32_t HuntStageSetup() {
    // Cleared first so that each early return below leaves the hunt off and TargetFor refusing all
    // ids.
    HuntActive = 0;
    HuntFoundCount = 0;
    const int32_t code = LevelActCode();
    const HuntRow* row = RowFor(code);
    if (!IsBrudo() || row == nullptr) return 0;
    // Demo playback at this stage takes fixed ids in place of the random draw, so the pieces are
    // in the same places on each playback.
    if (GetGameState().demoPlaying != 0 && code == kDemoCode) {
        for (int32_t i = 0; i < kHuntTargetCount; ++i)
            HuntTargets[i].id = kDemoIds[i];
    } else {
        // Throws away 0 to 15 random numbers, depending on the play frame count, to vary the draws
        // that follow.
        for (uint32_t n = GetPlayFrames() & 15; n > 0; --n)
            host::rand();
        if (row->a < 1) return 0;
        HuntTargets[0].id = 0x10 | Draw(row->a);
        if (row->b < 0 || row->c < 0 || row->b + row->c < 1) return 0;
        if (GetEventFlag(kDigUpgradeFlag) != 0 && row->b != 0) {
            // One draw covers both groups, so each place has a similar chance. With b = 6 and c =
            // 6, a draw of 4 gives 0x24, and a draw of 8 passes the first six and gives 0x30 | 2 =
            // 0x32.
            const uint32_t f = Draw(row->b + row->c);
            HuntTargets[1].id = f < static_cast<uint32_t>(row->b) ? 0x20 | f : 0x30 | (f - row->b);
        } else {
            HuntTargets[1].id = 0x30 | Draw(row->c);
        }
        if (row->d < 1) return 0;
        HuntTargets[2].id = 0x40 | Draw(row->d);
    }
    for (HuntTarget& t : HuntTargets) {
        t.found = 0;
        t.present = 0;
        t.alternative = 0;
    }
    // Switched on last, once all three ids are drawn and the flags of the previous hunt are
    // cleared.
    HuntActive = 1;
    return 1;
}

// Can be called again to move a piece, until it is found. The first call also sets present,
// without which the radar shows the slot dim and the nearest-piece search skips it.
int32_t HuntPieceSetPos(int32_t id, const VECTOR* pos) {
    HuntTarget* t = TargetFor(id);
    if (t == nullptr || t->found != 0) return 0;
    t->present = 1;
    t->position = *pos;
    return 1;
}

int32_t HuntPieceSetAltPos(int32_t id, const VECTOR* pos) {
    HuntTarget* t = TargetFor(id);
    if (t == nullptr || t->alternative != 0) return 0;
    // The first alternative position stays for the whole hunt; later calls return 0.
    t->alternative = 1;
    t->altPosition = *pos;
    return 1;
}

// Marks the piece found, then starts the effect, the flying icon, the restart point, the time
// display and the count sound. The found check at the top makes a second call for the same piece
// return 0, so HuntFoundCount rises once per target. The row of found icons is not started here:
// HuntFoundIconsExec notices the new count.
int32_t HuntPieceCollect(int32_t id, const VECTOR* pos) {
    HuntTarget* t = TargetFor(id);
    if (t == nullptr || t->found != 0) return 0;
    t->found = 1;
    ++HuntFoundCount;
    PlaySE(kSoundFind, nullptr, 1, 0);
    const TaskWork* p0 = PlayerTaskWorks[0];
    if (Task* fx = CreateTask(kTaskFlagTaskWork, kEffectLevel, HuntPieceCollectExec))
        fx->work->position = GroupOf(t->id) == kBuriedGroup && p0 != nullptr ? p0->position : *pos;
    const auto slot = static_cast<int32_t>(t - HuntTargets);
    if (Task* icon = HudTask(kEffectLevel, HuntCollectIconExec)) {
        const VECTOR at = RadarSlot(slot);
        icon->work->scale = {at.x, at.y, 0.0f};
    }
    // An alternative position, where one was given, replaces the piece's own position as the place
    // to restart.
    VECTOR restart = t->alternative != 0 ? t->altPosition : t->position;
    const ANGLE3 angles = p0 != nullptr ? p0->angle : ANGLE3{0, 0, 0};
    SetRestartPoint(&restart, &angles);
    // The probe starts 2.5 above the point so that ground level with it is still found. A result
    // of -10000 or lower counts as no ground and leaves the height alone. The snapped height goes
    // into HuntLastPiecePos, after the restart point has been set.
    const float ground = GetGroundHeight(restart.x, restart.y + kGroundProbeRise, restart.z, nullptr);
    if (ground > kNoGroundHeight) restart.y = ground;
    HuntLastPiecePos = restart;
    // The time is shown after the first and second piece; after the third the stage clear follows
    // instead.
    if (HuntFoundCount < kHuntTargetCount) {
        if (Task* time = HudTask(kEffectLevel, HuntTimeDisplayExec)) {
            int32_t minutes = 0;
            int32_t seconds = 0;
            GetTimeMinSec(&minutes, &seconds);
            time->work->user0.i = minutes;
            time->work->user1.i = seconds;
        }
    }
    // The count is already raised here, so the three pieces play sounds 1268, 1269 and 1270, the
    // last after a shorter wait.
    DelayedSound(kHudLevel, HuntFoundCount >= kHuntTargetCount ? kLastCountSoundDelay : kCountSoundDelay,
                 kSoundCountBase + HuntFoundCount);
    return 1;
}

// Searches the pieces that are placed and not yet found. On a tie the lower slot wins. With no
// such piece it returns 0 and leaves both outputs untouched; either output may be null.
int32_t GetNearestHuntPiece(const VECTOR* point, VECTOR* outPos, float* outDist) {
    const HuntTarget* best = nullptr;
    float bestDist = 0.0f;
    for (const HuntTarget& t : HuntTargets) {
        if (t.present == 0 || t.found != 0) continue;
        const float d = Distance(*point, t.position);
        if (best == nullptr || d < bestDist) {
            best = &t;
            bestDist = d;
        }
    }
    if (best == nullptr) return 0;
    if (outPos != nullptr) *outPos = best->position;
    if (outDist != nullptr) *outDist = bestDist;
    return 1;
}

int32_t IsHuntDigPieceNear(const VECTOR* point) {
    // Slot 1 is enough to check, since the setup puts a group 2 id in no other slot.
    const HuntTarget& t = HuntTargets[1];
    return GroupOf(t.id) == kBuriedGroup && t.present != 0 && t.found == 0 &&
                   Distance(*point, t.position) < kDigPieceReach
               ? 1
               : 0;
}

void HuntDisplayInit(Task* task) {
    if (RowFor(LevelActCode()) == nullptr) {
        DestroyTask(task);
        return;
    }
    // The icon row runs as a task of its own, because this one turns into the radar and later into
    // the clear.
    if (Task* icons = HudTask(kHudLevel, HuntFoundIconsExec)) icons->work->userWord = 0;
    task->destructor = EmptyFunction;
    task->exec = HuntRadarExec;
}

void HuntRadarExec(Task* task) {
    TaskWork* p0 = PlayerTaskWorks[0];
    if (p0 == nullptr || CharacterIdOf(p0) != kCharacterId || HuntActive == 0) {
        DestroyTask(task);
        return;
    }
    // Checked before any drawing. While BrudoInPlay is not 1 the radar keeps running with no icons
    // left to draw, and the clear starts on the first frame both conditions hold.
    if (HuntFoundCount == kHuntTargetCount && BrudoInPlay == 1) {
        StartClear(task, p0);
        return;
    }
    TaskWork* w = task->work;
    ++w->userByte;
    // Starts beyond the 400 range, so the beep test below fails unless a piece in range has
    // lowered it.
    float n = kRadarStart;
    int32_t k = 0;
    for (int32_t i = 0; i < kHuntTargetCount; ++i) {
        const HuntTarget& t = HuntTargets[i];
        if (t.found != 0) continue;
        const float d = Distance(p0->position, t.position);
        if (t.present == 0 || d > kRadarRange) {
            DrawHuntRadarIcon(task, i, 0);
            continue;
        }
        if (d < n) {
            n = d;
            k = i;
        }
        const int32_t level = d < 30.0f ? 5 : d < 50.0f ? 4 : d < 100.0f ? 3 : d < 300.0f ? 2 : 1;
        DrawHuntRadarIcon(task, i, level);
    }
    if (n <= kRadarRange) {
        // The counter holds its value while nothing is in range and goes on from there when a
        // piece comes near again.
        ++w->userWord;
        const int32_t h = BeepInterval(n);
        if (w->userWord > h) {
            // The nearest slot gets a stronger pulse the shorter the interval: 76 - 9 = 67 at
            // close range, about 16 at the edge.
            SetPulse(w, k, 76 - h);
            w->userWord = 0;
            PlaySE(kSoundBeep, nullptr, 1, 0);
        }
    }
    for (int32_t i = 0; i < kHuntTargetCount; ++i) {
        const int32_t p = Pulse(w, i);
        // The pulse fades by a sixteenth plus one each frame, so 67 becomes 62, then 58. The extra
        // one lets small values reach zero, and the clamp stops a zero from wrapping to 255.
        const int32_t next = p - (p / 16 + 1);
        SetPulse(w, i, next > 0 ? next : 0);
    }
}

void DrawHuntRadarIcon(const Task* task, int32_t slot, int32_t level) {
    if (!HudShown() || slot < 0 || slot >= kHuntTargetCount) return;
    if (level < 0 || level > 5) level = 0;
    const VECTOR at = RadarSlot(slot);
    // A pulse of 62 enlarges the icon from 0.5 to 0.81.
    const float scale = 0.5f + static_cast<float>(Pulse(task->work, slot)) * 0.005f;
    DrawScaledHudSprite(at.x, at.y, kLevelFrames[level], scale, level == 0 ? 0.2f : 1.0f);
}

void HuntClearExec(Task* task) {
    // Frames spent here do not count towards the 61 frames of the wait.
    if (IsMissionClearing() != 0) return;
    TaskWork* w = task->work;
    ++w->user0.i;
    DisablePause();
    if (w->user0.i < kClearFrames) return;
    // The player is moved before BeginStageClear, so the clear begins at the last piece's place.
    if (TaskWork* p0 = PlayerTaskWorks[0]) p0->position = HuntLastPiecePos;
    HuntActive = 0;
    BeginStageClear();
    DestroyTask(task);
}

void HuntFoundIconsExec(Task* task) {
    TaskWork* w = task->work;
    // Catches up with HuntFoundCount, one icon per piece, and ends the task after the third. At a
    // screen scale of 1 all icons start at x = 688 and head for 588, 518 and 448.
    while (w->userWord < HuntFoundCount) {
        const auto c = static_cast<float>(w->userWord);
        if (Task* icon = HudTask(kHudLevel, HuntFoundIconExec)) {
            icon->work->user0.f = ScreenScaleX() * 640.0f + kIconOut;
            icon->work->user1.f = ScreenScaleX() * 640.0f - kIconRight - kIconStep * c;
        }
        if (w->userWord++ >= kHuntTargetCount - 1) {
            DestroyTask(task);
            return;
        }
    }
}

void HuntFoundIconExec(Task* task) {
    TaskWork* w = task->work;
    // Waits 18 frames, as long as the collect icon's flight, which ends at the point where this
    // icon enters.
    if (w->userWord < kIconWait) {
        ++w->userWord;
        return;
    }
    float alpha = 1.0f;
    if (w->userByte == kIconMoving) {
        // Far from its target the icon moves at a steady 15 units a frame; within 50 units it
        // covers 30% of the remaining way. Both give 15 at a distance of 50, so the speed does not
        // jump.
        float step = (w->user1.f - w->user0.f) * kIconEase;
        if (w->user1.f - w->user0.f < kIconRushFrom) step = kIconRush;
        w->user0.f += step;
        w->angle.y += kIconSpinStep;
        alpha = std::fabs(hxCos(w->angle.y));
        if (step >= kIconRest) w->userByte = kIconResting;
    } else if (w->angle.y < kIconSpinEnd) {
        w->angle.y += kIconSpinStep;
        alpha = std::fabs(hxCos(w->angle.y));
    }
    if (HudShown()) DrawScaledHudSprite(w->user0.f, kIconY, kFramePiece, 1.0f, alpha);
}

void HuntCollectIconExec(Task* task) {
    TaskWork* w = task->work;
    ++w->userWord;
    const float t = static_cast<float>(w->userWord) / static_cast<float>(kCollectFrames);
    // Sideways motion is even while the rise speeds up with the square of t. From the middle slot
    // at scale 1, frame 9 of 18 gives x = 504, half the way, and y = 331, a quarter of it.
    const float x = w->scale.x + (ScreenScaleX() * 640.0f + kIconOut - w->scale.x) * t;
    const float y = w->scale.y + (kIconY - w->scale.y) * t * t;
    if (HudShown()) DrawScaledHudSprite(x, y, kFramePiece, 0.5f, 0.5f);
    if (w->userWord >= kCollectFrames) DestroyTask(task);
}

void HuntTimeDisplayExec(Task* task) {
    TaskWork* w = task->work;
    // Hiding the HUD ends the display for good; it does not return when the HUD does.
    if (!HudShown() || w->userWord >= kTimeFrames) {
        DestroyTask(task);
        return;
    }
    const float sx = ScreenScaleX();
    const float sy = ScreenScaleY();
    const NumberLayout layout{sx * 640.0f - kTimeX, sy * 480.0f - kTimeY, sx, sy, kTimeDigitStep * sx, 0.0f};
    // Bits 3 and 4 make the time blink, 8 frames off and 24 on. Bit 7 keeps it on without a break
    // from frame 128 until it ends at 180.
    if ((static_cast<uint32_t>(w->userWord) & kTimeBlink) != 0)
        DrawColonNumberPair(&layout, w->user0.i, w->user1.i);
    ++w->userWord;
}
