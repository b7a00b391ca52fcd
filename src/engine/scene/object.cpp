/*
 * Keeps the scene tree, in which a parent owns its children and an object caches what it derives
 * from its ancestors. Setters store the local pose and mark the subtree as moved; world getters
 * work the pose out on the next read, ancestors first. Activity is pushed instead: a switch or a
 * new parent recomputes it for the subtree at once and then tells the affected behaviours.
 */
#include "engine/scene/object.h"

#include "engine/scene/behaviour.h"
#include "engine/scene/tree_version.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

std::uint64_t treeVersion = 0;

// Works per axis: (6, 5, 4) by (2, 0, 1) with fallback (9, 9, 9) gives (3, 9, 4).
Vec3 DivideOr(Vec3 value, Vec3 divisor, Vec3 fallback) {
    for (int index = 0; index < 3; ++index)
        value[index] = std::abs(divisor[index]) > 1e-12f ? value[index] / divisor[index] : fallback[index];
    return value;
}

} // namespace

std::uint64_t TreeVersion() { return treeVersion; }

Object::Object(std::string name, Object* parent)
    : _name(std::move(name)), _layer(parent ? parent->_layer : Layer()), _parent(parent),
      _isActive(!parent || parent->_isActive) {
    ++World::Current()._objectCount;
}

Object::~Object() { --World::Current()._objectCount; }

Object& Object::Create(std::string name) { return World::Current().SceneRoot().AddChild(std::move(name)); }

void Object::SetLayerOfTree(Layer layer) {
    ForEachInTree([layer](Object& object) { object._layer = layer; });
}

void Object::SetActive(bool isActive) {
    _isActiveSelf = isActive;
    RefreshActivity();
}

void Object::RefreshActivity() {
    // Hooks may re-parent or switch anything, so the tree is marked first and each behaviour looks again.
    std::vector<Handle<Behaviour>> affected;
    CollectActivityChange(affected);
    // Two passes, so that the affected behaviours have all been woken before the first one is
    // enabled.
    for (const Handle<Behaviour>& behaviour : affected) behaviour->Wake();
    for (const Handle<Behaviour>& behaviour : affected) behaviour->FollowSwitches();
}

void Object::CollectActivityChange(std::vector<Handle<Behaviour>>& affected) {
    const bool isActive = _isActiveSelf && (!_parent || _parent->_isActive);
    // An unchanged result ends the descent, since descendants depend only on this value and their
    // own switches. A child that is switched off itself thus shields its subtree when the parent
    // is turned on.
    if (isActive == _isActive) return;
    // Set before the recursion, because children read it through _parent.
    _isActive = isActive;
    for (const auto& behaviour : _behaviours) affected.emplace_back(*behaviour);
    for (const auto& child : _children) child->CollectActivityChange(affected);
}

void Object::Destroy() {
    if (_isDoomed || !_parent) return;
    _isDoomed = true;
    World::Current()._doomed.emplace_back(*this);
}

bool Object::IsDoomed() const { return _isDoomed || (_parent && _parent->IsDoomed()); }

void Object::ShutDown() {
    SetActive(false);
    for (const Handle<Behaviour>& behaviour : GetAllInChildren<Behaviour>()) behaviour->Finish();
}

void Object::EndLifeOfTree() {
    ForEachInTree([](Object& object) {
        object.EndLife();
        for (const auto& behaviour : object._behaviours) behaviour->EndLife();
    });
}

void Object::KeepAcrossScenes() { SetParent(World::Current().PersistentRoot()); }

Object& Object::AddChild(std::string name) { return *_children.emplace_back(new Object(std::move(name), this)); }

Object& Object::AddChild(std::string name, Vec3 localPosition, Vec3 localEuler) {
    Object& child = AddChild(std::move(name));
    child.SetLocalPose(localPosition, FromEuler(localEuler));
    return child;
}

