// Pictures the collection's screens load from DDS files beside the program.
#pragma once

class RenderTexture;

// The picture of a DDS file; null when the file cannot be read, is empty or is not a picture.
RenderTexture* LoadPictureFile(const char* path);
// Takes the picture off the quad queue, releases it and nulls the pointer; null is ignored.
void ReleasePicture(RenderTexture*& texture);
