// Event 0x013 in the city's area 1: while Torvo and Lirra walk along, the pursuer robot comes into view;
// Torvo shrugs it off, Lirra points out a sign at the amusement park and runs in, and Torvo follows her;
// the picture fades to black. The city's elevator is held at its lower end while the scene plays.
#include "event/event.h"

#include "characters/players.h"
#include "content/torvoeventart.h"
#include "enemies/pursuer.h"
#include "event/eventmover.h"
#include "event/eventoverlay.h"
#include "event/eventpad.h"
#include "event/eventspecialactors.h"
#include "event/scripts/lirrascript.h"
#include "event/scripts/torvoscenes.h"
#include "sebank.h"

using namespace torvoscenes;

namespace {

constexpr int32_t kEv0013SEBankRow = 78;
// Lirra's slot is emptied during the play phase as well as at the end; the robot stays in slot 7
// until Ev0013End.
constexpr int32_t kEv0013LirraSlot = 2, kEv0013RobotSlot = 7;
// Selects her action list and texture list, and is separate from the slot she stands in.
constexpr int32_t kEv0013Lirra = 5;
constexpr int32_t kEv0013PlayerPort = 0;
// Written to the story byte that the elevator reads: held when the scene starts, freed in
// Ev0013End. Leaving out the second write would keep the elevator held after the event.
constexpr uint8_t kElevatorHeldLow = 2, kElevatorFree = 0;
constexpr int32_t kEv0013RobotTheme = 35, kLirrasTheme = 89;
constexpr int32_t kEv0013TorvoStand = 1, kEv0013TorvoWalk = 3;
// With the frame count added these give 9658, 9665 and 9710 for Torvo's 8, 15 and 60 frames and
// 9692 for Lirra's 32. A 42-frame action for Torvo would also come to 9692.
constexpr int32_t kEv0013TorvoVariant = 9650, kEv0013LirraVariant = 9660;
constexpr int32_t kEv0013LirraFigure = 0;
constexpr int32_t kSting = 1342, kHuh = 1341;
// Longer than any stretch of waits it has to cover, so the bird stays with Lirra until
// EV_StopMovers ends the hold or it is started anew.
constexpr int32_t kEv0013CarryFrames = 900;
constexpr int32_t kEv0013FacingBack = 0x8000;

constexpr Pose kEv0013TorvoStart = {360.0f, 0.0f, 1540.0f, 0, 0xF900, 0};
constexpr Pose kEv0013LirraStart = {368.0f, 0.0f, 1536.0f, 0, 0xF900, 0};
// Torvo and Lirra each move by 12 in x and 40 in z, at the same speed, so they keep their spacing
// while they walk. Change one target and the other has to change by the same amount.
constexpr VECTOR kTorvoAhead = {372.0f, 0.0f, 1580.0f};
constexpr VECTOR kLirraAhead = {380.0f, 0.0f, 1576.0f};
constexpr VECTOR kEv0013BirdOnLirra = {5.0f, 12.5f, 5.5f};
constexpr VECTOR kEv0013BirdHeld = {2.5f, 5.0f, 2.0f};
constexpr VECTOR kEv0013RobotStart = {420.0f, 0.0f, 1720.0f};
constexpr VECTOR kRobotNear = {410.0f, 0.0f, 1680.0f};
// The position is that of kLirraAhead, the end of her walk, so placing her here settles her there
// even if the walk was not finished.
constexpr Pose kEv0013LirraTurned = {380.0f, 0.0f, 1576.0f, 0, kEv0013FacingBack, 0};
constexpr VECTOR kLirraLooks = {400.0f, 20.0f, 1650.0f};
constexpr VECTOR kEv0013Sign = {430.0f, 30.0f, 1660.0f};
constexpr VECTOR kEv0013TorvoLooks = {430.0f, 25.0f, 1660.0f};
constexpr VECTOR kParkEntrance = {400.0f, 0.0f, 1640.0f};
constexpr VECTOR kEv0013TorvoStep = {376.0f, 0.0f, 1590.0f};
constexpr VECTOR kTorvoRunsIn = {392.0f, 0.0f, 1620.0f};
constexpr Pose kTorvoAtGate = {400.22f, 50.0f, 1649.67f, 0, 0, 0};
// Entries 4 and 5, and 7 and 8, share their angles, so moving the camera's position is enough for
// those shots. Entry 13 is cut to twice, first to watch the run in and then as the start of the
// closing move.
constexpr Pose kEv0013Camera[] = {
    {340.0f, 10.0f, 1590.0f, 0xF800, 0xA000, 0}, // 0 the walk
    {345.0f, 12.0f, 1600.0f, 0xF800, 0xA400, 0}, // 1
    {400.0f, 8.0f, 1560.0f, 0xFC00, 0xE000, 0},  // 2 the robot far off
    {395.0f, 10.0f, 1570.0f, 0xFC00, 0xE400, 0}, // 3
    {360.0f, 8.0f, 1600.0f, 0xFC00, 0x8C00, 0},  // 4 Lirra looks
    {362.0f, 8.0f, 1604.0f, 0xFC00, 0x8C00, 0},  // 5
    {405.0f, 12.0f, 1650.0f, 0xFA00, 0x0000, 0}, // 6 the robot
    {365.0f, 8.0f, 1600.0f, 0xFC00, 0x9800, 0},  // 7 Torvo shrugs
    {368.0f, 8.0f, 1604.0f, 0xFC00, 0x9800, 0},  // 8
    {350.0f, 10.0f, 1575.0f, 0xF800, 0xC800, 0}, // 9 the sign
    {352.0f, 15.0f, 1570.0f, 0xF600, 0xD000, 0}, // 10
    {358.0f, 10.0f, 1590.0f, 0xFA00, 0xC000, 0}, // 11 Lirra pulls him along
    {370.0f, 10.0f, 1600.0f, 0xFA00, 0xF000, 0}, // 12 he follows
    {420.0f, 12.0f, 1630.0f, 0xF800, 0x2000, 0}, // 13 the entrance
    {410.0f, 14.0f, 1640.0f, 0xF600, 0x2800, 0}, // 14
};

// The run in a curve into the park: no button, the stick at strength 228-255 while its direction sweeps
// from about 60 down to 0 and back to 2 or 3, ending on a short turn.
constexpr int32_t kEv0013PadEntries = 176;
struct RunIn {
    EventPadEntry entries[kEv0013PadEntries];
    // The constexpr constructor computes the table while compiling, so nothing has to run before
    // the record is played. The entries{} gives every element a value first, which constexpr
    // constructors need before C++20.
    constexpr RunIn() : entries{} {
        for (int32_t i = 0; i < kEv0013PadEntries; ++i) {
            // The curve has three parts. Entries 0 to 119 fall by one every second entry, from 60
            // to 1; 120 to 165 alternate between 2 and 3; 166 to 175 climb by 4 each, from 3 to
            // 39. All of these fit the signed byte they are stored in.
            int32_t direction = 0;
            if (i < 120)
                direction = 60 - i / 2;
            else if (i < 166)
                direction = (i - 120) % 2 == 0 ? 2 : 3;
            else
                direction = 3 + (i - 166) * 4;
            // Rises evenly from 228 at entry 0 to 254 at entry 175, since 175 * 27 / 176 is 26 in
            // whole numbers. The product has to come first: dividing i by 176 first would give 0
            // throughout.
            const int32_t strength = 228 + (i * 27) / kEv0013PadEntries;
            entries[i] = EventPadEntry{0, static_cast<int8_t>(direction), static_cast<uint8_t>(strength)};
        }
    }
};
constexpr RunIn kRunIn;
// Holds a pointer into kRunIn, not a copy. Both live for the whole program, so the pointer stays
// good for as long as the record is being played.
constexpr EventPadRecord kRunInRecord = {kRunIn.entries, kEv0013PadEntries};

// Subtitles.
const char* const kEv0013Japanese[] = {"\007Ah! Grauvik no robotto!",
                                       "\007Hotteoke yo, anna no.",
                                       "\007Ara?",
                                       "\007Nanda yo?",
                                       "\007...?",
                                       "\007Mite, yuuenchi no kanban!",
                                       "\007Ne, itte miyou yo!",
                                       "\007Oi, matte yo!",
                                       "\007Mattaku, shou ga nai naa..."};
const char* const kEv0013English[] = {"\007Oh! It's Grauvik's robot!",
                                      "\007Forget about that thing.",
                                      "\007Oh?",
                                      "\007What now?",
                                      "\007Huh?",
                                      "\007Look, a sign for the amusement park!",
                                      "\007Come on, let's go in!",
                                      "\007Hey, wait up!",
                                      "\007Honestly, that girl..."};
const char* const kEv0013French[] = {"\007Oh ! C'est le robot de Grauvik !",
                                     "\007Laisse tomber ce truc.",
                                     "\007Oh ?",
                                     "\007Quoi encore ?",
                                     "\007Hein ?",
                                     "\007Regarde, le panneau du parc d'attractions !",
                                     "\007Viens, on y va !",
                                     "\007He, attends-moi !",
                                     "\007Franchement, celle-la..."};
const char* const kEv0013Spanish[] = {"\007Oh! Es el robot de Grauvik!",
                                      "\007Olvidate de esa cosa.",
                                      "\007Oh?",
                                      "\007Y ahora que?",
                                      "\007Eh?",
                                      "\007Mira, un cartel del parque de atracciones!",
                                      "\007Vamos, entremos!",
                                      "\007Eh, esperame!",
                                      "\007Vaya chica..."};
const char* const kEv0013German[] = {"\007Oh! Das ist Grauviks Roboter!",
                                     "\007Vergiss das Ding.",
                                     "\007Oh?",
                                     "\007Was denn jetzt?",
                                     "\007Hae?",
                                     "\007Schau, ein Schild zum Vergnuegungspark!",
                                     "\007Komm, lass uns reingehen!",
                                     "\007He, warte doch!",
                                     "\007Also wirklich, dieses Maedchen..."};
// The count of 9 applies to all five languages at once; an array that is shorter would be read
// past its end.
const EventSubtitleTable kEv0013Subtitles = {
    {kEv0013Japanese, kEv0013English, kEv0013French, kEv0013Spanish, kEv0013German, nullptr}, 9};

TEXNAME g_ev0013LirraTextures[kTorvoEventArchiveTextures];
TEXNAME g_ev0013WingTextures[kTorvoEventArchiveTextures];
TEXNAME g_robotTextures[kTorvoEventArchiveTextures];
TEXLIST g_ev0013LirraList = {g_ev0013LirraTextures, kTorvoEventArchiveTextures};
TEXLIST g_ev0013WingList = {g_ev0013WingTextures, kTorvoEventArchiveTextures};
TEXLIST g_robotList = {g_robotTextures, kTorvoEventArchiveTextures};
// Each archive is loaded into the list beside its name, up to the null pair. The bird's flapping
// uses the VER2_WING list.
const EventTexlistEntry kEv0013Texlists[] = {{"LIRRA", &g_ev0013LirraList},
                                             {"VER2_WING", &g_ev0013WingList},
                                             {"KLONKET", &g_robotList},
                                             {nullptr, nullptr}};

// Slot variables.
TaskHandle g_ev0013Bird;
// Set only at the very end of IntoThePark, but emptied at the start of TheRobot, so that Ev0013End
// can test it however far the scene has come.
TaskHandle g_ev0013Fade;

void Ev0013Line(int32_t n) {
    EV_ShowMsg(EV_SubtitleLine(&kEv0013Subtitles, n));
}
Task* Ev0013Lirra() {
    return EV_GetCharacter(kEv0013LirraSlot);
}
Task* Ev0013Robot() {
    return EV_GetCharacter(kEv0013RobotSlot);
}
Task* Ev0013Bird() {
    return EV_ObjectOf(&g_ev0013Bird);
}
ACTION* Ev0013TorvoEvent(int32_t frames) {
    return GetTorvoEventAction(frames, kEv0013TorvoVariant + frames);
}
// Builds the action on the figure of entry 0 in her list; 32 frames give variant 9692.
ACTION* Ev0013LirraEvent(int32_t frames) {
    return GetEventActionOn(CharacterActionListEntry(kEv0013Lirra, kEv0013LirraFigure), frames,
                            kEv0013LirraVariant + frames);
}
TEXLIST* Ev0013LirraTexList() {
    return GetCharacterTexList(kEv0013Lirra);
}
// Returns zero angles when there is no entity or it has no work data, so BirdOnLirra needs no
// check of Lirra for this.
ANGLE3 AnglesOf(Task* entity) {
    return entity != nullptr && entity->work != nullptr ? entity->work->angle : ANGLE3{};
}
// Sets the robot back to its far starting point, undoing whatever ground it has covered since. The
// scene calls this three times, so that the robot does not come too near during the talk.
void RobotBack() {
    EV_SetPosition(Ev0013Robot(), kEv0013RobotStart.x, kEv0013RobotStart.y, kEv0013RobotStart.z);
}
// The bird made at Lirra's position plus the offset, with her angles, flapping, and kept at her side.
void BirdOnLirra(const VECTOR& offset) {
    Task* lirra = Ev0013Lirra();
    const VECTOR at = PositionOf(lirra);
    EV_CreateObjectFunc(&g_ev0013Bird, EV_CreateWeldActorA, at.x + offset.x, at.y + offset.y, at.z + offset.z,
                        0, 0, 0);
    // Her angles as they stand (the game's, not script angles).
    Task* bird = Ev0013Bird();
    const ANGLE3 a = AnglesOf(lirra);
    // The angles are written straight into the work data because they were read from there; the
    // creation call takes script angles and is given zeros.
    if (bird != nullptr && bird->work != nullptr) bird->work->angle = a;
    EV_SetGroundMode(bird, 0);
    EV_QueueAction(bird, GetBirdAction(30), &g_ev0013WingList, 1.0f, kLoop, 1);
}

// Opens the scene with the walk, brings in the robot and ends with Lirra turned round towards it.
// Everything the later parts use is created here.
void TheRobot() {
    g_ev0013Bird = {};
    g_ev0013Fade = {};
    EV_ResetCharacter(kTorvo);
    LoadSEBank(kEv0013SEBankRow);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    // Set before the first wait, so the elevator is already held when the scene's first frame
    // runs.
    SetStoryByte(kElevatorRequestByte, kElevatorHeldLow);
    Task* torvo = TorvoTask();
    Place(torvo, kEv0013TorvoStart);
    EV_CreateCharacter(kEv0013LirraSlot, LirraMain, kEv0013LirraStart.x, kEv0013LirraStart.y,
                       kEv0013LirraStart.z, kEv0013LirraStart.ax, kEv0013LirraStart.ay, kEv0013LirraStart.az);
    EV_Wait(1);

    Task* lirra = Ev0013Lirra();
    Place(lirra, kEv0013LirraStart);
    SetAction(lirra, Ev0013LirraEvent(32), Ev0013LirraTexList(), 1.0f, kLoop, 1);
    SetAction(torvo, TorvoAction(kEv0013TorvoWalk), TorvoTexList(), 1.0f, kLoop, 1);
    EV_Wait(1);
    EV_FreeObject(&g_ev0013Bird);
    EV_Wait(1);

    BirdOnLirra(kEv0013BirdOnLirra);
    // The bird is created at one offset and then brought to another, closer one by the carry,
    // which also keeps it with her as she walks.
    EV_CarryEntity(Ev0013Bird(), kEv0013BirdHeld.x, kEv0013BirdHeld.y, kEv0013BirdHeld.z, kEv0013CarryFrames,
                   lirra);
    EV_Wait(1);

    CameraCut(kEased, kEv0013Camera[0]);
    EV_MoveToPointEx(torvo, kTorvoAhead.x, kTorvoAhead.y, kTorvoAhead.z, 0.2f, 0.2f);
    EV_MoveToPointEx(lirra, kLirraAhead.x, kLirraAhead.y, kLirraAhead.z, 0.2f, 0.2f);
    // The robot is created only once the two are walking, and stands still in the distance until
    // it is sent forward below.
    EV_CreateCharacter(kEv0013RobotSlot, InitPursuerRobot, kEv0013RobotStart.x, kEv0013RobotStart.y,
                       kEv0013RobotStart.z, 0, kEv0013FacingBack, 0);
    EV_Wait(1);

    CameraMoveTo(kEased, 120, kEv0013Camera[1]);
    SetBGM(kEv0013RobotTheme);
    EV_Wait(30);

    EV_MoveToPointEx(Ev0013Robot(), kRobotNear.x, kRobotNear.y, kRobotNear.z, 0.5f, 0.0f);
    // Cuts away after 30 of the 120 frames of the previous camera move, so only its beginning is
    // seen.
    CameraCut(kLinear, kEv0013Camera[2]);
    CameraMoveTo(kLinear, 120, kEv0013Camera[3]);
    EV_ClearActions(torvo);
    EV_ClearActions(lirra);
    EV_Wait(20);
    EV_LookAtEntity(lirra, torvo, 0.0f, 5.0f, 0.0f);
    EV_Wait(60);

    CameraCut(kLinear, kEv0013Camera[4]);
    CameraMoveTo(kLinear, 30, kEv0013Camera[5]);
    EV_LookOff(lirra);
    EV_Wait(40);

    CameraCut(kLinear, kEv0013Camera[6]);
    EV_SetMouthText(lirra, "MAM");
    EV_PlayVoice(870);
    Ev0013Line(0);
    EV_Wait(30);
    EV_SetAngle(lirra, 0, kEv0013FacingBack, 0);
    // The bird is turned together with Lirra, since the carry was given an offset and no angle.
    EV_SetAngle(Ev0013Bird(), 0, kEv0013FacingBack, 0);
    EV_Wait(1);
}

// Torvo dismisses the robot, then Lirra notices something else and the music changes to her theme.
// The bird is rebuilt on the way, because she has been turned round since it was made.
void TheShrug() {
    Task* torvo = TorvoTask();
    Task* lirra = Ev0013Lirra();
    CameraCut(kLinear, kEv0013Camera[7]);
    SetAction(torvo, Ev0013TorvoEvent(15), TorvoTexList(), 0.2f, kOnce, 0);
    EV_StopMouth(lirra);
    EV_MsgClose();
    CameraCut(kLinear, kEv0013Camera[7]);
    CameraMoveTo(kLinear, 60, kEv0013Camera[8]);
    EV_SetAngle(torvo, 0, kEv0013FacingBack, 0);
    // Her place is fixed along with the angle while the view changes, which hides any step.
    Place(lirra, kEv0013LirraTurned);
    EV_LookAtPoint(lirra, kLirraLooks.x, kLirraLooks.y, kLirraLooks.z);
    EV_Wait(1);

    // The old bird is freed and a frame passes before the handle is used for the new one.
    EV_FreeObject(&g_ev0013Bird);
    EV_Wait(1);
    BirdOnLirra({0.0f, 0.0f, 0.0f});
    // Stops the old hold, which was made for the bird just freed. This has to come before the new
    // EV_CarryEntity, which it would otherwise stop as well.
    EV_StopMovers();
    EV_Wait(1);
    EV_CarryEntity(Ev0013Bird(), kEv0013BirdHeld.x, kEv0013BirdHeld.y, kEv0013BirdHeld.z, kEv0013CarryFrames,
                   lirra);
    EV_Wait(1);

    EV_QueueAction(torvo, Ev0013TorvoEvent(8), TorvoTexList(), 1.0f, kOnce, 8);
    EV_QueueAction(torvo, Ev0013TorvoEvent(15), TorvoTexList(), 0.5f, kLoop, 0);
    EV_SetMouthText(torvo, "DAEC");
    EV_PlayVoice(505);
    Ev0013Line(1);
    EV_Wait(90);
    EV_StopMouth(torvo);
    EV_MsgClose();

    RobotBack();
    EV_Wait(29);
    // The music stops for the sting and stays silent for 21 frames before Lirra's theme begins, so
    // the sting is heard alone.
    StopBGM();
    EV_PlaySE(kSting, 0, 0, 0);
    EV_Wait(21);
    SetBGM(kLirrasTheme);

    EV_LookAtPoint(lirra, kEv0013Sign.x, kEv0013Sign.y, kEv0013Sign.z);
    EV_PlayVoice(506);
    Ev0013Line(2);
    EV_Wait(30);
    EV_QueueAction(torvo, Ev0013TorvoEvent(60), TorvoTexList(), 0.25f, kOnce, 16);
    EV_Wait(20);

    // The one-word line gets a different mouth shape for each voice language.
    LipsFor(kJapaneseVoices, torvo, "E");
    LipsFor(kEnglishVoices, torvo, "F");
    EV_PlayVoice(507);
    Ev0013Line(3);
    EV_Wait(60);
    EV_MsgTextOut();
    RobotBack();
    EV_Wait(1);
}

// Lirra shows Torvo the sign and sets off for the park. Her run is started here but waited for in
// IntoThePark, so that his answer overlaps it.
void TheSign() {
    Task* torvo = TorvoTask();
    Task* lirra = Ev0013Lirra();
    CameraCut(kLinear, kEv0013Camera[9]);
    EV_ClearActions(torvo);
    // Position and direction both take 160 frames, but the position moves evenly while the turn is
    // eased. The waits up to the next camera move add up to 145, so the shot is left shortly
    // before it comes to rest.
    CameraMoveTo(kLinear, 160, kEv0013Camera[10]);
    EV_CameraTurn(kEased, 160, kEv0013Camera[10].ax, kEv0013Camera[10].ay, kEv0013Camera[10].az);
    EV_QueueAction(torvo, Ev0013TorvoEvent(15), TorvoTexList(), 1.0f, kOnce, 8);
    EV_Wait(1);
    EV_ClearActions(torvo);
    EV_SetAngle(torvo, 0, 0x0800, 0);
    EV_LookAtPoint(torvo, kEv0013TorvoLooks.x, kEv0013TorvoLooks.y, kEv0013TorvoLooks.z);
    EV_SetMouthText(torvo, "E");
    EV_PlaySE(kHuh, 0, 0, 0);
    EV_PlayVoice(508);
    Ev0013Line(4);
    EV_Wait(1);
    EV_MsgClose();
    EV_Wait(40);

    // Ends the running hold so that a new one with the full 900 frames can take its place; it has
    // to last through her run.
    EV_StopMovers();
    EV_Wait(2);
    EV_CarryEntity(Ev0013Bird(), kEv0013BirdHeld.x, kEv0013BirdHeld.y, kEv0013BirdHeld.z, kEv0013CarryFrames,
                   lirra);
    EV_Wait(1);
    EV_SetMouthText(lirra, "MGAG");
    EV_PlayVoice(509);
    Ev0013Line(5);
    EV_Wait(100);

    EV_StopMouth(torvo);
    CameraGo(kEased, 60, kEv0013Camera[11]);
    // Her gaze is still fixed on the sign from TheShrug, and is released for a frame before it is
    // turned to Torvo.
    EV_LookOff(lirra);
    EV_Wait(1);
    EV_LookAtEntity(lirra, torvo, 0.0f, 5.0f, 0.0f);
    RobotBack();
    EV_Wait(1);
    EV_SetMouthText(lirra, "EAG");
    EV_PlayVoice(510);
    Ev0013Line(6);
    EV_Wait(90);

    EV_LookOff(lirra);
    EV_MoveToPointEx(lirra, kParkEntrance.x, kParkEntrance.y, kParkEntrance.z, 0.0f, 0.0f);
    EV_Wait(30);
}

// Torvo follows in three steps: a few paces after Lirra, a run out of view, and the recorded run
// through the gate. Lirra and the bird are removed while the camera is on him.
void IntoThePark() {
    Task* torvo = TorvoTask();
    Task* lirra = Ev0013Lirra();
    EV_LookOff(torvo);
    EV_SetMouthText(torvo, "FEFD");
    EV_MoveToPoint(torvo, kEv0013TorvoStep.x, kEv0013TorvoStep.y, kEv0013TorvoStep.z);
    // The wait has an upper limit, so a character who is blocked short of the point cannot hold up
    // the event for good.
    WaitMoveAtMost(torvo, kLongestWalk);
    EV_QueueAction(torvo, Ev0013TorvoEvent(15), TorvoTexList(), 0.25f, kOnce, 16);
    // Queued to play once like the action before it, so that the wait for his actions below can
    // finish.
    EV_QueueAction(torvo, TorvoAction(kEv0013TorvoStand), TorvoTexList(), 1.0f, kOnce, 16);
    EV_PlayVoice(511);
    Ev0013Line(7);
    EV_Wait(60);
    WaitActionsAtMost(torvo, kLongestActions);
    EV_Wait(1);
    EV_ClearActions(torvo);
    // This is the run to the entrance that TheSign started; it has to be over before her movers
    // are stopped and she is removed.
    WaitMoveAtMost(lirra, kLongestWalk);
    EV_Wait(20);

    // Stops the hold on the bird before the bird itself is freed below.
    EV_StopMovers();
    CameraCut(kLinear, kEv0013Camera[12]);
    EV_CameraAimEntity(kEased, 0, torvo, 0.0f, 5.0f, 0.0f, 0);
    EV_Wait(20);
    EV_FreeObject(&g_ev0013Bird);
    LipsFor(kJapaneseVoices, torvo, "CDC");
    LipsFor(kEnglishVoices, torvo, "CBBCE");
    EV_PlayVoice(512);
    Ev0013Line(8);
    EV_Wait(10);
    EV_QueueAction(torvo, Ev0013TorvoEvent(15), TorvoTexList(), 0.25f, kOnce, 16);
    EV_Wait(1);
    EV_WaitVoice();
    WaitActionsAtMost(torvo, kLongestActions);
    EV_StopMouth(torvo);
    // She has run in and the camera is aimed at Torvo, so she can go now and is not in the way of
    // his run.
    EV_DeleteCharacter(kEv0013LirraSlot);
    EV_MsgClose();

    EV_MoveToPointEx(torvo, kTorvoRunsIn.x, kTorvoRunsIn.y, kTorvoRunsIn.z, 2.0f, 2.0f);
    WaitMoveAtMost(torvo, kLongestWalk);
    // The aim at Torvo would otherwise go on steering the camera and override the angles of the
    // fixed poses that follow.
    EV_CameraAimOff();
    EV_Wait(1);
    EV_Wait(60);

    // Moved to the gate by hand, whether or not the capped run got him there, because the recorded
    // stick input steers by direction only and needs a fixed starting point.
    Place(torvo, kTorvoAtGate);
    EV_Wait(1);
    CameraCut(kEased, kEv0013Camera[13]);
    EV_ClearActions(torvo);
    // From here the stick record drives him instead of a scripted move. The waits that follow add
    // up to 260 frames against its 176 entries.
    EV_PlayPadRecord(kEv0013PlayerPort, &kRunInRecord);
    EV_Wait(100);

    CameraCut(kLinear, kEv0013Camera[13]);
    CameraMoveTo(kLinear, 40, kEv0013Camera[14]);
    EV_Wait(70);
    // The handle is kept because the black has to outlast this function: it covers the picture
    // until Ev0013End destroys it.
    Keep(&g_ev0013Fade, EV_CreateFade(1.0f / 60.0f, 0.0f, 0.0f, 0.0f, 0.0f));
    EV_Wait(90);
}

// Undoes the setup of TheRobot. Lirra and the bird are released here too, although IntoThePark
// removes them, so the cleanup does not depend on how far the scene came.
void Ev0013End() {
    EV_StopMovers();
    EV_ResetCharacter(kTorvo);
    EV_FreeSoundSlots();
    EV_DeleteCharacter(kEv0013LirraSlot);
    EV_DeleteCharacter(kEv0013RobotSlot);
    EV_FreeObject(&g_ev0013Bird);
    // The handle is resolved and tested first, since the fade exists only if the scene reached its
    // last shot.
    if (Task* fade = TaskFromHandle(g_ev0013Fade)) DestroyTask(fade);
    g_ev0013Fade = {};
    SetStoryByte(kElevatorRequestByte, kElevatorFree);
    EV_CameraEnd();
    EV_ControlOn();
}

// The load phase has no branch here: TheRobot loads the sound bank itself at the start of play.
// The four parts share the bird's handle and the two character slots and depend on this order.
void ev0013_Main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        TheRobot();
        TheShrug();
        TheSign();
        IntoThePark();
    } else if (phase == kEventPhaseEnd) {
        Ev0013End();
    }
}

} // namespace

// Gives the const header external linkage, as in the other events.
extern const EventHeader Event0013Header;
const EventHeader Event0013Header = {ev0013_Main, kEv0013Texlists};
