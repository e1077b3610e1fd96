// Event 0x050 in the city: the antagonist's hover vehicle rises over the square where the townspeople
// have gathered, and his walking machine drops out of the sky in its place, shaking the ground as it
// lands; Kipo looks up at it as the antagonist taunts him.
#include "event/scripts/ev0050.h"
#include "content/citypeople.h"
#include "event/eventwalker.h"
#include "event/scripts/citycrowd.h"
#include "event/scripts/kiposcenes.h"
#include "sebank.h"
#include "vibration.h"

using namespace kiposcenes;

namespace {

// Drives the scene from one long routine on the event thread, Ev0050Play, with small helpers that
// fill the square and show the lines. Vehicle and walking machine follow each other in the same
// spot: the first is deleted high above before the second is created, and sound slot 1 passes from
// one to the other. Townspeople and ground actors live in handle arrays shared with Ev0050End,
// which repeats the clean-up that the play phase does on its way, since a skip can come before it.
constexpr int32_t kEv0050SEBankRow = 92;
constexpr int32_t kEv0050SoundSlots = 2;
constexpr int32_t kEv0050SlotLong = 1800;
constexpr int32_t kEv0050Crowd = 1336;
constexpr int32_t kHoverLift = 1338;
constexpr int32_t kWalkerRoar = 1335;
constexpr int32_t kEv0050Stomp = 740;
constexpr int32_t kLiftPitch = 8000;
constexpr int32_t kRumbleFrames = 5;
constexpr int32_t kEv0050People = 9;
constexpr int32_t kGroundActors = 4;
constexpr int32_t kGroundFollow = 1;
constexpr int32_t kWalkHeading = 8; // Kipo's standing loop links over 8 frames
constexpr int32_t kVoiceGasp = 816, kVoiceLift = 818, kVoiceCrowd = 795;
// One clip for each subtitle line, with -1 for a line that has none. The length must match
// kEv0050LineCount.
constexpr int32_t kLineVoices[6] = {811, 812, 813, -1, 814, 815};

constexpr Pose kEv0050KipoAt = {-432.95f, -2.47f, 1261.66f, 0, 32315, 0};
constexpr VECTOR kKipoLooksAt = {-438.75f, 35.0f, 1216.08f};
constexpr VECTOR kEv0050Opening = {-432.78f, 7.81f, 1254.71f};
constexpr VECTOR kEv0050OpeningTo = {-433.32f, 23.94f, 1235.62f};
constexpr Pose kEv0050HoverAt = {-431.51f, 50.0f, 1163.69f, 0, 17310, 0};
// 500 units above the start and 50 further back in z, covered in 90 frames.
constexpr VECTOR kEv0050HoverUp = {-431.51f, 550.0f, 1113.69f};
// Same x and z as kEv0050HoverAt, so the machine comes down where the vehicle hovered.
constexpr Pose kWalkerAt = {-431.51f, 350.0f, 1163.69f, 0, 64344, 0};
constexpr float kEv0050WalkerShadow = 4.0f, kWalkerShadowHeight = 2.5f;
constexpr VECTOR kEv0050High = {-453.06f, 67.86f, 1193.33f};
constexpr VECTOR kEv0050Square = {-458.52f, 8.27f, 1296.03f};
constexpr VECTOR kSquareTo = {-420.26f, 7.31f, 1295.88f};
constexpr VECTOR kLow = {-425.09f, -1.8f, 1278.83f};
constexpr VECTOR kLowTo = {-423.34f, -0.28f, 1288.43f};
constexpr VECTOR kStompTo = {-539.27f, 79.45f, 1320.57f};
constexpr VECTOR kTaunt = {-421.5f, 93.08f, 1160.75f};
constexpr VECTOR kTauntTo = {-433.56f, 8.4f, 1253.92f};
constexpr VECTOR kCrowdCentre = {-440.0f, 6.0f, 1285.0f};

// The landing shake: the camera at kLowTo cut to these pitches, 1 or 2 frames apart.
constexpr int32_t kEv0050ShakeHeading = 611;
// Five pitches 256 apart, from 2839 to 3863 with 3351 in the middle. No two neighbours in the list
// are equal, so each cut visibly moves the picture; keep that when changing the order.
constexpr int32_t kShakePitches[12] = {2839, 3351, 3863, 3095, 3607, 2839,
                                       3863, 3095, 3351, 3607, 2839, 3095};
// Paired by index with kShakePitches. The gaps add up to 17 frames, the length of the whole shake.
constexpr int32_t kShakeGaps[12] = {1, 2, 1, 2, 1, 1, 2, 1, 2, 1, 2, 1};
// The three stomps' views.
constexpr VECTOR kStompViews[3] = {
    {-470.0f, 12.0f, 1300.0f}, {-500.0f, 40.0f, 1310.0f}, {-520.0f, 60.0f, 1316.0f}};

struct Pose4 {
    float x, z;
    int32_t heading;
};
// The ground-following actors round the vehicle.
constexpr Pose4 kGroundAt[kGroundActors] = {{-504.1f, 1167.42f, 15965},
                                            {-384.47f, 1310.17f, 49293},
                                            {-497.72f, 1368.96f, 48854},
                                            {-499.81f, 1296.52f, 16737}};
// One starting height for the four actors, which is why their table holds only x and z.
constexpr float kGroundActorY = -7.52f;

// The townspeople watching from the square: where they stand, their heading, and the object and motion
// of the city's people tables.
struct Ev0050Person {
    // y is the height of the step under the person's feet. The hip height of the object is added
    // when the person is created.
    float x, y, z;
    int32_t heading;
    int32_t object, motion;
};
// They stand one to a step of the stand behind Kipo, which climbs 2 units a step along z.
constexpr Ev0050Person kEv0050CrowdOf[kEv0050People] = {
    {-448.0f, 3.0f, 1277.0f, 45372, 17, 26}, {-444.0f, 3.6f, 1279.0f, 46252, 0, 2},
    {-440.0f, 4.2f, 1281.0f, 47132, 15, 23}, {-436.0f, 4.9f, 1283.0f, 48012, 7, 8},
    {-432.0f, 5.5f, 1285.0f, 48892, 9, 12},  {-446.0f, 6.1f, 1287.0f, 49772, 18, 26},
    {-438.0f, 6.8f, 1289.0f, 50652, 2, 1},   {-434.0f, 7.4f, 1291.0f, 51532, 7, 8},
    {-442.0f, 8.0f, 1293.0f, 52412, 10, 12},
};

// Ev0050Line uses one number for both the text and kLineVoices, so tables and voices have to grow
// together.
constexpr int32_t kEv0050LineCount = 6;
const char* const kEv0050Japanese[kEv0050LineCount] = {"\007Nan da, ano norimono wa!?",
                                                       "\007Minna, sagatte!",
                                                       "\007Hohoho!\nKore ga wagahai no saishin kikai da!",
                                                       "\007Kono machi wa\nwagahai no mono ni naru no da!",
                                                       "\007Sou wa sasenai zo!",
                                                       "\007Ano kikai wa boku ga tomeru!"};
const char* const kEv0050English[kEv0050LineCount] = {"\007What's that thing up there!?",
                                                      "\007Everyone, get back!",
                                                      "\007Ho ho ho!\nBehold my newest machine!",
                                                      "\007This city will be mine\nbefore nightfall!",
                                                      "\007Not while I'm around!",
                                                      "\007I'll stop that machine myself!"};
const char* const kEv0050French[kEv0050LineCount] = {"\007Qu'est-ce que c'est\nque ce truc !?",
                                                     "\007Tout le monde, reculez !",
                                                     "\007Ho ho ho !\nAdmirez ma toute derniere machine !",
                                                     "\007Cette ville sera a moi\navant la nuit !",
                                                     "\007Pas tant que je serai la !",
                                                     "\007J'arreterai cette machine\nmoi-meme !"};
const char* const kEv0050Spanish[kEv0050LineCount] = {"\007Que es esa cosa de ahi arriba!?",
                                                      "\007Todos, atras!",
                                                      "\007Jo jo jo!\nContemplad mi nueva maquina!",
                                                      "\007Esta ciudad sera mia\nantes del anochecer!",
                                                      "\007No mientras yo este aqui!",
                                                      "\007Yo mismo detendre esa maquina!"};
const char* const kEv0050German[kEv0050LineCount] = {"\007Was ist das da oben!?",
                                                     "\007Alle zurueck!",
                                                     "\007Ho ho ho!\nSeht meine neueste Maschine!",
                                                     "\007Diese Stadt gehoert mir,\nbevor es Nacht wird!",
                                                     "\007Nicht solange ich hier bin!",
                                                     "\007Die Maschine halte ich\nselbst auf!"};
constexpr Subtitles kEv0050Subtitles = {
    {kEv0050Japanese, kEv0050English, kEv0050French, kEv0050Spanish, kEv0050German, nullptr},
    kEv0050LineCount};

// The vehicle's body and jets and the walking machine's body.
constexpr uint32_t kVehicleTextures = 35, kJetTextures = 4, kMachineTextures = 14;
TEXNAME g_vehicleTextures[kVehicleTextures];
TEXNAME g_ev0050JetTextures[kJetTextures];
TEXNAME g_ev0050MachineTextures[kMachineTextures];
TEXLIST g_vehicleList = {g_vehicleTextures, kVehicleTextures};
TEXLIST g_ev0050JetList = {g_ev0050JetTextures, kJetTextures};
TEXLIST g_ev0050MachineList = {g_ev0050MachineTextures, kMachineTextures};
// The pair of null pointers ends the table and has to stay last.
const EventTexlistEntry kEv0050Texlists[] = {{"EV_HOVRIK0", &g_vehicleList},
                                             {"EV_HOVRIK2", &g_ev0050JetList},
                                             {"EV_GRAUVIK_BODY", &g_ev0050MachineList},
                                             {nullptr, nullptr}};

TaskHandle g_ev0050People[kEv0050People];
TaskHandle g_ground[kGroundActors];

void Ev0050Line(int32_t n) {
    if (kLineVoices[n] >= 0) EV_PlayVoice(kLineVoices[n]);
    EV_ShowMsg(LineOf(kEv0050Subtitles, n));
}

void Ev0050TheCrowd() {
    TEXLIST* list = CityPeopleTexList();
    for (int32_t i = 0; i < kEv0050People; ++i) {
        const Ev0050Person& p = kEv0050CrowdOf[i];
        // The object's position is at hip level, so the hip height goes on top of the step: person
        // 0 is created at 3.0 plus the hip height of object 17.
        EV_CreateObject(&g_ev0050People[i], p.x, p.y + CityPersonHipHeight(p.object), p.z, 0, p.heading, 0);
        Task* person = EV_ObjectOf(&g_ev0050People[i]);
        // Mode 0, unlike the ground actors' kGroundFollow, so that the height just given is kept.
        EV_SetGroundMode(person, 0);
        QueueCityPersonMotion(person, p.object, p.motion, list, 0.5f);
    }
}

// Sets up what the opening shot needs without any wait in between, so it is all there before the
// first frame of the scene is waited for.
void TheVehicle() {
    EV_CreateHovercraft(kEv0050HoverAt.x, kEv0050HoverAt.y, kEv0050HoverAt.z, kEv0050HoverAt.ax,
                        kEv0050HoverAt.ay, kEv0050HoverAt.az);
    for (int32_t i = 0; i < kGroundActors; ++i) {
        const Pose4& g = kGroundAt[i];
        // The generic object creator is handed EV_CreateGroundActor, so these actors sit in the
        // same kind of handle as the people and are freed the same way.
        EV_CreateObjectFunc(&g_ground[i], EV_CreateGroundActor, g.x, kGroundActorY, g.z, 0, g.heading, 0);
        EV_SetGroundMode(EV_ObjectOf(&g_ground[i]), kGroundFollow);
    }
    EV_PlaySoundSlot(0, kEv0050Crowd, kEv0050SlotLong);
    Ev0050TheCrowd();
}

void Ev0050Play() {
    // Both arrays are emptied before the first create, because Ev0050End goes through every entry
    // even if the scene stops before the actors exist.
    for (TaskHandle& word : g_ev0050People)
        word = TaskHandle{};
    for (TaskHandle& word : g_ground)
        word = TaskHandle{};
    LoadSEBank(kEv0050SEBankRow);
    EV_AllocSoundSlots(kEv0050SoundSlots);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kKipo);
    EV_PlayVoice(kVoiceGasp);

