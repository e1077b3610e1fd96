/*
 * Takes a placed person from its message lookup through its frames to its release. PeoplePlace
 * calls PeopleSetupFor, which hangs a PeopleState on user0.p and installs PeopleExec. Each
 * PeopleStep then measures the distance to player 1, lets PeopleTalk pick a new motion, advances
 * the motion or blend, draws and registers the collision. user1.f is a motion frame while current
 * equals next and a blend parameter while they differ. A separate manager task swaps the walker
 * group when the area changes. The message file must be installed first, because the placed count
 * is 0 until then.
 */
#include "fields/city/citypeople.h"

#include "Advertise/hints.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "data/fieldtables.h"
#include "event/event.h"
#include "fenwold/debugtext.h"
#include "fields/actorshadow.h"
#include "fields/city/cityhints.h"
#include "fields/city/citywalkers.h"
#include "fields/fieldmessages.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/shapemotion.h"
#include "objects/talkpoints.h"
#include "orv/AppMain.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/stagelights.h"
#include "render/texlist.h"
#include "stageload.h"
#include "sysroutines.h"
#include "task.h"

#include <cstdio>

namespace {

constexpr uint32_t kPlacedCollisionKind = 4;
constexpr int32_t kManagerLevel = 3;
constexpr float kMinRange = 0.01f;
constexpr float kTalkReach = 20.0f;
constexpr float kViewRadius = 15.0f;
constexpr float kIdleChange = 0.1f;
constexpr float kBlendRate = 1.0f / 12.0f, kFlinchBlendRate = 0.25f;
constexpr int32_t kLightingPeople = 2, kLightingDefault = 0;
constexpr uint32_t kPeopleDrawFlags = 16;
constexpr uint8_t kTalkingAction = 2;        // player actions above this one are on the move
constexpr uint16_t kPlayerTalkHeld = 0x800;  // the player's talk bit
constexpr uint16_t kPlayerAttacking = 0x400; // the player's attack bit
constexpr uint32_t kPlayerCollisionKind = 0;
constexpr int32_t kEnglish = 1;

// The fallback stage hints of the city's hint actors: hints 0-11 all apply.
const StageHintPage kFallbackPages[] = {{"Ask around town: someone will know the way.", 0}, {nullptr, 0}};
const HintEntry kFallbackEntries[12] = {
    {nullptr, kFallbackPages}, {nullptr, kFallbackPages}, {nullptr, kFallbackPages},
    {nullptr, kFallbackPages}, {nullptr, kFallbackPages}, {nullptr, kFallbackPages},
    {nullptr, kFallbackPages}, {nullptr, kFallbackPages}, {nullptr, kFallbackPages},
    {nullptr, kFallbackPages}, {nullptr, kFallbackPages}, {nullptr, kFallbackPages}};
const HintTable kFallbackTable = {kFallbackEntries, 12};

// Character letters by character id (none for 1 and 4) and language letters by text language.
constexpr char kCharacterLetters[8] = {'s', 's', 'm', 'k', 's', 'a', 'e', 'b'};
constexpr char kLanguageLetters[5] = {'j', 'e', 'f', 's', 'g'};

FieldMessageTable g_messages;
bool g_haveMessages = false;
Task* g_manager = nullptr;

// The result stays below 1 as long as rand() returns at most 32767, which keeps the indexes cut
// from it below their count.
float Random01() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

// The cast drops the fraction: 0.5 gives 1.5 and so idle 1, 0.9 gives 2.7 and so idle 2.
int32_t RandomIdle() {
    return static_cast<int32_t>(Random01() * 3.0f);
}

// Frames count from 0, so a motion of 30 frames ends at 29. A null motion ends at 0, and its first
// forward step already counts as past the end.
float LastFrame(const MOTION* motion) {
    return motion != nullptr ? static_cast<float>(motion->frameCount) - 1.0f : 0.0f;
}

// A motion number outside 0-6 falls back to slot 0, so the array is not read out of bounds.
const MotionSpeed& Slot(const PeopleState* st, int32_t motion) {
    return st->kind->motions[motion >= 0 && motion < 7 ? motion : 0];
}

// PeopleSetupFor stores the variant's address in the state, so a variant must outlive its people.
// Here idles are motions 0-2 and talks are 3 and 4.
const PeopleVariant kCityVariant = {CityPeopleModels,
                                    kPeopleModels,
                                    CityPeopleMotions,
                                    6,
                                    kPeopleIdle2 + 1,
                                    kPeopleTalk0,
                                    2,
                                    kPeopleWalk,
                                    kPeopleFlinch,
                                    WalkerWalkMotion,
                                    QMPlacedMessageCount};

int32_t AlwaysTalk(Task*) {
    return 1;
}

// Starts a blend to `next` from the current frame (less `back`) at `rate`.
void Blend(TaskWork* w, PeopleState* st, int32_t next, float back, float rate) {
    // `back` undoes an advance that has just passed the end: at frame 29.25 with speed 0.5 the
    // blend starts from 28.75. If `next` is already the current motion there is no blend, and
    // frame 0 just restarts it.
    st->blendStart = w->user1.f - back;
    st->blendRate = rate;
    st->next = next;
    w->user1.f = 0.0f;
}

int32_t MessageNumber(const TaskWork* w) {
    return static_cast<int32_t>(w->scale.z);
}

// A player's attack hit the person this frame.
bool HitByAttack(const TaskWork* w) {
    const CollisionInfo* c = w->collision;
    if (c == nullptr || (c->flags & CollisionHitNow) == 0) return false;
    for (const CollisionHit& h : c->hits) {
        if (h.partnerShape == kCollisionFreeEntry || h.partner == nullptr) continue;
        // Both tests are needed: a player who merely touches the person has the right kind but no
        // attack bit.
        const CollisionInfo* p = h.partner->collision;
        if (p != nullptr && p->kind == kPlayerCollisionKind && (h.partner->flags & kPlayerAttacking) != 0)
            return true;
    }
    return false;
}

// The manager keeps its walker group task in user0.p; the group is a level-3 task of its own, so it is
// destroyed on its own turn rather than freed from here.
Task*& GroupOf(Task* manager) {
    return reinterpret_cast<Task*&>(manager->work->user0.p);
}

// Clearing the pointer keeps a later drop, such as the one in the manager's destructor, from
// destroying the same group again.
void DropGroup(Task* manager) {
    if (GroupOf(manager) != nullptr) DestroyTask(GroupOf(manager));
    GroupOf(manager) = nullptr;
}

void ManagerDestructor(Task* task) {
    DropGroup(task);
    // The comparison matters when a new manager has already been stored: the old one's destructor
    // must not wipe the new pointer.
    if (g_manager == task) g_manager = nullptr;
}

// The area is the low byte of act, so act 0x0102 is area 2. It is recorded before the load, so a
// load that returns null is not repeated until the area changes.
void LoadAreaGroup(Task* manager) {
    const int32_t area = GetGameState().act & 0xFF;
    manager->work->userWord = static_cast<int16_t>(area);
    GroupOf(manager) = WalkerGroupLoad(area);
}

// The people manager: on an area change the old area's walkers give way to the new area's.
void ManagerExec(Task* task) {
    if ((GetGameState().act & 0xFF) == task->work->userWord) return;
    DropGroup(task);
    LoadAreaGroup(task);
}

} // namespace

