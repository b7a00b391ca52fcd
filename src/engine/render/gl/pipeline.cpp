/*
 * Draws a whole frame: shadow maps first, then the scene with its views, then the screen batches
 * on top. One `FrameUniforms` travels through these steps; each changes what differs and uploads
 * it before drawing. The scene may go through a multisampled buffer and a staging buffer before it
 * reaches the window or the memory target, from which `ReadPicture` takes it. Meshes and batches
 * are drawn by their own helpers, and batches wait until flushed, so flushing at the right moments
 * keeps the order.
 */
#include "engine/render/gl/pipeline.h"

#include "engine/core/log.h"
#include "engine/render/gl/frame_uniforms.h"

#include <GLES3/gl3.h>

namespace engine::gl {
namespace {

/// Keeps the next draw to the pixels that the box can cover; a decal's triangles may be far larger than it is.
void ScissorTo(const BoundingBox& box, const Mat4& worldToClip, glm::ivec2 size) {
    BoundingBox covered;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec4 clip = worldToClip * Vec4(box.Corner(corner), 1);
        // A corner at or behind the eye has no place on the screen. The scissor then stays off,
        // and the whole view is drawn to.
        if (clip.w <= 0) return;
        // Brings -1 to 1 into 0 to 1: x = -0.5 with w = 1 gives 0.25, which is pixel 200 of 800.
        // Clamping keeps the box inside the view.
        covered.Include(glm::clamp(Vec3(clip) / clip.w * 0.5f + 0.5f, 0.0f, 1.0f));
    }
    // Rounding down here and up below keeps pixels that are only partly covered.
    const glm::ivec2 low = glm::floor(Vec2(covered.Min) * Vec2(size));
    const glm::ivec2 high = glm::ceil(Vec2(covered.Max) * Vec2(size));
    glEnable(GL_SCISSOR_TEST);
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
}

void Unpremultiply(Pixel& pixel) {
    // Zero would divide by zero, and full alpha changes nothing.
    if (pixel[3] == 0 || pixel[3] == 255) return;
    // A channel of 64 at alpha 128 becomes 64 * 255 / 128 = 127. The cap holds channels that are
    // brighter than their alpha.
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = std::min(pixel[channel] * 255 / pixel[3], 255);
}

} // namespace

