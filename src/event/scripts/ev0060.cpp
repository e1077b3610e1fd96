// Event 0x060: Lirra walks through the city street with her bag, bored, and remembers the villains she
// chased with Torvo; a picture overlay frames the memory of the two of them running through blasts under
// a flying craft, staged high above the street on floors that follow them. Back in the street the sky
// darkens and she wonders why. Started by the city's first scene of her story (city act 0).
#include "content/lirraeventart.h"
#include "event/event.h"
#include "event/eventactors.h"
#include "event/eventoverlay.h"
#include "event/eventparticles.h"
#include "event/eventprops.h"
#include "event/scripts/lirrascript.h"

#include "characters/players.h"
#include "content/citypeople.h"
#include "lib3d/types.h"
#include "music.h"
#include "objects/spriteeffects.h"
#include "player/charext.h"
#include "render/draw3d.h"
#include "sebank.h"
#include "task.h"
#include "taskhandle.h"

namespace {

// Runs a cutscene as one long script that blocks on EV_Wait between steps, then tears it down in a
// separate phase. Ev0060Play creates the actors, props, overlays and emitters and keeps their
// tasks as handles in file-scope words, which Ev0060End goes through again to release what is
// left. Play empties those words before filling them, and the destroy helper empties a word as it
// deletes its task, so both phases may release the same thing. Moves, camera and motions run on
// while the script waits, so the wait lengths are what keep the scene in step.
constexpr int32_t kEv0060Event = 0x060;
constexpr int32_t kEv0060Lirra = 0, kEv0060Torvo = 2;

// The street: Lirra walks along +x at the street's height.
constexpr VECTOR kEv0060Start = {60.0f, 0.5f, 600.0f};
constexpr VECTOR kWalkEnd = {140.0f, 0.5f, 600.0f};
// Same point as kWalkEnd: she comes back from the memory to the spot where she stopped. Move one
// and the other has to follow.
constexpr VECTOR kSecondStart = {140.0f, 0.5f, 600.0f};
constexpr VECTOR kSecondEnd = {176.0f, 0.5f, 600.0f};
// Torvo exists from step 2 but is needed only for the memory, so he waits here, hundreds of units
// along -x from Lirra's walk.
constexpr VECTOR kTorvoWait = {-400.0f, 0.5f, 400.0f};
constexpr VECTOR kTorvoWait2 = {-420.0f, 0.5f, 420.0f};
// Parking places 500 below the street. The smoke emitters sit here between flashes, so their puffs
// stay out of the picture without the emitters being stopped.
constexpr VECTOR kFarA = {0.0f, -500.0f, 0.0f};
constexpr VECTOR kFarB = {20.0f, -500.0f, 0.0f};
constexpr VECTOR kMemory = {0.0f, 250.5f, 0.0f}; // where the memory's run starts
// The run starts 0.5 above this floor, the same gap the street points keep above zero. Raise
// kMemory.y and this together.
constexpr float kMemoryFloor = 250.0f;

constexpr const char* kEv0060Lips = "Aiueoaiu";
constexpr const char* kDarkLipsJapanese = "Eeoaii";
constexpr const char* kDarkLipsEnglish = "Aeoiua";

// The townspeople: object, motion, speed and their walks.
struct Ev0060Person {
    // Both are indices, passed to GetCityPersonObject and GetCityPersonMotion. The height in `at`
    // is street level, not the figure's root; PersonY makes the correction.
    int32_t object, motion;
    float speed;
    VECTOR at;
    int32_t angleY;
};
// The row number is also the index into g_ev0060People, and the steps below pick people by it (3
// walks first, 4 is turned, 5 changes motion), so reordering rows changes who does what. The loops
// count to 6 by hand.
constexpr Ev0060Person kEv0060People[6] = {
    {15, 20, 1.0f, {80.0f, 0.5f, 590.0f}, 0x4000},  {4, 5, 1.0f, {90.0f, 0.5f, 612.0f}, 0xC000},
    {0, 1, 1.0f, {120.0f, 0.5f, 585.0f}, 0x8000},   {0, 1, 1.0f, {70.0f, 0.5f, 615.0f}, 0x0000},
    {17, 25, 1.0f, {150.0f, 0.5f, 610.0f}, 0x4000}, {8, 11, 1.5f, {110.0f, 0.5f, 620.0f}, 0xC000},
};
// The monologue's second and third lines: a cut, a turn over n frames, the line held while its voice plays.
struct MonologueShot {
    float x, y, z;
    int32_t ax, ay;
    int32_t turnFrames, turnAx, turnAy;
    int32_t voice;
};
constexpr int32_t kMonologueShots = 2;
// Row i goes with message 1 + i, since message 0 is shown before the loop. Row 0 cuts to (150, 9,
// 612) at yaw 0x2000, turns to 0x2400 over 60 frames and plays voice 834 with message 1; row 1
// plays 835 with message 2.
constexpr MonologueShot kMonologue[kMonologueShots] = {
    {150.0f, 9.0f, 612.0f, 0x0000, 0x2000, 60, 0x0200, 0x2400, 834},
    {132.0f, 9.0f, 612.0f, 0x0000, 0x5800, 50, 0x0200, 0x5400, 835},
};

constexpr int32_t kPersonTurned = 0x8000;
// Motion for the person at index 5 once its walk is over; it replaces motion 11 from the table.
constexpr int32_t kPersonSixMotion = 12;

TaskHandle g_emitter1, g_emitter2;
TaskHandle g_craft;
TaskHandle g_bag1, g_bag2;
TaskHandle g_ev0060People[6];
TaskHandle g_dark;
TaskHandle g_pictureA, g_pictureB, g_pictureC;
TaskHandle g_lirraFloor, g_torvoFloor;

// The sprite is a function-local static, built on the first call, so the address handed to
// EV_AttachEffect stays valid long after the flash helper has returned.
const EventSprite* Ev0060Blast() {
    static const EventSprite sprite{GetBlastSprite(), kBlastFrames};
    return &sprite;
}

// Forgets the handles without deleting any task, so it belongs at the very start of Play, before
// anything is created. A new handle word has to be added here and to Ev0060End.
void Ev0060ClearSlots() {
    for (TaskHandle* h : {&g_emitter1, &g_emitter2, &g_craft, &g_bag1, &g_bag2, &g_dark, &g_pictureA,
                          &g_pictureB, &g_pictureC, &g_lirraFloor, &g_torvoFloor})
        *h = TaskHandle{};
    for (TaskHandle& p : g_ev0060People)
        p = TaskHandle{};
}

// Deletes a task word's task (deferred) and empties the word.
void Ev0060Destroy(TaskHandle& word) {
    // A word whose task is already gone is simply emptied again. That lets End repeat what Play
    // has done: g_pictureB, for example, is destroyed in step 13 and passed here once more at the
    // end.
    if (Task* t = TaskFromHandle(word)) DestroyTask(t);
    word = TaskHandle{};
}

// Sets the look of the puffs, not their rate; nothing is changed when the emitter yields no
// parameters. The two emitters differ in scale alone, 6 for the large blasts and 2 for the small
// ones.
void Ev0060Puffs(Task* emitter, float scale) {
    if (SpriteEffectParams* p = EV_SmokeEmitterParams(emitter)) {
        p->scale = scale;
        p->frameSpeed = 0.3f;
        p->growth = 0.3f;
    }
}

// The emitter puffs every `rate` frames (0 stops it).
void Emit(Task* emitter, int32_t rate) {
    // The emitter reads its rate from the angle fields of its work data, so they are not a
    // rotation here. Turning an emitter with EV_SetAngle would overwrite the rate.
    if (emitter == nullptr) return;
    emitter->work->angle.x = rate;
    emitter->work->angle.y = rate;
}

// Looks the task up afresh on each call, because people 0, 1 and 3 are freed in the middle of the
// scene. Valid for n from 0 to 5.
Task* PersonTask(int32_t n) {
    return EV_ObjectOf(&g_ev0060People[n]);
}

// A townsperson's height where it stands: its figure's root is at the hips.
float PersonY(int32_t n) {
    // Used both when the figure is created and when it is placed; a bare street height would sink
    // it by the height of its hips.
    return kEv0060People[n].at.y + CityPersonHipHeight(kEv0060People[n].object);
}

// The offset counts from where the person stands now, not from the table, and the height is kept.
// Person 3 at x 70 with dx 120 ends at x 190. Does nothing if the person is gone.
void WalkPerson(int32_t n, float dx, float dz, int32_t frames) {
    Task* p = PersonTask(n);
    if (p == nullptr) return;
    const VECTOR at = p->work->position;
    EV_MoveEntity(p, at.x, at.y, at.z, at.x + dx, at.y, at.z + dz, frames);
}

// One blast, blocking for 2 + after frames. With `on` set, the blast hangs on that entity at an
// offset of 3 on each axis and `at` serves the emitter alone; otherwise both use `at`. The emitter
// stays two frames and is then parked at kFarA, still puffing. The slot is released before
// returning, so End's sweep matters when the scene stops inside this call.
void Ev0060Flash(Task* emitter, int32_t slot, Task* on, VECTOR at, float scale, int32_t after) {
    EV_SetPosition(emitter, at.x, at.y, at.z);
    Emit(emitter, 1);
    if (on != nullptr)
        EV_AttachEffect(on, slot, 3.0f, 3.0f, 3.0f, Ev0060Blast());
    else
        EV_AttachEffect(nullptr, slot, at.x, at.y, at.z, Ev0060Blast());
    EV_SetEffectScale(slot, scale, on != nullptr ? 0.4f : scale);
    EV_Wait(2);
    EV_SetPosition(emitter, kFarA.x, kFarA.y, kFarA.z);
    EV_Wait(after);
    EV_DeleteEffectSlot(slot);
}

// The script must be read with a running frame count: many moves are started with a length that
// equals the sum of the waits after them. Changing one wait shifts what the later steps find in
// place.
void Ev0060Play() {
    Ev0060ClearSlots();
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kEv0060Lirra);
    LoadSEBank(93);
    EV_AllocSoundSlots(5);
    // Created far ahead of the first flash and parked below the street in step 2; they start to
    // puff when Ev0060Flash first sets their rate.
    g_emitter1 = MakeTaskHandle(EV_CreateSmokeEmitter());
    g_emitter2 = MakeTaskHandle(EV_CreateSmokeEmitter());
    Task* lirra = EV_GetCharacter(kEv0060Lirra);
    LirraPlace(lirra, kEv0060Start.x, kEv0060Start.y, kEv0060Start.z, 0x8000);
    EV_LookOff(lirra);
    EV_ResetCharacter(kEv0060Lirra);
    EV_CreateObject(&g_craft, kEv0060Start.x, kEv0060Start.y, kEv0060Start.z, 0, 0, 0);
    EV_CreateObject(&g_bag1, kEv0060Start.x, kEv0060Start.y, kEv0060Start.z, 0, 0, 0);
    EV_Wait(1);

