/*
 * Keeps one map of sprites by name, filled from the baked sheet and extended by Find with whole
 * textures. Map nodes stay put on insertion, so references handed out earlier remain valid.
 */
#include "engine/canvas/sprite.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/storage/binary.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

struct Sprites final : Module {
    Sprites() {
        const TextureRef sheet = Texture::Load(SpriteSheet::TextureName);
        for (const auto& [name, entry] : FromBinary<SpriteSheet>(ReadContent(SpriteSheet::File)).Entries)
            ByName[name] = {name, sheet, entry};
        // The sheet must have the plain entry, or at() throws.
        ByName[""] = {"", sheet, ByName.at(SpriteSheet::Plain).Region};
    }

    std::map<std::string, Sprite, std::less<>> ByName;
};

} // namespace

const Sprite& Sprite::Find(std::string_view name) {
    auto& known = World::Get<Sprites>().ByName;
    if (const auto found = known.find(name); found != known.end()) return found->second;
    Sprite sprite = known.at("");
    if (Texture::Exists(name))
        sprite = {.Source = Texture::Load(name), .Region = {.Uv = {Vec2(0), Vec2(1)}}};
    else
        log::Error("there is no sprite named \"{}\"", name);
    sprite.Name = name;
    // Unknown names are stored too, so each logs its error only once.
    return known.emplace(name, std::move(sprite)).first->second;
}

} // namespace engine
