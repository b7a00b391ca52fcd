#include "scenes/level.h"

#include "engine/core/fault.h"
#include "engine/core/format.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/render/add_model.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/occluder.h"
#include "engine/render/particle_system.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "foundation/layers.h"
#include "player/surface.h"
#include "ui/kit/labels.h"
#include "ui/kit/screens.h"

namespace sequora {

using namespace engine;

namespace {

struct Lamp {
    std::string_view Anchor;
    Color Tint;
    float Intensity;
    float Range;
};

constexpr Color Tungsten = Color::Hex(0xffd9a6);
/// The lamps that people are examined under are neutral, so that skin shows its true colour.
constexpr Lamp Lamps[] = {
    {"CheckLamp", Color::White(), 1.1f, 5.5f},
    {"SequoraLamp", Color::White(), 0.6f, 6},
    {"ChamberLamp", Color::Hex(0xffa868), 1.2f, 2.8f},
    {"HutLamp", Tungsten, 1.1f, 3.6f},
    {"ShopLamp", Tungsten, 1.1f, 5},
    {"ArmouryLamp", Tungsten, 0.9f, 4},
    {"LabLamp", Color::Hex(0xe4f4ff), 1.2f, 5.2f},
    {"CampFire", Color::Hex(0xff9c4a), 0.9f, 4.5f},
};

struct Effect {
    std::string_view Anchor;
    std::string_view Preset;
    float Height = 0; ///< Above the anchor.
};

/// What burns for ever: effects of settings/effects/. Smoke rises from above the flames, so as not to veil them.
constexpr Effect Effects[] = {{"CampFire", "flame"}, {"CampFire", "embers"}, {"CampFire", "smoke", 0.5f}};

/// The anchor's tag is the key of the text.
void AddPlaceSign(Object& anchor) {
    Object& sign =
        kit::AddWorldSign(anchor, "Sign", {.Metres = {2.25f, 0.46f}, .UnitsPerMetre = 150, .HasPlate = false});
    sign.SetLocalEuler({0, 180, 0});
    kit::AddHeading(sign, anchor.Tag(), {.Size = 58});
}

/// What the level holds many of, and no feature looks for.
bool IsRepeated(const Object& node) { return node.Name() == "Collider" || node.Name() == "PlaceSign"; }

void ApplyTag(Object& node) {
    if (node.HasTag("Barrier")) node.SetLayer(Layers::Barrier);
    // A box no larger than the solid of a wall: it hides what stands behind it, and stops nothing.
    if (node.HasTag("Occluder")) {
        auto* box = node.Get<BoxCollider>();
        if (!box) throw FatalError(Format("the occluder {0} is no box", node.Name()));
        node.Add<Occluder>(box->Size(), box->Center());
        box->SetEnabled(false);
    }
    if (const auto surface = ParseEnum<SurfaceType>(node.Tag())) {
        node.SetLayer(Layers::Trigger);
        node.Add<Surface>(*surface);
    }
}

} // namespace

Level::Level(Object& root) : _root(root) {
    Object& post = root.AddChild("Post");
    const ModelNodes nodes = AddModel(post, "level/post");
    MarkStatic(post);
    for (const Handle<Object>& node : nodes) {
        const bool isNew = _anchors.emplace(node->Name(), node).second;
        // Features find their places by name, so a name stands for one place only.
        if (!isNew && !IsRepeated(*node)) throw FatalError(Format("the level has two places named {0}", node->Name()));
        ApplyTag(*node);
        if (node->Name() == "PlaceSign") AddPlaceSign(*node);
    }
    for (const Lamp& lamp : Lamps) Anchor(lamp.Anchor).Add<Light>(lamp.Tint, lamp.Intensity, lamp.Range);
    for (const Effect& effect : Effects)
        Anchor(effect.Anchor)
            .AddChild(std::string(effect.Preset), {0, effect.Height, 0})
            .Add<ParticleSystem>(LoadSettings<ParticleLook>(Format("effects/{0}", effect.Preset)));
    navigation::Load(ReadContent("level/post.nav"));
}

Object& Level::Anchor(std::string_view name) const {
    const auto found = _anchors.find(name);
    if (found == _anchors.end()) throw FatalError(Format("the level has no anchor {0}", name));
    return *found->second;
}

std::vector<Handle<Object>> Level::Anchors(std::string_view prefix) const {
    std::vector<Handle<Object>> anchors;
    const auto nextName = [&] { return Format("{0}{1}", prefix, anchors.size()); };
    do anchors.emplace_back(Anchor(nextName()));
    while (_anchors.contains(nextName()));
    return anchors;
}

Object& Level::Place(std::string_view anchor, std::string name) const {
    Object& object = _root->AddChild(std::move(name));
    object.SetPose(Anchor(anchor).Position(), Anchor(anchor).Rotation());
    return object;
}

} // namespace sequora
