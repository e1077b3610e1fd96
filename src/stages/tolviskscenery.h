// Level 1's scenery: the palms "YASI0" to "YASI3", whose crowns turn toward the camera, the beach's other
// pieces and the shell that lets out small fliers. Game thread only; the fliers draw from the game
// generator, nothing reads the clock.
#pragma once
#include <cstdint>

struct Task;

// The object-list execs of the palms of designs 0, 1 and 2 ("YASI0"-"YASI2"): range test (the act's own
// distance); the first frame makes the design's trunk shape (collision kind 4) and installs the display;
// then each frame registers the collision, clears the contact bits and draws.
void PalmExec0(Task* task);
void PalmExec1(Task* task);
void PalmExec2(Task* task);
// The same for a palm of `design` (0-2); what the three execs run.
void PalmExec(Task* task, int32_t design);
// "YASI3": the same with design 3, drawn as one sorted model.
void PalmOneModelExec(Task* task);

// A palm's drawing (also its display, so it shows while logic is frozen): the trunk and its sibling object
// at the palm's place and angles, then the two crown nodes at their offsets turned to face the camera (the
// second a quarter turn further about Y), queued late; nothing while drawing is suppressed.
void DrawPalm(Task* task, int32_t design);
void DrawPalmOneModel(Task* task);

// The rest of the scenery, one loader per object-list name: each stores its model (content/tolvisk.h) in
// the work and hands over to the shared scenery inits (collision/scenery.h): "O BFLOOT", "O BUNGA" (draw
// bits 0x6000 first), "O ROCK" (0x4000 first) and "O IWAPO" stand as land; "O SEKITYU" and "O Rock2" have
// one shape, made only when the work has none yet; "O KOMOMO" draws scaled by 1 + scale; "O GRASA",
// "O GRASD" and "O GRASC" (0x4000 first) draw plain, "O GRASB", "O CORA" and "O CORB" scaled; the fences
// "O FENA" to "O FEND" have one shape each and the wider range.
void InitTolviskBfloot(Task* task);
void InitTolviskBunga(Task* task);
void InitTolviskRock(Task* task);
void InitTolviskIwapo(Task* task);
void InitTolviskSekityu(Task* task);
void InitTolviskRock2(Task* task);
void InitTolviskKomomo(Task* task);
void InitTolviskGrasA(Task* task);
void InitTolviskGrasB(Task* task);
void InitTolviskGrasC(Task* task);
void InitTolviskGrasD(Task* task);
void InitTolviskCorA(Task* task);
void InitTolviskCorB(Task* task);
void InitTolviskFenA(Task* task);
void InitTolviskFenB(Task* task);
void InitTolviskFenC(Task* task);
void InitTolviskFenD(Task* task);

// "O KASA", the beach umbrella: angles x and z put to 0, two shapes; each frame the wider range test, its
// collision registered and the umbrella drawn (turned about Y only, sorted).
void InitKasa(Task* task);
void KasaExec(Task* task);
void DrawKasa(Task* task);
// "O BED", the lounger: two shapes; the same each frame, drawn turned about Z, X and Y.
void InitBed(Task* task);
void BedExec(Task* task);
void DrawBed(Task* task);
// "O MKUSA": the wider range test; the first frame installs the display; then the base and its eight
// blades drawn each frame.
void MkusaExec(Task* task);
void DrawMkusa(Task* task);
// "O BKUSA": the range test; the first frame installs the display; drawn as tuft A at scale z 0, C above 5
// and B (sorted) otherwise; BkusaModel gives that index.
void BkusaExec(Task* task);
void DrawBkusa(Task* task);
int32_t BkusaModel(float scaleZ);

// "O K2": the range test; the first frame installs the display; then each frame drawn (polygon-sorted within
// 100 of the camera, queued late farther off) and ReleaseFliers: while player 0 is within 30 on the ground
// running at 0.7 or more, two fliers every 11 frames (the first at once), each from a draw r of the game
// generator at (x + 3r, y, z + 3r), resting 10 above the shell and rising at 3r.
void K2Exec(Task* task);
void DrawK2(Task* task);
void ReleaseFliers(Task* task);
// A flier: drifts and turns at random, rises until above its rest height and sinks (never faster than 0.67
// a frame) until below it, and is gone after 600 frames or out of range.
void FlierExec(Task* task);
inline constexpr int16_t kFlierLife = 600;
inline constexpr float kFlierFastestSink = -0.67f;
// The flier's words: userWord its life left, user0.f its rest height, user1.f its upward speed, scale.x and
// scale.z its drift, userByte its size, value its turn speeds (angle x low 16 bits, angle y high).
