#pragma once

#include "economy/shop/shop_types.h"
#include "engine/scene/behaviour.h"
#include "player/interaction/interaction_types.h"
#include "player/stations/mini_games.h"
#include "player/tools/tool_types.h"

#include <algorithm>
#include <vector>

namespace engine {
class Camera;
}

namespace sequora {

class NPC;
struct SaveData;
struct ShopCategoryData;

/// Base of everything that the player holds. Each model the shop sells is one object under the hands camera; the
/// chosen one is shown while the tool is in hand. A derived handler acts on the interaction button's press and
/// release while it is active.
class ToolHandler : public engine::Behaviour {
public:
    /// A tool has been taken in hand.
    static inline engine::Event<ToolTypes> OnActivateToolType;

    ToolTypes Type() const { return _type; }
    bool IsActive() const { return _isActive; }
    int ActiveToolNumber() const { return _activeToolNumber; }

    /// The inventory's switch: true for the tool in hand only.
    void ChangeActiveStatus(bool status);
    virtual void SetActiveModel(int /*number*/) {}

    // For templates: the kind, the camera that draws it, and one object for each model.
    void SetUp(ToolTypes type, engine::Camera& handsCamera, std::vector<engine::Handle<engine::Object>> models);

protected:
    virtual void OnFinishLoading(SaveData& data) { UpdateActiveNumber(data); }
    virtual void UpdateActiveNumber(SaveData& /*data*/) {}
    virtual void Activate();
    virtual void CallActivateEvent();
    virtual void Deactivate();
    /// A model was chosen, or upgraded, at the counter: the tool is that model at its level from now on.
    virtual void OnChooseTool(ShopCategories category);
    virtual void OnStartMiniGame(MiniGames /*game*/) { DisableHandsCamera(); }
    virtual void OnExitMiniGame(MiniGames /*game*/) { EnableHandsCamera(); }
    virtual void OnStartAction(InteractionTypes /*type*/) {}
    virtual void OnReleaseAction(InteractionTypes /*type*/) {}
    virtual void OnOpenTool(ToolTypes /*type*/) {}
    void OnEnable() override;

    /// The tool found or given for the first time: its basic model is open, chosen, and in hand.
    void OpenFirstModel(ShopCategoryData& category);
    /// The entry of `list`, one per model, for the model in hand; a number past either end takes the nearest.
    template <class Entry> const Entry& ForActiveModel(const std::vector<Entry>& list) const {
        return list[static_cast<std::size_t>(std::clamp(_activeToolNumber, 0, static_cast<int>(list.size()) - 1))];
    }

    void OnBuyTools(ToolTypes type);
    void EnableHandsCamera();
    void DisableHandsCamera();
    void OnGrabRagdoll(NPC&) { DisableHandsCamera(); }
    void OnUngrabRagdoll(NPC&) { EnableHandsCamera(); }

    const std::vector<engine::Handle<engine::Object>>& Models() const { return _tools; }

    ToolTypes _type = ToolTypes::Scanner;
    engine::Handle<engine::Camera> _handsCamera;
    std::vector<engine::Handle<engine::Object>> _tools;
    int _activeToolNumber = 0;
    bool _isActive = false;
};

} // namespace sequora
