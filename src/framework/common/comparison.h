#pragma once

#include "engine/core/enum.h"

namespace Pelorix {

NAMED_ENUM(Comparison, IsEqual, IsLessThan, IsLessThanOrEqual, IsGreaterThan, IsGreaterThanOrEqual,
           IsNotEqual);

// Whether `left` stands to `right` as the comparison says; false for an unknown one.
template <class T>
constexpr bool Compare(const T& left, Comparison comparison, const T& right) {
  switch (comparison) {
    case Comparison::IsEqual:
      return left == right;
    case Comparison::IsLessThan:
      return left < right;
    case Comparison::IsLessThanOrEqual:
      return left <= right;
    case Comparison::IsGreaterThan:
      return left > right;
    case Comparison::IsGreaterThanOrEqual:
      return left >= right;
    case Comparison::IsNotEqual:
      return left != right;
  }
  return false;
}

}  // namespace Pelorix