    // 2. The street from high above, the townspeople come out.
    Task* bag = EV_ObjectOf(&g_bag1);
    Task* craft = EV_ObjectOf(&g_craft);
    EV_SetGroundMode(bag, 0);
    EV_SetGroundMode(craft, 0);
    Task* emitter1 = TaskFromHandle(g_emitter1);
    Task* emitter2 = TaskFromHandle(g_emitter2);
    EV_SetPosition(emitter1, kFarA.x, kFarA.y, kFarA.z);
    EV_SetPosition(emitter2, kFarB.x, kFarB.y, kFarB.z);
    Ev0060Puffs(emitter1, 6.0f);
    Ev0060Puffs(emitter2, 2.0f);
    // The bag is a separate object with its own motions, made to match Lirra's. It has to share
    // her position and angle, and its queue is cleared and refilled together with hers, or it
    // drifts out of her hand.
    LirraPlace(bag, kEv0060Start.x, kEv0060Start.y, kEv0060Start.z, 0x8000);
    EV_ClearActions(lirra);
    EV_ClearActions(bag);
    QueueWithBag(lirra, 35, bag, 1, 1.1f, ScriptActionLoop, 0);
    EV_CreateCharacter(kEv0060Torvo, TorvoMain, kTorvoWait.x, kTorvoWait.y, kTorvoWait.z, 0, 0, 0);
    EV_CameraAimOff();
    // Zero frames makes a cut; the next call then glides down from height 220 to 12 in 210 frames.
    // The waits up to step 5 add up to the same (1 + 1 + 8 + 180 + 10 + 10), so Lirra sets off as
    // the descent ends.
    LirraCameraTo(0, 0, 100.0f, 220.0f, 700.0f, 0xD000, 0x0000);
    LirraCameraTo(0, 210, 100.0f, 12.0f, 660.0f, 0xFC00, 0x0000);
    for (int32_t n = 0; n < 6; ++n)
        EV_CreateObject(&g_ev0060People[n], kEv0060People[n].at.x, PersonY(n), kEv0060People[n].at.z, 0, 0,
                        0);
    EV_Wait(1);
    for (int32_t n = 0; n < 6; ++n)
        EV_SetGroundMode(PersonTask(n), 0);
    EV_Wait(1);
    for (int32_t n = 0; n < 6; ++n)
        EV_SetShadowSize(PersonTask(n), 1.0f);
    EV_Wait(8);

