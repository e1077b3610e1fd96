// Brudo's drawing and the three small tasks that keep his model alive: the head look, the mouth and the
// sway of the head part.
#include "angleutil.h"
#include "characters/actionkit.h"
#include "characters/brudostate.h"
#include "collision/collision.h"
#include "collision/shadow.h"
#include "data/chartables.h"
#include "fenwold/display.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/trig.h"
#include "orv/DataModule.h"
#include "player/charext.h"
#include "player/headlook.h"
#include "player/mouth.h"
#include "player/playerframe.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "render/RenderStates.h"
#include "render/stagelights.h"
#include "render/texlist.h"
#include "task.h"
#include "taskmode.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int32_t kCharacterId = kCharacterBrudo;
constexpr float kDisplayRadius = 20.0f;
constexpr int32_t kHeadLookLevel = 2;
// Animation number that BrudoDrawnAnimation puts in on the frames that show the ball.
constexpr uint16_t kBallModelAnim = 16;
// The largest change of bank per draw, 2048 out of 65536 for a full circle.
constexpr int32_t kBankStep = 2048;
constexpr float kRadiansToAngle = 65536.0f / 6.283184f;

enum : int32_t {
    // Indexes into the bound BRUDO_OBJECTS table, read through Obj.
    kObjBody = 0,
    kObjForm = 1,
    kObjHeadPartA = 49,
    kObjHeadPartB = 50,
    kObjMouthAttach = 54,
    kObjMouthTree = 55,
    kObjMouthMorph = 56,
};

// BrudoSwapModels: the bent model the sway writes, then the head part's two rest models.
enum : int32_t {
    kSwayBent = 0,
    kSwayRestA = 1,
    kSwayRestB = 2,
};

// The sway's swing value and phase in the sway task's MotionWork.
enum : int32_t {
    // SwayFrame uses word 0 as a float and word 1 as an integer; they must not be swapped.
    kSwaySwing = 0,
    kSwayPhase = 1,
};
constexpr float kSwayMax = 5.0f;
constexpr float kSwayMin = 0.2f;
constexpr float kSwayDecay = 0.98f;
constexpr int32_t kSwayPhaseBase = 2048;
constexpr int32_t kSwayPhaseMax = 5120;

// Gives null while the table is not bound, so callers test the result before using it.
OBJECT* Obj(int32_t n) {
    auto** table = static_cast<OBJECT**>(BoundTables.BRUDO_OBJECTS);
    return table != nullptr ? table[n] : nullptr;
}

using actionkit::Grounded;

// 0 stands for no table, action or motion; the division in Turn is guarded against it.
uint32_t FrameCount(const PlayerWork* player, uint16_t anim) {
    const CharAnimEntry* table = player->anim.table;
    const ACTION* action = table != nullptr ? table[anim].action : nullptr;
    return action != nullptr && action->motion != nullptr ? action->motion->frameCount : 0;
}

// A null matrix makes the turn act on the current matrix. A zero angle is skipped as it would
// change nothing.
void Rotate(int32_t angle, MATRIX* (*turn)(MATRIX*, int32_t)) {
    if (angle != 0) turn(nullptr, angle);
}

// Turns the current matrix for animation a. The bank sits in the scratch field grip, which the
// wall climb also uses as a countdown, so BrudoStartGlide and BrudoTurnAlongWall set it to 0.
void Turn(TaskWork* work, MotionWork* motion, PlayerWork* player, int32_t a) {
    int16_t& bank = BrudoScratchOf(player).grip;
    if (a == 51) {
        const int32_t wanted = motion->words[kMotionWordWantedHeading].i;
        bank = static_cast<int16_t>(AdjustAngle(bank, -DiffAngle(work->angle.y, wanted), kBankStep));
        Rotate(0x8000 - work->angle.y, hxRotateY);
        Rotate(bank, hxRotateX);
    } else if (a == 52) {
        const uint32_t frames = FrameCount(player, player->anim.reqAnim);
        // The bank fades out over the animation: at frame 10 of 40, a bank of 2000 is drawn as
        // 1500. Without a frame count it is drawn in full.
        const float f = frames != 0 ? 1.0f - player->anim.frame / static_cast<float>(frames) : 1.0f;
        Rotate(0x8000 - work->angle.y, hxRotateY);
        Rotate(static_cast<int32_t>(static_cast<float>(bank) * f), hxRotateX);
        if (player->groundInfo != nullptr) {
            // Clamped because acos gives no number outside -1 to 1. An upright wall with a normal
            // y of 0 turns him by about 16384, a quarter circle.
            const float ny = std::fmax(-1.0f, std::fmin(1.0f, player->groundInfo->normal.y));
            Rotate(-static_cast<int32_t>(std::acos(ny) * kRadiansToAngle), hxRotateZ);
        }
    } else {
        Rotate(work->angle.z, hxRotateZ);
        Rotate(work->angle.x, hxRotateX);
        Rotate(0x8000 - work->angle.y, hxRotateY);
    }
}

