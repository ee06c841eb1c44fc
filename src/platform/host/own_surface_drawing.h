// The drawing commands on the surface of one of the program's own windows (own_surface: the
// widget that keeps what was drawn, x11_own_surface.h), for any desktop whose own windows are Qt
// widgets. Coordinates are the client area's; nothing is drawn into a widget of another kind.
#pragma once

#include <string_view>

#include "dos/pixel_image.h"
#include "platform/drawing.h"

class QWidget;

namespace qv {

// NoWindow when widget is not an own surface (or null), NoMemory when its image cannot be had.
DrawResult FillOwnSurface(QWidget* widget, Rgb colour);
// Black text on white in the widget's font; (x, y) is the text's upper left corner.
DrawResult DrawTextOnOwnSurface(QWidget* widget, int x, int y, std::string_view ansi);
DrawResult DrawImageOnOwnSurface(QWidget* widget, int x, int y, const PixelImage& image);

}  // namespace qv
