/*
 * Builds the world, runs its frames and tears it down. Step sets the clocks, then alternates
 * module phases with behaviour hooks, and destroys doomed objects last. Enlist puts a behaviour on
 * the start list and on one list per hook; RunStartHooks and RunHooks walk these, calling only
 * what is running. The lists hold handles, so a behaviour destroyed in between is found empty and
 * skipped.
 */
#include "engine/scene/world.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/behaviour.h"

#include <algorithm>
#include <chrono>

namespace engine {
namespace {

/// After a hitch the game slows down rather than leaps.
constexpr float LongestFrame = 0.1f;

} // namespace

World::World(WorldOptions options) : _options(std::move(options)) {
    _current = this;
    Time::_clock = {.Scale = 1};
    Random() = RandomSource(_options.Seed);
    Calendar::Replace(_options.Date);
    _persistentRoot = MakeRoot("Persistent");
    _sceneRoot = MakeRoot("Scene");
    _persistentRoot->SetActive(true);
    _sceneRoot->SetActive(true);
}

World::~World() {
    _isEnding = true;
    // Both trees shut down before either is freed and while the modules still exist, so the last
    // hooks can use them.
    _sceneRoot->ShutDown();
    _persistentRoot->ShutDown();
    _sceneRoot.reset();
    _persistentRoot.reset();
    // Newest first, since a module may lean on those that it asked for while it was being made.
    while (!_modules.empty()) {
        const std::unique_ptr<Module> module = std::move(_modules.back());
        _modules.pop_back();
        std::ranges::replace(_modulesByKey, module.get(), nullptr);
    }
    _current = nullptr;
}

void World::Step(float realDelta) {
    Time::Clock& clock = Time::_clock;
    ++clock.Frame;
    clock.RealDelta = realDelta;
    clock.RealNow += realDelta;
    // A frame of 0.5 seconds counts as 0.1 at scale 1 and as 0.2 at scale 2, since the limit comes
    // before the scale.
    clock.Delta = std::min(realDelta, LongestFrame) * clock.Scale;
    clock.Now += clock.Delta;

    Run(Phase::Input);
    Run(Phase::Pointers);
    Run(Phase::Scenes);
    RunStartHooks();
    RunFixedSteps();
    const auto updateStart = std::chrono::steady_clock::now();
    RunHooks(UpdateHook, &Behaviour::Update);
    _updateHookSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - updateStart).count();
    Run(Phase::Navigation);
    // After the update hooks, so a tween started in one is first played in the same frame.
    Run(Phase::Tweens);
    Run(Phase::Routines);
    Run(Phase::Animation);
    RunHooks(LateUpdateHook, &Behaviour::LateUpdate);
    Run(Phase::CameraRig);
    Run(Phase::Presentation);
    Run(Phase::Draw);
    DestroyDoomed();
}

Object* World::FindObject(std::string_view name) {
    Object* found = _sceneRoot->Find(name);
    return found ? found : _persistentRoot->Find(name);
}

Module& World::AddModule(std::size_t key, std::unique_ptr<Module> module) {
    if (FindModule(key)) throw std::logic_error("a module was installed twice");
    if (key >= _modulesByKey.size()) _modulesByKey.resize(key + 1);
    _modulesByKey[key] = module.get();
    return *_modules.emplace_back(std::move(module));
}

std::unique_ptr<Object> World::MakeRoot(std::string name) {
    std::unique_ptr<Object> root(new Object(std::move(name), nullptr));
    root->SetActive(false);
    return root;
}

void World::ReplaceScene(std::unique_ptr<Object> root) {
    _sceneRoot->ShutDown();
    // In place before it is activated, so hooks woken by that see the new SceneRoot.
    _sceneRoot = std::move(root);
    _sceneRoot->SetActive(true);
}

void World::Enlist(Behaviour& behaviour) {
    if (!behaviour._hasStarted) _starting.emplace_back(behaviour);
    for (int hook = 0; hook < HookCount; ++hook) {
        // The flag keeps a behaviour that stops and runs again within a frame from being listed,
        // and called, twice.
        if (behaviour._isEnlisted[hook] || behaviour._lacksHook[hook]) continue;
        behaviour._isEnlisted[hook] = true;
        _hooked[hook].emplace_back(behaviour);
    }
}

// The loops below go by index because what they call may add to the list that they walk.

void World::Run(Phase phase) {
    for (std::size_t index = 0; index < _modules.size(); ++index) Guarded([&] { _modules[index]->Run(phase); });
}

void World::RunStartHooks() {
    for (std::size_t index = 0; index < _starting.size(); ++index) {
        Behaviour* behaviour = _starting[index].Get();
        if (!behaviour || !behaviour->_isRunning || behaviour->_hasStarted) continue;
        // Set before the call, so a Start that throws is not tried again.
        behaviour->_hasStarted = true;
        Guarded([&] { behaviour->Start(); });
    }
    _starting.clear();
}

void World::RunFixedSteps() {
    Time::Clock& clock = Time::_clock;
    clock.IsInFixedStep = true;
    // If FixedDelta were 0.02, a Delta of 0.05 on top of 0.005 left over would run two steps and
    // carry 0.015 into the next frame.
    for (clock.Unsimulated += clock.Delta; clock.Unsimulated >= Time::FixedDelta;
         clock.Unsimulated -= Time::FixedDelta) {
        RunHooks(FixedUpdateHook, &Behaviour::FixedUpdate);
        Run(Phase::Physics);
    }
    clock.IsInFixedStep = false;
}

void World::RunHooks(Hook hook, void (Behaviour::*call)()) {
    std::vector<Handle<Behaviour>>& list = _hooked[hook];
    for (std::size_t index = 0; index < list.size(); ++index) {
        Behaviour* behaviour = list[index].Get();
        if (behaviour && behaviour->_isRunning && behaviour->_hasStarted) Guarded([&] { (behaviour->*call)(); });
    }
    // Cleaned only after the walk, as removal would shift the indexes. Clearing the flag lets
    // Enlist add the behaviour again.
    std::erase_if(list, [hook](const Handle<Behaviour>& handle) {
        Behaviour* behaviour = handle.Get();
        if (!behaviour) return true;
        behaviour->_isEnlisted[hook] = behaviour->_isRunning && !behaviour->_lacksHook[hook];
        return !behaviour->_isEnlisted[hook];
    });
}

void World::DestroyDoomed() {
    for (std::size_t index = 0; index < _doomed.size(); ++index) {
        // Hooks run by ShutDown may doom more objects, which this same loop reaches. The handle is
        // empty if its object has already gone.
        if (Object* object = _doomed[index].Get()) {
            object->ShutDown();
            object->LeaveParent();
        }
    }
    _doomed.clear();
}

} // namespace engine
