/*
 * Turns the scene into the draw lists of one picture. With a main camera, batch sources add their
 * batches, lights are picked and shadow maps planned, and then come its view and those of the
 * overlay cameras. The steps within a view must keep their order: occlusion and the choice of fine
 * figures decide what the mesh pass lists, and decals look up the solid meshes that it listed. The
 * lists point into the frame's batches, which must therefore stay in place while the frame is in
 * use.
 */
#include "engine/render/frame_planner.h"

#include "engine/render/batch_source.h"
#include "engine/render/camera.h"
#include "engine/render/decal.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/occluder.h"

#include "engine/render/outline.h"
#include <unordered_set>

namespace engine {
namespace {

/// A thing is too small to draw once it is this many times its own size away.
constexpr float VanishingRatio = 250;

// Distance and Patch keep their defaults: See fills in the distance, and shadow casters go
// without.
MeshDraw DrawOf(MeshRenderer& renderer, int level) {
    return {renderer.MeshAt(level), renderer.SharedMaterial().get(), renderer.Owner().Matrix(),
            renderer.GetSkin().get(), renderer.IsStatic() ? &renderer : nullptr};
}

/// Plans what one camera sees.
class ViewPlanner {
public:
    ViewPlanner(const Frame& frame, const Camera& camera) : _frame(frame), _camera(camera) {
        // The cast comes before the division, so that 1280 by 720 gives 1.78 and not 1.
        const float aspect = static_cast<float>(frame.Size.x) / frame.Size.y;
        _view = {camera.Projection(aspect) * camera.WorldToView(), camera.Owner().Position(), camera.IsOverlay};
        _frustum = Frustum::Of(_view.WorldToClip);
    }

    FrameView Plan() && {
        FindHidden();
        PickFineFigures();
        AddMeshes();
        AddDecals();
        AddOutlines();
        AddBatches();
        // Sorts by queue, then farthest first, then by Order: distances of 5 and 9 compare as -5
        // and -9, so the 9 is drawn first. Full ties keep the order in which they were added.
        std::ranges::stable_sort(_view.Blended, {}, [](const BlendedDraw& draw) {
            return std::tuple(draw.Queue, -draw.Distance, draw.Order);
        });
        return std::move(_view);
    }

private:
    // A mesh in view that decals may cover. It holds an index into Solid, since a pointer would
    // dangle when that vector grows.
    struct Receiver {
        const MeshRenderer* Renderer;
        BoundingBox Bounds;
        std::size_t SolidIndex;
    };

    bool IsInView(const MeshRenderer& renderer) const {
        return _camera.Mask.Has(renderer.Owner().GetLayer()) && _frustum.Touches(renderer.Bounds());
    }

    // With a DetailRange of 2, bounds 40 away count as 20 away, so that coarser levels and
    // vanishing both come later.
    float DetailDistance(const MeshRenderer& renderer) const {
        return renderer.Bounds().DistanceTo(_view.Eye) / _frame.Quality.DetailRange;
    }

    /// What moves and stands wholly behind an occluder that the camera draws. Each frame looks afresh, so that a
    /// figure that steps out is drawn on the frame it shows; the level's own meshes stay, being drawn as one.
    void FindHidden() {
        if (_camera.IsOverlay) return;
        std::vector<const Occluder*> occluders;
        for (const Occluder* occluder : Occluder::All())
            if (_camera.Mask.Has(occluder->Owner().GetLayer())) occluders.push_back(occluder);
        if (occluders.empty()) return;
        const Occluder* last = nullptr;
        for (MeshRenderer* renderer : MeshRenderer::All()) {
            // A renderer that is skipped here is not in _hidden either, so later steps must still
            // test whether it is in view.
            if (renderer->IsStatic() || !IsInView(*renderer)) continue;
            const BoundingBox& bounds = renderer->Bounds();
            // The pieces of one figure mostly hide behind the same wall.
            if (last && last->Hides(_view.Eye, bounds)) {
                _hidden.insert(renderer);
                continue;
            }
            const auto hider = std::ranges::find_if(
                occluders, [&](const Occluder* occluder) { return occluder->Hides(_view.Eye, bounds); });
            if (hider == occluders.end()) continue;
            last = *hider;
            _hidden.insert(renderer);
        }
    }

    bool IsHidden(const MeshRenderer& renderer) const { return _hidden.contains(&renderer); }

