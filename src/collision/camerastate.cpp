#include "collision/camerastate.h"

#include "angleutil.h"
#include "collision/camera.h"
#include "collision/cameraadjust.h"
#include "collision/cameraareas.h"
#include "collision/cameramodes.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/trig.h"
#include "player/player.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "stageload.h"

#include <cmath>
#include <cstring>

CameraState Camera = {};
CameraWork CamWork = {};
uint8_t CameraOptionFlag = 0;

namespace {

// The adjust an area without an entry restores with.
constexpr int32_t kNoAreaAdjust = 21;
// Priorities at or above this make area changes skip the smoothing.
constexpr int32_t kHighPriority = 10;
constexpr int32_t kPushedLevel = 2;
constexpr int32_t kLockedLevel = 4;

int32_t g_freeHoldTimer = 0;

CameraModeFunc RowFunc(int32_t row) {
    const CameraModeRow* r = CameraModeRowAt(row);
    return r != nullptr ? r->func : nullptr;
}

int32_t RowLevel(int32_t row) {
    const CameraModeRow* r = CameraModeRowAt(row);
    return r != nullptr ? r->level : 0;
}

// The pose kind of a row; an installed function (row -1) is looked at.
uint8_t RowKind(int32_t row) {
    const CameraModeRow* r = CameraModeRowAt(row);
    return r != nullptr ? r->kind : kCameraPoseLookAt;
}

CameraAdjustFunc AdjustFunc(int32_t n) {
    const CameraAdjustRow* r = CameraAdjustRowAt(n);
    return r != nullptr ? r->func : CameraAdjustRowAt(0)->func;
}

bool AdjustSkipsFirst(int32_t n) {
    const CameraAdjustRow* r = CameraAdjustRowAt(n);
    return r != nullptr && r->flags != 0;
}

int32_t EntryPriority(const CamEntry* e) {
    return e != nullptr ? e->priority : 0;
}

const CamEntry* EntryOfArea(int32_t area) {
    if (area == kCameraAreaMission) return Camera.missionEntry;
    return CameraAreaEntry(area);
}

// Saves the setting in force in slot `slot`, with the current area's adjust.
void SaveSlot(int32_t slot, int32_t previousLevel) {
    CameraSaveSlot& s = Camera.slots[slot];
    const CameraSetting& c = Camera.setting;
    s.previousLevel = previousLevel;
    s.area = c.area;
    s.attr = c.attr;
    s.modeRow = c.modeRow;
    s.mode = c.mode;
    s.adjust = static_cast<int8_t>(CameraCurrentAreaAdjust());
    s.adjustFunc = AdjustFunc(s.adjust);
}

// Restores slot `slot`; the level becomes the slot's previous level.
void RestoreSlot(int32_t slot) {
    const CameraSaveSlot& s = Camera.slots[slot];
    CameraSetting& c = Camera.setting;
    c.area = s.area;
    c.attr = s.attr;
    c.modeRow = s.modeRow;
    c.mode = s.mode;
    c.adjust = s.adjust;
    c.adjustFunc = s.adjustFunc;
    c.level = static_cast<int8_t>(s.previousLevel);
    c.poseKind = RowKind(s.modeRow);
    c.changed = 1;
    c.framesSinceChange = 0;
    Camera.adjustWork.frames = 0;
}

void Install(int32_t row, CameraModeFunc func, int32_t kind, int32_t adjust) {
    CameraSetting& c = Camera.setting;
    c.area = kCameraAreaNone;
    c.modeRow = static_cast<int8_t>(row);
    c.mode = func;
    c.adjust = static_cast<int8_t>(adjust);
    c.adjustFunc = AdjustFunc(adjust);
    Camera.adjustWork.frames = 0;
    c.attr = static_cast<uint8_t>(kCameraAttrObjectParam |
                                  (AdjustSkipsFirst(adjust) ? int{kCameraAttrSkipFirstAdjust} : 0));
    c.poseKind = static_cast<uint8_t>(kind);
    c.changed = 1;
}

void Push(int32_t level, int32_t row, CameraModeFunc func, int32_t kind, int32_t adjust) {
    if (Camera.setting.level > level) return;
    if (Camera.setting.level != level) {
        SaveSlot(level, Camera.setting.level);
        Camera.setting.level = static_cast<int8_t>(level);
    }
    Install(row, func, kind, adjust);
}

void Leave(int32_t level) {
    if (Camera.setting.level != level) return;
    RestoreSlot(level);
    if (Camera.setting.level == 0 && Camera.returnRow >= 0)
        CameraSetAreaMode(Camera.returnRow, Camera.returnAdjust);
}

} // namespace

// Setting operations -----------------------------------------------------------------------------------

