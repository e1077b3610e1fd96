/*
 * Picks the camera setting from where player 1 is, by walking the entries of a camera file from
 * last to first and testing their sphere, gate or box. CameraSelectArea handles the act's file: it
 * runs the look-around control first, then enters, leaves or restores areas according to the level
 * in force. CameraSelectMissionArea does this for the mission's file and keeps the replaced
 * setting in Camera.missionSave until no mission area holds the player. Level 4 entries are not
 * selected; their volumes push a camera point out and their gates stop it. The functions share the
 * global Camera, so a change made by one entry is seen by the next.
 */
#include "collision/cameraareas.h"

#include "Advertise/mission.h"
#include "collision/cameraadjust.h"
#include "collision/cameramodes.h"
#include "collision/camerastate.h"
#include "event/event.h"
#include "gamestate.h"
#include "host/debuglog.h"
#include "lib3d/matrix.h"
#include "pad.h"
#include "player/player.h"
#include "stageload.h"

#include <cmath>

namespace {

enum : uint8_t { ShapeSphere = 0, kShapeGate = 1, ShapeBox = 2 };

// Player 1's test point is raised this much.
constexpr float kTestRaise = 4.0f;
constexpr int32_t kAreaOnlyLevel = 4; // rows of this level are never selected
// At this level the base and area checks are off; CheckPushed decides alone.
constexpr int32_t kPushedLevel = 2;
// While the setting is at this level, mission areas are neither applied nor ended.
constexpr int32_t kTopLevel = 5;
// The look-around camera starts after this many frames of the counter.
constexpr uint32_t kLookAroundDelay = 30;
// Held buttons that leave the look-around camera.
constexpr uint32_t kLookAroundLeaveButtons = 0x606;
// Player 1's action mode bytes the rules below name.
constexpr uint8_t kActionNoMissionCamera = 44;
constexpr uint8_t kActionPresetCamera = 45;
constexpr int32_t kPresetRow = 49;

// A row outside the table counts as level 0.
int32_t RowLevel(int32_t row) {
    const CameraModeRow* r = CameraModeRowAt(row);
    return r != nullptr ? r->level : 0;
}

bool IsLookAroundRow(int32_t row) {
    return row == CameraRowLookAround || row == CameraRowShoulder;
}

float Sq(float v) {
    return v * v;
}

float DistanceSq(const VECTOR& a, const VECTOR& b) {
    return Sq(a.x - b.x) + Sq(a.y - b.y) + Sq(a.z - b.z);
}

// The entry's frame: turned about Y by its y angle, then about X by its x angle, then moved to its
// centre (as the matrix stack builds it: translate, turn X, turn Y).
VECTOR ToLocal(const CamEntry& e, const VECTOR& world) {
    VECTOR v{world.x - e.centre.x, world.y - e.centre.y, world.z - e.centre.z};
    // The exact reverse of ToWorld: negated angles in the opposite order, each angle listed in the
    // order of its axis letter. The two must be changed together, or a point pushed out of a box
    // lands in the wrong place.
    CameraTurn(&v, "YX", -e.rotY, -e.rotX, 0);
    return v;
}

VECTOR ToWorld(const CamEntry& e, const VECTOR& local) {
    VECTOR v = local;
    CameraTurn(&v, "XY", e.rotX, e.rotY, 0);
    return {v.x + e.centre.x, v.y + e.centre.y, v.z + e.centre.z};
}

// Fails when there is no record that far back; the raise is added only to a point that was really
// read.
bool PlayerHistoryPoint(int32_t framesBack, VECTOR* out) {
    if (GetPlayerHistory(0, framesBack, out, nullptr) == 0) return false;
    out->y += kTestRaise;
    return true;
}

bool RaisedPlayer(VECTOR* out) {
    const TaskWork* p = CameraPlayerWork();
    if (p == nullptr) return false;
    *out = {p->position.x, p->position.y + kTestRaise, p->position.z};
    return true;
}

// Points on a face count as inside.
bool InBox(const CamEntry& e, const VECTOR& local) {
    return local.x >= -e.halfX && local.x <= e.halfX && local.y >= -e.halfY && local.y <= e.halfY &&
           local.z >= -e.halfZ && local.z <= e.halfZ;
}

// Whether the segment from `from` to `to` (local frame) meets the plane z = 0 inside the rectangle.
bool CrossesGate(const CamEntry& e, const VECTOR& from, const VECTOR& to) {
    // Both ends strictly on one side means no crossing; an end lying exactly on the plane counts
    // as touching it.
    if ((from.z < 0.0f && to.z < 0.0f) || (from.z > 0.0f && to.z > 0.0f)) return false;
    VECTOR at = to;
    const float dz = to.z - from.z;
    // If the depths are equal here, both are 0 and the segment lies in the plane, so the end point
    // itself is tested. Otherwise the crossing is interpolated: from z = -2 to z = 6 gives t = 2 /
    // 8 = 0.25.
    if (dz != 0.0f) {
        const float t = -from.z / dz;
        at = {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, 0.0f};
    }
    return at.x >= -e.halfX && at.x <= e.halfX && at.y >= -e.halfY && at.y <= e.halfY;
}

bool Holds(const CamEntry& e) {
    switch (e.shape) {
    case ShapeSphere:
        return CamAreaTestSphere(&e) != 0;
    case kShapeGate:
        return CamAreaTestGate(&e) != 0;
    case ShapeBox:
        return CamAreaTestBox(&e) != 0;
    default:
        return false;
    }
}

// Spheres and boxes only: at levels 1 and 3 a gate never holds the player.
bool HoldsVolume(const CamEntry& e) {
    return e.shape != kShapeGate && Holds(e);
}

// At the base level a gate may start an area too. The area already in force is skipped so it is
// not entered again while the player stays inside.
void CheckBase(int32_t n, const CamEntry& e) {
    if (n != Camera.setting.area && Holds(e)) CameraEnterArea(e.mode, n);
}

// The current area is dropped once the player is outside it. Another area wins by a higher row
// level, or at the same level by a strictly higher priority, so equal priorities leave the current
// area in force.
void CheckArea(int32_t n, const CamEntry& e) {
    const int32_t rowLevel = RowLevel(e.mode);
    if (n == Camera.setting.area) {
        if (!HoldsVolume(e)) CameraLeaveArea();
    } else if (rowLevel > Camera.setting.level) {
        if (HoldsVolume(e)) CameraEnterArea(e.mode, n);
    } else if (rowLevel == Camera.setting.level && CameraCurrentAreaPriority() < e.priority) {
        if (HoldsVolume(e)) {
            CameraLeaveArea();
            CameraEnterArea(e.mode, n);
        }
    }
}

// A gate crossed while an object's setting is pushed changes where the camera returns to.
void RewriteReturnSlot(const CamEntry& e) {
    int32_t slot = kPushedLevel;
    // Follows the chain of saved levels to the slot that returns to level 0. If slot 2 came from
    // level 1 and slot 1 from level 0, slot 1 is rewritten. The guard ends the walk if the links
    // form a loop.
    for (int guard = 0; guard < kCameraLevelCount && Camera.slots[slot].previousLevel != 0; ++guard) {
        const int32_t next = Camera.slots[slot].previousLevel;
        if (next < 0 || next >= kCameraLevelCount) break;
        slot = next;
    }
    CameraSaveSlot& s = Camera.slots[slot];
    // An entry with the empty row changes the adjust alone and keeps the saved mode.
    if (e.mode != CameraRowEmpty) {
        s.modeRow = e.mode;
        s.mode = CameraModeRowAt(e.mode)->func;
    }
    s.adjust = static_cast<int8_t>(e.adjust);
    // Dereferenced without a null test, which relies on CameraSelectArea having passed the entry
    // through CameraEntryIsValid.
    s.adjustFunc = CameraAdjustRowAt(e.adjust)->func;
}

void CheckPushed(int32_t n, const CamEntry& e) {
    if (RowLevel(e.mode) == kAreaOnlyLevel && e.shape == kShapeGate) {
        if (CamAreaTestGate(&e)) RewriteReturnSlot(e);
        return;
    }
    // A volume with a higher priority overrides the pushed setting, which is taken off before the
    // area is entered.
    if (CameraCurrentAreaPriority() < e.priority && HoldsVolume(e)) {
        CameraRestore();
        CameraEnterArea(e.mode, n);
    }
}

void ApplyMissionArea(const CamEntry* e) {
    CameraSetting& c = Camera.setting;
    // Saved only on the way in from a normal setting. Going straight from one mission area to
    // another keeps the first save, so the end still returns to the setting from before the
    // missions.
    if (!Camera.missionActive) {
        CameraMissionSave& s = Camera.missionSave;
        s.level = c.level;
        s.area = c.area;
        s.attr = c.attr;
        s.modeRow = c.modeRow;
        s.mode = c.mode;
        // The way back uses the entry's own adjust if an area was in force, or the current area's
        // adjust if none was.
        s.adjust = static_cast<int8_t>(c.area == kCameraAreaNone ? CameraCurrentAreaAdjust() : e->adjust);
        s.adjustFunc = CameraAdjustRowAt(s.adjust)->func;
    } else if (Camera.missionEntry == e) {
        return;
    }
    const CameraModeRow* row = CameraModeRowAt(e->mode);
    const CameraAdjustRow* adjust = CameraAdjustRowAt(e->adjust);
    c.level = static_cast<int8_t>(e->shape);
    c.area = kCameraAreaMission;
    c.modeRow = e->mode;
    c.mode = row->func;
    c.adjust = static_cast<int8_t>(e->adjust);
    c.adjustFunc = adjust->func;
    c.attr = adjust->flags != 0 ? static_cast<uint8_t>(kCameraAttrSkipFirstAdjust) : uint8_t{0};
    // Frame 0 is where the timed blends read their row and starting errors, so a changed adjust
    // must begin there.
    Camera.adjustWork.frames = 0;
    c.poseKind = row->kind;
    c.changed = 1;
    Camera.missionActive = 1;
    Camera.missionEntry = e;
}

// Called whenever a search finds no mission area, so it does nothing unless one was active.
void EndMissionArea() {
    if (!Camera.missionActive) return;
    CameraSetting& c = Camera.setting;
    const CameraMissionSave& s = Camera.missionSave;
    c.area = s.area;
    c.attr = s.attr;
    c.modeRow = s.modeRow;
    c.mode = s.mode;
    c.level = s.level;
    c.adjust = s.adjust;
    c.adjustFunc = s.adjustFunc;
    const CameraModeRow* row = CameraModeRowAt(s.modeRow);
    // A saved row outside the table falls back to the look-at pose.
    c.poseKind = row != nullptr ? row->kind : kCameraPoseLookAt;
    c.changed = 1;
    c.framesSinceChange = 0;
    Camera.adjustWork.frames = 0;
    // Camera.missionEntry keeps its old value, which does no harm because it is compared only
    // while this flag is set.
    Camera.missionActive = 0;
}

bool PlayerActionIs(uint8_t mode) {
    const TaskWork* p = CameraPlayerWork();
    return p != nullptr && p->mode == mode;
}

bool FirstStickOffCentre(const PadRecord& pad) {
    return pad.stickX != 0 || pad.stickY != 0;
}

// Any of the leave buttons, any movement of the first stick, or a player who is no longer idle
// ends the look-around.
bool ShouldLeaveLookAround(const PadRecord& pad) {
    return (pad.held & kLookAroundLeaveButtons) != 0 || FirstStickOffCentre(pad) || Camera.playerIdle == 0;
}

} // namespace

