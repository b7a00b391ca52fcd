#include "combat/horde/horde_settings.h"
#include "combat/horde/horde_zombie.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/pool.h"
#include "support/save_test.h"

#include <filesystem>

using namespace engine;
using namespace sequora;

namespace {

class HordeCrowd : public SaveTest {
protected:
    HordeCrowd() {
        Screen::Resize(1280, 720);
        World::Get<Renderer>().SetQuality(0);
        Object& eye = Object::Create("Eye");
        eye.SetPosition({0, 1.7f, -2});
        eye.Add<Camera>();
        eye.LookAt({0, 1, 6});
    }

    /// Brings the crowd up to `count`, of the horde's models in turn, in rows before the eye; the first `near` of
    /// all show in full.
    void Gather(int count, int near) {
        const std::vector<std::string>& models = HordeSpawnerSettingsSO::Load().ZombieTemplates;
        for (int index = std::exchange(gathered, count); index < count; ++index) {
            const std::string model = models[index % models.size()];
            HordeZombie& zombie = Instantiate(Template<HordeZombie>{
                model, [&](Object& object) -> HordeZombie& { return HordeZombie::Build(object, model); }});
            zombie.Owner().SetPose({static_cast<float>(index % 6) - 2.5f, 0, 2 + static_cast<float>(index / 6) * 1.5f},
                                   FromEuler({0, 180, 0}));
            zombie.SetIsNear(index < near);
        }
        RunFrames();
    }

    int gathered = 0;
};

// The lowest quality affords 120 calls for the whole arena, and a horde of thirty must leave the level most of them:
// the crowd costs what one of each model costs.
TEST_F(HordeCrowd, ThirtyCostNoMoreDrawCallsThanOneOfEachModel) {
    const int models = static_cast<int>(HordeSpawnerSettingsSO::Load().ZombieTemplates.size());
    Gather(models, models);
    Renderer& renderer = World::Get<Renderer>();
    renderer.Draw();
    const int oneOfEach = renderer.Stats().DrawCalls;
    ASSERT_GT(oneOfEach, 0);

    Gather(30, 6);
    const Picture crowd = renderer.Capture();
    EXPECT_LE(renderer.Stats().DrawCalls, oneOfEach);
    EXPECT_LE(renderer.Stats().DrawCalls, 60);
    const std::filesystem::path folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "pictures" / "combat";
    std::filesystem::create_directories(folder);
    crowd.SavePng(folder / "horde-of-thirty.png");
}

// At the lowest quality a frame affords 150,000 triangles; the whole crowd stands within the distance at which a
// person is drawn at the finer of a crowd's two levels, which only the nearest do.
TEST_F(HordeCrowd, ThirtyBeforeTheEyeKeepWithinTheLowestQualitysTriangles) {
    Gather(30, 10);
    Renderer& renderer = World::Get<Renderer>();
    renderer.Draw();
    EXPECT_LE(renderer.Stats().Triangles, 110'000);
    EXPECT_GT(renderer.Stats().Triangles, 30 * 1'000) << "all of them are drawn";
}

} // namespace
