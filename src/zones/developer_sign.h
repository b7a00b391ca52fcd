#pragma once

#include "engine/scene/behaviour.h"

#include <string>
#include <vector>

namespace engine {
class Text;
}

namespace sequora {

/// A board at a place of the post that is not open yet, which says so in the player's language.
class DeveloperSign final : public engine::Behaviour {
public:
    /// On an object at the level's anchor of the same name.
    static DeveloperSign& Build(engine::Object& object);

private:
    void Start() override;

    std::vector<engine::Handle<engine::Text>> _inDevelopmentTable;
    std::string _localizationCode;
};

} // namespace sequora
