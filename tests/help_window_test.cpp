// The help window: its design, and one window however often it is shown.
#include "window_test.h"

#include "form3.h"

#include <QRegularExpression>

using forms::Label;

namespace {

class HelpWindow : public WindowTest {
protected:
    Form3& form = shown<Form3>();

    // Renders the window into an image and reads one pixel, so the checks see what the window
    // actually draws.
    QColor pixelAt(QPoint at) { return windowOf(form).grab().toImage().pixelColor(at); }
};

struct Paragraph {
    const char* name;
    int index;
    // The label's expected place and size in window pixels.
    QRect pixels;
    const char* begins;
    const char* ends;
};

// Label1 is an array of three and Label2 of two. Each paragraph starts one pixel above the end of
// the previous one, e.g. 432 + 33 = 465 against a next top of 464.
const Paragraph paragraphs[] = {
    {"Label1", 0, {88, 432, 489, 33}, "1. Для того щоб обрати", "бажаного варіанту відповіді."},
    {"Label1", 1, {88, 464, 481, 33}, "2. Щоб перевірити", "з текстом \"Перевірити\""},
    {"Label1", 2, {88, 496, 481, 33}, "3. Для переходу", "з текстом \"Далі\""},
    {"Label2", 0, {88, 536, 481, 57}, "4. Щоб завершити роботу", "панелі керування вікном)"},
    {"Label2", 1, {88, 592, 481, 81}, "5. Фон вікна тесту", "певного варіанту відповіді…"},
};

} // namespace

TEST_F(HelpWindow, IsAFixedToolWindowWithThePictureAndFiveParagraphs)
{
    QWidget& window = windowOf(form);
    // The title begins with a space.
    EXPECT_EQ(window.windowTitle(), " Довідка");
    EXPECT_EQ(window.size(), QSize(635, 674));
    // Masking with WindowType_Mask compares only the window type, leaving the hint flags aside.
    EXPECT_EQ(window.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_FALSE(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(form.control("Picture1", forms::noIndex).rect(), QRect(8, 8, 625, 417));

    for (const Paragraph& p : paragraphs) {
        SCOPED_TRACE(p.begins);
        const Label& label = control(form, p.name, p.index);
        EXPECT_EQ(label.rect(), p.pixels);
        EXPECT_TRUE(label.Caption().startsWith(QString::fromUtf8(p.begins)));
        EXPECT_TRUE(label.Caption().endsWith(QString::fromUtf8(p.ends)));
        // The pattern matches two spaces in a row, guillemets or curly double quotes, or three
        // dots.
        EXPECT_FALSE(label.Caption().contains(QRegularExpression(QStringLiteral("  |[«»“”]|\\.\\.\\."))))
            << "single spaces, plain quotes, one ellipsis character";
    }
}

TEST_F(HelpWindow, ShowsTheWindowGreyAroundThePictureAndBehindTheParagraphs)
{
    // Expected grey with red, green and blue all 240.
    const QColor buttonFace(240, 240, 240);
    EXPECT_EQ(pixelAt({2, 2}), buttonFace);
    EXPECT_EQ(pixelAt({9, 9}), buttonFace) << "the picture's transparent corner";
    EXPECT_EQ(pixelAt({630, 600}), buttonFace);
    EXPECT_EQ(pixelAt({560, 440}), buttonFace) << "the empty end of the first paragraph's opaque box";
}

TEST_F(HelpWindow, IsOneWindowThatComesBackAsNewAfterItIsClosed)
{
    forms::FormWindow* first = form.window();
    form.Show();
    EXPECT_EQ(form.window(), first) << "a second Show opens no second window";

    // Both steps run in one handler, so Show follows a close that has unloaded the window.
    program.dispatch([&] {
        form.window()->close(); // the close button
        form.Show();
    });
    ASSERT_TRUE(form.isLoaded());
    // The reloaded window places its controls as the design says again.
    EXPECT_EQ(control(form, "Label1", 0).rect(), QRect(88, 432, 489, 33));
    EXPECT_TRUE(form.window()->isVisible());
}
