#include "orv/AppMain.h"

#include "Advertise/frontend.h"
#include "Advertise/l_edit.h"
#include "Advertise/msgwindow.h"
#include "collision/camera.h"
#include "fenwold/display.h"
#include "fenwold/fs.h"
#include "fenwold/sysrecords.h"
#include "fields/fielddetail.h"
#include "frametrace.h"
#include "gamestate.h"
#include "host/automation.h"
#include "host/automation_pads.h"
#include "host/clock.h"
#include "host/debuglog.h"
#include "host/instance.h"
#include "host/msgbox.h"
#include "host/sync.h"
#include "host/window.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/tickcallbacks.h"
#include "mainloop.h"
#include "modedispatch.h"
#include "music.h"
#include "orv/ConfigManager.h"
#include "orv/ControllerManager.h"
#include "orv/DataModule.h"
#include "orv/Fog.h"
#include "orv/GameWindow.h"
#include "orv/IniFile.h"
#include "orv/KeyCaps.h"
#include "orv/ORVAudioSystem.h"
#include "orv/Registry.h"
#include "orv/SteamStats.h"
#include "orv/SystemTick.h"
#include "orv/UserFolders.h"
#include "pad.h"
#include "render/GraphicsSetup.h"
#include "render/LogoSequence.h"
#include "render/Renderer.h"
#include "render/debugfont.h"
#include "render/namedvalues.h"
#include "render/pathops.h"
#include "render/texlist.h"
#include "render/texreplace.h"
#include "render/texture.h"
#include "setmanager.h"
#include "soundqueue.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>

namespace {

SystemSetupRecord g_setup{
    "KESTRUNE",
    "Brakmoor",
    ".\\SYSTEM",
    "BUP\\",
    1,
    0x31,
    5,
    3,
    {1.0f, 0.85f},
    {8000, 4000, 8000, 12000, 24000, 4000, 4000, 12000, 64000},
    0,
    960,
    720,
};

ScreenSettings g_screen{1920, 1080, 1920, 1080, 2.25f, 2.25f, 0.8f, 0.8f, 0.8f, 1.0f, 1, 0};

ViewCameraBlock g_defaultCamera{};

NamedMutex* g_instanceMutex = nullptr;

// The model detail level applied to the hub fields and the data modules' clip routines.
int32_t g_detailLevel = 0;

// The 3D library's work block (the library keeps its size with the low 11 bits cleared).
constexpr uint32_t kLibraryWorkBytes = 0x40000;
alignas(32) uint8_t g_libraryWork[kLibraryWorkBytes];

// The matrix stack's storage: 128 matrices.
MATRIX g_matrixStack[128];

// The exit code of a run whose automation settings (pad script, trace file) are refused.
constexpr int32_t kAutomationRefused = 1;

// The texture table of the 3D library.
TextureEntry g_textureTable[kTextureTableSize];

// The window title of the warning and the text it shows.
constexpr const char* kRunningCaption = "WARNING!";
constexpr const char* kRunningText = "Vashtel games is running!";

void PutLine(const char* line) {
    std::fputs(line, stdout);
    std::fflush(stdout);
}

// A second copy of the game is running (the lock of the first is held).
bool AnotherCopyRunning() {
    return host::AcquireInstanceLock(g_setup.productName) == host::InstanceState::kHeldElsewhere;
}

// The file layer's work area: 8 handles and 712 directory entries of 44 bytes after a 16-byte header.
constexpr int32_t kFsHandles = 8;
constexpr int32_t kFsDirEntries = 712;
FsWork g_fsWork{};
uint8_t g_fsDirBuffer[16 + 44 * kFsDirEntries];

// The device button codes the settings write again (the pad bits stay as the table has them).
constexpr int32_t kPadButtonCodes[11] = {7, 32, 33, 34, 35, 0, 1, 2, 3, 4, 5};

// Up to 8 attempts; results -23 and -33 shut the file layer down before the next one. The file layer
// reports success on its first attempt, so the rest is a guard: a layer that cannot be set up ends the
// game with a clear message instead of running without its files.
void SetUpFileLayer() {
    for (int attempt = 0; attempt < 8; ++attempt) {
        const int32_t result = FsInit(kFsHandles, &g_fsWork, kFsDirEntries, g_fsDirBuffer);
        if (result == 0) return;
        if (result == -23 || result == -33) FsShutdown();
    }
    ShutdownAndExit(1, "The game's file layer could not be set up.");
}

// The largest screen side taken from the settings file.
constexpr int32_t kMaxScreenSide = 16384;

// The renderer reads its shader files from this folder beside the data folder.
constexpr const char* kShaderFolder = "Shader";
// The folder bit of GetPathKindBits.
constexpr int32_t kPathKindFolder = 2;

// Without its data or shader folder the game could only show a black window: start-up ends here with a
// message naming the folder on disk.
void RequireDataFolders() {
    for (const char* folder : {g_setup.dataFolder, kShaderFolder}) {
        const int32_t kind = GetPathKindBits(folder);
        if (kind != -1 && (kind & kPathKindFolder) != 0) continue;
        std::string name = folder;
        if (name.rfind(".\\", 0) == 0) name.erase(0, 2);
        const std::string reason = "The game's folder " + GetProgramFolderStub() + "/" + name +
                                   " is missing; the game cannot start without it.";
        ShutdownAndExit(1, reason.c_str());
    }
}

// The no-op tick callback the system set-up registers and the shut-down removes.
void NoOpTick() {}

} // namespace

