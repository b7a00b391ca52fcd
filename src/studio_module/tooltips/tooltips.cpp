#include "studio_module/tooltips/tooltips.h"

#include "engine/canvas/rect.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/storage/json.h"
#include "studio_module/custom_debug.h"

using namespace engine;

namespace sequora::studio::tooltips {

TemplateObject TooltipsSettings::GetTemplate(const std::string& id) {
    TemplateObject found;
    if (!TryGetTemplate(id, found)) TryGetTemplate(DEFAULT_TEMPLATE_ID, found);
    return found;
}

bool TooltipsSettings::TryGetTemplate(const std::string& id, TemplateObject& found) {
    found = {};
    if (const auto cached = cache.find(id); cached != cache.end()) {
        found = cached->second;
        return true;
    }
    const auto pair = std::ranges::find_if(templates, [&](const auto& entry) { return entry.key == id; });
    if (pair == templates.end() || !pair->value) return false;
    found = cache[id] = pair->value;
    return true;
}

void TooltipsSettings::ReadFrom(const JsonIn& in) {
    in.ForEachMember([&](const std::string& field, const JsonIn& list) {
        if (field != "templates") {
            list.Fail("is not a known field");
            return;
        }
        templates.clear();
        list.ForEachMember([&](const std::string& id, const JsonIn& name) {
            std::string templateName;
            name.Read(templateName);
            const TemplateObject* recipe = StudioResources::Current().FindTemplate(templateName);
            if (!recipe) name.Fail("names no template");
            templates.emplace_back(id, recipe ? *recipe : TemplateObject{});
        });
    });
}

Tooltip* Tooltips::Clone(const TemplateObject& recipe) {
    if (!recipe) return nullptr;
    Tooltips* self = Instance();
    Rect* container = self ? self->tooltipParentContainer.Get() : nullptr;
    Object& clone = Instantiate(recipe, {.Parent = container ? &container->Owner() : nullptr});
    Tooltip* tooltip = clone.Get<Tooltip>();
    if (!tooltip) clone.Destroy();
    return tooltip;
}

Tooltip* Tooltips::ShowTooltip(const std::string& text, Rect* target, Orientation orientation,
                               const std::string& templateId) {
    return ShowTooltip(text, target, OrientationToPivot(orientation), templateId);
}

Tooltip* Tooltips::ShowTooltip(const std::string& text, Rect* target, Vec2 pivot, const std::string& templateId) {
    if (!target) {
        CustomDebug::LogError("You didn't set target for tooltip!");
        return nullptr;
    }
    TooltipsSettings& settings = TooltipsSettings::Instance();
    Tooltip* tooltip = Clone(settings.GetTemplate(templateId));
    // A template is a recipe, so only its clone tells whether it is a tooltip: one that is not counts as missing,
    // and the default one stands in.
    if (!tooltip && templateId != TooltipsSettings::DEFAULT_TEMPLATE_ID)
        tooltip = Clone(settings.GetTemplate(TooltipsSettings::DEFAULT_TEMPLATE_ID));
    if (!tooltip) {
        CustomDebug::LogError("You don't have neither templates \"" + templateId +
                              "\" or default. Do it in <b>TooltipsSettings</b> at <i>Resources/TooltipsSettings</i>");
        return nullptr;
    }
    tooltip->SetText(text);
    tooltip->SetPivot(pivot);
    tooltip->SetTarget(*target);
    tooltip->Initialize();
    return tooltip;
}

void Tooltips::SetParent(Rect* parent) {
    if (Tooltips* self = Instance()) self->tooltipParentContainer = parent;
}

Vec2 Tooltips::OrientationToPivot(Orientation orientation) {
    switch (orientation) {
    case Orientation::Above: return {0.5f, 0};
    case Orientation::Below: return {0.5f, 1};
    case Orientation::Left: return {1, 0.5f};
    case Orientation::Right: return {0, 0.5f};
    }
    return {0.5f, 0};
}

bool Tooltips::TryPivotToOrientation(Vec2 pivot, Orientation& orientation) {
    orientation = Orientation::Above;
    if (!IsPivotValid(pivot)) return false;
    if (pivot.x == 0)
        orientation = Orientation::Right;
    else if (pivot.x == 1)
        orientation = Orientation::Left;
    else if (pivot.y == 0)
        orientation = Orientation::Above;
    else
        orientation = Orientation::Below;
    return true;
}

bool Tooltips::IsPivotValid(Vec2 pivot) {
    const auto isEdge = [](float value) { return value == 0 || value == 1; };
    const auto isInside = [](float value) { return value > 0 && value < 1; };
    return (isInside(pivot.y) && isEdge(pivot.x)) || (isEdge(pivot.y) && isInside(pivot.x));
}

TooltipHandler& TooltipHandler::Build(Object& object, Rect& container) {
    TooltipHandler& handler = object.Add<TooltipHandler>();
    handler.tooltipParentContainer = container;
    return handler;
}

void TooltipHandler::Awake() {
    Tooltips::SetParent(tooltipParentContainer.Get());
    Tooltips::SetUICamera(customUICamera.Get());
}

Example& Example::Build(Object& object, Rect& first, Rect& second) {
    Example& example = object.Add<Example>();
    example.target1 = first;
    example.target2 = second;
    return example;
}

void Example::Start() {
    Tooltips::ShowTooltip("This is a tooltip 1 R.", target1.Get(), Vec2(0, 0.5f));
    Tooltips::ShowTooltip("This is a tooltip 2 A.", target1.Get(), Vec2(0.5f, 0));
    Tooltips::ShowTooltip("This is a tooltip 3 L.", target1.Get(), Vec2(1, 0.5f));
    Tooltips::ShowTooltip("This is a tooltip 4 B.", target1.Get(), Vec2(0.5f, 1));
    Tooltips::ShowTooltip("This is a tooltip X.", target2.Get(), Vec2(0.85f, 1));
}

} // namespace sequora::studio::tooltips
