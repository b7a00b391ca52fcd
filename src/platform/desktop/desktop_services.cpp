#include "platform/desktop/desktop_services.h"

#include "platform/desktop/desktop_haptics.h"

namespace platform {
namespace {

template <class Service, class Form> void Install() {
    if (!engine::World::Find<Service>()) engine::World::Install<Service>(std::make_unique<Form>());
}

} // namespace

void InstallDesktopServices() { Install<Haptics, DesktopHaptics>(); }

} // namespace platform
