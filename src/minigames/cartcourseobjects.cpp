/*
 * Runs the objects placed along the cart courses: launch panels that throw whatever touches them,
 * a blinking sign and turning scenery. Each Exec routine is a task's per-frame step and keeps its
 * state in the TaskWork, where a mode byte of 0 triggers one-time setup. Designers tune objects
 * through the scale fields, which hold launch speed, jump rate or degrees of turn rather than
 * size. A panel draws, scrolls its arrow, reads its contact, launches through DashCart and then
 * registers its collision again. Models and textures come from the shared GetCartArt record.
 */
#include "minigames/cartcourseobjects.h"

#include "Advertise/gamestatus.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/cartcourse.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "music.h"
#include "objects/airitembox.h"
#include "objects/cartride.h"
#include "objects/objectmath.h"
#include "player/playertables.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Written here only when a voice really plays. Because it starts at 0, a jump within frames 0 to
// 10 stays silent.
uint32_t LastJumpVoiceTime = 0;

namespace {

// kDrawOnly keeps the panel visible but stops its scroll, launches and collision registration.
// Values above it make the panel delete itself.
enum class PanelMode : uint8_t { kStart, kActive, kDrawOnly };
enum class SceneryMode : uint8_t { kStart, kActive };

// 3010 units squared.
constexpr float kRangeOutSq = 9060100.0f;
constexpr float kDefaultDashSpeed = 10.0f;
constexpr float kDefaultJumpRate = 0.7f;
constexpr float kMinParameter = 0.1f;
// Angles count 65536 to the full turn, so this is 180 degrees.
constexpr int32_t kHalfTurn = 0x8000;
constexpr int32_t kDashSound = 738;
constexpr uint32_t kVoiceGap = 10;

// The panel's record (fourth work record, game heap).
struct PanelWork {
    uint32_t reserved;
    float scroll;
};
PanelWork* g_dashPanel = nullptr; // the panels of a kind share one scroll: the last one run drives it
PanelWork* g_jumpPanel = nullptr;

// Level 35 counts in every act, level 3 only in act 0.
bool ActsHere() {
    const GameStateWords& gs = GetGameState();
    return gs.level == 35 || (gs.level == 3 && gs.act == 0);
}

// Valid only after StartPanel has succeeded, since that is what stores the record in words[0].
PanelWork* PanelOf(Task* t) {
    return t->work4 != nullptr ? static_cast<PanelWork*>(t->work4->words[0].p) : nullptr;
}

void DrawAt(const TaskWork* w, const OBJECT* object) {
    hxPushCurrentMatrix();
    // The translation comes before the turns so that the model rotates about its own position. The
    // Z, X, Y order is part of the result: changing it would tilt objects that have more than one
    // angle set.
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.z) hxRotateZ(nullptr, w->angle.z);
    if (w->angle.x) hxRotateX(nullptr, w->angle.x);
    if (w->angle.y) hxRotateY(nullptr, w->angle.y);
    DrawObject(object);
    hxPopMatrix(1);
}

void DisplayPanel(Task* task, const OBJECT* object) {
    if (DrawsSkipped()) return;
    SetTexList(GetCartArt().texList);
    DrawAt(task->work, object);
}
void DisplayDash(Task* task) {
    DisplayPanel(task, GetCartArt().dashPanel);
}
void DisplayJump(Task* task) {
    DisplayPanel(task, GetCartArt().jumpPanel);
}

// The arrow mesh's four texture coordinates follow the shared scroll (when the mesh has them).
void ScrollArrow(const OBJECT* panel, float scroll) {
    // The coordinates belong to the shared mesh, not to one panel, so panels of the same kind
    // overwrite each other's values.
    if (panel == nullptr || panel->model == nullptr || panel->model->meshsetCount == 0) return;
    MESHSET_UV* uvs = panel->model->meshsets[0].uvs;
    if (uvs == nullptr) return;
    constexpr float kOffsets[4] = {-510.0f, -510.0f, 255.0f, 255.0f};
    // At scroll 40 the first two corners get -470 and the last two 295. The span stays 765
    // whatever the scroll, so the texture slides without stretching.
    for (int i = 0; i < 4; ++i)
        uvs[i].v = int16_t(scroll + kOffsets[i]);
}

float AdvanceScroll(PanelWork* p, float speed) {
    // A speed of 10 adds 40 per call: 240 becomes 280 and wraps to 24. One subtraction is enough
    // for speeds up to 64, where a step is 256.
    p->scroll += 4.0f * (speed < kMinParameter ? 40.0f : speed);
    if (p->scroll > 256.0f) p->scroll -= 256.0f;
    return p->scroll;
}

