// Event props: ten model slots (a model and a short list of actions that the script switches between)
// and twenty effect slots (glowing sprites that stick to an entity or stay where they were placed). Every
// slot's task is created on the event thread, so the end of the event deletes it; the slots are task
// handles, so a slot whose task has died reads as empty.
//
// Bad script input: a slot number outside the array, or a set, play or delete on an empty slot, does
// nothing and writes a debug line. A create on a busy slot takes the slot; the old task lives on until
// the end of the event. A model slot whose record cannot be had stays empty.
//
// Determinism: game thread only; no clock, no random numbers. The slots' logic runs in their exec on
// every logic step; only the draw is skipped on catch-up steps.
#pragma once

#include <cstdint>

struct ACTION;
struct OBJECT;
struct SpriteRecord;
struct TEXLIST;
struct Task;

inline constexpr int32_t kEventModelSlots = 10;
inline constexpr int32_t kEventModelActions = 10;
inline constexpr int32_t kEventEffectSlots = 20;
inline constexpr int32_t kEventEffect2Slots = 10;
// The repeat count of a motion that plays until stopped.
inline constexpr int32_t kEventRepeatEndless = -1;

// An animated sprite for the effect slots: the sprite record (its texture list and frame table) and the
// number of frames in its table.
struct EventSprite {
    const SpriteRecord* sprite;
    int32_t frameCount;
};

// Model slots ------------------------------------------------------------------------------------------

// Creates the model slot task at the position with the angles (y as given) and scale, drawing the object
// with the texture list; the standard draw, or the material-sorted late draw of the Alt form. The task,
// or null (slot out of range, no object, no task or no record).
Task* EV_CreateModelSlot(float x, float y, float z, int32_t ax, int32_t ay, int32_t az, float sx, float sy,
                         float sz, OBJECT* object, TEXLIST* texList, int32_t slot);
Task* EV_CreateModelSlotAlt(float x, float y, float z, int32_t ax, int32_t ay, int32_t az, float sx, float sy,
                            float sz, OBJECT* object, TEXLIST* texList, int32_t slot);
// Stores the action as entry k (0-9) of the slot's action list.
void EV_SetModelSlotMotion(int32_t slot, ACTION* action, int32_t k);
// Plays entry k from frame 0 at the speed (frames per frame), `repeats` times (kEventRepeatEndless:
// until stopped); afterwards the action rests on frame 0. An empty entry k is refused.
void EV_PlayModelSlotMotion(int32_t slot, int32_t k, float speed, int32_t repeats);
// Stops playing; the object is drawn without motion.
void EV_StopModelSlotMotion(int32_t slot);
// The slot's task, or null.
Task* EV_GetModelSlot(int32_t slot);
// Deletes the slot's task; the slot is empty.
void EV_DeleteModelSlot(int32_t slot);
// The slot's action frame and whether it plays (for checks); 0 / 0 for an empty slot.
float EV_ModelSlotFrame(int32_t slot);
int32_t EV_ModelSlotPlaying(int32_t slot);

// Effect slots -----------------------------------------------------------------------------------------

// An effect with its record: drawn at the entity's position plus the offset turned by the entity's angles
// (the world position when the entity is null), following the entity every frame. The task, or null.
Task* EV_AttachEffect(Task* entity, int32_t slot, float ox, float oy, float oz, const EventSprite* sprite);
// A plain effect: placed once the same way, then shown as a 9-frame cycle (sprite frames 1 to 7, 0, then
// one empty frame). The task, or null.
Task* EV_AttachEffectData(Task* entity, int32_t slot, float ox, float oy, float oz,
                          const EventSprite* sprite);
void EV_SetEffectScale(int32_t slot, float sx, float sy);
void EV_SetEffectColor(int32_t slot, float alpha, float red, float green, float blue);
// Sizes grow by this each frame while both lie strictly between 0 and 100.
void EV_SetEffectGrowth(int32_t slot, float gx, float gy);
// Sprite frames per frame (1 at creation).
void EV_SetEffectAnimRate(int32_t slot, float rate);
void EV_DeleteEffectSlot(int32_t slot);
// The slot's task, or null.
Task* EV_GetEffectSlot(int32_t slot);
// What the slot showed on its last frame: the sprite frame drawn (-1 none) and its sizes (for checks).
int32_t EV_EffectSlotShownFrame(int32_t slot);
float EV_EffectSlotSizeX(int32_t slot);
float EV_EffectSlotSizeY(int32_t slot);

// The second bank of effects (slots 0 to 9): as EV_AttachEffect, but the sprite shows its start frame and
// does not animate (a start at or past the frame count comes back by the count, unseen that frame).
Task* EV_AttachEffect2(Task* entity, int32_t slot, float ox, float oy, float oz, const EventSprite* sprite,
                       int32_t startFrame);
void EV_SetEffect2Scale(int32_t slot, float sx, float sy);
void EV_SetEffect2Color(int32_t slot, float alpha, float red, float green, float blue);
void EV_SetEffect2Growth(int32_t slot, float gx, float gy);
// Turns the effect by the step at once and spins it by the speed every frame.
void EV_SetEffect2Spin(int32_t slot, int32_t step, int32_t speed);
// Frees the effect at once; the slot is empty.
void EV_DeleteEffect2(int32_t slot);
Task* EV_GetEffect2Slot(int32_t slot);
int32_t EV_Effect2ShownFrame(int32_t slot);

// Light rays ------------------------------------------------------------------------------------------

// The one light-ray emitter, switched on at the point: every frame `perFrame` rays of the life, ribbon
// width (length along x, width along y), colours (the base and tip ARGB pair, the caller's) and data word
// (objects/specialdraw.h). A second create replaces the first.
void EV_CreateLightRays(float x, float y, float z, int32_t perFrame, int32_t life, float length, float width,
                        const uint32_t* colours, int32_t data);
void EV_DeleteLightRays();
// The emitter's task, or null.
Task* EV_GetLightRays();

// Sparkle points ----------------------------------------------------------------------------------------

// What a script may change on a sparkle point: a burst every `period` frames once the countdown is set
// (0 at creation: no bursts), the ball's size (negative drawn as 0) and brightness plus offset (kept to
// 0..1).
struct EventSparklePoint {
    int32_t period;
    int32_t countdown;
    float size;
    float brightness;
    float offset;
    Task* sparkle; // the light ball, a child of the point (null once it is gone)
};

// A sparkle point at the position with its light ball (size 4, brightness 1); paths can be queued on it.
// The task, or null.
Task* EV_CreateSparklePoint(float x, float y, float z);
// The point's record, or null for anything but a live sparkle point.
EventSparklePoint* EV_SparklePointOf(Task* point);
