/*
 * Plans one bake job for each sounds file and does its work when the job runs. A job parses the
 * file's own recipes, joins them to the shared parts, and renders those that are marked as baked
 * into wave files. The parsed recipes go to one synthesiser, which borrows a scratch folder that
 * lasts as long as the job's rendering.
 */
#include "bake/sound/sound_jobs.h"

#include "bake/sound/performers.h"
#include "bake/sound/synthesiser.h"

#include <fmt/core.h>

namespace bake {
namespace {

const fs::path Folder = "content/sounds";
/// What every file may `use`.
const fs::path SharedParts = Folder / "shared.parts";

std::vector<sound::Recipe> ReadRecipes(const fs::path& file) {
    return sound::ParseRecipes(ReadInput(file), file.string());
}

void BakeTakes(const sound::Synthesiser& synthesiser, const sound::Recipe& recipe, const std::string& name,
               const Output& output) {
    engine::RandomSource random;
    // With variants at 3 the clips are name_1, name_2 and name_3, and nothing is written under the
    // bare name.
    const int variants = static_cast<int>(recipe.Head.Number("variants", 0, random));
    if (variants == 0) output.Write(engine::SoundFile(name), synthesiser.Render(recipe).ToBytes());
    for (int variant = 1; variant <= variants; ++variant)
        output.Write(engine::SoundFile(fmt::format("{}_{}", name, variant)),
                     synthesiser.Render(recipe, variant).ToBytes());
}

void BakeFile(const fs::path& file, const std::string& feature, const Output& output) {
    const std::vector<sound::Recipe> own = ReadRecipes(file);
    std::vector<sound::Recipe> usable = ReadRecipes(SharedParts);
    // The file's own recipes go last because the synthesiser lets the later of two equal names
    // win, so a file can override a shared part.
    usable.insert(usable.end(), own.begin(), own.end());
    const fs::path scratch = output.PathOf("scratch");
    fs::create_directories(scratch);
    const sound::Synthesiser synthesiser(std::move(usable), scratch);
    for (const sound::Recipe& recipe : own)
        if (recipe.IsBaked()) BakeTakes(synthesiser, recipe, feature + "/" + recipe.Head.Name, output);
    fs::remove_all(scratch);
}

} // namespace

void PlanSounds(Plan& plan) {
    for (const fs::path& file : FilesIn(Folder, ".sounds")) {
        const std::string feature = file.lexically_relative(Folder).replace_extension().string();
        plan.push_back({.Name = "sounds/" + feature,
                        .Inputs = {file, SharedParts, "tools/bake/sound", "src/engine/audio/wave.cpp",
                                   sound::SpeechProgram, sound::ScoreProgram, sound::SoundFont},
                        .Run = [file, feature](const Output& output) { BakeFile(file, feature, output); },
                        .Cost = 1});
    }
}

} // namespace bake
