#pragma once

#include <optional>
#include <string>
#include <string_view>

// Base64 with the standard alphabet and padding.
namespace Pelorix::Encoding {

std::string Base64Encode(std::string_view input);
// Nothing for an empty text or one that is not Base64. White space is passed over.
std::optional<std::string> TryDecodeBase64(std::string_view input);

}  // namespace Pelorix::Encoding