void CameraResetSetting() {
    CameraSetting& c = Camera.setting;
    const CamEntry* e = CameraAreaEntry(0);
    const int32_t row = e != nullptr && CameraEntryIsValid(*e) ? e->mode : kCameraDefaultModeRow;
    c.area = 0;
    c.level = 0;
    c.modeRow = static_cast<int8_t>(row);
    c.mode = RowFunc(row);
    c.poseKind = RowKind(row);
    c.adjust = 0;
    c.adjustFunc = AdjustFunc(0);
    c.attr = kCameraAttrObjectParam;
    Camera.adjustWork.frames = 0;
    c.changed = 1;
    Camera.missionActive = 0;
}

void CameraSetStartMode(int32_t row) {
    Camera.startRow = static_cast<int8_t>(row);
}

void CameraSetReturnMode(int32_t row, int32_t adjust) {
    Camera.returnRow = static_cast<int8_t>(row);
    Camera.returnAdjust = static_cast<int8_t>(adjust);
}

void CameraSetMode(int32_t row, int32_t adjust) {
    CameraLeaveLookAround();
    Push(kPushedLevel, row, RowFunc(row), RowKind(row), adjust);
}

void CameraSetFunc(CameraModeFunc function, int32_t adjust, int32_t kind) {
    CameraLeaveLookAround();
    Push(kPushedLevel, -1, function, kind, adjust);
}

void CameraSetModeLocked(int32_t row, int32_t adjust) {
    Push(kLockedLevel, row, RowFunc(row), RowKind(row), adjust);
}

void CameraSetFuncLocked(CameraModeFunc function, int32_t adjust, int32_t kind) {
    Push(kLockedLevel, -1, function, kind, adjust);
}

void CameraRestore() {
    Leave(kPushedLevel);
    Camera.lookAround = 0;
}

void CameraRestoreLocked() {
    Leave(kLockedLevel);
}

void CameraSetAreaMode(int32_t row, int32_t adjust) {
    CameraSetting& c = Camera.setting;
    if (c.level != 0) return;
    SaveSlot(0, 0);
    c.area = kCameraAreaNone;
    c.level = 0;
    c.modeRow = static_cast<int8_t>(row);
    c.mode = RowFunc(row);
    c.adjust = static_cast<int8_t>(adjust);
    c.adjustFunc = AdjustFunc(adjust);
    Camera.adjustWork.frames = 0;
    if (AdjustSkipsFirst(adjust)) c.attr |= kCameraAttrSkipFirstAdjust;
    c.poseKind = RowKind(row);
    c.changed = 1;
}

void CameraEnterArea(int32_t row, int32_t n) {
    CameraSetting& c = Camera.setting;
    const int32_t level = RowLevel(row);
    if (level < 0 || level >= kCameraLevelCount) return;
    SaveSlot(level, c.level);
    const int32_t before = CameraCurrentAreaPriority();
    const CamEntry* entry = CameraAreaEntry(n);
    const int32_t after = EntryPriority(entry);
    c.level = static_cast<int8_t>(level);
    c.area = static_cast<int16_t>(n);
    c.modeRow = static_cast<int8_t>(row);
    c.mode = RowFunc(row);
    if (before < after) Camera.enteredHigher = 1;
    const int32_t adjust =
        before >= kHighPriority && after >= kHighPriority ? 0 : (entry ? entry->adjust : 0);
    c.adjust = static_cast<int8_t>(adjust);
    c.adjustFunc = AdjustFunc(adjust);
    Camera.adjustWork.frames = 0;
    c.attr = AdjustSkipsFirst(adjust) ? uint8_t{kCameraAttrSkipFirstAdjust} : uint8_t{0};
    c.poseKind = RowKind(row);
    c.changed = 1;
}

void CameraLeaveArea() {
    CameraSetting& c = Camera.setting;
    const int32_t level = c.level;
    if (level < 0 || level >= kCameraLevelCount) return;
    const int32_t left = CameraCurrentAreaPriority();
    const CameraSaveSlot& s = Camera.slots[level];
    const int32_t restored = EntryPriority(EntryOfArea(s.area));
    RestoreSlot(level);
    if (left >= kHighPriority && restored >= kHighPriority) {
        c.adjust = 0;
        c.adjustFunc = AdjustFunc(0);
    }
    if (left < restored) Camera.enteredHigher = 1;
}

void CameraSetAdjust(int32_t n) {
    Camera.setting.adjust = static_cast<int8_t>(n);
    Camera.setting.adjustFunc = AdjustFunc(n);
    Camera.adjustWork.frames = 0;
}

int32_t CameraGetAdjust() {
    return Camera.setting.adjust;
}

int32_t CameraGetModeIndex() {
    return Camera.setting.modeRow;
}

void CameraForceMode(int32_t row) {
    Camera.setting.area = kCameraAreaNone;
    Camera.setting.modeRow = static_cast<int8_t>(row);
    Camera.setting.mode = RowFunc(row);
}

