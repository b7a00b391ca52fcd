/*
 * Builds a scene over several frames in a root of its own, then swaps it in whole. Load only
 * prepares the root and the builder, and Run steps the builder. Once that has ended and nothing
 * holds the scene, Run calls the load hooks, replaces the scene and raises the event.
 */
#include "engine/scene/scenes.h"

namespace engine {

void Scenes::Register(std::string name, Builder builder) { _builders[std::move(name)] = std::move(builder); }

void Scenes::AddLoadHook(std::function<void()> hook) { _loadHooks.push_back(std::move(hook)); }

void Scenes::Load(const std::string& name) {
    const auto builder = _builders.find(name);
    if (builder == _builders.end()) throw FatalError("there is no scene named \"" + name + "\"");
    // The old build goes before its root, whose objects it may still use.
    _building.reset();
    _nextRoot = World::MakeRoot(name);
    _building = builder->second(*_nextRoot);
    _isHeld = false;
}

void Scenes::LoadHeld(const std::string& name) {
    Load(name);
    _isHeld = true;
}

void Scenes::Run(Phase phase) {
    // A held scene is still built, as the hold is tested last.
    if (phase != Phase::Scenes || !_nextRoot || ContinueBuilding() || _isHeld) return;
    for (const auto& hook : std::exchange(_loadHooks, {})) Guarded(hook);
    _activeName = _nextRoot->Name();
    World::Current().ReplaceScene(std::move(_nextRoot));
    OnSceneLoaded.Raise(_activeName);
}

bool Scenes::ContinueBuilding() {
    try {
        if (_building && !_building->Step()) _building.reset();
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& fault) {
        throw FatalError("the scene \"" + _nextRoot->Name() + "\" cannot be built: " + fault.what());
    }
    return _building.has_value();
}

} // namespace engine
