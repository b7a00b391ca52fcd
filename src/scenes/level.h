#pragma once

#include "engine/core/handle.h"
#include "engine/scene/object.h"

#include <map>

namespace sequora {

/// The border post as content/level/ describes it: scenery, collision, navigation mesh, lamps and place signs.
/// Features are built at its anchors, which docs/content.md lists. An anchor's +Z is the way its thing faces.
///
///     Level level(root);
///     BedStation::Build(level.Place("Bed", "BedStation"));
class Level {
public:
    /// Builds the post under `root`. What Place adds comes after it.
    explicit Level(engine::Object& root);

    /// A missing anchor is a FatalError. Anchors never move.
    engine::Object& Anchor(std::string_view name) const;
    /// "QueuePoint" gives QueuePoint0, QueuePoint1 and so on; there is at least one.
    std::vector<engine::Handle<engine::Object>> Anchors(std::string_view prefix) const;
    /// A new last child of the root, posed like the anchor. The order of the calls is thus the enable order.
    engine::Object& Place(std::string_view anchor, std::string name) const;

private:
    engine::Handle<engine::Object> _root;
    std::map<std::string, engine::Handle<engine::Object>, std::less<>> _anchors;
};

} // namespace sequora
