/*
 * Runs one of two jobs: with render as the first argument it fills a RenderOptions for
 * RenderEmitter, otherwise it calls RunBenchmarks. All arguments are parsed before either job
 * starts, so an unknown one prints the usage text and nothing runs. The job's result becomes the
 * exit status.
 */
#include "ObjBench.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: pennywick_objbench [--gl]\n"
                 "       pennywick_objbench render FILE OUT.png [--texture FILE] "
                 "[--scale S] [--times a,b,c] [--hud|--world] [--crop WxH] [--light-shape N]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "render") == 0) {
        if (argc < 4) return Usage();
        objbench::RenderOptions options;
        options.emitterFile = argv[2];
        options.outFile = argv[3];
        for (int i = 4; i < argc; ++i) {
            const std::string arg = argv[i];
            // An option whose value is missing at the end fails the i + 1 test and falls through
            // to Usage().
            if (arg == "--texture" && i + 1 < argc) {
                options.textureFile = argv[++i];
            } else if (arg == "--scale" && i + 1 < argc) {
                options.scale = static_cast<float>(std::atof(argv[++i]));
            } else if (arg == "--times" && i + 1 < argc) {
                // Drops the times already held, so the last --times wins; in 1,,2 the empty item
                // becomes 0.
                options.times.clear();
                std::stringstream list(argv[++i]);
                std::string item;
                while (std::getline(list, item, ','))
                    options.times.push_back(static_cast<float>(std::atof(item.c_str())));
            } else if (arg == "--crop" && i + 1 < argc) {
                // 640x480 fills both fields; 640 alone converts one number and is refused.
                if (std::sscanf(argv[++i], "%dx%d", &options.cropWidth, &options.cropHeight) != 2)
                    return Usage();
            } else if (arg == "--light-shape" && i + 1 < argc) {
                options.lightShape = std::atoi(argv[++i]);
            } else if (arg == "--hud") {
                options.hud = true;
            } else if (arg == "--world") {
                options.hud = false;
            } else {
                return Usage();
            }
        }
        return objbench::RenderEmitter(options);
    }
    bool withGL = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--gl") == 0)
            withGL = true;
        else
            return Usage();
    }
    return objbench::RunBenchmarks(withGL);
}
