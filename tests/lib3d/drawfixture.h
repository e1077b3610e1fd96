// A clean draw set-up for the drawing tests: a 640 by 480 back buffer at scale 1, the matrix stack at
// the identity, the display mode and view of the default camera, the queue reset for a frame, a ready
// texture list current and the recorder emptied.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "fenwold/display.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/sortdraw.h"
#include "orv/AppMain.h"
#include "orv/Fog.h"
#include "render/drawbackend.h"

class DrawTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ScreenSettings& screen = GetScreenSettings();
        screen.backBufferWidth = 640;
        screen.backBufferHeight = 480;
        screen.scaleX = 1.0f;
        screen.scaleY = 1.0f;
        FogSetting = 1;
        LevelFog = LevelFogRecord{};
        FogApplied = 0;
        hxInitMatrixStack(stack_, 128, 0);
        ResetRenderStateWords();
        SetPendingLogicSteps(0);
        SetDefaultDepthCompare(1);
        hxSetControlFlags(0);
        hxSetDisplayMode(0x31, 0, 1);
        ViewCameraBlock camera;
        hxInitCamera(&camera);
        hxSetViewFromCamera(&camera.camera);
        DrawState& ds = GetDrawState();
        ds.sortBias = 0.0f;
        ds.blend = 0;
        hxSetPerspective(10922);
        SetNearFarClip(-1.0f, -2049.0f);
        SetDrawPreset(0);
        ResetLateDrawArena();
        names_[0] = {const_cast<char*>("tex0"), 0, &texels_[0]};
        names_[1] = {const_cast<char*>("tex1"), 0, &texels_[1]};
        list_ = {names_, 2};
        SetTexList(&list_);
        hxUnitMatrix(nullptr);
        Recorder().Clear();
    }

    static DrawRecorder& Recorder() { return GetDrawRecorder(); }
    static const std::vector<DrawCall>& Calls() { return GetDrawRecorder().Calls(); }

    // Places the current matrix at view depth d (x = -d) with no rotation.
    static void AtDepth(float d) {
        hxUnitMatrix(nullptr);
        hxCurrentMatrix()->m[3][2] = d;
    }

    static inline MATRIX stack_[128]; // the matrix stack keeps using it after the test
    int texels_[2] = {1, 2};
    TEXNAME names_[2];
    TEXLIST list_;
};
