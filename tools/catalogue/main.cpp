// Lists every file the asset catalogue asks for and whether it is there, so that the people
// making the content can check their work. Run it from the repository folder:
//
//   pennywick_catalogue            every file, "ok" or "MISSING"
//   pennywick_catalogue --missing  only the missing ones
//   pennywick_catalogue --root DIR look under DIR instead of the working directory
//   pennywick_catalogue --decode   also decode every image and sound that is present
//                                  ("BROKEN" when it cannot be decoded)
//
// Animations are listed as their data file followed by the frame images it names. The exit
// code is 0 when everything is present, 1 otherwise.
//
// The tool needs only the catalogue's tables, the image decoder and the audio layer, so it can
// also be compiled on its own while the rest of the core library is being worked on:
//
//   g++ -std=c++17 -I. -o /tmp/pennywick_catalogue tools/catalogue/main.cpp
//       resources/AssetCatalogueData.cpp resources/AssetPaths.cpp resources/AnimationFile.cpp
//       app/TextReaders.cpp platform/Audio.cpp platform/ImageFile.cpp
//       $(pkg-config --cflags --libs sdl2 SDL2_mixer SDL2_image)
#include "resources/AnimationFile.h"
#include "resources/AssetCatalogue.h"
#include "resources/AssetPaths.h"
#include "platform/Audio.h"
#include "platform/ImageFile.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

namespace {

bool onlyMissing = false;
bool decode = false;
platform::AudioSystem* audio = nullptr;
int present = 0;
int missing = 0;
int broken = 0;

enum class Kind { Image, Sound, Text };

// Whether the file decodes as what the game will load it as.
bool Decodes(const std::string& path, Kind kind) {
    if (kind == Kind::Image) {
        platform::DecodedImage image;
        return platform::DecodeImageFile(path, image);
    }
    if (kind == Kind::Sound) return audio && platform::AudioCreateSound(audio, path.c_str());
    return true;
}

void Report(const char* kind, const std::string& key, const std::string& path, bool exists,
            const char* note = "", Kind fileKind = Kind::Text) {
    const char* status = exists ? "ok" : "MISSING";
    if (exists && decode && !Decodes(path, fileKind)) {
        status = "BROKEN";
        exists = false;
        ++broken;
    }
    exists ? ++present : ++missing;
    if (onlyMissing && exists) return;
    std::printf("%-7s  %-9s  %-24s  %s%s\n", status, kind, key.c_str(), path.c_str(), note);
}

void ListTexture(const AssetCatalogue::TextureEntry& entry) {
    std::string path = AssetPaths::TexturePath(entry.file);
    Report("texture", entry.key, path, AssetPaths::FileExists(path), "", Kind::Image);
}

void ListAnimation(const std::string& name, std::set<std::string>& listed) {
    if (!listed.insert(name).second) return; // "numbers_white" and "letters" come up twice
    std::string dataPath = AssetPaths::AnimationDataPath(name);
    AnimationFileData data;
    if (!ReadAnimationFile(dataPath, data)) {
        Report("animation", name, dataPath, false, "  (frames unknown until it exists)");
        return;
    }
    if (data.frameCount == 0) {
        Report("animation", name, dataPath, false, "  (no frame count on line 1)");
        return;
    }
    char note[96];
    std::snprintf(note, sizeof(note), "  (%d frames, %zu records)", data.frameCount,
                  data.frames.size());
    bool complete = static_cast<std::size_t>(data.frameCount) == data.frames.size();
    Report("animation", name, dataPath, complete, complete ? "" : note);
    int index = 0;
    for (const AnimationFileFrame& frame : data.frames) {
        std::string path = AssetPaths::AnimationFramePath(name, frame.file);
        std::string key = name + "[" + std::to_string(index++) + "]";
        bool usable = !frame.nameTooLong && path.size() <= 255;
        Report("frame", key, path, usable && AssetPaths::FileExists(path),
               usable ? "" : "  (name too long)", Kind::Image);
    }
}

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--missing") == 0) {
            onlyMissing = true;
        } else if (std::strcmp(argv[i], "--decode") == 0) {
            decode = true;
        } else if (std::strcmp(argv[i], "--root") == 0 && i + 1 < argc) {
            AssetPaths::SetRoot(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: %s [--missing] [--decode] [--root DIR]\n", argv[0]);
            return 2;
        }
    }
    if (decode) {
        // Sounds are decoded by the mixer, which needs an output; the silent one will do.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        audio = platform::AudioSystemCreate();
        if (audio && !platform::AudioSystemInit(audio, 1)) {
            platform::AudioSystemRelease(audio);
            audio = nullptr;
        }
        if (!audio) std::fprintf(stderr, "no audio output: every sound counts as broken\n");
    }
    using namespace AssetCatalogue;
    std::printf("# splash screen (loaded directly)\n");
    std::set<std::string> animations;
    for (std::size_t i = 0; i < splashTextureCount; ++i)
        ListTexture(splashTextures[i]);
    for (std::size_t i = 0; i < splashAnimationCount; ++i)
        ListAnimation(splashAnimations[i], animations);
    std::printf("# game textures and animations\n");
    std::set<std::string> keys;
    for (std::size_t i = 0; i < gameTextureCount; ++i) {
        // A key registered twice loads only its first file; the later entry is never read.
        if (!keys.insert(gameTextures[i].key).second) {
            std::string path = AssetPaths::TexturePath(gameTextures[i].file);
            Report("texture", gameTextures[i].key, path, AssetPaths::FileExists(path),
                   "  (second entry of the key: never loaded)", Kind::Image);
            continue;
        }
        ListTexture(gameTextures[i]);
    }
    for (std::size_t i = 0; i < gameAnimationCount; ++i)
        ListAnimation(gameAnimations[i], animations);
    std::printf("# menu and HUD controls\n");
    for (std::size_t i = 0; i < menuAnimationCount; ++i)
        ListAnimation(menuAnimations[i], animations);
    for (std::size_t i = 0; i < menuTextureCount; ++i)
        ListTexture(menuTextures[i]);
    std::printf("# sounds\n");
    for (std::size_t i = 0; i < soundEntryCount; ++i) {
        std::string path = AssetPaths::SoundPath(soundEntries[i].file);
        Report("sound", soundEntries[i].key, path, AssetPaths::FileExists(path), "", Kind::Sound);
    }
    if (audio) platform::AudioSystemRelease(audio);
    std::printf("# %d present, %d missing", present, missing - broken);
    if (decode) std::printf(", %d broken", broken);
    std::printf("\n");
    return missing == 0 ? 0 : 1;
}
