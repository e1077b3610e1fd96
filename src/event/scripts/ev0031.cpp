// Event 0x031 at the crash site: Kipo stands dazed beside the smoking wreck of his biplane when Torvo
// runs up; no lines. It fades to black high above the two. The end phase frees the wreck, the smoke,
// the fade and Torvo and gives the camera and the controls back.
#include "event/scripts/ev0031.h"

#include "characters/players.h"
#include "event/eventoverlay.h"
#include "event/eventparticles.h"
#include "event/scripts/kiposcenes.h"

using namespace kiposcenes;

namespace {

constexpr int32_t kEv0031TheTorvo = 94; // music track "thetorvo"
constexpr int16_t kEv0031SmokeEvery = 10;
constexpr float kEv0031FadeStep = 1.0f / 60.0f;
constexpr const char* kEv0031DazedLips = "VVVVVVVVVVVVVVVVV";

// The wreck lies 5 units from Kipo along x and shares his heading. Torvo's final place is about
// 8.4 units on his other side, turned half round (16384 against 49152) to face him.
constexpr Pose kEv0031Wreck = {6893.95f, 1.03f, -2203.15f, 0, 49152, 0};
constexpr Pose kEv0031TorvoArrives = {6420.0f, 1.33f, -2150.0f, 0, 16384, 0};
constexpr Pose kKipoBeside = {6888.95f, 1.03f, -2203.15f, 0, 49152, 0};
constexpr Pose kEv0031TorvoBeside = {6880.56f, 1.03f, -2203.39f, 0, 16384, 0};

// The shots: from, to, the point looked at.
struct Ev0031Shot {
    VECTOR from, to, at;
};
constexpr Ev0031Shot kPast = {
    {6905.0f, 6.0f, -2230.0f}, {6875.0f, 8.0f, -2228.0f}, {6891.0f, 4.0f, -2203.0f}};
constexpr Ev0031Shot kEv0031Shots[] = {
    {{6884.0f, 10.0f, -2188.0f}, {6884.0f, 10.0f, -2186.0f}, {6885.0f, 8.0f, -2203.0f}},
    {{6872.0f, 9.0f, -2212.0f}, {6874.0f, 9.5f, -2214.0f}, {6889.0f, 9.0f, -2203.0f}},
    {{6899.0f, 9.0f, -2196.0f}, {6897.0f, 9.0f, -2194.0f}, {6880.6f, 9.0f, -2203.4f}},
    {{6860.0f, 14.0f, -2185.0f}, {6866.0f, 16.0f, -2180.0f}, {6886.0f, 6.0f, -2203.0f}},
};
constexpr int32_t kEv0031ShotFrames[] = {60, 52, 40, 110};
// Shared by the four shots, whatever their length: the second and third are cut after 52 and 40 of
// these frames, and the last holds its end view for 50 more.
constexpr int32_t kMoveFrames = 60;
// Comes to 80 and must not exceed the 110 frames of the last shot, as the rest is waited
// afterwards.
constexpr int32_t kTorvoSpeaksAt = 334 - 254; // into the last shot
constexpr VECTOR kEv0031HighAbove = {6930.0f, 120.0f, -2240.0f};

TEXNAME g_ev0031TorvoTextures[16];
TEXLIST g_ev0031TorvoList = {g_ev0031TorvoTextures, 16};
const EventTexlistEntry kEv0031Texlists[] = {{"TORVO", &g_ev0031TorvoList}, {nullptr, nullptr}};

TaskHandle g_ev0031Fade;
TaskHandle g_ev0031Smoke;
TaskHandle g_prop;

// The first look cuts to the start of the shot and the second glides from there, so their order
// matters. The point looked at stays the same.
void Shoot(const Ev0031Shot& s) {
    CameraLook(kLinear, 0, s.from, s.at);
    CameraLook(kLinear, kMoveFrames, s.to, s.at);
}

void Ev0031Play() {
    g_ev0031Fade = g_ev0031Smoke = g_prop = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kKipo);
    EV_CreateObjectFunc(&g_prop, EV_CreatePropActor, kEv0031Wreck.x, kEv0031Wreck.y, kEv0031Wreck.z,
                        kEv0031Wreck.ax, kEv0031Wreck.ay, kEv0031Wreck.az);
    // The pointer serves this function; Ev0031Release removes Torvo by his slot instead.
    Task* torvo = EV_CreateCharacter(kTorvoSlot, TorvoMain, kEv0031TorvoArrives.x, kEv0031TorvoArrives.y,
                                     kEv0031TorvoArrives.z, kEv0031TorvoArrives.ax, kEv0031TorvoArrives.ay,
                                     kEv0031TorvoArrives.az);
    EV_Wait(1);