// The searches test this before using an entry, which lets the code behind them use the mode,
// adjust and shape as table indexes without further checks.
bool CameraEntryIsValid(const CamEntry& e) {
    return e.mode >= 0 && e.mode < kCameraModeRowCount && e.adjust < kCameraAdjustRowCount &&
           e.shape <= ShapeBox;
}

// Also reports entry 0, which the searches of the act's file do not visit.
void CameraReportInertEntries(const CamFile* file, const char* what) {
    if (file == nullptr) return;
    for (uint32_t i = 0; i < file->count; ++i) {
        const CamEntry& e = file->entries[i];
        if (!CameraEntryIsValid(e))
            host::OutputDebugFormat("%s: camera entry %u ignored (mode row %d, adjust %u, shape %u)\n", what,
                                    i, e.mode, e.adjust, e.shape);
    }
}

int32_t CamAreaTestSphere(const CamEntry* e) {
    VECTOR p;
    if (e == nullptr || !RaisedPlayer(&p)) return 0;
    // For a sphere, halfZ holds the squared radius: 400 means a radius of 20. The player's current
    // position is tested, not a recorded one.
    return DistanceSq(p, e->centre) < e->halfZ ? 1 : 0;
}

int32_t CamAreaTestBox(const CamEntry* e) {
    VECTOR p;
    if (e == nullptr || !RaisedPlayer(&p)) return 0;
    // A cheap first test against the sphere around the box: half sizes 10, 20 and 20 give 900, a
    // radius of 30. It uses the current position, while the exact test below uses the one recorded
    // a frame back, so both must pass.
    if (DistanceSq(p, e->centre) > Sq(e->halfX) + Sq(e->halfY) + Sq(e->halfZ)) return 0;
    VECTOR previous;
    if (!PlayerHistoryPoint(1, &previous)) return 0;
    return InBox(*e, ToLocal(*e, previous)) ? 1 : 0;
}

