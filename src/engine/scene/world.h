#pragma once

#include "engine/core/calendar.h"
#include "engine/core/handle.h"

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Behaviour;
class Object;

/// The stages of a frame, in order. Behaviour hooks run between them: start hooks after `Scenes`, fixed-update
/// hooks before each `Physics` step, update hooks before `Navigation`, late-update hooks before `CameraRig`.
/// Objects are destroyed after `Draw`.
enum class Phase {
    Input,
    Pointers,
    Scenes,
    Physics,
    Navigation,
    Tweens,
    Routines,
    Animation,
    CameraRig,
    Presentation, ///< Layout, particles, sound positions: whatever follows the final poses.
    Draw,
};

/// A service that lives as long as the world and may work in any phase: physics, the tween runner, the store.
/// State that would otherwise be a global belongs in one, so that each test starts clean.
class Module {
public:
    virtual ~Module() = default;
    virtual void Run(Phase) {}
};

struct WorldOptions {
    std::filesystem::path ContentFolder;  ///< What the bake tool made.
    std::filesystem::path SettingsFolder; ///< The tuning files.
    std::filesystem::path DataFolder;     ///< Saves and preferences.
    std::uint64_t Seed = 0;
    std::optional<DateTime> Date; ///< Replaces the device's calendar.
};

/// Owns every object and module and runs the frame. One exists at a time; making one resets the clocks and the
/// random source.
class World {
public:
    explicit World(WorldOptions options);
    ~World();

    static World& Current() { return *_current; }
    const WorldOptions& Options() const { return _options; }

    /// Runs one frame that took `realDelta` seconds.
    void Step(float realDelta);

    /// The world's one module of this type, made on first use.
    template <class T> static T& Get() {
        if (T* module = Find<T>()) return *module;
        if constexpr (std::is_default_constructible_v<T>)
            return Install<T>(std::make_unique<T>());
        else
            detail::ThrowEmptyHandle(__PRETTY_FUNCTION__);
    }
    template <class T> static T* Find() { return static_cast<T*>(_current->FindModule(ModuleKey<T>())); }
    /// Supplies a module that needs arguments, or one form of an interface `T`.
    template <class T> static T& Install(std::unique_ptr<T> module) {
        return static_cast<T&>(_current->AddModule(ModuleKey<T>(), std::move(module)));
    }

    /// The parent of everything in the running scene.
    Object& SceneRoot() { return *_sceneRoot; }
    /// The parent of everything that outlives scenes.
    Object& PersistentRoot() { return *_persistentRoot; }
    /// The first object of that name in either tree, active or not. For tools and tests: it walks every object.
    Object* FindObject(std::string_view name);
    int ObjectCount() const { return _objectCount; }
    /// True while the world is being torn down, when the last OnDisable and OnDestroy hooks run.
    bool IsEnding() const { return _isEnding; }
    /// Wall-clock seconds that the last frame's update hooks took, for profilers.
    double UpdateHookSeconds() const { return _updateHookSeconds; }

private:
    friend class Behaviour;
    friend class Object;
    friend class Scenes;

    enum Hook { FixedUpdateHook, UpdateHook, LateUpdateHook, HookCount };

    template <class T> static std::size_t ModuleKey() {
        static const std::size_t key = _moduleKeyCount++;
        return key;
    }
    Module* FindModule(std::size_t key) const { return key < _modulesByKey.size() ? _modulesByKey[key] : nullptr; }
    Module& AddModule(std::size_t key, std::unique_ptr<Module> module);

    static std::unique_ptr<Object> MakeRoot(std::string name);
    void ReplaceScene(std::unique_ptr<Object> root);
    void Enlist(Behaviour& behaviour);
    void Run(Phase phase);
    void RunStartHooks();
    void RunFixedSteps();
    void RunHooks(Hook hook, void (Behaviour::*call)());
    void DestroyDoomed();

    static inline World* _current = nullptr;
    static inline std::size_t _moduleKeyCount = 0;

    WorldOptions _options;
    std::vector<std::unique_ptr<Module>> _modules;
    std::vector<Module*> _modulesByKey;
    int _objectCount = 0;
    bool _isEnding = false;
    double _updateHookSeconds = 0;
    std::unique_ptr<Object> _persistentRoot;
    std::unique_ptr<Object> _sceneRoot;
    std::vector<Handle<Behaviour>> _starting;
    std::array<std::vector<Handle<Behaviour>>, HookCount> _hooked;
    std::vector<Handle<Object>> _doomed;
};

} // namespace engine