PeopleState* GetPeopleState(const Task* task) {
    return task != nullptr && task->work != nullptr ? static_cast<PeopleState*>(task->work->user0.p)
                                                    : nullptr;
}

// Character 2 with language 0 gives "qm_mes_m_j.bin", 14 characters and the terminator, which fits
// the 16 bytes. The last-story letter wins over the character's.
void QMPeopleMessageFileName(int32_t character, int32_t language, bool lastStory, char* out) {
    const char c = lastStory ? 'l' : kCharacterLetters[character >= 0 && character < 8 ? character : 0];
    const char l = kLanguageLetters[language >= 0 && language < 5 ? language : kEnglish];
    std::snprintf(out, 16, "qm_mes_%c_%c.bin", c, l);
}

int32_t QMLoadFieldMessages() {
    // The installed table lies inside g_messages, so it is taken out before the parse writes
    // there. Every early return below then leaves no table and a placed count of 0.
    SetFieldHintTable(nullptr);
    g_haveMessages = false;
    char name[16];
    QMPeopleMessageFileName(GetCurrentCharacter(), GetScreenSettings().language,
                            GetEventFlag(kStoryFlagLastStory) != 0, name);
    const uint32_t size = GetSystemFileSize(name);
    // The size is checked before reading, so a file larger than the buffer is refused and not cut
    // short.
    if (size == 0 || size > kHubFieldBufferSize || HubFieldBuffer == nullptr) {
        // A file that is there but cannot be opened has been named by the file layer.
        if (size != 0 || HubFieldBuffer == nullptr || !SystemFileRefusalSaid(name))
            DebugPrintf("QMPeopleSetup: %s missing or larger than the field buffer; no messages\n", name);
        return -1;
    }
    uint32_t read = 0;
    if (ReadSystemFile(name, HubFieldBuffer, kHubFieldBufferSize, &read) != 0 ||
        !QMFieldMessageParse(HubFieldBuffer, read, &g_messages))
        return -1;
    g_haveMessages = true;
    SetFieldHintTable(&g_messages.hints);
    return g_messages.placed;
}

