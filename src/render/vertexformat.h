// Vertex formats by their flexible-vertex-format codes: the sizes the back end uses and the ten
// declarations (position, normal, colour, one texture coordinate on stream 0) the device draws with.
#pragma once

#include <cstdint>
#include <map>

class VertexDeclaration;

// Creates the declarations of codes 66, 68, 82, 322, 324, 338 and the colourless 2, 18, 258, 274 and
// enters them in the map;
// called once when the render device is created. Declarations the device refuses stay empty.
void CreateVertexDeclarations();

// The declaration of one of the ten codes above; null for any other code (or before creation).
VertexDeclaration* GetVertexDeclaration(uint32_t code);

// Bytes per vertex of a code: the ten above and 130, 194, 386, 450; 0 otherwise.
uint32_t GetVertexSize(uint32_t code);

// Code -> declaration of every declaration created; the renderer's destructor empties it.
std::map<uint32_t, VertexDeclaration*>& VertexDeclarationMap();

// Deletes every declaration of the map, clears it and empties the slots (renderer destruction).
void DeleteVertexDeclarations();
