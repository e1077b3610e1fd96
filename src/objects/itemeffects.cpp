/*
 * Keeps three effects on a player: two barriers, which last while player 0 holds the matching item
 * bit, and invincibility, which counts its own frames and sets the bit itself. Each start function
 * swaps in the lasting exec and runs it at once. That exec places the effect on the player, adds
 * short-lived child pieces at random angles and then runs the children. The pieces read their
 * place and size from the parent's work each frame, so the parent must be placed before they run.
 */
#include "objects/itemeffects.h"

#include "content/itemboxart.h"
#include "content/modules.h"
#include "content/objectmodels.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "objects/objectmath.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "render/draw3d.h"
#include "render/texlist.h"
#include "soundqueue.h"
#include "task.h"

#include <cstdint>

namespace {

constexpr int32_t kSoundBarrier = 6;
constexpr int32_t kInvincibleFrames = 1261;
constexpr int32_t kShellLife = 30;
constexpr int32_t kSparkleLife = 32;
constexpr int32_t kSparkPickFrames = 11;
constexpr float kSparkChance = 0.7f;
constexpr float kSparkleChance = 0.7f;
constexpr int32_t kSparkleTries = 3;
constexpr float kSparkFadeStart = 0.5f;
constexpr float kSparkFadeStep = 0.025f;
constexpr float kHeightShare = 0.5f * 1.2f;
constexpr float kPieceScale = 0.2f;
constexpr float kEffectBias = 20048.0f;
constexpr int32_t kMirrorLevel = 3;
constexpr int32_t kMirrorAct = 2;
constexpr int32_t kLateFlags = 4;
constexpr int32_t kSparkQuadFlags = static_cast<int32_t>(0x80000062u);

float Random01() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

int32_t PlayerOf(const Task* task) {
    return static_cast<int32_t>(task->work->value & 0xFF);
}

// The effect's centre on the followed player: scale x the player's, scale y the height of the centre.
void BarrierFollow(TaskWork* effect, const TaskWork* player) {
    effect->scale.x = player->scale.x;
    const PlayerWork* p0 = PlayerWorks[0];
    // The centre lies at 0.6 of the player's height: a height of 10 at scale 1 gives 6. The pieces
    // later take their size from this value.
    const float height = (p0 != nullptr ? p0->params.height : 0.0f) * kHeightShare * effect->scale.x;
    effect->scale.y = height;
    const ANGLE3 tilt{player->angle.x, 0, player->angle.z};
    // The offset is turned by the player's x and z angles, so the centre leans with a tilted
    // player instead of staying straight above the position.
    const VECTOR up = TurnByAngles(tilt, VECTOR{0.0f, height, 0.0f}, false);
    effect->position =
        VECTOR{player->position.x + up.x, player->position.y + up.y, player->position.z + up.z};
}

// The followed player's work while it exists and player 0 holds the bit; null otherwise.
const TaskWork* FollowedWhileHeld(const Task* task, uint16_t bit) {
    const int32_t n = PlayerOf(task);
    // The slot number is checked before it indexes the array; a number out of range counts as no
    // player and ends the effect.
    const TaskWork* player = n < kPlayerSlotCount ? PlayerTaskWorks[n] : nullptr;
    const PlayerWork* p0 = PlayerWorks[0];
    if (player == nullptr || p0 == nullptr || (p0->itemFlags & bit) == 0) return nullptr;
    return player;
}

// A piece child at a random orientation: angles x and y random turns, age in the fourth byte.
Task* CreatePiece(Task* parent, TaskFunc exec, TaskFunc display) {
    Task* piece = CreateChildTask(kTaskFlagTaskWork, exec, parent);
    if (piece == nullptr) return nullptr;
    piece->display = display;
    // A random value times 65536 covers a full turn: 0.25 gives 16384, a quarter.
    piece->work->angle.x = static_cast<int32_t>(Random01() * 65536.0f);
    piece->work->angle.y = static_cast<int32_t>(Random01() * 65536.0f);
    piece->work->userByte = 0;
    return piece;
}

// Leaves its transforms on the current matrix, so callers must push before and pop after.
// DrawThunderSpark relies on this to draw its quad in the same place.
void DrawPieceModel(const TaskWork* w, ItemBoxArt art, float scale) {
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    hxRotateX(nullptr, w->angle.x);
    hxScale(nullptr, scale, scale, scale);
    DrawEffectModelLate(GetItemBoxArt(art)->model);
}

// An effect frame's own list once the object set holds it; the common list before.
void BindEffectList(TEXLIST* list) {
    if (list != nullptr) {
        SetTexList(list);
        return;
    }
    SetCommonTexList();
}

// Barrier ------------------------------------------------------------------------------------------------

void DrawBarrierShell(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    hxPushCurrentMatrix();
    // The shell's look steps through its frames by age, a frame every two.
    BindEffectList(GetBarrierTexList(w->userByte / 2));
    SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
    DrawPieceModel(w, ItemBoxArt::kBarrierPiece, w->scale.x);
    hxPopMatrix1();
    ResetMaterialColor();
}

void BarrierShellExec(Task* task) {
    TaskWork* w = task->work;
    // Ages 0 to 29 are drawn, which uses frames 0 to 14, and the call at age 30 ends the shell.
    // The age advances only in this exec, so drawing through the display callback does not speed
    // it up.
    if (w->userByte >= kShellLife) {
        DestroyTask(task);
        return;
    }
    const TaskWork* barrier = task->parent->work;
    w->position = barrier->position;
    // The parent's scale y is the height of its centre, so the shell fits the player: a height of
    // 6 gives a scale of 1.2.
    w->scale.x = barrier->scale.y * kPieceScale;
    DrawBarrierShell(task);
    ++w->userByte;
}

// Thunder barrier -----------------------------------------------------------------------------------------

// A spark keeps its alpha in user0 and its two random picks in the value word: texture choice 0..15 in
// the low byte, model texture 0..2 in the next.
void PickSpark(TaskWork* w) {
    const uint32_t texture = static_cast<uint32_t>(Random01() * 16.0f);
    const uint32_t model = static_cast<uint32_t>(Random01() * 3.0f);
    // Picks of 5 and 2 pack to 0x205.
    w->value = texture | model << 8;
}

void DrawThunderSpark(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const float alpha = w->user0.f;
    SetBlendMode(0, 10);
    SetBlendMode(1, 10);
    hxPushCurrentMatrix();
    // The colour terms are 0 at alpha 1 and go below 0 as the spark fades.
    SetMaterialARGB(0.0f, alpha - 1.0f, alpha - 1.0f, alpha - 1.0f);
    BindEffectList(GetThunderSparkTexList(static_cast<int32_t>((w->value >> 8) & 0xFF)));
    DrawPieceModel(w, ItemBoxArt::kThunderSpark, w->scale.x);
    ResetMaterialColor();
    // The texture pick is split: its low bit chooses the half of the texture, the rest chooses the
    // list. A pick of 5 gives list 2 and u from 128 to 255.
    const int16_t u = (w->value & 1) != 0 ? 128 : 0;
    float points[] = {-1.0f, 1.0f, 0.0f, 1.0f, 1.0f, 0.0f, -1.0f, -1.0f, 0.0f, 1.0f, -1.0f, 0.0f};
    // The fade is carried by the grey, while the top byte stays 0xFF. An alpha of 0.475 gives 121,
    // so the colour is 0xFF797979.
    const uint32_t grey = static_cast<uint32_t>(alpha * 255.0f) & 0xFF;
    const uint32_t colour = 0xFF000000u | grey << 16 | grey << 8 | grey;
    uint32_t colours[] = {colour, colour, colour, colour};
    PolygonUV uvs[] = {
        {u, 0}, {static_cast<int16_t>(u + 127), 0}, {u, 255}, {static_cast<int16_t>(u + 127), 255}};
    const PolygonRecord quad{points, colours, uvs, 4};
    BindEffectList(GetThunderQuadTexList(static_cast<int32_t>(w->value & 0xFF) / 2));
    SetTexture(0);
    // The matrix has not been popped since the model was drawn, so the quad shares the spark's
    // position, turn and scale.
    LateDrawFanOrStrip(&quad, 4, kSparkQuadFlags, kLateFlags);
    hxPopMatrix1();
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
}

void ThunderSparkExec(Task* task) {
    TaskWork* w = task->work;
    ++w->userByte;
    // For 11 frames the spark flickers through new picks at full alpha. Then the picks stay fixed,
    // alpha drops from 1 to 0.5 and loses 0.025 a frame, which leaves about twenty frames until it
    // ends.
    if (w->userByte <= kSparkPickFrames) {
        PickSpark(w);
    } else {
        if (w->user0.f > kSparkFadeStart) w->user0.f = kSparkFadeStart;
        w->user0.f -= kSparkFadeStep;
        if (w->user0.f <= 0.0f) {
            DestroyTask(task);
            return;
        }
    }
    const TaskWork* barrier = task->parent->work;
    w->position = barrier->position;
    w->scale.x = barrier->scale.y * kPieceScale;
    DrawThunderSpark(task);
}

// Invincibility ---------------------------------------------------------------------------------------------

void DrawInvincibilityBody(const TaskWork* w) {
    if (DrawsSkipped()) return;
    hxPushCurrentMatrix();
    BindEffectList(GetInvincibilityTexList());
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    hxRotateX(nullptr, w->angle.x);
    hxScale(nullptr, w->scale.x, w->scale.x, w->scale.x);
    DrawEffectModelLate(GetItemBoxArt(ItemBoxArt::kInvincibilityBody)->model);
    hxPopMatrix1();
}

void DrawInvincibilitySparkle(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    hxPushCurrentMatrix();
    BindEffectList(GetSparkleTexList(w->userByte / 2 % static_cast<int32_t>(kSparkleFrames)));
    DrawPieceModel(w, ItemBoxArt::kInvincibilitySparkle, w->scale.x);
    hxPopMatrix1();
}

void InvincibilitySparkleExec(Task* task) {
    TaskWork* w = task->work;
    if (w->userByte >= kSparkleLife) {
        DestroyTask(task);
        return;
    }
    const TaskWork* effect = task->parent->work;
    w->position = effect->position;
    w->scale.x = effect->scale.y * kPieceScale;
    DrawInvincibilitySparkle(task);
    ++w->userByte;
}

} // namespace

