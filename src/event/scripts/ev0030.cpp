// Event 0x030 over the city: Kipo's test flight with the new power supply. The biplane climbs into the
// sky, the engine falters and smokes, the camera shakes harder as it fails, and the plane spins down to
// the crash while the screen fades to black. The end phase frees the plane, the sky, the clouds, the
// smoke and the sound slots and gives the camera and the controls back.
#include "event/scripts/ev0030.h"

#include "event/eventclouds.h"
#include "event/eventoverlay.h"
#include "event/eventparticles.h"
#include "event/scripts/kiposcenes.h"
#include "lib3d/types.h"
#include "objects/spriteeffects.h"
#include "player/charext.h"
#include "render/draw3d.h"
#include "sebank.h"
#include "vy/vy_primitives.h"

using namespace kiposcenes;

namespace {

constexpr int32_t kEv0030SEBankRow = 74;
constexpr int32_t kEv0030SoundSlots = 5;
constexpr int32_t kEngineSound = 1333, kFalterSound = 1325, kFailSound = 1326, kCrashSound = 1335;
constexpr int32_t kEv0030SlotFrames = 1800;
constexpr int32_t kTrouble = 25; // music track "circuit"
constexpr int32_t kEv0030FirstVoice = 616;
constexpr float kSkyDepth = -790.0f, kSkyNearDepth = -700.0f;
constexpr int32_t kEv0030WidePerspective = 8556, kFastPerspective = 15474, kBackPerspective = 12561;
constexpr int32_t kCrashPerspective = 14564;
constexpr float kFadeAlpha = 0.1f;
// At one step a frame, 60 steps of 1/60 cover the whole range from 0 to 1, so the 70 frames waited
// after the fade is created outlast it.
constexpr float kEv0030FadeStep = 1.0f / 60.0f;

// The plane's motion rows: 1 the engine faltering (it goes on to 2), 3 the dive.
constexpr int32_t kFalterRow = 1, kDiveRow = 3;

// The smoke: a larger, darker puff, denser as the engine fails.
constexpr float kSmokeScale = 1.2f, kSmokeShape = 0.09f;
constexpr float kSmokeAlpha = 0.9f, kSmokeGrey = 0.3f;
// A fixed point about 8 units to the side of kEv0030PlaneHigh (x 313 against 321.04), so the smoke
// rises beside the plane while it hangs there. Move the two together. From the swerve on,
// EV_CarryEntity ties the smoke to the plane instead.
constexpr VECTOR kSmokeAt = {313.0f, 933.35f, 752.26f};
constexpr int16_t kSmokeFirst = 6, kSmokeSecond = 3, kSmokeThird = 2, kSmokeLast = 1;

constexpr VECTOR kEv0030PlaneStart = {400.0f, 470.0f, 400.0f};
constexpr VECTOR kPlaneAcross = {180.0f, 470.0f, 400.0f};
constexpr VECTOR kEv0030PlaneHigh = {321.04f, 933.84f, 750.8f};

// Camera places (the angles of the shakes are the script's own; the other shots aim at the plane).
constexpr VECTOR kDistantView = {290.0f, 420.0f, 180.0f};
constexpr VECTOR kCockpitView = {333.0f, 938.0f, 742.0f};
constexpr VECTOR kCockpitDrift = {336.0f, 940.0f, 760.0f};
constexpr VECTOR kWingView = {305.0f, 941.0f, 738.0f};
constexpr VECTOR kWingDrift = {300.0f, 944.0f, 757.0f};
constexpr VECTOR kBehindView = {321.0f, 945.0f, 720.0f};
constexpr VECTOR kSideView = {180.0f, 900.0f, 900.0f};
constexpr VECTOR kGroundView = {470.0f, 8.0f, 1120.0f};
constexpr VECTOR kFollowView = {520.0f, 140.0f, 1010.0f};
constexpr VECTOR kLowPass = {300.0f, 4.0f, 1090.0f};
constexpr VECTOR kLowPassEnd = {250.0f, 12.0f, 1120.0f};
constexpr VECTOR kClimbView = {230.0f, 150.0f, 1250.0f};
constexpr VECTOR kCrashView = {110.0f, 30.0f, 1330.0f};
constexpr VECTOR kCrashViewEnd = {95.0f, 18.0f, 1370.0f};

// ShakeCamera waits `gap` frames after each turn, so a shake lasts turns * gap frames:
// kFalterShake takes 8 * 3 = 24. In the shakes below turnFrames is one more than gap, so a turn
// still has a frame left when the next one starts.
struct Ev0030Shake {
    int32_t turns, gap, turnFrames;
    int32_t pitchA, pitchB, heading;
};
constexpr Ev0030Shake kFalterShake = {8, 3, 4, 1280, 4352, 57088};
// The distance between the two pitches sets how violent a shake is: 1024 here, 4300 in
// kStrongShake and 6912 in kHardRattle.
constexpr Ev0030Shake kFailShake = {12, 3, 4, 60416, 61440, 16640};
constexpr Ev0030Shake kStrongShake = {9, 3, 4, 58400, 62700, 16640};
// The nine turns of kStrongShake end on pitchA, and this one opens on the same 58400, so the two
// run into each other without a jump.
constexpr Ev0030Shake kRattle = {4, 2, 3, 58400, 62700, 16640};
constexpr Ev0030Shake kHardRattle = {32, 2, 3, 57344, 64256, 16640};
// A turn index for kHardRattle. With a gap of 2 the message closes 40 frames into the 64 of that
// shake. It must stay below the 32 turns, or the shake ends without closing the message.
constexpr int32_t kCloseAfterTurns = 20;

// The recorded flights: an entry a frame at speed 1.
// Path 1 from where the plane is: a swerve to the left and down.
constexpr BentPath<50> kSwerve({0.0f, 0.0f, 0.0f}, {-40.0f, 10.0f, 30.0f}, {-70.0f, -40.0f, 70.0f});
// Path 2: the long dive towards the bay.
constexpr BentPath<182> kDive({370.0f, 960.0f, 880.0f}, {620.0f, 600.0f, 960.0f},
                              {501.64f, 130.43f, 1041.1f});
// Path 3: the last fall to the crash site.
constexpr BentPath<200> kFall({193.36f, 304.84f, 1324.21f}, {160.0f, 200.0f, 1370.0f},
                              {120.0f, 2.0f, 1400.0f});
// The count repeats the BentPath size because the struct takes a bare pointer to the points;
// change both together.
constexpr ScriptMovePath kSwervePath = {50, kSwerve.points};
constexpr ScriptMovePath kDivePath = {182, kDive.points};
constexpr ScriptMovePath kFallPath = {200, kFall.points};

// Entry n goes with voice clip kEv0030FirstVoice + n, here 616 to 624, so the five tables must
// keep the same nine lines in the same order. A line with a break repeats the \007 after it.
const char* const kEv0030Japanese[] = {
    "\007Yoshi, atarashii dengen wa choushi ii zo!",
    "\007Kore nara mou sukoshi takaku\n\007toberu kamo!",
    "\007A, are? Enjin no oto ga...",
    "\007Uwaa! Kemuri ga dete kita!",
    "\007Dame da, iu koto wo kikanai!",
    "\007Ochiru! Ochiru~!",
    "\007Ganbare, mou sukoshi...!",
    "\007Atama wo agete...!",
    "\007Uwaaaa~!",
};
const char* const kEv0030English[] = {
    "\007All right, the new power supply works great!",
    "\007With this I might even\n\007fly a little higher!",
    "\007Huh? What's that noise in the engine...?",
    "\007Whoa! It's smoking!",
    "\007It won't answer the stick!",
    "\007I'm going down! Down!",
    "\007Come on, just a little more...!",
    "\007Pull up... pull up...!",
    "\007Whoaaaa!",
};
const char* const kEv0030French[] = {
    "\007Parfait, la nouvelle alimentation marche bien !",
    "\007Avec ca, je pourrais\n\007monter encore plus haut !",
    "\007Hein ? C'est quoi ce bruit dans le moteur... ?",
    "\007Oh non ! Ca fume !",
    "\007Il ne repond plus !",
    "\007Je tombe ! Je tombe !",
    "\007Allez, encore un peu... !",
    "\007Remonte... remonte... !",
    "\007Waaaah !",
};
const char* const kEv0030Spanish[] = {
    "\007Bien, la nueva fuente de energia va genial!",
    "\007Con esto podria\n\007volar aun mas alto!",
    "\007Eh? Que es ese ruido en el motor...?",
    "\007Ay! Sale humo!",
    "\007No responde!",
    "\007Me caigo! Me caigo!",
    "\007Vamos, un poco mas...!",
    "\007Arriba... arriba...!",
    "\007Aaaah!",
};
const char* const kEv0030German[] = {
    "\007Gut, die neue Energiequelle laeuft prima!",
    "\007Damit komme ich\n\007vielleicht noch hoeher!",
    "\007Hm? Was ist das fuer ein Geraeusch im Motor...?",
    "\007Oh nein! Er raucht!",
    "\007Er gehorcht nicht mehr!",
    "\007Ich stuerze ab!",
    "\007Komm schon, nur noch ein bisschen...!",
    "\007Hoch... hoch...!",
    "\007Waaah!",
};
// The tables stand in the order Japanese, English, French, Spanish, German, with a null sixth
// place. The 9 must match their length.
constexpr Subtitles kEv0030Subtitles = {
    {kEv0030Japanese, kEv0030English, kEv0030French, kEv0030Spanish, kEv0030German, nullptr}, 9};

TEXNAME g_headTextures[5];
TEXNAME g_ev0030PlaneTextures[27];
TEXNAME g_ev0030CloudTextures[3];
TEXNAME g_ev0030SkyTextures[4];
// Each count must equal the size of the texture array it points to.
TEXLIST g_headList = {g_headTextures, 5};
TEXLIST g_ev0030PlaneList = {g_ev0030PlaneTextures, 27};
TEXLIST g_ev0030CloudList = {g_ev0030CloudTextures, 3};
TEXLIST g_skyList = {g_ev0030SkyTextures, 4};
// Pairs a texture file's name with the list it fills; the null pair ends the table, so new entries
// go before it.
const EventTexlistEntry kEv0030Texlists[] = {
    {"M_HEAD_1", &g_headList},
    {"M_OV_P", &g_ev0030PlaneList},
    {"EV_FKCLOUD", &g_ev0030CloudList},
    {"QM_BG", &g_skyList},
    {nullptr, nullptr},
};

// The sky: the first texture of the city's sky list over the whole screen.
SpriteAnimEntry g_skyFrame = {640, 480, 320, 240, 0, 0, 255, 255, 0};
SpriteRecord g_skyRecord = {{0.0f, 0.0f, 0.0f}, 1.0f, 1.0f, 0, &g_skyList, &g_skyFrame};

// The script's words.
TaskHandle g_ev0030Sky;
// The tasks are held as handles and looked up at each use, so the script and the getters don't
// keep a raw pointer across waits.
TaskHandle g_ev0030Fade;
TaskHandle g_ev0030Plane;
TaskHandle g_ev0030Smoke;

Task* Ev0030Plane() {
    return EV_ObjectOf(&g_ev0030Plane);
}

void Ev0030Line(int32_t n) {
    EV_ShowMsg(LineOf(kEv0030Subtitles, n));
}

// A spoken line that lasts as long as its voice clip.
void Ev0030Say(int32_t n) {
    EV_PlayVoice(kEv0030FirstVoice + n);
    Ev0030Line(n);
    EV_Wait(1);
    EV_WaitVoice();
}

// The emitter reads its interval from the task's angle fields, so x and y hold frames here, not a
// rotation. A smaller number gives denser smoke: the script goes 6, 3, 2, 1. Without a live
// emitter the call does nothing.
void Ev0030SmokeEvery(int16_t frames) {
    if (Task* smoke = TaskFromHandle(g_ev0030Smoke)) {
        smoke->work->angle.x = frames;
        smoke->work->angle.y = frames;
    }
}

// The camera at the point, kept on the plane.
void Ev0030View(const VECTOR& at) {
    // Zero frames makes this a cut, not a glide; a drift is added by a second EV_CameraMove after
    // the call.
    EV_CameraMove(kLinear, 0, at.x, at.y, at.z);
    EV_CameraAimEntity(kLinear, 0, Ev0030Plane(), 0.0f, 0.0f, 0.0f, 0);
}

// Turns between the two pitches at the heading, one turn every `gap` frames.
void ShakeCamera(const Ev0030Shake& s, int32_t closeAfter = -1) {
    // The aim at the plane would work against the scripted angles. It stays off after the shake,
    // so the next shot needs Ev0030View to bring it back.
    EV_CameraAimOff();
    for (int32_t i = 0; i < s.turns; ++i) {
        EV_CameraTurn(kEased, s.turnFrames, i % 2 == 0 ? s.pitchA : s.pitchB, s.heading, 0);
        // The default closeAfter of -1 matches no turn, so the message is left alone unless the
        // caller gives an index.
        if (i == closeAfter) EV_MsgClose();
        EV_Wait(s.gap);
    }
}

void Ev0030Play() {
    // Handles from an earlier run of the event must not be taken for live tasks, so they are
    // cleared before anything is created.
    g_ev0030Sky = g_ev0030Fade = g_ev0030Plane = g_ev0030Smoke = TaskHandle{};
    LoadSEBank(kEv0030SEBankRow);
    EV_AllocSoundSlots(kEv0030SoundSlots);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kKipo);