int32_t QMPlacedMessageCount() {
    return g_haveMessages ? g_messages.placed : 0;
}

void QMPeopleSetup() {
    // Fallback and messages come before the manager, because LoadAreaGroup makes the walkers at
    // once and a person's set-up fails without its hint.
    SetStageHintFallback(&kFallbackTable);
    QMLoadFieldMessages();
    if (g_manager != nullptr) DestroyTask(g_manager);
    g_manager = CreateTask(kTaskFlagTaskWork, kManagerLevel, ManagerExec);
    QMFieldEventStart();
    if (g_manager == nullptr) return;
    KeepTaskPointer(&g_manager);
    g_manager->destructor = ManagerDestructor;
    LoadAreaGroup(g_manager);
}

Task* QMPeopleManagerGroup() {
    return g_manager != nullptr ? GroupOf(g_manager) : nullptr;
}

const PeopleVariant& CityPeopleVariant() {
    return kCityVariant;
}

// With three idles 0.7 gives 2.1 and so motion 2. A field with a single idle takes no number from
// the generator.
int32_t PeopleRandomIdle(const PeopleState* st) {
    return st->variant->idles > 1 ? static_cast<int32_t>(Random01() * static_cast<float>(st->variant->idles))
                                  : 0;
}

bool PeopleIsTalk(const PeopleState* st, int32_t motion) {
    return motion >= st->variant->talk && motion < st->variant->talk + st->variant->talks;
}

bool PeoplePlace(Task* task, const PeopleVariant& variant, int32_t firstMotion) {
    TaskWork* w = task->work;
    const int32_t message = MessageNumber(w);
    // The sign is tested on the float, because the cast drops the fraction and would turn -0.5
    // into the valid message 0.
    if (w->scale.z < 0.0f || message >= variant.placedCount()) return false;
    if (PeopleSetupFor(task, variant, firstMotion) == 0) return false;
    // The shape comes from the state, so the collision can only be made after the set-up has
    // succeeded. A failed set-up returns earlier and leaves the loader in place for another try.
    CreateCollision(task, &GetPeopleState(task)->kind->shape, 1, kPlacedCollisionKind);
    GetPeopleState(task)->preStep = AlwaysTalk;
    task->destructor = PeopleDestructor;
    return true;
}

