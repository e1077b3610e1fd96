// Event 0x062: Lirra, the bird at her side, finds Torvo in the street and asks him to guard it; he
// refuses and runs off under recorded pad input, and she chases after him. Started in city act 1.
#include "characters/players.h"
#include "content/lirraeventart.h"
#include "event/event.h"
#include "event/eventactors.h"
#include "event/eventspecialactors.h"
#include "event/scripts/lirrascript.h"

#include "lib3d/types.h"
#include "music.h"
#include "player/charext.h"
#include "sebank.h"
#include "task.h"
#include "taskhandle.h"

namespace {

constexpr int32_t kEv0062Event = 0x062;
// These are character slots. Ev0062Play fills Torvo's slot and Ev0062End empties it, while Lirra
// in slot 0 is only reset, moved and animated, so nothing here may delete her.
constexpr int32_t kEv0062Lirra = 0, kEv0062Torvo = 2;

// Where play resumes.
constexpr VECTOR kEv0062Resume = {-537.54f, 0.0f, 1127.25f};
constexpr int32_t kEv0062ResumeAngle = 33214;
constexpr VECTOR kEndCamera = {-560.0f, 14.0f, 1150.0f};

// Shots are written as offsets from these marks, so moving a mark takes its camera along on x and
// z: the first shot stands at (-640 - 30, 14, 1000 - 10) = (-670, 14, 990). Camera heights are
// plain numbers and do not follow a mark's y.
constexpr VECTOR kLirraIn = {-640.0f, 1.0f, 1000.0f};
constexpr VECTOR kEv0062TorvoAt = {-600.0f, 1.0f, 1090.0f};
constexpr VECTOR kTorvoStroll = {-590.0f, 1.0f, 1100.0f};
constexpr VECTOR kLirraSpot = {-636.0f, 1.0f, 1046.0f};
constexpr VECTOR kLirraPath = {-620.0f, 1.0f, 1066.0f};
constexpr VECTOR kNearTorvo = {-596.0f, 1.0f, 1090.0f};
constexpr VECTOR kCloser = {-592.0f, 1.0f, 1094.0f};
constexpr VECTOR kEv0062BirdOffset = {4.8f, 7.5f, 0.4f};
// A carry length the scene does not use up: from step 11, where it is passed, the fixed waits left
// in Ev0062Play add up to 349.
constexpr int32_t kEndless = 999999;

constexpr const char* kEv0062LirraLips = "Aiueoaia";
constexpr const char* kEv0062TorvoLips = "Aoeuao";

TaskHandle g_ev0062Bird;

// Looks the bird up through its handle at each use, so no Task pointer to it is kept across the
// waits.
Task* Ev0062Bird() {
    return EV_ObjectOf(&g_ev0062Bird);
}

// Places the bird once, at an offset along the world axes. Lirra's angle is not used, so the bird
// does not swing round when she turns. With her at kLirraSpot (-636, 1, 1046) it goes to (-631.2,
// 8.5, 1046.4). After LirraPlace has moved her, this has to be called again.
void Ev0062BirdBeside(Task* lirra) {
    const VECTOR& at = lirra->work->position;
    EV_SetPosition(Ev0062Bird(), at.x + kEv0062BirdOffset.x, at.y + kEv0062BirdOffset.y,
                   at.z + kEv0062BirdOffset.z);
}

// Takes the same offset as Ev0062BirdBeside, so going from one to the other does not shift the
// bird. The length is a number of frames and is not tied to her walk: a longer walk needs a larger
// count.
void Ev0062CarryBird(Task* lirra, int32_t frames) {
    EV_CarryEntity(Ev0062Bird(), kEv0062BirdOffset.x, kEv0062BirdOffset.y, kEv0062BirdOffset.z, frames,
                   lirra);
}

// Runs the scene as one blocking script: calls start moves, actions and camera work, and the waits
// give them time, so changing one wait shifts all that follows. Voice 857 goes with message 0, and
// so on up to 863 with message 6. Voice 863 also covers message 7, so from message 8 on the voice
// is 856 + index, as in 856 + 8 = 864.
void Ev0062Play() {
    // The global handle outlives a run of the event, so it is emptied before the bird can be
    // looked up through a value left by an earlier run.
    g_ev0062Bird = TaskHandle{};
    EV_ResetCharacter(kEv0062Lirra);
    LoadSEBank(79);
    EV_AllocSoundSlots(5);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_CreateCharacter(kEv0062Torvo, TorvoMain, kEv0062TorvoAt.x, kEv0062TorvoAt.y, kEv0062TorvoAt.z, 0, 0,
                       0);
    EV_Wait(1);
    Task* lirra = EV_GetCharacter(kEv0062Lirra);
    Task* torvo = EV_GetCharacter(kEv0062Torvo);
    LirraPlace(lirra, kLirraIn.x, kLirraIn.y, kLirraIn.z, 32872);
    LirraPlace(torvo, kEv0062TorvoAt.x, kEv0062TorvoAt.y, kEv0062TorvoAt.z, 0x8000);
    EV_CreateObjectFunc(&g_ev0062Bird, EV_CreateWeldActorA, kLirraIn.x, kLirraIn.y, kLirraIn.z, 0, 0, 0);
    EV_Wait(1);
    EV_SetAngle(Ev0062Bird(), 0, 0x8000, 0);
    EV_SetGroundMode(Ev0062Bird(), 0);
    SetBird(Ev0062Bird(), 4, 1.0f, ScriptActionLoop, 0);
    SetLirraEntry(lirra, 70, 1.0f, ScriptActionLoop, 0);
    const VECTOR stop = AheadOf(lirra, 40.0f);
    EV_MoveToPointEx(lirra, stop.x, stop.y, stop.z, 0.5f, 3.0f);
    Ev0062CarryBird(lirra, 100);
    EV_CameraFollow(lirra);
    LirraCameraTo(1, 0, kLirraIn.x - 30.0f, 14.0f, kLirraIn.z - 10.0f, 0xFC00, 0x2000);
    EV_WaitMove(lirra);

    // 2.
    SetLirraEntry(lirra, 69, 1.0f, ScriptActionLoop, 16);
    SetTorvoEntry(torvo, 3, 1.0f, ScriptActionLoop, 0);
    EV_MoveToPointEx(torvo, kTorvoStroll.x, kTorvoStroll.y, kTorvoStroll.z, 0.2f, 0.06f);
    EV_Wait(60);

    // 3. She spots him.
    EV_CameraFollowOff();
    SetBGM(94);
    LirraPlace(lirra, kLirraSpot.x, kLirraSpot.y, kLirraSpot.z, 0);
    Ev0062BirdBeside(lirra);
    LirraCameraTo(1, 0, kLirraSpot.x - 10.0f, 10.0f, kLirraSpot.z - 30.0f, 0xFE00, 0x4000);
    EV_Wait(1);
    EV_CameraPerspective(0, 30, 1820);
    EV_CameraAimEntity(1, 30, lirra, 0.0f, 6.0f, 0.0f, 0);
    EV_Wait(50);
    EV_CameraAimOff();
    EV_Wait(10);

    // 4.
    LirraPlace(lirra, kLirraSpot.x, kLirraSpot.y, kLirraSpot.z, 0x8000);
    Ev0062BirdBeside(lirra);
    SetLirraEntry(lirra, 69, 1.0f, ScriptActionLoop, 16);
    // Nothing later in Ev0062Play sets the perspective, so without this call the 1820 from step 3
    // would hold for the rest of the scene.
    EV_CameraPerspective(1, 1, 12561);
    LirraCameraTo(0, 0, kLirraSpot.x + 14.0f, 9.0f, kLirraSpot.z + 14.0f, 0xFE00, 0x6000);
    CameraMoveTo(1, 60, kLirraSpot.x + 10.0f, 9.0f, kLirraSpot.z + 10.0f);
    MouthOn(lirra, kEv0062LirraLips);
    EV_PlayVoice(857);
    EV_ShowMsg(LirraLine(kEv0062Event, 0));
    EV_Wait(50);
    EV_StopMouth(lirra);
    EV_Wait(10);
    // This is the point where the CameraMoveTo above ends. The waits of 50 and 10 since then match
    // its length of 60, so the camera has arrived and she looks straight into it.
    EV_LookAtPoint(lirra, kLirraSpot.x + 10.0f, 9.0f, kLirraSpot.z + 10.0f);
    EV_Wait(10);
    MouthOn(lirra, kEv0062LirraLips);
    EV_PlayVoice(858);
    EV_ShowMsgWait(60, LirraLine(kEv0062Event, 1));
    EV_StopMouth(lirra);

    // 5. She runs to him.
    EV_LookOff(lirra);
    EV_LookAtEntity(lirra, torvo, 0.0f, 7.0f, 0.0f);
    SetLirraEntry(lirra, 44, 1.0f, ScriptActionLoop, 16);
    EV_MoveToPointEx(lirra, kLirraPath.x, kLirraPath.y, kLirraPath.z, 0.3f, 3.0f);
    Ev0062CarryBird(lirra, 230);
    EV_MsgClose();
    MouthOn(lirra, kEv0062LirraLips);
    EV_PlayVoice(859);
    EV_ShowMsg(LirraLine(kEv0062Event, 2));
    EV_Wait(10);
    LirraCameraTo(1, 0, kLirraSpot.x - 20.0f, 12.0f, kLirraSpot.z - 20.0f, 0xFC00, 0x2000);
    EV_CameraFollow(lirra);
    EV_Wait(70);
    EV_StopMouth(lirra);
    EV_MsgClose();

    // 6.
    SetTorvo(torvo, 6, 0.25f, 0, 4);
    EV_Wait(60);
    EV_CameraFollowOff();
    LirraCameraTo(1, 0, kLirraPath.x - 20.0f, 12.0f, kLirraPath.z - 20.0f, 0xFC00, 0x2000);
    LirraPlace(lirra, kLirraPath.x, kLirraPath.y, kLirraPath.z, 0x8000);
    Ev0062BirdBeside(lirra);
    SetLirraEntry(lirra, 44, 1.0f, ScriptActionLoop, 8);
    EV_MoveToPointEx(lirra, kNearTorvo.x, kNearTorvo.y, kNearTorvo.z, 0.5f, 3.0f);
    Ev0062CarryBird(lirra, 140);
    EV_Wait(1);
    EV_CameraFollow(lirra);
    EV_Wait(50);

    // 7.
    SetTorvoEntry(torvo, 1, 1.0f, ScriptActionLoop, 16);
    EV_SetAngle(torvo, 0, 65168, 0);
    EV_CameraFollowOff();
    LirraCameraTo(1, 60, kNearTorvo.x - 16.0f, 10.0f, kNearTorvo.z + 10.0f, 0xFE00, 0xE000);
    EV_Wait(50);
    MouthOn(lirra, kEv0062LirraLips);
    EV_PlayVoice(860);
    EV_ShowMsg(LirraLine(kEv0062Event, 3));
    EV_Wait(12);
    EV_ClearActions(lirra);
    EV_Wait(1);
    SetLirraEntry(lirra, 56, 1.0f, 0, 8);
    EV_StopMouth(lirra);
    EV_MsgClose();

    // 8. Torvo's dismay.
    EV_LookAtEntity(lirra, torvo, 0.0f, 7.0f, 0.0f);
    MouthOn(torvo, kEv0062TorvoLips);
    EV_PlayVoice(861);
    EV_ShowMsg(LirraLine(kEv0062Event, 4));
    LirraCameraTo(1, 0, kEv0062TorvoAt.x - 10.0f, 9.0f, kEv0062TorvoAt.z - 10.0f, 0xFE00, 0x6000);
    LirraCameraTo(0, 18, kEv0062TorvoAt.x - 12.0f, 9.0f, kEv0062TorvoAt.z - 12.0f, 0xFE00, 0x6000);
    EV_Wait(1);
    EV_PlaySE(1333, 0, 0, 0);
    SetTorvo(torvo, 8, 0.8f, ScriptActionLoop, 16);
    {
        // The start is read from his task because the stroll of step 2 has moved him off
        // kEv0062TorvoAt, and starting from the constant would make him jump. He shifts 6 units on
        // x and z, and the wait of 42 below just outlasts the 40 given to the move.
        const VECTOR& at = torvo->work->position;
        EV_MoveEntity(torvo, at.x, at.y, at.z, at.x + 6.0f, at.y, at.z + 6.0f, 40);
    }
    EV_Wait(42);
    SetTorvo(torvo, 13, 1.25f, ScriptActionLoop, 4);
    EV_StopMouth(torvo);
    EV_MsgClose();
    LirraCameraTo(0, 40, kEv0062TorvoAt.x - 16.0f, 10.0f, kEv0062TorvoAt.z - 14.0f, 0xFE00, 0x6000);
    EV_Wait(40);

    // 9.
    Ev0062BirdBeside(lirra);
    LirraCameraTo(1, 60, kCloser.x - 16.0f, 10.0f, kCloser.z - 8.0f, 0xFE00, 0x5000);
    EV_Wait(10);
    EV_MoveToPointEx(lirra, kCloser.x, kCloser.y, kCloser.z, 0.5f, 3.0f);
    // The carry of 140 from step 6 has run out, as the waits from there to the end of step 8 add
    // up to 197. That is why the bird was put back on its offset above and now gets a new carry
    // for this walk.
    Ev0062CarryBird(lirra, 100);
    MouthOn(lirra, kEv0062LirraLips);
    EV_PlayVoice(862);
    EV_ShowMsgWait(60, LirraLine(kEv0062Event, 5));
    EV_StopMouth(lirra);
    EV_Wait(60);

    // 10. The bird held out to him.
    LirraCameraTo(1, 0, kCloser.x - 10.0f, 8.0f, kCloser.z - 10.0f, 0xFE00, 0x6000);
    {
        // Takes the bird off its usual offset to a spot 0.3 from her position. This holds only
        // because the carry of 100 from step 9 is over: the message wait of 60 and the wait of 60
        // make 120. A longer carry there would pull the bird back.
        const VECTOR& at = lirra->work->position;
        EV_SetPosition(Ev0062Bird(), at.x - 0.3f, at.y, at.z);
    }
    EV_ClearActions(lirra);
    SetBird(Ev0062Bird(), 2, 1.0f, ScriptActionLoop, 0);
    QueueLirra(lirra, 4, 1.0f, ScriptActionLoop, 0);
    EV_Wait(15);
    CameraTurnTo(1, 70, 0xFE00, 0x7000);
    SetTorvoEntry(torvo, 1, 1.0f, ScriptActionLoop, 0);
    EV_LookOff(lirra);
    MouthOn(lirra, kEv0062LirraLips);
    EV_PlayVoice(863);
    EV_ShowMsgWait(80, LirraLine(kEv0062Event, 6));
    EV_ShowMsgWait(100, LirraLine(kEv0062Event, 7));
    EV_MsgClose();
    EV_Wait(18);
    EV_StopMouth(lirra);

    // 11.
    EV_LookAtEntity(lirra, torvo, 0.0f, 0.0f, 0.0f);
    LirraCameraTo(1, 0, kCloser.x + 12.0f, 10.0f, kCloser.z - 6.0f, 0xFE00, 0xA000);
    Ev0062CarryBird(lirra, kEndless);
    SetBird(Ev0062Bird(), 4, 1.0f, ScriptActionLoop, 8);
    SetLirraEntry(lirra, 69, 1.0f, ScriptActionLoop, 16);
    LirraCameraTo(1, 30, kCloser.x + 14.0f, 10.0f, kCloser.z - 8.0f, 0xFE00, 0xA000);
    MouthOn(torvo, kEv0062TorvoLips);
    EV_PlayVoice(864);
    SetTorvo(torvo, 5, 0.8f, ScriptActionLoop, 4);
    EV_ShowMsg(LirraLine(kEv0062Event, 8));
    EV_Wait(60);
    EV_MsgClose();
    EV_StopMouth(torvo);

    // 12. They mean to follow him.
    MouthOn(lirra, kEv0062LirraLips);
    EV_PlayVoice(865);
    EV_ShowMsg(LirraLine(kEv0062Event, 9));
    SetLirraEntry(lirra, 70, 1.0f, ScriptActionLoop, 16);
    EV_StopMouth(lirra);
    EV_CameraFollow(lirra);
    EV_Wait(8);
    EV_MoveToPointEx(lirra, kCloser.x + 2.0f, kCloser.y, kCloser.z + 2.0f, 0.5f, 1.0f);
    SetTorvo(torvo, 5, 0.8f, ScriptActionLoop, 8);
    EV_CameraFollowOff();
    EV_WaitMove(lirra);
    EV_MsgClose();
    SetLirraEntry(lirra, 69, 1.0f, ScriptActionLoop, 16);
    EV_Wait(60);

    // 13. He refuses and runs off.
    LirraCameraTo(1, 0, kCloser.x - 30.0f, 20.0f, kCloser.z - 30.0f, 0xF800, 0x6000);
    // The move is given 600, but the waits up to the EV_CameraFollow of step 14 add up to only
    // 101, so the shot is a slow drift that does not get near its end point.
    CameraMoveTo(0, 600, kCloser.x - 40.0f, 30.0f, kCloser.z - 40.0f);
    EV_ClearActions(torvo);
    MouthOn(torvo, kEv0062TorvoLips);
    EV_PlayVoice(866);
    EV_ShowMsg(LirraLine(kEv0062Event, 10));
    EV_Wait(30);
    SetTorvo(torvo, 8, 1.0f, ScriptActionLoop, 8);
    {
        const VECTOR& at = torvo->work->position;
        EV_MoveEntity(torvo, at.x, at.y, at.z, at.x + 4.0f, at.y, at.z + 4.0f, 30);
    }
    EV_Wait(30);
    EV_StopMouth(torvo);
    EV_ClearActions(torvo);
    // His scripted actions are cleared first, so that the recorded input alone drives him. The
    // record holds input and not positions, so a change to where he stands or faces here shifts
    // the whole run.
    EV_PlayPadRecord(kEv0062Torvo, GetTorvoRunPadRecord());
    EV_Wait(1);
    EV_MsgClose();
    EV_Wait(40);

    // 14. She runs after him.
    SetLirraEntry(lirra, 44, 1.0f, ScriptActionLoop, 0);
    EV_CameraFollow(lirra);
    // She heads for the point where Ev0062End will place her, so the hand-over to play has little
    // or no jump. Her arrival is not waited for.
    EV_MoveToPointEx(lirra, kEv0062Resume.x, kEv0062Resume.y, kEv0062Resume.z, 0.6f, 0.0f);
    EV_Wait(10);
    EV_PlayVoice(867);
    EV_ShowMsg(LirraLine(kEv0062Event, 11));
    EV_Wait(70);
    EV_LookAtEntity(lirra, torvo, 0.0f, 0.0f, 0.0f);
    EV_MsgClose();
    EV_CameraFollowOff();
    EV_Wait(40);
}

// Undoes what Ev0062Play set up. Movers stop first, so that none drags Lirra off the resume point
// after LirraPlace. Control comes back last, once Torvo and the bird are gone and the event camera
// has ended.
void Ev0062End() {
    EV_StopMovers();
    LirraPlace(EV_GetCharacter(kEv0062Lirra), kEv0062Resume.x, kEv0062Resume.y, kEv0062Resume.z,
               kEv0062ResumeAngle);
    LirraCameraTo(1, 0, kEndCamera.x, kEndCamera.y, kEndCamera.z, 0xF800, 0x2000);
    EV_DeleteCharacter(kEv0062Torvo);
    EV_FreeObject(&g_ev0062Bird);
    EV_ResetCharacter(kEv0062Lirra);
    EV_FreeSoundSlots();
    EV_Wait(1);
    EV_CameraEnd();
    EV_ControlOn();
}

void ev0062_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev0062Play();
    else if (phase == kEventPhaseEnd)
        Ev0062End();
}

// Pairs a texture list name with its archive. There is no count, so the null pair has to stay
// last.
constexpr EventTexlistEntry kEv0062Texlists[] = {
    {"TORVO", &EventArchiveLists[kEventArchiveTorvo]},
    {"VER1_WING", &EventArchiveLists[kEventArchiveBird1]},
    {"VER2_WING", &EventArchiveLists[kEventArchiveBird2]},
    {nullptr, nullptr},
};

} // namespace

// A const object at namespace scope has internal linkage in C++. This declaration gives the header
// external linkage, so that other source files can refer to it.
extern const EventHeader Ev0062Header;
const EventHeader Ev0062Header = {ev0062_Main, kEv0062Texlists};
