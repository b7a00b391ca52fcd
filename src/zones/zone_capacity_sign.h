#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Text;
}

namespace sequora {

class Zone;
struct SaveData;

/// A board over a zone that counts its occupants against its places, or only its occupants. It follows every
/// change of any zone's capacity.
class ZoneCapacitySign final : public engine::Behaviour {
public:
    /// On an object at the board's anchor, which lies on its face; `nameCode` is the title's text key.
    static ZoneCapacitySign& Build(engine::Object& object, Zone& zone, std::string nameCode, bool hasTotalSize = true);
    /// The chamber's board: how many have died so far, by any cause.
    static ZoneCapacitySign& BuildEliminated(engine::Object& object, Zone& zone, std::string nameCode);

    const std::string& CountText() const;

private:
    void OnEnable() override;
    void OnLoadSave(SaveData& data);
    void UpdateValues();
    void UpdateSign();

    engine::Handle<Zone> _zone;
    engine::Handle<engine::Text> _nameText;
    std::string _nameCode;
    engine::Handle<engine::Text> _signText;
    bool _hasTotalSize = true;
    bool _countsEliminated = false;
    int _current = 0;
    int _total = 0;
};

} // namespace sequora
