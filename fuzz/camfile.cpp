// Camera layout images: the parser must stay inside the image whatever its count says, and the camera
// must select areas from whatever it parsed (bad rows, adjusts and shapes inert) while player 1 walks
// through them.
#include "collision/camera.h"
#include "gameheap.h"
#include "gamestate.h"
#include "player/player.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "quiet.h"
#include "stageload.h"
#include "task.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

// Player 1 walks past the first entries' centres, taking a step toward each in turn.
void Walk(TaskWork* player, const CamFile* file) {
    for (int frame = 0; frame < 12; ++frame) {
        if (file->count > 1) {
            const CamEntry& e = file->entries[1 + static_cast<uint32_t>(frame) % (file->count - 1)];
            if (e.centre.x == e.centre.x && e.centre.y == e.centre.y && e.centre.z == e.centre.z)
                player->position = e.centre;
        }
        player->position.z += static_cast<float>(frame % 3) - 1.0f;
        RecordPlayerHistory(0);
        TaskExecAll();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CamFile* file = ParseCamFile(data, size);
    if (file == nullptr) return 0;
    GameHeapInit();
    TaskPoolInit();
    ClearPlayerTables();
    GetGameState() = GameStateWords{};
    GetGameState().level = 1;
    Task* player = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, 1, EmptyFunction);
    if (player != nullptr) {
        PlayerTasks[0] = player;
        PlayerTaskWorks[0] = player->work;
        PlayerMotionWorks[0] = player->motionWork;
        FillPlayerHistory(0, &player->work->position, &player->work->angle);
        ActCamLayouts[0] = file;
        CreateCameraTask();
        Walk(player->work, file);
        ActCamLayouts[0] = nullptr;
    }
    CameraTaskWork = nullptr;
    FreeCamFile(file);
    return 0;
}
