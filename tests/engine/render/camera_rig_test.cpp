/*
 * Checks which virtual camera leads, how the rig carries the real camera from view to view, and
 * how noise shakes it. The fixture puts the camera and its rig on one object, and the tests place
 * views in the scene around it. The rig acts as frames run, so after a change or a cut the tests
 * let at least one pass before reading the eye.
 */
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/camera_rig.h"
#include "engine/render/virtual_camera.h"
#include "support/world_test.h"

namespace engine {
namespace {

class CameraRigTest : public WorldTest {
protected:
    VirtualCamera& Place(Vec3 position, int priority, float fieldOfView = 60) {
        Object& object = World::Current().SceneRoot().AddChild("View", position);
        return object.Add<VirtualCamera>(priority, fieldOfView);
    }

    // Must stay above the next two members: they are initialised in order of declaration, and both
    // are added to this object.
    Object& eye = Object::Create("Eye");
    Camera& camera = eye.Add<Camera>();
    CameraRig& rig = eye.Add<CameraRig>();
};

TEST_F(CameraRigTest, TheLeadBlendsInRealTimeAndEqualsGoToTheLatest) {
    rig.BlendSeconds = 1;
    rig.BlendEase = Ease::Linear;
    Place({0, 0, 0}, 0, 40);
    RunFrames();
    EXPECT_EQ(eye.Position(), Vec3(0)) << "the first view is a cut";
    EXPECT_EQ(camera.FieldOfView(), 40);

    VirtualCamera& ahead = Place({10, 0, 0}, 1, 80);
    // With game time stopped, only a blend that runs on real time can advance. Half of the one
    // linear second gives x = 5 and a field of view of 60, midway between 40 and 80.
    Time::SetScale(0);
    RunFor(0.5f);
    EXPECT_TRUE(rig.IsBlending());
    EXPECT_NEAR(eye.Position().x, 5, 0.2f);
    EXPECT_NEAR(camera.FieldOfView(), 60, 1);
    RunFor(0.6f);
    EXPECT_FALSE(rig.IsBlending());
    EXPECT_EQ(eye.Position(), Vec3(10, 0, 0));
    EXPECT_EQ(rig.Live(), &ahead);

    // It ties with the previous lead at priority 1, and the later one wins. Once it is disabled
    // below, the lead falls back to the other view of that priority.
    VirtualCamera& equal = Place({0, 0, 20}, 1);
    rig.Cut();
    RunFrames();
    EXPECT_EQ(rig.Live(), &equal);
    EXPECT_EQ(eye.Position(), Vec3(0, 0, 20)) << "a cut takes no time";
    equal.SetEnabled(false);
    rig.Cut();
    RunFrames();
    EXPECT_EQ(rig.Live(), &ahead);
}

TEST_F(CameraRigTest, NoiseWandersByAboutADegreeAndNeverRepeatsItself) {
    VirtualCamera& shaky = Place({0, 1, 0}, 0);
    shaky.AmplitudeGain = 1;
    float widest = 0;
    std::vector<float> angles;
    for (int frame = 0; frame < 600; ++frame) {
        RunFrames();
        // Undoing the view's own rotation leaves just the turn that the noise added, measured as
        // one angle.
        const float angle = glm::degrees(glm::angle(glm::inverse(shaky.Owner().Rotation()) * eye.Rotation()));
        widest = std::max(widest, angle);
        angles.push_back(angle);
    }
    EXPECT_GT(widest, 0.5f);
    EXPECT_LT(widest, 2.5f);
    EXPECT_NE(angles[60], angles[120]) << "no period of one or two seconds";
    shaky.AmplitudeGain = 0;
    RunFrames();
    EXPECT_EQ(eye.Rotation(), shaky.Owner().Rotation());
}

} // namespace
} // namespace engine
