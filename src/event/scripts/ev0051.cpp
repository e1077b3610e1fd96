// Event 0x051 in the city: the walking machine is beaten and the townspeople who watched from across the
// square cheer; Kipo thanks them, takes heart and runs off towards the harbour under a fade to black.
#include "content/citypeople.h"
#include "event/eventoverlay.h"
#include "event/eventpad.h"
#include "event/scripts/citycrowd.h"
#include "event/scripts/kiposcenes.h"
#include "sebank.h"

using namespace kiposcenes;

namespace {

// Runs a short scene with a single group of onlookers who are used in two places. Ev0051Play
// creates them once on the far stand, shows them, then moves the same objects to a second stand
// while the camera is on Kipo, so that they are in place for the later shots. Kipo's exit is
// driven by recorded stick input, and the camera reads his position again as he goes. The people
// and the fade are kept in handles for Ev0051End, which frees them after a full run or a skip.
constexpr int32_t kEv0051SEBankRow = 92;
constexpr int32_t kEv0051SoundSlots = 1;
constexpr int32_t kEv0051SlotLong = 1800;
constexpr int32_t kEv0051Crowd = 1337;
constexpr int32_t kEv0051KiposTheme = 93;
constexpr int32_t kEv0051People = 10;
constexpr int32_t kVoiceThanks = 819, kVoiceGo = 820;
constexpr int32_t kCrowdVoices[3] = {825, 821, 824};
constexpr int32_t kVoiceCheer = 822;

constexpr Pose kEv0051KipoAt = {-466.11f, -2.5f, 1043.02f, 0, 37178, 0};
constexpr VECTOR kEv0051Opening = {-474.59f, 5.06f, 1034.16f};
constexpr VECTOR kEv0051OpeningTo = {-470.87f, 4.31f, 1037.41f};
constexpr VECTOR kCrowdView = {-509.81f, 4.77f, 1239.43f};
constexpr VECTOR kCrowdViewTo = {-513.52f, 4.77f, 1273.22f};
constexpr VECTOR kEv0051KipoView = {-472.03f, 8.39f, 1033.49f};
constexpr VECTOR kKipoViewTo = {-470.12f, 6.46f, 1036.32f};
constexpr VECTOR kEv0051High = {-463.66f, 51.35f, 1110.79f};
constexpr VECTOR kHarbour = {-419.63f, -2.23f, 1316.47f};
// One heading for the whole group at each stand: the first at creation, the second when they are
// moved.
constexpr int32_t kCrowdHeading = 1295, kCrowdTurned = 31161;

// The people on the stand across the square (object and motion of the city's people tables), and where
// they come to after the cheer: on the steps of the stand by the walking machine's landing.
struct Ev0051Person {
    // Both heights are those of the step under the feet, without the hip height, which is added at
    // each use.
    float x, y, z;
    int32_t object, motion;
    float laterX, laterY, laterZ;
};
// The later heights follow z as on the stand in event 0x050, for example 4.2 at z 1281 and 8.0 at
// z 1293. Keep the pairs together when moving someone, or the person floats above or sinks into
// the step.
constexpr Ev0051Person kEv0051CrowdOf[kEv0051People] = {
    {-526.91f, 6.0f, 1229.34f, 17, 26, -436.0f, 4.2f, 1281.0f},
    {-528.5f, 6.5f, 1235.2f, 0, 1, -441.0f, 3.6f, 1279.0f},
    {-530.1f, 7.0f, 1241.0f, 15, 23, -446.0f, 4.9f, 1283.0f},
    {-531.7f, 7.5f, 1246.9f, 7, 8, -438.0f, 6.1f, 1287.0f},
    {-533.3f, 8.0f, 1252.7f, 9, 12, -443.0f, 5.5f, 1285.0f},
    {-534.9f, 8.5f, 1258.5f, 18, 26, -448.0f, 6.8f, 1289.0f},
    {-536.4f, 9.0f, 1264.4f, 2, 1, -435.0f, 7.4f, 1291.0f},
    {-538.0f, 9.5f, 1270.2f, 16, 23, -440.0f, 7.4f, 1291.0f},
    {-539.6f, 10.0f, 1276.0f, 5, 8, -445.0f, 8.0f, 1293.0f},
    {-541.08f, 10.0f, 1281.7f, 11, 12, -450.0f, 8.0f, 1293.0f},
};

// Kipo's run towards the harbour: the stick held forward at full tilt, then let go.
struct Ev0051RunRecord {
    // 120 entries at 127, then 10 at 0. The count in kEv0051RunRecord must follow this size.
    EventPadEntry entries[130];
    constexpr Ev0051RunRecord() : entries{} {
        for (int i = 0; i < 130; ++i)
            entries[i] = EventPadEntry{0, 0, static_cast<uint8_t>(i < 120 ? 127 : 0)};
    }
};
constexpr Ev0051RunRecord kEv0051Run;
constexpr EventPadRecord kEv0051RunRecord = {kEv0051Run.entries, 130};

constexpr int32_t kEv0051LineCount = 2;
const char* const kEv0051Japanese[kEv0051LineCount] = {"\007Minna, ouen arigatou!",
                                                       "\007Yoshi, Lirra wo oikakeru zo!"};
const char* const kEv0051English[kEv0051LineCount] = {"\007Thanks for cheering me on, everyone!",
                                                      "\007Right, after Lirra!"};
const char* const kEv0051French[kEv0051LineCount] = {"\007Merci de m'avoir encourage, tout le monde !",
                                                     "\007Bon, a la poursuite de Lirra !"};
const char* const kEv0051Spanish[kEv0051LineCount] = {"\007Gracias por animarme, a todos!",
                                                      "\007Bien, a por Lirra!"};
const char* const kEv0051German[kEv0051LineCount] = {"\007Danke fuers Anfeuern, Leute!",
                                                     "\007Los, Lirra hinterher!"};
constexpr Subtitles kEv0051Subtitles = {
    {kEv0051Japanese, kEv0051English, kEv0051French, kEv0051Spanish, kEv0051German, nullptr},
    kEv0051LineCount};

// Only the end marker: the scene brings no textures of its own, and the people take theirs from
// CityPeopleTexList.
const EventTexlistEntry kEv0051Texlists[] = {{nullptr, nullptr}};

TaskHandle g_ev0051People[kEv0051People];
TaskHandle g_ev0051Fade;

void Ev0051TheCrowd() {
    TEXLIST* list = CityPeopleTexList();
    for (int32_t i = 0; i < kEv0051People; ++i) {
        const Ev0051Person& p = kEv0051CrowdOf[i];
        EV_CreateObject(&g_ev0051People[i], p.x, p.y + CityPersonHipHeight(p.object), p.z, 0, kCrowdHeading,
                        0);
        Task* person = EV_ObjectOf(&g_ev0051People[i]);
        EV_SetGroundMode(person, 0);
        // The motion stays with the object when Ev0051Play moves the person later, so it is queued
        // only here.
        QueueCityPersonMotion(person, p.object, p.motion, list, 1.0f);
    }
}

void Ev0051Play() {
    // Emptied first, as Ev0051End frees every entry even when the scene ends before the crowd
    // exists.
    for (TaskHandle& word : g_ev0051People)
        word = TaskHandle{};
    g_ev0051Fade = TaskHandle{};
    LoadSEBank(kEv0051SEBankRow);
    EV_AllocSoundSlots(kEv0051SoundSlots);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kKipo);
    Task* kipo = KipoTask();
    // Aims 6 units above the spot where Kipo will stand, at height 3.5. It uses the constant and
    // not his live position, because he is placed only further down.
    CameraLook(kLinear, 0, kEv0051Opening, VECTOR{kEv0051KipoAt.x, kEv0051KipoAt.y + 6.0f, kEv0051KipoAt.z});
    EV_CameraMove(kEased, 300, kEv0051OpeningTo.x, kEv0051OpeningTo.y, kEv0051OpeningTo.z);
    EV_PlaySoundSlot(0, kEv0051Crowd, kEv0051SlotLong);