SystemSetupRecord& GetSystemSetupRecord() {
    return g_setup;
}

ScreenSettings& GetScreenSettings() {
    return g_screen;
}

const ViewCamera& GetDefaultViewCamera() {
    return g_defaultCamera.camera;
}

int32_t LanguageNumberFromId(int32_t languageId) {
    switch (languageId) {
    case 1041:
        return 0;
    case 1036:
        return 2;
    case 3082:
        return 3;
    case 1031:
        return 4;
    case 1040:
        return 5;
    default:
        return 1;
    }
}

int32_t CreateInstanceMutex() {
    if (g_instanceMutex == nullptr) g_instanceMutex = new NamedMutex("HALVEX for PC", false);
    return 1;
}

void DestroyInstanceMutex() {
    QuitPump();
    delete g_instanceMutex;
    g_instanceMutex = nullptr;
}

void ShutdownAndExit(int32_t exitCode, const char* reason) {
    host::OutputDebugFormat("ShutdownAndExit::%s\n", reason != nullptr ? reason : "fatal error");
    host::ShowMessageBox(g_setup.productName, reason != nullptr ? reason : "A fatal error ended the game.",
                         host::MessageBoxKind::kError);
    QuitPump();
    delete g_instanceMutex;
    g_instanceMutex = nullptr;
    host::DestroyWindow();
    std::exit(exitCode != 0 ? exitCode : 1);
}

void ApplyScreenSettings(const SystemSettings& settings) {
    g_setup.frameInterval = 1;
    g_screen.screenWidth = 1920;
    g_screen.screenHeight = 1080;
    // An adapter whose size is missing, not positive or beyond any display keeps the default size.
    const GraphicsAdapterInfo* adapter = GetSelectedAdapter(settings);
    if (adapter != nullptr && adapter->width > 0 && adapter->height > 0 && adapter->width <= kMaxScreenSide &&
        adapter->height <= kMaxScreenSide) {
        g_screen.screenWidth = adapter->width;
        g_screen.screenHeight = adapter->height;
    }
    g_screen.cameraDistanceFactor = 2.0f;
    SetCameraDistanceFactor(g_screen.cameraDistanceFactor);
    g_screen.seVolume = static_cast<float>(settings.seVolume) / 100.0f;
    g_screen.voiceVolume = static_cast<float>(settings.voiceVolume) / 100.0f;
    g_screen.musicVolume = static_cast<float>(settings.bgmVolume) / 100.0f;

    g_screen.backBufferWidth = g_screen.screenWidth;
    g_screen.backBufferHeight = g_screen.screenHeight;
    g_setup.windowed = 0;
    g_setup.gameAreaHeight = g_screen.screenHeight;
    g_setup.gameAreaWidth = g_screen.screenHeight / 3 * 4;
    g_screen.scaleX = static_cast<float>(g_setup.gameAreaWidth) / 640.0f;
    g_screen.scaleY = static_cast<float>(g_screen.screenHeight) / 480.0f;
}

void SettingsInit() {
    {
        // Loaded only so that it is rewritten, normalised, when this object ends.
        IniFile config;
        const int32_t loaded =
            config.Load(NormalizePath(GetDocumentsFolder() + "\\Valdrin\\Brakmoor\\config.ini"));
        g_screen.firstRun = loaded == kIniLoadFailed ? 1 : 0;

        for (int i = 0; i < 11; ++i)
            PadButtonCodeTable[i].code = kPadButtonCodes[i];

        ReadRegistrySettings();
        g_screen.language = LanguageNumberFromId(LanguageId);

        ApplyScreenSettings(ProcessSystemSettings);
    }
    SystemInit(g_setup);
}

void SystemInit(SystemSetupRecord& record) {
    DisplayState& display = GetDisplayState();
    display.windowed = record.windowed;
    display.renderWidth = record.gameAreaWidth;
    display.renderHeight = record.gameAreaHeight;

    SetSystemIdentity(
        SystemIdentity{record.companyName, record.productName, record.dataFolder, record.backupFolder});

    GameWindow& window = GetGameWindow();
    window.clientWidth = g_screen.screenWidth;
    window.clientHeight = g_screen.screenHeight;
    if (!WindowCreateAndInit(GetNamedValue("hInstance"), 10)) {
        ShutdownAndExit(1, "The game window could not be created.");
    }
    SetNamedValue("hWnd", static_cast<int>(window.handle));

    StartGraphics();

    hxSetDisplayMode(record.displayFlags, record.displayValue, record.frameInterval);

    InitPeripherals();
    AddTickCallback(NoOpTick);

    SetUpFileLayer();

    hxSetAspect(1.0f,
                static_cast<float>(g_screen.backBufferHeight) / static_cast<float>(g_screen.backBufferWidth));
    RegisterPumpCallback();
}

