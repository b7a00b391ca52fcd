#pragma once

#include "engine/core/fields.h"
#include "engine/scene/behaviour.h"
#include "studio_module/custom_prefs.h"

#include <optional>
#include <vector>

namespace sequora::studio {

/// The worked sample of a save holder: a record under "TestKey", which takes over the older plain "Health" and
/// "Name" preferences when it is first made.
class ExampleData final : public DataSaveHolder<class ExampleDataRecord> {
public:
    ExampleData();

    const std::optional<std::string>& Name() const;
    void SetName(std::string name);
    int Health() const;
    void SetHealth(int health);
    const std::vector<std::string>& ListStr() const;
    void SetListStr(std::vector<std::string> list);
};

/// ExampleData's record.
class ExampleDataRecord final : public DataSaveHolderData {
public:
    STUDIO_REFLECTED(ExampleDataRecord)

    ExampleDataRecord();

    int health = 0;
    std::optional<std::string> name;
    std::vector<std::string> listStrings;
    ENGINE_FIELDS(health, name, listStrings)
};

/// A component that shows the sample at work: it logs the stored name when it wakes and renames it when it starts.
class Example final : public engine::Behaviour {
private:
    void Awake() override;
    void Start() override;

    std::unique_ptr<ExampleData> exampleData;
};

} // namespace sequora::studio
