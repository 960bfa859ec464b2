/*
 * Reduces an image to indexed colour by median cut. histogram gathers the distinct opaque colours
 * with their pixel counts, sorted by value so hash order cannot change the result. medianCut
 * splits ranges of that list into boxes and averages each box into one palette entry.
 * reduceToPalette then maps every pixel to its nearest entry, caching the answer per colour. With
 * a transparent colour, the palette is padded to maxColours entries and the transparent colour is
 * appended at index maxColours.
 */
#include "palette_reducer.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <vector>

namespace image_writers {

namespace {

// A distinct colour with the number of pixels that have it; the count weights both the medians and
// the averages.
struct Colour {
    QRgb rgb;
    qsizetype count;
};

// Index 0 is red, 1 is green, and any other value is blue.
int channel(QRgb rgb, int which)
{
    switch (which) {
    case 0:
        return qRed(rgb);
    case 1:
        return qGreen(rgb);
    default:
        return qBlue(rgb);
    }
}

// A box of the median cut: a range of the colour list.
struct Box {
    // A half-open range [begin, end); the boxes never overlap and together cover the whole list.
    qsizetype begin;
    qsizetype end;

    // The channel with the widest spread in the box and that spread.
    std::pair<int, int> widestChannel(const std::vector<Colour>& colours) const
    {
        // The spread starts at -1 so that a box whose channels are all equal still reports a
        // channel, with spread 0.
        std::pair<int, int> widest{0, -1};
        for (int c = 0; c < 3; ++c) {
            int low = 255;
            int high = 0;
            for (qsizetype i = begin; i < end; ++i) {
                low = std::min(low, channel(colours[i].rgb, c));
                high = std::max(high, channel(colours[i].rgb, c));
            }
            // The comparison is strict, so on a tie the lower channel wins: red before green
            // before blue.
            if (high - low > widest.second)
                widest = {c, high - low};
        }
        return widest;
    }

    QRgb average(const std::vector<Colour>& colours) const
    {
        std::array<double, 3> sum{};
        double weight = 0;
        for (qsizetype i = begin; i < end; ++i) {
            for (int c = 0; c < 3; ++c)
                sum[c] += channel(colours[i].rgb, c) * static_cast<double>(colours[i].count);
            weight += static_cast<double>(colours[i].count);
        }
        // The weight is never zero, because every box holds at least one colour and each count is
        // at least 1.
        return qRgb(qRound(sum[0] / weight), qRound(sum[1] / weight), qRound(sum[2] / weight));
    }
};

bool isTransparent(QRgb pixel, bool keepsTransparency)
{
    // Alpha is only checked when transparency is kept; below 128 counts as transparent.
    return keepsTransparency && qAlpha(pixel) < 128;
}

// Distinct colours of the pixels that stay opaque, with their pixel counts, in a fixed order.
std::vector<Colour> histogram(const QImage& argb, bool keepsTransparency)
{
    QHash<QRgb, qsizetype> counts;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            // Alpha is forced to 255 before counting, so colours that differ only in alpha merge
            // into one entry.
            if (!isTransparent(line[x], keepsTransparency))
                ++counts[line[x] | 0xFF000000u];
        }
    }
    std::vector<Colour> colours;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        colours.push_back({it.key(), it.value()});
    // Sorting by value fixes the order that QHash leaves unspecified, so the palette is the same
    // on every run.
    std::sort(colours.begin(), colours.end(), [](const Colour& a, const Colour& b) { return a.rgb < b.rgb; });
    return colours;
}

