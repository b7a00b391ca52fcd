#pragma once

#include "economy/collectables/collectable.h"
#include "player/tools/tool_types.h"
#include "ui/tutorial/tutorial_states.h"

namespace engine {
class BoxCollider;
class Outline;
} // namespace engine

namespace sequora {

struct TutorialStateSetting;

/// The tool that lies on the tool table for the tutorial to hand over: the scanner on the first morning, the
/// ultraviolet lamp on the second. It is there only while its step waits for it.
class TutorialToolPickup final : public Collectable {
public:
    static TutorialToolPickup& Build(engine::Object& object, ToolTypes tool, TutorialStates step);

    bool IsReadyToCollect() const override { return _isOffered; }
    std::string GetCollectableName() const override;
    void Collect() override;
    void EnableOutline() override;
    void DisableOutline() override;

private:
    void OnEnable() override;
    void OnShowStep(const TutorialStateSetting& step);
    void Offer(bool isOffered);

    ToolTypes _tool = ToolTypes::Scanner;
    TutorialStates _step{};
    bool _isOffered = false;
    engine::Handle<engine::Object> _model;
    engine::Handle<engine::Outline> _outline;
    engine::Handle<engine::BoxCollider> _lookVolume;
};

} // namespace sequora
