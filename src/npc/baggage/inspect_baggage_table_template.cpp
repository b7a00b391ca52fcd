/*
 * Adds the table's behaviour to an object and hands it its places, its zone flag and its settings.
 * The settings are kept by address, so they must outlive the table.
 */
#include "npc/baggage/inspect_baggage_table.h"

using namespace engine;

namespace sequora {

InspectBaggageTable& InspectBaggageTable::Build(Object& object, Object& bagPoint,
                                                std::vector<Handle<Object>> itemsPoints, bool isSequoraTable,
                                                const BaggageSearchSettings& settings) {
    auto& table = object.Add<InspectBaggageTable>();
    table._settings = &settings;
    table._bagPoint = bagPoint;
    table._itemsPoints = std::move(itemsPoints);
    table._isSequoraTable = isSequoraTable;
    return table;
}

} // namespace sequora
