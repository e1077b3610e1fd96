/*
 * Runs each small animal as a task whose work holds a state (free, carried, held, removed) and,
 * while free, a sub-state. al_animalexec calls the routine for the state, advances the motion,
 * registers collision and then calls the display. The routines change state through SetState, and
 * the next run acts on it. The free routine drives standing, walking, swimming and jumping from
 * shared counters in the work, while velocity and contact flags live in the separate move work. A
 * second task takes kinds from the item icon row and throws new animals out above player 1. Once
 * an animal is marked released, the display counts it down while it is out of view and finally
 * marks it removed.
 */
#include "garden/gardenanimals.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/hitquery.h"
#include "collision/objphysics.h"
#include "content/gardenobjects.h"
#include "gameheap.h"
#include "garden/gardendraw.h"
#include "garden/gardenmove.h"
#include "garden/gardenstage.h"
#include "garden/gardentask.h"
#include "garden/genes.h"
#include "garden/heldobjects.h"
#include "garden/items.h"
#include "garden/pomipath.h"
#include "garden/population.h"
#include "garden/texgroups.h"
#include "itemicons.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/trig.h"
#include "objects/spriteeffects.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "soundqueue.h"
#include "task.h"

#include <cmath>

namespace {

constexpr int32_t kAnimalLevel = 2;
constexpr uint32_t kCollisionKind = 5;
constexpr int32_t kPhysicsType = 4;
constexpr uint16_t kLiftable = 0x240;
// The bit is tested here and not written: al_animalfree waits for it to appear, al_animalcarried
// for it to go away.
constexpr uint16_t kCarried = 0x1000;
constexpr int32_t kVisibleFrames = 200;
constexpr int32_t kSparkleWhile = 197;
constexpr int32_t kReleaseEvery = 16;
constexpr float kReleaseHeight = 4.5f;
// Angles have 65536 units to a turn, so a twelfth of a turn is 5461.
constexpr int32_t kThirtyDegrees = 5461;
constexpr float kMaxSpeed = 0.15f;
constexpr float kStillSpeed = 0.05f;
// About 3 degrees a frame, so a turn lasting 30 frames covers about 90 degrees and one of 60 about
// 180.
constexpr int32_t kTurnStep = 546;
constexpr int32_t kVoiceEvery = 120;
constexpr int32_t kLawnCode = 1;
constexpr int32_t kSwimCode = 8;
constexpr int32_t kPondCode = 9;
constexpr uint32_t kTouchedDrawFlags = 9216;
constexpr int32_t kTouchKey = 150;
constexpr uint32_t kTexEntries = 4;

// Free routine sub-states.
enum : uint8_t {
    kSubStart = 0,
    kSubStand = 1,
    kSubWalk = 2,
    kSubSlow = 3,
    kSubWait = 4,
    kSubSwim = 5,
    kSubJump = 6,
    kSubFall = 7,
    kSubTurnLeft = 8,
    kSubTurnRight = 9,
};

// Sounds.
enum : int32_t {
    kSoundSplash = 1132,
    kSoundSwim = 631,
    kSoundDive = 632,
    kSoundJumpOut = 616,
};

// The head must stay the first member, because task->work points at it and Work gets the whole
// record back from that pointer. The zeroed allocation already means free, kSubStart and not
// released.
struct AnimalWork {
    TaskWork head;
    uint8_t state;
    uint8_t subState;
    uint8_t firstFrame;
    uint8_t kind;
    // One countdown shared by the free sub-states: frames left to wait, turn, walk or swim. A jump
    // and a fall leave it alone, so the value set at take-off becomes the length of the walk after
    // landing.
    int16_t count;
    int32_t voiceCount;
    float speed;
    int32_t sparkle;
    // Display calls left before a released animal is removed. It falls only out of view and only
    // when released is set, so an unreleased animal stays at 200.
    int32_t visible;
    int32_t motion;
    float frame;
    AnimalMotionRow rows[kAnimalMotionRows];
    // Non-zero once a holder has let go of the animal or a caller has set it. It stops the
    // sparkle, starts the out-of-view countdown and keeps shape 0 off at the next kSubStart.
    int32_t released;
};

// Each kind has its own row of four entries and its list points into that row, so the rows must
// outlive the loaded lists.
TEXNAME g_animalTextures[kAnimalKinds][kTexEntries];
TEXLIST g_animalLists[kAnimalKinds];

// Passes al_animaldestroy along with the task as the mark of an animal; al_createanimal installs
// that destructor. Callers test the result for null before using it.
AnimalWork* Work(const Task* task) {
    return WorkWith<AnimalWork>(task, al_animaldestroy);
}

// Both ends are included as long as al_random stays below 1: Range(30, 60) scales by 31, so a draw
// of 0.99 adds 30 and gives 60.
int32_t Range(int32_t lo, int32_t hi) {
    return lo + static_cast<int32_t>(al_random() * float(hi - lo + 1));
}

// Raises firstFrame so that the carried and held routines do their entry work once. The sub-state
// is untouched, so code that sends an animal back to free sets kSubStart itself to have its shapes
// set up again.
void SetState(AnimalWork* w, uint8_t state) {
    w->state = state;
    w->firstFrame = 1;
}

void Shape(AnimalWork* w, int32_t n, bool on) {
    if (on)
        EnableCollisionShape(&w->head, n);
    else
        DisableCollisionShape(&w->head, n);
}

// Asking for the motion already playing does nothing, so callers may repeat the request without
// jumping back to the start frame. n must be a valid row, 0 to 3.
void StartMotion(AnimalWork* w, int32_t n) {
    if (n == w->motion) return;
    w->motion = n;
    w->frame = w->rows[n].start;
}

void Physics(Task* task) {
    al_moveobject(task);
    al_groundcheck(task);
}

// Moves along the heading by writing the position directly, apart from the velocity that the
// physics uses. Heading 0 points along +z.
void Step(AnimalWork* w, float d) {
    w->head.position.x += hxSin(w->head.angle.y) * d;
    w->head.position.z += hxCos(w->head.angle.y) * d;
}

// Gives a turn of 30 to 60 frames, roughly 90 to 180 degrees, to an even choice of side.
void ToTurn(AnimalWork* w) {
    w->count = static_cast<int16_t>(Range(30, 60));
    w->subState = al_random() < 0.5f ? kSubTurnLeft : kSubTurnRight;
}

void JumpOut(Task* task, AnimalWork* w, GardenMoveWork* m, float water) {
    w->count = static_cast<int16_t>(Range(30, 60));
    m->velocity = VECTOR{0.0f, 1.0f, 0.0f};
    // Lifts the animal clear of the surface at once. Otherwise it could still be more than 1 below
    // the water when the jump becomes a fall, and the dive test in al_animalfree would make it
    // swim again.
    if (w->head.position.y < water + 1.0f) w->head.position.y = water + 1.0f;
    w->subState = kSubJump;
    (void)task;
}

void Call(AnimalWork* w) {
    const int32_t id = al_animalcallsound(w->kind, al_random() < 0.5f);
    if (id >= 0) PlaySE3D(id, nullptr, 0, 120, w->head.position.x, w->head.position.y, w->head.position.z);
}

// Paces the releases through userWord: sixteen runs count it from 0 to 16 and the seventeenth
// releases, so animals come 17 runs apart. The task destroys itself when the icon row is empty at
// such a moment.
void ReleaseExec(Task* task) {
    TaskWork* w = task->work;
    if (w->userWord < kReleaseEvery) {
        ++w->userWord;
        return;
    }
    w->userWord = 0;
    if (ItemIconRowCount() <= 0) {
        DestroyTask(task);
        return;
    }
    // The pop comes before the checks, so an entry is used up even when its kind is out of range
    // or there is no player to release it from.
    const int32_t kind = ItemIconRowPop();
    const TaskWork* p = PlayerTaskWorks[0];
    if (kind < 0 || kind >= kAnimalKinds || p == nullptr) return;
    const VECTOR at{p->position.x, p->position.y + kReleaseHeight, p->position.z};
    // Upward speed lands between 0.8 and 1.12. The next value, between 0.36 and 0.76, is the speed
    // across the ground, which the heading below splits into x and z.
    const float vy = 1.6f * (0.6f + 0.2f * (0.5f - al_random()));
    const float vz = 1.6f * (0.35f + 0.25f * (0.5f - al_random()));
    // Spreads the throw up to 30 degrees to either side: a draw of 0.75 gives 2730 units, about 15
    // degrees.
    const int32_t s = static_cast<int32_t>((al_random() - 0.5f) * 2.0f * float(kThirtyDegrees));
    // Subtracting from a quarter turn converts the player's angle into the heading used here,
    // where the sine gives x and the cosine gives z.
    const int32_t a = 0x4000 - p->angle.y + s;
    const VECTOR v{vz * hxSin(a), vy, vz * hxCos(a)};
    al_createanimal(kind, &at, p->angle.y, &v, al_findfreeitemslot(kGardenAnimalKind));
}

} // namespace

