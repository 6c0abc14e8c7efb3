#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Pelorix {

// Writes RGBA pixels, top row first. Throws EngineError.
void SavePng(const std::string& path, std::vector<uint8_t> rgba, int width, int height);

}  // namespace Pelorix
