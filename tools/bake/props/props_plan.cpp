/*
 * Plans one job for each recipe in the props folder; the inputs are gathered at once, while the
 * recipe runs and its model is written only when the job is carried out.
 */
#include "bake/props/props_plan.h"

#include "bake/props/recipe.h"

namespace bake {

void PlanProps(Plan& plan) {
    for (const fs::path& file : FilesIn(PropsFolder, ".prop")) {
        const std::string name = file.lexically_relative("content").replace_extension().string();
        // The job outlives this turn of the loop, so it holds its own copies of the path and the
        // name.
        plan.push_back({name, InputsOfRecipe(file), [file, name](const Output& output) {
                            Draft draft = RunRecipe(file);
                            ShadeNodesApart(draft);
                            engine::ModelData model = Assemble(draft);
                            AddCoarseLevels(model);
                            output.WriteRecord("models/" + name + ".model", model);
                        }});
    }
}

} // namespace bake
