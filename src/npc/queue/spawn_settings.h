#pragma once

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "npc/health/npc_health_status_types.h"

#include <array>

namespace engine {
class JsonIn;
}

namespace sequora {

/// settings/npc/spawn.json: how long a day's queue is, and how much the ill show.
struct SpawnSettingsSO {
    /// Truncated to whole numbers, both included.
    engine::Vec2 SizeRange{1, 10};
    /// An infected NPC's number of symptoms; truncated, both included.
    engine::Vec2 SymptomsRange{1, 3};
    int MinInfectedAmount = 1;
    int MinHealthyAmount = 1;
    /// At most size / this of a queue is infected.
    int MaxInfectedAmountDivider = 2;
    int MaxHealthyAmountDivider = 3;
    /// The odds of a suspicious NPC's showing 1, 2 or 3 symptoms if it is turning infected, and 3, 2 or 1 if not.
    std::array<float, 3> Chances{0.5f, 0.3f, 0.2f};
    ENGINE_FIELDS(SizeRange, SymptomsRange, MinInfectedAmount, MinHealthyAmount, MaxInfectedAmountDivider,
                  MaxHealthyAmountDivider, Chances)

    static const SpawnSettingsSO& Load();
    void Check(const engine::JsonIn& in) const;

    int GetSymptomsAmountForDanger(SuspiciousDirections direction) const;
};

/// settings/npc/queue.json: where the line stands and how fast it moves on.
struct NPCSpawnPositionSettingsSO {
    /// Metres across (world X) and along (world Z) by which a person may stand off the point.
    engine::Vec2 SpawnPositionRandomOffset{0.25f, 0.2f};
    /// Degrees about the vertical.
    float SpawnRotationRandomOffset = 20;
    /// Seconds after a decision or a death at the check point before the next may be called.
    float CooldownAfterInspection = 2;
    ENGINE_FIELDS(SpawnPositionRandomOffset, SpawnRotationRandomOffset, CooldownAfterInspection)

    static const NPCSpawnPositionSettingsSO& Load();
    void Check(const engine::JsonIn& in) const;
};

} // namespace sequora