QList<QRgb> medianCut(std::vector<Colour>& colours, int maxColours)
{
    // An image with no counted pixels still gets a one-entry black palette.
    if (colours.empty())
        return {qRgb(0, 0, 0)};
    std::vector<Box> boxes{{0, static_cast<qsizetype>(colours.size())}};
    while (static_cast<int>(boxes.size()) < maxColours) {
        // Split the box with the widest spread at its pixel-weighted median.
        int chosen = -1;
        std::pair<int, int> chosenSpread{0, 0};
        for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
            const auto spread = boxes[i].widestChannel(colours);
            // Only a box with at least two colours and a positive spread can be chosen; on equal
            // spreads the earlier box wins.
            if (boxes[i].end - boxes[i].begin > 1 && spread.second > chosenSpread.second) {
                chosen = i;
                chosenSpread = spread;
            }
        }
        // Every box is down to one colour, so the palette may end up shorter than maxColours.
        if (chosen < 0)
            break;
        Box& box = boxes[chosen];
        const int c = chosenSpread.first;
        // stable_sort keeps the value order among equal channel values, so ties split the same way
        // on every run.
        std::stable_sort(colours.begin() + box.begin, colours.begin() + box.end,
                         [c](const Colour& a, const Colour& b) { return channel(a.rgb, c) < channel(b.rgb, c); });
        qsizetype total = 0;
        for (qsizetype i = box.begin; i < box.end; ++i)
            total += colours[i].count;
        // The split lands where the pixels seen first reach half the total, kept between begin+1
        // and end-1 so both halves hold a colour; counts 1, 1, 8 give total 10, seen 2 at split 2
        // = end-1, so the 8 gets its own box.
        qsizetype split = box.begin + 1;
        for (qsizetype seen = colours[box.begin].count; split < box.end - 1 && seen * 2 < total; ++split)
            seen += colours[split].count;
        // upper is built before box.end changes, and box is not touched after push_back, which may
        // reallocate the vector.
        const Box upper{split, box.end};
        box.end = split;
        boxes.push_back(upper);
    }
    QList<QRgb> palette;
    for (const Box& box : boxes)
        palette.append(box.average(colours));
    return palette;
}

// The closest of the first `count` palette entries.
int nearest(const QList<QRgb>& palette, QRgb rgb, qsizetype count)
{
    // Uses squared RGB distance; on a tie the lower index is kept.
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    // Limiting the search to count keeps the black padding and the transparent entry from ever
    // being chosen.
    for (int i = 0; i < count; ++i) {
        const int dr = qRed(palette[i]) - qRed(rgb);
        const int dg = qGreen(palette[i]) - qGreen(rgb);
        const int db = qBlue(palette[i]) - qBlue(rgb);
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace

QImage reduceToPalette(const QImage& image, int maxColours, std::optional<QRgb> transparentColour)
{
    // The transparent colour takes index maxColours, so with one, maxColours must stay at most 255
    // to fit in a byte.
    const int limit = transparentColour ? 255 : 256;
    if (maxColours < 1 || maxColours > limit)
        throw std::invalid_argument("reduceToPalette: too few or too many colours");
    const bool keepsTransparency = transparentColour.has_value();
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    std::vector<Colour> colours = histogram(argb, keepsTransparency);
    QList<QRgb> palette = medianCut(colours, maxColours);
    // Taken before padding, so only the median-cut entries are searched.
    const qsizetype opaqueEntries = palette.size();
    if (transparentColour) {
        // Black padding puts the transparent colour exactly at index maxColours even when median
        // cut returned fewer entries.
        palette.resize(maxColours, qRgb(0, 0, 0));
        palette.append(*transparentColour);
    }

    // Each distinct opaque colour is searched for only once; later pixels of that colour reuse the
    // cached index.
    QHash<QRgb, int> indexOf;
    QImage indexed(argb.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        for (int x = 0; x < argb.width(); ++x) {
            if (isTransparent(line[x], keepsTransparency)) {
                out[x] = static_cast<uchar>(maxColours);
                continue;
            }
            // Forcing alpha to 255 matches the keys that histogram counted.
            const QRgb pixel = line[x] | 0xFF000000u;
            auto it = indexOf.find(pixel);
            if (it == indexOf.end())
                it = indexOf.insert(pixel, nearest(palette, pixel, opaqueEntries));
            out[x] = static_cast<uchar>(*it);
        }
    }
    return indexed;
}

} // namespace image_writers
