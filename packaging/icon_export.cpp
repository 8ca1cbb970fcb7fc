// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's icon, as compiled into the about library, to the file named on the
// command line: .png for the icon theme (at a given size), .svg for its scalable folder, .ico
// (16, 24, 32, 48 and 256 pixels) for the Windows resource compiler and the installer.
#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QImageWriter>
#include <QList>
#include <QTextStream>
#include <QtEndian>
#include <cstdio>
#include <cstdlib>

#include "widgets/app_icon.h"

namespace {

void put16(QByteArray& out, quint16 value) {
    const quint16 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), 2);
}

void put32(QByteArray& out, quint32 value) {
    const quint32 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), 4);
}

// One image of an icon file: a 32-bit device-independent bitmap of twice the height, colour rows
// then the transparency mask, both bottom row first. Every version of Windows reads this form,
// and it needs no image plugin, which a statically linked Qt may lack.
QByteArray icoImage(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const auto width = static_cast<quint32>(image.width());
    const auto height = static_cast<quint32>(image.height());
    const quint32 maskRowBytes = ((width + 31) / 32) * 4;
    const quint32 pixelBytes = width * height * 4;

    QByteArray out;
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

// An icon file holding the images, each listed in its directory in the order given.
QByteArray icoFile(const QList<QImage>& images) {
    QByteArray out;
    put16(out, 0);  // reserved
    put16(out, 1);  // an icon, not a cursor
    put16(out, static_cast<quint16>(images.size()));
    QList<QByteArray> bitmaps;
    for (const QImage& image : images) bitmaps.append(icoImage(image));
    auto offset = static_cast<quint32>(6 + 16 * images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        const int width = images[i].width();
        const int height = images[i].height();
        out.append(static_cast<char>(width >= 256 ? 0 : width));  // 0 stands for 256
        out.append(static_cast<char>(height >= 256 ? 0 : height));
        out.append('\0');  // no palette
        out.append('\0');
        put16(out, 1);   // planes
        put16(out, 32);  // bits per pixel
        put32(out, static_cast<quint32>(bitmaps[i].size()));
        put32(out, offset);
        offset += static_cast<quint32>(bitmaps[i].size());
    }
    for (const QByteArray& bitmap : bitmaps) out.append(bitmap);
    return out;
}

// The image as squares of one pixel, a row's run of one colour in one rectangle: the same
// picture at any size, its edges kept sharp.
QByteArray svgFile(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    QByteArray out;
    QTextStream svg(&out);
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << image.width() << "\" height=\""
        << image.height() << "\" viewBox=\"0 0 " << image.width() << ' ' << image.height()
        << "\" shape-rendering=\"crispEdges\">\n";
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width();) {
            const QRgb pixel = image.pixel(x, y);
            int end = x + 1;
            while (end < image.width() && image.pixel(end, y) == pixel) ++end;
            if (qAlpha(pixel) != 0) {
                svg << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << end - x
                    << "\" height=\"1\" fill=\"" << QColor(pixel).name(QColor::HexRgb) << '"';
                if (qAlpha(pixel) != 255) svg << " fill-opacity=\"" << qAlpha(pixel) / 255.0 << '"';
                svg << "/>\n";
            }
            x = end;
        }
    }
    svg << "</svg>\n";
    svg.flush();
    return out;
}

// Whole multiples keep the drawing's pixels square and sharp; other sizes are smoothed.
QImage scaled(const QImage& image, int size) {
    if (size == image.width()) return image;
    const bool whole = size > image.width() && size % image.width() == 0;
    return image.scaled(size, size, Qt::IgnoreAspectRatio,
                        whole ? Qt::FastTransformation : Qt::SmoothTransformation);
}

bool writeFile(const QString& path, const QByteArray& bytes, const char* name) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0 || !file.flush()) {
        std::fprintf(stderr, "%s: %s\n", name, qPrintable(file.errorString()));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int size = argc == 3 ? std::atoi(argv[2]) : 0;
    if ((argc != 2 && argc != 3) || (argc == 3 && (size < 1 || size > 1024))) {
        std::fprintf(stderr, "usage: %s OUTPUT.png [SIZE] | OUTPUT.svg | OUTPUT.ico\n", argv[0]);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const QImage image = meshfold::widgets::applicationIconImage();
    if (path.endsWith(QLatin1String(".ico"), Qt::CaseInsensitive)) {
        // The sizes Windows shows: lists and the title bar, the taskbar, Explorer's views. Each
        // is made from the same drawing as the Linux icons, as they are.
        QList<QImage> images;
        for (const int each : {16, 24, 32, 48, 256}) images.append(scaled(image, each));
        return writeFile(path, icoFile(images), argv[1]) ? 0 : 1;
    }
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        return writeFile(path, svgFile(image), argv[1]) ? 0 : 1;
    QImageWriter writer(path);
    if (!writer.write(size == 0 ? image : scaled(image, size))) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(writer.errorString()));
        return 1;
    }
    return 0;
}
