#include "game/Game.h"

#include <cstdio>
#include <string>

#include "app/DataFolder.h"
#include "app/GameStateManager.h"
#include "app/Input.h"
#include "app/Log.h"
#include "app/Window.h"
#include "graphics/GraphicsSystem.h"
#include "graphics/Mesh.h"
#include "graphics/Renderer.h"
#include "levels/LevelState.h"
#include "menus/MainMenu.h"
#include "menus/Settings.h"
#include "menus/SplashState.h"
#include "objects/ObjectManager.h"
#include "objects/Scene.h"
#include "platform/ProcessPaths.h"
#include "platform/Timer.h"
#include "resources/ResourceManager.h"
#include "resources/SoundSystem.h"

namespace Game {
namespace {

constexpr int kMaxStartWidth = 1920;
constexpr int kMaxStartHeight = 1080;
constexpr const char* kIconPath = "assets/icon.png";
#ifdef PENNYWICK_DATA_DIR
constexpr const char* kInstalledData = PENNYWICK_DATA_DIR;
#else
constexpr const char* kInstalledData = "";
#endif

Options options;
FrameCost lastCost;

} // namespace

const FrameCost& LastFrameCost() {
    return lastCost;
}

void RegisterStates() {
    using namespace GameStateManager;
    AddState(GS_SPLASH, SplashState::Load, SplashState::Init, SplashState::Update,
             SplashState::Draw, SplashState::Free, SplashState::Unload);
    AddState(GS_MAIN_MENU, LevelState::Load, MainMenu::Init, MainMenu::Update, MainMenu::Draw,
             MainMenu::Free, MainMenu::Unload);
    for (int32_t level = GS_LEVEL_1; level <= GS_LEVEL_9; ++level)
        AddState(level, LevelState::Load, LevelState::Init, LevelState::Update, LevelState::Draw,
                 LevelState::Free, LevelState::Unload);
}

int Startup(const Options& opts) {
    options = opts;
    FrameRateController::SetClock(options.clock);
    SplashState::SetLoadClock(options.loadClock);

    Log::Open();
    if (!DataFolder::Enter(platform::ExecutableFolder(), kInstalledData)) {
        const char* text = "cannot find the game's data (assets and level_data) next to the "
                           "program, in its share/pennywick folder or in the working folder";
        Log::Line("ERROR Game::Startup: ", text);
        std::fprintf(stderr, "pennywick: %s\n", text);
        return -1;
    }

    Window::headless = options.headless;
    Window::SetDesktopSizeOverride(options.desktopWidth, options.desktopHeight);
    int desktopW = 0, desktopH = 0;
    Window::GetDesktopSize(desktopW, desktopH);
    int w = desktopW, h = desktopH;
    if (w > kMaxStartWidth || h > kMaxStartHeight) {
        w = kMaxStartWidth;
        h = kMaxStartHeight;
    }
    Window::fullscreen = true;
    Log::Line("Screen Resolution: ", desktopW, ", ", desktopH);

    const menus::Settings::Values settings = menus::Settings::Load();
    if (!Window::Create(w, h)) return -1;
    if (!options.headless && GraphicsSystem::CreateContext() != 0) return -1;

    Renderer::Init(w, h);
    Window::SetResizeHandler(
        [](int32_t width, int32_t height) { Renderer::setScreenViewport(0, 0, width, height); });
    GraphicsSystem::Init();
    ObjectManager::defaultMesh = GraphicsSystem::getQuad();
    Input::Reset();
    if (!options.headless && !Window::SetIcon(kIconPath))
        Log::Line("WARNING Window::SetIcon: cannot read ", kIconPath);
    Window::ShowSystemCursor(false);
    SoundSystem::Init();
    SoundSystem::soundEnabled = settings.sound;
    if (!settings.fullscreen) Window::SetFullscreen(false);

    RegisterStates();
    GameStateManager::current = GS_SPLASH;
    GameStateManager::next = GS_SPLASH;
    GameStateManager::SelectCurrent();
    return 0;
}

void RunFrame() {
    FrameRateController::FrameStart();
    if (options.onFrameBegin) options.onFrameBegin();
    const double started = platform::CounterSeconds();
    Window::PumpMessages();
    Input::Update();
    if (!Window::alive) GameStateManager::RequestQuit();
    if (Input::IsTriggered(Input::KEY_F) && !Input::textEntry)
        Window::SetFullscreen(!Window::fullscreen);
    const double updateStarted = platform::CounterSeconds();
    GameStateManager::Update();
    const double drawStarted = platform::CounterSeconds();
    Renderer::BeginFrame();
    Scene::PrepareLightMap();
    Renderer::Clear();
    GameStateManager::Draw();
    GraphicsSystem::EndFrame();
    const double drawn = platform::CounterSeconds();
    if (options.onFrameDrawn) options.onFrameDrawn();
    const double inspected = platform::CounterSeconds(); // screenshots are not the game's
    if (!options.headless) GraphicsSystem::Present();
    SoundSystem::Update();
    const double finished = platform::CounterSeconds();
    lastCost.update = drawStarted - updateStarted;
    lastCost.draw = drawn - drawStarted;
    lastCost.work = (finished - started) - (inspected - drawn);
    FrameRateController::FrameEnd();
    if (options.onFrameEnd) options.onFrameEnd();
}

void RunStateLoop() {
    GameStateManager::RunStateLoop(RunFrame);
}

int Shutdown() {
    FrameRateController::LogDropSummary();
    Log::Close();
    // Textures are GL objects: they go while the context is still current.
    ResourceManager::Shutdown();
    Scene::Release();
    ObjectManager::defaultMesh = nullptr;
    GraphicsSystem::Release();
    GraphicsSystem::DestroyContext();
    SoundSystem::Shutdown();
    Window::SetResizeHandler(nullptr);
    Window::UnregisterClass();
    FrameRateController::SetClock(nullptr);
    SplashState::SetLoadClock(nullptr);
    options = Options();
    return 0;
}

int Run(const Options& opts) {
    const int started = Startup(opts);
    if (started != 0) return started;
    RunStateLoop();
    return Shutdown();
}

} // namespace Game