// The flag matters only for kinds 0 to 2, 9 and 10, which have two calls; the other calling kinds
// ignore it.
int32_t al_animalcallsound(int32_t kind, bool first) {
    switch (kind) {
    case 0:
    case 1:
    case 2:
        return first ? 646 : 653;
    case 3:
        return 654;
    case 4:
        return 655;
    case 5:
        return 656;
    case 6:
        return 657;
    case 9:
        return first ? 645 : 658;
    case 10:
        return first ? 644 : 659;
    case 11:
        return 660;
    default:
        return -1; // the quiet kinds
    }
}

void al_loadanimaltextures() {
    for (int32_t k = 0; k < kAnimalKinds; ++k) {
        // The list is rebuilt before loading so that it points at this kind's own entries and has
        // its full count of four.
        g_animalLists[k] = TEXLIST{g_animalTextures[k], kTexEntries};
        LoadPvm(AnimalTexListName(k), &g_animalLists[k]);
    }
}

TEXLIST* al_getanimaltexlist(int32_t kind) {
    if (kind < 0 || kind >= kAnimalKinds) return nullptr;
    TEXLIST* list = &g_animalLists[kind];
    // A list has its entries pointer from the moment loading is asked for, so the pointer alone
    // does not show that the textures can be used; the readiness test is needed as well.
    return list->textures != nullptr && TexListNotReady(list) == 0 ? list : nullptr;
}