    // 3. The townspeople go about their business.
    for (int32_t n = 0; n < 6; ++n) {
        const Ev0060Person& p = kEv0060People[n];
        // Placed again although created at the same spot, because creation used angle 0 and the
        // table's facing is applied here.
        LirraPlace(PersonTask(n), p.at.x, PersonY(n), p.at.z, p.angleY);
        EV_QueueMotion(PersonTask(n), GetCityPersonObject(p.object), GetCityPersonMotion(p.motion),
                       GetCityPeopleTexList(), p.speed, ScriptActionLoop, 0);
    }
    WalkPerson(3, 120.0f, 0.0f, 350);
    EV_Wait(180);
    EV_Wait(10);

    // 4.
    WalkPerson(1, 100.0f, 0.0f, 300);
    WalkPerson(0, -100.0f, 0.0f, 300);
    // This walk takes 193 frames and step 6 comes 203 frames later, so the person has already
    // stopped at x 170 when its motion is swapped there.
    WalkPerson(5, 60.0f, 0.0f, 193);
    EV_Wait(10);

    // 5. Lirra walks down the street, the bag in her hand.
    EV_MoveEntity(lirra, kEv0060Start.x, kEv0060Start.y, kEv0060Start.z, kWalkEnd.x, kWalkEnd.y, kWalkEnd.z,
                  320);
    // The carry has the same 320 frames as her walk, so the bag is let go as she arrives. The
    // waits 70 + 123 + 127 also make 320, which puts step 7 on the frame her walk ends.
    EV_CarryEntity(bag, 0.0f, 0.0f, 0.0f, 320, lirra);
    EV_Wait(70);
    SetBGM(89);
    EV_Wait(123);