    /// A figure's finest level costs as much as a few of the next, which looks the same but for the finest shape of
    /// a face: only the nearest few draw it, however many stand round the eye.
    void PickFineFigures() {
        std::vector<std::pair<float, const Skin*>> near;
        for (MeshRenderer* renderer : MeshRenderer::All()) {
            const Skin* skin = renderer->GetSkin().get();
            if (!skin || !IsInView(*renderer) || IsHidden(*renderer)) continue;
            const float distance = DetailDistance(*renderer);
            if (renderer->LevelAt(distance) == 0) near.emplace_back(distance, skin);
        }
        // Nearest first. A skin may be listed once for each of its renderers, and the nearest of
        // them sets its rank.
        std::ranges::sort(near);
        for (const auto& [distance, skin] : near) {
            // Skins are counted, not renderers. With a limit of 2 and skins A, A, B, C by
            // distance, A and B are picked and C falls to level 1. A limit of 0 picks none.
            if (std::ssize(_fineFigures) >= _frame.Quality.FineFigures) break;
            if (std::ranges::find(_fineFigures, skin) == _fineFigures.end()) _fineFigures.push_back(skin);
        }
    }

    // Moves a figure that was not picked from level 0 to 1. One with a single level keeps 0,
    // because 1 would equal its LevelCount, which See takes as nothing to draw.
    int LevelOf(const MeshRenderer& renderer, float distance) const {
        const int level = renderer.LevelAt(distance);
        const Skin* skin = renderer.GetSkin().get();
        if (level != 0 || !skin || renderer.LevelCount() < 2) return level;
        return std::ranges::find(_fineFigures, skin) == _fineFigures.end() ? 1 : 0;
    }

    std::optional<MeshDraw> See(MeshRenderer& renderer) const {
        if (!IsInView(renderer)) return std::nullopt;
        const BoundingBox& bounds = renderer.Bounds();
        const float nearest = DetailDistance(renderer);
        const float size = Length(bounds.Size());
        const int level = LevelOf(renderer, nearest);
        // A level equal to the count means that there is none left for this distance. Bounds 2
        // across also vanish once the scaled distance passes 500.
        if (level == renderer.LevelCount() || nearest > size * VanishingRatio) return std::nullopt;
        MeshDraw draw = DrawOf(renderer, level);
        if (draw.Geometry->Data().Indices.empty()) return std::nullopt;
        // By the far side, so that the ground comes after what stands on it.
        draw.Distance = Distance(bounds.Center(), _view.Eye) + size / 2;
        return draw;
    }

    void AddMeshes() {
        for (MeshRenderer* renderer : MeshRenderer::All()) {
            if (IsHidden(*renderer)) continue;
            std::optional<MeshDraw> draw = See(*renderer);
            if (!draw) continue;
            // Meshes from queue::Decal on are sorted with the other blended draws, by the distance
            // to their centre and not to the far side that See works out.
            if (draw->Look->Queue >= queue::Decal) {
                draw->StaticOwner = nullptr;
                _view.Blended.push_back({*draw, draw->Look->Queue, Distance(renderer->Bounds().Center(), _view.Eye)});
                continue;
            }
            // The size of Solid before the push below is the index that this mesh is about to get,
            // so the receiver has to be recorded first.
            if (renderer->ReceivesDecals && draw->Look->Blend == BlendMode::Opaque)
                _receivers.push_back({renderer, renderer->Bounds(), _view.Solid.size()});
            _view.Solid.push_back(std::move(*draw));
        }
    }

    void AddDecals() {
        for (Decal* decal : Decal::All()) {
            const BoundingBox bounds = decal->Bounds();
            if (!_frustum.Touches(bounds)) continue;
            // Decals vanish four times sooner than meshes: one 2 across goes beyond 125.
            // DetailRange has no say here.
            if (bounds.DistanceTo(_view.Eye) > Length(bounds.Size()) * VanishingRatio / 4) continue;
            // A decal that belongs to a figure covers only skinned meshes, and any other decal
            // only those without a skin, so a mark on the ground does not climb the legs of a
            // figure standing in it.
            const bool isOnFigure = IsOnFigure(*decal, bounds);
            for (const Receiver& receiver : _receivers) {
                const MeshDraw& surface = _view.Solid[receiver.SolidIndex];
                if (!receiver.Bounds.Overlaps(bounds) || isOnFigure != (surface.Bones != nullptr)) continue;
                // Taking the far clip as its distance puts a decal before anything nearer in the
                // same queue. Decals of one queue keep the order of these loops.
                if (std::optional<MeshDraw> draw = decal->Cover(*receiver.Renderer, surface))
                    _view.Blended.push_back({std::move(*draw), decal->RenderQueue(), _camera.FarClip});
            }
        }
    }

