/*
 * Runs a floating hint post through a small state machine: wait, face a player in range, show the
 * message, turn home. ObjectHint builds a heap HintState and installs the callbacks; HintExec then
 * steps the modes, bobs and draws the post, registers its collision and runs the light child. A
 * talk request arrives in subMode and the end of the message in userByte, both inside the
 * TaskWork, so HintDestruct withdraws both registrations. The light child writes the lamp colour
 * into the hint's own model copy, and HintDisplay reads it back for the glow.
 */
#include "objects/hint.h"

#include "Advertise/gamestatus.h"
#include "Advertise/hints.h"
#include "collision/camerainstalled.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/shadow.h"
#include "event/event.h"
#include "gameheap.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/effects.h"
#include "objects/talkpoints.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"

#include <cmath>
#include <cstring>

namespace {

enum : uint8_t {
    kModeWait = 0,
    kModeInRange = 1,
    kModeStartMessage = 2,
    kModeMessage = 3,
    kModeTurnHome = 4,
};
// The light task's mode: off or on (it fades between the two).
enum : uint8_t { kHintLightOff = 0, kHintLightOn = 1 };
// The talk flag in subMode, which the talk point sets when the player talks to the hint.
enum : uint8_t { kNoTalkRequest = 0 };

constexpr int32_t kBobStep = 728;
constexpr float kBobHeight = 1.5f;
constexpr float kShadowLift = 0.3f;
// Added to the player's radius at load to give the entry range. kStayExtra widens that by 10 once
// the player is in, so standing on the edge does not flick the hint on and off: with a radius of
// 5, entry is inside 20 and exit at 30.
constexpr float kRangeExtra = 15.0f;
constexpr float kStayExtra = 10.0f;
constexpr float kBelowGround = 5.0f;
constexpr int32_t kFrontLimit = 5462; // 30 degrees
constexpr int32_t kQuarterTurn = 0x4000;
constexpr float kAngleUnitsPerRadian = 65536.0f / 6.28318530718f;
constexpr int32_t kFacedLimit = 3640;
constexpr int32_t kSettledSpeed = 182;
constexpr int32_t kSpringDamping = 15;
constexpr int32_t kSpringDivisor = 105;
constexpr int32_t kSoundLight = 14;
constexpr float kTalkRadius = 25.0f;
constexpr float kDefaultCameraDistance = 80.0f;
constexpr float kMinCameraDistance = 0.1f;
constexpr int32_t kLightFrames = 6;
constexpr float kLightGrey = 178.0f;
constexpr uint16_t kLightMaterial = 10;
constexpr uint32_t kLightDark = 0xFF000000u;
constexpr uint32_t kLightFull = 0xFFFFFFFFu;
constexpr float kViewRadius = 7.0f;
constexpr uint32_t kCtrlSkipFlag = 512;
constexpr float kShadowScale = 1.5f;
constexpr float kShadowShrink = 0.03f;
constexpr float kShadowDepth = 0.8f;
constexpr int32_t kGardenFirst = 39;
constexpr int32_t kGardenLast = 41;
constexpr uint16_t kCharacterZeroBusy = 0x200;
constexpr int32_t kCollisionKind = 4;

// What a hint keeps beside its TaskWork (mode; talk flag in subMode; message-busy byte in userByte; its
// HintState in user1; its light child in user0; the three parameters in scale).
struct HintState {
    int32_t turnSpeed;
    int32_t bobPhase;
    int32_t homeAngle;
    int16_t playerAngle; // hint to player, a quarter turn added
    float baseHeight;
    float groundHeight;
    float shadowOffset;
    float range;
    MODEL* model; // the hint's own copy: its light is its own
    HintRecord* hint;
};

// The light child's work: level in scale.x, frames left in userWord, target in mode, the state in user1.
HintState* State(Task* task) {
    return static_cast<HintState*>(task->work->user1.p);
}

Task*& Light(Task* task) {
    return *reinterpret_cast<Task**>(&task->work->user0.p);
}

int16_t Signed16(int32_t a) {
    return static_cast<int16_t>(static_cast<uint16_t>(a & 0xFFFF));
}

void SetLightGrey(MODEL* model, uint32_t grey) {
    model->materials[kLightMaterial].diffuse = 0xFF000000u | grey << 16 | grey << 8 | grey;
}

// Also takes a half-built state: ObjectHint calls it when the record or the model copy could not
// be made, and pointers not yet set are null from the zeroed allocation.
void FreeState(HintState* s) {
    if (s == nullptr) return;
    if (s->model != nullptr) {
        GameFree(s->model->materials);
        GameFree(s->model);
    }
    GameFree(s->hint);
    GameFree(s);
}

// The message system and the talk points were given addresses inside this TaskWork, so both are
// withdrawn before the state goes.
void HintDestruct(Task* task) {
    ClearMessageBusyFlag(&task->work->userByte);
    UnregisterTalkPoint(task);
    FreeState(State(task));
    task->work->user1.p = nullptr;
}

// Copies the MODEL and its material array; whatever else the MODEL points to stays shared with the
// common model, so FreeState frees just these two blocks. If either allocation fails, the other is
// given back and null is returned.
MODEL* CopyHintModel() {
    const MODEL* shared = GetCommonModel(CommonModel::kHint)->model;
    auto* model = static_cast<MODEL*>(GameMalloc(sizeof(MODEL)));
    auto* materials = static_cast<MATERIAL*>(GameMalloc(sizeof(MATERIAL) * shared->materialCount));
    if (model == nullptr || materials == nullptr) {
        GameFree(model);
        GameFree(materials);
        return nullptr;
    }
    *model = *shared;
    std::memcpy(materials, shared->materials, sizeof(MATERIAL) * shared->materialCount);
    model->materials = materials;
    model->materials[kLightMaterial].diffuse = kLightDark;
    return model;
}

void SetHintLight(Task* task, uint8_t on) {
    HintState* s = State(task);
    if (s->model == nullptr) return;
    if (Task* light = Light(task)) {
        TaskWork* lw = light->work;
        if (lw->mode != on) {
            lw->mode = on;
            // A flip in mid-fade runs back over the frames already done: two frames into lighting,
            // 4 are left and the level is 2/6, so 6 - 4 = 2 frames bring it back to 0.
            lw->userWord = static_cast<int16_t>(kLightFrames - lw->userWord);
        }
        return;
    }
    Task* light = CreateChildTask(kTaskFlagTaskWork, HintLightExec, task);
    if (light == nullptr) {
        s->model->materials[kLightMaterial].diffuse = on != 0 ? kLightFull : kLightDark;
        return;
    }
    light->work->user1.p = s;
    light->work->mode = on;
    light->work->scale.x = 0.0f;
    light->work->userWord = kLightFrames;
    Light(task) = light;
}

// The spring turn toward `target`; the difference is left in *diff.
void Turn(Task* task, int32_t target, int32_t* diff) {
    TaskWork* w = task->work;
    HintState* s = State(task);
    *diff = Signed16(target - w->angle.y);
    // The speed is pulled toward a fifteenth of the remaining angle and closes a seventh (15/105)
    // of the gap each step. From rest with 8192 to go it becomes 8192 / 105 = 78.
    s->turnSpeed += (*diff - kSpringDamping * s->turnSpeed) / kSpringDivisor;
    // Close and slow counts as arrived, which keeps the spring from swinging round the target. It
    // also makes a resting hint ignore changes below about 20 degrees: 3600 / 105 gives 34, under
    // 182, and the speed is zeroed again.
    if (std::abs(*diff) < kFacedLimit && std::abs(s->turnSpeed) < kSettledSpeed) s->turnSpeed = 0;
    w->angle.y += s->turnSpeed;
}

bool TurnHintToPlayer(Task* task) {
    int32_t diff = 0;
    Turn(task, State(task)->playerAngle, &diff);
    return std::abs(diff) < kFacedLimit;
}

// Stricter than TurnHintToPlayer, which accepts a post still turning: here it must also have
// slowed down, so turnSpeed is 0 when the turn ends.
bool TurnHintHome(Task* task) {
    int32_t diff = 0;
    Turn(task, State(task)->homeAngle, &diff);
    return std::abs(diff) < kFacedLimit && std::abs(State(task)->turnSpeed) < kSettledSpeed;
}

// Tests whether player 0 stands in front of the hint, and on the way stores playerAngle for the
// turn, even when the answer is no. Without a player it returns true and leaves the old angle.
bool IsPlayerAtHint(Task* task, float range) {
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return true;
    TaskWork* w = task->work;
    HintState* s = State(task);
    const float dx = p->position.x - w->position.x, dz = p->position.z - w->position.z;
    // The quarter turn brings the heading into the post's own angles: a player straight along +z
    // gives atan2 0 and so 0x4000.
    s->playerAngle = Signed16(static_cast<int32_t>(std::atan2(dx, dz) * kAngleUnitsPerRadian) + kQuarterTurn);
    if (!(dx * dx + dz * dz < range * range)) return false;
    // Measured from the home angle and not the current one, so the 30 degrees to either side stay
    // put while the post turns after the player.
    if (std::abs(Signed16(s->playerAngle - s->homeAngle)) >= kFrontLimit) return false;
    if (p->position.y > w->position.y + range || p->position.y < s->groundHeight - kBelowGround) return false;
    if ((p->flags & kTaskWorkGroundMask) == 0) return false;
    const PlayerWork* pw = PlayerWorks[0];
    const bool holding = pw != nullptr && pw->heldObject != nullptr;
    if (p->mode > 2 && !holding) return false;
    if (GetCurrentCharacter() == kCharacterTorvo && (p->flags & kCharacterZeroBusy) != 0) return false;
    return true;
}

void LookAtHint(Task* task) {
    if (!EV_IsPlaying()) SetPlayerLookAtPoint(0, &task->work->position);
}

void StopLooking() {
    if (!EV_IsPlaying()) ClearPlayerLookAt(0);
}

// Puts the camera on the line from the hint to the player, looking at the hint. A player at offset
// (3, 4) gives direction (0.6, 0.8), so the default distance 80 places it at (48, 64). A player
// exactly on the hint leaves no sideways offset.
void HintSetCamera(Task* task) {
    const TaskWork* w = task->work;
    float distance = w->scale.x;
    if (distance < kMinCameraDistance) distance = kDefaultCameraDistance;
    VECTOR toPlayer{0.0f, 0.0f, 0.0f};
    if (const TaskWork* p = PlayerTaskWorks[0]) {
        toPlayer = {p->position.x - w->position.x, 0.0f, p->position.z - w->position.z};
        const float len = std::sqrt(toPlayer.x * toPlayer.x + toPlayer.z * toPlayer.z);
        if (len > 0.0f) toPlayer = {toPlayer.x / len, 0.0f, toPlayer.z / len};
    }
    const VECTOR at{w->position.x + toPlayer.x * distance, w->position.y + w->scale.y,
                    w->position.z + toPlayer.z * distance};
    CameraSetFunc(CameraFreezeAtCurrent, 1, 2);
    CameraSetFixedSlots(&at, &w->position);
}

void WaitStep(Task* task) {
    TaskWork* w = task->work;
    if (!IsPlayerAtHint(task, State(task)->range)) return;
    w->mode = kModeInRange;
    SetHintLight(task, kHintLightOn);
    if (!EV_IsPlaying()) {
        LookAtHint(task);
        PlaySE(kSoundLight, task, 1, 0);
    }
    // Cleared before registering: the request that opened the last message is still set here and
    // would start it again.
    w->subMode = kNoTalkRequest;
    RegisterTalkPoint(task, &w->position, nullptr, &w->subMode, 0, kTalkRadius);
}

void LeaveToWait(Task* task) {
    SetHintLight(task, kHintLightOff);
    StopLooking();
    UnregisterTalkPoint(task);
}

void ModeStep(Task* task) {
    TaskWork* w = task->work;
    HintState* s = State(task);
    switch (w->mode) {
    case kModeWait:
        WaitStep(task);
        break;
    case kModeInRange:
        if (IsPlayerAtHint(task, s->range + kStayExtra)) {
            TurnHintToPlayer(task);
            if (w->subMode != kNoTalkRequest) {
                StopTimer();
                w->mode = kModeStartMessage;
            }
        } else {
            w->mode = kModeTurnHome;
            LeaveToWait(task);
        }
        break;
    case kModeStartMessage:
        if (!TurnHintToPlayer(task)) break;
        // The byte is zeroed and handed over before ShowHint, because the next mode takes zero to
        // mean that the message has ended.
        w->userByte = 0;
        SetMessageBusyFlag(&w->userByte);
        {
            // Looked up again because the hint that applies to this number may differ from the one
            // found at load; if none applies now, the record already held is shown.
            HintRecord again{};
            if (FindStageHint(static_cast<int32_t>(w->scale.z), &again)) *s->hint = again;
        }
        ShowHint(s->hint);
        HintSetCamera(task);
        w->mode = kModeMessage;
        break;
    case kModeMessage:
        TurnHintToPlayer(task);
        if (w->userByte != 0) break;
        w->mode = kModeWait;
        LeaveToWait(task); // ends the talk: control comes back
        // Running the wait step in the same frame relights the post for a player who is still
        // there. The light flips off and on at once, 6 - 0 = 6 frames and then 6 - 6 = 0, so there
        // is no flicker.
        WaitStep(task);
        StartTimer();
        CameraRestore();
        break;
    case kModeTurnHome:
        if (TurnHintHome(task)) w->mode = kModeWait;
        WaitStep(task); // a player back in front lights it again, settled or not
        break;
    default:
        break;
    }
}

} // namespace

