#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Text;
}

namespace sequora {

class NPC;
class NPCManager;
struct SaveData;

/// The board at the gate that says how many people still wait, or that the line is done for the day.
class QueueCapacitySign final : public engine::Behaviour {
public:
    /// On the board's blank face.
    static QueueCapacitySign& Build(engine::Object& object, NPCManager& manager);

    const std::string& NameText() const;
    const std::string& CountText() const;

private:
    void OnEnable() override;
    /// A moment later, once the people have taken their places.
    void UpdateValues();
    void Show(int waiting);
    void OnCallFromQueue(NPC& npc, int total, int remaining);

    engine::Handle<NPCManager> _npcManager;
    engine::Handle<engine::Text> _nameText;
    engine::Handle<engine::Text> _signText;
    engine::Handle<engine::Object> _npcIcon;
};

} // namespace sequora
