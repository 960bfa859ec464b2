// How labels draw their text, seen in the pixels of the real windows: marks
// above capitals, text that does not fit its box, every text of the designs
// and of the sample questions inside its box, and bold that looks bold.
#include "window_test.h"

#include "fonts.h"
#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "label_text.h"
#include "quiz_database.h"

#include <QFile>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

using forms::Label;

namespace {

// The pixels of a window after one of its labels took a caption.
QImage shot(forms::Form& form, Label& label, const QString& caption)
{
    label.setCaption(caption);
    return form.window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// White where two shots differ, black elsewhere.
QImage changeMask(const QImage& a, const QImage& b)
{
    QImage mask(a.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            mask.scanLine(y)[x] = a.pixel(x, y) == b.pixel(x, y) ? 0 : 255;
    return mask;
}

int changedPixelCount(const QImage& mask)
{
    int count = 0;
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            count += mask.constScanLine(y)[x] ? 1 : 0;
    return count;
}

// The smallest rectangle holding every white pixel of a mask.
QRect changedPixels(const QImage& mask)
{
    QRect changed;
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            if (mask.constScanLine(y)[x])
                changed |= QRect(x, y, 1, 1);
    return changed;
}

class LabelText : public WindowTest {
protected:
    QuizFolder folder{numberedQuestions(11)};
    Form1& form = shown<Form1>();
    Label& question = control(form, "Label2");

    // What a caption adds to the window, against the label with no caption.
    QRect inkOf(Label& label, const QString& caption)
    {
        const QImage empty = shot(form, label, QString());
        return changedPixels(changeMask(shot(form, label, caption), empty));
    }
};

// Й and Ї at the start of a label's first line keep their marks: the first
// line looks as the same text does one line lower, where nothing cuts it, and
// the mark stands above the plain capital.
struct MarkedCapital {
    const char* label;
    int index;
    const char* marked;
    const char* plain;
};

void PrintTo(const MarkedCapital& c, std::ostream* out)
{
    *out << c.label << ' ' << c.marked;
}

class Marks : public LabelText, public ::testing::WithParamInterface<MarkedCapital> {};

TEST_P(Marks, AreDrawnWholeOnTheFirstLine)
{
    Label& label = control(form, GetParam().label, GetParam().index);
    const QString marked = QString::fromUtf8(GetParam().marked);
    const int lineHeight = forms::standInFont(label.design().font).lineHeight();
    const QRect firstLine(label.rect().topLeft(), QSize(label.rect().width(), lineHeight));

    const QImage empty = shot(form, label, QString());
    const QImage onFirstLine = changeMask(shot(form, label, marked), empty);
    const QImage onSecondLine = changeMask(shot(form, label, QLatin1Char('\r') + marked), empty);
    // A faint edge pixel may vanish into the picture behind one line or the other.
    EXPECT_LE(changedPixelCount(
                  changeMask(onFirstLine.copy(firstLine), onSecondLine.copy(firstLine.translated(0, lineHeight)))),
              2);
    EXPECT_LT(changedPixels(onFirstLine).top(), inkOf(label, QString::fromUtf8(GetParam().plain)).top() - 1)
        << "no mark above the capital";
}

INSTANTIATE_TEST_SUITE_P(Capitals, Marks,
                         ::testing::Values(MarkedCapital{"Label2", -1, "Ймовірність", "Имовірність"},
                                           MarkedCapital{"Label2", -1, "Їх троє", "Іх троє"},
                                           MarkedCapital{"Label3", 0, "Й) так", "И) так"},
                                           MarkedCapital{"Label3", 0, "Ї) так", "І) так"}));

// A question longer than its box: the first line looks as it does alone, no
// second text is drawn over it, and nothing shows below the box.
struct Overflow {
    const char* name;
    int lines; // after the first
};

class QuestionOverflow : public LabelText, public ::testing::WithParamInterface<Overflow> {};

TEST_P(QuestionOverflow, CutsTheTextAtTheBottomEdge)
{
    const QString first = QStringLiteral("Ймовірність того, що");
    QString text = first;
    for (int i = 0; i < GetParam().lines; ++i)
        text += QStringLiteral("\rрядок %1 тексту питання, що йде далі").arg(i + 2);

    const QImage alone = shot(form, question, first);
    const QImage empty = shot(form, question, QString());
    const QImage full = shot(form, question, text);
    const QRect box = question.rect();
    const int lineHeight = forms::standInFont(question.design().font).lineHeight();
    const QRect firstLine(box.left(), box.top(), box.width(), lineHeight);
    const QRect belowBox(box.left(), box.bottom() + 1, box.width(), 6); // up to the first answer
    EXPECT_EQ(full.copy(firstLine), alone.copy(firstLine));
    EXPECT_EQ(full.copy(belowBox), empty.copy(belowBox));
}

// The question's box holds four lines, the last of them cut.
INSTANTIATE_TEST_SUITE_P(Lengths, QuestionOverflow,
                         ::testing::Values(Overflow{"OneLine", 0}, Overflow{"ExactlyFull", 3},
                                           Overflow{"OneLineTooMany", 4}, Overflow{"FarTooLong", 40}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every text that the designs and the sample questions put in a label fits
// its box: no line is cut at the right (or, centred, at the left), and every
// line's letters stand inside the box. Only what hangs below the last line's
// baseline may be cut, where a design's box is shorter than its lines.
struct Text {
    const char* window;
    const char* label;
    int index;
    QString text;
};

void PrintTo(const Text& t, std::ostream* out)
{
    *out << t.window << ' ' << t.label << '(' << t.index << ") \"" << t.text.toStdString() << '"';
}

std::vector<Text> sampleQuestionTexts()
{
    QFile file(QStringLiteral(ASSETS_DIR "/questions.tsv"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    std::vector<Text> texts;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines.mid(1)) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        texts.push_back({"Form1", "Label9", -1, fields[0]});
        texts.push_back({"Form1", "Label2", -1, fields[1]});
        for (int answer = 0; answer < 3; ++answer)
            texts.push_back({"Form1", "Label3", answer, fields[2 + answer]});
        texts.push_back({"Form1", "Label8", -1, fields[6]});
    }
    return texts;
}

std::vector<Text> designTexts()
{
    QString summary;
    for (int i = 1; i <= 10; ++i)
        summary += QStringLiteral(" %1-е питання - не вірно\r").arg(i);
    std::vector<Text> texts = {
        {"Form1", "Label10", -1, "Дайте відповідь на питання:"},
        {"Form1", "Label12", -1, "з 20-ти"},
        {"Form1", "Label1", -1, "Перевірити"},
        {"Form1", "Label1", -1, "Далі"},
        {"Form1", "Label1", -1, "Закінчити"},
        {"Form1", "Label7", -1, "Правильна відповідь:"},
        {"Form1", "Label6", -1, "балів"},
        {"Form1", "Label5", -1, "Ви набрали:"},
        {"Form1", "Label4", -1, "20"},
        {"Form1", "Label11", -1, summary},
        {"Form2", "Label1", 6, "тест буде запущено автоматично через: -->24 сек."},
        {"Form2", "Label1", 6, "ЗАПУСК"},
        {"Form2", "Label2", -1, "Довідка до тесту"},
    };
    for (int index : {0, 1, 2, 3, 4, 5})
        texts.push_back({"Form2", "Label1", index, {}});
    for (int index : {0, 1, 2})
        texts.push_back({"Form3", "Label1", index, {}});
    for (int index : {0, 1})
        texts.push_back({"Form3", "Label2", index, {}});
    return texts;
}

class TextInItsBox : public WindowTest, public ::testing::WithParamInterface<Text> {
protected:
    QuizFolder folder{numberedQuestions(11)};
};

TEST_P(TextInItsBox, IsDrawnWhole)
{
    const Text& t = GetParam();
    forms::Form& form = t.window == std::string_view("Form1")   ? static_cast<forms::Form&>(shown<Form1>())
                        : t.window == std::string_view("Form2") ? static_cast<forms::Form&>(shown<Form2>())
                                                                : static_cast<forms::Form&>(shown<Form3>());
    Label& label = control(form, t.label, t.index);
    label.setVisible(true);
    const QString text = t.text.isNull() ? QString::fromUtf8(label.design().text) : t.text;
    const QImage empty = shot(form, label, QString());
    const QRect ink = changedPixels(changeMask(shot(form, label, text), empty));
    const QRect box = label.rect().intersected(form.window()->rect());
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_LT(ink.right(), box.right());
    if (label.design().alignment == forms::Alignment::Centre) {
        EXPECT_GT(ink.left(), box.left());
    }

    const forms::StandInFont font = forms::standInFont(label.design().font);
    const int lines = forms::labelLineCount(text, label.rect().width(), font);
    EXPECT_LE((lines - 1) * font.lineHeight() + font.ascent, label.rect().height()) << lines << " lines";
}

INSTANTIATE_TEST_SUITE_P(Designs, TextInItsBox, ::testing::ValuesIn(designTexts()));
INSTANTIATE_TEST_SUITE_P(SampleQuestions, TextInItsBox, ::testing::ValuesIn(sampleQuestionTexts()));

// A bold text looks bold: the stem of І is at least 1.4 times as wide as in
// the regular face at the same size, measured in the drawn pixels.
struct BoldFace {
    const char* name;
    double size;
};

double stemWidth(const forms::FontDesign& design)
{
    const forms::StandInFont font = forms::standInFont(design);
    QImage image(4 * font.lineHeight(), font.lineHeight(), QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    forms::drawLabelText(painter, image.rect(), QStringLiteral("І"), font, forms::Alignment::Left);
    painter.end();
    // Across the middle of the letter, the coverage of its one stem.
    const uchar* row = image.constScanLine(font.ascent - font.font.pixelSize() / 3);
    double width = 0;
    for (int x = 0; x < image.width(); ++x)
        width += (255 - row[x]) / 255.0;
    return width;
}

void PrintTo(const BoldFace& f, std::ostream* out)
{
    *out << f.name << ' ' << f.size << " pt";
}

class Bold : public WindowTest, public ::testing::WithParamInterface<BoldFace> {};

TEST_P(Bold, HasStemsAtLeastHalfAsWideAgain)
{
    const forms::FontDesign regular = {GetParam().name, GetParam().size, false, false, 204};
    forms::FontDesign bold = regular;
    bold.bold = true;
    EXPECT_GE(stemWidth(bold), 1.4 * stemWidth(regular));
}

// The bold fonts of the designs.
INSTANTIATE_TEST_SUITE_P(DesignFonts, Bold,
                         ::testing::Values(BoldFace{"Tahoma", 15.75}, BoldFace{"Tahoma", 20.25},
                                           BoldFace{"Tahoma", 26.25}, BoldFace{"Tahoma", 36},
                                           BoldFace{"Courier New", 9.75}, BoldFace{"Courier New", 12.75},
                                           BoldFace{"Courier New", 15.75}, BoldFace{"Courier New", 72},
                                           BoldFace{"Comic Sans MS", 12}));

// Each face the designs name has a stand-in of its own that draws every letter
// of the Ukrainian alphabet with its own glyphs.
class StandIn : public WindowTest, public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(StandIn, DrawsUkrainianLetters)
{
    const forms::FontDesign design = {GetParam().first, 12, false, false, 204};
    const QRawFont face = QRawFont::fromFont(forms::standInFont(design).font);
    EXPECT_EQ(face.familyName(), QString::fromLatin1(GetParam().second));
    for (const QChar letter : QStringLiteral("АБВГҐДЕЄЖЗИІЇЙКЛМНОПРСТУФХЦЧШЩЬЮЯабвгґдеєжзиіїйклмнопрстуфхцчшщьюя"))
        EXPECT_TRUE(face.supportsCharacter(letter)) << QString(letter).toStdString();
}

INSTANTIATE_TEST_SUITE_P(DesignFaces, StandIn,
                         ::testing::Values(std::pair{"Tahoma", "Tahoma"}, std::pair{"MS Sans Serif", "Tahoma"},
                                           std::pair{"Courier New", "Liberation Mono"},
                                           std::pair{"Comic Sans MS", "Comic Relief"}));

// Signs a question may hold that a stand-in lacks (Wine's Tahoma has no
// lower-case Greek) are drawn from another face, never as empty boxes.
class MissingGlyph : public WindowTest, public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(MissingGlyph, IsDrawnFromAFaceThatHasIt)
{
    const forms::FontDesign design = {GetParam().first, 12, false, false, 204};
    QTextLayout layout(QString::fromUtf8(GetParam().second), forms::standInFont(design).font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    ASSERT_FALSE(runs.empty());
    for (const QGlyphRun& run : runs) {
        EXPECT_TRUE(run.rawFont().supportsCharacter(QString::fromUtf8(GetParam().second).at(0)));
        for (const quint32 glyph : run.glyphIndexes())
            EXPECT_NE(glyph, 0u) << run.rawFont().familyName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Signs, MissingGlyph,
                         ::testing::Values(std::pair{"Tahoma", "λ"}, std::pair{"Tahoma", "σ"},
                                           std::pair{"Courier New", "∈"}, std::pair{"Comic Sans MS", "∑"}));

} // namespace
