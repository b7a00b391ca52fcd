#pragma once

#include "engine/scene/behaviour.h"
#include "zones/lab/lab_save_data.h"

#include <string>

namespace engine {
class Group;
class Image;
class Text;
} // namespace engine

namespace sequora {

/// The board over the laboratory's desk: the research's state, the running stage and the time that it has left.
/// It fades in when the player first comes near, and stays.
class LabResearchWorldPlaceUI final : public engine::Behaviour {
public:
    static LabResearchWorldPlaceUI& Build(engine::Object& object);

    void UpdateState(LabResearchStates state, int level, int totalLevels);
    void UpdateResearchState(const LabSaveData& data, int totalLevels);
    void Show();
    /// The board stays once shown.
    void Hide() {}

private:
    void Awake() override;
    std::string StageText(int level, int totalLevels) const;

    engine::Handle<engine::Group> _panelGroup;
    engine::Handle<engine::Text> _statusText;
    engine::Handle<engine::Text> _stageText;
    engine::Handle<engine::Object> _timerContainer;
    engine::Handle<engine::Image> _timerFiller;
    engine::Handle<engine::Text> _timerText;
    std::string _stagePrefix;
    LabResearchStates _lastState = LabResearchStates::ResearchIsActive;
};

} // namespace sequora
