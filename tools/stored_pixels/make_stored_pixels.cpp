// Stores a picture as the pixels the windows paint, for pictures that must
// show without decoding: make-stored-pixels PICTURE OUTPUT
#include "stored_pixels.h"

#include <QFile>
#include <QImage>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make-stored-pixels PICTURE OUTPUT\n");
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    if (picture.isNull()) {
        std::fprintf(stderr, "make-stored-pixels: cannot read %s\n", argv[1]);
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(forms::storedPixels(picture)) < 0 || !out.flush()) {
        std::fprintf(stderr, "make-stored-pixels: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
