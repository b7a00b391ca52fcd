/*
 * Carries out a parsed recipe and gathers its pieces, nodes and colliders in one draft. RunScript
 * hands each statement to RunStatement, which either changes the scope or passes the line to
 * RunCopies and RunCopy to be placed, styled and made. Scopes are copied on the way into blocks,
 * copies and used recipes, so changes made inside never reach the outside, while the draft, the
 * loaded scripts and the random source are shared by the whole run. InputsOfRecipe walks the same
 * scripts without running them, to find the files that a result depends on.
 */
#include "bake/props/recipe.h"

#include "bake/kit/lettering.h"
#include "bake/kit/noise.h"
#include "bake/props/furniture.h"
#include "bake/props/line.h"
#include "bake/props/line_shapes.h"

#include <fmt/core.h>

#include <set>
#include <span>

namespace bake {
namespace {

using engine::ColliderShape;

// Sixteen uses may nest; the seventeenth is taken for a recipe that goes round in circles.
constexpr int DeepestUse = 16;
constexpr int UsualImportTriangles = 1200;
/// On a grounded prop, dirt thins out up to this height in metres.
constexpr float SplashHeight = 1.5f;

/// An error that already names its line.
struct RecipeError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// What a line hands down to its block, and a line of options to the lines after it.
struct Style {
    const Surface* Material = FindSurface("paint");
    std::optional<Vec3> Tint;
    std::optional<Vec3> GivenTint; ///< The colour named on the line that used this recipe.
    float Shade = 1;
    float Wear = 0.7f;
    float Dirt = 0.3f;
    float Glow = 0;
    float Grain = 1;
    bool CastsShadow = true;
    Finish Detail;
};

// All that a statement can see from where it stands. Parts points at blocks inside the
// interpreter's loaded scripts, so those must stay in place for as long as a scope lives.
struct Scope {
    fs::path File;
    Variables Values;
    std::map<std::string, const Script*> Parts;
    Style Look;
    Mat4 Frame{1};
    int Node = 0;
    int Depth = 0;
};

// The user's own folder wins over the shared one. Skipping the user itself lets
// content/props/market/crate.prop build on content/props/crate.prop by the plain name `crate`.
std::optional<fs::path> FindRecipe(const std::string& name, const fs::path& user) {
    for (const fs::path& folder : {user.parent_path(), PropsFolder})
        if (const fs::path file = folder / (name + ".prop"); fs::exists(file) && file != user) return file;
    return std::nullopt;
}

Mat4 Translation(Vec3 offset) { return engine::Compose(offset, Quat(), Vec3(1)); }
Mat4 Rotation(Vec3 angles) { return glm::mat4_cast(engine::FromEuler(angles)); }

int AxisNamed(char letter) {
    if (letter < 'x' || letter > 'z') throw std::runtime_error("an axis is x, y or z");
    return letter - 'x';
}

/// The turn that lays a shape's own axis (Z for an extrusion, else Y) along the one asked for.
Mat4 Alignment(const Line& line) {
    if (!line.Has("along")) return Mat4(1);
    const int axis = AxisNamed(line.Name("along")[0]);
    // Indexed by the axis: an extrusion needs no turn for Z, and the other shapes need none for Y.
    if (line.Command() == "extrude") return Rotation(std::array{Vec3(0, -90, 0), Vec3(90, 0, 0), Vec3(0)}[axis]);
    return Rotation(std::array{Vec3(0, 0, -90), Vec3(0), Vec3(90, 0, 0)}[axis]);
}

Mat4 Placement(const Line& line) {
    Vec3 scale(1);
    if (line.Has("scale")) {
        const std::vector<float> factors = line.Numbers("scale", 1, 3);
        scale = factors.size() == 1 ? Vec3(factors[0]) : line.Vector("scale");
    }
    // `turn` and the single angles add up, so `turn` 0 90 0 with a `yaw` of 10 turns by 100.
    Vec3 angles = line.Vector("turn");
    angles += Vec3{line.Number("pitch", 0), line.Number("yaw", 0), line.Number("roll", 0)};
    // The alignment stands rightmost, so it acts on the shape first; scale and turn then work on
    // the shape as already laid along its axis.
    return engine::Compose(line.Vector(line.Has("on") ? "on" : "at"), engine::FromEuler(angles), scale) *
           Alignment(line);
}

// Each letter doubles the list: `xz` gives the plain frame, the flip in X, the flip in Z and both
// together. The count is taken before the inner loop, because the list grows while it runs.
std::vector<Mat4> Mirrors(const Line& line) {
    std::vector<Mat4> mirrors{Mat4(1)};
    for (const char letter : line.Name("mirror")) {
        Mat4 flip(1);
        flip[AxisNamed(letter)] *= -1;
        for (std::size_t index = 0, count = mirrors.size(); index < count; ++index)
            mirrors.push_back(flip * mirrors[index]);
    }
    return mirrors;
}

void Restyle(Style& style, const Line& line) {
    if (line.Material()) {
        style.Material = line.Material();
        // A colour chosen for the old material would stain the new one. One named on this same
        // line is set just below and survives.
        style.Tint.reset();
    }
    if (line.Tint()) style.Tint = line.Tint();
    if (line.Has("given") && style.GivenTint) style.Tint = style.GivenTint;
    // Shade multiplies on the way down, so 0.8 outside and 0.5 inside give 0.4; wear, dirt, glow
    // and grain replace what was inherited.
    style.Shade *= line.Number("shade", 1);
    style.Wear = line.Number("wear", style.Wear);
    style.Dirt = line.Number("dirt", style.Dirt);
    style.Glow = line.Number("glow", style.Glow);
    style.Grain = line.Number("grain", style.Grain);
    // Once an outer line is shadowless, nothing inside it can cast a shadow again.
    style.CastsShadow &= !line.Has("shadowless");
    if (line.Has("bevel")) style.Detail.Bevel = line.Number("bevel", 0);
    if (line.Has("sides")) style.Detail.Sides = engine::RoundToInt(line.Number("sides", 0));
}

/// Nodes and colliders are never scaled or mirrored: that part of a frame goes into their shapes.
Mat4 RigidPartOf(const Mat4& frame) {
    // Built from the Z and Y columns alone, so a flip along X leaves no trace.
    return engine::Compose(frame[3], engine::LookRotation(frame[2], frame[1]), Vec3(1));
}

class Interpreter {
public:
    Draft Run(const fs::path& file) {
        // The body must be node 0 before anything runs, because a fresh scope attaches its pieces
        // there.
        _draft.Model.Nodes.push_back({"Body"});
        RunScript(Load(file), {file});
        // The draft is moved out, so an interpreter serves for a single run.
        return std::move(_draft);
    }

private:
    // Parses a file once, however often it is used. The references stay good while further files
    // are loaded, because a std::map does not move its elements; RunScript and Scope::Parts rely
    // on that.
    const Script& Load(const fs::path& file) {
        if (!_scripts.contains(file)) _scripts[file] = ParseScript(ReadInput(file), file.string());
        return _scripts[file];
    }

