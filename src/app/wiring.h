// Where each `Link` gets its implementation.
#pragma once

namespace hearts {

// The outside services.
void InstallServices();
// The calls that go from a lower folder to a higher one.
void ConnectFolders();

}  // namespace hearts
