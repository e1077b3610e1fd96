// Activity signals (a task whose collision sphere tells other creatures that something goes on, such as
// a dance) and the creature's dances and dance watching. Game thread only.
#pragma once
#include <cstdint>

struct Task;
struct VECTOR;

// The kind of a dance signal.
inline constexpr int32_t kSignalDance = 166;
inline constexpr int32_t kDances = 5;

// A free signal task of the kind (its sphere's attribute) and size; lifetime below 1 keeps it on.
Task* al_createsignaltask(int32_t kind, const VECTOR* position, float size, int32_t value, int32_t lifetime);
Task* al_createsignalplain(int32_t kind, const VECTOR* position, float size, int32_t lifetime);
// The same as a child of the owner, kept as the owner's effect task until it ends.
Task* al_createsignal(Task* owner, int32_t kind, const VECTOR* position, float size, int32_t lifetime);
void al_setsignallife(Task* signal, int32_t frames);

// Starts a known dance with its signal 8 in front: 1, or 0 when a dance goes on near or none is known.
int32_t al_startdance(Task* task);

int32_t al_bhvdance1(Task* task);
int32_t al_bhvdance2(Task* task);
int32_t al_bhvdance3(Task* task);
int32_t al_bhvdance4(Task* task);
int32_t al_bhvdance5(Task* task);
// The watching routines' steps (the behaviour's mode word): watch, then the closing motion.
enum BhvWatchStep : uint16_t { kBhvWatchStart = 0, kBhvWatchWatching = 1, kBhvWatchClosing = 2 };
int32_t al_bhvwatchdance1(Task* task);
int32_t al_bhvwatchdance2(Task* task);
