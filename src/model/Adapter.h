// The display adapters a chart can be drawn for, and the GraphicsCard number
// of the configuration that names each.
#pragma once

#include <optional>

namespace wellrun {

// Numbered as GraphicsCard numbers them.
enum class Adapter { Cga = 1, Ega = 2, Vga = 3 };

// The adapter a GraphicsCard number names: 1, 2 or 3; nothing for any other value.
inline std::optional<Adapter> AdapterForCard(float graphicsCard) {
  if (graphicsCard == 1) return Adapter::Cga;
  if (graphicsCard == 2) return Adapter::Ega;
  if (graphicsCard == 3) return Adapter::Vga;
  return std::nullopt;
}

// "CGA", "EGA" or "VGA".
inline const char* AdapterName(Adapter adapter) {
  switch (adapter) {
    case Adapter::Cga: return "CGA";
    case Adapter::Ega: return "EGA";
    case Adapter::Vga: return "VGA";
  }
  return "";
}

}  // namespace wellrun