    // 6.
    LirraPlace(PersonTask(4), kEv0060People[4].at.x, PersonY(4), kEv0060People[4].at.z, kPersonTurned);
    EV_ClearActions(PersonTask(5));
    EV_QueueMotion(PersonTask(5), GetCityPersonObject(kEv0060People[5].object),
                   GetCityPersonMotion(kPersonSixMotion), GetCityPeopleTexList(), 1.0f, ScriptActionLoop, 0);
    LirraCameraTo(0, 185, 150.0f, 10.0f, 640.0f, 0xFE00, 0x1800);
    // People 0 and 1 are still on the move: 203 of their 300 frames have passed. Their movers are
    // stopped first, so that none is left driving a freed object.
    for (int32_t n : {0, 1, 3}) {
        EV_StopEntityMovers(PersonTask(n));
        EV_FreeObject(&g_ev0060People[n]);
    }
    LirraPlace(EV_GetCharacter(kEv0060Torvo), kTorvoWait2.x, kTorvoWait2.y, kTorvoWait2.z, 0);
    EV_Wait(127);

    // 7. She stops.
    EV_ClearActions(lirra);
    EV_ClearActions(bag);
    QueueWithBag(lirra, 38, bag, 2, 1.0f, 0, 0);
    QueueWithBag(lirra, 34, bag, 3, 1.0f, ScriptActionLoop, 0);
    EV_Wait(12);
    LirraCameraTo(1, 6, 150.0f, 9.0f, 630.0f, 0xFE00, 0x1C00);
    // The carry has run out, so the bag is set exactly on Lirra's position again for the paired
    // motions to line up.
    EV_SetPosition(bag, lirra->work->position.x, lirra->work->position.y, lirra->work->position.z);
    EV_Wait(14);

    // 8.
    MouthOn(lirra, kEv0060Lips);
    LirraCameraTo(0, 0, 160.0f, 8.0f, 620.0f, 0x0000, 0x3000);
    LirraCameraTo(0, 125, 156.0f, 8.0f, 614.0f, 0x0000, 0x3400);
    EV_Wait(30);

