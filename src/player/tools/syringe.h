#pragma once

#include "player/tools/injection.h"

namespace sequora {

/// The syringe: a sure diagnosis. Every symptom is found, and someone suspicious turns out healthy or infected.
class Syringe final : public Injection {
public:
    static inline engine::Event<NPC&> OnInjectNPC;
    static inline engine::Event<> OnUseSyringe;

    Syringe() : Injection(ConsumableTypes::Syringe) {}
    static Syringe& Build(engine::Object& object);

private:
    bool IsTreated(const NPC& npc) const override;
    void FinishUsing(NPC& npc) override;
};

/// The vaccine: the first few of a game always cure, later ones by a chance that each completed research raises.
/// A cure of someone infected, or on the way to it, pays.
class Vaccine final : public Injection {
public:
    static inline engine::Event<NPC&> OnVaccineNPC;
    static inline engine::Event<> OnUseVaccine;
    static inline engine::Event<> OnUseVaccineOnInfected;
    static inline engine::Event<> OnUseVaccineOnHealthy;
    static inline engine::Event<> OnFailToUseVaccine;

    Vaccine() : Injection(ConsumableTypes::Vaccine) {}
    static Vaccine& Build(engine::Object& object);

    /// Whether this use cures: always among the first of the game, else by the chance.
    static bool IsSuccessful(int usedSoFar, int completedResearches, float roll);

private:
    bool IsTreated(const NPC& npc) const override;
    void FinishUsing(NPC& npc) override;
    void ProccessNPC(NPC& npc);
};

} // namespace sequora
