// The garden's numbered message windows and text lists (their tasks are started and stopped by use count).
#pragma once
#include <cstdint>

void al_startwindows();
void al_stopwindows();
void al_starttextlists();
void al_stoptextlists();
void al_closewindow(int32_t n);
int32_t al_windowbusy(int32_t n);
