/*
 * Keeps a fixed table of states and runs one at a time through function pointers copied from its
 * record. RunStateLoop compares current with next after each frame: a difference ends the state,
 * and the value of next decides between a restart and a full change. The loop selects operations
 * only after a change, so SelectCurrent must have run for the first state beforehand.
 */
#include "app/GameStateManager.h"

#include "app/FrameRateController.h"
#include "app/Log.h"

namespace GameStateManager {

void NoOp() {}

int32_t current = 0;
int32_t previous = 0;
int32_t next = 0;

StateFn Load = NoOp;
StateFn Init = NoOp;
StateFn Update = NoOp;
StateFn Draw = NoOp;
StateFn Free = NoOp;
StateFn Unload = NoOp;

namespace {
StateRecord registry[kMaxStates];
uint32_t stateCount = 0;
bool quitRequested = false;
double quitRequestedAt = 0.0;

StateFn OrNoOp(StateFn fn) {
    return fn ? fn : NoOp;
}

void SelectAllNoOp() {
    Load = Init = Update = Draw = Free = Unload = NoOp;
}
} // namespace

void AddState(int32_t id, StateFn load, StateFn init, StateFn update, StateFn draw, StateFn free,
              StateFn unload) {
    if (stateCount >= kMaxStates || FindState(id)) return;
    StateRecord& record = registry[stateCount++];
    record.id = id;
    record.Load = OrNoOp(load);
    record.Unload = OrNoOp(unload);
    record.Init = OrNoOp(init);
    record.Free = OrNoOp(free);
    record.Update = OrNoOp(update);
    record.Draw = OrNoOp(draw);
}

const StateRecord* FindState(int32_t id) {
    for (uint32_t i = 0; i < stateCount; ++i)
        if (registry[i].id == id) return &registry[i];
    return nullptr;
}

uint32_t StateCount() {
    return stateCount;
}

void SelectCurrent() {
    if (current == GS_QUIT || current == GS_RESTART) {
        SelectAllNoOp();
        return;
    }
    const StateRecord* record = FindState(current);
    // The previous state's operations stay active, so the loop would run them under the new id.
    if (!record) return;
    Load = record->Load;
    Unload = record->Unload;
    Init = record->Init;
    Free = record->Free;
    Update = record->Update;
    Draw = record->Draw;
}

void RequestQuit() {
    // Later requests keep the first time, so they cannot extend the grace period.
    if (quitRequested) return;
    quitRequested = true;
    quitRequestedAt = FrameRateController::Now();
    next = GS_QUIT;
}

bool QuitRequested() {
    return quitRequested;
}

namespace {
// After a quit request the state may finish its fade, but not keep the program alive.
void EndAHeldQuit() {
    // When next already differs, the state is ending by itself and needs no push.
    if (!quitRequested || current != next) return;
    if (FrameRateController::Now() - quitRequestedAt <= kQuitGraceSeconds) return;
    Log::Line("WARNING GameStateManager::RunStateLoop: state ", current, " still ran ",
              kQuitGraceSeconds, " s after the window closed; quitting");
    next = GS_QUIT;
}
} // namespace

void RunStateLoop(void (*runFrame)()) {
    while (current != GS_QUIT) {
        // A restart skips Unload below, so it must skip Load here too; next still holds GS_RESTART
        // at this point.
        if (next != GS_RESTART) {
            Load();
        } else {
            previous = current;
            // Without this, next would stay GS_RESTART and the frame loop would not run.
            next = current;
        }
        Init();
        FrameRateController::StateStart();
        while (current == next) {
            runFrame();
            EndAHeldQuit();
        }
        // Once the window has closed, whatever change the state made ends the program.
        if (quitRequested) next = GS_QUIT;
        Free();
        // A quit turns a pending restart into GS_QUIT above, so Unload still runs before the
        // program ends.
        if (next != GS_RESTART) {
            Unload();
            previous = current;
            current = next;
            SelectCurrent();
        }
    }
}

void Reset() {
    for (StateRecord& record : registry)
        record = StateRecord();
    stateCount = 0;
    current = previous = next = 0;
    quitRequested = false;
    quitRequestedAt = 0.0;
    SelectAllNoOp();
}

} // namespace GameStateManager
