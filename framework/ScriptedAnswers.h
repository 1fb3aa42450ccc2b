#pragma once
// What a test decides in advance for the editor's modal windows (message boxes, file dialogs,
// dialogs): a queue of answers taken in order, an unattended switch for windows nobody answered,
// and the list of the windows asked for. MessageBox, FileDialog and DialogRunner each keep one.
#include <QQueue>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace velmor2::gui
{

template <typename Answer> class ScriptedAnswers
{
  public:
    // Notes the window `what` and hands out the answer a test queued for it, if any.
    std::optional<Answer> Take(const QString& what)
    {
        asked_.append(what);
        if (answers_.isEmpty())
            return std::nullopt;
        return answers_.dequeue();
    }

    void Queue(Answer answer) { answers_.enqueue(std::move(answer)); }
    [[nodiscard]] int Pending() const { return static_cast<int>(answers_.size()); }

    // While on, a window with no answer waiting is not shown either.
    void SetUnattended(bool on) { unattended_ = on; }
    [[nodiscard]] bool Unattended() const { return unattended_; }

    // The windows asked for since the last Forget(), answered or not.
    [[nodiscard]] const QStringList& Asked() const { return asked_; }

    // Drops the answers still waiting and the windows asked for; the unattended switch stays.
    void Forget()
    {
        answers_.clear();
        asked_.clear();
    }

  private:
    QQueue<Answer> answers_;
    QStringList asked_;
    bool unattended_ = false;
};

} // namespace velmor2::gui
