#include "engine/JournalEditCommand.h"

#include <utility>

JournalEditCommand::JournalEditCommand(const QString& text, Handler undo, Handler redo)
    : QUndoCommand(text), m_undo(std::move(undo)), m_redo(std::move(redo))
{
}

void JournalEditCommand::undo()
{
    run(m_undo);
}

void JournalEditCommand::redo()
{
    if (!m_pushed) {
        m_pushed = true;
        return;
    }
    run(m_redo);
}

void JournalEditCommand::run(const Handler& handler)
{
    // The stack checks a step of its own before running it, but a group runs its children without
    // asking.
    if (isObsolete())
        return;
    const std::optional<QString> text = handler();
    if (!text) {
        setObsolete(true);
        return;
    }
    setText(*text);
}
