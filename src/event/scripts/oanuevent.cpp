// Event 509, our own: the ancient girl and the cutscene actors around her. The play phase creates Oanu
// beside player 0, walks her along a path, turns her by a move command and sends her to a point, turns
// her head toward player 0 and moves her lips; a capture beam opens and closes before her, a smoke ring
// and a smoke emitter puff beside her, a sparkle spawner scatters drifting sparkles, robot D stands with
// its part and the machine prop glows and sparks. The end phase deletes all of them and gives control
// back.
#include "event/event.h"

#include "event/eventactors.h"
#include "event/eventmachine.h"
#include "event/eventoanu.h"
#include "event/eventparticles.h"
#include "event/eventscene.h"
#include "objects/spriteeffects.h"
#include "player/charext.h"
#include "task.h"
#include "taskhandle.h"

namespace {

// Creation, reset and deletion of the character all use this slot, so the end phase finds her
// without a handle.
constexpr int32_t kOanueventOanuSlot = 3;
constexpr float kOanuSide = 30.0f;
constexpr float kOanueventWalkSpeed = 0.05f;
constexpr int32_t kOanueventTurn = 0x2000;
// An offset, not a world position: it is added to wherever she stands once the path and the turn
// are over.
constexpr VECTOR kOanueventWalkTo = {20.0f, 0.0f, 20.0f};
constexpr int32_t kOanueventWalkFrames = 60;
constexpr VECTOR kOanueventLookHeight = {0.0f, 5.0f, 0.0f};
constexpr const char* kOanueventLips = "Aoiea0";
constexpr VECTOR kOanueventBeamAt = {0.0f, 0.0f, -30.0f};
constexpr int32_t kBeamOpenFrames = 30;
constexpr int32_t kBeamCloseFrames = 20;
constexpr VECTOR kRingAt = {-30.0f, 0.0f, 0.0f};
constexpr VECTOR kEmitterAt = {-30.0f, 0.0f, 20.0f};
constexpr float kEmitterScale = 2.5f;
constexpr int32_t kEmitterInterval = 4;
constexpr VECTOR kSpawnerAt = {30.0f, 10.0f, -30.0f};
constexpr float kSpawnerSpeed = 0.5f, kSpawnerSize = 0.5f, kSpawnerRadius = 5.0f;
constexpr int32_t kSpawnerInterval = 10;
constexpr VECTOR kRobotAt = {40.0f, 0.0f, 0.0f};
constexpr float kOanueventRobotShadow = 1.0f;
constexpr VECTOR kMachineAt = {-40.0f, 0.0f, -40.0f};
constexpr int32_t kMachineEffects = MachineGlows | MachineSparks | MachineScroll;
constexpr int32_t kOanueventSettleFrames = 30;

// Her walk: 40 along x from where she stands.
constexpr ScriptMovePoint kOanueventWalk[] = {
    {0, 0, 0, 0, 0.0f, 0.0f, 0.0f},
    {0, 0, 0, 0, 20.0f, 0.0f, 0.0f},
    {0, 0, 0, 0, 40.0f, 0.0f, 0.0f},
};
// The 3 is the number of points in kOanueventWalk, written by hand, so it has to change together
// with the array.
constexpr ScriptMovePath kOanueventWalkPath = {3, kOanueventWalk};

// The play and end phases are separate calls, so what the end phase must delete is kept here and
// not in locals of OanueventPlay. EV_CreateObjectFunc is given the slots of the robot and the
// machine; the beam, emitter and spawner are stored through MakeTaskHandle.
TaskHandle g_oanueventRobot;
TaskHandle g_machine;
TaskHandle g_oanueventBeam;
TaskHandle g_emitter;
TaskHandle g_spawner;

// Adds the offset along the world axes, without regard to anyone's facing. From (100, 0, 50),
// kRobotAt gives (140, 0, 50).
VECTOR OanueventBeside(const VECTOR& at, const VECTOR& d) {
    return {at.x + d.x, at.y + d.y, at.z + d.z};
}

// Takes control from the player and does not return it: that is left to the end phase.
void OanueventPlay() {
    EV_ControlOff();
    EV_SetPlayThread();
    EV_Wait(1);
    Task* player = EV_GetCharacter(0);
    // A copy taken once: the props are laid out around the spot where player 0 stood at this
    // moment, or around the origin if there is no player.
    const VECTOR at = player != nullptr ? player->work->position : VECTOR{0.0f, 0.0f, 0.0f};

    Task* oanu = EV_CreateCharacter(kOanueventOanuSlot, OanuExec, at.x, at.y, at.z + kOanuSide, 0, 0, 0);
    EV_Wait(1);
    // The path is only queued here. The props below are set up in the meantime, and EV_WaitPaths
    // further down is where the scene waits for her.
    EV_QueuePath(oanu, &kOanueventWalkPath, kOanueventWalkSpeed, ScriptPathKeepPosition);
    EV_LookAtEntity(oanu, player, kOanueventLookHeight.x, kOanueventLookHeight.y, kOanueventLookHeight.z);
    EV_SetMouthText(oanu, kOanueventLips);

    const VECTOR beam = OanueventBeside(at, kOanueventBeamAt);
    Task* capture = EV_CreateCaptureBeam(beam.x, beam.y, beam.z, 0, 0, 0);
    g_oanueventBeam = MakeTaskHandle(capture);
    EV_SetCaptureBeamMode(capture, CaptureBeamOpen);
    const VECTOR ring = OanueventBeside(at, kRingAt);
    EV_CreateSmokeRing(ring.x, ring.y, ring.z);
    EV_SmokeRingSetMode(1);
    Task* emitter = EV_CreateSmokeEmitter();
    g_emitter = MakeTaskHandle(emitter);
    // Without parameters the emitter is neither placed nor adjusted, and its work is not touched.
    // In the emitter, angle.x and angle.y carry the puff interval, not a rotation.
    if (SpriteEffectParams* puff = EV_SmokeEmitterParams(emitter)) {
        const VECTOR e = OanueventBeside(at, kEmitterAt);
        EV_SetPosition(emitter, e.x, e.y, e.z);
        puff->scale = kEmitterScale;
        emitter->work->angle.x = kEmitterInterval;
        emitter->work->angle.y = kEmitterInterval;
    }
    const VECTOR s = OanueventBeside(at, kSpawnerAt);
    g_spawner = MakeTaskHandle(EV_CreateSparkleSpawner(s.x, s.y, s.z, kSpawnerSpeed, kSpawnerSize,
                                                       kSpawnerRadius, kSpawnerInterval));
    const VECTOR r = OanueventBeside(at, kRobotAt);
    EV_CreateObjectFunc(&g_oanueventRobot, EV_CreateSeriesRobotD, r.x, r.y, r.z, 0, 0, 0);
    EV_SetShadowSize(EV_ObjectOf(&g_oanueventRobot), kOanueventRobotShadow);
    const VECTOR m = OanueventBeside(at, kMachineAt);
    EV_CreateObjectFunc(&g_machine, EV_CreateMachineProp, m.x, m.y, m.z, 0, 0, 0);
    EV_Wait(1);
    EV_MachinePropSetEffects(EV_ObjectOf(&g_machine), kMachineEffects);

    // The order matters: the path must be over before the turn is given, and the turn before her
    // position is read for the next target.
    EV_WaitPaths(oanu);
    EV_TurnBy(oanu, 0, kOanueventTurn, 0);
    EV_WaitMove(oanu);
    // If the path left her at (40, 0, 30), the target is (60, 0, 50).
    const VECTOR to = OanueventBeside(oanu->work->position, kOanueventWalkTo);
    EV_MoveToPoint(oanu, to.x, to.y, to.z);
    // This walk gets a fixed 60 frames and is then cleared, so the scene goes on whether or not
    // she has reached the point.
    EV_Wait(kOanueventWalkFrames);
    EV_ClearMove(oanu);
    EV_SetCaptureBeamMode(TaskFromHandle(g_oanueventBeam), CaptureBeamOpen);
    EV_Wait(kBeamOpenFrames);
    EV_SetCaptureBeamMode(TaskFromHandle(g_oanueventBeam), CaptureBeamClose);
    EV_Wait(kBeamCloseFrames);
    EV_ResetCharacter(kOanueventOanuSlot);
    EV_Wait(kOanueventSettleFrames);
}

// Emptying the slot after the kill keeps a later end phase from referring to the old task.
void Forget(TaskHandle& slot) {
    EV_KillTask(TaskFromHandle(slot));
    slot = TaskHandle{};
}

// Phases other than play and end do nothing. Control comes back last, after the cast and props
// have been dealt with.
void OanuEventMain(int32_t phase) {
    if (phase == kEventPhasePlay) {
        OanueventPlay();
    } else if (phase == kEventPhaseEnd) {
        EV_DeleteCharacter(kOanueventOanuSlot);
        Forget(g_oanueventBeam);
        Forget(g_emitter);
        Forget(g_spawner);
        EV_DeleteSmokeRing();
        EV_FreeObject(&g_oanueventRobot);
        EV_FreeObject(&g_machine);
        EV_ControlOn();
    }
}

// The null pair ends the list, so this one names no textures.
constexpr EventTexlistEntry kOanueventNoTexlists[] = {{nullptr, nullptr}};

} // namespace

// A const at namespace scope has internal linkage in C++; this extern declaration is what makes
// the header visible to other source files.
extern const EventHeader OanuEventHeader;
const EventHeader OanuEventHeader = {OanuEventMain, kOanueventNoTexlists};
