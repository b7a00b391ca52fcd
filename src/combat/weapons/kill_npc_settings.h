#pragma once

#include "engine/core/fields.h"
#include "foundation/money/currency_data.h"

namespace sequora {

/// settings/combat/kill_rewards.json: what killing an NPC with a weapon pays or costs, by what it truly was.
struct KillNPCSettingsSO {
    CurrencyData RewardForSuspiciousInfected = CurrencyData::Soft(15);
    CurrencyData RewardForInfected = CurrencyData::Soft(20);
    CurrencyData RewardForAttackedInfected = CurrencyData::Soft(25);
    CurrencyData PenaltyForSuspiciousHealthy = CurrencyData::Soft(30);
    CurrencyData PenaltyForHealthy = CurrencyData::Soft(50);
    ENGINE_FIELDS(RewardForSuspiciousInfected, RewardForInfected, RewardForAttackedInfected,
                  PenaltyForSuspiciousHealthy, PenaltyForHealthy)

    static const KillNPCSettingsSO& Load();
};

} // namespace sequora
