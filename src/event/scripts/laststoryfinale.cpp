// The three scenes of the last story on the flooded city's road (level 19, act 0): the arrival (0x0FD),
// where the fortress falls and the seven gems turn black; the gathering (0x0FF), where the friends bring
// the gems and Torvo takes his final form and the held boss is released to the battle; and the ending
// (0x0FE) after the battle, where the water creature and the tribe girl rise away and the friends part.
#include "bosses/finalbattle.h"
#include "characters/players.h"
#include "content/dunmoeventart.h"
#include "content/kipoeventart.h"
#include "content/torvoeventart.h"
#include "data/chartables.h"
#include "event/event.h"
#include "event/eventactors.h"
#include "event/eventexplosion.h"
#include "event/eventhovercraft.h"
#include "event/eventmover.h"
#include "event/eventnyru.h"
#include "event/eventoanu.h"
#include "event/eventoverlay.h"
#include "event/eventpad.h"
#include "event/eventparticles.h"
#include "event/eventprops.h"
#include "event/eventscript.h"
#include "event/eventspecialactors.h"
#include "event/scripts/laststory.h"
#include "gamestate.h"
#include "lib3d/types.h"
#include "music.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playerwork.h"
#include "render/texlist.h"
#include "sebank.h"
#include "stageload.h"
#include "task.h"
#include "taskhandle.h"

#include <array>
#include <iterator>

