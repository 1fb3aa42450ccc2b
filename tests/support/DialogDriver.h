#pragma once
// Helpers for working the pages' dialogs in tests: typing (also characters outside ASCII), the
// dialog's buttons, and a guard that leaves the dialog runner clean.
#include "framework/DialogRunner.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

// Readable failure messages for Qt strings.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '{';
    for (const QString& text : texts)
        *os << " \"" << text.toStdString() << '"';
    *os << " }";
}

namespace velmor2::test
{

// Types text as key presses, one character each, as a keyboard with any layout would.
inline void Type(QWidget* widget, const QString& text)
{
    for (const QChar c : text)
    {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

template <typename T = QWidget> T* Control(const QWidget& parent, int id)
{
    return parent.findChild<T*>(QStringLiteral("ctl%1").arg(id));
}

inline void ClickButton(const QWidget& dialog, int id)
{
    auto* button = Control<QPushButton>(dialog, id);
    ASSERT_NE(button, nullptr) << id;
    QTest::mouseClick(button, Qt::LeftButton);
}
inline void ClickOk(const QWidget& dialog)
{
    ClickButton(dialog, 1);
}
inline void ClickCancel(const QWidget& dialog)
{
    ClickButton(dialog, 2);
}

// The text fits the room the control gives it: inside the frame and margins of an edit box, the
// edit field of a drop-down list.
[[nodiscard]] bool ShowsWhole(const QLineEdit* edit, const QString& text);
[[nodiscard]] bool ShowsWhole(const QComboBox* combo, const QString& text);

// Resets the dialog runner and message boxes around each test; every driver must have been used.
class DialogTest : public ::testing::Test
{
  protected:
    void SetUp() override;
    void TearDown() override;
};

} // namespace velmor2::test