    Place(kipo, kEv0051KipoAt);
    SetAction(kipo, KipoMotion(30), KipoTexList(), 1.0f, kLoop, 0);
    Ev0051TheCrowd();
    EV_SetMouthText(kipo, "K");
    EV_Wait(40);
    EV_StopMouth(kipo);
    LipsFor(kJapaneseVoices, kipo, "M");
    LipsFor(kEnglishVoices, kipo, "FE");
    EV_PlayVoice(kVoiceThanks);
    EV_ShowMsg(LineOf(kEv0051Subtitles, 0));
    // A fixed 100 frames and not the end of the clip, so this line keeps its length in each voice
    // language.
    EV_Wait(100);
    EV_StopMouth(kipo);
    EV_MsgClose();

    // Person 4, near the middle of the row of ten, serves as the target, 8 units above the step:
    // 8.0 + 8.0 = 16.
    CameraLook(kLinear, 0, kCrowdView,
               VECTOR{kEv0051CrowdOf[4].x, kEv0051CrowdOf[4].y + 8.0f, kEv0051CrowdOf[4].z});
    EV_CameraMove(kEased, 150, kCrowdViewTo.x, kCrowdViewTo.y, kCrowdViewTo.z);
    // The clips start 30 frames apart without waiting for each other. Three times 30 plus the 60
    // below makes 150, the length of the camera move.
    for (const int32_t clip : kCrowdVoices) {
        EV_PlayVoice(clip);
        EV_Wait(30);
    }
    EV_Wait(60);

