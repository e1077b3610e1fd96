/*
 * Plays flat effects from key arrays: a cursor walks the keys by time, a motion moves the effect,
 * and the resulting state is drawn as a quad turned to the camera. Starting an instance copies the
 * template's values but only points at its keys, so the key array must outlive the instance. Run
 * as a task, an instance is drawn first and stepped afterwards, and a step result of -1 ends the
 * task. Key textures can be filled in from a texture list, which has to happen before the keys are
 * drawn.
 */
#include "lib3d/spriteseq.h"

#include "gameheap.h"
#include "lib3d/cameraview.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "render/draw3d.h"
#include "render/texture.h"
#include "stageload.h"
#include "task.h"

void ResetSeqCursor(SpriteSeqCursor* cursor) {
    cursor->time = 0.0f;
    cursor->speed = 1.0f;
    cursor->key = 0;
    cursor->loops = 0;
}

// With keys at times 0, 10 and 20 and a seek to 45, the walk meets the terminator twice, takes 20
// off each time and stops at time 5 on key 0. A time exactly on the length wraps to 0.
void SeekKeySequence(SpriteSeqCursor* cursor, const SpriteKey* keys, float time) {
    cursor->time = time;
    cursor->key = 0;
    if (keys[0].code < 0) return;
    int32_t i = 1;
    for (;;) {
        if (keys[i].code < 0) {
            // A sequence of length 0 would wrap for ever.
            const float length = keys[i - 1].time;
            if (!(length > 0.0f)) return;
            cursor->time -= length;
            cursor->key = 0;
            i = 1;
            continue;
        }
        if (keys[i].time > cursor->time) return;
        cursor->key = i++;
    }
}

// Moves on by at most one key per call, however large the speed is. The last key before the
// terminator only marks the end: reaching its time loops or finishes the sequence, so stepping
// never makes it the current key.
int32_t StepKeySequence(SpriteSeqCursor* cursor, const SpriteKey* keys) {
    const int32_t a = cursor->key;
    const SpriteKey& next = keys[a + 1];
    if (next.code < 0) return -1;
    cursor->time += cursor->speed;
    if (next.time > cursor->time) return 0;
    // Reading two keys ahead stays inside the array because the key in between is known not to be
    // the terminator.
    const SpriteKey& after = keys[a + 2];
    if (after.code >= 0) {
        cursor->key = a + 1;
        return 0;
    }
    if (after.code == kSeqLoop) {
        ++cursor->loops;
        // The terminator's texture field counts plays, not restarts: with 3, the first two ends
        // restart the sequence and the third finishes it.
        if (cursor->loops < static_cast<int32_t>(after.texture)) {
            // Subtracting the length instead of storing 0 carries the overshoot into the next
            // play, so looping does not drift.
            cursor->time -= next.time;
            cursor->key = 0;
            return -2;
        }
    }
    cursor->time = next.time;
    return -1;
}

void InitSeqMotion(SpriteSeqMotion* motion, const VECTOR* position, const VECTOR* velocity) {
    motion->position = position ? *position : VECTOR{0.0f, 0.0f, 0.0f};
    motion->velocity = velocity ? *velocity : VECTOR{0.0f, 0.0f, 0.0f};
    motion->scale = 1.0f;
    motion->value = 0.0f;
}

void MoveSeqMotion(SpriteSeqMotion* motion, const SeqForces* forces) {
    const float drag = forces->drag;
    const float gravity = forces->gravity;
    VECTOR& p = motion->position;
    VECTOR& v = motion->velocity;
    p.x += v.x;
    p.y += v.y;
    p.z += v.z;
    v.x -= v.x * drag;
    v.z -= v.z * drag;
    // Works out as v.y * (1 - drag) + gravity: a y velocity of 2 with drag 0.5 and gravity -0.1
    // becomes 0.9. The position above has already moved by the old velocity.
    v.y -= v.y * drag - gravity;
}

void InitSpriteSeq(SpriteSeq* seq, VECTOR* position, const SpriteSeqTemplate* tmpl, int32_t flags) {
    seq->update = tmpl->update;
    InitSeqMotion(&seq->motion, position, &tmpl->velocity);
    // With bit 0 the pointer leads into the instance itself, so a bytewise copy would still follow
    // the original. Without it the caller's vector must stay valid as long as the instance, and
    // the motion's own position has no effect on where it is drawn.
    seq->position = (flags & 1) ? &seq->motion.position : position;
    seq->motion.scale = tmpl->scale;
    seq->motion.value = tmpl->value;
    seq->forces = tmpl->forces;
    seq->keys = tmpl->keys;
    ResetSeqCursor(&seq->cursor);
    seq->cursor.speed = tmpl->speed;
}

int32_t UpdateSpriteSeq(SpriteSeq* seq) {
    // A custom update replaces both the motion and the key step; it has to call them itself if it
    // wants them.
    if (seq->update) return seq->update(seq);
    MoveSeqMotion(&seq->motion, &seq->forces);
    return StepKeySequence(&seq->cursor, seq->keys);
}

Task* CreateSpriteSeqTask(VECTOR* position, const SpriteSeqTemplate* tmpl, int32_t flags) {
    Task* task = CreateTask(kTaskFlagTaskWork, 4, tmpl->update ? ExecSpriteSeqTaskCustom : ExecSpriteSeqTask);
    if (!task) return nullptr;
    auto* seq = static_cast<SpriteSeq*>(GameMalloc(sizeof(SpriteSeq)));
    if (!seq) {
        FreeTask(task);
        return nullptr;
    }
    // The fourth work slot holds the instance; FreeTask gives it back to the heap with the task.
    task->work4 = reinterpret_cast<TaskWork4*>(seq);
    InitSpriteSeq(seq, position, tmpl, flags);
    task->display = DisplaySpriteSeqTask;
    return task;
}

