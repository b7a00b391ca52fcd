#pragma once

#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/world.h"

#include <map>
#include <optional>

namespace engine {

/// Builds scenes by name and swaps them in. A scene is activated as a whole, in tree order, just before a
/// frame's start hooks; the scene that it replaces is destroyed first.
class Scenes final : public Module {
public:
    /// Fills the scene's inactive root. It awaits NextFrame between its heavier parts, so that a loading screen
    /// keeps moving while it works.
    using Builder = std::function<Routine(Handle<Object> root)>;

    /// After a scene has been enabled, with its name.
    static inline Event<const std::string&> OnSceneLoaded;

    void Register(std::string name, Builder builder);
    /// Runs once, just before the first scene is activated: where a library starts itself.
    void AddLoadHook(std::function<void()> hook);

    /// Builds the scene over the coming frames and activates it when it is done.
    void Load(const std::string& name);
    /// The same, but the finished scene waits for AllowActivation.
    void LoadHeld(const std::string& name);
    void AllowActivation() { _isHeld = false; }

    /// Empty before the first scene.
    const std::string& ActiveName() const { return _activeName; }

private:
    void Run(Phase phase) override;
    bool ContinueBuilding();

    std::map<std::string, Builder> _builders;
    std::vector<std::function<void()>> _loadHooks;
    std::string _activeName;
    std::unique_ptr<Object> _nextRoot;
    std::optional<Routine> _building;
    bool _isHeld = false;
};

} // namespace engine
