// The short shots of the hub fields, each with music track 56 and 85 frames of waiting after it: places
// of Quembry (0x176 and 0x177 play one scene, 0x178, 0x179) and of Jundrel (0x17A and 0x17B one scene,
// 0x17C). The scenarios around them decide what the place means.
#include "event/event.h"
#include "lib3d/types.h"
#include "music.h"
#include "task.h"

namespace {

constexpr int32_t kShotMusic = 56;
constexpr int32_t kEv0176ShotWait = 85;
constexpr int32_t kJundrelMoveFrames = 130;

struct Ev0176Pose {
    VECTOR at;
    ANGLE3 angles;
};

void Ev0176Cut(const Ev0176Pose& p) {
    EV_CameraMove(0, 0, p.at.x, p.at.y, p.at.z);
    EV_CameraTurn(0, 0, p.angles.x, p.angles.y, p.angles.z);
}

void Ev0176Begin() {
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
}

void Back() {
    EV_CameraEnd();
    EV_ControlOn();
}

void PlacePlayer(const VECTOR& at) {
    EV_SetPosition(EV_GetCharacter(0), at.x, at.y, at.z);
}

void Ev0176Shot(const VECTOR& player, const Ev0176Pose& camera) {
    Ev0176Begin();
    PlacePlayer(player);
    Ev0176Cut(camera);
    SetBGM(kShotMusic);
    EV_Wait(kEv0176ShotWait);
}

// Quembry's end of the two later shots: the camera over the square, player 1 where play resumes.
constexpr Ev0176Pose kQuembryEnd = {{298.0f, 29.3f, 1572.3f}, {61952, 43520, 0}};
constexpr VECTOR kQuembryResume = {353.0f, 0.0f, 1605.0f};
constexpr int32_t kQuembryResumeY = 49152;

void EndQuembry() {
    Ev0176Cut(kQuembryEnd);
    Back();
    Task* player = EV_GetCharacter(0);
    PlacePlayer(kQuembryResume);
    EV_SetAngle(player, 0, kQuembryResumeY, 0);
}

void ev0176(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev0176Shot({-528.0f, 0.0f, 1312.0f}, {{-677.5f, 33.0f, 1268.72f}, {60160, 30208, 0}});
    else if (phase == kEventPhaseEnd)
        Back();
}

void ev0178(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev0176Shot({682.0f, 0.0f, 1523.0f}, {{640.3f, 42.3f, 1572.1f}, {58112, 42240, 0}});
    else if (phase == kEventPhaseEnd)
        EndQuembry();
}

void ev0179(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev0176Shot({-129.8f, -3.0f, 1594.0f}, {{-57.0f, 27.0f, 1648.3f}, {58624, 40448, 0}});
    else if (phase == kEventPhaseEnd)
        EndQuembry();
}

// Jundrel's shot: a cut, then a climb over the trees.
void JundrelShot() {
    Ev0176Begin();
    Ev0176Cut({{-173.35f, 85.6f, 691.45f}, {2304, 26112, 0}});
    SetBGM(kShotMusic);
    EV_CameraMove(0, kJundrelMoveFrames, -121.0f, 207.77f, 901.94f);
    EV_CameraTurn(0, kJundrelMoveFrames, 61440, 15872, 0);
    EV_Wait(kJundrelMoveFrames);
    EV_Wait(kEv0176ShotWait);
}

void JundrelEnd(const Ev0176Pose& last) {
    Ev0176Cut(last);
    EV_Wait(1);
    Back();
}

void ev017A(int32_t phase) {
    if (phase == kEventPhasePlay)
        JundrelShot();
    else if (phase == kEventPhaseEnd)
        JundrelEnd({{-65.0f, 244.0f, 1211.1f}, {61383, 51194, 0}});
}

void ev017C(int32_t phase) {
    if (phase == kEventPhasePlay)
        JundrelShot();
    else if (phase == kEventPhaseEnd)
        JundrelEnd({{651.0f, 94.0f, -188.1f}, {61696, 28416, 0}});
}

const EventTexlistEntry kEv0176NoLists[] = {{nullptr, nullptr}};

} // namespace

extern const EventHeader Ev0176Header, Ev0178Header, Ev0179Header, Ev017AHeader, Ev017CHeader;
const EventHeader Ev0176Header = {ev0176, kEv0176NoLists};
const EventHeader Ev0178Header = {ev0178, kEv0176NoLists};
const EventHeader Ev0179Header = {ev0179, kEv0176NoLists};
const EventHeader Ev017AHeader = {ev017A, kEv0176NoLists};
const EventHeader Ev017CHeader = {ev017C, kEv0176NoLists};
