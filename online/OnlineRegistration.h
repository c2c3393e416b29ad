#pragma once

class ScreenRegistry;

namespace online {

// The prayer wall's factory.
void registerScreens(ScreenRegistry& registry);

}  // namespace online
