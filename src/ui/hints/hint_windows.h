#pragma once

#include "player/tools/tool_types.h"
#include "ui/hints/tutorial_window.h"

namespace sequora {

class NPC;

// The members of the hint family that the game's events reach today, each with the event it waits for.

/// When an NPC first goes for the player: the view turns to the attacker and the game stops, so that the player
/// can read how to fight back.
class UnderAttackTutorialWindow final : public TutorialWindow {
public:
    static inline engine::Event<> OnPassUnderAttackTutorial;
    /// From the attack to the hint, and from the turn of the view to the stop of the game, in seconds.
    static constexpr float OpenDelay = 0.7f;
    static constexpr float TurnTime = 0.2f;

    static UnderAttackTutorialWindow& Build(engine::Object& object);

private:
    void OnEnable() override;
    void SetTutorialFlagPasssed() override;
    void OnStartAttackPlayer(NPC& npc);
    void OpenTowards(engine::Handle<NPC> attacker);

    bool _isWaiting = false;
};

/// After the attack hint: the weapon is on the tool row. Got-it takes it in hand.
class ChooseWeaponTutorialWindow final : public TutorialWindow {
public:
    static inline engine::Event<> OnCompleteChooseWeaponTutorial;
    static ChooseWeaponTutorialWindow& Build(engine::Object& object);

private:
    void OnEnable() override;
    void SetTutorialFlagPasssed() override;
};

/// The last of the attack's three: how to shoot. Got-it lets the game run again.
class HowToShootTutorialWindow final : public TutorialWindow {
public:
    static HowToShootTutorialWindow& Build(engine::Object& object);

private:
    void OnEnable() override;
    void SetTutorialFlagPasssed() override;
};

/// The first report of health below full, a hit or a load: what the health bar and the first-aid kits are for.
/// It stops the game while it is up.
class HealthPanelTutorial final : public TutorialWindow {
public:
    static HealthPanelTutorial& Build(engine::Object& object);

private:
    void OnEnable() override;
    void SetTutorialFlagPasssed() override;
};

/// The first morning the camp is open: where it is and what it needs.
class EnterCampTutorialWindow final : public TutorialWindow {
public:
    static inline engine::Event<> OnPassEnterCampTutorial;
    static EnterCampTutorialWindow& Build(engine::Object& object);

private:
    void OnEnable() override;
    void SetTutorialFlagPasssed() override;
};

/// The camp is full: it can be made larger. Only after the camp's own first hint.
class HowToExpandCampTutorialWindow final : public TutorialWindow {
public:
    static HowToExpandCampTutorialWindow& Build(engine::Object& object);

private:
    void OnEnable() override;
};

/// The Sequora zone is full: it can be made larger.
class HowToExpandSequoraTutorialWindow final : public TutorialWindow {
public:
    static HowToExpandSequoraTutorialWindow& Build(engine::Object& object);

private:
    void OnEnable() override;
};

/// How to stock one of the camp's supplies, when the camp first runs short of it.
class CampHowToBuyTutorialWindow final : public TutorialWindow {
public:
    enum class Supplies { Food, Aid, Water, Energy };
    static CampHowToBuyTutorialWindow& Build(engine::Object& object, Supplies supply);

private:
    void OnEnable() override;

    Supplies _supply = Supplies::Food;
};

/// The first bag on the table: what may be carried and what is contraband. It waits while a shop is open, points at
/// the bag and turns the view to it.
class BaggageContrabandTutorialWindow final : public TutorialWindow {
public:
    /// With the bag, for the pointers.
    static inline engine::Event<engine::Object&> OnFirstBaggage;
    /// How often a hint held back by a shop looks again, in seconds of game time.
    static constexpr float RetryTime = 1;
    static constexpr float TurnTime = 1;

    static BaggageContrabandTutorialWindow& Build(engine::Object& object);

private:
    void OnEnable() override;
    void OnPlaceBaggage(engine::Handle<engine::Object> bag);

    engine::Handle<engine::Object> _bag;
    bool _isShopOpen = false;
};

/// The first item with fingerprints out of a bag: what they tell. The view turns to the item.
class BaggageSymptomTutorialWindow final : public TutorialWindow {
public:
    static BaggageSymptomTutorialWindow& Build(engine::Object& object);

private:
    void OnEnable() override;
};

/// The first NPC killed from the day the pit opens: corpses go to the pit now.
class DestroyCorpseTutorialWindow final : public TutorialWindow {
public:
    static DestroyCorpseTutorialWindow& Build(engine::Object& object);

private:
    void OnEnable() override;
};

/// The first morning the laboratory is open: what it researches and what it needs.
class LabTutorialWindow final : public TutorialWindow {
public:
    static LabTutorialWindow& Build(engine::Object& object);

private:
    void OnEnable() override;
};

/// The first time a tool is picked up or taken in hand: how it is used. The thermometer's and the stethoscope's stop
/// the game.
class ToolTutorialWindow final : public TutorialWindow {
public:
    static ToolTutorialWindow& Build(engine::Object& object, ToolTypes tool);

    ToolTypes Tool() const { return _tool; }

private:
    void OnEnable() override;
    void SetTutorialFlagPasssed() override;
    bool PausesGame() const { return _tool == ToolTypes::Thermometer || _tool == ToolTypes::Stethoscope; }

    ToolTypes _tool = ToolTypes::Thermometer;
};

/// The first tool beyond the scanner, or the pistol, picked up or in hand: the tool row and how to change tools. It
/// stays in the scene after Got-it.
class InventoryTutorialWindow final : public TutorialWindow {
public:
    static InventoryTutorialWindow& Build(engine::Object& object);

private:
    void OnEnable() override;
    void DeactivateWindow() override {}
};

} // namespace sequora
