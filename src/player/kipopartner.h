// Kipo as character 0's partner: a controller task (level 0, before the players) plays player 1 while
// nobody touches the second controller, writing pad 1 and player 1's published stick so that Kipo runs
// after Torvo, jumps up to him and flies when he is high above; input on the second controller hands Kipo
// to that person until 301 idle frames pass. A Kipo lost behind is flown in from the camera; where the
// partner is not allowed he is parked far above Torvo. Also the small vector routines the fight
// controllers share. Game thread only; no clock, no random numbers.
#pragma once
#include "lib3d/types.h"

#include <cstdint>

struct Task;
struct TaskWork;

// Partner states (the controller's mode byte).
enum : uint8_t {
    kPartnerPlace = 0,
    kPartnerFlyIn = 2,
    kPartnerFollow = 4, // the controller plays
    kPartnerPerson = 5, // a person plays
    kPartnerParked = 6, // not allowed here
};

// Called by the player creation for slot 1 when character 0 plays outside missions: the existing
// controller, or a new one with Kipo behind player 0; null outside level 9 when the partner is not
// allowed, or when no task is available.
Task* CreateKipoPartner(Task* player);
// The controller, or null.
Task* GetKipoPartnerTask();
void KipoPartnerExec(Task* task);
// The controller's destructor: forgets it and clears the suspend flag.
void KipoPartnerDestroy(Task* task);
// Back to placing Kipo behind Torvo: 1 with a controller, else 0.
int32_t KipoPartnerReset();
// Kipo is let go and flown in: 1 with a controller, else 0.
int32_t KipoPartnerRelease();
// Around cutscenes: removes Kipo (1 when done or there is no controller) and creates him again (the task,
// or null without a controller).
int32_t DestroyKipoPartnerTask();
Task* RestoreKipoPartnerTask();
int32_t IsKipoPartnerAllowed();
int32_t IsKipoPartnerUnlocked();
// The partner-suspend flag (stage code of level 3 act 0 resumes the partner).
void SuspendRivalRace();
void ResumeRivalRace();
// 1 while the flag is set.
int32_t IsRivalRaceSuspended();

// Vector routines.
float VectorLength3(const VECTOR* v);
float PointDistance(const VECTOR* a, const VECTOR* b);
// out = the work's position - d x (cos y, 0, sin y) of its heading, at the same height.
void PointBehind(const TaskWork* work, float d, VECTOR* out);
// The 16-bit heading from `from` to `to`; the 3D and the horizontal distance into the outs that are
// not null.
int32_t DirectionToPoint(const VECTOR* from, const VECTOR* to, float* out3D, float* outXZ);
// Magnitude 1 and the heading opposite to the velocity's horizontal direction; 0 and 0 when it has none.
void VectorToReverseAngle(const VECTOR* velocity, float* outMagnitude, int32_t* outHeading);
// The camera task's position ((0, 0, 0) without a camera).
void GetCameraPosition(VECTOR* out);
// Player n stops dead and is asked to start flying (request 48).
void StopPlayerForFlyIn(int32_t n);
