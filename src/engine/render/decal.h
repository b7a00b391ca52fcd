#pragma once

#include "engine/render/frame.h"
#include "engine/render/roster.h"

#include <list>

namespace engine {

/// Projects a picture along its object's +Z onto the surfaces in a box around it. Under a bone it marks that figure
/// alone, in the bind pose, so the mark stays sharp and follows the skin; anywhere else it marks rigid meshes.
class Decal final : public Rostered<Decal> {
public:
    /// `size` is the picture's width and height and the box's depth, in metres.
    Decal(TextureRef picture, Vec3 size);

    /// Its own material, of the shader "decal".
    Material& OwnMaterial() { return *_material; }
    Color Tint() const { return _material->MainColor(); }
    void SetTint(Color tint) { _material->SetMainColor(tint); }
    float Alpha() const { return Tint().a; }
    void SetAlpha(float alpha) { SetTint(Tint().WithAlpha(alpha)); }
    /// 0 is lit like paint; at 1 it shines in its own colour.
    void SetGlow(float glow) { _material->SetFloat("_Glow", glow); }
    /// Hides it outside the stencil mask, for as long as its queue is below queue::Unmasked.
    void ShowOnlyInsideStencil() { _material->Stencil = StencilMode::Inside; }
    int RenderQueue() const { return _material->Queue; }
    void SetRenderQueue(int queue) { _material->Queue = queue; }

    /// In the world.
    BoundingBox Bounds() const;
    /// For frame planning: the draw that lays this decal over `surface`, if it touches it.
    std::optional<MeshDraw> Cover(const MeshRenderer& receiver, const MeshDraw& surface);

    Vec3 Size;
    LayerMask ReceiverLayers = LayerMask::All();

private:
    struct Covered {
        Handle<const MeshRenderer> Receiver;
        const MeshData* Shape = nullptr;
        Mat4 MeshToDecal{0};
        std::vector<std::uint32_t> Indices;
    };

    Mat4 BoxToWorld() const;
    const Covered& Find(const MeshRenderer& receiver, const MeshData& shape, const Mat4& meshToDecal);

    MaterialRef _material;
    std::list<Covered> _covered;
};

} // namespace engine