namespace {

constexpr int32_t kLaststoryfinaleTorvo = 0;
// Entry of the lead's own action table that the scenes queue behind a gesture, so that he falls
// back into it.
constexpr int32_t kLaststoryfinaleStance = 1;
// FinishArrive puts this perspective back, because PlayArrive changes it twice.
constexpr int32_t kLaststoryfinaleNormalView = 12743;
// Bit of the player's upgrades word that PlayEnding clears.
constexpr uint16_t kFinalFormBit = 0x8000;
constexpr int32_t kLaststoryfinaleGems = 7;
// The scenes use indices 0 to 5.
constexpr int32_t kFloorsMax = 11;
constexpr int32_t kBossTurn = 910;
constexpr int32_t kLaststoryfinaleGestureVariant = 230; // our own sway numbers for these scenes' gestures

struct LaststoryfinalePose {
    float x, y, z;
    int32_t ay;
};

// What each scene keeps: the actors in object slots, the floors, the fades and the effects.
struct Slots {
    // The meaning of an index changes with the scene. The arrival has its gems in 0 to 6; the
    // gathering has the bird in 0, gems in 1 to 7 and the black gem in 8; the ending has the
    // people of the past in 0 to 6 and the bird in 7.
    std::array<TaskHandle, 9> objects{};
    std::array<TaskHandle, kFloorsMax> floors{};
    // The ending needs three, since its opening black, the white of the farewell and the closing
    // black have a handle each. The other two scenes use index 0.
    std::array<TaskHandle, 3> fades{};
    TaskHandle sphere{};
    TaskHandle glitter{};
    // These two flags record changes that have no handle to kill. They are true just while the
    // effect group exists or the music is ducked, so KillAll undoes what is still outstanding.
    bool ringMade = false;
    bool ducked = false;
};
// One instance serves the three scenes, so two of them must not run at the same time.
Slots LaststoryfinaleG;

// Forgets the handles without killing what they name. It belongs at the start of a scene, after
// the previous one has gone through KillAll.
void LaststoryfinaleClearSlots() {
    LaststoryfinaleG = Slots{};
}

Task* Object(int32_t i) {
    return EV_ObjectOf(&LaststoryfinaleG.objects[static_cast<size_t>(i)]);
}

// Empties the handle after the kill, so that the later sweep in KillAll does not go for the same
// task again. KillAll also passes handles that a scene never filled.
void Kill(TaskHandle& h) {
    EV_KillTask(TaskFromHandle(h));
    h = TaskHandle{};
}

// Undoes what the scene had made up to the moment it ended, wherever that was. Characters, model
// slots, effect slots and sounds are not covered; the Finish functions handle those.
void KillAll() {
    for (TaskHandle& f : LaststoryfinaleG.floors)
        Kill(f);
    for (TaskHandle& f : LaststoryfinaleG.fades)
        Kill(f);
    Kill(LaststoryfinaleG.sphere);
    Kill(LaststoryfinaleG.glitter);
    for (TaskHandle& o : LaststoryfinaleG.objects)
        EV_FreeObject(&o);
    if (LaststoryfinaleG.ringMade) EV_DeleteEffectGroup();
    LaststoryfinaleG.ringMade = false;
    if (LaststoryfinaleG.ducked) RestoreMusicVolume();
    LaststoryfinaleG.ducked = false;
}

// Replaces the floor in slot i, so a scene changes the height by calling again: the ending gives
// the lead 156, 150, 135 and then 522 in slot 0.
void Floor(int32_t i, Task* on, float height) {
    Kill(LaststoryfinaleG.floors[static_cast<size_t>(i)]);
    LaststoryfinaleG.floors[static_cast<size_t>(i)] = MakeTaskHandle(EV_CreateEntityFloor(on, height));
}

// Pitch and roll are reset to 0. Headings run 65536 to the turn, so 16384 is a quarter turn.
void LaststoryfinalePlace(Task* t, const LaststoryfinalePose& p) {
    EV_SetPosition(t, p.x, p.y, p.z);
    EV_SetAngle(t, 0, p.ay, 0);
}

// Creates the character in the slot and then looks it up, so the pointer returned is whatever the
// slot holds afterwards.
Task* Character(int32_t slot, TaskFunc main, const LaststoryfinalePose& p) {
    EV_CreateCharacter(slot, main, p.x, p.y, p.z, 0, p.ay, 0);
    return EV_GetCharacter(slot);
}

// Returns a copy of the position, which does not follow the actor. Scenes call it again after a
// move; a task that is null or has no work counts as being at the origin.
VECTOR LaststoryfinaleAt(Task* t) {
    return t != nullptr && t->work != nullptr ? t->work->position : VECTOR{0.0f, 0.0f, 0.0f};
}

// Relies on the seven gem lists standing next to each other in LastStoryList. Colour 0 is blue;
// colour 6 gives index 6 + 6 = 12, the black list.
TEXLIST* Gems(int32_t colour) {
    return &LastStoryLists[kListGemBlue + colour];
}

// A cut to a point raised by height, then an aim 6 units above the target's origin. The pose's
// heading is not used, because the aim decides where the camera turns.
void Camera(const LaststoryfinalePose& from, float height, Task* aim) {
    EV_CameraMove(0, 0, from.x, from.y + height, from.z);
    EV_CameraAimEntity(0, 0, aim, 0.0f, 6.0f, 0.0f, 0);
}

// The arrival (0x0FD) ---------------------------------------------------------------------------------

const char* const kArriveJa[] = {
    "\aKaeshite, Glinder o.",
    "\aKore de nanatsu sorotta wa.",
    "\aDemo, kuroku somatte shimatta.",
    "\aAnata nara dekiru.",
    "\aIssho ni tatakatte.",
    "\aMinna no chikara o awasete.",
    "\aKoko ga... machi na no ka.",
    "\aFosskar ga ugoki dashita!",
    "\aAitsu, nani o suru ki da!?",
    "\aMiro, Fosskar ga kowareru!",
    "\aNyru no shiwaza ka!",
    "\aKuso, maniawanai!",
    "\aFosskar ga ochite iku...",
    "\aAitsu wa nigeta ka.",
    "\aNan da, kono hikari wa?",
    "\aGlinder ga...",
    "\aAtatakai hikari da.",
    "\aKuroi Glinder...",
    "\aKore ga saigo no hitotsu ka.",
    "\aYoshi, ikoo ze!",
    "\aMatte ite kure, minna!",
};
const char* const kArriveEn[] = {
    "\aGive the Glinders back.",
    "\aNow all seven are here.",
    "\aBut they have turned black.",
    "\aYou can do it.",
    "\aFight together.",
    "\aJoin everyone's strength.",
    "\aSo this is... the city.",
    "\aThe Fosskar is moving!",
    "\aWhat is he up to!?",
    "\aLook, the Fosskar is breaking!",
    "\aIt's Nyru's doing!",
    "\aDarn, I'm too late!",
    "\aThe Fosskar is falling...",
    "\aDid he get away?",
    "\aWhat is this light?",
    "\aThe Glinders...",
    "\aIt's a warm light.",
    "\aA black Glinder...",
    "\aSo this is the last one.",
    "\aAll right, let's go!",
    "\aWait for me, everyone!",
};
const char* const kArriveFr[] = {
    "\aRends les Glinders.",          "\aLes sept sont reunis.",
    "\aMais ils sont devenus noirs.", "\aTu peux y arriver.",
    "\aBattez-vous ensemble.",        "\aUnissez vos forces.",
    "\aAlors voici... la ville.",     "\aLe Fosskar bouge !",
    "\aQue prepare-t-il !?",          "\aRegarde, le Fosskar se brise !",
    "\aC'est l'oeuvre de Nyru !",     "\aZut, trop tard !",
    "\aLe Fosskar tombe...",          "\aIl s'est enfui ?",
    "\aQuelle est cette lumiere ?",   "\aLes Glinders...",
    "\aUne lumiere chaude.",          "\aUn Glinder noir...",
    "\aC'est donc le dernier.",       "\aBien, allons-y !",
    "\aAttendez-moi, tous !",
};
const char* const kArriveEs[] = {
    "\aDevuelve los Glinders.",
    "\aYa estan los siete.",
    "\aPero se han vuelto negros.",
    "\aTu puedes hacerlo.",
    "\aLuchad juntos.",
    "\aUnid vuestras fuerzas.",
    "\aAsi que esta es... la ciudad.",
    "\aEl Fosskar se mueve!",
    "\aQue trama!?",
    "\aMira, el Fosskar se rompe!",
    "\aEs obra de Nyru!",
    "\aMaldicion, no llego!",
    "\aEl Fosskar cae...",
    "\aSe ha escapado?",
    "\aQue es esta luz?",
    "\aLos Glinders...",
    "\aEs una luz calida.",
    "\aUn Glinder negro...",
    "\aAsi que es el ultimo.",
    "\aBien, vamos!",
    "\aEsperadme, todos!",
};
const char* const kArriveDe[] = {
    "\aGib die Glinder zurueck.",
    "\aJetzt sind alle sieben da.",
    "\aAber sie sind schwarz geworden.",
    "\aDu schaffst das.",
    "\aKaempft zusammen.",
    "\aVereint eure Kraefte.",
    "\aDas ist also... die Stadt.",
    "\aDie Fosskar bewegt sich!",
    "\aWas hat er vor!?",
    "\aSieh, die Fosskar bricht!",
    "\aDas war Nyru!",
    "\aMist, zu spaet!",
    "\aDie Fosskar stuerzt ab...",
    "\aIst er entkommen?",
    "\aWas ist das fuer ein Licht?",
    "\aDie Glinder...",
    "\aEin warmes Licht.",
    "\aEin schwarzer Glinder...",
    "\aDas ist also der letzte.",
    "\aGut, auf geht's!",
    "\aWartet auf mich, alle!",
};
// One line number picks the entry in whichever language is shown, so the five arrays must keep the
// same order and the length of 21. The sixth language has no array.
constexpr EventSubtitleTable kArriveText = {{kArriveJa, kArriveEn, kArriveFr, kArriveEs, kArriveDe, nullptr},
                                            21};

// Used at the start of the arrival and again in FinishArrive, so the lead ends on the same spot
// and heading however far the scene got.
constexpr LaststoryfinalePose kLeadOnRoad = {806.63f, 150.0f, -251.4f, 53861};
constexpr VECTOR kLaststoryfinaleFortressFrom = {3500.0f, 1500.0f, 100.0f};
constexpr VECTOR kLaststoryfinaleFortressTo = {2000.0f, 1000.0f, 100.0f};
// Offsets from the lead's position. With him at height 150 the gems start at 144, below the road.
constexpr VECTOR kGemOffsets[kLaststoryfinaleGems] = {
    {8.0f, -6.0f, -8.0f}, {8.0f, -6.0f, 8.0f},  {8.0f, -6.0f, 0.0f},  {-8.0f, -6.0f, 0.0f},
    {0.0f, -6.0f, 8.0f},  {0.0f, -6.0f, -8.0f}, {-8.0f, -6.0f, -8.0f}};
// Row i goes to ring member i + 1.
constexpr float kLaststoryfinaleRingColours[kLaststoryfinaleGems][4] = {
    {1, 1, 0, 0}, {1, 0, 1, 0}, {1, 1, 1, 1}, {1, 1, 1, 0}, {1, 1, 0, 1}, {1, 0, 1, 1}, {1, 0, 0, 1}};
constexpr int32_t kLaststoryfinaleOanuSlot = 2;

const ScriptMovePath* GlitterPath() {
    return GetGlinderPath(0);
}

void ArriveSay(int32_t line, int32_t slot, const char* ja, const char* en, int32_t hold = 40) {
    SaySpokenLine(kArriveText, {slot, 1470 + line, ja, en, line, hold});
}

// Runs as one straight script in which the waits set the timing. It leaves the actors, camera and
// controls as they are at the end; FinishArrive puts them back.
void PlayArrive() {
    // Must come before the first handle is stored, since it overwrites the whole set.
    LaststoryfinaleClearSlots();
    SetStageEnvPreset(0);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_Wait(2);
    EV_ResetCharacter(0);
    LoadSEBank(119);
    // Slots 0 to 4 are the ones used below.
    EV_AllocSoundSlots(5);
    SetBGM(95);
    EV_ShowFixedProp();
    Task* lead = EV_GetCharacter(0);
    TEXLIST* leadTex = GetCharacterTexList(kLaststoryfinaleTorvo);
    LaststoryfinalePlace(lead, kLeadOnRoad);
    Floor(0, lead, 150.0f);
    EV_QueueAction(lead, CharacterActionListEntry(kLaststoryfinaleTorvo, kLaststoryfinaleStance), leadTex,
                   0.5f, 1, 0);
    EV_CreateTrackedMoverD(150.0f, 0.0f, 50.0f, 0, 0, 0, kBossTurn);
    EV_CreateHovercraft(86.85f, 200.0f, -725.0f, 0, 16384, 0);
    EV_HovercraftSetBob(0.5f, 256);
    EV_HovercraftSetMode(5);
    EV_QueueAction(EV_GetHovercraft(), EV_HovercraftAction(), &LastStoryLists[kListCraft], 1.0f, 1, 0);
    EV_CreateModelSlotAlt(kLaststoryfinaleFortressFrom.x, kLaststoryfinaleFortressFrom.y,
                          kLaststoryfinaleFortressFrom.z, 0, 16384, 1792, 0.15f, 0.15f, 0.15f,
                          GetDistantFortressTree(), &LastStoryLists[kListFortress], 0);
    EV_SetModelSlotMotion(0, GetGlinderAction(), 0);
    EV_PlayModelSlotMotion(0, 0, 1.0f, kEventRepeatEndless);
    // Taken once while the lead stands on the road. The gems, the first camera and the glitter
    // point are placed from this copy.
    const VECTOR at = LaststoryfinaleAt(lead);
    for (int32_t i = 0; i < kLaststoryfinaleGems; ++i) {
        const VECTOR& o = kGemOffsets[i];
        EV_CreateObject(&LaststoryfinaleG.objects[static_cast<size_t>(i)], at.x + o.x, at.y + o.y, at.z + o.z,
                        0, 0, 0);
    }
    // As in the other two scenes, the actors get one frame between creation and their set-up.
    EV_Wait(1);
    for (int32_t i = 0; i < kLaststoryfinaleGems; ++i) {
        EV_SetGroundMode(Object(i), 0);
        // The gems start out in the blue list. Blue and black are the two gem lists that
        // g_arriveLists loads, so another colour here would need an entry there as well.
        EV_QueueAction(Object(i), GetGlinderAction(), Gems(0), 1.0f, 1, 0);
    }
    LaststoryfinaleG.sphere =
        MakeTaskHandle(EV_CreateSphereEffect(0.0f, 100.0f, 2000.0f, 200, 7.0f, 1800.0f));
    EV_SphereEffectSetParams(TaskFromHandle(LaststoryfinaleG.sphere), 0.99f, 4, 1800.0f);

    // 1. The lead in the flooded city.
    EV_CameraPerspective(0, 0, 14564);
    // From the lead at (806.63, 150, -251.4) this puts the camera at (836.63, 160, -281.4).
    Camera({at.x + 30.0f, at.y, at.z - 30.0f, 0}, 10.0f, lead);
    EV_Wait(60);
    // Runs over 60 frames while the first line is already being spoken.
    EV_CameraPerspective(1, 60, 10923);
    ArriveSay(6, 0, "Oooa0aia0ooa", "Ooiii0eii");

    // 2. The fortress moves.
    EV_MoveEntity(EV_GetModelSlot(0), kLaststoryfinaleFortressFrom.x, kLaststoryfinaleFortressFrom.y,
                  kLaststoryfinaleFortressFrom.z, kLaststoryfinaleFortressTo.x, kLaststoryfinaleFortressTo.y,
                  kLaststoryfinaleFortressTo.z, 450);
    // The aim follows the fortress itself, so it keeps tracking while the mover started above
    // carries it.
    EV_CameraAimEntity(0, 30, EV_GetModelSlot(0), 0.0f, 0.0f, 0.0f, 0);
    ArriveSay(7, 0, nullptr, nullptr);
    StopBGM();
    SetBGM(31);
    EV_PlaySoundSlot(1, 1334, 1800);
    EV_SoundSlotVolume(1, 100, 60);
    ArriveSay(8, 0, nullptr, nullptr, 60);
    ArriveSay(9, 0, nullptr, nullptr, 90);
    ArriveSay(10, 0, nullptr, nullptr);

    // 3. The boss's mode 16; the fortress again.
    EV_TrackedObjectMode16(5000.0f);
    EV_Wait(50);
    // Starts the flight over from the same point, now over 400 frames in place of 450.
    EV_MoveEntity(EV_GetModelSlot(0), kLaststoryfinaleFortressFrom.x, kLaststoryfinaleFortressFrom.y,
                  kLaststoryfinaleFortressFrom.z, kLaststoryfinaleFortressTo.x, kLaststoryfinaleFortressTo.y,
                  kLaststoryfinaleFortressTo.z, 400);
    ArriveSay(11, 0, nullptr, nullptr);
    // Five sounds at 10 frames apart, 50 frames in total.
    for (int32_t i = 0; i < 5; ++i) {
        EV_PlaySE(14, 50, 0, 0);
        EV_Wait(10);
    }
    EV_PlaySoundSlot(2, 1336, 90);
    EV_SoundSlotVolume(2, 120, 40);
    EV_SoundSlotPitch(2, 8000, 40);
    EV_PlaySE(14, 120, 0, 0);
    // Slot 2 is already sounding when slot 1 stops, so there is no gap between them.
    EV_StopSoundSlot(1);
    for (int32_t i = 0; i < 3; ++i) {
        EV_PlaySE(14, 50, 0, 0);
        EV_Wait(10);
    }
    EV_PlaySoundSlot(3, 1337, 90);
    EV_SoundSlotVolume(3, 120, 40);
    EV_SoundSlotPitch(3, 8000, 40);

    // 4. Explosions; the fortress falls.
    Task* fortress = EV_GetModelSlot(0);
    // The offset is relative to the fortress, data is the number passed to LastStoryEffect, and
    // scale is used for both width and height.
    struct Blast {
        VECTOR at;
        int32_t data;
        float scale;
    };
    constexpr Blast kBlasts[] = {{{100, -30, 500}, 0, 10},  {{-100, 10, 100}, 0, 8},
                                 {{100, -200, -250}, 0, 8}, {{-250, -250, -300}, 0, 8},
                                 {{100, -50, 0}, 1, 12},    {{-100, -100, 500}, 1, 6}};
    // The blasts take effect slots 10 to 15. The first three come 5 frames apart with a sound; the
    // other three have no wait between them and appear together.
    for (int32_t i = 0; i < 6; ++i) {
        const Blast& b = kBlasts[i];
        EV_AttachEffect(fortress, 10 + i, b.at.x, b.at.y, b.at.z, LastStoryEffect(b.data));
        EV_SetEffectScale(10 + i, b.scale, b.scale);
        if (i < 3) {
            EV_PlaySE(1338, 120, 0, 0);
            EV_Wait(5);
        }
    }
    EV_PlaySE(1338, 120, 0, 0);
    EV_Wait(20);
    EV_PlaySE(1338, 120, 0, 0);
    EV_Wait(20);
    EV_PlaySE(1338, 120, 0, 0);
    // The level flight has to end here, or two movers would be setting the fortress's position
    // during the fall.
    EV_StopEntityMovers(fortress);
    EV_PlaySoundSlot(0, 1339, 200);
    EV_SoundSlotVolume(0, 120, 45);
    // Start position, end position, start angles, end angles and then the frames. The heading
    // stays at 16384 while the other two angles change.
    EV_MoveTurnEntity(fortress, 2000.0f, 1300.0f, 2000.0f, -600.0f, -100.0f, 2900.0f, 0, 16384, 4096, 12288,
                      16384, 6912, 300);
    EV_Wait(150);
    EV_SetTaskWorkMode(TaskFromHandle(LaststoryfinaleG.sphere), 1);
    EV_Wait(30);
    EV_PlaySE(1340, 0, 0, 0);

    // 5. The craft leaves.
    EV_Wait(150);
    // The waits since the fall began add up to 150 + 30 + 150 = 330 frames, so the 300-frame move
    // has run its course.
    EV_StopEntityMovers(fortress);
    EV_CameraAimEntity(0, 20, EV_GetHovercraft(), 0.0f, 0.0f, 0.0f, 0);
    ArriveSay(12, 0, nullptr, nullptr, 60);
    ArriveSay(13, 0, nullptr, nullptr, 60);
    // FinishArrive makes this call too, for a scene that ends before reaching this point.
    EV_DeleteHovercraft();
    StopBGM();
    SetBGM(95);

    // 6. The glitter point comes to him.
    LaststoryfinaleG.glitter = MakeTaskHandle(EV_CreateSparklePoint(at.x + 4.0f, at.y + 9.0f, at.z - 200.0f));
    Task* glitter = TaskFromHandle(LaststoryfinaleG.glitter);
    EV_QueuePath(glitter, GlitterPath(), 0.25f, 0);
    EV_PlaySE(1341, 0, 0, 0);
    EV_CameraAimEntity(0, 10, glitter, 0.0f, 0.0f, 0.0f, 0);
    EV_Wait(80);
    // The path is dropped before the point is set by hand; left in place, it would go on moving
    // the glitter away from him.
    EV_ClearPaths(glitter);
    EV_SetPosition(glitter, at.x + 4.0f, at.y + 9.0f, at.z + 4.0f);
    EV_CameraAimEntity(0, 10, lead, 0.0f, 6.0f, 0.0f, 0);
    EV_QueueAction(lead, GetCharacterEventAction(kLaststoryfinaleTorvo, 40, kLaststoryfinaleGestureVariant),
                   leadTex, 1.0f, 0, 32);
    // Queued behind the gesture, so the lead returns to his stance without the script having to
    // time it.
    EV_QueueAction(lead, CharacterActionListEntry(kLaststoryfinaleTorvo, kLaststoryfinaleStance), leadTex,
                   1.0f, 1, 8);
    EV_PlaySoundSlot(4, 760, 0);
    EV_SoundSlotVolume(4, 80, 160);
    ArriveSay(14, 0, "Aaa0ooiaia", "Aiiiiai");
    ArriveSay(15, 0, nullptr, nullptr);
    ArriveSay(16, 0, nullptr, nullptr);
    LaststoryfinaleG.fades[0] = MakeTaskHandle(EV_CreateFade(1.0f / 85.0f, 0.2f, 1.0f, 1.0f, 0.88f));
    // The light grows by 1/85 a frame and needs at most 85 frames. These 108, and 40 more below,
    // make sure that the screen is covered before the girl is created.
    EV_Wait(68 + 40);
    // Slot 4 is used again for the black gem's sound in step 9.
    EV_StopSoundSlot(4);
    EV_Wait(40);

    // 7. The tribe girl behind the light.
    Task* oanu = Character(kLaststoryfinaleOanuSlot, OanuExec, {835.0f, 149.0f, -235.0f, 43264});
    EV_Wait(1);
    Floor(1, oanu, 150.0f);
    EV_LookAtEntity(lead, oanu, 0.0f, 4.0f, 0.0f);
    // Goes while the light still covers the screen, so its disappearance is not seen.
    Kill(LaststoryfinaleG.glitter);
    // Turns the same fade round: at 1/60 a frame it is gone after the 60 frames waited below, and
    // the task can be killed.
    EV_SetFadeStep(TaskFromHandle(LaststoryfinaleG.fades[0]), -1.0f / 60.0f);
    EV_Wait(60);
    Kill(LaststoryfinaleG.fades[0]);
    EV_CameraAimEntity(0, 20, oanu, 0.0f, 4.0f, 0.0f, 0);
    ArriveSay(0, kLaststoryfinaleOanuSlot, nullptr, nullptr);
    EV_Wait(30);
    ArriveSay(1, kLaststoryfinaleOanuSlot, nullptr, nullptr);
    ArriveSay(2, kLaststoryfinaleOanuSlot, nullptr, nullptr, 120);

    // 8. The gem ring.
    Task* members[kLaststoryfinaleGems] = {};
    for (int32_t i = 0; i < kLaststoryfinaleGems; ++i)
        members[i] = Object(i);
    // The ring takes over the seven gem objects that were waiting under the road. The camera aims
    // at this same point below.
    EV_CreateEffectGroup(671.0f, 750.0f, -73.22f, 200.0f, 182, members);
    // Set as soon as the group exists, so KillAll deletes it if the scene ends during the ring;
    // cleared again after the delete below.
    LaststoryfinaleG.ringMade = true;
    for (int32_t i = 0; i < kLaststoryfinaleGems; ++i) {
        const float* c = kLaststoryfinaleRingColours[i];
        EV_EffectGroupSetMember(i + 1, LastStoryEffect(2), 1.5f, c[0], c[1], c[2], c[3]);
    }
    EV_CameraAimPoint(0, 30, 671.0f, 750.0f, -73.22f, 0);
    EV_TrackedObjectMode13();
    EV_Wait(180);
    EV_EffectGroupScatter(10.0f);
    EV_PlaySE(1342, 0, 0, 0);
    EV_Wait(120);
    EV_DeleteEffectGroup();
    LaststoryfinaleG.ringMade = false;

    // 9. The black gem.
    EV_Wait(30);
    // One of the ring's gems is used again, which is possible because the group has been deleted.
    Task* gem = Object(1);
    // Slot 16 keeps clear of the blasts in 10 to 15.
    EV_AttachEffect(gem, 16, 0.0f, 0.0f, 0.0f, LastStoryEffect(1));
    EV_SetEffectScale(16, 0.13f, 0.13f);
    // Read again, since the gem must be placed by where the lead is now.
    const VECTOR now = LaststoryfinaleAt(lead);
    LaststoryfinalePlace(gem, {now.x - 8.0f, now.y, now.z - 30.0f, 28672});
    // The action queued at the start of the scene must go first, or the new one would wait behind
    // it.
    EV_ClearActions(gem);
    EV_QueueAction(gem, GetGlinderAction(), Gems(0), 1.0f, 0, 0);
    EV_CameraAimEntity(0, 20, gem, 0.0f, 0.0f, 0.0f, 0);
    EV_Wait(10);
    EV_PlaySoundSlot(4, 1344, 40);
    EV_Wait(50);
    EV_DeleteEffectSlot(16);
    EV_ClearActions(gem);
    // The same motion as before with the black texture list in place of the blue one: the change
    // of list is what turns the gem black.
    EV_QueueAction(gem, GetGlinderAction(), Gems(6), 1.0f, 1, 0);
    EV_Wait(45);
    // Sinks 10 units in 60 frames, from the lead's height of 150 to 140.
    EV_MoveEntity(gem, now.x - 8.0f, now.y, now.z - 30.0f, now.x - 8.0f, now.y - 10.0f, now.z - 30.0f, 60);
    ArriveSay(3, kLaststoryfinaleOanuSlot, nullptr, nullptr);
    ArriveSay(4, kLaststoryfinaleOanuSlot, nullptr, nullptr);
    EV_CameraAimEntity(0, 20, lead, 0.0f, 6.0f, 0.0f, 0);
    EV_QueueAction(lead,
                   GetCharacterEventAction(kLaststoryfinaleTorvo, 40, kLaststoryfinaleGestureVariant + 1),
                   leadTex, 1.0f, 0, 16);
    EV_QueueAction(lead, CharacterActionListEntry(kLaststoryfinaleTorvo, kLaststoryfinaleStance), leadTex,
                   1.0f, 1, 16);
    ArriveSay(17, 0, "Uoiiaa", "Aaaiea");
    ArriveSay(18, 0, nullptr, nullptr);
    ArriveSay(19, 0, nullptr, nullptr);
    // Half a turn from her first heading: 43264 + 32768 = 76032, which is 10496 within one turn.
    EV_SetAngle(oanu, 0, 43264 + 0x8000, 0);
    ArriveSay(20, 0, nullptr, nullptr);
    ArriveSay(5, kLaststoryfinaleOanuSlot, nullptr, nullptr);
    EV_MsgClose();
    EV_Wait(70);
}

// Has to work from whatever point the scene stopped at, so it also deletes things that PlayArrive
// may have removed already. Movers are stopped first, before the entities they move are deleted.
void FinishArrive() {
    EV_StopMovers();
    EV_FreeSoundSlots();
    // Slots 10 to 15 hold the blasts and 16 the gem's glow.
    for (int32_t slot = 10; slot <= 16; ++slot)
        EV_DeleteEffectSlot(slot);
    KillAll();
    EV_ResetCharacter(0);
    EV_ClearAllControls(EV_GetCharacter(kLaststoryfinaleOanuSlot));
    EV_DeleteCharacter(kLaststoryfinaleOanuSlot);
    EV_DeleteModelSlot(0);
    EV_DeleteHovercraft();
    Task* lead = EV_GetCharacter(0);
    // Ends the look at the tribe girl, whose character has just been deleted.
    EV_LookOff(lead);
    LaststoryfinalePlace(lead, kLeadOnRoad);
    EV_DeleteTrackedMoverD(0);
    EV_HideFixedProp();
    EV_StopVoice();
    EV_CameraAimOff();
    EV_CameraPerspective(0, 0, kLaststoryfinaleNormalView);
    EV_CameraEnd();
    EV_ControlOn();
    // Undoes the preset 0 that PlayArrive set, going back to the one for the current ClipLevel.
    SetStageEnvPreset(ClipLevel);
}

// The same function is called for each phase of the event; phases other than play and end do
// nothing here.
void ev00FD(int32_t phase) {
    if (phase == kEventPhasePlay)
        PlayArrive();
    else if (phase == kEventPhaseEnd)
        FinishArrive();
}

// The gathering (0x0FF) -------------------------------------------------------------------------------

const char* const kGatherJa[] = {
    "\aTorvo, kore o.",
    "\aMinna no Glinder yo.",
    "\aWatashi mo.",
    "\aOira mo!",
    "\aOre mo da.",
    "\aTsukatte kure.",
    "\aMinna...",
    "\aIkuzo!",
    "\aHa!",
    "\aYa!",
    "\aTo!",
    "\aOoo!",
    "\aKore ga minna no chikara!",
    "\aNyru, kakugo shiro!",
};
const char* const kGatherEn[] = {
    "\aTorvo, take this.",
    "\aIt's everyone's Glinder.",
    "\aMine too.",
    "\aMine too!",
    "\aAnd mine.",
    "\aUse them.",
    "\aEveryone...",
    "\aHere goes!",
    "\aHa!",
    "\aYa!",
    "\aTo!",
    "\aOooh!",
    "\aThis is everyone's power!",
    "\aNyru, get ready!",
};
const char* const kGatherFr[] = {
    "\aTorvo, prends ceci.",
    "\aC'est le Glinder de tous.",
    "\aLe mien aussi.",
    "\aLe mien aussi !",
    "\aEt le mien.",
    "\aUtilise-les.",
    "\aVous tous...",
    "\aC'est parti !",
    "\aHa !",
    "\aYa !",
    "\aTo !",
    "\aOooh !",
    "\aVoici notre force a tous !",
    "\aNyru, prepare-toi !",
};
const char* const kGatherEs[] = {
    "\aTorvo, toma esto.",
    "\aEs el Glinder de todos.",
    "\aEl mio tambien.",
    "\aEl mio tambien!",
    "\aY el mio.",
    "\aUsalos.",
    "\aTodos...",
    "\aAlla voy!",
    "\aHa!",
    "\aYa!",
    "\aTo!",
    "\aOooh!",
    "\aEste es el poder de todos!",
    "\aNyru, preparate!",
};
const char* const kGatherDe[] = {
    "\aTorvo, nimm das.",
    "\aDas ist unser aller Glinder.",
    "\aMeiner auch.",
    "\aMeiner auch!",
    "\aUnd meiner.",
    "\aBenutze sie.",
    "\aIhr alle...",
    "\aLos geht's!",
    "\aHa!",
    "\aYa!",
    "\aTo!",
    "\aOooh!",
    "\aDas ist unser aller Kraft!",
    "\aNyru, mach dich bereit!",
};
constexpr EventSubtitleTable kGatherText = {{kGatherJa, kGatherEn, kGatherFr, kGatherEs, kGatherDe, nullptr},
                                            14};

// FinishGather deletes slots 2 to 6, so a friend added here must stay in that range.
constexpr int32_t kLaststoryfinaleLirraSlot = 3, kLaststoryfinaleKipoSlot = 4, kLaststoryfinaleBrudoSlot = 5,
                  kLaststoryfinaleDunmoSlot = 6;
constexpr int32_t kLaststoryfinaleBird = 0,
                  kBlackGem = 8; // object slots: the bird, the seven gems 1-7, the black gem
// Where the boss waits far off while the friends are on screen. Step 3 moves it to the place it
// had in the arrival and then back here.
constexpr VECTOR kBossAway = {270.0f, 0.0f, -8500.0f};
constexpr int32_t kBossAwayY = 40960;

void GatherSay(int32_t line, int32_t slot, int32_t hold = 40) {
    SaySpokenLine(kGatherText, {slot, 1491 + line, nullptr, nullptr, line, hold});
}

// The gather shots: by the friend's side.
void ShowGemBy(Task* friendTask, float gx, float gy, float gz, int32_t frames) {
    // One gem object serves all three friends and is moved to the next one for each shot, so it
    // must not be freed before the last shot.
    Task* black = Object(kBlackGem);
    EV_SetPosition(black, gx, gy, gz);
    EV_CameraAimEntity(0, 20, friendTask, 0.0f, 5.0f, 0.0f, 0);
    EV_Wait(frames);
}

// Built like PlayArrive: the cast is created at the top, the steps are timed by waits, and
// FinishGather does the cleaning up.
void PlayGather() {
    LaststoryfinaleClearSlots();
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_Wait(1);
    EV_ResetCharacter(0);
    // Slots 0 to 3 are the ones used below.
    EV_AllocSoundSlots(4);
    LoadSEBank(121);
    EV_ShowFixedProp();
    Task* lead = EV_GetCharacter(0);
    TEXLIST* leadTex = GetCharacterTexList(kLaststoryfinaleTorvo);
    LaststoryfinalePlace(lead, {806.63f, 150.0f, -251.4f, 8192});
    EV_CreateTrackedMoverD(kBossAway.x, kBossAway.y, kBossAway.z, 0, kBossAwayY, 0, kBossTurn);
    Task* lirra = Character(kLaststoryfinaleLirraSlot, LirraMain, {736.23f, 150.0f, -391.75f, 12288});
    Task* kipo = Character(kLaststoryfinaleKipoSlot, KipoMain, {867.89f, 150.0f, -404.22f, 36864});
    Task* brudo = Character(kLaststoryfinaleBrudoSlot, BrudoMain, {901.04f, 150.0f, -418.0f, 35584});
    Task* dunmo = Character(kLaststoryfinaleDunmoSlot, DunmoMain, {705.68f, 150.0f, -372.72f, 16384});
    EV_CreateObjectFunc(&LaststoryfinaleG.objects[kLaststoryfinaleBird], EV_CreateWeldActorB, 741.23f, 158.0f,
                        -393.75f, 0, 4096, 0);
    // The seven gems wait at height 100, 50 units under the road, until a step moves them into
    // view.
    for (int32_t i = 1; i <= kLaststoryfinaleGems; ++i)
        EV_CreateObject(&LaststoryfinaleG.objects[static_cast<size_t>(i)], 806.63f, 100.0f, -251.4f, 0, 0, 0);
    EV_CreateObject(&LaststoryfinaleG.objects[kBlackGem], 735.0f, 150.0f, -372.0f, 8192, 8192, 4096);
    EV_Wait(1);
    EV_QueueAction(Object(kLaststoryfinaleBird), GetGlinderAction(), &LastStoryLists[kListWing], 1.0f, 1, 0);
    // Covers the seven gems and the black one (1 to 8); the bird in slot 0 keeps its ground mode.
    for (int32_t i = 1; i <= kBlackGem; ++i)
        EV_SetGroundMode(Object(i), 0);
    EV_QueueAction(Object(kBlackGem), GetGlinderAction(), Gems(6), 1.0f, 1, 0);
    Floor(0, lead, 150.0f);
    Floor(1, lirra, 150.0f);
    Floor(2, kipo, 150.0f);
    Floor(3, brudo, 150.0f);
    Floor(4, dunmo, 150.0f);

    // 1. The black gem by each friend.
    Camera({805.0f, 150.0f, -330.0f, 0}, 20.0f, dunmo);
    ShowGemBy(dunmo, 712.0f, 150.0f, -372.0f, 110);
    // Floor 4 was made for Dunmo and is of no use once he is gone.
    Kill(LaststoryfinaleG.floors[4]);
    EV_DeleteCharacter(kLaststoryfinaleDunmoSlot);
    EV_SetPosition(kipo, 756.09f, 160.0f, -394.66f);
    ShowGemBy(kipo, 750.0f, 150.0f, -373.39f, 90);
    EV_SetPosition(brudo, 687.97f, 160.0f, -537.43f);
    EV_LookAtEntity(brudo, Object(kBlackGem), 0.0f, 0.0f, 0.0f);
    ShowGemBy(brudo, 685.41f, 150.0f, -521.8f, 90);
    EV_LookOff(brudo);
    // Back to the poses in which the two were created, after being moved up to the gem for their
    // shots.
    LaststoryfinalePlace(kipo, {867.89f, 150.0f, -404.22f, 36864});
    LaststoryfinalePlace(brudo, {901.04f, 150.0f, -418.0f, 35584});
    EV_FreeObject(&LaststoryfinaleG.objects[kBlackGem]);

    // 2. Lirra brings hers.
    EV_MoveTurnEntity(lirra, 736.23f, 150.0f, -391.75f, 799.81f, 150.0f, -275.78f, 0, 12288, 0, 0, 4096, 0,
                      140);
    // Matches how the two were created: the bird at (741.23, 158, -393.75) is Lirra's position
    // plus (5, 8, -2), so it does not jump when the carrying begins.
    EV_CarryEntity(Object(kLaststoryfinaleBird), 5.0f, 8.0f, -2.0f, kEventMoverEndless, lirra);
    GatherSay(0, kLaststoryfinaleLirraSlot);
    EV_SetAngle(lead, 0, 32768, 0);
    EV_LookAtEntity(lead, lirra, 0.0f, 4.0f, 0.0f);
    EV_CameraAimEntity(0, 20, lirra, 0.0f, 6.0f, 0.0f, 0);
    GatherSay(1, kLaststoryfinaleLirraSlot);
    // The walk must be stopped before she is placed, or its mover could carry her off the spot
    // again.
    EV_StopEntityMovers(lirra);
    LaststoryfinalePlace(lirra, {799.81f, 150.0f, -274.69f, 4096});
    EV_LookAtEntity(lirra, lead, 0.0f, 4.0f, 0.0f);
    const VECTOR l = LaststoryfinaleAt(lirra);
    // The gem rises from 3.5 to 4.8 units above Lirra's origin in 30 frames.
    EV_MoveEntity(Object(1), l.x + 0.9f, l.y + 3.5f, l.z + 1.9f, l.x + 1.05f, l.y + 4.8f, l.z + 3.05f, 30);
    EV_QueueAction(Object(1), GetGlinderAction(), Gems(0), 1.0f, 1, 0);
    GatherSay(2, kLaststoryfinaleLirraSlot);

    // 3. Kipo and Brudo bring theirs; the boss is shown and sent away again.
    EV_SetPosition(kipo, 843.99f, 200.0f, -187.56f);
    EV_SetPosition(brudo, 836.31f, 200.0f, -181.07f);
    // Read after both have been moved, because the gem positions below are offsets from where they
    // now stand.
    const VECTOR k = LaststoryfinaleAt(kipo), b = LaststoryfinaleAt(brudo);
    const VECTOR gemsAt[5] = {{k.x - 0.85f, k.y + 3.5f, k.z - 2.0f},
                              {b.x - 3.5f, b.y + 5.3f, b.z - 2.5f},
                              {b.x - 2.5f, b.y + 4.8f, b.z - 2.5f},
                              {b.x + 2.3f, b.y + 5.4f, b.z - 4.0f},
                              {b.x + 1.5f, b.y + 5.0f, b.z - 3.0f}};
    // Object numbers that go with the rows of gemsAt: the first belongs to Kipo and the other four
    // to Brudo. Object 5 is not among them and stays under the road until step 5.
    constexpr int32_t kGemOf[5] = {2, 3, 4, 6, 7};
    for (int32_t i = 0; i < 5; ++i) {
        EV_SetPosition(Object(kGemOf[i]), gemsAt[i].x, gemsAt[i].y, gemsAt[i].z);
        // The object number less one is the colour, so object 2 takes Gems(1), the green list.
        EV_QueueAction(Object(kGemOf[i]), GetGlinderAction(), Gems(kGemOf[i] - 1), 1.0f, 1, 0);
    }
    // The same place that the arrival gives the boss. It stays there for two lines and is then
    // sent away again.
    EV_TrackedMoverDSetPosition(150.0f, 0.0f, 50.0f);
    EV_TrackedMoverDSetAngles(0, 0, 0);
    GatherSay(3, kLaststoryfinaleKipoSlot);
    GatherSay(4, kLaststoryfinaleBrudoSlot);
    EV_TrackedMoverDSetPosition(kBossAway.x, kBossAway.y, kBossAway.z);
    EV_TrackedMoverDSetAngles(0, kBossAwayY, 0);
    GatherSay(5, kLaststoryfinaleBrudoSlot);
    GatherSay(6, 0);

    // 4. The shouts, with the music raised.
    SetBGM(86);
    EV_PlaySoundSlot(0, 1344, 1800);
    EV_SetPosition(lirra, 799.81f, 150.0f, -295.78f);
    EV_SetPosition(Object(kLaststoryfinaleBird), 804.81f, 158.0f, -297.78f);
    DuckMusicVolume(-500);
    // Lets KillAll restore the volume if the scene ends during the shouts.
    LaststoryfinaleG.ducked = true;
    constexpr int32_t kShouts[] = {1498, 1499, 1501, 1500};
    constexpr int32_t kApart[] = {20, 15, 20, 0};
    for (int32_t i = 0; i < 4; ++i) {
        EV_PlayVoice(kShouts[i]);
        EV_Wait(kApart[i]);
    }
    // The last gap is 0, so this wait is what lets the final shout finish before the volume comes
    // back.
    EV_WaitVoice();
    EV_Wait(30);
    RestoreMusicVolume();
    LaststoryfinaleG.ducked = false;
    GatherSay(11, 0, 100);
    GatherSay(12, 0);

    // 5. The seven gems gather at him.
    const VECTOR p = LaststoryfinaleAt(lead);
    for (int32_t i = 1; i <= kLaststoryfinaleGems; ++i) {
        Task* gem = Object(i);
        // Gem 1 was given a mover in Lirra's step, and it must not pull the gem away from the
        // lead.
        EV_StopEntityMovers(gem);
        // Gem 1 stays at the lead's own height; the other six are placed 5.3 units above it.
        const float up = i == 1 ? 0.0f : 5.3f;
        EV_SetPosition(gem, p.x, p.y + up, p.z + 0.2f);
        EV_SetAngle(gem, 0, 32768, 0);
        EV_ClearActions(gem);
        EV_QueueAction(gem, GetGlinderAction(), Gems(6), 1.0f, 1, 0);
    }
    // Two gestures and then the stance wait in one queue and follow each other while the next line
    // is spoken.
    EV_QueueAction(lead,
                   GetCharacterEventAction(kLaststoryfinaleTorvo, 30, kLaststoryfinaleGestureVariant + 2),
                   leadTex, 1.0f, 0, 16);
    EV_QueueAction(lead,
                   GetCharacterEventAction(kLaststoryfinaleTorvo, 30, kLaststoryfinaleGestureVariant + 3),
                   leadTex, 1.0f, 0, 16);
    EV_QueueAction(lead, CharacterActionListEntry(kLaststoryfinaleTorvo, kLaststoryfinaleStance), leadTex,
                   1.0f, 1, 32);
    GatherSay(13, 0);
    EV_PlaySoundSlot(1, 1340, 0);
    // With 0 frames the volume drops at once, which gives the next call a low start: it climbs
    // from -120 to 120 over 60 frames.
    EV_SoundSlotVolume(1, -120, 0);
    EV_SoundSlotVolume(1, 120, 60);
    // Static, so the pointer handed to the rays stays valid after this function has returned.
    static constexpr uint32_t kRayColours[2] = {0xB4FFFFFFu, 0x00FFFFFFu};
    EV_CreateLightRays(p.x, p.y + 6.0f, p.z, 3, 5, 0.2f, 4.0f, kRayColours, 0);
    EV_Wait(30);
    // At 1/120 a frame the light takes up to 120 frames. The step is turned round after 100 + 1 +
    // 60 = 161 frames, so it has reached its full strength by then.
    LaststoryfinaleG.fades[0] = MakeTaskHandle(EV_CreateFade(1.0f / 120.0f, 0.2f, 1.0f, 1.0f, 0.88f));

    // 6. The final form.
    EV_Wait(100);
    for (int32_t i = 1; i <= kLaststoryfinaleGems; ++i)
        EV_FreeObject(&LaststoryfinaleG.objects[static_cast<size_t>(i)]);
    EV_StopSoundSlot(0);
    // Removes the repeating stance from the queue, and a frame passes before the transformation is
    // forced on the player.
    EV_ClearActions(lead);
    EV_Wait(1);
    ForcePlayerAction(0, PREQ_TRANSFORM);
    EV_SetAngle(lead, 0, 53248, 0);
    EV_Wait(60);
    EV_DeleteLightRays();
    EV_SetFadeStep(TaskFromHandle(LaststoryfinaleG.fades[0]), -1.0f / 60.0f);
    // Falls over the same 60 frames in which the light clears, so sound and light go out together.
    EV_SoundSlotVolume(1, -120, 60);
    EV_Wait(60);
    EV_StopSoundSlot(1);
    Kill(LaststoryfinaleG.fades[0]);

    // 7. He rises.
    EV_CameraAimEntity(0, 20, lead, 0.0f, 7.0f, 0.0f, 0);
    EV_Wait(150);
    EV_CameraAimEntity(0, 30, lead, 0.0f, 6.0f, 0.0f, 0);
    EV_Wait(150);
    EV_PlaySoundSlot(2, 1341, 0);
    EV_SoundSlotVolume(2, 120, 0);
    // The floor at 150 is taken away before the mover lifts him off it.
    Kill(LaststoryfinaleG.floors[0]);
    // Rises 250 units in 75 frames, exactly the 50 + 25 frames waited below. The flash starts two
    // thirds of the way up.
    EV_MoveEntity(lead, 806.63f, 150.0f, -251.4f, 806.63f, 400.0f, -251.4f, 75);
    EV_Wait(50);
    EV_PlaySoundSlot(3, 1342, 0);
    EV_CreateScreenFlash(30, 60, 30);
    EV_Wait(25);
    EV_StopEntityMovers(lead);
    EV_StopSoundSlot(2);
    EV_StopSoundSlot(3);
    EV_MsgClose();
}

// There is no perspective or stage preset to put back here, since PlayGather changes neither.
void FinishGather() {
    EV_FreeSoundSlots();
    EV_StopMovers();
    EV_DeleteScreenFlash();
    EV_DeleteLightRays();
    KillAll();
    Task* lead = EV_GetCharacter(0);
    EV_LookOff(lead);
    EV_ResetCharacter(0);
    // The four friends are in 3 to 6. Dunmo's slot is included even though PlayGather deletes him
    // early, because the scene may have ended before that.
    for (int32_t slot = 2; slot <= 6; ++slot) {
        EV_ClearAllControls(EV_GetCharacter(slot));
        EV_DeleteCharacter(slot);
    }
    // FinishArrive passes 0 to this call; this scene, which leads on to the battle, passes 1.
    EV_DeleteTrackedMoverD(1);
    EV_HideFixedProp();
    EV_StopVoice();
    EV_CameraAimOff();
    EV_CameraEnd();
    EV_ControlOn();
}

void ev00FF(int32_t phase) {
    if (phase == kEventPhasePlay)
        PlayGather();
    else if (phase == kEventPhaseEnd)
        FinishGather();
}

// The ending (0x0FE) ----------------------------------------------------------------------------------

const char* const kEndJa[] = {
    "\aNyru ga...",
    "\aShizuka ni natta.",
    "\aMoo daijoobu da.",
    "\aArigatoo.",
    "\aWatashitachi wa kaeru wa.",
    "\aSayoonara, minna.",
    "\aMata itsuka...",
    "\aAa, mata na!",
};
const char* const kEndEn[] = {
    "\aNyru...",           "\aIt's calm now.",       "\aIt's all right now.",
    "\aThank you.",        "\aWe will go home now.", "\aGoodbye, everyone.",
    "\aSomeday, again...", "\aYeah, see you!",
};
const char* const kEndFr[] = {
    "\aNyru...",        "\aTout est calme.",  "\aTout va bien.",      "\aMerci.",
    "\aNous rentrons.", "\aAu revoir, tous.", "\aUn jour, encore...", "\aOui, a bientot !",
};
const char* const kEndEs[] = {
    "\aNyru...",          "\aYa esta en calma.", "\aYa esta todo bien.",     "\aGracias.",
    "\aVolvemos a casa.", "\aAdios a todos.",    "\aAlgun dia, otra vez...", "\aSi, hasta pronto!",
};
const char* const kEndDe[] = {
    "\aNyru...",
    "\aEs ist still geworden.",
    "\aAlles ist gut.",
    "\aDanke.",
    "\aWir gehen nach Hause.",
    "\aLebt wohl, alle.",
    "\aEines Tages, wieder...",
    "\aJa, bis bald!",
};
constexpr EventSubtitleTable kEndText = {{kEndJa, kEndEn, kEndFr, kEndEs, kEndDe, nullptr}, 8};

// Shared by the last step of PlayEnding and by FinishEnding, so the player comes out at the same
// place if the scene is cut short.
constexpr VECTOR kLaststoryfinaleEndAt = {764.99f, 100.0f, -814.88f};
// Not the gathering's numbers: Lirra is 6 here and 3 there, and Dunmo 7 in place of 6.
constexpr int32_t kEndOanu = 2, kEndKipo = 4, kEndBrudo = 5, kEndLirra = 6, kEndDunmo = 7;
// The slots that FinishEnding clears. A character added to the ending has to be listed here as
// well.
constexpr int32_t kEndSlots[] = {kEndOanu, kEndKipo, kEndBrudo, kEndLirra, kEndDunmo};
// Two groups, three people near z -1035 and four near z -785; step 2 moves them to the places in
// kAroundCreature.
constexpr VECTOR kPastAt[kLaststoryfinaleGems] = {
    {740, 101.3f, -1030.57f}, {732, 101.3f, -1035},    {745, 101.3f, -1040.57f}, {848.67f, 101.3f, -788},
    {856, 101.3f, -781},      {861.67f, 100.3f, -775}, {869.67f, 100.3f, -795}};
constexpr VECTOR kAroundCreature[kLaststoryfinaleGems] = {
    {730, 101, -846},    {736, 101, -838}, {727, 101, -834}, {723, 101, -852},
    {716, 101, -848.5f}, {730, 101, -855}, {736, 101, -847}};

// The lead's walk off the road after the farewell: our own recording.
const EventPadRecord* FarewellWalk() {
    // The first 10 of the 120 entries are neutral and the remaining 110 hold one and the same
    // input. Built on the first call; static, because the returned record points into the array.
    static std::array<EventPadEntry, 120> entries = [] {
        std::array<EventPadEntry, 120> e{};
        for (size_t i = 0; i < e.size(); ++i)
            e[i] = i < 10 ? EventPadEntry{0, 0, 0} : EventPadEntry{0, 32, 160};
        return e;
    }();
    static const EventPadRecord record = {entries.data(), static_cast<uint32_t>(entries.size())};
    return &record;
}

void EndSay(int32_t line, int32_t slot, const char* ja = nullptr, const char* en = nullptr) {
    SaySpokenLine(kEndText, {slot, 1505 + line, ja, en, line, 40});
}

// Begins behind a black screen and ends in one, so both the set-up and the return to play are
// hidden. Its fades 0 and 1 are left for KillAll.
void PlayEnding() {
    LaststoryfinaleClearSlots();
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    // A step of 1.0 makes the screen black in one frame; it stays so until the step is turned
    // round in step 1.
    LaststoryfinaleG.fades[0] = MakeTaskHandle(EV_CreateFade(1.0f, 0.2f, 0.0f, 0.0f, 0.0f));
    EV_Wait(1);
    // Clears the final form bit alone: 0x8003 would become 0x0003. The cast is needed because the
    // operands are promoted to int.
    if (PlayerWork* pw = GetPlayerWork(0))
        pw->upgrades = static_cast<uint16_t>(pw->upgrades & ~kFinalFormBit);
    EV_ResetCharacter(0);
    EV_ShowFixedProp();
    LoadSEBank(120);
    EV_AllocSoundSlots(1);
    Task* lead = EV_GetCharacter(0);
    LaststoryfinalePlace(lead, {696.79f, 156.0f, -762.0f, 26452});
    // She is created far from the others and is brought to them in step 3, under a screen flash.
    Task* oanu = Character(kEndOanu, OanuExec, {1015.0f, 84.0f, -825.0f, 58624});
    Task* kipo = Character(kEndKipo, KipoMain, {703.0f, 156.0f, -755.0f, 26567});
    Task* brudo = Character(kEndBrudo, BrudoMain, {689.16f, 156.0f, -770.25f, 26452});
    EV_CreateNyru(720.0f, 96.0f, -840.0f, 0, 40960, 0, 60);
    EV_NyruSetScale(0.6f, 0.6f, 0.6f);
    EV_NyruLoopA();
    for (int32_t i = 0; i < kLaststoryfinaleGems; ++i)
        EV_CreateObjectFunc(&LaststoryfinaleG.objects[static_cast<size_t>(i)], EV_CreatePastActor,
                            kPastAt[i].x, kPastAt[i].y, kPastAt[i].z, 0, 0, 0);
    EV_Wait(1);
    Floor(0, lead, 156.0f);
    Floor(1, kipo, 156.0f);
    Floor(2, brudo, 156.0f);
    // The three look 50 units above the creature's origin, which is at height 96.
    EV_LookAtPoint(lead, 720.0f, 146.0f, -840.0f);
    EV_LookAtPoint(kipo, 720.0f, 146.0f, -840.0f);
    EV_LookAtPoint(brudo, 720.0f, 146.0f, -840.0f);
    SetBGM(36);
    Camera({700.0f, 156.0f, -720.0f, 0}, 30.0f, EV_GetNyru());

    // 1. The black clears; the people of the past come.
    EV_Wait(45);
    // The black takes 180 frames to clear, while the two loops below last 56 + 250 = 306 frames,
    // so the second half is seen in full view.
    EV_SetFadeStep(TaskFromHandle(LaststoryfinaleG.fades[0]), -1.0f / 180.0f);
    for (int32_t i = 0; i < kLaststoryfinaleGems; ++i) {
        EV_QueueAction(Object(i), GetGlinderAction(), nullptr, 0.7f, 1, 0);
        EV_PlaySE(1334, i % 2 == 0 ? 100 : -20, 0, 0);
        EV_Wait(8);
    }
    EV_NyruSetAngles(0, 30976, 0);
    EV_NyruLoopB();
    // Twenty sounds whose second argument falls from 100 to -14. Gaps of 10 and 15 frames take
    // turns, which gives 250 frames.
    for (int32_t i = 0; i < 20; ++i) {
        EV_PlaySE(1334, 100 - i * 6, 0, 0);
        EV_Wait(i % 2 == 0 ? 10 : 15);
    }

    // 2. Around the creature.
    for (int32_t i = 0; i < kLaststoryfinaleGems; ++i)
        EV_SetPosition(Object(i), kAroundCreature[i].x, kAroundCreature[i].y, kAroundCreature[i].z);
    EV_NyruSetAngles(0, 40960, 0);
    EV_NyruLoopA();
    EV_NyruLoopB();
    EndSay(0, 0);
    EndSay(1, kEndKipo);
    EV_NyruLoopA();
    EndSay(2, kEndBrudo);
    StopBGM();
    SetBGM(39);

    // 3. The tribe girl.
    EV_Wait(60);
    EV_CreateScreenFlash(60, 15, 60);
    LaststoryfinalePlace(oanu, {740.0f, 100.0f, -870.0f, 58624});
    EndSay(3, kEndOanu);
    EndSay(4, kEndOanu);
    EV_CameraAimEntity(0, 20, oanu, 0.0f, 4.0f, 0.0f, 0);
    EndSay(5, kEndOanu);
    // The white builds up slowly: 60 frames at 1/300 add 0.2, and the 200 frames after the step is
    // cut to 0.0002 add 0.04. At -1/120 the fade is gone well within the 61 frames before the
    // figures are deleted.
    LaststoryfinaleG.fades[1] = MakeTaskHandle(EV_CreateFade(1.0f / 300.0f, 0.01f, 1.0f, 1.0f, 1.0f));
    EV_CameraAimEntity(0, 20, oanu, 0.0f, 4.0f, -4.0f, 0);
    EV_SetShadowSize(oanu, 0.1f);
    LaststoryfinalePlace(oanu, {730.0f, 105.0f, -850.0f, 58624});
    // Her new height is 105, so the floor has to match it until she rises.
    Floor(3, oanu, 105.0f);
    EV_SetPosition(Object(0), 722.0f, 101.0f, -835.0f);
    EV_SetPosition(Object(1), 720.0f, 101.0f, -858.0f);
    EV_SetPosition(Object(2), 731.0f, 101.0f, -837.0f);
    EV_Wait(60);
    EV_SetFadeStep(TaskFromHandle(LaststoryfinaleG.fades[1]), 0.0002f);
    EV_NyruLoopC();

    // 4. They rise away.
    EV_PlaySoundSlot(0, 1335, 0);
    EV_SoundSlotVolume(0, -128, 0);
    EV_SoundSlotVolume(0, 120, 180);
    EV_CameraAimEntity(0, 120, oanu, 8.0f, 6.0f, 0.0f, 0);
    // As with the lead in the gathering, the floor goes before the mover lifts her.
    Kill(LaststoryfinaleG.floors[3]);
    const VECTOR o = LaststoryfinaleAt(oanu);
    // She is to climb 100 units in 300 frames, and the creature below the same height in 400, so
    // she pulls ahead of it.
    EV_MoveEntity(oanu, o.x, o.y, o.z, o.x - 10.0f, o.y + 100.0f, o.z, 300);
    EV_Wait(15);
    const VECTOR c = LaststoryfinaleAt(EV_GetNyru());
    EV_MoveEntity(EV_GetNyru(), c.x, c.y, c.z, c.x + 10.0f, c.y + 100.0f, c.z, 400);
    EV_Wait(185);
    EV_CreateScreenFlash(60, 15, 60);
    EV_SetFadeStep(TaskFromHandle(LaststoryfinaleG.fades[1]), -1.0f / 120.0f);
    EV_Wait(61);
    // Reached 261 frames after the girl set off and 246 after the creature, so both are stopped
    // while still rising and then deleted.
    EV_StopMovers();
    EV_DeleteCharacter(kEndOanu);
    EV_DeleteNyru();
    for (int32_t i = 0; i < kLaststoryfinaleGems; ++i)
        EV_FreeObject(&LaststoryfinaleG.objects[static_cast<size_t>(i)]);
    EV_SoundSlotVolume(0, -100, 60);
    EV_Wait(70);
    EV_StopSoundSlot(0);

    // 5. The antagonist flies off.
    EV_Wait(145);
    EV_CreateHovercraft(893.71f, 350.0f, -1298.07f, 0, 13312, 0);
    EV_HovercraftSetBob(0.5f, 256);
    EV_CameraAimEntity(0, 20, EV_GetHovercraft(), 0.0f, 0.0f, 0.0f, 0);
    // The three floors go from 156 to 150 along with the new positions below; a change to one
    // needs the other.
    Floor(0, lead, 150.0f);
    Floor(1, kipo, 150.0f);
    Floor(2, brudo, 150.0f);
    EV_SetPosition(lead, 691.79f, 150.0f, -762.0f);
    EV_SetPosition(kipo, 698.0f, 150.0f, -755.0f);
    EV_SetPosition(brudo, 684.16f, 150.0f, -770.25f);
    EV_Wait(95);
    // Half a turn in 30 frames, which the next wait lets finish before the craft moves off.
    EV_HovercraftTurnBy(0, -32768, 0, 30, 0);
    EV_Wait(30);
    EV_HovercraftMoveTo(1386.8f, 600.0f, -2868.25f, 300);
    EV_Wait(60);
    // Comes 60 frames into a move of 300, so the craft is deleted on its way and does not reach
    // the target.
    EV_DeleteHovercraft();

    // 6. The friends part.
    EV_Wait(160);
    Task* lirra = Character(kEndLirra, LirraMain, {671.54f, 150.0f, -533.45f, 22272});
    Task* dunmo = Character(kEndDunmo, DunmoMain, {717.56f, 150.0f, -585.12f, 19712});
    // Slot 7 is the first one after the seven people of the past. The bird is created beside Lirra
    // with her heading.
    EV_CreateObjectFunc(&LaststoryfinaleG.objects[7], EV_CreateWeldActorB, 669.54f, 158.0f, -538.45f, 0,
                        22272, 0);
    EV_Wait(1);
    Floor(4, lirra, 150.0f);
    Floor(5, dunmo, 150.0f);
    EV_CameraAimEntity(0, 20, lirra, 0.0f, 5.0f, 0.0f, 0);
    EV_Wait(121);
    // Two characters, a bird and two floors exist for this one shot of 121 frames and are removed
    // together.
    EV_DeleteCharacter(kEndLirra);
    EV_DeleteCharacter(kEndDunmo);
    EV_FreeObject(&LaststoryfinaleG.objects[7]);
    Kill(LaststoryfinaleG.floors[4]);
    Kill(LaststoryfinaleG.floors[5]);
    StopBGM();
    EV_CameraAimEntity(0, 20, lead, 0.0f, 6.0f, 0.0f, 0);
    EndSay(6, 0, "Aaa0aaiu", "Oeaa0ai");
    EV_SetPosition(lead, 691.79f, 135.0f, -762.0f);
    // Replaces the lead's floor at 150 to fit the height he has just been given.
    Floor(0, lead, 135.0f);
    EV_QueueAction(kipo, GetCharacterEventAction(kCharacterKipo, 40, kLaststoryfinaleGestureVariant),
                   GetCharacterTexList(kCharacterKipo), 1.0f, 0, 16);
    SetBGM(94);
    EndSay(7, kEndKipo, "Aa0aaa", "Eaeeou");
    EV_MsgClose();

    // 7. His own run off the road.
    EV_SetPosition(lead, -402.65f, 556.86f, -264.29f);
    // Set for the new place on the road; it is removed again once the recorded walk has started.
    Floor(0, lead, 522.0f);
    EV_Wait(45);
    // The queue is emptied so that no scripted action is left on the lead when the pad record
    // takes over.
    EV_ClearActions(lead);
    EV_PlayPadRecord(0, FarewellWalk());
    Kill(LaststoryfinaleG.floors[0]);
    EV_Wait(45);
    EV_PlaySE(768, 100, 0, 0);
    EV_SetPosition(lead, kLaststoryfinaleEndAt.x, kLaststoryfinaleEndAt.y, kLaststoryfinaleEndAt.z);
    EV_Wait(255);
    LaststoryfinaleG.fades[2] = MakeTaskHandle(EV_CreateFade(1.0f / 120.0f, 0.2f, 0.0f, 0.0f, 0.0f));
    // Exactly the time the black needs at 1/120 a frame, so the scene ends on a covered screen.
    EV_Wait(120);
}

// Does the same for the ending as FinishGather for its scene. The craft, the creature and the
// flash may be gone already, depending on where the scene stopped.
void FinishEnding() {
    EV_FreeSoundSlots();
    EV_StopMovers();
    KillAll();
    EV_DeleteScreenFlash();
    Task* lead = EV_GetCharacter(0);
    EV_LookOff(lead);
    EV_ResetCharacter(0);
    for (int32_t slot : kEndSlots) {
        EV_ClearAllControls(EV_GetCharacter(slot));
        EV_DeleteCharacter(slot);
    }
    EV_DeleteHovercraft();
    EV_DeleteNyru();
    EV_HideFixedProp();
    // Comes after the character reset, so that this position is the one that stands when control
    // returns to the player.
    EV_SetPosition(lead, kLaststoryfinaleEndAt.x, kLaststoryfinaleEndAt.y, kLaststoryfinaleEndAt.z);
    EV_StopVoice();
    EV_CameraAimOff();
    EV_CameraEnd();
    EV_ControlOn();
}

void ev00FE(int32_t phase) {
    if (phase == kEventPhasePlay)
        PlayEnding();
    else if (phase == kEventPhaseEnd)
        FinishEnding();
}

// Pairs of archive name and the list it fills, closed by a null pair. The lists belong to
// LastStoryLists, so scenes that name the same archive share one.
EventTexlistEntry g_arriveLists[] = {{"OANU", &LastStoryLists[kListOanu]},
                                     {"LAST1A_RASTOVIN_A", &LastStoryLists[kListRoad]},
                                     {"FK_LIGHT", &LastStoryLists[kListFortress]},
                                     {"EV_HOVRIK0", &LastStoryLists[kListCraft]},
                                     {"M_JQ_BLUE", &LastStoryLists[kListGemBlue]},
                                     {"M_JQ_BLACK", &LastStoryLists[kListGemBlack]},
                                     {nullptr, nullptr}};
EventTexlistEntry g_gatherLists[] = {{"LAST1A_RASTOVIN_A", &LastStoryLists[kListRoad]},
                                     {"M_JQ_BLACK", &LastStoryLists[kListGemBlack]},
                                     {"KIPO", &LastStoryLists[kListKipo]},
                                     {"BRUDO", &LastStoryLists[kListBrudo]},
                                     {"WING_P", &LastStoryLists[kListWing]},
                                     {"DUNMO", &LastStoryLists[kListDunmo]},
                                     {"LIRRA", &LastStoryLists[kListLirra]},
                                     {nullptr, nullptr}};
// "NYRU0" is the water creature's own list, loaded with it: the header names no record.
EventTexlistEntry g_endingLists[] = {{"NYRU0", nullptr}};

} // namespace

// A const object at namespace scope is private to its source file by default in C++; declaring the
// headers extern first makes them visible to the rest of the program.
extern const EventHeader Ev00FDHeader, Ev00FEHeader, Ev00FFHeader;
const EventHeader Ev00FDHeader = {ev00FD, g_arriveLists};
const EventHeader Ev00FEHeader = {ev00FE, g_endingLists};
const EventHeader Ev00FFHeader = {ev00FF, g_gatherLists};
