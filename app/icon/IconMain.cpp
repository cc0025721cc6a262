// Writes the program's desktop icons into a folder: dominoes.svg and
// dominoes-SIZE.png for each size given. Run by the build.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "AppIcon.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: dominoes_icon FOLDER SIZE...\n");
        return 2;
    }
    const std::string folder = argv[1];
    const std::string svgPath = folder + "/dominoes.svg";
    std::ofstream svg(svgPath, std::ios::binary);
    svg << app_icon::DrawSvg();
    // Closing flushes what is still buffered, so the single test below catches a failed open,
    // write or close.
    svg.close();
    if (!svg) {
        std::fprintf(stderr, "could not write %s\n", svgPath.c_str());
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        char* end = nullptr;
        const long size = std::strtol(argv[i], &end, 10);
        // A size with trailing text such as "64px" stops at the "p" and is refused; an empty
        // argument reads as 0 and falls to the lower bound. Sizes are handled one by one, so icons
        // written before a bad size stay in the folder.
        if (*end != '\0' || size < 16 || size > 1024) {
            std::fprintf(stderr, "dominoes_icon: size \"%s\" is not a whole number from 16 to 1024\n", argv[i]);
            return 2;
        }
        const std::string path = folder + "/dominoes-" + std::to_string(size) + ".png";
        if (const std::string error = art::WritePng(app_icon::DrawPng(static_cast<int>(size)), path); !error.empty()) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
