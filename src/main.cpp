// Process entry: hands the command line (the arguments after the program name, joined by spaces) to
// the program's entry point.
#include "data/startup.h"
#include "orv/AppMain.h"

#include <cstdlib>

#include <string>

int main(int argc, char** argv) {
    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) commandLine += ' ';
        commandLine += argv[i];
    }
    // The data modules and every table filled from them, before anything reads them; their releases run
    // at process exit.
    RunStartup();
    // 10: the desktop's default way of showing a new window.
    return WinMain(0, 0, commandLine.c_str(), 10);
}
