/*
 * Runs a creature's play with its toys and the two kinds of task that play can create, floating
 * bubbles and an opening book. The play routines are small state machines stepped through the
 * creature's behaviour mode: kBhvContinue keeps a routine going and kBhvNext ends it. Bubbles live
 * on by themselves once blown, while the book is held in the creature's auxTask and steered
 * through its state byte. Both task kinds keep a zero-filled work block in word 0 of work4, and
 * their shared destructor frees it.
 */
#include "garden/pomitoys.h"

#include "content/pomiplaythings.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "garden/gardenfile.h"
#include "garden/gardenmove.h"
#include "garden/gardenview.h"
#include "garden/genes.h"
#include "garden/pomibodywork.h"
#include "garden/pomiface.h"
#include "garden/pomimodel.h"
#include "garden/pomimotion.h"
#include "garden/pomitask.h"
#include "garden/population.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "render/draw3d.h"
#include "task.h"

#include <cmath>

namespace {

constexpr int32_t kThingLevel = 2;
constexpr int32_t kNodeLeftHand = 4;
constexpr int32_t kNodeRightHand = 11;
constexpr int32_t kEyesPlay = 4;
constexpr int32_t kBubbleLife = 1800;
constexpr float kBubbleSlowest = 0.05f;
constexpr float kBubbleSprite = 0.2f;
constexpr int32_t kBubbleFirstFrame = 60;
constexpr int32_t kBubbleEvery = 10;
// Angles count 65536 to a full turn, so 16384 becomes about 1.5708 radians.
constexpr float kAngleToRad = 6.283184f / 65536.0f;
constexpr float kBookPageOpen = 15.0f;
constexpr float kBookPageLast = 23.0f;

// The block starts zeroed, so age, phase and rise begin at 0. The rise field is the angle of the
// vertical bobbing, not a height.
struct BubbleWork {
    int32_t heading;
    float size;
    float phase;
    uint16_t age;
    int32_t rise;
};

struct BookWork {
    uint8_t state;
    float page;
    float scale;
};

// Scales a random draw and cuts the fraction off: a draw of 0.5 with n = 201 gives 100. Callers
// pass one more than the largest whole number they want added.
int32_t Draw(float n) {
    return static_cast<int32_t>(al_random() * n);
}

void Hold(Task* task, int32_t node, int32_t thing) {
    al_setnodepart(task, node, PomiPlayThingModel(thing), al_commontexlist());
}

// A toy held for a while: the motion, the face and the toy at the right hand, then the timer runs out.
int32_t TimedToy(Task* task, int32_t motion, int32_t thing, float span) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (w->bhv.mode == kToyEnter) {
        al_setmotion(task, motion, 0);
        al_seteyesfix(task, kEyesPlay);
        Hold(task, kNodeRightHand, thing);
        // The length is fixed once on entry: 600 frames plus the draw, so a draw of 0.5 with a
        // span of 201 gives 700.
        w->bhv.timer = 600 + Draw(span);
        w->bhv.mode = kToyPlay;
        return kBhvContinue;
    }
    // The test sees the timer before it is lowered: a timer of 600 gives 600 more continuing calls
    // and ends on the one after.
    return w->bhv.timer-- <= 0 ? kBhvNext : kBhvContinue;
}

// Gives null at any missing link, but cannot tell which struct the word holds. The caller must
// know the task's kind, which is why the public getters compare exec first.
template <typename T> T* Work4(const Task* t) {
    return t != nullptr && t->work4 != nullptr ? static_cast<T*>(t->work4->words[0].p) : nullptr;
}

// Clearing the word after the free makes a second call harmless and lets Work4 report null from
// then on.
void FreeWork4(Task* task) {
    if (task->work4 == nullptr || task->work4->words[0].p == nullptr) return;
    GameFree(task->work4->words[0].p);
    task->work4->words[0].p = nullptr;
}

void BubbleDisplay(Task* task) {
    if (DrawsSkipped() || task->work == nullptr) return;
    SetBlendMode(0, 8);
    SetBlendMode(1, 10);
    SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
    SpriteRecord* sprite = PomiBubbleSprite(al_commontexlist());
    sprite->pos = task->work->position;
    sprite->sx = kBubbleSprite;
    sprite->sy = kBubbleSprite;
    DrawSprite3D(sprite, 0, 0);
    // The second blend mode was changed for the sprite. Leaving it at 10 would carry the bubble's
    // blending into whatever is drawn next.
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
}

