#pragma once

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

#include <vector>

namespace engine {
class Animator;
class Collider;
class RigidBody;
} // namespace engine

namespace sequora {

/// A present that an animation opens: at the clip's moment "OpenSignal" the prop lets its lid go.
class GiftAnimationHandler : public engine::Behaviour {
public:
    /// The present has come open.
    engine::Event<> OnOpenGiftBoxSignal;

    /// Hears `animator`'s moments; the handler may sit on another object.
    explicit GiftAnimationHandler(engine::Animator& animator) : _animator(animator) {}

    virtual void OpenSignal() { OnOpenGiftBoxSignal.Raise(); }

protected:
    void OnEnable() override;

    engine::Handle<engine::Animator> _animator;
};

/// A box whose lid flies off, pushed and spun, and falls under its own weight.
class GiftBoxAnimationHandler final : public GiftAnimationHandler {
public:
    struct Parts {
        engine::Handle<engine::RigidBody> Lid;
        engine::Handle<engine::Collider> LidCollider;
        /// Whatever colliders the box itself has come on with the lid.
        engine::Handle<engine::Object> Box;
        /// The most of the push along each axis, either way.
        engine::Vec3 PunchImpulse{0};
    };

    GiftBoxAnimationHandler(engine::Animator& animator, Parts parts)
        : GiftAnimationHandler(animator), _parts(std::move(parts)) {}

    void OpenSignal() override;
    void OpenBox();

private:
    Parts _parts;
};

/// A suitcase whose lid and shell turn solid, to lie where they fell open.
class GiftSuitcaseAnimationHandler final : public GiftAnimationHandler {
public:
    GiftSuitcaseAnimationHandler(engine::Animator& animator, engine::Object& lid, engine::Object& box)
        : GiftAnimationHandler(animator), _lidObject(lid), _boxObject(box) {}

    void OpenSignal() override;
    void OpenSuitcase();

private:
    engine::Handle<engine::Object> _lidObject;
    engine::Handle<engine::Object> _boxObject;
};

/// A pinata, which only tells that it burst.
class GiftPinataAnimationHandler final : public GiftAnimationHandler {
public:
    using GiftAnimationHandler::GiftAnimationHandler;
};

} // namespace sequora