    Task* sky = EV_CreateScreenSprite(&g_skyRecord, 0);
    Keep(&g_ev0030Sky, sky);
    EV_SetScreenSpriteFrame(sky, 0);
    EV_SetScreenSpriteDepth(sky, kSkyDepth);
    if (TaskFromHandle(g_ev0030Smoke) == nullptr) {
        Task* smoke = EV_CreateSmokeEmitter();
        Keep(&g_ev0030Smoke, smoke);
        if (SpriteEffectParams* puff = EV_SmokeEmitterParams(smoke)) {
            puff->scale = kSmokeScale;
            // kSmokeShape sets the speed of the puff's animation, whatever its name suggests.
            puff->frameSpeed = kSmokeShape;
            puff->alpha = kSmokeAlpha;
            puff->red = puff->green = puff->blue = kSmokeGrey;
            EV_SetPosition(smoke, kSmokeAt.x, kSmokeAt.y, kSmokeAt.z);
        }
        // The emitter exists from the start but gets its first real interval when the engine
        // fails.
        Ev0030SmokeEvery(0);
    }
    EV_CreateObjectFunc(&g_ev0030Plane, EV_CreatePlaneActor, kEv0030PlaneStart.x, kEv0030PlaneStart.y,
                        kEv0030PlaneStart.z, 0, 0, 0);

