#include "platform/resources.h"

namespace cyclonym {
namespace {

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

const Resource* FindResource(HINSTANCE instance, ResourceKind kind, std::string_view name) {
  if (instance == nullptr) return nullptr;
  for (const Resource& resource : instance->resources) {
    if (resource.kind == kind && SameNameIgnoringCase(resource.name, name)) return &resource;
  }
  return nullptr;
}

bool ResourceReader::Byte(std::uint8_t& value) {
  if (at_ + 1 > bytes_.size()) return false;
  value = bytes_[at_++];
  return true;
}

bool ResourceReader::Word(std::uint16_t& value) {
  if (at_ + 2 > bytes_.size()) return false;
  value = static_cast<std::uint16_t>(bytes_[at_] | bytes_[at_ + 1] << 8);
  at_ += 2;
  return true;
}

bool ResourceReader::Dword(std::uint32_t& value) {
  std::uint16_t low = 0, high = 0;
  if (at_ + 4 > bytes_.size() || !Word(low) || !Word(high)) return false;
  value = static_cast<std::uint32_t>(low) | static_cast<std::uint32_t>(high) << 16;
  return true;
}

bool ResourceReader::String(std::string_view& value) {
  for (std::size_t end = at_; end < bytes_.size(); ++end) {
    if (bytes_[end] == 0) {
      value = std::string_view(reinterpret_cast<const char*>(bytes_.data() + at_), end - at_);
      at_ = end + 1;
      return true;
    }
  }
  return false;
}

}  // namespace cyclonym