void al_releaseanimaltextures() {
    for (TEXLIST& l : g_animalLists)
        if (l.textures != nullptr) ReleaseTexList(&l);
}

Task* al_createanimalreleasetask() {
    return CreateTask(kTaskFlagTaskWork, kAnimalLevel, ReleaseExec);
}

void al_animalmotionset(AnimalMotionRow* out, int32_t kind) {
    (void)kind; // every kind plays its own four motions through the same template
    // Row 0 stops on its end frame and the others loop. The free routine plays row 0 while
    // standing or waiting and row 1 while moving or turning; carried and held animals play row 2.
    constexpr AnimalMotionRow kTemplate[kAnimalMotionRows] = {
        {0, -1, 10, 0.0f, 0, 4.0f, 0.1f},
        {0, -1, 10, 0.0f, 1, 15.0f, 0.4f},
        {0, -1, 10, 0.0f, 1, 14.0f, 0.25f},
        {0, -1, 10, 0.0f, 1, 16.0f, 0.4f},
    };
    for (int32_t i = 0; i < kAnimalMotionRows; ++i)
        out[i] = kTemplate[i];
}

// Returns null for an unknown kind or a failed allocation. Position, velocity and record may each
// be null: the first two then stay as allocated, and no kind is written to a record.
Task* al_createanimal(int32_t kind, const VECTOR* position, int32_t angle, const VECTOR* velocity,
                      ObjectRecord* record) {
    if (kind < 0 || kind >= kAnimalKinds) return nullptr;
    Task* task = CreateTask(kTaskFlagWork3, kAnimalLevel, al_animalexec);
    if (task == nullptr) return nullptr;
    auto* w = static_cast<AnimalWork*>(GameCalloc(1, sizeof(AnimalWork)));
    if (w == nullptr) {
        FreeTask(task);
        return nullptr;
    }
    task->work = &w->head;
    task->destructor = al_animaldestroy;
    task->display = al_animaldisplay;
    GardenMoveWork* m = al_allocmovework(task);
    if (m == nullptr) {
        FreeTask(task);
        return nullptr;
    }
    al_animalmotionset(w->rows, kind);
    // No row has number -1, so the StartMotion that follows takes effect and sets the first frame.
    w->motion = -1;
    StartMotion(w, 1);
    if (position != nullptr) w->head.position = *position;
    w->head.angle.y = angle;
    if (velocity != nullptr) m->velocity = *velocity;
    w->kind = static_cast<uint8_t>(kind);
    w->visible = kVisibleFrames;
    CreateCollision(task, AnimalShapes(), kItemShapeCount, kCollisionKind);
    MotionWork scratch{};
    InitMoveObject(&w->head, &scratch, kPhysicsType);
    w->head.flags |= kLiftable;
    m->gravity = -0.05f;
    m->sideRadius = 0.5f;
    m->size = 1.5f;
    m->bottomOffset = -1.5f;
    m->groundBounce = 0.65f;
    m->groundFriction = 0.85f;
    al_savepos(task);
    if (record != nullptr) ObjectPut(record, kObjectId, static_cast<int16_t>(kind));
    al_enterslot(kGardenAnimalKind, task, kind, record);
    al_setslotvalueA(task, -0.5f);
    al_setslotvalueB(task, 1.3f);
    // The zeroed sub-state is kSubStart, so the first run of al_animalfree sets the shapes and the
    // standing motion.
    SetState(w, kAnimalFree);
    return task;
}

