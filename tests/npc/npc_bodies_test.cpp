/*
 * Builds every configured body in turn and checks that the object has what other systems look up
 * by name: bones, a head collider, symptom points and a hair blend shape. One eye object is shared
 * by all the bodies and moved from mark to mark to test the viewing angle. Genders are gathered
 * along the way and counted after the loop.
 */
#include "engine/animation/animator.h"
#include "engine/core/enum.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/global_functions.h"
#include "npc/appearance/npc_mesh_handler.h"
#include "npc/appearance/npc_mesh_settings.h"
#include "npc/health/symptom_object.h"
#include "npc/health/symptom_settings.h"
#include "npc/health/symptoms_list.h"
#include "support/world_test.h"

#include <set>

namespace sequora {
namespace {

using NPCBodiesTest = WorldTest;

/// What the game asks of every civilian it may put in the queue, whichever body is drawn.
TEST_F(NPCBodiesTest, EveryBodyHasTheBonesSlotsRagdollAndAPlaceForEverySymptomOnIt) {
    const NPCMeshListSettingsSO& bodies = NPCMeshListSettingsSO::Load();
    ASSERT_GE(bodies.MeshConfigs.size(), 24u);
    std::set<NPCGenderStates> genders;
    engine::Object& eye = engine::Object::Create("Eye");
    const engine::Vec2 angles = SymptomCheckSettings::Load().VisionAngleRange;
    for (const NPCMeshSettingsSO& settings : bodies.MeshConfigs) {
        SCOPED_TRACE(settings.Key);
        genders.insert(settings.Gender);
        engine::Object& object = engine::Object::Create(settings.Key);
        const NPCMeshHandler& body = NPCMeshHandler::Build(object, settings);
        for (const std::string_view bone :
             {"root", "neck03", "head", "spine04", "wrist.L", "eye.L", "eye.R", "Lungs Point", "Hat Spawn Point",
              "Glasses Spawn Point", "Mask Spawn Point"})
            EXPECT_TRUE(object.Find(bone)) << bone;
        // Asserted, not expected, because the next line dereferences the collider; a failure here
        // also ends the test for the remaining bodies.
        ASSERT_TRUE(object.Find("head") && object.Find("head")->Get<engine::Collider>()) << "a head to shoot";
        EXPECT_TRUE(body.IsHeadShot(*object.Find("head")->Get<engine::Collider>()));

        for (const SymptomTypes kind : engine::EnumValues<SymptomTypes>) {
            const std::size_t points = body.Points(kind).size();
            if (kind == SymptomTypes::Danger_UV_VirusFingerprints) {
                EXPECT_EQ(points, 0u) << "fingerprints are found on the bag";
                continue;
            }
            // The last point is never drawn while there are others.
            EXPECT_GE(points, 2u) << engine::EnumName(kind);
            // A look from half a metre straight in front of a mark sees it.
            const SymptomSettings* symptom = SymptomsList::Load().GetSpecificSymptom(kind);
            // Kinds without settings and those that are measured are left out, since the angle
            // check concerns marks found by looking.
            if (symptom && !symptom->IsMeasured)
                for (const engine::Handle<engine::Object>& point : body.Points(kind)) {
                    // A mark's forward axis points away from the viewer, so the eye is set half a
                    // metre back along it.
                    eye.SetPosition(point->Position() - point->Forward() * 0.5f);
                    EXPECT_TRUE(GlobalFunctions::CheckAngle(eye, *point, angles)) << point->Name();
                }
            if (SymptomsList::HasInfectedForm(kind)) {
                // A symptom that worsens keeps its point number, so both forms need equally many
                // points or a saved number could fall outside the list.
                EXPECT_EQ(body.Points(SymptomsList::GetInfectedForm(kind)).size(), points)
                    << engine::EnumName(kind) << " worsens where it was";
            }
        }

        bool hasHair = false;
        // Any one renderer with the blend shape is enough; a negative index counts as not having
        // it.
        for (const engine::Handle<engine::MeshRenderer>& renderer : object.GetAllInChildren<engine::MeshRenderer>())
            hasHair |= renderer->FindBlendShape("UnderHat") >= 0;
        EXPECT_TRUE(hasHair) << "hair that flattens under a hat";
    }
    EXPECT_EQ(genders.size(), 2u);
}

} // namespace
} // namespace sequora
