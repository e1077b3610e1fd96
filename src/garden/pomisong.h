// A garden creature's songs (five learned songs and the two parrot songs, each lasting while its song
// signal is near), listening to a song and being annoyed by a dark parrot's song. Game thread only.
#pragma once
#include <cstdint>

struct Task;

// The modes of the routines' machines (the behaviour mode word).
enum : uint16_t {
    kSongEnter = 0,
    kSongVerse1 = 1,
    kSongVerse2 = 2,
};
enum : uint16_t {
    kListenEnter = 0,
    kListenOn = 1,
    kListenApplaud = 2,
};
enum : uint16_t {
    kHateEnter = 0,
    kHateOn = 1,
};

int32_t al_bhvsong1(Task* task);
int32_t al_bhvsong2(Task* task);
int32_t al_bhvsong3(Task* task);
int32_t al_bhvsong4(Task* task);
int32_t al_bhvsong5(Task* task);
int32_t al_bhvparrotsong(Task* task);
int32_t al_bhvdarkparrotsong(Task* task);
int32_t al_bhvlistensong(Task* task);
int32_t al_bhvhatesong(Task* task);
// The shared listening routine of songs and music: listens while a signal of the kind is near.
int32_t al_listento(Task* task, int32_t kind);