    // 9. The monologue.
    MouthOn(lirra, kEv0060Lips);
    EV_PlayVoice(833);
    EV_ShowMsg(LirraLine(kEv0060Event, 0));
    EV_Wait(78);
    for (int32_t i = 0; i < kMonologueShots; ++i) {
        const MonologueShot& shot = kMonologue[i];
        LirraCameraTo(0, 0, shot.x, shot.y, shot.z, shot.ax, shot.ay);
        // The turn runs while the voice plays; the loop moves on when the voice ends, plus 17
        // frames, so the length of a shot follows the recording and not the table.
        CameraTurnTo(0, shot.turnFrames, shot.turnAx, shot.turnAy);
        EV_PlayVoice(shot.voice);
        EV_ShowMsg(LirraLine(kEv0060Event, 1 + i));
        EV_Wait(1);
        EV_WaitVoice();
        EV_Wait(17);
    }
    LirraCameraTo(0, 0, 140.0f, 12.0f, 625.0f, 0xF800, 0x4000);
    LirraCameraTo(0, 105, 140.0f, 10.0f, 618.0f, 0xFA00, 0x4000);
    EV_ClearActions(lirra);
    EV_ClearActions(bag);
    QueueWithBag(lirra, 36, bag, 4, 0.7f, 0, 0);
    QueueWithBag(lirra, 32, bag, 5, 0.6f, ScriptActionLoop, 0);
    EV_Wait(20);
    MouthOn(lirra, kEv0060Lips);
    EV_PlayVoice(836);
    EV_ShowMsg(LirraLine(kEv0060Event, 3));
    EV_Wait(40);
    EV_WaitVoice();
    LirraCameraTo(0, 0, 146.0f, 8.0f, 610.0f, 0x0000, 0x3000);
    LirraCameraTo(0, 95, 144.0f, 8.0f, 606.0f, 0x0400, 0x3000);
    MouthOn(lirra, kEv0060Lips);
    EV_PlayVoice(837);
    EV_ShowMsg(LirraLine(kEv0060Event, 4));
    EV_Wait(20);
    Task* torvo = EV_GetCharacter(kEv0060Torvo);
    // Preparation for the memory, done while the camera is still in the street: the run takes both
    // of them up to 250. Step 15 turns their collision on again, and End does so for Lirra.
    EV_DisableCollision(lirra);
    EV_SetGroundMode(lirra, 0);
    EV_DisableCollision(torvo);
    EV_SetGroundMode(torvo, 0);
    EV_Wait(40);
    EV_MsgClose();

    // 10. The memory opens: the pictures frame the two of them running high above the street.
    LirraCameraTo(0, 75, 148.0f, 9.0f, 606.0f, 0x0800, 0x3000);
    Task* pictureA = EV_CreateScreenSprite(GetMemorySprite(), 0);
    g_pictureA = MakeTaskHandle(pictureA);
    EV_SetScreenSpriteBlend(pictureA, 0, 8);
    EV_SetScreenSpriteBlend(pictureA, 1, 10);
    EV_SetScreenSpriteAlpha(pictureA, 1.0f, 60);
    Task* pictureB = EV_CreateScreenSprite(GetMemorySprite(), 0);
    g_pictureB = MakeTaskHandle(pictureB);
    EV_SetScreenSpriteFrame(pictureB, 1);
    EV_SetScreenSpriteDepth(pictureB, -1.1f);
    EV_SetScreenSpriteAlpha(pictureB, 1.0f, 60);
    // As long as the fade-in of both pictures, so the jump from the street to the memory below
    // happens once they are fully in.
    EV_Wait(60);
    EV_SetScreenSpriteDepth(TaskFromHandle(g_pictureB), -200.0f);
    // The floors are made before the two are put at height 250.5, so there is something under them
    // from the first frame of the run.
    g_lirraFloor = MakeTaskHandle(EV_CreateEntityFloor(lirra, kMemoryFloor));
    g_torvoFloor = MakeTaskHandle(EV_CreateEntityFloor(torvo, kMemoryFloor));
    EV_StopEntityMovers(bag);
    // She runs without the bag. The local `bag` is dead from here on; step 15 creates a second
    // object and works through bag2.
    EV_FreeObject(&g_bag1);
    SetLirra(lirra, 30, 2.0f, ScriptActionLoop, 0);
    SetTorvo(torvo, 14, 2.0f, ScriptActionLoop, 0);
    MouthOn(lirra, kEv0060Lips);
    LirraCameraTo(1, 0, kMemory.x + 60.0f, kMemory.y + 20.0f, kMemory.z + 80.0f, 0xF000, 0xE000);
    LirraPlace(lirra, kMemory.x, kMemory.y, kMemory.z, 0);
    LirraPlace(torvo, kMemory.x, kMemory.y, kMemory.z + 12.0f, 0);
    // Same path, same speed: that keeps the two in step. They differ in their starting z, 12
    // apart.
    EV_QueuePath(lirra, GetMemoryPath(1), 0.35f, 0);
    EV_QueuePath(torvo, GetMemoryPath(1), 0.35f, 0);
    EV_PlayVoice(838);
    EV_ShowMsg(LirraLine(kEv0060Event, 5));
    EV_QueuePath(craft, GetMemoryPath(3), 0.51f, 0);
    EV_SetAngle(craft, 0, 9984, 16384);
    EV_QueueAction(craft, GetCraftAction(), &EventArchiveLists[kEventArchiveCraft], 1.0f, ScriptActionLoop,
                   0);
    EV_Wait(22);

