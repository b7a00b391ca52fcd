/*
 * Assembles the shop counters: model, look volume, outline, sign and close-up. The tools and
 * consumables counters also get templates for a window and a sound system, which are built later
 * from the stored functions. The money counter gets neither, since entering it raises an event
 * that opens the lasting overlay.
 */
#include "economy/shop/shop_station.h"
#include "economy/shop/shop_ui.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "engine/render/add_model.h"
#include "engine/render/outline.h"
#include "player/interaction/look_volume.h"
#include "ui/kit/kit.h"

using namespace engine;

namespace sequora {
namespace {

/// The counter's top is 1 m up and 2.2 by 0.7 m; the player looks at it from 1.4 m in front.
constexpr Vec3 CounterVolume{2.2f, 1.2f, 0.9f};

// Currency leaves the switch for the last return, so the function has a result on every path.
// ModelOf does the same.
std::string_view SignCodeOf(ShopTypes type) {
    switch (type) {
    case ShopTypes::Tools: return "Shop_Logo_Sign_Tools";
    case ShopTypes::Consumables: return "Shop_Logo_Sign_Consumables";
    case ShopTypes::Currency: break;
    }
    return "Shop_Logo_Sign_Currency";
}

std::string_view ModelOf(ShopTypes type) {
    switch (type) {
    case ShopTypes::Tools: return "props/economy/tools_counter";
    case ShopTypes::Consumables: return "props/economy/consumables_counter";
    case ShopTypes::Currency: break;
    }
    return "props/economy/currency_counter";
}

// Shared by both Build functions. The station's members come in as references because they are
// protected: the static Build functions can reach them, but this free function can't.
void Furnish(ShopStation& station, Object& object, ShopTypes type, Object& signBoard, std::string& signCode,
             Handle<Text>& sign, Handle<Collider>& volume, Handle<Outline>& outline) {
    AddModel(object.AddChild("Model"), ModelOf(type));
    volume = AddLookVolume(object, Layers::MiniGame, CounterVolume, {0, 0.1f, 0.05f});
    outline = object.Add<Outline>();
    signCode = SignCodeOf(type);
    // The board faces the player, so its sign is read from its -Z side.
    Object& board = signBoard.AddChild("Sign", {}, {0, 180, 0});
    Object& column = kit::AddWorldSign(board, "ShopSign", {.Metres = {1.9f, 0.42f}, .HasPlate = false});
    // The heading starts empty. ShopStation::Start fills it with the localized text of the code
    // stored above.
    sign = kit::AddHeading(column, "", {.Name = "SignText", .Size = 64, .Color = kit::theme::Accent});
    (void)station;
}

} // namespace

ShopStation& ShopStation::Build(Object& object, ShopTypes type, Object& signBoard) {
    ShopStation& station = object.Add<ShopStation>();
    // The type decides more than the looks: the cursor text, the events' argument and whether the
    // tutorial lets the player in all depend on it.
    station._shopType = type;
    Furnish(station, object, type, signBoard, station._signCode, station._sign, station._interactionCollider,
            station._outline);
    station.AddCloseUp({0, 0.55f, 1.25f}, {0, 0.05f, -0.2f}, 55);
    // The type is captured by value, as the function outlives this call.
    station._miniGameUITemplate = {Format("ShopUI{0}", type),
                                   [type](Object& panel) -> MiniGameUI& { return ShopUI::Build(panel, type); }};
    station._soundSystemTemplate = {
        "ShopSoundSystem", [](Object& holder) -> MiniGameSoundSystem& { return ShopSoundSystem::Build(holder); }};
    return station;
}

ShopSoundSystem& ShopSoundSystem::Build(Object& object) {
    ShopSoundSystem& sounds = object.Add<ShopSoundSystem>();
    sounds._source = object.Add<AudioSource>();
    // With no clips found the list is empty, and OnUpgrade then returns before it touches the
    // source.
    sounds._upgradeSounds = AudioClip::Variants("ui/upgrade");
    return sounds;
}

CurrencyShopStation& CurrencyShopStation::Build(Object& object, Object& signBoard) {
    CurrencyShopStation& station = object.Add<CurrencyShopStation>();
    // Needed because the base class starts as Tools, which would let the player in during the
    // tutorial.
    station._shopType = ShopTypes::Currency;
    Furnish(station, object, ShopTypes::Currency, signBoard, station._signCode, station._sign,
            station._interactionCollider, station._outline);
    station.AddCloseUp({0, 0.55f, 1.25f}, {0, 0.05f, -0.2f}, 55);
    return station;
}

} // namespace sequora
