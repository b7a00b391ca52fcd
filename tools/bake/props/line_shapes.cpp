/*
 * Turns one parsed line of a recipe into a mesh. ShapeOf builds a short-lived Shaper around the
 * line and its finish, and Make picks a builder by the line's command. The builders take their
 * sizes from the line's numbers and leave the geometry to the kit, asking Sides and Bevel for
 * detail wherever the finish sets none. Block and Beam also return a frame, because their numbers
 * say where the shape lies; the others stay at their own origin. ShapeOf then applies the options
 * that change a finished mesh, in a fixed order.
 */
#include "bake/props/line_shapes.h"

#include "bake/kit/lettering.h"
#include "bake/kit/noise.h"
#include "bake/kit/shapes.h"
#include "bake/props/line.h"

#include <fmt/core.h>

#include <stdexcept>

namespace bake {
namespace {

constexpr std::size_t Many = 1000;
constexpr float WidestUsualBevel = 0.02f;
constexpr int CableSpans = 6;

// Cuts the numbers from `first` on into groups of N. With N = 2 and first = 1, seven numbers give
// three points, while eight leave one over and throw.
template <int N> std::vector<glm::vec<N, float>> Points(const std::vector<float>& numbers, std::size_t first) {
    if ((numbers.size() - first) % N != 0) throw std::runtime_error(fmt::format("each point takes {} numbers", N));
    std::vector<glm::vec<N, float>> points((numbers.size() - first) / N);
    for (std::size_t index = first; index < numbers.size(); ++index)
        points[(index - first) / N][(index - first) % N] = numbers[index];
    return points;
}

// Keeps references to the line and the finish, so it must not outlive either; ShapeOf uses it as a
// temporary.
class Shaper {
public:
    Shaper(const Line& line, const Finish& finish) : _line(line), _finish(finish) {}

    LineShape Make() const {
        const std::string& command = _line.Command();
        if (command == "block") return Block();
        if (command == "beam") return Beam();
        if (command == "box") return {BevelledBox(_line.Vector("box"))};
        if (command == "cylinder" || command == "cone") return {Column()};
        if (command == "sphere") return {Sphere(Numbers(1)[0], Sides(12))};
        if (command == "capsule") return {Capsule()};
        if (command == "pillow") return {Cushion()};
        if (command == "torus") return {Ring()};
        if (command == "plane") return {Plane(Points<2>(Numbers(2), 0)[0])};
        if (command == "card") return {Card()};
        if (command == "lathe") return {Turned()};
        if (command == "extrude") return {Extruded()};
        if (command == "text") return {Lettering(_line.Name("text"), Numbers(1)[0])};
        // Whatever no branch above has claimed is made as a cable, so a new command needs its own
        // branch before this.
        return {command == "tube" ? Tube() : Cable()};
    }

private:
    // With `most` left out, the line is asked for exactly `least` numbers; a larger `most` opens a
    // range.
    std::vector<float> Numbers(std::size_t least, std::size_t most = 0) const {
        return _line.Numbers(_line.Command(), least, std::max(least, most));
    }
    // Fewer than three sides would enclose nothing, so even a finish that asks for less gets
    // three.
    int Sides(int usual) const { return std::max(_finish.Sides.value_or(usual), 3); }
    // A tenth of the thickness, capped: 0.1 thick gives a bevel of 0.01, while 0.5 gives 0.02
    // rather than 0.05.
    float Bevel(float thickness) const { return _finish.Bevel.value_or(std::min(thickness / 10, WidestUsualBevel)); }
    float Rounding() const { return _line.Number("round", 0); }

    Mesh BevelledBox(Vec3 size) const { return Box(size, Bevel(std::min({size.x, size.y, size.z}))); }

    LineShape Block() const {
        // The two corners may come in any order: the size is the absolute difference, and the
        // centre is their mean.
        const Path corners = Points<3>(Numbers(6), 0);
        return {BevelledBox(glm::abs(corners[1] - corners[0])),
                engine::Compose((corners[0] + corners[1]) / 2.0f, Quat(), Vec3(1))};
    }

    LineShape Beam() const {
        const std::vector<float> numbers = Numbers(8);
        const Path ends = Points<3>(numbers, 2);
        // Made along X, the way that wood's grain runs.
        const Quat rotation = engine::LookRotation(ends[1] - ends[0]) * engine::FromEuler({0, -90, 0});
        // The length between the ends goes along X, the second number along Y and the first along
        // Z.
        return {BevelledBox({engine::Distance(ends[0], ends[1]), numbers[1], numbers[0]}),
                engine::Compose((ends[0] + ends[1]) / 2.0f, rotation, Vec3(1))};
    }

    Mesh Column() const {
        const std::vector<float> size = Numbers(2);
        const float top = _line.Number("taper", _line.Command() == "cone" ? 0 : size[0]);
        // Runs from the axis at the bottom, out and up, and back to the axis at the top, so that
        // turning it closes both ends. A cone's top radius is 0 unless `taper` says otherwise.
        const Outline profile = {{0, -size[1] / 2}, {size[0], -size[1] / 2}, {top, size[1] / 2}, {0, size[1] / 2}};
        return Lathe(profile, Sides(12), Bevel(std::min(size[0], size[1])), _line.Number("arc", 360));
    }