    // The scope is taken by value: a `let` or a line of options lasts for the rest of this script
    // and ends with it.
    void RunScript(const Script& script, Scope scope) {
        for (const Statement& statement : script) {
            try {
                RunStatement(statement, scope);
            } catch (const RecipeError&) {
                // The innermost line has already put its place in front, so outer lines let the
                // error through unchanged. This handler must stay ahead of the general one, which
                // would add a second place.
                throw;
            } catch (const std::exception& error) {
                throw RecipeError(statement.Place + ": " + error.what());
            }
        }
    }

    void RunStatement(const Statement& statement, Scope& scope) {
        const Line line(statement, scope.Values, _random);
        const std::string& command = line.Command();
        if (command == "let" || command == "param") {
            const std::string name = line.Name(command);
            if (Line::IsReserved(name)) throw std::runtime_error(fmt::format("'{}' is a word of the language", name));
            // A `param` is only a default and yields to a value that the user passed in; `let`
            // overwrites.
            if (command == "let" || !scope.Values.contains(name)) scope.Values[name] = line.Number(command, 0);
        } else if (command == "define") {
            // Only remembers the block. It runs at `use`, so a part must be defined before the
            // line that uses it.
            scope.Parts[line.Name(command)] = &statement.Block;
        } else if (command == "grounded") {
            // Counts only in the recipe being baked, not in one it uses. AddPiece reads the flag
            // as it goes, so pieces made before this line get no splash of dirt.
            _draft.IsGrounded |= scope.Depth == 0;
        } else if (command.empty() && !statement.HasBlock) {
            if (line.Has("at") || line.Has("on")) throw std::runtime_error("there is nothing here to place");
            Restyle(scope.Look, line);
        } else {
            RunCopies(statement, line, scope);
        }
    }

