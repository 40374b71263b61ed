#pragma once

// One step of a journal edit in a window's undo history. The edit has already been made when the
// step is pushed, so the first redo() that QUndoStack::push runs does nothing. After that, undo()
// and redo() run their handlers; each handler makes the inverse of the other and answers whether
// anything changed. A handler that changed nothing leaves no step to go back to: the step is
// marked obsolete, so the stack drops it (inside a group, it is skipped from then on).

#include <QString>
#include <QUndoCommand>

#include <functional>
#include <optional>

class JournalEditCommand final : public QUndoCommand
{
public:
    // The step's name after the change (a deletion's count can shrink), or none when nothing
    // changed.
    using Handler = std::function<std::optional<QString>()>;

    JournalEditCommand(const QString& text, Handler undo, Handler redo);

    void undo() override;
    void redo() override;

private:
    void run(const Handler& handler);

    Handler m_undo;
    Handler m_redo;
    bool m_pushed = false;
};