void GameLibrarySetup() {
    hxSetWorkBuffer(g_libraryWork, sizeof g_libraryWork);
    hxAllocDrawBuffer(-32, 0, 1441792, 0, 229376);
    hxInitMatrixStack(g_matrixStack, 128, 0);
    DebugPrintInit();
    DebugPrintSetFontSize(12);
    hxInitTextureTable(g_textureTable, kTextureTableSize);
    StopwatchStart();
    hxSetControlFlags(8);
    SetBackgroundColor(0, 0, 0);
    ORVAudioSystem::GetInstance()->Init();
    ControllerManager::GetInstance()->Init(nullptr, host::GetSdlWindow());
}

void GameStartupInit() {
    // The window never starts a text-input composition while the game runs.
    host::StopTextInput();
    ClearLayeredFogBit0();
    SetPositionalMode(1);
    g_detailLevel = 0;
    SetModelDetailLevel(g_detailLevel);
    AdjustVoiceLevel(0);
    ClearStartupPadWord();
    if (Renderer* renderer = GetRenderer()) {
        renderer->LoadFonts();
        renderer->CreatePaletteTextures();
        renderer->CreateRenderTargets();
        renderer->LoadScreenTextures();
    }
    SubclassGameWindow();
    GameLibrarySetup();
    ApplyFieldModelDetail(g_detailLevel);
    // Below detail level 2 the fortress's acts start their land tables a few entries later.
    for (ClipRoutine clip : {BoundTables.SetClip_FK00, BoundTables.SetClip_FK01, BoundTables.SetClip_FK31}) {
        if (clip != nullptr) clip(g_detailLevel);
    }
    hxInitCamera(&g_defaultCamera);
    LoadMessageFonts();
}

void ShutdownGameSide() {
    ReleaseAllReplacedTextures();
    ShutdownDraw();
    ControllerManager::GetInstance()->Shutdown();
    ORVAudioSystem::GetInstance()->Shutdown();
    StopwatchStop();
    ReleaseTextureRefs();
    ReleaseDebugFont();
    FreeKeyCapImages();
}

void ShutdownSystem() {
    FsShutdown();
    RemoveTickCallback(NoOpTick);
    EndPortVibration();
    hxFreeDrawBuffer();
    StopGraphics();
    DestroyInstanceMutex();
}

void AppStartup() {
    RequireDataFolders();
    RemoveStaleSaveTemporaries();
    ConfigManager& config = ConfigManager::GetInstance();
    ReadDefaultInputConfig();
    ReadInputConfig();
    ReadSystemConfig(ProcessSystemSettings);
    ReadKeycapConfig(config);

    SteamStartup();

    KeyCapFontsStartup();
    if (!config.KeycapsLoaded) BuildKeyCaps();
    KeyCapFontsShutdown();

    SettingsInit();
    GameStartupInit();
}

void AppShutdown() {
    ShutdownGameSide();
    FreeGameSide();
    ShutdownSystem();
    FreeKeyCapImages();
    SteamShutdown();
}

int32_t AppMain() {
    AppStartup();

    PutLine("OrvRenderLogo\n");
    ShowLogoSequence();
    PutLine("OrvRenderLogo out\n");

    hxSetViewFromCamera(&g_defaultCamera.camera);
    GameLoop();
    PutLine("_prolog out\n");

    AppShutdown();

    PutLine("return 0\n");
    return 0;
}

int32_t WinMain(int32_t instance, int32_t previousInstance, const char* commandLine, int32_t showCommand) {
    (void)previousInstance;
    (void)showCommand;
    const bool skipCheck = commandLine != nullptr && commandLine[0] == 'L';
    if (!skipCheck && AnotherCopyRunning()) {
        host::ShowMessageBox(kRunningCaption, kRunningText, host::MessageBoxKind::kWarning);
        return 0;
    }
    // A copy started with 'L' still takes the lock when it is free, so later copies see it.
    if (skipCheck) AnotherCopyRunning();
    std::string automationError;
    if (!host::LoadPadScriptFromEnvironment(&automationError) ||
        !host::LoadStartModeFromEnvironment(&automationError) ||
        !host::LoadSkipLogosFromEnvironment(&automationError) ||
        !host::LoadDrawOnlyShotsFromEnvironment(&automationError) ||
        !LoadScreenshotFramesFromEnvironment(&automationError) ||
        !OpenFrameTraceFromEnvironment(&automationError)) {
        std::fprintf(stderr, "%s\n", automationError.c_str());
        return kAutomationRefused;
    }
    host::InstallQuitSignalHandlers();
    SetNamedValue("hInstance", instance);
    CreateInstanceMutex();
    AppMain();
    host::DestroyWindow();
    CloseFrameTrace();
    return GetExitCode();
}
