#pragma once

#include "bake/people/package.h"
#include "engine/assets/model_data.h"

/// The places on a person that game code finds by name: clothes slots, symptom points, the lungs, and the colliders
/// of the ragdoll.
namespace bake::people {

/// The kinds of symptom, in the game's order; all but the virus fingerprints, which only baggage carries, have
/// points on a body.
inline constexpr std::array<std::string_view, 24> SymptomKinds{"Suspicious_YellowEyes",
                                                               "Danger_RedEyes",
                                                               "Suspicious_LightSkin",
                                                               "Danger_GreenSkin",
                                                               "Suspicious_SmallRedLips",
                                                               "Danger_BloodyLips",
                                                               "Suspicious_Scratches",
                                                               "Danger_PurulentScratches",
                                                               "Suspicious_Bruises",
                                                               "Danger_Necrosis",
                                                               "Danger_Bite",
                                                               "Suspicious_RedSkinSpot",
                                                               "Danger_Blisters",
                                                               "Suspicious_UV_YellowSpot",
                                                               "Danger_UV_RedSpot",
                                                               "Suspicious_UV_YellowVeins",
                                                               "Danger_UV_RedVeins",
                                                               "Suspicious_UV_Scratches",
                                                               "Danger_UV_PurulentScratches",
                                                               "Danger_UV_VirusFingerprints",
                                                               "Suspicious_Temperature",
                                                               "Danger_Temperature",
                                                               "Suspicious_Lungs",
                                                               "Danger_Infected_Lungs"};

/// The name of point `index` of a symptom kind: "Symptom Danger_Bite 0".
std::string SymptomPointName(std::string_view kind, int index);

/// A person's body as the anatomy sees it: the shaped body, which of its vertices the clothes leave bare, and the
/// joints. All in the model's space.
struct BodyPlan {
    const std::vector<Vec3>& Positions;
    const std::vector<Vec3>& Normals;
    const std::vector<bool>& IsBare;
    const std::vector<Vec3>& Outfit; ///< Every vertex of the clothes, shoes left out.
    const std::array<Vec3, Rig.size()>& Joints;
    Vec3 Crown; ///< The top of the head, over the middle of the skull, with the hair pressed down by a hat.
};

/// Adds the nodes and colliders after the rig's.
void AddAnatomy(engine::ModelData& model, const BodyPlan& body);

} // namespace bake::people
