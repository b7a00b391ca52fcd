/*
 * Carries out what follows when a syringe or a vaccine has been used on an NPC. The syringe marks
 * the NPC as injected without any roll, while the vaccine first decides by count and chance
 * whether it cures. Both change the shared save data: the stock in the shop, and a running count
 * of uses.
 */
#include "player/tools/syringe.h"

#include "economy/shop/shop_data.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/money/global_events_manager.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "foundation/sound/vibrate_system.h"
#include "npc/npc.h"
#include "player/tools/injection_settings.h"

using namespace engine;

namespace sequora {
namespace {

void Pulse() {
    if (const auto vibrate = VibrateSystem::Instance()) vibrate->TryToTaptic(TapticTypes::Light);
}

} // namespace

Syringe& Syringe::Build(Object& object) {
    auto& syringe = object.Add<Syringe>();
    syringe.SetUpNeedle(object, InjectionsSettings::Load().Syringe);
    return syringe;
}

bool Syringe::IsTreated(const NPC& npc) const { return npc.IsInjected(); }

// The injected state is set first, so listeners to OnInjectNPC and the choice of clip both see the
// NPC as the injection left it.
void Syringe::FinishUsing(NPC& npc) {
    npc.SetInjectedState();
    OnInjectNPC.Raise(npc);
    Play(npc.IsHealthy() ? _settings->CompleteHealthyClip : _settings->CompleteInfectedClip);
    Pulse();
    SaveData& data = SaveSystem::Data();
    data.Shop.Syringes.Use(0, 1);
    ++data.Analytics.UsedSyringes;
    OnUseSyringe.Raise();
}

Vaccine& Vaccine::Build(Object& object) {
    auto& vaccine = object.Add<Vaccine>();
    vaccine.SetUpNeedle(object, InjectionsSettings::Load().Vaccine);
    return vaccine;
}

bool Vaccine::IsTreated(const NPC& npc) const { return npc.IsVaccined(); }

bool Vaccine::IsSuccessful(int usedSoFar, int completedResearches, float roll) {
    const InjectionsSettings& settings = InjectionsSettings::Load();
    // With a guaranteed number of 3, counts 0, 1 and 2 succeed whatever the roll; from 3 on the
    // roll must lie below the chance, and one equal to it fails.
    return usedSoFar < settings.FirstNVaccineWhichSuccessful || roll < settings.VaccineChance(completedResearches);
}

void Vaccine::FinishUsing(NPC& npc) {
    // A vaccine that fails is still taken from the stock and reported as used.
    ProccessNPC(npc);
    Pulse();
    SaveSystem::Data().Shop.Vaccines.Use(0, 1);
    OnUseVaccine.Raise();
}

void Vaccine::ProccessNPC(NPC& npc) {
    const InjectionsSettings& settings = InjectionsSettings::Load();
    LabSaveData& lab = SaveSystem::Data().Lab;
    const float chance = settings.VaccineChance(lab.VaccineCompleted);
    log::Info("Определяем результат вакцины");
    if (lab.UseVaccineAmount < settings.FirstNVaccineWhichSuccessful)
        log::Info("Это #{} вакцина, меньше {}, поэтому она 100% сработает", lab.UseVaccineAmount,
                  settings.FirstNVaccineWhichSuccessful);
    const float roll = Random().Value();
    if (!IsSuccessful(lab.UseVaccineAmount, lab.VaccineCompleted, roll)) {
        log::Info("Вакцина не сработала, шанс {} >= {}", roll, chance);
        OnFailToUseVaccine.Raise();
        // Failures count as well, but only after IsSuccessful has seen the number of uses before
        // this one.
        ++lab.UseVaccineAmount;
        return;
    }
    log::Info("Вакцина сработала, а шанс был {} < {}", roll, chance);
    // Judged before SetVaccinedState, so the pay goes by what the NPC was until now. One that fits
    // neither branch is still vaccined, without pay or clip.
    if (npc.IsInfected() || npc.IsSuspiciousInfected()) {
        GlobalEventsManager::Earn(ProfitTypes::VaccineSaved, settings.RewardPerUse);
        OnUseVaccineOnInfected.Raise();
        Play(_settings->CompleteInfectedClip);
    } else if (npc.IsHealthy() || npc.IsSuspiciousHealthy()) {
        OnUseVaccineOnHealthy.Raise();
        Play(_settings->CompleteHealthyClip);
    }
    npc.SetVaccinedState();
    OnVaccineNPC.Raise(npc);
    ++lab.UseVaccineAmount;
}

} // namespace sequora