// Chooses one source for the pose: a scripted action first, then a running blend, then the
// animation table. The trailing copies appear only in the last case.
void DrawBody(TaskWork* work, PlayerWork* player, int32_t a) {
    AnimCtrl& anim = player->anim;
    if (work->extension != nullptr && work->extension->actionQueue != nullptr) {
        DrawCharScriptedAction(work);
        return;
    }
    if (anim.mode == kAnimModeBlending) {
        if (anim.link != nullptr) DrawAction(anim.link, anim.frame);
        return;
    }
    // a may lie outside the table; then no action is found and nothing is drawn.
    ACTION* action = a >= 0 && a < kBrudoAnimCount ? BrudoAnimTable[a].action : nullptr;
    if (action == nullptr) return;
    DrawAction(action, anim.frame);
    if (a == 13 || (a == 14 && Grounded(work))) {
        // Two trailing copies of the fastest run and the rolling ball.
        const float frames = static_cast<float>(FrameCount(player, anim.reqAnim));
        for (float back : {2.0f, 4.0f}) {
            // A copy that falls before the start wraps to the end: frame 1 of 20, two back, is
            // drawn as 19.
            float f = anim.frame - back;
            if (f < 0.0f) f += frames;
            DrawAction(action, f);
        }
        ResetMaterialColor();
    }
}

// One frame of the swing: it grows with the player's speed, dies out below 0.2 and bends the rest model's
// outer points into the bent model.
void SwayFrame(Task* task, const MODEL* rest, const MotionWork* playerMotion) {
    MODEL* bent = BrudoSwapModels[kSwayBent];
    if (rest == nullptr || bent == nullptr) return;

    MotionWork* sway = task->motionWork;
    float& swing = sway->words[kSwaySwing].f;
    int32_t& phase = sway->words[kSwayPhase].i;
    const VECTOR& v = playerMotion->speed;
    // Twice the speed is compared with the swing, so a speed of 1.5 lifts a smaller swing to 3,
    // and the decay leaves 2.94. A speed of 3 is held at the limit of 5.
    const float m = 2.0f * std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (m > std::fabs(swing)) swing = std::fmin(std::fabs(m), kSwayMax);
    // Multiplying alone would never reach 0, so a swing below 0.2 is set to 0 and the head comes
    // to rest.
    swing = std::fabs(swing) >= kSwayMin ? swing * kSwayDecay : 0.0f;
    // A larger swing also runs faster: 2.94 adds 1505 to the base of 2048, a step of 3553.
    phase += std::min(static_cast<int32_t>(std::fabs(swing * 512.0f)) + kSwayPhaseBase, kSwayPhaseMax);
    // The angle follows the cosine of the phase. The largest swing left after decay, 4.9, gives
    // about 4014 at its peak.
    const int32_t z = static_cast<int32_t>(swing * 0.2f * hxCos(phase) * 4096.0f);
    task->work->angle.z = z;

    MATRIX turn[3];
    for (int i = 0; i < 3; ++i) {
        hxUnitMatrix(&turn[i]);
        // The three matrices turn by the whole angle, half of it and a quarter of it.
        const int32_t angle = z >> i;
        if (angle != 0) hxRotateZ(&turn[i], angle);
    }
    // The smaller count keeps the loop inside both point arrays.
    const uint32_t n = std::min(rest->pointCount, bent->pointCount);
    for (uint32_t i = 0; i < n; ++i) {
        const VECTOR& p = rest->points[i];
        // The order of tests matters: height first, then x, then z. A point matching none is not
        // written and keeps what the bent model already holds.
        const MATRIX* m3 = p.y >= 0.2f             ? &turn[0]
                           : p.x < -2.0f           ? &turn[1]
                           : std::fabs(p.z) > 2.0f ? &turn[2]
                                                   : nullptr;
        if (m3 == nullptr) continue;
        // Shifts the pivot at (-1, -3, 0) to the origin for the turn and back afterwards. Reading
        // from the rest model each time keeps the bends from adding up.
        const VECTOR q{p.x + 1.0f, p.y + 3.0f, p.z};
        VECTOR out{};
        hxTransformVector(m3, &q, &out);
        bent->points[i] = {out.x - 1.0f, out.y - 3.0f, out.z};
    }
}