    // The climb, seen from afar.
    Ev0030View(kDistantView);
    EV_PlaySoundSlot(0, kEngineSound, kEv0030SlotFrames);
    EV_SoundSlotVolume(0, -65, 0);
    EV_MoveEntity(Ev0030Plane(), kEv0030PlaneStart.x, kEv0030PlaneStart.y, kEv0030PlaneStart.z,
                  kPlaneAcross.x, kPlaneAcross.y, kPlaneAcross.z, 180);
    EV_Wait(180);

    // High up, beside the cockpit.
    EV_StopMovers();
    EV_SetScreenSpriteAlpha(TaskFromHandle(g_ev0030Sky), 1.0f, 0);
    // The plane jumps from y 470 to 933.84 in one step, hidden by the cut of the camera that
    // follows.
    EV_SetPosition(Ev0030Plane(), kEv0030PlaneHigh.x, kEv0030PlaneHigh.y, kEv0030PlaneHigh.z);
    Ev0030View(kCockpitView);
    EV_SoundSlotVolume(0, -30, 0);
    EV_CreateClouds(2.2f, 8);
    // The drift is given 140 frames, but the next camera move takes over after 50 + 5 + 35 = 90.
    EV_CameraMove(kLinear, 140, kCockpitDrift.x, kCockpitDrift.y, kCockpitDrift.z);
    EV_Wait(50);
    EV_PlayVoice(kEv0030FirstVoice);
    EV_Wait(5);
    EV_ShowMsgWait(35, LineOf(kEv0030Subtitles, 0));
    EV_MsgClose();
    EV_CameraMove(kLinear, 130, kWingDrift.x, kWingDrift.y, kWingDrift.z);
    Ev0030Say(1);
    EV_Wait(20);
    Ev0030View(kWingView);
    EV_CameraMove(kEased, 95, kCockpitView.x, kCockpitView.y, kCockpitView.z);
    EV_Wait(110);

