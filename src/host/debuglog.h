// The debugger-output sink. Platform classes report "Class::Method::Result" lines here and game code
// writes its set-up and tear-down lines; everything goes to standard error, one write per call.
#pragma once

namespace host {

// Writes `text` as it stands (no newline is added). A null text writes nothing.
void OutputDebugText(const char* text);

// printf-style form of OutputDebugText; the result is cut at 4095 bytes, never overrun.
void OutputDebugFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Mutes (true) or restores the sink. The fuzz targets mute it: they feed refused input by the million.
void MuteDebugOutput(bool muted);

} // namespace host
