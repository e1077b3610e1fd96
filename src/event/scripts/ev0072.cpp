// Event 0x072 on the fortress deck, once the battle after 0x071 is won: Lirra tends to the hurt bird, it
// wakes and flies off with its family, and she resolves to do her best. Phase 1 ends by holding back the
// next five presented frames; neither phase gives the pad control back (the story step that follows does).
// The scene is staged from where Lirra stands.
#include "event/scripts/ev0072.h"

#include "event/eventcamera.h"
#include "event/eventoverlay.h"
#include "event/eventspecialactors.h"
#include "event/scripts/lirradeck.h"
#include "music.h"
#include "render/Renderer.h"
#include "sebank.h"

using namespace lirradeck;

namespace {

// Plays a long scene as one routine, with the birds and a black overlay kept in file-level handles
// that the end phase and ev0072_GetBird also use. The hurt bird is shown by two objects that
// change places: one lies still at first and later flies home, the other carries the waking, the
// failed flight and the fall in between. Moves run on by themselves once ordered, so the frame
// waits have to be changed together with the move lengths they cover. Offsets count from the spot
// fixed by Stage().
constexpr int32_t kEv0072Event = 0x072;
constexpr int32_t kEv0072SEBankRow = 93;
constexpr int32_t kEv0072EventTheme = 36, kHopeTheme = 39, kEv0072LirraTheme = 89;
constexpr int32_t kEv0072Walk = 44, kStride = 70, kWave = 29;
constexpr int32_t kEv0072BirdStandKey = 0x06E * 64 + 60; // B1, the same action in all of these scenes
constexpr int32_t kEv0072PresentSkip = 5;
// These values index g_birds and are also the numbers that callers pass to ev0072_GetBird, so
// reordering them changes which bird a caller receives. kBirds is the count, 4, and has to stay
// last.
enum : int32_t { kEv0072Bird, kSecond, kFamilyP, kFamilyT, kBirds };

// One entry for each action list the scene draws from, closed by a null pair because the header
// passes no count.
constexpr EventTexlistEntry kEv0072Texlists[] = {
    {"VER2_WING", &EventArchiveLists[kEventArchiveBird2]},
    {"VER4_WING", &EventArchiveLists[kEventArchiveBird4]},
    {"WING_P", &EventArchiveLists[kEventArchiveFamilyP]},
    {"WING_T", &EventArchiveLists[kEventArchiveFamilyT]},
    {nullptr, nullptr},
};

// The overlay's handle is held from the start of Play to its end, through two different fades in
// turn.
TaskHandle g_birds[kBirds], g_ev0072Fade;

Task* Ev0072B(int32_t n) {
    return EV_ObjectOf(&g_birds[n]);
}
// With clear false the action waits behind the current one; the scene uses that to follow a
// one-time action with a loop. Label 9 gives key 114 * 64 + 9 = 7305.
void Ev0072Lirra(int32_t label, int32_t frames, float speed, uint32_t mode, int32_t link, bool clear = true) {
    Task* lirra = EV_GetCharacter(kLirra);
    if (clear) EV_ClearActions(lirra);
    Queue(lirra, StoryOwnerLirra, frames, kEv0072Event * 64 + label, LirraList(), speed, mode, link);
}
// Speed and link are all that vary between calls: 0.02 leaves the bird almost frozen while it lies
// hurt, 1.0 is used once it is well.
void BirdB1(float speed, int32_t link) {
    Set(Ev0072B(kEv0072Bird), StoryOwnerBird2, 30, kEv0072BirdStandKey, List(kEventArchiveBird2), speed,
        kLoop, link);
}
// Labels 1 to 3 select both the frame count and the key, 7317 to 7319; a larger label would read
// past kFrames.
void Second(int32_t label, float speed, uint32_t mode) {
    constexpr int32_t kFrames[4] = {0, 30, 60, 60};
    Set(Ev0072B(kSecond), StoryOwnerBird4, kFrames[label], kEv0072Event * 64 + 20 + label,
        List(kEventArchiveBird4), speed, mode, 0);
}
// P1 on both family birds, bird T drawn with its own list.
void FamilyP1(float speed) {
    Set(Ev0072B(kFamilyP), StoryOwnerFamilyP, 30, kEv0072Event * 64 + 30, List(kEventArchiveFamilyP), speed,
        kLoop, 16);
    Set(Ev0072B(kFamilyT), StoryOwnerFamilyP, 30, kEv0072Event * 64 + 30, List(kEventArchiveFamilyT), speed,
        kLoop, 16);
}
void Ev0072Mouth(Task* lirra, const char* lips) {
    MouthOn(lirra, lips);
}
// Does nothing when the overlay is gone. In this scene a positive step darkens the picture and a
// negative one clears it.
void Ev0072FadeStep(float step) {
    if (Task* fade = Held(g_ev0072Fade)) EV_SetFadeStep(fade, step);
}
void Ev0072Turn(Task* entity, int32_t heading) {
    if (entity != nullptr) EV_SetAngle(entity, 0, heading, 0);
}
// The three birds' moves cancelled.
void StopBirds() {
    // kSecond is left out because it has been freed in shot 8, before the first call to this
    // function.
    for (int32_t n : {kEv0072Bird, kFamilyP, kFamilyT})
        EV_StopEntityMovers(Ev0072B(n));
}

// The bird turns away and flies to its offset; ten frames on, the family turns and follows to either side
// of it (their offsets -x and +x).
void FamilyFliesOff(float birdY, float birdZ, int32_t birdFrames, float familyX, float familyY, float familyZ,
                    int32_t familyFrames) {
    // The wait inside means this returns 10 frames after the bird has set off, just as the family
    // starts. Callers have to take those 10 frames off when they time the bird's arrival.
    Ev0072Turn(Ev0072B(kEv0072Bird), 0x4000);
    MoveToOffset(Ev0072B(kEv0072Bird), 0.0f, birdY, birdZ, birdFrames);
    BirdB1(1.0f, 0);
    EV_Wait(10);
    Ev0072Turn(Ev0072B(kFamilyP), 0x4000);
    Ev0072Turn(Ev0072B(kFamilyT), 0x4000);
    MoveToOffset(Ev0072B(kFamilyP), -familyX, familyY, familyZ, familyFrames);
    MoveToOffset(Ev0072B(kFamilyT), familyX, familyY, familyZ, familyFrames);
}

void Ev0072Play() {
    // The handles keep their values between runs, so old ones are dropped before anything is
    // created.
    for (TaskHandle& b : g_birds)
        b = TaskHandle{};
    g_ev0072Fade = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    LoadSEBank(kEv0072SEBankRow);
    EV_AllocSoundSlots(3);
    EV_Wait(1);
    EV_ResetCharacter(kLirra);
    // Starts fully clear with a step that is practically zero, so it stays invisible until shot 15
    // gives it a real step.
    g_ev0072Fade = MakeTaskHandle(EV_CreateFade(1e-32f, 0.0f, 0.0f, 0.0f, 0.0f));
    Stage();
    Task* lirra = EV_GetCharacter(kLirra);
    PlaceAt(lirra, 0.0f, 0.0f, 0.0f, 0x4000);
    SetLirraEntry(lirra, kEv0072Walk, 0.8f, kLoop, 8);
    Ev0072Mouth(lirra, "NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN");
    const VECTOR ahead = At(0.0f, 0.0f, 20.0f);
    EV_LookAtPoint(lirra, ahead.x, ahead.y, ahead.z);
    // The second bird is made at the same spot but 60 units lower, out of sight under the deck
    // until it is needed.
    const VECTOR at = At(0.0f, 0.5f, 20.0f), below = At(0.0f, -60.0f, 20.0f);
    EV_CreateObjectFunc(&g_birds[kEv0072Bird], EV_CreateWeldActorA, at.x, at.y, at.z, 0, 0, 0);
    EV_CreateObjectFunc(&g_birds[kSecond], EV_CreateWeldActorA, below.x, below.y, below.z, 0, 0, 0);
    EV_CreateObjectFunc(&g_birds[kFamilyP], EV_CreateWeldActorB, at.x - 10.0f, at.y, at.z + 10.0f, 0, 0, 0);
    EV_CreateObjectFunc(&g_birds[kFamilyT], EV_CreateWeldActorC, at.x + 10.0f, at.y, at.z + 10.0f, 0, 0, 0);
    EV_Wait(1);

    // 2.
    if (Task* bird = Ev0072B(kEv0072Bird)) EV_SetAngle(bird, 0, 0x4000, 0x4000);
    EV_SetGroundMode(Ev0072B(kEv0072Bird), 0);
    EV_SetShadowSize(Ev0072B(kEv0072Bird), 0.5f);
    // The third angle set above tips the bird over, and the very low speed holds it nearly still:
    // together they make it lie hurt.
    BirdB1(0.02f, 16);
    PlaceAt(Ev0072B(kSecond), 0.0f, -60.0f, 20.0f, 0x4000);
    EV_SetShadowSize(Ev0072B(kSecond), 0.01f);
    EV_SetGroundMode(Ev0072B(kSecond), 0);
    Second(1, 0.1f, kLoop);
    PlaceAt(Ev0072B(kFamilyP), -10.0f, 0.5f, 30.0f, 0xC000);
    PlaceAt(Ev0072B(kFamilyT), 10.0f, 0.5f, 30.0f, 0xC000);
    for (int32_t n : {kFamilyP, kFamilyT}) {
        EV_SetGroundMode(Ev0072B(n), 0);
        EV_SetShadowSize(Ev0072B(n), 0.5f);
    }
    FamilyP1(0.9f);
    Ev0072Mouth(lirra, "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa");
    SetBGM(kEv0072EventTheme);
    View(kEased, 0, {-20.0f, 10.0f, -20.0f}, {0.0f, 5.0f, 0.0f});
    View(kEased, 90, {-16.0f, 8.0f, -12.0f}, {0.0f, 5.0f, 5.0f});
    EV_CameraAimEntity(kEased, 0, lirra, 0.0f, 5.0f, 0.0f, 0);
    // This walk is not waited for. Shot 3 cancels whatever is left of it, since a move still
    // running would carry her away from her new place.
    WalkTo(lirra, 0.0f, 0.0f, 16.0f, 0.05f, 0.01f);
    EV_Wait(90);

    // 3.
    EV_CameraAimOff();
    EV_Wait(5);
    EV_ClearMove(lirra);
    PlaceAt(lirra, -3.0f, 0.0f, 17.0f, 0x2000);
    PlaceAt(Ev0072B(kFamilyP), -10.0f, 0.5f, 30.0f, 0xC000);
    PlaceAt(Ev0072B(kFamilyT), 10.0f, 0.5f, 30.0f, 0xC000);
    Ev0072Lirra(1, 30, 0.9f, kLoop, 16);
    // The two birds change places with no wait between the calls, so both moves fall in one frame.
    // From here to the fall in shot 7, the bird on screen is kSecond.
    PlaceAt(Ev0072B(kEv0072Bird), 0.0f, -60.0f, 20.0f, 0x4000);
    PlaceAt(Ev0072B(kSecond), 0.0f, 0.5f, 20.0f, 0x4000);
    View(kEased, 0, {8.0f, 6.0f, 8.0f}, {0.0f, 2.0f, 20.0f});
    View(kEased, 150, {6.0f, 5.0f, 10.0f}, {0.0f, 2.0f, 20.0f});
    Ev0072Mouth(lirra, "ACCCCCA0");
    SayOn(kEv0072Event, 991, 0);
    EV_Wait(90);
    EV_StopMouth(lirra);
    EV_Wait(60);

    // 4.
    EV_CameraPerspective(kEased, 130, 7282);
    // The slow change of perspective takes 130 frames and the waits in this shot give 1 + 80 + 50
    // = 131, so it is complete before the default view is put back.
    EV_Wait(1);
    View(kEased, 0, {4.0f, 4.0f, 14.0f}, {0.0f, 1.0f, 20.0f});
    Ev0072Mouth(lirra, "ACCC0");
    SayOn(kEv0072Event, 992, 1);
    EV_Wait(80);
    EV_StopMouth(lirra);
    EV_ClearActions(Ev0072B(kSecond));
    Second(2, 0.6f, kOnce);
    EV_Wait(50);
    EV_MsgClose();
    EV_CameraPerspective(kEased, 1, kDefaultView);
    EV_Wait(1);

    // 5. It tries its wings.
    EV_ClearActions(Ev0072B(kSecond));
    Second(3, 0.9f, kLoop);
    EV_Wait(1);
    PlaceAt(Ev0072B(kSecond), 0.0f, 1.0f, 20.0f, 0x4000);
    // The climb lasts 160 frames against waits of 30 + 60 + 80 = 170, so it is finished when shot
    // 6 orders the next one.
    MoveToOffset(Ev0072B(kSecond), 0.0f, 25.0f, 60.0f, 160);
    EV_LookOff(lirra);
    View(kEased, 0, {-15.0f, 8.0f, 0.0f}, {0.0f, 10.0f, 30.0f});
    View(kEased, 30, {-14.0f, 8.0f, 2.0f}, {0.0f, 12.0f, 35.0f});
    Ev0072Turn(lirra, 0x4000);
    PlaceAt(Ev0072B(kFamilyP), -10.0f, 0.5f, 30.0f, 0x4000);
    PlaceAt(Ev0072B(kFamilyT), 10.0f, 0.5f, 30.0f, 0x4000);
    FamilyP1(3.4f);
    Ev0072Lirra(2, 30, 1.0f, kLoop, 8);
    // Her look is tied to the second bird. It is turned off in shot 7, before that bird is freed.
    EV_LookAtEntity(lirra, Ev0072B(kSecond), 0.0f, 0.0f, 0.0f);
    EV_Wait(30);
    View(kEased, 35, {-13.0f, 9.0f, 4.0f}, {0.0f, 15.0f, 40.0f});
    EV_CameraTurn(kEased, 45, EV_CameraAngles().x, EV_CameraAngles().y, 0x500);
    EV_Wait(60);
    View(kEased, 0, {20.0f, 20.0f, 40.0f}, {0.0f, 20.0f, 50.0f});
    View(kEased, 80, {22.0f, 22.0f, 45.0f}, {0.0f, 22.0f, 55.0f});
    EV_Wait(80);

    // 6. It falls again.
    ViewOn(kLinear, 0, {20.0f, 28.0f, 50.0f}, Ev0072B(kSecond), 0.0f);
    // The camera is tied to the second bird here, and let go before the fall so that it does not
    // drop with it.
    EV_CameraFollow(Ev0072B(kSecond));
    MoveToOffset(Ev0072B(kSecond), 0.0f, 28.0f, 80.0f, 60);
    EV_Wait(75);
    EV_CameraFollowOff();
    StopBGM();
    // Fall and wait are both exactly 65 frames, so the cut comes as the bird lands. The landing
    // point, z 60, is where the first bird is put in shot 8.
    MoveTurnToOffset(Ev0072B(kSecond), 0.0f, 0.5f, 60.0f, 0x4000, 65);
    EV_Wait(65);

    // 7. She runs to it.
    View(kEased, 0, {-10.0f, 6.0f, 40.0f}, {0.0f, 2.0f, 60.0f});
    View(kEased, 10, {-10.0f, 6.0f, 42.0f}, {0.0f, 2.0f, 60.0f});
    Ev0072Mouth(lirra, "DC0");
    EV_Wait(20);
    EV_StopMouth(lirra);
    EV_LookOff(lirra);
    EV_Wait(20);
    SetLirraEntry(lirra, kEv0072Walk, 1.0f, kLoop, 1);
    EV_Wait(10);
    WalkTo(lirra, 0.0f, 0.0f, 55.0f, 0.4f, 0.06f);
    EV_Wait(10);
    // Just 10 frames of the run are shown. The cut then sets her at the run's own goal, so the
    // time she would need does not matter.
    PlaceAt(lirra, 0.0f, 0.0f, 55.0f, 0x4000);
    ViewOn(kEased, 0, {-12.0f, 7.0f, 45.0f}, lirra, 6.0f);
    EV_CameraAimEntity(kEased, 20, lirra, 0.0f, 6.0f, 0.0f, 0);
    View(kLinear, 40, {-12.0f, 7.0f, 47.0f}, {0.0f, 6.0f, 55.0f});
    EV_Wait(40);

    // 8. The bird back on its feet, the family round it.
    SetBGM(kHopeTheme);
    EV_CameraAimOff();
    EV_WaitMove(lirra);
    Ev0072Lirra(3, 30, 1.0f, kLoop, 8);
    View(kLinear, 70, {-14.0f, 8.0f, 48.0f}, {0.0f, 6.0f, 58.0f});
    EV_CameraTurn(kLinear, 70, EV_CameraAngles().x, EV_CameraAngles().y, 0xFD00);
    // The first bird takes over again on the next line, at the spot where this one fell. Its slot
    // in g_birds stays, so kSecond must not be used for actions or moves after this.
    EV_FreeObject(&g_birds[kSecond]);
    PlaceAt(Ev0072B(kEv0072Bird), 0.0f, 0.5f, 60.0f, 0x4000);
    // The bird starts on its path 40 frames before the family starts on theirs.
    EV_QueuePath(Ev0072B(kEv0072Bird), GetLirraStoryPath(StoryPathBirdHome), 0.075f, ScriptPathKeepPosition);
    BirdB1(1.0f, 16);
    EV_Wait(40);
    View(kLinear, 90, {-16.0f, 9.0f, 50.0f}, {0.0f, 8.0f, 60.0f});
    EV_CameraAimOff();
    EV_QueuePath(Ev0072B(kFamilyP), GetLirraStoryPath(StoryPathFamilyP), 0.09f, ScriptPathKeepPosition);
    EV_QueuePath(Ev0072B(kFamilyT), GetLirraStoryPath(StoryPathFamilyT), 0.09f, ScriptPathKeepPosition);
    EV_Wait(60);
    EV_Wait(35);
    // Nothing waits for the paths to finish: they are cut off after 95 frames for the family and
    // 135 for the bird. Clearing them leaves the birds free for the moves of shot 10.
    for (int32_t n : {kEv0072Bird, kFamilyP, kFamilyT})
        EV_ClearPaths(Ev0072B(n));
    EV_Wait(5);

    // 9.
    View(kEased, 0, {10.0f, 8.0f, 40.0f}, {0.0f, 5.0f, 55.0f});
    View(kLinear, 100, {12.0f, 8.0f, 42.0f}, {0.0f, 5.0f, 55.0f});
    EV_Wait(100);
    EV_CameraAimOff();
    EV_ResetCharacter(kLirra);
    PlaceAt(lirra, 0.0f, 0.0f, 55.0f, 0x4000);
    EV_Wait(1);
    View(kEased, 0, {-8.0f, 6.0f, 50.0f}, {0.0f, 5.0f, 58.0f});
    View(kLinear, 60, {-9.0f, 6.0f, 50.0f}, {0.0f, 5.0f, 58.0f});
    Ev0072Lirra(4, 30, 1.3f, kLoop, 8);
    EV_Wait(40);

    // 10. They fly from her and rise.
    FamilyFliesOff(4.0f, 75.0f, 36, 8.0f, 4.0f, 80.0f, 36);
    View(kLinear, 0, {-10.0f, 8.0f, 40.0f}, {0.0f, 8.0f, 75.0f});
    View(kLinear, 40, {-11.0f, 9.0f, 40.0f}, {0.0f, 10.0f, 75.0f});
    Ev0072Lirra(5, 80, 1.18f, kOnce, 4);
    Ev0072Lirra(6, 32, 1.18f, kLoop, 4, false);
    // With the 10 frames spent inside FamilyFliesOff this makes 36, the length of the bird's
    // flight, so it turns upward just as it arrives.
    EV_Wait(26);
    EV_StopEntityMovers(Ev0072B(kEv0072Bird));
    MoveBy(Ev0072B(kEv0072Bird), 0.0f, 20.0f, 0.0f, 33);
    // The family set off 10 frames later with the same 36-frame flight: 26 + 10 = 36, so the two
    // rise on their own arrival.
    EV_Wait(10);
    EV_StopEntityMovers(Ev0072B(kFamilyP));
    EV_StopEntityMovers(Ev0072B(kFamilyT));
    MoveBy(Ev0072B(kFamilyP), 0.0f, 20.0f, 0.0f, 34);
    MoveBy(Ev0072B(kFamilyT), 0.0f, 20.0f, 0.0f, 34);
    EV_Wait(50);

    // 11. They come down to her.
    View(kLinear, 0, {-12.0f, 7.0f, 45.0f}, {0.0f, 6.0f, 58.0f});
    View(kLinear, 60, {-12.0f, 7.0f, 47.0f}, {0.0f, 6.0f, 58.0f});
    // Earlier moves are cancelled first, so that they cannot pull the birds away from their new
    // places high above her.
    StopBirds();
    PlaceAt(Ev0072B(kFamilyP), -8.0f, 100.0f, 60.0f, 0xC000);
    PlaceAt(Ev0072B(kFamilyT), 8.0f, 100.0f, 60.0f, 0xC000);
    PlaceAt(Ev0072B(kEv0072Bird), 0.0f, 100.0f, 60.0f, 0xC000);
    // The bird needs 55 frames to come down and the family 52, so all three are hovering by her
    // well within the wait of 100.
    MoveToOffset(Ev0072B(kEv0072Bird), 0.0f, 8.0f, 60.0f, 55);
    EV_ClearActions(Ev0072B(kEv0072Bird));
    BirdB1(1.0f, 1);
    Ev0072Mouth(lirra, "GCDC");
    SayOn(kEv0072Event, 993, 2);
    Ev0072Turn(Ev0072B(kFamilyP), 0xC000);
    Ev0072Turn(Ev0072B(kFamilyT), 0xC000);
    MoveToOffset(Ev0072B(kFamilyP), -6.0f, 10.0f, 62.0f, 52);
    MoveToOffset(Ev0072B(kFamilyT), 6.0f, 10.0f, 62.0f, 52);
    EV_Wait(100);
    EV_StopMouth(lirra);
    View(kLinear, 60, {-14.0f, 8.0f, 48.0f}, {0.0f, 7.0f, 60.0f});
    Ev0072Mouth(lirra, "GCDCDCCCDCCD");
    SayOn(kEv0072Event, 994, 3);
    EV_Wait(100);
    EV_StopMouth(lirra);
    EV_MsgClose();

    // 12. The family rises together.
    EV_CameraAimEntity(kEased, 60, lirra, 0.0f, 5.0f, 0.0f, 0);
    View(kEased, 160, {-18.0f, 10.0f, 40.0f}, {0.0f, 20.0f, 60.0f});
    StopBirds();
    EV_Wait(20);
    Ev0072Lirra(7, 30, 1.3f, kOnce, 8);
    // Queued behind the one-time action 7, so its loop begins when that ends.
    Ev0072Lirra(8, 32, 1.3f, kLoop, 8, false);
    FamilyFliesOff(80.0f, 120.0f, 145, 10.0f, 82.0f, 125.0f, 140);
    // The family's 140 frames are over here, and so are the bird's 145, which began 10 frames
    // earlier.
    EV_Wait(145);
    EV_CameraAimOff();
    View(kEased, 0, {0.0f, 10.0f, 30.0f}, {0.0f, 60.0f, 110.0f});
    View(kLinear, 90, {0.0f, 12.0f, 32.0f}, {0.0f, 70.0f, 120.0f});
    EV_Wait(90);
    View(kLinear, 70, {0.0f, 14.0f, 34.0f}, {0.0f, 80.0f, 130.0f});
    EV_Wait(70);
    View(kLinear, 50, {0.0f, 15.0f, 36.0f}, {0.0f, 80.0f, 130.0f});
    EV_Wait(50);
    View(kEased, 0, {-10.0f, 8.0f, 45.0f}, {0.0f, 6.0f, 58.0f});
    View(kEased, 40, {-11.0f, 8.0f, 46.0f}, {0.0f, 6.0f, 58.0f});
    EV_Wait(38);

    // 13. Away together.
    EV_ResetCharacter(kLirra);
    PlaceAt(lirra, 0.0f, 0.0f, 55.0f, 0x4000);
    // The 280 frames run through the waits of 170 and 120, so the birds are still leaving while
    // she changes from action 3 to 9.
    MoveTurnToOffset(Ev0072B(kEv0072Bird), 0.0f, 200.0f, 400.0f, 0x4000, 280);
    MoveTurnToOffset(Ev0072B(kFamilyP), -12.0f, 202.0f, 405.0f, 0x4000, 280);
    MoveTurnToOffset(Ev0072B(kFamilyT), 12.0f, 202.0f, 405.0f, 0x4000, 280);
    View(kEased, 0, {0.0f, 6.0f, 45.0f}, {0.0f, 40.0f, 120.0f});
    View(kEased, 160, {0.0f, 7.0f, 46.0f}, {0.0f, 60.0f, 200.0f});
    Ev0072Lirra(3, 30, 0.9f, kLoop, 4);
    EV_Wait(170);
    Ev0072Lirra(9, 32, 0.9f, kLoop, 4);
    EV_Wait(120);

    // 14. Her resolve.
    ViewOn(kEased, 0, {6.0f, 7.0f, 65.0f}, lirra, 6.0f);
    // Adds 0x400 to the current y angle and turns slowly over 130 frames, while her line plays.
    EV_CameraTurn(kEased, 130, EV_CameraAngles().x, EV_CameraAngles().y + 0x400, 0);
    Ev0072Mouth(lirra, "ACCC");
    SayOn(kEv0072Event, 995, 4);
    EV_WaitVoice();
    EV_StopMouth(lirra);
    EV_MsgClose();
    EV_Wait(90);
    View(kEased, 90, {8.0f, 7.0f, 68.0f}, {0.0f, 6.0f, 55.0f});
    Ev0072Mouth(lirra, "ACGCDCGGDCC");
    EV_PlayVoice(996);
    EV_ShowMsgWait(80, LirraLine(kEv0072Event, 5));
    EV_WaitVoice();
    EV_StopMouth(lirra);
    EV_MsgClose();
    EV_Wait(30);

    // 15. A black beat, and another spot.
    Ev0072FadeStep(0.02f);
    // At 0.02 a frame, going from clear to black takes 50 frames, so the picture is dark well
    // before her actions are cleared.
    EV_Wait(70);
    EV_ClearActions(lirra);
    EV_Wait(10);
    // The step back to clear, her new place, the music and the view are all set without a wait
    // between them, so the jump happens behind the black. At 0.03 a frame it lifts in about 34
    // frames.
    Ev0072FadeStep(-0.03f);
    EV_LookOff(lirra);
    SetBGM(kEv0072LirraTheme);
    PlaceAt(lirra, 20.0f, 0.0f, 0.0f, 0x4000);
    View(kEased, 0, {30.0f, 8.0f, -20.0f}, {20.0f, 5.0f, 0.0f});
    View(kEased, 60, {32.0f, 8.0f, -18.0f}, {20.0f, 5.0f, 0.0f});
    EV_Wait(60);

    // 16.
    SetLirraEntry(lirra, kStride, 0.8f, kLoop, 0);
    EV_Wait(2);
    // The walk runs under two voiced lines and is cancelled when the second ends. Shot 17 then
    // puts her at its goal, so a longer or shorter voice does not change where she stands.
    WalkTo(lirra, 20.0f, 0.0f, 20.0f, 0.4f, 0.02f);
    View(kEased, 40, {34.0f, 8.0f, -15.0f}, {20.0f, 5.0f, 5.0f});
    EV_CameraAimEntity(kEased, 20, lirra, 0.0f, 5.0f, 0.0f, 0);
    Ev0072Mouth(lirra, "ACGCDCGGDDGCCC");
    SayOn(kEv0072Event, 997, 6);
    EV_WaitVoice();
    EV_CameraAimOff();
    View(kEased, 0, {10.0f, 6.0f, 10.0f}, {20.0f, 5.0f, 15.0f});
    View(kEased, 150, {8.0f, 6.0f, 12.0f}, {20.0f, 5.0f, 18.0f});
    Ev0072Mouth(lirra, "ACGCDCGGDDGCCC");
    EV_PlayVoice(998);
    EV_ShowMsgWait(120, LirraLine(kEv0072Event, 7));
    EV_CameraFollowOff();
    EV_WaitVoice();
    EV_StopMouth(lirra);
    EV_ClearMove(lirra);
    EV_Wait(1);

    // 17.
    EV_ClearActions(lirra);
    PlaceAt(lirra, 20.0f, 0.0f, 20.0f, 0x4000);
    EV_Wait(1);
    Ev0072Turn(lirra, 0xC000);
    View(kEased, 0, {20.0f, 7.0f, 35.0f}, {20.0f, 6.0f, 20.0f});
    View(kLinear, 30, {20.0f, 7.0f, 34.0f}, {20.0f, 6.0f, 20.0f});
    Ev0072Mouth(lirra, "APPPPPPPPbbbDGCCC");
    SayOn(kEv0072Event, 999, 8);
    EV_Wait(10);
    SetLirraEntry(lirra, kWave, 0.6f, kOnce, 16);
    EV_Wait(20);
    View(kLinear, 15, {20.0f, 7.0f, 33.0f}, {20.0f, 6.0f, 20.0f});
    EV_Wait(15);
    View(kLinear, 100, {22.0f, 9.0f, 36.0f}, {20.0f, 6.0f, 20.0f});
    EV_CameraTurn(kLinear, 100, EV_CameraAngles().x, EV_CameraAngles().y, 0x800);
    EV_Wait(15);
    // At least 60 frames have passed since the line began; this holds the shot for whatever is
    // left of the voice.
    EV_WaitVoice();
    EV_MsgClose();

    // 18.
    Destroy(&g_ev0072Fade);
    // The old overlay is destroyed first because the handle can hold one task. This one begins at
    // 0.4 and gains 1/60 a frame, so the missing 0.6 takes 36 frames of the 90 waited.
    g_ev0072Fade = MakeTaskHandle(EV_CreateFade(1.0f / 60.0f, 0.4f, 0.0f, 0.0f, 0.0f));
    EV_Wait(90);
    // Comes last, when the picture is already black; the overlay stays up until End destroys it.
    SetPresentSkipCount(kEv0072PresentSkip);
}

// Works through the handles, so it can follow Play from any shot. The loop also covers kSecond,
// which a full run has already freed in shot 8.
void Ev0072End() {
    EV_CameraEnd();
    EV_StopMovers();
    EV_StopVoice();
    EV_ClearAllControls(EV_GetCharacter(kLirra));
    EV_FreeSoundSlots();
    for (TaskHandle& b : g_birds)
        EV_FreeObject(&b);
    Destroy(&g_ev0072Fade);
}

} // namespace

void ev0072_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev0072Play();
    else if (phase == kEventPhaseEnd)
        Ev0072End();
}

// Refuses negative numbers and 4 upward, which would index outside g_birds.
Task* ev0072_GetBird(int32_t n) {
    return n >= 0 && n < kBirds ? Ev0072B(n) : nullptr;
}

// Without this declaration the const header would have internal linkage and could not be linked to
// from other source files.
extern const EventHeader Ev0072Header;
const EventHeader Ev0072Header = {ev0072_Main, kEv0072Texlists};
