/*
 * Turns a command line into a Request, photographs models in a Studio and saves the pictures as
 * one sheet. Run picks the way of shooting for each model: strips of clips, symptoms, pieces worn
 * one at a time, a view for each model, or the whole row once all models stand. These ways append
 * to the same list of pictures, whose order is the order on the sheet. They also share one stage,
 * so the ways that go model by model destroy what they have shot and step the world before the
 * next model comes.
 */
#include "engine/animation/animator.h"
#include "engine/animation/controller.h"
#include "engine/render/add_model.h"
#include "engine/render/decal.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "viewer/studio.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

using namespace engine;

namespace {

// Holds what the command line asks for; the defaults stand for options left out. An empty
// SunAzimuth keeps the studio's own sun, and a Grid of 0 lets Columns set the width of the sheet.
struct Request {
    std::vector<std::string> Models;
    std::vector<std::string> Clips;
    std::string File = "view.png";
    viewer::StudioOptions Studio;
    viewer::Shot Shot;
    std::optional<float> SunAzimuth;
    int Orbit = 1;
    int Columns = 4;
    int Grid = 0;
    std::string LookAt;
    std::vector<std::string> Marks;
    std::vector<std::string> Wear;
    bool IsEachWornApart = false;
    std::vector<std::string> Looks;
    int TimedFrames = 0;
    bool IsSheet = false;
    bool IsInPlace = false;
    bool IsStatic = false;
};

// The callback keeps a reference to `point`, which must therefore live until parsing is over. The
// optional stays empty unless the option is given, so a missing point can be told from 0,0,0.
void AddPointOption(CLI::App& command, const std::string& name, std::optional<Vec3>& point, const std::string& help) {
    const auto take = [&point](const std::array<float, 3>& given) { point = Vec3(given[0], given[1], given[2]); };
    command.add_option_function<std::array<float, 3>>(name, take, help)->delimiter(',');
}

// Binds the options to the fields of `request` by reference. They are written during parsing,
// after this has returned, so the Request must outlive the parse.
void Describe(CLI::App& command, Request& request) {
    const auto takeSize = [&](const std::array<int, 2>& size) { request.Studio.Size = {size[0], size[1]}; };
    command.add_option("MODEL", request.Models, "Baked models, such as props/barrel; they stand in a row");
    command.add_option("--clips", request.Clips, "A row of views through each of these clips, such as horde/attack")
        ->delimiter(',');
    command.add_option("--out", request.File, "The picture to write");
    command.add_option_function<std::array<int, 2>>("--size", takeSize, "WxH of each view")->delimiter('x');
    command.add_option("--quality", request.Studio.Quality, "0 to 2");
    command.add_option("--yaw", request.Shot.Yaw, "Degrees round the subject; 0 faces its front");
    command.add_option("--pitch", request.Shot.Pitch, "Degrees above it");
    command.add_option("--distance", request.Shot.Distance, "Metres from the target");
    command.add_option("--fov", request.Shot.FieldOfView, "The vertical field of view");
    AddPointOption(command, "--target", request.Shot.Target, "X,Y,Z to look at");
    AddPointOption(command, "--eye", request.Shot.Eye, "X,Y,Z to look from");
    command.add_option("--sun", request.SunAzimuth, "The yaw at which the sun stands; 0 lights a model's front");
    command.add_option("--orbit", request.Orbit, "This many views all round")->check(CLI::PositiveNumber);
    command.add_option("--columns", request.Columns, "Views to a row")->check(CLI::PositiveNumber);
    command.add_option("--grid", request.Grid, "Pictures to a row of the whole sheet, if not --columns");
    command.add_option("--look-at", request.LookAt,
                       "A node of each model to aim at, such as head; --target then offsets it");
    command
        .add_option("--marks", request.Marks,
                    "For each model, a view from half a metre of each of these symptom marks, such as Danger_Bite, "
                    "at its first point; Danger_Bite:2 takes its point 2")
        ->delimiter(',');
    command
        .add_option("--looks", request.Looks,
                    "Likewise of each of these sick looks of the skin or eyes, such as skin_pale or eyes_red")
        ->delimiter(',');
    command
        .add_option("--wear", request.Wear,
                    "MODEL@NODE: put these models on each model's node, such as props/clothes/hat_cap@Hat Spawn "
                    "Point; a hat presses the hair down")
        ->delimiter(',');
    command.add_flag("--each-worn", request.IsEachWornApart,
                     "With --sheet, a view of its own for each piece of --wear");
    command.add_option("--time", request.TimedFrames, "Draw the last view this often, and print the median time");
    command.add_flag("--sheet", request.IsSheet, "A view of its own for each model");
    command.add_flag("--in-place", request.IsInPlace, "Leave every model at the origin");
    command.add_flag("--static", request.IsStatic, "Draw the models as static scenery");
    // The leading ! makes the flag store false, so the floor stays unless this is given.
    command.add_flag("!--no-ground", request.Studio.HasGround, "Leave out the floor");
    command.add_flag("--transparent", request.Studio.IsTransparent, "Leave out the floor and the sky");
}

// Needs at least one frame, which Run checks before the call; with none, the reads from `times`
// would be out of bounds.
void PrintMedianTime(Renderer& renderer, int frames) {
    std::vector<double> times;
    for (int frame = 0; frame < frames; ++frame) {
        renderer.Draw();
        times.push_back(renderer.DrawSeconds());
    }
    std::ranges::sort(times);
    // For an even number of frames this takes the upper of the two middle times: of 4 sorted
    // times, the third.
    fmt::print("{:.1f} ms a frame, {:.1f} at best\n", times[times.size() / 2] * 1000, times.front() * 1000);
}

/// Dresses a person in these pieces; returns what was put on.
std::vector<Handle<Object>> PutOn(const std::vector<std::string>& pieces, Object& body) {
    std::vector<Handle<Object>> worn;
    for (const std::string& piece : pieces) {
        // The first @ splits the piece: props/clothes/hat_cap@Hat Spawn Point gives the model
        // props/clothes/hat_cap and the node Hat Spawn Point. Without an @ it throws, and the
        // pieces before it stay on.
        const auto at = piece.find('@');
        if (at == std::string::npos) throw FatalError("--wear takes MODEL@NODE, not " + piece);
        const std::string node = piece.substr(at + 1);
        Object& holder = body.Require(node).AddChild("Worn");
        AddModelLook(holder, piece.substr(0, at));
        worn.emplace_back(holder);
        // Only a hat changes the body itself; TakeOff sets the same weight back to 0.
        if (node != "Hat Spawn Point") continue;
        for (const Handle<MeshRenderer>& renderer : body.GetAllInChildren<MeshRenderer>())
            renderer->SetBlendShapeWeight(renderer->FindBlendShape("UnderHat"), 100);
    }
    return worn;
}

// Undoes PutOn. Pieces that are already gone are skipped, and the hair is raised whether or not a
// hat was among them. Run steps the world afterwards, before it dresses the model again.
void TakeOff(std::vector<Handle<Object>>& worn, Object& body) {
    for (Handle<Object>& piece : worn)
        if (piece) piece->Destroy();
    worn.clear();
    for (const Handle<MeshRenderer>& renderer : body.GetAllInChildren<MeshRenderer>())
        renderer->SetBlendShapeWeight(renderer->FindBlendShape("UnderHat"), 0);
}

/// The request's shot, aimed at the named node of `subject` if it asks for one.
viewer::Shot AimAt(const Request& request, Object& subject) {
    viewer::Shot shot = request.Shot;
    if (request.LookAt.empty()) return shot;
    // Here --target is an offset from the node, added without turning it by the node's rotation;
    // left out, it counts as zero.
    shot.Target = subject.Require(request.LookAt).Position() + request.Shot.Target.value_or(Vec3(0));
    return shot;
}

/// A row for each clip, evenly through it. The camera holds still, so that a sliding foot shows.
void ShootStrips(viewer::Studio& studio, const Request& request, const std::string& model,
                 std::vector<Picture>& views) {
    constexpr float Headroom = 1.2f;
    for (const std::string& name : request.Clips) {
        Object& body = studio.AddInRow(model);
        // AddInRow may have moved the model aside; the framing below expects it at the origin,
        // since it aims at x and z of 0.
        body.SetLocalPosition({});
        PutOn(request.Wear, body);
        // Measured after dressing, so that a hat counts, and before the clip moves anything, so
        // that the framing does not depend on the motion.
        const float height = DrawnBounds(body).Max.y * Headroom;
        viewer::Shot shot = request.Shot;
        shot.Target = shot.Target.value_or(Vec3(0, 0.45f * height, 0));
        // Half the height over the tangent of half the field of view just fits the height. A body
        // 1.8 m tall gives a height of 2.16, a target 0.97 m up and, at 35 degrees, a distance of
        // about 3.4 m.
        shot.Distance = shot.Distance.value_or(height / 2 / std::tan(glm::radians(shot.FieldOfView / 2)));

        const ClipData& clip = LoadClip(name);
        // An empty node stands in for what the clip moves beside the model, such as the guard's rifle.
        for (const TrackData& track : clip.Tracks)
            if (!body.Find(track.Target)) body.AddChild(track.Target);
        Animator& animator = body.Add<Animator>(name);
        // A looping clip ends where it starts, so its end is not shown twice: 4 columns of a 1 s
        // clip show 0, 0.25, 0.5 and 0.75 s. Any other clip is shown to its end: 0, 0.33, 0.67 and
        // 1 s. The max avoids dividing by zero when there is one column.
        const int steps = clip.IsLooping ? request.Columns : std::max(request.Columns - 1, 1);
        for (int view = 0; view < request.Columns; ++view) {
            // The first view advances by 0, which poses the body at the start of the clip; later
            // views each add one step to the time reached before.
            animator.Advance(view == 0 ? 0 : clip.Length / static_cast<float>(steps));
            // With --look-at the shot is worked out anew for each view, so the camera follows the
            // node, and the target and distance computed above are not used.
            views.push_back(studio.Shoot(request.LookAt.empty() ? shot : AimAt(request, body)));
        }
        body.Destroy();
        studio.GetWorld().Step(0);
    }
}

/// A look from half a metre at a node whose +Z runs into the body, as a player sees a symptom.
viewer::Shot FacingPoint(Object& point) {
    // For a point at (0, 1.6, 0.1) whose +Z runs towards -Z of the world, the eye is at (0, 1.65,
    // 0.6). With both ends given, the yaw, pitch and distance of the command line have no effect
    // here.
    const Vec3 inward = point.Rotation() * axis::Forward;
    return {.Target = point.Position(), .Eye = point.Position() - inward * 0.5f + Vec3(0, 0.05f, 0)};
}

/// Every mark projected from its first point or the one asked for, then every look on the skin or the eyes, each on its
/// own.
void ShootSymptoms(viewer::Studio& studio, const Request& request, const std::string& model,
                   std::vector<Picture>& views) {
    Object& body = studio.AddInRow(model);
    body.SetLocalPosition({});
    studio.GetWorld().Step(0);
    for (const std::string& wanted : request.Marks) {
        const std::size_t colon = wanted.find(':');
        const std::string kind = wanted.substr(0, colon);
        // Danger_Bite:2 leads to the node "Symptom Danger_Bite 2", and plain Danger_Bite to
        // "Symptom Danger_Bite 0". The number stays text, as it only goes into the node's name.
        // The texture depends on the kind alone.
        const std::string number = colon == std::string::npos ? "0" : wanted.substr(colon + 1);
        Object& point = body.Require(fmt::format("Symptom {} {}", kind, number));
        Object& mark = point.AddChild("Mark");
        mark.Add<Decal>(Texture::Load("symptoms/" + kind), Vec3(0.07f, 0.07f, 0.08f));
        studio.GetWorld().Step(0);
        views.push_back(studio.Shoot(FacingPoint(point)));
        // Removed before the next mark is added, so that each picture shows a single one.
        mark.Destroy();
        studio.GetWorld().Step(0);
    }
    for (const std::string& look : request.Looks) {
        // The prefix decides both which materials take the texture and which point the camera
        // faces: eyes_red goes on the "eye" shader, and any name without the prefix, such as
        // skin_pale, on the "skin" shader.
        const bool isEye = look.starts_with("eyes");
        for (const Handle<MeshRenderer>& renderer : body.GetAllInChildren<MeshRenderer>())
            if (renderer->SharedMaterial()->Shader == (isEye ? "eye" : "skin"))
                renderer->OwnMaterial().SetTexture("_SecondTex", Texture::Load("people/looks/" + look));
        const std::string point = isEye ? "Symptom Suspicious_YellowEyes 0" : "Symptom Suspicious_LightSkin 0";
        views.push_back(studio.Shoot(FacingPoint(body.Require(point))));
        // The next look of the same sort would replace the texture, but one of the other sort
        // would not, so a red eye would still show in the following picture of the skin.
        for (const Handle<MeshRenderer>& renderer : body.GetAllInChildren<MeshRenderer>())
            if (renderer->SharedMaterial()->Shader == (isEye ? "eye" : "skin"))
                renderer->OwnMaterial().SetTexture("_SecondTex", nullptr);
    }
    body.Destroy();
    studio.GetWorld().Step(0);
}

void Run(const Request& request) {
    viewer::Studio studio(request.Studio);
    Renderer& renderer = World::Get<Renderer>();
    // Has to come after the Studio is built, as its constructor sets a sun of its own.
    if (request.SunAzimuth) renderer.Air.SunAzimuth = *request.SunAzimuth;
    std::vector<Picture> views;
    const auto shootAllRound = [&](Object* subject) {
        // Repeated for each subject, because the stage holds different objects by then.
        if (request.IsStatic) MarkStatic(studio.Stage());
        viewer::Shot shot = subject ? AimAt(request, *subject) : request.Shot;
        // An Orbit of 4 from a yaw of 30 shoots at 30, 120, 210 and 300 degrees. The shot is a
        // copy, so the next subject starts from the requested yaw again.
        for (int view = 0; view < request.Orbit; ++view, shot.Yaw += 360.0f / request.Orbit)
            views.push_back(studio.Shoot(shot));
    };
    for (const std::string& model : request.Models) {
        // Clips win over marks and looks, and these win over --sheet: the first way that applies
        // handles the model alone.
        if (!request.Clips.empty()) {
            ShootStrips(studio, request, model, views);
            continue;
        }
        if (!request.Marks.empty() || !request.Looks.empty()) {
            ShootSymptoms(studio, request, model, views);
            continue;
        }
        Object& object = studio.AddInRow(model);
        if (request.IsInPlace) object.SetLocalPosition({});
        if (request.IsSheet && request.IsEachWornApart) {
            for (const std::string& piece : request.Wear) {
                // One piece is put on, shot all round and taken off before the next, so no picture
                // shows two of them.
                std::vector<Handle<Object>> worn = PutOn({piece}, object);
                studio.GetWorld().Step(0);
                shootAllRound(&object);
                TakeOff(worn, object);
                studio.GetWorld().Step(0);
            }
            object.Destroy();
            studio.GetWorld().Step(0);
            continue;
        }
        PutOn(request.Wear, object);
        // Without --sheet the model stays on the stage, where AddInRow sets the next one beside
        // it.
        if (!request.IsSheet) continue;
        shootAllRound(&object);
        object.Destroy();
        studio.GetWorld().Step(0);
    }
    // Reached without views when the models were left standing in a row, which is now shot as a
    // whole. Orbit is checked to be positive, so at least one picture is added, and ContactSheet
    // needs one.
    if (views.empty()) shootAllRound(nullptr);
    if (request.TimedFrames > 0) PrintMedianTime(renderer, request.TimedFrames);
    fmt::print("{} draw calls, {} triangles\n", renderer.Stats().DrawCalls, renderer.Stats().Triangles);
    // By default each clip's strip fills exactly one row, as both are Columns wide; --grid 8 with
    // 4 columns sets two strips side by side.
    if (!viewer::ContactSheet(views, request.Grid > 0 ? request.Grid : request.Columns).SavePng(request.File))
        throw FatalError("cannot write " + request.File);
}

} // namespace

int main(int argc, char** argv) {
    Request request;
    CLI::App command("Takes pictures of baked models in the game's light. It needs no display.");
    Describe(command, request);
    // On a parse error or --help this macro returns from main with the parser's exit code, so Run
    // is not reached.
    CLI11_PARSE(command, argc, argv);
    try {
        Run(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "sequora-view: {}\n", error.what());
        return 1;
    }
}
