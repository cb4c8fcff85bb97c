#pragma once

#include "tree/fields/TotalLightController.h"

namespace spellbough {

/// Keeps the light or wind of its own node in one of the scene's registries from its first run until it is destroyed.
template <class Field, void (TotalLightController::*add)(Field&), void (TotalLightController::*remove)(Field&)>
class RegisterAs : public Component {
    void onStart() override {
        field_ = node().template get<Field>();
        holder_ = TotalLightController::instance;
        if (field_ && holder_) ((*holder_).*add)(*field_);
    }
    void onDestroy() override {
        if (field_ && holder_) ((*holder_).*remove)(*field_);
    }

    Handle<Field> field_;
    Handle<TotalLightController> holder_;
};

using RegisterAsWind = RegisterAs<TreeWind, &TotalLightController::addWind, &TotalLightController::removeWind>;
using RegisterAsGrowLight =
    RegisterAs<TreeLight, &TotalLightController::addGrowLight, &TotalLightController::removeGrowLight>;
using RegisterAsTileLight =
    RegisterAs<TreeLight, &TotalLightController::addTileLight, &TotalLightController::removeTileLight>;
using RegisterAsAbsorbLight =
    RegisterAs<TreeLight, &TotalLightController::addAbsorbLight, &TotalLightController::removeAbsorbLight>;

} // namespace spellbough