// The destructor is installed last, so each failing path frees the state itself before FreeTask.
// The camera distance, camera height and hint number come in scale.x, scale.y and scale.z.
void ObjectHint(Task* task) {
    TaskWork* w = task->work;
    HintRecord found{};
    auto* s = static_cast<HintState*>(GameCalloc(1, sizeof(HintState)));
    if (!FindStageHint(static_cast<int32_t>(w->scale.z), &found) || s == nullptr) {
        GameFree(s);
        FreeTask(task);
        return;
    }
    s->hint = static_cast<HintRecord*>(GameMalloc(sizeof(HintRecord)));
    s->model = CopyHintModel();
    if (s->hint == nullptr || s->model == nullptr) {
        FreeState(s);
        FreeTask(task);
        return;
    }
    *s->hint = found;
    w->user1.p = s;
    w->mode = kModeWait;
    s->homeAngle = w->angle.y;
    s->baseHeight = w->position.y;
    s->groundHeight = GetGroundHeight(w->position.x, w->position.y, w->position.z, nullptr);
    const PlayerWork* pw = PlayerWorks[0];
    s->range = (pw != nullptr ? pw->params.radius : 0.0f) + kRangeExtra;
    static const CollisionShape kShape = {0,    ShapeSphere, 0x77, 0, 0,        {-2.5f, -1.5f, 0.0f},
                                          7.0f, 0.0f,        0.0f, 0, {0, 0, 0}};
    CreateCollision(task, &kShape, 1, kCollisionKind);
    task->exec = HintExec;
    task->display = HintDisplay;
    task->destructor = HintDestruct;
}