void DrawEffectModelLate(MODEL* model) {
    // In the mirror hall the model is queued without the bias. The bias is shared draw state, so
    // it is returned to 0 after the call.
    const GameStateWords& gs = GetGameState();
    GetDrawState().sortBias = gs.level == kMirrorLevel && gs.act == kMirrorAct ? 0.0f : kEffectBias;
    LateDrawModel(model, kLateFlags);
    GetDrawState().sortBias = 0.0f;
}

void BarrierStart(Task* task) {
    PlaySE(kSoundBarrier, nullptr, 1, 0);
    // Swapping the exec keeps the sound to one play, and the direct call below lets the effect
    // start in this same frame.
    task->exec = BarrierExec;
    BarrierExec(task);
}

void BarrierExec(Task* task) {
    const TaskWork* player = FollowedWhileHeld(task, ItemShieldA);
    if (player == nullptr) {
        DestroyTask(task);
        return;
    }
    BarrierFollow(task->work, player);
    // One shell a frame with a life of 30 frames keeps about thirty of them overlapping at
    // different ages.
    CreatePiece(task, BarrierShellExec, DrawBarrierShell);
    RunChildTasks(task);
}

void ThunderBarrierStart(Task* task) {
    PlaySE(kSoundBarrier, nullptr, 1, 0);
    task->exec = ThunderBarrierExec;
    ThunderBarrierExec(task);
}

