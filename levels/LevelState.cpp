#include "levels/LevelState.h"

#include <string>

#include "app/GameStateManager.h"
#include "app/Input.h"
#include "menus/Achievements.h"
#include "menus/SaveSlots.h"
#include "menus/StateFade.h"
#include "objects/GameObj.h"
#include "objects/ObjectManager.h"
#include "objects/Scene.h"
#include "resources/AssetCatalogue.h"
#include "resources/ResourceManager.h"
#include "resources/SoundSystem.h"

// Until the dungeon itself is in, a level shows its background, keeps the save slot up to
// date and goes back to the main menu on Escape, so that starting and resuming a game work
// end to end.
namespace LevelState {

namespace {

menus::StateFade fade;
ChannelSlot* musicSlot = nullptr;

void StartMusic() {
    musicSlot = SoundSystem::PlayRandom(SoundGroups::BgMusic, 1.0f);
    if (musicSlot) SoundSystem::SetVolume(musicSlot, 0.3f);
}

} // namespace

void Load() {
    AssetCatalogue::RegisterAll();
}

void Init() {
    fade.Begin(menus::kFadeInFrom, menus::kFadeInTo);
    if (!musicSlot) StartMusic();
    Scene::Init();
    const std::string background = "Background" + std::to_string(GameStateManager::current);
    ObjectManager::CreateObject(new GameObj(), OBJ_BACKGROUND, Vec2{0.0f, 0.0f}, 0,
                                Vec2{1366.0f, 768.0f}, 0.0f,
                                ResourceManager::GetTexture(background));
    menus::SaveSlots::LoadGame();
    menus::SaveSlots::SaveGame(false);
}

void Update() {
    Input::clipCursor = false;
    if (!SoundSystem::soundEnabled) {
        if (musicSlot) SoundSystem::Stop(musicSlot);
        musicSlot = nullptr;
    } else if (!musicSlot || !SoundSystem::IsPlaying(musicSlot)) {
        StartMusic();
    }
    if (Input::KeyState(Input::KEY_ESCAPE) == 2) GameStateManager::next = GS_MAIN_MENU;
    ObjectManager::UpdateObjects();
    if (fade.HoldStateChange()) {
        fade.from = menus::kFadeOutFrom;
        fade.to = menus::kFadeOutTo;
        fade.time = 0.0f;
    }
}

void Draw() {
    Scene::Draw();
    fade.Draw(1.0f);
}

void Free() {
    ObjectManager::DestroyAllObjects();
    Scene::Clear();
    // The notices' pictures went with the level's objects.
    menus::Achievements::ClearNotices();
}

void Unload() {
    if (musicSlot && GameStateManager::next == GS_MAIN_MENU) {
        SoundSystem::Stop(musicSlot);
        musicSlot = nullptr;
    }
    ObjectManager::DestroyAllObjects();
}

} // namespace LevelState
