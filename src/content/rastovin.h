// The built-in content of level 4, the city at night: the land of its three acts, the start rows of
// characters 0, 2 and 3, the skies and the city seen far below, the paths of acts 0 and 2 (the path
// helicopter's route, the police road and the traffic loop), the traffic cars, the helicopters and the
// lifts and platforms of the placed objects. Act 0 is an elevated road from the start down to a bend
// (where the path helicopter waits) and on down to the act change; act 1 a roof whose edge drops to the
// tower face and, far below, the street between building fronts that the run ends on; act 2 the streets round
// the traffic loop, with a land draw group word per district. Built once, kept for the process.
#pragma once
#include <cstdint>

#include "collision/landtable.h"
#include "lib3d/types.h"

struct PathRecord;
struct StartPosition;

inline constexpr int32_t kRastovinLevel = 4;
inline constexpr int32_t kRastovinActs = 3;
// The land's archive and its texture list.
inline constexpr char kRastovinLandArchive[] = "RASTOVINTEX";
inline constexpr uint32_t kRastovinLandTextures = 16;

// The starts (character 0; character 3 starts act 2 on a raised square of its own).
inline constexpr VECTOR kRastovinStartAct0{-673.0f, -10.0f, 5.0f};
inline constexpr VECTOR kRastovinStartAct1{-50.0f, 42.0f, 0.0f};
inline constexpr VECTOR kRastovinStartAct2{72.0f, 26.0f, 192.0f};
inline constexpr VECTOR kRastovinBrudoStart{-230.0f, 150.0f, -1740.0f};
// Act 0's road bends here; the path helicopter waits over the bend.
inline constexpr VECTOR kRastovinRoadBend{3310.0f, -900.0f, 1410.0f};
// Act 0 ends for character 0 within 60 of this point, on the square at the road's foot.
inline constexpr VECTOR kRastovinAct0Change{4002.0f, -1500.0f, 4750.0f};
// Act 1: the roof runs from its back at this x to its edge (the tower face below it); the street at
// the tower's foot.
inline constexpr float kRastovinRoofBackX = -450.0f;
inline constexpr float kRastovinRoofEdgeX = 10.0f;
// The roof and the face below it reach this far either side of the start's z, past the 160 either side
// that the run down the face is held within, so the run never passes beside the face.
inline constexpr float kRastovinRoofHalfZ = 170.0f;
// The face below the roof's edge, which the run down the tower comes down on.
inline constexpr float kRastovinTowerFaceX = kRastovinRoofEdgeX - 4.0f;
inline constexpr float kRastovinStreetHeight = -18850.0f;
// Act 2: the release box stands 400 from character 0's start along (-1, 0, -1), the way the stick held
// forward runs from the start under the act's opening camera (across the traffic loop).
inline constexpr VECTOR kRastovinReleaseBox{72.0f - 282.8427f, 26.0f, 192.0f - 282.8427f};
// Act 2's street objects that the play checks use: the bell (hanging 60 above the street, behind the start,
// off the run to the release box) and a glass panel whose top is 15 above the street.
inline constexpr VECTOR kRastovinBell{128.5f, 86.0f, 305.1f};
inline constexpr VECTOR kRastovinGlass{213.4f, 38.0f, 220.2f};
// Act 2's traffic loop: a circle of 200 points about this centre.
inline constexpr VECTOR kRastovinLoopCentre{-1250.0f, 26.0f, 250.0f};
inline constexpr float kRastovinLoopLength = 8112.7256f;
inline constexpr float kRastovinPolicePathLength = 4141.68f;
inline constexpr float kRastovinHeliPathLength = 2242.73f;

// The land table of an act (0-2); null for any other act.
LANDTABLE* BuildRastovinLand(int32_t act);

// The start row of character 0 (acts 0-2), 2 (act 0) or 3 (act 2), or null.
const StartPosition* GetRastovinStart(int32_t character, int32_t act);

// An act's path list (null-ended; act 1's is empty; null for another act): act 0 the three catch paths,
// the helicopter's route and the five path-action runs; act 2 the police road and the traffic loop. The
// loaders are the common catch tag and the stage's (PathTagCatchPlayer, PathHeliInit, RastovinPathTag,
// TrafficControllerInit).
const PathRecord* const* GetRastovinActPaths(int32_t act);
// Act 0's stretches beside the road's centre line: the path-action runs 0-4 on the first leg (37, 89, 91,
// 37 and 163 points) and the catch paths 0-2 on the second (41, 70 and 15 points); null for another n.
const PathRecord* GetRastovinActionPath(int32_t n);
const PathRecord* GetRastovinCatchPath(int32_t n);
const PathRecord* GetRastovinHeliPath();
const PathRecord* GetRastovinPolicePath();
const PathRecord* GetRastovinTrafficLoop();

// The skies: texture lists "bg_rastovin" (2), "bg_rastovin01" (5), "bg_rastovin02" (10), "bg_rastovin03"
// (2) and their models; the car list "RASTOVIN_CAR" (20).
struct RastovinSkyArt {
    TEXLIST* lists[4];
    OBJECT* sky;      // with "bg_rastovin" (acts 0 and 1)
    OBJECT* skyAct0;  // with "bg_rastovin01"
    OBJECT* city;     // with "bg_rastovin02", the city seen below the tower
    OBJECT* skyAct2;  // with "bg_rastovin03"
    TEXLIST* carList; // "RASTOVIN_CAR"
};
const RastovinSkyArt& GetRastovinSkyArt();
inline constexpr uint32_t kRastovinCarTextures = 20;

// The four car types: the body as moving ground (its land model) and the body with rolling wheels.
inline constexpr int32_t kRastovinCarTypes = 4;
struct RastovinCarArt {
    OBJECT* land;
    ACTION* body;
};
const RastovinCarArt& GetRastovinCarArt(int32_t type);
// The car lights' sprite texture list (one picture).
TEXLIST* GetRastovinCarLightTexList();

// The helicopters: body, plain and blurred rotors, the searchlight beam.
struct RastovinHeliArt {
    OBJECT* body;
    OBJECT* rotor;
    OBJECT* rotorBlurred;
    OBJECT* beam;
    TEXLIST* list;
};
const RastovinHeliArt& GetRastovinHeliArt();

// The placed objects' models: the flying platform (an ACTION and its land), the sinking and fixed steps,
// the blinking panel with its two texture lists, the escalators' land templates, steps and bodies, the
// turning foothold, the paternoster's frame and car, the crane and its gondola with four lamp materials.
struct RastovinObjectArt {
    ACTION* flyStep;
    OBJECT* flyStepLand;
    OBJECT* sinkStep;
    OBJECT* fixedStep;
    OBJECT* jammer;
    TEXLIST* jammerLists[2];
    OBJECT* escalatorLand[2];
    MODEL* escalatorSteps[2];
    OBJECT* escalatorBody[2];
    OBJECT* turnAsi;
    OBJECT* elevatorFrame;
    OBJECT* elevatorCar;
    OBJECT* crane;
    OBJECT* gondolaLand;
    ACTION* gondola;
    MATERIAL* gondolaLamps[4];
    TEXLIST* list;
};
const RastovinObjectArt& GetRastovinObjectArt();
