#include "lib3d/spriteseq.h"

void ResetSeqCursor(SpriteSeqCursor* cursor) {
    cursor->time = 0.0f;
    cursor->speed = 1.0f;
    cursor->key = 0;
    cursor->loops = 0;
}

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

int32_t StepKeySequence(SpriteSeqCursor* cursor, const SpriteKey* keys) {
    const int32_t a = cursor->key;
    const SpriteKey& next = keys[a + 1];
    if (next.code < 0) return -1;
    cursor->time += cursor->speed;
    if (next.time > cursor->time) return 0;
    const SpriteKey& after = keys[a + 2];
    if (after.code >= 0) {
        cursor->key = a + 1;
        return 0;
    }
    if (after.code == kSeqLoop) {
        ++cursor->loops;
        if (cursor->loops < static_cast<int32_t>(after.texture)) {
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
    v.y -= v.y * drag - gravity;
}

void InitSpriteSeq(SpriteSeq* seq, VECTOR* position, const SpriteSeqTemplate* tmpl, int32_t flags) {
    seq->update = tmpl->update;
    InitSeqMotion(&seq->motion, position, &tmpl->velocity);
    seq->position = (flags & 1) ? &seq->motion.position : position;
    seq->motion.scale = tmpl->scale;
    seq->motion.value = tmpl->value;
    seq->forces = tmpl->forces;
    seq->keys = tmpl->keys;
    ResetSeqCursor(&seq->cursor);
    seq->cursor.speed = tmpl->speed;
}

int32_t UpdateSpriteSeq(SpriteSeq* seq) {
    if (seq->update) return seq->update(seq);
    MoveSeqMotion(&seq->motion, &seq->forces);
    return StepKeySequence(&seq->cursor, seq->keys);
}
