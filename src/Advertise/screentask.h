// A menu screen that keeps one task and one record on the game heap at a time: the slot holding both,
// its creation (the record's back and next screens from the list record's first two arguments) and its
// release. The task's destructor frees the record and empties the slot. Game thread only.
#pragma once
#include "gameheap.h"
#include "task.h"

#include <cstdint>
#include <new>

template <typename Record> struct ScreenTaskSlot {
    Task* task = nullptr;
    Record* record = nullptr;
};

// Creates the screen's task at `level` with its display and a zeroed record; nullptr (nothing kept)
// when the task or the record cannot be had.
template <typename Record, ScreenTaskSlot<Record>& Slot>
Task* CreateScreenTask(int32_t level, TaskFunc exec, TaskFunc display, const int32_t* args) {
    Task* task = CreateTask(0, level, exec);
    if (task == nullptr) return nullptr;
    void* memory = GameCalloc(1, sizeof(Record));
    if (memory == nullptr) {
        FreeTask(task);
        return nullptr;
    }
    auto* record = new (memory) Record{};
    record->backScreen = args != nullptr ? args[0] : 0;
    record->nextScreen = args != nullptr ? args[1] : 0;
    Slot.task = task;
    Slot.record = record;
    KeepTaskPointer(&Slot.task);
    task->display = display;
    task->destructor = [](Task* t) {
        if (Slot.task != t) return;
        GameFree(Slot.record);
        Slot.task = nullptr;
        Slot.record = nullptr;
    };
    return task;
}

template <typename Record, ScreenTaskSlot<Record>& Slot> void FreeScreenTask() {
    if (Slot.task != nullptr) FreeTask(Slot.task);
    Slot.task = nullptr;
    Slot.record = nullptr;
}