    void RunCopies(const Statement& statement, const Line& line, const Scope& scope) {
        std::vector<float> row = line.Has("repeat") ? line.Numbers("repeat", 1, 4) : std::vector{1.0f};
        std::vector<float> ring = line.Has("ring") ? line.Numbers("ring", 1, 2) : std::vector{1.0f};
        row.resize(4);
        // Without a given angle the copies share the full circle: a ring of 6 steps by 60 degrees.
        ring.resize(2, 360 / ring[0]);
        const int rowCount = engine::RoundToInt(row[0]), ringCount = engine::RoundToInt(ring[0]);
        for (const Mat4& mirror : Mirrors(line)) {
            // Fills a row before turning to the next place on the ring. With rows of 3, copy 7 is
            // at ring place 7 / 3 = 2 and row place 7 % 3 = 1. A count of 0 skips the loop, and
            // with it the division.
            for (int copy = 0; copy < rowCount * ringCount; ++copy) {
                Scope inner = scope;
                // The number starts again at 0 for each mirror, so a copy and its mirror image see
                // the same value.
                if (line.Has("repeat") || line.Has("ring")) inner.Values[line.Has("as") ? line.Name("as") : "i"] = copy;
                // Read from the right: the copy is shifted along its row, turned around the ring
                // and then mirrored, all within the surrounding frame.
                inner.Frame *= mirror * Rotation({0, ring[1] * (copy / rowCount), 0}) *
                               Translation(Vec3(row[1], row[2], row[3]) * static_cast<float>(copy % rowCount));
                RunCopy(statement, std::move(inner));
            }
        }
    }

    void RunCopy(const Statement& statement, Scope scope) {
        // The line is read anew because its words may depend on this copy's own number, and `if`
        // can drop single copies that way.
        const Line line(statement, scope.Values, _random);
        if (line.Number("if", 1) == 0) return;
        const std::string& command = line.Command();
        const bool isNode = command == "node" || command == "anchor";
        // Whatever this copy adds, nested blocks included, lies from here to the end of the list,
        // which is how its collider finds the pieces to fit.
        const std::size_t firstPiece = _draft.Pieces.size();
        Restyle(scope.Look, line);
        scope.Frame *= Placement(line);

        // The node must exist before the block runs, so that the pieces inside attach to it.
        if (isNode) AddNamedNode(line, scope);
        if (isNode || command.empty())
            RunScript(statement.Block, scope);
        else if (statement.HasBlock)
            throw std::runtime_error(fmt::format("'{}' takes no block", command));
        else if (command == "use")
            Use(line, scope);
        else if (command == "import")
            Import(line, scope);
        else
            AddShape(line, scope);

        const bool isUnseen = line.Has("collider") || line.Has("trigger");
        if (isUnseen || line.Has("solid")) AddCollider(line, scope, std::span(_draft.Pieces).subspan(firstPiece));
        // The shapes of an unseen collider only served to measure it. They go after AddCollider,
        // which still looks into the list.
        if (isUnseen) _draft.Pieces.resize(firstPiece);
    }

    int AddNode(std::string name, std::string tag, int parent, const Mat4& frame) {
        // Frames are kept in the prop's space, while a node stores its place relative to its
        // parent.
        const Mat4 local = glm::inverse(_draft.MatrixOf(parent)) * RigidPartOf(frame);
        _draft.Model.Nodes.push_back(
            {std::move(name), parent, local[3], glm::quat_cast(local), Vec3(1), std::move(tag)});
        return _draft.Model.Nodes.size() - 1;
    }

