/*
 * Places the battle camera from the positions of player 1 and the boss, easing toward a framing
 * point chosen by the routine. OkkavanCameraMode picks the routine, restarts its step when the
 * routine changes, and lets Run write CamWork through the goal builders and easing helpers. What
 * lasts between calls sits in g_cam, so OkkavanCameraReset belongs before a new battle. The pose
 * kept there is the one without shake, and the next call starts from it.
 */
#include "bosses/okkavancamera.h"

#include "bosses/bosscamera.h"
#include "bosses/okkavanarena.h"
#include "collision/camerastate.h"
#include "player/playertables.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kBelowArena = -50.0f;
constexpr int32_t kBelowRoutine = 11;
// The closing 0 is the end mark, not an offset: OkkavanCameraMode stops the shake on it, which
// keeps shakeIndex inside the table. A zero placed earlier would cut the shake short.
constexpr float kShake[] = {10, 10, -10, -10, 10, 10, -9, -9, 9,  9,  -8, -8, 7, 7,
                            -6, -6, 5,   5,   -4, -4, 3,  3,  -2, -2, 1,  1,  0};
constexpr float kLineClamp = 200.0f;
constexpr float kLowestCamera = -100.0f;

struct CameraState {
    VECTOR savedPosition, savedTarget;
    bool saved;
    int32_t routine, step;
    // side and savedZ are taken once in a routine's step and then held, so the framing does not
    // flip while the player or the boss crosses the middle.
    int32_t side;
    float savedZ;
    int32_t shakeRequest, shakeState, shakeIndex;
};
CameraState g_cam = {};

float Sign(float x) {
    return x >= 0.0f ? 1.0f : -1.0f;
}

float Length(float x, float y, float z) {
    return std::sqrt(x * x + y * y + z * z);
}

int32_t EasePosition(const VECTOR& goal, const VECTOR& p) {
    VECTOR& c = CamWork.position;
    const VECTOR step{(goal.x - c.x) * 0.1f, (goal.y - c.y) * 0.1f, (goal.z - c.z) * 0.1f};
    const float len = Length(step.x, step.y, step.z);
    // len measures the tenth being moved, not the way left: below 0.01 means under 0.1 units to
    // go, and the snap ends an approach that would otherwise only creep closer.
    if (len < 0.01f) {
        c = goal;
        return 1;
    }
    c.x += step.x;
    c.y += step.y;
    c.z += step.z;
    const float want = std::hypot(goal.x - p.x, goal.z - p.z);
    const float dx = c.x - p.x, dz = c.z - p.z;
    const float have = std::hypot(dx, dz);
    // Keeps the camera from cutting the corner past the player: it is pushed out to the goal's
    // horizontal distance. With the player at 0, the goal at (60, 0) and the camera at (0, 60),
    // the step gives (6, 54), 54.3 away, which is stretched to about (6.6, 59.6).
    if (have > 0.0f && have < want) {
        c.x = p.x + dx / have * want;
        c.z = p.z + dz / have * want;
    }
    // A step under 4 means fewer than 40 units were left before it, so arrival is reported while
    // the camera still glides.
    return len < 4.0f ? 1 : 0;
}

// Has no snap, unlike EasePosition; 1 means fewer than 5 units were left before this step.
int32_t EaseTarget(const VECTOR& goal) {
    VECTOR& t = CamWork.target;
    const VECTOR step{(goal.x - t.x) * 0.1f, (goal.y - t.y) * 0.1f, (goal.z - t.z) * 0.1f};
    t.x += step.x;
    t.y += step.y;
    t.z += step.z;
    return Length(step.x, step.y, step.z) < 0.5f ? 1 : 0;
}

int32_t TargetStep(const VECTOR& goal, float d) {
    VECTOR& t = CamWork.target;
    const VECTOR v{goal.x - t.x, goal.y - t.y, goal.z - t.z};
    const float len = Length(v.x, v.y, v.z);
    // This test also covers a target already on the goal, where the division below would be by
    // zero.
    if (len <= d) {
        t = goal;
        return 1;
    }
    t.x += v.x / len * d;
    t.y += v.y / len * d;
    t.z += v.z / len * d;
    return 0;
}

// Stands 60 units outside the player on the player's own side (x = 0 counts as positive) and
// follows 0.3 of the height: y 10 gives 40, y 110 gives 70.
VECTOR Beside(const VECTOR& p) {
    return VECTOR{p.x + 60.0f * Sign(p.x), (p.y - 10.0f) * 0.3f + 40.0f, p.z};
}

