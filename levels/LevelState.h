#pragma once
// The level state: the six operations shared by the nine playable levels (ids 1 to 9). Its
// Load is also the main menu's.
namespace LevelState {
void Load();
void Init();
void Update();
void Draw();
void Free();
void Unload();

// Registers the whole asset catalogue into the load queues, once per run.
void RegisterCatalogueOnce();
// On the first state Init of the run the object manager's default mesh is taken from the
// graphics system.
void EnsureDefaultMesh();
} // namespace LevelState