// Moves the animal with the physics, then lets one sub-state act, then applies the tests that may
// override it: calling, diving, being pushed and being picked up.
void al_animalfree(Task* task) {
    AnimalWork* w = Work(task);
    GardenMoveWork* m = al_getmovework(task);
    if (w == nullptr || m == nullptr) return;
    const float water = al_waterlevel();
    // Ground contact and speed are read before the physics, so kSubStand judges the state left by
    // the previous run. The wall and landing tests below read the flags after it.
    const bool onGround = (m->flags & kMoveOnGround) != 0;
    const float speed = std::sqrt(m->velocity.x * m->velocity.x + m->velocity.z * m->velocity.z);
    Physics(task);
    switch (w->subState) {
    case kSubStart:
        Shape(w, 0, w->released == 0);
        Shape(w, 1, true);
        Shape(w, 2, false);
        StartMotion(w, 0);
        w->sparkle = 0;
        w->subState = kSubStand;
        break;
    case kSubStand:
        // A thrown or dropped animal stays in this sub-state until it is on the ground and its
        // sideways speed is under 0.05, so it does not start walking in mid-air or while sliding.
        if (onGround && speed < kStillSpeed) {
            w->count = static_cast<int16_t>(Range(60, 360));
            StartMotion(w, 0);
            w->subState = kSubWait;
        }
        break;
    case kSubWalk: {
        // From rest, full speed takes 15 frames at 0.01 a frame. The speed survives a turn, so an
        // animal that turned while walking goes on at the pace it had.
        if (w->speed < kMaxSpeed) w->speed = std::fmin(w->speed + 0.01f, kMaxSpeed);
        if (w->count > 0) {
            --w->count;
            Step(w, w->speed);
        }
        if (w->count <= 0) {
            w->subState = kSubSlow;
            break;
        }
        // Meeting a wall ahead while below the water level means the animal is wading against a
        // bank: it hops up with a splash instead of turning away.
        if ((m->contact & kMoveWallAhead) != 0 && w->head.position.y < water) {
            w->count = static_cast<int16_t>(Range(30, 60));
            m->velocity = VECTOR{0.0f, 1.0f, 0.0f};
            PlaySE3D(kSoundSplash, nullptr, 0, 120, w->head.position.x, w->head.position.y,
                     w->head.position.z);
            w->subState = kSubJump;
            break;
        }
        // Looks 10 units along the heading, so the animal turns before it reaches the pond or,
        // while above the water level, the swimming area. Touching a wall turns it too.
        const VECTOR ahead{w->head.position.x + hxSin(w->head.angle.y) * 10.0f, w->head.position.y,
                           w->head.position.z + hxCos(w->head.angle.y) * 10.0f};
        const int32_t code = al_getareacode(&ahead);
        if (code == kPondCode || (code == kSwimCode && w->head.position.y > water) ||
            (m->flags & kMoveAtWall) != 0)
            ToTurn(w);
        break;
    }
    case kSubSlow:
        w->speed -= 0.015f;
        // The step is clamped at zero because the speed goes below it on the last frame, which
        // would otherwise move the animal backwards. Stopping from 0.15 takes about ten frames.
        Step(w, w->speed > 0.0f ? w->speed : 0.0f);
        if (w->speed < 0.0f) {
            w->speed = 0.0f;
            w->count = static_cast<int16_t>(Range(60, 360));
            StartMotion(w, 0);
            w->subState = kSubWait;
        }
        break;
    case kSubWait:
        if (--w->count <= 0) {
            // A shorter turn than ToTurn gives: 15 to 25 frames, or about 45 to 75 degrees.
            w->count = static_cast<int16_t>(Range(15, 25));
            StartMotion(w, 1);
            w->subState = al_random() < 0.5f ? kSubTurnLeft : kSubTurnRight;
        }
        break;
    case kSubSwim: {
        al_turntotarget(task, 512);
        PlaySE3DTimed(kSoundSwim, task, 0, 120, 2, w->head.position.x, w->head.position.y,
                      w->head.position.z);
        // Less than 3 below the surface, the animal is drawn towards a depth of 1: with water at 0
        // and y at -2 the velocity gains 0.05. Deeper down it gains a flat 0.1, twice the gravity
        // of -0.05 with the sign turned.
        if (w->head.position.y + 1.0f > water - 2.0f)
            m->velocity.y += (water - 1.0f - w->head.position.y) * 0.05f;
        else
            m->velocity.y -= 2.0f * m->gravity;
        // The damping keeps the float from swinging ever wider and wears off the speed of the
        // dive; forward movement comes from Step.
        m->velocity.x *= 0.9f;
        m->velocity.y *= 0.9f;
        m->velocity.z *= 0.9f;
        w->speed = std::fmin(w->speed + 0.01f, kMaxSpeed);
        if ((m->flags & kMoveAtWall) != 0) {
            PlaySE3D(kSoundJumpOut, nullptr, 0, 120, w->head.position.x, w->head.position.y,
                     w->head.position.z);
            JumpOut(task, w, m, water);
            break;
        }
        if (w->count > 0) {
            --w->count;
            Step(w, w->speed);
            break;
        }
        // When the swim time is over, an animal above lawn jumps out; otherwise it picks a new
        // point and swims another 1200 to 1700 frames. If no point is found, the old target stays.
        if (al_getareacode(&w->head.position) == kLawnCode) {
            JumpOut(task, w, m, water);
        } else {
            VECTOR target = w->head.position;
            if (al_randompointinarea(kSwimCode, &target) != 0) al_settarget(task, &target);
            w->count = static_cast<int16_t>(Range(1200, 1700));
        }
        break;
    }
    case kSubJump:
        m->accel.y += 0.015f;
        Step(w, 0.2f);
        // The jump counts as a fall once the upward speed, which starts at 1, has dropped below
        // 0.2, shortly before the top.
        if (m->velocity.y < 0.2f) w->subState = kSubFall;
        break;
    case kSubFall:
        m->accel.y += 0.015f;
        Step(w, 0.25f);
        if ((m->flags & kMoveOnGround) != 0) w->subState = kSubWalk;
        break;
    case kSubTurnLeft:
    case kSubTurnRight:
        w->head.angle.y += w->subState == kSubTurnLeft ? kTurnStep : -kTurnStep;
        if (--w->count <= 0) {
            w->count = static_cast<int16_t>(Range(120, 300));
            StartMotion(w, 1);
            w->subState = kSubWalk;
        }
        break;
    default:
        w->subState = kSubStart;
        break;
    }
    if (++w->voiceCount >= kVoiceEvery) {
        // A draw once in 120 frames with a 15 percent chance gives a call about every 800 frames
        // on average.
        w->voiceCount = 0;
        if (al_random() < 0.15f) Call(w);
    }
    // Catches an animal that has sunk more than 1 below the surface from any sub-state but
    // swimming and jumping. A fall is included, so an animal thrown into the water starts to swim.
    if (w->subState != kSubSwim && w->subState != kSubJump && w->head.position.y < water - 1.0f) {
        w->count = static_cast<int16_t>(Range(1200, 1700));
        VECTOR target = w->head.position;
        if (al_randompointinarea(al_getstage() == kGardenStageQM ? kLawnCode : kSwimCode, &target) != 0)
            al_settarget(task, &target);
        StartMotion(w, 1);
        PlaySE3D(kSoundDive, nullptr, 0, 120, w->head.position.x, w->head.position.y, w->head.position.z);
        w->subState = kSubSwim;
    }
    // A waiting or turning animal changes only its angle, so movement here comes from outside,
    // such as a push or a slope. Going back to kSubStand makes it settle before it carries on.
    if ((w->subState == kSubWait || w->subState == kSubTurnLeft || w->subState == kSubTurnRight) &&
        al_animalmoved(task))
        w->subState = kSubStand;
    // Tested last so that being picked up wins over whatever the sub-states chose;
    // al_animalcarried takes over on the next run.
    if ((w->head.flags & kCarried) != 0) SetState(w, kAnimalCarried);
}

