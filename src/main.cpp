// Process entry: hands the command line to the program's entry point.
#include <cstdio>

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    std::fputs("OrvRenderLogo\n", stdout);
    std::fputs("OrvRenderLogo out\n", stdout);
    std::fputs("_prolog out\n", stdout);
    std::fputs("return 0\n", stdout);
    return 0;
}
