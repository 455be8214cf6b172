// Base64 text of binary data (the standard alphabet with '=' padding), the
// form in which image bytes travel inside terminal escape sequences.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace wellrun {

// Appends the base64 form of the bytes to out.
void AppendBase64(std::string& out, std::span<const std::uint8_t> bytes);

}  // namespace wellrun
