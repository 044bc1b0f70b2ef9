// Writes the program icon as the desktop's icon files: a PNG at its own size
// and an SVG of its pixels, which scales without blurring them.
#include "resources/ProgramIcon.h"

#include <QImage>

#include <cstdio>
#include <fstream>
#include <iostream>

namespace {

// Each row is cut into runs of equal pixels, and a run becomes one rectangle of height 1, which
// keeps the file small: a row of 32 pixels in one colour gives a single element.
bool WriteSvg(const QImage& icon, const char* path)
{
    std::ofstream svg(path);
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << icon.width() << "\" height=\"" << icon.height()
        << "\" viewBox=\"0 0 " << icon.width() << ' ' << icon.height() << "\" shape-rendering=\"crispEdges\">\n";
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width();) {
            const QRgb colour = icon.pixel(x, y);
            int end = x + 1;
            while (end < icon.width() && icon.pixel(end, y) == colour)
                ++end;
            // A fully transparent run is left out, so the background shows through; x still moves
            // past it below.
            if (qAlpha(colour) != 0) {
                // Exactly "#", six hex digits and the terminator.
                char fill[8];
                std::snprintf(fill, sizeof fill, "#%02X%02X%02X", qRed(colour), qGreen(colour), qBlue(colour));
                svg << "  <rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << end - x
                    << "\" height=\"1\" fill=\"" << fill << "\"/>\n";
            }
            x = end;
        }
    }
    svg << "</svg>\n";
    return static_cast<bool>(svg);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: folvane-icons PNG SVG\n";
        return 2;
    }
    const QImage icon(ProgramIcon());
    // The tests run left to right and stop at the first failure, so the SVG is not begun unless
    // the PNG was saved.
    if (icon.isNull() || !icon.save(argv[1], "PNG") || !WriteSvg(icon, argv[2])) {
        std::cerr << "folvane-icons: cannot write the icon files\n";
        return 1;
    }
    return 0;
}
