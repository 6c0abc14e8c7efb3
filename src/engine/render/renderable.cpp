/*
 * Keeps the list of enabled renderables: enabling appends, and disabling erases without disturbing
 * the order of the rest.
 */
#include "engine/render/renderable.h"

namespace Pelorix {
namespace {

std::vector<Renderable*> enabledRenderables;

}  // namespace

const std::vector<Renderable*>& Renderable::All() { return enabledRenderables; }

void Renderable::Enabling() { enabledRenderables.push_back(this); }

void Renderable::Disabling() { std::erase(enabledRenderables, this); }

}  // namespace Pelorix
