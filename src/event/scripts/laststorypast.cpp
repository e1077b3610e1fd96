// The last story's scenes in the past: Torvo wakes in the past (0x0F6), the people at the altar of the
// seven Glinders (0x0F7), the tribe girl's prayer (0x0F8) and her meeting with Torvo by the path (0x0FB).
#include "content/dunmoeventart.h"
#include "content/torvoeventart.h"
#include "data/chartables.h"
#include "event/event.h"
#include "event/eventactors.h"
#include "event/eventmover.h"
#include "event/eventoanu.h"
#include "event/eventoverlay.h"
#include "event/eventprops.h"
#include "event/eventscript.h"
#include "event/eventspawners.h"
#include "event/eventspecialactors.h"
#include "event/scripts/laststory.h"
#include "lib3d/types.h"
#include "music.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "sebank.h"
#include "task.h"
#include "taskhandle.h"

#include <array>
#include <cmath>

namespace {

// Passed as the easing argument of EV_CameraMove. These scenes use the linear value with 0 frames,
// for cuts, and the eased one for the single 90-frame glide in PlayWake.
constexpr int32_t kLaststorypastLinear = 0, kLaststorypastEased = 1;
// Character number of Oanu, used to create and delete the character and as the speaker in spoken
// lines. A scene that creates it must end with LaststorypastFinish(true), which does the deleting.
constexpr int32_t kLaststorypastOanuSlot = 2;
// The perspective value LaststorypastFinish puts back. It is also the last entry of
// kLaststorypastViews, so the altar scene is already back at it before the gems rise.
constexpr int32_t kLaststorypastNormalView = 12743;

using LaststorypastLines = const char* const[];

// A standing place: position plus the three angles, which count 65536 to a full turn, so a value
// just under 65536 is a small negative tilt.
struct LaststorypastPose {
    float x, y, z;
    int32_t ax, ay, az;
};

void LaststorypastPlaceAt(Task* t, const LaststorypastPose& p) {
    EV_SetPosition(t, p.x, p.y, p.z);
    EV_SetAngle(t, p.ax, p.ay, p.az);
}

// The one fade a scene has running, shared by all four scenes. Each play function clears it before
// use, and the end phase kills whatever it still holds.
TaskHandle g_laststorypastFade;

// Clears the handle after the kill so that a later call cannot reach the same task again.
// LaststorypastFinish also calls this after scenes that made no fade, such as PlayPath, where the
// handle is still empty.
void LaststorypastDropFade() {
    EV_KillTask(TaskFromHandle(g_laststorypastFade));
    g_laststorypastFade = TaskHandle{};
}

// Common opening of the wake, altar and prayer scenes. A negative bank skips the sound bank load
// and zero slots skips the slot allocation; slots must cover the highest slot number the scene
// plays, plus one. The fade handle is emptied without a kill, so it must not hold a live fade at
// this point.
void LaststorypastStart(int32_t bank, int32_t slots) {
    g_laststorypastFade = TaskHandle{};
    EV_ResetCharacter(0);
    if (bank >= 0) LoadSEBank(bank);
    if (slots > 0) EV_AllocSoundSlots(slots);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
}

// Undoes what the play functions set up and hands the game back. It runs from the end phase, not
// from the play function, so each step has to work from whatever point the scene had reached.
// Camera and control come back last, once the cast and the fade are gone.
void LaststorypastFinish(bool withOanu) {
    // Movers stop first, before the characters they may be driving are reset or deleted below.
    EV_StopMovers();
    EV_FreeSoundSlots();
    LaststorypastDropFade();
    Task* lead = EV_GetCharacter(0);
    EV_LookOff(lead);
    EV_StopMouth(lead);
    EV_ResetCharacter(0);
    if (withOanu) {
        // The controls on Oanu are cleared while the character still exists; the delete has to
        // come after.
        EV_ClearAllControls(EV_GetCharacter(kLaststorypastOanuSlot));
        EV_DeleteCharacter(kLaststorypastOanuSlot);
    }
    EV_StopVoice();
    EV_CameraAimOff();
    EV_CameraPerspective(0, 0, kLaststorypastNormalView);
    EV_CameraEnd();
    EV_ControlOn();
}

// The braces fill the request by position, and the order differs from the parameters: ja and en go
// in before line. Scenes that give no ja and en texts pass null for both, and hold is 40 unless
// the caller says otherwise.
void LaststorypastSpeak(const EventSubtitleTable& table, int32_t slot, int32_t clip, int32_t line,
                        const char* ja = nullptr, const char* en = nullptr, int32_t hold = 40) {
    SaySpokenLine(table, {slot, clip, ja, en, line, hold});
}

// The ramped glow sound of the white opening: up at once and dying away over its first two seconds.
void FadingChime(int32_t slot) {
    EV_PlaySoundSlot(slot, 760, 1800);
    EV_SoundSlotVolume(slot, -120, 120);
}

// Torvo wakes in the past (0x0F6) ---------------------------------------------------------------------

LaststorypastLines kWakeJa = {"\aKoko wa... doko da?", "\aMukashi no... sekai ka?"};
LaststorypastLines kWakeEn = {"\aWhere... am I?", "\aIs this... the past?"};
LaststorypastLines kWakeFr = {"\aOu... suis-je ?", "\aEst-ce... le passe ?"};
LaststorypastLines kWakeEs = {"\aDonde... estoy?", "\aEs esto... el pasado?"};
LaststorypastLines kWakeDe = {"\aWo... bin ich?", "\aIst das... die Vergangenheit?"};
// The arrays go in as Japanese, English, French, Spanish, German, with the sixth place null. The 2
// is a plain literal, not taken from the arrays, so adding a line means extending all five arrays
// and raising the count here and in the other tables alike.
constexpr EventSubtitleTable kWakeText = {{kWakeJa, kWakeEn, kWakeFr, kWakeEs, kWakeDe, nullptr}, 2};
// Used for the lead's pose in the scene, for the camera places, which are offsets from it, and
// again at the end. Moving it therefore moves the whole scene. The first angle, 64672, is 864
// short of a full turn, a slight negative tilt.
constexpr LaststorypastPose kWakeAt = {15.1f, -43.46f, 1447.05f, 64672, 35840, 65232};

void PlayWake() {
    // No sound bank is loaded for this scene; the single slot is the one FadingChime uses.
    LaststorypastStart(-1, 1);
    g_laststorypastFade = MakeTaskHandle(EV_CreateFade(1.0f, 0.1f, 1.0f, 1.0f, 1.0f));
    Task* lead = EV_GetCharacter(0);
    LaststorypastPlaceAt(lead, kWakeAt);
    EV_SetMouthText(lead, "VVVVVVVVVVVVVVVVVVVVVV");
    FadingChime(0);
    EV_CameraMove(kLaststorypastLinear, 0, kWakeAt.x + 20.0f, kWakeAt.y + 12.0f, kWakeAt.z - 20.0f);
    EV_CameraAimEntity(0, 0, lead, 0.0f, 6.0f, 0.0f, 0);
    EV_Wait(31);
    // The fade is held for 31 frames, then given a step of -1/60. Sixty such steps add up to -1,
    // the same count as the wait that follows, so the first line starts when the ramp is over.
    EV_SetFadeStep(TaskFromHandle(g_laststorypastFade), -1.0f / 60.0f);
    EV_Wait(60);
    LaststorypastSpeak(kWakeText, 0, 1428, 0);
    // Started before the second line and not waited for, so the 90-frame glide runs under the
    // speech.
    EV_CameraMove(kLaststorypastEased, 90, kWakeAt.x - 12.0f, kWakeAt.y + 8.0f, kWakeAt.z - 16.0f);
    LaststorypastSpeak(kWakeText, 0, 1429, 1);
    EV_MsgClose();
    EV_Wait(20);
}

void ev00F6(int32_t phase) {
    if (phase == kEventPhasePlay) {
        PlayWake();
    } else if (phase == kEventPhaseEnd) {
        LaststorypastFinish(false);
        // Placed after LaststorypastFinish, because that resets character 0. It also puts the lead
        // in the right place if the play function never got as far as its own placing.
        LaststorypastPlaceAt(EV_GetCharacter(0), kWakeAt);
    }
}

// The people at the altar (0x0F7) ---------------------------------------------------------------------

LaststorypastLines kAltarJa = {"\aNanatsu no Glinder ga soroo toki...",
                               "\aDare da, omae wa?",
                               "\aMasutaa Glinder ga mezameru.",
                               "\aSoto kara kita mono da.",
                               "\aIsshin ni inoru no ja.",
                               "\aSono mae ni.",
                               "\aNyru o shizumeru tame ni.",
                               "\aOrera mo tetsudau.",
                               "\aArigatoo.",
                               "\aSaa, Glinder yo...",
                               "\aHikari ga!",
                               "\aUkande iku...",
                               "\aKirei da...",
                               "\aKore de yoi."};
LaststorypastLines kAltarEn = {"\aWhen the seven Glinders come together...",
                               "\aWho are you?",
                               "\aThe Master Glinder awakens.",
                               "\aOne who came from outside.",
                               "\aWe must pray with all our hearts.",
                               "\aBefore that.",
                               "\aTo calm Nyru.",
                               "\aWe'll help.",
                               "\aThank you.",
                               "\aNow, Glinders...",
                               "\aThe light!",
                               "\aThey're rising...",
                               "\aHow beautiful...",
                               "\aIt is well."};
LaststorypastLines kAltarFr = {"\aQuand les sept Glinders seront reunis...",
                               "\aQui es-tu ?",
                               "\aLe Glinder Maitre s'eveille.",
                               "\aQuelqu'un venu d'ailleurs.",
                               "\aPrions de tout notre coeur.",
                               "\aAvant cela.",
                               "\aPour apaiser Nyru.",
                               "\aOn va aider.",
                               "\aMerci.",
                               "\aAllez, Glinders...",
                               "\aLa lumiere !",
                               "\aIls s'elevent...",
                               "\aQue c'est beau...",
                               "\aC'est bien."};
LaststorypastLines kAltarEs = {"\aCuando los siete Glinders se reunan...",
                               "\aQuien eres?",
                               "\aEl Glinder Maestro despierta.",
                               "\aAlguien de fuera.",
                               "\aDebemos rezar de corazon.",
                               "\aAntes de eso.",
                               "\aPara calmar a Nyru.",
                               "\aTe ayudaremos.",
                               "\aGracias.",
                               "\aVamos, Glinders...",
                               "\aLa luz!",
                               "\aSe elevan...",
                               "\aQue bonito...",
                               "\aEsta bien."};
LaststorypastLines kAltarDe = {"\aWenn die sieben Glinder vereint sind...",
                               "\aWer bist du?",
                               "\aDer Meister-Glinder erwacht.",
                               "\aEiner, der von draussen kam.",
                               "\aWir muessen von Herzen beten.",
                               "\aVorher noch.",
                               "\aUm Nyru zu besaenftigen.",
                               "\aWir helfen.",
                               "\aDanke.",
                               "\aNun, Glinder...",
                               "\aDas Licht!",
                               "\aSie steigen auf...",
                               "\aWie schoen...",
                               "\aEs ist gut."};
constexpr EventSubtitleTable kAltarText = {{kAltarJa, kAltarEn, kAltarFr, kAltarEs, kAltarDe, nullptr}, 14};
// The clips in play order; 1432 carries two lines (the first held 60 frames).
constexpr int32_t kAltarClips[] = {1430, 1437, 1431, 1440, 1432, 1433, 1441,
                                   1442, 1443, 1434, 1435, 1436, 1444};
// Runs parallel to kAltarClips, so an entry added to one needs its partner in the other. The value
// is a character number and picks both the speaker and the target the camera turns to; the lead,
// 0, has entries 1, 7, 10 and 11.
constexpr int32_t kAltarSpeakers[] = {kLaststorypastOanuSlot,
                                      0,
                                      kLaststorypastOanuSlot,
                                      kLaststorypastOanuSlot,
                                      kLaststorypastOanuSlot,
                                      kLaststorypastOanuSlot,
                                      kLaststorypastOanuSlot,
                                      0,
                                      kLaststorypastOanuSlot,
                                      kLaststorypastOanuSlot,
                                      0,
                                      0,
                                      kLaststorypastOanuSlot};
constexpr int32_t kAltarGems = 7;
constexpr int32_t kLaststorypastPeople = 4;
constexpr int32_t kHelpers = 4;
// Where the four people are created and where each of their moves starts. Parked() stacks them
// upwards from here in steps of kParkingStep.
constexpr VECTOR kParking = {-261.3f, 3.0f, 485.0f};
constexpr float kParkingStep = 10.0f;
constexpr int32_t kLaststorypastPeopleFace = 9;
// One row per gem in slot order, handed over as the last four arguments of
// EV_EffectGroupSetMember. The row count is tied to kAltarGems.
constexpr float kLaststorypastRingColours[kAltarGems][4] = {
    {0.7f, 0, 0, 1}, {0.7f, 0, 1, 0}, {0.7f, 0.6f, 0, 1},      {0.7f, 0.4f, 0.8f, 1},
    {0.7f, 1, 1, 1}, {0.7f, 1, 1, 0}, {0.7f, 0.2f, 0.2f, 0.2f}};
// Perspective values, one taken per spoken clip. Thirteen clips use entries 0 to 12, and PlayAltar
// picks entry 14 by number for the gems. The literal 15 in AltarSay must follow the length of this
// array.
constexpr int32_t kLaststorypastViews[] = {10923, 12561, 9648,  12743, 7282,  10923, 12561, 9102,
                                           12743, 9648,  10923, 7282,  12561, 9648,  12743};

// The object slots: the seven gems, the priest, the four people, the four helpers.
std::array<TaskHandle, kAltarGems + 1 + kLaststorypastPeople + kHelpers> g_altar{};
// True only while the effect group exists, so the end phase deletes it just when PlayAltar got far
// enough to create it.
bool g_ring = false;

// The three accessors look the task up from its handle at every call instead of keeping pointers
// across waits. The result can be null, which the rising gems below allow for.
Task* LaststorypastGem(int32_t i) {
    return EV_ObjectOf(&g_altar[static_cast<size_t>(i)]);
}
// Skips the seven gems and the priest: person 2 is slot 7 + 1 + 2 = 10.
Task* LaststorypastPerson(int32_t i) {
    return EV_ObjectOf(&g_altar[static_cast<size_t>(kAltarGems + 1 + i)]);
}
// Helpers follow the people, so helper 0 is slot 12 and helper 3 is slot 15, the last one in
// g_altar.
Task* Helper(int32_t i) {
    return EV_ObjectOf(&g_altar[static_cast<size_t>(kAltarGems + 1 + kLaststorypastPeople + i)]);
}

// Only the height differs between people: person 0 is at y = 3, person 3 at y = 33, which keeps
// them from standing inside each other.
VECTOR Parked(int32_t i) {
    return {kParking.x, kParking.y + kParkingStep * static_cast<float>(i), kParking.z};
}

// Sets up the shot and speaks clip k. Both counters are references because they outlive the call:
// view goes up by one each time, line by one or, for clip 1432, by two.
void AltarSay(int32_t k, int32_t& line, int32_t& view) {
    EV_CameraPerspective(0, 0, kLaststorypastViews[view++ % 15]);
    EV_CameraAimEntity(0, 10, EV_GetCharacter(kAltarSpeakers[k]), 0.0f, 5.0f, 0.0f, 0);
    // This clip bypasses LaststorypastSpeak, which takes a single line per clip. The voice runs on
    // across both messages, and only its end releases the function.
    if (kAltarClips[k] == 1432) {
        EV_PlayVoice(1432);
        EV_ShowMsgWait(60, EV_SubtitleLine(kAltarText, line++));
        EV_ShowMsg(EV_SubtitleLine(kAltarText, line++));
        EV_WaitVoice();
        return;
    }
    LaststorypastSpeak(kAltarText, kAltarSpeakers[k], kAltarClips[k], line++);
}

// Runs in three parts: the cast is created in g_altar, the thirteen clips are spoken while people
// are moved about, then the gems rise, form the ring and the scene goes dark. Objects, ring and
// fade are all left standing for the end phase to remove.
void PlayAltar() {
    // Empties the handles without freeing anything, so the objects of an earlier run must already
    // have been freed by the end phase.
    g_altar = {};
    g_ring = false;
    LaststorypastStart(116, 5);
    SetBGM(95);
    Task* lead = EV_GetCharacter(0);
    EV_SetPosition(lead, 0.0f, -71.0f, 797.0f);
    Task* oanu = EV_CreateCharacter(kLaststorypastOanuSlot, OanuExec, -261.3f, 3.0f, 455.0f, 0, 0, 0);
    for (int32_t i = 0; i < kAltarGems; ++i) {
        // Seven equal steps of a full circle with radius 30. Gem 0 is at (30, 94.55, 0), gem 1 at
        // about (18.7, 94.59, 23.5); each gem sits 0.04 higher than the one before.
        const float a = 6.283184f * static_cast<float>(i) / kAltarGems;
        EV_CreateObject(&g_altar[static_cast<size_t>(i)], 30.0f * std::cos(a), 94.55f + 0.04f * i,
                        30.0f * std::sin(a), 0, 0, 0);
    }
    EV_CreateObjectFunc(&g_altar[kAltarGems], EV_CreatePastActor, 0.0f, 6.79f, 401.0f, 0, 0, 0);
    for (int32_t i = 0; i < kLaststorypastPeople; ++i) {
        const VECTOR p = Parked(i);
        EV_CreateObjectFunc(&g_altar[static_cast<size_t>(kAltarGems + 1 + i)], EV_CreatePastActor, p.x, p.y,
                            p.z, 0, 0, 0);
    }
    for (int32_t i = 0; i < kHelpers; ++i)
        EV_CreateObjectFunc(&g_altar[static_cast<size_t>(kAltarGems + 1 + kLaststorypastPeople + i)],
                            EV_CreatePastActor, -6.0f + 4.0f * i, 6.0f, 405.0f, 0, 0x8000, 0);
    // Leaves one frame between creating the cast and first using it through the handles.
    EV_Wait(1);
    for (int32_t i = 0; i < kAltarGems; ++i) {
        EV_SetGroundMode(LaststorypastGem(i), 0);
        // Relies on the seven gem lists having consecutive numbers from kListGemBlue, in the same
        // order as the gem slots.
        EV_QueueAction(LaststorypastGem(i), GetGlinderAction(), &LastStoryLists[kListGemBlue + i], 1.0f, 1,
                       0);
    }
    for (int32_t i = 0; i < kLaststorypastPeople; ++i)
        EV_SetActorFace(LaststorypastPerson(i), kLaststorypastPeopleFace);
    EV_CreatePropSlot(0.0f, 6.0f, 420.0f, 0.5f, 1.5f, 30, 600, 0);

    // The crowd scene: the people are brought in from their parking place and moved about the altar
    // while the lines go on.
    EV_CameraMove(kLaststorypastLinear, 0, 60.0f, 40.0f, 520.0f);
    EV_CameraAimPoint(0, 0, 0.0f, 20.0f, 420.0f, 0);
    int32_t line = 0, view = 0, movers = 0;
    for (int32_t k = 0; k < 13; ++k) {
        const int32_t who = k % kLaststorypastPeople;
        // Each turn starts from the parking place, not from where the person stands. Person 0 thus
        // starts from there again at k = 4, 8 and 12.
        const VECTOR from = Parked(who);
        // Spreads people 12 apart in x by number and draws them 4 closer in z with each clip: k =
        // 5 is person 1, going to (-8, 6, 410).
        const VECTOR to = {-20.0f + 12.0f * who, 6.0f, 430.0f - 4.0f * k};
        // movers counts toward a total of 23 for the scene. This loop starts 13 people moves and,
        // on the six odd turns, one helper move each, 19 in all, so the limit is not met here.
        if (movers < 23) {
            EV_MoveEntity(LaststorypastPerson(who), from.x, from.y, from.z, to.x, to.y, to.z, 40);
            ++movers;
        }
        if (movers < 23 && k % 2 == 1) {
            // The start point repeats the place the helper was created at and must change with it.
            // The end point lies 10 behind the person's in z, so the two do not meet.
            EV_MoveEntity(Helper(who), -6.0f + 4.0f * who, 6.0f, 405.0f, to.x, to.y, to.z + 10.0f, 60);
            ++movers;
        }
        AltarSay(k, line, view);
        if (k == 3) EV_PlaySE(1338, 0, 0, 0);
        // The old music is stopped before the sound effect and the new track starts after it, once
        // clip 1441 has been spoken.
        if (k == 6) {
            StopBGM();
            EV_PlaySE(1339, 0, 0, 0);
            SetBGM(40);
        }
        // Taken away in the middle of the scene; the end phase repeats the delete for a scene that
        // ended sooner.
        if (k == 9) EV_DeletePropSlot(0);
    }
    // Starts the four moves left of the 23. Counts 19 to 22 give people 3, 0, 1 and 2, so each one
    // is sent to the parking place once, settling there from 1 unit above.
    for (; movers < 23; ++movers) {
        const VECTOR p = Parked(movers % kLaststorypastPeople);
        EV_MoveEntity(LaststorypastPerson(movers % kLaststorypastPeople), p.x, p.y + 1.0f, p.z, p.x, p.y, p.z,
                      20);
    }
    EV_MsgClose();
    EV_LookAtEntity(lead, oanu, 0.0f, 4.0f, 0.0f);
    EV_CameraPerspective(0, 0, kLaststorypastViews[14]);

    // The gems rise and form the ring.
    for (int32_t i = 0; i < kAltarGems; ++i) {
        const VECTOR at =
            LaststorypastGem(i) != nullptr ? LaststorypastGem(i)->work->position : VECTOR{0.0f, 94.6f, 0.0f};
        EV_MoveEntity(LaststorypastGem(i), at.x, at.y, at.z, at.x, 120.0f, at.z, 70);
    }
    EV_CameraAimPoint(0, 30, 0.0f, 120.0f, 0.0f, 0);
    // As long as the rise itself, so the gems have reached y = 120 before the ring takes them
    // over.
    EV_Wait(70);
    // Entries beyond the seven gems stay null.
    Task* members[kEffectGroupMembers] = {};
    for (int32_t i = 0; i < kAltarGems; ++i)
        members[i] = LaststorypastGem(i);
    // The height 120 and the 30 repeat the end of the rise and the radius of the gems' circle;
    // change them together.
    EV_CreateEffectGroup(0.0f, 120.0f, 0.0f, 30.0f, 182, members);
    g_ring = true;
    for (int32_t i = 0; i < kAltarGems; ++i) {
        const float* c = kLaststorypastRingColours[i];
        // Member numbers in this call run from 1 to 7 for gems 0 to 6, though the array above is
        // filled from 0.
        EV_EffectGroupSetMember(i + 1, LastStoryEffect(0), 0.4f, c[0], c[1], c[2], c[3]);
    }
    EV_Wait(125);
    StopBGM();
    g_laststorypastFade = MakeTaskHandle(EV_CreateFade(0.1f, 0.0f, 0.0f, 0.0f, 0.0f));
    EV_PlaySoundSlot(2, 1340, 0);
    EV_SoundSlotVolume(2, 127, 0);
    EV_Wait(30);
}

void ev00F7(int32_t phase) {
    if (phase == kEventPhasePlay) {
        PlayAltar();
    } else if (phase == kEventPhaseEnd) {
        // The ring goes before the gems it was given as members are freed.
        if (g_ring) EV_DeleteEffectGroup();
        g_ring = false;
        EV_DeletePropSlot(0);
        // Walks all 16 slots, including any that were never filled because the scene ended early.
        for (TaskHandle& h : g_altar)
            EV_FreeObject(&h);
        LaststorypastFinish(true);
    }
}

// The tribe girl's prayer (0x0F8) ---------------------------------------------------------------------

LaststorypastLines kPrayerJa = {
    "\aKoko ga saidan...",     "\aGlinder yo, kotaete.", "\aNyru no kokoro o shizumete.",
    "\aWatashi no inori o...", "\aHikari ga...",         "\aOnegai!"};
LaststorypastLines kPrayerEn = {"\aThis is the altar...", "\aGlinders, answer me.", "\aCalm Nyru's heart.",
                                "\aHear my prayer...",    "\aThe light...",         "\aPlease!"};
LaststorypastLines kPrayerFr = {
    "\aVoici l'autel...",      "\aGlinders, repondez-moi.", "\aApaisez le coeur de Nyru.",
    "\aEntendez ma priere...", "\aLa lumiere...",           "\aJe vous en prie !"};
LaststorypastLines kPrayerEs = {"\aEste es el altar...",
                                "\aGlinders, respondedme.",
                                "\aCalmad el corazon de Nyru.",
                                "\aOid mi plegaria...",
                                "\aLa luz...",
                                "\aPor favor!"};
LaststorypastLines kPrayerDe = {"\aDas ist der Altar...",
                                "\aGlinder, antwortet mir.",
                                "\aBesaenftigt Nyrus Herz.",
                                "\aHoert mein Gebet...",
                                "\aDas Licht...",
                                "\aBitte!"};
// Six lines for the six consecutive clips 1445 to 1450, which is why PlayPrayer can work out the
// clip from the line number.
constexpr EventSubtitleTable kPrayerText = {{kPrayerJa, kPrayerEn, kPrayerFr, kPrayerEs, kPrayerDe, nullptr},
                                            6};

// Oanu speaks the prayer, then light and sound build up and the scene ends under a coloured fade.
// The rays and the fade are left for the end phase.
void PlayPrayer() {
    LaststorypastStart(117, 3);
    SetBGM(95);
    Task* lead = EV_GetCharacter(0);
    EV_SetPosition(lead, -4.28f, 88.0f, 70.0f);
    Task* oanu = EV_CreateCharacter(kLaststorypastOanuSlot, OanuExec, 0.0f, 90.0f, 39.0f, 0, 32768, 0);
    EV_Wait(1);
    EV_CameraMove(kLaststorypastLinear, 0, 20.0f, 100.0f, 80.0f);
    EV_CameraAimEntity(0, 0, oanu, 0.0f, 4.0f, 0.0f, 0);
    EV_LookAtEntity(lead, oanu, 0.0f, 4.0f, 0.0f);
    for (int32_t i = 0; i < 6; ++i)
        LaststorypastSpeak(kPrayerText, i == 4 ? 0 : kLaststorypastOanuSlot, 1445 + i, i);
    EV_MsgClose();
    constexpr int32_t kSounds[] = {1335, 1336, 1338};
    // Uses slots 0 to 2, exactly the three allocated at the start; a fourth sound would need a
    // larger count there.
    for (int32_t s = 0; s < 3; ++s) {
        EV_PlaySoundSlot(s, kSounds[s], 0);
        EV_SoundSlotVolume(s, 120, 1);
    }
    // Static, so the address handed to EV_CreateLightRays stays valid after this function has
    // returned.
    static constexpr uint32_t kRayColours[2] = {0x88FFFFFFu, 0x88FFFFFFu};
    EV_CreateLightRays(0.0f, 96.0f, 30.0f, 15, 20, 0.03f, 0.02f, kRayColours, 0);
    EV_Wait(30);
    EV_AttachEffect(oanu, 0, 2.3f, 0.0f, -1.5f, LastStoryEffect(1));
    // The glow starts almost at nothing and is left so for 6 frames before EV_SetEffectGrowth lets
    // it swell.
    EV_SetEffectScale(0, 0.01f, 0.01f);
    EV_SetEffectColor(0, 0.2f, 1.0f, 1.0f, 0.2f);
    EV_AttachEffect2(oanu, 1, 2.3f, 3.5f, -1.5f, LastStoryEffect(2), 0);
    EV_SetEffect2Scale(1, 0.9f, 0.9f);
    EV_SetEffect2Color(1, 0.1f, 0.7f, 0.7f, 0.7f);
    EV_SetEffect2Spin(1, 0, 546);
    EV_Wait(6);
    EV_SetEffectGrowth(0, 0.22f, 0.22f);
    EV_Wait(35);
    // Both effects are removed before the fade is created, so only the rays remain on screen with
    // it.
    EV_DeleteEffectSlot(0);
    EV_DeleteEffect2(1);
    g_laststorypastFade = MakeTaskHandle(EV_CreateFade(0.1f, 0.1f, 0.7f, 1.0f, 0.7f));
    EV_Wait(10);
    for (int32_t s = 0; s < 3; ++s)
        EV_StopSoundSlot(s);
}

void ev00F8(int32_t phase) {
    if (phase == kEventPhasePlay) {
        PlayPrayer();
    } else if (phase == kEventPhaseEnd) {
        // Repeats the effect deletes that PlayPrayer does itself, because the scene may end before
        // reaching them. The rays are removed only here.
        EV_DeleteLightRays();
        EV_DeleteEffectSlot(0);
        EV_DeleteEffect2(1);
        LaststorypastFinish(true);
    }
}

// The meeting by the path (0x0FB) ---------------------------------------------------------------------

LaststorypastLines kPathJa = {
    "\aAnata wa...?", "\aOre wa Torvo.", "\aSoto no sekai kara kita no ne.", "\aSaidan e ikeba wakaru wa.",
    "\aSaidan?",      "\aTsuite kite."};
LaststorypastLines kPathEn = {"\aWho are you...?",
                              "\aI'm Torvo.",
                              "\aYou came from the world outside.",
                              "\aGo to the altar and you will understand.",
                              "\aThe altar?",
                              "\aFollow me."};
LaststorypastLines kPathFr = {"\aQui es-tu... ?",
                              "\aJe suis Torvo.",
                              "\aTu viens du monde exterieur.",
                              "\aVa a l'autel et tu comprendras.",
                              "\aL'autel ?",
                              "\aSuis-moi."};
LaststorypastLines kPathEs = {
    "\aQuien eres...?", "\aSoy Torvo.", "\aVienes del mundo exterior.", "\aVe al altar y lo entenderas.",
    "\aEl altar?",      "\aSigueme."};
LaststorypastLines kPathDe = {"\aWer bist du...?",
                              "\aIch bin Torvo.",
                              "\aDu kommst aus der Welt draussen.",
                              "\aGeh zum Altar, dann verstehst du.",
                              "\aZum Altar?",
                              "\aFolge mir."};
constexpr EventSubtitleTable kPathText = {{kPathJa, kPathEn, kPathFr, kPathEs, kPathDe, nullptr}, 6};
constexpr int32_t kStandingMode = 2; // player 1's main mode in which the camera is taken at once
constexpr int32_t kFirstWait = 60;
constexpr VECTOR kLaststorypastPathEnd = {-18.74f, -4.9f, 437.0f};
constexpr int32_t kLaststorypastJapaneseVoices = 0;

// Does the work of LaststorypastStart in its own order, because control must go off at once while
// the camera, and the reset of the lead, may have to wait. A change to the common opening has to
// be made here as well.
void PlayPath() {
    g_laststorypastFade = TaskHandle{};
    const TaskWork* p1 = PlayerTaskWorks[0];
    // Read once, before control is taken. A missing player 1 counts as not standing and so gets
    // the wait.
    const bool standing = p1 != nullptr && p1->mode == kStandingMode;
    EV_ControlOff();
    EV_SetPlayThread();
    if (!standing) EV_Wait(kFirstWait); // the game camera runs on meanwhile
    EV_ResetCharacter(0);
    LoadSEBank(117);
    EV_AllocSoundSlots(5);
    EV_CameraStart();
    SetBGM(95);
    Task* lead = EV_GetCharacter(0);
    EV_SetPosition(lead, -21.0f, -5.3f, 441.0f);
    Task* oanu = EV_CreateCharacter(kLaststorypastOanuSlot, OanuExec, -15.8f, -4.2f, 434.39f, 1264, 19456, 0);
    EV_Wait(1);
    EV_CameraMove(kLaststorypastLinear, 0, -30.0f, 6.0f, 460.0f);
    EV_CameraAimEntity(0, 0, oanu, 0.0f, 4.0f, 0.0f, 0);
    EV_PlaySoundSlot(0, 1337, 0);
    EV_LookAtEntity(lead, oanu, 0.0f, 4.0f, 0.0f);
    EV_LookAtEntity(oanu, lead, 0.0f, 4.0f, 0.0f);
    LaststorypastSpeak(kPathText, kLaststorypastOanuSlot, 1464, 0, "Aaaaa", "Ooaeu");
    LaststorypastSpeak(kPathText, 0, 1465, 1, "Oeaoo", "Ioo");
    LaststorypastSpeak(kPathText, kLaststorypastOanuSlot, 1466, 2, "Ooooeaaiaaaiaoe", "Ouaeoeoiouie");
    LaststorypastSpeak(kPathText, kLaststorypastOanuSlot, 1467, 3, "Aiaeieaauaa", "Oooeaaauiueaa");
    LaststorypastSpeak(kPathText, 0, 1468, 4, "Aiaa", "Eaa");
    // The last line: with English voices the lips stop with the voice, with Japanese ones 5 frames later.
    EV_SetMouthText(oanu, EV_PickMouth("Uieiee", "Ooiee"));
    // Spelled out instead of going through LaststorypastSpeak because the moment the mouth stops
    // depends on the voice language.
    EV_PlayVoice(1469);
    EV_ShowMsg(EV_SubtitleLine(kPathText, 5));
    EV_WaitVoice();
    if (GetVoiceLanguage() == kLaststorypastJapaneseVoices) EV_Wait(5);
    EV_StopMouth(oanu);
    EV_LookOff(oanu);
    // Oanu sets off while the last message is still up; the text closes 60 frames into the walk.
    EV_MoveToPointEx(oanu, -28.6f, -1.75f, 417.0f, 0.5f, 0.4f);
    EV_Wait(60);
    EV_MsgClose();
}

void ev00FB(int32_t phase) {
    if (phase == kEventPhasePlay) {
        PlayPath();
    } else if (phase == kEventPhaseEnd) {
        LaststorypastFinish(true);
        // After LaststorypastFinish, so the reset of character 0 comes first. The place is a few
        // units from where the lead stood in the scene, and only the position is set, not the
        // heading.
        EV_SetPosition(EV_GetCharacter(0), kLaststorypastPathEnd.x, kLaststorypastPathEnd.y,
                       kLaststorypastPathEnd.z);
    }
}

// Holds just the all-null entry that closes a list, as the wake scene names no texture list.
EventTexlistEntry g_noLists[] = {{nullptr, nullptr}};
// The altar scene's header names a list without a record of its own.
EventTexlistEntry g_altarLists[] = {{"EV_OLDPEOPLE", nullptr}};
// Shared by the prayer and the path scene, the two headers that name Oanu's list.
EventTexlistEntry g_oanuLists[] = {{"OANU", &LastStoryLists[kListOanu]}, {nullptr, nullptr}};

} // namespace

// Constants at namespace scope are private to their source file in C++. Declaring them extern
// first gives the definitions below external linkage, so other sources can refer to them.
extern const EventHeader Ev00F6Header, Ev00F7Header, Ev00F8Header, Ev00FBHeader;
const EventHeader Ev00F6Header = {ev00F6, g_noLists};
const EventHeader Ev00F7Header = {ev00F7, g_altarLists};
const EventHeader Ev00F8Header = {ev00F8, g_oanuLists};
const EventHeader Ev00FBHeader = {ev00FB, g_oanuLists};