    // 11. Flash 1.
    Task* pictureC = EV_CreateScreenSprite(GetMemorySprite(), 0);
    g_pictureC = MakeTaskHandle(pictureC);
    EV_SetScreenSpriteFrame(pictureC, 2);
    // One unit beyond the -200 given to picture B, so the two do not share a depth while C fades
    // in over it.
    EV_SetScreenSpriteDepth(pictureC, -201.0f);
    EV_SetScreenSpriteAlpha(pictureC, 1.0f, 62);
    EV_Wait(6);
    // Her position is copied at the call, so the smoke stays where she was while the blast,
    // attached to her, runs along.
    Ev0060Flash(TaskFromHandle(g_emitter2), 3, lirra, lirra->work->position, 0.5f, 6);
    EV_Wait(44);

    // 12. Flash 2.
    EV_PlayVoice(839);
    Ev0060Flash(TaskFromHandle(g_emitter1), 2, nullptr,
                VECTOR{kMemory.x + 60.0f, kMemory.y, kMemory.z - 30.0f}, 1.5f, 8);
    EV_Wait(10);

    // 13. The second leg of the run.
    EV_ClearActions(craft);
    // Picture C needs 62 frames to fade in and 78 have passed since (6 + 8 + 44 + 10 + 10), so B
    // can go without leaving a gap.
    Ev0060Destroy(g_pictureB);
    // The first leg is dropped before the second is queued; otherwise the new path would wait
    // behind the old one.
    EV_ClearPaths(lirra);
    EV_ClearPaths(torvo);
    LirraCameraTo(1, 0, kMemory.x + 200.0f, kMemory.y + 15.0f, kMemory.z + 90.0f, 0xF400, 0xE800);
    LirraCameraTo(0, 80, kMemory.x + 240.0f, kMemory.y + 20.0f, kMemory.z + 90.0f, 0xF400, 0xF000);
    EV_QueuePath(lirra, GetMemoryPath(2), 0.34f, 0);
    EV_QueuePath(torvo, GetMemoryPath(2), 0.34f, 0);
    EV_ShowMsg(LirraLine(kEv0060Event, 6));
    EV_Wait(10);
    EV_QueuePath(craft, GetMemoryPath(3), 0.64f, 0);
    EV_SetAngle(craft, 0x8000, 0x8000, 16384);
    EV_QueueAction(craft, GetCraftAction(), &EventArchiveLists[kEventArchiveCraft], 1.0f, ScriptActionLoop,
                   0);

    // 14. Flashes 3 and 4.
    Ev0060Flash(TaskFromHandle(g_emitter2), 0, nullptr,
                VECTOR{kMemory.x + 230.0f, kMemory.y, kMemory.z + 30.0f}, 0.5f, 6);
    EV_Wait(40);
    Ev0060Flash(TaskFromHandle(g_emitter1), 1, nullptr,
                VECTOR{kMemory.x + 260.0f, kMemory.y, kMemory.z - 20.0f}, 1.5f, 6);
    EV_Wait(9);

    // 15. Back in the street.
    EV_SetScreenSpriteAlpha(TaskFromHandle(g_pictureA), 0.0f, 60);
    EV_SetScreenSpriteAlpha(TaskFromHandle(g_pictureC), 0.0f, 60);
    EV_ResetCharacter(kEv0060Lirra);
    Ev0060Destroy(g_lirraFloor);
    Ev0060Destroy(g_torvoFloor);
    MouthOn(lirra, kEv0060Lips);
    EV_LookAtPoint(lirra, kSecondStart.x, kSecondStart.y + 30.0f, kSecondStart.z - 40.0f);
    // A new bag under its own handle, as the first was freed when the memory began. It gets the
    // same spot and angle as Lirra, like the first.
    EV_CreateObject(&g_bag2, kSecondStart.x, kSecondStart.y, kSecondStart.z, 0, 0, 0);
    EV_Wait(1);
    Task* bag2 = EV_ObjectOf(&g_bag2);
    EV_SetGroundMode(bag2, 0);
    LirraPlace(lirra, kSecondStart.x, kSecondStart.y, kSecondStart.z, 0x8000);
    LirraPlace(bag2, kSecondStart.x, kSecondStart.y, kSecondStart.z, 0x8000);
    LirraCameraTo(0, 0, kSecondStart.x + 30.0f, 10.0f, kSecondStart.z + 30.0f, 0xFC00, 0x2000);
    EV_SetGroundMode(lirra, 0);
    EV_ClearActions(lirra);
    EV_ClearActions(bag2);
    QueueWithBag(lirra, 34, bag2, 3, 1.0f, ScriptActionLoop, 0);
    EV_EnableCollision(lirra);
    EV_EnableCollision(torvo);
    // The fourth flash was the last one, so the emitters are not needed again.
    Ev0060Destroy(g_emitter1);
    Ev0060Destroy(g_emitter2);
    LirraCameraTo(0, 55, kSecondStart.x + 26.0f, 10.0f, kSecondStart.z + 26.0f, 0xFC00, 0x2000);
    EV_MsgClose();
    EV_Wait(35);