int32_t CamAreaTestGate(const CamEntry* e) {
    VECTOR p;
    if (e == nullptr || !RaisedPlayer(&p)) return 0;
    if (DistanceSq(p, e->centre) > Sq(e->halfX) + Sq(e->halfY)) return 0;
    VECTOR newer, older;
    // A crossing needs two recorded positions, so a gate cannot be crossed until the history
    // reaches back two frames.
    if (!PlayerHistoryPoint(1, &newer) || !PlayerHistoryPoint(2, &older)) return 0;
    return CrossesGate(*e, ToLocal(*e, older), ToLocal(*e, newer)) ? 1 : 0;
}

int32_t CameraSelectMissionArea() {
    const CameraSetting& c = Camera.setting;
    // This and the following early returns leave an active mission area as it is; only a search
    // that runs and finds nothing ends it.
    if (c.level == kTopLevel || IsLookAroundRow(c.modeRow)) return 0;
    if (GetCurrentCharacter() == kCharacterTorvo && PlayerActionIs(kActionNoMissionCamera)) return 0;
    const CamFile* file = GetMissionCamFile();
    if (file == nullptr || file->count == 0) return 0;
    bool applied = false;
    if (CameraPlayerWork() != nullptr) {
        // Searches from the end and stops at the first hit, so where areas overlap the later entry
        // wins.
        for (uint32_t i = file->count; i-- > 0;) {
            const CamEntry& e = file->entries[i];
            // For mission entries the priority is the number of the mission switch that must be
            // on; numbers below 1 never match.
            if (!CameraEntryIsValid(e) || e.priority < 1 || !IsMissionSwitchOn(e.priority)) continue;
            if (Holds(e)) {
                ApplyMissionArea(&e);
                applied = true;
                break;
            }
        }
    }
    if (!applied) EndMissionArea();
    return applied ? 1 : 0;
}

