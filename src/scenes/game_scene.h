#pragma once

#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "scenes/level.h"

#include <optional>

namespace sequora {

/// The game scene's sections, in the order in which they are enabled. That is also the order in which their
/// behaviours hear every event, so it decides play. Within a section, what is added first is enabled first.
enum class Section {
    Level,
    /// The bed and the day manager. Only the order of the night's own listeners matters, and none of them is here.
    Day,
    /// Before the NPCs: the tutorial must know its step when the first queue is asked for.
    Tutorial,
    /// The pads come before the controller, or a swipe would count twice.
    Player,
    Tools,
    /// Before the zones: illness advances and the saved NPCs return before any zone looks at its occupants.
    NPCs,
    Zones,
    /// After the zones: the generator counts the Sequora zone's size.
    Base,
    Economy,
    Combat,
    Interface,
    Monetization,
    Services,
    /// Last, so that its start hook, which publishes the saved record, follows every other.
    Controller,
};

/// The game scene while it is being built. Each file in game/ fills one section.
class GameScene {
public:
    explicit GameScene(engine::Object& root);

    /// A new, last object of the section.
    engine::Object& Add(Section section, std::string name);
    /// The same, standing at one of the level's anchors.
    engine::Object& AddAt(Section section, std::string name, std::string_view anchor);
    engine::Object& Anchor(std::string_view name) const { return _level->Anchor(name); }
    /// "QueuePoint" gives QueuePoint0, QueuePoint1 and so on.
    std::vector<engine::Handle<engine::Object>> Anchors(std::string_view prefix) const {
        return _level->Anchors(prefix);
    }

    /// The first behaviour of that type that has been built so far; null if there is none.
    template <class T> T* Find() const { return _root->GetInChildren<T>(); }
    /// For one that must have been built by now.
    template <class T> T& Require() const { return *engine::Handle<T>(Find<T>()); }

    /// Builds the post in the level section; the first section to be built calls it.
    void BuildLevel();

private:
    engine::Handle<engine::Object> _root;
    std::optional<Level> _level;
};

engine::Routine BuildGameScene(engine::Handle<engine::Object> root);

} // namespace sequora
