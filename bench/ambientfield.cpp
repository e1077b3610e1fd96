// Two ambient particle fields of 50 particles around a moving camera, as the form-6 battle runs them:
// each iteration follows the camera, updates and draws both fields and flushes the late sprites into the
// recording back end, as a share of the 16.7 ms frame.
#include <benchmark/benchmark.h>

#include "frametimer.h"

#include "bosses/ambientfield.h"
#include "collision/camera.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "orv/AppMain.h"
#include "render/draw3d.h"
#include "render/drawbackend.h"
#include "task.h"

namespace {

// Holds everything the drawing globals point into, so it must outlive each draw and stay at one
// address: the matrix stack, the texture list and the camera are published by pointer, and each
// field points into its own row of particles.
struct Scene {
    MATRIX stack[64];
    // Only its address matters: it gives the nine texture names a non-null texaddr.
    int texel = 1;
    TEXNAME names[9] = {};
    TEXLIST list{names, 9};
    TaskWork camera{};
    AmbientParticle particles[2][kAmbientFieldParticles] = {};
    AmbientField fields[2] = {};

    Scene() {
        ScreenSettings& screen = GetScreenSettings();
        screen.backBufferWidth = 640;
        screen.backBufferHeight = 480;
        screen.scaleX = screen.scaleY = 1.0f;
        hxInitMatrixStack(stack, 64, 0);
        ResetLateDrawArena();
        SetPendingLogicSteps(0);
        for (TEXNAME& n : names) {
            n.filename = const_cast<char*>("cloud");
            n.texaddr = &texel;
        }
        AmbientFieldSprite.texList = &list;
        CameraTaskWork = &camera;
        // Seeding before the fields are initialised starts every Scene from the same random state,
        // so runs are comparable.
        host::srand(1);
        for (int i = 0; i < 2; ++i) {
            fields[i] =
                AmbientField{{}, {}, {800.0f, 200.0f, 800.0f}, particles[i], kAmbientFieldParticles, 1.0f};
            AmbientFieldInit(&fields[i]);
        }
    }
    ~Scene() {
        CameraTaskWork = nullptr;
        AmbientFieldSprite.texList = nullptr;
    }
};

void BM_TwoAmbientFields(benchmark::State& state) {
    Scene scene;
    FrameTimer timer(state);
    for (auto _ : state) {
        // Resetting and clearing stay outside the timed part, and the recorder then holds a single
        // iteration's calls.
        ResetDrawStateForFrame();
        GetDrawRecorder().Clear();
        timer.Time([&] {
            // Before the follow step, the origins gain 5 and the camera 3, a relative shift of 2
            // per iteration.
            scene.camera.position.z += 3.0f;
            for (AmbientField& f : scene.fields) {
                f.origin.z += 5.0f;
                AmbientFieldFollowCamera(&f);
                AmbientFieldUpdate(&f);
                AmbientFieldDraw(&f);
            }
            // The flush comes after both fields, so one pass covers the late sprites of the two.
            FlushLateDraw();
        });
        benchmark::DoNotOptimize(GetDrawRecorder().Calls().size());
    }
    timer.Report();
    // This is the last iteration's count, not a total.
    state.counters["sprites"] = static_cast<double>(GetDrawRecorder().Calls().size());
}
BENCHMARK(BM_TwoAmbientFields)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