void PeopleLoad(Task* task) {
    // PeoplePlace makes the same check, but RandomIdle is evaluated before that call. Without the
    // test here a person with an unusable number would draw from the generator every frame.
    if (task->work->scale.z < 0.0f || MessageNumber(task->work) >= QMPlacedMessageCount()) return;
    PeoplePlace(task, kCityVariant, RandomIdle());
}

int32_t PeopleSetup(Task* task, int32_t firstMotion) {
    return PeopleSetupFor(task, kCityVariant, firstMotion);
}

int32_t PeopleSetupFor(Task* task, const PeopleVariant& variant, int32_t firstMotion) {
    TaskWork* w = task->work;
    auto* st = static_cast<PeopleState*>(GameCalloc(1, sizeof(PeopleState)));
    auto* hint = static_cast<HintRecord*>(GameCalloc(1, sizeof(HintRecord)));
    // Nothing in the task has changed yet when this fails, so the model index in angle.x is still
    // there for the next try.
    if (st == nullptr || hint == nullptr || FindFieldHint(MessageNumber(w), hint) == 0) {
        GameFree(st);
        GameFree(hint);
        return 0;
    }
    // An index outside the model list takes model 0. The value has to be read before angle.x
    // becomes -1 below.
    const int32_t model = w->angle.x >= 0 && w->angle.x < variant.modelCount ? w->angle.x : 0;
    st->variant = &variant;
    st->model = &variant.models[model];
    st->kind =
        &variant
             .kinds[st->model->bodyKind < static_cast<uint32_t>(variant.kindCount) ? st->model->bodyKind : 0];
    // The range is a squared distance, so a layout that wants 500 units gives 250000. Anything
    // below 0.01 counts as not given.
    if (w->scale.x < kMinRange) w->scale.x = kPeopleDefaultRange;
    w->user1.f = 0.0f;
    w->angle.x = -1;
    st->current = st->next = firstMotion;
    st->hint = hint;
    st->animate = 1;
    st->preStep = AlwaysTalk;
    w->user0.p = st;
    // The talk point gets userByte as its flag, which PeopleTalk reads as the request to talk. The
    // reach grows with the body: a shape size of 5 gives 25.
    RegisterTalkPoint(task, &w->position, &w->angle.y, &w->userByte, TalkPointLevel | TalkPointFacing,
                      st->kind->shape.a + kTalkReach);
    task->exec = PeopleExec;
    task->display = PeopleDraw;
    return 1;
}

// The frame that first sees an event does no step; it only hands over to PeopleEventWait.
void PeopleExec(Task* task) {
    if (EV_IsPlaying() != 0) {
        task->exec = PeopleEventWait;
        return;
    }
    PeopleStep(task);
}

void PeopleEventWait(Task* task) {
    if (EV_IsPlaying() != 0) {
        if (GetEventFlag(kStoryFlagPeopleMove) != 0) PeopleStep(task);
        return;
    }
    // The story may have moved on during the event, so the message is looked up again and a person
    // without one is removed. The probe is a local record, which leaves the person's own hint
    // untouched.
    HintRecord probe{};
    if (FindFieldHint(MessageNumber(task->work), &probe) == 0) {
        DestroyTask(task);
        return;
    }
    task->exec = PeopleExec;
}