void CameraSelectArea() {
    // Has to come first, because it can change the mode row that the next test reads.
    CameraLookAroundControl();
    const CamFile* file = Camera.file;
    if (IsLookAroundRow(Camera.setting.modeRow) || file == nullptr) return;
    // Every restart follows a drop of the level, which a frame cannot repeat without end; the bound
    // only guards against a file that would make it cycle.
    int32_t restarts = 4 * kCameraLevelCount;
    int32_t startLevel = Camera.setting.level;
    // Visits count - 1 down to 1, so entry 0 is never tested; a file of four entries gives 3, 2,
    // 1. An empty file ends the loop at once.
    for (uint32_t n = file->count; n-- > 1;) {
        const CamEntry& e = file->entries[n];
        if (!CameraEntryIsValid(e)) continue;
        const int32_t rowLevel = RowLevel(e.mode);
        // Read afresh for each entry, since the checks below can raise or lower it.
        const int32_t level = Camera.setting.level;
        if (rowLevel < level) continue;
        switch (level) {
        case 0:
            if (rowLevel != kAreaOnlyLevel) CheckBase(static_cast<int32_t>(n), e);
            break;
        case 1:
        case 3:
            if (rowLevel != kAreaOnlyLevel) CheckArea(static_cast<int32_t>(n), e);
            break;
        case kPushedLevel:
            CheckPushed(static_cast<int32_t>(n), e);
            break;
        default:
            break;
        }
        // Once the level drops, entries passed over earlier as too low may qualify, so the search
        // starts again from the last entry. If entry 2 of 5 causes the drop, entry 4 is tested
        // next.
        if (Camera.setting.level < startLevel && restarts-- > 0) {
            startLevel = Camera.setting.level;
            n = file->count;
        }
    }
}

