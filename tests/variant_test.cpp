/*
 * Unit tests of the runtime value types: Variant comparison, conversion, text and 16-bit overflow,
 * the bounds check of FixedArray, and the text form of doubles. Errors are read through
 * errorNumberOf, which turns a thrown RuntimeError into its number, so each expectation compares
 * plain integers.
 */
#include "fixed_array.h"
#include "runtime_error.h"
#include "text_conversion.h"
#include "variant.h"

#include <gtest/gtest.h>

using forms::RuntimeError;
using forms::Variant;

namespace {

// Returns the number of the RuntimeError the action throws, or 0 if it returns normally; any other
// exception passes through to the test.
int errorNumberOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const RuntimeError& e) {
        return e.number();
    }
    return 0;
}

// One row of the table: compareWith is the plain int on the right of == and <, and asInteger is
// expected from both toInt16 and toInt32.
struct VariantCase {
    const char* name;
    Variant value;
    int compareWith;
    bool equal;
    bool less;
    std::int32_t asInteger;
    const char* text;
};

// An empty value counts as 0 everywhere but in its text, which is empty.
const VariantCase variantCases[] = {
    {"empty against 0", Variant(), 0, true, false, 0, ""},
    {"empty against 1", Variant(), 1, false, true, 0, ""},
    {"empty against -1", Variant(), -1, false, false, 0, ""},
    {"zero against 0", Variant(0), 0, true, false, 0, "0"},
    {"two against 2", Variant(2), 2, true, false, 2, "2"},
    {"nine against 10", Variant(9), 10, false, true, 9, "9"},
    {"ten against 10", Variant(10), 10, true, false, 10, "10"},
    {"negative", Variant(-5), 0, false, true, -5, "-5"},
    {"largest", Variant(32767), 32767, true, false, 32767, "32767"},
};

} // namespace

TEST(Variant, ComparesConvertsAndPrintsAsTheWindowsUseIt)
{
    for (const VariantCase& c : variantCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value == c.compareWith, c.equal);
        EXPECT_EQ(c.value < c.compareWith, c.less);
        EXPECT_EQ(c.value.toInt16(), c.asInteger);
        EXPECT_EQ(c.value.toInt32(), c.asInteger);
        EXPECT_EQ(c.value.toText(), QString::fromUtf8(c.text));
    }
}

TEST(Variant, AddingToEmptyGivesTheNumberAsAnInteger)
{
    const Variant sum = Variant() + 1;
    EXPECT_FALSE(sum.isEmpty());
    EXPECT_EQ(sum.toText(), "1");
    EXPECT_EQ((Variant(10) + 1).toInt16(), 11);
    // -32767 plus -1 gives -32768, the lowest 16-bit value, which still fits and raises nothing.
    EXPECT_EQ((Variant(-32767) + -1).toInt16(), -32768);
}

TEST(Variant, SixteenBitOverflowRaisesTheOverflowError)
{
    EXPECT_EQ(errorNumberOf([] { (void)(Variant(32767) + 1); }), 6);
    EXPECT_EQ(errorNumberOf([] { (void)(Variant(-32768) + -1); }), 6);
    // 40000 is above 32767, so the error comes from the constructor itself, not only from
    // addition.
    EXPECT_EQ(errorNumberOf([] { Variant v(40000); }), 6);
    EXPECT_EQ(errorNumberOf([] { (void)forms::checkedInt16(-32769); }), 6);
    // Empty adds as 0, so the sum is 70000, beyond 16 bits.
    EXPECT_EQ(errorNumberOf([] { (void)(Variant() + 70000); }), 6);
}

TEST(FixedArray, IndexesOutsideTheBoundsRaiseSubscriptOutOfRange)
{
    // Both bounds are inclusive, giving eleven elements: index 10 can be written, while 11 fails
    // below.
    forms::FixedArray<QString, 0, 10> results;
    EXPECT_TRUE(results[0].isEmpty());
    results[10] = "вірно";
    EXPECT_EQ(results[10], "вірно");
    for (std::int32_t index : {-1, 11, 32768}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(errorNumberOf([&] { (void)results[index]; }), 9);
    }
}

TEST(TextConversion, DoublesPrintAsTheirShortestDecimalForm)
{
    const std::pair<double, const char*> cases[] = {
        {0, "0"},       {2, "2"}, {20, "20"}, {22, "22"}, {-3, "-3"}, {0.5, "0.5"}, {1.0 / 3, "0.333333333333333"},
        {1e20, "1E+20"}};
    // 1/3 prints with 15 significant digits, and 1e20 switches to exponent form.
    for (const auto& [value, text] : cases)
        EXPECT_EQ(forms::toText(value), QString::fromLatin1(text)) << value;
}
