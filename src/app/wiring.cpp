#include "app/wiring.h"

#include "platform/core/link.h"
#include "platform/services/built_in_content.h"

namespace hearts {

void InstallServices() { Link<ContentService>::Install<BuiltInContent>(); }

void ConnectFolders() {}

}  // namespace hearts
