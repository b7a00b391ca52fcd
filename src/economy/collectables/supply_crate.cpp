/*
 * Runs a breakable crate that hides a bundle of money, and keeps its state for the current day in
 * the save data. Build puts the whole model, the loose boards and the money under one object.
 * Breaking the crate records its key as broken and brings out the money; collecting that money
 * records the key as emptied. On a load the two lists decide between a whole crate, a broken one
 * with its money and a broken one without. Crates are told apart by key alone, so each needs its
 * own.
 */
#include "economy/collectables/supply_crate.h"

#include "economy/collectables/collectable_settings.h"
#include "economy/collectables/money_collectable.h"
#include "engine/audio/audio_source.h"
#include "engine/core/lists.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/add_model.h"
#include "engine/render/particle_system.h"
#include "engine/scene/tween.h"
#include "engine/storage/settings.h"
#include "foundation/day_manager.h"
#include "foundation/layers.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"

using namespace engine;

namespace sequora {
namespace {

constexpr Vec3 CrateSize{0.6f, 0.45f, 0.45f};
constexpr Vec3 BoardSize{0.6f, 0.03f, 0.45f};
constexpr float BoardMass = 0.5f;

/// The lid and the four sides, as they stand in the whole crate.
struct Board {
    Vec3 Position;
    Vec3 Euler;
};
// Each board is set in by half its thickness, 0.015, to lie flush with the crate's outside: the
// lid at 0.45 - 0.015 = 0.435, the long sides at 0.225 - 0.015 = 0.21, the ends at 0.3 - 0.015 =
// 0.285.
constexpr Board Boards[] = {
    {{0, 0.435f, 0}, {0, 0, 0}},       {{0, 0.225f, 0.21f}, {90, 0, 0}},   {{0, 0.225f, -0.21f}, {90, 0, 0}},
    {{0.285f, 0.225f, 0}, {0, 0, 90}}, {{-0.285f, 0.225f, 0}, {0, 0, 90}},
};

/// The crate's records of today, begun afresh on a new day.
SupplyCratesSaveData& Today(SaveData& data) {
    SupplyCratesSaveData& record = data.SupplyCrates;
    // Replacing the whole record clears both lists at once. Reads and writes both come through
    // here, so neither meets keys from another day.
    if (record.Day != data.Day.Number) record = {.Day = data.Day.Number};
    return record;
}

} // namespace

SupplyCrate& SupplyCrate::Build(Object& object, const SupplyCrateSO& config) {
    auto& crate = object.Add<SupplyCrate>();
    crate._key = config.Key;

    Object& model = object.AddChild("Model");
    AddModelLook(model, "props/pickups/supply_crate");
    // Raised by half its height, because the crate's origin is at its base.
    BoxCollider& collider = object.Add<BoxCollider>(CrateSize, Vec3(0, CrateSize.y / 2, 0));

    ParticleLook dust = LoadSettings<ParticleLook>("effects/dust");
    dust.Radius = 0.25f;
    dust.Size = {0.2f, 0.4f};
    dust.EndSize = 1.6f;
    Object& fx = object.AddChild("BreakFx", {0, CrateSize.y / 2, 0});
    auto& source = fx.Add<AudioSource>(AudioSetup{.Range = AudioRange{2, 25}});

    Cells cells;
    Object& pieces = object.AddChild("Pieces");
    pieces.SetLayer(Layers::Debris);
    cells.Container = pieces;
    for (const Board& board : Boards) {
        Object& piece = pieces.AddChild("Board", board.Position, board.Euler);
        AddModelLook(piece, "props/pickups/crate_board");
        cells.Colliders.emplace_back(piece.Add<BoxCollider>(BoardSize));
        cells.Bodies.emplace_back(piece.Add<RigidBody>(Motion::Kinematic, BoardMass));
        // Kept in the order of the boards, for Restock to hand to RestoreCells.
        crate._boardPositions.push_back(board.Position);
        crate._boardEulers.push_back(board.Euler);
    }
    cells.Force = 2.2f;
    cells.ExtraYForce = 2;
    cells.Spread = 1.4f;
    cells.Spin = 360;
    cells.DelayToHide = 2.5f;
    cells.HideDuration = 0.4f;
    crate.SetCells(std::move(cells));
    crate.SetParts({.ModelContainer = model,
                    .Collider = collider,
                    .HitFx = fx.Add<ParticleSystem>(dust),
                    .Source = source,
                    .HitClips = AudioClip::Variants("targets/wood")});

    Object& money = object.AddChild("Money", {0, 0, 0.02f});
    crate._money = MoneyCollectable::Build(money, config.Amount);
    money.SetActive(false);
    return crate;
}

void SupplyCrate::OnEnable() {
    Listen(SaveSystem::OnLoadSave, &SupplyCrate::OnLoadSave);
    Listen(DayManager::OnNewDay, [this] { Restock(); });
    Listen(Collectable::OnCollect, [this](Collectable& item) {
        // The event is shared by all collectables, so only this crate's own bundle may mark it as
        // emptied.
        if (&item == _money.Get()) AddUnique(Today(SaveSystem::Data()).Emptied, _key);
    });
}

void SupplyCrate::OnLoadSave(SaveData& data) {
    const SupplyCratesSaveData& record = Today(data);
    // Today may just have cleared the lists, so a crate broken yesterday is not found here and
    // comes back whole.
    if (!Contains(record.Broken, _key)) return Restock();
    // Broken earlier today: the boards have long gone, and the money lies there unless it was taken.
    Deactivate();
    if (Contains(record.Emptied, _key))
        _money->Owner().SetActive(false);
    else
        OfferMoney();
}

void SupplyCrate::Restock() {
    Activate();
    RestoreCells(_boardPositions, _boardEulers);
    _money->Owner().SetActive(false);
}

void SupplyCrate::Destroy() {
    DestroyableObjectWithCells::Destroy();
    AddUnique(Today(SaveSystem::Data()).Broken, _key);
    OfferMoney();
}

// Used both by a fresh break and by a load, so the money ends up in the same state either way.
void SupplyCrate::OfferMoney() {
    _money->Owner().SetActive(true);
    _money->Activate();
    _money->EnableActiveState();
}

} // namespace sequora
