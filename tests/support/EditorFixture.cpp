/*
 * Moves the settings, data and state folders into the test's own directory and sets the dialogs to
 * unattended before the application object is built. A test then calls Start, after which the
 * lookups search the main frame's children and Press sends keys to that same frame. At the end the
 * application is destroyed first, and only then are the language, the variables and the dialogs'
 * state reset.
 */
#include "tests/support/EditorFixture.h"

#include "app/CSheet.h"
#include "app/CVelmor2View.h"
#include "framework/CommandIds.h"
#include "framework/DialogRunner.h"
#include "framework/FileDialog.h"
#include "framework/Language.h"
#include "framework/MessageBox.h"

#include <QApplication>
#include <QFrame>
#include <QSettings>
#include <QTest>
#include <QWindow>

namespace velmor2::test
{

void EditorTest::SetUp()
{
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, SettingsDir());
    // The copies of received lists and the recovery copies stay in the test's folder.
    qputenv("XDG_DATA_HOME", PathOf(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_STATE_HOME", PathOf(QStringLiteral("state")).toLocal8Bit());
    gui::MessageBox::ClearShown();
    gui::MessageBox::SetUnattended(true);
    gui::FileDialog::Reset();
    gui::FileDialog::SetUnattended(true);
    gui::DialogRunner::Reset();
    gui::DialogRunner::SetUnattended(true);
    app_ = std::make_unique<CVelmor2App>();
}

void EditorTest::TearDown()
{
    app_.reset();
    // A test that changed the language leaves the next one in English.
    gui::SetLanguage(QStringLiteral("en"));
    // Events still queued are handled here, while the XDG variables still point into the test's
    // folder.
    QApplication::processEvents();
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_STATE_HOME");
    gui::MessageBox::ClearShown();
    gui::FileDialog::Reset();
    gui::DialogRunner::Reset();
}

bool EditorTest::Start(const QStringList& arguments)
{
    if (!app_->InitInstance(arguments))
        return false;
    Frame().activateWindow();
    // The result is also false when the window does not become active within Qt's default wait.
    return QTest::qWaitForWindowActive(&Frame());
}

QString EditorTest::MakeIrd(const QString& name, const IrdSpec& spec)
{
    const QString path = PathOf(name);
    WriteBytes(path.toStdString(), BuildIrd(spec));
    return path;
}

QAction* EditorTest::Command(int id) const
{
    return Frame().findChild<QAction*>(gui::CommandName(id));
}

QString EditorTest::Title() const
{
    const QWindow* window = Frame().windowHandle();
    // Until the frame has a native window, the widget's own title is returned, with its "[*]"
    // still in it.
    return window != nullptr ? window->title() : Frame().windowTitle();
}

QFrame* EditorTest::SheetFrame() const
{
    return Frame().findChild<QFrame*>(gui::ControlName(gui::Ctl::SheetFrame));
}

QList<CSheet*> EditorTest::Sheets() const
{
    // The sheet frame must already exist; sheets nested at any depth below it are found.
    return SheetFrame()->findChildren<CSheet*>();
}

void EditorTest::Press(int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(&Frame(), static_cast<Qt::Key>(key), modifiers);
}

} // namespace velmor2::test