// Puts the bent model on both head parts; BrudoSwayFree puts the two rest models back.
void ShowBentHead() {
    for (int32_t e : {kObjHeadPartA, kObjHeadPartB})
        if (OBJECT* o = Obj(e); o != nullptr && BrudoSwapModels[kSwayBent] != nullptr)
            o->model = BrudoSwapModels[kSwayBent];
}

} // namespace

// Writes the first collision shape's centre, half his height along his own up direction. The carry
// code, the glide code and the drawing use this centre as the middle of the body.
void BrudoPlaceBodyCentre(TaskWork* work, PlayerWork* player) {
    if (work->collision == nullptr) return;
    VECTOR up{0.0f, player->params.height * 0.5f, 0.0f};
    LocalToWorldVector(work, &up);
    VECTOR c{work->position.x + up.x, work->position.y + up.y, work->position.z + up.z};
    if ((work->mode == kBrudoActDigIn || work->mode == kBrudoActDigOut) && player->groundInfo != nullptr) {
        // The depth is negative below ground, so -10 with a normal straight up lowers the centre
        // by 10.
        const float depth = work->user1.f;
        const VECTOR& n = player->groundInfo->normal;
        c = {c.x + depth * n.x, c.y + depth * n.y, c.z + depth * n.z};
    }
    work->collision->shapes[0].offset = c;
}

// Returns the animation to draw, or -1 to draw no body this frame. During a blend it is the
// current animation, not the requested one.
int32_t BrudoDrawnAnimation(const TaskWork* work, PlayerWork* player) {
    if (work->userWord & 2) return -1; // the flicker of the invulnerability countdown
    const AnimCtrl& anim = player->anim;
    const int32_t a = anim.mode == kAnimModeBlending ? anim.curAnim : anim.reqAnim;
    if (!(work->flags & kTaskWorkRolled)) return a;
    const int16_t count = BrudoScratchOf(player).ballFrames;
    // Animation 34 alternates with the ball frame by frame. For the others, counts 0 to 15
    // alternate and 16 to 31 all show the ball, because bit 0x10 is then set.
    const bool ball = a == 34 ? (count & 1) != 0 : (count & 0x11) != 0;
    return ball ? kBallModelAnim : a;
}

// Draws the body with its own lighting, control flags and matrix, and puts these back before
// leaving. When he is out of view it returns before any of them is touched.
void BrudoDisplay(Task* task) {
    TaskWork* work = task->work;
    MotionWork* motion = task->motionWork;
    PlayerWork* player = motion != nullptr ? motion->playerWork : nullptr;
    if (player == nullptr || !IsSphereVisible(&work->position, kDisplayRadius)) return;
    SetDepthCompare(1);
    // The count stands still during a pause, which freezes the flicker between ball and body.
    if ((work->flags & kTaskWorkRolled) && !IsGamePaused()) ++BrudoScratchOf(player).ballFrames;
    const int32_t a = BrudoDrawnAnimation(work, player);
    if (a >= 0) {
        if (TEXLIST* list = GetCharacterTexList(kCharacterId)) SetTexList(list);
        SetupLighting(2);
        SaveControlFlags();
        hxSetControlFlags(16);
        SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
        hxPushMatrix(nullptr);
        // Must come before the centre is read below, or the body would be drawn at an older place.
        BrudoPlaceBodyCentre(work, player);
        const VECTOR centre = work->collision != nullptr ? work->collision->shapes[0].offset : work->position;
        hxTranslateV(nullptr, &centre);
        Turn(work, motion, player, a);
        // The curled form on the ground is lowered, tilted by 8192 and squashed.
        if (a == 14 && Grounded(work)) {
            hxTranslate(nullptr, 0.0f, -1.0f, 0.0f);
            hxRotateZ(nullptr, 8192);
            hxScale(nullptr, 0.7f, 1.1f, 0.8f);
        }
        DrawBody(work, player, a);
        hxPopMatrix1();
        ResetMaterialColor();
        RestoreControlFlags();
        SetupLighting(0);
    }
    // Stands outside the branch because the depth compare was set even if the body is skipped.
    ResetDepthCompare();
    if (IsGamePaused()) DrawCharacterShadow(work, &player->ground);
}