    CameraLook(kLinear, 0, kEv0051KipoView, VECTOR{kEv0051KipoAt.x, kEv0051KipoAt.y + 6.0f, kEv0051KipoAt.z});
    EV_CameraMove(kEased, 200, kKipoViewTo.x, kKipoViewTo.y, kKipoViewTo.z);
    // Moves the crowd only after the cut to Kipo, since in the crowd view they would vanish from
    // the picture. The position is replaced as a whole, so the hip height has to be added again.
    for (int32_t i = 0; i < kEv0051People; ++i) {
        Task* person = EV_ObjectOf(&g_ev0051People[i]);
        EV_SetPosition(person, kEv0051CrowdOf[i].laterX,
                       kEv0051CrowdOf[i].laterY + CityPersonHipHeight(kEv0051CrowdOf[i].object),
                       kEv0051CrowdOf[i].laterZ);
        EV_SetAngle(person, 0, kCrowdTurned, 0);
    }
    SetAction(kipo, KipoMotion(20), KipoTexList(), 0.5f, kOnce, 0);
    // Follows the one-shot motion as a loop, so Kipo keeps moving however long the spoken line
    // lasts.
    EV_QueueAction(kipo, KipoMotion(5), KipoTexList(), 1.0f, kLoop, 0);
    LipsFor(kJapaneseVoices, kipo, "G");
    LipsFor(kEnglishVoices, kipo, "GE");
    EV_PlayVoice(kVoiceGo);
    EV_ShowMsg(LineOf(kEv0051Subtitles, 1));
    EV_Wait(1);
    EV_WaitVoice();
    EV_StopMouth(kipo);
    EV_MsgClose();
    SetBGM(kEv0051KiposTheme);
    EV_PlayVoice(kVoiceCheer);
    SetAction(kipo, KipoMotion(78), KipoTexList(), 1.5f, kOnce, 16);
    EV_SetMouthText(kipo, "bbbbb");
    // Waits for a motion played once, for 120 frames at most. A looping motion has no end of its
    // own, so only the limit would release the wait.
    WaitActionsAtMost(kipo, 120);
    EV_StopMouth(kipo);

    CameraLook(kLinear, 0, kEv0051High, kipo->work->position);
    // The motion set above is cleared before the pad record takes over, since the stick input is
    // what makes him run.
    EV_ClearActions(kipo);
    EV_PlayPadRecord(kKipo, &kEv0051RunRecord);
    EV_SoundSlotVolume(0, 120, 60);
    EV_Wait(70);
    // Reads the live position again after 70 frames of running, because the record holds input and
    // no end point.
    CameraLook(kLinear, 0, kHarbour, kipo->work->position);
    EV_Wait(60);
    // The fade of the crowd sound is set for 90 frames, but the scene ends after 60 and Ev0051End
    // then frees the slot about two thirds of the way down.
    EV_SoundSlotVolume(0, -120, 90);
    // 60 steps of 1/60 fill the 60 frames that remain. The task is kept until Ev0051End drops it,
    // so the black holds to the end of the play phase.
    Keep(&g_ev0051Fade, EV_CreateFade(1.0f / 60.0f, 0.2f, 0.0f, 0.0f, 0.0f));
    EV_Wait(60);
}

void Ev0051End() {
    EV_FreeSoundSlots();
    EV_ResetCharacter(kKipo);
    for (TaskHandle& word : g_ev0051People)
        EV_FreeObject(&word);
    Drop(&g_ev0051Fade);
    EV_CameraEnd();
    EV_ControlOn();
}

} // namespace

// Phases other than play and end are ignored.
void ev0051_main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev0051Play();
    else if (phase == kEventPhaseEnd)
        Ev0051End();
}

extern const EventHeader Event0051Header;
const EventHeader Event0051Header = {ev0051_main, kEv0051Texlists};
