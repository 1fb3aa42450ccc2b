// The validation layer the dialogs share: numbers, ranges, lengths and receiver names.
#include "framework/DataExchange.h"
#include "framework/MessageBox.h"
#include "framework/NameText.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace velmor2::gui
{
namespace
{

// Types text as key presses, also characters outside ASCII.
void Type(QWidget* widget, const QString& text)
{
    for (const QChar c : text)
    {
        // QLineEdit inserts the text an event carries, so key code 0 will do and characters such
        // as the degree sign get through.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

class DataExchange : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // Unattended boxes are recorded instead of waiting for a click. The switch is shared by
        // the whole process, so TearDown turns it off again.
        MessageBox::SetUnattended(true);
        MessageBox::ClearShown();
    }
    void TearDown() override { MessageBox::SetUnattended(false); }
};

TEST_F(DataExchange, UnsignedNumbersAndTheirMessages)
{
    struct Case
    {
        const char* text;
        bool ok;
        std::uint32_t value;
    };
    // 4294967295 is the largest 32-bit value and one more is refused, not wrapped. Blanks around a
    // number are accepted, blanks inside it are not.
    const Case cases[] = {
        {"65535", true, 65535}, {" 12 ", true, 12}, {"0", true, 0},   {"4294967295", true, 4294967295u},
        {"", false, 0},         {"12a", false, 0},  {"-1", false, 0}, {"4294967296", false, 0},
        {"1 2", false, 0}};
    for (const auto& c : cases)
    {
        MessageBox::ClearShown();
        QLineEdit field;
        field.setText(QString::fromLatin1(c.text));
        // 99 is in no case's result, so finding it afterwards proves that a refusal leaves the
        // caller's value alone.
        std::uint32_t value = 99;
        EXPECT_EQ(ReadUnsigned(&field, value), c.ok) << c.text;
        if (c.ok)
        {
            EXPECT_EQ(value, c.value) << c.text;
            EXPECT_TRUE(MessageBox::Shown().isEmpty());
        }
        else
        {
            EXPECT_EQ(value, 99u);
            EXPECT_EQ(MessageBox::Shown(), QStringList{"Please enter a positive integer."}) << c.text;
        }
    }
}

TEST_F(DataExchange, RangeAndLengthMessages)
{
    QLineEdit field;
    // Both bounds belong to the range. The number is passed in beside the field, which is still
    // empty here.
    EXPECT_TRUE(CheckRange(&field, 65535, 0, 65535));
    EXPECT_FALSE(CheckRange(&field, 65536, 0, 65535));
    field.setText(QString(17, QLatin1Char('x')));
    EXPECT_FALSE(CheckMaxChars(&field, 16));
    field.setText(QString(16, QLatin1Char('x')));
    EXPECT_TRUE(CheckMaxChars(&field, 16));
    // Two refusals, two messages: the checks that passed added none.
    EXPECT_EQ(MessageBox::Shown(), (QStringList{"Please enter an integer between 0 and 65535.",
                                                "Please enter no more than 16 characters."}));
}

TEST_F(DataExchange, DigitsOnlyFieldRefusesOtherCharactersAsTyped)
{
    QLineEdit field;
    MakeDigitsOnly(&field);
    // Each wrong character is dropped by itself and the digits around it stay.
    QTest::keyClicks(&field, "1a2-3");
    EXPECT_EQ(field.text(), "123");
}

TEST_F(DataExchange, NamesShowAndStoreTheDegreeSignAsTheReceiverDoes)
{
    const std::uint8_t field[21] = {'1', '9', '.', '2', 0xA1, 0xC6, 'E', 0};
    EXPECT_EQ(NameFieldToText(field), QString::fromUtf8("19.2°E"));
    // The literal is split because the E would otherwise be read as a further hex digit of \xC6.
    EXPECT_EQ(TextToNameBytes(QString::fromUtf8("19.2°E")), std::string("19.2\xA1\xC6"
                                                                        "E"));
    EXPECT_EQ(StoredNameLength(QString::fromUtf8("°°")), 4);

    QLineEdit edit;
    // The limit counts stored bytes, not characters: "ab" takes 2, the degree sign 2 and "c" 1,
    // which makes 5, so "d" is refused.
    edit.setValidator(new NameValidator(5, &edit));
    Type(&edit, QString::fromUtf8("ab°cd"));
    EXPECT_EQ(edit.text(), QString::fromUtf8("ab°c")) << "the fifth byte is the last that fits";
    Type(&edit, QString::fromUtf8("Ω"));
    EXPECT_EQ(edit.text(), QString::fromUtf8("ab°c"));

    // With the validator gone, ReadName alone must refuse the character that has no stored form,
    // and name it in its message.
    edit.setValidator(nullptr);
    edit.setText(QString::fromUtf8("Ωmega"));
    std::string bytes;
    EXPECT_FALSE(ReadName(&edit, bytes));
    ASSERT_EQ(MessageBox::Shown().size(), 1);
    EXPECT_TRUE(MessageBox::Shown()[0].contains(QString::fromUtf8("Ω")));
}

} // namespace
} // namespace velmor2::gui
