#pragma once

#include "shell/AppRoot.h"

namespace armavox {

class HomeScreen final : public Screen {
public:
    explicit HomeScreen(AppRoot& app) : Screen(app.runtime(), "loadingScreen") {}
};

} // namespace armavox
