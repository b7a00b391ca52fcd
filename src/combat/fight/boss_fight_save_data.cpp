/*
 * Keeps the list of won fights: each victory is appended with its day, time and shots, and a day
 * counts as won once an entry bears its number.
 */
#include "combat/fight/boss_fight_save_data.h"

#include "engine/core/log.h"

#include <algorithm>

namespace sequora {

bool BossFightSaveData::IsBossAlreadyDefeated(int dayNumber) const {
    return std::ranges::find(DefeatedBossDays, dayNumber, &BossFightData::Day) != DefeatedBossDays.end();
}

void BossFightSaveData::OnBossDefeated(int day, int playtime, int shots) {
    DefeatedBossDays.push_back({day, playtime, shots});
    engine::log::Info("Победа над боссом в день {0} за {1} сек и {2} выстрелов", day, playtime, shots);
}

} // namespace sequora
