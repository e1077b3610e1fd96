/*
 * Plays table-driven motions for a creature. A player holds a current side and a target side, and
 * an advance either steps the current frame or moves a fade from one side to the other. Choosing a
 * motion by table number only rewrites the player's state; al_motionadvance then carries it
 * forward and acts on the end mode once the range runs out. The task-level wrappers look up the
 * player in the body work and do nothing without one. Shape, overlays and pose are updated
 * separately from motion, and drawing reads whatever state the last advance left.
 */
#include "garden/pomimotion.h"

#include <cmath>

#include "garden/gardenview.h"
#include "garden/pomimodel.h"
#include "garden/pomipose.h"
#include "garden/pomishape.h"
#include "garden/pomitask.h"
#include "lib3d/motion.h"

namespace {

constexpr float kDefaultBlendFrames = 15.0f;

// End modes.
enum : uint16_t {
    kEndLoop = 0,
    // Wraps one frame later than kEndLoop: a range of 0 to 10 wraps at 11.
    kEndLoopPlusOne = 1,
    kEndSeamFade = 2,
    kEndHold = 3,
    kEndFadeNext = 4,
    kEndJumpNext = 5,
    kEndCarryNext = 6,
    kEndPingPong = 7,
};

// Null for a number outside the table, including the -1 that marks "no next motion"; callers then
// leave the player unchanged.
const PomiMotionEntry* Entry(const PomiMotion* m, int32_t n) {
    if (m->table == nullptr || n < 0 || n >= m->tableCount) return nullptr;
    return &m->table[n];
}

// The side gets its own copy of the range and step, so ping-pong can reverse them without touching
// the table.
void SideFrom(PomiMotionSide* s, const PomiMotionEntry* e) {
    s->endMode = e->endMode;
    s->frame = e->start;
    s->start = e->start;
    s->end = e->end;
    s->step = e->step;
    s->motion = e->motion;
}

// Fade progress per advance at speed 1: 5 frames give 0.2, 0 completes on the next advance, and a
// negative count takes the default length.
float RateOf(int32_t frames) {
    return frames < 0 ? 1.0f / kDefaultBlendFrames : frames == 0 ? 1.0f : 1.0f / float(frames);
}

// Leaves the current side where it stands, so a plain fade starts from the pose being shown.
// Assigning flags outright also cancels a running seam fade or two-sided fade.
void BlendWithRate(PomiMotion* m, int32_t n, float rate) {
    const PomiMotionEntry* e = Entry(m, n);
    if (e == nullptr) return;
    m->next = n;
    m->fadeRate = rate;
    m->fadePos = 0.0f;
    SideFrom(&m->target, e);
    m->flags = kMotionFading;
}

// Wraps a playing side's frame by its range once it passes the end.
void PlayWrapped(PomiMotionSide* s, float speed) {
    s->frame += speed * s->step;
    // The range is negative for a reversed side, so one subtraction serves both directions: start
    // 10, end 0, frame -1 becomes 9.
    const float range = s->end - s->start;
    if (s->step >= 0.0f ? s->frame >= s->end : s->frame <= s->end) s->frame -= range;
}

PomiMotion* BodyMotion(const Task* task) {
    PomiBodyWork* b = al_getbodywork(task);
    return b != nullptr ? &b->motion : nullptr;
}

} // namespace

void al_motioninit(PomiMotion* m, const PomiMotionEntry* table, int32_t count) {
    *m = PomiMotion{};
    m->next = -1;
    m->speed = 1.0f;
    m->table = table;
    m->tableCount = table != nullptr ? count : 0;
    al_motionset(m, 0);
}

void al_motionset(PomiMotion* m, int32_t n) {
    const PomiMotionEntry* e = Entry(m, n);
    if (e == nullptr) return;
    m->current = n;
    m->next = e->next;
    m->fadeRate = 0.0f;
    m->fadePos = 0.0f;
    m->posture = e->posture;
    SideFrom(&m->cur, e);
    m->flags = 0;
}