// The order counts: the motion handlers and the draw use the distance measured here, and a motion
// chosen by PeopleTalk starts blending in the same step.
void PeopleStep(Task* task) {
    TaskWork* w = task->work;
    PeopleState* st = GetPeopleState(task);
    if (st == nullptr) return;
    VECTOR at{};
    // Height is ignored: 30 and 40 units apart on x and z give 2500. If no player position is
    // available, the last distance stays in force.
    if (GetPlayerHistory(0, 0, &at, nullptr) != 0) {
        const float dx = at.x - w->position.x, dz = at.z - w->position.z;
        w->scale.y = dx * dx + dz * dz;
    }
    if (st->preStep == nullptr || st->preStep(task) != 0) PeopleTalk(task);
    // The motion handlers run only outside a blend, since they treat user1.f as a frame.
    if (st->current == st->next) {
        const PeopleVariant& v = *st->variant;
        int32_t shown = 1;
        if (PeopleIsTalk(st, st->current))
            shown = PeopleTalkMotion(task);
        else if (st->current == v.walk)
            shown = v.walkMotion != nullptr ? v.walkMotion(task) : 1;
        else if (st->current == v.flinch)
            shown = PeopleFlinchMotion(task);
        else
            shown = PeopleIdleMotion(task);
        if (shown == 0) return;
    } else {
        // At rate 0.25 the steps are 0.25, 0.5, 0.75 and 1.0. The test is strict, so 1.0 is still
        // drawn and the fifth step switches to the new motion at frame 0.
        w->user1.f += st->blendRate;
        if (w->user1.f > 1.0f) {
            w->user1.f = 0.0f;
            st->current = st->next;
        }
    }
    PeopleDraw(task);
    RegisterCollision(w);
}

void PeopleTalk(Task* task) {
    TaskWork* w = task->work;
    PeopleState* st = GetPeopleState(task);
    // While a flinch is playing or being blended in, further hits and talk requests are passed
    // over.
    if (st->next == st->variant->flinch) return;
    if (HitByAttack(w)) {
        if (!PeopleIsTalk(st, st->next)) EndCurrentTalk();
        // Keeping `next` and not `current` returns the person to the motion it was heading for. A
        // talk cut short by a hit therefore resumes and still waits for its message to end.
        st->back = st->next;
        Blend(w, st, st->variant->flinch, 0.0f, kFlinchBlendRate);
        return;
    }
    // A player in an action above 2 without the talk bit cannot open a talk, because the step ends
    // before userByte is read.
    const TaskWork* player = PlayerTaskWorks[0];
    if (player != nullptr && player->mode > kTalkingAction && (player->flags & kPlayerTalkHeld) == 0) {
        EndCurrentTalk();
        return;
    }
    if (w->userByte == 0) return;
    const int32_t talk = st->variant->talks > 1 ? st->variant->talk + (host::rand() & 1) : st->variant->talk;
    Blend(w, st, talk, 0.0f, kBlendRate);
    HintRecord fresh{};
    // The story can change the message between talks, so the record is refreshed here. If the
    // lookup fails, the previous record is shown.
    if (FindFieldHint(MessageNumber(w), &fresh) != 0) *st->hint = fresh;
    // PeopleTalkMotion ends the talk when it finds mode at 0, so the busy byte has to be set
    // before that motion runs.
    SetMessageBusyFlag(&w->mode);
    ShowFieldHint(st->hint);
    const VECTOR look{w->position.x, w->position.y + st->kind->lookHeight, w->position.z};
    SetPlayerLookAtPoint(0, &look);
    // The request is used up here; left set, it would start the talk again on the next step.
    w->userByte = 0;
}

int32_t PeopleIdleMotion(Task* task) {
    TaskWork* w = task->work;
    PeopleState* st = GetPeopleState(task);
    const MotionSpeed& m = Slot(st, st->current);
    w->user1.f += m.speed;
    // Both sides are squares. With the default range a player 400 units away (160000) still sees
    // the person, one 420 away (176400) does not.
    if (w->scale.x < w->scale.y) return 0;
    // At 151 units the square is 22801, so the person stands in its rest pose while still within
    // range.
    st->animate = w->scale.y < kPeoplePosedWithin ? 1 : 0;
    if (w->user1.f > LastFrame(m.motion)) {
        // About one idle end in ten picks again, and the pick may be the same idle, which then
        // just starts over.
        if (Random01() < kIdleChange)
            Blend(w, st, PeopleRandomIdle(st), m.speed, kBlendRate);
        else
            w->user1.f = 0.0f;
    }
    return 1;
}

