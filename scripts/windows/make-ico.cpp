// Makes a Windows icon (.ico) from a program's square PNG, with the sizes Explorer, the
// Start menu and the task bar ask for, each scaled down smoothly and stored as PNG (read by
// Windows Vista and later). The .ico files in packaging/windows/ were made with:
// Build: g++ -fPIC scripts/windows/make-ico.cpp $(pkg-config --cflags --libs Qt5Gui) -o make-ico
// Run:   cd packaging && for p in zaftool touchtool kpxtool; do
//            QT_QPA_PLATFORM=offscreen ../make-ico icons/lumo-$p.png windows/lumo-$p.ico
//        done

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QtEndian>

#include <cstdio>
#include <vector>

namespace {

QByteArray pngOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void appendLittle16(QByteArray &out, quint16 value)
{
    value = qToLittleEndian(value);
    out.append(reinterpret_cast<const char *>(&value), 2);
}

void appendLittle32(QByteArray &out, quint32 value)
{
    value = qToLittleEndian(value);
    out.append(reinterpret_cast<const char *>(&value), 4);
}

// The icon directory (6 bytes), one 16-byte entry per picture, then the pictures.
QByteArray icoOf(const std::vector<QByteArray> &pngs, const std::vector<int> &sizes)
{
    QByteArray out;
    appendLittle16(out, 0);
    appendLittle16(out, 1);
    appendLittle16(out, quint16(pngs.size()));
    quint32 offset = quint32(6 + 16 * pngs.size());
    for (size_t i = 0; i < pngs.size(); ++i) {
        const char side = char(sizes[i] >= 256 ? 0 : sizes[i]);
        out.append(side).append(side).append('\0').append('\0');
        appendLittle16(out, 1);
        appendLittle16(out, 32);
        appendLittle32(out, quint32(pngs[i].size()));
        appendLittle32(out, offset);
        offset += quint32(pngs[i].size());
    }
    for (const QByteArray &png : pngs)
        out.append(png);
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PICTURE.png OUTPUT.ico\n", argv[0]);
        return 2;
    }
    const QImage source
        = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
    if (source.isNull() || source.width() != source.height()) {
        std::fprintf(stderr, "%s: not a square picture\n", argv[1]);
        return 1;
    }
    std::vector<int> sizes;
    std::vector<QByteArray> pngs;
    for (const int side : { 16, 20, 24, 32, 40, 48, 64, 128, 256 }) {
        if (side > source.width())
            break;
        sizes.push_back(side);
        pngs.push_back(
            pngOf(source.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(icoOf(pngs, sizes)) < 0) {
        std::fprintf(stderr, "%s: %s\n", argv[2], qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}
