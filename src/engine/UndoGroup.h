#pragma once

// Gathers the journal edits made while it lives into one step of a window's undo history, as an
// action over several selected entries needs: restore or black out each entry in turn, then one
// "Undo Restore Original" undoes them all. A group in which nothing changed leaves no step behind.
// Without a stack it does nothing.

#include <QString>

class QUndoStack;

class UndoGroup
{
public:
    UndoGroup(QUndoStack* stack, const QString& text);
    ~UndoGroup();

    UndoGroup(const UndoGroup&) = delete;
    UndoGroup& operator=(const UndoGroup&) = delete;

private:
    QUndoStack* m_stack;
};
