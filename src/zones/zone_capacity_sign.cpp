/*
 * Builds a board with a title above an icon and a number, and keeps the number current. Loading a
 * save writes the title. That load, a capacity change in any zone and a change of the eliminated
 * count all lead to UpdateValues, which reads the figures afresh and has UpdateSign write them.
 */
#include "zones/zone_capacity_sign.h"

#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "ui/kit/kit.h"
#include "zones/elimination_zone_save_data.h"
#include "zones/zone.h"

using namespace engine;

namespace sequora {

ZoneCapacitySign& ZoneCapacitySign::Build(Object& object, Zone& zone, std::string nameCode, bool hasTotalSize) {
    ZoneCapacitySign& sign = object.Add<ZoneCapacitySign>();
    sign._zone = zone;
    sign._nameCode = std::move(nameCode);
    sign._hasTotalSize = hasTotalSize;
    // The anchor lies on the board's face, which looks along +Z; a sign is read from its -Z side.
    Object& board = object.AddChild("Board", {}, {0, 180, 0});
    Object& column =
        kit::AddWorldSign(board, "CapacitySign", {.Metres = {1.9f, 0.7f}, .UnitsPerMetre = 220, .HasPlate = false});
    // Both texts start empty and are first filled by OnLoadSave.
    sign._nameText = kit::AddHeading(column, "", {.Name = "CapacityName", .Size = 40});
    Object& row = kit::AddRow(column, {.Gap = 10, .Stretches = false});
    kit::AddIcon(row, "npc/person", {.Box = box::Sized(52), .Color = kit::theme::Accent});
    sign._signText = kit::AddHeading(row, "", {.Name = "CapacityCount", .Size = 72, .Color = kit::theme::Accent});
    return sign;
}

ZoneCapacitySign& ZoneCapacitySign::BuildEliminated(Object& object, Zone& zone, std::string nameCode) {
    ZoneCapacitySign& sign = Build(object, zone, std::move(nameCode), false);
    // Setting this after Build is early enough, because the flag is first read in UpdateValues.
    sign._countsEliminated = true;
    return sign;
}

const std::string& ZoneCapacitySign::CountText() const { return _signText->GetText(); }

void ZoneCapacitySign::OnEnable() {
    Listen(SaveSystem::OnLoadSave, &ZoneCapacitySign::OnLoadSave);
    // The event carries sizes but not which zone they belong to, so the sign ignores them and asks
    // its own zone.
    Listen(Zone::OnUpdateCapacity, [this](int, int) { UpdateValues(); });
    Listen(EliminationZoneSaveData::OnUpdateEliminateValue, [this](int) { UpdateValues(); });
}

void ZoneCapacitySign::OnLoadSave(SaveData&) {
    _nameText->SetText(Localize(_nameCode));
    UpdateValues();
}

void ZoneCapacitySign::UpdateValues() {
    // The eliminated count comes from the save and has nothing to do with who holds a place in the
    // zone now.
    _current = _countsEliminated ? SaveSystem::Data().Elimination.Eliminated : _zone->Load();
    _total = _zone->Size();
    UpdateSign();
}

void ZoneCapacitySign::UpdateSign() {
    // With 3 held of 8 this reads "3/8", or just "3" without the total.
    _signText->SetText(_hasTotalSize ? Format("{0}/{1}", _current, _total) : Format("{0}", _current));
}

} // namespace sequora
