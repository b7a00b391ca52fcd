#pragma once

#include "studio_module/asset_singleton.h"
#include "studio_module/self_instancing.h"
#include "studio_module/serializable_pair.h"
#include "studio_module/tooltips/tooltip.h"

namespace engine {
class Camera;
}

namespace sequora::studio::tooltips {

/// settings/studio/TooltipsSettings.json: the tooltip templates by id, which name templates of StudioResources.
class TooltipsSettings final : public AssetSingleton<TooltipsSettings> {
public:
    STUDIO_REFLECTED(TooltipsSettings)

    static constexpr const char* DEFAULT_TEMPLATE_ID = "default";

    /// Lists "default" without a template.
    TooltipsSettings() { templates.emplace_back(DEFAULT_TEMPLATE_ID, TemplateObject{}); }

    /// The template of the id, or else the default one; empty if neither has one.
    TemplateObject GetTemplate(const std::string& id);
    /// The first entry of the id decides; what it found is kept for the id.
    bool TryGetTemplate(const std::string& id, TemplateObject& found);

    /// {"templates": {"id": "TemplateName"}}.
    void ReadFrom(const engine::JsonIn& in);

    std::vector<SerializablePair<std::string, TemplateObject>> templates;

private:
    std::map<std::string, TemplateObject> cache;
};

/// Makes tooltips: a clone of a template under the container that a TooltipHandler names, with its text, side and
/// target set.
class Tooltips final : public SelfInstancingSingleton<Tooltips> {
public:
    STUDIO_REFLECTED(Tooltips)

    static Tooltip* ShowTooltip(const std::string& text, engine::Rect* target,
                                Orientation orientation = Orientation::Below,
                                const std::string& templateId = TooltipsSettings::DEFAULT_TEMPLATE_ID);
    static Tooltip* ShowTooltip(const std::string& text, engine::Rect* target, engine::Vec2 pivot,
                                const std::string& templateId = TooltipsSettings::DEFAULT_TEMPLATE_ID);
    static void SetParent(engine::Rect* parent);
    /// Positioning needs no camera, so it is not kept.
    static void SetUICamera(engine::Camera* /*camera*/) {}

    static engine::Vec2 OrientationToPivot(Orientation orientation);
    static bool TryPivotToOrientation(engine::Vec2 pivot, Orientation& orientation);
    static bool IsPivotValid(engine::Vec2 pivot);

private:
    /// Under the container; none for no recipe, or for one that builds no tooltip.
    static Tooltip* Clone(const TemplateObject& recipe);

    engine::Handle<engine::Rect> tooltipParentContainer;
};

/// Tells Tooltips where new tooltips go.
class TooltipHandler final : public engine::Behaviour {
public:
    static TooltipHandler& Build(engine::Object& object, engine::Rect& container);

private:
    void Awake() override;

    engine::Handle<engine::Rect> tooltipParentContainer;
    engine::Handle<engine::Camera> customUICamera;
};

/// Shows the four sides and an off-centre pivot: tooltips on two targets, when it starts.
class Example final : public engine::Behaviour {
public:
    static Example& Build(engine::Object& object, engine::Rect& target1, engine::Rect& target2);

private:
    void Start() override;

    engine::Handle<engine::Rect> target1;
    engine::Handle<engine::Rect> target2;
};

} // namespace sequora::studio::tooltips
