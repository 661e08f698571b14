// The driver's line protocol: one command in, one line of JSON out.
#pragma once

#include "driver/driver.h"

namespace hearts {

QString Execute(Driver& driver, const QString& line);

}  // namespace hearts