    // Looks at the receivers of this view alone, so it has an answer only after AddMeshes.
    // Touching a figure is not enough: its skin must also have a matrix for the decal's owner.
    bool IsOnFigure(const Decal& decal, const BoundingBox& bounds) const {
        return std::ranges::any_of(_receivers, [&](const Receiver& receiver) {
            const Skin* skin = _view.Solid[receiver.SolidIndex].Bones;
            return skin && receiver.Bounds.Overlaps(bounds) && skin->MatrixAt(decal.Owner());
        });
    }

    void AddOutlines() {
        for (const Outline* outline : Outline::All()) {
            if (!outline->IsShown()) continue;
            for (const Handle<MeshRenderer>& renderer : outline->Owner().GetAllInChildren<MeshRenderer>()) {
                if (!renderer->IsRunning() || renderer->SharedMaterial()->Blend != BlendMode::Opaque) continue;
                // See does not ask about occluders, so a renderer that FindHidden dropped from the
                // meshes still gets its outline.
                if (std::optional<MeshDraw> draw = See(*renderer))
                    _view.Outlines.push_back({std::move(*draw), outline->Tint, outline->Width});
            }
        }
    }

    void AddBatches() {
        for (const Batch& batch : _frame.Batches) {
            if (!batch.InWorld || !_camera.Mask.Has(batch.InWorld->OnLayer)) continue;
            BoundingBox bounds;
            for (const BatchVertex& vertex : batch.Vertices) bounds.Include(vertex.Position);
            // The vertices are in the batch's own space, so their box goes through its matrix
            // before it meets the frustum.
            if (!_frustum.Touches(bounds.Transformed(batch.InWorld->Matrix))) continue;
            // Without a sort point, the matrix's fourth column, its translation, stands for the
            // batch's place.
            const float distance = Distance(batch.InWorld->SortPoint.value_or(batch.InWorld->Matrix[3]), _view.Eye);
            _view.Blended.push_back(
                {&batch, batch.Look ? batch.Look->Queue : queue::Transparent, distance, batch.Order});
        }
    }

