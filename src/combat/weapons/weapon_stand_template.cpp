#include "combat/weapons/weapon_stand.h"
#include "combat/weapons_list.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/enum.h"
#include "engine/render/add_model.h"
#include "engine/render/outline.h"
#include "player/interaction/look_volume.h"
#include "ui/kit/kit.h"

using namespace engine;

namespace sequora {
namespace {

/// A mark for each ad that a rent may ask.
constexpr int MarkCount = WeaponRentSettingsSO::MostRewarded;
/// The room of one place on the stand, in metres.
constexpr Vec3 PlaceVolume{1.2f, 0.6f, 0.35f};

/// How a weapon hangs on its two pegs: guns with the barrel to the right, blades and bows lying along the board.
Vec3 HangTurn(const WeaponSettingsSO& config) {
    if (!config.IsGun() || config.AttackType == AttackTypes::Projectile) return {0, 0, -90};
    return {0, 90, 0};
}

RewardedWeaponInfoPanel& BuildCard(Object& place) {
    // The card is read from the stand's front, and a sign is read from its -Z side.
    Object& board = place.AddChild("Card", {0, -0.27f, 0.06f}, {0, 180, 0});
    Object& column = kit::AddWorldSign(board, "RentCard", {.Metres = {0.8f, 0.2f}, .UnitsPerMetre = 400});
    Object& marks = kit::AddRow(column, {.Name = "Marks", .Box = box::Sized(Auto, 32), .Gap = 6});
    std::vector<Handle<Image>> images;
    for (int mark = 0; mark < MarkCount; ++mark)
        images.emplace_back(kit::AddIcon(marks, "combat/ad", {.Box = box::Sized(30), .Color = kit::theme::Accent}));
    Text& days = kit::AddValue(column, "", {.Name = "RentDays", .Size = 24});
    return RewardedWeaponInfoPanel::Build(board, marks, std::move(images), days);
}

} // namespace

WeaponStand& BuildWeaponStand(Object& object, Object& header, const std::vector<Handle<Object>>& places) {
    Object& container = object.AddChild("StandWeapons");
    std::vector<Handle<RewardedWeaponCollectable>> pickups;
    std::size_t next = 0;
    for (const WeaponSettingsSO& config : WeaponsListSO::Load().Weapons) {
        if (!config.RentSettings.IsRewardedRent() || next >= places.size()) continue;
        const Object& anchor = *places[next++];
        Object& place = container.AddChild(std::string(EnumName(config.Type)));
        place.SetPose(anchor.Position(), anchor.Rotation());
        Object& model = place.AddChild("Model", {0, 0.05f, 0.02f}, HangTurn(config));
        AddModel(model, config.Model);
        AddLookVolume(place, Layers::Collectable, PlaceVolume, {0, -0.05f, 0.1f});
        Outline& outline = model.Add<Outline>();
        pickups.emplace_back(RewardedWeaponCollectable::Build(place, config, model, outline, &BuildCard(place)));
    }
    Object& sign = header.AddChild("Sign", {}, {0, 180, 0});
    Object& column = kit::AddWorldSign(sign, "StandSign", {.Metres = {2.4f, 0.3f}, .HasPlate = false});
    kit::AddHeading(column, "WeaponStand_Title", {.Size = 60, .Color = kit::theme::Accent});
    return WeaponStand::Build(object, container, header, std::move(pickups));
}

} // namespace sequora