void CameraSetPoseKind(int32_t kind) {
    Camera.setting.poseKind = static_cast<uint8_t>(kind);
}

int32_t CameraIsPushed() {
    return Camera.setting.level == kPushedLevel ? 1 : 0;
}

int32_t CameraIsLevel3() {
    return Camera.setting.level == 3 ? 1 : 0;
}

uint32_t CameraGetFrameCount() {
    return Camera.framesPlaced;
}

void CameraResetFrameCount() {
    Camera.framesPlaced = 0;
}

int32_t CameraGetViewAngle() {
    return Camera.viewAngle;
}

void CameraResetViewAngle() {
    CameraSetViewAngle(kCameraViewAngleDefault);
}

void CameraShiftPosition(const VECTOR* v) {
    if (v != nullptr) hxVectorAdd(&Camera.viewShift, v);
}

int32_t CameraHoldForObject(const ACTION* pair, float frame) {
    if (Camera.holdState == 1) return 1;
    if (Camera.holdState == 0) CameraSetFunc(CamModeEmpty, 0, kCameraPoseNone);
    Camera.holdState = 1;
    Camera.holdPair = pair;
    Camera.holdFrame = frame;
    return 0;
}

// Free-camera switches ----------------------------------------------------------------------------------

int32_t CameraAllowFree(int32_t flag) {
    const int32_t old = (Camera.flags & CameraFlagFreeAllowed) != 0 ? 1 : 0;
    if (flag != 0)
        Camera.flags |= CameraFlagFreeAllowed;
    else
        Camera.flags &= ~CameraFlagFreeAllowed;
    Camera.flags |= CameraFlagFreeRestart;
    return old;
}

void CameraSuspendFree() {
    Camera.flags |= CameraFlagFreeHeld | CameraFlagFreeRestart;
    g_freeHoldTimer = static_cast<int32_t>(kCameraFreeHoldFrames);
}

void CameraAllowFreeAfterDelay() {
    Camera.flags |= CameraFlagFreeAllowed | CameraFlagFreeHeld | CameraFlagFreeRestart;
    g_freeHoldTimer = static_cast<int32_t>(kCameraFreeHoldFrames);
}

void CameraSetStartArea(int32_t area) {
    Camera.startArea = area < 0 ? -1 : area;
}

// Flags 4 and 8 with the changed bit and the 60-frame counter that clears 8: the camera's own land
// handling is on again after a settling period, as after every camera start.
void CameraEnableCollision() {
    CameraAllowFreeAfterDelay();
}

void SetCameraFollowParams(int32_t a, int32_t b) {
    Camera.followParams[0] = a;
    Camera.followParams[1] = b;
}

void SetCameraOptionFlag(int32_t flag) {
    CameraOptionFlag = flag != 0 ? 1 : 0;
    CameraSyncOptionFlag();
}

int32_t GetCameraOptionFlag() {
    return CameraOptionFlag & CameraFlagFreeOption;
}

void CameraSyncOptionFlag() {
    const uint8_t now = CameraOptionFlag & CameraFlagFreeOption;
    if (now != Camera.lastOption) Camera.flags |= CameraFlagFreeRestart;
    Camera.lastOption = now;
    Camera.flags = (Camera.flags & ~CameraFlagFreeOption) | now;
}

int32_t& CameraFreeHoldTimer() {
    return g_freeHoldTimer;
}

// Position ring -----------------------------------------------------------------------------------------

void CameraHistoryInit() {
    const TaskWork* p = CameraPlayerWork();
    const VECTOR at = p != nullptr ? p->position : VECTOR{0.0f, 0.0f, 0.0f};
    for (VECTOR& v : Camera.ring)
        v = at;
    Camera.ringIndex = 0;
}

void CameraHistoryUpdate() {
    if (CameraPlayerWork() == nullptr) return;
    const VECTOR raised = CameraPlayerPoint();
    const int32_t newest = Camera.ringIndex == 0 ? kCameraRingLength - 1 : Camera.ringIndex - 1;
    if (CameraDistance(raised, Camera.ring[newest]) <= 1.0f) return;
    Camera.ring[Camera.ringIndex] = raised;
    Camera.ringIndex = (Camera.ringIndex + 1) % kCameraRingLength;
}

const VECTOR* CameraHistoryGet(int32_t k) {
    const int32_t i = ((Camera.ringIndex - k) % kCameraRingLength + kCameraRingLength) % kCameraRingLength;
    return &Camera.ring[i];
}

