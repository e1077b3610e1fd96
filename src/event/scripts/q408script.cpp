/*
 * Turns the short names that scripts use (owner letters, labels, table entries, EndAct values,
 * line numbers) into actions, texture lists and text, and passes actions on to the event queue.
 * Apart from SetCastEntry, which does both steps itself, each Set function clears the entity's
 * queue and calls its Queue partner, which looks up the action and its matching texture list. The
 * camera helpers work out angles from an eye point and a target, and the word helpers reach a task
 * through its handle. Nothing here keeps changing state of its own; callers own the entities and
 * handles.
 */
#include "event/scripts/q408script.h"

#include "collision/camerastate.h"
#include "content/modules.h"
#include "content/q408eventart.h"
#include "content/q408eventtext.h"
#include "content/storyendart.h"
#include "content/storyendtext.h"
#include "event/event.h"
#include "orv/AppMain.h"
#include "task.h"

#include <cmath>
#include <cstring>

namespace {

// Gives null for a missing table, a negative n or an n past the end: with 12 entries, 11 is the
// last valid one and 12 gives null. Callers pass that null on to EV_QueueAction.
ACTION* TableAction(int32_t n) {
    void* table = GetModuleContent("chrmodels", "___Q408_ACTIONS");
    const int32_t count = GetModuleContentCount("chrmodels", "___Q408_ACTIONS");
    return table != nullptr && n >= 0 && n < count ? static_cast<ACTION**>(table)[n] : nullptr;
}

// G and H share one list. A letter without a case gets Q408's own list, and 'Q' itself relies on
// this, so an unknown letter raises no error but draws with Q408's textures.
TEXLIST* ListOf(char owner) {
    switch (owner) {
    case 'G':
    case 'H':
        return Q408EventList(kQ408ListGrauvik);
    case 'P':
        return Q408EventList(kQ408ListQ407Body);
    case 'R':
        return Q408EventList(kQ408ListQ409Body);
    case 'S':
        return Q408EventList(kQ408ListQ410Body);
    case 'T':
        return Q408EventList(kQ408ListQ411Body);
    case 'F':
        return Q408EventList(kQ408ListFrogKaeru);
    case 'K':
        return Q408EventList(kQ408ListFrog);
    case 'L':
        return GetLinkedTexList("LIRRA");
    case 'O':
        return Q408EventList(kQ408ListOanu);
    case 'W':
        return Q408EventList(kQ408ListBird1);
    case 'V':
        return Q408EventList(kQ408ListBird2);
    default:
        return GetLinkedTexList("Q408");
    }
}

// Takes the name and the list from the same index, so the two halves of an entry cannot drift
// apart.
#define Q408_LIST(n)                                                                                         \
    { Q408EventListName(n), Q408EventList(n) }
// Each table must end with the null pair, since no length is passed along with it.
const EventTexlistEntry kNone[] = {{nullptr, nullptr}};
const EventTexlistEntry kGrauvik[] = {Q408_LIST(kQ408ListGrauvik), {nullptr, nullptr}};
const EventTexlistEntry kQ407[] = {
    Q408_LIST(kQ408ListQ407Body), Q408_LIST(kQ408ListQ407Jet), {nullptr, nullptr}};
const EventTexlistEntry kFortress[] = {
    Q408_LIST(kQ408ListFrog),     Q408_LIST(kQ408ListGrauvik),  Q408_LIST(kQ408ListQ409Body),
    Q408_LIST(kQ408ListQ410Body), Q408_LIST(kQ408ListQ411Body), Q408_LIST(kQ408ListSpotlight),
    {nullptr, nullptr},
};
const EventTexlistEntry kFactory[] = {Q408_LIST(kQ408ListFactory), {nullptr, nullptr}};
const EventTexlistEntry kLirra[] = {
    Q408_LIST(kQ408ListBird1), Q408_LIST(kQ408ListBird2), Q408_LIST(kQ408ListLirra), {nullptr, nullptr}};
const EventTexlistEntry kHall[] = {
    Q408_LIST(kQ408ListFrog),     Q408_LIST(kQ408ListFrog1),       Q408_LIST(kQ408ListFrog2),
    Q408_LIST(kQ408ListFrog3),    Q408_LIST(kQ408ListCaptureBeam), Q408_LIST(kQ408ListQ409Body),
    Q408_LIST(kQ408ListQ410Body), Q408_LIST(kQ408ListQ411Body),    Q408_LIST(kQ408ListGrauvik),
    {nullptr, nullptr},
};
const EventTexlistEntry kPond[] = {Q408_LIST(kQ408ListRipple), Q408_LIST(kQ408ListOanu), {nullptr, nullptr}};
const EventTexlistEntry kKaeru[] = {Q408_LIST(kQ408ListFrogKaeru), {nullptr, nullptr}};
#undef Q408_LIST

} // namespace

