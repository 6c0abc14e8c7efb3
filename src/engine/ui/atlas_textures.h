#pragma once

namespace Pelorix {

// Binds a page of the atlas to texture unit 0, first painting whatever has been added to the atlas. It needs
// the GL context, so call it while rasterising only. The texels are premultiplied.
void BindAtlasPage(int page);

}  // namespace Pelorix