void HintExec(Task* task) {
    const int32_t level = GetGameState().level;
    if ((level < kGardenFirst || level > kGardenLast) && CheckRangeOut(task)) return;
    // The game core's switch that lets objects run in cutscenes is not kept yet: a cutscene holds them.
    if (EV_IsPlaying()) return;
    TaskWork* w = task->work;
    HintState* s = State(task);
    // On a frame without drawing, the modes and the bob stand still too, while the collision is
    // still registered.
    if (!DrawsSkipped()) {
        ModeStep(task);
        s->bobPhase += kBobStep;
        w->position.y = s->baseHeight + kBobHeight * hxSin(s->bobPhase);
        s->shadowOffset = s->groundHeight - w->position.y + kShadowLift;
        HintDisplay(task);
    }
    RegisterCollision(w);
    RunChildTasks(task);
}

void HintDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const HintState* s = State(task);
    if (s == nullptr || s->model == nullptr) return;
    const float c = hxCos(w->angle.y), n = hxSin(w->angle.y);
    const float cx = w->position.x - 2.5f * c, cz = w->position.z + 2.5f * n;
    if (IsSphereVisibleXYZ(cx, w->position.y - 1.5f, cz, kViewRadius) == 0) return;
    SetCommonTexList();
    const uint32_t flags = hxGetControlFlags();
    float colour[4];
    std::memcpy(colour, hxGetMaterialColor(), sizeof(colour));
    hxSetControlFlags(flags & ~kCtrlSkipFlag);
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    hxRotateY(nullptr, w->angle.y);
    DrawModelPolySorted(s->model, 0);
    // The glow takes its colour from the lamp material and so fades with it: grey 178 gives 178 /
    // 255, about 0.7.
    const uint32_t light = s->model->materials[kLightMaterial].diffuse;
    const float argb[4] = {
        static_cast<float>(light >> 24 & 0xFF) / 255.0f, static_cast<float>(light >> 16 & 0xFF) / 255.0f,
        static_cast<float>(light >> 8 & 0xFF) / 255.0f, static_cast<float>(light & 0xFF) / 255.0f};
    hxSetMaterialColor(argb);
    hxSetControlFlags(kCtrlConstantColor);
    DrawModelPolySorted(GetCommonModel(CommonModel::kHintGlow)->model, 0);
    hxTranslate(nullptr, 0.0f, s->shadowOffset, 0.0f);
    hxSetControlFlags(hxGetControlFlags() & ~kCtrlConstantColor);
    // The shadow shrinks as the post rises: at 10 above the ground the offset is -9.7 and the
    // scale 1.5 / 1.291, about 1.16.
    const float g = kShadowScale / (1.0f - kShadowShrink * s->shadowOffset);
    hxScale(nullptr, g, g, kShadowDepth * g);
    LateDrawModelClipBias(DropShadowObject.model, 1.0f);
    hxPopMatrix1();
    hxSetControlFlags(flags);
    hxSetMaterialColor(colour);
}

void HintLightExec(Task* task) {
    if (DrawsSkipped()) return;
    TaskWork* lw = task->work;
    const HintState* s = static_cast<const HintState*>(lw->user1.p);
    if (s == nullptr || s->model == nullptr) return;
    if (lw->userWord > 0) {
        --lw->userWord;
        const float step = 1.0f / static_cast<float>(kLightFrames);
        lw->scale.x += lw->mode != kHintLightOff ? step : -step;
        SetLightGrey(s->model, static_cast<uint32_t>(static_cast<int32_t>(lw->scale.x * kLightGrey)) & 0xFF);
    } else {
        // Sets the exact end value, as six float steps of 1/6 need not add up to 1 or come back to
        // 0.
        lw->scale.x = lw->mode != kHintLightOff ? 1.0f : 0.0f;
        SetLightGrey(s->model, lw->mode != kHintLightOff ? static_cast<uint32_t>(kLightGrey) : 0u);
    }
}