    Mesh Capsule() const {
        const std::vector<float> size = Numbers(2);
        Outline profile;
        for (const float end : {-1.0f, 1.0f}) {
            for (int step = 0; step <= 3; ++step) {
                // The lower end sweeps from -90 to 0 degrees and the upper from 0 to 90, in steps
                // of 30, so the outline climbs without a break. The height includes the caps:
                // radius 0.3 and height 2 put their centres at -0.7 and 0.7 and the tips at -1 and
                // 1.
                const float angle = glm::radians(step * 30 + std::min(end, 0.0f) * 90);
                profile.push_back(Vec2(std::cos(angle), std::sin(angle)) * size[0] +
                                  Vec2(0, end * (size[1] / 2 - size[0])));
            }
        }
        return Lathe(profile, Sides(12));
    }

    Mesh Cushion() const {
        const std::vector<float> size = Numbers(3, 4);
        return Pillow({size[0], size[1], size[2]}, size.size() > 3 ? size[3] : 0.6f, Sides(12));
    }

    Mesh Ring() const {
        const std::vector<float> radii = Numbers(2);
        // The tube gets three eighths of the ring's sides, 6 for the usual 16, and never fewer
        // than three.
        return Torus(radii[0], radii[1], Sides(16), std::max(Sides(16) * 3 / 8, 3));
    }

    Mesh Card() const {
        const Vec2 size = Points<2>(Numbers(2), 0)[0];
        const auto at = [&](float u, float v) {
            // U grows towards negative X and V downwards: on a card of 2 by 1, the corner (0, 0)
            // lies at x = 1, y = 0.5.
            return Vertex{{(0.5f - u) * size.x, (0.5f - v) * size.y, 0}, engine::axis::Forward, {u, v}};
        };
        Mesh mesh;
        AddQuad(mesh, at(0, 0), at(1, 0), at(1, 1), at(0, 1));
        return mesh;
    }

    Mesh Turned() const {
        const Outline profile = Rounded(Points<2>(Numbers(4, Many), 0), Rounding(), false);
        // The outline is drawn by hand, so its corners stay sharp unless the finish names a bevel.
        return Lathe(profile, Sides(12), _finish.Bevel.value_or(0), _line.Number("arc", 360));
    }

    Mesh Extruded() const {
        // The depth comes first, then at least three points of a closed outline.
        const std::vector<float> numbers = Numbers(7, Many);
        return Extrude(Rounded(Points<2>(numbers, 1), Rounding(), true), numbers[0], Bevel(numbers[0]));
    }

    Mesh Tube() const {
        // The radius comes first, then at least two points. Without `taper` the far end is as
        // thick as the near one.
        const std::vector<float> numbers = Numbers(7, Many);
        return Sweep(Rounded(Points<3>(numbers, 1), Rounding()), numbers[0], _line.Number("taper", numbers[0]),
                     Sides(8));
    }

    Mesh Cable() const {
        const std::vector<float> numbers = Numbers(8);
        const Path ends = Points<3>(numbers, 2);
        Path path;
        for (int step = 0; step <= CableSpans; ++step) {
            const float t = static_cast<float>(step) / CableSpans;
            // The sag is a parabola that is 0 at both ends and reaches its full depth halfway: 4 *
            // 0.5 * 0.5 = 1. One span in, at t = 1/6, it is about 0.56 of that.
            path.push_back(engine::Lerp(ends[0], ends[1], t) - engine::axis::Up * numbers[1] * 4.0f * t * (1 - t));
        }
        return Sweep(path, numbers[0], numbers[0], Sides(4));
    }

    const Line& _line;
    const Finish& _finish;
};

/// Moves each vertex by noise of its position alone, so that seams stay shut.
void Roughen(Mesh& mesh, float amount) {
    const float size = engine::Length(BoundsOf(mesh).Size());
    // Shapes that differ in size get different dents.
    const Vec3 offset(size * 37.7f);
    for (Vertex& vertex : mesh.Vertices) {
        // Dividing by the size stretches the noise with the shape: its diagonal covers 5 units of
        // noise, however large it is.
        const Vec3 point = vertex.Position * (5 / size) + offset;
        vertex.Position += Vec3(Noise(point, 1), Noise(point, 2), Noise(point, 3)) * amount;
    }
}

} // namespace

LineShape ShapeOf(const Line& line, const Finish& finish) {
    LineShape result = Shaper(line, finish).Make();
    // Dents come before `faceted`, so that the new normals follow the dented surface. Turning
    // inside out comes last and takes the finished mesh.
    if (line.Has("rough")) Roughen(result.Shape, line.Number("rough", 0));
    if (line.Has("faceted")) ComputeNormals(result.Shape, 5);
    if (line.Has("inside")) result.Shape = Inverted(std::move(result.Shape));
    return result;
}

} // namespace bake
