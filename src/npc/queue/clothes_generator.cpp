/*
 * Chooses hats, glasses and masks for a queue, as indices into the lists of pieces, with
 * NO_CLOTHES for an empty slot. For a generated queue, the symptoms set the chance of each slot, a
 * draw decides whether it is filled, and a memory of recent picks steers which piece it gets.
 * Authored queues skip both the chance and the memory. The memories last as long as the generator,
 * so they carry over from one generated queue to the next.
 */
#include "npc/queue/clothes_generator.h"

#include "engine/core/lists.h"
#include "engine/core/random.h"
#include "engine/storage/json.h"
#include "engine/storage/settings.h"
#include "npc/queue/predefined_days.h"

namespace sequora {
namespace {

using enum SymptomTypes;

int RandomIndex(const std::vector<std::string>& pieces) {
    return pieces.empty() ? GlobalConstants::NO_CLOTHES : engine::Random().Range(0, static_cast<int>(pieces.size()));
}

// The mild and the infected form of a symptom count alike, so either one raises the chance.
bool HasAny(const HealthStatusData& health, SymptomTypes mild, SymptomTypes infected) {
    return engine::Contains(health.Symptoms, mild) || engine::Contains(health.Symptoms, infected);
}

// Leaves at least one piece that is not refused. Remembering 3 out of 2 pieces gives 1, and an
// empty list gives 0 rather than -1. The cast comes before the subtraction because an unsigned
// size of 0 would wrap around.
int MemorySize(int remembered, const std::vector<std::string>& pieces) {
    return std::max(0, std::min(remembered, static_cast<int>(pieces.size()) - 1));
}

} // namespace

int NPCClothesListSO::GetRandomHat() const {
    // A failed draw falls through to the uniform one, which can still give the last hat. With 5
    // hats and a chance of 0.1, it comes up in about 0.1 + 0.9 / 5 = 0.28 of the draws.
    if (ChristmasHatConfig && !Hats.empty() && engine::Random().Value() <= ChristmasHatConfig->ChristmasHatChance)
        return static_cast<int>(Hats.size()) - 1;
    return RandomIndex(Hats);
}
int NPCClothesListSO::GetRandomGlasses() const { return RandomIndex(Glasses); }
int NPCClothesListSO::GetRandomMasks() const { return RandomIndex(Masks); }

const std::string& NPCClothesListSO::Piece(NPCClothesTypes type, int number) const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    const std::vector<std::string>& pieces = type == NPCClothesTypes::Hat       ? Hats
                                             : type == NPCClothesTypes::Glasses ? Glasses
                                                                                : Masks;
    return number >= 0 && number < std::ssize(pieces) ? pieces[number] : none;
}

const ClothesGeneratorSO& ClothesGeneratorSO::Load() { return engine::LoadSettings<ClothesGeneratorSO>("npc/clothes"); }

void ClothesGeneratorSO::Check(const engine::JsonIn& in) const {
    in.Require(!ClothesList.Hats.empty(), "Hats", "must not be empty");
    in.Require(!ClothesList.Glasses.empty(), "Glasses", "must not be empty");
    in.Require(!ClothesList.Masks.empty(), "Masks", "must not be empty");
    // At 1 every hat would be the Christmas hat, which the memory of recent hats then refuses.
    if (const std::optional<ChristmasHatSettings>& christmas = ClothesList.ChristmasHatConfig)
        in.Require(christmas->ChristmasHatChance >= 0 && christmas->ChristmasHatChance < 1, "ChristmasHatChance",
                   "must lie in [0, 1)");
}

// The memory sizes are read from _settings, not from the parameter, which has been moved from by
// then. This needs _settings to stay declared before the three memories, since members are
// initialized in order of declaration.
ClothesGenerator::ClothesGenerator(ClothesGeneratorSO settings)
    : _settings(std::move(settings)), _lastUsedHats(MemorySize(GlobalConstants::HatsCount, _settings.ClothesList.Hats)),
      _lastUsedGlasses(MemorySize(GlobalConstants::GlassesCount, _settings.ClothesList.Glasses)),
      _lastUsedMasks(MemorySize(GlobalConstants::MasksCount, _settings.ClothesList.Masks)) {}

std::vector<ClothesData> ClothesGenerator::GenerateClothes(const std::vector<HealthStatusData>& statuses) {
    std::vector<ClothesData> clothes;
    for (const HealthStatusData& health : statuses) {
        const bool hasFever = HasAny(health, Suspicious_Temperature, Danger_Temperature);
        const bool hasEyes = HasAny(health, Suspicious_YellowEyes, Danger_RedEyes);
        const bool hasLips = HasAny(health, Suspicious_SmallRedLips, Danger_BloodyLips);
        // Braced initializers are evaluated from left to right, so the random draws are made for
        // the hat, then the glasses, then the mask. Reordering them changes what a given random
        // sequence produces.
        clothes.push_back({
            .Hat = GenerateNumber(_lastUsedHats, hasFever ? _settings.HatChanceWithSymptom : _settings.HatChance,
                                  &NPCClothesListSO::GetRandomHat),
            .Glasses =
                GenerateNumber(_lastUsedGlasses, hasEyes ? _settings.GlassesChanceWithSymptom : _settings.GlassesChance,
                               &NPCClothesListSO::GetRandomGlasses),
            .Mask = GenerateNumber(_lastUsedMasks, hasLips ? _settings.MaskChanceWithSymptom : _settings.MaskChance,
                                   &NPCClothesListSO::GetRandomMasks),
        });
    }
    return clothes;
}

// Being const, it leaves the memories alone: a piece may repeat within the queue, and pieces given
// here do not hold back later generated ones.
std::vector<ClothesData> ClothesGenerator::GeneratePredefinedClothes(const PredefinedQueueSO& queue) const {
    const NPCClothesListSO& list = _settings.ClothesList;
    std::vector<ClothesData> clothes;
    for (const PredefinedNPCData& npc : queue.NPC)
        clothes.push_back({
            .Hat = npc.HasHat ? list.GetRandomHat() : GlobalConstants::NO_CLOTHES,
            .Glasses = npc.HasGlasses ? list.GetRandomGlasses() : GlobalConstants::NO_CLOTHES,
            .Mask = npc.HasMask ? list.GetRandomMasks() : GlobalConstants::NO_CLOTHES,
        });
    return clothes;
}

// The memory is consulted only once the chance has succeeded, so people who go without a piece do
// not push recent ones out of it. The pointer to member lets one function serve all three slots.
int ClothesGenerator::GenerateNumber(RecentPicks<int>& memory, float chance, int (NPCClothesListSO::*draw)() const) {
    if (!(chance > engine::Random().Value())) return GlobalConstants::NO_CLOTHES;
    return memory.Pick([&] { return (_settings.ClothesList.*draw)(); });
}

} // namespace sequora
