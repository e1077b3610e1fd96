// The three garden places (stage 4 the city garden, 5 the fortress garden, 6 the jungle garden): their
// prologs and epilogs (garden/places.h), the stage tasks that set each place up, watch its exits and its
// fall rule, and tear it down; the jungle's day, evening and night data; the water surface strip, the
// scrolling and swaying texture coordinates; and the visited and transporter story flags per character.
// Game thread only; nothing reads the clock (the jungle's variant follows the story's time of day).
#pragma once
#include "lib3d/types.h"

#include <cstdint>

struct Task;

// The character index (0-5) of the current character, -1 for one that has no garden flags.
int32_t al_getcharindex();
// The garden index (0-2) of stage 4, 5 or 6, -1 for any other stage; of the current stage.
int32_t al_getgardenindex(int32_t stage);
int32_t al_getcurgardenindex();
// Sets the current character's visited flag of the current place.
void al_setgardenvisited();
// 1 when the current character's transporter flag and its visited flag of the destination are both set.
int32_t al_istransporteropen(int32_t stage);

// Strip 0 of the shared node-strip table: base (x, y, z), 10 strips of 10 nodes 32 apart, sway 2.
void al_watersurfaceinit(float y, float x, float unused, float z);
void al_drawwatersurface();
// A scroll task over `count` texture coordinates: v + 250 when the first is negative, else v - 6.
Task* al_uvscroll(MESHSET_UV* uvs, int32_t count);
// The fortress garden's swaying water texture.
Task* al_wavetask();

// The jungle variants (the module in garden slot 2 hands out the tables).
void PomiStgGarden02JDDaytimeProlog();
void PomiStgGarden02JDEveningProlog();
void PomiStgGarden02JDNightProlog();

// The stage tasks' first execs (the set-up), their destructors and the jungle's display.
void al_garden00qm(Task* task);
void al_garden01fk(Task* task);
void al_garden02jd(Task* task);
void al_garden00qm_FDest(Task* task);
void al_garden01fk_FDest(Task* task);
void al_garden02jd_FDest(Task* task);

// The places' texture lists: "AL_ZR_OBJ_CMN" (the transporters, the machine, the orb), the city garden's
// object list "Garden00QMObj" (doors, gate, water feature) and its 2D list "al_garden00qm_2d".
TEXLIST* al_getcommonobjtexlist();
TEXLIST* al_getcityobjtexlist();
TEXLIST* al_getcity2dtexlist();
// The button-prompt list "al_zr_tex_xybutton" of the three gardens: the action prompt's backdrops
// (texture 1 the French one, 0 the others) and the sheet of the skill panel's sprites (texture 2).
TEXLIST* al_getbuttonprompttexlist();
// The creatures' effect list "AL_ZR_ETC" (flower petals, cocoon silk) that every garden place loads; the
// garden's common list while no place has it ready. Flowers and cocoons draw with it.
TEXLIST* al_geteffecttexlist();

// The stand-in of the going-out menu's message release: nothing is loaded yet.
void al_freeodekakemessages();
