#include "menus/SplashState.h"

#include <set>
#include <string>
#include <utility>

#include "app/FrameRateController.h"
#include "app/GameStateManager.h"
#include "app/Input.h"
#include "app/Log.h"
#include "menus/StateFade.h"
#include "objects/GameObj.h"
#include "objects/ObjectManager.h"
#include "objects/Scene.h"
#include "objects/SpriteText.h"
#include "platform/Memory.h"
#include "platform/Timer.h"
#include "resources/AssetCatalogue.h"
#include "resources/QueueLoader.h"
#include "resources/ResourceManager.h"
#include "resources/SoundSystem.h"

namespace SplashState {

float splashTime = 0.0f;
bool transitioning = false;
float transitionTime = 0.0f;
uint32_t fadeFrom = 0x00FFFFFF, fadeTo = 0xFF000000;
bool loadingDone = false;
uint32_t texturesLoaded = 0, animationsLoaded = 0, soundsLoaded = 0;
uint32_t loadingFrames = 0;
GameObj* loadScreen = nullptr;
GameObj* loadingCoin = nullptr;
GameObj* firstPicture = nullptr;
GameObj* secondPicture = nullptr;
GameObj* titlePicture = nullptr;
SpriteText* progressText = nullptr;

namespace {

using menus::kFadeInFrom;
using menus::kFadeInTo;
using menus::kFadeOutFrom;
using menus::kFadeOutTo;

GameObj* outgoingPicture = nullptr;
GameObj* incomingPicture = nullptr;
int32_t shownPercentage = -1;
// Pictures whose file has been tried once; a missing file is not read again every frame.
std::set<std::string> triedPictures;
// The loading screen's walk through the queues, and the clock its time budget runs on.
QueueLoader loader;
QueueLoader::Clock loadClock;

void LoadPictureOnce(const char* file, const char* key) {
    if (ResourceManager::GetTexture(key) || triedPictures.count(key)) return;
    triedPictures.insert(key);
    ResourceManager::LoadTexture(file, key, false);
}

GameObj* MakePicture(Vec2 position, int32_t depth, Vec2 size, const char* key, bool shown) {
    GameObj* obj =
        ObjectManager::CreateObject(new GameObj(), OBJ_HUD_SPRITE, position, depth, size, 0.0f,
                                    key ? ResourceManager::GetTexture(key) : nullptr);
    if (obj) obj->visible = shown;
    return obj;
}

bool Visible(const GameObj* obj) {
    return obj && obj->visible;
}

void StartTransition(GameObj* outgoing, GameObj* incoming) {
    outgoingPicture = outgoing;
    incomingPicture = incoming;
    transitioning = true;
    transitionTime = 0.0f;
}

void ShowPercentage(int32_t percent) {
    if (!progressText || percent == shownPercentage) return;
    shownPercentage = percent;
    progressText->SetNumber(percent);
    progressText->text.push_back('%');
}

// Loads as many queued assets as fit in this frame's budget; the frame after the last one
// starts the final fade. On the real clock a frame does not wait for a picture or a sound still
// being decoded ahead: it ends its loading there and the coin goes on turning. A scripted clock
// waits for it, so that a replay loads the same assets in the same frames.
void LoadAssets() {
    const std::size_t loaded =
        loadClock ? loader.LoadWithin(kLoadBudgetSeconds, loadClock)
                  : loader.LoadWithin(kLoadBudgetSeconds, platform::CounterSeconds, false);
    texturesLoaded = static_cast<uint32_t>(loader.texturesDone);
    animationsLoaded = static_cast<uint32_t>(loader.animationsDone);
    soundsLoaded = static_cast<uint32_t>(loader.soundsDone);
    if (loaded > 0 || !loader.Finished()) return;
    ResourceManager::EndDecodeAhead();
    SoundSystem::EndDecodeAhead();
    platform::ReuseLargeBlocks();
    loadingDone = true;
    transitioning = true;
    transitionTime = 0.0f;
    Log::Line("Loading frames: ", loadingFrames);
}

bool SkipAsked() {
    return Input::IsTriggered(Input::KEY_ESCAPE) || Input::IsTriggered(Input::KEY_ENTER) ||
           Input::IsTriggered(Input::KEY_SPACE) || Input::IsMouseTriggered(Input::MOUSE_LEFT) ||
           Input::IsMouseTriggered(Input::MOUSE_RIGHT);
}

// Cuts the pictures short: the screen fades to the loading screen from wherever it is. A fade
// out already running goes on to the loading screen instead; a fade in turns into a fade out
// from the veil's present shade. splashTime stands still during a fade, so no picture's own
// time runs out on the way.
void SkipPictures() {
    if (!loadScreen || Visible(loadScreen) || incomingPicture == loadScreen) return;
    LoadPictureOnce("LoadScreen.jpg", "LoadScreen");
    LoadPictureOnce("Coin.png", "Coin");
    if (loadingCoin) loadingCoin->texture = ResourceManager::GetTexture("Coin");
    loadScreen->texture = ResourceManager::GetTexture("LoadScreen");
    GameObj* shown = Visible(titlePicture)    ? titlePicture
                     : Visible(secondPicture) ? secondPicture
                                              : firstPicture;
    if (!transitioning) {
        StartTransition(shown, loadScreen);
    } else if (fadeFrom == kFadeOutFrom) {
        incomingPicture = loadScreen;
    } else {
        outgoingPicture = shown;
        incomingPicture = loadScreen;
        fadeFrom = kFadeOutFrom;
        fadeTo = kFadeOutTo;
        transitionTime = 1.0f - transitionTime;
    }
}

} // namespace

int32_t ShownPercentage() {
    return shownPercentage;
}

void SetLoadClock(std::function<double()> clock) {
    loadClock = std::move(clock);
}

void Load() {
    texturesLoaded = animationsLoaded = soundsLoaded = 0;
    loader = QueueLoader();
    loadingFrames = 0;
    transitioning = false;
    loadingDone = false;
    transitionTime = 0.0f;
    ResourceManager::LoadTexture("Logo_Orlenby.png", "OrlenbyLogo", false);
    ResourceManager::LoadAnimation("numbers_white", false);
    ResourceManager::LoadAnimation("letters", false);
    ResourceManager::LoadTexture("Black.png", "black", false);
    AssetCatalogue::RegisterAll();
    // The main menu's background, after the catalogue: its first frame then opens no file.
    ResourceManager::LoadAnimation(kMenuBackground, true);
    // The pictures of the queues are decoded during the splash pictures, a few ahead of the
    // loading screen's uploads, and the effects beside them.
    ResourceManager::DecodeQueuesAhead(kDecodeAheadBytes);
    SoundSystem::DecodeQueueAhead();
}

void Init() {
    Scene::Init();
    fadeFrom = kFadeOutFrom;
    fadeTo = kFadeOutTo;
    splashTime = 0.0f;
    shownPercentage = -1;
    triedPictures.clear();
    outgoingPicture = incomingPicture = nullptr;

    const Vec2 centre{0.0f, 0.0f}, screen{1366.0f, 768.0f};
    loadScreen = MakePicture(centre, -1, screen, nullptr, false);
    loadingCoin = MakePicture(Vec2{580.0f, -270.0f}, 0, Vec2{130.0f, 130.0f}, nullptr, false);
    firstPicture = MakePicture(centre, 1, screen, "OrlenbyLogo", true);
    secondPicture = MakePicture(centre, 0, screen, nullptr, false);
    titlePicture = MakePicture(centre, 0, screen, nullptr, false);
    progressText = ObjectManager::Create(new SpriteText(), OBJ_HUD_TEXT, Vec2{570.0f, -175.0f}, 5,
                                         Vec2{28.0f, 34.0f});
    if (progressText) progressText->visible = false;
    ShowPercentage(0);
}

void Update() {
    const float dt = static_cast<float>(FrameRateController::frameTime);
    if (SkipAsked()) SkipPictures();
    if (!transitioning) splashTime += dt;

    if (Visible(firstPicture)) {
        LoadPictureOnce("Halvane.jpg", "Halvane");
        if (splashTime > 3.0f) {
            splashTime = 3.0f;
            if (secondPicture) secondPicture->texture = ResourceManager::GetTexture("Halvane");
            StartTransition(firstPicture, secondPicture);
        }
    }
    if (Visible(secondPicture)) {
        LoadPictureOnce("Pennywick.jpg", "Pennywick");
        if (splashTime > 6.0f) {
            splashTime = 6.0f;
            if (titlePicture) titlePicture->texture = ResourceManager::GetTexture("Pennywick");
            StartTransition(secondPicture, titlePicture);
        }
    }
    if (Visible(titlePicture)) {
        if (!transitioning) {
            LoadPictureOnce("LoadScreen.jpg", "LoadScreen");
            LoadPictureOnce("Coin.png", "Coin");
        }
        if (splashTime > 9.0f) {
            splashTime = 9.0f;
            if (loadingCoin) loadingCoin->texture = ResourceManager::GetTexture("Coin");
            if (loadScreen) loadScreen->texture = ResourceManager::GetTexture("LoadScreen");
            StartTransition(titlePicture, loadScreen);
        }
    }
    if (Visible(loadScreen) && !transitioning) {
        ++loadingFrames;
        if (progressText) progressText->visible = true;
        const size_t total = loader.Total();
        const size_t loaded = loader.Loaded();
        int32_t percent = 0;
        if (loaded > 0 && total > 0)
            percent = static_cast<int32_t>(static_cast<float>(loaded) / static_cast<float>(total) *
                                           100.0f);
        ShowPercentage(percent);
        if (loadingCoin) {
            loadingCoin->visible = true;
            loadingCoin->transform.angle -= dt * 30.0f;
        }
        LoadAssets();
    }
}

void Draw() {
    Scene::Draw();
    if (!transitioning) return;
    transitionTime += static_cast<float>(FrameRateController::frameTime);
    Scene::ScreenFade(fadeFrom, fadeTo, transitionTime);
    if (transitionTime < 1.0f) return;
    transitionTime = 0.0f;
    if (fadeFrom == kFadeOutFrom) {
        fadeFrom = kFadeInFrom;
        fadeTo = kFadeInTo;
        if (loadingDone) {
            GameStateManager::next = GS_MAIN_MENU;
            return;
        }
        if (outgoingPicture) outgoingPicture->visible = false;
        outgoingPicture = incomingPicture;
        if (outgoingPicture) outgoingPicture->visible = true;
    } else {
        fadeFrom = kFadeOutFrom;
        fadeTo = kFadeOutTo;
        transitioning = false;
    }
}

void Free() {
    loadScreen = loadingCoin = firstPicture = secondPicture = titlePicture = nullptr;
    progressText = nullptr;
    outgoingPicture = incomingPicture = nullptr;
    ObjectManager::DestroyAllObjects();
    Scene::Clear();
}

void Unload() {
    ObjectManager::DestroyAllObjects();
    loader = QueueLoader(); // an animation left half loaded goes while GL is still there
    ResourceManager::EndDecodeAhead();
    SoundSystem::EndDecodeAhead();
}

} // namespace SplashState
