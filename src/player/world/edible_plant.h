#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/template.h"
#include "player/interaction/interactable.h"

namespace sequora {

class ConsumablePlant;
struct SaveData;

/// The berries on the yard's bush. The player picks a sprig and eats it; they grow again by the next day.
class EdiblePlant final : public Interactable {
public:
    EdiblePlant() : Interactable(InteractableTypes::Plant) {}
    /// `crop` is the berries as they hang; a picked sprig flies from there to `mouth`.
    static EdiblePlant& Build(engine::Object& object, engine::Object& crop, engine::Object& mouth);

    bool IsRipe() const;
    InteractionTypes GetInteractionType() const override;
    void EnableOutline() override;
    void Interact() override;

private:
    void OnEnable() override;
    void UpdateLook();

    engine::Handle<engine::Object> _crop;
    engine::Handle<engine::Object> _mouth;
    engine::Template<ConsumablePlant> _sprig;
    engine::AudioClip _pickSound;
};

} // namespace sequora
