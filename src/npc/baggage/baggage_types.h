#pragma once

namespace sequora {

enum class BaggageTypes { Default, Contraband };

} // namespace sequora