void al_animalcarried(Task* task) {
    AnimalWork* w = Work(task);
    GardenMoveWork* m = al_getmovework(task);
    if (w == nullptr || m == nullptr) return;
    if (w->firstFrame != 0) {
        w->firstFrame = 0;
        Shape(w, 0, false);
        Shape(w, 1, false);
        Shape(w, 2, true);
        // Taken out of its pairing on pick-up, before the player carries it about.
        al_unpair(task);
        StartMotion(w, 2);
    }
    const int32_t player = al_playerheading();
    w->head.angle.y = 0x4000 - player;
    // The cast to 16 bits picks the shorter way round. Limited to 3072 units a run, a hold angle
    // of 0 needs six runs to reach the quarter turn: five full steps and one of 1024.
    const int32_t d = static_cast<int16_t>(0x4000 - m->holdAngle);
    m->holdAngle += d > 3072 ? 3072 : d < -3072 ? -3072 : d;
    if ((w->head.flags & kCarried) == 0) {
        // The carried bit is gone, so the player has let go. A busy slot hands the animal to its
        // holder; otherwise it is put down without speed or thrown forward, and restarts from
        // kSubStart.
        if (al_isslotbusy(task) != 0) {
            SetState(w, kAnimalHeld);
        } else {
            m->accel = VECTOR{};
            if (al_isputdown() != 0) {
                m->velocity = VECTOR{};
            } else {
                const int32_t a = 0x4000 - player;
                w->head.angle.y = a;
                w->head.position.y += 1.0f;
                m->velocity = VECTOR{hxSin(a) * 1.2f, 0.87f, hxCos(a) * 1.2f};
            }
            SetState(w, kAnimalFree);
            w->subState = kSubStart;
        }
    }
    al_groundcheck(task);
}