Pipeline::Pipeline(bool isSoftware) : _isSoftware(isSoftware) {
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

RenderStats Pipeline::Draw(const Frame& frame, Output output) {
    _device.BeginFrame(frame.Quality);
    FrameUniforms uniforms(frame);
    DrawShadows(frame, uniforms);
    const GLuint destination = output == Output::Window ? 0 : _memory.Prepare(frame.Size);
    DrawScene(frame, uniforms, destination);

    // The scene may have been drawn at a smaller size, but the batches go straight to the
    // destination at full size.
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
    glViewport(0, 0, frame.Size.x, frame.Size.y);
    Upload(uniforms);
    for (const Batch* batch : frame.ScreenBatches) _batches.Add(*batch);
    _batches.Flush();

    // Only after all passes, as merged lists are marked as used while they are drawn.
    _meshes.Sweep();
    if (const GLenum error = glGetError()) log::Error("OpenGL reported error {:#x} while drawing", error);
    return _device.EndFrame();
}

Picture Pipeline::ReadPicture() const {
    Picture picture = Picture::Filled(_memory.Size().x, _memory.Size().y);
    glBindFramebuffer(GL_FRAMEBUFFER, _memory.Id());
    glReadPixels(0, 0, picture.Width, picture.Height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels.data());
    // OpenGL hands out the bottom row first, so rows trade places from the outside in. With an odd
    // height the middle row stays.
    for (int row = 0; row < picture.Height / 2; ++row)
        std::swap_ranges(&picture.At(0, row), &picture.At(0, row + 1), &picture.At(0, picture.Height - 1 - row));
    std::ranges::for_each(picture.Pixels, Unpremultiply);
    return picture;
}

void Pipeline::DrawShadows(const Frame& frame, FrameUniforms& uniforms) {
    const auto draw = [&](const ShadowView& view, ShadowTarget& target, DrawnKind kind) {
        target.Begin(view.Resolution);
        uniforms.WorldToClip = view.WorldToClip;
        Upload(uniforms);
        _meshes.DrawShadowCasters(view.Casters, kind);
    };
    const std::optional<ShadowView>& still = frame.StaticShadows;
    // The still map is kept from frame to frame and drawn again only when its signature changes.
    // Without a view the remembered signature is left alone.
    if (still && std::exchange(_staticSignature, still->Signature) != still->Signature)
        draw(*still, _staticShadows, DrawnKind::StillShadow);
    if (frame.MovingShadows) draw(*frame.MovingShadows, _movingShadows, DrawnKind::MovingShadow);
    // Both are bound even when nothing was drawn; a missing view has a matrix that points off its
    // map.
    _staticShadows.BindTexture(StaticShadowUnit);
    _movingShadows.BindTexture(MovingShadowUnit);
}

void Pipeline::DrawScene(const Frame& frame, FrameUniforms& uniforms, unsigned destination) {
    const QualityLevel& quality = frame.Quality;
    const int samples = _isSoftware ? quality.SoftwareSamples : quality.Samples;
    const int height = _isSoftware ? std::min(frame.Size.y, quality.SoftwareHeight) : frame.Size.y;
    // Keeps the frame's proportions: 1920 by 1080 at a height of 540 becomes 960 wide. A very
    // narrow frame still gets one pixel.
    const glm::ivec2 size{std::max(frame.Size.x * height / frame.Size.y, 1), height};
    // Samples can be resolved only into a buffer of the same size and format, which the window's may not be.
    const bool isStaged = size != frame.Size || (samples > 1 && destination == 0);
    const GLuint resolved = isStaged ? _staging.Prepare(size) : destination;
    const GLuint scene = samples > 1 ? _multisampled.Prepare(size, samples) : resolved;

    glBindFramebuffer(GL_FRAMEBUFFER, scene);
    glViewport(0, 0, size.x, size.y);
    Device::ResetSwitches();
    const Color backdrop = frame.Backdrop.value_or(Color::Black());
    // Color is stored multiplied by alpha, which `ReadPicture` undoes.
    glClearColor(backdrop.r * backdrop.a, backdrop.g * backdrop.a, backdrop.b * backdrop.a, backdrop.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    for (const FrameView& view : frame.Views) {
        uniforms.WorldToClip = view.WorldToClip;
        uniforms.Eye = {view.Eye, frame.Seconds};
        Upload(uniforms);
        DrawView(frame, view, size);
    }
    // Samples are resolved at equal size first, and only then is the result scaled, since a
    // multisampled buffer cannot be resolved and scaled in one copy.
    if (scene != resolved) CopyColors(scene, size, resolved, size);
    if (isStaged) CopyColors(resolved, size, destination, frame.Size);
}

void Pipeline::DrawView(const Frame& frame, const FrameView& view, glm::ivec2 size) {
    if (view.IsOverlay) {
        if (view.Solid.empty() && view.Blended.empty()) return;
        Device::ResetSwitches();
        // Clears depth but not color, so the overlay lies over earlier views whatever their depth.
        // An empty overlay has returned before this.
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    _meshes.SetView(view.WorldToClip, size);
    _meshes.DrawSolid(view.Solid);
    if (!view.IsOverlay && !frame.Backdrop) {
        if (!_sky)
            _sky = Material::Shared({.Shader = "sky", .IsDoubleSided = true, .Textures = {{"_Clouds", "sky/clouds"}}});
        _batches.DrawSky(*_sky);
    }
    _meshes.DrawOutlines(view.Outlines);
    for (const BlendedDraw& blended : view.Blended) {
        if (const auto* batch = std::get_if<const Batch*>(&blended.What)) {
            _batches.Add(**batch);
            continue;
        }
        // Batches gathered so far belong behind this mesh, so they must be drawn before it.
        _batches.Flush();
        const MeshDraw& draw = std::get<MeshDraw>(blended.What);
        if (draw.Patch) ScissorTo(draw.Patch->WorldBounds, view.WorldToClip, size);
        _meshes.DrawBlended(draw);
        // Otherwise the box of one decal would clip all that is drawn after it.
        glDisable(GL_SCISSOR_TEST);
    }
    _batches.Flush();
}

void Pipeline::Upload(const FrameUniforms& uniforms) {
    // Binds both the numbered slot that shaders read and the general target that the next line
    // fills. New storage each time leaves earlier draws with the values they were given.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _uniforms);
    glBufferData(GL_UNIFORM_BUFFER, sizeof uniforms, &uniforms, GL_STREAM_DRAW);
}

} // namespace engine::gl