    // The engine falters.
    EV_SetPlaneActorMotion(kFalterRow, 2.1f);
    // Slot 0 carries the engine throughout, slot 2 the faltering and slot 1 the failure.
    EV_PlaySoundSlot(2, kFalterSound, kEv0030SlotFrames);
    ShakeCamera(kFalterShake);
    EV_StopSoundSlot(2);
    // The shake has already waited its last gap, so this adds 37 - 3 + 1 = 35 frames, and the
    // faltering lasts 24 + 35 = 59.
    EV_Wait(37 - kFalterShake.gap + 1);
    EV_SetPlaneActorMotion(kDiveRow, 0.1f);

    EV_CameraPerspective(kLinear, 0, kEv0030WidePerspective);
    Ev0030View(kWingView);
    EV_PlayVoice(kEv0030FirstVoice + 2);
    Ev0030Line(2);
    EV_SetPlaneActorMotion(kDiveRow, 1.4f);
    EV_Wait(20);
    EV_WaitVoice();
    EV_MsgClose();
    SetBGM(kTrouble);
    EV_SetScreenSpriteDepth(TaskFromHandle(g_ev0030Sky), kSkyNearDepth);
    EV_CameraPerspective(kLinear, 0, kFastPerspective);
    EV_SetPlaneActorMotion(kDiveRow, 0.2f);

