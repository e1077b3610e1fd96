// Event 0x0C2: on the deck Lirra steps between Q408 and Torvo; the fortress lurches; Torvo runs off after
// Grauvik; Lirra thanks Q408 and asks him to leave Grauvik; Kipo flies her away; Q408 leaves on his own as
// the picture fades to black.
#include "event/scripts/ev00C2.h"

#include "characters/players.h"
#include "content/storyendart.h"
#include "event/event.h"
#include "event/eventactors.h"
#include "event/eventmover.h"
#include "event/eventoverlay.h"
#include "event/eventparticles.h"
#include "event/eventspecialactors.h"
#include "event/scripts/q408script.h"
#include "fields/fortress/fkfield.h"
#include "gamestate.h"
#include "music.h"
#include "player/charext.h"
#include "sebank.h"
#include "task.h"
#include "taskhandle.h"
#include "vibration.h"

#include <string>

namespace {

// Runs a long deck scene as one play thread and then takes down what it set up. ev00C2_Main picks
// the half by phase. The play half measures its positions from where the player stands at the
// start and pairs camera, action, voice and message calls with waits, so the waits set the timing.
// Objects needed across functions are kept in global handles. Near the end a double takes the
// place of Lirra, and a follower task copies Kipo's movement to it each time it runs; that task
// has to go before the double does.
constexpr int32_t kEv00C2Event = 0x0C2;
constexpr int32_t kEv00C2LirraSlot = 2, kEv00C2KipoSlot = 3, kEv00C2TorvoSlot = 4;
constexpr int32_t kEv00C2SeRow = 81;
constexpr int32_t kEv00C2Theme = 91, kLurchTheme = 36, kEv00C2FortressTheme = 31;
constexpr int32_t kFollowerLevel = 5;
constexpr float kEv00C2CarryHeight = 5.0f;
constexpr uint8_t kEv00C2LiftLow = 2;
constexpr int32_t kEv00C2LongSound = 1800;

// These handles outlast Ev00C2Play, because Ev00C2End and the follower functions need to reach the
// same objects. Code that uses them turns them back into a task pointer each time and does not
// keep the pointer here.
TaskHandle g_double;
TaskHandle g_ev00C2Bird;
TaskHandle g_ev00C2Fade;
TaskHandle g_follower;

bool Japanese() {
    return GetVoiceLanguage() == 0;
}

bool English() {
    return GetVoiceLanguage() == 1;
}

// Stops the old mouth text first, then sets the one for the voice language. With a language other
// than 0 or 1 the choice is null and no text is set, so the mouth just stays stopped.
void Ev00C2Lips(Task* entity, const char* japanese, const char* english) {
    EV_StopMouth(entity);
    if (const char* l = Japanese() ? japanese : English() ? english : nullptr) EV_SetMouthText(entity, l);
}

void Ev00C2Line(int32_t k) {
    EV_ShowMsg(Q408Line(kEv00C2Event, k));
}

// Unlike Ev00C2Line, this one also hands over a frame count, so lines shown with Ev00C2Line need
// their own waits after them.
void Ev00C2LineFor(int32_t k, int32_t frames) {
    EV_ShowMsgWait(frames, Q408Line(kEv00C2Event, k));
}

void Ev00C2PlaceAt(Task* entity, const VECTOR& at, int32_t angleY) {
    Place(entity, at.x, at.y, at.z, angleY);
}

// The bird by Lirra, turned with her (her angles; see the notes).
void Ev00C2BirdBy(Task* lirra, float x, float y, float z) {
    // The offset is added to her position alone and is not turned by her angle. If she faces
    // another way, the same x and z put the bird on a different side of her.
    Task* bird = WordTask(g_ev00C2Bird);
    const VECTOR p = Offset(Where(lirra), x, y, z);
    EV_SetPosition(bird, p.x, p.y, p.z);
    // Copies all three angles, and only when both tasks have their work data; otherwise the bird
    // keeps the angles it had.
    if (bird != nullptr && bird->work != nullptr && lirra != nullptr && lirra->work != nullptr)
        bird->work->angle = lirra->work->angle;
}

// "the camera shakes": turns about a base angle, one every `every` frames.
void Ev00C2Shake(int32_t turns, int32_t frames, int32_t every, int32_t baseX, int32_t altX, int32_t y,
                 int32_t roll) {
    // Even passes turn to altX and odd ones to baseX, so an even count ends on baseX. The callers
    // use 10 turns of 4 frames, one every 3: each turn is replaced a frame before it would finish,
    // and the whole shake takes 30 frames.
    for (int32_t i = 0; i < turns; ++i) {
        EV_CameraTurn(0, frames, (i & 1) != 0 ? baseX : altX, y, roll);
        EV_Wait(every);
    }
}

void Ev00C2Play() {
    // Emptied before anything is created, so that the end half finds either an object of this run
    // or nothing.
    g_double = TaskHandle{};
    g_ev00C2Bird = TaskHandle{};
    g_ev00C2Fade = TaskHandle{};
    g_follower = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    LoadSEBank(kEv00C2SeRow);
    EV_AllocSoundSlots(5);
    EV_ResetCharacter(0);
    // The fade exists from the start but is clear, at 0.0 with a step too small to matter. It is
    // given a real step only in the last shot.
    g_ev00C2Fade = MakeTaskHandle(EV_CreateFade(1e-32f, 0.0f, 0.0f, 0.0f, 0.0f));
    EV_CameraPerspective(0, 1, 12743);
    EV_Wait(1);

    Task* player = EV_GetCharacter(0);
    // Read once, and used as the origin of the staging from here on. It does not follow the
    // player: after he is moved aside later in the scene, `at` still means the spot where he first
    // stood.
    const VECTOR at = Where(player);
    const VECTOR torvoAt = Offset(at, 0.0f, 0.0f, -40.0f);
    Task* torvo = EV_CreateCharacter(kEv00C2TorvoSlot, TorvoMain, torvoAt.x, torvoAt.y, torvoAt.z, 0, 0, 0);
    EV_Wait(1);
    Ev00C2PlaceAt(torvo, torvoAt, 0);
    SetEndAct(torvo, EndAct::kT15a, 0.5f, 1, 0);
    Ev00C2PlaceAt(player, at, 0x8000);
    EV_Wait(1);

    EV_ClearActions(player);
    QueueEntry(player, 1, 1.0f, 0, 16);
    QueueEntry(player, 2, 1.0f, 1, 16);
    const VECTOR lirraAt = Offset(at, 30.0f, 0.0f, -20.0f);
    Task* lirra = EV_CreateCharacter(kEv00C2LirraSlot, LirraMain, lirraAt.x, lirraAt.y, lirraAt.z, 0, 0, 0);
    EV_Wait(1);
    SetEndAct(lirra, EndAct::kL30a, 0.8f, 1, 16);
    // The bird waits 500 units below the deck, out of the picture, until Ev00C2BirdBy puts it
    // beside Lirra.
    EV_CreateObjectFunc(&g_ev00C2Bird, EV_CreateWeldActorA, at.x, at.y - 500.0f, at.z, 0, 0, 0);
    EV_Wait(1);
    EV_SetGroundMode(WordTask(g_ev00C2Bird), 0);

    const VECTOR kipoAt = Offset(torvoAt, -20.0f, 0.0f, -10.0f);
    Task* kipo = EV_CreateCharacter(kEv00C2KipoSlot, KipoMain, kipoAt.x, kipoAt.y, kipoAt.z, 0, 0, 0);
    EV_Wait(1);
    SetEndAct(kipo, EndAct::kK30, 1.0f, 1, 0);
    EV_LookAtEntity(kipo, player, 0.0f, 6.0f, 0.0f);
    SetBGM(kEv00C2Theme);
    const VECTOR middle = Offset(at, 0.0f, 8.0f, -20.0f);
    CameraAt(0, 0, Offset(at, 50.0f, 25.0f, 0.0f), middle);
    EV_CameraMove(1, 150, at.x + 40.0f, at.y + 18.0f, at.z - 5.0f);
    EV_Wait(80);
    CameraAt(1, 100, Offset(at, 40.0f, 18.0f, -5.0f), Offset(middle, 0.0f, 0.0f, -10.0f));
    EV_Wait(100);

    CameraAt(0, 0, Offset(at, -10.0f, 10.0f, 14.0f), Offset(at, 0.0f, 9.0f, 0.0f), 0xFE00);
    CameraAt(0, 130, Offset(at, -8.0f, 9.0f, 10.0f), Offset(at, 0.0f, 9.0f, 0.0f));
    EV_Wait(60);
    SetEndAct(player, EndAct::kQ16a, 0.9f, 1, 30);
    EV_Wait(140);

    // Lirra calls on him to stop.
    const VECTOR edge = Offset(at, 40.0f, 0.0f, -20.0f);
    EV_LookAtEntity(lirra, player, 0.0f, 10.0f, 30.0f);
    Ev00C2PlaceAt(lirra, edge, 1024);
    CameraAt(0, 0, Offset(edge, -10.0f, 8.0f, 10.0f), Offset(edge, 0.0f, 8.0f, 0.0f));
    SetEndAct(lirra, EndAct::kL30a, 0.8f, 1, 16);
    EV_CameraMove(0, 15, edge.x - 9.0f, edge.y + 8.0f, edge.z + 9.0f);
    Ev00C2Lips(lirra, "FFF", "FFF");
    EV_PlayVoice(1281);
    Ev00C2LineFor(0, 60);
    EV_StopMouth(lirra);
    StopBGM();

    Ev00C2PlaceAt(player, at, 0x8000);
    Ev00C2PlaceAt(torvo, torvoAt, 0);
    EV_LookAtEntity(lirra, player, 0.0f, 16.0f, 0.0f);
    SetCastEntry(lirra, "___LIRRA_ACTIONS", 44, 1.8f, 1, 0);
    // Halfway between the two: Torvo stands at z -40 from the player, and this point at z -20.
    const VECTOR between = Offset(at, 0.0f, 0.0f, -20.0f);
    EV_MoveToPoint(lirra, between.x, between.y, between.z);
    CameraAt(1, 0, Offset(between, 20.0f, 10.0f, 10.0f), Offset(between, 0.0f, 8.0f, 0.0f), 1792);
    CameraAt(1, 80, Offset(between, 16.0f, 9.0f, 8.0f), Offset(between, 0.0f, 8.0f, 0.0f));
    SetCastEntry(torvo, "___TORVO_ACTIONS", 1, 1.0f, 1, 0);
    StopBGM();
    // The thread stops here until Lirra has arrived. The lines below turn her and measure her
    // position, so they must not run while she is still moving.
    EV_WaitMove(lirra);

    SetCastEntry(lirra, "___LIRRA_ACTIONS", 69, 1.0f, 1, 0);
    // She takes Torvo's angles and so faces the way he does, toward the player, with her back to
    // Torvo.
    if (lirra != nullptr && lirra->work != nullptr && torvo != nullptr && torvo->work != nullptr)
        lirra->work->angle = torvo->work->angle;
    EV_PlayVoice(1282);
    Ev00C2Line(1);
    CameraAt(1, 130, Offset(torvoAt, -8.0f, 9.0f, 10.0f), Offset(torvoAt, 0.0f, 8.0f, 0.0f));
    EV_Wait(100);
    EV_MsgClose();
    SetBGM(kLurchTheme);
    EV_Wait(35);

    // She knows he is not bad.
    const VECTOR lirraHead = Offset(Where(lirra), 0.0f, 7.0f, 0.0f);
    CameraAt(1, 0, Offset(lirraHead, 8.0f, 2.0f, 10.0f), lirraHead);
    CameraAt(1, 120, Offset(lirraHead, 6.0f, 2.0f, 7.0f), lirraHead);
    SetEndAct(lirra, EndAct::kL25, 1.0f, 1, 16);
    Ev00C2Lips(lirra, "ECDCDEDECD0", "ECDCDEDECD0");
    EV_PlayVoice(1283);
    Ev00C2Line(2);
    EV_Wait(20);
    SetCastEntry(lirra, "___LIRRA_ACTIONS", 69, 1.0f, 1, 48);
    EV_Wait(80);
    EV_WaitVoice();
    EV_StopMouth(lirra);
    EV_MsgClose();

    CameraAt(1, 0, Offset(lirraHead, -8.0f, 2.0f, 10.0f), lirraHead);
    CameraAt(1, 90, Offset(lirraHead, -6.0f, 2.0f, 7.0f), lirraHead);
    Ev00C2Lips(lirra, "CDC0", "CD0");
    EV_PlayVoice(1284);
    Ev00C2Line(3);
    EV_Wait(36);
    // The two voices differ in length, so the mouth stops after 36 frames in English and after 36
    // + 44 = 80 in Japanese. Both waits run in either language, which keeps the rest of the scene
    // in step.
    if (English()) EV_StopMouth(lirra);
    EV_Wait(44);
    if (Japanese()) EV_StopMouth(lirra);
    EV_MsgClose();
    EV_Wait(20);

    // Q408 wavers.
    CameraAt(0, 150, Offset(at, 10.0f, 10.0f, 12.0f), Offset(at, 0.0f, 9.0f, 0.0f));
    // The same action is set again with a changing value, 1.5, 2.1, 1.5 and then 0.7, so the
    // wavering builds up and dies down. The waits of 30, 70, 70 and 90 frames make 260 in all.
    SetEndAct(player, EndAct::kQ16a, 1.5f, 1, 0);
    EV_Wait(30);
    SetEndAct(player, EndAct::kQ16a, 2.1f, 1, 0);
    EV_Wait(70);
    SetEndAct(player, EndAct::kQ16a, 1.5f, 1, 0);
    EV_Wait(70);
    SetEndAct(player, EndAct::kQ16a, 0.7f, 1, 0);
    EV_Wait(90);
    QueueEndAct(player, EndAct::kQ16b, 0.7f, 1, 20);
    EV_Wait(60);

    const VECTOR kipoSpot = Offset(Where(torvo), -40.0f, 0.0f, -10.0f);
    EV_SetPosition(kipo, kipoSpot.x, kipoSpot.y, kipoSpot.z);
    if (kipo != nullptr && kipo->work != nullptr && torvo != nullptr && torvo->work != nullptr) {
        kipo->work->angle = torvo->work->angle;
        // Must follow the full copy above, which would overwrite it. Torvo was last placed with y
        // angle 0, so Kipo gets 0x7000 - 0 = 0x7000.
        kipo->work->angle.y = 0x7000 - torvo->work->angle.y;
    }
    EV_LookOff(kipo);
    EV_LookAtEntity(kipo, torvo, 0.0f, 6.0f, 0.0f);
    Ev00C2PlaceAt(torvo, torvoAt, 0);
    const VECTOR torvoHead = Offset(torvoAt, 0.0f, 7.0f, 0.0f);
    CameraAt(1, 140, Offset(torvoHead, 8.0f, 1.0f, -10.0f), torvoHead);
    SetEndAct(torvo, EndAct::kT16, 0.5f, 1, 4);
    EV_Wait(40);

    Ev00C2Lips(torvo, "EA", "EA");
    EV_PlayVoice(1285);
    Ev00C2LineFor(4, 50);
    EV_StopMouth(torvo);
    EV_MsgClose();
    SetEndAct(torvo, EndAct::kT15b, 0.5f, 1, 16);
    Ev00C2Lips(torvo, "DDEEDE", "DDEEDE");
    EV_Wait(1);
    EV_PlayVoice(1286);
    Ev00C2LineFor(5, 60);
    EV_StopMouth(torvo);
    EV_Wait(60);
    EV_MsgClose();

    EV_CameraPerspective(1, 1, 12561);
    EV_Wait(1);
    Ev00C2PlaceAt(torvo, torvoAt, 0);
    SetEndAct(torvo, EndAct::kT15b, 0.5f, 1, 4);
    EV_CameraPerspective(1, 60, 10377);
    CameraAt(0, 0, Offset(torvoHead, -12.0f, 3.0f, -14.0f), torvoHead, 256);
    EV_Wait(10);
    CameraAt(0, 70, Offset(torvoHead, -10.0f, 3.0f, -12.0f), torvoHead, 1280);
    EV_Wait(3);

    // The fortress lurches.
    EV_PlaySoundSlot(0, 1333, kEv00C2LongSound);
    StopBGM();
    SetEndAct(torvo, EndAct::kT15c, 0.5f, 1, 4);
    SetEndAct(lirra, EndAct::kL32a, 1.0f, 1, 8);
    SetBGM(kEv00C2FortressTheme);
    StartVibration(0, 3);
    // The shake runs 39 passes of 3 frames, 117 in all, and its swing narrows. Apart from pass 37,
    // odd passes turn to 62720 and even ones to `alt`: the gap is 64768 - 62720 = 2048 up to pass
    // 13, then 1280 up to pass 19, then 256.
    for (int32_t i = 0; i < 39; ++i) {
        const int32_t alt = i < 14 ? 64768 : i < 20 ? 64000 : 62976;
        const bool last = i == 37;
        EV_CameraTurn(0, last ? 4 : 5, last ? 1408 : (i & 1) != 0 ? 62720 : alt, 25153, 1280);
        // After 13 passes, 39 frames in, both actors get their current action queued again with
        // half the value: 0.5 becomes 0.25 and 1.0 becomes 0.5.
        if (i == 13) {
            QueueEndAct(torvo, EndAct::kT15c, 0.25f, 1, 0);
            QueueEndAct(lirra, EndAct::kL32a, 0.5f, 1, 0);
        }
        // Comes 84 frames in (28 passes of 3), which leaves 33 frames of shaking for the sound to
        // change under.
        if (i == 28) EV_SoundSlotVolume(0, -70, 21);
        EV_Wait(3);
    }

    // Kipo was moved earlier, so the shot is built from where he stands now and not from kipoAt.
    const VECTOR kipoNow = Where(kipo);
    CameraAt(0, 0, Offset(kipoNow, 12.0f, 8.0f, 14.0f), Offset(kipoNow, 0.0f, 4.0f, 0.0f));
    EV_CameraTurn(0, 0, 64896, 7936, 0);
    SetEndAct(player, EndAct::kQ16b, 1.0f, 1, 30);
    EV_CameraPerspective(1, 60, 10377);
    EV_Wait(1);
    EV_CameraMove(0, 15, kipoNow.x + 10.0f, kipoNow.y + 8.0f, kipoNow.z + 12.0f);
    Ev00C2Shake(10, 4, 3, 65152, 64896, 7936, 0);
    EV_StopMouth(kipo);
    if (Japanese()) {
        // Two letters and 112 more make a mouth text of 114. The string is static so that the
        // pointer from c_str() stays valid after this block ends, while the mouth is still moving.
        static const std::string kLong = "DD" + std::string(112, 'A');
        EV_SetMouthText(kipo, kLong.c_str());
    } else if (English()) {
        EV_SetMouthText(kipo, "DDCA");
    }
    EV_PlayVoice(1287);
    Ev00C2Line(6);
    EV_Wait(20);
    Ev00C2Shake(10, 4, 3, 65152, 64896, 7936, 0);
    EV_WaitVoice();

    SetCastEntry(torvo, "___TORVO_ACTIONS", 1, 1.0f, 1, 0);
    EV_MsgClose();
    EV_Wait(5);
    // Placing her at her own position changes only which way she faces.
    Ev00C2PlaceAt(lirra, Where(lirra), 40960);
    EV_LookOff(lirra);
    EV_LookAtEntity(lirra, torvo, 0.0f, 4.0f, 0.0f);
    SetCastEntry(lirra, "___LIRRA_ACTIONS", 69, 1.0f, 1, 8);
    CameraAt(0, 0, Offset(torvoHead, 14.0f, 2.0f, 6.0f), torvoHead, 768);
    EV_CameraMove(0, 70, torvoHead.x + 12.0f, torvoHead.y + 2.0f, torvoHead.z + 5.0f);
    SetEndAct(torvo, EndAct::kT60, 0.2f, 0, 4);
    EV_Wait(20);

    Ev00C2Lips(torvo, "FCEC", "FCEC");
    EV_PlayVoice(1288);
    Ev00C2LineFor(7, 70);
    EV_WaitVoice();
    EV_MsgClose();
    EV_StopMouth(torvo);
    EV_StopMouth(lirra);
    EV_SetMouthText(lirra, "DC");
    EV_LookAtEntity(lirra, torvo, 0.0f, 4.0f, 0.0f);
    EV_PlayVoice(1289);
    Ev00C2LineFor(8, 40);
    EV_StopMouth(lirra);

    EV_LookOff(torvo);
    EV_LookOff(lirra);
    EV_LookAtEntity(torvo, lirra, 0.0f, 4.0f, 0.0f);
    EV_LookAtEntity(lirra, torvo, 0.0f, 6.0f, 0.0f);
    CameraAt(0, 0, Offset(torvoHead, -12.0f, 2.0f, 8.0f), torvoHead, 768);
    EV_CameraMove(0, 60, torvoHead.x - 10.0f, torvoHead.y + 2.0f, torvoHead.z + 7.0f);
    SetEndAct(torvo, EndAct::kT8, 0.4f, 0, 8);
    QueueEndAct(torvo, EndAct::kT15a, 0.4f, 1, 0);
    Ev00C2Lips(torvo, "DCDCCDCC", "DCD");
    EV_PlayVoice(1290);
    Ev00C2LineFor(9, 60);
    Ev00C2LineFor(10, 60);
    EV_MsgClose();
    EV_StopMouth(torvo);

    // Torvo goes after Grauvik.
    EV_LookOff(torvo);
    SetCastEntry(torvo, "___TORVO_ACTIONS", 5, 2.5f, 1, 10);
    const VECTOR torvoAway = Offset(Where(torvo), -80.0f, 0.0f, -240.0f);
    EV_MoveToPoint(torvo, torvoAway.x, torvoAway.y, torvoAway.z);
    EV_LookAtEntity(lirra, torvo, 0.0f, 6.0f, 0.0f);
    // The camera turns toward the point Torvo is running to, so it does not have to track him.
    // Nothing waits for his move to finish; the 85 frames below set the length of the shot.
    CameraAt(1, 70, Offset(torvoHead, -10.0f, 2.0f, 7.0f), torvoAway);
    EV_Wait(85);

    // Lirra thanks Torvo.
    Ev00C2PlaceAt(lirra, Where(lirra), 40960);
    EV_LookOff(lirra);
    SetEndAct(WordTask(g_ev00C2Bird), EndAct::kVer1Wing32, 0.7f, 1, 0);
    Ev00C2BirdBy(lirra, 1.0f, 1.0f, -0.6f);
    Ev00C2Lips(lirra, "CCCCDDA", "CCA");
    EV_PlayVoice(1291);
    Ev00C2Line(11);
    // The head point is 7 units above her position. She turns on the spot below, so it stays right
    // for this whole shot.
    const VECTOR lh = Offset(Where(lirra), 0.0f, 7.0f, 0.0f);
    CameraAt(0, 0, Offset(lh, 8.0f, 1.0f, 8.0f), lh, 768);
    SetEndAct(lirra, EndAct::kL30b, 1.0f, 1, 16);
    Ev00C2PlaceAt(lirra, Where(lirra), 0x9000);
    CameraAt(0, 100, Offset(lh, 6.0f, 1.0f, 6.0f), lh);
    EV_Wait(100);
    EV_StopMouth(lirra);
    EV_CameraMove(0, 60, lh.x + 7.0f, lh.y + 1.0f, lh.z + 7.0f);
    EV_Wait(60);
    EV_MsgClose();

    // She walks up to Q408 with the bird.
    CameraAt(1, 0, Offset(at, 20.0f, 12.0f, -10.0f), Offset(at, 0.0f, 8.0f, -10.0f));
    Ev00C2PlaceAt(lirra, Where(lirra), 0);
    Task* bird = WordTask(g_ev00C2Bird);
    const VECTOR bp = Offset(Where(lirra), 3.0f, 1.0f, 4.3f);
    EV_SetPosition(bird, bp.x, bp.y, bp.z);
    EV_SetAngle(bird, 63056, 0, 0);
    // The bird is put in place and angled first and then tied to Lirra. This comes before her walk
    // starts, so that it goes along with her.
    EV_CarryEntity(bird, 0.0f, 0.9f, 1.5f, 200, lirra);
    SetEndAct(lirra, EndAct::kL32c, 1.3f, 1, 0);
    // She stops 10 units short of the player instead of walking into him.
    const VECTOR facing = Offset(at, 0.0f, 0.0f, -10.0f);
    EV_MoveToPointEx(lirra, facing.x, facing.y, facing.z, 1.0f, 0.06f);
    EV_WaitMove(lirra);
    QueueEndAct(lirra, EndAct::kL30b, 1.32f, 1, 0);
    EV_CameraMove(1, 130, at.x + 14.0f, at.y + 10.0f, at.z - 6.0f);
    CameraAt(1, 170, Offset(at, 14.0f, 10.0f, -6.0f), Offset(at, 0.0f, 9.0f, -5.0f));
    // Torvo's run was never waited for and may still be going. It is cleared before he is put 400
    // below and 600 behind the starting spot, out of the shots that follow.
    EV_ClearMove(torvo);
    EV_ClearActions(torvo);
    Ev00C2PlaceAt(torvo, Offset(at, 0.0f, -400.0f, -600.0f), 0);
    EV_LookAtEntity(lirra, player, 0.0f, 16.0f, 0.0f);
    Ev00C2PlaceAt(lirra, Where(lirra), 0);
    EV_Wait(1);

    Ev00C2Lips(lirra, "CCAAA", "CCAAA");
    Ev00C2Line(12);
    // One message stays up over two voice clips, 1292 and 1293; the second starts only when the
    // first has ended.
    EV_PlayVoice(1292);
    EV_WaitVoice();
    EV_Wait(1);
    EV_PlayVoice(1293);
    EV_WaitVoice();
    EV_Wait(70);
    Ev00C2Lips(lirra, "CCDCA", "CCDCA");
    EV_PlayVoice(1294);
    Ev00C2LineFor(13, 100);
    EV_StopMouth(lirra);

    CameraAt(1, 120, Offset(at, -8.0f, 10.0f, -14.0f), Offset(at, 0.0f, 9.0f, 0.0f));
    EV_PlayVoice(1300);
    Ev00C2LineFor(14, 75);
    EV_WaitVoice();
    EV_MsgClose();
    EV_Wait(20);

    // Taken again because she has walked since `lh` was measured.
    const VECTOR lh2 = Offset(Where(lirra), 0.0f, 7.0f, 0.0f);
    CameraAt(1, 0, Offset(lh2, 6.0f, 1.0f, 8.0f), lh2, 512);
    EV_CameraMove(1, 80, lh2.x + 5.0f, lh2.y + 1.0f, lh2.z + 6.0f);
    EV_CameraPerspective(1, 1, 12561);
    EV_Wait(1);
    Ev00C2Lips(lirra, "CCCA", "CCCA");
    EV_PlayVoice(1295);
    Ev00C2Line(15);
    EV_WaitVoice();
    EV_StopMouth(lirra);
    CameraAt(1, 80, Offset(lh2, -5.0f, 1.0f, 6.0f), lh2);
    Ev00C2Lips(lirra, "CCCCDDA", "CCCA");
    EV_PlayVoice(1296);
    Ev00C2LineFor(16, 65);
    EV_WaitVoice();
    EV_PlayVoice(1297);
    Ev00C2Line(17);
    EV_Wait(65);
    EV_StopMouth(lirra);

    CameraAt(1, 25, Offset(lh2, -5.0f, 1.0f, 6.0f), Offset(Where(kipo), 0.0f, 4.0f, 0.0f));
    EV_LookAtEntity(lirra, kipo, 0.0f, 4.0f, 0.0f);
    EV_LookAtEntity(kipo, lirra, 0.0f, 4.0f, 0.0f);
    Ev00C2Lips(kipo, "DCA", "DCA");
    EV_PlayVoice(1298);
    Ev00C2Line(18);
    EV_Wait(60);
    EV_StopMouth(kipo);

    // She runs to Kipo.
    CameraAt(1, 0, Offset(at, 24.0f, 14.0f, 10.0f), Offset(Where(kipo), 0.0f, 4.0f, 0.0f));
    EV_Wait(30);
    EV_LookAtEntity(lirra, player, 0.0f, 16.0f, 0.0f);
    EV_CameraMove(1, 100, at.x + 20.0f, at.y + 12.0f, at.z + 6.0f);
    SetEndAct(lirra, EndAct::kL32b, 2.5f, 1, 0);
    EV_LookAtEntity(lirra, kipo, 0.0f, 4.0f, 0.0f);
    const VECTOR kipoAtNow = Where(kipo);
    // Aims 4 units to the side of Kipo, so that she ends up next to him and not inside him.
    EV_MoveToPoint(lirra, kipoAtNow.x + 4.0f, kipoAtNow.y, kipoAtNow.z);
    EV_Wait(1);
    Ev00C2BirdBy(lirra, 1.0f, 1.0f, 0.0f);
    EV_CarryEntity(WordTask(g_ev00C2Bird), 1.0f, 1.0f, 0.6f, 300, lirra);
    EV_WaitMove(lirra);
    EV_MsgClose();

    // Kipo flies her off the deck.
    GetStoryProgress().eventFlags[kFKFlagLiftCommand] = kEv00C2LiftLow;
    const VECTOR lirraNow = Where(lirra);
    // From here a double stands in for Lirra. It is made where she stands, given her action and
    // facing, and the character herself is then moved 500 units up, out of the picture. The frame
    // of waiting comes before the object is fetched through its handle.
    EV_CreateObject(&g_double, lirraNow.x, lirraNow.y, lirraNow.z, 0, 0x8000, 0);
    EV_Wait(1);
    Ev00C2PlaceAt(player, Offset(at, -20.0f, 0.0f, 10.0f), 0x8000);
    Task* twin = EV_ObjectOf(&g_double);
    SetCastEntry(twin, "___LIRRA_ACTIONS", 69, 1.0f, 1, 0);
    EV_SetGroundMode(twin, 0);
    // Kipo is soon placed only 2 units from the double, so its collision radius is taken down to
    // nothing.
    EV_SetCollisionRadius(twin, 0.0f);
    Ev00C2PlaceAt(twin, lirraNow, 0x9800);
    Ev00C2PlaceAt(lirra, Offset(lirraNow, 0.0f, 500.0f, 0.0f), 0);
    SetCastEntry(lirra, "___LIRRA_ACTIONS", 69, 1.0f, 1, 0);
    // The bird is still tied to the Lirra who has just been moved away. That tie is stopped first
    // and a new one made to the double, or the two would pull it to different places.
    EV_StopEntityMovers(WordTask(g_ev00C2Bird));
    EV_CarryEntity(WordTask(g_ev00C2Bird), -0.3f, 1.0f, 0.6f, 200, twin);
    CameraAt(0, 0, Offset(lirraNow, 16.0f, 10.0f, 16.0f), Offset(lirraNow, 0.0f, 6.0f, 0.0f), 512);
    EV_LookOff(kipo);
    EV_LookOff(torvo);
    SetCastEntry(torvo, "___TORVO_ACTIONS", 5, 1.6f, 1, 8);
    SetCastEntry(kipo, "___KIPO_ACTIONS", 48, 1.3f, 1, 8);
    EV_Wait(8);

    const VECTOR far = Offset(at, -100.0f, 0.0f, -400.0f);
    EV_MoveToPointEx(torvo, far.x, far.y, far.z, 1.6f, 0.0f);
    EV_MoveToPointEx(kipo, lirraNow.x, lirraNow.y, lirraNow.z, 1.3f, 0.0f);
    EV_LookOff(kipo);
    // Only Kipo is waited for; Torvo's run goes on in the background and no later step depends on
    // it.
    EV_WaitMove(kipo);
    Ev00C2PlaceAt(kipo, Offset(lirraNow, -2.0f, 0.0f, 0.0f), 0x8000);
    Ev00C2PlaceAt(twin, lirraNow, 0x8000);
    EV_Wait(1);

    CameraAt(1, 0, Offset(lirraNow, 20.0f, 8.0f, 20.0f), Offset(lirraNow, 0.0f, 6.0f, 0.0f));
    EV_CameraAimEntity(1, 1, kipo, 0.0f, 0.0f, 0.0f, 0);
    EV_Wait(1);
    EV_CameraMove(1, 70, lirraNow.x + 30.0f, lirraNow.y + 14.0f, lirraNow.z + 30.0f);
    EV_SetGroundMode(kipo, 0);
    EV_SetGroundMode(player, 0);
    // The player was moved aside above, so this is not `at`. The smoke ring and the last shot are
    // both placed from here.
    const VECTOR here = Where(player);
    EV_CreateSmokeRing(here.x, here.y, here.z);
    // The paths are queued, so the climb comes first and the flight away follows it. Ev00C2End
    // clears what is left of them if the scene stops in between.
    EV_QueuePath(kipo, GetEndPath(EndPath::kKipoUp), 0.6f, ScriptPathKeepPosition);
    EV_QueuePath(kipo, GetEndPath(EndPath::kKipoAway), 1.0f, ScriptPathKeepPosition);
    EV_Wait(40);
    SetEndAct(kipo, EndAct::kK32, 1.0f, 1, 0);
    SetEndAct(twin, EndAct::kL32d, 1.0f, 1, 0);
    EV_Wait(3);
    EV_CameraAimOff();
    EV_Wait(7);

    // Started 40 + 3 + 7 = 50 frames after Kipo's paths were queued. Until now the double has
    // stood still; from here on its position is taken from his.
    ev00C2_CreateFollower();
    EV_CameraAimOff();
    EV_Wait(11);
    EV_CameraAimEntity(1, 1, kipo, 0.0f, 0.0f, 0.0f, 0);
    EV_Wait(20);
    // Kipo is already flying, so his position is read at the moment of the cut.
    CameraAt(1, 0, Offset(Where(kipo), 30.0f, -10.0f, 30.0f), Where(kipo));
    EV_CameraAimEntity(1, 0, kipo, 0.0f, 4.0f, 0.0f, 0);
    EV_CameraMove(1, 111, lirraNow.x + 40.0f, lirraNow.y + 20.0f, lirraNow.z + 40.0f);
    EV_Wait(20);
    EV_CameraAimOff();
    EV_Wait(50);
    EV_CameraAimOff();
    CameraAt(1, 41, Offset(lirraNow, 40.0f, 20.0f, 40.0f), Where(kipo), 1280);
    EV_Wait(30);

    SetEntry(player, 0, 1.0f, 1, 16);
    EV_Wait(11);
    EV_CameraAimOff();
    EV_PlayVoice(1299);
    Ev00C2Line(19);
    EV_Wait(50);
    SetEntry(player, 24, 1.4f, 1, 16);
    EV_Wait(11);
    EV_SmokeRingSetMode(1);
    EV_Wait(45);
    EV_MsgClose();

    // Q408 leaves on his own.
    EV_CameraPerspective(0, 1, 14382);
    EV_Wait(1);
    CameraAt(1, 0, Offset(here, 16.0f, 12.0f, 16.0f), Offset(here, 0.0f, 10.0f, 0.0f));
    EV_CameraAimEntity(1, 0, player, 0.0f, 10.0f, 0.0f, 0);
    EV_CameraMove(1, 70, here.x + 20.0f, here.y + 16.0f, here.z + 24.0f);
    EV_QueuePath(player, GetEndPath(EndPath::kQ408Away), 0.7f, ScriptPathKeepPosition);
    EV_Wait(40);
    EV_SmokeRingSetMode(0);
    // At 0.016 a frame the fade is full after about 63 frames, so the 100 frames below also hold
    // the black for a while. It stays up until Ev00C2End removes it.
    EV_SetFadeStep(WordTask(g_ev00C2Fade), 0.016f);
    EV_Wait(100);

    EV_StopSoundSlot(0);
    // Ev00C2End makes the same call. The second one finds an empty handle and does nothing.
    ev00C2_DeleteFollower();
    EV_Wait(1);
}

void Ev00C2End() {
    EV_StopMovers();
    // The follower goes before the double, so it never runs without her.
    ev00C2_DeleteFollower();
    Task* player = EV_GetCharacter(0);
    // Undoes the ground mode of 0 set for the flight. The player lives on after the scene, whereas
    // the actors are deleted, so his setting has to be put back.
    EV_SetGroundMode(player, 1);
    EV_FreeObject(&g_double);
    // Has to come before the characters are deleted, because Kipo's task is looked up through his
    // slot.
    EV_ClearPaths(EV_GetCharacter(kEv00C2KipoSlot));
    EV_ClearPaths(player);
    EV_FreeObject(&g_ev00C2Bird);
    EV_DeleteCharacter(kEv00C2LirraSlot);
    EV_DeleteCharacter(kEv00C2KipoSlot);
    EV_DeleteCharacter(kEv00C2TorvoSlot);
    EV_DeleteSmokeRing();
    EV_FreeSoundSlots();
    EV_StopVoice();
    KillWord(g_ev00C2Fade);
    EV_CameraEnd();
    EV_ControlOn();
    EV_ResetCharacter(0);
}

void ev00C2_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev00C2Play();
    else if (phase == kEventPhaseEnd)
        Ev00C2End();
}