void BubbleExec(Task* task) {
    BubbleWork* b = Work4<BubbleWork>(task);
    GardenMoveWork* m = al_getmovework(task);
    if (b == nullptr || m == nullptr) return;
    VECTOR& v = m->velocity;
    // The blowing speed dies away by a tenth per frame until it is 0.05 or less. Left to this
    // alone, a speed of 0.1 needs seven frames, ending near 0.048.
    if (std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z) > kBubbleSlowest) {
        v.x *= 0.9f;
        v.y *= 0.9f;
        v.z *= 0.9f;
    }
    b->phase += 0.15f;
    if (b->phase > 1.0f) b->phase = 0.0f;
    if (++b->age >= kBubbleLife) {
        // The task must not be moved or drawn after this, hence the return straight away.
        DestroyTask(task);
        return;
    }
    // The step swings between -0.01 and +0.03, so the bubble bobs but climbs 0.01 a frame on
    // average. With rise growing by 256, one bob takes 256 frames and gains about 2.56 units.
    task->work->position.y += 0.02f * std::sin(static_cast<float>(b->rise & 0xFFFF) * kAngleToRad) + 0.01f;
    b->rise += 256;
    al_moveobject(task);
    BubbleDisplay(task);
}

void BookDisplay(Task* task) {
    const BookWork* b = Work4<BookWork>(task);
    // A book scaled almost to nothing is skipped, which covers the ends of its opening and
    // closing.
    if (b == nullptr || b->scale < 0.01f || DrawsSkipped()) return;
    if (TexListNotReady(al_commontexlist()) == 0) SetTexList(al_commontexlist());
    hxPushCurrentMatrix();
    hxTranslate(nullptr, task->work->position.x, task->work->position.y, task->work->position.z);
    hxRotateY(nullptr, task->work->angle.y);
    hxScale(nullptr, b->scale, b->scale, b->scale);
    al_beginplain();
    DrawMotion(PomiBookModel(), PomiBookMotion(), b->page);
    al_endplain();
    hxPopMatrix1();
}

void BookExec(Task* task) {
    BookWork* b = Work4<BookWork>(task);
    if (b == nullptr) return;
    switch (b->state) {
    case kBookOpening:
        // A new book arrives here without being told to, because its zeroed state equals
        // kBookOpening and its scale starts at 0.
        b->scale += 0.1f;
        if (b->scale >= 1.0f) {
            b->scale = 1.0f;
            b->state = kBookOpen;
        }
        break;
    case kBookOpen:
        // Resets the page on each open frame. A finished turn stops at 23 and drops back to 15
        // here, so the next turn starts from 15 and takes about 54 frames at 0.15.
        b->page = kBookPageOpen;
        break;
    case kBookTurning:
        b->page += 0.15f;
        if (b->page > kBookPageLast) {
            b->page = kBookPageLast;
            b->state = kBookOpen;
        }
        break;
    case kBookClosing:
        b->scale -= 0.1f;
        if (b->scale < 0.0f) {
            // The book removes itself once it has shrunk away; returning skips the display call,
            // which would use the destroyed task.
            DestroyTask(task);
            return;
        }
        break;
    default:
        break;
    }
    BookDisplay(task);
}

void BlowBubble(Task* task) {
    const PomiBodyWork* body = al_getbodywork(task);
    if (body == nullptr) return;
    const VECTOR& d = body->points.mouthDir;
    const VECTOR& hand = body->points.handPos[1];
    const float g = 0.2f + 0.1f * al_random();
    // The bubble starts half a unit from the hand along the mouth direction, slightly raised. With
    // a direction of (0, 0, 1) and g = 0.25 it leaves with z speed 0.25 plus a random part, and y
    // speed 0.1.
    const VECTOR start{hand.x + 0.5f * d.x, hand.y + 0.5f * d.y + 0.05f, hand.z + 0.5f * d.z};
    const float r2 = al_random();
    const float r3 = al_random();
    const VECTOR velocity{g * d.x + 0.1f * r2, g * d.y + 0.1f, g * d.z + 0.1f * r3};
    al_createbubble(&start, &velocity);
}

} // namespace

