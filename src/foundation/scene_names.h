#pragma once

namespace sequora {

/// A scene is loaded by its value's name.
enum class SceneNames { Game };

} // namespace sequora