    Task* kipo = KipoTask();
    Place(kipo, kEv0050KipoAt);
    EV_LookAtPoint(kipo, kKipoLooksAt.x, kKipoLooksAt.y, kKipoLooksAt.z);
    SetAction(kipo, KipoMotion(30), KipoTexList(), 1.0f, kLoop, kWalkHeading);
    CameraLook(kLinear, 0, kEv0050Opening, kKipoLooksAt);
    // Cut short by the next shot after 80 of its 200 frames: the camera climbs from 7.81 to about
    // 14.3, not to the full 23.94.
    EV_CameraMove(kLinear, 200, kEv0050OpeningTo.x, kEv0050OpeningTo.y, kEv0050OpeningTo.z);
    TheVehicle();

    // The vehicle's starting point without its angles. It is good as a camera target only until
    // EV_HovercraftMoveTo below sends the vehicle up.
    const VECTOR vehicle = {kEv0050HoverAt.x, kEv0050HoverAt.y, kEv0050HoverAt.z};
    EV_Wait(80);
    Ev0050Line(0);
    CameraLook(kLinear, 0, kEv0050High, VECTOR{kEv0050KipoAt.x, kEv0050KipoAt.y + 6.0f, kEv0050KipoAt.z});
    EV_Wait(50);
    CameraLook(kLinear, 0, kEv0050Square, kCrowdCentre);
    EV_CameraMove(kLinear, 220, kSquareTo.x, kSquareTo.y, kSquareTo.z);
    EV_Wait(100);
    EV_MsgClose();
    EV_Wait(30);
    CameraLook(kLinear, 0, kLow, vehicle);
    Ev0050Line(1);
    EV_CameraMove(kLinear, 30, kLowTo.x, kLowTo.y, kLowTo.z);
    // Done after the cut to the low view. That camera starts at z 1278.83, level with the crowd's
    // rows, and faces the vehicle at z 1163.69, so the people do not vanish in front of it.
    for (TaskHandle& word : g_ev0050People)
        EV_FreeObject(&word);
    EV_Wait(30);
    EV_MsgClose();