int32_t al_bhvhouki(Task* task) {
    return TimedToy(task, 337, ThingBroom, 201.0f);
}
int32_t al_bhvgaragara(Task* task) {
    return TimedToy(task, 333, ThingRattle, 201.0f);
}
int32_t al_bhvtoysix(Task* task) {
    return TimedToy(task, 334, ThingToySix, 201.0f);
}
int32_t al_bhvhopping(Task* task) {
    return TimedToy(task, 335, ThingPogo, 301.0f);
}

// There is no timer: play can stop only when the motion loops, with one chance in five at each
// loop, so it lasts five loops on average. A separate draw then picks the next motion, 331 in 60
// percent of cases.
int32_t al_bhvdoll(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (w->bhv.mode == kToyEnter) {
        al_setmotion(task, 331, 0);
        al_seteyesfix(task, kEyesPlay);
        Hold(task, kNodeLeftHand, ThingDoll);
        w->bhv.mode = kToyPlay;
        return kBhvContinue;
    }
    if (al_ismotionlooped(task) == 0) return kBhvContinue;
    if (al_random() < 0.2f) return kBhvNext;
    al_setmotion(task, al_random() < 0.6f ? 331 : 332, 0);
    return kBhvContinue;
}

int32_t al_bhvcar(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    switch (w->bhv.mode) {
    case kToyEnter:
        al_setmotion(task, 338, 0);
        if (al_random() < 0.5f) al_seteyesfix(task, kEyesPlay);
        // The car is worn as an overlay, unlike the toys that Hold puts on a hand node.
        al_setoverlayB(task, PomiPlayThingModel(ThingCar), al_commontexlist());
        w->bhv.timer = 300 + Draw(101.0f);
        w->bhv.mode = kToyPlay;
        return kBhvContinue;
    case kToyPlay:
        if (w->bhv.timer-- > 0) return kBhvContinue;
        // Tested once per round, when the timer has run out. Otherwise motion 339 plays until it
        // loops, and the default case goes back to 338 with a fresh timer of 380 plus a draw.
        if (al_random() < 0.2f) return kBhvNext;
        if (al_random() < 0.5f) al_seteyesfix(task, kEyesPlay);
        al_setmotion(task, 339, 0);
        w->bhv.mode = kToySecond;
        return kBhvContinue;
    default:
        if (al_ismotionlooped(task) != 0) {
            al_setmotion(task, 338, 0);
            if (al_random() < 0.5f) al_seteyesfix(task, kEyesPlay);
            w->bhv.mode = kToyPlay;
            w->bhv.timer = 380 + Draw(181.0f);
        }
        return kBhvContinue;
    }
}

int32_t al_bhvbook(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    switch (w->bhv.mode) {
    case kToyEnter:
        al_setpushbits70(task);
        al_setmotion(task, 340, 0);
        if (al_random() < 0.5f) al_seteyesfix(task, kEyesPlay);
        w->bhv.timer = 300 + Draw(101.0f);
        // The book takes the creature's position and heading at this moment and is not moved along
        // afterwards. If it cannot be made, the routine still runs, since al_setbookstate ignores
        // a null task.
        al_createbook(task);
        w->bhv.mode = kToyPlay;
        return kBhvContinue;
    case kToyPlay:
        if (w->bhv.timer-- > 0) return kBhvContinue;
        if (al_random() < 0.3f) {
            // The book closes on its own: the next behaviour's start must not cut it off.
            al_setbookstate(w->auxTask, kBookClosing);
            w->auxTask = nullptr;
            return kBhvNext;
        }
        // At least 300 frames have passed since the book was made, so it is fully open by now.
        // Turning does not grow the scale, so a book still opening would stay small.
        al_setbookstate(w->auxTask, kBookTurning);
        al_setmotion(task, 342, 0);
        w->bhv.mode = kToySecond;
        return kBhvContinue;
    default:
        if (al_ismotionlooped(task) != 0) {
            al_setmotion(task, 341, 0);
            w->bhv.mode = kToyPlay;
            // Later reading spells are 120 frames plus the draw, shorter at the least than the
            // first one's 300.
            w->bhv.timer = 120 + Draw(181.0f);
        }
        return kBhvContinue;
    }
}

