#include "vibration.h"

#include "gameheap.h"
#include "gameview.h"
#include "orv/ControllerManager.h"
#include "task.h"

#include <algorithm>

uint8_t VibrationEnabled = 1;
int32_t MenuStateSlots[5][3] = {};

namespace {

// Both motors at full strength (power 10 gives the port service's cap), held by the task, not the clock.
constexpr VibrationParams kRequest{0, 1, 10, {50, 0}};

// The request record rides in the task's third work slot, so FreeTask gives it back with the task.
VibrationParams* RequestOf(Task* task) {
    return reinterpret_cast<VibrationParams*>(task->work3);
}

// The checks both entry points share: -1 to go on, else the answer.
int32_t Refusal(int32_t player) {
    if (DemoPlaybackActive != 0) return 0;
    if (VibrationEnabled == 0 || player != 0) return VibrationEnabled;
    return -1;
}

} // namespace

int32_t StartVibration(int32_t player, int32_t length) {
    if (int32_t answer = Refusal(player); answer >= 0) return answer;
    length = std::max(std::clamp(length, 0, 255), 1);
    return StartVibrationTask(length) != nullptr ? 1 : 0;
}

int32_t StartVibrationEx(int32_t player, int32_t a, int32_t b, int32_t c) {
    if (int32_t answer = Refusal(player); answer >= 0) return answer;
    a = std::clamp(a, -4, 4);
    if (a == 1) a = 2;
    if (a == -1) a = -2;
    if (a == 0) return 0; // no caller passes 0; a zero divisor starts nothing
    b = std::clamp(b, 7, 59);
    int32_t n = std::max((b * c) / (a * 4), 1);
    return StartVibrationTask(n) != nullptr ? 1 : 0;
}

VibrationParams* StartVibrationTask(int32_t n) {
    Task* task = CreateTask(kTaskFlagWork4, 0, VibrationTaskExec);
    if (task == nullptr) return nullptr;
    task->work4->words[0].i = n * 4;
    auto* request = static_cast<VibrationParams*>(GameCalloc(1, sizeof(VibrationParams)));
    if (request == nullptr) {
        FreeTask(task);
        return nullptr;
    }
    *request = kRequest;
    task->work3 = reinterpret_cast<TaskWork3*>(request);
    return request;
}

void VibrationTaskExec(Task* task) {
    int32_t& framesLeft = task->work4->words[0].i;
    if (framesLeft != 0) {
        --framesLeft;
        // While port 0 is busy this answers -1 and the request waits for the next frame.
        StartPortVibration(0, RequestOf(task));
        return;
    }
    pdVibMxStop(0);
    FreeTask(task);
}

void ClearMenuStateSlots() {
    for (auto& slot : MenuStateSlots)
        for (int32_t& v : slot)
            v = 0;
}
