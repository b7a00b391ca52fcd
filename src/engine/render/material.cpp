/*
 * Builds materials and keeps their property values. A cache in the world maps the binary form of a
 * description to one material, so the first Shared call builds it and later calls with an equal
 * description return the same object. Floats, colours and vectors all end up as Vec4 in one map,
 * while textures have a map of their own.
 */
#include "engine/render/material.h"

#include "engine/scene/world.h"
#include "engine/storage/binary.h"

namespace engine {
namespace {

struct MaterialCache final : Module {
    std::map<std::string, MaterialRef> ByDescription;
};

} // namespace

MaterialRef Material::Create(std::string shader, BlendMode blend) {
    auto material = std::make_shared<Material>();
    material->Shader = std::move(shader);
    material->Blend = blend;
    if (blend != BlendMode::Opaque) material->Queue = blend == BlendMode::Cutout ? queue::Cutout : queue::Transparent;
    return material;
}

MaterialRef Material::Shared(const MaterialData& data) {
    // This is a reference into the map, so the assignment below also fills the cache entry. A new
    // key starts out null, which is what sends the call on to build.
    MaterialRef& material = World::Get<MaterialCache>().ByDescription[ToBinary(data)];
    if (material) return material;
    material = Create(data.Shader, data.Blend);
    material->IsDoubleSided = data.IsDoubleSided;
    for (const auto& [name, value] : data.Floats) material->SetFloat(name, value);
    for (const auto& [name, value] : data.Vectors) material->SetVector(name, value);
    // Colours share one map with floats and vectors, so a name given in more than one list keeps
    // the value set last.
    for (const auto& [name, value] : data.Colors) material->SetVector(name, value);
    for (const auto& [name, texture] : data.Textures) material->SetTexture(name, Texture::Load(texture));
    return material;
}

void Material::SetVector(std::string_view name, Vec4 value) { _vectors.insert_or_assign(std::string(name), value); }

void Material::SetTexture(std::string_view name, TextureRef texture) {
    if (texture)
        _textures.insert_or_assign(std::string(name), std::move(texture));
    else
        _textures.erase(std::string(name));
}

float Material::GetFloat(std::string_view name) const {
    const Vec4* value = FindVector(name);
    // SetFloat spreads its number over all four components, so x alone gives it back.
    return value ? value->x : 0;
}

Color Material::GetColor(std::string_view name) const {
    const Vec4* value = FindVector(name);
    return value ? Color{value->r, value->g, value->b, value->a} : Color::White();
}

TextureRef Material::GetTexture(std::string_view name) const {
    const auto found = _textures.find(name);
    return found != _textures.end() ? found->second : nullptr;
}

const Vec4* Material::FindVector(std::string_view name) const {
    const auto found = _vectors.find(name);
    return found != _vectors.end() ? &found->second : nullptr;
}

} // namespace engine
