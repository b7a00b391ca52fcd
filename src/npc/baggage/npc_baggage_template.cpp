/*
 * Adds the component to an object and keeps the settings by address, so they must outlive it.
 */
#include "npc/baggage/npc_baggage.h"

namespace sequora {

NPCBaggage& NPCBaggage::Build(engine::Object& object, const BaggageSearchSettings& settings) {
    auto& baggage = object.Add<NPCBaggage>();
    baggage._settings = &settings;
    return baggage;
}

} // namespace sequora
