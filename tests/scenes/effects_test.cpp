/*
 * Plays every particle preset found in the settings folder for its whole span, and lets the
 * level's camp fire burn, checking by particle counts that effects show, fit their cap and end
 * when they should.
 */
#include "engine/render/particle_system.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "scenes/level.h"
#include "support/world_test.h"

namespace sequora {
namespace {

using namespace engine;

class EffectsTest : public WorldTest {
protected:
    /// The names of settings/effects/, the effects that features use.
    static std::vector<std::string> Presets() {
        // The names come from the folder itself, so a new preset is tested without being listed
        // here. Sorting matters because a directory is walked in no set order.
        std::vector<std::string> names;
        for (const auto& entry :
             std::filesystem::directory_iterator(World::Current().Options().SettingsFolder / "effects"))
            names.push_back(entry.path().stem().string());
        std::ranges::sort(names);
        return names;
    }
};

TEST_F(EffectsTest, EveryPresetShowsWholeAndEndsOrGoesOnAsItSays) {
    const std::vector<std::string> names = Presets();
    // Guards the loop below, which would pass without checking anything if the folder were empty.
    ASSERT_THAT(names, testing::IsSupersetOf({"blood", "dust", "flame", "mist", "smoke", "sparks"}));
    for (const std::string& name : names) {
        const ParticleLook& look = LoadSettings<ParticleLook>("effects/" + name);
        ParticleSystem& effect = Make<ParticleSystem>(look);
        effect.Play();
        int most = 0;
        // A particle born at the very end of Duration can live for Lifetime.y more. With 1 and 2
        // the span is 3 seconds, and the loop runs to 3.5, by when an effect that does not loop
        // must be over.
        const float span = look.Duration + look.Lifetime.y;
        for (float time = 0; time < span + 0.5f; time += FrameTime) {
            RunFrames();
            most = std::max(most, effect.Count());
        }
        EXPECT_GT(most, 0) << name << " shows nothing";
        // At the cap, particles would go missing from the effect.
        EXPECT_LT(most, look.MaxParticles) << name << " is cut short";
        EXPECT_EQ(effect.IsAlive(), look.IsLooping) << name;
        if (!look.PictureName.empty()) {
            EXPECT_TRUE(HasContent("textures/" + look.PictureName + ".png")) << name;
        }
        // Removed before the next preset, so that effects do not pile up in the world.
        effect.Owner().Destroy();
    }
}

TEST_F(EffectsTest, TheCampFireBurnsWithoutEnd) {
    const Level level(Object::Create("Game"));
    // Long enough to catch a flame that stops after its first run.
    RunFor(8);
    const std::vector<Handle<ParticleSystem>> fire = level.Anchor("CampFire").GetAllInChildren<ParticleSystem>();
    ASSERT_EQ(fire.size(), 3u);
    for (const Handle<ParticleSystem>& effect : fire) EXPECT_GT(effect->Count(), 0) << effect->Owner().Name();
}

} // namespace
} // namespace sequora
