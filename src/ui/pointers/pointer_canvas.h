#pragma once

#include "engine/canvas/box.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/template.h"
#include "ui/pointers/pointer_types.h"

#include <map>
#include <string>
#include <vector>

namespace sequora {

class Pointer;

/// The screen layer of the world pointers. Features ask it for a pointer of a kind at a target, and to clear a kind;
/// at most one pointer of each kind is live, and a request for a live kind is ignored.
class PointerCanvas final : public engine::Behaviour {
public:
    /// `player` is the point the pointers measure from: just ahead of the eye, inside the view.
    static PointerCanvas& Build(engine::Object& object, engine::Object& player);

    void SetTarget(PointerTypes type, engine::Object& target, engine::Vec2 offset = {}, const std::string& tip = {});
    /// At a spot of the world rather than at an object.
    void SetTarget(PointerTypes type, engine::Vec3 spot);
    void ClearTarget(PointerTypes type);

    /// A part of the screen, such as the movement pad's ring, that a pointer waiting at an edge keeps off while it
    /// is shown.
    void KeepClearOf(engine::Object& part);
    /// What a pointer at an edge keeps off, in canvas units from the centre of the safe area.
    struct Taken {
        /// The parts kept clear that are shown.
        std::vector<engine::Area> Parts;
        /// The pointers at an edge that were placed before it.
        std::vector<engine::Area> Pointers;
    };
    Taken TakenAreas(const Pointer& pointer) const;

    /// The live pointer of that kind; null if there is none.
    Pointer* Find(PointerTypes type) const;
    int LiveCount() const { return static_cast<int>(_pointers.size()); }

private:
    void OnEnable() override;
    void OnLostTarget(Pointer& pointer);
    void Release(Pointer& pointer);

    engine::Handle<engine::Object> _playerTransform;
    engine::Template<Pointer> _pointerTemplate;
    std::vector<engine::Handle<Pointer>> _pointers;
    std::vector<engine::Handle<engine::Object>> _keepClear;
    /// Stand-ins for spots, one for each kind that has needed one.
    std::map<PointerTypes, engine::Handle<engine::Object>> _spots;
};

} // namespace sequora