Task* ContactTask(const TaskWork* w) {
    const CollisionInfo* c = w->collision;
    if (c == nullptr || (c->flags & CollisionHitNow) == 0) return nullptr;
    // The first hit with a live partner wins; later entries are ignored. Free entries are skipped
    // before their partner pointer is looked at.
    for (const CollisionHit& h : c->hits)
        if (h.partnerShape != kCollisionFreeEntry && h.partner != nullptr && h.partner->collision != nullptr)
            return h.partner->collision->owner;
    return nullptr;
}

// On false the task has already been handed to DeleteSetObject, so the caller must return without
// touching it again.
bool StartPanel(Task* task, const CollisionShape* shapes, int32_t count, TaskFunc display) {
    void* mem = GameCalloc(1, sizeof(PanelWork));
    if (mem == nullptr || task->work4 == nullptr) {
        // Reached with memory in hand when the task has no fourth work record. The block has no
        // owner yet, so it is freed here.
        if (mem != nullptr) GameFree(mem);
        DeleteSetObject(task);
        return false;
    }
    task->work4->words[0].p = mem;
    task->destructor = TaskFreeWork4Data;
    CreateCollision(task, shapes, count, 4);
    task->display = display;
    task->work->mode = uint8_t(PanelMode::kActive);
    return true;
}

void JumpVoice() {
    // Indexed by character; 0 means no voice, as for characters 1 and 4.
    static constexpr int32_t kVoices[8] = {1839, 0, 1802, 1789, 0, 1732, 1769, 1764};
    const int32_t character = GetGameState().character;
    if (character < 0 || character >= 8 || kVoices[character] == 0) return;
    const uint32_t now = GetPlayFrames();
    // The difference is taken in 64 bits and made absolute, so a frame counter that has restarted
    // lower does not block the voice. With the last voice at 100, frame 110 is silent and 111
    // speaks.
    if (std::llabs(int64_t(now) - int64_t(LastJumpVoiceTime)) <= kVoiceGap) return;
    PlayVoice(kVoices[character]);
    LastJumpVoiceTime = now;
}

// Scenery -------------------------------------------------------------------------------------------------

void SceneryDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const OBJECT* object = static_cast<const OBJECT*>(task->work->user0.p);
    if (object == nullptr) return;
    SetTexList(GetCartArt().texList);
    DrawAt(task->work, object);
}

// The spinning and turning scenery: yaw += the per-frame turn (scale x or y degrees).
void SceneryExec(Task* task, const OBJECT* object, float turnDegrees) {
    TaskWork* w = task->work;
    if (!ActsHere()) return;
    if (CheckRangeOutDist(task, kRangeOutSq) != 0) return;
    if (w->mode == uint8_t(SceneryMode::kStart)) {
        w->user0.p = const_cast<OBJECT*>(object);
        // Converted once at setup, so later changes to the scale do not alter the turn. One degree
        // gives 182 units per frame.
        w->user1.i = int32_t(turnDegrees * 65536.0f / 360.0f);
        task->display = SceneryDisplay;
        w->mode = uint8_t(SceneryMode::kActive);
    }
    w->angle.y += w->user1.i;
    SceneryDisplay(task);
}

} // namespace

void CartDashPanelExec(Task* task) {
    TaskWork* w = task->work;
    if (CheckRangeOutDist(task, kRangeOutSq) != 0) return;
    if (w->mode == uint8_t(PanelMode::kStart)) {
        CollisionShape shape{};
        shape.form = ShapeCapsule;
        shape.push = 0xB0;
        shape.a = 17.0f;
        shape.b = 3.0f;
        if (!StartPanel(task, &shape, 1, DisplayDash)) return;
        if (w->scale.x < kMinParameter) w->scale.x = kDefaultDashSpeed;
    }
    if (w->mode >= 3) {
        DeleteSetObject(task);
        return;
    }
    DisplayDash(task);
    if (w->mode == uint8_t(PanelMode::kDrawOnly)) return;
    PanelWork* p = PanelOf(task);
    g_dashPanel = p;
    ScrollArrow(GetCartArt().dashPanel, AdvanceScroll(p, w->scale.x));
    if (Task* other = ContactTask(w)) {
        // The half turn sends the launch against the panel's own forward axis: with zero angles
        // and speed 10 the vector is (0, 0, -10).
        const VECTOR v =
            TurnByAngles({w->angle.x, w->angle.y + kHalfTurn, w->angle.z}, {0.0f, 0.0f, w->scale.x});
        DashCart(other, &v);
        PlaySE(kDashSound, nullptr, 1, 0);
        SetSEVolume(nullptr, -30);
    }
    // Contact is read before this call, so a launch answers hits recorded from an earlier
    // registration.
    RegisterCollision(w);
}