void CameraApplyPoseKind(TaskWork* w, int32_t kind) {
    if (w == nullptr) return;
    const CameraWork& c = CamWork;
    switch (kind) {
    case kCameraPoseOrbit: {
        const float d = c.distance;
        const int32_t p = c.angle.x, y = c.angle.y;
        w->position = {c.target.x + hxSin(y) * hxCos(p) * d, c.target.y - hxSin(p) * d,
                       c.target.z + hxCos(y) * hxCos(p) * d};
        w->angle = c.angle;
        break;
    }
    case kCameraPoseLookAt: {
        const VECTOR& pos = c.position;
        const float dx = pos.x - c.target.x, dz = pos.z - c.target.z;
        w->position = pos;
        w->angle.y = CameraAtan2(dx, dz);
        w->angle.x = CameraAtan2(c.target.y - pos.y, std::sqrt(dx * dx + dz * dz));
        w->angle.z = c.angle.z;
        break;
    }
    case kCameraPoseCopy:
        w->position = c.position;
        w->angle = c.angle;
        break;
    default:
        break;
    }
}

// Parameters ------------------------------------------------------------------------------------------

namespace {

float ReadF32(const uint8_t* p) {
    uint32_t u = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                 static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
    float f;
    std::memcpy(&f, &u, sizeof f);
    return f;
}

int16_t ReadS16(const uint8_t* p) {
    return static_cast<int16_t>(static_cast<uint16_t>(p[0] | p[1] << 8));
}

VECTOR ReadVector(const uint8_t* p) {
    return {ReadF32(p), ReadF32(p + 4), ReadF32(p + 8)};
}

} // namespace

void CameraParamFromBytes(const uint8_t* bytes, CameraParam* out) {
    // Offsets within the entry's bytes 32 to 63.
    out->a = ReadS16(bytes + 0);
    out->b = ReadS16(bytes + 2);
    out->target = ReadVector(bytes + 4);
    out->position = ReadVector(bytes + 16);
    out->value = ReadF32(bytes + 28);
}

void CameraParamFromArea(CameraParam* out) {
    const int32_t area = Camera.setting.area;
    const CamEntry* e = EntryOfArea(area);
    if (e != nullptr) {
        CameraParamFromBytes(e->modeData, out);
    } else if (area == kCameraAreaNone && Camera.file != nullptr) {
        CameraParamFromBytes(Camera.file->header, out);
    } else {
        const int32_t frames = out->frames;
        *out = CameraParam{};
        out->frames = frames;
    }
}

const CamEntry* CameraAreaEntry(int32_t n) {
    const CamFile* f = Camera.file;
    if (f == nullptr || n < 0 || static_cast<uint32_t>(n) >= f->count) return nullptr;
    return &f->entries[n];
}

int32_t CameraCurrentAreaAdjust() {
    const CamEntry* e = EntryOfArea(Camera.setting.area);
    if (e == nullptr) return kNoAreaAdjust;
    return CameraAdjustRowAt(e->adjust) != nullptr ? e->adjust : 0;
}

int32_t CameraCurrentAreaPriority() {
    return EntryPriority(EntryOfArea(Camera.setting.area));
}

// Player 1 -----------------------------------------------------------------------------------------------

TaskWork* CameraPlayerWork() {
    return PlayerTaskWorks[0];
}

float CameraPlayerLookHeight() {
    const PlayerWork* p = GetPlayerWork(0);
    return p != nullptr ? p->params.eyeHeight : 0.0f;
}

float CameraPlayerSecondHeight() {
    const PlayerWork* p = GetPlayerWork(0);
    return p != nullptr ? p->params.centreHeight : 0.0f;
}

VECTOR CameraPlayerPoint() {
    const TaskWork* p = CameraPlayerWork();
    if (p == nullptr) return {0.0f, 0.0f, 0.0f};
    return {p->position.x, p->position.y + CameraPlayerLookHeight(), p->position.z};
}

VECTOR CameraPlayerSpeed() {
    const MotionWork* m = PlayerMotionWorks[0];
    return m != nullptr ? m->speed : VECTOR{0.0f, 0.0f, 0.0f};
}

// Math ----------------------------------------------------------------------------------------------------

void CameraTurn(VECTOR* v, const char* axes, int32_t a0, int32_t a1, int32_t a2) {
    MATRIX m;
    hxUnitMatrix(&m);
    const int32_t angles[3] = {a0, a1, a2};
    for (int i = 0; i < 3 && axes[i] != '\0'; ++i) {
        if (angles[i] == 0) continue;
        if (axes[i] == 'X') hxRotateX(&m, angles[i]);
        if (axes[i] == 'Y') hxRotateY(&m, angles[i]);
        if (axes[i] == 'Z') hxRotateZ(&m, angles[i]);
    }
    VECTOR out;
    hxTransformPoint(&m, v, &out);
    *v = out;
}

int32_t CameraAtan2(float y, float x) {
    return ToAngle16(std::atan2(y, x));
}

float CameraDistance(const VECTOR& a, const VECTOR& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}
