/*
 * Creates the purchase component on an object and loads its settings from storage.
 */
#include "engine/storage/settings.h"
#include "monetization/iap.h"

namespace sequora {

IAP& IAP::Build(engine::Object& object) {
    IAP& iap = object.Add<IAP>();
    iap._settings = engine::LoadSettings<InAppSettings>("monetization/iap");
    return iap;
}

} // namespace sequora