    void AddNamedNode(const Line& line, Scope& scope) {
        line.Numbers(line.Command(), 0, 0);
        // Outer nodes are the body's siblings, so that each can be shown and hidden alone.
        scope.Node =
            AddNode(line.Name(line.Command()), line.Name("tag"), scope.Node == 0 ? -1 : scope.Node, scope.Frame);
        if (line.Has("until")) _draft.HidingDistances[scope.Node] = line.Number("until", 0);
    }

    void Use(const Line& line, const Scope& scope) {
        line.Numbers("use", 0, 0);
        if (scope.Depth == DeepestUse) throw std::runtime_error("this recipe uses itself");
        const std::string name = line.Name("use");
        Scope inner = scope;
        ++inner.Depth;
        // Restyle has already put this line's own colour into the look. Without either word, the
        // colour given to the outer recipe carries on.
        if (line.Tint() || line.Has("given")) inner.Look.GivenTint = scope.Look.Tint;
        inner.Values = line.Assignments();
        // Parts come first, so a part hides a recipe file of the same name.
        if (const auto part = scope.Parts.find(name); part != scope.Parts.end()) {
            // Inserting does not overwrite, so the values assigned on this line win over those
            // around it. A recipe file gets the assigned values alone.
            inner.Values.insert(scope.Values.begin(), scope.Values.end());
            return RunScript(*part->second, std::move(inner));
        }
        const std::optional<fs::path> file = FindRecipe(name, scope.File);
        if (!file) throw std::runtime_error(fmt::format("there is no part or recipe '{}'", name));
        inner.File = *file;
        // The look, the frame and the node carry over into another file, but its names must not
        // depend on who uses it.
        inner.Parts.clear();
        RunScript(Load(*file), std::move(inner));
    }

    void Import(const Line& line, Scope scope) {
        const std::vector<float> height = line.Numbers("import", 0, 1);
        const FurnitureOrder order{line.Name("import"), height.empty() ? 0 : height[0],
                                   static_cast<std::size_t>(line.Number("triangles", UsualImportTriangles))};
        const std::optional<Vec3> mainTint = std::exchange(scope.Look.Tint, std::nullopt);
        for (FurniturePart& part : ImportFurniture(order)) {
            // The colour in force goes to the first part in place of that part's own; a part that
            // follows a tinted one keeps its own.
            scope.Look.Tint = !scope.Look.Tint && mainTint ? *mainTint : part.Tint;
            AddPiece(std::move(part.Shape), scope, true);
        }
    }

    void AddShape(const Line& line, Scope& scope) {
        LineShape made = ShapeOf(line, scope.Look.Detail);
        scope.Frame *= made.Frame;
        if (line.Has("on")) {
            // How far the shape reaches below its origin. Something 2 high and centred on height 1
            // has its bottom at 0, so it is raised by 1 and rests at 1.
            const float sunk = scope.Frame[3].y - BoundsOf(Transformed(made.Shape, scope.Frame)).Min.y;
            scope.Frame = Translation({0, sunk, 0}) * scope.Frame;
        }
        // A card keeps its coordinates from 0 to 1, so that it shows the whole picture once.
        AddPiece(std::move(made.Shape), scope, line.Command() != "card");
    }

    void AddPiece(Mesh shape, const Scope& scope, bool isTiled) {
        const Style& look = scope.Look;
        const Vec3 tint = look.Tint.value_or(look.Material->Tint) * look.Shade;
        // Like parts would otherwise all show the same spot of the texture.
        const int seed = _draft.Pieces.size();
        const Vec2 shift = look.Material->IsPatterned ? Vec2(0) : Vec2(Hash01(seed, 0), Hash01(seed, 1));
        shape = Transformed(std::move(shape), scope.Frame);
        for (Vertex& vertex : shape.Vertices) {
            if (isTiled) vertex.Uv = vertex.Uv / (look.Material->TileSize * look.Grain) + shift;
            // Measured after the move into the prop's space. Dirt of 0.3 doubles to 0.6 at the
            // ground, is 0.45 at 0.75 m and is back to 0.3 at 1.5 m.
            const float splash = _draft.IsGrounded ? engine::InverseLerp(SplashHeight, 0, vertex.Position.y) : 0;
            vertex.Tint = {ToByte(tint.r), ToByte(tint.g), ToByte(tint.b), 255};
            // The shape says where it wears and the look how much: a full 255 at a wear of 0.7 is
            // stored as 0.7 of the range.
            vertex.Surface = {LayerOf(*look.Material), ToByte(vertex.Surface[surface::Wear] / 255.0f * look.Wear),
                              ToByte(look.Dirt * (1 + splash)), ToByte(look.Glow)};
        }
        _draft.Pieces.push_back({std::move(shape), scope.Node, look.Material, look.CastsShadow});
    }

