// Under a software renderer every texture and layer lives in the process's own memory, and the C
// heap keeps what they free for itself. This hands it back: large blocks get mappings of their own,
// which go back to the system as soon as they are freed, and the free pages of the heaps go back
// when the game falls still.
#pragma once

namespace hearts::SpareMemory {

// Once, before anything is drawn.
void MapLargeBlocksApart();
// Returns the free pages of the heaps to the system.
void HandBack();

}  // namespace hearts::SpareMemory