    // The vehicle lifts away.
    EV_PlaySoundSlot(1, kHoverLift, kEv0050SlotLong);
    // Pitch and volume ramps run for 100 frames, a little longer than the climb of 90, so the hum
    // is still changing when the vehicle is deleted.
    EV_SoundSlotPitch(1, kLiftPitch, 100);
    EV_SoundSlotVolume(1, -100, 100);
    EV_HovercraftSetJets(1);
    EV_HovercraftMoveTo(kEv0050HoverUp.x, kEv0050HoverUp.y, kEv0050HoverUp.z, 90);
    EV_Wait(90);
    // Deleted at the top of its climb, before the walking machine is created at y 350 in the same
    // column.
    EV_DeleteHovercraft();
    EV_PlayVoice(kVoiceLift);

    // The walking machine drops in.
    EV_CreateLandingWalker(kWalkerAt.x, kWalkerAt.y, kWalkerAt.z, kWalkerAt.ax, kWalkerAt.ay, kWalkerAt.az);
    EV_LandingWalkerShadow(kEv0050WalkerShadow, kWalkerShadowHeight);
    EV_LandingWalkerSetMode(kWalkerDrop);
    // The hum of the lift is still in slot 1. Running its pitch and volume the opposite way over
    // 80 frames turns the same sound into that of something coming down.
    EV_SoundSlotPitch(1, -kLiftPitch, 80);
    EV_SoundSlotVolume(1, 100, 80);
    EV_Wait(40);
    // A volume change with duration 0 sets the level at once, and the second call then fades from
    // there. Without the first, the fade would start from whatever level the slot had. Slot 1 gets
    // the same pair of calls below.
    EV_SoundSlotVolume(0, 100, 0);
    EV_PlayVoice(kVoiceCrowd);
    EV_SoundSlotVolume(0, -100, 100);
    EV_Wait(60);
    // Takes over slot 1 from the hum, as only two slots were allocated. It comes 100 frames after
    // the drop was set off, 20 after the hum's ramps have ended.
    EV_PlaySoundSlot(1, kWalkerRoar, kEv0050SlotLong);
    EV_SoundSlotVolume(1, 120, 0);
    EV_SoundSlotVolume(1, -100, 100);
    StartVibration(0, kRumbleFrames);