void ThunderBarrierExec(Task* task) {
    const TaskWork* player = FollowedWhileHeld(task, ItemShieldB);
    if (player == nullptr) {
        DestroyTask(task);
        return;
    }
    BarrierFollow(task->work, player);
    // True in about three frames out of ten, so sparks come at uneven intervals.
    if (Random01() > kSparkChance) {
        // CreatePiece does not set the alpha, so it must be given here before the children run and
        // draw with it.
        if (Task* spark = CreatePiece(task, ThunderSparkExec, DrawThunderSpark)) spark->work->user0.f = 1.0f;
    }
    RunChildTasks(task);
}

void InvincibilityStart(Task* task) {
    task->destructor = nullptr;
    task->exec = InvincibilityExec;
    InvincibilityExec(task);
}

void InvincibilityExec(Task* task) {
    TaskWork* w = task->work;
    const int32_t n = PlayerOf(task);
    const TaskWork* player = n < kPlayerSlotCount ? PlayerTaskWorks[n] : nullptr;
    PlayerWork* p0 = PlayerWorks[0];
    // Counts up from the value user0 holds at the start. From 0, counts 0 to 1260 pass the test
    // below, which makes 1261 frames.
    const int32_t frames = w->user0.i++;
    if (player != nullptr && frames < kInvincibleFrames) {
        // Set again on each frame, so the bit returns even if something else clears it while the
        // effect runs.
        if (p0 != nullptr) p0->itemFlags |= ItemInvincible;
        BarrierFollow(w, player);
        // Each of the three tries succeeds about three times in ten, so a frame adds from none to
        // three sparkles, 0.9 on average.
        for (int32_t i = 0; i < kSparkleTries; ++i)
            if (Random01() > kSparkleChance)
                CreatePiece(task, InvincibilitySparkleExec, DrawInvincibilitySparkle);
        DrawInvincibilityBody(w);
        RunChildTasks(task);
        return;
    }
    // Reached both when the time is up and when the followed player's work is gone, so the bit is
    // cleared in either case.
    if (p0 != nullptr) p0->itemFlags &= static_cast<uint16_t>(~ItemInvincible);
    DestroyTask(task);
}