    // It fails: smoke, a harder shake.
    EV_PlaySoundSlot(1, kFailSound, kEv0030SlotFrames);
    EV_SoundSlotVolume(1, -30, 0);
    ShakeCamera(kFailShake);
    EV_StopSoundSlot(1);
    EV_Wait(37 - kFailShake.gap + 1);
    Ev0030SmokeEvery(kSmokeFirst);
    EV_DeleteClouds();
    // Started again at full level after the stop above; this time it runs on until the loop at the
    // end of the script.
    EV_PlaySoundSlot(1, kFailSound, kEv0030SlotFrames);
    EV_SoundSlotVolume(1, 0, 0);
    ShakeCamera(kStrongShake);
    ShakeCamera(kRattle);
    EV_Wait(1);
    EV_PlayVoice(kEv0030FirstVoice + 3);
    Ev0030Line(3);
    Ev0030SmokeEvery(kSmokeSecond);
    ShakeCamera(kHardRattle, kCloseAfterTurns);
    EV_Wait(1);

    // Out of control: the swerves.
    Ev0030SmokeEvery(kSmokeThird);
    EV_CreateClouds(1.0f, 5);
    EV_Wait(15);
    // From here the smoke follows the plane. The carry is issued again after each later
    // EV_StopMovers in this function; keep the two together.
    EV_CarryEntity(TaskFromHandle(g_ev0030Smoke), 0.0f, 0.0f, 0.0f, 9999, Ev0030Plane());
    EV_SetPlaneActorMotion(kDiveRow, 1.0f);
    Ev0030View(kBehindView);
    EV_SoundSlotPan(0, -100, 40);
    // The points of kSwerve start at zero and are offsets from the plane's present place, which
    // the flag keeps. At speed 1.5 the 33 frames below use 49.5 of the 50 entries.
    EV_QueuePath(Ev0030Plane(), &kSwervePath, 1.5f, ScriptPathKeepPosition);
    EV_Wait(33);
    EV_StopVoice();
    // The path must be gone before EV_MoveEntity takes over, as both drive the plane's position.
    EV_ClearPaths(Ev0030Plane());
    EV_SetAngle(Ev0030Plane(), 0, 16384, 4096);
    EV_MoveEntity(Ev0030Plane(), 400.0f, 1000.0f, 820.0f, 250.0f, 850.0f, 790.0f, 50);
    Ev0030View(kSideView);
    EV_SoundSlotPan(0, 100, 20);
    EV_Wait(20);
    EV_SoundSlotPan(0, -100, 18);
    EV_Wait(18);
    EV_StopVoice();
    EV_SoundSlotPan(0, 0, 20);
    EV_Wait(20);
    EV_SetAngle(Ev0030Plane(), 0, 65536 - 8960, 4096);
    // Cut off after 35 of its 55 frames. Its target is the first point of kDive, where the plane
    // appears next.
    EV_MoveEntity(Ev0030Plane(), 200.0f, 850.0f, 650.0f, 370.0f, 960.0f, 880.0f, 55);
    EV_PlayVoice(kEv0030FirstVoice + 4);
    Ev0030Line(4);
    EV_Wait(35);