// Never returns null: an event without a case, such as 0x0B1, gets kNone, which holds only the end
// mark.
const EventTexlistEntry* Q408Texlists(int32_t event) {
    switch (event) {
    case 0x0B0:
    case 0x0B2:
    case 0x0B3:
        return kGrauvik;
    case 0x0B4:
    case 0x0B5:
        return kQ407;
    case 0x0B7:
        return kFortress;
    case 0x0B8:
        return kKaeru;
    case 0x0BA:
        return kPond;
    case 0x0BB:
        return kHall;
    case 0x0BD:
        return kFactory;
    case 0x0BF:
        return kLirra;
    default:
        return kNone;
    }
}

// The emitter's angle fields hold its rate here, not a rotation, and both get the same number.
void SmokeRate(Task* emitter, int32_t n) {
    if (emitter == nullptr || emitter->work == nullptr) return;
    emitter->work->angle.x = n;
    emitter->work->angle.y = n;
}

// The line count decides the source: an event with no lines in the Q408 text is looked up in the
// story end text instead. The language is read on each call, so a change shows from the next line
// fetched.
const char* Q408Line(int32_t event, int32_t k) {
    // His last scenes keep their lines apart.
    if (GetQ408EventLineCount(event) == 0) return StoryEndLine(event, GetScreenSettings().language, k);
    return GetQ408EventLine(event, GetScreenSettings().language, k);
}

void SetAct(Task* entity, char owner, int32_t label, float speed, uint32_t mode, int32_t link) {
    EV_ClearActions(entity);
    QueueAct(entity, owner, label, speed, mode, link);
}

// The letter is used twice, for the action and for the textures, so the two stay matched.
void QueueAct(Task* entity, char owner, int32_t label, float speed, uint32_t mode, int32_t link) {
    EV_QueueAction(entity, GetQ408EventAction(owner, label), ListOf(owner), speed, mode, link);
}

void SetEntry(Task* entity, int32_t n, float speed, uint32_t mode, int32_t link) {
    EV_ClearActions(entity);
    QueueEntry(entity, n, speed, mode, link);
}

void QueueEntry(Task* entity, int32_t n, float speed, uint32_t mode, int32_t link) {
    EV_QueueAction(entity, TableAction(n), ListOf('Q'), speed, mode, link);
}

// Each <= names the last value of a group, so the result depends on the declaration order of
// EndAct. A new value must be declared inside its group; one added after kWingP30 would draw with
// the Bird1 list.
static TEXLIST* EndListOf(EndAct a) {
    if (a <= EndAct::kQ2) return ListOf('Q');
    if (a <= EndAct::kT60) return &StoryEndLists[kEndListTorvo];
    if (a <= EndAct::kK32) return &StoryEndLists[kEndListKipo];
    if (a <= EndAct::kL32d) return &StoryEndLists[kEndListLirra];
    if (a <= EndAct::kP90) return &StoryEndLists[kEndListWreck];
    if (a <= EndAct::kWingT30) return &StoryEndLists[kEndListWingT];
    if (a == EndAct::kWingP30) return &StoryEndLists[kEndListWingP];
    return &StoryEndLists[kEndListBird1];
}

void SetEndAct(Task* entity, EndAct a, float speed, uint32_t mode, int32_t link) {
    EV_ClearActions(entity);
    QueueEndAct(entity, a, speed, mode, link);
}

