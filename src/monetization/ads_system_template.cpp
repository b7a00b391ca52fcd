/*
 * Creates the ads component on an object with its settings loaded, and builds the notice for when
 * no ad is ready: a chip with an icon and a text on a screen of its own.
 */
#include "engine/storage/settings.h"
#include "monetization/ads_system.h"
#include "ui/kit/kit.h"

using namespace engine;

namespace sequora {

AdsSystem& AdsSystem::Build(Object& object) {
    AdsSystem& system = object.Add<AdsSystem>();
    system._settings = LoadSettings<AdsSettings>("monetization/ads");
    return system;
}

void AdsSystem::BuildNotReadyNotice(Object& object) {
    kit::MakeScreen(object, kit::Order::Hints, 50);
    Object& chip = kit::AddChip(object, {.Name = "AdNotReadyNotice", .Box = box::At(anchor::Center, {0, -160})});
    kit::AddIcon(chip, "ads/ad", {.Box = box::Sized(34), .Color = kit::theme::Warning});
    kit::AddLabel(chip, "Menu_AdNotReady");
}

} // namespace sequora