// Follows the holder for as long as al_followholder returns non-zero. After that the animal is
// free but released, so it no longer belongs to the stored objects and disappears once it has been
// out of view long enough.
void al_animalheld(Task* task) {
    AnimalWork* w = Work(task);
    if (w == nullptr) return;
    if (w->firstFrame != 0) {
        w->firstFrame = 0;
        Shape(w, 0, false);
        Shape(w, 1, false);
        Shape(w, 2, false);
        StartMotion(w, 2);
        if (Task* holder = al_getpartner(task)) al_linkobject(task, holder);
    }
    al_takesignal(task);
    al_turntolinked(task, 512);
    if (al_followholder(task) != 0) return;
    w->released = 1;
    // The record is reached through the task, so it is cleared before the task gives it up.
    if (auto* r = static_cast<ObjectRecord*>(al_getobjectdata(task))) al_clearobjectrecord(r);
    al_releaseobjectrecord(task);
    Shape(w, 0, false);
    Shape(w, 2, false);
    SetState(w, kAnimalFree);
    w->subState = kSubStart;
}

void al_animalsparkle(Task* task) {
    AnimalWork* w = Work(task);
    // Flashes when the count is 1, 33, 65 and so on. kSubStart zeroes the count and al_animalexec
    // raises it before calling, so a new or newly dropped animal flashes on that same run.
    if (w == nullptr || w->released != 0 || (w->sparkle & 31) != 1) return;
    const int32_t a = static_cast<int32_t>(al_random() * 65536.0f);
    const VECTOR at{w->head.position.x + 2.0f * hxSin(a), w->head.position.y + 0.2f + 2.0f * al_random(),
                    w->head.position.z + 2.0f * hxCos(a)};
    CreateFlashEffect(&at, 0.2f, 0.6f);
}

