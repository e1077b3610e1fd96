// Event 0x0BF: inside the fortress Q408 finds Lirra with the bird and demands it; they argue; the bird
// flies to him, and he lets them go and warns them to hurry; Lirra thanks him and leaves. Play resumes
// where the end phase puts him.
#include "characters/players.h"
#include "event/event.h"
#include "event/eventscript.h"
#include "event/eventspecialactors.h"
#include "event/scripts/q408script.h"
#include "gamestate.h"
#include "music.h"
#include "sebank.h"
#include "soundqueue.h"
#include "task.h"
#include "vibration.h"

#include <cstdint>

namespace {

constexpr int32_t kEv00BFEvent = 0x0BF;
constexpr int32_t kEv00BFSeRow = 96;
constexpr int32_t kEv00BFMusic = 27;
constexpr int32_t kEv00BFLirraSlot = 2;
constexpr int32_t kEv00BFLirraRun = 45, kLirraStand = 69;
constexpr int32_t kQ408Walk = 3, kQ408Back = 29;
constexpr int32_t kScanSe = 1326, kWingSe = 1336, kFlightSe = 1337, kTurnSe = 1334;
constexpr int32_t kShotSe = 1333, kDoorSe = 1335;
// Bit value 4 of this byte is set when Q408 lets them go.
constexpr int32_t kLetGoByte = 35;
// A mask to OR in directly, not a bit index.
constexpr uint8_t kEv00BFLetGoBit = 4;

// The scene is laid out along Z on this one X: Lirra begins at Z 60 and Q408 at Z -30, so most
// shots are written as offsets from it.
constexpr float kEv00BFX = -123.0f;
constexpr VECTOR kEv00BFLirraAt = {-123.0f, 0.0f, 60.0f};
constexpr VECTOR kQ408Start = {-123.0f, 0.0f, -30.0f};
// Target of his last walk and also the place the end phase gives him, so play resumes where the
// scene leaves him.
constexpr VECTOR kEnd = {-123.0f, 0.0f, 31.0f};
constexpr float kEv00BFLookHeight = 14.0f;

// Kept outside the play phase because the end phase has to remove the bird.
TaskHandle g_ev00BFBird;

// The sounds that outlive the scene run on keys of their own (not the event's owner keys).
const void* Ev00BFKey(int32_t n) {
    // The number serves as an identity and is not the address of an object, so it must not be
    // dereferenced. Each sound in the scene has its own n, 1 to 8.
    return reinterpret_cast<const void*>(static_cast<uintptr_t>(0x0CB80000u + static_cast<uint32_t>(n)));
}

Task* Ev00BFLirra() {
    // Looked up by slot on each call instead of being kept in a pointer. The places that read her
    // work data test the result for null first.
    return EV_GetCharacter(kEv00BFLirraSlot);
}

void Ev00BFLips(const char* letters) {
    // The running mouth text is stopped before a new one is set; passing null therefore just
    // closes her mouth.
    EV_StopMouth(Ev00BFLirra());
    if (letters != nullptr) EV_SetMouthText(Ev00BFLirra(), letters);
}

// A line with its voice for n frames, then the window closed.
void Ev00BFSay(int32_t voice, int32_t line, int32_t frames) {
    // Moves no mouth, which suits Q408's lines. Lirra's lines spell the same steps out so that
    // Ev00BFLips can go around them.
    EV_PlayVoice(voice);
    EV_ShowMsgWait(frames, Q408Line(kEv00BFEvent, line));
    EV_MsgClose();
}

void CutTo(float dx, float y, float dz, int32_t ax, int32_t ay) {
    // X and Z are offsets from Lirra's starting spot while Y is absolute: CutTo(15, 14, -20, ...)
    // puts the camera at (-108, 14, 40). The origin does not follow her when she walks.
    Cut(kEv00BFX + dx, y, kEv00BFLirraAt.z + dz, ax, ay);
}

void Ev00BFPlay() {
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_Wait(1);
    EV_ResetCharacter(0);
    LoadSEBank(kEv00BFSeRow);
    // This pointer and the bird's are fetched once and used to the end of the scene.
    Task* q408 = EV_GetCharacter(0);
    Place(q408, kQ408Start.x, kQ408Start.y, kQ408Start.z, 0xC000);
    EV_CreateCharacter(kEv00BFLirraSlot, LirraMain, kEv00BFLirraAt.x, kEv00BFLirraAt.y, kEv00BFLirraAt.z, 0,
                       61973, 0);
    g_ev00BFBird = MakeTaskHandle(EV_CreateWeldActorA());
    Task* bird = WordTask(g_ev00BFBird);
    // Starts 16 above her spot and is brought down to it after its ground mode has been set and a
    // frame has passed.
    Place(bird, kEv00BFLirraAt.x, kEv00BFLirraAt.y + 16.0f, kEv00BFLirraAt.z, 0);
    EV_Wait(1);

    EV_ClearActions(q408);
    QueueEntry(q408, 2, 0.5f, 1, 0);
    Place(Ev00BFLirra(), kEv00BFLirraAt.x, kEv00BFLirraAt.y, kEv00BFLirraAt.z, 61973);
    SetAct(Ev00BFLirra(), 'L', 5, 1.0f, 1, 1);
    EV_SetGroundMode(bird, 0);
    EV_Wait(1);

    Place(q408, kQ408Start.x, kQ408Start.y, kQ408Start.z, 0xC000);
    // From here the bird is given Lirra's own position and angle, and their 'L' and 'W' acts are
    // changed in pairs. Moving or turning one without the other pulls the pair apart.
    Place(bird, kEv00BFLirraAt.x, kEv00BFLirraAt.y, kEv00BFLirraAt.z, 61973);
    SetAct(bird, 'W', 1, 1.0f, 1, 1);
    SetBGM(kEv00BFMusic);
    EV_CameraPerspective(0, 1, 9102);
    CameraLook(0, 0, kEv00BFX + 40.0f, 20.0f, -40.0f, q408);
    // A time of 0 sets the shot at once and the second call moves on from it; the wait below
    // matches its 90 frames.
    CameraLook(0, 90, kEv00BFX + 30.0f, 15.0f, -30.0f, q408);
    EV_Wait(90);

    CameraLook(0, 0, kEv00BFX - 30.0f, 12.0f, 80.0f, Ev00BFLirra());
    EV_CameraMove(0, 45, kEv00BFX - 25.0f, 12.0f, 75.0f);
    EV_Wait(45);
    EV_CameraMove(0, 45, kEv00BFX - 20.0f, 12.0f, 72.0f);
    // Shorter than the 45 frames of the move, so the cut comes while the camera is still
    // travelling.
    EV_Wait(30);

    CameraLook(0, 0, kEv00BFX + 25.0f, 12.0f, -20.0f, q408);
    SetAct(q408, 'Q', 8, 1.0f, 0, 16);
    EV_WaitActions(q408);
    // The turn is acted first, then written to his angle: 0xC000 less a quarter turn of 0x4000 is
    // 0x8000. The act is cleared before the walk starts.
    EV_SetAngle(q408, 0, 0x8000, 0);
    EV_ClearActions(q408);
    SetEntry(q408, kQ408Walk, 1.0f, 1, 16);
    EV_MoveToPointEx(q408, kEv00BFX, 0.0f, 0.0f, 0.75f, 0.06f);
    EV_Wait(60);

    EV_CameraMove(0, 0, kEv00BFX + 20.0f, 15.0f, 0.0f);
    EV_CameraTurn(1, 0, 63000, 32768, 0);
    EV_CameraFollow(q408);
    // Second leg of the walk, from Z 0 to Z 20, with the camera following. The follow is switched
    // off before the next camera moves.
    EV_MoveToPointEx(q408, kEv00BFX, 0.0f, 20.0f, 0.75f, 0.06f);
    EV_WaitMove(q408);

    EV_CameraFollowOff();
    CameraTo(0, 45, kEv00BFX + 25.0f, 14.0f, 30.0f, 63000, 40000);
    EV_LookAtEntity(Ev00BFLirra(), q408, 0.0f, kEv00BFLookHeight, 0.0f);
    CameraLook(0, 45, kEv00BFX + 25.0f, 14.0f, 30.0f, q408);
    SetAct(q408, 'Q', 8, 1.0f, 0, 16);
    EV_WaitActions(q408);
    EV_SetAngle(q408, 0, 0x8000, 0);
    EV_ClearActions(q408);
    EV_CameraMove(0, 60, kEv00BFX + 20.0f, 14.0f, 35.0f);
    QueueEntry(q408, 1, 1.0f, 0, 0);
    QueueEntry(q408, 2, 0.5f, 1, 8);
    EV_Wait(60);

    // Go away.
    EV_CameraPerspective(0, 1, 12561);
    CutTo(15.0f, 14.0f, -20.0f, 63500, 20000);
    EV_CameraMove(0, 70, kEv00BFX + 12.0f, 14.0f, kEv00BFLirraAt.z - 18.0f);
    Ev00BFLips(nullptr);
    // The mouth text goes in before the line for voice language 0 and after the voice starts for
    // 1; with another value her mouth stays still.
    if (GetVoiceLanguage() == 0) EV_SetMouthText(Ev00BFLirra(), "EEE");
    EV_ShowMsg(Q408Line(kEv00BFEvent, 0));
    EV_PlayVoice(1242);
    if (GetVoiceLanguage() == 1) EV_SetMouthText(Ev00BFLirra(), "EEE");
    EV_Wait(40);
    Ev00BFLips(nullptr);
    EV_MsgClose();

    SetAct(bird, 'W', 2, 1.0f, 0, 0);
    EV_Wait(30);

    // He demands the bird.
    EV_CameraPerspective(0, 1, 5461);
    Cut(kEv00BFX + 10.0f, 14.0f, 5.0f, 63500, 45000);
    EV_CameraMove(0, 90, kEv00BFX + 8.0f, 14.0f, 8.0f);
    EV_Wait(90);
    Ev00BFSay(1243, 1, 55);

    EV_CameraPerspective(0, 1, 3641);
    CutTo(10.0f, 14.0f, -15.0f, 63500, 20000);
    SetAct(Ev00BFLirra(), 'L', 1, 1.0f, 0, 0);
    SetAct(bird, 'W', 3, 1.0f, 0, 0);
    // Gives the linking acts 20 frames before the next pair replaces them. The same is done with
    // 31 frames further down, so both actors have to change together there too.
    EV_Wait(20);
    SetAct(Ev00BFLirra(), 'L', 4, 1.0f, 1, 0);
    SetAct(bird, 'W', 4, 1.0f, 1, 0);
    Ev00BFLips("F");
    EV_PlayVoice(1244);
    EV_ShowMsg(Q408Line(kEv00BFEvent, 2));
    EV_Wait(32);
    Ev00BFLips(nullptr);
    EV_MsgClose();
    EV_Wait(10);

    Cut(kEv00BFX + 10.0f, 14.0f, 10.0f, 63500, 45000);
    EV_PlayVoice(1245);
    EV_ShowMsg(Q408Line(kEv00BFEvent, 3));
    // Here the length comes from the voice itself, not from a frame count.
    EV_WaitVoice();
    EV_MsgClose();
    EV_Wait(20);

    CutTo(10.0f, 14.0f, -15.0f, 63500, 20000);
    Ev00BFLips(LipsByVoice("FF", "F"));
    EV_PlayVoice(1246);
    EV_ShowMsgWait(45, Q408Line(kEv00BFEvent, 4));
    EV_MsgClose();
    Ev00BFLips(nullptr);
    EV_Wait(10);

    // Why?
    EV_CameraPerspective(0, 1, 5461);
    Cut(kEv00BFX + 12.0f, 14.0f, 12.0f, 63500, 45000);
    EV_SetAngle(Ev00BFLirra(), 0, 0, 0);
    EV_CameraMove(0, 70, kEv00BFX + 10.0f, 14.0f, 14.0f);
    Ev00BFSay(1247, 5, 30);
    EV_CameraMove(0, 20, kEv00BFX + 9.0f, 14.0f, 16.0f);
    EV_Wait(20);
    // This drift runs under the next two lines and is cut short: 10 + 60 + 31 + 90 = 191 of its
    // 300 frames pass before the next cut.
    EV_CameraMove(0, 300, kEv00BFX + 4.0f, 16.0f, 24.0f);
    EV_Wait(10);

    Ev00BFLips("FF");
    EV_PlayVoice(1248);
    EV_ShowMsgWait(60, Q408Line(kEv00BFEvent, 6));
    Ev00BFLips(nullptr);
    EV_MsgClose();
    SetAct(Ev00BFLirra(), 'L', 2, 1.0f, 0, 0);
    SetAct(bird, 'W', 6, 1.0f, 0, 0);
    EV_Wait(31);
    SetAct(Ev00BFLirra(), 'L', 6, 1.0f, 1, 0);
    SetAct(bird, 'W', 5, 1.0f, 1, 0);
    Ev00BFLips("FFF");
    EV_PlayVoice(1249);
    EV_ShowMsgWait(90, Q408Line(kEv00BFEvent, 7));
    Ev00BFLips(nullptr);
    EV_MsgClose();
    // Lirra was turned to 0 during the shot on him; the bird takes over her angle here so that the
    // two match again.
    if (Ev00BFLirra() != nullptr && bird != nullptr) bird->work->angle = Ev00BFLirra()->work->angle;

    EV_CameraPerspective(0, 1, 9102);
    Cut(kEv00BFX + 10.0f, 14.0f, 8.0f, 63500, 45000);
    Ev00BFSay(1250, 8, 40);
    EV_Wait(40);

    // She reproaches him and asks him to help them instead.
    EV_CameraPerspective(0, 1, 7282);
    CutTo(12.0f, 14.0f, -18.0f, 63500, 20000);
    Ev00BFLips("FF");
    EV_PlayVoice(1251);
    EV_ShowMsgWait(40, Q408Line(kEv00BFEvent, 9));
    Ev00BFLips(nullptr);
    EV_MsgClose();
    EV_CameraPerspective(0, 60, 5461);
    EV_Wait(60);
    Ev00BFLips("FFF");
    EV_PlayVoice(1252);
    EV_ShowMsgWait(90, Q408Line(kEv00BFEvent, 10));
    Ev00BFLips(nullptr);
    EV_MsgClose();

    CutTo(-15.0f, 14.0f, -25.0f, 63500, 60000);
    EV_Wait(60);
    Ev00BFLips("FF");
    EV_PlayVoice(1253);
    EV_ShowMsgWait(60, Q408Line(kEv00BFEvent, 11));
    Ev00BFLips(nullptr);
    EV_MsgClose();

    // She walks up to him with the bird.
    EV_CameraMove(0, 70, kEv00BFX + 25.0f, 16.0f, 40.0f);
    EV_ClearActions(Ev00BFLirra());
    SetAct(Ev00BFLirra(), 'L', 3, 1.0f, 1, 0);
    EV_MoveToPointEx(Ev00BFLirra(), kEv00BFX, 0.0f, 40.0f, 0.75f, 0.06f);
    // Carried at zero offset, the bird stays on her position as she walks. The carry has no end of
    // its own and lasts until EV_StopEntityMovers below.
    EV_CarryEntity(bird, 0.0f, 0.0f, 0.0f, kEventMoverEndless, Ev00BFLirra());
    EV_Wait(20);

    EV_LookOff(q408);
    SetEntry(q408, kQ408Back, 1.0f, 1, 16);
    // He is moved by hand, half a unit every two frames: 17 positions from Z 20 to Z 28, about 34
    // frames. The loop further down carries on from 28.5.
    for (int32_t i = 0; i <= 16; ++i) {
        EV_SetPosition(q408, kEv00BFX, 0.0f, 20.0f + 0.5f * static_cast<float>(i));
        EV_Wait(2);
    }
    SetAct(Ev00BFLirra(), 'L', 6, 1.0f, 1, 0);
    EV_LookAtEntity(Ev00BFLirra(), q408, 0.0f, kEv00BFLookHeight, 0.0f);
    // The endless carry has to stop before the bird is placed by hand. Its spot is copied from
    // where Lirra really is, not from the target of her walk.
    EV_StopEntityMovers(bird);
    if (Ev00BFLirra() != nullptr) {
        const TaskWork* w = Ev00BFLirra()->work;
        EV_SetPosition(bird, w->position.x, w->position.y, w->position.z);
        if (bird != nullptr) bird->work->angle = w->angle;
    }
    // Six more positions, Z 28.5 to 31, which is kEnd's Z. The last one has no wait, so the change
    // of entry below falls on the same frame.
    for (int32_t i = 0; i < 6; ++i) {
        EV_SetPosition(q408, kEv00BFX, 0.0f, 28.5f + 0.5f * static_cast<float>(i));
        if (i < 5) EV_Wait(2);
    }
    SetEntry(q408, 2, 1.0f, 1, 16);
    EV_Wait(45);

    Ev00BFLips("CDECDEC");
    EV_PlayVoice(1254);
    EV_ShowMsgWait(90, Q408Line(kEv00BFEvent, 12));
    Ev00BFLips(nullptr);
    EV_MsgClose();
    EV_Wait(30);

    // He cannot process it.
    Cut(kEv00BFX + 10.0f, 14.0f, 22.0f, 63500, 45000);
    EV_Wait(45);
    // Entry 2 is set to 2.5 while he works on the line and back to 1.0 afterwards. The scan sound
    // is timed to go with it, and each use has a key of its own.
    SetEntry(q408, 2, 2.5f, 1, 0);
    PlaySETimed(kScanSe, Ev00BFKey(1), 1, 0, 40);
    Ev00BFSay(1255, 13, 40);
    SetEntry(q408, 2, 1.0f, 1, 0);
    EV_Wait(30);

    EV_PlayVoice(1256);
    SetEntry(q408, 2, 2.5f, 1, 0);
    PlaySETimed(kScanSe, Ev00BFKey(2), 1, 0, 120);
    EV_ShowMsg(Q408Line(kEv00BFEvent, 14));
    EV_WaitVoice();
    EV_MsgClose();
    SetEntry(q408, 2, 1.0f, 1, 0);
    EV_Wait(30);

    SetEntry(q408, 2, 2.5f, 1, 0);
    EV_PlayVoice(1257);
    PlaySETimed(kScanSe, Ev00BFKey(3), 1, 0, 50);
    EV_ShowMsgWait(40, Q408Line(kEv00BFEvent, 15));
    EV_MsgClose();
    SetEntry(q408, 2, 1.0f, 1, 0);
    EV_Wait(20);

    // She pities him.
    CutTo(12.0f, 14.0f, -30.0f, 63500, 20000);
    EV_Wait(30);
    Ev00BFLips("E");
    EV_PlayVoice(1258);
    EV_ShowMsgWait(30, Q408Line(kEv00BFEvent, 16));
    Ev00BFLips(nullptr);
    Ev00BFLips("ECD");
    EV_PlayVoice(1259);
    EV_ShowMsgWait(90, Q408Line(kEv00BFEvent, 17));
    Ev00BFLips(nullptr);
    EV_MsgClose();

    Cut(kEv00BFX + 30.0f, 18.0f, 35.0f, 63000, 40000);
    EV_CameraMove(0, 60, kEv00BFX + 28.0f, 18.0f, 38.0f);
    EV_Wait(30);
    SetAct(bird, 'W', 7, 1.0f, 1, 0);
    PlaySETimed(kWingSe, Ev00BFKey(4), 1, 0, 120);
    EV_Wait(30);
    EV_MsgClose();

    // The bird flies to him.
    EV_CameraPerspective(0, 1, 12561);
    Cut(kEv00BFX + 30.0f, 16.0f, 30.0f, 63000, 40000);
    // The bird leaves the 'W' acts that it shared with Lirra for a 'V' act as it flies on its own.
    SetAct(bird, 'V', 1, 1.0f, 1, 0);
    if (Ev00BFLirra() != nullptr && q408 != nullptr) {
        // The flight starts from Lirra's position and ends 17 above and 15 short of his: with him
        // at Z 31 that is Y 17, Z 16, reached in 60 frames. Both tasks are needed, so it is
        // skipped if either is null.
        const VECTOR from = Ev00BFLirra()->work->position;
        const VECTOR to = q408->work->position;
        EV_MoveEntity(bird, from.x, from.y, from.z, to.x, to.y + 17.0f, to.z - 15.0f, 60);
    }
    SetEntry(q408, 2, 2.0f, 1, 0);
    Ev00BFLips("EC");
    EV_PlayVoice(1260);
    EV_ShowMsg(Q408Line(kEv00BFEvent, 18));
    Ev00BFLips(nullptr);
    EV_WaitVoice();
    EV_MsgClose();

    // Outlasts this shot and the next one: 60 + 60 + 60 + 30 = 210 frames, so the last 30 of its
    // 240 sound over the close shot of him.
    PlaySETimed(kFlightSe, Ev00BFKey(5), 1, 0, 240);
    EV_CameraMove(0, 60, kEv00BFX + 25.0f, 16.0f, 25.0f);
    EV_Wait(60);
    SetEntry(Ev00BFLirra(), kLirraStand, 1.0f, 1, 0);
    EV_Wait(60);

    Cut(kEv00BFX + 15.0f, 20.0f, 15.0f, 63000, 40000);
    EV_CameraPerspective(0, 60, 9102);
    EV_Wait(60);
    EV_Wait(30);

    Cut(kEv00BFX + 12.0f, 14.0f, 20.0f, 63500, 45000);
    SetEntry(q408, 2, 3.0f, 1, 0);
    // Its 150 frames cover the 90 of this shot and the first 60 of the next, and end as he is
    // given his walk.
    PlaySETimed(kScanSe, Ev00BFKey(6), 1, 0, 150);
    EV_CameraMove(0, 90, kEv00BFX + 10.0f, 14.0f, 24.0f);
    EV_Wait(90);

    Cut(kEv00BFX - 25.0f, 18.0f, 20.0f, 63000, 10000);
    EV_CameraMove(0, 180, kEv00BFX - 20.0f, 18.0f, 28.0f);
    EV_Wait(60);
    EV_ClearActions(q408);
    SetEntry(q408, kQ408Walk, 1.0f, 1, 0);
    EV_MoveToPointEx(q408, kEnd.x, kEnd.y, kEnd.z, 0.75f, 0.06f);
    EV_Wait(30);
    EV_SetAngle(bird, 0, 52007, 0);
    EV_CameraMove(0, 180, kEv00BFX - 20.0f, 18.0f, 28.0f);
    PlaySETimed(kTurnSe, Ev00BFKey(7), 1, 0, 60);
    SetEntry(q408, 0, 0.3f, 1, 16);
    EV_Wait(60);

    // He sends them off.
    Ev00BFSay(1261, 19, 60);

    EV_CameraPerspective(0, 1, 3641);
    CutTo(10.0f, 14.0f, -15.0f, 63500, 20000);
    EV_CameraMove(0, 20, kEv00BFX + 9.0f, 14.0f, kEv00BFLirraAt.z - 17.0f);
    EV_Wait(20);
    EV_CameraMove(0, 80, kEv00BFX + 8.0f, 14.0f, kEv00BFLirraAt.z - 19.0f);
    Ev00BFLips("C");
    EV_PlayVoice(1262);
    EV_ShowMsg(Q408Line(kEv00BFEvent, 20));
    EV_Wait(10);
    Ev00BFLips(nullptr);
    EV_Wait(50);
    EV_MsgClose();

    EV_CameraPerspective(0, 1, 10012);
    Cut(kEv00BFX + 15.0f, 14.0f, 25.0f, 63500, 45000);
    EV_CameraMove(0, 50, kEv00BFX + 13.0f, 14.0f, 27.0f);
    EV_ClearActions(q408);
    SetAct(q408, 'Q', 10, 0.5f, 0, 32);
    EV_Wait(50);
    EV_CameraMove(0, 80, kEv00BFX + 11.0f, 14.0f, 29.0f);
    SetAct(q408, 'Q', 9, 1.0f, 1, 0);
    EV_Wait(30);

    // The door opens for them.
    if (q408 != nullptr)
        PlaySE3D(kShotSe, nullptr, 0, 120, q408->work->position.x, q408->work->position.y,
                 q408->work->position.z);
    EV_Wait(15);
    Cut(kEv00BFX - 30.0f, 20.0f, 60.0f, 63000, 20000);
    // ORed in, so the other bits of the byte keep their values.
    GetStoryProgress().eventFlags[kLetGoByte] |= kEv00BFLetGoBit;
    // Sounds from Lirra's starting spot at Z 60, though she has walked towards him since. Its 120
    // frames match the three camera changes below.
    PlaySE3DTimed(kDoorSe, Ev00BFKey(8), 1, 120, 120, kEv00BFLirraAt.x, kEv00BFLirraAt.y, kEv00BFLirraAt.z);
    StartVibration(0, 3);
    EV_CameraMove(0, 120, kEv00BFX - 25.0f, 18.0f, 55.0f);
    EV_CameraTurn(0, 120, 63000, 24000, 0);
    EV_CameraPerspective(0, 120, 12561);
    EV_Wait(120);
    // Runs for 60 + 60 + 30 = 150 of its 270 frames before the next move takes over.
    EV_CameraMove(0, 270, kEv00BFX - 20.0f, 18.0f, 50.0f);
    EV_Wait(60);

    Ev00BFLips("E");
    EV_PlayVoice(1263);
    EV_ShowMsgWait(60, Q408Line(kEv00BFEvent, 21));
    Ev00BFLips(nullptr);
    EV_MsgClose();
    EV_Wait(30);

    EV_CameraMove(0, 120, kEv00BFX + 30.0f, 20.0f, 50.0f);
    EV_CameraTurn(0, 120, 63000, 36000, 336);
    EV_LookOff(Ev00BFLirra());
    EV_ClearActions(Ev00BFLirra());
    SetEntry(Ev00BFLirra(), kEv00BFLirraRun, 1.5f, 1, 32);
    EV_MoveToPointEx(Ev00BFLirra(), kEv00BFX, 0.0f, 70.0f, 0.75f, 0.06f);
    EV_SetAngle(bird, 0, 0x4000, 0);
    EV_Wait(1);
    // The bird flies by itself here instead of being carried. It starts from where it is now and
    // gets to Z 70, 14 above the point Lirra runs to, in the 80 frames waited below.
    if (bird != nullptr) {
        const VECTOR from = bird->work->position;
        EV_MoveEntity(bird, from.x, from.y, from.z, kEv00BFX, 14.0f, 70.0f, 80);
    }
    EV_Wait(80);

    EV_ClearActions(Ev00BFLirra());
    SetEntry(Ev00BFLirra(), kLirraStand, 1.0f, 1, 1);
    EV_SetAngle(Ev00BFLirra(), 0, 54348, 0);
    EV_LookAtEntity(Ev00BFLirra(), q408, 0.0f, kEv00BFLookHeight, 0.0f);
    // Movers are stopped first, so nothing is left to shift the bird while it turns to face back.
    EV_StopEntityMovers(bird);
    EV_Wait(1);
    EV_SetAngle(bird, 0, 0xC000, 0);
    EV_Wait(30);

    // Danger: hurry before the fortress arrives.
    EV_PlayVoice(1264);
    EV_ShowMsgWait(60, Q408Line(kEv00BFEvent, 22));
    EV_Wait(15);
    EV_CameraMove(0, 150, kEv00BFX + 25.0f, 18.0f, 45.0f);
    EV_CameraTurn(0, 150, 63000, 38000, 336);
    EV_Wait(45);
    EV_PlayVoice(1265);
    EV_ShowMsgWait(120, Q408Line(kEv00BFEvent, 23));
    EV_WaitVoice();
    EV_MsgClose();

    // He is unlike the other robots; she offers friendship.
    EV_CameraPerspective(0, 1, 7282);
    // Seen from the far side: the offset counts from her starting Z of 60, so the camera is at Z
    // 80, 10 beyond the Z 70 she ran to.
    CutTo(12.0f, 14.0f, 20.0f, 63500, 20000);
    EV_CameraMove(0, 250, kEv00BFX + 10.0f, 14.0f, kEv00BFLirraAt.z + 15.0f);
    EV_Wait(30);
    Ev00BFLips("EE");
    EV_PlayVoice(1266);
    EV_ShowMsg(Q408Line(kEv00BFEvent, 24));
    EV_WaitVoice();
    Ev00BFLips(nullptr);
    Ev00BFLips("CC");
    EV_PlayVoice(1267);
    EV_ShowMsgWait(90, Q408Line(kEv00BFEvent, 25));
    Ev00BFLips(nullptr);
    EV_MsgClose();
    EV_Wait(30);

    CutTo(-12.0f, 14.0f, 20.0f, 63500, 60000);
    EV_LookOff(Ev00BFLirra());
    // Still under way when she goes: 80 + 60 + 20 + 1 + 90 = 251 of its 300 frames pass before the
    // camera is set anew.
    EV_CameraMove(0, 300, kEv00BFX - 10.0f, 14.0f, kEv00BFLirraAt.z + 18.0f);
    Ev00BFLips("FF0");
    EV_PlayVoice(1268);
    EV_ShowMsgWait(80, Q408Line(kEv00BFEvent, 26));
    Ev00BFLips("FFF");
    EV_PlayVoice(1269);
    EV_ShowMsgWait(60, Q408Line(kEv00BFEvent, 27));
    Ev00BFLips(nullptr);
    EV_MsgClose();
    EV_Wait(20);

    // She leaves.
    EV_SetAngle(bird, 0, 0x4000, 0);
    EV_Wait(1);
    EV_ClearActions(Ev00BFLirra());
    EV_MoveToPointEx(Ev00BFLirra(), kEv00BFX, 0.0f, 110.0f, 0.75f, 0.06f);
    // The 200 frames cover both shots of her leaving, 90 + 110. A change to either wait needs a
    // change here.
    EV_CarryEntity(bird, 0.0f, 12.0f, 2.0f, 200, Ev00BFLirra());
    SetEntry(Ev00BFLirra(), kEv00BFLirraRun, 2.0f, 1, 16);
    EV_Wait(90);

    EV_CameraPerspective(0, 1, 12561);
    EV_CameraMove(0, 0, kEv00BFX + 20.0f, 16.0f, 100.0f);
    EV_CameraTurn(0, 0, 63000, 40000, 1280);
    // She is set down at Z 100 for the new shot and sent off along X. The bird needs no placing of
    // its own, since the carry is tied to her.
    Place(Ev00BFLirra(), kEv00BFX, 0.0f, 100.0f, 0x8000);
    EV_ClearActions(Ev00BFLirra());
    SetEntry(Ev00BFLirra(), kEv00BFLirraRun, 2.0f, 1, 16);
    EV_MoveToPointEx(Ev00BFLirra(), kEv00BFX - 60.0f, 0.0f, 100.0f, 0.75f, 0.06f);
    EV_CameraMove(0, 80, kEv00BFX + 10.0f, 16.0f, 100.0f);
    EV_Wait(110);

    Cut(kEv00BFX + 20.0f, 15.0f, 20.0f, 63000, 40000);
    EV_CameraMove(0, 30, kEv00BFX + 18.0f, 15.0f, 24.0f);
    EV_Wait(30);
}

void Ev00BFEnd() {
    // Movers stop before the bird and Lirra are removed, because a carry or a walk may still be
    // acting on them.
    EV_StopMovers();
    StopBGM();
    EV_ResetCharacter(0);
    // Done after the reset, so that kEnd and the 0xC000 facing he began the scene with are what
    // play resumes from.
    Place(EV_GetCharacter(0), kEnd.x, kEnd.y, kEnd.z, 0xC000);
    KillWord(g_ev00BFBird);
    EV_DeleteCharacter(kEv00BFLirraSlot);
    EV_CameraEnd();
    EV_ControlOn();
}

void ev00BF_Main(int32_t phase) {
    // A phase other than play or end does nothing.
    if (phase == kEventPhasePlay)
        Ev00BFPlay();
    else if (phase == kEventPhaseEnd)
        Ev00BFEnd();
}

} // namespace

// Gives the const header external linkage; without this line it would be private to this file.
extern const EventHeader Ev00BFHeader;
const EventHeader Ev00BFHeader = {ev00BF_Main, Q408Texlists(kEv00BFEvent)};
