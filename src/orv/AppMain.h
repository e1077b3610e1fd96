// The program's entry and main sequence: the single-instance check, the settings, the system set-up
// (window, renderer, display mode, peripherals, file layer), the start-up of the game side, the logos,
// the main loop and the shut-down in a fixed order.
#pragma once
#include <cstdint>

#include "fenwold/display.h"

// The process-wide set-up record handed to SystemInit.
struct SystemSetupRecord {
    const char* companyName;
    const char* productName;
    const char* dataFolder;
    const char* backupFolder;
    int32_t windowed;      // 1 at start; the settings make it 0 (a full-screen window without cursor)
    uint32_t displayFlags; // 0x31: 640 virtual pixels across, 480 lines
    int32_t displayValue;
    int32_t frameInterval; // 3 at start; the settings make it 1
    float scale[2];
    int32_t streamSizes[9]; // the renderer's vertex streams
    int32_t rendererOption; // 1 switches a renderer option on before the window exists
    int32_t gameAreaWidth;
    int32_t gameAreaHeight;
};

// The screen state the settings fill: window size, back buffer, virtual-screen scale, volumes, camera
// distance factor and language.
struct ScreenSettings {
    int32_t screenWidth;
    int32_t screenHeight;
    int32_t backBufferWidth;
    int32_t backBufferHeight;
    float scaleX; // game area width / 640
    float scaleY; // screen height / 480
    float seVolume;
    float voiceVolume;
    float musicVolume;
    float cameraDistanceFactor;
    int32_t language; // 0 Japanese, 1 English, 2 French, 3 Spanish, 4 German, 5 Italian
    int32_t firstRun; // 1 when config.ini was missing at start-up (the device then asks for 32-bit colour)
};

SystemSetupRecord& GetSystemSetupRecord();
ScreenSettings& GetScreenSettings();

// The default view camera GameStartupInit fills; the menus apply it again.
const ViewCamera& GetDefaultViewCamera();

// Entry point: single-instance check (skipped when the command line starts with 'L'), the instance
// mutex, AppMain. Returns the exit code of the last quit message (0 after a normal quit); 0 at once
// when another copy runs.
int32_t WinMain(int32_t instance, int32_t previousInstance, const char* commandLine, int32_t showCommand);

// The main sequence: AppStartup, the logos, the default view, GameLoop, AppShutdown; returns 0.
int32_t AppMain();

// The start-up half of the main sequence: the input, system and key-cap settings, the statistics, the
// key-cap pictures, SettingsInit and GameStartupInit (after the data-folder check and the clean-up of
// stale save temporaries). The stage harness of the tests boots with it.
void AppStartup();

// The shut-down half: ShutdownGameSide, FreeGameSide, ShutdownSystem, the key-cap pictures, the
// statistics.
void AppShutdown();

// Settings: config.ini, pad codes, language, screen size, volumes, virtual screen; then SystemInit.
void SettingsInit();

// The screen, game area, scales and volumes from the system settings: the selected adapter's size, else
// 1920x1080; the game area is 4:3 at the screen's height. Called by SettingsInit.
struct SystemSettings;
void ApplyScreenSettings(const SystemSettings& settings);

// System set-up from the record: window, renderer, timer, display mode, peripherals, file layer.
void SystemInit(SystemSetupRecord& record);

// Start-up of the game side after the settings.
void GameStartupInit();

// The 3D library's and the devices' set-up for the game.
void GameLibrarySetup();

// Shut-down steps: the game side (textures, controllers, audio) and the system.
void ShutdownGameSide();
void ShutdownSystem();

// Fatal errors: reason on standard error and in a message box, the quit pump, the mutex deleted, then
// the process ends with `exitCode` (not 0).
[[noreturn]] void ShutdownAndExit(int32_t exitCode, const char* reason);

// The instance mutex "HALVEX for PC" (created without owner, never waited on); Destroy runs the quit
// pump first.
int32_t CreateInstanceMutex();
void DestroyInstanceMutex();

// Maps a language id to the game's language number (1041 0, 1036 2, 3082 3, 1031 4, 1040 5, else 1).
int32_t LanguageNumberFromId(int32_t languageId);
