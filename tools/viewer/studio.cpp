/*
 * Sets up a lit world with a stage and one camera, stands models on the stage and captures views
 * of them, which ContactSheet joins into one picture. The constructor makes the stage and camera
 * that the other methods use, and each Shoot places that camera afresh.
 */
#include "viewer/studio.h"

#include "app/folders.h"
#include "engine/input/screen.h"
#include "engine/render/add_model.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"

namespace viewer {

using namespace engine;

namespace {

constexpr float FrontSunAzimuth = -25;

void AddGround() {
    Object& ground = Object::Create("Ground");
    // Turns the upright quad flat and sinks it 2 mm, so that model faces at height 0 do not
    // flicker against it.
    ground.SetPose({0, -0.002f, 0}, FromEuler({90, 0, 0}));
    ground.SetLocalScale(Vec3(600));
    MeshRenderer& renderer = ground.Add<MeshRenderer>(Mesh::Quad(), Material::Create("lit"));
    renderer.OwnMaterial().SetMainColor(Color::Hex(0x6F6A5E));
    renderer.CastsShadow = false;
}

} // namespace

Studio::Studio(const StudioOptions& options) : _world(sequora::FindFolders()) {
    Screen::Resize(options.Size.x, options.Size.y);
    Renderer& renderer = World::Get<Renderer>();
    renderer.SetQuality(options.Quality);
    renderer.Air.SunAzimuth = FrontSunAzimuth;
    if (options.IsTransparent)
        renderer.Backdrop = Color::Clear();
    else if (options.HasGround)
        AddGround();
    _stage = Object::Create("Stage");
    _camera = Object::Create("Camera").Add<Camera>();
}

Object& Studio::AddInRow(std::string_view model) {
    // Measured before the new model joins the stage, or the row would include it.
    const BoundingBox row = DrawnBounds(Stage());
    Object& object = Stage().AddChild(std::string(model));
    AddModelLook(object, model);
    const BoundingBox own = DrawnBounds(object);
    // Towards -X, which is left to right when seen from the front.
    if (!row.IsEmpty() && !own.IsEmpty()) object.SetLocalPosition({row.Min.x - own.Max.x - own.Size().x * 0.1f, 0, 0});
    return object;
}

Picture Studio::Shoot(const Shot& shot, Object& subject) {
    BoundingBox bounds = DrawnBounds(subject);
    if (bounds.IsEmpty()) bounds = {{-1, 0, -1}, {1, 2, 1}};
    const Vec3 target = shot.Target.value_or(bounds.Center());
    // The added 180 degrees make a yaw of 0 look along -Z, from in front of the subject.
    const Quat rotation = FromEuler({shot.Pitch, shot.Yaw + 180, 0});
    const float aspect = Screen::Size().x / Screen::Size().y;
    // Leaves a margin of 5 percent round the bounds, even when the target is given.
    const float distance = shot.Distance.value_or(DistanceToFit(bounds, rotation, shot.FieldOfView, aspect) * 1.05f);
    _camera->SetFieldOfView(shot.FieldOfView);
    _camera->Owner().SetPosition(shot.Eye.value_or(target - rotation * axis::Forward * distance));
    _camera->Owner().LookAt(target);
    return World::Get<Renderer>().Capture();
}

Picture ContactSheet(const std::vector<Picture>& pictures, int columns) {
    const int count = static_cast<int>(pictures.size());
    // Throws on an empty list; the first picture sets the cell size for the rest.
    const int width = pictures.at(0).Width;
    const int height = pictures.at(0).Height;
    // Rows are rounded up: 5 pictures in 4 columns take 2 rows, and 3 pictures make a sheet only 3
    // wide.
    Picture sheet = Picture::Filled(width * std::min(columns, count), height * ((count + columns - 1) / columns));
    for (int index = 0; index < count; ++index)
        sheet.Paste(pictures[index], index % columns * width, index / columns * height);
    return sheet;
}

} // namespace viewer
