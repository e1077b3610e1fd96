// Event 0x069 on the fortress deck (level 29 act 2): the antagonist, hovering in his craft, has two
// mechanical hands snatch Lirra's bird, takes the gem it carried and orders Q408 to deal with the heroes.
// The scene is staged from where Lirra stands. The end phase deletes the cast, the bird, the gem, the
// craft and whichever grab hand is still held.
#include "characters/players.h"
#include "content/kipoeventart.h"
#include "event/eventcamera.h"
#include "event/eventhand.h"
#include "event/eventhovercraft.h"
#include "event/eventspecialactors.h"
#include "event/scripts/lirradeck.h"
#include "lib3d/action.h"
#include "music.h"
#include "sebank.h"

using namespace lirradeck;

namespace {

// Plays the deck scene as numbered steps, each made of camera views, actions, moves and spoken
// lines separated by waits. Coordinates are stage offsets which the shared deck helpers turn into
// world points, and the cast is created out of the way, then placed when its turn comes. Lirra,
// the bird and the craft get event-specific actions through small wrappers, while Torvo, Kipo and
// Q408 mostly use numbered entries. The bird, the gem and the two hands live in handles shared by
// both phases, so the end routine can remove what is left.
constexpr int32_t kEv0069Event = 0x069;
constexpr int32_t kEv0069Torvo = 2, kEv0069Kipo = 3, kEv0069Q408 = 4;
constexpr int32_t kEv0069SEBankRow = 80;
constexpr int32_t kEv0069FortressTheme = 31;
constexpr int32_t kEv0069Stand = 69, kKipoIdle = 79, kEv0069KipoWalk = 80, kEv0069TorvoStand = 1,
                  kEv0069TorvoWalk = 3, kEv0069TorvoRun = 5;
constexpr int32_t kEv0069TorvoFist = 122, kEv0069TorvoPant = 123, kEv0069Q408Idle = 0, kQ408Turn = 1,
                  kEv0069Q408Hover = 2;
// A mode of the hovercraft, switched on for many of its shots and set back to 0 between them. It
// has nothing to do with Held(), which looks up a task from a handle.
constexpr uint8_t kHeld = 5;
// Modes for the grab hand, used one after the other on hand B during the snatch.
constexpr int32_t kGripClose = 1, kGripOpen = 2;

constexpr VECTOR kEv0069HoverAt = {0.0f, 30.0f, 60.0f};
// Kipo's place is 8 to the side of this and 4 further back. Step 18 returns him to his own mark
// after he has walked, so that constant is used several times.
constexpr VECTOR kEv0069TorvoAt = {-30.0f, 0.0f, -10.0f};
constexpr VECTOR kEv0069KipoAt = {-38.0f, 0.0f, -14.0f};
constexpr VECTOR kEv0069Q408At = {30.0f, 0.0f, 30.0f};

// The array lengths must agree with the counts in the two lists below, which point at this
// storage.
TEXNAME g_ev0069HoverTextures[35];
TEXNAME g_ev0069HandTextures[7];
TEXLIST g_ev0069HoverList = {g_ev0069HoverTextures, 35};
TEXLIST g_ev0069HandList = {g_ev0069HandTextures, 7};
// Pairs an archive name with the list its textures go to. The pair of nulls marks the end and must
// stay last.
constexpr EventTexlistEntry kEv0069Texlists[] = {
    {"EV_HOVRIK0", &g_ev0069HoverList},
    {"VER1_WING", &EventArchiveLists[kEventArchiveBird1]},
    {"VER2_WING", &EventArchiveLists[kEventArchiveBird2]},
    {"MGHAND", &g_ev0069HandList},
    {"M_JQ_SKY", &EventArchiveLists[kEventArchiveSkyGem]},
    {"TORVO", &EventArchiveLists[kEventArchiveTorvo]},
    {nullptr, nullptr},
};

// Cleared together at the start of play. Only hand B goes to the bird; hand A just makes a short
// move of its own.
TaskHandle g_ev0069Bird, g_ev0069Gem, g_handA, g_handB;

Task* Ev0069Bird() {
    return EV_ObjectOf(&g_ev0069Bird);
}
Task* Ev0069Gem() {
    return EV_ObjectOf(&g_ev0069Gem);
}
Task* Ev0069Slot(int32_t n) {
    return EV_GetCharacter(n);
}
// Actions are keyed by event number times 64 plus a label. For this event the base is 105 * 64 =
// 6720, so label 3 gives 6723. Labels must stay below 64 or they would run into the next event's
// block.
void Ev0069Lirra(int32_t label, int32_t frames, float speed, uint32_t mode, int32_t link) {
    Set(Ev0069Slot(kLirra), StoryOwnerLirra, frames, kEv0069Event * 64 + label, LirraList(), speed, mode,
        link);
}
// B1 and B4 on the bird's first model, B2 and B3 on its second, all drawn with "VER2_WING".
void Ev0069BirdAct(int32_t label, float speed, uint32_t mode, int32_t link) {
    // Indexed by label, with entry 0 as filler, so labels must lie between 1 and 4. Label 4, for
    // example, takes 32 frames, the first bird as owner and the key 6720 + 10 + 4 = 6734.
    constexpr int32_t kFrames[5] = {0, 32, 30, 31, 32};
    const int32_t owner = label == 1 || label == 4 ? StoryOwnerBird1 : StoryOwnerBird2;
    Set(Ev0069Bird(), owner, kFrames[label], kEv0069Event * 64 + 10 + label, List(kEventArchiveBird2), speed,
        mode, link);
}
// Builds the scene action on the object of the craft's own action, or on null when there is none.
// The queue is cleared first, so each call replaces what the craft was playing.
void Ev0069Hover(int32_t frames, int32_t variant, float speed, uint32_t mode, int32_t link) {
    const ACTION* craft = EV_HovercraftAction();
    Task* hover = EV_GetHovercraft();
    EV_ClearActions(hover);
    EV_QueueAction(hover, GetKipoSceneAction(craft != nullptr ? craft->object : nullptr, frames, variant),
                   &g_ev0069HoverList, speed, mode, link);
}
void LookAt(Task* lirra, float x, float y, float z) {
    const VECTOR p = At(x, y, z);
    EV_LookAtPoint(lirra, p.x, p.y, p.z);
}
void HoverTo(float x, float y, float z, int32_t frames) {
    const VECTOR p = At(x, y, z);
    EV_HovercraftMoveTo(p.x, p.y, p.z, frames);
}

void Ev0069Play() {
    g_ev0069Bird = g_ev0069Gem = g_handA = g_handB = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_Wait(1);
    LoadSEBank(kEv0069SEBankRow);
    EV_AllocSoundSlots(5);
    EV_ResetCharacter(kLirra);
    EV_CameraPerspective(kLinear, 1, kDefaultView);
    // Comes after her reset and ahead of the first At, PlaceAt or View, all of which work in stage
    // offsets.
    Stage();
    // The gem waits 300 below the stage until step 17 needs it.
    const VECTOR park = At(0.0f, -300.0f, 0.0f);
    EV_CreateObject(&g_ev0069Gem, park.x, park.y, park.z, 0, 0, 0);
    EV_SetGroundMode(Ev0069Gem(), 0);
    Task* lirra = Ev0069Slot(kLirra);
    PlaceAt(lirra, 0.0f, 0.0f, 0.0f, 0x4000);
    // Torvo, Kipo and Q408 are created 80 above the deck, spread along x, and wait there until
    // PlaceAt sets each of them down in step 10 or step 20.
    const VECTOR above = At(0.0f, 80.0f, -40.0f),
                 h0 = At(kEv0069HoverAt.x, kEv0069HoverAt.y, kEv0069HoverAt.z);
    Task* torvo = EV_CreateCharacter(kEv0069Torvo, TorvoMain, above.x - 10.0f, above.y, above.z, 0, 0, 0);
    Task* kipo = EV_CreateCharacter(kEv0069Kipo, KipoMain, above.x - 20.0f, above.y, above.z, 0, 0, 0);
    Task* q408 = EV_CreateCharacter(kEv0069Q408, Q408Main, above.x + 10.0f, above.y, above.z, 0, 0, 0);
    EV_CreateHovercraft(h0.x, h0.y, h0.z, 0, 0xC000, 0);
    const VECTOR b0 = At(0.0f, 4.0f, 1.0f);
    EV_CreateObjectFunc(&g_ev0069Bird, EV_CreateWeldActorA, b0.x, b0.y, b0.z, 0, 0x4000, 0);
    EV_Wait(1);

    // 2.
    Ev0069Lirra(1, 32, 2.0f, kLoop, 0);
    SetTorvoEntry(torvo, kEv0069TorvoStand, 1.0f, kLoop, 0);
    SetKipoEntry(kipo, kKipoIdle, 1.0f, kLoop, 0);
    SetQ408Entry(q408, kEv0069Q408Idle, 0.5f, kLoop, 0);
    EV_SetGroundMode(Ev0069Bird(), 0);
    Ev0069BirdAct(1, 2.0f, kLoop, 0);
    Ev0069Hover(32, 1, 1.0f, kLoop, 0);
    // The hands start 150 up and 16 apart, well above the shots that come before the snatch.
    const VECTOR sky = At(0.0f, 150.0f, 30.0f);
    g_handA = MakeTaskHandle(EV_CreateGrabHand(sky.x - 8.0f, sky.y, sky.z, 0, 0, 0));
    g_handB = MakeTaskHandle(EV_CreateGrabHand(sky.x + 8.0f, sky.y, sky.z, 0, 0, 0));
    EV_GrabHandSetSpeed(Held(g_handB), 4352, 2304);
    EV_Wait(1);

    // 3.
    SetBGM(kEv0069FortressTheme);
    EV_HovercraftSetBob(0.5f, 256);
    EV_HovercraftSetMode(kHeld);
    View(kLinear, 0, {-30.0f, 10.0f, -40.0f}, {0.0f, 5.0f, 0.0f});
    View(kEased, 100, {-24.0f, 9.0f, -30.0f}, {0.0f, 5.0f, 10.0f});
    EV_Wait(15);

    // 4. She walks on with the bird.
    WalkTo(lirra, 0.0f, 0.0f, 30.0f, 2.0f, 0.06f);
    // The bird follows her with no offset of its own. The 900 outlasts the 70-frame walk, so step
    // 5 has to stop the carrying itself.
    EV_CarryEntity(Ev0069Bird(), 0.0f, 0.0f, 0.0f, 900, lirra);
    EV_Wait(70);

    // 5. Stopped.
    MouthOn(lirra, "HB");
    SayOn(kEv0069Event, 922, 0);
    EV_ClearActions(lirra);
    EV_ClearActions(Ev0069Bird());
    // Without this the bird would still be tied to her by the carrying started in step 4.
    EV_StopEntityMovers(Ev0069Bird());
    if (Task* b = Ev0069Bird()) EV_SetAngle(b, 0, 0x4000, 0);
    Ev0069BirdAct(2, 1.0f, kLoop, 8);
    Ev0069Lirra(2, 30, 1.0f, kLoop, 8);
    EV_Wait(10);
    ViewOn(kEased, 70, {-20.0f, 10.0f, 0.0f}, EV_GetHovercraft(), 0.0f);
    EV_Wait(30);
    // She looks to one side of the craft and then the other, at x -10 and 10, for 10 frames each.
    LookAt(lirra, -10.0f, 20.0f, 60.0f);
    EV_Wait(10);
    LookAt(lirra, 10.0f, 20.0f, 60.0f);
    EV_Wait(10);
    // The line was started with SayOn at the top of this step and stays up through waits of 10,
    // 30, 10 and 10, 60 frames in all.
    EV_MsgClose();

    // 6.
    EV_ClearActions(lirra);
    EV_ClearActions(Ev0069Bird());
    EV_LookOff(lirra);
    Ev0069Lirra(3, 31, 1.0f, kLoop, 0);
    Ev0069BirdAct(3, 1.0f, kLoop, 0);
    // Gives the bird her facing, so the pair point the same way. Both tasks are tested since both
    // are read.
    if (lirra != nullptr && Ev0069Bird() != nullptr) Ev0069Bird()->work->angle.y = lirra->work->angle.y;
    EV_CameraPerspective(kLinear, 1, 9102);
    ViewOn(kLinear, 0, {20.0f, 6.0f, 10.0f}, lirra, 6.0f);
    // The target is relative, the camera's present angles with 0x800 added to y, so this has to
    // follow the ViewOn that sets the shot up.
    EV_CameraTurn(kLinear, 90, EV_CameraAngles().x, EV_CameraAngles().y + 0x800, 0);
    HoverTo(0.0f, 12.0f, 55.0f, 60);
    EV_Wait(80);

    // 7.
    HoverTo(0.0f, 10.0f, 45.0f, 40);
    View(kEased, 60, {25.0f, 8.0f, 15.0f}, {0.0f, 8.0f, 40.0f});
    EV_Wait(30);

    // 8. She backs off.
    Ev0069Lirra(4, 60, 1.0f, kLoop, 0);
    EV_CarryEntity(Ev0069Bird(), 0.0f, 0.0f, 0.0f, 900, lirra);
    MoveBy(lirra, 0.0f, 0.0f, -12.0f, 60);
    EV_Wait(25);
    Ev0069Lirra(3, 31, 1.0f, kLoop, 4);
    EV_Wait(10);
    // Stops her backward move after 35 of its 60 frames, so she covers only part of the 12 units.
    // It also ends the carrying, which is why the bird is then set on her position by hand.
    EV_StopMovers();
    if (lirra != nullptr) {
        const VECTOR p = lirra->work->position;
        EV_SetPosition(Ev0069Bird(), p.x, p.y, p.z);
    }

    // 9.
    EV_CameraPerspective(kLinear, 1, 3641);
    ViewOn(kLinear, 0, {10.0f, 8.0f, -30.0f}, lirra, 6.0f);
    ViewOn(kLinear, 120, {12.0f, 8.0f, -32.0f}, lirra, 6.0f);
    EV_LookAtEntity(lirra, EV_GetHovercraft(), 0.0f, 0.0f, 0.0f);
    MouthOn(lirra, "EE");
    Say(kEv0069Event, 923, 1);
    EV_MsgClose();
    EV_StopMouth(lirra);

    // 10.
    EV_HovercraftSetMode(kHeld);
    EV_CameraPerspective(kLinear, 0, kDefaultView);
    ViewOn(kLinear, 0, {-10.0f, 12.0f, 10.0f}, EV_GetHovercraft(), 4.0f);
    ViewOn(kLinear, 120, {-12.0f, 12.0f, 12.0f}, EV_GetHovercraft(), 4.0f);
    Say(kEv0069Event, 924, 2);
    EV_MsgClose();
    EV_SetMouthText(lirra, "N");
    // Brings Torvo down from his waiting place. Kipo follows a frame later, and the view does not
    // turn to them until both are set.
    PlaceAt(torvo, kEv0069TorvoAt.x, 0.0f, kEv0069TorvoAt.z, 0x4000);
    EV_Wait(1);
    PlaceAt(kipo, kEv0069KipoAt.x, 0.0f, kEv0069KipoAt.z, 0x4000);
    EV_Wait(1);
    EV_LookAtEntity(kipo, EV_GetHovercraft(), 0.0f, 0.0f, 0.0f);
    EV_HovercraftSetMode(0);
    EV_CameraPerspective(kLinear, 0, 5461);
    View(kLinear, 0, {-50.0f, 8.0f, -40.0f}, kEv0069TorvoAt);
    View(kLinear, 100, {-52.0f, 8.0f, -36.0f}, kEv0069TorvoAt);
    EV_Wait(30);

    // 11. Torvo and Kipo arrive.
    EV_StopMouth(lirra);
    // Key 6760, a pose of Kipo's made for this event, used again in step 14 once he has stopped
    // walking.
    Set(kipo, StoryOwnerKipo, 30, kEv0069Event * 64 + 40, KipoList(), 1.0f, kLoop, 8);
    SetTorvoEntry(torvo, kEv0069TorvoPant, 1.0f, kLoop, 8);
    EV_LookAtEntity(lirra, torvo, 0.0f, 8.0f, 0.0f);
    EV_Wait(10);
    EV_CameraPerspective(kLinear, 80, kDefaultView);
    View(kEased, 60, {-40.0f, 10.0f, -30.0f}, {-15.0f, 5.0f, 0.0f});
    EV_Wait(80);

    // 12.
    EV_StopMouth(lirra);
    View(kEased, 60, {-20.0f, 9.0f, -25.0f}, {0.0f, 5.0f, 0.0f});
    EV_Wait(60);
    View(kEased, 120, {-18.0f, 9.0f, -22.0f}, {0.0f, 5.0f, 0.0f});
    Say(kEv0069Event, 925, 3);
    EV_MsgClose();

    // 13.
    EV_CameraPerspective(kLinear, 1, 5461);
    View(kLinear, 0, {-60.0f, 10.0f, 0.0f}, {-25.0f, 5.0f, 10.0f});
    SetTorvoEntry(torvo, kEv0069TorvoWalk, 1.0f, kLoop, 10);
    // The two walk to points 8 apart in x and 3 in z, which keeps Torvo in front of Kipo.
    WalkTo(torvo, -20.0f, 0.0f, 5.0f, 1.0f, 0.06f);
    SetKipoEntry(kipo, kEv0069KipoWalk, 1.0f, kLoop, 10);
    WalkTo(kipo, -28.0f, 0.0f, 2.0f, 1.0f, 0.06f);
    View(kEased, 80, {-55.0f, 10.0f, 5.0f}, {-22.0f, 5.0f, 10.0f});
    EV_Wait(60);

    // 14.
    SetTorvoEntry(torvo, kEv0069TorvoFist, 2.0f, kOnce, 4);
    // Queued behind the single fist action, so the loop takes over when that one ends. Using Set
    // here would cut the fist off.
    QueueTorvoEntry(torvo, kEv0069TorvoPant, 1.0f, kLoop, 8);
    Set(kipo, StoryOwnerKipo, 30, kEv0069Event * 64 + 40, KipoList(), 1.0f, kLoop, 0);
    EV_Wait(30);

    // 15.
    EV_HovercraftSetMode(kHeld);
    View(kLinear, 30, {-30.0f, 12.0f, 10.0f}, {0.0f, 15.0f, 45.0f});
    EV_Wait(20);
    View(kLinear, 60, {-28.0f, 12.0f, 12.0f}, {0.0f, 15.0f, 45.0f});
    EV_LookAtEntity(lirra, EV_GetHovercraft(), 0.0f, 0.0f, 0.0f);
    Say(kEv0069Event, 926, 4);
    EV_MsgClose();
    EV_HovercraftSetMode(0);
    View(kEased, 60, {-25.0f, 14.0f, 15.0f}, {0.0f, 15.0f, 45.0f});
    EV_Wait(30);

    // 16. The snatch.
    EV_PlaySoundSlot(0, 1336, 1800);
    MoveBy(Held(g_handA), 0.0f, 13.0f, 0.0f, 30);
    EV_Wait(30);
    // Hand B heads for a point 2 above wherever the bird is now. Both tasks are tested because
    // both positions are read, and the wait of 20 below matches the length of the move.
    if (Task* b = Ev0069Bird(); b != nullptr && Held(g_handB) != nullptr) {
        const VECTOR p = b->work->position;
        const VECTOR h = Held(g_handB)->work->position;
        EV_MoveEntity(Held(g_handB), h.x, h.y, h.z, p.x, p.y + 2.0f, p.z, 20);
    }
    EV_Wait(20);
    EV_GrabHandSetMode(Held(g_handB), kGripClose);
    EV_Wait(30);
    EV_GrabHandSetMode(Held(g_handB), kGripOpen);
    // Lets the voice from step 15 finish before the bird is lifted and the next voice begins.
    EV_WaitVoice();
    MoveBy(Held(g_handB), 0.0f, 55.0f, 0.0f, 20);
    // The bird is not fastened to the hand. It rises with it because both moves have the same
    // distance and the same 20 frames, so change them together.
    MoveBy(Ev0069Bird(), 0.0f, 55.0f, 0.0f, 20);
    EV_PlayVoice(927);
    Ev0069Lirra(5, 33, 1.0f, kOnce, 8);
    // Follows the single action above in her queue, so she settles into her standing loop when it
    // ends.
    EV_QueueAction(lirra, TableEntry("___LIRRA_ACTIONS", kEv0069Stand), LirraList(), 1.0f, kLoop, 8);
    EV_ShowMsg(LirraLine(kEv0069Event, 5));
    EV_Wait(40);
    EV_StopSoundSlot(0);
    EV_MsgClose();
    // Both hands are finished with here. The end routine destroys them again in case the event
    // stops before this point.
    Destroy(&g_handA);
    Destroy(&g_handB);

    // 17. The gem.
    EV_StopMovers();
    // Puts the bird beside the craft, 6 along x, after the movers have been stopped so that no
    // earlier move can pull it away.
    if (Task* hover = EV_GetHovercraft()) {
        const VECTOR h = hover->work->position;
        EV_SetPosition(Ev0069Bird(), h.x + 6.0f, h.y, h.z);
    }
    Ev0069BirdAct(4, 1.0f, kLoop, 3);
    Ev0069Hover(32, 2, 1.0f, kLoop, 0);
    EV_HovercraftSetMode(kHeld);
    EV_CameraPerspective(kLinear, 0, kDefaultView);
    ViewOn(kLinear, 0, {-20.0f, 25.0f, 20.0f}, EV_GetHovercraft(), 0.0f);
    EV_PlaySE(1338, 0, 0, 0);
    ViewOn(kLinear, 45, {-18.0f, 25.0f, 24.0f}, EV_GetHovercraft(), 0.0f);
    EV_Wait(45);
    ViewOn(kLinear, 80, {-16.0f, 26.0f, 28.0f}, EV_GetHovercraft(), 0.0f);
    Ev0069Hover(40, 3, 1.0f, kOnce, 0);
    // The bird flies off, 150 up and 200 away over 100 frames. Step 21 sets it beside Lirra again.
    MoveBy(Ev0069Bird(), 0.0f, 150.0f, 200.0f, 100);
    if (Task* hover = EV_GetHovercraft(); hover != nullptr && Ev0069Gem() != nullptr) {
        const VECTOR g = Ev0069Gem()->work->position, h = hover->work->position;
        // A one-frame move lifts the gem from below the stage to a point 4 to the side of the
        // craft and 2 above it.
        EV_MoveEntity(Ev0069Gem(), g.x, g.y, g.z, h.x - 4.0f, h.y + 2.0f, h.z, 1);
    }
    EV_Wait(18);
    Ev0069Hover(33, 4, 0.25f, kLoop, 6);
    EV_ClearActions(Ev0069Gem());
    // The gem gets its action 18 frames after it was moved, together with the craft's next pose.
    EV_QueueAction(Ev0069Gem(), GetKipoGemAction(KipoGemWhite, 32), List(kEventArchiveSkyGem), 0.2f, kLoop,
                   0);
    EV_Wait(60);

    // 18. Kipo knows the gem.
    PlaceAt(kipo, kEv0069KipoAt.x, 0.0f, kEv0069KipoAt.z, 0x4000);
    ViewOn(kEased, 0, {-50.0f, 8.0f, -30.0f}, kipo, 5.0f);
    ViewOn(kEased, 15, {-49.0f, 8.0f, -29.0f}, kipo, 5.0f);
    EV_Wait(15);
    ViewOn(kEased, 90, {-48.0f, 8.0f, -28.0f}, kipo, 5.0f);
    EV_StopMouth(torvo);
    EV_StopMouth(kipo);
    MouthOn(kipo, "IH");
    Say(kEv0069Event, 928, 6);
    EV_MsgClose();
    EV_StopMouth(torvo);
    EV_StopMouth(kipo);
    PlaceAt(kipo, kEv0069KipoAt.x, 0.0f, kEv0069KipoAt.z, 0x4000);
    ViewOn(kLinear, 0, {-10.0f, 8.0f, -20.0f}, lirra, 5.0f);
    ViewOn(kEased, 15, {-9.0f, 8.0f, -19.0f}, lirra, 5.0f);
    EV_Wait(15);
    ViewOn(kEased, 90, {-8.0f, 8.0f, -18.0f}, lirra, 5.0f);
    MouthOn(lirra, "E");
    Say(kEv0069Event, 929, 7);
    EV_StopMouth(lirra);
    EV_MsgClose();

    // 19. He gloats and calls Q408.
    EV_CameraPerspective(kEased, 1, 5461);
    ViewOn(kLinear, 0, {-10.0f, 20.0f, 20.0f}, EV_GetHovercraft(), 2.0f);
    ViewOn(kLinear, 120, {-12.0f, 20.0f, 22.0f}, EV_GetHovercraft(), 2.0f);
    Say(kEv0069Event, 930, 8);
    EV_MsgClose();
    ViewOn(kLinear, 0, {10.0f, 20.0f, 20.0f}, EV_GetHovercraft(), 2.0f);
    ViewOn(kEased, 20, {11.0f, 20.0f, 21.0f}, EV_GetHovercraft(), 2.0f);
    Say(kEv0069Event, 931, 9);
    EV_MsgClose();

    // 20. Q408.
    PlaceAt(q408, kEv0069Q408At.x, 0.0f, kEv0069Q408At.z, 0xC000);
    EV_Wait(1);
    ViewOn(kLinear, 0, {50.0f, 8.0f, 10.0f}, q408, 6.0f);
    ViewOn(kLinear, 25, {48.0f, 8.0f, 12.0f}, q408, 6.0f);
    EV_PlaySE(1339, 0, 0, 0);
    EV_Wait(25);
    ViewOn(kLinear, 100, {46.0f, 8.0f, 14.0f}, q408, 6.0f);
    Say(kEv0069Event, 932, 10);
    EV_MsgClose();
    // Nothing after this uses the gem. The same call in the end routine is for an event that stops
    // sooner.
    EV_FreeObject(&g_ev0069Gem);
    EV_ClearActions(EV_GetHovercraft());
    View(kLinear, 45, {10.0f, 10.0f, -20.0f}, {10.0f, 5.0f, 20.0f});
    EV_Wait(45);

    // 21. The order.
    EV_LookAtEntity(torvo, q408, 0.0f, 6.0f, 0.0f);
    EV_LookAtEntity(kipo, q408, 0.0f, 6.0f, 0.0f);
    EV_ClearActions(lirra);
    EV_ClearActions(Ev0069Bird());
    EV_LookOff(lirra);
    Ev0069Lirra(3, 31, 1.0f, kLoop, 0);
    Ev0069BirdAct(3, 1.0f, kLoop, 0);
    PlaceAt(lirra, 0.0f, 0.0f, 10.0f, 0x4000);
    // Keeps the offset the bird had from her when it was created, 4 up and 1 ahead, now that she
    // stands at z 10.
    PlaceAt(Ev0069Bird(), 0.0f, 4.0f, 11.0f, 0x4000);
    EV_Wait(20);
    if (torvo != nullptr) EV_SetAngle(torvo, 0, 0x4000, 0);
    if (kipo != nullptr) EV_SetAngle(kipo, 0, 0x4000, 0);
    EV_HovercraftSetMode(0);
    View(kEased, 0, {-40.0f, 15.0f, -30.0f}, {0.0f, 10.0f, 30.0f});
    View(kLinear, 150, {-42.0f, 16.0f, -28.0f}, {0.0f, 10.0f, 30.0f});
    PlaceAt(kipo, kEv0069KipoAt.x, 0.0f, kEv0069KipoAt.z, 0x4000);
    Say(kEv0069Event, 933, 11);
    EV_PlayVoice(934);
    // The second half of the order has its own voice and line, and the wait for the voice below
    // keeps the text up until he has finished.
    EV_ShowMsgWait(60, LirraLine(kEv0069Event, 12));
    EV_Wait(15);
    EV_WaitVoice();
    EV_MsgClose();

    // 22.
    ViewOn(kLinear, 0, {50.0f, 9.0f, 20.0f}, q408, 6.0f);
    ViewOn(kEased, 120, {48.0f, 9.0f, 22.0f}, q408, 6.0f);
    Say(kEv0069Event, 935, 13, 10);
    EV_MsgClose();
    EV_HovercraftSetMode(0);
    EV_CameraPerspective(kLinear, 0, kDefaultView);
    ViewOn(kLinear, 0, {-15.0f, 22.0f, 25.0f}, EV_GetHovercraft(), 2.0f);
    Say(kEv0069Event, 936, 14);
    EV_MsgClose();

    // 23. He leaves.
    EV_PlaySoundSlot(1, 1341, 1800);
    View(kLinear, 100, {-20.0f, 25.0f, 20.0f}, {0.0f, 40.0f, 80.0f});
    const VECTOR off = At(100.0f, 60.0f, 160.0f), gone = At(300.0f, 120.0f, 400.0f);
    // The first of two legs of 50 frames. The wait of 55 lets it finish before the second one
    // starts from there.
    EV_HovercraftMoveTurn(off.x, off.y, off.z, 0, 0x8000, 0, 50, 0);
    EV_Wait(55);
    View(kLinear, 100, {-25.0f, 28.0f, 18.0f}, {100.0f, 60.0f, 160.0f});
    EV_HovercraftMoveTurn(gone.x, gone.y, gone.z, 0, 0x8000, 0, 50, 0);
    // Ends 10 frames before the second leg does, so the cut back to the deck comes while the craft
    // is still moving away.
    EV_Wait(40);
    LookAt(lirra, 100.0f, 60.0f, 160.0f);
    EV_StopSoundSlot(1);
    View(kEased, 0, {20.0f, 8.0f, -10.0f}, {20.0f, 5.0f, 25.0f});
    View(kLinear, 90, {22.0f, 8.0f, -8.0f}, {20.0f, 5.0f, 25.0f});
    EV_Wait(50);

    // 24. Torvo squares up to Q408.
    SetTorvoEntry(torvo, kEv0069TorvoRun, 3.5f, kLoop, 0);
    // Works out to (15, 0, 25), a point just short of Q408 on the side Torvo comes from.
    const VECTOR before = At(kEv0069Q408At.x - 15.0f, 0.0f, kEv0069Q408At.z - 5.0f);
    EV_MoveToPoint(torvo, before.x, before.y, before.z);
    EV_Wait(15);
    SetQ408Entry(q408, kQ408Turn, 1.0f, kOnce, 8);
    QueueQ408Entry(q408, kEv0069Q408Hover, 1.0f, kLoop, 0);
    EV_Wait(35);
    // Moves Kipo up to (-18, 6) while the view is still on the others, 50 frames after Torvo set
    // off.
    PlaceAt(kipo, kEv0069KipoAt.x + 20.0f, 0.0f, kEv0069KipoAt.z + 20.0f, 0x4000);
    ViewOn(kEased, 0, {-10.0f, 8.0f, -10.0f}, lirra, 5.0f);
    ViewOn(kEased, 15, {-9.0f, 8.0f, -9.0f}, lirra, 5.0f);
    EV_Wait(15);
    ViewOn(kEased, 130, {-8.0f, 8.0f, -8.0f}, lirra, 5.0f);
    MouthOn(lirra, "FE");
    Say(kEv0069Event, 937, 15);
    EV_StopMouth(lirra);
    EV_Wait(30);
    EV_MsgClose();
}

// Undoes the scene from whatever point play reached. Movers are stopped before the cast, the bird
// and the hands they drive are removed, and the handles may already be empty by then.
void Ev0069End() {
    EV_CameraEnd();
    EV_ControlOn();
    EV_StopMovers();
    EV_ResetCharacter(kLirra);
    EV_DeleteCharacter(kEv0069Torvo);
    EV_DeleteCharacter(kEv0069Kipo);
    EV_DeleteCharacter(kEv0069Q408);
    EV_FreeObject(&g_ev0069Bird);
    EV_DeleteHovercraft();
    Destroy(&g_handA);
    Destroy(&g_handB);
    EV_FreeObject(&g_ev0069Gem);
    EV_FreeSoundSlots();
}

// Called with a phase number. Values other than play and end do nothing.
void ev0069_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev0069Play();
    else if (phase == kEventPhaseEnd)
        Ev0069End();
}

} // namespace

// Needed for external linkage, because the const definition below would otherwise be visible in
// this source file alone.
extern const EventHeader Ev0069Header;
const EventHeader Ev0069Header = {ev0069_Main, kEv0069Texlists};