// Returns 1 once the task and its record both exist, otherwise 0. A task whose record can't be
// allocated is freed again, so nothing is left behind.
int32_t CreateBrudoHeadLook(int32_t player, OBJECT* const nodes[3]) {
    Task* task = CreateTask(kTaskFlagTaskWork, kHeadLookLevel, BrudoHeadLookExec);
    if (task == nullptr) return 0;
    auto* look = static_cast<LookWork*>(GameCalloc(1, sizeof(LookWork)));
    if (look == nullptr) {
        FreeTask(task);
        return 0;
    }
    look->node1 = nodes[0];
    look->node2 = nodes[1];
    look->node3 = nodes[2];
    // The record travels in the motionWork pointer although it is a LookWork, so code handling
    // this task must not read it as motion data.
    task->motionWork = reinterpret_cast<MotionWork*>(look);
    task->work->value = static_cast<uint32_t>(player);
    return 1;
}

void BrudoHeadLookExec(Task* task) {
    LookStep(task);
}

// Runs again on later frames until the record can be set up, then hands the task to CharMouthExec.
// The destructor is set only once there is a record for it.
void BrudoMouthInit(Task* task) {
    auto** motions = static_cast<MOTION**>(BoundTables.BRUDO_MOTIONS);
    MOTION* shapes = motions != nullptr ? motions[0] : nullptr;
    if (SetupCharMouthWork(task, Obj(kObjMouthAttach), Obj(kObjMouthTree), Obj(kObjMouthMorph), shapes) == 0)
        return; // no record yet: again next frame
    task->destructor = CharMouthDestruct;
    task->exec = CharMouthExec;
}

// Sets itself up on the first call, then bends the head part each frame for as long as the player
// exists. An unknown mode ends the task.
void BrudoSwayExec(Task* task) {
    TaskWork* work = task->work;
    if (work->mode == kTaskSetUp) {
        work->mode = kTaskRunning;
        task->destructor = BrudoSwayFree;
    } else if (work->mode == kTaskRunning) {
        // The low byte of the task's value is the player slot; all four player tables must have an
        // entry there.
        const int32_t n = static_cast<int32_t>(work->value & 0xFF);
        const bool present = n < kPlayerSlotCount && PlayerTasks[n] != nullptr &&
                             PlayerTaskWorks[n] != nullptr && PlayerMotionWorks[n] != nullptr &&
                             PlayerWorks[n] != nullptr;
        if (!present) {
            DestroyTask(task);
            return;
        }
        const CharAnimEntry* table = PlayerWorks[n]->anim.table;
        const uint16_t req = PlayerWorks[n]->anim.reqAnim;
        // The requested number is checked against the table size before it is used as an index.
        const ACTION* action = table != nullptr && req < kBrudoAnimCount ? table[req].action : nullptr;
        const OBJECT* tree = action != nullptr ? action->object : nullptr;
        // The body tree bends rest model A, the curled form's tree rest model B; others do not sway.
        if (tree == nullptr || (tree != Obj(kObjBody) && tree != Obj(kObjForm))) return;
        SwayFrame(task, BrudoSwapModels[tree == Obj(kObjBody) ? kSwayRestA : kSwayRestB],
                  PlayerMotionWorks[n]);
    } else {
        DestroyTask(task);
        return;
    }
    ShowBentHead();
}

// Installed as the destructor, so the shared objects don't keep the bent model after the task
// ends. Model A returns to the first head part and model B to the second.
void BrudoSwayFree(Task*) {
    if (OBJECT* a = Obj(kObjHeadPartA); a != nullptr && BrudoSwapModels[kSwayRestA] != nullptr)
        a->model = BrudoSwapModels[kSwayRestA];
    if (OBJECT* b = Obj(kObjHeadPartB); b != nullptr && BrudoSwapModels[kSwayRestB] != nullptr)
        b->model = BrudoSwapModels[kSwayRestB];
}
