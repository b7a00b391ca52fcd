#pragma once

#include "engine/core/handle.h"
#include "engine/core/layers.h"
#include "engine/core/math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Behaviour;

/// What re-parenting leaves unchanged.
enum class Keep { WorldPose, LocalPose };

/// A named node of the scene tree: a pose, children, and the behaviours that make it something.
class Object final : public Tracked {
public:
    /// A new, active and empty object at the top of the running scene.
    static Object& Create(std::string name);
    ~Object();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    bool HasTag(std::string_view tag) const { return _tag == tag; }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string_view tag) { _tag = tag; }
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer) { _layer = layer; }
    void SetLayerOfTree(Layer layer);

    // Life

    /// This object and all of its ancestors are switched on.
    bool IsActive() const { return _isActive; }
    bool IsActiveSelf() const { return _isActiveSelf; }
    /// Activation first wakes, then enables the tree's behaviours inside this call, parents before children and
    /// siblings in order. Deactivation disables them and ends their routines.
    void SetActive(bool isActive);
    /// Removes the object and its children at the end of the frame.
    void Destroy();
    /// Destroy was called on it or on an ancestor.
    bool IsDoomed() const;
    /// Moves the object out of its scene, so that it lasts until the process ends.
    void KeepAcrossScenes();

    // Tree

    /// A new last child, on this object's layer, with no offset.
    Object& AddChild(std::string name);
    Object& AddChild(std::string name, Vec3 localPosition, Vec3 localEuler = {});
    /// Null only for the hidden root of a scene.
    Object* Parent() const { return _parent; }
    void SetParent(Object& parent, Keep keep = Keep::WorldPose);
    /// Moves the object to the top of its scene.
    void Detach();
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Object& Child(int index) const { return *_children.at(index); }
    int SiblingIndex() const;
    /// Clamped: a large index makes it the last child.
    void SetSiblingIndex(int index);
    /// True also for the object itself.
    bool IsWithin(const Object& ancestor) const;
    /// The first descendant of that name, depth first; null if there is none.
    Object* Find(std::string_view name) const;
    /// Like Find, for a part that a template relies on: its absence is a fault that names it.
    Object& Require(std::string_view name) const;
    /// Calls `visit(Object&)` for this object and its descendants, parents first. It must not re-parent any.
    template <class Visit> void ForEachInTree(Visit&& visit) {
        visit(*this);
        for (std::size_t index = 0; index < _children.size(); ++index) _children[index]->ForEachInTree(visit);
    }

    // Behaviours. `T` may be a base class or an interface; inactive objects are searched too.

    /// On an active object the behaviour wakes and is enabled inside this call.
    template <class T, class... Args> T& Add(Args&&... arguments) {
        T* behaviour = new T(std::forward<Args>(arguments)...);
        Adopt(behaviour);
        return *behaviour;
    }
    template <class T> T* Get() const {
        for (const auto& behaviour : _behaviours)
            if (T* match = dynamic_cast<T*>(behaviour.get())) return match;
        return nullptr;
    }
    /// On this object or the nearest ancestor that has one.
    template <class T> T* GetInParents() const {
        T* match = Get<T>();
        return match || !_parent ? match : _parent->GetInParents<T>();
    }
    /// On this object or the first descendant that has one.
    template <class T> T* GetInChildren() const {
        T* match = Get<T>();
        for (std::size_t index = 0; !match && index < _children.size(); ++index)
            match = _children[index]->GetInChildren<T>();
        return match;
    }
    template <class T> std::vector<Handle<T>> GetAllInChildren() {
        std::vector<Handle<T>> matches;
        ForEachInTree([&](Object& object) {
            for (const auto& behaviour : object._behaviours)
                if (T* match = dynamic_cast<T*>(behaviour.get())) matches.emplace_back(*match, object);
        });
        return matches;
    }
    int BehaviourCount() const { return static_cast<int>(_behaviours.size()); }
    Behaviour& BehaviourAt(int index) const { return *_behaviours.at(index); }

    // Pose relative to the parent

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalEuler() const { return ToEuler(_localRotation); }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 angles) { SetLocalRotation(FromEuler(angles)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalPose(Vec3 position, Quat rotation);

    // Pose in the world

    Vec3 Position() const { return Matrix()[3]; }
    Quat Rotation() const { return Resolved()._rotation; }
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// The product of the scales down the tree; exact unless a scaled parent has a turned child.
    Vec3 Scale() const { return Resolved()._scale; }
    Vec3 Right() const { return Rotation() * axis::Right; }
    Vec3 Up() const { return Rotation() * axis::Up; }
    Vec3 Forward() const { return Rotation() * axis::Forward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 angles) { SetRotation(FromEuler(angles)); }
    void SetPose(Vec3 position, Quat rotation);
    void LookAt(Vec3 point, Vec3 up = axis::Up) { SetRotation(LookRotation(point - Position(), up)); }

    /// Local to world.
    const Mat4& Matrix() const { return Resolved()._matrix; }
    Vec3 TransformPoint(Vec3 local) const { return Matrix() * Vec4(local, 1); }
    /// An axis scaled to zero maps to zero.
    Vec3 InverseTransformPoint(Vec3 point) const;
    /// Changes whenever the world pose may have, so that a follower can skip what stands still.
    std::uint32_t PoseVersion() const { return Resolved()._poseVersion; }

private:
    friend class Pool;
    friend class World;

    Object(std::string name, Object* parent);

    void Adopt(Behaviour* behaviour);
    std::unique_ptr<Object> LeaveParent();
    void ReportPlaceInTree();
    void RefreshActivity();
    void CollectActivityChange(std::vector<Handle<Behaviour>>& affected);
    void ShutDown();
    void EndLifeOfTree();

    void MarkMoved();
    void ResolvePose() const;
    const Object& Resolved() const {
        if (_hasMoved) ResolvePose();
        return *this;
    }

    std::string _name;
    std::string _tag;
    Layer _layer;
    Object* _parent;
    std::vector<std::unique_ptr<Behaviour>> _behaviours;
    std::vector<std::unique_ptr<Object>> _children;
    bool _isActiveSelf = true;
    bool _isActive;
    bool _isDoomed = false;

    Vec3 _localPosition{0};
    Quat _localRotation{1, 0, 0, 0};
    Vec3 _localScale{1};

    // The world pose, worked out when asked for. If an object has moved, so have all its descendants.
    mutable bool _hasMoved = true;
    mutable std::uint32_t _poseVersion = 0;
    mutable Mat4 _matrix{1};
    mutable Quat _rotation{1, 0, 0, 0};
    mutable Vec3 _scale{1};
};

} // namespace engine
