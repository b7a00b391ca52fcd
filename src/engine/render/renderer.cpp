#include "engine/render/renderer.h"

#include "engine/storage/settings.h"

namespace engine {
namespace {

const auto& QualityLevels() { return LoadSettings<QualitySettings>("render/quality").Levels; }

} // namespace

Renderer::Renderer() : Air(LoadSettings<Atmosphere>("render/atmosphere")) {}

void Renderer::SetQuality(int level) { _quality = Clamp(level, 0, static_cast<int>(QualityLevels().size()) - 1); }

const QualityLevel& Renderer::CurrentQuality() const { return QualityLevels()[_quality]; }

void Renderer::Run(Phase) {}

} // namespace engine
