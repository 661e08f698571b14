#include "platform/core/spare_memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace hearts::SpareMemory {
namespace {

// Pictures, layers and the renderer's textures are above it; a frame's vertices are below.
constexpr int kLargeBlockBytes = 1 << 20;

}  // namespace

void MapLargeBlocksApart() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

void HandBack() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace hearts::SpareMemory