    // The landing shake, then three stomps.
    for (int32_t i = 0; i < 12; ++i) {
        // The position is kLowTo, where the earlier 30-frame move left the camera, so the cuts
        // change only the angles and the viewpoint does not jump.
        CameraCut(Pose{kLowTo.x, kLowTo.y, kLowTo.z, kShakePitches[i], kEv0050ShakeHeading, 0});
        EV_Wait(kShakeGaps[i]);
    }
    EV_Wait(40);
    for (const VECTOR& view : kStompViews) {
        EV_PlaySE(kEv0050Stomp, 0, 0, 0);
        // Eases to each view in 20 frames and waits just as long, so the next stomp sounds as the
        // view is reached. The target is a point at height 40, not the 350 where the machine was
        // created.
        CameraLook(kEased, 20, view, VECTOR{kWalkerAt.x, 40.0f, kWalkerAt.z});
        EV_Wait(20);
    }
    EV_CameraMove(kEased, 150, kStompTo.x, kStompTo.y, kStompTo.z);
    EV_Wait(150);

    // The antagonist's taunt from the machine.
    CameraLook(kLinear, 0, kTaunt, VECTOR{kEv0050KipoAt.x, kEv0050KipoAt.y + 6.0f, kEv0050KipoAt.z});
    // The same goal is given four times, with 1000, 500, 100 and 10 frames. Each call shortens the
    // time left, so the camera quickens from line to line and reaches Kipo for the last one.
    EV_CameraMove(kEased, 1000, kTauntTo.x, kTauntTo.y, kTauntTo.z);
    Ev0050Line(2);
    EV_Wait(40);
    EV_WaitVoice();
    Ev0050Line(3);
    EV_CameraMove(kEased, 500, kTauntTo.x, kTauntTo.y, kTauntTo.z);
    EV_Wait(90);
    EV_CameraMove(kEased, 100, kTauntTo.x, kTauntTo.y, kTauntTo.z);
    EV_SetMouthText(kipo, "EDU");
    Ev0050Line(4);
    EV_Wait(1);
    EV_WaitVoice();
    // The mouth text is stopped by hand once the voice is over, then set anew for the next line.
    EV_StopMouth(kipo);
    EV_CameraMove(kEased, 10, kTauntTo.x, kTauntTo.y, kTauntTo.z);
    Ev0050Line(5);
    EV_SetMouthText(kipo, "EAE");
    EV_Wait(1);
    EV_WaitVoice();
    EV_StopMouth(kipo);
    EV_Wait(20);
    EV_MsgClose();
    EV_LookOff(kipo);
    EV_StopMovers();
}

// Has to cope with a scene ended at any point, so it deletes the vehicle and frees the people
// again although a full run has already done so.
void Ev0050End() {
    EV_FreeSoundSlots();
    EV_StopMovers();
    EV_ResetCharacter(kKipo);
    EV_DeleteLandingWalker();
    EV_DeleteHovercraft();
    for (TaskHandle& word : g_ev0050People)
        EV_FreeObject(&word);
    for (TaskHandle& word : g_ground)
        EV_FreeObject(&word);
    EV_CameraEnd();
    EV_ControlOn();
}

} // namespace

void ev0050_main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev0050Play();
    else if (phase == kEventPhaseEnd)
        Ev0050End();
}

extern const EventHeader Event0050Header;
// The header ties the phase function to the texture table, which is how the lists above get their
// names.
const EventHeader Event0050Header = {ev0050_main, kEv0050Texlists};
