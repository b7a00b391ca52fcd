#pragma once

#include "engine/core/color.h"
#include "engine/scene/behaviour.h"
#include "foundation/money/day_results_save_data.h"

#include <variant>

namespace engine {
class Group;
class Text;
} // namespace engine

namespace sequora {

/// A booking that waits for its popup.
using MoneyChange = std::variant<ProfitData, LossData>;

/// One popup on the HUD: why the money changed, and by how much.
class ChangeMoneyPanel final : public engine::Behaviour {
public:
    static ChangeMoneyPanel& Build(engine::Object& object);

    engine::Group& Group() const { return *_panelGroup; }
    void Initialize(const MoneyChange& entry);

private:
    engine::Handle<engine::Group> _panelGroup;
    engine::Handle<engine::Text> _amount;
    engine::Handle<engine::Text> _reason;
    engine::Handle<engine::Object> _profitIcon;
    engine::Handle<engine::Object> _lossIcon;
    engine::Color _profitColor;
    engine::Color _lossColor;
};

} // namespace sequora
