// Event 0x011 in the city's area 4: after the crash Torvo falls out of the sky into the city, calls for
// Kipo in the dark, finds only a bystander and runs off to look for his friend. Play resumes where he
// stops.
#include "content/citypeople.h"
#include "event/event.h"

#include "content/torvoeventart.h"
#include "event/eventoverlay.h"
#include "event/scripts/citycrowd.h"
#include "event/scripts/torvoscenes.h"
#include "sebank.h"
#include "vibration.h"

using namespace torvoscenes;

namespace {

constexpr int32_t kEv0011SEBankRow = 78;
constexpr int32_t kEv0011SoundSlots = 1;
constexpr int32_t kEv0011TorvoRun = 4;
// Ev0011TorvoEvent adds the frame count to this base, so the 30-frame action carries 9340, the
// 25-frame one 9335 and the 15-frame one 9325.
constexpr int32_t kEv0011TorvoVariant = 9310;
constexpr int32_t kEv0011Whoosh = 1339, kEv0011Thud = 1340;
constexpr int32_t kPeopleObject = 8, kPeopleMotion = 12;
constexpr float kEv0011OrbitHeight = 15.0f, kOrbitDistance = 80.0f;

constexpr Pose kEv0011TorvoHigh = {-440.0f, 400.0f, 1960.0f, 0, 0x4000, 0};
// The same x and z as kEv0011TorvoHigh but 500 units further up, for the part of the fall that is
// seen from the street.
constexpr Pose kTorvoHigher = {-440.0f, 900.0f, 1960.0f, 0, 0x4000, 0};
constexpr Pose kTorvoLanded = {-445.0f, 0.0f, 1965.0f, 0, 0x4000, 0};
constexpr VECTOR kTorvoSteps = {-438.0f, 0.0f, 1972.0f};
constexpr Pose kTorvoSetOff = {-445.0f, 0.0f, 1970.0f, 0, 0x65DD, 0};
constexpr Pose kBystander = {-430.0f, 0.0f, 1975.0f, 0, 0xC000, 0};
constexpr int32_t kBystanderTurned = 0x8000;
constexpr Pose kEv0011TorvoResume = {-438.19f, -0.01f, 1990.77f, 0, 0x65DD, 0};
// Apart from 0 these work as start and end pairs. 5 and 6 share one position, as do 9 and 10, so
// TheBystander plays them as a cut followed by a turn alone; moving one of such a pair means
// moving the other.
constexpr Pose kEv0011Camera[] = {
    {-400.0f, 380.0f, 1900.0f, 0x0B06, 0x680B, 0}, // 0 the fall
    {-480.0f, 300.0f, 1920.0f, 0x1D7E, 0xA000, 0}, // 1
    {-470.0f, 250.0f, 1930.0f, 0x0000, 0xA000, 0}, // 2
    {-400.0f, 30.0f, 1900.0f, 0x29F4, 0x680B, 0},  // 3 from the street
    {-405.0f, 25.0f, 1905.0f, 0x3179, 0x68E9, 0},  // 4
    {-420.0f, 10.0f, 1950.0f, 0xF914, 0x5605, 0},  // 5 Torvo
    {-420.0f, 10.0f, 1950.0f, 0xF885, 0x707F, 0},  // 6 the bystander
    {-470.0f, 10.0f, 1940.0f, 0xFB69, 0xA000, 0},  // 7
    {-465.0f, 8.0f, 1945.0f, 0xFD9B, 0xA1B2, 0},   // 8
    {-420.0f, 12.0f, 1990.0f, 0xF4E0, 0x25C8, 0},  // 9
    {-420.0f, 12.0f, 1990.0f, 0xF165, 0x34F6, 0},  // 10
    {-460.0f, 15.0f, 1960.0f, 0xEB5E, 0xA80B, 0},  // 11 off he runs
    {-470.0f, 20.0f, 1975.0f, 0xEDBC, 0xAE24, 0},  // 12
};

// Subtitles.
const char* const kEv0011Japanese[] = {"\007Kipo! Kipo!!", "\007Oooi, Kipo!!", "\007...Kipo ja nai.",
                                       "\007Kipo no yatsu, daijoubu kana..."};
// The octal escape ends after its three digits whatever follows. Written as a hex escape it would
// also swallow a following letter from A to F, such as the E of "Eh, Kipo!!" below.
const char* const kEv0011English[] = {"\007Kipo! Kipo!!", "\007Hey, Kipo!!", "\007...You're not Kipo.",
                                      "\007I hope Kipo's all right..."};
const char* const kEv0011French[] = {"\007Kipo ! Kipo !!", "\007He, Kipo !!", "\007...Tu n'es pas Kipo.",
                                     "\007Pourvu que Kipo aille bien..."};
const char* const kEv0011Spanish[] = {"\007Kipo! Kipo!!", "\007Eh, Kipo!!", "\007...Tu no eres Kipo.",
                                      "\007Espero que Kipo este bien..."};
const char* const kEv0011German[] = {"\007Kipo! Kipo!!", "\007He, Kipo!!", "\007...Du bist nicht Kipo.",
                                     "\007Hoffentlich ist Kipo nichts passiert..."};
// The five arrays are parallel: index n is the same spoken line in each language. The 4 has to
// match the length of every array, so a new line goes into all five at the same place.
const EventSubtitleTable kEv0011Subtitles = {
    {kEv0011Japanese, kEv0011English, kEv0011French, kEv0011Spanish, kEv0011German, nullptr}, 4};

// Only the terminating pair: the event names no texture archive of its own and draws with
// TorvoTexList and CityPeopleTexList.
const EventTexlistEntry kEv0011Texlists[] = {{nullptr, nullptr}};

// Slot variables.
TaskHandle g_ev0011Person;
TaskHandle g_ev0011Black;

// Takes n from 0 to 3. Closing is left to the caller: the line InTheDark shows last is closed by
// TheBystander.
void Ev0011Line(int32_t n) {
    EV_ShowMsg(EV_SubtitleLine(&kEv0011Subtitles, n));
}
ACTION* Ev0011TorvoEvent(int32_t frames) {
    return GetTorvoEventAction(frames, kEv0011TorvoVariant + frames);
}
// Clearing the handle after the destroy lets Ev0011End call this again after InTheDark has already
// removed the black.
void DropBlack() {
    if (Task* black = TaskFromHandle(g_ev0011Black)) DestroyTask(black);
    g_ev0011Black = {};
}

// Shows the fall as two drops from different heights and ends with the screen black. No call here
// moves Torvo downwards; the scene only places him at the top of each drop.
void Ev0011Fall() {
    LoadSEBank(kEv0011SEBankRow);
    EV_AllocSoundSlots(kEv0011SoundSlots);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kTorvo);
    Task* torvo = TorvoTask();
    Place(torvo, kEv0011TorvoHigh);
    EV_Wait(1);

