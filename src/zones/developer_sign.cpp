#include "zones/developer_sign.h"

#include "engine/canvas/text.h"
#include "engine/core/localization.h"
#include "engine/render/add_model.h"
#include "ui/kit/kit.h"

using namespace engine;

namespace sequora {

DeveloperSign& DeveloperSign::Build(Object& object) {
    AddModel(object, "props/zones/developer_sign");
    DeveloperSign& sign = object.Add<DeveloperSign>();
    sign._localizationCode = "DeveloperSign_InDevelopment";
    // The board's face is 0.03 m in front of its middle; the canvas is read from its own -Z side.
    Object& face = object.AddChild("Face", {0, 1.5f, 0.032f}, {0, 180, 0});
    Object& column = kit::AddWorldSign(face, "Board", {.Metres = {1.12f, 0.62f}, .HasPlate = false});
    kit::AddIcon(column, "kit/warning", {.Box = box::Sized(64), .Color = kit::theme::Accent});
    sign._inDevelopmentTable.push_back(
        kit::AddHeading(column, "", {.Name = "InDevelopment", .Box = box::Sized(300, 90), .Size = 40}));
    return sign;
}

void DeveloperSign::Start() {
    for (const Handle<Text>& label : _inDevelopmentTable) label->SetText(Localize(_localizationCode));
}

} // namespace sequora