    // 16. She walks on, and Torvo is gone from the scene.
    Ev0060Destroy(g_pictureA);
    Ev0060Destroy(g_pictureC);
    EV_LookOff(lirra);
    MouthOn(lirra, kEv0060Lips);
    EV_Wait(5);
    EV_ClearActions(lirra);
    EV_ClearActions(bag2);
    QueueWithBag(lirra, 35, bag2, 1, 1.0f, ScriptActionLoop, 0);
    EV_MoveEntity(lirra, kSecondStart.x, kSecondStart.y, kSecondStart.z, kSecondEnd.x, kSecondEnd.y,
                  kSecondEnd.z, 135);
    EV_CarryEntity(bag2, 0.0f, 0.0f, 0.0f, 135, lirra);
    LirraCameraTo(0, 0, kSecondStart.x - 20.0f, 12.0f, kSecondStart.z + 40.0f, 0xFC00, 0x1000);
    LirraCameraTo(0, 180, kSecondEnd.x + 10.0f, 10.0f, kSecondEnd.z + 40.0f, 0xFC00, 0xF000);
    EV_DeleteCharacter(kEv0060Torvo);
    EV_PlayVoice(840);
    EV_ShowMsg(LirraLine(kEv0060Event, 7));
    EV_Wait(120);

    // 17.
    QueueWithBag(lirra, 29, bag2, 10, 1.3f, 0, 0);
    EV_Wait(18);
    LirraCameraTo(0, 8, kSecondEnd.x + 12.0f, 10.0f, kSecondEnd.z + 38.0f, 0xFC00, 0xF000);
    // By now her 135-frame walk is over (120 + 18 = 138), and this also waits for the bag's motion
    // to play out. The new facing, 0 instead of 0x8000, is then set between two motions and not in
    // the middle of one.
    EV_WaitActions(bag2);
    LirraPlace(lirra, kSecondEnd.x, kSecondEnd.y, kSecondEnd.z, 0);
    LirraPlace(bag2, kSecondEnd.x, kSecondEnd.y, kSecondEnd.z, 0);
    QueueWithBag(lirra, 38, bag2, 2, 1.0f, 0, 0);
    QueueWithBag(lirra, 34, bag2, 3, 1.0f, ScriptActionLoop, 0);
    MouthOn(lirra, kEv0060Lips);
    EV_PlayVoice(841);
    // Voice 841 runs across two messages: this one stays up for its 120 frames, then the next
    // replaces it while the same voice goes on.
    EV_ShowMsgWait(120, LirraLine(kEv0060Event, 8));
    EV_ShowMsg(LirraLine(kEv0060Event, 9));
    EV_CameraPerspective(0, 160, 7282);
    LirraCameraTo(0, 160, kSecondEnd.x + 6.0f, 8.0f, kSecondEnd.z + 20.0f, 0x0400, 0xF000);
    EV_Wait(20);
    EV_LookAtPoint(lirra, kSecondEnd.x, kSecondEnd.y + 80.0f, kSecondEnd.z - 20.0f);
    EV_WaitVoice();

    // 18. The sky darkens.
    g_dark = MakeTaskHandle(EV_CreateFade(0.0f, 0.4f, 0.0f, 0.0f, 0.0f));
    EV_Wait(1);
    StopBGM();
    EV_Wait(25);
    EV_StopMouth(lirra);
    // Without a lip text for the current voice the mouth stays stopped for this line. The same
    // test after the voice decides whether there is a mouth to stop.
    if (const char* lips = LipsByVoice(kDarkLipsJapanese, kDarkLipsEnglish)) EV_SetMouthText(lirra, lips);
    LirraCameraTo(0, 140, kSecondEnd.x + 4.0f, 6.0f, kSecondEnd.z + 16.0f, 0x0800, 0xF000);
    EV_Wait(16);
    EV_PlayVoice(842);
    EV_ShowMsg(LirraLine(kEv0060Event, 10));
    EV_Wait(1);
    EV_WaitVoice();
    if (LipsByVoice(kDarkLipsJapanese, kDarkLipsEnglish) != nullptr) EV_StopMouth(lirra);
    EV_CameraPerspective(0, 1, 12743);
    QueueWithBag(lirra, 32, bag2, 5, 1.0f, ScriptActionLoop, 0);
    LirraCameraTo(1, 0, kSecondEnd.x - 30.0f, 6.0f, kSecondEnd.z + 10.0f, 0xF800, 0xC000);
    LirraCameraTo(1, 180, kSecondEnd.x - 26.0f, 14.0f, kSecondEnd.z + 26.0f, 0xF000, 0xD000);
    MouthOn(lirra, kEv0060Lips);
    EV_PlayVoice(843);
    EV_ShowMsg(LirraLine(kEv0060Event, 11));
    EV_Wait(10);

