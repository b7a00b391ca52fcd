#include "engine/animation/animator.h"
#include "engine/render/add_model.h"
#include "engine/scene/object.h"
#include "support/world_test.h"

namespace {

using namespace engine;

class WalkTest : public WorldTest {};

/// How fast a foot slides while it is down. In every second (about a stride) the foot rests for a while: the slowest
/// fifth of a second of its travel over the ground is taken as its time down, and the worst of those is returned.
/// A planted foot covers nothing then; one that shuffles, as a limp does, still rests between its shuffles.
float SlipOfPlantedFeet(std::string_view person, int walk, float speed) {
    Object& figure = World::Current().SceneRoot().AddChild("figure");
    AddModel(figure, person);
    Animator& animator = figure.Add<Animator>("civilian");
    animator.SetTrigger("AnimTrigger");
    animator.SetInteger("AnimState", walk);
    std::array<std::vector<Vec3>, 2> feet;
    for (int frame = 0; frame < 360; ++frame) {
        figure.SetPosition(figure.Position() + Vec3(0, 0, speed / 60));
        World::Current().Step(1.0f / 60);
        if (frame < 60) continue;
        feet[0].push_back(Flat(figure.Require("toe1-1.L").Position()));
        feet[1].push_back(Flat(figure.Require("toe1-1.R").Position()));
    }
    figure.Destroy();
    constexpr int Window = 12;
    float worst = 0;
    for (const std::vector<Vec3>& toes : feet)
        for (std::size_t second = 0; second + 60 <= toes.size(); second += 60) {
            float least = 1e9f;
            for (std::size_t start = second; start < second + 60 - Window; ++start)
                least = std::min(least, Distance(toes[start], toes[start + Window]));
            worst = std::max(worst, least * 60 / Window);
        }
    return worst;
}

TEST_F(WalkTest, PlantedFeetHoldStillAtTheWalkingSpeedsOfEveryBody) {
    // The healthy and infected walks at the queue's pace and the pace to the camp, and the zombies' at the queue's
    // pace and the attack's, on a small, a middling and a tall body. A foot that slides at a tenth of the pace shows.
    // The zombie that drags a foot (walk 51) means to.
    const std::pair<std::vector<int>, std::vector<float>> gaits[] = {{{31, 32, 33, 41, 42, 43}, {1.2f, 1.35f}},
                                                                     {{52, 53}, {1.2f, 2.4f}}};
    for (const char* person : {"people/ulla", "people/anna", "people/oleg"})
        for (const auto& [walks, speeds] : gaits)
            for (const int walk : walks)
                for (const float speed : speeds) {
                    const float slip = SlipOfPlantedFeet(person, walk, speed);
                    EXPECT_LT(slip, speed * 0.1f) << person << " in walk " << walk << " at " << speed << " m/s";
                }
}

} // namespace