    const Frame& _frame;
    const Camera& _camera;
    FrameView _view;
    Frustum _frustum;
    std::vector<Receiver> _receivers;
    std::unordered_set<const MeshRenderer*> _hidden;
    /// The figures that may draw their finest level.
    std::vector<const Skin*> _fineFigures;
};

// Chosen for the main camera, and shared by the overlay views, since a frame has one list of
// lights.
std::vector<FrameLight> PickLights(const Camera& camera, int count) {
    const Frustum frustum = camera.GetFrustum();
    std::vector<FrameLight> lights;
    for (const Light* light : Light::All()) {
        const Vec3 position = light->Owner().Position();
        if (light->Intensity() <= 0 || light->Range <= 0) continue;
        if (!frustum.Touches(BoundingBox{position, position}.Padded(light->Range))) continue;
        lights.push_back(
            {position, light->Owner().Forward(), light->Tint, light->Intensity(), light->Range, light->SpotAngle});
    }
    // Strong, wide and near lights come first. Intensity 2 and Range 10 at a distance of 3 score
    // 20 / 10 = 2, while at the camera they score 20; the added 1 keeps that case from dividing by
    // zero.
    std::ranges::stable_sort(lights, std::greater{}, [&](const FrameLight& light) {
        return light.Intensity * light.Range / (1 + SqrDistance(light.Position, camera.Owner().Position()));
    });
    if (std::ssize(lights) > count) lights.resize(count);
    return lights;
}

/// A shadow needs less detail than what casts it: a figure takes its coarsest level, anything else its second.
std::optional<int> ShadowLevel(MeshRenderer& renderer) {
    const int coarsest = renderer.LevelCount() - 1;
    // Of three levels, a figure takes 2 and anything else 1; of one level, both take 0. With no
    // levels this is -1, which is caught before MeshAt is asked.
    const int level = renderer.GetSkin() ? coarsest : std::min(1, coarsest);
    if (level < 0 || renderer.MeshAt(level)->Data().Indices.empty()) return std::nullopt;
    return level;
}

// The multiplication after each exclusive or makes the order of the values count. Overflow wraps
// round, as the type is unsigned.
void Mix(std::size_t& hash, std::size_t value) { hash = (hash ^ value) * 1099511628211u; }

std::size_t SignatureOf(const ShadowView& view) {
    auto hash = static_cast<std::size_t>(view.Resolution);
    const auto mixMatrix = [&](const Mat4& matrix) {
        // Hashing the raw bytes makes the smallest change count, even 0 against -0, which are
        // equal as numbers. The cost is at most a map redrawn without need.
        Mix(hash, std::hash<std::string_view>{}({reinterpret_cast<const char*>(&matrix), sizeof matrix}));
    };
    mixMatrix(view.WorldToClip);
    for (const MeshDraw& caster : view.Casters) {
        Mix(hash, std::hash<MeshRef>{}(caster.Geometry));
        mixMatrix(caster.Matrix);
    }
    return hash;
}

} // namespace

void FramePlanner::Plan(Frame& frame) {
    if (const Camera* main = Camera::Main()) {
        // Sources run before any view is planned, since the views and ScreenBatches keep pointers
        // to the elements of Batches.
        for (const BatchSource* source : BatchSource::All()) source->AddBatches(frame.Batches, main->Owner());
        frame.Lights = PickLights(*main, frame.Quality.Lights);
        PlanShadows(frame, *main);
        frame.Views.push_back(ViewPlanner(frame, *main).Plan());
        for (const Camera* camera : Camera::All())
            if (camera->IsOverlay) frame.Views.push_back(ViewPlanner(frame, *camera).Plan());
    }
    // Done without a main camera too, so that the canvas still reaches the screen.
    for (const Batch& batch : frame.Batches)
        if (!batch.InWorld) frame.ScreenBatches.push_back(&batch);
    std::ranges::stable_sort(frame.ScreenBatches, {}, &Batch::Order);
}

void FramePlanner::PlanShadows(Frame& frame, const Camera& camera) {
    const QualityLevel& quality = frame.Quality;
    const Vec3 eye = camera.Owner().Position();
    // With a Range of 80, the centre stays until the eye is more than 20 away, then jumps to it.
    // In between, the matrix depends on the sun alone, so the signature can stay the same.
    if (!_staticShadowCenter || Distance(*_staticShadowCenter, eye) > quality.StaticShadows.Range / 4)
        _staticShadowCenter = eye;
    // The map spans its Range to both sides of the centre. With 40, moving the centre up to 20
    // ahead puts more of it in front of the camera and still keeps some behind.
    const Vec3 ahead = eye + Flat(camera.Owner().Forward()) * (quality.MovingShadows.Range / 2);
    const Vec3 towardsSun = frame.Air.TowardsSun();
    ShadowView still = ShadowView::Around(*_staticShadowCenter, towardsSun, quality.StaticShadows);
    ShadowView moving = ShadowView::Around(ahead, towardsSun, quality.MovingShadows);

    const Frustum stillFrustum = Frustum::Of(still.WorldToClip);
    const Frustum movingFrustum = Frustum::Of(moving.WorldToClip);
    const Frustum seen = camera.GetFrustum();
    const auto shadesView = [&](BoundingBox bounds) {
        // As far as the shadow reaches on ground at height 0.
        const Vec3 fall = towardsSun * (std::max(bounds.Max.y, bounds.Size().y) / towardsSun.y);
        bounds.Include({bounds.Min - fall, bounds.Max - fall});
        return seen.Touches(bounds);
    };
    for (MeshRenderer* renderer : MeshRenderer::All()) {
        if (!renderer->CastsShadow || !renderer->SharedMaterial()->IsSolid()) continue;
        if (!camera.Mask.Has(renderer->Owner().GetLayer())) continue;
        const BoundingBox& bounds = renderer->Bounds();
        const bool isStatic = renderer->IsStatic();
        ShadowView& view = isStatic ? still : moving;
        // Skips what is under six texels of its map across: at 0.05 a texel, anything smaller than
        // 0.3.
        if (Length(bounds.Size()) < view.TexelMetres * 6) continue;
        // Still casters are not tested against the camera's view, or turning the camera would
        // change the list, and with it the signature. Moving ones must also throw their shadow
        // into view, even if they stand outside it.
        if (isStatic ? !stillFrustum.Touches(bounds) : !movingFrustum.Touches(bounds) || !shadesView(bounds)) continue;
        if (const std::optional<int> level = ShadowLevel(*renderer)) view.Casters.push_back(DrawOf(*renderer, *level));
    }
    // Taken once the last caster is in, since it covers them all.
    still.Signature = SignatureOf(still);
    frame.StaticShadows = std::move(still);
    if (!moving.Casters.empty()) frame.MovingShadows = std::move(moving);
}

} // namespace engine
