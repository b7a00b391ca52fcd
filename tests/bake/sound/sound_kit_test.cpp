/*
 * Renders short recipe texts in memory to check pitch, level, repeatability and error messages,
 * then measures the sound files already baked for the game's content. Render and FirstChannel turn
 * a text into a float signal that the tests can count and measure. The content test parses the
 * recipe sources again to learn which sounds are baked, under which names and at which level, and
 * hands each resulting file to Check. Those files are read from the content folder, so they must
 * have been baked before the test runs.
 */
#include "bake/job.h"
#include "bake/sound/synthesiser.h"
#include "engine/audio/audio_clip.h"
#include "support/world_test.h"

using namespace bake;
using namespace bake::sound;
using engine::Wave;

namespace {

Wave Render(std::string_view text, int variant = 0) {
    // The last recipe is the one rendered, so a text puts its parts first and the sound under test
    // at the end. It must define at least one recipe, or back() has nothing to return.
    const std::vector<Recipe> recipes = ParseRecipes(text, "test.sounds");
    return Synthesiser(recipes, {}).Render(recipes.back(), variant);
}

Signal FirstChannel(const Wave& wave) {
    Signal signal;
    // The channels are interleaved, so a stride of Channels stays on the first one. Dividing by
    // 32768 maps a sample of 16384 to 0.5.
    for (std::size_t index = 0; index < wave.Samples.size(); index += wave.Channels)
        signal.push_back(wave.Samples[index] / 32768.0f);
    return signal;
}

// An amplitude of 1 gives 0 and 0.1 gives -20; 0 gives minus infinity, which no lower bound lets
// through.
float Decibels(float amplitude) { return 20 * std::log10(amplitude); }

/// The step from the last sample to the first, against the largest step in the twentieth of a second around it.
float SeamRatio(const Signal& loop, int rate) {
    // At a rate of 16000 the offsets run from 1 to 399 on either side of the seam, so the loop
    // must hold at least rate / 40 samples for the indices to stay inside it.
    float largest = 0;
    for (int offset = 1; offset < rate / 40; ++offset)
        for (const std::size_t index : {std::size_t(offset), loop.size() - offset})
            largest = std::max(largest, std::abs(loop[index] - loop[index - 1]));
    // The floor of 0.001 keeps a flat or silent loop from dividing by zero.
    return std::abs(loop.front() - loop.back()) / std::max(largest, 0.001f);
}

TEST(SoundKitTest, AToneKeepsItsPitchAndLevelThroughPartsAndRates) {
    const Wave wave = Render("part tone\n  sine f=500\nsound a loop=1 level=-20 rate=16000\n  use tone pitch=2");
    const Signal signal = FirstChannel(wave);
    ASSERT_EQ(signal.size(), 16000u);
    int rises = 0;
    // One second of 500 Hz at twice the pitch rises through zero 1000 times. The modulo compares
    // the last sample with the first, so a rise that falls on the seam is counted too.
    for (std::size_t index = 0; index < signal.size(); ++index)
        rises += signal[index] < 0 && signal[(index + 1) % signal.size()] >= 0;
    EXPECT_EQ(rises, 1000);
    // A sine peaks about 3 dB above its root mean square, so a level of -20 puts the peak near
    // -17.
    EXPECT_NEAR(Decibels(Peak(signal)), -17, 0.3);
}

TEST(SoundKitTest, TakesDifferButEachIsRepeatable) {
    constexpr std::string_view Text = "sound a variants=2\n  hit of=wood f=200~300 len=.1  # a knock";
    EXPECT_EQ(Render(Text, 1).Samples, Render(Text, 1).Samples);
    EXPECT_NE(Render(Text, 1).Samples, Render(Text, 2).Samples);
}

TEST(SoundKitTest, AMistakeNamesItsLine) {
    // Each layer is put after "sound a", which makes it the second line of the text; hence the
    // common prefix "test.sounds:2: ". It is also why "use a" refers to its own sound and "sound
    // a" is a second definition.
    const std::pair<std::string, std::string> cases[] = {{"sine f=1x len=1", "not a number"},
                                                         {"sine freq=1", "not an option"},
                                                         {"sine f=100", "needs len"},
                                                         {"gong len=1", "not a kind"},
                                                         {"use b", "no sound or part"},
                                                         {"use a", "uses itself"},
                                                         {"hit of=jelly len=1", "not a material"},
                                                         {"sound a", "defined twice"}};
    for (const auto& [layer, problem] : cases)
        EXPECT_THAT([text = "sound a\n" + layer] { Render(text); },
                    testing::ThrowsMessage<std::runtime_error>(
                        testing::AllOf(testing::StartsWith("test.sounds:2: "), testing::HasSubstr(problem))));
}

class BakedSoundsTest : public WorldTest {
protected:
    static void Check(const fs::path& file, const Line& head) {
        SCOPED_TRACE(file.string());
        const Wave wave = Wave::Parse(ReadInput(file)).value();
        const Signal signal = FirstChannel(wave);
        EXPECT_LT(Peak(signal), 0.95f);
        engine::RandomSource random;
        // The difference between measured and wanted level: a sound measured at -20 for a level of
        // -18 gives -2, inside the band from -8 to 0.5.
        const float error = Decibels(Loudness(signal, wave.Rate)) - head.Number("level", -18, random);
        // Sharp sounds stay under their level, to keep their attack.
        EXPECT_THAT(error, testing::AllOf(testing::Gt(-8), testing::Lt(0.5f)));
        // A loop is judged by its seam, since it may end at any value; another sound has to end
        // close to zero, or its stop would click.
        if (head.Has("loop"))
            EXPECT_LT(SeamRatio(signal, wave.Rate), 1.1f);
        else
            EXPECT_LT(std::abs(signal.back()), 0.001f);
    }
};

TEST_F(BakedSoundsTest, AllAreAtTheirLevelUnclippedAndWithoutClicks) {
    const engine::WorldOptions& folders = engine::World::Current().Options();
    const fs::path sources = folders.SettingsFolder / "../content/sounds";
    std::size_t checked = 0;
    std::uintmax_t bytes = 0;
    for (const fs::path& source : FilesIn(sources, ".sounds")) {
        // The path below the sources, without its extension, becomes the first part of the clip's
        // name: a sound c in a/b.sounds is looked up as a/b/c.
        const std::string feature = source.lexically_relative(sources).replace_extension().string();
        for (const Recipe& recipe : ParseRecipes(ReadInput(source), source.string())) {
            if (!recipe.IsBaked()) continue;
            const std::string name = feature + "/" + recipe.Head.Name;
            // A sound without variants is wrapped in a list of one, so that the same loop serves
            // both kinds.
            for (const engine::AudioClip& clip : recipe.Head.Has("variants")
                                                     ? engine::AudioClip::Variants(name)
                                                     : engine::AudioClips{engine::AudioClip(name)}) {
                const fs::path file = folders.ContentFolder / engine::SoundFile(clip.Name());
                Check(file, recipe.Head);
                bytes += fs::file_size(file);
                ++checked;
            }
        }
    }
    // Without this the test would pass if the folder held no sources and nothing had been checked.
    EXPECT_GT(checked, 0u);
    // 30u << 20 is 31,457,280 bytes, a ceiling of 30 MiB on all the checked files together.
    EXPECT_LT(bytes, 30u << 20);
}

} // namespace