// Moves the point out of level 4 spheres and boxes and returns the number of pushes. The pushes
// build on each other: a later test sees the point already moved by an earlier one.
int32_t CameraApplyPushAreas(VECTOR* point) {
    const CamFile* file = Camera.file;
    if (file == nullptr || point == nullptr) return 0;
    int32_t moved = 0;
    for (uint32_t n = file->count; n-- > 1;) {
        const CamEntry& e = file->entries[n];
        if (!CameraEntryIsValid(e) || RowLevel(e.mode) != kAreaOnlyLevel) continue;
        if (e.shape == ShapeSphere) {
            // The squared radius in halfZ decides whether the point is inside, while halfX is the
            // distance it is pushed out to. With halfX 20, a point at offset (3, 4, 0) has length
            // 5 and moves to (12, 16, 0).
            if (DistanceSq(*point, e.centre) >= e.halfZ) continue;
            VECTOR d{point->x - e.centre.x, point->y - e.centre.y, point->z - e.centre.z};
            // A point exactly at the centre has no direction to normalise, so it is pushed
            // straight up.
            const float length = hxVectorLength(&d);
            if (length > 0.0f)
                d = {d.x / length, d.y / length, d.z / length};
            else
                d = {0.0f, 1.0f, 0.0f};
            *point = {e.centre.x + d.x * e.halfX, e.centre.y + d.y * e.halfX, e.centre.z + d.z * e.halfX};
            ++moved;
        } else if (e.shape == ShapeBox) {
            VECTOR local = ToLocal(e, *point);
            if (!InBox(e, local)) continue;
            float* axis[3] = {&local.x, &local.y, &local.z};
            const float half[3] = {e.halfX, e.halfY, e.halfZ};
            // The distance to the nearest face on each axis; the point leaves through the closest
            // one. In a box with half sizes of 10, the local point (5, -7, 2) has margins 5, 3 and
            // 8 and moves to y = -10. On a tie the earlier axis is kept.
            const float margin[3] = {e.halfX - std::abs(local.x), e.halfY - std::abs(local.y),
                                     e.halfZ - std::abs(local.z)};
            int32_t pick = 0;
            if (margin[0] > margin[1]) pick = 1;
            if (margin[pick] > margin[2]) pick = 2;
            *axis[pick] = *axis[pick] > 0.0f ? half[pick] : -half[pick];
            *point = ToWorld(e, local);
            ++moved;
        }
    }
    return moved;
}

// Stops the camera at level 4 gates by putting it back at its previous position and dropping the
// running adjust.
int32_t CameraApplyGateAreas(const VECTOR* previous, VECTOR* position) {
    const CamFile* file = Camera.file;
    if (file == nullptr || previous == nullptr || position == nullptr) return 0;
    for (uint32_t n = file->count; n-- > 1;) {
        const CamEntry& e = file->entries[n];
        if (!CameraEntryIsValid(e) || RowLevel(e.mode) != kAreaOnlyLevel || e.shape != kShapeGate) continue;
        if (DistanceSq(*position, e.centre) > Sq(e.halfX) + Sq(e.halfY)) continue;
        CameraParam p{};
        CameraParamFromBytes(e.modeData, &p);
        // Only a move that takes the camera farther from the entry's target can be stopped. After
        // a stop both positions are equal, so this test also passes over the remaining gates.
        if (DistanceSq(*position, p.target) <= DistanceSq(*previous, p.target)) continue;
        if (CrossesGate(e, ToLocal(e, *previous), ToLocal(e, *position))) {
            *position = *previous;
            CameraSetAdjust(CameraAdjustNone);
        }
    }
    return 0;
}

void CameraLookAroundControl() {
    const int32_t row = Camera.setting.modeRow;
    // The free camera and events take precedence: a running look-around is ended, and the counter
    // does not advance.
    if ((Camera.flags & CameraFlagFreeRan) != 0 || EV_IsPlaying() != 0) {
        if (IsLookAroundRow(row)) CameraLeaveLookAround();
        return;
    }
    ++Camera.lookAround;
    const PadRecord& pad = PlayerPads[0];
    const bool atRest = pad.stick2X == 0 && pad.stick2Y == 0;
    if (atRest) {
        if (IsLookAroundRow(row) && ShouldLeaveLookAround(pad)) {
            CameraLeaveLookAround();
            // The forced row comes after the leave, which would otherwise replace it with the
            // restored setting.
            if (Camera.levelNumber == 3 && Camera.act == 0 && GetCurrentCharacter() == kCharacterTorvo &&
                PlayerActionIs(kActionPresetCamera))
                CameraForceMode(kPresetRow);
        }
        return;
    }
    // Applies to the look-around row alone. The shoulder row carries on below and can turn into
    // the look-around when the second stick is moved.
    if (row == CameraRowLookAround) {
        if (ShouldLeaveLookAround(pad)) CameraLeaveLookAround();
        return;
    }
    // A setting pushed by an object, or a player who is not idle, keeps the look-around from
    // starting.
    if (Camera.setting.level == kPushedLevel || Camera.playerIdle == 0) return;
    if ((row >= 23 && row <= 25) || (row >= CameraRowFixedFovFirst && row <= CameraRowFixedFovLast)) return;
    // The counter must exceed 30, so 31 is the first value that starts it.
    if (Camera.lookAround > kLookAroundDelay && Camera.setting.level != kAreaOnlyLevel)
        CameraSetModeLocked(CameraRowLookAround, CameraAdjustBlend120);
}

void CameraLeaveLookAround() {
    if (!IsLookAroundRow(Camera.setting.modeRow)) return;
    CameraRestoreLocked();
    // Set after the restore, so the way back runs over the 120-frame blend whichever adjust the
    // restore brought back.
    CameraSetAdjust(CameraAdjustBlend120);
}
