// Event 0x0C7, the end of Q408's story: the wrecked Q-407 crashes down and a bird comes out of it; the
// damaged Q408 walks to the bird while memories flash; his last motions play, light rays rise where he
// stands and a second bird comes into view; the two birds fly off together and the picture fades to
// black. The players' controls stay off.
#include "content/storyendart.h"
#include "event/event.h"
#include "event/eventblackout.h"
#include "event/eventexplosion.h"
#include "event/eventmover.h"
#include "event/eventoverlay.h"
#include "event/eventparticles.h"
#include "event/eventprops.h"
#include "event/eventspecialactors.h"
#include "event/scripts/q408script.h"
#include "music.h"
#include "objects/spriteeffects.h"
#include "render/Renderer.h"
#include "sebank.h"
#include "task.h"
#include "taskhandle.h"

namespace {

// Plays a long cutscene as one run of moves, motions, shots and frame waits, with its places
// worked out from where the player stands at the start. The actors are made up front and parked
// below the scene, then brought on when their shot comes. Objects, fades, smoke and spheres sit in
// global handles that Play empties first and End frees. Moves and waits are separate numbers, so
// changing one wait shifts the positions read later and can start a move before the last one is
// over.
constexpr int32_t kEv00C7SeRow = 109;
constexpr int32_t kWreckTheme = 27, kEndTheme = 38;
constexpr int32_t kEv00C7LongSound = 1800;
constexpr int32_t kEv00C7PresentSkip = 5;
constexpr int32_t kFades = 5;
constexpr VECTOR kEv00C7Wreck = {40.0f, 0.0f, -60.0f};
constexpr uint32_t kWhite[2] = {0xFFFFFFFFu, 0xFFFFFFFFu};

TaskHandle g_ev00C7Picture;
TaskHandle g_fades[kFades];
TaskHandle g_wreck;
TaskHandle g_bird1, g_spare, g_bird2;
TaskHandle g_ev00C7Smoke[2];
TaskHandle g_spheres[2];

Task* Wreck() {
    return EV_ObjectOf(&g_wreck);
}

Task* Ev00C7Bird() {
    return EV_ObjectOf(&g_bird1);
}

// Overwrites the handle without killing what it held, so each fade in Play has an index of its
// own: 0 and 1 for the white flashes, 2 and 3 for the memories, 4 for the closing black. n must be
// below kFades.
void Ev00C7Fade(int32_t n, float step, float alpha, float shade) {
    g_fades[n] = MakeTaskHandle(EV_CreateFade(step, alpha, shade, shade, shade));
}

// Starts from where the entity is now, so its last move should be over; called too early, it would
// set off from a point part way and end off the mark. The wreck's drop shows the pattern: a move
// of 8 frames, then a wait of 8.
void Ev00C7MoveBy(Task* entity, float x, float y, float z, int32_t frames) {
    const VECTOR p = Where(entity);
    EV_MoveEntity(entity, p.x, p.y, p.z, p.x + x, p.y + y, p.z + z, frames);
}

// A memory flash: the picture up and down under scan lines and static, a black fade holding behind it.
void MemoryFlash(int32_t fade, int32_t noise, bool stopMusic) {
    // The whole flash takes 55 frames (3 + 17 + 4 + 31), or 86 with stopMusic (3 + 17 + 1 + 65).
    // Play's timing counts on these lengths.
    Task* picture = WordTask(g_ev00C7Picture);
    EV_SetScreenSpriteAlpha(picture, 1.0f, 5);
    Ev00C7Fade(fade, 0.25f, 0.1f, 0.0f);
    EV_SetFadeDepth(WordTask(g_fades[fade]), -1.3f);
    // Moves the picture from the -1.14 it was created with to the other side of the fade's -1.3,
    // which puts the black behind it.
    EV_SetScreenSpriteDepth(picture, -1.4f);
    EV_CreateScanlines(128, 0, 80, 85, 5);
    EV_BlackoutOverlayNoise(noise, 255);
    EV_Wait(3);
    // 0.1 plus three steps of 0.25 brings the black to 0.85; a step of 0 holds it there.
    EV_SetFadeStep(WordTask(g_fades[fade]), 0.0f);
    EV_Wait(17);
    if (stopMusic) {
        // This branch clears the black before the picture and returns just as the picture starts
        // down. It leaves the scan lines on, so the caller has to delete them.
        EV_SetFadeStep(WordTask(g_fades[fade]), -1.0f);
        EV_Wait(1);
        StopBGM();
        EV_Wait(65);
        EV_SetScreenSpriteAlpha(picture, 0.0f, 5);
        return;
    }
    EV_SetScreenSpriteAlpha(picture, 0.0f, 5);
    EV_Wait(4);
    EV_DeleteScanlines();
    EV_SetFadeStep(WordTask(g_fades[fade]), -1.0f);
    EV_Wait(31);
}

void Ev00C7Play() {
    g_ev00C7Picture = TaskHandle{};
    for (TaskHandle& f : g_fades)
        f = TaskHandle{};
    g_wreck = g_bird1 = g_spare = g_bird2 = TaskHandle{};
    g_ev00C7Smoke[0] = g_ev00C7Smoke[1] = g_spheres[0] = g_spheres[1] = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(0);
    LoadSEBank(kEv00C7SeRow);
    EV_AllocSoundSlots(5);
    Task* player = EV_GetCharacter(0);
    // Read before anything moves him. The wreck's place comes from it, and through the wreck most
    // of the first half's shots, so the scene plays wherever he happens to stand.
    const VECTOR at = Where(player);
    const VECTOR wreck = Offset(at, kEv00C7Wreck.x, kEv00C7Wreck.y, kEv00C7Wreck.z);
    Task* picture = EV_CreateScreenSprite(GetMemorySpriteC7(), 0);
    g_ev00C7Picture = MakeTaskHandle(picture);
    EV_SetScreenSpriteDepth(picture, -1.14f);
    EV_SetScreenSpriteAlpha(picture, 0.0f, 0);
    // Both spheres are made now but set to SphereRunning much later: the first after the light
    // rays at the wreck, the second after the rays near the end.
    g_spheres[0] = MakeTaskHandle(EV_CreateSphereEffect(wreck.x, wreck.y, wreck.z, 290, 2.0f, 380.0f));
    g_spheres[1] = MakeTaskHandle(EV_CreateSphereEffect(at.x, at.y, at.z, 550, 2.0f, 350.0f));
    EV_CameraPerspective(1, 1, 12743);
    // Each row is alpha, red, green, blue: the first smoke is thin and mid grey, the second denser
    // and darker.
    constexpr float kSmokeColours[2][4] = {{0.2f, 0.5f, 0.5f, 0.5f}, {0.5f, 0.3f, 0.3f, 0.3f}};
    for (int32_t n = 0; n < 2; ++n) {
        if (WordTask(g_ev00C7Smoke[n]) != nullptr) continue;
        g_ev00C7Smoke[n] = MakeTaskHandle(EV_CreateSmokeEmitter());
        if (SpriteEffectParams* p = EV_SmokeEmitterParams(WordTask(g_ev00C7Smoke[n]))) {
            p->alpha = kSmokeColours[n][0];
            p->red = kSmokeColours[n][1];
            p->green = kSmokeColours[n][2];
            p->blue = kSmokeColours[n][3];
        }
    }
    EV_CreateBlackoutOverlayIdle();
    EV_SetPosition(player, at.x, at.y, at.z);
    EV_SetAngle(player, 791, 42528, 0);
    EV_ResetCharacter(0);
    EV_ClearActions(player);
    QueueEntry(player, 2, 0.4f, 1, 8);
    // 500 below him keeps the birds out of the shots until each one is given its place. Their
    // motions can be started while they wait here.
    const VECTOR parked = Offset(at, 0.0f, -500.0f, 0.0f);
    EV_CreateObjectFunc(&g_bird1, EV_CreateWeldActorB, parked.x, parked.y, parked.z, 0, 0, 0);
    EV_CreateObjectFunc(&g_spare, EV_CreateWeldActorA, parked.x, parked.y, parked.z, 0, 0, 0);
    EV_CreateObjectFunc(&g_bird2, EV_CreateWeldActorC, parked.x, parked.y, parked.z, 0, 0, 0);
    for (TaskHandle* h : {&g_bird1, &g_spare, &g_bird2}) {
        Task* t = EV_ObjectOf(h);
        Place(t, parked.x, parked.y, parked.z, 8192);
        EV_SetGroundMode(t, 0);
    }
    EV_CreateObject(&g_wreck, wreck.x, wreck.y, wreck.z, 464, 8443, 651);
    EV_Wait(1);

    // The wreck comes down.
    Task* q407 = Wreck();
    EV_SetGroundMode(q407, 0);
    // The wreck was created at its resting height; this lifts it 50, the height the fall starts
    // from.
    EV_SetPosition(q407, wreck.x, wreck.y + 50.0f, wreck.z);
    EV_SetAngle(q407, 464, 9248, 651);
    SetEndAct(Ev00C7Bird(), EndAct::kWingT60, 1.0f, 0, 0);
    EV_SetAngle(player, 791, 42528, 0);
    const VECTOR wreckHigh = Offset(wreck, 0.0f, 50.0f, 0.0f);
    CameraAt(1, 0, Offset(wreckHigh, 40.0f, -20.0f, 60.0f), wreckHigh, 1536);
    CameraAt(0, 90, Offset(wreckHigh, 30.0f, -15.0f, 50.0f), wreckHigh);
    EV_Wait(30);

    EV_PlaySE(810, -50, 0, 0);
    SetEndAct(q407, EndAct::kP29, 1.3f, 0, 0);
    EV_Wait(20);
    QueueEndAct(q407, EndAct::kP29, 0.9f, 1, 0);
    EV_Wait(30);
    QueueEndAct(q407, EndAct::kP59, 0.4f, 1, 8);
    EV_Wait(10);
    CameraAt(0, 120, Offset(wreckHigh, 20.0f, -30.0f, 40.0f), wreckHigh, 1792);
    EV_Wait(90);

    // The fall in steps, as heights above the wreck point: 50 down to 38 here, then 28.3 down to
    // 9.7, a bounce up to 12.7 and back to 11.7. This move has 17 frames and the wait is 20, so
    // the next one starts from a settled spot.
    EV_MoveTurnEntity(q407, wreckHigh.x, wreckHigh.y, wreckHigh.z, wreckHigh.x, wreckHigh.y - 12.0f,
                      wreckHigh.z, 464, 9248, 651, 36864, 36864, 57344, 17);
    EV_Wait(20);
    Ev00C7MoveBy(q407, 0.0f, -28.3f, 0.0f, 8);
    EV_Wait(8);
    EV_PlaySE(827, 0, 0, 0);
    Ev00C7MoveBy(q407, 0.0f, 3.0f, 0.0f, 2);
    // The shake turns to +512, then -256, then back to these saved angles. Each turn is worked out
    // from the saved values, so the jolts don't add up and the camera ends where it began.
    const ANGLE3 cam = EV_CameraAngles();
    EV_CameraTurn(0, 1, cam.x + 512, cam.y, cam.z);
    EV_Wait(2);
    Ev00C7MoveBy(q407, 0.0f, -1.0f, 0.0f, 1);
    EV_CameraTurn(0, 1, cam.x - 256, cam.y, cam.z);
    EV_Wait(1);
    EV_CameraTurn(0, 1, cam.x, cam.y, cam.z);
    SetEndAct(q407, EndAct::kP29, 1.0f, 0, 8);
    QueueEndAct(q407, EndAct::kP59, 0.4f, 1, 8);
    EV_Wait(70);

    // Q408 walks to the wreck.
    EV_CameraMove(0, 50, at.x + 20.0f, at.y + 12.0f, at.z + 20.0f);
    SetEndAct(player, EndAct::kQ30e, 0.65f, 1, 0);
    // A long sound goes in a slot so that it can be stopped by hand. Play stops each one it
    // starts: slot 0 at the wreck music, slot 1 after each of its two uses, slot 3 near the second
    // white flash.
    EV_PlaySoundSlot(0, 827, kEv00C7LongSound);
    const VECTOR beside = Offset(wreck, -12.0f, 0.0f, 12.0f);
    // Nothing waits for him to arrive: the shots below run on frame counts while he walks, and
    // EV_ClearMove ends the walk.
    EV_MoveToPointEx(player, beside.x, beside.y, beside.z, 0.58f, 0.6f);
    EV_Wait(50);
    EV_CameraPerspective(0, 66, 10923);
    // The eye is set from his starting point, the target from where 50 frames of walking have
    // brought him.
    CameraAt(0, 0, Offset(at, 20.0f, 12.0f, 20.0f), Offset(Where(player), 0.0f, 8.0f, 0.0f));
    EV_Wait(1);
    EV_CameraFollow(player);
    EV_Wait(70);

    // The start angles are the end angles of the fall written as signed numbers: -28672 + 65536 is
    // 36864, and -8192 + 65536 is 57344. The turn therefore begins at the angle the wreck already
    // has.
    EV_MoveTurnEntity(q407, wreck.x, wreck.y, wreck.z, wreck.x, wreck.y, wreck.z, -28672, 36864, -8192, 464,
                      7424, 651, 10);
    SetEndAct(q407, EndAct::kP90, 1.0f, 0, 0);
    EV_Wait(44);

    EV_PlaySE(1335, 0, 0, 0);
    EV_StopSoundSlot(0);
    SetBGM(kWreckTheme);
    for (TaskHandle& s : g_ev00C7Smoke)
        EV_SetPosition(WordTask(s), wreck.x, wreck.y + 4.0f, wreck.z);
    // With a task given, the three numbers are an offset from it; the later call with a null task
    // passes a point in the world.
    EV_AttachEffect(player, 0, -4.0f, 15.0f, 4.0f, GetEndingGlint());
    EV_SetEffectScale(2, 0.8f, 0.8f);
    // Ends a walk that may still be under way, so that it doesn't pull against the slide that
    // follows.
    EV_ClearMove(player);
    EV_ClearActions(player);
    SetEndAct(player, EndAct::kQ160a, 0.8f, 0, 0);
    EV_Wait(2);

    // The slide's 35 frames are covered by the two waits, 16 and 19, with the glint removed
    // between them.
    Ev00C7MoveBy(player, -6.0f, 0.0f, -6.0f, 35);
    EV_CameraFollowOff();
    EV_CameraPerspective(1, 1, 12561);
    CameraAt(0, 0, Offset(wreck, -30.0f, 14.0f, 30.0f), Offset(wreck, 0.0f, 6.0f, 0.0f));
    EV_Wait(16);
    EV_DeleteEffectSlot(0);
    EV_Wait(19);

    EV_AttachEffect(nullptr, 1, wreck.x, wreck.y + 6.0f, wreck.z, GetEndingGlint());
    SmokeRate(WordTask(g_ev00C7Smoke[0]), 3);
    SmokeRate(WordTask(g_ev00C7Smoke[1]), 4);
    // Given the same numbers as the other turns, as 16-bit angles.
    EV_MoveTurnEntity(q407, wreck.x, wreck.y, wreck.z, wreck.x, wreck.y, wreck.z, 464, 9248, 651, 464, 9504,
                      651, 60);
    QueueEndAct(q407, EndAct::kP29, 0.7f, 1, 18);
    CameraAt(0, 100, Offset(wreck, -24.0f, 12.0f, 26.0f), Offset(wreck, 0.0f, 6.0f, 0.0f));
    EV_WaitActions(player);

    EV_CreateLightRays(wreck.x, wreck.y, wreck.z, 2, 20, 0.3f, 2.0f, kWhite, 0);
    EV_DeleteEffectSlot(1);
    SetEndAct(player, EndAct::kQ40c, 1.0f, 1, 12);
    EV_Wait(10);
    CameraAt(0, 60, Offset(wreck, -20.0f, 10.0f, 22.0f), Offset(wreck, 0.0f, 8.0f, 0.0f));
    Task* bird = Ev00C7Bird();
    // The bird is still parked below, so its wings are already beating when it comes into view.
    EV_ClearActions(bird);
    QueueEndAct(bird, EndAct::kWingT60, 1.2f, 0, 0);
    QueueEndAct(bird, EndAct::kWingT30, 1.0f, 1, 8);
    EV_Wait(40);

    for (TaskHandle& s : g_ev00C7Smoke)
        EV_SetPosition(WordTask(s), 0.0f, 0.0f, 0.0f);
    EV_SetTaskWorkMode(WordTask(g_spheres[0]), SphereRunning);
    EV_Wait(52);

    // The bird comes out of the wreck.
    EV_PlaySoundSlot(1, 827, kEv00C7LongSound);
    SetEndAct(player, EndAct::kQ30d, 0.3f, 0, 16);
    EV_Wait(25);
    // q407 points at the object freed here and must not be used from this line on.
    EV_FreeObject(&g_wreck);
    const VECTOR out = Offset(wreck, 0.0f, 10.0f, 0.0f);
    // The start is written out instead of read from the bird, which takes it straight from its
    // parking place into the wreck.
    EV_MoveEntity(bird, wreck.x, wreck.y, wreck.z, out.x, out.y, out.z, 55);
    EV_WaitActions(player);

    const VECTOR q = Where(player);
    // Keeps his position and changes only his facing, which is why the position is read first.
    Place(player, q.x, q.y, q.z, 8704);
    SetEndAct(player, EndAct::kQ40c, 1.0f, 1, 0);
    CameraAt(0, 50, Offset(q, 16.0f, 10.0f, 16.0f), Offset(q, 0.0f, 8.0f, 0.0f), 256);
    EV_DeleteLightRays();
    EV_Wait(20);
    QueueEndAct(player, EndAct::kQ32, 0.6f, 1, 6);
    EV_Wait(30);

    EV_CameraFollow(player);
    Ev00C7MoveBy(bird, 0.0f, 20.0f, 0.0f, 60);
    // The smoke was sent to the origin when the wreck was done with it; now both emitters travel
    // with him at these offsets until they are killed after the second memory.
    EV_CarryEntity(WordTask(g_ev00C7Smoke[0]), -6.0f, 20.0f, 0.0f, 9999, player);
    EV_CarryEntity(WordTask(g_ev00C7Smoke[1]), 6.0f, 10.0f, 3.0f, 9999, player);
    const VECTOR on = Offset(q, 10.0f, 0.0f, 10.0f);
    EV_MoveToPointEx(player, on.x, on.y, on.z, 0.3f, 0.2f);
    EV_Wait(80);
    const VECTOR down = Offset(on, 0.0f, 8.0f, 0.0f);
    const VECTOR b = Where(bird);
    // The bird comes down to 8 above the point he is walking to, but it is the walk that is waited
    // for. Placing the bird below settles it at that height, 3 to the side, however long he took.
    EV_MoveEntity(bird, b.x, b.y, b.z, down.x, down.y, down.z, 60);
    EV_WaitMove(player);

    EV_StopSoundSlot(1);
    SetEndAct(player, EndAct::kQ40b, 0.5f, 0, 4);
    QueueEndAct(player, EndAct::kQ40b, 0.1f, 1, 0);
    EV_Wait(40);
    CameraAt(0, 60, Offset(on, -14.0f, 10.0f, 14.0f), Offset(on, 0.0f, 8.0f, 0.0f), 256);
    EV_Wait(10);
    KillWord(g_spheres[0]);
    Place(bird, on.x + 3.0f, on.y + 8.0f, on.z, 40960);
    SetEndAct(bird, EndAct::kWingT30, 1.0f, 1, 8);
    EV_Wait(55);

    EV_CameraFollowOff();
    CameraAt(1, 20, Offset(on, -12.0f, 9.0f, 12.0f), Offset(on, 0.0f, 8.0f, 0.0f));
    EV_Wait(20);
    EV_CameraMove(0, 80, on.x - 10.0f, on.y + 8.0f, on.z + 10.0f);
    EV_Wait(80);
    EV_ClearActions(player);
    SetEndAct(player, EndAct::kQ40b, 0.4f, 1, 0);
    CameraAt(0, 0, Offset(on, 12.0f, 6.0f, -12.0f), Offset(on, 0.0f, 8.0f, 0.0f));
    EV_CameraMove(0, 80, on.x + 10.0f, on.y + 6.0f, on.z - 10.0f);
    EV_Wait(80);
    CameraAt(0, 0, Offset(on, 0.0f, 14.0f, 18.0f), Offset(on, 0.0f, 8.0f, 0.0f));
    EV_CameraMove(0, 55, on.x, on.y + 12.0f, on.z + 14.0f);
    EV_Wait(55);
    CameraAt(0, 0, Offset(on, -16.0f, 10.0f, 4.0f), Offset(on, 0.0f, 8.0f, 0.0f));
    EV_Wait(40);

    SetEndAct(player, EndAct::kQ32, 0.5f, 1, 4);
    EV_PlaySoundSlot(1, 827, kEv00C7LongSound);
    EV_Wait(15);
    CameraAt(0, 60, Offset(on, -20.0f, 12.0f, 10.0f), Offset(on, 0.0f, 8.0f, 0.0f));
    EV_Wait(20);
    EV_SetAngle(bird, 0, 4096, 0);
    Ev00C7MoveBy(bird, 40.0f, 10.0f, -20.0f, 150);
    EV_Wait(20);
    EV_MoveTurnEntity(player, on.x, on.y, on.z, on.x, on.y, on.z, 0, 5376, 0, 0, 0, 0, 180);
    EV_Wait(130);

    // Cuts off his 180-frame turn after 130. The bird's 150-frame move has just run out (20 +
    // 130), so its next one can start from there.
    EV_StopMovers();
    EV_StopSoundSlot(1);
    EV_Wait(1);
    EV_SetAngle(bird, 0, 4096, 0);
    Ev00C7MoveBy(bird, 40.0f, 20.0f, -40.0f, 150);
    Place(player, on.x, on.y, on.z, 8192);
    CameraAt(0, 0, Offset(on, 20.0f, 8.0f, 20.0f), Offset(on, 0.0f, 8.0f, 0.0f), 256);
    CameraAt(0, 400, Offset(on, 30.0f, 14.0f, 30.0f), Offset(on, 0.0f, 8.0f, 0.0f));
    EV_PlaySoundSlot(3, 827, kEv00C7LongSound);
    // Moves him 10 in x and z over 360 frames, with the same angle at both ends. 394 frames are
    // waited before feet is read, so he has reached mid by then and the closing shots are built on
    // that spot.
    EV_MoveTurnEntity(player, on.x, on.y, on.z, on.x + 10.0f, on.y, on.z + 10.0f, 0, 8192, 0, 0, 8192, 0,
                      360);
    EV_Wait(50);

    // 0.1 plus three steps of 1/3 passes 1, so the white is full within the 5 frames waited before
    // its step is reversed.
    Ev00C7Fade(0, 1.0f / 3.0f, 0.1f, 1.0f);
    EV_Wait(5);
    EV_SetFadeStep(WordTask(g_fades[0]), -1.0f / 3.0f);
    EV_Wait(40);

    EV_PlaySE(1333, 0, 0, 0);
    MemoryFlash(2, 20, false);

    // The bird's 150-frame move ends just here: 50 + 5 + 40, plus the 55 of the memory flash. With
    // less waiting in between, the path would be queued while that move still runs.
    EV_QueuePath(bird, GetEndPath(EndPath::kBirdCircle), 0.2f, 0);
    const VECTOR mid = Offset(on, 10.0f, 0.0f, 10.0f);
    CameraAt(1, 0, Offset(mid, 24.0f, 10.0f, 24.0f), Offset(mid, 0.0f, 20.0f, 0.0f), 256);
    EV_Wait(56);
    CameraAt(1, 0, Offset(mid, -24.0f, 10.0f, 24.0f), Offset(mid, 0.0f, 20.0f, 0.0f));
    CameraAt(0, 194, Offset(mid, -30.0f, 14.0f, 30.0f), Offset(mid, 0.0f, 20.0f, 0.0f));
    EV_Wait(30);

    Ev00C7Fade(1, 1.0f / 3.0f, 0.1f, 1.0f);
    EV_Wait(5);
    EV_SetFadeStep(WordTask(g_fades[1]), -1.0f / 3.0f);
    EV_Wait(10);
    CameraAt(1, 0, Offset(mid, 14.0f, 8.0f, -14.0f), Offset(mid, 0.0f, 8.0f, 0.0f));
    EV_Wait(53);
    CameraAt(1, 0, Offset(mid, 18.0f, 10.0f, 18.0f), Offset(mid, 0.0f, 8.0f, 0.0f));
    CameraAt(0, 80, Offset(mid, 14.0f, 9.0f, 14.0f), Offset(mid, 0.0f, 8.0f, 0.0f));
    // Flashes a second time by turning the step of fade 1 round, so its task is kept after the
    // first flash instead of being killed.
    EV_SetFadeStep(WordTask(g_fades[1]), 1.0f / 3.0f);
    EV_Wait(5);
    EV_SetFadeStep(WordTask(g_fades[1]), -1.0f / 3.0f);
    SetEndAct(player, EndAct::kQ32, 2.5f, 1, 5);
    EV_Wait(35);
    EV_StopSoundSlot(3);
    SetEndAct(player, EndAct::kQ40b, 0.1f, 1, 5);
    EV_Wait(50);

    const VECTOR feet = Where(player);
    CameraAt(0, 100, Offset(feet, 16.0f, 8.0f, 16.0f), Offset(feet, 0.0f, 6.0f, 0.0f));
    EV_CreateEffectCluster(feet.x, feet.y, feet.z, 4);
    EV_Wait(100);

    MemoryFlash(3, 21, true);
    for (TaskHandle& s : g_ev00C7Smoke)
        KillWord(s);
    // Needed because MemoryFlash leaves the scan lines on when it stops the music.
    EV_DeleteScanlines();

    // His last motions.
    EV_ClearActions(player);
    QueueEndAct(player, EndAct::kQ160b, 1.0f, 0, 0);
    QueueEndAct(player, EndAct::kQ2, 1.0f, 1, 0);
    EV_Wait(100);
    CameraAt(1, 0, Offset(feet, 10.0f, 6.0f, 10.0f), Offset(feet, 0.0f, 5.0f, 0.0f), 256);
    EV_CameraMove(1, 20, feet.x + 8.0f, feet.y + 6.0f, feet.z + 8.0f);
    EV_Wait(30);
    EV_PlaySE(827, 0, 0, 0);
    EV_Wait(160);
    CameraAt(0, 230, Offset(feet, 20.0f, 12.0f, 20.0f), Offset(feet, 0.0f, 5.0f, 0.0f));
    EV_Wait(220);

    EV_ClearActions(bird);
    EV_ClearActions(EV_ObjectOf(&g_spare));
    SetEndAct(bird, EndAct::kWingT30, 0.5f, 1, 0);
    CameraAt(1, 0, Offset(Where(bird), 16.0f, 4.0f, 16.0f), Where(bird));
    EV_CameraFollow(bird);
    EV_Wait(1);
    Ev00C7MoveBy(bird, -20.0f, 10.0f, -20.0f, 120);
    EV_Wait(120);
    SetBGM(kEndTheme);

    EV_CameraFollowOff();
    CameraAt(1, 0, Offset(feet, 30.0f, 10.0f, 30.0f), Offset(feet, 0.0f, 6.0f, 0.0f));
    CameraAt(0, 200, Offset(feet, 36.0f, 14.0f, 36.0f), Offset(feet, 0.0f, 10.0f, 0.0f));
    EV_Wait(50);
    EV_CreateLightRays(feet.x, feet.y, feet.z, 2, 20, 0.3f, 2.0f, kWhite, 0);
    EV_Wait(50);
    EV_SetTaskWorkMode(WordTask(g_spheres[1]), SphereRunning);
    EV_Wait(100);

    CameraAt(1, 0, Offset(Where(bird), 16.0f, 6.0f, 16.0f), Where(bird), 1792);
    EV_CameraFollow(bird);
    EV_Wait(1);
    Task* spare = EV_ObjectOf(&g_spare);
    const VECTOR bNow = Where(bird);
    // The spare is put exactly where the bird is, and both get the same offset and frames, so they
    // fly this stretch as one. After it only the bird is moved on.
    EV_SetPosition(spare, bNow.x, bNow.y, bNow.z);
    Ev00C7MoveBy(spare, 10.0f, 20.0f, -10.0f, 150);
    Ev00C7MoveBy(bird, 10.0f, 20.0f, -10.0f, 150);
    EV_Wait(150);
    EV_CameraFollowOff();

    // The second bird.
    Task* second = EV_ObjectOf(&g_bird2);
    // Read before the bird climbs on. It stays fixed, and serves both as the second bird's place
    // and as the base of the camera positions below.
    const VECTOR sAt = Offset(Where(bird), 20.0f, -10.0f, 0.0f);
    Place(second, sAt.x, sAt.y, sAt.z, 0x8000);
    EV_QueueAction(second, GetEndAction(EndAct::kWingP30), &StoryEndLists[kEndListWingP], 0.7f, 1, 0);
    CameraAt(1, 0, Offset(sAt, 30.0f, 0.0f, 30.0f), sAt, 1536);
    // The climb takes 350 frames and the waits up to the last drift add up to 370, so that drift
    // aims at where the bird has stopped. The cut 240 frames in aims at a point it is still rising
    // from.
    Ev00C7MoveBy(bird, 0.0f, 60.0f, 0.0f, 350);
    EV_CameraMove(0, 360, sAt.x + 40.0f, sAt.y + 30.0f, sAt.z + 40.0f);
    EV_Wait(120);
    CameraAt(1, 0, Offset(Where(bird), 20.0f, 0.0f, 20.0f), Where(bird), 1536);
    EV_CameraFollow(bird);
    EV_Wait(120);
    EV_CameraFollowOff();
    CameraAt(1, 0, Offset(sAt, -30.0f, 10.0f, 30.0f), Where(bird), 1536);
    EV_Wait(130);
    CameraAt(0, 100, Offset(sAt, -40.0f, 20.0f, 40.0f), Where(bird), 1536);
    EV_Wait(60);

    EV_QueuePath(bird, GetEndPath(EndPath::kBirdAway), 1.0f, 0);
    // 213 frames fit into the 215 still to be waited, so the second bird's flight is complete when
    // Play returns.
    Ev00C7MoveBy(second, 40.0f, 120.0f, -60.0f, 213);
    EV_Wait(100);
    KillWord(g_spheres[1]);
    // From 0.1 at 0.01 a step the black is full after 90 steps, inside the 115 waited.
    Ev00C7Fade(4, 0.01f, 0.1f, 0.0f);
    EV_Wait(115);
    SetPresentSkipCount(kEv00C7PresentSkip);
}

// Stops the movers before freeing the objects they drive, and frees the actors before it kills the
// closing fade. After a full run Play has already disposed of the wreck, the smoke and both
// spheres; they are listed again for a run that ends sooner.
void Ev00C7End() {
    EV_CameraEnd();
    EV_StopMovers();
    EV_ResetCharacter(0);
    EV_FreeObject(&g_wreck);
    EV_FreeObject(&g_bird1);
    EV_FreeObject(&g_spare);
    EV_FreeObject(&g_bird2);
    EV_DeleteScanlines();
    EV_DeleteBlackoutOverlay();
    EV_DeleteEffectCluster();
    for (TaskHandle& s : g_ev00C7Smoke)
        KillWord(s);
    KillWord(g_ev00C7Picture);
    for (TaskHandle& f : g_fades)
        KillWord(f);
    for (TaskHandle& s : g_spheres)
        KillWord(s);
    EV_DeleteLightRays();
    EV_FreeSoundSlots();
    EV_DeleteEffectSlot(0);
    EV_DeleteEffectSlot(1);
    // The story ends here: the controls stay off.
}

void ev00C7_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev00C7Play();
    else if (phase == kEventPhaseEnd)
        Ev00C7End();
}

// The header is given no count, so the pair of nulls has to stay last as the end mark.
const EventTexlistEntry kEv00C7Lists[] = {
    {"EV_Q407KAI", &StoryEndLists[kEndListWreck]}, {"WING_T", &StoryEndLists[kEndListWingT]},
    {"WING_P", &StoryEndLists[kEndListWingP]},     {"VER2_WING", &StoryEndLists[kEndListBird2]},
    {"ICM00C7", &StoryEndLists[kEndListMemoryC7]}, {nullptr, nullptr},
};

} // namespace

// Gives the const header external linkage, as it would otherwise be private to this file.
extern const EventHeader Ev00C7Header;
const EventHeader Ev00C7Header = {ev00C7_Main, kEv00C7Lists};
