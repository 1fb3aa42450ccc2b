#pragma once
// A started editor in a temporary directory, with the settings store moved there and every
// message box and file dialog answered by the test (an unanswered one takes its default); a
// page's dialog without a driver (DialogRunner::SetNextDriver) is cancelled at once.
#include "app/CMainFrame.h"
#include "app/CVelmor2App.h"
#include "app/DocumentSession.h"
#include "tests/support/Files.h"
#include "tests/support/ImageBuilder.h"
#include "tests/support/TempDir.h"

#include <QAction>
#include <QString>

#include <gtest/gtest.h>

#include <memory>

class CSheet;
class QFrame;

namespace velmor2::test
{

class EditorTest : public ::testing::Test
{
  protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the editor with `arguments` as its command line.
    bool Start(const QStringList& arguments = {});
    // Writes an .ird file into the temporary directory and returns its path.
    QString MakeIrd(const QString& name, const IrdSpec& spec);
    [[nodiscard]] QString PathOf(const QString& name) const
    {
        return QString::fromStdString(dir_.File(name.toStdString()));
    }
    [[nodiscard]] QString SettingsDir() const { return PathOf(QStringLiteral("settings")); }

    [[nodiscard]] CMainFrame& Frame() const { return *app_->MainFrame(); }
    [[nodiscard]] gui::DocumentSession& Session() const { return app_->Session(); }
    [[nodiscard]] CVelmor2Doc& Doc() const { return app_->Session().Doc(); }
    [[nodiscard]] QAction* Command(int id) const;
    [[nodiscard]] QFrame* SheetFrame() const;
    // The sheets inside frame 1001 (there must never be more than one).
    [[nodiscard]] QList<CSheet*> Sheets() const;
    // The title as the window system shows it: "[*]" made the modified mark or taken out.
    [[nodiscard]] QString Title() const;
    // Sends a key to the active main window, as the user would type it.
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    std::unique_ptr<CVelmor2App> app_;

  private:
    TempDir dir_;
};

} // namespace velmor2::test