void al_motionsetkeep(PomiMotion* m, int32_t n) {
    const PomiMotionEntry* e = Entry(m, n);
    if (e == nullptr) return;
    // Must be computed before al_motionset overwrites the current side. The overshoot moves into
    // the new range: frame 10.5 past end 10, with a new start of 20, gives 20.5.
    const float carried = m->cur.frame + e->start - m->cur.end;
    al_motionset(m, n);
    m->cur.frame = carried;
}

void al_motionblendto(PomiMotion* m, int32_t n) {
    const PomiMotionEntry* e = Entry(m, n);
    if (e == nullptr) return;
    BlendWithRate(m, n, RateOf(e->blendFrames));
}

void al_motionblendnext(PomiMotion* m) {
    const PomiMotionEntry* cur = Entry(m, m->current);
    const PomiMotionEntry* next = Entry(m, m->next);
    if (next == nullptr) return;
    // A negative length on the ending motion overrides the next one's: -8 means fade out over 8
    // frames. Otherwise the next motion's own length counts.
    const float rate =
        cur != nullptr && cur->blendFrames < 0 ? RateOf(-cur->blendFrames) : RateOf(next->blendFrames);
    BlendWithRate(m, m->next, rate);
}

void al_motionblendframes(PomiMotion* m, int32_t n, int32_t frames) {
    BlendWithRate(m, n, frames > 0 ? 1.0f / float(frames) : RateOf(frames));
}

void al_motionblendsync(PomiMotion* m, int32_t n) {
    const PomiMotionEntry* e = Entry(m, n);
    if (e == nullptr) return;
    const PomiMotionSide was = m->cur;
    al_motionblendto(m, n);
    const float range = was.end - was.start;
    // Starts the target at the same fraction of its range: frame 5 of 0 to 20 is 0.25, which in 10
    // to 50 is frame 20.
    const float t = range != 0.0f ? (was.frame - was.start) / range : 0.0f;
    m->target.frame = e->start + t * (e->end - e->start);
    // Set after al_motionblendto, which overwrites the flags. Only plain loops qualify, because
    // playing both sides wraps frames without looking at end modes.
    if (was.endMode == kEndLoop && e->endMode == kEndLoop) m->flags = kMotionFading | kMotionBothPlay;
}

// Unlike al_motionset, keeps the frame the target reached during the fade, so the motion doesn't
// jump back to its start.
void al_motionsettarget(PomiMotion* m, int32_t n) {
    const PomiMotionEntry* e = Entry(m, n);
    if (e == nullptr) return;
    m->cur = m->target;
    m->current = n;
    m->next = e->next;
    m->posture = e->posture;
    m->fadeRate = 0.0f;
    m->fadePos = 0.0f;
    m->flags = 0;
}

void al_motionframe(PomiMotion* m, float f) {
    // A reversed side has its start above its end, so the limits swap to keep lo below hi.
    const float lo = m->cur.step < 0.0f ? m->cur.end : m->cur.start;
    const float hi = m->cur.step < 0.0f ? m->cur.start : m->cur.end;
    m->cur.frame = f < lo ? lo : f > hi ? hi : f;
}

