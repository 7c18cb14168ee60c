#include "weapons/rifles/AccessoryTrace.h"

namespace armavox {
namespace {

std::string stateLine(const Accessory& accessory, const std::string& name) {
    return name + "Equiped = " + (accessory.equiped() ? "2" : "1");
}

} // namespace

void traceState(AccessoryPanel& panel, Accessory& accessory, const std::string& name) {
    const auto write = [&device = panel.gun.surroundings.device, &accessory, name] {
        device.debug(stateLine(accessory, name));
    };
    write();
    accessory.clicked.listen(panel.scope, write);
}

void traceFully(AccessoryPanel& panel, Accessory& accessory, const std::string& name) {
    auto& device = panel.gun.surroundings.device;
    device.debug(stateLine(accessory, name));
    accessory.clicked.listen(panel.scope, [&device, name] { device.debug("toggling " + name); });
    traceState(panel, accessory, name);
}

} // namespace armavox
