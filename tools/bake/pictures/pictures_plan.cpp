#include "bake/pictures/pictures_plan.h"

#include "engine/core/fields.h"
#include "engine/input/screen.h"
#include "engine/render/add_model.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/volumes.h"
#include "engine/scene/world.h"
#include "engine/storage/json.h"

#include <fmt/core.h>

#include <stdexcept>

namespace bake {
namespace {

using namespace engine;

/// One picture: the models stand side by side and are seen from the front at the given turn and height.
struct PictureRecipe {
    std::string Name;
    std::vector<std::string> Models;
    /// Degrees round the models, 0 facing their front, and above them.
    float Yaw = 30;
    float Pitch = 20;
    /// Each model's own turn, where one would show its best side.
    std::vector<Vec3> Turns;
    /// Metres between the models.
    float Gap = 0.02f;
    /// One above the other, for long things such as guns seen from the side.
    bool IsStacked = false;
    ENGINE_FIELDS(Name, Models, Yaw, Pitch, Turns, Gap, IsStacked)
};

struct PictureSheet {
    int Size = 512;
    std::vector<PictureRecipe> Pictures;
    ENGINE_FIELDS(Size, Pictures)
};

constexpr float FieldOfView = 30;
constexpr float Margin = 1.08f;
/// The light falls from the front and the left, so that the fronts are lit.
constexpr float SunAzimuth = -25;

PictureSheet ReadSheet(const fs::path& file) {
    PictureSheet sheet;
    const std::vector<std::string> problems = FromJson(ReadInput(file), sheet);
    if (!problems.empty()) throw std::runtime_error(file.string() + ": " + problems.front());
    return sheet;
}

/// What is drawn of it: a switched-off part, such as a tool's beam, takes no room.
BoundingBox ShownBounds(Object& root) {
    BoundingBox bounds;
    for (const Handle<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>())
        if (renderer->Owner().IsActive()) bounds.Include(renderer->Bounds());
    return bounds;
}

/// Lays the models out from left to right as seen from the front, or from the bottom up.
void StandInRow(Object& stage, const PictureRecipe& recipe) {
    for (std::size_t index = 0; index < recipe.Models.size(); ++index) {
        const BoundingBox row = ShownBounds(stage);
        Object& object = stage.AddChild(fmt::format("Model{}", index));
        if (index < recipe.Turns.size()) object.SetLocalEuler(recipe.Turns[index]);
        AddModelLook(object, recipe.Models[index]);
        // A tool on show does not shine its beam.
        if (Object* beam = object.Find("Beam")) beam->SetActive(false);
        const BoundingBox own = ShownBounds(object);
        if (row.IsEmpty() || own.IsEmpty()) continue;
        if (recipe.IsStacked)
            object.SetLocalPosition(
                {row.Center().x - own.Center().x, row.Max.y - own.Min.y + recipe.Gap, row.Center().z - own.Center().z});
        else
            object.SetLocalPosition({row.Min.x - own.Max.x - recipe.Gap, 0, 0});
    }
}

Picture Shoot(const PictureRecipe& recipe, const fs::path& content, int size) {
    World world({.ContentFolder = content, .SettingsFolder = "settings"});
    Screen::Resize(size, size);
    Renderer& renderer = World::Get<Renderer>();
    renderer.SetQuality(2);
    renderer.Air.SunAzimuth = SunAzimuth;
    renderer.Backdrop = Color::Clear();
    Object& stage = Object::Create("Stage");
    StandInRow(stage, recipe);
    const BoundingBox bounds = ShownBounds(stage);
    if (bounds.IsEmpty()) throw std::runtime_error(recipe.Name + " shows nothing");
    Camera& camera = Object::Create("Camera").Add<Camera>();
    camera.SetFieldOfView(FieldOfView);
    const Quat rotation = FromEuler({recipe.Pitch, recipe.Yaw + 180, 0});
    const float distance = DistanceToFit(bounds, rotation, FieldOfView, 1) * Margin;
    camera.Owner().SetPosition(bounds.Center() - rotation * axis::Forward * distance);
    camera.Owner().LookAt(bounds.Center());
    world.Step(1.0f / 60);
    return renderer.Capture();
}

} // namespace

void PlanPictures(Plan& plan) {
    for (const fs::path& file : FilesIn("content/pictures", ".json")) {
        const std::string sheetName = file.stem().string();
        // Whatever the models are made of can change a picture.
        Job job{"pictures/" + sheetName,
                {file, "content/props", "content/shaders", "tools/bake/pictures", "src/engine/render"},
                [file, sheetName](const Output& output) {
                    const PictureSheet sheet = ReadSheet(file);
                    for (const PictureRecipe& recipe : sheet.Pictures) {
                        const Picture picture = Shoot(recipe, output.Content(), sheet.Size);
                        const std::string name = "textures/" + sheetName + "/" + recipe.Name + ".png";
                        if (!picture.SavePng(output.PathOf(name))) throw std::runtime_error("cannot write " + name);
                    }
                }};
        job.ReadsContent = true;
        job.Cost = 5;
        plan.push_back(std::move(job));
    }
}

} // namespace bake
