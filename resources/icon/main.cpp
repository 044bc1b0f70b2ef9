// Writes a PNG image as the lines of an XPM image in C, the form in which the
// program holds its icon, so that the icon it shows is the one it installs.
// XPM has no partial transparency: a pixel at least half covered is opaque.
#include <QColor>
#include <QImage>

#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Printable characters that need no escape in a C string.
constexpr std::string_view kDigits = " .+@#$%&*=-;>,')!~{]^/(_:<[}|1234567890abcdefghijklmnopqrstuvwxyz"
                                     "ABCDEFGHIJKLMNOPQRSTUVWXYZ`";

std::string Code(std::size_t index, int width)
{
    std::string code;
    for (int i = 0; i < width; ++i, index /= kDigits.size())
        code += kDigits[index % kDigits.size()];
    return code;
}

bool WriteXpmLines(const QImage& image, const char* path)
{
    // Each colour's index in order of first use; 0 is no colour (opaque
    // ones have a full alpha).
    std::map<QRgb, std::size_t> colours;
    std::vector<std::size_t> pixels;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const QRgb colour = qAlpha(pixel) < 128 ? 0 : (pixel | 0xFF000000u);
            pixels.push_back(colours.emplace(colour, colours.size()).first->second);
        }
    }
    int width = 1;
    for (std::size_t room = kDigits.size(); room < colours.size(); room *= kDigits.size())
        ++width;
    std::ofstream out(path);
    out << '"' << image.width() << ' ' << image.height() << ' ' << colours.size() << ' ' << width << "\",\n";
    for (const auto& [colour, index] : colours) {
        out << '"' << Code(index, width) << " c ";
        if (colour == 0)
            out << "None";
        else
            out << QColor(colour).name(QColor::HexRgb).toUpper().toStdString();
        out << "\",\n";
    }
    for (int y = 0; y < image.height(); ++y) {
        out << '"';
        for (int x = 0; x < image.width(); ++x)
            out << Code(pixels[static_cast<std::size_t>(y * image.width() + x)], width);
        out << "\",\n";
    }
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: folvane-icon-xpm PNG OUT\n";
        return 2;
    }
    const QImage image = QImage(argv[1]).convertToFormat(QImage::Format_ARGB32);
    if (image.isNull() || !WriteXpmLines(image, argv[2])) {
        std::cerr << "folvane-icon-xpm: cannot turn " << argv[1] << " into " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
