// Writes the program's icon, as compiled into the about library, to the file named on the
// command line: .png for the icon theme, .ico for the Windows resource compiler.
#include <QCoreApplication>
#include <QFile>
#include <QImageWriter>
#include <QtEndian>
#include <cstdio>

#include "ui/about/app_icon.h"

namespace {

void put16(QByteArray& out, quint16 value) {
    const quint16 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), 2);
}

void put32(QByteArray& out, quint32 value) {
    const quint32 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), 4);
}

// An icon file with one 32-bit image: a device-independent bitmap of twice the height, colour
// rows then the transparency mask, both bottom row first. Every version of Windows reads this
// form, and it needs no image plugin, which a statically linked Qt may lack.
QByteArray icoFile(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const auto width = static_cast<quint32>(image.width());
    const auto height = static_cast<quint32>(image.height());
    const quint32 maskRowBytes = ((width + 31) / 32) * 4;
    const quint32 pixelBytes = width * height * 4;
    const quint32 imageBytes = 40 + pixelBytes + maskRowBytes * height;

    QByteArray out;
    put16(out, 0);  // reserved
    put16(out, 1);  // an icon, not a cursor
    put16(out, 1);  // one image
    out.append(static_cast<char>(width >= 256 ? 0 : width));
    out.append(static_cast<char>(height >= 256 ? 0 : height));
    out.append('\0');  // no palette
    out.append('\0');
    put16(out, 1);   // planes
    put16(out, 32);  // bits per pixel
    put32(out, imageBytes);
    put32(out, 6 + 16);  // where the image starts: after this header and its one entry

    put32(out, 40);  // BITMAPINFOHEADER
    put32(out, width);
    put32(out, height * 2);
    put16(out, 1);
    put16(out, 32);
    put32(out, 0);  // uncompressed
    put32(out, pixelBytes + maskRowBytes * height);
    for (int i = 0; i < 4; ++i) put32(out, 0);

    for (int y = image.height() - 1; y >= 0; --y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            out.append(static_cast<char>(qBlue(pixel)));
            out.append(static_cast<char>(qGreen(pixel)));
            out.append(static_cast<char>(qRed(pixel)));
            out.append(static_cast<char>(qAlpha(pixel)));
        }
    for (int y = image.height() - 1; y >= 0; --y) {
        QByteArray row(static_cast<qsizetype>(maskRowBytes), '\0');
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 0)
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        out.append(row);
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png|OUTPUT.ico\n", argv[0]);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const QImage image = meshfold::ui::applicationIconImage();
    if (path.endsWith(QLatin1String(".ico"), Qt::CaseInsensitive)) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(icoFile(image)) < 0 || !file.flush()) {
            std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(file.errorString()));
            return 1;
        }
        return 0;
    }
    QImageWriter writer(path);
    if (!writer.write(image)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(writer.errorString()));
        return 1;
    }
    return 0;
}