int32_t PeopleTalkMotion(Task* task) {
    TaskWork* w = task->work;
    PeopleState* st = GetPeopleState(task);
    const MotionSpeed& m = Slot(st, st->current);
    w->user1.f += m.speed;
    // The motion loops until the message clears the busy byte, so the talk lasts as long as its
    // text and not a fixed number of frames.
    if (PeopleIsTalk(st, st->next) && w->mode == 0) {
        EndCurrentTalk();
        ClearPlayerLookAt(0);
        Blend(w, st, PeopleRandomIdle(st), 0.0f, kBlendRate);
        return 1;
    }
    if (w->user1.f > LastFrame(m.motion)) w->user1.f = 0.0f;
    return 1;
}

int32_t PeopleFlinchMotion(Task* task) {
    TaskWork* w = task->work;
    PeopleState* st = GetPeopleState(task);
    const MotionSpeed& m = Slot(st, st->current);
    w->user1.f += m.speed;
    // A flinch plays once. Passing the advance as `back` starts the return blend from the frame
    // before the overrun.
    if (w->user1.f > LastFrame(m.motion)) Blend(w, st, st->back, m.speed, kBlendRate);
    return 1;
}

void PeopleDraw(Task* task) {
    if (DrawsSkipped()) return;
    TaskWork* w = task->work;
    const PeopleState* st = GetPeopleState(task);
    if (st == nullptr || IsSphereVisible(&w->position, kViewRadius) == 0) return;
    if (EV_IsPlaying() != 0 && GetEventFlag(kStoryFlagPeopleMove) == 0) return;
    // The range is tested again because blends, talks, flinches and the display callback get here
    // without the idle handler's test.
    if (w->scale.x < w->scale.y) return;
    OBJECT* object = st->model->object;
    if (object == nullptr) return;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    // The shadow is drawn before the height offset and the turn, so it lies at the placed position
    // and not at the model's raised origin.
    DrawDiscShadow(st->kind->shape.a);
    hxTranslate(nullptr, 0.0f, st->kind->heightOffset, 0.0f);
    hxRotateY(nullptr, w->angle.y);
    SetupLighting(kLightingPeople);
    const uint32_t saved = hxGetControlFlags();
    hxSetControlFlags(kPeopleDrawFlags);
    constexpr float kWhite[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    SetMaterialColor(kWhite);
    if (st->model->texList != nullptr) SetTexList(st->model->texList);
    if (st->animate == 0) {
        DrawObjectClip(object, 1.0f);
    } else if (st->current == st->next) {
        DrawMotion(object, Slot(st, st->current).motion, w->user1.f);
    } else {
        // The blend leads to frame 0 of the next motion, the same frame PeopleStep sets when it
        // ends, so the pose does not jump.
        MotionLink link{Slot(st, st->current).motion, Slot(st, st->next).motion, st->blendStart, 0.0f};
        DrawObjectMotionLink(object, &link, w->user1.f);
    }
    ResetMaterialColor();
    hxSetControlFlags(saved);
    SetupLighting(kLightingDefault);
    hxPopMatrix1();
}

void PeopleRelease(Task* task) {
    TaskWork* w = task->work;
    PeopleState* st = GetPeopleState(task);
    ClearMessageBusyFlag(&w->mode);
    UnregisterTalkPoint(task);
    // The hint is reached through the state and so is freed first. Clearing user0.p afterwards
    // makes GetPeopleState return null, and a late step or draw then does nothing.
    if (st != nullptr) GameFree(st->hint);
    GameFree(st);
    w->user0.p = nullptr;
}

void PeopleDestructor(Task* task) {
    PeopleRelease(task);
}
