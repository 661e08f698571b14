#include "app/wiring.h"

#include "platform/core/link.h"

namespace hearts {

void InstallServices() {}

void ConnectFolders() {}

}  // namespace hearts