// The z where the line through the boss and the player reaches x (the player's z when they share x).
float LineZ(float ax, float az, float px, float pz, float x) {
    if (ax == px) return pz;
    // Nearly equal x values make the line so steep that z would run far off, hence the clamp to
    // 200 around the player. Boss (0, 300), player (200, 100), x 260: 300 - 260 = 40.
    return std::clamp(az - (ax - x) * (az - pz) / (ax - px), pz - kLineClamp, pz + kLineClamp);
}

VECTOR BehindLine(const VECTOR& p, const VECTOR& b, bool low) {
    VECTOR g = Beside(p);
    if (low) g.y = (p.y - 10.0f) * 0.3f + 30.0f;
    // Uses the camera's present x rather than the goal's, so the player stays between camera and
    // boss during the approach as well.
    g.z = LineZ(b.x, b.z, p.x, p.z, CamWork.position.x);
    return g;
}

VECTOR Low(const VECTOR& p) {
    return VECTOR{p.x, (p.y - 10.0f) * 0.3f + 25.0f, g_cam.side != 0 ? p.z - 50.0f : p.z + 50.0f};
}

VECTOR High(const VECTOR& p) {
    return VECTOR{g_cam.side != 0 ? p.x - 80.0f : p.x + 80.0f, p.y + 120.0f, p.z};
}

VECTOR Wide(const VECTOR& p) {
    const float x0 = g_cam.side != 0 ? -150.0f : 150.0f, a = g_cam.side != 0 ? 60.0f : -60.0f;
    VECTOR g{p.x + a, (p.y - 10.0f) * 0.7f + 40.0f, p.z};
    if (g.y < 30.0f) g.y = p.y + 20.0f;
    g.z = LineZ(x0, g_cam.savedZ, p.x, p.z, g.x);
    return g;
}

VECTOR FarEnd(const VECTOR& p, const VECTOR& b) {
    // Beyond the player as seen from the boss, at least 80 past the player and 150 past the boss:
    // boss z 0 with player z 20 gives 150, with player z 100 gives 180.
    const float z = b.z < p.z ? std::max(p.z + 80.0f, b.z + 150.0f) : std::min(p.z - 80.0f, b.z - 150.0f);
    return VECTOR{b.x, (p.y - 10.0f) * 0.3f + 60.0f, z};
}

VECTOR LookPoint(const VECTOR& p, bool tall) {
    return VECTOR{p.x, (p.y - 10.0f) * (tall ? 0.7f : 0.3f) + 30.0f, p.z};
}

void LookAt(const VECTOR& p, bool tall = false) {
    CamWork.target = LookPoint(p, tall);
}

void LookAcross(const VECTOR& p, const VECTOR& b) {
    const float x = b.x > 0.0f ? std::clamp(p.x, 236.0f, 284.0f) : std::clamp(p.x, -284.0f, -236.0f);
    EaseTarget(VECTOR{x, (p.y - 10.0f) * 0.7f + 40.0f, p.z});
}

// On advance: the boss's flag taken and the next step.
void OnAdvance() {
    if (Okkavan.cameraAdvance != 0) {
        Okkavan.cameraAdvance = 0;
        ++g_cam.step;
    }
}

void SideFrom(const VECTOR& p) {
    g_cam.side = p.x >= 0.0f ? 1 : 0;
}

