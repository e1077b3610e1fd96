// Event 0x052 in the jungle field: Kipo, flying on his own now, comes down out of the clouds beside Torvo;
// the two set off along the coast together and land on the far headland, from where Kipo takes off again.
// No line is spoken: the music plays over it and the mouths move to it. Play resumes by the workshop with
// the pads left as the scene had them.
#include "characters/players.h"
#include "content/lirraeventart.h"
#include "event/eventclouds.h"
#include "event/eventoverlay.h"
#include "event/eventpad.h"
#include "event/scripts/kiposcenes.h"

using namespace kiposcenes;

namespace {

// Plays the cutscene as five steps run in order, each pacing itself with frame waits, and undoes
// it in a separate end step. The steps look their characters up afresh, so what they share is the
// fade handles, the recorded paths and Torvo's slot number. Paths carry the two through the air
// while camera moves, actions and mouths are timed against the waits. The jumps to the headland
// and back to the workshop are hidden under full-screen fades. The end step repeats clean-up that
// a play phase cut short may not have reached.
constexpr int32_t kEv0052KiposTheme = 88;
constexpr int32_t kEv0052TorvoAt = 2;
constexpr int32_t kEv0052TorvoRun = 6;
// This comes to 5248, and Flying adds its label to it, giving keys 5248 and 5249 here. A label of
// 64 or more would run into the range that begins at 0x053 * 64.
constexpr int32_t kFlyingKey = 0x052 * 64;
constexpr int32_t kEv0052Normal = 12561;

constexpr Pose kEv0052KipoStart = {885.3f, 126.24f, 1097.55f, 0, 5420, 0};
constexpr Pose kEv0052TorvoStart = {860.36f, 126.24f, 1082.87f, 0, 51712, 0};
constexpr Pose kEv0052KipoLands = {882.07f, 126.6f, 1089.66f, 0, 48816, 0};
constexpr VECTOR kEv0052TorvoLooks = {857.116f, 138.824f, 1096.55f};
constexpr Pose kEv0052TorvoArrives = {2088.27f, 186.47f, 1560.4f, 65466, 12517, 51};
constexpr Pose kKipoArrives = {2099.88f, 186.476f, 1556.35f, 65466, 8907, 51};
constexpr Pose kEv0052KipoResume = {1199.0f, 126.0f, 851.0f, 0, 0, 0};
constexpr Pose kEv0052High = {937.0f, 315.04f, 1570.07f, 2933, 29094, 1415};
constexpr VECTOR kEv0052Beside = {905.0f, 134.0f, 1110.0f};
constexpr VECTOR kBesideTo = {898.0f, 132.0f, 1102.0f};
constexpr VECTOR kCoastFrom = {982.96f, 132.13f, 753.123f};
constexpr VECTOR kCoastTo = {340.431f, 12.147f, 548.9f};
constexpr VECTOR kHeadland = {2095.6f, 187.126f, 1547.13f};

// A recorded path: a point a frame from one place to another with a rise of `lift` in the middle.
template <int32_t N> struct Ev0052Flight {
    // Dividing by N - 1 makes the first point `from` and the last one `to`, so N must be at least
    // 2. The rise is a parabola, zero at both ends and equal to `lift` at t = 0.5: 60 * 4 * 0.5 *
    // 0.5 = 60. With a lift of 0 the path is a straight line.
    ScriptMovePoint points[N];
    constexpr Ev0052Flight(VECTOR from, VECTOR to, float lift) : points{} {
        for (int32_t i = 0; i < N; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(N - 1);
            const float rise = lift * 4.0f * t * (1.0f - t);
            points[i] = ScriptMovePoint{0,
                                        0,
                                        0,
                                        0,
                                        from.x + t * (to.x - from.x),
                                        from.y + t * (to.y - from.y) + rise,
                                        from.z + t * (to.z - from.z)};
        }
    }
};
constexpr int32_t kDescentPoints = 40, kCoastPoints = 240, kLiftPoints = 30;
// It starts 60 above the pose Kipo is first placed in and ends exactly on kEv0052KipoLands, so
// placing him there afterwards changes his angle but not his position.
constexpr Ev0052Flight<kDescentPoints> kDescent({885.3f, 186.24f, 1097.55f}, {882.07f, 126.6f, 1089.66f},
                                                0.0f);
constexpr Ev0052Flight<kCoastPoints> kKipoCoast({882.07f, 140.0f, 1089.66f}, {2099.88f, 196.0f, 1556.35f},
                                                60.0f);
// Torvo's flight has the same number of points and the same lift as Kipo's, and both its ends are
// 2 lower. At equal speed he therefore stays 2 below Kipo the whole way. Change one flight and the
// other has to follow.
constexpr Ev0052Flight<kCoastPoints> kTorvoCoast({860.36f, 138.0f, 1082.87f}, {2088.27f, 194.0f, 1560.4f},
                                                 60.0f);
// These are offsets starting from zero, not places in the field, which is why the take-off queues
// this path with a last argument of 2 where the other flights pass 0.
constexpr Ev0052Flight<kLiftPoints> kEv0052Lift({0.0f, 0.0f, 0.0f}, {0.0f, 30.0f, 0.0f}, 0.0f);
constexpr ScriptMovePath kDescentPath = {kDescentPoints, kDescent.points};
constexpr ScriptMovePath kKipoCoastPath = {kCoastPoints, kKipoCoast.points};
constexpr ScriptMovePath kTorvoCoastPath = {kCoastPoints, kTorvoCoast.points};
constexpr ScriptMovePath kEv0052LiftPath = {kLiftPoints, kEv0052Lift.points};

// Kipo's hop for the take-off: the jump button held, then let go.
struct Ev0052HopRecord {
    // Entries 0 to 7 hold the button and 8 to 19 release it. The count in kEv0052HopRecord must
    // stay equal to this array's size.
    EventPadEntry entries[20];
    constexpr Ev0052HopRecord() : entries{} {
        for (int i = 0; i < 20; ++i)
            entries[i] = EventPadEntry{static_cast<uint8_t>(i < 8 ? 0x04 : 0), 0, 0};
    }
};
constexpr Ev0052HopRecord kEv0052Hop;
constexpr EventPadRecord kEv0052HopRecord = {kEv0052Hop.entries, 20};

TEXNAME g_ev0052CloudTextures[3];
TEXNAME g_ev0052TorvoTextures[16];
TEXLIST g_ev0052CloudList = {g_ev0052CloudTextures, 3};
TEXLIST g_ev0052TorvoList = {g_ev0052TorvoTextures, 16};
// The empty pair ends the list, so new texture lists go above it.
const EventTexlistEntry kEv0052Texlists[] = {
    {"EV_FKCLOUD", &g_ev0052CloudList}, {"TORVO", &g_ev0052TorvoList}, {nullptr, nullptr}};

// Slot 0 is the opening black, slot 1 the white before the headland and slot 2 the closing black.
TaskHandle g_ev0052Fade[3];

ACTION* Flying(int32_t frames, int32_t label) {
    return GetLirraStoryAction(StoryOwnerKipoFlying, frames, kFlyingKey + label);
}
void Ev0052Mouth(Task* who, const char* letters, int32_t frames) {
    EV_SetMouthText(who, letters);
    EV_Wait(frames);
}

void Ev0052Opening() {
    // The handles outlive the event, so old values are wiped first. The end step drops all three,
    // even when the scene stopped before making the later ones.
    for (TaskHandle& word : g_ev0052Fade)
        word = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    Keep(&g_ev0052Fade[0], EV_CreateFade(1.0f, 0.1f, 0.0f, 0.0f, 0.0f));
    SetBGM(kEv0052KiposTheme);
    EV_CreateClouds(2.5f, 7);
}

void TheDescent() {
    Task* kipo = KipoTask();
    Place(kipo, kEv0052KipoStart);
    SetAction(kipo, Flying(32, 0), KipoTexList(), 0.9f, kLoop, 0);
    // Ground mode goes off before the path is queued, because the descent runs through the air.
    EV_SetGroundMode(kipo, 0);
    Task* torvo = EV_CreateCharacter(kEv0052TorvoAt, TorvoMain, kEv0052TorvoStart.x, kEv0052TorvoStart.y,
                                     kEv0052TorvoStart.z, kEv0052TorvoStart.ax, kEv0052TorvoStart.ay,
                                     kEv0052TorvoStart.az);
    EV_QueuePath(kipo, &kDescentPath, 0.5f, 0);
    // The path gets one frame to take hold while the screen is still black; then the fade clears
    // in 30 frames.
    EV_Wait(1);
    EV_SetFadeStep(TaskFromHandle(g_ev0052Fade[0]), -1.0f / 30.0f);
    CameraCut(kEv0052High);
    EV_CameraAimEntity(kLinear, 0, kipo, -0.5f, 2.0f, 0.0f, 0);
    EV_CameraFollow(kipo);
    EV_Wait(84);

    SetAction(torvo, TorvoMotion(15), TorvoTexList(), 0.5f, kLoop, 0);
    SetAction(kipo, Flying(30, 1), KipoTexList(), 1.0f, kOnce, 0);
    EV_QueueAction(kipo, Flying(32, 0), KipoTexList(), 1.0f, kLoop, 0);
    // Follow and aim are both released before the fixed shot is set, so that neither goes on
    // steering the camera away from it.
    EV_CameraFollowOff();
    EV_CameraAimOff();
    CameraLook(kEased, 0, kEv0052Beside, kipo->work->position);
    // The camera moves do not block; the mouth calls supply the time. This 70-frame move spans the
    // next two calls of 35 frames each.
    EV_CameraMove(kEased, 70, kBesideTo.x, kBesideTo.y, kBesideTo.z);
    Ev0052Mouth(kipo, "P", 35);
    Ev0052Mouth(kipo, "G", 35);
    EV_CameraMove(kLinear, 35, kEv0052Beside.x, kEv0052Beside.y + 2.0f, kEv0052Beside.z);
    Ev0052Mouth(kipo, "PG", 35);
    EV_CameraMove(kLinear, 25, kBesideTo.x, kBesideTo.y, kBesideTo.z);
    EV_CameraAimEntity(kLinear, 60, torvo, 0.0f, 5.0f, 0.0f, 0);
    Ev0052Mouth(kipo, "GPGP", 60);
    EV_DeleteClouds();
    SetAction(torvo, TorvoMotion(15), TorvoTexList(), 1.0f, kLoop, 6);
    EV_LookAtPoint(torvo, kEv0052TorvoLooks.x, kEv0052TorvoLooks.y, kEv0052TorvoLooks.z);
    // The path is cleared before the placing so that it cannot move Kipo again afterwards.
    EV_ClearPaths(kipo);
    Place(kipo, kEv0052KipoLands);
    // Collision stays off for both through the flight and the headland, until Ev0052End turns it
    // back on.
    EV_DisableCollision(kipo);
    EV_DisableCollision(torvo);
    EV_SetAngle(torvo, 0, 48640, 0);
    Ev0052Mouth(kipo, "bbPbG", 60);
    Ev0052Mouth(kipo, "bbbbbb", 60);
    EV_StopMouth(kipo);
    EV_LookOff(torvo);
}

void AlongTheCoast() {
    Task* kipo = KipoTask();
    Task* torvo = EV_GetCharacter(kEv0052TorvoAt);
    SetAction(kipo, Flying(32, 0), KipoTexList(), 1.0f, kLoop, 8);
    SetAction(torvo, TorvoGameAction(kEv0052TorvoRun), TorvoTexList(), 2.0f, kLoop, 0);
    // Kipo's ground mode has been off since the descent; Torvo's has to go off here before his own
    // path lifts him.
    EV_SetGroundMode(torvo, 0);
    EV_QueuePath(kipo, &kKipoCoastPath, 0.2f, 0);
    EV_QueuePath(torvo, &kTorvoCoastPath, 0.2f, 0);
    EV_CameraAimOff();
    constexpr int32_t kLegs = 20;
    // The camera covers the line from kCoastFrom to kCoastTo in 20 equal legs, with t running from
    // 0.05 to 1. Kipo's position is read again for every leg, so the view keeps up with him.
    for (int32_t i = 0; i < kLegs; ++i) {
        const float t = static_cast<float>(i + 1) / static_cast<float>(kLegs);
        // Legs grow from 13 frames (i = 0) to 86 (i = 19) over equal distances, so the camera
        // slows down as it goes. The divisor needs kLegs above 1.
        const int32_t frames = 13 + (i * 73) / (kLegs - 1);
        CameraLook(kLinear, frames,
                   VECTOR{kCoastFrom.x + t * (kCoastTo.x - kCoastFrom.x),
                          kCoastFrom.y + t * (kCoastTo.y - kCoastFrom.y),
                          kCoastFrom.z + t * (kCoastTo.z - kCoastFrom.z)},
                   kipo->work->position);
        // Waiting three quarters of a leg starts the next one before this one is done, so the
        // camera does not halt in between. The first wait is 39 / 4 = 9 frames, the last 258 / 4 =
        // 64, and all of them together 730.
        EV_Wait((frames * 3) / 4);
    }
    EV_CameraAimEntity(kLinear, 20, kipo, 0.0f, 5.0f, 0.0f, 0);
    EV_CameraFollow(kipo);
    EV_Wait(58);
}

void Ev0052TheArrival() {
    Task* kipo = KipoTask();
    Task* torvo = EV_GetCharacter(kEv0052TorvoAt);
    // A step of 0.02 over the 50 frames waited adds up to 1, so the screen is fully white before
    // anyone is moved. The flight goes on behind it until the paths are cleared.
    Keep(&g_ev0052Fade[1], EV_CreateFade(0.02f, 0.1f, 1.0f, 1.0f, 1.0f));
    EV_Wait(50);
    EV_ClearPaths(kipo);
    EV_ClearPaths(torvo);
    EV_ClearActions(kipo);
    EV_ClearActions(torvo);
    Place(torvo, kEv0052TorvoArrives);
    Place(kipo, kKipoArrives);
    SetAction(kipo, KipoMotion(30), KipoTexList(), 1.0f, kLoop, 0);
    EV_CameraPerspective(kLinear, 0, kEv0052Normal);
    // The white is held for 60 frames over the new places, and then takes 60 more to clear.
    EV_Wait(60);
    EV_SetFadeStep(TaskFromHandle(g_ev0052Fade[1]), -1.0f / 60.0f);
    EV_CameraFollowOff();
    EV_CameraAimOff();
    CameraLook(kLinear, 0, kHeadland, kipo->work->position);
    // Each of the three drifts is matched by a wait of its own length, 320 frames in all, with one
    // mouth text running across them.
    EV_CameraMove(kLinear, 80, kHeadland.x + 3.0f, kHeadland.y, kHeadland.z - 2.0f);
    EV_SetMouthText(kipo, "PGAPGAPAG");
    EV_Wait(80);
    EV_CameraMove(kLinear, 100, kHeadland.x + 6.0f, kHeadland.y + 1.0f, kHeadland.z - 4.0f);
    EV_Wait(100);
    EV_CameraMove(kLinear, 140, kHeadland.x + 8.0f, kHeadland.y + 2.0f, kHeadland.z - 8.0f);
    EV_Wait(140);
    EV_StopMouth(kipo);
}

void Ev0052TheTakeOff() {
    Task* kipo = KipoTask();
    EV_PlayPadRecord(kKipo, &kEv0052HopRecord);
    EV_CameraMove(kEased, 85, kHeadland.x + 4.0f, kHeadland.y + 10.0f, kHeadland.z - 14.0f);
    EV_Wait(85);
    EV_CameraMove(kLinear, 15, kHeadland.x + 4.0f, kHeadland.y + 14.0f, kHeadland.z - 16.0f);
    EV_Wait(15);
    SetAction(kipo, KipoMotion(26), KipoTexList(), 1.0f, kOnce, 12);
    EV_QueueAction(kipo, KipoMotion(5), KipoTexList(), 1.0f, kLoop, 0);
    // The lift would be held to the ground otherwise, so ground mode goes off between the hop and
    // the path.
    EV_SetGroundMode(kipo, 0);
    EV_QueuePath(kipo, &kEv0052LiftPath, 0.0f, 2);
    EV_Wait(50);
    // Black is complete after 30 frames; the other 12 keep it up until the end step moves Kipo.
    Keep(&g_ev0052Fade[2], EV_CreateFade(1.0f / 30.0f, 0.1f, 0.0f, 0.0f, 0.0f));
    EV_Wait(42);
}

// Runs after a full scene or one cut short. Movers and paths stop before Kipo is placed, so
// nothing carries him off the resume spot, and the fades are dropped only once he is there and
// Torvo is gone.
void Ev0052End() {
    Task* kipo = KipoTask();
    Task* torvo = EV_GetCharacter(kEv0052TorvoAt);
    EV_CameraEnd();
    EV_StopMovers();
    EV_EnableCollision(kipo);
    EV_EnableCollision(torvo);
    EV_ClearPaths(kipo);
    EV_ClearPaths(torvo);
    Place(kipo, kEv0052KipoResume);
    EV_ResetCharacter(kKipo);
    EV_StopMouth(kipo);
    EV_DeleteCharacter(kEv0052TorvoAt);
    for (TaskHandle& word : g_ev0052Fade)
        Drop(&word);
    // TheDescent already deletes the clouds; this call is for a scene that ended before that
    // point.
    EV_DeleteClouds();
}

} // namespace

void ev0052_main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        Ev0052Opening();
        TheDescent();
        AlongTheCoast();
        Ev0052TheArrival();
        Ev0052TheTakeOff();
    } else if (phase == kEventPhaseEnd) {
        Ev0052End();
    }
}

// A const object at namespace scope is private to its file by default; the extern declaration
// first is what lets other files link to it.
extern const EventHeader Event0052Header;
const EventHeader Event0052Header = {ev0052_main, kEv0052Texlists};
