// Resources built into a program: icons, keyboard tables and dialog templates, kept in the
// standard formats of the window system and looked up by name, case ignored.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace cyclonym {

enum class ResourceKind { Icon, Accelerators, Dialog };

struct Resource {
  ResourceKind kind;
  std::string_view name;
  std::span<const std::uint8_t> bytes;
};

// A running program's module: where its resources are found.
struct ModuleInstance {
  std::span<const Resource> resources;
};
using HINSTANCE = const ModuleInstance*;

// The resource of that kind whose name matches, ASCII case ignored; nullptr when there is
// none (or instance is nullptr).
const Resource* FindResource(HINSTANCE instance, ResourceKind kind, std::string_view name);

// Little-endian reading of resource bytes, bounds checked: a resource is data, and a
// damaged one must be refused, never read past.
class ResourceReader {
 public:
  explicit ResourceReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  bool Byte(std::uint8_t& value);
  bool Word(std::uint16_t& value);
  bool Dword(std::uint32_t& value);
  // A zero-terminated string; the terminator is read and not kept.
  bool String(std::string_view& value);
  bool AtEnd() const { return at_ == bytes_.size(); }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

}  // namespace cyclonym
