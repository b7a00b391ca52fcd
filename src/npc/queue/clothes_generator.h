#pragma once

#include "engine/core/fields.h"
#include "npc/health/health_status_data.h"
#include "npc/npc_view_save_data.h"
#include "npc/queue/clothes_data.h"
#include "npc/recent_picks.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class JsonIn;
}

namespace sequora {

/// How often the season's own hat is given, over and above its turn in the uniform draw.
struct ChristmasHatSettings {
    float ChristmasHatChance = 0.1f;
    ENGINE_FIELDS(ChristmasHatChance)
};

/// The pieces that people may wear, as props that a slot of the body carries. The last hat is the Christmas hat.
struct NPCClothesListSO {
    std::vector<std::string> Hats;
    std::vector<std::string> Glasses;
    std::vector<std::string> Masks;
    /// Unset, the Christmas hat comes only in its turn among the others. The queue sets it in the Christmas season.
    std::optional<ChristmasHatSettings> ChristmasHatConfig;
    ENGINE_FIELDS(Hats, Glasses, Masks, ChristmasHatConfig)

    int GetRandomHat() const;
    int GetRandomGlasses() const;
    int GetRandomMasks() const;
    /// Empty for a number that the list does not have, as an old save may hold.
    const std::string& Piece(NPCClothesTypes type, int number) const;
};

/// settings/npc/clothes.json: the pieces, and the odds of each, which are higher where a piece would hide a symptom.
struct ClothesGeneratorSO {
    NPCClothesListSO ClothesList;
    float HatChance = 0.2f;
    float HatChanceWithSymptom = 0.6f;
    float GlassesChance = 0.2f;
    float GlassesChanceWithSymptom = 0.6f;
    float MaskChance = 0.1f;
    float MaskChanceWithSymptom = 0.5f;
    ENGINE_FIELDS(ClothesList, HatChance, HatChanceWithSymptom, GlassesChance, GlassesChanceWithSymptom, MaskChance,
                  MaskChanceWithSymptom)

    static const ClothesGeneratorSO& Load();
    void Check(const engine::JsonIn& in) const;
};

/// Dresses a day's queue: a hat over a fever, glasses over the eyes, a mask over the lips, and now and then for no
/// reason. Recent pieces are not given again soon.
class ClothesGenerator {
public:
    explicit ClothesGenerator(ClothesGeneratorSO settings);

    std::vector<ClothesData> GenerateClothes(const std::vector<HealthStatusData>& statuses);
    /// The first days wear what was authored, in pieces of any kind.
    std::vector<ClothesData> GeneratePredefinedClothes(const struct PredefinedQueueSO& queue) const;

private:
    int GenerateNumber(RecentPicks<int>& memory, float chance, int (NPCClothesListSO::*draw)() const);

    ClothesGeneratorSO _settings;
    /// Each refuses at most one piece fewer than its list has, so that something is always left to give.
    RecentPicks<int> _lastUsedHats;
    RecentPicks<int> _lastUsedGlasses;
    RecentPicks<int> _lastUsedMasks;
};

} // namespace sequora
