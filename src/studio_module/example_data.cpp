#include "studio_module/example_data.h"

#include "engine/storage/preferences.h"
#include "studio_module/custom_debug.h"

using namespace engine;

namespace sequora::studio {

ExampleDataRecord::ExampleDataRecord() {
    const Preferences& preferences = Preferences::Current();
    if (preferences.HasKey("Health")) health = preferences.GetInt("Health");
    if (preferences.HasKey("Name")) name = preferences.GetString("Name");
}

ExampleData::ExampleData() : DataSaveHolder("TestKey") {}

const std::optional<std::string>& ExampleData::Name() const { return data->name; }
void ExampleData::SetName(std::string name) {
    data->name = std::move(name);
    SaveData();
}
int ExampleData::Health() const { return data->health; }
void ExampleData::SetHealth(int health) {
    data->health = health;
    SaveData();
}
const std::vector<std::string>& ExampleData::ListStr() const { return data->listStrings; }
void ExampleData::SetListStr(std::vector<std::string> list) {
    data->listStrings = std::move(list);
    SaveData();
}

void Example::Awake() {
    exampleData = std::make_unique<ExampleData>();
    CustomDebug::Log(exampleData->Name().value_or(""));
}

void Example::Start() { exampleData->SetName("New Name"); }

} // namespace sequora::studio