void CartJumpPanelExec(Task* task) {
    TaskWork* w = task->work;
    if (CheckRangeOutDist(task, kRangeOutSq) != 0) return;
    if (w->mode == uint8_t(PanelMode::kStart)) {
        struct Box {
            VECTOR centre, size;
        };
        static constexpr Box kBoxes[4] = {{{0.0f, 9.4f, 2.0f}, {35.0f, 5.7f, 16.0f}},
                                          {{0.0f, 19.6f, -9.6f}, {35.0f, 6.9f, 8.4f}},
                                          {{0.0f, 14.3f, -16.2f}, {38.0f, 8.9f, 3.6f}},
                                          {{0.0f, 7.2f, -2.6f}, {38.0f, 3.3f, 17.2f}}};
        CollisionShape shapes[4] = {};
        for (int i = 0; i < 4; ++i) {
            shapes[i].form = ShapeBox;
            shapes[i].push = 0x77;
            shapes[i].offset = kBoxes[i].centre;
            shapes[i].a = kBoxes[i].size.x;
            shapes[i].b = kBoxes[i].size.y;
            shapes[i].c = kBoxes[i].size.z;
        }
        if (!StartPanel(task, shapes, 4, DisplayJump)) return;
        if (w->scale.x < kMinParameter) w->scale.x = kDefaultDashSpeed;
        if (w->scale.y < kMinParameter) w->scale.y = kDefaultJumpRate;
    }
    if (w->mode >= 3) {
        DeleteSetObject(task);
        return;
    }
    DisplayJump(task);
    if (w->mode == uint8_t(PanelMode::kDrawOnly)) return;
    PanelWork* p = PanelOf(task);
    g_jumpPanel = p;
    ScrollArrow(GetCartArt().jumpPanel, AdvanceScroll(p, w->scale.x));
    Task* other = ContactTask(w);
    // Two or more recorded hits suppress the launch for this frame.
    if (other != nullptr && w->collision->hitCount <= 1) {
        const float speed = w->scale.x;
        // The rate is a share of the forward speed: the defaults 10 and 0.7 give 7 up and 10
        // along, a climb of about 35 degrees.
        const VECTOR v =
            TurnByAngles({w->angle.x, w->angle.y + kHalfTurn, w->angle.z}, {0.0f, w->scale.y * speed, speed});
        DashCart(other, &v);
        PlaySE(kDashSound, nullptr, 1, 0);
        SetSEVolume(nullptr, -30);
        // The voice needs player 1's own task as the contact; any other task is launched without
        // it.
        if (other == PlayerTasks[0]) JumpVoice();
    }
    RegisterCollision(w);
}

void CartArrowExec(Task* task) {
    TaskWork* w = task->work;
    if (!ActsHere()) return;
    if (CheckRangeOutDist(task, kRangeOutSq) != 0) return;
    // Wraps at 16 bits, giving a blink cycle of 256 frames. It advances even when drawing is
    // skipped, but stands still while the sign is out of range.
    w->userWord = int16_t(w->userWord + 256);
    if (DrawsSkipped()) return;
    // The cast to unsigned maps the wrapped counter to 0 to 65535 for the sine. At 49152 the sine
    // is -1 and the value is held at -0.8.
    const float alpha = std::max(hxSin(int32_t(uint16_t(w->userWord))), -0.8f);
    const float colour[4] = {alpha, 1.0f, 1.0f, 1.0f};
    constexpr float kWhite[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    SetTexList(GetCartArt().texList);
    SetMaterialColor(colour);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.z) hxRotateZ(nullptr, w->angle.z);
    if (w->angle.x) hxRotateX(nullptr, w->angle.x);
    if (w->angle.y) hxRotateY(nullptr, w->angle.y);
    LateDrawObject(GetCartArt().arrow, 4);
    DrawObjectSortedClip(GetCartArt().arrow, 0, 1.0f);
    hxPopMatrix(1);
    // The material colour is shared draw state, so white is put back or later draws would inherit
    // the blink.
    SetMaterialColor(kWhite);
}

void CartMeteorite1Exec(Task* task) {
    SceneryExec(task, GetCartArt().scenery[0], task->work->scale.x);
}
void CartMeteorite2Exec(Task* task) {
    SceneryExec(task, GetCartArt().scenery[1], task->work->scale.x);
}
void CartMeteorite3Exec(Task* task) {
    SceneryExec(task, GetCartArt().scenery[2], task->work->scale.x);
}
void CartPlanet1Exec(Task* task) {
    SceneryExec(task, GetCartArt().scenery[3], task->work->scale.x);
}
void CartPlanet2Exec(Task* task) {
    SceneryExec(task, GetCartArt().scenery[4], task->work->scale.x);
}
void CartPlanet3Exec(Task* task) {
    SceneryExec(task, GetCartArt().scenery[5], task->work->scale.x);
}
// A turn of 0 leaves the lamp at its placed yaw.
void CartLight1Exec(Task* task) {
    SceneryExec(task, GetCartArt().lamp, 0.0f);
}
// Takes its degrees per frame from scale.y, unlike the meteorites and planets, which use scale.x.
void CartLight2Exec(Task* task) {
    SceneryExec(task, GetCartArt().lamp, task->work->scale.y);
}