SpriteSeq* GetSpriteSeq(Task* task) {
    return reinterpret_cast<SpriteSeq*>(task->work4);
}

void DisplaySpriteSeqTask(Task* task) {
    const SpriteSeq* seq = GetSpriteSeq(task);
    DrawSpriteSeqFrame(seq->position, &seq->motion, &seq->cursor, seq->keys);
}

void ExecSpriteSeqTask(Task* task) {
    DisplaySpriteSeqTask(task);
    // A result of -2 only reports a new play, so the task lives on.
    if (UpdateSpriteSeq(GetSpriteSeq(task)) == -1) DestroyTask(task);
}

void ExecSpriteSeqTaskCustom(Task* task) {
    DisplaySpriteSeqTask(task);
    SpriteSeq* seq = GetSpriteSeq(task);
    // Called without a null test because this exec is chosen only when the template has an update.
    if (seq->update(seq) == -1) DestroyTask(task);
}

namespace {

// Channels are meant to lie in 0 to 1; the mask keeps the low byte, so a larger value wraps
// instead of stopping at 255.
uint32_t PackColor(float a, float r, float g, float b) {
    const auto c = [](float v) { return static_cast<uint32_t>(static_cast<int32_t>(v * 255.0f)) & 0xFF; };
    return c(a) << 24 | c(r) << 16 | c(g) << 8 | c(b);
}

float Toward(float a, float b, float d) {
    return a + (b - a) * d;
}

} // namespace

void DrawSpriteSeqFrame(const VECTOR* position, const SpriteSeqMotion* motion, const SpriteSeqCursor* cursor,
                        const SpriteKey* keys) {
    if (DrawsSkipped()) return;
    const SpriteKey& k = keys[cursor->key];
    const SpriteKey& n = keys[cursor->key + 1];
    SetBlendMode(0, 8);
    SetBlendMode(1, (k.flags & 4) ? 10 : 6);

    float w = k.width, h = k.height, ax = k.anchorX, ay = k.anchorY;
    float alpha = k.alpha, red = k.red, green = k.green, blue = k.blue;
    // Comparing the codes also keeps a terminator from being blended in, since its code is
    // negative. Between keys at times 10 and 20, time 12.5 gives d = 0.25, and widths 8 and 16
    // give 10.
    if (cursor->time != k.time && n.code == k.code) {
        const float d = (cursor->time - k.time) / (n.time - k.time);
        w = Toward(w, n.width, d);
        h = Toward(h, n.height, d);
        ax = Toward(ax, n.anchorX, d);
        ay = Toward(ay, n.anchorY, d);
        alpha = Toward(alpha, n.alpha, d);
        red = Toward(red, n.red, d);
        green = Toward(green, n.green, d);
        blue = Toward(blue, n.blue, d);
    }
    w *= motion->scale;
    h *= motion->scale;
    // The anchor scales with the size, so the anchored point stays on the position at any scale.
    ax *= motion->scale;
    ay *= motion->scale;
    const uint32_t color = PackColor(alpha, red, green, blue);
    const PreparedVertex3D quad[4] = {
        {-ax, -ay, 0.0f, 0.0f, 0.0f, color},
        {-ax, h - ay, 0.0f, 0.0f, 1.0f, color},
        {w - ax, -ay, 0.0f, 1.0f, 0.0f, color},
        {w - ax, h - ay, 0.0f, 1.0f, 1.0f, color},
    };
    hxSetTextureByGlobalIndex(static_cast<int32_t>(k.texture));

    hxPushCurrentMatrix();
    hxTranslate(nullptr, position->x, position->y, position->z);
    const ANGLE3* live = CameraAngleForDrawing();
    const ANGLE3 camera = live != nullptr ? *live : ANGLE3{0, 0, 0};
    if (camera.y) hxRotateY(nullptr, camera.y);
    // The x rotation carries an extra half turn; at -32768 the sum is 0 and the call can be
    // skipped like the other zero angles.
    if (camera.x != -32768) hxRotateX(nullptr, camera.x + 32768);
    if (camera.z) hxRotateZ(nullptr, camera.z);
    DrawPreparedPolygon3D(quad, 4, 0);
    hxPopMatrix1();
    // Puts the ordinary blend back so that an additive key does not affect later draws.
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
}

void SetupSpritePartsFromTexList(TEXLIST* list, SpriteKey* keys, int32_t flags) {
    if (flags & 1) LoadTexList(list);
    // Stopping at the terminator also protects the play count that a looping terminator keeps in
    // its texture field.
    for (SpriteKey* k = keys; k->code >= 0; ++k) {
        int32_t index = 0;
        float width = 0.0f, height = 0.0f;
        if (!GetTexListTextureInfo(list, k->code, &index, &width, &height)) continue;
        k->texture = static_cast<uint32_t>(index);
        if (k->flags & 1) {
            k->width = width;
            k->height = height;
        }
        // Must follow the size step, so that the anchor is half of the size just taken from the
        // texture when both bits are set.
        if (k->flags & 2) {
            k->anchorX = k->width * 0.5f;
            k->anchorY = k->height * 0.5f;
        }
    }
}
