// Arithmetic that stops at the ends of its type where plain C++ would be undefined.
#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <utility>

namespace hearts {

// Truncates toward zero; NaN gives 0.
template <std::integral To, std::floating_point From>
To Saturate(From value) {
  using Limits = std::numeric_limits<To>;
  if (std::isnan(value)) return 0;
  if (value <= static_cast<From>(Limits::min())) return Limits::min();
  // As a double, the largest 64-bit integer rounds up to 2^63, which the cast could not hold, so
  // equality must saturate too.
  if (value >= static_cast<From>(Limits::max())) return Limits::max();
  return static_cast<To>(value);
}

template <std::integral To, std::integral From>
constexpr To Saturate(From value) {
  using Limits = std::numeric_limits<To>;
  // These compare by value across signedness: -1 for an unsigned target gives 0 and does not wrap.
  if (std::cmp_less(value, Limits::min())) return Limits::min();
  if (std::cmp_greater(value, Limits::max())) return Limits::max();
  return static_cast<To>(value);
}

// Only `a` decides `T`; `b` converts to it, so a plain int can be added to a 64-bit value.
template <std::signed_integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
  T sum{};
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  // A sum overflows only when both signs agree, so the sign of `b` gives the direction.
  return b < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::signed_integral T>
constexpr T SaturatingMultiply(T a, std::type_identity_t<T> b) {
  T product{};
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  // Neither factor is 0 after an overflow, so unequal signs mean a product below the minimum.
  return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

}  // namespace hearts