    void AddCollider(const Line& line, const Scope& scope, std::span<const Draft::Piece> pieces) {
        if (pieces.empty()) throw std::runtime_error("a collider needs a shape to fit");
        engine::ColliderData collider{.Node = scope.Node, .IsTrigger = line.Has("trigger")};
        const Quat nodeRotation = glm::quat_cast(_draft.MatrixOf(scope.Node));
        // Simple colliders lie along their node's axes, so a shape turned against its node gets a
        // node of its own to fit closely. A tag needs one too, except on a `node` line, whose node
        // already carries it.
        const bool isTurned = engine::Angle(nodeRotation, glm::quat_cast(RigidPartOf(scope.Frame))) > 0.1f;
        if (isTurned || (line.Has("tag") && line.Command() != "node"))
            collider.Node = AddNode("Collider", line.Name("tag"), scope.Node, scope.Frame);

        Mesh mesh;
        for (const Draft::Piece& piece : pieces) Append(mesh, piece.Shape);
        // The pieces are in the prop's space, but a collider is measured in that of its node, so
        // the node must be settled first.
        mesh = Transformed(std::move(mesh), glm::inverse(_draft.MatrixOf(collider.Node)));
        if (line.Has("exact")) {
            collider.Shape = ColliderShape::Mesh;
            for (const Vertex& vertex : mesh.Vertices) collider.Vertices.push_back(vertex.Position);
            collider.Indices = mesh.Indices;
        } else {
            if (line.Command() == "sphere") collider.Shape = ColliderShape::Sphere;
            if (line.Command() == "capsule") collider.Shape = ColliderShape::Capsule;
            collider.Center = BoundsOf(mesh).Center();
            collider.Size = BoundsOf(mesh).Size();
            collider.Radius = std::max(collider.Size.x, collider.Size.z) / 2;
            collider.Height = collider.Size.y;
        }
        _draft.Model.Colliders.push_back(std::move(collider));
    }

    Draft _draft;
    std::map<fs::path, Script> _scripts;
    engine::RandomSource _random;
};

// Looks at words, not at what would run, so a `use` counts even if its `if` would drop it. A name
// with no file may be a part and is passed over here; running the recipe reports it if it is
// neither.
void CollectInputs(const Script& script, const fs::path& file, std::set<fs::path>& inputs) {
    for (const Statement& statement : script) {
        CollectInputs(statement.Block, file, inputs);
        for (std::size_t index = 1; index < statement.Words.size(); ++index) {
            const std::string& keyword = statement.Words[index - 1];
            if (keyword == "import") inputs.insert(FurnitureFolder);
            if (keyword == "text") inputs.insert(LetteringFont);
            if (keyword != "use") continue;
            const std::optional<fs::path> used = FindRecipe(statement.Words[index], file);
            // Following a recipe only when it is new to the set also ends the walk when recipes
            // use each other.
            if (used && inputs.insert(*used).second)
                CollectInputs(ParseScript(ReadInput(*used), used->string()), *used, inputs);
        }
    }
}

} // namespace

Draft RunRecipe(const fs::path& file) { return Interpreter().Run(file); }

std::vector<fs::path> InputsOfRecipe(const fs::path& file) {
    std::set<fs::path> inputs{file, "tools/bake/kit", "tools/bake/props", "tools/bake/surfaces/surfaces.cpp"};
    CollectInputs(ParseScript(ReadInput(file), file.string()), file, inputs);
    return {inputs.begin(), inputs.end()};
}

} // namespace bake
