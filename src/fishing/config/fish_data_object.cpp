/*
 * Names the saved fields of a caught fish and gives it a text form.
 */
#include "fishing/config/fish_data_object.h"

#include "engine/engine.h"

namespace Pelorix {

void FishDataObject::Describe(Type<FishDataObject>& type) {
  type.Field("FishId", &FishDataObject::FishId)
      .Field("Weight", &FishDataObject::Weight)
      .Field("SkillBonus", &FishDataObject::SkillBonus)
      .Field("CoinMultiplier", &FishDataObject::CoinMultiplier);
}

std::string FishDataObject::ToString() const {
  // CoinMultiplier is left out, so fish that differ only in that field read the same.
  return fmt::format("[FishDataObject] FishId: {}, Weight: {}, SkillBonus: {}", EnumName(FishId), Weight,
                     SkillBonus);
}

}  // namespace Pelorix