void al_motionadvance(PomiMotion* m) {
    const float speed = m->speed;
    // Speed lasts for one advance; a caller wanting a lasting change must set it before each one.
    m->speed = 1.0f;
    m->flags &= ~(kMotionEnded | kMotionHolding);
    if ((m->flags & kMotionFading) != 0) {
        // A seam fade takes the motion's step as its rate, which is negative when playing
        // backwards.
        if (m->fadeRate < 0.0f) m->fadeRate = -m->fadeRate;
        m->fadePos += m->fadeRate * speed;
        if ((m->flags & kMotionBothPlay) != 0) {
            PlayWrapped(&m->cur, speed);
            PlayWrapped(&m->target, speed);
            if (m->fadePos >= 1.0f) {
                m->fadePos = 1.0f;
                al_motionsettarget(m, m->next);
            }
            return;
        }
        if (m->fadePos >= 1.0f) {
            if ((m->flags & kMotionSeamFade) != 0) {
                const float over = m->fadePos - 1.0f;
                // Resumes past the start by what the fade overran. With range 0 to 10 and step
                // 0.5, frame 10.25 starts the fade at 0.25; it reaches 1.25 two advances later and
                // play resumes at 0.25.
                m->cur.frame = m->cur.step < 0.0f ? m->cur.start - over : m->cur.start + over;
                m->flags &= ~(kMotionFading | kMotionSeamFade);
                m->fadePos = 1.0f;
            } else {
                m->fadePos = 1.0f;
                al_motionset(m, m->next);
            }
        }
        return;
    }
    PomiMotionSide& c = m->cur;
    c.frame += c.step * speed;
    const bool forward = c.step >= 0.0f;
    const float endAt = c.endMode == kEndLoopPlusOne ? (forward ? c.end + 1.0f : c.end - 1.0f) : c.end;
    if (forward ? c.frame < endAt : c.frame > endAt) return;
    switch (c.endMode) {
    case kEndLoop:
        c.frame -= c.end - c.start;
        break;
    case kEndLoopPlusOne:
        c.frame -= forward ? c.end + 1.0f - c.start : c.end - 1.0f - c.start;
        break;
    // Fades from the end of the motion to its own start. The end is reported now, when the fade
    // begins, not when it finishes.
    case kEndSeamFade: {
        const float over = c.frame - c.end;
        m->target = c;
        m->target.frame = c.start;
        m->fadeRate = c.step;
        m->fadePos = over < 0.0f ? -over : over;
        m->flags = kMotionEnded | kMotionFading | kMotionSeamFade;
        return;
    }
    // The next advance steps past the end and lands here again, so both flags are raised anew each
    // time while the motion rests.
    case kEndHold:
        c.frame = c.end;
        m->flags |= kMotionEnded | kMotionHolding;
        return;
    case kEndFadeNext:
        // Pinned to the end so the fade leaves from the exact last pose.
        c.frame = c.end;
        if (m->next != -1) al_motionblendnext(m);
        break;
    case kEndJumpNext:
        if (m->next != -1) al_motionset(m, m->next);
        break;
    case kEndCarryNext:
        if (m->next != -1) al_motionsetkeep(m, m->next);
        m->flags |= kMotionEnded;
        return;
    // Swaps the ends and negates the step: 0 to 10 at step 1 becomes 10 to 0 at step -1, and the
    // next end swaps them back.
    case kEndPingPong: {
        c.frame = c.end;
        const float s = c.start;
        c.start = c.end;
        c.end = s;
        c.step = -c.step;
        break;
    }
    default:
        return;
    }
    // Added after the switch because starting the next motion resets the flags.
    m->flags |= kMotionEnded;
}

// The creature ---------------------------------------------------------------------------------------

void al_initmotion(Task* task) {
    PomiBodyWork* b = al_freshbodywork(task);
    if (b == nullptr) return;
    const PomiModelTables* t = GetPomiModelTables();
    al_motioninit(&b->motion, t->motions);
    al_motioninit(&b->subMotion, t->motions);
}

void al_motionupdate(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    PomiMotion* m = BodyMotion(task);
    // While the run flag is off the player stays frozen, and a speed already set waits for the
    // next advance.
    if (w == nullptr || m == nullptr || (w->flags & kPomiMotionRuns) == 0) return;
    al_motionadvance(m);
}

// A blend of 0 or less uses the motion's own fade length, whereas al_setmotionlink takes 0 as an
// immediate change.
void al_setmotion(Task* task, int32_t n, int32_t blend) {
    if (PomiMotion* m = BodyMotion(task)) {
        if (blend > 0)
            al_motionblendframes(m, n, blend);
        else
            al_motionblendto(m, n);
    }
}

