#pragma once

#include <QImage>

// The program's pictures as images, converted once from ui/shared/bitmaps.h. Every pixel is one of
// the six palette colours and fully opaque.
namespace assets {

QImage windowIcon();      // 32 x 32
QImage carPicture();      // 22 x 32
QImage dieFace(int face); // face 1 to 6: 32 x 32, 31 x 31 for faces 2 to 5, 32 x 33 for face 6
                          // a null image for any other face

} // namespace assets