void Object::SetParent(Object& parent, Keep keep) {
    if (&parent == _parent) return;
    // IsWithin also holds for the object itself, so neither it nor a descendant can become its
    // parent, which would make a cycle of owners.
    if (!_parent || parent.IsWithin(*this)) throw std::logic_error("cannot put " + _name + " under " + parent._name);
    if (keep == Keep::WorldPose) {
        // Must come before the move, while the getters still answer for the old parent. With world
        // x 5 and an unturned, unscaled new parent at x 2, local x becomes 3.
        _localPosition = parent.InverseTransformPoint(Position());
        _localRotation = glm::conjugate(parent.Rotation()) * Rotation();
        _localScale = DivideOr(Scale(), parent.Scale(), _localScale);
    }
    // LeaveParent needs the old _parent, so this precedes the assignment below.
    parent._children.push_back(LeaveParent());
    _parent = &parent;
    ++treeVersion;
    // Needed even when the world pose is kept, as a moved parent must not have an unmoved child.
    MarkMoved();
    ReportPlaceInTree();
    RefreshActivity();
}

void Object::ReportPlaceInTree() {
    // By index, since a hook that adds a behaviour may reallocate the vector.
    for (std::size_t index = 0; index < _behaviours.size(); ++index) _behaviours[index]->OnPlaceInTreeChanged();
}

std::unique_ptr<Object> Object::LeaveParent() {
    const auto place = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    // The slot is empty by now, so erasing it does not delete the object.
    _parent->_children.erase(place);
    return self;
}

void Object::Detach() {
    Object* root = this;
    while (root->_parent) root = root->_parent;
    SetParent(*root);
}

int Object::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!_parent) return;
    std::unique_ptr<Object> self = LeaveParent();
    // The object is already out, so the index counts the remaining siblings: one of three children
    // given 10 is clamped to 2, the end.
    _parent->_children.insert(_parent->_children.begin() + Clamp(index, 0, _parent->ChildCount()), std::move(self));
    ReportPlaceInTree();
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Object* Object::Find(std::string_view name) const {
    for (const auto& child : _children)
        if (Object* found = child->_name == name ? child.get() : child->Find(name)) return found;
    return nullptr;
}

Object& Object::Require(std::string_view name) const {
    if (Object* found = Find(name)) return *found;
    throw std::logic_error("\"" + _name + "\" has no part named \"" + std::string(name) + "\"");
}

void Object::Adopt(Behaviour* behaviour) {
    ++treeVersion;
    _behaviours.emplace_back(behaviour);
    behaviour->_owner = this;
    behaviour->OnAttach();
    behaviour->Wake();
    behaviour->FollowSwitches();
}

void Object::SetLocalPosition(Vec3 position) {
    _localPosition = position;
    MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
    _localRotation = rotation;
    MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    _localScale = scale;
    MarkMoved();
}

void Object::SetLocalPose(Vec3 position, Quat rotation) {
    _localPosition = position;
    _localRotation = rotation;
    MarkMoved();
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Object::SetRotation(Quat rotation) {
    // The conjugate undoes a rotation only at unit length; normalizing keeps rounding from
    // building up over repeated calls.
    SetLocalRotation(glm::normalize(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation));
}

void Object::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

// Undoes each level from the root down: with local x 1, scale 2 and no rotation, 7 in the parent
// becomes (7 - 1) / 2 = 3.
Vec3 Object::InverseTransformPoint(Vec3 point) const {
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(point) : point;
    return DivideOr(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale, Vec3(0));
}

void Object::MarkMoved() {
    // Stopping here relies on the descendants of a marked object being marked too. ResolvePose
    // keeps that true by clearing the parent's mark before its own.
    if (_hasMoved) return;
    _hasMoved = true;
    for (const auto& child : _children) child->MarkMoved();
}

void Object::ResolvePose() const {
    _matrix = Compose(_localPosition, _localRotation, _localScale);
    _rotation = _localRotation;
    _scale = _localScale;
    if (_parent) {
        const Object& parent = _parent->Resolved();
        _matrix = parent._matrix * _matrix;
        _rotation = parent._rotation * _rotation;
        _scale *= parent._scale;
    }
    _hasMoved = false;
    // Counts resolutions, not setter calls: two moves between reads raise it once.
    ++_poseVersion;
}

} // namespace engine
