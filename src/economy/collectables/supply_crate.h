#pragma once

#include "economy/collectables/destroyable_object.h"

#include <string>

namespace sequora {

class MoneyCollectable;
struct SaveData;
struct SupplyCrateSO;

/// A crate of supplies left at the post each morning. A shot or a blow breaks it into boards, and out comes a
/// bundle of money that the player picks up; the crate stays broken, and its money paid, until the next day.
class SupplyCrate final : public DestroyableObjectWithCells {
public:
    static SupplyCrate& Build(engine::Object& object, const SupplyCrateSO& config);

    void Destroy() override;
    MoneyCollectable& Money() const { return *_money; }

private:
    void OnEnable() override;
    void OnLoadSave(SaveData& data);
    void Restock();
    void OfferMoney();

    std::string _key;
    engine::Handle<MoneyCollectable> _money;
    std::vector<engine::Vec3> _boardPositions;
    std::vector<engine::Vec3> _boardEulers;
};

} // namespace sequora
