#include "studio_module/circular_collection.h"

#include "engine/storage/preferences.h"

namespace sequora::studio::detail {

int ReadCircularIndex(const std::string& key) { return engine::Preferences::Current().GetInt(key, -1); }

void WriteCircularIndex(const std::string& key, int index) { engine::Preferences::Current().SetInt(key, index); }

} // namespace sequora::studio::detail
