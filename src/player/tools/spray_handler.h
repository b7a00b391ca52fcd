#pragma once

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "player/tools/consumable.h"
#include "player/tools/consumable_tool_handler.h"

namespace engine {
class AudioSource;
class Collider;
class JsonIn;
class ParticleSystem;
} // namespace engine

namespace sequora {

/// settings/player/spray.json.
struct SprayConsumableSettingsSO {
    /// Seconds of spraying that empty one can.
    float SprayConsumeSpeed = 10;
    /// Seconds of every pose, volume and cone change.
    float MoveToSprayDuration = 0.15f;
    float SprayLoopTargetVolume = 0.5f;
    /// The cone that finds symptoms: its reach and its width at the far end, in metres.
    float ConeLength = 1.6f;
    float ConeRadius = 0.3f;
    /// Where the can goes while spraying, from its rest: forward and up a little, and turned in.
    engine::Vec3 SprayPosition{-0.03f, 0.03f, 0.06f};
    engine::Vec3 SprayRotation{-8, -6, 0};
    ENGINE_FIELDS(SprayConsumeSpeed, MoveToSprayDuration, SprayLoopTargetVolume, ConeLength, ConeRadius, SprayPosition,
                  SprayRotation)

    static const SprayConsumableSettingsSO& Load();
    void Check(const engine::JsonIn& in) const;
};

/// A spray can in the hand. While it sprays, a cone before it finds at once every symptom it meets on the living,
/// and those found so glow without ultraviolet light; the can's charge runs down, and an empty can is spent.
class Spray final : public Consumable {
public:
    static inline engine::Event<> OnConsumeSpray;
    /// One can used up.
    static inline engine::Event<> OnUseSpray;

    Spray() : Consumable(ConsumableTypes::Spray) {}
    static Spray& Build(engine::Object& object);

    void StartSpray();
    void StopSpray();
    bool IsSpraying() const { return _isSpraying; }
    /// The cone met a collider.
    void OnConeEnter(engine::Collider& other);

private:
    void OnEnable() override;
    void Update() override;
    void ConsumeSpray();

    const SprayConsumableSettingsSO* _settings = nullptr; ///< Lives as long as the world.
    engine::Handle<engine::ParticleSystem> _sprayFX;
    engine::Handle<engine::Object> _sprayColliderContainer;
    engine::Handle<engine::Collider> _sprayCollider;
    engine::Handle<engine::AudioSource> _audioSource;
    bool _isSpraying = false;
    bool _audioSourceWasActive = false;
};

/// The spray's hand: the button held sprays, and any release stops it.
class SprayHandler final : public ConsumableToolHandler {
public:
    static inline engine::Event<> OnStartConsumeSpray;
    static inline engine::Event<> OnStopConsumeSpray;

    static SprayHandler& Build(engine::Object& object, engine::Camera& handsCamera, engine::Object& spawnPoint);

    ShopConsumableData& GetConsumableData() const override;

private:
    void OnStartAction(InteractionTypes type) override;
    void OnReleaseAction(InteractionTypes type) override;
    Spray* Can() const;
};

} // namespace sequora