    Task* kipo = KipoTask();
    Place(kipo, kKipoBeside);
    Place(torvo, kEv0031TorvoArrives);
    SetAction(kipo, KipoMotion(60), KipoTexList(), 1.0f, kLoop, 0);
    EV_SetMouthText(kipo, kEv0031DazedLips);
    EV_LookAtEntity(torvo, kipo, 0.0f, -3.0f, 0.0f);
    CameraLook(kLinear, 0, kPast.from, kPast.at);
    // The glide is set for 160 frames but the first shot below cuts in after 101.
    CameraLook(kLinear, 160, kPast.to, kPast.at);
    if (TaskFromHandle(g_ev0031Smoke) == nullptr) {
        Task* smoke = EV_CreateSmokeEmitter();
        Keep(&g_ev0031Smoke, smoke);
        if (smoke != nullptr) {
            smoke->work->angle.x = kEv0031SmokeEvery;
            smoke->work->angle.y = kEv0031SmokeEvery;
            // The smoke rises from Kipo's place, not from the wreck's.
            EV_SetPosition(smoke, kKipoBeside.x, kKipoBeside.y, kKipoBeside.z);
        }
    }
    EV_Wait(101);

    // Torvo is there.
    if (Task* smoke = TaskFromHandle(g_ev0031Smoke)) smoke->work->angle.x = smoke->work->angle.y = 0;
    EV_SetMouthText(kipo, "XB");
    SetAction(kipo, KipoMotion(30), KipoTexList(), 0.2f, kOnce, 8);
    EV_QueueAction(kipo, KipoMotion(5), KipoTexList(), 1.0f, kLoop, 0);
    SetBGM(kEv0031TheTorvo);
    // Torvo isn't moved across the ground: he waits about 469 units away along x and is put beside
    // Kipo in one step, just before the cut to the next shot.
    Place(torvo, kEv0031TorvoBeside);
    SetAction(torvo, TorvoMotion(15), TorvoTexList(), 0.5f, kOnce, 8);
    EV_QueueAction(torvo, TorvoMotion(15, 1), TorvoTexList(), 0.5f, kLoop, 8);
    for (int32_t i = 0; i < 4; ++i) {
        Shoot(kEv0031Shots[i]);
        if (i == 3) {
            EV_Wait(kTorvoSpeaksAt);
            EV_SetMouthText(torvo, "P");
            // Waits the remaining 110 - 80 = 30 frames, so the split doesn't lengthen the shot.
            EV_Wait(kEv0031ShotFrames[i] - kTorvoSpeaksAt);
        } else {
            EV_Wait(kEv0031ShotFrames[i]);
        }
    }

    Drop(&g_ev0031Smoke);
    EV_CameraMove(kLinear, 0, kEv0031HighAbove.x, kEv0031HighAbove.y, kEv0031HighAbove.z);
    EV_CameraAimEntity(kLinear, 0, kipo, 0.0f, 3.0f, 0.0f, 0);
    // The fade needs 60 steps of 1/60, and the waits of 80 and 10 frames leave it time to end
    // before the function returns.
    Keep(&g_ev0031Fade, EV_CreateFade(kEv0031FadeStep, 0.0f, 0.0f, 0.0f, 0.0f));
    EV_Wait(80);
    EV_CameraAimOff();
    EV_Wait(10);
}

void Ev0031Release() {
    EV_CameraEnd();
    EV_ControlOn();
    EV_ResetCharacter(kKipo);
    EV_DeleteCharacter(kTorvoSlot);
    EV_FreeObject(&g_prop);
    // Already dropped before the high shot in a full run; the call here covers an end phase that
    // comes earlier.
    Drop(&g_ev0031Smoke);
    Drop(&g_ev0031Fade);
}

} // namespace

void ev0031_main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev0031Play();
    else if (phase == kEventPhaseEnd)
        Ev0031Release();
}

Task* ev0031_GetWreck() {
    return EV_ObjectOf(&g_prop);
}

// Gives the const header below external linkage, which it would lack without this declaration.
extern const EventHeader Event0031Header;
const EventHeader Event0031Header = {ev0031_main, kEv0031Texlists};