bool al_animalmoved(const Task* task) {
    const GardenMoveWork* m = al_getmovework(task);
    if (m == nullptr || task->work == nullptr) return false;
    const VECTOR& p = task->work->position;
    const float dx = p.x - m->prevPos.x, dy = p.y - m->prevPos.y, dz = p.z - m->prevPos.z;
    // The small threshold keeps tiny shifts from the physics from counting as movement.
    return std::sqrt(dx * dx + dy * dy + dz * dz) > 0.02f;
}

void al_animalexec(Task* task) {
    AnimalWork* w = Work(task);
    if (w == nullptr) return;
    switch (w->state) {
    case kAnimalFree:
        al_animalfree(task);
        break;
    case kAnimalCarried:
        al_animalcarried(task);
        break;
    case kAnimalHeld:
        al_animalheld(task);
        break;
    default:
        break;
    }
    if (w->visible > kSparkleWhile) {
        ++w->sparkle;
        al_animalsparkle(task);
    }
    al_savepos(task);
    if (w->motion >= 0 && w->motion < kAnimalMotionRows) {
        const AnimalMotionRow& r = w->rows[w->motion];
        w->frame += r.step;
        // A looping motion keeps its overshoot to stay even: row 1 ends at 15 with a step of 0.4,
        // so 14.8 goes on to 0.2.
        if (w->frame > r.end) w->frame = r.endMode == 0 ? r.end : r.start + (w->frame - r.end);
    }
    // The display sets this state at the end of a run, so the task is destroyed on the next one.
    // The return is needed because the work must not be touched after that.
    if (w->state == kAnimalRemoved) {
        DestroyTask(task);
        return;
    }
    // A held animal is not registered for collision; its old hits are cleared so that they are not
    // read again later.
    if (w->state == kAnimalHeld)
        ClearCollisionHits(&w->head);
    else
        RegisterTaskCollision(task);
    al_addgroundmark(&w->head.position, 0.24f);
    if (task->display != nullptr) task->display(task);
}

void al_animaldisplay(Task* task) {
    AnimalWork* w = Work(task);
    if (w == nullptr) return;
    if (al_isinview2(task, 3.0f, 2.0f) == 0) {
        // The countdown takes 200 calls out of view, and a single call in view starts it over. The
        // state is written directly because removal has no entry work.
        if (w->released != 0 && --w->visible <= 0) w->state = kAnimalRemoved;
        return;
    }
    // Refreshed before the test for skipped draws, so an animal in view does not age while drawing
    // is off.
    w->visible = kVisibleFrames;
    if (DrawsSkipped()) return;
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    if (TexListNotReady(&g_animalLists[w->kind]) == 0) SetTexList(&g_animalLists[w->kind]);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->head.position.x, w->head.position.y - (w->state == kAnimalCarried ? 1.2f : 1.0f),
                w->head.position.z);
    hxRotateY(nullptr, w->head.angle.y);
    const uint32_t saved = hxGetControlFlags();
    // The extra draw flags apply only while the animal is being touched, and the saved flags are
    // put back so that later draws are not affected.
    const bool touched = al_findhit(task, 1, kTouchKey) != nullptr;
    if (touched) hxSetControlFlags(saved | kTouchedDrawFlags);
    DrawMotion(AnimalModel(w->kind), AnimalMotion(w->kind, w->motion < 0 ? 0 : w->motion), w->frame);
    if (touched) hxSetControlFlags(saved);
    hxPopMatrix1();
    al_drawblob(task, 0.24f, 1.2f, 0.5f);
}

void al_animaldestroy(Task* task) {
    al_leaveslot(task);
}

bool al_getanimalview(const Task* task, AnimalView* out) {
    const AnimalWork* w = Work(task);
    if (w == nullptr || out == nullptr) return false;
    *out = AnimalView{w->state, w->subState, w->kind, w->visible, w->released, w->motion};
    return true;
}

void al_setanimalstate(Task* task, uint8_t state) {
    if (AnimalWork* w = Work(task)) SetState(w, state);
}
// Leaves the state and the stored record alone, unlike the end of al_animalheld, which clears and
// gives up the record as well.
void al_setanimalreleased(Task* task, int32_t released) {
    if (AnimalWork* w = Work(task)) w->released = released;
}
