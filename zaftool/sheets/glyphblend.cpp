/*
 * Reproduces Qt 5's per-channel glyph blending in integer arithmetic so that the pixels come out
 * identical. The plain path uses multiplyByte twice per channel. The darkened path converts both
 * colours into 16-bit linear light through gamma tables built once, mixes them by coverage and
 * converts the result back.
 */
#include "glyphblend.h"

#include <QtGlobal>

#include <array>
#include <cmath>

namespace {

// x * a / 255, rounded as Qt 5's blending rounds it.
uint multiplyByte(uint x, uint a)
{
    const uint t = x * a;
    // Divides by 255 using shifts: for x = 255 and a = 128, t = 32640, and (32640 + 127 + 128) >>
    // 8 = 128.
    return (t + (t >> 8) + 0x80) >> 8;
}

// x / 65535, rounded as Qt 5 rounds it.
uint divide65535(quint64 x)
{
    return uint((x + (x >> 16) + 0x8000) >> 16);
}

// Qt 5's tables between 8-bit channels and linear light: 255 * 16 steps, values in
// 255 * 256ths.
constexpr int gammaSteps = 255 * 16;
constexpr double textGamma = 1.7;

struct GammaTables
{
    std::array<quint16, gammaSteps + 1> toLinear;
    std::array<quint16, gammaSteps + 1> fromLinear;
};

const GammaTables &gammaTables()
{
    // Built once, on first use, as a function-local static.
    static const GammaTables tables = [] {
        GammaTables made;
        for (int i = 0; i <= gammaSteps; ++i) {
            const double step = i / double(gammaSteps);
            made.toLinear[i] = quint16(qRound(std::pow(step, textGamma) * (255 * 256)));
            made.fromLinear[i] = quint16(qRound(std::pow(step, 1 / textGamma) * (255 * 256)));
        }
        return made;
    }();
    return tables;
}

// A channel in linear light, 0-65535.
uint linear(int channel)
{
    // channel << 4 maps 0-255 onto table steps 0-4080, and value + (value >> 8) stretches
    // 255*256ths to 0-65535: for channel 255, 65280 + 255 = 65535.
    const uint value = gammaTables().toLinear[channel << 4];
    return value + (value >> 8);
}

int fromLinear(uint value)
{
    value = qMin(value, 65535u);
    // Undoes that stretch back to 255*256ths before indexing; the table entry is then rounded to a
    // byte and capped at 255.
    value -= value >> 8;
    return qMin(255, (gammaTables().fromLinear[value >> 4] + 0x80) >> 8);
}

int blendDarkenedChannel(int colour, int background, uint coverage)
{
    // Multiplying coverage by 257 turns 0-255 into 0-65535, so each divide65535 gives a linear
    // channel weighted by its share.
    return fromLinear(divide65535(quint64(linear(colour)) * coverage * 257)
        + divide65535(quint64(linear(background)) * (255 - coverage) * 257));
}

} // namespace

QRgb blendGlyphPixel(QRgb colour, QRgb background, uint coverage)
{
    const uint rest = 255 - coverage;
    return qRgb(int(multiplyByte(qRed(colour), coverage) + multiplyByte(qRed(background), rest)),
        int(multiplyByte(qGreen(colour), coverage) + multiplyByte(qGreen(background), rest)),
        int(multiplyByte(qBlue(colour), coverage) + multiplyByte(qBlue(background), rest)));
}

QRgb blendDarkenedGlyphPixel(QRgb colour, QRgb background, uint coverage)
{
    return qRgb(blendDarkenedChannel(qRed(colour), qRed(background), coverage),
        blendDarkenedChannel(qGreen(colour), qGreen(background), coverage),
        blendDarkenedChannel(qBlue(colour), qBlue(background), coverage));
}
