#pragma once

#include <QByteArray>
#include <QImage>

namespace assets {

// The contents of a Windows icon file holding `image` as its only entry: 24-bit colour with an
// AND mask that leaves every pixel visible. Empty for a null image or one wider or higher
// than 256 pixels, which the format cannot hold.
QByteArray icoFile(const QImage& image);

} // namespace assets
