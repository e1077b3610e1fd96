// Event 0x054 outside the flying fortress: Kipo flies the changed biplane with Torvo aboard up to the
// fortress and brings it down on the deck with a jolt. Play resumes on the deck.
#include "content/lirraeventart.h"
#include "content/torvoflightart.h"
#include "event/eventprops.h"
#include "event/scripts/kiposcenes.h"
#include "sebank.h"
#include "vibration.h"

using namespace kiposcenes;

namespace {

// Flies a plane object along a straight recorded path to the deck while camera cuts and voiced
// lines play over it, then gives Kipo back to the player on the deck. The first step sets up
// sound, camera and plane and speaks the lines; the second stages the touch-down and relies on the
// plane and its path still being there. Both reach the plane through one shared handle. The end
// step frees the plane, effect and sound slots, and has to work after a scene cut short at an
// earlier point.
constexpr int32_t kEv0054SEBankRow = 85;
// The creak plays in slot 1, so at least two slots have to be allocated.
constexpr int32_t kEv0054SoundSlots = 2;
constexpr int32_t kEv0054SlotLong = 1800;
constexpr int32_t kScramble = 78;
constexpr int32_t kEv0054Creak = 1325;
constexpr int32_t kEv0054PlayerPort = 0;
constexpr int32_t kEv0054JoltLength = 5;
constexpr int32_t kEv0054SparkSlot = 0, kEv0054SparkFrames = 8;
constexpr int32_t kEv0054FirstVoice = 826;

constexpr Pose kEv0054KipoStart = {100.0f, 570.0f, -673.0f, 0, 0, 0};
constexpr Pose kEv0054KipoResume = {0.0f, 700.0f, -1078.0f, 0, 0, 0};
// The mask turns negative angles into their 16-bit form: -1323 becomes 64213 and -3844 becomes
// 61692.
constexpr Pose kEv0054PlaneStart = {-1125.79f, 1232.1f, -2274.44f, -1323 & 0xFFFF, 12861, -3844 & 0xFFFF};
constexpr VECTOR kDeckEdge = {-18.0f, 712.0f, -1090.0f};
constexpr Pose kFirstShot = {-1145.26f, 1252.15f, -2293.41f, 59957, 41447, 65024};
constexpr Pose kEv0054Behind = {-994.0f, 1207.84f, -2219.0f, 59701, 42215, 64512};
constexpr Pose kAlongside = {-480.07f, 1029.05f, -1917.0f, 59701, 8167, 65024};
constexpr VECTOR kAlongsideTo = {-495.889f, 1025.03f, -1782.9f};
constexpr VECTOR kApproachFrom = {-65.48f, 704.0f, -1116.46f};
constexpr VECTOR kApproachTo = {-40.73f, 702.0f, -1127.23f};
constexpr Pose kJoltView = {-16.9f, 713.0f, -1063.5f, 571, 35279, 65280};
constexpr Pose kLastView = {-18.0f, 713.68f, -1077.8f, 59, 34255, 65280};

// The climb: a point every few frames from the plane's start to the deck's edge, followed at speed 0.15.
constexpr int32_t kClimbPoints = 80;
struct Ev0054Climb {
    // The points are evenly spaced on a straight line, the last one at kDeckEdge. Height drops
    // from 1232.1 to 712, about 6.6 a point, while x gains about 14 and z about 15. The four
    // leading fields stay zero.
    ScriptMovePoint points[kClimbPoints];
    constexpr Ev0054Climb() : points{} {
        for (int32_t i = 0; i < kClimbPoints; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(kClimbPoints - 1);
            points[i] = ScriptMovePoint{0,
                                        0,
                                        0,
                                        0,
                                        kEv0054PlaneStart.x + t * (kDeckEdge.x - kEv0054PlaneStart.x),
                                        kEv0054PlaneStart.y + t * (kDeckEdge.y - kEv0054PlaneStart.y),
                                        kEv0054PlaneStart.z + t * (kDeckEdge.z - kEv0054PlaneStart.z)};
        }
    }
};
constexpr Ev0054Climb kEv0054Climb;
constexpr ScriptMovePath kEv0054ClimbPath = {kClimbPoints, kEv0054Climb.points};

// All five language tables are declared with this size. One string too many fails to compile, but
// one too few leaves a null pointer at the end.
constexpr int32_t kEv0054LineCount = 7;
// A line's index also picks its voice clip, 826 + n, so the order must be the same in every
// language. The three-digit octal escape ends by itself; a hex escape would swallow a following
// letter such as the A of "Agarrate".
const char* const kEv0054Japanese[kEv0054LineCount] = {"\007Mieta! Are ga Grauvik no yousai da!",
                                                       "\007Torvo, shikkari tsukamatte te!",
                                                       "\007Makasete!",
                                                       "\007Ano kanpan ni oriru yo!",
                                                       "\007E? Chotto, hayasugiru nja...?",
                                                       "\007Daijoubu, daijoubu!",
                                                       "\007Uwaa, tsukkomu!"};
const char* const kEv0054English[kEv0054LineCount] = {"\007There it is! Grauvik's fortress!",
                                                      "\007Hold on tight, Torvo!",
                                                      "\007You bet!",
                                                      "\007I'm putting her down on that deck!",
                                                      "\007Huh? Aren't we a bit fast...?",
                                                      "\007It's fine, it's fine!",
                                                      "\007Whoa, we're going in!"};
const char* const kEv0054French[kEv0054LineCount] = {"\007La voila ! La forteresse de Grauvik !",
                                                     "\007Accroche-toi, Torvo !",
                                                     "\007Compte sur moi !",
                                                     "\007Je vais me poser sur ce pont !",
                                                     "\007Hein ? On ne va pas un peu vite... ?",
                                                     "\007Ca va, ca va !",
                                                     "\007Waah, on fonce dedans !"};
const char* const kEv0054Spanish[kEv0054LineCount] = {"\007Ahi esta! La fortaleza de Grauvik!",
                                                      "\007Agarrate fuerte, Torvo!",
                                                      "\007Claro!",
                                                      "\007Voy a aterrizar en esa cubierta!",
                                                      "\007Eh? No vamos algo rapido...?",
                                                      "\007Tranquilo, tranquilo!",
                                                      "\007Uaaa, nos estrellamos!"};
const char* const kEv0054German[kEv0054LineCount] = {"\007Da ist sie! Grauviks Festung!",
                                                     "\007Halt dich gut fest, Torvo!",
                                                     "\007Na klar!",
                                                     "\007Ich lande auf dem Deck da!",
                                                     "\007Hae? Sind wir nicht etwas schnell...?",
                                                     "\007Keine Sorge, keine Sorge!",
                                                     "\007Waah, wir krachen rein!"};
constexpr Subtitles kEv0054Subtitles = {
    {kEv0054Japanese, kEv0054English, kEv0054French, kEv0054Spanish, kEv0054German, nullptr},
    kEv0054LineCount};

TEXNAME g_ev0054PlaneTextures[4];
TEXLIST g_ev0054PlaneList = {g_ev0054PlaneTextures, 4};
const EventTexlistEntry kEv0054Texlists[] = {{"EV_OV2CHANGE_WITH_TORVO", &g_ev0054PlaneList},
                                             {nullptr, nullptr}};

// Set by EV_CreateObject and released in Ev0054End; the steps in between go through Ev0054Plane.
TaskHandle g_ev0054Plane;

Task* Ev0054Plane() {
    return EV_ObjectOf(&g_ev0054Plane);
}
// The sprite is static because its address is handed to the effect and has to outlive this call.
// It is built on the first call, as GetBlastSprite is only available at run time, and reused after
// that.
const EventSprite* Ev0054Sparks() {
    static const EventSprite sprite{GetBlastSprite(), kEv0054SparkFrames};
    return &sprite;
}

// Line n with its clip; `whole` waits for the clip to end.
void Ev0054Say(int32_t n, bool whole) {
    EV_PlayVoice(kEv0054FirstVoice + n);
    EV_ShowMsg(LineOf(kEv0054Subtitles, n));
    EV_Wait(1);
    if (whole) EV_WaitVoice();
}

void TheClimb() {
    // An old handle from an earlier run must not be taken for this run's plane, least of all by
    // the end step.
    g_ev0054Plane = {};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    // The bank and the slots have to be ready before the landing plays its creak; Ev0054End frees
    // the slots.
    LoadSEBank(kEv0054SEBankRow);
    EV_AllocSoundSlots(kEv0054SoundSlots);
    SetBGM(kScramble);
    Place(KipoTask(), kEv0054KipoStart);
    EV_ResetCharacter(kKipo);
    CameraCut(kFirstShot);
    // The plane is created at Kipo's start and gets one frame before it is moved to the head of
    // its path. Ground mode is off so that it can fly.
    EV_CreateObject(&g_ev0054Plane, kEv0054KipoStart.x, kEv0054KipoStart.y, kEv0054KipoStart.z, 0, 0, 0);
    EV_SetGroundMode(Ev0054Plane(), 0);
    EV_Wait(1);

    Task* plane = Ev0054Plane();
    Place(plane, kEv0054PlaneStart);
    EV_QueueAction(plane, GetTorvoPlaneArt().ov2ChangeAction, &g_ev0054PlaneList, 0.8f, kLoop, 8);
    EV_QueuePath(plane, &kEv0054ClimbPath, 0.15f, 0);
    EV_CameraFollow(plane);
    EV_Wait(30);

    Ev0054Say(0, true);
    EV_MsgClose();
    CameraCut(kEv0054Behind);
    // Follow is set again after the cut, so the new shot moves with the plane as the first one
    // did.
    EV_CameraFollow(plane);
    EV_Wait(10);
    Ev0054Say(1, true);
    EV_MsgTextOut();
    EV_PlayVoice(kEv0054FirstVoice + 2);
    EV_ShowMsg(LineOf(kEv0054Subtitles, 2));
    EV_CameraFollowOff();
    EV_Wait(30);
    Ev0054Say(3, true);
    Ev0054Say(4, false);
    CameraCut(kAlongside);
    EV_CameraAimEntity(kEased, 1, plane, 0.0f, 0.0f, 0.0f, 0);
    // This move is given 150 frames and runs on while the last lines are spoken; the landing
    // replaces it.
    EV_CameraMove(kEased, 150, kAlongsideTo.x, kAlongsideTo.y, kAlongsideTo.z);
    Ev0054Say(5, false);
    Ev0054Say(6, true);
}

void Ev0054TheLanding() {
    Task* plane = Ev0054Plane();
    EV_CameraAimOff();
    // A move of 0 frames is a jump. The old aim is dropped first and a new one set after it, on a
    // point 2.2 above the plane. The last argument is 65280 - 65536 = -256, a tilt of about 1.4
    // degrees.
    EV_CameraMove(kLinear, 0, kApproachFrom.x, kApproachFrom.y, kApproachFrom.z);
    EV_CameraAimEntity(kLinear, 0, plane, 0.0f, 2.2f, 0.0f, 65280 - 65536);
    // The approach takes 147 frames, exactly the two waits of 62 and 85 below, so the jolt comes
    // as the camera arrives. Change one and the others must change too.
    EV_CameraMove(kLinear, 147, kApproachTo.x, kApproachTo.y, kApproachTo.z);
    EV_Wait(62);
    // The creak starts 85 frames before the jolt and is stopped by hand just after it.
    EV_PlaySoundSlot(1, kEv0054Creak, kEv0054SlotLong);
    EV_SoundSlotVolume(1, 120, 1);
    EV_Wait(85);
    EV_AttachEffect(plane, kEv0054SparkSlot, 0.0f, -13.0f, 0.0f, Ev0054Sparks());
    EV_SetEffectColor(kEv0054SparkSlot, 0.5f, 0.3f, 0.5f, 0.6f);
    StartVibration(kEv0054PlayerPort, kEv0054JoltLength);
    EV_CameraAimOff();
    // This move is given 80 frames but the next one starts after 70, so the camera turns to the
    // last view before settling here.
    CameraGo(kLinear, 80, kJoltView);
    EV_MsgClose();
    EV_StopSoundSlot(1);
    EV_DeleteEffectSlot(kEv0054SparkSlot);
    // The same action goes in again at speed 0.1, an eighth of the 0.8 used in flight.
    EV_QueueAction(plane, GetTorvoPlaneArt().ov2ChangeAction, &g_ev0054PlaneList, 0.1f, kLoop, 8);
    EV_Wait(70);
    CameraGo(kLinear, 50, kLastView);
    // One frame after the last move starts, the play phase is over; the end step then takes the
    // camera back.
    EV_Wait(1);
}

// The plane's path is cleared while the plane still exists, and only then is the object freed.
// Deleting the effect slot again covers a scene that ended before the landing did so itself.
void Ev0054End() {
    EV_ResetCharacter(kKipo);
    EV_CameraEnd();
    EV_ControlOn();
    Place(KipoTask(), kEv0054KipoResume);
    EV_ClearPaths(Ev0054Plane());
    EV_FreeObject(&g_ev0054Plane);
    EV_DeleteEffectSlot(kEv0054SparkSlot);
    EV_FreeSoundSlots();
}

} // namespace

void ev0054_main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        TheClimb();
        Ev0054TheLanding();
    } else if (phase == kEventPhaseEnd) {
        Ev0054End();
    }
}

extern const EventHeader Event0054Header;
const EventHeader Event0054Header = {ev0054_main, kEv0054Texlists};