void QueueEndAct(Task* entity, EndAct a, float speed, uint32_t mode, int32_t link) {
    EV_QueueAction(entity, GetEndAction(a), EndListOf(a), speed, mode, link);
}

// The table name selects both the actions and the textures. Lirra's list is the default for any
// name other than Torvo's or Kipo's, so another character's table needs its own test here. The
// name must not be null, because strcmp reads it.
void SetCastEntry(Task* entity, const char* table, int32_t n, float speed, uint32_t mode, int32_t link) {
    void* actions = GetModuleContent("chrmodels", table);
    const int32_t count = GetModuleContentCount("chrmodels", table);
    ACTION* action = actions != nullptr && n >= 0 && n < count ? static_cast<ACTION**>(actions)[n] : nullptr;
    TEXLIST* list = &StoryEndLists[kEndListLirra];
    if (std::strcmp(table, "___TORVO_ACTIONS") == 0) list = &StoryEndLists[kEndListTorvo];
    if (std::strcmp(table, "___KIPO_ACTIONS") == 0) list = &StoryEndLists[kEndListKipo];
    EV_ClearActions(entity);
    EV_QueueAction(entity, action, list, speed, mode, link);
}

void Place(Task* entity, float x, float y, float z, int32_t angleY) {
    EV_SetPosition(entity, x, y, z);
    EV_SetAngle(entity, 0, angleY, 0);
}

// Move and turn get the same easing and frame count, so that they run together; roll is set to 0.
void CameraTo(int32_t easing, int32_t frames, float x, float y, float z, int32_t ax, int32_t ay) {
    EV_CameraMove(easing, frames, x, y, z);
    EV_CameraTurn(easing, frames, ax, ay, 0);
}

void Cut(float x, float y, float z, int32_t ax, int32_t ay) {
    CameraTo(0, 0, x, y, z, ax, ay);
}

// The target's position is read once, so the camera does not follow it afterwards. Without a
// target only the move is made and no turn is ordered.
void CameraLook(int32_t easing, int32_t frames, float x, float y, float z, Task* target) {
    if (target == nullptr || target->work == nullptr) {
        EV_CameraMove(easing, frames, x, y, z);
        return;
    }
    const VECTOR& t = target->work->position;
    // Differences run from target to eye. For an eye at (30, 20, 40) and a target at (0, 10, 0), a
    // is 30, b is 40 and h is 50; the x angle comes from (-10, 50) and the y angle from (30, 40).
    const float a = x - t.x, b = z - t.z;
    const float h = std::sqrt(a * a + b * b);
    EV_CameraMove(easing, frames, x, y, z);
    EV_CameraTurn(easing, frames, CameraAtan2(t.y - y, h), CameraAtan2(a, b), 0);
}

// The same angles as CameraLook, but toward a fixed point and with a roll chosen by the caller.
void CameraAt(int32_t easing, int32_t frames, const VECTOR& eye, const VECTOR& at, int32_t roll) {
    const float a = eye.x - at.x, b = eye.z - at.z;
    const float h = std::sqrt(a * a + b * b);
    EV_CameraMove(easing, frames, eye.x, eye.y, eye.z);
    EV_CameraTurn(easing, frames, CameraAtan2(at.y - eye.y, h), CameraAtan2(a, b), roll);
}

// A missing entity gives the origin, which the caller cannot tell from an entity really standing
// there.
VECTOR Where(const Task* entity) {
    return entity != nullptr && entity->work != nullptr ? entity->work->position : VECTOR{0.0f, 0.0f, 0.0f};
}

VECTOR Offset(const VECTOR& at, float x, float y, float z) {
    return VECTOR{at.x + x, at.y + y, at.z + z};
}

// Destroys the task only if the handle still leads to one, and empties the handle either way, so
// it can be reused.
void KillWord(TaskHandle& word) {
    if (Task* task = TaskFromHandle(word)) DestroyTask(task);
    word = TaskHandle{};
}

// The result can be null once the word is gone, so check it before use, as KillWord does.
Task* WordTask(const TaskHandle& word) {
    return TaskFromHandle(word);
}