    SetAction(torvo, TorvoAction(kEv0011TorvoRun), TorvoTexList(), 2.5f, kLoop, 0);
    EV_PlaySoundSlot(0, kEv0011Whoosh, 1800);
    EV_SoundSlotPitch(0, 8000, 1);
    EV_SoundSlotVolume(0, -30, 1);
    EV_Wait(1);

    // The glide down takes 200 frames and so outlasts the 180 frames of waits in the next two
    // shots: the pitch is still sinking when the street shot resets it.
    EV_SoundSlotPitch(0, -8000, 200);
    CameraCut(kLinear, kEv0011Camera[0]);
    EV_Wait(80);

    CameraCut(kLinear, kEv0011Camera[1]);
    CameraGo(kLinear, 100, kEv0011Camera[2]);
    EV_Wait(100);

    // Lifted again for the view from below. The whoosh restarts loud and high with him, and its
    // second glide lasts exactly the 100 frames of this shot.
    Place(torvo, kTorvoHigher);
    CameraCut(kLinear, kEv0011Camera[3]);
    CameraGo(kLinear, 100, kEv0011Camera[4]);
    EV_SoundSlotVolume(0, 100, 0);
    EV_SoundSlotPitch(0, 8000, 0);
    EV_Wait(1);
    EV_SoundSlotPitch(0, -8000, 100);
    EV_Wait(100);

    EV_StopSoundSlot(0);
    StartVibration(0, 3);
    // The black hides the jump from the fall to the standing pose and the making of the bystander.
    // It stays up past the end of this function, until InTheDark drops it.
    Keep(&g_ev0011Black, EV_CreateFade(1.0f, 0.2f, 0.0f, 0.0f, 0.0f));
    for (int32_t i = 0; i < 3; ++i) {
        EV_PlaySE(kEv0011Thud, 100, 0, 0);
        EV_Wait(5);
    }
}

