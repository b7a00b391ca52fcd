#include "bake/plan.h"

#include "bake/effects/effect_textures.h"
#include "bake/interface/interface_plan.h"
#include "bake/level/level_plan.h"
#include "bake/motion/clip_baker.h"
#include "bake/people/cast_plan.h"
#include "bake/people/lungs.h"
#include "bake/people/symptom_art.h"
#include "bake/pictures/pictures_plan.h"
#include "bake/props/props_plan.h"
#include "bake/sound/sound_jobs.h"
#include "bake/surfaces/surfaces_plan.h"

namespace bake {
namespace {

/// For sources that the game reads as they are written.
void PlanCopy(Plan& plan, const std::string& name) {
    const fs::path folder = "content/" + name;
    if (!fs::exists(folder)) return;
    plan.push_back({name, {folder}, [folder](const Output& output) {
                        for (const fs::path& file : FilesIn(folder))
                            output.Write(file.lexically_relative("content").string(), ReadInput(file));
                    }});
}

} // namespace

Plan PlanContent() {
    Plan plan;
    PlanCopy(plan, "particles");
    PlanCopy(plan, "shaders");
    PlanCopy(plan, "strings");
    PlanCopy(plan, "controllers");
    motion::PlanClips(plan);
    people::PlanCast(plan);
    people::PlanSymptomArt(plan);
    people::PlanLungs(plan);
    PlanFonts(plan);
    PlanSprites(plan);
    PlanSurfaces(plan);
    PlanProps(plan);
    PlanLevel(plan);
    PlanSounds(plan);
    PlanEffectTextures(plan);
    PlanPictures(plan);
    return plan;
}

} // namespace bake
