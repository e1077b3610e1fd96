// The city's townspeople: people placed by the layouts ("O PEOPLE") and the walkers of a street (see
// citywalkers.h). A person exists only while its message applies: it plays blended idle motions, turns
// to a talk and shows its field message when player 1 talks to it, flinches when a player's attack hits
// it, pauses during cutscenes and, far away, keeps its rest pose or is not drawn at all. The field's
// message file ("qm_mes_" + character letter + "_" + language letter + ".bin") is read by QMPeopleSetup,
// which also starts the people manager (the area's hint actors and walkers).
//
// A person's TaskWork: mode = message-busy byte, userByte = talk flag, user1.f = motion frame or blend
// parameter, angle.x = model index until set-up (then -1), angle.y = facing, scale.x = range (squared
// distance), scale.y = squared horizontal distance to player 1, scale.z = message number, user0.p = its
// PeopleState.
//
// Determinism: game thread only; randomness from the game's generator, frames count logic steps.
#pragma once
#include <cstdint>

struct HintRecord;
struct PeopleModel;
struct PeopleMotionSet;
struct Task;
struct WalkerState;

// Motions.
enum : int32_t {
    kPeopleIdle0 = 0,
    kPeopleIdle2 = 2,
    kPeopleTalk0 = 3,
    kPeopleTalk1 = 4,
    kPeopleWalk = 5,
    kPeopleFlinch = 6,
};
inline constexpr float kPeopleDefaultRange = 168100.0f; // 410 squared
inline constexpr float kPeoplePosedWithin = 22500.0f;   // 150 squared
inline constexpr int32_t kPeopleModels = 26;
inline constexpr int32_t kStoryFlagLastStory = 88;
inline constexpr int32_t kStoryFlagPeopleMove = 484; // people keep moving during that cutscene

// What differs between the fields' townspeople: their models and body kinds (a kind's motion slots are
// indexed by the motion numbers below), the motion numbers, the walk handler and the number N of the
// placed people's messages of the installed message file. The city's motions are the enum above.
struct PeopleVariant {
    const PeopleModel* models;
    int32_t modelCount;
    const PeopleMotionSet* kinds;
    int32_t kindCount;
    int32_t idles;       // idle motions 0 to idles - 1
    int32_t talk, talks; // the first talk motion and the number of them
    int32_t walk, flinch;
    int32_t (*walkMotion)(Task*);
    int32_t (*placedCount)();
};
const PeopleVariant& CityPeopleVariant();

struct PeopleState {
    const PeopleVariant* variant;
    int32_t current, next, back; // current and next motion, the motion to return to after a flinch
    const PeopleModel* model;
    const PeopleMotionSet* kind;
    float blendStart, blendRate;
    HintRecord* hint;
    int32_t (*preStep)(Task*); // 0 skips the talk logic this frame
    WalkerState* walker;       // walkers only
    uint32_t animate;          // 1 posed by motions, 0 rest pose
};

PeopleState* GetPeopleState(const Task* task);

// The message file's name for a character and text language (language 5 and unknown ones read the
// English file; story flag 88 takes letter 'l' for every character), into `out` (at least 16 bytes).
void QMPeopleMessageFileName(int32_t character, int32_t language, bool lastStory, char* out);
// Reads and parses the current message file and installs it as the field hint table (none on any
// failure, logged). The number of placed people's messages, or -1 without a table.
int32_t QMLoadFieldMessages();
// N of the installed message table (0 without one).
int32_t QMPlacedMessageCount();

// The field's people set-up (run once by the master task): the fallback hint table, the message file
// and the people manager, which at once makes the area's hint actors and walker group and makes the
// new area's walkers after every area change.
void QMPeopleSetup();
// The people manager's walker group task, or null.
Task* QMPeopleManagerGroup();

// The "O PEOPLE" loader: makes the person once its message applies (a message number outside 0..N-1
// never does), else tries again next frame.
void PeopleLoad(Task* task);
// The common set-up of a placed person or walker with its first motion: 1, or 0 when its message does
// not apply or memory ran out (nothing kept).
int32_t PeopleSetup(Task* task, int32_t firstMotion);
// The same for another field's townspeople.
int32_t PeopleSetupFor(Task* task, const PeopleVariant& variant, int32_t firstMotion);
// A placed person of a field ("O PEOPLE"): made, with its collision, once its message number is below
// the variant's N and the set-up succeeds at the first motion; false (try again next frame) otherwise.
bool PeoplePlace(Task* task, const PeopleVariant& variant, int32_t firstMotion);
// A random idle motion of the person's field (0 when it has one idle).
int32_t PeopleRandomIdle(const PeopleState* st);
// Whether the motion is one of the person's talk motions.
bool PeopleIsTalk(const PeopleState* st, int32_t motion);
void PeopleExec(Task* task);
void PeopleEventWait(Task* task);
void PeopleStep(Task* task);
void PeopleTalk(Task* task);
void PeopleDraw(Task* task);
void PeopleDestructor(Task* task);
// Frees what PeopleSetup took (the state and the hint record, the talk point and the busy byte).
void PeopleRelease(Task* task);
// The motion handlers; 0 skips the display and the collision for the frame.
int32_t PeopleIdleMotion(Task* task);
int32_t PeopleTalkMotion(Task* task);
int32_t PeopleFlinchMotion(Task* task);