void InTheDark() {
    Task* torvo = TorvoTask();
    // The pose holds ground level (y 0), so the hip height of this kind of person is added to get
    // the height at which the object is placed.
    EV_CreateObject(&g_ev0011Person, kBystander.x, kBystander.y + CityPersonHipHeight(kPeopleObject),
                    kBystander.z, kBystander.ax, kBystander.ay, kBystander.az);
    // The object is looked up through its handle only after a frame has passed since its creation.
    EV_Wait(1);
    Task* person = EV_ObjectOf(&g_ev0011Person);
    EV_SetGroundMode(person, 0);
    EV_ClearActions(person);
    QueueCityPersonMotion(person, kPeopleObject, kPeopleMotion, CityPeopleTexList(), 0.5f);
    Place(torvo, kTorvoLanded);
    SetAction(torvo, Ev0011TorvoEvent(30), TorvoTexList(), 1.0f, kLoop, 0);
    EV_Wait(40);

    EV_PlayVoice(493);
    Ev0011Line(0);
    EV_Wait(45);
    EV_PlayVoice(494);
    Ev0011Line(1);
    EV_Wait(70);

    // Both calls for Kipo are heard over black; about 155 frames pass before the picture returns.
    DropBlack();
    EV_CameraFollowOff();
    EV_CameraAimOff();
    EV_CameraAimEntity(kEased, 0, torvo, 0.0f, 0.0f, 0.0f, 0);
    // The orbit is set for 600 frames but only 95 are waited before TheBystander takes the camera,
    // so roughly a sixth of the way from 0x4000 to 0x8000 is seen.
    EV_CameraOrbit(kLinear, 600, torvo, kEv0011OrbitHeight, 0, 0x4000, 0, kOrbitDistance, 0, 0x8000, 0,
                   kOrbitDistance);
    SetAction(torvo, Ev0011TorvoEvent(30), TorvoTexList(), 1.0f, kOnce, 0);
    EV_Wait(30);
    EV_QueueAction(torvo, Ev0011TorvoEvent(30), TorvoTexList(), 1.0f, kLoop, 0);
    EV_Wait(65);
}

void TheBystander() {
    Task* torvo = TorvoTask();
    EV_MsgClose();
    // The orbit and the aim at Torvo set by InTheDark are still active here and have to be
    // released before fixed poses are used.
    EV_CameraFollowOff();
    EV_CameraAimOff();
    CameraCut(kLinear, kEv0011Camera[5]);
    EV_CameraTurn(kLinear, 10, kEv0011Camera[6].ax, kEv0011Camera[6].ay, kEv0011Camera[6].az);
    SetAction(torvo, Ev0011TorvoEvent(25), TorvoTexList(), 0.7f, kOnce, 0);
    EV_Wait(25);
    EV_PlaySE(kEv0011Thud, 100, 0, 0);
    EV_Wait(40);

    CameraCut(kLinear, kEv0011Camera[7]);
    CameraGo(kEased, 100, kEv0011Camera[8]);
    EV_ClearActions(torvo);
    EV_QueueAction(torvo, Ev0011TorvoEvent(15), TorvoTexList(), 0.2f, kLoop, 8);
    EV_Wait(10);
    EV_SetMouthText(torvo, "G");
    EV_PlayVoice(495);
    Ev0011Line(2);
    EV_Wait(70);

    EV_QueueAction(torvo, Ev0011TorvoEvent(15), TorvoTexList(), 0.8f, kLoop, 8);
    EV_MsgClose();
    EV_Wait(10);
    EV_QueueAction(torvo, TorvoAction(kEv0011TorvoRun), TorvoTexList(), 2.0f, kLoop, 8);
    EV_Wait(30);

    EV_MoveToPointEx(torvo, kTorvoSteps.x, kTorvoSteps.y, kTorvoSteps.z, 2.0f, 0.06f);
    EV_Wait(30);
    CameraCut(kLinear, kEv0011Camera[9]);
    EV_CameraTurn(kLinear, 70, kEv0011Camera[10].ax, kEv0011Camera[10].ay, kEv0011Camera[10].az);
    EV_Wait(25);

    EV_PlayVoice(496);
    Ev0011Line(3);
    EV_SetMouthText(torvo, "D");
    EV_SetAngle(EV_ObjectOf(&g_ev0011Person), 0, kBystanderTurned, 0);
    EV_Wait(1);

    // No wait stands between this placement and the cut, so his jump to the new spot falls
    // together with the change of view.
    Place(torvo, kTorvoSetOff);
    CameraCut(kLinear, kEv0011Camera[11]);
    CameraGo(kLinear, 150, kEv0011Camera[12]);
    // The run ends on the pose where play resumes, the one Ev0011End places him on, so the
    // handover shows no jump.
    EV_MoveToPointEx(torvo, kEv0011TorvoResume.x, kEv0011TorvoResume.y, kEv0011TorvoResume.z, 1.5f, 0.06f);
    EV_Wait(50);
    EV_MsgClose();
    EV_Wait(120);
    EV_ResetCharacter(kTorvo);
}

// Releases what the play phase took. Torvo is put on his resume pose, and a frame passes, before
// the camera and the controls go back to the player.
void Ev0011End() {
    EV_ResetCharacter(kTorvo);
    EV_FreeSoundSlots();
    DropBlack();
    Place(TorvoTask(), kEv0011TorvoResume);
    EV_Wait(1);
    EV_FreeObject(&g_ev0011Person);
    EV_CameraEnd();
    EV_ControlOn();
}

void ev0011_Main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        Ev0011Fall();
        InTheDark();
        TheBystander();
    } else if (phase == kEventPhaseEnd) {
        Ev0011End();
    }
}

} // namespace

// A const at namespace scope has internal linkage in C++; this earlier extern declaration is what
// makes the header visible to other source files.
extern const EventHeader Event0011Header;
const EventHeader Event0011Header = {ev0011_Main, kEv0011Texlists};