int32_t al_bhvsyabon(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (w->bhv.mode == kToyEnter) {
        al_setmotion(task, 329, 0);
        al_seteyesfix(task, kEyesPlay);
        Hold(task, kNodeLeftHand, ThingSoapPot);
        Hold(task, kNodeRightHand, ThingWand);
        w->bhv.tally = 0;
        w->bhv.timer = 0;
        w->bhv.mode = kToyPlay;
        return kBhvContinue;
    }
    // This timer counts up and restarts with each motion loop, so bubbles are tied to a point in
    // the motion. The chances come at frames 70, 80, 90 and so on, 40 percent each.
    const int32_t t = ++w->bhv.timer;
    if (t > kBubbleFirstFrame && t % kBubbleEvery == 0 && al_random() < 0.4f) BlowBubble(task);
    if (al_ismotionlooped(task) != 0) {
        // The tally is compared before it is raised, so the sixth finished loop is the first that
        // can end the play.
        if (w->bhv.tally++ > 4 && al_random() < 0.25f) return kBhvNext;
        al_setmotion(task, 329, 0);
        w->bhv.timer = 0;
    }
    return kBhvContinue;
}

Task* al_createbubble(const VECTOR* start, const VECTOR* velocity) {
    Task* task = CreateTask(kTaskFlagTaskWork | kTaskFlagWork4, kThingLevel, BubbleExec);
    if (task == nullptr) return nullptr;
    auto* b = static_cast<BubbleWork*>(GameCalloc(1, sizeof(BubbleWork)));
    GardenMoveWork* m = b != nullptr ? al_allocmovework(task) : nullptr;
    if (m == nullptr) {
        // The block must be freed by hand here: word 0 and the destructor are not set yet, so
        // FreeTask would not reach it.
        if (b != nullptr) GameFree(b);
        FreeTask(task);
        return nullptr;
    }
    task->work4->words[0].p = b;
    task->destructor = FreeWork4;
    task->display = BubbleDisplay;
    // Without gravity the bubble's vertical drift comes from BubbleExec and its starting velocity.
    m->gravity = 0.0f;
    m->probeHeight = 3.0f;
    m->groundBounce = 0.8f;
    m->groundFriction = 0.7f;
    if (velocity != nullptr) m->velocity = *velocity;
    if (start != nullptr) task->work->position = *start;
    b->heading = Draw(65536.0f);
    b->size = 0.7f + 0.6f * al_random();
    task->work->angle.y = b->heading;
    // Comes after the position is written, so the position saved is the start point.
    al_savepos(task);
    return task;
}

Task* al_createbook(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return nullptr;
    if (w->auxTask != nullptr) {
        DestroyTask(w->auxTask);
        // Cleared before the new task is attempted, so a failure below leaves null and not a
        // pointer to the destroyed book.
        w->auxTask = nullptr;
    }
    Task* book = CreateTask(kTaskFlagTaskWork | kTaskFlagWork4, kThingLevel, BookExec);
    if (book == nullptr) return nullptr;
    auto* b = static_cast<BookWork*>(GameCalloc(1, sizeof(BookWork)));
    if (b == nullptr) {
        FreeTask(book);
        return nullptr;
    }
    book->work4->words[0].p = b;
    book->destructor = FreeWork4;
    book->display = BookDisplay;
    book->work->position = task->work->position;
    book->work->angle.y = task->work->angle.y;
    w->auxTask = book;
    return book;
}

int32_t al_getbookstate(const Task* book) {
    const BookWork* b = book != nullptr && book->exec == BookExec ? Work4<BookWork>(book) : nullptr;
    return b != nullptr ? b->state : -1;
}
// The exec check keeps the write out of other tasks' blocks, as bubbles use the same word. The
// state is cut to a byte, and a value BookExec has no case for just leaves the book drawn as it
// stands.
void al_setbookstate(Task* book, int32_t state) {
    BookWork* b = book != nullptr && book->exec == BookExec ? Work4<BookWork>(book) : nullptr;
    if (b != nullptr) b->state = static_cast<uint8_t>(state);
}
int32_t al_getbubbleage(const Task* bubble) {
    const BubbleWork* b =
        bubble != nullptr && bubble->exec == BubbleExec ? Work4<BubbleWork>(bubble) : nullptr;
    return b != nullptr ? b->age : -1;
}
int32_t al_getbubblecount() {
    return CountTasksWithExec(BubbleExec);
}