void Run(int32_t routine, const VECTOR& p, const VECTOR& b) {
    int32_t& step = g_cam.step;
    // A stale advance flag from the previous mode is dropped before it can skip step 1.
    if (routine >= 3 && routine <= 10 && step == 0) {
        Okkavan.cameraAdvance = 0;
        step = 1;
        if (routine != 5) return;
    }
    switch (routine) {
    case 1:
        if (step == 0) {
            CamWork.position = VECTOR{p.x + 200.0f, p.y + 50.0f, p.z};
            CamWork.target = p;
            step = 1;
        } else {
            EasePosition(BehindLine(p, b, true), p);
            LookAt(p);
        }
        break;
    case 2:
        if (step == 0) {
            // Cleared on entry so that an arrival from an earlier run is not taken for this one.
            Okkavan.cameraArrived = 0;
            step = 1;
        } else {
            if (EasePosition(Beside(p), p) != 0) Okkavan.cameraArrived = 1;
            LookAt(p);
        }
        break;
    case 3:
        EasePosition(step == 2 ? BehindLine(p, b, false) : Beside(p), p);
        LookAt(p);
        if (step < 3) OnAdvance();
        break;
    case 4:
        if (step == 1) {
            EasePosition(Beside(p), p);
            LookAt(p);
            OnAdvance();
        } else if (step == 2) {
            g_cam.side = b.z >= 0.0f ? 1 : 0;
            step = 3;
        } else {
            EasePosition(Low(p), p);
            LookAt(p);
        }
        break;
    case 5:
        if (step == 1) {
            step = 2;
        } else if (step == 2) {
            SideFrom(p);
            g_cam.savedZ = b.z;
            step = 3;
        } else if (step == 3) {
            EasePosition(Wide(p), p);
            LookAt(p, true);
            OnAdvance();
        } else if (step == 4) {
            SideFrom(p);
            step = 5;
        } else {
            EasePosition(High(p), p);
            EaseTarget(LookPoint(p, false));
        }
        break;
    case 6:
    case 9:
        if (step == 1) {
            EasePosition(Beside(p), p);
            LookAt(p);
            OnAdvance();
        } else {
            EasePosition(FarEnd(p, b), p);
            LookAcross(p, b);
        }
        break;
    case 7:
        if (step == 1) {
            EasePosition(FarEnd(p, b), p);
            LookAcross(p, b);
            OnAdvance();
        } else {
            EasePosition(Beside(p), p);
            LookAt(p);
        }
        break;
    case 8:
        EasePosition(step == 1 ? Beside(p) : BehindLine(p, b, false), p);
        LookAt(p);
        if (step == 1) OnAdvance();
        break;
    case 10:
        if (step == 1) {
            EasePosition(BehindLine(p, b, false), p);
            TargetStep(VECTOR{b.x, std::max(b.y, 0.0f), b.z}, 8.0f);
            OnAdvance();
        } else {
            EasePosition(BehindLine(p, b, true), p);
            LookAt(p, true);
        }
        break;
    case kBelowRoutine:
        if (step == 0) {
            SideFrom(p);
            step = 1;
        } else {
            EasePosition(High(p), p);
            EaseTarget(LookPoint(p, false));
            CamWork.position.y = std::max(CamWork.position.y, kLowestCamera);
        }
        break;
    default:
        break;
    }
}

} // namespace

void OkkavanCameraReset() {
    g_cam.routine = 0;
    g_cam.step = 0;
    g_cam.shakeState = 0;
    g_cam.shakeRequest = 0;
    g_cam.saved = false;
}

void OkkavanRequestShake() {
    g_cam.shakeRequest = 1;
}

int32_t OkkavanCameraRoutine() {
    return g_cam.routine;
}

bool OkkavanCameraShaking() {
    return g_cam.shakeState != 0;
}

void OkkavanCameraMode(CameraParam*) {
    const TaskWork* player = PlayerTaskWorks[0];
    const Task* boss = Okkavan.boss;
    if (player == nullptr || boss == nullptr || boss->work == nullptr) return;
    const VECTOR p = player->position, b = boss->work->position;
    // A fall overrides the boss's mode; once the player is back above the limit, the mode's
    // routine starts again from step 0.
    const int32_t routine = p.y > kBelowArena ? boss->work->mode : kBelowRoutine;
    if (routine != g_cam.routine) {
        g_cam.routine = routine;
        g_cam.step = 0;
    }
    // Undoes last frame's shake; without it the easing would start from the shaken pose and the
    // offsets would pile up.
    if (g_cam.saved) {
        CamWork.position = g_cam.savedPosition;
        CamWork.target = g_cam.savedTarget;
    }
    CamWork.subState = static_cast<uint8_t>(routine);
    Run(routine, p, b);
    g_cam.savedPosition = CamWork.position;
    g_cam.savedTarget = CamWork.target;
    g_cam.saved = true;
    // A held request starts here and shows its first offset in the same call.
    if (g_cam.shakeState == 0) {
        if (g_cam.shakeRequest != 0) {
            g_cam.shakeRequest = 0;
            g_cam.shakeIndex = 0;
            g_cam.shakeState = 1;
        }
    }
    if (g_cam.shakeState != 0) {
        const float d = kShake[g_cam.shakeIndex];
        if (d == 0.0f) {
            g_cam.shakeState = 0;
        } else {
            CamWork.position.y += d;
            CamWork.target.y += d;
            ++g_cam.shakeIndex;
        }
    }
}