    // 19.
    QueueWithBag(lirra, 31, bag2, 6, 0.3f, 0, 0);
    QueueWithBag(lirra, 39, bag2, 7, 1.0f, ScriptActionLoop, 0);
    EV_PlaySoundSlot(0, 1333, 1800);
    // Starts the sound low and then lets it swell to 80 over 90 frames. It goes on under the
    // following steps until slot 0 is stopped near the end.
    EV_SoundSlotVolume(0, -40, 0);
    EV_Wait(1);
    EV_SoundSlotVolume(0, 80, 90);
    EV_WaitVoice();
    EV_Wait(5);
    MouthOn(lirra, kEv0060Lips);
    EV_Wait(40);

    // 20.
    LirraCameraTo(0, 50, kSecondEnd.x - 20.0f, 20.0f, kSecondEnd.z + 30.0f, 0xEC00, 0xD000);
    QueueWithBag(lirra, 33, bag2, 8, 1.0f, 0, 0);
    EV_PlaySE(1335, 40, 0, 0);
    QueueWithBag(lirra, 37, bag2, 9, 0.3f, ScriptActionLoop, 0);
    EV_Wait(40);
    LirraCameraTo(0, 65, kSecondEnd.x - 10.0f, 80.0f, kSecondEnd.z + 60.0f, 0xD800, 0xD000);
    EV_Wait(40);
    EV_StopSoundSlot(0);
    EV_MsgClose();
}

// Makes no assumption about how far Play got. Torvo, the first bag, three townspeople, the
// pictures, the floors and the emitters may already be gone; the second bag, the craft, the other
// three people and the dark overlay are left for this function.
void Ev0060End() {
    EV_CameraEnd();
    EV_ControlOn();
    EV_StopMovers();
    EV_FreeSoundSlots();
    Ev0060Destroy(g_lirraFloor);
    Ev0060Destroy(g_torvoFloor);
    // Play keeps her collision off from the end of the monologue to the return to the street. An
    // end within that stretch would otherwise hand her back to the player without it.
    EV_EnableCollision(EV_GetCharacter(kEv0060Lirra));
    EV_ResetCharacter(kEv0060Lirra);
    EV_DeleteCharacter(kEv0060Torvo);
    EV_FreeObject(&g_bag1);
    EV_FreeObject(&g_bag2);
    for (TaskHandle& p : g_ev0060People)
        EV_FreeObject(&p);
    EV_FreeObject(&g_craft);
    Ev0060Destroy(g_pictureA);
    Ev0060Destroy(g_pictureB);
    Ev0060Destroy(g_pictureC);
    // Covers the four slots the flashes use: 3, 2, 0 and 1 in order of appearance. A flash in a
    // higher slot needs this bound raised.
    for (int32_t slot = 0; slot < 4; ++slot)
        EV_DeleteEffectSlot(slot);
    Ev0060Destroy(g_emitter1);
    Ev0060Destroy(g_emitter2);
    Ev0060Destroy(g_dark);
}

// Phases other than play and end are ignored.
void ev0060_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev0060Play();
    else if (phase == kEventPhaseEnd)
        Ev0060End();
}

// Pairs of an archive name and its texture list, closed by the null pair. The craft's entry is the
// same list that Play hands to EV_QueueAction.
constexpr EventTexlistEntry kEv0060Texlists[] = {
    {"FPACK", &EventArchiveLists[kEventArchiveBag]},
    {"EV_S_MSBODY", &EventArchiveLists[kEventArchiveCraft]},
    {"ICM0060", &EventArchiveLists[kEventArchivePictures]},
    {"TORVO", &EventArchiveLists[kEventArchiveTorvo]},
    {nullptr, nullptr},
};

} // namespace

// A const at namespace scope is private to its source file by default; this declaration gives the
// header external linkage, so other code can refer to it. The entry function itself stays hidden
// and is reached through it.
extern const EventHeader Ev0060Header;
const EventHeader Ev0060Header = {ev0060_Main, kEv0060Texlists};
