// An amount as every reward shows it: 9,999, and then in short form.
#pragma once

#include "foundation/text/number_formatter.h"

namespace hearts {

inline QString RewardAmountText(std::int64_t amount) {
  return NumberFormatter::AddCommaOrFormat(amount, 9999);
}

}  // namespace hearts
