#include "engine/UndoGroup.h"

#include <QUndoCommand>
#include <QUndoStack>

UndoGroup::UndoGroup(QUndoStack* stack, const QString& text) : m_stack(stack)
{
    if (m_stack)
        m_stack->beginMacro(text);
}

UndoGroup::~UndoGroup()
{
    if (!m_stack)
        return;
    m_stack->endMacro();
    // The stack keeps a group even when nothing was pushed into it. An obsolete step is dropped,
    // without running, the moment the stack is asked to undo it.
    const int index = m_stack->index();
    const QUndoCommand* group = index > 0 ? m_stack->command(index - 1) : nullptr;
    if (group && group->childCount() == 0) {
        const_cast<QUndoCommand*>(group)->setObsolete(true);
        m_stack->undo();
    }
}