// The null pair in the last row closes the table, so new rows go before it.
const EventTexlistEntry kEv00C2Lists[] = {
    {"VER1_WING", &StoryEndLists[kEndListBird1]}, {"LIRRA", &StoryEndLists[kEndListLirra]},
    {"KIPO", &StoryEndLists[kEndListKipo]},       {"TORVO", &StoryEndLists[kEndListTorvo]},
    {"VER2_WING", &StoryEndLists[kEndListBird2]}, {nullptr, nullptr},
};

} // namespace

// Starts the task that carries the double along with Kipo. The general work fields get a meaning
// of their own here: userByte counts the first passes, value is added to the y angle, and scale
// holds the offset from Kipo, (0, 5, 0). If no task can be made, the handle stays as it was and
// the double simply is not carried. g_follower remembers one task, so delete a running follower
// before making another.
void ev00C2_CreateFollower() {
    Task* task = CreateTask(kTaskFlagTaskWork, kFollowerLevel, ev00C2_FollowerExec);
    if (task == nullptr) return;
    task->work->userByte = 0;
    task->work->value = 0;
    task->work->scale = VECTOR{0.0f, kEv00C2CarryHeight, 0.0f};
    g_follower = MakeTaskHandle(task);
}

void ev00C2_FollowerExec(Task* task) {
    TaskWork* w = task->work;
    Task* leader = EV_GetCharacter(kEv00C2KipoSlot);
    Task* follower = EV_ObjectOf(&g_double);
    // Checked on each run, because Kipo or the double may be gone by then; the pass is skipped and
    // the task itself stays alive.
    if (w == nullptr || leader == nullptr || leader->work == nullptr || follower == nullptr ||
        follower->work == nullptr)
        return;
    const VECTOR& l = leader->work->position;
    VECTOR& f = follower->work->position;
    f.x = l.x + w->scale.x;
    f.z = l.z + w->scale.z;
    // For the first two passes the double is level with Kipo, and from the third it is raised by
    // the carry height. With Kipo at y 100 it gets 100, 100, then 105. The counter stops at 2, so
    // it cannot wrap round and drop her again.
    if (w->userByte < 2) {
        f.y = l.y;
        ++w->userByte;
    } else {
        f.y = l.y + w->scale.y;
    }
    // Only the y angle is copied, so the double turns with Kipo but does not tilt with him. The
    // added value is 0 as set at creation.
    follower->work->angle.y = leader->work->angle.y + static_cast<int32_t>(w->value);
}

// Emptying the handle afterwards is what allows a repeated call: the scene calls this once at its
// close and again from its end half.
void ev00C2_DeleteFollower() {
    if (Task* task = TaskFromHandle(g_follower)) DestroyTask(task);
    g_follower = TaskHandle{};
}

// Null when no follower is running, so callers have to check.
Task* ev00C2_Follower() {
    return TaskFromHandle(g_follower);
}

Task* ev00C2_Double() {
    return EV_ObjectOf(&g_double);
}

// A const object at namespace scope is local to its file by default; the extern declaration makes
// the header visible to other files.
extern const EventHeader Ev00C2Header;
const EventHeader Ev00C2Header = {ev00C2_Main, kEv00C2Lists};