    // The dive, seen from the ground.
    EV_StopMovers();
    EV_DeleteClouds();
    Drop(&g_ev0030Sky);
    Ev0030SmokeEvery(kSmokeLast);
    EV_CarryEntity(TaskFromHandle(g_ev0030Smoke), 0.0f, 0.0f, 0.0f, 9999, Ev0030Plane());
    // The waits of 90 and 91 frames play 181 of the 182 entries; the move after them starts from
    // the last point given to kDive.
    EV_QueuePath(Ev0030Plane(), &kDivePath, 1.0f, 0);
    EV_CameraPerspective(kLinear, 201, kBackPerspective);
    Ev0030View(kGroundView);
    EV_SoundSlotVolume(0, -40, 0);
    EV_SoundSlotVolume(1, -20, 0);
    EV_Wait(90);
    EV_PlayVoice(kEv0030FirstVoice + 5);
    Ev0030Line(5);
    EV_Wait(91);
    EV_ClearPaths(Ev0030Plane());
    Ev0030View(kFollowView);
    EV_CameraFollow(Ev0030Plane());
    EV_SoundSlotVolume(0, -55, 45);
    EV_SoundSlotVolume(1, -45, 45);
    // The waits of 26 and 40 frames stop this move 4 frames before its end, at the EV_StopMovers
    // below.
    EV_MoveEntity(Ev0030Plane(), 501.64f, 130.43f, 1041.1f, 391.21f, 28.16f, 1047.48f, 70);
    EV_PlayVoice(kEv0030FirstVoice + 6);
    Ev0030Line(6);
    EV_Wait(26);
    EV_CameraFollowOff();
    Ev0030View(kLowPass);
    EV_CameraMove(kEased, 40, kLowPassEnd.x, kLowPassEnd.y, kLowPassEnd.z);
    EV_Wait(40);

    // The last climb and the fall.
    EV_PlayVoice(kEv0030FirstVoice + 7);
    Ev0030Line(7);
    EV_StopMovers();
    EV_CarryEntity(TaskFromHandle(g_ev0030Smoke), 0.0f, 0.0f, 0.0f, 9999, Ev0030Plane());
    EV_SetAngle(Ev0030Plane(), 65536 - 10534, 65536 - 11885, 10976);
    EV_MoveEntity(Ev0030Plane(), 202.06f, -5.74f, 1061.34f, 201.53f, 170.58f, 1295.58f, 50);
    EV_CameraMove(kLinear, 51, kClimbView.x, kClimbView.y, kClimbView.z);
    EV_Wait(50);
    // Starts exactly where the move before ends, and ends on the first point of kFall, so the
    // climb and the fall join without a jump.
    EV_MoveEntity(Ev0030Plane(), 201.53f, 170.58f, 1295.58f, 193.36f, 304.84f, 1324.21f, 50);
    EV_Wait(53);

    EV_CameraPerspective(kLinear, 0, kCrashPerspective);
    EV_StopMovers();
    EV_CarryEntity(TaskFromHandle(g_ev0030Smoke), 0.0f, 0.0f, 0.0f, 9999, Ev0030Plane());
    Ev0030View(kCrashView);
    EV_SoundSlotVolume(0, -95, 100);
    EV_SoundSlotVolume(1, -95, 100);
    EV_CameraMove(kLinear, 180, kCrashViewEnd.x, kCrashViewEnd.y, kCrashViewEnd.z);
    // At speed 0.9 the 200 entries last about 222 frames.
    EV_QueuePath(Ev0030Plane(), &kFallPath, 0.9f, 0);
    Ev0030Say(8);
    EV_MsgClose();
    EV_PlaySE(kCrashSound, 0, 0, 0);
    Keep(&g_ev0030Fade, EV_CreateFade(kEv0030FadeStep, kFadeAlpha, 0.0f, 0.0f, 0.0f));
    EV_Wait(70);
    // Slots 0 to 2 are the ones the script plays; the five allocated are given back in
    // Ev0030Release.
    for (int32_t slot = 0; slot < 3; ++slot)
        EV_StopSoundSlot(slot);
    Ev0030SmokeEvery(0);
}

void Ev0030Release() {
    EV_CameraEnd();
    EV_ControlOn();
    EV_StopMovers();
    // The paths are cleared while the plane's handle still resolves, so this comes before
    // EV_FreeObject. After a full run the sky has already been dropped once, and Drop meets its
    // handle a second time.
    EV_ClearPaths(Ev0030Plane());
    EV_ResetCharacter(kKipo);
    EV_FreeObject(&g_ev0030Plane);
    EV_DeleteClouds();
    Drop(&g_ev0030Smoke);
    Drop(&g_ev0030Sky);
    Drop(&g_ev0030Fade);
    EV_FreeSoundSlots();
}

} // namespace

// A phase other than play or end does nothing.
void ev0030_main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev0030Play();
    else if (phase == kEventPhaseEnd)
        Ev0030Release();
}

Task* ev0030_GetPlane() {
    return Ev0030Plane();
}

Task* ev0030_GetSmoke() {
    return TaskFromHandle(g_ev0030Smoke);
}

// A const object at namespace scope has internal linkage in C++; this declaration makes the header
// visible to other source files.
extern const EventHeader Event0030Header;
const EventHeader Event0030Header = {ev0030_main, kEv0030Texlists};