void al_setmotionlink(Task* task, int32_t n, int32_t frames) {
    if (PomiMotion* m = BodyMotion(task)) al_motionblendframes(m, n, frames);
}

void al_setmotionsync(Task* task, int32_t n) {
    if (PomiMotion* m = BodyMotion(task)) al_motionblendsync(m, n);
}

void al_setmotionnow(Task* task, int32_t n) {
    if (PomiMotion* m = BodyMotion(task)) al_motionset(m, n);
}

void al_setmotionspeed(Task* task, float x) {
    if (PomiMotion* m = BodyMotion(task)) m->speed = x;
}

void al_setmotionframe(Task* task, float f) {
    if (PomiMotion* m = BodyMotion(task)) al_motionframe(m, f);
}

float al_getmotionframe(const Task* task) {
    const PomiMotion* m = BodyMotion(task);
    return m != nullptr ? m->cur.frame : 0.0f;
}

// During a fade this is still the old motion; the number and posture change when the fade
// completes. 0 is also the answer without body work.
int32_t al_getmotionnumber(const Task* task) {
    const PomiMotion* m = BodyMotion(task);
    return m != nullptr ? m->current : 0;
}

int32_t al_getposture(const Task* task) {
    const PomiMotion* m = BodyMotion(task);
    return m != nullptr ? m->posture : 0;
}

int32_t al_ismotionend(const Task* task) {
    const PomiMotion* m = BodyMotion(task);
    return m != nullptr && (m->flags & kMotionEnded) != 0 ? 1 : 0;
}

// Reports a kEndHold motion resting at its end; wrapping loops do not raise it.
int32_t al_ismotionlooped(const Task* task) {
    const PomiMotion* m = BodyMotion(task);
    return m != nullptr && (m->flags & kMotionHolding) != 0 ? 1 : 0;
}

void al_shapeupdate(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    PomiBodyWork* b = al_getbodywork(task);
    if (w == nullptr || b == nullptr || b->root == nullptr) return;
    if ((w->shapeFlags & kShapeRebuild) != 0) {
        al_shapeblend(task);
        al_shapevertices(task);
    }
    if (al_findhit(task, kHitKindCreature, kHitKeyPlatform) != nullptr)
        w->shapeFlags |= kShapeTouching;
    else
        w->shapeFlags &= ~kShapeTouching;
    for (PomiHandOverlay& o : b->overlay) {
        if (o.source == nullptr) continue;
        // The target is only an on/off switch: any nonzero value raises the blend to 1. The source
        // stays until the blend falls below 0, so it remains set throughout the fade-out.
        if (o.target != 0.0f) {
            o.blend += 0.1f;
            if (o.blend > 1.0f) o.blend = 1.0f;
        } else {
            o.blend -= 0.1f;
            if (o.blend < 0.0f) {
                o.blend = 0.0f;
                o.source = nullptr;
            }
        }
    }
    al_posebody(task);
}

void al_motiondraw(OBJECT* object, const PomiMotion* m) {
    if (object == nullptr || m == nullptr) return;
    hxCompactAnglesOn();
    if ((m->flags & kMotionFading) != 0) {
        const MotionBlend link{const_cast<MOTION*>(m->cur.motion), const_cast<MOTION*>(m->target.motion),
                               m->cur.frame, m->target.frame};
        // Clamped because a seam fade can begin above 1: with step 2, going from 9.5 to 11.5 past
        // end 10 gives 1.5.
        al_drawmotionlink(object, &link, std::fmin(std::fmax(m->fadePos, 0.0f), 1.0f));
    } else {
        al_drawmotionplain(object, m->cur.motion, m->cur.frame);
    }
    hxCompactAnglesOff();
}
